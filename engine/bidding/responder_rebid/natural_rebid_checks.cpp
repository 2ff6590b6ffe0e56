// The second stage of the natural rebid: the checks (B), the cue bid and the pass exit, the
// level rules (C) and the long-suit rule (D), then the final rules.
#include <cstdint>

#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool minorOrBlank(char strain) {
    return isMinorLetter(strain) || strain == kUnset;
}

bool gameForcingClearOrGame(const NaturalRebid& r) {
    return r.gameForcing == 0 || isGameContract();
}

// B0: a weak hand facing partner's jump shift in a game-forcing auction is not passed out by
// the weak checks.
bool weakChecksSkipped(const NaturalRebid& r) {
    const AGlobal& g = sharedGlobal();
    return g.bidderPoints <= 8 && partnerMadeJumpShift() && g.callLevel >= '3' &&
           g.callStrain > r.strain && r.gameForcing != 0 && isGameContract() &&
           ((r.strain == r.lastCallStrain && r.strain >= kHeartLetter && g.callLevel <= '3') ||
            ((isMinorLetter(r.strain) || r.strain == kNoStrain) && g.callLevel <= '4'));
}

// B1 to B5. True when the block has ended.
bool weakChecks(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    // B1. Competitive raise of our suit between passed opponents (Advanced).
    if (g.levelAdvanced && g.combinedPoints >= 10 && g.callLevel <= '3' && r.gameForcing == 0 &&
        currentCallByOpponent() && r.strain == r.bidStrain && ourSeatMark() == kUnset &&
        theirHighestSuitBid() != kNoStrain && r.callSuitLength <= 3 &&
        r.bidStrain != r.lastCallStrain && r.bidSuitLength >= 4 && !partnerIsPassedHand() &&
        rhoIsPassedHand() && lhoIsPassedHand()) {
        raiseOurHighestSuitBid(r.strain);
        g.bidDecidedFlag = 1;
        r.decided = 1;
        return true;
    }
    // B2. A weak hand below a three-level bid in a higher strain: pass.
    if (g.bidderPoints <= 8 && g.callLevel >= '3' && g.callStrain > r.strain &&
        gameForcingClearOrGame(r)) {
        r.passDecided();
        return false;
    }
    // B3. 2NT after our Stayman, balanced with their suit stopped.
    if (g.bidderHcp >= 8 && r.longestLength <= 4 && r.callSuitLength <= 3 && g.callLevel == '2' &&
        g.callStrain == r.strain && r.bidStrain == kNotrumpLetter && !partnerMadeJumpShift() &&
        r.gameForcing == 0 && !ourSideMadeJumpBid() && ourSideBidStayman() &&
        !ourConvention("myMajOnly") && ourSeatMark() == partnerLetter() &&
        checkTheirJacobyTransfer(true) && isBalanced()) {
        r.strain = kNotrumpLetter;
        return false;
    }
    const bool noJumps = !partnerMadeJumpShift() && !ourSideMadeJumpBid();
    if (g.bidderPoints <= 9 && r.callSuitLength <= 3 && g.callStrain == r.strain &&
        r.bidStrain > r.lastCallStrain && noJumps && gameForcingClearOrGame(r)) {
        // B4. A weak hand passes partner's lower suit.
        r.passDecided();
    } else if (g.bidderPoints <= 9 && r.savedStrain == kNotrumpLetter && r.callSuitLength <= 3 &&
               g.callStrain == r.strain && r.bidStrain < r.lastCallStrain && noJumps &&
               gameForcingClearOrGame(r) &&
               !(g.bidDecidedFlag != 0 && r.strain == kNotrumpLetter)) {
        // B5. After our notrump a weak hand passes partner's higher suit.
        r.passDecided();
    }
    return false;
}

