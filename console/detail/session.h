#pragma once
// The one console of the process: screen, printer, keyboard and the open
// files. A scripted session installs its own and puts the old one back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/detail/keyboard.h"
#include "console/detail/printer.h"
#include "console/detail/screen.h"
#include "console/output.h"

namespace console::detail {

class FileSlot;  // file_slot.h

struct Session {
    Session(std::unique_ptr<ScreenSink> screen, std::unique_ptr<Keyboard> keyboard, std::string program);
    ~Session();
    std::string program;
    std::unique_ptr<ScreenSink> screen;
    PrinterSink printer;
    std::unique_ptr<Keyboard> keyboard;
    std::map<int, std::unique_ptr<FileSlot>> files;
    // Closed slots live on until the session ends: a failing file may be
    // in the middle of one of its own operations.
    std::vector<std::unique_ptr<FileSlot>> closed;
};

// The console in use; one on standard input and output until another is
// installed.
Session& session();
bool session_installed();
// Installs `next` and returns the one it replaces.
std::unique_ptr<Session> install(std::unique_ptr<Session> next);
// A console on standard input and output.
std::unique_ptr<Session> standard_session(std::string program);

// The sink of a target; a file target whose slot is not open for writing is
// a run-time error.
Sink& sink_for(Target target);
// Flushes the screen and sends the printer's started line.
void finish_output();

}  // namespace console::detail
