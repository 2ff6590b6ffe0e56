// trumpwell-selfplay: plays seeded deals headless through the engine and prints the calls,
// contracts, cards, scores and a signature of the whole run.
//
//   trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain] [--no-checks]
//                      [--timing]
//
// --plain leaves out the user's table actions besides calls and cards (hints, undos, claims,
// forced leads, replays, rebids). --timing times the computer's calls, cards and opening leads
// with a steady clock and prints the median and 99th percentile of each (measure a release
// build). The exit status is 1 when an invariant was found broken.
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/selfplay.h"

namespace {

int usage() {
    std::cerr << "usage: trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain]"
                 " [--no-checks] [--timing]\n";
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
        } else {
            return usage();
        }
    }
    const selfplay::Summary summary = selfplay::run(options, &std::cout);
    return summary.violations.empty() ? 0 : 1;
}
