#include "broadband/load_fit.h"

#include <cmath>

namespace broadband {
namespace {

using Complex = std::complex<double>;

Complex gamma50(Complex z) { return (z - 50.0) / (z + 50.0); }

// The reactance's (or susceptance's) shape: omega for the lowpass forms,
// omega - omega0^2/omega for the resonant ones.
double shape(LoadForm form, double omega, double omega0) {
    return is_resonant(form) ? omega - omega0 * omega0 / omega : omega;
}

}  // namespace

std::string form_name(LoadForm form) {
    switch (form) {
    case LoadForm::parallel_c: return "R with C across it";
    case LoadForm::series_l: return "R with L in series";
    case LoadForm::parallel_lc: return "R with a parallel LC across it, resonant at the centre";
    case LoadForm::series_lc: return "R with a series LC, resonant at the centre";
    }
    return "";
}

bool is_parallel(LoadForm form) { return form == LoadForm::parallel_c || form == LoadForm::parallel_lc; }
bool is_resonant(LoadForm form) { return form == LoadForm::parallel_lc || form == LoadForm::series_lc; }

Complex form_impedance(const LoadFit& fit, double omega, double omega0) {
    const double u = shape(fit.form, omega, omega0) * fit.reactive;
    if (is_parallel(fit.form)) return 1.0 / Complex{1 / fit.r, u};
    return {fit.r, u};
}

std::optional<LoadFit> fit_form(const std::vector<LoadSample>& load, LoadForm form, double omega0) {
    double real = 0, uu = 0, uv = 0;
    for (const LoadSample& s : load) {
        const Complex v = is_parallel(form) ? 1.0 / s.z : s.z;
        const double u = shape(form, s.omega, omega0);
        real += v.real();
        uu += u * u;
        uv += u * v.imag();
    }
    if (load.empty() || !(uu > 0)) return std::nullopt;
    real /= static_cast<double>(load.size());
    LoadFit fit{form, is_parallel(form) ? 1 / real : real, uv / uu, 0};
    if (!(fit.r > 0) || !std::isfinite(fit.r)) return std::nullopt;
    // A load with no reactance of this form's sign is taken as this form
    // with a small one, a tenth of R at the top of the band: a decrement
    // the synthesis can start from, the refinement taking it away.
    if (!(fit.reactive > 0)) {
        const double top = std::abs(shape(form, load.back().omega, omega0));
        fit.reactive = is_parallel(form) ? 0.1 / (top * fit.r) : 0.1 * fit.r / top;
    }
    double sum = 0;
    for (const LoadSample& s : load) sum += std::norm(gamma50(form_impedance(fit, s.omega, omega0)) - gamma50(s.z));
    fit.rms = std::sqrt(sum / static_cast<double>(load.size()));
    return fit;
}

std::optional<LoadFit> fit_load(const std::vector<LoadSample>& load, bool bandpass, double omega0) {
    std::optional<LoadFit> best;
    for (LoadForm form : {LoadForm::parallel_c, LoadForm::series_l, LoadForm::parallel_lc, LoadForm::series_lc}) {
        if (!bandpass && is_resonant(form)) continue;
        const auto fit = fit_form(load, form, omega0);
        if (fit && (!best || fit->rms < best->rms)) best = fit;
    }
    return best;
}

}  // namespace broadband
