#pragma once
// A console on strings, for tests of the layer and of single commands.
#include <memory>
#include <string>

namespace console {

// While it lives, the keyboard reads the typed text (a pipe, not a
// terminal: lines are echoed) and the screen goes into a string. The
// printer and files stay the files of the current directory.
class ScriptedSession {
public:
    explicit ScriptedSession(std::string typed, std::string program = "test");
    ~ScriptedSession();
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;
    // Everything written to the screen so far.
    std::string screen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace console
