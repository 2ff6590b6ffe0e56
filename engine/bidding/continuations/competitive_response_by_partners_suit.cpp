// Group E of the responder's first bid: with 6 points or more, the response chosen by the suit
// partner opened. Opposite a minor or one heart the suit a take-out answer would bid, corrected
// to notrump or to a raise or dropped when it is too weak; the Drury stop of a passed hand
// opposite hearts; opposite spades the raise, the long suit, 1NT or the negative double. Then
// the common tail (steps T1 to T5) that adjusts the choice.
#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/continuations/competitive_response_last_groups.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool acol() {
    return ourConvention("myACOLF");
}
bool forcingNotrump() {
    return ourConvention("myForcing1NTF");
}
bool invertedMinors() {
    return ourConvention("myZelInvMinorR");
}
bool isFourThreeThreeThree() {
    return notFour333() == 0;
}
bool isMinorIndex(std::int32_t suit) {
    return suit == kClubs || suit == kDiamonds;
}
bool isMajorIndex(std::int32_t suit) {
    return suit == kSpades || suit == kHearts;
}
// Card k of our longest suit (1 the top card); 0 on a tie.
Rank longCard(const CompetitiveResponseContext& c, std::int32_t k) {
    return c.longIdx == 0 ? 0 : workRank(c.longIdx, k);
}
// The long suit's length with its playing tricks.
std::int32_t longSuitTricks(const CompetitiveResponseContext& c) {
    return c.longLen + playingTricksLongSuit();
}
// The choice is dropped; a later rule may still choose.
void undo(CompetitiveResponseContext& c) {
    sharedGlobal().responseMeaningA = 0;
    c.decided = 0;
}
// The call is settled for the later stages; the call itself is unchanged.
void mark() {
    sharedGlobal().bidDecidedFlag = 1;
}
void invertedMinorAlert() {
    raiseAlert(sharedGlobal().alertInvertMinorR, kAlertInvertedMinorRaise);
}
void forcingNotrumpAlert() {
    raiseAlert(sharedGlobal().alert1NTForcing, kAlertForcing1NT);
}

// The take-out answer's suit, the pick kept unless refused (partner's own suit as our longest).
bool chooserPicks(CompetitiveResponseContext& c, bool refusedWithPartnersSuit) {
    if (takeoutDoubleResponse('0', c.strain) != 1) return false;
    return !(c.longIdx == c.bidIdx && refusedWithPartnersSuit);
}

// A flat Advanced-level hand of 8 HCP or less whose four-card suit is headed by the nine or
// lower, unopposed, bids notrump rather than its suit (not in Acol).
bool flatWeakSuitToNotrump(const CompetitiveResponseContext& c, char partnersSuit) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && c.strain != partnersSuit && c.theirStrain == kUnset &&
           g.bidderHcp <= 8 && isFourThreeThreeThree() && longCard(c, 1) <= kNine && !acol();
}

// The long-suit steps opposite a minor: five of a long minor, a mark for a long suit with its
// tricks, a mark for a good five-card major at the two level behind the left-hand opponent's
// pass, and (opposite clubs) a six-card suit with tricks above partner's bid instead.
ResponseFlow longSuitSteps(CompetitiveResponseContext& c, bool oppositeClubs) {
    AGlobal& g = sharedGlobal();
    if (c.longLen >= 8 && longSuitTricks(c) >= 12 && isMinorIndex(c.longIdx) &&
        c.longIdx != c.bidIdx) {
        g.newBidLevel = '5';
        mark();
        return ResponseFlow::End;
    }
    if (c.longLen >= 7 && longSuitTricks(c) >= 10) {
        mark();
    } else if (c.longLen >= 5 && longCard(c, 2) >= kQueen && isMajorIndex(c.longIdx) &&
               c.bidder == partnerLetter() && c.theirCaller != kUnset &&
               c.longSuit != c.theirCallStrain && g.callLevel == '2' &&
               g.callBidder != partnerLetter() && theirSeatMark() != kUnset && g.bidderHcp >= 10 &&
               c.support <= 3 && c.callStrain <= 'g' && !partnerIsPassedHand() &&
               lhoIsPassedHand()) {
        mark();
    } else if (oppositeClubs && c.longLen >= 6 && longSuitTricks(c) >= 9 && g.callLevel == '1' &&
               c.callStrain < c.longSuit) {
        c.strain = c.longSuit;
    }
    return ResponseFlow::GoOn;
}

