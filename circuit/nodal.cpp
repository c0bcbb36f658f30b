#include "circuit/nodal.h"

#include <cmath>
#include <numeric>

#include "circuit/lu.h"
#include "circuit/stamp.h"

namespace circuit {
namespace {

// The nodes as the equations number them: nodes joined by a short are one
// unknown, ground (and whatever is shorted to it) none. row[n] is node n's
// row plus one; 0 for ground.
struct Rows {
    std::vector<std::size_t> row;
    std::size_t count = 0;
};

std::size_t root(std::vector<std::size_t>& parent, std::size_t n) {
    while (parent[n] != n) n = parent[n] = parent[parent[n]];
    return n;
}

Rows number_rows(std::size_t nodes, const std::vector<Part>& parts, const std::vector<Stamp>& stamps) {
    std::vector<std::size_t> parent(nodes);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!stamps[i].short_circuit) continue;
        std::size_t a = root(parent, parts[i].nodes[0]), b = root(parent, parts[i].nodes[1]);
        if (a > b) std::swap(a, b);  // ground, node 0, stays the root of its set
        parent[b] = a;
    }
    Rows rows{std::vector<std::size_t>(nodes, 0), 0};
    std::vector<std::size_t> of_root(nodes, 0);
    for (std::size_t n = 1; n < nodes; ++n) {
        const std::size_t r = root(parent, n);
        if (r == GROUND) continue;
        if (of_root[r] == 0) of_root[r] = ++rows.count;
        rows.row[n] = of_root[r];
    }
    return rows;
}

// Adds a stamp's matrix m into the nodes' matrix.
void add_in(Matrix& nodes, const Rows& rows, const std::vector<Node>& terminals, const Matrix& m) {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        const std::size_t r = rows.row[terminals[i]];
        if (r == 0) continue;
        for (std::size_t j = 0; j < terminals.size(); ++j) {
            const std::size_t c = rows.row[terminals[j]];
            if (c != 0) nodes(r - 1, c - 1) += m(i, j);
        }
    }
}

// The rows of Z = Y^-1 at the ports (ports x unknowns); a port on ground
// has a row of zeros.
Matrix port_rows(const Matrix& z, const Rows& rows, const std::vector<Port>& ports) {
    Matrix p(ports.size(), rows.count);
    for (std::size_t k = 0; k < ports.size(); ++k) {
        const std::size_t r = rows.row[ports[k].node];
        if (r == 0) continue;
        for (std::size_t j = 0; j < rows.count; ++j) p(k, j) = z(r - 1, j);
    }
    return p;
}

Solution solve(const Circuit& c, const std::vector<Stamp>& stamps, Solution out) {
    const Rows rows = number_rows(c.nodes.size(), c.parts, stamps);
    Matrix y(rows.count, rows.count), cy(rows.count, rows.count);
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        if (stamps[i].short_circuit) continue;
        add_in(y, rows, c.parts[i].nodes, stamps[i].y);
        if (stamps[i].cy) add_in(cy, rows, c.parts[i].nodes, *stamps[i].cy);
    }
    for (const Port& p : c.ports)
        if (const std::size_t r = rows.row[p.node]; r != 0) y(r - 1, r - 1) += 1.0 / p.z0;
    const auto lu = lu_factor(std::move(y));
    if (!lu) return out.fault = Fault::singular, out;
    const Matrix z_ports = port_rows(lu_solve(*lu, identity_matrix(rows.count)), rows, c.ports);
    // A port driven by a wave a_k = 1 (a source of 2 sqrt(z0_k) volts behind
    // z0_k, a current of 2 / sqrt(z0_k)) leaves v_j = Z_jk 2 / sqrt(z0_k);
    // b_j = v_j / sqrt(z0_j) - δ_jk.
    const std::size_t n = c.ports.size();
    out.s = Matrix(n, n);
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t col = rows.row[c.ports[k].node];
            const Complex zjk = col == 0 ? Complex(0) : z_ports(j, col - 1);
            out.s(j, k) = 2.0 * zjk / std::sqrt(out.z0[j] * out.z0[k]) - (j == k ? 1.0 : 0.0);
        }
    out.cv = z_ports * cy * conj_transpose(z_ports);
    return out;
}

}  // namespace

Solution analyse(const Circuit& circuit, double freq_hz) {
    Solution out;
    out.freq_hz = freq_hz;
    for (const Port& p : circuit.ports) out.z0.push_back(p.z0);
    if (circuit.ports.empty()) return out.fault = Fault::no_ports, out;
    std::vector<Stamp> stamps;
    stamps.reserve(circuit.parts.size());
    out.has_noise = true;
    for (const Part& part : circuit.parts) {
        auto st = stamp(part, freq_hz);
        if (!st) return out.fault = Fault::no_data, out;
        out.has_noise = out.has_noise && st->cy.has_value();
        stamps.push_back(std::move(*st));
    }
    return solve(circuit, stamps, std::move(out));
}

}  // namespace circuit
