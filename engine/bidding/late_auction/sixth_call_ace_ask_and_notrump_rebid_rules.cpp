// The sixth call's rules 58 to 85: a pass at the seventh call over a game when Roman Key Card
// is off, ace asks and slam bids with a good fit, the game-forcing rebids when our side has
// named no suit, notrump rebids after partner's two- and three-level bids, passes of weak
// hands, the replies after the opponents' Jacoby transfer over our notrump, a direct six with
// a maximum notrump opening and a shortage, and three rules of the seventh call.
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The n-th card of partner's last-call suit in our hand; 0 when there is none.
Rank partnerSuitCard(std::int32_t n) {
    return workRank(partnerLastCallStrainIndex(), n);
}

// Two aces, or one with the king of our highest suit.
bool twoAcesOrAceAndKing() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

// Rule 58. The seventh call without Roman Key Card: the game partner chose in his suit stands.
void seventhCallGamePass(SixthCallRuleSetContext& c) {
    if (c.stage == 6 && !ourConvention("myRKCF") && isSuitLetter(c.highSuit) && c.gameForcing &&
        isGameContract() &&
        (c.lastBid.strain == c.savedD.strain ||
         (ourSeatMark() == bidderLetter() && c.lastBid.level == '2' &&
          c.lastBid.strain == c.theirBid.strain)) &&
        c.savedD.strain == c.lastCall.strain) {
        return sixthPass(c);
    }
}

// Rules 59 and 60: a good fit and 19 points or more ask for aces.
void goodFitAceAsks(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || g.combinedPoints < 19) return;
    // Rule 59. Five of partner's suit over his 1NT rebid, a good second card in it and a
    // singleton.
    if (g.callLevel <= '4' && isSuitLetter(c.highSuit) && c.highSuit == c.lastCall.strain &&
        c.lastCallLen >= 5 && partnerSuitCard(2) >= kJack && hasSingleton() && c.gameForcing &&
        c.lastBid.strain <= kDiamondLetter && c.savedD.is('1', kNotrumpLetter)) {
        return sixthAceAsk(c);
    }
    // Rule 60. No suit named yet, partner bid his suit three times and we support it: agree it
    // and ask, unless a bare ace of it is our only ace or clubs leave too little room.
    if (c.highSuit == kNoStrain && c.lastCallLen > 0 && g.callLevel <= '4' &&
        c.savedD.strain == c.lastBid.strain && c.lastBid.strain == c.lastCall.strain &&
        (aceCount() >= 3 || c.lastCall.strain != kClubLetter) && !hasVoid() &&
        !(cardOf(c.lastCall.strain, 1) == kAce && cardOf(c.lastCall.strain, 2) == kNoCard &&
          aceCount() == 1)) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthAceAsk(c);
    }
}

