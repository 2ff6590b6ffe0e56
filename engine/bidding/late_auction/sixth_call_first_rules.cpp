// The sixth call's first rules: the slam tries after a 3NT rebid and a cue bid, then the rebids
// of an auction in which our side has named no suit: notrump with a two-suiter, six of partner's
// suit with the aces, the second suit of a two-suiter, the raises and preferences after a two-
// over-one, notrump over the opponents' transfers, and the passes and long-suit bids of the
// weaker hands.
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// Rules 1 to 3: slam tries after our 3NT and a cue bid.
void slamTriesAfterThreeNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t aces = aceCount();

    // Rule 1. Our minor agreed after a two-over-one and our 3NT: with the aces for it (three
    // for clubs; two for diamonds, or one with the king of diamonds), ask for aces; a singleton
    // honour below the ace on modest values signs off in the minor.
    const bool minorAces =
        (c.highSuit == kClubLetter && aces >= 3) ||
        (c.highSuit == kDiamondLetter && (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())));
    if (g.callLevel < '5' && isMinorLetter(c.highSuit) && c.twoOverOne &&
        c.savedE.is('3', kNotrumpLetter) && c.savedD.strain == kNotrumpLetter &&
        c.savedA.strain == c.lastCall.strain && P >= 12 && minorAces) {
        if (singletonHonourNotAce() && P < 15) return sixthBid(c, c.highSuit);
        if (!slamAskUnsafe()) return sixthAceAsk(c);
        return sixthBid(c, c.highSuit);
    }
    // Rule 2. Partner's 3NT after our jump in a long suit with a good queen or big values:
    // set our first suit and ask for aces with the convention switches suspended.
    if (c.highSuit == kNoStrain && c.lastCall.is('3', kNotrumpLetter) && g.bidderPoints >= 16 &&
        c.savedD.level == '1' && theirLastBidStrain() == kUnset && c.longIdx > 0 && c.jumpBid &&
        c.longLen >= 6 && (cardOf(c.longSuit, 3) == kQueen || P >= 21)) {
        raiseOurHighestSuitBid(c.savedA.strain);
        suspendConventionSwitches();
        clearOurSideFlagC();
        return sixthAceAsk(c);
    }
    // Rule 3. Partner has raised our new top suit, we hold a void and an ace: cue-bid.
    if (isSuitLetter(c.highSuit) && P > 20 && c.lastCall.strain == c.highSuit &&
        c.savedA.strain != c.highSuit && c.savedD.strain != c.highSuit &&
        c.lastBid.caller == partnerLetter() && ourSlamAskState() == kUnset && g.callLevel <= '5' &&
        hasVoid() && aces >= 1) {
        return sixthCueBid(c);
    }
}

// Rule 9: the second suit of a two-suiter once the auction is game-forcing, unless partner's
// last call already settles it; the sub-rules choose among a slam ask, partner's suit, a pass
// at game, our long suit and a preference.
void twoSuiterSecondSuit(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const char last = c.lastCall.strain;
    const bool game = isGameContract();
    if (!c.gameForcing ||
        !(sixthTwoSuiter() || (c.longLen >= 6 && firstOtherFiveCardSuit() != '0'))) {
        return;
    }
    // (a) A flat enough hand happy in partner's 3NT.
    if (c.longLen <= 6 && c.lastCall.is('3', kNotrumpLetter) && !hasVoid()) return;
    // (b) Partner's game in a major or notrump after our 3NT.
    if (c.savedE.is('3', kNotrumpLetter) && last >= kHeartLetter && game) return;
    // (c) Partner's game in his own repeated major.
    if (last == c.lastBid.strain && last == c.savedD.strain && last >= kHeartLetter &&
        c.lastCallLen > 0 && c.longLen <= 6 && game) {
        return;
    }
    // (d) Partner's own three-level notrump bid.
    if (last == kNotrumpLetter && g.callLevel == '3' && currentBidByPartner()) return;
    // (e) Partner's jump shift repeated at game with no bid of ours recorded.
    if (game && c.lastCallLen > 0 && c.partnerJumpShift && c.lastBid.strain == kUnset &&
        c.savedD.strain == last) {
        return;
    }
    c.strain = firstOtherFiveCardSuit();

    // 9.1. Partner's jump shift supported at the four level: ask for aces with a shortness.
    const bool levelInReach = (last > c.savedE.strain && c.lastCall.level <= c.savedE.level + 1) ||
                              (last < c.savedE.strain && c.lastCall.level <= c.savedE.level + 2);
    if (last < c.savedD.strain && c.lastBid.strain == last && c.partnerJumpShift &&
        c.savedD.strain != kNotrumpLetter &&
        (c.lastCallLen >= 2 || (c.lastCallLen == 1 && sixthCurrentSuitCard(1) >= kQueen)) &&
        g.callLevel == '4' && !game && aceCount() >= 1 && last >= kDiamondLetter &&
        g.combinedPoints >= 14 && levelInReach && hasSingleton() &&
        ourConvention("myForcing1NTF") && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(last);
        return sixthAceAsk(c);
    }
    // 9.2. Partner's major repeated below game, our second suit a minor: partner's major.
    if (c.lastBid.strain == last && c.savedD.strain == last && last >= kHeartLetter &&
        c.lastCallLen > 0 && c.strain < kHeartLetter && !game) {
        return sixthRaiseAndBid(c, last);
    }
    // 9.3. Partner's game in his major over our lower second suit: pass, unless our long suit
    // is a six-card major or longer.
    if (c.strain < last && c.strain < kHeartLetter && last >= kHeartLetter && c.lastCallLen > 0 &&
        c.lastBid.strain == last && (c.longLen < 6 || (c.longLen == 6 && sixthLongMinor(c))) &&
        game) {
        return sixthPass(c);
    }
    // 9.4. A long, strong suit and no fit: our long suit.
    if (c.lastCallLen <= 1 && c.longLen >= 7 && sixthLongSuitTricks(c) >= 11 &&
        c.longSuit != c.savedA.strain && last != c.savedD.strain && !game) {
        return sixthBid(c, c.longSuit);
    }
    // 9.5. A weak hand between partner's two suits: the preference.
    if (last != c.savedD.strain && c.longLen <= 6 && g.bidderHcp <= 8 && c.lastBid.strain == last &&
        !game) {
        chooseLongerOfLastTwoSuits(c.strain);
        return sixthBid(c, c.strain);
    }
    // 9.6. Otherwise our second suit.
    sixthBid(c, c.strain);
}

