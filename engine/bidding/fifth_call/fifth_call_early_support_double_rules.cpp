// The sixth stretch of the fifth call's early rules: partner's preferences and our notrump
// rebids after our 1NT, the transfer auction's ace ask, the three-level pass or game over
// their cue, the cue bid of their void, and the two groups of rules after a support double.
#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

bool savedDIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.savedDLevel == level && c.savedDStrain == strain;
}
bool lastCallIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.lastCallLevel == level && c.lastCallStrain == strain;
}
// Neither our side's jump bid nor partner's jump shift.
bool noJumps() {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift();
}
// The top card of the suit in curSuit.
Rank currentSuitCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// Rules 2 to 7. Partner's two-level call after our 1NT rebid over his one-level start.
bool afterOurOneNotrumpRebid(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool ourNotrumpRebid = c.highSuit == kNoStrain && savedDIs(c, '1', kNotrumpLetter);
    if (!ourNotrumpRebid) return false;
    const bool minorStart = isMinorLetter(c.lastBidStrain);
    const bool notTheirs =
        c.lastCallStrain != c.theirStrain && c.lastCallStrain != c.theirBidStrain;
    // Rule 2. Partner's hearts after his spades, a weak hand: hearts or back to spades.
    if (g.callLevel == '2' && g.combinedPoints < 15 && noJumps() &&
        c.savedAStrain == kSpadeLetter && c.lastCallStrain == kHeartLetter) {
        const bool hearts =
            c.lastCallLen >= 4 || (c.recordedLen + 1 != c.lastCallLen &&
                                   (c.recordedLen < 3 || c.recordedLen < c.lastCallLen));
        const char strain = hearts ? kHeartLetter : kSpadeLetter;
        raiseOurHighestSuitBid(strain);
        earlyBid(c, strain);
        return true;
    }
    // Rule 3. Partner's 2NT, they quiet, 15 balanced with the unbid suit stopped: notrump.
    if (c.theirStrain == kUnset && g.callLevel <= '3' && isBalanced() &&
        lastCallIs(c, '2', kNotrumpLetter) && minorStart && g.bidderHcp >= 15 && noJumps() &&
        firstUnbidSuitStopped()) {
        earlyBid(c, kNotrumpLetter);
        return true;
    }
    // Rule 4. They competed, partner's new suit, 13 balanced with their suit stopped:
    // notrump.
    if (c.theirStrain != kUnset && g.callLevel <= '2' && notTheirs &&
        c.lastCallStrain != kNotrumpLetter && c.lastCallStrain != c.savedAStrain && minorStart &&
        g.bidderHcp >= 13 && noJumps() && isBalanced() && checkTheirTransferOrBrozel(true)) {
        earlyBid(c, kNotrumpLetter);
        return true;
    }
    // Rule 5. Partner, a passed hand, bid 2NT: 14 to 16 balanced bids notrump.
    if (!c.flagB && notTheirs && minorStart && g.callLevel == '2' &&
        g.callStrain == kNotrumpLetter && g.combinedPoints < 15 && noJumps() && g.bidderHcp >= 14 &&
        g.bidderHcp <= 16 && c.theirBidLetter == kUnset && partnerIsPassedHand() && isBalanced()) {
        earlyBid(c, kNotrumpLetter);
        return true;
    }
    // Rule 6. Partner's 2NT without new-minor forcing, three cards in his major: raise it.
    if (!c.flagB && isMajorLetter(c.savedAStrain) && c.theirBidLetter == kUnset && minorStart &&
        g.callLevel == '2' && g.callStrain == kNotrumpLetter && g.bidderHcp >= 14 &&
        !ourSideMadeJumpBid() && c.recordedLen >= 3 && !partnerMadeJumpShift() &&
        !ourConvention("myNwMinorF")) {
        raiseOurHighestSuitBid(c.savedAStrain);
        earlyBid(c, c.savedAStrain);
        return true;
    }
    // Rule 7. A weak two-level auction after our 1NT: pass.
    if (!c.flagB && notTheirs && minorStart && g.callLevel == '2' && g.combinedPoints < 15 &&
        noJumps() &&
        (c.savedAStrain == kNotrumpLetter || majorOrNotrump(c.lastCallStrain) ||
         isMinorLetter(c.savedAStrain) || c.recordedLen < c.lastCallLen || c.lastCallLen < 3)) {
        earlyPass(c);
        return true;
    }
    return false;
}

