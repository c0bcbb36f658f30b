#include "parts/csv.h"

#include "numeric/shortest_text.h"
#include "parts/csv_line.h"
#include "parts/tolerance_text.h"

namespace parts {
namespace {

std::string figure(const std::optional<double>& x) { return x ? numeric::shortest_text(*x) : ""; }

}  // namespace

std::string parts_csv(const PartsTable& table) {
    std::string text(CSV_HEADER);
    text += "\n";
    for (const Part& p : table.parts) {
        const Model& m = p.model;
        const std::string fields[] = {std::string(kind_letter(p.kind)), numeric::shortest_text(p.value),
                                      csv_field(p.package), csv_field(tolerance_text(p.tolerance, p.kind)),
                                      csv_field(p.part_number), csv_field(p.file),
                                      figure(m.esl), figure(m.esr), figure(m.cp), figure(m.q), figure(m.q_at)};
        for (std::size_t i = 0; i < std::size(fields); ++i) text += (i == 0 ? "" : ",") + fields[i];
        text += "\n";
    }
    return text;
}

}  // namespace parts
