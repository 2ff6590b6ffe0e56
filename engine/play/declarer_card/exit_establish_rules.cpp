#include "engine/play/declarer_card/exit_establish_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/holding_rules.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

namespace {

// Where the rules go on.
enum class Step { Rule11, Rule16, Rule18, Rule20, Rule21, Rule33, Rule34, Rule35, Rule37, End };

bool slam() {
    return sharedGlobal().callLevel >= '6';
}
bool holdsEight(Seat seat, Suit suit) {
    for (int k = 1; k <= 13 && heldRank(seat, suit, k) != kNoCard; ++k) {
        if (heldRank(seat, suit, k) == kEight) return true;
    }
    return false;
}

// Rule 9 (trump contract) and rule 10 (notrump).
Step planSuitRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit entry = c.entrySuit;
    if (g.trumpContract) {
        // 9. After trick 3 the side suit of the plan, or the suit noted for it.
        const bool entryPlanned = entry == g.planSideSuit && seatLengthIn(entry) > 0;
        const bool notedSuit = n == g.playMemoSuitB && seatLengthIn(n) > 0;
        if (c.tricks > 3 && (entryPlanned || notedSuit) && partnerHoldsTrump() &&
            (n == g.playMemoSuitB || c.trumpsAccounted || entry != g.planSideSuit ||
             holdsMasterInSuit(entry) || !opponentsWouldSetWith(1, false))) {
            if (n == g.playMemoSuitB) {
                g.curSuit = n;
                if (!(ourSideHoldsTopCards(false) && chooserInCurrent(c.decided))) {
                    playTopCard(c, g.curSuit);
                }
                return Step::Rule20;
            }
            playByCardChooser(c, entry);
            return Step::Rule16;
        }
        return Step::Rule11;
    }
    // 10. A notrump slam, the king second under partner's jack: the king, after the finesse.
    if (slam() && partnerLengthIn(n) <= 3 && playedRank(n, 4) == kNoCard &&
        partnerLacksCardAtCount() && partners(n, 1) >= kJack && sidePlannedCurrentSuit() &&
        chooseLowestOrTopInSuit() != 0 && planKingJackFinesse() && own(n, 2) == kKing) {
        playTopCard(c, n);
        return Step::Rule16;
    }
    return Step::Rule11;
}

// Rules 11 to 15; answers Rule16 when one of them plays, End when rule 12 decides.
Step honourAndTrumpRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    // 11. Ace-king with the queen out and the eight or nine placed: the ace, else low.
    if (drawnOrNotrump(c) && !located(cur, kQueen) && partnerLengthIn(n) <= 3 &&
        playedRank(n, 4) == kNoCard && partners(n, 1) >= kJack && sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(n, true) &&
        (holdsEight(g.curSeat, cur) || holdsEight(c.partner, cur) || located(cur, kNine))) {
        g.chosenSuit = n;
        g.planSuit = n;
        if (own(n, 1) == kAce) {
            playTopCard(c, n);
        } else {
            playLowestCard(c, n);
        }
        return Step::Rule16;
    }
    // 12. The same without the eight and nine: the seat's card by its holding.
    if (drawnOrNotrump(c) && partnerLengthIn(n) <= 3 && playedRank(n, 4) == kNoCard &&
        partnerLacksCardAtCount() && partners(n, 1) >= kJack && sidePlannedCurrentSuit() &&
        chooserInCurrent(c.decided)) {
        return Step::End;
    }
    // 13. The master trump draws the last trumps: lead it.
    if (g.trumpContract && !c.trumpsAccounted && trumpsNearlyDrawnWithSideSuit()) {
        playTopCard(c, t);
        return Step::Rule16;
    }
    // 14. Early, dummy's trumps and the seat's long queen-high suit: a trump.
    if (g.trumpContract && c.tricks < 4 && !c.trumpsAccounted && g.suitChoiceFlags[1] &&
        seatHoldsTrump() && partnerHoldsTrump() && !opponentShowedOutOfCurrentSuit() &&
        c.partner == dummySeat() && dealt(cur, 2) == kQueen && !sidePlannedCurrentSuit() &&
        workHandLength(cur) >= 5 && partnerLengthIn(t) >= 2 && own(cur, 1) >= kQueen &&
        own(cur, 2) <= kNine && partnerLengthIn(cur) <= 2 && !sidePlannedTrumpSuit()) {
        g.chosenSuit = t;
        if (!(ourSideHoldsTopCards(true) && playLowestCard(c, t))) playTopCard(c, t);
        return Step::Rule16;
    }
    // 15. A slam with the trumps planned and the queen out: duck or low.
    if (g.trumpContract && cur == t && !c.trumpsAccounted && g.playMemoSuitC >= 1 && slam() &&
        sidePlannedTrumpSuit() && !located(t, kQueen)) {
        if (dealt(t, 2) == kKing && dealt(t, 3) <= kEight && workHandLength(t) >= 5 &&
            partners(t, 1) == kJack && g.trumpFitLength == 8 && nonePlayed(t) &&
            playLowestCard(c, t)) {
            return Step::Rule16;
        }
        if (findSuitForDuck() && own(t, 2) == kKing && partnerLengthIn(t) >= 2 &&
            g.trumpFitLength == 8 && resumeFromLeader(true)) {
            c.decided = 1;
            return Step::Rule16;
        }
        if (findSuitForDuck() && findSuitToCashOrEstablish(true) &&
            playLowestCard(c, g.chosenSuit)) {
            return Step::Rule16;
        }
    }
    return Step::Rule16;
}

