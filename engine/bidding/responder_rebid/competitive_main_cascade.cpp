// The main non-forcing cascade of the fourth call's competitive rules, first half: slam tries
// after strong sequences, long-suit rebids after partner's double, new-suit and notrump
// rebids, raises of partner's suits, cue bids and the double at the five level. When none
// matches, the second half decides.
#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/no_suit_named_strain.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/competitive_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool isThreeNotrump(const FourthCallRecord& call) {
    return call.level == '3' && call.strain == kNotrumpLetter;
}

// A void, or a singleton that is not a bare king, queen or jack.
bool voidOrLowSingleton() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// C6. Partner's new suit at the three level after our unbid strain: our long suit, or game in
// partner's major.
bool longSuitOverPartnersThreeLevel(CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ourBid.bidder != c.ourCallA.bidder || c.ourTopSuit != kNoStrain || c.longLength < 6 ||
        g.callStrain == c.longLetter || !isPartner(g.callBidder) || ourSideBidFlag() ||
        c.ourCall.strain == c.ourCallA.strain || c.ourCall.level != '3' ||
        c.ourCallA.strain == c.theirStrain || c.ourCall.strain == kNotrumpLetter ||
        chooseUnbidSuit() != kNoStrain) {
        return false;
    }
    if (c.ourBid.strain == c.ourCallA.strain || c.ourCallLength < 2) {
        const char theirTop = theirHighestSuitBid();
        const bool theyCompeteAgain =
            g.combinedPoints <= 18 && c.ourCallLength >= 2 && theirTop != kNoStrain &&
            theirTop == c.theirStrain && isBidder(ourSeatMark()) && partnerIsPassedHand() &&
            theirSavedCallD(kCallLevel) == '3' && theirSavedCallD(kCallStrain) < c.ourCall.strain &&
            theirStage() == 3;
        if (theyCompeteAgain) return c.passUnlessCompeting();
        return c.bid('1', c.longLetter);
    }
    if (g.combinedPoints >= 19 && isMajorLetter(c.ourCall.strain)) {
        return c.bidAndRecord('4', c.ourCall.strain);
    }
    return c.passUnlessCompeting();
}

// C10 and C12: our major rebid by partner, a long suit of our own in it.
bool ourMajorAgainTerms(const CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && g.auctionCharB == kUnset && c.ourCall.strain != c.ourCallA.strain &&
           c.ourCall.level == '3' && !ourSideBidFlag() && c.ourCallA.strain != c.theirStrain &&
           c.ourCall.strain == c.ourTopSuit && c.ourCall.strain == c.longLetter &&
           isMajorLetter(c.ourCall.strain) && isBidder(ourSeatMark());
}

// C11. Notrump by range: 17-18 with Acol, 18-19 without.
bool notrumpInRange() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t low = ourConvention("myACOLF") ? 17 : 18;
    return checkTheirTransferOrBrozel(true) && g.bidderHcp >= low && g.bidderHcp <= low + 1;
}

// C16. The hand-over to the rule for a side that has named no suit.
bool savedCallHandOver(CompetitiveContext& c) {
    noSuitNamedStrainRule(c.ready, c.pass, c.strain);
    // Only a strain the rule chose is recorded: without one the strain is still 'b', which
    // would wipe the suit our side has named.
    if (c.ready && !c.pass && c.strain != kNotrumpLetter) {
        const bool samePartnerSuit =
            c.strain == c.ourCall.strain && c.ourBid.bidder == c.ourCallA.bidder;
        const bool partnersSavedSuit =
            c.ourBid.bidder != c.ourCallA.bidder && c.ourCallA.strain != kNotrumpLetter;
        if (samePartnerSuit || partnersSavedSuit) raiseOurHighestSuitBid(c.strain);
    }
    if (c.ready) return true;
    return c.competeOrPass();
}

// C28. A major of three cards after partner's two-level double of their minor.
bool majorAfterPartnersDouble(CompetitiveContext& c) {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (spades >= 3 && hearts <= spades && c.theirStrain != kSpadeLetter) {
        return c.bid(kSpadeLetter);
    }
    if (hearts >= 3 && c.theirStrain != kHeartLetter) return c.bid(kHeartLetter);
    return c.passNow();
}