// B6 to B18. True when the block has ended.
bool strengthChecks(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    // B6. Notrump with both shown suits stopped after our jump (Advanced).
    if (g.levelAdvanced && g.bidderPoints >= 6 && r.callSuitLength <= 2 && r.bidLevel != kUnset &&
        r.bidStrain == r.lastCallStrain && r.lastCallStrain == r.strain && g.callLevel == '3' &&
        r.gameForcing == 0 && ourSideMadeJumpBid() && theirSeatMark() != kUnset && !hasVoid() &&
        bothOtherSuitsStopped() && theirSavedCallA(kCallLetter) == kUnset &&
        checkTheirJacobyTransfer(true)) {
        r.strain = kNotrumpLetter;
        return true;
    }
    // B7. A weak hand passes partner's rebid suit.
    if (g.bidderPoints <= 9 && r.callSuitLength <= 4 && r.bidLevel != kUnset &&
        r.bidStrain == r.lastCallStrain && r.lastCallStrain == r.strain &&
        !partnerMadeJumpShift() && g.callLevel >= '2') {
        r.passDecided();
        return true;
    }
    // B8. Raise of partner's new suit at the two level.
    if (g.combinedPoints >= 13 && g.callLevel == '2' && r.callSuitLength >= 4 &&
        r.bidLevel != kUnset && r.strain == r.lastCallStrain && r.strain != r.bidStrain &&
        !partnerMadeJumpShift()) {
        raiseOurHighestSuitBid(r.lastCallStrain);
        g.newBidLevel = '1';
        g.bidDecidedFlag = 1;
        r.decided = 1;
        return true;
    }
    // B9. A long major over partner's 1NT.
    if (g.bidderPoints <= 9 && r.theirStrain == kUnset && r.lastCallStrain == kNotrumpLetter &&
        r.strain != kNotrumpLetter && r.lastCallLevel == '1' && r.longestLength >= 6 &&
        r.longestIsMajor()) {
        g.bidDecidedFlag = 1;
        r.strain = r.longestStrain;
        r.decided = 1;
        return true;
    }
    // B10. A weak hand passes partner's notrump.
    if (g.bidderPoints <= 9 && r.lastCallStrain == kNotrumpLetter &&
        (r.savedStrain == kNotrumpLetter || r.lastCallLevel == '1')) {
        r.passDecided();
        return true;
    }
    // B11. Partner's suit in a quiet auction: raised with four good cards, else passed when weak.
    if (r.theirStrain == kUnset && r.strain == r.lastCallStrain) {
        if (g.combinedPoints >= 9 && g.callLevel == '2' && r.gameForcing == 0 &&
            r.bidStrain != r.lastCallStrain && r.callSuitLength >= 4 &&
            cardOf(r.lastCallStrain, 2) >= kJack) {
            raiseOurHighestSuitBid(r.lastCallStrain);
            g.newBidLevel = '1';
            g.bidDecidedFlag = 1;
            r.decided = 1;
            return true;
        }
        if (g.combinedPoints <= 9 && g.callLevel >= '2' && gameForcingClearOrGame(r)) {
            r.passDecided();
            return true;
        }
    }
    // B12. Partner's contested notrump and a weak balanced hand: pass.
    if (r.lastCallStrain == kNotrumpLetter && r.theirStrain != kUnset && partnersBid &&
        g.bidderHcp <= 9 && g.callLevel >= '2' && isBalanced()) {
        r.passDecided();
        return true;
    }
    // B13. Partner's two-level minor, our major with a doubleton at most: pass.
    if (isMinorLetter(r.lastCallStrain) && partnersBid && r.savedStrain != kNotrumpLetter &&
        g.bidderHcp <= 5 && g.combinedPoints <= 12 && g.callLevel == '2' && r.bidSuitLength <= 1 &&
        r.callSuitLength >= 2 && r.bidStrain >= kHeartLetter && r.bidStrain > r.lastCallStrain &&
        r.strain == r.bidStrain && r.longestLength <= 6) {
        r.passDecided();
        return true;
    }
    // B14. Partner's one-level major over our minor with three cards and little: pass
    // (Advanced).
    if (g.levelAdvanced && partnersBid && r.theirStrain == kUnset &&
        r.savedStrain != kNotrumpLetter && r.lastCallStrain >= kHeartLetter && g.bidderHcp <= 6 &&
        g.combinedPoints <= 9 && g.callLevel == '1' && r.bidSuitLength <= 1 &&
        r.callSuitLength == 3 && isMinorLetter(r.bidStrain) && r.longestLength <= 5) {
        r.passDecided();
        return true;
    }
    // B15. The opponents bid partner's suit over him at the three level: pass.
    if (r.strain == r.lastCallStrain && !partnersBid && r.theirStrain != kUnset &&
        theirLastBid(kCallStrain) == r.lastCallStrain && theirSeatMark() != kUnset &&
        g.bidderHcp <= 9 && g.callLevel >= '3' && r.bidSuitLength <= 1) {
        r.passDecided();
        return true;
    }
    // B16. Our long major over partner's minor raised at the three level in competition.
    if (partnersBid && isMinorLetter(r.lastCallStrain) && r.theirStrain != kUnset &&
        r.strain == r.lastCallStrain && theirSeatMark() != kUnset && g.combinedPoints >= 11 &&
        g.callLevel == '3' && r.bidSuitLength <= 3 && r.callSuitLength <= 3 &&
        minorOrBlank(r.bidStrain) && r.longestLength >= 5 &&
        playingTricksLongSuit() + r.longestLength >= 7 && r.longestIsMajor() &&
        theirLastBid(kCallLevel) == '1' && r.longestStrain != r.theirStrain) {
        r.strain = r.longestStrain;
        g.newBidLevel = '1';
        r.decided = 1;
        return true;
    }
    // B17. Cue bid of their suit with a strong hand and no fit.
    if (!NaturalRebid::keepingContract() && r.theirStrain != kUnset &&
        r.strain != r.lastCallStrain && theirSeatMark() != kUnset && g.bidderHcp >= 13 &&
        minorOrBlank(r.bidStrain) && r.callSuitLength <= 2 && r.bidSuitLength <= 3 &&
        g.combinedPoints >= 16) {
        r.decided = 1;
        r.strain = r.theirStrain;
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return true;
    }
    // B18. A pass decided above ends the block.
    return NaturalRebid::keepingContract();
}

