// The fifth call's fallback rules 123 to 166: a passed partner's one notrump, the five-four hands
// that have not yet named their second suit, six-four hands after our strong opening, doubles
// over the opponents, the rebid after partner's jump shift over our two notrump, the long suit
// and the side suit with honours, cue bids in their suit and the last game-forcing rules.
#include "engine/bidding/fifth_call/fallback_late_rule_terms.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Ctx = FifthCallFallbackContext;

// No jump by our side, no jump shift by either hand, and partner's last call has left the
// strain of saved call A.
bool quietSinceSavedCallA(const Ctx& ctx) {
    return !ourSideMadeJumpBid() && !ctx.jumpShift && ctx.lastCallStrain != ctx.savedAStrain &&
           !partnerMadeJumpShift();
}

// A five-four hand short in partner's last strain, the opponents silent, no game reached.
bool fiveFourBelowGame(const Ctx& ctx) {
    return ctx.lastCallLength <= 2 && isFiveFour() != 0 && ctx.theirStrain == kUnset &&
           !isGameContract();
}

// Neither our strong 2NT nor a weak hand after partner's 1NT rebid.
bool notStrongTwoNotrumpNorWeakOverOneNotrump(const Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    return !(ctx.lastCallIs('2', kNotrumpLetter) && g.bidderHcp >= 16) &&
           !(ctx.savedDIs('1', kNotrumpLetter) && g.bidderHcp < 15);
}

// Rules 124 to 128: our highest suit 'b', the second suit of a five-four hand.
void secondSuitOfFiveFour(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 124. A four-card fit for partner's major after our minor: game in it with 16, else raise.
    if (ctx.lastBidStrain < kHeartLetter && ctx.savedALength >= 4 &&
        ctx.savedAStrain >= kHeartLetter && quietSinceSavedCallA(ctx) && fiveFourBelowGame(ctx) &&
        (g.callLevel < '3' || g.bidderHcp >= 16) && notStrongTwoNotrumpNorWeakOverOneNotrump(ctx)) {
        if (g.combinedPoints >= 16) {
            ctx.raiseAndBid('4', ctx.savedAStrain);
        } else {
            ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        }
        return;
    }
    // 125. Five-four with a void over partner's two-level notrump, weak: the fourth suit.
    if (quietSinceSavedCallA(ctx) && ctx.lastCallStrain == kNotrumpLetter &&
        isFiveFourWithVoid() != 0 && ctx.theirStrain == kUnset && !isGameContract() &&
        g.callLevel == '2' && g.bidderHcp < 14) {
        const char fourth = unbidFourthSuit(false);
        if (fourth != kNoStrain) {
            ctx.bidAtHeldLevel(fourth);
            return;
        }
    }
    // 126 to 128 share their entry test; a hand that passes it is settled by one of them.
    if (!(quietSinceSavedCallA(ctx) && fiveFourBelowGame(ctx) &&
          !(g.callLevel > '2' && g.bidderHcp < 16) &&
          notStrongTwoNotrumpNorWeakOverOneNotrump(ctx))) {
        return;
    }
    // 126. At the one level with 16: saved call D's suit with a jump.
    if (g.callLevel == '1' && g.bidderPoints >= 16) {
        if (!namesStrain(ctx.savedDStrain)) {
            ctx.passAndMark();
            return;
        }
        ctx.bid(ctx.lastBidStrain < g.callStrain ? '3' : '2', ctx.savedDStrain);
        setOurJumpBid();
        return;
    }
    // 127. Minimum hands over partner's notrump or two-level major: pass.
    const bool overOneNotrump = ctx.lastCallIs('1', kNotrumpLetter) && g.bidderHcp < 15 &&
                                ctx.savedAStrain >= kHeartLetter &&
                                ctx.lastBidStrain < kHeartLetter && ctx.longLength < 6;
    const bool overTwoNotrump =
        ctx.lastCallIs('2', kNotrumpLetter) && ctx.theirBidLetter == kUnset && g.bidderHcp < 15 &&
        ctx.savedAStrain >= kHeartLetter && ctx.lastBidStrain < kHeartLetter &&
        ctx.longLength < 6 && !hasVoid();
    const bool overTwoOfAMajor = ctx.lastCallLevel == '2' && ctx.theirBidLetter == kUnset &&
                                 ctx.lastCallLength >= 2 && ctx.lastCallStrain >= kHeartLetter &&
                                 g.bidderHcp < 14 && ctx.savedAIs('1', kNotrumpLetter) &&
                                 ctx.lastBidStrain >= kHeartLetter &&
                                 ctx.savedDStrain < kHeartLetter && !hasVoid();
    if (overOneNotrump || overTwoNotrump || overTwoOfAMajor) {
        ctx.passAndMark();
        return;
    }
    // 128. Otherwise saved call D's suit again, as cheaply as it goes.
    bidOrPassAndMark(ctx, '1', ctx.savedDStrain);
}

