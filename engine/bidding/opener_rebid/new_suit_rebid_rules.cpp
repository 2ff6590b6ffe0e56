#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"

#include <array>

#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Four or more cards of `suit`, asked through the current-suit test with curSuit restored.
bool holdsFourOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool four = currentSuitHasFour();
    g.curSuit = saved;
    return four;
}

// The four-card suit to show beside the longer suit bid: spades, hearts, then diamonds, each
// only when nobody has named it. 'b' when none.
char fourCardSuitBesideLonger(char ourBid) {
    const char recorded = ourSavedCallA(kCallStrain);
    const char theirLast = theirLastBidStrain();
    const char theirRecord = theirLastBid(kCallStrain);
    const auto unnamed = [&](char suit) {
        return recorded != suit && theirLast != suit && theirRecord != suit;
    };
    const auto longer = [&](char suit, char than) {
        return ourBid == suit && lengthOf(suit) > lengthOf(than);
    };
    // 1. Spades beside longer clubs, diamonds or hearts.
    if (unnamed(kSpadeLetter) && holdsFourOf(kSpades) &&
        (longer(kClubLetter, kSpadeLetter) || longer(kDiamondLetter, kSpadeLetter) ||
         longer(kHeartLetter, kSpadeLetter))) {
        return kSpadeLetter;
    }
    // 2. Hearts beside longer clubs or diamonds.
    if (unnamed(kHeartLetter) && holdsFourOf(kHearts) &&
        (longer(kClubLetter, kHeartLetter) || longer(kDiamondLetter, kHeartLetter))) {
        return kHeartLetter;
    }
    // 3. Diamonds beside longer clubs.
    if (unnamed(kDiamondLetter) && holdsFourOf(kDiamonds) && longer(kClubLetter, kDiamondLetter)) {
        return kDiamondLetter;
    }
    return kNoStrain;
}

// The jump shift of rule 7: the jump-shift mark, the two level, and the game force when the
// acting seat made our side's last bid.
void jumpShift(char strain, char lastBidder) {
    AGlobal& g = sharedGlobal();
    setJumpShift(strain);
    g.newBidLevel = '2';
    if (lastBidder == g.actingLetter) {
        setOurSideGameForcing(1);
        setOurSideFlagB();
    }
}

// Rule 7 below sixteen-nineteen: a jump shift after our clubs over partner's diamonds only
// with a strong two-suiter.
bool clubsOverPartnersDiamondsJump(char ourBid) {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder != partnerLetter() || g.callStrain != kDiamondLetter ||
        ourBid != kClubLetter || lengthOf(kClubLetter) < 5) {
        return false;
    }
    if (g.bidderPoints >= 16 && equalTwoSuiterTopSuit() == '0') return true;
    if (lengthOf(kClubLetter) < 6) return false;
    return (g.bidderPoints >= 15 && isSixFour()) || twoSuiterBidSuit() != '0';
}

}  // namespace

void spadeSuitPreferenceRule(Flag& found, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    found = 0;
    strain = kNoStrain;
    const char picked = fourCardSuitBesideLonger(ourLastBidCopy()[kCallStrain]);
    if (picked != kNoStrain) {
        found = 1;
        strain = picked;
    }
    if (reverseOrJumpShiftRule(found, decided, strain) == 1) return;
    if (g.bidderPoints <= 15) {
        // 4. A minimum hand shows the suit only at the one level over a one-level contract.
        const bool oneLevel =
            decided && found && g.callLevel == '1' && strain > g.callStrain;
        if (!oneLevel) {
            strain = kNoStrain;
            found = 0;
            decided = 0;
        }
        return;
    }
    // 5. Sixteen points or more: spades at the cheapest level.
    if (strain == kSpadeLetter) g.newBidLevel = '1';
}

