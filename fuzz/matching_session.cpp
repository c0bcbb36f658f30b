// A whole run of wren, heron or plover (the first byte chooses) on arbitrary
// typed input. See session.h for what every run must show.
#include "console/lifetime.h"
#include "console/testing.h"
#include "fuzz/check.h"
#include "fuzz/common/session.h"
#include "matching/programs.h"

namespace fuzz {

void matching_session(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 4096) return;
    static const matching::FrameTable* const tables[] = {&matching::WREN, &matching::HERON, &matching::PLOVER};
    static const char* const names[] = {"wren", "heron", "plover"};
    const int k = static_cast<unsigned char>(bytes[0]) % 3;
    std::string_view typed = bytes.substr(1);
    std::string screen;
    int status;
    {
        console::ScriptedSession session{std::string(typed), names[k]};
        status = console::run_program(names[k], [&] { matching::run_frame(*tables[k]); });
        screen = session.screen();
    }
    check_run(names[k], status, screen, typed);
}

}  // namespace fuzz

FUZZ_ENTRY(matching_session)
