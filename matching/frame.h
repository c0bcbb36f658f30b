#pragma once
// The dialogue the three matching programs share: title, the edit loop of
// the five values, the drawing and values report, the program's solutions,
// and the closing question. Everything in which the programs differ is data
// in a FrameTable.
#include <array>
#include <string_view>
#include <vector>

#include "matching/values.h"
#include "numeric/checked.h"

namespace matching {

class Circuits;

// Which of the five values an edit step asks for.
enum class Edit { Ri, Xi, Ro, Xo, FREQUENCY };

// The label of a further element of a solution: texts through a picture.
struct ElementLabel {
    std::string_view picture;
    std::vector<std::string_view> texts;
};

struct FrameTable {
    std::string_view title;
    std::string_view credit;
    std::array<Edit, 5> order;
    int edit_column;                            // of "INSERT NEW VALUE OR '0' TO RETAIN     "
    std::string_view network_title;
    std::vector<std::string_view> drawing;
    std::vector<std::string_view> second_drawing;  // with "PRESS ENTER TO CONTINUE." when not empty
    bool circuit_values_heading;
    std::string_view frequency_label;            // in the values table
    int circuit_no_start;
    std::string_view first_label;                // through "\ \"
    std::vector<ElementLabel> further_labels;
    std::string_view value_picture;              // for the element values after the first
    // Prints the solutions of one pass (through the solution blocks of
    // `circuits`) up to the first value without a finite result, and
    // returns that value's fault; the frame prints its message.
    numeric::Fault (*print_solutions)(const Values& values, Circuits& circuits);
};

// Runs the program until the closing question is answered "n" or "N".
void run_frame(const FrameTable& table);

}  // namespace matching
