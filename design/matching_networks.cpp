#include "design/matching_networks.h"

#include <cmath>
#include <numbers>

#include "matching/l_section.h"
#include "matching/pi_network.h"
#include "matching/series_match.h"
#include "matching/tee_network.h"
#include "design/stub_networks.h"

namespace design {
namespace {

// One element of a solver's answer: a reactance in series or in shunt.
struct Step {
    Connection connection;
    matching::Element x;
};
using Steps = std::vector<Step>;

struct Side {
    float r, x;  // ohms
    double parallel_r() const { return (double(r) * r + double(x) * x) / r; }
};

// A series reactance this small is a short, a shunt one this large an open.
constexpr double SHORT_OHM = 1e-4, OPEN_OHM = 1e7;

std::optional<Element> element_of(const Step& step, Stage stage, double omega) {
    const double x = step.x.X;
    if (step.x.open || !std::isfinite(x)) return std::nullopt;
    if (step.connection == Connection::series ? std::fabs(x) <= SHORT_OHM : std::fabs(x) >= OPEN_OHM)
        return std::nullopt;
    Element e;
    e.stage = stage;
    e.connection = step.connection;
    e.parts[0] = x > 0 ? make_part(Kind::L, x / omega, omega, std::nullopt)
                       : make_part(Kind::C, -1 / (omega * x), omega, std::nullopt);
    return e;
}

NetworkSolution solution_of(const Steps& steps, std::string label, Stage stage, double omega) {
    NetworkSolution s{{}, std::move(label)};
    for (const Step& step : steps)
        if (auto e = element_of(step, stage, omega)) s.elements.push_back(*e);
    return s;
}

// Shunt first: across the source side, then in series towards the load.
Steps shunt_first(const matching::LSolution& s) { return {{Connection::shunt, s.Xp}, {Connection::series, s.Xs}}; }
// Series first: the shunt element across the load side.
Steps series_first(const matching::LSolution& s) { return {{Connection::series, s.Xs}, {Connection::shunt, s.Xp}}; }

std::string sign(float q) { return q < 0 ? "-Q" : "+Q"; }

std::vector<std::pair<Steps, std::string>> l_steps(Side a, Side b) {
    const matching::LSection l = matching::l_section(a.r, a.x, b.r, b.x);
    std::vector<std::pair<Steps, std::string>> out;
    for (const auto& s : l.at_input.solutions) out.push_back({shunt_first(s), "SHUNT FIRST " + sign(s.Q)});
    for (const auto& s : l.at_output.solutions) out.push_back({series_first(s), "SERIES FIRST " + sign(s.Q)});
    return out;
}

matching::Element joined(matching::Element a, matching::Element b, bool in_parallel) {
    if (!in_parallel) return {a.X + b.X, false};
    if (a.open) return b;
    if (b.open) return a;
    const double sum = double(a.X) + b.X;
    if (sum == 0) return {0, true};  // resonant: no current flows
    return {static_cast<float>(double(a.X) * b.X / sum), false};
}

// Two L-sections through a real resistance rv, joined at rv: the series
// elements (pi) or the shunt elements (tee) become one.
std::vector<std::pair<Steps, std::string>> through(Side a, Side b, float rv, bool pi) {
    const matching::LSection first = matching::l_section(a.r, a.x, rv, 0);
    const matching::LSection second = matching::l_section(rv, 0, b.r, b.x);
    const auto& one = pi ? first.at_input : first.at_output;
    const auto& two = pi ? second.at_output : second.at_input;
    std::vector<std::pair<Steps, std::string>> out;
    for (const auto& s1 : one.solutions)
        for (const auto& s2 : two.solutions) {
            const std::string label = sign(s1.Q) + " " + sign(s2.Q);
            if (pi)
                out.push_back({{{Connection::shunt, s1.Xp}, {Connection::series, joined(s1.Xs, s2.Xs, false)},
                                {Connection::shunt, s2.Xp}}, label});
            else
                out.push_back({{{Connection::series, s1.Xs}, {Connection::shunt, joined(s1.Xp, s2.Xp, true)},
                                {Connection::series, s2.Xs}}, label});
        }
    return out;
}

using Solved = std::vector<std::pair<Steps, std::string>>;

Solved tee_minimum_q(Side a, Side b) {
    Solved out;
    const matching::TeeNetwork t = matching::tee_network(a.r, a.x, b.r, b.x);
    if (t.stop) return out;
    for (const auto& s : t.solutions)
        out.push_back({{{Connection::series, s.XA}, {Connection::shunt, s.XB}, {Connection::series, s.XC}}, sign(s.Q)});
    return out;
}

Solved pi_minimum_q(Side a, Side b) {
    Solved out;
    const bool source_larger = a.parallel_r() >= b.parallel_r();
    if ((source_larger ? b.x : a.x) == 0) {
        // The smaller side is real: its shunt element is not needed, and the
        // minimum-Q pi is the L-section with its shunt element on the larger side.
        for (auto& s : l_steps(a, b))
            if ((s.second.rfind("SHUNT", 0) == 0) == source_larger) out.push_back(s);
        return out;
    }
    const matching::PiNetwork p = matching::pi_network(a.r, a.x, b.r, b.x);
    if (p.stop) return out;
    for (const auto& s : p.solutions)
        out.push_back({{{Connection::shunt, s.Xa}, {Connection::series, s.Xb}, {Connection::shunt, s.Xc}}, sign(s.Q)});
    return out;
}

// A Q asked for that the network cannot have.
bool below_lowest_q(const NetworkChoice& choice, Side a, Side b, std::string& error) {
    if (*choice.q > minimum_q(choice.network, Complex{a.r, a.x}, Complex{b.r, b.x})) return false;
    error = "Q is not above the lowest Q of that network";
    return true;
}

// Each kind's solver, on the two sides; `error` where there is none.
using Solver = Solved (*)(const NetworkChoice& choice, Side a, Side b, std::string& error);

Solved solve_l(const NetworkChoice&, Side a, Side b, std::string&) { return l_steps(a, b); }

Solved solve_pi(const NetworkChoice& choice, Side a, Side b, std::string& error) {
    if (!choice.q) return pi_minimum_q(a, b);
    if (below_lowest_q(choice, a, b, error)) return {};
    const double qq = *choice.q * *choice.q + 1;
    return through(a, b, static_cast<float>(std::max(a.parallel_r(), b.parallel_r()) / qq), true);
}

Solved solve_tee(const NetworkChoice& choice, Side a, Side b, std::string& error) {
    if (!choice.q) return tee_minimum_q(a, b);
    if (below_lowest_q(choice, a, b, error)) return {};
    const double qq = *choice.q * *choice.q + 1;
    return through(a, b, static_cast<float>(std::min(a.r, b.r) * qq), false);
}

// A network of lines, from the load it matches to 50 ohms (the solvers'
// conjugate of the transistor's termination) in double precision.
using LineSolver = NetworkSolutions (*)(const NetworkChoice& choice, Complex load, Stage stage, double omega);

NetworkSolutions solve_lines(const NetworkChoice& choice, Complex load, Stage stage, double omega, bool both_orders) {
    NetworkSolutions r;
    if (!choice.substrate) {
        r.error = "a network of lines needs the board's substrate";
        return r;
    }
    const StubRequest request{*choice.substrate, choice.line_z0, choice.stub_z0, omega / (2 * std::numbers::pi),
                              choice.open_stubs_only};
    LineNetworks lines = stub_networks(request, load, stage, stage == Stage::input_network, both_orders);
    r.error = std::move(lines.error);
    for (std::size_t i = 0; i < lines.solutions.size(); ++i)
        r.solutions.push_back({std::move(lines.solutions[i]), lines.labels[i]});
    return r;
}

NetworkSolutions solve_stub(const NetworkChoice& choice, Complex load, Stage stage, double omega) {
    return solve_lines(choice, load, stage, omega, false);
}

NetworkSolutions solve_line_l(const NetworkChoice& choice, Complex load, Stage stage, double omega) {
    return solve_lines(choice, load, stage, omega, true);
}

// The network kinds: the option's word, the report's name, the solver
// (of lumped parts, or of lines).
struct NetworkKind {
    Network network;
    const char* word;
    const char* report_name;
    Solver solve;
    LineSolver lines;
};

constexpr NetworkKind NETWORK_KINDS[] = {
    {Network::l, "l", "L-SECTIONS", solve_l, nullptr},
    {Network::pi, "pi", "PI NETWORKS", solve_pi, nullptr},
    {Network::tee, "tee", "TEE NETWORKS", solve_tee, nullptr},
    {Network::stub, "stub", "STUB NETWORKS", nullptr, solve_stub},
    {Network::line_l, "line-l", "LINE L-SECTIONS", nullptr, solve_line_l},
};

const NetworkKind& kind_of(Network network) {
    for (const NetworkKind& k : NETWORK_KINDS)
        if (k.network == network) return k;
    return NETWORK_KINDS[0];
}

Side conjugate(Complex z) { return {static_cast<float>(z.real()), static_cast<float>(-z.imag())}; }

NetworkSolutions solve(const NetworkChoice& choice, Side a, Side b, Stage stage, double omega) {
    NetworkSolutions r;
    // Equal resistances: one series reactance, or nothing, whatever the network.
    const matching::SeriesMatch equal = matching::series_match(a.r, a.x, b.r, b.x);
    if (equal.match == matching::Match::none) {
        r.solutions.push_back({{}, "NO NETWORK"});
        return r;
    }
    if (equal.match == matching::Match::series_only) {
        r.solutions.push_back(solution_of({{Connection::series, {equal.X, false}}}, "SERIES ONLY", stage, omega));
        return r;
    }
    const Solved steps = kind_of(choice.network).solve(choice, a, b, r.error);
    if (!r.error.empty()) return r;
    for (const auto& [s, label] : steps) r.solutions.push_back(solution_of(s, label, stage, omega));
    if (r.solutions.empty()) r.error = "the matching solver found no network";
    return r;
}

}  // namespace

double minimum_q(Network network, Complex source, Complex load) {
    const Side a{static_cast<float>(source.real()), static_cast<float>(source.imag())};
    const Side b{static_cast<float>(load.real()), static_cast<float>(load.imag())};
    if (network == Network::tee) return std::sqrt(std::max(a.r, b.r) / double(std::min(a.r, b.r)) - 1);
    const double hi = std::max(a.parallel_r(), b.parallel_r()), lo = std::min(a.parallel_r(), b.parallel_r());
    return std::sqrt(hi / lo - 1);
}

std::optional<Network> network_named(std::string_view word) {
    for (const NetworkKind& k : NETWORK_KINDS)
        if (word == k.word) return k.network;
    return std::nullopt;
}

bool network_of_lines(Network network) { return kind_of(network).lines != nullptr; }

const char* network_word(Network network) { return kind_of(network).word; }

const char* network_report_name(Network network) { return kind_of(network).report_name; }

std::string network_words(const char* between, const char* last) {
    std::string text;
    for (const NetworkKind& k : NETWORK_KINDS)
        text += (text.empty() ? "" : &k == std::end(NETWORK_KINDS) - 1 ? last : between) + std::string(k.word);
    return text;
}

NetworkSolutions input_networks(const NetworkChoice& choice, Complex zs, double omega) {
    if (const LineSolver lines = kind_of(choice.network).lines) return lines(choice, std::conj(zs), Stage::input_network, omega);
    return solve(choice, Side{50, 0}, conjugate(zs), Stage::input_network, omega);
}

NetworkSolutions output_networks(const NetworkChoice& choice, Complex zl, double omega) {
    if (const LineSolver lines = kind_of(choice.network).lines) return lines(choice, std::conj(zl), Stage::output_network, omega);
    return solve(choice, conjugate(zl), Side{50, 0}, Stage::output_network, omega);
}

}  // namespace design
