// After our Jacoby 2NT or 3NT response to partner's major, the notrump ranges in a transfer
// sequence, and the continuations of our inverted minor raise, with the key-card ask in the
// minor.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_shared_bids.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_slam_rules.h"
#include "engine/bidding/slam/minor_key_card_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

using namespace convention_rules;

namespace {

constexpr std::int32_t kTailFirstReplies = 88;
constexpr std::int32_t kTailMichaels = 92;

bool jacobyOn() {
    return ourConvention("myJacoby2NT");
}

// The hand's measure lies in the band of one of our notrump ranges that is on: 11 or 12
// opposite 12-14, 8 or 9 opposite 15-17, 7 or 8 opposite 16-18. A side may play a weak and a
// strong range together; either band then invites.
bool inNotrumpRangeBand(std::int32_t measure) {
    return ((measure == 11 || measure == 12) && ourConvention("myT12_14")) ||
           ((measure == 8 || measure == 9) && ourConvention("myT15_17")) ||
           ((measure == 7 || measure == 8) && ourConvention("myT16_18"));
}

// Our 3NT response to partner's major opening (Jacoby 2NT not played), partner rebid his
// major, the opponents silent.
bool afterOurThreeNotrump(const ConventionContext& c) {
    return sharedGlobal().levelAdvanced && !jacobyOn() && c.savedALevel == '3' &&
           isPartner(c.lastBidSeat) && isMajorLetter(c.lastBidStrain) &&
           c.savedAStrain == kNotrumpLetter && c.theirBidSeat == kUnset;
}

// Our inverted minor raise: the minor partner opened, raised by us.
bool invertedMinorRaise(const ConventionContext& c) {
    return ourConvention("myZelInvMinorR") && isMinorLetter(c.lastBidStrain) &&
           c.lastBidStrain == c.savedAStrain;
}

// Our minor raised to the three level after their two-level bid or more.
bool minorRaisedOverThem(const ConventionContext& c) {
    return c.savedALevel == '3' && isMinorLetter(c.lastBidStrain) &&
           c.lastBidStrain == c.savedAStrain;
}

// Exit Call after a rule block or an ask that left the strain and the level.
ConventionRoute bidChosen(ConventionContext& c) {
    return bidAndEnd(c, c.strain);
}

// R85. Partner, who opened, names a new suit at the three level over our inverted minor raise,
// the opponents silent: notrump with his suit stopped; five of our minor with no ace, or with
// only the ace of our minor; otherwise a cue bid. (With no cue bid to make, the rule does not
// apply.)
ConventionRoute afterPartnersNewSuitAtThree(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isPartner(g.auctionLetters[3]) || !invertedMinorRaise(c) ||
        c.theirBidStrain != kUnset || c.lastCallLevel != '3' || c.lastCallStrain == c.highSuit ||
        c.lastCallStrain == kNotrumpLetter || !isPartner(g.callBidder) ||
        !isSuitLetter(c.highSuit)) {
        return ConventionRoute::next();
    }
    if (partnersSuitStopped()) return bidAndEnd(c, '1', kNotrumpLetter);
    const std::int32_t aces = aceCount();
    if (aces == 0 || (aces == 1 && cardOf(c.highSuit, 1) == kAce)) {
        return bidAndEnd(c, '5', c.highSuit);
    }
    const char cue = chooseCueBid();
    if (!isSuitLetter(cue)) return ConventionRoute::next();
    setSideCueBidMade();
    return bidAndEnd(c, '1', cue);
}

// R75. Partner raised our minor to three.
ConventionRoute afterRaiseToThree(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const bool goodFiveCards = inSuitRange(current) && workRank(current, 5) != kNoCard &&
                               (workRank(current, 2) >= kJack || workRank(current, 1) >= kKing);
    if (g.combinedPoints >= 19 && !slamAskUnsafe() && goodFiveCards) {
        keyCardAskInOurSuit(c.strain, c.callChosen);
        return bidChosen(c);
    }
    if (g.combinedPoints >= 15) {
        setOurJumpBid();
        return bidAndEnd(c, '5', c.highSuit);
    }
    return passAndReturn(c);
}

// The minor's other suit is stopped for a 10-count's notrump.
bool otherMinorStopped(char ourSuit) {
    if (ourSuit == kDiamondLetter) return suitStopper(kClubs);
    if (ourSuit == kClubLetter) return suitStopper(kDiamonds);
    return false;
}

