#include "console/detail/typed_line.h"

#include <optional>

#include "console/detail/session.h"
#include "console/input.h"
#include "console/lifetime.h"

namespace console::detail {

std::string typed_line(Tab tab) {
    Session& s = session();
    ScreenSink& screen = *s.screen;
    screen.flush();
    std::optional<std::string> line = s.keyboard->read_line(LONGEST_ANSWER + 1, screen.line_text(), tab);
    if (!line) run_time_error("Input past end of file", "prompt_input");
    if (s.keyboard->echoes()) {
        screen.typed_line_ended();
    } else {
        // A scripted line shows where the typing would have appeared.
        screen.put_chars(*line);
        screen.line_end();
    }
    return *line;
}

}  // namespace console::detail
