// The third stretch of the fifth call's early rules: the forcing-1NT and Jacoby 2NT
// continuations, Jacoby 2NT after interference, the passes and raises of auctions that have
// reached their level, and the replies to partner's Gerber and Blackwood asks.
#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/fifth_call/forcing_notrump_follow_up_rules.h"
#include "engine/bidding/fifth_call/jacoby_raise_follow_up_rules.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/core/ace_askers.h"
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
#include "engine/core/strain_letters.h"

namespace {

using early_terms::isActing;

bool savedAIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.savedALevel == level && c.savedAStrain == strain;
}

// A strain chosen by a follow-up rule set is bid, unless a pass is wanted.
void bidChosenStrain(FifthCallEarlyContext& c) {
    if (!c.passWanted && c.strain != kNoStrain) makeCall(c.strain);
}

// Rule 1. Drury: partner's call after his two-club answer to our opening as a passed hand. The
// rules of the auctions begun by a two-club call choose the call, or the pass. Partner's 4NT on
// record as his Blackwood ask is no Drury continuation: those rules have no answer to it and
// would pass it, so it is left to the Blackwood reply (rule 15), as the sixth call hands
// partner's 4NT after Drury to the slam conversation.
bool druryContinuation(FifthCallEarlyContext& c) {
    const bool partnersBlackwood = c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter &&
                                   blackwoodAsker() == partnerLetter();
    if (!(ourConvention("myDruryF") && c.slamState == kUnset &&
          sharedGlobal().auctionCharE == partnerLetter()) ||
        partnersBlackwood) {
        return false;
    }
    continuationRulesAfterTwoClubStart(c.decided, c.passWanted, c.strain);
    bidChosenStrain(c);
    return c.decided || c.passWanted;
}

// Rule 2. The forcing 1NT: our major (or notrump) after partner's forcing 1NT response.
bool forcingNotrumpContinuation(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(!g.userCallMeaningA && ourConvention("myForcing1NTF") &&
          majorOrNotrump(c.lastBidStrain) && savedAIs(c, '1', kNotrumpLetter) &&
          c.theirBidLevel == kUnset && !partnerIsPassedHand())) {
        return false;
    }
    if (c.savedDStrain == kNotrumpLetter && g.auctionFlagC) {
        // A notrump sequence: its own rules make the call.
        continueNotrumpSequence();
        c.decided = 1;
        return true;
    }
    forcingNotrumpFollowUpRules(c.decided, c.passWanted, c.strain);
    bidChosenStrain(c);
    return c.decided || c.passWanted;
}

// Rule 3. Partner's Jacoby 2NT raise of our major, and his jump shift.
bool jacobyContinuation(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(ourConvention("myJacoby2NT") && isMajorLetter(c.lastBidStrain) &&
          savedAIs(c, '2', kNotrumpLetter) && c.theirBidLetter == kUnset &&
          !partnerIsPassedHand() && partnerMadeJumpShift() &&
          !(isActing(g.auctionLetterPair[2]) && isActing(c.lastBidBidder)))) {
        return false;
    }
    jacobyRaiseFollowUpRules(c.decided, c.passWanted, c.strain);
    if (c.decided && c.strain == kNoStrain && !c.passWanted) {
        // A Blackwood reply over interference that chose no bid: the reply's own call (the
        // double it left, or a pass), so that the decided call is recorded.
        makeAceReplyCall(c.strain);
        return true;
    }
    bidChosenStrain(c);
    return c.decided || c.passWanted;
}

// Rule 4. Jacoby 2NT after the opponents came in at the four level or higher.
bool jacobyAfterInterference(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain &&
          ourConvention("myJacoby2NT") && isMajorLetter(c.lastBidStrain) &&
          savedAIs(c, '2', kNotrumpLetter) && g.callLevel >= '4' &&
          g.callBidder != partnerLetter() && !isActing(g.callBidder) && !partnerIsPassedHand() &&
          partnerMadeJumpShift())) {
        return false;
    }
    const char theirSuit = theirHighestSuitBid();
    const std::int32_t aces = aceCount();
    const bool lowOrAceSingleton = hasSingleton() && !singletonHonourNotAce();
    // 4a. Partner doubled them: pass.
    if (c.lastCallBidder == kDoubledMark && partnerHasDoubled()) {
        earlyPass(c);
        return true;
    }
    // 4b. Their suit held, slam values and a singleton: ask for aces.
    if (theirSuit != kNoStrain && checkTheirJacobyTransfer(false) && g.combinedPoints >= 19 &&
        aces >= 2 && hasSingleton() && (lowOrAceSingleton || g.combinedPoints >= 22)) {
        askForAcesFourNotrump(c.decided, c.strain);
        makeCall(c.strain);
        return true;
    }
    // 4c. Two aces and shortness, at most a low card of their suit: six of our suit (when
    // the side has one on record).
    const std::int32_t theirLength = lengthOf(theirSuit);
    if (theirSuit != kNoStrain && isSuitLetter(c.highSuit) && g.callBidder != kDoubledMark &&
        g.combinedPoints >= 16 &&
        aces >= 2 &&
        (hasVoid() || lowOrAceSingleton || (singletonHonourNotAce() && g.combinedPoints >= 19)) &&
        theirLength <= 1 && (theirLength == 0 || cardOf(theirSuit, 1) <= kJack)) {
        earlyBidAt(c, '6', c.highSuit);
        return true;
    }
    // 4d. Otherwise double them. A double the auction does not allow (a contract doubled
    // already) is no call, and the rules go on.
    if (!doubleIsLegalNow()) return false;
    recordDouble();
    recordDoubleOrRedouble();
    c.decided = 1;
    finishCallBookkeeping();
    return true;
}

