// Text files by slot: opening, closing, reading fields and lines, records.
#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/detail/file_names.h"
#include "console/detail/file_slot.h"
#include "console/detail/session.h"
#include "console/lifetime.h"
#include "console/number_text.h"

namespace console {

namespace {

// How many attempt_file_work calls are running.
int attempts = 0;

struct Slip {
    FileFailure failure;
};

FileFailure cannot_read(int error, const std::string& name) {
    // A missing directory in the name is told apart from a missing file.
    std::size_t slash = name.rfind('/');
    if (error == ENOENT && slash != std::string::npos && slash > 0) {
        struct stat st{};
        if (::stat(name.substr(0, slash).c_str(), &st) != 0) error = ENOTDIR;
    }
    return FileFailure{detail::file_error_message(error, Mode::reading), name};
}

// Why a file of this kind and size is not read, if it is not.
std::optional<FileFailure> refusal(const struct stat& st, const std::string& name) {
    if (S_ISDIR(st.st_mode)) return FileFailure{"File not found", name};
    // A FIFO, a device or a socket may never end, or never start.
    if (!S_ISREG(st.st_mode)) return FileFailure{"Bad file mode", name};
    if (static_cast<unsigned long long>(st.st_size) > LONGEST_FILE)
        return FileFailure{"File too large", name};
    return std::nullopt;
}

// All of a regular file, in a buffer sized from the file's size.
std::optional<FileFailure> read_all(int fd, const struct stat& st, const std::string& name,
                                    std::string& bytes) {
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // The file grew while being read.
            if (bytes.size() > LONGEST_FILE) return FileFailure{"File too large", name};
            bytes.resize(bytes.size() * 2);
        }
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cannot_read(errno, name);
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > LONGEST_FILE) return FileFailure{"File too large", name};
    bytes.resize(used);
    return std::nullopt;
}

std::optional<FileFailure> read_whole(const std::string& name, std::string& bytes) {
    std::string found = detail::find_for_reading(name);
    // Not blocking: opening a FIFO must not wait for a writer.
    int fd = ::open(found.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return cannot_read(errno, name);
    struct stat st{};
    std::optional<FileFailure> failure;
    if (::fstat(fd, &st) != 0)
        failure = cannot_read(errno, name);
    else if (!(failure = refusal(st, name)))
        failure = read_all(fd, st, name, bytes);
    ::close(fd);
    return failure;
}

detail::FileSlot& slot_for(int slot, Mode mode) {
    auto& files = detail::session().files;
    auto it = files.find(slot);
    if (it == files.end() || it->second->mode != mode)
        run_time_error("Bad file number", "file " + std::to_string(slot));
    return *it->second;
}

template <class Read>
auto read_from(int slot, Read read) {
    detail::FileSlot& file = slot_for(slot, Mode::reading);
    try {
        return read(*file.reader);
    } catch (const FieldReader::PastEnd&) {
        file_failure("Input past end of file", file.name);
    } catch (const FieldReader::TooLarge&) {
        file_failure("Overflow", file.name);
    } catch (const FieldReader::BadNumber&) {
        file_failure("Device I/O error", file.name);
    }
}

}  // namespace

std::optional<FileFailure> try_open_text_file(int slot, std::string_view name_view, Mode mode) {
    std::string name(name_view);
    if (detail::session().files.count(slot)) close_text_file(slot);
    if (name.empty() || name.find('\0') != std::string::npos) return FileFailure{"Bad file name", name};
    auto file = std::make_unique<detail::FileSlot>();
    file->name = name;
    file->mode = mode;
    std::optional<FileFailure> failure;
    if (mode == Mode::reading) {
        std::string bytes;
        failure = read_whole(name, bytes);
        if (!failure) file->reader.emplace(std::move(bytes));
    } else {
        failure = file->writer.emplace().open(name);
    }
    if (failure) return failure;
    detail::session().files[slot] = std::move(file);
    return std::nullopt;
}

void open_text_file(int slot, std::string_view name, Mode mode) {
    if (std::optional<FileFailure> failure = try_open_text_file(slot, name, mode))
        file_failure(failure->message, failure->name);
}

void close_text_file(int slot) {
    auto& files = detail::session().files;
    auto it = files.find(slot);
    if (it == files.end()) return;
    std::unique_ptr<detail::FileSlot> file = std::move(it->second);
    files.erase(it);
    if (!file->writer) return;
    if (std::optional<FileFailure> failure = file->writer->commit())
        file_failure(failure->message, failure->name);
}

bool file_at_end(int slot) { return slot_for(slot, Mode::reading).reader->at_end(); }

std::vector<Value> read_fields(int slot, std::initializer_list<Kind> kinds) {
    std::vector<Value> values;
    for (Kind kind : kinds) {
        if (kind == Kind::number)
            values.emplace_back(read_number(slot));
        else
            values.emplace_back(read_text(slot));
    }
    return values;
}

float read_number(int slot) {
    return read_from(slot, [](FieldReader& r) { return r.read_number(); });
}

std::string read_text(int slot) {
    return read_from(slot, [](FieldReader& r) { return r.read_text(); });
}

std::string read_line(int slot) {
    return read_from(slot, [](FieldReader& r) { return r.read_line(); });
}

void write_record(int slot, std::initializer_list<Item> items) {
    std::string record;
    for (const Item& item : items) {
        if (&item != items.begin()) record += ',';
        if (auto* text = std::get_if<std::string>(&item)) {
            record += '"' + *text + '"';
        } else {
            std::string number = number_text(std::get<float>(item));
            record += number[0] == ' ' ? number.substr(1) : number;
        }
    }
    put_text(file_target(slot), record, Sep::line_end);
}

std::optional<FileFailure> attempt_file_work(const std::function<void()>& work) {
    struct Depth {
        Depth() { ++attempts; }
        ~Depth() { --attempts; }
    };
    try {
        Depth depth;
        work();
        return std::nullopt;
    } catch (const Slip& slip) {
        // An output file that did not get its last line stays as it was.
        detail::discard_all_files();
        // Unwound to here, no file is in the middle of an operation: the
        // closed ones can go (a session may slip any number of times).
        detail::session().closed.clear();
        return slip.failure;
    }
}

void file_failure(std::string_view message, std::string_view name) {
    if (attempts == 0) run_time_error(message, name);
    throw Slip{{std::string(message), std::string(name)}};
}

}  // namespace console
