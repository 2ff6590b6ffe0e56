// Rule 40 of the competitive third call: a hand of 16 to 18 points with four or more cards in
// partner's last suit while the auction is at the one or two level. Slam asks with shortness,
// the new suit of the take-out answer, game in our major, jump raises and jump shifts,
// notrump by the range and the splinter.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Where a step leaves rule 40.
enum class FitRoute {
    Next,       // the next step in order
    Decide,     // rule 40 ends with the decided flag set
    Leave,      // rule 40 ends with the decided flag as it stands
};

bool noSuitOrMinor(char strain) { return strain == kNoStrain || isMinorLetter(strain); }

// Step B: the jump raise.
void jumpRaise() {
    setOurJumpBid();
    sharedGlobal().newBidLevel = levelAboveCall(2);
}

// Step A: the raise of partner's suit (our major with few losers), a jump with the values.
void raiseOfPartnersSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (isMajorLetter(c.agreed) && c.losers <= 11) c.strain = c.agreed;
    raiseOurHighestSuitBid(c.strain);
    g.newBidLevel = '1';
    const char s = c.strain;
    const bool room =
        (g.callLevel <= '3' && isMinorLetter(s)) || (g.callLevel < '3' && s > kDiamondLetter);
    const bool values =
        c.theirLevel == '2' || (g.combinedPoints > 18 && c.longLength > 5) ||
        (g.combinedPoints > 18 && isMajorLetter(c.agreed) && !c.noFiveCardSuit &&
         c.longCard(2) >= kJack) ||
        (c.lastStrain != c.bidStrain && c.noBidOfTheirs());
    if (room && values) jumpRaise();
}

// Steps 1 and 2: Blackwood with shortness.
bool blackwoodWithShortness(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.noSuitOfOurs()) return false;
    // Step 1: a singleton in their suit and the queen third of partner's suit.
    const bool singletonInTheirs = !ourConvention("mySplinterF") && g.combinedPoints > 20 &&
                                   c.lastCallCard(3) == kQueen && hasSingleton() &&
                                   suitWithLength(1) == c.theirSuit;
    // Step 2: a useful singleton and the aces.
    const std::int32_t aces = aceCount();
    const bool goodSingleton =
        g.combinedPoints > 21 && usefulSingleton() &&
        (aces >= 2 || (aces == 1 && c.lastStrain != kClubLetter && c.kingInLastCallTopTwo()));
    if ((!singletonInTheirs && !goodSingleton) || slamAskUnsafe()) return false;
    raiseOurHighestSuitBid(c.lastStrain);
    c.askForAces();
    return true;
}

// Step 3: the new suit of the take-out answer, with partner's suit raised to game opposite a
// passed hand.
void takeoutAnswer(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!noSuitOrMinor(c.agreed) ||
        !(c.lastStrain == kNotrumpLetter || c.lastStrain < kHeartLetter || !c.noSuitOfOurs())) {
        return;
    }
    if (takeoutDoubleResponse(c.bidStrain, c.strain) == 0) return;
    const char s = c.strain;
    const bool shortInTheirs = suitWithLength(0) == c.theirSuit || suitWithLength(1) == c.theirSuit;
    if (!(c.agreed >= s || c.lastLevel != '2' || c.noSuitOfOurs()) ||
        (c.noSuitOfOurs() && c.longLength > 5 && (c.longSuit == kSpades || c.longSuit == kHearts) &&
         isMajorLetter(c.lastStrain) && c.lastStrain == s && shortInTheirs)) {
        return;
    }
    c.decided = 1;
    if (s != c.lastStrain) return;
    raiseOurHighestSuitBid(c.lastStrain);
    const std::int32_t combined = g.combinedPoints;
    if (c.noSuitOfOurs() && partnerIsPassedHand() &&
        (combined > 18 || (isMajorLetter(c.lastStrain) && combined > 15)) &&
        (c.theirLevel > '1' || (c.theirLevel > '0' && combined > 18 && c.lastLevel > '1'))) {
        g.newBidLevel = c.lastStrain > kDiamondLetter ? '4' : '5';
    }
}

// Step 4: game in our major over partner's two-level call.
bool gameInOurMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (c.strain > kDiamondLetter || !isMajorLetter(c.agreed) || g.combinedPoints <= 19 ||
        c.lastLevel != '2' || g.callLevel > '3') {
        return false;
    }
    c.strain = c.agreed;
    if (g.actingLetter == g.auctionCharC && g.combinedPoints <= 21 &&
        (c.longLength < 6 || !hasVoid())) {
        return true;
    }
    g.newBidLevel = '4';
    if (g.callLevel == '2') setOurJumpBid();
    return true;
}

