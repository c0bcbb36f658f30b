// Text files by slot: opening, closing, reading fields and lines, records.
#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/detail/file_slot.h"
#include "console/detail/session.h"
#include "console/fault.h"
#include "console/number_text.h"

namespace console {

namespace detail {

Sink* file_sink(int slot) {
    auto& files = session().files;
    auto it = files.find(slot);
    if (it == files.end() || !it->second->writer) return nullptr;
    return &*it->second->writer;
}

void close_all_files(bool keep) {
    Session& s = session();
    for (auto& [slot, file] : s.files) s.closed.push_back(std::move(file));
    s.files.clear();
    for (std::size_t i = 0; i < s.closed.size(); ++i) {
        auto& file = *s.closed[i];
        if (!file.writer) continue;
        if (keep)
            file.writer->commit();
        else
            file.writer->discard();
    }
}

}  // namespace detail

namespace {

// How many attempt_file_work calls are running.
int attempts = 0;

struct Slip {
    FileFailure failure;
};

[[noreturn]] void cannot_read(int error, const std::string& name) {
    // A missing directory in the name is told apart from a missing file.
    std::size_t slash = name.rfind('/');
    if (error == ENOENT && slash != std::string::npos && slash > 0) {
        struct stat st{};
        if (::stat(name.substr(0, slash).c_str(), &st) != 0) error = ENOTDIR;
    }
    file_failure(detail::file_error_message(error, Mode::reading), name);
}

std::string read_whole(const std::string& name) {
    std::string found = detail::find_for_reading(name);
    int fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) cannot_read(errno, name);
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        file_failure("File not found", name);
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            cannot_read(error, name);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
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

void open_text_file(int slot, std::string_view name_view, Mode mode) {
    std::string name(name_view);
    if (detail::session().files.count(slot)) close_text_file(slot);
    if (name.empty() || name.find('\0') != std::string::npos) file_failure("Bad file name", name);
    auto file = std::make_unique<detail::FileSlot>();
    file->name = name;
    file->mode = mode;
    if (mode == Mode::reading)
        file->reader.emplace(read_whole(name));
    else
        file->writer.emplace(name);
    detail::session().files[slot] = std::move(file);
}

void close_text_file(int slot) {
    auto& files = detail::session().files;
    auto it = files.find(slot);
    if (it == files.end()) return;
    if (it->second->writer) it->second->writer->commit();
    // The commit may have failed and closed every file already.
    it = files.find(slot);
    if (it != files.end()) files.erase(it);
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
        detail::close_all_files(false);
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