// Where a level rule sends the block.
enum class LevelRoute {
    LongSuit,   // to the long-suit rule (D)
    OnOrFinal,  // to D with a strain, to the final rules without
};

bool isFourFourFourOne() {
    return notFour441() == 0;
}

// C1 to C8: notrump with their suit stopped, our partner's jump shift, quiet notrump raises,
// a doubled rebid. True when one acted, with its route.
bool notrumpLevelRules(NaturalRebid& r, LevelRoute& route) {
    AGlobal& g = sharedGlobal();
    const bool noOwnSuit = r.longestLength <= 6 && ourHighestSuitBid() == kNoStrain;
    // C1. Notrump instead of partner's suit with their suit stopped.
    if (r.strain == r.lastCallStrain && g.callLevel <= '3' && r.bidStrain != r.lastCallStrain &&
        r.theirStrain != kUnset && checkTheirTransferOrBrozel(true) && noOwnSuit &&
        !partnerMadeJumpShift() && g.bidderHcp >= 10 && g.bidderPoints <= 12 &&
        r.callSuitLength <= 3) {
        r.strain = kNotrumpLetter;
        route = LevelRoute::LongSuit;
        return true;
    }
    // C2. Notrump instead of a minor with their suit stopped and opening values.
    if (g.callLevel <= '3' && r.theirStrain != kUnset && checkTheirTransferOrBrozel(true) &&
        (isMinorLetter(r.strain) || r.strain == kNoStrain) && noOwnSuit &&
        !partnerMadeJumpShift() && g.bidderPoints >= 12 && r.callSuitLength <= 3) {
        r.strain = kNotrumpLetter;
        route = LevelRoute::LongSuit;
        return true;
    }
    const bool jumpShiftHearts = !isGameContract() && noOwnSuit && r.bidStrain == kSpadeLetter &&
                                 r.lastCallStrain == kHeartLetter && partnerMadeJumpShift() &&
                                 g.bidderPoints <= 9;
    // C3. Four spades with three of them over partner's jump shift in hearts.
    if (jumpShiftHearts && g.callLevel == '3' && r.bidSuitLength == 3) {
        g.newBidLevel = '4';
        route = LevelRoute::OnOrFinal;
        return true;
    }
    // C4. Otherwise notrump over it.
    if (jumpShiftHearts && g.callLevel <= '3' && r.callSuitLength <= 3) {
        r.strain = kNotrumpLetter;
        route = LevelRoute::LongSuit;
        return true;
    }
    // C5. Notrump after our jump with the unbid suits stopped.
    if (g.callLevel <= '3' && r.theirStrain == kUnset && !theirSideBidFlag() && noOwnSuit &&
        ourSideMadeJumpBid() && g.bidderHcp >= 10 && r.callSuitLength <= 2 &&
        countStoppedUnbidSuits() >= 2) {
        r.strain = kNotrumpLetter;
        route = LevelRoute::LongSuit;
        return true;
    }
    // C6. Raise of partner's 1NT: two, or three with 12 and two suits stopped.
    const bool fourFourFourOne = isFourFourFourOne();
    if (r.lastCallStrain == kNotrumpLetter && r.lastCallLevel == '1' && r.theirStrain == kUnset &&
        !theirSideBidFlag() &&
        (isBalanced() || (fourFourFourOne && suitWithLength(1) == r.bidStrain)) &&
        ourHighestSuitBid() == kNoStrain && g.bidderHcp >= 10 && g.bidderHcp <= 12 &&
        firstUnbidSuitStopped()) {
        r.strain = kNotrumpLetter;
        if (g.bidderHcp == 12 && countStoppedUnbidSuits() >= 2 &&
            !(fourFourFourOne && r.bidStrain < kHeartLetter)) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        route = LevelRoute::LongSuit;
        return true;
    }
    // C7. Partner's suit doubled at the three level: pass.
    if (g.callLevel >= '3' && r.strain == r.lastCallStrain && r.lastCallMark == kDoubledMark) {
        r.passDecidedFlag0();
        route = LevelRoute::OnOrFinal;
        return true;
    }
    // C8. The level rules below raise partner's strain or our bid strain only.
    if (!(r.strain == r.lastCallStrain || (r.strain == r.bidStrain && r.strain != r.theirStrain))) {
        route = LevelRoute::OnOrFinal;
        return true;
    }
    return false;
}

