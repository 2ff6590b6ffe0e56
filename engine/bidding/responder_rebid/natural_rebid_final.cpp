// The final rules of the natural rebid (F1 to F32): jumps, notrump, raises to game and slam, a
// few passes and the fourth suit; the decided flag is set by every rule that settles a bid.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/natural_rebid_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool minorOrBlank(char strain) {
    return isMinorLetter(strain) || strain == kUnset;
}

bool noJumps() {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift();
}

// F3 and F4: a six-card suit with opening values, and partner's notrump passed.
void sixCardSuitAndNotrumpPass(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    // F3. A six-card suit and opening values with at most two of partner's suit: a jump in the
    // suit with 19 or more, else 3NT.
    if (!NaturalRebid::keepingContract() && r.longestLength >= 6 && r.callSuitLength <= 2 &&
        g.bidderHcp >= 13) {
        if (g.bidderHcp >= 19 &&
            (g.callLevel == '1' || (g.callLevel == '2' && r.longestStrain > g.callStrain))) {
            r.strain = r.longestStrain;
            g.newBidLevel = '3';
            setOurJumpBid();
        } else if (g.bidderHcp >= 19 && g.callLevel == '2') {
            r.strain = kNotrumpLetter;
            g.newBidLevel = '3';
        } else if (g.callLevel <= '3') {
            r.strain = kNotrumpLetter;
            g.newBidLevel = '3';
        }
    }
    // F4. Partner's notrump with our long minor and no more than 19 together: pass.
    if (r.strain != kNoStrain && !NaturalRebid::keepingContract() && r.longestIsMinor() &&
        g.combinedPoints <= 19 && ourSeatMark() == partnerLetter() &&
        r.lastCallStrain == kNotrumpLetter && NaturalRebid::partnerMadeCurrentBid()) {
        r.passDecidedFlag0();
    }
}

// F1 to F5: notrump and long-suit jumps over partner's rebid, passes of his notrump, and the
// answer to their bid over partner's preference.
void openingFinalRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    // F1. Notrump over partner's contested notrump with the unbid suit stopped.
    const bool f1 = g.callLevel <= '2' && r.strain != kNoStrain &&
                    !NaturalRebid::keepingContract() && g.bidderHcp >= 9 &&
                    r.lastCallStrain == kNotrumpLetter && r.bidSuitLength <= 1 &&
                    minorOrBlank(r.bidStrain) && r.longestStrain != r.theirStrain &&
                    r.theirStrain != kUnset && partnersBid && r.longestLength <= 5 &&
                    r.longestSharedOrMinor() && !hasVoid() && firstUnbidSuitStopped();
    if (f1) {
        r.strain = kNotrumpLetter;
    } else if (g.callLevel == '1' && r.strain != kNoStrain && !NaturalRebid::keepingContract() &&
               g.bidderHcp >= 10 && g.bidderHcp <= 12 && r.bidSuitLength <= 4 &&
               r.bidStrain == kClubLetter && r.theirStrain == kUnset && partnersBid &&
               isBalanced() && (r.longestSuitIndex == 3 || r.longestSuitIndex == 4) &&
               firstUnbidSuitStopped() && (!ourConvention("myACOLF") || isPassedHand())) {
        // F2. 2NT over partner's one-level suit after his club, balanced with 10-12.
        r.strain = kNotrumpLetter;
        setJumpShift(kNotrumpLetter);
        g.newBidLevel = '2';
    }
    // Without a strain the rules go on with F5.
    if (r.strain != kNoStrain) sixCardSuitAndNotrumpPass(r);
    // F5. Partner's new suit over their bid, short in it: notrump or a cue bid with their suit
    // stopped, partner's major raised at the three level, else pass.
    if (r.callSuitLength <= 3 && r.strain == r.lastCallStrain && r.strain != r.bidStrain &&
        r.theirStrain != kUnset && !NaturalRebid::keepingContract() &&
        ourSeatMark() == partnerLetter() && partnersBid) {
        if (g.callLevel <= '2' && checkTheirTransferOrBrozel(false) && g.bidderHcp >= 8) {
            if (!hasVoid()) {
                r.strain = kNotrumpLetter;
            } else {
                r.strain = r.theirStrain;
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                setOurSideFlagB();
            }
            g.bidDecidedFlag = 1;
        } else if (g.callLevel == '3' && r.callSuitLength == 3 && isMajorLetter(r.lastCallStrain) &&
                   r.longestIsMinor() && g.combinedPoints >= 12 && minorOrBlank(r.bidStrain)) {
            r.strain = r.lastCallStrain;
            raiseOurHighestSuitBid(r.strain);
        } else {
            r.passDecidedFlag0();
        }
    }
}