// Rule 8. The transfer auction with our major agreed: our major with a doubleton, else the
// ace ask.
bool transferAuctionMajor(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(isMajorLetter(c.highSuit) && c.lastBidStrain == kNotrumpLetter &&
          ourConvention("myJTBF") && g.auctionFlagB && g.auctionFlagG && g.callLevel <= '4' &&
          ourSavedCallD(kCallStrain) == kUnset)) {
        return false;
    }
    if (lengthOf(c.highSuit) <= 2) {
        if (g.callStrain != c.highSuit) c.strain = c.highSuit;
    } else {
        askForAcesFourNotrump(c.decided, c.strain);
    }
    if (!isSuitLetter(c.strain) && c.strain != kNotrumpLetter) {
        // Partner's bid already stands in our major: no bid in no strain, a pass.
        earlyPass(c);
        return true;
    }
    makeCall(c.strain);
    c.decided = 1;
    return true;
}

// Rule 9. Our 1C, their cue at the three level below our major: game after partner's double,
// else pass.
bool threeLevelOverTheirCue(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirs = theirHighestSuitBid();
    if (!(g.auctionCharB == kUnset && c.lastBidLevel == '1' && c.lastBidStrain == kClubLetter &&
          c.slamState == kUnset && g.levelAdvanced && g.callLevel == '3' &&
          g.combinedPoints <= 18 &&
          ((c.highSuit == kSpadeLetter && theirs == kHeartLetter) ||
           (c.highSuit == kHeartLetter && theirs == kDiamondLetter)))) {
        return false;
    }
    if (c.lastCallBidder == kDoubledMark && g.combinedPoints >= 9) {
        setOurJumpBid();
        earlyBidAt(c, '4', c.highSuit);
    } else {
        earlyPass(c);
    }
    return true;
}

// Rule 10. A void in their suit with support for partner's major: cue-bid their suit.
bool cueBidTheirVoid(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    const Rank top = currentSuitCard(1);
    if (!(g.combinedPoints >= 20 && c.slamState == kUnset && c.lastCallLevel == '3' &&
          c.lastCallLen >= 3 && (top == kKing || top == kQueen) && isSuitLetter(c.theirBidStrain) &&
          suitWithLength(0) == c.theirBidStrain && ourSeatMark() == kUnset &&
          c.savedALevel == '1' && c.theirBidLetter != kUnset && c.theirBidLevel <= '2' &&
          isActing(c.lastBidBidder) && c.lastCallBidder == partnerLetter() &&
          isMajorLetter(c.savedAStrain) && c.savedAStrain == c.lastCallStrain &&
          (c.savedDStrain != c.theirBidStrain || c.savedDLevel <= c.theirBidLevel) &&
          isSuitLetter(c.theirStrain))) {
        return false;
    }
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
    setOurSideGameForcing(1);
    earlyBid(c, c.theirStrain);
    return true;
}

// The first support-double group applies.
bool firstSupportGroupApplies(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.bidderHcp <= 16 && ourConvention("mySupportDbF") && c.slamState == kUnset &&
           !lastCallIs(c, '4', kNotrumpLetter) && ourSeatMark() == kUnset &&
           (c.theirBidLevel == kUnset || c.theirBidLevel <= '2') && c.savedALevel <= '2' &&
           c.theirBidLetter != kUnset && isActing(c.lastBidBidder) &&
           isMajorLetter(c.savedAStrain) && c.lastCallBidder == partnerLetter() &&
           lhoIsPassedHand() && theirLastBidOutranksSavedCallA();
}

