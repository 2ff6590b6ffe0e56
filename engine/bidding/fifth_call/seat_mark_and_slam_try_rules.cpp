// Seat-mark rules and slam tries: the auctions in which our side's recorded seat is the acting
// seat (or is not, with a cue bid or Stayman behind us), then Blackwood and Gerber asks, 5NT
// and six-level bids whenever the recorded letter is on our side.
#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fifth_call_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/negative_double_rules.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Where the seat rules hand on when they have not ended the turn.
enum class Next {
    Done,       // the turn is ended (ctx.exit set)
    SlamTries,  // on to the slam tries
    NextGroup,  // nothing here: the next group
};

// The k-th card of the cursor suit (partner's suit, or the suit the rebid rules left there).
Rank cursorCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// A holding worth showing: four or more cards, or three headed above the ten.
bool fourOrGoodThree(std::int32_t length, Rank top) {
    return length > 3 || (length == 3 && top > kTen);
}


// The ace ask, made now; the closing steps follow.
void askAndClose(FifthCallContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    makeCall(ctx.strain);
    ctx.close();
}

void raiseAndBidAndClose(FifthCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(strain);
}

// Rules 3 to 5: our double of their notrump, with our rebid in notrump and the seat mark
// here: our first suit with four cards or a good three, else a pass when short in partner's
// suit, else partner's suit.
void doubledNotrumpCase(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    ctx.decided = 1;
    // Rule 3.
    if (fourOrGoodThree(lengthOf(ctx.savedA.strain), topCardOf(ctx.savedA.strain)) &&
        isSuitLetter(ctx.savedA.strain)) {
        raiseAndBidAndClose(ctx, ctx.savedA.strain);
        return;
    }
    // Rule 4.
    if (ctx.ourCallLength < 3 || (ctx.ourCallLength == 3 && cursorCard(1) < kJack)) {
        g.keepContractMark = 1;
        ctx.close();
        return;
    }
    // Rule 5.
    raiseAndBidAndClose(ctx, ctx.ourCall.strain);
}

// Rules 7 to 12: a cue bid or Stayman behind us, or the seat mark elsewhere.
Next otherSeatRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Rule 7. Partner holds the B letter: the competitive rules, else the slam tries.
    if (g.auctionCharB == partnerLetter()) {
        fifthCallCompetitiveRules(ctx.decided);
        if (!ctx.decided) return Next::SlamTries;
        ctx.close();
        return Next::Done;
    }
    // Rule 8. Partner's notrump over their overcall of our first suit, four spades: 4S. Only
    // while 4S is a bid: over partner's 4NT it would be lifted to 5S, a suit he never bid at
    // the five level over his notrump.
    const bool fourSpadesSufficient =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < kSpadeLetter);
    if (fourSpadesSufficient && ctx.theirBid.strain == ctx.savedA.strain &&
        ctx.savedA.strain != kUnset &&
        !partnerHasDoubled() && ctx.savedA.bidder != ctx.ourBid.bidder &&
        ctx.theirBid.bidder != kDoubledMark && ctx.ourCall.strain == kNotrumpLetter &&
        lengthOf(kSpadeLetter) >= 4 && ctx.ourBid.strain != kNotrumpLetter &&
        (ourSeatMark() != kUnset || g.callLevel != '2' || !isBalanced())) {
        ctx.bidAndClose('4', kSpadeLetter);
        return Next::Done;
    }
    // Rule 9. Our strong two overcalled, partner's waiting answer, a two-suiter: the other
    // five-card suit.
    const char otherFive = firstOtherFiveCardSuit();
    if (g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        ctx.theirBid.strain == ctx.savedA.strain && !ctx.cueBidMade &&
        ourSlamAskState() == kUnset && isOurStrongTwoBid() && partnerBidMeaning() &&
        isStrainChar(ctx.savedA.strain) && !isGameContract() && theirSideFlagFBit() &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
        otherFive != ctx.savedA.strain && isSuitLetter(otherFive)) {
        ctx.bidAndClose('1', otherFive);
        return Next::Done;
    }
    // Rule 10. Our strong two overcalled with the G flag: the slam tries.
    if (ctx.theirBid.strain == ctx.savedA.strain && !ctx.cueBidMade && g.auctionFlagG &&
        ourSlamAskState() == kUnset && isOurStrongTwoBid() && isStrainChar(ctx.savedA.strain) &&
        !isGameContract() && theirSideFlagFBit()) {
        return Next::SlamTries;
    }
    // Rule 11. Partner's 6NT after jump shifts by both of us, 22 points, no suit agreed: 7NT.
    if (g.bidderPoints >= 22 && ctx.ourCall.level == '6' &&
        ctx.ourCall.strain == kNotrumpLetter && partnerMadeJumpShift() && ctx.jumpShift &&
        ctx.ourTopSuit == kNoStrain) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return Next::Done;
    }
    // Rule 12.
    return Next::SlamTries;
}

