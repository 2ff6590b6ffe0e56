#include "engine/bidding/framework/opening_suit_rules.h"

#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

Suit singletonSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 1) return suit;
    }
    return kNoSuit;
}

// The suit a 4-4-3-2 hand names: clubs, else diamonds, else hearts (the first of four cards).
char fourFourThreeTwoSuit() {
    if (lengthOfSuit(kClubs) == 4) return kClubLetter;
    if (lengthOfSuit(kDiamonds) == 4) return kDiamondLetter;
    return kHeartLetter;
}

// The suit a 4-4-4-1 hand names, by its singleton.
char fourFourFourOneSuit() {
    switch (singletonSuit()) {
        case kClubs:
            return kHeartLetter;
        case kDiamonds:
            return kClubLetter;
        default:
            return kDiamondLetter;
    }
}

// A low singleton: a singleton other than the king, queen or jack (a small card or the ace).
// Only the first singleton is judged (spades, hearts, clubs, diamonds), as the shared
// singleton-honour test judges it: with a singleton king, queen or jack first and a small
// singleton later the hand has none. Read so because the strong-two and two-level rule sets
// use these words for that test and name no other.
bool lowSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// A king with a card beside it.
bool guardedKing() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 2) == kKing || (workRank(suit, 1) == kKing && lengthOfSuit(suit) >= 2)) {
            return true;
        }
    }
    return false;
}

// A long suit that plays itself: six cards with the jack fourth, or seven with the queen third.
bool selfPlayingSuit(Suit suit) {
    return (lengthOfSuit(suit) == 6 && workRank(suit, 4) == kJack) ||
           (lengthOfSuit(suit) >= 7 && workRank(suit, 3) == kQueen);
}

std::int32_t honourTricks() {
    AGlobal& g = sharedGlobal();
    bidderHonourTricks(g.bidderExtraPoints);
    return g.bidderExtraPoints;
}

}  // namespace

bool strongTwoOpeningValues() {
    const Suit longSuit = longestSuit();
    const std::int32_t points = honourAndLengthPoints();
    const bool suitFits = longSuit == kSpades || longSuit == kHearts ||
                          (longSuit == kDiamonds && !ourConvention("myBenjF"));
    return suitFits && longestSuitLength() >= 5 && points >= 17 && points <= 19;
}

void chooseOpeningSuit(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const Suit longSuit = longestSuit();
    const std::int32_t hcp = g.bidderHcp;
    const bool nobodyBid = g.callBidder == kUnset;
    char chosen = kNoStrain;

    if (longSuit == kNoSuit) {
        // 1.1. Equal long suits: the higher, but clubs with exactly five of them beside five
        // spades and fewer than 15 points. Six-six in the black suits opens its spades: the
        // list writes "or more" where it means more (2.2), so five clubs is five.
        const char top = equalTwoSuiterTopSuit();
        if (top != '0') {
            chosen =
                top == kSpadeLetter && lengthOfSuit(kClubs) == 5 && hcp < 15 ? kClubLetter : top;
        } else if (notFour432() == 0) {
            // 1.2. 4-4-3-2.
            chosen = fourFourThreeTwoSuit();
        } else if (notFour441() == 0) {
            // 1.3. 4-4-4-1.
            chosen = fourFourFourOneSuit();
        }
    } else {
        const char longLetter = strainChar(longSuit);
        // 2.1. A minimum with five spades: spades beside weak long hearts, clubs beside five clubs.
        // Here five clubs is read as five or more: beside five spades and a strictly longer suit
        // exactly five cannot occur, so the clause speaks of the minimum five-six or five-seven
        // in the black suits, which opens its longer clubs.
        if (hcp >= 11 && hcp <= 13 && lengthOfSuit(kSpades) == 5) {
            if (lengthOfSuit(kHearts) == 6 && workRank(kHearts, 1) < kJack &&
                workRank(kSpades, 2) >= kJack) {
                chosen = kSpadeLetter;
            }
            if (lengthOfSuit(kClubs) >= 5) chosen = kClubLetter;
        }
        // 2.2. Five hearts beside a longer minor: hearts, unless strong enough to reverse.
        if (chosen == kNoStrain && isMinorLetter(longLetter) && lengthOfSuit(kHearts) >= 5 &&
            hcp < 15 && nobodyBid &&
            (!hasVoid() || workRank(longSuit, 2) < kQueen || g.combinedPoints < 16) &&
            !(g.bidderPoints > 14 && longestSuitLength() + playingTricksLongSuit() > 9)) {
            chosen = kHeartLetter;
        }
        // 2.3. A strong hand opens its longest suit.
        if (chosen == kNoStrain && hcp >= 15 && nobodyBid) chosen = longLetter;
    }
    if (chosen == kNoStrain) {
        // 3.1. Five clubs and four diamonds with 16 points and few intermediates: diamonds.
        if (longSuit == kClubs && g.bidderPoints == 16 && lengthOfSuit(kClubs) == 5 &&
            lengthOfSuit(kDiamonds) == 4 && countNinesAndTens() <= 1) {
            chosen = kDiamondLetter;
        } else if (longSuit != kNoSuit && hcp >= 12 && losingTrickCount() <= 15) {
            // 3.2. The longest suit; clubs become diamonds with the jack fourth there.
            chosen = strainChar(longSuit);
            if (chosen == kClubLetter && workRank(kDiamonds, 4) == kJack) chosen = kDiamondLetter;
        }
    }
    if (chosen == kNoStrain) return;
    strain = chosen;
    decided = 1;
}

