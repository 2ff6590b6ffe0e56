#include "engine/bidding/slam/fifth_call_continuation.h"

#include <cstdint>
#include <vector>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/fifth_call_continuation_context.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

namespace {

using Context = FifthContinuationContext;

void readValues(Context& c) {
    char forcing = kUnset;
    c.gameForcing = ourSideGameForcing(forcing);
    c.lastStrain = ourLastCall(kCallStrain);
    c.lastLevel = ourLastCall(kCallLevel);
    c.savedABy = ourSavedCallA(kCallLetter);
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedDStrain = ourSavedCallD(kCallStrain);
    c.savedDLevel = ourSavedCallD(kCallLevel);
    c.savedDBy = ourSavedCallD(kCallLetter);
    const CallChars bid = ourLastBidCopy();
    c.bidLevel = bid[kCallLevel];
    c.bidStrain = bid[kCallStrain];
    c.bidBy = bid[kCallLetter];
    c.savedEStrain = ourSavedCallE(kCallStrain);
    c.highSuit = ourHighestSuitBid();
    markSuitsBidBySide();
    c.stops = stoppedSuitCount(false);
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longLetter = c.longSuit == kNoSuit ? kNoStrain : strainChar(c.longSuit);
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.theirBy = theirLastBid(kCallLetter);
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    c.lastSuitLength = length;
    c.game = isGameContract();
}

// ---- Terms.

const AGlobal& rec() {
    return sharedGlobal();
}
std::int32_t hcp() {
    return rec().bidderHcp;
}
std::int32_t combined() {
    return rec().combinedPoints;
}
// Suit letters rank clubs, diamonds, hearts, spades in alphabetical order.
bool ranksAbove(char suit, char other) {
    return isSuitLetter(suit) && isSuitLetter(other) && suit > other;
}
bool opponentsHaveBid(const Context& c) {
    return isSetLetter(c.theirStrain);
}
bool opponentsHaveSeatMark() {
    return theirSeatMark() != kUnset;
}
bool noJumpFlags() {
    return !partnerMadeJumpShift() && !madeJumpShift() && !ourSideMadeJumpBid();
}
bool longSuitIsMinor(const Context& c) {
    return isMinorLetter(c.longLetter);
}
bool longSuitIsClubs(const Context& c) {
    return c.longLetter == kClubLetter;
}
// The first void, walking spades, hearts, clubs, diamonds; 'b' with none.
char firstVoidSuit() {
    return suitWithLength(0);
}
// The long suit's k-th card.
Rank longCard(const Context& c, std::int32_t k) {
    return workRank(c.longSuit, k);
}

// ---- Outcomes.


// Rule 1. Their four-level game over our minor, with a long suit and shortness: bid on
// in our suit.
bool bidOnOverTheirGame(Context& c) {
    const AGlobal& g = rec();
    if (!isMinorLetter(c.highSuit) || c.gameForcing || !c.game || g.callLevel != '4' ||
        g.callBidder == partnerLetter() || g.callBidder == g.actingLetter ||
        c.longLength < 7 || !shortSomewhere()) {
        return false;
    }
    c.bid('1', c.highSuit);
    return true;
}

// Rule 2's situation: partner's game at the five level or below and a good six-card suit of
// our own that no suit of the side outranks.
bool longSuitOverPartnersGame(const Context& c) {
    const AGlobal& g = rec();
    return g.callLevel <= '5' && g.callBidder == partnerLetter() && c.longLength >= 6 &&
           longCard(c, 4) >= kTen &&
           (c.highSuit == kNoStrain ||
            (c.lastSuitLength <= 1 && ranksAbove(c.longLetter, c.highSuit))) &&
           c.game && !(g.callStrain == kNotrumpLetter && g.callLevel == '3' && longSuitIsClubs(c));
}

// 2a. A six-card minor after partner's jump shift or our jump in clubs, partner in 3NT.
bool jumpAuctionMinorOverThreeNotrump(Context& c) {
    if (!longSuitIsMinor(c) || c.gameForcing || hcp() < 15 || combined() < 19 ||
        c.longLength != 6 || c.lastStrain != kNotrumpLetter || c.lastLevel != '3') {
        return false;
    }
    const bool ourClubJump = ourSideMadeJumpBid() && longSuitIsClubs(c);
    if (!partnerMadeJumpShift() && !ourClubJump) return false;
    if (!hasVoid() && !ourClubJump) {
        c.pass();
    } else if (!hasVoid() && ourClubJump && c.bidStrain == kClubLetter &&
               c.savedDStrain == kClubLetter && c.savedALevel == '1' && c.savedDLevel == '3' &&
               c.highSuit == kNoStrain && combined() < 22) {
        c.pass();
    } else {
        c.strain = c.longLetter;
        sharedGlobal().newBidLevel = '5';
    }
    return true;
}

// 2b. Our clubs after our jump, partner in 3NT: five clubs with the tricks, else a pass.
bool clubsAfterOurJump(Context& c) {
    if (!longSuitIsClubs(c) || c.gameForcing || c.lastStrain != kNotrumpLetter ||
        c.lastLevel != '3' || c.savedALevel != '1' || !ourSideMadeJumpBid()) {
        return false;
    }
    if ((combined() >= 19 && c.longLength >= 7) ||
        playingTricksLongSuit() + c.longLength >= 11) {
        sharedGlobal().newBidLevel = '5';
    } else {
        c.pass();
    }
    return true;
}

// 2c to 2g. The passes over partner's game.
bool passOverPartnersGame(const Context& c) {
    const std::int32_t h = hcp();
    // 2c. A minimum after our two-level clubs and partner's 3NT.
    if (longSuitIsMinor(c) && c.bidStrain == kDiamondLetter && !c.gameForcing &&
        c.longLength <= 6 && c.lastStrain == kNotrumpLetter && c.lastLevel == '3' &&
        c.savedALevel == '2' && c.savedAStrain == kClubLetter && !hasVoid() && h <= 13) {
        return true;
    }
    // 2d. Partner's five of our first suit, game forcing, over their bid.
    if (c.gameForcing && c.longLength <= 6 && c.highSuit == kNoStrain &&
        c.lastStrain == c.savedAStrain && c.lastLevel == '5' && c.savedALevel == '1' &&
        !hasVoid() && c.lastSuitLength >= 2 && combined() >= 19 && opponentsHaveBid(c)) {
        return true;
    }
    // 2e. Long clubs and partner's 3NT with no more than game values, unopposed.
    if (longSuitIsClubs(c) && c.longLength <= 6 && c.highSuit == kNoStrain &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '3' && c.savedALevel == '1' &&
        combined() <= 18 && !opponentsHaveBid(c)) {
        return true;
    }
    // 2f. Partner's four of our two-level major over their bid.
    if (!c.gameForcing && c.highSuit == kNoStrain && c.longLength <= 7 &&
        c.lastStrain == c.savedAStrain && isMajorLetter(c.lastStrain) && c.lastLevel == '4' &&
        c.savedALevel == '2' && !hasVoid() && c.lastSuitLength >= 2 && combined() >= 16 &&
        opponentsHaveBid(c)) {
        return true;
    }
    // 2g. Partner's 3NT after his jump shift into our minor, or his four of our first suit
    // with our void in it, a medium hand and no jumps.
    if (!c.gameForcing && c.highSuit == kNoStrain && isMinorLetter(c.bidStrain) &&
        c.bidStrain == c.savedDStrain && c.longLength <= 6 && c.lastStrain == kNotrumpLetter &&
        c.lastLevel == '3' && c.savedALevel == '1' && !hasVoid() && h >= 12 && h <= 15 &&
        !opponentsHaveBid(c) && partnerMadeJumpShift()) {
        return true;
    }
    return !c.gameForcing && c.highSuit == kNoStrain && c.lastStrain == c.savedAStrain &&
           c.savedDStrain != c.bidStrain && c.lastLevel == '4' &&
           c.lastStrain != kNotrumpLetter && c.savedALevel == '1' && c.longLength <= 6 &&
           h >= 12 && h <= 15 && !opponentsHaveBid(c) && noJumpFlags() &&
           firstVoidSuit() == c.lastStrain;
}

// 2h. Partner's five of our minor over their Michaels cue bid, with the other minor stopped:
// six of the long suit, marked as a jump shift.
bool slamOverTheirMichaels(Context& c) {
    const char s = c.lastStrain;
    if (c.highSuit != kNoStrain || c.gameForcing || !isMinorLetter(s) || s != c.savedAStrain ||
        c.savedDStrain != c.bidStrain || c.lastLevel != '5' || c.savedALevel != '3' ||
        c.longLength < 7 || playingTricksLongSuit() + c.longLength < 11 || combined() < 22 ||
        c.theirStrain != c.bidStrain || c.theirLevel != '2' || !isMajorLetter(c.theirStrain) ||
        !noJumpFlags() || !theirConvention("myMichaelsCueBF") ||
        !suitStopper(s == kClubLetter ? kDiamonds : kClubs)) {
        return false;
    }
    setJumpShift(c.bidStrain);
    sharedGlobal().newBidLevel = '6';
    return true;
}

// 2i. The last passes over partner's game; otherwise the long suit at the cheapest level.
bool lastPassesOverPartnersGame(const Context& c) {
    const AGlobal& g = rec();
    const std::int32_t h = hcp();
    const bool plain = !c.gameForcing && c.highSuit == kNoStrain;
    // Partner's four-level call over their bid, with their suit stopped or void.
    if (plain && c.lastLevel == '4' && c.savedDStrain == c.bidStrain &&
        c.lastStrain != kNotrumpLetter && c.savedALevel == '1' && c.longLength <= 6 && h >= 15 &&
        opponentsHaveSeatMark() && !partnerMadeJumpShift() && !madeJumpShift() &&
        c.lastSuitLength >= 2 && !ourSideMadeJumpBid() &&
        (checkTheirTransferOrBrozel(true) || firstVoidSuit() == c.theirStrain)) {
        return true;
    }
    // Partner's 3NT after his jump shift into a minor, unopposed.
    if (plain && c.lastLevel == '3' && c.lastStrain == kNotrumpLetter &&
        c.savedDStrain == c.bidStrain && c.longLength <= 6 && isMinorLetter(c.savedDStrain) &&
        h < 19 && !opponentsHaveSeatMark() && partnerMadeJumpShift() && !madeJumpShift() &&
        !ourSideMadeJumpBid()) {
        return true;
    }
    // Partner's five of a minor over their bid, with a fit headed by the queen or better.
    if (plain && c.lastLevel == '5' && isMinorLetter(c.lastStrain) &&
        c.savedDStrain == c.bidStrain && c.longLength <= 7 && isMinorLetter(c.savedDStrain) &&
        h < 13 && opponentsHaveSeatMark() && c.lastSuitLength >= 3 &&
        workRank(g.curSuit, 1) >= kQueen && combined() >= 16 && !madeJumpShift() &&
        !ourSideMadeJumpBid()) {
        return true;
    }
    // Partner's four of our first suit over their weak two-level overcall.
    return plain && isMinorLetter(c.bidStrain) && c.lastStrain == c.savedAStrain &&
           c.savedDStrain != c.bidStrain && c.lastLevel == '4' &&
           c.lastStrain != kNotrumpLetter && c.savedALevel == '3' && c.longLength <= 6 &&
           h >= 12 && h <= 15 && c.theirLevel == '2' && theirConvention("myweak_OvercallF") &&
           !partnerMadeJumpShift() && !ourSideMadeJumpBid() && c.lastSuitLength >= 1 &&
           !madeJumpShift() && longSuitIsMinor(c);
}

// Rule 2. Our long suit over partner's game: it is decided here, a pass or the long suit.
void longSuitOrPass(Context& c) {
    c.strain = c.longLetter;
    c.decided = 1;
    if (jumpAuctionMinorOverThreeNotrump(c)) return;
    if (clubsAfterOurJump(c)) return;
    if (passOverPartnersGame(c)) {
        c.pass();
        return;
    }
    if (slamOverTheirMichaels(c)) return;
    if (lastPassesOverPartnersGame(c)) {
        c.pass();
        return;
    }
    sharedGlobal().newBidLevel = '1';
}

// Three aces, or two with the king on top of the long suit.
bool acesForGerber(const Context& c) {
    const std::int32_t aces = aceCount();
    return aces >= 3 ||
           (aces == 2 && (longCard(c, 1) == kKing || longCard(c, 2) == kKing));
}

// The current bid is partner's, in a suit an opponent has bid: a cue bid of their suit. A suit
// our side opened the bidding with stays ours, even where they have bid it artificially
// (Michaels over our 1h): partner's game in it is natural.
bool partnersBidInTheirSuit() {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder != partnerLetter() || !isSuitLetter(g.callStrain)) return false;
    const auto isBid = [](const CallString& call) {
        return call.size() == 2 && call[0] >= '1' && call[0] <= '7';
    };
    // The acting seat calls next: our side's calls are two, four, six ... back, the
    // opponents' one, three, five ... back.
    const std::vector<CallString>& calls = g.auctionHistory;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if ((calls.size() - i) % 2 != 0 || !isBid(calls[i])) continue;
        if (calls[i][1] == g.callStrain) return false;
        break;
    }
    for (std::size_t back = 1; back <= calls.size(); back += 2) {
        const CallString& call = calls[calls.size() - back];
        if (isBid(call) && call[1] == g.callStrain) return true;
    }
    return false;
}

