#pragma once
// The directory listing of the files that match a pattern.
#include <string_view>

namespace console {

// Lists the current directory's files that match the pattern (such as "*.S").
void list_files(std::string_view pattern);

}  // namespace console
