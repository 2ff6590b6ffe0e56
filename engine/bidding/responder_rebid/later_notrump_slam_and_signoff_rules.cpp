// The later notrump-auction rules after the support rules (N25 to N57): the Advanced rules,
// notrump slams and grand slams, the weak hand's sign-offs and the rules of the two notrump
// continuations (notrumpResponseCode 1 or 2). The last rule bids 3NT.
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/later_notrump_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool minorIsLongest(const LaterNotrumpContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}
bool shortSuit() {
    return hasVoid() || hasSingleton();
}
// Playing tricks of the long suit with its length: ten or more.
bool longSuitMakesTenTricks(const LaterNotrumpContext& ctx) {
    return playingTricksLongSuit() + ctx.longLength >= 10;
}
// The values the Advanced rules ask: 13 points with the 12-14 range, 16 with
// the 15-17, 17 with the 16-18.
bool advancedValues(std::int32_t points) {
    return points >= 13 && (rangeT12() || (rangeT15() && points >= 16) ||
                            (rangeT16() && points >= 17));
}
// Our side's last call is the current bid.
bool ourLastCallIsCurrent() {
    return ourLastCall(static_cast<std::int32_t>(kCallLetter)) == sharedGlobal().callBidder;
}

// N25 to N35: the stop after game in the second continuation, the Advanced rules and the
// notrump and long-suit slams.
void advancedAndSlamRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t code = g.notrumpResponseCode;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();

    // N25. Game reached in the second continuation: stop.
    if (ctx.open() && code == 2 && isGameContract()) {
        ctx.stop();
        return;
    }
    // N26 to N29: the Advanced level only.
    const bool longMinorFiveOrSix =
        minorIsLongest(ctx) && (ctx.longLength == 5 || ctx.longLength == 6);
    if (ctx.open() && g.levelAdvanced) {
        // N26. Four spades over partner's hearts with a long minor and values: a jump in spades.
        if (ctx.lastCall.strain == kHeartLetter && lengthOfSuit(kSpades) >= 4 &&
            longMinorFiveOrSix && g.callLevel <= '3' && advancedValues(points)) {
            setOurSideFlagB();
            setJumpShift(kSpadeLetter);
            ctx.bid('3', kSpadeLetter);
            return;
        }
        // N27. The same with fewer values: two spades.
        if (g.callLevel <= '2' && ctx.lastCall.strain == kHeartLetter &&
            lengthOfSuit(kSpades) >= 4 && longMinorFiveOrSix &&
            ((rangeT12() && hcp >= 10 && points <= 12) || (rangeT15() && hcp >= 9 && points <= 15) ||
             (rangeT16() && hcp >= 8 && points <= 16))) {
            ctx.bid('2', kSpadeLetter);
            return;
        }
        // N28. Six clubs over partner's major (or notrump) with values: clubs.
        if (ctx.longSuit == kClubs && ctx.lastCall.strain >= kHeartLetter &&
            ctx.longLength >= 6 && g.callLevel <= '3' && advancedValues(points)) {
            ctx.bid('1', kClubLetter);
            return;
        }
        // N29. A long minor, little strength and transfers over partner's bid: 2NT.
        if (g.callLevel <= '2' && minorIsLongest(ctx) && !isGameContract() &&
            partnersCurrentBid() && ourConvention("myJTBF") && withinRange(points, 12, 9, 8)) {
            ctx.bidNotrump('2');
            return;
        }
    }
    // N30. A balanced hand in the second continuation: 3NT, or a notrump slam with the aces
    // and kings.
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    if (ctx.open() && code == 2 && g.callLevel <= '3' && ctx.lastCallLength <= 2 &&
        !isGameContract() && ctx.longLength <= 6 && !hasSingleton() && !hasVoid() &&
        (points >= 13 || (strongTwos && points >= 8) ||
         byRange(points, kNeverQualifies, 10, 9))) {
        const bool controls = aces + kingCount() >= 4;
        char level = '3';
        if (controls && ((strongTwos && points >= 15) || hcp >= 20 ||
                         byRange(hcp, kNeverQualifies, 17, 16))) {
            level = '7';
        } else if (controls && ((!strongTwos && points >= 16) || (strongTwos && points >= 11) ||
                                byRange(points, kNeverQualifies, 13, 12))) {
            level = '6';
        }
        ctx.bidNotrump(level);
        return;
    }
    // N31. A long suit worth ten tricks, two aces and shortness (Advanced): six of it.
    if (ctx.open() && g.levelAdvanced &&
        (g.combinedPoints >= 21 || byRange(g.combinedPoints, kNeverQualifies, 18, 17)) &&
        ctx.longLength >= 6 && longSuitMakesTenTricks(ctx) && aces >= 2 && shortSuit()) {
        ctx.bid('6', ctx.longLetter);
        return;
    }
    // N32. Support for partner's major in the second continuation: the slam ask.
    if (ctx.open() && code == 2 && ctx.longLength >= 3 && ctx.lastCall.strain >= kHeartLetter &&
        ctx.lastCallLength >= 3 && g.combinedPoints >= 13 && g.callLevel <= '3' &&
        ctx.longLength <= 6) {
        ctx.slamAskWithMarks();
        return;
    }
    // N33. A long minor with values (Advanced): notrump, at slam level with a balanced giant.
    if (ctx.open() && g.levelAdvanced && minorIsLongest(ctx) &&
        (points >= 14 || byRange(points, kNeverQualifies, 11, 10)) && g.callLevel <= '3' &&
        ctx.longLength <= 6) {
        char level = '3';
        if (!hasVoid() && !hasSingleton() &&
            ((rangeT15() && hcp >= 18) || (rangeT16() && points >= 17))) {
            level = (rangeT15() && hcp >= 21) || (rangeT16() && points >= 20) ? '7' : '6';
        } else if (points >= 20 || byRange(points, kNeverQualifies, 17, 16)) {
            level = '4';
        }
        ctx.bidNotrump(level);
        return;
    }
    // N34. A six-card suit, little strength and transfers over partner's bid (Advanced): two
    // of the suit.
    if (ctx.open() && g.levelAdvanced && g.callLevel <= '2' && ctx.longLength >= 6 &&
        partnersCurrentBid() && ourConvention("myJTBF") && withinRange(points, 12, 9, 8)) {
        ctx.bid('2', ctx.longLetter);
        return;
    }
    // N35. A long minor with shortness over partner's diamonds in the second continuation:
    // five of it.
    if (ctx.open() && code == 2 && g.callStrain == kDiamondLetter && partnersCurrentBid() &&
        ctx.longLength >= 6 && minorIsLongest(ctx) && shortSuit() &&
        strongByStyle(g.combinedPoints, 6, 8, 7) && !isGameContract()) {
        ctx.bid('5', ctx.longLetter);
        return;
    }
}

