#include "band/design_picture.h"

#include <algorithm>

#include "band/design_picture_plane.h"
#include "design/outputs.h"
#include "design/picture.h"
#include "draw/element.h"
#include "draw/fitted_text.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/svg.h"
#include "draw/text_extent.h"
#include "twoport/decibel.h"

namespace kestrel::band {
namespace {

constexpr double MARGIN = 40, RESPONSE_LEFT = 80, RESPONSE_WIDTH = 690, LOWER_HEIGHT = 700;

const char* goal_text(const design::Goal goal) {
    switch (goal) {
    case design::Goal::noise: return "for the lowest noise figure";
    case design::Goal::gain: return "for the highest gain";
    case design::Goal::max_nf: return "for the highest gain within a noise figure";
    }
    return "";
}

// The command that made the design, in one line of the picture: a path too
// long for it shows its folders as "…/", and what still does not fit is cut.
// The file's name as the title gives it, escaped for XML alone.
std::string command_line(const design::Design& d, const design::BandInput& band, double room) {
    const double others = draw::text_width(design::command_text(d, band, band.file), 11) - draw::text_width(band.file, 11);
    const std::string path = draw::fitted_path(band.file, 11, std::max(room - others, room / 4));
    return draw::fitted_text(design::command_text(d, band, path), 11, room);
}

// What was designed, its figures at F, and the command that made it.
std::string heading(const design::Design& d, const design::BandInput& band, double width) {
    const double f = band.freq_hz[d.f_index];
    const std::string what = ": amplifier at " + draw::frequency_text(f) + " " + goal_text(d.options.goal.goal);
    const double room = width - 2 * MARGIN;
    // A long path gives way to the file's own name; the transistor's
    // data-file keeps the path whole.
    constexpr double BOLD = 1.1;
    std::string title = band.file + what;
    if (BOLD * draw::text_width(title, 17) > room)
        title = draw::fitted_text(draw::file_name(band.file), 17, room - BOLD * draw::text_width(what, 17), BOLD) + what;
    std::string out = draw::text_at(MARGIN, 30).attr("font-size", "17").attr("font-weight", "bold").text(title);
    const design::PointResponse& r = d.response[d.f_index];
    std::string figures = "At F";
    // Between the band's neighbours of F, when --from or --to leave it both.
    if (band.at_interpolated && d.f_index > 0 && d.f_index + 1 < band.freq_hz.size())
        figures += " (interpolated between " + draw::frequency_text(band.freq_hz[d.f_index - 1]) + " and " +
                   draw::frequency_text(band.freq_hz[d.f_index + 1]) + ")";
    else if (band.at_interpolated)
        figures += " (interpolated)";
    figures += ": GT " + draw::fixed(twoport::magnitude_db(r.s.m21), 2) + " dB";
    if (r.nf_db) figures += ", NF " + draw::fixed(*r.nf_db, 3) + " dB";
    figures += ", return loss " + draw::fixed(design::return_loss_db(r.s.m11), 1) + " dB in, " +
               draw::fixed(design::return_loss_db(r.s.m22), 1) + " dB out.";
    out += draw::text_at(MARGIN, 52).attr("font-size", "13").text(figures);
    const design::Summary& s = d.summary;
    const std::string counts = std::to_string(s.points - s.stable) + " of " + std::to_string(s.points);
    draw::Element stability = draw::text_at(MARGIN + draw::text_width(figures, 13) + 14, 52).attr("font-size", "13");
    if (s.stable == s.points)
        out += stability.text("Stable (\u03bc, \u03bc\u2032 > 1) at all " + std::to_string(s.points) + " frequencies.");
    else
        out += stability.attr("fill", draw::palette::STABILITY).attr("font-weight", "bold")
                   .text("May oscillate: \u03bc or \u03bc\u2032 \u2264 1 at " + counts + " frequencies.");
    return out + draw::text_at(MARGIN, 71).attr("font-size", "11").attr("fill", draw::palette::GRID_LABEL)
                     .text(command_line(d, band, room));
}

std::string section_title(double x, double y, const std::string& text) {
    return draw::text_at(x, y).attr("font-size", "14").attr("font-weight", "bold").text(text);
}

}  // namespace

std::string design_picture_svg(const design::Design& d, const design::BandInput& band) {
    namespace picture = design::picture;
    const double schematic_top = 112, schematic_height = picture::schematic_height(d);
    const double width = std::max(1400.0, picture::schematic_width(d, band) + 2 * MARGIN);
    const double lower = schematic_top + schematic_height + 34, height = lower + LOWER_HEIGHT;
    std::string out = draw::header(width, height) + heading(d, band, width);
    out += section_title(MARGIN, schematic_top - 10, "Schematic");
    out += picture::schematic_drawing(d, band, {MARGIN, schematic_top, width - MARGIN, schematic_top + schematic_height});
    out += section_title(MARGIN, lower, "The amplifier across the band");
    out += picture::response_drawing(d, {RESPONSE_LEFT, lower + 8, RESPONSE_LEFT + RESPONSE_WIDTH, height - 10});
    const double plane_left = RESPONSE_LEFT + RESPONSE_WIDTH + 60;
    out += section_title(plane_left, lower, "Source plane at F, normalised to 50 \u03a9");
    out += design_source_plane(d, band, {plane_left, lower + 10, width - MARGIN, height - 10});
    return out + draw::footer();
}

}  // namespace kestrel::band
