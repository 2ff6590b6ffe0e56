// Groups 6 and 7 of the sixth call: the continuations of the conventional sequences our side has
// started, and the answers to partner's slam moves.
#include "engine/bidding/continuations/stage_five_continuation.h"
#include "engine/bidding/fifth_call/forcing_notrump_follow_up_rules.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/michaels_bidder.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_strain_choice.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The help-suit game try in our major: saved call A, saved call D at the two level and
// partner's last call at the three level all in our major, our last bid elsewhere, no game
// force and no seat mark.
bool helpSuitTryAuction(const SixthCallContext& c) {
    return c.stage == 5 && c.gameForcing == 0 && ourConvention("myHelpSuitGF") &&
           isMajorLetter(c.highSuit) && c.lastBid.strain != c.highSuit &&
           c.callAStrain == c.highSuit && c.callD.strain == c.highSuit &&
           c.lastCall.strain == c.highSuit && c.callD.level == '2' && c.lastCall.level == '3' &&
           ourSeatMark() == kUnset;
}

// A suit other than partner's last call's whose top card is below the queen.
bool weakTopCardOutside(char suit, const SixthCallContext& c) {
    return isSuitLetter(suit) && suit != c.lastCall.strain && cardOf(suit, 1) < kQueen;
}

// Rules 6.1 and 6.2: the help-suit passes.
bool helpSuitPass(SixthCallContext& c) {
    if (!helpSuitTryAuction(c)) return false;
    // 6.1. After a minor as saved call E, exactly six losers.
    if (isMinorLetter(c.callE.strain) && losingTrickCount() == 12) return true;
    // 6.2. A two-suiter whose unbid five-card suit, or else whose top suit, lacks the queen.
    const char topSuit = equalTwoSuiterTopSuit();
    if (topSuit == '0') return false;
    return weakTopCardOutside(unbidFiveCardSuit(), c) || weakTopCardOutside(topSuit, c);
}

// Rule 6.3.3: after our cue bid in the Drury sequence.
void druryAfterCueBid(SixthCallContext& c) {
    const char cue = chooseBidSuit(0, true);
    if (namesStrain(cue)) return sixthCallBidAtHeldLevel(c, cue);
    sixthCallNoCueLeft(c);
}

}  // namespace

void sixthCallNoCueLeft(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!currentBidByPartner()) return sixthCallBidAtHeldLevel(c, c.highSuit);
    const bool minorGameStands = g.callLevel == '5' && g.callStrain == c.highSuit &&
                                 madeByPartner(c.lastBid) && isMinorLetter(c.highSuit) &&
                                 g.combinedPoints < 20 && c.callD.level <= '2' && !hasVoid();
    if (minorGameStands || lengthOf(c.highSuit) < 4) return sixthCallPass(c);
    sixthCallBidAtHeldLevel(c, c.highSuit);
}

