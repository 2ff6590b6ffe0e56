#include "engine/bidding/responder_rebid/convention_tail.h"

#include <array>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/later_call_continuations.h"
#include "engine/bidding/framework/over_their_michaels.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/convention_tail_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

ConventionTailStep conventionTailCall(ConventionContext& c, char strain) {
    // A rule whose strain names no suit and no notrump makes no call: the tail goes on.
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) return ConventionTailStep::next();
    c.strain = strain;
    const char callStrain = c.strain;
    makeCall(callStrain);
    saveCallE();
    c.decided = 1;
    return ConventionTailStep::ended();
}

ConventionTailStep conventionTailCall(ConventionContext& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    return conventionTailCall(c, strain);
}

namespace {

// Their three-level bid over partner's three-level bid in our side's suit.
bool overTheirThreeLevelBid(const ConventionContext& c) {
    return c.theirBidLevel == '3' && c.lastBidLevel == '3' && theirSeatMark() != kUnset &&
           isPartnerLetter(c.lastCallSeat);
}

// Our side's recorded sequence: the strain noted at the first calls, with the acting seat.
bool inRecordedSequence() {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharsA[2] != kNoLevel && isActingLetter(g.auctionCharsA[3]);
}

// R88. Slam over their three-level bid in our minor: six of partner's major with the aces.
ConventionTailStep slamOverTheirThreeLevelRule(ConventionContext& c) {
    if (!tailOpen(c) || !overTheirThreeLevelBid(c) || c.savedAStrain != c.theirBidStrain ||
        c.savedAStrain > kDiamondLetter) {
        return ConventionTailStep::next();
    }
    const std::int32_t aces = aceCount();
    if (sharedGlobal().combinedPoints >= 28 && isMajorLetter(c.lastCallStrain) &&
        (aces == 4 || (aces == 3 && workRank(sharedGlobal().curSuit, 1) != kAce))) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        return conventionTailCall(c, '6', c.lastCallStrain);
    }
    c.passWanted = 1;
    return ConventionTailStep::jumpTo(92);
}

// R89. Long suit over their three-level bid: ten tricks with a long major, eleven otherwise.
ConventionTailStep longSuitOverTheirThreeLevelRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || g.callLevel > '4' || isPartnerLetter(g.callBidder) ||
        g.callBidder == kDoubledMark || isActingLetter(g.callBidder) ||
        !overTheirThreeLevelBid(c) || c.savedAStrain == c.lastBidStrain ||
        c.lastBidStrain != c.lastCallStrain || c.longLength < 7) {
        return ConventionTailStep::next();
    }
    const std::int32_t tricks = playingTricksLongSuit() + c.longLength;
    const bool longMajor = c.longSuit == kSpades || c.longSuit == kHearts;
    if ((longMajor && tricks >= 10) || tricks >= 11) return conventionTailCall(c, c.longSuitLetter);
    return ConventionTailStep::next();
}

// R90. Stop over their three-level bid.
ConventionTailStep stopOverTheirThreeLevelRule(ConventionContext& c) {
    if (!tailOpen(c) || !overTheirThreeLevelBid(c) || c.savedAStrain == c.lastBidStrain ||
        c.lastBidStrain != c.lastCallStrain) {
        return ConventionTailStep::next();
    }
    c.passWanted = 1;
    return ConventionTailStep::jumpTo(92);
}

// R91. Our side's flag B is cleared unless partner's jump shift keeps it.
ConventionTailStep sideFlagRule(ConventionContext& c) {
    const bool partnerInOurSuit = c.highSuit != kNoStrain && c.lastCallStrain == c.highSuit;
    if (!c.passWanted && (partnerInOurSuit || !isPartnerLetter(sharedGlobal().callBidder)) &&
        !partnerMadeJumpShift()) {
        clearOurSideFlagB();
    }
    return ConventionTailStep::next();
}

