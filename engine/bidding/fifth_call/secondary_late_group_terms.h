// Small terms the later groups of the fifth call's secondary rules (partner's last bid, the ace
// asks after our jump, game and double choices, slam and game decisions) read again and again,
// over the working values the rule set read at its entry.
#pragma once

#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/bidding/fifth_call/fifth_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// Our last call was at the three level (L3); our last call was in notrump (NT-last).
inline bool lastCallAtThree(const FifthCallSecondaryContext& ctx) {
    return ctx.lastCallLevel == '3';
}
inline bool lastCallInNotrump(const FifthCallSecondaryContext& ctx) {
    return ctx.lastCallStrain == kNotrumpLetter;
}

// Our last call was `level` of our top suit ("4 of the top suit").
inline bool lastCallInTopSuitAt(const FifthCallSecondaryContext& ctx, char level) {
    return ctx.lastCallLevel == level && ctx.lastCallStrain == ctx.topSuit;
}

// Our recorded bid is 1NT; saved call D is `level` in `strain`.
inline bool recordedOneNotrump(const FifthCallSecondaryContext& ctx) {
    return ctx.recordedLevel == '1' && ctx.recordedStrain == kNotrumpLetter;
}
inline bool callDIs(const FifthCallSecondaryContext& ctx, char level, char strain) {
    return ctx.callDLevel == level && ctx.callDStrain == strain;
}

// Partner's current bid is his splinter (noted with its suit) raising the major of our own
// last call, made below four of that major: the major, which the splinter forces to game;
// else no strain.
inline char majorPartnersSplinterRaises() {
    const AGlobal& g = sharedGlobal();
    const char major = ownPreviousSuitBid();
    if (!isMajorLetter(major) || g.auctionLetters[3] != partnerLetter() ||
        g.callBidder != partnerLetter() || !isSuitLetter(g.callStrain) ||
        g.auctionLetters[4] != g.callStrain || isGameContract()) {
        return kNoStrain;
    }
    return g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < major) ? major : kNoStrain;
}

// The opponents have made no bid in the auction (their last bid's bidder blank).
inline bool opponentsSilent(const FifthCallSecondaryContext& ctx) {
    return ctx.theirBidLetter == kUnset;
}

// The current bid is the opponents': neither partner's, nor ours, nor doubled.
inline bool currentBidNeitherOursNorDoubled() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter;
}

// The contract is 5 of a minor, 4 of a major or 4NT: a game our side stops in.
inline bool contractIsFourMajorNotrumpOrFiveMinor() {
    const AGlobal& g = sharedGlobal();
    return (g.callLevel == '5' && isMinorLetter(g.callStrain)) ||
           (g.callLevel == '4' && majorOrNotrump(g.callStrain));
}

// The hand holds at most `n` cards of the opponents' last-bid strain. A notrump bid names no
// suit, so the hand holds no card of it; when they have bid nothing the test fails.
inline bool theirSuitHeldAtMost(const FifthCallSecondaryContext& ctx, std::int32_t n) {
    return ctx.theirBidStrain == kNotrumpLetter ||
           (isSuitLetter(ctx.theirBidStrain) && lengthOf(ctx.theirBidStrain) <= n);
}

// The hand is void in the opponents' last-bid strain (as above: also after their notrump).
inline bool voidInTheirSuit(const FifthCallSecondaryContext& ctx) {
    return theirSuitHeldAtMost(ctx, 0);
}

// The hand holds the ace of the opponents' last-bid suit with at most two cards of it (never
// after their notrump: no ace to hold).
inline bool shortAceOfTheirSuit(const FifthCallSecondaryContext& ctx) {
    return theirSuitHeldAtMost(ctx, 2) && cardOf(ctx.theirBidStrain, 1) == kAce;
}

// Two aces, or one with the king of our top suit when the top suit is above clubs.
inline bool acesOrOneWithTopKingAboveClubs(const FifthCallSecondaryContext& ctx) {
    return aceCount() > 1 ||
           (aceCount() == 1 && ctx.topSuit > kClubLetter && holdsKingInOurHighestSuit());
}

// A singleton that is the ace or a low card (not a bare king, queen or jack).
inline bool goodSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// The third seat letter the earlier stages noted is the acting seat's.
inline bool thirdLetterIsActingSeat() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetters[3] == g.actingLetter;
}

// Game in the top suit: five of a minor, four of a major.
inline char gameLevelIn(char suit) {
    return isMinorLetter(suit) ? '5' : '4';
}
