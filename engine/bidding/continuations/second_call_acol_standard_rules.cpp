// The standard branch of secondCallAcolRules, taken without the modern take-out responses or
// from our side's second call on: raises over their double of our bid, the redouble, notrump
// with the majors stopped, pre-emptive game raises, new suits and jump shifts, and the passes.

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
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
std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
bool acol() {
    return ourConvention("myACOLF");
}
bool modern() {
    return ourConvention("myModernTkOutResponseF");
}
// The card in place `slot` of our last call's suit (curSuit); 0 none.
Rank lastCallCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}
// The card in place `slot` of the strictly longest suit; 0 none.
Rank longCard(const SecondCallContext& c, std::int32_t slot) {
    return c.longSuit == kNoSuit ? kNoCard : workRank(c.longSuit, slot);
}
char theirStrain() {
    return theirLastBid(kCallStrain);
}
// A level `steps` above the current call, never past the seven level.
char levelAboveCall(std::int32_t steps) {
    const char level = static_cast<char>(sharedGlobal().callLevel + steps);
    return level > '7' ? '7' : level;
}
// Our side's last call was made by the seat that doubled for take-out.
bool lastCallByTakeoutDoubler() {
    return ourLastCall(kCallLetter) == sharedGlobal().auctionCharC;
}
bool partnerDoubledForTakeout() {
    return sharedGlobal().auctionCharC == partnerLetter();
}
bool noTwoSuiter() {
    return equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0';
}
bool notrumpShape(const SecondCallContext& c) {
    return isBalanced() || (c.longLength < 6 && !hasSingleton() && !hasVoid());
}
bool majorsStopped() {
    return suitStopper(kSpades) && suitStopper(kHearts);
}
void pass(SecondCallContext& c) {
    passAndMarkSeat(c);
}

// N1. Their double of the take-out doubler's suit bid, six cards (five above clubs) and under
// 16 points: the raise, to four in a major below the three level, to three in a minor over a
// one-level call; above the three level only four of a suit above theirs.
bool raiseOverTheirDouble(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (!lastCallByTakeoutDoubler() ||
        !(n >= 6 || (n >= 5 && c.partnerStrain != kClubLetter)) || points() >= 16 ||
        !theirLastCallDoublesOurs() || theirDoubleOfOurBidByPassedLho()) {
        return false;
    }
    if (g.callLevel > '3' && !(g.callLevel == '4' && c.partnerStrain > theirStrain())) {
        return false;
    }
    g.newBidLevel = '1';
    if (g.callLevel < '3' && isMajorLetter(c.partnerStrain)) {
        g.newBidLevel = '4';
        if (g.callLevel == '2') setOurJumpBid();
    } else if (g.callLevel == '1' && isMinorLetter(c.partnerStrain)) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// N2. The same double with 11 to 15 points, or 10 short in the suit: pass (for penalty).
bool passOverTheirDouble(SecondCallContext& c) {
    const std::int32_t n = c.lastCallLength;
    const bool values = points() >= 11 ||
                        (points() == 10 && n < 4 && isMinorLetter(c.partnerStrain)) ||
                        (points() == 10 && n < 3 && isMajorLetter(c.partnerStrain));
    if (!lastCallByTakeoutDoubler() || points() >= 16 || !values ||
        !theirLastCallDoublesOurs() || theirDoubleOfOurBidByPassedLho()) {
        return false;
    }
    pass(c);
    return true;
}

// N3. Their double of our bid at their first call, 10 HCP: redouble.
bool redoubleWithTen(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (modern() || g.auctionCharB != kUnset || hcp() < 10 || g.callBidder == kRedoubledMark ||
        !theirLastCallDoublesOurs() || theirDoubleOfOurBidByPassedLho() || theirStage() != 1) {
        return false;
    }
    return secondCallRedouble(c);
}

// N4. Over their take-out double of our one-level minor, partner silent: 1NT with a balanced
// 12 (15 with the weak notrump) and both majors stopped.
bool oneNotrumpMajorsStopped(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ls = c.lastBidStrain;
    if (c.lastBidLetter != g.actingLetter || c.highSuit != kNoStrain ||
        !(isMinorLetter(c.partnerStrain) || c.partnerStrain == kNoStrain) ||
        !isMinorLetter(ls) || ls == c.partnerStrain ||
        hcp() < (ourConvention("myT12_14") ? 15 : 12) || g.auctionCharB != kUnset ||
        g.callBidder != kDoubledMark || g.callLevel != '1' || !lhoIsPassedHand() ||
        c.longLength >= 6 || unbidSuitWithHonour() != kNoStrain || !isBalanced() ||
        !majorsStopped()) {
        return false;
    }
    g.newBidLevel = '1';
    secondCallBid(c, kNotrumpLetter);
    return true;
}

// N5. Over their take-out double by a passed hand, not vulnerable, a long fit and at most 14
// points: game in partner's suit (a six-card club fit only under ACOL, five in a major only
// without it).
bool preemptiveGameRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    const bool fit = n >= 7 || (n == 6 && ps > kClubLetter) || (n == 6 && ps <= kClubLetter && acol()) ||
                     (n == 5 && ps > kDiamondLetter && !acol());
    if (points() > 14 || g.auctionCharB != kUnset || g.callBidder != kDoubledMark ||
        !lhoIsPassedHand() || ourSideVulnerable() || !fit) {
        return false;
    }
    g.newBidLevel = '4';
    secondCallBidNoted(c, ps);
    return true;
}

