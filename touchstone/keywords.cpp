// The option line, the version 2 keywords, and the checks at the end of
// each section of a file.
#include <cmath>

#include "touchstone/parse.h"

namespace touchstone::parse {

using namespace text;

namespace {

// The resistance is shown as a single: it must be one, and not 0.
bool good_resistance(std::optional<double> value) {
    // The upper limit is tested before the cast because narrowing a double beyond the range of
    // float is undefined. The cast value is then compared with 0, so a positive 1e-60, which
    // rounds to 0 as a single, is refused along with zero and negatives.
    return value && std::isfinite(*value) && *value <= FLT_MAX && static_cast<float>(*value) > 0;
}

// Accepts exactly one word that is a number to its last character: "2" gives 2, while an empty
// argument, "2 3", "2x" and a value too large for long give nothing. A minus sign is accepted, so
// callers check the range themselves.
std::optional<long> whole_number(std::string_view argument) {
    std::size_t at = 0;
    std::string_view word = next_word(argument, at);
    std::string_view rest = next_word(argument, at);
    long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || !rest.empty() || ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string first_word(std::string_view argument) {
    std::size_t at = 0;
    return upper(next_word(argument, at));
}

// Anything else counts as GHz, so the caller must have checked the name first, as option_line
// does.
double hz_per(const std::string& unit) {
    if (unit == "HZ") return 1;
    if (unit == "KHZ") return 1e3;
    if (unit == "MHZ") return 1e6;
    return 1e9;
}

}  // namespace

std::string port_count_problem(long ports) {
    return std::to_string(ports) + "-PORT DATA: KESTREL ANALYSES TWO-PORTS";
}

// The option line after its "#": each keyword optional, in any case and order.
Failure Reader::option_line(std::string_view rest) {
    std::size_t at = 0;
    for (std::string_view word = next_word(rest, at); !word.empty(); word = next_word(rest, at)) {
        const std::string name = upper(word);
        if (name == "HZ" || name == "KHZ" || name == "MHZ" || name == "GHZ") {
            // The unit keeps the file's own spelling for FUNIT, while the factor is looked up from
            // the upper-case name.
            options_.unit = std::string(word);
            options_.hz_per_unit = hz_per(name);
        } else if (std::optional<Kind> kind = kind_named(name)) {
            options_.kind = *kind;
        } else if (name == "MA" || name == "DB" || name == "RI") {
            options_.format = name == "MA" ? Format::MA : name == "DB" ? Format::DB : Format::RI;
        } else if (name == "R") {
            std::string_view value = next_word(rest, at);
            if (value.empty()) return fail("Bad option line", line_);
            auto r = parse_number(value);
            if (!good_resistance(r)) return fail("Bad reference resistance", line_);
            options_.r[0] = options_.r[1] = *r;
            // One value per port, as version 2.1 allows.
            std::size_t after = at;
            // The second value is read with a separate position, and `at` moves on only if the
            // word proves to be a number. In "R 50 75" the ports get 50 and 75; in "R 50 MA" both
            // get 50 and MA is left for the next turn of the loop.
            std::string_view second = next_word(rest, after);
            if (auto r2 = second.empty() ? std::nullopt : parse_number(second)) {
                if (!good_resistance(r2)) return fail("Bad reference resistance", line_);
                options_.r[1] = *r2;
                at = after;
            }
        } else {
            return fail("Bad option line", line_);
        }
    }
    return std::nullopt;
}

Failure Reader::read_keyword(std::string_view content) {
    const std::size_t close = content.find(']');
    if (close == std::string_view::npos) return fail("Keyword without its closing ]", line_);
    const std::string name = upper(content.substr(1, close - 1));
    const std::string_view argument = content.substr(close + 1);
    // This comes before the checks on rows and references because bracketed words inside an
    // information block are free text: until [End Information] they are skipped, known keyword or
    // not.
    if (section_ == Section::information) {
        if (name == "END INFORMATION") section_ = Section::before_data;
        return std::nullopt;
    }
    if (count_ > 0) return finish_reading();  // a keyword inside a row: the row is short
    if (auto failure = unanswered()) return failure;
    // A [Reference] may run over several lines, so a shortage can only be told when the next
    // keyword arrives.
    if (keywords_.references_wanted > 0) return fail("[Reference] needs one resistance per port", keywords_.references_line);
    return keyword_argument(name, argument);
}

Failure Reader::keyword_argument(std::string_view name, std::string_view argument) {
    if (name == "VERSION") {
        const std::string version = first_word(argument);
        if (line_ != first_content_line_ || (version != "2.0" && version != "2.1"))
            return fail("[Version] " + version + " not read: kestrel reads Touchstone 1.0, 2.0 and 2.1", line_);
    } else if (name == "NUMBER OF PORTS") {
        auto ports = whole_number(argument);
        if (!ports || *ports < 1) return fail("Bad [Number of Ports]", line_);
        if (*ports != 2) return fail(port_count_problem(*ports), line_);
        keywords_.ports = 2;
    } else if (name == "TWO-PORT DATA ORDER") {
        const std::string order = first_word(argument);
        if (order != "12_21" && order != "21_12") return fail("Bad [Two-Port Data Order]", line_);
        keywords_.order_given = true;
        keywords_.order = order == "12_21" ? Order::n12_21 : Order::n21_12;
    } else if (name == "NUMBER OF FREQUENCIES" || name == "NUMBER OF NOISE FREQUENCIES") {
        auto n = whole_number(argument);
        // Zero is a valid count here; the checks at the start of a data section take a negative
        // one as never announced.
        if (!n || *n < 0) return fail("Bad [" + std::string(name) + "]", line_);
        const bool noise = name != "NUMBER OF FREQUENCIES";
        (noise ? keywords_.noise_frequencies : keywords_.frequencies) = *n;
        (noise ? keywords_.noise_frequencies_line : keywords_.frequencies_line) = line_;
    } else if (name == "REFERENCE") {
        // The counters are reset on each [Reference], so a repeated keyword starts again at port 1
        // and overwrites the earlier values.
        keywords_.references_wanted = 2, keywords_.references_read = 0, keywords_.references_line = line_;
        return reference_values(argument);
    } else if (name == "MATRIX FORMAT") {
        const std::string format = first_word(argument);
        if (format != "FULL" && format != "LOWER" && format != "UPPER") return fail("Bad [Matrix Format]", line_);
        keywords_.matrix = format == "FULL" ? Matrix::full : format == "LOWER" ? Matrix::lower : Matrix::upper;
    } else if (name == "MIXED-MODE ORDER") {
        return fail("MIXED-MODE DATA: KESTREL ANALYSES SINGLE-ENDED TWO-PORTS", line_);
    } else if (name == "BEGIN INFORMATION") {
        section_ = Section::information;
    } else if (name == "NETWORK DATA") {
        return network_data_start();
    } else if (name == "NOISE DATA") {
        return noise_data_start();
    } else if (name == "END") {
        // The counts are compared while section_ still names the section being closed; once it is
        // Section::ended, section_end would have no count to compare.
        auto failure = section_end();
        section_ = Section::ended;
        return failure;
    } else {
        return fail("Unknown keyword [" + std::string(name) + "]", line_);
    }
    return std::nullopt;
}

// [Reference] values on its own line and, for those still missing, the lines after it.
Failure Reader::reference_values(std::string_view words) {
    std::size_t at = 0;
    for (std::string_view word = next_word(words, at); !word.empty(); word = next_word(words, at)) {
        // Checking the remaining count before storing keeps the index within the two entries of r,
        // since wanted and read add up to 2 from the moment the keyword is met.
        if (keywords_.references_wanted == 0) return fail("[Reference] holds more resistances than ports", line_);
        auto r = parse_number(word);
        if (!good_resistance(r))
            return fail("[Reference] " + std::string(word) + " is not a positive resistance", line_);
        options_.r[keywords_.references_read++] = *r;
        --keywords_.references_wanted;
    }
    return std::nullopt;
}

Failure Reader::network_data_start() {
    if (keywords_.ports == 0) return fail("[Number of Ports] missing before [Network Data]", line_);
    if (!keywords_.order_given) return fail("[Two-Port Data Order] missing before [Network Data]", line_);
    if (keywords_.frequencies < 0) return fail("[Number of Frequencies] missing before [Network Data]", line_);
    section_ = Section::network;
    return std::nullopt;
}

Failure Reader::noise_data_start() {
    // Closing the network section comes before the switch, because section_end picks the count to
    // compare from the current section.
    if (auto failure = section_end()) return failure;
    if (keywords_.noise_frequencies < 0) return fail("[Noise Data] without [Number of Noise Frequencies]", line_);
    section_ = Section::noise;
    return std::nullopt;
}

// The counts a version 2 file announced, against what it holds.
Failure Reader::section_end() {
    if (auto failure = unanswered()) return failure;
    if (data_.version != 2) return std::nullopt;
    // With 201 announced and 200 stored, the failure points at the line of the keyword, not at the
    // end of the data.
    if (section_ == Section::network && static_cast<long>(store_.size()) != keywords_.frequencies)
        return fail("[Number of Frequencies] is " + std::to_string(keywords_.frequencies) + ", the file holds " +
                        std::to_string(store_.size()),
                    keywords_.frequencies_line);
    if (section_ == Section::noise && static_cast<long>(data_.noise.size()) != keywords_.noise_frequencies)
        return fail("[Number of Noise Frequencies] is " + std::to_string(keywords_.noise_frequencies) +
                        ", the file holds " + std::to_string(data_.noise.size()),
                    keywords_.noise_frequencies_line);
    return std::nullopt;
}

// Also reached from read_keyword when a keyword interrupts a row; count_ is then above 0, so that
// call ends in a failure and does not get to the hand-over below. Otherwise wrong counts are
// reported before an empty file, and data_ receives the options only once these checks pass.
Failure Reader::finish_reading() {
    if (count_ > 0) {
        if (section_ == Section::noise) return fail("Fewer than 5 numbers in the last noise row", row_line_);
        return fail("Fewer than " + std::to_string(expected_row_size()) + " numbers in the last data point", row_line_);
    }
    if (auto failure = unanswered()) return failure;
    if (section_ != Section::ended)
        if (auto failure = section_end()) return failure;
    // A file without a single line still needs a line to report, so it is given as 1.
    if (store_.size() == 0) return fail("No data points", line_ > 0 ? line_ : 1);
    data_.FUNIT = options_.unit;
    data_.HZ_PER_UNIT = options_.hz_per_unit;
    data_.kind = options_.kind;
    data_.R[0] = options_.r[0];
    data_.R[1] = options_.r[1];
    data_.port_impedances_applied = solver_.applying;
    data_.waves = solver_.waves;
    // Set for S data at a reference other than 50 ohms when the solver's port impedances are not
    // applied; Z, Y, H and G files leave it false.
    data_.renormalised = !solver_.applying && options_.kind == Kind::S && !file_encoding().at_50();
    if (solver_.applying) data_.port_impedance_comments = false;
    // bytes_ is given up to the store here, so this stays the last step: nothing after it may
    // count on the file's buffer.
    store_.Finish(std::move(bytes_), text_.size(), data_.points);
    return std::nullopt;
}

}  // namespace touchstone::parse
