// The slam decision with every ace held between us, rules 14 to 59: the grand slam with the
// kings and the queen of trumps, the small slam after a jump shift or opposite a passed hand,
// the stop in a six-level contract partner has reached, the six-level grand-slam try, six
// notrump, the slams in a minor or in a long suit, the five-notrump king ask, the slam over
// our notrump, the answer to partner's Gerber step over it and the Gerber chain.
#include "engine/bidding/slam/decide_slam_bidding_all_aces.h"

#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {


// A singleton and a void, or two or more singletons.
bool twoShortSuitsWithSingleton() {
    return (hasVoid() && hasSingleton()) || twoOrMoreSingletons();
}

// The shape for a grand slam in a long suit: two short suits, at least one a singleton, with no
// singleton king among the first two; or two or more voids.
bool grandSlamShape() {
    std::int32_t kings = 0;
    if (twoShortSuitsWithSingleton() && twoShortSuits(kings) && kings == 0) return true;
    return twoOrMoreVoids();
}

// The hand holds the queen of our suit, or the longest suit has the queen in its top three.
bool queenOfTrumpsOrLongSuit() {
    return holdsAgreedSuitQueen() || longestSuitHasQueen();
}

// Rule 17's six notrump after our jump shift: the sequence is done and the call is made.
void sixNotrumpAfterJumpShift(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '6';
    ctx.strain = kNotrumpLetter;
    g.slamSequenceDone = 1;
    ctx.decided = 1;
    clearSlamAskState();
    makeCall(ctx.strain);
}

// Rule 18's strength opposite partner's notrump: 16 together, or 13 to 15 with the 15-17
// notrump, or 12 to 15 with the 16-18 notrump.
bool longSuitOverNotrumpStrength() {
    const std::int32_t cp = sharedGlobal().combinedPoints;
    if (cp >= 16) return true;
    if (ourConvention("myT15_17") && cp >= 13 && cp <= 15) return true;
    return ourConvention("myT16_18") && cp >= 12 && cp <= 15;
}

// Rule 20's small slam in an advanced auction, by stage.
bool advancedStageSlam(const SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool oneNotrump = ctx.bidLevel == '1' && ctx.bidStrain == kNotrumpLetter;
    switch (ctx.stage) {
        case 3:
            return g.bidderPoints <= 19 && ourSlamAskState() == '0' && g.auctionFlagB && oneNotrump;
        case 4:
            return false;
        case 5:
            if (g.bidderPoints <= 21 && !partnerMadeJumpShift() && ctx.bidLevel == '1' &&
                byActingSeat(ctx.bidder)) {
                return true;
            }
            return g.bidderPoints <= 19 && madeJumpShift() && oneNotrump &&
                   (partnerMadeJumpShift() || !byActingSeat(ctx.bidder));
        default:
            return ctx.stage >= 6 && madeJumpShift() && ctx.bidStrain != ctx.topSuit;
    }
}

