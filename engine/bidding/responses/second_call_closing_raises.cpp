// Rules 14 to 49 of the closing rules of the second call after a suit bid: raises of partner's
// suit over interference, notrump with their suit held, new suits and long suits by the opener
// and by the responder, and the doubles and cue bids that end the cascade.
#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_closing_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The terms the rules share: who made our side's last bid, whether the opponents have bid, and
// the hand's holdings the rules read.
struct Terms {
    const AGlobal& g = sharedGlobal();
    const SecondCallFinish& f;
    char partner = partnerLetter();
    bool partnerBid = f.ourBidder == partner;
    bool weOpened = f.ourBidder == g.actingLetter;
    bool theyBid = f.theirStrain != kUnset;
    bool ourLastCallPass = f.ourCallStrain == kNoStrain;
    std::int32_t tricks = f.longLen + playingTricksLongSuit();
    // The current bid is an opponent's: neither ours nor partner's, nor doubled.
    bool byOpponent = g.callBidder != g.actingLetter && g.callBidder != partner &&
                      g.callBidder != kDoubledMark && g.callBidder != kUnset;

    explicit Terms(const SecondCallFinish& finish) : f(finish) {}

    Rank longCard(std::int32_t slot) const { return workRank(f.longIdx, slot); }
    // Cards of partner's suit (the suit of our side's last call), by slot.
    Rank partnerSuitCard(std::int32_t slot) const { return cardOf(f.ourCallStrain, slot); }
    bool longMajor() const { return f.longIdx == kSpades || f.longIdx == kHearts; }
    // At most one card in the opponents' last-bid suit.
    bool shortInTheirBid() const { return lengthOf(f.theirBidStrain) <= 1; }
    bool theirSavedCallerBlank() const { return theirSavedCallA(kCallLetter) == kUnset; }
};

// 14 to 19: raises of partner's suit and notrump, over the opponents' bid.
void raisesOverTheirBid(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    const char ours = f.ourCallStrain;
    // 14. The preemptive jump raise of partner's major.
    if (t.theyBid && g.weakJumpOvercallLetter() == kUnset && isMajorLetter(ours) &&
        f.ourBidLevel == '1' && t.partnerBid && g.callLevel < '3' &&
        (f.supportLength >= 5 || (f.supportLength >= 4 && !ourConvention("myACOLF"))) &&
        !theirSideBidFlag() && g.bidderHcp < 10 && g.combinedPoints >= 5) {
        f.bid(ours, '3');
        raiseOurHighestSuitBid(ours);
        setOurJumpBid();
        return;
    }
    // 15. Three of partner's major over their two-level bid with ten high-card points.
    if (t.theyBid && f.ourBidLevel == '1' && t.partnerBid && ours >= kHeartLetter &&
        g.callLevel == '2' && g.callBidder != t.partner && f.supportLength >= 3 &&
        !theirSideBidFlag() && g.bidderHcp >= 10) {
        f.bid(ours, '3');
        raiseOurHighestSuitBid(ours);
        if (g.callStrain < ours) setOurJumpBid();
        return;
    }
    // 16. The competitive raise over their three-level bid with long support.
    if (t.theyBid && f.ourBidLevel == '1' && t.partnerBid && g.callStrain < ours &&
        g.callLevel == '3' && g.callBidder != t.partner &&
        f.supportLength >= (ours == kClubLetter ? 6 : 5) && !theirSideBidFlag() &&
        g.combinedPoints >= 6) {
        f.bid(ours);
        raiseOurHighestSuitBid(ours);
        sharedGlobal().responseMeaningA = 1;
        sharedGlobal().bidDecidedFlag = 1;
        return;
    }
    // 17. A new five-card suit over partner's minor, under ACOL.
    if (t.theyBid && t.partnerBid && f.ourBidLevel == '1' && isMinorLetter(f.ourBidStrain) &&
        g.callLevel == '1' && f.supportLength >= 4 && !theirSideBidFlag() &&
        g.combinedPoints >= 10 && f.longLen >= 5 && t.longCard(1) >= kJack &&
        ourConvention("myACOLF")) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 18, 19. Notrump with 4-3-3-3, ten high-card points and their suit stopped, over their
    //     two-level bid below our suit, or after our minor.
    if (t.theyBid && f.ourBidLevel == '1' &&
        (f.theirStrain < f.ourBidStrain || isMinorLetter(f.ourBidStrain)) &&
        g.callLevel == '2' && ourSeatMark() == kUnset && g.bidderHcp >= 10 &&
        notFour333() == 0 && checkTheirTransferOrBrozel(true)) {
        f.bid(kNotrumpLetter);
    }
}

