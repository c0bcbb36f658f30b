#include "lines/boards.h"

namespace lines {
namespace {

constexpr double COPPER = 1.72e-8, OZ1 = 35e-6;

// FR-4's permittivity falls with frequency: the wideband model, given at
// 1 GHz. The hydrocarbon and PTFE laminates' design figures hold across
// the microwave band.
constexpr Board BOARDS[] = {
    {"fr4", "FR-4 epoxy glass", {4.4, 1.6e-3, OZ1, 0.018, COPPER, 1.5e-6, Dielectric::svensson, 1e9}},
    {"ro4003c", "hydrocarbon ceramic laminate, 4003 class",
     {3.55, 0.508e-3, OZ1, 0.0027, COPPER, 1.5e-6, Dielectric::constant, 10e9}},
    {"ro4350b", "hydrocarbon ceramic laminate, 4350 class",
     {3.66, 0.508e-3, OZ1, 0.0037, COPPER, 1.5e-6, Dielectric::constant, 10e9}},
    {"rt5880", "PTFE glass microfibre, 5880 class",
     {2.20, 0.508e-3, OZ1, 0.0009, COPPER, 0.4e-6, Dielectric::constant, 10e9}},
    {"alumina", "alumina 99.6 %, thin-film gold",
     {9.8, 0.635e-3, 3e-6, 0.0001, 2.44e-8, 0.05e-6, Dielectric::constant, 10e9}},
};

}  // namespace

std::span<const Board> boards() { return BOARDS; }

std::optional<Substrate> board(const std::string& name) {
    for (const Board& b : BOARDS)
        if (name == b.name) return b.substrate;
    return std::nullopt;
}

}  // namespace lines
