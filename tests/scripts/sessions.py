"""Whole scripted sessions of the four programs, for the checks that cut or
garble their input. Each session is (program, typed lines, fixtures), the
fixtures being files put into the working folder before the run.

The kestrel session goes through every menu command once; the matching
sessions through two passes of their frame.
"""

# The made-up two-point Touchstone file of the scan's worked example, with a
# comment line before the option line.
TWO_POINTS_S2P = (
    b"! two points\r\n"
    b"! a comment\r\n"
    b"# GHZ S MA R 50\r\n"
    b"1.0 .80 -60 5.0 120 .05 40 .60 -30\r\n"
    b"2.0 .70 -100 3.5 95 .07 30 .50 -45\r\n"
)

# A version 2 two-port of the same kind: per-port references, the 12_21
# order, an information block and noise rows.
TWO_POINTS_TS = (
    b"[Version] 2.0\r\n"
    b"# GHz S MA R 50\r\n"
    b"[Number of Ports] 2\r\n"
    b"[Two-Port Data Order] 12_21\r\n"
    b"[Number of Frequencies] 2\r\n"
    b"[Number of Noise Frequencies] 2\r\n"
    b"[Reference] 50 25\r\n"
    b"[Begin Information]\r\nmade up\r\n[End Information]\r\n"
    b"[Network Data]\r\n"
    b"1.0 .80 -60 .05 40 5.0 120 .60 -30\r\n"
    b"2.0 .70 -100 .07 30 3.5 95 .50 -45\r\n"
    b"[Noise Data]\r\n"
    b"1.0 .9 .4 150 10\r\n"
    b"2.0 1.3 .35 170 12\r\n"
    b"[End]\r\n"
)

# A device file written the way SAVE writes it: four lines of S-parameters in
# print zones (real, imaginary, magnitude, angle), the description record,
# the comment record, and the closing Ctrl-Z.
OLD_DEVICE_S = (
    b" .3           -.4           .5            -53.1301 \r\n"
    b" 1            2             2.236068      63.43495 \r\n"
    b" .05          .02           .05385165     21.80141 \r\n"
    b" .4           -.3           .5            -36.8699 \r\n"
    b'"OLD",1.5,"GHZ",8,10,1.8\r\n'
    b'"AN OLDER DEVICE"\r\n'
    b"\x1a"
)

POL_DEVICE = [".6", "-160", "3", "80", ".045", "16", ".5", "-30"]
SOURCE_AND_LOAD = ["25", "10", "80", "-40"]

KESTREL = (
    ["POL"] + POL_DEVICE
    # The save question: Y runs the SAVE dialogue before the terminations.
    + ["Y", "FIRST", "2,GHZ", "10", "20", "2.5", '"A TEST, DEVICE"']
    + SOURCE_AND_LOAD
    + ["ZI", "N", "ZO", "N", "VG", "N", "PG", "N", "AG", "Y"]
    # TG with its dialogue: both terminals, a source sweep, then close.
    + ["TG", "BOTH", "100", "0", "20", "30", "OPT", "ZI", "10,-50,100,50,5", "OPT", "ZO",
       "20,-20,80,20,3", "NO", "Y"]
    # GC: two hardcopy offers, one change of both gains, then no change.
    + ["GC", "N", "N", "BOTH", "0", "0", "N", "NO"]
    + ["SC", "N", "N"]
    + ["NF", "1.5", ".5", "120", "2.5", "2", "N", "Y", "2.5", "N", "N"]
    + ["NU", "10", "N", "Y", "12", "N", "N"]
    + ["CZ", "ZO", "60", "10", "NO", "N"]
    + ["SP", "N"]
    + ["SAVE", "SECOND", "1,GHZ", "5", "10", "1", "COMMENT"]
    # NEW, by the device file just saved, after a listing.
    + ["NEW", "FILE", "FILES", "SECOND"] + SOURCE_AND_LOAD
    # NEW by the Touchstone file, then a menu TOU at another frequency.
    + ["NEW", "TOU", "TWO", "1.5"] + SOURCE_AND_LOAD
    + ["TOU", "2"] + SOURCE_AND_LOAD
    # NEW by a version 2 file found by its type .ts, between its points.
    + ["NEW", "TOU", "TWOV2", "1.5"] + SOURCE_AND_LOAD
    # NEW by rectangular entry, after leaving the file dialogue by QUIT.
    + ["NEW", "FILE", "QUIT", "RECT", ".3", "-.4", "1", "2", ".05", ".02", ".4", "-.3", "N"] + SOURCE_AND_LOAD
    + ["TG", "NO", "N", "END"]
)

# Two passes: the five values, wren's extra key, the closing question.
def matching_session(extra_key):
    first = ["10", "30", "20", "40", "1E8"] + extra_key + [""]
    second = ["0", "0", "0", "0", "2E8"] + extra_key + ["N"]
    return first + second


SESSIONS = {
    "kestrel": ("kestrel", KESTREL, {"TWO.S2P": TWO_POINTS_S2P, "TWOV2.ts": TWO_POINTS_TS, "OLD.S": OLD_DEVICE_S}),
    "wren": ("wren", matching_session([""]), {}),
    "heron": ("heron", matching_session([]), {}),
    "plover": ("plover", matching_session([]), {}),
}
