#pragma once
// The texts of kestrel --line: the report for people, its CSV and the
// Touchstone file of a line across a band, and the width for an impedance.
// Pure: values to text.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "lines/microstrip.h"
#include "twoport/mat2.h"

namespace kestrel::cli {

struct LinePoint {
    lines::LineAt line;
    twoport::Mat2 s;  // at 50 ohms
};

// The band's points: N linear from --from to --to.
std::vector<LinePoint> line_points(const Request& r);

extern const char* const LINE_CSV_HEADER;

std::string line_report(const LineRequest& line, const std::vector<LinePoint>& points);
std::string line_csv(const std::vector<LinePoint>& points);
// The file, or empty with `refusal` where a number would not read back.
std::string line_touchstone(const LineRequest& line, const std::vector<LinePoint>& points, std::string& refusal);

// The width for --z0 at f, a quarter wave's length and eeff there.
std::string width_report(const LineRequest& line, double f_hz, double width);

}  // namespace kestrel::cli
