// The fall-back rules of the suit group of the continuation with splinters (section G): every
// hand no earlier section decided, above all the middle-strength hands (16 to 18 points
// counting shortness) and the strong flat hands. The ordinary raises of partner's suit, notrump
// with their suits stopped, a new suit of our own, the cue bid and the passes; a hand that
// reaches the end with nothing chosen passes.
#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/continuations/splinters_strong_terms.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/responder_rebid/side_suit_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

using namespace splinter_terms;

namespace {

// Partner's suit again at `level` ('1' the cheapest); the closing bookkeeping raises our
// highest suit named to it.
void raisePartner(SplinterContext& ctx, char level = '1') {
    splinterBidAt(ctx, level, ctx.partnerStrain);
}
void notrump(SplinterContext& ctx, char level = '1') {
    splinterBidAt(ctx, level, kNotrumpLetter);
}
// 2NT, noted as a jump shift over a one-level call.
void twoNotrump(SplinterContext& ctx) {
    if (level() == '1') setJumpShift(kNotrumpLetter);
    notrump(ctx, '2');
}
bool fourThreeThreeThree() {
    return notFour333() == 0;
}
bool longSuitMinorOrTied(const SplinterContext& ctx) {
    return longSuitMinor(ctx) || ctx.longSuit == kNoSuit;
}
// Partner bid a suit (his strain index 1 to 4).
bool partnerSuitCall() {
    return partnerLastCallStrainIndex() >= 1;
}
// Our side's last call at `level` or lower.
bool ourLastLevelAtMost(char lastLevel) {
    return ourLastCall(kCallLevel) <= lastLevel;
}
bool auctionCharCOurs() {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharC == g.actingLetter;
}
// The redouble came from an opponent (or from us): set and not partner's.
bool redoubleNotPartners() {
    const char r = sharedGlobal().redoublerLetter;
    return isSetLetter(r) && r != partnerLetter();
}
// The current call was made by an opponent, doubled or not, but not redoubled.
bool theirCallNotRedoubled() {
    const AGlobal& g = sharedGlobal();
    return isSetLetter(g.callBidder) && g.callBidder != kRedoubledMark &&
           g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
}
// The king as the first or second card of partner's suit.
bool partnersKingHigh(const SplinterContext& ctx) {
    return partnerCard(ctx, 1) == kKing || partnerCard(ctx, 2) == kKing;
}

// Their last bid is in a suit, the hand's first suit of `length` cards.
bool theirSuitHasLength(const SplinterContext& ctx, std::int32_t length) {
    return isSuitLetter(ctx.theirBidStrain) && suitWithLength(length) == ctx.theirBidStrain;
}
// A singleton that is the ace or a low card.
bool goodSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// G5: a fit for partner with a long-suitless hand of up to 18 points counting shortness.
void raiseWithFit(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t pws = ctx.pointsWithShortness;
    // Rule G5a. Partner's low-level call, no redouble: raise him; game in his major with 19
    // combined opposite a passed hand.
    if (!isSetLetter(g.redoublerLetter) && currentByPartner() && level() <= '2' && pws >= 16 &&
        !ourSideMadeJumpBid()) {
        const bool game = combined() >= 19 && partnerMajor(ctx) && partnerIsPassedHand();
        raisePartner(ctx, game ? '4' : '1');
        return;
    }
    // Rule G5b. Their redouble, their low call below partner's suit, four trumps and shortness.
    if (redoubleNotPartners() && theirCallNotRedoubled() &&
        (level() == '1' || (level() == '2' && strain() <= ctx.partnerStrain)) &&
        ctx.lastCallSuitLength >= 4 && (pws == 17 || pws == 18) && shortSomewhere()) {
        raisePartner(ctx);
        return;
    }
    // Rule G5c.
    if (redoubleNotPartners()) {
        splinterPass();
        return;
    }
    // Rule G5d.
    if (currentByPartner() && !ourSideMadeJumpBid() && combined() <= 18) {
        splinterPass();
        return;
    }
    // Rule G5e. Their jump raise by the same opponent, their suit not well held: the double
    // with two cards or fewer in it, else the raise.
    if (g.levelAdvanced && currentCallByOpponent() && level() <= '3' &&
        strain() == ctx.theirBidStrain && pws >= 17 && g.callBidder == ctx.theirCallABidder &&
        theirSideMadeJumpBid() && !doubleStopper(true) && cardsInTheirSuit() <= 2) {
        splinterDoubleWithoutMark();
        return;
    }
    // Rule G5f.
    raisePartner(ctx);
}

// G11: four of partner's suit. The raise, game in his major with 19 combined, a jump in his
// minor or with five trumps, and the passes that stand in for a raise going nowhere.
void raiseWithFourTrumps(SplinterContext& ctx) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const char ourLast = ourLastCall(kCallLevel);
    raiseOurHighestSuitBid(ctx.partnerStrain);
    if (combined() >= 19 && partnerMajor(ctx)) {
        raisePartner(ctx, '4');
        return;
    }
    // Over their three-level call above partner's suit after our own three-level call.
    if (currentCallByOpponent() && level() >= '3' && pws <= 18 && ourLast == '3' &&
        ctx.partnerStrain < strain() && !ourSideFlagF()) {
        splinterPass();
        return;
    }
    // The jump raise.
    if ((partnerMinor(ctx) && combined() >= 19 && ctx.losingTricks < 11) ||
        (ctx.lastCallSuitLength >= 5 && currentByPartner() && level() == '1' && partnerMajor(ctx) &&
         pws >= 17 && stopper(true))) {
        jumpRaisePartner(ctx);
        return;
    }
    // The simple raise, or a pass where it would add nothing.
    const bool overTheirFourAfterMinor = level() == '4' && isSetLetter(ctx.theirCallAStrain) &&
                                         currentByPartner() && combined() <= 17 &&
                                         partnerMinor(ctx) && !ourSideFlagF();
    const bool partnersThreeLevel =
        currentByPartner() && level() >= '3' && pws < 18 && ourLast == '3' && ourSideFlagF();
    const bool partnersOneLevel =
        currentByPartner() && level() == '1' && ctx.lastCallSuitLength == 4 && pws < 17;
    if (overTheirFourAfterMinor || partnersThreeLevel || partnersOneLevel) {
        splinterPass();
        return;
    }
    raisePartner(ctx);
}

