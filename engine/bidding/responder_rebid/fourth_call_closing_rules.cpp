#include "engine/bidding/responder_rebid/fourth_call_closing_rules.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump/two_notrump_responses.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/closing_rules_context.h"
#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responder_rebid/side_suit_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The suit named by `strain` is headed by the rank given or better.
bool headedBy(char strain, Rank rank) {
    return cardOf(strain, 1) >= rank;
}
bool pointsBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= low && points <= high;
}
bool hcpBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}

// K1 to K7: after partner's notrump or three-level minor, weak hands with a long suit or a
// preference, call A's major, and the new suits after a double of ours.
void preferenceAndLongSuitRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char lastCall = ctx.lastCall.strain;
    const char lastBid = ctx.lastBid.strain;

    // K1. Partner rebid his minor at the three level over their suit after our notrump: a
    // long suit of our own, else preference with two cards, else the side stops.
    if (ctx.open() && currentBidByPartner() && g.callLevel < '5' && ourSideFlagF() &&
        theirHighestSuitBid() != kNoStrain && ctx.theirBid.strain != kClubLetter &&
        ctx.lastBid.level == '3' && lastBid < 'e' && ctx.callA.strain == kNotrumpLetter &&
        lastCall == lastBid) {
        if (ctx.longLength < 5 || ctx.longLetter == ctx.theirBid.strain) {
            if (ctx.lastCallLength < 2) {
                g.keepContractMark = 1;
            } else {
                raiseOurHighestSuitBid(lastCall);
                ctx.chooseFirm('1', lastCall);
                return;
            }
        } else {
            ctx.chooseFirm('1', ctx.longLetter);
            return;
        }
    }
    // K2. After partner's notrump, a weak hand with a six-card suit and no fit for either of
    // partner's suits names the long suit (Advanced).
    const bool twoSuitsNoNotrump = lastCall != kNotrumpLetter && lastBid != kNotrumpLetter &&
                                   lastCall != lastBid;
    if (ctx.open() && g.levelAdvanced && twoSuitsNoNotrump &&
        ctx.callA.strain == kNotrumpLetter && ctx.longLength >= 6 && pointsBetween(5, 8) &&
        ctx.lastCallLength < 4 && ctx.lastBidLength < 4) {
        ctx.chooseFirm('1', ctx.longLetter);
        return;
    }
    // K3. Partner repeated his suit after our notrump: a weak hand with a long suit gives
    // preference with a fit (Advanced).
    const bool fitForRepeat =
        (ctx.lastCallLength == 1 && headedBy(lastCall, kJack) && isMajorLetter(lastCall)) ||
        (ctx.lastCallLength >= 2 && isMajorLetter(lastCall)) ||
        (isMinorLetter(lastCall) &&
         (ctx.lastCallLength >= 3 || (ctx.lastCallLength == 2 && headedBy(lastCall, kJack))) &&
         (!isPassedHand() || g.bidderHcp >= 6) && g.combinedPoints >= 9);
    if (ctx.open() && g.levelAdvanced && lastCall != kNotrumpLetter && lastCall == lastBid &&
        ctx.callA.strain == kNotrumpLetter && ctx.longLength >= 6 && pointsBetween(5, 8) &&
        fitForRepeat) {
        raiseOurHighestSuitBid(lastCall);
        ctx.chooseFirm('1', lastCall);
        return;
    }
    // K4 and K5: partner's last call a suit, a strictly longest suit, our side no suit named.
    const bool longSuitNoSuitNamed =
        lastCall != kNotrumpLetter && ctx.longSuit != 0 && ctx.ourHigh == kNoStrain;
    // K4. Partner named a second suit: back to call A's major with a weak hand.
    if (ctx.open() && longSuitNoSuitNamed && isMajorLetter(ctx.callA.strain) &&
        lastCall != lastBid && lastBid != kNotrumpLetter && pointsBetween(6, 9) &&
        ((ctx.longLength >= 6 && g.bidderPoints == 9) || workRank(ctx.longSuit, 4) == kJack)) {
        ctx.chooseFirm('1', ctx.callA.strain);
        return;
    }
    // K5. Partner's spades and a new suit after our notrump: a longer-ranking long suit of
    // ours with 9.
    if (ctx.open() && longSuitNoSuitNamed && ctx.longSuit < strainIndex(lastCall) &&
        lastCall != lastBid && lastBid == kSpadeLetter && ctx.callA.strain == kNotrumpLetter &&
        g.bidderPoints >= 9) {
        ctx.chooseFirm('1', ctx.longLetter);
        return;
    }
    // K6. After partner's double and our minor, with 13 and support doubles: a new suit.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (ctx.open() && twoSuitsNoNotrump && ctx.callA.strain != lastCall && g.bidderHcp >= 13 &&
        ctx.lastCall.bidder == kDoubledMark && isMinorLetter(lastBid) && ctx.lastBidLength <= 4 &&
        !ctx.quietAuction() && rhoIsPassedHand() && ourConvention("mySupportDbF") &&
        isSuitLetter(newSuit)) {
        setOurSideFlagB();
        ctx.choose('1', newSuit);
        return;
    }
    // K7. Their two-level bid doubled by partner below our major: our major again.
    if (ctx.open() && g.combinedPoints >= 8 && isMajorLetter(ctx.ourHigh) && g.callLevel < '3' &&
        g.callBidder == kDoubledMark && g.callStrain < ctx.ourHigh &&
        ctx.lastCall.bidder == kDoubledMark && ctx.callA.strain == ctx.ourHigh &&
        lastBid != ctx.ourHigh && ctx.callA.strain != lastCall && theirSeatMark() != kUnset &&
        g.auctionCharB == kUnset && rhoIsPassedHand() && ourConvention("mySupportDbF")) {
        ctx.chooseFirm(ctx.ourHigh);
        return;
    }
}

