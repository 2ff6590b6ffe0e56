// After partner's jump shift, the rules every hand goes through once the first rules have had
// their say: ace asks, support for partner's long suit or for our last call, our own long suit
// over their game; then a hand with a long suit of six or more takes the long-suit rules below,
// any other the shorter-suit rules; the closing rules end the situation.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_groups.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
#include "engine/core/auction_records.h"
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
#include "engine/core/suit_finders.h"

namespace {

// Two aces, or one with the king first or second in `suit`.
bool acesForAsk(Suit suit) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && kingFirstOrSecond(suit));
}

// The equal two-suiter's other suit is our last call's: `unbidSuitFiveOrGoodFourExcept` names it.
bool twoSuiterBesideOurLastCall(const MainRulesContext& ctx) {
    return equalTwoSuiterTopSuit() != '0' && unbidSuitFiveOrGoodFourExcept() == ctx.lastCallStrain;
}

// U4: which of our suits the ace ask agrees: partner's major beside our four cards of a minor
// when the major holds support (and, under key cards, its king), else our last call's strain.
char suitAgreedForAsk(const MainRulesContext& ctx) {
    const bool kingForKeyCards =
        !ourConvention("myRKCF") || kingFirstOrSecond(ourLastBidStrainIndex());
    const bool partnersMajor =
        ctx.lastCallStrain != ctx.savedAStrain && ctx.lastBidSuitLength >= 2 && kingForKeyCards &&
        isMajorLetter(ctx.lastBidStrain) && ctx.lastCallStrain <= 'g' &&
        ctx.lastCallSuitLength <= 4 && (ctx.lastCallSuitLength != 4 || ctx.lastBidSuitLength >= 3);
    return partnersMajor ? ctx.lastBidStrain : ctx.lastCallStrain;
}

// U1 to U7: every hand after partner's jump shift.
void everyHandRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // U1 Our inverted minor raise, partner's 3NT, 14 points and three aces (two with
    // diamonds): ask for aces.
    if (!ctx.decided && !ctx.twoOverOne && lastCallThreeNotrump(ctx) && ctx.lastBidStrain <= 'g' &&
        ctx.lastBidStrain == ctx.highSuit && ctx.highSuit == ctx.savedAStrain &&
        ctx.savedALevel == '2' && g.bidderPoints >= 14 &&
        (aceCount() >= 3 || (aceCount() == 2 && ctx.savedAStrain == kDiamondLetter)) &&
        ourConvention("myZelInvMinorR")) {
        askAfterSuspending(ctx);
    }
    // U2 Partner's 3NT over our minor and no void: pass.
    if (!ctx.decided && !ctx.twoOverOne && lastCallThreeNotrump(ctx) && ctx.lastBidStrain <= 'g' &&
        !hasVoid()) {
        decidePass(ctx.decided);
    }
    // U3 Our long suit is the one partner named last, and ours was our first: support it, or
    // pass at game. This rule replaces a call chosen before.
    if (ctx.longLength >= 5 && ctx.longSuit == partnerLastCallStrainIndex() &&
        ctx.lastBidStrain == ctx.savedAStrain && ctx.lastCallStrain != ctx.highSuit) {
        if (isGameContract()) {
            decidePass(ctx.decided);
        } else {
            ctx.raiseAndChoose('1', ctx.lastCallStrain);
        }
    }
    // U4 Four cards of partner's last suit, 13 points and the aces: agree a suit and ask.
    if (!ctx.decided && ctx.highSuit == kNoStrain && partnerMadeJumpShift() &&
        ctx.lastCallSuitLength >= 4 && g.combinedPoints >= 13 &&
        acesForAsk(ctx.lastCallStrainIndex) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(suitAgreedForAsk(ctx));
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    }
    // U5 An equal two-suiter whose other suit is partner's last, 13 points and the aces (or
    // one ace with a king there or a singleton): agree partner's suit and ask.
    if (!ctx.decided && ctx.lastCallStrainIndex > 0 && twoSuiterBesideOurLastCall(ctx) &&
        ctx.highSuit == kNoStrain && partnerMadeJumpShift() && g.combinedPoints >= 13 &&
        (acesForAsk(ctx.lastCallStrainIndex) || (aceCount() == 1 && hasSingleton())) &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    }
    // U6 Their four-level call and our own strong seven-card suit: bid it.
    if (!ctx.decided && g.callLevel == '4' && g.callBidder != partnerLetter() &&
        ctx.longLength >= 7 && ctx.longSuitLetter != ctx.lastCallStrain &&
        longSuitTricks(ctx) >= 11) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // U7 A six-card suit and four of partner's last suit, or a two-suiter with it: support it,
    // at the five level with a weak two-suiter in partner's minor over a three-level call.
    const bool twoSuiter = twoSuiterBesideOurLastCall(ctx);
    if (!ctx.decided && ((ctx.longLength >= 6 && ctx.lastCallStrainIndex > 0 &&
                          workLength(ctx.lastCallStrainIndex) >= 4) ||
                         twoSuiter)) {
        if (ctx.lastCallStrain <= 'g' && g.callLevel == '3' && g.combinedPoints <= 14 &&
            twoSuiter) {
            ctx.raiseAndChoose('5', ctx.lastCallStrain);
            setOurJumpBid();
        } else {
            ctx.raiseAndChoose('1', ctx.lastCallStrain);
        }
    }
}