// 20 to 24: the opener's new suit, the penalty double short in partner's suit, the passed
// hand's raise, the opener's game in a long suit and the raise of partner's 1C. True when rule
// 21 has made the double itself.
bool newSuitsAndShortness(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    // 20. The opener's new suit after interference, short in their suit.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    const char theirSuit = theirHighestSuitBid();
    if (t.theyBid && f.ourBidLevel == '1' && t.weOpened && isMinorLetter(f.ourBidStrain) &&
        isSuitLetter(unbid) &&
        (g.callLevel == '2' || (g.callLevel == '3' && unbid > g.callStrain)) &&
        ourSeatMark() == kUnset && g.bidderHcp >= 15 && isSuitLetter(theirSuit) &&
        lengthOf(theirSuit) <= 1) {
        f.bid(unbid);
        return false;
    }
    // 21. The penalty double of their three-level bid, short in partner's suit.
    const std::int32_t partnersSuit = strainIndex(f.ourCallStrain);
    if (g.bidderHcp >= 8 && partnersSuit >= kSpades && lengthOfSuit(partnersSuit) <= 1 &&
        f.theirBidLevel > '2' && isLevelChar(f.theirBidLevel) && !partnerMadeJumpShift() &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() && theirSeatMark() != kUnset) {
        decideDouble(f.decided);
        if (f.decided) {
            finishCallBookkeeping();
            return true;
        }
    }
    // 22. A passed hand's raise of partner's suit over their bid.
    const std::int32_t support = lengthOf(f.ourBidStrain);
    if (t.theyBid && f.ourBidLevel == '1' && isSuitLetter(f.ourBidStrain) && t.partnerBid &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < f.ourBidStrain)) &&
        ourSeatMark() == kUnset && g.combinedPoints >= 6 && theirSuit == kNoStrain &&
        (support >= 5 ||
         (support >= 4 && cardOf(f.ourBidStrain, 1) >= kJack && f.ourBidStrain != kClubLetter)) &&
        isPassedHand()) {
        f.bid(f.ourBidStrain);
        raiseOurHighestSuitBid(f.ourBidStrain);
        return false;
    }
    // 23. The opener's game in a seven-card suit over their bid at the three level or higher.
    if (f.theirBidLevel > '2' && isLevelChar(f.theirBidLevel) && isSuitLetter(f.ourBidStrain) &&
        t.weOpened && (g.callLevel < '5' || g.callStrain < f.ourBidStrain) &&
        ourSeatMark() == kUnset && theirSuit == kNoStrain && f.longLen >= 7 && t.tricks >= 10) {
        f.bid(f.longStrain, isMinorLetter(f.longStrain) && t.tricks >= 11 ? '5' : '4');
        return false;
    }
    // 24. The raise of partner's 1C over interference: a pre-emptive jump with few points at
    //     the Advanced level.
    if (f.theirBidder != kUnset && f.ourBidStrain == kClubLetter && f.ourBidLevel == '1' &&
        f.supportLength >= 4 && g.callLevel == '1' && ourSeatMark() == kUnset && t.partnerBid &&
        t.partnerSuitCard(2) >= kTen && g.combinedPoints >= 6) {
        AGlobal& w = sharedGlobal();
        if (g.bidderHcp >= 3 && g.bidderHcp <= 6 && g.levelAdvanced) {
            w.newBidLevel = '3';
            setOurJumpBid();
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        } else {
            w.newBidLevel = '1';
        }
        f.bid(kClubLetter);
        raiseOurHighestSuitBid(kClubLetter);
    }
    return false;
}

