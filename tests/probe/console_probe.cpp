// A tiny program on the console layer for tests that need a real process:
// a terminal (pseudo-terminal) session, the end of a piped input, signals.
#include "console/console.h"
#include "numeric/checked.h"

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
            if (more == "END") return;        // the normal end: the body returns
            if (more == "QUIT") end_program();  // the normal end from deep inside
            if (more == "DIV") {
                // A result without a finite value: its message on a line of its own.
                numeric::FaultScope scope;
                const float value = numeric::single(numeric::quotient(1, 0));
                if (scope.ok()) {
                    put_number(SCREEN, value);
                } else {
                    if (column(SCREEN) != 1) new_line(SCREEN);
                    put_line(SCREEN, numeric::message(scope.fault()));
                }
            }
            // An output file left open while the program goes on asking.
            if (more == "SAVE") {
                open_text_file(2, "SAVED.S", Mode::writing);
                put_line(file_target(2), "saved " + t);
            }
        }
    });
}
