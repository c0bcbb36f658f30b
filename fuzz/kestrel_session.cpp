// A whole run of kestrel on arbitrary typed input, in a folder holding a
// device file and a Touchstone file, so that FILE and TOU find them. See
// session.h for what every run must show.
#include "console/lifetime.h"
#include "console/testing.h"
#include "fuzz/check.h"
#include "fuzz/common/session.h"
#include "kestrel/commands.h"

namespace fuzz {

void kestrel_session(std::string_view bytes) {
    // Long inputs only repeat the menu.
    if (bytes.size() > 4096) return;
    fresh_folder({{"DEV.S",
                   " .3           -.4           .5            -53.1301 \r\n"
                   " 1            2             2.236068      63.43495 \r\n"
                   " .05          .02           .05385165     21.80141 \r\n"
                   " .4           -.3           .5            -36.8699 \r\n"
                   "\"DEV\",1.5,\"GHZ\",8,10,1.8\r\n\"A DEVICE\"\r\n\x1a"},
                  {"TWO.S2P",
                   "! two points\r\n# GHZ S MA R 50\r\n1.0 .80 -60 5.0 120 .05 40 .60 -30\r\n"
                   "2.0 .70 -100 3.5 95 .07 30 .50 -45\r\n"}});
    std::string screen;
    int status;
    {
        console::ScriptedSession session{std::string(bytes), "kestrel"};
        status = console::run_program("kestrel", [] {
            kestrel::State state;
            kestrel::StartUp(state);
            kestrel::CommandMenu(state);
        });
        screen = session.screen();
    }
    check_run("kestrel", status, screen, bytes);
}

}  // namespace fuzz

FUZZ_ENTRY(kestrel_session)
