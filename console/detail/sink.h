#pragma once
// One output target: where its bytes go and its column counter. The rules
// for items, zones and column moves (output.cpp) work on any sink.
#include <string>
#include <string_view>

namespace console::detail {

class Sink {
public:
    explicit Sink(bool has_width) : has_width_(has_width) {}
    virtual ~Sink() = default;
    // The column of the next character, from 1.
    int col = 1;
    // Screen and printer lines hold 80 characters; an output file's lines
    // are never broken.
    bool has_width() const { return has_width_; }

    // Characters with the 80-column rule: a character that would land past
    // column 80 first makes a line end.
    void put_chars(std::string_view text);
    void line_end();

protected:
    virtual void emit(std::string_view bytes) = 0;
    virtual void emit_line_end() = 0;

private:
    bool has_width_;
};

inline constexpr int LINE_WIDTH = 80;

}  // namespace console::detail