// Rules 4 to 14: the game-forcing auctions with no suit named, up to notrump by a passed hand.
void noSuitGameForcingRules(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const char last = c.lastCall.strain;

    // Rule 4. A two-suiter short in partner's new suit, no void: notrump.
    if (c.theirBid.caller == kUnset && c.lastBidLen == 0 && c.longLen <= 6 && g.callLevel <= '3' &&
        c.gameForcing &&
        (sixthTwoSuiter() || (c.longLen >= 6 && firstOtherFiveCardSuit() != '0')) &&
        last != c.lastBid.strain && last != c.savedD.strain && c.lastCallLen <= 3 && !hasVoid()) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 5. Partner's suit bid three times, with support and the aces: six of it.
    if (c.gameForcing && g.callLevel <= '5' && last == c.lastBid.strain &&
        last == c.savedD.strain &&
        (c.lastCallLen >= 2 || (c.lastCallLen == 1 && sixthCurrentSuitCard(1) >= kJack)) &&
        P >= 20 && (aces == 4 || (aces == 3 && sixthCurrentSuitCard(1) != kAce))) {
        raiseOurHighestSuitBid(last);
        return sixthBidAt(c, '6', last);
    }
    // Rule 6. Partner's 3NT, our long suit and a void: back to our first major with a
    // good holding.
    if (c.gameForcing && c.longLen >= 6 && c.lastCall.is('3', kNotrumpLetter) && hasVoid() &&
        isMajorLetter(c.savedA.strain) && c.savedA.strain == c.savedE.strain &&
        cardOf(c.savedA.strain, 2) >= kJack) {
        return sixthBid(c, c.savedA.strain);
    }
    // Rule 7. Partner's three-level notrump after our jump shift in our second five-card suit:
    // ask for aces with the convention switches suspended.
    if (c.gameForcing && last == kNotrumpLetter && g.callLevel == '3' && currentBidByPartner() &&
        firstOtherFiveCardSuit() == c.lastBid.strain && madeJumpShift() &&
        (aces >= 3 || (aces == 2 && hasVoid()))) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    // Rule 8. Partner's jump shift in a minor, our hearts beside five spades: hearts.
    if (c.gameForcing && twoSuiterBidSuit() == kHeartLetter && c.savedE.strain != kNotrumpLetter &&
        last < kHeartLetter && g.callLevel == '4' && c.lastBid.strain != last &&
        c.lastBid.strain < kHeartLetter && c.lastCallLen <= 2 && c.partnerJumpShift &&
        lengthOf(kSpadeLetter) >= 5) {
        return sixthBid(c, kHeartLetter);
    }
    // Rule 9. The second suit of a two-suiter.
    twoSuiterSecondSuit(c);
    if (!c.open()) return;
    // Rule 10. Partner's suit bid three times, with support and a shortness outside it: six.
    const bool shortOutside = (hasVoid() && suitWithLength(0) != c.lastBid.strain) ||
                              (hasSingleton() && suitWithLength(1) != c.lastBid.strain);
    if (aces >= 1 && sixthNotGame() && g.callLevel <= '3' && c.gameForcing &&
        c.savedD.strain == c.lastBid.strain && c.savedD.strain == last &&
        c.savedA.strain == c.savedE.strain && c.lastCallLen >= 2 && P >= 20 && shortOutside) {
        raiseOurHighestSuitBid(last);
        return sixthBidAt(c, '6', last);
    }
    // Rule 11. Partner's minor after a two-over-one, with support: raise it, or ask for aces
    // with good trumps and the aces.
    if (P >= 15 && sixthNotGame() && g.callLevel <= '3' && c.gameForcing && c.twoOverOne &&
        last == c.savedD.strain && last != c.lastBid.strain && c.lastCallLen >= 3 &&
        isMinorLetter(last)) {
        g.newBidLevel = '1';
        raiseOurHighestSuitBid(last);
        const bool trumps =
            c.lastCallLen >= 4 || (c.lastCallLen == 3 && sixthCurrentSuitCard(1) >= kQueen);
        const bool enoughAces = aces >= 3 || (aces >= 2 && last == kDiamondLetter);
        if (trumps && P >= 20 && enoughAces && !slamAskUnsafe()) return sixthAceAsk(c);
        return sixthCheapestBid(c, last);
    }
    // Rule 12. Partner's hearts after our spades and his two-over-one, three hearts and no
    // spade length: the cheapest hearts.
    if (c.twoOverOne && c.lastBid.strain == kSpadeLetter && last == kHeartLetter &&
        c.savedD.strain == kHeartLetter && sixthNotGame() && g.callLevel <= '3' && c.gameForcing &&
        c.lastCallLen >= 3 && c.lastBidLen <= 2) {
        raiseOurHighestSuitBid(kHeartLetter);
        return sixthCheapestBid(c, kHeartLetter);
    }
    // Rule 13. Partner repeats his major at three after our notrump, a minimum with poor
    // support (or a minor, or interference): pass.
    const bool poorSupport = c.lastCallLen <= 1 || sixthCurrentSuitCard(1) < kJack ||
                             g.curSuit == kClubs || g.curSuit == kDiamonds ||
                             c.theirBid.caller != kUnset;
    if (sixthNotGame() && c.savedE.strain == kNotrumpLetter && g.callLevel == '3' && c.twoOverOne &&
        g.bidderPoints <= 12 && c.lastCallLen <= 2 && c.lastBid.strain == c.savedD.strain &&
        c.lastBid.strain == last && last >= kHeartLetter && poorSupport) {
        return sixthPass(c);
    }
    // Rule 14. A passed hand with values, short in partner's suit and no void: notrump. When
    // partner's own 3NT is the current bid, the notrump game stands: a passed hand does not
    // bid on to 4NT, which partner reads as a slam try.
    if (c.lastBid.caller == partnerLetter() && c.theirBid.caller == kUnset &&
        last != c.savedA.strain && last != c.savedE.strain && c.lastBidLen <= 3 &&
        c.savedD.strain == last && !c.twoOverOne && g.bidderHcp >= 9 && g.callLevel == '3' &&
        c.lastBid.strain != last && c.lastBid.strain < kHeartLetter && c.lastCallLen <= 1 &&
        isPassedHand() && !hasVoid()) {
        if (g.callStrain == kNotrumpLetter && g.callBidder == partnerLetter()) return sixthPass(c);
        return sixthBid(c, kNotrumpLetter);
    }
}

