// The fifth call's fallback rules 167 to 210: partner's contract after our notrump, our
// two-suited hands, the Advanced-level raises of partner's rebid major, the slam tries in
// partner's suit, our agreed minor, a passed partner's 1NT opening and the long-suit slam moves.
// Two routings stand among them: partner's contract over our notrump goes to the closing
// rules, and a contested auction in which our side has shown no fit to the contested run.
#include "engine/bidding/fifth_call/fallback_late_rule_terms.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Ctx = FifthCallFallbackContext;

// Partner's contract over our notrump, no suit of ours named: the closing rules decide.
bool partnersContractOverOurNotrump(const Ctx& ctx) {
    return ctx.highSuit == kNoStrain && partnersContract() &&
           ctx.savedAStrain != ctx.lastCallStrain && ctx.savedDStrain == kNotrumpLetter &&
           !isGameContract();
}

// The recorded-suit run (rule 188 on) is tried when the auction is ours, a fit or a long or
// short suit is shown, or the bidding is high; the rest is the contested run.
bool recordedSuitRunApplies(const Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool lowContest =
        g.callLevel <= '2' || (g.callLevel == '3' && ctx.theirStrain > g.callStrain);
    return ctx.theirStrain == kUnset || ctx.highSuit != kNoStrain || ctx.longLength > 6 ||
           hasVoid() || ctx.lastCallLength > 3 || ctx.savedALength > 3 ||
           ctx.lastCallStrain == ctx.savedAStrain || !lowContest ||
           (ctx.theirBidStrain == ctx.savedAStrain && ctx.theirBidLevel < ctx.savedALevel);
}

// Two aces, or one with the king at the top of the current suit.
bool acesOrOneWithKing() {
    return aceCount() >= 2 || (aceCount() == 1 && kingInTopTwoOfCurrentSuit());
}

// Our suit raised to saved call A's strain, then the ace ask with the caller's flag.
void raiseAndAskForAces(Ctx& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.askForAces();
}

// Rule 171: partner's meaning given, his one-level suit rebid, less than 20 combined.
void partnersSuitRebidWithMeaning(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // A 5-4-2-2 hand with the unbid suit stopped: notrump.
    if (notFive422() == 0 && firstUnbidSuitStopped()) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    if (ctx.lastCallLength != 2) {
        // Not a doubleton: pass unless game forcing with a balanced hand below game.
        if (ctx.notGameForcing() || ctx.longLength >= 6 || isGameContract()) {
            ctx.passAndMark();
        } else {
            ctx.bidCheapest(kNotrumpLetter);
        }
        return;
    }
    // A doubleton: pass below 19 unless game forcing, else raise partner's suit.
    if (ctx.notGameForcing() && g.combinedPoints < 19) {
        ctx.passAndMark();
    } else {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.lastCallStrain);
    }
}

// Rules 180 to 183: the Advanced level without a two-over-one; partner's three-level rebid of
// his first suit after our jump.
void advancedRaisesOfPartnersSuit(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnersJumpRebid =
        ctx.savedALevel == '1' && ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset &&
        ctx.lastCallStrain == ctx.savedAStrain && ourSideMadeJumpBid() && ctx.lastCallLevel == '3';
    // 180. Three cards headed by the king second and 14 combined: raise.
    if (currentSuitIsSuit() && g.combinedPoints >= 14 && partnersJumpRebid &&
        cardOfCurrentSuit(2) == kKing && !isGameContract() && cardOfCurrentSuit(3) != kNoCard) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 181. His major and ours one-level, a doubleton and 13 combined: raise.
    if (isMajorLetter(ctx.lastCallStrain) && g.combinedPoints >= 13 && partnersJumpRebid &&
        ctx.savedDLevel == '1' && ctx.lastCallLength >= 2) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 182. His major over our repeated minor, below 15 combined, support: raise.
    if (g.combinedPoints < 15 && partnersJumpRebid && isMajorLetter(ctx.lastCallStrain) &&
        ctx.savedDStrain < kHeartLetter && ctx.savedDStrain == ctx.lastBidStrain &&
        (ctx.lastCallLength >= 3 || (ctx.lastCallLength == 2 && cardOfCurrentSuit(1) >= kQueen))) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 183. Otherwise below 15 combined: pass.
    if (g.combinedPoints < 15 && partnersJumpRebid) ctx.passAndMark();
}

