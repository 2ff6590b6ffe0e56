#include "engine/bidding/framework/rebids_over_their_michaels.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

std::int32_t clubs() {
    return lengthOfSuit(kClubs);
}
std::int32_t diamonds() {
    return lengthOfSuit(kDiamonds);
}

bool stop(Suit suit) {
    return suitStopper(suit);
}

bool isFlat() {
    return notFour333() == 0;
}

using Rebid = ChosenCall;

struct Terms {
    char lastStrain = 'b';     // O
    char lastLevel = ' ';      // Olv
    char lastBy = ' ';         // Ow
    char ownStrain = 'b';      // B.str
    char ownBy = ' ';          // B.by
    std::int32_t held = 0;     // n
    std::int32_t longest = 0;  // L
    char theirs = ' ';         // T1
    char otherMajor = 's';     // M
};

Terms readTerms() {
    Terms t;
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t.lastBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    CallChars own{};
    ourLastBid(own);
    t.ownStrain = own[kCallStrain];
    t.ownBy = own[kCallLetter];
    selectOurLastCallSuit(t.held);
    if (t.lastStrain == kNotrumpLetter) t.held = 0;
    t.longest = longestSuit();
    t.theirs = theirLastBidStrain();
    t.otherMajor = otherMajorOf(t.theirs);
    return t;
}

// A2 Partner's major over our minor: raise our minor, ask, cue-bid or notrump.
void minorRaise(const Terms& t, Rebid& rebid) {
    AGlobal& g = sharedGlobal();
    // The minor: clubs under partner's hearts, diamonds under his spades; but when our last
    // bid was the other minor, that minor is ours (1c (2c) 2s: clubs, not the diamonds nobody
    // bid, or an ace ask agrees a suit the side does not hold and the asker passes partner's
    // answer in it).
    char minor = t.lastStrain == kHeartLetter ? kClubLetter : kDiamondLetter;
    if (isMinorLetter(t.ownStrain)) minor = t.ownStrain;
    rebid.decided() = 1;
    rebid.strain() = minor;
    // Every call of the block but the ask (which names its own level) is made at the cheapest
    // level. The block names none, and the level the call under construction still holds may
    // be one an opponent's rules wrote in the turn they passed: a minimum would raise the
    // minor to the four level over partner's 2h cue bid.
    g.newBidLevel = '1';
    const std::int32_t aces = aceCount();
    const bool lowSingleton = hasSingleton() && !singletonHonourNotAce();
    // 1 Our minor agreed and slam values: ask, else raise it.
    if (ourHighestSuitBid() == minor && g.combinedPoints >= 19 &&
        ((hasSingleton() && g.combinedPoints >= 21) || lowSingleton) &&
        aces >= (minor == kDiamondLetter ? 2 : 3) && !slamAskUnsafe()) {
        rebid.ask();
        return;
    }
    raiseOurHighestSuitBid(minor);
    // 2 Aces and a low singleton: ask.
    if (g.callLevel < '5' && aces >= (t.ownStrain == kDiamondLetter ? 2 : 3) && lowSingleton) {
        rebid.ask();
        return;
    }
    // 3 Their heart raise and the ace of spades: cue-bid it.
    if (t.lastStrain == kHeartLetter && t.lastLevel > '2' && g.callLevel < '5' &&
        g.callStrain == kHeartLetter && !rhoPassedSinceMyBid() && cardOf(kSpadeLetter, 1) == kAce) {
        rebid.strain() = kSpadeLetter;
        clearSuitControlFlag(kSpadeLetter);
        setSideCueBidMade();
        return;
    }
    // 4 A minimum: the minor.
    if (g.bidderHcp < 13) return;
    // 5 Every suit stopped: notrump, at the cheapest level set at the block's head (over
    // partner's 2h cue bid a level left by an opponent's turn once made it 4NT).
    const bool otherMinorStopped =
        (t.lastStrain == kSpadeLetter && diamonds() <= 2 && stop(kClubs)) ||
        (t.lastStrain == kHeartLetter && clubs() <= 2 && stop(kDiamonds));
    const bool majorsStopped =
        !hasVoid() && stop(kSpades) && stop(kHearts) && longestSuitLength() <= 6;
    if ((g.callLevel <= '3' && majorsStopped && otherMinorStopped) ||
        (g.callLevel == '2' && majorsStopped)) {
        rebid.strain() = kNotrumpLetter;
        raiseOurHighestSuitBid(kNoStrain);
    }
}

}  // namespace

