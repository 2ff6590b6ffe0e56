#include "engine/bidding/contested/two_suited_continuation.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

struct Continuation {
    std::int32_t longSuit = 0;
    std::int32_t longLength = 0;
    char longSuitLetter = kNotrumpLetter;
    char partnerStrain = kUnset;
    std::int32_t support = -1;
    char ourBidStrain = kUnset;
    char ourBidder = kUnset;
};

// The bookkeeping after every call but a pass: the side's bid or saved call D, the contract.
void afterCall() {
    const AGlobal& g = sharedGlobal();
    if (!g.keepContractMark) {
        if (ourStage() < 3) {
            recordContractAsSideBid();
        } else {
            saveCallD();
        }
    }
    saveContract();
}

void bid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
    afterCall();
}

// Partner's suit, which becomes our agreed suit.
void raise(const Continuation& c, char level) {
    raiseOurHighestSuitBid(c.partnerStrain);
    bid(level, c.partnerStrain);
}

void decidedRaise(const Continuation& c, char level) {
    sharedGlobal().bidDecidedFlag = 1;
    raise(c, level);
}

void doubleHere() {
    recordDouble();
    recordDoubleOrRedouble();
    markLastBidder();
    incOurStage();
    afterCall();
}

// The first card the king or better and the second the jack (or ten) or better, with length.
bool honoursInSuit(char strain, std::int32_t length, Rank second) {
    return lengthOf(strain) >= length && cardOf(strain, 1) >= kKing && cardOf(strain, 2) >= second;
}

// A minor held for a double: three cards headed by the king with the ten or better second.
bool minorHeldForDouble() {
    return honoursInSuit(kClubLetter, 3, kTen) || honoursInSuit(kDiamondLetter, 3, kTen);
}

// A minor controlled for slam: at most two cards headed by the king, or three with the king
// second (ace-king); a third card under a lone top honour is a loser the ask cannot cover. A
// void is read as controlled: no card of the suit can be lost.
bool minorControlled(char strain) {
    const std::int32_t length = lengthOf(strain);
    return (length <= 2 && (length == 0 || cardOf(strain, 1) >= kKing)) ||
           (length <= 3 && cardOf(strain, 2) == kKing);
}

// A: partner's call in notrump or a minor.
void afterMinorOrNotrump(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    // 1. Game in our six spades over their Michaels.
    if (g.combinedPoints >= 13 && c.ourBidStrain == kClubLetter && lengthOf(kSpadeLetter) >= 6 &&
        theirConvention("myMichaels2HigherF")) {
        bid('4', kSpadeLetter);
        return;
    }
    // 2. Our five spades over partner's diamonds.
    if (!g.levelBasic && c.partnerStrain == kDiamondLetter && c.support <= 4 &&
        c.longLength >= 5 && c.longSuit == kSpades && g.combinedPoints >= 13) {
        bid('1', kSpadeLetter);
        return;
    }
    // 3. Partner's minor raised, to game with 15 to 18.
    if (((c.partnerStrain == kDiamondLetter && c.support >= 4) ||
         (c.partnerStrain == kClubLetter && c.support >= 5)) &&
        g.combinedPoints >= 12) {
        decidedRaise(c, g.combinedPoints >= 15 && g.combinedPoints <= 18 ? '5' : '1');
        return;
    }
    const std::int32_t points = g.bidderPoints;
    const bool goodHearts = lengthOf(kHeartLetter) >= 3 && cardOf(kHeartLetter, 1) >= kKing &&
                            cardOf(kHeartLetter, 2) >= kJack;
    const bool goodOtherMinor =
        (c.partnerStrain == kDiamondLetter && honoursInSuit(kClubLetter, 3, kJack)) ||
        (c.partnerStrain == kClubLetter && honoursInSuit(kDiamondLetter, 3, kJack));
    // 4.1. Strong hearts and the other minor: double (when the auction allows one: not once
    // partner has bid over their call).
    if (goodHearts && goodOtherMinor && points >= 9 && doubleIsLegalNow()) {
        doubleHere();
        return;
    }
    // 4.2. A weak hand raises with four trumps.
    if (points <= 9) {
        if (g.combinedPoints >= 13 && c.support >= 4) {
            raise(c, '1');
        } else {
            passAndKeepContract();
        }
        return;
    }
    // 4.3. Our spades, else the raise.
    if (lengthOf(kSpadeLetter) >= 5 &&
        (cardOf(kSpadeLetter, 1) >= kQueen ||
         (g.callLevel == '2' && ourConvention("myMichaels2HigherF")))) {
        bid('1', kSpadeLetter);
        return;
    }
    if (c.support >= 4) {
        raise(c, '1');
        return;
    }
    // 4.4. Hearts and the other minor held with 12 points: double (when the auction allows
    // one); else pass.
    const bool secondHonours =
        lengthOf(kHeartLetter) >= 3 && cardOf(kHeartLetter, 2) >= kJack &&
        ((c.partnerStrain == kDiamondLetter && lengthOf(kClubLetter) >= 3 &&
          cardOf(kClubLetter, 2) >= kJack) ||
         (c.partnerStrain == kClubLetter && lengthOf(kDiamondLetter) >= 3 &&
          cardOf(kDiamondLetter, 2) >= kJack));
    if (points >= 12 && secondHonours && doubleIsLegalNow()) {
        doubleHere();
        return;
    }
    passAndKeepContract();
}

