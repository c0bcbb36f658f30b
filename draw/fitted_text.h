#pragma once
// Texts cut to the room a picture has for them. A file's path is what the
// user typed and may be of any length; a line of the picture is not.
#include <string>

namespace draw {

// `text` at `size` pixels, cut whole characters at a time to fit `room`
// pixels with "…" at its end. `widen` scales the measure (1.1 for bold).
std::string fitted_text(std::string text, double size, double room, double widen = 1);

// A path as `room` pixels show it: whole; else its folders as "…/" before
// the file's name; else that cut by fitted_text.
std::string fitted_path(const std::string& path, double size, double room, double widen = 1);

// The file's name without its folders.
std::string file_name(const std::string& path);

}  // namespace draw
