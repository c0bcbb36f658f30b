#pragma once
// The program's lifetime: the run with the console set up, the normal end
// (files closed, output finished, status 0) and the run-time error report.
#include <functional>
#include <string_view>

namespace console {

// Thrown by end_program and by the run-time error report; caught by
// run_program, which returns the exit status.
struct ProgramExit {
    int status;
};

// Runs a program's body with the console set up on standard input and
// output (or on the scripted session in force); returns its exit status.
// The body returning is the normal end: the files are closed, the output
// finished, and the status is 0. `name` is shown in run-time error reports.
int run_program(std::string_view name, const std::function<void()>& body);

// Ends the program normally from deep inside the body (status 0): closes
// the files, prints nothing. A body that can simply return should.
[[noreturn]] void end_program();

// The run-time error report: message " in module " name " at address "
// place, "Hit any key to return to system", one key, status 1. An empty
// place shows as "main". The report never goes back into the file layer:
// output files are dropped unwritten.
[[noreturn]] void run_time_error(std::string_view message, std::string_view place);

}  // namespace console
