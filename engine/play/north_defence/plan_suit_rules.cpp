#include "engine/play/north_defence/plan_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"

using namespace defence;

namespace {

// Where the plan rules go on: the rule leading the plan suit, the trump rule, or the side
// singleton rule.
enum class Next { PlanSuit, TrumpThroughDummy, SideSingleton };

Next endOfPlanRules(Flag decided) {
    return decided ? Next::SideSingleton : Next::TrumpThroughDummy;
}

// Rule 2: the seat's own plan, by the trick.
Next seatsPlan(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = g.defencePlanSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    if (decided || !inSuitRange(p) || ownLength(p) == 0 || g.defencePlanSeat != g.curSeat) {
        return Next::TrumpThroughDummy;
    }
    // 2.1 Second trick: the seat's short honour in dummy's long suit, dummy lacking the ace.
    // The seat must still hold a card there: a bare honour led at trick one is gone.
    const Suit l = g.countedLongestSuit;
    if (t.completed == 1 && !t.trumpsAccounted && inSuitRange(l) && l != trumps &&
        dealt(l, 1) >= kQueen && dealtLength(l) <= 2 && ownLength(l) > 0 &&
        dummyOriginalLengthOf(l) >= 5 && dummy(l, 2) >= kTen && dummy(l, 1) != kAce) {
        commitSuit(l, decided);
        return Next::SideSingleton;
    }
    // 2.2 Fourth trick: partner is void in the opening-lead suit; lead it for a ruff.
    if (t.completed == 3 && partnerFirstVoidSuit() == led && !t.trumpsAccounted) {
        return leadLowestOfChosen(led, decided) ? Next::SideSingleton : Next::TrumpThroughDummy;
    }
    // 2.3 Third trick, dummy short in the plan suit after a switch by partner.
    if (t.completed == 2 && dummyLength(p) <= 1 && partnerLedOpening() && dummyLength(p) > 0 &&
        g.lastTrick[1].suit != led && g.defencePlanFlag) {
        if (!leadLowestOfChosen(p, decided)) return Next::TrumpThroughDummy;
        if (g.lastTrick[1].rank == kAce && g.lastTrick[1].seat == g.curSeat) {
            g.defencePlanSuit = g.lastTrick[1].suit;
            g.defencePlanFlag = 1;
            g.defencePlanSeat = t.partner;
        }
        return Next::SideSingleton;
    }
    return Next::PlanSuit;
}

// Rule 3.2, its signal step: a signal card of the plan suit.
Next planSuitSignal(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    chooseSignalCard(decided);
    if (!decided) return Next::TrumpThroughDummy;
    g.chosenCardIndex = g.curCardIndex;
    return Next::SideSingleton;
}

// Rule 3.4's check: from K-x-x-x under dummy's ace after partner's queen lead, the low card of
// that suit instead; with one card left the plan is spent.
void checkPlanCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const Suit c = g.chosenSuit;
    if (ownLength(c) >= 2) {
        if (led != g.trumpSuit && partnerLedOpening() && g.ledCardRank == kQueen &&
            dealt(led, 1) == kKing && dealtLength(led) >= 4 && dummy(led, 1) == kAce &&
            own(led, 2) == kTen && !dummyHoldsMasterInTrumps() &&
            dummyMasterSuitOtherThan(led) == 0 && playedCount(led) < 5) {
            g.chosenSuit = led;
            g.chosenCardIndex = ownLength(led);
        }
        return;
    }
    g.defencePlanSuit = 0;
    g.defencePlanSeat = 0;
    if (own(c, g.chosenCardIndex) == kNoCard) decided = 0;
}

