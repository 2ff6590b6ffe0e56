#include "engine/play/north_defence/partner_suit_rules.h"

#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The seat's side ace with a low second card; chosenSuit.
bool aceWithLowSecond() {
    return pickSuitHeadedByAce() && own(sharedGlobal().chosenSuit, 2) <= kTen;
}

// Partner has not asked for the current suit by its count (high-low there).
bool noEchoInCurrentSuit() {
    return !currentSeatSuitCounterBelow();
}

// What becomes of rules 1 to 7: the block goes on, or the cascade moves to the closing rules
// with curSuit as it stands (from their marker rule after the trump lead), or with curSuit
// back at the suit won.
enum class Exit { Continue, Closing, ClosingAtMarker, BlockEnd };

Exit openingRules(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = t.partnerSuit;
    const Suit o = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    const Suit cs = g.curSuit;
    const char level = g.callLevel;
    const bool seatLed = seatLedOpening();
    // 1. Dummy controls every suit: the seat's J-x in an untouched suit where dummy is short.
    if (g.levelAdvanced && level >= '1' && level <= '5' && t.completed == 2 &&
        g.defenceTarget == cs && !seatLed && aceWithLowSecond() && dummyLength(p) <= 1 &&
        dummyHoldsTrump() && !dummyHoldsTwoSideAces() && dummyControlsEverySuit() &&
        pickUntouchedDummyHonourSuit()) {
        const Suit s = g.chosenSuit;
        if (dealt(s, 1) == kJack && dealt(s, 2) != kNoCard && dealt(s, 2) <= kNine &&
            dummy(s, 2) <= kNine && dealtLength(s) <= 3) {
            commitSuit(s, decided);
            return Exit::Closing;
        }
    }
    // 2. Dummy void in partner's suit: a trump to draw dummy's ruffs.
    if (g.levelAdvanced && t.completed < 6 && dummyLength(p) == 0 &&
        holdingLength(t.partner, p) > 0 && dummyHoldsTrump() &&
        trumpHeldCount() >= dummyTrumpCount()) {
        g.curSuit = trumps;
        return playInCurrent(decided) ? Exit::ClosingAtMarker : Exit::Closing;
    }
    // 3. Dummy void in partner's suit: cash the seat's side ace first.
    if (g.levelAdvanced && t.completed < 6 && !(seatLed && g.ledCardRank == kAce) &&
        aceWithLowSecond() && dummyLength(p) == 0 && dummyHoldsTrump()) {
        commitPlayDecision(decided);
        return Exit::Closing;
    }
    // 4. The seat's ace lead, its master in the suit won: the opening-lead suit again.
    if (g.ledCardRank == kAce && ownLength(o) > 0 && seatLed && playedCount(cs) < 5 &&
        holdsMasterCard() && !dummyCanRuffSuit(o) && noEchoInCurrentSuit()) {
        commitSuit(o, decided);
        return Exit::Closing;
    }
    // 5. After the seat's ace lead: back to partner's suit with a suit-preference card.
    if (g.ledCardRank == kAce && !dummyCanRuffSuit(o) && seatLed && noEchoInCurrentSuit()) {
        suitPreferenceReturnLead(decided);
        return Exit::Closing;
    }
    // 6. Partner won the seat's ace lead after discouraging it: nothing from this block.
    const TheDeckRec& led = g.lastTrick[1];
    const Rank r = g.lastTrick[3].rank;
    const bool discourages = t.reversed ? r >= 5 && r <= kJack : r < 5;
    if (led.rank == kAce && discourages && led.suit == g.lastTrick[3].suit &&
        g.trickWinningCard.seat == t.partner) {
        return Exit::BlockEnd;
    }
    // 7. The seat's king followed its ace and partner wants a ruff: the queen from Q-x.
    if (g.levelAdvanced && g.ledCardRank == kAce && o == led.suit && led.rank == kKing &&
        o == t.ruffReturnSuit && own(cs, 1) == kQueen && cardsOfSuitUnplaced()) {
        commitSuit(cs, decided);
        return Exit::Closing;
    }
    return Exit::Continue;
}

