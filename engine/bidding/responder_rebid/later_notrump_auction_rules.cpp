#include "engine/bidding/responder_rebid/later_notrump_auction_rules.h"

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/bidding/responder_rebid/later_notrump_context.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

// ---- Endings -------------------------------------------------------------------------------

void LaterNotrumpContext::bid(char bidStrain) {
    strain = bidStrain;
    if (bidStrain == lastCall.strain && bidStrain != kNotrumpLetter) {
        raiseOurHighestSuitBid(bidStrain);
    }
    makeCall(bidStrain);
    saveCallE();
    ended = true;
}

void LaterNotrumpContext::bid(char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    bid(bidStrain);
}

void LaterNotrumpContext::bidNotrump(char level) {
    bid(level, kNotrumpLetter);
}

void LaterNotrumpContext::aceAsk() {
    Flag asked = 0;
    askForAcesFourNotrump(asked, strain);
    bid(strain);
}

void LaterNotrumpContext::slamAskWithMarks() {
    raiseOurHighestSuitBid(lastCall.strain);
    clearOurSideFlagC();
    sharedGlobal().userCallMeaningB = 1;
    aceAsk();
}

void LaterNotrumpContext::stop() {
    passWanted = 1;
    ended = true;
}

void LaterNotrumpContext::recordOwnPass() {
    recordPass();
    countPassForLho();
    ended = true;
}

// ---- Terms ---------------------------------------------------------------------------------

bool rangeT12() {
    return ourConvention("myT12_14");
}
bool rangeT15() {
    return ourConvention("myT15_17");
}
bool rangeT16() {
    return ourConvention("myT16_18");
}
bool byRange(std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t z) {
    return ourRangeOnlyAtLeast(value, x, y, z);
}
bool withinRange(std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t z) {
    return ourRangeOnlyAtMost(value, x, y, z);
}

