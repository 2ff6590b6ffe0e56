// Rule 43 step 10.3 of the competitive third call: with 16 to 18 points the take-out answer
// names a strain, and the refinements turn it into our major at the right level, a slam try, a
// pass, the splinter, two notrump, partner's suit raised, the reverse, a jump shift, Blackwood,
// a cue bid, the defence to their notrump, or a last choice of strain.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/competitive_overcall/notrump_defence_choice.h"
#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool hcpBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}
bool acol() {
    return ourConvention("myACOLF");
}
bool twoAcesOrAceAndKing() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The take-out answer and the strain T it chose.
struct TakeoutAnswer {
    CompetitiveThirdCall& c;
    char t;  // the strain the take-out answer chose

    bool mySeat() const { return sharedGlobal().actingLetter == ourSeatMark(); }
    bool partnersBid() const { return sharedGlobal().callBidder == c.partner; }
    bool byLastBidder() const { return sharedGlobal().actingLetter == c.bidder; }
    std::int32_t tricks() const { return playingTricksLongSuit() + c.longLength; }
};

// Row 3: six of our suit with two aces and their suit controlled by a void or the bare ace.
bool slamInOurSuit(const TakeoutAnswer& a) {
    const CompetitiveThirdCall& c = a.c;
    const AGlobal& g = sharedGlobal();
    if (aceCount() < 2) return false;
    if (voidInSuit(c.theirStrain)) return true;
    return singletonInSuit(c.theirStrain) && cardOf(c.theirStrain, 1) == kAce &&
           (!singletonHonourNotAce() || g.combinedPoints > 20);
}

// Row 5: game in our major after partner's raise of their suit, with Blackwood or six first.
void gameInOurMajor(TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    if (g.bidderHcp > 16 && g.combinedPoints > 17 && twoAcesOrAceAndKing() && usefulSingleton() &&
        !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    g.newBidLevel = '4';
    c.strain = c.agreed;
    if (c.theirLevel < c.lastLevel && c.theirSuit != kUnset && c.lastLevel == '3' &&
        g.levelAdvanced && g.combinedPoints > 20 && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && slamShapeAndHonours(c)) {
        g.newBidLevel = '6';
    }
}

// Row 10: the splinter in partner's suit, else partner's suit at game or slam.
void splinterOrPartnersSuit(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    Flag splinter = 0;
    chooseSplinterBid(splinter, c.strain);
    if (splinter) return;
    c.strain = c.lastStrain;
    raiseOurHighestSuitBid(c.lastStrain);
    if (g.combinedPoints >= 19 && aceCount() >= 3) {
        g.newBidLevel = '6';
    } else if (isMinorLetter(c.lastStrain) &&
               (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.lastStrain))) {
        g.newBidLevel = '5';
        setOurJumpBid();
    }
}

// Row 10's shortness: neither the void nor the singleton suit ranks above T or is the current
// strain.
bool shortSuitsFitSplinter(const TakeoutAnswer& a) {
    const AGlobal& g = sharedGlobal();
    for (const char shortSuit : {suitWithLength(0), suitWithLength(1)}) {
        if (shortSuit > a.t || shortSuit == g.callStrain) return false;
    }
    return true;
}

// Row 12: partner's suit raised, jumping over the current bid when it is partner's or below.
void raisePartnersSuit(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    c.strain = c.lastStrain;
    raiseOurHighestSuitBid(c.lastStrain);
    if (a.partnersBid() && g.callStrain == c.lastStrain) {
        g.newBidLevel = levelAboveCall(2);
        setOurJumpBid();
    } else if (!a.partnersBid() && (g.callStrain < c.lastStrain || g.callLevel == '1')) {
        if (g.callStrain == kNotrumpLetter) {
            g.newBidLevel = levelAboveCall(2);
        } else {
            g.newBidLevel = g.callLevel == '1' ? '3' : levelAboveCall(1);
        }
        setOurJumpBid();
    }
}

