#pragma once
// Text files by slot: reading fields and lines, writing records and output
// statements (through file_target(slot)), and the directory listing.
#include <functional>
#include <initializer_list>
#include <optional>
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

// A file operation that failed: the run-time error's message and the file
// (or pattern) it names.
struct FileFailure {
    std::string message;
    std::string name;
};
// Runs `work`. A file that cannot be opened, read, listed or written inside
// it closes the files still open and comes back as the value, instead of
// ending the program; nothing is written then. Input that ends at a prompt,
// the printer and arithmetic faults are no file failures.
std::optional<FileFailure> attempt_file_work(const std::function<void()>& work);
// A failed file operation: a FileFailure inside attempt_file_work, the
// run-time error report anywhere else.
[[noreturn]] void file_failure(std::string_view message, std::string_view name);

}  // namespace console
