// A tiny program on the console layer for tests that need a real process:
// a terminal (pseudo-terminal) session, or the end of a piped input.
#include "console/console.h"

using namespace console;

int main() {
    return run_program("probe", [] {
        clear_screen();
        put_line(SCREEN, "PROBE");
        float x = input_number("NUMBER");
        put_number(SCREEN, x, Sep::line_end);
        std::string t = input_text("TEXT");
        put_line(SCREEN, "[" + t + "]");
        put_line(PRINTER, "PRINTED " + t);
        for (;;) {
            std::string more = input_text("MORE");
            if (more == "END") end_program();
            if (more == "DIV") guarded([] { put_number(SCREEN, single(quotient(1, 0))); });
        }
    });
}