// K8. Partner's last call in a suit other than our last bid's and call A's: the natural
// rebid choice.
void naturalRebidAfterSecondSuit(ClosingRulesContext& ctx) {
    const char lastCall = ctx.lastCall.strain;
    if (ctx.open() && lastCall != kNotrumpLetter && ctx.lastBid.strain != kNotrumpLetter &&
        lastCall != ctx.lastBid.strain && ctx.callA.strain != lastCall) {
        chooseNaturalRebid(ctx.decided, ctx.strain);
    }
}

// K18. Partner's 1NT in competition below the three level, 9 points and our suit of four (or
// three beside call A's major without Acol): the natural rebid choice.
void naturalRebidOverPartnersNotrump(ClosingRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool length =
        ctx.lastBidLength >= 4 || (ctx.lastBidLength == 3 && isMajorLetter(ctx.callA.strain) &&
                                   !ourConvention("myACOLF"));
    if (ctx.open() && !ctx.noLastBidOfTheirs() && g.callLevel < '3' && g.bidderPoints >= 9 &&
        ctx.partnersOneNotrump() && ctx.lastBid.strain != kNotrumpLetter &&
        ctx.callA.strain != kNotrumpLetter && length) {
        chooseNaturalRebid(ctx.decided, ctx.strain);
    }
}

// K9 to K13: notrump with 11 to 13, a seven-card suit, 3NT over partner's 1NT, and the raise
// or the shared rules after our jump.
void notrumpAndJumpRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // K9. No pass on our right since our bid, 11 to 13 points at the one level: 1NT.
    if (ctx.open() && !rhoPassedSinceMyBid() && pointsBetween(11, 13) && g.callLevel == '1') {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // K10. A good seven-card suit with 9: bid it.
    const char sevenSuit = sevenCardSuitLetter();
    if (ctx.open() && sevenSuit != '0' && workRank(ctx.longSuit, 2) >= kJack &&
        g.bidderPoints >= 9) {
        ctx.chooseFirm('1', sevenSuit);
        return;
    }
    // K11. Partner's 1NT with 13 to 18: 3NT.
    if (ctx.open() && pointsBetween(13, 18) && ctx.partnersOneNotrump()) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // K12. After our side's jump, partner's call A strain again in a major or notrump: raise.
    const bool jumped = ourSideMadeJumpBid();
    if (ctx.open() && jumped && g.combinedPoints >= 9 && ctx.lastCall.strain >= kHeartLetter &&
        ctx.lastCall.strain == ctx.callA.strain) {
        raiseOurHighestSuitBid(ctx.callA.strain);
        ctx.choose('1', ctx.callA.strain);
        return;
    }
    // K13. After our side's jump, 8 to 11 with no fit: the shared rules choose, but a strain
    // ranking below the current bid's is not kept.
    if (ctx.open() && jumped && pointsBetween(8, 11) && ctx.ourHigh == kNoStrain &&
        g.callLevel < '4' && ctx.lastCallLength < 3) {
        fourthCallSharedRules(ctx.decided, ctx.strain);
        if (ctx.strain < g.callStrain) {
            ctx.strain = kNoStrain;
            ctx.decided = 0;
        }
    }
}

