/*
 * Checks the geometry of drawn circuit symbols from their SVG text. The coordinates are read back
 * out of the path as points, then split into a distance along the lead and one across it, so that
 * one set of limits serves both directions. Wires are checked by their point list alone.
 */
#include "draw/symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y;
};

// The coordinates of a path's d attribute, in order.
std::vector<Point> points_of(const std::string& element) {
    // The space before the d keeps the search from stopping at an attribute such as id.
    const std::string d = element.substr(element.find(" d=\"") + 4);
    std::vector<double> numbers;
    const std::regex number(R"(-?\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(d.begin(), d.begin() + static_cast<long>(d.find('"')), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod(it->str()));
    std::vector<Point> out;
    // Pairing the numbers works only while each path command takes plain x y pairs; a
    // single-number command would shift all later points.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) out.push_back({numbers[i], numbers[i + 1]});
    return out;
}

// Each symbol, along a horizontal and a vertical lead: it starts and ends on
// the lead's ends, and its body keeps to SYMBOL_LENGTH along the lead's middle
// and SYMBOL_HALF_WIDTH across it.
TEST(Symbols, BodiesOnTheirLeads) {
    const struct {
        double x0, y0, x1, y1;
    } leads[] = {{100, 50, 200, 50}, {30, 20, 30, 140}};
    for (draw::Symbol s : {draw::Symbol::resistor, draw::Symbol::inductor, draw::Symbol::capacitor})
        for (const auto& l : leads) {
            const std::vector<Point> p = points_of(draw::two_terminal(s, l.x0, l.y0, l.x1, l.y1));
            ASSERT_GE(p.size(), 4u);
            EXPECT_EQ(p.front().x, l.x0);
            EXPECT_EQ(p.front().y, l.y0);
            EXPECT_EQ(p.back().x, l.x1);
            EXPECT_EQ(p.back().y, l.y1);
            // On the vertical lead x and y swap roles: across is measured from x = 30, along from
            // the middle at y = 80.
            const bool across_y = l.y0 == l.y1;
            const double middle = across_y ? (l.x0 + l.x1) / 2 : (l.y0 + l.y1) / 2;
            bool off_lead = false;
            for (const Point& q : p) {
                const double along = across_y ? q.x : q.y, across = across_y ? q.y - l.y0 : q.x - l.x0;
                EXPECT_LE(std::fabs(across), draw::SYMBOL_HALF_WIDTH + 0.01);
                // Points on the lead may lie anywhere along it; only those off it belong to the
                // body and must stay near the middle.
                if (std::fabs(across) > 0.01) {
                    off_lead = true;
                    EXPECT_LE(std::fabs(along - middle), draw::SYMBOL_LENGTH / 2 + 0.01);
                }
            }
            // A bare straight line would pass all the checks above.
            EXPECT_TRUE(off_lead) << "a symbol with no body";
        }
}

TEST(Symbols, WireThroughItsPoints) {
    EXPECT_NE(draw::wire({1, 2, 3, 4, 5, 6}).find("points=\"1,2 3,4 5,6 \""), std::string::npos);
}

}  // namespace
