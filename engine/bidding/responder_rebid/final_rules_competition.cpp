#include "engine/bidding/continuations/inverted_minor_situation.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/final_rules_endings.h"
#include "engine/bidding/responder_rebid/final_rules_groups.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

// The long suit's second card is at least `rank`.
bool longSuitSecondCardAtLeast(const FinalRulesContext& ctx, Rank rank) {
    return cardOf(ctx.longSuitLetter, 2) >= rank;
}

// D1 to D4: notrump and support over interference, their doubled 1NT, their bid in our suit.
void interferenceRules(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // D1 Notrump with their suit stopped and short support for both our suits.
    // After our notrump bid there is no suit of ours to be short in: the rule is for suit
    // bidders only.
    const bool shortInOurSuit = ctx.lastBidStrain <= kDiamondLetter ? ctx.lastBidSuitLength <= 3
                                : isMajorLetter(ctx.lastBidStrain) ? ctx.lastBidSuitLength <= 2
                                                                   : false;
    const bool shortInPartners = isMinorLetter(ctx.lastCallStrain)
                                     ? ctx.lastCallSuitLength <= 3
                                 : isMajorLetter(ctx.lastCallStrain) ? ctx.lastCallSuitLength <= 2
                                                                     : false;
    const bool theirStrongNotrumpShown = theirSavedCallA(kCallStrain) == kNotrumpLetter &&
                                         theirSavedCallA(kCallLevel) >= '2' &&
                                         theirSeatMark() != kUnset;
    if (!ctx.decided && ctx.theirStrain != kUnset && ctx.highSuit == kNoStrain &&
        FinalRulesContext::partnerBidLast() && ctx.longLength <= 6 &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
        shortInOurSuit && shortInPartners && checkTheirTransferOrBrozel(true) &&
        g.callLevel <= '3' && (g.bidderHcp >= 9 || !theirStrongNotrumpShown)) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', kNotrumpLetter);
    }
    // D2 Four cards of partner's suit after our 1NT with 9 to 11: raise.
    if (!ctx.decided && ctx.lastCallSuitLength >= 4 && ctx.lastBidSuitLength <= 2 &&
        ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedAStrain == kNotrumpLetter && ctx.savedALevel == '1' &&
        ctx.theirStrain == kUnset && g.bidderHcp >= 9 && g.combinedPoints >= 9 &&
        g.combinedPoints <= 11) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        g.bidDecidedFlag = 1;
        ctx.choose('1', ctx.lastCallStrain);
    }
    // D3 Their 1NT doubled our bid and was redoubled: pass partner's major.
    if (!ctx.decided && ctx.theirBidLevel == '1' && ctx.theirBidStrain == kNotrumpLetter &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallStrain != kNoStrain &&
        ctx.highSuit == kNoStrain && ctx.lastBidSeat == kDoubledMark &&
        g.redoublerLetter != kUnset && ctx.lastCallSuitLength >= 2 &&
        isMajorLetter(ctx.lastCallStrain) &&
        (ctx.longLength <= 6 || !longSuitSecondCardAtLeast(ctx, kJack)) &&
        !ourConvention("myBrozelF") && !ourConvention("myD_O_N_TF")) {
        g.keepContractMark = 1;
    }
    // D4 They bid our suit: partner's suit with three cards, else our long suit or the suit
    // the lengths suggest.
    if (!ctx.decided && ctx.lastCallStrain != kNotrumpLetter && ctx.highSuit == kNoStrain &&
        !isGameContract() && ctx.theirBidStrain == ctx.lastBidStrain) {
        char strain = ctx.longSuitLetter;
        if (ctx.lastCallSuitLength >= 3) {
            strain = ctx.lastCallStrain;
            raiseOurHighestSuitBid(strain);
        } else if (ctx.longSuitLetter == ctx.theirBidStrain || ctx.longSuit == 0 ||
                   (ctx.savedAStrain != kNotrumpLetter && ctx.longLength <= 5)) {
            strain = threeCardSuitChoice(ctx.decided);
        }
        if (isStrainChar(strain)) {
            g.bidDecidedFlag = 1;
            ctx.choose('1', strain);
        }
    }
}