// Rule 7's two cases in which the pass does not apply.
bool forcingNotrumpPassExcepted(const FifthCallEarlyContext& c) {
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const bool naturalSuit =
        c.lastCallStrain != kNotrumpLetter && c.theirStrain == kUnset && !forcingNotrump;
    const bool longMajorOverThreeNotrump =
        !forcingNotrump && c.lastCallLevel == '3' && c.lastCallStrain == kNotrumpLetter &&
        c.theirStrain == kUnset && c.longLen >= 6 &&
        (c.longIdx == kSpades || c.longIdx == kHearts) && (hasVoid() || hasTwoOrMoreSingletons());
    return naturalSuit || longMajorOverThreeNotrump;
}

// Rules 5 to 11. Passes and raises of auctions that have reached their level. True when a
// rule fired.
bool passesAndRaises(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (earlyOpen(c)) {
        // Rule 5. Partner's 3C after Stayman with the meaning recorded: pass.
        if (g.userCallMeaningB && ourSideBidStayman() && c.lastCallLevel == '3' &&
            c.lastCallStrain == kClubLetter) {
            earlyPass(c);
            return true;
        }
        // Rule 6. Partner's suit at the three level after our 1NT, four of it with values:
        // raise it.
        if (c.lastBidBidder == partnerLetter() && c.lastCallLevel >= '3' &&
            c.highSuit == kNoStrain && savedAIs(c, '1', kNotrumpLetter) &&
            isActing(c.savedALetter) && c.lastCallLen >= 4 && g.combinedPoints >= 15 &&
            !isGameContract() && theirSeatMark() != kUnset) {
            raiseOurHighestSuitBid(c.lastCallStrain);
            earlyBid(c, c.lastCallStrain);
            return true;
        }
        // Rule 7. Partner's new strain after our 1NT, a minimum: pass.
        if (c.highSuit == kNoStrain && savedAIs(c, '1', kNotrumpLetter) &&
            c.lastBidStrain != c.savedDStrain && g.bidderPoints <= 15 &&
            !forcingNotrumpPassExcepted(c)) {
            earlyPass(c);
            return true;
        }
    }
    // Rule 8 (a pass already wanted does not stop it). Partner's minor after our major and
    // 2NT, balanced, our major repeated at three: pass.
    if (!c.ended && !c.decided && isMajorLetter(c.highSuit) && isMinorLetter(c.lastBidStrain) &&
        c.savedDLevel == '2' && c.savedDStrain == kNotrumpLetter && isBalanced() &&
        c.lastCallStrain == c.highSuit && c.lastCallStrain == c.savedAStrain &&
        c.lastBidStrain != c.savedAStrain && c.lastCallLevel == '3' &&
        theirLastBidStrain() == kUnset && c.savedALevel == '1') {
        earlyPass(c);
        return true;
    }
    if (!earlyOpen(c)) return false;
    // Rule 9. Partner's six of our minor after his ask: our major or notrump with as many
    // cards.
    if (g.callLevel == '6' && isActing(g.auctionLetterPair[2]) && isMinorLetter(c.highSuit) &&
        c.highSuit == g.callStrain && c.highSuit == c.lastCallStrain && c.lastCallLevel == '6' &&
        g.auctionFlagB && majorOrNotrump(c.savedDStrain) &&
        suitLengthByLetter(c.savedDStrain) + 1 >= c.lastCallLen) {
        raiseOurHighestSuitBid(c.savedDStrain);
        earlyBid(c, c.savedDStrain);
        return true;
    }
    // Rule 10. At the six level in our suit, or in notrump without extras: pass.
    if (g.callLevel >= '6' && ((c.highSuit != kNoStrain && c.highSuit == g.callStrain) ||
                               (c.lastCallStrain == kNotrumpLetter && g.bidderPoints <= 15))) {
        earlyPass(c);
        return true;
    }
    // Rule 11. Game reached after our minor and partner's four-level major: pass.
    if (isMinorLetter(c.highSuit) && isGameContract() && c.lastBidStrain == c.highSuit &&
        c.savedDLevel == '4' && isMajorLetter(c.savedDStrain) && c.theirBidLevel <= '2' &&
        theirSavedCallA(kCallLevel) <= '2' && g.auctionLetterPair[2] == kNoStrain) {
        earlyPass(c);
        return true;
    }
    return false;
}