// Step 6.1: the raise of partner's minor when everyone else has passed.
void passedOutMinorRaise(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    c.strain = c.lastStrain;
    g.newBidLevel = '1';
    raiseOurHighestSuitBid(c.lastStrain);
    const std::int32_t aces = aceCount();
    if (g.combinedPoints > 18 && usefulSingleton() &&
        (aces >= 2 || (c.lastStrain == kDiamondLetter && aces == 1 &&
                       holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        c.askForAces();
    } else if (g.combinedPoints > 18 && hasVoid() &&
               (suitWithLength(0) == c.theirSuit || c.theirSuit == kUnset)) {
        g.newBidLevel = '5';
    } else if (g.combinedPoints > 15 && g.callLevel <= '2') {
        g.newBidLevel = levelAboveCall(2);
        setOurJumpBid();
    }
}

// Step 6.3: our major raised, or our major with a help-suit try.
FitRoute ourMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '2' && c.losers <= 10) {
        raiseOfPartnersSuit(c);
        return FitRoute::Decide;
    }
    if (c.theirStrain != kUnset || c.losers >= 12) return FitRoute::Next;
    c.strain = c.agreed;
    if (g.combinedPoints < 19 || c.longLength < 6) {
        g.newBidLevel = '1';
        if (ourConvention("myHelpSuitGF") && ourSeatMark() == kUnset && c.losers == 11 &&
            !theirSideBidFlag() && g.combinedPoints > 18 &&
            (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.agreed))) {
            chooseSmallSideSuit(c.strain);
        }
    } else {
        setOurJumpBid();
        g.newBidLevel = '4';
    }
    return FitRoute::Decide;
}

// A void, or a singleton of the queen or lower.
bool voidOrLowSingleton() {
    if (hasVoid()) return true;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 1 && workRank(suit, 1) <= kQueen) return true;
    }
    return false;
}

// Step 6.4: notrump, the inverted minor jump, the jump raise, the splinter.
FitRoute shortFitOrMinimum(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool noBid = c.theirSuit == kUnset;
    const bool longMinorFit = (c.lastStrain == kDiamondLetter && c.lastSuitLength > 3) ||
                              (c.lastStrain == kClubLetter && c.lastSuitLength > 4);
    // 6.4.1: three notrump at the Advanced level with a balanced minimum and our minor.
    if (g.levelAdvanced && !ourSideMadeJumpBid() && isMinorLetter(c.agreed) &&
        stoppedSuitCount(false) == 3 && c.agreed < c.strain && noBid &&
        g.bidderPoints <= 16 && isBalanced()) {
        c.bid('3', kNotrumpLetter);
    } else if (ourSideFlagB()) {
        // 6.4.2: the jump in our minor after partner's inverted raise.
        if (ourConvention("myZelInvMinorR") && isMinorLetter(c.agreed) && c.agreed < c.strain &&
            noBid && g.combinedPoints > 15 && longMinorFit) {
            setOurJumpBid();
            const bool extra = c.theirStrain == kUnset || c.theirStrain >= c.strain;
            g.newBidLevel = levelAboveCall(extra ? 2 : 1);
            c.strain = c.agreed;
            c.specialCall = 1;
        }
    } else {
        // 6.4.3: the jump raise of partner's suit, or the pass with our minor.
        if (c.strain != c.bidStrain && g.combinedPoints > 15 && c.strain == c.lastStrain &&
            g.callLevel <= '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
            raiseOurHighestSuitBid(c.strain);
            return FitRoute::Leave;
        }
        if (!g.levelAdvanced && isMinorLetter(c.agreed) && !ourSideMadeJumpBid() &&
            c.agreed < c.strain && noBid && longMinorFit) {
            c.passNow();
            return FitRoute::Leave;
        }
    }
    // 6.4.4: notrump by the range after partner's two-level call.
    if (!c.noSuitOfOurs() && c.lastLevel == '2' && c.suitsToStop == 3 && c.noBidOfTheirs() &&
        c.stoppersHeld == 3 && notFive332() != 0 &&
        ((g.bidderPoints == 18 && ourConvention("myT15_17")) ||
         (g.bidderPoints == 19 && ourConvention("myT16_18")))) {
        c.strain = kNotrumpLetter;
        return FitRoute::Decide;
    }
    // 6.4.5: the splinter with partner's major.
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") && c.noSuitOfOurs() &&
        !c.decided && isMajorLetter(c.lastStrain) && c.lastLevel <= '2' && !theirSideFlagFBit() &&
        !ourSideBidFlag() && c.losers < 12 && c.lastSuitLength > 3 && g.combinedPoints > 18 &&
        noBid && voidOrLowSingleton() && (g.combinedPoints > 21 || !partnerIsPassedHand())) {
        chooseSplinterBid(c.decided, c.strain);
        return FitRoute::Leave;
    }
    // 6.4.6: three notrump over their bid with their suit stopped.
    if (c.strain <= kDiamondLetter && c.savedCaller == kUnset && g.bidderHcp >= 16 &&
        c.lastLevel == '2' && !c.noBidOfTheirs() && checkTheirTransferOrBrozel(true) &&
        c.longLength <= 5 && !hasVoid() && c.lastSuitLength <= 4) {
        c.strain = kNotrumpLetter;
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(kNoStrain);
        setJumpShift(kNotrumpLetter);
        return FitRoute::Leave;
    }
    // Neither the splinter nor the notrump jump: the rule's closing step sets the decided flag
    // on the strain chosen so far, as for every step that does not end the rule itself.
    return FitRoute::Decide;
}

