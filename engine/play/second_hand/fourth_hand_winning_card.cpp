// The fourth hand's choice among the cards that win the trick: from the top card down to the
// cheapest winner, by the holding, the cards out and the plan, and the notes it leaves for the
// later tricks.
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/second_hand/fourth_hand_stage.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

using namespace fourth_stage;

namespace {

// How the chosen card is played.
enum class Way {
    Index,      // the card at the index, then the whole commit step
    WinOrLow,   // win or low already chose the card, then the commit step
    Recorded,   // the card at the index, recorded, then the notes only
};

struct Pick {
    Way way = Way::Index;
    int index = 1;
};

bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}

// The seat's lowest card of the suit led.
int lowestIndex() {
    return seatLength();
}

// The choice among the winning cards, in the rules' order.
Pick chooseIndex(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    const bool decl = st.declaring();
    const bool nt = st.notrump();
    const bool first = st.tricks == 0;
    const bool firstDecl = first && decl;
    const Rank w = st.w();
    const Rank lead = st.trickCard(1);
    const std::int32_t len = lengthWithDummy();
    const Suit cls = g.countedLongestSuit;
    const bool clsSet = inSuitRange(cls);
    const auto index = [](int k) { return Pick{Way::Index, k}; };
    int from = 1;

    // 1. Partner's honour over our doubleton in a planned suit whose honours all win: unblock.
    if (decl && st.s(3) == kNoCard && st.s(2) < st.p(1) && ourSideHonoursAllWin() &&
        sidePlannedCurrentSuit() && nextCardIsSafe() && !partnerMasterInSuitWithOurCards()) {
        return index(1);
    }
    backToLed(st);
    const bool kingQueenOverJack = st.w() == kJack && st.s(2) == kQueen && !accounted(kAce);
    // 2. King-queen-small over the jack after a low lead: the queen.
    if (firstDecl && nt && lead <= kFive && st.level < '6' && kingQueenOverJack && len <= 5 &&
        st.d(3) != kNoCard && st.d(4) == kNoCard &&
        !(ourSideFlagF() && !isOurStrongTwoBid() && theirLastBidStrainIndex() == st.led)) {
        return index(2);
    }
    // 3. The same after a middle card led: the third card (the queen from a doubleton).
    if (firstDecl && nt && lead >= kSix && lead <= kNine && st.level < '6' && kingQueenOverJack &&
        len <= 5 && st.d(4) == kNoCard) {
        return index(st.s(3) != kNoCard ? 3 : lowestIndex());
    }
    // 4. Advanced: declarer with king-queen-small and dummy short: the third card.
    if (g.levelAdvanced && firstDecl && nt && lead <= kSix && kingQueenOverJack && st.d(3) != kNoCard &&
        st.d(4) == kNoCard && st.m(3) == kNoCard && isCurrentSeatDeclarer()) {
        return index(3);
    }
    // 5. Declarer over the jack with the queen second: the top card.
    if (decl && nt && kingQueenOverJack && isCurrentSeatDeclarer()) return index(1);
    // 6. Our doubleton under partner's touching honours: unblock with the top card.
    if (decl && st.s(3) == kNoCard && st.s(2) != kNoCard && st.s(2) < st.p(1) &&
        !ourSideHonoursAllWin() && ourSideHoldsTopCards(false) && st.p(1) == st.p(2) + 1) {
        return index(1);
    }
    backToLed(st);
    if (decl && st.tricks > 0) from = 17;
    if (decl && st.trumpContract() && from < 10) from = 10;
    if (from <= 7) {
        const Suit longest = longestSuit();
        // 7. K-J-9 opposite partner's honour with the long suit to come: the top card.
        if (firstDecl && nt && st.s(3) == kNine && st.s(2) == kJack && st.s(1) >= kKing &&
            st.p(1) >= kKing && st.p(2) <= kEight && w >= kEight && !st.partnerWins() &&
            lead <= kSix && !accounted(kQueen) && len == 6 && longestSuitLength() > 4 &&
            st.d(longest, 3) > kNine) {
            return index(1);
        }
        backToLed(st);
        // 8. The ace with the suit noted for this seat: the ace, and the note is used up.
        if (firstDecl && nt && st.s(1) == kAce && st.s(2) >= kEight && st.p(2) >= kTen &&
            lead <= kSix && !accounted(kKing) && len > 5 && g.planMemoC[1] == g.curSeat &&
            g.planMemoC[2] == st.led) {
            clearPlanMemoC();
            return index(1);
        }
        if (st.defender && st.tricks > 0) from = 11;
    }
    if (from <= 9) {
        // 9. Five cards of the opponents' suit: the second card.
        if (first && nt && theirLastBidStrainIndex() == st.led && st.s(5) != kNoCard && w < st.s(2)) {
            return index(2);
        }
    }
    if (from <= 10) {
        // 10. The ace over the card just below our second card after the left-hand bid: win or low.
        if (first && st.level <= '5' && nt && st.s(4) != kNoCard && st.d(1) == kAce &&
            st.p(2) == kNoCard && countHigherCardsOutstanding() && st.d(2) == w + 1 &&
            lastOpponentBidByLho() && g.ledCardSuit == st.led) {
            winOrLow(ctx);
            return Pick{Way::WinOrLow, g.curCardIndex};
        }
        backToLed(st);
    }
    if (from <= 11) {
        // 11. 3NT with partner's long suit needing time: win with the lowest.
        if (firstDecl && clsSet && cls != st.led && nt && st.level == '3' && st.s(3) != kNoCard &&
            st.p(cls, 3) == kTen && st.s(cls, 3) <= kNine && st.p(cls, 1) == kQueen &&
            st.p(1) <= kTen && st.o(2) <= kTen && workHandHonourCombination(st.led)) {
            return index(lowestIndex());
        }
    }
    if (from <= 12 && first) {
        // 12. The card just above the winner, three higher cards out: the second card.
        if (nt && st.s(3) != kNoCard && countHigherCardsOutstanding() && st.d(2) == w + 1) {
            return index(2);
        }
        backToLed(st);
        if (decl && st.trumpContract()) from = 18;
    }
    if (from <= 13 && first) {
        // 13. The ace with partner's long suit noted: the top card.
        const Suit x = g.chosenSuitMemo;
        if (decl && g.playRuleFlagG() && st.d(1) == kAce && st.p(2) >= kJack && inSuitRange(x) &&
            st.p(x, 5) != kNoCard && (st.p(x, 1) == kJack || st.p(x, 1) == kQueen) &&
            (st.d(x, 1) == kJack || st.d(x, 1) == kQueen) && st.p(x, 4) == kSeven &&
            st.d(x, 2) >= kEight) {
            return index(1);
        }
        const bool threeOut = countHigherCardsOutstanding();
        backToLed(st);
        // 14. A-K-x over the winner, dummy short: the third card.
        if (nt && st.s(1) == kAce && threeOut && w < st.s(2) && st.s(3) < w && st.d(2) == kKing &&
            st.d(4) == kNoCard && st.d(3) != kNoCard && st.d(3) <= kJack && len < 7) {
            return index(3);
        }
        // 15. The ace over two cards that beat the winner: the second card.
        if (nt && st.s(1) == kAce && threeOut && w < st.s(2) && st.s(3) < w) return index(2);
        // 16. Three cards that all beat the winner: the top card.
        if (nt && st.s(3) != kNoCard && threeOut && w >= st.s(3)) return index(1);
    }
    if (from <= 17) {
        // 17. A defender's honour over dummy's when the defence needs two tricks: the top card,
        // and the short honour suit planned.
        if (st.defender && st.s(1) >= kKing && st.m(1) >= kKing && wouldSetContractWith(2) &&
            planSuitWithShortHonour()) {
            return Pick{Way::Recorded, 1};
        }
        backToLed(st);
    }
    // 18. Queen or better over dummy's four with its queen second: the top card.
    if (firstDecl && nt && st.s(1) >= kQueen && st.m(2) >= kQueen && st.m(4) != kNoCard &&
        st.s(3) == kNoCard && !pickSuitByHonourCombination(false)) {
        return index(1);
    }
    backToLed(st);
    // 19. Three to the queen over the left-hand bidder's suit: the third card.
    if (firstDecl && nt && st.s(2) >= kQueen && st.m(2) <= kTen && st.m(4) == kNoCard &&
        st.s(4) == kNoCard && st.s(3) != kNoCard && st.p(2) != kNoCard && len == 6 &&
        lastOpponentBidByLho() && theirLastBidStrainIndex() == st.led) {
        return index(3);
    }
    // 20. A defender's doubleton without the master: the top card.
    if (st.defender && w < st.s(1) && st.s(3) == kNoCard && !holdsMasterCard()) {
        return Pick{Way::Recorded, 1};
    }
    backToLed(st);
    // 21. Queen third with dummy short and three cards out: the third card.
    if (firstDecl && nt && st.s(2) == kQueen && st.d(3) != kNoCard && st.d(3) <= kTen &&
        st.d(4) == kNoCard && st.m(1) <= kTen && st.m(2) == kNoCard && len == 5 && !accounted(kAce) &&
        threeHigherCardsOut()) {
        return index(3);
    }
    // 22. K-J-x at a low level: the third card.
    if (first && nt && st.s(2) == kKing && st.p(3) == kNoCard && st.p(1) <= kJack &&
        st.s(5) == kNoCard && countHigherCardsOutstanding() && st.level <= '3' && w <= kJack &&
        st.s(3) == kJack) {
        return index(3);
    }
    backToLed(st);
    // 23. The ace doubleton beside partner's king with dummy's long suit to set up: the ace.
    if (firstDecl && nt && st.s(1) == kAce && st.p(1) == kKing && st.s(3) == kNoCard &&
        st.s(2) != kNoCard && st.level <= '3' && w <= kJack && clsSet && cls != st.led &&
        dummyOriginalLengthOf(cls) > 5 && st.m(cls, 2) == kKing && !isRankAccountedForIn(cls, kQueen)) {
        return index(1);
    }
    // 24. Dealt doubleton with the tops and no other master: the top card.
    if (decl && st.s(2) != kNoCard && w < st.s(1) && st.d(3) == kNoCard && st.m(2) != kNoCard &&
        !pickSuitByHonourCombination(false) && ourSideHoldsTopCards(false) &&
        lacksMasterOutsideSuit(st.led, false)) {
        return index(1);
    }
    backToLed(st);
    // 25. Ace and ten-or-better third in a long fit, king out: the second card.
    if (decl && st.s(3) >= kTen && st.s(1) == kAce && st.p(1) >= kTen && len > 6 && !accounted(kKing)) {
        return index(2);
    }
    // 26. A defender's A-Q-x-x over dummy's K-10 in its long suit: the lowest.
    if (st.defender && nt && st.led == cls && st.s(1) == kAce && st.s(2) == kQueen &&
        st.m(1) == kKing && st.m(2) == kTen && st.o(4) == kNoCard && w == kJack &&
        st.trickCard(2) >= kSix && dummyOriginalLengthOf(st.led) > 4 && seatLength() == 4) {
        return index(4);
    }
    // 27. K-x-x after our notrump bid, the queen winning: the third card.
    if (first && st.ourBid[2] == 't' && nt && st.s(2) == kKing && st.s(3) != kNoCard &&
        st.s(4) == kNoCard && st.p(3) == kNoCard && st.p(1) <= kJack && st.level <= '3' &&
        w == kQueen && st.d(3) != kTen) {
        return index(3);
    }
    // 28. Safe trumps and a king-jack suit to come: the ace.
    if (decl && st.trumpContract() && g.trumpSafetyFlag && partnershipTrumpCount() > 8 &&
        st.o(4) == kNoCard && st.o(2) >= kEight && st.s(2) >= kEight && st.s(1) == kAce &&
        st.d(3) != kNoCard && st.p(3) == kNoCard && st.p(2) >= kEight &&
        !pickSuitByHonourCombination(false) && ourSideHoldsTopCards(false) &&
        lacksMasterOutsideSuit(st.led, false) && findKingJackSuit(true) &&
        st.s(g.chosenSuit, 1) == kNoCard && st.o(g.chosenSuit, 1) == kNoCard) {
        backToLed(st);
        return index(1);
    }
    backToLed(st);
    // 29. The ace with partner's long suit headed by the king to run: the top card.
    if (firstDecl && nt && st.s(3) >= kTen && st.s(1) == kAce && st.d(2) <= kQueen &&
        st.p(3) == kNoCard && st.p(1) >= kTen && pickSuitByHonourCombination(true) && clsSet &&
        g.chosenSuit == cls && !ourSideHoldsTopCards(false) && lacksMasterOutsideSuit(st.led, false) &&
        st.p(cls, 6) != kNoCard && st.p(cls, 1) >= kKing && ourSideDealtTopHonours(cls, true)) {
        backToLed(st);
        return index(1);
    }
    backToLed(st);
    // 30. Queen third opposite partner's jack, partner's other long suit to run: the top card.
    if (firstDecl && nt && st.s(3) == kQueen && st.p(3) == kNoCard && st.p(1) == kJack &&
        pickSuitByHonourCombination(true) && clsSet && cls != g.chosenSuit && st.p(cls, 6) != kNoCard &&
        st.p(cls, 1) >= kKing && ourSideDealtTopHonours(cls, true)) {
        backToLed(st);
        return index(1);
    }
    backToLed(st);
    // 31. A slam with the king dealt second: the top card.
    if (first && decl && st.level > '5' && nt && st.s(3) != kNoCard && st.s(3) <= kTen &&
        st.p(3) == kNoCard && st.d(2) == kKing) {
        return index(1);
    }
    // 32. 3NT with a strong hand and the king dealt second: the third card.
    if (firstDecl && nt && st.level == '3' && g.bidderHcp > 18 && st.s(3) != kNoCard &&
        st.p(3) == kNoCard && st.d(2) == kKing && st.d(3) != kTen &&
        st.d(heldCountOfCurrentSuit()) < w && st.p(1) <= kJack) {
        return index(3);
    }
    // 33. Every card from the top down to the lowest is equal: the top card.
    const Rank low = st.s(lowestIndex());
    const Rank other = g.actingLetter == g.dummyLetter ? st.p(1) : st.m(1);
    if (isEquivalentUp(st.s(1), low) && other < low) return index(1);
    // 34. A trump switch into declarer's king with dummy's queen-third suit: win or low.
    const Suit t = st.trumps;
    if (decl && st.tricks == 1 && !g.levelBasic && st.trumpContract() && st.led == t &&
        st.led != g.ledCardSuit && clsSet && cls != t && !g.trumpSafetyFlag && st.d(t, 2) == kKing &&
        st.p(t, 2) == kNoCard && st.p(t, 1) != kNoCard && partnershipTrumpCount() == 8 &&
        st.m(cls, 5) != kNoCard && st.m(cls, 3) == kQueen && st.m(t, 1) <= kNine &&
        st.m(t, 2) == kNoCard && dummyMasterSuitOtherThan(cls) == 0) {
        winOrLow(ctx);
        return Pick{Way::WinOrLow, g.curCardIndex};
    }
    // 35. A small slam with the ace-third and partner's strong trumps: the ace, and the side
    // suit planned.
    if (first && st.trumpContract() && st.led != t && st.level == '6' && st.d(4) == kNoCard &&
        st.d(3) != kNoCard && st.d(3) <= kNine && st.d(1) == kAce && len == 6 &&
        ourSideDealtTopHonours(st.led, false) && accounted(kJack) && clsSet &&
        countHighTrumpsWithPartner() == 5 && st.p(t, 3) == kNoCard && st.p(t, 2) != kNoCard &&
        st.p(2) >= kJack && st.p(t, 1) >= kQueen && partnershipTrumpCount() == 8 &&
        st.p(cls, 5) != kNoCard && st.p(cls, 1) >= kJack && st.s(cls, 1) != kNoCard &&
        st.s(cls, 2) == kNoCard && !ourSideDealtTopHonours(cls, true)) {
        g.chosenSuitMemo = cls;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = cls;
        g.planFlag = 1;
        return index(1);
    }
    backToLed(st);
    // 36. Otherwise the lowest card that wins.
    if (lowestCardBeatingWinner()) return index(g.curCardIndex);
    return index(g.chosenCardIndex);
}

