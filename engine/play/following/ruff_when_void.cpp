#include "engine/play/following/ruff_when_void.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

// The values every step of the ruff reads.
struct Ruff {
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    Seat partner = kNoSeat;
    // Slot of the seat's lowest trump, counted from the seat's own cards: dummy on play still
    // carries declarer's counts, and the slot at declarer's count would name a middle trump or
    // an empty slot of dummy's, not its lowest.
    int low = 0;
    char level = '0';   // contract level
    bool out = false;   // trumps still out
    int playedLed = 0;  // cards of the suit led played
    bool partnerWinning = false;
};

Rank lowTrump(const Ruff& r) {
    return seatRankIn(r.trumps, r.low);
}

void finish(Flag& decided) {
    decided = 1;
    updateTrickWinner();
}

// Step 3: the conditions for ruffing high while trumps are still out.
bool topTrumpRuffApplies(const Ruff& r) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (lhoVoidInTrumps()) return false;
    if (!(partnerLengthIn(r.led) > 0 || partnerRankIn(r.trumps, 1) <= kNine || g.playRuleFlagE)) {
        return false;
    }
    if (!(partnerLacksCardAtCount() || (g.playRuleFlagE && cardAfterCountIsLast()))) return false;
    if (r.playedLed < 8 || !sidePlannedTrumpSuit() || seatRankIn(r.trumps, 1) <= kJack) {
        return false;
    }
    return r.level <= '5' || r.trumps == r.led || r.trumps == w.suit ||
           lengthWithDummyOf(r.led) > 4 || r.playedLed >= 10 || lhoMarkInWinnerSuit() ||
           planTrickMargin() <= 0;
}

// Step 3's choice of trump once the top trump is recorded.
void adjustTopTrumpRuff(const Ruff& r) {
    AGlobal& g = sharedGlobal();
    const bool shownOut = opponentShowedOutOf(r.led);
    const bool recorded = sideRecordedSuitIs(r.led);
    // 3.1 A slam with the suit not yet counted: ruff low.
    if (!g.trumpSafetyFlag && playedCountOf(r.trumps) <= 1 && r.level >= '6' &&
        lengthWithDummyOfChosen() <= 5 && r.playedLed < 11 && !shownOut && !recorded) {
        g.curCardIndex = r.low;
        return;
    }
    // 3.2 The top trump stays against a suit the right-hand opponent bid high.
    if (!g.playRuleFlagE && r.level <= '5' && seatRankIn(r.trumps, 1) > kTen && g.trumpSafetyFlag &&
        isRankAccountedFor(kJack) && partnershipTrumpCount() > 8 && !shownOut && !recorded &&
        lastOpponentBidByRho() && r.led == theirLastBidStrainIndex() && theirHighBidUnmarked()) {
        return;
    }
    g.curSuit = r.trumps;
    if (lengthWithDummyOfChosen() > 5 || r.playedLed >= 10 || shownOut || recorded ||
        selectLowestInSuit() == 0) {
        const Rank s1 = seatRankIn(r.trumps, 1);
        const Rank s2 = seatRankIn(r.trumps, 2);
        if (s1 == s2 + 1 || (s2 == kQueen && !isRankAccountedFor(kKing))) {
            g.curCardIndex = 2;
        } else if (!g.trumpSafetyFlag && !g.playRuleFlagE && r.level <= '5' && r.playedLed < 10 &&
                   partnerLengthIn(r.led) <= 1 && !shownOut) {
            g.curCardIndex = r.low;
        } else if (r.playedLed < 10 && s2 > kTen && lengthWithDummyOfChosen() <= 5 && !shownOut &&
                   playedCountOf(r.trumps) == 0 && !g.trumpSafetyFlag &&
                   ourSideDealtTopHonours(r.trumps, true)) {
            g.curCardIndex = 2;
        } else {
            g.curCardIndex = 1;
        }
        return;
    }
    // The lowest trump, unless declarer below slam needs the top one to keep its long suit.
    const Suit cls = g.countedLongestSuit;
    if (r.level <= '5' && isCurrentSeatDeclarer() && cls > 0 && cls != r.trumps &&
        lacksMasterOutsideSuit(cls, false) && lowTrump(r) < partnerRankIn(r.trumps, 1)) {
        g.curCardIndex = 1;
    }
}

}  // namespace