// Rules 13 to 18: ace replies, the slam conversation, slam moves at the Advanced level, a cue
// bid over game and a long suit.
Next ownSeatAskRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Rule 13. Partner's Blackwood 4NT: the reply (a pass when it names no call). Only a 4NT
    // on record as partner's ace ask is answered: his natural 4NT, a raise of our notrump,
    // asks for nothing.
    if (ourConvention("myBlackWoodF") && ctx.ourCall.level == '4' &&
        ctx.ourCall.strain == kNotrumpLetter && blackwoodAsker() == partnerLetter()) {
        blackwoodReply(ctx.strain);
        makeAceReplyCall(ctx.strain);
        ctx.close();
        return Next::Done;
    }
    // Rule 14. The slam conversation under way: its step makes the call and closes the turn;
    // when it makes none, the slam tries.
    if (ourSlamAskState() != kUnset) {
        slamConversationStep(0, ctx.decided);
        if (!ctx.decided) return Next::SlamTries;
        ctx.close();
        return Next::Done;
    }
    // Rule 15. Advanced: partner's raise of our long suit over their overcall, controls and
    // a short suit: ask for aces.
    const char theirs = ctx.theirBid.strain;
    const bool theirSuitControlled =
        (topCardOf(theirs) == kAce || (topCardOf(theirs) == kKing && cardOf(theirs, 2) > 0)) &&
        cardOf(theirs, 3) == 0;
    const bool acesOrKing = aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
    if (g.levelAdvanced && !isGameContract() && ctx.longLength > 5 &&
        ctx.ourTopSuit >= kDiamondLetter && ctx.ourTopSuit == ctx.ourCall.strain &&
        g.combinedPoints >= 19 && ctx.savedA.strain == theirLastBidStrain() && acesOrKing &&
        theirSuitControlled && hasSingleton() && !singletonHonourNotAce() && !slamAskUnsafe()) {
        askAndClose(ctx);
        return Next::Done;
    }
    // Rule 16. Advanced: the same with 15 combined points: bid partner's suit.
    if (g.levelAdvanced && !isGameContract() && ctx.longLength > 5 &&
        ctx.ourTopSuit != kNoStrain && ctx.ourTopSuit == ctx.ourCall.strain &&
        g.combinedPoints >= 15 && ctx.savedA.strain == theirLastBidStrain()) {
        ctx.bidAndClose(ctx.ourCall.strain);
        return Next::Done;
    }
    // Rule 17. Game reached with our three-level suit of four cards and an ace: cue-bid the
    // first-round control. With no control left to show (the ace is in our agreed suit) the
    // later rules decide.
    if (ctx.ourTopSuit != kNoStrain && isGameContract() && recordedLetter() == g.actingLetter &&
        ctx.savedA.level == '3' && ctx.savedA.strain != ctx.ourBid.strain &&
        ctx.ourCallLength <= 5 && lengthOf(ctx.savedA.strain) > 3 && aceCount() > 0) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            ctx.strain = cue;
            ctx.decided = 1;
            makeCall(cue);
            setSideCueBidMade();
            ctx.close();
            return Next::Done;
        }
    }
    // Rule 18. Game reached with a nine-card suit and 21 combined points: on in our suit.
    if (isGameContract() && g.callLevel <= '5' && ctx.ourTopSuit != kNoStrain &&
        g.combinedPoints > 20 && ctx.longLength > 8 && cardOf(ctx.longLetter, 2) > kTen) {
        ctx.bidAndClose(ctx.ourTopSuit);
        return Next::Done;
    }
    return Next::NextGroup;
}

