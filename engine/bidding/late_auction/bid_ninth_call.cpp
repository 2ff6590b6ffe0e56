// The ninth call (eight calls other than passes made): at this depth the side is in a slam
// auction. Opening tests first; after our strong two-bid with a slam conversation running, the
// strong-two procedure finishes the slam; otherwise the first group of rules, then the second
// group, whose rules make the call and end the turn.
#include "engine/bidding/late_auction/bid_ninth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Either side's slam-ask state is `state`.
bool eitherSlamAskState(char state) {
    const AGlobal& g = sharedGlobal();
    return g.nsSlamAskState == state || g.ewSlamAskState == state;
}

// A 4-3-3-3 or 4-4-3-2 hand: balanced with no suit longer than four.
bool fourCardBalanced() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) > 4) return false;
    }
    return isBalanced();
}

// A suit of exactly four cards whose third card is the queen (spades first); 'b' none.
char fourCardSuitWithThirdQueen() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 4 && workRank(suit, 3) == kQueen) return strainChar(suit);
    }
    return kNoStrain;
}

// A side suit (not trumps) of four cards or more whose second card is below the jack.
bool weakFourCardSideSuit() {
    const Suit trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != trumps && lengthOfSuit(suit) >= 4 && workRank(suit, 2) < kJack) return true;
    }
    return false;
}

// The strong-two procedure's small slam or grand slam with all four kings located: the strain
// and the level from the queens.
void allKingsLocated(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool gerber = ourConvention("myGerberF");
    char x = c.staymanUsed && fourCardBalanced() ? kNotrumpLetter : c.savedE.strain;
    if (x == kNotrumpLetter && !c.staymanUsed && isSuitLetter(c.highSuit)) x = c.highSuit;
    if (c.longLen < 7 && isSuitLetter(c.highSuit) && !holdsAgreedSuitQueen() && holdsAnyQueen()) {
        x = kNotrumpLetter;
    }
    char level = (isSuitLetter(x) && queenInTopThree(strainIndex(x))) ||
                         (c.staymanUsed && holdsAnyQueen())
                     ? '7'
                     : '1';
    const bool cheapOverSuit =
        gerber && g.callLevel <= '5' && level == '1' && g.callStrain != kNotrumpLetter;
    // A void and a five-four: the grand slam in a four-card suit headed down to the queen.
    if (cheapOverSuit && hasVoid() && isFiveFour() != 0 && fourCardSuitWithThirdQueen() != kNoStrain) {
        lateCallBid(c, '7', fourCardSuitWithThirdQueen());
    } else {
        if (cheapOverSuit && x == kNotrumpLetter && g.bidderHcp >= 25 && theirSideFlagFBit() &&
            !partnerBidMeaning() && hasVoid() && hasSingleton() && holdsAnyQueen()) {
            level = '7';
        } else if (cheapOverSuit) {
            level = '6';
        }
        lateCallBid(c, level, x);
    }
    setSlamAskStep3();
}