// The strain of rule 19's preference: our last bid's minor with a holding in it, saved call
// D's suit with three cards, or partner's repeated suit after a conventional call of ours;
// 'b' when none qualifies.
char preferenceBelowGame(const SixthCallRuleSetContext& c) {
    const char bid = c.lastBid.strain;
    if (bid <= kDiamondLetter && bid == c.savedD.strain && c.lastBidLen > 0) return bid;
    if (bid <= kDiamondLetter && c.lastBidLen >= 3) return bid;
    if (recordedStrainLength() >= 3) return c.savedD.strain;
    if (ourSideBidFlag() && c.lastCall.strain == c.savedD.strain) return c.lastCall.strain;
    return kNoStrain;
}

// Rules 15 to 24: support for our minor, notrump over their transfers, the long majors, the
// preferences and the passes of the weaker hands, and the long majors' slam tries.
void noSuitPreferenceAndLongSuitRules(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char last = c.lastCall.strain;
    const char bid = c.lastBid.strain;

    // Rule 15. Partner repeats his major, we hold three of our minor: the cheapest minor.
    if (P >= 15 && sixthNotGame() && c.longLen <= 6 && g.callLevel <= '3' && isMajorLetter(last) &&
        bid <= kDiamondLetter && bid != c.savedD.strain && c.savedD.strain == last &&
        c.lastBidLen >= 3) {
        raiseOurHighestSuitBid(bid);
        return sixthCheapestBid(c, bid);
    }
    // Rule 16. Their suit (or the suit their transfer or Brozel showed) stopped, or partner's
    // notrump over their suit after our minor: notrump without a void. Their suit is one they
    // named: with the opponents silent no blank call E of ours matches it.
    const bool theirCallStopped = c.theirBid.caller != kUnset && checkTheirTransferOrBrozel(true);
    const char theirStrain = theirLastBidStrain();
    const bool notrumpOverTheirSuit = namesStrain(theirStrain) && theirStrain == c.savedE.strain &&
                                      c.longLen <= 5 && last == kNotrumpLetter &&
                                      bid <= kDiamondLetter && bid == c.savedD.strain;
    if (sixthNotGame() && g.callLevel <= '3' && c.gameForcing &&
        (theirCallStopped || notrumpOverTheirSuit) &&
        !(c.twoOverOne && g.callLevel == '3' && hasSingleton()) && !hasVoid()) {
        return sixthBid(c, kNotrumpLetter);
    }
    // Rule 17. Partner raised our minor, we hold a six-card major to the jack fourth: the major.
    if (g.userCallMeaningA && c.longLen >= 6 && sixthLongMajor(c) &&
        cardOf(c.longSuit, 4) == kJack && sixthNotGame() && c.gameForcing && bid == last &&
        bid <= kDiamondLetter && c.savedD.strain != last) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 18. After a conventional call of ours over their suit, their suit not stopped and
    // three cards of partner's suit: partner's suit.
    if (sixthNotGame() && c.gameForcing && bid == kUnset && ourSideBidFlag() &&
        c.savedD.strain == c.theirBid.strain && c.longLen == 0 && c.lastCallLen >= 3 &&
        !checkTheirTransferOrBrozel(true)) {
        return sixthRaiseAndBid(c, last);
    }
    // Rule 19. Game-forcing with a minor named and their suit not stopped: the preference
    // below game. With no strain to prefer the seat passes rather than leave the turn without
    // a call.
    if (sixthNotGame() && c.gameForcing && !checkTheirTransferOrBrozel(true) &&
        (bid <= kDiamondLetter || c.savedD.strain <= kDiamondLetter)) {
        return sixthRaiseAndBid(c, preferenceBelowGame(c));
    }
    // Rule 20. Partner's suit repeated over our raise: our suit when at least as long, else
    // pass at game or partner's suit below it.
    if (g.userCallMeaningA && bid != c.savedD.strain && last == c.savedD.strain &&
        g.callLevel <= '4') {
        if (c.lastBidLen >= c.lastCallLen) return sixthRaiseAndBid(c, bid);
        if (isGameContract()) return sixthPass(c);
        return sixthRaiseAndBid(c, last);
    }
    // Rule 21. A minimum after our minor was raised to three over 1NT: pass.
    if (P <= 12 && sixthNoJumps(c) && bid <= kDiamondLetter && bid == last &&
        c.savedE.is('1', kNotrumpLetter) && c.lastCallLen <= 2) {
        return sixthPass(c);
    }
    // Rule 22. A weak hand returns to our higher suit when no longer in partner's.
    if (last == c.savedD.strain && g.bidderPoints <= 10 && sixthNoJumps(c) &&
        c.lastCallLen <= c.lastBidLen && bid > last && (!c.gameForcing || isGameContract())) {
        return sixthRaiseAndBid(c, bid);
    }
    // Rule 23. Partner's notrump twice, our long strong major and the aces: ask for aces with
    // the convention switches suspended.
    if (c.theirBid.caller == kUnset && c.lastBidLen <= 1 && c.lastCallLen <= 2 && P >= 20 &&
        sixthNoJumps(c) && last == kNotrumpLetter && c.savedD.strain == kNotrumpLetter &&
        bid != kNotrumpLetter && c.longLen >= 7 && sixthLongMajor(c) &&
        sixthLongSuitTricks(c) >= 10 && g.callLevel <= '3' && aceCount() >= 2) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        return sixthAceAsk(c);
    }
    // Rule 24. A long strong major and no fit for either of partner's bids: the major.
    if (c.lastBidLen <= 1 && c.lastCallLen <= 2 && last == c.savedD.strain && last != bid &&
        P >= 10 && sixthNoJumps(c) && c.longLen >= 7 && sixthLongMajor(c) &&
        sixthLongSuitTricks(c) >= 10) {
        return sixthBid(c, c.longSuit);
    }
}

}  // namespace

void sixthCallFirstRules(SixthCallRuleSetContext& c) {
    if (!c.open() || c.stage != 5) return;
    slamTriesAfterThreeNotrump(c);
    if (!c.open() || c.highSuit != kNoStrain) return;
    noSuitGameForcingRules(c);
    if (!c.open()) return;
    noSuitPreferenceAndLongSuitRules(c);
}
