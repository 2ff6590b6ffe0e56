// The answer to partner's 1NT in competition: the competitive double of their three-level
// bid, completing our transfer once partner has answered it, the Advanced slam tries after
// partner's jump shift, the calls over their natural double of partner's notrump, and the weak
// hand's rescue into a long suit.
#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/bidding/notrump/suit_over_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

using Resume = NotrumpResponseResume;

// The combined points of the range: at most 10, 7 or 6 (at most 8 for the 12-14 notrump when
// partner carries our seat mark) lets the hand pass partner's jump shift.
bool tooWeakForPartnersJumpShift() {
    const AGlobal& g = sharedGlobal();
    const int weakCap = ourSeatMarkIsPartner() ? 9 : 11;
    if (!ourRangeBelow(g.combinedPoints, weakCap, 8, 7)) return false;
    // A balanced hand with exactly 10, 7 or 6 points and three nines and tens plays on.
    const bool exactly =
        ourRangeAtLeast(g.bidderPoints, 10, 7, 6) && ourRangeBelow(g.bidderPoints, 11, 8, 7);
    return !(exactly && isBalanced() && countNinesAndTens() >= 3);
}

// The ace ask after partner's jump shift (rules 6.2c and 6.2d).
void askAfterJumpShift(OneNotrumpResponseContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    clearOurSideFlagC();
}

// The rescue after their natural double of partner's 1NT: a jump in a long suit, the unusual
// notrump with the minors, a redouble with a suit to run to, a bid of the suit, the range's
// transfer, or a pass. The redouble is made here (returnAtOnce).
void bidOverNaturalDoubleOfNotrump(Flag& decided, Flag& passChosen, Flag& returnAtOnce,
                                   char& strain, const OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const auto choose = [&](char level, char bidStrain) {
        g.newBidLevel = level;
        strain = bidStrain;
        decided = 1;
    };
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    // a. Six cards and 5 to 7 HCP: the jump to three in a major, or in an eight-card minor.
    if (length >= 6 && g.callLevel == '1' && g.bidderHcp >= 5 && g.bidderHcp <= 7 &&
        (isMajorLetter(longest) ||
         (length >= 8 && ourRangeAtLeast(g.combinedPoints, 14, 11, 10)))) {
        choose('3', longest);
        setJumpShift(longest);
        return;
    }
    const char bidSuit = twoSuiterBidSuit();
    // b. The minors, diamonds six or the two-suiter's suit: the unusual notrump.
    if ((ctx.twoSuiterTop == kDiamondLetter && lengthOf(kDiamondLetter) >= 6) ||
        bidSuit == kDiamondLetter) {
        choose('1', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return;
    }
    const bool suitToShow = ctx.twoSuiterTop != '0' || length >= 5 || bidSuit != '0';
    // c. A suit to run to and six HCP: redouble, made here.
    if (suitToShow && g.bidderHcp >= 6) {
        g.doubleCallMark = 1;
        recordDoubleOrRedouble();
        saveCallE();
        markLastBidder();
        incOurStage();
        returnAtOnce = 1;
        decided = 1;
        return;
    }
    // d. Without transfers (or a long minor when they show the majors only): the suit.
    const bool jtb = ourConvention("myJTBF");
    if (suitToShow && (!jtb || (ourConvention("myMajOnly") && isMinorLetter(longest)))) {
        for (char major : {kSpadeLetter, kHeartLetter}) {
            if (longest == major || ctx.twoSuiterTop == major || bidSuit == major) {
                choose('1', major);
                return;
            }
        }
        if (isMinorLetter(longest)) {
            choose('1', longest);
            return;
        }
    }
    // e. With transfers the range's transfer or jump; failing that, a pass.
    if (jtb) {
        char chosen = kNoStrain;
        bidAfterNotrumpRange(chosen);
        if (chosen != kNoStrain) {
            strain = chosen;
            decided = 1;
            return;
        }
    }
    decided = 1;
    passChosen = 1;
}

}  // namespace

