// The second half of the convention tail: weak help-suit tries, the slam sequences and the
// closing rules.
#include "engine/bidding/framework/acol_later_calls.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/convention_shared_bids.h"
#include "engine/bidding/responder_rebid/convention_tail_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_support_rules.h"
#include "engine/bidding/slam/continue_slam_after_reply.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

// R105. Partner's help-suit game try in a new suit after our major was agreed or rebid, with
// nobody else in the auction: our major at three or at game by the holding in his suit.
ConventionTailStep answerHelpSuitTryRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callChosen || c.theirBidSeat != kUnset || ourSideMadeJumpBid() ||
        isPartnerLetter(g.auctionLetters[3]) || !ourConvention("myHelpSuitGF") ||
        ourSeatMark() != kUnset || sideCueBidMade() || isGameContract() ||
        c.lastCallStrain == kNotrumpLetter ||
        (c.lastCallStrain == kClubLetter && c.lastCallLevel == '4' && ourConvention("myGerberF")) ||
        c.lastCallSeat == kDoubledMark || c.theirSavedSeat == kDoubledMark ||
        !isMajorLetter(c.highSuit) || theirSideFlagFBit()) {
        return ConventionTailStep::next();
    }
    const bool partnersNewSuit = c.savedAStrain == c.lastBidStrain &&
                                 c.lastCallStrain != c.savedAStrain &&
                                 c.lastCallStrain != kNoStrain;
    if (g.playMemoSuitB == 0 && !partnersNewSuit) return ConventionTailStep::next();
    return conventionTailCall(c, helpSuitTryStrain());
}

// R106. Weak help-suit try with a two-suiter: three of a weak five-card suit.
// No three-level weak try in the suit of partner's earlier help-suit try is made between R105
// and R106: partner's try is answered by R105, and a second try of our own in his suit would
// only repeat it.
ConventionTailStep weakHelpSuitTryRule(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callChosen || g.callLevel != '2' || c.lastCallSuitLength < 4 ||
        !ourConvention("myHelpSuitGF") || c.askState != kUnset || c.theirBidStrain != kUnset ||
        theirSideBidFlag() || g.bidderHcp < 9 || g.bidderHcp > 11 || !isMajorLetter(c.highSuit) ||
        equalTwoSuiterTopSuit() == kNoLevel) {
        return ConventionTailStep::next();
    }
    // Only a suit of the hand can be tried: a weak suit that is not partner's.
    const auto weakTrySuit = [&c](char suit) {
        return isSuitLetter(suit) && suit != c.lastCallStrain && cardOf(suit, 1) < kQueen;
    };
    const char unbidFive = unbidFiveCardSuit();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    char trySuit = kNoStrain;
    if (weakTrySuit(unbidFive)) {
        trySuit = unbidFive;
    } else if (weakTrySuit(twoSuiterTop)) {
        trySuit = twoSuiterTop;
    } else {
        return ConventionTailStep::next();
    }
    raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
    return conventionTailCall(c, '3', trySuit);
}

// R107. Partner's three of a minor over their bid after our 2NT response, played as a help-suit
// try with modern take-out responses: answered as any help-suit try.
ConventionTailStep helpSuitReplyAfterOurTwoNotrumpRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callChosen || g.callLevel != '3' || c.savedAStrain != kNotrumpLetter ||
        c.savedALevel != '2' || !isMajorLetter(c.highSuit) || g.callStrain >= kHeartLetter ||
        !ourConvention("myModernTkOutResponseF") || !ourConvention("myHelpSuitGF") ||
        !rhoPassedSinceMyBid() || !theirSideBidFlag() || ourSeatMark() != kUnset) {
        return ConventionTailStep::next();
    }
    return conventionTailCall(c, helpSuitTryStrain());
}

// R108. Grand or small slam in the major after the ask: seven in hearts with partner's spades
// and two singletons, else six; without the values, our suit or a pass. The slam conversation
// goes on even when an earlier tail rule has asked for the pass: only a chosen call stops it.
ConventionTailStep grandOrSmallSlamRule(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.highSuit) || c.callChosen || c.askState == kUnset || !g.auctionFlagB ||
        c.lastBidLevel != '2' || g.combinedPoints > 13) {
        return ConventionTailStep::next();
    }
    const bool twoSingletons = hasTwoOrMoreSingletons();
    if (countTopHonoursOfRank(kAce) + c.storedAces == 4 || twoSingletons) {
        const bool grand =
            c.highSuit == kHeartLetter && c.lastCallStrain == kSpadeLetter && twoSingletons;
        return conventionTailCall(c, grand ? '7' : '6', c.highSuit);
    }
    clearSlamAskState();
    g.slamSequenceDone = 1;
    if (c.lastCallStrain != c.highSuit) return conventionTailCall(c, '1', c.highSuit);
    c.passWanted = 1;
    return ConventionTailStep::jumpTo(113);
}