// N36: the weak hand signs off. Returns whether the hand is weak (the block then ends here).
bool weakHandRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    if (!ctx.open() || !withinRange(hcp, 11, 8, 7)) return false;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);

    // 1. Game reached, or partner's three-level call in our six-card suit stands: pass.
    if (isGameContract() ||
        (ctx.lastCall.level == '3' && isSuitLetter(ctx.longLetter) &&
         ctx.lastCall.strain == ctx.longLetter && ctx.lastCallLength >= 6 &&
         ourLastCallIsCurrent())) {
        ctx.recordOwnPass();
        return true;
    }
    // 2. A sign-off at the cheapest level, or the two level after a one-level start.
    g.newBidLevel = ctx.lastBid.level == '2' || g.callLevel == '3' ? '1' : '2';
    // a. Partner's 2D and a five-card major: the longer major (equal: spades unless the
    // hearts hold more high cards).
    if (ctx.lastCallIs('2', kDiamondLetter) && (spades >= 5 || hearts >= 5) &&
        withinRange(points, 11, 8, 7)) {
        char major = spades > hearts ? kSpadeLetter : kHeartLetter;
        if (spades == hearts) {
            major = suitHighCardPoints(kHearts) <= suitHighCardPoints(kSpades) ? kSpadeLetter
                                                                               : kHeartLetter;
        }
        ctx.bid(major);
        return true;
    }
    // b. A five-card major with the jack second over partner's two-level bid, no transfers:
    // two of it.
    if (g.callLevel <= '2' && ctx.longLength >= 5 && ctx.longSuit <= kHearts &&
        workRank(ctx.longSuit, 2) >= kJack && partnersCurrentBid() && !ourConvention("myJTBF") &&
        withinRange(points, 12, 9, 8)) {
        ctx.bid('2', ctx.longLetter);
        return true;
    }
    // c. Both majors and a void: hearts.
    if (spades >= 4 && hearts >= 4 && hasVoid()) {
        ctx.bid(kHeartLetter);
        return true;
    }
    // d. Five-five in the majors over partner's standing 2D with some values: hearts.
    if (spades == hearts && spades >= 5 && ctx.lastCallIs('2', kDiamondLetter) &&
        ourLastCallIsCurrent() && (points >= 12 || byRange(points, kNeverQualifies, 9, 8))) {
        ctx.bid(kHeartLetter);
        return true;
    }
    // e. The second continuation below the majors: notrump.
    if (g.notrumpResponseCode == 2 && g.callLevel <= '3' && ctx.lastCallLength <= 5 &&
        g.callStrain < kHeartLetter) {
        ctx.bid(kNotrumpLetter);
        return true;
    }
    // f. Partner's three-level suit stands with four of it and combined values: his suit.
    if (ctx.lastCall.level == '3' && isSuitLetter(ctx.lastCall.strain) &&
        ctx.lastCallLength >= 4 && ourLastCallIsCurrent() &&
        (g.combinedPoints >= 13 || byRange(g.combinedPoints, kNeverQualifies, 10, 9))) {
        ctx.bid(ctx.lastCall.strain);
        return true;
    }
    // g. Partner's 2D after the diamond transfer with both four-card majors and the clubs
    // unstopped: diamonds.
    if (ctx.lastCall.strain == kDiamondLetter && lengthOfSuit(kDiamonds) >= 4 && g.auctionFlagG &&
        g.partnerContractStrain == 3 && ctx.lastCall.level == '2' && spades == 4 &&
        hearts == 4 && ctx.lastBid.level == '1' && stoppedSuitCount(true) >= 2 &&
        (hcp >= 11 || byRange(hcp, kNeverQualifies, 8, 7)) && !suitStopper(kClubs)) {
        ctx.bid(kDiamondLetter);
        return true;
    }
    // h. Their bid without a stopper in its strain: pass.
    if (g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && !suitStopper(strainIndex(g.callStrain))) {
        ctx.recordOwnPass();
        return true;
    }
    // i. Otherwise: notrump.
    ctx.bid(kNotrumpLetter);
    return true;
}

