#!/usr/bin/env python3
"""Files and the printer when they fail, as kestrel meets them.

- A printer file LPT1 that cannot be written (a directory of that name, a
  link to /dev/full, a read-only file system) ends the run with the printer's
  "Device I/O error" report; an earlier printout stays as it was.
- SAVE onto a read-only file system says "Permission denied" and goes back
  to the menu, leaving the earlier device file byte for byte
  (test_kestrel_device_files.py covers an immutable folder, a full file
  system and the file size limit).
- A device file cut at every byte offset, read by FILE, is either read
  cleanly or refused with "Input past end of file", or where the cut leaves
  a lone sign or point as the last number, with "Device I/O error" (the
  field is not a number); which one is worked out below from where the cut
  falls. A refused file names itself on a line of its own and the name is
  asked again. A Touchstone file cut at every offset is read cleanly or
  refused the same way, and the parameter form is asked again. Never a
  crash, a hang, inf or nan.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, ends_with_report, final_report, finish, run_program, skip, tail, trouble  # noqa: E402
from sessions import OLD_DEVICE_S, POL_DEVICE, SOURCE_AND_LOAD, TWO_POINTS_S2P, TWO_POINTS_TS  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
NUMBER = re.compile(rb"[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?\Z")
NOT_FINITE = re.compile(rb"(?i)\b(inf|nan)\b")
EARLIER_PRINTOUT = b"\r\n AN EARLIER PRINTOUT\r\n"


def typed(lines):
    return "".join(line + "\n" for line in lines).encode()


# A hand-entered device, the terminations, then ZI with a hardcopy.
HARDCOPY_RUN = typed(["POL"] + POL_DEVICE + ["N"] + SOURCE_AND_LOAD + ["ZI", "Y", "END"])
SAVE_RUN = typed(["FILE", "OLD"] + SOURCE_AND_LOAD + ["SAVE", "OLD", "2,GHZ", "10", "20", "1.5", "NEWER", "END"])


class SmallDisk:
    """A tmpfs of its own, where the machine lets the test mount one."""

    def __init__(self, folder):
        self.folder = folder
        self.mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                                      capture_output=True).returncode == 0

    def read_only(self):
        return subprocess.run(["mount", "-o", "remount,ro", self.folder], capture_output=True).returncode == 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.mounted:
            subprocess.run(["umount", "-l", self.folder], capture_output=True)


def printer_cannot_be_written():
    cases = {"a directory": lambda lpt1: os.mkdir(lpt1),
             "a link to /dev/full": lambda lpt1: os.symlink("/dev/full", lpt1)}
    for what, make in cases.items():
        if what.endswith("/dev/full") and not os.path.exists("/dev/full"):
            skip("LPT1 as a link to /dev/full (no /dev/full here)")
            continue
        with tempfile.TemporaryDirectory(prefix="kestrel-lpt1-") as folder:
            make(os.path.join(folder, "LPT1"))
            run = run_program(KESTREL, HARDCOPY_RUN, folder=folder)
            check(trouble(run) is None and ends_with_report(run, "kestrel", "Device I/O error")
                  and final_report(run.screen)[2] == "LPT1",
                  f"LPT1 as {what}: the printer's Device I/O error", run)


def read_only_file_system():
    with tempfile.TemporaryDirectory(prefix="kestrel-ro-") as folder:
        with SmallDisk(folder) as disk:
            if not disk.mounted:
                skip("SAVE and a hardcopy onto a read-only file system (cannot mount a small file system here)")
                return
            for name, content in (("OLD.S", OLD_DEVICE_S), ("LPT1", EARLIER_PRINTOUT)):
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(content)
            if not disk.read_only():
                skip("SAVE and a hardcopy onto a read-only file system (cannot make the small file system read-only)")
                return
            run = run_program(KESTREL, SAVE_RUN, folder=folder, keep=("OLD.S",))
            check(trouble(run) is None and run.status == 0
                  and b"\nPermission denied: OLD.S\n\n WANT TO :\n" in run.screen,
                  "SAVE onto a read-only file system: Permission denied, then the menu", run)
            check(run.files.get("OLD.S") == OLD_DEVICE_S, "the earlier OLD.S is byte for byte as it was")
            check(sorted(os.listdir(folder)) == ["LPT1", "OLD.S"], f"nothing left behind: {os.listdir(folder)}")

            run = run_program(KESTREL, HARDCOPY_RUN, folder=folder, keep=("LPT1",))
            check(trouble(run) is None and ends_with_report(run, "kestrel", "Device I/O error"),
                  "a hardcopy onto a read-only file system: Device I/O error", run)
            check(run.files.get("LPT1") == EARLIER_PRINTOUT, "the earlier printout is as it was")


def device_file_outcome(content):
    """How FILE reads a device file cut to `content`: "clean", "past end" or
    "bad number", from where the cut falls in OLD_DEVICE_S."""
    lines = OLD_DEVICE_S.split(b"\r\n")
    end4 = sum(len(l) + 2 for l in lines[:4])       # just past line 4's line end
    end5 = end4 + len(lines[4]) + 2                  # just past line 5's line end
    start16 = OLD_DEVICE_S.rindex(b" ", 0, end4 - 3) + 1  # the sixteenth number
    cut = len(content)
    # The field in progress at the cut: what follows the last blank, comma or line end.
    partial = re.split(rb"[ ,\r\n]", content)[-1] if content else b""
    bad = partial != b"" and not NUMBER.match(partial)
    if cut <= start16:
        return "bad number" if bad else "past end"
    if cut <= end4:
        return "bad number" if bad else "clean"
    if cut <= end5:
        return "past end"
    return "clean"


def cut_files():
    device_run = typed(["FILE", "OLD"] + SOURCE_AND_LOAD + ["SP", "N", "END"])
    touchstone_run = typed(["TOU", "TWO", "1.5"] + SOURCE_AND_LOAD + ["SP", "N", "END"])
    jobs = [("OLD.S", OLD_DEVICE_S[:cut], device_run) for cut in range(len(OLD_DEVICE_S) + 1)]
    jobs += [("TWO.S2P", TWO_POINTS_S2P[:cut], touchstone_run) for cut in range(len(TWO_POINTS_S2P) + 1)]
    v2_run = typed(["TOU", "TWOV2", "1.5"] + SOURCE_AND_LOAD + ["SP", "N", "END"])
    jobs += [("TWOV2.ts", TWO_POINTS_TS[:cut], v2_run) for cut in range(len(TWO_POINTS_TS) + 1)]

    def one(job):
        name, content, session = job
        run = run_program(KESTREL, session, {name: content})
        where = f"{name} cut to {len(content)} bytes ({content[-20:]!r})"
        problem = trouble(run)
        if problem:
            return f"{where}: {problem}"
        if NOT_FINITE.search(run.screen):
            return f"{where}: inf or nan on the screen"
        if name == "OLD.S":
            expected = device_file_outcome(content)
            message = {"past end": "Input past end of file", "bad number": "Device I/O error"}.get(expected)
            refused = b"\n" + (message or "").encode() + b": OLD.S\n\nPARAMETER FILE NAME OR FILES OR QUIT? "
            good = (run.status == 0 and b": OLD.S\n" not in run.screen) if message is None else refused in run.screen
            if not good:
                return f"{where}: expected {expected}, status {run.status}\n    screen ends: {tail(run.screen)!r}"
        elif run.status != 0 and not ends_with_report(run, "kestrel"):
            return f"{where}: status {run.status}\n    screen ends: {tail(run.screen)!r}"
        elif b": TWO.S2P\n" in run.screen and b": TWO.S2P\n\nPARAMETER FORM = " not in run.screen:
            return f"{where}: refused without the form asked again\n    screen ends: {tail(run.screen)!r}"
        return None

    with ThreadPoolExecutor(max_workers=min(16, (os.cpu_count() or 2) * 2)) as pool:
        for problem in pool.map(one, jobs):
            check(problem is None, problem or "")
    return len(jobs)


printer_cannot_be_written()
if os.geteuid() == 0 and shutil.which("mount"):
    read_only_file_system()
else:
    skip("SAVE and a hardcopy onto a read-only file system (a small file system needs root)")
count = cut_files()
sys.exit(finish(f"{count} cut files read"))