// C9 to C16: slam and game levels, jumps with a fit.
bool raiseLevelRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    // C9. Slam try in clubs with aces and shortness in their suit.
    const std::int32_t aces = aceCount();
    const bool kingOfPartners =
        cardOf(r.lastCallStrain, 1) == kKing || cardOf(r.lastCallStrain, 2) == kKing;
    if (g.combinedPoints >= 19 && r.strain == kClubLetter && g.callLevel == '5' && partnersBid &&
        r.theirStrain > r.strain && r.jumpShifted != 0 &&
        (aces >= 2 || (aces == 1 && kingOfPartners)) &&
        (suitWithLength(0) == r.theirStrain ||
         (suitWithLength(1) == r.theirStrain && !singletonHonourNotAce()))) {
        raiseOurHighestSuitBid(r.strain);
        return true;
    }
    // C10. Partner's five-level bid stands.
    if (g.callLevel >= '5' && partnersBid && (g.callLevel > '5' || r.strain <= g.callStrain)) {
        r.passDecided();
        return true;
    }
    // C11. Game in a major with four-card support and shortness (Advanced).
    if (g.levelAdvanced && g.combinedPoints >= 13 && r.savedLevel == '1' &&
        r.strain >= kHeartLetter && r.callSuitLength >= 4 && (hasSingleton() || hasVoid())) {
        g.newBidLevel = '4';
        return true;
    }
    const bool jumped = ourSideMadeJumpBid() != 0;
    const auto jumpStrong = [&r] {
        r.jump();
        setOurJumpBid();
        setOurSideFlagB();
    };
    // C12. A jump in our bid strain with four of partner's suit and game values.
    if (r.callSuitLength >= 4 && g.callLevel <= '2' && r.strain == r.bidStrain &&
        g.combinedPoints >= 13 && !jumped) {
        jumpStrong();
        return true;
    }
    // C13. A jump with three-card support and extra values, or after our two-over-one.
    if (r.bidSuitLength >= 3 && !jumped &&
        ((r.bidStrain != kClubLetter && r.callSuitLength <= 2 && g.combinedPoints >= 16 &&
          g.callLevel <= '3' && r.strain == r.bidStrain) ||
         (g.bidderHcp >= 13 && g.callLevel == '2' && r.strain == r.lastCallStrain &&
          ourSideMadeTwoOverOne()))) {
        jumpStrong();
        return true;
    }
    // C14. Game in our major.
    if (r.strain == r.bidStrain && r.strain != g.callStrain && r.strain >= kHeartLetter &&
        !jumped && g.combinedPoints >= 13 && g.callLevel <= '3' && r.gameForcing == 0 &&
        (g.bidderHcp >= 10 || (g.bidderHcp >= 7 && g.bidderHcp <= 9 && r.bidSuitLength >= 2) ||
         (g.bidderHcp <= 6 && r.bidSuitLength >= 3))) {
        g.newBidLevel = '4';
        return true;
    }
    return false;
}