// Partner's 3NT over his jump shift into the minor we raised, unopposed.
bool partnersNotrumpAfterJumpShift(const Context& c) {
    return c.highSuit == kNoStrain && !opponentsHaveBid(c) && c.lastStrain == kNotrumpLetter &&
           c.lastLevel == '3' && c.bidStrain == c.savedDStrain && partnerMadeJumpShift();
}

// Rules 3 to 7, when neither rule 1 nor rule 2's situation applied; the first that applies.
void rulesBesideTheLongSuit(Context& c) {
    // Rule 3. Partner's 3NT over our one-level minor with a long suit and the aces: Gerber.
    if (c.savedDStrain != kNotrumpLetter && c.highSuit == kNoStrain && !opponentsHaveBid(c) &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '3' && c.savedALevel == '1' &&
        isMinorLetter(c.savedAStrain) && c.savedDLevel == '1' && combined() >= 19 &&
        c.longLength >= 6 && acesForGerber(c) && (!hasVoid() || hcp() >= 19)) {
        suspendConventionSwitches();
        c.bid('4', kClubLetter);
        return;
    }
    // Rule 4. Partner's 3NT after his jump shift, no more than game values, a plain minor
    // hand, Acol: pass.
    if (partnersNotrumpAfterJumpShift(c) && combined() <= 15 && c.longLength <= 6 &&
        longSuitIsMinor(c) && !hasVoid() && !hasSingleton() && ourConvention("myACOLF")) {
        c.pass();
        return;
    }
    // Rule 5. The same auction with a six-card suit other than clubs and the values: back to
    // partner's suit, unless it is a plain six-card minor hand and Acol agrees with our first
    // notrump.
    if (partnersNotrumpAfterJumpShift(c) && combined() >= 13 && c.longLength >= 6 &&
        !longSuitIsClubs(c) &&
        (isMajorLetter(c.longLetter) || (hasVoid() && hcp() >= 12) ||
         (!hasVoid() && hcp() >= 15))) {
        const bool plainMinorHand = ourConvention("myACOLF") ==
                                        (c.savedAStrain == kNotrumpLetter) &&
                                    c.longLength <= 6 && longSuitIsMinor(c) && !hasVoid() &&
                                    !hasSingleton();
        if (!plainMinorHand) {
            // No level is given for rules 5, 6 and 13a: the suit is bid at the cheapest level
            // (four of it over partner's 3NT in rules 5 and 6), not at a level some earlier
            // call left behind.
            c.bid('1', c.bidStrain);
            return;
        }
    }
    // Rule 6. Partner's 3NT over the suit we raised, unopposed, after our jump (his jump
    // shift not needed), with a long strong major and two aces: partner's suit.
    if (c.highSuit == kNoStrain && !opponentsHaveBid(c) && c.lastLevel == '3' &&
        c.lastStrain == kNotrumpLetter && c.bidStrain == c.savedDStrain &&
        combined() >= 19 && c.longLength >= 7 &&
        (playingTricksLongSuit() + c.longLength >= 10 ||
         (playingTricksLongSuit() + c.longLength == 9 && longCard(c, 3) == kNine)) &&
        isMajorLetter(c.longLetter) && aceCount() >= 2 && ourSideMadeJumpBid() &&
        !ourSideMadeTwoOverOne()) {
        c.bid('1', c.bidStrain);
        return;
    }
    // Rule 7. A game reached without game-forcing values: pass. Partner's game-level bid in a
    // suit an opponent has bid is a cue bid of their suit, forcing, not a contract: with a long
    // suit of our own we bid it at the cheapest level instead.
    if (c.game && !c.gameForcing) {
        if (partnersBidInTheirSuit() && isSuitLetter(c.longLetter) &&
            c.longLetter != sharedGlobal().callStrain) {
            c.bid('1', c.longLetter);
        } else {
            c.pass();
        }
    }
}

