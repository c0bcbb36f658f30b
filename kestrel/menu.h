#pragma once
// The command menu: one table of code, menu line and routine.
#include <span>
#include <string_view>

#include "kestrel/state.h"

namespace kestrel {

struct MenuCommand {
    std::string_view code;
    std::string_view line;   // as the menu shows it; the code starts in column 41
    void (*run)(State&);
    bool ends = false;       // END: the menu returns to its caller
};

std::span<const MenuCommand> menu_commands();

// The command whose code is exactly `code`, or none.
const MenuCommand* find_command(std::string_view code);

}  // namespace kestrel
