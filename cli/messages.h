#pragma once
// How kestrel's command line ends on an error: the message on standard
// error as "kestrel: MESSAGE" and the exit status (2 with the hint for a
// usage error, 1 for a file or a frequency the file cannot serve).
#include <optional>
#include <string>

#include "band/band_source.h"

namespace kestrel::cli {

int usage_error(const std::string& message);
int file_error(const std::string& message);
// A note about a file read or written: "kestrel: FILE: note: MESSAGE".
void file_note(const std::string& file, const std::string& message);
// A file that cannot be read: "FILE:LINE: MESSAGE" (exit 1).
int source_error(const band::SourceError& error);

// A frequency in the file's unit: "915 MHz".
std::string in_unit(const band::BandSource& source, double hz);
// The message for a frequency outside the file's points, or none inside.
std::optional<std::string> outside(const std::string& file, const band::BandSource& source, double hz);

}  // namespace kestrel::cli