// N37 to N46: the first continuation's slam tries and stops, the games in partner's major and
// the stops and competitive bids over the opponents.
void firstContinuationRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t code = g.notrumpResponseCode;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool overTwoDiamonds = ctx.lastCallIs('2', kDiamondLetter);

    // N37. A five-four hand with a singleton and a major to show over our 3NT game after
    // partner's diamonds (key cards): 5NT.
    if (ctx.open() && ourConvention("myRKCF") && code == 1 && isGameContract() &&
        ourHighestSuitBid() == kNoStrain && g.callLevel == '3' &&
        ourSavedCallD(static_cast<std::int32_t>(kCallStrain)) == kDiamondLetter &&
        ((rangeT12() && hcp >= 19 && hcp <= 21) || (rangeT15() && hcp >= 16 && hcp <= 18) ||
         (rangeT16() && hcp >= 17 && hcp <= 19)) &&
        isFiveFour() && ctx.longSuit <= kHearts && isMajorLetter(unbidSuitFiveOrGoodFour()) &&
        hasSingleton() && countNinesAndTens() >= 2) {
        g.newBidLevel = '5';
        ctx.strain = kNotrumpLetter;
        clearOurSideFlagC();
        setOurJumpBid();
        setOurSideFlagB();
        makeCall(kNotrumpLetter);
        saveFirstBid();
        ctx.ended = true;
        return;
    }
    // N38. Slam values over our 3NT game in the first continuation: the ace ask.
    if (ctx.open() && code == 1 && isGameContract() && ourHighestSuitBid() == kNoStrain &&
        g.callLevel == '3' && byRange(points, 19, 16, 17)) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        g.userCallMeaningB = 1;
        ctx.aceAsk();
        return;
    }
    // N39. Game reached in the first continuation: stop.
    if (ctx.open() && code == 1 && isGameContract()) {
        ctx.stop();
        return;
    }
    // N40. Five spades and four hearts over partner's 2D: a jump in spades.
    if (ctx.open() && overTwoDiamonds && code == 1 && lengthOfSuit(kSpades) >= 5 &&
        lengthOfSuit(kHearts) >= 4) {
        setJumpShift(kSpadeLetter);
        ctx.bid('3', kSpadeLetter);
        return;
    }
    // N41. Over partner's 2D in the first continuation.
    if (ctx.open() && code == 1 && overTwoDiamonds) {
        const bool slamValues = byRange(points, 20, 17, 16);
        // 1. Not 4-3-3-3 with slam values: 4NT.
        if (notFour333() != 0 && slamValues) {
            ctx.bidNotrump('4');
            return;
        }
        // 2. Slam values with no single longest suit: 6NT.
        if (slamValues && ctx.longSuit == 0) {
            ctx.bidNotrump('6');
            return;
        }
        // 3. A six-card major with game values: a jump in it.
        if ((ctx.longSuit == kSpades || ctx.longSuit == kHearts) && ctx.longLength >= 6 &&
            byRange(points, 13, 10, 9)) {
            setJumpShift(ctx.longLetter);
            ctx.bid('3', ctx.longLetter);
            return;
        }
    }
    // N42. Four of partner's major after his opening or his notrump: game in it.
    if (ctx.open() && g.callLevel <= '3' &&
        (ourSeatMark() == partnerLetter() ||
         (ctx.lastBid.bidder == partnerLetter() && ctx.lastBid.strain == kNotrumpLetter)) &&
        ctx.lastCall.strain >= kHeartLetter && ctx.lastCallLength >= 4 &&
        (byRange(points, 13, 10, 9) ||
         (ctx.lastCallLength >= 5 && byRange(points, 12, 9, 8)))) {
        ctx.bid('4', ctx.lastCall.strain);
        return;
    }
    // N43. Their suit unstopped at the three level or higher: stop.
    if (ctx.open() && ourSeatMark() != kUnset && g.callLevel >= '3' &&
        theirHighestSuitBid() != kNoStrain && !checkTheirJacobyTransfer(false)) {
        ctx.stop();
        return;
    }
    // N44. Their four-level bid below partner's major with four of it: the major.
    if (ctx.open() && g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        isMajorLetter(ctx.lastCall.strain) && g.callLevel == '4' &&
        g.callStrain < ctx.lastCall.strain && ctx.lastCallLength >= 4) {
        ctx.bid('1', ctx.lastCall.strain);
        return;
    }
    // N45. Their 4D and a seven-card suit worth ten tricks: the suit.
    if (ctx.open() && ourSeatMark() != kUnset && g.callLevel == '4' &&
        g.callStrain == kDiamondLetter && ctx.longLength >= 7 && longSuitMakesTenTricks(ctx)) {
        ctx.bid(ctx.longLetter);
        return;
    }
    // N46. At the four level or higher: stop.
    if (ctx.open() && g.callLevel > '3') {
        ctx.stop();
        return;
    }
}

