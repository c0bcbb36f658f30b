#pragma once
// What every whole run of a program must show, whatever was typed: a
// normal end (status 0) or the run-time error report (status 1); no screen
// row beyond 80 columns; no "inf" or "nan" anywhere.
#include <string>
#include <string_view>

namespace fuzz {

void check_run(const std::string& program, int status, const std::string& screen, std::string_view typed);

// A folder of its own for the whole process, made the current directory at
// the first call; `fixtures` files are written there anew (and every other
// file removed) before each run.
void fresh_folder(const std::initializer_list<std::pair<const char*, std::string_view>>& fixtures);

}  // namespace fuzz
