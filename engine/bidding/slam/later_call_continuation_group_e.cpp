// Group E of the later-call continuation, tried after the late slam try while nothing is
// decided: our own long suit or partner's suit again, notrump with the suits held, a new
// four-card suit, the jumps after a jump shift, ace asks with an agreed suit, game or a pass in
// it, and for a side that has agreed no suit the long suit, notrump or a stop below game.
// Rules 1 to 20 come first; rules 21 to 26 follow for a hand with no suit agreed (or nothing
// found for an agreed one), and rule 27 for the remaining hands.
#include <cstdint>

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/later_call_continuation_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Context = LaterContinuationContext;

// Where a rule sends the routine: on to the next rule, to the close (with or without a call
// chosen), or to its end (a pass made at once, or no call at all).
enum class Next { On, Close, End };

const AGlobal& rec() {
    return sharedGlobal();
}
bool noDoubleStanding() {
    return !rec().doubleCallMark;
}
bool twoOverOne() {
    return ourSideMadeTwoOverOne() != 0;
}
bool opponentsUnbid() {
    return theirLastBid(kCallLetter) == kUnset;
}
bool noAskersNoted() {
    const AGlobal& g = rec();
    return g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
}
// The first card of our last call's suit.
Rank topOfOurSuit() {
    return workRank(rec().curSuit, 1);
}
// A four-card suit our side has not named, other than the opponents' suit; ' ' when none.
char newFourCardSuit() {
    const char suit = unbidFourCardSuit();
    return isSuitLetter(suit) && suit != theirLastBidStrain() ? suit : kUnset;
}

// Pass now: the routine records the pass and ends.
Next passNow() {
    recordPass();
    countPassForLho();
    return Next::End;
}