// The strong-two procedure without all four kings located: six, seven or a king ask.
void kingsNotLocated(LateCallContext& c, std::int32_t kings) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char me = bidderLetter();
    const bool suitAgreed = isSuitLetter(c.highSuit);
    // a. A short agreed suit and partner's bid in our long suit with the ten fifth: pass.
    if (suitAgreed && lengthOf(c.highSuit) <= 3 && c.longLen >= 6 && workRank(c.longIdx, 5) == kTen &&
        c.longSuit == g.callStrain) {
        lateCallPass(c);
        return setSlamAskStep3();
    }
    // b. Six, in Stayman's four-card major where there is one.
    g.newBidLevel = '6';
    char x = kNoStrain;
    bool stepSet = false;
    const bool staymanMajor =
        c.staymanUsed && isSuitLetter(c.savedE.strain) && lengthOf(c.savedE.strain) >= 4;
    if (staymanMajor) {
        x = c.savedE.strain;
    } else if (suitAgreed) {
        // c. The agreed suit, or a long suit of our own with the tricks for it.
        if (c.longLen >= 8 && c.longSuit != c.highSuit &&
            c.longLen + playingTricksLongSuit() >= 11 && workRank(c.longIdx, 3) == kQueen) {
            if (g.callStrain == c.longSuit) {
                lateCallPass(c);
                return setSlamAskStep3();
            }
            x = g.callStrain < c.highSuit ? c.longSuit : c.highSuit;
            setSlamAskStep3();
            stepSet = true;
        } else if (c.longIdx != 0 && g.bidderPoints > 25 && c.longSuit != c.highSuit &&
                   cardOf(c.highSuit, 1) < kTen && lengthOf(c.highSuit) <= 3 && c.longLen >= 5 &&
                   workRank(c.longIdx, 5) == kTen && aceCount() == 3 &&
                   c.savedA.is('2', kNotrumpLetter)) {
            x = c.longSuit;
            setSlamAskStep3();
            stepSet = true;
        } else {
            x = c.highSuit;
        }
    } else {
        // d. No suit agreed: notrump, or our long major with the tricks for it.
        x = kNotrumpLetter;
        if (gerberAsker() == me && c.savedA.is('2', kNotrumpLetter) && c.longLen >= 7 &&
            isMajorLetter(c.longSuit) && c.longLen + playingTricksLongSuit() >= 11) {
            x = c.longSuit;
        }
    }
    const std::int32_t located = kings + c.kingsShown;
    if (suitAgreed) {
        // e. Three kings, a singleton and the trump queen: ask for the fourth king, or bid the
        // grand slam.
        if (g.callStrain > x && c.longLen <= 5 && g.bidderPoints >= 26 && located == 3 &&
            hasSingleton() && holdsAgreedSuitQueen()) {
            lateCallBid(c, '1', kNotrumpLetter);
            if (!stepSet) setSlamAskStep3();
            return;
        }
        if (located == 3 && hasSingleton() && holdsAgreedSuitQueen() && !weakFourCardSideSuit() &&
            !(c.savedA.strain == kNotrumpLetter && isOurStrongTwoBid())) {
            lateCallBid(c, '7', x);
            if (!stepSet) setSlamAskStep3();
            return;
        }
    } else if (located == 2 && holdsAnyQueen() && c.savedA.strain == kNotrumpLetter &&
               c.savedE.strain == kNotrumpLetter && isOurStrongTwoBid() && hasVoid() &&
               ((hasSingleton() && !singletonHonourNotAce()) || hasTwoVoids())) {
        // f. Two kings, a queen and shortness after our strong notrump: the grand slam.
        lateCallBid(c, '7', x);
        return setSlamAskStep3();
    }
    // g. Partner's five of our suit, aces and a singleton ace: bid on (no step change).
    if (suitAgreed && c.highSuit == c.lastCall.strain && c.lastCall.level == '5' && P > 24 &&
        workRank(kDiamonds, 3) == kQueen && !partnerBidMeaning() &&
        c.savedF.strain != c.savedD.strain && c.savedE.strain != c.lastCall.strain &&
        c.savedE.strain != kNotrumpLetter &&
        (aceCount() >= 3 || (aceCount() >= 2 && c.lastCall.strain > kClubLetter)) &&
        hasSingleton() && cardOf(suitWithLength(1), 1) == kAce) {
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // h. Partner already stands in our choice, or in his own suit with an honour of ours.
    if ((x == c.lastCall.strain &&
         !(P >= 25 && hasVoid() && aceCount() == 3 && c.savedA.strain == kNotrumpLetter &&
           !partnerBidMeaning())) ||
        (c.savedA.strain == c.lastCall.strain && x == kNotrumpLetter && c.lastBid.caller == me &&
         !partnerBidMeaning() && c.savedE.strain != c.lastCall.strain &&
         cardOf(c.lastCall.strain, 2) >= kQueen)) {
        lateCallPass(c);
        if (!stepSet) setSlamAskStep3();
        return;
    }
    // i. Back to partner's first suit, held with an honour second; the slam conversation ends.
    if (c.lastCall.strain < c.savedA.strain && x == kNotrumpLetter && c.lastBid.caller == me &&
        !partnerBidMeaning() && c.savedE.strain != c.savedA.strain &&
        cardOf(c.savedA.strain, 2) >= kQueen) {
        raiseOurHighestSuitBid(c.savedA.strain);
        lateCallBidAtHeldLevel(c, c.savedA.strain);
        g.slamSequenceDone = 1;
        clearSlamAskState();
        return;
    }
    lateCallBidAtHeldLevel(c, x);
    if (!stepSet) setSlamAskStep3();
}

}  // namespace

void ninthCallStrongTwoProcedure(LateCallContext& c) {
    const std::int32_t kings = countTopHonoursOfRank(kKing);
    // S1. All four kings located between us.
    if (kings + c.kingsShown == 4) return allKingsLocated(c);
    // S2. Otherwise.
    kingsNotLocated(c, kings);
}

