#pragma once
// How many threads the design's parallel work may use.

namespace design {

// The processors this program may run on: fewer than the machine's when it
// is started with an affinity mask (taskset, a container's CPU set). At least 1.
unsigned processors_allowed();

}  // namespace design
