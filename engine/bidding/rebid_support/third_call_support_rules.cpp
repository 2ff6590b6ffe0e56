// The support rules of a side's third call: entry, working values, the head rules (after an
// opponent's negative double, after partner's double, our own overcalled suit, partner's jump
// shift, the slam after our cue bid), the jump raise without limit raises, and the order of the
// rule blocks.

#include "engine/bidding/rebid_support/third_call_support_rules.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/rebid_support/jump_shift_reply_rules.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void SupportValues::read() {
    lastLevel = ourLastCall(kCallLevel);
    lastStrain = ourLastCall(kCallStrain);
    lastCaller = ourLastCall(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    bidLevel = ourBid[kCallLevel];
    bidStrain = ourBid[kCallStrain];
    bidder = ourBid[kCallLetter];
    agreed = ourHighestSuitBid();
    longSuit = longestSuit();
    longLength = longestSuitLength();
    longStrain = longestSuitLetter(longSuit);
    selectOurLastCallSuit(lastSuitLength);
    theirLevel = theirLastBid(kCallLevel);
    theirStrain = theirLastBid(kCallStrain);
    theirBidder = theirLastBid(kCallLetter);
    savedLevel = theirSavedCallA(kCallLevel);
    savedStrain = theirSavedCallA(kCallStrain);
    savedCaller = theirSavedCallA(kCallLetter);
    theirSuit = theirLastBidStrain();
    bidSuitLength = lengthInOurLastBidSuit();
    char forcingByte = 0;
    gameForcing = ourSideGameForcing(forcingByte) != 0;
    twinSuit = equalTwoSuiterTopSuit();
    lastIndex = ourLastCallStrainIndex();
    partner = partnerLetter();
    self = sharedGlobal().actingLetter;
    ourMark = ourSeatMark();
}

bool SupportValues::weakJumpByOpponent() const {
    const char jumper = sharedGlobal().weakJumpOvercallLetter();
    return jumper != kUnset && jumper != partner && jumper != self;
}

bool SupportValues::negativeDoubleByOpponent() const {
    const char doubler = sharedGlobal().auctionCharB;
    return doubler != kUnset && doubler != self && doubler != partner;
}

bool twoAcesOrOneWithKing() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

bool hasVoidOrSingleton() {
    return hasVoid() || hasSingleton();
}

bool voidInSuit(char strain) {
    return suitWithLength(0) == strain;
}

bool singletonInSuit(char strain) {
    return suitWithLength(1) == strain;
}

bool singletonTenOrLower() {
    const char single = suitWithLength(1);
    return single != kNoStrain && cardOf(single, 1) <= kTen;
}

bool headedByAceOrKingOrVoid(char strain) {
    return cardOf(strain, 1) >= kKing || lengthOf(strain) == 0;
}

void SupportRulesContext::bidAndRaise(char level, char bidStrain) {
    bid(level, bidStrain);
    raiseOurHighestSuitBid(bidStrain);
}

void SupportRulesContext::chooseAndRaise(char bidStrain) {
    choose(bidStrain);
    raiseOurHighestSuitBid(bidStrain);
}

void SupportRulesContext::askForAces() {
    askForAcesFourNotrump(decided, strain);
}

void SupportRulesContext::askForAcesNow() {
    askForAces();
    makeCall(strain);
    saveCallD();
    callMade = 1;
}

SupportRoute SupportRulesContext::bidNow() {
    makeCall(strain);
    saveCallD();
    callMade = 1;
    return SupportRoute::Return;
}

