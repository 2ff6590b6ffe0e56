#include "engine/play/north_defence/discouraged_lead_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

using namespace defence;

namespace {

void commitChosen(Flag& decided) {
    commitPlayDecision(decided);
}

// Partner's lead of the two: cash or go back to the opening-lead suit.
void afterPartnersTwo(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.lastTrickWinner.suit;
    const Suit o = g.ledCardSuit;
    const Suit t = g.trumpSuit;
    const Suit m = g.countedLongestSuit;
    const bool masterEarly = holdsMasterInSuit(w) && playedCount(w) < 5;
    // a. A low trump through dummy's long suit and its trump jack fourth.
    if (g.callLevel <= '5' && own(t, 1) != kNoCard && own(t, 1) <= kNine && masterEarly &&
        dummy(t, 4) == kJack && m >= 1 && dummyOriginalLengthOf(m) > 4 && dummy(m, 1) >= kQueen &&
        dummyMasterSuitOtherThan(t) == kNoSuit) {
        g.chosenSuit = t;
        commitChosen(decided);
        return;
    }
    // b. Back to the opening-lead suit from four cards with the jack second.
    if (masterEarly && dummy(o, 1) <= kQueen && dealtLength(o) == 4 && dealt(o, 2) == kJack &&
        highestPlayed(o) <= kQueen && dummyOriginalLengthOf(o) == 3 && !opponentShowedOutOf(o)) {
        leadLowestOfChosen(o, decided);
        return;
    }
    // c. The opening-lead suit's top card, unless the suit won is the target.
    if (masterEarly && (dummyLength(o) > 0 || !dummyHoldsTrump())) {
        if (g.defenceTarget == w) return;
        leadTop(o, decided);
        return;
    }
    // d. The trial rules.
    playTryCard(decided);
    if (decided) return;
    // e. A side singleton with the trumps to ruff later.
    if (pickSideSingleton() && g.chosenSuit != t && g.chosenSuit != o && ownLength(t) >= 2 &&
        suitStopper(t) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // f. Back to partner's suit unless dummy's ace heads the suit won.
    if (g.defenceTarget != o && dummy(g.curSuit, 1) != kAce) {
        playInCurrent(o, decided);
    }
}

}  // namespace

void northDefenceDiscouragedLeadRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.lastTrickWinner.suit;
    g.curSuit = w;
    const Suit o = g.ledCardSuit;
    const Suit t = g.trumpSuit;
    const Rank r = g.ledCardRank;
    const Rank s = g.lastTrick[3].rank;
    const bool reversed = ourConvention("myRevSignF");
    const bool discouraging = reversed ? s >= 6 && s <= kJack : s < 6;
    const bool encouraging = reversed ? s < 6 : s >= 6 && s <= kJack;
    // 1. After an honour lead, partner discourages: cash the suit won, the doubleton to ruff.
    if (r >= kKing && own(w, 1) >= kKing && dummyLength(o) == 1 && discouraging &&
        pickDealtJackDoubleton() && leadTop(w, decided)) {
        return;
    }
    // 2. Partner encourages against dummy's king: on with the suit won.
    if (r >= kJack && ownLength(o) >= 2 && dummy(o, 1) == kKing && encouraging) {
        g.curSuit = w;
        if (playInCurrent(decided)) return;
    }
    if (r == kAce && discouraging) {
        // 3a. A low suit where dummy has no honour to set up.
        if (pickLowSuitBothThreePlus()) {
            commitChosen(decided);
            return;
        }
        // 3b. The seat's short suit, for a ruff, while a card of it is left to lead: the
        // doubleton both played leaves no card, and the rules go on.
        const Suit c = g.countedLongestSuit;
        if (pickDealtJackDoubleton() && ownLength(g.chosenSuit) > 0 &&
            (c != g.chosenSuit || dummy(c, 3) <= kTen)) {
            commitChosen(decided);
            return;
        }
    }
    // 4. Partner's low lead against a jump auction: on with the suit won.
    const char theirLevel = theirLastBid(kCallLevel);
    if (r <= 2 && r >= 1 && partnerLedOpening() &&
        heldCountOfCurrentSuit() + dummyHeldCount(false) == 8 && own(w, 1) == kAce &&
        dummy(w, 1) == kKing && ownLength(t) <= 1 &&
        (theirSideMadeJumpBid() || (theirLevel == '3' && isGameContract())) &&
        aceCount() >= 2 && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    if (r == kAce && seatLedOpening() && discouraging) {
        // 5a. A side singleton over dummy's cards.
        if (pickSideSingleton() && dummyLength(g.chosenSuit) > 0 &&
            dummy(g.chosenSuit, 1) < own(g.chosenSuit, 1)) {
            commitChosen(decided);
            return;
        }
        // 5b. Through dummy's ace doubleton.
        if (pickDummyAceDoubleton() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return;
        }
    }
    // 6. Partner's jack lead and dummy's low singleton: the seat's king over dummy's Q-x-x,
    // planned for partner.
    if (r == kJack && partnerLedOpening() && dummyLength(o) == 1 && dummy(o, 1) <= kTen &&
        (own(o, 1) == kKing || own(o, 1) == kAce) && pickKingOverDummyQxx()) {
        const Suit suit = g.chosenSuit;
        g.defencePlanSeat = partner();
        if (dealt(suit, 2) == kKing) {
            commitChosen(decided);
            g.defencePlanSeat = g.curSeat;
        } else if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
        }
        g.defencePlanSuit = suit;
        return;
    }
    // 7. Partner's low lead: the top card from three over dummy's doubleton.
    if (r <= 4 && r >= 1 && w != t && partnerLedOpening() && dealtLength(w) == 3 &&
        dealt(w, 2) >= kTen && dummyLength(w) == 2 && dummy(w, 2) >= kTen &&
        dummy(w, 2) < own(w, 1) && leadTop(w, decided)) {
        return;
    }
    // 8. Partner's lead of the two.
    if (r == kTwo && partnerLedOpening()) afterPartnersTwo(decided);
}

bool pickDealtJackDoubleton() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        return isSideSuit(s) && s != g.defenceTarget && dealtLength(s) == 2 && dealt(s, 1) <= kJack;
    });
}

bool pickKingOverDummyQxx() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && dummyLength(s) == 3 && dummy(s, 1) == kQueen && ownLength(s) >= 2 &&
               (own(s, 1) == kKing || own(s, 1) == kAce);
    });
}

bool pickDummyAceDoubleton() {
    return pickFirstSuitDirect(
        [](Suit s) { return isSideSuit(s) && dummyLength(s) == 2 && dummy(s, 1) == kAce; });
}

bool pickLowSuitBothThreePlus() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && ownLength(s) >= 3 && own(s, 1) <= kNine && dummyLength(s) >= 3 &&
               dummy(s, 1) <= kNine;
    });
}
