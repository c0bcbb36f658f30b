#pragma once
// One key pressed on a terminal, without Enter.

namespace console::detail {

// Discards keys typed ahead, then waits for one key on the terminal `fd`
// and reads all of it: an arrow or function key sends several bytes (an
// escape sequence), a letter beyond ASCII several too, and none of them may
// be left over for the program that runs next. Does nothing when `fd` is
// not a terminal.
void wait_for_one_key(int fd);

}  // namespace console::detail
