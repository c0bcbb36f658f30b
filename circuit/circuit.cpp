#include "circuit/circuit.h"

#include <algorithm>

namespace circuit {

std::optional<Node> find_node(const Circuit& circuit, std::string_view name) {
    const auto it = std::find(circuit.nodes.begin(), circuit.nodes.end(), name);
    if (it == circuit.nodes.end()) return std::nullopt;
    return static_cast<Node>(it - circuit.nodes.begin());
}

Node node(Circuit& circuit, std::string_view name) {
    if (const auto n = find_node(circuit, name)) return *n;
    circuit.nodes.emplace_back(name);
    return circuit.nodes.size() - 1;
}

namespace {

Part two_terminal(Kind kind, std::string name, Node a, Node b, double value, double loss) {
    Part p;
    p.kind = kind;
    p.name = std::move(name);
    p.nodes = {a, b};
    p.value = value;
    p.loss = loss;
    return p;
}

}  // namespace

Part resistor(std::string name, Node a, Node b, double ohms) {
    return two_terminal(Kind::R, std::move(name), a, b, ohms, 0);
}

Part inductor(std::string name, Node a, Node b, double henries, double loss) {
    return two_terminal(Kind::L, std::move(name), a, b, henries, loss);
}

Part capacitor(std::string name, Node a, Node b, double farads, double loss) {
    return two_terminal(Kind::C, std::move(name), a, b, farads, loss);
}

Part nport(std::string name, std::vector<Node> ports, Node common, std::shared_ptr<const NPortTable> table) {
    Part p;
    p.kind = Kind::nport;
    p.name = std::move(name);
    p.nodes = std::move(ports);
    p.nodes.push_back(common);
    p.table = std::move(table);
    return p;
}

Part three_terminal(std::string name, Node in, Node out, Node common, std::shared_ptr<const NPortTable> table) {
    return nport(std::move(name), {in, out}, common, std::move(table));
}

}  // namespace circuit