void strongTwoResponse(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char partners = ourLastCall(kCallStrain);
    const std::int32_t support = lengthOf(partners);
    const Suit longSuit = longestSuit();
    const std::int32_t tricks = honourTricks();
    const std::int32_t hcp = g.bidderHcp;
    const bool herbert = ourConvention("myHerbF");
    const bool fit = support >= 4 || (isMajorLetter(partners) && support == 3);

    // 1. The negative: the Herbert step or notrump.
    if (hcp < 8 && tricks < 2 && !hasVoid()) {
        strain = herbert ? herbertStepStrain() : kNotrumpLetter;
        decided = 1;
        g.responseMeaningA = 1;
        return;
    }
    char chosen = kNoStrain;
    if (aceCount() >= 1 && fit) {
        // 2. A raise with an ace.
        chosen = partners;
        raiseOurHighestSuitBid(partners);
    } else if (aceCount() == 0 && fit &&
               (kingCount() > 1 || (kingCount() == 1 && lowSingleton()))) {
        // 3. Game without an ace.
        g.newBidLevel = '4';
        setOurJumpBid();
        chosen = partners;
        raiseOurHighestSuitBid(partners);
    } else if (notFive332() == 0 && workRank(longSuit, 2) >= kTen &&
               strainChar(longSuit) > partners && hcp >= 10 && hcp <= 12) {
        // 4.1. A good five-card suit above partner's.
        chosen = strainChar(longSuit);
    } else if (isBalanced() && hcp >= 10 && hcp <= 12) {
        // 4.2. 3NT.
        chosen = kNotrumpLetter;
        g.newBidLevel = '3';
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
    } else if (longSuit != kNoSuit) {
        // 4.3. The longest suit.
        chosen = strainChar(longSuit);
    } else if (equalTwoSuiterTopSuit() != '0') {
        // 4.4. The higher of equal long suits.
        chosen = equalTwoSuiterTopSuit();
    } else if (notFour432() == 0) {
        chosen = fourFourThreeTwoSuit();  // 4.5.
    } else if (notFour441() == 0) {
        chosen = fourFourFourOneSuit();  // 4.6.
    }
    if (chosen == kNoStrain) return;
    strain = chosen;
    decided = 1;

    // 5. A self-playing suit jumps; the Herbert step strain is bid one level higher.
    if (chosen != partners && inSuitRange(longSuit) && selfPlayingSuit(longSuit) && !herbert) {
        g.newBidLevel = '4';
        setJumpShift(chosen);
    }
    if (herbert && chosen == herbertStepStrain()) {
        CallChars ourBid{};
        ourLastBid(ourBid);
        g.newBidLevel = chosen == kNotrumpLetter || chosen <= ourBid[kCallStrain] ? '4' : '3';
        setJumpShift(chosen);
    }
    setOurSideGameForcing(1);
    g.callAlertFlags[kAlertHerbertNegative] = 0;
}

