#include "engine/bidding/notrump/transfer_continuation.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_members.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The facts every group of the continuation reads, taken once at entry.
struct Continuation {
    char call = kNoStrain;    // X: the strain of the bid to make, 'b' for none
    char target = kNoStrain;  // T: the suit partner's transfer shows
    Suit targetSuit = -1;     // its suit number; -1 for none
    char ourStrain = kUnset;  // PS, PL: our side's last call (partner's transfer)
    char ourLevel = kUnset;
    CallChars ourBid{};         // B: our side's last bid (our notrump)
    Suit longest = kNoSuit;     // Lg: 0 when the longest length is shared
    std::int32_t combined = 0;  // CP
};

// The target suit holds at least `cards` cards.
bool targetHas(const Continuation& c, std::int32_t cards) {
    return lengthOfSuit(c.targetSuit) >= cards;
}

bool targetIsMajor(const Continuation& c) {
    return isMajorLetter(c.target);
}

char theirBidLevel() {
    return theirLastBid(kCallLevel);
}

// The current call is neither partner's nor doubled.
bool currentCallNotPartnersNorDoubled() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark;
}

// The transfer is answered: auctionFlagB set, the transfer flag cleared, as one store.
void markTransferAnswered() {
    AGlobal& g = sharedGlobal();
    g.auctionFlagB = 1;
    g.auctionFlagC = 0;
}

void bid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
}

// Points above the side's notrump range, a 4-3-3-3 hand counting one more.
bool pointsAboveOurRange() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    const std::int32_t flat = notFour333() == 0 ? 1 : 0;
    return (ourConvention("myT12_14") && points + flat >= 20) ||
           (ourConvention("myT15_17") && points + flat >= 17) ||
           (ourConvention("myT16_18") && points + flat >= 18);
}

// The strength a jump or a new suit of the completion needs: combined 20, 17 with the 15-17
// notrump, or 18 high-card points with 16-18.
bool completionJumpValues(const Continuation& c) {
    return c.combined >= 20 || (ourConvention("myT15_17") && c.combined >= 17) ||
           (ourConvention("myT16_18") && sharedGlobal().bidderHcp >= 18);
}

// A raise of partner's suit at the level and strain given, with the jump-shift mark.
void jumpInTarget(char level, char strain) {
    setJumpShift(strain);
    raiseOurHighestSuitBid(strain);
    bid(level, strain);
}

// The pass of the bidder whose answer needs no bid: the completion pass.
bool passHere() {
    passAndRewindNotrumpStage();
    return true;
}

// Group 1. A long major over their three-level intervention: a slam, the major, or a pass.
bool longMajorOverThreeLevel(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    const char major = strainChar(c.longest);
    if (!(c.longest == kSpades || c.longest == kHearts) || lengthOfSuit(c.longest) < 6)
        return false;
    if (!currentCallNotPartnersNorDoubled()) return false;
    if (!(g.callLevel < '4' || (g.callLevel == '4' && major > g.callStrain))) return false;
    if (theirBidLevel() < '3') return false;
    // 1.1 A slam with a low singleton and no void.
    if (ourRangeAtLeast(c.combined, 16, 13, 12) && !hasVoid() && hasSingleton() &&
        !singletonHonourNotAce()) {
        bid('6', major);
        saveCallD();
        rewindToNotrumpStage();
        incOurStage();
        return true;
    }
    // 1.2 The major, with values and no shortness.
    if (ourRangeAtLeast(c.combined, 13, 10, 9) && !hasVoid() && !hasSingleton()) {
        saveCallD();
        rewindToNotrumpStage();
        bid('1', major);
        incOurStage();
        return true;
    }
    // 1.3 Otherwise a pass.
    return passHere();
}

// Group 2. Partner passed their four-level bid: our major headed by the king second.
bool majorOverFourLevelAfterPartnersPass(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char major = strainChar(c.longest);
    if (!currentCallNotPartnersNorDoubled() || c.ourStrain != kNoStrain ||
        c.ourBid[kCallLetter] != partnerLetter() || g.callLevel > '4' || theirBidLevel() != '4' ||
        c.combined < 13 || !(c.longest == kSpades || c.longest == kHearts) ||
        workRank(c.longest, 2) != kKing || major <= g.callStrain) {
        return false;
    }
    bid('1', major);
    saveCallD();
    rewindToNotrumpStage();
    incOurStage();
    g.auctionFlagC = 0;
    return true;
}