void competitionAfterDoubleGroup(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 3. Partner has answered our transfer and an opponent has doubled: run to a suit, bid
    // notrump or pass, at the cheapest level; a choice either way.
    if (!g.auctionFlagB || !anOpponentHasDoubled() || g.auctionFlagG) return;
    g.newBidLevel = '1';
    Flag noBid = 0;
    chooseSuitOverDouble(noBid, ctx.strain);
    if (noBid) ctx.passChosen = 1;
    ctx.decided = 1;
}

NotrumpResponseResume competitiveRaiseGroup(OneNotrumpResponseContext& ctx) {
    // 4. Their bid at the three level or higher (not Cappelletti's three-level bid under
    // Lebensohl): the competitive double, made here.
    if (ourConvention("myLebensohlF") && theyPlay("myCappellettiF") && ctx.theirBidLevel == '3') {
        return Resume::NextGroup;
    }
    if (!isLevelChar(ctx.theirBidLevel) || ctx.theirBidLevel < '3') return Resume::NextGroup;
    doubleTheirCompetitiveBid(ctx.decided);
    if (!ctx.decided) return Resume::NextGroup;
    finishCallBookkeeping();
    saveCallE();
    return Resume::CallMade;
}

NotrumpResponseResume transferCompletionGroup(OneNotrumpResponseContext& ctx, bool& redoubleTest) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagB) return Resume::NextGroup;
    // 5.1 With the completion mark, their double and partner's lead-directing mark, only 5.5.
    // 5.5 Our transfer answered and doubled after partner's lead-directing mark: a major of
    // five or a good four, else the longest suit.
    if (g.auctionFlagH && anOpponentHasDoubled() && g.auctionFlagG) {
        const char suit = unbidSuitFiveOrGoodFourExcept();
        ctx.choose('1', isMajorLetter(suit) ? suit : ctx.longestStrain);
        return Resume::NextGroup;
    }
    // 5.2 An equal two-suiter: the other five-card or good four-card suit.
    if (g.auctionFlagH && ctx.twoSuiterTop != '0' && ourRangeAtLeast(g.bidderHcp, 13, 10, 9)) {
        const char suit = unbidSuitFiveOrGoodFourExcept();
        if (suit != kNoStrain) {
            ctx.choose('1', suit);
            setOurSideFlagB();
            return Resume::NextGroup;
        }
    }
    // 5.3 Without the completion mark the redouble test of the Advanced group follows.
    if (!g.auctionFlagH) {
        redoubleTest = true;
        return Resume::NextGroup;
    }
    // 5.4 The suit the contract transfers to.
    const char target = transferTargetOfCall(true);
    if (!isSuitLetter(target)) return Resume::NextGroup;
    const std::int32_t length = lengthOf(target);
    // a. Six cards and game values: four of it, checked by the holding in their suit when
    // partner has noted a suit to lead.
    if (length >= 6 && ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
        const bool leadNoted =
            g.partnerContractStrain != 0 &&
            (g.partnerContractStrain == strainIndex(target) || g.combinedPoints < 13);
        if (!leadNoted || checkTheirJacobyTransfer(true)) {
            ctx.choose('4', target);
            return Resume::NextGroup;
        }
    }
    // b. Fewer than five cards: the suit at the cheapest level.
    if (length < 5) {
        ctx.choose('1', target);
        return Resume::NextGroup;
    }
    // c. Five or more: three of it with invitational values.
    ctx.choose(ourRangeAtLeast(g.combinedPoints, 10, 7, 6) ? '3' : '1', target);
    return Resume::NextGroup;
}

