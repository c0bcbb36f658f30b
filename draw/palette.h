#pragma once
// The colours of every picture, by what they show, so that a quantity has
// one colour wherever it is drawn.
namespace draw::palette {

inline constexpr const char* PAPER = "white";
inline constexpr const char* FRAME = "#404040";       // plot frames, the Smith chart's rim
inline constexpr const char* PLOT_GRID = "#dddddd";   // a plot's tick lines
inline constexpr const char* CHART_GRID = "#b0b0b0";  // the Smith chart's resistance and reactance circles
inline constexpr const char* GRID_LABEL = "#707070";  // their values
inline constexpr const char* REFERENCE = "#606060";   // a reference line (mu = 1)

inline constexpr const char* UNSTABLE = "#f6b8b8";    // the shaded unstable side or span
inline constexpr const char* STABILITY = "#c00000";   // stability circles, the shading's edge
inline constexpr const char* GAIN = "#1f4fbf";        // MAG, MSG, gain circles
inline constexpr const char* NOISE = "#138a36";       // NFmin, noise circles, the optimum source
inline constexpr const char* MATCH = "black";         // the simultaneous conjugate match
inline constexpr const char* TERMINATION = "#c0007a"; // a termination someone chose (marked, designed)
inline constexpr const char* S21 = "#202020";
inline constexpr const char* GUMAX = "#d9730d";
inline constexpr const char* MU = "#7b2a9e";
inline constexpr const char* MU_PRIME = "#138a8a";

// The design picture: the schematic's lines, the amplifier's reflections
// and the band it keeps its gain over.
inline constexpr const char* SCHEMATIC = "#202020";
inline constexpr const char* S11 = "#2a9df4";
inline constexpr const char* S22 = "#a36a00";
inline constexpr const char* BANDWIDTH = "#dce9f8";

}  // namespace draw::palette
