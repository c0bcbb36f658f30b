#include "band/band_notes.h"

#include "console/number_text.h"
#include "numeric/shortest_text.h"

namespace kestrel::band {
namespace {

// "75 ohms", "50 and 25 ohms"
std::string references_in_words(const BandSource& s) {
    std::string text = numeric::shortest_text(s.reference);
    if (s.per_port()) text += " and " + numeric::shortest_text(s.reference2);
    return text + " ohms";
}

}  // namespace

std::string reference_text(const BandSource& s) {
    std::string text = console::number_text(static_cast<float>(s.reference));
    if (s.per_port()) text += " AND" + console::number_text(static_cast<float>(s.reference2));
    return text;
}

std::vector<FileNote> file_notes(const BandSource& s) {
    std::vector<FileNote> notes;
    if (!s.converted_from.empty())
        notes.push_back({s.converted_from + " PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)",
                         s.converted_from + "-parameters converted to S-parameters at 50 ohms"});
    // S data at another reference are renormalised as they are read (the
    // heading's REFERENCE shows it). Other data were converted with their
    // reference: the note above says so.
    if (s.converted_from.empty() && (s.reference != 50 || s.reference2 != 50))
        notes.push_back({"", "S-parameters renormalised from " + references_in_words(s) + " to 50 ohms"});
    if (s.port_impedances_applied)
        notes.push_back({"S PARAMETERS RENORMALISED FROM THE FILE'S PORT IMPEDANCES TO 50 OHMS",
                         "S-parameters renormalised from the file's port impedances to 50 ohms"});
    // Comments carry no data: say so, rather than mislead in silence.
    if (s.port_impedance_comments)
        notes.push_back({"PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO" + reference_text(s) + " OHMS",
                         "port impedance comments not applied: data taken as referred to " + references_in_words(s)});
    return notes;
}

}  // namespace kestrel::band
