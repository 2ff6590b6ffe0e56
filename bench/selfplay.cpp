/*
 * Plays a batch of deals and reports on them. The run function starts one table, has it play deal
 * after deal, and folds the report lines that come back into a running hash, which becomes the
 * signature. The hash advances before the output stream is looked at, so a run without a stream
 * signs the same as one with it. The table and the run share one summary, from which the closing
 * totals are printed. The text readers here build their result aside and hand it over only when
 * the whole text has been read.
 */
#include "bench/selfplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "bench/selfplay_table.h"

namespace selfplay {

namespace {

// FNV-1a, 64 bits: the signature of the report.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// Folds one line into the hash, byte by byte, and returns the new value to be passed in with the
// next line. The order of lines therefore matters as much as their text.
std::uint64_t hashLine(std::uint64_t hash, const std::string& line) {
    for (const char ch : line) {
        // Going through unsigned char keeps a byte above 127 from being sign-extended where char
        // is signed, which would flip the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(ch);
        hash *= kFnvPrime;
    }
    // The line's end is hashed as well, so "ab" then "c" does not give the same result as "a" then
    // "bc".
    hash ^= static_cast<unsigned char>('\n');
    return hash * kFnvPrime;
}

// The median and the 99th percentile (nearest rank) of the times, in microseconds.
void printTiming(std::ostream& out, const char* what, std::vector<double> times) {
    out << "timing " << what << ": " << times.size();
    // With no times there is no rank to take: the size less one, used as the upper bound below,
    // would wrap around. Only the count 0 is printed.
    if (times.empty()) {
        out << "\n";
        return;
    }
    std::sort(times.begin(), times.end());
    // Needs the times sorted and not empty. The rank counts from 1 and the index from 0, hence the
    // step down: with 10 times the median is ceil(5.0) = 5, index 4, and the 99th percentile is
    // ceil(9.9) = 10, index 9, the largest.
    const auto rank = [&times](double fraction) {
        const auto n = static_cast<double>(times.size());
        auto index = static_cast<std::size_t>(std::ceil(fraction * n));
        if (index > 0) --index;
        return times[std::min(index, times.size() - 1)];
    };
    char text[96];
    std::snprintf(text, sizeof text, ", median %.1f us, 99th percentile %.1f us", rank(0.5),
                  rank(0.99));
    out << text << "\n";
}

}  // namespace

// Splits at spaces and commas and ignores case. An empty text reads as an auction of no calls and
// returns true; on false the caller's list is left as it was.
bool readAuctionText(const std::string& text, std::vector<std::string>& calls) {
    std::vector<std::string> read;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',')) ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != ',') ++at;
        // No word was found after the separators, so the text ended in spaces or commas.
        if (at == start) break;
        std::string word = text.substr(start, at - start);
        for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (word == "P" || word == "PASS") {
            read.push_back("P");
        } else if (word == "X" || word == "DBL" || word == "D" || word == "DB") {
            read.push_back("Db");
        } else if (word == "XX" || word == "RDBL" || word == "R" || word == "RD") {
            // The doubles are matched as whole words before the bids, so "D" alone is a double
            // while "1D" goes on to the next branch as a bid in diamonds.
            read.push_back("RD");
        } else if (word.size() >= 2 && word[0] >= '1' && word[0] <= '7') {
            // The level digit is kept and the strain becomes one small letter: "1NT" leaves "NT",
            // which gives 't', so the call is stored as "1t".
            const std::string strain = word.substr(1);
            const char letter = strain == "C"                                      ? 'c'
                                : strain == "D"                                    ? 'd'
                                : strain == "H"                                    ? 'h'
                                : strain == "S"                                    ? 's'
                                : strain == "NT" || strain == "N" || strain == "T" ? 't'
                                                                                   : ' ';
            if (letter == ' ') return false;
            read.push_back(std::string(1, word[0]) + letter);
        } else {
            return false;
        }
    }
    calls = read;
    return true;
}

// Each side needs at least one number: "70:40" reads, "70:" and "70,:40" do not. The rows are
// written only on success.
bool readBelowTheLine(const std::string& text, BelowTheLine& rows) {
    BelowTheLine read{};
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    for (int side = 0; side < 2; ++side) {
        const std::string part = side == 0 ? text.substr(0, colon) : text.substr(colon + 1);
        std::size_t at = 0;
        for (int game = 1; game <= 3 && at <= part.size(); ++game) {
            // Without a further comma find gives npos, which the minimum turns into the end of the
            // part. The position then moves to one past the size, which ends the loop.
            const std::size_t end = std::min(part.find(',', at), part.size());
            const std::string number = part.substr(at, end - at);
            // Four digits at most keep the conversion below within the range of int.
            if (number.empty() || number.size() > 4 ||
                !std::all_of(number.begin(), number.end(),
                             [](char ch) { return ch >= '0' && ch <= '9'; })) {
                return false;
            }
            // North-South's games fall in rows 1 to 3 and East-West's in 4 to 6; East-West's
            // second game is 1 * 3 + 2 = 5.
            read[static_cast<std::size_t>(side * 3 + game)] = std::stoi(number);
            at = end + 1;
        }
        if (at <= part.size()) return false;  // more than three games
    }
    rows = read;
    return true;
}