// The replies end the routine: the call is made and saved as our call F.
void makeReply(FifthCallEarlyContext& c) {
    makeAceReplyCall(c.strain);
    saveCallF();
    c.decided = 1;
    c.returnAtOnce = 1;
    c.ended = true;
}

// The first notrump range on: 13 HCP for 12-14, 16 for 15-17, 17 for 16-18.
bool slamValuesForOurNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (ourConvention("myT12_14")) return hcp >= 13;
    if (ourConvention("myT15_17")) return hcp >= 16;
    if (ourConvention("myT16_18")) return hcp >= 17;
    return false;
}

// Rules 12 to 16. The replies to partner's asks, and our decision after his answer.
void repliesToPartnersAsks(FifthCallEarlyContext& c) {
    if (!earlyOpen(c)) return;
    const AGlobal& g = sharedGlobal();
    const bool gerber = ourConvention("myGerberF");
    // Rule 12. Partner's Gerber 4C over our notrump (recorded as his ask: after his own
    // natural clubs the 4C is a rebid, not Gerber).
    const bool staymanWhenNeeded =
        !(c.savedALevel >= '3' && c.highSuit == kNoStrain) || ourSideBidStayman();
    if (gerber && c.lastCallStrain == kClubLetter && staymanWhenNeeded && c.lastCallLevel == '4' &&
        partnerIsGerberAsker() && c.savedDStrain == kNotrumpLetter && c.savedDLevel <= '3' &&
        (!ourSideBidStayman() || !theirSideFlagFBit() || c.savedDLevel != '3')) {
        gerberReply(c.strain);
        makeReply(c);
        return;
    }
    // Rule 13. Partner's Gerber after our four-level suit agreement.
    if (gerber && c.savedALevel <= '3' && c.lastCallStrain == kClubLetter &&
        c.lastCallLevel <= '5' && c.savedDLevel == '4' && c.savedDStrain == c.highSuit &&
        g.auctionLetterPair[1] == partnerLetter() && c.lastCallLen >= 4) {
        gerberReply(c.strain);
        makeReply(c);
        return;
    }
    // Rule 14. Partner's 4NT over our notrump, a maximum for our range: 6NT.
    if (gerber && c.lastBidStrain == kNotrumpLetter && c.lastCallLevel == '4' &&
        c.lastCallStrain == kNotrumpLetter && slamValuesForOurNotrumpRange()) {
        sharedGlobal().newBidLevel = '6';
        c.strain = kNotrumpLetter;
        makeReply(c);
        return;
    }
    // Rule 15. Partner's Blackwood 4NT with a suit agreed: only a 4NT on record as his ace ask
    // is answered by steps.
    if (c.highSuit != kNoStrain && ourConvention("myBlackWoodF") && c.lastCallLevel == '4' &&
        c.lastCallStrain == kNotrumpLetter && c.lastCallBidder != kDoubledMark &&
        blackwoodAsker() == partnerLetter()) {
        blackwoodReply(c.strain);
        makeReply(c);
        return;
    }
    // Rule 16. Partner answered our ace ask over their call, below six: the slam decision makes
    // the call itself (the call is not saved and the routine goes on).
    const bool ourAsk = (ourConvention("myBlackWoodF") && c.savedDLevel == '4' &&
                         c.savedDStrain == kNotrumpLetter) ||
                        (gerber && c.savedDLevel == '4' && c.savedDStrain == kClubLetter);
    if (g.alertAskerLetters[1] == partnerLetter() && g.callLevel < '6' && ourAsk) {
        decideSlamBidding(c.decided);
    }
}

}  // namespace

void earlyConventionContinuationsAndReplies(FifthCallEarlyContext& c) {
    if (c.ended) return;
    if (earlyOpen(c)) {
        // Rule 1. Drury.
        if (druryContinuation(c)) return;
        // Rule 2. The forcing 1NT.
        if (forcingNotrumpContinuation(c)) return;
        // Rule 3. Jacoby 2NT.
        if (jacobyContinuation(c)) return;
        // Rule 4. Jacoby 2NT after interference.
        if (jacobyAfterInterference(c)) return;
    }
    // Rules 5 to 11. Passes and raises.
    if (passesAndRaises(c)) return;
    // Rules 12 to 16. Gerber and Blackwood replies, and the slam decision after partner's answer.
    repliesToPartnersAsks(c);
}
