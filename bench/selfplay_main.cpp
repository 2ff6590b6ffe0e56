// trumpwell-selfplay: plays seeded deals headless through the engine and prints the calls,
// contracts, cards, scores and a signature of the whole run.
//
//   trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain] [--no-checks]
//                      [--timing] [--engine-south] [--varied-conventions] [--random-auctions]
//                      [--pbn FILE] [--trace] [--break-at T:S]
//   trumpwell-selfplay --deal PBN --dealer N|E|S|W --vul none|NS|EW|both [--auction CALLS]
//                      [--below-the-line NS:EW] [--chicago] [--trace] [--break-at T:S]
//                      [--no-checks] [--pbn FILE]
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
// own calls differ; --below-the-line 70,0,0:0,0,0 gives the rubber's points below the line
// (North-South's three games, then East-West's), as the report prints them for a deal dealt
// with a part-score, so that a soaked board replays alone. --trace names, for each computer call and card, the stage routine, the
// tree and the rule sets that decided it (see bench/README.md); --break-at 5:E calls
// selfplayBreak() just before the engine chooses East's card at trick 5, for a debugger.
//
// The exit status is 1 when an invariant was found broken, 2 on bad arguments or a PBN file
// that cannot be written.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/selfplay.h"
#include "bench/selfplay_pbn.h"

namespace {

int usage() {
    std::cerr << "usage: trumpwell-selfplay --seed N --deals M [--chicago] [--verbose] [--plain]"
                 " [--no-checks] [--timing] [--engine-south] [--varied-conventions]"
                 " [--random-auctions] [--pbn FILE] [--trace] [--break-at TRICK:SEAT]\n"
                 "       trumpwell-selfplay --deal PBN --dealer N|E|S|W --vul none|NS|EW|both"
                 " [--auction CALLS] [--below-the-line NS:EW] [--chicago] [--trace]"
                 " [--break-at TRICK:SEAT] [--no-checks] [--pbn FILE]\n";
    return 2;
}

bool readNumber(const char* text, unsigned long long& value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != nullptr && *end == '\0';
}

// N, E, S, W as seats 1..4; 0 for anything else.
int seatOfLetter(const std::string& text) {
    if (text.size() != 1) return 0;
    switch (text[0]) {
        case 'N':
        case 'n':
            return 1;
        case 'E':
        case 'e':
            return 2;
        case 'S':
        case 's':
            return 3;
        case 'W':
        case 'w':
            return 4;
        default:
            return 0;
    }
}

bool readVulnerability(const std::string& text, selfplay::GivenDeal& given) {
    if (text == "none" || text == "None" || text == "-") {
        given.nsVulnerable = given.ewVulnerable = false;
    } else if (text == "NS" || text == "ns") {
        given.nsVulnerable = true;
        given.ewVulnerable = false;
    } else if (text == "EW" || text == "ew") {
        given.nsVulnerable = false;
        given.ewVulnerable = true;
    } else if (text == "both" || text == "Both" || text == "all" || text == "All") {
        given.nsVulnerable = given.ewVulnerable = true;
    } else {
        return false;
    }
    return true;
}

// "TRICK:SEAT", e.g. "5:E".
bool readBreak(const std::string& text, selfplay::Options& options) {
    const std::size_t colon = text.find(':');
    unsigned long long trick = 0;
    if (colon == std::string::npos || !readNumber(text.substr(0, colon).c_str(), trick) ||
        trick < 1 || trick > 13) {
        return false;
    }
    const int seat = seatOfLetter(text.substr(colon + 1));
    if (seat == 0) return false;
    options.breakTrick = static_cast<int>(trick);
    options.breakSeat = seat;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    selfplay::Options options;
    std::string pbnPath;
    selfplay::GivenDeal given;
    bool dealGiven = false;
    bool dealerGiven = false;
    bool vulnerabilityGiven = false;
    bool belowGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string next = i + 1 < argc ? argv[i + 1] : "";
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
        } else if (arg == "--varied-conventions") {
            options.variedConventions = true;
        } else if (arg == "--random-auctions") {
            options.randomAuctions = true;
        } else if (arg == "--pbn" && i + 1 < argc && argv[i + 1][0] != '\0') {
            pbnPath = argv[i + 1];
            ++i;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--break-at" && i + 1 < argc && readBreak(next, options)) {
            ++i;
        } else if (arg == "--deal" && i + 1 < argc) {
            DealTable hands{};
            const std::string error = selfplay::parsePbnDeal(next, hands);
            if (!error.empty()) {
                std::cerr << "trumpwell-selfplay: " << error << "\n";
                return 2;
            }
            given.deal = next;
            dealGiven = true;
            ++i;
        } else if (arg == "--dealer" && i + 1 < argc && seatOfLetter(next) != 0) {
            given.dealer = seatOfLetter(next);
            dealerGiven = true;
            ++i;
        } else if (arg == "--vul" && i + 1 < argc && readVulnerability(next, given)) {
            vulnerabilityGiven = true;
            ++i;
        } else if (arg == "--below-the-line" && i + 1 < argc &&
                   selfplay::readBelowTheLine(next, given.belowTheLine)) {
            belowGiven = true;
            ++i;
        } else if (arg == "--auction" && i + 1 < argc) {
            if (!selfplay::readAuctionText(next, given.auction)) {
                std::cerr << "trumpwell-selfplay: the auction \"" << next
                          << "\" holds a word that is no call\n";
                return 2;
            }
            ++i;
        } else {
            return usage();
        }
    }
    if (dealGiven != dealerGiven || dealGiven != vulnerabilityGiven ||
        (!dealGiven && (!given.auction.empty() || belowGiven))) {
        std::cerr << "trumpwell-selfplay: --deal, --dealer and --vul go together (and --auction"
                     " and --below-the-line with them)\n";
        return usage();
    }
    if (dealGiven) {
        // One deal, the engine at every seat, nothing but calls and cards.
        options.given = given;
        options.deals = 1;
        options.engineSouth = true;
        options.habits = selfplay::plainHabits();
        options.verbose = true;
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