// C15 to C28, with their routes; C28's failure goes on to the final rules.
LevelRoute lateLevelRules(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const auto notrumpCheapest = [&r, &g] {
        g.newBidLevel = '1';
        r.strain = kNotrumpLetter;
    };
    // C15. Notrump over partner's 1NT rebid, balanced with 10-12.
    if (g.callLevel == '1' && (r.bidSuitLength <= 2 || isMinorLetter(r.bidStrain)) &&
        g.bidderPoints >= 10 && g.bidderPoints <= 12 && r.strain == r.bidStrain && !jumped &&
        isBalanced() && r.lastCallStrain == kNotrumpLetter) {
        notrumpCheapest();
        return LevelRoute::LongSuit;
    }
    // C16. A passed hand jumps in our bid strain.
    if (g.callLevel == '1' && isPassedHand() && g.bidderPoints >= 10 && r.strain == r.bidStrain &&
        !jumped) {
        r.jump();
        setOurJumpBid();
        setOurSideFlagB();
        return LevelRoute::OnOrFinal;
    }
    // C17. Notrump after our jump shift over 2NT, balanced and strong.
    if (partnersBid && r.callSuitLength <= 3 && !g.levelAdvanced &&
        r.savedStrain == kNotrumpLetter && r.savedLevel == '2' && isMinorLetter(r.bidStrain) &&
        r.bidLevel == '1' && g.callLevel <= '3' && !jumped && r.jumpShifted != 0 && isBalanced() &&
        (g.bidderPoints >= 13 || (g.bidderPoints == 12 && notFour333() == 0))) {
        notrumpCheapest();
        return LevelRoute::LongSuit;
    }
    // C18. Their three-level bid over partner's one-level call: pass.
    if (r.lastCallLevel == '1' && r.theirStrain != kUnset && !partnersBid && g.callLevel >= '3' &&
        !jumped && !partnerMadeJumpShift() && g.combinedPoints <= 15) {
        r.passDecidedFlag0();
        return LevelRoute::OnOrFinal;
    }
    // C19. A passed hand's jump to 2NT, balanced.
    if (isPassedHand() && partnersBid && r.callSuitLength <= 3 && g.callLevel == '1' &&
        minorOrBlank(r.bidStrain) && r.jumpShifted != 0 && g.bidderHcp >= 10 && isBalanced()) {
        g.newBidLevel = '2';
        r.strain = kNotrumpLetter;
        clearJumpShift();
        setJumpShift(kNotrumpLetter);
        setOurSideGameForcing(0);
        return LevelRoute::OnOrFinal;
    }
    // C20. Our own long suit instead of a weak preference.
    if (r.callSuitLength <= 3 && r.strain == r.bidStrain && r.bidSuitLength <= 3 &&
        g.callLevel == '1' && partnersBid && g.bidderHcp >= 6 && g.bidderHcp <= 9 &&
        r.longestLength >= 6) {
        r.strain = r.longestStrain;
        return LevelRoute::LongSuit;
    }
    // C21. Three-card support for partner's one-level major, nothing else to show.
    if (r.bidSuitLength <= 2 && r.theirStrain == kUnset && r.strain == r.lastCallStrain &&
        r.callSuitLength == 3 && cardOf(r.lastCallStrain, 1) >= kQueen && g.callLevel == '1' &&
        g.callStrain >= kHeartLetter && partnersBid && minorOrBlank(r.bidStrain) &&
        g.combinedPoints >= 10 && !hasVoid() && unbidSuitFiveOrGoodFour() == kNoStrain &&
        !bothMinorsStopped()) {
        r.strain = r.lastCallStrain;
        raiseOurHighestSuitBid(r.strain);
        return LevelRoute::OnOrFinal;
    }
    // C22. 1NT with a weak hand and no fit.
    if (r.callSuitLength <= 3 && g.callLevel == '1' && partnersBid && g.bidderHcp <= 9 &&
        !hasVoid() && (r.strain != r.bidStrain || r.bidSuitLength <= 3)) {
        notrumpCheapest();
        return LevelRoute::LongSuit;
    }
    // C23. Notrump after our two-over-one under Acol, balanced with 10-12.
    if (g.callLevel == '2' && r.strain == r.lastCallStrain && r.lastCallStrain == r.bidStrain &&
        g.bidderHcp >= 10 && g.bidderHcp <= 12 && ourSideMadeTwoOverOne() &&
        ourConvention("myACOLF") && isBalanced()) {
        notrumpCheapest();
        return LevelRoute::LongSuit;
    }
    // C24. Notrump over partner's one-level suit, balanced with the unbid suit stopped.
    if (r.theirStrain == kUnset && g.callLevel == '1' && r.savedStrain != kNotrumpLetter &&
        r.lastCallStrain != kNotrumpLetter && minorOrBlank(r.bidStrain) && r.callSuitLength <= 3 &&
        g.bidderHcp >= 10 && g.bidderHcp <= 16 && r.strain == r.lastCallStrain && !jumped &&
        isBalanced() && firstUnbidSuitStopped()) {
        r.strain = kNotrumpLetter;
        if (g.bidderHcp == 16) {
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        return LevelRoute::OnOrFinal;
    }
    const bool invitation = g.callLevel == '2' && r.savedLevel == '1' && g.bidderHcp >= 10 &&
                            g.bidderHcp <= 12 && r.strain == r.bidStrain && !jumped && !hasVoid() &&
                            r.lastCallStrain != kNotrumpLetter && r.lastCallStrain != r.bidStrain;
    // C25. Acol: a jump in our bid strain with three cards, invitational.
    if (invitation && r.bidSuitLength >= 3 && ourConvention("myACOLF")) {
        g.newBidLevel = '3';
        setOurJumpBid();
        return LevelRoute::OnOrFinal;
    }
    // C26. Otherwise notrump with the unbid suit stopped, a jump after our notrump.
    if (invitation && r.bidSuitLength <= 3 && firstUnbidSuitStopped()) {
        r.strain = kNotrumpLetter;
        if (r.savedStrain == kNotrumpLetter) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return LevelRoute::LongSuit;
    }
    // C27. Back to partner's major from his minor, weak with four of the minor.
    if (r.longestLength == 5 && r.longestStrain > r.lastCallStrain &&
        theirLastBidStrain() > r.longestStrain && r.bidStrain >= kHeartLetter &&
        isMinorLetter(r.lastCallStrain) && r.callSuitLength == 4 && g.combinedPoints <= 10 &&
        r.bidSuitLength >= 2 && cardOf(r.bidStrain, 2) >= kTen && !ourConvention("myACOLF") &&
        !ourConvention("myForcing1NTF")) {
        r.strain = r.bidStrain;
        raiseOurHighestSuitBid(r.strain);
        return LevelRoute::OnOrFinal;
    }
    // C28. A passed hand's notrump over partner's two-level minor with 11-12.
    if (g.callLevel == '2' && r.savedLevel == '1' && r.bidSuitLength <= 4 &&
        isMinorLetter(r.bidStrain) && g.bidderHcp >= 11 && g.bidderHcp <= 12 &&
        r.strain == r.bidStrain && !jumped && !hasVoid() && r.lastCallStrain != kNotrumpLetter &&
        r.lastCallStrain != r.bidStrain && firstUnbidSuitStopped() && isPassedHand()) {
        notrumpCheapest();
        return LevelRoute::LongSuit;
    }
    return LevelRoute::OnOrFinal;
}

LevelRoute levelRules(NaturalRebid& r) {
    LevelRoute route = LevelRoute::OnOrFinal;
    if (notrumpLevelRules(r, route)) return route;
    if (raiseLevelRules(r)) return LevelRoute::OnOrFinal;
    return lateLevelRules(r);
}

// D. Partner's new suit with a singleton at most in both of his suits: our own long suit, or
// the top suit of a six-six hand (another good suit when that one is theirs).
void longSuitRule(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    if (NaturalRebid::keepingContract() || r.callSuitLength > 1 || r.bidSuitLength > 1 ||
        r.bidStrain == r.lastCallStrain || r.longestStrain == r.theirStrain ||
        !NaturalRebid::partnerMadeCurrentBid()) {
        return;
    }
    if (r.longestLength >= 6) {
        r.strain = r.longestStrain;
        g.newBidLevel = '1';
        return;
    }
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (twoSuiterTop != '0' && lengthOf(twoSuiterTop) == 6) {
        r.strain = twoSuiterTop == r.theirStrain ? unbidSuitFiveOrGoodFourExcept() : twoSuiterTop;
        g.newBidLevel = '1';
    }
}

}  // namespace

void naturalRebidChecksAndLevels(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    if (!weakChecksSkipped(r) && weakChecks(r)) return;
    if (strengthChecks(r)) return;
    g.bidDecidedFlag = 1;
    const LevelRoute route = levelRules(r);
    if (route == LevelRoute::LongSuit || r.strain != kNoStrain) longSuitRule(r);
    naturalRebidFinalRules(r);
}