// Group 3. Partner passed their three-level bid: a good six-card suit of our own.
bool longSuitOverThreeLevelAfterPartnersPass(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (!currentCallNotPartnersNorDoubled() || c.ourStrain != kNoStrain ||
        c.ourBid[kCallLetter] == g.actingLetter || g.callLevel > '3' ||
        lengthOfSuit(c.longest) < 6 || workRank(c.longest, 1) < kKing ||
        workRank(c.longest, 2) < kJack || theirBidLevel() != '3') {
        return false;
    }
    saveCallE();
    bid('1', strainChar(c.longest));
    return true;
}

// Group 4. Their bid at the three level or higher: pass.
bool passOverTheirThreeLevel() {
    const AGlobal& g = sharedGlobal();
    if (!currentCallNotPartnersNorDoubled() || g.callLevel < '3' || theirBidLevel() < '3') {
        return false;
    }
    return passHere();
}

// Group 5. Partner's 3D over their major or notrump: 3NT with a stopper-rich minimum shape,
// else the other major. Rewinds and leaves the bid to the completion.
bool overPartnersThreeDiamonds(Continuation& c) {
    const AGlobal& g = sharedGlobal();
    const char theirs = theirLastBid(kCallStrain);
    if (!ourSideFlagF() ||
        !(theirs == kHeartLetter || theirs == kSpadeLetter || theirs == kNotrumpLetter) ||
        c.ourStrain != kDiamondLetter || c.ourLevel != '3') {
        return false;
    }
    const bool shortInOtherMajor = (theirs == kSpadeLetter && lengthOfSuit(kHearts) <= 1) ||
                                   (theirs == kHeartLetter && lengthOfSuit(kSpades) <= 1);
    if (g.bidderPoints >= 17 && longestSuitLength() == 5 && shortInOtherMajor &&
        stoppedSuitCount(false) >= 3) {
        c.call = kNotrumpLetter;
    } else {
        c.call = theirs == kSpadeLetter ? kHeartLetter : kSpadeLetter;
    }
    saveCallD();
    rewindToNotrumpStage();
    return true;
}

// Group 6. They bid partner's target major: pass short, double with points above the range.
bool overTheirBidInTarget(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder == partnerLetter() || g.callStrain != c.target || !targetIsMajor(c)) {
        return false;
    }
    if (!targetHas(c, 3) || !pointsAboveOurRange()) return passHere();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    markTransferAnswered();
    saveCallD();
    return true;
}