namespace {

// The threshold of the two-level style: strong twos take a; weak twos take c with Benjamin,
// else b with the 12-14 or 15-17 range and c with the 16-18; no style, no threshold.
bool styleThreshold(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t& threshold) {
    if (ourConvention("myTwoStrongBidF")) {
        threshold = a;
        return true;
    }
    if (!ourConvention("myTwoWeakBidF")) return false;
    if (ourConvention("myBenjF")) {
        threshold = c;
    } else if (rangeT12() || rangeT15()) {
        threshold = b;
    } else if (rangeT16()) {
        threshold = c;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool strongByStyle(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int32_t threshold = 0;
    return styleThreshold(a, b, c, threshold) && value >= threshold;
}
bool weakByStyle(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int32_t threshold = 0;
    return styleThreshold(a, b, c, threshold) && value < threshold;
}
bool partnersCurrentBid() {
    return sharedGlobal().callBidder == partnerLetter();
}
bool noSeatMark() {
    return ourSeatMark() == kUnset;
}

namespace {

bool shortSuit() {
    return hasVoid() || hasSingleton();
}

// N1 to N10: partner's three-level bid after our two-level (or higher) notrump start.
void threeLevelRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool relayOff = ourConvention("myJTBF") || !ourSideFlagF();

    // N1. Partner's three-level major and four of it: six of the major.
    if (ctx.open() && ctx.lastBid.level > '1' && ctx.lastCall.level == '3' && !ourSideFlagF() &&
        ctx.lastCall.strain >= kHeartLetter && ctx.lastCallLength >= 4 &&
        strongByStyle(g.bidderPoints, 10, 12, 11)) {
        ctx.bid('6', ctx.lastCall.strain);
        return;
    }
    // N2. Both majors five-five over partner's 3D: spades.
    if (ctx.open() && relayOff && lengthOfSuit(kSpades) >= 5 && lengthOfSuit(kHearts) >= 5 &&
        ctx.lastBid.level > '1' && ctx.lastCallIs('3', kDiamondLetter) &&
        (g.bidderPoints >= 13 ||
         (g.bidderPoints >= 10 && g.bidderPoints <= 12 && !rangeT12()))) {
        ctx.bid('1', kSpadeLetter);
        return;
    }
    // N3. Partner's 3D, no seat mark, slam values: 6NT.
    if (ctx.open() && relayOff && ctx.lastBid.level >= '2' &&
        ctx.lastCallIs('3', kDiamondLetter) && noSeatMark() &&
        strongByStyle(g.bidderHcp, 10, 12, 11)) {
        ctx.bidNotrump('6');
        return;
    }
    // N4. A long minor, short in partner's suit, no void and three suits stopped: 6NT.
    if (ctx.open() && ctx.lastBid.level > '1' && ctx.lastCall.level == '3' &&
        ctx.longLength <= 6 && (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
        (ctx.lastCallLength == 1 || ctx.lastCallLength == 2) && !hasVoid() &&
        stoppedSuitCount(false) >= 3 && strongByStyle(g.bidderHcp, 10, 12, 11)) {
        ctx.bidNotrump('6');
        return;
    }
    // N5. A weak hand with a five-card major over partner's diamonds: the long suit.
    const bool twoLevel = ctx.lastCall.level == '2';
    const bool threeLevel = ctx.lastCall.level == '3';
    const std::int32_t p = g.bidderPoints;
    const bool weakForRange =
        rangeT12() ? ((twoLevel && p <= 10) || (threeLevel && p <= 6))
                   : ((twoLevel && p <= 7) || (threeLevel && p <= 3));
    if (ctx.open() && ctx.lastCall.strain == kDiamondLetter &&
        (lengthOfSuit(kSpades) >= 5 || lengthOfSuit(kHearts) >= 5) && weakForRange) {
        ctx.bid('1', ctx.longLetter);
        return;
    }

    // N6 to N10: partner's three-level major (or notrump) after our two-level start.
    if (!ctx.open() || ctx.lastBid.level <= '1' || ctx.lastCall.level != '3' ||
        ctx.lastCall.strain < kHeartLetter) {
        return;
    }
    // N6. Four-card support, slam values and two aces: agree the suit and ask for aces.
    if (ctx.lastCallLength >= 4 && strongByStyle(g.combinedPoints, 11, 12, 11) && aces >= 2) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        ctx.aceAsk();
        return;
    }
    // N7. Four-card support headed by the ace and shortness: five of the major.
    if (ctx.lastCallLength >= 4 && strongByStyle(g.combinedPoints, 11, 13, 12) &&
        cardOf(ctx.lastCall.strain, 1) == kAce && shortSuit()) {
        ctx.bid('5', ctx.lastCall.strain);
        return;
    }
    // N8. Four-card support without slam values: game in the major.
    if (ctx.lastCallLength >= 4 && weakByStyle(g.bidderPoints, 10, 12, 11)) {
        ctx.bid('4', ctx.lastCall.strain);
        return;
    }
    // N9. A five-card suit with the jack second, a singleton and few honours: game in it.
    if (ctx.lastCall.strain != kNotrumpLetter && ctx.longLength >= 5 &&
        workRank(ctx.longSuit, 2) >= kJack && strongByStyle(g.bidderPoints, 7, 9, 8) &&
        hasSingleton() && !singletonHonourNotAce() && g.bidderHcp < 12) {
        ctx.bid('4', ctx.longLetter);
        return;
    }
    // N10. Otherwise without slam values: 3NT.
    if (ctx.lastCall.strain != kNotrumpLetter && weakByStyle(g.bidderPoints, 10, 12, 11)) {
        ctx.bidNotrump('3');
        return;
    }
}

// N11 to N14: partner's two-level major, slam asks and the small slam.
void twoLevelSlamRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open() || ctx.lastCall.level != '2' || ctx.lastCall.strain < kHeartLetter) return;
    const std::int32_t aces = aceCount();
    const std::int32_t combined = g.combinedPoints;
    const bool suit = ctx.lastCall.strain != kNotrumpLetter;

    // N11. An ace and the queen of partner's suit with four of it and slam values: the ask.
    const std::int32_t safeAt = rangeT12() ? 22 : 19;
    const std::int32_t shortAt = rangeT12() ? 19 : 16;
    if (suit && aces >= 1 &&
        ((combined >= safeAt && !slamAskUnsafe()) || (combined >= shortAt && shortSuit())) &&
        queenInTopThree(strainIndex(ctx.lastCall.strain)) && ctx.lastCallLength >= 4) {
        ctx.slamAskWithMarks();
        return;
    }
    // N12. Four-card support and three aces with slam values: six of the suit.
    const std::int32_t slamAt = rangeT12() ? 20 : 17;
    if (ctx.lastCallLength >= 4 && aces >= 3 && (g.bidderPoints >= slamAt || combined >= slamAt)) {
        ctx.bid('6', ctx.lastCall.strain);
        return;
    }
    // N13. Four-card support and key-card values: the ask.
    const bool keyCardAsks = ourConvention("myRKCF") && ourConvention("myGerberF");
    const bool keyCardValues = keyCardAsks
                                   ? combined >= 17 || byRange(combined, kNeverQualifies, 14, 13)
                                   : combined >= 20 || byRange(combined, kNeverQualifies, 17, 16);
    if (ctx.lastCallLength >= 4 && keyCardValues) {
        ctx.slamAskWithMarks();
        return;
    }
    // N14. Five-card support without transfers, the aces (or one with the king): the ask.
    if (suit && !ourConvention("myJTBF") && ctx.lastCallLength >= 5 &&
        (combined >= 20 || byRange(combined, kNeverQualifies, 17, 16)) &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(partnerLastCallStrainIndex()))) &&
        !slamAskUnsafe()) {
        ctx.slamAskWithMarks();
        return;
    }
}

