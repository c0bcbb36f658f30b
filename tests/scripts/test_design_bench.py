#!/usr/bin/env python3
"""kestrel --design --bench in ngspice: the deck runs as it is (`ngspice -b`,
no warning or error) and prints, at every frequency of kestrel's CSV, S11,
S21, S12 and S22 within 0.01 dB of it and the noise figure within 0.02 dB
where the file has noise data (nothing where it has none). And two
designs' netlists, included in one deck behind a transistor model written
here and cascaded, agree with the cascade of their two Touchstone files.
A design of microstrip stubs on a lossless board runs as SPICE's lossless
lines, of their impedance and delay at F: its deck agrees with the CSV at F
within 0.01 dB (elsewhere the design's dispersion is not the deck's).
Without ngspice the script says so and is skipped.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import math
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, run_command, runner, skip  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
FIXTURES = os.path.join(SOURCE, "tests/fixtures/touchstone")
BFU = os.path.join(SOURCE, "examples/BFU520_05V0_010mA_NF_SP.s2p")
run = runner(os.path.join(BIN, "kestrel"), typed=None, timeout=60, encoding="utf-8")

DESIGNS = [
    ("BFU520 915 MHz", BFU, ["--at", "915MHz"]),
    ("BFP450 2 GHz", os.path.join(SOURCE, "examples/BFP450_3V040M.s2p"), ["--at", "2GHz"]),
    ("BFP450 2 GHz gain tee", os.path.join(SOURCE, "examples/BFP450_3V040M.s2p"),
     ["--at", "2GHz", "--for", "gain", "--network", "tee", "--q", "3"]),
    ("f361632c 4 GHz", os.path.join(FIXTURES, "f361632c.s2p"), ["--at", "4GHz"]),
    ("CE3520K3 12 GHz gain", os.path.join(FIXTURES, "CE3520K3.s2p"), ["--at", "12GHz", "--for", "gain"]),
    ("BFU520 915 MHz Q 30", BFU, ["--at", "915MHz", "--q-inductor", "30", "--q-capacitor", "80"]),
    ("BFU520 915 MHz series feedback Q 40", BFU, ["--at", "915MHz", "--min-irl", "10", "--q-inductor", "40"]),
    ("BFU520 915 MHz bias feed", BFU, ["--at", "915MHz", "--bias", "feed"]),
    ("BFP450 2 GHz gain tee bias feed, series feedback Q 40", os.path.join(SOURCE, "examples/BFP450_3V040M.s2p"),
     ["--at", "2GHz", "--for", "gain", "--network", "tee", "--q", "3", "--bias", "feed", "--degeneration", "0.3nH",
      "--q-inductor", "40"]),
]
S_DB, NF_DB = 0.01, 0.02
Z0 = 50.0


def ngspice(deck, folder):
    """ngspice's lines of numbers, and every line that warns or errs."""
    done = run_command("ngspice", ["-b", deck], cwd=folder, timeout=120, encoding="utf-8")
    check(done.status == 0, f"{deck}: ngspice exits {done.status}")
    text = done.out + done.err
    noted = [l for l in text.splitlines() if "warning" in l.lower() or "error" in l.lower()]
    rows = []
    for line in done.out.splitlines():
        words = line.split()
        try:
            float(words[0])
            rows.append((words[0], [float(w) for w in words[1:]]))
        except (ValueError, IndexError):
            continue
    return rows, noted


def csv_rows(text):
    lines = text.strip().split("\n")
    check(lines[0].startswith("freq_hz,s11_db,s21_db,s12_db,s22_db,nf_db,"), f"CSV header {lines[0]!r}")
    out = []
    for line in lines[1:]:
        f = line.split(",")
        out.append((f[0], [float(x) for x in f[1:5]], float(f[5]) if f[5] else None))
    return out


