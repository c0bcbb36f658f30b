#pragma once
// The screen: standard output, or a string in a scripted session.
#include <cstdio>
#include <string>

#include "console/detail/sink.h"

namespace console::detail {

class ScreenSink : public Sink {
public:
    // Writes to `out`, or into `capture` when it is not null.
    ScreenSink(std::FILE* out, std::string* capture, bool terminal);
    void clear();
    void flush();
    // What has been written since the last line end (the line editor shows
    // it again as its prompt).
    const std::string& line_text() const { return line_text_; }
    // The typing echoed by a terminal has moved the cursor to a new row.
    void typed_line_ended();

protected:
    void emit(std::string_view bytes) override;
    void emit_line_end() override;

private:
    void write(std::string_view bytes);
    std::FILE* out_;
    std::string* capture_;
    bool terminal_;
    bool written_since_clear_ = false;
    std::string line_text_;
};

}  // namespace console::detail
