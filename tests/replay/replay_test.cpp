// Every fuzz target's checks on its seed corpus (fuzz/corpus/<target>/) and
// on the inputs kept from what the fuzzers found (tests/regressions/<target>/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz/check.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FuzzReplay, SeedsAndKeptInputs) {
    ASSERT_FALSE(fuzz::targets().empty());
    const fs::path source = HALCYON_SOURCE_DIR;
    for (const auto& [name, target] : fuzz::targets()) {
        std::size_t inputs = 0;
        std::vector<fs::path> dirs = {source / "fuzz" / "corpus" / name, source / "tests" / "regressions" / name};
        // The Touchstone collection of the tests is part of that target's seeds.
        if (name == "touchstone") dirs.push_back(source / "tests" / "fixtures" / "touchstone");
        for (const fs::path& dir : dirs) {
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (!entry.is_regular_file()) continue;
                ++inputs;
                try {
                    target(contents(entry.path()));
                } catch (const std::logic_error& failed) {
                    ADD_FAILURE() << entry.path() << ": " << failed.what();
                }
            }
        }
        EXPECT_GT(inputs, 0u) << "no seed inputs for " << name;
    }
}

}  // namespace
