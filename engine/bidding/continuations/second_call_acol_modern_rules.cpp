// The branch of secondCallAcolRules with the modern take-out responses before our second call:
// the answers and raises, split by strength.

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_context.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
// The card in place `slot` of our last call's suit (curSuit); 0 none.
Rank lastCallCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}
bool acol() {
    return ourConvention("myACOLF");
}

// MW1. The pre-emptive raise of partner's suit with 6 points: four cards, or three headed by
// the jack, or (without ACOL) three in his major; four of it with six losers or fewer, three
// with seven or eight.
bool preemptiveRaise(SecondCallContext& c) {
    const std::int32_t n = c.lastCallLength;
    if (points() < 6 ||
        !(n >= 4 || (n == 3 && lastCallCard(1) >= kJack) ||
          (n == 3 && c.partnerStrain >= kHeartLetter && !acol()))) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    if (c.losers < 15) {
        g.newBidLevel = '4';
    } else if (c.losers <= 16) {
        g.newBidLevel = '3';
    } else {
        return false;
    }
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// MW2. A decided call is made; otherwise with 10 combined and five cards in partner's suit
// (four in a major or diamonds, four clubs only with ACOL): the jump raise to three.
bool jumpRaiseToThree(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) {
        secondCallFinish(c);
        return true;
    }
    const std::int32_t n = c.lastCallLength;
    if (g.keepContractMark || g.combinedPoints < 10 ||
        !(n >= 5 || (n == 4 && c.partnerStrain > kClubLetter) ||
          (n == 4 && c.partnerStrain <= kClubLetter && acol()))) {
        return false;
    }
    g.newBidLevel = '3';
    setOurJumpBid();
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// MW3. No five-card suit and no equal two-suiter, 6 points below the three level (or 10), and
// no double of ours or little in partner's suit: a new suit or notrump. A weak choice stands
// only when it is the other major than theirs over their minor after our double; else a good
// four-card suit above our side's bid, or the choice is dropped.
bool newSuitOrNotrump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (g.keepContractMark || c.longLength >= 5 || equalTwoSuiterTopSuit() != '0' ||
        !(points() >= 10 || (points() >= 6 && g.callLevel < '3')) ||
        !(g.auctionCharB == kUnset || (n < 4 && (n < 3 || isMinorLetter(c.partnerStrain))))) {
        return false;
    }
    contestedNewSuitOrNotrump(c.decided, c.strain);
    if (!c.decided) return false;
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    if (((!forcingNotrump && points() >= 10) || g.bidderHcp >= 13) &&
        c.strain < c.lastBidStrain && g.callLevel == '1') {
        setOurTwoOverOne();
        secondCallFinish(c);
        return true;
    }
    if ((!forcingNotrump && points() >= 10) || (forcingNotrump && g.bidderHcp >= 12)) {
        secondCallFinish(c);
        return true;
    }
    if (otherMajorThanTheirStrain() == c.partnerStrain && isMajorLetter(c.partnerStrain) &&
        g.auctionCharB != kUnset && theirSideBidFlag() &&
        isMinorLetter(theirLastBid(kCallStrain))) {
        secondCallFinish(c);
        return true;
    }
    const char fourCardSuit = nextFourCardSuitAboveOurBid();
    const bool spadesOverHisHearts = g.auctionCharB != kUnset && fourCardSuit == kSpadeLetter &&
                                     c.partnerStrain == kHeartLetter;
    if (points() >= 6 && fourCardSuit != kNoStrain && !spadesOverHisHearts) {
        g.newBidLevel = '1';
        secondCallBid(c, fourCardSuit);
        return true;
    }
    clearOurTwoOverOne();
    c.decided = 0;
    return false;
}

// One-level spades with our side's strong-bid mark.
void oneSpadeMarked(SecondCallContext& c) {
    sharedGlobal().newBidLevel = '1';
    setOurSideFlagB();
    secondCallBid(c, kSpadeLetter);
}

