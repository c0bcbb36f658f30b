// The device file: what SAVE writes, and that FILE reads back what SAVE
// wrote, for values that print in every form of the number text.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "../console/temp_dir.h"
#include "console/number_text.h"
#include "console/testing.h"
#include "kestrel/commands.h"

namespace kestrel {
namespace {

// The description as typed at the SAVE prompts: the type, frequency and
// unit, volts, current, noise figure and a comment in quotes with commas.
const std::string TYPED = "NE-71000\n-2.5E-3,GHZ\n1E+30\n-.000001\n1234567\n\"Lot 5, bias 3V, 10mA\"\n";

State awkward_device() {
    State s;
    const float values[16] = {
        -0.5f,   1e-30f,   FLT_MAX,   -FLT_MIN,   // S11: SR SI SM SA
        1.2345678e7f, -3.3e-12f, 2.0f / 3, 1e-7f,  // S12
        1e-45f,  -1e30f,   123456.7f, -99999.99f,  // S21
        0.1f,    1e-8f,    -0.05f,    359.9999f,   // S22
    };
    const int order[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (int e = 0; e < 4; ++e) {
        auto [i, j] = order[e];
        s.device.two_port.S(i, j) = {values[4 * e], values[4 * e + 1], values[4 * e + 2], values[4 * e + 3]};
    }
    return s;
}

TEST(DeviceFile, SaveThenFileReadsBackWhatWasSaved) {
    halcyon_test::TempDir dir;
    State saved = awkward_device();
    {
        console::ScriptedSession session(TYPED);
        SaveDialogue(saved);
    }
    EXPECT_EQ(saved.device.FILENAME, "NE-71000.S");

    State read;
    read.device.FILENAME = "NE-71000.S";
    {
        console::ScriptedSession session("");
        ReadDeviceFile(read);
    }
    // The file holds the number text: seven significant digits.
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            SCOPED_TRACE(10 * i + j);
            const SParameter &r = read.device.two_port.S(i, j), &w = saved.device.two_port.S(i, j);
            EXPECT_EQ(console::number_text(r.re), console::number_text(w.re));
            EXPECT_EQ(console::number_text(r.im), console::number_text(w.im));
            EXPECT_EQ(console::number_text(r.mag), console::number_text(w.mag));
            EXPECT_EQ(console::number_text(r.ang), console::number_text(w.ang));
        }
    }
    const DeviceInfo typed{"NE-71000", -2.5e-3f, "GHZ", 1e30f, -1e-6f, 1234567.0f, "Lot 5, bias 3V, 10mA"};
    EXPECT_TRUE(read.device.info == typed);
    EXPECT_TRUE(saved.device.info == typed);
}

TEST(DeviceFile, SixLinesInZonesAndRecordsThenCtrlZ) {
    halcyon_test::TempDir dir;
    State s;
    // S11 = .5 at 0 degrees; the others chosen so that each column shows.
    TwoPortData& dev = s.device.two_port;
    dev.S(1, 1) = {.5f, 0, .5f, 0};
    dev.S(1, 2) = {-1.5f, 2, 2.5f, 126.8699f};
    // A 14-character number fills its zone: the zone move goes on to the
    // zone after next.
    dev.S(2, 1) = {-1.234568e-12f, 3, 3, 90};
    dev.S(2, 2) = {1e-7f, -12345678, 12345678, -90};
    {
        console::ScriptedSession session("DEMO1\n2,GHZ\n10\n20\n1.5\nSAMPLE\n");
        SaveDialogue(s);
    }
    const std::string expected =
        " .5           " " 0            " " .5           " " 0 \r\n"
        "-1.5          " " 2            " " 2.5          " " 126.8699 \r\n"
        "-1.234568E-12 " "              " " 3            " " 3            " " 90 \r\n"
        " .0000001     " "-1.234568E+07 " "              " " 1.234568E+07 " "              " "-90 \r\n"
        "\"DEMO1\",2,\"GHZ\",10,20,1.5\r\n"
        "\"SAMPLE\"\r\n"
        "\x1a";
    EXPECT_EQ(dir.read("DEMO1.S"), expected);
}

TEST(DeviceFile, OnlyTheSParameterLinesLeaveTheDescription) {
    halcyon_test::TempDir dir;
    dir.write("FOUR.S", " 1 \r\n 2 \r\n 3 \r\n 4 5 6 7 8 9 10 11 12 13 14 15 16\r\n\x1a");
    State s;
    s.device.FILENAME = "FOUR.S";
    s.device.info.TYPE = "BEFORE";
    s.device.info.NFDB = 2;
    State expected = s;
    for (int k = 0; k < 4; ++k) expected.device.two_port.elements[static_cast<std::size_t>(k)] =
        {float(4 * k + 1), float(4 * k + 2), float(4 * k + 3), float(4 * k + 4)};
    {
        console::ScriptedSession session("");
        ReadDeviceFile(s);
    }
    EXPECT_TRUE(s == expected) << "the S-parameters read, all else as it was";
}

TEST(DeviceFile, TheLastOfSeveralDescriptionsHolds) {
    halcyon_test::TempDir dir;
    dir.write("TWO.S",
              "1 2 3 4\r\n5 6 7 8\r\n9 10 11 12\r\n13 14 15 16\r\n"
              "\"FIRST\",1,\"MHZ\",2,3,4\r\n\"one\"\r\n"
              "\"SECOND\",5,\"GHZ\",6,7,8\r\n\"two, with a comma\"\r\n\x1a");
    State s;
    s.device.FILENAME = "TWO.S";
    {
        console::ScriptedSession session("");
        ReadDeviceFile(s);
    }
    EXPECT_EQ(s.device.info.TYPE, "SECOND");
    EXPECT_EQ(s.device.info.FREQ, 5);
    EXPECT_EQ(s.device.info.FUNIT, "GHZ");
    EXPECT_EQ(s.device.info.NFDB, 8);
    EXPECT_EQ(s.device.info.COMMENTS, "two, with a comma");
}

TEST(DeviceFile, TextsWithDoubleQuotesAreAskedAgain) {
    // A record cannot hold a double quote inside a text: the file would not
    // read back. The answer is bad typing, as a bad number is.
    halcyon_test::TempDir dir;
    State s;
    std::string screen;
    {
        console::ScriptedSession session("NE\"71\nNE71\n2,G\"HZ\n2,GHZ\n1\n2\n3\n5\" wide\n5 in wide\n");
        SaveDialogue(s);
        screen = session.screen();
    }
    EXPECT_EQ(s.device.info.TYPE, "NE71");
    EXPECT_EQ(s.device.info.FUNIT, "GHZ");
    EXPECT_EQ(s.device.info.COMMENTS, "5 in wide");
    EXPECT_EQ(screen,
              "\nTYPE OF TRANSISTOR ? NE\"71\n\nRedo from start\nTYPE OF TRANSISTOR ? NE71\n\n"
              "ENTER FREQUENCY, {MHZ or GHZ}). ? 2,G\"HZ\n\nRedo from start\n"
              "ENTER FREQUENCY, {MHZ or GHZ}). ? 2,GHZ\n"
              "ENTER OPERATING VOLTS. ? 1\nENTER OPERATING CURRENT (MA). ? 2\nENTER NOISE FIGURE (DB). ? 3\n"
              "ENTER COMMENTS. ? 5\" wide\n\nRedo from start\nENTER COMMENTS. ? 5 in wide\n");
    State read;
    read.device.FILENAME = "NE71.S";
    {
        console::ScriptedSession session("");
        ReadDeviceFile(read);
    }
    EXPECT_EQ(read.device.info.COMMENTS, "5 in wide");
}

}  // namespace
}  // namespace kestrel