// 25 to 31: strong hands after a passed partner, the passed hand's raises and major, and the
// minor raises after a passed right-hand opponent.
void passedHandAuctions(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    const char ours = f.ourCallStrain;
    // 25. A strong new suit over their three-level overcall after a passed partner.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (g.bidderHcp >= 16 && f.longLen >= 5 && f.theirBidLevel == '3' &&
        g.overcallMark == f.theirBidder && t.ourLastCallPass && g.callLevel == '3' &&
        f.ourBidLevel == '1' && partnerIsPassedHand() && rhoIsPassedHand() &&
        isSuitLetter(unbid) && unbid > g.callStrain) {
        f.bid(unbid, '1');
        return;
    }
    // 26. A strong long suit with three aces over their jump after a passed partner.
    if ((g.callLevel == '3' || g.callLevel == '4') && g.bidderHcp >= 19 && f.longLen >= 6 &&
        t.tricks >= 10 && f.theirBidLevel == '1' && g.overcallMark == kUnset &&
        t.ourLastCallPass && f.ourBidLevel == '1' && partnerIsPassedHand() &&
        !rhoIsPassedHand() && aceCount() >= 3) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 27. A passed hand's simple raise of partner's one-level bid.
    if (t.partnerBid && g.callLevel == '1' && f.supportLength >= 4 &&
        g.callBidder != kDoubledMark && g.bidderHcp >= 6 && f.theirBidLevel == '1' &&
        f.ourBidLevel == '1' && isPassedHand() && !rhoIsPassedHand() &&
        (ours != kClubLetter || ourConvention("myACOLF"))) {
        f.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 28. The opener's other five-card suit over their three-level bid after passed hands.
    const char other = firstOtherFiveCardSuit();
    if (t.weOpened && g.callLevel == '3' && t.byOpponent && g.combinedPoints >= 16 &&
        f.theirBidLevel == '3' && f.ourBidLevel == '1' && partnerIsPassedHand() &&
        rhoIsPassedHand() && isSuitLetter(other) && other > g.callStrain) {
        f.bid(other, '1');
        return;
    }
    // 29. A passed hand's five-card major over partner's minor, all the others passed hands.
    if (t.partnerBid && g.callLevel == '1' && f.supportLength < 4 && g.bidderPoints >= 5 &&
        !t.theyBid && lhoIsPassedHand() && rhoIsPassedHand() && isPassedHand() &&
        isMinorLetter(ours) && f.longLen >= 5 && t.longMajor()) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 30. The opener's new suit with a five-card major, void in their suit.
    if (t.weOpened && g.combinedPoints >= 19 && t.theyBid && rhoIsPassedHand() &&
        partnerIsPassedHand() && f.longLen >= 5 && t.longMajor() &&
        suitWithLength(0) == f.theirStrain && isSuitLetter(unbid) &&
        (g.callLevel < '3' || (unbid > f.theirStrain && g.callLevel < '4'))) {
        f.bid(unbid, '1');
        return;
    }
    // 31. Partner's minor raised after a passed right-hand opponent: inverted or not by the
    //     switch, the jump with the alert.
    if (t.partnerBid && g.callLevel == '1' &&
        (f.supportLength >= 6 ||
         (f.supportLength == 5 && (ours == kDiamondLetter || ourConvention("myACOLF")))) &&
        g.combinedPoints >= 6 && !t.theyBid && rhoIsPassedHand() && isMinorLetter(ours)) {
        const bool inverted = ourConvention("myZelInvMinorR");
        const bool jump = inverted ? g.combinedPoints <= 9 : g.combinedPoints >= 10;
        f.bid(ours, jump ? '3' : '1');
        if (jump) {
            setOurJumpBid();
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        }
        raiseOurHighestSuitBid(ours);
    }
}

