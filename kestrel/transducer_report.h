#pragma once
// The values of the transducer-gain report and their lines.
#include "console/output.h"
#include "kestrel/state.h"

namespace kestrel {

// Computes GT, GTDB, GTU, GUMAX, U, UL, UH (and the dB values) in the report's
// order into the state, for the terminations in force. With `show` each
// screen line is printed as soon as its values are known.
void TransducerReportValues(State& s, bool show);

// The four lines of the report as they stand in the state; the paper
// labels are shorter than the screen labels.
void PutTransducerLines(console::Target target, const State& s);

}  // namespace kestrel
