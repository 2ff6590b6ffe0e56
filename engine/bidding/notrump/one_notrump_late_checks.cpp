// The answer to partner's 1NT with game values over their bid, the Cappelletti and notrump
// cases below the four level, and the late checks after the first half of the cascade: the
// redouble state, the weak-notrump double, long minors, slam asks and the Advanced choice
// between transfers, Stayman and 3NT.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Resume = NotrumpResponseResume;

// Two singletons, two voids, or a void and a singleton.
bool twoSuitsShortOrVoid() {
    std::int32_t bareKings = 0;
    return twoShortSuits(bareKings);
}

// The ace ask of the late checks, for the common end to make.
Resume askForAces(OneNotrumpResponseContext& ctx) {
    chooseNotrumpResponseAceAsk(ctx);
    return Resume::LaterGroups;
}

// A five-card minor headed below `rank`.
bool fiveCardMinorHeadedBelow(Rank rank) {
    return (lengthOf(kClubLetter) == 5 && cardOf(kClubLetter, 1) < rank) ||
           (lengthOf(kDiamondLetter) == 5 && cardOf(kDiamondLetter, 1) < rank);
}

// 10.3 Notrump over Cappelletti at the two or three level. Answers false when the rule does
// not apply (the rules over an overcall follow).
bool notrumpOverCappelletti(OneNotrumpResponseContext& ctx, Resume& resume) {
    const AGlobal& g = sharedGlobal();
    const bool values = ourRangeAtLeast(g.bidderPoints, 13, 10, 9);
    const bool lebensohlTwo = ourConvention("myLebensohlF") && g.callLevel == '2';
    if (!theyPlay("myCappellettiF") ||
        !(checkTheirTransferOrBrozel(true) || ctx.theirStrain == kClubLetter) ||
        g.callLevel > '3' || partnersCurrentCall() || !isBalanced() || (lebensohlTwo && !values)) {
        return false;
    }
    if (g.callLevel != '2' && g.callLevel != '3') return false;
    resume = Resume::NextGroup;
    // a. At the three level: notrump with the values, else pass.
    if (g.callLevel == '3') {
        if (values) {
            ctx.choose('1', kNotrumpLetter);
        } else {
            ctx.strain = kNoStrain;
            ctx.pass();
        }
        return true;
    }
    // b. At the two level with the values: a long club suit that plays, else 3NT.
    if (values) {
        const bool clubs = ctx.theirStrain == kClubLetter && ctx.longestStrain == kClubLetter &&
                           ctx.longestSuitLength >= 5 &&
                           playingTricksLongSuit() + ctx.longestSuitLength >= 8 &&
                           stoppedSuitCount(false) < 4;
        if (clubs) {
            ctx.choose('1', kClubLetter);
        } else {
            ctx.choose('3', kNotrumpLetter);
        }
        return true;
    }
    // c. At the two level with fewer points.
    const char longest = ctx.longestStrain;
    ctx.strain = longest;
    const bool t12 = ourConvention("myT12_14");
    if (currentCallIs('2', kClubLetter) && currentCallByOpponent() && g.bidderHcp <= 10 && t12 &&
        ourSeatMarkUnset() && ctx.longestSuitLength >= 5 && cardOf(longest, 2) >= kJack &&
        g.bidderPoints >= 10) {
        ctx.choose('1', longest);
        return true;
    }
    if (g.bidderHcp < 11 && t12 && !ourSeatMarkIsPartner()) {
        ctx.pass();
        return true;
    }
    if (g.bidderHcp >= 8 && ourSeatMarkIsPartner() && isMajorLetter(ctx.theirBidStrain) &&
        lengthOf(kHeartLetter) >= 4 && !currentBidIsOurs() && !currentBidDoubled()) {
        markSideUsedStayman();
        doubleTail(ctx);
        resume = Resume::CallMade;
        return true;
    }
    const bool noFiveCardMajor = lengthOf(kSpadeLetter) < 5 && lengthOf(kHeartLetter) < 5;
    if (ourSeatMarkIsPartner() && !g.auctionFlagB && !currentBidDoubled() &&
        !partnersCurrentCall() && g.bidderPoints >= 7 && g.bidderPoints <= 9 && isBalanced() &&
        ctx.longestSuitLength >= 5 && cardOf(longest, 2) >= kTen && longest > g.callStrain &&
        (isMajorLetter(ctx.theirBidStrain) || ctx.theirBidStrain == kNotrumpLetter ||
         ctx.theirStrain == longest || noFiveCardMajor)) {
        ctx.choose('1', longest);
        return true;
    }
    ctx.choose('2', kNotrumpLetter);
    return true;
}