// F6 to F14. True when the block has ended.
bool minorAndPassRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    const bool keeping = NaturalRebid::keepingContract();
    // F6. Partner's four-level suit over their bid, raised with four.
    if ((isMinorLetter(r.strain) || r.strain == kNoStrain) && r.bidLevel == '1' &&
        r.lastCallStrain != kNotrumpLetter && ourSeatMark() == kUnset && r.theirStrain != kUnset &&
        g.callLevel == '4' && r.lastCallStrain != r.bidStrain && r.callSuitLength >= 4 &&
        r.strain == r.lastCallStrain && g.combinedPoints >= 10 && !keeping &&
        !ourSideMadeJumpBid()) {
        raiseOurHighestSuitBid(r.strain);
        r.decided = 1;
        return true;
    }
    const bool partnersNewMinor = isMinorLetter(r.strain) && r.strain == r.lastCallStrain &&
                                  r.strain != r.bidStrain && !keeping;
    // F7. Partner's new minor raised with four, to five over their bid with five and values.
    if (partnersNewMinor && g.combinedPoints >= 10 && r.callSuitLength >= 4 && noJumps()) {
        if (g.callLevel == '3' && partnersBid && r.callSuitLength >= 5 && g.combinedPoints >= 13 &&
            r.theirStrain != kUnset && lengthOfSuit(theirLastBidStrainIndex()) <= 1) {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(r.strain);
        r.decided = 1;
        return true;
    }
    // F8. Partner's new minor with 8 or fewer: pass. Not below game when our strong opening
    // forces to game (partner's strong 2c): the weak hand has to keep the bidding open.
    if (partnersNewMinor && g.bidderHcp <= 8 && r.callSuitLength <= 4 && noJumps() &&
        (!ourStrongOpeningForcesToGame() || isGameContract())) {
        r.passDecidedFlag0();
        return true;
    }
    // F9. Notrump over their bid with a stopper, 10-11 and no fit.
    if (g.callLevel <= '2' && r.strain != kNoStrain && !keeping && g.bidderHcp >= 10 &&
        g.bidderHcp <= 11 && r.bidSuitLength <= 2 && r.callSuitLength <= 3 &&
        isMinorLetter(r.bidStrain) && r.bidStrain != r.lastCallStrain &&
        r.longestStrain != r.theirStrain && r.theirStrain != kUnset && partnersBid &&
        r.longestLength <= 4 && r.longestSharedOrMinor() && !hasVoid() &&
        checkTheirTransferOrBrozel(true) && noJumps()) {
        r.strain = kNotrumpLetter;
        r.decided = 1;
        return true;
    }
    // F10. Partner's rebid after our two-over-one under Acol: pass.
    if (g.callLevel <= '2' && r.strain == kNoStrain && !keeping && g.bidderHcp >= 10 &&
        g.bidderHcp <= 11 && r.bidSuitLength <= 2 && r.callSuitLength >= 2 &&
        r.bidStrain == r.lastCallStrain && r.theirStrain == kUnset && partnersBid &&
        ourSideMadeTwoOverOne() && ourConvention("myACOLF")) {
        r.passDecidedFlag0();
        return true;
    }
    // F11. Notrump after partner's major and our major, 10-11 and no fit.
    if (g.callLevel <= '2' && (isMinorLetter(r.strain) || r.strain == kNoStrain) && !keeping &&
        g.bidderHcp >= 10 && g.bidderHcp <= 11 && r.bidSuitLength <= 2 && r.callSuitLength <= 3 &&
        r.bidStrain >= kHeartLetter && isMajorLetter(r.savedStrain) && r.theirStrain == kUnset &&
        r.longestLength <= 5 && !hasVoid()) {
        r.strain = kNotrumpLetter;
        r.decided = 1;
        return true;
    }
    // F12. Our five-card major after partner's two-level minor, with playing strength.
    if (g.bidderPoints >= 10 && r.theirStrain == kUnset && isMinorLetter(r.lastCallStrain) &&
        r.lastCallLevel == '2' && r.longestLength >= 5 && r.longestIsMajor() &&
        playingTricksLongSuit() + r.longestLength >= 9 && r.lastCallStrain != r.bidStrain &&
        r.callSuitLength <= 3 && r.bidSuitLength <= 2) {
        g.bidDecidedFlag = 1;
        r.strain = r.longestStrain;
        r.decided = 1;
        return true;
    }
    // F13. Partner's 2C after his diamonds, 12 or fewer: pass.
    if (g.bidderPoints <= 12 && r.theirStrain == kUnset && r.strain == kClubLetter &&
        r.lastCallStrain == kClubLetter && r.callSuitLength <= 4 && r.bidStrain == kDiamondLetter &&
        !partnerMadeJumpShift() && g.callLevel == '2') {
        r.passDecidedFlag0();
        return true;
    }
    // F14. No strain, or a pass decided: the block ends.
    return r.strain == kNoStrain || keeping;
}