// R92. After the opponents' Michaels cue bid: the rules over their majors or over their
// major-and-minor cue bid choose the call.
ConventionTailStep afterTheirMichaelsRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || !g.levelAdvanced || !theirConvention("myMichaelsCueBF") ||
        !bidderLetterIsOpponent() || sideCueBidMade() || isActingLetter(g.auctionLetters[3])) {
        return ConventionTailStep::next();
    }
    const bool twoHigher = theirConvention("myMichaels2HigherF");
    const std::size_t callsBefore = g.auctionHistory.size();
    if ((!twoHigher && c.lastBidStrain <= kDiamondLetter) ||
        (twoHigher && c.lastBidStrain == kDiamondLetter)) {
        overTheirMinorMichaelsRules(c.callChosen, c.passWanted, c.strain);
    } else {
        // Partner's Blackwood 4NT is answered first: only a 4NT on record as his ace ask (his
        // 4NT naming notrump as a place to play, their suit stopped, shows no interest in our
        // aces).
        if (!c.callChosen && ourConvention("myBlackWoodF") && c.lastCallLevel == '4' &&
            c.lastCallStrain == kNotrumpLetter && c.lastCallSeat != kDoubledMark &&
            blackwoodAsker() == partnerLetter()) {
            replyToPartnersAceAsk(c.callChosen);
            if (c.callChosen) {
                c.decided = 1;
                return ConventionTailStep::ended();
            }
        }
        // Their cue bid of our major (the other major and a minor): the Blackwood ask with a
        // long fit, the raise, the penalty double with length in their major, or a pass.
        fourthCallBlackwoodAndDoubleRules(c.callChosen, c.passWanted, c.strain);
    }
    if (!c.callChosen) return ConventionTailStep::next();
    // Our own double of their cue bid is settled by the bookkeeping rather than bid again; so is
    // any double or redouble the rules recorded themselves (a redouble of the double of
    // partner's suit is the turn's call: a bid after it would be taken for the next seat's).
    const bool recordedByRules = g.auctionHistory.size() != callsBefore;
    if (recordedByRules || (!isActingLetter(c.lastCallSeat) && isActingLetter(g.doublerLetter) &&
                            g.doubleStateMark && !isPartnerLetter(g.callBidder))) {
        finishCallBookkeeping();
    } else if (c.passWanted && !isSuitLetter(c.strain) && c.strain != kNotrumpLetter) {
        // The reply rules chose a pass: no bid is made; the pass is the driver's.
        return ConventionTailStep::ended();
    } else {
        makeCall(c.strain);
    }
    saveCallE();
    c.decided = 1;
    return ConventionTailStep::ended();
}

// R93. After partner's Michaels cue bid: the later-call rules answer it.
ConventionTailStep afterOurMichaelsRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || !g.levelAdvanced || !ourConvention("myMichaelsCueBF") ||
        !isPartnerLetter(g.michaelsBidderLetter())) {
        return ConventionTailStep::next();
    }
    // Partner's ace ask is answered by the Blackwood steps: his 4NT under Blackwood, only a 4NT
    // on record as his ace ask (a natural 4NT answered by steps would show aces nobody asked
    // for), and his 4C under Gerber alike (in this auction the answer to either ask is made at
    // the five level). R93: his 4C only when on record as his ace ask (his Gerber ask, or the
    // user's 4C noted as the Blackwood asker's while Blackwood is played): a natural 4C (his
    // minor of the two-suiter, a cue bid) answered by steps would show aces nobody asked for.
    const bool blackwoodAsk = ourConvention("myBlackWoodF") && c.lastCallLevel == '4' &&
                              c.lastCallStrain == kNotrumpLetter &&
                              blackwoodAsker() == partnerLetter();
    const bool gerberAsk = ourConvention("myGerberF") && c.lastCallStrain == kClubLetter &&
                           c.lastCallLevel == '4' && partnerIsAceAsker();
    if (blackwoodAsk || gerberAsk) {
        blackwoodReply(c.strain);
        c.callChosen = 1;
        makeAceReplyCall(c.strain);
        saveCallE();
        c.decided = 1;
        return ConventionTailStep::ended();
    }
    laterCallRulesA(c.callChosen, c.passWanted, c.strain);
    if (!c.passWanted && c.callChosen) return conventionTailCall(c, c.strain);
    return ConventionTailStep::next();
}

