#include "cli/output.h"

#include <unistd.h>

#include <cstring>
#include <vector>

namespace kestrel::cli {
namespace {

constexpr std::size_t FLUSH_AT = 1 << 16;

}  // namespace

Output::Output(std::string path) : path_(std::move(path)) {}

bool Output::fail(int error_number) {
    if (!failed_) {
        const std::string reason =
            error_number == console::AtomicFile::NOT_REGULAR ? "not a regular file" : std::strerror(error_number);
        error_ = (path_.empty() ? "standard output" : path_) + ": " + reason;
    }
    failed_ = true;
    return false;
}

bool Output::open() {
    if (path_.empty()) return true;
    // Only a regular file or a new name: a FIFO or a device would block or
    // swallow the output, and there is no old file to keep.
    if (int error = file_.open(path_, console::AtomicFile::Others::refused)) return fail(error);
    return true;
}

void Output::write(std::string_view text) {
    if (failed_) return;
    if (!path_.empty()) {
        if (int error = file_.write(text)) fail(error);
        return;
    }
    if (buffer_.size() + text.size() < FLUSH_AT) {
        buffer_.append(text);
        return;
    }
    // A large piece goes out as it is, after what came before it.
    if (flush()) put(text);
}

bool Output::flush() {
    const bool ok = put(buffer_);
    buffer_.clear();
    return ok;
}

bool Output::put(std::string_view bytes) {
    if (failed_) return false;
    if (int error = console::write_all(STDOUT_FILENO, bytes)) return fail(error);
    return true;
}

bool Output::finish() {
    if (failed_) return false;
    if (path_.empty()) return flush();
    if (int error = file_.commit()) return fail(error);
    return true;
}

bool Output::finish_together(std::span<Output* const> outputs, std::string& error) {
    std::vector<Output*> files, standard;
    std::vector<console::AtomicFile*> atomic;
    for (Output* o : outputs) {
        if (o->failed_) return error = o->error_, false;
        (o->path_.empty() ? standard : files).push_back(o);
        if (!o->path_.empty()) atomic.push_back(&o->file_);
    }
    if (const auto failure = console::commit_together(atomic)) {
        Output& o = *files[failure->index];
        o.fail(failure->error);
        return error = o.error_, false;
    }
    for (Output* o : standard)
        if (!o->finish()) return error = o->error_, false;
    return true;
}

}  // namespace kestrel::cli
