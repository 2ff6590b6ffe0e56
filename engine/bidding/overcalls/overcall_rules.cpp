#include "engine/bidding/overcalls/overcall_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump_defence/cappelletti_dont_defences.h"
#include "engine/bidding/overcalls/overcall_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The values every rule reads, computed once at the entry in this order.
void loadEntryValues(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    s.decided = 0;
    s.theirIndex = theirLastBidStrainIndex();
    s.longSuit = longestSuit();
    s.theirStrain = theirLastBidStrain();
    s.ourBid = ourLastBidCopy();
    s.longLength = longestSuitLength();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    s.longSuitLetter = strainChar(s.longSuit);
    s.theirSavedStrain = theirSavedCallA(kCallStrain);
    s.tricksPlusLength = playingTricksLongSuit() + s.longLength;
    g.auctionCharC = g.actingLetter;
}

// Left-hand opponent still to speak as an unpassed hand, right-hand opponent and partner passed
// hands, we not: the weak notrump sits over us in the protective seat.
bool weakNotrumpPattern() {
    return !lhoIsPassedHand() && rhoIsPassedHand() && !isPassedHand() && partnerIsPassedHand();
}

// A1. D.O.N.T.: its call; when it has none, a pass, or with two equal long suits the other one
// (the suit with a ten beside the top one). Always makes the whole call.
void dontOverTheirNotrump(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    dontDirectCall(s.tricksPlusLength, s.decided, s.bidStrain);
    if (s.decided) return;
    const char other = equalTwoSuiterTopSuit() == '0' ? '0' : firstOtherSuitWithTen();
    if (!isSuitLetter(other)) {
        recordPass();
        countPassForLho();
        markPassedHand();
        return;
    }
    s.bidStrain = other;
    g.auctionCharC = g.actingLetter;
    g.bidDecidedFlag = 1;
    makeCall(s.bidStrain);
    recordOurLastBid();
}

// Over their one notrump (or no bid of theirs at the one level). True when a rule decided.
bool overTheirOneNotrump(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool acol = ourConvention("myACOLF");
    const bool pattern = weakNotrumpPattern();

    // A2. Penalty double of their notrump with 15 or more, unless it is a weak notrump
    // protected by the seating and our values are only middling.
    if (g.bidderPoints >= 15 && !theirSideBidFlag() &&
        (!theirConvention("myT12_14") || acol || !pattern || hcp <= 9 ||
         (hcp >= 10 && hcp <= 12 && theirSideVulnerable()))) {
        recordDouble();
        recordDoubleOrRedouble();
        s.decided = 1;
        g.auctionCharC = g.actingLetter;
        return true;
    }
    // A3. A jump in a solid long suit: to three, or to two when vulnerable. The jump is the
    // call: the notrump on a restart (A4) and the protective take-out double (A5) come only
    // to a hand without such a suit.
    if (s.longSuit != 0 &&
        (s.longCard(3) == kQueen || (s.longCard(4) == kTen && s.longLength >= 7))) {
        g.bidDecidedFlag = 1;
        s.decided = 1;
        g.newBidLevel = ourSideVulnerable() ? '2' : '3';
        s.bidStrain = s.longSuitLetter;
        return true;
    }
    // A4. Notrump after partner's bid on a restart, balanced and their suits covered.
    if (isBalanced() && s.longLength <= 4 && g.auctionFlagA && s.ourBidder() == partnerLetter() &&
        checkTheirTransferOrBrozel(false) && checkTheirTransferOrBrozel(true)) {
        s.bidStrain = kNotrumpLetter;
        if (hcp <= 12) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        } else {
            g.newBidLevel = '3';
        }
        s.decided = 1;
        return true;
    }
    // A5. Take-out double of their weak notrump with both majors.
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool majors = (spades >= 4 && hearts >= 3 && cardOf(kHeartLetter, 1) >= kKing) ||
                        (hearts >= 4 && spades >= 3 && cardOf(kSpadeLetter, 1) >= kKing);
    if (theirConvention("myT12_14") && pattern &&
        (hcp >= 13 || (hcp >= 10 && hcp <= 12 && !theirSideVulnerable())) && majors && !acol) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        s.decided = 1;
        return true;
    }
    return false;
}