// Rule 187: our highest suit 'b' and our saved call D at the three level.
void afterOurThreeLevelRebid(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool jumpRebidOfHisSuit =
        ourSideMadeJumpBid() && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.savedALevel == '1' &&
        ctx.theirStrain == kUnset && ctx.lastCallLevel == '3' && !hasVoid() && !hasSingleton();
    // 187 (a). His major, our good support and three aces: raise and ask for aces.
    if (currentSuitIsSuit() && cardOfCurrentSuit(1) >= kQueen && jumpRebidOfHisSuit &&
        ctx.lastCallLength >= 2 && ctx.lastCallStrain >= kHeartLetter && g.callLevel == '3' &&
        aceCount() >= 3 && g.combinedPoints >= 19) {
        raiseAndAskForAces(ctx, ctx.savedAStrain);
        return;
    }
    // 187 (b). Short in his suit, three suits stopped: notrump.
    if (jumpRebidOfHisSuit && ctx.lastCallLength <= 3 && g.callLevel < '4' &&
        stoppedSuitCount(true) > 2) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
    }
}

// Rules 203 to 207: partner a passed hand.
void passedPartner(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool afterOneNotrump = ctx.savedAIs('1', kNotrumpLetter);
    const bool supportForHisSuit =
        ctx.lastCallLength >= 2 && (ctx.lastCallStrain >= kHeartLetter || ctx.lastCallLength >= 3);
    // 203. Support for his suit with 19 combined: game over his two-level bid, else raise.
    if (g.combinedPoints >= 19 && afterOneNotrump && supportForHisSuit) {
        if (g.callLevel == '2') {
            raiseAndBidOrPassAndMark(ctx, '4', ctx.lastCallStrain);
            setOurJumpBid();
        } else {
            raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastCallStrain);
        }
        return;
    }
    // 204. Short in his suit, balanced with three suits stopped: notrump.
    if (afterOneNotrump && ctx.lastCallLength <= 2 && g.callLevel < '3' &&
        stoppedSuitCount(true) > 2 && isBalanced()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 205. With Drury, after partner's jump shift, a balanced 15: notrump.
    if (g.callLevel < '4' && ctx.theirBidLetter == kUnset && g.auctionCharC == g.actingLetter &&
        afterOneNotrump && g.bidderHcp >= 15 && partnerMadeJumpShift() && isBalanced() &&
        firstUnbidSuitStopped() && ourConvention("myDruryF")) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 206. Support for his suit without the values: pass.
    if (afterOneNotrump && supportForHisSuit) {
        ctx.passAndMark();
        return;
    }
    // 207. Partner passed over their lower bid: our saved call E's suit again with support.
    const char savedE = ourSavedCallE(kCallStrain);
    if (g.callLevel < '4' && ctx.lastCallStrain == kNoStrain && afterOneNotrump &&
        g.callStrain < savedE &&
        (lengthOf(savedE) >= 3 || (lengthOf(savedE) == 2 && cardOf(savedE, 1) >= kQueen)) &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, savedE);
    }
}

// Rule 208: our highest suit 'b' and five spades.
void fiveSpades(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 208 (a). Both majors good, partner's 3NT: the major we have not bid.
    if (cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen &&
        lengthOf(kHeartLetter) >= 5 && cardOf(kHeartLetter, 1) >= kQueen &&
        cardOf(kHeartLetter, 2) >= kTen && ctx.lastCallIs('3', kNotrumpLetter)) {
        ctx.bidAtHeldLevel(ctx.lastBidStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter);
        return;
    }
    // 208 (b). Five-five in the majors after a two-over-one and partner's 2NT: our second suit.
    if (lengthOf(kHeartLetter) >= 5 && ctx.lastBidStrain != ctx.savedDStrain && g.callLevel < '4' &&
        ctx.lastCallIs('2', kNotrumpLetter) && ctx.twoOverOne && g.combinedPoints >= 16) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.savedDStrain);
    }
}