// G1-G11: the two-suiters, the raises and the notrump bids. True when a rule ended the turn.
bool firstRules(SplinterContext& ctx, bool strong) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool noGame = !isGameContract();
    const char top = equalTwoSuiterTopSuit();
    // Rule G1. A major-suit two-suiter opposite partner's minor: the top major.
    if (points() >= 16 && isMajorLetter(top) && partnerMinor(ctx)) {
        splinterBidAt(ctx, '1', top);
        return true;
    }
    // Rule G2. After our negative double of their major: the other major with five cards.
    if (auctionCharCOurs() && ourLastLevelAtMost('2') && isMajorLetter(ctx.theirBidStrain) &&
        pws >= 16 && ctx.losingTricks <= 11 && support <= 3 && noGame &&
        ctx.freeSuit == otherMajorThanTheirLastBid()) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule G3. Both their suits stopped opposite a passed partner's minor: notrump.
    if (support <= 3 && currentByPartner() && level() <= '3' && isSetLetter(ctx.theirCallABidder) &&
        ctx.theirCallAStrain != ctx.theirBidStrain && auctionCharCOurs() &&
        ctx.longSuit != kNoSuit && ctx.losingTricks <= 12 && pws <= 18 && partnerMinor(ctx) &&
        noGame && partnerIsPassedHand() && stopper(true) && stopper(false) && !hasVoid()) {
        notrump(ctx);
        return true;
    }
    // Rule G4. After our negative double, 16 high-card points opposite partner's call: the
    // cue bid in their last strain. Over their notrump alone there is no suit of theirs to
    // cue-bid, and the rule does not fire (a cue bid of nothing would pass partner's call).
    if (hasCall(ctx) && hcp() >= 16 && currentByPartner() && auctionCharCOurs() &&
        ctx.longSuit != kNoSuit && ctx.losingTricks <= 12 && pws <= 19 && noGame &&
        isSuitLetter(theirLastBidStrain())) {
        splinterCueBid(ctx, theirLastBidStrain());
        return true;
    }
    // Rule G5. A fit for partner without a long suit, up to 18 points counting shortness.
    if ((level() <= '3' || (level() == '4' && strain() < ctx.partnerStrain)) &&
        ctx.longSuit == kNoSuit && ctx.losingTricks <= 12 && pws <= 18 &&
        (support >= 4 || (support == 3 && partnerCard(ctx, 1) >= kJack))) {
        raiseWithFit(ctx);
        return true;
    }
    // Rule G6. Negative doubles off, their high minor, short in partner's suit opposite a
    // passed partner after our double: the other major.
    const bool afterOurDoubleOppositePassedHand = noGame && partnerSuitCall() && pws <= 24 &&
                                                  partnerIsPassedHand() && rhoPassedSinceMyBid() &&
                                                  ourSavedCallA(kCallLetter) == kDoubledMark;
    if (!ourConvention("myNegDblF") && ctx.theirBidLevel >= '3' && support <= 2 &&
        isMinorLetter(ctx.theirBidStrain) && afterOurDoubleOppositePassedHand) {
        splinterBidAt(ctx, '1', ctx.partnerStrain == kHeartLetter ? kSpadeLetter : kHeartLetter);
        return true;
    }
    // Rule G7.
    if (afterOurDoubleOppositePassedHand) {
        splinterPass();
        return true;
    }
    // Rule G8. Five good spades over their three-level call in a minor, three of partner's
    // hearts: spades.
    if (level() == '3' && isSetLetter(ctx.theirCallAStrain) && isMinorLetter(ctx.theirBidStrain) &&
        pws >= 17 && pws <= 22 && support == 3 && ctx.partnerStrain == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 5 && cardOf(kSpadeLetter, 3) >= kTen) {
        splinterBidAt(ctx, '1', kSpadeLetter);
        return true;
    }
    // Rule G9.
    if (level() == '3' && isSetLetter(ctx.theirCallAStrain) && pws <= 22 && support == 3 &&
        partnerSuitCall() && partnerCard(ctx, 1) >= kJack) {
        splinterPass();
        return true;
    }
    // Rule G10. A balanced hand with three suits and both of theirs stopped: 3NT, or the
    // cheapest notrump over a three-level call.
    if (partnerSuitCall() && ctx.stoppedSuits >= 3 && namesStrain(ctx.theirCallAStrain) &&
        level() <= '3' && isBalanced() && (strong || (pws >= 18 && fourThreeThreeThree())) &&
        stopper(true) && stopper(false) && !currentCallIs('3', kNotrumpLetter)) {
        notrump(ctx, level() < '3' ? '3' : '1');
        return true;
    }
    // Rule G11. Four of partner's suit below game.
    if (support >= 4 && noGame) {
        raiseWithFourTrumps(ctx);
        return true;
    }
    return false;
}

