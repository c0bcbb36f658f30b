// The terminal dialogue and VG on a scripted console: what they leave in
// the program state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/testing.h"
#include "device_fixture.h"
#include "kestrel/gains.h"
#include "kestrel/impedance.h"
#include "kestrel/precision.h"
#include "kestrel/report_lines.h"

namespace kestrel {
namespace {

using testing::device_a;
using testing::gains_of;
using testing::polar_device;
using testing::terminate;

// Runs in a folder of its own, so the printer file LPT1 lands there.
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("kestrel-dialogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    bool printed() const { return std::filesystem::exists(dir_ / "LPT1"); }

private:
    std::filesystem::path old_, dir_;
};

TEST(FaultMessage, StandsOnALineOfItsOwn) {
    console::ScriptedSession session("");
    put_fault(numeric::Fault::overflow);
    console::put_text(console::SCREEN, "K =");
    put_fault(numeric::Fault::division_by_zero);
    EXPECT_EQ(session.screen(), "Overflow\nK =\nDivision by zero\n");
}

// An entry says whether it finished; one that ends on a fault shows the
// message last and keeps the terminations it had not finished.
TEST(EntryDialogues, SayWhetherTheyFinished) {
    struct Case {
        bool (*entry)(State&);
        const char* typed;
        bool finished;
        bool terminations_kept;
    };
    const Case cases[] = {
        {SourceEntry, "-50\n1E-38\n", false, true},  // the reflection overflows
        {LoadEntry, "-50\n1E-38\n", false, true},
        {SourceEntry, "30\n0\n", true, false},
        {LoadEntry, "30\n0\n", true, false},
        {DeviceEntry, "RECT\n3E38\n3E38\n", false, true},  // |S11| overflows
    };
    for (const Case& c : cases) {
        State s = device_a();
        terminate(s, 25, 10, 80, -40);
        const State before = s;
        console::ScriptedSession session(c.typed);
        EXPECT_EQ(c.entry(s), c.finished) << c.typed;
        EXPECT_EQ(s.T == before.T, c.terminations_kept) << c.typed;
        const std::string screen = session.screen();
        EXPECT_EQ(screen.ends_with("\nOverflow\n"), !c.finished) << screen;
    }
}

using TerminalDialogueTest = InTempFolder;

TEST_F(TerminalDialogueTest, ClosingHardcopyShowsTheTerminationsInForce) {
    State s = device_a();
    terminate(s, 25, 10, 80, -40);
    {
        console::ScriptedSession session("NO\nY\n");
        TerminalDialogue(s);
    }
    EXPECT_FALSE(s.CZMODE);
    EXPECT_TRUE(printed());
}

TEST_F(TerminalDialogueTest, AnyOtherClosingAnswerPrintsNothing) {
    State s = device_a();
    terminate(s, 25, 10, 80, -40);
    console::ScriptedSession session("OPTIMUM\ny\n");
    TerminalDialogue(s);
    EXPECT_FALSE(s.CZMODE);
    EXPECT_FALSE(printed());
}

TEST_F(TerminalDialogueTest, AFaultInAReportEndsTheDialogue) {
    // |S11| = 1: the maximum unilateral gain has no finite value.
    State s = polar_device({1, 30}, {2, 0}, {0.1f, 0}, {0.5f, 0});
    terminate(s, 25, 10, 80, -40);
    console::ScriptedSession session("ZI\n30\n0\n");
    TerminalDialogue(s);
    EXPECT_FALSE(s.CZMODE);
    // The message ends the report, and no further question is asked.
    const std::string screen = session.screen();
    EXPECT_EQ(screen.rfind("Division by zero\n") + 17, screen.size()) << screen;
    EXPECT_EQ(screen.find("WANT HARDCOPY"), std::string::npos);
    // The new source stays; the gains before the fault are those of it.
    EXPECT_FLOAT_EQ(s.T.ZS.re, 0.6f);
    EXPECT_EQ(gains_of(s).stop.at, TransducerGains::Value::GUMAX);
    EXPECT_FALSE(printed());
}

TEST_F(TerminalDialogueTest, ChangesInTheOrderTheUserReadsThem) {
    State s = device_a();
    terminate(s, 25, 10, 80, -40);
    console::ScriptedSession session("BOTH\n100\n0\n20\n30\nNO\nN\n");
    TerminalDialogue(s);
    std::string screen = session.screen();
    std::size_t source = screen.find("REAL OF SOURCE Z =");
    std::size_t output = screen.find("OUTPUT REF. COEF.");
    std::size_t load = screen.find("REAL OF LOAD Z =");
    std::size_t input = screen.find("INPUT REF. COEF.");
    std::size_t gains = screen.find("TRANSDUCER POWER GAIN");
    ASSERT_NE(gains, std::string::npos);
    EXPECT_LT(source, output);
    EXPECT_LT(output, load);
    EXPECT_LT(load, input);
    EXPECT_LT(input, gains);
    EXPECT_EQ(screen.find("WANT HARDCOPY"), screen.rfind("WANT HARDCOPY")) << "only the closing one";
}

TEST_F(TerminalDialogueTest, AChoiceWithoutAFiniteValueInOhmsEndsTheSweep) {
    // A source of 5E38 ohms, kept because the one point of the grid (a
    // pure reactance) is not stable; in ohms it is beyond single precision.
    State s = device_a();
    terminate(s, 25, 10, 80, -40);
    s.T.ZS = {1E37f, 1};
    s.T.GAMMAS = reflection_of(s.T.ZS);
    const Terminations before = s.T;
    console::ScriptedSession session("OPT\nZI\n0,0,0,0,0\n");
    TerminalDialogue(s);
    EXPECT_FALSE(s.CZMODE);
    const std::string screen = session.screen();
    const std::string ending = "NO STABLE POINT OF THE GRID IMPROVES THE GAIN\nZin =\nOverflow\n";
    ASSERT_GE(screen.size(), ending.size());
    EXPECT_EQ(screen.substr(screen.size() - ending.size()), ending) << screen;
    EXPECT_EQ(screen.find("TRANSDUCER POWER GAIN"), std::string::npos);
    EXPECT_EQ(s.T, before);
}

using VoltageGainTest = InTempFolder;

TEST_F(VoltageGainTest, UsesTheInputCoefficientOfThePresentLoad) {
    State s = device_a();
    terminate(s, 25, 10, 80, -40);
    console::ScriptedSession session("N\n");
    VGReport(s);
    // |AV| = 8.4175143 at 79.5794886 degrees, worked independently.
    EXPECT_NE(session.screen().find("VOLTAGE GAIN = 8.41751"), std::string::npos) << session.screen();
    EXPECT_NE(session.screen().find("PHASE SHIFT = 79.579"), std::string::npos) << session.screen();
}

}  // namespace
}  // namespace kestrel