// Rules 136 to 139: our highest suit 'b'.
void noSuitAgreedContested(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 136. An opponent's call over our side's new strain: pass a doubled game in our long suit
    // or partner's 3NT over their major; else double them below 18 combined.
    if (ctx.lastCallStrain != ctx.savedAStrain && bidderLetterIsOpponent() &&
        !ctx.lastCallIs('4', kNotrumpLetter)) {
        const bool doubledGameInOurSuit = g.callBidder == kDoubledMark &&
                                          isPartnersLetter(ctx.lastBidLetter) &&
                                          ctx.lastCallStrain == kNoStrain && ctx.longLength >= 7 &&
                                          isGameContract() && ctx.longLetter == g.callStrain;
        const bool partnersNotrumpOverOurMinor =
            ctx.lastCallIs('3', kNotrumpLetter) && ctx.savedDStrain == kNotrumpLetter &&
            isMajorLetter(ctx.savedAStrain) && ctx.lastBidStrain < kHeartLetter &&
            partnersContract() && !hasVoid();
        if (doubledGameInOurSuit || partnersNotrumpOverOurMinor) {
            ctx.passAndMark();
            return;
        }
        if (g.combinedPoints < 18 && !partnersContract()) {
            ctx.doubleOrPass();
            return;
        }
        // Otherwise the minor-suit rebid rules choose, and the call is made in their strain;
        // when they choose nothing the hand goes on with rule 137.
        ctx.callInMinorSuitRebidStrain();
        if (ctx.ended) return;
    }
    // 137. Over their bid, partner's minor again, their suit stopped and 16: notrump.
    if (ctx.theirBidStrain != kUnset && ctx.lastCallLength <= 1 && ctx.longLength <= 6 &&
        ctx.lastCallStrain == ctx.savedAStrain && g.callLevel <= '3' &&
        ctx.savedAStrain <= kDiamondLetter && g.bidderPoints >= 16 &&
        checkTheirTransferOrBrozel(true)) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 138. After partner's notrump opening and rebid, a long major: game in our suit.
    if (g.userCallMeaningA && ctx.savedAStrain == kNotrumpLetter &&
        (ctx.longSuitIsMajor() || ctx.longSuit == 0) && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.longLength >= 6) {
        bidOrPassAndMark(ctx, '4', ctx.lastBidStrain);
        return;
    }
    // 139. Partner's jump shift then our 2NT, an equal two-suiter: pass with less than 14,
    // else a five-card suit nobody has named.
    if (ctx.theirBidLetter == kUnset && ctx.lastCallIs('2', kNotrumpLetter) &&
        ctx.savedAStrain < kHeartLetter && partnerMadeJumpShift() &&
        equalTwoSuiterTopSuit() != '0' && !ourConvention("myACOLF")) {
        if (g.bidderHcp < 14) {
            ctx.passAndMark();
        } else {
            bidAtHeldLevelOrPassAndMark(ctx, chooseUnbidSuit());
        }
    }
}

