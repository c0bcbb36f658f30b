#pragma once
// An open text file: the bytes being read, or the output file being written
// under a temporary name beside the one it replaces.
#include <optional>
#include <string>

#include "console/detail/sink.h"
#include "console/field_reader.h"
#include "console/text_file.h"

namespace console::detail {

class OutputFile : public Sink {
public:
    // Creates the temporary file; failures are run-time errors.
    explicit OutputFile(std::string name);
    ~OutputFile() override;  // drops the temporary file unless committed
    // Adds the Ctrl-Z, writes everything to disk and renames the file over
    // its name.
    void commit();
    // Removes the temporary file; the old file stays as it was.
    void discard();

protected:
    void emit(std::string_view bytes) override;
    void emit_line_end() override;

private:
    void write_out();
    [[noreturn]] void fail(int error);
    std::string name_;  // as the program gave it, for the reports
    std::string path_;  // the file replaced at commit
    std::string temp_;
    int fd_ = -1;
    std::string pending_;
};

class FileSlot {
public:
    std::string name;
    Mode mode = Mode::reading;
    std::optional<FieldReader> reader;
    std::optional<OutputFile> writer;
};

// The run-time error message for a failed file operation.
const char* file_error_message(int error, Mode mode);
// The name to open for reading: the name itself, or else the first entry of
// its directory (in sorted order) that equals it ignoring letter case.
std::string find_for_reading(const std::string& name);

}  // namespace console::detail
