#pragma once
// What the transducer-gain report shares with the terminal dialogue.
#include "console/output.h"
#include "kestrel/gains.h"
#include "kestrel/state.h"

namespace kestrel {

// Keeps the gains that `g` reached in the state, each value with its dB
// value: a gain without a dB value leaves the pair as it was.
void KeepTransducerGains(Results& results, const TransducerGains& g);

// The four lines of the report, as far as `g` reached; the paper labels
// are shorter than the screen labels.
void PutTransducerLines(console::Target target, const TransducerGains& g);

}  // namespace kestrel