void ruffWhenVoid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    Ruff r;
    r.led = g.curSuit;
    r.trumps = g.trumpSuit;
    r.partner = partnerSeat();
    r.low = seatLengthIn(r.trumps);
    r.level = g.callLevel;
    r.out = !trumpsAccountedFor();
    r.playedLed = playedCountOf(r.led);
    r.partnerWinning = g.trickWinningCard.seat == r.partner;
    const TheDeckRec w = g.trickWinningCard;
    const bool declarer = isCurrentSeatDeclarer();

    // 1. The answer names the suit led; the card is a trump.
    g.chosenSuit = r.led;
    g.curSuit = r.trumps;

    // 2. Trumps drawn: ruff high so that the low trump can later go under partner's.
    if (!r.out && partnerLacksCardAtCount() && seatLengthIn(r.trumps) >= 2) {
        const Rank partnerTop = partnerRankIn(r.trumps, 1);
        const bool belowPartner =
            declarer
                ? lowTrump(r) < partnerTop
                : dummyTrumpCount() > 0 && seatRankIn(r.trumps, dummyTrumpCount()) < partnerTop;
        if (belowPartner) {
            g.curCardIndex = 1;
            return finish(decided);
        }
    }
    // 3. Trumps out and the suit nearly played out: ruff high.
    if (r.out && topTrumpRuffApplies(r)) {
        playTopCard(decided);
        adjustTopTrumpRuff(r);
        return finish(decided);
    }
    // 4. Trumps out: the second trump keeps partner's control (a seat with a single trump
    // has no second one: the later steps ruff with it). Trumps drawn: over-ruff high.
    if (r.out) {
        if (seatRankIn(r.trumps, 2) != kNoCard && partnerSecondTrumpBeatsOpponents() &&
            rhoVoidInTrumps() && !trumpControlTest() &&
            lowTrump(r) < partnerRankIn(r.trumps, 1) && onlyOneSideSuitLeft(false) &&
            !holdsMasterInAnySuit(true) && findSuitWithMaster(true, false)) {
            g.curSuit = r.trumps;
            g.curCardIndex = 2;
            return finish(decided);
        }
    } else if (!r.partnerWinning && w.suit == r.trumps && w.rank < seatRankIn(r.trumps, 1)) {
        g.curSuit = r.trumps;
        playTopCard(decided);
        return finish(decided);
    }
    g.curSuit = r.trumps;
    // 5. No over-ruff to make cheaply: the slam and trump-length cases, else a low ruff.
    if (r.partnerWinning || w.suit != r.trumps || w.suit == r.led || !lowestCardBeatingWinner()) {
        bool chosen = false;
        if (r.level >= '6') {
            // 5.1 In a slam, ruff high and plan to draw trumps with partner's honour.
            if (r.out && g.playRuleFlagE && r.led != r.trumps && rhoVoidInTrumps() &&
                !r.partnerWinning && w.suit != r.trumps && seatRankIn(r.trumps, 2) > kTen &&
                partnerRankIn(r.trumps, 1) > kJack && lowTrump(r) < partnerRankIn(r.trumps, 1)) {
                g.curSuit = r.trumps;
                playTopCard(decided);
                g.planSuit = r.trumps;
                g.planSeat = g.curSeat;
                g.planFlag = 0;
                return finish(decided);
            }
        } else if (r.out && !g.playRuleFlagE && r.led != r.trumps && !lhoVoidInTrumps() &&
                   !r.partnerWinning && w.suit != r.trumps && partnerLengthIn(r.trumps) == 0 &&
                   longestSuit() == r.trumps && partnershipTrumpCount() > 7 && r.playedLed >= 5 &&
                   g.trumpSafetyFlag) {
            // 5.2 Long trumps opposite none: ruff high while honours are still out.
            const int high = countHighTrumpsWithPartner();
            if ((high > 3 && playedRank(r.trumps, 1) > kNine) ||
                (high > 2 && playedRank(r.trumps, 2) > kNine)) {
                g.curSuit = r.trumps;
                playTopCard(decided);
                return finish(decided);
            }
        }
        // 5.3 The second trump against an over-ruff, or else the lowest trump. A seat with a
        // single trump has no second one: it ruffs with that trump.
        g.curSuit = r.trumps;
        const TheDeckRec lowest{lowTrump(r), r.trumps, 0, g.curSeat};
        // The suit led counted as the partnership's length, the seat's cards and partner's
        // together, with the cards played: at twelve or more the opponents hold at most one
        // card of it between them, so an opponent is likely void too and could over-ruff a low
        // trump. Counting the seat alone would mean nothing here: a void seat would reach
        // twelve only once twelve cards of the suit were played.
        g.curSuit = r.led;
        const int ledAround = sideLengthInCurrentSuit() + playedSlotCount(r.led);
        g.curSuit = r.trumps;
        if (r.out && !r.partnerWinning && seatLengthIn(r.led) == 0 && w.suit != r.trumps &&
            seatRankIn(r.trumps, 2) != kNoCard && !trumpControlTest() &&
            opponentHoldsHigherCard(lowest) && (opponentShowedOutOf(r.led) || ledAround >= 12) &&
            partnerSecondTrumpBeatsOpponents()) {
            g.curCardIndex = 2;
            chosen = true;
        }
        if (!chosen) {
            g.curSuit = r.trumps;
            g.chosenCardIndex = 0;
            selectLowestInSuit();
        }
    }
    // 6. The card is fixed.
    g.curSuit = r.trumps;
    finish(decided);
}

