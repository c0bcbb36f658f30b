#include "numeric/processors.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace numeric {

unsigned processors_allowed() {
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        count = std::min(count, static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed))));
#endif
    return count;
}

}  // namespace numeric
