// The file field reader over arbitrary bytes. The first byte gives the
// number (0 to 15) of the operation bytes that follow; the rest is the
// file. With no operation bytes the file is read line by line and compared
// with an independent split at CR LF, CR and LF; otherwise the operations
// (number, text, line, in turn as the bytes say) are repeated until the
// file is used up.
#include <cmath>
#include <vector>

#include "console/field_reader.h"
#include "fuzz/check.h"

namespace fuzz {
namespace {

constexpr char CTRL_Z = 26;

bool line_end(char c) { return c == '\r' || c == '\n'; }

std::vector<std::string> split_lines(std::string_view file) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' || file[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
        } else {
            line += file[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void expect_past_end(console::FieldReader& r, const std::string& where) {
    bool number = false, text = false, line = false;
    try { r.read_number(); } catch (const console::FieldReader::PastEnd&) { number = true; }
    try { r.read_text(); } catch (const console::FieldReader::PastEnd&) { text = true; }
    try { r.read_line(); } catch (const console::FieldReader::PastEnd&) { line = true; }
    FUZZ_CHECK(number && text && line, where);
}

}  // namespace

void field_reader(std::string_view bytes) {
    if (bytes.empty()) return;
    std::size_t op_count = static_cast<unsigned char>(bytes[0]) & 15u;
    if (bytes.size() < 1 + op_count) return;
    std::string_view ops = bytes.substr(1, op_count);
    std::string_view file = bytes.substr(1 + op_count);
    // The file as the reader sees it: nothing from a Ctrl-Z on.
    std::string_view content = file.substr(0, file.find(CTRL_Z));
    const std::string where = shown(file);

    console::FieldReader r{std::string(file)};
    if (ops.empty()) {
        std::vector<std::string> lines = split_lines(content);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            FUZZ_CHECK(!r.at_end(), where);
            FUZZ_CHECK(r.line_number() == static_cast<int>(k) + 1, where);
            FUZZ_CHECK(r.read_line() == lines[k], where + " line " + std::to_string(k + 1));
        }
        FUZZ_CHECK(r.at_end(), where);
        expect_past_end(r, where);
        return;
    }

    std::size_t steps = 0;
    int line = r.line_number();
    while (!r.at_end()) {
        // Every read takes at least one character.
        FUZZ_CHECK(++steps <= content.size(), where);
        char op = ops[steps % ops.size()];
        try {
            switch (static_cast<unsigned char>(op) % 3) {
            case 0: {
                float v = r.read_number();
                FUZZ_CHECK(std::isfinite(v), where);
                break;
            }
            case 1: {
                std::string text = r.read_text();
                for (char c : text) FUZZ_CHECK(!line_end(c) && c != CTRL_Z, where);
                FUZZ_CHECK(text.empty() || (text.back() != ' ' && text.back() != '\t') || content.find('"') != std::string_view::npos,
                           where);
                break;
            }
            default: {
                std::string text = r.read_line();
                for (char c : text) FUZZ_CHECK(!line_end(c) && c != CTRL_Z, where);
            }
            }
        } catch (const console::FieldReader::BadNumber&) {
        }
        // Lines are counted one at a time, never backwards.
        FUZZ_CHECK(r.line_number() >= line, where);
        line = r.line_number();
    }
    int line_ends = static_cast<int>(split_lines(std::string(content) + "x").size()) - 1;
    FUZZ_CHECK(r.line_number() == line_ends + 1, where);
    expect_past_end(r, where);
}

}  // namespace fuzz

FUZZ_ENTRY(field_reader)