// F15 to F29. True when the block has ended.
bool suitAndNotrumpRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const auto decide = [&r] {
        r.decided = 1;
        return true;
    };
    // F15. Our good six-card suit instead of partner's new suit.
    if (g.combinedPoints >= 10 && r.theirStrain == kUnset && r.strain == r.lastCallStrain &&
        r.strain != r.bidStrain && r.callSuitLength <= 2 && r.bidSuitLength <= 1 &&
        r.longestLength >= 6 && r.longestStrain != r.lastCallStrain &&
        cardOf(r.longestStrain, 1) >= kJack) {
        r.strain = r.longestStrain;
        setOurSideFlagB();
        return decide();
    }
    // F16. Fourth suit forcing without a stopper in it.
    const bool invitingValues =
        (g.bidderHcp >= 11 && g.bidderHcp <= 12 && r.longestLength >= 4) ||
        (g.bidderHcp == 13 && r.longestLength == 4 && lengthOf(r.strain) < 4);
    if (!isPassedHand() && g.callLevel <= '2' && theirLastBid(kCallLetter) == kUnset &&
        (r.bidSuitLength <= 2 || (r.bidSuitLength == 3 && isMinorLetter(r.bidStrain))) &&
        r.callSuitLength <= 3 && invitingValues &&
        (r.strain == r.lastCallStrain || r.strain == r.bidStrain) &&
        unbidFourthSuit(r.jumpShifted != 0) != kNoStrain && !firstUnbidSuitStopped()) {
        setOurSideFlagB();
        g.auctionCharD = g.actingLetter;
        raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
        g.newBidLevel = '1';
        r.strain = unbidFourthSuit(false);
        return decide();
    }
    // F17. 3NT over partner's minor with their suit double-stopped and no shortness.
    if (g.callLevel <= '3' && r.strain == r.lastCallStrain && isMinorLetter(r.strain) &&
        r.callSuitLength <= 4 && g.bidderHcp >= 10 && r.theirStrain != kUnset &&
        theirHighestSuitBid() == kNoStrain && !hasVoid() && !hasSingleton() &&
        checkTheirTransferOrBrozel(false) && checkTheirTransferOrBrozel(true) &&
        ourSeatMark() == partnerLetter()) {
        g.newBidLevel = '3';
        r.strain = kNotrumpLetter;
        return decide();
    }
    // F18. Their three-level bid over our lower suit, a doubleton at most: the contract stands.
    //      "The current bid is an opponent's" is read as the natural rebid choice defines it:
    //      a seat's own bid, so a redoubled contract does not count either, though this rule's
    //      own gloss names only the doubled one.
    if (r.strain != r.theirStrain && currentCallByOpponent() && r.strain == r.bidStrain &&
        r.strain != r.lastCallStrain && r.strain < g.callStrain && g.callLevel >= '3' &&
        r.bidSuitLength <= 2 && g.combinedPoints <= 12 && ourSeatMark() == partnerLetter()) {
        g.keepContractMark = 1;
        return true;
    }
    // F19 and F20. Notrump over partner's one-level suit in a quiet auction.
    const bool quietNewSuit = r.theirStrain == kUnset && r.bidStrain != r.lastCallStrain &&
                              g.callLevel == '1' && r.callSuitLength <= 3 &&
                              r.strain == r.lastCallStrain;
    if (quietNewSuit && g.bidderHcp >= 10 && g.bidderHcp <= 12 && !hasVoid() && !hasSingleton() &&
        firstUnbidSuitStopped()) {
        g.newBidLevel = '2';
        r.strain = kNotrumpLetter;
        setJumpShift(kNotrumpLetter);
        return decide();
    }
    if (quietNewSuit && g.bidderHcp <= 10 && r.lastCallStrain == kSpadeLetter &&
        r.longestLength <= 5) {
        const bool spadeRaiseHand = r.bidSuitLength <= 2 && r.callSuitLength == 3 &&
                                    cardOf(kSpadeLetter, 1) >= kQueen && partnersBid &&
                                    minorOrBlank(r.bidStrain) && g.combinedPoints >= 10 &&
                                    !hasVoid() && unbidSuitFiveOrGoodFour() == kNoStrain;
        if (!spadeRaiseHand) {
            g.newBidLevel = '1';
            r.strain = kNotrumpLetter;
            return decide();
        }
    }
    // F21. Partner's double of their four-level save below our suit: pass (Advanced).
    const char ourTop = ourHighestSuitBid();
    const char theirTop = theirHighestSuitBid();
    if (g.levelAdvanced && r.strain != r.theirStrain && ourTop == r.strain &&
        r.strain == r.bidStrain && g.callLevel >= '4' && r.lastCallMark == kDoubledMark &&
        r.theirStrain != kUnset && theirTop != kNoStrain && theirTop < r.strain &&
        g.combinedPoints <= 11 && rhoIsPassedHand()) {
        g.keepContractMark = 1;
        return true;
    }
    // F22. A weak jump in our suit without a help-suit game try.
    if (ourTop == r.strain && r.strain != r.lastCallStrain && r.theirStrain == kUnset &&
        r.callSuitLength <= 3 && g.combinedPoints <= 8 && g.callLevel <= '3' &&
        ourTop == r.bidStrain && !jumped && !ourConvention("myHelpSuitGF")) {
        r.jump();
        setOurJumpBid();
        return decide();
    }
    // F23. Partner's 4NT after our 2NT, not asking: pass.
    if (r.strain == r.bidStrain && r.savedLevel == '2' && r.savedStrain == kNotrumpLetter &&
        r.lastCallLevel == '4' && r.lastCallStrain == kNotrumpLetter &&
        g.auctionLetterPair[2] == kNoStrain && g.bidderHcp <= 13 && !hasVoid()) {
        r.passDecidedFlag0();
        return true;
    }
    // F24. Our long suit instead of partner's minor with playing strength.
    if (g.callLevel <= '2' && g.bidderHcp >= 9 && (r.theirStrain == kUnset || theirSideBidFlag()) &&
        r.strain != r.lastCallStrain && r.strain == r.bidStrain && isMinorLetter(r.strain) &&
        r.longestLength >= 5 && playingTricksLongSuit() + r.longestLength >= 8) {
        r.strain = r.longestStrain;
        return decide();
    }
    // F25. Fourth suit forcing with our major and game values (Advanced), when there is a
    // fourth suit to name: after a jump of ours the chooser finds none, and a chosen call
    // with no strain would leave the seat without a call.
    if (g.levelAdvanced && ourTop == kNoStrain && g.callLevel <= '2' && r.theirStrain == kUnset &&
        r.bidSuitLength >= 4 && isMinorLetter(r.strain) && r.strain == r.bidStrain &&
        r.bidStrain != r.lastCallStrain && r.callSuitLength <= 2 && isMajorLetter(r.savedStrain) &&
        r.savedStrain == r.longestStrain && g.bidderHcp >= 11 && !hasVoid() &&
        firstUnbidSuitStopped() && g.combinedPoints >= 15 && holdsFourCardMajor() &&
        unbidFourthSuit(false) != kNoStrain) {
        prepareFourthSuitForcing(r.strain);
        return decide();
    }
    // F26. Notrump instead of partner's minor in a quiet auction.
    if (g.callLevel <= '3' && r.strain == r.lastCallStrain && isMinorLetter(r.strain) &&
        g.bidderHcp >= 10 && r.callSuitLength <= 3 && r.theirStrain == kUnset && !hasVoid()) {
        r.strain = kNotrumpLetter;
        return decide();
    }
    // F27. Notrump over their bid with both majors stopped.
    if (g.callLevel == '2' && r.savedLevel == '1' && r.bidSuitLength <= 4 &&
        isMinorLetter(r.lastCallStrain) && g.bidderHcp >= 10 && g.bidderHcp <= 12 &&
        r.strain == r.bidStrain && isMinorLetter(r.strain) && r.strain != r.lastCallStrain &&
        !jumped && theirSideBidFlag() && !hasVoid() && suitStopper(kSpades) &&
        suitStopper(kHearts)) {
        r.strain = kNotrumpLetter;
        return decide();
    }
    // F28. Notrump after partner's jump shift, a six-card minor beside a minor honour.
    if (r.strain != kNoStrain && r.strain != kNotrumpLetter && g.callLevel <= '3' &&
        r.savedLevel == '1' && r.savedStrain == kNotrumpLetter &&
        !NaturalRebid::keepingContract() && g.bidderHcp <= 11 && r.bidSuitLength <= 2 &&
        r.callSuitLength <= 2 && r.bidStrain >= kHeartLetter && r.bidStrain != r.lastCallStrain &&
        partnersBid && r.longestLength == 6 && r.longestSharedOrMinor() && !hasVoid() &&
        isMinorLetter(firstSideSuitWithHonour()) && !jumped && partnerMadeJumpShift() &&
        lengthOf(r.strain) <= 1) {
        r.strain = kNotrumpLetter;
        return decide();
    }
    // F29. Game in our raised major over partner's three-level try.
    if (g.combinedPoints >= 9 && g.callLevel == '3' && r.bidStrain == r.savedStrain &&
        r.bidStrain >= kHeartLetter && r.bidSuitLength == 3 && r.theirStrain == kUnset &&
        r.strain != r.lastCallStrain && workRank(ourHighestSuitBidIndex(), 1) >= kJack &&
        r.strain == r.bidStrain && !ourConvention("myHelpSuitGF")) {
        g.newBidLevel = '4';
        setOurJumpBid();
        return decide();
    }
    return false;
}