// R76. Partner rebid 2NT.
ConventionRoute afterPartnersTwoNotrump(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp >= 12) {
        if (g.bidderPoints >= 19 && aceCount() == 4 && !hasVoid()) {
            return bidAndEnd(c, '6', kNotrumpLetter);
        }
        if (g.bidderHcp >= 20 && aceCount() >= 3 && kingCount() >= 2 && isBalanced()) {
            return bidAndEnd(c, '6', kNotrumpLetter);
        }
        if (g.bidderHcp >= 19 && aceCount() >= 3 && c.longLength >= 5 &&
            isMinorLetter(c.longSuitLetter) && kingCount() >= 2 && !hasVoid()) {
            suspendConventionSwitches();
            return bidAndEnd(c, '4', kClubLetter);
        }
        return bidAndEnd(c, '1', kNotrumpLetter);
    }
    if (c.longLength == 5) {
        if (isBalanced() && g.bidderHcp >= 11 && isPassedHand() && c.theirBidSeat == kUnset &&
            g.combinedPoints <= 15) {
            return bidAndEnd(c, c.highSuit);
        }
        if ((isBalanced() &&
             (g.bidderHcp >= 11 || (g.bidderHcp == 10 && otherMinorStopped(c.highSuit)))) ||
            (c.theirBidSeat == kUnset && g.bidderPoints == 10 && isBalanced())) {
            return bidAndEnd(c, kNotrumpLetter);
        }
    }
    return passThenTail(c, kTailMichaels);
}

bool aceOnTop(char strain) {
    return cardOf(strain, 1) == kAce;
}

// R77. Partner bid a new suit at the two level: the key-card ask, a stopper or a cue bid, or
// our minor.
ConventionRoute afterPartnersNewSuit(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const char ours = c.highSuit;
    const char partners = c.lastCallStrain;
    const std::int32_t aces = aceCount();
    const bool roomOrValues = partners <= ours || g.callLevel < '2' || g.combinedPoints >= 14;

    if ((g.combinedPoints >= 20 && c.longSuit == c.highSuitIndex && enoughAcesForAsk() &&
         !hasVoid()) ||
        (g.bidderHcp >= 18 && (aces >= 3 || (ours == kDiamondLetter && aces >= 2))) ||
        (g.bidderHcp >= 17 && aces >= 3 && cardOf(ours, 2) >= kQueen)) {
        keyCardAskInOurSuit(c.strain, c.callChosen);
        return bidChosen(c);
    }
    if (partners == kDiamondLetter && suitStopper(kHearts)) return bidAndEnd(c, kHeartLetter);
    if (g.bidderHcp >= 13 && g.callLevel <= '3' &&
        (stoppedSuitCount(false) >= 3 ||
         (stoppedSuitCount(true) >= 2 && suitStopper(strainIndex(ours))))) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return bidAndEnd(c, '3', kNotrumpLetter);
    }
    if (partners == kHeartLetter && suitStopper(kSpades)) return bidAndEnd(c, kSpadeLetter);
    if (partners == kSpadeLetter && c.lastBidStrain == kDiamondLetter && suitStopper(kClubs) &&
        g.bidderPoints >= 13 && !hasVoid()) {
        return bidAndEnd(c, kNotrumpLetter);
    }
    if (aceOnTop(kHeartLetter) && roomOrValues && partners != kHeartLetter) {
        return bidAndEnd(c, kHeartLetter);
    }
    if (c.lastBidStrain == kDiamondLetter && partners != kClubLetter && aceOnTop(kClubLetter) &&
        !(ours < partners && g.callLevel > '1' && g.combinedPoints < 14)) {
        return bidAndEnd(c, kClubLetter);
    }
    const bool fewMajors = lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4;
    if ((partners != kDiamondLetter && c.lastBidStrain == kClubLetter && aceOnTop(kDiamondLetter) &&
         roomOrValues) ||
        (partners == kDiamondLetter && c.lastBidStrain == kClubLetter &&
         cardOf(kDiamondLetter, 1) >= kJack && lengthOf(kDiamondLetter) >= 4 && fewMajors)) {
        return bidAndEnd(c, kDiamondLetter);
    }
    if (partners == kClubLetter && c.lastBidStrain == kDiamondLetter &&
        cardOf(kClubLetter, 1) >= kJack && lengthOf(kClubLetter) >= 4 && fewMajors) {
        return bidAndEnd(c, kClubLetter);
    }
    // Our minor: game with a long, strong suit; notrump with a flat hand of 12 or more.
    g.bidDecidedFlag = 1;
    if (c.longSuitLetter == ours && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 10 && g.combinedPoints >= 14) {
        return bidAndEnd(c, '5', ours);
    }
    if (g.bidderHcp >= 12 && !hasVoid() && !hasSingleton()) return bidAndEnd(c, kNotrumpLetter);
    return bidAndEnd(c, ours);
}

