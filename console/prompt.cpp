// The prompt loop: show the prompt, read a line, and on bad typing say so
// and ask again with the same prompt.
#include "console/prompt.h"

#include <vector>

#include "console/detail/session.h"
#include "console/detail/typed_line.h"
#include "console/input.h"

namespace console {
namespace {

std::vector<Value> prompted(std::string_view prompt, std::initializer_list<Kind> kinds, detail::Tab tab) {
    std::vector<Kind> list(kinds);
    for (;;) {
        detail::ScreenSink& screen = *detail::session().screen;
        // The prompt is never moved to a new line; it wraps at column 80.
        screen.put_chars(prompt);
        screen.put_chars("? ");
        std::string line = detail::typed_line(tab);
        ParsedLine parsed;
        if (line.size() <= LONGEST_ANSWER) parsed = parse_typed_line(line, list);
        if (parsed.outcome == ParsedLine::good) return parsed.values;
        screen.line_end();
        if (parsed.outcome == ParsedLine::overflow) {
            screen.put_chars("Overflow");
            screen.line_end();
        }
        screen.put_chars("Redo from start");
        screen.line_end();
    }
}

}  // namespace

std::vector<Value> prompt_input(std::string_view prompt, std::initializer_list<Kind> kinds) {
    return prompted(prompt, kinds, detail::Tab::typed);
}

float input_number(std::string_view prompt) {
    return std::get<float>(prompt_input(prompt, {Kind::number})[0]);
}

std::string input_text(std::string_view prompt) {
    return std::get<std::string>(prompt_input(prompt, {Kind::text})[0]);
}

std::string input_file_name(std::string_view prompt) {
    return std::get<std::string>(prompted(prompt, {Kind::text}, detail::Tab::completes_file_names)[0]);
}

}  // namespace console