// Rules 141 to 143: our last call's strain equal to saved call A's strain.
void partnerRepeatedHisSuit(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 141. A minimum with the strong-bid mark after our jump: pass.
    if (g.bidderPoints < 15 && ctx.lastCallLength <= 1 && ctx.strongBidMark &&
        ctx.theirBidLevel == kUnset && ctx.longLength < 7 && ctx.highSuit == kNoStrain &&
        ctx.savedDStrain < ctx.lastBidStrain && ourSideMadeJumpBid()) {
        ctx.passAndMark();
        return;
    }
    // 142. Support for partner's rebid major: raise it.
    const bool quietMark = ctx.theirStrain == kUnset && ctx.strongBidMark;
    const bool jumpedWithMinor = ctx.savedAStrain >= kHeartLetter && quietMark &&
                                 g.callLevel == '3' && ctx.longLength < 9 &&
                                 ctx.highSuit == kNoStrain && ctx.longSuitIsMinor() &&
                                 ourSideMadeJumpBid() && !hasVoid() && !hasSingleton();
    const bool threeCardSupport = isMajorLetter(ctx.savedAStrain) && ctx.lastCallLength >= 3 &&
                                  g.combinedPoints >= 13 && g.bidderHcp < 18 && quietMark &&
                                  g.callLevel < '4' && ctx.longLength < 7 &&
                                  ctx.highSuit == kNoStrain && ctx.longSuitIsMinor();
    const bool doubletonSupport =
        g.combinedPoints >= 15 && quietMark && g.callLevel < '4' && ctx.longLength < 7 &&
        ctx.highSuit == kNoStrain && ctx.lastCallLength >= 2 && ctx.savedAStrain >= kHeartLetter &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.lastBidStrain < kHeartLetter;
    if (jumpedWithMinor || threeCardSupport || doubletonSupport) {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.savedAStrain);
        return;
    }
    // 143. A minimum with the unbid suit stopped: notrump.
    if (g.bidderPoints < 15 && ctx.theirStrain == kUnset && ctx.strongBidMark &&
        g.callLevel < '4' && ctx.highSuit == kNoStrain && firstUnbidSuitStopped() &&
        ctx.longLength < 7 && !hasVoid()) {
        ctx.bidCheapest(kNotrumpLetter);
    }
}

// Rules 146 and 147: the opponents silent, the strong-bid mark set, a six-card minor.
void sixCardMinorAfterStrongBid(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 146. Three-card support for partner's first major: raise it, to game with 16 to 22.
    if (g.callLevel == '3' && ctx.highSuit == kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain != ctx.lastCallStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength == 6 &&
        ctx.lastBidStrain < kHeartLetter && ctx.longSuitIsMinor() && ctx.savedALength >= 3 &&
        ctx.savedAStrain >= kHeartLetter) {
        if (g.combinedPoints >= 16 && g.combinedPoints <= 22) {
            ctx.raiseAndBid('4', ctx.savedAStrain);
        } else {
            ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        }
        return;
    }
    // 147. The unbid suit stopped: notrump.
    if (ctx.highSuit == kNoStrain && g.callLevel == '3' &&
        (ctx.lastCallLevel < '3' || ctx.lastCallStrain != kNotrumpLetter) &&
        !lastCallRepeatsRecordedSuit() && ctx.lastCallStrain != ctx.savedAStrain &&
        firstUnbidSuitStopped() && ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength == 6 &&
        !hasVoid()) {
        ctx.bidCheapest(kNotrumpLetter);
    }
}

// Rule 153's long-suit test, up to its list of alternatives; rule 155 repeats it. The test
// of partner's recorded suit moves the current suit back to our last call's strain.
bool longSuitWithHonouredSide(const Ctx& ctx) {
    if (!(ctx.longLength >= 6 || equalTwoSuiterTopSuit() != '0')) return false;
    if (lastCallRepeatsRecordedSuit()) return false;
    const char side = firstSideSuitWithHonour();
    if (side == kNoStrain || isSixFour() != 0) return false;
    return !ctx.longSuitIsMinor() || ctx.longLength >= 8 || ctx.lastCallStrain == kNotrumpLetter ||
           ctx.lastCallStrain == ctx.savedAStrain || hasVoid() || side >= kHeartLetter;
}