// R94. Raise partner's repeat of the recorded strain: five of a minor with 18 points.
ConventionTailStep raisePartnersRepeatRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callChosen || c.lastCallStrain != c.highSuit || c.lastCallSeat != c.lastBidSeat ||
        c.savedAStrain != c.lastCallStrain || c.passWanted || c.gameForcing != 0 ||
        isGameContract() || g.auctionCharsA[2] != c.lastCallStrain ||
        !isActingLetter(g.auctionCharsA[3]) || g.combinedPoints < 15) {
        return ConventionTailStep::next();
    }
    if (isMinorLetter(c.lastCallStrain) && g.callLevel == '3' && g.combinedPoints >= 18) {
        setOurJumpBid();
        return conventionTailCall(c, '5', c.lastCallStrain);
    }
    return conventionTailCall(c, c.lastCallStrain);
}

// R95. Notrump in the recorded sequence over partner's 2NT, with their suit stopped.
ConventionTailStep notrumpInRecordedSequenceRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callChosen || g.callLevel > '3' || c.passWanted || c.gameForcing != 0 ||
        !inRecordedSequence() || g.bidderHcp < 16 || c.lastCallStrain != kNotrumpLetter ||
        c.lastCallLevel != '2' || c.longLength > 5 || hasVoid() ||
        !checkTheirTransferOrBrozel(false)) {
        return ConventionTailStep::next();
    }
    return conventionTailCall(c, kNotrumpLetter);
}

// R96. Stop in the recorded sequence with 21 points or fewer.
ConventionTailStep stopInRecordedSequenceRule(ConventionContext& c) {
    if (tailOpen(c) && (c.gameForcing == 0 || isGameContract()) && inRecordedSequence() &&
        sharedGlobal().combinedPoints <= 21) {
        c.passWanted = 1;
    }
    return ConventionTailStep::next();
}

// R97. Reply after our 5NT: partner's slam-level bid is answered.
ConventionTailStep replyAfterOurFiveNotrumpRule(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || g.levelBasic || !isActingLetter(g.grandSlamForceLetter()) ||
        c.askState != kUnset || g.auctionFlagB || c.savedAStrain != kNotrumpLetter ||
        c.savedALevel != '5') {
        return ConventionTailStep::next();
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    answerPartnersSlamLevelBid();
    // A bid the auction refused is already recorded as a pass: that pass is the call.
    const bool callMade = g.auctionHistory.size() != callsBefore;
    if (g.keepContractMark && !callMade) {
        c.passWanted = 1;
        return ConventionTailStep::ended();
    }
    saveCallE();
    c.callChosen = 1;
    c.decided = 1;
    return ConventionTailStep::ended();
}

// R98. Limit-raise continuations after our side's jump raise of the major.
ConventionTailStep limitRaiseContinuationRule(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || ourSeatMark() != kUnset || !ourConvention("myLmtRF") ||
        !isMajorLetter(c.highSuit) || c.lastCallStrain == c.highSuit || !ourSideMadeJumpBid() ||
        g.callLevel > '3') {
        return ConventionTailStep::next();
    }
    const bool partnerPassed = c.lastCallStrain == kNoStrain;
    const bool ourDoubleOrBid = isActingLetter(g.callBidder) || g.callBidder == kDoubledMark;
    if (partnerPassed && (g.combinedPoints <= 18 || ourDoubleOrBid)) {
        if (g.callLevel >= '3' || g.combinedPoints <= 15) {
            c.passWanted = 1;
            return ConventionTailStep::jumpTo(99);
        }
    } else if (partnerPassed && g.combinedPoints >= 19) {
        return conventionTailCall(c, c.highSuit);
    }
    if (!sideCueBidMade()) {
        char strain = c.highSuit;
        if (isSuitLetter(c.lastCallStrain) && lengthOfSuit(partnerLastCallStrainIndex()) >= 6) {
            strain = c.lastCallStrain;
        }
        return conventionTailCall(c, strain);
    }
    // After a cue bid: the next control below our suit, else our suit.
    const char cueSuit = chooseBidSuit(0, true);
    g.bidDecidedFlag = 1;
    return conventionTailCall(c, '1',
                              isSuitLetter(cueSuit) && cueSuit < c.highSuit ? cueSuit : c.highSuit);
}

