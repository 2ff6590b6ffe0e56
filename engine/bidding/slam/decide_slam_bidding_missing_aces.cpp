// The slam decision without every ace held between us, rules 60 to 101: the grand slam with
// three kings, the sign-off or slam in a long suit of our own, the six of our minor with three
// aces, the king ask, the small slams with three aces and shortness after a strong opening, a
// weak two, partner's jump shift or a forcing raise, and the six of saved call D's strain.
#include "engine/bidding/slam/decide_slam_bidding_missing_aces.h"

#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/slam/decide_slam_bidding_level_and_strain.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {


// The hand holds at most one card of the suit named by `strain`.
bool atMostOneCard(char strain) {
    return cardOf(strain, 2) == kNoCard;
}

// The hand's first singleton is in the suit named by `strain`.
bool firstSingletonIn(char strain) {
    return isSuitLetter(strain) && suitWithLength(1) == strain;
}

// The hand holds the king and the queen of our suit.
bool kingAndQueenOfOurSuit() {
    return holdsKingInOurHighestSuit() && holdsAgreedSuitQueen();
}

// Our last bid is two clubs.
bool ourLastBidTwoClubs(const SlamDecisionContext& ctx) {
    return ctx.bidLevel == '2' && ctx.bidStrain == kClubLetter;
}

// Our saved call A is `level` in `strain`.
bool savedCallAIs(const SlamDecisionContext& ctx, char level, char strain) {
    return ctx.savedALevel == level && ctx.savedAStrain == strain;
}

// The opponents have made no bid.
bool theyHaveNotBid(const SlamDecisionContext& ctx) {
    return ctx.theirBidder == kUnset;
}

// Rule 68's second sentence: a two-club weak two, or the take-out of a strong opening with the
// ace of our suit.
bool weakTwoOrTakeoutCase(const SlamDecisionContext& ctx) {
    const bool weakTwoClubs = ctx.savedAStrain != kDiamondLetter &&
                              ourConvention("myTwoWeakBidF") && ourLastBidTwoClubs(ctx);
    return weakTwoClubs || (ctx.savedAStrain != kNotrumpLetter && ourStrongOpeningMark() &&
                            ctx.topCard(1) == kAce);
}

// Rule 68's long-suit case: two equal long suits with six of ours, else the weak-two or
// take-out case.
bool longSuitCase(const SlamDecisionContext& ctx) {
    if (equalTwoSuiterTopSuit() != '0') return lengthOf(ctx.topSuit) >= 6;
    return weakTwoOrTakeoutCase(ctx);
}

// Rule 79's points: 24 together, or 20 to 23 with shortness.
bool weakTwoSlamPoints() {
    const std::int32_t cp = sharedGlobal().combinedPoints;
    return cp >= 24 || (cp >= 20 && shortSomewhere());
}

// Our last bid's suit holds six cards or more with the queen or better second.
bool sixCardsHeadedByQueenInOurLastBid(const SlamDecisionContext& ctx) {
    return lengthOf(ctx.bidStrain) >= 6 && cardOf(ctx.bidStrain, 2) >= kQueen;
}

// The sign-off in `strain`: the conversation ends and the call is made at the level set.
void signOff(SlamDecisionContext& ctx, char strain) {
    ctx.strain = strain;
    endSlamConversation(ctx.decided);
    makeCall(ctx.strain);
}

// Six of our last bid's suit, which becomes our suit.
void sixOfOurLastBid(SlamDecisionContext& ctx) {
    raiseOurHighestSuitBid(ctx.bidStrain);
    slamDecisionSmallSlam(ctx);
}

// Six of the strain of saved call D, ending the conversation.
void sixOfSavedCallD(SlamDecisionContext& ctx) {
    sharedGlobal().newBidLevel = '6';
    signOff(ctx, ctx.savedDStrain);
}

// Six of our small slam's strain chosen with `x` (saved call A's strain, or notrump to keep our
// suit), and the call.
void smallSlamWith(SlamDecisionContext& ctx, char x) {
    bidSmallSlam(x, ctx.decided, ctx.strain);
    makeCall(ctx.strain);
}

