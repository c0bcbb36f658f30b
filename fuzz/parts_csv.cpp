// The parts table reader over arbitrary bytes. A table refused names a
// line of the text (or none, for the whole text) and says why; a table
// read holds parts of values above 0, tolerances below their values and
// model figures of at least 0, and written out it reads back to the same
// table, whose text is the same text again. The query near each part's
// value finds that part.
#include <cmath>

#include "fuzz/check.h"
#include "parts/csv.h"
#include "parts/query.h"

namespace fuzz {
namespace {

std::size_t parts_lines(std::string_view text) {
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

void check_part(const parts::PartsTable& table, const parts::Part& p, const std::string& where) {
    FUZZ_CHECK(std::isfinite(p.value) && p.value > 0, where);
    const double deviation = p.tolerance.deviation(p.value);
    FUZZ_CHECK(deviation >= 0 && (p.tolerance.percent || deviation < p.value), where);
    for (const auto* figure : {&p.model.esl, &p.model.esr, &p.model.cp, &p.model.q, &p.model.q_at})
        FUZZ_CHECK(!*figure || (std::isfinite(**figure) && **figure >= 0), where);
    bool found = false;
    for (const parts::Part* near : parts::parts_near(table, {p.kind, p.value, 0, 0, {}})) {
        FUZZ_CHECK(near->kind == p.kind && near->value == p.value, where);
        found = found || near == &p;
    }
    FUZZ_CHECK(found, where);
}

}  // namespace

void parts_csv(std::string_view bytes) {
    const std::string where = shown(bytes);
    const parts::CsvRead read = parts::read_parts_csv(bytes);
    if (!read.table) {
        FUZZ_CHECK(!read.error.empty() && read.line <= parts_lines(bytes), where);
        return;
    }
    FUZZ_CHECK(!read.table->parts.empty(), where);
    for (const parts::Part& p : read.table->parts) check_part(*read.table, p, where);
    const std::string text = parts::parts_csv(*read.table);
    const parts::CsvRead again = parts::read_parts_csv(text);
    FUZZ_CHECK(again.table && *again.table == *read.table, where + " | " + shown(text) + " | " + again.error);
    FUZZ_CHECK(parts::parts_csv(*again.table) == text, where);
}

}  // namespace fuzz

FUZZ_ENTRY(parts_csv)