// Rules 19 to 28: competitive decisions of the seat holding the mark.
Next ownSeatCompetitiveRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 19. Their five-level sacrifice in the suit of our rebid, 19 combined points and
    // shortness: six of our first suit with a good fit, else pass.
    if (ctx.ourTopSuit == kNoStrain && ctx.theirBid.level != kUnset &&
        ctx.theirBid.strain == ctx.savedD.strain && ctx.savedD.level > '4' &&
        g.callLevel <= '5' && ctx.ourCall.strain != kNoStrain && g.combinedPoints > 18 &&
        shortSomewhere()) {
        if (ctx.ourCall.strain == ctx.ourBid.strain || lengthOf(ctx.savedA.strain) < 3 ||
            cardOf(ctx.savedA.strain, 2) < kTen || !isSuitLetter(ctx.savedA.strain)) {
            ctx.pass();
        } else {
            raiseOurHighestSuitBid(ctx.savedA.strain);
            ctx.bidAndClose('6', ctx.savedA.strain);
        }
        return Next::Done;
    }
    // Rule 20. Below game, partner's call not in their strain: pass when they jumped (or, on
    // a weaker hand, always).
    const bool strongEnough =
        ctx.ourTopSuit == kNoStrain || ourSideMadeJumpBid() || g.combinedPoints > 15 ||
        !rhoPassedSinceMyBid() ||
        (isMajorLetter(ctx.ourTopSuit) && g.combinedPoints > 14 && ctx.savedA.level == '2' &&
         ctx.ourTopSuit != ctx.savedA.strain);
    if (!isGameContract() && !eitherOpponentMadeJumpShift() && strongEnough) {
        if (ctx.ourCall.strain != ctx.theirBid.strain && theirSideMadeJumpBid()) {
            ctx.pass();
            return Next::Done;
        }
    } else if (ctx.ourCall.strain != ctx.theirBid.strain) {
        ctx.pass();
        return Next::Done;
    }
    // Rule 21. Their bid doubled by partner's side after our own suit, partner passed: our
    // six-card suit, else pass.
    if (ctx.savedA.bidder == ctx.ourBid.bidder && g.callBidder == kDoubledMark &&
        ctx.ourCall.strain == kNoStrain) {
        if (ctx.ourTopSuit == kNoStrain && ctx.longLength > 5 &&
            cardOf(ctx.longLetter, 2) > kTen && ctx.longLetter != g.callStrain) {
            ctx.bidAndClose(ctx.longLetter);
        } else {
            ctx.pass();
        }
        return Next::Done;
    }
    // Rule 22. Partner's major (or notrump) with four cards or fewer, doubled by them: pass.
    if (ctx.savedA.bidder != ctx.ourBid.bidder && ctx.savedA.strain >= kHeartLetter &&
        ctx.theirBid.strain != ctx.savedA.strain && lengthOf(ctx.savedA.strain) <= 4 &&
        g.callBidder == kDoubledMark && anOpponentHasDoubled()) {
        ctx.pass();
        return Next::Done;
    }
    // Rule 23. Partner's first major with four cards or a good three: raise it.
    if (isMajorLetter(ctx.savedA.strain) && ctx.savedA.bidder != ctx.ourBid.bidder &&
        ctx.theirBid.strain != ctx.savedA.strain &&
        fourOrGoodThree(lengthOf(ctx.savedA.strain), topCardOf(ctx.savedA.strain))) {
        raiseAndBidAndClose(ctx, ctx.savedA.strain);
        return Next::Done;
    }
    // Rule 24. Their sacrifice in our rebid suit over partner's raise of our minor, 21
    // combined points or fewer: pass. Their strain must be one they bid: with no bid of theirs
    // and no saved call D the two blank records would match.
    if (isMinorLetter(ctx.ourTopSuit) && namesStrain(ctx.theirBid.strain) &&
        ctx.savedD.strain == ctx.theirBid.strain &&
        g.combinedPoints <= 21 && ctx.ourCall.strain == ctx.ourTopSuit) {
        ctx.pass();
        return Next::Done;
    }
    // Rule 25. Our double after our 1NT, a transfer answered, partner's suit held: pass.
    if (g.callLevel <= '3' && hasDoubled() && ctx.ourBid.level == '1' &&
        ctx.ourBid.strain == kNotrumpLetter && g.auctionFlagB && checkTheirTransferOrBrozel(true) &&
        ctx.longLength <= 6 && fourOrGoodThree(ctx.ourCallLength, cursorCard(1))) {
        ctx.pass();
        return Next::Done;
    }
    const bool theirOvercallOfOurFirstSuit = ctx.savedA.strain == ctx.theirBid.strain;
    // Rule 26. Advanced: their overcall of our first suit, no transfer of theirs, a weak or
    // balanced hand: notrump.
    if (g.levelAdvanced && g.callLevel <= '3' && ctx.ourBid.strain >= kHeartLetter &&
        theirOvercallOfOurFirstSuit && checkTheirTransferOrBrozel(true) && ctx.longLength <= 6 &&
        (g.combinedPoints < 15 || ctx.ourCallLength < 5 || cursorCard(2) < kJack ||
         isBalanced())) {
        ctx.bidAndClose(kNotrumpLetter);
        return Next::Done;
    }
    // Rule 27. The same after a transfer or Brozel of theirs: partner's suit, or our long
    // suit.
    if (!isGameContract() && g.callLevel <= '3' && ctx.ourBid.strain >= kHeartLetter &&
        theirOvercallOfOurFirstSuit && !checkTheirTransferOrBrozel(true)) {
        if (ctx.longLength < 6 && ctx.ourCallLength >= 1) {
            ctx.bidAndClose(ctx.ourCall.strain);
        } else {
            ctx.bidAndClose(ctx.ourBid.strain);
        }
        return Next::Done;
    }
    // Rule 28. Our doubled minor overcalled, our major named, 16 combined points: cue-bid a
    // void or the first control.
    if (isMajorLetter(ctx.ourTopSuit) && ctx.ourTopSuit != ctx.ourBid.strain &&
        theirOvercallOfOurFirstSuit && ctx.theirBid.strain <= kDiamondLetter &&
        ctx.savedA.bidder == kDoubledMark && g.combinedPoints >= 16 &&
        chooseBidSuit(0, false) != '0' &&
        (chooseBidSuit(0, false) != ctx.savedA.strain || hasVoid())) {
        char cue = kNoStrain;
        if (hasVoid()) {
            cue = suitWithLength(0);
            clearSuitControlFlag(cue);
        } else {
            cue = chooseBidSuit(1, true);
        }
        if (namesStrain(cue)) {
            setSideCueBidMade();
            ctx.bidAndClose(cue);
            return Next::Done;
        }
    }
    return Next::NextGroup;
}