// MW4. Four spades at the one level (with 10 points over partner's minor and four cards in it,
// or over his hearts with 6 to 9 points and fewer than 9.5 losers). After passed hands on both
// sides of a fit in his hearts the rule waits for under 6 or over 11 combined. Without a double
// of ours: hearts with three of them over their minor or no suit, else 1S; after our double:
// a pass with spades to the queen second, his major with three cards, a pass over their minor
// with his hearts, else 1S.
bool oneSpadeOrHisSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (g.callLevel != '1' ||
        !((points() >= 10 && isMinorLetter(c.partnerStrain) && n >= 4 && spades >= 4) ||
          (c.partnerStrain == kHeartLetter && points() >= 6 && points() <= 9 && c.losers < 19 &&
           spades >= 4))) {
        return false;
    }
    if (n >= 3 && c.partnerStrain == kHeartLetter && isPassedHand() && lhoIsPassedHand() &&
        (n >= 4 || !acol()) && g.combinedPoints >= 6 && g.combinedPoints <= 11) {
        return false;
    }
    if (g.auctionCharB == kUnset) {
        if (c.partnerStrain == kHeartLetter && hearts >= 3 && theirLastBidMinorOrNone()) {
            g.newBidLevel = '1';
            secondCallBidNoted(c, kHeartLetter);
            return true;
        }
        oneSpadeMarked(c);
        return true;
    }
    if (spades >= 4 && workRank(kSpades, 2) > kJack) {
        passAndMarkSeat(c);
        return true;
    }
    if (n >= 3 && isMajorLetter(c.partnerStrain)) {
        g.newBidLevel = '1';
        secondCallBidNoted(c, c.partnerStrain);
        return true;
    }
    if (c.partnerStrain == kHeartLetter && theirLastBidMinorOrNone()) {
        passAndMarkSeat(c);
        return true;
    }
    oneSpadeMarked(c);
    return true;
}

// MW5. At the one level with 10 points, four cards in partner's minor (or no suit of his) and
// four hearts: 1H with our side's strong-bid mark.
bool oneHeartMarked(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || points() < 10 ||
        !(isMinorLetter(c.partnerStrain) || c.partnerStrain == kNoStrain) ||
        c.lastCallLength < 4 || g.workSuitLengths[kHearts] < 4) {
        return false;
    }
    g.newBidLevel = '1';
    setOurSideFlagB();
    secondCallBid(c, kHeartLetter);
    return true;
}