// G12-G18: a long minor, 2NT and the passes of a balanced hand, notrump over their one-level
// call, and a long suit of our own. True when a rule ended the turn.
bool longSuitRules(SplinterContext& ctx) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool noGame = !isGameContract();
    const bool theirCallA = isSetLetter(ctx.theirCallABidder);
    const char longStrain = ctx.longSuitStrain;
    // Rule G12. After our negative double, a good long minor without their suit well held.
    if (auctionCharCOurs() && support <= 3 && ctx.longSuitLength >= 5 && longSuitMinor(ctx) &&
        workRank(ctx.longSuit, 4) >= kTen && !theirCallA && hasCall(ctx) && pws >= 16 &&
        ourLastLevelAtMost('2') && !doubleStopper(true)) {
        splinterBidAt(ctx, '1', longStrain);
        return true;
    }
    // Rule G13.
    if (!theirCallA && support <= 3 && longSuitMinorOrTied(ctx) && hasCall(ctx) && points() <= 15 &&
        ourLastCall(kCallLevel) == '1' && isBalanced()) {
        splinterPass();
        return true;
    }
    // Rule G14. Balanced with their suit stopped: 2NT.
    if (support <= 3 && longSuitMinorOrTied(ctx) && !theirCallA && hasCall(ctx) && pws >= 16 &&
        ourLastLevelAtMost('2') && stopper(true) && isBalanced()) {
        twoNotrump(ctx);
        return true;
    }
    // Rule G15.
    if (ctx.longSuit != kNoSuit && hasCall(ctx) && currentByPartner() && pws <= 19 &&
        fourThreeThreeThree() && longStrain < strain()) {
        splinterPass();
        return true;
    }
    // Rule G16. After our negative double, a balanced 15-17 over their one-level call: notrump.
    if (ctx.longSuit != kNoSuit && hasCall(ctx) && longStrain != ctx.theirBidStrain &&
        longStrain != ctx.theirCallAStrain && auctionCharCOurs() && hcp() >= 15 && hcp() <= 17 &&
        level() == '1' && stopper(true) && isBalanced()) {
        notrump(ctx);
        return true;
    }
    // Rule G17.
    if (ctx.theirBidStrain != longStrain && !theirCallA && longSuitMinor(ctx) && support >= 3 &&
        ctx.partnerStrain != ctx.theirBidStrain && level() <= '2' && strain() > longStrain &&
        pws <= 16 && noGame) {
        splinterPass();
        return true;
    }
    // Rule G18. Our long suit, 16 to 19 counting shortness, noted as a bid over them; not
    // when their redoubled minor may be a negative double's answer, which only drops partner's
    // call from the rules below.
    const bool longSuitBid =
        ctx.longSuit != kNoSuit && longStrain != ctx.theirCallAStrain &&
        longStrain != ctx.theirBidStrain &&
        !(level() >= '2' && ctx.theirBidStrain == kNotrumpLetter && partnerMajor(ctx) &&
          longSuitMinor(ctx)) &&
        (level() == '1' || hasCall(ctx) || (level() == '2' && strain() < longStrain)) &&
        pws >= 16 && pws <= 19 && noGame;
    const bool theirNegativeDoubleAnswer = isSetLetter(theirSeatMark()) &&
                                           ctx.theirCallABidder == kRedoubledMark &&
                                           isMinorLetter(ctx.theirCallAStrain) && level() <= '2' &&
                                           theirStage() == 2 && theirConvention("myNegDblF");
    if (longSuitBid) {
        ctx.referenceStrain = kNoStrain;
        if (!theirNegativeDoubleAnswer) {
            sharedGlobal().auctionFlagE = 1;
            splinterBidAt(ctx, '1', longStrain);
            return true;
        }
    }
    return false;
}