// D5 to D10: notrump and suit rebids in our side's own auction.
void ownAuctionRules(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // D5 3NT with 12 after a minor-suit auction and partner's major.
    if (!ctx.decided && g.bidderHcp >= 12 && !g.levelAdvanced && ctx.highSuit == kNoStrain &&
        isMajorLetter(ctx.lastCallStrain) && ctx.theirStrain == kUnset &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.savedAStrain <= kDiamondLetter &&
        ctx.lastCallSuitLength <= 3 && (isBalanced() || notFive422() == 0) &&
        firstUnbidSuitStopped()) {
        ctx.choose('3', kNotrumpLetter);
    }
    // D6 Notrump after our jump shift in a minor over our 1NT, with a stopper outside.
    if (!ctx.decided && g.callLevel <= '3' && ctx.lastCallSuitLength <= 3 && g.levelAdvanced &&
        ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.theirStrain == kUnset && ctx.lastBidSuitLength <= 4 && madeJumpShift() &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.savedAStrain == kNotrumpLetter && countStoppedUnbidSuits() >= 1 &&
        ctx.longLength <= 5 &&
        (ctx.longSuit == 0 || ctx.longSuit == kClubs || ctx.longSuit == kDiamonds)) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', kNotrumpLetter);
    }
    // D7 Partner raised our diamond jump after a two-over-one: notrump with a stopper; with
    // a fitting minor and shortness, five of it.
    const bool partnerRaisedOurMinorJump =
        ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.longLength <= 6 && ctx.theirStrain == kUnset &&
        ctx.lastBidStrain == ctx.lastCallStrain && ourSideMadeJumpBid();
    if (!ctx.decided && partnerRaisedOurMinorJump && ctx.lastCallLevel <= '3' &&
        ctx.twoOverOne && ctx.lastBidStrain == kDiamondLetter && ctx.lastCallSuitLength <= 2 &&
        !hasVoid() && countStoppedUnbidSuits() >= 1) {
        ctx.choose('1', kNotrumpLetter);
    }
    const bool usefulShortness =
        hasVoid() ||
        (hasSingleton() && (!singletonHonourNotAce() || g.combinedPoints >= 16));
    if (!ctx.decided && partnerRaisedOurMinorJump && g.combinedPoints >= 13 &&
        ctx.savedALevel == '1' && ctx.lastCallLevel == '3' &&
        isMinorLetter(ctx.lastBidStrain) && ctx.lastCallSuitLength >= 2 && usefulShortness) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        setOurJumpBid();
        ctx.choose('5', ctx.lastCallStrain);
    }
    // D8 Our long major after our jump, short in partner's raise: bid the major.
    const char unbidGood = unbidSuitFiveOrGoodFour();
    const bool ourSuitRaised = ctx.lastCallStrain != kNotrumpLetter &&
                               ctx.highSuit == kNoStrain &&
                               ctx.lastBidStrain == ctx.lastCallStrain && ctx.savedALevel == '1';
    if (!ctx.decided && ourSuitRaised && ctx.theirStrain == kUnset &&
        ctx.lastCallSuitLength <= 1 && ctx.longLength >= 5 && ctx.longSuitIsMajor() &&
        longSuitSecondCardAtLeast(ctx, kJack) && g.bidderPoints >= 9 && ourSideMadeJumpBid() &&
        g.callLevel == '3' && unbidGood != kNoStrain && g.callStrain > unbidGood &&
        g.callStrain > ctx.longSuitLetter) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', ctx.longSuitLetter);
    }
    if (!ctx.decided && ourSuitRaised && g.callLevel == '2' &&
        FinalRulesContext::partnerBidLast() && g.callStrain < ctx.savedAStrain &&
        ctx.theirStrain != kUnset && ctx.lastCallSuitLength <= 1 && g.combinedPoints >= 19 &&
        equalTwoSuiterTopSuit() != '0' && unbidGood == kNoStrain) {
        // A strong two-suiter over interference: a jump in our first suit.
        setOurJumpBid();
        ctx.choose('3', ctx.savedAStrain);
    }
    if (!ctx.decided && ourSuitRaised && g.callLevel == '3' &&
        isMinorLetter(ctx.lastBidStrain) && FinalRulesContext::partnerBidLast() &&
        ctx.theirStrain == kUnset && ctx.lastCallSuitLength <= 2 && ctx.longLength >= 5 &&
        longSuitSecondCardAtLeast(ctx, kTen) && ctx.longSuitIsMajor() && g.bidderHcp >= 10 &&
        ourSideMadeJumpBid()) {
        // A long major beside our raised minor: an unbid major, else our first suit.
        ctx.choose('1', isMajorLetter(unbidGood) ? unbidGood : ctx.savedAStrain);
    }
    // D9 Support for partner's suit after our 2NT over their strong two.
    if (!ctx.decided && ctx.lastCallSuitLength >= 4 && ctx.lastCallStrain != ctx.theirStrain &&
        g.combinedPoints >= 9 && ctx.highSuit == kNoStrain && ctx.lastBidLevel == '2' &&
        ctx.lastBidStrain == kNotrumpLetter && ctx.savedAStrain == ctx.theirBidStrain &&
        ourSideFlagF() && !isTheirStrongTwoBid() && ourSeatMark() == partnerLetter()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.lastCallStrain);
    }
    // D10 Notrump with a balanced weak hand in a forcing auction after our strong start.
    if (!ctx.decided && ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.theirStrain == kUnset && ctx.lastCallSuitLength <= 3 && ctx.gameForcing &&
        g.bidderHcp <= 9 && ctx.savedAStrain != kNotrumpLetter && g.callLevel <= '3' &&
        ctx.longLength <= 4 && isBalanced() && ourStrongOpeningMark() &&
        ourConvention("myACOLF")) {
        g.bidDecidedFlag = 1;
        ctx.choose(kNotrumpLetter);
    }
}

