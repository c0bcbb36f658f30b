/*
 * Shortens a text until its measured width fits the room, taking characters off the end and
 * measuring again with the ellipsis each time; a path first gives up its folders.
 */
#include "draw/fitted_text.h"

#include "draw/text_extent.h"

namespace draw {

std::string fitted_text(std::string text, double size, double room, double widen) {
    const auto width = [&](const std::string& t) { return widen * text_width(t, size); };
    if (width(text) <= room) return text;
    const std::string ellipsis = "\u2026";
    while (!text.empty() && width(text + ellipsis) > room) {
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // a character's first byte
        text.resize(end);
    }
    // When no character fits this is the bare ellipsis, which may itself be wider than the room.
    return text + ellipsis;
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0: the whole path.
std::string file_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string fitted_path(const std::string& path, double size, double room, double widen) {
    if (widen * text_width(path, size) <= room) return path;
    const std::string name = file_name(path);
    return fitted_text(name == path ? name : "\u2026/" + name, size, room, widen);
}

}  // namespace draw