// N6. Partner's take-out double and jump shift in a major, their double of it at the two
// level by a passed hand, three cards: the raise, to game with 6 combined.
bool raiseOfPartnersJump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!partnerDoubledForTakeout() || c.lastCallLength < 3 || g.callLevel != '2' ||
        g.auctionCharB != kUnset || g.callBidder != kDoubledMark || !lhoIsPassedHand() ||
        c.longLength >= 6 || firstSideSuitWithHonour() != kNoStrain ||
        !isMajorLetter(c.partnerStrain) || !partnerMadeJumpShift()) {
        return false;
    }
    g.newBidLevel = '1';
    if (g.combinedPoints >= 6) {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// N7. The same at the two level between passed hands, four cards: the cue bid with 10 HCP,
// else the raise.
bool cueOrRaiseBetweenPassedHands(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!partnerDoubledForTakeout() || g.callLevel != '2' || g.auctionCharB != kUnset ||
        g.callBidder != kDoubledMark || !lhoIsPassedHand() || !isPassedHand() ||
        c.lastCallLength < 4) {
        return false;
    }
    g.newBidLevel = '1';
    char strain = c.partnerStrain;
    if (hcp() >= 10) {
        strain = theirStrain();
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    raiseOurHighestSuitBid(c.partnerStrain);
    secondCallBid(c, strain);
    return true;
}

// N8. Over their take-out double by a passed hand, at most 14 points, no six-card suit and no
// good side suit: go on only with five cards in partner's minor, four in his major, or three
// to the queen in it with 6 to 9 HCP without ACOL; else pass.
bool passWithoutFit(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (points() > 14 || g.auctionCharB != kUnset || g.callBidder != kDoubledMark ||
        !lhoIsPassedHand() || c.longLength > 5 || firstSideSuitWithHonour() != kNoStrain) {
        return false;
    }
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    if ((isMinorLetter(ps) && n >= 5) || (isMajorLetter(ps) && n >= 4) ||
        (isMajorLetter(ps) && n == 3 && hcp() >= 6 && hcp() <= 9 && lastCallCard(1) >= kQueen &&
         !acol())) {
        return false;
    }
    pass(c);
    return true;
}

// N9. Over their take-out double with a suit named by our side: with a long fit and the
// opponents unmarked, game in it (five of a minor with seven); with 16 combined and six
// cards at the two level, the suit; else at the two level or from four up, pass.
bool ourSuitOverTheirDouble(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char h = c.highSuit;
    const std::int32_t n = c.lastCallLength;
    if (h == kNoStrain || g.callBidder != kDoubledMark) return false;
    if (g.callLevel <= '3' && n >= (isMajorLetter(h) ? 7 : 6) && theirSeatMark() == kUnset) {
        g.newBidLevel = isMinorLetter(h) && n >= 7 ? '5' : '4';
        secondCallBid(c, h);
        return true;
    }
    if (g.callLevel == '2' && g.combinedPoints >= 16 && c.longLength >= 6 && h >= g.callStrain &&
        lhoIsPassedHand()) {
        secondCallBid(c, h);
        return true;
    }
    if ((g.callLevel == '2' || g.callLevel >= '4') && g.combinedPoints <= 18) {
        pass(c);
        return true;
    }
    return false;
}

// N10. Three cards in partner's major (four under ACOL) and 6 combined: the raise by the fit,
// the jump to three with four cards and under 10 combined over a one-level call, or with 10
// after our double as partner's responder.
bool raiseOfPartnersMajor(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (g.combinedPoints < 6 || n < 3 || !isMajorLetter(c.partnerStrain) || !(n >= 4 || !acol())) {
        return false;
    }
    chooseSecondCallRaise(n, c.partnerStrain, c);
    const bool weakJump = g.combinedPoints < 10 && n >= 4 && g.callLevel == '1' &&
                          g.auctionCharB == kUnset && ourSeatMark() == kUnset;
    const bool limitJump = g.combinedPoints >= 10 && g.callLevel == '1' &&
                           g.auctionCharB != kUnset && ourSeatMark() == partnerLetter();
    if (weakJump || limitJump) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    secondCallFinish(c);
    return true;
}

// N11. 16 points, no suit named by us, a six-card suit, over a passed left-hand opponent:
// a good side suit first, else the long suit.
bool strongHandOwnSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (points() < 16 || c.highSuit != kNoStrain || c.longLength < 6 || !lhoIsPassedHand() ||
        !isStrainChar(c.partnerStrain)) {
        return false;
    }
    g.newBidLevel = '1';
    const char side = firstSideSuitWithHonour();
    secondCallBid(c, side != kNoStrain ? side : c.longLetter);
    return true;
}