// Rules 61 to 64: game forcing with no suit named, partner has bid his suit again.
void gameForcingNoSuitRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || !c.gameForcing || c.highSuit != kNoStrain || !sixthNotGame()) return;
    const bool longMajor = c.longLen >= 7 && sixthLongMajor(c) && workRank(c.longIdx, 3) >= kJack;
    // Rule 61. A long suit of our own, three aces (two with a suit above clubs) and slam values:
    // agree partner's suit and ask.
    if (g.combinedPoints >= 20 && c.lastCallLen <= 2 && c.lastBidLen <= 2 && c.longLen >= 7 &&
        workRank(c.longIdx, 3) >= kJack && c.savedD.strain != c.lastBid.strain &&
        c.lastBid.strain == c.lastCall.strain && c.lastBid.caller == partnerLetter() &&
        (aceCount() >= 3 || (aceCount() >= 2 && c.longSuit > kClubLetter)) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthAceAsk(c);
    }
    // Rules 62 to 64 share these terms; when they hold one of the three always bids.
    const bool fitOrOwnMajor =
        c.lastCallLen >= 2 || (c.lastCallLen == 1 && partnerSuitCard(1) >= kJack) || longMajor;
    if (c.savedD.strain == c.lastBid.strain || c.lastBid.strain != c.lastCall.strain ||
        !fitOrOwnMajor) {
        return;
    }
    // Rule 62. A solid enough seven-card major of our own: bid it.
    if (longMajor) return sixthBid(c, c.longSuit);
    // Rule 63. A 4-4-4-1 hand of 22 or more: the lowest of diamonds, hearts and spades that our
    // side has not named as its first or its fourth-call suit, with the strong-bid mark.
    if (g.bidderHcp >= 22 && notFour441() == 0) {
        const auto unnamed = [&c](char suit) {
            return c.savedA.strain != suit && c.savedE.strain != suit;
        };
        const char suit = unnamed(kDiamondLetter) ? kDiamondLetter
                          : unnamed(kHeartLetter) ? kHeartLetter
                                                  : kSpadeLetter;
        setOurSideFlagB();
        return sixthBid(c, suit);
    }
    // Rule 64. Agree partner's suit; ask for aces with a fit toward a slam, else bid it.
    raiseOurHighestSuitBid(c.lastCall.strain);
    const std::int32_t aces = aceCount();
    const bool kingOfHisSuit = partnerSuitCard(1) == kKing;
    const bool afterHisJumpShift = g.combinedPoints >= 13 && c.partnerJumpShift &&
                                   g.callLevel <= '4' &&
                                   (aces >= 2 || (aces == 1 && kingOfHisSuit));
    const bool afterHisMeaning =
        g.combinedPoints >= 16 && g.userCallMeaningA && g.callLevel <= '4' &&
        (aces >= 2 || (aces == 1 && c.lastCall.strain != kClubLetter && kingOfHisSuit));
    const bool slamValues = g.combinedPoints >= 21 && aces >= 3 && c.lastCallLen >= 3 &&
                            c.savedD.strain != c.lastBid.strain &&
                            c.lastCall.strain == c.lastBid.strain && !slamAskUnsafe();
    if (afterHisJumpShift || afterHisMeaning || slamValues) return sixthAceAsk(c);
    sixthBid(c, c.lastCall.strain);
}

// Rules 65 and 66: the remaining fit rules of the sixth call.
void remainingFitRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    // Rule 65. Partner's 3NT after he bid his suit twice, no suit longer than five, 19 points,
    // two aces and no void: ask with the conventions suspended (the ask becomes 4C).
    if (c.lastCall.is('3', kNotrumpLetter) && c.lastBid.strain == c.savedD.strain &&
        c.longLen <= 5 && c.highSuit == kNoStrain && g.bidderPoints >= 19 && aceCount() >= 2 &&
        !hasVoid()) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    // Rule 66. Partner raised our suit to three in a game-forcing auction, a six-card suit and
    // slam values: cue-bid an ace.
    if (c.gameForcing && c.lastCall.strain == c.highSuit && c.lastCall.level == '3' &&
        sixthNotGame() && c.lastBid.strain == c.savedD.strain && c.longLen >= 6 &&
        g.combinedPoints >= 19 && aceCount() >= 1) {
        return sixthCueBid(c);
    }
}