// B.4.2: the cue bids in a new suit, at the level newBidLevel holds. True when a call was made.
bool newSuitCueBids(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    // Hearts: the club cue bid.
    const auto heartCue = [&c]() {
        if (c.partnerStrain == kHeartLetter) raiseOurHighestSuitBid(kHeartLetter);
        setOurSideFlagB();
        makeCall(kClubLetter);
        afterCall();
    };
    // Five hearts cue-bid first, even with three of partner's spades.
    if (hearts >= 5 && g.bidderHcp >= 11) {
        heartCue();
        return true;
    }
    // Three spades and opening values: game in partner's spades.
    if (g.bidderHcp >= 13 && c.partnerStrain == kSpadeLetter && c.support == 3 &&
        (cardOf(kSpadeLetter, 2) >= kTen ||
         (cardOf(kSpadeLetter, 1) >= kJack && !theirConvention("myACOLF")))) {
        raise(c, '4');
        return true;
    }
    // Four hearts: the same cue bid when the spade game does not apply.
    if (hearts == 4 && g.bidderHcp >= 11) {
        heartCue();
        return true;
    }
    // Spades: the club cue bid with a fit for our hearts, else the diamond cue bid.
    if ((spades >= 5 || (spades == 4 && cardOf(kSpadeLetter, 1) >= kQueen)) &&
        g.bidderHcp >= 11) {
        // ACOL here is our own system (the spade game above reads the opponents' switch, by
        // name): three trumps are enough for the club cue bid only outside ACOL.
        if (c.ourBidStrain == kHeartLetter &&
            (c.support >= 4 || (c.support == 3 && !ourConvention("myACOLF")))) {
            setOurSideFlagB();
            makeCall(kClubLetter);
        } else {
            if (c.partnerStrain == kSpadeLetter) raiseOurHighestSuitBid(kSpadeLetter);
            setOurSideFlagB();
            makeCall(kDiamondLetter);
        }
        afterCall();
        return true;
    }
    return false;
}

// B.4.7: at the three level or lower, our long major, the raise, or an overcall.
bool threeLevelCalls(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '3') return false;
    if (g.bidderPoints >= 13 && c.longSuitLetter != c.partnerStrain && c.longLength >= 5 &&
        (c.longSuit == kSpades || c.longSuit == kHearts) && c.support >= 3 &&
        cardOf(c.longSuitLetter, 1) >= kQueen) {
        setOurSideFlagB();
        bid('1', c.longSuitLetter);
        return true;
    }
    if (g.bidderHcp >= 7 && c.support >= 4) {
        g.bidDecidedFlag = 1;
        bid('3', c.partnerStrain);
        raiseOurHighestSuitBid(c.partnerStrain);
        return true;
    }
    if (c.partnerStrain != c.ourBidStrain && longestSuitLength() >= 7 &&
        cardOf(c.longSuitLetter, 2) >= kTen &&
        (theirSeatMark() != kUnset || theirSideBidFlag())) {
        char strain = kNoStrain;
        Flag decided = 0;
        Flag preempt = 0;
        chooseOvercall(1, strain, decided, preempt);
        g.overcallMark = kUnset;
        g.callAlertFlags[kAlertPreemptiveBid] = 0;
        makeCall(strain);
        afterCall();
        return true;
    }
    return false;
}