// Rules 11 to 24. After our support double, the first group. Returns true when a rule fired
// (rule 11's pass goes on to rule 25 through the caller).
bool firstSupportGroup(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    const bool f = c.highSuit != kNoStrain;
    const bool partners = currentBidIsPartners();
    // Rule 11. Partner's major again with support and values: raise it; at game with a
    // minimum, pass.
    if (!f && c.lastCallStrain == c.savedAStrain && c.lastCallLen >= 2 && g.combinedPoints >= 15) {
        if (partners && g.combinedPoints <= 18 && isGameContract()) {
            earlyPass(c);
            return false;
        }
        raiseOurHighestSuitBid(c.lastCallStrain);
        earlyBid(c, c.lastCallStrain);
        return true;
    }
    // Rule 12. Partner's jump shift then his notrump, our suits stopped: notrump.
    const bool theirVoid = isSuitLetter(c.theirStrain) && lengthOf(c.theirStrain) == 0;
    if (f && g.callLevel <= '3' && partnerMadeJumpShift() && c.lastCallStrain == kNotrumpLetter &&
        c.lastCallLevel <= '2' && stoppedSuitCount(true) >= 3 &&
        ((!hasVoid() && g.bidderHcp >= 15) || (theirVoid && g.bidderHcp >= 14))) {
        earlyBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    // Rule 13. Partner's raise at the two level, 19 HCP with the suits stopped: notrump.
    if (f && g.callLevel <= '3' && c.lastCallStrain == c.highSuit && c.lastCallLevel <= '2' &&
        stoppedSuitCount(true) >= 3 && g.bidderHcp >= 19 && !hasVoid() &&
        checkTheirJacobyTransfer(true)) {
        if (g.callLevel < '3') {
            setJumpShift(kNotrumpLetter);
            earlyBidAt(c, '3', kNotrumpLetter);
        } else {
            earlyBidAt(c, '1', kNotrumpLetter);
        }
        return true;
    }
    const char longSuit = c.longSuit;
    // Rule 14. A solid seven-card suit, short in partner's: bid it.
    if (!f && c.longLen >= 7 && cardOf(longSuit, 1) == kAce && cardOf(longSuit, 2) == kKing &&
        cardOf(longSuit, 3) == kQueen && cardOf(longSuit, 4) == kJack && c.lastCallLen <= 1 &&
        partners && g.callLevel <= '3') {
        earlyBidAt(c, '1', longSuit);
        return true;
    }
    const char u = unbidSuitFiveOrGoodFourExcept();
    // Rule 15. A six-card suit after our jump, short in partner's: a new suit above his.
    if (!f && c.longLen == 6 && c.savedAStrain == c.lastCallStrain &&
        c.lastBidStrain == c.savedDStrain && c.lastCallLen <= 1 && partners && g.callLevel <= '3' &&
        ourSideMadeJumpBid() && u != kNoStrain && u > g.callStrain) {
        earlyBidAt(c, '1', u);
        return true;
    }
    // Rule 16. Partner's 2NT, 15 HCP without shortness, our second minor the only suit to
    // show: notrump.
    if (!f && g.bidderHcp >= 15 && lastCallIs(c, '2', kNotrumpLetter) &&
        c.lastBidStrain != c.savedDStrain && partners && g.callLevel <= '2' &&
        u == c.savedDStrain && isMinorLetter(u) && !hasVoid() && !hasSingleton()) {
        earlyBid(c, kNotrumpLetter);
        return true;
    }
    // Rule 17. Partner's notrump, 16 together: our second suit.
    if (!f && g.combinedPoints >= 16 && c.lastCallStrain == kNotrumpLetter &&
        c.lastBidStrain != c.savedDStrain && partners && g.callLevel <= '2' &&
        u == c.savedDStrain && u != c.lastBidStrain && isSuitLetter(u)) {
        earlyBidAt(c, '1', u);
        return true;
    }
    // Rule 18. Partner's 2NT after his jump shift, balanced with values: notrump.
    if (f && lastCallIs(c, '2', kNotrumpLetter) && c.lastBidStrain != c.savedDStrain && partners &&
        g.callLevel <= '2' && isBalanced() && partnerMadeJumpShift() &&
        (g.bidderHcp >= 15 || (c.longLen >= 5 && g.bidderPoints >= 14))) {
        earlyBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    // Rule 19. Partner's three-level raise of our major: game, or the ace ask with slam
    // values.
    if (isMajorLetter(c.highSuit) && lastCallIs(c, '3', c.highSuit) &&
        c.lastBidStrain == c.savedDStrain && partners && g.combinedPoints >= 16) {
        c.strain = c.highSuit;
        if (aceCount() >= 2 && g.combinedPoints >= 19 && !slamAskUnsafe()) {
            askForAcesFourNotrump(c.decided, c.strain);
        }
        makeCall(c.strain);
        c.decided = 1;
        return true;
    }
    // Rule 20. Their four-level bid over partner's game, six of our suit: our suit.
    if (f && lastCallIs(c, '4', c.highSuit) && g.callLevel == '4' &&
        c.lastBidStrain == c.savedDStrain && g.callBidder != kDoubledMark && !partners &&
        c.lastCallLen >= 6 && g.combinedPoints >= 16 && c.savedAStrain != c.highSuit) {
        earlyBid(c, c.highSuit);
        return true;
    }
    // Rule 21. Their three-level bid over our doubled suit, four of it: our suit.
    if (f && c.highSuit == c.lastBidStrain && c.highSuit == c.lastCallStrain &&
        c.savedDLetter == kDoubledMark && g.callLevel == '3' && !partners &&
        g.callBidder != kDoubledMark && !isActing(g.callBidder) && lengthInOurLastBidSuit() >= 4 &&
        isMajorLetter(c.savedAStrain) && g.combinedPoints >= 13 && theirSeatMark() != kUnset &&
        (c.lastBidStrain != kClubLetter || ourConvention("myACOLF"))) {
        earlyBid(c, c.highSuit);
        return true;
    }
    // Rule 22. Their two-level bid in our long suit, both opponents passed hands, the tricks
    // and length to beat it: double.
    if (g.callLevel == '2' && g.callBidder != kDoubledMark && !partners &&
        !isActing(g.callBidder) && c.savedAStrain != kNotrumpLetter && c.savedALevel == '1' &&
        c.savedDStrain != c.lastBidStrain && c.lastCallStrain == kNotrumpLetter &&
        longSuit == g.callStrain && rhoIsPassedHand() && lhoIsPassedHand() &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() && doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        c.decided = 1;
        finishCallBookkeeping();
        return true;
    }
    // Rule 23. A six-card suit and a void: the unbid suit.
    const char unbid = chooseUnbidSuit();
    if (!f && c.longLen >= 6 && isSuitLetter(unbid) && !isGameContract() && partners && hasVoid()) {
        earlyBid(c, unbid);
        return true;
    }
    // Rule 24. Partner's four-level raise of our minor with slam values: our minor; otherwise,
    // without the strong-bid mark, pass.
    if (lastCallIs(c, '4', c.highSuit) && isMinorLetter(c.highSuit) && partners &&
        g.combinedPoints >= 19) {
        earlyBid(c, c.highSuit);
        return true;
    }
    if (!c.flagB) {
        earlyPass(c);
        return true;
    }
    return false;
}

// Rules 25 to 28. After our support double redoubled, the second group.
void secondSupportGroup(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(!c.decided && !c.passWanted && ourConvention("mySupportDbF") && c.slamState == kUnset &&
          ourSeatMark() == kUnset && c.savedALevel == '1' && isMajorLetter(c.savedAStrain) &&
          c.theirBidLetter != kUnset && c.savedDLetter == kRedoubledMark)) {
        return;
    }
    const bool partners = currentBidIsPartners();
    const char major = c.savedAStrain;
    // Rule 25. Partner's 1NT: partner's major, by our points.
    if (lastCallIs(c, '1', kNotrumpLetter) && isActing(c.lastBidBidder) &&
        c.lastCallBidder == partnerLetter() && lhoIsPassedHand()) {
        if (g.combinedPoints >= 19) {
            earlyBidAt(c, '4', major);
        } else if (g.combinedPoints >= 16 && partners) {
            setOurJumpBid();
            earlyBidAt(c, '3', major);
        } else {
            earlyBidAt(c, '1', major);
        }
        return;
    }
    // Rule 26. Partner rebid his five-card suit: his major, at game with values.
    if (c.lastCallLen >= 5 && c.lastCallStrain == c.highSuit && !isGameContract() &&
        c.lastBidBidder == partnerLetter() && c.lastCallBidder == partnerLetter() &&
        rhoIsPassedHand()) {
        if (g.combinedPoints < 10) {
            earlyBidAt(c, '1', major);
        } else {
            if (c.lastCallLevel == '2') setOurJumpBid();
            earlyBidAt(c, '4', major);
        }
        return;
    }
    // Rule 27. Partner passed their two-level bid, five of his major: raise it.
    if (g.combinedPoints >= 8 && c.recordedLen >= 5 && g.callLevel == '2' && !partners &&
        !isActing(g.callBidder) && c.lastCallStrain == kNoStrain &&
        c.lastBidBidder == partnerLetter() && lhoIsPassedHand()) {
        earlyBidAt(c, '1', major);
        return;
    }
    // Rule 28. Partner's two-level raise of our suit: our long suit or his, else pass.
    if (lastCallIs(c, '2', c.highSuit) && isActing(c.lastBidBidder) &&
        c.lastCallBidder == partnerLetter() && lhoIsPassedHand()) {
        if (g.callLevel == '2' && partners && c.longLen >= 6 && g.combinedPoints >= 16 &&
            cardOf(c.longSuit, 2) >= kJack) {
            earlyBid(c, c.longSuit);
        } else if (g.callLevel == '2' && c.savedAStrain == c.lastCallStrain && partners &&
                   c.lastCallLen >= 3 && g.combinedPoints >= 16 && currentSuitCard(1) >= kJack) {
            earlyBid(c, c.lastCallStrain);
        } else {
            earlyPass(c);
        }
    }
}

}  // namespace