// E-d: partner opened diamonds.
ResponseFlow oppositeDiamonds(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // E-d1 and E-d2. The take-out answer's suit, not partner's suit with 13 combined.
    if (!chooserPicks(c, g.combinedPoints >= 13)) return ResponseFlow::GoOn;
    c.decided = 1;
    g.responseMeaningA = 1;
    // E-d3. A four-card suit too weak for its level is dropped.
    if (c.longLen <= 4) {
        const bool underTheirSuit = c.strain < c.theirStrain && c.callStrain < c.theirStrain;
        if (g.callLevel == '3' || c.strain == kDiamondLetter ||
            ((g.callLevel == '2' || underTheirSuit) && c.strain > kDiamondLetter &&
             g.bidderPoints <= 10)) {
            undo(c);
        }
    }
    // E-d4. The flat Advanced hand with a weak four-card suit: notrump.
    if (flatWeakSuitToNotrump(c, kDiamondLetter)) {
        c.strain = kNotrumpLetter;
        return ResponseFlow::GoOn;
    }
    // E-d5. Clubs chosen: with four diamonds unopposed the diamond raise (inverted minors:
    // the weak jump); else a weak hand's notrump.
    if (c.strain == kClubLetter) {
        if (g.callLevel == '1' && g.callStrain == kDiamondLetter && c.support >= 4 &&
            c.bidder == partnerLetter() && theirLastBid(kCallLetter) == kUnset && c.longLen <= 6) {
            raiseOurHighestSuitBid(kDiamondLetter);
            c.strain = kDiamondLetter;
            if (invertedMinors()) {
                invertedMinorAlert();
                if (g.combinedPoints <= 9) {
                    g.newBidLevel = '3';
                    setOurJumpBid();
                    g.responseMeaningA = 0;
                }
            }
            return ResponseFlow::GoOn;
        }
        if (g.bidderHcp <= 9 && c.longLen <= 6) {
            c.strain = kNotrumpLetter;
            return ResponseFlow::GoOn;
        }
    }
    // E-d6. The long-suit steps.
    return longSuitSteps(c, false);
}

// E-h: partner opened hearts.
ResponseFlow oppositeHearts(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool druryOverTheirClubs =
        ourConvention("myDruryF") && isPassedHand() && c.theirIdx == kClubs;
    // E-h1. The Drury stop: a passed hand whose answer is diamonds over their clubs makes no
    // call here.
    if (takeoutDoubleResponse('0', c.strain) == 1 && druryOverTheirClubs &&
        c.strain == kDiamondLetter) {
        return ResponseFlow::End;
    }
    // E-h2. The take-out answer's suit, not a long diamond suit in the same Drury auction.
    if (takeoutDoubleResponse('0', c.strain) == 1 &&
        !(druryOverTheirClubs && c.longIdx == kDiamonds)) {
        c.decided = 1;
    }
    // E-h3. A minor with 9 points or less is dropped.
    g.responseMeaningA = 1;
    if (g.bidderPoints <= 9 && isMinorLetter(c.strain)) {
        undo(c);
        return ResponseFlow::GoOn;
    }
    // E-h4. A four-card suit too weak for its level is dropped.
    if (c.longLen <= 4) {
        const bool spadesOrNotrump = c.strain == kSpadeLetter || c.strain == kNotrumpLetter;
        const bool weakAbove = spadesOrNotrump && g.bidderPoints <= 10;
        if (g.callLevel == '3' || c.strain == kHeartLetter || (g.callLevel == '2' && weakAbove) ||
            (g.callLevel != '2' && c.theirStrain > c.strain && c.theirStrain > c.callStrain &&
             weakAbove)) {
            undo(c);
        }
    }
    // E-h5. A weak hand's minor at the one level: notrump.
    if (g.callLevel == '1' && c.strain <= kDiamondLetter && c.bidStrain >= kHeartLetter &&
        g.bidderHcp <= 9 && c.longLen <= 6 && !hasVoid()) {
        c.strain = kNotrumpLetter;
        return ResponseFlow::GoOn;
    }
    // E-h6. A long suit with its tricks is settled.
    if (c.longLen >= 7 && longSuitTricks(c) >= 10) mark();
    return ResponseFlow::GoOn;
}

