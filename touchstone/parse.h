#pragma once
// The reader's state over one text: options, keywords, rows. Internal to
// the reader (touchstone*.cpp).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "touchstone/touchstone.h"
#include "touchstone/store.h"
#include "touchstone/text.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone::parse {

enum class Format { MA, DB, RI };
enum class Order { n21_12, n12_21 };   // version 1's order is 21_12
enum class Matrix { full, lower, upper };
enum class Section { before_data, network, noise, information, ended };

struct Options {
    std::string unit = "GHZ";
    double hz_per_unit = 1e9;
    Format format = Format::MA;
    ParameterKind kind = ParameterKind::S;
    long double r[2] = {50, 50};
};

// What version 2 keywords have said so far.
struct Keywords {
    int ports = 0, ports_line = 0;
    bool order_given = false;
    Order order = Order::n21_12;
    Matrix matrix = Matrix::full;
    long frequencies = -1, noise_frequencies = -1;
    int frequencies_line = 0, noise_frequencies_line = 0;
    int references_wanted = 0, references_line = 0;  // [Reference] values still to come
    int references_read = 0;
};

using Failure = std::optional<TouchstoneError>;

class Reader {
public:
    // With `wide`, the points go there in double precision instead.
    Reader(std::string& bytes, TouchstoneData& data, std::vector<TouchstoneWidePoint>* wide = nullptr);
    Failure Run();

private:
    Failure Line(const text::Line& line);
    Failure OptionLine(std::string_view rest);
    Failure KeywordLine(std::string_view content, bool first_content);
    Failure Keyword(std::string_view content);
    Failure KeywordArgument(std::string_view name, std::string_view argument);
    Failure NetworkDataStart();
    Failure NoiseDataStart();
    Failure ReferenceValues(std::string_view words);
    Failure Numbers(std::string_view content);
    Failure RowNumber(double value);
    Failure RowEnd();
    Failure NetworkRow();
    Failure NetworkPoint(const double (&row)[9]);
    Failure NoiseRow();
    Failure SectionEnd();
    Failure Finish();
    Failure Fail(std::string problem, int line) const { return TouchstoneError{std::move(problem), line}; }
    int RowSize() const;
    std::size_t PointCount() const { return wide_ ? wide_->size() : store_.size(); }

    std::string_view text_;
    std::size_t pos_ = 0;
    TouchstoneData& data_;
    TouchstonePointStore store_;
    std::vector<TouchstoneWidePoint>* wide_;
    Options options_;
    Keywords keywords_;
    Section section_ = Section::before_data;
    bool options_seen_ = false, content_seen_ = false;
    int line_ = 0, first_content_line_ = 0;
    double numbers_[9] = {};
    int count_ = 0, row_line_ = 0;
    std::size_t consumed_ = 0;  // the text read for good, up to the last row's end
    double previous_freq_ = 0, previous_noise_freq_ = 0;
};

// Version 1 rows whose layout shows another port count than two: the
// message for it, from the first data line (at `pos`) on.
std::optional<std::string> other_port_count(std::string_view text, std::size_t pos);
// "<n>-PORT DATA: KESTREL ANALYSES TWO-PORTS"
std::string port_count_problem(long ports);

// One network row (frequency and 4 pairs in S11 S21 S12 S22 order, as
// written) to a point at 50 ohms.
Failure network_point(const double (&row)[9], const Options& options, int version, int line,
                      TouchstonePoint& point);
// "S", "Y", "Z", "H" or "G".
const char* kind_name(ParameterKind kind);
// Z, Y, H or G values of a row (normalised in version 1, in their units in
// version 2) to S-parameters at 50 ohms; none where there is no finite result.
std::optional<TwoPortMatrix> converted(const TwoPortMatrix& m, const Options& options, int version);

// The same row in double precision.
Failure wide_network_point(const double (&row)[9], const Options& options, int version, int line,
                           TouchstoneWidePoint& point);
// One noise row (frequency, NFmin dB, |Gopt|, angle, Rn as written).
// `wide`: the frequency as written and the angle in extended precision.
Failure noise_row(const double (&row)[5], const Options& options, int version, int line,
                  TouchstoneNoise& noise, bool wide);

}  // namespace touchstone::parse