// N15 to N21: partner's two-level major, the raises and the stops with support.
void twoLevelSupportRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open() || ctx.lastCall.level != '2' || ctx.lastCall.strain < kHeartLetter) return;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const char suit = ctx.lastCall.strain;

    // N15. Four-card support and game values: game, five with slam interest, the aces and
    // partner's ace.
    if (ctx.lastCallLength >= 4 &&
        (points >= 13 || (points >= 10 && points <= 12 && (rangeT15() || rangeT16())) ||
         (points == 9 && rangeT16()))) {
        const bool slamInterest = combined >= 19 ||
                                  (rangeT15() && combined >= 16 && combined <= 18) ||
                                  (rangeT16() && combined >= 15);
        const bool five = slamInterest && aceCount() >= 2 && cardOf(suit, 1) == kAce;
        ctx.bid(five ? '5' : '4', suit);
        return;
    }
    // N16. Five-card support at the top of the invitational range: game.
    if (ctx.lastCallLength >= 5 && ((rangeT12() && points == 12) || (rangeT15() && points == 9) ||
                                    (rangeT16() && points == 8))) {
        ctx.bid('4', suit);
        return;
    }
    // N17. Five-card support and less: two of the suit.
    if (ctx.lastCallLength >= 5 && withinRange(points, 12, 9, 8)) {
        ctx.bid('2', suit);
        return;
    }
    // N18. Four-card support, invitational combined values, no seat mark: the suit at the
    // cheapest level. The rule names no level, and the level the call under construction still
    // holds may be one another seat's turn left (a four level an opponent tried in the turn he
    // passed would make the invitation a game bid), so it is the cheapest, as at the fifth and
    // later calls.
    if (g.callLevel == '2' && ctx.lastCallLength == 4 &&
        ((rangeT12() && combined >= 10 && combined <= 11) ||
         (rangeT15() && combined >= 7 && combined <= 8) ||
         (rangeT16() && combined >= 6 && combined <= 7)) &&
        noSeatMark()) {
        ctx.bid('1', suit);
        return;
    }
    // N19. Minimal four-card support, no seat mark: stop.
    if (ctx.lastCallLength == 4 && withinRange(combined, 11, 8, 7) && noSeatMark()) {
        ctx.stop();
        return;
    }
    // N20. Four-card support, two doubletons and few stoppers, no seat mark: stop.
    const bool weakWithDoubletons = rangeT12()   ? points <= 10
                                    : rangeT15() ? points <= 10 && g.bidderHcp <= 7
                                    : rangeT16() ? points <= 6
                                                 : false;
    if (ctx.lastCallLength == 4 && weakWithDoubletons && noSeatMark() &&
        stoppedSuitCount(false) <= 2 && hasTwoDoubletons()) {
        ctx.stop();
        return;
    }
    // N21. Four-card support: three of the suit, or a jump to game with combined values.
    if (ctx.lastCallLength == 4 && withinRange(points, 12, 9, 8)) {
        char level = '3';
        if (byRange(combined, 13, 10, 9)) {
            level = '4';
            setOurJumpBid();
        }
        ctx.bid(level, suit);
        return;
    }
}