NotrumpResponseResume advancedSlamTriesGroup(OneNotrumpResponseContext& ctx, bool redoubleTest) {
    AGlobal& g = sharedGlobal();
    // 6.1 Partner doubled and redoubled: the suit the contract transfers to.
    if (redoubleTest && g.doublerLetter == partnerLetter() &&
        g.redoublerLetter == partnerLetter()) {
        const char target = transferTargetOfCall(true);
        if (isSuitLetter(target)) {
            ctx.choose('1', target);
            return Resume::NextGroup;
        }
    }
    // 6.2 Partner's jump shift after our transfer was answered.
    if (!g.auctionFlagB || !partnerMadeJumpShift()) return Resume::NextGroup;
    // a. Too weak: pass, unless a later rule finds a call.
    if (tooWeakForPartnersJumpShift()) {
        ctx.passChosen = 1;
        return Resume::NextGroup;
    }
    // b. The call in progress: the suit of our saved call D.
    g.newBidLevel = '1';
    ctx.strain = ourSavedCallD(kCallStrain);
    const std::int32_t aces = aceCount();
    const bool majorAgreed = isMajorLetter(ctx.ourHighestSuit);
    // c. Slam values and the aces or agreed honours: ask for aces.
    const bool slamValues = ourRangeAtLeast(g.combinedPoints, 19, 16, 15) ||
                            (majorAgreed && hasSingleton() && !singletonHonourNotAce() &&
                             ourRangeAtLeast(g.combinedPoints, 17, 14, 13));
    if (slamValues &&
        (aces >= 2 || (aces == 1 && (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()))) &&
        !slamAskUnsafe()) {
        askAfterJumpShift(ctx);
        return Resume::NextGroup;
    }
    // d. A major agreed below the five level, slam values and no void: ask for aces.
    if (g.callLevel < '5' && majorAgreed && ourRangeAtLeast(g.combinedPoints, 19, 16, 15) &&
        !hasVoid()) {
        askAfterJumpShift(ctx);
        return Resume::NextGroup;
    }
    // e. A good six-card suit beside an agreed major: six of the saved suit with a void, else
    // the saved suit.
    if (g.callLevel <= '4' && goodSixCardSuit(ctx) && ctx.longestStrain != ctx.theirBidStrain &&
        majorAgreed && namesStrain(ctx.strain)) {
        const bool slam = ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && hasVoid();
        ctx.choose(slam ? '6' : '1', ctx.strain);
    }
    return Resume::NextGroup;
}

NotrumpResponseResume naturalDoubleGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 7. Their natural double of partner's notrump (neither Brozel nor D.O.N.T.).
    if (!theyDoubledLast() || theyPlay("myBrozelF") || theyPlay("myD_O_N_TF")) {
        return Resume::NextGroup;
    }
    // 7.1 With transfers, one major longer and of five cards: the range's transfer.
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (!g.auctionFlagB && ourConvention("myJTBF") && spades != hearts &&
        (spades >= 5 || hearts >= 5) && ourRangeAtLeast(g.combinedPoints, 11, 8, 7)) {
        char strain = kNoStrain;
        bidAfterNotrumpRange(strain);
        if (strain != kNoStrain) {
            ctx.choose(strain);
            return Resume::NextGroup;
        }
    }
    // 7.2 Against a strong notrump: the rescue.
    if (ourConvention("myT12_14")) return Resume::NextGroup;
    bidOverNaturalDoubleOfNotrump(ctx.decided, ctx.passChosen, ctx.returnAtOnce, ctx.strain, ctx);
    return ctx.returnAtOnce ? Resume::CallMade : Resume::PostDecision;
}