// D11: the natural choice, turned into notrump over their bid or into a double of their game;
// then the rules for when it chose nothing. True when the block doubled.
bool naturalChoice(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.decided && ctx.lastCallStrain != kNotrumpLetter && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != ctx.theirStrain && ctx.theirBidStrain != ctx.lastBidStrain) {
        chooseNaturalRebid(ctx.decided, ctx.strainToBid);
        if (ctx.decided) {
            const char strain = ctx.strainToBid;
            if (g.callLevel == '3' && strain == ctx.lastCallStrain && ctx.theirStrain != kUnset &&
                g.bidderPoints >= 10 && ctx.lastCallStrain <= kDiamondLetter &&
                (ctx.lastCallLevel == '3' || ourSideMadeJumpBid()) && ourSeatMark() == kUnset &&
                checkTheirTransferOrBrozel(true)) {
                // Partner's three-level minor over their bid, their suit stopped: notrump.
                ctx.strainToBid = kNotrumpLetter;
                g.newBidLevel = '1';
                g.bidDecidedFlag = 1;
            } else if ((strain == ctx.lastCallStrain || strain == ctx.lastBidStrain) &&
                       g.levelAdvanced && g.bidderPoints >= 6 &&
                       g.callBidder != g.actingLetter && g.callBidder != partnerLetter() &&
                       isGameContract()) {
                // Their game over our suit: double it instead. A game doubled already (our
                // own redoubled, whose current call names no bidder) stands: we pass.
                if (!doubleIsLegalNow()) {
                    finalRulesPass();
                    return true;
                }
                finalRulesDouble();
                return true;
            }
        }
    }
    // 1. Our long major after our jump, the opponents silent.
    if (!ctx.decided && ctx.theirBidSeat == kUnset && !isGameContract() &&
        g.combinedPoints >= 15 && ctx.highSuit == kNoStrain &&
        ctx.longSuitLetter > ctx.lastBidStrain && ctx.lastBidLevel == '1' &&
        ctx.lastCallSuitLength <= 1 && ctx.longLength >= 5 && ctx.longSuitIsMajor() &&
        longSuitSecondCardAtLeast(ctx, kJack) && ourSideMadeJumpBid()) {
        ctx.choose(ctx.longSuitLetter);
    }
    // 2. A new major or a good suit with 9.
    const char newSuit = unbidMajorOrGoodSuit();
    if (!ctx.decided && ctx.theirStrain == kUnset && !isGameContract() &&
        ctx.lastCallStrain != kNotrumpLetter && g.bidderPoints >= 9 &&
        ctx.highSuit == kNoStrain && ctx.lastBidStrain != kNotrumpLetter &&
        newSuit != kNoStrain) {
        g.bidDecidedFlag = 1;
        setOurSideFlagB();
        ctx.choose('1', newSuit);
    }
    // 3. Back to our agreed suit at game when partner's suit is short with us, after they bid
    // call A's suit: they must have bid a suit (an unsaved call A and their missing bid are
    // both blank).
    if (!ctx.decided && isGameContract() && isSuitLetter(ctx.theirBidStrain) &&
        ctx.savedAStrain == ctx.theirBidStrain && g.callLevel <= '5' &&
        ctx.lastCallStrain != ctx.highSuit && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallSuitLength + 2 <= ctx.lastBidSuitLength && isSuitLetter(ctx.highSuit)) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', ctx.highSuit);
    }
    // 4. No side holds slam values while an ask is starting: pass.
    const std::int32_t ourPair = g.seatHcp[kNorth] + g.seatHcp[kSouth];
    const std::int32_t theirPair = g.seatHcp[kEast] + g.seatHcp[kWest];
    if (!ctx.decided && ctx.askState == '0' && ourPair < 32 && theirPair < 32) {
        ctx.passDecided();
    }
    // 5. Our agreed suit over their bid after our jump: five of a minor with 12.
    if (!ctx.decided && ctx.highSuit != kNoStrain && g.combinedPoints >= 9 &&
        ctx.savedALevel == '1' && ctx.savedDLevel == '3' && ourSideMadeJumpBid() &&
        !FinalRulesContext::partnerBidLast() && g.callLevel <= '4' &&
        g.callStrain < ctx.highSuit) {
        g.bidDecidedFlag = 1;
        const bool fiveOfMinor = isMinorLetter(ctx.highSuit) && g.combinedPoints >= 12;
        ctx.choose(fiveOfMinor ? '5' : '1', ctx.highSuit);
    }
    return false;
}

