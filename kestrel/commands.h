#pragma once
// The routines that the command menu and the device entry start. Each
// works on the one program state and returns to its caller. A dialogue
// that others run before their own steps says whether it finished: a
// value without a finite result ends it with the fault's message on the
// screen, and its caller stops too.
#include "kestrel/state.h"
#include "numeric/checked.h"

namespace kestrel {

// Start-up and menu.
void StartUp(State& s);
void CommandMenu(State& s);  // returns when the user ends the program (END)
// ParameterForm, DerivedQuantities, SourceEntry, LoadEntry; false on a fault.
bool DeviceEntry(State& s);
// Writes the derived quantities of the S-parameters in force; on a fault
// it writes nothing and gives the fault.
numeric::Fault DerivedQuantities(State& s);

// Hand entry and terminations.
bool ParameterForm(State& s);
bool SourceEntry(State& s);
bool LoadEntry(State& s);

// Impedances and gains. A report that others run before their own lines
// says whether it showed all its values: a value without a finite result
// ends it with the fault's message, and its caller stops too.
bool ZIReport(State& s);
bool ZOReport(State& s);
void VGReport(State& s);
void PGReport(State& s);
void AGReport(State& s);
bool TGReport(State& s);
void TerminalDialogue(State& s);

// Device file, display, Touchstone and sweep.
void SaveDialogue(State& s);
void ReadDeviceFile(State& s);   // reads the file named by FILENAME
void SPDisplay(State& s);
// The Touchstone entries only fill the TwoPortData: their callers (the
// parameter form, the TOU menu command) run DerivedQuantities, SourceEntry
// and LoadEntry after them.
void TouchstoneEntry(State& s);   // asks for the transistor type, then scans
void TouchstoneScan(State& s);    // a new scan of FILENAME
// The TOU menu command: a new scan of the last Touchstone file read in this
// run, or, before any was read, the entry that asks for the type.
void TouchstoneRescan(State& s);
// OPT of the terminal dialogue. A finished sweep ends with TGReport; the
// dialogue then asks its question again, unless the sweep or that report
// stopped on a fault.
bool ImpedanceSweep(State& s);

// Circles.
void GCReport(State& s);
void SCReport(State& s);
void NFReport(State& s);
void NUReport(State& s);

}  // namespace kestrel
