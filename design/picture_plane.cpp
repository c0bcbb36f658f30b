// The source plane's figures at F: the stabilised transistor as built (with
// its feeds, as the networks match it), the source chosen for it, and the
// source the built input network presents.
#include "design/picture.h"

#include "twoport/conjugate_match.h"
#include "twoport/decibel.h"
#include "twoport/gains.h"

namespace design::picture {

SourcePlane source_plane(const Design& d, const BandInput& band) {
    // The transistor the design worked around: with its feedback, if any.
    const DevicePoint at =
        prepare_band(d.feedback.inductor ? degenerated_band(band, *d.feedback.inductor) : band)[d.f_index];
    Schematic stabilised, input;
    for (const Element& e : d.schematic.elements) {
        if (e.stage != Stage::input_network && e.stage != Stage::output_network) stabilised.elements.push_back(e);
        if (e.stage == Stage::input_network) input.elements.push_back(e);
    }
    const twoport::NoisyTwoPort chain = cascade_at(stabilised, at);
    SourcePlane p;
    p.s = twoport::s_params(chain);
    if (at.has_noise) p.noise = twoport::noise_params(chain);
    p.gamma_s = d.terminations.gamma_s;
    // The input network alone from the 50-ohm port: what it shows the transistor.
    twoport::NoisyTwoPort network;
    for (const Element& e : input.elements) network = twoport::cascade(network, element_twoport(e, at.omega));
    p.gamma_s_built = twoport::s_params(network).m22;
    if (const auto match = twoport::simultaneous_match(p.s)) p.gamma_ms = match->gamma_s;
    p.ga_db = twoport::power_db(twoport::ga(p.s, p.gamma_s_built));
    if (p.noise) p.nf_db = twoport::power_db(twoport::noise_factor_zs(chain, twoport::gamma_to_z(p.gamma_s_built)));
    return p;
}

}  // namespace design::picture
