"""The metrics of a TrueType font read from its file with the standard
library alone: each character's advance width and the vertical reach of
its outline (the hmtx, glyf and cmap tables), in ems. The picture tests
work out where a text's ink lies from these, as a renderer lays it out.
"""
import os
import shutil
import struct
import subprocess

FOLDERS = ("/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu")


def font_file(family, bold=False):
    """The file of the font that fontconfig gives for `family`, or one of
    the usual places; None when that font is not installed."""
    name = family.replace(" ", "") + ("-Bold" if bold else "") + ".ttf"
    if shutil.which("fc-match"):
        pattern = family + (":bold" if bold else "")
        out = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True).stdout
        if os.path.basename(out) == name:
            return out
    for folder in FOLDERS:
        if os.path.exists(os.path.join(folder, name)):
            return os.path.join(folder, name)
    return None


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = data[off:off + length]
        head = tables["head"]
        self.em = struct.unpack(">H", head[18:20])[0]
        long_loca = struct.unpack(">h", head[50:52])[0]
        metrics = struct.unpack(">H", tables["hhea"][34:36])[0]
        self.advances = [struct.unpack(">H", tables["hmtx"][4 * i:4 * i + 2])[0] for i in range(metrics)]
        glyphs = struct.unpack(">H", tables["maxp"][4:6])[0]
        loca = tables["loca"]
        if long_loca:
            self.loca = struct.unpack(">%dI" % (glyphs + 1), loca[:4 * (glyphs + 1)])
        else:
            self.loca = [2 * x for x in struct.unpack(">%dH" % (glyphs + 1), loca[:2 * (glyphs + 1)])]
        self.glyf = tables["glyf"]
        self.cmap = self._cmap(tables["cmap"])

    @staticmethod
    def _cmap(cmap):
        """Code point -> glyph, from the Windows Unicode (format 4) subtable."""
        out = {}
        for i in range(struct.unpack(">H", cmap[2:4])[0]):
            platform, encoding, off = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
            if (platform, encoding) != (3, 1) or struct.unpack(">H", cmap[off:off + 2])[0] != 4:
                continue
            sub = cmap[off:]
            seg2 = struct.unpack(">H", sub[6:8])[0]
            n = seg2 // 2
            ends = struct.unpack(">%dH" % n, sub[14:14 + seg2])
            starts = struct.unpack(">%dH" % n, sub[16 + seg2:16 + 2 * seg2])
            deltas = struct.unpack(">%dh" % n, sub[16 + 2 * seg2:16 + 3 * seg2])
            at = 16 + 3 * seg2
            offsets = struct.unpack(">%dH" % n, sub[at:at + seg2])
            for k in range(n):
                for c in range(starts[k], min(ends[k], 0xFFFE) + 1):
                    if offsets[k] == 0:
                        out[c] = (c + deltas[k]) & 0xFFFF
                    else:
                        p = at + 2 * k + offsets[k] + 2 * (c - starts[k])
                        g = struct.unpack(">H", sub[p:p + 2])[0]
                        out[c] = (g + deltas[k]) & 0xFFFF if g else 0
        return out

    def glyph(self, ch):
        """(advance, lowest, highest) of a character in ems; no reach for a blank."""
        g = self.cmap.get(ord(ch), 0)
        advance = self.advances[min(g, len(self.advances) - 1)] / self.em
        if self.loca[g + 1] == self.loca[g]:
            return advance, None, None
        _, low, _, high = struct.unpack(">hhhh", self.glyf[self.loca[g] + 2:self.loca[g] + 10])
        return advance, low / self.em, high / self.em

    def box(self, text, x, y, size, anchor="start"):
        """(left, top, right, bottom) in pixels of `text` at the baseline point
        (x, y): the advances side by side, the outlines' reach up and down."""
        width, low, high = 0.0, 0.0, 0.0
        for ch in text:
            advance, lo, hi = self.glyph(ch)
            width += advance
            if lo is not None:
                low, high = min(low, lo), max(high, hi)
        width *= size
        left = x if anchor == "start" else x - width / 2 if anchor == "middle" else x - width
        return left, y - high * size, left + width, y - low * size
