// A tolerance run for other tools: one line per sample, its figures at F,
// its lowest stability figures across the band and its parts' values, each
// number in its shortest exact text, an empty field where there is no
// finite value.
#include <cmath>

#include "design/outputs.h"
#include "numeric/shortest_text.h"

namespace design {
namespace {

void field(std::string& line, double value) {
    line += ',';
    if (std::isfinite(value)) numeric::append_shortest(line, value);
}

}  // namespace

std::string tolerance_csv(const ToleranceRun& run) {
    std::string text = "sample,gt_db,nf_db,s11_db,s22_db,mu_min,mu_source_min,stable";
    for (const std::string& ref : run.refs) text += "," + ref;
    text += "\n";
    for (std::size_t k = 0; k < run.samples.size(); ++k) {
        const Sample& s = run.samples[k];
        text += std::to_string(k + 1);
        field(text, s.gt_db);
        if (s.nf_db) field(text, *s.nf_db);
        else text += ',';
        field(text, s.s11_db);
        field(text, s.s22_db);
        field(text, s.mu_min);
        field(text, s.mu_prime_min);
        text += s.stable ? ",1" : ",0";
        for (double v : s.values) field(text, v);
        text += "\n";
    }
    return text;
}

}  // namespace design