// Rules 14 to 20. True when one of them has made the call.
bool kingAndShapeRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const bool bw = blackwood();
    // Rule 14. Without all four kings, 21 points together and a passed partner: six.
    if (bw && agreed && ctx.myKings() != 4 && g.combinedPoints <= 21 && partnerIsPassedHand()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 15. All four kings, four trumps and the queen of trumps or of the long suit: seven.
    if (bw && agreed && ctx.myKings() == 4 && lengthOf(h) >= 4 && queenOfTrumpsOrLongSuit()) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 16. 27 together, three aces and two kings, K-Q fourth of trumps and two short suits
    // with a singleton: seven, except after our strong two with a notrump fit.
    if (bw && agreed && g.combinedPoints >= 27 && aceCount() >= 3 && ctx.myKings() >= 2 &&
        lengthOf(h) >= 4 && ctx.topCard(2) == kKing && holdsAgreedSuitQueen() &&
        twoShortSuitsWithSingleton() &&
        !(ctx.savedAStrain == kNotrumpLetter && isOurStrongTwoBid())) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 17. Our jump shift over partner's one-level bid, his notrump in saved call D, a
    // long suit of our own, a notrump shape, the unbid suit stopped and a queen: six notrump.
    if (g.levelAdvanced && agreed && ctx.stage > 5 && madeJumpShift() && ctx.bidStrain != h &&
        ctx.longIdx != 0 && ctx.longStrain != h && ctx.bidLevel == '1' && byPartner(ctx.bidder) &&
        ctx.savedDStrain == kNotrumpLetter && (isBalanced() || notFive422() == 0) &&
        firstUnbidSuitStopped() && queenOfTrumpsOrLongSuit()) {
        sixNotrumpAfterJumpShift(ctx);
        return true;
    }
    // Rule 18. Over partner's notrump, a seven-card suit headed by the king or the ace-king,
    // two kings and the grand-slam shape: seven of the long suit.
    if (ctx.bidStrain == kNotrumpLetter && byPartner(ctx.bidder) && ctx.longLen >= 7 &&
        longSuitOverNotrumpStrength() && grandSlamShape() && kingCount() >= 2 &&
        kingFirstOrSecond(ctx.longIdx)) {
        raiseOurHighestSuitBid(ctx.longStrain);
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 19. At stage 7, partner's suit agreed over our jump shift, the 4NT asker the maker of
    // saved call A and our 3NT in saved call E: six of our last bid's strain.
    if (ctx.stage == 7 && agreed && ctx.savedAStrain != ctx.bidStrain && ctx.bidStrain != h &&
        ctx.savedAStrain == h && h == ctx.savedFStrain && ctx.savedDLevel == '2' &&
        g.auctionLetterPair[2] == ourSavedCallA(kCallLetter) && h != ctx.savedDStrain &&
        madeJumpShift() && ourSavedCallE(kCallLevel) == '3' &&
        ourSavedCallE(kCallStrain) == kNotrumpLetter) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(ctx.bidStrain);
        g.newBidLevel = '6';
        ctx.strain = ctx.bidStrain;
        slamDecisionPlainBid(ctx);
        return true;
    }
    // Rule 20. Advanced, under Blackwood, the small slam by stage.
    if (agreed && g.levelAdvanced && bw && advancedStageSlam(ctx)) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

// Rules 21 to 26. True when one of them has made the call.
bool sixLevelAndStageRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const bool partnersSix = agreed && ctx.lastLevel == '6' && byPartner(ctx.bidder);
    // Rule 21. Partner's six-level call and three kings: seven.
    if (partnersSix && ctx.myKings() == 3) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 22. Partner's six of our suit: pass.
    if (partnersSix && ctx.lastStrain == h) {
        passAndEndSlam(ctx.decided);
        return true;
    }
    // Rule 23. At stage 4 after our 3NT was agreed in saved call A, 18 points at most, with a
    // long suit and without the queen: six.
    const bool ourThreeNotrump = ctx.stage == 4 && byActingSeat(ctx.bidder) &&
                                 g.bidderPoints <= 18 && ctx.longIdx != 0 &&
                                 ctx.savedAStrain == kNotrumpLetter && ctx.savedALevel == '3';
    // Rule 23.1. Gerber, our suit agreed without its queen: six of it.
    if (ourThreeNotrump && gerber() && agreed && !holdsAgreedSuitQueen()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 23.2. No suit agreed and no queen in the long suit: six of our last bid's suit. Our
    // last bid must name a suit: a notrump bid would leave the slam without a strain.
    if (ourThreeNotrump && !agreed && !longestSuitHasQueen() && isSuitLetter(ctx.bidStrain)) {
        raiseOurHighestSuitBid(ctx.bidStrain);
        bidSmallSlam(kNotrumpLetter, ctx.decided, ctx.strain);
        makeCall(ctx.strain);
        return true;
    }
    // Rule 24. Stage 6, our 4NT in saved call F after our jump bid without a two-over-one, our
    // last bid in our suit: six.
    if (ctx.stage == 6 && byActingSeat(ctx.bidder) && ctx.savedFStrain == kNotrumpLetter &&
        agreed && !ourSideMadeTwoOverOne() && ctx.savedFLevel == '4' && ourSideMadeJumpBid() &&
        ctx.savedALevel == '2' && ctx.savedAStrain != h && ctx.bidStrain == h) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 25. Stage 5 after a two-over-one and a jump bid, partner's bid in our suit, saved
    // call D in it too, no queen of trumps: six.
    if (ctx.stage == 5 && !byActingSeat(ctx.bidder) && agreed && ourSideMadeTwoOverOne() &&
        ourSideMadeJumpBid() && ctx.savedAStrain != h && ctx.bidStrain == h &&
        ctx.savedDStrain == h && !holdsAgreedSuitQueen()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 26. Stage 4 opposite a passed partner, our own last bid and no jump shift.
    if (agreed && ctx.stage == 4 && !madeJumpShift() && !theirSideFlagFBit() &&
        byActingSeat(ctx.bidder) && partnerIsPassedHand()) {
        if (g.combinedPoints < 26) {
            // Rule 26, first and second cases: six with the king second in trumps, else pass.
            if (ctx.topCard(2) == kKing) {
                slamDecisionSmallSlam(ctx);
            } else {
                passAndEndSlam(ctx.decided);
            }
            return true;
        }
        // Rule 26, third case: 26 together: five notrump asks for kings.
        g.newBidLevel = '5';
        ctx.strain = kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    return false;
}

// Rule 32's shape for seven notrump: no void, or a singleton with all four kings, or a
// singleton other than a king with three kings.
bool sevenNotrumpShape(const SlamDecisionContext& ctx) {
    if (!hasVoid()) return true;
    if (!hasSingleton()) return false;
    const std::int32_t kings = ctx.myKings();
    return kings == 4 || (kings == 3 && cardOf(suitWithLength(1), 1) != kKing);
}

// Rule 37's strong two-level bid of our own: our strong twos with a suit fit, our two clubs
// when the opponents have shown values, or our Benjamin two diamonds not answered two hearts.
bool ourStrongTwoLevelBid(const SlamDecisionContext& ctx) {
    if (!byActingSeat(ctx.bidder) || ctx.bidLevel != '2') return false;
    if (ourConvention("myTwoStrongBidF") && ctx.savedAStrain != kNotrumpLetter) return true;
    if (ctx.savedAStrain != kDiamondLetter && ctx.bidStrain == kClubLetter && theirSideFlagFBit()) {
        return true;
    }
    return ourConvention("myBenjF") && ctx.bidStrain == kDiamondLetter &&
           !(ctx.savedALevel == '2' && ctx.savedAStrain == kHeartLetter);
}

// Six notrump as an ask bid.
void sixNotrumpAsk(SlamDecisionContext& ctx) {
    sharedGlobal().newBidLevel = '6';
    ctx.strain = kNotrumpLetter;
    slamDecisionAskBid(ctx);
}

// Our suit a minor, or none named.
bool isMinorOrNone(char h) {
    return isMinorLetter(h) || h == kNoStrain;
}

// Rules 27 to 36. True when one of them has made the call.
bool grandSlamAndTryRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const bool bw = blackwood();
    const bool holdsQueen = holdsAgreedSuitQueen();
    // Rule 27. Partner's one-level suit, 19 together, no seat mark, the grand-slam shape, two
    // kings and the king first or second in our suit: seven.
    if (bw && agreed && ourSeatMark() == ' ' && g.combinedPoints >= 19 && ctx.bidLevel == '1' &&
        ctx.bidStrain != kNotrumpLetter && !theirSideFlagFBit() && byPartner(ctx.bidder) &&
        grandSlamShape() && kingCount() >= 2 && kingFirstOrSecond(ctx.topSuitIndex)) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 28. Stage 4 after our forcing raise of partner's one-level major, our own last
    // bid, the queen second or third in trumps, a void or a singleton other than the ace, and
    // the first doubleton headed by the ace: seven.
    const char doubleton = doubletonSuitChar();
    if (ctx.stage == 4 && isMajorLetter(h) && forcingRaiseShown() && ctx.bidLevel == '1' &&
        isMajorLetter(ctx.bidStrain) && !theirSideFlagFBit() && byActingSeat(ctx.bidder) &&
        (ctx.topCard(2) == kQueen || ctx.topCard(3) == kQueen) &&
        voidOrSingletonNotAce() && isSuitLetter(doubleton) && cardOf(doubleton, 1) == kAce) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 29. A major agreed with its queen, two short suits and two kings besides any
    // singleton kings among them: seven, except after our strong two with a notrump fit.
    std::int32_t shortKings = 0;
    if (isMajorLetter(h) && twoShortSuits(shortKings) && ctx.myKings() == 2 + shortKings &&
        holdsQueen && !(ctx.savedAStrain == kNotrumpLetter && isOurStrongTwoBid())) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 30. Saved call A a natural 2NT (no Jacoby 2NT), 21 together, no seat mark: six.
    if (agreed && !ourConvention("myJacoby2NT") && ctx.savedALevel == '2' &&
        ctx.savedAStrain == kNotrumpLetter && ctx.bidStrain != kNotrumpLetter &&
        g.combinedPoints <= 21 && ourSeatMark() == ' ') {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 31. Stage 6 after a two-over-one in a minor, the opponents' last bid above the two
    // level in the strain of our saved call E: six.
    if (ctx.stage == 6 && isMinorLetter(h) && ourSideMadeTwoOverOne() &&
        isMinorLetter(ctx.bidStrain) && ctx.savedDStrain != h && isMinorLetter(ctx.savedAStrain) &&
        ctx.theirStrain == ourSavedCallE(kCallStrain) && isSetLetter(theirLastBid(kCallLevel)) &&
        theirLastBid(kCallLevel) > '2') {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 32. At stage 3 over our minor, 23 points in the hand with a queen and the shape:
    // seven notrump.
    if (isMinorLetter(ctx.bidStrain) && g.callLevel <= '5' && ctx.stage == 3 && g.bidderHcp >= 23 &&
        holdsAnyQueen() && sevenNotrumpShape(ctx)) {
        g.newBidLevel = '7';
        ctx.strain = kNotrumpLetter;
        slamDecisionPlainBid(ctx);
        return true;
    }
    // Rule 33. Partner's bid outside our suit, 19 together, shortness, trumps headed by the
    // queen or better without the next honour, and the kings: a six-level grand-slam try in the
    // cheapest minor other than his.
    const bool partnerInAuction =
        g.auctionLetters[3] == partnerLetter() || (ctx.savedAStrain == h && ourSideMadeJumpBid());
    const std::int32_t kings = kingCount();
    if (bw && ctx.bidStrain != h && isSuitLetter(h) && h > kClubLetter && byPartner(ctx.bidder) &&
        g.combinedPoints >= 19 && (hasSingleton() || hasVoid()) && partnerInAuction &&
        ctx.topCard(1) >= kQueen && ctx.topCard(2) <= kJack &&
        (kings >= 3 || (kings == 2 && !holdsKingInOurHighestSuit()))) {
        g.newBidLevel = '6';
        ctx.strain = ctx.bidStrain == kClubLetter ? kDiamondLetter : kClubLetter;
        ctx.decided = 1;
        setSlamAskStep1();
        g.alertAskerLetters[2] = g.actingLetter;
        makeCall(ctx.strain);
        return true;
    }
    // Rule 34. Our 4NT ask, our minor (or none) in our last call, two kings at most, no queen
    // of trumps, the recorded meaning and no jump bid: pass.
    if (bw && g.combinedPoints <= 25 && byActingSeat(g.auctionLetterPair[2]) && isMinorOrNone(h) &&
        !partnerMadeJumpShift() && ctx.lastStrain == h && kings <= 2 && !holdsQueen &&
        g.userCallMeaningA && !ourSideMadeJumpBid()) {
        passAndEndSlam(ctx.decided);
        return true;
    }
    // Rule 35. Our own bid, a seven-card suit ranking above our short trump suit, headed to the
    // jack third, and a singleton: six of the long suit, as an ask.
    if (bw && !partnerMadeJumpShift() && byActingSeat(ctx.bidder) && agreed &&
        !(kings >= 3 && holdsQueen) && lengthOf(h) <= 4 && ctx.longLen >= 7 && h < ctx.longStrain &&
        cardOf(ctx.longStrain, 3) >= kJack && ctx.savedAStrain != h &&
        ourSavedCallE(kCallStrain) != ctx.savedAStrain && hasSingleton()) {
        g.newBidLevel = '6';
        ctx.strain = ctx.longStrain;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 36. Partner's bid, our spades last after a two-over-one, a balanced hand with one
    // ace and no queen of trumps: six notrump.
    if (byPartner(ctx.bidder) && ctx.lastStrain == kSpadeLetter && ourSideMadeTwoOverOne() &&
        isMinorOrNone(h) && !holdsQueen && isBalanced() && aceCount() == 1) {
        sixNotrumpAsk(ctx);
        return true;
    }
    return false;
}

// Rules 37 to 44. True when one of them has made the call.
bool minorSuitAndLongSuitRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const bool bw = blackwood();
    const bool holdsQueen = holdsAgreedSuitQueen();
    const std::int32_t kings = kingCount();
    // Rule 37. Our strong two-level bid, two kings, the queen of trumps and two singletons
    // other than bare honours: seven of our suit, as an ask.
    if (ourStrongTwoLevelBid(ctx) && agreed && kings >= 2 && holdsQueen &&
        hasTwoOrMoreSingletons() && !singletonHonourNotAce() && !twoSingletonHonours()) {
        g.newBidLevel = '7';
        ctx.strain = h;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 38. Our own clubs after partner's 2NT, 24 points balanced, a minor agreed and the
    // opponents' values shown: six notrump, as an ask.
    if (byActingSeat(ctx.bidder) && bw && g.bidderHcp >= 24 && !partnerMadeJumpShift() &&
        ctx.longLen <= 4 && isMinorLetter(h) && isBalanced() && ctx.bidStrain == kClubLetter &&
        !(kings >= 3 && holdsQueen) && theirSideFlagFBit() && ctx.savedALevel == '2' &&
        ctx.savedAStrain == kNotrumpLetter) {
        sixNotrumpAsk(ctx);
        return true;
    }
    // Rule 39. Our 4NT ask in a minor after our jump bid, no void, saved call D in another
    // suit: six notrump, as an ask.
    if (bw && isMinorLetter(h) && !partnerMadeJumpShift() && ctx.longLen <= 5 &&
        !(kings >= 3 && holdsQueen) && !hasVoid() && byActingSeat(g.auctionLetterPair[2]) &&
        ctx.savedDStrain != h && ctx.savedDStrain != kNotrumpLetter && ourSideMadeJumpBid() &&
        ctx.bidStrain == h) {
        sixNotrumpAsk(ctx);
        return true;
    }
    // Rule 40. A minor agreed without three kings and the queen of trumps: six.
    if (bw && isMinorLetter(h) && !partnerMadeJumpShift() && (kings < 3 || !holdsQueen)) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 41. Clubs agreed without three kings: six.
    if (bw && h == kClubLetter && kings < 3) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 42. Partner's suit bid, no shortness and 15 together at most: six of our suit. The
    // slam needs a suit named by our side.
    if (ctx.bidStrain != kNotrumpLetter && bw && g.callLevel <= '5' && byPartner(ctx.bidder) &&
        !hasVoid() && !hasSingleton() && g.combinedPoints < 16 && agreed) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 43. Three kings, a singleton and the king and queen of trumps: seven.
    if (bw && kings >= 3 && hasSingleton() && holdsKingInOurHighestSuit() && holdsQueen) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    // Rule 44. No suit agreed, a nine-card suit with twelve tricks, partner's bid and 20
    // together: six of the long suit.
    if (bw && !agreed && g.callLevel <= '5' && ctx.longLen >= 9 &&
        playingTricksLongSuit() + ctx.longLen >= 12 && byPartner(ctx.bidder) &&
        g.combinedPoints >= 20) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        ctx.strain = ctx.longStrain;
        makeCall(ctx.strain);
        return true;
    }
    return false;
}

// Rule 53's grand slam after our strong two: trumps to the queen-ten fifth, six losers at most,
// the trumps the higher of two equal long suits and a side suit with the ten fourth.
bool strongTwoGrandSlam(const SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.auctionLetterPair[2] != ctx.bidder || !isOurStrongTwoBid() ||
        partnerBidMeaning()) {
        return false;
    }
    if (ctx.topCard(3) != kQueen || ctx.topCard(4) < kTen || lengthOf(ctx.topSuit) < 5 ||
        losingTrickCount() > 6 || equalTwoSuiterTopSuit() != ctx.topSuit) {
        return false;
    }
    const char side = chooseNewSuitToBid();
    return isSuitLetter(side) && cardOf(side, 4) >= kTen;
}

// Rules 45 to 55. True when one of them has made the call.
bool kingAskAndLongSuitRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const bool bw = blackwood();
    const char ls = ctx.longStrain;
    const std::int32_t kings = kingCount();
    const bool kingAndQueen = holdsKingInOurHighestSuit() && holdsAgreedSuitQueen();
    // Rule 45. All four aces in the hand without the kings for our suit: six.
    if (bw && agreed && g.callLevel <= '5' && aceCount() == 4 && !kingCountSuitTest()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 46. A long minor of our own with twelve tricks, no void, the opponents' values
    // shown: seven of the minor with eight of it, else seven notrump, as an ask.
    if (bw && agreed && h != ls && g.callLevel <= '5' && ctx.longLen >= 7 && isMinorLetter(ls) &&
        playingTricksLongSuit() + ctx.longLen >= 12 && !hasVoid() && theirSideFlagFBit()) {
        g.newBidLevel = '7';
        ctx.strain = ctx.longLen >= 8 ? ls : kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 47. Two singletons, two kings and the king and queen of trumps: seven of the long
    // suit, as an ask.
    if (bw && agreed && hasSingleton() && hasTwoOrMoreSingletons() && kings >= 2 && kingAndQueen) {
        g.newBidLevel = '7';
        ctx.strain = ls;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 48. Stage 8, the last bidder our 4NT asker, partner's minor in saved calls A and E
    // with our singleton in it, our last call diamonds, three aces in the hand: six notrump, as
    // an ask.
    const char fit = ctx.savedAStrain;
    if (bw && ctx.stage == 8 && g.auctionLetterPair[2] == ctx.bidder && isMinorLetter(fit) &&
        ourSavedCallE(kCallStrain) == fit && fit != h && kings <= 2 && g.auctionLetters[3] == ' ' &&
        ctx.lastStrain == kDiamondLetter && !holdsKingInOurHighestSuit() &&
        ourSideMadeTwoOverOne() && suitWithLength(1) == fit && aceCount() == 3 &&
        cardOf(fit, 1) < kAce) {
        sixNotrumpAsk(ctx);
        return true;
    }
    // Rule 49. A seven-card suit with the ten fifth beside three trumps at most, two aces and
    // three kings at most: six of the long suit.
    if (agreed && h != ls && ctx.longLen >= 7 && lengthOf(h) <= 3 && cardOf(ls, 5) == kTen &&
        aceCount() >= 2 && kings <= 3) {
        g.newBidLevel = '6';
        ctx.strain = ls;
        setSlamAskStep1();
        g.slamSequenceDone = 1;
        slamDecisionPlainBid(ctx);
        return true;
    }
    // Rule 50. No bid from the opponents, spades agreed with the king and queen, one king,
    // partner's 4NT ask: five notrump.
    if (ctx.theirBidder == kUnset && bw && g.callLevel == '5' && g.combinedPoints >= 20 &&
        h == kSpadeLetter && g.auctionLetterPair[2] != ctx.bidder && kings == 1 && kingAndQueen) {
        g.newBidLevel = '5';
        ctx.strain = kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 51. Our strong two in clubs, diamonds agreed in our 3-level saved call A, a single
    // king, the clubs to the queen third and a singleton diamond: our clubs again, as an ask.
    if (bw && g.auctionLetterPair[2] == g.actingLetter && g.callLevel == '5' && g.callStrain == h &&
        aceCount() >= 3 && kings <= 1 && g.combinedPoints >= 20 && fit == h &&
        h == kDiamondLetter && byActingSeat(ctx.bidder) && ctx.savedALevel == '3' &&
        ctx.theirBidder == kUnset && ls == kClubLetter && isOurStrongTwoBid() && ctx.longLen >= 6 &&
        cardOf(ls, 3) == kQueen && hasSingleton() && suitWithLength(1) == kDiamondLetter) {
        g.newBidLevel = '1';
        ctx.strain = ls;
        setSlamAskStep1();
        slamDecisionPlainBid(ctx);
        return true;
    }
    // Rule 52. At the five level with fewer than two kings: six of our suit.
    if (bw && g.callLevel == '5' && agreed && kings < 2) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 53. After our strong two: seven of our suit, ending the conversation.
    if (agreed && strongTwoGrandSlam(ctx)) {
        g.newBidLevel = '7';
        ctx.strain = h;
        ctx.decided = 1;
        setSlamAskStep1();
        g.slamSequenceDone = 1;
        makeCall(ctx.strain);
        return true;
    }
    // Rule 54. No suit agreed at stage 3, a six-card suit with the nine fifth, two aces and
    // three kings at most: six of the long suit.
    if (!agreed && ctx.longLen >= 6 && cardOf(ls, 5) >= kNine && aceCount() >= 2 &&
        ctx.stage == 3 && kings <= 3) {
        g.newBidLevel = '6';
        ctx.strain = ls;
        setSlamAskStep1();
        g.slamSequenceDone = 1;
        slamDecisionPlainBid(ctx);
        return true;
    }
    // Rule 55. Below the six level under Blackwood: five notrump asks for kings.
    if (bw && g.callLevel < '6') {
        g.newBidLevel = '5';
        ctx.strain = kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    return false;
}

// Rule 56, over our side's notrump bid. True when one of its cases has made the call.
bool overOurNotrumpRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char ls = ctx.longStrain;
    // Rule 56.1. 16 points at most with a long suit: six of it (of notrump with a minor in a
    // 4-3-3-3 hand), as an ask.
    if (g.bidderPoints <= 16 && ctx.longIdx != 0) {
        g.newBidLevel = '6';
        ctx.strain = (isMajorLetter(ls) || notFour333() != 0) ? ls : kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 56.2. Our side's six-level call stands: the conversation ends with a pass.
    if (ctx.lastLevel == '6') {
        g.slamSequenceDone = 1;
        clearSlamAskState();
        ctx.decided = 1;
        g.keepContractMark = 1;
        makeCall(ctx.strain);
        return true;
    }
    // Rule 56.3. Partner's one-level bid over our Gerber ask, no Acol, 20 points without
    // shortness, three kings and a queen: seven notrump, as an ask.
    if (ctx.bidLevel == '1' && byActingSeat(g.auctionLetterPair[1]) && byPartner(ctx.bidder) &&
        !ourConvention("myACOLF") && g.bidderHcp >= 20 && !hasVoid() && !hasSingleton() &&
        kingCount() >= 3 && holdsAnyQueen()) {
        g.newBidLevel = '7';
        ctx.strain = kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    return false;
}

// Rule 58's honour test of a suit: its first card is the king or the ace.
bool kingOrAceFirst(char strain) {
    return cardOf(strain, 1) >= kKing;
}

// Rule 58: the opponents' defence to our notrump decides between six of our long suit and
// five clubs. Sets the level and the strain.
void longSuitSlamOrFiveClubs(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char ls = ctx.longStrain;
    const char theirLevel = theirLastBid(kCallLevel);
    const bool theyDoubled = ctx.theirBidder == 'D';
    bool six = false;
    const bool handFits =
        ctx.stage == 3 && ctx.topSuit == kNoStrain && workRank(ctx.longIdx, 4) >= kTen &&
        aceCount() >= 1 && kingFirstOrSecond(ctx.longIdx) &&
        ((ourConvention("myT15_17") && g.bidderHcp > 15) ||
         (ourConvention("myT16_18") && g.bidderHcp >= 15));
    if (handFits) {
        // Each case that finds its honour holding bids six; one that does not leaves the next
        // case to try (a Brozel double is read by the first two).
        const bool doubleShowsOneSuiter =
            theyDoubled && (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF"));
        const bool theirSuitNamed =
            (theirLevel == '3' && theirConvention("myNaturalF")) ||
            (isSetLetter(theirLevel) && theirLevel >= '2' &&
             (theirConvention("myBeckerF") || theirConvention("myLandyF") ||
              theirConvention("myRpstraF"))) ||
            (theyDoubled && theirConvention("myBrozelF"));
        const char doubleton = doubletonSuitChar();
        if (doubleShowsOneSuiter && isSuitLetter(doubleton) && kingOrAceFirst(doubleton) &&
            isBalanced()) {
            // Rule 58, first case: their double shows a one-suiter: the first doubleton guarded
            // by the king or the ace and a balanced hand.
            six = true;
        } else if (theirSuitNamed && ls != ctx.theirStrain && inSuitRange(ctx.theirIdx) &&
                   workRank(ctx.theirIdx, 1) >= kKing && isBalanced()) {
            // Rule 58, second case: their suit is held by the king or the ace.
            six = true;
        } else if (isSetLetter(theirLevel) && theirLevel >= '2' &&
                   theirConvention("myTransf_overF")) {
            // Rule 58, third case: their bid below the two level gives five clubs; above it the
            // suit their transfer shows, held by the king or the ace, gives six.
            const std::int32_t shown = oppStrainCode();
            six = shown != ctx.longIdx && workRank(shown, 1) >= kKing && isBalanced();
        }
    }
    if (six) {
        g.newBidLevel = '6';
        ctx.strain = ls;
    } else {
        g.newBidLevel = '5';
        ctx.strain = kClubLetter;
    }
}

// Rule 57's strain for the slam: the long suit, notrump, or none.
char gerberStepSlamStrain(const SlamDecisionContext& ctx) {
    const char ls = ctx.longStrain;
    const std::int32_t li = ctx.longIdx;
    // Rule 57.1. The king second in a six-card major or any seven-card suit.
    if (workRank(li, 2) == kKing && ((isMajorLetter(ls) && ctx.longLen >= 6) || ctx.longLen >= 7)) {
        return ls;
    }
    // Rule 57.2. Partner's Gerber step over his notrump: a six-card minor with the ten fourth
    // and shortness.
    if (!byActingSeat(ctx.bidder) && workRank(li, 4) >= kTen && isMinorLetter(ls) &&
        ctx.longLen == 6 && shortSomewhere()) {
        return ls;
    }
    // Rule 57.3. A long minor or no long suit: none with a maximum holding a king and a queen
    // without a void; notrump below the range's ceiling.
    if (isMinorLetter(ls) || li == 0) {
        static constexpr std::int32_t kAboveTop[3] = {21, 18, 17};
        static constexpr std::int32_t kBelowCeiling[3] = {24, 21, 20};
        if (kingCount() >= 1 && holdsAnyQueen() && !hasVoid() && hcpOverRange(kAboveTop)) {
            return kNoStrain;
        }
        if (hcpBelowRange(kBelowCeiling)) return kNotrumpLetter;
    }
    return kNoStrain;
}

// Rule 57, after partner's four-level Gerber step over our notrump.
void gerberStepOverOurNotrump(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '6';
    ctx.strain = gerberStepSlamStrain(ctx);
    if (ctx.strain != kNoStrain) {
        // Rule 57.4. A void, three kings, a queen and a maximum: the grand slam.
        static constexpr std::int32_t kGrandOver[3] = {18, 15, 14};
        if (hasVoid() && kingCount() == 3 && holdsAnyQueen() && hcpOverRange(kGrandOver)) {
            g.newBidLevel = '7';
        }
        g.slamSequenceDone = 1;
        clearSlamAskState();
        slamDecisionPlainBid(ctx);
        return;
    }
    // Rule 57.5. Balanced with four kings, a queen and a maximum: seven notrump.
    static constexpr std::int32_t kSevenNotrumpOver[3] = {24, 21, 20};
    if (isBalanced() && kingCount() == 4 && holdsAnyQueen() && hcpOverRange(kSevenNotrumpOver)) {
        g.newBidLevel = '7';
        ctx.strain = kNotrumpLetter;
        g.slamSequenceDone = 1;
        clearSlamAskState();
        slamDecisionPlainBid(ctx);
        return;
    }
    // Rule 57.5, otherwise: rule 58 chooses by their defence, and the bid asks.
    longSuitSlamOrFiveClubs(ctx);
    setSlamAskStep1();
    slamDecisionPlainBid(ctx);
}

// Rule 59's ask bid at `level` in `strain`.
void gerberChainAsk(SlamDecisionContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    ctx.strain = strain;
    slamDecisionAskBid(ctx);
}

// Rules 59.1 to 59.7, the Gerber chain. True when one of them has made the call.
bool gerberChainRules(SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool none = ctx.topSuit == kNoStrain;
    const bool asker = byActingSeat(g.auctionLetterPair[1]);
    const bool twoOverOne = ourSideMadeTwoOverOne();
    const bool flat = !hasVoid() && !hasSingleton();
    const bool savedFThreeNotrump = ctx.savedFLevel == '3' && ctx.savedFStrain == kNotrumpLetter;
    // Rule 59.1. Stage 6 after a two-over-one and our 3NT in saved call E, a seven-card suit
    // and no queen: six of it.
    if (ctx.stage == 6 && ctx.longLen >= 7 && none &&
        ourSavedCallE(kCallStrain) == kNotrumpLetter && twoOverOne && !holdsAnyQueen()) {
        gerberChainAsk(ctx, '6', ctx.longStrain);
        return true;
    }
    // Rule 59.2. Stage 7, our Gerber ask over 3NT in saved call F after a two-over-one, no long
    // suit, 19 points and no void: six notrump.
    if (ctx.stage == 7 && ctx.longLen <= 5 && none && savedFThreeNotrump && asker &&
        g.bidderHcp >= 19 && twoOverOne && !hasVoid()) {
        gerberChainAsk(ctx, '6', kNotrumpLetter);
        return true;
    }
    // Rule 59.3. Our strong two with a notrump fit over their values, at stage 4 opposite a
    // passed partner, flat with 27 points at most: six notrump.
    if (ctx.savedAStrain == kNotrumpLetter && losingTrickCount() >= 6 && theirSideFlagFBit() &&
        isOurStrongTwoBid() && ctx.longLen <= 5 && none && ctx.stage == 4 &&
        g.bidderHcp <= 27 && partnerIsPassedHand() && asker && flat) {
        gerberChainAsk(ctx, '6', kNotrumpLetter);
        return true;
    }
    // Rule 59.4. Stage 7 over 3NT in saved call F, a seven-card suit with the queen second or
    // third, shortness and 16 together after a two-over-one: six of it.
    if (ctx.longLen >= 7 && none && ctx.stage == 7 && savedFThreeNotrump && asker &&
        g.combinedPoints >= 16 && byPartner(ctx.bidder) && twoOverOne && shortSomewhere() &&
        (workRank(ctx.longIdx, 2) == kQueen || workRank(ctx.longIdx, 3) == kQueen)) {
        gerberChainAsk(ctx, '6', ctx.longStrain);
        return true;
    }
    // Rule 59.5. Stage 5 after a two-over-one and 3NT in saved call D, a long minor, flat,
    // 16 points at most and no forcing notrump: six notrump.
    if (ctx.stage == 5 && none && g.bidderHcp <= 16 && ctx.savedDLevel == '3' &&
        ctx.savedDStrain == kNotrumpLetter && asker && isMinorLetter(ctx.longStrain) &&
        twoOverOne && flat && !ourConvention("myForcing1NTF")) {
        gerberChainAsk(ctx, '6', kNotrumpLetter);
        return true;
    }
    // Rule 59.6. Stage 7, saved call D a one-level suit, flat with 22 points at most, no
    // two-over-one, and the acting seat noted in the auction: six notrump.
    if (ctx.stage == 7 && none && g.bidderHcp <= 22 && ctx.savedDStrain != kNotrumpLetter &&
        asker && ctx.savedDLevel == '1' && flat && !twoOverOne &&
        g.auctionCharD == g.actingLetter) {
        gerberChainAsk(ctx, '6', kNotrumpLetter);
        return true;
    }
    // Rule 59.7. Stage 4, saved call D four clubs over our 3NT in saved call A, partner's jump
    // shift, 22 points at most: six notrump.
    if (ctx.stage == 4 && ctx.longLen <= 6 && none && g.bidderHcp <= 22 && asker &&
        ctx.savedDLevel == '4' && ctx.savedDStrain == kClubLetter && ctx.savedALevel == '3' &&
        ctx.savedAStrain == kNotrumpLetter && partnerMadeJumpShift()) {
        gerberChainAsk(ctx, '6', kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

bool slamRulesWithAllAces(SlamDecisionContext& ctx) {
    if (kingAndShapeRules(ctx)) return true;
    if (sixLevelAndStageRules(ctx)) return true;
    if (grandSlamAndTryRules(ctx)) return true;
    if (minorSuitAndLongSuitRules(ctx)) return true;
    if (kingAskAndLongSuitRules(ctx)) return true;
    // Rule 56. Our side's notrump bid.
    if (ctx.bidStrain == kNotrumpLetter && overOurNotrumpRules(ctx)) return true;
    // Rule 57. Partner's four-level Gerber step over our notrump: six or seven, or rule 58's
    // choice by their defence.
    if (ctx.bidStrain == kNotrumpLetter && ctx.lastLevel == '4') {
        gerberStepOverOurNotrump(ctx);
        return true;
    }
    // Rules 59.1 to 59.7. The Gerber chain.
    if (gerber() && gerberChainRules(ctx)) return true;
    // Rule 59.8. Six clubs with clubs agreed, else five clubs, as an ask.
    gerberChainAsk(ctx, ctx.topSuit == kClubLetter ? '6' : '5', kClubLetter);
    return true;
}
