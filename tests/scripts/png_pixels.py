"""The pixels of a PNG as rsvg-convert writes it (8-bit RGB or RGBA, not
interlaced), with the standard library alone."""
import struct
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG kind"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytes(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = unfiltered(kind, raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)], prev, channels)
        rows.append(line)
        prev = line
    return width, height, channels, rows


def unfiltered(kind, data, prev, channels):
    """One row with its filter undone (PNG's None, Sub, Up, Average, Paeth),
    each kind in a loop of its own: the decoding is most of a check's time."""
    if kind == 0:
        return bytes(data)
    if kind == 2:
        return bytes((x + b) & 255 for x, b in zip(data, prev))
    line = bytearray(data)
    n = len(line)
    if kind == 1:
        for i in range(channels, n):
            line[i] = (line[i] + line[i - channels]) & 255
    elif kind == 3:
        for i in range(n):
            a = line[i - channels] if i >= channels else 0
            line[i] = (line[i] + ((a + prev[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(channels):
            line[i] = (line[i] + prev[i]) & 255  # a = c = 0: Paeth gives b
        for i in range(channels, n):
            a, b, c = line[i - channels], prev[i], prev[i - channels]
            pa, pb, pc = b - c, a - c, a + b - c - c
            pa, pb, pc = (pa if pa >= 0 else -pa), (pb if pb >= 0 else -pb), (pc if pc >= 0 else -pc)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    return bytes(line)


def pixel(png, x, y):
    width, height, channels, rows = png
    row = rows[y]
    return tuple(row[x * channels:x * channels + 3])
