#include "matching/frame.h"

#include <string>

#include "console/lifetime.h"
#include "console/input.h"
#include "console/output.h"
#include "matching/circuits.h"
#include "numeric/checked.h"
#include "numeric/constants.h"

namespace matching {
namespace {

using console::SCREEN;
using console::Sep;
using Wide = long double;

// Shown in place of the solutions while the frequency is 0: every element
// value would divide by the angular frequency.
constexpr std::string_view NO_FREQUENCY = "FREQUENCY IS 0: ENTER THE FREQUENCY IN HZ";

struct Field {
    std::string_view label;
    float Values::*value;
};

Field field(Edit edit) {
    switch (edit) {
        case Edit::Ri: return {"Ri= ", &Values::Ri};
        case Edit::Xi: return {"Xi= ", &Values::Xi};
        case Edit::Ro: return {"Ro= ", &Values::Ro};
        case Edit::Xo: return {"Xo= ", &Values::Xo};
        case Edit::FREQUENCY: break;
    }
    return {"FREQUENCY=", &Values::FREQUENCY};
}

void blank_lines(int n) {
    for (int i = 0; i < n; ++i) console::new_line(SCREEN);
}

void EditValues(const FrameTable& table, Values& values) {
    console::put_tab(SCREEN, 20);
    console::put_line(SCREEN, "******************");
    for (Edit edit : table.order) {
        Field f = field(edit);
        float& value = values.*f.value;
        console::put_text(SCREEN, f.label);
        console::put_number(SCREEN, value);
        console::put_text(SCREEN, "    ");
        console::put_tab(SCREEN, table.edit_column);
        console::put_text(SCREEN, "INSERT NEW VALUE OR '0' TO RETAIN     ");
        float typed = console::input_number("");
        console::new_line(SCREEN);
        if (typed != 0) value = typed;  // 0 (also Enter alone) keeps the value
    }
}

void ValuesTable(const FrameTable& table, const Values& v) {
    console::put_picture(SCREEN, "\\ \\", {std::string("Ri=")});
    console::put_picture(SCREEN, "####.##", {v.Ri});
    console::put_picture(SCREEN, "\\ \\", {std::string("   "), std::string("Ro=")});
    console::put_picture(SCREEN, "####.##", {v.Ro}, Sep::line_end);
    console::put_picture(SCREEN, "\\ \\", {std::string("Xi=")});
    console::put_picture(SCREEN, "####.##", {v.Xi});
    console::put_picture(SCREEN, "\\ \\", {std::string("   "), std::string("Xo=")});
    console::put_picture(SCREEN, "####.##", {v.Xo});
    console::put_text(SCREEN, table.frequency_label);
    console::put_number(SCREEN, v.FREQUENCY, Sep::line_end);
    console::new_line(SCREEN);
}

void Report(const FrameTable& table, const Values& values) {
    blank_lines(2);
    console::put_line(SCREEN, table.network_title);
    blank_lines(2);
    for (std::string_view line : table.drawing) console::put_line(SCREEN, line);
    if (!table.second_drawing.empty()) {
        blank_lines(2);
        for (std::string_view line : table.second_drawing) console::put_line(SCREEN, line);
        blank_lines(2);
        console::input_text("PRESS ENTER TO CONTINUE.");
    }
    blank_lines(2);
    if (table.circuit_values_heading) {
        console::put_tab(SCREEN, 12);
        console::put_line(SCREEN, "CIRCUIT VALUES");
        console::new_line(SCREEN);
    }
    ValuesTable(table, values);
}

// OMEGA from the frequency: the same value whether or not the frequency was
// just typed; worked out here, where it is first needed, so that a frequency
// too large for it is reported in place of the solutions. Kept only when it
// has a value.
numeric::Fault StoreOMEGA(Values& values) {
    numeric::FaultScope scope;
    float OMEGA = numeric::single(2 * Wide(numeric::PI) * values.FREQUENCY);
    if (scope.ok()) values.OMEGA = OMEGA;
    return scope.fault();
}

void Solutions(const FrameTable& table, Values& values) {
    if (values.FREQUENCY == 0) {
        put_notice(NO_FREQUENCY);
        return;
    }
    numeric::Fault fault = StoreOMEGA(values);
    if (fault == numeric::Fault::none) {
        Circuits circuits(table, values.OMEGA);
        fault = table.print_solutions(values, circuits);
    }
    put_fault(fault);
}

}  // namespace

void run_frame(const FrameTable& table) {
    Values values;
    console::clear_screen();
    console::put_line(SCREEN, table.title);
    console::put_line(SCREEN, table.credit);
    console::new_line(SCREEN);
    for (;;) {
        EditValues(table, values);
        Report(table, values);
        Solutions(table, values);
        std::string answer = console::input_text("MORE ? <N or ENTER> ");
        // Only n or N ends the run: the program then ends normally.
        if (answer == "n" || answer == "N") return;
    }
}

}  // namespace matching
