#pragma once
// A file written whole or not at all: the bytes go to a temporary file in
// the target's own folder, which is synced and renamed over the target only
// once complete. A failure, or a signal that ends the program (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGXFSZ) before the rename, leaves no
// temporary file behind and the old file as it was. Files committed
// together are all complete before the first is renamed.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/file_bytes.h"

namespace console {

class AtomicFile {
public:
    // What a target that is neither a regular file nor a new name gets.
    enum class Others {
        written_in_place,  // a device or a FIFO (one without a reader fails at once)
        refused,           // open fails with NOT_REGULAR
    };
    // open's failure for a target refused as not a regular file.
    static constexpr int NOT_REGULAR = -1;

    AtomicFile() = default;
    ~AtomicFile();  // discards unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file beside `path` (a link at the end of it is
    // followed: the file it names is the one replaced). 0, or the failure:
    // an errno value (EISDIR for a folder, EACCES for a file that may not
    // be written, which a rename would get round) or NOT_REGULAR.
    int open(const std::string& path, Others others);
    // Buffered; 0, or the errno value of a write that failed.
    int write(std::string_view bytes);
    // Writes the rest, syncs and closes: the file is complete under its
    // temporary name (still removed by a signal) until the commit; 0 or the
    // errno value. A failure discards the temporary file.
    int prepare();
    // Prepares (where not done yet) and renames over the target; 0 or the
    // errno value. A failure discards the temporary file.
    int commit();
    // Removes the temporary file (the old file stays as it was). Never fails.
    void discard();
    bool is_open() const { return fd_ >= 0; }

private:
    int write_out();
    int failed(int error);
    std::string path_;  // the file replaced at the commit
    std::string temp_;  // empty for a target written in place
    std::string pending_;
    int ticket_ = -1;   // the temporary file's entry for the signal cleanup
    int fd_ = -1;
    bool prepared_ = false;  // complete, closed, not yet renamed
};

// Commits the files together: every one is prepared before the first is
// renamed, and the renames run with the ending signals held back, so that
// a failure or a signal leaves the old files (a failed one discards them
// all). Only a rename that fails, after the files are complete, parts them:
// the files before it are renamed, the ones after it discarded.
// The file that failed and its errno value, or none.
struct CommitFailure {
    std::size_t index = 0;
    int error = 0;
};
std::optional<CommitFailure> commit_together(std::span<AtomicFile* const> files);

// The file a commit to `path` replaces, whatever the spelling of the path
// (a link at its end followed): the file's identity where it exists, else
// its folder's and its name. None where neither exists.
struct TargetIdentity {
    FileIdentity file;  // the file, or its folder when `name` is not empty
    std::string name;
    friend bool operator==(const TargetIdentity&, const TargetIdentity&) = default;
};
std::optional<TargetIdentity> target_identity(const std::string& path);

// Writes all of `bytes` to `fd`, again after an interrupted call; 0, or
// the errno value (ENOSPC when nothing more is taken).
int write_all(int fd, std::string_view bytes);

}  // namespace console