void strongTwoOpenerRebid(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = longestSuit();
    const char top = equalTwoSuiterTopSuit();
    const std::int32_t points = honourAndLengthPoints();
    const bool fiveOnly = longestSuitLength() == 5 || (top != '0' && lengthOf(top) < 6);
    const char suitStrain = longSuit != kNoSuit ? strainChar(longSuit) : top != '0' ? top : strain;

    if (longSuit == kSpades || longSuit == kHearts || (longSuit == kNoSuit && isMajorLetter(top))) {
        // 1. A major: by the hand's points.
        if (fiveOnly || points == 17) {
            g.newBidLevel = '1';
        } else if (points == 18) {
            g.newBidLevel = '3';
        } else if (points >= 19 && points <= 23) {
            g.newBidLevel = '4';
        }
        strain = suitStrain;
    } else if (longSuit != kNoSuit && points == 18 && selfPlayingSuit(longSuit) && !hasVoid()) {
        // 2.1. A self-playing minor: 3NT.
        g.newBidLevel = '3';
        strain = kNotrumpLetter;
    } else if (longSuit != kNoSuit && points == 16 && workRank(longSuit, 3) == kQueen &&
               lengthOfSuit(longSuit) >= 6 && !hasVoid()) {
        // 2.2. A good minor with a minimum: notrump.
        g.newBidLevel = '1';
        strain = kNotrumpLetter;
    } else {
        // 2.3. The minor, by the hand's points.
        if (points == 22 || points == 23) {
            g.newBidLevel = '5';
        } else if (points < 19 || fiveOnly) {
            g.newBidLevel = '3';
        } else if (points == 19 || points == 20) {
            g.newBidLevel = '4';
        }
        strain = suitStrain;
    }
    // 3.
    if (strain == kNoStrain) return;
    decided = 1;
    if (g.newBidLevel == '3') setJumpShift(strain);
}

void strongTwoResponderRebid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char level = ourLastCall(kCallLevel);
    const char partners = ourLastCall(kCallStrain);
    const std::int32_t support = lengthOf(partners);
    const std::int32_t tricks = honourTricks();
    const bool shortness = hasVoid() || lowSingleton();
    const bool values = tricks > 1 || hasVoid();
    decided = 1;
    const auto raise = [&] {
        makeCall(partners);
        raiseOurHighestSuitBid(partners);
    };

    if (isMinorLetter(partners)) {
        // 1. Partner's minor: raise with support and values.
        if ((values && ((level == '3' && support > 3) || (level == '4' && support > 2))) ||
            (level == '4' && support > 3 && shortness)) {
            return raise();
        }
    } else if (isMajorLetter(partners)) {
        // 2. Partner's major: raise, or our own long suit when short.
        if ((values && ((level == '2' && support > 2) || (level == '3' && support > 1))) ||
            (level == '3' && support > 2 && shortness)) {
            return raise();
        }
        // The longest suit is the strictly longest: a 5-5 hand (no strictly longest suit, so a
        // length of 0) names neither suit here, as the rule gives no order between equal suits.
        if (support <= 1 && values && longestSuitLength() >= 5) {
            return makeCall(strainChar(longestSuit()));
        }
        if (level == '3' && support > 1 && (guardedKing() || aceCount() >= 1)) return raise();
    } else if (partners == kNotrumpLetter) {
        // 3. Partner's notrump.
        if (tricks <= 1 && aceCount() == 0) {
            if (guardedKing() && level == '2' && notFour333() == 0) {
                return makeCall(kNotrumpLetter);
            }
        } else if (level == '2' && isBalanced()) {
            return makeCall(kNotrumpLetter);
        }
        if (level == '3' && (hasVoid() || (tricks > 1 && hasSingleton()))) {
            if (lengthOfSuit(kDiamonds) >= 6 ||
                (lengthOfSuit(kDiamonds) == 5 && lengthOfSuit(kClubs) <= 2)) {
                g.newBidLevel = '5';
                return makeCall(kDiamondLetter);
            }
            if (hasSingleton() && lengthOfSuit(kClubs) >= 7) {
                g.newBidLevel = '5';
                return makeCall(kClubLetter);
            }
        }
    }
    // 4. Pass with shortness, few tricks or game reached; else notrump. Partner's suit at the
    // two or three level after our relay to his strong club is a strong two in that suit,
    // forcing for a round: there the weak hand raises with three cards, else bids notrump,
    // each at the cheapest level, and never passes. An overcall over partner's suit ends the
    // force (the current bid is no longer his): then the weak hand passes as before, rather
    // than bid game in notrump or raise over their suit with nothing. So does their double of
    // partner's suit: partner has another turn, and the weak hand's pass is sound.
    // A singleton king, queen or jack is the first singleton's, as for the low singleton.
    const bool weak = hasVoid() || tricks < 2 || singletonHonourNotAce();
    const bool partnersSuitStands =
        g.callLevel == level && g.callStrain == partners && g.callBidder == partnerLetter();
    if (weak && isSuitLetter(partners) && (level == '2' || level == '3') && partnersSuitStands &&
        !isGameContract()) {
        g.newBidLevel = '1';
        if (support >= 3) return raise();
        return makeCall(kNotrumpLetter);
    }
    if (hasVoid() || tricks < 2 || singletonHonourNotAce() || isGameContract()) {
        recordPass();
        countPassForLho();
        return;
    }
    makeCall(kNotrumpLetter);
}
