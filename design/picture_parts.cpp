// The schematic's parts as the picture draws them, read from the
// amplifier's circuit: each part's reference, kind, value and loss from
// its circuit part (the loss from the resistor in series with it), how a
// branch is joined and whether it goes to ground from the parts' nodes,
// and the stage from the part's place in the design.
#include <map>

#include "design/amplifier_circuit.h"
#include "design/picture.h"

namespace design::picture {
namespace {

// The ends of a part with its loss resistor: the part's first node, and
// the far node of the resistor where there is one.
struct Ends {
    circuit::Node a = 0, b = 0;
};

}  // namespace

DrawnSchematic drawn_schematic(const Design& d) {
    const AmplifierCircuit a = amplifier_circuit(d.schematic, nullptr);
    const circuit::Circuit& c = a.circuit;
    DrawnSchematic out;
    std::map<std::size_t, std::size_t> element_of;  // the design's element to the drawn one
    std::vector<std::vector<Ends>> ends;
    for (std::size_t k = 0; k < c.parts.size(); ++k) {
        const CircuitRole& role = a.roles[k];
        const circuit::Part& p = c.parts[k];
        if (role.role == Role::device) {
            out.device_at = out.elements.size();
            continue;
        }
        auto [it, added] = element_of.try_emplace(role.element, out.elements.size());
        if (added) {
            Element e;
            e.stage = d.schematic.elements[role.element].stage;
            out.elements.push_back(e);
            ends.emplace_back();
        }
        Element& e = out.elements[it->second];
        std::vector<Ends>& at = ends[it->second];
        // A model's series inductance carries the part's far end on; its
        // capacitance across adds no end.
        // A line is drawn as the schematic has it: its far end on ground
        // for a stub, as a shunt part's.
        if (role.role == Role::line) {
            e.line = d.schematic.elements[role.element].line;
            e.count = 0;
            at.push_back({p.nodes[0], p.nodes.size() == 3 ? p.nodes[1] : circuit::GROUND});
            continue;
        }
        if (role.role == Role::model) {
            if (p.nodes[0] == at.back().b) at.back().b = p.nodes[1];
            continue;
        }
        if (role.role == Role::loss) {
            e.parts[static_cast<std::size_t>(e.count - 1)].esr = p.value;
            at.back().b = p.nodes[1];
            continue;
        }
        if (!added) ++e.count;
        Part& part = e.parts[static_cast<std::size_t>(e.count - 1)];
        // A measured part's circuit element is a two-port (XC1): the part's
        // own reference, kind and value are drawn.
        const Part& own = d.schematic.elements[role.element].parts[role.index];
        part.ref = own.ref;
        part.kind = own.kind;
        part.value = own.value;
        at.push_back({p.nodes[0], p.nodes[1]});
    }
    for (std::size_t i = 0; i < out.elements.size(); ++i) {
        Element& e = out.elements[i];
        const std::vector<Ends>& at = ends[i];
        const bool grounded = at.back().b == circuit::GROUND;
        e.connection = grounded ? Connection::shunt : Connection::series;
        if (e.count >= 2)
            e.branch = at[0].a == at[1].a && at[0].b == at[1].b ? Branch::in_parallel : Branch::in_series;
    }
    if (out.device_at > out.elements.size()) out.device_at = out.elements.size();
    return out;
}

}  // namespace design::picture
