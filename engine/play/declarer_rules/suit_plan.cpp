#include "engine/play/declarer_rules/suit_plan.h"

#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/declarer_rules/suit_plan_finders.h"
#include "engine/play/declarer_rules/suit_plan_honour_rules.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::adjacent;
using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::played;

using declarer_card::lowestOfChosen;
using declarer_card::noteChosenSuit;

// The values read on entry.
struct PlanEntry {
    Suit honourSuit = kNoSuit;  // the suit the opponents hold an honour in (chosenSuit on entry)
    Suit winnerSuit = kNoSuit;  // the suit of the card that won the last trick
    bool declarer = false;
    int tricks = 0;           // completed tricks
    Suit memoSuit = kNoSuit;  // the seat's noted suit headed by the queen or better
};

// Stage 1: the opening rules. True when the plan stops here.
bool openingRules(const PlanEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    // 1. At trick two, after a low lead won high by the seat, with the ace of the suit out and
    //    another planned suit to duck in: a low card of a suit to cash or establish.
    if (e.tricks == 1 && g.lastTrick[1].rank <= 5 && g.lastTrick[3].rank >= kJack &&
        g.lastTrick[4].rank >= kJack && g.lastTrick[4].seat == g.curSeat &&
        !isRankAccountedFor(kAce) && own(g.curSuit, 1) >= kJack && otherPlannedSuitForDuck() &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        return true;
    }
    // 2. Three cards in the dealt hand opposite partner's singleton honour: low towards it.
    if (findTrebletonOppositeSingletonHonour() && lowestOfChosen(decided)) return true;
    // 3. The honour suit again.
    if (decided) return true;
    g.chosenSuit = h;
    // 4. A started suit missing the king beside a planned one missing the queen, five cards
    //    in one hand: the card choice in it, noted.
    if (kingQueenCombination() &&
        (partners(chosen(), 5) != kNoCard || own(chosen(), 5) != kNoCard)) {
        g.chosenSuitMemo = chosen();
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    // 5. The combination in the honour suit itself, its king played second, with partner's ace
    //    in a started suit still missing its king: low towards the ace.
    if (kingQueenCombination() && chosen() == h && !isRankAccountedForIn(h, kQueen) &&
        played(h, 2) == kKing && findStatSuitMissingRank(kKing) && partners(chosen(), 1) == kAce &&
        lowestOfChosen(decided)) {
        return true;
    }
    // 6. Both hands long with high cards, unless the long suit is the dealt hand's A-K doubleton
    //    among our three top honours.
    const Suit longest = g.countedLongestSuit;
    if (findSuitBothHoldHighCards() &&
        (longest <= 0 || !ourSideDealtTopHonours(longest, false) || dealt(longest, 2) != kKing ||
         dealt(longest, 3) != kNoCard) &&
        lowestOfChosen(decided)) {
        return true;
    }
    // 7. Declarer early, an opponent out of the last winner's suit and the contract at risk:
    //    the untouched long suit dealt with ace and king, through the card choice.
    const Suit w = e.winnerSuit;
    const int playedOfWinner = playedCountInSuit(w != kNoSuit);
    if (e.tricks <= 3 && e.declarer && longest > 0 && played(longest, 1) == kNoCard &&
        dealt(longest, 1) != kNoCard &&
        lengthWithDummyOf(longest) > sideLengthInSuit(g.chosenSuit) &&
        ourSideDealtTopHonours(longest, true) && opponentShowedOutOf(w) &&
        opponentsWouldSetWith(13 - sideLengthInSuit(w) - playedOfWinner, false)) {
        g.curSuit = longest;
        noteChosenSuit(longest);
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    // 8. The noted suit headed by honours in both hands with the ten or jack second: signal
    //    the honour suit and play the chooser's card in the noted suit.
    const Suit m = e.memoSuit;
    if (m != kNoSuit && m != h && partners(m, 1) >= kKing && own(m, 1) >= kKing &&
        (own(m, 2) == kJack || (own(m, 2) == kTen && partners(m, 2) == kJack))) {
        g.curSuit = h;
        markSuitSignalledBySide();
        g.curSuit = m;
        if (partnerLacksCardAtCount() && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return true;
        }
        g.curSuit = w;
        g.chosenSuit = h;
        return false;
    }
    // 9. A short suit with two honours, untouched, while the lead plan's long suit (ace and
    //    king without the queen) is continued: plan the short suit and hand it to the card
    //    choice.
    const Suit y = g.leadPlanSuit;
    if (pickShortSuitWithTwoHonours(8) && played(chosen(), 1) == kNoCard &&
        dealt(chosen(), 1) != kNoCard && y > 0 && y != chosen() && sideLengthInSuit(y) >= 8 &&
        ourSideDealtTopHonours(y, true) && !ourSideDealtTopHonours(y, false) &&
        chooseSuitToContinue() && pickShortSuitWithTwoHonours(8)) {
        g.curSuit = chosen();
        const Suit z = g.curSuit;
        noteChosenSuit(z);
        g.planSuit = z;
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    g.chosenSuit = h;
    return false;
}

// Stage 2: the holding rules for the two hands. True when the plan stops here.
bool holdingRules(const PlanEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    const Suit w = e.winnerSuit;
    const Suit c = chosen();
    const bool honourSuitLongest = e.declarer && g.countedLongestSuit == h;
    // 1. Declarer's honour doubleton opposite partner's honour with a low second card: low in
    //    the chosen suit while partner's master waits elsewhere.
    if (honourSuitLongest && own(c, 3) == kNoCard && own(c, 1) >= kKing &&
        partners(c, 1) >= kKing && own(c, 2) != kNoCard && own(c, 2) <= kTen &&
        partners(c, 2) <= kJack) {
        if (sidePlannedChosenSuit() && pickSuitByHonourCombination(false) &&
            !partnerCanWinElsewhere(true) && findMasterSuitPartnerVoid() &&
            lowestOfChosen(decided)) {
            g.playMemoI = chosen();
            return true;
        }
    }
    // 2. Declarer's K-x opposite partner's A-x-x-x with the queen out, eight cards: low.
    if (honourSuitLongest && own(c, 3) == kNoCard && g.playMemoSuitC > 0 && own(c, 1) == kKing &&
        own(c, 2) != kNoCard && partners(c, 4) >= kEight && played(c, 1) == kNoCard &&
        partners(c, 1) == kAce && !isRankAccountedForInChosen(kQueen) &&
        lengthWithDummyOfChosen() == 8 && lowestOfChosen(decided)) {
        g.playMemoI = chosen();
        return true;
    }
    // 3. Three notrump at trick four, declarer's doubleton opposite partner's ace, the last
    //    trick won in a suit the seat controls: cash the ace of the long A-Q suit.
    if (g.levelAdvanced && e.tricks == 3 && g.callLevel == '3' && honourSuitLongest &&
        own(c, 3) == kNoCard && own(c, 1) >= kJack && partners(c, 1) == kAce &&
        longestSuitLength() >= 5) {
        const Suit lg = longestSuit();
        if (lg != c && w != c && w != lg && partners(w, 2) == kNoCard && own(w, 2) == kNoCard &&
            g.ledCardRank >= kQueen && holdsMasterInSuit(w) && own(lg, 2) == kQueen &&
            own(lg, 1) == kAce && partners(lg, 3) != kNoCard) {
            g.chosenSuit = lg;
            commitPlayDecision(decided);
            return true;
        }
    }
    // 4. Three notrump at trick four, dummy with the ace over partner's singleton: low in the
    //    suit whose ace was led at trick two, towards partner's queen.
    const TheDeckRec& secondLead = g.trickHistory[2][1];
    const Suit v = secondLead.suit;
    if (g.levelAdvanced && e.tricks == 3 && g.callLevel == '3' && !e.declarer &&
        g.countedLongestSuit == h && partners(c, 1) != kNoCard && partners(c, 2) == kNoCard &&
        own(c, 1) == kAce && w != c && g.ledCardRank >= kQueen &&
        findSuitWithMasterForPlay(w) == kNoSuit && secondLead.rank == kAce && inSuitRange(v) &&
        v != w && partners(v, 1) == kQueen && !isRankAccountedForIn(v, kKing) &&
        lengthWithDummyOf(v) >= 8 && dealt(v, 4) == kNoCard && dealt(v, 1) != kNoCard) {
        // Dummy's own lowest card of the suit, at the slot of its own count.
        g.chosenSuit = v;
        g.chosenCardIndex = seatLengthIn(v);
        decided = 1;
        return true;
    }
    // 5. Declarer's honour doubleton opposite partner's ace: its top card.
    if (honourSuitLongest && own(c, 3) == kNoCard && own(c, 1) >= kJack && partners(c, 1) == kAce) {
        commitPlayDecision(decided);
        return true;
    }
    // 6. The dealt hand's small doubleton headed by the ten to the king, untouched: its top
    //    card, the suit noted.
    if (dealt(h, 3) == kNoCard && dealt(h, 2) != kNoCard && dealt(h, 2) <= kNine &&
        dealt(h, 1) >= kTen && dealt(h, 1) <= kKing && played(h, 1) == kNoCard) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        g.playRuleFlagA = 1;
        g.playMemoI = h;
        noteChosenSuit(h);
        return true;
    }
    // 7. The seat's 10-x opposite partner's A-K-J, few cards gone: low towards partner.
    if (played(h, 4) == kNoCard && own(h, 3) == kNoCard && own(h, 2) != kNoCard &&
        own(h, 2) <= kEight && own(h, 1) == kTen && partners(h, 2) == kKing &&
        partners(h, 3) == kJack && played(h, 1) <= kEight) {
        g.chosenSuit = h;
        if (lowestOfChosen(decided)) return true;
    }
    // 8. The seat's doubleton below partner's top card: unblock with its top card.
    if (own(h, 3) == kNoCard && own(h, 2) <= kNine && own(h, 1) >= kTen &&
        own(h, 1) < partners(h, 1) && chooseLowestCardOfChosenSuit()) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    // 9. Partner's top card over the seat's, the suit safe to lead.
    if (own(h, 1) < partners(h, 1) && nextCardIsSafeInSuit(h) &&
        partners(h, 1) != partners(h, 2) + 2) {
        g.chosenSuit = h;
        // 9.1 Partner's K second untouched, the queen out and the seat's low card: low while
        //     another suit runs. The seat's lowest card is the one at its own count: dummy
        //     plays with declarer's counts, whose slot may lie past dummy's cards.
        if (played(h, 1) == kNoCard && partners(h, 2) == kKing &&
            !isRankAccountedForInChosen(kQueen) &&
            own(chosen(), seatLengthIn(chosen())) <= kNine &&
            findSuitWithMasterForPlay(chosen()) > 0 && lowestOfChosen(decided)) {
            return true;
        }
        // 9.2 Two honours opposite partner's singleton honour elsewhere: low there.
        if (findTwoHonoursOppositeSingletonHonour() && lowestOfChosen(decided)) return true;
        // 9.3 Both hands headed by the king or better, eight cards, queen and ten out: low.
        const Suit s = chosen();
        if (played(s, 1) == kNoCard && own(s, 1) >= kKing && dealt(s, 3) != kNoCard &&
            dealt(s, 4) == kNoCard && partners(s, 1) >= kKing &&
            !isRankAccountedForInChosen(kQueen) && !isRankAccountedForInChosen(kTen) &&
            lengthWithDummyOfChosen() == 8 && lowestOfChosen(decided)) {
            return true;
        }
        // 9.4 No exit suit: partner's A-x over the seat's touching cards with the king out and
        //     the middle cards ours: the seat's second card.
        if (!pickSuitForExit(false)) {
            g.chosenSuit = h;
            if (partners(h, 1) == kAce && own(h, 2) == kNine &&
                adjacent(own(h, 1), partners(h, 2)) && !isRankAccountedForIn(h, kKing) &&
                isRankAccountedForIn(h, kJack) && isRankAccountedForIn(h, kTen) &&
                isRankAccountedForIn(h, kQueen) && !partnerCanWinElsewhere(true)) {
                g.chosenCardIndex = 2;
                decided = 1;
                return true;
            }
        }
        // 9.5 The top card of the honour suit, or of the exit suit.
        commitPlayDecision(decided);
        return true;
    }
    // 10. Partner's king second with a third card opposite the seat's J-10: the ten.
    if (partners(h, 2) == kKing && partners(h, 3) != kNoCard && own(h, 1) == kJack &&
        own(h, 2) == kTen) {
        g.curSuit = chosen();
        g.playRuleFlagF = 1;
        g.chosenCardIndex = 2;
        decided = 1;
        return true;
    }
    // 11. The ace has fallen and the seat's queen is planned: cash the last winner's suit.
    //     The current suit need not be that suit: the seat must hold a card of it to lead.
    //     The queen's plan is noted whether or not the seat can cash.
    if (sidePlannedCurrentSuit() && planQueenAfterAceFell(h) && own(w, 1) != kNoCard) {
        g.chosenSuit = w;
        commitPlayDecision(decided);
        return true;
    }
    // 12. Trick two, the seat's own noted suit short between the hands after the left-hand
    //     opponent's lead: a low card of a suit to establish, the finesse noted against the
    //     right-hand opponent.
    const PlanMemo& b = g.planMemoB;
    const bool ownNote = b.suit == g.curSuit && b.seat == g.curSeat && b.flag != 0;
    if (ownNote && lengthWithDummy() <= 5 && e.tricks == 1 && g.leaderLetter == lhoSeatLetter() &&
        countHighCards(true, false) && findFinesseSuit() && g.curSuit == chosen() &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        g.playPhaseChar = rhoSeatLetter();
        return true;
    }
    // 13. The seat's own noted suit, unless K-Q-doubleton-high at trick two with the ace out:
    //     late or long, the cash-or-lead rule, and the honour-suit rules when it leaves the card.
    if (ownNote) {
        const Suit cur = g.curSuit;
        const bool kingQueenEarly = e.tricks == 1 && dealt(cur, 2) == kQueen &&
                                    dealt(cur, 1) == kKing && lengthWithDummy() <= 6 &&
                                    !isRankAccountedFor(kAce);
        if (!kingQueenEarly && (e.tricks > 4 || lengthWithDummy() >= 5)) {
            playCashOrLeadRule(decided);
            return false;
        }
    }
    // 14. A-K doubleton opposite partner's jack: its top card.
    if (!g.levelBasic && planAceKingDoubletonOppositeJack()) {
        commitPlayDecision(decided);
        return true;
    }
    // 15. Three notrump early, seven cards with the king out: the top card of the honour suit.
    if (e.tricks <= 2 && g.callLevel == '3' && own(c, 5) != kNoCard &&
        !isRankAccountedForInChosen(kKing) && sidePlannedChosenSuit() &&
        pickSuitLowToPartner(true) && sideLengthInSuit(chosen()) == 7 &&
        pickSuitHonourBothLong() && sideLengthInSuit(chosen()) == 7) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    return false;
}

// Stage 4, rule 1: the seat's top card of the honour suit over partner's. Ends the plan unless
// the suit is safe to lead on (then false: rule 2 follows).
bool seatAboveRules(const PlanEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    // 1.1 The next card of the suit is safe: on to the short-suit rules.
    if (nextCardIsSafeInSuit(h)) return false;
    g.curSuit = h;
    const auto planForSeat = [&g, h] {
        g.planSuit = h;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
    };
    // 1.2 The suit is already planned for the seat: its top card.
    if (g.planSuit == h && g.planSeat == g.curSeat && !g.planFlag) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    // 1.3 The seat's K second in five or more with the queen out, jack and ten ours, and a short
    //     weak suit beside: the top card, and the suit planned for the seat.
    if (own(h, 2) == kKing && own(h, 5) != kNoCard && !isRankAccountedFor(kQueen) &&
        isRankAccountedFor(kJack) && isRankAccountedFor(kTen) && someShortWeakSuit()) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        planForSeat();
        return true;
    }
    const int seen = sideLengthInCurrentSuit() + playedCountInSuit(false);
    // 1.4 K-J left after the ace fell, the left-hand opponent marked in the suit: a low card
    //     of a suit to establish, keeping the tenace.
    if (seen == 11 && kingJackAfterAcePlayed() && lhoSuitMark() &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        return true;
    }
    // 1.5 One card out with a master sequence, or the seat's master with winners enough: the
    //     top card.
    if ((seen == 12 && ourSideHasMasterSequence()) ||
        (holdsMasterCard() && !ourSideHoldsTopCards(false) && countWinnersWithPartner(0))) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    // 1.6 A top honour gone and the seat's master with the jack or ten-high support, the queen
    //     out: low in another suit to cash or establish.
    const Suit x = g.curSuit;
    if (played(x, 1) >= kKing && holdsMasterCard() &&
        (own(x, 2) == kJack || (own(x, 2) >= kTen && partners(x, 1) >= kTen)) &&
        !isRankAccountedFor(kQueen) && findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        return true;
    }
    // 1.7 Nearly all the suit seen, the seat's master with the queen out and nothing else to
    //     cash, the winners counted: the top card.
    if (heldCountOfCurrentSuit() + playedCountInSuit(false) >= 11 && holdsMasterCard() &&
        !opponentShowedOutOf(g.curSuit) && !isRankAccountedFor(kQueen) &&
        findSuitWithMasterForPlay(g.curSuit) == kNoSuit && !findSuitToCashOrEstablish(false) &&
        countWinnersWithPartner(heldCountOfCurrentSuit())) {
        g.chosenSuit = h;
        commitPlayDecision(decided);
        return true;
    }
    if (e.tricks == 1 && g.callLevel <= '3') {
        // 1.8.1 Trick two of a part score or three notrump, declarer's master with all our
        //       honours winning and dummy's six-card suit elsewhere: the top card, the suit
        //       planned for the seat.
        const Suit longest = g.countedLongestSuit;
        if (played(g.curSuit, 1) == kNoCard && e.declarer && holdsMasterCard() &&
            ourSideHonoursAllWin() && !ourSideHoldsTopCards(false) && !countWinnersWithPartner(0) &&
            aceCount() <= 2 && !findSuitToCashOrEstablish(false) && longest > 0 &&
            dummyOriginalLengthOf(longest) >= 6 && longest != g.curSuit) {
            g.chosenSuit = h;
            commitPlayDecision(decided);
            planForSeat();
            return true;
        }
    }
    if (e.tricks != 1) {
        // 1.8.2 Late in the play, the seat's master in four or more with no master elsewhere:
        //       the top card.
        if (e.tricks >= 6 && own(h, 4) != kNoCard && holdsMasterCard() &&
            findSuitWithMasterForPlay(h) == kNoSuit && lacksMasterOutsideSuit(h, false)) {
            g.chosenSuit = h;
            commitPlayDecision(decided);
            return true;
        }
        // 1.8.3 Three notrump at trick four, both hands with two honours, queen and ten out and
        //       nine tricks in view: the top card from the leader's seat, the suit noted.
        const Suit cur = g.curSuit;
        if (e.tricks == 3 && e.declarer && g.callLevel == '3' && played(cur, 1) == kNoCard &&
            own(cur, 1) >= kKing && partners(cur, 1) >= kKing && own(cur, 2) >= kNine &&
            partners(cur, 2) >= kNine && !isRankAccountedFor(kQueen) && !isRankAccountedFor(kTen) &&
            wouldMakeContractWith(9) && pickSideSuitSeatIsVoidIn() &&
            played(chosen(), 11) != kNoCard && resumeFromLeader(true)) {
            decided = 1;
            noteChosenSuit(g.curSuit);
            return true;
        }
    }
    // 1.9 The chooser's card in the suit, or no card from this plan.
    if (chooseLowestOrTopInSuit() != 0) decided = 1;
    return true;
}

// Stage 4: the closing rules and the default, the top card of the honour suit.
void closingRules(const PlanEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit h = e.honourSuit;
    const Suit w = e.winnerSuit;
    // 1. The seat's top card over partner's.
    if (own(h, 1) > partners(h, 1) && seatAboveRules(e, decided)) return;
    // 2. Early, a short suit missing only the ace: its top card from touching honours above
    //    partner's, else its lowest card.
    if (e.tricks <= 4 && findShortSuitOnlyAceOut() && played(chosen(), 4) == kNoCard) {
        const Suit c = chosen();
        if (own(c, 1) == own(c, 2) + 1 && partners(c, 1) + 1 < own(c, 1)) {
            commitPlayDecision(decided);
        } else {
            lowestOfChosen(decided);
        }
        return;
    }
    // 3. Partner's A-9 opposite the seat's jack after the last winner's suit was won high: the
    //    chooser's card.
    if (partners(h, 1) == kAce && partners(h, 2) == kNine && own(h, 1) == kJack &&
        own(h, 2) != kNoCard && played(w, 2) <= kEight && played(w, 1) >= kQueen &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        g.playRuleFlagF = 1;
        return;
    }
    // 4. The seat's ace with the jack or better third, nothing above the ten played, partner
    //    four or more: the third card.
    if (own(h, 1) == kAce && own(h, 3) >= kJack && played(h, 1) <= kTen &&
        partners(h, 4) != kNoCard && nextCardIsSafeInSuit(h)) {
        decided = 1;
        g.chosenSuit = h;
        g.chosenCardIndex = 3;
        return;
    }
    // 5. The queen and the ten missing in the honour suit, both hands long enough and our top
    //    cards: the seat's third card.
    if (g.playMemoSuitC > 0 && findStatSuitMissingRank(kQueen) && chosen() == h &&
        findStatSuitMissingRank(kTen) && own(chosen(), 4) >= kSeven &&
        partners(chosen(), 2) >= kSeven && played(chosen(), 4) == kNoCard &&
        ourSideHoldsTopCards(true) && !nextCardIsSafeInSuit(h) && lowestOfChosen(decided)) {
        g.chosenCardIndex = 3;
        return;
    }
    // 6. The queen missing with our top cards: the cashing play.
    if (findStatSuitMissingRank(kQueen) && played(chosen(), 4) == kNoCard &&
        ourSideHoldsTopCards(true) && chooseLowestCardOfChosenSuit()) {
        chooseCashingPlay(decided);
        return;
    }
    // 7. A low part score late in the play with nothing to establish: the master of another
    //    suit.
    if (g.callLevel <= '2' && e.tricks >= 8 && !findSuitToCashOrEstablish(false)) {
        const Suit y = findSuitWithMasterForPlay(chosen());
        if (y >= 1 && findSuitWithMasterForPlay(y) == kNoSuit) {
            g.chosenSuit = y;
            decided = 1;
            g.chosenCardIndex = 1;
            return;
        }
    }
    // 8. Default: the top card of the honour suit.
    g.chosenSuit = h;
    commitPlayDecision(decided);
}

}  // namespace

void planDeclarerSuitPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    PlanEntry e;
    e.honourSuit = g.chosenSuit;
    e.winnerSuit = g.lastTrickWinner.suit;
    e.declarer = isCurrentSeatDeclarer();
    e.tricks = completedTrickCount();
    e.memoSuit = findMemoSuitWithHighTop();
    if (!inSuitRange(e.honourSuit)) return;
    if (openingRules(e, decided) || decided) return;
    if (holdingRules(e, decided) || decided) return;
    const SuitPlanHonourEntry honour{e.honourSuit, e.winnerSuit, e.declarer, e.tricks};
    if (suitPlanHonourRules(honour, decided) || decided) return;
    closingRules(e, decided);
}
