#pragma once
// The source plane of the design picture, drawn into its box.
#include <string>

#include "design/design.h"
#include "design/picture.h"

namespace kestrel::band {

std::string design_source_plane(const design::Design& d, const design::BandInput& band, const design::picture::Box& box);

}  // namespace kestrel::band
