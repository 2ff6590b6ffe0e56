#include "engine/bidding/continuations/second_call_acol_rules.h"

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

// ---- The routine's small tests and steps.

// Their double of the strain of our saved call A came from a passed left-hand opponent.
bool theirDoubleOfOurBidByPassedLho() {
    if (theirLastCall(kCallLetter) != kDoubledMark ||
        theirLastCall(kCallStrain) != ourSavedCallA(kCallStrain)) {
        return false;
    }
    return lhoIsPassedHand();
}

// The pass, marking the seat a passed hand when it has not bid and its left-hand opponent has
// not passed since.
void passAndMarkSeat(const SecondCallContext& c) {
    if (!lhoPassCountPositive() && c.lastBidLetter != sharedGlobal().actingLetter) {
        markPassedHand();
    }
    recordPass();
    countPassForLho();
    markSeatPassed();
}

// The finish of every decided call: the bid (a redouble just made is already the call), then
// the contract recorded as our side's bid, or as saved call D after their double of our
// opening by a passed hand; a one-level bid sets our side's strong-bid mark.
void secondCallFinish(const SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(g.redoublerLetter == g.actingLetter && g.auctionFlagA)) makeCall(c.strain);
    if (g.keepContractMark) return;
    if ((ourSavedCallA(kCallLetter) == kUnset || theirLastBid(kCallStrain) != kUnset ||
         theirSavedCallA(kCallLetter) != kDoubledMark) &&
        !theirDoubleOfOurBidByPassedLho()) {
        recordContractAsSideBid();
    } else {
        saveCallD();
    }
    saveContract();
    if (g.callLevel == '1') setOurSideFlagB();
}

void secondCallBid(SecondCallContext& c, char strain) {
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
        passAndMarkSeat(c);
        return;
    }
    c.strain = strain;
    c.decided = 1;
    secondCallFinish(c);
}

void secondCallBidNoted(SecondCallContext& c, char strain) {
    raiseOurHighestSuitBid(strain);
    secondCallBid(c, strain);
}

// MS3, MS5: the double goes through the finish with no strain of a bid (the cell cleared), so
// the finish closes only the double's bookkeeping and no bid follows it.
bool secondCallDouble(SecondCallContext& c) {
    if (!doubleIsLegalNow()) return false;
    recordDoubleOrRedouble();
    c.decided = 1;
    c.strain = kNoStrain;
    secondCallFinish(c);
    return true;
}

bool secondCallRedouble(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!callIsLegal(g.auctionHistory, "RD")) return false;
    recordDoubleOrRedouble();
    g.auctionFlagA = 1;
    g.redoublerLetter = g.actingLetter;
    g.auctionCharsA[1] = c.lastBidLevel;
    g.auctionCharsA[2] = c.lastBidStrain;
    g.auctionCharsA[3] = c.lastBidLetter;
    finishCallBookkeeping();
    return true;
}

bool theirLastBidMinorOrNone() {
    const std::int32_t theirs = theirLastBidStrainIndex();
    return theirs < 0 || theirs >= kClubs;
}

bool freeMajorFiveOrGoodFour(const SecondCallContext& c) {
    const char equalTop = equalTwoSuiterTopSuit();
    const char taken = equalTop != '0' ? equalTop : c.lastBidStrain;
    const char theirs = theirLastBid(kCallStrain);
    for (const char major : {kSpadeLetter, kHeartLetter}) {
        if (major == taken || major == theirs) continue;
        const std::int32_t length = lengthOf(major);
        if (length >= 5 || (length >= 4 && workRank(strainIndex(major), 1) >= kJack)) return true;
    }
    return false;
}

void chooseSecondCallRaise(std::int32_t length, char strain, SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    c.decided = 1;
    c.strain = strain;
    raiseOurHighestSuitBid(strain);
    const std::int32_t combined = g.combinedPoints;
    const bool major = isMajorLetter(strain);
    const bool minor = isMinorLetter(strain);
    // A double raise: two above the current call, as a jump, never past the seven level.
    const auto jumpTwo = [&g] {
        g.newBidLevel = g.callLevel >= '5' ? '7' : static_cast<char>(g.callLevel + 2);
        setOurJumpBid();
    };
    // A major fit and slam values in the pair: game.
    if (combined >= 19 && major && length >= 4) {
        g.newBidLevel = '4';
        return;
    }
    // Three cards over their double of our own bid with 16 combined: the cheapest raise.
    if (combined >= 16 && length <= 3 && g.callBidder == kDoubledMark &&
        c.lastBidLetter == g.actingLetter) {
        g.newBidLevel = '1';
        return;
    }
    // Long minors pre-empt: four clubs with seven, five diamonds with seven, five of a minor
    // with eight.
    if (strain == kClubLetter && length == 7) {
        g.newBidLevel = '4';
        return;
    }
    if ((strain == kDiamondLetter && length >= 7) || (minor && length >= 8)) {
        g.newBidLevel = '5';
        return;
    }
    // 16 combined: the jump raise.
    if (combined >= 16) {
        jumpTwo();
        return;
    }
    // No redouble of ours, and six cards with at most 10 combined, or five to the ten second
    // by a passed hand with 9 or 10 combined at the one level: the pre-emptive jump raise.
    const bool weakSix = length >= 6 && combined <= 10;
    const bool passedFive = length == 5 && g.callLevel == '1' &&
                            workRank(g.curSuit, 2) >= kTen && isPassedHand() &&
                            (combined == 9 || combined == 10);
    if (!g.auctionFlagA && (weakSix || passedFive)) {
        jumpTwo();
        return;
    }
    // Five cards in a minor with 10 combined when they have bid: three, or four over their
    // two-level bid after our double at the two level.
    if (minor && combined >= 10 && length >= 5 && theirSideBidFlag()) {
        g.newBidLevel =
            g.auctionCharB != kUnset && g.callLevel == '2' && c.lastBidLevel == '2' ? '4' : '3';
        return;
    }
    g.newBidLevel = '1';
}

