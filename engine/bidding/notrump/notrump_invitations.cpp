// The last ordinary groups of the answer to partner's 1NT: the raises to 3NT and 4NT while the
// opponents are silent, the pass or the suit over their bids, the penalty double, the rebids
// after partner's completion to two of a major, and the 2NT and 3NT invitations; the doubled
// contract's groups run in their places.
#include <cstdint>

#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_rules.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

bool answered() {
    return sharedGlobal().auctionFlagB != 0;
}
bool noShortness() {
    return !hasVoid() && !hasSingleton();
}

// The four-card suit of a 4-3-3-3 hand is a minor.
bool flatWithFourCardMinor(const OneNotrumpResponseContext& ctx) {
    return notFour333() == 0 && longestIsMinor(ctx);
}

// Partner's completion to two of our five-card suit, as the contract copy shows it.
bool partnerCompletedInOurSuit(const OneNotrumpResponseContext& ctx) {
    const CallChars& contract = sharedGlobal().contractCall;
    return contract[kCallLetter] == partnerLetter() && contract[kCallLevel] == '2' &&
           contract[kCallStrain] == longestLetter(ctx) && ctx.longestSuitLength == 5;
}

// Rules 1 to 5: the raises while the opponents are silent, and the calls over their bids.
void raisesAndCompetition(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool theySilent = ctx.theirBidLevel == kUnset;
    // 1. ACOL with the weak notrump: 3NT with a 4-3-3-3 hand.
    if (ctx.open() && theySilent && !ourConvention("myJTBF") && ourConvention("myACOLF") &&
        ourSeatMark() == kUnset && g.callLevel <= '2' && !rhoPassedSinceMyBid() &&
        ourConvention("myT12_14") && notFour333() == 0) {
        return ctx.choose('3', kNotrumpLetter);
    }
    // 2. The quantitative 4NT with a 4-3-3-3 hand whose four-card suit is a minor.
    if (ctx.open() && theySilent && flatWithFourCardMinor(ctx) &&
        ((ourConvention("myT15_17") && points >= 15) ||
         (ourConvention("myT16_18") && points >= 16))) {
        return ctx.choose('4', kNotrumpLetter);
    }
    // 3. 3NT with no long suit and no void, by the strong ranges.
    if (ctx.open() && ctx.longestSuitLength <= 5 && !hasVoid() &&
        ((ourConvention("myT15_17") && hcp >= 10 && hcp <= 15 && theySilent) ||
         (ourConvention("myT16_18") &&
          ((hcp >= 9 && hcp <= 14 && theySilent) || (hcp >= 10 && hcp <= 14))))) {
        return ctx.choose('3', kNotrumpLetter);
    }
    // 4. After the answer, pass their three-level bid over partner's call.
    if (ctx.open() && answered() && !isGameContract() && g.callLevel == '3' &&
        currentCallByOpponent() && ctx.ourBidder == partnerLetter() &&
        ctx.ourCaller == ctx.ourBidder) {
        return ctx.pass();
    }
    // 5. Our long suit over their four-level bid after our two-level bid.
    const Suit longest = ctx.longestSuit;
    const std::int32_t combined = g.combinedPoints;
    if (ctx.open() && ctx.ourBidLevel == '2' && lengthOfSuit(longest) >= 6 &&
        workRank(longest, 1) >= kJack && !answered() && g.callLevel == '4' &&
        ctx.theirBidLevel == '4' && g.callStrain < longestLetter(ctx) &&
        ((ourConvention("myT12_14") && combined >= 9 && g.callBidder != kDoubledMark) ||
         (ourConvention("myT15_17") && combined > 6) ||
         (ourConvention("myT16_18") && combined > 5))) {
        ctx.choose('1', longestLetter(ctx));
    }
}

// 7. The penalty double of the opponents' bid, made here.
void penaltyDouble(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || g.callBidder == partnerLetter() || g.callBidder == g.actingLetter) return;
    std::int32_t kind = 0;
    considerPenaltyDouble(kind, ctx.decided);
    if (!ctx.decided) return;
    finishCallBookkeeping();
    recordContractAsSideBid();
    ctx.returnAtOnce = 1;
}

// 8. After partner's completion to two of our five-card major (or minor), no shortness: spades
//    beside hearts, 3NT with a good major, else 2NT.
void afterCompletionToTwo(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || !answered() || !noShortness() || !partnerCompletedInOurSuit(ctx)) return;
    const std::int32_t hcp = g.bidderHcp;
    const bool values = hcp > 7 || (ourConvention("myT16_18") && hcp >= 7);
    if (!values) return;
    // 8.1 Hearts with four spades: 2S.
    if (ctx.longestSuit == kHearts && lengthOfSuit(kSpades) >= 4) {
        return ctx.choose('1', kSpadeLetter);
    }
    // 8.2 A good five-card major: 3NT.
    if (longestIsMajor(ctx) && workRank(ctx.longestSuit, 4) >= kTen) {
        setJumpShift(kNotrumpLetter);
        return ctx.choose('3', kNotrumpLetter);
    }
    // 8.3 Otherwise 2NT, unless partner's notrump was an overcall.
    if (ourSeatMark() != partnerLetter()) ctx.choose('1', kNotrumpLetter);
}

