#include "console/detail/file_slot.h"

#include "console/detail/session.h"

namespace console::detail {
namespace {

// Closed slots live on until the session ends: a failing file may be in
// the middle of one of its own operations.
void move_to_closed(Session& s) {
    for (auto& [slot, file] : s.files) s.closed.push_back(std::move(file));
    s.files.clear();
}

}  // namespace

Sink* file_sink(int slot) {
    auto& files = session().files;
    auto it = files.find(slot);
    if (it == files.end() || !it->second->writer) return nullptr;
    return &*it->second->writer;
}

std::optional<FileFailure> commit_all_files() {
    Session& s = session();
    move_to_closed(s);
    std::optional<FileFailure> first;
    for (auto& file : s.closed) {
        if (!file->writer) continue;
        std::optional<FileFailure> failure = file->writer->commit();
        if (failure && !first) first = std::move(failure);
    }
    return first;
}

void discard_all_files() {
    Session& s = session();
    move_to_closed(s);
    for (auto& file : s.closed)
        if (file->writer) file->writer->discard();
}

}  // namespace console::detail