// Rule 10. Partner's notrump in a game-forcing auction. True when the routine has made its
// call and returns at once.
bool overPartnersNotrump(Context& c) {
    const AGlobal& g = rec();
    if (c.lastStrain != kNotrumpLetter || !c.gameForcing || c.decided || g.callLevel > '5') {
        return false;
    }
    // 10a. Our jump shift has said it all: pass.
    if (madeJumpShift()) {
        c.pass();
        return false;
    }
    // 10b. Partner's 4NT asks for aces: the answer. Only a 4NT on record as his ace ask is
    // one; his natural 4NT (a raise of our notrump) goes on to 10c.
    if (c.lastLevel == '4' && blackwoodAsker() == partnerLetter()) {
        answerAceAsk();
        c.strain = rec().callStrain;
        return true;
    }
    // 10c. A jump to game in our major, our long suit, or notrump.
    if (g.userCallMeaningA && isMajorLetter(c.highSuit) && g.callLevel == '2') {
        c.bid('4', c.highSuit);
        setOurJumpBid();
    } else if (g.userCallMeaningA && c.highSuit == kNoStrain && g.callLevel == '2' &&
               c.longLength >= 6) {
        c.bid('1', c.bidStrain);
    } else {
        c.bid('1', kNotrumpLetter);
    }
    return false;
}

