/*
 * Holds the fixed texts that run_command_line prints for --help and --version before it reads any
 * file. The header must stay included here: a const object at namespace scope is private to its
 * source file unless an earlier extern declaration says otherwise, and band_main.cpp would then
 * fail to link.
 */
#include "band/band_main.h"

namespace kestrel::band {

// Carries its own newline, since the caller adds only a flush.
const char* const KESTREL_VERSION = "kestrel (HALCYON) 3.3\n";

// One string made of adjacent literals, which the language joins with nothing between them: each
// piece needs its own \n, or two lines run together. Lines are wrapped by hand to fit 80 columns.
// The text is not derived from the parser or the exit codes, so a changed option, default or
// status has to be changed here as well. Options that belong to one mode name that mode in their
// description.
const char* const KESTREL_HELP =
    "Usage: kestrel\n"
    "  or:  kestrel --band FILE [--csv] [--from F] [--to F] [-o OUT]\n"
    "  or:  kestrel --chart FILE --at F [--gain DB,...] [--nf DB,...] [-o OUT.svg]\n"
    "  or:  kestrel --plot FILE [--from F] [--to F] [-o OUT.svg]\n"
    "  or:  kestrel --help | --version\n"
    "Analyse a small-signal RF transistor amplifier from its S-parameters.\n"
    "\n"
    "Without options kestrel is the interactive program: it asks for the device's\n"
    "S-parameters (typed, from a device file or from a Touchstone file at one\n"
    "frequency) and the terminations, then offers its analyses by menu codes.\n"
    "Hardcopy goes to the file LPT1 in the current folder.\n"
    "\n"
    "With options kestrel analyses a Touchstone two-port file across its band and\n"
    "never reads standard input:\n"
    "  --band FILE      K, mu, |Delta|, MAG or MSG, GUmax and the noise parameters\n"
    "                   at each frequency of FILE, then a summary\n"
    "  --csv            with --band: the same values as CSV, one line per frequency\n"
    "  --chart FILE     two Smith charts (source and load plane) as SVG, with the\n"
    "                   stability, gain and noise circles and the match points\n"
    "  --at F           with --chart: the frequency of the charts (required)\n"
    "  --gain DB,...    with --chart: gain circle levels in dB\n"
    "                   (default 1, 2 and 3 dB below MAG, or below MSG)\n"
    "  --nf DB,...      with --chart: noise circle levels in dB\n"
    "                   (default NFmin + 0.25, 0.5, 1 and 2 dB)\n"
    "  --plot FILE      gains and stability over frequency as SVG\n"
    "  --from F, --to F with --band or --plot: the frequency range (default all)\n"
    "  -o OUT           write to OUT (replaced only once complete) instead of\n"
    "                   standard output\n"
    "  --help           display this help and exit\n"
    "  --version        output version information and exit\n"
    "\n"
    "F is a frequency with an optional unit (2.4GHz, 2400MHz, 2.4e9Hz); without a\n"
    "unit it is in the file's unit. FILE is a path of any name.\n"
    "\n"
    "Exit status: 0 done; 1 a file that cannot be read or written, or a frequency\n"
    "outside the file's range; 2 a usage error.\n";

}  // namespace kestrel::band
