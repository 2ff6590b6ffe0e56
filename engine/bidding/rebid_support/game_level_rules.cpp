// The support rules once the current call is already a game: slam bids and slam tries with a
// fit, penalty doubles of the opponents' game or sacrifice, direct six-level bids after their
// pre-empts, and the return to our suit after our own cue bid.

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// How the first rules ended: a rule acted, the routine returns, or the later rules follow.
enum class FirstOutcome { Acted, Return, NotActed };

// The last-call suit has four cards, or three headed by the queen.
bool lastSuitSupport(const SupportRulesContext& c) {
    return c.lastCallCard(4) != kNoCard ||
           (c.lastCallCard(3) != kNoCard && c.lastCallCard(1) >= kQueen);
}

// The long suit's length with its playing tricks reaches `total`.
bool longSuitTricks(const SupportRulesContext& c, std::int32_t total) {
    return c.longLength + playingTricksLongSuit() >= total;
}

// G1 to G9, skipped after partner's splinter in our last-call suit.
FirstOutcome firstRules(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    AGlobal& g = sharedGlobal();
    if (ourConvention("mySplinterF") && g.auctionLetters[4] == c.lastStrain &&
        g.callBidder != c.partner && g.auctionLetters[3] == g.callBidder) {
        return FirstOutcome::NotActed;
    }
    // G1. After partner's pass: our own major again with three cards and 13.
    if (g.callBidder != kDoubledMark && c.theirSuit < c.bidStrain && c.bidSuitLength >= 3 &&
        c.bidStrain >= kHeartLetter && g.callLevel <= '4' && c.lastStrain == kNoStrain &&
        c.bidder == c.partner && g.combinedPoints >= 13) {
        c.bidAndRaise('1', c.bidStrain);
        return FirstOutcome::Acted;
    }
    // G2. After partner's inverted or jump raise of our long minor: game in the minor.
    if (g.callBidder != c.partner && g.callBidder != c.self && g.callLevel <= '4' &&
        agreedAtMain != kNoStrain && agreedAtMain < kHeartLetter && c.lastSuitLength >= 7 &&
        g.combinedPoints >= 18 &&
        ((c.lastLevel == '2' && ourConvention("myZelInvMinorR")) ||
         (c.lastLevel == '3' && !ourConvention("myZelInvMinorR") && ourSideMadeJumpBid()))) {
        c.bid('5', c.agreed);
        return FirstOutcome::Acted;
    }
    // G3. With no suit agreed, a good six-card suit after partner's bid: our suit.
    if (g.callBidder != c.partner && g.callBidder != c.self && c.longLength >= 6 &&
        c.longCard(3) == kQueen &&
        (g.callLevel <= '4' || (g.callLevel == '5' && g.callStrain < c.longStrain)) &&
        agreedAtMain == kNoStrain && c.bidder == c.partner && g.bidderPoints >= 16 &&
        atMostCards(1, c.theirSuit)) {
        c.bid('1', c.longStrain);
        return FirstOutcome::Acted;
    }
    const char jumper = g.weakJumpOvercallLetter();
    if (jumper == c.self || jumper == c.partner || g.bidderHcp < 16) {
        return FirstOutcome::NotActed;
    }
    if (isMajorLetter(agreedAtMain)) {
        // G4. After our jump raise, their four-level sacrifice: double with the trumps and
        // tricks, else our major.
        if (g.combinedPoints <= 22 && c.theirLevel == '2' && c.savedLevel > '3' &&
            c.lastLevel == '3' && ourSideMadeJumpBid() && c.longLength <= 5) {
            if (enoughTricksInContractSuit() && lengthCoversCallLevel()) {
                route = c.doubleNow();
                return FirstOutcome::Return;
            }
            c.choose(c.agreed);
            return FirstOutcome::Acted;
        }
        // G5. Slam values with aces: a cue bid with a void, Blackwood without one.
        if (g.combinedPoints >= 22 && c.lastLevel == '3' && twoAcesOrOneWithKing()) {
            if (hasVoid()) {
                c.cueBid();
                return FirstOutcome::Acted;
            }
            if (g.callLevel <= '4') {
                c.askForAces();
                return FirstOutcome::Acted;
            }
            return FirstOutcome::NotActed;
        }
        // G6. Invitational values: partner's suit at the four level.
        if (c.lastStrain != kNoStrain &&
            (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.agreed)) &&
            g.combinedPoints >= 19 && g.combinedPoints <= 21) {
            c.bid('4', c.lastStrain);
            return FirstOutcome::Acted;
        }
    }
    if (agreedAtMain == kNoStrain) {
        // G7. No suit agreed, partner's spades over their four-level bid: raise with support.
        if (c.lastStrain == kSpadeLetter && g.callLevel == '4' && g.callStrain < kSpadeLetter &&
            g.combinedPoints >= 19 && g.combinedPoints <= 21 &&
            (c.lastSuitLength >= 4 || (c.lastSuitLength == 3 && c.lastCallCard(1) >= kQueen &&
                                       ourConvention("myNegDblF")))) {
            c.chooseAndRaise(kSpadeLetter);
            return FirstOutcome::Acted;
        }
        // G8. Uncontested, three aces and a spade: Blackwood in partner's suit.
        if (g.callLevel == '4' && c.theirBidder == kUnset && g.combinedPoints >= 16 &&
            lengthOf(kSpadeLetter) >= 1 && aceCount() >= 3 && !slamAskUnsafe()) {
            raiseOurHighestSuitBid(c.lastStrain);
            c.askForAces();
            return FirstOutcome::Acted;
        }
        // G9. Uncontested 3-level with a balanced 16: 6NT.
        if (g.callLevel == '3' && c.theirBidder == kUnset && g.bidderHcp >= 16 &&
            c.longLength <= 6 && c.bidStrain < kHeartLetter && !hasVoid()) {
            c.bid('6', kNotrumpLetter);
            return FirstOutcome::Acted;
        }
    }
    // G9. Otherwise the penalty double of their contract, unless our side bid game in notrump.
    if (!(c.bidStrain == kNotrumpLetter && isGameContract())) {
        std::int32_t scratch = 0;
        considerPenaltyDouble(scratch, c.decided);
        if (c.decided) {
            finishCallBookkeeping();
            c.callMade = 1;
            route = SupportRoute::Return;
            return FirstOutcome::Return;
        }
    }
    return FirstOutcome::NotActed;
}