void ninthCallFirstGroup(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char partner = partnerLetter();
    const bool suitAgreed = isSuitLetter(c.highSuit);

    // Rule 7. A two-over-one slam auction after partner's jump shift, the opponents silent:
    // the slam in our suit, the grand slam with every king located.
    if (c.slamState != kUnset && g.callLevel < '7' && ourSideMadeTwoOverOne() &&
        g.levelAdvanced != 0 && partnerMadeJumpShift() && theirLastBidStrain() == kUnset &&
        partnerNewStrainAfterRepeat()) {
        const bool allKings = countTopHonoursOfRank(kKing) + c.kingsShown == 4;
        lateCallBid(c, allKings ? '7' : '6', c.highSuit);
        g.slamSequenceDone = 1;
        return;
    }
    // Rule 8. The slam conversation is over: pass.
    if (g.slamSequenceDone != 0) return lateCallPass(c);
    // Rule 9. Partner's minor-ask sequence settled in our suit: pass.
    if (ourConvention("myBlackWoodF") && g.auctionLetters[3] == partner && suitAgreed &&
        c.lastCall.strain == c.highSuit && c.savedD.level == '1' &&
        c.savedE.strain == c.lastBid.strain) {
        return lateCallPass(c);
    }
    // Rule 10. Our strong two, partner's meaning shown, the current bid in our suit: six with
    // more than 26 points between us, else pass.
    if (g.callStrain == c.highSuit && theirSideFlagFBit() && ourConvention("myTwoWeakBidF") &&
        isOurStrongTwoBid() && partnerBidMeaning()) {
        const bool standAt27 = P == 27 && c.longIdx == 0 && c.savedE.strain != c.highSuit &&
                               c.savedE.strain != c.savedD.strain &&
                               c.savedE.strain == c.firstBid.strain;
        if (P > 26 && !standAt27) return lateCallBid(c, '6', c.highSuit);
        return lateCallPass(c);
    }
    // Rule 12. Partner's game in his own suit, void with us: pass.
    if (c.slamState == kUnset && !c.cueBidMade && currentBidByPartner() &&
        c.savedA.caller == partner && c.savedA.strain == c.lastCall.strain &&
        isSuitLetter(c.lastCall.strain) && lengthOf(c.lastCall.strain) == 0 &&
        c.firstBid.strain == c.lastCall.strain && c.savedE.strain == c.lastCall.strain &&
        isGameContract()) {
        return lateCallPass(c);
    }
    // Rule 13. Partner's four of our suit below his last bid, support for his first suit:
    // back to it.
    if (g.auctionCharD == partner && noAceAsker() && !c.cueBidMade && suitAgreed &&
        c.savedF.strain == c.savedD.strain && c.savedD.strain != c.lastBid.strain &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter &&
        c.savedF.strain != kNotrumpLetter && c.lastCall.is('4', c.highSuit) &&
        c.highSuit < c.lastBid.strain && currentBidByPartner() &&
        lengthInOurRecordedStrain() >= 2) {
        raiseOurHighestSuitBid(c.savedA.strain);
        return lateCallBidAtHeldLevel(c, c.savedA.strain);
    }
    // Rule 14. Partner's 4C ask after new-minor forcing: answered as Blackwood.
    if (ourConvention("myNwMinorF") && c.lastCall.level == '4' && gerberAsker() == partner &&
        c.savedD.is('1', kNotrumpLetter) && suitAgreed && c.lastCall.strain == kClubLetter &&
        (c.lastBid.strain < 'e' ||
         (c.lastBid.strain == kHeartLetter && c.savedA.strain == kSpadeLetter))) {
        blackwoodReply(c.strain);
        return lateCallAceReply(c);
    }
    // Rule 15. Partner's 4NT after our cue bids: the Blackwood reply.
    if (suitAgreed && c.cueBidMade && c.lastCall.is('4', kNotrumpLetter) &&
        blackwoodAsker() == partner) {
        blackwoodReply(c.strain);
        return lateCallAceReply(c);
    }
}

void bidNinthCall() {
    LateCallContext c;
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    startLateCall(c);
    readShownAcesAndKings(c);

    // Opening test 1. Without key cards, a queen ask of either side: pass.
    if (!ourConvention("myRKCF") && eitherSlamAskState('3')) {
        lateCallPass(c);
        return lateCallClosing(c);
    }
    // Opening test 2. Partner's 4NT settled in six of our suit, the trump queen and the kings:
    // the grand-slam step, bidding our suit on.
    const AGlobal& g = sharedGlobal();
    if (c.lastBid.caller == bidderLetter() && blackwoodAsker() == partnerLetter() &&
        (g.nsSlamAskState != kUnset || g.ewSlamAskState != kUnset) &&
        currentBidIs('6', c.highSuit) &&
        (cardOf(c.highSuit, 2) == kQueen || (aceCount() == 3 && cardOf(c.highSuit, 1) == kQueen))) {
        const std::int32_t kings = countTopHonoursOfRank(kKing);
        if ((kings == 3 || (kings == 2 && (hasVoid() || hasSingleton()))) &&
            g.combinedPoints >= 20) {
            setSlamAskStep3();
            lateCallBidAtHeldLevel(c, c.highSuit);
            return lateCallClosing(c);
        }
    }
    // Opening test 4. After our strong two with a slam conversation running: the strong-two
    // procedure, which always makes the call.
    if (c.slamState != kUnset && theirSideFlagFBit() && ourConvention("myTwoWeakBidF")) {
        ninthCallStrongTwoProcedure(c);
        return lateCallClosing(c);
    }
    // Opening test 5. The first group.
    ninthCallFirstGroup(c);
    lateCallClosing(c);
}
