// The head of the competitive support cascade: the group for auctions in which an opponent made
// a weak jump overcall while our side has named no suit, the long-suit rebid every auction
// reaches, and the first raises of partner's major in competition.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// Partner's suit again, as a raise; later stages read the bid as a rule's choice.
void partnersSuitBid(SupportContext& c) {
    c.raise(c.ourBidStrain);
    sharedGlobal().bidDecidedFlag = 1;
}

// A5: a good new suit, when partner has not doubled and the auction is below game.
bool newSuitOverJumpOvercall(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (partnerHasDoubled() || isGameContract() || unbidSuitFiveOrGoodFourExcept() == kNoStrain) {
        return false;
    }
    const char suit = equalTwoSuiterTopSuit() == '0' ? unbidSuitFiveOrGoodFourExcept()
                                                     : chooseUnbidSuit();
    c.bid('1', suit);
    if (c.ourCallStrain == c.theirStrain && isPartner(g.callBidder)) g.bidDecidedFlag = 1;
    return true;
}

// A9 and A9a, the end of the group: a pass with a weak misfit, else notrump with their suit
// stopped.
void passOrNotrumpOverJumpOvercall(SupportContext& c, bool partnerRules) {
    const AGlobal& g = sharedGlobal();
    // A9. A weak misfit after our own bid passes their jump overcall.
    if (partnerRules && c.theirBidLevel >= '2' && theirSeatMark() != kUnset && c.longSuit != 0 &&
        !isGameContract() && c.longLength <= 6 && g.callLevel <= '3' &&
        c.longSuitLetter != c.theirStrain && c.ourCallStrain != kNoStrain &&
        c.ourCallStrain != c.theirStrain && c.callSuitLength <= 2 && isBidder(c.ourBidder) &&
        g.bidderHcp <= 13) {
        c.pass();
        return;
    }
    // A9a. Notrump with their suit stopped.
    if (c.longLength <= 6 && g.callLevel <= '3' && stopsTheirSuit()) c.bid('1', kNotrumpLetter);
}