// Rules 1 to 11: our own long suit after partner's notrump, partner's suit again, notrump with
// the suits held, passes with a minimum, and a new four-card suit.
Next firstRules(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char ls = c.bidStrain;
    const char d = c.savedDStrain;
    const bool noDouble = noDoubleStanding();
    const bool noneNamed = c.highSuit == kNoStrain;
    const std::int32_t hcp = g.bidderHcp;
    // E1. Partner's notrump, our first two suits one, a six-card suit of our own: the suit with
    // 9 points and the ten second; else straight to the close.
    if (noDouble && noneNamed && s == kNotrumpLetter && c.savedEStrain == c.savedAStrain &&
        c.longLength >= 6 && ls != d) {
        if (g.bidderPoints >= 9 && workRank(c.longSuit, 2) >= kTen) c.bid('1', c.longLetter);
        return Next::Close;
    }
    // E2. Our first minor again below game, 19 combined, short in it, three cards in partner's
    // major: the major, raised.
    if (noDouble && noneNamed && g.combinedPoints >= 19 && !c.game && isMinorLetter(s) &&
        isMajorLetter(c.savedEStrain) && s == c.savedAStrain && c.lastSuitLength <= 1 &&
        lengthOf(c.savedEStrain) >= 3) {
        c.bidAndRaise('1', c.savedEStrain);
        return Next::Close;
    }
    // E3. After partner's jump shift, saved call D's strain again, short in it: the longer of
    // our two suits.
    if (noDouble && !c.game && partnerMadeJumpShift() && s == d && s != ls && noneNamed &&
        c.lastSuitLength <= 2) {
        const char longer = longerOfOurTwoSuits();
        if (namesStrain(longer)) {
            c.bid('1', longer);
            return Next::Close;
        }
    }
    // E4. Partner's three of our first major over our minor rebid, 11 HCP at most: a pass
    // below 13 combined, else the major.
    if (noDouble && noneNamed && g.callLevel == '3' && c.partnersCurrentCall() &&
        s == c.savedAStrain && c.lastSuitLength >= 1 && isMajorLetter(s) && isMinorLetter(ls) &&
        ls == d && hcp <= 11 && !partnerMadeJumpShift()) {
        if (g.combinedPoints < 13) return passNow();
        c.chooseStrain(s);
        raiseOurHighestSuitBid(s);
        return Next::Close;
    }
    // E5. Partner's four-level call after our jump, a singleton in our suit and 12 HCP at most,
    // no ask noted: pass.
    if (noDouble && noneNamed && hcp <= 12 && d != ls && s == ls &&
        c.savedEStrain == c.savedAStrain && ourSideMadeJumpBid() && c.lastSuitLength == 1 &&
        c.savedALevel == '1' && g.callLevel == '4' && c.partnersCurrentCall() && noAskersNoted()) {
        return passNow();
    }
    // E6. Partner's major over our forcing notrump, a minor long suit and clearly more of his
    // major than of our last suit: his major.
    if (noDouble && noneNamed && isMajorLetter(d) && c.longLength <= 6 &&
        isMinorLetter(c.longLetter) && c.savedEStrain == c.savedAStrain && s != kNotrumpLetter &&
        ls != d && c.savedEStrain == kNotrumpLetter &&
        lengthInOurLastBidSuit() + 1 < suitLengthByLetter(d) && ourConvention("myForcing1NTF")) {
        c.chooseStrain(d);
        raiseOurHighestSuitBid(d);
        return Next::Close;
    }
    // E7. Partner's conventional notrump above the one level, a bust with no void: pass.
    if (noDouble && noneNamed && g.userCallMeaningA && s == kNotrumpLetter && c.lastLevel > '1' &&
        c.longLength <= 6 && !hasVoid() && hcp <= 5) {
        return passNow();
    }
    // E8. Our jump shift, partner's minor, 12 HCP with no shortness and the first unbid suit
    // held: notrump.
    if (s != kNotrumpLetter && noneNamed && noDouble && hcp >= 12 && !hasVoid() &&
        !hasSingleton() && !partnerMadeJumpShift() && !ourSideMadeJumpBid() && ls != d &&
        c.savedDLevel == '1' && isMinorLetter(ls) && s == ls && g.callLevel <= '3' &&
        madeJumpShift() && firstUnbidSuitStopped()) {
        c.chooseStrain(kNotrumpLetter);
        return Next::Close;
    }
    // E9. Game forced by our two-over-one, partner's suit at the three level after our notrump,
    // no void: notrump.
    if (g.callLevel == '3' && noDouble && noneNamed && ls != d && s == ls &&
        c.lastSuitLength >= 1 && twoOverOne() && c.gameForcing &&
        c.savedEStrain == kNotrumpLetter && !hasVoid()) {
        c.chooseStrain(kNotrumpLetter);
        return Next::Close;
    }
    // E10. Our minor at the four level after our jump, 16 combined, no more tricks than ten
    // and a new four-card suit beside it: the minor again.
    const char fourCardSuit = newFourCardSuit();
    if (noDouble && noneNamed && isMinorLetter(s) && s == c.savedFStrain && c.lastLevel == '4' &&
        g.combinedPoints >= 16 && ls == d && c.savedEStrain == c.savedAStrain &&
        c.longLength <= 7 && playingTricksLongSuit() + c.longLength <= 10 && s == d &&
        ourSideMadeJumpBid() && fourCardSuit != kUnset) {
        c.chooseStrain(s);
        raiseOurHighestSuitBid(s);
        return Next::Close;
    }
    // E11. A new four-card suit, unless partner's 2NT finds a minimum or our jump repeats our
    // suit: bid it, raising when it is one of ours.
    const bool notAMinimumOverTwoNotrump = s != kNotrumpLetter || c.lastLevel != '2' || hcp >= 10 ||
                                           hasVoid() || partnerMadeJumpShift() ||
                                           ourSideMadeJumpBid();
    const bool notOurJumpRepeated =
        ls != d || s != d || c.lastSuitLength < 1 || !ourSideMadeJumpBid();
    if (noDouble && noneNamed && notAMinimumOverTwoNotrump && notOurJumpRepeated &&
        fourCardSuit != kUnset) {
        c.bid('1', fourCardSuit);
        if (fourCardSuit == s || fourCardSuit == d) raiseOurHighestSuitBid(fourCardSuit);
        return Next::Close;
    }
    return Next::On;
}