// R78. Partner's notrump after his jump shift, with slam values.
ConventionRoute slamAfterJumpShiftNotrump(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (isBalanced() && g.bidderHcp >= 17) {
        c.callChosen = 1;
        return bidAndEnd(c, g.bidderHcp >= 20 ? '7' : '6', kNotrumpLetter);
    }
    if (hasVoid() || slamAskUnsafe()) {
        char cue = chooseCueBid();
        if (cue == '0') {
            cue = c.highSuit;
        } else {
            setSideCueBidMade();
        }
        c.callChosen = 1;
        g.bidDecidedFlag = 1;
        return bidAndEnd(c, '1', cue);
    }
    suspendConventionSwitches();
    askForAcesFourNotrump(c.callChosen, c.strain);
    return bidChosen(c);
}

bool slamValuesOppositeJumpShift() {
    const AGlobal& g = sharedGlobal();
    return g.bidderHcp >= 15 || g.combinedPoints >= 15 ||
           (g.combinedPoints >= 11 && lowOrAceShortness()) ||
           (g.combinedPoints >= 14 && hasSingleton());
}

// A call the inverted-minor rules choose and make at once.
ConventionRoute chooseAndBid(ConventionContext& c, char level, char strain) {
    c.callChosen = 1;
    return bidAndEnd(c, level, strain);
}
ConventionRoute chooseAndBid(ConventionContext& c, char strain) {
    c.callChosen = 1;
    return bidAndEnd(c, strain);
}

// R75 to R78 in our uncontested inverted minor auction.
ConventionRoute invertedMinorContinuations(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!invertedMinorRaise(c)) return ConventionRoute::next();
    const bool partnerCalled = isPartner(g.callBidder);

    // R75. Partner raised the minor to three.
    if (c.theirBidLevel == kUnset && !theirSideBidFlag() && c.lastBidLevel == '1' &&
        c.savedALevel == '2' && isMinorLetter(c.highSuit) && c.lastCallStrain == c.highSuit &&
        c.lastCallLevel == '3' && partnerCalled) {
        return afterRaiseToThree(c);
    }
    // R76. Partner rebid 2NT.
    if (c.theirBidStrain == kUnset && c.lastCallStrain == kNotrumpLetter &&
        c.lastCallLevel == '2' && partnerCalled) {
        return afterPartnersTwoNotrump(c);
    }
    // R77. Partner bid a new suit at the two level.
    if (c.highSuit != kNoStrain && c.theirBidStrain == kUnset && c.lastCallLevel == '2' &&
        c.lastCallStrain != c.highSuit && c.lastCallStrain != kNotrumpLetter && partnerCalled) {
        return afterPartnersNewSuit(c);
    }
    // R78. Partner's 3NT after his jump shift.
    if (c.theirBidStrain == kUnset && c.lastCallStrain == kNotrumpLetter &&
        c.lastCallLevel == '3' && partnerCalled && partnerMadeJumpShift() &&
        slamValuesOppositeJumpShift() && !theirSideBidFlag()) {
        return slamAfterJumpShiftNotrump(c);
    }
    return ConventionRoute::next();
}