namespace {

// Rule 6.4's auction: partner's 1NT as saved call D, his return to saved call A's strain, our
// major as the last bid with three cards in it.
bool fourOfOurMajorAuction(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool highSuitFits = c.highSuit == kNoStrain ? c.lastCallSuitLength <= 4
                                                      : c.highSuit == c.callAStrain &&
                                                            c.callAStrain != c.lastBid.strain &&
                                                            c.lastCallSuitLength <= 4;
    return c.stage == 5 && g.combinedPoints >= 13 && g.callLevel <= '3' && highSuitFits &&
           c.callAStrain != c.callE.strain && c.lastBidSuitLength >= 3 &&
           isMajorLetter(c.lastBid.strain) && c.callD.is('1', kNotrumpLetter) &&
           c.lastCall.strain == c.callAStrain;
}

// Rule 6.5's aces: two, or one with the king on top of partner's suit (the current suit).
bool acesForJumpShiftAsk() {
    const Suit suit = sharedGlobal().curSuit;
    const bool kingOnTop =
        inSuitRange(suit) && (workRank(suit, 1) == kKing || workRank(suit, 2) == kKing);
    return aceCount() >= 2 || (aceCount() == 1 && kingOnTop);
}

// Rule 7.7's auction: partner back in our major at the three level after our new suit, our
// side's suits in the saved calls as named.
bool threeLevelPreferenceAuction(const SixthCallContext& c) {
    return c.lastCall.strain == c.highSuit && isMajorLetter(c.highSuit) &&
           c.lastCall.level == '3' && c.callD.strain == c.callAStrain;
}

// Rule 7.9.3's passes: a passed partner's raise of our suit, our bid doubled by them after
// partner's double, or partner's four of our minor without values.
bool passAfterPartnersDouble(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersRaise = c.highSuit != kNoStrain && c.longSuitLength <= 8 &&
                               currentBidByPartner() && madeByUs(c.lastBid) &&
                               c.highSuit == c.lastCall.strain && c.gameForcing == 0 &&
                               partnerIsPassedHand() && g.combinedPoints <= 21;
    const bool ourBidDoubled = c.highSuit == kNoStrain && g.callBidder == 'D' &&
                               madeByUs(c.lastBid) && c.gameForcing == 0 &&
                               g.combinedPoints <= 21 && partnerHasDoubled();
    const bool weakFourOfOurMinor =
        isMinorLetter(c.highSuit) && currentBidByPartner() && g.callLevel == '4' &&
        !madeByUs(c.lastBid) && c.gameForcing == 0 &&
        ((g.combinedPoints <= 11 && lengthOf(c.highSuit) < 5 &&
          theirHighestSuitBid() != kNoStrain) ||
         (isPassedHand() && c.lastBid.strain != kUnset && g.combinedPoints <= 5 &&
          lengthOf(c.highSuit) < 6 && theirHighestSuitBid() == kNoStrain));
    return c.stage == 5 && (partnersRaise || ourBidDoubled || weakFourOfOurMinor);
}

// Partner's 4NT asks for aces (the ace replies of 7.11 answer it): Blackwood is on, partner
// is on record as the 4NT asker (his Gerber ask on record makes no 4NT an ace ask), and our
// last call was no notrump (which would make the 4NT quantitative).
bool partnersBlackwoodAsk(const SixthCallContext& c) {
    return ourConvention("myBlackWoodF") && c.lastCall.is('4', kNotrumpLetter) &&
           c.callE.strain != kNotrumpLetter && blackwoodAsker() == partnerLetter();
}

// Rule 7.9: partner's double with our side's bid flag; the routine ends after this rule.
void afterPartnersDoubleWithOurBid(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 7.9.1. Partner's 4NT in our suit: the ace reply, only to a 4NT on record as his ace ask
    // (a natural 4NT answered by steps would show aces nobody asked for and carry the side past
    // the contract he chose). So too his 4NT on record as his Blackwood ask with no suit of
    // ours named (his long suit after our answer to his double): the stage-5 continuation
    // reads it as a game reached and would pass it.
    if (c.lastCall.is('4', kNotrumpLetter) && blackwoodAsker() == partnerLetter() &&
        (c.highSuit != kNoStrain || partnersBlackwoodAsk(c))) {
        blackwoodReply(c.strain);
        return sixthCallAceReply(c);
    }
    // 7.9.2. A slam conversation runs: its step takes the turn.
    if (c.askState != kUnset) return dispatchSlamAskState(c.decided);
    // 7.9.3. Stage 5: six of our long suit with the aces and values; the passes; else the
    // stage-5 continuation.
    if (c.stage <= 5) {
        if (c.highSuit != kNoStrain && c.stage == 5 && c.longSuitLength > 5 && c.gameForcing != 0 &&
            isGameContract() && aceCount() >= 3 && g.bidderHcp >= 18 && g.combinedPoints >= 20) {
            return sixthCallBid(c, '6', c.highSuit);
        }
        if (passAfterPartnersDouble(c)) return sixthCallPass(c);
        stageFiveContinuation();
        if (c.callMade() && g.callBidder == g.actingLetter) c.decided = 1;
        return;
    }
    // 7.9.4. A later call: our suit at game force below game, six of a minor with the aces.
    // Otherwise no rule calls and the closing pass is the seat's call.
    if (c.highSuit == kNoStrain || c.gameForcing == 0 || isGameContract()) return;
    const bool aces =
        aceCount() == 4 || (aceCount() == 3 && hasVoid() && cardOf(c.highSuit, 1) == kAce);
    if (c.lastCall.strain == c.highSuit && isMinorLetter(c.highSuit) && aces &&
        holdsKingInOurHighestSuit() && g.combinedPoints >= 22) {
        return sixthCallBid(c, '6', c.highSuit);
    }
    sixthCallBidAtHeldLevel(c, c.highSuit);
}

}  // namespace

void sixthCallConventionContinuationRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    // 6.1, 6.2. Help-suit game try refused: pass.
    if (helpSuitPass(c)) return sixthCallPass(c);
    // 6.3. The Drury continuation.
    const bool drury = ourConvention("myDruryF") && g.auctionCharE == g.actingLetter &&
                       !c.lastCall.is('4', kNotrumpLetter);
    const bool partnerAskedFourNotrump = c.lastCall.strain == kNotrumpLetter &&
                                         c.lastCall.level >= '5' &&
                                         blackwoodAsker() == partnerLetter();
    if (drury) {
        // 6.3.1. After partner's 4NT the slam conversation takes the turn.
        if (partnerAskedFourNotrump) {
            dispatchSlamAskState(c.decided);
        } else if (!sideCueBidMade()) {
            // 6.3.2. Without our cue bid the Drury rules choose.
            laterCallRulesAfterTwoLevelStart(c.decided, c.subPass, c.strain);
            // Our own 4NT on record as our Blackwood ask, and partner's call his answer: where
            // the Drury rules would pass the answer (leaving us in his answering suit), the
            // asker's slam decision signs off in our suit or bids the slam.
            const bool rulesPass = c.subPass || !namesStrain(c.strain);
            if (rulesPass && c.callE.is('4', kNotrumpLetter) &&
                blackwoodAsker() == g.actingLetter) {
                dispatchSlamAskState(c.decided);
                if (c.callMade()) return;
            }
            if (c.subPass) return sixthCallPass(c);
            return sixthCallBidAtHeldLevel(c, c.strain);
        } else {
            // 6.3.3.
            return druryAfterCueBid(c);
        }
        if (c.callMade()) return;
    }
    // 6.4. Four of our major without Acol.
    if (fourOfOurMajorAuction(c) && !ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        return sixthCallBid(c, '4', c.lastBid.strain);
    }
    // 6.5. 4NT after partner's jump shift, with a five-card fit in his suit.
    if (c.stage == 5 && c.theirStrain == kUnset && c.highSuit != kNoStrain && c.partnerJumpShift &&
        isMinorLetter(c.lastBid.strain) && c.callD.is('2', kNotrumpLetter) &&
        c.callAStrain != c.callE.strain && c.lastCall.level == '3' &&
        c.lastCall.strain != kNotrumpLetter && g.combinedPoints > 14 && c.lastCallSuitLength > 4 &&
        acesForJumpShiftAsk()) {
        sixthCallAceAsk(c);
    }
}

void sixthCallSlamAnswerRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    // 7.1. New-minor forcing after our 1NT (or our 2NT and partner's jump shift): the strain
    // choice of our notrump and minor-suit auctions picks the continuation. A contract it keeps
    // is passed; with no strain chosen, a balanced minimum after our jump in a major passes, and
    // so does a hand whose side has cue-bid with both ace asks made; otherwise the rules go on.
    if (c.stage == 5 && ourConvention("myNwMinorF") && isMinorLetter(c.lastBid.strain) &&
        c.callD.strain == kNotrumpLetter && isMinorLetter(c.callE.strain) &&
        ((c.callE.level == '2' && c.callD.level == '1') ||
         (c.callD.level == '2' && c.callE.level == '3' && c.partnerJumpShift))) {
        c.strain = kNoStrain;
        sixthCallStrainChoice(c.strain);
        if (g.keepContractMark) return sixthCallPass(c);
        if (c.strain != kNoStrain) return sixthCallBidAtHeldLevel(c, c.strain);
        const bool minimumAfterJump = isMajorLetter(c.highSuit) && c.jumpBid &&
                                      g.bidderPoints < 12 && isBalanced();
        const bool asksAfterCueBids = g.auctionLetterPair[1] != kNoStrain &&
                                      g.auctionLetterPair[2] != kNoStrain && sideCueBidMade();
        if (minimumAfterJump || asksAfterCueBids) return sixthCallPass(c);
    }
    // 7.2. Partner answered our 4NT or 4C ask: the slam decision makes the call.
    if (g.alertAskerLetters[1] == partnerLetter() && g.callLevel < '6' &&
        ((ourConvention("myBlackWoodF") && c.callE.is('4', kNotrumpLetter)) ||
         (ourConvention("myGerberF") && c.callE.is('4', kClubLetter)))) {
        decideSlamBidding(c.decided);
        if (c.callMade()) return;
    }
    // 7.3. The forcing-1NT continuation after our major: the follow-up rules the fifth call
    // runs after our forcing 1NT choose again here. Partner's 4NT ace ask is never passed: it
    // is left to the ace replies (7.11).
    if (ourConvention("myForcing1NTF") && c.theirStrain == kUnset && !partnersBlackwoodAsk(c) &&
        isMajorLetter(c.lastBid.strain) &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        c.callAStrain == kNotrumpLetter && !isPassedHand() && !sideCueBidMade()) {
        forcingNotrumpFollowUpRules(c.decided, c.subPass, c.strain);
        if (c.subPass || c.strain == kNoStrain) return sixthCallPass(c);
        return sixthCallBidAtHeldLevel(c, c.strain);
    }
    // 7.4. The Michaels slam try, Advanced level, partner the Michaels bidder.
    const bool michaels = g.levelAdvanced && ourConvention("myMichaelsCueBF") &&
                          g.michaelsBidderLetter() == partnerLetter();
    if (michaels) {
        if (g.callLevel < '6' && c.askState != kUnset && !g.slamSequenceDone) {
            // 7.4.1. A slam conversation runs: its step takes the turn.
            dispatchSlamAskState(c.decided);
        } else if (blackwoodAsker() == partnerLetter() && c.askState == kUnset &&
                   !g.slamSequenceDone) {
            // 7.4.2. Partner's 4NT: the ace reply.
            blackwoodReply(c.strain);
            return sixthCallAceReply(c);
        } else {
            // 7.4.3. The Michaels bidder's continuation.
            michaelsContinuationRules(c.decided, c.subPass, c.strain);
            if (c.decided == 0) return sixthCallPass(c);
            return sixthCallBidAtHeldLevel(c, c.strain);
        }
        if (c.callMade()) return;
    }
    // 7.5. Partner's slam bid after our 5NT grand-slam force: the answer makes the call. When
    // it makes none (partner's slam stands, or there is nothing to say over his grand slam)
    // the seat passes, and the pass leaves the turn undecided.
    if (!g.levelBasic && g.grandSlamForceLetter() == g.actingLetter && c.askState == kUnset &&
        !g.auctionFlagB && c.callE.is('5', kNotrumpLetter) && c.callD.strain != kNotrumpLetter) {
        answerPartnersSlamLevelBid();
        if (!callRecorded(c)) return sixthCallPass(c);
        c.decided = 1;
        return;
    }
    // 7.6. 4NT in our major, Advanced level, with the values or a shapely hand.
    if (g.levelAdvanced && isMajorLetter(c.highSuit) && c.lastCall.is('4', c.highSuit) &&
        g.playMemoSuitB != 0 &&
        (g.combinedPoints >= 19 || (losingTrickCount() <= 10 && (hasSingleton() || hasVoid()))) &&
        !slamAskUnsafe()) {
        return sixthCallAceAsk(c);
    }
    // 7.7. Three of our major: the cheapest bid in it with 15 or more, else a pass below 13.
    if (threeLevelPreferenceAuction(c) && c.theirStrain == kUnset && g.combinedPoints >= 15 &&
        c.lastBid.strain != c.lastCall.strain && c.lastBid.strain != c.callAStrain &&
        c.callE.strain == c.lastBid.strain) {
        return sixthCallBid(c, '1', c.lastCall.strain);
    }
    if (threeLevelPreferenceAuction(c) && g.combinedPoints < 13 &&
        c.lastBid.strain != c.callAStrain && c.callE.strain != c.lastCall.strain) {
        return sixthCallPass(c);
    }
    // 7.8. After partner's double, Advanced level: partner's return to saved call A's strain
    // with a two-suiter.
    if (g.levelAdvanced && partnerHasDoubled() &&
        ourSavedCallD(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter &&
        c.callAStrain == c.lastCall.strain && equalTwoSuiterTopSuit() != '0') {
        raiseOurHighestSuitBid(c.lastCall.strain);
        g.bidDecidedFlag = 1;
        return sixthCallBid(c, '1', c.lastCall.strain);
    }
    // 7.9. Partner's double with our side's bid flag: this rule ends the routine.
    if (g.auctionFlagD && !sideCueBidMade() && ourSideBidFlag() &&
        !ourConvention("myModernTkOutResponseF")) {
        c.ended = 1;
        return afterPartnersDoubleWithOurBid(c);
    }
    // 7.10. Partner's quantitative 4NT with a long minor or a strong hand.
    if (ourConvention("myBlackWoodF") && c.lastCall.is('4', kNotrumpLetter) &&
        c.callE.strain == kNotrumpLetter && !hasVoid() && (c.longSuit == 3 || c.longSuit == 4) &&
        (c.longSuitLength >= 7 || g.bidderPoints > 18)) {
        if (c.longSuitLength < 7 || g.combinedPoints < 16) {
            if (aceCount() >= 2 || (aceCount() == 1 && g.bidderPoints > 18)) {
                return sixthCallBid(c, '6', kNotrumpLetter);
            }
            return sixthCallBidAtHeldLevel(c, c.callAStrain);
        }
        return sixthCallBid(c, '6', c.callAStrain);
    }
    // 7.11. The ace replies to partner's 4NT and 4C.
    if (partnersBlackwoodAsk(c)) {
        blackwoodReply(c.strain);
        return sixthCallAceReply(c);
    }
    if (ourConvention("myGerberF") && c.lastCall.is('4', kClubLetter) &&
        gerberAsker() == partnerLetter()) {
        gerberReply(c.strain);
        return sixthCallAceReply(c);
    }
}