// Rule 9: late in the play, the count of partner's suit says whether to cash its master.
bool cashPartnersMasterLate(const DefenceTerms& t) {
    const Suit p = t.partnerSuit;
    const int held = ownLength(p);
    const int played = playedCount(p);
    if (t.trumpsAccounted || held + played < 3) return true;
    if (dummyLength(p) <= 1) return held < 2 && held + played < 5;
    if (held == 1) return held + played < 6;
    return played < 7;
}

// Rule 11: a trump in hand and a void side suit: partner's suit for the ruff to come.
void partnerSuitWithVoid(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = t.partnerSuit;
    const Suit trumps = g.trumpSuit;
    if (!holdsTrumpCard(g.curSeat) || !pickSideSuitSeatIsVoidIn()) {
        g.curSuit = p;
        return;
    }
    const Suit v = g.chosenSuit;
    g.curSuit = v;
    if (opponentShowedOutOfCurrentSuit()) return;
    if (dummyLength(v) == 0 && dummyHoldsTrump()) return;
    g.curSuit = p;
    // a, b. Dummy would ruff partner's suit.
    if (dummyCanRuffSuit(p)) {
        g.curSuit = t.lastWon;
        return;
    }
    if (dummyLength(p) == 0 && dummyHoldsTrump()) return;
    // c. The ace of partner's switch suit over dummy's length.
    if (p != trumps && own(p, 1) == kAce && t.completed == 2 && p != g.ledCardSuit &&
        partnerLedOpening() && dummyLength(p) >= 2) {
        resumeTop(decided);
        return;
    }
    // d. Dummy's two cards of it below the seat's top card, dummy's trumps higher.
    if (t.completed < 4 && trumps == t.lastWon && dealt(trumps, 1) < dummy(trumps, 1) &&
        dealt(trumps, 2) < dummy(trumps, 2) && dummyLength(p) == 2 && dummy(p, 1) < own(p, 1)) {
        resumeTop(decided);
        return;
    }
    // e. Dummy's bare honour under the seat's top card: cash it.
    if (p != trumps && dummyLength(p) == 1 && dummy(p, 1) < own(p, 1) && dummy(p, 1) >= kJack &&
        playedRank(p, 2) >= kJack && playedCount(p) < 7) {
        resumeTop(decided);
        return;
    }
    // f. Partner's suit: the lowest card, or a signal card with reversed signals.
    if (!t.reversed) {
        if (!playInCurrent(decided)) playInCurrent(decided);
        return;
    }
    chooseSignalCard(decided);
    if (decided) {
        g.chosenSuit = g.curSuit;
        g.chosenCardIndex = g.curCardIndex;
    }
}

}  // namespace

bool partnerSuitRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = t.partnerSuit;
    if (decided || !inSuitRange(p) || ownLength(p) == 0) return false;
    const Exit exit = openingRules(t, decided);
    if (exit == Exit::ClosingAtMarker) return true;
    if (exit == Exit::Closing) return false;
    if (exit == Exit::BlockEnd) {
        g.curSuit = t.lastWon;
        return false;
    }
    g.curSuit = p;
    // 8. Partner's suit is trumps and the seat holds their master: the rules from the suit won.
    if (p == g.trumpSuit && holdsMasterInTrumps()) {
        g.curSuit = t.lastWon;
    } else {
        // 9. Eleven tricks gone: cash partner's master while the count allows.
        if (t.completed == 11 && g.weakJumpOvercallLetter() != seatLetter(t.partner) &&
            cashPartnersMasterLate(t) && holdsMasterInSuit(p) && wouldSetContractWith(1) &&
            p != t.targetSuit && p != g.defenceTarget && !suitCountsAddUp(true) &&
            resumeTop(decided)) {
            partnerSuitClosingRules(t, decided);
            return false;
        }
        // 10. All of partner's suit placed late in the play: lead it.
        g.curSuit = p;
        if (!decided && t.completed >= 9 && !t.trumpsAccounted &&
            ownLength(p) + playedCount(p) == 13 && !partnerTrumpMark() && playInCurrent(decided)) {
            partnerSuitClosingRules(t, decided);
            return false;
        }
        // 11. Partner's suit, the seat keeping a trump for a ruff of its own.
        if (!decided) partnerSuitWithVoid(t, decided);
    }
    partnerSuitClosingRules(t, decided);
    return false;
}
