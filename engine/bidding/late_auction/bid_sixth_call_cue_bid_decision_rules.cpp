// Group 11 of the sixth call, our side having made a cue bid, after the control and slam rules:
// rule 15, the cue-bid decision at the fit stage (the next cue bid, our suit at the right
// level, the 4NT asks that still fit, notrump), rule 16, the six of our minor after an inverted
// raise, and rule 17, the fall-backs. Every path through these rules ends in a call.
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// 15.1: no cue bid left to make. Our suit, or with 16 combined, partner's marker and one
// control missing outside our suit the second-round cue; at six with the slam controls, or
// with 12 to 15 combined on the marker and that one control missing.
void noCueLeft(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool oneControlMissing = partnersMarker() && singleControlOutsideOurSuit();
    if (points >= 12 && points <= 15 && oneControlMissing) g.newBidLevel = '6';
    char strain = c.highSuit;
    if (g.callLevel <= '4' && points >= 16 && oneControlMissing && kingCount() >= 1) {
        strain = chooseSecondRoundCueBid();
    }
    if (hasSlamControls()) g.newBidLevel = '6';
    sixthCallBidAtHeldLevel(c, strain);
}

// 15.6's hand: after Jacoby 2NT over our major and our jump shift, 15 combined (14 with partner's
// call-D suit headed by the jack or better second) and every suit controlled.
bool controlledAfterJacobyJumpShift(const SixthCallContext& c) {
    const std::int32_t points = sharedGlobal().combinedPoints;
    return ourConvention("myJacoby2NT") &&
           ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' && madeJumpShift() &&
           (points >= 15 || (points == 14 && cardOf(c.callD.strain, 2) >= kJack)) &&
           allSuitsControlled();
}

// 15.6's kings: two, or one outside the top two cards of our suit.
bool kingsForGrandSlamTry(char ours) {
    const std::int32_t kings = kingCount();
    return kings >= 2 || (kings == 1 && !kingFirstOrSecond(strainIndex(ours)));
}

// 15.11's auction: our major raised by partner's jump after his two-over-one at the three
// level, 16 combined, one ace and partner's last call our second-round cue.
bool secondRoundCueAfterForcingNotrump(const SixthCallContext& c, char cue) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    return isMajorLetter(ours) && c.twoOverOne && c.stage == 5 && c.theirStrain == kUnset &&
           c.callD.level == '3' && c.lastBid.strain == c.callD.strain && c.lastBid.strain == ours &&
           madeByPartner(c.lastBid) && c.jumpBid && g.combinedPoints >= 16 && cue == ours &&
           c.callAStrain < ours && g.callStrain < ours && aceCount() == 1 &&
           ourConvention("myForcing1NTF") && chooseSecondRoundCueBid() == c.lastCall.strain;
}

// 15.12's auction: partner's raise of our major after his new suit at the three level, no jump,
// 18 combined, an ace and a singleton, two or more cards in the current suit.
bool askOnSingleton(const SixthCallContext& c, char cue) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    return isMajorLetter(ours) && c.twoOverOne && c.stage == 5 && c.theirStrain == kUnset &&
           c.callD.level == '3' && c.lastBid.strain != c.callD.strain && madeByPartner(c.lastBid) &&
           c.lastBidSuitLength >= 2 && !c.jumpBid && g.combinedPoints >= 18 && cue == ours &&
           c.lastBid.strain == ours && c.callAStrain < ours && g.callStrain < ours &&
           aceCount() >= 1 && hasSingleton() && workRank(g.curSuit, 2) != kNoCard &&
           !slamAskUnsafe();
}

// 15.13's hand: our minor with three aces (two in diamonds) and its king, 18 combined after a
// two-over-one and a forcing 1NT.
bool fiveOfOurMinor(const SixthCallContext& c, char cue) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    const std::int32_t aces = aceCount();
    return cue == ours && g.combinedPoints >= 18 && c.callAStrain != ours && g.callLevel <= '4' &&
           isMinorLetter(ours) && !c.partnerJumpShift && c.twoOverOne &&
           ourConvention("myForcing1NTF") && (aces >= 3 || (aces == 2 && ours == kDiamondLetter)) &&
           holdsKingInOurHighestSuit();
}

// 15.14's auction: partner's inverted raise of our diamonds, no jump, 14 combined, the aces and
// his marker: the 4NT ask.
bool invertedMinorAsk(const SixthCallContext& c, char cue) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    return c.highSuit == kDiamondLetter && c.lastBid.strain == kDiamondLetter &&
           c.callAStrain == kDiamondLetter && ourConvention("myZelInvMinorR") &&
           c.theirStrain == kUnset && madeByPartner(c.lastBid) && !c.jumpBid &&
           g.combinedPoints >= 14 && cue == kDiamondLetter && g.callLevel <= '4' &&
           (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && partnersMarker() &&
           !slamAskUnsafe();
}

