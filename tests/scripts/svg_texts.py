"""The texts of a picture the programs draw, each with the box its ink lies
in (from the font's own metrics, see font_metrics.py) and the style it
inherits from its groups."""
import math

NS = "{http://www.w3.org/2000/svg}"


class Text:
    """A text element, its inherited style and its box (left, top, right,
    bottom in pixels, y down)."""

    def __init__(self, element, style, fonts):
        self.element = element
        self.text = "".join(element.itertext())
        bold = style.get("font-weight") == "bold" or any(t.get("font-weight") == "bold" for t in element)
        size = float(style.get("font-size", 16))
        self.box = fonts[bold].box(self.text, float(element.get("x")), float(element.get("y")), size,
                                   style.get("text-anchor", "start"))
        self.cls = element.get("class")
        self.halo = element.get("paint-order") == "stroke"
        self.group = style.get("group")


def texts_of(root, fonts, groups=()):
    """Every text of the picture but the turned ones (an axis title), with
    `group` the class of the nearest enclosing group named in `groups`."""
    out = []

    def walk(e, style):
        style = dict(style)
        for name in ("font-size", "font-weight", "text-anchor"):
            if e.get(name) is not None:
                style[name] = e.get(name)
        if e.get("class") in groups:
            style["group"] = e.get("class")
        if e.tag == NS + "text" and e.get("transform") is None:
            out.append(Text(e, style, fonts))
        for child in e:
            walk(child, style)

    walk(root, {})
    return out


def box_gap(a, b):
    """The distance between two boxes; negative by the overlap where they meet."""
    dx, dy = max(a[0] - b[2], b[0] - a[2]), max(a[1] - b[3], b[1] - a[3])
    return math.hypot(max(dx, 0), max(dy, 0)) if dx > 0 or dy > 0 else max(dx, dy)
