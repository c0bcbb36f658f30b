#pragma once
// An output file of the text file slots, being written under a temporary
// name beside the one it replaces (console/atomic_file.h); the name is
// replaced only at the commit.
#include <optional>
#include <string>
#include <string_view>

#include "console/atomic_file.h"
#include "console/detail/sink.h"
#include "console/text_file.h"

namespace console::detail {

class OutputFile : public Sink {
public:
    OutputFile() : Sink(false) {}
    ~OutputFile() override;  // drops the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Creates the temporary file (a device is opened in place).
    std::optional<FileFailure> open(std::string name);
    // Adds the Ctrl-Z, writes everything to disk and renames the file over
    // its name. A failure drops the temporary file and is returned.
    std::optional<FileFailure> commit();
    // Removes the temporary file; the old file stays as it was. Never fails.
    void discard();

protected:
    // A write that fails here is a run-time error.
    void emit(std::string_view bytes) override;
    void emit_line_end() override;

private:
    FileFailure failed(int error);
    std::string name_;  // as the program gave it, for the reports
    AtomicFile file_;
};

}  // namespace console::detail
