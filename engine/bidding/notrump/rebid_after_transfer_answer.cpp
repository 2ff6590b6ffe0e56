// Responder's rebid after partner has answered the transfer (auctionFlagB set), with game
// values and a five-card suit: the rules of the five-card-suit group that need the answer, in
// their places there (R1, R2, R3 to R19, R21, R22, R23 to R30). The transfer suit is the suit
// above the strain our side recorded: hearts after 2D, spades after 2H.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

bool answeredAndOpen(const OneNotrumpResponseContext& ctx) {
    return ctx.open() && sharedGlobal().auctionFlagB;
}

bool shortness() {
    return hasVoid() || hasSingleton();
}
bool noShortness() {
    return !hasVoid() && !hasSingleton();
}

bool splintersWithoutGerber() {
    return ourConvention("mySplinterF") && !ourConvention("myGerberF");
}

// Two aces, or one with the king of our agreed suit.
bool acesForSlam() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The longest suit's length plus its playing tricks.
std::int32_t longSuitTricks(const OneNotrumpResponseContext& ctx) {
    return ctx.longestSuitLength + playingTricksLongSuit();
}

// The first singleton's card; kNoCard without a singleton.
Rank singletonCard() {
    return workRank(strainIndex(suitWithLength(1)), 1);
}

// A bid in `strain` at the three level with the jump-shift mark when it ranks above the current
// call, else at the cheapest level; the strong-bid mark goes with it.
void newSuitJumpingAbove(OneNotrumpResponseContext& ctx, char strain) {
    const bool above = strain > sharedGlobal().callStrain;
    if (above) setJumpShift(strain);
    setOurSideFlagB();
    ctx.choose(above ? '3' : '1', strain);
}

// R4's slam suit: seven cards or more headed by the king or ace with the jack or better third.
bool solidSevenCardSuit(const OneNotrumpResponseContext& ctx) {
    const Suit suit = ctx.longestSuit;
    return ctx.longestSuitLength >= 7 && workRank(suit, 3) >= kJack && workRank(suit, 1) >= kKing;
}

// R3 to R7: the game pass, the slams with a long suit, the second suit, the weak long major.
bool longSuitRebids(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char other = otherStoppedSuit();
    // R3. Pass partner's game in our six-card major with a minimum.
    if (points < byOurRange(15, 12, 11) &&
        (lengthOfSuit(kHearts) >= 6 || lengthOfSuit(kSpades) >= 6) && g.callLevel == '4' &&
        partnersCurrentCall()) {
        ctx.pass();
        return true;
    }
    // R4. Six of the long suit with four aces and shortness.
    const bool slamShape = !g.levelBasic && g.callLevel <= '2' &&
                           ourRangeAtLeast(points, 18, 15, 14) && shortness() &&
                           solidSevenCardSuit(ctx);
    if (slamShape && aceCount() == 4) {
        clearOurSideFlagC();
        ctx.choose('6', longestLetter(ctx));
        return true;
    }
    // R5. With two aces, the ace ask.
    if (slamShape && !ourConvention("mySplinterF") && aceCount() >= 2) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return true;
    }
    // R6. A lower second suit beside the long major, with shortness.
    if (other != kNoStrain && other < longestLetter(ctx) && g.callLevel <= '3' &&
        inOurRangeBand(points, 14, 16, 11, 14, 10, 13) && longestIsMajor(ctx) &&
        partnersCurrentCall() && shortness()) {
        ctx.choose('1', other);
        return true;
    }
    // R7. A weak seven-card major with shortness and few honours: game.
    if (splintersWithoutGerber() && g.callLevel <= '2' && g.bidderHcp < byOurRange(14, 11, 10) &&
        partnersCurrentCall() && shortness() && longestIsMajor(ctx) && ctx.longestSuitLength >= 7 &&
        longSuitTricks(ctx) >= 10 && aceCount() <= 1 && kingCount() < 2) {
        ctx.choose('4', longestLetter(ctx));
        return true;
    }
    return false;
}

