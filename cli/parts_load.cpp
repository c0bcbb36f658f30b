#include "cli/parts_load.h"

#include "console/file_bytes.h"
#include "parts/csv.h"
#include "parts/generic.h"

namespace kestrel::cli {

PartsLoad load_parts_table(const std::string& name) {
    if (auto table = parts::generic_table(name)) return {std::make_shared<const parts::PartsTable>(std::move(*table)), ""};
    std::string bytes;
    if (auto error = console::read_file_bytes(name, bytes)) return {nullptr, name + ": " + *error};
    parts::CsvRead read = parts::read_parts_csv(bytes);
    if (!read.table) return {nullptr, name + ":" + (read.line > 0 ? std::to_string(read.line) + ":" : "") + " " + read.error};
    // A measured part's data are not yet part of a design's analysis: the
    // table is refused rather than the file's data left out unsaid.
    for (std::size_t k = 0; k < read.table->parts.size(); ++k)
        if (!read.table->parts[k].file.empty())
            return {nullptr, name + ":" + std::to_string(read.part_lines[k]) +
                                 ": a part known by a measured file: --design uses only parts of a model (esl, esr, cp, q)"};
    return {std::make_shared<const parts::PartsTable>(std::move(*read.table)), ""};
}

}  // namespace kestrel::cli