// K14 to K17: partner's 2NT, the long suit with shortness in partner's suit, the hand-over in
// a notrump-flagged sequence and the raise of call D's suit.
void twoNotrumpAndRaiseRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char lastBid = ctx.lastBid.strain;

    // K14. Partner's 2NT with support for our last bid's suit: four of a major, notrump, or
    // the suit itself; a weak hand in a minor lets the side stop.
    const bool support = ctx.lastBidLength >= 4 ||
                         (ctx.lastBidLength == 3 && headedBy(lastBid, kJack));
    const bool noLastBidOfTheirs = ctx.noLastBidOfTheirs();
    if (ctx.open() && ctx.partnersTwoNotrump() && (noLastBidOfTheirs || g.bidderPoints >= 12) &&
        g.bidderPoints >= 6 && support && g.callLevel < '4') {
        g.newBidLevel = '1';
        const bool gameRaise =
            noLastBidOfTheirs && g.callLevel == '2' && g.combinedPoints >= 10 &&
            isMajorLetter(ctx.ourHigh) && isBalanced() &&
            (ctx.lastBidLength >= 4 || (ctx.lastBidLength == 3 && headedBy(lastBid, kQueen) &&
                                        !ourConvention("myACOLF")));
        const bool notrump = noLastBidOfTheirs && g.bidderHcp >= 9 && ctx.lastBidLength <= 3 &&
                             isBalanced() &&
                             !(ctx.ourHigh == kNoStrain && ctx.callA.strain != kNotrumpLetter);
        const bool weak = g.bidderHcp < 10 && !hasVoid();
        g.bidDecidedFlag = 1;
        ctx.decided = 1;
        if (gameRaise) {
            g.newBidLevel = '4';
            setOurJumpBid();
            ctx.strain = lastBid;
        } else if (notrump) {
            ctx.strain = kNotrumpLetter;
        } else if (!isMinorLetter(lastBid)) {
            ctx.strain = lastBid;
        } else if (ctx.quietAuction()) {
            // A weak hand stops in partner's 2NT; otherwise the minor, also when our side
            // has named no suit yet (the call would else stand without a strain).
            if (weak) {
                g.keepContractMark = 1;
            } else {
                ctx.strain = lastBid;
            }
        } else if (currentBidByPartner() && weak) {
            g.keepContractMark = 1;
        } else {
            ctx.strain = kNotrumpLetter;
        }
        return;
    }
    // After partner's 2NT when they have a last bid, a hand that holds support below the four
    // level but lacks the 12 points of K14 skips K15 to K17. "A last bid" is read as in K14's
    // own test: their notrump bid and their take-out double count, as they do there.
    if (ctx.partnersTwoNotrump() && !noLastBidOfTheirs && support && g.callLevel < '4') return;

    // K15. Our 1NT call A and a weak hand with a very long suit, short in partner's suit
    // (Advanced).
    const bool namedSuit = ctx.lastCallLength >= 0;
    const bool veryLong =
        ctx.longLength >= 8 || (ctx.longLength == 7 && namedSuit && ctx.lastCallLength <= 1) ||
        (ctx.longLength == 6 && ctx.lastCallLength == 0);
    if (ctx.open() && ctx.noLastBidOfTheirs() && g.levelAdvanced &&
        ctx.lastCall.strain != kNotrumpLetter && !theirSideBidFlag() && veryLong &&
        ctx.callA.level == '1' && ctx.callA.strain == kNotrumpLetter && pointsBetween(5, 8)) {
        ctx.chooseFirm('1', ctx.longLetter);
        return;
    }
    // K16. Partner's 2NT in a notrump-flagged sequence (Advanced): a six-card suit at the four
    // level, or the second-call rules after partner's 2NT make the call.
    if (ctx.open() && g.levelAdvanced && g.auctionFlagD && ourSideBidFlag() &&
        ctx.partnersTwoNotrump()) {
        if (ctx.longLength >= 6) {
            ctx.chooseFirm('4', ctx.longLetter);
            return;
        }
        if (ourNotrumpAuction()) {
            bidAfterPartnersTwoNotrump();
            ctx.callMade = 1;
            return;
        }
    }
    // K17. Partner opened and our last bid repeats call D's suit: raise it with the values
    // (15 in a minor, 12 in a major) and three cards, or a doubleton honour.
    const std::int32_t needed = isMinorLetter(lastBid) ? 15 : isMajorLetter(lastBid) ? 12 : 0;
    if (ctx.open() && !g.levelBasic && ourSeatMark() == partnerLetter() &&
        ctx.ourHigh == kNoStrain && lastBid == ctx.callD.strain && needed > 0 &&
        g.combinedPoints >= needed &&
        (ctx.lastCallLength >= 3 || (ctx.lastCallLength == 2 && headedBy(lastBid, kJack)))) {
        raiseOurHighestSuitBid(lastBid);
        ctx.choose('1', lastBid);
        return;
    }
}