// R9's short suit for the transfer suit: beside spades a short minor, beside hearts any short
// side suit, beside clubs always, beside diamonds two or more clubs.
bool shortSuitMatchesTransfer(char transferSuit) {
    const auto shortIn = [](Suit suit) { return lengthOfSuit(suit) <= 1; };
    switch (transferSuit) {
        case kSpadeLetter:
            return shortIn(kClubs) || shortIn(kDiamonds);
        case kHeartLetter:
            return shortIn(kClubs) || shortIn(kDiamonds) || shortIn(kSpades);
        case kClubLetter:
            return true;
        case kDiamondLetter:
            return lengthOfSuit(kClubs) >= 2;
        default:
            return false;
    }
}

// R8 and R9: with splinters, spades after a heart transfer, or the shortness-showing bid.
bool splinterRebids(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char transferSuit = nextHigherSuitLetter();
    if (!splintersWithoutGerber() || g.callLevel > '2' || g.bidderPoints < byOurRange(17, 14, 13) ||
        !partnersCurrentCall()) {
        return false;
    }
    // R8. Spades after a heart transfer, short in a suit below our highest.
    const char highest = ourHighestSuitBid();
    const auto shortBelow = [highest](char suit) { return suit != kNoStrain && suit < highest; };
    if ((shortBelow(suitWithLength(0)) || shortBelow(suitWithLength(1))) &&
        transferSuit == kHeartLetter && lengthOfSuit(kSpades) >= 4 &&
        workRank(kSpades, 2) >= kTen) {
        ctx.choose('1', kSpadeLetter);
        return true;
    }
    // R9. A void, or a singleton no higher than the queen, where the transfer suit allows it.
    if ((hasVoid() || (hasSingleton() && singletonCard() <= kQueen)) &&
        shortSuitMatchesTransfer(transferSuit)) {
        clearOurSideFlagC();
        // The shortness agrees the transfer suit: our last call reads as the notrump, which
        // the splinter cannot agree, and partner's answer needs the suit on record.
        raiseOurHighestSuitBid(transferSuit);
        chooseSplinterBid(ctx.decided, ctx.strain);
        return ctx.decided != 0;
    }
    return false;
}

// R10. Slam values with a long suit headed by the king or ace, the aces and no shortness: the
// game-forcing continuation.
bool forcingContinuationRebid(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || !ourRangeAtLeast(g.combinedPoints, 21, 18, 17) ||
        ctx.longestSuitLength < 5 || workRank(ctx.longestSuit, 1) < kKing || !acesForSlam() ||
        shortness()) {
        return false;
    }
    const char strain = chooseForcingContinuation(ctx);
    if (strain == kNoStrain) return false;
    ctx.choose(strain);
    return true;
}

