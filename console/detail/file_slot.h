#pragma once
// The open files of the session by slot: the bytes being read, or the
// output file being written.
#include <optional>
#include <string>

#include "console/detail/file_names.h"  // what a slot's failures are called
#include "console/detail/output_file.h"
#include "console/detail/sink.h"
#include "console/field_reader.h"
#include "console/text_file.h"

namespace console::detail {

class FileSlot {
public:
    std::string name;
    Mode mode = Mode::reading;
    std::optional<FieldReader> reader;
    std::optional<OutputFile> writer;
};

// The sink of a slot open for writing, or null.
Sink* file_sink(int slot);
// Closes every open file; each output file replaces its name. The first
// failure is returned (the files after it are still committed).
std::optional<FileFailure> commit_all_files();
// Closes every open file; output files are dropped and the old files stay.
// Never fails and never reports, so the run-time error report can use it.
void discard_all_files();

}  // namespace console::detail
