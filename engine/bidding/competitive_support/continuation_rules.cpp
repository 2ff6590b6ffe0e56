// Continuations of our own bid: our long suit at the three or four level, partner's three-level
// call, partner's major over their notrump, side suits, notrump with everything stopped,
// partner's minor at the four level, and our suit again after our redouble.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The first card of the current suit (partner's last-call suit).
Rank currentSuitTop(const SupportContext& c) { return cardOf(c.ourCallStrain, 1); }

// C1: our long suit at the three or four level.
bool longSuitAtThreeOrFour(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const bool partnersCall = isPartner(g.callBidder);
    const bool ourSuitsOpen = c.ourCallLevel >= '3' && partnersCall
                                  ? !c.ourSuitNamed()
                                  : c.ourCallStrain == kNoStrain && isPartner(c.ourBidder) &&
                                        !c.ourSuitNamed();
    const bool levelFits =
        (g.callLevel == '3' && c.theirBidLevel >= '2') ||
        (g.callLevel == '4' && g.callStrain < c.longSuitLetter && c.theirBidLevel >= '2');
    if (c.longLength < 6 || playingTricksLongSuit() + c.longLength < 10 ||
        g.combinedPoints < 14 || isBidder(c.ourCaller) || c.ourCallStrain == c.theirStrain ||
        !ourSuitsOpen || !levelFits || ourSeatMark() != kUnset) {
        return false;
    }
    c.bid(c.longSuitLetter);
    if (g.callLevel == '3' && g.callStrain < c.longSuitLetter && g.bidderHcp >= 13 &&
        (g.bidderHcp >= 15 || isMajorLetter(c.longSuitLetter))) {
        g.newBidLevel = '4';
    }
    return true;
}

}  // namespace

void continuationRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    const bool partnersCall = isPartner(g.callBidder);
    const bool ourBidStands = isBidder(c.ourBidder) && c.ourCaller != c.ourBidder;
    // C1. Our long suit at the three or four level.
    if (longSuitAtThreeOrFour(c)) return;
    // C2. A moderate hand passes partner's three-level call.
    if (ourBidStands && c.ourCallLevel >= '3' && c.ourCallStrain != c.theirStrain &&
        g.combinedPoints <= 15 && !c.ourSuitNamed() && partnersCall && g.callLevel >= '3' &&
        c.theirBidLevel >= '3') {
        c.pass();
        return;
    }
    // C3. Partner's major raised over their notrump, both passed hands around.
    if (!c.ourSuitNamed() && c.callSuitLength >= 3 && c.longLength <= 5 &&
        c.ourCallStrain >= kHeartLetter && partnersCall && c.ourCallLevel <= '3' &&
        isBidder(c.ourBidder) && !isBidder(c.ourCaller) && theirSeatMark() != kUnset &&
        c.theirBidStrain == kNotrumpLetter && partnerIsPassedHand() && rhoIsPassedHand()) {
        c.raise(c.ourCallStrain);
        return;
    }
    // C4. A 4-4-4-1 hand over partner's one-level call after our diamonds.
    if (g.callLevel == '1' && ourBidStands && c.ourCallStrain != c.theirStrain &&
        g.bidderPoints <= 15 && !c.ourSuitNamed() && partnersCall && notFour441() == 0 &&
        c.ourBidStrain == kDiamondLetter && lengthOf(kClubLetter) >= 4) {
        c.bid(c.ourCallStrain == kHeartLetter && atMost(1, kHeartLetter) ? kSpadeLetter
                                                                         : kClubLetter);
        return;
    }
    // C5. Pass after our one-level opening when partner passed their competition.
    if (ourBidStands && g.bidderPoints <= 15 && lhoIsPassedHand() &&
        c.ourCallStrain == kNoStrain && theirStage() >= 2 && ourSavedCallA(kCallLevel) == '1' &&
        g.callLevel >= '2' && g.callBidder != kDoubledMark) {
        c.pass();
        return;
    }
    // C6. A side suit at the one level with a six-card suit.
    const char sideSuit = firstSideSuitWithHonour();
    if (g.callLevel == '1' && ourBidStands && g.bidderPoints <= 15 && c.theirBidder == kUnset &&
        (!c.ourSuitNamed() || !partnersCall) && c.longLength >= 6 && sideSuit != kNoStrain &&
        sideSuit < c.ourBidStrain) {
        c.bid(sideSuit);
        return;
    }
    // C7. Notrump over partner's notrump with every suit stopped.
    if (ourBidStands && c.ourCallStrain == kNotrumpLetter && g.bidderHcp >= 12 &&
        g.bidderHcp <= 15 && c.ourCallStrain != c.theirStrain && c.ourCallLevel <= '2' &&
        isBidder(ourSeatMark()) && c.stopperScope == 3 && c.stoppedCount == 3 && partnersCall &&
        isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // C8. Partner's major with three good cards at the Advanced level.
    if (g.levelAdvanced && c.longLength <= 5 && ourBidStands &&
        c.ourCallStrain != kNotrumpLetter && g.bidderHcp >= 13 && g.bidderHcp <= 15 &&
        c.theirStrain == kUnset && c.ourCallLevel <= '2' && c.stopperScope == 2 &&
        c.stoppedCount == 0 && partnersCall && c.callSuitLength == 3 &&
        c.ourCallStrain >= kHeartLetter && suitHcp() >= 3) {
        if (g.combinedPoints >= 15 && g.callLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        c.raise(c.ourCallStrain);
        return;
    }
    // C9. Partner's minor raised at the four level.
    if (c.ourSuitNamed() && partnersCall && c.ourCallStrain != c.theirBidStrain &&
        isBidder(c.ourBidder) && c.ourCallLevel >= '4' && c.ourCallStrain <= 'g' &&
        (c.callSuitLength >= 3 || (c.callSuitLength == 2 && currentSuitTop(c) >= kJack)) &&
        c.theirBidLevel > '0') {
        c.raise(c.ourCallStrain);
        return;
    }
    // C10. Partner's major raised over their three-level bid.
    if (g.combinedPoints >= 15 && !partnersCall && isBidder(c.ourBidder) &&
        c.ourCallLevel == '2' && c.ourCallStrain >= kHeartLetter &&
        (c.callSuitLength >= 4 || (c.callSuitLength == 3 && currentSuitTop(c) >= kJack)) &&
        c.theirBidLevel == '1' && g.callLevel == '3' && g.callStrain < c.ourCallStrain &&
        c.ourCallStrain != c.theirBidStrain) {
        c.raise(c.ourCallStrain);
        return;
    }
    // C11. A side suit when the opponents have not bid.
    if (ourBidStands && g.bidderPoints <= 15 && c.theirBidder == kUnset && g.callLevel == '1' &&
        g.callStrain < sideSuit) {
        const char higher = higherSuitToBid();
        c.bid(c.theirStrain == kUnset && higher != kNoStrain ? higher : sideSuit);
        return;
    }
    // C12. Partner's major with three cards headed by the ten or better.
    if (!g.levelBasic && c.stopperScope == 2 && c.stoppedCount <= 1 && isBidder(c.ourBidder) &&
        c.theirBidder == kUnset && c.ourCaller != c.ourBidder && g.bidderHcp >= 10 &&
        g.bidderHcp <= 12 && !c.ourSuitNamed() && c.ourCallStrain >= kHeartLetter &&
        c.callSuitLength == 3 && cardOf(c.ourCallStrain, 2) >= kTen && c.ourBidStrain <= 'g' &&
        isBalanced()) {
        c.raise(c.ourCallStrain);
        return;
    }
    const bool heartsOverTheirSpades = c.ourBidStrain <= 'g' && isBidder(c.ourBidder) &&
                                       c.theirBidStrain == kSpadeLetter &&
                                       c.ourCallStrain == kHeartLetter &&
                                       c.ourCaller != c.ourBidder && !c.ourSuitNamed() &&
                                       partnersCall;
    // C13. Notrump over their spades with a balanced minimum and spades stopped.
    if (heartsOverTheirSpades && g.callLevel <= '2' && g.bidderPoints <= 13 &&
        g.bidderHcp >= 13 && c.ourCaller != kDoubledMark && c.callSuitLength <= 3 &&
        stopsTheirSuit() && isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // C14. A weak hand passes partner's hearts over their spades.
    if (heartsOverTheirSpades && g.bidderPoints <= 12 &&
        (c.callSuitLength == 3 || c.callSuitLength == 4) && partnerIsPassedHand()) {
        c.pass();
        return;
    }
    // C15. Partner's hearts raised over their spades with negative doubles.
    if (heartsOverTheirSpades && g.bidderPoints <= 15 && c.callSuitLength >= 3 &&
        ourConvention("myNegDblF")) {
        c.raise(kHeartLetter);
        return;
    }
    // C16. Notrump after an inverted minor raise, the opponents passed hands.
    if (ourBidStands && g.callLevel <= '2' && g.bidderPoints <= 15 &&
        c.ourCallStrain != c.theirStrain && c.ourCallStrain != c.theirBidStrain && !partnersCall &&
        isMinorLetter(c.ourTopSuit) && g.callBidder != kDoubledMark &&
        ourConvention("myZelInvMinorR") && stopsTheirSuit() && !hasVoid() && rhoIsPassedHand() &&
        lhoIsPassedHand()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // C17. Notrump over partner's three-level minor with their suit stopped.
    if (ourBidStands && g.callLevel == '3' && g.bidderPoints >= 15 &&
        c.ourCallStrain != c.theirStrain && c.ourCallStrain <= 'g' &&
        c.ourCallStrain != c.theirBidStrain && partnersCall && g.callBidder != kDoubledMark &&
        !c.ourSuitNamed() && stopsTheirSuit() && !hasVoid() && !hasSingleton() &&
        theirSavedCallA(kCallLetter) == kUnset && isBidder(ourSeatMark())) {
        c.bid(kNotrumpLetter);
        return;
    }
    // C18. Our long suit again after our redouble.
    if (isBidder(c.ourBidder) && c.ourCaller == kRedoubledMark &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < c.ourBidStrain)) &&
        c.longLength >= 6 && playingTricksLongSuit() + c.longLength >= 8) {
        c.bid(c.ourBidStrain);
        return;
    }
    // C19. Clubs after our redouble of our diamonds.
    if (isBidder(c.ourBidder) && g.callLevel == '1' && c.ourCaller == kRedoubledMark &&
        c.ourBidStrain == kDiamondLetter && lengthOf(kClubLetter) >= 4 &&
        cardOf(kClubLetter, 2) >= kJack) {
        c.bid(kClubLetter);
        return;
    }
    const bool partnersThreeLevelMinor = c.callSuitLength >= 3 &&
                                         c.ourCallStrain != c.theirBidStrain &&
                                         c.ourCallStrain != c.theirStrain &&
                                         !isBidder(c.ourCaller) && c.ourCallLevel == '3' &&
                                         !c.ourSuitNamed() && partnersCall &&
                                         c.theirBidLevel == '2' && theirSeatMark() != kUnset;
    // C20. Back to our major over partner's three-level minor, outside Acol.
    if (partnersThreeLevelMinor && isBidder(c.ourBidder) && g.combinedPoints >= 9 &&
        c.ourCallStrain <= 'g' && c.ourBidStrain >= kHeartLetter &&
        c.callSuitLength <= c.bidSuitLength && !ourConvention("myACOLF")) {
        c.raise(c.ourBidStrain);
        return;
    }
    // C21. Back to our major from a passed hand.
    if (partnersThreeLevelMinor && g.bidderHcp <= 14 && isPassedHand() &&
        (partnerMadeJumpShift() || c.ourCallStrain < c.theirStrain) &&
        c.ourBidStrain >= kHeartLetter && c.ourCallStrain <= 'g' &&
        c.callSuitLength <= c.bidSuitLength + 1) {
        c.raise(c.ourBidStrain);
        return;
    }
    // C22. Otherwise a moderate hand passes partner's three-level minor.
    if (partnersThreeLevelMinor && isBidder(c.ourBidder) && g.bidderHcp <= 14) {
        c.pass();
        return;
    }
    // C23. Our minor again after their double of partner's two-level raise.
    if (g.auctionCharB == kUnset && isMinorLetter(c.ourTopSuit) && g.combinedPoints >= 13 &&
        c.ourCallLevel == '2' && g.callBidder == kDoubledMark && g.callLevel == '2' &&
        c.callSuitLength >= 4 && lhoIsPassedHand() && c.theirStrain == kUnset &&
        !ourConvention("myZelInvMinorR")) {
        c.bid(c.ourTopSuit);
        return;
    }
    // C24. Our long suit after partner's 1NT.
    if (g.auctionCharB == kUnset && !c.ourSuitNamed() && g.combinedPoints >= 16 &&
        c.ourCallLevel == '1' && c.ourCallStrain == kNotrumpLetter && isPartner(c.ourCaller) &&
        g.callBidder != kDoubledMark && !partnersCall && !isBidder(g.callBidder) &&
        isBidder(ourSeatMark()) && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 9 && g.callStrain < c.longSuitLetter) {
        c.bid(c.longSuitLetter);
    }
}
