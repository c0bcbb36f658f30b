#include "console/lifetime.h"
#include "matching/programs.h"

int main() {
    return console::run_program("heron", [] { matching::run_frame(matching::HERON); });
}
