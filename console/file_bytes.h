#pragma once
// A whole file's bytes in one read, for readers that parse a file in place.
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Which file a name stands for, whatever the spelling of the name: its
// device and inode.
struct FileIdentity {
    unsigned long long device = 0, inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Reads the named file of the current directory (or a path; a name that
// differs only in letter case is found too) into `bytes`, sized from the
// file's size. Only a regular file is read: anything else would block or
// never end. On failure `bytes` is empty and the result is the run-time
// error's message text ("Bad file name", "File not found", "Bad file mode",
// "Permission denied", ...), for the caller to report as it sees fit. When
// `identity` is given, it gets the identity of the file read.
std::optional<std::string> read_file_bytes(std::string_view name, std::string& bytes,
                                           FileIdentity* identity = nullptr);
// The identity of what `path` names (links followed); none when there is
// nothing of that name.
std::optional<FileIdentity> file_identity(std::string_view path);

}  // namespace console

namespace console {

// Whether the current directory (or the path) has something of that name,
// in any letter case.
bool file_exists(std::string_view name);

}  // namespace console