// G12 to G19: notrump slams, doubles, raises with support and the Michaels answers.
bool slamAndDoubleRules(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    // G12. Partner's 3NT uncontested with a balanced 16: 6NT (19 under Acol).
    if (c.theirSuit == kUnset && isBalanced() && c.lastLevel == '3' &&
        c.lastStrain == kNotrumpLetter && g.bidderHcp >= 16 &&
        (!ourConvention("myACOLF") || g.bidderHcp >= 19)) {
        c.bid('6', kNotrumpLetter);
        return true;
    }
    // G13. After our two-bid, their game: a penalty double by the strong hand, or by the weak
    // hand with some values or their suit stopped.
    if (((ourConvention("myTwoWeakBidF") && c.bidStrain == kClubLetter) ||
         ourConvention("myTwoStrongBidF")) &&
        c.bidLevel == '2' && c.theirSuit != kUnset && theirHighestSuitBid() != kNoStrain &&
        ((c.bidder == c.self && g.bidderHcp >= 16) ||
         (c.bidder == c.partner && g.bidderPoints <= 7 &&
          (g.bidderHcp >= 5 || checkTheirTransferOrBrozel(false))))) {
        route = c.doubleNow();
        return true;
    }
    // G14. Partner's 3NT over their three-level pre-empt: slam in a solid suit, else leave it
    // or double their game.
    if (agreedAtMain == kNoStrain && !theirConvention("myNegDblF") && c.lastLevel == '3' &&
        c.lastStrain == kNotrumpLetter && c.theirLevel == '3' && c.bidLevel == '1') {
        if (g.callLevel <= '5' &&
            (g.combinedPoints >= 20 ||
             (g.combinedPoints >= 15 && voidOrSingletonIn(c.theirSuit))) &&
            c.longLength >= 6 && c.longCard(2) >= kQueen && c.longCard(1) == kAce) {
            c.bid('6', c.longStrain);
        } else if (g.callBidder == c.partner || g.callBidder == c.self) {
            c.pass();
        } else {
            route = c.doubleNow();
        }
        return true;
    }
    // G15. Their high bid over partner's suit: raise partner, with Blackwood at once on slam
    // values.
    if (g.callLevel <= '4' &&
        ((g.callBidder != c.partner && !isDoubledMark(g.callBidder) && g.callBidder != c.self &&
          c.lastLevel == '3' && c.theirLevel == '3') ||
         (c.theirLevel == '4' && c.lastLevel == '4' && g.callStrain < c.lastStrain)) &&
        ((c.lastStrain < kHeartLetter && g.combinedPoints >= 16) ||
         (c.lastStrain >= kHeartLetter && g.combinedPoints >= 13)) &&
        lastSuitSupport(c)) {
        raiseOurHighestSuitBid(c.lastStrain);
        const bool aces = aceCount() >= 2 || (aceCount() == 1 && c.lastStrain != kClubLetter &&
                                              c.kingInLastCallTopTwo());
        if (g.combinedPoints < 18 || !aces || slamAskUnsafe()) {
            c.bid('1', c.lastStrain);
        } else {
            c.askForAcesNow();
        }
        return true;
    }
    // G16. 16 to 18 with support: raise partner's suit.
    if ((g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.lastStrain)) &&
        g.callBidder != c.partner && g.callBidder != kDoubledMark && c.lastStrain != kNoStrain &&
        g.combinedPoints >= 16 && g.combinedPoints <= 18 &&
        !(theirSideBidFlag() && ourSideMadeJumpBid()) &&
        (c.lastSuitLength >= 4 || (c.lastSuitLength == 3 && c.bidStrain < kHeartLetter &&
                                   c.lastStrain >= kHeartLetter && ourConvention("myNegDblF")))) {
        c.bidAndRaise('1', c.lastStrain);
        return true;
    }
    // G17. Over their Michaels cue bid of our suit: our long suit, partner's suit with
    // shortness in theirs, or pass.
    if (theirConvention("myMichaelsCueBF") && c.bidStrain == c.theirStrain &&
        c.lastStrain != kNoStrain && g.callLevel < '5' && c.longLength >= 6) {
        const Rank theirTop = cardOf(c.theirSuit, 1);
        if (c.longLength >= 7 && longSuitTricks(c, 10)) {
            c.choose(c.longStrain);
        } else if (c.lastStrain != c.bidStrain &&
                   (c.lastSuitLength >= 4 ||
                    (c.lastSuitLength == 3 && c.lastCallCard(1) >= kTen)) &&
                   g.combinedPoints >= 19 && c.savedStrain != kUnset &&
                   (voidInSuit(c.theirSuit) ||
                    (singletonInSuit(c.theirSuit) && (theirTop <= kTen || theirTop == kAce)))) {
            c.chooseAndRaise(c.lastStrain);
        } else {
            c.pass();
        }
        return true;
    }
    // G18. 19 points after partner's pass: double.
    if (g.callBidder != c.partner && g.bidderHcp >= 19 && c.lastCaller == c.partner) {
        route = c.doubleNow();
        return true;
    }
    // G19. 13 points and partner's last bid before a pass: double.
    if (g.callBidder != kDoubledMark && g.callBidder != c.self && g.callBidder != c.partner &&
        g.bidderHcp >= 13 && c.lastStrain == kNoStrain && c.bidder == c.partner) {
        route = c.doubleNow();
        return true;
    }
    return false;
}

