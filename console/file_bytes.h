#pragma once
// A whole file's bytes in one read, for readers that parse a file in place.
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Reads the named file of the current directory (or a path; a name that
// differs only in letter case is found too) into `bytes`, sized from the
// file's size. Only a regular file is read: anything else would block or
// never end, and a folder is no file ("Bad file mode", not "File not
// found": it is there). On failure `bytes` is empty and the result is the run-time
// error's message text ("Bad file name", "File not found", "Bad file mode",
// "Permission denied", ...), for the caller to report as it sees fit.
std::optional<std::string> read_file_bytes(std::string_view name, std::string& bytes);

}  // namespace console

namespace console {

// Whether the current directory (or the path) has something of that name,
// in any letter case.
bool file_exists(std::string_view name);

}  // namespace console
