#pragma once
// Where the reader puts its points: most stay in the text they were read
// from, as the place of their row (Points), so a file's points need little
// memory beyond its own text. Internal to the reader.
#include <cassert>
#include <cstring>
#include <string>
#include <string_view>

#include "touchstone/points.h"

namespace touchstone {

class PointStore {
public:
    // A point whose row is on one line of `text`, its first number at
    // `offset`, read with `layout`: read again from there when asked for.
    // The first row's layout is the store's; a row of another (keywords
    // that changed between rows) is kept whole.
    void AddRow(std::string_view text, const Point& point, std::size_t offset, const RowLayout& layout) {
        if (points_.empty()) points_.layout_ = layout;
        if (!(layout == points_.layout_) || offset >= Points::KEPT) return Keep(point);
        // Read again, the row must give the point the reader made of it.
        assert(same(row_point(text, offset, layout), point));
        (void)text;
        points_.Add(static_cast<Points::Place>(offset));
    }
    // A point the text does not hold as one line of numbers.
    void Keep(const Point& point) {
        points_.Add(Points::KEPT | static_cast<Points::Place>(points_.kept_.size()));
        points_.kept_.push_back(point);
    }
    std::size_t size() const { return points_.size(); }
    // Hands the points over with the text they are read from (the text the
    // reader read, up to a Ctrl-Z that ends it).
    void Finish(std::string&& text, std::size_t length, Points& points) {
        text.resize(length);
        points_.text_ = std::move(text);
        points = std::move(points_);
    }

private:
    static bool same(const Point& a, const Point& b) { return std::memcmp(&a, &b, sizeof(Point)) == 0; }
    Points points_;
};

}  // namespace touchstone