// G20 to G27: raises of partner's suit with no suit agreed, and our long suits.
bool raisesAndLongSuits(SupportRulesContext& c, char agreedAtMain) {
    AGlobal& g = sharedGlobal();
    const bool noneAgreed = agreedAtMain == kNoStrain;
    // G20, G21. Partner's new suit over their bid: raise with four cards.
    if (noneAgreed && c.bidStrain != c.theirStrain && c.lastSuitLength >= 4 &&
        g.callStrain < c.lastStrain && g.combinedPoints >= 15 &&
        ((c.lastLevel == '2' && g.callLevel < '5') ||
         (c.weakJumpByOpponent() && c.lastLevel == '3' && g.callLevel <= '5'))) {
        c.bidAndRaise('1', c.lastStrain);
        return true;
    }
    // G22. Our clubs raised over their bid, not vulnerable: partner's suit again.
    if (agreedAtMain == kClubLetter && c.bidStrain == kClubLetter && c.bidStrain != c.theirStrain &&
        c.bidLevel == '1' && c.theirBidder != kUnset && c.lastSuitLength >= 5 &&
        g.callLevel <= '4' && !ourSideVulnerable()) {
        c.bid('1', c.lastStrain);
        return true;
    }
    if (noneAgreed) {
        // G23. Partner's one-level suit with shortness in theirs and 19: raise.
        if (g.callLevel <= '5' && c.lastSuitLength >= 4 && c.lastLevel == '1' &&
            c.theirSuit < c.lastStrain && g.combinedPoints >= 19 && atMostCards(1, c.theirSuit)) {
            c.bidAndRaise('1', c.lastStrain);
            return true;
        }
        // G24. Under Acol, partner's 3NT after our one-level opening with a balanced minimum:
        // pass.
        if (c.bidLevel == '1' && c.lastLevel == '3' && c.lastStrain == kNotrumpLetter &&
            c.theirBidder == kUnset && aceCount() <= 3 && g.bidderHcp <= 18 &&
            (c.longLength <= 4 || isMinorLetter(c.longStrain)) && isBalanced() &&
            ourConvention("myACOLF")) {
            c.agreed = kNoStrain;
            c.pass();
            return true;
        }
    }
    // G25. Partner's 3NT uncontested with aces and 17 (or 15-16 without a weak singleton
    // honour): Gerber at once.
    if (c.lastLevel == '3' && noneAgreed && c.lastStrain == kNotrumpLetter &&
        c.theirBidder == kUnset && aceCount() >= 2 && !hasVoid() &&
        (g.bidderHcp >= 17 ||
         (g.bidderHcp >= 15 && g.bidderHcp <= 16 && !singletonHonourNotAce()))) {
        suspendConventionSwitches();
        c.askForAcesNow();
        return true;
    }
    // G26. Their four-level jump over our limit raise: a long suit and a void in theirs.
    if (c.theirLevel == '1' && c.lastStrain != kNotrumpLetter && c.lastLevel == '3' &&
        !noneAgreed && c.savedLevel == '4' && theirHighestSuitBid() != kNoStrain &&
        g.callLevel == '4' && g.combinedPoints >= 18 && ourConvention("myLmtRF") &&
        voidInSuit(c.theirSuit) && c.longLength >= 7 && longSuitTricks(c, 10)) {
        c.bid('1', c.agreed);
        return true;
    }
    // G27. An eight-card suit with the jack fourth: our suit.
    if (g.callBidder != c.partner && g.callBidder != kDoubledMark && c.longLength >= 8 &&
        c.longCard(4) == kJack &&
        (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < c.longStrain))) {
        c.choose(c.longStrain);
        return true;
    }
    return false;
}

