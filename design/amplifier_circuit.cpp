#include "design/amplifier_circuit.h"

#include <numbers>
#include <string>

#include "design/bias.h"
#include "design/degeneration.h"

namespace design {
namespace {

circuit::Kind circuit_kind(Kind kind) {
    return kind == Kind::R ? circuit::Kind::R : kind == Kind::L ? circuit::Kind::L : circuit::Kind::C;
}

// A measured part as the two-port of its series impedance at each of the
// device table's frequencies, its loss's thermal noise with it.
std::shared_ptr<const circuit::NPortTable> measured_table(const Part& p, const circuit::NPortTable* device) {
    if (!device) return nullptr;
    auto table = std::make_shared<circuit::NPortTable>();
    table->ports = 2;
    for (const circuit::NPortSample& d : device->samples) {
        const Complex y = 1.0 / part_impedance(p, 2 * std::numbers::pi * d.freq_hz);
        circuit::Matrix m(2, 2);
        m.a = {y, -y, -y, y};
        table->samples.push_back(circuit::passive_sample(d.freq_hz, m));
    }
    return table;
}

// A line as the n-port of its admittance at each of the device table's
// frequencies, with the thermal noise of its loss.
std::shared_ptr<const circuit::NPortTable> line_table(const Line& line, const circuit::NPortTable* device) {
    if (!device) return nullptr;
    auto table = std::make_shared<circuit::NPortTable>();
    table->ports = line.end == LineEnd::through ? 2 : 1;
    for (const circuit::NPortSample& d : device->samples) {
        circuit::Matrix m(table->ports, table->ports);
        m.a = line_admittance(line, 2 * std::numbers::pi * d.freq_hz);
        table->samples.push_back(circuit::passive_sample(d.freq_hz, m));
    }
    return table;
}

// The circuit as it is built up: nodes n1, n2, ... in the order they are met.
struct Builder {
    AmplifierCircuit out;
    int next = 1;
    const circuit::NPortTable* device = nullptr;

    circuit::Node fresh() { return circuit::node(out.circuit, "n" + std::to_string(next++)); }

    void add(circuit::Part part, CircuitRole role) {
        out.circuit.parts.push_back(std::move(part));
        out.roles.push_back(role);
    }

    // One part between nodes a and b, then its model's series inductance
    // and its loss resistor in series, each through a node of its own, and
    // the model's capacitance across them all.
    void part(const Part& p, circuit::Node a, circuit::Node b, std::size_t element, std::size_t index,
              Role role = Role::part) {
        if (p.measured)
            return add(circuit::nport("X" + p.ref, {a, b}, circuit::GROUND, measured_table(p, device)),
                       {role, element, index});
        circuit::Part c;
        c.kind = circuit_kind(p.kind);
        c.name = p.ref;
        c.value = p.value;
        const bool esl = p.esl != 0, esr = p.esr != 0;
        const circuit::Node after_part = esl || esr ? fresh() : b;
        c.nodes = {a, after_part};
        add(std::move(c), {role, element, index});
        if (esl) {
            const circuit::Node after_esl = esr ? fresh() : b;
            add(circuit::inductor(p.esl_ref(), after_part, after_esl, p.esl), {Role::model, element, index});
            if (esr) add(circuit::resistor(p.esr_ref(), after_esl, b, p.esr), {Role::loss, element, index});
        } else if (esr) {
            add(circuit::resistor(p.esr_ref(), after_part, b, p.esr), {Role::loss, element, index});
        }
        if (p.cp != 0) add(circuit::capacitor(p.cp_ref(), a, b, p.cp), {Role::model, element, index});
    }

    // A feed's cold end: the supply node of its terminal.
    circuit::Node supply(Stage stage) {
        return circuit::node(out.circuit, stage == Stage::input_feed ? INPUT_SUPPLY : OUTPUT_SUPPLY);
    }

    // The element from node `at`; returns the node after it.
    circuit::Node element(const Element& e, circuit::Node at, std::size_t i) {
        const bool series = e.connection == Connection::series;
        const circuit::Node after = series ? fresh() : at;
        const circuit::Node far = series ? after : circuit::GROUND;
        if (e.line) {
            std::vector<circuit::Node> ends{at};
            if (series) ends.push_back(after);
            add(circuit::nport(e.line->ref, ends, circuit::GROUND, line_table(*e.line, device)), {Role::line, i, 0});
        } else if (e.count == 1) {
            part(e.parts[0], at, far, i, 0);
        } else if (e.branch == Branch::in_parallel) {
            part(e.parts[0], at, far, i, 0);
            part(e.parts[1], at, far, i, 1);
        } else {
            // In series from `at` to `far`; a feed's bypass is from its supply node.
            circuit::Node from = at;
            for (std::size_t k = 0; k < static_cast<std::size_t>(e.count); ++k) {
                const bool last = k + 1 == static_cast<std::size_t>(e.count);
                const bool fed = !last && e.parts[0].function == Function::feed && e.parts[k + 1].function == Function::bypass;
                const circuit::Node to = last ? far : fed ? supply(e.stage) : fresh();
                part(e.parts[k], from, to, i, k);
                from = to;
            }
        }
        return after;
    }
};

}  // namespace

std::shared_ptr<const circuit::NPortTable> device_table(const BandInput& band) {
    auto table = std::make_shared<circuit::NPortTable>();
    table->ports = 2;
    table->samples.reserve(band.freq_hz.size());
    for (std::size_t i = 0; i < band.freq_hz.size(); ++i)
        table->samples.push_back(circuit::two_port_sample(band.freq_hz[i], band.s[i], band.noise[i]));
    return table;
}

AmplifierCircuit amplifier_circuit(const Schematic& schematic, std::shared_ptr<const circuit::NPortTable> device,
                                   const std::optional<Part>& degeneration) {
    Builder b;
    b.device = device.get();
    const circuit::Node in = circuit::node(b.out.circuit, "in");
    circuit::Node at = in;
    const std::vector<Element>& elements = schematic.elements;
    for (std::size_t i = 0; i <= elements.size(); ++i) {
        if (i == schematic.device_at()) {
            const circuit::Node after = b.fresh();
            const circuit::Node common = degeneration ? circuit::node(b.out.circuit, COMMON_NODE) : circuit::GROUND;
            b.add(circuit::three_terminal("X1", at, after, common, device), {Role::device, i, 0});
            if (degeneration) b.part(*degeneration, common, circuit::GROUND, elements.size(), 0, Role::feedback);
            at = after;
        }
        if (i < elements.size()) at = b.element(elements[i], at, i);
    }
    // The last node is the output port's.
    b.out.circuit.nodes[at] = "out";
    b.out.circuit.ports = {{in, 50.0}, {at, 50.0}};
    if (!degeneration) b.out.cascade = schematic;
    return b.out;
}

std::vector<std::size_t> varied_parts(const AmplifierCircuit& amplifier) {
    std::vector<std::size_t> parts;
    // A measured part is its data: it has no value to vary.
    for (std::size_t k = 0; k < amplifier.roles.size(); ++k) {
        const Role role = amplifier.roles[k].role;
        if ((role == Role::part || role == Role::feedback) && amplifier.circuit.parts[k].kind != circuit::Kind::nport)
            parts.push_back(k);
    }
    return parts;
}

}  // namespace design