def check_bench(name, path, options, folder):
    deck = os.path.join(folder, "bench.cir")
    done = run(["--design", path, "--csv", "--bench", deck] + options)
    if not check(done.status == 0, f"{name}: kestrel {done.status} {done.err!r}"):
        return
    want = csv_rows(done.out)
    rows, noted = ngspice(deck, folder)
    check(not noted, f"{name}: ngspice says {noted[:4]}")
    check([r[0] for r in rows] == [w[0] for w in want],
          f"{name}: ngspice's frequencies {[r[0] for r in rows][:5]}... against the CSV's {[w[0] for w in want][:5]}...")
    worst_s = worst_nf = 0.0
    for (freq, got), (_, s, nf) in zip(rows, want):
        if not check(len(got) == (5 if nf is not None else 4), f"{name} at {freq}: {len(got)} values, NF {nf}"):
            continue
        worst_s = max([worst_s] + [abs(a - b) for a, b in zip(got[:4], s)])
        if nf is not None:
            worst_nf = max(worst_nf, abs(got[4] - nf))
    check(worst_s <= S_DB, f"{name}: S off by {worst_s:.3g} dB")
    check(worst_nf <= NF_DB, f"{name}: NF off by {worst_nf:.3g} dB")
    noise_rows = sum(w[2] is not None for w in want)
    print(f"{name}: {len(rows)} frequencies ({noise_rows} with noise), "
          f"S within {worst_s:.2g} dB, NF within {worst_nf:.2g} dB")


STUB_BOARD = "er=3.66,h=0.508mm,t=35um,tand=0,rho=0,rough=0um"


def check_stub_bench(folder):
    name = "VMMK1218 10 GHz stubs"
    deck = os.path.join(folder, "bench.cir")
    path = os.path.join(FIXTURES, "VMMK1218_2V20mA.s2p")
    done = run(["--design", path, "--at", "10GHz", "--network", "stub", "--substrate", STUB_BOARD, "--csv",
                "--bench", deck])
    if not check(done.status == 0, f"{name}: kestrel {done.status} {done.err!r}"):
        return
    with open(deck) as f:
        check("lossless T lines" in f.read(), f"{name}: the deck does not say its lines are lossless")
    want = {float(freq): s for freq, s, _ in csv_rows(done.out)}
    rows, noted = ngspice(deck, folder)
    check(not noted, f"{name}: ngspice says {noted[:4]}")
    at_f = [got for freq, got in rows if float(freq) == 10e9]
    if not check(len(at_f) == 1 and 10e9 in want, f"{name}: no row at F"):
        return
    worst = max(abs(a - b) for a, b in zip(at_f[0][:4], want[10e9]))
    check(worst <= S_DB, f"{name}: S at F off by {worst:.3g} dB")
    print(f"{name}: {len(rows)} frequencies, S at F within {worst:.2g} dB")


# ---- two designs cascaded ----

UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}


def touchstone_s(path):
    """{hz: [[s11, s12], [s21, s22]]} of a version 1 file in MA at 50 ohms."""
    rows, last, unit = {}, -1.0, 1e9
    with open(path) as f:
        for line in f:
            words = line.split("!")[0].split()
            if words and words[0] == "#":
                check([w.upper() for w in words[2:5]] == ["S", "MA", "R"], f"{path}: {line!r}")
                unit = UNITS[words[1].upper()]
            if not words or words[0].startswith("#"):
                continue
            v = [float(w) for w in words]
            if len(v) != 9 or v[0] <= last:
                break  # the noise block
            last = v[0]
            s = [cmath.rect(v[k], math.radians(v[k + 1])) for k in (1, 3, 5, 7)]
            rows[round(v[0] * unit)] = [[s[0], s[2]], [s[1], s[3]]]
    return rows


def s_to_t(s):
    """The wave-cascading matrix: [b1, a1] = T [a2, b2]."""
    (s11, s12), (s21, s22) = s
    return [[-(s11 * s22 - s12 * s21) / s21, s11 / s21], [-s22 / s21, 1 / s21]]


def t_to_s(t):
    (t11, t12), (t21, t22) = t
    return [[t12 / t22, t11 - t12 * t21 / t22], [1 / t22, -t21 / t22]]


def times(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(2)) for j in range(2)] for i in range(2)]


def y_of(s):
    (s11, s12), (s21, s22) = s
    d = (1 + s11) * (1 + s22) - s12 * s21
    return [[((1 - s11) * (1 + s22) + s12 * s21) / (d * Z0), -2 * s12 / (d * Z0)],
            [-2 * s21 / (d * Z0), ((1 + s11) * (1 - s22) + s12 * s21) / (d * Z0)]]


def device_model(name, s, hz):
    """The transistor's Y at one frequency: a VCCS for each real part, a
    capacitor or an inductor for the imaginary part of y11 and y22, and for
    y12, y21 a CCCS of the current a 1/omega capacitor takes from a copy of
    the controlling voltage (j v)."""
    y, w = y_of(s), 2 * math.pi * hz
    lines = [f".subckt {name} p1 p2 c"]
    for i in (1, 2):
        for j in (1, 2):
            lines.append(f"G{i}{j} p{i} c p{j} c {y[i - 1][j - 1].real!r}")
        b = y[i - 1][i - 1].imag
        lines.append(f"C{i} p{i} c {b / w!r}" if b > 0 else f"L{i} p{i} c {-1 / (w * b)!r}")
        lines += [f"E{i} e{i} c p{i} c 1", f"CJ{i} e{i} k{i} {1 / w!r}", f"VJ{i} k{i} c 0"]
    lines += [f"F12 p1 c VJ2 {y[0][1].imag!r}", f"F21 p2 c VJ1 {y[1][0].imag!r}", f".ends {name}"]
    return "\n".join(lines) + "\n"