// The completion: the answer in strain X after the groups above (C1 to C10). Always calls.
void completeTransfer(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (c.call == kNoStrain) {
        passHere();
        return;
    }
    const char ourMark = ourLastCall(kCallLetter);
    const bool theirDefenceRelays = theirConvention("myD_O_N_TF") || theirConvention("myBrozelF");
    const bool opponentsCurrentCall = g.callBidder != partner && g.callBidder != g.actingLetter;
    const bool notFlat = notFour333() != 0;
    const Rank targetTop = workRank(c.targetSuit, 1);
    const Rank targetSecond = workRank(c.targetSuit, 2);
    bool madeBid = false;

    if (g.callLevel <= '2' && g.callStrain == kClubLetter && opponentsCurrentCall &&
        ourMark == kRedoubledMark && !ourConvention("myMajOnly") && completionJumpValues(c) &&
        targetHas(c, 4)) {
        // C1. Over their two-club relay of our redoubled notrump: the target with four cards.
        raiseOurHighestSuitBid(c.call);
        bid('1', c.call);
        madeBid = true;
    } else if (opponentsCurrentCall && !isDoubledMark(g.callBidder) && ourMark == kRedoubledMark &&
               theirDefenceRelays && ourConvention("myJTBF") && !ourConvention("myMajOnly")) {
        // C2. Their relay over our redoubled notrump: pass.
        passHere();
        return;
    } else if (c.ourBid[kCallLevel] == '1' && g.callLevel <= '2' && targetIsMajor(c) &&
               !theirSideBidFlag() && !doubletonAgainstNotrump() && notFlat &&
               completionJumpValues(c) && targetHas(c, 4) &&
               (targetTop == kAce || targetSecond >= kJack ||
                (targetHas(c, 5) && targetTop >= kQueen))) {
        // C3. A super-acceptance of the major at the three level.
        jumpInTarget('3', c.call);
        madeBid = true;
    } else if (c.ourBid[kCallLevel] == '2' && !theirSideBidFlag() && !anOpponentHasDoubled() &&
               targetIsMajor(c) && notFlat && !doubletonAgainstNotrump() &&
               (hasDoubleton() || (ourConvention("myTwoStrongBidF") && g.bidderHcp >= 23) ||
                (ourConvention("myTwoWeakBidF") &&
                 ((ourConvention("myT12_14") && !ourConvention("myBenjF") && g.bidderHcp >= 21) ||
                  (ourConvention("myT15_17") && !ourConvention("myBenjF") && g.bidderHcp == 21) ||
                  ((ourConvention("myT16_18") || ourConvention("myBenjF")) &&
                   g.bidderHcp == 22)))) &&
               targetHas(c, 4) && targetSecond >= kJack) {
        // C4. After our 2NT: the jump to game in the major.
        jumpInTarget('4', c.call);
        madeBid = true;
    } else if (g.callBidder != partner &&
               (g.callLevel > '3' || (g.callLevel == '3' && c.call < g.callStrain))) {
        // C5. Their bid leaves no room for the completion: pass.
        passHere();
        return;
    } else if (c.combined >= 17 && g.auctionCharC == '0' && c.ourStrain != kNotrumpLetter &&
               c.ourLevel == '3' && targetIsMajor(c) && targetHas(c, 4) && targetSecond >= kQueen) {
        // C6. Over partner's three-level transfer: game in the major.
        jumpInTarget('4', c.call);
        madeBid = true;
    } else if (c.ourBid[kCallLevel] == '1' && !theirSideBidFlag() && targetIsMajor(c) && notFlat &&
               ((ourConvention("myT12_14") && g.bidderHcp >= 14) ||
                (ourConvention("myT15_17") && g.bidderHcp >= 17) ||
                (ourConvention("myT16_18") && g.bidderHcp >= 18)) &&
               targetHas(c, 4) && targetTop >= kJack) {
        // C7. A maximum with four of the major: the jump.
        jumpInTarget('3', c.call);
        madeBid = true;
    } else if (c.ourBid[kCallLevel] == '1' && !theirSideBidFlag() && targetIsMajor(c) &&
               g.bidderHcp >= 18 && targetHas(c, 4) && targetTop >= kJack &&
               ourSeatMark() == g.actingLetter) {
        // C8. Our own notrump overcall with 18 and four of the major: the jump.
        jumpInTarget('3', c.call);
        madeBid = true;
    } else if (g.auctionFlagC && !g.auctionFlagB &&
               (c.ourStrain == kSpadeLetter || c.ourStrain == kNotrumpLetter) &&
               theirLastBid(kCallLetter) == kUnset && g.callBidder == partner &&
               (!targetHas(c, 3) || (lengthOfSuit(c.targetSuit) == 3 && targetTop <= kJack))) {
        // C9. A minor transfer without a fit: the cheapest notrump, the sequence over.
        c.call = kNotrumpLetter;
        bid('1', c.call);
        g.auctionFlagB = 0;
        g.auctionFlagC = 0;
        saveCallE();
        return;
    } else {
        // C10. The completion at the cheapest level.
        bid('1', c.call);
        madeBid = true;
    }
    if (!madeBid) return;
    markTransferAnswered();
    if (ourLastBidStrainIndex() == 0) {
        saveCallD();
        rewindToNotrumpStage();
    }
}

// Group 7. After partner's lead-directing mark, or our double mark with an opponent doubling.
void afterPartnersMark(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool strong = points >= 17 || (points == 16 && notFour333() == 0);
    // 7.1 The jump acceptance with four of the major.
    if (targetIsMajor(c) && ((strong && targetHas(c, 4) && workRank(c.targetSuit, 1) >= kKing) ||
                             (targetHas(c, 4) && workRank(c.targetSuit, 3) == kTen))) {
        c.call = c.target;
        const char level = c.ourBid[kCallLevel] == '2' && g.callLevel == '3' ? '4' : '3';
        setJumpShift(c.call);
        markTransferAnswered();
        raiseOurHighestSuitBid(c.call);
        bid(level, c.call);
        saveCallD();
        rewindToNotrumpStage();
        setOurSideFlagB();
        return;
    }
    // 7.2 A doubleton in the target: pass, and note it.
    if (lengthOfSuit(c.targetSuit) == 2) {
        g.auctionFlagH = 1;
        passHere();
        return;
    }
    // 7.3 Three cards of the major: the completion at the two level.
    if (targetIsMajor(c) && targetHas(c, 3)) {
        g.newBidLevel = '2';
        c.call = c.target;
    }
    // 7.4 The completion.
    completeTransfer(c);
}

