// The closing rule of the competitive third call: with six or more cards in partner's suit
// and 17 combined points, a cue bid with the aces, an unbid five-card suit, Blackwood, or
// partner's suit at a level by the strength and the shape.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Two aces, or one ace with the king of our side's highest suit.
bool twoAcesOrAceAndKing() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The cue bid of steps 2 and 4: the suit of a first-round control, marked as a cue bid unless
// it is our own suit. With no control to cue the step does not apply.
bool cueBid(CompetitiveThirdCall& c) {
    const char cue = chooseCueBid();
    if (!isSuitLetter(cue)) return false;
    c.strain = cue;
    if (cue != c.agreed) setSideCueBidMade();
    return true;
}

// Step 5: Blackwood with an unbid suit headed by the king second and the aces.
bool blackwood(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const char unbid = chooseUnbidSuit();
    if (!isSuitLetter(unbid) || cardOf(unbid, 2) != kKing || g.combinedPoints <= 18) {
        return false;
    }
    const std::int32_t aces = aceCount();
    const bool aboveClubs = c.agreed > kClubLetter;
    if (!(aces >= 3 || (aboveClubs && aces >= 2) ||
          (aboveClubs && aces == 1 && holdsKingInOurHighestSuit())) ||
        slamAskUnsafe()) {
        return false;
    }
    c.askForAces();
    return true;
}

// Step 6: partner's suit, jumped to by the strength, or to five of a minor with a void in
// their suit.
void partnersSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = g.callBidder == c.partner;
    c.strain = c.lastStrain;
    // 6a: the jump with their suit short and no interference of theirs in the auction.
    if (g.combinedPoints > 17 && c.theirSuit != kUnset && !theirSideBidFlag() &&
        lengthOf(c.theirStrain) <= 1 && !ourSideMadeJumpBid() &&
        (g.callStrain < c.agreed ||
         (partnersBid && g.callLevel == '3' && g.callStrain <= kDiamondLetter))) {
        setOurJumpBid();
        g.newBidLevel = levelAboveCall(partnersBid ? 2 : 1);
        return;
    }
    // 6b: game in partner's major over their interference, with the other major stopped.
    if (g.combinedPoints > 18 && c.theirSuit == kUnset && theirSideBidFlag() && partnersBid &&
        g.callLevel == '2' && isMajorLetter(g.callStrain) && !ourSideMadeJumpBid() &&
        ((c.longSuit == kHearts && suitStopper(kSpades)) ||
         (c.longSuit == kSpades && suitStopper(kHearts)))) {
        setOurJumpBid();
        g.newBidLevel = '4';
        return;
    }
    // 6c: five of our minor with a void in their suit.
    if ((c.longSuit == kClubs || c.longSuit == kDiamonds) && isMinorLetter(c.agreed) &&
        ourHighestSuitBidIndex() == c.longSuit && theirHighestSuitBid() != kNoStrain &&
        lengthOf(c.theirStrain) == 0 && c.longCard(2) >= kTen && g.callLevel <= '4' &&
        (c.longSuit == kDiamonds || c.longLength > 6 || !ourConvention("myACOLF"))) {
        g.newBidLevel = '5';
    }
}

// Steps 1 to 6 of the closing rule; step 7 (the decided flag) is the caller's.
void closingChoice(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    // Step 1: the cheapest level unless a step names one.
    g.newBidLevel = '1';
    // Step 2: the cue bid after our jump, with the aces and shortness or extra values.
    if (c.theirSuit == kUnset && !g.levelAdvanced &&
        (!ourConvention("myZelInvMinorR") || c.lastStrain > kDiamondLetter) &&
        ourSideMadeJumpBid() && twoAcesOrAceAndKing() &&
        (usefulSingleton() || hasVoid() || g.combinedPoints > 18) && cueBid(c)) {
        return;
    }
    // Step 3: an unbid five-card suit, unless it is the other major over their interference.
    const char unbid = chooseUnbidSuit();
    if (isSuitLetter(unbid)) {
        const bool otherMajor =
            theirSideBidFlag() && ((c.bidStrain == kHeartLetter && unbid == kSpadeLetter) ||
                                   (c.bidStrain == kSpadeLetter && unbid == kHeartLetter));
        if (!otherMajor) {
            c.strain = unbid;
            return;
        }
    }
    // Step 4: the cue bid below the Advanced level after our jump, with shortness and an ace.
    if (!g.levelAdvanced && ourSideMadeJumpBid() && shortSomewhere() && aceCount() >= 1 &&
        cueBid(c)) {
        return;
    }
    // Step 5: Blackwood.
    if (blackwood(c)) return;
    // Step 6: partner's suit.
    partnersSuit(c);
}

}  // namespace

void competitiveClosingRule(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.open() || c.lastSuitLength <= 5 || c.noSuitOfOurs() || g.actingLetter == c.lastCaller ||
        g.combinedPoints <= 16 || g.callLevel > '3') {
        return;
    }
    closingChoice(c);
    // Step 7: the call is chosen.
    c.decided = 1;
}