// R99. Stop with a stopper in their suit after partner's redouble.
ConventionTailStep stopWithTheirSuitStoppedRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (tailOpen(c) && g.auctionFlagA && isPartnerLetter(g.redoublerLetter) && theirSideBidFlag() &&
        c.longLength <= 5 && g.callBidder != kRedoubledMark &&
        suitStopper(strainIndex(g.callStrain))) {
        c.passWanted = 1;
    }
    return ConventionTailStep::next();
}

// R100. After our side's redouble: raise partner's major, jump in our long major, raise our
// suit, notrump with their suit stopped, or our first suit.
ConventionTailStep afterOurRedoubleRule(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (!tailOpen(c) || c.lastCallSeat != kRedoubledMark || g.callLevel > '3' ||
        rhoPassedSinceMyBid() || g.combinedPoints < 10 || anOpponentHasDoubled()) {
        return ConventionTailStep::next();
    }
    if (isMajorLetter(c.lastBidStrain) && lengthInOurLastBidSuit() >= 3 && c.savedAStrain <= 'g') {
        raiseOurHighestSuitBid(c.lastBidStrain);
        return conventionTailCall(c, c.lastBidStrain);
    }
    const bool goodLongSuit = cardOf(c.longSuitLetter, 1) >= kQueen;
    const bool theirSuitNamed = isStrainChar(c.theirSavedStrain);
    if (g.combinedPoints <= 15 && c.longLength >= 6 &&
        (c.longSuit == kSpades || c.longSuit == kHearts) && goodLongSuit && theirSuitNamed &&
        suitWithLength(0) == c.theirSavedStrain) {
        return conventionTailCall(c, '4', c.savedAStrain);
    }
    if (g.combinedPoints <= 15 && g.callLevel <= '2' && c.longLength >= 5 &&
        c.longSuitLetter == c.lastBidStrain && goodLongSuit && theirSuitNamed &&
        (suitWithLength(1) == c.theirSavedStrain || suitWithLength(0) == c.theirSavedStrain)) {
        raiseOurHighestSuitBid(c.lastBidStrain);
        g.bidDecidedFlag = 1;
        return conventionTailCall(c, c.lastBidStrain);
    }
    if (g.bidderHcp >= 10 && isPartnerLetter(g.redoublerLetter) && c.lastBidStrain <= 'g' &&
        (c.longSuit == kClubs || c.longSuit == kDiamonds) && g.callLevel <= '2' &&
        checkTheirTransferOrBrozel(false) && !hasVoid() && !hasSingleton()) {
        if (g.callLevel == '1') {
            setJumpShift(kNotrumpLetter);
            return conventionTailCall(c, '2', kNotrumpLetter);
        }
        return conventionTailCall(c, kNotrumpLetter);
    }
    return conventionTailCall(c, c.savedAStrain);
}

// R101. 6NT with a balanced twenty and every suit stopped over partner's notrump.
ConventionTailStep sixNotrumpRule(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (tailOpen(c) && c.lastCallStrain == kNotrumpLetter && g.bidderPoints >= 20 &&
        g.callLevel == '1' && isBalanced() && stoppedSuitCount(true) == 4) {
        return conventionTailCall(c, '6', kNotrumpLetter);
    }
    return ConventionTailStep::next();
}

// Their doubled-back contract: they doubled our bid and then bid again themselves.
bool theirDoubledBackContract(const ConventionContext& c) {
    return !isGameContract() && c.theirBidSeat != kUnset && c.theirSavedSeat == kDoubledMark &&
           c.theirBidStrain == kUnset && !theirSideFlagFBit();
}

// R102. Penalty double of their doubled-back three-level contract with a five-card suit.
ConventionTailStep penaltyDoubleOfDoubledBackRule(ConventionContext& c) {
    if (!tailOpen(c)) return ConventionTailStep::jumpTo(108);
    if (sharedGlobal().combinedPoints >= 11 && isPartnerLetter(c.lastBidSeat) &&
        c.highSuit != kNoStrain && lengthOf(c.highSuit) >= 5 && c.theirSavedLevel == '3' &&
        c.lastCallStrain == kNoStrain && theirDoubledBackContract(c)) {
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        c.decided = 1;
        return ConventionTailStep::ended();
    }
    return ConventionTailStep::next();
}