// 15.16's hand for partner's major: a void in our minor, five-four, an ace, 18 combined and
// the king on top of the current suit, below game after our jump and his two-over-one.
bool partnersMajorWithVoidInOurs(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    const char theirs = c.lastCall.strain;
    return g.callLevel <= '3' && isMinorLetter(c.lastBid.strain) && c.twoOverOne &&
           suitWithLength(0) == ours && c.lastBid.strain == c.callD.strain && c.jumpBid &&
           aceCount() == 1 && c.lastCallSuitLength >= 4 && isMajorLetter(theirs) && theirs > ours &&
           g.combinedPoints >= 18 && isFiveFourWithVoid() != 0 && workRank(g.curSuit, 1) == kKing &&
           strainChar(g.curSuit) > c.callE.strain;
}

// Rule 15's steps after 15.1, the cue suit S a strain: our suit or notrump, a new cue bid, or
// one of the asks.
void cueOrOurSuit(SixthCallContext& c, char cue) {
    AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    const std::int32_t points = g.combinedPoints;
    const std::int32_t aces = aceCount();
    // 15.2. Our minor over partner's 1NT forcing: five of it, a jump when it is higher.
    if (cue == ours && c.callAStrain == kNotrumpLetter && g.callLevel <= '4' &&
        isMinorLetter(ours) && !c.partnerJumpShift && ourConvention("myForcing1NTF")) {
        g.newBidLevel = '5';
        if (c.lastCall.strain < ours) setOurJumpBid();
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.3. Partner's new suit over our suit, a void in the opponents' suit and the king second
    // in ours, 20 combined at the five level: six of our suit, a jump shift when it is higher.
    if (cue == ours && c.callE.strain == ours && c.lastBid.strain != ours &&
        (c.lastBid.strain != kClubLetter || ourConvention("myACOLF")) && g.callLevel == '5' &&
        !c.partnerJumpShift && points >= 20 && c.theirStrain != kUnset &&
        suitWithLength(0) == c.theirStrain && cardOf(ours, 2) == kKing) {
        g.newBidLevel = '6';
        if (c.lastCall.strain < ours) setJumpShift(ours);
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.4. Six cards of our suit, 19 combined after partner's marker and bid, four aces (three
    // with every suit controlled): six of our suit.
    if (madeByPartner(c.lastBid) && c.longSuitLength >= 6 && c.longSuitStrain == ours &&
        points >= 19 && partnersMarker() && (aces == 4 || (aces == 3 && allSuitsControlled()))) {
        return sixthCallBid(c, '6', ours);
    }
    // 15.5. At the six level, a cue suit no higher than partner's: our suit.
    if (cue <= c.lastCall.strain && cue != ours && g.callLevel >= '6') {
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.6. Partner's jump shift over our Jacoby 2NT with everything controlled: the
    // second-round cue with 18 combined and the kings, else six of our suit.
    if (c.callAStrain == kNotrumpLetter && madeByPartner(c.lastBid) && c.partnerJumpShift &&
        controlledAfterJacobyJumpShift(c)) {
        if (points >= 18 && kingsForGrandSlamTry(ours)) {
            const char second = chooseSecondRoundCueBid();
            return sixthCallBidAtHeldLevel(c, second == '0' ? ours : second);
        }
        return sixthCallBid(c, '6', ours);
    }
    // 15.7. Partner's jump shift, 15 or 16 combined and the ace of trumps our one ace: six of
    // our suit, a jump.
    if (madeByPartner(c.lastBid) && (points == 15 || points == 16) && c.partnerJumpShift &&
        cue == ours && aces == 1 && cardOf(ours, 1) == kAce) {
        g.newBidLevel = '6';
        setOurJumpBid();
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.8. Our minor at the four level, a cue suit below partner's: our suit.
    if (isMinorLetter(ours) && cue < c.lastCall.strain && cue != ours && g.callLevel == '4') {
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.9. One ace, the king second in our suit, a void and every suit controlled with 19
    // combined after partner's bid: six of our suit.
    if (madeByPartner(c.lastBid) && points >= 19 && cue == ours && aces == 1 &&
        cardOf(ours, 2) == kKing && hasVoid() && allSuitsControlled()) {
        return sixthCallBid(c, '6', ours);
    }
    // 15.10. A new cue suit: our suit when the cue is below the five-level contract, else the
    // cue bid, its control shown.
    if (cue != ours) {
        if (cue < g.callStrain && g.callLevel == '5') return sixthCallBidAtHeldLevel(c, ours);
        if (cue != kNotrumpLetter) {
            clearSuitControlFlag(cue);
            return sixthCallBidAtHeldLevel(c, cue);
        }
    }
    // 15.11. Partner's last call our second-round cue after the forcing 1NT: the next
    // second-round cue.
    if (secondRoundCueAfterForcingNotrump(c, cue)) {
        return sixthCallBidAtHeldLevel(c, chooseSecondRoundCueBid());
    }
    // 15.12. The 4NT ask on a singleton.
    if (askOnSingleton(c, cue)) return sixthCallAceAsk(c);
    // 15.13. Five of our minor.
    if (fiveOfOurMinor(c, cue)) {
        g.newBidLevel = '5';
        return sixthCallBidAtHeldLevel(c, ours);
    }
    // 15.14. The 4NT ask after the inverted raise of our diamonds.
    if (invertedMinorAsk(c, cue)) return sixthCallAceAsk(c);
    // 15.15. Notrump as the cue: notrump at the cheapest level.
    if (cue != ours) return sixthCallBidAtHeldLevel(c, cue);
    // 15.16. Our suit; partner's major instead with a void in ours.
    if (partnersMajorWithVoidInOurs(c)) return sixthCallBidAtHeldLevel(c, c.lastCall.strain);
    sixthCallBidAtHeldLevel(c, ours);
}

// Rule 16's hands for six of our minor after partner's inverted raise (none of the
// opponents' bids in the auction).
bool invertedMinorSix(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool raised = c.callAStrain == c.lastBid.strain && isMinorLetter(c.lastBid.strain);
    if (!raised || !opponentsHaveNoLastBid()) return false;
    // 16.1. With inverted raises: partner's major after our two minors, no jump, 15 combined,
    // below five, at most one card of the other major.
    if (ourConvention("myZelInvMinorR")) {
        const char last = c.lastCall.strain;
        return !c.jumpBid && c.callE.strain == c.callD.strain && c.callE.strain != c.callAStrain &&
               isMinorLetter(c.callE.strain) && g.combinedPoints >= 15 && isMajorLetter(last) &&
               g.callLevel < '5' && cardOf(otherMajorOf(last), 2) == kNoCard;
    }
    // 16.2. Without them: the jump raise, 13 combined, shortness and the controls.
    return c.jumpBid && g.combinedPoints >= 13 && (hasVoid() || hasSingleton()) &&
           (allControlFlagsClear() || controlCheckA());
}

// Rule 17.1: our suit named at stage 5, no rule above fitting.
void fallBackInOurSuit(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    // 17.1.1. A singleton without the ace that still fits below five (or above the contract at
    // five): bid it.
    const char singleton = suitWithLength(1);
    if (isSuitLetter(singleton) && cardOf(singleton, 1) != kAce &&
        (g.callLevel < '5' || (g.callLevel == '5' && singleton > g.callStrain))) {
        return sixthCallBidAtHeldLevel(c, singleton);
    }
    // 17.1.2. Advanced, below game at the three level: the ace of partner's call-D suit as a
    // cue bid.
    const char partners = c.callD.strain;
    if (g.levelAdvanced && !isGameContract() && cardOf(partners, 1) == kAce && partners != ours &&
        c.lastBid.strain > g.callStrain && g.callLevel <= '3') {
        clearSuitControlFlag(partners);
        setSideCueBidMade();
        return sixthCallBidAtHeldLevel(c, partners);
    }
    // 17.1.3. Our suit at the cheapest level.
    sixthCallBid(c, '1', ours);
}

// Rule 17.3: no suit of ours named and no long suit: partner's call-D suit, his last call,
// when it is higher than our last bid and we hold no more than two cards more of ours; else
// pass.
void fallBackWithoutOurSuit(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char partners = c.callD.strain;
    if (c.lastBid.strain < c.lastCall.strain && g.callBidder == partnerLetter() &&
        c.lastCall.strain == partners && c.lastBidSuitLength <= c.lastCallSuitLength + 2) {
        raiseOurHighestSuitBid(partners);
        return sixthCallBidAtHeldLevel(c, partners);
    }
    sixthCallPass(c);
}

}  // namespace

void sixthCallCueBidDecisionRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    const char ours = c.highSuit;
    const bool ourSuitNamed = isSuitLetter(ours);
    // 15. The cue-bid decision at the fit stage, with an ace and 6 points: S, the next cue
    // suit; every path ends in a bid.
    if (ourSuitNamed && aceCount() >= 1 && c.fitStage() && g.bidderPoints >= 6) {
        g.newBidLevel = '1';
        c.strain = chooseBidSuit(0, true);
        // 15.1. No strain to cue-bid.
        if (!isStrainChar(c.strain)) return noCueLeft(c);
        return cueOrOurSuit(c, c.strain);
    }
    // 16. Six of our minor after partner's inverted raise.
    if (isMinorLetter(ours) && c.stage == 5 && invertedMinorSix(c)) {
        return sixthCallBid(c, '6', ours);
    }
    // 17.1. Our suit named at stage 5.
    if (ourSuitNamed && c.stage == 5) return fallBackInOurSuit(c);
    // 17.2. No suit of ours named, a six-card suit: bid it at the cheapest level.
    if (ours == kNoStrain && c.longSuitLength >= 6) return sixthCallBid(c, '1', c.longSuitStrain);
    // 17.3. No suit of ours named and no long suit.
    if (ours == kNoStrain) return fallBackWithoutOurSuit(c);
    // 17.4. Our suit at a later stage: six with a king doubleton and the aces outside our suit,
    // else our suit at the level held.
    if (ourSuitNamed) {
        if (kingDoubletonSuit() != '0' && controlCheckC()) return sixthCallBid(c, '6', ours);
        sixthCallBidAtHeldLevel(c, ours);
    }
}