def cascade_deck(device, s, hz):
    """amp1 then amp2, driven from port 1 (copy 1) and from port 2 (copy 2)."""
    return ("two designs cascaded\n.include amp1.cir\n.include amp2.cir\n" + device_model(device, s, hz) +
            "V1 s1 0 dc 0 ac 2\nR1 s1 a1 50\nXA1 a1 m1 amp1\nXB1 m1 b1 amp2\nR2 b1 0 50\n"
            "V2 s2 0 dc 0 ac 2\nR3 s2 b2 50\nXA2 a2 m2 amp1\nXB2 m2 b2 amp2\nR4 a2 0 50\n"
            f".control\nac lin 1 {hz!r} {hz!r}\n"
            "let x0 = real(v(a1) - 1)\nlet x1 = imag(v(a1) - 1)\nlet x2 = real(v(b1))\nlet x3 = imag(v(b1))\n"
            "let x4 = real(v(a2))\nlet x5 = imag(v(a2))\nlet x6 = real(v(b2) - 1)\nlet x7 = imag(v(b2) - 1)\n"
            "echo 0 $&x0 $&x1 $&x2 $&x3 $&x4 $&x5 $&x6 $&x7\nquit\n.endc\n.end\n")


def check_cascade(folder):
    for k, options in enumerate((["--at", "915MHz"], ["--at", "1GHz", "--for", "gain"]), 1):
        done = run(["--design", BFU, "--netlist", os.path.join(folder, f"amp{k}.cir"),
                    "--s2p", os.path.join(folder, f"amp{k}.s2p"), "-o", os.path.join(folder, f"amp{k}.txt")] + options)
        if not check(done.status == 0, f"cascade: design {k}: {done.status} {done.err!r}"):
            return
    first, second = (touchstone_s(os.path.join(folder, f"amp{k}.s2p")) for k in (1, 2))
    device = touchstone_s(BFU)
    worst = 0.0
    for hz in (400_000_000, 900_000_000, 1_500_000_000, 2_000_000_000):
        want = t_to_s(times(s_to_t(first[hz]), s_to_t(second[hz])))
        deck = os.path.join(folder, "cascade.cir")
        with open(deck, "w") as f:
            f.write(cascade_deck("BFU520_05V0_010mA_NF_SP", device[hz], hz))
        rows, noted = ngspice(deck, folder)
        check(not noted, f"cascade at {hz:g} Hz: ngspice says {noted[:4]}")
        if not check(len(rows) == 1 and len(rows[0][1]) == 8, f"cascade at {hz:g} Hz: {rows}"):
            continue
        x = rows[0][1]
        got = [[complex(x[0], x[1]), complex(x[4], x[5])], [complex(x[2], x[3]), complex(x[6], x[7])]]
        for i in range(2):
            for j in range(2):
                worst = max(worst, abs(20 * math.log10(abs(got[i][j]) / abs(want[i][j]))))
                check(abs(got[i][j] - want[i][j]) <= 1e-3 * abs(want[i][j]) + 1e-5,
                      f"cascade at {hz:g} Hz: S{i + 1}{j + 1} {got[i][j]:.6g} against {want[i][j]:.6g}")
    print(f"two designs cascaded: within {worst:.2g} dB of their .s2p files' cascade")


def main():
    if shutil.which("ngspice") is None:
        skip("ngspice is not installed (make tools installs it): no bench was simulated")
        return finish("no bench simulated")
    for name, path, options in DESIGNS:
        with tempfile.TemporaryDirectory(prefix="halcyon-bench-") as folder:
            check_bench(name, path, options, folder)
    with tempfile.TemporaryDirectory(prefix="halcyon-bench-") as folder:
        check_stub_bench(folder)
    with tempfile.TemporaryDirectory(prefix="halcyon-cascade-") as folder:
        check_cascade(folder)
    return finish(f"{len(DESIGNS)} benches and a cascade simulated in ngspice")


if __name__ == "__main__":
    sys.exit(main())
