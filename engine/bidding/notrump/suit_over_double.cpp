#include "engine/bidding/notrump/suit_over_double.h"

#include <cstdint>

#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Four or more cards: the suit's fourth slot holds a card.
bool fourOrMore(Suit suit) {
    return workRank(suit, 4) != kNoCard;
}

// Values for a bid by range: 10, 7 with the 15-17 notrump, 6 with the 16-18.
bool worthABid(std::int32_t value) {
    return ourRangeAtLeast(value, 10, 7, 6);
}

}  // namespace

void chooseSuitOverDouble(Flag& noBidFlag, char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    const char longestLetter = strainChar(longest);
    const char twoSuiter = equalTwoSuiterTopSuit();
    const char otherFive = firstOtherFiveCardSuit();
    const char savedD = ourSavedCallD(kCallStrain);
    const char theirs = theirLastBidStrain();
    const char theirBid = theirLastBid(kCallStrain);
    const bool savedATwoNotrump =
        ourSavedCallA(kCallLevel) == '2' && ourSavedCallA(kCallStrain) == kNotrumpLetter;
    auto pass = [&noBidFlag] { noBidFlag = 1; };

    // 1. Doubled after our 2NT with no suit of ours above diamonds: no bid.
    if (anOpponentHasDoubled() && !g.auctionFlagG && savedD <= kDiamondLetter && savedATwoNotrump) {
        return pass();
    }
    // 2. Without Jacoby transfers: run only from our clubs, and after our redouble.
    if (!ourConvention("myJTBF")) {
        // 2a. Only from clubs, with the right-hand opponent passing or six points.
        if (savedD != kClubLetter || !(rhoPassedSinceMyBid() || g.bidderPoints >= 6)) return pass();
        const bool redoubled = g.redoublerLetter == g.actingLetter;
        // 2b. Long clubs stay redoubled.
        if (redoubled &&
            (longest == kClubs || twoSuiter == kClubLetter || otherFive == kClubLetter)) {
            return pass();
        }
        // 2c. The longest suit when it is not theirs.
        if (redoubled && twoSuiter == '0' && longestLetter != theirs) {
            strain = longestLetter;
            return;
        }
        // 2d. The two-suiter's top suit.
        if (redoubled && twoSuiter != '0' && twoSuiter != theirs && twoSuiter != theirBid) {
            strain = twoSuiter;
            return;
        }
        // 2e. The other five-card suit.
        if (redoubled && otherFive != '0' && otherFive != theirs && otherFive != theirBid) {
            strain = otherFive;
            return;
        }
        // 2f.
        return pass();
    }
    // 3. Partner redoubled: a weak hand escapes into its lower two-suited suit.
    if (rhoPassedSinceMyBid() && g.redoublerLetter == partnerLetter() &&
        ourRangeOnlyBelow(g.bidderPoints, 10, 7, 6)) {
        const char escape = chooseTwoSuitedEscape();
        if (isSuitLetter(escape)) {
            strain = escape;
            return;
        }
    }
    // 4. Our major (or notrump) with a six-card suit and values: game with a good hand.
    if (savedD > 'g' && longestSuitLength() >= 6 && g.callLevel < '5' &&
        worthABid(g.combinedPoints)) {
        if (ourRangeOnlyAtLeast(g.combinedPoints, 13, 10, 9)) {
            g.newBidLevel = '4';
            if (g.callLevel == '2' && g.callBidder == partnerLetter()) setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        strain = savedD;
        raiseOurHighestSuitBid(savedD);
        return;
    }
    // 5. Our minor answered: notrump with values.
    if (isMinorLetter(savedD) && g.auctionFlagB && g.callLevel < '3' && worthABid(g.bidderPoints)) {
        strain = kNotrumpLetter;
        return;
    }
    // 6.
    pass();
}

char chooseTwoSuitedEscape() {
    const char theirs = theirLastBidStrain();
    const bool spades = fourOrMore(kSpades);
    const bool hearts = fourOrMore(kHearts);
    const bool diamonds = fourOrMore(kDiamonds);
    // 1. Clubs and another suit.
    if (fourOrMore(kClubs) && theirs != kClubLetter) {
        if (spades || hearts || diamonds) return kClubLetter;
    } else if (diamonds && theirs != kDiamondLetter) {
        // 2. Diamonds and a major.
        return spades || hearts ? kDiamondLetter : kNoStrain;
    }
    // 3. Both majors.
    return spades && theirs != kHeartLetter && hearts ? kHeartLetter : kNoStrain;
}