// E-c: partner opened clubs.
ResponseFlow oppositeClubs(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // E-c1 and E-c2. The take-out answer's suit, not partner's clubs with 13 combined or
    // fewer than five clubs.
    if (!chooserPicks(c, g.combinedPoints >= 13 || lengthOf(kClubLetter) < 5)) {
        return ResponseFlow::GoOn;
    }
    c.decided = 1;
    g.responseMeaningA = 1;
    // E-c3. The weak jump raise to three clubs with five clubs and no major.
    if (c.strain == kDiamondLetter && (invertedMinors() || g.levelAdvanced) &&
        c.theirStrain == kUnset && g.bidderHcp <= 5 && lengthOf(kSpadeLetter) <= 3 &&
        lengthOf(kHeartLetter) <= 3 && c.support >= 5) {
        c.strain = kClubLetter;
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(kClubLetter);
        setOurJumpBid();
        invertedMinorAlert();
        mark();
        return ResponseFlow::End;
    }
    // E-c4. One diamond with a weak hand and no major: kept with five diamonds or four headed
    // by the jack; else notrump.
    if (c.strain == kDiamondLetter && c.theirStrain == kUnset && g.bidderPoints <= 10 &&
        !holdsFourCardMajor()) {
        const std::int32_t diamonds = lengthOf(kDiamondLetter);
        if (diamonds >= 5 || (diamonds == 4 && cardOf(kDiamondLetter, 1) >= kJack)) {
            return ResponseFlow::GoOn;
        }
        c.strain = kNotrumpLetter;
        return ResponseFlow::GoOn;
    }
    // E-c5. The flat Advanced hand with a weak four-card suit: notrump.
    if (flatWeakSuitToNotrump(c, kClubLetter)) {
        c.strain = kNotrumpLetter;
        return ResponseFlow::GoOn;
    }
    // E-c6. Diamonds beside four clubs, a four-card suit too weak for its level, or a weak
    // hand's suit above clubs under their suit, are dropped.
    const bool underTheirSuit = c.strain < c.theirStrain && c.callStrain < c.theirStrain;
    if ((c.strain == kDiamondLetter && c.support >= 4) ||
        (c.longLen <= 4 && (g.callLevel == '3' || c.strain == kClubLetter)) ||
        ((g.callLevel == '2' || underTheirSuit) && c.strain > kClubLetter &&
         g.bidderPoints <= 10)) {
        undo(c);
    }
    // E-c7. The long-suit steps.
    return longSuitSteps(c, true);
}

// E-s5: the negative double in place of 1NT, with four hearts over their bid.
bool negativeDoubleInsteadOfNotrump(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // The double needs an opponent's undoubled bid to double: never partner's spades.
    if (!g.levelAdvanced || c.theirCallStrain == kNoStrain || !ourConvention("myNegDblF") ||
        lengthOf(kHeartLetter) < 4 || !currentCallByOpponent()) {
        return false;
    }
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    g.auctionCharB = g.actingLetter;
    raiseAlert(g.alertNegDbl, kAlertNegativeDouble);
    c.strain = kNoStrain;
    clearOurSideFlagB();
    g.callAlertFlags[kAlertForcing1NT] = 0;
    return true;
}

