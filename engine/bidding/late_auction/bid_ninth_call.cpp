// The ninth call (eight calls other than passes made): at this depth the side is in a slam
// auction. Opening tests first; after our strong two-bid with a slam conversation running, the
// strong-two procedure finishes the slam; otherwise the first group of rules, then the second
// group, whose rules make the call and end the turn.
#include "engine/bidding/late_auction/bid_ninth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/ace_askers.h"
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
            // Below our suit the long suit is bid even when partner's bid is in it; in our
            // long suit above ours we pass.
            if (g.callStrain >= c.highSuit && g.callStrain == c.longSuit) {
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
        if (located == 3 && hasSingleton() && holdsAgreedSuitQueen() &&
            !hasLongSuitWithWeakSecondCard() &&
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

    // Rule 6. Our take-out mark with a slam conversation running: the slam-ask dispatch; when
    // it makes no call, the second group.
    if (ourStrongOpeningMark() && c.slamState != kUnset) {
        dispatchSlamAskState(c.decided);
        return;
    }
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
    // Rule 11. A slam conversation running: the slam-ask dispatch; when it makes no call, the
    // second group.
    if (c.slamState != kUnset) {
        dispatchSlamAskState(c.decided);
        return;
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
    // Rule 16. No cue bid: the sixth call's rules make the call, and the turn ends with it.
    if (!c.cueBidMade && !c.callMade()) lateCallSixthCallRules(c);
}

void ninthCallSecondGroup(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char me = bidderLetter();
    const char partner = partnerLetter();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool inHighSuit = c.lastCall.strain == hs;  // with no suit: partner's last call a pass
    const bool short1 = hasVoid() || hasSingleton();
    const bool usefulSingleton = hasSingleton() && !singletonHonourNotAce();

    // Rule 17. Partner's jump shift deep in a cue-bidding slam auction, a minimum: our suit,
    // and the conversation is over.
    if (suitAgreed && ourStage() > 8 && partnerMadeJumpShift() && c.slamState != kUnset &&
        c.cueBidMade && g.bidderPoints < 13) {
        lateCallBidAtHeldLevel(c, hs);
        g.slamSequenceDone = 1;
        return;
    }
    // Rule 18. Our jump shift, partner back in our suit late in the conversation: pass.
    if (suitAgreed && inHighSuit && ourStage() > 9 && madeJumpShift() && c.slamState != kUnset &&
        c.cueBidMade) {
        return lateCallPass(c);
    }
    // Rule 19. Our jump shift and partner's four-level ace ask: the answer; his 4NT only when
    // on record as his ace ask (a natural 4NT answered by steps would show aces nobody asked
    // for), his 4C only when on record as his ace ask (his Gerber ask, or the user's 4C noted
    // as the Blackwood asker's while Blackwood is played): a natural 4C (a raise or rebid of
    // clubs, a cue bid) answered by steps would show aces nobody asked for.
    if (suitAgreed && madeJumpShift() && c.lastCall.level == '4' &&
        ((c.lastCall.strain == kNotrumpLetter && ourConvention("myBlackWoodF") &&
          blackwoodAsker() == partner) ||
         (c.lastCall.strain == kClubLetter && ourConvention("myGerberF") &&
          partnerIsAceAsker()))) {
        answerAceAsk();
        c.decided = 1;
        return;
    }
    // Rule 20. Our strong two with every control, king and the queens: seven over partner's
    // 6D; over 6C pass in clubs, else our suit.
    if (c.slamState == kUnset && theirSideFlagFBit() && ourConvention("myTwoWeakBidF") &&
        isOurStrongTwoBid() && suitAgreed && c.ltc <= 4 && allSuitsControlled() &&
        kingOrVoidInEverySuit() && queenOrVoidInThreeSuits()) {
        if (c.lastCall.is('6', kDiamondLetter)) return lateCallBid(c, '7', hs);
        if (c.lastCall.is('6', kClubLetter)) {
            if (hs == kClubLetter) return lateCallPass(c);
            return lateCallBid(c, '1', hs);
        }
    }
    // Rule 21. A six-card major with a soft top, every side suit and every first-round control
    // shown: 5NT, the grand slam force.
    if (c.slamState == kUnset && g.levelBasic == 0 && isMajorLetter(hs) && g.callLevel < '6' &&
        inHighSuit && c.cueBidMade && sideSuitsSecondRoundShown() &&
        (cardOf(hs, 2) == kJack || (cardOf(hs, 2) >= kQueen && cardOf(hs, 3) <= kJack)) &&
        cardOf(hs, 6) != kNoCard && allControlFlagsClear()) {
        g.grandSlamForceLetter() = me;
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        return lateCallBid(c, '5', kNotrumpLetter);
    }
    // Rule 22. Every first- and second-round control shown: six of our suit.
    if (g.levelAdvanced != 0 && suitAgreed && c.slamState == kUnset && c.cueBidMade &&
        allControlFlagsClear() && secondRoundControlCheck()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 23. Advanced cue-bidding at the ninth call.
    if (g.levelAdvanced != 0 && ourStage() == 8 && suitAgreed && c.cueBidMade &&
        (!inHighSuit || g.callLevel < '6')) {
        // a. A second-round control still to show below our suit: show it, or bid the slam
        // with the kings in the other three suits.
        if (c.lastBid.level != '1' && allControlFlagsClear() && anySecondRoundControlShown()) {
            const char other = bestOtherSuit();
            if (other < hs) {
                if (other == '0') return lateCallBid(c, '6', hs);
                if (!allKingsAccountedFor()) return lateCallBidAtHeldLevel(c, other);
                return lateCallBid(c, holdsAgreedSuitQueen() ? '7' : '6', hs);
            }
        }
        // b. Values to spare, every control and the trump queen: seven.
        if (c.lastBid.level > '1' && (P > 26 || (P > 23 && short1)) &&
            (!inHighSuit || g.callLevel < '7') && allControlFlagsClear() &&
            (secondRoundControlCheck() || allKingsAccountedFor()) && holdsAgreedSuitQueen()) {
            return lateCallBid(c, '7', hs);
        }
    }
    // Rule 24. Partner's 5NT ask after his mark, no conversation running, our suit named: the
    // six-level answer by our trump honours.
    if (c.lastCall.is('5', kNotrumpLetter) && g.auctionCharD == partner &&
        c.slamState == kUnset && fiveNtAsker() == partner && suitAgreed) {
        return lateCallTrumpHonourAnswer(c);
    }
    // Rule 25. Our own suit shown after partner's first suit, the first-round controls shown:
    // six with a minimum, else a second-round control.
    if (c.cueBidMade && suitAgreed && !inHighSuit && c.lastBid.caller == me &&
        c.lastBid.strain != hs && ourSideMadeJumpBid() && c.savedE.strain != hs &&
        c.savedA.strain == hs && (P >= 16 || (P >= 13 && short1)) && allControlFlagsClear() &&
        anySecondRoundControlShown()) {
        if ((P < 20 && !short1) || (P < 15 && short1)) return lateCallBid(c, '6', hs);
        const char other = bestOtherSuit();
        return lateCallBidAtHeldLevel(c, other == '0' ? hs : other);
    }
    // Rule 26. Our suit named, partner elsewhere, a 3NT on record, nothing but our suit to
    // cue-bid and two of the side suits' first-round controls shown: a second-round control
    // after partner's last call, noted for the later calls.
    if (suitAgreed && g.callLevel <= '5' && c.cueBidMade && !inHighSuit &&
        c.savedF.is('3', kNotrumpLetter)) {
        const char cue = chooseBidSuit(0, true);
        if ((cue == '0' || cue == hs) && countClearedControlFlags() == 2) {
            const char secondRound = secondRoundCueAfterLastCall();
            if (isSuitLetter(secondRound)) {
                g.laterCallFlag = 1;
                return lateCallBidAtHeldLevel(c, secondRound);
            }
        }
    }
    // Rule 27. After our jump, partner's first suit raised, shortness and two kings: seven.
    if (ourSideMadeJumpBid() && c.lastBid.strain == c.savedA.strain && suitAgreed &&
        c.cueBidMade && !inHighSuit && P > 15 && short1 && c.savedF.strain == hs &&
        allControlFlagsClear() && kingCount() >= 2) {
        return lateCallBid(c, '7', hs);
    }
    // Rule 28. Our major, aces and useful shortness after a two-over-one or partner's jump
    // shift: six.
    if (suitAgreed && hs == c.lastBid.strain && isMajorLetter(hs) && c.cueBidMade && P > 17 &&
        !inHighSuit &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        (ourSideMadeTwoOverOne() || partnerMadeJumpShift()) && (usefulSingleton || hasVoid())) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 29. Three aces, a control still missing, no void: ask for aces.
    if (suitAgreed && c.lastBid.caller == me && c.lastCall.level == '4' && g.bidderPoints >= 19 &&
        c.cueBidMade && !inHighSuit && !partnerMadeJumpShift() && !madeJumpShift() &&
        !allSuitsControlled() && aceCount() >= 3 && ourSideMadeTwoOverOne() && !hasVoid()) {
        return lateCallAceAsk(c);
    }
    // Rule 30. A fifth trump, aces, shortness where the control is still missing and the
    // doubleton's control shown: six.
    if (g.levelAdvanced != 0 && hs > kClubLetter && suitAgreed && g.callLevel == '5' &&
        c.cueBidMade && !inHighSuit && g.auctionCharD == partner && cardOf(hs, 5) != kNoCard &&
        P > 16 && (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit()))) {
        const char shortSuit = hasSingleton() ? suitWithLength(1) : suitWithLength(0);
        if (isSuitLetter(shortSuit) && suitControlFlagByLetter(shortSuit) == 1 &&
            doubletonSuitControlShown()) {
            return lateCallBid(c, '6', hs);
        }
    }
    // Rule 31. No cue bid, no suit, or partner in our suit.
    if (!c.cueBidMade || !suitAgreed || inHighSuit) {
        const bool ourLastBidInHighSuit = suitAgreed && c.lastBid.caller == me && c.cueBidMade &&
                                          inHighSuit;
        // a. Both jump shifts, every control: the cheapest bid in our suit.
        if (ourLastBidInHighSuit && g.bidderPoints > 18 && c.lastCall.level == '5' &&
            partnerMadeJumpShift() && madeJumpShift() && allSuitsControlled()) {
            return lateCallBid(c, '1', hs);
        }
        // b. Controls, or a single one missing with shortness: six.
        if (suitAgreed && c.cueBidMade && inHighSuit && g.callLevel < '6') {
            // The single missing control is read after allSuitsControlled has cleared the
            // suits this hand controls.
            const auto oneMissing = [] { return singleSuitNeedingControl() > 0; };
            const bool firstCase = P > 18 && g.auctionFlagA != 0 &&
                                   (allSuitsControlled() || (oneMissing() && short1));
            const bool secondCase =
                !firstCase && ourSideMadeTwoOverOne() && c.lastBid.caller == me && P > 22 &&
                (allSuitsControlled() ||
                 (oneMissing() && (hasVoid() || (hasSingleton() && (!singletonHonourNotAce() ||
                                                                     P > 25)))));
            if (firstCase || secondCase) return lateCallBid(c, '6', hs);
        }
        // c. A second-round control to spare and every first-round control: six, or seven
        // with the values, the trump queen, two kings and a void.
        if (c.cueBidMade && inHighSuit && suitAgreed && g.callLevel < '6' &&
            anySecondRoundControlShown() && short1 &&
            (P >= 20 || (P >= 18 && !singletonHonourNotAce())) && allSuitsControlled()) {
            const bool grand = P >= 26 && holdsAgreedSuitQueen() && kingCount() >= 2 && hasVoid();
            return lateCallBid(c, grand ? '7' : '6', hs);
        }
        // d. No suit agreed, our Gerber ask answered, a long suit of our own: six in it.
        if (hs == kNoStrain && c.longLen >= 6 && workRank(c.longIdx, 3) >= kTen &&
            gerberAsker() == me && c.savedE.is('3', kNotrumpLetter) && ourSideMadeTwoOverOne()) {
            if ((hasVoid() && P > 15) || (hasSingleton() && P > 19 && singletonHonourNotAce()) ||
                (hasSingleton() && P > 17 && !singletonHonourNotAce())) {
                return lateCallBid(c, '6', c.longSuit);
            }
        }
        // e. After our jump, the controls or one missing with shortness: six.
        if (ourLastBidInHighSuit && g.callLevel < '6' && P > 18 && ourSideMadeJumpBid() &&
            c.savedA.level == '1' && c.savedE.level == '3' && c.savedD.strain < hs &&
            (allSuitsControlled() ||
             (singleSuitNeedingControl() > 0 &&
              (hasVoid() || (hasSingleton() && (P > 20 || !singletonHonourNotAce())))))) {
            return lateCallBid(c, '6', hs);
        }
        // f. Partner's five of our suit after our strong two, every control and a void: six.
        if (ourLastBidInHighSuit && c.lastCall.level == '5' && P > 24 && allSuitsControlled() &&
            hasVoid() && theirSideFlagFBit() && isOurStrongTwoBid() && !partnerBidMeaning()) {
            return lateCallBid(c, '6', hs);
        }
        // g. Partner's six of our suit, a balanced maximum with the king of our first suit:
        // notrump.
        if (ourLastBidInHighSuit && c.lastCall.level == '6' && g.bidderHcp > 13 &&
            !theirSideFlagFBit() && c.longLen <= 4 && isBalanced() &&
            isSetLetter(c.firstBid.strain) && c.firstBid.strain != kNotrumpLetter &&
            cardOf(c.firstBid.strain, 2) == kKing) {
            return lateCallBidAtHeldLevel(c, kNotrumpLetter);
        }
        // h. Otherwise pass, unless the seat has passed already.
        if (actingSeatPassedThisTurn()) {
            c.decided = 1;
            return;
        }
        return lateCallPass(c);
    }
    // Rule 32. (Cue bids made, our suit, partner elsewhere.) Three aces without the trump
    // king or queen, every control: ask for key cards.
    if (g.callLevel == '4' && allSuitsControlled() && !holdsKingInOurHighestSuit() &&
        !holdsAgreedSuitQueen() && aceCount() == 3 && P > 21 && isMajorLetter(hs) && !hasVoid() &&
        ourConvention("myRKCF")) {
        return lateCallAceAsk(c);
    }
    // Rule 33. Six of our suit with the values and the controls, else the cheapest bid in it.
    if (g.callLevel <= '5' &&
        ((c.lastBid.caller == me && P >= 22 && allSuitsControlled() && short1) ||
         (c.lastBid.caller == me && c.savedD.strain == hs && c.lastBid.strain != hs &&
          c.savedA.strain == hs && P >= 13 && allSuitsControlled() &&
          c.savedE.strain != kNotrumpLetter))) {
        return lateCallBid(c, '6', hs);
    }
    // Partner's grand slam stands: no suit of ours is bid over it (our highest suit need not
    // be the agreed one).
    if (g.callLevel == '7' && g.callBidder == partner) return lateCallPass(c);
    lateCallBid(c, '1', hs);
}

void bidNinthCall() {
    LateCallContext c;
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    // A rule that names no level bids at the level of the last bid in the auction.
    holdTheStandingLevel();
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
    // Opening test 3. Key cards played and a slam conversation running on either side: the
    // slam-ask dispatch; when it makes no call, the second group.
    if (ourConvention("myRKCF") && (g.nsSlamAskState >= '0' || g.ewSlamAskState >= '0')) {
        dispatchSlamAskState(c.decided);
        if (!c.callMade()) ninthCallSecondGroup(c);
        return lateCallClosing(c);
    }
    // Opening test 4. After our strong two with a slam conversation running: the strong-two
    // procedure, which always makes the call.
    if (c.slamState != kUnset && theirSideFlagFBit() && ourConvention("myTwoWeakBidF")) {
        ninthCallStrongTwoProcedure(c);
        return lateCallClosing(c);
    }
    // Opening test 5. The first group; when it leaves the call open, the second group.
    ninthCallFirstGroup(c);
    if (c.ended) return;
    if (!c.callMade()) ninthCallSecondGroup(c);
    lateCallClosing(c);
}