// Group 8. The ordinary answer: penalty doubles, our own suit, or the completion.
void ordinaryAnswer(Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // 8.1 A penalty double of their bid, short in the target and with tricks in their suit.
    // Partner may have doubled it already: a double is made only where one is legal.
    if (inSuitRange(c.targetSuit) && g.callLevel >= '3' && !targetHas(c, 3) &&
        g.callBidder != partner && doubleIsLegalNow() && enoughTricksInContractSuit() &&
        lengthCoversCallLevel()) {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        markTransferAnswered();
        saveCallD();
        return;
    }
    // 8.2 A double of their four-level transfer or Brozel bid.
    if (g.auctionFlagC && !g.auctionFlagB && g.overcallMark != kUnset && g.callLevel == '4' &&
        g.callBidder != partner && doubleIsLegalNow() && checkTheirTransferOrBrozel(true) &&
        g.bidderHcp >= 9) {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        g.auctionFlagC = 0;
        saveCallE();
        return;
    }
    // 8.3 Partner passed: our own suit headed by the king second.
    const Suit longest = longestSuit();
    if (c.combined >= 10 && g.callLevel <= '3' && c.ourStrain == kNoStrain &&
        workRank(longest, 2) == kKing) {
        bid('1', strainChar(longest));
        markTransferAnswered();
        saveCallE();
        return;
    }
    // 8.4 Partner passed their two-level bid: our longest suit, notrump on a shared length.
    const char longestLetter = strainChar(c.longest);
    if (g.auctionFlagC && !g.auctionFlagB && c.ourStrain == kNoStrain && theirBidLevel() == '2' &&
        ourLastCall(kCallLetter) != kDoubledMark && g.callBidder != partner &&
        g.callBidder != g.actingLetter && !isDoubledMark(g.callBidder) &&
        longestLetter != theirLastBid(kCallStrain)) {
        bid('1', longestLetter);
        markTransferAnswered();
        saveCallE();
        return;
    }
    // 8.5 The completion.
    completeTransfer(c);
}

}  // namespace

void rewindToNotrumpStage() {
    const CallChars bid = ourLastBidCopy();
    CallChars* last = sideMember(ourSide(), &AGlobal::nsLastCall, &AGlobal::ewLastCall);
    if (last == nullptr) return;
    // The bid as it was made: its level, notrump, and its bidder, never a doubled mark.
    (*last)[kCallLevel] = bid[kCallLevel];
    (*last)[kCallStrain] = kNotrumpLetter;
    (*last)[kCallLetter] = bid[kCallLetter];
    resetOurStage();
    incOurStage();
}

void passAndRewindNotrumpStage() {
    recordPass();
    countPassForLho();
    markTransferAnswered();
    rewindToNotrumpStage();
}

void continueNotrumpSequence() {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();

    Continuation c;
    c.target = transferTargetOfCall(false);
    c.call = c.target;
    c.targetSuit = strainIndex(c.target);
    c.ourStrain = ourLastCall(kCallStrain);
    c.ourLevel = ourLastCall(kCallLevel);
    c.ourBid = ourLastBidCopy();
    c.longest = longestSuit();
    c.combined = g.combinedPoints;

    if (longMajorOverThreeLevel(c)) return;
    if (majorOverFourLevelAfterPartnersPass(c)) return;
    if (longSuitOverThreeLevelAfterPartnersPass(c)) return;
    if (passOverTheirThreeLevel()) return;
    if (overPartnersThreeDiamonds(c)) return completeTransfer(c);
    if (overTheirBidInTarget(c)) return;
    if (g.partnerContractStrain > 0 || (g.auctionFlagG && anOpponentHasDoubled())) {
        return afterPartnersMark(c);
    }
    ordinaryAnswer(c);
}
