#pragma once
// Where a part's measured file is: a table names it relative to the
// table's own folder. Pure: paths as text, nothing is opened.
#include <string>
#include <string_view>

namespace parts {

// `file` relative to the folder of the table at `table_path` (as given),
// or `file` itself when absolute.
std::string part_file_path(std::string_view table_path, std::string_view file);

}  // namespace parts
