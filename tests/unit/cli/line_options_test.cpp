// kestrel --line on the command line: the substrate's text, lengths with
// their units, the two forms (a band of S-parameters, a width for an
// impedance) and every usage error, refused at the parse with exit 2.
#include <gtest/gtest.h>

#include "band/band_source.h"
#include "cli/command_line.h"
#include "cli/line_options.h"
#include "cli/line_texts.h"
#include "cli/run.h"

namespace {

using kestrel::cli::Mode;
using kestrel::cli::parse_command_line;
using kestrel::cli::line_option::parse_length;
using kestrel::cli::line_option::parse_substrate;

std::string line_of(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    return line;
}

TEST(LineCommandLine, Lengths) {
    const std::pair<const char*, double> cases[] = {
        {"1.55mm", 1.55e-3}, {"35um", 35e-6}, {"20mil", 508e-6}, {"0.001m", 1e-3}, {"3MM", 3e-3}, {"0mm", 0},
        {"3", -1},           {"mm", -1},      {"-1mm", -1},      {"3 mm", -1},     {"3cm", -1},  {"1e999mm", -1},
    };
    for (const auto& [text, metres] : cases) {
        const auto l = parse_length(text);
        EXPECT_EQ(l.has_value(), metres >= 0) << text;
        if (l) {
            EXPECT_DOUBLE_EQ(*l, metres) << text;
        }
    }
}

TEST(LineCommandLine, Substrates) {
    std::string error;
    const auto s = parse_substrate("er=4.413,h=1.55mm,t=35um,tand=0.0182,rho=1.7e-8,rough=0.15um", error);
    ASSERT_TRUE(s) << error;
    EXPECT_DOUBLE_EQ(s->er, 4.413);
    EXPECT_DOUBLE_EQ(s->h, 1.55e-3);
    EXPECT_DOUBLE_EQ(s->t, 35e-6);
    EXPECT_DOUBLE_EQ(s->tand, 0.0182);
    EXPECT_DOUBLE_EQ(s->rho, 1.7e-8);
    EXPECT_DOUBLE_EQ(s->rough, 0.15e-6);
    EXPECT_EQ(s->dielectric, lines::Dielectric::constant);
    const auto wide = parse_substrate("er=4.4,h=1.6mm,dielectric=svensson,er-at=2GHz", error);
    ASSERT_TRUE(wide) << error;
    EXPECT_EQ(wide->dielectric, lines::Dielectric::svensson);
    EXPECT_DOUBLE_EQ(wide->er_at_hz, 2e9);
    // A board by name, its figures then changed key by key.
    const auto board = parse_substrate("ro4350b,h=0.254mm", error);
    ASSERT_TRUE(board) << error;
    EXPECT_DOUBLE_EQ(board->er, 3.66);
    EXPECT_DOUBLE_EQ(board->h, 0.254e-3);
}

TEST(LineCommandLine, SubstrateErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "an empty item"},
        {"er=4", "it needs 'er' and 'h' above 0 (or a board's name first)"},
        {"er=0.5,h=1mm", "'er' needs a number from 1 to 128: '0.5'"},
        {"er=4,h=1", "'h' needs a length with its unit (mm, um, mil or m): '1'"},
        {"er=4,h=1mm,tand=1", "'tand' needs a number from 0 to below 1: '1'"},
        {"er=4,h=1mm,rho=-1", "'rho' needs a resistivity in ohm m, from 0 to below 1: '-1'"},
        {"er=4,h=1mm,t=1mm", "'t' is not below 'h'"},
        {"er=4,h=1mm,dielectric=debye", "'dielectric' is constant or svensson, not 'debye'"},
        {"er=4,h=1mm,er-at=1", "'er-at' needs a frequency with its unit from 1kHz to 1THz: '1'"},
        {"er=4,h=1mm,er-at=5THz", "'er-at' needs a frequency with its unit from 1kHz to 1THz: '5THz'"},
        {"er=4,,h=1mm", "an empty item"},
        {"er=1.5,h=1mm,tand=0.3,dielectric=svensson", "with 'dielectric=svensson' this er and tand fall below 1 before 1 THz"},
        {"er=4,h", "'h' is not key=value"},
        {"h=1mm,fr4", "the board 'fr4' comes first"},
        {"fr5", "'fr5' is neither a key (er, h, t, tand, rho, rough, dielectric, er-at) nor a board "
                "(fr4, ro4003c, ro4350b, rt5880, alumina)"},
        {"er=4,h=1mm,w=2mm", "'w' is neither a key (er, h, t, tand, rho, rough, dielectric, er-at) nor a board "
                             "(fr4, ro4003c, ro4350b, rt5880, alumina)"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(parse_substrate(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(LineCommandLine, Requests) {
    const auto band = parse_command_line({"--substrate", "fr4", "--width=3mm", "--line", "--length", "25mm", "--from",
                                          "0.2GHz", "--to", "20GHz", "--points", "11", "--csv"});
    ASSERT_TRUE(band.request) << band.usage_error;
    EXPECT_EQ(band.request->mode, Mode::line);
    EXPECT_DOUBLE_EQ(*band.request->line.width, 3e-3);
    EXPECT_EQ(band.request->line.points, 11u);
    const auto width = parse_command_line({"--line", "--substrate", "rt5880", "--z0", "50", "--at", "10GHz"});
    ASSERT_TRUE(width.request) << width.usage_error;
    EXPECT_DOUBLE_EQ(*width.request->line.z0, 50);
    EXPECT_EQ(width.request->line.points, 101u);
}

TEST(LineCommandLine, UsageErrors) {
    const std::vector<std::string> band = {"--line", "--substrate", "fr4", "--width", "3mm", "--length", "25mm"};
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = band;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--line"}, "'--line' needs '--substrate'"},
        {{"--line", "--substrate", "fr4"}, "'--line' needs '--width' and '--length', or '--z0' and '--at'"},
        {{"--line", "x.s2p", "--substrate", "fr4"}, "'--line' takes no FILE: what is 'x.s2p'?"},
        {{"--line", "--design", "x.s2p"}, "'--design' cannot be combined with another of --band, --chart, --plot, --design, --match and --line"},
        {{"--line=x"}, "option '--line' takes no argument"},
        {{"--line", "--substrate", "fr4", "--width", "3mm"}, "'--width' needs '--length'"},
        {{"--line", "--substrate", "fr4", "--length", "3mm"}, "'--length' needs '--width'"},
        {band, "'--line' with '--width' needs '--from' and '--to'"},
        {with({"--from", "1GHz"}), "'--line' with '--width' needs '--from' and '--to'"},
        {with({"--from", "1", "--to", "2GHz"}), "'--from' needs a unit with '--line' (as 2.4GHz)"},
        {with({"--from", "0GHz", "--to", "2GHz"}), "'--from' is not above 0 Hz"},
        {with({"--from", "3GHz", "--to", "2GHz"}), "'--from' is above '--to'"},
        {with({"--from", "2GHz", "--to", "2GHz"}), "'--from' and '--to' are one frequency: give '--points 1' for it alone"},
        {with({"--from", "1GHz", "--to", "2GHz", "--at", "1GHz"}), "'--at' goes with '--z0', not '--width'"},
        {with({"--from", "1GHz", "--to", "2GHz", "--csv", "--s2p", "a.s2p"}), "'--s2p' and '--csv' cannot be combined"},
        {with({"--from", "1GHz", "--to", "2GHz", "-o", "a", "--s2p", "a.s2p"}), "'--s2p' and '-o' cannot be combined"},
        {with({"--from", "1GHz", "--to", "2GHz", "--points", "0"}), "invalid number of points for '--points': '0' (1 to 1000000)"},
        {with({"--from", "1GHz", "--to", "2GHz", "--netlist", "a.cir"}), "'--netlist' goes with '--design' or '--match'"},
        {with({"--from", "1GHz", "--to", "2GHz", "--gain", "1"}), "'--gain' goes with '--chart' only"},
        {{"--line", "--substrate", "fr4", "--width", "0.01mm", "--length", "1mm", "--from", "1GHz", "--to", "2GHz"},
         "'--width' is outside the formulas' range, W/h from 0.01 to 100"},
        {{"--line", "--substrate", "fr4", "--width", "3", "--length", "1mm"},
         "invalid width for '--width': '3' (above 0, with mm, um, mil or m)"},
        {{"--line", "--substrate", "fr4", "--width", "0mm"}, "invalid width for '--width': '0mm' (above 0, with mm, um, mil or m)"},
        {{"--line", "--substrate", "fr4", "--length", "-1mm"},
         "invalid length for '--length': '-1mm' (0 or more, with mm, um, mil or m)"},
        {{"--line", "--substrate", "er=2"}, "invalid substrate for '--substrate': it needs 'er' and 'h' above 0 (or a board's name first)"},
        {{"--line", "--substrate", "fr4", "--z0", "50"}, "'--z0' needs '--at'"},
        {{"--line", "--substrate", "fr4", "--z0", "-5"}, "invalid impedance for '--z0': '-5' (ohms above 0)"},
        {{"--line", "--substrate", "fr4", "--z0", "50", "--at", "1"}, "'--at' needs a unit with '--line' (as 2.4GHz)"},
        {{"--line", "--substrate", "fr4", "--z0", "50", "--at", "1GHz", "--width", "3mm"}, "'--z0' and '--width' cannot be combined"},
        {{"--line", "--substrate", "fr4", "--z0", "50", "--at", "1GHz", "--from", "1GHz"},
         "'--from' goes with '--width' and '--length', not '--z0'"},
        {{"--line", "--substrate", "fr4", "--z0", "50", "--at", "1GHz", "--s2p", "a.s2p"},
         "'--s2p' goes with '--width' and '--length', not '--z0'"},
        {{"--band", "x.s2p", "--substrate", "fr4"}, "'--substrate' goes with '--design' or '--line'"},
        {{"--csv"}, "no option selects --band, --chart, --plot, --design, --match or --line"},
    };
    for (const auto& [args, message] : cases) {
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << line_of(args);
        EXPECT_EQ(p.usage_error, message) << line_of(args);
        testing::internal::CaptureStderr();
        const int status = kestrel::cli::run_command_line(args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << line_of(args);
        EXPECT_EQ(err, std::string("kestrel: ") + message + "\nTry 'kestrel --help' for more information.\n");
    }
}

// An impedance no width in the formulas' range gives is no usage error: the
// run says what the range gives and ends with 1.
TEST(LineCommandLine, ImpedanceOutOfReach) {
    testing::internal::CaptureStderr();
    const int status = kestrel::cli::run_command_line({"--line", "--substrate", "fr4", "--z0", "1000", "--at", "1GHz"});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("kestrel: no width gives 1000 ohms at 1 GHz on this substrate: W/h from 0.01 to 100 gives ", 0), 0u)
        << err;
}

}  // namespace

namespace {

// The line's Touchstone file reads back, through the band side's reader,
// to the line's own S-parameters at every frequency (the reader keeps
// single precision, as kestrel's TOU does).
TEST(LineCommandLine, TouchstoneReadsBack) {
    const auto p = parse_command_line({"--line", "--substrate", "ro4350b", "--width", "1.1mm", "--length", "12mm",
                                       "--from", "0.5GHz", "--to", "30GHz", "--points", "7", "--s2p", "x.s2p"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const std::vector<kestrel::cli::LinePoint> points = kestrel::cli::line_points(*p.request);
    std::string refusal;
    const std::string text = kestrel::cli::line_touchstone(p.request->line, points, refusal);
    ASSERT_EQ(refusal, "");
    // Points closer than a double tells apart would read back as a noise block.
    std::vector<kestrel::cli::LinePoint> twice = {points[0], points[0]};
    EXPECT_EQ(kestrel::cli::line_touchstone(p.request->line, twice, refusal), "");
    EXPECT_NE(refusal, "");
    refusal.clear();
    const kestrel::band::SourceRead read = kestrel::band::parse_band_source(text, "x.s2p");
    ASSERT_TRUE(read.source) << read.error.message;
    ASSERT_EQ(read.source->points.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const kestrel::band::BandPoint b = read.source->points[k];
        EXPECT_NEAR(b.freq_hz, points[k].line.f_hz, 1e-6 * points[k].line.f_hz);
        EXPECT_NEAR(std::abs(b.s11 - points[k].s.m11), 0, 1e-6) << k;
        EXPECT_NEAR(std::abs(b.s21 - points[k].s.m21), 0, 1e-6) << k;
        EXPECT_NEAR(std::abs(b.s22 - points[k].s.m22), 0, 1e-6) << k;
    }
}

}  // namespace

namespace {

// The CSV: its header, then a row per point whose numbers read back to
// the line's values; an empty field where a value has no finite result.
TEST(LineCommandLine, CsvRows) {
    const auto p = parse_command_line({"--line", "--substrate", "fr4", "--width", "3mm", "--length", "25mm", "--from",
                                       "1GHz", "--to", "2GHz", "--points", "2", "--csv"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const std::vector<kestrel::cli::LinePoint> points = kestrel::cli::line_points(*p.request);
    const std::string csv = kestrel::cli::line_csv(points);
    ASSERT_EQ(csv.rfind(kestrel::cli::LINE_CSV_HEADER, 0), 0u);
    std::size_t start = std::string(kestrel::cli::LINE_CSV_HEADER).size();
    for (const kestrel::cli::LinePoint& point : points) {
        const std::size_t end = csv.find('\n', start);
        std::vector<double> fields;
        for (std::size_t at = start; at <= end;) {
            const std::size_t comma = std::min(csv.find(',', at), end);
            fields.push_back(std::stod(csv.substr(at, comma - at)));
            at = comma + 1;
        }
        ASSERT_EQ(fields.size(), 8u);
        EXPECT_EQ(fields[0], point.line.f_hz);
        EXPECT_EQ(fields[3], std::abs(point.s.m21));
        EXPECT_EQ(fields[5], point.line.z0);
        EXPECT_EQ(fields[6], point.line.eeff);
        start = end + 1;
    }
    EXPECT_EQ(start, csv.size());
    // Far beyond the formulas' range the impedance has no finite value.
    kestrel::cli::LinePoint wild = points.front();
    wild.line.z0 = std::nan("");
    EXPECT_NE(kestrel::cli::line_csv({wild}).find(",,"), std::string::npos);
}

}  // namespace