// R11 to R18: second suits, 3NT, the minor-suit slam tries and the notrump with a minor.
bool secondSuitAndNotrumpRebids(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const char transferSuit = nextHigherSuitLetter();
    const bool theySilent = ctx.theirStrain == kUnset;
    const bool partners = partnersCurrentCall();
    const auto headedBy = [](Suit suit, Rank rank) {
        return lengthOfSuit(suit) >= 4 && workRank(suit, 1) >= rank;
    };
    // R11. The other major beside a five-card major after the major transfer.
    if (g.callLevel == '2' && longestIsMajor(ctx) && ctx.longestSuitLength >= 5 && theySilent &&
        ourRangeAtLeast(hcp, 13, 10, 9) && partners &&
        ((headedBy(kSpades, kJack) && transferSuit == kHeartLetter) ||
         (headedBy(kHearts, kJack) && transferSuit == kSpadeLetter))) {
        g.newBidLevel = '1';
        const char other = otherStoppedSuit();
        if (other == kNoStrain) {
            ctx.choose(headedBy(kHearts, kJack) ? kHeartLetter : kSpadeLetter);
        } else {
            newSuitJumpingAbove(ctx, other);
        }
        return true;
    }
    // R12. 3NT with a five-card major in the range's band.
    const bool band = (ourConvention("myT12_14") && points >= 14 && combined < 19) ||
                      (ourConvention("myT15_17") && points >= 11 && combined < 16) ||
                      (ourConvention("myT16_18") && points >= 10 && combined <= 14);
    if (g.callLevel <= '3' && band && longestIsMajor(ctx) && ctx.longestSuitLength < 6 &&
        partners) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // R13. A seven-card minor: the slam ask, the transfer suit agreed.
    if (ourRangeAtLeast(points, 17, 14, 13) &&
        (lengthOfSuit(kClubs) >= 7 || lengthOfSuit(kDiamonds) >= 7) && partners) {
        raiseOurHighestSuitBid(transferSuit);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        clearOurSideFlagC();
        return true;
    }
    // R14. A four-card major beside the long minor after a minor transfer.
    if (g.callLevel <= '3' && theySilent && ourRangeAtLeast(hcp, 13, 10, 9) &&
        longestIsMinor(ctx) && partners && (headedBy(kSpades, kTen) || headedBy(kHearts, kTen))) {
        ctx.choose('1', headedBy(kHearts, kTen) ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // R15. The minor-suit slam ask with all four suits stopped and a singleton ace.
    const bool sixCardMinor = lengthOfSuit(kClubs) >= 6 || lengthOfSuit(kDiamonds) >= 6;
    const bool slamHcp = hcp > 16 || (ourConvention("myT15_17") && hcp > 13) ||
                         (ourConvention("myT16_18") && hcp >= 13 && sixCardMinor);
    if (g.callLevel <= '3' && theySilent && slamHcp && sixCardMinor && partners &&
        stoppedSuitCount(true) == 4 && acesForSlam() && hasSingletonAce()) {
        raiseOurHighestSuitBid(ourHighestSuitBid());
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return true;
    }
    // R16. Six of the long minor with a void or a low singleton and three aces.
    if (g.callLevel <= '3' && theySilent && ourRangeAtLeast(combined, 21, 18, 17) &&
        longestIsMinor(ctx) && (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) &&
        partners && aceCount() >= 3) {
        raiseOurHighestSuitBid(longestLetter(ctx));
        ctx.choose('6', longestLetter(ctx));
        return true;
    }
    // R17. The long-suit slam ask, partner's call a pass.
    if (g.callLevel <= '3' && ctx.ourCallStrain == kNoStrain && theySilent &&
        ourRangeAtLeast(hcp, 14, 10, 9) && longestLength() >= 6 && !hasVoid() &&
        longSuitTricks(ctx) >= 9 && partners && stoppedSuitCount(true) >= 3 && acesForSlam() &&
        hasSingleton() && !singletonHonourNotAce() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(g.callStrain);
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return true;
    }
    // R18. Notrump with a minor of at most six cards and three suits stopped.
    if (g.callLevel <= '3' && theySilent && ourRangeAtLeast(hcp, 14, 10, 9) &&
        longestIsMinor(ctx) && ctx.longestSuitLength <= 6 && !hasVoid() && partners &&
        stoppedSuitCount(true) >= 3) {
        const bool majorsAndDiamondsStopped =
            suitStopper(kSpades) && suitStopper(kHearts) && suitStopper(kDiamonds);
        if (ctx.longestSuitLength >= 6 && ctx.theirBidder == kDoubledMark &&
            !majorsAndDiamondsStopped &&
            (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF"))) {
            ctx.choose('3', kClubLetter);
        } else {
            ctx.choose('3', kNotrumpLetter);
        }
        return true;
    }
    return false;
}

// R24. A seven-card minor in the range's band: six with A-J and a void, notrump or a pass at
// the three level with a minimum, else five of the minor.
bool sevenCardMinorRebid(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool sevenClubs = ctx.longestSuit == kClubs && lengthOfSuit(kClubs) == 7;
    const bool sevenDiamonds = lengthOfSuit(kDiamonds) == 7;
    const std::int32_t combined = g.combinedPoints;
    if (!(sevenClubs || sevenDiamonds) || !inOurRangeBand(combined, 16, 20, 13, 17, 12, 16)) {
        return false;
    }
    const char minor = sevenClubs ? kClubLetter : kDiamondLetter;
    const Suit suit = strainIndex(minor);
    ctx.strain = minor;
    const bool minimum =
        lengthOfSuit(suit) <= 7 && g.callLevel == '3' && g.bidderPoints < byOurRange(16, 13, 14);
    if (ourRangeAtLeast(combined, 17, 14, 13) && workRank(suit, 1) == kAce &&
        workRank(suit, 2) >= kJack && hasVoid()) {
        ctx.choose('6', minor);
    } else if (ctx.theirBidder == kUnset && minimum) {
        ctx.choose('1', kNotrumpLetter);
    } else if (ctx.theirBidder == kDoubledMark && minimum) {
        ctx.pass();
    } else {
        ctx.choose('5', minor);
    }
    return true;
}

// R30. Partner's three-level answer over our one-level bid, with a long minor.
void longMinorAfterThreeLevelAnswer(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char minor = longestLetter(ctx);
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();
    if (ctx.longestSuitLength >= 6 && ourRangeAtLeast(combined, 16, 13, 12)) {
        ctx.strain = minor;
        const bool askValues = ourRangeAtLeast(combined, 19, 16, 15);
        // The ace ask with the aces and a long suit, made here.
        if (askValues && aces >= (minor == kDiamondLetter ? 2 : 3) && longSuitTricks(ctx) >= 10 &&
            !hasVoid()) {
            raiseOurHighestSuitBid(minor);
            return askTail(ctx);
        }
        // Four of the minor with a void and the values.
        if (hasVoid() && ourRangeAtLeast(combined, 21, 18, 17)) {
            raiseOurHighestSuitBid(minor);
            return ctx.choose('4', minor);
        }
        // The ace ask with a low singleton.
        const Suit suit = ctx.longestSuit;
        const bool oneAceWithQueen = aces == 1 && workRank(suit, 4) >= kNine &&
                                     (workRank(suit, 2) == kQueen || workRank(suit, 3) == kQueen);
        if (askValues && (aces >= 2 || oneAceWithQueen) && longSuitTricks(ctx) >= 9 &&
            hasSingleton() && singletonCard() < kJack) {
            raiseOurHighestSuitBid(minor);
            return askTail(ctx);
        }
        // 3NT without a void, the opponents silent, with a minimum.
        if (!hasVoid() && ctx.theirBidder == kUnset && ctx.longestSuitLength <= 6 &&
            ourRangeBelow(hcp, 16, 13, 12)) {
            return ctx.choose('3', kNotrumpLetter);
        }
        setOurJumpBid();
        return ctx.choose('5', minor);
    }
    // Fewer than six cards, or fewer combined points.
    if (!hasVoid() && ourRangeAtLeast(hcp, 13, 10, 9)) return ctx.choose('1', kNotrumpLetter);
    if (shortness()) return ctx.choose('1', minor);
    if (ourRangeBelow(hcp, 13, 10, 9)) return ctx.pass();
    ctx.choose('1', minor);
}

}  // namespace

void rebidEqualTwoSuiter(OneNotrumpResponseContext& ctx) {
    if (!answeredAndOpen(ctx) || ctx.twoSuiterTop == '0') return;
    // R1. The other five-card suit: four of it over partner's 2S with spades and hearts, after
    //     our pass; else three.
    const AGlobal& g = sharedGlobal();
    const char other = firstOtherFiveCardSuit();
    if (ctx.twoSuiterTop == kSpadeLetter && lengthOfSuit(kHearts) >= 5 &&
        ctx.ourCallStrain == kNoStrain && g.callLevel == '2' && g.callStrain == kSpadeLetter) {
        setOurJumpBid();
        return ctx.choose('4', other);
    }
    ctx.choose('3', other);
}

void rebidNewSuitBesideLongSuit(OneNotrumpResponseContext& ctx) {
    // R2. A seven-card suit with tricks, the opponents silent: the other stopped suit.
    const char other = otherStoppedSuit();
    if (!answeredAndOpen(ctx) || ctx.twoSuiterTop != '0' ||
        !ourRangeAtLeast(sharedGlobal().combinedPoints, 19, 16, 15) ||
        ctx.theirBidLevel != kUnset || ctx.longestSuitLength < 7 || longSuitTricks(ctx) < 10 ||
        other == kNoStrain) {
        return;
    }
    ctx.choose('1', other);
}

void rebidsAfterAnswer(OneNotrumpResponseContext& ctx) {
    if (!answeredAndOpen(ctx)) return;
    // R3 to R7.
    if (longSuitRebids(ctx)) return;
    // R8 and R9.
    if (splinterRebids(ctx)) return;
    // R10.
    if (forcingContinuationRebid(ctx)) return;
    // R11 to R18.
    if (secondSuitAndNotrumpRebids(ctx)) return;
    // R19. The five-club 3NT of the group applies here too.
    fiveClubsThreeNotrump(ctx);
}

void rebidStrongNewSuit(OneNotrumpResponseContext& ctx) {
    // R21. A strong hand, three suits stopped: the other stopped suit.
    const AGlobal& g = sharedGlobal();
    const char other = otherStoppedSuit();
    if (!answeredAndOpen(ctx) || g.callLevel > '3' || ctx.theirStrain != kUnset ||
        !ourRangeAtLeast(g.bidderHcp, 21, 18, 17) || ctx.longestSuitLength > 6 || hasVoid() ||
        !partnersCurrentCall() || stoppedSuitCount(true) < 3 || other == kNoStrain) {
        return;
    }
    newSuitJumpingAbove(ctx, other);
}

void rebidPassOverGame(OneNotrumpResponseContext& ctx) {
    // R22. Partner's game after our one-level call: pass.
    if (!answeredAndOpen(ctx) || ctx.ourCallLevel != '1' ||
        sharedGlobal().contractCall[kCallLevel] != '4') {
        return;
    }
    ctx.pass();
}

void rebidsWithLongMinor(OneNotrumpResponseContext& ctx) {
    if (!answeredAndOpen(ctx)) return;
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool partners = partnersCurrentCall();
    const Suit longest = ctx.longestSuit;
    // R23. The minor-suit slam ask after the answer, made here.
    const std::int32_t aces = aceCount();
    if (ctx.ourCallStrain != kNoStrain && g.contractCall[kCallLevel] <= '4' &&
        ourRangeAtLeast(g.combinedPoints, 16, 13, 12) &&
        ((longest == kClubs && aces >= 3) || (longest == kDiamonds && aces >= 2)) && partners &&
        hasSingleton()) {
        return askTail(ctx);
    }
    // R24. A seven-card minor.
    if (sevenCardMinorRebid(ctx)) return;
    // R25. A four-card major beside diamonds over partner's three-level answer.
    const bool fourCardMajor = lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4;
    if (g.callLevel == '3' && fourCardMajor && partners && longest == kDiamonds &&
        ourRangeAtLeast(hcp, 11, 8, 7)) {
        return ctx.choose('1', lengthOfSuit(kSpades) >= 4 ? kSpadeLetter : kHeartLetter);
    }
    // R26. 3NT over partner's three-level answer with diamonds, the opponents silent.
    if (g.callLevel == '3' && partners && longest == kDiamonds && ctx.longestSuitLength <= 6 &&
        ourSeatMark() == partnerLetter() && noShortness() && ourRangeAtLeast(hcp, 13, 10, 9) &&
        theirHighestSuitBid() == kNoStrain) {
        return ctx.choose('1', kNotrumpLetter);
    }
    // R27. Notrump with a five-card minor and no shortness.
    if (partners && longestIsMinor(ctx) && ctx.longestSuitLength <= 5 && noShortness() &&
        ourRangeAtLeast(hcp, 13, 10, 9)) {
        return ctx.choose('1', kNotrumpLetter);
    }
    // R28. Weak five-card diamonds: pass.
    if (partners && longest == kDiamonds && ctx.longestSuitLength <= 5 &&
        hcp < byOurRange(13, 10, 9)) {
        return ctx.pass();
    }
    // R29. Clubs below the jump values.
    if (partners && longest == kClubs && ourRangeBelow(hcp, 14, 11, 10)) {
        if (ctx.longestSuitLength >= 7) return ctx.pass();
        if (ourRangeAtLeast(hcp, 11, 8, 7) && !hasVoid()) return ctx.choose('1', kNotrumpLetter);
        if (ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && shortness()) {
            setOurJumpBid();
            return ctx.choose('5', kClubLetter);
        }
        return ctx.pass();
    }
    // R30. A long minor after partner's three-level answer to our one-level bid.
    if (g.callLevel == '3' && ctx.ourBidder == partnerLetter() && ctx.ourBidLevel == '1' &&
        longestIsMinor(ctx)) {
        longMinorAfterThreeLevelAnswer(ctx);
    }
}