// Writes all six rows, so "70:40" once read comes back as "70,0,0:40,0,0".
std::string belowTheLineText(const BelowTheLine& rows) {
    std::string text;
    for (std::size_t row = 1; row <= 6; ++row) {
        if (row > 1) text += row == 4 ? ':' : ',';
        text += std::to_string(rows[row]);
    }
    return text;
}

[[gnu::noinline]] void selfplayBreak() {
    // An empty asm keeps the call from being folded away.
    asm volatile("");
}

// The habits not set here keep their defaults, so South still bids and doubles by percentage when
// it calls for itself.
Habits plainHabits() {
    Habits habits;
    habits.hintInAuction = 0;
    habits.hintInPlay = 0;
    habits.undoAtTurn = 0;
    habits.claimAtTrick = 0;
    habits.forceLead = 0;
    habits.replayCards = 0;
    habits.rebid = 0;
    return habits;
}

std::string signatureText(std::uint64_t signature) {
    // Sixteen digits and the terminating zero; leading zeros are kept so the width is fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
    return text;
}

Summary run(const Options& options, std::ostream* out) {
    Summary summary;
    std::uint64_t hash = kFnvOffset;
    // Every line but the trace's is hashed; the details of a deal are printed only when
    // verbose, the trace when tracing.
    const auto emit = [&](const std::string& line, bool detail) {
        hash = hashLine(hash, line);
        if (out && (!detail || options.verbose)) *out << line << '\n';
    };

    // This heading is hashed too, so runs that differ in seed, number of deals or scoring start
    // from different hashes.
    emit("self-play: seed " + std::to_string(options.seed) + ", " + std::to_string(options.deals) +
             " deals, " + (options.chicago ? "Chicago scoring" : "rubber scoring") +
             (options.engineSouth ? ", the engine at South" : "") +
             (options.randomAuctions ? ", random auctions" : ""),
         false);
    Table table(options, summary);
    table.startUp();
    for (int number = 1; number <= options.deals; ++number) {
        // The second argument is true for the last deal of the run only.
        const DealLog deal = table.playDeal(number, number == options.deals);
        for (const DealLog::Line& line : deal.lines) {
            if (!line.trace) {
                emit("  " + line.text, line.detail);
            } else if (out) {
                *out << "    " << line.text << '\n';
            }
        }
        emit(deal.summary, false);
        if (options.pbn) *options.pbn << pbnGameText(deal.pbn);
    }
    summary.violations = table.checker().violations();
    // Taken before the closing totals are printed, so they stay out of the signature; the timings
    // among them vary from run to run.
    summary.signature = hash;

    if (out) {
        *out << "deals " << summary.deals << " (played " << summary.played << ", passed out "
             << summary.passedOut << ", abandoned " << summary.abandoned << "), calls "
             << summary.calls << ", cards " << summary.cards << "\n";
        *out << "undos " << summary.undos << ", hints " << summary.hints << ", claims "
             << summary.claims << ", forced leads " << summary.forcedLeads << ", replays "
             << summary.replays << ", rebids " << summary.rebids << "\n";
        if (options.engineSouth) {
            *out << "South's turns the hint did not play: " << summary.southChoices << "\n";
        }
        *out << "cards the rules answered that the seat could not play: " << summary.answersReplaced
             << "\n";
        *out << "cards a following or opening-lead rule decided that the seat could not play "
                "(overruled at the exit): "
             << summary.answersOverruled << "\n";
        for (const std::string& place : summary.overruledAnswers) {
            *out << "OVERRULED " << place << "\n";
        }
        for (const std::string& place : summary.replacedAnswers) {
            *out << "REPLACED " << place << "\n";
        }
        *out << "rubbers won: NS " << summary.rubbersNs << ", EW " << summary.rubbersEw << "\n";
        if (options.timing) {
            printTiming(*out, "computer calls", summary.timings.calls);
            printTiming(*out, "computer cards", summary.timings.cards);
            printTiming(*out, "computer cards led", summary.timings.cardsLed);
            printTiming(*out, "computer cards led at notrump", summary.timings.cardsLedNotrump);
            printTiming(*out, "opening leads", summary.timings.leads);
        }
        for (const std::string& violation : summary.violations) {
            *out << "VIOLATION " << violation << "\n";
        }
        *out << "signature " << signatureText(summary.signature) << "\n";
    }
    return summary;
}

}  // namespace selfplay
