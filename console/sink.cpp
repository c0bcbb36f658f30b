#include "console/detail/sink.h"

namespace console::detail {

void Sink::put_chars(std::string_view text) {
    while (!text.empty()) {
        if (has_width_ && col > LINE_WIDTH) line_end();
        std::size_t room = has_width_ ? static_cast<std::size_t>(LINE_WIDTH + 1 - col) : text.size();
        std::string_view part = text.substr(0, room);
        emit(part);
        col += static_cast<int>(part.size());
        text.remove_prefix(part.size());
    }
}

void Sink::line_end() {
    emit_line_end();
    col = 1;
}

}  // namespace console::detail
