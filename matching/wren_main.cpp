#include "console/lifetime.h"
#include "matching/programs.h"

int main() {
    return console::run_program("wren", [] { matching::run_frame(matching::WREN); });
}
