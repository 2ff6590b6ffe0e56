// The second call over the opponents' 1NT after our side doubled it or partner used a
// conventional defence against it: the escapes that the continuations with doubles take, a
// natural long suit when they redouble, silence against their transfers under Brozel, and the
// raise of partner's defence by two passed hands.
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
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

// Rule 1. Their escape from our double of their 1NT, without transfers on our side: a passed
// hand's call after our double at the two level belongs to the continuations with doubles.
bool escapeWithoutTransfers(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return !ourConvention("myJTBF") && ctx.ourCaller == kDoubledMark &&
           ctx.ourCallStrain != kNotrumpLetter && ctx.ourCallLevel == '2' &&
           theirLastBidIsOneNotrump(ctx) && !g.auctionFlagG && theirSeatMark() == kUnset &&
           isPassedHand();
}

// Rule 2. Two passed hands after our three-level call in the strain of their saved escape, the
// right-hand opponent bidding last: the continuations with doubles take the call.
bool escapeAfterThreeLevelCall(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.auctionFlagB && ctx.ourCallLevel == '3' && theirLastBidIsOneNotrump(ctx) &&
           !g.auctionFlagG && ctx.ourCaller == g.callBidder && theirSeatMark() == kUnset &&
           theirSavedCallD(kCallStrain) == ctx.ourCallStrain && bothHandsPassed() &&
           lastOpponentBidByRho();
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

// Rule 4's gate: our double of their 1NT under Brozel, Cappelletti or D.O.N.T., not
// redoubled, and not an auction the defence's own continuations take.
bool ourDoubleDefenceGoesOn(const SecondCallContext& ctx) {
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
    return true;
}

// Rule 4(a). After our double of their weak notrump, a passed hand in the pass-out seat facing
// an unpassed partner bids its long suit with nine points or a good six-card suit.
bool longSuitInPassOutSeat(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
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

// The made-call check after the defence routine: it has made the call when it left a strain,
// when the current bid is their last call doubled by us (or, where asked, redoubled), or when
// the acting seat's pass is the last call of the auction.
bool defenceMadeTheCall(const SecondCallContext& ctx, bool redoubledClause) {
    const AGlobal& g = sharedGlobal();
    if (isStrainChar(ctx.strain)) return true;
    const bool theirCallStands = theirLastCall(kCallLevel) == g.callLevel &&
                                 theirLastCall(kCallStrain) == g.callStrain;
    if (theirCallStands &&
        ((g.callBidder == kDoubledMark && theirLastCall(kCallLetter) != kDoubledMark) ||
         (redoubledClause && g.callBidder == kRedoubledMark))) {
        return true;
    }
    return g.lastPasserLetter == g.actingLetter && !g.auctionHistory.empty() &&
           g.auctionHistory.back() == "P";
}

// The defence routine chooses or makes the call: its pass request is no bid; otherwise the
// call has been made.
void handToTheDefence(SecondCallContext& ctx) {
    defenceToTheirNotrump(ctx.passWanted, ctx.strain);
    if (ctx.passWanted) {
        ctx.passWanted = 0;
        ctx.noBid();
        return;
    }
    ctx.callMade = 1;
}

// Rule 4(b). The defence continues, unless they play the weak notrump and our side's bid-rule
// mark is set.
bool defenceAfterOurDouble(SecondCallContext& ctx) {
    if (theirConvention("myT12_14") && ourSideBidFlag()) return false;
    handToTheDefence(ctx);
    return true;
}

// Rule 5. Our double, D.O.N.T. or Brozel against their transfer: a seven-card suit with nine
// tricks between length and playing tricks goes to the defence.
bool defenceLongSuitOverTheirTransfer(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourDoubleOfTheirNotrump(ctx) || g.callBidder == kRedoubledMark) return false;
    if (!ourConvention("myBrozelF") && !ourConvention("myD_O_N_TF")) return false;
    if (!theirConvention("myJTBF") || !g.auctionFlagC || ctx.longestSuitLength < 7 ||
        playingTricksLongSuit() + ctx.longestSuitLength < 9 ||
        ctx.longestSuit == theirRecordedStrainCode()) {
        return false;
    }
    handToTheDefence(ctx);
    return true;
}

// The conventional defence partner used over their 1NT, in the order the switches are asked;
// nullptr when none applies.
const char* partnersDefenceSwitch() {
    const bool early = theirStage() < 2;
    if (ourConvention("myAstroF") && (early || theirLastCall(kCallLetter) == kDoubledMark)) {
        return "myAstroF";
    }
    if (ourConvention("myBrozelF")) return "myBrozelF";
    if (ourConvention("myRpstraF") && early) return "myRpstraF";
    if (ourConvention("myBeckerF") && early) return "myBeckerF";
    for (const char* key : {"myCappellettiF", "myLandyF", "myD_O_N_TF", "myTransf_overF"}) {
        if (ourConvention(key)) return key;
    }
    return nullptr;
}

// Rule 8. Partner's conventional defence over their 1NT is answered by the defence routine,
// except after partner's 2NT with the competitive mark, two passed hands raising, a passed
// hand against their transfer, or after their Stayman.
void answerPartnersDefence(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourCallLevel > '2' || !theirLastBidIsOneNotrump(ctx) ||
        ctx.ourCaller != partnerLetter() || theirSeatMark() != kUnset ||
        partnersDefenceSwitch() == nullptr) {
        return;
    }
    const bool partnersTwoNotrump = g.auctionCharC == partnerLetter() &&
                                    ctx.ourCallStrain == kNotrumpLetter && ctx.ourCallLevel == '2';
    const bool passedPartnershipRaise = g.auctionFlagB && theirStage() >= 1 &&
                                        ourSeatMark() == partnerLetter() && bothHandsPassed() &&
                                        ourStage() == 1;
    const bool passedAgainstTransfer = isPassedHand() && theirConvention("myJTBF") &&
                                       g.auctionFlagC && theirStage() >= 2;
    if (partnersTwoNotrump || passedPartnershipRaise || passedAgainstTransfer ||
        theirSideBidStayman()) {
        return;
    }
    defenceToTheirNotrump(ctx.passWanted, ctx.strain);
    if (ctx.passWanted) {
        ctx.passWanted = 0;
        ctx.noBid();
        return;
    }
    if (defenceMadeTheCall(ctx, true)) ctx.callMade = 1;
}

