// The suit finders of dummy's second-hand rules.
#include "engine/play/second_hand/dummy_second_suit_finders.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"

namespace dummy_second {
namespace {

// In a no-trump contract this holds for every suit, because trumpSuit is only compared when
// trumpContract is set.
bool isSideSuit(Suit x) {
    const AGlobal& g = sharedGlobal();
    return !(g.trumpContract && x == g.trumpSuit);
}

// Positions count from 1 at the top, so a card at k and none at k + 1 means a holding of exactly k
// cards.
bool holdsExactly(Rank (*rank)(Suit, int), Suit x, int k) {
    return rank(x, k) != kNoCard && rank(x, k + 1) == kNoCard;
}

bool noCardPlayed(Suit x) { return playedRank(x, 1) == kNoCard; }

}  // namespace

// A Q 9 opposite K 10 4 counts three and two, so it passes; with the jack added the count is six
// and it fails.
bool sideHoldsFiveHighCardsInSuit() {
    const Suit x = sharedGlobal().curSuit;
    if (!inSuitRange(x)) return false;
    int high = 0;
    for (int k = 1; k <= 5; ++k) {
        if (seatRankIn(x, k) > kEight) ++high;
        if (partnerRankIn(x, k) > kEight) ++high;
    }
    return high == 5;
}

bool otherSuitWithFiveHighCards() {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.curSuit;
    bool found = false;
    for (Suit x = kSpades; x <= kDiamonds && !found; ++x) {
        if (x == kept || !isSideSuit(x) || partnerRankIn(x, 3) != kNoCard) continue;
        // The count reads its suit from the shared curSuit, so each candidate is put there first
        // and the caller's suit goes back after the loop, found or not.
        g.curSuit = x;
        found = sideHoldsFiveHighCardsInSuit();
    }
    g.curSuit = kept;
    return found;
}

bool masterSuitWhileTrumpsOut() {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.curSuit;
    const bool out = !trumpsAccountedFor();
    // curSuit is put back after each helper that might move it, so every exit leaves the caller's
    // suit in place.
    g.curSuit = kept;
    if (!out || !lastOpponentBidByLho()) return false;
    const bool master = findSuitWithMasterForPlay(kept) != 0;
    g.curSuit = kept;
    if (!master) return false;
    // The noted choice is dropped only once all three conditions hold; a false answer leaves it
    // untouched.
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[1] = 0;
    return true;
}

bool pickSuitPartnerAceQueenOppositeThree() {
    // Copied before the search starts, so the exclusion holds even if curSuit changes while suits
    // are tried.
    const Suit current = sharedGlobal().curSuit;
    // 10 7 4 opposite A Q 5 passes, while J 7 4 fails. Neither hand can hold the king.
    return pickFirstSuit([current](Suit x) {
        return x != current && isSideSuit(x) && holdsExactly(seatRankIn, x, 3) &&
               seatRankIn(x, 1) <= kTen && partnerRankIn(x, 1) == kAce &&
               partnerRankIn(x, 2) == kQueen;
    });
}

bool pickSuitPartnerLongQueenSecond() {
    return pickFirstSuit([](Suit x) {
        // With the queen second and no ace above it, partner's top card must be the king, as in K
        // Q 8 6 3 opposite J 7 4.
        return isSideSuit(x) && noCardPlayed(x) && seatRankIn(x, 3) != kNoCard &&
               seatRankIn(x, 1) != kAce && partnerRankIn(x, 5) != kNoCard &&
               partnerRankIn(x, 2) == kQueen && partnerRankIn(x, 1) != kAce;
    });
}

bool pickSuitPartnerAceDoubletonKingOut() {
    return pickFirstSuit([](Suit x) {
        // There is no side-suit test, so trumps can qualify. The king test takes no suit argument,
        // unlike the tests on x.
        return noCardPlayed(x) && holdsExactly(partnerRankIn, x, 2) &&
               partnerRankIn(x, 1) == kAce && partnerRankIn(x, 2) >= kTen &&
               seatRankIn(x, 3) == kNine && !isRankAccountedFor(kKing);
    });
}

bool pickSuitQueenJackOppositeAce() {
    return pickFirstSuit([](Suit x) {
        // The seat's second card is not tested, so both A 8 6 3 and A K 6 3 pass opposite Q J 5.
        // Trumps can qualify too.
        return holdsExactly(partnerRankIn, x, 3) && partnerRankIn(x, 1) == kQueen &&
               partnerRankIn(x, 2) == kJack && holdsExactly(seatRankIn, x, 4) &&
               seatRankIn(x, 1) == kAce;
    });
}

bool pickSuitPartnerAceKingDoubleton() {
    return pickFirstSuit([](Suit x) {
        // Partner already has the ace and king, so the seat's top card can only be the queen: Q 7
        // 4 passes, J 7 4 fails.
        return isSideSuit(x) && holdsExactly(partnerRankIn, x, 2) && partnerRankIn(x, 1) == kAce &&
               partnerRankIn(x, 2) == kKing && seatRankIn(x, 3) != kNoCard &&
               seatRankIn(x, 1) >= kQueen;
    });
}

}  // namespace dummy_second