// Rules 12 to 16: after a jump shift with a minor agreed, our first major again, and 3NT with
// the minors.
Next jumpShiftAndMinorRules(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    // E12. Partner's jump shift, our minor agreed, 8 points at most: the minor above three,
    // else notrump when balanced, else the minor.
    if (isMinorLetter(t) && s != t && partnerMadeJumpShift() && g.bidderPoints <= 8) {
        c.bid('1', g.callLevel <= '3' && isBalanced() ? kNotrumpLetter : t);
        return Next::Close;
    }
    // E13. Our jump shift, a minor agreed, 18 points at most: five of the minor.
    if (madeJumpShift() && isMinorLetter(t) && g.bidderPoints <= 18) {
        c.bid('5', t);
        return Next::Close;
    }
    // E14. Our jump shift, a suit agreed, two aces: six of it.
    if (isSuitLetter(t) && madeJumpShift() && aceCount() >= 2) {
        c.bid('6', t);
        return Next::Close;
    }
    // E15. A suit agreed, our first major again with five cards in it: the major, raised.
    if (!g.levelBasic && isSuitLetter(t) && noDoubleStanding() && !twoOverOne() &&
        isMajorLetter(s) &&
        (s != t || (ranksBelow(c.savedEStrain, s) && c.savedEStrain == c.savedDStrain)) &&
        s == c.savedAStrain && lengthInOurRecordedStrain() >= 5) {
        c.bidAndRaise('1', c.savedAStrain);
        return Next::Close;
    }
    // E16. Both minors bid below four, 12 points, no two-over-one: 3NT.
    if (!g.levelBasic && isSuitLetter(t) && g.callLevel <= '3' && t != ls && ls == c.savedDStrain &&
        isMinorLetter(t) && isMinorLetter(ls) && noDoubleStanding() && g.bidderPoints >= 12 &&
        !twoOverOne()) {
        c.bid('3', kNotrumpLetter);
        return Next::Close;
    }
    return Next::On;
}

// Aces for the ask in our agreed suit: three, or two outside clubs, or one with the king of
// the suit outside clubs.
bool acesForAgreedSuit(char s) {
    const std::int32_t aces = aceCount();
    return aces >= 3 || (aces == 2 && s != kClubLetter) ||
           (aces == 1 && s != kClubLetter && holdsKingInOurHighestSuit());
}

