// Arbitrary bytes as typed lines and as file contents: the parsers never
// fail on them, and what they accept is well formed.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "console/field_reader.h"
#include "console/input.h"

namespace {

using namespace console;

std::string noise(std::mt19937& rng, std::size_t max_length) {
    static const char letters[] = "0123456789+-.eEdD ,\"\t\r\nabcXYZ\x1a\x00\xff";
    static const std::string alphabet(letters, sizeof letters - 1);  // the NUL included
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s(length(rng), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
}

TEST(Robustness, TypedLines) {
    std::mt19937 rng(1988);
    const std::vector<std::vector<Kind>> forms = {
        {Kind::number}, {Kind::text}, {Kind::number, Kind::number}, {Kind::text, Kind::number, Kind::text}};
    for (std::size_t i = 0; i < 20000; ++i) {
        std::string line = noise(rng, 40);
        const auto& kinds = forms[i % forms.size()];
        ParsedLine p = parse_typed_line(line, kinds);
        if (p.outcome != ParsedLine::good) {
            EXPECT_TRUE(p.values.empty());
            continue;
        }
        ASSERT_EQ(p.values.size(), kinds.size()) << line;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k] == Kind::number) {
                ASSERT_TRUE(std::holds_alternative<float>(p.values[k])) << line;
                EXPECT_TRUE(std::isfinite(std::get<float>(p.values[k]))) << line;
            } else {
                ASSERT_TRUE(std::holds_alternative<std::string>(p.values[k])) << line;
            }
        }
    }
}

TEST(Robustness, FileBytes) {
    std::mt19937 rng(640);
    for (int i = 0; i < 5000; ++i) {
        FieldReader r(noise(rng, 80));
        // Every read consumes at least one character, so this ends.
        for (int step = 0; !r.at_end(); ++step) {
            ASSERT_LT(step, 200);
            try {
                switch ((i + step) % 3) {
                case 0:
                    EXPECT_TRUE(std::isfinite(r.read_number()));
                    break;
                case 1:
                    r.read_text();
                    break;
                default:
                    r.read_line();
                }
            } catch (const FieldReader::BadNumber&) {
            }
        }
        EXPECT_THROW(r.read_text(), FieldReader::PastEnd);
    }
}

}  // namespace
