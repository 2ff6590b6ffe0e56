#include "engine/play/declarer_rules/suit_plan_honour_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/declarer_rules/suit_plan_finders.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

namespace {

using declarer_reads::adjacent;
using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::played;

using card_action::lowestOfChosen;
using card_action::noteChosenSuit;

// The rank is with the opponents in the chosen suit.
bool outInChosen(Rank r) {
    return !isRankAccountedForInChosen(r);
}
// The plan note of an earlier trick names the suit for the seat with its flag clear.
bool ownOpenNote(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.suit == suit && g.planMemoB.seat == g.curSeat && g.planMemoB.flag == 0;
}
void rememberCard(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.playMemoI = suit;
    g.playRuleFlagA = 1;
}

// Rule 1, the honour suit of two or more cards: once it applies it always decides, the rules
// choosing only the card. False when it does not apply.
bool honourSuitHeld(const SuitPlanHonourEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    const Suit w = e.winnerSuit;
    const Suit led = g.ledCardSuit;
    // 1.1 Without the seat's ace over partner's low cards, a king doubleton opposite an honour
    //     planned with the queen out.
    if (own(chosen(), 1) != kAce || partners(chosen(), 1) >= kTen) {
        if (!planKingDoubletonOppositeHonour()) return false;
    }
    // 1.2 From here the plan decides.
    const Suit c = chosen();
    g.curSuit = c;
    decided = 1;
    // 1.3 Both tops ours with partner's length: cash towards the suit to establish.
    if (dealt(c, 3) == kNoCard && own(c, 1) >= kKing && partners(c, 1) >= kKing &&
        partners(c, 4) != kNoCard && findSuitToCashOrEstablish(false)) {
        g.chosenCardIndex = 1;
        noteChosenSuit(h);
        g.chosenSuit = h;
        return true;
    }
    const Suit k = chosen();
    // 1.4 The seat's ace-queen over partner's low cards.
    if (own(k, 1) == kAce && own(k, 2) == kQueen && partners(k, 1) <= kNine) {
        // 1.4.1 Three notrump early, the defence's plan in the suit led: its top card.
        if (g.callLevel == '3' && e.tricks <= 2 && g.defencePlanSuit == led &&
            g.defencePlanSeat == g.curSeat && !g.defencePlanFlag &&
            g.leaderLetter == lhoSeatLetter() && g.ledCardRank <= 4 && inSuitRange(led) &&
            played(led, 2) == kKing && played(led, 4) != kNoCard && partners(led, 1) == kJack &&
            partners(led, 2) != kNoCard && own(led, 1) == kTen) {
            g.chosenSuit = led;
            g.chosenCardIndex = 1;
            return true;
        }
        // 1.4.2 The suit the flags plan: the chooser's card.
        if (planSuitFromFlags(0) && chooseLowestOrTopInSuit() != 0) return true;
        // 1.4.3 The seat's long noted suit with the master, the last trick's suit our longest:
        //       cash it.
        if (!g.trumpContract && g.playMemoSuitC > 0 && k == h && ownOpenNote(h) &&
            played(h, 8) == kNoCard && holdsMasterInSuit(h) && lengthWithDummyOfChosen() >= 8 &&
            inSuitRange(w) && partners(w, 1) == kNoCard && findSuitWithMasterForPlay(w) == 0 &&
            playedSlotCount(w) <= 5 && w == longestSuit() && longestSuitLength() >= 7 &&
            holdsMasterCard()) {
            commitPlayDecision(decided);
            return true;
        }
        // 1.4.4 Low in a suit to cash or establish; else the top card of a singleton
        //       opposite, else low. Dummy may find partner's suit to cash where it holds no
        //       card: the ace-queen suit then.
        if (findSuitToCashOrEstablish(false) && chooseLowestCardOfChosenSuit()) return true;
        if (own(chosen(), 1) == kNoCard) g.chosenSuit = k;
        if (partners(chosen(), 2) == kNoCard) {
            commitPlayDecision(decided);
            return true;
        }
        if (!chooseLowestCardOfChosenSuit()) commitPlayDecision(decided);
        return true;
    }
    // 1.5 In notrump, the suit's top honours fallen and the left-hand opponent marked there:
    //     low in a suit to establish.
    if (!g.trumpContract && dealt(k, 6) != kNoCard && dealt(k, 2) == kJack &&
        played(k, 1) >= kKing && played(k, 2) == kNine && played(k, 3) == kEight &&
        partners(k, 2) == kNoCard && own(k, 4) != kNoCard && lengthWithDummyOfChosen() >= 9 &&
        lhoSuitMarkInChosen() && outInChosen(kQueen) && outInChosen(kTen) &&
        findSuitToCashOrEstablish(true) && chooseLowestCardOfChosenSuit()) {
        return true;
    }
    // 1.6 The noted suit after the right-hand opponent won trick one over honours: the top card
    //     of the suit led.
    const Suit c2 = chosen();
    if (ownOpenNote(c2) && holdsMasterInSuit(c2) && !lhoSuitMarkInChosen() &&
        g.leaderLetter == lhoSeatLetter() && g.ledCardRank <= kSeven && inSuitRange(led) &&
        g.trickWinners[1] == seatNumber(rhoSeatLetter()) && g.trickHistory[1][3].rank >= kJack &&
        g.trickHistory[1][4].rank >= kJack && partners(led, 1) >= kJack && played(led, 3) <= kTen &&
        own(led, 2) < partners(led, 1) && own(led, 1) != kNoCard &&
        findSuitWithMasterForPlay(c2) > 0 && !findSuitToCashOrEstablish(false)) {
        g.chosenSuit = led;
        commitPlayDecision(decided);
        return true;
    }
    // 1.7 The long noted suit with the master: low in a suit to cash or establish unless the
    //     last trick's suit is our longest.
    if (g.playMemoSuitC > 0 && chosen() == h && ownOpenNote(h) && played(h, 8) == kNoCard &&
        holdsMasterInSuit(h) && lengthWithDummyOfChosen() >= 8 &&
        findSuitToCashOrEstablish(false) &&
        (!inSuitRange(w) || partners(w, 1) != kNoCard || findSuitWithMasterForPlay(w) != 0 ||
         w != longestSuit()) &&
        chooseLowestCardOfChosenSuit()) {
        return true;
    }
    // 1.8 Otherwise the honour suit: its top card when the seat holds the master of the noted
    //     suit with one card out, else its second card.
    if (holdsMasterCard() && sideLengthInCurrentSuit() + playedCountInSuit(false) >= 11 &&
        ownOpenNote(chosen())) {
        commitPlayDecision(decided);
    } else {
        g.chosenCardIndex = 2;
    }
    g.chosenSuit = h;
    return true;
}

// Rule 2 at the Advanced level: the suit safe to continue with partner's cards below the
// seat's. False when it does not apply. The seat's lowest card is the one at its own count:
// dummy plays with declarer's counts, whose slot may lie past dummy's cards.
bool safeContinuation(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = chosen();
    if (!g.levelAdvanced || !nextCardIsSafeInSuit(c) ||
        partners(c, 1) >= own(c, seatLengthIn(c)) || !onlyCashSuitHasTops()) {
        return false;
    }
    // 2.1 The opponents' honour suit with the seat's tops split by one card: the second card.
    if (findSuitOpponentsHoldHonour() && own(chosen(), 1) == own(chosen(), 2) + 2) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuitMemo = chosen();
        return true;
    }
    // 2.2 The top card; from a singleton, low in partner's pattern suit first.
    const Suit k = chosen();
    if (own(k, 2) != kNoCard) {
        commitPlayDecision(decided);
    } else if (pickOtherPatternSuitPartnerHigh()) {
        if (!lowestOfChosen(decided)) {
            g.chosenSuit = k;
            commitPlayDecision(decided);
        }
    } else {
        commitPlayDecision(decided);
    }
    // 2.3 The suit noted.
    g.chosenSuitMemo = chosen();
    return true;
}