// 32 to 37: over their three-level bid, game in a long suit, the major over partner's minor,
// the raise after their jump shift, and 1NT or the two-suiter.
void overTheirThreeLevel(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    const char ours = f.ourCallStrain;
    // 32. The raise over their three-level bid with good support.
    if (t.partnerBid && f.supportLength >= 5 && g.callLevel == '3' && t.byOpponent &&
        f.theirBidLevel == '3' && ours != f.theirBidStrain && g.combinedPoints >= 11 &&
        t.partnerSuitCard(2) >= kQueen &&
        (ours != kClubLetter || f.supportLength > 5 || ourConvention("myACOLF")) &&
        ourSeatMark() == kUnset) {
        f.bid(ours);
        raiseOurHighestSuitBid(ours);
        f.raiseMark = 1;
        return;
    }
    // 33, 34. The opener's long suit over their jump to three after partner's pass.
    const bool openerOverTheirJump = t.weOpened && g.callLevel == '3' &&
                                     g.callBidder != t.partner && g.callBidder != kDoubledMark &&
                                     f.theirBidLevel == '1' && t.ourLastCallPass &&
                                     t.longCard(2) >= kQueen && ourSeatMark() == kUnset;
    if (openerOverTheirJump && f.longLen >= 8 && g.combinedPoints >= 18 && t.tricks >= 11) {
        f.bid(f.longStrain, isMinorLetter(f.longStrain) ? '5' : '4');
        return;
    }
    const char singleton = suitWithLength(1);
    if (openerOverTheirJump && f.longLen >= 7 && g.combinedPoints >= 22 && t.tricks >= 9 &&
        hasSingleton() && cardOf(singleton, 1) == kAce && theirHighestSuitBid() != kNoStrain &&
        checkTheirTransferOrBrozel(true) && aceCount() >= 3 && !ourConvention("myNegDblF")) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 35. A six-card major over partner's minor, uncontested.
    if (t.partnerBid && !t.theyBid && g.callLevel == '1' && g.bidderPoints >= 6 &&
        f.longLen >= 6 && t.longMajor() && isMinorLetter(ours) && !partnerIsPassedHand()) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 36. The raise of partner's minor after their jump shift.
    if (t.partnerBid && t.theyBid && g.callLevel == '3' && g.callStrain < ours &&
        g.callBidder != t.partner && eitherOpponentMadeJumpShift() &&
        theirSeatMark() != kUnset && g.weakJumpOvercallLetter() != kUnset &&
        g.combinedPoints >= 6 && f.supportLength >= 4 && isMinorLetter(ours) &&
        !partnerIsPassedHand() &&
        (ourConvention("myACOLF") || ours == kDiamondLetter || f.supportLength >= 5)) {
        f.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        sharedGlobal().responseMeaningA = 1;
        sharedGlobal().bidDecidedFlag = 1;
        return;
    }
    // 37. 1NT over partner's major with a four-card suit; otherwise, over their bid, the top
    //     suit of a strong two-suiter short in partner's suit.
    if (t.partnerBid && !t.theyBid && g.callLevel == '1' && g.bidderHcp >= 5 && f.longLen == 4 &&
        ours >= kHeartLetter && !partnerIsPassedHand()) {
        f.bid(kNotrumpLetter, '1');
        return;
    }
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (t.partnerBid && t.theyBid && f.theirBidStrain != f.ourBidStrain && g.callLevel < '3' &&
        g.bidderHcp >= 13 && f.supportLength < 2 && twoSuiter != '0' &&
        twoSuiter != f.theirBidStrain && !partnerIsPassedHand() && !ourConvention("myNegDblF")) {
        f.bid(twoSuiter, '1');
    }
}

