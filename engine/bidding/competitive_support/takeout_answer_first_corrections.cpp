// The first corrections of the take-out answer, made only when the response gave one: partner's
// suit raised, a higher suit or notrump over long clubs, passes with long clubs over their
// bids, the answers kept, and the pass once our side has named a suit.

#include "engine/bidding/competitive_support/takeout_answer_corrections.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Our last bid was clubs with at least clubsWanted clubs, or diamonds with at least
// clubsWithDiamonds clubs.
bool longClubsUnderOurMinor(const SupportContext& c, std::int32_t clubsWanted,
                            std::int32_t clubsWithDiamonds) {
    const std::int32_t clubs = lengthOf(kClubLetter);
    return (c.ourBidStrain == kClubLetter && clubs >= clubsWanted) ||
           (c.ourBidStrain == kDiamondLetter && clubs >= clubsWithDiamonds);
}

// The pass of 1.14 and 1.15. With partner's call now a pass, an answer in our own bid suit
// takes back our jump and leaves no suit of ours named.
bool passTheAnswer(SupportContext& c) {
    c.pass();
    if (c.ourCallStrain == kNoStrain && c.chosenStrain == c.ourBidStrain && ourSideMadeJumpBid()) {
        clearOurJumpBid();
        raiseOurHighestSuitBid(kNoStrain);
    }
    return true;
}

// 1.1 and 1.2: an answer in our own minor goes straight to the second corrections, except with a
// six-card suit and 15 points at partner's two level over their bid; so does our long suit once
// an opponent has doubled partner's one-level call.
bool ownMinorGoesOn(const SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1.1.
    if (c.chosenStrain != c.ourBidStrain || c.ourBidStrain > 'g' ||
        (!c.theirStrainBlank() && c.longLength >= 6 && c.ourCallLevel == '2' &&
         g.bidderPoints >= 15)) {
        return true;
    }
    // 1.2.
    return g.callBidder == kDoubledMark && g.callLevel == '1' && isPartner(c.ourCaller) &&
           c.callSuitLength <= 1 && c.longLength >= 5 &&
           playingTricksLongSuit() + c.longLength >= 7 && c.longSuitLetter == c.ourBidStrain &&
           theirSideBidFlag() && anOpponentHasDoubled();
}

// 1.4 to 1.7: long clubs under our minor.
bool longClubsCorrections(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool notTheirStrain = c.chosenStrain != c.theirStrain;
    // 1.4. A higher suit over partner's one-level call.
    if (g.callLevel == '1' && isPartner(c.ourCaller) && notTheirStrain &&
        ((c.ourBidStrain == kClubLetter && lengthOf(kClubLetter) == 6) ||
         (c.ourBidStrain == kDiamondLetter &&
          (lengthOf(kClubLetter) == 5 || lengthOf(kClubLetter) == 6)))) {
        const char higher = higherSuitToBid();
        if (higher != kNoStrain && higher > c.theirBidStrain) {
            c.chosenStrain = higher;
            return true;
        }
    }
    // 1.5. Pass their three-level bid with few quick tricks.
    if (notTheirStrain && g.callLevel >= '3' && !isPartner(g.callBidder) &&
        !isBidder(g.callBidder) && theirHighestSuitBid() != kNoStrain &&
        longClubsUnderOurMinor(c, 6, 5) && g.bidderExtraPoints <= 3) {
        c.pass();
        return true;
    }
    // 1.6. Pass their low bid with a minimum, their suit stopped and no void.
    if (g.callLevel <= '2' && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        isPartner(c.ourCaller) && c.chosenStrain < kHeartLetter && notTheirStrain &&
        longClubsUnderOurMinor(c, 6, 5) && g.bidderHcp <= 12 && c.callSuitLength >= 2 &&
        c.longLength <= 7 && theirSeatMark() != kUnset && stopsTheirSuit() && !hasVoid()) {
        c.pass();
        return true;
    }
    // 1.7. Keep the answer.
    return notTheirStrain && ((c.ourBidStrain == kClubLetter && lengthOf(kClubLetter) >= 6 &&
                               !isPartner(g.overcallMark)) ||
                              (c.ourBidStrain == kDiamondLetter && lengthOf(kClubLetter) >= 5));
}

