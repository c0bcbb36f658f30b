#include "cli/parts_run.h"

#include "band/band_source.h"
#include "cli/design_outputs.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "console/file_bytes.h"
#include "parts/csv.h"
#include "parts/file_path.h"
#include "parts/generic.h"

namespace kestrel::cli {
namespace {

int write_table(const Request& r, const parts::PartsTable& table) {
    Output out(r.file_of(MAIN_OUTPUT));
    if (!out.open()) return file_error(out.error());
    out.write(parts::parts_csv(table));
    if (!out.finish()) return file_error(out.error());
    return 0;
}

// Each measured file a user's table names is a Touchstone two-port that
// can be read; the error names the table's line, then the file's.
int check_measured_files(const std::string& table_path, const parts::CsvRead& read) {
    for (std::size_t k = 0; k < read.table->parts.size(); ++k) {
        const parts::Part& p = read.table->parts[k];
        if (p.file.empty()) continue;
        const band::SourceRead file = band::read_band_source(parts::part_file_path(table_path, p.file));
        if (file.source) continue;
        const band::SourceError& e = file.error;
        return file_error(table_path + ":" + std::to_string(read.part_lines[k]) + ": " + e.file + ":" +
                          (e.line > 0 ? std::to_string(e.line) + ":" : "") + " " + e.message);
    }
    return 0;
}

}  // namespace

int run_parts_table(const Request& r) {
    if (auto table = parts::generic_table(r.parts_table)) return write_table(r, *table);
    std::string bytes;
    console::FileIdentity identity;
    if (auto error = console::read_file_bytes(r.parts_table, bytes, &identity))
        return file_error(r.parts_table + ": " + *error);
    // Replacing the table with its own text would lose it if the run failed half-way.
    const std::string output = r.file_of(MAIN_OUTPUT);
    if (!output.empty() && console::file_identity(output) == identity)
        return usage_error("the output file '" + output + "' is the input file '" + r.parts_table + "'");
    const parts::CsvRead read = parts::read_parts_csv(bytes);
    if (!read.table)
        return file_error(r.parts_table + ":" + (read.line > 0 ? std::to_string(read.line) + ":" : "") + " " + read.error);
    if (int status = check_measured_files(r.parts_table, read)) return status;
    return write_table(r, *read.table);
}

}  // namespace kestrel::cli