// The current bid is an opponent's, as these rules read it: neither ours nor partner's, and
// not doubled. A contract that stands redoubled counts (the redouble shows no seat), so our
// long agreed suit is still bid over their redoubled bid.
bool currentBidIsTheirs() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != g.actingLetter && g.callBidder != partnerLetter() &&
           g.callBidder != kDoubledMark;
}

// D12: back to our suit, our long agreed suit over their bid, and their game doubled or
// passed. True when the block doubled.
bool afterTheNaturalChoice(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 1. Back to our suit after they bid our first suit over it.
    if (!ctx.decided && ctx.lastBidSuitLength >= ctx.lastCallSuitLength &&
        ctx.highSuit == kNoStrain && ctx.savedAStrain == ctx.theirBidStrain &&
        ctx.savedALevel > ctx.theirBidLevel && FinalRulesContext::partnerBidLast()) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        g.bidDecidedFlag = 1;
        ctx.choose('1', ctx.lastBidStrain);
    }
    // 2. Six cards of our agreed suit over their bid with 16.
    if (!ctx.decided && g.combinedPoints >= 16 && ctx.highSuit != kNoStrain &&
        currentBidIsTheirs() && g.callLevel <= '5' && ctx.longSuitLetter == ctx.highSuit &&
        ctx.lastCallStrain == ctx.highSuit && ctx.lastCallSuitLength >= 6 &&
        ctx.lastBidSeat == partnerLetter()) {
        ctx.choose(ctx.highSuit);
    }
    // 3. The same over a lower bid.
    if (!ctx.decided &&
        (g.callLevel <= '4' || (g.callLevel == '5' && g.callStrain < ctx.highSuit)) &&
        currentBidIsTheirs() && g.callStrain < ctx.highSuit &&
        ctx.lastCallSuitLength >= 6 && ctx.lastBidStrain != ctx.highSuit &&
        ourSeatMark() == partnerLetter()) {
        ctx.choose(ctx.highSuit);
    }
    // 4. A long major with tricks over partner's 3NT.
    if (!ctx.decided && ctx.lastCallIsNotrump('3') && g.callLevel == '3' &&
        ctx.longLength >= 6 && ctx.longSuitIsMajor() &&
        playingTricksLongSuit() + ctx.longLength >= 9 && g.combinedPoints >= 13 &&
        ourSeatMark() == partnerLetter()) {
        ctx.choose(ctx.longSuitLetter);
    }
    // 5. Their game doubled with 8 and their suit stopped, not vulnerable. Here the current
    // bid must be a seat's own: a game that stands redoubled cannot be doubled again. Nor can
    // a game partner doubled and they redoubled when the shared rules, giving up, set the
    // current call back to the contract's bidder: the double must be a call the seat can
    // make, else the rule does not apply.
    if (!ctx.decided && isGameContract() && currentCallByOpponent() &&
        ctx.lastCallStrain != ctx.theirStrain && ctx.lastBidSeat == partnerLetter() &&
        theirSeatMark() != kUnset && g.bidderHcp >= 8 && !ourSideVulnerable() &&
        checkTheirTransferOrBrozel(true) && doubleIsLegalNow()) {
        finalRulesDouble();
        return true;
    }
    // 6. Pass at game, unless partner's cue bid of their suit was doubled back.
    const bool partnerStillCueBids = ctx.lastCallSeat == g.callBidder &&
                                     ctx.lastCallStrain == ctx.theirStrain &&
                                     ctx.lastCallLevel >= g.callLevel;
    const bool cueBidDoubled = ctx.lastCallStrain == ctx.theirStrain &&
                               g.callBidder == kDoubledMark && g.callStrain == ctx.theirStrain &&
                               anOpponentHasDoubled();
    if (!ctx.decided && isGameContract() && !partnerStillCueBids && !cueBidDoubled) {
        ctx.passDecided();
    }
    return false;
}