// 1.10, with no suit of ours named: partner's spades raised over their repeated hearts, or
// notrump with their suit stopped. False goes on with 1.11.
bool noSuitNamedRaiseOrNotrump(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // 1.10.1.
    if (c.theirStrain == kHeartLetter && !theirSideBidFlag() && c.theirStrainRepeated() &&
        c.theirBidStrain != c.ourBidStrain && g.callLevel == '1' &&
        c.ourCallStrain == kSpadeLetter && c.callSuitLength >= 3 && ourConvention("myNegDblF")) {
        c.raise(kSpadeLetter);
        return true;
    }
    // 1.10.2.
    const bool stopped = c.theirStrainRepeated() ? stopsTheirSuit() : stopsTheirSuitMode0();
    if (theirSideBidFlag() || !stopped || g.callLevel > '2' || c.longLength > 5 || hasVoid()) {
        return false;
    }
    // Over their bid at the two level or higher, with partner's one-level suit call saved for
    // our side and partner's call now a pass, the answer goes on to 1.11.
    const bool afterPartnersOneLevelSuit =
        g.callLevel >= '2' && g.bidderHcp <= 15 && !isPartner(g.callBidder) &&
        !isBidder(g.callBidder) && c.ourCallStrain == kNoStrain &&
        ourSavedCallA(kCallLevel) == '1' && isPartner(ourSavedCallA(kCallLetter)) &&
        ourSavedCallA(kCallStrain) != kNotrumpLetter;
    if (afterPartnersOneLevelSuit) return false;
    // A jump to the four level in our suit comes down to notrump at the cheapest level.
    if (g.combinedPoints >= 16 && c.ourCallStrain == kNoStrain && g.newBidLevel == '4' &&
        !c.theirStrainRepeated() && ourSideMadeJumpBid() && stopsTheirSuitMode0() &&
        ourHighestSuitBid() == c.chosenStrain) {
        g.newBidLevel = '1';
        clearOurJumpBid();
    }
    c.chosenStrain = kNotrumpLetter;
    return true;
}

// 1.12, with no suit of ours named: partner's major raised after our one-club opening, or the
// answer to partner's own call kept.
bool answerToPartnersCall(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isPartner(g.callBidder)) return false;
    const std::int32_t partnersSuit = partnerLastCallStrainIndex();
    // 1.12.1.
    if (isMajorLetter(c.ourCallStrain) && c.ourBidStrain == kClubLetter && c.ourBidLevel == '1' &&
        !ourConvention("myACOLF") && g.bidderPoints <= 16 && workRank(partnersSuit, 3) != kNoCard &&
        workRank(partnersSuit, 1) >= kJack && !c.theirStrainBlank() && !stopsTheirSuit() &&
        c.chosenStrain != c.theirStrain && ourSideFlagB()) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 1.12.2.
    return c.chosenStrain != c.theirStrain && !isPartner(g.overcallMark);
}