// R79 to R84: our minor raise after the opponents came in.
ConventionRoute minorRaiseInCompetition(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool invertedOn = ourConvention("myZelInvMinorR");
    const bool partnerCalled = isPartner(g.callBidder);
    const bool stopper = checkTheirTransferOrBrozel(true);

    // R79. Game in the minor with six cards and shortness in their suit.
    if (invertedOn && minorRaisedOverThem(c) && c.theirBidLevel == '2' &&
        c.savedAStrain < c.theirBidStrain && c.lastCallStrain == c.highSuit &&
        c.lastCallLevel == '4' && g.combinedPoints >= 16 && cardOf(c.highSuit, 6) != kNoCard &&
        lengthOf(c.theirBidStrain) <= 1) {
        return chooseAndBid(c, c.highSuit);
    }
    // R80. Notrump over their two-level bid.
    if (invertedOn && c.savedALevel == '2' && c.theirBidLevel == '2' && g.callLevel == '3' &&
        partnerCalled && c.theirBidStrain > c.savedAStrain && isMinorLetter(c.lastBidStrain) &&
        c.lastBidStrain == c.savedAStrain && c.theirSavedSeat == kUnset &&
        c.lastCallStrain != c.highSuit && c.lastCallLevel == '3' && g.bidderHcp >= 13 &&
        c.longLength <= 4 && isBalanced() && stopper) {
        return chooseAndBid(c, kNotrumpLetter);
    }
    // R81. Five of the minor.
    if (isPartner(ourSeatMark()) && c.theirBidSeat != kUnset && g.callLevel <= '4' &&
        minorRaisedOverThem(c) && c.lastCallStrain == c.highSuit && c.lastCallLevel == '4' &&
        g.combinedPoints >= 9 && c.lastCallSuitLength >= 4) {
        return chooseAndBid(c, '5', c.lastCallStrain);
    }
    // R82. Penalty double of their four-level bid after partner's double.
    if (c.theirBidSeat != kUnset && c.savedALevel == '3' && c.theirSavedSeat != kUnset &&
        checkTheirJacobyTransfer(true) && g.callLevel >= '4' && !partnerCalled &&
        g.callBidder != kDoubledMark && partnerHasDoubled() && ourSeatMark() == kUnset) {
        return doubleAndEnd(c, true, false);
    }
    // R83. Pass partner's game in the minor: bid it again with their suit stopped.
    if (c.savedALevel > '2' && c.theirBidSeat == c.theirSavedSeat &&
        c.theirBidStrain == c.theirSavedStrain && isMinorLetter(c.lastBidStrain) &&
        c.lastBidStrain == c.savedAStrain && c.lastBidSeat == c.savedASeat &&
        c.lastCallStrain == c.highSuit && c.lastCallStrain < kHeartLetter &&
        c.lastCallLevel == '4' && g.combinedPoints >= 16 && stopper && partnerCalled &&
        theirSeatMark() != kUnset && !ourConvention("myNegDblF") &&
        !theirConvention("myMichaelsCueBF")) {
        return chooseAndBid(c, c.lastCallStrain);
    }
    // R84. Stop.
    const bool partnersGame = c.lastCallStrain == c.highSuit && c.lastCallLevel == '4' &&
                              (!isPartner(c.lastBidSeat) || g.combinedPoints < 16 ||
                               c.theirSavedSeat != kUnset || !stopper);
    if (invertedOn && minorRaisedOverThem(c) && c.theirBidSeat != kUnset &&
        (partnersGame || (g.callLevel >= '4' && !partnerCalled)) && ourSeatMark() == kUnset) {
        return passThenTail(c, kTailMichaels);
    }
    return ConventionRoute::next();
}

}  // namespace

void keyCardAskInOurSuit(char& strain, Flag& callChosen) {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    // 1. With three aces, the trump queen, two kings but not the trump king, the plain ask
    //    finds out more than the key-card ask.
    const bool plainAskBetter = aceCount() == 3 && ourLastCall(kCallStrain) != agreed &&
                                holdsAgreedSuitQueen() && !holdsKingInOurHighestSuit() &&
                                kingCount() >= 2;
    if (!ourConvention("myRKCF") || plainAskBetter) {
        // 3. The ace ask.
        askForAcesFourNotrump(callChosen, strain);
        return;
    }
    // 2. Four of our minor asks for key cards.
    g.newBidLevel = '4';
    strain = agreed;
    setOurJumpBid();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    callChosen = 1;
    g.auctionLetterPair[2] = g.actingLetter;
}