bool mainCascade(CompetitiveContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const bool partnersCall = isPartner(g.callBidder);
    const bool ourBidByUs = isBidder(c.ourBid.bidder);
    const bool callIsDouble = c.ourCall.bidder == kDoubledMark;
    const std::int32_t tricksAndLength = playingTricksLongSuit() + c.longLength;

    // C1. Slam in our agreed suit opposite a passed partner: 4NT, or six when asking is
    // unsafe.
    if (g.levelAdvanced && c.theirBid.level >= '3' && partnerIsPassedHand() &&
        c.ourTopSuit != kNoStrain && c.ourTopSuit == c.ourCall.strain && cp >= 22) {
        if (slamAskUnsafe()) return c.bid('6', c.ourCall.strain);
        return c.aceAsk();
    }
    // C2. A long suit of playing tricks after partner's double.
    if (g.levelAdvanced && callIsDouble && !isGameContract() && partnerHasDoubled() && cp >= 19 &&
        c.longLength >= 7 &&
        (tricksAndLength > 10 || (tricksAndLength == 10 && c.longLetter > g.callStrain))) {
        return c.bid('1', c.longLetter);
    }
    // C3. A seven-card suit with the queen third after partner's standing double.
    if (g.levelAdvanced && g.callLevel <= '4' && callIsDouble && partnerHasDoubled() &&
        c.longLength >= 7 && isPartner(g.doublerLetter) && g.doubleStateMark &&
        c.longCard(3) == kQueen) {
        return c.bid('1', c.longLetter);
    }
    // C4. Partner's double stands with 18 points or fewer.
    if (isPartner(g.doublerLetter) && g.doubleStateMark && g.bidderPoints <= 18) {
        return c.passUnlessCompeting();
    }
    // C5. Partner's three-level raise of our suit: our suit again, to five in a minor.
    if (c.ourCall.level == '3' && !ourConvention("myMichaelsCueBF") && g.callLevel <= '3' &&
        (c.theirBid.level != kUnset || theirSideBidFlag()) && c.ourBid.strain == c.ourCall.strain &&
        c.ourTopSuit != kNoStrain && cp >= 12 && c.ourCallLength >= 5 &&
        c.ourCall.strain > c.ourCallA.strain && c.longLength <= 8) {
        const bool minorGame = isMinorLetter(c.ourCall.strain) && cp >= 15;
        return c.bid(minorGame ? '5' : '1', c.ourTopSuit);
    }
    // C6. Partner's new three-level suit.
    if (longSuitOverPartnersThreeLevel(c)) return true;
    // C7. Partner cue-bid their suit: a new suit of five or a good four.
    const char newSuit = unbidSuitFiveOrGoodFourExcept();
    if (c.ourCall.strain == c.theirStrain && c.ourCall.strain != c.ourTopSuit &&
        c.ourTopSuit != kNoStrain && g.callLevel <= '3' && newSuit != kNoStrain) {
        if (newSuit == c.ourCallA.strain) return c.bidAndRecord('1', newSuit);
        return c.bid('1', newSuit);
    }
    // C8. Our notrump of saved call A was a limit: 18 points or fewer pass.
    if (c.ourBid.bidder == c.ourCallA.bidder && c.ourCallA.strain == kNotrumpLetter && cp <= 18) {
        return c.passUnlessCompeting();
    }
    // C9. Partner's 1NT then a three-level call after our jump: our suit again.
    if (!ourSideBidFlag() && c.ourTopSuit != kNoStrain && c.ourCall.level == '3' &&
        c.ourCallA.level == '1' && c.ourCallA.strain == kNotrumpLetter &&
        isPartner(c.ourCallA.bidder) && c.ourCallA.strain != c.theirStrain && cp >= 16 &&
        c.ourCallCard(2) == kKing && lengthOf(c.theirStrain) <= 1 && ourSideMadeJumpBid() &&
        c.ourCall.strain != kNotrumpLetter) {
        return c.bid(c.ourTopSuit);
    }
    // C10. Our long major with playing tricks, void in their suit.
    const char theirTop = theirHighestSuitBid();
    if (ourMajorAgainTerms(c) && tricksAndLength >= 10 && theirTop != kNoStrain &&
        suitWithLength(0) == theirTop) {
        return c.bid(c.longLetter);
    }
    // C11. Notrump by range over partner's three-level minor.
    if (c.ourCall.strain != c.ourCallA.strain && c.theirCallA.bidder == kUnset &&
        !ourSideBidFlag() && c.theirBid.level == '1' && c.ourCallA.strain != c.theirStrain &&
        c.ourCall.level == '3' && isMinorLetter(c.ourCall.strain) &&
        c.ourCall.strain != c.theirStrain && isBalanced() && notrumpInRange()) {
        return c.bid(kNotrumpLetter);
    }
    // C12. As C10 at the three level with 22 points.
    if (ourMajorAgainTerms(c) && g.callLevel == '3' && cp >= 22) return c.bid(c.longLetter);
    // C13. Short in partner's three-level suit, their four-level bid: a limited hand passes.
    if (!ourSideBidFlag() && c.ourCall.strain != c.ourCallA.strain && c.ourCall.level == '3' &&
        c.ourCallLength <= 2 && c.ourCallA.bidder == c.ourBid.bidder && g.callLevel >= '4' &&
        c.ourCallA.strain != c.theirStrain && c.ourCall.strain != c.theirStrain && cp <= 18 &&
        partnerIsPassedHand()) {
        return c.passNow();
    }
    // C14. Our jump in a major over a forcing 1NT: the major again.
    if (ourConvention("myForcing1NTF") && c.ourCallA.level == '1' &&
        c.ourCallA.strain == kNotrumpLetter && isMajorLetter(c.ourTopSuit) &&
        c.ourTopSuit == c.ourCall.strain && c.ourCall.bidder != c.ourBid.bidder && cp >= 15 &&
        ourSideMadeJumpBid()) {
        return c.bid(c.ourTopSuit);
    }
    // C15. Partner's three-level rebid of our suit, five cards held: raise.
    if (c.ourCall.level == '3' && theirSeatMark() != kUnset &&
        c.ourCall.strain != c.ourCallA.strain && c.ourCall.strain == c.ourTopSuit &&
        c.ourCallLength >= 5 && g.callLevel <= '4' && c.ourCallA.strain != c.theirStrain &&
        c.ourCall.strain != c.theirStrain && c.ourCallA.bidder != c.ourBid.bidder && cp >= 16 &&
        !partnerIsPassedHand() && !isGameContract()) {
        return c.bid(c.ourCall.strain);
    }
    // C16. The hand-over to the no-suit rule.
    if (g.levelAdvanced && !ourSideBidFlag() && c.ourCall.strain != c.ourCallA.strain &&
        !isThreeNotrump(c.ourCall) && c.ourCallA.strain != c.theirStrain &&
        c.ourCall.level == '3' && c.ourCall.strain != c.theirStrain && !partnerIsPassedHand()) {
        return savedCallHandOver(c);
    }
    // C17. Three notrump over our minor.
    if (g.callLevel <= '3' && !isThreeNotrump(c.ourCall) && !callIsDouble &&
        isMinorLetter(c.ourBid.strain) &&
        ((c.ourCall.level == '2' && c.ourCall.strain == kNotrumpLetter && g.bidderPoints >= 12) ||
         (isStrainChar(c.ourCall.strain) && c.ourCallLength <= 3 && g.bidderPoints >= 19)) &&
        (isBalanced() || (!hasVoid() && !hasSingleton())) && checkTheirTransferOrBrozel(true) &&
        (!partnerIsPassedHand() || c.ourCallLength >= 3) && !ourSideBidFlag()) {
        return c.bid('3', kNotrumpLetter);
    }
    // C18. Two notrump with a singleton in partner's suit and the unbid suit held.
    if (g.callLevel <= '2' && c.ourTopSuit == kNoStrain && ourSideBidFlag() &&
        g.bidderPoints >= 16 && c.ourCallLength == 1 && checkTheirTransferOrBrozel(false) &&
        firstUnbidSuitStopped()) {
        return c.bid('2', kNotrumpLetter);
    }
    // C19. Partner's major of saved call A with three cards, over their four-level bid.
    if (c.ourCallA.strain > c.ourTopSuit && g.levelAdvanced && c.ourTopSuit != kNoStrain &&
        isMajorLetter(c.ourCallA.strain) && c.ourCallLength <= 5 &&
        lengthInOurRecordedStrain() >= 3 && c.theirBid.level == '4' && g.callLevel <= '4') {
        return c.bidAndRecord('1', c.ourCallA.strain);
    }
    // C20. Our suit again with five of partner's over their three-level bid.
    if (g.levelAdvanced && c.theirBid.level >= '3' && c.ourCall.level == '3' && !ourSideBidFlag() &&
        !isGameContract() && c.ourTopSuit != kNoStrain && c.ourCallLength >= 5 &&
        ((cp >= 15 && c.ourCall.strain > 'g') ||
         (cp >= 18 && isMinorLetter(c.ourCall.strain) && !partnersCall))) {
        return c.bid('1', c.ourTopSuit);
    }
    // C21. Partner's notrump after our double: game in partner's saved suit.
    if (g.levelAdvanced && ourSideBidFlag() && c.ourBid.strain == kUnset && ourBidByUs &&
        c.ourCall.strain == kNotrumpLetter && c.ourTopSuit == kNoStrain && c.longLength >= 6 &&
        !isGameContract() && cp >= 19) {
        return c.bid('4', c.ourCallA.strain);
    }
    // C22. Game in our saved suit after our jump.
    const bool majorOrTie = c.longSuit == 0 || c.longSuit == kSpades || c.longSuit == kHearts;
    if (g.levelAdvanced && ourBidByUs && ourSideMadeJumpBid() && c.ourTopSuit == kNoStrain &&
        !isGameContract() && cp >= (majorOrTie ? 15 : 18) &&
        (c.ourCallLength >= 3 || (c.ourCallLength == 2 && c.ourCallCard(1) >= kJack))) {
        return c.bidAndRecord(isMinorLetter(c.ourCallA.strain) ? '5' : '4', c.ourCallA.strain);
    }
    // C23. An ace ask after partner's jump shift and 3NT.
    if (g.levelAdvanced && ourBidByUs && aceCount() >= 2 && partnerMadeJumpShift() &&
        isGameContract() && c.ourTopSuit == kNoStrain && c.ourCall.strain == kNotrumpLetter &&
        (g.bidderPoints >= 22 ||
         (cp >= 19 && c.longLength >= 6 && c.longCard(2) >= kQueen && voidOrLowSingleton()))) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(c.ready, c.strain);
        c.ready = 1;
        return true;
    }
    // C24. Three notrump with a good six-card minor of partner's and their suit stopped.
    if (g.levelAdvanced && c.theirStrain != kUnset && ourBidByUs && stoppedSuitCount(false) >= 2 &&
        c.ourCall.strain == c.longLetter && isMinorLetter(c.ourCall.strain) && g.callLevel <= '3' &&
        g.bidderPoints >= 19 && c.longLength == 6 && c.longCard(4) >= kTen &&
        checkTheirTransferOrBrozel(true)) {
        return c.bid('3', kNotrumpLetter);
    }
    // C25. Spades with three over partner's hearts, the minors bid.
    if (c.ourCallA.strain != c.ourCall.strain && isMajorLetter(c.ourCallA.strain) && ourBidByUs &&
        isMinorLetter(c.ourBid.strain) && isMinorLetter(c.theirBid.strain) &&
        c.ourCall.strain == kHeartLetter && c.ourCallLength <= 2 && lengthOf(kSpadeLetter) >= 3) {
        return c.bid('1', kSpadeLetter);
    }
    // C26. Partner's major again after our jump: raise with two.
    if (ourSideMadeJumpBid() && c.ourCall.strain == c.ourCallA.strain && c.ourCallLength >= 2 &&
        isMajorLetter(c.ourCall.strain) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && c.ourCall.strain > g.callStrain))) {
        return c.bidAndRecord('1', c.ourCall.strain);
    }
    // C27. Our strong bid stands: another four-card suit, or the long suit.
    if (ourSideFlagB()) {
        if (c.longSuit == 0 || c.longLetter == c.ourBid.strain) {
            return c.bid(firstOtherFourCardSuit());
        }
        return c.bid(c.longLetter);
    }
    // C28. Partner's two-level double of their minor: a three-card major, else pass.
    if (isPartner(g.auctionCharB) && g.callBidder == kDoubledMark && callIsDouble &&
        c.ourCall.level == '2' && isMinorLetter(c.theirBid.strain) && ourSideBidFlag() &&
        c.ourCallA.bidder == kDoubledMark) {
        return majorAfterPartnersDouble(c);
    }
    // C29. Partner's two-level double after our side's double, unless they answered with a
    // conventional 2NT: the continuations with doubles make the call.
    if (isPartner(g.auctionCharB) && callIsDouble && c.ourCall.level == '2' && ourSideBidFlag() &&
        c.ourCallA.bidder == kDoubledMark &&
        !(c.theirCallA.level == '2' && c.theirCallA.strain == kNotrumpLetter &&
          theirConvention("myModernTkOutResponseF"))) {
        return c.madeByDoublesContinuation();
    }
    // C30. A penalty double of their five-level bid after our splinter (a redouble when they
    // doubled ours). Only a legal call is made: never a double of partner's bid or of a
    // contract that stands doubled by our side.
    if (g.callLevel >= '5' && !isBidder(g.callBidder) && isBidder(g.auctionLetters[3]) &&
        doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        saveCallE();
        return c.madeBySubBlock();
    }
    // C31. Partner's three-level major of saved call A raised with two. A bid, not a double:
    // partner's doubles of their spades twice are no spade suit of ours to raise (the side's
    // record keeps a double under the strain doubled, with the double's mark as its caller).
    const bool ourCallIsDouble =
        c.ourCall.bidder == kDoubledMark || c.ourCall.bidder == kRedoubledMark;
    if (cp >= 13 && c.ourTopSuit == kNoStrain && c.ourCall.level == '3' && c.ourCallLength >= 2 &&
        isMajorLetter(c.ourCall.strain) && c.ourCall.strain == c.ourCallA.strain &&
        c.ourCallA.bidder == c.ourCall.bidder && !ourCallIsDouble) {
        return c.bidAndRecord('1', c.ourCall.strain);
    }
    // C32. Partner's 2NT over their repeat, opposite a passed partner: pass.
    if (c.theirBid.strain == c.ourCallA.strain && c.ourBid.bidder == c.ourCallA.bidder &&
        partnerIsPassedHand() && theirSeatMark() != kUnset && c.ourCall.level == '2' &&
        c.ourCall.strain == kNotrumpLetter && g.callLevel == '2' && partnersCall &&
        g.bidderHcp <= 22 && c.longLength <= 6 && !hasVoid()) {
        return c.passUnlessCompeting();
    }
    // C33. Partner's weak two raised, to game with 22 points.
    if (ourConvention("myTwoWeakBidF") && partnerIsPassedHand() && ourSeatMark() == kUnset &&
        c.ourCall.level == '2' && isMajorLetter(c.ourCall.strain) && g.callLevel <= '3' &&
        cp >= 19) {
        raiseOurHighestSuitBid(c.ourCall.strain);
        if (cp >= 22 && g.callLevel == '2' && isPartner(c.ourBid.bidder)) {
            g.newBidLevel = '4';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        return c.bid(c.ourCall.strain);
    }
    // C34. Partner redoubled after splintering: our six-card major again.
    if (g.callLevel <= '4' && isGameContract() && c.gameForcing && isMajorLetter(c.ourTopSuit) &&
        c.ourCall.bidder == kRedoubledMark && isPartner(g.auctionLetters[3]) && ourBidByUs &&
        lengthOfSuit(ourHighestSuitBidIndex()) >= 6) {
        return c.bid(c.ourTopSuit);
    }
    // C35. Six in our suit with a seven-card suit (or six-five) and the aces.
    const char sideSuit = unbidSuitFiveOrGoodFourExcept();
    if ((aceCount() >= 2 || (aceCount() >= 1 && holdsKingInOurHighestSuit())) &&
        c.ourTopSuit != kNoStrain &&
        (c.longLength == 7 ||
         (equalTwoSuiterTopSuit() != '0' && lengthOfSuit(ourLastBidStrainIndex()) >= 6)) &&
        sideSuit != kNoStrain && sideSuit != c.ourCallA.strain && lengthOf(sideSuit) >= 5) {
        return c.bid('6', c.ourTopSuit);
    }
    // C36. Cue bids after partner's splinter: a control not above our suit, else our suit.
    if (isPartner(g.auctionLetters[3]) && g.auctionFlagG && c.ourCall.strain != c.ourTopSuit &&
        sideCueBidMade()) {
        g.newBidLevel = '1';
        const char cue = chooseBidSuit(0, true);
        return c.bid(isSuitLetter(cue) && cue <= c.ourTopSuit ? cue : c.ourTopSuit);
    }
    // C37. Partner's four-level raise of our minor with six of it and 25 points.
    if (partnersCall && g.callStrain == c.ourTopSuit && isMinorLetter(g.callStrain) &&
        g.callLevel == '4' && cp >= 25 && c.ourCallLength >= 6 && partnerIsPassedHand() &&
        ourBidByUs && c.ourBid.strain == kUnset && ourSideBidFlag()) {
        return c.bid(c.ourTopSuit);
    }
    return false;
}

}  // namespace

void competitiveMainCascade(CompetitiveContext& c) {
    if (mainCascade(c)) return;
    competitiveMainCascadeSecondHalf(c);
}