// Rules 17 to 20, a suit agreed: ace asks with the values, a pass or game in the suit, or 3NT
// with all suits held.
Next agreedSuitRules(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    const char d = c.savedDStrain;
    const std::int32_t lenS = c.lastSuitLength;
    const bool noDouble = noDoubleStanding();
    const bool partners = c.partnersCurrentCall();
    // E17a. Our agreed suit again with a fit, 18 HCP and the aces: ask.
    if ((lenS >= 4 || (lenS == 3 && topOfOurSuit() >= kQueen)) && t == ls && s == t && noDouble &&
        g.bidderHcp >= 18 && !twoOverOne() &&
        (aceCount() >= 3 || (aceCount() == 2 && s != kClubLetter)) && !slamAskUnsafe()) {
        c.aceAsk();
        return Next::Close;
    }
    // E17b. Five cards in the agreed suit and 18 combined over partner's call: ask with the
    // aces (with a double standing, on to rule 19).
    if (lenS >= 5 && g.combinedPoints >= 18 && t != ls && s == t && noDouble && partners &&
        !twoOverOne() && acesForAgreedSuit(s) &&
        (lenS >= 6 || isMajorLetter(ls) || ls != d || isMinorLetter(s)) && !slamAskUnsafe()) {
        c.aceAsk();
        return Next::Close;
    }
    if (noDouble) {
        // E18a. Partner's new suit below our jump-raised suit, 20 combined and the aces: ask.
        if (g.combinedPoints >= 20 && c.bidLevel == '1' && !twoOverOne() && partners &&
            t != g.callStrain && g.callStrain != kNotrumpLetter && c.savedEStrain == ls &&
            ls == t && ourSideMadeJumpBid() &&
            (aceCount() >= 3 || (c.savedEStrain != kClubLetter && aceCount() >= 2)) &&
            !slamAskUnsafe()) {
            c.aceAsk();
            return Next::Close;
        }
        // E18b. Partner back in our suit over their notrump, 14 combined at most: pass.
        if (g.combinedPoints <= 14 && !twoOverOne() && partners && t == g.callStrain &&
            c.savedEStrain != d && theirLastBid(kCallStrain) == kNotrumpLetter) {
            return passNow();
        }
    }
    if (isMinorLetter(t) && lenS <= 5) {
        // E19a. Partner, a passed hand, raised our minor in an unopposed auction, 19 combined at
        // most: pass.
        if (d == c.savedFStrain && t == ls && t != d && noDouble && g.combinedPoints <= 19 &&
            !twoOverOne() && partners && t == g.callStrain && c.savedEStrain != d &&
            opponentsUnbid() && noAskersNoted() && partnerIsPassedHand() && !sideCueBidMade()) {
            return passNow();
        }
        // E19b. With a double standing, on to rule 27. Partner's 2NT over our inverted minor
        // raise, 14 points at most: the minor.
        if (!noDouble) return Next::On;
        if (g.bidderPoints <= 14 && partners && t != d && ls == c.savedAStrain &&
            c.savedFStrain == kNotrumpLetter && c.savedFLevel == '2' &&
            ourConvention("myZelInvMinorR")) {
            c.chooseStrain(t);
            return Next::Close;
        }
    }
    // E20. With a double standing, on to rule 27.
    if (!noDouble) return Next::On;
    const bool notTwoOverOneOverPartner = !twoOverOne() && partners;
    // E20a. Partner's raise of his minor below four, 13 to 18 HCP, all four suits held: 3NT,
    // a jump shift over a two-level call.
    if (g.bidderHcp >= 13 && g.bidderHcp <= 18 && notTwoOverOneOverPartner && g.callLevel <= '3' &&
        !hasVoid() && stoppedSuitCount(true) == 4 && t == g.callStrain &&
        c.savedAStrain != c.savedEStrain && opponentsUnbid() && d == ls && isMinorLetter(d) &&
        lenS <= 5) {
        const bool jump = g.callLevel == '2';
        c.bid('3', kNotrumpLetter);
        if (jump) setJumpShift(kNotrumpLetter);
        return Next::Close;
    }
    // E20b. 13 points over partner's call: game in the agreed suit, six after our jump over
    // partner's conventional call with 16 combined.
    if (g.bidderPoints >= 13 && notTwoOverOneOverPartner) {
        char level = isMajorLetter(t) ? '4' : '5';
        if (g.userCallMeaningA && g.combinedPoints >= 16 && ourSideMadeJumpBid()) level = '6';
        c.bid(level, t);
        return Next::Close;
    }
    // E20c. On to rule 21.
    return Next::On;
}