bool suitUsableForControl() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || trumpsAccountedFor()) return true;
    return g.curSuit == g.trumpSuit && sidePlannedTrumpSuit();
}

bool otherSuitUnderControl() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == led) continue;
        g.curSuit = u;
        const bool usable = suitUsableForControl();
        // 1. Every card of the suit is in the acting hand, dummy or played.
        if (heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 13) {
            if (!(g.trumpContract && !trumpsAccountedFor())) return true;
        }
        // 2. Only a suit that can serve as a control.
        if (!usable) continue;
        // 3. The seat's top card with partner's honours and the honours played.
        const Rank t = seatRank(1);
        const int pl = partnerLength();
        auto p = [](int k) { return partnerRank(k); };
        auto played = [](Rank rank) { return highCardPlayedInSuit(rank); };
        const bool a = played(kAce), k = played(kKing), q = played(kQueen), j = played(kJack);
        const bool controlled =
            (t == kAce && pl >= 1) || (t == kQueen && p(2) == kKing && pl >= 3) ||
            (t == kKing && pl >= 1 && a) || (t == kKing && p(1) == kAce && p(2) != kNoCard) ||
            (t == kQueen && (k || a) && p(1) > kQueen && pl >= 2) || (t == kJack && k && a && q) ||
            (t == kJack && p(1) == kKing && pl >= 2 && a && q) ||
            (t == kJack && p(1) == kQueen && pl >= 2 && k && a) ||
            (t == kJack && p(1) == kAce && pl >= 2 && k && q) ||
            (t == kJack && p(2) == kKing && pl >= 3 && q) ||
            (t == kJack && p(1) == kAce && p(2) == kQueen && pl >= 3 && k) ||
            (t == kJack && p(2) == kQueen && pl >= 3 && a) || (t == kTen && k && a && q && j) ||
            (t == kTen && p(1) == kKing && pl >= 2 && a && q && j) ||
            (t == kTen && p(1) == kQueen && pl >= 2 && k && j && a) ||
            (t == kTen && p(1) == kAce && pl >= 2 && k && q && j) ||
            (t == kTen && p(2) == kKing && pl >= 3 && j && q) ||
            (t == kTen && p(1) == kAce && p(2) == kQueen && pl >= 3 && j && k) ||
            (t == kTen && p(2) == kQueen && pl >= 3 && a && j) ||
            (t == kTen && p(2) == kJack && pl >= 3 && a && k) ||
            (t == kTen && p(3) == kJack && pl >= 4 && (a || k || q));
        if (controlled) return true;
    }
    return false;
}

bool opponentHoldsHigherCard(const TheDeckRec& card) {
    const AGlobal& g = sharedGlobal();
    if (g.trickPosition > 3 || !inSeatRange(g.curSeat)) return false;
    const Seat left = lhoOf(g.curSeat);
    const Seat right = rhoOf(g.curSeat);
    return heldRank(left, card.suit, 1) > card.rank || heldRank(right, card.suit, 1) > card.rank;
}

bool lowestCardBeatingWinner() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (g.curSuit != w.suit) return false;
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank >= w.rank) {
            g.curCardIndex = slot;
            return true;
        }
    }
    return false;
}
