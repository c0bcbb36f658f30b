#include "cli/messages.h"

#include <iostream>

#include "console/visible_text.h"
#include "draw/frequency_text.h"

namespace kestrel::cli {

int usage_error(const std::string& message) {
    std::cerr << "kestrel: " << console::visible_text(message) << "\nTry 'kestrel --help' for more information.\n";
    return 2;
}

int file_error(const std::string& message) {
    std::cerr << "kestrel: " << console::visible_text(message) << "\n";
    return 1;
}

int source_error(const band::SourceError& e) {
    return file_error(e.file + ":" + (e.line > 0 ? std::to_string(e.line) + ":" : "") + " " + e.message);
}

void file_note(const std::string& file, const std::string& message) {
    std::cerr << "kestrel: " << console::visible_text(file) << ": note: " << message << "\n";
}


std::string in_unit(const band::BandSource& s, double hz) { return draw::frequency_digits(hz / s.unit_hz) + " " + s.unit; }

std::optional<std::string> outside(const std::string& file, const band::BandSource& s, double hz) {
    if (hz >= s.points.front().freq_hz && hz <= s.points.back().freq_hz) return std::nullopt;
    return file + ": " + in_unit(s, hz) + " is outside the file's range, " + in_unit(s, s.points.front().freq_hz) +
           " to " + in_unit(s, s.points.back().freq_hz);
}

}  // namespace kestrel::cli