// Rule 26, 13 points with no suit agreed or after our two-over-one: clubs, notrump, a new
// suit, an ask, or a pass over partner's 3NT. It always ends group E.
Next gameValuesWithoutASuit(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    const char d = c.savedDStrain;
    const std::int32_t lenS = c.lastSuitLength;
    const bool noneNamed = t == kNoStrain;
    const bool partners = c.partnersCurrentCall();
    // E26a. Clubs agreed after our two-over-one, 17 combined, below game: clubs.
    if (twoOverOne() && s == kClubLetter && t == kClubLetter && !c.game && g.combinedPoints >= 17) {
        c.bid('1', kClubLetter);
        return Next::Close;
    }
    // E26b. Above the three level: the close.
    if (g.callLevel > '3') return Next::Close;
    // E26c. Partner's 2NT and a two-suiter: a new five-card or good four-card suit.
    if (c.lastLevel == '2' && s == kNotrumpLetter && twoSuiterBidSuit() != '0') {
        c.bid('1', unbidSuitFiveOrGoodFourExcept());
        return Next::Close;
    }
    // E26d. After our two-over-one with a suit agreed and the first unbid suit open: the close
    // unless game is forced; with it and two cards in our side's last suit, that suit.
    if (ls == d && twoOverOne() && isSuitLetter(t) && !firstUnbidSuitStopped()) {
        if (!c.gameForcing) return Next::Close;
        if (lengthInOurLastBidSuit() >= 2) {
            c.bidAndRaise('1', ls);
            return Next::Close;
        }
    }
    // E26e. Partner's 2NT, not forcing to game, an equal two-suiter: saved call E's strain.
    if (c.savedEStrain != c.savedAStrain && noneNamed && ls == d && !c.gameForcing &&
        g.callStrain == kNotrumpLetter && g.callLevel == '2' && equalTwoSuiterTopSuit() != '0') {
        c.bid('1', c.savedEStrain);
        return Next::Close;
    }
    // E26f. Game forced after our notrump, void in partner's suit, six cards of our own: our
    // long suit.
    if (d == kNotrumpLetter && g.callLevel <= '3' && noneNamed && c.gameForcing &&
        c.savedAStrain != c.savedEStrain && g.callStrain != kNotrumpLetter && lenS <= 0 &&
        c.longLength >= 6) {
        c.bid('1', c.longLetter);
        return Next::Close;
    }
    // E26g. 1D - 1H - 1S - 1NT after our clubs, 22 combined, shortness and the jack third of
    // our long suit: ask for aces with the side's conventions suspended.
    if (g.callLevel == '1' && noneNamed && g.combinedPoints >= 22 && d == kHeartLetter &&
        !c.gameForcing && c.savedAStrain == kDiamondLetter && c.savedEStrain == kSpadeLetter &&
        g.callStrain == kNotrumpLetter && ls == kClubLetter && c.longLength >= 5 &&
        workRank(c.longSuit, 3) >= kJack && (hasVoid() || hasSingleton())) {
        suspendConventionSwitches();
        c.aceAsk();
        return Next::Close;
    }
    // E26h. Partner's three-level suit, game forced, 19 combined, short in it with a long minor
    // and three cards in our first suit: saved call D's minor.
    if (g.callLevel == '3' && g.combinedPoints >= 19 && isMinorLetter(d) && noneNamed &&
        d != g.callStrain && partners && c.gameForcing && c.savedAStrain != c.savedEStrain &&
        g.callStrain != kNotrumpLetter && lenS <= 1 && c.longLength >= 5 &&
        isMinorLetter(c.longLetter) && lengthOf(c.savedAStrain) >= 3 && !slamAskUnsafe()) {
        c.bidAndRaise('1', d);
        return Next::Close;
    }
    // E26i. At the three level.
    if (g.callLevel == '3') {
        // Our suit agreed after our two-over-one, six cards in partner's suit: with shortness
        // the agreed suit; without it, the close.
        if (g.combinedPoints >= 16 && g.combinedPoints <= 21 && isSuitLetter(t) && twoOverOne() &&
            partners && g.callStrain != kNotrumpLetter && lenS >= 6) {
            if (hasVoid() || hasSingleton()) c.chooseStrain(t);
            return Next::Close;
        }
        // Partner's 3NT: pass.
        if (g.callStrain == kNotrumpLetter) return passNow();
        // Our first suit at three, short in our last suit, 12 HCP at most, the opponents in the
        // auction: pass.
        if (noneNamed && g.bidderHcp <= 12 && c.savedAStrain == g.callStrain &&
            s != c.savedEStrain && s != kNotrumpLetter && lenS <= 1 && theirSeatMark() != kUnset) {
            return passNow();
        }
        // Partner's three of our first suit, 16 combined, saved call E's suit again: it.
        if (!twoOverOne() && noneNamed && g.combinedPoints >= 16 &&
            c.savedAStrain == g.callStrain && partners && s == c.savedEStrain &&
            s != kNotrumpLetter && lenS >= 1) {
            c.chooseStrain(s);
            raiseOurHighestSuitBid(s);
            return Next::Close;
        }
        c.bid('3', kNotrumpLetter);
        return Next::Close;
    }
    // E26j. Below the three level: 3NT.
    c.bid('3', kNotrumpLetter);
    return Next::Close;
}

