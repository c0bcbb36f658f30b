#pragma once
// LANES sets of values of one schematic side by side (twoport/lanes.h),
// each analysed across a band without the noise: its chain matrix at every
// frequency above 0 Hz, S from it, the lowest mu and mu', S at F: what a
// tolerance run asks of each sample. The steps are taken once from the
// schematic's form: a part without loss alone in its branch becomes the
// two numbers its reactance or susceptance is made of (omega L;
// -1 / (omega C) as -(1 / C) / omega), a resistor alone its resistance or
// conductance, anything else stays its parts, worked out at each
// frequency. Each element is applied by the two products a series or a
// shunt branch takes, an admittance by the plain reciprocal; a step is
// applied at every frequency before the next. Each lane's figures are the
// same whatever the other lanes hold, and its chain is cascade_at's to a
// few units in the last place.
#include <array>
#include <cstdint>
#include <vector>

#include "design/analysis.h"
#include "design/schematic.h"
#include "twoport/lanes.h"

namespace design {

class QuickChain {
public:
    // The steps of `schematic`'s form, every lane its values, at the
    // band's frequencies above 0 Hz; F is band[f_index].
    QuickChain(const Schematic& schematic, const std::vector<DevicePoint>& band, std::size_t f_index);
    // True when the chain may take the schematic's values: every part's
    // value and its reciprocal positive and finite, every loss finite.
    // Others (a part of 0 or an infinity) are for the cascade itself.
    static bool takes(const Schematic& schematic);
    // Lane j takes the values of `schematic` (of the form the chain was
    // made from, one the chain takes). Allocates nothing.
    void load(std::size_t lane, const Schematic& schematic);
    // Every lane across the band's frequencies above 0 Hz: the lowest mu
    // and mu' (NaN where one is NaN, a singular cascade), and S at F (where
    // F is above 0 Hz).
    struct Across {
        twoport::RealLanes mu_min, mu_prime_min;
        twoport::Mat2Lanes s_at_f;
    };
    Across across();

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
        std::array<PartLanes, 3> parts{};
    };
    static twoport::ComplexLanes element_impedance(const Step& step, double omega);
    void walk();
    std::vector<Step> steps_;  // in signal order
    std::vector<const DevicePoint*> points_;  // the band above 0 Hz
    std::vector<double> inverse_omega_;       // 1 / omega at each
    std::size_t f_at_ = SIZE_MAX;             // F's place among them
    std::vector<twoport::Mat2Lanes> chains_;  // every lane's at each
};

}  // namespace design
