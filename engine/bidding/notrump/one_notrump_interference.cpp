// The answer to partner's 1NT when the opponents have come in: the balancing bid with a long
// suit, the calls over a double of partner's notrump, and the calls over an overcall, natural
// or by a conventional defence (D.O.N.T., Brozel, Cappelletti, Astro, Becker, Landy, Ripstra,
// transfers), with Lebensohl.
#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_rules.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

using Resume = NotrumpResponseResume;

// Some suit is a doubleton headed by the king or the ace.
bool kingOrAceDoubleton() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 2 && workRank(suit, 1) >= kKing) return true;
    }
    return false;
}

// A strong balanced hand with a good five-card suit and the king or ace of their suit asks for
// aces (rules 2G.1b and 2H.2).
bool slamAskOverTheirSuit(const OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel < '4' && goodFiveCardSuit(ctx) &&
           ourRangeAtLeast(g.bidderHcp, kNoRangeValue, 16, 15) &&
           ctx.longestStrain != ctx.theirBidStrain && cardOf(ctx.theirBidStrain, 1) >= kKing &&
           isBalanced();
}

// 2A. Partner's 1NT doubled by an opponent who plays Brozel or D.O.N.T.
Resume overConventionalDouble(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 2A.1 Slam ask with a good five-card suit and a strong balanced hand.
    if (ctx.theirBidder == kDoubledMark && g.callLevel == '1' && goodFiveCardSuit(ctx) &&
        ourRangeAtLeast(g.bidderHcp, kNoRangeValue, 16, 15) && kingOrAceDoubleton() &&
        isBalanced()) {
        notrumpResponseSlamTail(ctx);
        return Resume::CallMade;
    }
    // 2A.2 Partner's 1NT doubled and no suit named by us.
    if (partnerMadeOurBid(ctx) && g.callBidder == kDoubledMark && ctx.ourHighestSuit == kNoStrain &&
        g.callStrain == kNotrumpLetter) {
        // a. Slam values without a four-card major: 6NT.
        if (ourRangeAtLeast(g.bidderHcp, 19, 16, 15) && lengthOf(kSpadeLetter) < 4 &&
            lengthOf(kHeartLetter) < 4) {
            ctx.choose('6', kNotrumpLetter);
            return Resume::NextGroup;
        }
        // b. A six-card suit with transfers, not both majors: the range's transfer or jump.
        if (ctx.longestSuitLength >= 6 && ourConvention("myJTBF") && !bothMajorsFour()) {
            char strain = kNoStrain;
            bidAfterNotrumpRange(strain);
            if (strain != kNoStrain) {
                ctx.choose(strain);
                return Resume::NextGroup;
            }
        }
    }
    // 2A.3 The rules over a double that shows a hand type: Stayman and the transfers kept
    //      alive, games, notrump, or a pass that still advances the side's stage.
    oneNotrumpDoubledRules(ctx.returnAtOnce, ctx.decided, ctx.passAndAdvance, ctx.strain);
    if (ctx.returnAtOnce) return Resume::CallMade;
    if (ctx.passAndAdvance) {
        ctx.pass();
        markPassedHand();
        incOurStage();
    }
    // 2A.4 On to the competition groups.
    return Resume::NextGroup;
}