// Rule 3: lead the plan suit.
Next planSuit(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.defencePlanSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    g.chosenSuit = c;
    if (decided || !inSuitRange(c)) return Next::TrumpThroughDummy;
    // 3.1 A firm plan: the top of a short low holding, else the lowest card.
    if (g.defencePlanFlag) {
        if (ownLength(c) <= 2 && own(c, 1) != kNoCard && own(c, 1) <= kTen) {
            commitPlayDecision(decided);
        } else {
            leadLowestOfChosen(c, decided);
        }
        return endOfPlanRules(decided);
    }
    // 3.2 Doubled slam after the seat's trump lead from the ace: show the plan suit, with a
    // suit-preference card when its rank points the right way.
    if (c != t.targetSuit && t.completed < 5 && contractLevel() >= 6 && g.partnerContractStrain &&
        g.leadMemo != 0 && g.leadMemo != led && g.callBidder == 'D' && seatLedOpening() &&
        dealt(trumps, 1) == kAce) {
        g.signalSuit = c;
        recordSeatSuit();
        g.chosenSuit = c;
        const bool signalFirst = (c <= kHearts && c >= led) || (c >= kClubs && c <= led);
        if (!signalFirst && leadLowestOfChosen(c, decided)) return Next::SideSingleton;
        g.chosenSuit = c;
        return planSuitSignal(decided);
    }
    // 3.3 Their first suit, bid again, is the noted suit: the trial rules. Their saved calls D
    // and A name the same suit; two blank records name none.
    const char savedD = theirSavedCallD(kCallStrain);
    if (t.completed < 5 && g.suitChoiceFlags[1] && c == g.leadMemo && !dummyCanRuffSuit(c) &&
        c != trumps && inSuitRange(strainIndex(savedD)) &&
        savedD == theirSavedCallA(kCallStrain) && savedD != g.callStrain &&
        savedD != kNotrumpLetter && dealtLength(c) >= 4) {
        playTryCard(decided);
        return endOfPlanRules(decided);
    }
    // 3.4 The plan suit while dummy cannot ruff it.
    if (c != t.targetSuit && !dummyCanRuffSuit(c)) {
        // The seat's card between dummy's two honours waits: the lowest goes.
        const bool underDummy = playedCount(c) >= 4 && dummy(c, 2) >= kJack &&
                                dummy(c, 2) < own(c, 1) && own(c, 1) < dummy(c, 1);
        bool done = underDummy && leadLowestOfChosen(c, decided);
        // Trumps as the plan with dummy out of them: cash the master of the shortest side suit.
        const Suit s2 = shortestSuitNotTrump();
        if (!done && c == trumps && !dummyHoldsTrump() && inSuitRange(s2) &&
            holdsMasterInSuit(s2) && !opponentShowedOutOf(s2)) {
            g.chosenSuit = s2;
            g.chosenCardIndex = 1;
            decided = 1;
            defence::planSuit(s2);
            done = true;
        }
        if (!done) {
            commitSuit(c, decided);
        }
        checkPlanCard(decided);
    }
    return endOfPlanRules(decided);
}

}  // namespace

bool openingSuitChosenAfterRuff(Suit lastWon) {
    const AGlobal& g = sharedGlobal();
    return lastWon == g.trumpSuit && seatLedOpening() && g.chosenSuit == g.ledCardSuit &&
           g.ledCardSuit != g.trumpSuit;
}

void followSuitPreferenceOfLastLead(Suit lastWon, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& lead = g.lastTrick[1];
    if (lead.rank >= kQueen || !inSuitRange(lead.suit) || !inSuitRange(g.trumpSuit)) return;
    g.curSuit = kNoSuit;
    // [suit led][trumps]: the suit asked for by a high card, then by a low card.
    constexpr Suit S = kSpades, H = kHearts, C = kClubs, D = kDiamonds, o = kNoSuit;
    static constexpr Suit kAsked[5][5][2] = {
        {},
        {{}, {o, o}, {D, C}, {H, o}, {H, o}},  // spades led
        {{}, {S, C}, {S, o}, {S, D}, {o, C}},  // hearts led
        {{}, {H, D}, {S, D}, {o, o}, {S, o}},  // clubs led
        {{}, {H, C}, {S, C}, {S, o}, {o, o}},  // diamonds led
    };
    const bool high = lead.rank >= 5;
    const Suit d = kAsked[lead.suit][g.trumpSuit][high ? 0 : 1];
    // Partner does not ask for trumps: nothing read.
    if (d == g.trumpSuit && lead.seat == partner()) {
        g.curSuit = lastWon;
        return;
    }
    if (d == kNoSuit) {
        g.curSuit = lastWon;
        return;
    }
    g.curSuit = d;
    // The seat's Q-x over dummy's K-10 on its right: wait for declarer to open the suit.
    if (untouched(d) && g.dummyLetter == rhoSeatLetter() && dummy(d, 2) == kKing &&
        dummy(d, 3) >= kTen && own(d, 1) == kQueen && own(d, 2) != kNoCard) {
        return;
    }
    if (dummyLength(d) > 0 && dummy(d, 1) == kAce && own(d, 1) >= kTen) {
        commitSuit(d, decided);
        return;
    }
    if (dummyLength(d) == 0 && dummyHoldsTrump()) {
        g.curSuit = lastWon;
        return;
    }
    if (chooseSuitForSeat(true) != 0) {
        decided = 1;
    } else {
        g.curSuit = lastWon;
    }
}