// Rules 29 to 36: the seat's rebid or pass once no competitive rule applied.
Next ownSeatRebidRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 29. A weak hand without a fit or a suit of our own: pass.
    const bool worthBidding =
        ctx.ourTopSuit == kNoStrain || ctx.ourTopSuit == ctx.ourBid.strain ||
        ctx.ourTopSuit == ctx.savedA.strain || g.combinedPoints > 18 ||
        (isMajorLetter(ctx.ourTopSuit) && g.combinedPoints > 16 &&
         ctx.savedA.strain == kNotrumpLetter);
    const bool redoubledNotrumpStart =
        ctx.ourTopSuit == kNoStrain && ctx.ourCallLength <= 3 &&
        ctx.ourBid.strain == kNotrumpLetter && ctx.savedD.level == '1' &&
        ctx.savedD.bidder == kRedoubledMark;
    if (!worthBidding || redoubledNotrumpStart) {
        ctx.pass();
        return Next::Done;
    }
    // Rule 30. No suit agreed: partner's suit, or our first suit, with four or a good three.
    if (ctx.ourTopSuit == kNoStrain) {
        if (fourOrGoodThree(ctx.ourCallLength, cursorCard(1))) {
            ctx.bidAndClose(ctx.ourCall.strain);
            return Next::Done;
        }
        if (fourOrGoodThree(lengthOf(ctx.savedA.strain), topCardOf(ctx.savedA.strain))) {
            raiseAndBidAndClose(ctx, ctx.savedA.strain);
            return Next::Done;
        }
    }
    const bool partnerRepeatsOurFirstSuit = ctx.ourCall.strain == ctx.savedA.strain;
    // Rule 31. Partner repeats our first suit, a singleton ace or king in it, 18 combined
    // points: bid it.
    if (partnerRepeatsOurFirstSuit && !isGameContract() && ctx.ourTopSuit == kNoStrain &&
        ctx.ourCallLength == 1 && cursorCard(1) >= kKing && partnerMadeCurrentBid() &&
        g.combinedPoints > 17) {
        ctx.bidAndClose(ctx.ourCall.strain);
        return Next::Done;
    }
    // Rule 32. The same short, 15 HCP, a passed partner and no void: notrump.
    if (g.callLevel <= '3' && partnerRepeatsOurFirstSuit && ctx.ourCallLength <= 1 &&
        ctx.ourTopSuit == kNoStrain && partnerMadeCurrentBid() && g.bidderHcp > 14 &&
        checkTheirJacobyTransfer(true) && !hasVoid() && partnerIsPassedHand()) {
        ctx.bidAndClose(kNotrumpLetter);
        return Next::Done;
    }
    // Rule 33. Short in the suit partner repeats, or partner's three-level return with our
    // rebid below it: pass.
    if (partnerRepeatsOurFirstSuit && ctx.ourCallLength <= 1 && ctx.ourTopSuit == kNoStrain &&
        partnerMadeCurrentBid() && !(ctx.gameForcing && !isGameContract())) {
        ctx.pass();
        return Next::Done;
    }
    if (partnerRepeatsOurFirstSuit && ctx.ourTopSuit == kNoStrain &&
        ctx.ourBid.strain == ctx.savedD.strain && ctx.ourBid.strain < ctx.ourCall.strain &&
        g.callLevel >= '3' && partnerMadeCurrentBid() &&
        lengthOf(ctx.savedA.strain) >= ctx.ourCallLength) {
        ctx.pass();
        return Next::Done;
    }
    // Rule 34. Advanced, our minor agreed, 16 points and three suits stopped: five of it.
    if (ctx.ourTopSuit != kNoStrain && ctx.ourTopSuit <= kDiamondLetter &&
        ctx.ourTopSuit != ctx.ourCall.strain && g.levelAdvanced && g.bidderPoints >= 16 &&
        !isGameContract() && stoppedSuitCount(true) >= 3) {
        ctx.bidAndClose(g.callLevel == '5' ? '1' : '5', ctx.ourTopSuit);
        return Next::Done;
    }
    // Rule 35. A long strong suit: bid it.
    const bool shortLongSuit = partnerRepeatsOurFirstSuit && ctx.ourCallLength <= 1 &&
                               ctx.longLength > 6 && cardOf(ctx.longLetter, 2) > kTen;
    const bool trickTakingSuit = ctx.ourCall.strain < ctx.longLetter && ctx.longLength > 5 &&
                                 lengthOf(ctx.savedA.strain) >= ctx.ourCallLength &&
                                 playingTricksLongSuit() + ctx.longLength >= 10;
    if (shortLongSuit || trickTakingSuit) {
        ctx.bidAndClose(ctx.longLetter);
        return Next::Done;
    }
    // Rule 36. Their doubled four-level bid with partner passing: pass; else our first suit,
    // a pass in the passing auctions, notrump with both minors, or partner's suit.
    if (g.callLevel >= '4' && g.callBidder == kDoubledMark && ctx.ourCall.strain == kNoStrain &&
        anOpponentHasDoubled()) {
        ctx.pass();
        return Next::Done;
    }
    if (namesStrain(ctx.savedA.strain) && lengthOf(ctx.savedA.strain) >= ctx.ourCallLength) {
        raiseAndBidAndClose(ctx, ctx.savedA.strain);
        return Next::Done;
    }
    if (ctx.ourCall.bidder == kDoubledMark && partnerHasDoubled()) {
        ctx.pass();
        return Next::Done;
    }
    const bool partnerRaisedOurSuit = ctx.ourCall.strain == ctx.ourBid.strain &&
                                      ctx.ourCall.strain == ctx.ourTopSuit;
    if (partnerRaisedOurSuit && ctx.ourBid.level == '1' && ctx.savedA.level == '2' &&
        ctx.savedA.strain == kNotrumpLetter && ctx.longLength <= 5 &&
        equalTwoSuiterTopSuit() == '0' && g.combinedPoints <= 21 && partnerMadeCurrentBid()) {
        ctx.pass();
        return Next::Done;
    }
    if (partnerRaisedOurSuit && ctx.ourTopSuit != kNoStrain &&
        ctx.ourTopSuit != ctx.savedD.strain && ctx.ourCall.strain != ctx.savedA.strain &&
        !ctx.gameForcing && ctx.ourBid.level == '1' && ctx.ourCallLength <= 5 &&
        g.combinedPoints <= 18) {
        ctx.pass();
        return Next::Done;
    }
    if (ctx.ourTopSuit != kNoStrain && ctx.ourTopSuit == ctx.savedD.strain && !ctx.gameForcing &&
        ctx.savedA.level == '1' && ctx.savedA.strain == kNotrumpLetter &&
        ctx.ourBid.level == '1' && ctx.ourBid.strain == ctx.ourCall.strain &&
        ctx.ourCall.strain == ctx.savedD.strain && ctx.ourCallLength <= 6 &&
        g.combinedPoints <= 14 && g.callLevel > '3' &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) != kUnset &&
        theirSavedCallE(static_cast<std::int32_t>(kCallLevel)) > '1') {
        ctx.pass();
        return Next::Done;
    }
    if (ctx.savedA.level <= '2' && isMinorLetter(ctx.ourTopSuit) &&
        ctx.ourTopSuit != ctx.savedD.strain && !ctx.gameForcing &&
        ctx.savedA.strain != kNotrumpLetter && partnerRaisedOurSuit &&
        ctx.ourBid.level == '2' && g.combinedPoints <= 19 && g.callLevel == '3' &&
        ourSeatMark() == g.actingLetter &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset && g.bidderHcp > 16 &&
        isMinorLetter(ctx.longLetter) && notFive422() == 0 && lengthOf(kClubLetter) >= 4 &&
        lengthOf(kDiamondLetter) >= 4 && topCardOf(kClubLetter) >= kQueen &&
        topCardOf(kDiamondLetter) >= kQueen && g.callStrain <= kSpadeLetter &&
        checkTheirTransferOrBrozel(true) && suitStopper(kSpades) && suitStopper(kHearts) &&
        !michaelsOrNtDefence(1)) {
        ctx.bidAndClose(kNotrumpLetter);
        return Next::Done;
    }
    // Partner's last call named no strain (a pass): nothing to raise, the seat passes.
    if (!namesStrain(ctx.ourCall.strain)) {
        ctx.pass();
        return Next::Done;
    }
    raiseAndBidAndClose(ctx, ctx.ourCall.strain);
    return Next::Done;
}