void earlyNotrumpRebidAndSupportDoubleRules(FifthCallEarlyContext& c) {
    if (!earlyOpen(c)) return;
    // Rule 1. Our 1NT doubled, played without transfers: the later notrump rules, which then
    // ask for a pass.
    if (c.lastBidLevel == '1' && c.lastBidStrain == kNotrumpLetter && !ourConvention("myJTBF") &&
        anOpponentHasDoubled() && !sharedGlobal().auctionFlagG) {
        answerPartnersResponseWithTransfers(c.decided, c.passWanted, c.strain);
        if (!c.passWanted && namesStrain(c.strain)) makeCall(c.strain);
        return;
    }
    // Rules 2 to 7. After our 1NT rebid.
    if (afterOurOneNotrumpRebid(c)) return;
    // Rule 8. The transfer auction's major.
    if (transferAuctionMajor(c)) return;
    // Rule 9. Over their cue at the three level.
    if (threeLevelOverTheirCue(c)) return;
    // Rule 10. Cue bid of their void.
    if (cueBidTheirVoid(c)) return;
    // Rules 11 to 24. After our support double.
    if (firstSupportGroupApplies(c) && firstSupportGroup(c)) return;
    // Rules 25 to 28. After our support double redoubled.
    secondSupportGroup(c);
}