// Rules 16 to 19.
Step checkpointRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    // 16. The checkpoint.
    if (c.decided) return Step::End;
    bool toRule18 = false;
    if (g.trumpContract) {
        if (c.trumpsAccounted) return Step::Rule20;
        toRule18 = playedRank(n, 4) != kNoCard || opponentShowedOutOf(n);
    }
    if (!toRule18) {
        // 17. A planned suit with honours in both hands: low.
        if (bothHandsKingTenQueenOut() && lowestOfChosen(c.decided)) return Step::End;
        if (c.trumpsAccounted) return Step::Rule20;
    }
    // 18. Trumps under control, partner's single high card: low.
    const Suit cur = g.curSuit;
    if (cur == t && !opponentShowedOutOf(n) && partnerLengthIn(cur) <= 1 &&
        partners(cur, 1) >= kTen && trumpControlTest() && lowestOfChosen(c.decided)) {
        return Step::End;
    }
    if (c.trumpsAccounted) return Step::Rule20;
    // 19. The seat's two suits with trumps and the trump jack placed: re-plan in trumps. The
    // current suit is read as rule 18 leaves it: its low card, when the seat is void in the
    // chosen suit, still makes that suit current.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (g.trumpContract) {
        if (g.curSuit != t && g.trumpSafetyFlag && !trumpControlTest() && !opponentShowedOutOf(t) &&
            longSuitsPattern(a, b) && isTrumpOneOf(a, b) && sideSuitRuffAfterTrumpJack()) {
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
            g.chosenSuitMemo = t;
            chooseDeclarerSideCard(c.decided);
            return Step::End;
        }
        return Step::Rule21;
    }
    return Step::Rule20;
}

// Partner's trumps are at least the seat's cards of the current suit less one. Partner's trumps
// are counted first: the count leaves the acting hand's own counts loaded, and the seat's
// cards of the suit are read from them.
bool partnerTrumpsCoverCurrentSuit() {
    const std::int32_t partnerTrumps = partnerTrumpCount();
    return partnerTrumps >= heldCountOfCurrentSuit() - 1;
}

