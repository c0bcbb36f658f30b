#include <filesystem>

#include "parts/file_path.h"

namespace parts {

std::string part_file_path(std::string_view table_path, std::string_view file) {
    const std::filesystem::path f{std::string(file)};
    if (f.is_absolute()) return f.string();
    return (std::filesystem::path{std::string(table_path)}.parent_path() / f).string();
}

}  // namespace parts
