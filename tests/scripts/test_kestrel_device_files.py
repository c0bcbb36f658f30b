#!/usr/bin/env python3
"""kestrel's device files where a fixed transcript cannot reach: the FILES
listing (it shows the working folder's path and the free space) and a SAVE
that cannot be written (the old file must stay as it was)."""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, runner, skip  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
KESTREL = os.path.join(BIN, "kestrel")

# A device file as SAVE writes it: S11 .5 at 0 degrees and so on.
OLD_FILE = (b" .5            0             .5            0 \r\n"
            b" .1            0             .1            0 \r\n"
            b" 2             0             2             0 \r\n"
            b" .4            0             .4            0 \r\n"
            b"\"DEMO1\",2,\"GHZ\",10,20,1.5\r\n"
            b"\"SAMPLE\"\r\n\x1a")

run = runner(KESTREL, timeout=30, encoding="latin-1")


def after_banner(screen):
    return screen[screen.index("PARAMETER FORM"):]


LISTING_RUN = "FILE\nFILES\nQUIT\nFILE\nFILES\nDEMO1\n50\n0\n50\n0\nSP\nN\nEND\n"

# {dir} is the working folder; {free} the free-space line, checked apart.
LISTING_SCREEN = """PARAMETER FORM = ('POL' OR 'RECT' OR 'FILE' OR 'TOUchstone file' )? FILE


PARAMETER FILE NAME OR FILES OR QUIT? FILES

{dir}
AMP     .S        B       .S        C       .S        DEMO1   .S        
LONGNAME.S        
{free}


PARAMETER FILE NAME OR FILES OR QUIT? QUIT


PARAMETER FORM = ('POL' OR 'RECT' OR 'FILE' OR 'TOUchstone file' )? FILE


PARAMETER FILE NAME OR FILES OR QUIT? FILES

{dir}
AMP     .S        B       .S        C       .S        DEMO1   .S        
LONGNAME.S        
{free}


PARAMETER FILE NAME OR FILES OR QUIT? DEMO1

"""


def files_and_quit():
    with tempfile.TemporaryDirectory(prefix="kestrel-files-") as folder:
        for name in ("DEMO1.S", "AMP.S", "LONGNAME.S", "B.S", "C.S"):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(OLD_FILE)
        open(os.path.join(folder, "NOTES.TXT"), "w").close()
        status, screen, errors = run(cwd=folder, typed=LISTING_RUN.encode())
        check(status == 0 and not errors, f"FILES run ended with status {status}: {errors}")
        shown = after_banner(screen)
        free = re.findall(r"^ \d+ Bytes free$", shown, re.M)
        check(len(free) == 2, f"two free-space lines of the number text and 'Bytes free': {free}")
        expected = LISTING_SCREEN.format(dir=os.path.realpath(folder), free=free[0] if free else "")
        check(shown.startswith(expected), "FILES and QUIT screen:\n" + shown[:len(expected) + 200])
        # DEMO1 was read: SP shows its description.
        check(" TRANSISTOR = DEMO1\n FREQUENCY =  2  GHZ\n" in shown, "SP after FILE shows the file's description")


SAVE_RUN = "FILE\nDEMO1\n50\n0\n50\n0\nSAVE\nDEMO1\n5,GHZ\n12\n30\n2.5\nNEWER\nSP\nN\nEND\n"


def save_fails(folder, message, preexec=None):
    """A SAVE that cannot be written says why on a line of its own and goes
    back to the menu: the session goes on, the description in force and the
    old file stay as they were, and no temporary file is left."""
    status, screen, errors = run(cwd=folder, typed=SAVE_RUN.encode(), preexec=preexec)
    check(status == 0 and not errors, f"{message}: status {status}, expected 0: {errors}")
    check(f"\n{message}: DEMO1.S\n\n WANT TO :\n" in screen,
          f"{message}: the failure's line, then the menu, in\n{screen[-1500:]}")
    check("FREQUENCY =  5  GHZ" not in screen and " TRANSISTOR = DEMO1\n FREQUENCY =  2  GHZ\n" in screen,
          f"{message}: SP shows the description read by FILE")
    with open(os.path.join(folder, "DEMO1.S"), "rb") as f:
        check(f.read() == OLD_FILE, f"{message}: the old DEMO1.S is as it was")
    leftovers = [n for n in os.listdir(folder) if n not in ("DEMO1.S", "filler", "LPT1")]
    check(not leftovers, f"{message}: nothing else left in the folder: {leftovers}")


def save_beyond_file_size_limit():
    # A limit on the size of files a process may write stands for a full
    # disk and works for every user, root included.
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))

    with tempfile.TemporaryDirectory(prefix="kestrel-save-") as folder:
        with open(os.path.join(folder, "DEMO1.S"), "wb") as f:
            f.write(OLD_FILE)
        save_fails(folder, "Disk full", limit)


def save_into_read_only_folder():
    with tempfile.TemporaryDirectory(prefix="kestrel-save-") as folder:
        with open(os.path.join(folder, "DEMO1.S"), "wb") as f:
            f.write(OLD_FILE)
        if os.geteuid() == 0:
            # Permissions do not hold root back; an immutable folder does.
            if subprocess.run(["chattr", "+i", folder], capture_output=True).returncode != 0:
                skip("SAVE into a read-only folder (no immutable folders here)")
                return
            try:
                save_fails(folder, "Permission denied")
            finally:
                subprocess.run(["chattr", "-i", folder])
        else:
            os.chmod(folder, 0o555)
            try:
                save_fails(folder, "Permission denied")
            finally:
                os.chmod(folder, 0o755)


def save_onto_full_file_system():
    if os.geteuid() != 0 or not shutil.which("mount"):
        skip("SAVE onto a full file system (a small file system needs root)")
        return
    with tempfile.TemporaryDirectory(prefix="kestrel-full-") as folder:
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                          capture_output=True).returncode != 0:
            skip("SAVE onto a full file system (cannot mount a small file system)")
            return
        try:
            with open(os.path.join(folder, "DEMO1.S"), "wb") as f:
                f.write(OLD_FILE)
            try:
                with open(os.path.join(folder, "filler"), "wb") as f:
                    while True:
                        f.write(b"x" * 1024)
                        f.flush()
            except OSError:
                pass
            save_fails(folder, "Disk full")
        finally:
            subprocess.run(["umount", folder])


files_and_quit()
save_beyond_file_size_limit()
save_into_read_only_folder()
save_onto_full_file_system()
sys.exit(finish("ok"))
