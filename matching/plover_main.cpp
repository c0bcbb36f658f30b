#include "console/fault.h"

int main() {
    return console::run_program("plover", [] {});
}