// R109. Our suit over their four-level bid at the cheapest level.
ConventionTailStep ourSuitOverTheirFourLevelRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.passWanted || c.callChosen || c.highSuit == kNoStrain || !isActingLetter(c.lastBidSeat) ||
        theirSeatMark() == kUnset || g.callStrain >= c.highSuit || isActingLetter(g.callBidder) ||
        isPartnerLetter(g.callBidder) || c.savedALevel != '4' ||
        (c.theirBidStrain != c.highSuit && c.theirBidStrain != kNotrumpLetter) ||
        c.theirBidLevel != '4' || g.callLevel > '5' ||
        (c.lastCallSeat == kDoubledMark && partnerHasDoubled())) {
        return ConventionTailStep::next();
    }
    return conventionTailCall(c, '1', c.highSuit);
}

// R110. The support and competition rules after partner's pass, double or redouble.
ConventionTailStep supportRulesStep(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const char noted = g.auctionLetters[3];
    if (c.passWanted || c.callChosen || isPartnerLetter(noted) || isActingLetter(noted) ||
        (g.levelAdvanced && c.askState != kUnset) ||
        !(c.savedESeat != kUnset || (isActingLetter(c.lastBidSeat) && ourStage() == 3)) ||
        isStrainChar(c.lastCallStrain) || isOurStrongTwoBid()) {
        return ConventionTailStep::next();
    }
    fourthCallSupportRules(c.passWanted);
    if (!c.passWanted) {
        c.decided = 1;
        return ConventionTailStep::ended();
    }
    return ConventionTailStep::jumpTo(113);
}

// A slam routine of the conversation makes the call, kept as our saved call E. A routine that
// makes no call (a turn the conversation does not reach) leaves the tail to go on, so that the
// turn still gets its one call.
static ConventionTailStep slamConversationCall(ConventionContext& c, void (*routine)(Flag&)) {
    AGlobal& g = sharedGlobal();
    const std::size_t callsBefore = g.auctionHistory.size();
    routine(c.callChosen);
    if (g.auctionHistory.size() == callsBefore) {
        c.callChosen = 0;
        return ConventionTailStep::next();
    }
    saveCallE();
    c.callChosen = 1;
    c.decided = 1;
    return ConventionTailStep::ended();
}

// R111. A slam ask of ours in progress: the slam-ask dispatch answers or continues it, after
// partner's pass, double or redouble at the advanced level, or over our 4NT (Blackwood under way,
// or Gerber after our 4C).
ConventionTailStep slamAskDispatchRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.passWanted || c.callChosen || c.askState == kUnset) return ConventionTailStep::next();
    const bool afterPartnersOtherCall =
        g.levelAdvanced && c.savedESeat != kUnset && !isStrainChar(c.lastCallStrain);
    const bool overOurNotrump =
        !g.levelBasic && c.lastBidStrain == kNotrumpLetter &&
        (g.auctionFlagB || (c.savedALevel == '4' && c.savedAStrain == kClubLetter));
    if (!afterPartnersOtherCall && !overOurNotrump) return ConventionTailStep::next();
    return slamConversationCall(c, dispatchSlamAskState);
}

// R112. Stop after our support double when the opponents compete to the four level.
ConventionTailStep stopAfterOurDoubleRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (tailOpen(c) && g.callLevel >= '4' && g.combinedPoints <= 18 &&
        isActingLetter(g.auctionCharB) && c.lastCallSeat == kDoubledMark &&
        c.lastCallLevel == '3' && ourConvention("mySupportDbF") && !partnerHasDoubled()) {
        c.passWanted = 1;
    }
    return ConventionTailStep::next();
}

// R113. The ACOL continuation makes the call.
ConventionTailStep acolContinuationRule(ConventionContext& c) {
    if (!tailOpen(c) || !isActingLetter(sharedGlobal().auctionCharB))
        return ConventionTailStep::next();
    laterCallAcolRules();
    saveCallE();
    c.decided = 1;
    return ConventionTailStep::ended();
}

