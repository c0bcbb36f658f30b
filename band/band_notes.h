#pragma once
// What the band side says about a file besides its values: the data were
// converted to S-parameters, renormalised to 50 ohms, or came with
// comments that were not applied. The one place where these are worded:
// the report prints them in its heading, --csv as notes on standard error.
#include <string>
#include <vector>

#include "band/band_source.h"

namespace kestrel::band {

struct FileNote {
    std::string heading;  // the report's heading line; empty where the heading shows it already
    std::string message;  // after "kestrel: FILE: note: "
};

std::vector<FileNote> file_notes(const BandSource& source);

// The file's reference in the report: " 50", or " 50 AND 25" with one per port.
std::string reference_text(const BandSource& source);

}  // namespace kestrel::band