// G28 to G37: minor fits, long suits over their competition, slam tries with a void.
bool fitAndVoidRules(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    const bool agreed = agreedAtMain != kNoStrain;
    // G28. A minor agreed after our jump: Blackwood with slam values, else partner's suit.
    if (g.callBidder != c.partner && c.lastSuitLength >= 5 && g.callBidder != kDoubledMark &&
        c.lastCallCard(2) >= kJack && g.callLevel == '4' && isMinorLetter(agreedAtMain) &&
        !ourSideVulnerable() && g.combinedPoints >= 16 && ourSideMadeJumpBid()) {
        if (g.combinedPoints >= 18 && c.lastSuitLength >= 6 &&
            (aceCount() >= 2 ||
             (aceCount() == 1 && holdsKingInOurHighestSuit() && agreedAtMain != kClubLetter))) {
            c.askForAces();
        } else {
            c.choose(c.longStrain);
        }
        return true;
    }
    // G29. Partner's two-level suit uncontested, partner a passed hand: our suit.
    if (c.theirSuit == kUnset && g.callBidder == c.partner && c.lastSuitLength >= 5 &&
        c.lastCallCard(2) >= kJack && g.callLevel == '2' && agreed && g.combinedPoints >= 19 &&
        partnerIsPassedHand()) {
        c.choose(c.agreed);
        return true;
    }
    // G30. A long strong suit of our own and a misfit: our suit.
    if (c.theirLevel > '2' && c.theirSuit != kUnset && g.callBidder == c.partner &&
        c.lastSuitLength <= 1 && g.callLevel <= '4' && !agreed && g.combinedPoints >= 19 &&
        c.longLength >= 7 && !partnerIsPassedHand() && g.callStrain < c.longStrain &&
        longSuitTricks(c, 10)) {
        c.choose(c.longStrain);
        return true;
    }
    // G31, G32. Their three- or four-level call over our fit: our suit again.
    if (agreed && theirSideBidFlag() &&
        (c.savedLevel == '3' || (c.savedLevel == '4' && c.savedStrain < c.agreed)) &&
        c.savedCaller == g.callBidder && g.callLevel <= '4' && c.longLength >= 6 &&
        !partnerIsPassedHand() && g.callStrain < c.longStrain &&
        (longSuitTricks(c, 10) || (g.combinedPoints >= 16 && ourSideMadeJumpBid()))) {
        c.choose(c.agreed);
        return true;
    }
    // G33. No suit agreed, a void in theirs and honours everywhere: Blackwood.
    if (!agreed && c.lastSuitLength >= 4 && g.combinedPoints >= 22 && c.lastLevel > '1' &&
        aceCount() >= 1 && kingCount() >= 2 && queenCount() >= 3 && voidInSuit(c.theirSuit) &&
        c.savedLevel == '4' && g.callLevel <= '4' && !slamAskUnsafe()) {
        c.askForAces();
        return true;
    }
    // G34. A void in their suit over their four-level bid: our suit.
    if (agreed && c.lastSuitLength >= 5 && g.combinedPoints >= 19 && c.lastLevel > '1' &&
        aceCount() >= 1 && voidInSuit(c.theirSuit) && c.savedLevel == '4' && g.callLevel <= '4' &&
        c.savedCaller == g.callBidder && g.callStrain < c.agreed &&
        !theirConvention("myMichaelsCueBF")) {
        c.choose(c.agreed);
        return true;
    }
    // G35. Partner's strong 3NT after their double, modern takeout answers: Gerber at once
    // with 15, else our suit.
    if (c.savedCaller == kUnset && agreed && c.lastLevel == '3' && c.lastStrain == kNotrumpLetter &&
        ourSideFlagB() && theirSideBidFlag() && ourConvention("myModernTkOutResponseF")) {
        if (g.combinedPoints >= 15) {
            suspendConventionSwitches();
            c.askForAcesNow();
        } else {
            c.choose(c.agreed);
        }
        return true;
    }
    // G36. Partner's four-level raise, a void in their suit: Blackwood.
    if (c.theirLevel <= '2' && agreed && g.combinedPoints >= 20 && c.longLength >= 6 &&
        c.theirSuit != kUnset && c.lastLevel == '4' && longSuitTricks(c, 9) && aceCount() >= 2 &&
        voidInSuit(c.theirStrain) && !theirSideBidFlag() && !slamAskUnsafe()) {
        c.askForAces();
        return true;
    }
    // G37. A void in their suit and 22 with our long suit agreed: our suit.
    if (agreed && g.callLevel <= '4' && c.theirLevel <= '2' && c.theirSuit != kUnset &&
        g.combinedPoints >= 22 && c.longLength >= 5 && c.longStrain == agreedAtMain &&
        aceCount() >= 2 && theirHighestSuitBid() != kNoStrain && voidInSuit(c.theirStrain) &&
        theirSeatMark() != kUnset) {
        c.choose(c.agreed);
        return true;
    }
    return false;
}

