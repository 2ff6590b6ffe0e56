#include "engine/bidding/slam/later_call_continuation.h"

#include <cstdint>

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/bidding/slam/continuation_side_rules.h"
#include "engine/bidding/slam/later_call_continuation_context.h"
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
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

namespace {

using Context = LaterContinuationContext;

void readValues(Context& c) {
    c.lastStrain = ourLastCall(kCallStrain);
    c.lastLevel = ourLastCall(kCallLevel);
    const CallChars bid = ourLastBidCopy();
    c.bidLevel = bid[kCallLevel];
    c.bidStrain = bid[kCallStrain];
    c.bidBy = bid[kCallLetter];
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedDStrain = ourSavedCallD(kCallStrain);
    c.savedDLevel = ourSavedCallD(kCallLevel);
    c.savedEStrain = ourSavedCallE(kCallStrain);
    c.savedELevel = ourSavedCallE(kCallLevel);
    c.savedFStrain = ourSavedCallF(kCallStrain);
    c.savedFLevel = ourSavedCallF(kCallLevel);
    c.highSuit = ourHighestSuitBid();
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longLetter = c.longSuit == kNoSuit ? kNoStrain : strainChar(c.longSuit);
    char forcing = kUnset;
    c.gameForcing = ourSideGameForcing(forcing);
    c.game = isGameContract();
}

// ---- Terms.

const AGlobal& rec() {
    return sharedGlobal();
}
std::int32_t points() {
    return rec().bidderPoints;
}
std::int32_t hcp() {
    return rec().bidderHcp;
}
std::int32_t combined() {
    return rec().combinedPoints;
}
bool noJumps() {
    return !madeJumpShift() && !ourSideMadeJumpBid();
}
void mark() {
    sharedGlobal().bidDecidedFlag = 1;
}
void cue(Context& c, char level) {
    setOurSideFlagB();
    c.strain = chooseCueBid();
    setSideCueBidMade();
    c.decided = 1;
    sharedGlobal().newBidLevel = level;
}

// Group A. Partner's conventional call: ours is decided here; a minimum repeats the strain of
// the side's last call at the cheapest level, a better hand jumps to five of it.
void partnersConventionalCall(Context& c) {
    if (!rec().userCallMeaningB) return;
    c.bid(points() < 13 ? '1' : '5', c.lastStrain);
}

// Group B, rules 1 to 5, below game. True when one of them bid.
bool belowGame(Context& c) {
    const AGlobal& g = rec();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    // B1. Partner's last bid above our minor, our major agreed: four of our major.
    if (!c.game && g.callLevel <= '4' && c.savedEStrain == c.savedFStrain && points() >= 9 &&
        c.highSuit == c.savedAStrain && c.savedAStrain == c.savedFStrain &&
        ranksBelow(c.savedDStrain, c.bidStrain) && isMinorLetter(c.savedDStrain) &&
        isMajorLetter(c.savedAStrain)) {
        c.bid('4', c.savedAStrain);
        mark();
        return true;
    }
    // B2. Our minor agreed and their suit is one of our two equal long suits: 3NT.
    if (!c.game && isMinorLetter(c.highSuit) && twoSuiterTop == theirLastBid(kCallStrain)) {
        c.bid('3', kNotrumpLetter);
        mark();
        return true;
    }
    // B3. Clubs agreed, five-five with spades, partner's major shown with three to the queen,
    // Acol: four of his major.
    const char d = c.savedDStrain;
    if (combined() >= 16 && !c.game && twoSuiterTop == kSpadeLetter &&
        c.highSuit == kClubLetter && c.bidStrain == kClubLetter && d != kClubLetter &&
        c.lastStrain == kClubLetter && c.lastSuitLength <= 5 && d == c.savedFStrain &&
        isMajorLetter(d) && lengthOf(d) >= 3 && cardOf(d, 1) >= kQueen &&
        ourConvention("myACOLF")) {
        c.bid('4', d);
        raiseOurHighestSuitBid(d);
        if (c.savedFLevel == '2') setOurJumpBid();
        return true;
    }
    // B4. Two equal long suits and a suit agreed below game: the agreed suit, unless a bare
    // minimum with no void holds little of partner's suits.
    if (combined() >= 13 && !c.game && twoSuiterTop != '0' && c.highSuit != kNoStrain) {
        const bool skipToRule5 = isMajorLetter(c.highSuit) && isMinorLetter(twoSuiterTop) &&
                                 hcp() <= 5 && !hasVoid();
        const bool bareMinimum = d == c.bidStrain && c.lastStrain != d &&
                                 c.lastSuitLength <= 5 && hcp() <= 5 &&
                                 lengthInOurLastBidSuit() <= 1 &&
                                 c.lastStrain == c.highSuit && !hasVoid();
        if (!skipToRule5 && !bareMinimum) {
            c.bid('1', c.highSuit);
            mark();
            return true;
        }
    }
    // B5. A long minor of ours agreed and repeated at the four level: bid on in it.
    const char s = c.lastStrain;
    if (c.savedEStrain == c.savedFStrain && isMinorLetter(c.highSuit) && c.longLength >= 7 &&
        c.longSuit == g.curSuit && s == c.highSuit && s != c.savedAStrain &&
        c.lastLevel == '4' && s == d && s != c.bidStrain && c.bidLevel == '1' &&
        combined() >= 15 && noJumps()) {
        c.bid('1', s);
        mark();
        return true;
    }
    return false;
}

// C1. After our jump shift, with an ace: a cue bid, at five in our major.
bool cueAfterOurJumpShift(Context& c) {
    if (!madeJumpShift() || ourStage() > 4 || aceCount() == 0) return false;
    cue(c, '1');
    if ((c.highSuit == kHeartLetter && c.strain == kHeartLetter) ||
        (c.highSuit == kSpadeLetter && c.strain == kSpadeLetter)) {
        sharedGlobal().newBidLevel = '5';
    }
    return true;
}

// C2a's grand slam: partner's bid, our suit agreed, a void with a useful singleton (or two
// voids), two aces and the queen third of our suit.
bool grandSlamValues(const Context& c) {
    return c.partnersLastBid() && isSuitLetter(c.highSuit) && combined() >= 23 && hasVoid() &&
           (usefulSingleton() || hasTwoVoids()) && aceCount() >= 2 &&
           cardOf(c.highSuit, 3) == kQueen;
}

// The ace ask after our jump raise, partner's new suit at our fifth call. The caller has
// checked what both ask rules share.
bool partnersNewSuitAfterOurJump(const Context& c) {
    return !rec().levelBasic && c.highSuit == c.savedAStrain && c.bidStrain != c.highSuit &&
           ourSideMadeJumpBid() && combined() >= 19 && c.partnersLastBid() &&
           c.partnersCurrentCall() && ourStage() == 5;
}

// C2d. The remaining cue bids, slam tries and asks in a game auction. False when the routine
// returns without a call.
bool gameAuctionTries(Context& c) {
    const AGlobal& g = rec();
    // Partner's 3NT after our notrump rebid.
    if (c.savedFStrain == kNotrumpLetter) {
        if (c.savedFLevel == '3' && c.longLength <= 6 && hcp() <= 12 &&
            c.highSuit == kNoStrain && isMinorLetter(c.bidStrain) &&
            c.bidStrain == c.savedDStrain && lengthInOurLastBidSuit() < 3) {
            return false;
        }
        if (c.savedFLevel == '3' && c.longLength >= 6 && isMajorLetter(c.longLetter) &&
            points() >= 12 && c.highSuit == kNoStrain && madeJumpShift() &&
            c.savedALevel == '1' && !isSixFour()) {
            c.bid('1', c.savedEStrain);
            return true;
        }
    }
    // Our major repeated at five after our jump shift and partner's 3NT: bid it on.
    const char s = c.lastStrain;
    if (!g.levelBasic && isSuitLetter(s) && points() >= 12 && madeJumpShift() &&
        c.savedELevel == '3' && c.savedEStrain == kNotrumpLetter && isMajorLetter(s) &&
        c.lastLevel == '5' && c.highSuit == kNoStrain && ourSlamAskState() == kUnset) {
        c.bid('1', s);
        raiseOurHighestSuitBid(s);
        return true;
    }
    // Our major agreed by our jump, partner's new suit: with three aces, ask for aces.
    if (isMajorLetter(c.highSuit) && c.bidStrain != c.savedDStrain &&
        partnersNewSuitAfterOurJump(c) && aceCount() >= 3 && !slamAskUnsafe()) {
        c.aceAsk();
        return true;
    }
    // With two aces: ask in a major below the five level, cue-bid in a minor.
    if (isSuitLetter(c.highSuit) && c.bidStrain != c.savedDStrain &&
        partnersNewSuitAfterOurJump(c) && aceCount() >= 2) {
        if (g.callLevel > '4') return c.sideRules();
        if (isMajorLetter(c.highSuit)) {
            c.aceAsk();
        } else {
            cue(c, '1');
        }
        return true;
    }
    // Partner's 3NT after his jump shift: ask for aces with a minor or an equal two-suiter
    // with queens in its suits.
    if (g.callLevel == '3' && c.partnersCurrentCall() && s == kNotrumpLetter &&
        partnerMadeJumpShift() && c.savedDStrain == kNotrumpLetter &&
        c.bidStrain != c.savedAStrain && points() >= 13 && c.highSuit == kNoStrain) {
        const char twoSuiterTop = equalTwoSuiterTopSuit();
        if (isMinorLetter(c.bidStrain) && c.partnersLastBid() && c.longLength <= 6 &&
            (c.longSuit == kNoSuit || isMinorLetter(c.longLetter) ||
             (twoSuiterTop != '0' && lengthOf(twoSuiterTop) < 6 && queenInLongSuits()))) {
            suspendConventionSwitches();
            clearOurSideFlagC();
            c.aceAsk();
            return true;
        }
    }
    // Otherwise the side rules choose.
    return c.sideRules();
}

// Group C, cue bids, slam tries and game contracts. False when the routine returns without a
// call.
bool cueBidsAndSlamTries(Context& c) {
    const AGlobal& g = rec();
    // C1.
    if (cueAfterOurJumpShift(c)) return true;
    // C2. A game reached, nothing chosen.
    if (c.decided || !isGameContract()) return true;
    // C2a. A long suit of eight and an ace: bid our first suit, seven with the grand slam
    // values.
    if (g.callLevel <= '5' && c.savedAStrain == c.savedEStrain &&
        c.savedDStrain != c.bidStrain && c.longLength >= 8 && !hasUnsafeDoubletonInUnbidSuit() &&
        aceCount() >= 1 && (!ourSideMadeTwoOverOne() || combined() >= 18)) {
        c.bid(grandSlamValues(c) ? '7' : '1', c.savedAStrain);
        return true;
    }
    // C2b. Our jump shift over our notrump, a void: saved call F's strain again.
    if (c.savedEStrain == c.savedFStrain && c.savedDStrain == kNotrumpLetter && madeJumpShift() &&
        hasVoid() && (g.callLevel < '6' || c.highSuit != g.callStrain)) {
        c.bid('1', c.savedFStrain);
        return true;
    }
    // C2c. Partner's repeated suit and a seven-card suit of ours with the ten second or better:
    // the long-suit call.
    if (c.savedEStrain != c.savedFStrain && c.longLength >= 7 &&
        c.savedFStrain == c.bidStrain && c.bidStrain == c.savedDStrain &&
        c.savedEStrain == c.savedAStrain) {
        // After our jump the side rules choose.
        if (ourSideMadeJumpBid()) return c.sideRules();
        if (workRank(c.longSuit, 2) >= kTen) {
            Flag preempt = 0;
            chooseOvercall(0, c.strain, c.decided, preempt);
        }
        return true;
    }
    // C2d.
    return gameAuctionTries(c);
}

// ---- Group D, after our last call repeats the strain of saved call D.

// The king heads the suit of our last call, or stands second in it.
bool kingFirstOrSecondInOurSuit() {
    const Suit suit = rec().curSuit;
    return workRank(suit, 1) == kKing || workRank(suit, 2) == kKing;
}
// Aces for the ask: `many` or more, or one fewer with the king high in our suit.
bool acesForAsk(std::int32_t many) {
    const std::int32_t aces = aceCount();
    return aces >= many || (aces == many - 1 && kingFirstOrSecondInOurSuit());
}
bool minorOrNone(char strain) {
    return isMinorLetter(strain) || strain == kNoStrain;
}
void askAndRaise(Context& c, char strain) {
    c.aceAsk();
    raiseOurHighestSuitBid(strain);
}

// D17. Below four: partner's major raised with three cards and a minor long suit; else
// notrump (three below it, else the cheapest) when the suits are held. True when it acted.
bool raiseOrNotrumpBelowFour(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const bool neitherNotrump =
        c.savedAStrain != kNotrumpLetter && c.savedEStrain != kNotrumpLetter;
    // a. Three cards in partner's major, 10 HCP, a minor long suit of six at most: the raise.
    if (s != c.bidStrain && c.lastSuitLength >= 3 && isMajorLetter(s) && t == kNoStrain &&
        hcp() >= 10 && c.savedAStrain != c.savedEStrain && neitherNotrump &&
        isMinorLetter(c.longLetter) && c.longLength <= 6) {
        raiseOurHighestSuitBid(s);
        c.chooseStrain(s);
        if (g.callLevel == '2') {
            sharedGlobal().newBidLevel = '4';
            setOurJumpBid();
        }
        return true;
    }
    // b. Notrump, unless our own suit again leaves the first unbid suit open.
    const bool openSuit = s == c.bidStrain && c.bidStrain != kNotrumpLetter &&
                          t == kNoStrain && c.lastSuitLength >= 1 &&
                          c.savedEStrain != c.savedAStrain && !firstUnbidSuitStopped();
    if ((s == kNotrumpLetter ||
         (s != c.savedAStrain && s != c.savedEStrain && (g.callLevel <= '3' || points() >= 16))) &&
        (hcp() >= 6 || t == kNoStrain) &&
        !(g.callLevel == '3' && g.callStrain == kNotrumpLetter) && !openSuit &&
        (s != c.bidStrain || s != kNotrumpLetter || isSuitLetter(t) || hcp() >= 10 ||
         bothOtherSuitsStopped())) {
        c.chooseStrain(kNotrumpLetter);
        if (g.callLevel <= '2') {
            sharedGlobal().newBidLevel = '3';
        } else if (g.callLevel == '3' && ranksBelow(g.callStrain, kNotrumpLetter)) {
            sharedGlobal().newBidLevel = '1';
        }
        return true;
    }
    return false;
}

// Group D, rules 1 to 20: the first rule that acts ends the group. False when the routine
// returns without a call.
bool repeatOfSavedCallD(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    const bool lowCall = g.callLevel <= '4';
    const bool noneNamed = t == kNoStrain;
    // D1. At the seven level: the side rules.
    if (c.lastLevel == '7') return c.sideRules();
    // D2. Our minor again, seven cards, 20 combined after our two-over-one: saved call A's
    // strain.
    if (s == ls && isMinorLetter(s) && c.longLength >= 7 && lowCall && noneNamed &&
        combined() >= 20 && ourSideMadeTwoOverOne() && !slamAskUnsafe()) {
        c.bid('1', c.savedAStrain);
        return true;
    }
    // D3. Partner's jump shift, three of his suit and two aces (or one with our king): ask.
    if (s != ls && lowCall && noneNamed && partnerMadeJumpShift() && combined() >= 13 &&
        s != kNotrumpLetter && lengthOfSuit(partnerLastCallStrainIndex()) >= 3 && acesForAsk(2)) {
        askAndRaise(c, s);
        return true;
    }
    // D4. Our suit again, 20 combined after our two-over-one: ask.
    if (s == ls && lowCall && noneNamed && combined() >= 20 && ourSideMadeTwoOverOne() &&
        !slamAskUnsafe()) {
        askAndRaise(c, s);
        return true;
    }
    // D5. Over partner's minor at the Advanced level, a six-card major to the jack second:
    // saved call A's strain.
    if (noneNamed && lowCall && g.levelAdvanced && ls != s && isMinorLetter(ls) &&
        c.longLength >= 6 && isMajorLetter(c.longLetter) && workRank(c.longSuit, 2) >= kJack) {
        c.bid('1', c.savedAStrain);
        return true;
    }
    // D6. A major again below four with 13 points: game in it.
    if (g.callLevel <= '3' && points() >= 13 && isMajorLetter(s)) {
        c.bidAndRaise('4', s);
        return true;
    }
    // D7. After our take-out mark, a fit and 10 combined: ask.
    const bool fit = c.lastSuitLength >= 3 ||
                     (c.lastSuitLength == 2 && workRank(g.curSuit, 1) >= kJack);
    if (ourStrongOpeningMark() && combined() >= 10 && fit && lowCall && !slamAskUnsafe()) {
        askAndRaise(c, s);
        return true;
    }
    // D8. Our suit again without a jump, 13 points at most: 3NT with 12 and three suits held
    // in a minor of six at most below four; else the side rules.
    if (s == ls && !ourSideMadeJumpBid() && points() <= 13) {
        if (points() >= 12 && stoppedSuitCount(false) >= 3 && g.callLevel <= '3' &&
            c.longLength <= 6 && isMinorLetter(s)) {
            c.bid('3', kNotrumpLetter);
            return true;
        }
        return c.sideRules();
    }
    // D9. At the Advanced level, our side's major to the ten second, an ace or shortness in
    // our suit: game in the major.
    if (noneNamed && g.levelAdvanced && isMajorLetter(ls) && cardOf(ls, 2) >= kTen &&
        (aceCount() >= 1 || lengthOfSuit(g.curSuit) < 3)) {
        c.bid('4', ls);
        if (c.bidBy != g.actingLetter) raiseOurHighestSuitBid(ls);
        return true;
    }
    // D10. A two-suiter below four: saved call E's strain.
    if (g.callLevel <= '3' && twoSuiterBidSuit() != '0' && noneNamed && s != c.savedAStrain &&
        s != c.savedEStrain) {
        c.bid('1', c.savedEStrain);
        return true;
    }
    // D11. Our notrump again, 19 combined and a six-card suit to the king-jack: ask.
    if (s == kNotrumpLetter && combined() >= 19 && c.longLength >= 6 &&
        workRank(c.longSuit, 1) >= kKing && workRank(c.longSuit, 2) >= kJack && !slamAskUnsafe()) {
        c.aceAsk();
        return true;
    }
    // D12. Our agreed suit again below four when their suit is not held twice.
    if (g.callLevel <= '3' && isSuitLetter(t) && s != t && s != ls &&
        theirLastBid(kCallStrain) != kUnset && !checkTheirJacobyTransfer(false)) {
        c.bid('1', t);
        return true;
    }
    // D13. Our 2NT again after partner's two-level bid, a major equal two-suiter: saved call
    // E's major.
    if (noneNamed && s == kNotrumpLetter && g.callLevel == '2' && c.lastLevel == '2' &&
        combined() >= 10 && c.savedEStrain != c.savedAStrain && isMajorLetter(c.savedEStrain) &&
        equalTwoSuiterTopSuit() == c.savedAStrain) {
        c.bid('1', c.savedEStrain);
        return true;
    }
    // D14. A minimum minor repeated, three cards in it, short in our side's last suit: no call.
    if (g.callLevel <= '3' && minorOrNone(s) && points() <= 12 && s != c.savedAStrain &&
        s != c.savedEStrain && (hcp() >= 6 || noneNamed) && ls != s && ls != kNotrumpLetter &&
        c.lastSuitLength >= 3 && lengthOf(ls) < 2) {
        return false;
    }
    // D15. Our 2NT again after partner's two-level bid, 11 HCP at most, no void: no call.
    if (s == kNotrumpLetter && noneNamed && g.callLevel == '2' && c.lastLevel == '2' &&
        hcp() <= 11 && c.savedAStrain != c.savedEStrain && ls != kNotrumpLetter && !hasVoid()) {
        return false;
    }
    // D16. Our minor again below four, 19 combined, three aces (two with our king), no void:
    // raise and ask.
    if (g.callLevel <= '3' && c.lastSuitLength >= 3 && s == ls && isMinorLetter(s) &&
        combined() >= 19 && noneNamed && acesForAsk(3) && !hasVoid()) {
        raiseOurHighestSuitBid(s);
        c.aceAsk();
        return true;
    }
    // D17.
    if (g.callLevel <= '3' && raiseOrNotrumpBelowFour(c)) return true;
    // D18. Partner's jump shift, three cards in our suit, 13 HCP and an ace: ask, or six with
    // a void.
    if (s != ls && c.lastSuitLength >= 3 && lowCall && noneNamed && hcp() >= 13 &&
        c.savedAStrain != c.savedEStrain && c.savedAStrain != kNotrumpLetter &&
        c.savedEStrain != kNotrumpLetter && partnerMadeJumpShift() && aceCount() >= 1) {
        raiseOurHighestSuitBid(s);
        if (!hasVoid()) {
            c.aceAsk();
        } else {
            c.bid('6', s);
            setOurJumpBid();
        }
        return true;
    }
    // D19. A seven-card major of ours with the tricks, short in the minor named: the major.
    if (noneNamed && lowCall && points() >= 13 && c.longLength >= 7 &&
        isMajorLetter(c.longLetter) && c.lastSuitLength <= 2 && minorOrNone(s) &&
        playingTricksLongSuit() + c.longLength >= 10) {
        c.chooseStrain(c.longLetter);
        raiseOurHighestSuitBid(c.longLetter);
        return true;
    }
    // D20. 13 points below five, short of a game in our suit: five of our suit.
    if (lowCall && s != kNotrumpLetter && points() >= 13 &&
        (t != g.callStrain || !isGameContract())) {
        c.bidAndRaise('5', s);
        return true;
    }
    return true;
}

// Group G, the late slam try after partner's raise of our suit at the advanced level: six with
// the values, otherwise five or four of it, or the cheapest bid with shortness.
bool lateSlamTry(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    if (!g.levelAdvanced || c.highSuit != kNoStrain || combined() < 16 ||
        s == kNotrumpLetter || s != c.savedEStrain || c.savedEStrain == c.savedAStrain ||
        ourStage() != 6 || lengthOfSuit(partnerLastCallStrainIndex()) < 3) {
        return true;
    }
    c.decided = 1;
    char level = '4';
    if (combined() >= 22) {
        level = '6';
    } else if (g.callLevel == '3' && combined() >= 18 && g.auctionCharD == partnerLetter() &&
               (hasVoid() || (hasSingleton() && (combined() >= 21 || usefulSingleton())))) {
        level = '1';
    } else if (combined() >= 19 && isMinorLetter(s)) {
        level = '5';
    } else if (g.callLevel > '3' && c.bidStrain == kNotrumpLetter &&
               theirSeatMark() != kUnset) {
        return false;
    }
    c.bid(level, s);
    raiseOurHighestSuitBid(s);
    return true;
}

// The close. Decided: the call; nothing decided: the long suit after partner's conventional
// notrump, a penalty double, or a pass (no call at all below game in a game-forcing auction).
void close(Context& c) {
    AGlobal& g = sharedGlobal();
    bool noDouble = false;
    const bool unopposed = theirLastBid(kCallLetter) == kUnset;
    const bool conventionalNotrump = c.highSuit == kNoStrain && combined() >= 9 &&
                                     c.lastStrain == kNotrumpLetter && g.userCallMeaningA &&
                                     c.partnersLastBid() && unopposed;
    // 1. A six-card suit with a void: bid it.
    if (!c.decided && conventionalNotrump && c.longLength >= 6 && hasVoid()) {
        c.bid('1', c.longLetter);
    }
    // 2. Short in partner's strain with a two-suiter: the long suit, and no double.
    if (!c.decided && conventionalNotrump && c.lastSuitLength <= 1 &&
        twoSuiterBidSuit() != '0') {
        c.bid('1', c.longLetter);
        noDouble = true;
    }
    // 3. A penalty double of their contract.
    if (!c.decided && !noDouble) {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, c.decided);
        if (c.decided) {
            finishCallBookkeeping();
            return;
        }
    }
    // 4. Below game in a game-forcing auction the caller's rules go on.
    if (!c.decided && !g.doubleMark && !isGameContract() && c.gameForcing) return;
    const bool named = namesStrain(c.strain);
    // Nothing chosen but a pass over partner's bid below game when our strong opening forces to
    // game: the force stands, game is bid instead.
    const bool onlyPassChosen = !(c.decided && named) && !g.doubleMark;
    if (const auto forced = onlyPassChosen ? gameTheStrongOpeningForces() : std::nullopt) {
        g.newBidLevel = forced->level;
        makeCall(forced->strain);
        return;
    }
    // 5. The call, or a pass. A bid that names no strain (no long suit, no cue suit, no last
    // call of the side) is a pass, never a turn without a call.
    if ((c.decided && named) || g.doubleMark) {
        makeCall(c.strain);
        return;
    }
    recordPass();
    countPassForLho();
}

}  // namespace

