// Prints the number text and picture fields of singles given by their bit
// patterns, one per input line ("<hex bits> <picture>"), for the check
// against an independent decimal computation.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "console/picture.h"

int main() {
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned long bits = 0;
        char picture[128] = "";
        if (std::sscanf(line, "%lx %127s", &bits, picture) < 1) continue;
        auto b = static_cast<std::uint32_t>(bits);
        float value;
        std::memcpy(&value, &b, sizeof value);
        std::vector<console::Item> items{value};
        std::string shown = picture[0] ? console::format_picture(picture, items) : "";
        std::printf("%s|%s\n", console::number_text(value).c_str(), shown.c_str());
    }
    return 0;
}