// Six of the long suit, as an ask.
void sixOfLongSuitAsk(SlamDecisionContext& ctx) {
    sharedGlobal().newBidLevel = '6';
    ctx.strain = ctx.longStrain;
    slamDecisionAskBid(ctx);
}

// Rules 60 to 65. True when one of them has made the call.
bool longSuitAndKingAskRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const char ls = ctx.longStrain;
    const std::int32_t aces = ctx.aces();
    // Rule 60's and 65's ace test: three aces between us with saved call A's suit the first
    // suit without its ace beside our void, or three aces in the hand with a void.
    const bool threeAcesCovered = aces == 3 && ctx.savedAStrain == firstSuitWithoutAceBesideVoid();
    const bool threeAcesAndVoid = ctx.myAces() == 3 && hasVoid();
    // Rule 60. Advanced, our last bid outside our suit, three kings and the aces: seven.
    if (agreed && ctx.bidStrain != h && g.levelAdvanced && ctx.myKings() == 3 &&
        (threeAcesCovered || threeAcesAndVoid)) {
        slamDecisionGrandSlam(ctx);
        return true;
    }
    if (agreed && ls != h) {
        // Rule 61, first case. A seven-card major beside one card of our suit, eleven tricks,
        // two aces and three kings at most: sign off in the major.
        if (isMajorLetter(ls) && ctx.longLen >= 7 && atMostOneCard(h) &&
            longSuitTricks(ctx) >= 11 && aceCount() <= 2 && kingCount() <= 3) {
            g.newBidLevel = '1';
            signOff(ctx, ls);
            return true;
        }
        // Rule 61, second case. Our strong two over their values, an eight-card suit and
        // eleven tricks: sign off in it, at the six level with three aces and four kings or
        // twelve tricks.
        if (theirSideFlagFBit() && isOurStrongTwoBid() && !partnerBidMeaning() &&
            ctx.longLen >= 8 && longSuitTricks(ctx) >= 11) {
            const bool six = aceCount() >= 3 && (kingCount() == 4 || longSuitTricks(ctx) >= 12);
            g.newBidLevel = six ? '6' : '1';
            signOff(ctx, ls);
            return true;
        }
    }
    // Rule 62. Our minor short beside a seven-card higher suit, our Blackwood ask, three aces
    // and ten tricks: six of the long suit, as an ask.
    if (isMinorLetter(h) && ctx.lastStrain != h && aces >= 3 && lastBlackwoodAsker() &&
        ctx.longLen >= 7 && h < ls && longSuitTricks(ctx) >= 10 && cardOf(h, 3) == kNoCard) {
        sixOfLongSuitAsk(ctx);
        return true;
    }
    // Rule 63. A seven-card suit with the jack fourth, twelve tricks, three aces and one card
    // of our suit: six of the long suit, as an ask.
    if (agreed && ctx.longLen >= 7 && aces >= 3 && ls != h && longSuitTricks(ctx) >= 12 &&
        workRank(ctx.longIdx, 4) == kJack && atMostOneCard(h)) {
        sixOfLongSuitAsk(ctx);
        return true;
    }
    // Rule 64. Our minor, our last bid elsewhere, three aces and two kings at most: six.
    if (isMinorLetter(h) && ctx.bidStrain != h && ctx.myAces() >= 3 && ctx.myKings() <= 2) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 65. Advanced, our last bid outside our suit, two kings at most and the aces: ask
    // for kings, with five notrump under Blackwood, else five clubs.
    if (agreed && ctx.bidStrain != h && g.levelAdvanced && ctx.myKings() <= 2 &&
        (threeAcesCovered || (threeAcesAndVoid && g.bidderPoints >= 21))) {
        g.newBidLevel = '5';
        ctx.strain = blackwood() ? kNotrumpLetter : kClubLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    return false;
}