// Shortness for the new-suit slam tries: a useful singleton with a second short suit, or two
// voids.
bool secondShortSuit() {
    return (usefulSingleton() && (secondSingletonSuit() != 0 || hasVoid())) || hasTwoVoids();
}

// G38 to G51: after their jumps to the four level, the last slam tries, and pass.
void lastGameRules(SupportRulesContext& c, char agreedAtMain, SupportRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool agreed = agreedAtMain != kNoStrain;
    const bool theyOpened = theirSeatMark() != kUnset;
    const bool earlyAuction = theirStage() <= 2 && ourStage() == 2;
    const char unbidFive = unbidFiveCardSuit();
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    // G38. Their one-level opening and four-level raise, partner passed: our unbid five-card
    // suit with two short suits.
    if (c.theirLevel == '1' && !agreed && unbidFive != kNoStrain &&
        (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < unbidFive)) && theyOpened &&
        g.combinedPoints >= 17 && c.lastStrain == kNoStrain && c.self != c.bidder &&
        atMostCards(1, c.theirSuit) && secondShortSuit() && earlyAuction) {
        c.choose(unbidFive);
        return;
    }
    // G39. Their four-level raise after partner's pass: double with 10.
    if (c.theirLevel == '1' && !agreed && c.savedLevel == '4' && theyOpened && g.bidderHcp >= 10 &&
        c.lastStrain == kNoStrain && c.self != c.bidder) {
        route = c.doubleNow();
        return;
    }
    // G40. Our bid, partner's 4NT over their four-level bid: a new suit with shortness.
    if (c.theirLevel == '4' && g.callLevel < '6' && !agreed && theyOpened &&
        g.combinedPoints >= 19 && c.lastStrain == kNotrumpLetter && c.lastLevel == '4' &&
        c.self == c.bidder && unbidFour != kNoStrain && atMostCards(1, c.theirSuit) &&
        (usefulSingleton() || hasVoid()) && stoppedSuitCount(true) >= 2 && earlyAuction) {
        c.choose(unbidFour);
        return;
    }
    // G41. Their four-level jump over partner's two-level suit: a new suit with a void.
    if (c.theirLevel == '1' && g.callLevel < '5' && agreed && c.savedLevel == '4' && theyOpened &&
        c.lastLevel == '2' && c.lastStrain != kNotrumpLetter && g.combinedPoints >= 19 &&
        c.self == c.bidder && unbidFour != kNoStrain && voidInSuit(c.theirSuit) &&
        (usefulSingleton() || hasVoid() || hasTwoVoids()) && stoppedSuitCount(true) >= 2 &&
        earlyAuction) {
        c.choose(unbidFour);
        return;
    }
    const bool strongFit =
        g.combinedPoints >= 22 || (g.combinedPoints >= 19 && g.callStrain < c.agreed);
    // G42. Our long suit raised, their four-level call: our suit with shortness in theirs.
    if (g.callLevel <= '4' && agreed && c.longLength >= 6 && c.longStrain == agreedAtMain &&
        theirSideBidFlag() && c.savedLevel == '4' && strongFit && c.lastStrain == agreedAtMain &&
        c.lastLevel == '2' && c.self == c.bidder && voidOrSingletonIn(c.savedStrain)) {
        c.choose(c.agreed);
        return;
    }
    // G43. The same over their two-level bid raised to four.
    if (g.callLevel <= '4' && agreed && c.longLength >= 7 && c.longStrain == agreedAtMain &&
        c.theirLevel == '2' && c.savedLevel == '4' && c.savedStrain == c.theirStrain &&
        c.lastLevel == '2' && c.theirStrain < c.lastStrain && theyOpened && strongFit &&
        c.lastStrain == agreedAtMain && c.self == c.bidder && voidOrSingletonIn(c.theirStrain)) {
        c.choose(c.agreed);
        return;
    }
    // G44. Our major game uncontested with a singleton ace and the trump king: Blackwood.
    const char single = suitWithLength(1);
    if (g.callLevel == '4' && c.longLength >= 5 && isMajorLetter(agreedAtMain) &&
        c.longStrain == agreedAtMain && c.theirBidder == kUnset && g.combinedPoints >= 23 &&
        c.self == c.bidder && single != kNoStrain && cardOf(single, 1) == kAce &&
        holdsKingInOurHighestSuit() && !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    // G45. Partner's suit agreed, their suit short: our major over their four-level call.
    const Rank theirTop = cardOf(c.theirSuit, 1);
    const bool bareHonour = theirTop >= kJack && theirTop <= kKing;
    if (g.callLevel == '4' && c.longStrain != agreedAtMain && c.longLength <= 5 &&
        isMajorLetter(agreedAtMain) && theirHighestSuitBid() != kNoStrain &&
        g.combinedPoints >= 14 && c.self != c.bidder &&
        ((singletonInSuit(c.theirSuit) && (g.combinedPoints > 14 || !bareHonour)) ||
         voidInSuit(c.theirSuit))) {
        c.choose(c.agreed);
        return;
    }
    // G46. Our own major agreed, shortness in theirs and three aces: our suit.
    if (g.callLevel == '4' && c.longLength <= 5 && isMajorLetter(agreedAtMain) &&
        c.longStrain == agreedAtMain && theirHighestSuitBid() != kNoStrain &&
        g.combinedPoints >= 20 && c.self == c.bidder && voidOrSingletonIn(c.theirSuit) &&
        aceCount() >= 3) {
        c.choose(c.agreed);
        return;
    }
    // G47. Partner's major over their suit after our one-level opening: raise with three.
    if (g.callBidder != c.partner && g.callBidder != kDoubledMark && g.callBidder != c.self &&
        c.bidLevel == '1' && isMajorLetter(c.lastStrain) &&
        theirHighestSuitBid() == c.theirStrain && !agreed && c.lastSuitLength >= 3 &&
        g.combinedPoints >= 14 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.lastStrain))) {
        c.chooseAndRaise(c.lastStrain);
        return;
    }
    // G48. Partner's 3NT over their opening with 21: a jump shift in our unbid suit.
    const char unbidSuit = chooseUnbidSuit();
    if (c.lastStrain == kNotrumpLetter && g.callBidder == c.partner && c.lastLevel == '3' &&
        g.combinedPoints >= 21 && theyOpened && unbidSuit != kNoStrain) {
        c.bid('5', unbidSuit);
        setJumpShift(unbidSuit);
        return;
    }
    // G49. Their bid over our own bid and partner's pass: double with their suit stopped.
    if (g.levelAdvanced && g.callBidder != c.partner && g.bidderHcp >= 15 &&
        c.lastCaller == c.partner && c.self != g.callBidder && c.self == c.bidder && theyOpened &&
        agreed && checkTheirTransferOrBrozel(true)) {
        route = c.doubleNow();
        return;
    }
    // G50. Slam values with the aces: Blackwood.
    if (agreed && g.combinedPoints >= 25 &&
        ((c.theirBidder != kUnset && aceCount() == 4 && hasSingleton()) ||
         (c.theirBidder == kUnset && aceCount() >= 3)) &&
        c.lastCaller == c.partner && !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    // G51. Their five-level sacrifice: our suit again with 20; a small slam in a long major;
    // otherwise pass.
    const char theirTopSuit = theirHighestSuitBid();
    if (g.callStrain < c.agreed && g.combinedPoints >= 20 && g.callLevel == '5' &&
        theirTopSuit != kNoStrain && theirTopSuit < c.agreed && theyOpened &&
        g.callBidder != c.partner && g.callBidder != kDoubledMark && g.callBidder != c.self) {
        c.choose(c.agreed);
        return;
    }
    if (c.longLength >= 7 && isMajorLetter(agreedAtMain) && c.lastCallCard(1) == kAce &&
        g.combinedPoints >= 22 && c.theirBidder == kUnset && aceCount() >= 3 && hasSingleton() &&
        c.lastCaller == c.partner && c.lastLevel == '4') {
        if (slamAskUnsafe()) {
            c.pass();
        } else {
            c.bid('6', c.agreed);
        }
        return;
    }
    c.pass();
}