std::int32_t reverseOrJumpShiftRule(Flag found, Flag& decided, char strain) {
    AGlobal& g = sharedGlobal();
    if (strain == kNoStrain) return 0;
    const CallChars lastBid = ourLastBidCopy();
    const char ourBid = lastBid[kCallStrain];
    const char their = theirLastBidStrain();
    const char level = g.callLevel;
    const char current = g.callStrain;
    const char partner = partnerLetter();
    const bool rhoPassed = rhoPassedSinceMyBid();
    // 1. Below both the current strain and our suit after the RHO's pass: nothing.
    if (level == '1' && rhoPassed && strain < current && ourBid < current && strain < ourBid &&
        current != kNotrumpLetter) {
        return 0;
    }
    // 2. Above a two-level contract at or above our suit with the LHO a passed hand: nothing.
    if (level == '2' && !rhoPassed && strain > current && current >= ourBid && lhoIsPassedHand()) {
        return 0;
    }
    // 3. The same at the one level after the RHO's pass: bid it at the caller's level.
    if (level == '1' && rhoPassed && strain > current && current >= ourBid && lhoIsPassedHand()) {
        decided = 1;
        return 0;
    }
    const bool notrumpOrStrong = current != kNotrumpLetter || g.bidderHcp >= 13;
    // 4. Below an opponent's one-level bid: bid it at the caller's level.
    if (level == '1' && strain < current && g.callBidder != partner &&
        g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark &&
        g.callBidder != g.actingLetter && notrumpOrStrong) {
        decided = 1;
        return 0;
    }
    // 5. Above partner's one-level bid: bid it at the caller's level.
    if (level == '1' && strain > current && g.callBidder == partner) {
        decided = 1;
        return 0;
    }
    // 6. The reverse.
    const bool reverseSpot =
        (level == '1' && strain < current) ||
        (level == '1' && strain >= current && partnerIsPassedHand() && rhoIsPassedHand()) ||
        (level == '2' && strain > current);
    if (notrumpOrStrong && reverseSpot) {
        g.newBidLevel = '2';
        if (their < ourBid || level == '1') g.userCallMeaningA = 1;
        const char recordedLevel = ourSavedCallA(kCallLevel);
        const bool reverseMark = g.userCallMeaningA != 0;
        if (recordedLevel == '2' && reverseMark) setOurSideGameForcing(1);
        if (reverseMark) setOurSideFlagB();
        if ((their <= ourBid || level == '1') && reverseMark &&
            (their == kUnset || recordedLevel <= '1')) {
            raiseAlert(g.alertReverse, kAlertReverseBid);
        }
        decided = 1;
        return 1;
    }
    // 7. The suit found above a one-level contract: bid it, as a jump shift with nineteen or
    // with a strong club two-suiter over partner's diamonds.
    if (found && level == '1' && current != kNotrumpLetter && strain > current) {
        decided = 1;
        const bool jump = g.bidderPoints >= 19
                              ? !(strain == kSpadeLetter && g.newBidLevel == '1')
                              : clubsOverPartnersDiamondsJump(ourBid);
        if (jump) jumpShift(strain, lastBid[kCallLetter]);
        return 0;
    }
    // 8. Otherwise nothing.
    return 0;
}

void makeJumpShiftBid(Flag& decided, Flag& second, char strain) {
    second = 1;
    setOurSideGameForcing(1);
    decided = 1;
    setJumpShift(strain);
    bidAtLevelOrRaise(strain);
}

std::int32_t chooseSmallSideSuit(char& strain) {
    const AGlobal& g = sharedGlobal();
    const Suit ourHighest = ourHighestSuitBidIndex();
    const Suit theirRecord = theirLastBidStrainIndex();
    const Suit theirLast = strainIndex(theirLastBidStrain());
    const char sideSuit = unbidSuitFiveOrGoodFourExcept();
    constexpr std::array<Suit, 4> kOrder{kSpades, kHearts, kClubs, kDiamonds};
    const auto candidate = [&](Suit suit) {
        return suit != ourHighest && suit != theirRecord && suit != theirLast &&
               workRank(suit, 3) != kNoCard && workRank(suit, 5) == kNoCard;
    };
    const auto take = [&](Suit suit) {
        strain = strainChar(suit);
        raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
        return 1;
    };
    // 1. A side suit headed by the nine or lower.
    for (const Suit suit : kOrder) {
        if (candidate(suit) && workRank(suit, 1) <= kNine) return take(suit);
    }
    // 2. A side suit without two honours, unless a good unbid suit argues for another.
    const auto sideSuitAllows = [&](Suit suit) {
        return sideSuit == kNoStrain || sideSuit == strainChar(suit) || cardOf(sideSuit, 2) >= kTen;
    };
    for (const Suit suit : kOrder) {
        if (candidate(suit) && workRank(suit, 2) <= kJack && sideSuitAllows(suit)) return take(suit);
    }
    return 0;
}