// L1 to L20: a strictly longest suit of six or more and nothing chosen yet; always chooses.
void longSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = longSuitTricks(ctx);
    // L1 Game reached and partner's suit as long as his last: raise it.
    if (g.callLevel <= '5' && ctx.lastBidSuitLength >= ctx.lastCallSuitLength &&
        ctx.lastCallStrain != kNotrumpLetter && isGameContract()) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return;
    }
    // L2 Our long minor agreed, partner's 3NT, a void and playing strength: five of it.
    if (longMinor(ctx) && ctx.highSuit == ctx.longSuitLetter && lastCallThreeNotrump(ctx) &&
        ctx.longLength >= 7 && hasVoid() && g.combinedPoints >= 13 && tricks >= 9) {
        ctx.choose('5', ctx.highSuit);
        setJumpShift(ctx.highSuit);
        return;
    }
    // L3 Partner's 3NT undisturbed, a long minor and slam values: 4C asking for aces.
    if (g.callStrain == kNotrumpLetter && ctx.theirBidSeat == kUnset && longMinor(ctx) &&
        isGameContract() && lastCallThreeNotrump(ctx) && g.combinedPoints >= 19 && tricks >= 10) {
        ctx.strainToBid = kClubLetter;
        g.newBidLevel = '4';
        askAfterSuspending(ctx);
        return;
    }
    // L4 Partner's 3NT after our two-over-one, a six-card minor and no void: ask for aces.
    if (g.callStrain == kNotrumpLetter && ctx.twoOverOne && !ctx.gameForcing &&
        ctx.theirBidSeat == kUnset && longMinor(ctx) && isGameContract() &&
        lastCallThreeNotrump(ctx) && ctx.longLength <= 6 && !hasVoid()) {
        askAfterSuspending(ctx);
        return;
    }
    // L5 Game (or a slam) reached with a long minor, short of slam values: pass.
    if ((longMinor(ctx) || g.callLevel >= '6') && isGameContract() &&
        !(lastCallThreeNotrump(ctx) && g.combinedPoints >= 19 && tricks >= 10)) {
        decidePass(ctx.decided);
        return;
    }
    // L6 Their transfer into our long suit, which we stop, and a moderate hand: notrump.
    if (g.callLevel <= '3' && theirHighestSuitBid() == kNoStrain &&
        theirLastBidStrainIndex() == ctx.longSuit && longCard(ctx, 2) <= kJack &&
        g.bidderHcp >= 6 && g.bidderHcp <= 9 && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // L7 They bid our long suit: bid it too.
    if (theirLastBidStrainIndex() == ctx.longSuit) {
        ctx.choose('1', ctx.longSuitLetter);
        return;
    }
    // L8 A suit agreed at the Advanced level with an ace: cue-bid a first-round control. A
    // hand with no control left to show goes on to the later rules.
    if (!ctx.twoOverOne && ctx.highSuit != kNoStrain && g.levelAdvanced && aceCount() >= 1) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            ctx.choose('1', cue);
            setSideCueBidMade();
            return;
        }
    }
    // L9 Partner's notrump and four of partner's last suit with 10 points: notrump with a
    // moderate hand short of seven cards in partner's minor, else raise it.
    const std::int32_t ourBidSuit = ourLastBidStrainIndex();
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.highSuit == kNoStrain &&
        workLength(ourBidSuit) >= 4 && g.bidderPoints >= 10) {
        if (ctx.lastBidStrain <= 'g' && ctx.savedALevel == '1' && workLength(ourBidSuit) < 7 &&
            g.bidderHcp >= 8 && g.bidderHcp <= 13 && !hasVoid()) {
            ctx.choose(kNotrumpLetter);
        } else {
            ctx.raiseAndChoose(ctx.lastBidStrain);
        }
        return;
    }
    // L10 A suit agreed at the Advanced level: ask for aces when it is safe.
    if (ctx.highSuit != kNoStrain && g.levelAdvanced && !ctx.twoOverOne && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        return;
    }
    // L11 Partner's notrump, short in partner's major, and a suit of eight: game in it.
    if (ctx.highSuit == kNoStrain && ctx.lastBidSuitLength <= 3 &&
        isMajorLetter(ctx.lastBidStrain) && ctx.longLength >= 8 && ourSeatMark() != kUnset &&
        ctx.lastCallStrain == kNotrumpLetter) {
        ctx.choose('4', ctx.longSuitLetter);
        return;
    }
    // L12 Partner's 3NT in competition, three of partner's major and 19 points: agree the
    // major and ask for aces with 4C.
    if (ctx.lastBidSuitLength == 3 && ctx.highSuit == kNoStrain &&
        isMajorLetter(ctx.lastBidStrain) && ctx.theirStrain != kUnset && g.combinedPoints >= 19 &&
        lastCallThreeNotrump(ctx) && g.callLevel == '3') {
        ctx.strainToBid = kClubLetter;
        g.newBidLevel = '4';
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        askAfterSuspending(ctx);
        return;
    }
    // L13 Four of partner's major (three outside Acol) and 10 points: raise it.
    if ((ctx.lastBidSuitLength >= 4 || (ctx.lastBidSuitLength == 3 && !ourConvention("myACOLF"))) &&
        ctx.highSuit == kNoStrain && isMajorLetter(ctx.lastBidStrain) && g.combinedPoints >= 10) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return;
    }
    // L14 Partner's 2NT over his minor, our flat six-card minor: notrump, 6NT with A-K-Q.
    if (ctx.highSuit == kNoStrain && ctx.lastBidSuitLength <= 3 && ctx.lastBidStrain <= 'g' &&
        g.bidderHcp >= 6 && ctx.lastCallStrain == kNotrumpLetter && g.callLevel <= '3' &&
        ctx.lastCallLevel == '2' && ctx.theirStrain == kUnset && longMinor(ctx) &&
        ctx.longLength <= 6 && !hasVoid() && !hasSingleton()) {
        const bool solidSix = ctx.longLength == 6 && longCard(ctx, 3) == kQueen;
        ctx.choose(solidSix ? '6' : '1', kNotrumpLetter);
        return;
    }
    // L15 Six of partner's minor: raise it.
    if (ctx.lastBidSuitLength >= 6 && ctx.highSuit == kNoStrain && ctx.lastBidStrain <= 'g' &&
        g.combinedPoints >= 6 && ctx.lastCallStrain != kNotrumpLetter && g.callLevel <= '3' &&
        ctx.theirStrain == kUnset) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return;
    }
    // L16 A flat six-card minor, 10 points and the unbid suit stopped: notrump (not with a
    // strong second card when partner's suit is short in a two-over-one with 13 points).
    const bool strongSecondCardBarred = ctx.lastCallSuitLength <= 2 && ctx.twoOverOne &&
                                        g.combinedPoints >= 13 && longCard(ctx, 2) > kTen;
    if (ctx.longLength == 6 && ctx.highSuit == kNoStrain &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
        g.callLevel <= '3' && ctx.theirStrain == kUnset && g.bidderHcp >= 10 &&
        ctx.savedAStrain != kNotrumpLetter && partnerMadeJumpShift() && longMinor(ctx) &&
        !hasVoid() && firstUnbidSuitStopped() && !hasSingleton() && !strongSecondCardBarred) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // L17 Partner's three-level call above our long suit, which is not our first, and the
    // unbid suit stopped: notrump.
    if (ctx.longLength <= 7 && g.callLevel == '3' && ctx.savedALevel == '1' &&
        ctx.highSuit == kNoStrain && ctx.longSuit != ctx.savedAStrainIndex &&
        ctx.theirStrain == kUnset && ctx.longSuitLetter < ctx.lastCallStrain && !hasVoid() &&
        firstUnbidSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // L18 Shortness, short in partner's suits, and a new five-card or good four-card suit:
    // show it.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if ((ctx.longLength == 6 || ctx.longLength == 7) && ctx.lastCallSuitLength <= 3 &&
        g.callLevel <= '3' && ctx.savedALevel == '1' && ctx.highSuit == kNoStrain &&
        ctx.theirStrain == kUnset && (hasVoid() || hasTwoOrMoreSingletons()) &&
        ctx.lastBidSuitLength <= 2 && newSuit != kNoStrain) {
        ctx.choose(newSuit);
        return;
    }
    // L19 Partner's notrump over his minor, shortness, 10 points and a new major: show it.
    if ((ctx.longLength == 6 || ctx.longLength == 7) && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallSuitLength <= 3 && g.callLevel <= '3' && ctx.savedALevel == '1' &&
        ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset && g.bidderHcp >= 10 &&
        (hasVoid() || hasTwoOrMoreSingletons()) && ctx.lastBidSuitLength <= 3 &&
        ctx.lastBidStrain <= 'g' && isMajorLetter(newSuit)) {
        ctx.choose(newSuit);
        return;
    }
    // L20 Otherwise our first suit again at the cheapest level, settled.
    ctx.choose('1', ctx.savedAStrain);
    g.bidDecidedFlag = 1;
}

}  // namespace

void partnerJumpShiftLaterRules(MainRulesContext& ctx) {
    everyHandRules(ctx);
    // A long suit of six or more with nothing chosen: the long-suit rules; otherwise the
    // shorter-suit rules.
    if (!ctx.decided && ctx.longLength >= 6) {
        longSuitRules(ctx);
    } else {
        partnerJumpShiftShorterSuitRules(ctx);
    }
    partnerJumpShiftClosingRules(ctx);
    // Our double of their save is made: nothing more of the block runs.
    if (ctx.blockEnded) return;

    // The situation ends decided: a pass when no strain was chosen.
    if (ctx.strainToBid == kNoStrain) decidePass(ctx.decided);
    ctx.decided = 1;
}