// E-s5: 1NT, forcing from an unpassed hand unopposed; then the negative double or the
// two-suiter with two voids.
void notrumpOppositeSpades(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    g.newBidLevel = '1';
    g.responseMeaningA = 0;
    c.strain = kNotrumpLetter;
    if (c.theirStrain == kUnset && forcingNotrump() && c.bidStrain >= kHeartLetter &&
        !isPassedHand() && ourSeatMark() == kUnset && !acol() &&
        (points <= 11 || (points == 12 && isFourThreeThreeThree())) && c.support <= 2 &&
        g.callLevel == '1') {
        setOurSideFlagB();
        forcingNotrumpAlert();
    }
    c.decided = 1;
    c.raiseMade = 1;
    if (g.callLevel > '2') return;
    mark();
    if (negativeDoubleInsteadOfNotrump(c)) return;
    if (c.theirStrain == kUnset && g.bidderHcp >= 8 && hasTwoVoids()) {
        const char twoSuiter = twoSuiterBidSuit();
        // Without a suit to show first the 1NT stands.
        if (twoSuiter == '0') return;
        c.strain = twoSuiter;
        if (twoSuiter < c.callStrain) {
            setOurTwoOverOne();
        } else {
            setOurSideFlagB();
        }
    }
}

// E-s: partner opened spades.
ResponseFlow oppositeSpades(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // E-s1. Their notrump: the caller passes.
    if (c.theirCallStrain == kNotrumpLetter) {
        c.passNow = 1;
        return ResponseFlow::GoOn;
    }
    // E-s2. The spade raise.
    if (g.callLevel <= '2' && (c.support >= 4 || (c.support == 3 && !acol()))) {
        responseBid(c, '1', kSpadeLetter);
        g.responseMeaningA = 0;
        raiseOurHighestSuitBid(kSpadeLetter);
        c.raiseMade = 1;
        return ResponseFlow::GoOn;
    }
    // E-s3. A weak hand without a fit behind two passed hands: the caller passes.
    if (hcp <= 5 && c.support <= 2 && isPassedHand() && lhoIsPassedHand() &&
        ourSeatMark() == kUnset) {
        c.passNow = 1;
    }
    // E-s4. A six-card suit and a spade shortage after their pass: the suit.
    if (rhoPassedSinceMyBid() && g.callLevel == '1' && g.callBidder == partnerLetter() &&
        hcp >= 10 && c.support <= 1 && c.longLen >= 6 && !forcingNotrump()) {
        responseBid(c, '1', c.longSuit);
        c.raiseMade = 1;
        if (c.longSuit < c.callStrain) setOurTwoOverOne();
        return ResponseFlow::GoOn;
    }
    // E-s5. 1NT (or the negative double).
    const std::int32_t points = g.bidderPoints;
    if (rhoPassedSinceMyBid() ||
        ((g.callLevel == '1' || points >= 13) && checkTheirTransferOrBrozel(true) && points >= 10 &&
         isBalanced())) {
        notrumpOppositeSpades(c);
    }
    return ResponseFlow::GoOn;
}

// Group E runs with 6 points and 5 HCP, nothing chosen, no pass asked; over their bid it needs
// 10 points, a suit bid by them and fewer than five cards in it.
bool groupERuns(const CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 6 || g.bidderHcp < 5 || c.decided || c.passNow || g.keepContractMark) {
        return false;
    }
    if (c.theirStrain == kUnset) return true;
    return g.bidderPoints >= 10 && c.theirIdx >= kSpades && lengthOfSuit(c.theirIdx) < 5;
}

}  // namespace

ResponseFlow responseByPartnersSuit(CompetitiveResponseContext& c) {
    if (!groupERuns(c)) return ResponseFlow::GoOn;
    switch (c.callStrain) {
        case kDiamondLetter:
            return oppositeDiamonds(c);
        case kHeartLetter:
            return oppositeHearts(c);
        case kClubLetter:
            return oppositeClubs(c);
        case kSpadeLetter:
            return oppositeSpades(c);
        default:
            return ResponseFlow::GoOn;
    }
}

