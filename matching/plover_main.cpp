#include "console/lifetime.h"
#include "matching/programs.h"

int main() {
    return console::run_program("plover", [] { matching::run_frame(matching::PLOVER); });
}
