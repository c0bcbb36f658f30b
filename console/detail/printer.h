#pragma once
// The printer: the file LPT1 of the current directory, opened for appending
// at the first printed character.
#include <string>
#include <string_view>

#include "console/detail/sink.h"

namespace console::detail {

class PrinterSink : public Sink {
public:
    PrinterSink() : Sink(true) {}
    ~PrinterSink() override;
    // Sends a started line and closes the file (at the end of a run).
    void finish();

protected:
    void emit(std::string_view bytes) override;
    void emit_line_end() override;

private:
    void send(std::string_view bytes);
    int fd_ = -1;
    std::string pending_;
};

}  // namespace console::detail
