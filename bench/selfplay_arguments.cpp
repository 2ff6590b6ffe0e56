// The self-play driver's command line, and the conventions written as words, so that a board
// printed by a run can be given back to the driver and replayed alone.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/selfplay.h"
#include "bench/selfplay_pbn.h"

namespace selfplay {

namespace {

// Checks the first character itself because strtoull also takes leading spaces and a sign: "-1"
// would otherwise be read as a huge positive number. The end pointer must reach the terminator, so
// "12x" is refused, though by then value already holds 12.
bool readNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

// N, E, S, W as seats 1..4; 0 for anything else.
int seatOfLetter(const std::string& text) {
    // The length test refuses the empty text as well as words such as "NS", so "5:" with no seat
    // fails in readBreak.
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

// Each accepted word sets both flags, so a later --vul fully replaces an earlier one. An unknown
// word leaves given as it was.
bool readVulnerability(const std::string& text, GivenDeal& given) {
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
bool readBreak(const std::string& text, Options& options) {
    const std::size_t colon = text.find(':');
    unsigned long long trick = 0;
    // The colon is tested first, so substr(0, colon) covers only the part before it. With ":E"
    // that part is empty and readNumber refuses it; "14:E" is read but falls outside the 13
    // tricks.
    if (colon == std::string::npos || !readNumber(text.substr(0, colon), trick) || trick < 1 ||
        trick > 13) {
        return false;
    }
    const int seat = seatOfLetter(text.substr(colon + 1));
    if (seat == 0) return false;
    // Stored only once both halves have been accepted, so a refused text changes nothing in
    // options.
    options.breakTrick = static_cast<int>(trick);
    options.breakSeat = seat;
    return true;
}

// The words of the one-hot choices, in the order of SideConventions' values.
constexpr std::array<const char*, 10> kDefenceWords = {
    "astro",   "dont",        "becker",  "landy",     "brozel",
    "natural", "cappelletti", "ripstra", "transfers", "no-defence"};
// The position is the stored value: notrumpRange 0 prints "12-14" and 2 prints "16-18". sideText
// indexes this table and the one above directly, so a new value needs its word at the same
// position.
constexpr std::array<const char*, 3> kRangeWords = {"12-14", "15-17", "16-18"};

// Writes words that readWord accepts, for example "acol,12-14,landy,weak-twos,gerber". The last
// four conventions appear only when on; reading the text back gives the same side only if a fresh
// SideConventions has them off.
std::string sideText(const SideConventions& side) {
    std::string text = side.acol ? "acol" : "american";
    text += ',';
    text += kRangeWords[static_cast<std::size_t>(side.notrumpRange)];
    text += ',';
    text += kDefenceWords[static_cast<std::size_t>(side.defence)];
    text += side.strongTwos ? ",strong-twos" : ",weak-twos";
    if (side.lebensohl) text += ",lebensohl";
    if (side.gerber) text += ",gerber";
    if (side.benjaminTwos) text += ",benjamin";
    if (side.herbertNegatives) text += ",herbert";
    return text;
}

// Each word identifies its own field, so the order within a side is free and the last word of a
// kind wins: "12-14,15-17" leaves notrumpRange at 1.
bool readWord(const std::string& word, SideConventions& side) {
    for (std::size_t i = 0; i < kDefenceWords.size(); ++i) {
        if (word == kDefenceWords[i]) {
            // The index is the enum value: "landy" stands at index 3 and becomes the Defence with
            // value 3.
            side.defence = static_cast<SideConventions::Defence>(i);
            return true;
        }
    }
    for (std::size_t i = 0; i < kRangeWords.size(); ++i) {
        if (word == kRangeWords[i]) {
            side.notrumpRange = static_cast<int>(i);
            return true;
        }
    }
    if (word == "american" || word == "acol") {
        side.acol = word == "acol";
    } else if (word == "weak-twos" || word == "strong-twos") {
        side.strongTwos = word == "strong-twos";
    } else if (word == "lebensohl") {
        side.lebensohl = true;
    } else if (word == "gerber") {
        side.gerber = true;
    } else if (word == "benjamin") {
        side.benjaminTwos = true;
    } else if (word == "herbert") {
        side.herbertNegatives = true;
    } else {
        return false;
    }
    return true;
}

// Fills a fresh SideConventions, so fields the text does not mention take their defaults rather
// than what side held before.
bool readSide(const std::string& text, SideConventions& side) {
    SideConventions read;
    std::size_t at = 0;
    // The "<=" gives an empty text, or the end after a trailing comma, one more turn with an empty
    // word, which readWord refuses. For "acol,gerber" (11 characters) at goes 0, 5, 12 and the
    // loop ends.
    while (at <= text.size()) {
        // Without a further comma, find returns npos, the largest size_t, and min turns it into
        // the end of the text.
        const std::size_t end = std::min(text.find(',', at), text.size());
        if (!readWord(text.substr(at, end - at), read)) return false;
        at = end + 1;
    }
    side = read;
    return true;
}

}  // namespace

// North-South comes first, then a colon, the order in which readConventions takes the halves.
std::string conventionsText(const Conventions& conventions) {
    return sideText(conventions.northSouth) + ":" + sideText(conventions.eastWest);
}

bool readConventions(const std::string& text, Conventions& conventions) {
    // Splits at the first colon; a second one would land in the East-West half, where no known
    // word contains it, so the text is refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    Conventions read;
    if (!readSide(text.substr(0, colon), read.northSouth) ||
        !readSide(text.substr(colon + 1), read.eastWest)) {
        return false;
    }
    // Assigned only when both sides were read, so a failure leaves the caller's conventions alone.
    conventions = read;
    return true;
}

// Returns an empty string on success, "usage" for an argument it cannot take, or a message about a
// particular value. Options are written as they are read, so after an error those before it have
// already taken effect.
std::string readArguments(const std::vector<std::string>& words, Options& options,
                          std::string& pbnPath) {
    // The given deal's parts gather here and reach options only after the loop, so they may come
    // in any order.
    GivenDeal given;
    bool dealGiven = false;
    bool dealerGiven = false;
    bool vulnerabilityGiven = false;
    bool stateGiven =
        false;  // the auction, the points below the line, the set's deal, the conventions
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& arg = words[i];
        const bool hasNext = i + 1 < words.size();
        const std::string next = hasNext ? words[i + 1] : "";
        unsigned long long value = 0;
        // A missing or unreadable value makes the condition false, and the argument falls through
        // the chain to "usage", as "--deals 0" does. Branches that use next advance i once more to
        // step over it.
        if (arg == "--seed" && hasNext && readNumber(next, value)) {
            options.seed = value;
            ++i;
        } else if (arg == "--deals" && hasNext && readNumber(next, value) && value >= 1 &&
                   value <= 1000000) {
            options.deals = static_cast<int>(value);
            ++i;
        } else if (arg == "--chicago") {
            options.chicago = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--plain") {
            options.habits = plainHabits();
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
        } else if (arg == "--pbn" && hasNext && !next.empty()) {
            pbnPath = next;
            ++i;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--break-at" && hasNext && readBreak(next, options)) {
            ++i;
        } else if (arg == "--deal" && hasNext) {
            // The parsed hands are dropped: parsing here only checks the text, and the text itself
            // is kept.
            DealTable hands{};
            const std::string error = parsePbnDeal(next, hands);
            if (!error.empty()) return error;
            given.deal = next;
            dealGiven = true;
            ++i;
        } else if (arg == "--dealer" && hasNext && seatOfLetter(next) != 0) {
            given.dealer = seatOfLetter(next);
            dealerGiven = true;
            ++i;
        } else if (arg == "--vul" && hasNext && readVulnerability(next, given)) {
            vulnerabilityGiven = true;
            ++i;
        } else if (arg == "--below-the-line" && hasNext &&
                   readBelowTheLine(next, given.belowTheLine)) {
            stateGiven = true;
            ++i;
        } else if (arg == "--chicago-deal" && hasNext && readNumber(next, value) && value >= 1 &&
                   value <= 4) {
            // The deal's number in a Chicago set: Chicago scoring.
            given.chicagoDeal = static_cast<int>(value);
            options.chicago = true;
            stateGiven = true;
            ++i;
        } else if (arg == "--conventions" && hasNext) {
            Conventions conventions;
            if (!readConventions(next, conventions)) {
                return "the conventions \"" + next + "\" hold a word that names none";
            }
            given.conventions = conventions;
            stateGiven = true;
            ++i;
        } else if (arg == "--auction" && hasNext) {
            if (!readAuctionText(next, given.auction)) {
                return "the auction \"" + next + "\" holds a word that is no call";
            }
            stateGiven = true;
            ++i;
        } else {
            return "usage";
        }
    }
    // The first two comparisons require all three or none: --deal and --dealer without --vul fail
    // the second. The last part refuses an auction, score or conventions with no deal to belong
    // to.
    if (dealGiven != dealerGiven || dealGiven != vulnerabilityGiven || (!dealGiven && stateGiven)) {
        return "--deal, --dealer and --vul go together (and --auction, --below-the-line,"
               " --chicago-deal and --conventions with them)";
    }
    if (dealGiven) {
        // One deal, the engine at every seat, nothing but calls and cards.
        options.given = given;
        // Set after the loop, so these override the command line wherever its words stood:
        // "--deals 50" beside a given deal still plays one.
        options.deals = 1;
        options.engineSouth = true;
        options.habits = plainHabits();
        options.verbose = true;
    }
    return "";
}

}  // namespace selfplay
