// kestrel --design --parts: what the option sets, a user's table read by
// the run (a copy of a generic table gives the same design as the table
// itself), the bill of materials, and a table the design cannot use.
#include <gtest/gtest.h>

#include <string>

#include <cstdio>
#include <sstream>

#include "../console/temp_dir.h"
#include "band/band_source.h"
#include "cli/command_line.h"
#include "cli/run.h"
#include "parts/csv.h"
#include "parts/generic.h"
#include "parts/model.h"

namespace {

using kestrel::cli::parse_command_line;

const std::string FIXTURE = HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/BFU520_05V0_010mA_NF_SP.s2p";

TEST(DesignParts, WhatTheOptionSets) {
    const auto ideal = parse_command_line({"--design", "a.s2p", "--at", "1", "--tolerance"});
    ASSERT_TRUE(ideal.request) << ideal.usage_error;
    EXPECT_EQ(ideal.request->design.parts_name, "ideal");
    EXPECT_FALSE(ideal.request->design.table);
    EXPECT_FALSE(ideal.request->tolerance->as_sold);
    const auto generic = parse_command_line({"--design", "a.s2p", "--at", "1", "--parts", "0603", "--tolerance"});
    ASSERT_TRUE(generic.request) << generic.usage_error;
    ASSERT_TRUE(generic.request->design.table);
    EXPECT_EQ(*generic.request->design.table, *parts::generic_table("0603"));
    EXPECT_TRUE(generic.request->tolerance->as_sold);
    EXPECT_FALSE(generic.request->design.series_given);
    // A user's table is read by the run; the last --parts wins.
    const auto mine = parse_command_line(
        {"--design", "a.s2p", "--at", "1", "--parts", "0402", "--parts=mine.csv", "--series", "E12", "--bom", "b.csv"});
    ASSERT_TRUE(mine.request) << mine.usage_error;
    EXPECT_EQ(mine.request->design.parts_name, "mine.csv");
    EXPECT_FALSE(mine.request->design.table);
    EXPECT_TRUE(mine.request->design.series_given);
    EXPECT_EQ(mine.request->file_of("--bom"), "b.csv");
    const auto empty = parse_command_line({"--design", "a.s2p", "--at", "1", "--parts="});
    EXPECT_EQ(empty.usage_error, "option '--parts' needs parts: ideal, 0402, 0603 or a CSV file");
    const auto q = parse_command_line({"--design", "a.s2p", "--at", "1", "--parts", "0402", "--q-inductor", "30"});
    EXPECT_EQ(q.usage_error, "'--q-inductor' and '--q-capacitor' go with '--parts ideal'");
    EXPECT_TRUE(parse_command_line({"--design", "a.s2p", "--at", "1", "--parts", "ideal", "--q-inductor", "30"}).request);
    const auto band = parse_command_line({"--band", "a.s2p", "--parts", "0402"});
    EXPECT_EQ(band.usage_error, "'--parts' goes with '--design' only");
}

TEST(DesignParts, AUsersCopyOfATableDesignsAsTheTable) {
    halcyon_test::TempDir dir;
    dir.write("mine.csv", parts::parts_csv(*parts::generic_table("0402")));
    const std::vector<std::string> common = {"--design", FIXTURE, "--at", "915MHz", "--tolerance", "50"};
    auto run = [&](const std::string& parts, const std::string& name) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--parts", parts, "-o", name + ".txt", "--bom", name + "-bom.csv"});
        return kestrel::cli::run_command_line(args);
    };
    ASSERT_EQ(run("0402", "generic"), 0);
    ASSERT_EQ(run("mine.csv", "mine"), 0);
    std::string report = dir.read("mine.txt");
    for (std::size_t at; (at = report.find("mine.csv")) != std::string::npos;) report.replace(at, 8, "0402");
    EXPECT_EQ(report, dir.read("generic.txt"));
    EXPECT_NE(report.find("PARTS: 0402, EACH WITH ITS MODEL"), std::string::npos);
    EXPECT_NE(report.find("EACH PART WITHIN ITS TOLERANCE AS SOLD"), std::string::npos);
    EXPECT_EQ(dir.read("mine-bom.csv"), dir.read("generic-bom.csv"));
    EXPECT_EQ(dir.read("mine-bom.csv").rfind("ref,kind,value,package,tolerance,function,part_number\nC1,C,", 0), 0u);
}

// A part's two-port mounted in series, from its model, at each frequency,
// every number to 17 digits so that it reads back to the same double.
std::string measured_file(const parts::Part& part, const std::vector<double>& freqs) {
    std::string text = "# HZ S RI R 50\n";
    for (const double f : freqs) {
        const twoport::Mat2 s = parts::series_s_parameters(parts::impedance(part, f));
        char line[512];
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", f, s.m11.real(),
                      s.m11.imag(), s.m21.real(), s.m21.imag(), s.m12.real(), s.m12.imag(), s.m22.real(), s.m22.imag());
        text += line;
    }
    return text;
}

// The CSV's row at F, its fields.
std::vector<double> row_at(const std::string& csv, const std::string& f) {
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(f + ",", 0) != 0) continue;
        std::vector<double> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field.empty() ? NAN : std::stod(field));
        return fields;
    }
    return {};
}

