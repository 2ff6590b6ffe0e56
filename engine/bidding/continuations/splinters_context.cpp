/*
 * Gathers the acting seat's hand and auction facts into one SplinterContext and turns a rule's
 * decision into a call. The bidding helpers meet in splinterCloseWithBid, which takes the strain
 * from the context but leaves the level to the shared newBidLevel, so the level must be set first.
 * Doubles and passes skip that closing step. A double that leaves the auction history at its old
 * length ends as a pass, so the seat does not finish its turn without a call.
 */
#include "engine/bidding/continuations/splinters_context.h"

#include <cstddef>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

char freeFiveCardSuit() {
    const char theirBid = theirLastBid(kCallStrain);
    const char theirCallA = theirSavedCallA(kCallStrain);
    const auto free = [&](char letter) { return letter != theirBid && letter != theirCallA; };
    const Suit longest = longestSuit();
    if (longest > kNoSuit && longestSuitLength() >= 5 && free(strainChar(longest))) {
        return strainChar(longest);
    }
    // Reached when the longest suit is tied, shorter than five cards or one of theirs. With six
    // hearts and five spades, hearts are returned above if free; if hearts are theirs, this loop
    // finds the spades.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) >= 5 && free(strainChar(suit))) return strainChar(suit);
    }
    return '0';
}

SplinterContext readSplinterContext() {
    const AGlobal& g = sharedGlobal();
    SplinterContext c;
    c.freeSuit = freeFiveCardSuit();
    c.longSuit = longestSuit();
    c.longSuitLength = longestSuitLength();
    c.longSuitStrain = longestSuitLetter(c.longSuit);
    // Has to run before curSuit is copied on the next line, because it leaves our last call's suit
    // there.
    selectOurLastCallSuit(c.lastCallSuitLength);
    c.partnerSuit = g.curSuit;
    c.partnerStrain = partnerLastCallStrain();
    c.losingTricks = losingTrickCount();
    char gameForcingByte = 0;
    c.gameForcing = ourSideGameForcing(gameForcingByte);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    c.theirCallALevel = theirSavedCallA(kCallLevel);
    c.theirCallAStrain = theirSavedCallA(kCallStrain);
    c.theirCallABidder = theirSavedCallA(kCallLetter);
    c.pointsWithShortness = g.bidderPoints + shortnessPointsAgainstTheirSuits();
    c.stoppedSuits = stoppedSuitCount(false);
    c.highSuit = ourHighestSuitBid();
    // Starts as partner's strain; a rule that bids without reference to partner sets it to
    // kNoStrain, which switches off the saved call in splinterCloseWithBid.
    c.referenceStrain = c.partnerStrain;
    return c;
}

void splinterPass() {
    stageRoutinePass();
}

void splinterCloseWithBid(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Catches the "none" values, such as the '0' of freeFiveCardSuit, before anything is recorded.
    if (!isSuitLetter(ctx.bidStrain) && ctx.bidStrain != kNotrumpLetter) {
        splinterPass();
        return;
    }
    makeCall(ctx.bidStrain);
    if (!isSetLetter(g.auctionCharB) && ctx.referenceStrain != kNoStrain) {
        // Tested after makeCall, so the bid just made decides: a suit has an index above zero,
        // notrump does not.
        if (ourLastBidStrainIndex() > 0) {
            saveCallE();
        } else {
            saveCallD();
        }
    }
    // A new suit differs from the reference strain and leaves our highest suit as it was; only a
    // repeat of that strain raises it.
    if (ctx.decided && ctx.bidStrain == ctx.referenceStrain) {
        raiseOurHighestSuitBid(ctx.referenceStrain);
    }
}

void splinterBidAt(SplinterContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    ctx.bidStrain = strain;
    ctx.decided = 1;
    splinterCloseWithBid(ctx);
}

