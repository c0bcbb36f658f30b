#pragma once
// The prompt loop on the keyboard and screen in use.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/value.h"

namespace console {

// Shows the prompt and "? ", reads one line, returns one value per item;
// bad typing gets "Redo from start" and the prompt again.
std::vector<Value> prompt_input(std::string_view prompt, std::initializer_list<Kind> kinds);
// One number, or one text, with the given prompt.
float input_number(std::string_view prompt = "");
std::string input_text(std::string_view prompt = "");
// One text, the name of a file: on a terminal with line editing, Tab
// completes it from the files of the current folder (at every other
// prompt Tab is typed as it is).
std::string input_file_name(std::string_view prompt);

}  // namespace console