// G52 to G55: partner's 3NT uncontested, our six-card suit.
void afterPartnersThreeNotrump(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    // G52. Under Acol, a minimum with a long minor: pass.
    if (g.bidderHcp >= 13 && g.bidderHcp <= 14 && c.longLength <= 6 &&
        isMinorLetter(c.longStrain) && !hasVoid() && ourConvention("myACOLF")) {
        c.pass();
        return;
    }
    // G53. Inverted minors, our one-diamond opening and a minimum: pass.
    if (c.bidStrain == kDiamondLetter && c.bidLevel == '1' && g.bidderHcp <= 15 &&
        ourConvention("myZelInvMinorR") && !hasVoid()) {
        c.pass();
        return;
    }
    // G54. Fewer than three aces: Gerber at once with an ace and a safe hand.
    if (aceCount() < 3) {
        if (aceCount() >= 1 && !slamAskUnsafe()) {
            suspendConventionSwitches();
            clearOurSideFlagC();
            c.askForAcesNow();
        }
        return;
    }
    // G55. Three aces: small slam in our long suit.
    c.bidAndRaise('6', c.longStrain);
}

// G56 to G59: after our cue bid of their suit, back to our suit.
void backToOurSuit(SupportRulesContext& c, char agreedAtMain) {
    const AGlobal& g = sharedGlobal();
    // G56. Their four-level bid, shortness in it and 19: small slam in our suit.
    if (c.theirLevel >= '4' && g.combinedPoints >= 19 && atMostCards(1, c.theirSuit) &&
        agreedAtMain != kNoStrain && c.ourMark == kUnset && g.callStrain < c.agreed) {
        c.bidAndRaise('6', c.bidStrain);
        return;
    }
    // G57. Their Michaels raised to five, partner passed: small slam with voids and aces.
    if (agreedAtMain == c.lastStrain && g.callLevel == '5' && hasVoid() && aceCount() >= 2 &&
        g.combinedPoints >= 20 && !partnerRhoPassedSinceBid() && voidInSuit(g.callStrain) &&
        partnerIsPassedHand() && !ourConvention("mySplinterF") &&
        theirConvention("myMichaelsCueBF") && bidderLetterIsOpponent()) {
        c.bidAndRaise('6', c.bidStrain);
        return;
    }
    // G58. A strong long major, a void and a queen-high doubleton: small slam.
    const char doubleton = doubletonSuitChar();
    if (c.theirLevel < c.lastLevel && g.levelAdvanced && c.lastLevel == '3' &&
        c.theirSuit != kUnset && g.combinedPoints >= 21 && g.callBidder != kDoubledMark &&
        g.callBidder != c.self && hasVoid() && isMajorLetter(c.agreed) && aceCount() >= 2 &&
        c.longLength >= 6 && c.longCard(1) >= kKing && c.longCard(3) >= kEight &&
        doubleton != '0' && cardOf(doubleton, 2) >= kQueen) {
        c.bidAndRaise('6', c.bidStrain);
        return;
    }
    // G59. Otherwise our suit at the cheapest level.
    c.bidAndRaise('1', c.bidStrain);
}

}  // namespace

