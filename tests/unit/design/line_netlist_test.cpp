// A stub design's netlist: each microstrip line a SPICE T element between
// its nodes and ground, after exactly one comment naming its strip, an open
// stub's far end on a node of its own, a shorted stub's via after it; and
// the lines listed in the report's parts and in the bill of materials.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "band/band_source.h"
#include "band/design_source.h"
#include "design/design.h"
#include "design/outputs.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(LineNetlist, EachLineAfterOneComment) {
    const std::string file = HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/VMMK1218_2V20mA.s2p";
    const auto read = kestrel::band::read_band_source(file);
    ASSERT_TRUE(read.source);
    const design::BandInput band = kestrel::band::design_band(*read.source, file, {0, read.source->points.size()}, 10e9);
    design::DesignOptions o;
    o.network = design::NetworkChoice(design::Network::stub);
    lines::Substrate s;
    s.er = 3.66, s.h = 0.508e-3, s.t = 35e-6, s.tand = 0.0037, s.rho = 1.72e-8;
    o.network.substrate = s;
    const auto outcome = design::design_amplifier(band, o);
    ASSERT_TRUE(outcome.design) << outcome.error;
    const auto text = lines_of(design::design_netlist(*outcome.design, band, "amp"));
    const std::regex comment(R"(\* (TL\d+) microstrip W=\d+\.\d{4}mm L=\d+\.\d{4}mm( via)?)");
    const std::regex element(R"((TL\d+) (\S+) 0 (\S+) 0 Z0=[0-9.]+ TD=[0-9.]+[pn])");
    std::map<std::string, int> nodes;  // how often each node is met on an element's line
    for (const std::string& l : text) {
        if (l.empty() || l[0] == '*' || l[0] == '.') continue;
        std::istringstream words(l);
        std::string w;
        words >> w;
        while (words >> w) ++nodes[w];
    }
    int found = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(text[i], m, element)) continue;
        ++found;
        ASSERT_GT(i, 0u);
        std::smatch c;
        ASSERT_TRUE(std::regex_match(text[i - 1], c, comment)) << text[i - 1];
        EXPECT_EQ(c[1], m[1]);
        EXPECT_FALSE(i >= 2 && std::regex_match(text[i - 2], comment)) << "two comments before " << m[1];
        const std::string far = m[3];
        if (c[2].matched) {
            ASSERT_LT(i + 1, text.size());
            EXPECT_EQ(text[i + 1].rfind("LV" + std::string(m[1]) + " " + far + " 0 ", 0), 0u) << text[i + 1];
        } else if (far == std::string(m[1]) + "_end") {
            EXPECT_EQ(nodes[far], 1) << "an open stub's end is its own";
        }
    }
    EXPECT_GE(found, 2);
    // The bill of materials lists each line with the comment's length and width.
    std::map<std::string, std::pair<double, std::string>> etched;  // ref: length in metres, width text
    for (const std::string& l : lines_of(design::design_bom(*outcome.design, band))) {
        std::smatch m;
        if (std::regex_match(l, m, std::regex(R"((TL\d+),TL,([^,]+),microstrip [a-z ]+ W=([0-9.]+)mm,,[a-z ]+network,)")))
            etched[m[1]] = {std::stod(m[2]), m[3]};
    }
    EXPECT_EQ(static_cast<int>(etched.size()), found);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        std::smatch c;
        if (!std::regex_match(text[i], c, comment)) continue;
        const std::string ref = c[1];
        ASSERT_TRUE(etched.count(ref)) << ref;
        const std::regex dims(R"(\* TL\d+ microstrip W=([0-9.]+)mm L=([0-9.]+)mm.*)");
        std::smatch d;
        ASSERT_TRUE(std::regex_match(text[i], d, dims));
        EXPECT_NEAR(etched[ref].first * 1e3, std::stod(d[2]), 5e-4) << ref;
        EXPECT_NEAR(std::stod(etched[ref].second), std::stod(d[1]), 5e-4) << ref;
    }
    const std::string report = design::design_report(*outcome.design, band);
    EXPECT_NE(report.find("  TL1   INPUT NETWORK, "), std::string::npos);
    EXPECT_NE(report.find(" MM, Z0 "), std::string::npos);
}

}  // namespace