// N47 to N57: both majors over diamonds, the stop over 3NT, the balanced and long-major
// rules of the continuations, and 3NT.
void closingRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t code = g.notrumpResponseCode;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const bool overTwoDiamonds = ctx.lastCallIs('2', kDiamondLetter);

    // N47. Both majors over partner's diamonds with values: a jump in the longer.
    bool bothMajorValues = false;
    if (ctx.lastBid.level == '1') {
        bothMajorValues = (rangeT16() && hcp >= 15) || (rangeT15() && combined >= 16) ||
                          (!rangeT15() && combined >= 19);
    } else if (ctx.lastBid.level == '2') {
        bothMajorValues = strongByStyle(combined, 11, 11, 10);
    }
    if (ctx.open() && ctx.longLength >= 5 && ctx.lastCall.strain == kDiamondLetter &&
        spades >= 4 && hearts >= 4 && g.callLevel <= '2' && bothMajorValues) {
        const char major = spades > hearts ? kSpadeLetter : kHeartLetter;
        setJumpShift(major);
        setOurSideFlagB();
        ctx.bid('3', major);
        return;
    }
    // N48. Partner's 3NT: stop.
    if (ctx.open() && ctx.lastCallIs('3', kNotrumpLetter)) {
        ctx.stop();
        return;
    }
    // N49. A balanced hand over partner's 2D in the first continuation: 1NT with a weak
    // notrump minimum, or 4NT or 6NT with slam values.
    if (ctx.open() && code == 1 && overTwoDiamonds && isBalanced()) {
        if (rangeT12() && ctx.longLength <= 4 && hcp <= 12) {
            ctx.bidNotrump('1');
            return;
        }
        if (hcp >= 19 || byRange(hcp, kNeverQualifies, 16, 15)) {
            const bool six = hcp >= 20 || byRange(hcp, kNeverQualifies, 17, 16);
            ctx.bidNotrump(six ? '6' : '4');
            return;
        }
    }
    // N50. A five-card major over partner's three-level bid in the first continuation.
    if (ctx.open() && code == 1 && ctx.lastCall.level == '3' && partnersCurrentBid() &&
        (hcp >= 12 || byRange(hcp, kNeverQualifies, 9, 8)) && (hearts >= 5 || spades >= 5)) {
        ctx.bid('1', hearts >= 5 ? kHeartLetter : kSpadeLetter);
        return;
    }
    // N51. A good five-card major over partner's 2D with game values: a jump in it.
    if (ctx.open() && code == 1 && overTwoDiamonds &&
        (ctx.longSuit == kSpades || ctx.longSuit == kHearts) && ctx.longLength >= 5 &&
        workRank(ctx.longSuit, 1) >= kQueen && byRange(points, 13, 10, 9)) {
        setJumpShift(ctx.longLetter);
        ctx.bid('3', ctx.longLetter);
        return;
    }
    // N52. Slam values, short in partner's two-level suit, no void (first continuation): 4NT.
    if (ctx.open() && code == 1 && ctx.lastCall.level == '2' && ctx.lastCallLength <= 3 &&
        (points >= 19 || byRange(hcp, kNeverQualifies, 16, 15)) && !hasVoid()) {
        ctx.bidNotrump('4');
        return;
    }
    // N53. The same over a three-level call in the second continuation: 4NT.
    if (ctx.open() && code == 2 && ctx.lastCall.level == '3' && ctx.lastCallLength <= 3 &&
        (points >= 16 || byRange(hcp, kNeverQualifies, 13, 12)) && !hasVoid()) {
        ctx.bidNotrump('4');
        return;
    }
    // N54. Partner passed their bid in the first continuation (ACOL), their suit unstopped:
    // stop.
    if (ctx.open() && code == 1 && ctx.lastCall.strain == kNoStrain &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
        ourConvention("myACOLF") && !checkTheirTransferOrBrozel(false)) {
        ctx.stop();
        return;
    }
    // N55. Partner's 3D in the second continuation, values and no shortness: 4NT.
    if (ctx.open() && code == 2 && ctx.lastCallIs('3', kDiamondLetter) &&
        (hcp >= 12 || (hcp >= 10 && (rangeT15() || rangeT16()))) && !hasVoid() &&
        !hasSingleton()) {
        ctx.bidNotrump('4');
        return;
    }
    // N56. Partner's three-level major over their doubled Brozel bid: the major.
    if (ctx.open() && code == 1 && ctx.lastCall.level == '3' &&
        isMajorLetter(ctx.lastCall.strain) && (hcp >= 12 || byRange(hcp, kNeverQualifies, 9, 8)) &&
        theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kDoubledMark &&
        theirConvention("myBrozelF")) {
        ctx.bid(ctx.lastCall.strain);
        return;
    }
    // N57. Otherwise: 3NT, marked as a jump over a two-level suit.
    if (ctx.open()) {
        if (g.callLevel == '2' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
        ctx.bidNotrump('3');
    }
}

}  // namespace

void laterNotrumpSlamAndSignOffRules(LaterNotrumpContext& ctx) {
    advancedAndSlamRules(ctx);
    if (weakHandRules(ctx)) return;
    firstContinuationRules(ctx);
    closingRules(ctx);
}