// N12. After our double, their double of our one-level clubs (or diamonds with fewer than
// four), a balanced 10 HCP with both majors stopped: redouble.
bool redoubleAfterOurDouble(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char ls = c.lastBidStrain;
    if (modern() || g.auctionCharB == kUnset || hcp() < 10 || theirDoubleOfOurBidByPassedLho() ||
        !theirLastBidMinorOrNone() || !isBalanced() || c.longLength >= 5 || g.callLevel >= '2' ||
        !(ls == kClubLetter || (ls == kDiamondLetter && g.workSuitLengths[kDiamonds] < 4)) ||
        !majorsStopped()) {
        return false;
    }
    return secondCallRedouble(c);
}

// N13. Under 6 points: over a one-level call the pre-emptive jump raise with five clubs, four
// diamonds or four in partner's major (three to the jack below the Advanced level), a simple
// raise of his major below the Advanced level or with both sides vulnerable; at the Advanced
// level a six-card major with none of his minor jumps; else pass.
bool underSixPoints(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (points() >= 6) return false;
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    const bool fit = (ps == kClubLetter && n >= 5) || (ps == kDiamondLetter && n >= 4) ||
                     (isMajorLetter(ps) && n >= 4) ||
                     (isMajorLetter(ps) && n == 3 && !g.levelAdvanced && hcp() >= 6 &&
                      lastCallCard(1) >= kJack);
    if (g.callLevel == '1' && fit) {
        if ((!g.levelAdvanced && isMajorLetter(ps)) ||
            (ourSideVulnerable() && theirSideVulnerable())) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        secondCallBidNoted(c, ps);
        return true;
    }
    if (g.levelAdvanced && !c.decided && g.auctionCharB == kUnset && c.longLength >= 6 &&
        g.callLevel == '1' && (c.longSuit == kSpades || c.longSuit == kHearts) &&
        (isMinorLetter(ps) || ps == kNoStrain) && n == 0) {
        g.newBidLevel = '2';
        setJumpShift(c.longLetter);
        secondCallBid(c, c.longLetter);
        return true;
    }
    pass(c);
    return true;
}

