#pragma once
// From the fitted load and the band to a first ladder: the equal-ripple
// prototype with the load's reactance as its first element, moved to the
// band (lowpass: omega_c the band's top; bandpass: each element a
// resonator at the centre omega0 = sqrt(omega1 omega2), the bandwidth
// omega2 - omega1) and scaled to the load's R. The prototype's far
// termination is rarely 50 ohms: in a bandpass ladder with a part to
// spare, an ideal transformer to 50 ohms is put beside a series capacitor
// and replaced by its Norton equivalent (a pi of capacitors whose negative
// arm joins the neighbouring shunt resonator's capacitor), which is exact
// at every frequency. Otherwise the ladder ends on the prototype's own
// level and the refinement takes up the difference.
#include "broadband/equal_ripple.h"
#include "broadband/ladder.h"
#include "broadband/load_fit.h"

namespace broadband {

struct Band {
    double omega1 = 0, omega2 = 0;
    bool bandpass = false;
    double centre() const;
};

// Whether a band is matched by a bandpass ladder: its bottom above a fifth
// of its top.
bool wants_bandpass(double f1_hz, double f2_hz);

// The decrement of the load in the prototype (lowpass: over 0 to omega2;
// bandpass: over the bandwidth) and over the band for the bound.
double prototype_decrement(const LoadFit& fit, const Band& band);
double band_decrement(const LoadFit& fit, const Band& band);

struct Synthesis {
    int n = 0;                // the prototype's elements, the load's included
    Prototype prototype;
    double generator_ohms = 0;  // the prototype's far termination, scaled
    Ladder ladder;            // port to load
    bool transformed = false; // ends at 50 ohms through a Norton transformer
    // What the prototype promises, with an ideal transformer to the
    // generator: its worst |reflection|.
    double promise() const { return prototype.worst; }
};

// At most `parts` parts (>= 1).
Synthesis synthesise(const LoadFit& fit, const Band& band, int parts);

}  // namespace broadband
