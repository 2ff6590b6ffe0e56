#include "engine/play/leading/suit_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

struct SuitView {
    Suit suit = 0;
    Seat seat = 0;
    Seat partner = 0;
    Rank s(int k) const { return heldRank(seat, suit, k); }
    Rank p(int k) const { return heldRank(partner, suit, k); }
};

// The partnership list: towards partner's master, unblocking, honour combinations.
void partnershipRules(const SuitView& v, Rank r, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool decidedOnEntry = decided != 0;
    const Suit x = v.suit;
    // Rule 1: partner's master just above the missing card, the seat's card just below it: low.
    if (partnerHoldsMasterAbove(r) && v.s(1) == r - 1) {
        playTopOrLowInSuit(v.seat, x, true, decided);
        return;
    }
    // Rule 2: the seat's master just below the probe: cash it.
    if (holdsMasterCard() && v.s(1) == r - 1) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 3: notrump, the seat's ace and partner short: over to partner's master suit.
    if (!g.trumpContract && v.s(1) == kAce && partnerLacksCardAtCount() &&
        partnerMasterSuitHighest() && card_action::lowestOfChosen(decided))
        return;
    // Rule 4: the ace: low under partner's bare king, else cash it with an exit to follow.
    g.curSuit = x;
    if (v.s(1) == kAce) {
        if (v.s(2) != kNoCard && v.p(2) == kNoCard && v.p(1) == kKing) {
            playTopOrLowInSuit(v.seat, x, true, decided);
            return;
        }
        if (pickSuitForExit(false)) {
            card_action::commitSuit(x, decided);
            return;
        }
    }
    g.curSuit = x;
    // Rule 5: the queen under partner's king second: the queen.
    if (v.p(2) == kKing && v.p(3) != kNoCard && v.s(1) == kQueen) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 6: the seat's honour fills partner's tenace: unblock it.
    if (ourSideHoldsTopCards(false) && v.p(1) == v.p(2) + 2 && v.p(1) == v.s(1) + 1 &&
        v.s(2) <= kTen && v.s(3) == kNoCard && v.p(3) != kNoCard) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 7: partner's ace.
    if (v.p(1) == kAce) {
        if (v.p(2) >= kJack && v.p(3) != kNoCard && v.s(3) == kNoCard && v.s(2) != kNoCard &&
            v.s(1) >= kJack && !isRankAccountedFor(kKing)) {
            card_action::commitSuit(x, decided);
            g.playMemoI = x;
            g.playRuleFlagF = 1;
            return;
        }
        if (v.s(2) <= kTen && isEquivalentUp(kAce, v.s(1)) && nextCardIsSafe() &&
            card_action::resumeTop(decided))
            return;
    }
    // Rule 8: partner's ace: the card chooser's card.
    g.curSuit = x;
    if (v.p(1) == kAce && card_action::playInCurrent(decided)) return;
    // Rule 9: a top card already chosen beside partner's: the card chooser decides again.
    if (decidedOnEntry && g.chosenCardIndex == 1 && v.s(1) != kNoCard &&
        (v.s(1) == v.p(1) + 1 || v.s(1) + 1 == v.p(1))) {
        g.curSuit = x;
        chooseLowestOrTopInSuit();
    }
}

// The cashing list: the ace or a card become master, weighing dummy and the ruffs.
void cashingRules(const SuitView& v, Rank r, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit x = v.suit;
    const Rank dummyTop = heldRank(dummySeat(), x, 1);
    // Rule 1: an opponent ruffs this suit while trumps are out.
    if (x == firstSuitOpponentRuffed() && trumpsStillHidden()) return;
    // Rule 2: dummy ruffs it.
    if (dummyTop == kNoCard && dummyHasTrumps()) return;
    // Rule 3: the seat's top card has become master.
    if (topCardsPlayedDownTo(r) && v.s(1) == r - 1) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 4: in a trump contract cash a side ace, once their suit is no longer a ruff risk and
    // dummy's honours do not wait over it.
    if (g.trumpContract) {
        if (v.s(1) == kAce && x != g.trumpSuit &&
            (theirLastBidStrainIndex() != x || completedTrickCount() >= 4) &&
            (dummyTop <= kJack || dummyOriginalLength() <= 3)) {
            card_action::commitSuit(x, decided);
        }
        return;
    }
    // Rule 5: in notrump cash the ace unless dummy's king, declarer's control or the defence's
    // target say wait.
    if (v.s(1) != kAce || dummyTop == kKing || x == g.countedLongestSuit ||
        declarerControlsCurrentSuit() || g.defenceTarget == x) {
        return;
    }
    g.chosenSuit = x;
    // The ace doubleton splitting dummy's honours waits.
    if (aceTenaceOverDummy() == x) return;
    card_action::commitSuit(x, decided);
}

}  // namespace

void playCardInSuit(bool partnership, std::int32_t suit, std::int32_t rank, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return;
    g.curSuit = suit;
    SuitView v;
    v.suit = suit;
    v.seat = g.curSeat;
    v.partner = partnerSeat();
    if (partnership) {
        partnershipRules(v, rank, decided);
    } else {
        cashingRules(v, rank, decided);
    }
}

bool topCardsPlayedDownTo(std::int32_t rank) {
    const Suit suit = sharedGlobal().curSuit;
    if (rank < kJack || rank > kAce || !inSuitRange(suit)) return false;
    for (Rank r = kAce; r >= rank; --r) {
        if (playedRank(suit, kAce + 1 - r) != r) return false;
    }
    return true;
}

bool partnerHoldsMasterAbove(std::int32_t rank) {
    const Suit suit = sharedGlobal().curSuit;
    if (rank < kTen || rank > kKing || !inSuitRange(suit)) return false;
    if (heldRank(partnerSeat(), suit, 1) != rank + 1) return false;
    for (Rank r = kAce; r > rank + 1; --r) {
        if (playedRank(suit, kAce + 1 - r) != r) return false;
    }
    return true;
}

void playTopOrLowInSuit(std::int32_t seat, std::int32_t suit, bool tryLow, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    if (!tryLow) {
        commitPlayDecision(decided);
        return;
    }
    const Seat saved = g.curSeat;
    g.curSeat = seat;
    card_action::lowestOfChosen(decided);
    g.curSeat = saved;
}
