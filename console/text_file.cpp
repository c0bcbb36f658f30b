// Text files by slot: opening, closing, reading fields and lines, records.
#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/detail/file_names.h"
#include "console/file_bytes.h"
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

std::optional<FileFailure> read_whole(const std::string& name, std::string& bytes) {
    if (std::optional<std::string> message = read_file_bytes(name, bytes)) return FileFailure{*message, name};
    return std::nullopt;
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