// R103. Our suit over their doubled-back contract at the one or two level.
ConventionTailStep ourSuitOverDoubledBackRule(ConventionContext& c) {
    if (!tailOpen(c)) return ConventionTailStep::jumpTo(108);
    if (c.highSuit != kNoStrain && c.lastCallSuitLength <= 3 && c.theirSavedLevel <= '2' &&
        c.lastCallStrain != c.highSuit && theirDoubledBackContract(c) &&
        (!isActingLetter(c.lastBidSeat) || c.lastCallStrain != kNoStrain)) {
        return conventionTailCall(c, c.highSuit);
    }
    return ConventionTailStep::next();
}

// R104. Partner's new major without help-suit tries: raise it when it is the longer fit.
ConventionTailStep partnersNewMajorRule(ConventionContext& c) {
    if (!tailOpen(c)) return ConventionTailStep::jumpTo(108);
    if (!ourConvention("myHelpSuitGF") && !sideCueBidMade() && isMajorLetter(c.highSuit) &&
        !isGameContract() && isMajorLetter(c.lastCallStrain) && c.lastCallStrain != c.highSuit &&
        c.theirBidStrain == kUnset && c.lastCallSeat != kDoubledMark &&
        c.savedAStrain == c.lastBidStrain && c.lastCallStrain != c.savedAStrain &&
        lengthInOurLastBidSuit() < c.lastCallSuitLength) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return conventionTailCall(c, c.lastCallStrain);
    }
    return ConventionTailStep::next();
}

struct NumberedTailRule {
    std::int32_t number;
    ConventionTailRule rule;
};

// The tail in its order.
constexpr std::array<NumberedTailRule, 38> kTailRules{{
    {88, slamOverTheirThreeLevelRule},
    {89, longSuitOverTheirThreeLevelRule},
    {90, stopOverTheirThreeLevelRule},
    {91, sideFlagRule},
    {92, afterTheirMichaelsRule},
    {93, afterOurMichaelsRule},
    {94, raisePartnersRepeatRule},
    {95, notrumpInRecordedSequenceRule},
    {96, stopInRecordedSequenceRule},
    {97, replyAfterOurFiveNotrumpRule},
    {98, limitRaiseContinuationRule},
    {99, stopWithTheirSuitStoppedRule},
    {100, afterOurRedoubleRule},
    {101, sixNotrumpRule},
    {102, penaltyDoubleOfDoubledBackRule},
    {103, ourSuitOverDoubledBackRule},
    {104, partnersNewMajorRule},
    {105, answerHelpSuitTryRule},
    {106, weakHelpSuitTryRule},
    {107, helpSuitReplyAfterOurTwoNotrumpRule},
    {108, grandOrSmallSlamRule},
    {109, ourSuitOverTheirFourLevelRule},
    {110, supportRulesStep},
    {111, slamAskDispatchRule},
    {112, stopAfterOurDoubleRule},
    {113, acolContinuationRule},
    {114, cueBidAfterRedoubleSequenceRule},
    {115, rebidOurSuitCheapestRule},
    {116, cueBidAfterPartnersRedoubleRule},
    {117, stopOverTransferSequenceRule},
    {118, notrumpInTransferSequenceRule},
    {119, partnersJumpInOurMinorRule},
    {120, newMinorWithSingletonHonourRule},
    {121, keyCardAskWithLongMinorRule},
    {122, newMinorWithLongSuitRule},
    {123, cueBidOverTheirTwoNotrumpRule},
    {124, newMinorWithShortnessRule},
    {125, afterPartnersFiveNotrumpReplyRule},
}};

}  // namespace

void conventionTailRules(ConventionContext& c, std::int32_t fromRule) {
    std::int32_t from = fromRule == 0 ? kTailRules.front().number : fromRule;
    for (const NumberedTailRule& entry : kTailRules) {
        if (entry.number < from) continue;
        const ConventionTailStep step = entry.rule(c);
        if (step.kind == ConventionTailStep::Kind::Ended) return;
        if (step.kind == ConventionTailStep::Kind::JumpTo) from = step.rule;
    }
    // R126. Otherwise the block returns without a decision.
}