// Rule 3.8: partner's ace-king with the queen out, low from the seat. Always stops.
void lowToPartnersAceKing(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = chosen();
    const Rank s1 = own(c, 1);
    const Rank p1 = partners(c, 1);
    const Rank p2 = partners(c, 2);
    const bool kingOut = outInChosen(kKing);
    // 3.8.1 The seat's top card two below partner's: its top card.
    if (s1 + 2 == p1 &&
        (p2 != kNoCard || !ourSideHoldsTopCards(true) || findSuitWithMasterForPlay(c) < 1)) {
        g.chosenCardIndex = 1;
    } else if (s1 >= kTen && p2 == kQueen && partners(c, 3) >= kTen) {
        // 3.8.2 Partner's queen-ten behind the seat's ten or better: the top card, remembered.
        g.chosenCardIndex = 1;
        rememberCard(c);
    }
    // 3.8.3 Decided; partner's singleton master with the king out noted as the plan.
    decided = 1;
    if (p2 == kNoCard && ourSideHoldsTopCards(true) && findSuitWithMasterForPlay(c) > 0 &&
        kingOut) {
        noteChosenSuit(c);
        g.planSuit = c;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
    }
    // 3.8.4 Partner's ace-queen with the king out and no master elsewhere: the card equal to
    //       partner's queen.
    if (p1 == kAce && p2 == kQueen && findSuitWithMasterForPlay(c) == 0 && kingOut &&
        isEquivalentUp(p2, s1)) {
        g.chosenCardIndex = partners(c, 3) >= kNine && own(c, 2) >= kNine ? 2 : 1;
    }
    // 3.8.5 The seat's noted suit with a master elsewhere: the top card when it equals
    //       partner's queen, remembered.
    const bool equalsQueen = isEquivalentUp(p2, s1);
    if (ownOpenNote(c) && ourSideHoldsTopCards(true) && findSuitWithMasterForPlay(c) > 0 &&
        kingOut && nextCardIsSafe() && !lhoSuitMarkInChosen() &&
        (equalsQueen || isEquivalentUp(p1 - 1, p2))) {
        if (equalsQueen) g.chosenCardIndex = 1;
        rememberCard(c);
        return;
    }
    // 3.8.6 Untouched with partner's ace-queen and the dealt J-10-x: the top card, remembered;
    //       from a dealt low doubleton the top card; the noted suit late: the top card.
    if (p1 == kAce && p2 == kQueen && played(c, 1) == kNoCard && dealt(c, 4) == kNoCard &&
        dealt(c, 3) != kNoCard && dealt(c, 1) == kJack && dealt(c, 2) == kTen) {
        g.chosenCardIndex = 1;
        rememberCard(c);
    } else if (played(c, 1) == kNoCard && dealt(c, 3) == kNoCard && dealt(c, 1) <= kNine) {
        g.chosenCardIndex = 1;
    } else if (ownOpenNote(c) && ourSideHoldsTopCards(true) && kingOut && cardAfterCountIsLast() &&
               !lhoSuitMarkInChosen() && s1 >= kJack && findSuitWithMasterForPlay(c) >= 1) {
        g.chosenCardIndex = 1;
        rememberCard(c);
    }
}