// Rules 67 to 70: slam tries and rebids of the sixth call after a one-level start.
void oneLevelStartRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const bool quietAuction = !c.twoOverOne && !c.jumpBid && !c.partnerJumpShift;
    // Rule 67. Partner's jump shift, his 2NT and his raise to four of our suit after our one
    // bid: ask for aces with values or shortness, two aces (or one and our trump king), and
    // no void in an unbid suit.
    if (g.levelAdvanced && c.partnerJumpShift && c.lastBid.strain <= kDiamondLetter &&
        c.lastCall.strain == c.highSuit && c.lastCall.level == '4' &&
        c.savedD.is('2', kNotrumpLetter) &&
        (g.combinedPoints >= 14 || (g.combinedPoints >= 10 && shortSomewhere())) &&
        twoAcesOrAceAndKing() && ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        !voidInUnbidSuit()) {
        return sixthAceAsk(c);
    }
    // Rule 68. A 5-4 hand of 12 to 15 that can play notrump: with a club singleton over
    // partner's clubs after our notrump and a diamond stopper, or with a minor singleton over
    // partner's notrump after his diamonds.
    const char singleton = suitWithLength(1);
    const bool clubsAfterOurNotrump = c.savedD.strain == kNotrumpLetter && g.callLevel <= '3' &&
                                      c.lastBid.strain == kClubLetter &&
                                      c.lastCall.strain == kClubLetter &&
                                      singleton == kClubLetter && suitStopper(kDiamonds);
    const bool notrumpAfterHisDiamonds = c.savedD.strain == kClubLetter && g.callLevel == '2' &&
                                         c.lastBid.strain == kDiamondLetter &&
                                         c.lastCall.strain == kNotrumpLetter &&
                                         (singleton == kDiamondLetter || singleton == kClubLetter);
    if (c.highSuit == kNoStrain && c.savedA.strain != kNotrumpLetter && c.lastBid.level == '1' &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter && quietAuction &&
        (clubsAfterOurNotrump || notrumpAfterHisDiamonds) && g.bidderPoints >= 12 &&
        g.bidderPoints <= 15 && isFiveFour()) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 69. No suit named, partner repeats his one-level suit, a weak hand with shortness:
    // pass.
    if (c.highSuit == kNoStrain && c.lastBid.level == '1' && quietAuction &&
        c.savedD.strain != c.lastBid.strain && c.lastBid.strain == c.lastCall.strain &&
        g.bidderHcp <= 11 && shortSomewhere() && c.longLen <= 5) {
        return sixthPass(c);
    }
    // Rule 70. Partner raised our jump-rebid major to four, shortness and aces: cue-bid.
    if (c.jumpBid && c.lastBid.strain >= kHeartLetter && c.lastCall.strain == c.highSuit &&
        c.lastCall.level == '4' && c.savedD.strain != c.highSuit &&
        c.lastBid.strain == c.highSuit && c.savedA.strain != c.highSuit &&
        c.savedE.strain == c.highSuit && g.combinedPoints >= 15 && shortSomewhere() &&
        twoAcesOrAceAndKing() && ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1') {
        return sixthCueBid(c);
    }
}