// Rules 11 to 13. Partner back in the suit we raised in a game-forcing auction.
void partnersSuitRepeated(Context& c) {
    AGlobal& g = sharedGlobal();
    g.curSuit = strainIndex(c.bidStrain);
    const std::int32_t fit = lengthOf(c.bidStrain);
    // Rule 11. Eight cards in it: game in the suit.
    if (c.bidStrain == c.savedDStrain && c.gameForcing && fit >= 8) {
        if (!c.decided && isMinorLetter(c.lastStrain)) {
            c.bid('5', c.bidStrain);
        } else if (!c.decided && isMajorLetter(c.lastStrain)) {
            c.bid('4', c.bidStrain);
        }
        return;
    }
    // Rule 12. Partner's three of the minor after our take-out double and their bid, under the
    // modern take-out responses, with their suit unstopped: five of it.
    if (!c.decided && g.callLevel == '3' && isMinorLetter(c.bidStrain) &&
        c.bidStrain == c.savedDStrain && c.savedDLevel != '2' &&
        c.savedAStrain != kNotrumpLetter && c.gameForcing && c.savedDBy == 'Z' &&
        theirSideBidFlag() && ourConvention("myModernTkOutResponseF") &&
        !partnerMadeJumpShift() && !checkTheirTransferOrBrozel(false)) {
        c.bid('5', c.bidStrain);
    }
    // Rule 13. Partner's suit at the three level or below.
    if (!c.decided && c.bidStrain == c.savedDStrain && g.callLevel <= '3' &&
        c.savedALevel != '2' && c.savedAStrain != kNotrumpLetter && c.gameForcing) {
        // 13a. Seven cards in it and the tricks, partner's call in their suit: his suit.
        if (c.lastStrain == c.theirStrain && fit >= 7 &&
            playingTricksLongSuit() + c.longLength >= 10 && !partnerMadeJumpShift()) {
            c.bid('1', c.bidStrain);
        } else if (fit < 8 && !partnerMadeJumpShift()) {
            // 13b. Otherwise notrump.
            c.bid('1', kNotrumpLetter);
        }
    }
}

