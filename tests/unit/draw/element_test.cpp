// The element builder: attributes in the order given, values escaped,
// coordinates and numbers in their texts.
#include "draw/element.h"

#include <gtest/gtest.h>

#include "draw/svg.h"

namespace {

TEST(Element, AttributesInOrderEscapedAndNumbered) {
    draw::Element e("circle");
    // The sum 0.1 + 0.2 shows that number() keeps every digit the double needs, while px() rounds
    // to two decimals: 12.3456 gives 12.35, and -0.001 gives 0 without a minus sign.
    e.attr("class", "gain").number("data-radius", 0.1 + 0.2).px("cx", 12.3456).px("cy", -0.001).attr("data-name", "a<b&\"");
    EXPECT_EQ(e.line(), "<circle class=\"gain\" data-radius=\"0.30000000000000004\" cx=\"12.35\" cy=\"0\" "
                        "data-name=\"a&lt;b&amp;&quot;\"/>\n");
    // An empty value makes attr_if() leave the attribute out, so stroke-dasharray is missing and
    // stroke stays.
    EXPECT_EQ(draw::line(0, 1.5, 2, 3).attr_if("stroke-dasharray", "").attr_if("stroke", "red").str(),
              "<line x1=\"0\" y1=\"1.5\" x2=\"2\" y2=\"3\" stroke=\"red\"/>");
    EXPECT_EQ(draw::text_at(1, 2).attr("fill", "x").text("1 < 2"), "<text x=\"1\" y=\"2\" fill=\"x\">1 &lt; 2</text>\n");
    EXPECT_EQ(draw::group("grid").open() + draw::group_end(), "<g class=\"grid\">\n</g>\n");
    // The inner element has to arrive as finished markup: wrap() puts it in unescaped, where
    // text() above escapes its argument.
    EXPECT_EQ(draw::Element("clipPath").attr("id", "c").wrap(draw::rect(0, 0, 1, 1).str()),
              "<clipPath id=\"c\"><rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></clipPath>\n");
}

TEST(Element, PointsAndPaths) {
    draw::PointList points;
    points.add(1, 2);
    points.add(3.004, 4.006);
    // Each point ends with a space, the last one too.
    EXPECT_EQ(points.str(), "1,2 3,4.01 ");
    draw::PathData d;
    d.move_to(0, 0);
    d.line_to(10, -5.5);
    d.close();
    EXPECT_EQ(d.str(), "M0 0 L10 -5.5 Z ");
}

TEST(Element, CoordinateText) {
    EXPECT_EQ(draw::px(2.0), "2");
    EXPECT_EQ(draw::px(-0.004), "0");
    EXPECT_EQ(draw::px(1.005e3), "1005");
    // Infinity here and NaN below come out as zero, which keeps the text a valid number.
    EXPECT_EQ(draw::px(1.0 / 0.0), "0");
    EXPECT_EQ(draw::fixed(12.345, 2), "12.35");
    EXPECT_EQ(draw::fixed(0.0 / 0.0, 2), "0.00");
}

}  // namespace
