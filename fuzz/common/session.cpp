/*
 * Judges one finished run of a program from its exit status, screen text and typed input, and
 * prepares the folder in which runs find their files. check_run stops at the first broken rule
 * through FUZZ_CHECK, with the typed bytes in the message. fresh_folder keeps one directory for
 * the process and empties it on each call, so no run sees files from the one before.
 */
#include "fuzz/common/session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/check.h"

namespace fuzz {
namespace {

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "inf" or "nan" as a word of its own, in any case.
bool not_finite_shown(const std::string& screen) {
    for (std::size_t i = 0; i + 3 <= screen.size(); ++i) {
        std::string word = screen.substr(i, 3);
        for (char& c : word) c = static_cast<char>(c | 0x20);
        if (word != "inf" && word != "nan") continue;
        // Only letters join a word: "info" is no hit, but "-inf" and "inf0" are.
        bool before = i > 0 && letter(screen[i - 1]);
        bool after = i + 3 < screen.size() && letter(screen[i + 3]);
        if (!before && !after) return true;
    }
    return false;
}

bool mentions_not_finite(std::string_view typed) {
    std::string lower(typed);
    for (char& c : lower) c = static_cast<char>(c | 0x20);
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

}  // namespace

void check_run(const std::string& program, int status, const std::string& screen, std::string_view typed) {
    const std::string where = shown(typed);
    FUZZ_CHECK(status == 0 || status == 1, where + " status " + std::to_string(status));
    std::size_t row = 0;
    for (char c : screen) {
        // A form feed starts a row just as a line end does; the 80th character after either
        // passes, the 81st fails.
        row = (c == '\n' || c == '\f') ? 0 : row + 1;
        FUZZ_CHECK(row <= 80, where);
    }
    // The screen echoes the typed lines, wrapped at column 80: a typed
    // "inf" may show as it is, also as the end of a longer word.
    if (!mentions_not_finite(typed))
        FUZZ_CHECK(!not_finite_shown(screen), where + " screen " + shown(screen.substr(screen.size() > 400 ? screen.size() - 400 : 0)));
    if (status == 1) {
        std::string unwrapped = screen;
        std::erase(unwrapped, '\n');
        const std::string end = "Hit any key to return to system";
        FUZZ_CHECK(unwrapped.size() >= end.size() && unwrapped.compare(unwrapped.size() - end.size(), end.size(), end) == 0,
                   where);
        FUZZ_CHECK(unwrapped.find(" in module " + program + " at address ") != std::string::npos, where);
    }
}

void fresh_folder(const std::initializer_list<std::pair<const char*, std::string_view>>& fixtures) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "halcyon-fuzz-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        // The exit handler captures nothing, so it needs a static; `made` is complete before the
        // handler is registered and thus outlives it, while `folder` is destroyed earlier.
        static const std::string made = pattern;
        std::atexit([] { fs::remove_all(made); });
        return fs::path(made);
    }();
    fs::current_path(folder);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    // Each temporary stream closes, and so flushes, at the end of its statement, before a run can
    // read the file.
    for (const auto& [name, content] : fixtures) std::ofstream(folder / name, std::ios::binary) << content;
}

}  // namespace fuzz
