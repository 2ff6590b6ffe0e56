#include "engine/play/support/cashing_play.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool adjacent(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

int partnershipHighCardPoints() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    return g.seatHcp[g.curSeat] + g.seatHcp[partnerOf(g.curSeat)];
}

// The notes of a suit the plan runs: playMemoI, chosenSuitMemo and the chosen-suit flag.
void noteRunningSuit(Suit u) {
    AGlobal& g = sharedGlobal();
    g.playMemoI = u;
    g.chosenSuitMemo = u;
    g.suitChoiceFlags[1] = 1;
}

// Rule 1: hold up in notrump while a longer suit can be ducked safely.
bool holdUpInNotrump(Suit u, std::int32_t l0) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '5' || g.trumpContract || playedCountInSuit(false) < 4 ||
        !ourSideHoldsTopCards(false)) {
        return false;
    }
    bool holdUp = false;
    if (seatLength() >= 3 && seatRank(2) <= kNine && theirSeatMark() == kUnset &&
        findSuitForDuck()) {
        holdUp = lengthWithDummy() > l0 && nextCardIsSafe();
    }
    g.curSuit = u;
    return holdUp && chooseLowestOrTopInSuit() != 0;
}

// The cascade; true when it finished with a decision, false when the seat is void in U.
bool cashingRules(Flag& decided, bool& remember) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank s3 = seatRank(3);
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    const Rank p3 = partnerRank(3);
    const Rank x1 = playedAt(1);
    const int seatCards = seatLength();
    const int partnerCards = partnerLength();
    const int memo = g.playMemoSuitC;
    const bool notrump = !g.trumpContract;
    const bool nothingPlayed = playedCountInSuit(false) == 0;
    const std::int32_t l0 = lengthWithDummy();
    const bool tops = ourSideHoldsTopCards(false);

    // 1. Hold up in notrump.
    if (holdUpInNotrump(u, l0)) return true;
    // 2. Already decided: only the plan is noted.
    if (decided) return true;
    // 3. A-x-x-x opposite J-x-x: lead low toward the jack.
    if (s1 == kAce && s2 != kKing && seatCards >= 4 && p1 != kKing && p2 == kJack &&
        partnerCards <= 3 && x1 != kKing && l0 == 7 && chooseSuitForSeat(true) != 0) {
        return true;
    }
    // 4. Partner's A-J-x-x: cross in another suit and let partner lead this one.
    if (p1 == kAce && p2 != kKing && s1 != kKing && seatCards <= 3 && x1 != kKing && l0 == 7 &&
        s2 == kJack && partnerCards >= 4 && findSuitToCashOrEstablish(false) &&
        seatLengthIn(g.chosenSuit) > 0) {
        g.curSuit = g.chosenSuit;
        if (chooseSuitForSeat(true) != 0) {
            g.planSuit = u;
            g.planSeat = partnerOf(g.curSeat);
            g.planFlag = 1;
            decided = 1;
            remember = false;
        }
        return true;
    }
    // 5. Toward partner's ace with the king out.
    if (p1 == kAce && !isRankAccountedFor(kKing) && s2 != kNoCard &&
        (s1 == kQueen || (s1 >= kJack && p2 >= kJack) || (s3 >= kNine && p3 >= kNine)) &&
        nextCardIsSafe() && resumeFromLeader(true)) {
        return true;
    }
    // 6. Unblock the seat's honour under partner's doubleton.
    if (tops && s1 + 1 == p2 && s3 != kNoCard && partnerCards == 2 &&
        chooseLowestOrTopInSuit() != 0) {
        return true;
    }
    // 7. Top card touching partner's second: lead it, low when partner's doubleton is higher.
    // The low card is the leader's own lowest: while dummy is on play the acting hand's counts
    // are declarer's, two here, which would name dummy's second card.
    if (tops && adjacent(s1, p2) && s3 != kNoCard && resumeFromLeader(true)) {
        if (p2 == s1 - 1 && partnerCards == 2) g.chosenCardIndex = seatLength();
        return true;
    }
    // 8. The side's winners run after the left-hand opponent's bid.
    if (tops && ourSideWinnersAfterPlay() && !holdsMasterInAnySuit(false) &&
        lastOpponentBidByLho() && s1 + 1 == p3 && resumeFromLeader(true)) {
        g.playMemoI = u;
        return true;
    }
    // 9. Notrump: a seven-card suit with the queen out and no other master.
    const bool queenFinesse = s2 != kNoCard && s1 >= kTen && p3 >= kTen && partnerCards >= 4 &&
                              !isRankAccountedFor(kQueen) && findSuitWithMasterForPlay(u) == 0;
    if (notrump && memo >= 2 && nothingPlayed && queenFinesse && l0 == 7 &&
        chooseLowestOrTopInSuit() != 0) {
        g.playMemoI = u;
        g.chosenSuitMemo = u;
        return true;
    }
    // 10. The same once trumps are drawn.
    if ((notrump || trumpsAccountedFor()) && queenFinesse && resumeFromLeader(true)) {
        g.playMemoI = u;
        g.chosenSuitMemo = u;
        g.playRuleFlagA = 1;
        return true;
    }
    // 11. Touching tops between the hands.
    if (((adjacent(s1, p2) && s3 != kNoCard) || (p1 == p2 + 1 && adjacent(p3, s1))) &&
        chooseLowestOrTopInSuit() != 0) {
        return true;
    }
    // 12. Partner's K-x-x over the seat's jack, the queen out, the contract at stake.
    if (memo >= 2 && p2 == kKing && s1 == kJack && !isRankAccountedFor(kQueen) &&
        partnerCards >= 3 && opponentsWouldSetWith(1, false) && !wouldMakeContractWith(1) &&
        !lastOpponentBidByLho() && resumeFromLeader(true)) {
        g.playMemoI = u;
        g.playRuleFlagF = 1;
        return true;
    }
    // 13. The same with partner's master elsewhere.
    if (p2 == kKing && s1 == kJack && !isRankAccountedFor(kQueen) && seatCards >= 3 &&
        partnerMasterInSuitWithOurCards() && chooseLowestOrTopInSuit() != 0) {
        return true;
    }
    // 14. A long suit headed by the ace or king opposite a doubleton, the queen out.
    if (tops && s1 >= kKing && partnerCards == 2 && seatCards >= 5 && !isRankAccountedFor(kQueen) &&
        chooseLowestOrTopInSuit() != 0) {
        return true;
    }
    // 15. The right-hand opponent is marked in the suit.
    if (tops && rhoSuitMark() && chooseLowestOrTopInSuit() != 0) return true;
    // 16. The dealt long suit headed by two honours: go on with the fit.
    if (memo >= 1 && workHandRank(u, 1) >= kKing && p1 >= kKing && workHandRank(u, 2) == kJack &&
        nothingPlayed && longestSuit() == u && partnerLacksCardAtCount() &&
        findFitSuitToContinue() && chooseLowestCardOfChosenSuit()) {
        g.chosenSuitMemo = u;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    if (notrump) {
        // 17a. At 6NT: a long suit with the top three instead.
        if (memo >= 1 && g.callLevel == '6' && sidePlannedCurrentSuit() &&
            !isRankAccountedFor(kKing) && !isRankAccountedFor(kTen) && pickLongSuitWithTopThree() &&
            g.chosenSuit != u && !isRankAccountedForInChosen(kJack) &&
            workHandRank(g.chosenSuit, 1) <= kJack && workHandRank(g.chosenSuit, 3) != kNoCard &&
            !opponentsWouldSetWith(1, false)) {
            commitPlayDecision(decided);
            g.planSuit = u;
            g.planSeat = g.curSeat;
            noteRunningSuit(u);
            return true;
        }
        // 17b. Q-x opposite A-9 with the honours out after the left-hand opponent's bid.
        if (nothingPlayed && s1 == kQueen && p1 == kAce && p2 == kNine && lastOpponentBidByLho() &&
            partnershipHighCardPoints() >= 26 && !isRankAccountedFor(kKing) &&
            !isRankAccountedFor(kTen) && !isRankAccountedFor(kJack) && l0 == 7 &&
            theirSeatMark() == kUnset && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            noteRunningSuit(u);
            return true;
        }
    }
    if (g.trumpContract) {
        // 18. A small slam: the nine toward A-x-10.
        if (g.callLevel == '6' && nothingPlayed && s1 == kNine && seatCards <= 2 && p1 == kAce &&
            p3 == kTen && !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) && l0 == 7 &&
            theirSeatMark() == kUnset && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            g.callAlertFlags[kAlertUntitled17] = 1;  // the declarer rules' plan mark
            return true;
        }
    } else {
        // 19. Toward partner's A-Q with the king out.
        if (memo == 0 && nothingPlayed && s1 < kQueen && p1 == kAce && p2 == kQueen &&
            partnershipHighCardPoints() >= 26 && !isRankAccountedFor(kKing) && l0 == 7 &&
            theirSeatMark() == kUnset && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            g.playMemoI = u;
            return true;
        }
        // 20. Cash the master of a suit partner is void in.
        if (pickSuitPartnerIsVoidIn() && holdsMasterInSuit(g.chosenSuit) &&
            findSuitWithMasterForPlay(g.chosenSuit) == 0) {
            commitPlayDecision(decided);
            return true;
        }
        // 21. At 6NT after two tricks: the trump-like suit to cash.
        if (memo >= 1 && g.callLevel == '6' && completedTrickCount() == 2 &&
            g.planMemoB.seat == g.curSeat && inSuitRange(g.planMemoB.suit) &&
            g.planMemoB.suit != u && !g.planMemoB.flag && trumpSuitToCash() &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return true;
        }
        // 22. At 6NT after one trick: lead toward partner's K-9 third in the fit.
        if (g.dummyLetter != seatLetter(partnerOf(g.curSeat)) && memo >= 1 && g.callLevel == '6' &&
            completedTrickCount() == 1 && chooseSuitToContinue()) {
            const Suit c = g.chosenSuit;
            if (c != u && c != g.lastTrickWinner.suit && seatRankIn(c, 1) <= kEight &&
                partnerRankIn(c, 2) == kKing && partnerRankIn(c, 3) >= kNine &&
                partnerLengthIn(c) == 3 && !isRankAccountedForInChosen(kQueen) &&
                chooseLowestCardOfChosenSuit()) {
                decided = 1;
                g.playMemoI = c;
                g.playRuleFlagA = 1;
                return true;
            }
        }
    }
    // 23. Last: the top card of the suit from the leader.
    if (seatLength() == 0) return false;
    resumeFromLeader(true);
    return true;
}

}  // namespace

void chooseCashingPlay(Flag& decided) {
    bool remember = true;
    if (!cashingRules(decided, remember)) return;
    if (remember) rememberPlanSuit();
    decided = 1;
}
