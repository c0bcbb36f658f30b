#pragma once
// kestrel --match --svg: the picture of a match, the return loss of the
// matched input over and around the band with the Bode-Fano bound as a
// line, and a Smith chart of the load and the matched input over the band.
#include <string>
#include <vector>

#include "broadband/match.h"
#include "broadband/match_texts.h"

namespace kestrel::cli {

// `load` the file's points (omega rising); the return loss is drawn over
// the band and a quarter of its width on each side, inside the file's range.
std::string match_picture_svg(const broadband::Match& m, const broadband::MatchTexts& t,
                              const std::vector<broadband::LoadSample>& load);

}  // namespace kestrel::cli