// N14, first item. A good long suit: six cards to the jack second, or five to the jack third.
// Against partner's major in the other major a pass; the double jump shift in a suit below
// the current call; else the suit, as a jump with a good suit above it, or a pass over their
// minor with a major of ours unless over a doubled one-level minor.
bool goodLongSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool good = c.longLength >= 6 && longCard(c, 2) >= kJack;
    if (!good && !(c.longLength == 5 && longCard(c, 3) >= kJack)) return false;
    const bool longMajor = c.longSuit == kSpades || c.longSuit == kHearts;
    if ((good && points() < 10 && c.partnerStrain == kHeartLetter && c.longSuit == kSpades) ||
        (c.partnerStrain == kSpadeLetter && c.longSuit == kHearts)) {
        pass(c);
        return true;
    }
    const bool topEnough = good && longCard(c, 1) >= kJack;
    if (((longCard(c, 2) >= kJack && g.callLevel == '1') || topEnough) &&
        c.longLetter <= g.callStrain) {
        g.newBidLevel = levelAboveCall(2);
        setJumpShift(c.longLetter);
        secondCallBid(c, c.longLetter);
        return true;
    }
    c.strain = c.longLetter;
    const bool ourMinorTheyBid = theirSideBidFlag() &&
                                 (isMinorLetter(c.lastBidStrain) ||
                                  c.lastBidStrain == kNoStrain || c.lastBidStrain == kUnset) &&
                                 longMajor;
    if (ourMinorTheyBid) {
        if (!(g.callLevel == '1' && isMinorLetter(g.callStrain) &&
              g.callBidder == kDoubledMark)) {
            pass(c);
            return true;
        }
    } else if ((longCard(c, 3) >= kJack || topEnough) && c.longLetter > g.callStrain) {
        g.newBidLevel = levelAboveCall(1);
        if (c.longLetter == c.lastBidStrain && c.lastBidLetter == g.actingLetter &&
            ourStage() == 2) {
            setOurJumpBid();
        } else {
            setJumpShift(c.longLetter);
        }
    } else if (good) {
        const char other = firstOtherFiveCardSuit();
        if (other != '0') c.strain = other;
    }
    c.decided = 1;
    if (c.strain == c.lastBidStrain && c.lastBidLetter == partnerLetter()) {
        raiseOurHighestSuitBid(c.strain);
        if (g.combinedPoints < 13 &&
            ((c.lastCallLength >= 5 && isMajorLetter(c.strain)) || c.lastCallLength >= 6)) {
            g.newBidLevel = '4';
        }
    }
    secondCallFinish(c);
    return true;
}