// Late check 1. Our doubled contract after partner's lead-directing mark. Answers whether it
// decided.
bool redoubleState(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a. Our two-level transfer answered at the three level: the suit, four of it with five.
    if (ctx.ourBidLevel == '2' && ctx.ourBidder == ctx.ourCaller && g.partnerContractStrain != 0 &&
        g.partnerContractLevel == 3 && g.auctionFlagB && ctx.longestSuit != 0) {
        const char target = transferTargetOfCall(true);
        if (isSuitLetter(target)) {
            ctx.choose(lengthOf(target) >= 5 ? '4' : '1', target);
            return true;
        }
    }
    // b. A two-level mark and a weak-topped suit of five at most: 3NT.
    if (g.partnerContractStrain != 0 && g.partnerContractLevel == 2 && g.auctionFlagB &&
        ctx.longestSuit != 0 && ctx.longestSuitLength <= 5 &&
        cardOf(ctx.longestStrain, 1) <= kTen && g.bidderPoints >= 9) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

void gameValuesOverTheirBidGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 9. Their suit bid over partner's bid, which is our side's last bid.
    if (!namesStrain(ctx.theirStrain) || !partnerMadeOurBid(ctx)) return;
    const char longest = ctx.longestStrain;
    // 9.1 A long suit and an ace over Cappelletti: three of it, or six with a void.
    const bool values = g.bidderPoints >= 20 ||
                        (ourConvention("myT15_17") && g.combinedPoints >= 17) ||
                        (ourConvention("myT16_18") && g.bidderPoints >= 16);
    if (values && theyPlay("myCappellettiF") && g.callLevel == '2' && !partnersCurrentCall() &&
        ctx.longestSuitLength >= 5 && longest != ctx.theirBidStrain && aceCount() >= 1) {
        const bool slam = g.callLevel < '5' && ctx.theirStrain == kClubLetter &&
                          goodSixCardSuit(ctx) &&
                          switchedRangeAtLeast(g.combinedPoints, 19, 16, 15) && hasVoid();
        ctx.choose(slam ? '6' : '3', longest);
        if (!slam && longest > ctx.theirStrain) setJumpShift(longest);
        return;
    }
    // 9.2 Game values and a four-card major over their three-level bid.
    if (ourRangeAtLeast(g.combinedPoints, 20, 17, 16) && g.callLevel == '3' &&
        !partnersCurrentCall() && isBalanced()) {
        if (lengthOf(kSpadeLetter) >= 4 && ctx.theirStrain != kSpadeLetter) {
            ctx.choose('1', kSpadeLetter);
        } else if (lengthOf(kHeartLetter) >= 4 && ctx.theirStrain < kSpadeLetter) {
            ctx.choose('1', kHeartLetter);
        }
    }
}

NotrumpResponseResume cappellettiAndNotrumpGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool theirSuitOverPartner = namesStrain(ctx.theirStrain) && partnerMadeOurBid(ctx);
    // 10.1 A five-card major over Cappelletti's clubs.
    if (theirSuitOverPartner && g.bidderHcp >= 10 && theyPlay("myCappellettiF") &&
        ctx.theirStrain == kClubLetter && !partnersCurrentCall() &&
        (isMajorLetter(ctx.longestStrain) || ctx.longestSuit == 0) && ctx.longestSuitLength >= 5) {
        if (g.callLevel < '3') {
            ctx.choose('3', ctx.longestStrain);
            setJumpShift(ctx.longestStrain);
        } else {
            ctx.choose('1', ctx.longestStrain);
        }
        return Resume::NextGroup;
    }
    // 10.2 The rest wants their suit over partner's bid at the three level at most, and seven
    // points.
    if (g.callLevel > '3' || !theirSuitOverPartner || g.bidderPoints < 7) return Resume::NextGroup;
    // 10.3 Notrump over Cappelletti.
    Resume resume = Resume::NextGroup;
    notrumpOverCappelletti(ctx, resume);
    return resume;
}

