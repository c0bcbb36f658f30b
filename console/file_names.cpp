// File names of the current directory and what their failures are called.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <strings.h>
#include <vector>

#include "console/detail/file_names.h"

namespace console::detail {

const char* file_error_message(int error, Mode mode) {
    switch (error) {
    case ENOENT:
        // Writing may create the file, so a missing name is then put down to its folder.
        return mode == Mode::reading ? "File not found" : "Path not found";
    case ENOTDIR:
        return "Path not found";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return "Bad file name";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
        return "Permission denied";
    case ENOMEDIUM:
        return "Disk not ready";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    default:
        return "Device I/O error";
    }
}

// The exact spelling wins; only when it is missing are the folder's entries compared without
// regard to case. The folder part must be spelled exactly. With no match the name comes back
// unchanged, so the caller's own open or stat meets the error.
std::string find_for_reading(const std::string& name) {
    struct stat st{};
    if (::stat(name.c_str(), &st) == 0) return name;
    if (errno != ENOENT) return name;
    std::size_t slash = name.rfind('/');
    // A slash at position 0 is kept, so "/a.txt" searches "/" and not an empty name.
    std::string dir = slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return name;
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d))
        if (::strcasecmp(e->d_name, base.c_str()) == 0) matches.emplace_back(e->d_name);
    ::closedir(d);
    if (matches.empty()) return name;
    // readdir promises no order; sorting makes the choice repeatable, with DATA.TXT before
    // Data.txt.
    std::sort(matches.begin(), matches.end());
    return slash == std::string::npos ? matches.front() : name.substr(0, slash + 1) + matches.front();
}

}  // namespace console::detail
