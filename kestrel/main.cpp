#include "console/fault.h"
#include "kestrel/commands.h"

int main() {
    return console::run_program("kestrel", [] {
        kestrel::State state;
        (void)state;  // start-up and the command menu come here
    });
}