// N14, the other items. Over a one-level minor: game in our side's suit with a major
// two-suiter or a six-card major when the unbid suit is ours; else a major of our own; the
// simple raise of our side's suit with four cards after our double, or five (four under ACOL
// or in diamonds) without it; else a new suit or notrump.
bool newSuitOrRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const char equalTop = equalTwoSuiterTopSuit();
    if (g.callLevel == '1' && isMinorLetter(g.callStrain)) {
        const bool majorShape = (equalTop != '0' && isMajorLetter(equalTop)) ||
                                (c.longLength >= 6 && isMajorLetter(c.longLetter));
        if (majorShape && chooseUnbidSuit() == c.lastBidStrain &&
            (c.lastBidStrain == kDiamondLetter || n >= 6)) {
            g.newBidLevel = '4';
            secondCallBidNoted(c, c.lastBidStrain);
            return true;
        }
        if (c.longSuit != kNoSuit && isMajorLetter(c.longLetter)) {
            g.newBidLevel = '1';
            secondCallBid(c, c.longLetter);
            return true;
        }
    }
    const bool raiseAfterDouble = equalTop == '0' && points() >= 6 && points() <= 9 &&
                                  g.callLevel <= '2' && g.auctionCharB != kUnset && n >= 4;
    const bool raiseWithoutDouble =
        isMinorLetter(g.callStrain) && c.longLength < 5 && noTwoSuiter() && hcp() >= 6 &&
        hcp() <= 9 && g.callLevel < '3' && !modern() && g.auctionCharB == kUnset &&
        (n >= 5 || (n == 4 && acol()) || (n == 4 && c.lastBidStrain == kDiamondLetter));
    if (raiseAfterDouble || raiseWithoutDouble) {
        g.newBidLevel = '1';
        secondCallBidNoted(c, c.lastBidStrain);
        return true;
    }
    if (isMinorLetter(g.callStrain) && c.longLength < 5 && noTwoSuiter() &&
        (points() >= 10 || (points() >= 6 && g.callLevel < '3'))) {
        contestedNewSuitOrNotrump(c.decided, c.strain);
        if (!c.decided) return false;
        if (isMinorLetter(c.strain) && points() < 10) {
            const char four = nextFourCardSuitAboveOurBid();
            if (four != kNoStrain && four != theirStrain()) {
                g.newBidLevel = '1';
                c.strain = four;
            }
        }
        if (c.strain == c.partnerStrain) raiseOurHighestSuitBid(c.strain);
        secondCallFinish(c);
        return true;
    }
    return false;
}

// N15. After our double, void in a major, five cards to the jack second in partner's minor,
// 16 combined, over their minor: five of his minor.
bool fiveOfHisMinorWithVoid(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.auctionCharB == kUnset || c.decided || !isMinorLetter(c.partnerStrain) ||
        !(g.workSuitLengths[kSpades] == 0 || g.workSuitLengths[kHearts] == 0) ||
        lastCallCard(2) < kJack || g.combinedPoints < 16 || c.lastCallLength < 5 ||
        !isMinorLetter(theirStrain()) || !theirSideBidFlag()) {
        return false;
    }
    g.newBidLevel = '5';
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// N16. Five cards in partner's minor and 10 combined when they have bid: the jump to three, to
// four over their two-level bid after our double.
bool jumpInHisMinor(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided || !isMinorLetter(c.partnerStrain) || g.combinedPoints < 10 ||
        c.lastCallLength < 5 || !theirSideBidFlag()) {
        return false;
    }
    g.newBidLevel =
        g.auctionCharB != kUnset && g.callLevel == '2' && c.lastBidLevel == '2' ? '4' : '3';
    setOurJumpBid();
    secondCallBidNoted(c, c.partnerStrain);
    return true;
}