// D13 3: the other suit of a two-suiter, a jump with 10 after our one-level start.
void otherSuitOfTwoSuiter(FinalRulesContext& ctx, char topSuit) {
    AGlobal& g = sharedGlobal();
    char strain = otherFourCardSuitOfTwoSuiter();
    if (ctx.theirBidStrain == kNotrumpLetter && theirLastBidStrain() < strain &&
        topSuit != strain && g.callLevel <= '3' && ctx.lastBidSeat == kDoubledMark &&
        theirConvention("myT12_14")) {
        strain = topSuit;
    }
    g.bidDecidedFlag = 1;
    const bool ourSideSuit = strain == ctx.lastCallStrain || strain == ctx.lastBidStrain;
    g.newBidLevel = '1';
    if (g.bidderHcp >= 10 && ctx.savedALevel == '1' && g.callLevel == '1') {
        g.newBidLevel = '3';
        if (ourSideSuit) {
            setOurJumpBid();
        } else {
            setJumpShift(strain);
        }
    }
    if (ourSideSuit) raiseOurHighestSuitBid(strain);
    ctx.choose(strain);
}

// D13: two-suiters and weak hands, above all over partner's 2NT.
void twoSuitersAndWeakHands(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char topSuit = equalTwoSuiterTopSuit();
    const bool partnersTwoNotrump = ctx.lastCallIsNotrump('2');
    // 1. A weak two-suiter over partner's 2NT: the higher suit.
    if (!ctx.decided && !g.keepContractMark && g.bidderPoints <= 9 && topSuit != '0' &&
        partnersTwoNotrump) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', topSuit);
    }
    // 2. The ace ask with a two-suiter and a singleton in an agreed suit.
    if (!ctx.decided && !g.keepContractMark && topSuit != '0' && ctx.highSuit != kNoStrain &&
        g.combinedPoints >= 16 && hasSingleton() && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    }
    // 3. The other suit of the two-suiter.
    if (!ctx.decided && !g.keepContractMark && topSuit != '0' &&
        (isMinorLetter(ctx.highSuit) || ctx.highSuit == kNoStrain ||
         ctx.highSuit <= otherFourCardSuitOfTwoSuiter()) &&
        isSuitLetter(otherFourCardSuitOfTwoSuiter())) {
        otherSuitOfTwoSuiter(ctx, topSuit);
    }
    // 4. A good six-card suit over partner's 2NT after a two-over-one: notrump with a
    // shapeless minor, five diamonds with a long strong suit.
    if (!ctx.decided && ctx.longLength >= 6 && longSuitSecondCardAtLeast(ctx, kJack) &&
        g.callLevel <= '3' && ctx.twoOverOne && ctx.lastBidStrain >= kHeartLetter &&
        partnersTwoNotrump && g.bidderPoints >= 10) {
        const bool fiveDiamonds = ctx.longLength >= 7 && ctx.longSuit == kDiamonds &&
                                  g.combinedPoints >= 15 &&
                                  playingTricksLongSuit() + ctx.longLength >= 11;
        const bool shapelessMinor =
            (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) && ctx.longLength <= 6 &&
            g.combinedPoints <= 15 && !hasVoid() && !hasSingleton();
        ctx.choose(fiveDiamonds ? '5' : '1',
                   shapelessMinor ? kNotrumpLetter : ctx.longSuitLetter);
    }
    // 5. Three cards of our major over partner's 2NT after a two-over-one: raise it.
    if (!ctx.decided && FinalRulesContext::partnerBidLast() && ctx.twoOverOne &&
        ctx.lastBidStrain >= kHeartLetter && g.combinedPoints >= 11 && partnersTwoNotrump &&
        ctx.lastBidSuitLength >= 3) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        ctx.choose('1', ctx.lastBidStrain);
    }
    // 6. Otherwise a minimum passes partner's 2NT after a two-over-one.
    if (!ctx.decided && ctx.twoOverOne && partnersTwoNotrump && g.bidderPoints <= 11 &&
        !ourConvention("myACOLF")) {
        ctx.passDecided();
    }
}

