#pragma once
// Output statements: texts, numbers, column moves and pictures sent to the
// screen, the printer (file LPT1) or an open output file, each item followed
// by a separator. The layer keeps one column counter per target.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace console {

// What follows an item: nothing, a move to the next print zone, or a line end.
enum class Sep { join, zone, line_end };

struct Target {
    enum Kind { screen, printer, file } kind;
    int slot = 0;  // for file targets: the slot of an output file
};
inline constexpr Target SCREEN{Target::screen, 0};
inline constexpr Target PRINTER{Target::printer, 0};
inline constexpr Target file_target(int slot) { return Target{Target::file, slot}; }

// An item of a picture statement.
using Item = std::variant<std::string, float>;

// Blanks the screen; the cursor goes back to column 1.
void clear_screen();
// Prints the text unchanged, then applies the separator.
void put_text(Target target, std::string_view text, Sep sep = Sep::join);
// Prints the number text with its sign position and trailing blank.
void put_number(Target target, float value, Sep sep = Sep::join);
// Moves to column n by printing blanks (a line end first when already past it).
void put_tab(Target target, int column);
// Formats the items through the picture, then applies the separator.
void put_picture(Target target, std::string_view picture, std::initializer_list<Item> items,
                 Sep sep = Sep::join);
// A line end alone.
inline void new_line(Target target) { put_text(target, "", Sep::line_end); }
// The text and a line end.
inline void put_line(Target target, std::string_view text) { put_text(target, text, Sep::line_end); }

// The column (1-based) where the target's next character lands.
int column(Target target);

}  // namespace console