// Rules 151 and 152: the strong-bid mark set, below the four level.
void strongBidMarkBelowGame(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 151. After partner's 1NT opening, three cards in his last suit and a minimum: raise it.
    if (ctx.highSuit == kNoStrain && g.bidderHcp < 15 && ctx.savedAIs('1', kNotrumpLetter) &&
        ctx.lastBidStrain != ctx.savedDStrain && ctx.theirStrain == kUnset && g.bidderPoints < 16 &&
        ctx.lastCallStrain != kNotrumpLetter && !ourConvention("myForcing1NTF") &&
        ctx.lastCallLength >= 3) {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.lastCallStrain);
        return;
    }
    // 152. A long minor with a side suit and playing tricks: the minor again.
    if (ctx.theirBidLetter == kUnset && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        (ctx.longLength >= 6 || equalTwoSuiterTopSuit() != '0') && !lastCallRepeatsRecordedSuit()) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain && side < kHeartLetter && isSixFour() == 0 && ctx.longLength >= 7 &&
            ctx.longSuitIsMinor() && playingTricksLongSuit() + ctx.longLength >= 11) {
            ctx.bidAtHeldLevel(ctx.longLetter);
        }
    }
}

// Rule 161: our highest suit 'b', a six-card longest suit, our last bid in a minor.
void sixCardSuitAfterOurMinor(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnersMajorWithValues =
        g.combinedPoints >= 16 && ctx.lastCallLength >= 3 && ctx.lastCallStrain >= kHeartLetter;
    // 161 (a). Three-card support for partner's first major too: raise that one.
    if (partnersMajorWithValues && ctx.savedDStrain == ctx.lastBidStrain && !isGameContract() &&
        ctx.savedAStrain != ctx.lastCallStrain && ctx.savedALength >= 3 &&
        ctx.lastCallLength <= 3) {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.savedAStrain);
        return;
    }
    // 161 (b). A strong hand with the unbid suit stopped: notrump.
    if (g.combinedPoints >= 19 && g.bidderHcp >= 16 && ctx.lastCallLength <= 3 &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastBidStrain == ctx.savedDStrain &&
        g.callLevel < '4' && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.lastCallStrain != kNotrumpLetter && !hasVoid() &&
        firstUnbidSuitStopped()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 161 (c). Three-card support for partner's second major: raise it.
    if (partnersMajorWithValues && isMajorLetter(ctx.savedAStrain) &&
        ctx.savedAStrain != ctx.lastCallStrain && ctx.savedDStrain == ctx.lastBidStrain &&
        !isGameContract()) {
        ctx.raiseAndBid('1', ctx.lastCallStrain);
    }
}

}  // namespace

