#include "console/lifetime.h"
#include "kestrel/commands.h"

int main() {
    return console::run_program("kestrel", [] {
        kestrel::State state;
        kestrel::StartUp(state);
        kestrel::CommandMenu(state);
    });
}