// 1.15 (no suit of ours named): our long suit kept or bid over their two-level bid; otherwise a
// pass.
bool longSuitOverTheirTwoLevelBid(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + c.longLength;
    const bool theirCall = !isPartner(g.callBidder) && g.callBidder != kDoubledMark;
    if (c.callSuitLength <= 3 && g.callLevel == '2' && theirCall && isPartner(c.ourCaller) &&
        c.longLength >= 6 && c.chosenStrain == c.longSuitLetter && tricks >= 9 &&
        g.combinedPoints >= 15 && theirHighestSuitBid() != kNoStrain &&
        atMost(1, c.theirBidStrain)) {
        return true;
    }
    // 1.15.1.
    if (c.chosenStrain == c.ourBidStrain && c.longLength >= 6 && c.callSuitLength <= 2 &&
        tricks >= 9 && g.callLevel == '2' && g.callStrain < c.longSuitLetter &&
        g.combinedPoints >= 13 && !rhoPassedSinceMyBid() && !theirSideBidFlag() &&
        atMost(2, c.theirBidStrain) && lhoIsPassedHand()) {
        c.bid(c.longSuitLetter);
        return true;
    }
    // 1.15.2.
    const char theirHighest = theirHighestSuitBid();
    if (c.ourCallStrain != kNoStrain && g.combinedPoints >= 15 && theirSeatMark() != kUnset &&
        c.theirBidLevel == '1' && c.longLength >= 6 && tricks >= 9 && g.callLevel == '2' &&
        g.callBidder != c.ourCaller && g.callBidder != kDoubledMark && c.callSuitLength <= 3 &&
        theirHighest != kNoStrain && theirHighest != c.longSuitLetter &&
        doubleStopperInTheirSuit()) {
        return true;
    }
    // 1.15.3.
    return passTheAnswer(c);
}

}  // namespace

bool takeoutFirstCorrections(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.decided) return false;
    // 1.1 and 1.2.
    if (ownMinorGoesOn(c)) return false;
    // 1.3. Partner's major raised opposite a passed partner, with three cards headed by the jack.
    if (c.ourBidStrain <= kDiamondLetter && c.longLength <= 6 && isMajorLetter(c.ourCallStrain) &&
        c.theirBidder == kUnset && g.bidderHcp <= 14 && g.combinedPoints >= 16 &&
        c.callSuitLength >= 3 && currentSuitCard(1) >= kJack && partnerIsPassedHand()) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 1.4 to 1.7.
    if (longClubsCorrections(c)) return true;
    // 1.8. Keep a lower answer with three small cards in partner's major and a short suit.
    if (!c.ourSuitNamed() && c.chosenStrain < c.ourCallStrain && c.ourBidStrain <= 'g' &&
        isMajorLetter(c.ourCallStrain) && c.longLength >= 5 && c.callSuitLength == 3 &&
        cardOf(c.ourCallStrain, 2) <= kTen && c.theirBidder == kUnset && g.bidderHcp <= 14 &&
        g.callLevel == '1' && shortSomewhere()) {
        return true;
    }
    // 1.9. Partner's one-level suit raised with three cards and a short suit, the opponents
    // silent.
    if (!c.ourSuitNamed() && c.longLength <= 5 && c.callSuitLength >= 3 && !theirSideBidFlag() &&
        c.theirStrainBlank() && g.callLevel == '1' && shortSomewhere()) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 1.10.
    if (!c.ourSuitNamed() && noSuitNamedRaiseOrNotrump(c)) return true;
    // 1.11. Partner's inverted minor raise: the jump to four with the values.
    if (isMinorLetter(c.ourTopSuit) && ourConvention("myZelInvMinorR") && c.ourCallLevel == '2' &&
        (c.callSuitLength >= 5 || (c.callSuitLength == 4 && cardOf(c.ourTopSuit, 2) >= kQueen)) &&
        g.callLevel == '2') {
        if (g.combinedPoints >= 16) {
            sharedGlobal().newBidLevel = '4';
            setOurJumpBid();
        }
        return true;
    }
    // 1.12.
    if (!c.ourSuitNamed() && answerToPartnersCall(c)) return true;
    // 1.13. Keep our good six-card suit over their one-level call, both opponents passed hands.
    if (g.callLevel == '1' && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        isPartner(c.ourCaller) && c.longLength >= 6 && cardOf(c.longSuitLetter, 2) >= kJack &&
        g.combinedPoints >= 13 && rhoIsPassedHand() && lhoIsPassedHand()) {
        return true;
    }
    // 1.14. With a suit of ours named, any other answer becomes a pass.
    if (c.ourSuitNamed()) return passTheAnswer(c);
    // 1.15.
    return longSuitOverTheirTwoLevelBid(c);
}
