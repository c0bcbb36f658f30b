// Commands still to come: recognised by the menu, they return to it at once.
// Each is removed from here when its real routine lands.
#include "kestrel/commands.h"

namespace kestrel {

void SaveDialogue(State&) {}
void ReadDeviceFile(State&) {}
void SPDisplay(State&) {}
void TouchstoneEntry(State&) {}
void TouchstoneScan(State&) {}
void ImpedanceSweep(State&) {}

}  // namespace kestrel
