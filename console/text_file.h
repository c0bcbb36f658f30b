#pragma once
// Text files by slot: reading fields and lines, writing records and output
// statements (through file_target(slot)), and the directory listing.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/input.h"
#include "console/output.h"

namespace console {

enum class Mode { reading, writing };

// Opens the named file of the current directory (a name differing only in
// letter case is found too). Writing goes to a temporary file that replaces
// the named one only at close_text_file.
void open_text_file(int slot, std::string_view name, Mode mode);
// Flushes and closes; an output file gets its closing Ctrl-Z byte.
void close_text_file(int slot);
bool file_at_end(int slot);
std::vector<Value> read_fields(int slot, std::initializer_list<Kind> kinds);
float read_number(int slot);
std::string read_text(int slot);
std::string read_line(int slot);
// Texts in double quotes, numbers as number text without blanks, "," between.
void write_record(int slot, std::initializer_list<Item> items);
// Lists the current directory's files that match the pattern (such as "*.S").
void list_files(std::string_view pattern);

}  // namespace console
