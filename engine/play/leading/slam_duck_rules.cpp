#include "engine/play/leading/slam_duck_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;

// The slam gate: Advanced level with trumps drawn, no hand-over mark, and no short suit of
// the side's top honours noted yet.
bool slamGate(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && d.trumpsAccounted && !g.playRuleFlagE && !g.playFlagsE[1];
}

bool smallSlam() {
    return sharedGlobal().callLevel == '6';
}
bool slam() {
    const char level = sharedGlobal().callLevel;
    return level == '6' || level == '7';
}

// No side suit shorter than six between the hands holds three of the top honours (finding one
// notes it, which closes the slam gate for the later rules).
bool noShortHonourSuit() {
    return !pickShortSuitWithTwoHonours(6);
}

// Rule N1: a small slam with a suit to duck and a cross-ruff suit beside the seat's singleton:
// cash the singleton when it is the master opposite partner's shortness and partner keeps two
// trumps.
void singletonMasterBesideRuff(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && smallSlam() && noShortHonourSuit() &&
          findSuitForDuck() && findCrossSuitBesideSingleton() && pickSideSingleton())) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (holdsMasterInSuit(s) && partnerLength(s) <= 1 && partnerLength(d.trumps) >= 2) {
        commitSuit(s, d.decided);
    }
}

// Rule N2: the same duck and cross-ruff suit at six or below: the side card chooser on the
// cross-ruff suit, named.
void crossRuffSuitNamed(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.trumpMajority && slamGate(d) && g.callLevel <= '6' && noShortHonourSuit() &&
        findSuitForDuck() && findCrossSuitBesideSingleton()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(d.decided);
    }
}

// Rule N3: a small slam on a nine-card fit, the suit led ours or ready to ruff, partner's ace
// over the seat's low cards of a fresh suit: duck a round of the seven-card A-K suit missing
// the jack, with the nine third in one hand and four cards in the other, and note the suit.
void sevenCardSuitDuck(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(g.trumpSafetyFlag && g.trumpFitLength == 9 && slamGate(d) && smallSlam() &&
          ledSuitMasterOrRuffReady() && pickSuitPartnerAceUnplayed())) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (!(dealtLengthIn(s) >= 2 && dealtRankIn(s, 1) <= kQueen && partnerLength(s) >= 2 &&
          partnerCard(s, 2) <= kQueen && pickSevenCardSuitMissingJack())) {
        return;
    }
    const Suit q = g.chosenSuit;
    const bool dealtHonour = dealtRankIn(q, 1) >= kKing;
    const bool nineWithPartner = partnerCard(q, 3) == kNine && dealtHonour && dealtLengthIn(q) >= 4;
    const bool nineWithSeat = partnerLength(q) >= 4 && dealtHonour && dealtRankIn(q, 3) == kNine;
    if (partnerCard(q, 1) >= kKing && (nineWithPartner || nineWithSeat) &&
        lowestOfChosen(q, d.decided)) {
        g.chosenSuitMemo = q;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagA = 1;
    }
}

// Rule N4: the seat's low singleton under partner's king and another, the suit untouched, no
// danger of the set and a plan suit for the side: the singleton.
void singletonUnderPartnerKing(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(slamGate(d) && pickSideSingleton())) return;
    const Suit s = g.chosenSuit;
    if (partnerCard(s, 1) == kKing && partnerCard(s, 2) != kNoCard && seatCard(s, 1) <= kQueen &&
        playedCountOf(s) == 0 && !opponentsWouldSetWith(1, false) && planSuitFromFlags(1)) {
        lowestOfChosen(g.chosenSuit, d.decided);
    }
}

