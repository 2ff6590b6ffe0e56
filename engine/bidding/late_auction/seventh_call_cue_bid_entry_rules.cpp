// The seventh call's second entry rules: passes and cue bids after partner's mark, ace asks and
// the replies to partner's Blackwood and Gerber, and the auctions in which partner made a jump
// shift and we have named no suit. A rule that fires makes its call and the routine goes on to
// its later steps, where no second call is made.
#include <cstddef>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Raise our highest suit to `strain`, then bid it at the held level.
void raiseAndBid(LateCallContext& c, char strain) {
    raiseOurHighestSuitBid(strain);
    lateCallBidAtHeldLevel(c, strain);
}

// Raise our highest suit to `strain`, then ask for aces.
void raiseAndAsk(LateCallContext& c, char strain) {
    raiseOurHighestSuitBid(strain);
    lateCallAceAsk(c);
}

}  // namespace

void seventhCallCueBidAndJumpShiftRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char me = bidderLetter();
    const char partner = partnerLetter();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool partnersMark = g.auctionCharD == partner;

    // Rule 1. Partner's mark with a weak hand after 1S, or his spades after our jump: pass.
    if ((partnersMark && !c.lastCall.is('4', kNotrumpLetter) && suitAgreed && P < 16 &&
         c.savedE.is('1', kSpadeLetter)) ||
        (partnersMark && !c.cueBidMade && g.callLevel == '4' && hs == kSpadeLetter && P < 22 &&
         c.savedF.strain == c.savedD.strain && c.lastBid.strain != c.savedD.strain &&
         c.lastCall.strain == kSpadeLetter && ourSideMadeJumpBid())) {
        return lateCallPass(c);
    }
    // Rule 2. Partner in our suit below the five level after a jump: cue-bid an ace, or bid
    // the suit.
    if (partnersMark && !c.cueBidMade && g.callLevel < '5' && suitAgreed && P >= 17 &&
        c.savedF.strain == c.savedD.strain && c.lastBid.strain != c.savedD.strain &&
        c.lastCall.strain == hs && (partnerMadeJumpShift() || ourSideMadeJumpBid())) {
        g.newBidLevel = '1';
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            return lateCallBidAtHeldLevel(c, cue);
        }
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // Rule 3. A two-over-one game in our major with a useful singleton and aces: ask for aces.
    if (ourConvention("myBlackWoodF") && c.twoOverOne && partnersMark && !c.cueBidMade &&
        c.lastBid.strain == hs && isMajorLetter(hs) && currentBidIs('4', hs) && P >= 19 &&
        c.savedF.is('3', kNotrumpLetter) && hasSingleton() &&
        (P >= 21 || !singletonHonourNotAce()) &&
        (aceCount() >= 2 || cardOf(hs, 1) == kAce)) {
        return lateCallAceAsk(c);
    }
    // Rule 4. Partner's jump shift, a void in his first suit: six of our suit.
    if (c.lastCall.strain == hs && partnersMark && !c.cueBidMade && !isGameContract() &&
        gerberAsker() == kNoStrain && suitAgreed && P >= 16 &&
        suitWithLength(0) == c.savedA.strain && partnerMadeJumpShift()) {
        return lateCallBid(c, '6', c.lastCall.strain);
    }
    // Rule 5. Partner's notrump below game, a balanced hand without extras: pass.
    if (partnersMark && !c.cueBidMade && g.callLevel < '4' && hs == kNoStrain &&
        c.savedF.strain == kNotrumpLetter && c.lastCall.strain == kNotrumpLetter &&
        !c.jumpShiftMade && isBalanced() && points < 19) {
        return lateCallPass(c);
    }
    // Rule 6. Partner's three of our long suit, two doubletons one of them the ace: ask for
    // aces.
    if (ourConvention("myBlackWoodF") && partnersMark && !c.cueBidMade && c.lastBid.strain == hs &&
        currentBidIs('3', hs) && hs == c.longSuit && hs > kClubLetter && P >= 16 &&
        c.savedF.is('2', kNotrumpLetter) && c.longLen >= 5 &&
        workRank(c.longIdx, 1) >= kQueen && aceCount() >= 2 && hasTwoDoubletons() &&
        aceDoubletonSuit()) {
        return lateCallAceAsk(c);
    }
    // Rule 7. Partner's 4NT: the Blackwood reply, only to a 4NT on record as his ace ask. A
    // 4NT that closed our slam conversation (it is marked over and partner is not the recorded
    // 4NT asker) is his sign-off after our answer to his ask, not an ask of its own: it is
    // passed. Any other 4NT not on record as his ask is natural (his notrump again after our
    // strong 2C, with no ace ask made) and the later rules bid over it: answered by steps it
    // would show aces nobody asked for and send partner past the contract he chose.
    if (ourConvention("myBlackWoodF") && c.savedF.strain != kNotrumpLetter &&
        c.lastCall.is('4', kNotrumpLetter)) {
        if (g.slamSequenceDone != 0 && blackwoodAsker() != partner) return lateCallPass(c);
        if (blackwoodAsker() == partner) {
            blackwoodReply(c.strain);
            return lateCallAceReply(c);
        }
    }
    // Rule 8. Partner's Gerber: the reply (the cheapest step over his five-level ask).
    if (ourConvention("myGerberF") && partnerAskedGerber() && ourSlamAskState() == kUnset) {
        gerberReply(c.strain);
        if (c.lastCall.level == '5') g.newBidLevel = '1';
        return lateCallAceReply(c);
    }
    // Rule 9. Our jump shift, partner's quantitative 4NT over his notrump: 6NT.
    if (c.jumpShiftMade && points >= 17 && isBalanced() && c.lastCall.is('4', kNotrumpLetter) &&
        c.savedF.strain == kNotrumpLetter) {
        return lateCallBid(c, '6', kNotrumpLetter);
    }
    if (!c.cueBidMade) {
        // Rule 10. Our own jump shift in our suit, a singleton: ask for aces.
        if (ourSideBidFlag() != 0 && c.lastBid.caller == me && c.jumpShiftMade && suitAgreed &&
            hasSingleton() && !slamAskUnsafe()) {
            return lateCallAceAsk(c);
        }
        // Rule 11. Partner's four of our long minor after 2NT: bid on with 17 points.
        if (c.savedE.is('2', kNotrumpLetter) && g.auctionCharC == '0' && c.longLen >= 7 &&
            workRank(c.longIdx, 1) >= kQueen && isMinorLetter(hs) && c.lastCall.is('4', hs) &&
            g.auctionFlagA != 0 && g.callLevel < '5') {
            if (P >= 17) return lateCallBidAtHeldLevel(c, c.lastCall.strain);
            return lateCallPass(c);
        }
        // Rule 12. Their bid over our game, or partner's take-out of ours not answered the
        // modern way: partner's 5NT answered by our trump honours; no conversation, pass; else
        // the conversation's step, which ends the turn when it records a call.
        const char noted = g.auctionCharC;
        const bool theirLetterNoted = noted != '0' && isSeatLetter(noted) &&
                                      noted != partnerLetter() && noted != me;
        if ((theirLetterNoted && isGameContract()) ||
            (g.auctionFlagD != 0 && !ourConvention("myModernTkOutResponseF") &&
             (isGameContract() || c.gameForcing == 0))) {
            if (c.lastCall.is('5', kNotrumpLetter) && fiveNtAsker() == partnerLetter()) {
                return lateCallTrumpHonourAnswer(c);
            }
            if (ourSlamAskState() == kUnset) return lateCallPass(c);
            const std::size_t callsBefore = g.auctionHistory.size();
            dispatchSlamAskState(c.decided);
            if (g.auctionHistory.size() != callsBefore) {
                c.decided = 1;
                return;
            }
            c.decided = 0;
        }
    }
    // Rule 13. Our take-out mark and partner's ask pending: the conversation's step takes the
    // turn (a pass when it leaves the contract to stand).
    if (ourStrongOpeningMark() && ourSlamAskState() == '1') {
        slamConversationTakesTheTurn(0, c.decided);
        c.decided = 1;
        return;
    }

    // Partner's jump shift (also after cue bids).
    const bool slamFree = ourSlamAskState() == kUnset;
    const bool jumpShiftNoSuit = partnerMadeJumpShift() && hs == kNoStrain;
    // Rule 14. Our strong two and partner's jump shift at the six level, support and aces:
    // pass.
    if (ourConvention("myTwoWeakBidF") && ourSeatMark() == kUnset && g.callLevel >= '6' &&
        slamFree && jumpShiftNoSuit && isOurStrongTwoBid() && c.lastBid.level == '2' &&
        lengthOf(c.savedA.strain) >= 2 && c.lastCall.strain == c.savedA.strain &&
        (aceCount() >= 2 || (aceCount() == 1 && kingFirstOrSecond(g.curSuit)))) {
        return lateCallPass(c);
    }
    // Rule 15. Partner's suit three times: raise it and ask for aces.
    if (c.savedA.strain == c.savedE.strain && c.savedE.strain == c.lastCall.strain &&
        c.lastCallLen >= 1 && slamFree && c.lastBid.strain != kNotrumpLetter &&
        g.slamSequenceDone == 0 && jumpShiftNoSuit && P >= 16 && !slamAskUnsafe()) {
        return raiseAndAsk(c, c.lastCall.strain);
    }
    // Rule 16. Our strong two, partner at the six level: pass.
    if (!c.cueBidMade && noAceAsker() && hs == kNoStrain && theirSideFlagFBit() &&
        ourConvention("myTwoWeakBidF") && isOurStrongTwoBid() && c.longLen < 7 &&
        c.savedF.level < '5' && c.lastCall.level > '5') {
        return lateCallPass(c);
    }
    // Rule 17. Partner's minor after his major, three of his major: back to the major.
    const bool jumpShiftRun = slamFree && c.lastBid.strain != kNotrumpLetter &&
                              g.slamSequenceDone == 0 && jumpShiftNoSuit;
    if (jumpShiftRun && isMajorLetter(c.savedA.strain) && c.savedA.strain != c.lastCall.strain &&
        points >= 16 && points <= 18 && c.savedE.strain == c.lastCall.strain &&
        c.savedE.strain < kHeartLetter && lengthOf(c.savedA.strain) >= 3) {
        return raiseAndBid(c, c.savedA.strain);
    }
    // Rule 18. Partner's other suit after repeating his first: the suit we support.
    if (!c.cueBidMade && noAceAsker() && c.lastCall.strain != c.savedA.strain &&
        c.lastBid.strain != kNotrumpLetter && jumpShiftNoSuit &&
        c.savedA.strain == c.savedE.strain && c.savedA.strain != kNotrumpLetter &&
        c.lastBid.strain == c.savedD.strain && c.savedD.strain == c.savedF.strain && P >= 15 &&
        (c.lastCallLen >= 4 || lengthOf(c.savedA.strain) >= 2) &&
        (c.longLen < 8 || playingTricksLongSuit() + c.longLen < 12)) {
        return raiseAndBid(c,
                           lengthOf(c.savedA.strain) >= 2 ? c.savedA.strain : c.lastCall.strain);
    }
    // Rule 19. Game reached in partner's second suit: back to his first with as many cards.
    if (jumpShiftRun && c.lastBid.level == '1' && c.savedF.is('3', kNotrumpLetter) &&
        c.savedE.strain == c.lastCall.strain && c.savedE.strain != kNotrumpLetter &&
        points >= 16 && c.savedA.strain != kNotrumpLetter && c.savedA.strain != c.savedE.strain &&
        !hasVoid() && isGameContract()) {
        if (lengthInOurRecordedStrain() < c.lastCallLen) return lateCallPass(c);
        return raiseAndBid(c, c.savedA.strain);
    }
    // Rule 20. Partner's four-level suit, support and two aces: raise it and ask for aces.
    if (jumpShiftRun && c.lastCallLen >= 2 && points >= 19 && c.lastCall.level == '4' &&
        !hasVoid() && (!hasSingleton() || HCP >= 22) && aceCount() >= 2 && !slamAskUnsafe()) {
        return raiseAndAsk(c, c.lastCall.strain);
    }
    // Rule 21. Values after partner's jump shift: six of our major, or our suit again.
    if (jumpShiftRun && points >= 16 &&
        !(c.lastCall.is('3', kNotrumpLetter) && c.savedA.level == '1' && !hasVoid() &&
          HCP <= 18)) {
        if (isMajorLetter(c.lastBid.strain)) return lateCallBid(c, '6', c.lastBid.strain);
        return lateCallBid(c, '1', c.lastBid.strain);
    }
    // Rule 22. Partner's five of his first suit in a two-over-one, a minimum with aces: his
    // second suit with length, else the first.
    if (hs == kNoStrain && c.savedA.strain != c.savedE.strain && slamFree &&
        c.lastCallLen >= 1 && c.savedF.level == '3' && c.twoOverOne &&
        c.lastCall.level == '5' && c.lastCall.strain == c.savedA.strain &&
        c.savedE.strain != kNotrumpLetter && c.lastBid.strain != kNotrumpLetter &&
        c.lastBid.strain == c.savedD.strain && points < 16 && !ourThreeSuitsDiffer() &&
        aceCount() >= 2) {
        const bool second = lengthOf(c.savedE.strain) >= c.lastCallLen + 2;
        return raiseAndBid(c, second ? c.savedE.strain : c.lastCall.strain);
    }
    // Rule 23. Game in partner's second minor: back to his first suit when it ranks higher
    // and we hold it.
    if (slamFree && jumpShiftNoSuit && c.lastBid.strain != kNotrumpLetter &&
        c.lastBid.strain == c.savedD.strain && c.savedD.strain == c.savedF.strain &&
        c.savedE.strain < kHeartLetter && !ourThreeSuitsDiffer() &&
        c.lastCall.strain == c.savedE.strain && c.savedA.strain != c.savedE.strain &&
        c.savedA.strain < kHeartLetter && c.longLen < 8 && isGameContract() && !hasVoid()) {
        if (lengthInOurRecordedStrain() + 1 < c.lastCallLen || c.savedA.strain <= c.savedE.strain) {
            return lateCallPass(c);
        }
        return raiseAndBid(c, c.savedA.strain);
    }
    // Rule 24. Our suit repeated after partner's jump shift: six of it.
    if (slamFree && jumpShiftNoSuit && c.lastBid.strain != kNotrumpLetter &&
        c.savedA.level != '1' && points >= 13 && c.lastBid.strain == c.savedD.strain &&
        !ourThreeSuitsDiffer() &&
        (c.lastCall.strain != c.savedA.strain || c.savedE.strain == c.lastCall.strain ||
         c.longLen >= 7 || c.lastCall.strain == kNotrumpLetter || c.lastCallLen < 3)) {
        return lateCallBid(c, '6', c.lastBid.strain);
    }
    // Rule 25. Our jump shift, a minimum: the cheapest bid in our major or notrump, or in
    // partner's suit.
    if (slamFree && c.jumpShiftMade && hs == kNoStrain && points < 16 &&
        !c.lastCall.is('3', kNotrumpLetter)) {
        const bool ours = majorOrNotrump(c.lastBid.strain) || c.savedA.strain < kHeartLetter;
        return lateCallBid(c, '1', ours ? c.lastBid.strain : c.savedA.strain);
    }
}
