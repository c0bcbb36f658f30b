// The rows of the finished amplifier for other tools: every number in its
// shortest exact text, an empty field where there is no finite value.
#include "design/csv_field.h"
#include "design/outputs.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"

namespace design {

const char* const DESIGN_CSV_HEADER = "freq_hz,s11_db,s21_db,s12_db,s22_db,nf_db,mu,mu_source,k,stable\n";

std::string design_csv(const Design& design) {
    std::string text = DESIGN_CSV_HEADER;
    for (const PointResponse& r : design.response) {
        numeric::append_shortest(text, r.freq_hz);
        for (const twoport::Complex& s : {r.s.m11, r.s.m21, r.s.m12, r.s.m22})
            append_field(text, twoport::magnitude_db(s));
        append_field(text, r.nf_db);
        append_field(text, r.mu);
        append_field(text, r.mu_prime);
        append_field(text, r.k);
        text += r.stable ? ",1\n" : ",0\n";
    }
    return text;
}

}  // namespace design