// The ref,kind,value columns of a bill of materials.
std::string values_of(const std::string& bom) {
    std::istringstream lines(bom);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        std::size_t comma = line.find(',');
        comma = line.find(',', comma + 1);
        out += line.substr(0, line.find(',', comma + 1)) + "\n";
    }
    return out;
}

TEST(DesignParts, MeasuredFilesOfTheGenericModelsDesignAsTheModels) {
    halcyon_test::TempDir dir;
    // The transistor's frequencies and F: the files cover every frequency
    // the design is analysed at, so that none is interpolated.
    const auto read = kestrel::band::read_band_source(FIXTURE);
    ASSERT_TRUE(read.source);
    std::vector<double> freqs;
    for (std::size_t k = 0; k < read.source->points.size(); ++k) freqs.push_back(read.source->points.freq_hz(k));
    freqs.insert(std::upper_bound(freqs.begin(), freqs.end(), 915e6), 915e6);
    // The capacitors and inductors around the design's values measured,
    // the others (and the resistors) by their model.
    parts::PartsTable table = *parts::generic_table("0402");
    int files = 0;
    for (parts::Part& p : table.parts) {
        const bool near = p.kind == parts::Kind::C ? p.value >= 1e-12 && p.value <= 6e-12
                                                   : p.kind == parts::Kind::L && p.value >= 3e-9 && p.value <= 22e-9;
        if (!near) continue;
        p.file = "m" + std::to_string(++files) + ".s2p";
        dir.write(p.file, measured_file(p, freqs));
    }
    dir.write("table.csv", parts::parts_csv(table));
    const std::vector<std::string> common = {"--design", FIXTURE, "--at", "915MHz", "--csv"};
    auto run = [&](const std::string& parts, const std::string& name) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--parts", parts, "-o", name + ".csv", "--bom", name + "-bom.csv", "--netlist",
                                 name + ".cir"});
        return kestrel::cli::run_command_line(args);
    };
    ASSERT_EQ(run("0402", "generic"), 0);
    ASSERT_EQ(run("table.csv", "measured"), 0);
    EXPECT_EQ(values_of(dir.read("measured-bom.csv")), values_of(dir.read("generic-bom.csv")));
    const auto generic = row_at(dir.read("generic.csv"), "9.15e+08"), measured = row_at(dir.read("measured.csv"), "9.15e+08");
    ASSERT_EQ(generic.size(), measured.size());
    ASSERT_FALSE(generic.empty());
    for (std::size_t i = 0; i < generic.size(); ++i)
        if (!std::isnan(generic[i])) {
            EXPECT_NEAR(measured[i], generic[i], 1e-6) << i;
        }
    // Drawn as the parts they are; no bench of plain elements holds them.
    std::vector<std::string> svg = common;
    svg.insert(svg.end(), {"--parts", "table.csv", "--svg", "m.svg", "-o", "m.txt"});
    ASSERT_EQ(kestrel::cli::run_command_line(svg), 0);
    EXPECT_NE(dir.read("m.svg").find("data-ref=\"C1\""), std::string::npos);
    std::vector<std::string> bench = common;
    bench.insert(bench.end(), {"--parts", "table.csv", "--bench", "b.cir", "-o", "b.txt"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(kestrel::cli::run_command_line(bench), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kestrel: b.cir: the bench has no model of a measured part: use a table of models\n");
    EXPECT_EQ(dir.read("b.txt"), "<missing>");
    // The measured parts are X lines of their files.
    const std::string netlist = dir.read("measured.cir");
    EXPECT_NE(netlist.find("\nXC1 in "), std::string::npos) << netlist;
    EXPECT_NE(netlist.find("* XC1: capacitor 0402 measured, the two-port of m"), std::string::npos) << netlist;
}

TEST(DesignParts, ATableTheDesignCannotUse) {
    halcyon_test::TempDir dir;
    dir.write("short.csv", std::string(parts::CSV_HEADER) + "\nC,1e-12,0402,0.05pF,,c1p.s2p,,,,,\n");
    dir.write("c1p.s2p", "# HZ S RI R 50\n1e9 0 0 1 0 1 0 0 0\n2e9 0 0 1 0 1 0 0 0\n");
    dir.write("broken.csv", "kind,value\nC,1e-12\n");
    const std::pair<const char*, const char*> cases[] = {
        {"short.csv", "short.csv: c1p.s2p: its points do not cover the band of the design"},
        {"broken.csv", "broken.csv:"},
        {"absent.csv", "absent.csv: "},
    };
    // An output over the table would lose it.
    dir.write("mine.csv", parts::parts_csv(*parts::generic_table("0402")));
    testing::internal::CaptureStderr();
    EXPECT_EQ(kestrel::cli::run_command_line({"--design", FIXTURE, "--at", "915MHz", "--parts", "mine.csv", "--bom",
                                              "./mine.csv"}),
              2);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind(
                  "kestrel: the output file './mine.csv' is the parts table 'mine.csv'\n", 0),
              0u);
    EXPECT_EQ(dir.read("mine.csv"), parts::parts_csv(*parts::generic_table("0402")));
    for (const auto& [table, message] : cases) {
        SCOPED_TRACE(table);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kestrel::cli::run_command_line({"--design", FIXTURE, "--at", "915MHz", "--parts", table}), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(std::string("kestrel: ") + message, 0), 0u) << err;
    }
}

}  // namespace