// 2C and 2D. Advanced: the Stayman cue bid over a club overcall, transfers over D.O.N.T.
// clubs, and the doubles over D.O.N.T. at the two level. Answers whether it settled the call.
bool advancedOverShapeShowingDefence(OneNotrumpResponseContext& ctx, Resume& resume) {
    const AGlobal& g = sharedGlobal();
    const bool theirSeatMarkSet = isSetLetter(theirSeatMark());
    // 2C.1 Stayman cue bid over their clubs with both majors.
    if ((theyPlay("myCappellettiF") || theyPlay("myD_O_N_TF")) && ctx.theirStrain == kClubLetter &&
        ctx.longestSuitLength == 5 && !g.auctionFlagB &&
        ourRangeAtLeast(g.bidderPoints, 12, 9, 8) && bothMajorsFour() && g.callLevel <= '2' &&
        g.callStrain != kNotrumpLetter) {
        ctx.choose('1', ctx.theirStrain);
        markSideUsedStayman();
        resume = Resume::NextGroup;
        return true;
    }
    // 2C.2 A five-card major over D.O.N.T. clubs with transfers: the range's transfer.
    if (!g.auctionFlagB && isMajorLetter(ctx.longestStrain) && ctx.longestSuitLength >= 5 &&
        theirSeatMarkSet && g.callLevel == '2' && theyPlay("myD_O_N_TF") &&
        ctx.theirBidStrain == kClubLetter && ourConvention("myJTBF") &&
        ourRangeAtLeast(g.bidderHcp, 10, 7, 6)) {
        char strain = kNoStrain;
        bidAfterNotrumpRange(strain);
        if (strain != kNoStrain) ctx.choose(strain);
        resume = Resume::NextGroup;
        return true;
    }
    // 2D. Doubles over D.O.N.T. at the two level. They double their bid: once partner has
    // bid again over it (1NT 2C, our 2H, partner's 2S) the current bid is his, there is
    // nothing of theirs to double, and the later groups choose the call.
    if (!(theirSeatMarkSet && g.callLevel == '2' && theyPlay("myD_O_N_TF"))) return false;
    if (!doubleIsLegalNow()) return false;
    // 2D.1 No five-card suit over their red suit: double.
    if (ctx.longestSuitLength < 5 &&
        (ctx.theirBidStrain == kDiamondLetter || ctx.theirBidStrain == kHeartLetter) &&
        ourRangeAtLeast(g.bidderHcp, 10, 7, 6)) {
        doubleTail(ctx);
        resume = Resume::CallMade;
        return true;
    }
    // 2D.2 A four-card major over their clubs: the double as Stayman.
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool noFiveCardSuit = ctx.longestSuitLength < 5;
    if (ctx.theirBidStrain == kClubLetter && fourCardMajor() &&
        ourRangeAtLeast(g.bidderHcp, 11, 8, 7) &&
        (!ourConvention("myJTBF") || (spades >= 4 && spades == hearts) ||
         (noFiveCardSuit && (spades == 4 || hearts == 4)))) {
        doubleTail(ctx);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        resume = Resume::CallMade;
        return true;
    }
    return false;
}

// 2E. The Lebensohl situation: the switch on, their suit bid over partner's one-level notrump
// at the two level or higher, no seven-card major.
bool lebensohlSituation(const OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool markAllows =
        ourSeatMarkUnset() || (ourSeatMarkIsPartner() && !partnersCurrentCall());
    if (!ourConvention("myLebensohlF") || !markAllows || !noMajorOfSeven() ||
        ctx.ourBidLevel != '1' || g.callLevel < '2' || !isSuitLetter(ctx.theirStrain)) {
        return false;
    }
    // Against Cappelletti only their two-level bid outside clubs: the 2C and the bids from the
    // three level up are answered apart.
    if (theyPlay("myCappellettiF") &&
        (ctx.theirBidStrain == kClubLetter || ctx.theirBidLevel != '2')) {
        return false;
    }
    return !ourSeatMarkIsPartner() || !isSetLetter(theirSavedCallA(kCallLetter));
}

// 2F. Outside Lebensohl, Cappelletti's 2C doubled as Stayman with a four-card major, values in
// the range's window and a club stopper.
Resume doubleOfCappellettiClubs(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool majorFits =
        ctx.theirBidStrain == kHeartLetter
            ? lengthOf(kSpadeLetter) == 4
            : lengthOf(kHeartLetter) == 4 ||
                  (ctx.theirBidStrain != kSpadeLetter && lengthOf(kSpadeLetter) == 4);
    const bool window =
        ourRangeAtLeast(g.bidderHcp, 10, 7, 6) && ourRangeBelow(g.bidderHcp, 21, 18, 17);
    if (theyPlay("myCappellettiF") && noMajorOfSeven() && ctx.ourBidLevel == '1' &&
        currentCallIs('2', kClubLetter) && isSuitLetter(ctx.theirStrain) && majorFits && window &&
        suitStopper(kClubs)) {
        markSideUsedStayman();
        doubleTail(ctx);
        return Resume::CallMade;
    }
    return Resume::NextGroup;
}

