#pragma once
// The reader's state over one text: options, keywords, rows. Internal to
// the reader (touchstone/*.cpp).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "touchstone/store.h"
#include "touchstone/text.h"
#include "touchstone/touchstone.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone::parse {

enum class Order { n21_12, n12_21 };   // version 1's order is 21_12
enum class Matrix { full, lower, upper };
enum class Section { before_data, network, noise, information, ended };

struct Options {
    std::string unit = "GHZ";
    double hz_per_unit = 1e9;
    Format format = Format::MA;
    Kind kind = Kind::S;
    double r[2] = {50, 50};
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

// What a field solver's comments say: whether its data are referred to
// the port impedances of its comments, and with which waves; the row that
// waits for its port impedances.
struct Solver {
    bool not_renormalised = false;
    Waves waves = Waves::traveling;
    bool decided = false, applying = false;  // decided at the first data row
    bool waiting = false;
    Point row;
    int row_line = 0;
};

using Failure = std::optional<Error>;

class Reader {
public:
    // `named_ports`: the port count the file's name gives, if any.
    Reader(std::string& bytes, Data& data, std::optional<long> named_ports = std::nullopt);
    Failure run();

private:
    Failure read_lines();
    Failure read_line(const text::Line& line);
    Failure read_content(std::string_view content);
    Failure read_comment(std::string_view comment);
    Failure option_line(std::string_view rest);
    Failure keyword_line(std::string_view content, bool first_content);
    Failure read_keyword(std::string_view content);
    Failure keyword_argument(std::string_view name, std::string_view argument);
    Failure network_data_start();
    Failure noise_data_start();
    Failure reference_values(std::string_view words);
    Failure read_numbers(std::string_view content);
    Failure row_number(double value);
    Failure row_end();
    Failure read_network_row();
    Failure network_point(const Point& point);
    Failure store_row(const Point& point);
    Failure store_point(const Point& point, int line);
    Failure port_impedances(std::string_view values);
    Failure unanswered() const;
    Failure read_noise_row();
    Failure section_end();
    Failure finish_reading();
    Failure fail(std::string problem, int line) const { return Error{std::move(problem), line}; }
    int expected_row_size() const;
    const RowLayout& row_layout() const;
    Encoding file_encoding() const;
    Encoding stored_encoding() const;

    std::string& bytes_;
    std::string_view text_;
    std::size_t pos_ = 0;
    Data& data_;
    PointStore store_;
    Options options_;
    Keywords keywords_;
    Solver solver_;
    Section section_ = Section::before_data;
    bool options_seen_ = false, content_seen_ = false;
    int line_ = 0, first_content_line_ = 0;
    std::optional<long> named_ports_;
    int first_data_line_ = 0;     // of a version 1 file
    bool ports_told_ = false;     // its rows' layout showed another port count
    double numbers_[9] = {};
    int count_ = 0, row_line_ = 0;
    std::size_t row_start_ = 0;  // where the row's first number is in the text
    double previous_freq_ = 0, previous_noise_freq_ = 0;
};

// Version 1 rows whose layout shows another port count than two: the
// message for it, from the first data line (at `pos`) on.
std::optional<std::string> other_port_count(std::string_view text, std::size_t pos);
// "<n>-PORT DATA: KESTREL ANALYSES TWO-PORTS"
std::string port_count_problem(long ports);
// The kind named by an option line's word ("S", "y", ...), if any.
std::optional<Kind> kind_named(std::string_view word);

// Whether a point of the file's numbers can be read by both sides: each
// number a single, and a conversion to S-parameters at 50 ohms that exists
// in the arithmetic of either; the problem if not.
std::optional<std::string> point_problem(const Encoding& encoding, const Point& point);

// A field solver's comments: "Data is not renormalized", "S-parameter uses
// the ... definition", "Port Impedance ..." (the text after the "!").
bool says_not_renormalised(std::string_view comment);
std::optional<Waves> wave_definition(std::string_view comment);
bool port_impedance_comment(std::string_view comment);
// The values after "Port Impedance", when the comment is one.
std::string_view port_impedance_values(std::string_view comment);
// A row referred to its port impedances (real and imaginary parts of each
// port's), stored as S-parameters at 50 ohms in real and imaginary parts;
// none where they cannot be renormalised.
std::optional<Point> renormalised_row(const Point& row, const Encoding& encoding, const double (&z)[4], Waves waves);

// One noise row (frequency, NFmin dB, |Gopt|, angle, Rn as written).
Failure noise_row(const double (&row)[5], const Options& options, int version, int line, Noise& noise);

}  // namespace touchstone::parse