ConventionRoute jacobyAndInvertedMinors(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();

    // R65. Partner's game after our 3NT response stands.
    if (g.levelAdvanced && !(ourConvention("myACOLF") && ourStrongOpeningMark()) && !jacobyOn() &&
        g.combinedPoints <= 19 && c.theirBidStrain != kUnset && c.savedALevel == '3' &&
        c.savedAStrain == kNotrumpLetter &&
        (isPartner(g.callBidder) || g.callBidder == kRedoubledMark) && isGameContract()) {
        return passThenTail(c, kTailMichaels);
    }

    // R66. After our Jacoby 2NT (or a limit raise) and partner's rebid in his major: the slam
    // rules choose.
    const bool afterJacoby = jacobyOn() && c.savedALevel == '2' && !isPassedHand() && madeJumpShift();
    const bool afterLimitRaise = g.levelAdvanced && !jacobyOn() && c.highSuit != kNoStrain &&
                                 ourConvention("myLmtRF") && c.lastCallLevel == '3';
    if ((afterJacoby || afterLimitRaise) && isPartner(c.lastBidSeat) &&
        isMajorLetter(c.lastBidStrain) &&
        ((jacobyOn() && c.theirBidStrain == kUnset) || c.theirBidSeat == kUnset) &&
        c.savedAStrain == kNotrumpLetter && !partnerIsPassedHand()) {
        fourthCallSlamRules(c.callChosen, c.passWanted, c.strain);
        return handOffEnding(c);
    }

    // R67. After our Jacoby 2NT and their double: the same.
    if (jacobyOn() && c.savedALevel == '2' && madeJumpShift() && isPartner(c.lastBidSeat) &&
        isMajorLetter(c.lastBidStrain) && c.theirBidSeat == kDoubledMark &&
        c.savedAStrain == kNotrumpLetter && lhoIsPassedHand() && !partnerIsPassedHand()) {
        fourthCallSlamRules(c.callChosen, c.passWanted, c.strain);
        return handOffEnding(c);
    }

    // R68. Penalty double of their four-level bid over our Jacoby 2NT.
    if (jacobyOn() && c.savedALevel == '2' && madeJumpShift() && isPartner(c.lastBidSeat) &&
        isMajorLetter(c.lastBidStrain) && theirSideBidFlag() && c.savedAStrain == kNotrumpLetter &&
        g.callLevel == '4' && !rhoPassedSinceMyBid() && g.combinedPoints <= 18) {
        return doubleAndEnd(c, true, true);
    }

    // R69. Slam ask with shortness after our 3NT response.
    if (afterOurThreeNotrump(c) && !ourConvention("mySplinterF") && g.combinedPoints >= 18 &&
        hasSingleton() && !slamAskUnsafe()) {
        if (c.lastCallStrain != kNotrumpLetter) raiseOurHighestSuitBid(c.lastCallStrain);
        askForAcesFourNotrump(c.callChosen, c.strain);
        return bidChosen(c);
    }

    // R70. Game reached after our 3NT response.
    if (afterOurThreeNotrump(c) && g.combinedPoints <= 19 &&
        (g.combinedPoints >= 16 || hasVoid() || hasSingleton()) && isGameContract()) {
        return passThenTail(c, kTailMichaels);
    }

    // R71. Our long major at the cheapest level, by our notrump range.
    if (g.userCallMeaningB && c.lastCallSuitLength >= 4 && isMajorLetter(c.longSuitLetter) &&
        !g.auctionFlagB && isBalanced() && ourSeatMark() == kUnset &&
        inNotrumpRangeBand(g.bidderPoints)) {
        return bidAndEnd(c, '1', c.longSuitLetter);
    }

    // R72. 2NT in a transfer sequence, by our notrump range.
    if (c.lastBidStrain == kNotrumpLetter && g.callLevel <= '2' && isPartner(g.callBidder) &&
        ourConvention("myJTBF") && !g.auctionFlagB && isBalanced() && ourSeatMark() == kUnset &&
        inNotrumpRangeBand(g.bidderHcp)) {
        return bidAndEnd(c, '2', kNotrumpLetter);
    }

    // R73. Partner's four-level key-card ask in our inverted minor, the opponents silent: the
    // key-card steps in the minor.
    if (g.levelAdvanced && ourConvention("myRKCF") && ourConvention("myZelInvMinorR") &&
        c.theirBidLevel == kUnset && c.savedALevel == '2' && c.lastBidStrain <= 'd' &&
        c.highSuit <= 'd' && c.lastCallStrain == c.highSuit && c.lastCallLevel == '4' &&
        ourSideMadeJumpBid() && isPartner(g.callBidder) && c.savedAStrain == c.lastBidStrain &&
        c.lastBidStrain == c.lastCallStrain && !theirSideFlagFBit()) {
        answerMinorKeyCardAsk(c.strain);
        return bidChosen(c);
    }

    // R74. Ace ask in a minor fit after our jump.
    if (g.combinedPoints >= 16 && c.theirBidLevel == kUnset && c.lastCallStrain == c.highSuit &&
        isMinorLetter(c.highSuit) && isMinorLetter(c.lastBidStrain) &&
        c.lastBidStrain != c.highSuit && ourSideMadeJumpBid() && c.lastCallLevel == '3' &&
        hasSlamControlsInOurSuit() && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.callChosen, c.strain);
        return bidChosen(c);
    }

    // R75 to R78.
    const ConventionRoute uncontested = invertedMinorContinuations(c);
    if (uncontested.kind != ConventionRoute::Kind::NextGroup) return uncontested;

    // R79 to R84.
    const ConventionRoute contested = minorRaiseInCompetition(c);
    if (contested.kind != ConventionRoute::Kind::NextGroup) return contested;

    // R85. Partner's new suit at three over our inverted raise.
    const ConventionRoute newSuit = afterPartnersNewSuitAtThree(c);
    if (newSuit.kind != ConventionRoute::Kind::NextGroup) return newSuit;

    // R86. Otherwise on with the tail.
    return ConventionRoute::tailFrom(kTailFirstReplies);
}
