// The whole prompt loop on a scripted keyboard: the input bytes are the
// typed text, read by prompt_input with a fixed round of item-kind lists
// until the text runs out. Every line read is either an answer or a
// "Redo from start"; the run ends with the "Input past end of file" report,
// and no screen row is longer than 80 columns.
#include <string>
#include <vector>

#include "console/lifetime.h"
#include "console/input.h"
#include "console/testing.h"
#include "fuzz/check.h"

namespace fuzz {
namespace {

using console::Kind;

// The lines of the typed text: each "\n" ends one, and a last line without
// it counts too.
std::size_t typed_lines(std::string_view text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    return lines;
}

// The layer's message stands after an empty row, which an echoed line
// cannot make.
std::size_t count(std::string_view screen, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = screen.find(what); at != std::string_view::npos; at = screen.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

void prompt_loop(std::string_view bytes) {
    static const std::vector<std::vector<Kind>> forms = {
        {Kind::number}, {Kind::text}, {Kind::number, Kind::number}, {Kind::number, Kind::text},
        {Kind::text, Kind::number, Kind::text, Kind::number, Kind::number, Kind::number}};
    static const char* const prompts[] = {"ENTER CODE", "", "MORE ? <N or ENTER> ", "SOURCE RESISTANCE R,X"};
    std::string screen;
    int status = -1;
    std::size_t answers = 0;
    {
        console::ScriptedSession session{std::string(bytes), "fuzz"};
        try {
            for (std::size_t k = 0;; ++k) {
                const auto& kinds = forms[k % forms.size()];
                std::vector<console::Value> values;
                switch (kinds.size()) {
                case 1: values = console::prompt_input(prompts[k % 4], {kinds[0]}); break;
                case 2: values = console::prompt_input(prompts[k % 4], {kinds[0], kinds[1]}); break;
                default:
                    values = console::prompt_input(prompts[k % 4], {Kind::text, Kind::number, Kind::text,
                                                                    Kind::number, Kind::number, Kind::number});
                }
                FUZZ_CHECK(values.size() == kinds.size(), "");
                ++answers;
            }
        } catch (const console::ProgramExit& exit) {
            status = exit.status;
        }
        screen = session.screen();
    }
    const std::string where = shown(bytes);
    FUZZ_CHECK(status == 1, where);
    const std::string report = "Input past end of file in module fuzz at address prompt_input\n"
                               "Hit any key to return to system\n";
    FUZZ_CHECK(screen.size() >= report.size() && screen.compare(screen.size() - report.size(), report.size(), report) == 0,
               where);
    FUZZ_CHECK(answers + count(screen, "\n\nRedo from start\n") + count(screen, "\n\nOverflow\nRedo from start\n") == typed_lines(bytes), where);
    std::size_t row = 0;
    for (char c : screen) {
        row = c == '\n' ? 0 : row + 1;
        FUZZ_CHECK(row <= 80, where);
    }
}

}  // namespace fuzz

FUZZ_ENTRY(prompt_loop)