// Needs a strain named by partner: the jump mark is set before the closing step tests the strain.
void jumpRaisePartner(SplinterContext& ctx) {
    ctx.bidStrain = ctx.partnerStrain;
    ctx.decided = 1;
    setOurJumpBid();
    raiseTwoLevels();
    splinterCloseWithBid(ctx);
}

void splinterAskForAces(SplinterContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.bidStrain);
    if (!ctx.decided) {
        splinterPass();
        return;
    }
    splinterCloseWithBid(ctx);
}

// Only chooses the bid: the caller must set newBidLevel beforehand, since the cue-bid branch
// leaves it alone, and must make the call afterwards, as withFewLosers does.
void jumpShiftOrCueInLongSuit(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    strain = strainChar(longestSuit());
    const Suit longest = longestSuit();
    if (strain == theirLastBid(kCallStrain)) {
        // Their own suit: a cue bid at the level the caller set, forcing to game.
        setOurSideGameForcing(1);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    } else if (isGameContract() && g.callBidder != partnerLetter() &&
               g.callBidder != g.actingLetter && (longest == kClubs || longest == kDiamonds) &&
               g.callLevel <= '4') {
        // Over their game: the long minor at the cheapest level.
        g.newBidLevel = '1';
    } else {
        // One level more than the cheapest bid. Over one heart, long spades rank higher and go to
        // two; long clubs rank lower, need two just to be legal, and so go to three.
        if (g.callStrain < strain) {
            raiseOneLevel();
        } else {
            g.newBidLevel = levelAboveCall(2);
        }
        setJumpShift(strain);
    }
    // A balanced hand with a short minor and their suit stopped jumps to 3NT instead.
    if (strain <= kDiamondLetter && longestSuitLength() <= 5 && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        strain = kNotrumpLetter;
        g.newBidLevel = '3';
        // The mark for the minor may already be set above, so it is cleared before notrump is
        // noted as the jump.
        clearJumpShift();
        setJumpShift(kNotrumpLetter);
    }
    decided = 1;
}

namespace {

// The current call is an opponent's bid, neither doubled nor redoubled: the only call these
// sections double.
bool theirUndoubledBid() {
    return currentCallByOpponent();
}

// A double the auction turned down leaves the seat without a call: it passes instead.
void passUnlessRecorded(std::size_t before) {
    // An unchanged length means that no call was added since the caller took its count.
    if (sharedGlobal().auctionHistory.size() == before) splinterPass();
}

}  // namespace

void splinterPlainDouble() {
    if (!theirUndoubledBid()) {
        splinterPass();
        return;
    }
    // Counted before any recording step, or passUnlessRecorded could not tell an accepted double
    // from a refused one.
    const std::size_t before = sharedGlobal().auctionHistory.size();
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    passUnlessRecorded(before);
}

void splinterDoubleWithoutMark() {
    if (!theirUndoubledBid()) {
        splinterPass();
        return;
    }
    const std::size_t before = sharedGlobal().auctionHistory.size();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    saveCallE();
    passUnlessRecorded(before);
}

// Rules out the unsuitable holders of the call one by one instead of using theirUndoubledBid,
// which would also turn away an opponents' double of our bid, the case where this call redoubles.
void splinterSpecialDouble() {
    const AGlobal& g = sharedGlobal();
    // A redoubled contract may show only the plain double's mark at West's turn (the auction
    // loop marks it so until the contract is fixed): no double or redouble being legal, the
    // seat passes as over the marked redouble.
    if (g.callBidder == kRedoubledMark || g.callBidder == partnerLetter() ||
        g.callBidder == g.actingLetter || !doubleIsLegalNow()) {
        splinterPass();
        return;
    }
    const std::size_t before = g.auctionHistory.size();
    doubleOrSpecialCall();
    passUnlessRecorded(before);
}

void splinterCueBid(SplinterContext& ctx, char strain) {
    // Flag B is how partner's turn recognises the cue bid: splinterCueBidAnswers tests it together
    // with the matching strain, then clears it.
    setOurSideFlagB();
    raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
    splinterBidAt(ctx, '1', strain);
}
