// A tolerance run for other tools: one line per sample, its figures at F,
// its lowest stability figures across the band and its parts' values, each
// number in its shortest exact text, an empty field where there is no
// finite value.
#include "design/csv_field.h"
#include "design/outputs.h"

namespace design {

std::string tolerance_csv(const ToleranceRun& run) {
    std::string text = "sample,gt_db,nf_db,s11_db,s22_db,mu_min,mu_source_min,stable";
    for (const std::string& ref : run.refs) text += "," + ref;
    text += "\n";
    for (std::size_t k = 0; k < run.samples.size(); ++k) {
        const Sample& s = run.samples[k];
        text += std::to_string(k + 1);
        append_field(text, s.gt_db);
        append_field(text, s.nf_db);
        for (double v : {s.s11_db, s.s22_db, s.mu_min, s.mu_prime_min}) append_field(text, v);
        text += s.stable ? ",1" : ",0";
        for (double v : s.values) append_field(text, v);
        text += "\n";
    }
    return text;
}

}  // namespace design