SupportRoute SupportRulesContext::doubleNow() {
    // A double of partner's bid, of our own, or of a contract our side has doubled is no legal
    // call: the seat passes instead.
    const AGlobal& g = sharedGlobal();
    if (!callIsLegal(g.auctionHistory, "Db") && !callIsLegal(g.auctionHistory, "RD")) {
        pass();
        return SupportRoute::Return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    callMade = 1;
    return SupportRoute::Return;
}

void SupportRulesContext::cueBid() {
    const char cue = chooseCueBid();
    if (cue == '0') {
        strain = agreed;
    } else {
        strain = cue;
        setSideCueBidMade();
    }
    decided = 1;
}

// H1 to H9, in order; once one has acted the later rules do nothing.
void headRules(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool negativeDoubleAfterJump = c.negativeDoubleByOpponent() && ourSideMadeJumpBid();
    // H1. A long suit and a big fit after their negative double of our jump: our major again.
    if (c.open() && c.longLength >= 6 && g.combinedPoints >= 16 && g.callBidder != c.partner &&
        isMajorLetter(c.agreed) && g.callLevel <= '4' && negativeDoubleAfterJump) {
        c.bid('1', c.agreed);
        return;
    }
    // H2. Over their notrump at the three level after our jump and our own last bid: partner's
    // suit again.
    if (c.open() && g.callLevel == '3' && isMajorLetter(c.agreed) && g.callBidder != c.partner &&
        g.callStrain == kNotrumpLetter && c.lastCaller == c.partner && c.bidder == c.self &&
        g.combinedPoints >= 15 && negativeDoubleAfterJump && g.auctionCharB != c.bidder) {
        c.bid('1', c.lastStrain);
        return;
    }
    // H3. Over their four-level bid: partner's five-card suit with the ten third.
    if (c.open() && g.callStrain < c.agreed && c.theirStrain < c.savedStrain &&
        g.callStrain < c.lastStrain && g.callBidder != c.partner && g.callBidder != kDoubledMark &&
        g.combinedPoints >= 16 && g.callLevel == '4' && negativeDoubleAfterJump &&
        c.lastSuitLength >= 5 && c.lastCallCard(3) > kNine) {
        c.bid('1', c.lastStrain);
        return;
    }
    // H4. Pass after their negative double of our jump without the values to go on.
    if (c.open() && negativeDoubleAfterJump) {
        const bool majorOrNotrump = c.lastStrain >= kHeartLetter;
        const bool game = isGameContract();
        if ((!game && !majorOrNotrump && g.combinedPoints <= 21) ||
            (!game && majorOrNotrump && g.combinedPoints <= 18) ||
            (game && majorOrNotrump && g.combinedPoints <= 25)) {
            c.pass();
            return;
        }
    }
    // H5. After partner's double of their game: our very long suit.
    const bool partnerDoubledHigh =
        partnerHasDoubled() && (g.callLevel == '4' || g.callLevel == '5');
    if (c.open() && partnerDoubledHigh && c.bidLevel > '2' && c.longLength >= 9 &&
        g.callStrain < c.longStrain) {
        c.bid('1', c.longStrain);
        return;
    }
    // H6. Otherwise leave partner's double of their game in.
    if (c.open() && partnerDoubledHigh &&
        (c.bidLevel > '2' || (g.levelAdvanced && c.bidLevel == kUnset && c.bidder != kUnset &&
                              c.theirLevel == '3' && c.theirStrain == kNotrumpLetter))) {
        c.pass();
        return;
    }
    // H7. Our own overcalled suit after our 2NT: partner's five-card suit raised.
    if (c.open() && c.ourMark == c.self && c.bidLevel == '2' && c.bidStrain == kNotrumpLetter &&
        c.lastSuitLength >= 5 && g.combinedPoints >= 15 && g.callBidder != c.partner &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.lastStrain))) {
        c.bidAndRaise('1', c.lastStrain);
        return;
    }
    // H8. After partner's jump shift: its own rules; the cascade goes on and sees their flags.
    // A jump in a suit the opponents have bid is a cue bid of their suit, not a new suit of
    // partner's: the jump-shift replies, which raise and prefer partner's suit, stay out.
    const bool partnersJumpInTheirSuit =
        isSuitLetter(c.lastStrain) &&
        (c.lastStrain == c.theirStrain || c.lastStrain == c.savedStrain);
    if (c.open() && partnerMadeJumpShift() && !partnersJumpInTheirSuit &&
        g.weakJumpOvercallLetter() != c.partner && c.ourMark != c.partner && c.ourMark != c.self) {
        jumpShiftReplyRules(c.count, c.kind, c.decided, c.passWanted, c.strain);
    }
    // H9. After our cue bid in their suit under a game force: Blackwood at once.
    if (c.open() && c.gameForcing && c.lastStrain == c.theirStrain && g.combinedPoints >= 22 &&
        !slamAskUnsafe()) {
        c.askForAcesNow();
    }
}

