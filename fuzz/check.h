#pragma once
// The checks of the fuzz targets. Each target is a function over the input
// bytes, run by libFuzzer in the fuzz build and by the replay test (on the
// seed corpora and the kept crash inputs) in the normal build.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

// A failed check: libFuzzer needs a crash to keep the input; the replay
// test needs an exception it can report.
[[noreturn]] inline void fail(const char* what, const char* file, int line, const std::string& detail) {
    std::string message = std::string(file) + ":" + std::to_string(line) + ": check failed: " + what;
    if (!detail.empty()) message += " [" + detail + "]";
#ifdef HALCYON_REPLAY
    throw std::logic_error(message);
#else
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

// Visible bytes of a text, for the report of a failed check.
inline std::string shown(std::string_view text) {
    std::string out;
    for (char ch : text.substr(0, 200)) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 32 && c < 127) {
            out += ch;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// The targets, one per reader or formatter.
void typed_line(std::string_view bytes);
void prompt_loop(std::string_view bytes);
void field_reader(std::string_view bytes);
void number_format(std::string_view bytes);
void device_file(std::string_view bytes);
void touchstone(std::string_view bytes);
void kestrel_session(std::string_view bytes);
void matching_session(std::string_view bytes);
void band(std::string_view bytes);
void design(std::string_view bytes);
void parts_csv(std::string_view bytes);

}  // namespace fuzz

#define FUZZ_CHECK(cond, detail)                                       \
    do {                                                               \
        if (!(cond)) ::fuzz::fail(#cond, __FILE__, __LINE__, (detail)); \
    } while (0)

// The libFuzzer entry point of a target; in the replay build the target
// joins the list that the replay test runs.
#ifdef HALCYON_REPLAY
#include <map>
namespace fuzz {
using Target = void (*)(std::string_view);
inline std::map<std::string, Target>& targets() {
    static std::map<std::string, Target> all;
    return all;
}
inline bool join(const char* name, Target target) { return targets().emplace(name, target).second; }
}  // namespace fuzz
#define FUZZ_ENTRY(target) static const bool joined_##target = ::fuzz::join(#target, &::fuzz::target);
#else
#define FUZZ_ENTRY(target)                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ::fuzz::target(std::string_view(reinterpret_cast<const char*>(data), size));   \
        return 0;                                                             \
    }
#endif
