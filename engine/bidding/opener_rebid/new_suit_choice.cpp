/*
 * Picks a suit for the rebid by turning each suit into a candidate length, where 0 means ruled
 * out, and then comparing the four lengths. The suit tests with no argument read the shared
 * curSuit, so each routine sets it before calling them. The notrump test walks the two remaining
 * suits through that same field, while the letter lookup passes its suit directly and leaves the
 * field alone.
 */
#include "engine/bidding/opener_rebid/new_suit_choice.h"

#include <cstdint>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// A suit named by our last call or bid, or by the opponents' last bid or saved call A.
bool named(char suit) {
    // Starts zeroed, so if ourLastBid writes nothing this letter matches no suit.
    CallChars ownBid{};
    ourLastBid(ownBid);
    return suit == ourLastCall(static_cast<std::int32_t>(kCallStrain)) ||
           suit == ownBid[kCallStrain] ||
           suit == theirLastBid(static_cast<std::int32_t>(kCallStrain)) ||
           suit == theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
}

}  // namespace

void chooseLongestUnnamedSuit(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    CallChars ownBid{};
    ourLastBid(ownBid);
    const char bidStrain = ownBid[kCallStrain];
    const bool strong = g.bidderPoints >= 19;
    // 1. Candidate lengths: spades only when strong in themselves; the others above our bid
    // or with 19 points.
    g.curSuit = kSpades;
    std::int32_t spades = 0;
    if (!named(kSpadeLetter) &&
        (currentSuitHasFiveTop() ||
         (lengthOfSuit(kSpades) == 4 && workRank(kSpades, 1) >= kJack && ourStage() >= 2))) {
        spades = lengthOfSuit(kSpades);
    }
    g.curSuit = kHearts;
    // Letters rise with suit rank, so below 19 points a suit counts only when our last bid ranks
    // above it: after a heart bid, clubs and diamonds can qualify but hearts cannot.
    const std::int32_t hearts =
        !named(kHeartLetter) && (bidStrain > kHeartLetter || strong) ? lengthOfSuit(kHearts) : 0;
    g.curSuit = kClubs;
    const std::int32_t clubs =
        !named(kClubLetter) && (bidStrain > kClubLetter || strong) ? lengthOfSuit(kClubs) : 0;
    g.curSuit = kDiamonds;
    const std::int32_t diamonds = !named(kDiamondLetter) && (bidStrain > kDiamondLetter || strong)
                                      ? lengthOfSuit(kDiamonds)
                                      : 0;
    // 2. No candidate: nothing decided.
    if (spades == 0 && hearts == 0 && clubs == 0 && diamonds == 0) {
        decided = 0;
        return;
    }
    // 3. The longest candidate: spades first, then hearts (spades with four, a four-card
    // minor beside four hearts), else the longer minor.
    if (spades > hearts && spades >= clubs && spades >= diamonds) {
        strain = kSpadeLetter;
    } else if (hearts >= clubs && hearts >= diamonds && hearts >= spades) {
        // A spade tie with hearts lands here, but so does four spades beside six hearts, and both
        // give spades.
        if (spades >= 4) {
            strain = kSpadeLetter;
        } else if (hearts == 4 && (hearts == clubs || hearts == diamonds)) {
            // Hearts are the maximum here, so the matching minor also has four; with 4-4 in the
            // minors, clubs win.
            strain = clubs == 4 ? kClubLetter : kDiamondLetter;
        } else {
            strain = kHeartLetter;
        }
    } else {
        // Equal minors go to clubs, so 5-5 bids clubs.
        strain = diamonds > clubs ? kDiamondLetter : kClubLetter;
    }
    // 4. The strain is decided.
    decided = 1;
}

bool bothOtherSuitsStopped() {
    AGlobal& g = sharedGlobal();
    std::int32_t first = 0;
    std::int32_t second = 0;
    shownSuitPairForAuction(strainIndex(ourSavedCallA(static_cast<std::int32_t>(kCallStrain))),
                            ourLastBidStrainIndex(), first, second);
    // Returning before curSuit is touched means nothing needs restoring.
    if (first == 0 || second == 0) return false;
    const std::int32_t kept = g.curSuit;
    g.curSuit = first;
    bool stopped = currentSuitStopped();
    // The second suit is tested only if the first is stopped; both paths reach the restore below.
    if (stopped) {
        g.curSuit = second;
        stopped = currentSuitStopped();
    }
    g.curSuit = kept;
    return stopped;
}

std::int32_t suitLengthByLetter(char strain) {
    switch (strain) {
        case kClubLetter:
            return lengthOfSuit(kClubs);
        case kDiamondLetter:
            return lengthOfSuit(kDiamonds);
        case kHeartLetter:
            return lengthOfSuit(kHearts);
        // The no-strain letter also lands here, so callers must rule it out before trusting the
        // length.
        default:
            return lengthOfSuit(kSpades);
    }
}
