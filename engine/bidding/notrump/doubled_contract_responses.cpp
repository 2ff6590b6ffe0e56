// Facing partner's doubled contract: the escape or redouble against Cappelletti, and the
// redouble of partner's doubled weak notrump that closes the answer to 1NT.
#include <cstdint>

#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/uncontested_notrump_responses.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/valuation.h"

namespace {

// The transfers take a five-card suit when the side plays them: a major, or a minor without
// majors-only.
bool transfersTakeLongSuit(const OneNotrumpResponseContext& ctx) {
    return ourConvention("myJTBF") &&
           (longestIsMajor(ctx) || (longestIsMinor(ctx) && !ourConvention("myMajOnly")));
}

// The transfer block once; a hand it finds no call for escapes into its longest suit, since
// the rest of the answer would lead back here.
void transfersOrLongestSuit(OneNotrumpResponseContext& ctx) {
    notrumpTransferBlock(ctx);
    if (ctx.open()) ctx.choose('1', longestLetter(ctx));
}

// Outcome 3: no single longest suit.
void withoutLongestSuit(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const auto queenHeaded = [](Suit suit) {
        return lengthOfSuit(suit) >= 4 && workRank(suit, 1) >= kQueen;
    };
    // Both minors of four cards: redouble.
    if (lengthOfSuit(kClubs) >= 4 && lengthOfSuit(kDiamonds) >= 4 &&
        g.callBidder != kRedoubledMark) {
        ctx.decided = 1;
        return doubleTail(ctx);
    }
    // A good four-card major: hearts on equal good majors, else spades; a major two-suiter
    // goes to the transfers; else hearts.
    if (queenHeaded(kSpades) || queenHeaded(kHearts)) {
        if (lengthOfSuit(kSpades) == lengthOfSuit(kHearts) && queenHeaded(kSpades) &&
            queenHeaded(kHearts)) {
            return ctx.choose('1', kHeartLetter);
        }
        if (queenHeaded(kSpades)) return ctx.choose('1', kSpadeLetter);
        if (isMajorLetter(ctx.twoSuiterTop) && ourConvention("myJTBF")) {
            return transfersOrLongestSuit(ctx);
        }
        return ctx.choose('1', kHeartLetter);
    }
    ctx.choose('1', kClubLetter);
}

}  // namespace

void cappellettiDoubledGroup(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open() || g.callBidder != kDoubledMark || !theirConvention("myCappellettiF") ||
        !ourConvention("myT12_14") || anOpponentHasDoubled() ||
        !(ctx.longestSuit != kNoSuit || !theirSideBidFlag() ||
          (!isPassedHand() && g.bidderHcp > 4))) {
        return;
    }
    // 1. A five-card suit: the transfers over partner's doubled 1NT, else the suit. The suit is
    //    the single longest one: a 5-5 hand has no longest suit (its longest length counts 0)
    //    and is placed by rule 3 with the other ties, not sent into a notrump bid.
    if (ctx.longestSuitLength >= 5) {
        if (theirSideBidFlag() && !g.auctionFlagB && g.callLevel == '1' &&
            transfersTakeLongSuit(ctx)) {
            return transfersOrLongestSuit(ctx);
        }
        return ctx.choose('1', longestLetter(ctx));
    }
    // 2. A single longest suit of four cards: bid it.
    if (ctx.longestSuit != kNoSuit) return ctx.choose('1', longestLetter(ctx));
    // 3. No single longest suit.
    withoutLongestSuit(ctx);
}

void weakNotrumpRedouble(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Partner's doubled weak 1NT, both of us passed hands and no suit named: redouble.
    if (!ctx.open() || ctx.theirBidder != kDoubledMark || !ourConvention("myT12_14") ||
        g.callStrain != kNotrumpLetter || g.callBidder != kDoubledMark || g.callLevel != '1' ||
        ourHighestSuitBid() != kNoStrain || !rhoIsPassedHand() || !isPassedHand() ||
        g.auctionCharC == partnerLetter() || g.auctionCharC == '0' || !anOpponentHasDoubled()) {
        return;
    }
    ctx.decided = 1;
    doubleTail(ctx);
}
