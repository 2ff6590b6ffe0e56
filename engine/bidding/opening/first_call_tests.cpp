/*
 * Tests the hand and auction held in the shared global state, which must already describe the
 * acting seat; the minor opening also writes its level there.
 */
#include "engine/bidding/opening/first_call_tests.h"

#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/work_hand_cards.h"

std::int32_t akqSuitCount() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // A queen in third place leaves only the ace and king above it: A-K-Q-5 counts, A-Q-J-5
        // does not.
        if (workRank(suit, 3) == kQueen) ++count;
    }
    return count;
}

void fourCardMinorOpening(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Set even when neither minor has four cards, as with five clubs and three diamonds, so only
    // decided tells whether a bid was chosen.
    g.newBidLevel = '1';
    if (g.workSuitLengths[kClubs] == 4) {
        strain = kClubLetter;
        decided = 1;
    } else if (g.workSuitLengths[kDiamonds] == 4) {
        strain = kDiamondLetter;
        decided = 1;
    }
}

bool slamDoubleCheck(bool decided) {
    const AGlobal& g = sharedGlobal();
    return decided && g.callLevel == '6' && g.auctionFlagG && hasDoubled();
}

bool michaelsCueAllowed() {
    const std::int32_t longest = longestSuit();
    if (longestSuitLength() > 0 && (longest == kSpades || longest == kHearts)) return true;
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (twoSuiterTop == kHeartLetter || twoSuiterTop == kSpadeLetter) return true;
    // Reached when no major heads the hand, which then rules the cue bid out only if our side
    // plays Michaels.
    return !ourConvention("myMichaelsCueBF");
}