// B: partner's call in a major.
void afterMajor(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    const bool partnerWasLast = lhoIsPassedHand() && c.partnerStrain != c.ourBidStrain &&
                                c.ourBidder == g.actingLetter;
    // 1. Our own long suit.
    if (partnerWasLast && c.support <= 3 && c.longLength >= 7 &&
        cardOf(c.longSuitLetter, 1) >= kQueen) {
        bid('1', c.longSuitLetter);
        return;
    }
    // 2. Partner's major raised, a jump with game values.
    if (partnerWasLast &&
        (c.support >= 4 || (c.support == 3 && workRank(g.curSuit, 1) >= kJack))) {
        raiseOurHighestSuitBid(c.partnerStrain);
        g.newBidLevel = '1';
        if (c.support >= 4 && g.combinedPoints >= 17 && g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        makeCall(c.partnerStrain);
        afterCall();
        return;
    }
    // 3. A constructive raise with 7 to 10.
    if (c.support >= 3 && g.combinedPoints >= 7 && g.combinedPoints <= 10) {
        decidedRaise(c, c.support >= 4 && g.combinedPoints >= 10 ? '4' : '1');
        return;
    }
    // 4.1. The ace ask.
    const bool shapeAsk = g.callLevel <= '4' && g.combinedPoints >= 16 && c.support >= 4 &&
                          hasTwoOrMoreSingletons() &&
                          (!singletonHonourNotAce() || g.combinedPoints >= 19);
    const bool controlAsk =
        c.support >= 5 && g.combinedPoints >= 20 &&
        (aceCount() >= 2 || (aceCount() == 1 && (workRank(g.curSuit, 1) == kKing ||
                                                  workRank(g.curSuit, 2) == kKing))) &&
        minorControlled(kClubLetter) && minorControlled(kDiamondLetter) && !slamAskUnsafe();
    if (shapeAsk || controlAsk) {
        raiseOurHighestSuitBid(c.partnerStrain);
        Flag decided = 0;
        char strain = c.partnerStrain;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
        afterCall();
        return;
    }
    // 4.2. The new-suit cue bids.
    if (newSuitCueBids(c)) return;
    // 4.3. Game in partner's major with four trumps.
    if (c.support >= 4 && (g.bidderHcp >= 11 || g.combinedPoints >= 13 ||
                           (g.combinedPoints >= 19 && g.combinedPoints <= 25 &&
                            g.callBidder != partnerLetter()))) {
        raise(c, '4');
        return;
    }
    // 4.4. A double of their 4NT with a minor held (when the auction allows one).
    if (g.callLevel == '4' && g.callStrain == kNotrumpLetter && g.bidderPoints >= 14 &&
        ourLastCall(kCallLetter) == c.ourBidder &&
        (honoursInSuit(kClubLetter, 1, kTen) || honoursInSuit(kDiamondLetter, 1, kTen)) &&
        doubleIsLegalNow()) {
        doubleHere();
        return;
    }
    // 4.5. Our hearts over partner's spades.
    if (g.combinedPoints >= 9 && c.partnerStrain == kSpadeLetter &&
        lengthOf(kHeartLetter) >= 5 && lengthOf(kSpadeLetter) <= 2 &&
        cardOf(kHeartLetter, 1) >= kQueen) {
        g.bidDecidedFlag = 1;
        setOurSideFlagB();
        bid(lengthOf(kHeartLetter) >= 7 ? '4' : '1', kHeartLetter);
        return;
    }
    // 4.6. Our spades over partner's hearts.
    if (g.combinedPoints >= 9 && c.partnerStrain == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) <= 2 &&
        cardOf(kSpadeLetter, 1) >= kQueen) {
        g.bidDecidedFlag = 1;
        setOurSideFlagB();
        bid('1', kSpadeLetter);
        return;
    }
    // 4.7. At the three level or lower.
    if (threeLevelCalls(c)) return;
    // 4.8. A minor held: double (when the auction allows one: never partner's own bid).
    if (g.bidderPoints >= 14 && minorHeldForDouble() && doubleIsLegalNow()) {
        doubleHere();
        return;
    }
    // 4.9. A raise with three good trumps, or game with five and shortness. ACOL is our own
    // system here, as in the spade cue bids.
    if (c.support == 3 && g.combinedPoints >= 9 && g.combinedPoints <= 11 &&
        workRank(g.curSuit, 1) >= kJack && !ourConvention("myACOLF")) {
        decidedRaise(c, '1');
        return;
    }
    if (c.support >= 5 && g.bidderHcp <= 9 && (hasSingleton() || hasVoid()) &&
        !(c.support == 5 && ourConvention("myACOLF"))) {
        decidedRaise(c, '4');
        return;
    }
    // 4.10. Our long major over partner's suit, short in the minors.
    if (c.ourBidStrain == kHeartLetter && lengthOf(kClubLetter) <= 2 &&
        lengthOf(kDiamondLetter) <= 2 && g.bidderHcp >= 9 && c.ourBidder == partnerLetter() &&
        c.support <= 3 && c.longLength >= 7 &&
        (c.longSuit == kSpades || c.longSuit == kHearts) &&
        cardOf(c.longSuitLetter, 1) >= kQueen && cardOf(c.longSuitLetter, 2) >= kTen) {
        bid('1', c.longSuitLetter);
        return;
    }
    // 4.11. Pass.
    passAndKeepContract();
}

}  // namespace

void michaelsTwoHigherContinuation() {
    Continuation c;
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longSuitLetter = longestSuitLetter(c.longSuit);
    c.partnerStrain = ourLastCall(kCallStrain);
    selectOurLastCallSuit(c.support);
    const CallChars ourBid = ourLastBidCopy();
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    if (c.partnerStrain == kNotrumpLetter || isMinorLetter(c.partnerStrain)) {
        afterMinorOrNotrump(c);
        return;
    }
    if (isMajorLetter(c.partnerStrain)) {
        afterMajor(c);
        return;
    }
    // Our side's last call names no strain (a pass on record): neither branch speaks, and the
    // seat passes rather than leave its turn without a call.
    passAndKeepContract();
}