// MW6. Partner's major (or notrump) with 4 to 9 points, fewer than 9.5 losers and four cards,
// or three headed by the jack, or three without ACOL: the raise to two, to three with limit
// raises and 10 combined.
bool simpleOrLimitRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (c.partnerStrain < kHeartLetter || points() < 4 || points() > 9 || c.losers >= 19 ||
        !(n >= 4 || (n == 3 && lastCallCard(1) >= kJack) || (n == 3 && !acol()))) {
        return false;
    }
    if (ourConvention("myLmtRF") && g.combinedPoints >= 10) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else {
        g.newBidLevel = '2';
    }
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// MW7. 4 to 9 points and fewer than 10.5 losers: partner's suit at the two level with five
// cards, four headed by the jack above clubs, or (without ACOL) three to the queen in his major.
bool raiseToTwo(SecondCallContext& c) {
    const std::int32_t n = c.lastCallLength;
    if (points() < 4 || points() > 9 || c.losers >= 21 ||
        !(n >= 5 || (n == 4 && lastCallCard(1) >= kJack && c.partnerStrain > kClubLetter) ||
          (n == 3 && lastCallCard(2) >= kQueen && isMajorLetter(c.partnerStrain) && !acol()))) {
        return false;
    }
    sharedGlobal().newBidLevel = '2';
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// MW8. The remaining weak answers, in order.
bool weakAnswers(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool partnerMinorOrNone =
        isMinorLetter(c.partnerStrain) || c.partnerStrain == kNoStrain;
    // A five-card minor headed so the jack is second, 6 to 9 HCP, partner in a minor or no
    // suit: the minor.
    if (hcp >= 6 && hcp <= 9 && c.longLength >= 5 && c.longSuit >= kClubs &&
        g.auctionCharB == kUnset && partnerMinorOrNone && workRank(c.longSuit, 2) >= kJack) {
        g.newBidLevel = '1';
        secondCallBid(c, c.longLetter);
        return true;
    }
    // After our double, 6 to 10 combined and three cards in partner's suit above theirs: the
    // jump raise to three (a jump over his one-level bid).
    if (combined >= 6 && combined <= 10 && g.callLevel <= '2' && g.auctionCharB != kUnset &&
        c.partnerStrain > theirLastBid(kCallStrain) && n >= 3) {
        g.newBidLevel = '3';
        if (ourSavedCallA(kCallLevel) == '1') setOurJumpBid();
        secondCallBidNoted(c, c.partnerStrain);
        return true;
    }
    // Three cards in partner's major without ACOL: two of it.
    if (combined >= 6 && isMajorLetter(c.partnerStrain) && g.auctionCharB == kUnset && n >= 3 &&
        !acol()) {
        g.newBidLevel = '2';
        secondCallBidNoted(c, c.partnerStrain);
        return true;
    }
    // A longest suit above their one-level call, short in partner's suit: the suit.
    if (c.longSuit >= 1 && points() >= 6 && points() <= 9 && g.callLevel == '1' &&
        c.longLetter > g.callStrain && n <= 2) {
        g.newBidLevel = '1';
        secondCallBid(c, c.longLetter);
        return true;
    }
    // A balanced 6 to 10 points: notrump without our double or with 8 HCP, but not after our
    // double when both partner and they bid minors.
    const bool notrumpShape =
        isBalanced() || (c.longLength < 6 && !hasSingleton() && !hasVoid());
    const bool minorsAfterOurDouble = g.auctionCharB != kUnset && isMinorLetter(c.partnerStrain) &&
                                      isMinorLetter(theirLastBid(kCallStrain));
    if (points() >= 6 && points() <= 10 && notrumpShape &&
        (g.auctionCharB == kUnset || hcp >= 8) && !minorsAfterOurDouble) {
        g.newBidLevel = '1';
        secondCallBid(c, kNotrumpLetter);
        return true;
    }
    // 4 to 9 points, fewer than 9.5 losers and four cards in partner's suit, three headed by the
    // jack, or three in his major without ACOL: two of it.
    if (points() >= 4 && points() <= 9 && c.losers < 19 &&
        (n >= 4 || (n == 3 && lastCallCard(1) >= kJack) ||
         (n == 3 && isMajorLetter(c.partnerStrain) && !acol()))) {
        g.newBidLevel = '2';
        secondCallBidNoted(c, c.partnerStrain);
        return true;
    }
    return false;
}


// The card in place `slot` of the strictly longest suit; 0 none.
Rank longCard(const SecondCallContext& c, std::int32_t slot) {
    return c.longSuit == kNoSuit ? kNoCard : workRank(c.longSuit, slot);
}

// MW9. The weak jump in our own long suit, at the Advanced level with weak jump overcalls:
// seven cards, or six with a major to the ten second or a fourth card of the ten or better;
// 6 to 11 HCP (8 vulnerable), in a suit they have not bid.
bool weakJumpInLongSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool goodSix = c.longLength == 6 && ((isMajorLetter(c.longLetter) &&
                                                longCard(c, 2) >= kTen) ||
                                               longCard(c, 4) >= kTen);
    if (ourSeatMark() == partnerLetter() || !ourConvention("myweak_OvercallF") ||
        !(c.longLength >= 7 || goodSix) || !g.levelAdvanced || c.longSuit == kNoSuit ||
        hcp > 11 || hcp < (ourSideVulnerable() ? 8 : 6) ||
        c.longLetter == theirLastBid(kCallStrain)) {
        return false;
    }
    g.newBidLevel = static_cast<char>(g.callLevel + (c.longLetter < g.callStrain ? 2 : 1));
    setJumpShift(c.longLetter);
    g.callAlertFlags[kAlertJumpShift] = 0;
    raiseAlert(g.alertWkJpOvercall, kAlertWeakJumpOvercall);
    g.weakJumpOvercallLetter() = g.actingLetter;
    secondCallBid(c, c.longLetter);
    return true;
}

