#include "engine/bidding/framework/fourth_call_after_rebid.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void fourthCallSuitRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    RuleOutcome call(decided, strain);
    const std::int32_t longest = longestSuit();          // L
    const std::int32_t length = longestSuitLength();     // #L
    const char longLetter = longestSuitLetter(longest);  // Ls
    const char savedALevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    const char savedAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    const char lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));    // LC.lvl
    const char lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));  // LC.str
    CallChars ownBid{};
    ourLastBid(ownBid);
    const char bidStrain = ownBid[kCallStrain];             // OB.str
    const std::int32_t bidIndex = ourLastBidStrainIndex();  // OBI
    const char savedDStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    const char partner = partnerLetter();
    const bool partnersCall = g.callBidder == partner;
    std::int32_t shown = 0;    // K
    std::int32_t stopped = 0;  // C
    stoppedShownSuitPair(decided, shown, stopped);
    std::int32_t held = 0;  // N
    selectOurLastCallSuit(held);
    const std::int32_t tricks = playingTricksLongSuit() + length;
    const bool bareHonour = singletonHonourNotAce();
    const bool twoNotrumpA = savedALevel == '2' && savedAStrain == kNotrumpLetter;

    // F.1 to F.3 Partner has bid the hand's long suit.
    if (longest >= 1 && savedDStrain != bidStrain && longest == ourLastCallStrainIndex()) {
        // F.1 Slam in it on sheer power.
        if (length >= 6 && g.combinedPoints >= 26) {
            call.bid(g.combinedPoints >= 30 ? '7' : '6', lastStrain);
            return;
        }
        // F.2 A long suit and slam values with an ace or two: ask.
        if (length >= 7 &&
            (g.combinedPoints >= 25 || (g.combinedPoints >= 22 && hasSingleton() && !bareHonour)) &&
            !slamAskUnsafe() &&
            (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit()))) {
            call.ask();
            return;
        }
        // F.3 Game in it.
        if (length >= 6 && ((g.combinedPoints >= 20 && isMajorLetter(lastStrain)) ||
                            (g.combinedPoints >= 23 && isMinorLetter(lastStrain)))) {
            call.bid(isMajorLetter(lastStrain) ? '4' : '5', lastStrain);
            return;
        }
    }
    // F.4 Support for our own major: game, or ask with slam values.
    if (g.callLevel <= '3' && bidStrain >= kHeartLetter && savedDStrain != bidStrain &&
        g.combinedPoints >= 16 && length <= 5 && cardOf(bidStrain, 2) != kNoCard) {
        strain = bidStrain;
        if (g.combinedPoints >= 23 && !slamAskUnsafe()) {
            askForAcesFourNotrump(decided, strain);
        } else {
            g.newBidLevel = '4';
        }
        raiseOurHighestSuitBid(bidStrain);
        decided = 1;
        makeCall(strain);
        return;
    }
    // F.5 A minor bid and both shown suits stopped: notrump game, or ask.
    if (g.callLevel <= '3' && savedDStrain != bidStrain && g.bidderPoints >= 16 && length <= 5 &&
        savedDStrain <= kDiamondLetter && shown == 2 && stopped == 2) {
        if (g.combinedPoints >= 23 && !slamAskUnsafe()) {
            call.ask();
        } else {
            call.bid('3', kNotrumpLetter);
        }
        return;
    }
    // F.6 Support for our major after a new suit: raise, or six with a void and controls.
    if (savedDStrain != bidStrain && savedDStrain != lastStrain && held >= 2 &&
        bidStrain >= kHeartLetter && g.bidderPoints >= 13) {
        const bool slam = cardOf(bidStrain, 2) == kKing && savedDStrain == kNotrumpLetter &&
                          g.combinedPoints >= 22 && hasVoid() && aceCount() >= 2 &&
                          workRank(partnerLastCallStrainIndex(), 4) >= kNine;
        call.raiseAndBid(slam ? '6' : '3', bidStrain);
        return;
    }
    // F.7 Good support with a singleton and two aces: ask.
    if (savedDStrain != bidStrain && bidIndex >= 1 && cardOf(bidStrain, 2) >= kQueen &&
        cardOf(bidStrain, 3) != kNoCard && hasSingleton() &&
        g.combinedPoints >= (bareHonour ? 23 : 20) && aceCount() >= 2) {
        raiseOurHighestSuitBid(bidStrain);
        call.ask();
        return;
    }
    // F.8 Good support and game values: game in our suit.
    if (g.combinedPoints >= 19 && cardOf(bidStrain, 2) >= kQueen &&
        cardOf(bidStrain, 3) != kNoCard) {
        setGameLevelForOurSuit(true);
        call.raiseAndBid(bidStrain);
        return;
    }
    // F.9 Over their three-level call, support for our major.
    if (g.callLevel == '3' && !partnersCall && savedDStrain != bidStrain &&
        bidStrain >= kHeartLetter && g.bidderPoints >= 16 && cardOf(bidStrain, 2) != kNoCard) {
        call.raiseAndBid('1', bidStrain);
        return;
    }
    // F.10 Partner repeated the major of our saved call D: bid it again.
    const bool twoNotrumpFit = lengthOfSuit(kSpades) >= 3 &&
                               (bidIndex > 2 || cardOf(bidStrain, 4) == kNoCard) &&
                               (bidStrain != kDiamondLetter || cardOf(bidStrain, 5) == kNoCard);
    if (lastStrain != kNotrumpLetter && g.callLevel == '3' && savedDStrain >= kHeartLetter &&
        lastStrain == savedDStrain && savedDStrain != bidStrain && g.combinedPoints >= 17 &&
        g.combinedPoints <= 21 && (!twoNotrumpA || twoNotrumpFit)) {
        call.bid('1', lastStrain);
        return;
    }
    // F.11 23 high-card points, three aces and no void: ask in our suit.
    if (g.callLevel <= '3' && lastStrain != kNotrumpLetter && savedDStrain != bidStrain &&
        g.bidderHcp >= 23 && cardOf(bidStrain, 2) != kNoCard && aceCount() >= 3 && !hasVoid()) {
        raiseOurHighestSuitBid(bidStrain);
        call.ask();
        return;
    }
    // F.12 A new suit (or notrump for a balanced hand over partner's 2NT).
    const char unbid = unbidMajorOrGoodSuit();  // U
    if (g.callLevel <= '3' && savedDStrain != bidStrain && g.bidderPoints >= 16 &&
        unbid != kNoStrain && savedAStrain != kNotrumpLetter) {
        g.newBidLevel = '1';
        strain = unbid;
        const bool lastTwoNotrump = lastLevel == '2' && lastStrain == kNotrumpLetter;
        if (bidStrain == kDiamondLetter && unbid == kClubLetter && lastTwoNotrump &&
            (isBalanced() || notFive422() == 0)) {
            strain = kNotrumpLetter;
        }
        decided = 1;
        makeCall(strain);
        return;
    }
    // F.13 A long lower suit and a void in our own suit: a five-card new suit.
    const char fiveCardSuit = unbidFiveCardSuit();  // F5
    if (g.callLevel <= '3' && longest < bidIndex && length >= 6 && g.bidderPoints >= 14 &&
        savedAStrain != kNotrumpLetter && fiveCardSuit != kNoStrain &&
        suitWithLength(0) == bidStrain) {
        call.bid(fiveCardSuit);
        return;
    }
    // F.14 A six-card suit below ours.
    if (longest < bidIndex && length >= 6 && g.bidderPoints >= 13) {
        call.bid('3', longLetter);
        return;
    }
    // F.15 After our notrump, support for our suit: game, five of diamonds or six.
    if (savedDStrain != bidStrain && savedAStrain == kNotrumpLetter &&
        cardOf(bidStrain, 2) != kNoCard && g.combinedPoints >= 22) {
        char level = '4';
        if (hasVoid() && aceCount() >= 2) {
            level = '6';
        } else if (bidStrain == kDiamondLetter &&
                   (hasVoid() || (hasSingleton() && (g.combinedPoints >= 24 || !bareHonour)))) {
            level = '5';
        }
        call.raiseAndBid(level, bidStrain);
        return;
    }
    // F.16 A long strong suit of our own.
    if (g.callLevel <= '3' && savedDStrain != bidStrain && g.bidderPoints >= 13 && length >= 7 &&
        tricks >= 10) {
        call.bid('1', longLetter);
        return;
    }
    // F.17 Partner's 3NT after our notrump: six with shortness and aces.
    if (partnersCall && lastLevel == '3' && lastStrain == kNotrumpLetter &&
        savedAStrain == kNotrumpLetter && lengthInOurLastBidSuit() >= 2 && g.combinedPoints >= 21 &&
        (hasVoid() || (hasSingleton() && (g.combinedPoints >= 24 || !bareHonour))) &&
        aceCount() >= 2 && theirLastBidStrain() == kUnset) {
        call.raiseAndBid('6', bidStrain);
        return;
    }
    // F.18 The notrump game.
    if (g.callLevel <= '3' && savedDStrain != bidStrain && g.bidderPoints >= 13 &&
        !currentCallIs('3', kNotrumpLetter)) {
        call.bid('3', kNotrumpLetter);
        return;
    }
    // F.19 The seat's own cue-bid conversation: our suit, at six with a void and aces.
    if (sideCueBidMade() && g.auctionLetters[3] == g.actingLetter) {
        const bool slam = hasVoid() && aceCount() >= 2 && g.combinedPoints >= 22;
        if (slam) g.newBidLevel = '6';
        call.bid(ourHighestSuitBid());
        return;
    }
    // F.20 Game reached: stop.
    if (isGameContract()) {
        call.stop();
        return;
    }
    // F.21 Partner repeated our suit, short in it with every suit stopped: notrump.
    if (g.bidderPoints >= 19 && lastStrain == bidStrain && shown == 3 && stopped == 3 &&
        held <= 1 && length <= 5) {
        call.bid(g.bidderPoints >= 26 ? '6' : '3', kNotrumpLetter);
        return;
    }
    // F.22 Partner's raise of our major after 2NT: go on.
    if (bidStrain == lastStrain && bidStrain >= kHeartLetter && partnersCall &&
        g.combinedPoints >= 15 && twoNotrumpA && !ourSideMadeJumpBid() && held >= 3 &&
        losingTrickCount() <= 15) {
        call.raiseAndBid(lastStrain);
        return;
    }
    // F.23 Partner repeated our suit and we are minimum.
    if (bidStrain == lastStrain && g.combinedPoints <= 16 && !ourSideMadeJumpBid()) {
        call.stop();
        return;
    }
    // F.24 Partner's three-level repeat after our notrump, without extras.
    if (partnersCall && lastLevel == '3' && savedAStrain == kNotrumpLetter &&
        bidStrain == lastStrain &&
        ((held >= 2 && g.combinedPoints <= 18) || (held <= 1 && g.combinedPoints <= 21))) {
        call.stop();
        return;
    }
    // F.25 A balanced 19 with both other suits stopped: 3NT.
    if (g.callLevel <= '3' && savedDStrain == bidStrain && g.bidderPoints >= 19 && length <= 6 &&
        !hasVoid() && !hasSingleton() && bothOtherSuitsStopped()) {
        call.bid('3', kNotrumpLetter);
        return;
    }
    // F.26 Otherwise our suit, at game unless diamonds are weak.
    strain = bidStrain;
    if (!(bidStrain == kDiamondLetter && g.combinedPoints < 16)) setGameLevelForOurSuit(true);
    decided = 1;
    raiseOurHighestSuitBid(bidStrain);
    makeCall(bidStrain);
}
