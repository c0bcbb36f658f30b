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

// "! Port Impedance ...": per-frequency port impedances some field solvers
// write as comments.
bool port_impedance_comment(std::string_view comment) {
    std::size_t k = 1;
    while (k < comment.size() && is_blank(comment[k])) ++k;
    constexpr std::string_view words = "PORT IMPEDANCE";
    return comment.size() - k >= words.size() && same_letters(comment.substr(k, words.size()), words);
}

}  // namespace

Reader::Reader(std::string& bytes, TouchstoneData& data, std::vector<TouchstoneWidePoint>* wide)
    : data_(data), store_(bytes), wide_(wide) {
    std::size_t end = bytes.find(CTRL_Z);  // the end of a DOS text file
    text_ = std::string_view(bytes.data(), end == std::string::npos ? bytes.size() : end);
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark is not text
}

Failure Reader::Run() {
    while (pos_ < text_.size() && section_ != Section::ended) {
        const text::Line line = next_line(text_, pos_);
        ++line_;
        if (auto failure = Line(line)) return failure;
    }
    return Finish();
}

Failure Reader::Line(const text::Line& line) {
    if (!line.comment.empty() && !data_.port_impedance_comments && port_impedance_comment(line.comment))
        data_.port_impedance_comments = true;
    std::string_view content = line.content;
    std::size_t first = 0;
    while (first < content.size() && is_blank(content[first])) ++first;
    if (first == content.size()) return std::nullopt;
    content.remove_prefix(first);
    if (section_ == Section::information) {
        if (content[0] == '[') return Keyword(content);
        return std::nullopt;
    }
    const bool first_content = !content_seen_;
    if (first_content) first_content_line_ = line_;
    content_seen_ = true;
    if (content[0] == '#') {
        // Only the first option line counts, and only before the data.
        if (options_seen_ || PointCount() > 0 || count_ != 0) return std::nullopt;
        options_seen_ = true;
        return OptionLine(content.substr(1));
    }
    if (content[0] == '[') return KeywordLine(content, first_content);
    if (keywords_.references_wanted > 0) return ReferenceValues(content);
    if (data_.version == 1 && section_ == Section::before_data) {
        section_ = Section::network;
        if (auto problem = other_port_count(text_, static_cast<std::size_t>(content.data() - text_.data())))
            return Fail(*problem, line_);
    }
    return Numbers(content);
}

// A keyword: [Version] on the first line makes a version 2 file, where
// the keywords belong.
Failure Reader::KeywordLine(std::string_view content, bool first_content) {
    const std::size_t close = content.find(']');
    const std::string_view name = content.substr(0, close == std::string_view::npos ? content.size() : close + 1);
    if (first_content && same_letters(name, "[VERSION]")) data_.version = 2;
    if (data_.version != 2) return Fail(std::string(name) + " in a file without [Version] on its first line", line_);
    return Keyword(content);
}

Failure Reader::Numbers(std::string_view content) {
    if (section_ != Section::network && section_ != Section::noise)
        return Fail("Numbers before [Network Data]", line_);
    const char* p = content.data();
    const char* const stop = p + content.size();
    int row_size = RowSize();  // changes only where a row begins
    for (;;) {
        while (p != stop && is_separator(*p)) ++p;
        if (p == stop) break;
        if (count_ == row_size) {
            // A row begins at the start of a line: numbers left on the line
            // of a completed row mean the count went wrong.
            if (section_ == Section::noise) return Fail("Noise row not of 5 numbers", row_line_);
            return Fail("Data point not of " + std::to_string(row_size) + " numbers", row_line_);
        }
        double value = 0;
        p = parse_number_at(p, stop, value);
        if (!p) return Fail("Not a number", line_);
        if (count_ > 0) {
            numbers_[count_++] = value;
        } else {
            if (auto failure = RowNumber(value)) return failure;
            row_size = RowSize();
        }
    }
    if (count_ == row_size) {
        consumed_ = static_cast<std::size_t>(content.data() + content.size() - text_.data());
        return RowEnd();
    }
    return std::nullopt;
}

// A number of a row; the first one is the row's frequency.
Failure Reader::RowNumber(double value) {
    if (count_ == 0) {
        if (section_ == Section::network && PointCount() > 0 && !(value > previous_freq_)) {
            if (data_.version == 2) return Fail("Frequencies not rising", line_);
            section_ = Section::noise;  // version 1: the noise block begins
        } else if (section_ == Section::noise && !data_.noise.empty() && !(value > previous_noise_freq_)) {
            return Fail("Noise frequencies not rising", line_);
        }
        row_line_ = line_;
    }
    numbers_[count_++] = value;
    return std::nullopt;
}