void fallbackPassedPartnerAndTwoSuiterRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open()) return;

    // 123. Partner passed, then rebid 1NT to our five-four: our second suit with 16.
    if (partnerIsPassedHand() && ctx.highSuit == kNoStrain && quietSinceSavedCallA(ctx) &&
        fiveFourBelowGame(ctx) && g.callLevel < '3' && ctx.savedAIs('1', kNotrumpLetter) &&
        g.bidderHcp >= 16 && ctx.savedDStrain < ctx.lastBidStrain) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.savedDStrain);
        return;
    }

    // 124 to 128, skipped when a call has given partner's meaning.
    if (ctx.highSuit == kNoStrain && !g.userCallMeaningA) {
        secondSuitOfFiveFour(ctx);
        if (!ctx.open()) return;
    }

    const bool strongOpening = ourStrongOpeningMark() != 0;
    // 129. After our strong opening, a six-four with a minor side suit: notrump with Acol.
    if (strongOpening && ourConvention("myACOLF") && ctx.highSuit == kNoStrain &&
        g.callLevel < '4' && ctx.lastCallLength <= 2 && ctx.lastBidStrain < kHeartLetter &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.savedAStrain != kNotrumpLetter &&
        isSixFour() != 0) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain && side < kHeartLetter && !hasVoid()) {
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
    }
    // 130. After our strong opening, a six-four: the side suit with honours.
    if (strongOpening && ctx.highSuit == kNoStrain && ctx.lastCallLength <= 2 && isSixFour() != 0) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain) {
            ctx.bidCheapest(side);
            return;
        }
    }
    // 131. Advanced: a six-card suit and stoppers, partner repeating his suit: notrump. All
    // four suits stopped counts partner's suit too (the working count leaves it out), or three
    // with his suit the one not stopped.
    if (g.levelAdvanced && !ctx.lastCallIs('3', kNotrumpLetter) && g.callLevel < '4' &&
        ctx.lastCallStrain == ctx.savedAStrain && g.bidderPoints >= 16 && g.combinedPoints < 19 &&
        ctx.lastCallLength <= 1 && ctx.longLength == 6 &&
        (stoppedSuitCount(true) == 4 || (ctx.stoppedSuits == 3 && !partnerLastCallSuitStopped()))) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 132. Over their bid, a two-suiter short in partner's suit, their suit unstopped: our
    // other suit.
    if (ctx.theirBidStrain != kUnset && ctx.highSuit == kNoStrain && g.bidderPoints >= 16 &&
        twoSuiterBidSuit() != '0') {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (other != kNoStrain && ctx.lastCallStrain == ctx.savedAStrain &&
            ctx.lastCallLength <= 1 && !checkTheirTransferOrBrozel(true)) {
            ctx.bidCheapest(other);
            return;
        }
    }
    // 133. After our jump shift and partner's 3NT, a good long major: our suit again.
    if (ctx.theirBidStrain == kUnset && ctx.highSuit == kNoStrain && ctx.longSuitIsMajor() &&
        ctx.longLength >= 6 && g.bidderPoints >= 19 && ctx.jumpShift &&
        ctx.lastCallIs('3', kNotrumpLetter) && g.callLevel == '3' &&
        workRank(ctx.longSuit, 4) >= kTen) {
        bidOrPassAndMark(ctx, '1', ctx.lastBidStrain);
        return;
    }
    // 134. Advanced, strong-bid mark: the side suit with honours is partner's first suit.
    if (g.levelAdvanced && ctx.strongBidMark && ctx.theirBidStrain == kUnset &&
        ctx.highSuit == kNoStrain && isSixFour() != 0 &&
        firstSideSuitWithHonour() == ctx.savedAStrain) {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.savedAStrain);
        return;
    }
    // 135. After our 3NT and partner's pass, a weak hand doubles the opponents' bid.
    if (ourSavedCallE(kCallStrain) == kNotrumpLetter && ourSavedCallE(kCallLevel) == '3' &&
        ctx.lastCallStrain == kNoStrain && g.bidderPoints < 16 &&
        ctx.savedALetter != ctx.lastBidLetter && !isPartnersLetter(g.callBidder) &&
        g.callBidder != g.actingLetter && !isDoubledMark(g.callBidder)) {
        ctx.doubleOrPass();
        return;
    }

    // 136 to 139: our highest suit 'b'.
    if (ctx.highSuit == kNoStrain) {
        noSuitAgreedContested(ctx);
        if (!ctx.open()) return;
    }

    // 140. Partner's jump shift then our 2NT with a minor or no long suit, or partner's 3NT
    // after a two-over-one in a minor: notrump.
    const bool afterJumpShift =
        ctx.lastCallIs('2', kNotrumpLetter) && ctx.highSuit == kNoStrain && g.callLevel < '4' &&
        partnerMadeJumpShift() &&
        (ctx.longSuit == 0 || (ctx.longSuitIsMinor() && ctx.longLength < 7)) &&
        g.bidderPoints >= 14 && !hasVoid();
    if (afterJumpShift ||
        (ctx.lastCallStrain <= kDiamondLetter && ctx.twoOverOne && g.callLevel < '4' &&
         ctx.highSuit == kNoStrain && firstUnbidSuitStopped() &&
         ctx.savedAStrain <= kDiamondLetter && ctx.savedAStrain != ctx.lastCallStrain &&
         ctx.savedDStrain == kNotrumpLetter && g.bidderPoints >= 14)) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }

    // 141 to 143: partner's last call in the strain of saved call A.
    if (ctx.lastCallStrain == ctx.savedAStrain) {
        partnerRepeatedHisSuit(ctx);
        if (!ctx.open()) return;
    }

    // 144. Partner's notrump opening, our minor repeated, a minimum: pass.
    if (ctx.theirBidStrain == kUnset && ctx.strongBidMark && g.callLevel == '3' &&
        ctx.savedAStrain == kNotrumpLetter && g.bidderHcp < 16 && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != kNotrumpLetter && !lastCallRepeatsRecordedSuit() &&
        ctx.savedALevel == '1' && ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength < 7 &&
        ctx.lastCallLength >= 2) {
        ctx.passAndMark();
        return;
    }
    // 145. A six-card suit repeated, a minimum: a higher unbid suit of five or a good four.
    if (ctx.lastCallLength <= 2 && ctx.strongBidMark && ctx.savedALength <= 2 && g.bidderHcp < 15 &&
        ctx.theirBidLetter == kUnset && ctx.highSuit == kNoStrain && g.callLevel == '3' &&
        (ctx.lastCallLevel < '3' || ctx.lastCallStrain != kNotrumpLetter) &&
        !lastCallRepeatsRecordedSuit() && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength == 6) {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (other != kNoStrain && other > ctx.lastCallStrain) {
            ctx.bidCheapest(other);
            return;
        }
    }

    // 146 and 147: the opponents silent, the strong-bid mark set.
    if (ctx.theirBidStrain == kUnset && ctx.strongBidMark) {
        sixCardMinorAfterStrongBid(ctx);
        if (!ctx.open()) return;
    }

    // 148. Partner's meaning given, a long suit after his one-level rebid: our suit again.
    if (g.userCallMeaningA && ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLength <= 1 &&
        ourSideMadeJumpBid() && ctx.highSuit == kNoStrain && g.callLevel == '3' &&
        ctx.longLength >= 6 && ctx.savedALevel == '1' && ctx.lastBidStrain != ctx.savedDStrain &&
        firstOtherFiveCardSuit() == '0') {
        bidOrPassAndMark(ctx, '1', ctx.lastBidStrain);
        return;
    }
    // 149. Partner's 3NT after our jump, no slam values; or, Advanced, partner's 4NT after his
    // jump shift without a fit: pass.
    const bool partnersNotrumpGame =
        ctx.lastCallIs('3', kNotrumpLetter) && g.bidderHcp < 20 &&
        (ctx.longLength < 6 || (ctx.longLength < 7 && ctx.longSuitIsMinor())) &&
        ctx.highSuit == kNoStrain && g.callLevel < '4' && ourSideMadeJumpBid() &&
        ctx.savedDStrain == kNotrumpLetter;
    if (partnersNotrumpGame ||
        (g.levelAdvanced && g.combinedPoints < 22 && ctx.strongBidMark &&
         ctx.theirBidStrain == kUnset && ctx.highSuit == kNoStrain &&
         ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallStrain == ctx.savedAStrain &&
         ctx.lastBidStrain != ctx.savedDStrain && ctx.savedDStrain != kNotrumpLetter &&
         firstSideSuitWithHonour() != kNoStrain && ctx.lastCallLevel == '4' &&
         ctx.savedALevel == '2' && ourSideMadeJumpBid() && partnerMadeJumpShift())) {
        ctx.passAndMark();
        return;
    }
    // 150. In a contested auction, a very long suit with playing tricks: the suit.
    if (g.callLevel < '6' && ctx.strongBidMark && ctx.theirBidLetter != kUnset &&
        theirSavedCallA(kCallLetter) != kUnset && ctx.highSuit == kNoStrain &&
        !ctx.lastCallIs('4', kNotrumpLetter) && ctx.longLength >= 8 &&
        playingTricksLongSuit() + ctx.longLength >= 10) {
        ctx.bidCheapest(ctx.longLetter);
        return;
    }

    // 151 and 152: the strong-bid mark set, below the four level.
    if (ctx.strongBidMark && g.callLevel < '4') {
        strongBidMarkBelowGame(ctx);
        if (!ctx.open()) return;
    }

    // 153. A passed partner's suit after our long suit with a side suit, a minimum: pass.
    if (ctx.highSuit == kNoStrain && ctx.theirBidLetter == kUnset &&
        !ctx.lastCallIs('4', kNotrumpLetter) && longSuitWithHonouredSide(ctx) &&
        !isGameContract() && g.auctionCharC == g.actingLetter && partnerIsPassedHand() &&
        ctx.lastCallLength == 0 && g.bidderHcp < 16 && ctx.lastCallStrain == ctx.savedAStrain) {
        ctx.passAndMark();
        return;
    }
    // 154. A long minor with a side suit after our jump, the unbid suit stopped: notrump.
    if (ctx.highSuit == kNoStrain && ctx.theirBidLetter == kUnset && ctx.strongBidMark &&
        ctx.savedDLevel == '3' && g.callLevel == '3' && ctx.longLength < 8 &&
        !lastCallRepeatsRecordedSuit() && ctx.longSuitIsMinor() &&
        firstSideSuitWithHonour() != kNoStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.savedAStrain != kNotrumpLetter &&
        firstUnbidSuitStopped() && ourSideMadeJumpBid()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 155. A long suit with a side suit headed by honours: the side suit, not clubs over 3NT.
    if (ctx.highSuit == kNoStrain && ctx.theirBidLetter == kUnset && ctx.strongBidMark &&
        !ctx.lastCallIs('4', kNotrumpLetter) && longSuitWithHonouredSide(ctx)) {
        const char side = firstSideSuitWithHonour();
        if (!(currentCallIs('3', kNotrumpLetter) && side == kClubLetter)) {
            ctx.bidCheapest(side);
            return;
        }
    }
    // 156. Partner's notrump rebid, a strong hand with stoppers: notrump, 3NT over his 1NT.
    if (ctx.longLength < 7 && ctx.lastCallStrain == kNotrumpLetter && ctx.highSuit == kNoStrain &&
        g.callLevel < '4' &&
        ((ctx.stoppedSuits > 2 && ctx.lastCallLevel == '2') ||
         (ctx.stoppedSuits > 2 && ctx.lastCallLevel == '1' && firstUnbidSuitStopped())) &&
        !partnerIsPassedHand() && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && g.bidderPoints >= 19) {
        ctx.bid(ctx.lastCallIs('1', kNotrumpLetter) ? '3' : '1', kNotrumpLetter);
        return;
    }
    // 157. Partner's 3NT after his jump shift, a good long suit, shortness and aces: the slam
    // move in clubs, with the convention switches suspended.
    if (ctx.longLength >= 6 && workRank(ctx.longSuit, 1) >= kJack &&
        ctx.lastCallIs('3', kNotrumpLetter) && ctx.highSuit == kNoStrain && g.callLevel == '3' &&
        ctx.stoppedSuits > 2 && firstUnbidSuitStopped() && !partnerIsPassedHand() &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.savedDStrain != ctx.lastBidStrain &&
        g.combinedPoints >= 17 && (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) &&
        (aceCount() >= 3 || (aceCount() >= 2 && hasVoid())) && partnerMadeJumpShift()) {
        suspendConventionSwitches();
        ctx.bidAtHeldLevel(kClubLetter);
        return;
    }
    // 158. A two-suiter with 22 combined: our second suit, jumping over partner's low bid.
    if (g.callLevel < '4' && ctx.highSuit == kNoStrain && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && g.combinedPoints >= 22 && !partnerIsPassedHand() &&
        !lhoIsPassedHand() && checkTheirTransferOrBrozel(true) && twoSuiterBidSuit() != '0') {
        if (!namesStrain(ctx.savedDStrain)) {
            ctx.passAndMark();
        } else if (partnersContract() && g.callLevel < '3') {
            ctx.bid('4', ctx.savedDStrain);
            setOurJumpBid();
        } else {
            ctx.bidCheapest(ctx.savedDStrain);
        }
        return;
    }
    // 159. A strong hand over their bid: the cue bid in their suit, forcing to game.
    if (ctx.lastCallLength <= 3 && g.callLevel < '4' && ctx.highSuit == kNoStrain &&
        !partnerIsPassedHand() && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && g.bidderPoints >= 19 && ctx.longLength < 7 &&
        isStrainChar(ctx.theirBidStrain) &&
        !(ctx.lastCallIs('3', kNotrumpLetter) && ctx.longSuitIsMinor() && g.bidderHcp < 18 &&
          !hasVoid() && !hasSingleton())) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        bidOrPassAndMark(ctx, '1', ctx.theirBidStrain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // 160. After our Stayman, a weak hand over their three-level bid: pass.
    if (ctx.stayman && g.callLevel == '3' && ctx.highSuit == kNoStrain && g.bidderPoints < 10 &&
        isPartnersLetter(ourSeatMark()) && g.callBidder != g.actingLetter &&
        !isPartnersLetter(g.callBidder)) {
        ctx.passAndMark();
        return;
    }

    // 161: our highest suit 'b', a six-card longest suit, our last bid in a minor.
    if (ctx.highSuit == kNoStrain && ctx.longLength == 6 && ctx.lastBidStrain <= kDiamondLetter) {
        sixCardSuitAfterOurMinor(ctx);
        if (!ctx.open()) return;
    }

    // 162 and 163: the three level, our suit agreed, their three-level call: pass a minimum.
    if (g.callLevel == '3') {
        const bool theyCompeteAtThree = ctx.highSuit != kNoStrain &&
                                        ctx.lastBidStrain != ctx.highSuit && theirSideBidFlag() &&
                                        theirSavedCallD(kCallLevel) == '3';
        // 162. Partner's three-level call, less than 16 combined.
        if (g.combinedPoints < 16 && theyCompeteAtThree && ctx.lastCallLevel == '3') {
            ctx.passAndMark();
            return;
        }
        // 163. Partner passed our own bid, at most 15 combined.
        if (g.combinedPoints <= 15 && theyCompeteAtThree && ctx.lastBidLetter == g.actingLetter &&
            ctx.lastCallStrain == kNoStrain) {
            ctx.passAndMark();
            return;
        }
    }

    // 164. Game forcing, the opponents defending against partner's notrump: a very good long
    // suit above partner's strain, else pass.
    if (g.callLevel < '4' && ctx.highSuit == kNoStrain && !ctx.notGameForcing() &&
        theirSideBidFlag() && theirSavedCallA(kCallLetter) == ctx.theirBidLetter &&
        theirSavedCallA(kCallStrain) == kNotrumpLetter) {
        const Rank second = workRank(ctx.longSuit, 2);
        if (ctx.longLetter > ctx.lastCallStrain && ctx.lastCallLength <= 1 && ctx.longLength >= 6 &&
            (second == kKing ||
             (ctx.longLength >= 7 && second >= kTen && workRank(ctx.longSuit, 1) >= kQueen))) {
            ctx.bidCheapest(ctx.longLetter);
        } else {
            ctx.passAndMark();
        }
        return;
    }
    // 165. Game forcing at the three level, short in partner's minor: notrump.
    if (!ctx.notGameForcing() && g.callLevel == '3' && ctx.highSuit == kNoStrain &&
        ctx.theirBidLetter == kUnset && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.lastCallLength <= 1 && ctx.longLength < 7 &&
        (ctx.theirStrain == kUnset || firstUnbidSuitStopped())) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 166. Partner's game after our notrump, their suit his first: ask for aces. They must
    // have bid a suit: an unsaved call A and their missing suit bid are both blank.
    if (ctx.savedDStrain == kNotrumpLetter && partnersContract() && ctx.highSuit != kNoStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && !ctx.notGameForcing() && isGameContract() &&
        isSuitLetter(ctx.theirStrain) && ctx.savedAStrain == ctx.theirStrain) {
        ctx.askForAces();
    }
}