// K19 to K23: a new suit beside our major, the competitive and the penalty double, our suit
// over their three-level bid, and a new suit after call D's repeat.
void newSuitAndDoubleRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char lastBid = ctx.lastBid.strain;

    // K19. Our major agreed, partner's other suit without four-card support: name another
    // side suit (Advanced).
    const char sideSuit = firstUnbidSuitLetter();
    if (ctx.open() && ctx.noLastBidOfTheirs() && g.callLevel < '4' && g.levelAdvanced &&
        isMajorLetter(ctx.ourHigh) && g.combinedPoints >= 13 && lastBid != ctx.ourHigh &&
        ctx.lastBidLength < 4 && sideSuit != kNoStrain) {
        setOurSideFlagB();
        ctx.choose('1', sideSuit);
        return;
    }
    // K20. Partner opened, five cards of our minor as our suit and they bid a major: a
    // competitive double.
    if (ctx.open() && isMinorLetter(ctx.ourHigh) && theirHighestSuitBid() > 'd' &&
        ourSeatMark() == partnerLetter() && g.callLevel < '4' && g.combinedPoints >= 13 &&
        lastBid == ctx.ourHigh && ctx.lastBidLength >= 5 && doubleIsLegalNow()) {
        raiseAlert(g.alertMaxOverCallDb, kAlertMaximalOvercallDouble);
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        ctx.callMade = 1;
        return;
    }
    // K21. Their low contract doubled for penalty.
    if (ctx.open() && g.callLevel < '4') {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, ctx.decided);
        if (ctx.decided) {
            saveCallE();
            ctx.callMade = 1;
            return;
        }
    }
    // K22. Partner's bid and their three-level bid in a suit below our agreed suit: our suit.
    // Their 3NT alone names no suit of theirs: the rule wants a suit they have bid.
    const char theirHigh = theirHighestSuitBid();
    if (ctx.open() && g.combinedPoints >= 10 && g.callLevel == '3' && !currentBidByPartner() &&
        ctx.lastBid.bidder == partnerLetter() && isSuitLetter(theirHigh) &&
        theirHigh < ctx.ourHigh && ctx.ourHigh != lastBid && theirHigh != ctx.theirBid.strain) {
        ctx.choose('1', ctx.ourHigh);
        return;
    }
    // K23. Partner repeated call D's suit: a new suit of five or a good four with 11 (or a
    // lower-ranking one), notrump when it is call A's suit.
    const char unbid = unbidSuitFiveOrGoodFour();
    if (ctx.open() && ctx.ourHigh == kNoStrain && g.bidderPoints >= 11 && g.callLevel < '3' &&
        lastBid == ctx.callD.strain && ctx.longLength < 6 &&
        (!ctx.theyHaveBid() || checkTheirTransferOrBrozel(true)) && isSuitLetter(unbid) &&
        (g.bidderHcp >= 11 || unbid < lastBid)) {
        ctx.choose('1', unbid == ctx.callA.strain ? kNotrumpLetter : unbid);
        return;
    }
}