// Rules 66 to 72. True when one of them has made the call.
bool threeAceShortnessRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const char ls = ctx.longStrain;
    const std::int32_t aces = ctx.aces();
    // Rule 66. After a strong opening with our suit last, three aces between us without the
    // ace of our suit, and shortness: six with partner's bid and 19 together, else pass.
    if (agreed && ctx.savedAStrain != kNotrumpLetter && ourStrongOpeningMark() &&
        ctx.lastStrain == h && ctx.topCard(1) != kAce && aces == 3 && shortSomewhere()) {
        // Rule 66.1.
        if (ctx.bidByPartner() && g.combinedPoints >= 19) {
            slamDecisionSmallSlam(ctx);
            return true;
        }
        // Rule 66.2.
        passAndEndSlam(ctx.decided);
        return true;
    }
    // Rule 67. The maker of saved call A asked, the current call is our last bidder's, a
    // seven-card suit with the queen third, three aces between us and a singleton: six of the
    // long suit, which becomes our suit.
    if (g.auctionLetterPair[2] == ourSavedCallA(kCallLetter) && g.callBidder == ctx.bidder &&
        longestSuitLength() >= 7 && workRank(ctx.longIdx, 3) == kQueen && aces == 3 &&
        hasSingleton()) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(ls);
        g.newBidLevel = '6';
        signOff(ctx, ls);
        return true;
    }
    // Rule 68. Advanced, the long-suit case, three aces between us, shortness other than a bare
    // ace, a seven-card suit with eleven tricks ranking below our last call: six of it.
    if (g.levelAdvanced && agreed && longSuitCase(ctx) && aces == 3 && voidOrSingletonNotAce() &&
        ctx.longLen >= 7 && longSuitTricks(ctx) >= 11 && ls < ctx.lastStrain) {
        raiseOurHighestSuitBid(kNoStrain);
        g.newBidLevel = '6';
        signOff(ctx, ls);
        return true;
    }
    // Rule 69. Our minor after a weak two or a take-out, three aces between us and a singleton
    // other than the ace: six notrump.
    if (isMinorLetter(h) && weakTwoOrTakeoutCase(ctx) && aces == 3 && hasSingleton() &&
        cardOf(suitWithLength(1), 1) != kAce) {
        g.newBidLevel = '6';
        signOff(ctx, kNotrumpLetter);
        return true;
    }
    // Rule 70. Advanced, the long-suit case, three aces between us and shortness other than a
    // bare ace: six of our suit.
    if (agreed && g.levelAdvanced && longSuitCase(ctx) && aces == 3 && voidOrSingletonNotAce()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 71. Advanced, partner's current call, one ace in the hand making three between us,
    // and their suit void or the singleton ace: six.
    if (blackwood() && agreed && g.levelAdvanced && byPartner(g.callBidder) && aces == 3 &&
        aceCount() == 1 && inSuitRange(ctx.theirIdx) &&
        (workLength(ctx.theirIdx) == 0 ||
         (workLength(ctx.theirIdx) == 1 && workRank(ctx.theirIdx, 1) == kAce))) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 72. Advanced, 22 together and three aces between us: after a two-over-one with
    // partner's current call, or with partner's last bid and shortness: six.
    const bool afterTwoOverOne = blackwood() && byPartner(g.callBidder) && aces == 3 &&
                                 aceCount() >= 1 && g.combinedPoints >= 22 &&
                                 ourSideMadeTwoOverOne();
    const bool partnersBidShortness = ctx.bidByPartner() && aces >= 3 &&
                                      g.combinedPoints >= 22 && shortSomewhere();
    if (agreed && g.levelAdvanced && (afterTwoOverOne || partnersBidShortness)) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

// Rules 73 to 82. True when one of them has made the call.
bool strongHandAndTwoBidRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const std::int32_t aces = ctx.aces();
    const bool ours = byActingSeat(ctx.bidder);
    const std::int32_t cp = g.combinedPoints;
    // Rule 73. Advanced Acol after a strong opening and our 3NT in saved call A, a singleton
    // honour, one ace and three kings, 23 together at most: our suit again, as an ask. Our
    // side's last call, partner's, need only rank below notrump: his double of their suit bid
    // (the record keeps its strain), his pass ('b') over their interference, or his redouble
    // (blank) before it.
    if (agreed && g.levelAdvanced && ourConvention("myACOLF") && ourStrongOpeningMark() &&
        ctx.lastStrain < kNotrumpLetter && gerber() && ours &&
        savedCallAIs(ctx, '3', kNotrumpLetter) && cp <= 23 && singletonHonourNotAce() &&
        aceCount() == 1 && kingCount() >= 3) {
        g.newBidLevel = '1';
        ctx.strain = h;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 74. Advanced Gerber, no answer over interference, our own bid opposite a passed
    // partner after our notrump above the one level, 22 together, three aces and shortness:
    // six.
    if (g.levelAdvanced && gerber() && agreed && g.alertAskerLetters[1] == kUnset && ours &&
        aces >= 3 && cp >= 22 && partnerIsPassedHand() && ctx.savedALevel > '1' &&
        ctx.savedAStrain == kNotrumpLetter && shortSomewhere()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 75. Advanced at stage 4, our own bid, their seat mark with a weak jump overcall
    // noted, three aces between us, 19 together and the queen third in our suit: six.
    if (ctx.stage == 4 && g.levelAdvanced && agreed && ours && aces >= 3 && cp >= 19 &&
        ctx.savedAStrain != h && isSetLetter(theirSeatMark()) &&
        isSetLetter(g.weakJumpOvercallLetter()) && ctx.topCard(3) == kQueen) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 76. Advanced at stage 3, partner's suit bid with five of it in the hand, three aces
    // between us and 20 together: six of it.
    if (ctx.bidStrain != kNotrumpLetter && ctx.stage == 3 && g.levelAdvanced &&
        ctx.bidByPartner() && aces >= 3 && cp >= 20 && lengthOf(ctx.bidStrain) >= 5) {
        sixOfOurLastBid(ctx);
        return true;
    }
    // Rule 77. Advanced at stage 4, our own six-card suit with the king second after partner's
    // jump shift and our notrump fit, three aces, 20 together and shortness: six of it.
    if (g.levelAdvanced && ctx.stage == 4 && ours && partnerMadeJumpShift() && aces >= 3 &&
        cp >= 20 && lengthOf(ctx.bidStrain) >= 6 && ctx.savedAStrain == kNotrumpLetter &&
        cardOf(ctx.bidStrain, 2) == kKing && shortSomewhere()) {
        raiseOurHighestSuitBid(ctx.bidStrain);
        smallSlamWith(ctx, kNotrumpLetter);
        return true;
    }
    // Our weak two clubs with Gerber at stage 4 and the notrump fit in saved call A.
    const bool weakTwoClubsGerber = gerber() && ctx.stage == 4 && ours &&
                                    ourConvention("myTwoWeakBidF") && ourLastBidTwoClubs(ctx) &&
                                    aces >= 3 && ctx.savedAStrain == kNotrumpLetter;
    // Rule 78. Our weak two clubs, exactly six clubs with the queen second, 25 points and no
    // shortness: six notrump.
    if (weakTwoClubsGerber && lengthOf(kClubLetter) == 6 && cardOf(ctx.bidStrain, 2) >= kQueen &&
        g.bidderPoints >= 25 && !shortSomewhere()) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        ctx.strain = kNotrumpLetter;
        makeCall(ctx.strain);
        return true;
    }
    // Rule 79. Our weak two clubs with a suit agreed, the queen second in clubs and the
    // points: six clubs.
    if (weakTwoClubsGerber && agreed && sixCardsHeadedByQueenInOurLastBid(ctx) &&
        weakTwoSlamPoints()) {
        sixOfOurLastBid(ctx);
        return true;
    }
    // Rule 80. Gerber at stage 6 after our 3NT in saved call E, our six-card suit with the
    // queen second, three aces between us and 26 together (22 with shortness): six of it.
    if (gerber() && ctx.stage == 6 && ours && ourSavedCallE(kCallStrain) == kNotrumpLetter &&
        aces >= 3 && sixCardsHeadedByQueenInOurLastBid(ctx) &&
        (cp >= 26 || (cp >= 22 && shortSomewhere()))) {
        sixOfOurLastBid(ctx);
        return true;
    }
    // Rule 81. Gerber at stage 4 after our notrump fit, five aces counted between us, our
    // six-card suit with the queen second, 23 together and shortness: six of it.
    if (gerber() && ctx.stage == 4 && ours && ctx.savedAStrain == kNotrumpLetter && aces >= 5 &&
        sixCardsHeadedByQueenInOurLastBid(ctx) && cp >= 23 && shortSomewhere()) {
        sixOfOurLastBid(ctx);
        return true;
    }
    // Rule 82. Stage 4, our own bid after a three-level saved call A, three aces between us,
    // 19 together and shortness, after our limit raise and jump bid, or our side's bid (or our
    // own Michaels cue bid) with no call A of theirs: six.
    const bool limitRaiseJump = ourConvention("myLmtRF") && ourSideMadeJumpBid();
    const bool ourBidUncontested =
        (ourSideBidFlag() || g.michaelsBidderLetter() == g.actingLetter) &&
        theirSavedCallA(kCallLevel) == kUnset;
    if (ctx.stage == 4 && ours && aces >= 3 && cp >= 19 && isSetLetter(ctx.savedALevel) &&
        ctx.savedALevel >= '3' && shortSomewhere() && (limitRaiseJump || ourBidUncontested)) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

// Rules 83 to 90. True when one of them has made the call.
bool fitAndControlRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const std::int32_t aces = ctx.aces();
    const bool ours = byActingSeat(ctx.bidder);
    const std::int32_t cp = g.combinedPoints;
    const bool jacoby = ourConvention("myJacoby2NT");
    // Rule 83. Our own bid after partner's saved call A, 22 together, three aces between us and
    // an unequal two-suiter: six.
    if (agreed && cp >= 22 && ours && byPartner(ourSavedCallA(kCallLetter)) && aces >= 3 &&
        twoSuiterBidSuit() != '0') {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 84. Our own bid in saved call D's strain after a two-over-one and a jump bid, three
    // aces between us, 19 together and the controls: six.
    if (agreed && ours && aces == 3 && ourSideMadeTwoOverOne() && ourSideMadeJumpBid() &&
        ctx.bidStrain == ctx.savedDStrain && ourSavedCallE(kCallStrain) != h && cp >= 19 &&
        hasSlamControls()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 85. Our own bid in our suit, opened in it, three aces between us, 22 together and a
    // low singleton in their suit: six.
    if (agreed && ours && ctx.bidStrain == h && ctx.savedAStrain == h && aces == 3 && cp >= 22 &&
        hasLowSingletonInTheirSuit(false)) {
        smallSlamWith(ctx, h);
        return true;
    }
    // Rule 86. Jacoby 2NT unopposed, our own bid in our suit, partner's jump shift, its king, a
    // singleton not an honour and a weak unbid four-card suit: our suit again, as an ask.
    if (jacoby && agreed && ours && ctx.bidStrain == h && savedCallAIs(ctx, '2', kNotrumpLetter) &&
        cp >= 19 && theyHaveNotBid(ctx) && ourSeatMark() == kUnset && partnerMadeJumpShift() &&
        hasSingleton() && !singletonHonourNotAce() && holdsKingInOurHighestSuit() &&
        hasWeakLongUnbidSuit()) {
        g.newBidLevel = '1';
        ctx.strain = h;
        slamDecisionAskBid(ctx);
        return true;
    }
    if (agreed) {
        // Rule 87.1. Partner's bid in our suit over their bid above the two level, three aces
        // between us, 19 points and a low singleton in their suit: six.
        const char theirLevel = theirLastBid(kCallLevel);
        if (ctx.bidStrain == h && ctx.bidByPartner() && ctx.savedAStrain != h && aces >= 3 &&
            g.bidderPoints >= 19 && isSetLetter(theirLevel) && theirLevel > '2' &&
            ourSeatMark() == kUnset && hasLowSingletonInTheirSuit(true)) {
            slamDecisionSmallSlam(ctx);
            return true;
        }
        // Rule 87.2. Partner's jump shift, three aces between us, two of our suit and
        // shortness: six.
        if (partnerMadeJumpShift() && aces >= 3 && lengthOf(h) >= 2 && shortSomewhere()) {
            slamDecisionSmallSlam(ctx);
            return true;
        }
        // Rule 87.3. Partner's bid in our major or diamonds, its king without the ace, partner
        // not the asker, the first doubleton a side king, three kings and an ace: six.
        const char doubleton = doubletonSuitChar();
        if (majorOrNotrump(ctx.lastStrain) && ctx.bidStrain == h && ctx.bidByPartner() &&
            h != kClubLetter && ctx.topCard(1) != kAce && holdsKingInOurHighestSuit() &&
            g.auctionLetterPair[2] != ctx.bidder && isSuitLetter(doubleton) && doubleton != h &&
            cardOf(doubleton, 1) == kKing && kingCount() >= 3 && aceCount() >= 1) {
            slamDecisionSmallSlam(ctx);
            return true;
        }
    }
    // Rule 88. Jacoby 2NT unopposed, partner's bid in our major after our jump shift, two aces
    // without the ace of trumps or of saved call D's suit, 14 points: six.
    if (jacoby && isMajorLetter(h) && ctx.bidByPartner() && ctx.bidStrain == h &&
        savedCallAIs(ctx, '2', kNotrumpLetter) && g.bidderPoints >= 14 && theyHaveNotBid(ctx) &&
        ourSeatMark() == kUnset && madeJumpShift() && aceCount() == 2 &&
        ctx.topCard(1) != kAce && cardOf(ctx.savedDStrain, 1) != kAce) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 89. Blackwood, three aces between us, the king of our suit and two king-queen side
    // suits: six.
    if (blackwood() && aces == 3 && holdsKingInOurHighestSuit() && hasTwoKingQueenSuits()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 90. Three aces in the hand, the first singleton in their suit and 18 points: six.
    if (agreed && aceCount() >= 3 && firstSingletonIn(ctx.theirStrain) && g.bidderHcp >= 18) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

// Rules 91 to 101. True when one of them has made the call.
bool lastFitRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const char ls = ctx.longStrain;
    const std::int32_t aces = ctx.aces();
    const bool ours = byActingSeat(ctx.bidder);
    const std::int32_t cp = g.combinedPoints;
    const char s = ctx.lastStrain;
    // Rule 91. Our strong two with partner's notrump, three aces, 21 points, our six-card suit
    // and a singleton ace: six of our suit.
    if (isOurStrongTwoBid() && aceCount() >= 3 && g.bidderHcp >= 21 && ours &&
        ctx.savedAStrain == kNotrumpLetter && ls == h && ctx.longLen >= 6 && hasSingletonAce()) {
        smallSlamWith(ctx, kNotrumpLetter);
        return true;
    }
    // Rule 92. No bid of ours recorded, our suit opened, their jump bid without their seat mark
    // and the first singleton in their suit: six.
    if (ours && ctx.bidStrain == kUnset && ctx.savedAStrain == h && theirSideMadeJumpBid() &&
        firstSingletonIn(ctx.theirStrain) && theirSeatMark() == kUnset) {
        smallSlamWith(ctx, h);
        return true;
    }
    // Rule 93. Advanced Gerber without Jacoby after our 3NT raise of the major, 20 together,
    // an ace, three kings and the king and queen of trumps: six.
    if (g.levelAdvanced && (s == kSpadeLetter || s == kNotrumpLetter) && gerber() &&
        !ourConvention("myJacoby2NT") && ours && isMajorLetter(h) &&
        savedCallAIs(ctx, '3', kNotrumpLetter) && cp >= 20 && aceCount() >= 1 &&
        kingCount() >= 3 && kingAndQueenOfOurSuit()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 94. Our Blackwood ask after Jacoby 2NT, 20 together, three kings and the king and
    // queen of trumps: six.
    if (majorOrNotrump(s) && isMajorLetter(h) && cp >= 20 && ourConvention("myJacoby2NT") &&
        ctx.savedDLevel < '4' && savedCallAIs(ctx, '2', kNotrumpLetter) &&
        kingAndQueenOfOurSuit() && lastBlackwoodAsker() && kingCount() >= 3) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 95. Our Blackwood ask after our last bidder's two-level opening in our suit and a
    // three-level saved call D, the king and queen of trumps and a singleton (an honour needs
    // 22 together): six.
    if (majorOrNotrump(s) && cp >= 19 && ctx.savedDLevel == '3' &&
        ctx.savedAStrain != ctx.bidStrain && ourSavedCallA(kCallLetter) == ctx.bidder &&
        ctx.savedALevel == '2' && ctx.savedAStrain == h && kingAndQueenOfOurSuit() &&
        lastBlackwoodAsker() && hasSingleton() && (cp >= 22 || !singletonHonourNotAce())) {
        smallSlamWith(ctx, h);
        return true;
    }
    // Six of saved call D's strain needs a strain there.
    const bool savedDBid = namesStrain(ctx.savedDStrain);
    // Rule 96. Our Gerber ask after two clubs and a two-diamond response over their values, a
    // six-card suit, 26 together and shortness: six of saved call D's strain.
    if ((isMinorLetter(s) || s == kNoStrain) && h == kNoStrain && ctx.longLen >= 6 && cp >= 26 &&
        lastGerberAsker() && theirSideFlagFBit() && ourLastBidTwoClubs(ctx) &&
        savedCallAIs(ctx, '2', kDiamondLetter) && savedDBid &&
        (hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || cp >= 28)))) {
        sixOfSavedCallD(ctx);
        return true;
    }
    // Rule 97. Two singletons or two voids after 3NT in saved call E and three aces in the
    // hand: six of saved call D's strain.
    if ((twoOrMoreSingletons() || twoOrMoreVoids()) && ourSavedCallE(kCallLevel) == '3' &&
        ourSavedCallE(kCallStrain) == kNotrumpLetter && aceCount() >= 3 && savedDBid) {
        sixOfSavedCallD(ctx);
        return true;
    }
    // Rule 98. Our Blackwood ask after partner's 4NT in saved call A, his bid in our suit, its
    // king and two short suits: six of our suit.
    if (majorOrNotrump(s) && cp >= 19 && ourSavedCallA(kCallLetter) != ctx.bidder &&
        savedCallAIs(ctx, '4', kNotrumpLetter) && ctx.bidStrain == h &&
        holdsKingInOurHighestSuit() && lastBlackwoodAsker() &&
        ((hasVoid() && hasSingleton()) || twoOrMoreSingletons() || twoOrMoreVoids())) {
        smallSlamWith(ctx, kNotrumpLetter);
        return true;
    }
    // Rule 99. Our Gerber ask at stage 5, saved call D in our seven-card suit, three aces
    // between us, ten tricks and two short suits with a void: six of the long suit, as an ask.
    if (ctx.stage == 5 && gerber() && lastGerberAsker() && g.auctionFlagB &&
        ctx.savedDStrain == ls && aces == 3 && h == kNoStrain &&
        (s == kSpadeLetter || s == kNotrumpLetter) && ctx.longLen >= 7 &&
        longSuitTricks(ctx) >= 10 && hasVoid() && (hasSingleton() || twoOrMoreVoids())) {
        sixOfLongSuitAsk(ctx);
        return true;
    }
    // Rule 100. Gerber at stage 4 after our weak two clubs with partner's notrump, a seven-card
    // suit, the queen second in clubs and rule 79's points: six of the long suit, as an ask.
    if (gerber() && ctx.longLen >= 7 && h == kNoStrain && ctx.stage == 4 && ours &&
        ourConvention("myTwoWeakBidF") && ourLastBidTwoClubs(ctx) && aces >= 3 &&
        sixCardsHeadedByQueenInOurLastBid(ctx) && ctx.savedAStrain == kNotrumpLetter &&
        weakTwoSlamPoints()) {
        sixOfLongSuitAsk(ctx);
        return true;
    }
    // Rule 101. A two-over-one and a jump bid in our major with the forcing notrump, three aces
    // between us, 19 together, three kings and saved call A's suit headed by the king: six.
    if (ourSideMadeTwoOverOne() && ctx.bidStrain == h && isMajorLetter(h) && aces == 3 &&
        ourSideMadeJumpBid() && cp >= 19 && kingCount() >= 3 &&
        cardOf(ctx.savedAStrain, 1) >= kKing && ourConvention("myForcing1NTF")) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

}  // namespace

bool slamRulesWithoutAllAces(SlamDecisionContext& ctx) {
    if (longSuitAndKingAskRules(ctx)) return true;
    if (threeAceShortnessRules(ctx)) return true;
    if (strongHandAndTwoBidRules(ctx)) return true;
    if (fitAndControlRules(ctx)) return true;
    if (lastFitRules(ctx)) return true;
    // Rules 102 to 112 set the level, the strain rules choose the strain, and the closing step
    // makes the call.
    slamLevelAndStrainRules(ctx);
    return true;
}