// 38 to 44: long suits and notrump over interference, the double of their 3NT, the cue bid
// and the raises after our passed hand.
void overInterference(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    AGlobal& w = sharedGlobal();
    const char ours = f.ourCallStrain;
    const bool overTheirSuitBid = t.partnerBid && t.theyBid &&
                                  f.theirBidStrain != f.ourBidStrain &&
                                  f.theirBidStrain != kNotrumpLetter;
    // 38. The opener's six-card suit after a passed partner.
    if (f.longLen >= 6 && t.weOpened && t.theyBid && f.theirBidStrain != f.ourBidStrain &&
        g.callLevel < '4' && g.bidderHcp >= 16 && g.combinedPoints >= 21 &&
        partnerIsPassedHand() && t.theirSavedCallerBlank() && ourSeatMark() == kUnset) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 39. A long suit, void in their suit, after partner doubled their 1NT and they ran.
    if (overTheirSuitBid && f.longLen >= 6 && t.longCard(2) >= kJack && g.callLevel < '3' &&
        g.combinedPoints >= 10 && theirSavedCallA(kCallLevel) == '1' &&
        theirSavedCallA(kCallStrain) == kNotrumpLetter &&
        f.theirCallStrain == f.theirBidStrain && suitWithLength(0) == f.theirBidStrain &&
        partnerHasDoubled()) {
        f.bid(f.longStrain, '1');
        w.bidDecidedFlag = 1;
        return;
    }
    // 40. A seven-card suit worth ten tricks over their two-level bid.
    if (overTheirSuitBid && f.longLen >= 7 && t.tricks >= 10 && g.callLevel == '2' &&
        g.callStrain < f.longStrain && t.longCard(2) >= kJack && t.theirSavedCallerBlank()) {
        f.bid(f.longStrain, '1');
        w.bidDecidedFlag = 1;
        return;
    }
    // 41. 1NT over their one-level overcall with their suit stopped; otherwise the simple raise
    //     with four trumps.
    if (overTheirSuitBid && f.longLen < 6 && g.bidderHcp >= 6 && t.theirSavedCallerBlank() &&
        theirSeatMark() != kUnset) {
        if (g.callLevel == '1' && checkTheirTransferOrBrozel(true) && !hasVoid()) {
            f.bid(kNotrumpLetter, '1');
            return;
        }
        if (f.supportLength >= 4 &&
            (g.callLevel == '1' || (g.callLevel == '2' && g.weakJumpOvercallLetter() != kUnset))) {
            f.bid(ours, '1');
            raiseOurHighestSuitBid(ours);
            w.bidDecidedFlag = 1;
            return;
        }
    }
    // 42. Their 3NT over our double: double it with five points.
    if (f.theirBidLevel == '3' && f.theirBidStrain == kNotrumpLetter && g.bidderPoints >= 5 &&
        f.ourBidder == kDoubledMark) {
        decideDouble(f.decided);
        if (f.decided) return;
    }
    // 43. The cue bid of their suit with five trumps and opening values: game forcing.
    if (overTheirSuitBid && g.bidderHcp >= 13 && f.longLen < 6 && f.supportLength >= 5 &&
        g.callLevel == '3' && g.callBidder != t.partner && g.callBidder != g.actingLetter &&
        g.overcallMark != kUnset && t.theirSavedCallerBlank() && theirSeatMark() != kUnset &&
        lengthOf(f.theirBidStrain) <= 2) {
        f.bid(f.theirStrain, '1');
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        f.constructiveMark = 1;
        return;
    }
    // 44. Partner's major raised by a passed hand over their low bid; otherwise the jump raise
    //     with five trumps under the forcing 1NT.
    if (isMajorLetter(ours) && g.combinedPoints >= 12 &&
        (f.supportLength >= 3 || (f.supportLength == 2 && t.partnerSuitCard(2) >= kJack)) &&
        (g.callLevel == '1' || g.callLevel == '2') && t.byOpponent &&
        theirSeatMark() == kUnset && g.auctionCharC == t.partner && ours > g.callStrain &&
        isPassedHand() && lhoIsPassedHand()) {
        f.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        f.constructiveMark = 1;
        return;
    }
    if (g.combinedPoints >= 5 && ours < kSpadeLetter && f.supportLength >= 5 &&
        g.callLevel < '3' && g.callBidder != kDoubledMark && g.callBidder != t.partner &&
        g.callBidder != g.actingLetter && f.theirBidStrain != f.ourBidStrain && t.partnerBid &&
        theirSeatMark() != kUnset && g.auctionCharC == kNoLevel && g.callStrain < ours &&
        ourConvention("myForcing1NTF")) {
        f.bid(ours, '3');
        setOurJumpBid();
        f.constructiveMark = 1;
    }
}

