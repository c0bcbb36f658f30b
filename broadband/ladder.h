#pragma once
// A ladder of reactive parts between the 50-ohm port and a load, in signal
// order (the port's part first): each part an inductor or a capacitor, in
// series or across the line, with its loss from a Q where one is given.
#include <complex>
#include <optional>
#include <vector>

#include "twoport/mat2.h"

namespace broadband {

using Complex = std::complex<double>;

inline constexpr double PORT_OHMS = 50.0;

enum class Element { inductor, capacitor };
enum class Place { series, shunt };

struct Part {
    Element element = Element::inductor;
    Place place = Place::series;
    double value = 0;  // henries or farads
    bool operator==(const Part&) const = default;
};

using Ladder = std::vector<Part>;

// The parts' quality factors at omega_q (the band's centre); none:
// lossless. A part's loss is a fixed series resistance, |X(omega_q)|/Q, as
// a netlist writes it.
struct Losses {
    std::optional<double> q_inductor, q_capacitor;
    double omega_q = 1;
};

// A part's loss resistance; 0 for an ideal part.
double loss_resistance(const Part& part, const Losses& losses);

// A part's impedance at an angular frequency, with its loss resistance.
Complex part_impedance(const Part& part, double omega, const Losses& losses);

// The impedance at the port with the load's impedance at the far end.
Complex input_impedance(const Ladder& ladder, Complex z_load, double omega, const Losses& losses);

// The reflection at 50 ohms of an impedance.
Complex reflection(Complex z);

// The share of the 50-ohm source's available power that reaches the load
// (the transducer gain): 1 - |reflection|^2 for ideal parts, less by what
// the parts' losses take.
double transducer_gain(const Ladder& ladder, Complex z_load, double omega, const Losses& losses);

// The ladder alone as a two-port, port 1 the port, port 2 the load's end.
twoport::Mat2 ladder_abcd(const Ladder& ladder, double omega, const Losses& losses);

}  // namespace broadband