// Row 13: the reverse the new-suit level rule chose, turned into notrump, the long suit or the
// cheapest new suit with a weak reverse.
bool reverseRefined(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    // The take-out answer is the only suit found: the level rule sees no earlier one.
    if (c.theirLevel != kUnset || !c.noSuitOfOurs() || a.t <= c.bidStrain ||
        reverseOrJumpShiftRule(0, c.decided, a.t) != 1 || !g.userCallMeaningA) {
        return false;
    }
    bool weakened = true;
    if (g.bidderPoints <= 16 && c.losers >= 11 && g.callLevel == '1' &&
        (notFour432() == 0 || notFour333() == 0)) {
        // (a) notrump with a flat hand.
        g.userCallMeaningA = 0;
        c.strain = kNotrumpLetter;
        if (hcpBetween(16, 18) && acol()) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        } else {
            g.newBidLevel = '1';
        }
    } else if (c.longLength == 6 && g.bidderPoints <= 16 && g.bidderHcp <= 14 && c.losers > 9 &&
               g.callLevel == '1' && c.lastSuitLength <= 2 && isSixFour() != 0) {
        // (b) the six-card suit of a 6-4 hand.
        c.strain = c.longStrain;
    } else if (c.longLength <= 5 && (g.bidderPoints < 17 || c.longLength == 0) && c.losers > 9 &&
               g.callLevel == '1' && c.lastStrain < a.t && c.lastSuitLength <= 1) {
        // (c) the new suit at the cheapest level.
        g.userCallMeaningA = 0;
        g.newBidLevel = '1';
    } else {
        weakened = false;
    }
    if (weakened) {
        g.callAlertFlags[kAlertReverseBid] = 0;
        clearOurSideFlagB();
    }
    return true;
}

// Row 14.8.6: over their one notrump, the defence our side plays makes the call here; with no
// call from it the seat passes.
void notrumpDefence(CompetitiveThirdCall& c) {
    const std::size_t before = sharedGlobal().auctionHistory.size();
    Flag defended = 0;
    notrumpDefenceChoice(defended, c.strain);
    if (sharedGlobal().auctionHistory.size() == before) {
        c.passNow();
        return;
    }
    c.finished = 1;
}

