#pragma once
// The work of a file dialogue (FILE, FILES, TOU, SAVE) is done whole or not
// at all: a file that cannot be opened, read or written leaves the program
// state as it was and the session goes on.
#include <functional>
#include <string>

#include "console/text_file.h"
#include "kestrel/state.h"

namespace kestrel {

// The failure as the screen shows it on a line of its own: the message,
// then the file it names.
std::string failure_line(const console::FileFailure& failure);

// A device file's name: typed with the type SAVE gives it, ".S" (any case).
bool device_file_name(const std::string& name);

// Runs `work` on the state. When a file operation in it fails, the state is
// put back as it was when FileWork began, failure_line is shown, and the
// result is false.
bool FileWork(State& s, const std::function<void()>& work);

}  // namespace kestrel
