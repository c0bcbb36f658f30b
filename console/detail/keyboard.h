#pragma once
// The keyboard: standard input (a terminal or a pipe, terminal.h), or a
// string in a scripted session.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace console::detail {

// What the Tab key does while a line is typed with a line editor: it is
// typed like any other character, or (at a question for a file's name) it
// completes the name from the files of the current folder.
enum class Tab { typed, completes_file_names };

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // One typed line without its line end, or nothing at the end of input.
    // At most `keep` characters are kept; the rest of a longer line is read
    // and dropped. `shown` is the text of the screen line so far.
    virtual std::optional<std::string> read_line(std::size_t keep, std::string_view shown, Tab tab) = 0;
    // True when the typing appears on the screen by itself (a terminal);
    // otherwise the layer writes each line it reads.
    virtual bool echoes() const = 0;
    // Discards keys typed ahead and waits for one key (at once when the
    // keyboard is not a terminal).
    virtual void wait_key() = 0;
};

// The typed text of a scripted session.
std::unique_ptr<Keyboard> scripted_keyboard(std::string typed);

// Takes one line from `next_char` (returning -1 at the end): the line end is
// "\n" or "\r\n"; keeps at most `keep` characters.
template <class NextChar>
std::optional<std::string> take_line(NextChar next_char, std::size_t keep) {
    std::string line;
    std::size_t length = 0;
    bool any = false, last_cr = false;
    for (int c; (c = next_char()) != -1;) {
        any = true;
        if (c == '\n') break;
        // One character more than kept, so a dropped "\r" can be told apart.
        if (line.size() <= keep) line.push_back(static_cast<char>(c));
        ++length;
        last_cr = c == '\r';
    }
    if (!any) return std::nullopt;
    if (last_cr) {
        --length;
        if (line.size() > length) line.resize(length);
    }
    if (line.size() > keep) line.resize(keep);
    return line;
}

}  // namespace console::detail