// Row 14.8.7, the steps 7c: the last choices of a new suit, notrump or the long suit.
void lastChoices(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    const bool ourOpening = a.mySeat() && a.byLastBidder();
    // Their suit with four hearts beside our spades and a minimum.
    if (g.callLevel <= '2' && ourOpening && c.lastStrain == kSpadeLetter &&
        lengthOf(kHeartLetter) == 4 && c.longLength <= 5 && c.bidStrain == c.longStrain &&
        g.bidderHcp <= 15) {
        c.strain = c.theirSuit;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return;
    }
    // Three notrump over their Michaels cue bid with the other major and both suits stopped.
    if (g.bidderHcp >= 16 && g.callLevel == '3' && c.longStrain == c.theirStrain &&
        c.theirLevel == '2' && theirConvention("myMichaelsCueBF") &&
        ((c.bidStrain == kSpadeLetter && a.t == kHeartLetter) ||
         (c.bidStrain == kHeartLetter && a.t == kSpadeLetter)) &&
        c.longLength <= 5 && c.stoppersHeld == 2 && c.suitsToStop == 2 && !hasVoid()) {
        c.choose(kNotrumpLetter);
        return;
    }
    // With a minimum at the one level: the new suit, or the five-card long suit.
    if (g.bidderPoints <= 16 && g.callLevel == '1') {
        if (g.callStrain < a.t && g.callStrain != kNotrumpLetter && a.byLastBidder() &&
            c.lastSuitLength < 2 && c.noBidOfTheirs() && g.combinedPoints > 18) {
            return;
        }
        if (c.longLength == 5 && c.lastLevel == '1' && a.t > c.bidStrain && a.t != c.theirSuit &&
            a.byLastBidder() && c.lastSuitLength < 3 && !c.noBidOfTheirs()) {
            c.choose(c.longStrain);
            return;
        }
    }
    // Partner's major with three cards and a good holding.
    if (g.combinedPoints > 18 && g.callLevel == '1' && c.longLength <= 5 && c.lastLevel == '1' &&
        isMajorLetter(c.lastStrain) && a.t < c.bidStrain && a.byLastBidder() &&
        c.lastSuitLength > 2 && c.noBidOfTheirs() && c.lastCallCard(2) >= kJack) {
        c.choose(c.lastStrain);
        return;
    }
    // Two notrump with a balanced minimum short in partner's major.
    if (((hcpBetween(17, 18) && !acol()) || (hcpBetween(16, 17) && acol())) &&
        c.theirSuit == kUnset && c.longSuit == 0 && g.callLevel == '1' && a.t <= kDiamondLetter &&
        c.bidStrain <= kDiamondLetter && isMajorLetter(c.lastStrain) && c.lastSuitLength <= 2 &&
        a.byLastBidder() && !hasVoid()) {
        c.bid('2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // The long major at three.
    const bool majorLong = c.longSuit == kSpades || c.longSuit == kHearts;
    if ((g.bidderPoints > 16 && c.longLength > 5 && majorLong && c.lastLevel == '1' &&
         a.byLastBidder() && c.lastSuitLength < 3 && c.lastStrain < kNotrumpLetter &&
         c.noBidOfTheirs() && a.t < c.bidStrain && a.tricks() >= 10) ||
        (g.combinedPoints > 17 && g.callLevel == '2' && c.longLength > 5 && majorLong &&
         c.lastLevel == '2' && c.lastStrain != kNotrumpLetter && a.t <= kDiamondLetter &&
         a.byLastBidder() && isMajorLetter(c.bidStrain) && c.lastSuitLength <= 4 &&
         a.tricks() > 7 && c.savedCaller == kUnset && singletonInSuit(c.theirSuit))) {
        c.bid('3', c.longStrain);
        setOurJumpBid();
    }
}

// Row 14.8.7 when T is notrump, our agreed suit, or we have none.
void notrumpOrOurSuitChoices(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    if (!c.noSuitOfOurs()) {
        lastChoices(a);
        return;
    }
    if (g.callLevel == '3') {
        // Notrump with their suit stopped after partner's jump shift, or partner's suit.
        if (a.mySeat() && g.bidderHcp <= 17 && c.lastSuitLength <= 2 && a.t <= kDiamondLetter &&
            !shortSomewhere() && checkTheirTransferOrBrozel(true) && partnerMadeJumpShift()) {
            c.strain = kNotrumpLetter;
            return;
        }
        if (c.lastLevel == '3' && a.byLastBidder() && g.callBidder != c.partner &&
            g.callBidder != kDoubledMark && ourSeatMark() == kUnset && g.combinedPoints > 17 &&
            c.lastSuitLength > 2 && checkTheirTransferOrBrozel(true)) {
            c.strain = c.lastStrain;
            return;
        }
    }
    // Their suit, game-forcing, with a six-card minor and their suit not stopped.
    if (c.theirSuit != kUnset && a.t != c.bidStrain && c.longLength == 6 &&
        (c.longSuit == kClubs || c.longSuit == kDiamonds) && g.callLevel == '2' &&
        a.byLastBidder() && a.partnersBid() && ourSeatMark() == kUnset && c.lastSuitLength <= 2 &&
        !checkTheirTransferOrBrozel(true) && !hasVoid()) {
        c.strain = c.theirStrain;
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // A good four-card suit above the current bid with a 5-4 hand with a void or a 4-4-4-1.
    if (c.theirSuit == kUnset && c.lastSuitLength <= 3 &&
        (isFiveFourWithVoid() != 0 || notFour441() == 0)) {
        const char higher = higherSuitToBid();
        if (higher != kNoStrain) {
            c.strain = higher;
            return;
        }
    }
    lastChoices(a);
}

// Row 14.8.7 when T is a new suit beside our agreed one: an unbid suit, game in our major, or
// our suit.
void newSuitBesideOurs(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (c.theirSuit == kUnset && unbid != kNoStrain && g.callLevel <= '2' &&
        !ourConvention("myHelpSuitGF")) {
        c.strain = unbid;
        return;
    }
    if (c.gameForcing && g.combinedPoints > 18 && unbid != kNoStrain) {
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < unbid)) c.strain = unbid;
        return;
    }
    if (isMajorLetter(c.agreed) && g.combinedPoints > 19) {
        g.newBidLevel = '4';
        c.strain = c.agreed;
        if (g.combinedPoints <= 21 && g.callLevel == '3' && g.callBidder != c.partner &&
            g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
            theirHighestSuitBid() != kNoStrain && ourSideVulnerable() &&
            !checkTheirJacobyTransfer(true)) {
            g.newBidLevel = '1';
        }
        if (g.callLevel == '2') setOurJumpBid();
        return;
    }
    if (!isGameContract()) c.strain = c.agreed;
}

// Row 14.8.7: notrump with T unbid and short; else the jump shift, or the choices by T.
void lastRowChoices(const TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    if (c.theirSuit == kUnset && g.callLevel == '1' && c.bidStrain < a.t && lengthOf(a.t) <= 4 &&
        g.callStrain >= a.t) {
        c.strain = kNotrumpLetter;
        return;
    }
    if (a.t < g.callStrain && g.bidderPoints > 16 && c.bidStrain < a.t && g.callLevel == '1' &&
        c.bidSuitLength <= 4) {
        c.forcingBid('3', a.t);
        return;
    }
    if (c.noSuitOfOurs() || a.t == c.agreed || a.t == kNotrumpLetter) {
        notrumpOrOurSuitChoices(a);
    } else {
        newSuitBesideOurs(a);
    }
}

// Row 14.8: after a game force the cue bid; our major; two notrump; the reverse into hearts;
// three notrump; the defence to their notrump; the last choices.
void otherwiseChoices(TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    // 8.1: the cue bid after our game force with the kings and the queen of our major.
    if (c.gameForcing && c.theirSuit == kUnset && isMajorLetter(c.agreed) && !g.levelAdvanced &&
        g.combinedPoints > 19 && kingCount() > 2 && cardOf(c.agreed, 2) >= kQueen &&
        ourSideMadeJumpBid()) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            c.strain = cue;
            setSideCueBidMade();
            return;
        }
    }
    // 8.2: our major rather than a minor, at game with the values over a two-level bid.
    if (isMajorLetter(c.agreed) && isMinorLetter(a.t) && c.theirSuit == kUnset &&
        !ourConvention("myHelpSuitGF")) {
        if (g.combinedPoints < 19 || g.callLevel != '2') {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        c.strain = c.agreed;
        return;
    }
    // 8.3: two notrump as a jump shift in the range.
    if (g.callLevel == '1' && c.noSuitOfOurs() && c.noBidOfTheirs() && !hasVoid() &&
        ((g.bidderHcp == 17 && acol()) || g.bidderHcp == 18 || (g.bidderHcp == 19 && !acol()))) {
        c.strain = kNotrumpLetter;
        g.newBidLevel = '2';
        setJumpShift(kNotrumpLetter);
        return;
    }
    // 8.4: the reverse into hearts after partner's spades with our minor.
    if (g.callLevel == '1' && c.longSuit != 0 && g.bidderPoints > 16 && a.t <= kDiamondLetter &&
        a.t != c.bidStrain && c.lastSuitLength < 2 && c.noSuitOfOurs() &&
        c.lastStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4 && c.bidSuitLength > 3 &&
        isMinorLetter(c.bidStrain)) {
        c.strain = kHeartLetter;
        c.specialCall = 1;
        g.userCallMeaningA = 1;
        raiseAlert(g.alertReverse, kAlertReverseBid);
        return;
    }
    // 8.5: three notrump after partner's three-level minor with the shown suits stopped.
    if (c.savedCaller == kUnset && c.theirSuit != kUnset && c.suitsToStop == 2 &&
        c.stoppersHeld == 2 && checkTheirTransferOrBrozel(true) && g.callLevel == '3' &&
        a.partnersBid() && c.lastSuitLength < 4 && c.noSuitOfOurs() && isMinorLetter(c.bidStrain) &&
        isMinorLetter(c.lastStrain) && !shortSomewhere() && acol()) {
        c.strain = kNotrumpLetter;
        return;
    }
    // 8.6: over their one notrump, our defence to it.
    if (currentCallIs('1', kNotrumpLetter) && theirSeatMark() != kUnset &&
        g.callBidder != c.partner && g.callBidder != kDoubledMark &&
        c.theirStrain != kNotrumpLetter) {
        notrumpDefence(c);
        return;
    }
    // 8.7: the last choices.
    lastRowChoices(a);
}

