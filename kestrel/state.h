#pragma once
// The program state of kestrel: one transistor at one frequency, its
// terminations and the values that one command leaves for another. One
// instance lives for the whole run; every number starts at 0 and every
// text empty, and nothing is reset later.
#include <string>

namespace kestrel {

struct Complex {
    float re = 0, im = 0;
};
// A reflection coefficient: rectangular and polar form (angle in degrees).
struct Reflection {
    float re = 0, im = 0, mag = 0, ang = 0;
};

// S(i,j), i and j 1 or 2, each held in rectangular and polar form.
struct TwoPortData {
    float SR[3][3] = {};  // real part; index 0 unused so S(i,j) reads SR[i][j]
    float SI[3][3] = {};  // imaginary part
    float SM[3][3] = {};  // magnitude, linear
    float SA[3][3] = {};  // angle in degrees
    // Derived quantities, written only by DerivedQuantities.
    Complex S12S21, S11S22, DELTA, C1, C2;
};

// Source and load, normalised to Z0, with their reflection coefficients.
struct Terminations {
    Complex ZS, ZL;
    Reflection GAMMAS, GAMMAL;
};

struct DeviceInfo {
    std::string TYPE;
    float FREQ = 0;
    std::string FUNIT;
    float VOLTS = 0;
    float CURRENT = 0;
    float NFDB = 0;
    std::string COMMENTS;
};

// The Touchstone scan's values, kept for the whole run.
struct ScanState {
    float TFREQ = 0, TPREV = 0, TFRAC = 0;
    float SMP[3][3] = {}, SAP[3][3] = {};
    float SMI[3][3] = {}, SAI[3][3] = {};
    // The last Touchstone file read in this run; empty until one is read.
    std::string TFILE;
};

struct State {
    // Constants, set at start-up.
    float PI = 0, DEG_PER_RAD = 0, Z0 = 0;

    TwoPortData S;
    Terminations T;
    DeviceInfo info;
    std::string FILENAME;

    // Left by ZIReport and ZOReport (and the impedance sweep).
    Reflection GAMMAIN, GAMMAOUT;
    Complex INPUTZ, OUTPUTZ;

    // Left by TGReport (GT and GTDB also by SC when stable, GTDB by the sweep).
    float GT = 0, GTDB = 0;
    float GTU = 0, GTUDB = 0, GUMAX = 0, GUMAXDB = 0;
    float U = 0, UL = 0, UH = 0;
    // 1 while the terminal re-selection dialogue runs.
    int CZMODE = 0;

    ScanState scan;
};

}  // namespace kestrel
