#!/usr/bin/env python3
"""kestrel --plot and --band --csv of a generated 1,000,000-point file: the
plot draws at most a few points per pixel column (the SVG stays small and
well-formed, every series and the unstable spans still there), and neither
the plot nor the CSV holds more than the file's points: their peak memory
is that of reading the file (--band of one point of it: the file's text
and 4 bytes a point) and a little more.
Under the sanitizers (whose memory figures mean nothing) a smaller file,
and the sizes only.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, peak_memory_run  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
NS = "{http://www.w3.org/2000/svg}"


def sanitized():
    """A program built with AddressSanitizer lists its flags when asked to
    (its runtime may be linked in, so the program's libraries do not tell)."""
    env = dict(os.environ, ASAN_OPTIONS="help=1")
    done = subprocess.run([KESTREL, "--version"], capture_output=True, env=env, stdin=subprocess.DEVNULL, timeout=60)
    return b"AddressSanitizer" in done.stderr


def write_file(path, points):
    """A device whose values jump from point to point (every column of the
    plot holds many different values), stable at some points only."""
    block = []
    for i in range(1000):
        block.append(f"{i % 7 // 4 + (i % 13 == 0)} {i % 9} {i % 5 + 1} {i * 7 % 10} {i // 3 % 2} {i % 8} {i % 3 // 2} {i * 3 % 10}\n")
    with open(path, "w") as f:
        f.write("! generated\n# HZ S MA R 50\n")
        for k in range(points // 1000):
            f.write("".join(f"{1000000 + k * 1000 + i} {row}" for i, row in enumerate(block)))


asan = sanitized()
POINTS = 100000 if asan else 1000000
with tempfile.TemporaryDirectory() as tmp:
    data, svg, csv = (os.path.join(tmp, n) for n in ("big.s2p", "big.svg", "big.csv"))
    write_file(data, POINTS)
    status, read_kb = peak_memory_run(KESTREL, ["--band", data, "--from", "1000000", "--to", "1000000"], os.path.join(tmp, "one.txt"))
    check(status == 0, f"--band of one point: status {status}")
    status, plot_kb = peak_memory_run(KESTREL, ["--plot", data], svg)
    check(status == 0, f"--plot: status {status}")
    status, csv_kb = peak_memory_run(KESTREL, ["--band", data, "--csv"], csv)
    # (A child's peak counts this process's memory at its start: the runs
    # come before anything here grows.)
    size = os.path.getsize(svg)
    check(size < 300000, f"--plot of {POINTS} points: {size} bytes")
    if size < 300000:
        root = ET.parse(svg).getroot()
        series = {p.get("data-series") for p in root.iter(NS + "polyline")}
        check(series == {"s21_db", "mag_db", "msg_db", "gumax_db", "mu_load", "mu_source"}, f"series {series}")
        spans = [r for r in root.iter(NS + "rect") if r.get("class") == "unstable"]
        check(spans and float(spans[0].get("data-from-hz")) >= 1e6, "the unstable spans")
    with open(csv, "rb") as f:
        lines = sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))
    check(status == 0 and lines == POINTS + 1, f"--csv: status {status}, {lines} lines")
    if not asan:
        # The reading holds the file's text and 4 bytes a point (here 24 a
        # row, so 1.17 times the file), and the program itself.
        file_kb = os.path.getsize(data) / 1024
        check(read_kb < file_kb * 1.5 + 8000, f"reading: peak {read_kb} kB, the file {file_kb:.0f} kB")
        # Beyond the reading, the band side holds nothing per point: the
        # CSV only the rows in flight to the output.
        for name, kb in (("--plot", plot_kb), ("--csv", csv_kb)):
            check(kb < read_kb * 1.1 + 40000, f"{name}: peak {kb} kB, reading the file {read_kb} kB")
        check(csv_kb < file_kb * 2 + 20000, f"--csv: peak {csv_kb} kB, the file {file_kb:.0f} kB")

sys.exit(finish(f"{POINTS} points: plot {size} bytes; peak memory reading {read_kb} kB, plot {plot_kb} kB, "
                f"CSV {csv_kb} kB"))