// R114. Cue bid after our redouble sequence with slam values and shortness.
ConventionTailStep cueBidAfterRedoubleSequenceRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || g.combinedPoints < 19 || !isActingLetter(c.lastBidSeat) ||
        theirSeatMark() != kUnset || !isMajorLetter(c.lastBidStrain) || c.lastBidLevel <= '0' ||
        !isMajorLetter(c.highSuit) || !ourSideMadeJumpBid() ||
        !isPartnerLetter(g.redoublerLetter) || !theirSideBidFlag() ||
        !ourConvention("myModernTkOutResponseF") || aceCount() < 2 || !slamShortness(21)) {
        return ConventionTailStep::next();
    }
    const char cueSuit = chooseCueBid();
    if (cueSuit == kNoLevel) return conventionTailCall(c, c.highSuit);
    setSideCueBidMade();
    return conventionTailCall(c, cueSuit);
}

// R115. Rebid our suit at the cheapest level after our side's jump.
ConventionTailStep rebidOurSuitCheapestRule(ConventionContext& c) {
    if (tailOpen(c) && sharedGlobal().levelAdvanced && isActingLetter(c.lastBidSeat) &&
        theirSeatMark() == kUnset && c.lastBidStrain != kUnset && c.highSuit != kNoStrain &&
        ourSideMadeJumpBid() && !isGameContract()) {
        return conventionTailCall(c, '1', c.lastBidStrain);
    }
    return ConventionTailStep::next();
}

// R116. Cue bid after partner's redouble; without an ace our suit again.
ConventionTailStep cueBidAfterPartnersRedoubleRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || !isActingLetter(g.auctionLetters[3]) ||
        !isPartnerLetter(g.redoublerLetter)) {
        return ConventionTailStep::next();
    }
    if (aceCount() == 0) return conventionTailCall(c, c.lastBidStrain);
    const char cueSuit = chooseCueBid();
    // No control to show: our suit again rather than a call without a strain.
    if (cueSuit == kNoLevel) return conventionTailCall(c, c.lastBidStrain);
    setSideCueBidMade();
    return conventionTailCall(c, cueSuit);
}

// R117. Stop over their transfer sequence after our Brozel double opposite a passed hand.
ConventionTailStep stopOverTransferSequenceRule(ConventionContext& c) {
    if (tailOpen(c) && sharedGlobal().combinedPoints <= 14 && ourConvention("myBrozelF") &&
        c.lastBidStrain == kNotrumpLetter && c.lastBidSeat == kDoubledMark &&
        partnerIsPassedHand() && lastOpponentBidByRho()) {
        c.passWanted = 1;
    }
    return ConventionTailStep::next();
}

// R118. Notrump in a transfer sequence with a balanced 11 or 12.
ConventionTailStep notrumpInTransferSequenceRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (tailOpen(c) && g.userCallMeaningB && c.lastCallStrain == kDiamondLetter &&
        c.lastCallLevel == '2' && c.theirBidSeat == kUnset && ourConvention("myJTBF") &&
        ourConvention("myT12_14") && ourConvention("myACOLF") && ourConvention("myMajOnly") &&
        (g.bidderHcp == 11 || g.bidderHcp == 12) && isBalanced()) {
        return conventionTailCall(c, kNotrumpLetter);
    }
    return ConventionTailStep::next();
}

// R119. Partner's jump to four in our minor: an ace ask with the controls, else a sign-off.
ConventionTailStep partnersJumpInOurMinorRule(ConventionContext& c) {
    if (!tailOpen(c) || c.savedALevel != '1' || !isMajorLetter(c.savedAStrain) ||
        c.lastBidStrain >= kHeartLetter || c.theirBidSeat != kUnset || c.lastCallLevel != '4' ||
        c.lastCallStrain != c.lastBidStrain) {
        return ConventionTailStep::next();
    }
    const std::int32_t aces = aceCount();
    const bool highSuitDiamondsUp = c.highSuit >= kDiamondLetter;
    const bool controls =
        aces >= 3 ||
        (aces == 2 &&
         (highSuitDiamondsUp || (c.highSuit == kClubLetter && kingFirstOrSecond(kClubs)))) ||
        (aces == 1 && highSuitDiamondsUp && kingFirstOrSecond(sharedGlobal().curSuit));
    if (sharedGlobal().combinedPoints >= 11 && c.lastCallSuitLength >= 3 && !slamAskUnsafe() &&
        controls) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        askForAcesFourNotrump(c.callChosen, c.strain);
        return conventionTailCall(c, c.strain);
    }
    if (c.lastCallSuitLength >= 5) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        return conventionTailCall(c, c.lastCallStrain);
    }
    return conventionTailCall(c, c.savedAStrain);
}