// Rule N5b's choices once one of its conditions holds; the first that applies. Leaves
// d.decided clear only when the card goes on to the Q rules (the suit led is trumps) or the
// side card chooser found nothing.
void ledSuitChoices(NorthDecision& d, Suit l) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // Partner's last side suit, ours from the top, with no other suit to run: low in it.
    if (onlyOneSideSuitLeft(true)) {
        const Suit k = g.chosenSuit;
        if (seatHolds(k) && partnerHolds(k) && ourSideHoldsTopCards(true) &&
            findSuitWithMasterForPlay(k) == kNoSuit && lowestOfChosen(k, d.decided)) {
            return;
        }
    }
    // Partner void in the suit led, the set one trick away, a plan suit the left-hand
    // opponent still follows, and few suits stopped: cash or lead in the plan suit.
    if (!partnerHolds(l) && g.playMemoSuitC != 0 && opponentsWouldSetWith(1, false) &&
        planSuitFromFlags(1) && !lhoSuitMarkIn(g.curSuit) && fewStoppedSuits()) {
        playCashOrLeadRule(d.decided);
        return;
    }
    // Partner void in a suit of the seat's with a trump to ruff it, and a master elsewhere the
    // seat cannot reach: the planned suit with the queen out, its top honours placed, named
    // and planned for the seat, then the side card chooser.
    if (pickSuitPartnerIsVoidIn() && partnerHolds(t) && g.playMemoSuitC > 1 &&
        !lacksMasterOutsideSuit(g.chosenSuit, true) && !seatHolds(g.chosenSuit) &&
        !opponentsWouldSetWith(1, false) && findPlannedSuitQueenOut() &&
        fourHighCardsAccounted(g.chosenSuit)) {
        const Suit p = g.chosenSuit;
        g.chosenSuitMemo = p;
        g.planSuit = p;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = d.seat;
        chooseDeclarerSideCard(d.decided);
        return;
    }
    // A small slam with the trump majority, a side suit led: low from the seat's low cards
    // opposite partner's high ones.
    if (d.trumpMajority && smallSlam() && l != t && g.playMemoSuitC != 0 &&
        !opponentsWouldSetWith(1, false) && pickSuitHighOppositeLow() &&
        seatCard(g.chosenSuit, 1) <= kJack && lowestOfChosen(d.decided)) {
        return;
    }
    // Dummy at a small slam on a long fit, the left-hand opponent's suit led, our long suit,
    // with the seat's master opposite partner's void: low in a suit both hands head with an
    // honour over partner's low second card.
    const Suit c = g.countedLongestSuit;
    if (!d.declarer && smallSlam() && g.trumpFitLength > 9 && l != t && l == c &&
        g.playMemoSuitC != 0 && !opponentsWouldSetWith(1, false) && holdsMasterInSuit(c) &&
        !partnerHolds(c) && seatCard(c, 2) <= kTen && partnerHolds(t) &&
        findSuitWithMasterForPlay(c) != kNoSuit && lastOpponentBidByLho() &&
        strainIndex(d.theirBid[kCallStrain]) == c && ourSeatMark() == partnerLetter() &&
        findSuitPartnerShortOrLow()) {
        const Suit f = g.chosenSuit;
        if (partnerCard(f, 1) >= kQueen && seatCard(f, 1) >= kQueen &&
            lowestOfChosen(f, d.decided)) {
            return;
        }
    }
    // A trump led goes on to the Q rules. Otherwise follow with the top card of the suit led;
    // low when the seat lacks its master, partner can ruff and the set is one trick away.
    if (l == t) return;
    const bool low = !holdsMasterInSuit(l) && !partnerHolds(l) && partnerHolds(t) &&
                     opponentsWouldSetWith(1, false);
    if (low && lowestOfChosen(l, d.decided)) return;
    commitSuit(l, d.decided);
}

// Rule N5: at a slam, the suit led the seat's master or ready for partner's ruff.
void ledSuitAtSlam(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(slamGate(d) && slam() && ledSuitMasterOrRuffReady())) return;
    const Suit l = g.ledCardSuit;
    // The seat's doubleton touching partner's single top card: on to the Q rules.
    const int gap = seatCard(l, 1) - partnerCard(l, 1);
    if (seatLengthIn(l) == 2 && partnerLength(l) <= 1 && (gap == 1 || gap == -1)) return;
    // N5a: a short suit of low second cards beside the planned suit with the queen out, where
    // the seat was dealt the king doubleton opposite partner's length to the eight: low in it.
    if (pickSuitSecondCardLow()) {
        const Suit x = g.chosenSuit;
        if (dealtLengthIn(x) >= 3 && partnerLength(x) >= 3 && findPlannedSuitQueenOut()) {
            const Suit b = g.chosenSuit;
            if (playedCountOf(b) < 2 && dealtLengthIn(b) == 2 && dealtRankIn(b, 1) == kKing &&
                dealtRankIn(b, 2) <= kSeven && partnerCard(b, 5) == kEight &&
                lowestOfChosen(b, d.decided)) {
                g.playRuleFlagA = 1;
                return;
            }
        }
    }
    // N5b: partner follows, the seat has length, no memo suit, the set close, another suit to
    // run, no plan suit, or the plan suit marked by the left-hand opponent: the choices of the
    // suit led. Otherwise cash or lead in the plan suit.
    if (partnerHolds(l) || seatLengthIn(l) >= 2 || g.playMemoSuitC == 0 ||
        opponentsWouldSetWith(1, false) || findSuitWithMasterForPlay(l) != kNoSuit ||
        !planSuitFromFlags(1) || lhoSuitMarkIn(g.curSuit)) {
        ledSuitChoices(d, l);
        return;
    }
    playCashOrLeadRule(d.decided);
}

// Rule Q1: a six-card suit to develop and partner's jack doubleton in the suit to duck, its
// king still out: the seat's card in it.
void sixCardSuitDuck(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && slam() && findSixCardSuitToDevelop() &&
          findSuitForDuck())) {
        return;
    }
    const Suit c = g.curSuit;
    if (playedCountOf(c) < 2 && !isRankAccountedForIn(c, kKing) && partnerCard(c, 1) == kJack &&
        partnerLength(c) == 2 && partnerCard(c, 2) <= kNine) {
        card_action::playInCurrent(d.decided);
    }
}

