#pragma once
// Text from outside the program (a file name, an argument, a word of a
// file) as it may be shown on a terminal or in a report: nothing in it
// acts on the terminal.
#include <string>
#include <string_view>

namespace console {

// The text with every control character (C0, DEL and the C1 controls
// U+0080 to U+009F, tab and line feed too) and every byte that is not
// part of well-formed UTF-8 shown as \xHH, one per byte: "a\x1b[31m.s2p".
// Everything else, letters of any script included, stays as it is.
std::string visible_text(std::string_view text);

}  // namespace console
