#include "matching/reactance.h"

#include "numeric/checked.h"

namespace matching {

float reactance(long double X) { return numeric::single(X) + 0.0f; }

Element shunt(long double numerator, long double divisor) {
    Element e;
    if (divisor == 0)
        e.open = true;
    else
        e.X = reactance(-numerator / divisor);
    return e;
}

}  // namespace matching
