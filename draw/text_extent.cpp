/*
 * Measures text without a font at hand: a built-in table gives a character's advance and vertical
 * reach, each_glyph decodes the UTF-8 and passes one Glyph at a time to a visitor, and text_width
 * and text_box add these up and scale them to pixels. What does not decode or is not found in the
 * table counts as OTHER, so it still takes up width. Advances are simply added, with no kerning.
 */
#include "draw/text_extent.h"

#include <algorithm>
#include <cstdint>

#include "numeric/utf8.h"

namespace draw {
namespace {

// A character of DejaVu Sans (Book) in its 2048 units to the em: the
// advance, and the lowest and highest points of its outline (hmtx and glyf).
struct Glyph {
    char32_t code;
    // Heights count from the baseline, upwards positive: the tail of g reaches down to -426.
    std::int16_t advance, low, high;
};

// ASCII, and the other characters the pictures write, in code order.
constexpr Glyph GLYPHS[] = {
    {0x0020, 651, 0, 0}, {0x0021, 821, 0, 1493}, {0x0022, 942, 938, 1493}, {0x0023, 1716, 0, 1470},
    {0x0024, 1303, -301, 1556}, {0x0025, 1946, -29, 1520}, {0x0026, 1597, -29, 1520}, {0x0027, 563, 938, 1493},
    {0x0028, 799, -270, 1554}, {0x0029, 799, -270, 1554}, {0x002A, 1024, 586, 1520}, {0x002B, 1716, 0, 1284},
    {0x002C, 651, -238, 254}, {0x002D, 739, 479, 643}, {0x002E, 651, 0, 254}, {0x002F, 690, -190, 1493},
    {0x0030, 1303, -29, 1520}, {0x0031, 1303, 0, 1493}, {0x0032, 1303, 0, 1520}, {0x0033, 1303, -29, 1520},
    {0x0034, 1303, 0, 1493}, {0x0035, 1303, -29, 1493}, {0x0036, 1303, -29, 1520}, {0x0037, 1303, 0, 1493},
    {0x0038, 1303, -29, 1520}, {0x0039, 1303, -29, 1520}, {0x003A, 690, 0, 1059}, {0x003B, 690, -238, 1059},
    {0x003C, 1716, 94, 1190}, {0x003D, 1716, 352, 930}, {0x003E, 1716, 94, 1190}, {0x003F, 1087, 0, 1520},
    {0x0040, 2048, -356, 1442}, {0x0041, 1401, 0, 1493}, {0x0042, 1405, 0, 1493}, {0x0043, 1430, -29, 1520},
    {0x0044, 1577, 0, 1493}, {0x0045, 1294, 0, 1493}, {0x0046, 1178, 0, 1493}, {0x0047, 1587, -29, 1520},
    {0x0048, 1540, 0, 1493}, {0x0049, 604, 0, 1493}, {0x004A, 604, -410, 1493}, {0x004B, 1343, 0, 1493},
    {0x004C, 1141, 0, 1493}, {0x004D, 1767, 0, 1493}, {0x004E, 1532, 0, 1493}, {0x004F, 1612, -29, 1520},
    {0x0050, 1235, 0, 1493}, {0x0051, 1612, -264, 1520}, {0x0052, 1423, 0, 1493}, {0x0053, 1300, -29, 1520},
    {0x0054, 1251, 0, 1493}, {0x0055, 1499, -29, 1493}, {0x0056, 1401, 0, 1493}, {0x0057, 2025, 0, 1493},
    {0x0058, 1403, 0, 1493}, {0x0059, 1251, 0, 1493}, {0x005A, 1403, 0, 1493}, {0x005B, 799, -270, 1556},
    {0x005C, 690, -190, 1493}, {0x005D, 799, -270, 1556}, {0x005E, 1716, 936, 1493}, {0x005F, 1024, -483, -340},
    {0x0060, 1024, 1264, 1638}, {0x0061, 1255, -29, 1147}, {0x0062, 1300, -29, 1556}, {0x0063, 1126, -29, 1147},
    {0x0064, 1300, -29, 1556}, {0x0065, 1260, -29, 1147}, {0x0066, 721, 0, 1556}, {0x0067, 1300, -426, 1147},
    {0x0068, 1298, 0, 1556}, {0x0069, 569, 0, 1556}, {0x006A, 569, -426, 1556}, {0x006B, 1186, 0, 1556},
    {0x006C, 569, 0, 1556}, {0x006D, 1995, 0, 1147}, {0x006E, 1298, 0, 1147}, {0x006F, 1253, -29, 1147},
    {0x0070, 1300, -426, 1147}, {0x0071, 1300, -426, 1147}, {0x0072, 842, 0, 1147}, {0x0073, 1067, -29, 1147},
    {0x0074, 803, 0, 1438}, {0x0075, 1298, -29, 1147}, {0x0076, 1212, 0, 1120}, {0x0077, 1675, 0, 1120},
    {0x0078, 1212, 0, 1120}, {0x0079, 1212, -426, 1120}, {0x007A, 1075, 0, 1120}, {0x007B, 1303, -334, 1556},
    {0x007C, 690, -483, 1565}, {0x007D, 1303, -334, 1556}, {0x007E, 1716, 467, 817}, {0x00B0, 1024, 885, 1520},
    {0x00B2, 821, 668, 1520}, {0x00B1, 1716, 0, 1284}, {0x00D7, 1716, 63, 1221}, {0x0393, 1141, 0, 1493},
    {0x0394, 1401, 0, 1493}, {0x03A9, 1565, 0, 1511}, {0x03BC, 1303, -426, 1120}, {0x2013, 1024, 489, 633},
    {0x2014, 2048, 489, 633}, {0x2026, 2048, 0, 254}, {0x2032, 465, 1120, 1493}, {0x2212, 1716, 557, 727}, {0x2220, 1836, 0, 1493},
    {0x2264, 1716, 0, 1192}, {0x2265, 1716, 0, 1192},
};

// Units become pixels as units * size / EM: "10" at size 10 is 2606 units, 12.7 pixels wide.
constexpr double EM = 2048;
// A character outside the table: a wide one, reaching as far as any.
constexpr Glyph OTHER{0, 2048, -483, 1556};

const Glyph& glyph(char32_t code) {
    const Glyph* end = std::end(GLYPHS);
    const Glyph* g = std::lower_bound(std::begin(GLYPHS), end, code, [](const Glyph& a, char32_t c) { return a.code < c; });
    // The search can end on another character's entry or past the table, so both are checked.
    // Either result lives as long as the program, so the reference stays valid.
    return g != end && g->code == code ? *g : OTHER;
}

template <class Visit>
void each_glyph(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const numeric::Utf8Sequence s = numeric::utf8_at(text, i);
        // A byte that is not UTF-8 shows as U+FFFD, outside the table.
        visit(s.length == 0 ? OTHER : glyph(s.code));
        // `bad` must be at least 1 when `length` is 0, or the loop would not move on.
        i += s.length == 0 ? s.bad : s.length;
    }
}

}  // namespace

double text_width(std::string_view text, double size) {
    double units = 0;
    each_glyph(text, [&](const Glyph& g) { units += g.advance; });
    return units * size / EM;
}

TextBox text_box(std::string_view text, double x, double y, double size, Anchor anchor) {
    // Starting low and high at 0 keeps the baseline in the box: the outline of "-" spans 479 to
    // 643, but its box reaches down to 0.
    double units = 0, low = 0, high = 0;
    each_glyph(text, [&](const Glyph& g) {
        units += g.advance;
        // A space has no outline, so only its advance counts.
        if (g.low < g.high) low = std::min<double>(low, g.low), high = std::max<double>(high, g.high);
    });
    const double width = units * size / EM;
    // x is the text's start, middle or end: a text 20 pixels wide at x = 100 has its left side at
    // 100, 90 or 80.
    const double left = anchor == Anchor::start ? x : anchor == Anchor::middle ? x - width / 2 : x - width;
    // The order is left, top, right, bottom. The picture's y grows downwards, so heights are
    // subtracted: a g at size 10 on the baseline 100 spans 94.4 to 102.1.
    return {left, y - high * size / EM, left + width, y - low * size / EM};
}

}  // namespace draw