// Step 6.5: our suit again with six cards.
void ourLongSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    c.strain = c.agreed;
    if (g.levelAdvanced && isMinorLetter(c.agreed)) {
        if (g.callLevel <= '2' && partnerIsPassedHand() && rhoIsPassedHand() &&
            c.savedStrain != kUnset && c.strain < c.savedStrain && c.strain < g.callStrain) {
            jumpRaise();
        } else {
            g.newBidLevel = '1';
        }
        return;
    }
    setOurJumpBid();
    const bool cheap = c.theirStrain != kUnset && c.theirStrain < c.strain &&
                       g.callStrain < c.strain;
    g.newBidLevel = levelAboveCall(cheap ? 1 : 2);
    c.specialCall = 1;
}

// Steps 6 and 7.
FitRoute raisesAndRebids(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool h = c.agreed == kNoStrain || isMajorLetter(c.agreed);
    if (!(c.theirStrain == kUnset || h || g.callLevel != '2' || c.longLength > 5 ||
          shortSomewhere() || g.callStrain == kNotrumpLetter)) {
        // Step 7: notrump with their suit stopped, else our minor.
        c.strain = c.lastSuitLength < 5 && checkTheirTransferOrBrozel(true) ? kNotrumpLetter
                                                                            : c.agreed;
        g.newBidLevel = '1';
        return FitRoute::Decide;
    }
    // 6.1: the raise of partner's minor when everyone else has passed.
    if (isMinorLetter(c.lastStrain) && g.actingLetter == g.auctionCharC && lhoIsPassedHand() &&
        rhoIsPassedHand() && partnerIsPassedHand() && c.lastStrain == c.strain &&
        g.callBidder != c.partner && g.combinedPoints <= 21) {
        passedOutMinorRaise(c);
        return FitRoute::Decide;
    }
    // 6.2: the raise of partner's suit.
    if (c.strain == c.lastStrain &&
        (c.theirStrain == kUnset ||
         (c.theirStrain < c.strain && g.callBidder != c.partner))) {
        raiseOfPartnersSuit(c);
        return FitRoute::Decide;
    }
    // 6.3: our major.
    if (isMajorLetter(c.agreed)) {
        const FitRoute route = ourMajor(c);
        if (route != FitRoute::Next) return route;
    }
    // 6.4: a short fit or a minimum.
    if (c.noSuitOfOurs() || c.lastSuitLength < 6 || g.combinedPoints < 16) {
        return shortFitOrMinimum(c);
    }
    // 6.5: our suit again.
    ourLongSuit(c);
    return FitRoute::Decide;
}

// Rule 40 in its steps; the answer says whether step 8 sets the decided flag.
FitRoute fitRule(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    // Steps 1 and 2: Blackwood; the ask stands (step 4 on cannot change a notrump ask).
    if (blackwoodWithShortness(c)) return FitRoute::Decide;
    // Step 3: the take-out answer.
    takeoutAnswer(c);
    // Step 4: game in our major.
    if (gameInOurMajor(c)) return FitRoute::Decide;
    // Step 5: the jump shift into a major after partner's minor.
    if (c.noSuitOfOurs() && noSuitOrMinor(c.lastStrain) && c.lastStrain < c.strain &&
        isMajorLetter(c.strain)) {
        g.newBidLevel = levelAboveCall(1);
        setJumpShift(c.strain);
        return FitRoute::Decide;
    }
    // Steps 6 and 7.
    return raisesAndRebids(c);
}

}  // namespace

void competitiveFitRule(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    // Rule 40: 16 to 18 points with four cards in partner's suit, at the one or two level.
    if (c.lastSuitLength <= 3 || g.bidderPoints < 16 || g.bidderPoints > 18 ||
        g.callLevel > '2') {
        return;
    }
    // Step 8: the decided flag, except where a step leaves it as it stands. A strain that
    // names no bid (no suit chosen) is no call: the later rules choose instead.
    if (fitRule(c) == FitRoute::Decide && !c.finished &&
        namesStrain(c.strain)) {
        c.decided = 1;
    }
}