// Step 10.6 from step *touch* on: the top card, the fallbacks and the card chooser.
void touchTopFallback(const SuitPlanHonourEntry& e, Suit c, bool touchFirst, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    bool top = !touchFirst;
    // 10.6.7 Step touch: the card below partner's top with the opponents and the seat's top
    // next to partner's second.
    if (touchFirst) {
        const Suit cur = g.curSuit;
        top = partners(c, 1) > kTwo && !isRankAccountedFor(partners(c, 1) - 1) &&
              adjacent(own(cur, 1), partners(cur, 2));
    }
    // 10.6.8 Step top: partner's king or ace with the next card safe: the top card.
    bool toEnd = false;
    if (top && partners(c, 1) >= kKing && nextCardIsSafe()) {
        commitPlayDecision(decided);
        toEnd = true;
    }
    if (!toEnd) {
        // 10.6.9 Step fallback.
        const Suit x = g.curSuit;
        if (partners(x, 2) != kNoCard || played(x, 4) != kNoCard || own(x, 1) >= kQueen) {
            const Suit z = g.countedLongestSuit;
            if (planSuitFromFlags(0) && lengthWithDummy() >= 6 && resumeFromLeader(true)) {
                decided = 1;
                g.playRuleFlagF = 1;
            } else if (g.playMemoSuitC > 0 && lastOpponentBidByRho() && ourSideFlagF() &&
                       lengthWithDummy() >= 8 && firstSuitLhoMarked() == g.ledCardSuit) {
                playCashOrLeadRule(decided);
            } else if (e.tricks <= 2 && !e.declarer && z > 0 && z != h && inSuitRange(z) &&
                       own(z, 5) != kNoCard && own(z, 2) == kKing && lengthWithDummyOf(z) >= 8) {
                g.curSuit = z;
                noteChosenSuit(z);
                chooseDeclarerSideCard(decided);
            } else {
                g.curSuit = c;
            }
        } else {
            g.curSuit = h;
        }
    }
    // 10.6.10 Step end: the chooser's card in the current suit, else the honour suit's top
    // card.
    if (decided) return;
    if (chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    g.chosenSuit = h;
    commitPlayDecision(decided);
}

// Step 10.6: a suit to cash or establish. True when the plan stops.
bool cashOrEstablishSuit(const SuitPlanHonourEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = chosen();
    // 10.6.1 Partner's top two above the seat's with the card between out: the top card.
    if (own(c, 1) + 2 == partners(c, 1) && played(c, 1) != own(c, 1) + 1 &&
        own(c, 1) != partners(c, 2) + 1 && chosenSuitSafeAndPlanned()) {
        commitPlayDecision(decided);
        return true;
    }
    // 10.6.2 Three notrump at trick two with our three top honours: plan the suit.
    if (g.callLevel == '3' && e.tricks == 1 && chosenSuitKingJackQueenOut() &&
        findSuitOurTopThreeHonours() && own(chosen(), 1) >= kQueen && !sidePlannedChosenSuit() &&
        own(chosen(), 3) != kNoCard && partners(chosen(), 3) != kNoCard) {
        const Suit k = chosen();
        g.chosenSuitMemo = k;
        g.planSuit = k;
        g.suitChoiceFlags[1] = 1;
        if (!(partners(k, 1) >= kQueen && lowestOfChosen(decided))) commitPlayDecision(decided);
        return true;
    }
    // 10.6.3 Three notrump at trick five with a suit noted but none remembered: low.
    if (g.callLevel == '3' && e.tricks == 4 && chosenSuitKingJackQueenOut() &&
        g.suitChoiceFlags[1] && g.chosenSuitMemo == 0 &&
        g.lastTrick[1].suit != g.lastTrick[4].suit && lowestOfChosen(decided)) {
        return true;
    }
    const Suit k = chosen();
    // 10.6.4 The seat's top card just above partner's, the suit hardly played: the top card.
    if (own(k, 1) == partners(k, 1) + 1 && played(k, 4) == kNoCard && chosenSuitSafeAndPlanned()) {
        commitPlayDecision(decided);
        return true;
    }
    // 10.6.5 Three cards or more: the top card, after the touch test for a low third card.
    if (own(k, 3) != kNoCard) {
        g.curSuit = k;
        touchTopFallback(e, k, own(k, 3) <= kNine, decided);
        return true;
    }
    // 10.6.6 A doubleton: the top card two below partner's, or the doubleton touching
    //        partner's top when the suit is planned; a singleton to the touch test.
    if (own(k, 2) != kNoCard && partners(k, 1) == own(k, 1) + 2) {
        commitPlayDecision(decided);
        return true;
    }
    if (own(k, 2) != kNoCard && adjacent(own(k, 1), partners(k, 1))) {
        if (sidePlannedChosenSuit() && own(k, 1) >= kJack && partners(k, 3) != kNoCard &&
            ourSideDealtTopHonours(k, false)) {
            commitPlayDecision(decided);
            return true;
        }
        return false;
    }
    g.curSuit = k;
    touchTopFallback(e, k, true, decided);
    return true;
}

// Rule 3: the honour rules tried in order. True when the plan stops.
bool honourSuitOrder(const SuitPlanHonourEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    const Suit w = e.winnerSuit;
    const Suit led = g.ledCardSuit;
    const Suit bid = strainIndex(firstBidSuitWithHonour());
    const Suit c = chosen();
    // 3.1 Both tops ours and partner's singleton: low.
    if (own(c, 1) >= kKing && partners(c, 1) >= kKing && partners(c, 2) == kNoCard &&
        lowestOfChosen(decided)) {
        return true;
    }
    // 3.2 Ace over partner's queen third with the king out, not safe to continue: low in a
    //     suit to cash or establish.
    if (!nextCardIsSafeInSuit(c) && own(c, 1) == kAce && partners(c, 1) == kQueen &&
        partners(c, 3) >= kNine && own(c, 4) >= kSeven && outInChosen(kKing) &&
        findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        return true;
    }
    // 3.3 A two-suited pattern with an exit suit: its top card.
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (longSuitsPattern(first, second) && pickSuitForExit(false)) {
        commitPlayDecision(decided);
        return true;
    }
    // 3.4 Trick two, short in the current suit: low to partner's ace-king, the suit planned for
    //     partner.
    if (e.tricks == 1 && sideLengthInCurrentSuit() <= 2 && g.callLevel <= '5' &&
        findSuitPartnerAceKingOut() && partners(chosen(), 2) >= kJack &&
        ourSideHoldsTopCards(true)) {
        const Suit k = chosen();
        const Suit y = findSuitWithMasterForPlay(k);
        if (y > 0 && sidePlannedChosenSuit() && ourSideDealtTopHonours(y, false) &&
            isRankAccountedForIn(y, kJack) && sideLengthInSuit(y) >= 7 &&
            lowestOfChosen(decided)) {
            g.playMemoI = k;
            g.chosenSuitMemo = k;
            g.planSuit = k;
            g.planSeat = partnerOf(g.curSeat);
            g.planFlag = 0;
            return true;
        }
    }
    // 3.5 A short suit led by the left-hand opponent, the dealt A-x-10 of a long suit: the top
    //     card of the honour suit, planned for the seat.
    if (inSuitRange(led) && sideLengthInSuit(led) <= 5 && partners(led, 1) == kNoCard &&
        !ourSideDealtTopHonours(led, false) && g.leaderLetter == lhoSeatLetter() &&
        g.callLevel <= '5' && dealt(chosen(), 1) == kAce && dealt(chosen(), 3) == kJack &&
        sideLengthInSuit(chosen()) >= 8 && played(chosen(), 1) == kNoCard &&
        outInChosen(kKing) && !outInChosen(kJack) && !outInChosen(kTen) && !outInChosen(kNine) &&
        findSuitPartnerAceKingOut() && chosen() != h && ourSideHoldsTopCards(true) &&
        sideLengthInSuit(chosen()) <= 7 && led != chosen() && led != h) {
        g.chosenSuit = h;
        g.chosenCardIndex = 1;
        decided = 1;
        noteChosenSuit(h);
        g.planSuit = h;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    // 3.6 Partner's ace-king, the long suit missing only its ace and three suits with our master
    //     sequence: low, planned for the seat.
    if (findSuitPartnerAceKingOut() && findLongSuitKingQueenHeld() &&
        threeSuitsWithMasterSequence() && nextCardIsSafeInSuit(chosen()) &&
        lowestOfChosen(decided)) {
        const Suit k = chosen();
        if (own(k, 1) >= kJack) g.chosenCardIndex = 1;
        noteChosenSuit(k);
        g.planSuit = k;
        g.planSeat = g.curSeat;
        g.planFlag = own(k, 2) <= kTen ? 1 : 0;
        return true;
    }
    // 3.7 A king-queen combination in the honour suit: the card choice for it.
    if (kingQueenCombination() && chosen() == h) {
        noteChosenSuit(h);
        chooseDeclarerSideCard(decided);
        return false;
    }
    // 3.8 Partner's ace-king with the queen out: low, or the top card.
    if (findSuitPartnerAceKingOut() && chooseLowestCardOfChosenSuit()) {
        lowToPartnersAceKing(decided);
        return true;
    }
    // 3.9.1 A long suit with the queen out to establish: low.
    if (chosenSuitLongQueenOutEstablish() && lowestOfChosen(decided)) return true;
    // 3.9.2 Early against the left-hand opponent's low lead, the suit led stopped: low to
    //       partner's king-jack, planned for partner.
    if (e.tricks <= 2 && g.leaderLetter == lhoSeatLetter() && g.ledCardRank <= kNine &&
        chosenKingJackWithLedSuitStopped() && lowestOfChosen(decided)) {
        const Suit k = chosen();
        g.playRuleFlagG() = 1;
        g.chosenSuitMemo = k;
        g.planSeat = partnerOf(g.curSeat);
        g.planSuit = k;
        g.planFlag = 0;
        g.playMemoI = k;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    // 3.9.3 Partner's tenace with the card between out: low, or the top card where it
    //       drives the card out.
    if (g.playMemoSuitC > 0 && e.tricks <= 5 && ourSideHoldsTopCards(true) &&
        partnerTenaceInChosen() && outInChosen(partners(chosen(), 1) - 1) &&
        lowestOfChosen(decided)) {
        const Suit k = chosen();
        const Rank s1 = own(k, 1);
        const Rank p1 = partners(k, 1);
        if (s1 + 2 == p1 || (p1 == partners(k, 2) + 2 && p1 == s1 + 3) ||
            (s1 == kAce && p1 == kKing && partners(k, 2) == kJack && partners(k, 5) != kNoCard &&
             own(k, 2) != kNoCard && outInChosen(kQueen))) {
            g.chosenCardIndex = 1;
        }
        return true;
    }
    // 3.9.4 The seat's two honours opposite partner's singleton: low.
    if (g.levelAdvanced && findTwoHonoursOppositeSingletonHonour() && lowestOfChosen(decided))
        return true;
    // 3.9.5 Early with the suit led to establish and the seat's queen second of the honour
    //       suit: its top card.
    if (g.levelAdvanced && e.tricks <= 3 && findSuitToEstablish() && chosen() == led &&
        own(h, 1) != kAce && partners(h, 1) != kAce && played(h, 1) != kAce &&
        own(h, 2) == kQueen) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    // 3.9.6 Early with the honour suit planned for the seat: the top card.
    if (e.tricks <= 4 && g.planSuit == h && g.planSeat == g.curSeat && !g.planFlag &&
        played(h, 2) != kKing && own(chosen(), 1) != kNoCard) {
        commitPlayDecision(decided);
        return true;
    }
    // 10.1 Ten cards between us with our top cards: low.
    const Suit k = chosen();
    if (sideLengthInSuit(k) >= 10 && ourSideHoldsTopCards(true) &&
        (own(k, 1) + 1 == partners(k, 1) || holdsMasterCard()) && lowestOfChosen(decided)) {
        return true;
    }
    // 10.2 Dummy's long honour suit untouched opposite partner's honour doubleton: low.
    if (!e.declarer && g.countedLongestSuit == h && h > 0 && dealt(h, 6) != kNoCard &&
        partners(h, 3) == kNoCard && partners(h, 2) != kNoCard && partners(h, 1) >= kKing &&
        dealt(h, 1) >= kKing && played(h, 1) == kNoCard) {
        g.chosenSuit = h;
        return lowestOfChosen(decided);
    }
    // 10.3 Trick two, the right-hand opponent's honour lead won high: the cashing play.
    if (e.tricks == 1 && led != k && g.ledCardRank <= kEight && inSuitRange(w) &&
        lengthWithDummyOf(w) <= 6 && !isRankAccountedForIn(w, kAce) &&
        g.lastTrickWinner.rank >= kQueen && partners(w, 1) >= kQueen &&
        g.leaderLetter == rhoSeatLetter() && findStatSuitMissingRank(kQueen) &&
        played(chosen(), 4) == kNoCard && ourSideHoldsTopCards(true) &&
        chooseLowestCardOfChosenSuit()) {
        chooseCashingPlay(decided);
        g.playPhaseChar = lhoSeatLetter();
        return false;
    }
    // 10.4 Early with four top honours between us and the queen of the current suit out: cash
    //      the seat's king-doubleton suit opposite partner's ten fourth.
    const Suit x = g.curSuit;
    if (e.tricks <= 2 && inSuitRange(x) && played(x, 5) == kNoCard && played(x, 1) <= kJack &&
        played(x, 4) != kNoCard && g.playMemoSuitC > 0 && g.callLevel <= '5' &&
        !isRankAccountedFor(kQueen) && countTopHonours() == 4 && own(x, 1) >= kKing &&
        partners(x, 1) >= kKing) {
        const Suit y = findSuitWithMasterForPlay(x);
        if (y > 0 && own(y, 2) == kKing && own(y, 3) == kNoCard && partners(y, 2) == kTen &&
            partners(y, 4) != kNoCard) {
            g.chosenSuit = y;
            commitPlayDecision(decided);
            g.chosenSuitMemo = y;
            g.planSuit = y;
            g.planSeat = g.curSeat;
            return true;
        }
    }
    // 10.5 The plan suit for partner, the seat void in the current suit: low.
    if (e.tricks <= 4 && inSuitRange(x) && played(k, 5) == kNoCard && g.playMemoSuitC > 0 &&
        g.callLevel <= '5' && outInChosen(kQueen) && own(x, 1) == kNoCard &&
        partners(x, 2) == kTen && ourSideHoldsTopCards(true) && own(k, 1) != kNoCard &&
        g.planSuit == x && g.planSeat == partnerOf(g.curSeat) && g.planSuit == g.chosenSuitMemo &&
        !lacksMasterOutsideSuit(k, false) && lowestOfChosen(decided)) {
        g.playRuleFlagG() = 1;
        return true;
    }
    // 10.6 A suit to cash or establish other than the suit led.
    if (findSuitToCashOrEstablish(false) && chosen() != led && (e.tricks > 5 || chosen() != bid)) {
        return cashOrEstablishSuit(e, decided);
    }
    return false;
}

}  // namespace

bool suitPlanHonourRules(const SuitPlanHonourEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    g.chosenSuit = h;
    // Rule 1: the honour suit with two or more cards in the seat's hand.
    if (own(h, 2) != kNoCard && !allCardsOfSuitAccounted() && honourSuitHeld(e, decided)) {
        return true;
    }
    // Rule 2: safe continuation at the Advanced level.
    if (safeContinuation(decided)) return true;
    // Rule 3.
    return honourSuitOrder(e, decided);
}