// The notes the first trick leaves for declarer's side. Answers the rule to go on at.
int firstTrickNotes(const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (st.defender) return 33;
    if (st.tricks != 0) return 32;
    const Rank lead = st.trickCard(1);
    // A queen (or an unanswered jack) led into A-x-10: the suit is noted for later.
    if (st.trumpContract() &&
        (lead == kQueen || (lead == kJack && !isRankAccountedFor(kQueen))) && st.d(3) == kTen &&
        st.d(1) == kAce && st.p(1) != kAce && lengthWithDummy() > 6) {
        g.playMemoL = st.led;
        return 32;
    }
    // A low lead while the ace is still out: the suit is recorded as the side's last one.
    if (st.notrump() && lead <= kFive && st.d(4) == kNoCard && st.d(1) != kAce && st.p(1) != kAce &&
        st.o(1) != kAce) {
        recordLastSuitBySide();
        backToLed(st);
        return 32;
    }
    // A low lead won by this seat with a middle holding: the right-hand opponent is marked.
    if (st.level <= '5' && st.notrump() && st.wSeat() == g.curSeat && lead <= kSeven &&
        st.d(4) == kNoCard && st.d(2) >= kJack && st.d(1) <= kKing && st.p(1) <= kNine &&
        st.o(1) <= kNine) {
        g.playPhaseChar = rhoSeatLetter();
    }
    return 32;
}

}  // namespace

namespace fourth_stage {

int winningCardChoice(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    if (from > 31) return from;
    backToLed(st);
    // Only when the seat can beat an opponent's card of the suit led with more than its top card.
    if (ctx.decided || !st.canBeat() || st.partnerWins() || st.wSuit() != st.led ||
        !findCheapWinnerBelowTop()) {
        return 32;
    }
    const Pick pick = chooseIndex(ctx, st);
    backToLed(st);
    g.curCardIndex = pick.index;
    if (seatRank(g.curCardIndex) == kNoCard) g.curCardIndex = g.chosenCardIndex;
    ctx.decided = 1;
    updateTrickWinner();
    if (pick.way == Way::Recorded) return firstTrickNotes(st);
    // An unblocked queen under partner's ace: the suit is planned from partner's side.
    if (st.declaring() && st.wSuit() == st.led && st.o(5) == kNoCard && st.s(2) == kQueen &&
        st.p(1) == kAce && st.p(3) != kNoCard && st.s(3) == kNoCard) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = st.led;
        g.planSuit = st.led;
        g.planSeat = g.curSeat;
        return 32;
    }
    return firstTrickNotes(st);
}

}  // namespace fourth_stage
