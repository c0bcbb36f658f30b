#include "cli/help.h"

#include "broadband/match.h"
#include "cli/design_outputs.h"
#include "design/design.h"
#include "lines/boards.h"
#include "numeric/shortest_text.h"
#include "numeric/version.h"

namespace kestrel::cli {

const char* const KESTREL_VERSION = "kestrel (HALCYON) " HALCYON_VERSION "\n";

namespace {

constexpr std::size_t WIDTH = 79, OPTION_COLUMN = 19, USAGE_COLUMN = 15;

// Words after `first` filled into lines of at most WIDTH characters, the
// lines after the first indented to `indent`.
std::string filled(std::string first, const std::string& words, std::size_t indent) {
    std::string text;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        if (first.size() > indent && first.size() + 1 + word.size() > WIDTH) {
            text += first + "\n";
            first = std::string(indent, ' ');
        } else if (first.size() > indent && first.back() != ' ') {
            first += ' ';
        }
        first += word;
        start = end + 1;
    }
    return text + first + "\n";
}

std::string option_line(const std::string& option, const std::string& what) {
    std::string first = "  " + option;
    first += std::string(first.size() < OPTION_COLUMN ? OPTION_COLUMN - first.size() : 1, ' ');
    return filled(first, what, OPTION_COLUMN);
}

// "[--netlist OUT.cir] [--s2p OUT.s2p] [--svg OUT.svg] [-o OUT]"
std::string outputs_usage() {
    std::string words;
    for (const DesignOutput& o : design_outputs())
        words += std::string(words.empty() ? "" : " ") + "[" + o.option + "\x01" + o.sample + "]";
    std::string text = filled(std::string(USAGE_COLUMN, ' '), words, USAGE_COLUMN);
    for (char& c : text)
        if (c == '\x01') c = ' ';
    return text;
}

std::string outputs_help() {
    std::string text;
    for (const DesignOutput& o : design_outputs())
        text += o.option == std::string(MAIN_OUTPUT) ? option_line("-o OUT", o.writes)
                                                     : option_line(std::string(o.option) + " OUT",
                                                                   std::string("with --design: ") + o.writes);
    return text;
}

// "fr4, ro4003c, ro4350b, rt5880, alumina"
std::string boards_list() {
    std::string names;
    for (const lines::Board& b : lines::boards()) names += std::string(names.empty() ? "" : ", ") + b.name;
    return names;
}

std::string help_text() {
    const std::string networks = design::network_words("|", "|");
    return
    "Usage: kestrel\n"
    "  or:  kestrel --band FILE [--csv] [--from F] [--to F] [-o OUT]\n"
    "  or:  kestrel --chart FILE --at F [--gain DB,...] [--nf DB,...]\n"
    "               [--mark-source Z] [--mark-load Z] [-o OUT.svg]\n"
    "  or:  kestrel --plot FILE [--from F] [--to F] [-o OUT.svg]\n"
    "  or:  kestrel --design FILE --at F [--for noise|gain | --max-nf DB]\n"
    "               [--network " + networks + " [--q Q]]\n"
    "               [--substrate SUBSTRATE [--line-z0 Z1[,Z2]]]\n"
    "               [--series E12|E24|E48|E96|exact]\n"
    "               [--parts ideal|0402|0603|FILE.csv]\n"
    "               [--q-inductor Q] [--q-capacitor Q] [--margin M]\n"
    "               [--stabilise auto|input|output|both|none] [--bias feed|none]\n"
    "               [--degeneration auto|none|L] [--min-irl DB] [--min-orl DB]\n"
    "               [--from F] [--to F] [--csv]\n"
    "               [--tolerance [N] [--tolerance-pct P] [--seed S]]\n"
    + outputs_usage() +
    "  or:  kestrel --match LOAD --from F1 --to F2 [--elements N]\n"
    "               [--series E12|E24|E48|E96|exact] [--q-inductor Q]\n"
    "               [--q-capacitor Q] [--csv] [--netlist OUT.cir] [--s2p OUT.s2p]\n"
    "               [--svg OUT.svg] [-o OUT]\n"
    "  or:  kestrel --line --substrate SUBSTRATE --width W --length L --from F\n"
    "               --to F [--points N] [--s2p OUT.s2p | --csv] [-o OUT]\n"
    "  or:  kestrel --line --substrate SUBSTRATE --z0 Z --at F [-o OUT]\n"
    "  or:  kestrel --parts-table 0402|0603|FILE.csv [-o OUT]\n"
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
    "  --csv            with --band, --design or --match: the values as CSV, one\n"
    "                   line per frequency (with --tolerance: per sample)\n"
    "  --chart FILE     two Smith charts (source and load plane) as SVG, with the\n"
    "                   stability, gain and noise circles and the match points\n"
    "  --at F           with --chart or --design: the frequency of the charts or\n"
    "                   of the design (required)\n"
    "  --gain DB,...    with --chart: gain circle levels in dB\n"
    "                   (default 1, 2 and 3 dB below MAG, or below MSG)\n"
    "  --nf DB,...      with --chart: noise circle levels in dB\n"
    "                   (default NFmin + 0.25, 0.5, 1 and 2 dB)\n"    "  --mark-source Z, --mark-load Z  with --chart: mark a source or load of Z\n"
    "                   ohms (25+10j, 25-j10 or 25,10) with its gain, noise\n"
    "                   figure and the other port's reflection\n"
    "  --plot FILE      gains and stability over frequency as SVG\n"
    "  --from F, --to F with --band, --plot or --design: the frequency range\n"
    "                   (default all); with --match the band (required)\n"
    "  --design FILE    an amplifier at F from FILE's transistor: a stabiliser where\n"
    "                   the transistor is not stable across the band, matching\n"
    "                   networks of standard parts, and the finished amplifier at\n"
    "                   every frequency; with --at F (required)\n"
    "  --for noise|gain with --design: the lowest noise figure (default) or the\n"
    "                   highest gain at F\n"
    "  --max-nf DB      with --design: the highest gain with a noise figure of at\n"
    "                   most DB at F\n"
    "  --network NAME   the matching networks, " + design::network_words(", ", " or ") + ":\n"
    "                   L-sections (default), pi or tee networks (--q Q, default\n"
    "                   the lowest Q); microstrip on --substrate S (required,\n"
    "                   as for --line below): stub, a line from the transistor\n"
    "                   and an open or shorted stub at the port; line-l, a line\n"
    "                   and a stub in either order\n"
    "  --line-z0 Z1[,Z2]  with stub or line-l: the line's and the stub's impedance\n"
    "                   (default 50 and 50 ohms), each 0.1 mm to 5 heights wide\n"
    "  --series NAME    standard values: E12, E24 (default), E48, E96 or exact\n"
    "  --parts T        with --design: the parts bought, each with its model and\n"
    "                   its tolerance as sold: the generic 0402 or 0603 table or\n"
    "                   FILE.csv (see --parts-table); ideal (default): ideal parts\n"
    "                   of the series\n"
    "  --q-inductor Q, --q-capacitor Q  ideal parts with loss (default none)\n"
    "  --margin M       mu and mu' of the stabilised transistor at least 1 + M\n"
    "                   (default " + numeric::shortest_text(design::DEFAULT_MARGIN) + ")\n"
    "  --stabilise auto|input|output|both|none  where the stabiliser goes: the best\n"
    "                   place (default), the input, the output, both ports, or no\n"
    "                   stabiliser\n"
    "  --bias feed|none with --design: DC blocks at both ports and a choke from\n"
    "                   each of the transistor's terminals to its supply node (vb,\n"
    "                   vc) bypassed to ground, all of it analysed (default none)\n"
    "  --degeneration auto|none|L  with --design: an inductor L (0.8nH) from the\n"
    "                   transistor's common terminal to ground, LE1 (default none;\n"
    "                   auto with a return-loss target: the value, 0.1 nH up to\n"
    "                   25 ohms at F in the series' steps, that meets the targets\n"
    "                   best for the goal); its Q is --q-inductor's\n"
    "  --min-irl DB, --min-orl DB  with --design: input and output return loss of\n"
    "                   at least DB at F; where no design meets them, the closest\n"
    "                   design, and by how much it misses\n"
    "  --tolerance [N]  with --design: N samples (default 1000) of the parts, each\n"
    "                   within its series' tolerance (E12 10 %, E24 5 %, E48 2 %,\n"
    "                   E96 1 %), its tolerance as sold with --parts, or\n"
    "                   --tolerance-pct P; the spread at F and the\n"
    "                   share stable at every frequency; --seed S (default 1)\n"
    "  --match LOAD     a ladder of at most --elements N reactive parts (default " +
    std::to_string(broadband::DEFAULT_PARTS) + ")\n"
    "                   matching the one-port load of LOAD (a version 1 .s1p file)\n"
    "                   to 50 ohms from F1 to F2: the load's fit, the Bode-Fano\n"
    "                   bound, the equal-ripple figure and what the ladder reaches\n"
    "                   with exact values and with --series parts; --netlist,\n"
    "                   --s2p and -o as for --design; --svg OUT.svg a picture:\n"
    "                   the return loss with the bound, a Smith chart of the\n"
    "                   load and the matched input over the band\n"
    "  --parts-table T  a parts table as CSV: the generic 0402 or 0603 table\n"
    "                   (typical multilayer parts with their models), or FILE.csv\n"
    "                   read, checked and written again: a start for a table of\n"
    "                   your own\n"
    + outputs_help() +
    "\n"
    "kestrel --line works a microstrip line on a board, without a FILE:\n"
    "  --line           with --width W and --length L: the line's S-parameters at\n"
    "                   50 ohms from --from F to --to F, N points (--points,\n"
    "                   default 101), as a report, --csv or a Touchstone file\n"
    "                   (--s2p OUT.s2p); with --z0 Z and --at F: the width for Z\n"
    "                   ohms at F, a quarter wave's length and the effective\n"
    "                   permittivity\n"
    "  --substrate S    with --line or --design: key=value,...: er, h, t, tand,\n"
    "                   rho (ohm m), rough,\n"
    "                   dielectric=constant|svensson, er-at=F (where er and tand\n"
    "                   hold, for svensson); or a board first, its figures then\n"
    "                   changed by key (ro4350b,h=0.254mm):\n"
    "                   " + boards_list() + "\n"
    "  W, L             lengths with their unit: 3mm, 35um, 20mil, 0.001m\n"
    "\n"
    "  --help           display this help and exit\n"
    "  --version        output version information and exit\n"
    "\n"
    "F is a frequency with an optional unit (2.4GHz, 2400MHz, 2.4e9Hz); without a\n"
    "unit it is in the file's unit (--line has no file: give the unit). FILE is a\n"
    "path of any name; the mode and FILE come in any order among the options\n"
    "(kestrel --band --csv FILE), and -- ends the options before a FILE whose name\n"
    "starts with -. With --csv, what the report's heading says about the file's\n"
    "data goes to standard error as notes.\n"
    "\n"
    "Exit status: 0 done; 1 a file that cannot be read or written, a frequency\n"
    "outside the file's range, no design that is stable, or no width for --z0;\n"
    "2 a usage error.\n";
}

}  // namespace

const std::string& kestrel_help() {
    static const std::string text = help_text();
    return text;
}

}  // namespace kestrel::cli