// The pre-emptive jump raise to three of partner's suit.
void preemptiveJumpRaise(SecondCallContext& c) {
    sharedGlobal().newBidLevel = '3';
    setOurJumpBid();
    secondCallBidNoted(c, c.partnerStrain);
}

// MW10. Under 6 points: over partner's one-level bid without our double (not at the Basic
// level) the pre-emptive jump raise with five clubs (four under ACOL), four diamonds or four
// in his major (three to the jack without ACOL below the Advanced level, with 6 HCP); after our
// double with five cards. At the Advanced level a six-card major with none of partner's minor
// jumps in the major; otherwise pass.
bool veryWeakHand(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (points() >= 6) return false;
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    const bool fitForJump =
        (ps == kClubLetter && n >= 5) || (ps == kClubLetter && n == 4 && acol()) ||
        (ps == kDiamondLetter && n >= 4) || (isMajorLetter(ps) && n >= 4) ||
        (!g.levelAdvanced && isMajorLetter(ps) && n == 3 && g.bidderHcp >= 6 && !acol() &&
         lastCallCard(1) >= kJack);
    if (!g.levelBasic && g.auctionCharB == kUnset && g.callLevel == '1' && fitForJump) {
        preemptiveJumpRaise(c);
        return true;
    }
    if (c.decided) {
        secondCallFinish(c);
        return true;
    }
    if (g.auctionCharB != kUnset && n >= 5 && g.callLevel == '1') {
        preemptiveJumpRaise(c);
        return true;
    }
    if (g.levelAdvanced && g.auctionCharB == kUnset && c.longLength >= 6 && g.callLevel == '1' &&
        c.longSuit >= kSpades && c.longSuit <= kHearts &&
        (isMinorLetter(ps) || ps == kNoStrain) && n == 0) {
        g.newBidLevel = '2';
        setJumpShift(c.longLetter);
        secondCallBid(c, c.longLetter);
        return true;
    }
    passAndMarkSeat(c);
    return true;
}

// MW11. 6 to 9 points: over their double of partner's bid with four cards, the raise by the
// fit; with 6 to 9 HCP over his minor a four-card major they have not bid (hearts first), but
// after our double a pass with both majors or over their minor; a good six-card major jumps.
// The higher suit of an equal two-suiter above the current call is bid; else a pass.
bool sixToNinePoints(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (points() < 6 || points() > 9) return false;
    if (theirLastCallDoublesOurs() && c.lastCallLength >= 4) {
        chooseSecondCallRaise(c.lastCallLength, c.partnerStrain, c);
        secondCallFinish(c);
        return true;
    }
    if (g.bidderHcp >= 6 && g.bidderHcp <= 9) {
        const std::int32_t spades = g.workSuitLengths[kSpades];
        const std::int32_t hearts = g.workSuitLengths[kHearts];
        const char major = hearts >= 4 ? kHeartLetter : kSpadeLetter;
        if (isMinorLetter(c.partnerStrain) && (spades >= 4 || hearts >= 4) && points() <= 10 &&
            major != theirLastBid(kCallStrain)) {
            if (g.auctionCharB != kUnset && ((spades >= 4 && hearts >= 4) ||
                                             theirLastBidMinorOrNone())) {
                passAndMarkSeat(c);
                return true;
            }
            g.newBidLevel = '1';
            c.strain = major;
            c.decided = 1;
            if (c.longLength >= 6 && c.longLetter == major && longCard(c, 1) > kJack &&
                longCard(c, 2) > kTen) {
                bidAtLevelOrRaise(major);
            }
        } else {
            g.newBidLevel = '1';
        }
    }
    const char equalTop = equalTwoSuiterTopSuit();
    if (equalTop != '0' && g.callStrain < equalTop) {
        secondCallBid(c, equalTop);
        return true;
    }
    if (c.decided) {
        secondCallFinish(c);
        return true;
    }
    passAndMarkSeat(c);
    return true;
}