// D14 to D18: the penalty double, competitive raises and passes in our agreed suit, partner's
// cue bid with our minor agreed.
void competitiveDecisions(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // D14 The penalty double of their contract: recorded here and decided, so that the ending
    // closes the call's bookkeeping with no strain of its own.
    if (!g.keepContractMark && !ctx.decided) {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, ctx.decided);
    }
    // D15 A preemptive raise of our five-card agreed suit against vulnerable opponents.
    if (!ctx.decided && g.levelAdvanced && g.combinedPoints >= 8 &&
        ctx.highSuit != kNoStrain && lengthOfSuit(ourHighestSuitBidIndex()) >= 5 &&
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        ctx.lastCallStrain != ctx.highSuit && theirSideVulnerable() &&
        ctx.lastCallLevel >= '3') {
        ctx.strainToBid = ctx.highSuit;
        g.bidDecidedFlag = 1;
        if (g.callLevel <= '4' && isMinorLetter(ctx.highSuit)) {
            ctx.choose('5', ctx.highSuit);
        } else if (g.callLevel <= '3') {
            ctx.choose('4', ctx.highSuit);
        }
    }
    // D16 A slam move in competition after our jump: the ace ask with a singleton, else a
    // cue bid with an ace, else our suit.
    if (!ctx.decided && ctx.highSuit != kNoStrain && theirSideBidFlag() &&
        g.callLevel >= '2' && g.callLevel <= '4' && ourSideMadeJumpBid() &&
        (g.combinedPoints >= 19 ||
         (g.combinedPoints >= 15 && (hasVoid() || hasSingleton())))) {
        if (hasSingleton() && !slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        } else {
            const char cue = aceCount() >= 1 ? chooseCueBid() : kNoStrain;
            if (isSuitLetter(cue)) {
                setSideCueBidMade();
                ctx.choose(cue);
            } else {
                ctx.choose(ctx.highSuit);
            }
        }
    }
    // D17 In competition, raise our agreed suit weak or after our jump in a major; else pass
    // without values.
    if (!ctx.decided && ctx.highSuit != kNoStrain && theirSideBidFlag()) {
        const bool weakRaise = !isGameContract() && ctx.lastCallStrain != ctx.highSuit &&
                               g.callLevel >= '2' && g.bidderPoints <= 9;
        const bool majorAfterJump = g.callLevel >= '2' && g.callLevel <= '4' &&
                                    ourSideMadeJumpBid() && isMajorLetter(ctx.highSuit) &&
                                    g.combinedPoints >= 9;
        if (weakRaise || majorAfterJump) {
            g.bidDecidedFlag = 1;
            ctx.choose('1', ctx.highSuit);
        } else if (g.callLevel >= '2' && !ourSideMadeJumpBid() &&
                   g.combinedPoints < (isMinorLetter(ctx.highSuit) ? 10 : 9)) {
            ctx.passDecided();
        }
    }
    // D18 Partner cue-bids their suit with our minor agreed: notrump with a stopper.
    if (!ctx.decided && isMinorLetter(ctx.highSuit) && g.callLevel <= '3' &&
        ctx.lastCallStrain == ctx.theirStrain) {
        char strain = ctx.highSuit;
        if (checkTheirTransferOrBrozel(true) || (g.bidderHcp >= 9 && isBalanced())) {
            strain = kNotrumpLetter;
        } else if (ctx.longSuit > 0 && g.combinedPoints >= 12) {
            strain = ctx.longSuitLetter;
        }
        g.bidDecidedFlag = 1;
        ctx.choose('1', strain);
    }
}

