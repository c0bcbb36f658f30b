// The reader's run over the lines of a text, and its rows of numbers.
#include "touchstone/touchstone.h"

#include <cmath>

#include "console/file_bytes.h"
#include "touchstone/parse.h"

namespace touchstone {
namespace parse {

using namespace text;

namespace {

constexpr char CTRL_Z = 26;

}  // namespace

Reader::Reader(std::string& bytes, Data& data, std::optional<long> named_ports)
    : bytes_(bytes), data_(data), named_ports_(named_ports) {
    std::size_t end = bytes.find(CTRL_Z);  // the end of a DOS text file
    text_ = std::string_view(bytes.data(), end == std::string::npos ? bytes.size() : end);
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark is not text
}

// A version 1 file named for another port count than two whose data do
// not read as a two-port's has the port count of its name: that is said,
// rather than what went wrong in reading it as a two-port.
Failure Reader::run() {
    Failure failure = read_lines();
    if (failure && data_.version == 1 && named_ports_ && *named_ports_ != 2 && !ports_told_ &&
        first_data_line_ > 0 && failure->line >= first_data_line_)
        return fail(port_count_problem(*named_ports_), first_data_line_);
    return failure;
}

Failure Reader::read_lines() {
    while (pos_ < text_.size() && section_ != Section::ended) {
        const text::Line line = next_line(text_, pos_);
        ++line_;
        if (auto failure = read_line(line)) return failure;
    }
    return finish_reading();
}

// The content first: a comment after a row's numbers belongs to that row.
Failure Reader::read_line(const text::Line& line) {
    if (auto failure = read_content(line.content)) return failure;
    if (!line.comment.empty()) return read_comment(line.comment);
    return std::nullopt;
}

Failure Reader::read_content(std::string_view content) {
    std::size_t first = 0;
    while (first < content.size() && is_blank(content[first])) ++first;
    if (first == content.size()) return std::nullopt;
    content.remove_prefix(first);
    if (section_ == Section::information) {
        if (content[0] == '[') return read_keyword(content);
        return std::nullopt;
    }
    const bool first_content = !content_seen_;
    if (first_content) first_content_line_ = line_;
    content_seen_ = true;
    if (content[0] == '#') {
        // Only the first option line counts, and only before the data.
        if (options_seen_ || store_.size() > 0 || solver_.waiting || count_ != 0) return std::nullopt;
        options_seen_ = true;
        return option_line(content.substr(1));
    }
    if (content[0] == '[') return keyword_line(content, first_content);
    if (keywords_.references_wanted > 0) return reference_values(content);
    if (data_.version == 1 && section_ == Section::before_data) {
        section_ = Section::network;
        first_data_line_ = line_;
        if (auto problem = other_port_count(text_, static_cast<std::size_t>(content.data() - text_.data()))) {
            ports_told_ = true;
            return fail(*problem, line_);
        }
    }
    return read_numbers(content);
}

// A keyword: [Version] on the first line makes a version 2 file, where
// the keywords belong.
Failure Reader::keyword_line(std::string_view content, bool first_content) {
    const std::size_t close = content.find(']');
    const std::string_view name = content.substr(0, close == std::string_view::npos ? content.size() : close + 1);
    if (first_content && same_letters(name, "[VERSION]")) data_.version = 2;
    if (data_.version != 2) return fail(std::string(name) + " in a file without [Version] on its first line", line_);
    return read_keyword(content);
}

Failure Reader::read_numbers(std::string_view content) {
    if (section_ != Section::network && section_ != Section::noise)
        return fail("Numbers before [Network Data]", line_);
    const char* p = content.data();
    const char* const stop = p + content.size();
    int row_size = expected_row_size();  // changes only where a row begins
    for (;;) {
        while (p != stop && is_separator(*p)) ++p;
        if (p == stop) break;
        if (count_ == row_size) {
            // A row begins at the start of a line: numbers left on the line
            // of a completed row mean the count went wrong.
            if (section_ == Section::noise) return fail("Noise row not of 5 numbers", row_line_);
            return fail("Data point not of " + std::to_string(row_size) + " numbers", row_line_);
        }
        double value = 0;
        const char* const start = p;
        p = parse_number_at(p, stop, value);
        if (!p) return fail("Not a number", line_);
        if (count_ > 0) {
            numbers_[count_++] = value;
        } else {
            row_start_ = static_cast<std::size_t>(start - text_.data());
            if (auto failure = row_number(value)) return failure;
            row_size = expected_row_size();
        }
    }
    if (count_ == row_size) return row_end();
    return std::nullopt;
}

// A number of a row; the first one is the row's frequency.
Failure Reader::row_number(double value) {
    if (count_ == 0) {
        const bool points = store_.size() > 0 || solver_.waiting;
        if (section_ == Section::network && points && !(value > previous_freq_)) {
            if (data_.version == 2) return fail("Frequencies not rising", line_);
            section_ = Section::noise;  // version 1: the noise block begins
        } else if (section_ == Section::noise && !data_.noise.empty() && !(value > previous_noise_freq_)) {
            return fail("Noise frequencies not rising", line_);
        }
        row_line_ = line_;
    }
    numbers_[count_++] = value;
    return std::nullopt;
}

Failure Reader::row_end() {
    count_ = 0;
    return section_ == Section::noise ? read_noise_row() : read_network_row();
}

Failure Reader::read_network_row() { return network_point(row_layout().point(numbers_)); }

// To S11 S21 S12 S22 (or N11 N21 N12 N22): the order of the file, or a
// triangle's mirror.
const RowLayout& Reader::row_layout() const {
    static constexpr RowLayout in_order{9, {0, 1, 2, 3}}, n12_21{9, {0, 2, 1, 3}}, triangle{7, {0, 1, 1, 2}};
    if (keywords_.matrix != Matrix::full) return triangle;
    return keywords_.order == Order::n12_21 ? n12_21 : in_order;
}

// A row of the file's numbers as written: read again from its line when
// it is asked for, where it is on one line.
Failure Reader::store_row(const Point& point) {
    if (auto problem = point_problem(data_.encoding, point)) return fail(*problem, row_line_);
    if (row_line_ == line_) store_.AddRow(text_, point, row_start_, row_layout());
    else store_.Keep(point);
    return std::nullopt;
}

// A row renormalised from its port impedances.
Failure Reader::store_point(const Point& point, int line) {
    if (auto problem = point_problem(data_.encoding, point)) return fail(*problem, line);
    store_.Keep(point);
    return std::nullopt;
}

Failure Reader::read_noise_row() {
    if (auto failure = unanswered()) return failure;
    const double row[5] = {numbers_[0], numbers_[1], numbers_[2], numbers_[3], numbers_[4]};
    Noise noise;
    if (auto failure = noise_row(row, options_, data_.version, row_line_, noise)) return failure;
    previous_noise_freq_ = numbers_[0];
    data_.noise.push_back(noise);
    return std::nullopt;
}

int Reader::expected_row_size() const {
    if (section_ == Section::noise) return 5;
    return keywords_.matrix == Matrix::full ? 9 : 7;
}

}  // namespace parse

Reading read_in_place(std::string&& bytes, std::string_view name) {
    std::string text = std::move(bytes);
    Reading read;
    parse::Reader reader(text, read.data, named_ports(name));
    if (auto failure = reader.run()) {
        read.data = Data{};
        read.error = *failure;
        return read;
    }
    read.ok = true;
    return read;
}

Reading read(std::string_view text, std::string_view name) { return read_in_place(std::string(text), name); }

Reading read_file(std::string_view name) {
    std::string bytes;
    if (auto failure = console::read_file_bytes(name, bytes)) {
        Reading read;
        read.error = Error{*failure, 0};
        return read;
    }
    return read_in_place(std::move(bytes), name);
}

std::string message(const Error& error) {
    if (error.line == 0) return error.problem;
    return error.problem + " (Touchstone file, line " + std::to_string(error.line) + ")";
}

}  // namespace touchstone
