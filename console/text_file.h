#pragma once
// Text files by slot: reading fields and lines, writing records and output
// statements (through file_target(slot)); the directory listing (listing.h).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/input.h"
#include "console/listing.h"
#include "console/output.h"

namespace console {

enum class Mode { reading, writing };

// A file operation that failed: the run-time error's message and the file
// it names.
struct FileFailure {
    std::string message;
    std::string name;
};

// The largest file read: a bigger one is the failure "File too large".
inline constexpr std::size_t LONGEST_FILE = std::size_t{256} << 20;

// Opens the named file of the current directory (a name differing only in
// letter case is found too). Writing goes to a temporary file that replaces
// the named one only at close_text_file. Only a regular file is read
// (anything else is "Bad file mode"). A failure is a run-time error.
void open_text_file(int slot, std::string_view name, Mode mode);
// The same, but a failure to open comes back as the value (message and
// file name, as the run-time error would show them) and the program goes
// on; the slot is closed then. For dialogues that show why and ask again.
std::optional<FileFailure> try_open_text_file(int slot, std::string_view name, Mode mode);
// Runs `work`. A file that cannot be opened, read, listed or written inside
// it closes the files still open and comes back as the value, instead of
// ending the program; nothing is written then. Input that ends at a prompt,
// the printer and arithmetic faults are no file failures.
std::optional<FileFailure> attempt_file_work(const std::function<void()>& work);
// A failed file operation: a FileFailure inside attempt_file_work, the
// run-time error report anywhere else.
[[noreturn]] void file_failure(std::string_view message, std::string_view name);

// Flushes and closes; an output file gets its closing Ctrl-Z byte.
void close_text_file(int slot);
bool file_at_end(int slot);
std::vector<Value> read_fields(int slot, std::initializer_list<Kind> kinds);
float read_number(int slot);
std::string read_text(int slot);
std::string read_line(int slot);
// Texts in double quotes, numbers as number text without blanks, "," between.
void write_record(int slot, std::initializer_list<Item> items);

}  // namespace console
