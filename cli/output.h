#pragma once
// Where the text of a mode goes: standard output, or a named file written
// whole or not at all by the console's atomic file (a temporary file in its
// own folder, renamed over the name only when complete, removed when the
// run fails or a signal ends it), so a failed run leaves no half-written
// file. A run with several outputs finishes them together: all of them or
// none.
#include <span>
#include <string>
#include <string_view>

#include "console/atomic_file.h"

namespace kestrel::cli {

class Output {
public:
    // An empty path is standard output.
    explicit Output(std::string path);

    // False (with error()) when the file is not a regular file or a new
    // name, or the temporary file cannot be made.
    bool open();
    void write(std::string_view text);
    // Writes out the rest and, for a file, renames it over its name.
    bool finish();
    // Finishes the outputs together: the files are all complete before the
    // first is renamed (console::commit_together), standard output comes
    // last. False with the failure in `error` ("PATH: reason").
    static bool finish_together(std::span<Output* const> outputs, std::string& error);
    // The failure, as "PATH: reason".
    const std::string& error() const { return error_; }

private:
    bool flush();
    bool put(std::string_view bytes);
    bool fail(int error_number);
    std::string path_, buffer_, error_;
    console::AtomicFile file_;  // removes the temporary file unless finished
    bool failed_ = false;
};

}  // namespace kestrel::cli
