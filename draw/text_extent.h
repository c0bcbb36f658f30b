#pragma once
// Where a text's ink lies, from the metrics of the pictures' font (DejaVu
// Sans, the first of the family every picture names): the advance widths
// of its characters side by side, and the highest and lowest reach of
// their outlines. Kerning only narrows such a text, so its ink stays in
// the box; the pictures place their labels apart with it.
#include <string_view>

namespace draw {

struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // pixels, y down
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

enum class Anchor { start, middle, end };  // SVG's text-anchor

// The advance width of `text` (UTF-8) at `size` pixels.
double text_width(std::string_view text, double size);

// The box of `text` drawn at the baseline point (x, y) with `anchor`.
TextBox text_box(std::string_view text, double x, double y, double size, Anchor anchor);

}  // namespace draw