void LaterContinuationContext::bid(char level, char chosen) {
    sharedGlobal().newBidLevel = level;
    strain = chosen;
    decided = 1;
}

void LaterContinuationContext::bidAndRaise(char level, char chosen) {
    bid(level, chosen);
    raiseOurHighestSuitBid(chosen);
}

void LaterContinuationContext::chooseStrain(char chosen) {
    strain = chosen;
    decided = 1;
}

void LaterContinuationContext::aceAsk() {
    askForAcesFourNotrump(decided, strain);
}

bool LaterContinuationContext::sideRules() {
    AGlobal& g = sharedGlobal();
    Flag wanted = 0;
    continuationSideRules(decided, wanted, strain);
    if (!decided || !wanted) return true;
    g.slamAuctionFlag = 1;
    g.keepContractMark = 1;
    return false;
}

bool LaterContinuationContext::partnersLastBid() const {
    return bidBy == partnerLetter();
}

bool LaterContinuationContext::partnersCurrentCall() const {
    return sharedGlobal().callBidder == partnerLetter();
}

void laterCallContinuation(char& strain) {
    AGlobal& g = sharedGlobal();
    Context c(strain);
    loadHandForEvaluation();
    countDealtSuitLengths();
    g.doubleMark = 0;
    g.slamAuctionFlag = 0;
    loadBidderHighCardPoints();
    readValues(c);
    strain = kNoStrain;
    g.curSuit = partnerLastCallStrainIndex();
    std::int32_t length = -1;
    selectOurLastCallSuit(length);
    c.lastSuitLength = length;

    // Group A.
    partnersConventionalCall(c);
    // Group B, then group C when it bid nothing.
    if (!c.decided && !belowGame(c)) {
        // B6. Saved calls E and F in one strain and no jump of ours: the side rules choose.
        if (c.savedEStrain == c.savedFStrain && noJumps() && !c.sideRules()) return;
        if (!cueBidsAndSlamTries(c)) return;
    }
    // Group D, when our last call repeats saved call D's strain.
    if (!c.decided && c.lastStrain == c.savedDStrain && !repeatOfSavedCallD(c)) return;
    // Group G.
    if (!lateSlamTry(c)) return;
    // Group E.
    if (!c.decided && !afterTheLateSlamTry(c)) return;
    close(c);
}
