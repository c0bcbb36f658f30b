#!/usr/bin/env python3
"""kestrel --design's command line and outputs: every usage error exits 2
with the hint, a file or design that fails exits 1 as "kestrel: FILE:
MESSAGE" with nothing written, the report keeps to 80 columns and has its
sections, the netlist holds only R, L, C and X1 lines between its comments
and .ends, and the amplifier's Touchstone file reads back through TOU in
the dialogue. The options never read standard input.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, runner  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
KESTREL = os.path.join(BIN, "kestrel")
BFU = os.path.join(SOURCE, "examples/BFU520_05V0_010mA_NF_SP.s2p")
NO_NOISE = os.path.join(SOURCE, "tests/fixtures/touchstone/fet.s2p")
ATF36163 = os.path.join(SOURCE, "tests/fixtures/touchstone/f361632c.s2p")
# Standard input is a pipe kept open: reading it would hang to the timeout.
run = runner(KESTREL, typed=None, timeout=30, encoding="utf-8")


D = ["--design", BFU, "--at", "915MHz"]
USAGE = [
    ["--design", BFU],
    D + ["--for", "speed"],
    D + ["--network", "pi", "--q", "0.1"],      # below the lowest Q: named
    D + ["--max-nf", "0.5"],                    # below NFmin: named
    D + ["--q", "2"],
    D + ["--series", "E192"],
    D + ["--margin", "-1"],
    D + ["--from", "1GHz", "--to", "1.5GHz"],   # F outside the range asked for
    D + ["--from", "1.5GHz", "--to", "1GHz"],
    D + ["--chart", BFU],
    D + ["--tolerance", "0"],
    D + ["--seed", "7"],                        # without --tolerance
    D + ["--series", "exact", "--tolerance"],   # exact values: --tolerance-pct needed
    D + ["--stabilise", "left"],
    D + ["--bias", "choke"],
]
FAILS = [
    (["--design", os.path.join(SOURCE, "no_such_file.s2p"), "--at", "1GHz"], "no_such_file.s2p"),
    (["--design", BFU, "--at", "3GHz"], "outside the file's range"),
    (["--design", NO_NOISE, "--at", "35GHz"], "no noise data"),
    (["--design", NO_NOISE, "--at", "35GHz", "--max-nf", "3"], "no noise data"),
    (D + ["--margin", "9"], "no stabilising network"),
    (["--design", ATF36163, "--at", "4GHz", "--stabilise", "output"], "no stabilising network at the output"),
]


def check_usage():
    for args in USAGE:
        status, out, err = run(args)
        lines = err.splitlines()
        check(status == 2 and out == "" and len(lines) == 2 and lines[0].startswith("kestrel: ") and
              lines[1] == "Try 'kestrel --help' for more information.", f"{args}: usage {status} {err!r}")
    _, _, err = run(D + ["--max-nf", "0.5"])
    check("NFmin at F, 0.947 dB" in err, f"--max-nf below NFmin does not name it: {err!r}")
    _, _, err = run(D + ["--network", "pi", "--q", "0.1"])
    check("lowest Q" in err, f"--q below the lowest does not name it: {err!r}")
    # A Q far above the lowest: refused for what it is, not as below the lowest.
    for network, q in (("pi", "1e20"), ("tee", "1e19")):
        status, _, err = run(D + ["--network", network, "--q", q])
        check(status == 2 and "is too high" in err and "lowest" not in err, f"--network {network} --q {q}: {status} {err!r}")


def check_failures(folder):
    outputs = [os.path.join(folder, n) for n in ("f.cir", "f.s2p", "f.txt")]
    for args, says in FAILS:
        status, out, err = run(args + ["--netlist", outputs[0], "--s2p", outputs[1], "-o", outputs[2]])
        check(status == 1 and out == "" and err.startswith("kestrel: ") and says in err, f"{args}: {status} {err!r}")
        check(not any(os.path.exists(p) for p in outputs), f"{args}: a file written")
        check(not [n for n in os.listdir(folder) if n.startswith(".")], f"{args}: a temporary file left")
    # An output that cannot be written: exit 1, the report not written either.
    status, out, err = run(D + ["--netlist", os.path.join(folder, "no/such/folder.cir")])
    check(status == 1 and out == "" and "folder.cir" in err, f"unwritable netlist: {status} {err!r}")
    # The input file is never an output.
    copy = os.path.join(folder, "in.s2p")
    with open(BFU, "rb") as f, open(copy, "wb") as g:
        data = f.read()
        g.write(data)
    status, _, err = run(["--design", copy, "--at", "915MHz", "-o", copy])
    with open(copy, "rb") as f:
        check(status == 2 and f.read() == data, f"-o onto the input: {status} {err!r}")


def check_report():
    for extra in ([], ["--for", "gain"], ["--q-inductor", "30", "--q-capacitor", "200", "--network", "tee", "--q", "3"],
                  ["--stabilise", "none"], ["--series", "exact", "--max-nf", "1.1"], ["--min-irl", "10"],
                  ["--degeneration", "1nH", "--min-irl", "14"], ["--min-irl", "10", "--q-inductor", "40"],
                  ["--stabilise", "input"], ["--stabilise", "both", "--max-nf", "1.2"], ["--bias", "feed"],
                  ["--bias", "feed", "--min-irl", "10", "--q-inductor", "40"]):
        status, out, err = run(D + extra)
        check(status == 0 and err == "", f"{extra}: {status} {err!r}")
        lines = out.splitlines()
        check(all(len(l) <= 80 for l in lines if not l.startswith("FILE: ")), f"{extra}: a report line over 80 columns")
        for heading in ("KESTREL DESIGN REPORT", "THE TRANSISTOR AT 915 MHZ", "STABILISER:", "TERMINATIONS",
                        "PARTS, INPUT TO OUTPUT", "MATCHING SOLUTIONS", "THE AMPLIFIER AT 915 MHZ", "1 DB GAIN BANDWIDTH"):
            check(any(l.startswith(heading) for l in lines), f"{extra}: no {heading!r}")
        check(("IDEAL PARTS" in out) == ("--q-inductor" not in extra), f"{extra}: IDEAL PARTS")
        if "--min-irl" in extra:
            check(any(l.startswith("SERIES FEEDBACK: LE1 ") for l in lines), f"{extra}: no series feedback")
            met = "--degeneration" not in extra  # 1 nH gives 12.5 dB, short of 14
            check(("RETURN-LOSS TARGETS AT F: MET" in lines) == met, f"{extra}: the targets' verdict")
            check(met or "  INPUT RETURN LOSS AT LEAST 14 DB: MISSED BY 1.47 DB, IT IS 12.53 DB" in lines,
                  f"{extra}: the shortfall")
        section = out.split("STABILISER BY PLACE", 1)[1].split("\n\n", 1)[0].splitlines() if "BY PLACE" in out else []
        places = [l[2:].split()[0] for l in section if l[2:].split()[:1] in (["INPUT"], ["OUTPUT"], ["BOTH"])]
        check(places == ([] if "none" in extra else ["INPUT", "OUTPUT", "BOTH"]), f"{extra}: the places {places}")
        rows = [l for l in lines if l.endswith("<- F") or l.endswith("UNSTABLE")]
        check(len([l for l in lines if l.strip().startswith("915 ")]) == 1, f"{extra}: the row of F")
        if "none" in extra:
            check(any(l.startswith("MAY OSCILLATE") for l in lines) and rows, f"{extra}: where it may oscillate")
        else:
            check("STABLE (MU > 1 AND MU' > 1) AT 38 OF 38 FREQUENCIES" in out, f"{extra}: not stable everywhere")


def check_limit_missed():
    """A limit below every stabilised transistor's NFmin: the lowest-noise
    design, exit 0, said in the report, or with --csv in a note."""
    args = ["--design", ATF36163, "--at", "4GHz", "--max-nf", "0.79"]
    for extra in ([], ["--csv"]):
        status, out, err = run(args + extra)
        noted = "note: no design meets '--max-nf' 0.79 dB at F: the lowest noise figure instead, 0.802 dB" in err
        check(status == 0 and noted == bool(extra) and (err == "") == (not extra), f"{extra}: {status} {err!r}")
        check(("NO DESIGN MEETS NF <= .79 DB" in out) == (not extra), f"{extra}: the report's line")
    status, out, err = run(["--design", ATF36163, "--at", "4GHz", "--max-nf", "0.9"])
    check(status == 0 and err == "" and "NO DESIGN MEETS" not in out, f"--max-nf 0.9: {status} {err!r}")


def check_hz_file():
    """A file in Hz for a band of GHz: the report in GHz, within 80 columns."""
    status, out, err = run(["--design", NO_NOISE, "--at", "35GHz", "--for", "gain"])
    lines = out.splitlines()
    check(status == 0 and all(len(l) <= 80 for l in lines if not l.startswith("FILE: ")), f"Hz file: {status} {err!r}, a line over 80 columns")
    check("AT 35 GHZ   GOAL: HIGHEST GAIN" in lines and any(l.startswith("BAND: 30 TO 40 GHZ,") for l in lines) and
          "e+" not in out, f"Hz file: the frequencies are not in GHz: {lines[:6]}")


def check_netlist_and_tou(folder):
    netlist, s2p = os.path.join(folder, "amp.cir"), os.path.join(folder, "AMP.s2p")
    status, out, err = run(D + ["--q-inductor", "30", "--netlist", netlist, "--s2p", s2p, "--csv"])
    check(status == 0 and out.startswith("freq_hz,s11_db,s21_db,s12_db,s22_db,nf_db,mu,mu_source,k,stable\n"),
          f"--csv: {status} {err!r}")
    with open(netlist) as f:
        lines = f.read().split("\n")
    # An includable subcircuit: no .end of its own.
    check(lines[-1] == "" and lines[-2] == ".ends amp" and ".end" not in lines, "netlist: .ends amp last, no .end")
    body = [l for l in lines[:-2] if not l.startswith("*")]
    check(body[0] == ".subckt amp in out", f"netlist: the subcircuit's head {body[:1]}")
    body = body[1:]
    check(lines[:len(lines) - 3 - len(body)] == [l for l in lines if l.startswith("*")], "netlist: comments first")
    check(sum(l.startswith("X1 ") for l in body) == 1 and all(l[0] in "RLCX" for l in body), f"netlist: {body}")
    check(any(l.startswith("RL1 ") for l in body), "netlist: the inductor's loss resistor RL1")
    nodes = {w for l in body for w in l.split()[1:3]}
    check({"in", "out", "0"} <= nodes, f"netlist: ports {nodes}")
    check(any("BFU520_05V0_010mA_NF_SP.s2p" in l for l in lines if l.startswith("*")), "netlist: names the file")
    # TOU in the dialogue reads the amplifier's file, with its noise data.
    status, screen, _ = run([], cwd=folder, typed=b"TOU\nAMP\n915E6\n50\n0\n50\n0\nEND\n")
    check(status == 0 and "NOISE DATA: MIN. NF =" in screen and "Not a number" not in screen,
          f"TOU does not read the amplifier back: {screen[-400:]!r}")


def touchstone_rows(text):
    """The S rows and the noise rows of a version 1 file, as readers tell
    them apart: the noise block begins at a frequency not above the last."""
    rows = [l.split("!")[0].split() for l in text.splitlines() if not l.startswith(("!", "#"))]
    rows = [[float(x) for x in r] for r in rows if r]
    s_rows = []
    while rows and (not s_rows or rows[0][0] > s_rows[-1][0]):
        s_rows.append(rows.pop(0))
    return s_rows, rows


def with_s21(magnitude, mhz="440"):
    """BFU520's file with S21 of the given magnitude at one frequency."""
    with open(BFU) as f:
        lines = f.read().split("\n")
    for k, l in enumerate(lines):
        words = l.split()
        if len(words) == 9 and words[0] == mhz:
            words[3] = magnitude
            lines[k] = " ".join(words)
    return "\n".join(lines)


