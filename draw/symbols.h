#pragma once
// Circuit symbols for schematics: resistor (zigzag), inductor (bumps),
// capacitor (plates), ground, a port's circle, wires and junction dots.
// A two-terminal symbol lies on a horizontal or vertical lead between two
// points; its body is centred on the lead and the rest is wire.
#include <initializer_list>
#include <string>

namespace draw {

enum class Symbol { resistor, inductor, capacitor };

// The length of a symbol's body along its lead, and how far it reaches to
// either side of it.
inline constexpr double SYMBOL_LENGTH = 36, SYMBOL_HALF_WIDTH = 11;

// The symbol between (x0, y0) and (x1, y1), one of them horizontal or
// vertical, as one path (its leads included).
std::string two_terminal(Symbol symbol, double x0, double y0, double x1, double y1);
// A wire through the points given as x, y pairs.
std::string wire(std::initializer_list<double> xy);
// A ground symbol whose lead ends at (x, y); it hangs below.
std::string ground(double x, double y);
// A junction on a wire.
std::string junction(double x, double y);
// A port: a circle of the given radius with its number inside.
std::string port_circle(double cx, double cy, double r, const std::string& number);

}  // namespace draw