// Rules 37 to 45: the slam tries while the recorded letter is on our side.
void slamTries(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t acesKnown = countTopHonoursOfRank(kAce) + ctx.sideAces;
    const bool askingNow = ourSlamAskState() != kUnset && g.doublerLetter != partnerLetter();
    // Rule 37. All four aces known in the slam conversation: 5NT asks for kings.
    const bool partnerSignedOffAtFive =
        (ctx.ourCall.strain == kNotrumpLetter && ctx.ourCall.level != '5') ||
        (ctx.ourCall.strain != kNotrumpLetter && ctx.ourCall.level == '5');
    if (recordedLetterIsOurs() && askingNow && partnerSignedOffAtFive && acesKnown == 4) {
        ctx.bidAndClose('1', kNotrumpLetter);
        setSlamAskStep1();
        return;
    }
    // Rule 38. Three aces known: six of our suit, and no more slam moves by the side.
    if (recordedLetterIsOurs() && askingNow && acesKnown == 3 && isSuitLetter(ctx.ourTopSuit)) {
        ctx.bidAndClose('6', ctx.ourTopSuit);
        g.auctionFlagF = 1;
        return;
    }
    const bool recordedHere = recordedLetter() == g.actingLetter;
    // Rule 39. 32 combined points, or 26 with three aces and shape: ask for aces (six of our
    // suit when asking is unsafe).
    if (recordedHere && ctx.ourTopSuit != kNoStrain &&
        (g.combinedPoints > 31 ||
         (g.combinedPoints > 25 && aceCount() > 2 &&
          (twoOrMoreSingletons() || (hasSingleton() && hasVoid()))))) {
        if (slamAskUnsafe()) {
            ctx.bidAndClose('6', ctx.ourTopSuit);
        } else {
            askAndClose(ctx);
        }
        return;
    }
    const bool belowFive = g.callLevel <= '4' && ctx.ourTopSuit != kNoStrain &&
                           ctx.savedA.strain != ctx.ourBid.strain;
    // Rule 40. After a two-over-one, 22 combined points and three aces (two outside clubs):
    // ask for aces.
    if (recordedHere && belowFive && g.combinedPoints > 21 && ctx.twoOverOne &&
        (aceCount() > 2 || (aceCount() == 2 && ctx.ourTopSuit != kClubLetter))) {
        askAndClose(ctx);
        return;
    }
    // Rule 41. After a cue bid, 19 HCP, 25 combined points and a void: the next control.
    if (ctx.cueBidMade && recordedHere && g.bidderHcp > 18 && belowFive &&
        g.combinedPoints > 24 && hasVoid() && chooseBidSuit(0, false) != '0') {
        const char cue = chooseBidSuit(1, true);
        if (namesStrain(cue)) {
            ctx.bidAndClose(cue);
            return;
        }
    }
    // Rule 42. 17 HCP, 22 combined points and a void: our suit.
    if (recordedHere && g.bidderHcp > 16 && belowFive && g.combinedPoints > 21 && hasVoid()) {
        ctx.bidAndClose('1', ctx.ourTopSuit);
        return;
    }
    // Rule 43. Partner's bid over their doubled call, a singleton and controls: ask for aces.
    if (!ctx.cueBidMade && recordedHere && ctx.ourBid.bidder == partnerLetter() && belowFive &&
        g.combinedPoints > 15 && ctx.theirBid.bidder == kDoubledMark &&
        (ctx.savedD.strain == kUnset || ctx.savedD.bidder == kRedoubledMark) && hasSingleton() &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        askAndClose(ctx);
        return;
    }
    // Rule 44. Advanced, partner doubled or redoubled in the slam conversation: the slam
    // decision makes the call; the closing steps.
    if (g.levelAdvanced && g.doublerLetter == partnerLetter() && ourSlamAskState() != kUnset &&
        (g.doubleCallMark || g.redoubleCallMark)) {
        decideSlamBidding(ctx.decided);
        // A decision that made no call leaves the seat its pass, not an empty turn.
        if (g.auctionHistory.size() == ctx.callsAtStart) {
            ctx.pass();
            return;
        }
        ctx.close();
        return;
    }
    // Rule 45. Partner doubled or redoubled: pass, unless our strong two stands with weak
    // twos played (the fit rules follow).
    if (g.doublerLetter == partnerLetter() && (g.doubleCallMark || g.redoubleCallMark)) {
        if (theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && isOurStrongTwoBid()) return;
        ctx.pass();
    }
}