void planSuitRules(DefenceTerms& t, Flag& decided, bool atPlanSuit) {
    AGlobal& g = sharedGlobal();
    const Suit ws = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    Next next = Next::PlanSuit;
    if (!atPlanSuit) {
        // 1. Partner's jack at trick one and the seat's Q-x-x-x in our suit: on with it low.
        if (!decided && g.levelAdvanced && t.completed == 1 && dealt(ws, 3) == kQueen &&
            dealt(ws, 4) != kNoCard && g.lastTrick[3].rank == kJack && seatLedOpening() &&
            led != trumps && ourHighestSuitBidIndex() == ws && !pickSuitWithMaster(true) &&
            kingThirdAgainstWeakDummy() && leadLow(ws, decided)) {
            next = Next::SideSingleton;
        } else {
            // 2. The seat's own plan.
            next = seatsPlan(t, decided);
        }
    }
    // 3. The plan suit.
    if (next == Next::PlanSuit) next = planSuit(t, decided);
    // 4. A trump through dummy's long suit, the seat's trumps over dummy's.
    const Suit l = g.countedLongestSuit;
    if (next == Next::TrumpThroughDummy && !decided && ws == trumps && seatLedOpening() &&
        g.ledCardRank >= kQueen && led != trumps && t.completed < 3 && ownLength(trumps) > 0 &&
        dummy(trumps, 1) < own(trumps, 1) && inSuitRange(l) && dummy(l, 2) >= kTen &&
        dummyLength(l) >= 6) {
        commitSuit(trumps, decided);
    }
    // 5. After the seat's lead of the two from A-x-x-x-x: its side singleton, with a
    // suit-preference card for the opening-lead suit. A card decided before this rule gives way
    // only from the first slot: the singleton's suit at a lower slot is a card the seat lacks.
    if (g.levelAdvanced && t.completed == 1 && (!decided || g.chosenCardIndex == 1) &&
        g.ledCardRank == 1 && dealtLength(led) >= 5 && dealt(led, 1) == kAce &&
        own(led, 1) <= kJack && dummy(led, 2) >= kTen && ownLength(trumps) >= 2 &&
        pickSideSingleton() && g.chosenSuit != trumps) {
        g.defenceTarget = t.lastWon;
        g.curSuit = g.chosenSuit;
        // The singleton's suit is the suit shown; the card played names the target suit.
        const Suit singleton = g.chosenSuit;
        Flag scratch = 0;
        if (playTargetSuitWithPreference(false, decided, scratch)) {
            g.signalSuit = singleton;
            recordSeatSuit();
            // The suit-preference card is chosen at its slot in the suit of the last trick: where
            // the singleton's suit has no card at that slot, the card led is the last trick's.
            if (own(g.chosenSuit, g.chosenCardIndex) == kNoCard) g.chosenSuit = g.defenceTarget;
        }
        g.defenceTarget = 0;
    }
    // 6. Dummy's long suit under its J-10 when their weak two is placed: show it to partner.
    if (!decided && t.completed >= 1 && t.completed <= 4 && inSuitRange(l) && l != trumps &&
        dummy(l, 3) == kJack && dummy(l, 1) != kAce && !rankPlayed(l, kAce) &&
        dummy(trumps, 1) != kNoCard && dummy(trumps, 1) <= kNine && dummyFirstVoidSuit() != 0 &&
        weakTwoSuitAfterHighThirdHand()) {
        g.signalSuit = l;
        recordSeatSuit();
        g.chosenSuit = l;
        if (t.reversed) {
            leadLowestOfChosen(l, decided);
        } else {
            commitPlayDecision(decided);
        }
    }
    // 7. Partner's jack lead, the honours above it gone: back to partner.
    if (!decided && partnerLedOpening() && g.ledCardRank == kJack && playedRank(led, 4) == kJack &&
        !opponentShowedOutOf(led) && playedCount(led) < 5 && ownLength(led) > 0 &&
        own(led, 1) != kTen &&
        !((dummyLength(led) > 0 && dummy(led, 1) >= kTen) ||
          (dummyLength(led) == 0 && holdsTrumpCard(g.curSeat)))) {
        leadLowestOfChosen(led, decided);
    }
    // 8. Both opponents ruffed partner's lead: read it as suit preference.
    const Suit p = t.partnerSuit;
    bool applies = t.completed < 10;
    if (p != kNoSuit) applies = applies && ownLength(p) == 0 && t.completed != 2;
    if (p == kNoSuit && t.completed == 2) applies = openingSuitChosenAfterRuff(t.lastWon);
    if (g.levelAdvanced && !decided && applies && g.lastTrick[1].suit != trumps &&
        g.lastTrick[2].suit == trumps && g.lastTrick[3].suit == trumps) {
        followSuitPreferenceOfLastLead(t.lastWon, decided);
        const Suit c = g.chosenSuit;
        const Suit cur = g.curSuit;
        if (decided && p == kNoSuit && dummyHoldsMasterIn(c) && dummy(c, 1) == dummy(cur, 2) + 1) {
            // Dummy's master there: the reading is dropped and the later rules decide.
            decided = 0;
        } else if (decided && g.chosenCardIndex == 1 && ownLength(cur) == 2 &&
                   own(cur, 1) < dummy(cur, 1) && wouldSetContractWith(1) &&
                   cur == g.planMemoB.suit) {
            g.chosenCardIndex = 2;
        }
    }
}
