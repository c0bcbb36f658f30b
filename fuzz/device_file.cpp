// kestrel's device file reader over arbitrary file contents: the bytes are
// written to a device file, which FILE's reader reads as it reads any.
// The read ends cleanly, with every value finite, or with the report
// "Input past end of file" (the file ends inside a record),
// "Device I/O error" (a number field holding something else) or "Overflow"
// (a number beyond single precision); no other report, no crash. The derived quantities of what was read then either
// come out or stop with an arithmetic message.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "console/lifetime.h"
#include "console/testing.h"
#include "fuzz/check.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"

namespace fuzz {
namespace {

// One folder for the whole run, left by the process at its end.
const std::string& device_file_name() {
    static const std::string name = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "halcyon-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        static const std::string folder = pattern;
        std::atexit([] { std::filesystem::remove_all(folder); });
        return folder + "/FUZZ.S";
    }();
    return name;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void device_file(std::string_view bytes) {
    const std::string& name = device_file_name();
    {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    kestrel::State s;
    s.device.FILENAME = name;
    std::string screen;
    int status = -1;
    bool derived = false;
    {
        console::ScriptedSession session("", "kestrel");
        try {
            kestrel::ReadDeviceFile(s);
            status = 0;
            const numeric::Fault fault = kestrel::DerivedQuantities(s);
            derived = fault == numeric::Fault::none;
            if (!derived) kestrel::put_fault(fault);
        } catch (const console::ProgramExit& exit) {
            status = exit.status;
        }
        screen = session.screen();
    }
    const std::string where = shown(bytes);
    if (status == 0) {
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                const kestrel::SParameter& e = s.device.two_port.S(i, j);
                FUZZ_CHECK(std::isfinite(e.re) && std::isfinite(e.im), where);
                FUZZ_CHECK(std::isfinite(e.mag) && std::isfinite(e.ang), where);
            }
        }
        FUZZ_CHECK(std::isfinite(s.device.info.FREQ) && std::isfinite(s.device.info.VOLTS), where);
        FUZZ_CHECK(std::isfinite(s.device.info.CURRENT) && std::isfinite(s.device.info.NFDB), where);
        for (const std::string* text : {&s.device.info.TYPE, &s.device.info.FUNIT, &s.device.info.COMMENTS})
            FUZZ_CHECK(text->find_first_of("\r\n\x1a") == std::string::npos, where);
        if (derived) {
            const kestrel::TwoPortData& dev = s.device.two_port;
            FUZZ_CHECK(std::isfinite(dev.DELTA.re) && std::isfinite(dev.DELTA.im), where);
            FUZZ_CHECK(std::isfinite(dev.C1.re) && std::isfinite(dev.C2.im), where);
        } else {
            FUZZ_CHECK(ends_with(screen, "Overflow\n") || ends_with(screen, "Division by zero\n") ||
                           ends_with(screen, "Illegal function call\n"),
                       where + " screen " + shown(screen));
        }
        return;
    }
    FUZZ_CHECK(status == 1, where);
    // The report's line wraps at column 80: compared without the line ends.
    std::string unwrapped = screen;
    std::erase(unwrapped, '\n');
    const std::string tail = " in module kestrel at address " + name + "Hit any key to return to system";
    FUZZ_CHECK(ends_with(unwrapped, "Input past end of file" + tail) || ends_with(unwrapped, "Device I/O error" + tail) ||
                   ends_with(unwrapped, "Overflow" + tail),
               where + " screen " + shown(screen));
}

}  // namespace fuzz

FUZZ_ENTRY(device_file)
