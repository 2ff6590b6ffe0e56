// The balanced strong hands of the suit group of the continuation with splinters (19 or more
// points counting shortness): notrump with their suit stopped, raises and jump raises of
// partner's suit, the ace ask over partner's major game, a free suit, the double and the cue
// bid. Every rule that fires ends the turn; a hand the section leaves undecided goes on to the
// competitive actions.
#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/continuations/splinters_strong_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"

using namespace splinter_terms;

namespace {

// Notrump at the cheapest level.
void notrump(SplinterContext& ctx, char level = '1') {
    splinterBidAt(ctx, level, kNotrumpLetter);
}
// Partner's suit again, our highest suit named raised to it (the closing bookkeeping raises it
// as the bid repeats partner's strain).
void raisePartner(SplinterContext& ctx, char level = '1') {
    splinterBidAt(ctx, level, ctx.partnerStrain);
}
// Our highest suit named raised to partner's, then the ace ask.
void askOverPartnersGame(SplinterContext& ctx) {
    raiseOurHighestSuitBid(ctx.partnerStrain);
    splinterAskForAces(ctx);
}

// B1-B8: notrump, a long suit, the major game and a free suit.
bool firstRules(SplinterContext& ctx) {
    // Rule B1.
    if (ourSideFlagF() && level() <= '3' && ctx.theirBidStrain != kClubLetter &&
        (longSuitMinor(ctx) || ctx.longSuit == kNoSuit) && ctx.losingTricks <= 8 &&
        stopper(false)) {
        notrump(ctx);
        return true;
    }
    // Rule B2.
    if (level() == '1' && !hasVoid() && !hasSingleton() && ctx.longSuitLength >= 5 && hcp() >= 16 &&
        !stopper(false)) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule B3.
    if (level() == '1' && !hasVoid() && !hasSingleton() && ctx.longSuitLength <= 6 && hcp() <= 21 &&
        stopper(true)) {
        notrump(ctx);
        return true;
    }
    // Rule B4.
    if (combined() <= 21 && isBalanced() && stopper(false) && !currentByPartner() &&
        level() == '2' && theirHighestSuitBid() != kNoStrain && theirStage() == 3 &&
        ourSideBidFlag() && ourSavedCallA(kCallLevel) == '1' && partnerIsPassedHand()) {
        notrump(ctx);
        return true;
    }
    // Rule B5. Game in partner's major.
    if (level() <= '3' && isBalanced() && ctx.stoppedSuits <= 2 && ctx.pointsWithShortness >= 22 &&
        partnerMajor(ctx) && ctx.lastCallSuitLength >= 4) {
        if (level() == '2') setOurJumpBid();
        raisePartner(ctx, '4');
        return true;
    }
    // Rule B6. Notrump with their suit well held: a jump to three opposite partner's call.
    if (level() <= '3' && isBalanced() && stopper(true) &&
        (hcp() != 18 || ctx.longSuitLength >= 5) &&
        (theirHighestSuitBid() == kNoStrain || doubleStopper(false))) {
        if (!hasCall(ctx)) {
            notrump(ctx);
            return true;
        }
        setJumpShift(kNotrumpLetter);
        notrump(ctx, level() <= '2' ? '3' : '1');
        return true;
    }
    // Rule B7.
    if (ctx.longSuit != kNoSuit && rhoPassedSinceMyBid() && ctx.losingTricks <= 8) {
        sharedGlobal().newBidLevel = '1';
        jumpShiftOrCueInLongSuit(ctx.bidStrain, ctx.decided);
        splinterCloseWithBid(ctx);
        return true;
    }
    // Rule B8.
    if (isSuitLetter(ctx.freeSuit) && (isMinorLetter(ctx.theirBidStrain) || theirStrainNone(ctx)) &&
        partnerMajor(ctx) && ctx.lastCallSuitLength <= 2) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    return false;
}

// B9-B16: over partner's game, his three-level minor, and the raises.
bool raiseRules(SplinterContext& ctx) {
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool partnersGame = currentByPartner() && level() == '4';
    const bool partnersThreeMinor = currentByPartner() && level() == '3' && isMinorLetter(strain());
    // Rule B9. The ace ask over partner's major game.
    if (combined() >= 21 && rhoPassedSinceMyBid() && partnerMajor(ctx) && partnersGame &&
        (support >= 4 || (support == 3 && partnerCard(ctx, 1) >= kQueen)) && stopper(false) &&
        aceCount() >= 2 && cardsInTheirSuit() <= 2 && !slamAskUnsafe()) {
        askOverPartnersGame(ctx);
        return true;
    }
    // Rule B10.
    if (combined() >= 20 && rhoPassedSinceMyBid() && partnerMajor(ctx) && partnersGame &&
        support >= 3 && stopper(false) && aceCount() >= 3 && ctx.theirBidStrain != kClubLetter &&
        cardsInTheirSuit() <= 3 && ourSideFlagF() && !slamAskUnsafe()) {
        askOverPartnersGame(ctx);
        return true;
    }
    // Rule B11.
    if (combined() <= 21 && currentByPartner() && level() >= '4') {
        if (support < 4 || partnerMinor(ctx)) {
            splinterPass();
        } else {
            raisePartner(ctx);
        }
        return true;
    }
    // Rule B12.
    if (combined() <= 21 && support <= 3 && partnersThreeMinor && stopper(false) &&
        ctx.stoppedSuits >= 3) {
        notrump(ctx);
        return true;
    }
    // Rule B13. Five of partner's minor, short in their suit or with it well held.
    if (partnersThreeMinor && partnerIsPassedHand() && support >= 4 &&
        ctx.theirCallAStrain == ctx.theirBidStrain) {
        char raiseLevel = '1';
        if (cardsInTheirSuit() <= 2 || doubleStopper(true)) {
            raiseLevel = '5';
            setOurJumpBid();
        }
        raisePartner(ctx, raiseLevel);
        return true;
    }
    // Rule B14.
    if (partnersThreeMinor && combined() <= 24 && partnerIsPassedHand() && support <= 5 &&
        ctx.stoppedSuits <= 2 && ctx.theirCallAStrain == ctx.theirBidStrain && !stopper(true)) {
        splinterPass();
        return true;
    }
    // Rule B15.
    if (combined() <= 21 && level() == '3' && support >= 4 && partnerCard(ctx, 1) >= kJack &&
        partnerMajor(ctx) && ourSideFlagF() && !isTheirStrongTwoBid()) {
        raisePartner(ctx);
        return true;
    }
    // Rule B16. The jump raise of partner's suit.
    if (combined() <= 21 && level() <= '3' &&
        (support >= 4 || (support == 3 && partnerCard(ctx, 1) >= kJack && partnerMajor(ctx))) &&
        (level() != '3' || partnerMajor(ctx) || theirHighestSuitBid() == kNoStrain ||
         doubleStopper(false)) &&
        !(partnerIsPassedHand() && rhoPassedSinceMyBid() && !isSetLetter(ctx.theirCallABidder))) {
        jumpRaisePartner(ctx);
        return true;
    }
    return false;
}

// B17-B27: the last group, ending the turn except where B23 sends the hand on.
bool lastRules(SplinterContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool minorOrNoCall = partnerMinor(ctx) || !hasCall(ctx);
    // Rule B17. A free suit.
    if (isSuitLetter(ctx.freeSuit) &&
        ((stopper(false) && minorOrNoCall && support <= 2 && ctx.freeSuit != theirLastBidStrain() &&
          ctx.longSuit != kNoSuit && rhoPassedSinceMyBid()) ||
         (minorOrNoCall && support <= 3 && isMajorLetter(ctx.freeSuit) && combined() <= 24 &&
          lhoIsPassedHand() && stopper(false) && rhoPassedSinceMyBid()))) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule B18.
    if (stopper(false) && g.actingLetter != g.callBidder && !hasCall(ctx) &&
        (level() == '2' || (level() == '3' && combined() >= 25))) {
        splinterDoubleWithoutMark();
        return true;
    }
    // Rule B19. Notrump with their suit stopped, by strength. The jump with 22 or 23 goes to
    // the notrump game and no higher: over partner's two-level answer two levels up is 4NT,
    // which partner can only read as an ace ask, so the hand bids 3NT, as with 24 or more.
    if (stopper(false) && level() <= '3' &&
        (theirHighestSuitBid() == kNoStrain || doubleStopper(false))) {
        if (points() <= 21) {
            notrump(ctx);
        } else if (points() <= 23 && currentByPartner() && level() <= '2') {
            ctx.bidStrain = kNotrumpLetter;
            ctx.decided = 1;
            setOurJumpBid();
            raiseTwoLevels();
            if (g.newBidLevel > '3') g.newBidLevel = '3';
            splinterCloseWithBid(ctx);
        } else if (points() <= 23) {
            notrump(ctx);
        } else {
            notrump(ctx, '3');
        }
        return true;
    }
    // Rule B20.
    if (ctx.pointsWithShortness < 24 && !hasCall(ctx) && isGameContract()) {
        splinterPass();
        return true;
    }
    // Rule B21. A major headed by the ace, king, queen and jack.
    const bool solidHearts = solidSuit(kHeartLetter);
    const bool solidSpades = solidSuit(kSpadeLetter);
    if ((ctx.theirBidStrain == kSpadeLetter && ctx.theirCallAStrain != kHeartLetter &&
         solidHearts) ||
        (ctx.theirBidStrain == kHeartLetter && ctx.theirCallAStrain != kSpadeLetter &&
         solidSpades) ||
        ((isMinorLetter(ctx.theirBidStrain) || theirStrainNone(ctx)) &&
         (solidHearts || solidSpades))) {
        splinterBidAt(ctx, '1', solidHearts ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // Rule B22.
    if (support >= 4 && partnerMajor(ctx) && combined() >= 23 && combined() <= 25 &&
        partnerCard(ctx, 2) >= kQueen && partnerCard(ctx, 3) >= kTen && cardsInTheirSuit() <= 2) {
        raisePartner(ctx, '4');
        return true;
    }
    // Rule B23. Without a call of theirs before: pass with support, else the long suit; equal
    // longest suits go on to the competitive actions.
    if (hcp() <= 21 && ourSideFlagF() && !isSetLetter(ctx.theirCallABidder) &&
        !isTheirStrongTwoBid() && !ourConvention("myLebensohlF")) {
        if (ctx.longSuitLength <= 5 &&
            (support >= 4 || (support == 3 && partnerCard(ctx, 2) >= kJack))) {
            splinterPass();
            return true;
        }
        if (ctx.longSuit != kNoSuit) {
            splinterBidAt(ctx, '1', ctx.longSuitStrain);
            return true;
        }
        return false;
    }
    // Rule B24.
    if (support >= 4 && partnerIsPassedHand() && isPassedHand() && combined() <= 21 &&
        currentByPartner()) {
        if (combined() < 19) {
            splinterPass();
        } else {
            raisePartner(ctx);
        }
        return true;
    }
    // Rule B25.
    if (isSuitLetter(ctx.freeSuit) && support <= 2 && ctx.theirBidder == ctx.theirCallABidder &&
        level() == '3' && ctx.pointsWithShortness <= 21 && !partnerIsPassedHand()) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule B26. Below game: the cue bid in their last strain. Over their notrump alone, or
    // when they have not bid, there is no suit of theirs to cue-bid: the hand passes without
    // raising the cue bid's flag.
    if (!isGameContract()) {
        if ((currentCallByOpponent() && level() == '3' &&
             (strain() == kSpadeLetter || strain() == kNotrumpLetter) &&
             theirHighestSuitBid() != kNoStrain && partnerIsPassedHand()) ||
            !isSuitLetter(theirLastBidStrain())) {
            splinterPass();
        } else {
            splinterCueBid(ctx, theirLastBidStrain());
        }
        return true;
    }
    // Rule B27. Over a game: the double with 20 high-card points and their suit stopped.
    if (hcp() < 20 || !stopper(false)) {
        splinterPass();
    } else {
        splinterPlainDouble();
    }
    return true;
}

}  // namespace

bool splinterBalancedStrongSection(SplinterContext& ctx) {
    if (firstRules(ctx)) return true;
    if (raiseRules(ctx)) return true;
    return lastRules(ctx);
}