NotrumpResponseResume lateChecks(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    // 1. The redouble state.
    const bool triedRedoubleState = g.doubleCallMark != 0;
    if (triedRedoubleState && redoubleState(ctx)) return Resume::LaterGroups;
    // 2. The weak-notrump double, made here; or a long minor when both passed hands stand
    // doubled.
    if ((triedRedoubleState || g.redoubleCallMark) &&
        !(ourConvention("myT12_14") && theirSideBidFlag())) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, ctx.decided);
        if (ctx.decided) {
            finishCallBookkeeping();
            saveCallE();
            return Resume::CallMade;
        }
        if (kind == 3 && g.doubleCallMark && isMinorLetter(longest) && length >= 5 &&
            g.callBidder == kDoubledMark && rhoIsPassedHand() && isPassedHand() &&
            ourConvention("myT12_14")) {
            ctx.choose('1', longest);
            return Resume::LaterGroups;
        }
    }
    // 3. An eight-card minor: ask for aces with slam values, else five of it.
    if (isMinorLetter(longest) && length >= 8 && ourRangeAtLeast(g.bidderPoints, 14, 11, 10)) {
        if (acesForLongSuitSlam(ctx) && ourRangeAtLeast(g.combinedPoints, 19, 16, 15)) {
            return askForAces(ctx);
        }
        ctx.choose('5', longest);
        return Resume::LaterGroups;
    }
    // 4. Slam values without a major or a shape to show: ask for aces.
    if (!g.auctionFlagB && (isMinorLetter(longest) || ctx.longestSuit == 0) && length < 7 &&
        ourRangeAtLeast(g.bidderHcp, 19, 16, 15) && ctx.twoSuiterTop == '0' && !hasVoid() &&
        twoSuiterBidSuit() == '0' &&
        (ctx.longestSuit != 0 || ourRangeAtLeast(g.bidderHcp, 20, 17, 16))) {
        return askForAces(ctx);
    }
    // 5. A six-card suit with the jack or better second.
    if (length >= 6 && cardOf(longest, 2) >= kJack) {
        const bool minorEntry =
            isMinorLetter(longest) && ourRangeAtLeast(g.bidderPoints, 14, 11, 10);
        const bool majorEntry = isMajorLetter(longest) && ourConvention("myT15_17") &&
                                g.bidderPoints >= 11 && g.bidderPoints <= 13;
        const bool jtb = ourConvention("myJTBF");
        const bool majorsOnly = ourConvention("myMajOnly");
        const bool slamShape = twoSuitsShortOrVoid();
        // a. (Minor entry.) Slam values and shape with transfers: ask for aces.
        if (minorEntry && !g.auctionFlagB && jtb && !majorsOnly &&
            ourRangeAtLeast(g.combinedPoints, 16, 13, 12) &&
            (length >= 7 || (length == 6 && playingTricksLongSuit() + 6 >= 10)) && slamShape &&
            acesForLongSuitSlam(ctx)) {
            return askForAces(ctx);
        }
        if (minorEntry || majorEntry) {
            // b. With transfers the suit goes to the transfers.
            if (jtb && !g.auctionFlagB && (isMajorLetter(longest) || !majorsOnly)) {
                return Resume::TransferGroup;
            }
            // c. (Minor entry.) Before they bid, without transfers: the jump with a major and
            // shortness.
            if (minorEntry && ctx.theirBidLevel == kUnset && !jtb && fourCardMajor() &&
                voidOrSingleton() && ourRangeAtLeast(g.bidderHcp, 18, 15, 14)) {
                ctx.choose('3', longest);
                setJumpShift(longest);
                return Resume::LaterGroups;
            }
            // d. Stayman with a four-card major.
            const bool goodFourCardMajor =
                (lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kJack) ||
                (lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 1) >= kJack);
            if ((!jtb && fourCardMajor()) || (g.callLevel == '1' && goodFourCardMajor)) {
                chooseStayman(ctx);
                return Resume::LaterGroups;
            }
            // e. Seven cards and two short suits: ask for aces.
            if (!g.auctionFlagB && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) &&
                (!ourConvention("myT16_18") || length >= 7) && length >= 7 && slamShape) {
                return askForAces(ctx);
            }
            // f. Shortness and the aces: ask for aces.
            const std::int32_t aces = aceCount();
            const bool shortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
            const bool acesHeld =
                aces >= 2 || (aces == 1 && longest != kClubLetter &&
                              (cardOf(longest, 1) == kKing || cardOf(longest, 2) == kKing));
            if (!g.auctionFlagB && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && shortness &&
                acesHeld && (aces != 2 || !hasUnsafeDoubletonInUnbidSuit() || hasVoid())) {
                return askForAces(ctx);
            }
            // g. Before they bid: 3NT within the range.
            if ((!jtb || (g.auctionFlagB && !voidOrSingleton())) && ctx.theirBidLevel == kUnset &&
                length < 8 && ourRangeBelow(g.bidderPoints, 19, 16, 15)) {
                ctx.choose('3', kNotrumpLetter);
                return Resume::LaterGroups;
            }
        }
    }
    // 6. The Advanced choice between transfers, Stayman and 3NT.
    return lateCheckSix(ctx);
}