void rebidOverTheirMichaelsRulesA(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Rebid rebid(decided, pass, strain);
    const Terms t = readTerms();
    const char o = t.lastStrain;
    const std::int32_t n = t.held;
    const bool zia = ourConvention("myZelInvMinorR");
    const std::int32_t longLength = longestSuitLength();
    const char longLetter = longestSuitLetter(t.longest);
    const std::int32_t tricks = longLength + playingTricksLongSuit();
    const bool partnersCall = g.callBidder == partnerLetter();

    // A0 Their redouble of our doubled call: pass.
    if (g.callBidder == kRedoubledMark && t.lastBy == kDoubledMark) {
        rebid.pass();
        return;
    }
    // A1 A minimum: clubs, at the cheapest level. The rule names no level, and the level the
    // call under construction still holds may be a four level that the seat before tried in
    // the turn it passed: a minimum would jump to 4C over partner's 2S (P 1D 2D 2S P 4C).
    if ((g.bidderPoints <= 16 && n <= 3) ||
        (g.bidderPoints == 17 && t.lastLevel == '2' && isMajorLetter(o) &&
         t.ownStrain == kDiamondLetter && clubs() >= 5 && diamonds() == 4 &&
         countNinesAndTens() == 0)) {
        rebid.bid('1', kClubLetter);
        return;
    }
    const bool twoLevel = t.lastLevel >= '2' && t.lastLevel <= '9';
    // A2 Partner's major over our minor: the minor raise block.
    if (twoLevel && isMajorLetter(o) && t.ownStrain < 'e' &&
        (g.combinedPoints >= 18 || (g.combinedPoints >= 15 && t.lastLevel > '2') || partnersCall)) {
        minorRaise(t, rebid);
        return;
    }
    const bool majorOrNotrump = isMajorLetter(o) || o == kNotrumpLetter;
    // A3 The other major stopped: notrump.
    if (twoLevel && majorOrNotrump &&
        (g.bidderPoints >= 15 || (g.bidderPoints == 14 && isFlat())) &&
        ((o == kNotrumpLetter && otherMajorStopped()) ||
         (o != kNotrumpLetter && g.callLevel == '3' &&
          (g.bidderPoints >= 18 || (g.bidderPoints == 17 && isFlat())) && otherMajorStopped()))) {
        rebid.bid('1', kNotrumpLetter);
        return;
    }
    // A4, A5 A long good suit of our own, else pass.
    if (twoLevel && majorOrNotrump &&
        (o == kNotrumpLetter || g.combinedPoints < 16 || g.callLevel > '2' ||
         otherMajorStopped())) {
        if (longLength >= 6 && workRank(t.longest, 1) >= kQueen && workRank(t.longest, 2) >= kTen &&
            g.combinedPoints >= 18 &&
            ((t.longest != kClubs && o == kHeartLetter) ||
             (t.longest != kDiamonds && o == kSpadeLetter))) {
            rebid.bid('1', longLetter);
        } else {
            rebid.pass();
        }
        return;
    }
    // A6 The other major unstopped: our suit again.
    if (twoLevel && isMajorLetter(o) && g.combinedPoints >= 16 && g.callLevel <= '2' &&
        !otherMajorStopped()) {
        rebid.bid('1', t.ownStrain);
        return;
    }
    // A7 Partner's two-level minor and support: raise it.
    if (t.lastBy != g.actingLetter && g.combinedPoints >= 16 && g.callLevel <= '3' &&
        t.lastLevel == '2' && isMinorLetter(o) && o != t.ownStrain && n >= 3) {
        rebid.raiseAndBid('1', o);
        return;
    }
    // A8 Inverted minors after their double: our long minor again.
    if (t.lastBy != g.actingLetter && g.combinedPoints >= 18 && zia && t.lastLevel == '2' &&
        t.lastBy == kDoubledMark && g.callLevel <= '2' && o == t.ownStrain && longLength >= 7 &&
        tricks >= 9) {
        rebid.bid('1', t.ownStrain);
        return;
    }
    // A9 Partner raised our suit: notrump with both majors stopped.
    if (t.lastBy != g.actingLetter && g.callLevel <= '3' && o == t.ownStrain &&
        (g.combinedPoints >= 18 ||
         (g.combinedPoints >= 14 && g.combinedPoints <= 17 && zia && t.lastLevel == '2'))) {
        g.curSuit = kSpades;
        const bool spadesStopped = currentSuitStopped();
        g.curSuit = kHearts;
        const bool heartsStopped = currentSuitStopped();
        if (spadesStopped && heartsStopped) {
            rebid.bid('1', kNotrumpLetter);
        } else {
            g.curSuit = partnerLastCallStrainIndex();
        }
        return;
    }
    // A10, A11 A new suit from partner or our own call: a long suit when the left-hand
    // opponent has passed, else no decision. A10 names no level: as in A1, the long suit goes
    // in at the cheapest level, not at a level the seat before tried in the turn it passed
    // (over their 2D Michaels a four level would make our diamonds a jump to 4D).
    if (o != t.ownStrain || t.lastBy == g.actingLetter) {
        if (n <= 3 && g.callLevel <= '2' && g.callBidder != partnerLetter() &&
            g.callBidder != g.actingLetter && g.callBidder != kDoubledMark && longLength >= 6 &&
            tricks >= 9 && lhoIsPassedHand()) {
            rebid.bid('1', longLetter);
        }
        return;
    }
    // A12 Six of our suit: raise.
    if (lengthInOurLastBidSuit() >= 6 && g.callLevel < '5') {
        rebid.raiseAndBid('1', o);
        return;
    }
    // A13 Partner's three-level minor raise: go on.
    if (g.combinedPoints >= 10 &&
        ((isPassedHand() && g.callLevel <= '3') ||
         (g.callLevel == '4' && g.combinedPoints >= 13)) &&
        t.lastLevel == '3' && isMinorLetter(o) && n >= 3) {
        if (g.callLevel == '3' && g.combinedPoints >= 16) {
            rebid.raiseAndBid('5', o);
            setOurJumpBid();
        } else {
            rebid.raiseAndBid('1', o);
        }
        return;
    }
    // A14 A long minor over their four-level call: raise.
    if ((t.longest == kClubs || t.longest == kDiamonds) && g.callBidder != partnerLetter() &&
        g.callLevel == '4' && isMinorLetter(o)) {
        rebid.raiseAndBid('1', o);
        return;
    }
    // A15
    rebid.pass();
}

