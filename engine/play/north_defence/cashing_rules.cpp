#include "engine/play/north_defence/cashing_rules.h"

#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"

using namespace defence;

namespace {

// Cash an ace, partner's suit coming first when it is known. True when rule 7 is to be
// skipped.
bool cashAnAce(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit ws = g.curSuit;
    const Suit a = g.chosenSuit;
    const Suit p = t.partnerSuit;
    if (p == kNoSuit) {
        if (holdsMasterCard() && dummyLength(ws) > 0 && ws == g.leadMemo &&
            !opponentShowedOutOf(ws)) {
            leadTop(ws, decided);
            return true;
        }
        commitSuit(a, decided);
        return false;
    }
    if (ownLength(p) > 0 &&
        (p == a || (!untouched(p) && dummyLength(p) > 0 && !opponentShowedOutOf(p)))) {
        commitSuit(a, decided);
        return false;
    }
    // Dummy's length in the ace suit gives declarer discards: partner's suit first.
    if (heldCountOfChosenSuit() + dummyOriginalLengthOf(a) >= 10) {
        if (leadLow(p, decided)) return true;
        return false;
    }
    commitSuit(a, decided);
    return false;
}

}  // namespace

void cashingRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    // The working suit; a lead low that finds no card leaves it moved for the rules after.
    Suit ws = g.curSuit;
    const int level = contractLevel();
    // 1. Partner's honour lead against dummy's honours: the opening-lead suit is the target.
    bool skipHighLow = false;
    if (!decided && t.completed == 1 && g.ledCardRank >= kJack && ownLength(led) >= 2 &&
        partnerLedOpening() && dummy(ws, 1) >= kQueen && dummy(ws, 2) <= kJack &&
        g.lastTrick[2].rank >= kQueen && own(led, 1) <= kJack) {
        t.targetSuit = led;
        skipHighLow = true;
    }
    // 2. The seat's own high-low from K-x, noted as its signal: the king now.
    if (!decided && !skipHighLow && t.completed == 1 && dealt(ws, 2) == kKing &&
        ownLength(led) <= 1 && partnerLedOpening() && dummyLength(ws) >= 2 &&
        inSeatRange(g.curSeat) && inSuitRange(ws)) {
        auto& row = g.seatSuitPlayTable[g.curSeat][ws];
        row[1] = TheDeckRec{g.lastTrick[3].rank, g.lastTrick[3].suit, 0, g.curSeat};
        row[2] = TheDeckRec{own(ws, 1), ws, 0, g.curSeat};
        commitSuit(ws, decided);
    }
    // 3. Against a slam: cash the suit won while partner's lead placed it.
    if (t.completed == 1 && level >= 6 && wouldSetContractWith(1) && aceCount() >= 2) {
        const std::int32_t count = ownLength(ws) + playedCount(ws) + dummyHeldCount(false);
        const bool targetLead = t.targetSuit == led && g.ledCardRank >= 2 && g.ledCardRank <= kJack;
        if (!(targetLead && count != 13) && partnerLedOpening() && count >= 12 &&
            dealtLength(trumps) <= 1) {
            leadTop(ws, decided);
        }
    }
    // 4. The seat's singleton trump: lead it, to keep the ace as an entry for a ruff later.
    if (!decided && t.completed < 5 && wouldSetContractWith(1) && findAceSuitToCash(t.targetSuit) &&
        untouched(g.chosenSuit) && untouched(trumps) && dealtLength(trumps) == 1 &&
        dealt(trumps, 1) <= kNine) {
        const Suit m = dummyMasterSuitOtherThan(g.chosenSuit);
        if (m >= 1 && own(m, 1) == dummy(m, 1) - 1 && ownLength(m) >= 2 && dummyLength(m) >= 2) {
            commitSuit(trumps, decided);
        }
    }
    // 5. Give partner a ruff. (Departure: the seat must hold a card of the ruff suit, else
    // the index would be 0, a card not held.)
    const Suit ruff = t.partnerRuffSuit;
    bool skipCashing = false;
    if (!decided && t.completed < 5 && level < 6 && !t.trumpsAccounted && ruff >= 1 &&
        !partnerTrumpMark() && !opponentShowedOutOf(ruff) && !dummyCanRuffSuit(ruff) &&
        ownLength(ruff) > 0) {
        g.chosenSuit = ruff;
        g.chosenCardIndex = ownLength(ruff);
        decided = 1;
        skipCashing = true;
    }
    // 6. Cash an ace.
    if (!decided && !skipCashing && wouldSetContractWith(1) && findAceSuitToCash(t.targetSuit)) {
        skipCashing = cashAnAce(t, decided);
    }
    // 7. Cash a suit only the seat and dummy hold.
    if (!decided && !skipCashing && wouldSetContractWith(1) &&
        (t.trumpsAccounted || dummyHoldsRemainingTrumps()) && findSuitHeldOnlyByUsAndDummy()) {
        commitPlayDecision(decided);
    }
    // A low lead in partner's suit (6.3) that found the seat void there left the working suit
    // on partner's suit.
    ws = g.curSuit;
    // 8. A trump from a short holding against dummy's long suit.
    const Suit c = g.countedLongestSuit;
    if (!decided && t.completed == 1 && ws != trumps && c >= 1 && dummyLength(c) >= 7 &&
        dummy(c, 2) <= kNine && ownLength(trumps) == 2 &&
        (own(trumps, 1) == kTen || own(trumps, 1) == kJack) &&
        dummyMasterSuitOtherThan(c) == kNoSuit) {
        commitSuit(trumps, decided);
    }
    // 9. After partner's king fell under the ace: on with the suit for a ruff or a promotion.
    if (!decided && t.completed < 5 && !t.trumpsAccounted && ws != trumps && ws != t.targetSuit &&
        !dummyCanRuffSuit(ws) && ownLength(ws) > 0 && g.lastTrick[1].rank == kAce &&
        g.lastTrick[3].rank == kKing && !partnerTrumpMark() && leadLow(ws, decided)) {
        if (own(ws, 1) == kQueen) {
            g.chosenCardIndex = 1;
        } else if (partnerShowedOutOfCurrentSuit() && holdsMasterCard() &&
                   ownLength(ws) + playedCount(ws) < 13) {
            g.chosenCardIndex = 1;
        }
    }
    // 10. Back to partner's ace suit of trick two.
    if (!decided && t.completed == 3 && ws != trumps && ws == led && ws != t.targetSuit &&
        dealt(ws, 1) == kKing && seatLedOpening() && g.lastTrick[1].seat == t.partner &&
        partnerAceSuitOfTrickTwo() && chooseLowestCardOfChosenSuit()) {
        decided = 1;
    }
    // The lowest card of the suit of trick two, when the seat is void there, left the working
    // suit on that suit.
    ws = g.curSuit;
    // 11. Cash the master of the working suit from K-x-J.
    if (!decided && t.completed < 5 && ws != trumps && ws != t.targetSuit &&
        dealt(ws, 1) == kKing && dealt(ws, 3) == kJack && dummyLength(ws) > 0 &&
        playedCount(ws) < 9 && !opponentShowedOutOf(ws) && holdsMasterCard()) {
        commitSuit(ws, decided);
    }
    // 12. Partner's suit through a dummy that controls everything: force it with the seat's
    // good trumps.
    if (!decided && t.completed < 5 && !t.trumpsAccounted && dummyLength(ws) == 0 &&
        ownLength(ws) > 0 && ws == t.partnerSuit && dummyHoldsTrump() &&
        !pickSuitWithMaster(true) && ownLength(trumps) >= 3 && own(trumps, 1) >= kTen &&
        dummyControlsEverySuit() && wouldSetContractWith(1)) {
        leadLow(ws, decided);
    }
}

bool partnerAceSuitOfTrickTwo() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Seat p = partner();
    const TheDeckRec& partnersCard = g.trickHistory[1][3];
    const TheDeckRec& second = g.trickHistory[2][1];
    if (!seatLedOpening() || g.ledCardRank != kKing || playedCount(led) >= 9 ||
        g.trickWinners[1] != p || partnersCard.rank != kAce || partnersCard.suit != led ||
        second.rank != kAce || second.suit == led || !inSuitRange(second.suit)) {
        return false;
    }
    g.chosenSuit = second.suit;
    return true;
}