// G19-G32: the two-suiter, the other major, notrump, 2NT, the jump shift, the ace asks, the
// first unbid suit and the last raises; otherwise a pass. "Partner has a call" is read from
// the reference strain here.
void lastRules(SplinterContext& ctx, bool strong) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool noGame = !isGameContract();
    const bool partnerCall = ctx.referenceStrain != kNoStrain;
    const char longStrain = ctx.longSuitStrain;
    const char top = equalTwoSuiterTopSuit();
    // Rule G19. An equal two-suiter outside their suit: the top suit.
    if (top != '0' && top != ctx.theirBidStrain) {
        splinterBidAt(ctx, '1', top);
        return;
    }
    // Rule G20. Over their major with four of the other: a five-card free suit below it.
    const bool overTheirMajor = isMajorLetter(ctx.theirBidStrain) && pws >= 16 && support <= 3 &&
                                noGame && otherMajorFourCards();
    if (isSuitLetter(ctx.freeSuit) && overTheirMajor &&
        ctx.freeSuit != otherMajorThanTheirLastBid()) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return;
    }
    // Rule G21. The same after our three-level call, the free suit the other major.
    if (ourLastCall(kCallLevel) == '3' && overTheirMajor &&
        ctx.freeSuit == otherMajorThanTheirLastBid()) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return;
    }
    // Rule G22. Every suit stopped opposite partner's minor after our three-level call.
    if (partnerMinor(ctx) && ourLastCall(kCallLevel) == '3' && pws >= 16 && level() <= '3' &&
        stoppedSuitCount(true) == 4) {
        notrump(ctx);
        return;
    }
    // Rule G23. Balanced with their suit well held: 2NT.
    if (partnerCall && support <= 3 && longSuitMinorOrTied(ctx) &&
        !isSetLetter(ctx.theirCallABidder) && pws >= 16 && ourLastLevelAtMost('2') &&
        doubleStopper(true) && noGame && isBalanced()) {
        twoNotrump(ctx);
        return;
    }
    // Rule G24. A five-card major with 17 counting shortness: a jump shift over their one-level
    // call, the cheapest bid over their two-level call below it.
    if (ctx.longSuitLength >= 5 && partnerCall && support <= 3 && pws >= 17 &&
        longStrain != ctx.theirCallAStrain && longSuitMajorOrTied(ctx) &&
        (level() == '1' || (level() == '2' && strain() < longStrain))) {
        char bidLevel = '1';
        if (level() == '1') {
            bidLevel = strain() >= longStrain ? '3' : '2';
            setJumpShift(longStrain);
        }
        splinterBidAt(ctx, bidLevel, longStrain);
        return;
    }
    // Rule G25. Partner's suit is our long suit, with the values and controls for slam: the
    // ace ask.
    if (ctx.longSuitLength >= 5 && longStrain == ctx.partnerStrain &&
        (pws >= 22 || (pws >= 18 && goodSingleton())) &&
        (aceCount() >= 2 || (aceCount() == 1 && partnersKingHigh(ctx))) && !slamAskUnsafe()) {
        ctx.referenceStrain = longStrain;
        splinterAskForAces(ctx);
        return;
    }
    // Rule G26. Partner's game with a singleton in their suit and the aces: the ace ask.
    const bool theirSuitShowsShape =
        (ctx.theirBidStrain > kClubLetter && !theirConvention("myACOLF")) ||
        (ctx.theirBidStrain > kDiamondLetter && theirConvention("myBenjF"));
    if (support >= 4 && pws >= 17 && partnerCall && currentByPartner() && level() == '4' &&
        ourSideFlagF() && theirSuitShowsShape && theirSuitHasLength(ctx, 1) &&
        (goodSingleton() || strong) &&
        (aceCount() >= 3 || (aceCount() == 2 && partnersKingHigh(ctx))) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterAskForAces(ctx);
        return;
    }
    // Rule G27. The first unbid suit over their call.
    const char unbid = firstUnbidSuitLetter();
    if (partnerCall && support <= 3 && pws >= 17 && level() <= '3' && !currentByPartner() &&
        unbid != kNoStrain && unbid != ctx.theirBidStrain && unbid != ctx.theirCallAStrain) {
        splinterBidAt(ctx, '1', unbid);
        return;
    }
    // Rule G28. Balanced 16-18 with their one suit well held: notrump.
    if (partnerCall && support <= 3 && hcp() >= 16 && hcp() <= 18 && currentByPartner() &&
        level() <= '2' && ctx.theirCallAStrain == ctx.theirBidStrain && isBalanced() &&
        doubleStopper(true) && stoppedSuitCount(false) >= 3) {
        notrump(ctx);
        return;
    }
    // Rule G29. Without partner's call, a good long suit short in their suit: bid it.
    if (!partnerCall && pws >= 16 && ctx.longSuitLength >= 5 && longSuitTricks(ctx) >= 8 &&
        level() == '2' && ctx.theirCallAStrain != ctx.theirBidStrain &&
        isSetLetter(ctx.theirCallABidder) && theirSuitHasLength(ctx, 1) && lhoIsPassedHand()) {
        ctx.referenceStrain = kNoStrain;
        splinterBidAt(ctx, '1', longStrain);
        return;
    }
    // Rule G30.
    if (ctx.longSuitLength >= 6) {
        splinterPass();
        return;
    }
    // Rule G31. Three of partner's suit headed by the queen second, short in their suit.
    if (partnerCall && support >= 3 && partnerCard(ctx, 2) >= kQueen && pws >= 18 &&
        level() <= '2' && ctx.theirCallAStrain != ctx.theirBidStrain && stopper(false) &&
        (theirSuitHasLength(ctx, 1) || theirSuitHasLength(ctx, 0))) {
        raisePartner(ctx);
        return;
    }
    // Rule G32.
    splinterPass();
}

}  // namespace

void splinterFallbackSection(SplinterContext& ctx, bool strong) {
    if (firstRules(ctx, strong)) return;
    if (longSuitRules(ctx)) return;
    lastRules(ctx, strong);
}