NotrumpResponseResume weakRescueGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool jtb = ourConvention("myJTBF");
    const bool majorsOnly = ourConvention("myMajOnly");
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    // 8. Entry: their double, five HCP at most, not D.O.N.T., and a suit to run to outside
    // their suits that neither the transfers nor the majors-only style keeps.
    const bool twoSuiterOutside = ctx.twoSuiterTop != '0' && ctx.twoSuiterTop != ctx.theirStrain &&
                                  ctx.twoSuiterTop != ctx.theirBidStrain;
    const bool transferredOutside =
        g.auctionFlagB && jtb && longest != ctx.theirStrain && longest != ctx.theirBidStrain;
    const bool keptForTransfers =
        length >= 5 && !g.auctionFlagB && jtb &&
        (isMajorLetter(longest) || (isMinorLetter(longest) && !majorsOnly));
    const bool clubsKept = longest == kClubLetter && (!jtb || majorsOnly);
    const bool shortMinorKept = isMinorLetter(longest) && length < 8 && jtb && majorsOnly;
    if (!theyDoubledLast() || g.bidderHcp > 5 || theyPlay("myD_O_N_TF") ||
        !(twoSuiterOutside || transferredOutside) || keptForTransfers || clubsKept ||
        shortMinorKept) {
        return Resume::NextGroup;
    }
    // 8.1 No suit of five: pass.
    if (ctx.twoSuiterTop == '0' && length < 5) {
        ctx.pass();
        return Resume::NextGroup;
    }
    // 8.2 Their defence, or the points, decide whether to run.
    const bool run =
        (ourConvention("myT12_14") &&
         (theyPlay("myCappellettiF") || theyPlay("myAstroF") || theyPlay("myNaturalF"))) ||
        theyPlay("myRpstraF") || theyPlay("myBeckerF") || theyPlay("myBrozelF") ||
        theyPlay("myLandyF") || theyPlay("myTransf_overF") || g.bidderPoints >= 8 ||
        (ourConvention("myT16_18") && g.bidderPoints >= 4) ||
        (ourConvention("myT15_17") && g.bidderPoints >= 5);
    if (!run) {
        ctx.pass();
        return Resume::NextGroup;
    }
    const char strain = ctx.twoSuiterTop != '0' ? ctx.twoSuiterTop : longest;
    // 8.3 With transfers a major (or any suit without majors-only) goes to the transfers.
    if (!g.auctionFlagB && jtb && (isMajorLetter(strain) || !majorsOnly)) {
        return Resume::TransferGroup;
    }
    // 8.4 Seven cards and ten tricks with the length: game in the suit.
    char level = '1';
    if (length >= 7 && playingTricksLongSuit() + length >= 10) {
        level = isMajorLetter(strain) ? '4' : '5';
    }
    // 8.5 The passes: their game against a weak notrump, or partner's answer to our transfer
    // standing with a weak hand.
    const bool passTheirGame = ourConvention("myT12_14") && g.bidderHcp <= 13 &&
                               !currentBidIsOurs() && !currentBidDoubled() && isGameContract();
    const bool passWithTheirJack = g.auctionFlagB && length < 6 && ourSeatMarkIsPartner() &&
                                   cardOf(ctx.theirBidStrain, 1) == kJack &&
                                   lengthOf(ctx.theirBidStrain) >= 2 &&
                                   ourRangeBelow(g.bidderHcp, 13, 10, 9);
    const bool passTransferStands = g.auctionFlagB && !currentBidDoubled() &&
                                    nextHigherSuitLetter() == strain &&
                                    ourRangeBelow(g.bidderHcp, 13, 10, 9);
    const bool passPartnersBid = g.auctionFlagB && length < 6 && partnersCurrentCall() &&
                                 ourRangeBelow(g.bidderHcp, 10, 7, 6);
    if (passTheirGame || passWithTheirJack || passTransferStands || passPartnersBid) {
        ctx.passChosen = 1;
    }
    // 8.6 Decided: a strong five-card suit before they have bid jumps to three.
    if (length >= 5 && ctx.theirBidLevel == kUnset && !jtb &&
        ourRangeAtLeast(g.bidderPoints, 18, 15, 14)) {
        ctx.choose('3', strain);
        setJumpShift(strain);
        return Resume::NextGroup;
    }
    ctx.choose(level, strain);
    return Resume::NextGroup;
}
