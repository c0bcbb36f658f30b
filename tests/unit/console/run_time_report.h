#pragma once
// The run-time error report as the console tests expect it.
#include <gtest/gtest.h>

#include <string>

#include "console/lifetime.h"
#include "console/testing.h"

namespace halcyon_test {

// The screen of a run that ends in a run-time error; "" when none came.
template <class F>
std::string run_time_error_of(F body) {
    console::ScriptedSession s("", "kestrel");
    try {
        body();
    } catch (const console::ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
        return s.screen();
    }
    return "";
}

// The report's screen for kestrel: message, place, the key prompt.
inline std::string report(const std::string& message, const std::string& place) {
    return "\n" + message + " in module kestrel at address " + place + "\nHit any key to return to system\n";
}

}  // namespace halcyon_test