// The close: a penalty double, else the call decided or a pass.
void close(Context& c) {
    AGlobal& g = sharedGlobal();
    // 1. Nothing chosen: a penalty double of their contract.
    if (!c.decided &&
        (g.callBidder != kDoubledMark || g.callLevel < '4' ||
         (g.bidderPoints >= 16 && theirSavedCallA(kCallLetter) == kUnset)) &&
        (c.bidBy == g.actingLetter || g.callBidder != kDoubledMark)) {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, c.decided);
        if (c.decided) {
            finishCallBookkeeping();
            return;
        }
    }
    // 2. The strong-bid mark has served.
    if (ourSideFlagB()) clearOurSideFlagB();
    // Nothing chosen, or a pass, over partner's fourth suit below game: the force stands, game
    // is bid instead.
    const bool passing = !c.decided || (c.passWanted && !g.doubleMark);
    if (passing && partnersFourthSuitBelowGame()) {
        const char game = gameOverPartnersFourthSuit();
        if (isSuitLetter(game) || game == kNotrumpLetter) {
            if (isSuitLetter(game)) raiseOurHighestSuitBid(game);
            g.newBidLevel = isMajorLetter(game) ? '4' : game == kNotrumpLetter ? '3' : '5';
            makeCall(game);
            return;
        }
    }
    // Nothing chosen, or a pass, over partner's bid below game when our strong opening forces
    // to game: the force stands, game is bid instead.
    if (const auto forced = passing ? gameTheStrongOpeningForces() : std::nullopt) {
        g.newBidLevel = forced->level;
        makeCall(forced->strain);
        return;
    }
    // 3. A pass, or the call. A bid that names no strain (a saved call or last bid the side
    // does not hold) is a pass, never a turn without a call.
    const bool named = namesStrain(c.strain);
    if (!c.decided || (c.passWanted && !g.doubleMark) || (!named && !g.doubleMark)) {
        recordPass();
        countPassForLho();
        return;
    }
    makeCall(c.strain);
}

}  // namespace