// The seat rules up to the slam tries.
Next seatRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool ourSeat = ourSeatMark() == g.actingLetter;
    // Rules 3 to 5. Our double of their notrump.
    if (ourSeat && hasDoubled() && ctx.theirBid.strain == kNotrumpLetter &&
        ctx.savedD.strain == kNotrumpLetter) {
        doubledNotrumpCase(ctx);
        return Next::Done;
    }
    // Rule 6. Our own long suit rebid over their overcall in it, eight cards: bid it again.
    if (!ctx.decided && ctx.ourTopSuit == kNoStrain && ctx.longLength > 7 && !ctx.cueBidMade &&
        !(ctx.losers > 3 && g.combinedPoints < 23) && !isGameContract() && ourSeat &&
        ctx.ourBid.bidder == g.actingLetter && ctx.theirBid.strain == ctx.ourBid.strain &&
        ctx.ourCall.strain != ctx.savedA.strain) {
        ctx.bidAndClose(ctx.longLetter);
        return Next::Done;
    }
    if (ctx.cueBidMade || ctx.stayman || !ourSeat) return otherSeatRules(ctx);
    // Rules 13 to 36: the seat holding the mark, nothing conventional behind us.
    g.newBidLevel = '1';
    ctx.decided = 1;
    const Next asked = ownSeatAskRules(ctx);
    if (asked != Next::NextGroup) return asked;
    const Next competed = ownSeatCompetitiveRules(ctx);
    if (competed != Next::NextGroup) return competed;
    return ownSeatRebidRules(ctx);
}

}  // namespace

void seatMarkAndSlamTryRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 1. The side has settled its slam: pass.
    if (g.auctionFlagF) {
        ctx.pass();
        return;
    }
    // Rule 2. A refusal pending: the closing steps (which pass).
    if (g.keepContractMark) {
        ctx.close();
        return;
    }
    if (seatRules(ctx) == Next::SlamTries) slamTries(ctx);
    // The seat rules mark the turn decided before they try their bids; when none of them
    // (nor a slam try) has made a call, the next group starts undecided, so that its rules are
    // tried and the turn cannot end with a call of no strain.
    if (!ctx.ended()) ctx.decided = 0;
}