// K24 to K29: partner's 1NT (Acol notrump, our suit or a side suit, hearts over spades),
// notrump after our double, our suit over their bid, and the long suit after partner's 1NT.
void partnersNotrumpRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char lastBid = ctx.lastBid.strain;
    const bool oneNotrumpNow = currentCallIs('1', kNotrumpLetter);

    // K24. Acol: partner's 1NT, a short suit of ours and a minor side suit with 10 to 12,
    // the unbid suit stopped: notrump.
    if (ctx.open() && ctx.ourHigh == kNoStrain && lastBid != kNotrumpLetter &&
        ctx.lastBid.bidder != kUnset && cardOf(lastBid, 4) == kNoCard &&
        isMinorLetter(firstSideSuitWithHonour()) && hcpBetween(10, 12) && oneNotrumpNow &&
        ctx.noLastBidOfTheirs() && firstUnbidSuitStopped() && ourConvention("myACOLF")) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K25. Partner's 1NT: our suit again with four headed by the jack (a jump with 10), else a
    // side suit headed by an honour; a weak hand with a short minor lets the side stop.
    const char side = firstSideSuitWithHonour();
    const bool ownSuitGood = ctx.lastBidLength >= 4 && headedBy(lastBid, kJack);
    const bool applies = (side == kNoStrain || ctx.callA.strain <= side) ? ownSuitGood : true;
    if (ctx.open() && ctx.ourHigh == kNoStrain && g.bidderPoints >= 6 && g.callLevel == '1' &&
        applies) {
        g.newBidLevel = '1';
        char chosen = side;
        if (ownSuitGood) {
            chosen = lastBid;
            raiseOurHighestSuitBid(chosen);
            if (g.bidderHcp >= 10) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
        }
        ctx.choose(chosen);
        const bool weakMinor = g.bidderHcp < 13 && isMinorLetter(chosen);
        const bool shortMinor =
            (chosen == kClubLetter && lengthOf(kClubLetter) <= 4) ||
            (chosen == kDiamondLetter && lengthOf(kDiamondLetter) <= 4);
        if (weakMinor && ourHighestSuitBid() == kNoStrain && shortMinor &&
            ctx.partnersOneNotrump() && isBalanced()) {
            g.keepContractMark = 1;
        } else if (weakMinor && ctx.partnersOneNotrump() && isMinorLetter(ctx.longLetter) &&
                   lastBid == kHeartLetter && ctx.callA.strain == kSpadeLetter &&
                   ctx.callA.bidder == g.actingLetter) {
            g.keepContractMark = 1;
        } else {
            g.bidDecidedFlag = 1;
        }
        return;
    }
    // K26. After 1S and partner's 1NT as call D, four hearts with 10: hearts.
    if (ctx.open() && ctx.ourHigh == kNoStrain && g.bidderPoints >= 10 && g.callLevel == '1' &&
        ctx.callD.level == '1' && ctx.callD.strain == kNotrumpLetter &&
        ctx.callA.strain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
        ctx.choose('1', kHeartLetter);
        return;
    }
    // K27. After our double (negative doubles off), 13 with three suits stopped and no long
    // suit: notrump.
    if (ctx.open() && g.callLevel < '4' && !g.nsNegDbl && ctx.callA.bidder == kDoubledMark &&
        hasDoubled() && g.bidderPoints >= 13 && ctx.ourHigh == kNoStrain &&
        ctx.lastCall.strain == lastBid && stoppedSuitCount(true) >= 3 && ctx.longLength < 6) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // K28. Five cards of partner's suit and our agreed suit over their bid: our suit.
    if (ctx.open() && ctx.ourHigh != kNoStrain && ctx.ourHigh != lastBid &&
        ctx.lastCallLength >= 5 && g.combinedPoints >= 10 && currentBidByOpponent() &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.lastCall.strain))) {
        ctx.choose('1', ctx.ourHigh);
        return;
    }
    // K29. After 1NT as call A and partner's suit repeated, a void in it and a six-card suit
    // with 5 to 8 HCP: the long suit.
    if (ctx.open() && ctx.ourHigh == kNoStrain && ctx.callA.level == '1' &&
        ctx.callA.strain == kNotrumpLetter && ctx.lastCallLength == 0 &&
        g.bidderPoints >= 9 && ctx.longLength >= 6 && hcpBetween(5, 8) &&
        ctx.lastCall.strain == lastBid) {
        ctx.chooseFirm('1', ctx.longLetter);
        return;
    }
}

}  // namespace

void closingRulesFirstGroup(ClosingRulesContext& ctx) {
    preferenceAndLongSuitRules(ctx);
    naturalRebidAfterSecondSuit(ctx);
    notrumpAndJumpRules(ctx);
    twoNotrumpAndRaiseRules(ctx);
    naturalRebidOverPartnersNotrump(ctx);
    newSuitAndDoubleRules(ctx);
    partnersNotrumpRules(ctx);
}

void fourthCallClosingRules(Flag& callChosen, Flag& callMade, char& strain) {
    ClosingRulesContext ctx(callChosen, callMade, strain);
    ctx.ourHigh = ourHighestSuitBid();
    ctx.lastBid = readOurLastBid();
    ctx.callA = readCallRecord(ourSavedCallA);
    ctx.callD.level = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    ctx.callD.strain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    ctx.theirBid = readCallRecord(theirLastBid);
    ctx.longLength = longestSuitLength();
    ctx.lastBidIndex = ourLastBidStrainIndex();
    ctx.lastCall = readCallRecord(ourLastCall);
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.lastBidLength = lengthInOurLastBidSuit();
    ctx.longLetter = strainChar(longestSuit());
    ctx.theirStrain = theirLastBidStrain();
    ctx.longSuit = longestSuit();

    closingRulesFirstGroup(ctx);
    closingRulesLaterGroup(ctx);
}