// The rules from MW2 on, which the strong hands reach too; true when the turn is over.
bool weakRulesFromJumpRaise(SecondCallContext& c) {
    return jumpRaiseToThree(c) || newSuitOrNotrump(c) || oneSpadeOrHisSuit(c) ||
           oneHeartMarked(c) || simpleOrLimitRaise(c) || raiseToTwo(c) || weakAnswers(c) ||
           weakJumpInLongSuit(c) || veryWeakHand(c) || sixToNinePoints(c);
}

// ---- The strong hands, 10 points or more.

// Five spades and five hearts with both third cards the jack or better.
bool goodFiveFiveMajors() {
    const AGlobal& g = sharedGlobal();
    return g.workSuitLengths[kSpades] >= 5 && g.workSuitLengths[kHearts] >= 5 &&
           workRank(kSpades, 3) >= kJack && workRank(kHearts, 3) >= kJack;
}

// MS1. The 2NT raise with 10 HCP: four cards in partner's major (three without ACOL), or four
// in his minor without a four-card major, when they bid a major or we hold a free major.
bool twoNotrumpRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    const bool fit = (isMajorLetter(ps) && n >= 4) || (isMajorLetter(ps) && n == 3 && !acol()) ||
                     (isMinorLetter(ps) && n >= 4 && !holdsFourCardMajor());
    if (g.bidderHcp < 10 || !fit ||
        !(isMajorLetter(theirLastBid(kCallStrain)) || freeMajorFiveOrGoodFour(c))) {
        return false;
    }
    g.newBidLevel = '2';
    raiseOurHighestSuitBid(ps);
    raiseAlert(g.alertTruscottB, kAlertTruscott);
    secondCallBid(c, kNotrumpLetter);
    return true;
}

// MS2. Five cards to the jack second in partner's minor and 15 combined, without our double:
// five of the minor.
bool fiveOfHisMinor(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.partnerStrain) || c.lastCallLength < 5 || g.combinedPoints < 15 ||
        g.auctionCharB != kUnset || lastCallCard(2) < kJack) {
        return false;
    }
    g.newBidLevel = '5';
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// MS3. Partner's minor, short in it, after our double over their major: with the other major
// five cards to the jack second, double.
bool doubleWithTheOtherMajor(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.partnerStrain) || c.lastCallLength >= 4 || c.longLength < 5 ||
        g.bidderHcp < 10 || !isMajorLetter(theirLastBid(kCallStrain)) ||
        g.auctionCharB == kUnset || otherMajorThanTheirStrain() != c.longLetter ||
        longCard(c, 2) < kJack) {
        return false;
    }
    return secondCallDouble(c);
}

// MS4. Partner's minor, three cards or fewer in it, a five-card suit and 10 HCP: the suit.
bool ownSuitOverHisMinor(SecondCallContext& c) {
    if (!isMinorLetter(c.partnerStrain) || c.lastCallLength > 3 || c.longLength < 5 ||
        sharedGlobal().bidderHcp < 10) {
        return false;
    }
    secondCallBid(c, c.longLetter);
    return true;
}

// MS6. A two-suiter: the higher of two equal suits, else the suit it bids first.
void twoSuiterSuit(SecondCallContext& c) {
    const char equalTop = equalTwoSuiterTopSuit();
    secondCallBid(c, equalTop != '0' ? equalTop : twoSuiterBidSuit());
}