// Over their notrump at the two level. True when a rule decided; false leads to group D.
bool overTheirNotrump(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // B1. Their notrump at the three level or higher: group D.
    if (g.callLevel >= '3') return false;
    // B2. Two notrump with 19 or 20 and every suit stopped.
    if (hcp >= 19 && hcp <= 20 && (isBalanced() || notFive422() == 0) &&
        stoppedSuitCount(true) == 4) {
        s.bid('2', kNotrumpLetter);
        return true;
    }
    // B3. A passed hand's long suit over their Stayman auction, with our notrump defence on.
    if (g.callLevel == '2' && theirSideBidStayman() && hcp >= 9 && hcp <= 14 &&
        s.longLength >= 6 && s.tricksPlusLength >= 9 && isPassedHand() && theirStage() >= 3 &&
        (ourConvention("myBrozelF") || ourConvention("myD_O_N_TF"))) {
        g.newBidLevel = '3';
        s.bidStrain = s.longSuitLetter;
        if (s.longLength >= 7 && s.tricksPlusLength >= 10 && !ourSideVulnerable()) {
            g.newBidLevel = '4';
        } else if (g.callStrain < s.longSuitLetter) {
            setJumpShift(s.longSuitLetter);
        }
        s.decided = 1;
        return true;
    }
    // B4. Group D.
    return false;
}

// Over their slam bid: a lead-directing double with a void and a card in their suit, or pass.
void overTheirSlam(OvercallState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && g.auctionLetters[3] == kUnset && g.callStrain != kNotrumpLetter &&
        hasVoid() && isRhoOfInferredDeclarer() &&
        (detectOpponentsSuitCueBid() || aceCount() >= 1 ||
         (g.callLevel == '7' && theirStage() == 1)) &&
        lengthOfSuit(s.theirIndex) > 0) {
        decideLeadDirectingDouble(s.decided);
        return;
    }
    s.passByDecision();
}

// Group D: no bid of theirs, or their notrump not handled above.
void withoutTheirSuit(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    // A passed hand's take-out double of their low suit bid with a three-suiter or a 5-4 with
    // the void in their suit.
    if (g.auctionFlagB && g.callStrain != kNotrumpLetter && g.callLevel <= '2' &&
        isPassedHand() && partnerIsPassedHand() && g.bidderHcp >= 9 &&
        (notFour441() == 0 || (isFiveFourWithVoid() != 0 && lengthOf(g.callStrain) == 0))) {
        decideTakeoutDouble(s.decided);
        return;
    }
    // After our own redouble sent us back: bid the long suit headed by the jack or better.
    if (g.auctionFlagA && g.redoublerLetter == g.actingLetter && g.callLevel <= '2' &&
        s.longLength >= 5 && s.longCard(1) >= kJack && s.longSuitLetter != s.theirSavedStrain) {
        s.decided = 1;
        g.newBidLevel = '1';
        s.bidStrain = s.longSuitLetter;
        g.auctionCharC = g.redoublerLetter;
    }
}

// The exit step: with nothing decided and no double standing, no strain and no seat noted.
void exitStep(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    if (!s.decided && !g.auctionFlagD && !hasDoubled()) {
        g.auctionCharC = '0';
        s.bidStrain = kNoStrain;
    }
}

}  // namespace

bool overcallRules(Flag& decided, char& bidStrain) {
    const AGlobal& g = sharedGlobal();
    OvercallState s{decided, bidStrain};
    loadEntryValues(s);

    // Group A: their one notrump, or no bid of theirs at the one level. D.O.N.T. answers only
    // their notrump, never a one-level bid of our own side.
    if (s.theirIndex <= 0 && g.callLevel == '1') {
        if (s.theirIndex == 0 && ourConvention("myD_O_N_TF")) {
            dontOverTheirNotrump(s);
            return true;
        }
        if (overTheirOneNotrump(s)) return false;
    }
    if (s.theirIndex == 0) {
        // Group B: their notrump.
        if (!overTheirNotrump(s)) withoutTheirSuit(s);
    } else if (s.theirIndex >= 1) {
        // Group C: their suit; at the six level and higher never a bid.
        if (g.callLevel >= '6') {
            overTheirSlam(s);
        } else {
            // Below it the strong hands first, then the doubles, overcalls and suit search.
            const OvercallStep step = strongOvercallsOverSuit(s);
            if (step == OvercallStep::Return) return false;
            if (step == OvercallStep::NextGroup) overcallsOverSuit(s);
        }
    } else {
        // Group D: no bid of theirs.
        withoutTheirSuit(s);
    }
    exitStep(s);
    return false;
}
