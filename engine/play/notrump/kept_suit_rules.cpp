#include "engine/play/notrump/kept_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/notrump/declarer_lead_group12_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"

bool memoSuitTopTwoTouching() {
    AGlobal& g = sharedGlobal();
    const Suit m = g.playMemoSuitB;
    if (!inSuitRange(m)) return false;
    const Suit saved = g.curSuit;
    g.curSuit = m;
    const Rank top = heldRank(g.curSeat, m, 1);
    const Rank second = heldRank(g.curSeat, m, 2);
    bool touching = false;
    if (second != kNoCard) {
        const Rank run = playedRunBelowAce();
        if (top == run - 2) {
            touching = second == top - 1;
        } else if (top == kKing || (top == kQueen && playedRank(m, 1) == kKing)) {
            touching = second == top - 1;
        }
    }
    g.curSuit = saved;
    return touching;
}

bool findSuitBesideKingStopper() {
    AGlobal& g = sharedGlobal();
    const Seat S = g.curSeat;
    const Seat P = partnerSeat();
    const Suit saved = g.curSuit;
    const auto sideSuit = [&](Suit s) { return s != g.trumpSuit; };
    int open = 0;
    for (Suit s = 1; s <= 4; ++s) {
        if (!sideSuit(s) || holdingLength(S, s) == 0 || holdingLength(P, s) == 0) continue;
        g.curSuit = s;
        if (!ourSideHasMasterSequence()) ++open;
    }
    Suit king = kNoSuit;
    if (open == 2) {
        for (Suit s = 1; s <= 4 && king == kNoSuit; ++s) {
            if (!sideSuit(s) || holdingLength(S, s) < 3 || heldRank(S, s, 1) != kKing) continue;
            g.curSuit = s;
            if (!opponentShowedOutOfCurrentSuit()) king = s;
        }
    }
    bool found = false;
    for (Suit s = 1; s <= 4 && king != kNoSuit && !found; ++s) {
        if (!sideSuit(s) || s == king || holdingLength(S, s) == 0) continue;
        g.curSuit = s;
        if (!lhoSuitMark()) {
            g.chosenSuit = s;
            found = true;
        }
    }
    g.curSuit = saved;
    return found;
}

namespace {

// The cursor's reads: S (curSeat) and P in the suit under test U (curSuit, which the finders
// move), the played cards of U and the acting hand as dealt.
struct KeptSuit {
    AGlobal& g = sharedGlobal();
    Seat S = g.curSeat;
    Seat P = partnerSeat();
    Suit L = g.notrumpLeadSuit;
    Suit W = g.lastTrickWinner.suit;
    std::int32_t T = completedTrickCount();