namespace {

SecondCallContext readValues() {
    SecondCallContext c;
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longLetter = strainChar(c.longSuit);
    selectOurLastCallSuit(c.lastCallLength);
    c.partnerStrain = partnerLastCallStrain();
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidLetter = lastBid[kCallLetter];
    c.losers = losingTrickCount();
    c.highSuit = ourHighestSuitBid();
    return c;
}

// ---- Early rules, each returning true when the turn is over.

// A1. After partner's weak jump overcall and their double, under 16 combined, no seven-card
// suit and short in his suit: pass.
bool passOverPartnersWeakJump(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharB == kUnset || g.weakJumpOvercallLetter() != partnerLetter() ||
        g.combinedPoints >= 16 || c.longLength >= 7 || c.lastCallLength >= 3) {
        return false;
    }
    passAndMarkSeat(c);
    return true;
}

// A2. A seven-card suit under 16 points, short in partner's suit, below the three level: the
// overcall choice.
bool longSuitOvercall(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallLength >= 4 || g.callLevel >= '3' || c.partnerStrain == kNotrumpLetter ||
        g.bidderPoints >= 16 || c.longLength < 7) {
        return false;
    }
    Flag preempt = 0;
    chooseOvercall(0, c.strain, c.decided, preempt);
    if (!c.decided) return false;
    secondCallFinish(c);
    return true;
}

// A3. Their double of partner's low bid, 16 points, short in his suit, no suit named by us:
// redouble (with the modern take-out responses and no ACOL, not with three cards in his
// major at our first call).
bool redoubleTheirDouble(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool threeInHisMajorModern = c.lastBidStrain >= kHeartLetter &&
                                       c.lastCallLength >= 3 && !ourConvention("myACOLF") &&
                                       ourConvention("myModernTkOutResponseF") &&
                                       ourStage() <= 1;
    if (c.lastBidLevel >= '3' || c.lastBidLetter == g.actingLetter ||
        g.auctionCharB != kUnset || ourSavedCallA(kCallLetter) == g.actingLetter ||
        !theirLastCallDoublesOurs() || c.highSuit != kNoStrain || g.bidderPoints < 16 ||
        c.lastCallLength >= 4 || threeInHisMajorModern) {
        return false;
    }
    if (!secondCallRedouble(c)) return false;
    c.decided = 1;
    secondCallFinish(c);
    return true;
}

// A4. Our side's last bid at the three level or higher: the answers to partner's pre-empts
// and jumps make the call.
bool highBidHandedOver(const SecondCallContext& c) {
    const bool highSuitBid =
        c.lastBidLevel >= '3' && c.partnerStrain != kNotrumpLetter &&
        (!theirSideBidFlag() || c.lastBidLevel == '3' ||
         (c.lastBidLevel == '4' && c.lastBidStrain >= kHeartLetter));
    const bool advancedHighBid = sharedGlobal().levelAdvanced && c.lastBidLevel >= '3' &&
                                 c.lastBidStrain != kNotrumpLetter;
    if (!highSuitBid && !advancedHighBid) return false;
    secondCallSuitRules();
    return true;
}

// A5. The splinter: four cards in partner's one-level major, a void or a singleton below the
// king, no good side suit, 19 combined.
bool splinter(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool lowSingleton =
        hasSingleton() && workRank(strainIndex(suitWithLength(1)), 1) < kKing;
    if (!ourConvention("mySplinterF") || ourConvention("myGerberF") || theirSideFlagFBit() ||
        g.callLevel > '1' || c.partnerStrain < kHeartLetter || c.lastCallLength < 4 ||
        !(hasVoid() || lowSingleton) || hasGoodFiveCardSideSuit() ||
        ourSeatMark() == partnerLetter() || g.combinedPoints < 19) {
        return false;
    }
    chooseSplinterBid(c.decided, c.strain);
    if (!c.decided) return false;
    secondCallFinish(c);
    return true;
}

// A6. With the modern take-out responses, over their double of partner's one-level minor and
// six points: a four-card major, hearts when as long as spades.
bool majorOverTheirDouble(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (!ourConvention("myModernTkOutResponseF") || ourStage() >= 2 ||
        c.partnerStrain >= kHeartLetter || g.callBidder != kDoubledMark ||
        g.auctionCharB != kUnset || g.combinedPoints < 6 || (spades < 4 && hearts < 4) ||
        g.callLevel != '1') {
        return false;
    }
    c.strain = hearts >= 4 && hearts >= spades ? kHeartLetter : kSpadeLetter;
    c.decided = 1;
    setOurSideFlagB();
    secondCallFinish(c);
    return true;
}

}  // namespace

void secondCallAcolRules() {
    SecondCallContext c = readValues();
    if (passOverPartnersWeakJump(c) || longSuitOvercall(c) || redoubleTheirDouble(c) ||
        highBidHandedOver(c) || splinter(c) || majorOverTheirDouble(c)) {
        return;
    }
    // The modern take-out responses before our second call.
    if (ourConvention("myModernTkOutResponseF") && ourStage() < 2) {
        secondCallModernRules(c);
        return;
    }
    secondCallStandardRules(c);
}