// F30. A raise of partner's strain or our bid strain: the level by the values.
void raiseRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    const bool jumped = ourSideMadeJumpBid() != 0;
    raiseOurHighestSuitBid(r.strain);
    const auto decideAt = [&r, &g](char level, bool jumpBid) {
        g.newBidLevel = level;
        if (jumpBid) setOurJumpBid();
        r.decided = 1;
    };
    const auto standWeak = [&g] {
        g.keepContractMark = 1;
        raiseOurHighestSuitBid(kNoStrain);
    };
    // A passed hand's four-level jump in our suit over their bid.
    if (g.combinedPoints >= 12 && g.combinedPoints <= 14 && theirHighestSuitBid() != kNoStrain &&
        g.callLevel <= '3' && partnersBid && r.lastCallLevel <= '3' && r.strain == r.bidStrain &&
        r.strain > r.lastCallStrain && isPassedHand()) {
        g.newBidLevel = '4';
        setJumpShift(r.strain);
        r.decided = 1;
        return;
    }
    // Jumps to three with invitational values.
    if ((g.bidderHcp >= 11 && g.callLevel <= '2' && partnersBid && r.strain == r.bidStrain &&
         r.strain > r.lastCallStrain && r.savedLevel == '1') ||
        (g.bidderHcp >= 10 && g.callLevel == '1' && partnersBid && r.strain == r.lastCallStrain &&
         r.strain != r.bidStrain) ||
        (g.combinedPoints >= 15 && g.callLevel == '2' && r.strain > g.callStrain && partnersBid &&
         r.strain == r.bidStrain && r.strain != r.lastCallStrain && r.bidSuitLength >= 5 &&
         r.callSuitLength == 0) ||
        (g.bidderHcp >= 10 && g.callLevel <= '2' && partnersBid && r.strain == r.bidStrain &&
         r.strain > g.callStrain && r.savedStrain == kNotrumpLetter && r.savedLevel == '1')) {
        decideAt('3', true);
        return;
    }
    // A weak passed hand lets partner's suit stand between passed opponents. Not below game
    // when our strong opening forces to game (partner's strong 2c): the raise below keeps the
    // bidding open.
    if (g.bidderHcp <= 8 && g.callLevel >= '2' && r.strain == r.lastCallStrain &&
        r.callSuitLength <= 3 && !jumped && isPassedHand() && lhoIsPassedHand() &&
        (!ourStrongOpeningForcesToGame() || isGameContract())) {
        standWeak();
        return;
    }
    // A one-level jump with four of our bid strain.
    if (r.bidSuitLength >= 4 && r.callSuitLength <= 3 && g.bidderHcp >= 10 && g.callLevel == '1' &&
        r.strain == r.bidStrain && !jumped) {
        decideAt('3', true);
        setOurSideFlagB();
        return;
    }
    if (r.theirStrain == kUnset) {
        // (a) A small slam with a long suit, aces and a fit.
        if (r.bidSuitLength >= r.callSuitLength && r.bidSuitLength >= 2 && g.combinedPoints >= 17 &&
            g.callLevel == '4' && r.strain == r.bidStrain && aceCount() >= 2 &&
            r.longestLength >= 7 && !jumped &&
            (cardOf(r.longestStrain, 1) != kAce || aceCount() >= 3)) {
            g.newBidLevel = '6';
            r.strain = r.bidStrain;
            r.decided = 1;
            return;
        }
        // (b) A weak passed hand with a singleton in the fourth suit lets partner play.
        const auto singletonFourthSuit = [&r] {
            const char fourth = unbidFourthSuit(r.jumpShifted != 0);
            return lengthOf(fourth) == 1 && cardOf(fourth, 1) != kAce;
        };
        if (r.lastCallLevel == '1' && g.callLevel == '1' && partnersBid && g.bidderHcp <= 6 &&
            r.savedStrain != kNotrumpLetter && isPassedHand() && singletonFourthSuit()) {
            standWeak();
            g.bidDecidedFlag = 0;
            return;
        }
        // (c) A passed hand's jump in partner's suit.
        if (g.combinedPoints >= 10 && g.callLevel == '1' && partnersBid &&
            r.strain == r.lastCallStrain && r.savedLevel == '1' && isPassedHand()) {
            decideAt('3', true);
            return;
        }
        // (d) Partner's two-level rebid with the fourth suit unbid, weak and short: pass.
        if (r.lastCallLevel == '2' && partnersBid && g.callLevel == '2' &&
            g.userCallMeaningA == 0 && g.bidderHcp <= 8 && r.savedStrain != kNotrumpLetter &&
            unbidFourthSuit(r.jumpShifted != 0) != kNoStrain && r.bidSuitLength <= 1 &&
            r.callSuitLength <= 2) {
            standWeak();
            g.bidDecidedFlag = 0;
            r.decided = 1;
            return;
        }
    }
    // Last: 3NT instead of our minor after partner's jump shift in a forcing auction.
    if (g.bidderPoints <= 8 && partnerMadeJumpShift() && r.bidSuitLength <= 3 &&
        g.callLevel == '3' && isMinorLetter(r.strain) && r.strain == r.bidStrain &&
        r.strain < g.callStrain && r.gameForcing != 0) {
        r.strain = kNotrumpLetter;
    }
    r.decided = 1;
}

