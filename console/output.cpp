#include "console/output.h"

#include <vector>

#include "console/detail/session.h"
#include "console/detail/sink.h"
#include "console/number_text.h"
#include "console/picture.h"

namespace console {

namespace {

// An item that does not fit into the rest of the line starts on the next.
void fit(detail::Sink& out, std::size_t length) {
    if (out.has_width() && out.col != 1 &&
        length > static_cast<std::size_t>(detail::LINE_WIDTH + 1 - out.col))
        out.line_end();
}

void zone(detail::Sink& out) {
    int next = out.col + 14 - (out.col - 1) % 14;
    // The last zone (column 71) is never padded to on a screen line.
    if (out.has_width() && next >= 71) {
        out.line_end();
        return;
    }
    out.put_chars(std::string(static_cast<std::size_t>(next - out.col), ' '));
}

void separate(detail::Sink& out, Sep sep) {
    if (sep == Sep::zone)
        zone(out);
    else if (sep == Sep::line_end)
        out.line_end();
}

}  // namespace

void put_text(Target target, std::string_view text, Sep sep) {
    detail::Sink& out = detail::sink_for(target);
    fit(out, text.size());
    out.put_chars(text);
    separate(out, sep);
}

void put_number(Target target, float value, Sep sep) {
    put_text(target, number_text(value) + " ", sep);
}

void put_tab(Target target, int column) {
    detail::Sink& out = detail::sink_for(target);
    int goal = ((column - 1) % detail::LINE_WIDTH + detail::LINE_WIDTH) % detail::LINE_WIDTH + 1;
    if (out.col > goal) out.line_end();
    if (out.col < goal) out.put_chars(std::string(static_cast<std::size_t>(goal - out.col), ' '));
}

void put_picture(Target target, std::string_view picture, std::initializer_list<Item> items, Sep sep) {
    detail::Sink& out = detail::sink_for(target);
    std::vector<Item> list(items);
    out.put_chars(format_picture(picture, list));
    separate(out, sep);
}

void clear_screen() {
    detail::session().screen->clear();
}

int column(Target target) {
    return detail::sink_for(target).col;
}

}  // namespace console
