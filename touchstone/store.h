#pragma once
// Where the reader puts its points: over the text it has already read, in
// the same bytes, so a file's points need no memory beyond its own text.
// Internal to the reader.
#include <cstring>
#include <string>
#include <vector>

#include "touchstone/touchstone.h"

namespace touchstone {

class TouchstonePointStore {
public:
    explicit TouchstonePointStore(std::string& bytes) : bytes_(bytes) {}
    // `consumed`: how many bytes of the text have been read for good.
    void Add(const TouchstonePoint& point, std::size_t consumed) {
        constexpr std::size_t size = sizeof(TouchstonePoint);
        // Once a point would overtake the text (very short rows), the rest
        // wait aside, in order.
        if (spilled_.empty() && (in_place_ + 1) * size <= consumed) {
            std::memcpy(bytes_.data() + in_place_ * size, &point, size);
            ++in_place_;
        } else {
            spilled_.push_back(point);
        }
    }
    std::size_t size() const { return in_place_ + spilled_.size(); }
    // Hands the points over, bytes and all; the text is gone after it.
    void Finish(TouchstonePoints& points) {
        constexpr std::size_t size = sizeof(TouchstonePoint);
        const std::size_t total = this->size();
        if (bytes_.size() < total * size) bytes_.resize(total * size);
        if (!spilled_.empty()) std::memcpy(bytes_.data() + in_place_ * size, spilled_.data(), spilled_.size() * size);
        bytes_.resize(total * size);
        points.storage_ = std::move(bytes_);
        points.count_ = total;
    }

private:
    std::string& bytes_;
    std::size_t in_place_ = 0;
    std::vector<TouchstonePoint> spilled_;
};

}  // namespace touchstone