// Group A: an opponent made a weak jump overcall and our side has named no suit.
void jumpOvercallGroup(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char jumper = g.weakJumpOvercallLetter();
    if (!theirConvention("myweak_OvercallF") || jumper == kUnset || isBidder(jumper) ||
        isPartner(jumper)) {
        return;
    }
    // A1. Three cards in partner's major: raise at the cheapest level.
    if (c.ourCallStrain >= kHeartLetter && c.ourCallStrain != c.theirBidStrain &&
        c.callSuitLength >= 3) {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // A2. A good major of our own below game.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (!isGameContract() && c.ourCallStrain != kNoStrain && unbid >= kHeartLetter &&
        unbid != c.ourBidStrain && unbid != c.theirStrain) {
        c.bid('1', unbid);
        return;
    }
    // A3. Both shown suits stopped with a balanced hand: notrump.
    if (c.ourCallStrain != kNoStrain && g.callLevel <= '3' && c.stopperScope == 2 &&
        c.stoppedCount == 2 && isBalanced() && stopsTheirSuit()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    bool tryNewSuit = false;
    if (c.ourCallStrain == c.theirStrain) {
        // A4. Partner's suit under Acol; otherwise a new suit.
        if (!isGameContract() && c.ourCaller == c.ourBidder && c.bidSuitLength >= 4 &&
            ourConvention("myACOLF")) {
            partnersSuitBid(c);
            return;
        }
        tryNewSuit = true;
    } else {
        // A strong hand looks for a new suit first.
        tryNewSuit = g.bidderHcp >= 15 || (g.bidderPoints >= 15 && c.ourCallLevel >= '3' &&
                                           jumper != kUnset && ourSeatMark() == kUnset);
    }
    // A5. A new suit.
    if (tryNewSuit && newSuitOverJumpOvercall(c)) return;
    if (c.theirStrainBlank()) {
        passOrNotrumpOverJumpOvercall(c, false);
        return;
    }
    // A6. Partner's suit at the two level with a fit.
    const bool partnerSuitLength =
        c.bidSuitLength >= 5 || (c.bidSuitLength == 4 && c.ourBidStrain > kClubLetter) ||
        (c.bidSuitLength == 4 && c.ourBidStrain <= kClubLetter && ourConvention("myACOLF"));
    if (partnerSuitLength && c.ourBidStrain < g.callStrain && isPartner(c.ourBidder) &&
        isPartner(g.callBidder) && g.callLevel == '2' && g.combinedPoints >= 10) {
        partnersSuitBid(c);
        return;
    }
    const bool longSuitFacingPartner = c.ourCallStrain == kNoStrain && !isGameContract() &&
                                       c.longSuit != 0 && c.longSuitLetter != c.theirStrain &&
                                       isPartner(c.ourBidder);
    // A7. Partner's major with a fit and a modest long suit of our own.
    if (longSuitFacingPartner && c.ourBidStrain >= kHeartLetter &&
        c.longSuitLetter < c.ourBidStrain && c.bidSuitLength >= 4 &&
        playingTricksLongSuit() + c.longLength <= 9) {
        c.raise(c.ourBidStrain);
        return;
    }
    // A8. A misfit or no more than 15 points: pass.
    if (longSuitFacingPartner && (c.bidSuitLength <= 3 || g.bidderHcp <= 15)) {
        c.pass();
        return;
    }
    passOrNotrumpOverJumpOvercall(c, true);
}

// B1: partner's major (or notrump) raised over their two-level competition.
void raisePartnersMajorOrNotrump(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ourCaller == kDoubledMark || isGameContract() || c.ourSuitNamed() ||
        theirSeatMark() == kUnset || c.theirBidLevel < '2' || c.ourCallLevel < '2' ||
        c.ourCallStrain < kHeartLetter || g.combinedPoints < 15) {
        return;
    }
    g.newBidLevel = '1';
    // Notrump with a balanced hand, their suit stopped and three suits held.
    if (g.bidderPoints >= 14 && c.callSuitLength <= 2 && (isBalanced() || notFive422() == 0) &&
        g.callLevel <= '3' && stopsTheirSuitMode0() && stoppedSuitCount(false) >= 3) {
        c.bid(kNotrumpLetter);
        return;
    }
    // Game in partner's major with four trumps (three outside Acol).
    if (c.callSuitLength >= 4 || (c.callSuitLength == 3 && c.ourCallStrain != kNotrumpLetter &&
                                  !ourConvention("myACOLF"))) {
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.ourCallStrain)) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        c.raise(c.ourCallStrain);
    }
}

}  // namespace

void jumpOvercallGroupAndFirstRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // A: their weak jump overcall while our side has named no suit.
    if (!c.ourSuitNamed() && c.open() && g.callLevel <= '4') jumpOvercallGroup(c);
    // A10. A six-card suit of our own after our seat's bid, short in partner's last suit.
    if (c.open() && ourSideFlagF() && isBidder(ourSeatMark()) && c.callSuitLength <= 3 &&
        c.bidSuitLength >= 6 &&
        (c.callSuitLength <= 0 ||
         (c.longLength >= 7 && playingTricksLongSuit() + c.longLength >= 10))) {
        c.bid('1', c.ourBidStrain);
    }
    // B1. Partner's major or notrump raised over their two-level bid.
    if (c.open()) raisePartnersMajorOrNotrump(c);
    if (!c.open()) return;
    // B2. Partner's three-level major raised with four trumps.
    if (isBidder(ourSeatMark()) && c.callSuitLength >= 4 && c.ourCallLevel == '3' &&
        c.ourCallStrain >= kHeartLetter && !c.ourSuitNamed() && g.combinedPoints >= 16 &&
        !isBidder(c.ourCaller) &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.ourCallStrain))) {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // B2a. A weak hand passes their notrump after a double.
    if (g.bidderPoints <= 15 && !isBidder(c.ourCaller) && c.theirBidStrain == kNotrumpLetter &&
        c.ourCallStrain != c.theirStrain && anOpponentHasDoubled()) {
        c.pass();
        return;
    }
    // B3. Partner's one-level major raised over their three-level bid.
    if (c.callSuitLength >= 4 && c.ourCallStrain >= kHeartLetter && c.ourBidLevel == '1' &&
        !c.ourSuitNamed() && g.combinedPoints >= 15 && !isPartner(g.callBidder) &&
        g.callStrain < c.ourCallStrain && c.theirBidLevel == '3') {
        c.raise('1', c.ourCallStrain);
    }
}
