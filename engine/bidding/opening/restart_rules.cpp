// The restart of the first call: the side is back at its first call after a redouble.
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/first_call_acol_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

bool restartBy(char letter) {
    const AGlobal& g = sharedGlobal();
    return g.auctionFlagA && g.redoublerLetter == letter && ourStage() == 0 && theirSideBidFlag();
}

// 4. The doubled-contract step: their game doubled, else the restart rule set decides.
void doubledContractStep(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (isGameContract() && g.callBidder != partnerLetter()) {
        s.decided = 1;
        recordDouble();
        recordDoubleOrRedouble();
        return;
    }
    firstCallAcolRules(s.decided, s.done, s.bidStrain);
    if (!s.done && !s.decided) s.passNow = true;
}

// Restart by us before the right-hand opponent has passed: our suit, a new suit, the jump
// shift in a major, or our suit rebid.
void restartBeforeTheirPass(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const char ourStrain = s.ourBid[kCallStrain];
    const std::int32_t ourLength = lengthOf(ourStrain);
    const bool ourMinor = isMinorLetter(ourStrain);
    const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
    // 1.1 Our side has bid and called since: the doubled-contract step.
    if (ourStrain != kNoStrain && isStrainChar(s.ourCallStrain)) {
        doubledContractStep(s);
        return;
    }
    // 1.2 Our minor short, a good five-card suit and thirteen points: the new suit.
    if (ourMinor && ourLength < 4 && s.ourCallStrain == kNoStrain && g.callLevel <= '2' &&
        g.combinedPoints > 12 && s.longLength > 4 && longSuitCard(s, 2) >= kQueen &&
        s.longSuitLetter != ourStrain && !isGameContract()) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 1.3 A good six-card major of our own and sixteen points: the jump shift.
    if (ourMinor && s.ourCallStrain == kNoStrain && ourLength < 5 && g.callLevel <= '2' &&
        s.longSuitLetter != s.theirBidStrain && s.longSuitLetter != s.theirSavedStrain &&
        s.theirBidStrain != s.theirSavedStrain && g.combinedPoints > 15 && s.longLength > 5 &&
        major && longSuitCard(s, 2) >= kJack) {
        const char level =
            g.callStrain < s.longSuitLetter ? static_cast<char>(g.callLevel + 1) : '1';
        setJumpShift(s.longSuitLetter);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        s.bid(level, s.longSuitLetter);
        return;
    }
    // 1.4 Support for our bid suit: rebid it below the three level, higher with values.
    const bool support =
        ourLength >= 4 ||
        (ourLength == 3 && (s.ourCallStrain == kNoStrain ||
                            ((isMajorLetter(s.ourCallStrain) || s.ourCallStrain == kNotrumpLetter) &&
                             !ourConvention("myACOLF"))));
    if (ourStrain == kNoStrain || !support) return;
    const bool lowEnough =
        g.callLevel < '3' ||
        (g.callLevel == '3' &&
         (g.callStrain < s.ourCallStrain ||
          (s.ourCallStrain == kNoStrain && isMajorLetter(ourStrain) && g.callStrain < ourStrain)));
    if (lowEnough || (g.combinedPoints >= 13 && !isGameContract())) {
        raiseOurHighestSuitBid(ourStrain);
        s.bid('1', ourStrain);
    }
}

}  // namespace

void firstCallRestartRules(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagA) return;
    // 1. Restart by us before their pass.
    if (restartBy(g.actingLetter) && !rhoPassedSinceMyBid()) {
        restartBeforeTheirPass(s);
        return;
    }
    // 2. Partner's redouble after our pass: a good six-card major with fifteen points, else
    // pass.
    if (s.ourCallStrain == kNoStrain && restartBy(partnerLetter())) {
        const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
        if ((g.callLevel <= '2' || (g.callLevel == '3' && s.longSuitLetter > g.callStrain)) &&
            g.combinedPoints >= 15 && s.longLength >= 6 && major && longSuitCard(s, 2) >= kJack) {
            s.bid('1', s.longSuitLetter);
        } else {
            s.passNow = true;
        }
        return;
    }
    // 3. Restart by us after their pass: the doubled-contract step.
    if (restartBy(g.actingLetter)) doubledContractStep(s);
}
