// The transistor's subcircuit name in the netlist: the file's own name
// where it is a plain SPICE word, never a ground, one name for one file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "design/outputs.h"

namespace {

TEST(DeviceName, PlainNamesStayAsTheFileHasThem) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"BFU520_05V0_010mA_NF_SP.s2p", "BFU520_05V0_010mA_NF_SP"},
        {"/data/parts/BFP450_3V040M.s2p", "BFP450_3V040M"},
        {"a_b.s2p", "a_b"},
        {"2SC3356-R25.S2P", "2SC3356-R25"},
        {"gnd2.s2p", "gnd2"},
        {"ts.s2p", "ts"},
        {"v2_ports.ts", "v2_ports"},
    };
    for (const auto& c : cases) EXPECT_EQ(design::device_name(c.file), c.name) << c.file;
}

TEST(DeviceName, OtherNamesWrittenOutByteByByte) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"gnd.s2p", "ts_gnd"},   {"GND.s2p", "ts_GND"},     {"0.s2p", "ts_0"},
        {"a=b.s2p", "ts_a_3db"}, {"a b.s2p", "ts_a_20b"},   {"ts_x.s2p", "ts_ts_5fx"},
        {".s2p", "ts__2es2p"},   {"BFU.v2.s2p", "ts_BFU_2ev2"}, {"\xff.s2p", "ts__ff"},
    };
    for (const auto& c : cases) EXPECT_EQ(design::device_name(c.file), c.name) << c.file;
}

std::string folded(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Names that met before (a=b and a_b, gnd and ground, the encoded mark)
// and every single byte: all SPICE words, none a ground, no two alike even
// to a simulator that folds letter case.
TEST(DeviceName, OneNameForOneFileNeverAGround) {
    std::vector<std::string> stems = {"a=b", "a_b", "a_3db", "ts_a_3db", "TS_a_3db", "gnd", "ts_gnd", "0", "ts_0",
                                      "", "_", "-", "a.b", "a_2eb", "ts_", "ts"};
    for (int c = 1; c < 256; ++c) {
        if (c == '/') continue;
        stems.push_back(std::string(1, static_cast<char>(c)));
        stems.push_back("x" + std::string(1, static_cast<char>(c)) + "y");
    }
    std::map<std::string, std::string> seen;  // folded name -> stem
    for (const std::string& stem : stems) {
        const std::string name = design::device_name("folder/" + stem + ".s2p");
        SCOPED_TRACE(stem + " -> " + name);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        }));
        EXPECT_NE(folded(name), "0");
        EXPECT_NE(folded(name), "gnd");
        const auto [at, fresh] = seen.emplace(folded(name), stem);
        EXPECT_TRUE(fresh || folded(at->second) == folded(stem)) << "also " << at->second;
    }
}

}  // namespace