// Rules 71 to 73: a long suit at the seventh call, our diamonds over partner's 3NT, and clubs
// over partner's five of a major.
void longSuitAndVoidRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    // Rule 71. The seventh call after partner's mark and our 3NT: our own long suit.
    if (g.auctionCharD == partnerLetter() && g.callLevel <= '4' &&
        c.lastBid.strain >= kHeartLetter && c.longLen >= 6 && c.stage == 6 &&
        c.lastCall.strain == c.highSuit && c.lastCall.strain <= kDiamondLetter &&
        g.combinedPoints >= 19 &&
        ourSavedCallF(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 72. Partner's 3NT after our diamonds twice in a two-over-one jump auction, with a
    // void: clubs with short diamonds, else diamonds agreed.
    if (c.highSuit == kNoStrain && c.lastBid.level == '1' && c.lastCall.is('3', kNotrumpLetter) &&
        c.twoOverOne && c.jumpBid && !c.partnerJumpShift && c.lastBid.strain == kDiamondLetter &&
        c.savedD.strain == kDiamondLetter && c.savedE.strain != c.savedA.strain && hasVoid()) {
        if (c.lastBidLen < 3) return sixthBid(c, kClubLetter);
        return sixthRaiseAndBid(c, kDiamondLetter);
    }
    // Rule 73. Partner's jump shift and five of his major after bidding it twice, with support:
    // clubs.
    if (sixthNoSuitBranch(c) && c.lastBid.strain == c.lastCall.strain &&
        c.lastBid.strain != kNotrumpLetter && c.partnerJumpShift &&
        c.savedD.strain != c.lastCall.strain && c.lastCall.level == '5' &&
        isMajorLetter(c.lastCall.strain) && c.theirBid.caller == kUnset && c.lastCallLen >= 2 &&
        c.lastBidLen >= 2 && g.combinedPoints >= 14) {
        return sixthBid(c, kClubLetter);
    }
}

// Rules 74 to 78: passes of weak hands and notrump rebids after partner's clubs.
void weakPassAndNotrumpRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    // The notrump rebid of rules 75 to 77: the opponents silent, our side's fourth-call strain
    // not its first, no void, ten or more and not a two-suiter.
    const bool notrumpHand = c.highSuit == kNoStrain && c.theirBid.caller == kUnset &&
                             c.savedE.strain != c.savedA.strain && !hasVoid() &&
                             g.bidderHcp >= 10 && !sixthTwoSuiter();
    // Rule 74. Partner passed after the opponents competed over our notrump; a weak hand passes.
    if (c.stage == 5 && c.lastCall.strain == kNoStrain && theirSideBidFlag() &&
        g.callLevel >= '3' && c.savedA.strain == kNotrumpLetter && g.bidderHcp <= 12 &&
        !c.partnerJumpShift) {
        return sixthPass(c);
    }
    // Rule 75. Partner's clubs, his new minor at the two level, no jump: notrump.
    if (c.stage == 5 && c.lastCall.strain <= kDiamondLetter && !g.levelAdvanced &&
        g.callLevel == '2' && c.lastBid.strain == kClubLetter &&
        c.lastCall.strain != c.savedD.strain && c.lastBid.strain != c.savedD.strain &&
        notrumpHand) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 76. Partner's clubs again, then his minor with the level advanced, below three
    // notrump: notrump.
    const bool roomBelowNotrump =
        c.lastCall.strain <= kDiamondLetter &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter));
    if (c.stage == 5 && roomBelowNotrump && g.levelAdvanced && c.lastBid.strain == kClubLetter &&
        c.lastBid.strain == c.savedD.strain && c.lastCall.strain != c.savedD.strain &&
        notrumpHand) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 77. The seventh call after our minor and partner's notrump: pass above the two level
    // or without 15; else a long suit of our own with two singletons, or notrump.
    const bool afterOurMinor =
        (!g.levelAdvanced && c.lastBid.strain != c.savedD.strain && g.callLevel < '3') ||
        (g.levelAdvanced && c.lastBid.strain == c.savedD.strain);
    if (c.stage == 6 && c.lastBid.caller == bidderLetter() && c.lastCall.strain == kNotrumpLetter &&
        c.lastBid.strain <= kDiamondLetter && afterOurMinor && notrumpHand) {
        if (g.callLevel > '2' || g.bidderPoints < 15) return sixthPass(c);
        if (c.lastCall.level == '2' && c.longLen >= 7 && workRank(c.longIdx, 3) >= kTen &&
            hasTwoOrMoreSingletons()) {
            return sixthBid(c, c.longSuit);
        }
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 78. The opponents redoubled after partner's pass, our double already made, a
    // passed right-hand opponent: pass.
    if (c.stage == 5 && c.lastBid.level == '1' && !c.twoOverOne && !c.jumpBid &&
        !c.partnerJumpShift && g.callBidder == 'Z' && c.highSuit == kNoStrain &&
        c.lastCall.strain == kNoStrain && c.savedD.strain != c.lastBid.strain && c.longLen <= 5 &&
        rhoIsPassedHand() &&
        ourSavedCallE(static_cast<std::int32_t>(kCallLetter)) == partnerLetter() && hasDoubled()) {
        return sixthPass(c);
    }
}