// Rules 21 to 26, no suit agreed (or nothing found for the agreed one) and no double standing:
// partner's major, notrump over his minor, our long suit after his notrump, partner's suit
// with a minimum, and the game-value rules. On: to rule 27.
Next noSuitAgreedRules(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    const char d = c.savedDStrain;
    const std::int32_t lenS = c.lastSuitLength;
    const bool noneNamed = t == kNoStrain;
    // E21. Partner's major, 13 points, partner marked as the side's first bidder, two cards or
    // the jack in it: the major, raised.
    if (g.bidderPoints >= 13 && noneNamed && ourSeatMark() == partnerLetter() && isMajorLetter(s) &&
        (lenS >= 2 || topOfOurSuit() >= kJack)) {
        c.bidAndRaise('1', s);
        return Next::Close;
    }
    // E22. Partner's 2NT over our repeated minor of six or seven, three cards at most in his
    // major, no void: notrump.
    if (g.callLevel == '2' && noneNamed && isMinorLetter(d) && d == ls &&
        (c.longLength == 6 || c.longLength == 7) && isMinorLetter(c.longLetter) &&
        s == kNotrumpLetter && isMajorLetter(c.savedEStrain) && lengthOf(c.savedEStrain) <= 3 &&
        !hasVoid()) {
        c.bid('1', kNotrumpLetter);
        return Next::Close;
    }
    // E23. Unopposed, partner's 2NT after our two-over-one, 20 combined and a long suit with
    // five cards of saved call E's higher suit: that suit.
    if (opponentsUnbid() && noneNamed && ranksBelow(c.savedAStrain, c.savedEStrain) &&
        c.longLength >= 7 && s == kNotrumpLetter && c.lastLevel == '2' && g.combinedPoints >= 20 &&
        unbidFiveCardSuit() == c.savedEStrain && twoOverOne()) {
        c.chooseStrain(c.savedEStrain);
        return Next::Close;
    }
    // E24. Partner's notrump and a seven-card suit: the suit, game with 16 combined; over 3NT
    // a club suit without a void passes.
    if (noneNamed && c.longLength >= 7 && s == kNotrumpLetter) {
        char level = '1';
        if (g.combinedPoints >= 16) {
            if (isMajorLetter(c.longLetter) && g.callLevel <= '3') {
                level = '4';
            } else if (isMinorLetter(c.longLetter) && g.callLevel <= '4') {
                level = '5';
            }
        }
        if (g.callLevel == '3' && g.callStrain == kNotrumpLetter && c.longLetter == kClubLetter &&
            !hasVoid()) {
            return passNow();
        }
        c.bid(level, c.longLetter);
        return Next::Close;
    }
    // E25. Below 13 points: partner's suit again after our two-over-one with a fit; otherwise
    // on to rule 27.
    if (g.bidderPoints < 13) {
        const bool fit =
            lenS >= 3 || (g.bidderPoints >= 10 && lenS >= 2 && topOfOurSuit() >= kJack);
        if (s == d && noneNamed && twoOverOne() && s != ls && fit) {
            c.bidAndRaise('1', s);
            return Next::Close;
        }
        return Next::On;
    }
    // E26.
    if (noneNamed || twoOverOne()) return gameValuesWithoutASuit(c);
    return Next::On;
}

