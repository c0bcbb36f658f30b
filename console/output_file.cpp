// An output file of the text file slots, written through the console's
// atomic file: a failed write leaves the old file as it was.
#include "console/detail/output_file.h"

#include <limits.h>

#include "console/detail/file_names.h"
#include "console/lifetime.h"
#include "console/text_file.h"

namespace console::detail {
namespace {

std::string base_of(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

FileFailure OutputFile::failed(int error) {
    file_.discard();
    return FileFailure{file_error_message(error, Mode::writing), name_};
}

std::optional<FileFailure> OutputFile::open(std::string name) {
    name_ = std::move(name);
    std::string base = base_of(name_);
    if (base.empty() || base == "." || base == ".." || name_.find('\0') != std::string::npos ||
        base.size() > NAME_MAX)
        return FileFailure{"Bad file name", name_};
    // A device is written in place; there is no old file to keep.
    if (int error = file_.open(name_, AtomicFile::Others::written_in_place)) return failed(error);
    return std::nullopt;
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::emit(std::string_view bytes) {
    if (int error = file_.write(bytes)) {
        FileFailure failure = failed(error);
        file_failure(failure.message, failure.name);
    }
}

void OutputFile::emit_line_end() { emit("\r\n"); }

std::optional<FileFailure> OutputFile::commit() {
    if (!file_.is_open()) return std::nullopt;
    if (int error = file_.write("\x1a")) return failed(error);
    if (int error = file_.commit()) return failed(error);
    return std::nullopt;
}

void OutputFile::discard() { file_.discard(); }

}  // namespace console::detail