void rebidOverTheirMichaelsRulesB(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Rebid rebid(decided, pass, strain);
    const Terms t = readTerms();
    const char o = t.lastStrain;
    const std::int32_t n = t.held;
    const char twoSuiter = equalTwoSuiterTopSuit();
    const char longLetter = t.longest != 0     ? strainChar(t.longest)
                            : twoSuiter != '0' ? twoSuiter
                                               : kNotrumpLetter;
    const bool twoNotrump = o == kNotrumpLetter && t.lastLevel == '2';
    const char sideSuit = firstSideSuitWithHonour();

    // B0 Their redouble of our doubled call: pass.
    if (g.callBidder == kRedoubledMark && t.lastBy == kDoubledMark) {
        rebid.pass();
        return;
    }
    // B1 to B3 Partner's 2NT.
    if (twoNotrump && g.bidderPoints >= 19) {
        strain = longLetter;
        g.newBidLevel = isMinorLetter(longLetter) ? '4' : '3';
        setOurSideGameForcing(1);
        setOurSideFlagB();
        return;
    }
    if (twoNotrump && (g.bidderPoints < 16 || sideSuit == kNoStrain)) {
        rebid.bid(g.combinedPoints >= 15 ? '4' : '1', t.ownStrain);
        return;
    }
    if (twoNotrump) {
        rebid.bid('1', sideSuit);
        return;
    }
    // B4 Partner's jump shift with support: raise, and ask with values.
    if (partnerMadeJumpShift() && (isMajorLetter(o) || o == kNotrumpLetter) && lhoIsPassedHand() &&
        n >= 4) {
        rebid.raiseAndBid('1', o);
        if (g.combinedPoints >= 13 && aceCount() >= 1 && !slamAskUnsafe()) rebid.ask();
        return;
    }
    // B5 Partner's new two-level major or notrump: notrump with a stopper, else our suit.
    if (o != t.ownStrain && (isMajorLetter(o) || o == kNotrumpLetter) && t.lastLevel == '2') {
        const bool stopped =
            (o == kHeartLetter && stop(kHearts)) || (o == kSpadeLetter && stop(kSpades));
        rebid.bid('1', stopped ? kNotrumpLetter : t.ownStrain);
        return;
    }
    const bool raised = o == t.ownStrain;
    // B6 Partner raised our major, a void in their other major and aces: cue-bid.
    if (raised && t.ownStrain >= kHeartLetter && g.combinedPoints >= 23 && !isGameContract() &&
        suitWithLength(0) == t.otherMajor && aceCount() >= 2) {
        const char cue = chooseCueBid();
        g.newBidLevel = '1';
        if (cue == '0') {
            rebid.bid(o);
        } else {
            rebid.bid(cue);
            setSideCueBidMade();
        }
        return;
    }
    // B7 Partner raised us, game values: our suit.
    if (raised && g.combinedPoints < 24 && !isGameContract() &&
        ((g.combinedPoints >= 15 && t.ownStrain >= kHeartLetter) ||
         (g.combinedPoints >= 18 && t.ownStrain < kHeartLetter))) {
        rebid.bid('1', t.ownStrain);
        return;
    }
    // B8 Partner raised us, slam values and aces: ask.
    if (raised && g.combinedPoints >= 24 && g.callLevel < '5' && !hasVoid() && aceCount() >= 3) {
        rebid.ask();
        return;
    }
    // B9 Partner doubled and the right-hand opponent passed: pass.
    if (t.lastBy == kDoubledMark && g.doublerLetter == partnerLetter() && rhoPassedSinceMyBid()) {
        rebid.pass();
        return;
    }
    // B10, B11 A five-card minor when the left-hand opponent has passed.
    auto minorLevel = [&](std::int32_t length) -> char {
        if (length >= 7) return g.bidderPoints < 22 ? '4' : '5';
        return '1';
    };
    if (o == kSpadeLetter && lhoIsPassedHand() && diamonds() >= 5 && g.callLevel < '3') {
        rebid.bid(minorLevel(diamonds()), kDiamondLetter);
        return;
    }
    if (o == kHeartLetter && lhoIsPassedHand() && clubs() >= 5 && g.callLevel < '3') {
        rebid.bid(minorLevel(clubs()), kClubLetter);
        return;
    }
    // B12 Partner's minor or pass, our major from partner's bid: raise it.
    if (o < 'e' && t.ownBy == t.lastBy && t.ownStrain >= kHeartLetter &&
        n <= lengthInOurLastBidSuit() + 1) {
        rebid.raiseAndBid('1', t.ownStrain);
        return;
    }
    // B13 Support for partner's minor: raise.
    if (o < 'e' && (n >= 4 || (n == 3 && cardOf(o, 1) >= kJack))) {
        rebid.raiseAndBid('1', o);
        return;
    }
    // B14 Partner's 3NT and a good six-card suit.
    if (o == kNotrumpLetter && g.combinedPoints >= 13 && t.longest > 0 && t.lastLevel == '3' &&
        lengthOfSuit(t.longest) >= 6 && g.callBidder != partnerLetter() &&
        g.callBidder != kDoubledMark && g.callBidder != g.actingLetter &&
        workRank(t.longest, 2) >= kTen) {
        rebid.raiseAndBid('1', strainChar(t.longest));
        return;
    }
    // B15 Length behind their major: pass.
    if (lhoIsPassedHand() && g.callStrain == t.ownStrain &&
        ((t.theirs == kHeartLetter && lengthOfSuit(kSpades) >= 4 && workRank(kSpades, 2) >= kTen) ||
         (t.theirs == kSpadeLetter && lengthOfSuit(kHearts) >= 4 &&
          workRank(kHearts, 2) >= kTen))) {
        rebid.pass();
        return;
    }
    // B16 The limit raise through their other major: our major, the game with the values.
    // Short of them the rule names no level: as in A1, our major goes in at the cheapest
    // level, not at a level the seat before tried in the turn it passed (a minimum would
    // accept partner's invitation with 4S, or bid 6S, over his 3H).
    if (isMajorLetter(ourHighestSuitBid()) && t.lastLevel == '3' && ourConvention("myLmtRF") &&
        isMajorLetter(t.ownStrain) && o == t.otherMajor && ourSideFlagB()) {
        rebid.bid(g.combinedPoints >= 15 ? '4' : '1', t.ownStrain);
        return;
    }
    // B17 Values, no suit named, or a very long suit: no decision.
    if (g.combinedPoints >= 15 || ourHighestSuitBid() == kNoStrain || n >= 7) return;
    // B18
    rebid.pass();
}