void FifthContinuationContext::bid(char level, char chosen) {
    sharedGlobal().newBidLevel = level;
    strain = chosen;
    decided = 1;
}

void fifthCallContinuation(char& strain) {
    AGlobal& g = sharedGlobal();
    Context c(strain);
    g.doubleMark = 0;
    loadBidderHighCardPoints();
    readValues(c);

    // Rules 1 and 2; rules 3 to 7 only when neither applied.
    if (!bidOnOverTheirGame(c)) {
        if (longSuitOverPartnersGame(c)) {
            longSuitOrPass(c);
        } else {
            rulesBesideTheLongSuit(c);
        }
    }
    // Rule 8. Partner's 3NT after his jump shift, a two-suiter with a major: his suit.
    if (c.lastLevel == '3' && c.highSuit == kNoStrain && g.callLevel <= '4' &&
        c.lastStrain == kNotrumpLetter && partnerMadeJumpShift() && c.gameForcing &&
        !c.decided && isMajorLetter(twoSuiterBidSuit())) {
        c.bid('1', c.savedDStrain);
    }
    // Rule 9. Partner's 3NT in a game-forcing auction: pass.
    if (c.lastLevel == '3' && c.lastStrain == kNotrumpLetter && c.gameForcing && !c.decided) {
        c.pass();
    }
    // Rule 10.
    if (overPartnersNotrump(c)) return;
    // Rules 11 to 13.
    partnersSuitRepeated(c);
    // Group M.
    partnersRepeatedSuitRules(c);
    // Groups a, b, c and g.
    partnersSuitSupportRules(c);
    // Groups h and T; a pass recorded at once ends the routine.
    fourSuitAndPointCountRules(c);
    if (c.finished) return;
    // Groups U and V; a call made at once ends the routine.
    gameForcingAndRaiseRules(c);
    if (c.finished) return;
    close(c);
}