// F31 and F32: a new suit or 2NT over their bid; decided in every case.
void closingRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    // F31. A good unbid suit over their bid instead of our saved strain.
    const char goodSuit = unbidSuitFiveOrGoodFour();
    if (g.callLevel <= '3' && r.strain == r.savedStrain && isMinorLetter(r.lastCallStrain) &&
        r.callSuitLength <= 3 && g.bidderHcp >= 10 && r.theirStrain != kUnset &&
        theirHighestSuitBid() == kNoStrain && goodSuit > r.lastCallStrain &&
        ourSeatMark() == kUnset) {
        r.strain = goodSuit;
        r.decided = 1;
        return;
    }
    // F32. A passed hand's 2NT over their bid with a long minor and their suit stopped.
    if (r.strain == kNotrumpLetter && r.theirStrain != kUnset && g.callLevel == '1' &&
        r.bidStrain != r.lastCallStrain && g.bidderHcp >= 10 && g.bidderHcp <= 12 &&
        r.longestLength >= 5 && r.longestIsMinor() && r.longestStrain != r.theirStrain &&
        !hasVoid() && checkTheirJacobyTransfer(true) && isPassedHand() &&
        theirSavedCallA(kCallLetter) == kUnset) {
        g.newBidLevel = '2';
        setJumpShift(kNotrumpLetter);
    }
    r.decided = 1;
}

}  // namespace

void naturalRebidFinalRules(NaturalRebid& r) {
    openingFinalRules(r);
    if (minorAndPassRules(r)) return;
    if (suitAndNotrumpRules(r)) return;
    if (r.strain != r.theirStrain && (r.strain == r.lastCallStrain || r.strain == r.bidStrain)) {
        raiseRules(r);
        return;
    }
    closingRules(r);
}
