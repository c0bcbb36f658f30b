#pragma once
// How many threads parallel work may use.

namespace numeric {

// The processors this program may run on: fewer than the machine's when it
// is started with an affinity mask (taskset, a container's CPU set). At least 1.
unsigned processors_allowed();

}  // namespace numeric
