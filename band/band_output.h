#pragma once
// Where the band side's text goes: standard output, or a named file that is
// written under a temporary name in its own folder and renamed over the
// name only when complete, so a failed run leaves no half-written file.
#include <string>
#include <string_view>

namespace kestrel::band {

class BandOutput {
public:
    // An empty path is standard output.
    explicit BandOutput(std::string path);
    ~BandOutput();  // removes the temporary file unless finished
    BandOutput(const BandOutput&) = delete;
    BandOutput& operator=(const BandOutput&) = delete;

    // False (with error()) when the temporary file cannot be made.
    bool open();
    void write(std::string_view text);
    // Writes out the rest and, for a file, renames it over its name.
    bool finish();
    // The failure, as "PATH: reason".
    const std::string& error() const { return error_; }

private:
    bool flush();
    bool put(std::string_view bytes);
    bool fail(int error_number);
    std::string path_, target_, temp_, buffer_, error_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace kestrel::band
