// trumpwell-selfplay: plays seeded deals headless through the engine and prints the calls,
// contracts, cards, scores and a signature of the whole run.
//
//   trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain] [--no-checks]
//                      [--timing] [--engine-south] [--varied-conventions] [--random-auctions]
//                      [--pbn FILE] [--trace] [--break-at T:S]
//   trumpwell-selfplay --deal PBN --dealer N|E|S|W --vul none|NS|EW|both [--auction CALLS]
//                      [--below-the-line NS:EW] [--chicago] [--chicago-deal N]
//                      [--conventions NS:EW] [--trace] [--break-at T:S] [--no-checks]
//                      [--pbn FILE]
//
// --plain leaves out the user's table actions besides calls and cards (hints, undos, claims,
// forced leads, replays, rebids). --timing times the computer's calls, cards and opening leads
// with a steady clock and prints the median and 99th percentile of each (measure a release
// build). --engine-south has South call and play by the engine's hint, so that the engine
// plays all four seats. --random-auctions has the driver record the whole auction at random in
// some deals, for the card play's soak (without it the computer's seats bid by their rules in
// every deal). --pbn FILE writes every deal, as finally bid and played, to FILE as a PBN game.
//
// --deal plays one given deal (PBN deal notation, e.g. "N:AK2.Q3.... ...") instead of seeded
// ones, dealt as a saved hand is, with the engine at all four seats and the plain habits; with
// --auction (e.g. "P 1C 1H 1S P P 1NT P P P") the given calls are recorded where the engine's
// own calls differ. The rubber's state the deal was dealt in: --below-the-line 70,0,0:0,0,0
// gives the points below the line (North-South's three games, then East-West's; the games they
// hold tell the game in play), --chicago-deal 3 the deal's number in a Chicago set, and
// --conventions the sides' conventions (conventionsText in selfplay.h). The verbose report
// prints each deal's "replay" line with these arguments, so that a board of a run replays
// alone to the same auction and play. --trace names, for each computer call and card, the
// stage routine, the tree and the rule sets that decided it (see bench/README.md); --break-at
// 5:E calls selfplayBreak() just before the engine chooses East's card at trick 5, for a
// debugger.
//
// The exit status is 1 when an invariant was found broken, 2 on bad arguments or a PBN file
// that cannot be written.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/selfplay.h"

namespace {

int usage() {
    std::cerr << "usage: trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain]"
                 " [--no-checks] [--timing] [--engine-south] [--varied-conventions]"
                 " [--random-auctions] [--pbn FILE] [--trace] [--break-at TRICK:SEAT]\n"
                 "       trumpwell-selfplay --deal PBN --dealer N|E|S|W --vul none|NS|EW|both"
                 " [--auction CALLS] [--below-the-line NS:EW] [--chicago] [--chicago-deal N]"
                 " [--conventions NS:EW] [--trace] [--break-at TRICK:SEAT] [--no-checks]"
                 " [--pbn FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    selfplay::Options options;
    std::string pbnPath;
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string fault = selfplay::readArguments(words, options, pbnPath);
    if (fault == "usage") return usage();
    if (!fault.empty()) {
        std::cerr << "trumpwell-selfplay: " << fault << "\n";
        return 2;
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