// G1 to G59, or the rules after our cue bid or our own overcall.
SupportRoute gameLevelRules(SupportRulesContext& c, char agreedAtMain) {
    if (c.lastStrain == c.theirSuit || c.ourMark == c.self || c.ourMark == c.partner) {
        return cueBidAndOvercallGameRules(c, agreedAtMain);
    }
    AGlobal& g = sharedGlobal();
    SupportRoute route = SupportRoute::SlamEntries;
    const FirstOutcome first = firstRules(c, agreedAtMain, route);
    if (first != FirstOutcome::NotActed) return route;
    // G10. At the Advanced level with no bid of ours: partner's suit with shortness and 19.
    if (g.levelAdvanced && c.bidStrain == kUnset && c.lastSuitLength >= 4 &&
        g.combinedPoints >= 19 && hasVoidOrSingleton()) {
        c.bidAndRaise('1', c.lastStrain);
        return route;
    }
    // G11. The routing: back to our suit after our cue bid, partner's 3NT with our six-card
    // suit, or the rules G12 to G51.
    if (g.callLevel > '5' || c.lastStrain != c.theirStrain || c.bidSuitLength < 6) {
        if (c.theirSuit == kUnset && c.longSuit >= 1 && c.longLength >= 6 && g.callLevel <= '3' &&
            g.levelAdvanced && c.lastStrain == kNotrumpLetter && c.lastLevel == '3' &&
            g.combinedPoints >= 13) {
            afterPartnersThreeNotrump(c);
            return route;
        }
        if (slamAndDoubleRules(c, agreedAtMain, route)) return route;
        if (raisesAndLongSuits(c, agreedAtMain)) return route;
        if (fitAndVoidRules(c, agreedAtMain)) return route;
        lastGameRules(c, agreedAtMain, route);
        return route;
    }
    backToOurSuit(c, agreedAtMain);
    return route;
}