// Rules 20 to 31; answers where the rules go on. Each rule reads the current suit as the rules
// before it leave it: a low card of the chosen suit moves it there even when the seat is void.
Step markedVoidRules(DeclarerCardChoice& c, Suit n, bool fromRule20) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Seat seat = g.curSeat;
    const Suit cur = g.curSuit;
    // 20. Seven cards out, the seat's master with the left-hand opponent marked: low.
    if (fromRule20 && playedRank(cur, 7) != kNoCard && playedRank(cur, 8) == kNoCard &&
        holdsMasterCard() && lhoSuitMark() && findSuitToCashOrEstablish(true) &&
        lowestOfChosen(c.decided)) {
        return Step::End;
    }
    // 21. Trumps drawn: the master over the right-hand opponent's void marks.
    if (drawnOrNotrump(c)) {
        if (rhoSuitMark() && ourSideHoldsTopCards(false) && partnerLengthIn(n) <= 1 &&
            holdsMasterCard() && partnerCanWinElsewhere(false) && chooserInCurrent(c.decided)) {
            return Step::End;
        }
        const Rank a1 = own(g.curSuit, 1);
        if (opponentShowedOutOf(n) && rhoSuitMark() && !lhoSuitMark() && holdsMasterCard() &&
            a1 == own(g.curSuit, 2) + 2 && !located(g.curSuit, a1 - 1) &&
            sideLengthInCurrentSuit() + playedSlotCount(g.curSuit) > 9 &&
            chooserInCurrent(c.decided)) {
            return Step::End;
        }
    }
    // 22. Early, a trump duck for control.
    if (c.tricks < 5 && !c.trumpsAccounted && g.curSuit == t && g.playRuleFlagC &&
        own(t, 1) >= kJack && partners(t, 1) >= kJack && partners(t, 2) <= kTen &&
        playedRank(n, 6) == kNoCard && trumpControlTest() && partnerLacksCardAtCount() &&
        !opponentShowedOutOf(n) && chooserInCurrent(c.decided)) {
        return Step::End;
    }
    // 23. Notrump, low towards the queen third.
    if (notrump() && c.tricks < 5 && dealt(g.curSuit, 3) == kQueen &&
        playedRank(g.curSuit, 3) != kNoCard && playedRank(g.curSuit, 4) == kNoCard &&
        lengthWithDummy() == 9 && !located(g.curSuit, kJack) && lhoSuitMark() &&
        lowestOfChosen(c.decided)) {
        return Step::End;
    }
    // 24. The trump plan's finesse against the king with the left-hand opponent bidding.
    const Suit plan = g.planSuit;
    if (!c.trumpsAccounted && g.trumpContract && g.playMemoL == t && plan == g.curSuit &&
        g.planSeat == seat && g.planFlag && workHandLength(plan) == 2 && dealt(plan, 1) == kAce &&
        partners(plan, 1) == kQueen && !located(plan, kKing) && lastOpponentBidByLho() &&
        chooserInCurrent(c.decided)) {
        g.planSuit = 0;
        g.planSeat = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        return Step::End;
    }
    // 25. A small slam, the seat's master of a long side suit beside a singleton.
    const Suit longSuit = g.curSuit;
    if (g.levelAdvanced && g.trumpSafetyFlag && !c.trumpsAccounted && g.callLevel == '6' &&
        playedRank(n, 6) == kNoCard && !opponentShowedOutOf(n) && holdsMasterCard() &&
        partnerLengthIn(longSuit) <= 1 && partnerHoldsTrump() && seatLengthIn(longSuit) >= 3 &&
        !located(longSuit, own(longSuit, 1) - 1) && pickSideSuitSeatIsVoidIn() &&
        partnerTrumpsCoverCurrentSuit() && pickSideSingleton() && own(g.chosenSuit, 1) <= kTen &&
        ourSideHoldsTopCards(true) && countHighTrumpsWithPartner() == 5 &&
        chooserInCurrent(c.decided)) {
        return Step::End;
    }
    // 26. Two master side suits at game: the first of them by its holding, re-planned.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (g.trumpContract && g.callLevel <= '5' && !c.trumpsAccounted &&
        playedRank(n, 4) != kNoCard && longSuitsPattern(a, b) && !isTrumpOneOf(a, b) &&
        holdsMasterInSuit(a) && holdsMasterInSuit(b) && partnerLengthIn(t) >= 3) {
        const bool firstToPartner = partnerLengthIn(a) > 0 && partnerLengthIn(b) == 0 &&
                                    seatLengthIn(a) > 0 && own(b, 2) != kNoCard &&
                                    own(b, 2) <= kTen;
        const bool secondToPartner = partnerLengthIn(a) == 0 && partnerLengthIn(b) > 0 &&
                                     seatLengthIn(b) > 0 && own(a, 2) != kNoCard &&
                                     own(a, 2) <= kTen;
        if (firstToPartner || secondToPartner) {
            if (ourSideHoldsTopTrumps() && playByCardChooser(c, a)) {
                g.playRuleFlagB = 1;
                g.chosenSuitMemo = 0;
            }
            return Step::End;
        }
    }
    // 27. The ace of the named suit gone with an opponent's honour: the trumps re-planned.
    const Seat rho = seatNumber(rhoSeatLetter());
    const Seat lho = seatNumber(lhoSeatLetter());
    if (g.trumpContract && !c.trumpsAccounted && countHighTrumpsWithPartner() == 5 &&
        playedRank(n, 5) == kNoCard && playedRank(n, 1) == kAce && !opponentShowedOutOf(n) &&
        (cardPlayedBySeat(kKing, n, rho) || cardPlayedBySeat(kKing, n, lho) ||
         cardPlayedBySeat(kQueen, n, rho) || cardPlayedBySeat(kQueen, n, lho))) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        return Step::End;
    }
    // 28. Notrump, partner's long planned suit headed by the ace: the seat's second card.
    const Suit memoI = g.playMemoI;
    const Suit current = g.curSuit;
    if (notrump() && memoI > 0 && memoI != current && memoI == g.planSuit &&
        memoI == g.countedLongestSuit && g.planSeat == c.partner && partnerLengthIn(memoI) >= 5 &&
        !pickSuitByHonourCombination(false) && ourSideDealtTopHonours(current, false) &&
        lengthWithDummy() > 7 && own(current, 2) < partners(current, 2) &&
        own(current, 3) < partners(current, 3) && partners(current, 1) == kAce) {
        g.chosenSuit = current;
        g.chosenCardIndex = 2;
        c.decided = 1;
        g.planMemoC[1] = c.partner;
        g.planMemoC[2] = current;
        return Step::End;
    }
    // 29. Game on eight trumps, the right-hand opponent bid: the trump finesse.
    if (g.trumpContract && g.callLevel <= '5' && !c.trumpsAccounted && g.trumpFitLength == 8 &&
        !g.trumpSafetyFlag && !g.playRuleFlagB && partners(t, 3) == kNine && own(t, 1) >= kKing &&
        partners(t, 1) >= kKing && lastOpponentBidByRho() && onlyOneSideSuitLeft(false) &&
        partnerLengthIn(g.chosenSuit) > 0 && holdsMasterInSuit(g.chosenSuit) &&
        !located(t, kTen) && chooserInCurrent(c.decided)) {
        return Step::End;
    }
    // 30. Trumps drawn: the exit suit's top card.
    if (drawnOrNotrump(c) && pickSuitForExit(false) && g.chosenSuit != n) {
        playTopCard(c, g.chosenSuit);
        return Step::End;
    }
    // 31. Declarer's singleton for partner's ruff with a low trump: low.
    if (g.trumpContract && c.declarer && pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        const Rank partnerLowTrump = partners(t, partnerLengthIn(t));
        if (partnerLengthIn(s) == 0 && partnerHoldsTrump() && playedRank(s, 9) == kNoCard &&
            !opponentShowedOutOf(s) && partnerLowTrump <= kNine && playLowestCard(c, s)) {
            return Step::End;
        }
    }
    // 32. The branch by contract.
    if (!c.trumpsAccounted) {
        if (g.trumpContract) return Step::Rule35;
        if (slam()) return Step::Rule34;
    }
    return Step::Rule33;
}