// H10: partner's jump raise where limit raises (or inverted minors) are not played, over their
// competition; true when it applied (it always acts then).
bool jumpRaiseRule(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool major = c.lastStrain >= kHeartLetter;
    if (!(c.open() && c.agreed != kNoStrain && ourSideMadeJumpBid() && g.combinedPoints <= 25 &&
          ((major && !ourConvention("myLmtRF")) || (!major && !ourConvention("myZelInvMinorR"))) &&
          c.ourMark == kUnset && !g.auctionFlagA && theirSideBidFlag())) {
        return false;
    }
    // H10a. Above game: pass.
    if (g.callLevel > '4') {
        c.pass();
        return true;
    }
    // H10b. Game in a minor with 22, the cheapest bid in a major with 19.
    if (!major && g.combinedPoints >= 22) {
        c.bid('5', c.agreed);
        return true;
    }
    if (major && g.combinedPoints >= 19) {
        c.bid('1', c.agreed);
        return true;
    }
    // H10c. Over their three-level bid: a side suit headed by the ten or better; else pass.
    const char sideSuit = firstOtherSuitWithTen();
    if (g.callLevel == '3' && g.callBidder != c.partner && !isDoubledMark(g.callBidder) &&
        g.callBidder != c.self && g.combinedPoints >= 16 && sideSuit != '0' &&
        sideSuit != c.theirSuit) {
        c.choose(sideSuit);
        return true;
    }
    c.pass();
    return true;
}

namespace {

// Step 6: the weak-jump-overcall block applies with a long suit and values after an
// opponent's weak jump overcall, unless partner doubled their doubled contract.
bool weakJumpOvercallBlockApplies(const SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return !c.decided && c.lastLevel <= '4' && theirSeatMark() != kUnset &&
           g.weakJumpOvercallLetter() != kUnset && c.longLength >= 6 && g.combinedPoints >= 16 &&
           !(g.callBidder == kDoubledMark && partnerHasDoubled());
}

}  // namespace

void thirdCallSupportRules(std::int32_t kind, std::int32_t count, Flag& cueRefused, Flag& cueMade,
                           Flag& decided, Flag& callMade, Flag& passWanted, char& strain) {
    strain = kNoStrain;
    passWanted = 0;
    SupportRulesContext c(kind, count, cueRefused, cueMade, decided, callMade, passWanted, strain);
    c.read();

    // 1-2. The head rules and the slam after our cue bid.
    headRules(c);
    // 3. The jump raise without limit raises goes straight to the slam entries.
    if (!jumpRaiseRule(c)) {
        // 4. The limit-raise continuation, when its situation holds, ends at the slam entries.
        if (!limitRaiseContinuation(c)) {
            // 5. The strong-hand rules and the two-bids over their double.
            SupportRoute route = strongHandAndTwoBidRules(c);
            if (route == SupportRoute::Return) return;
            // 6. The weak-jump-overcall block, or the main block with its game-level rules.
            if (route == SupportRoute::Next) {
                route = weakJumpOvercallBlockApplies(c) ? weakJumpOvercallRules(c)
                                                        : mainSupportRules(c);
                if (route == SupportRoute::Return) return;
            }
        }
    }
    // 7. The slam entries, strong balanced hands and the continuations after our 3NT.
    slamEntriesAndBalancedHands(c);
    // 8. The continuations after our side's 2NT.
    afterOurTwoNotrump(c);
}