// N23's notrump level with four spades over partner's hearts.
char notrumpLevelWithSpades(const LaterNotrumpContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();
    const bool t15 = rangeT15();
    const bool t16 = rangeT16();
    const bool minorLongest = ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
    const char bidLevel = ctx.lastBid.level;
    if (bidLevel == '2' && isBalanced() &&
        (hcp >= 15 || (hcp >= 12 && hcp <= 14 && t15) || (hcp >= 11 && hcp <= 14 && t16))) {
        return '6';
    }
    if (bidLevel == '1' &&
        (hcp >= 21 || (hcp >= 18 && hcp <= 20 && t15) || (hcp >= 17 && hcp <= 20 && t16)) &&
        hasVoid() && (aces == 4 || (aces == 3 && cardOf(kHeartLetter, 1) != kAce))) {
        return '6';
    }
    if (bidLevel == '2' && hcp >= 12 && minorLongest && g.bidderPoints >= 13 && !hasVoid() &&
        !hasSingleton() && aces >= 2) {
        return '6';
    }
    if (bidLevel == '1' && isBalanced() &&
        (hcp >= 19 || (hcp >= 16 && hcp <= 18 && t15) || (hcp >= 15 && hcp <= 18 && t16))) {
        return '4';
    }
    if (bidLevel >= '2' && ctx.lastCall.level == '3' && minorLongest && ctx.longLength <= 6 &&
        ctx.lastCallLength <= 2 && !hasVoid() && hcp >= 13) {
        return '6';
    }
    const bool game =
        hcp >= 13 || (hcp >= 10 && hcp <= 12 && t15) || (hcp >= 9 && hcp <= 12 && t16);
    return game ? '3' : '1';
}

// N22 to N24: a long minor over partner's two-level major, and four spades over his hearts.
void longMinorAndSpadeRules(LaterNotrumpContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool overTwoLevelMajor = ctx.lastCall.level == '2' && ctx.lastCall.strain >= kHeartLetter;

    // N22. Six cards in a minor and values over partner's two-level major: three of it.
    if (ctx.open() && overTwoLevelMajor &&
        (lengthOfSuit(kClubs) >= 6 || lengthOfSuit(kDiamonds) >= 6) &&
        (points >= 17 || (points >= 14 && points <= 16 && (rangeT15() || rangeT16())) ||
         (points == 13 && rangeT16()))) {
        ctx.bid('3', lengthOfSuit(kClubs) >= 6 ? kClubLetter : kDiamondLetter);
        return;
    }
    // N23. Four spades over partner's hearts.
    bool toSevenCardMinor = false;
    if (ctx.open() && ctx.lastCall.strain == kHeartLetter) {
        const bool spades = lengthOfSuit(kSpades) >= 4;
        // 1. Heart support and a minimum with spades: stop; four hearts go on at N24.
        if (ctx.lastCallLength >= 3 ||
            (ctx.lastCallLength == 2 && cardOf(kHeartLetter, 1) >= kQueen)) {
            if (spades && hcp >= 11 && hcp <= 12 && rangeT12() && stoppedSuitCount(false) <= 1) {
                ctx.stop();
                return;
            }
            toSevenCardMinor = ctx.lastCallLength >= 4;
        }
        // 2. With four spades and values: notrump at the level the hand is worth.
        if (!toSevenCardMinor && spades &&
            (hcp >= 11 || (hcp >= 9 && hcp <= 10 && (rangeT15() || rangeT16())) ||
             (hcp == 8 && rangeT16()))) {
            ctx.bidNotrump(notrumpLevelWithSpades(ctx));
            return;
        }
    }
    // N24. Seven cards in a minor over partner's two-level major: the suit below it at the
    // three level (clubs for diamonds, diamonds for clubs).
    if (ctx.open() && overTwoLevelMajor) {
        if (lengthOfSuit(kDiamonds) >= 7) {
            ctx.bid('3', kClubLetter);
            return;
        }
        if (lengthOfSuit(kClubs) >= 7) {
            ctx.bid('3', kDiamondLetter);
            return;
        }
    }
}

}  // namespace

void laterNotrumpSupportRules(LaterNotrumpContext& ctx) {
    threeLevelRules(ctx);
    twoLevelSlamRules(ctx);
    twoLevelSupportRules(ctx);
    longMinorAndSpadeRules(ctx);
}

void laterNotrumpAuctionRules(Flag& passWanted) {
    LaterNotrumpContext ctx(passWanted);
    ctx.lastCall = readCallRecord(ourLastCall);
    ctx.lastBid = readOurLastBid();
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    passWanted = 0;
    ctx.strain = ctx.lastCall.strain;
    ctx.longLetter = strainChar(ctx.longSuit);

    // N1 to N24, then N25 to N57; the first rule that fires ends the block.
    laterNotrumpSupportRules(ctx);
    if (!ctx.open()) return;
    laterNotrumpSlamAndSignOffRules(ctx);
}