// 45 to 49: the opener's second suit and jump rebids after partner's pass, and the major over
// partner's diamond.
void openersRebids(SecondCallFinish& f, const Terms& t) {
    const AGlobal& g = t.g;
    const char other = firstOtherFiveCardSuit();
    // 45. The opener's second five-card suit after their take-out; otherwise partner's new
    //     suit, uncontested or over their two-level bid.
    if (t.ourLastCallPass && g.bidderHcp >= 16 && t.weOpened && theirSideBidFlag() &&
        !t.theirSavedCallerBlank() && lengthOf(theirSavedCallA(kCallStrain)) < 2 &&
        other != '0' && other != f.theirCallStrain &&
        !(g.callLevel > '2' && other <= g.callStrain)) {
        f.bid(other, '1');
        return;
    }
    if (f.ourCaller == t.partner && t.partnerBid && f.longLen >= 5 &&
        ((g.callLevel == '1' && !t.theyBid && lhoIsPassedHand() && rhoIsPassedHand() &&
          f.ourCallStrain < f.longStrain && f.supportLength < 3 && g.combinedPoints >= 6) ||
         (g.callLevel == '2' && g.callBidder != t.partner && theirSeatMark() != kUnset &&
          f.supportLength < 3 && f.longStrain < f.ourCallStrain && g.combinedPoints >= 13 &&
          t.tricks >= 8))) {
        f.bid(f.longStrain, '1');
        return;
    }
    const bool openerAfterOvercall = t.ourLastCallPass && t.weOpened &&
                                     theirSeatMark() != kUnset && t.theirSavedCallerBlank() &&
                                     t.shortInTheirBid();
    // 46. The opener's second five-card suit, short in their suit.
    if (openerAfterOvercall && g.bidderHcp >= 16 && isSuitLetter(other) &&
        other != f.theirBidStrain && g.callLevel < '4') {
        f.bid(other, '1');
        return;
    }
    // 47. The opener's six-card suit headed by the king second, against their intermediate or
    //     weak jump overcall.
    const bool overcallStyle =
        (g.callLevel == '3' && theirConvention("myint_OvercallF")) ||
        (g.callLevel < '3' && theirConvention("myweak_OvercallF"));
    if (openerAfterOvercall && g.bidderHcp >= 13 && other == '0' && overcallStyle &&
        f.longLen >= 6 && g.callStrain < f.longStrain && t.longCard(2) == kKing &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 48. The opener's second suit over their intermediate jump overcall.
    if (openerAfterOvercall && g.bidderHcp >= 13 && g.auctionCharC == kNoLevel &&
        isSuitLetter(other) && other > g.callStrain && g.callLevel == '3' &&
        theirConvention("myint_OvercallF") && g.callBidder != kDoubledMark) {
        f.bid(other, '1');
        return;
    }
    // 49. A five-card major over partner's 1D at the Advanced level.
    if (g.levelAdvanced && f.ourCallStrain == kDiamondLetter && t.partnerBid &&
        f.theirBidder == kUnset && g.bidderHcp >= 4 && g.callLevel == '1' && t.longMajor() &&
        f.longLen >= 5 && t.tricks >= 7) {
        f.bid(f.longStrain, '1');
    }
}

}  // namespace

ClosingEnd closingRaiseAndSuitRules(SecondCallFinish& f) {
    const Terms t(f);
    raisesOverTheirBid(f, t);
    if (f.decided) return ClosingEnd::Commit;
    if (newSuitsAndShortness(f, t)) return ClosingEnd::Return;
    if (f.decided) return ClosingEnd::Commit;
    passedHandAuctions(f, t);
    if (f.decided) return ClosingEnd::Commit;
    overTheirThreeLevel(f, t);
    if (f.decided) return ClosingEnd::Commit;
    overInterference(f, t);
    if (f.decided) return ClosingEnd::Commit;
    openersRebids(f, t);
    return ClosingEnd::Commit;
}