namespace {

// T2. Partner's suit chosen: the raise; inverted minors unopposed (the weak jump with 9
// combined or less), else a long fit after their bid above the three level is settled.
void raiseOfPartnersSuit(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    raiseOurHighestSuitBid(c.callStrain);
    if (invertedMinors() && c.strain < 'e' && theirSeatMark() == kUnset && !theirSideBidFlag()) {
        invertedMinorAlert();
        if (g.combinedPoints <= 9) {
            g.newBidLevel = '3';
            setOurJumpBid();
            g.responseMeaningA = 0;
        }
    } else if (g.responseMeaningA && g.callStrain < c.strain &&
               (c.support >= 6 || (c.support == 5 && !acol())) && theirSeatMark() != kUnset &&
               theirLastBid(kCallLevel) > '3') {
        mark();
    }
}

// T3. A lower suit than partner's one-level bid: dropped with a weak hand; a weak long suit
// with a singleton in partner's suit is the forcing 1NT instead; else the two-over-one note.
void lowerSuitUnderPartners(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    if (points <= 9 || (points == 10 && hcp <= 8) ||
        (hcp <= 9 && isPassedHand() && lhoIsPassedHand())) {
        undo(c);
    } else if (hcp <= 9 && c.longLen >= 6 && c.longLen <= 7 && longCard(c, 3) <= kJack &&
               hasSingleton() && suitWithLength(1) == c.callStrain && forcingNotrump()) {
        c.strain = kNotrumpLetter;
        setOurSideFlagB();
        forcingNotrumpAlert();
    } else {
        setOurTwoOverOne();
    }
}

// T5. The forcing note of a new suit unopposed; the mark of a strong suit over their
// three-level bid, whether it goes in at the three level or, ranking below their suit, at the
// four level (left unmarked, the four-level suit would be withdrawn for a pass, and a hand with
// opening values would pass partner's opening over their preempt); the forcing 1NT over
// partner's major.
void forcingNotes(const CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if (c.strain != kNotrumpLetter && c.strain != c.bidStrain && c.theirStrain == kUnset) {
        setOurSideFlagB();
        return;
    }
    const bool strongSuit =
        points >= 16 || (points >= 13 && c.longLen >= 6 && longCard(c, 4) >= kTen) ||
        (points >= 13 && c.longLen >= 5 && longCard(c, 3) >= kTen && shortSomewhere());
    if (g.callLevel == '3' && theirLastBid(kCallLevel) == '3' && strongSuit) {
        mark();
        g.responseMeaningA = 1;
        return;
    }
    if (isMajorLetter(c.bidStrain) && g.callLevel == '1' && c.strain == kNotrumpLetter &&
        g.callBidder == partnerLetter() && forcingNotrump()) {
        setOurSideFlagB();
        forcingNotrumpAlert();
    }
}

}  // namespace

void responseTail(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // T1. The negative double was made: no bid is left chosen.
    if (c.strain == kNoStrain) {
        c.decided = 0;
        g.responseMeaningA = 0;
        return;
    }
    if (!c.decided) return;
    // T2. Partner's suit: the raise notes.
    if (c.strain == c.callStrain) {
        raiseOfPartnersSuit(c);
        return;
    }
    // T3. A suit below partner's one-level bid.
    if (c.callLevel == '1' && g.callBidder == partnerLetter() && c.strain < c.callStrain) {
        lowerSuitUnderPartners(c);
        return;
    }
    // T4. A passed hand with 10 HCP: the jump shift.
    if (g.bidderHcp >= 10 && g.callBidder == partnerLetter() && c.callLevel == '1' &&
        isPassedHand()) {
        setJumpShift(c.strain);
        g.newBidLevel = c.callStrain >= c.strain ? '3' : '2';
        mark();
        return;
    }
    // T5. The forcing notes.
    forcingNotes(c);
}