// 2G. Lebensohl over their bid at the three level or higher.
Resume overThreeLevelBid(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char theirs = ctx.theirStrain;
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    if (ctx.theirBidLevel == '3') {
        // 2G.1a A strong balanced hand without a five-card suit cue-bids their suit.
        if (g.callLevel < '4' && length < 5 && ourRangeAtLeast(g.bidderHcp, 19, 16, 15) &&
            longest != theirs && isBalanced()) {
            ctx.choose('1', ctx.theirBidStrain);
            setOurSideGameForcing(1);
            setOurSideFlagB();
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            return Resume::NextGroup;
        }
        // 2G.1b A good five-card suit and their suit held: ask for aces.
        if (slamAskOverTheirSuit(ctx)) {
            notrumpResponseSlamTail(ctx);
            return Resume::CallMade;
        }
        // 2G.1c A balanced hand with their suit stopped: notrump.
        if (g.callLevel <= '3' && ourRangeAtLeast(g.bidderHcp, 12, 9, 8) && longest != theirs &&
            isBalanced() && checkTheirTransferOrBrozel(true)) {
            ctx.choose('1', kNotrumpLetter);
            return Resume::NextGroup;
        }
    }
    // 2G.2 A five-card suit above theirs (or ten points), or a six-card suit of our own.
    if (ourRangeAtLeast(g.bidderHcp, 11, 8, 7) &&
        ((length == 5 && (longest > theirs || g.bidderHcp >= 10)) ||
         (length >= 6 && longest != theirs))) {
        ctx.choose('1', longest);
        return Resume::NextGroup;
    }
    // 2G.3 A good holding in their suit: the competitive double; otherwise a pass.
    if (ourRangeAtLeast(g.bidderHcp, 9, 6, 5) && checkTheirJacobyTransfer(false)) {
        doubleTheirCompetitiveBid(ctx.decided);
        if (ctx.decided) {
            ctx.strain = kNoStrain;
        } else {
            ctx.pass();
        }
        return Resume::NextGroup;
    }
    const bool minorOverNatural = isMinorLetter(ctx.theirBidStrain) &&
                                  ourRangeAtLeast(g.bidderHcp, 12, 9, 8) &&
                                  !theyPlay("myBrozelF") && !theyPlay("myD_O_N_TF");
    // 2G.4 Both majors five-five and a minor ace: cue-bid the minor of the ace.
    if (!g.auctionFlagB && minorOverNatural && lengthOf(kSpadeLetter) >= 5 &&
        lengthOf(kHeartLetter) >= 5 &&
        (cardOf(kClubLetter, 1) == kAce || cardOf(kDiamondLetter, 1) == kAce)) {
        ctx.choose('1', cardOf(kClubLetter, 1) == kAce ? kClubLetter : kDiamondLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setSideCueBidMade();
        return Resume::NextGroup;
    }
    // 2G.5 A four-card major over their minor: double. Only of a call we may double: once
    // partner has bid over their minor (1NT 3C P P 3D P) his own bid stands, there is nothing
    // of theirs to double, and the rules that follow choose the call.
    if (minorOverNatural && fourCardMajor() && doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        ctx.strain = kNoStrain;
        ctx.decided = 1;
        return Resume::NextGroup;
    }
    // 2G.6 A two-suiter or a five-card major at the three level, outside their suits.
    if (isSuitLetter(theirs) && longest != theirs && g.callLevel == '3' &&
        (isMajorLetter(longest) || ctx.longestSuit == 0) &&
        theirSavedCallA(kCallStrain) != longest && (ctx.twoSuiterTop != '0' || length == 5) &&
        ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
        char strain = longest;
        if (ctx.twoSuiterTop != '0') {
            strain = ctx.twoSuiterTop != theirs ? ctx.twoSuiterTop : firstOtherFiveCardSuit();
        }
        if (isSuitLetter(strain)) {
            ctx.choose('1', strain);
            setOurSideFlagB();
            return Resume::NextGroup;
        }
    }
    // 2G.7 Otherwise pass.
    ctx.pass();
    return Resume::NextGroup;
}

// 2H. Lebensohl over their bid at the two level or lower.
Resume overTwoLevelBid(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char theirs = ctx.theirStrain;
    const char theirBid = ctx.theirBidStrain;
    const char longest = ctx.longestStrain;
    const std::int32_t length = ctx.longestSuitLength;
    // 2H.1 Slam in a good six-card suit with a void against a two-suited defence.
    const bool slamDefence =
        theyPlay("myAstroF") || theyPlay("myBeckerF") || theyPlay("myD_O_N_TF") ||
        (theyPlay("myLandyF") && !(isMajorLetter(longest) && theirBid == kClubLetter)) ||
        (theyPlay("myRpstraF") && isMajorLetter(theirBid) && isMajorLetter(longest));
    if (g.callLevel == '2' && ctx.theirBidLevel == '2' && goodSixCardSuit(ctx) &&
        longest != theirBid && ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && slamDefence &&
        hasVoid()) {
        ctx.choose('6', longest);
        return Resume::NextGroup;
    }
    // 2H.2 Becker, Landy or Ripstra: a good five-card suit and their suit held asks for aces.
    if (ctx.theirBidLevel >= '2' &&
        (theyPlay("myBeckerF") || theyPlay("myLandyF") || theyPlay("myRpstraF")) &&
        slamAskOverTheirSuit(ctx)) {
        notrumpResponseSlamTail(ctx);
        return Resume::CallMade;
    }
    // 2H.3 Their transfer over 1NT: with a good five-card suit, a strong balanced hand and the
    //     king or ace of the suit their transfer shows (not our longest), ask for aces.
    if (theyPlay("myTransf_overF")) {
        const char shown = strainChar(oppStrainCode());
        if (g.callLevel < '4' && goodFiveCardSuit(ctx) &&
            ourRangeAtLeast(g.bidderHcp, kNoRangeValue, 16, 15) && shown != longest &&
            cardOf(shown, 1) >= kKing && isBalanced()) {
            notrumpResponseSlamTail(ctx);
            return Resume::CallMade;
        }
    }
    // 2H.4 A four-card major outside their suits, both bids at the two level.
    const bool unnamedMajor =
        (lengthOf(kSpadeLetter) >= 4 && theirs != kSpadeLetter && theirBid != kSpadeLetter) ||
        (lengthOf(kHeartLetter) >= 4 && theirs != kHeartLetter && theirBid != kHeartLetter);
    if (g.callLevel == '2' && ctx.theirBidLevel == '2' && unnamedMajor) {
        // a. A five-card suit of our own against Landy or a natural overcall, or six of it.
        if (ourRangeAtLeast(g.bidderHcp, 13, 10, 9) && theirBid != kClubLetter && length >= 5 &&
            cardOf(longest, 2) >= kJack && longest != theirBid &&
            (theyPlay("myLandyF") || theyPlay("myNaturalF"))) {
            const bool slam = length >= 6 && longest != theirs && aceCount() >= 1 &&
                              cardOf(longest, 1) >= kKing &&
                              ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && hasVoid();
            ctx.choose(slam ? '6' : '1', longest);
            return Resume::NextGroup;
        }
        // b. The cue bid of their suit as Stayman, unless it is their own conventional suit.
        const bool values = (ourSeatMarkIsPartner() && g.bidderHcp >= 8) ||
                            (ourSeatMarkUnset() && ourRangeAtLeast(g.bidderHcp, 11, 8, 7));
        const bool excluded =
            (theyPlay("myLandyF") && theirBid == kClubLetter) ||
            (theyPlay("myBeckerF") && theirBid == kDiamondLetter) ||
            (theyPlay("myTransf_overF") && theirBid == kSpadeLetter) ||
            ((theyPlay("myBrozelF") || theyPlay("myAstroF")) && theirBid == kHeartLetter) ||
            ((theyPlay("myD_O_N_TF") || theyPlay("myBrozelF") || theyPlay("myCappellettiF")) &&
             isMinorLetter(theirBid));
        if (values && !g.auctionFlagB && !excluded) {
            ctx.choose('1', theirs);
            markSideUsedStayman();
            setOurSideGameForcing(1);
            return Resume::NextGroup;
        }
    }
    // 2H.5a A long minor without a major honour: 3NT over a two-suited defence.
    const bool minorDefence = (theyPlay("myBrozelF") && theirBid == kHeartLetter) ||
                              (theyPlay("myLandyF") && theirBid == kClubLetter) ||
                              (theyPlay("myRpstraF") && isMinorLetter(theirBid));
    if (length >= 5 && isMinorLetter(longest) && minorDefence &&
        switchedRangeAtLeast(g.bidderHcp, 13, 10, 9) && cardOf(kSpadeLetter, 1) < kQueen &&
        cardOf(kHeartLetter, 1) < kQueen && !voidOrSingleton()) {
        ctx.choose('3', kNotrumpLetter);
        return Resume::NextGroup;
    }
    // 2H.5b Brozel: our long suit, or a weak 4-3-3-3 hand's longest.
    const bool brozelLongSuit = length >= 5 && cardOf(longest, 2) >= kJack &&
                                switchedRangeAtLeast(g.bidderHcp, 13, 10, 9) &&
                                !(theirs == kClubLetter && longest == kClubLetter);
    const bool brozelFlat = notFour333() == 0 && ourRangeBelow(g.bidderHcp, 13, 10, 9);
    if (theyPlay("myBrozelF") && (brozelLongSuit || brozelFlat)) {
        if (g.callLevel == '2' && longest > g.callStrain) {
            ctx.choose('3', longest);
            setJumpShift(longest);
        } else {
            ctx.choose('1', longest);
        }
        return Resume::NextGroup;
    }
    // 2H.5c Their natural or major-suit defence with no saved call of theirs: the notrump
    // side's defence rules choose, and the competition groups follow.
    if (!isSetLetter(theirSavedCallA(kCallLetter)) &&
        (isMajorLetter(theirBid) || theirBid == kNotrumpLetter || !theyPlay("myD_O_N_TF"))) {
        defenceOverPartnersNotrumpRules(ctx.decided, ctx.passChosen, ctx.strain);
        return Resume::NextGroup;
    }
    // 2H.5d After partner's answer to our transfer, a six-card major over D.O.N.T.: game.
    if (g.auctionFlagB && isMajorLetter(longest) && length >= 6 &&
        ourRangeAtLeast(g.combinedPoints, 12, 9, 8) && theyPlay("myD_O_N_TF")) {
        const bool jump = g.callLevel == '2';
        ctx.choose('4', longest);
        if (jump) setOurJumpBid();
        return Resume::NextGroup;
    }
    // 2H.5e Otherwise pass.
    ctx.pass();
    return Resume::NextGroup;
}

}  // namespace

void balancingLongSuitGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 1. Tried below the Advanced level, without transfers, or with a long minor when the
    // transfers show the majors only.
    const bool tried = !g.levelAdvanced || !ourConvention("myJTBF") ||
                       (ourConvention("myMajOnly") && isMinorLetter(ctx.longestStrain));
    if (!tried) return;
    // 2. Our side passed after partner's notrump, they have called twice below the three
    // level, and we hold six cards with the values for the range.
    if (ctx.ourCallStrain == kNoStrain && partnerMadeOurBid(ctx) && theirStage() >= 2 &&
        ctx.longestSuitLength >= 6 && ourRangeAtLeast(g.combinedPoints, 11, 8, 7) &&
        namesStrain(ctx.theirStrain) && theirLastCall(kCallLevel) < '3') {
        // 3. The longest suit at the cheapest level, tentatively.
        sharedGlobal().newBidLevel = '1';
        ctx.strain = ctx.longestStrain;
        ctx.tentativeCall = true;
    }
}

NotrumpResponseResume interferenceGroup(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 2A. Partner's 1NT doubled by an opponent who plays Brozel or D.O.N.T.
    if (ctx.ourBidLevel == '1' && theyDoubledLast() &&
        (theyPlay("myBrozelF") || theyPlay("myD_O_N_TF"))) {
        return overConventionalDouble(ctx);
    }
    // 2B. Advanced: the jump in a five-card major over D.O.N.T.
    if (g.levelAdvanced && isMajorLetter(ctx.longestStrain) && ctx.longestSuitLength >= 5 &&
        isSetLetter(theirSeatMark()) && g.callLevel == '2' && theyPlay("myD_O_N_TF") &&
        (ctx.theirBidStrain == kDiamondLetter || ctx.theirBidStrain == kHeartLetter ||
         (ctx.theirBidStrain == kClubLetter && !ourConvention("myJTBF"))) &&
        ourRangeAtLeast(g.bidderHcp, 10, 7, 6)) {
        ctx.choose('3', ctx.longestStrain);
        setJumpShift(ctx.longestStrain);
        setOurSideFlagB();
        return Resume::NextGroup;
    }
    // 2C and 2D. Advanced: the answers to a shape-showing defence at the two level.
    if (g.levelAdvanced) {
        Resume resume = Resume::NextGroup;
        if (advancedOverShapeShowingDefence(ctx, resume)) return resume;
    }
    // 2E. The Lebensohl test; outside it, 2F.
    if (!lebensohlSituation(ctx)) return doubleOfCappellettiClubs(ctx);
    // 2G. Their bid at the three level or higher.
    if (ctx.theirBidLevel >= '3') return overThreeLevelBid(ctx);
    // 2H. Their bid at the two level or lower.
    return overTwoLevelBid(ctx);
}
