#pragma once
// The gain analyses, each from the S-parameters and the terminations'
// reflection coefficients. Each result holds its values in the order of
// its report and where a value without a finite result stopped it.
#include "kestrel/two_port.h"
#include "numeric/checked.h"

namespace kestrel {

// TG: the transducer power gain GT, the unilateral transducer gain GTU (S12
// taken as 0), the maximum unilateral gain GUMAX, each with its dB value,
// and the unilateral figure of merit U with the bounds UL, UH of GT / GTU.
struct TransducerGains {
    enum class Value { GT, GTDB, GTU, GTUDB, GUMAX, GUMAXDB, U, UL, UH };
    float GT = 0, GTDB = 0;
    float GTU = 0, GTUDB = 0;
    float GUMAX = 0, GUMAXDB = 0;
    float U = 0, UL = 0, UH = 0;
    numeric::Stop<Value> stop;
};
TransducerGains transducer_gains(const TwoPortData& dev, const Reflection& GAMMAS, const Reflection& GAMMAL);

// VG: the voltage gain AV = S21 (1 + GAMMAL) / ((1 - S22 GAMMAL)(1 + GAMMAIN))
// for the input reflection coefficient GAMMAIN of the load given.
struct VoltageGain {
    enum class Value { GAMMAIN, AV, AVDB };
    Reflection GAMMAIN;
    float re = 0, im = 0, mag = 0, phase = 0;  // AV
    float AVDB = 0;
    numeric::Stop<Value> stop;
};
VoltageGain voltage_gain(const TwoPortData& dev, const Reflection& GAMMAL);

// PG and AG: the operating power gain GP for the load, the available power
// gain GA for the source; the gain G and its dB value.
struct PowerGain {
    enum class Value { G, GDB };
    float G = 0, GDB = 0;
    numeric::Stop<Value> stop;
};
PowerGain operating_power_gain(const TwoPortData& dev, const Reflection& GAMMAL);
PowerGain available_power_gain(const TwoPortData& dev, const Reflection& GAMMAS);

}  // namespace kestrel
