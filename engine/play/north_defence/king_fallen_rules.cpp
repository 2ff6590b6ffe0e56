#include "engine/play/north_defence/king_fallen_rules.h"

#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The opening-lead suit led to both of the first two tricks.
bool sameSuitTwice() {
    const AGlobal& g = sharedGlobal();
    return g.trickHistory[1][1].suit == g.trickHistory[2][1].suit;
}

// The defenders took the top cards of the opening-lead suit, the king falling second, and
// the seat was dealt five or more of it with most of the suit gone.
bool blockApplies(const DefenceTerms& t, Flag decided) {
    const Suit o = sharedGlobal().ledCardSuit;
    return !decided && !t.trumpsAccounted && !partnerTrumpMark() && playedRank(o, 2) == kKing &&
           t.completed < 6 && !dummyHoldsMasterInTrumps() && ownLength(o) > 0 &&
           playedByOurSide(o, 1) && playedByOurSide(o, 2) && dealtLength(o) >= 5 &&
           playedCount(o) >= 8;
}

// Rule 9: the opening-lead suit again, with the card adjusted against dummy's top card.
void returnOpeningSuit(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit o = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    if (o == g.defenceTarget) return;
    if (dummyLength(o) == 0 && dummyHoldsTrump()) return;
    g.chosenSuit = o;
    enum class Step { Lowest, Plan, RaiseCard } step = Step::Lowest;
    if (t.completed == 2) {
        if (partnerLedOpening() && dealt(o, 2) == kKing && holdsTrumpCard(g.curSeat) &&
            playedRank(o, 2) == kKing && o == t.partnerSuit && pickSideSuitSeatIsVoidIn() &&
            dummyLength(g.chosenSuit) > 0) {
            // a. Partner's suit, the seat void elsewhere: a lead that shows partner the ruff.
            g.defenceTarget = o;
            Flag fresh = 0;
            Suit ruffSuit = kNoSuit;
            if (chooseLeadSuitByRules(false, decided, fresh, ruffSuit)) {
                // The suit shown for the ruff, not the suit of the card led.
                g.signalSuit = ruffSuit;
                recordSeatSuit();
            }
            if (decided) {
                g.chosenSuit = o;
                step = Step::RaiseCard;
            } else if (chooseLowestCardOfChosenSuit()) {
                decided = 1;
                step = Step::Plan;
            } else {
                step = Step::RaiseCard;
            }
        } else if (isDeclarersLho() &&
                   heldCountOfChosenSuit() + playedSlotCount(o) + dummyHeldCountOfSuit(o) == 13) {
            // b. Every card of the suit placed: a master elsewhere.
            const Suit m = findSuitWithMasterForPlay(o);
            if (m >= 1 && m != trumps && !opponentShowedOutOf(m)) {
                commitSuit(m, decided);
                step = Step::RaiseCard;
            }
        }
    }
    if (step == Step::Lowest) {
        if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
            step = Step::Plan;
        } else {
            step = Step::RaiseCard;
        }
    }
    const Suit c = g.chosenSuit;
    // c. The seat's long suit with good trumps between dummy's honours: a loose plan to lead it.
    if (step == Step::Plan && g.curCardIndex >= 3 && own(o, 2) < dummy(o, 1) &&
        dummy(o, 2) < own(o, 1) && playedCount(c) >= 8 && longestSuit() == c &&
        dealtLength(trumps) >= 4 && dealt(trumps, 1) >= kKing && !partnerTrumpMark()) {
        g.defencePlanSeat = g.curSeat;
        g.defencePlanSuit = c;
        g.defencePlanFlag = 0;
        return;
    }
    // d. A low card would lose to dummy's top card: the top card instead.
    if (own(o, g.chosenCardIndex) < dummy(o, 1)) g.chosenCardIndex = 1;
}

