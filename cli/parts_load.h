#pragma once
// The parts table a design buys from (--parts): a generic table by name or
// a user's CSV table read from its file.
#include <memory>
#include <string>

#include "parts/part.h"

namespace kestrel::cli {

struct PartsLoad {
    std::shared_ptr<const parts::PartsTable> table;  // none: `error`
    std::string error;  // "FILE:LINE: message", as a file error says it
};

// "0402", "0603" or the path of a user's table.
PartsLoad load_parts_table(const std::string& name);

}  // namespace kestrel::cli
