/*
 * Takes fields and lines one after another from a file's text held whole in memory. The reads
 * share one position and a line count: each starts where the last one stopped and first moves past
 * its own separator, so number, text and line reads can be mixed. Quotes, commas and blanks matter
 * to the field reads only; a line read takes them as they are.
 */
#include "console/field_reader.h"

#include "console/detail/number_syntax.h"

namespace console {
namespace {

constexpr char CTRL_Z = 26;

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {
    std::size_t end = bytes_.find(CTRL_Z);
    if (end != std::string::npos) bytes_.resize(end);
}

bool FieldReader::at_end() const { return pos_ >= bytes_.size(); }

// A line ends at CR, CR LF or LF alone.
static bool line_end_at(const std::string& b, std::size_t pos) {
    return pos < b.size() && (b[pos] == '\r' || b[pos] == '\n');
}

float FieldReader::read_number() {
    if (at_end()) throw PastEnd{};
    while (!at_end() && blank(bytes_[pos_])) ++pos_;
    std::size_t start = pos_;
    while (!at_end() && bytes_[pos_] != ',' && !blank(bytes_[pos_]) && !line_end_at(bytes_, pos_)) ++pos_;
    std::string_view text(bytes_.data() + start, pos_ - start);
    // The separator: blanks, then one comma or a line end.
    while (!at_end() && blank(bytes_[pos_])) ++pos_;
    // Blanks alone separate numbers too: in "1 2,3" the first read stops at the 2, and the next
    // read takes it.
    if (!at_end() && bytes_[pos_] == ',') {
        ++pos_;
    } else if (line_end_at(bytes_, pos_)) {
        skip_line_end();
    }
    // The position has already moved on, so after a BadNumber or TooLarge the next read continues
    // behind the failed field.
    detail::NumberField field = detail::read_number_text(text);
    if (field.outcome == detail::NumberField::overflow) throw TooLarge{};
    if (field.outcome != detail::NumberField::good) throw BadNumber{};
    return field.value;
}

std::string FieldReader::read_text() {
    if (at_end()) throw PastEnd{};
    while (!at_end() && blank(bytes_[pos_])) ++pos_;
    std::string text;
    if (!at_end() && bytes_[pos_] == '"') {
        ++pos_;
        // A quoted text does not run past its line: an unclosed quote loses
        // no more than that line.
        while (!at_end() && bytes_[pos_] != '"' && !line_end_at(bytes_, pos_)) text += bytes_[pos_++];
        if (!at_end() && bytes_[pos_] == '"') ++pos_;
        while (!at_end() && blank(bytes_[pos_])) ++pos_;
        // Anything else after the closing quote stays for the next read: "a"b,c gives a, then b,
        // then c.
        if (!at_end() && bytes_[pos_] == ',')
            ++pos_;
        else if (line_end_at(bytes_, pos_))
            skip_line_end();
        return text;
    }
    while (!at_end() && bytes_[pos_] != ',' && !line_end_at(bytes_, pos_)) text += bytes_[pos_++];
    if (!at_end() && bytes_[pos_] == ',')
        ++pos_;
    else if (line_end_at(bytes_, pos_))
        skip_line_end();
    while (!text.empty() && blank(text.back())) text.pop_back();
    return text;
}

std::string FieldReader::read_line() {
    if (at_end()) throw PastEnd{};
    std::size_t start = pos_;
    while (!at_end() && !line_end_at(bytes_, pos_)) ++pos_;
    std::string line = bytes_.substr(start, pos_ - start);
    skip_line_end();
    return line;
}

void FieldReader::skip_line_end() {
    if (at_end()) return;
    if (bytes_[pos_] == '\r') {
        ++pos_;
        // CR LF is one line end; taken as two, it would raise the line count twice and give
        // read_line an empty line.
        if (!at_end() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    } else {
        return;
    }
    ++line_;
}

}  // namespace console