// N17, the last answers, in order; always a call.
void lastAnswers(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const char ps = c.partnerStrain;
    const auto raise = [&c, n, ps] {
        chooseSecondCallRaise(n, ps, c);
        secondCallFinish(c);
    };
    // After our double, four cards in our side's two-level suit: the raise by the fit.
    if (g.auctionCharB != kUnset && n >= 4 && c.lastBidLevel == '2') return raise();
    // Short in partner's suit, a five-card suit above their one-level call: the suit.
    if (g.callLevel == '1' && n < 3 && hcp() < 10 && c.longLength >= 5 &&
        c.longLetter > g.callStrain) {
        g.newBidLevel = '1';
        return secondCallBid(c, c.longLetter);
    }
    // Short in partner's suit, balanced: 1NT.
    if (g.callLevel == '1' && n <= 2 && hcp() < 10 && notrumpShape(c)) {
        g.newBidLevel = '1';
        return secondCallBid(c, kNotrumpLetter);
    }
    // Partner's major, a doubleton to the queen, no long suit of note, the bidder and one of
    // the opponents passed hands: the jump in his major, or the raise by the fit.
    const bool flatDoubleton = g.auctionCharB == kUnset && g.callLevel == '1' && isMajorLetter(ps) && n == 2 &&
                               lastCallCard(1) >= kQueen && c.longLength < 8 &&
                               (c.longSuit == kNoSuit || longCard(c, 1) < kJack);
    if (flatDoubleton && isPassedHand() && rhoIsPassedHand()) {
        setOurJumpBid();
        return secondCallBidNoted(c, ps);
    }
    if (flatDoubleton && isPassedHand() && lhoIsPassedHand()) return raise();
    // A six-card suit and 8 HCP over a one-level call: the suit.
    if (hcp() >= 8 && g.callLevel == '1' && n < 4 && c.longLength >= 6) {
        g.newBidLevel = '1';
        return secondCallBid(c, c.longLetter);
    }
    // After our double, three cards in partner's two-level minor: the raise by the fit.
    if (g.auctionCharB != kUnset && n >= 3 && isMinorLetter(ps) && c.lastBidLevel == '2') {
        return raise();
    }
    // Partner's minor, under 11 points, a four-card major they have not bid: hearts first, a
    // good six-card major as a jump.
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (g.auctionCharB == kUnset && isMinorLetter(ps) && points() < 11 &&
        ((spades >= 4 && theirStrain() != kSpadeLetter) ||
         (hearts >= 4 && theirStrain() != kHeartLetter))) {
        const char major = hearts >= 4 ? kHeartLetter : kSpadeLetter;
        g.newBidLevel = '1';
        if (c.longLength >= 6 && c.longLetter == major && longCard(c, 1) > kJack &&
            longCard(c, 2) > kTen) {
            bidAtLevelOrRaise(major);
        }
        return secondCallBid(c, major);
    }
    // Five cards in partner's minor and 6 combined: the raise by the fit.
    if (g.combinedPoints >= 6 && n >= 5 && isMinorLetter(ps)) return raise();
    // After our double: the higher suit of an equal two-suiter short in partner's suit, or a
    // good unbid suit, else pass.
    if (g.auctionCharB != kUnset) {
        const char equalTop = equalTwoSuiterTopSuit();
        if (equalTop == '0') return pass(c);
        const bool otherMajor = isMajorLetter(ps) && isMajorLetter(equalTop) && equalTop != ps;
        if (n < 3 && equalTop != theirStrain() && !otherMajor &&
            workRank(strainIndex(equalTop), 2) >= kTen) {
            g.newBidLevel = '1';
            return secondCallBid(c, equalTop);
        }
        const char unbid = unbidSuitWithHonour();
        if (unbid != kNoStrain && workRank(strainIndex(unbid), 2) >= kTen) {
            g.newBidLevel = '1';
            return secondCallBid(c, unbid);
        }
        return pass(c);
    }
    // 16 HCP, a five-card suit, our own bid last, short in partner's suit: the suit.
    if (hcp() >= 16 && c.longLength == 5 && c.lastBidLetter == g.actingLetter &&
        isStrainChar(ps) && n < 3) {
        g.newBidLevel = '1';
        return secondCallBid(c, c.longLetter);
    }
    pass(c);
}

}  // namespace

void secondCallStandardRules(SecondCallContext& c) {
    if (raiseOverTheirDouble(c) || passOverTheirDouble(c) || redoubleWithTen(c) ||
        oneNotrumpMajorsStopped(c) || preemptiveGameRaise(c) || raiseOfPartnersJump(c) ||
        cueOrRaiseBetweenPassedHands(c) || passWithoutFit(c) || ourSuitOverTheirDouble(c) ||
        raiseOfPartnersMajor(c) || strongHandOwnSuit(c) || redoubleAfterOurDouble(c) ||
        underSixPoints(c) || goodLongSuit(c) || newSuitOrRaise(c) ||
        fiveOfHisMinorWithVoid(c) || jumpInHisMinor(c)) {
        return;
    }
    lastAnswers(c);
}