// Rule 9. They redouble our double under Brozel or D.O.N.T.: the defence routine, then the
// made-call check with the doubled clause only, before its pass request is read.
void defenceOverTheirRedouble(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!theirLastBidIsOneNotrump(ctx) || g.callBidder != kRedoubledMark ||
        ctx.ourCaller != kDoubledMark || theirSeatMark() != kUnset ||
        (!ourConvention("myBrozelF") && !ourConvention("myD_O_N_TF"))) {
        return;
    }
    defenceToTheirNotrump(ctx.passWanted, ctx.strain);
    if (defenceMadeTheCall(ctx, false)) {
        ctx.passWanted = 0;
        ctx.callMade = 1;
        return;
    }
    if (ctx.passWanted) {
        ctx.passWanted = 0;
        ctx.noBid();
    }
}

}  // namespace

void overTheirNotrumpSecondCall(SecondCallContext& ctx) {
    if (ctx.decided) return;
    // Rules 1 and 2. The escapes: the continuations with doubles make the call.
    if (escapeWithoutTransfers(ctx) || escapeAfterThreeLevelCall(ctx)) {
        continuationRulesWithDoubles();
        ctx.callMade = 1;
        return;
    }
    // Rule 3. Redoubled, natural.
    if (naturalSuitOverTheirRedouble(ctx)) return;
    // Rule 4. Our double of their 1NT under a defence convention: (a) the long suit in the
    // pass-out seat, (b) otherwise the defence continues.
    if (ourDoubleDefenceGoesOn(ctx) &&
        (longSuitInPassOutSeat(ctx) || defenceAfterOurDouble(ctx))) {
        return;
    }
    // Rule 5. Our double, D.O.N.T. or Brozel against transfers: a long suit.
    if (defenceLongSuitOverTheirTransfer(ctx)) return;
    // Rule 6. Our double, Brozel against transfers: silent.
    if (silentOverTheirTransfer(ctx)) return;
    // Rule 7. Raise after partner's defence, both hands passed.
    if (raisePartnersDefence(ctx)) return;
    // Rule 8. Partner's conventional defence.
    answerPartnersDefence(ctx);
    if (ctx.decided || ctx.callMade) return;
    // Rule 9. Redoubled after our double.
    defenceOverTheirRedouble(ctx);
}
