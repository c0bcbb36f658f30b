// Commands still to come: recognised by the menu, they return to it at once.
// Each is removed from here when its real routine lands.
#include "kestrel/commands.h"

namespace kestrel {


}  // namespace kestrel