// Rules 79 to 82: after the opponents' transfer over our notrump, and slam bids.
void transferAndSlamRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    // Rules 79 and 80: partner bid our suit again after the opponents' transfer over our
    // notrump response.
    const bool afterTheirTransfer =
        g.callLevel <= '3' && c.lastBid.strain != c.highSuit && c.lastCall.strain == c.highSuit &&
        isStrainChar(c.theirBid.strain) && c.savedE.strain == kNotrumpLetter &&
        c.savedD.strain != c.lastBid.strain && c.savedD.strain != c.highSuit;
    if (afterTheirTransfer) {
        const bool theirSuitHeld = checkTheirJacobyTransfer(false);
        // Rule 79. Ten or more and their shown suit held: notrump, unless a passed hand with a
        // suit of five.
        if (g.bidderHcp >= 10 && theirSuitHeld &&
            (!isPassedHand() || c.highSuit == kNoStrain || c.longLen <= 4)) {
            return sixthBid(c, kNotrumpLetter);
        }
        // Rule 80. Their suit not held and 12 or less: pass.
        if (g.combinedPoints <= 12 && !theirSuitHeld) return sixthPass(c);
    }
    // Rule 81. Partner's jump shift, his 2NT and his raise to three of our suit: ask for aces
    // with a singleton (an honour singleton needs 15), and two aces or one with the trump king.
    if (c.theirBid.caller == kUnset && c.savedE.strain != c.highSuit &&
        c.lastBid.strain <= kDiamondLetter && c.lastBid.level == '1' && c.partnerJumpShift &&
        c.savedD.is('2', kNotrumpLetter) && isSuitLetter(c.highSuit) &&
        c.lastCall.strain == c.highSuit && c.lastCall.level == '3' && hasSingleton() &&
        (!singletonHonourNotAce() || g.combinedPoints >= 15) && twoAcesOrAceAndKing() &&
        !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 82. Our maximum notrump opening, partner's suit after our 3NT, two aces and a
    // shortage: six of it.
    const std::int32_t hcp = g.bidderHcp;
    const bool maximum = hcp >= 20 || (hcp >= 17 && ourConvention("myT15_17")) ||
                         (hcp >= 16 && ourConvention("myT16_18"));
    if (c.lastBid.strain == kNotrumpLetter && g.auctionFlagB && maximum && aceCount() >= 2 &&
        c.lastCall.strain == c.highSuit && g.callLevel <= '5' &&
        ourSavedCallF(static_cast<std::int32_t>(kCallLevel)) == '3' &&
        ourSavedCallF(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter &&
        shortSomewhere()) {
        return sixthBidAt(c, '6', c.highSuit);
    }
}

// Rules 83 to 85: the seventh call.
void seventhCallRules(SixthCallRuleSetContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 6) return;
    const bool savedF3NT = ourSavedCallF(static_cast<std::int32_t>(kCallLevel)) == '3' &&
                           ourSavedCallF(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter;
    // Rule 83. Partner raised our minor after our 3NT, five of it and an ace: the cheapest cue
    // bid, else the cheapest bid in the minor.
    if (isSuitLetter(c.highSuit) &&
        (c.partnerJumpShift || (c.lastBid.strain == c.savedD.strain && c.savedE.level == '3')) &&
        g.combinedPoints >= 14 && c.lastCall.strain == c.highSuit &&
        c.lastBid.strain <= kDiamondLetter && c.lastBid.strain == c.highSuit &&
        c.lastCallLen >= 5 && aceCount() >= 1 && savedF3NT && g.callLevel != '5') {
        sharedGlobal().newBidLevel = '1';
        return sixthCueBid(c);
    }
    // Rule 84. Partner's 3NT after his suit twice: our solid seven-card suit over his bid,
    // else pass.
    if (c.lastBid.strain == c.savedD.strain &&
        ourSavedCallF(static_cast<std::int32_t>(kCallStrain)) == c.savedD.strain &&
        c.lastCall.is('3', kNotrumpLetter)) {
        if (c.longLen >= 7 && workRank(c.longIdx, 3) == kQueen && currentBidByPartner()) {
            return sixthBid(c, c.longSuit);
        }
        return sixthPass(c);
    }
    // Rule 85. Partner's mark with our suit agreed: ask with slam values, else pass a game or
    // bid our suit.
    if (g.userCallMeaningA && g.auctionCharD == partnerLetter() && isSuitLetter(c.highSuit)) {
        const bool slamValues =
            g.combinedPoints >= 22 ||
            (g.combinedPoints >= 19 && hasSingleton() && !singletonHonourNotAce());
        if (slamValues && !slamAskUnsafe()) return sixthAceAsk(c);
        if (isGameContract()) return sixthPass(c);
        return sixthBid(c, c.highSuit);
    }
}

}  // namespace

void sixthCallAceAskAndNotrumpRebidRules(SixthCallRuleSetContext& c) {
    using Run = void (*)(SixthCallRuleSetContext&);
    static constexpr Run kRuns[] = {
        seventhCallGamePass,      // rule 58
        goodFitAceAsks,           // rules 59, 60
        gameForcingNoSuitRules,   // rules 61 to 64
        remainingFitRules,        // rules 65, 66
        oneLevelStartRules,       // rules 67 to 70
        longSuitAndVoidRules,     // rules 71 to 73
        weakPassAndNotrumpRules,  // rules 74 to 78
        transferAndSlamRules,     // rules 79 to 82
        seventhCallRules,         // rules 83 to 85
    };
    for (Run run : kRuns) {
        if (!c.open()) return;
        run(c);
    }
}