// Rule Q2: a small slam, partner out of trumps, the seat's entry suit down to low cards after
// its ace: the top of the seat's queen doubleton over partner's jack third, planned for the
// seat.
void queenDoubletonOverPartnerJack(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && smallSlam() && !partnerHolds(d.trumps) &&
          noShortHonourSuit() && playEntryCheck())) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (!(seatLengthIn(s) == 2 && seatCard(s, 1) <= kNine && dealtRankIn(s, 1) == kAce &&
          !partnerHonoursAllWinChosen() && findSuitForDuck())) {
        return;
    }
    const Suit c = g.curSuit;
    if (seatLengthIn(c) == 2 && seatCard(c, 2) == kQueen && partnerCard(c, 1) == kJack &&
        partnerLength(c) >= 3 && playedCountOf(c) == 0 && resumeFromLeader(true)) {
        d.decided = 1;
        g.planSuit = c;
        g.planSeat = d.seat;
    }
}

// Rule Q3: a small slam, a side suit both hands are void in, the seat dealt ace-queen third in
// the suit to duck over partner's low cards, a master elsewhere in the seat's hand and none in
// partner's: the top of the suit to duck.
void aceQueenThirdDuck(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && smallSlam() && noShortHonourSuit() &&
          playEntryCheck() && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) &&
          findSuitForDuck())) {
        return;
    }
    const Suit c = g.curSuit;
    if (playedCountOf(c) == 0 && dealtLengthIn(c) == 3 && dealtRankIn(c, 1) == kAce &&
        dealtRankIn(c, 2) == kQueen && partnerLength(c) >= 3 && partnerCard(c, 1) <= kNine &&
        findSuitWithMaster(false, false) && !findSuitWithMaster(true, false) &&
        !opponentsWouldSetWith(1, false) && resumeFromLeader(true)) {
        d.decided = 1;
    }
}

// Rule Q4: a small slam, a six-card side suit to duck with partner's ten on top: low in
// partner's only master suit, whose top card is equal to the seat's, planned for partner.
void crossToPartnersMaster(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && smallSlam() && noShortHonourSuit() &&
          findSuitForDuck())) {
        return;
    }
    const Suit w = g.curSuit;
    if (!(w != d.trumps && dealtLengthIn(w) == 3 && playedCountOf(w) < 4 &&
          partnerCard(w, 1) == kTen && lengthWithDummyOf(w) == 6 && partnerHoldsSideMaster())) {
        return;
    }
    const Suit m = g.chosenSuit;
    if (lacksMasterOutsideSuit(m, false) && seatLengthIn(m) >= 2 &&
        isEquivalentDown(partnerCard(m, 1), seatCard(m, 1), m) && lowestOfChosen(m, d.decided)) {
        g.planSuit = m;
        g.planSeat = d.partner;
    }
}

// Rule Q5: a small slam, partner down to one side suit and trumps, the seat dealt three of it
// under partner's ten, six between the hands: low in it.
void partnersLastSideSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpMajority && slamGate(d) && smallSlam() && noShortHonourSuit() &&
          pickSideSuitSeatIsVoidIn() && onlySideSuitWithTrumps() && onlyOneSideSuitLeft(true))) {
        return;
    }
    const Suit x = g.chosenSuit;
    if (x == g.curSuit && seatHolds(x) && partnerCard(x, 1) == kTen && dealtLengthIn(x) == 3 &&
        playedCountOf(x) < 4 && lengthWithDummyOf(x) == 6) {
        lowestOfChosen(x, d.decided);
    }
}

// Rule Q6: a suit to duck and an entry to partner: play to partner's suit.
void playToPartnerEntry(NorthDecision& d) {
    if (d.trumpMajority && slamGate(d) && slam() && noShortHonourSuit() && findSuitForDuck() &&
        playEntryCheck()) {
        playToPartnersSuit(d.decided);
    }
}

}  // namespace

void runSlamDuckRules(NorthDecision& d) {
    if (d.decided) return;
    // N1: the singleton master beside the cross-ruff suit.
    singletonMasterBesideRuff(d);
    if (d.decided) return;
    // N2: the cross-ruff suit named for the side card chooser.
    crossRuffSuitNamed(d);
    if (d.decided) return;
    // N3: the seven-card suit missing the jack ducked.
    sevenCardSuitDuck(d);
    if (d.decided) return;
    // N4: the singleton under partner's king.
    singletonUnderPartnerKing(d);
    if (d.decided) return;
    // N5: the suit led, ours or ready for partner's ruff.
    ledSuitAtSlam(d);
    if (d.decided) return;
    // Q1 to Q6 with the trump majority.
    // Q1: partner's jack doubleton in the six-card suit to duck.
    sixCardSuitDuck(d);
    if (d.decided) return;
    // Q2: the queen doubleton over partner's jack third.
    queenDoubletonOverPartnerJack(d);
    if (d.decided) return;
    // Q3: ace-queen third to duck, both hands void in a side suit.
    aceQueenThirdDuck(d);
    if (d.decided) return;
    // Q4: low to partner's only master suit.
    crossToPartnersMaster(d);
    if (d.decided) return;
    // Q5: partner's last side suit.
    partnersLastSideSuit(d);
    if (d.decided) return;
    // Q6: to partner's entry suit.
    playToPartnerEntry(d);
}
