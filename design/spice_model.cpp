#include "design/spice_model.h"

#include <algorithm>
#include <cmath>

#include "twoport/convert.h"
#include "twoport/correlation.h"

namespace design {
namespace {

// A with A A^H = CY, triangular, its pivot on the larger diagonal so that a
// port with no noise current of its own divides by nothing. What rounding
// (or a file's impossible noise parameters) leaves below zero is clamped.
twoport::Mat2 noise_gains(const twoport::Mat2& cy, bool& realisable) {
    const double c11 = cy.m11.real(), c22 = cy.m22.real();
    const double scale = std::max(c11, c22);
    if (!(scale > 0)) return {};
    twoport::Mat2 a{};
    if (c11 >= c22) {
        a.m11 = std::sqrt(c11);
        a.m21 = cy.m21 / a.m11;
        const double rest = c22 - std::norm(a.m21);
        realisable = rest > -1e-9 * scale;
        a.m22 = std::sqrt(std::max(0.0, rest));
    } else {
        a.m22 = std::sqrt(c22);
        a.m12 = cy.m12 / a.m22;
        const double rest = c11 - std::norm(a.m12);
        realisable = rest > -1e-9 * scale;
        a.m11 = std::sqrt(std::max(0.0, rest));
    }
    return a;
}

std::string ij(int i, int j) { return std::to_string(i) + std::to_string(j); }

}  // namespace

ModelValues model_values(const twoport::Mat2& s, const std::optional<twoport::NoiseParams>& noise) {
    ModelValues v;
    v.y = twoport::s_to_y(s);
    if (noise) {
        v.has_noise = true;
        v.a = noise_gains(twoport::cy_from_ca(twoport::ca_from_noise(*noise), v.y), v.realisable);
    }
    return v;
}

std::vector<ModelSetting> model_settings(const ModelValues& values, double omega) {
    std::vector<ModelSetting> out;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            out.push_back({"GY" + ij(i, j), "gain", "gy" + ij(i, j), values.y(i, j).real()});
            out.push_back({"FY" + ij(i, j), "gain", "fy" + ij(i, j), values.y(i, j).imag()});
        }
    for (const char* c : {"CJ1", "CJ2", "CN1", "CN2"}) out.push_back({c, "capacitance", "cw", 1 / omega});
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 2; ++k) {
            out.push_back({"FN" + ij(i, k), "gain", "fn" + ij(i, k), values.a(i, k).real()});
            out.push_back({"FQ" + ij(i, k), "gain", "fq" + ij(i, k), values.a(i, k).imag()});
        }
    return out;
}

std::string model_subcircuit(const std::string& name) {
    std::string t = "* " + name + ": pins p1 (port 1), p2 (port 2), c (common)\n";
    t += ".subckt " + name + " p1 p2 c\n";
    t += "* y_ij = g + j b: GYij draws g v_j; FYij draws b times j v_j, the current\n"
         "* VJj carries from a copy of v_j (EJj) through a capacitor of 1/omega (CJj)\n";
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            t += "GY" + ij(i, j) + " p" + std::to_string(i) + " c p" + std::to_string(j) + " c 0\n";
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) t += "FY" + ij(i, j) + " p" + std::to_string(i) + " c VJ" + std::to_string(j) + " 0\n";
    for (const char* k : {"1", "2"}) {
        const std::string n = k;
        t += "EJ" + n + " j" + n + " c p" + n + " c 1\nCJ" + n + " j" + n + " k" + n + " 1\nVJ" + n + " k" + n + " c 0\n";
    }
    t += "* noise: the currents n1, n2 of two 1-ohm resistors (RN1, RN2) shorted by\n"
         "* VN1, VN2, and j n (VQk, as VJk), into the ports as i = A n:\n"
         "* FNik draws Re A_ik n_k, FQik Im A_ik times j n_k\n";
    for (const char* k : {"1", "2"}) {
        const std::string n = k;
        t += "RN" + n + " m" + n + " c 1\nVN" + n + " m" + n + " c 0\n";
        t += "HN" + n + " h" + n + " c VN" + n + " 1\nCN" + n + " h" + n + " q" + n + " 1\nVQ" + n + " q" + n + " c 0\n";
    }
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 2; ++k) {
            const std::string p = " p" + std::to_string(i) + " c V";
            t += "FN" + ij(i, k) + p + "N" + std::to_string(k) + " 0\n";
            t += "FQ" + ij(i, k) + p + "Q" + std::to_string(k) + " 0\n";
        }
    return t + ".ends " + name + "\n";
}

}  // namespace design
