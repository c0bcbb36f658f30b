#pragma once
// What the transducer-gain report shares with the terminal dialogue.
#include "console/output.h"
#include "kestrel/gains.h"
#include "kestrel/state.h"

namespace kestrel {

// The four lines of the report, as far as `g` reached; the paper labels
// are shorter than the screen labels.
void PutTransducerLines(console::Target target, const TransducerGains& g);

}  // namespace kestrel