// MS5. The other strong hands, in order; true when the turn is over.
bool otherStrongHands(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t n = c.lastCallLength;
    const bool noDoubleOfOurs = g.auctionCharB == kUnset;
    const bool ourBidMinorOrNone = isMinorLetter(c.lastBidStrain) || c.lastBidStrain == kNoStrain ||
                                   c.lastBidStrain == kUnset;
    // Three cards in partner's major without ACOL: double.
    if (isMajorLetter(c.partnerStrain) && n == 3 && hcp >= 10 && noDoubleOfOurs && !acol() &&
        secondCallDouble(c)) {
        return true;
    }
    // A two-suiter with 11 HCP at the Advanced level: its suit.
    if (g.levelAdvanced && !c.decided && hcp >= 11 && noDoubleOfOurs &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0')) {
        twoSuiterSuit(c);
        return true;
    }
    // At the Advanced level over a one-level call: a free five-card or good four-card suit
    // above our side's bid, the queen or better second.
    if (g.callLevel == '1' && g.levelAdvanced && !c.decided && hcp >= 10 && noDoubleOfOurs) {
        const char unbid = unbidSuitFiveOrGoodFour();
        if (isSuitLetter(unbid) && unbid > c.lastBidStrain &&
            workRank(strainIndex(unbid), 2) > kJack && !goodFiveFiveMajors()) {
            secondCallBid(c, unbid);
            return true;
        }
    }
    // Over our side's minor (or no suit), a five-card suit to the jack: the suit, with our
    // side's strong-bid mark.
    if (hcp >= 10 && noDoubleOfOurs && ourBidMinorOrNone && c.longLength >= 5 && n < 5 &&
        longCard(c, 1) >= kJack) {
        setOurSideFlagB();
        secondCallBid(c, c.longLetter);
        return true;
    }
    // Over our side's minor (or no suit), short in it: double.
    if (noDoubleOfOurs && ourBidMinorOrNone && n < 4 && hcp >= 10 && !goodFiveFiveMajors() &&
        secondCallDouble(c)) {
        return true;
    }
    // Five good cards in the other major than our side's: the penalty double when the
    // contract falls, then on to the raises.
    if ((c.lastBidStrain == kHeartLetter && g.workSuitLengths[kSpades] >= 5 &&
         workRank(kSpades, 3) >= kJack) ||
        (c.lastBidStrain == kSpadeLetter && g.workSuitLengths[kHearts] >= 5 &&
         workRank(kHearts, 3) >= kJack)) {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, c.decided);
        return weakRulesFromJumpRaise(c);
    }
    // A balanced 10 to 14 with their suit stopped: double.
    if (points() <= 14 && checkTheirTransferOrBrozel(true) && isBalanced() && secondCallDouble(c)) {
        return true;
    }
    // After our double, three cards in partner's major as his passed partner: the cue bid;
    // then on to the raises.
    if (!c.decided && isMajorLetter(c.partnerStrain) && n == 3 && hcp >= 10 && !noDoubleOfOurs &&
        ourSeatMark() == partnerLetter() && isPassedHand()) {
        c.strain = theirLastBid(kCallStrain);
        c.decided = 1;
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    return weakRulesFromJumpRaise(c);
}

}  // namespace

bool secondCallModernRules(SecondCallContext& c) {
    // The weak hands, under 10 points.
    if (points() < 10) return preemptiveRaise(c) || weakRulesFromJumpRaise(c);
    // The strong hands, 10 points or more.
    if (twoNotrumpRaise(c) || fiveOfHisMinor(c) || doubleWithTheOtherMajor(c) ||
        ownSuitOverHisMinor(c) || otherStrongHands(c)) {
        return true;
    }
    // The strong hands the rules above leave without a call pass, rather than leave the
    // turn open.
    passAndMarkSeat(c);
    return true;
}