// Rules 1 to 9; a rule that fires ends the block.
void kingFallenBlock(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit o = g.ledCardSuit;
    const Suit trumps = g.trumpSuit;
    const Suit cs = g.curSuit;
    const Suit p = t.partnerSuit;
    const Suit wonIn = g.lastTrickWinner.suit;
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    const char theirStrain = t.theirLast[kCallStrain];
    // 1. Trumps untouched: the seat's weak doubleton, for a ruff of its own.
    const char v = doubletonSuitChar();
    const Suit vs = strainIndex(v);
    if (untouched(trumps) && v != '0' && v != g.callStrain && inSuitRange(vs) &&
        dealt(vs, 1) <= kJack && untouched(vs) && trumpHeldCount() < 2 &&
        dummyOriginalLengthOf(trumps) < 3) {
        commitSuit(vs, decided);
        return;
    }
    const bool twiceLed = trumps != wonIn && t.completed == 2 && sameSuitTwice();
    // 2. Partner's suit or partner's echo, the seat void elsewhere: the trial rules.
    if (!g.levelBasic && twiceLed && g.trickPosition == 1 &&
        (cs == p || (dealtLength(cs) >= 5 && partnerHighLowWithSecondCard(cs))) && holdsTrump &&
        pickSideSuitSeatIsVoidIn() && dummyLength(g.chosenSuit) > 0 && untouched(g.chosenSuit) &&
        !partnerTrumpMark()) {
        playTryCard(decided);
        return;
    }
    // 3. Against notrump bidders: cash the master of the suit won.
    if (theirStrain == kNotrumpLetter && twiceLed &&
        (cs == p || (ownLength(cs) + dummyLength(cs) <= 4 && partnerHighLowWithSecondCard(cs))) &&
        holdsTrump && dummyLength(g.chosenSuit) > 0 && holdsMasterCard() &&
        !opponentShowedOutOfCurrentSuit() && resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // 4. A part score with the points for game between declarer's hands: the seat's singleton
    // in dummy's long suit.
    const char level = g.callLevel;
    if (level >= '1' && level <= '3' && theirStrain != kNotrumpLetter && twiceLed && cs == p &&
        own(cs, 1) == kAce && ownLength(cs) <= 3 && dummyLength(cs) <= 3 &&
        dummyLength(g.chosenSuit) > 0 && holdsMasterCard() && !opponentShowedOutOfCurrentSuit() &&
        pickSideSingleton() && g.chosenSuit != cs && g.chosenSuit != trumps &&
        g.chosenSuit == g.countedLongestSuit && g.playSeatHcp + g.bidderHcp >= 28 &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // 5. The trump ace and partner's echo against a one-level part score: switch to a side
    // suit, dummy's long low suit when nothing else is left.
    const Suit m = g.countedLongestSuit;
    if (g.levelAdvanced && theirStrain != kNotrumpLetter && t.theirLast[kCallLevel] == '1' &&
        own(trumps, 1) == kAce && dealtLength(trumps) <= 2 && !isGameContract() &&
        t.completed == 2 && seatLedOpening() && g.ledCardRank == kAce &&
        partnerHighLowWithSecondCard(cs) && inSuitRange(m) && m != cs && m != trumps) {
        const Suit lowSuit = findDummyLongLowSuit();
        if ((lowSuit != kNoSuit && lowSuit != cs) || pickSuitOutsideTrumpsAndLongest()) {
            if (pickSuitOutsideTrumpsAndLongest() && chooseLowestCardOfChosenSuit()) {
                decided = 1;
                return;
            }
            // Only a suit the seat holds can be led.
            if (lowSuit != kNoSuit && ownLength(lowSuit) > 0) {
                decided = 1;
                g.chosenSuit = lowSuit;
                g.chosenCardIndex = heldCountOfChosenSuit();
                return;
            }
        }
    }
    // 6. Partner's suit with reversed signals off: a master elsewhere. Partner's suit is
    // tested against the current suit as it stands now: a low lead in a suit the seat is void
    // in under rule 5 leaves that suit current.
    const char contractLevelChar = g.callLevel;
    const Suit master = findSuitWithMasterForPlay(o);
    if (g.levelAdvanced && t.completed == 2 && seatLedOpening() && g.ledCardRank == kAce &&
        p != kNoSuit && ownLength(p) > 0 && contractLevelChar >= '1' && contractLevelChar <= '5' &&
        p == g.curSuit && ownLength(trumps) == 2 && own(trumps, 2) == kJack &&
        own(trumps, 1) < dummy(trumps, 1) && master >= 1 && !t.reversed) {
        decided = 1;
        g.chosenSuit = master;
        g.chosenCardIndex = 1;
        return;
    }
    // 7. After the seat's ace lead, partner's suit with a suit-preference card.
    if (seatLedOpening() && g.ledCardRank == kAce && p != kNoSuit && ownLength(p) > 0 &&
        p != t.targetSuit) {
        suitPreferenceReturnLead(decided);
        return;
    }
    // 8. The bare trump ace from declarer's left: lead it against dummy's A-x over the king.
    if (t.targetSuit == o && isDeclarersLho() && ownLength(trumps) == 1 && own(trumps, 1) == kAce &&
        dummyHoldsTrump() && dummyAceOverKingSuit()) {
        commitSuit(trumps, decided);
        return;
    }
    // 9. The opening-lead suit again.
    returnOpeningSuit(t, decided);
}

}  // namespace

bool openingKingFallenRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (blockApplies(t, decided)) kingFallenBlock(t, decided);
    // 10. Partner's ace lead and switch to its own suit, the seat holding the jack second:
    // the recorded suits no longer guide the lead.
    const Suit o = g.ledCardSuit;
    if (!decided && t.partnerSuit == g.lastTrick[1].suit && t.completed == 2 &&
        partnerLedOpening() && g.ledCardRank == kAce && o == g.lastTrick[1].suit &&
        dealt(o, 2) == kJack) {
        clearSignalSuits();
        return true;
    }
    return false;
}