// D19 to D22: the inverted minor raise continued, a long major over interference and our suit
// after partner's cue bid.
void longMajorAndCueBids(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // D19 After our inverted minor raise, uncontested: raise partner's last call with four
    // cards (three in a major), else go back to our minor. Where partner's last call is our
    // minor itself the minor is still the call, so that the seat is never left without one.
    if (!ctx.decided && !ctx.twoOverOne && zelInvertedMinorApplies()) {
        char strain = ctx.highSuit;
        if (ctx.lastCallSuitLength >= 4 ||
            (ctx.lastCallSuitLength == 3 && isMajorLetter(ctx.lastCallStrain))) {
            strain = ctx.lastCallStrain;
            raiseOurHighestSuitBid(strain);
        } else if (ctx.lastCallStrain == ctx.highSuit &&
                   namesStrain(ctx.strainToBid)) {
            strain = ctx.strainToBid;
        }
        g.bidDecidedFlag = 1;
        ctx.choose('1', strain);
    }
    // D20 Our long major over their interference.
    if (!ctx.decided && ctx.highSuit == kNoStrain && ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.askState != '0' && ctx.longLength >= 6 && g.callStrain < ctx.longSuitLetter &&
        ctx.longSuitIsMajor() && ctx.lastCallSuitLength <= 3 &&
        ctx.lastBidStrain <= kDiamondLetter && g.callLevel <= '3' && !theirSideBidFlag() &&
        ctx.theirStrain != kUnset) {
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.longSuitLetter);
    }
    const bool pairMarksClear = g.auctionLetterPair[1] == kNoStrain &&
                                g.auctionLetterPair[2] == kNoStrain;
    const bool partnerCueBidsTheirSuit =
        ctx.lastCallSeat == g.callBidder && ctx.lastCallStrain == ctx.theirStrain;
    // D21 Game in our suit after partner's cue bid of theirs.
    if (!ctx.decided && ctx.highSuit != kNoStrain && pairMarksClear && g.callLevel <= '5' &&
        partnerCueBidsTheirSuit && ourSeatMark() == partnerLetter() &&
        g.combinedPoints >= 9) {
        setOurJumpBid();
        ctx.choose('4', ctx.highSuit);
    }
    // D22 Our agreed suit after partner's cue bid of theirs.
    if (!ctx.decided && ctx.highSuit != kNoStrain && pairMarksClear && g.callLevel <= '5' &&
        g.callLevel <= ctx.lastCallLevel && partnerCueBidsTheirSuit) {
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.highSuit);
    }
}

}  // namespace

bool naturalRebidsAndCompetition(FinalRulesContext& ctx) {
    interferenceRules(ctx);
    ownAuctionRules(ctx);
    if (naturalChoice(ctx)) return true;
    if (afterTheNaturalChoice(ctx)) return true;
    twoSuitersAndWeakHands(ctx);
    competitiveDecisions(ctx);
    longMajorAndCueBids(ctx);
    return false;
}
