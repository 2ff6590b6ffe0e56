// trumpwell-selfplay: plays seeded deals headless through the engine and prints the calls,
// contracts, cards, scores and a signature of the whole run.
//
//   trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain] [--no-checks]
//                      [--timing] [--engine-south] [--pbn FILE]
//
// --plain leaves out the user's table actions besides calls and cards (hints, undos, claims,
// forced leads, replays, rebids). --timing times the computer's calls, cards and opening leads
// with a steady clock and prints the median and 99th percentile of each (measure a release
// build). --engine-south has South call and play by the engine's hint, so that the engine
// plays all four seats. --pbn FILE writes every deal, as finally bid and played, to FILE as a
// PBN game. The exit status is 1 when an invariant was found broken, 2 on bad arguments or a
// PBN file that cannot be written.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/selfplay.h"

namespace {

int usage() {
    std::cerr << "usage: trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain]"
                 " [--no-checks] [--timing] [--engine-south] [--pbn FILE]\n";
    return 2;
}

bool readNumber(const char* text, unsigned long long& value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    selfplay::Options options;
    std::string pbnPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        unsigned long long value = 0;
        if (arg == "--seed" && i + 1 < argc && readNumber(argv[i + 1], value)) {
            options.seed = value;
            ++i;
        } else if (arg == "--deals" && i + 1 < argc && readNumber(argv[i + 1], value) &&
                   value >= 1 && value <= 1000000) {
            options.deals = static_cast<int>(value);
            ++i;
        } else if (arg == "--chicago") {
            options.chicago = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--plain") {
            options.habits = selfplay::plainHabits();
        } else if (arg == "--no-checks") {
            options.checks = false;
        } else if (arg == "--timing") {
            options.timing = true;
        } else if (arg == "--engine-south") {
            options.engineSouth = true;
        } else if (arg == "--pbn" && i + 1 < argc && argv[i + 1][0] != '\0') {
            pbnPath = argv[i + 1];
            ++i;
        } else {
            return usage();
        }
    }
    std::ofstream pbn;
    if (!pbnPath.empty()) {
        pbn.open(pbnPath, std::ios::out | std::ios::trunc);
        if (!pbn) {
            std::cerr << "trumpwell-selfplay: cannot write " << pbnPath << "\n";
            return 2;
        }
        options.pbn = &pbn;
    }
    const selfplay::Summary summary = selfplay::run(options, &std::cout);
    if (pbn.is_open()) {
        pbn.close();
        if (!pbn) {
            std::cerr << "trumpwell-selfplay: writing " << pbnPath << " failed\n";
            return 2;
        }
    }
    return summary.violations.empty() ? 0 : 1;
}
