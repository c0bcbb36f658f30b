#pragma once
// A load over a band fitted to the nearest of the four one-reactance forms
// whose Bode-Fano bound is known: R with C across it, R with L in series,
// and for a band away from DC R with a parallel or a series LC resonant at
// the band's centre. Least squares on the part the form varies (the
// conductance or resistance is the mean); the closeness is the RMS
// difference of the reflections at 50 ohms.
#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace broadband {

struct LoadSample {
    double omega = 0;           // rad/s
    std::complex<double> z;     // ohms
};

enum class LoadForm { parallel_c, series_l, parallel_lc, series_lc };

struct LoadFit {
    LoadForm form = LoadForm::parallel_c;
    double r = 0;         // ohms
    double reactive = 0;  // the form's C (parallel) or L (series)
    double rms = 0;       // RMS |reflection of the fit - of the load|
};

// "R = 50 ohm with C = 3.183 pF across it" and the like.
std::string form_name(LoadForm form);
bool is_parallel(LoadForm form);
bool is_resonant(LoadForm form);

// One form's fit; none when its R comes out not above zero. A C or L not
// above zero is taken as a small one (a resistive load).
std::optional<LoadFit> fit_form(const std::vector<LoadSample>& load, LoadForm form, double omega0);

// The closest of the forms; the resonant ones only when `bandpass`. None
// when no form has a resistance above zero.
std::optional<LoadFit> fit_load(const std::vector<LoadSample>& load, bool bandpass, double omega0);

// The fitted form's impedance.
std::complex<double> form_impedance(const LoadFit& fit, double omega, double omega0);

}  // namespace broadband