// Rules 9 to 14: the notrump calls.
void notrumpCalls(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool markBlank = ctx.theirBidder == kUnset;
    // 9. The doubled contract against Cappelletti first; then at the Advanced level 3NT with a
    //    five-card minor and both minors headed by the king or ace.
    if (g.callBidder == kDoubledMark) cappellettiDoubledGroup(ctx);
    if (ctx.open() && g.levelAdvanced && markBlank && ourRangeAtLeast(points, 12, 9, 8) &&
        (lengthOfSuit(kClubs) >= 5 || lengthOfSuit(kDiamonds) >= 5) && noShortness() &&
        workRank(kClubs, 1) >= kKing && workRank(kDiamonds, 1) >= kKing) {
        setOurJumpBid();
        return ctx.choose('3', kNotrumpLetter);
    }
    // 10. 3NT over their bid when partner's notrump was an overcall and their suit is stopped.
    if (ctx.open() && !markBlank && ctx.theirBidder != kDoubledMark &&
        ourSeatMark() == partnerLetter() && ourRangeAtLeast(hcp, 12, 9, 8) && !hasVoid() &&
        (!hasSingleton() || notFour441() == 0) && checkTheirTransferOrBrozel(true)) {
        setOurJumpBid();
        return ctx.choose('3', kNotrumpLetter);
    }
    // 11. After the answer, 3NT with a six-card minor and a major stopped.
    if (ctx.open() && answered() && markBlank && inOurRangeBand(points, 13, 15, 10, 12, 9, 11) &&
        !hasVoid() && lengthOfSuit(kSpades) <= 3 && lengthOfSuit(kHearts) <= 3 &&
        longestIsMinor(ctx) && ctx.longestSuitLength == 6 &&
        (suitStopper(kSpades) || suitStopper(kHearts))) {
        return ctx.choose('3', kNotrumpLetter);
    }
    // 12. 2NT with a 4-3-3-3 hand whose four-card suit is a minor.
    if (ctx.open() && markBlank && hcp >= byOurRange(11, 8, 7) && flatWithFourCardMinor(ctx) &&
        (!ourConvention("myJTBF") || ourConvention("myMajOnly"))) {
        return ctx.choose('1', kNotrumpLetter);
    }
    // 13. 2NT with a balanced hand without transfers.
    if (ctx.open() && markBlank && ourRangeAtLeast(hcp, 11, 8, 7) &&
        (notFour333() == 0 || notFour432() == 0) && !ourConvention("myJTBF")) {
        return ctx.choose('1', kNotrumpLetter);
    }
    // 14. 2NT over their double of partner's notrump overcall.
    if (ctx.open() && g.callLevel == '1' && !markBlank && ourRangeAtLeast(hcp, 11, 8, 7) &&
        ourSeatMark() == partnerLetter()) {
        ctx.choose('1', kNotrumpLetter);
    }
}

// Rules 15 to 18: new suits and 2NT after the answer.
void newSuitsAfterAnswer(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!answered()) return;
    const std::int32_t hcp = g.bidderHcp;
    const bool markBlank = ctx.theirBidder == kUnset;
    const char other = otherStoppedSuit();
    // 15. A six-card major and another stopped suit: three of it.
    if (ctx.open() && g.callLevel == '2' && markBlank &&
        ourRangeAtLeast(g.combinedPoints, 13, 10, 9) && longestIsMajor(ctx) &&
        ctx.longestSuitLength == 6 && other != kNoStrain) {
        setOurSideFlagB();
        return ctx.choose('3', other);
    }
    // 16. Over their double against D.O.N.T. or Brozel: the other stopped suit, forcing.
    if (ctx.open() && g.callLevel <= '3' && ctx.theirBidder == kDoubledMark &&
        ourRangeAtLeast(hcp, 11, 8, 7) && longestLength() >= 5 && !g.auctionFlagH &&
        other != kNoStrain && (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF"))) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return ctx.choose('1', other);
    }
    // 17 and 18 share a gate: the opponents silent, partner's answer at two, no doubleton mark,
    // the values and no void.
    const bool gate = markBlank && g.callLevel == '2' && !g.auctionFlagH &&
                      hcp >= byOurRange(11, 8, 7) && !hasVoid();
    // 17. The second major, forcing to game.
    if (ctx.open() && gate && isMajorLetter(other)) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return ctx.choose('1', other);
    }
    // 18. 2NT after a major transfer.
    if (ctx.open() && gate && isMajorLetter(nextHigherSuitLetter())) {
        ctx.choose('1', kNotrumpLetter);
    }
}

}  // namespace

void invitationsAndCompetition(OneNotrumpResponseContext& ctx) {
    raisesAndCompetition(ctx);  // 1 to 5
    // 6. The main rule block of the responses, once, while nothing is decided.
    if (ctx.open()) oneNotrumpResponseRules(ctx.decided, ctx.passChosen, ctx.strain);
    penaltyDouble(ctx);         // 7
    afterCompletionToTwo(ctx);  // 8
    notrumpCalls(ctx);          // 9 to 14
    newSuitsAfterAnswer(ctx);   // 15 to 18
    weakNotrumpRedouble(ctx);   // 19
}