def check_s2p_reads_back(folder):
    """Every .s2p a design writes reads back with --band, holds finite
    numbers, and starts its noise block below its last S frequency; what
    it leaves out it says, in the file and on standard error."""
    out = os.path.join(folder, "amp.s2p")
    tiny, zero = os.path.join(folder, "tiny.s2p"), os.path.join(folder, "zero.s2p")
    for path, magnitude in ((tiny, "1e-20"), (zero, "0")):
        with open(path, "w") as f:
            f.write(with_s21(magnitude))
    designs = [  # (arguments, noise rows, what stderr says)
        (D, 38, ""),
        (D + ["--from", "915MHz", "--to", "915MHz"], 0, "no noise block"),
        (["--design", tiny, "--at", "915MHz"], 37, "no noise row at 440 MHZ"),
    ]
    for args, noise_rows, says in designs:
        status, _, err = run(args + ["--s2p", out])
        with open(out) as f:
            text = f.read()
        s_rows, noise = touchstone_rows(text)
        band_status, _, band_err = run(["--band", out])
        check(status == 0 and band_status == 0, f"{args}: the s2p does not read back: {err!r} {band_err!r}")
        check("nan" not in text and "inf" not in text, f"{args}: the s2p holds a non-finite number")
        check(len(noise) == noise_rows and (not noise or noise[0][0] < s_rows[-1][0]), f"{args}: {len(noise)} noise rows")
        check((says in err and err.startswith("kestrel: " + out + ": note: ")) if says else err == "", f"{args}: {err!r}")
        check(not says or any(l.startswith("!") and says in l for l in text.splitlines()), f"{args}: the file does not say {says!r}")
    # S-parameters that are not numbers: no file at all, and nothing else written.
    report = os.path.join(folder, "report.txt")
    os.remove(out)
    status, stdout, err = run(["--design", zero, "--at", "915MHz", "--stabilise", "none", "--s2p", out, "-o", report])
    check(status == 1 and stdout == "" and err.startswith("kestrel: " + out + ": ") and "440 MHZ" in err,
          f"S-parameters not numbers: {status} {err!r}")
    check(not os.path.exists(out) and not os.path.exists(report), "S-parameters not numbers: a file written")


def check_feedback_note():
    """A return-loss target the CSV cannot show is said on standard error."""
    for target, says in (("25", True), ("10", False)):
        status, out, err = run(D + ["--min-irl", target, "--csv"])
        note = f"kestrel: {BFU}: note: '--min-irl {target}' missed by "
        check(status == 0 and out.startswith("freq_hz,") and (err.startswith(note) if says else err == ""),
              f"--min-irl {target} --csv: {status} {err!r}")


def main():
    check_usage()
    check_feedback_note()
    with tempfile.TemporaryDirectory(prefix="halcyon-design-cli-") as folder:
        check_failures(folder)
    check_report()
    check_limit_missed()
    check_hz_file()
    with tempfile.TemporaryDirectory(prefix="halcyon-design-cli-") as folder:
        check_netlist_and_tou(folder)
    with tempfile.TemporaryDirectory(prefix="halcyon-design-cli-") as folder:
        check_s2p_reads_back(folder)
    return finish(f"design command line: {len(USAGE)} usage errors, {len(FAILS)} failures")


if __name__ == "__main__":
    sys.exit(main())
