/*
 * Prints the solutions of a matching pass as numbered screen blocks, turning each element's
 * reactance into a capacitance or inductance at the pass's angular frequency. The labels, pictures
 * and first number come from the frame table, so elements must be given in its label order. All
 * values are computed before any output; a fault goes back to the caller, and put_fault can show
 * it.
 */
#include "matching/circuits.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/output.h"
#include "matching/frame.h"

namespace matching {
namespace {

using console::SCREEN;
using Wide = long double;

constexpr std::string_view REACTANCE_PICTURE = "####.##";
constexpr std::string_view FIRST_VALUE_PICTURE = "######.###";
// An element that is not needed shows "open" right-aligned in the place of
// its reactance and of its value, and no unit.
constexpr std::string_view OPEN = "open";
// As wide as the two-character unit field, so the columns after an open element stay in place.
constexpr std::string_view NO_UNIT = "  ";
// Below this an inductance in uH would keep fewer than two digits.
constexpr float SMALLEST_UH = 0.01f;

// The picture is 7 characters wide and "open" 4, so 3 spaces go before the word.
void put_reactance(const Element& e) {
    if (e.open)
        console::put_text(SCREEN, std::string(REACTANCE_PICTURE.size() - OPEN.size(), ' ') + std::string(OPEN));
    else
        console::put_picture(SCREEN, REACTANCE_PICTURE, {e.X});
}

}  // namespace

ElementValue element_value(float X_, float OMEGA) {
    using numeric::quotient;
    using numeric::single;
    // From X = -1 / (OMEGA C): -50 ohms at OMEGA = 6.283E9 gives about 3.18 pF.
    if (X_ < 0) return {single(quotient(-1E12L, Wide(X_) * OMEGA)), "pF"};
    float uH = single(quotient(Wide(X_) * 1E6L, OMEGA));
    // 50 ohms at OMEGA = 6.283E9 is 0.00796 uH, shown as 7.96 nH. A reactance of 0 fails the first
    // test and stays 0 uH.
    if (uH > 0 && uH < SMALLEST_UH) return {single(quotient(Wide(X_) * 1E9L, OMEGA)), "nH"};
    return {uH, "uH"};
}

// The table is kept by reference and must outlive this object.
Circuits::Circuits(const FrameTable& table, float OMEGA)
    : table_(table), OMEGA_(OMEGA), CIRCUIT_NO_(table.circuit_no_start) {}

numeric::Fault Circuits::print(std::initializer_list<Element> elements) {
    // Every value first, so that a value without a finite result stops the
    // pass before any part of its block is shown.
    std::vector<ElementValue> values;
    {
        numeric::FaultScope scope;
        // An open element gets a placeholder, so that values[k] still belongs to element k below.
        for (const Element& e : elements)
            values.push_back(e.open ? ElementValue{0, ""} : element_value(e.X, OMEGA_));
        // Returning here leaves CIRCUIT_NO_ alone, so a failed solution uses up no number.
        if (!scope.ok()) return scope.fault();
    }

    console::put_tab(SCREEN, 16);
    console::put_text(SCREEN, "CIRCUIT");
    console::put_number(SCREEN, static_cast<float>(CIRCUIT_NO_));
    console::put_text(SCREEN, "      ");
    std::size_t k = 0;
    for (const Element& e : elements) {
        if (k == 0) {
            console::put_picture(SCREEN, "\\ \\", {std::string(table_.first_label)});
        } else {
            // The first element has its own label, so further_labels starts at the second; at()
            // throws if there are more elements than labels.
            const ElementLabel& label = table_.further_labels.at(k - 1);
            for (std::string_view text : label.texts)
                console::put_picture(SCREEN, label.picture, {std::string(text)});
        }
        put_reactance(e);
        ++k;
    }
    console::new_line(SCREEN);

    console::put_tab(SCREEN, 33);
    k = 0;
    for (const Element& e : elements) {
        if (e.open) {
            // value_picture must have at least 4 characters, or the unsigned subtraction below
            // wraps.
            std::size_t width = k == 0 ? FIRST_VALUE_PICTURE.size() : table_.value_picture.size();
            console::put_text(SCREEN, std::string(width - OPEN.size(), ' ') + std::string(OPEN));
            console::put_text(SCREEN, NO_UNIT);
        } else {
            console::put_picture(SCREEN, k == 0 ? FIRST_VALUE_PICTURE : table_.value_picture,
                                 {values[k].value});
            console::put_picture(SCREEN, "\\\\", {std::string(values[k].unit)});
        }
        ++k;
    }
    console::new_line(SCREEN);
    console::new_line(SCREEN);
    ++CIRCUIT_NO_;
    return numeric::Fault::none;
}

void put_notice(std::string_view text) {
    console::put_tab(SCREEN, 7);
    console::put_line(SCREEN, text);
}

void put_fault(numeric::Fault fault) {
    if (fault == numeric::Fault::none) return;
    // Ends a partly written line first, so the message starts at column 1.
    if (console::column(SCREEN) != 1) console::new_line(SCREEN);
    console::put_line(SCREEN, numeric::message(fault));
}

}  // namespace matching