// The list for the named side suit (rule 36), tried in order.
void namedSideSuitList(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const bool named = g.suitChoiceFlags[1] && n != t;
    if (g.trumpFitLength == 9 && named && holdsMasterInSuit(n) && onlySideSuitWithTrumps()) {
        playTopCard(c, g.chosenSuit);
        return;
    }
    if (g.trumpFitLength > 8 && named && seatLengthIn(n) > 0 && partnerHoldsTrump() &&
        handPlayEvaluation(true) == n && ourSideDealtTopHonours(n, false) &&
        !opponentShowedOutOf(n) && resumeFromLeader(true)) {
        c.decided = 1;
        const Suit cur = g.curSuit;
        if (partnerLengthIn(cur) <= 1 && seatLengthIn(cur) >= 2 && !ourSideHonoursAllWin()) {
            card_action::notePlan(cur, g.curSeat);
        }
        return;
    }
    if (g.trumpFitLength == 9 && named && seatLengthIn(n) > 0 &&
        (partnerLengthIn(n) > 0 || partnerHoldsTrump())) {
        chooserInCurrent(c.decided);
    }
}

// Rules 33 to 37 and the holding rules.
void closingRules(DeclarerCardChoice& c, Suit n, Step step) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    if (step == Step::Rule33) {
        // 33. The ace leads towards partner's honours in an untouched suit.
        const Rank a2 = own(cur, 2);
        const Rank p1 = partners(cur, 1);
        const bool towardsHonour =
            (a2 != kKing && p1 == kQueen) ||
            (a2 == kKing && own(cur, 3) == kJack && partnerLengthIn(cur) >= 2 && p1 != kQueen) ||
            (a2 == kQueen && p1 != kKing);
        if (nonePlayed(cur) && own(cur, 1) == kAce && a2 != kNoCard && towardsHonour) {
            if (findSuitToCashOrEstablish(false) && lowestOfChosen(c.decided)) {
                g.playRuleFlagG() = 1;
            }
            return;
        }
        step = Step::Rule34;
    }
    if (step == Step::Rule34) {
        // 34. Notrump, the king fallen: re-enter with a suit away from the memo.
        const Suit led = g.ledCardSuit;
        if (notrump() && g.northTreeFlag && c.tricks > 5 && playedRank(cur, 2) == kKing &&
            playedRank(cur, 3) <= kJack && !ourSideHasMasterSequence() && seatLengthIn(led) == 0 &&
            partnerLengthIn(led) == 0 && playedRank(led, 11) == kNoCard &&
            firstSuitNotAgainstMemo(10)) {
            g.chosenSuitMemo = g.chosenSuit;
            chooseDeclarerSideCard(c.decided);
            return;
        }
        step = c.trumpsAccounted ? Step::Rule37 : Step::Rule35;
    }
    if (step == Step::Rule35) {
        // 35. A short fit, the king second under partner's single jack: by the holding.
        if (n == t && g.trumpFitLength <= 7 && playedRank(t, 2) == kNoCard &&
            !opponentShowedOutOf(t) && partners(cur, 1) == kJack && partnerLengthIn(cur) <= 1 &&
            own(cur, 2) == kKing && !located(cur, kQueen) && !opponentsWouldSetWith(1, false) &&
            chooserInCurrent(c.decided)) {
            return;
        }
        // 36. Trumps out: the holding rules while the named suit is young, else its list.
        if (g.trumpContract && !c.trumpsAccounted) {
            if (playedRank(n, 6) == kNoCard && !opponentShowedOutOf(n)) {
                if (holdingRules(c)) namedSideSuitList(c, n);
                return;
            }
            namedSideSuitList(c, n);
            return;
        }
    }
    // 37. Touching honours with four high cards placed: by the holding.
    const Rank a1 = own(cur, 1);
    const Rank p1 = partners(cur, 1);
    if (partnerLengthIn(cur) <= 1 && seatLengthIn(cur) == 2 && !ourSideHasMasterSequence() &&
        fourHighCardsAccounted(cur) && (isEquivalentUp(a1, p1) || isEquivalentUp(p1, a1)) &&
        chooserInCurrent(c.decided)) {
        return;
    }
    // Then, three notrump with the lead suit planned for partner: cash or set up the suit
    // found, with the card at the slot already chosen; when the seat holds no card there the
    // rule does not apply, and the suit chosen before the search stands.
    const Suit chosenBefore = g.chosenSuit;
    if (notrump() && g.callLevel == '3' && playedRank(n, 4) != kNoCard &&
        playedRank(n, 1) > kJack && a1 > kJack && g.bidderHcp > 18 &&
        ourSideDealtTopHonours(cur, true) && g.notrumpLeadSuit == cur && g.planSuit == cur &&
        g.planSeat == c.partner && g.planFlag && partnerLengthIn(cur) > 0 &&
        findSuitToCashOrEstablish(false)) {
        if (own(g.chosenSuit, g.chosenCardIndex) != kNoCard) {
            c.decided = 1;
            return;
        }
        g.chosenSuit = chosenBefore;
    }
    if (holdingRules(c)) namedSideSuitList(c, n);
}