NotrumpResponseResume lateCheckSix(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool jtb = ourConvention("myJTBF");
    const bool majorsOnly = ourConvention("myMajOnly");
    if (ctx.decided || !g.levelAdvanced || g.auctionFlagB || !jtb ||
        !(isMajorLetter(ctx.longestStrain) || !majorsOnly || isMajorLetter(chooseUnbidSuit())) ||
        g.auctionFlagD || ctx.twoSuiterTop != '0' || !rhoPassedSinceMyBid()) {
        return Resume::LaterGroups;
    }
    // Too weak for Stayman or game: the transfers decide.
    if (!ourRangeAtLeast(g.bidderPoints, 11, 8, 7)) return Resume::TransferGroup;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // a. The majors Stayman can find; any other hand goes to the transfers.
    if (!((spades == 4 && hearts <= 4) || (hearts == 4 && spades <= 3) ||
          (spades >= 5 && hearts >= 5))) {
        return Resume::TransferGroup;
    }
    // b. A flat hand with three suits stopped and game values within the range: 3NT.
    const bool gameValues = g.bidderPoints >= 13 ||
                            (ourConvention("myT15_17") && g.bidderHcp >= 10) ||
                            (ourConvention("myT16_18") && g.bidderPoints >= 9);
    if (notFour333() == 0 && stoppedSuitCount(true) >= 3 && gameValues &&
        ourRangeBelow(g.bidderPoints, 18, 15, 14)) {
        ctx.choose('3', kNotrumpLetter);
        return Resume::LaterGroups;
    }
    // c. Stayman with a weak five-card minor beside the major, or both majors.
    const bool combinedGame = g.combinedPoints >= 13 ||
                              (ourConvention("myT15_17") && g.combinedPoints >= 10) ||
                              (ourConvention("myT16_18") && g.bidderPoints >= 9);
    if ((fiveCardMinorHeadedBelow(kTen) && fourCardMajor()) ||
        (fiveCardMinorHeadedBelow(kQueen) && fourCardMajor() && combinedGame) ||
        (bothMajorsFour() && g.callLevel < '3' && ourRangeAtLeast(g.bidderPoints, 11, 8, 7))) {
        chooseStayman(ctx);
        return Resume::LaterGroups;
    }
    // d. A six-card minor without a five-card major: the range's bid; else Stayman with a good
    // four-card major, or the transfers.
    const bool sixCardMinor = lengthOf(kClubLetter) >= 6 || lengthOf(kDiamondLetter) >= 6;
    if (!majorsOnly && sixCardMinor && spades < 5 && hearts < 5) {
        char strain = kNoStrain;
        bidAfterNotrumpRange(strain);
        if (strain != kNoStrain) {
            ctx.choose(strain);
            return Resume::LaterGroups;
        }
        const bool goodMajor = (spades >= 4 && cardOf(kSpadeLetter, 1) >= kQueen) ||
                               (hearts >= 4 && cardOf(kHeartLetter, 1) >= kQueen);
        if (goodMajor && partnersCurrentCall() && ourRangeAtLeast(g.bidderPoints, 11, 8, 7)) {
            chooseStayman(ctx);
            return Resume::LaterGroups;
        }
        return Resume::TransferGroup;
    }
    return Resume::LaterGroups;
}