// Row 14, items 1 to 7.
void lastRow(TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    const bool everyonePassed = g.actingLetter == g.auctionCharC && lhoIsPassedHand() &&
                                rhoIsPassedHand() && partnerIsPassedHand();
    const bool minorOpposite = isMinorLetter(c.bidStrain) && c.noSuitOfOurs() &&
                               isMajorLetter(c.lastStrain) && c.lastSuitLength <= 3;
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    // 1: a five-card minor opposite partner's major in the pass-out seat: the unbid suit.
    if (hcpBetween(16, 18) && minorOpposite && c.bidSuitLength == 5 && everyonePassed &&
        !a.partnersBid() && unbid != kNoStrain) {
        c.strain = unbid;
        return;
    }
    // 2: the same with five or more: our minor, jumping with the values.
    if (minorOpposite && c.bidSuitLength > 4 && everyonePassed) {
        if (g.bidderPoints > 15 && g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        c.strain = c.bidStrain;
        return;
    }
    // 3: six hearts after partner's one spade: the jump in hearts.
    if (c.lastStrain == kSpadeLetter && c.noSuitOfOurs() && a.partnersBid() && c.lastLevel == '1' &&
        c.lastSuitLength == 3 && c.longLength > 5 && c.longSuit == kHearts) {
        c.strain = c.longStrain;
        g.newBidLevel = levelAboveCall(2);
        setOurJumpBid();
        return;
    }
    // 4: the game-forcing jump shift in T by the notrump range.
    if (c.noSuitOfOurs() && a.t != c.lastStrain && c.theirSuit == kUnset && c.bidLevel == '1' &&
        a.t > c.bidStrain &&
        (g.bidderHcp >= 21 || (hcpBetween(18, 20) && ourConvention("myT15_17")) ||
         (hcpBetween(19, 20) && ourConvention("myT16_18")))) {
        setJumpShift(a.t);
        g.newBidLevel = levelAboveCall(c.lastStrain >= a.t ? 2 : 1);
        setOurSideGameForcing(1);
        c.specialCall = 1;
        return;
    }
    // 5: Blackwood in our major after our jump, with an ace, the king of partner's suit and a
    // singleton.
    if ((g.levelBasic || (g.levelIntermediate && !ourConvention("myLmtRF"))) &&
        isMajorLetter(c.agreed) && ourSideMadeJumpBid() && g.callLevel <= '4' &&
        c.agreed == c.lastStrain && g.combinedPoints >= 19 && c.longLength >= 6 &&
        aceCount() >= 1 && c.kingInLastCallTopTwo() && hasSingleton()) {
        c.askForAces();
        return;
    }
    // 6: our suit rather than a poor minor with a long major.
    if (isMinorLetter(a.t) && (c.longSuit == kSpades || c.longSuit == kHearts) &&
        c.longLength >= 6 && c.longCard(3) >= kTen && cardOf(a.t, 2) <= kTen &&
        !(g.bidderHcp > 15 && g.callLevel == '1')) {
        c.strain = c.bidStrain;
        if (hasVoid() && g.callLevel == '1' && g.combinedPoints > 18 &&
            (a.partnersBid() || g.callStrain < c.strain)) {
            g.newBidLevel = levelAboveCall(c.strain < g.callStrain ? 2 : 1);
            setOurJumpBid();
        }
        return;
    }
    // 7: our major agreed and a minor chosen: the pass with a minimum, else our suit.
    if (isMajorLetter(c.agreed) && isMinorLetter(a.t) && a.mySeat()) {
        if (g.combinedPoints < 17) {
            c.passNow();
            return;
        }
        c.strain = c.bidStrain;
        return;
    }
    // 8: the other choices.
    otherwiseChoices(a);
}

// The refinements of the take-out answer, in order; the first that applies ends the step.
void refine(TakeoutAnswer& a) {
    CompetitiveThirdCall& c = a.c;
    AGlobal& g = sharedGlobal();
    const bool agreed = !c.noSuitOfOurs();
    const bool majorAgreed = isMajorLetter(c.agreed);
    // Row 1: our suit above their three-level bid over partner.
    if (agreed && g.combinedPoints > 16 && a.mySeat() && g.callLevel == '3' && !a.partnersBid() &&
        g.callStrain < c.agreed) {
        c.strain = c.agreed;
        return;
    }
    // Row 2: game in our major after partner's two-level bid over their notrump.
    if (majorAgreed && g.combinedPoints >= 19 && a.mySeat() && g.callLevel == '2' &&
        a.partnersBid() && c.savedStrain == kNotrumpLetter) {
        c.bid('4', c.agreed);
        setOurJumpBid();
        return;
    }
    // Row 3: our suit with a long suit and the tricks; six with the aces and their suit held.
    if (agreed && g.combinedPoints > 18 && a.mySeat() && g.callLevel <= '4' && a.partnersBid() &&
        c.longLength >= 6 && a.tricks() >= 9) {
        c.strain = c.agreed;
        if (slamInOurSuit(a)) g.newBidLevel = '6';
        return;
    }
    // Row 4: the pass with our suit agreed and a minimum: 18 together in a major, 21 in a minor.
    const bool minimum = (majorAgreed && g.combinedPoints <= 18) ||
                         (isMinorLetter(c.agreed) && g.combinedPoints <= 21);
    if (minimum && a.mySeat() && !ourSideMadeJumpBid()) {
        c.passNow();
        return;
    }
    // Row 5: game in our major after partner bid their suit, playing limit raises.
    if (majorAgreed && (g.combinedPoints >= 19 || (!a.mySeat() && g.combinedPoints >= 15)) &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.agreed)) && a.t < c.agreed &&
        ourSeatMark() == kUnset && c.theirStrain == c.lastStrain && c.theirStrain < c.agreed &&
        ourConvention("myLmtRF")) {
        gameInOurMajor(a);
        return;
    }
    // Row 6: the pass opposite a passed partner with a minor and a notrump hand.
    if (g.callLevel <= '2' && partnerIsPassedHand() && isMinorLetter(a.t) &&
        ourSeatMark() == kUnset && g.combinedPoints <= 17 && doubletonAgainstNotrump()) {
        c.passNow();
        return;
    }
    // Row 7: our major at the cheapest level, playing help-suit game tries.
    if (ourConvention("myHelpSuitGF") && majorAgreed && ourSeatMark() == kUnset &&
        ((g.callLevel <= '2' && (partnerIsPassedHand() || isMinorLetter(a.t))) ||
         (g.callLevel == '3' && g.callStrain < c.agreed && isMinorLetter(a.t)))) {
        c.bid('1', c.agreed);
        return;
    }
    // Row 8: our suit at the cheapest level after our jump opposite a passed partner, or after
    // their strong two.
    if (agreed && ((partnerIsPassedHand() && ourSideMadeJumpBid()) ||
                   (c.theirStrain != kClubLetter && ourSideFlagF()))) {
        c.bid('1', c.agreed);
        return;
    }
    // Row 9: the pass over their clubs with four hearts for partner and a void.
    const char voidSuit = suitWithLength(0);
    if (a.mySeat() && c.noSuitOfOurs() && c.theirStrain == kClubLetter && c.savedStrain == kUnset &&
        g.callLevel <= '3' && c.lastLevel <= '3' && c.losers <= 11 && !ourSideBidFlag() &&
        c.lastStrain == kHeartLetter && c.lastSuitLength == 4 &&
        (voidSuit == kSpadeLetter || voidSuit == kClubLetter) && michaelsOrNtDefence(1)) {
        c.passNow();
        return;
    }
    // Row 10: the splinter, else partner's suit at game or slam.
    if (a.mySeat() && ourConvention("mySplinterF") && !ourConvention("myGerberF") &&
        c.noSuitOfOurs() && g.callLevel <= '3' && c.lastLevel <= '3' && c.losers <= 14 &&
        !ourSideBidFlag() && c.lastSuitLength > 3 && shortSuitsFitSplinter(a) &&
        (isMajorLetter(g.callStrain) || g.combinedPoints > 18)) {
        splinterOrPartnersSuit(a);
        return;
    }
    // Row 11: two notrump, game-forcing, with a 4-3-3-3 hand in the range.
    if (c.noSuitOfOurs() && c.lastStrain != kNotrumpLetter && c.theirLevel == kUnset &&
        g.callLevel == '1' && c.bidStrain < kHeartLetter && isMajorLetter(c.lastStrain) &&
        notFour333() == 0 &&
        ((hcpBetween(18, 19) && ourConvention("myT15_17")) ||
         (hcpBetween(19, 20) && ourConvention("myT16_18")) ||
         (hcpBetween(21, 22) && ourConvention("myT12_14")))) {
        c.forcingBid('2', kNotrumpLetter);
        return;
    }
    // Row 12: partner's suit with a fit.
    if (c.noSuitOfOurs() && ((isMajorLetter(c.lastStrain) && c.lastSuitLength > 3) ||
                             (c.lastStrain == kClubLetter && c.lastSuitLength > 4) ||
                             (c.lastStrain == kDiamondLetter && c.lastSuitLength > 3))) {
        raisePartnersSuit(a);
        return;
    }
    // Row 13: the reverse, refined.
    if (reverseRefined(a)) return;
    // Row 14: the other refinements.
    lastRow(a);
}

}  // namespace

bool slamShapeAndHonours(const CompetitiveThirdCall& c) {
    const char doubleton = doubletonSuitChar();
    return hasVoid() && isMajorLetter(c.agreed) && aceCount() >= 2 && c.longLength > 5 &&
           c.longCard(1) >= kKing && c.longCard(3) >= kEight && isSuitLetter(doubleton) &&
           cardOf(doubleton, 2) >= kQueen;
}

bool competitiveTakeoutAnswer(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints <= 15 ||
        !(c.lastLevel > '1' || (c.lastLevel == '1' && c.lastStrain != kNotrumpLetter)) ||
        c.theirLevel > '2' || partnerHasDoubled()) {
        return false;
    }
    char t = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, t) == 0) return false;
    if (!(c.savedLevel < '3' ||
          (c.savedLevel == '3' && c.savedStrain < t && t == kDiamondLetter))) {
        return false;
    }
    c.strain = t;
    c.decided = 1;
    TakeoutAnswer a{c, t};
    refine(a);
    // Partner's suit chosen becomes our side's suit.
    if (!c.finished && isSuitLetter(c.lastStrain) && c.strain == c.lastStrain) {
        raiseOurHighestSuitBid(c.lastStrain);
    }
    return true;
}
