#pragma once
// The chain matrices without the noise of LANES sets of values of one
// schematic side by side (twoport/lanes.h), for the loops that need S
// alone at many frequencies (a tolerance run away from F). The steps are
// taken once from the schematic's form: a part without loss alone in its
// branch becomes the two numbers its reactance or susceptance is made of
// (omega L; -1 / (omega C) as -(1 / C) / omega), a resistor alone its
// resistance or conductance, anything else stays its parts, worked out at
// each frequency. Each element is applied by the two products a series or
// a shunt branch takes, an admittance by the plain reciprocal. Each lane's
// chain is cascade_at's to a few units in the last place, and the same
// whatever the other lanes hold.
#include <array>
#include <vector>

#include "design/analysis.h"
#include "design/schematic.h"
#include "twoport/lanes.h"

namespace design {

class QuickChain {
public:
    // The steps of `schematic`'s form, every lane its values.
    explicit QuickChain(const Schematic& schematic);
    // True when the chain may take the schematic's values: every part's
    // value and its reciprocal positive and finite, every loss finite.
    // Others (a part of 0 or an infinity) are for the cascade itself.
    static bool takes(const Schematic& schematic);
    // Lane j takes the values of `schematic` (of the form the chain was
    // made from, one the chain takes). Allocates nothing.
    void load(std::size_t lane, const Schematic& schematic);
    // Every lane's chain matrix at a frequency above 0 Hz.
    twoport::Mat2Lanes at(const DevicePoint& point) const;

private:
    enum class Op { device, series_reactance, shunt_susceptance, series_resistance, shunt_conductance, element };
    struct PartLanes {
        Kind kind = Kind::R;
        twoport::RealLanes value{}, esr{};
    };
    struct Step {
        Op op = Op::device;
        // x = per_omega omega + per_inverse_omega / omega; a resistance or
        // conductance is per_omega.
        twoport::RealLanes per_omega{}, per_inverse_omega{};
        // Op::element: its parts and how they are joined.
        Connection connection = Connection::series;
        Branch branch = Branch::one;
        int count = 1;
        std::array<PartLanes, 2> parts{};
    };
    static twoport::ComplexLanes element_impedance(const Step& step, double omega);
    std::vector<Step> steps_;  // in signal order
};

}  // namespace design