// R120. New minor forcing over partner's 2NT with a five-card major and a singleton honour.
ConventionTailStep newMinorWithSingletonHonourRule(ConventionContext& c) {
    if (!tailOpen(c) || !ourConvention("myNwMinorF") || ourSideMadeTwoOverOne() ||
        c.theirBidSeat != kUnset || c.longLength < 5 ||
        (c.longSuit != kSpades && c.longSuit != kHearts) || c.longSuitLetter == c.lastBidStrain ||
        sharedGlobal().combinedPoints < 10 || c.lastCallLevel != '2' ||
        c.lastCallStrain != kNotrumpLetter || !isMajorLetter(c.lastBidStrain) ||
        !singletonHonourNotAce()) {
        return ConventionTailStep::next();
    }
    newMinorForcingBid(c.strain, c.decided);
    return ConventionTailStep::ended();
}

// R121. Key-card ask with a long minor and shortness over partner's 1NT.
ConventionTailStep keyCardAskWithLongMinorRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || c.theirBidSeat != kUnset || c.longLength < 7 ||
        playingTricksLongSuit() + c.longLength < 12 || g.combinedPoints < 22 ||
        c.lastCallLevel != '1' || c.lastCallStrain != kNotrumpLetter ||
        !isPartnerLetter(g.callBidder) || g.callStrain != kNotrumpLetter ||
        c.lastBidStrain > kDiamondLetter || !slamShortness(23) || aceCount() < 2) {
        return ConventionTailStep::next();
    }
    suspendConventionSwitches();
    askForAcesFourNotrump(c.callChosen, c.strain);
    return conventionTailCall(c, c.strain);
}

// R122. New minor forcing over partner's 1NT with a long suit, slam values and shortness.
ConventionTailStep newMinorWithLongSuitRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || !ourConvention("myNwMinorF") || c.theirBidSeat != kUnset ||
        c.longLength < 6 || g.bidderHcp < 13 || g.combinedPoints < 19 || c.lastCallLevel != '1' ||
        c.lastCallStrain != kNotrumpLetter || c.lastBidStrain > kDiamondLetter ||
        !slamShortness(23) || aceCount() < 2) {
        return ConventionTailStep::next();
    }
    newMinorForcingBid(c.strain, c.decided);
    return ConventionTailStep::ended();
}

// R123. Cue bid over their 2NT after partner's raise of our major.
ConventionTailStep cueBidOverTheirTwoNotrumpRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool savedALevelFits =
        c.savedALevel == '3' || (c.savedALevel == '2' && isPassedHand() && partnerIsPassedHand());
    if (!tailOpen(c) || c.theirBidStrain != kNotrumpLetter || c.theirBidLevel != '2' ||
        !isMajorLetter(c.lastBidStrain) || theirSeatMark() == kUnset ||
        c.savedAStrain > kDiamondLetter || !savedALevelFits || c.lastCallStrain != c.highSuit ||
        g.combinedPoints < 19 || aceCount() < 2 || g.callLevel > '4') {
        return ConventionTailStep::next();
    }
    char cueSuit = chooseCueBid();
    if (cueSuit == kNoLevel) cueSuit = c.highSuit;
    // A singleton ace or low singleton is cue-bid rather than our own suit.
    if (cueSuit == c.highSuit && hasSingleton() && !singletonHonourNotAce()) {
        cueSuit = suitWithLength(1);
    }
    setSideCueBidMade();
    return conventionTailCall(c, cueSuit);
}

// R124. New minor forcing over partner's 1NT after our major, with the jack fourth in the long
// suit and a void, a singleton ace or a low singleton.
ConventionTailStep newMinorWithShortnessRule(ConventionContext& c) {
    const bool shortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
    if (!tailOpen(c) || !ourConvention("myNwMinorF") || sharedGlobal().combinedPoints < 18 ||
        c.lastCallLevel != '1' || c.lastCallStrain != kNotrumpLetter ||
        !isMajorLetter(c.savedAStrain) || c.longLength < 5 || workRank(c.longSuit, 4) != kJack ||
        c.theirBidSeat != kUnset || !shortness) {
        return ConventionTailStep::next();
    }
    newMinorForcingBid(c.strain, c.decided);
    return ConventionTailStep::ended();
}

// R125. Partner answered our 5NT with his kings: the slam conversation goes on from his reply
// (whatever the tail's flags say).
ConventionTailStep afterPartnersFiveNotrumpReplyRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit == kNoStrain || c.lastCallLevel != '5' || c.lastCallStrain != kNotrumpLetter ||
        c.askState != '1' || !isPartnerLetter(g.callBidder) ||
        !isPartnerLetter(g.auctionLetterPair[2])) {
        return ConventionTailStep::next();
    }
    return slamConversationCall(c, continueSlamAfterReply);
}