// Rule 27, the remaining hands: notrump or our minor after partner's jump shift, our major
// after his conventional call, notrump or game in our suit, partner's suits again, and
// notrump in an unopposed auction. Nothing found: the close.
void remainingHands(Context& c) {
    const AGlobal& g = rec();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const char ls = c.bidStrain;
    const char d = c.savedDStrain;
    const char e = c.savedEStrain;
    const char a = c.savedAStrain;
    const std::int32_t lenS = c.lastSuitLength;
    const std::int32_t hcp = g.bidderHcp;
    const bool noneNamed = t == kNoStrain;
    const bool firstBids = c.savedALevel == '1' && c.bidLevel == '1';
    // E27a. Partner's jump shift over our 2NT with our minor agreed, a balanced or 5-4-2-2
    // hand: notrump with 8 HCP, else the minor.
    if (isMinorLetter(t) && c.savedALevel == '1' && s != kNotrumpLetter && lenS <= 3 &&
        noDoubleStanding() && d == kNotrumpLetter && c.savedDLevel == '2' && s != d && s != ls &&
        g.callLevel <= '3' && (isBalanced() || notFive422() == 0) && partnerMadeJumpShift()) {
        c.bid('1', hcp >= 8 ? kNotrumpLetter : t);
        return;
    }
    // E27b. Partner's conventional notrump, a five-card major to the ten third, 9 points:
    // the major.
    if (noneNamed && e == kNotrumpLetter &&
        (g.callLevel < '3' || (g.callLevel == '3' && ranksBelow(g.callStrain, c.longLetter))) &&
        g.userCallMeaningA && g.bidderPoints >= 9 && c.longLength >= 5 &&
        isMajorLetter(c.longLetter) && workRank(c.longSuit, 3) >= kTen) {
        c.bid('1', c.longLetter);
        return;
    }
    // E27c. Game forced after our 2NT and partner's jump shift, six cards at most: notrump.
    if (noneNamed && d == kNotrumpLetter && c.longLength <= 6 && lenS <= 3 &&
        c.savedDLevel == '2' && !c.game && g.callLevel <= '3' && c.gameForcing &&
        partnerMadeJumpShift()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // E27d. Game forced after our 2NT, four cards in the agreed suit: notrump with a minor and
    // the first unbid suit held, else four of the suit.
    if (isSuitLetter(t) && c.gameForcing && c.longLength <= 5 && lenS >= 4 &&
        c.savedDLevel == '2' && !c.game && g.callLevel <= '3') {
        if (isMinorLetter(t) && firstUnbidSuitStopped() && !hasVoid()) {
            c.chooseStrain(kNotrumpLetter);
        } else {
            const bool jump = g.callLevel == '2' && s == t;
            c.bid('4', t);
            if (jump) setOurJumpBid();
        }
        return;
    }
    // E27e. No conventional call: four of our major with five cards after partner's club
    // preference; 2NT over partner's minor rebid with a balanced 10 HCP.
    if (!g.userCallMeaningA) {
        if (ls == kClubLetter && isMajorLetter(a) && isMinorLetter(d) && d != ls && firstBids &&
            t == a && ls == e && s == t && g.combinedPoints >= 10 && lenS >= 5 && !c.game) {
            c.bid('4', s);
            return;
        }
        if (isMinorLetter(ls) && majorOrNotrump(a) && majorOrNotrump(d) && firstBids && d != ls &&
            t == e && e == ls && s == kNotrumpLetter && c.lastLevel == '2' && hcp >= 10 &&
            g.callLevel == '2' && isBalanced()) {
            c.bid('1', kNotrumpLetter);
            return;
        }
    }
    // E27f. Partner's 2NT after his suit was agreed, a balanced hand short in it with 7 HCP:
    // notrump.
    if (c.savedALevel == '1' && t == ls && ls == e && s == kNotrumpLetter && c.lastLevel == '2' &&
        ls != d && t != a && ((lengthOf(t) < 3 && c.longLength < 5) || c.longLength == 5) &&
        isBalanced() && hcp >= 7) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // E27g. Our first major raised to three by partner, five cards in it: bid on in the major.
    if (isMajorLetter(t)) {
        const bool raisedToThree = e != t && t != ls && s == t && c.lastLevel == '3' && ls != d &&
                                   t == a && c.savedALevel == '1' && e != ls && c.bidLevel == '1' &&
                                   lenS >= 5;
        if (raisedToThree && t != d && e == d && g.combinedPoints >= 14 && g.callLevel <= '3') {
            c.bid('1', t);
            return;
        }
        if (raisedToThree && e != d && g.combinedPoints >= 13 && g.callLevel == '3' &&
            lengthOf(ls) == 1 && cardOf(ls, 1) == kAce) {
            c.bid('1', t);
            return;
        }
    }
    // E27h. Unopposed, partner's new suit at the three or four level, our first suit again:
    // partner's first suit, raised.
    if (noneNamed && s != ls && opponentsUnbid() && s != kNotrumpLetter && ls == d &&
        a != kNotrumpLetter && e != kNotrumpLetter && e != d && e != ls && firstBids &&
        g.combinedPoints >= 13) {
        const bool threeLevel =
            c.lastLevel == '3' && lenS <= 2 && g.callLevel == '3' && lengthOf(ls) >= 2;
        const bool threeOrFour =
            (c.lastLevel == '3' || (c.lastLevel == '4' && ranksBelow(s, ls))) && lenS <= 3 &&
            g.callLevel <= '4' && lengthOf(ls) >= 1;
        if (threeLevel || threeOrFour) {
            c.bidAndRaise('1', ls);
            return;
        }
    }
    // E27i. Unopposed after our 1NT, partner's suit again at three or four, five cards of his
    // first suit: that suit, raised.
    if (isSuitLetter(t) && s == ls && opponentsUnbid() && s != t &&
        (c.lastLevel == '3' || (c.lastLevel == '4' && ranksBelow(d, s))) && s != kNotrumpLetter &&
        s != e && a == kNotrumpLetter && s != d && e != kNotrumpLetter && e == d && firstBids &&
        g.combinedPoints >= 12 && lenS <= 2 && g.callLevel <= '4' && lengthOf(d) >= 5) {
        c.bidAndRaise('1', d);
        return;
    }
    // E27j. Game forced after our 1NT, unopposed, short in partner's suit with a five-card suit:
    // saved call E's suit (a cue-bid flag noted) with six of it or a void; else notrump with
    // the first unbid suit held; else that suit.
    if (c.gameForcing && noneNamed && opponentsUnbid() && s == ls && c.savedALevel == '1' &&
        e != d && s != kNotrumpLetter && e != kNotrumpLetter && !c.game && a == kNotrumpLetter &&
        c.bidLevel == '1' && g.combinedPoints >= 12 && lenS <= 2 && c.longLength >= 5) {
        if (lengthOf(e) < 6 && !hasVoid() && firstUnbidSuitStopped()) {
            c.chooseStrain(kNotrumpLetter);
        } else {
            setOurSideFlagB();
            c.chooseStrain(e);
        }
        return;
    }
    // E27k. A suit agreed, unopposed.
    if (isSuitLetter(t)) {
        // A passed hand with a five-card suit below the agreed one, partner's suit repeated:
        // partner's suit, which becomes the side's suit.
        if (g.combinedPoints >= 11 && t != c.longLetter && ranksBelow(c.longLetter, t) &&
            c.longLength >= 5 && opponentsUnbid() && isPassedHand() && e == ls && ls == d) {
            c.chooseStrain(e);
            raiseOurHighestSuitBid(kNoStrain);
            raiseOurHighestSuitBid(e);
            return;
        }
        // 12 HCP balanced over partner's minor with the first unbid suit held: notrump.
        if (hcp >= 12 && opponentsUnbid() && g.callLevel <= '3' && !g.userCallMeaningA &&
            c.savedELevel == '2' && d == ls && t == a && isMinorLetter(ls) &&
            firstUnbidSuitStopped() && isBalanced()) {
            c.chooseStrain(kNotrumpLetter);
            return;
        }
    }
    // E27l. Otherwise the close.
}

}  // namespace

bool afterTheLateSlamTry(LaterContinuationContext& c) {
    Next next = firstRules(c);
    if (next == Next::On) next = jumpShiftAndMinorRules(c);
    // E17. Rules 17 to 20 need an agreed suit; without one, on to rule 21.
    if (next == Next::On && isSuitLetter(c.highSuit)) next = agreedSuitRules(c);
    // Rules 21 to 26 with no double standing; with one, on to rule 27.
    if (next == Next::On && noDoubleStanding()) next = noSuitAgreedRules(c);
    if (next == Next::On) remainingHands(c);
    return next != Next::End;
}