// Rules 188 to 210: the first rules of the recorded-suit run.
void recordedSuitRunFirstRules(Ctx& ctx) {
    AGlobal& g = sharedGlobal();
    const bool quietJumpRebid = ctx.theirStrain == kUnset && ctx.highSuit == kNoStrain &&
                                g.callLevel == '3' && ourSideMadeJumpBid() &&
                                ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength >= 2 &&
                                ctx.savedALevel == '1';
    // 188. After a two-over-one, partner's jump in his suit, a good singleton: the ace ask.
    if (ctx.twoOverOne && quietJumpRebid && g.combinedPoints >= 19 && hasSingleton() &&
        !singletonHonourNotAce() &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && ctx.savedAStrain > kClubLetter && kingInTopTwoOfCurrentSuit())) &&
        !slamAskUnsafe()) {
        raiseAndAskForAces(ctx, ctx.savedAStrain);
        return;
    }
    // 189. Partner's jump in his suit: six with a void and two aces, else raise his major.
    if (quietJumpRebid) {
        if (g.combinedPoints >= 19 && hasVoid() && aceCount() >= 2 &&
            cardOfCurrentSuit(1) != kAce) {
            ctx.raiseAndBid('6', ctx.savedAStrain);
            if (ctx.lastCallLevel == '4') setOurJumpBid();
            return;
        }
        if (g.combinedPoints >= 15 && ctx.savedAStrain >= kHeartLetter &&
            (ctx.longLength < 8 || playingTricksLongSuit() + ctx.longLength < 10 ||
             !theirSideBidFlag())) {
            ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
            return;
        }
    }
    // 190. Partner's 3NT over their bid, a weak hand with a short minor: pass.
    if (ctx.lastCallIs('3', kNotrumpLetter) && ctx.theirStrain != kUnset &&
        ctx.theirStrain != ctx.lastCallStrain && partnersContract() &&
        ctx.theirBidStrain != ctx.savedAStrain && g.bidderHcp < 15 && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.longLength < 7 && ctx.longSuitIsMinor() && ctx.savedAStrain != kNotrumpLetter &&
        !hasVoid()) {
        ctx.passAndMark();
        return;
    }
    // 191. Partner's new suit over their bid after our strong bid, a six-card minor and a
    // minimum: the minor-suit rebid rules choose, and the call is made in their strain.
    if (ctx.strongBidMark && g.callLevel < '4' && partnersContract() &&
        ctx.lastCallStrain != ctx.theirStrain && ctx.theirBidStrain != ctx.savedAStrain &&
        g.bidderPoints < 16 && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.longLength >= 6 && ctx.longSuitIsMinor() && ctx.savedAStrain != kNotrumpLetter &&
        ctx.lastCallLength <= 3 && !checkTheirTransferOrBrozel(false) &&
        (ctx.longLength < 7 || playingTricksLongSuit() + ctx.longLength < 10)) {
        // When they choose nothing the hand goes on with rule 192.
        ctx.callInMinorSuitRebidStrain();
        if (ctx.ended) return;
    }
    // 192. After partner's jump shift, support for his major: raise and ask for aces.
    if (ctx.theirStrain == kUnset && ctx.highSuit == kNoStrain && partnerMadeJumpShift() &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength >= 2 &&
        ctx.savedALevel == '1' && ctx.lastBidStrain == ctx.savedDStrain && g.combinedPoints >= 13 &&
        ctx.savedAStrain >= kHeartLetter &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && (cardOfCurrentSuit(1) >= kQueen || cardOfCurrentSuit(2) >= kQueen))) &&
        !slamAskUnsafe()) {
        raiseAndAskForAces(ctx, ctx.savedAStrain);
        return;
    }
    // 193. Our inverted minor raise, a balanced 13 with the unbid suit stopped: notrump, 3NT
    // with 16 over partner's two-level call.
    if (ourConvention("myZelInvMinorR") && ctx.strongBidMark && g.callLevel < '4' &&
        partnersContract() && ctx.theirStrain == kUnset && isMinorLetter(ctx.highSuit) &&
        g.bidderHcp >= 13 && cardOf(ctx.highSuit, 5) == kNoCard && isBalanced() &&
        ctx.savedALevel == '2' && ctx.savedAStrain == ctx.lastBidStrain &&
        ctx.savedAStrain <= kDiamondLetter && ctx.lastCallStrain != ctx.highSuit &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallStrain != ctx.savedDStrain &&
        firstUnbidSuitStopped()) {
        if (g.callLevel == '2' && g.bidderHcp >= 16) {
            ctx.bid('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.bidCheapest(kNotrumpLetter);
        }
        return;
    }
    // 194. After our jump shift, partner's suit again, a hand without shortness: notrump.
    if (g.bidderHcp < 22 && g.callLevel < '4' && ctx.highSuit == kNoStrain &&
        !ctx.lastCallIs('3', kNotrumpLetter) && ctx.theirStrain == kUnset &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.jumpShift &&
        ctx.lastBidStrain != ctx.savedDStrain && !hasVoid() && !hasSingleton() &&
        firstUnbidSuitStopped()) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 195. Our minor agreed, partner showing it again after our major: raise it with 16.
    if (ctx.highSuit != kNoStrain && ctx.highSuit < kHeartLetter &&
        isPartnersLetter(g.auctionCharB) && ctx.lastCallStrain == ctx.highSuit &&
        ourSideBidFlag() && !isGameContract() && ctx.lastBidStrain > kDiamondLetter &&
        g.combinedPoints >= 16) {
        ctx.bidCheapest(ctx.highSuit);
        return;
    }
    // 196. Partner's notrump, a good six-card major: our major.
    if (ctx.savedDStrain != ctx.longLetter && ctx.theirStrain == kUnset &&
        ctx.lastCallStrain == kNotrumpLetter && g.callLevel < '4' && g.combinedPoints >= 19 &&
        ctx.longSuitIsMajor() && ctx.longLength >= 6 && workRank(ctx.longSuit, 3) == kQueen) {
        ctx.bidCheapest(ctx.longLetter);
        return;
    }
    // 197 and 198: after our two-over-one, partner's new suit below the three level.
    if (ctx.twoOverOne && ctx.highSuit == kNoStrain && ctx.lastBidStrain == ctx.savedDStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && g.callLevel < '3') {
        // 197. No shortness, the unbid suit stopped: notrump.
        if (g.bidderPoints >= 15 && !hasVoid() && !hasSingleton() && firstUnbidSuitStopped()) {
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
        // 198. Balanced without the stopper: preference to his first suit.
        if (isBalanced() && !firstUnbidSuitStopped() &&
            ctx.lastCallLength <= ctx.savedALength + 1) {
            raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
            return;
        }
    }
    // 199. Partner's two-level opening suit again, 22 combined and aces: the ace ask.
    if (g.combinedPoints >= 22 && ctx.savedALevel > '1' && ctx.lastCallLength >= 2 &&
        ctx.lastCallStrain == ctx.savedAStrain &&
        !(g.combinedPoints == 22 && ctx.savedALetter == kDoubledMark && bidderLetterIsOpponent()) &&
        (aceCount() >= 3 || (aceCount() >= 2 && g.curSuit != kClubs) ||
         (aceCount() == 1 && kingInTopTwoOfCurrentSuit())) &&
        !slamAskUnsafe()) {
        raiseAndAskForAces(ctx, ctx.lastCallStrain);
        return;
    }
    // 200. After a two-over-one and partner's notrump, a balanced 18 with three aces: the ace
    // ask, with the convention switches suspended.
    if (ctx.highSuit == kNoStrain && g.bidderHcp >= 18 && ctx.theirStrain == kUnset &&
        g.bidderPoints >= 19 && ctx.twoOverOne && ctx.lastCallStrain == kNotrumpLetter &&
        g.callLevel < '4' && aceCount() >= 3 && isBalanced() && !hasUnsafeDoubletonInUnbidSuit()) {
        suspendConventionSwitches();
        ctx.askForAces();
        return;
    }
    // 201. Support for partner's high opening, a singleton in their suit: the ace ask.
    if (g.callLevel < '5' && (ctx.savedALevel > '2' || ctx.twoOverOne) && g.combinedPoints >= 18 &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength >= 2 &&
        suitWithLength(1) == ctx.theirStrain &&
        (!singletonHonourNotAce() || (ctx.savedALevel > '1' && g.combinedPoints >= 19) ||
         ctx.savedALevel > '2') &&
        acesOrOneWithKing() && theirStage() < 3) {
        raiseAndAskForAces(ctx, ctx.savedAStrain);
        return;
    }
    // 202. Our inverted minor agreed, 19 combined: cue-bid a major ace, hearts first.
    if (g.callLevel < '5' && ourConvention("myZelInvMinorR") &&
        ctx.lastBidStrain == ctx.savedAStrain && ctx.lastBidStrain == ctx.highSuit &&
        ctx.highSuit <= kDiamondLetter && ctx.savedDStrain == ctx.lastCallStrain &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.lastCallStrain != ctx.highSuit &&
        g.combinedPoints >= 19 &&
        (cardOf(kSpadeLetter, 1) == kAce || cardOf(kHeartLetter, 1) == kAce)) {
        const char cue = cardOf(kHeartLetter, 1) == kAce ? kHeartLetter : kSpadeLetter;
        ctx.bidCheapest(cue);
        setSideCueBidMade();
        clearSuitControlFlag(cue);
        return;
    }
    // 203 to 207: partner a passed hand.
    if (partnerIsPassedHand()) {
        passedPartner(ctx);
        if (!ctx.open()) return;
    }
    // 208: five spades.
    if (ctx.highSuit == kNoStrain && lengthOf(kSpadeLetter) >= 5) {
        fiveSpades(ctx);
        if (!ctx.open()) return;
    }
    // 209. Partner asked for aces with Blackwood: the reply. Only a 4NT on record as his ace
    // ask is one.
    if (ctx.savedDStrain != kNotrumpLetter && ctx.lastCallIs('4', kNotrumpLetter) &&
        ourConvention("myBlackWoodF") && blackwoodAsker() == partnerLetter()) {
        answerAceAsk();
        ctx.ended = true;
        return;
    }
    // 210. After partner's jump shift and notrump, a long minor: five of it, or with a void,
    // aces and 17 the slam move in clubs with the convention switches suspended.
    if (g.callLevel < '4' && ctx.longLetter < kHeartLetter && g.combinedPoints >= 17 &&
        ctx.savedDLevel == '1' && ctx.longLength >= 6 && partnerMadeJumpShift() &&
        ctx.highSuit == kNoStrain && ctx.savedDStrain != ctx.longLetter &&
        ctx.savedDStrain != kNotrumpLetter && ctx.lastCallStrain == kNotrumpLetter) {
        if (g.bidderHcp >= 17 && !(ctx.longLetter == kClubLetter && g.callLevel > '2') &&
            hasVoid() &&
            (aceCount() >= 2 || (aceCount() == 1 && workRank(ctx.longSuit, 2) == kKing))) {
            suspendConventionSwitches();
            ctx.bid('4', kClubLetter);
        } else {
            ctx.bid('5', ctx.longLetter);
        }
    }
}

}  // namespace

void fallbackPartnerContractAndSlamTryRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open()) return;

    // Partner's contract over our notrump, no suit of ours: straight to the closing rules.
    if (partnersContractOverOurNotrump(ctx)) {
        fallbackGroupClosingRules(ctx);
        return;
    }

    // 167. Partner's contract in his suit after our notrump, a minimum short in it: pass.
    if (partnersContract() && ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        (ctx.notGameForcing() || isGameContract()) && ctx.savedDStrain == kNotrumpLetter &&
        g.combinedPoints < 16 && ctx.longLength < 6 && ctx.lastCallLength <= 2) {
        ctx.passAndMark();
        return;
    }
    // 168. Partner's meaning given, his one-level suit again, a weak two-suiter: our suit.
    if (g.userCallMeaningA && !isGameContract() && g.bidderPoints < 19 &&
        ctx.savedDStrain >= kHeartLetter && ctx.savedALevel == '1' && g.callLevel > '2' &&
        ctx.highSuit == kNoStrain && (ctx.theirStrain != kUnset || theirSideBidFlag()) &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength <= 1 &&
        twoSuiterBidSuit() <= kDiamondLetter) {
        bidOrPassAndMark(ctx, '1', ctx.lastBidStrain);
        return;
    }
    // 169. Partner's meaning given, his suit again, a two-suiter: our second suit.
    if (g.userCallMeaningA && !isGameContract() && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength <= 1 &&
        twoSuiterBidSuit() != '0') {
        bidOrPassAndMark(ctx, '1', ctx.savedDStrain);
        return;
    }
    // 170. Our suit agreed at the four level after our jump, shortness and 18: the ace ask.
    if (ctx.highSuit != kNoStrain && ctx.lastBidStrain == ctx.savedAStrain &&
        ctx.savedDStrain != ctx.highSuit && (ctx.losers <= 10 || !ourConvention("myHelpSuitGF")) &&
        ourSideMadeJumpBid() && g.callLevel == '4' && ctx.theirStrain == kUnset &&
        g.combinedPoints >= 18 && (hasVoid() || hasSingleton()) && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // 171. Partner's meaning given, his one-level suit again, less than 20 combined.
    if (ctx.lastCallLength <= 2 && g.userCallMeaningA && ctx.savedALevel == '1' &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        g.combinedPoints < 20) {
        partnersSuitRebidWithMeaning(ctx);
        return;
    }
    // 172. Partner's jump shift, game forcing, his suit again, a short minor: notrump.
    if (partnerMadeJumpShift() && g.callLevel < '4' && !ctx.notGameForcing() &&
        ctx.savedDStrain != kNotrumpLetter && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastCallLength >= 1 && ctx.longLength < 7 && ctx.longSuitIsMinor() &&
        firstUnbidSuitStopped()) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 173. The opponents are asking for aces above the four level: pass.
    if (g.callLevel > '4' && theirSlamAskState() != kUnset) {
        ctx.passAndMark();
        return;
    }
    // 174. After our jump shift and partner's notrump, a two-suiter with a major: the suit.
    if (ctx.jumpShift && !ctx.notGameForcing() && g.callLevel < '4' && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == kNotrumpLetter) {
        const char bidFirst = twoSuiterBidSuit();
        const char equalTop = equalTwoSuiterTopSuit();
        if (bidFirst >= kHeartLetter ||
            (equalTop >= kHeartLetter && cardOf(equalTop, 6) != kNoCard)) {
            const char other = unbidSuitFiveOrGoodFourExcept();
            if (other != kNoStrain) {
                ctx.bidCheapest(other);
                return;
            }
        }
    }
    // 175. Partner's notrump over our strong hand, shortness in his first suit: the ace ask.
    if (ctx.lastCallStrain == kNotrumpLetter) {
        const bool jumpShiftAuction =
            g.userCallMeaningA && (g.bidderHcp >= 22 || ctx.longLength >= 6) &&
            partnerMadeJumpShift() &&
            (g.bidderHcp >= 22 || ctx.longLength >= 8 || ctx.lastCallLevel != '3');
        const bool ourJumpInClubs = ctx.lastBidStrain == kClubLetter && ourSideMadeJumpBid() &&
                                    ctx.lastBidStrain == ctx.savedDStrain &&
                                    ctx.savedDLevel == '3' &&
                                    (!partnerIsPassedHand() || g.combinedPoints >= 20);
        if ((jumpShiftAuction || ourJumpInClubs) && g.combinedPoints >= 19 &&
            (suitWithLength(0) == ctx.savedAStrain || suitWithLength(1) == ctx.savedAStrain) &&
            (ctx.lastCallLevel != '3' || !ctx.longSuitIsMinor() || g.combinedPoints >= 22)) {
            ctx.askForAces();
            return;
        }
    }
    // 176. Partner doubled their suit, our minors, balanced with stoppers: notrump, 3NT from
    // the three level.
    if (g.callLevel < '4' && ctx.lastCallLength <= 3 && isPartnersLetter(g.auctionCharB) &&
        ctx.highSuit == kNoStrain && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.savedDStrain == ctx.theirBidStrain &&
        isBalanced() && ctx.stoppedSuits > 2) {
        ctx.bid(g.callLevel > '2' ? '3' : '1', kNotrumpLetter);
        return;
    }
    // 177. After partner's jump shift, a new suit of ours at the four level: it again when it
    // ranks above his, else our first suit.
    if (!g.userCallMeaningA && !isGameContract() && ctx.lastCallLength <= 3 && g.callLevel > '3' &&
        ctx.highSuit == kNoStrain && ctx.lastCallStrain != ctx.savedAStrain &&
        partnerMadeJumpShift()) {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (other == ctx.savedDStrain) {
            bidAtHeldLevelOrPassAndMark(ctx,
                                        other > ctx.lastCallStrain ? other : ctx.lastBidStrain);
            return;
        }
    }
    // 178. After a two-over-one and our 2NT, partner's major again with support: raise.
    if (!isGameContract() && ctx.twoOverOne && g.combinedPoints >= 13 &&
        ctx.savedDIs('2', kNotrumpLetter) && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastCallStrain >= kHeartLetter && ctx.highSuit == kNoStrain &&
        (ctx.lastCallLength >= 3 || (ctx.lastCallLength == 2 && cardOfCurrentSuit(1) >= kJack))) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 179. Partner's three-level major after our jump, a good doubleton and 14: raise.
    if (!isGameContract() && !ctx.twoOverOne && ctx.savedDStrain != ctx.lastBidStrain &&
        g.combinedPoints == 14 && ctx.theirStrain == kUnset && ctx.lastCallLength == 2 &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallStrain >= kHeartLetter &&
        ctx.highSuit == kNoStrain && cardOfCurrentSuit(2) >= kQueen && ourSideMadeJumpBid() &&
        ctx.lastCallLevel == '3') {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
        return;
    }
    // 180 to 183: Advanced level without a two-over-one.
    if (g.levelAdvanced && !ctx.twoOverOne) {
        advancedRaisesOfPartnersSuit(ctx);
        if (!ctx.open()) return;
    }

    // Slam tries.
    // 184. Partner's meaning given, after our jump a singleton honour: pass his game, else
    // raise.
    if (g.userCallMeaningA && g.bidderHcp <= 16 && g.combinedPoints >= 19 && ourSideMadeJumpBid() &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        (isGameContract() || ctx.lastCallLength >= 3) && ctx.theirStrain == kUnset &&
        hasSingleton()) {
        const Rank top = cardOf(suitWithLength(1), 1);
        if (top >= kJack && top <= kKing) {
            if (isGameContract()) {
                ctx.passAndMark();
            } else {
                raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
            }
            return;
        }
    }
    // 185. Partner's meaning given, support and shortness with values: raise and ask.
    if (g.userCallMeaningA && ctx.lastCallLength >= 3 && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == ctx.savedAStrain &&
        (g.combinedPoints >= 22 ||
         (g.combinedPoints >= 19 && ourSideMadeJumpBid() &&
          (ctx.theirStrain == kUnset || g.bidderHcp >= 18 || checkTheirTransferOrBrozel(true)))) &&
        (hasSingleton() || hasVoid()) && acesOrOneWithKing() && !slamAskUnsafe()) {
        raiseAndAskForAces(ctx, ctx.lastCallStrain);
        return;
    }
    // 186. Partner's three-level rebid of his suit after our jump, 22 combined: raise and ask.
    if (g.combinedPoints >= 22 && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ourSideMadeJumpBid() && ctx.lastCallLength >= 2 &&
        ctx.savedALevel == '1' && ctx.theirStrain == kUnset && ctx.lastCallLevel == '3' &&
        acesOrOneWithKing() &&
        (!slamAskUnsafe() || (aceCount() >= 2 && cardOfCurrentSuit(3) == kNoCard))) {
        raiseAndAskForAces(ctx, ctx.savedAStrain);
        return;
    }
    // 187: our highest suit 'b' and saved call D at the three level.
    if (ctx.highSuit == kNoStrain && ctx.savedDLevel == '3') {
        afterOurThreeLevelRebid(ctx);
        if (!ctx.open()) return;
    }

    // A contested auction without a fit or a long or short suit: the contested run.
    if (!recordedSuitRunApplies(ctx)) {
        fallbackGroupContestedRun(ctx);
        return;
    }
    recordedSuitRunFirstRules(ctx);
}