    Suit u() const { return g.curSuit; }
    Rank s(int k) const { return heldRank(S, u(), k); }
    Rank p(int k) const { return heldRank(P, u(), k); }
    int lenS() const { return holdingLength(S, u()); }
    int lenP() const { return holdingLength(P, u()); }
    Rank out(int k) const { return playedRank(u(), k); }
    int played() const { return inSuitRange(u()) ? playedSlotCount(u()) : 0; }
    Rank dealt(int k) const { return inSuitRange(u()) ? workHandRank(u(), k) : kNoCard; }
    int ourLength() const { return lengthWithDummy(); }
    bool isOut(Rank r) const { return !isRankAccountedFor(r); }
    bool cashing() const {
        return s(1) != kNoCard && ourSideHoldsTopCards(false) && nextCardIsSafe();
    }
    // Partner's long king suit with the leader's ten or lower while the left-hand opponent
    // leads the phase: C12 and C15 do not apply.
    bool partnerKingException() const {
        return g.playPhaseChar == lhoSeatLetter() && p(2) == kKing && s(1) <= kTen && lenP() >= 5;
    }
};

// The top card of chosenSuit when the seat holds it; nothing is led from a void.
bool commit(Flag& decided) {
    return card_action::playTop(sharedGlobal().chosenSuit, decided);
}

bool decideWhen(bool chosen, Flag& decided) {
    if (chosen) decided = 1;
    return chosen;
}

// Section A: the long-honour rules, from partner's ace (A2) or the seat's (A1).
void longHonourRules(KeptSuit& k, bool fromPartnerAce, Flag& decided) {
    AGlobal& g = k.g;
    g.ntPlayFlag = 1;
    // A1: the ace without the queen third in a game: low to partner's master elsewhere.
    if (!fromPartnerAce && k.s(3) != kQueen && k.p(1) != kNoCard &&
        originalLengthDummyOrOwn(k.u()) <= 5 && partnerMasterInSuitWithOurCards() &&
        chooseLowestCardOfChosenSuit() && isGameContract() && !lastOpponentBidByLho()) {
        decided = 1;
        return;
    }
    // A2: the queen third: the top card.
    if (k.s(3) == kQueen && decideWhen(resumeFromLeader(true), decided)) return;
    // A3: partner's A-J or better over the seat's ten: the top card.
    if (k.p(1) == kAce && k.p(2) >= kJack && k.s(1) == kTen && commit(decided)) return;
    // A4: partner's six or more headed by the king or ace, the seat's top honour short of
    // support, a suit to cash or establish: the top card.
    if (k.p(1) >= kKing && k.lenP() >= 6 && k.s(1) >= kKing && k.s(2) <= kTen &&
        findSuitToCashOrEstablish(false) && decideWhen(resumeFromLeader(true), decided))
        return;
    // A5: partner's ace: low.
    if (k.p(1) == kAce && decideWhen(chooseLowestCardOfChosenSuit(), decided)) return;
    // A6: the jack third or better: the top card.
    if (k.s(3) >= kJack && decideWhen(resumeFromLeader(true), decided)) return;
    // A7: the top card of the suit, or on from the suit won last.
    if (k.s(1) != kNoCard) {
        if (commit(decided)) return;
    } else {
        g.curSuit = k.W;
    }
}

// Section B: the seat's jack under partner's top honour, the card between the hands out, the
// plan on the flags. False when the flow goes to Section C with U as it is.
void middleRules(KeptSuit& k, Flag& decided) {
    AGlobal& g = k.g;
    if (k.u() == kNoSuit) {
        g.curSuit = k.L;
        return;
    }
    // B1: the jack under partner's honour with the king or ace played.
    if (k.p(1) >= kKing && k.out(1) >= kKing && k.lenP() >= 2 && k.s(1) == kJack &&
        k.p(2) != kQueen && commit(decided))
        return;
    // B2: partner's honour two above the seat's, the card between out: the top card.
    if (k.s(1) != kNoCard && !opponentsWouldSetWith(1, false) && ourSideHoldsTopCards(false) &&
        k.p(1) == k.s(1) + 2 && k.isOut(k.s(1) + 1) && k.ourLength() <= 8 && commit(decided))
        return;
    // B3: the plan on the flags, partner's second card just above the seat's top.
    if (planSuitFromFlags(false) && !chooseSideSuitForPlay(false) && k.p(2) == k.s(1) + 1 &&
        nextCardIsSafe()) {
        g.chosenSuit = k.u();
        g.playRuleFlagF = 1;
        if (commit(decided)) return;
    }
    g.curSuit = k.L;
}

// C34's note: the top card played with the suit's run kept for the seat.
void keepRunForSeat(KeptSuit& k) {
    AGlobal& g = k.g;
    if (k.s(2) >= kNine && k.lenP() <= 1 && k.played() >= 7 && k.out(3) >= kTen && rhoSuitMark() &&
        ourSideDealtTopHonours(k.u(), false)) {
        g.chosenSuitMemo = k.u();
        g.planSuit = k.u();
        g.planSeat = k.S;
    }
}

// C27 to C34: the last rules once the seat holds the master of the suit.
void masterRules(KeptSuit& k, Flag& decided) {
    AGlobal& g = k.g;
    const Suit B = g.playMemoSuitB;
    const Suit E = g.establishSuit;
    // C27: the right-hand opponent marked early, the contract not yet safe: nothing.
    if (rhoSuitMark() && k.played() < 4 && !wouldMakeContractWith(1)) return;
    // C28: K-x-x-x-x-x with the queen, jack and ten out in an eight-card fit: by holding.
    if (k.played() == 0 && k.s(2) == kKing && k.isOut(kQueen) && k.isOut(kJack) && k.isOut(kTen) &&
        k.lenS() >= 6 && k.ourLength() == 8 && findSuitWithMasterForPlay(k.u()) == 0 &&
        decideWhen(chooseLowestOrTopInSuit() != 0, decided))
        return;
    // C29: partner's K-J fourth or A-J fourth over the seat's short honours: the top card.
    if (partnerLacksWinner() && B > 0 && inSuitRange(B) && holdingLength(k.P, B) != 0 &&
        holdingLength(k.P, B) == heldCountOfCurrentSuit() && firstSuitNotAgainstMemo(11)) {
        const Suit c = g.chosenSuit;
        if (heldRank(k.S, c, 1) >= kKing && holdingLength(k.S, c) >= 2 && workHandLength(c) <= 2 &&
            heldRank(k.P, c, 1) >= kKing && heldRank(k.P, c, 2) == kJack &&
            holdingLength(k.P, c) >= 4 && !findSuitToCashOrEstablish(true) && commit(decided))
            return;
    }
    // C30: the seat's plan on this suit with its flag, four cards played: by holding.
    if (g.planMemoB.seat == k.S && g.planMemoB.suit == k.u() && g.planMemoB.flag != 0 &&
        k.ourLength() == 8 && k.lenP() >= 2 && k.p(1) <= kNine && k.played() == 4 &&
        findSuitWithMaster(true, false) && decideWhen(chooseLowestOrTopInSuit() != 0, decided))
        return;
    // C31: A-Q sixth untouched, partner short: by holding.
    if (k.played() == 0 && k.lenS() >= 6 && k.s(1) == kAce && k.s(2) == kQueen && k.p(1) <= kTen &&
        k.lenP() <= 2 && !lastOpponentBidByLho() &&
        decideWhen(chooseLowestOrTopInSuit() != 0, decided))
        return;
    // C32: the establishing suit untouched with its top honours dealt, partner void: the side's
    // card rules on it.
    if (E > 0 && E != k.u() && inSuitRange(E) && playedRank(E, 1) == kNoCard &&
        ourSideDealtTopHonours(E, false) && holdingLength(k.P, E) == 0 &&
        lacksMasterOutsideSuit(E, false)) {
        g.chosenSuitMemo = E;
        chooseDeclarerSideCard(decided);
        return;
    }
    // C33: the establishing suit with the king second, the right-hand opponent's phase: low
    // in a suit to cash or establish, planned for partner.
    if (E > 0 && E == k.u() && k.played() == 0 && k.s(2) == kKing && k.s(3) <= kTen &&
        k.p(1) <= kTen && g.playPhaseChar == rhoSeatLetter() && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.chosenSuitMemo = E;
        g.planSuit = E;
        g.planSeat = k.P;
        g.planFlag = 1;
        return;
    }
    // C34: the top card of the kept suit.
    g.chosenSuit = k.L;
    if (commit(decided)) keepRunForSeat(k);
}

// Section C.
void suitRules(KeptSuit& k, Flag& decided) {
    AGlobal& g = k.g;
    if (decided) return;
    const Suit B = g.playMemoSuitB;
    if (k.u() != kNoSuit) {
        // C1: an exit suit.
        if (pickSuitForExit(false) && commit(decided)) return;
        // C2: late, the seat's master in a suit of four or more dealt whose honours all win:
        // the side's card rules on it.
        if (k.T >= 5 && workHandLength(k.u()) >= 4 && holdsMasterCard() &&
            (ourSideHonoursAllWin() || (k.lenP() >= 2 && ourSideHoldsTopCards(false) &&
                                        findSuitWithMasterForPlay(k.u()) == 0))) {
            g.chosenSuitMemo = k.u();
            chooseDeclarerSideCard(decided);
            return;
        }
        // C3: a short or broken suit with no master elsewhere, the plan on the flags.
        if ((k.s(1) == kNoCard || k.ourLength() <= 8 || !ourSideDealtTopHonours(k.u(), false)) &&
            findSuitWithMasterForPlay(k.u()) == 0 && !partnerCanWinElsewhere(false) &&
            planSuitFromFlags(false)) {
            g.chosenSuit = k.u();
            g.playRuleFlagF = 1;
            if (commit(decided)) return;
        }
        // C4: a planned honour doubleton with the top cards ours.
        if (k.s(1) >= kJack && sidePlannedCurrentSuit() && k.lenS() <= 2 &&
            ourSideHoldsTopCards(false) && commit(decided))
            return;
        // C5 and C6: unblocking honours that touch partner's.
        const bool shortCash = k.cashing() && k.s(2) <= kNine;
        if (shortCash && k.s(1) == k.p(1) - 1 && k.p(1) == k.p(2) + 2 && commit(decided)) return;
        if (shortCash &&
            (k.s(1) == k.p(1) + 1 || k.s(1) == k.p(1) - 1 ||
             (k.s(1) == k.p(2) - 1 && k.p(2) == k.p(1) - 1)) &&
            commit(decided))
            return;
        // C7: a planned suit with the ten second or better.
        if (k.cashing() && k.s(2) >= kTen && sidePlannedCurrentSuit() && commit(decided)) return;
        // C8: one card out, the master without partner's entry.
        if (k.s(1) != kNoCard && partnerLacksCardAtCount() && holdsMasterCard() &&
            k.lenS() + k.lenP() + k.played() >= 12 && !masterAndPartnerEntry() && commit(decided))
            return;
        // C9: partner's touching top cards with the ten or better played second.
        if (k.cashing() && k.p(1) == k.p(2) + 1 && k.s(1) != k.p(1) - 2 && k.s(1) >= kTen &&
            k.out(2) >= kTen && sidePlannedCurrentSuit() && commit(decided))
            return;
        // C10: an unplanned suit with high cards played, partner's eight or better second:
        // low in a suit to lead low.
        if (!sidePlannedCurrentSuit() && k.out(2) >= kJack && k.played() < 5 &&
            k.dealt(3) >= kEight && k.p(2) >= kEight && ourSideHoldsTopCards(false) &&
            k.isOut(k.p(1) - 1) && nextCardIsSafe() && findSuitToLeadLow() &&
            decideWhen(chooseLowestCardOfChosenSuit(), decided))
            return;
        // C11: partner's second card touching the seat's top: the top card.
        if ((k.p(2) == k.s(1) + 1 || k.p(2) == k.s(1) - 1) && ourSideHoldsTopCards(false) &&
            nextCardIsSafe() && commit(decided))
            return;
        // C12: partner's queen third, the memo suit mastered: the bare king elsewhere, planned.
        if (k.s(1) != kNoCard && k.p(3) == kQueen && ourSideHoldsTopCards(false) &&
            !k.partnerKingException() && inSuitRange(B) && holdsMasterInSuit(B) &&
            heldRank(k.P, B, 1) <= kJack && playedRank(B, 1) == kNoCard) {
            const Suit K = findSuitSingletonKing();
            if (K != kNoSuit && K != k.u() && K != B && heldRank(k.P, K, 2) == kTen &&
                lengthWithDummyOf(K) >= 6) {
                g.chosenSuit = K;
                if (commit(decided)) {
                    g.chosenSuitMemo = K;
                    g.planSuit = K;
                    g.planSeat = k.S;
                    g.planFlag = 0;
                    return;
                }
            }
        }
    }
    // C13: the nine fourth under partner's queen third, jack and ten out: the top card.
    if (g.levelAdvanced && k.u() != kNoSuit && k.s(1) == kNine && k.p(3) == kQueen &&
        k.lenS() == 4 && k.played() == 0 && k.isOut(kJack) && k.isOut(kTen) &&
        lacksMasterOutsideSuit(k.u(), false) && nextCardIsSafe()) {
        const std::int32_t pc = partnerCardCount(true);
        if ((findSuitWithMasterForPlay(k.u()) == 0 || wouldMakeContractWith(pc)) &&
            k.dealt(4) > k.p(pc) && commit(decided))
            return;
    }
    // C14: trick one, partner's seven-card suit opposite the seat's honours, a low card led:
    // back in the suit led, the kept suit planned for the seat.
    const Suit led = g.ledCardSuit;
    if (g.levelAdvanced && k.T == 1 && k.u() != kNoSuit && k.p(1) >= kKing && k.p(2) == kEight &&
        k.s(1) >= kKing && k.s(2) == kTen && k.lenS() >= 3 && k.lenP() >= 7 && g.ledCardRank >= 2 &&
        g.ledCardRank <= 4 && inSuitRange(led) && lengthWithDummyOf(led) >= 5 &&
        heldRank(k.S, led, 1) >= kJack && lacksMasterOutsideSuit(g.establishSuit, false)) {
        g.chosenSuitMemo = k.u();
        g.planSuit = k.u();
        g.planSeat = k.S;
        g.planFlag = 0;
        g.chosenSuit = led;
        if (commit(decided)) return;
    }
    // C15: the top cards ours: low.
    if (k.u() != kNoSuit && k.s(1) != kNoCard && ourSideHoldsTopCards(false) &&
        !k.partnerKingException() && decideWhen(chooseLowestCardOfChosenSuit(), decided))
        return;
    // C16: late, dummy opposite, a singleton that is the only suit with our top cards.
    if (g.levelAdvanced && k.P == dummySeat() && k.T >= 8 && k.u() != kNoSuit &&
        k.s(1) != kNoCard && k.p(1) != kNoCard && singletonIsOnlySuitWithTops() && commit(decided))
        return;
    // C17: a one-level contract with both hands void in the memo suit: the honour structure,
    // else low in a suit to cash or establish, else nothing.
    if (g.callLevel == '1' && ourSavedCallE(1) == '1' && inSuitRange(B) && playedSlotCount(B) < 9 &&
        holdingLength(k.S, B) == 0 && holdingLength(k.P, B) == 0) {
        if (chooseSuitByHonourStructure() && commit(decided)) return;
        if (findSuitToCashOrEstablish(false) && decideWhen(chooseLowestCardOfChosenSuit(), decided))
            return;
        g.curSuit = k.W;
        return;
    }
    bool toLast = false;
    if (k.u() != kNoSuit) {
        // C18: an exit suit the seat holds.
        if (k.s(1) != kNoCard && pickSuitForExit(false) && commit(decided)) return;
        // C19: A-x-x under partner's Q-10 with the king out: low.
        if (g.levelAdvanced && k.s(1) == kAce && k.played() < 4 && k.s(3) != kNoCard &&
            k.s(3) <= kNine && k.p(1) == kQueen && k.p(2) >= kTen && k.isOut(kKing) &&
            nextCardIsSafe() && k.ourLength() >= 8 && k.ourLength() <= 11 &&
            decideWhen(chooseLowestCardOfChosenSuit(), decided))
            return;
        // C20: the master: the second or third card to keep the suit, else the last rules.
        if (k.s(1) != kNoCard && holdsMasterCard()) {
            if (k.ourLength() <= 8 && k.p(1) <= kNine && k.isOut(kKing) &&
                !findSuitToCashOrEstablish(false) && k.s(2) >= kJack) {
                g.chosenSuit = k.u();
                g.chosenCardIndex = k.s(3) >= kTen ? 3 : 2;
                decided = 1;
                return;
            }
            toLast = true;
        }
    }
    if (toLast) {
        masterRules(k, decided);
        return;
    }
    // C21: late, an ace-headed suit and the memo suit's top two touching: the second card.
    if (g.levelAdvanced && k.T >= 10 && pickSuitHeadedByAce() && memoSuitTopTwoTouching() &&
        holdingLength(k.S, g.chosenSuit) >= 2) {
        g.curSuit = B;
        g.chosenCardIndex = 2;
        decided = 1;
        return;
    }
    // C22: an unplanned suit with the ten or better each, partner entering elsewhere.
    if (k.u() != kNoSuit && !sidePlannedCurrentSuit() && k.played() < 4 && k.ourLength() >= 8 &&
        k.p(1) >= kTen && k.s(1) >= kTen && !nextCardIsSafe() && partnerCanWinElsewhere(false) &&
        decideWhen(chooseLowestOrTopInSuit() != 0, decided)) {
        g.chosenSuitMemo = k.u();
        return;
    }
    // C23: partner void with one card out and an entry elsewhere: the top card.
    if (k.u() != kNoSuit && k.lenS() >= 2 && k.p(1) == kNoCard && k.ourLength() >= 8 &&
        !opponentsWouldSetWith(1, false) && k.lenS() + k.lenP() + k.played() == 12 &&
        !ourSideHasMasterSequence() && partnerCanWinElsewhere(false)) {
        g.chosenSuit = k.u();
        if (commit(decided)) return;
    }
    // C24: the counted longest suit with dummy's king fourth and its eight or seven.
    if (k.u() != kNoSuit && k.s(1) != kNoCard && k.u() == g.countedLongestSuit &&
        k.P == dummySeat() && k.ourLength() >= 7 && k.p(1) == kKing &&
        (k.p(4) == kEight || (k.p(4) == kSeven && k.dealt(2) >= kEight))) {
        // The card the earlier rules left stands when the seat holds it; else the top card.
        const bool standing = heldRank(k.S, g.chosenSuit, g.chosenCardIndex) != kNoCard;
        if (k.dealt(1) < kTen || workHandLength(k.u()) >= 3 || !chooseLowestCardOfChosenSuit()) {
            if (standing) {
                decided = 1;
                return;
            }
        }
        g.chosenSuit = k.u();
        if (commit(decided)) return;
    }
    // C25: early, a planned suit with its top honours dealt and the queen played third:
    // by holding when a master or a king stopper stands beside it.
    if (g.callLevel <= '5' && k.T <= 5 && sidePlannedCurrentSuit() && inSuitRange(k.u()) &&
        ourSideDealtTopHonours(k.u(), false) && k.lenS() >= 3 && k.out(3) == kQueen &&
        fourHighCardsAccounted(false) &&
        (findSuitWithMasterForPlay(k.u()) > 0 || findSuitBesideKingStopper()) &&
        decideWhen(chooseLowestOrTopInSuit() != 0, decided))
        return;
    // C26: void with partner holding the rest: low in a suit to cash, the top card from a
    // doubleton over partner's equal honours.
    if (k.u() != kNoSuit && k.s(1) == kNoCard && ourSideHoldsTopCards(false) && k.lenP() >= 2 &&
        k.lenS() + k.lenP() + k.played() >= 12 && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        const Suit c = g.chosenSuit;
        if (holdingLength(k.S, c) == 2 && !honoursAllWinChosen() && partnerHonoursAllWinChosen() &&
            holdingLength(k.P, c) >= 3 &&
            isEquivalentDown(heldRank(k.P, c, 2), heldRank(k.P, c, 3), c))
            g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    g.curSuit = k.W;
}

}  // namespace

void playKeptNotrumpSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    KeptSuit k;
    g.curSuit = k.L;
    g.chosenSuit = k.L;
    if (k.L != kNoSuit) {
        if (g.ntPlayFlag != 0 || markedSuitOfSixOrSeven()) {
            // A0: partner's ace first, then the seat's; neither: Section B.
            if (k.p(1) == kAce || k.s(1) == kAce) {
                longHonourRules(k, k.p(1) == kAce, decided);
            } else {
                middleRules(k, decided);
            }
        } else {
            middleRules(k, decided);
        }
    }
    suitRules(k, decided);
}