Failure Reader::RowEnd() {
    count_ = 0;
    return section_ == Section::noise ? NoiseRow() : NetworkRow();
}

Failure Reader::NetworkRow() {
    if (keywords_.matrix == Matrix::full && keywords_.order == Order::n21_12)
        return NetworkPoint(numbers_);  // the order of version 1 and the points'
    double row[9];
    row[0] = numbers_[0];
    // To S11 S21 S12 S22: the order of the file, then a triangle's mirror.
    const int pairs[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};  // positions of 11 21 12 22
    const bool full = keywords_.matrix == Matrix::full;
    const int* from = pairs[keywords_.order == Order::n12_21 ? 1 : 0];
    for (int e = 0; e < 4; ++e) {
        int source = full ? from[e] : (e == 0 ? 0 : e == 3 ? 2 : 1);
        row[1 + 2 * e] = numbers_[1 + 2 * source];
        row[2 + 2 * e] = numbers_[2 + 2 * source];
    }
    return NetworkPoint(row);
}

// A row in S11 S21 S12 S22 order to a point, single or double precision.
Failure Reader::NetworkPoint(const double (&row)[9]) {
    if (wide_) {
        TouchstoneWidePoint point;
        if (auto failure = wide_network_point(row, options_, data_.version, row_line_, point)) return failure;
        wide_->push_back(point);
    } else {
        TouchstonePoint point;
        if (auto failure = network_point(row, options_, data_.version, row_line_, point)) return failure;
        store_.Add(point, consumed_);
    }
    previous_freq_ = row[0];
    return std::nullopt;
}

Failure Reader::NoiseRow() {
    const double row[5] = {numbers_[0], numbers_[1], numbers_[2], numbers_[3], numbers_[4]};
    TouchstoneNoise noise;
    if (auto failure = noise_row(row, options_, data_.version, row_line_, noise, wide_ != nullptr)) return failure;
    previous_noise_freq_ = numbers_[0];
    data_.noise.push_back(noise);
    return std::nullopt;
}

int Reader::RowSize() const {
    if (section_ == Section::noise) return 5;
    return keywords_.matrix == Matrix::full ? 9 : 7;
}

}  // namespace parse

std::complex<double> s_parameter(const TouchstonePoint& point, int i, int j) {
    const double rad = std::acos(-1.0) / 180;
    return std::polar(static_cast<double>(point.SM(i, j)), point.SA(i, j) * rad);
}

TouchstoneRead read_touchstone_in_place(std::string&& bytes) {
    std::string text = std::move(bytes);
    TouchstoneRead read;
    parse::Reader reader(text, read.data);
    if (auto failure = reader.Run()) {
        read.data = TouchstoneData{};
        read.error = *failure;
        return read;
    }
    read.ok = true;
    return read;
}

TouchstoneRead read_touchstone(std::string_view text) { return read_touchstone_in_place(std::string(text)); }

TouchstoneWideRead read_touchstone_wide_in_place(std::string&& bytes) {
    std::string text = std::move(bytes);
    TouchstoneWideRead read;
    // Rows are rarely under 50 bytes; a guess that saves most regrowing.
    read.points.reserve(text.size() / 64);
    parse::Reader reader(text, read.data, &read.points);
    if (auto failure = reader.Run()) {
        read.data = TouchstoneData{};
        read.points = {};
        read.error = *failure;
        return read;
    }
    read.ok = true;
    return read;
}

TouchstoneWideRead read_touchstone_wide(std::string_view text) {
    return read_touchstone_wide_in_place(std::string(text));
}

TouchstoneRead read_touchstone_file(std::string_view name) {
    std::string bytes;
    if (auto failure = console::read_file_bytes(name, bytes)) {
        TouchstoneRead read;
        read.error = TouchstoneError{*failure, 0};
        return read;
    }
    return read_touchstone_in_place(std::move(bytes));
}

std::string touchstone_message(const TouchstoneError& error) {
    if (error.line == 0) return error.problem;
    return error.problem + " (Touchstone file, line " + std::to_string(error.line) + ")";
}

}  // namespace touchstone
