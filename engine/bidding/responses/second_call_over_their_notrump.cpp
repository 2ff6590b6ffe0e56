// The second call over the opponents' 1NT after our side doubled it or partner used a
// conventional defence against it: a natural long suit when they redouble, silence against
// their transfers under Brozel, and the raise of partner's defence by two passed hands.
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// Our double of their 1NT stands against a bid of theirs, no lead double of ours and no seat
// mark of theirs in the way.
bool ourDoubleOfTheirNotrump(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return theirLastBidIsOneNotrump(ctx) && !g.auctionFlagG && ctx.ourCaller == kDoubledMark &&
           theirSeatMark() == kUnset;
}

// Rule 3. They redouble our double: a seven-card suit, or five or six headed by the jack second
// or better, is bid naturally (Brozel gives the calls other meanings).
bool naturalSuitOverTheirRedouble(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool longSuit = ctx.longestSuitLength >= 7 ||
                          (ctx.longestSuitLength >= 5 && workRank(ctx.longestSuit, 2) >= kJack);
    if (!ourDoubleOfTheirNotrump(ctx) || g.callBidder != kRedoubledMark || !longSuit ||
        ourConvention("myBrozelF")) {
        return false;
    }
    ctx.choose(ctx.longestStrain);
    return true;
}

// Rule 6. Under Brozel our double of their 1NT is left alone once they have transferred.
bool silentOverTheirTransfer(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourDoubleOfTheirNotrump(ctx) || g.callBidder == kRedoubledMark ||
        !ourConvention("myBrozelF") || !theirConvention("myJTBF") || !g.auctionFlagC) {
        return false;
    }
    ctx.noBid();
    return true;
}

// Rule 7. Two passed hands: partner's defence is raised with three cards and ten points, to
// game with thirteen, to five of a minor with sixteen.
bool raisePartnersDefence(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.supportLength < 3 || g.combinedPoints < 10 || ctx.ourCallLevel > '2' ||
        !theirLastBidIsOneNotrump(ctx) || ctx.ourCaller != partnerLetter() ||
        theirSeatMark() != kUnset || !g.auctionFlagB || theirStage() < 1 ||
        ourSeatMark() != partnerLetter() || !bothHandsPassed() || ourStage() != 1) {
        return false;
    }
    const char strain = ctx.ourCallStrain;
    if (g.combinedPoints >= 16 && isMinorLetter(strain)) {
        ctx.choose('5', strain);
    } else if (g.combinedPoints >= 13) {
        ctx.choose('4', strain);
        setOurJumpBid();
    } else {
        ctx.choose(strain);
    }
    raiseOurHighestSuitBid(strain);
    ctx.constructiveMark = 1;
    g.bidDecidedFlag = 1;
    return true;
}

// Rule 4(a). After our double of their weak notrump, a passed hand in the pass-out seat facing
// an unpassed partner bids its long suit with nine points or a good six-card suit.
bool longSuitInPassOutSeat(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourDoubleOfTheirNotrump(ctx) || g.callBidder == kRedoubledMark) return false;
    if (!anyOfOurConventions({"myBrozelF", "myCappellettiF", "myD_O_N_TF"})) return false;
    // The defence's own continuations take these auctions.
    const bool passedOverTheirSuit = theirSavedCallA(kCallLetter) != kUnset && isPassedHand() &&
                                     g.callLevel == '2' &&
                                     theirSavedCallA(kCallStrain) != kNotrumpLetter &&
                                     !g.auctionFlagB;
    const bool bothPassedAfterOurTwoLevelCall =
        bothHandsPassed() && theirSavedCallA(kCallStrain) != kNotrumpLetter &&
        g.callLevel <= '3' && ctx.ourCallLevel == '2' &&
        theirSavedCallA(kCallLetter) != kUnset && g.auctionFlagB;
    if (passedOverTheirSuit || bothPassedAfterOurTwoLevelCall) return false;
    const bool values = g.bidderHcp >= 9 || (ctx.longestSuitLength >= 6 &&
                                             workRank(ctx.longestSuit, 1) >= kJack);
    if (g.callLevel != '1' || ctx.longestSuit == kNoSuit || !theirConvention("myT12_14") ||
        !lhoIsPassedHand() || rhoIsPassedHand() || !isPassedHand() || partnerIsPassedHand() ||
        !values || g.auctionCharC != partnerLetter() || ourConvention("myACOLF")) {
        return false;
    }
    ctx.choose(ctx.longestStrain);
    return true;
}

}  // namespace

void overTheirNotrumpSecondCall(SecondCallContext& ctx) {
    if (ctx.decided) return;
    // Rule 3. Redoubled, natural.
    if (naturalSuitOverTheirRedouble(ctx)) return;
    // Rule 4(a). Our double of their 1NT: the long suit in the pass-out seat.
    if (longSuitInPassOutSeat(ctx)) return;
    // Rule 6. Our double, Brozel against transfers: silent.
    if (silentOverTheirTransfer(ctx)) return;
    // Rule 7. Raise after partner's defence, both hands passed.
    raisePartnersDefence(ctx);
}