// Rules 1 to 8; answers true when the rules go on at rule 9.
bool firstRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    // 1. Dummy's king doubleton opposite the jack: low.
    if (!c.declarer && evaluatedKingDoubletonOppositeJack() && lowestOfChosen(c.decided)) {
        return false;
    }
    const bool partnerVoidSeatWithoutMaster =
        partnerLengthIn(n) == 0 && seatLengthIn(n) > 0 && !holdsMasterCard();
    // 2. Partner's noted trump finesse with the ace-ten: a trump from the seat.
    if (g.trumpContract && !c.trumpsAccounted && !opponentShowedOutOfCurrentSuit() &&
        partnerVoidSeatWithoutMaster && partnerHoldsTrump() && g.planMemoB.seat == c.partner &&
        g.planMemoB.suit == t && g.planMemoB.flag && partners(t, 1) == kAce &&
        partners(t, 2) == kTen && !ourSideDealtTopHonours(t, true) && playedRank(t, 2) <= kTen &&
        rhoVoidInTrumps()) {
        g.curSuit = t;
        g.chosenSuitMemo = t;
        if (chooseSuitForSeat(true) != 0) c.decided = 1;
        return false;
    }
    // 3. Partner void in the named suit and able to ruff: the ruff rules.
    if (g.levelAdvanced && g.trumpContract &&
        (c.trumpsAccounted || !opponentShowedOutOfCurrentSuit()) && partnerVoidSeatWithoutMaster &&
        partnerHoldsTrump()) {
        partnerRuffRules(c);
        return false;
    }
    // 4. Late, partner void: cash another suit's winners.
    if (partnerLengthIn(n) == 0 && c.tricks > 8 && !holdsMasterCard() &&
        findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        const bool keepLongSuit = !g.trumpContract && longestSuit() == n &&
                                  longestSuitLength() >= 5 && seatLengthIn(n) >= 2;
        if (!keepLongSuit) g.chosenSuitMemo = 0;
        if (chooseSuitForSeat(true) != 0) c.decided = 1;
        return false;
    }
    // 5 and 6. A defender, below the Advanced level, a placed king, a short seat or partner's
    //    void: the establishment rules.
    if (c.defender || !g.levelAdvanced || namedSuitKingPlaced() || seatLengthIn(n) <= 1 ||
        partnerLengthIn(n) == 0) {
        establishmentRules(c);
        return false;
    }
    return true;
}

}  // namespace

void exitAndEstablishmentRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit n = g.chosenSuitMemo;
    if (c.decided || !inSuitRange(n)) return;
    const Suit t = c.trumps;
    // Both hands void in the named suit with an exit suit (trumps drawn or notrump): the exit
    // rules only.
    if (!((g.trumpContract && !c.trumpsAccounted) || !pickSuitForExit(false) ||
          seatLengthIn(n) > 0 || partnerLengthIn(n) > 0)) {
        exitSuitRules(c);
        return;
    }
    g.curSuit = n;
    if (!firstRules(c, n) || c.decided || c.leaveAtOnce) return;

    Step step = Step::Rule16;
    const Suit cur = g.curSuit;
    // 7. Long trumps named with a king: the suit planner's mark, on to the checkpoint.
    if (g.trumpContract && !g.levelBasic && lengthWithDummy() > 8 && n == t &&
        (own(cur, 2) == kKing || partners(cur, 1) == kKing)) {
        g.playRuleFlagB = 1;
    } else if (slam() && g.playRuleFlagC && lengthWithDummy() <= 6 && n != t) {
        // 8. A short named suit at a slam: its top card.
        playTopCard(c, g.chosenSuit);
    } else {
        step = planSuitRules(c, n);
        if (step == Step::Rule11) step = honourAndTrumpRules(c, n);
    }
    if (step == Step::End) return;
    if (step == Step::Rule16) step = checkpointRules(c, n);
    if (step == Step::End || c.decided) return;
    step = markedVoidRules(c, n, step == Step::Rule20);
    if (step == Step::End || c.decided) return;
    closingRules(c, n, step);
}
