// The directory listing: the path, four 18-column entries to a line, and
// the free space.
#include "console/listing.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <strings.h>
#include <vector>

#include "console/detail/sink.h"
#include "console/lifetime.h"
#include "console/number_text.h"
#include "console/text_file.h"
#include "console/output.h"

namespace console {
namespace {

constexpr int ENTRY_WIDTH = 18;

struct Entry {
    std::string name;
    bool directory;
};

std::string pad(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// The base name in 8 columns, the point and extension in 4, then 6 columns
// for "<DIR>". A longer name is shown whole and takes as many 18-column
// cells as it needs, so the grid holds for the others.
std::string entry_text(const Entry& e) {
    std::size_t point = e.name.rfind('.');
    // A point at the front, as in ".profile", starts no extension.
    if (point == 0) point = std::string::npos;
    std::string base = point == std::string::npos ? e.name : e.name.substr(0, point);
    std::string extension = point == std::string::npos ? "" : e.name.substr(point);
    std::string text = pad(base, 8) + pad(extension, 4) + (e.directory ? "<DIR> " : "      ");
    // Rounds up to whole cells: 8 + 4 + 6 = 18 characters take one cell, while a 12-character base
    // with ".TXT" makes 22 and is padded to 36.
    std::size_t cells = (text.size() + ENTRY_WIDTH - 1) / ENTRY_WIDTH;
    return pad(text, cells * ENTRY_WIDTH);
}

std::string current_directory() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        // ERANGE means the path did not fit, so the buffer doubles and the call is repeated; other
        // errors settle for ".".
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::int32_t free_bytes() {
    struct statvfs fs{};
    if (::statvfs(".", &fs) != 0) return 0;
    // Widened before multiplying, so the product is not formed in a narrower type.
    unsigned long long bytes = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    constexpr auto most = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    // More free space than 32 bits can hold shows as 2147483647; a plain cast could turn it
    // negative.
    return static_cast<std::int32_t>(bytes > most ? most : bytes);
}

}  // namespace

void list_files(std::string_view pattern_view) {
    std::string pattern(pattern_view);
    std::vector<Entry> entries;
    if (DIR* d = ::opendir(".")) {
        while (dirent* e = ::readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            // Letter case is ignored, and a leading point must be matched by a point in the
            // pattern, so "*" leaves out ".profile".
            if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
            struct stat st{};
            // stat follows links, so a link to a directory is marked <DIR>; an entry whose stat
            // fails, such as a dangling link, is still listed as a file.
            bool directory = ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            entries.push_back({name, directory});
        }
        ::closedir(d);
    }
    // A directory that cannot be opened leaves no entries and is reported the same way.
    if (entries.empty()) file_failure("File not found", pattern);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        int c = ::strcasecmp(a.name.c_str(), b.name.c_str());
        // Names that differ only in case fall back to byte order, so the listing does not depend
        // on the order of readdir.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    put_line(SCREEN, current_directory());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // After three entries the column is 55, and 55 + 18 = 73 leaves room for a fourth; after
        // four it is 73, and 91 starts a new line.
        if (i > 0 && column(SCREEN) + ENTRY_WIDTH >= detail::LINE_WIDTH) new_line(SCREEN);
        put_text(SCREEN, entry_text(entries[i]));
    }
    new_line(SCREEN);
    put_text(SCREEN, number_text(free_bytes()) + " Bytes free", Sep::line_end);
}

}  // namespace console
