#include "engine/play/card_choice/scan_sweeps.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/candidate_suit.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/final_adjustments.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/second_tier.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

enum class Step { Played, Final, NextSweep, LeaveLoop };

// 7.1 One scan: the lowest card of the first suit, diamonds, clubs, hearts, spades, that no
// exclusion keeps out. The cursor is left on it; with none, on the last suit looked at.
bool scan(const Chooser& c, const Sweeps& s) {
    AGlobal& g = sharedGlobal();
    for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        g.curSuit = suit;
        if (suit == c.heldBack || suit == s.setAside || suit == g.cardChoiceMemoB ||
            suit == g.cardChoiceMemo) {
            continue;
        }
        if (seatLengthIn(suit) == 0 || c.ledMarks[suit] != 0 || c.solidMarks[suit] != 0 ||
            c.notToLead[suit] != 0 || s.tried[suit] != 0) {
            continue;
        }
        if (c.defender && suit == s.keep2) continue;
        // cardChoiceSuitFlags keeps spades, hearts, diamonds, clubs.
        const int flagIndex = suit == kClubs ? 4 : suit == kDiamonds ? 3 : suit;
        if (g.cardChoiceSuitFlags[flagIndex] != 0) continue;
        g.curCardIndex = seatLengthIn(suit);
        return true;
    }
    return false;
}

bool seatHoldsAnyCard() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (seatLengthIn(suit) > 0) return true;
    }
    return false;
}

// The lowest card of the suit, dummy's count as the slot when the seat is dummy.
void lowestOrDummyCount(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = g.curSeat == dummySeat() ? g.dummyHeldCounts[suit] : seatLengthIn(suit);
}

// The guard keeping and the rules on the suits it keeps. LeaveLoop means: go on with the sweep.
Step keepSuitRules(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    // 7.2 The guard keeping over the candidate (flags and ranks diamonds, clubs, hearts,
    // spades).
    const Suit candidate = s.selected ? g.curSuit : kNoSuit;
    Table1<Flag, 4> flags{};
    Table1<std::int32_t, 4> ranks = {0, 14, 14, 14, 14};
    const Suit order[] = {kNoSuit, kDiamonds, kClubs, kHearts, kSpades};
    for (int k = 1; k <= 4; ++k) {
        if (order[k] == candidate) {
            flags[k] = 1;
            ranks[k] = seatRankIn(candidate, g.curCardIndex);
        }
    }
    Flag secondCard = 0;
    std::int32_t first = s.keep1;
    std::int32_t second = s.keep2;
    chooseDiscardFromCandidates(flags, first, second, ranks, secondCard);
    s.keep1 = first > 0 ? first : kNoSuit;
    s.keep2 = second > 0 ? second : kNoSuit;
    // A candidate the guard keeping keeps is not taken.
    for (int k = 1; k <= 4; ++k) {
        if (flags[k] != 0 && ranks[k] == 14) {
            s.selected = false;
            g.curCardIndex = 0;
        }
    }
    const TheDeckRec& winner = g.trickWinningCard;
    // 7.3 A slam's first trick: partner's top honour wins, the seat keeps K1 for a ruff.
    if (s.keep1 != kNoSuit && !c.defender && winner.seat == c.partner && winner.rank >= kKing &&
        partnerRankIn(winner.suit, 1) >= kKing && c.tricks == 0 && g.trumpContract &&
        winner.suit != g.trumpSuit && g.callLevel > '5' && g.planTrickTarget > 9 &&
        g.trumpSafetyFlag != 0 && hasVoid()) {
        g.curSuit = s.keep1;
        g.planSeat = c.partner;
        g.planSuit = winner.suit;
        g.planFlag = 0;
        g.curCardIndex = 2;
        exitPlay(c);
        return Step::Played;
    }
    // 7.4 The declaring side keeps a suit with both top honours for partner's entry.
    if (!c.defender && c.suitLed != kNoSuit && s.keep1 != kNoSuit && s.keep1 != winner.suit &&
        playedCountOf(s.keep1) < 4 && seatRankIn(s.keep1, 1) >= kKing &&
        partnerRankIn(s.keep1, 1) >= kKing) {
        const Suit k = s.keep1;
        const bool partnerWins = winner.seat == c.partner && s.r == 0 &&
                                 (!g.trumpContract || c.trumpsSettled) &&
                                 partnerRankIn(k, 2) != kNoCard && partnerRankIn(k, 2) <= kTen &&
                                 seatRankIn(k, 2) <= kTen;
        const bool voidHere = s.r <= 2 && c.voidInSuitLed() && partnerRankIn(k, 2) != kNoCard &&
                              partnerRankIn(k, 2) <= kTen && seatRankIn(k, 2) == kQueen;
        if (partnerWins || voidHere) {
            clearSuitMarksExceptMemoB(c.ledMarks);
            g.cardChoiceMemo = k;
            markMemoSuit(c.ledMarks);
            ++s.r;
            return Step::NextSweep;
        }
    }
    // 7.5 The second card of the candidate suit.
    if (secondCard != 0 && seatRank(2) != kNoCard) {
        g.curCardIndex = 2;
        exitPlay(c);
        return Step::Played;
    }
    // 7.6 Keep-suit pairs in notrump.
    // 7.6.1 The declaring side near defeat, void elsewhere: the suit outside the kept pair, or
    // the kept suit whose master the seat lacks.
    const bool pairOfKeeps = s.keep1 != kNoSuit && s.keep2 != kNoSuit && s.keep1 != s.keep2;
    if (!g.trumpContract && !c.defender && pairOfKeeps && opponentsWouldSetWith(2, false) &&
        pickSideSuitSeatIsVoidIn() && pickSuitOutsideKeepSuits(s.keep1, s.keep2) &&
        ourSideHonoursAllWin()) {
        const Suit suit = g.curSuit;
        if (13 - seatLength() - playedCountOf(suit) < seatLength()) {
            const bool m1 = holdsMasterInSuit(s.keep1);
            const bool m2 = holdsMasterInSuit(s.keep2);
            Suit pick = suit;
            if (m1 && !m2) {
                pick = s.keep2;
            } else if (!m1) {
                pick = s.keep1;
            }
            lowestOrDummyCount(pick);
            exitPlay(c);
            return Step::Played;
        }
    }
    // 7.6.2 A defender down to a pair: the other suit of the pair when it runs.
    if (c.defender && !g.trumpContract && (c.suitLed == kNoSuit || c.voidInSuitLed()) &&
        s.keep1 != kNoSuit && c.hasPair()) {
        const auto runsFor = [](Suit suit) {
            return seatLengthIn(suit) + playedCountOf(suit) == 13;
        };
        if (s.keep1 == c.pairA && runsFor(c.pairB)) {
            lowestCardOf(c.pairB);
            exitPlay(c);
            return Step::Played;
        }
        if (s.keep1 == c.pairB && runsFor(c.pairA)) {
            lowestCardOf(c.pairA);
            exitPlay(c);
            return Step::Played;
        }
    }
    // 7.6.3 The declaring side void elsewhere: the suit outside the kept pair.
    if (!c.defender && !g.trumpContract && pairOfKeeps && pickSideSuitSeatIsVoidIn() &&
        pickSuitOutsideKeepSuits(s.keep1, s.keep2)) {
        lowestOrDummyCount(g.curSuit);
        exitPlay(c);
        return Step::Played;
    }
    return Step::LeaveLoop;
}

// Dummy has cards in one suit only (chosenSuit untouched).
bool dummyHoldsOneSuit() {
    int suits = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (sharedGlobal().dummyHeldCounts[suit] > 0) ++suits;
    }
    return suits == 1;
}

// Declaring notrump: the suit the side planned by its pattern is held back; the other suit of a
// two-suiter the side planned, the first candidate, or a planned low card is played instead.
Step plannedSuitByPattern(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    c.heldBack = suit;
    if (s.firstCandidate == kNoSuit) s.firstCandidate = suit;
    Flag switched = 0;
    std::int32_t other = kNoSuit;
    const bool twoSuiter = plannedOtherSuitOfTwoSuiter(suit, switched, other);
    g.curSuit = suit;
    if (twoSuiter && inSuitRange(other)) {
        g.curSuit = other;
        if (sidePlannedCurrentSuit()) {
            // The card stays unless it reaches the low card of the new suit.
            const Rank cursorRank = seatRankIn(suit, g.curCardIndex);
            const int low = g.curSeat == partnerOf(c.dummy) ? holdingLength(c.dummy, other)
                                                             : seatLengthIn(other);
            if (low > 0 && low <= 13 && cursorRank >= seatRankIn(other, low)) lowestCardOf(other);
            if (!seatHoldsCursorCard()) lowestCardOf(other);
            return Step::LeaveLoop;
        }
        g.curSuit = suit;
    }
    if (r > 2 && s.firstCandidate != kNoSuit) {
        g.curSuit = s.firstCandidate;
        const std::int32_t slot = chooseSuitForSeat(true);
        if (slot >= 1 && slot <= 13 && seatRank(slot) != kNoCard) g.curCardIndex = slot;
        if (!seatHoldsCursorCard()) lowestCardOf(g.curSuit);
        return Step::LeaveLoop;
    }
    if (!inSuitRange(s.keep1)) {
        clearSuitMarksExceptMemoB(c.ledMarks);
        g.curCardIndex = 0;
        return Step::NextSweep;
    }
    if ((pickPlannedSuitWithLowCard() || findMasterSuitWithLowCardAt(s.firstCandidate)) &&
        seatLengthIn(g.chosenSuit) > 0) {
        lowestCardOf(g.chosenSuit);
    } else if (seatLengthIn(s.firstCandidate) > 0) {
        lowestCardOf(s.firstCandidate);
    }
    return Step::LeaveLoop;
}

// The kept suit K1 has a planned low card: the declaring side's ways of using it, else the
// planned card itself.
Step plannedSuitLowCard(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Suit planned = g.chosenSuit;
    const std::int32_t plannedSlot = g.chosenCardIndex;
    const bool declaring = !c.defender;
    const bool led = c.suitLed != kNoSuit;
    const bool notrump = !g.trumpContract;
    const bool isDummy = g.curSeat == c.dummy;
    const Suit counted = g.countedLongestSuit;
    // Dummy's long suit opposite partner's honours after their high notrump bid: wait.
    if (declaring && led && notrump && isDummy && counted == planned &&
        partnerLengthIn(counted) <= 2 && partnerRankIn(counted, 2) > kJack &&
        seatRankIn(counted, 3) >= kTen && g.callLevel == '3' &&
        theirLastBid(kCallLevel) > '2' && isLevelChar(theirLastBid(kCallLevel)) &&
        strainIndex(theirLastBid(kCallStrain)) == g.playMemoSuitB) {
        g.cardChoiceMemoB = suit;
        s.r = r;  // the next sweep keeps this sweep's number
        return Step::NextSweep;
    }
    // Partner wins with winners: unblock from the long suit beside a guarded king.
    const Suit longSuit = longestSuit();
    if (declaring && notrump && led && longestSuitLength() > 4 &&
        seatRankIn(longSuit, 3) != kNoCard && partnerWinningTrickWithWinners() &&
        !queenThirdWithTopsOut(s.keep1) && seatRank(1) == kKing && seatRank(2) != kNoCard &&
        !isRankAccountedFor(kAce) && pickSideSuitSeatIsVoidIn() && pickSideSingleton() &&
        holdsMasterInSuit(g.chosenSuit)) {
        g.cardChoiceMemoB = suit;
        lowestCardOf(longSuit);
        exitPlay(c);
        return Step::Played;
    }
    g.curSuit = suit;
    // Partner is winning with winners: the low card of this suit.
    if (declaring && led && partnerWinningTrickWithWinners() && !queenThirdWithTopsOut(s.keep1)) {
        lowestCardOf(suit);
        exitRestoreFlags(c);
        return Step::Played;
    }
    // The pair's ace-king-queen suit unblocks.
    if (c.hasPair() && (suit == c.pairA || suit == c.pairB) &&
        aceKingQueenSuitUnblockTest(c.pairA, c.pairB)) {
        lowestCardOf(suit);
        exitPlay(c);
        return Step::Played;
    }
    // A suit to establish.
    if (!(g.trumpContract && !c.trumpsSettled) && declaring && findSuitToEstablish() &&
        seatLengthIn(g.chosenSuit) > 0) {
        lowestCardOf(g.chosenSuit);
        exitPlay(c);
        return Step::Played;
    }
    // The memo suit's top honours in hand and a finesse to take against their left-hand
    // bidder: the finesse suit is planned.
    const Suit memo = g.cardChoiceMemo;
    g.curSuit = suit;
    if (declaring && inSuitRange(memo) && memo != suit && seatLengthIn(memo) > 0 &&
        ourSideDealtTopHonours(memo, false) && playedCountOf(memo) == 0 && memo != g.chosenSuit &&
        seatRankIn(memo, seatLengthIn(memo)) <= kNine && notrump && g.callLevel == '3' &&
        theirSeatMark() == ' ' && lastOpponentBidByLho() && seatRank(4) != kNoCard &&
        partnerRank(3) != kNoCard) {
        const bool finesse = findFinesseSuit();
        g.curSuit = suit;
        if (finesse && planSuitFromFlags(0)) {
            // The suit the side's plan names, which planSuitFromFlags leaves in curSuit, is
            // planned.
            const Suit plan = g.curSuit;
            g.planSuit = plan;
            g.planSeat = g.curSeat;
            g.playMemoI = plan;
            g.curSuit = suit;
            if (findFinesseSuit() && chooseLowestOrTopInSuit() != 0) markSuitSignalledBySide();
            if (!seatHoldsCursorCard()) lowestCardOf(suit);
            exitPlay(c);
            return Step::Played;
        }
    }
    g.curSuit = suit;
    // Dummy's long suit without the top honours: its low card from dummy.
    if (declaring && r > 2 && led && notrump && isDummy && inSuitRange(counted) &&
        counted != planned && counted != suit && !ourSideDealtTopHonours(counted, false) &&
        seatLengthIn(counted) > 0 && g.callLevel == '3' && !holdsMasterInSuit(counted) &&
        c.hasPair()) {
        g.cardChoiceMemoB = suit;
        lowestCardOf(counted);
        exitPlay(c);
        return Step::Played;
    }
    // Four or more of K1, none played: its low card.
    const Suit k1 = s.keep1;
    if (declaring && led && notrump && inSuitRange(k1) && playedCountOf(k1) == 0 &&
        seatLengthIn(k1) >= 4 && seatRankIn(k1, seatLengthIn(k1)) < kJack) {
        lowestCardOf(k1);
        exitPlay(c);
        return Step::Played;
    }
    // The planned card.
    g.curSuit = planned;
    g.curCardIndex = plannedSlot;
    if (r >= 4) s.lateSweep = true;
    return Step::LeaveLoop;
}

// A notrump defender whose holding matches dummy's length: with only two other suits, the
// low card of the held-back suit (a doubleton) or of K1; else the held-back suit is tried
// again, and played from the fourth sweep on.
Step defenderLevelWithDummy(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    const Suit heldBack = c.heldBack;
    const Suit k1 = s.keep1;
    int others = 0;
    for (Suit x = 1; x <= 4; ++x) {
        if (x != heldBack && x != k1) ++others;
    }
    if (r > 2 && others == 2) {
        const Suit play = seatLengthIn(heldBack) == 2 ? heldBack : k1;
        if (inSuitRange(play) && seatLengthIn(play) > 0) {
            lowestCardOf(play);
            exitPlay(c);
            return Step::Played;
        }
    }
    g.curSuit = heldBack;
    g.curCardIndex = 0;
    const Suit dummyVoid = dummyFirstVoidSuit();
    if (inSuitRange(dummyVoid)) c.solidMarks[dummyVoid] = 0;
    if (r >= 3) {
        bool markedHeld = false;
        for (Suit x = 1; x <= 4; ++x) {
            if (c.solidMarks[x] != 0 && seatLengthIn(x) > 0) markedHeld = true;
        }
        if (markedHeld) {
            c.solidMarks = {};
        } else {
            clearSuitMarksExceptMemoB(c.ledMarks);
        }
    }
    if (r >= 4 && inSuitRange(heldBack) && seatLengthIn(heldBack) > 0) {
        lowestCardOf(heldBack);
        exitPlay(c);
        return Step::Played;
    }
    return Step::NextSweep;
}

// A planned suit with the side's top honours: K1's second card to unblock for partner's
// honour, else the suit (or trumps) becomes the memo suit and another sweep starts.
Step plannedSuitWithTopHonours(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    if (s.trumpMemo && r > 2) {
        // The marks stand.
    } else {
        clearSuitMarksExceptMemoB(c.ledMarks);
    }
    const Suit k1 = s.keep1;
    if (g.trumpContract && seatLengthIn(g.trumpSuit) > 0 && c.tricks <= 4 &&
        c.suitLed != kNoSuit && pickSideSuitSeatIsVoidIn() && inSuitRange(k1) &&
        partnerRankIn(k1, 1) > kJack && partnerRankIn(k1, 2) != kNoCard &&
        seatRankIn(k1, 2) != kNoCard) {
        g.curSuit = k1;
        g.curCardIndex = 2;
        g.planSuit = k1;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = k1;
        g.suitChoiceFlags[1] = 1;
        exitPlay(c);
        return Step::Played;
    }
    g.cardChoiceMemo = g.trumpContract ? g.trumpSuit : g.curSuit;
    markMemoSuit(c.ledMarks);
    g.curCardIndex = 0;
    return Step::NextSweep;
}

// The declaring side at the Advanced level holds a single top card of the side's suit: that
// suit is kept, K1 may be given up, and a suit tried earlier gives the card.
Step singleTopCardKept(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    if (inSuitRange(g.cardChoiceMemo)) {
        s.firstCandidate = g.cardChoiceMemo;
    } else {
        g.cardChoiceMemo = g.curSuit;
    }
    markMemoSuit(c.ledMarks);
    const Suit k1 = s.keep1;
    if (inSuitRange(k1) && seatRankIn(k1, 2) <= kJack &&
        (partnerRankIn(k1, 4) != kNoCard ||
         (seatRankIn(k1, 3) != kNoCard && !queenThirdWithTopsOut(k1)))) {
        s.keep1 = -k1;
    }
    if (r < 3) return Step::NextSweep;
    if (!g.trumpContract && inSuitRange(s.keep1) && singleSolidSuitHeldTwice(c.solidMarks)) {
        c.solidMarks = {};
    }
    if (s.previous == kNoSuit) return Step::NextSweep;
    const Suit tried = firstHeldSuitAmong(s.tried[kSpades], s.tried[kHearts], s.tried[kClubs],
                                          s.tried[kDiamonds]);
    std::int32_t entry = kNoSuit;
    g.curSuit = tried;
    if (singleOtherSuitUnblockTest(entry)) g.curSuit = g.chosenSuit;
    if (inSuitRange(g.curSuit) && seatLength() > 0) {
        chooseLowestCardOfSuit();
        exitPlay(c);
        return Step::Played;
    }
    return Step::NextSweep;
}

// The clean-exit flag: set when the loop is left from a rule on a held suit (8.8.1, 8.8.2 or
// 8.8.9) while the strength bit is clear, that is before any sweep found the seat out of its
// suit. It lets rule 9.1 look for another master to cash.
Step leftCleanly(Step step, Sweeps& s) {
    if (step == Step::LeaveLoop && !s.strength) s.cleanExit = true;
    return step;
}

// The rules that end a sweep: take the card, start another sweep, or leave the loop. r is the
// sweep's own number, as it was before the sweep raised it for the next one.
Step endOfSweep(Chooser& c, Sweeps& s, int r) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const TheDeckRec& winner = g.trickWinningCard;
    const bool onlyChosen = onlyChosenSuitLeft();
    // 8.1 A defender at trick eleven plays its second card while its tops beat dummy's in both
    // suits of the ending.
    const bool trumpsOrDummyTrumpless = c.trumpsSettled || g.dummyHeldCounts[g.trumpSuit] == 0;
    if (c.defender && c.tricks == 10 && g.curCardIndex == 2 && inSuitRange(suit) &&
        playedCountOf(suit) < 8 && trumpsOrDummyTrumpless &&
        !(winner.suit == suit && winner.rank > seatRank(1)) && !isTrumpSuit(suit) &&
        seatRank(2) != kNoCard && c.suitLed != kNoSuit && !dummyHasPlayedToTrick() && !onlyChosen &&
        dummyHeadsBelowSeatInPair()) {
        exitPlay(c);
        return Step::Played;
    }
    // 8.2 A defender with a master and a second card keeps the master for later.
    if (c.defender && g.curCardIndex == 2 && playedCountOf(suit) < 8) {
        const bool keepTest = suit > 0 && !(winner.suit == suit && winner.rank > seatRank(1)) &&
                              !isTrumpSuit(suit) && seatRank(2) != kNoCard && holdsMasterCard() &&
                              !onlyChosen && !trumpAndChosenBothHeld();
        const bool trumpsOpen =
            g.trumpContract && !c.trumpsSettled && dummyRankIn(g.trumpSuit, 1) != kNoCard;
        const bool keeps =
            keepTest && !dummyEndingSuitTest() && (!trumpsOpen || !ourConvention("myRevSignF"));
        // 8.3 The master kept.
        if (keeps) {
            // 8.3.1 Dummy down to one suit with another memo suit: the cursor card stands.
            if (dummyHoldsSuitCount(1) && inSuitRange(g.cardChoiceMemo) &&
                g.cardChoiceMemo != suit && c.hasPair()) {
                c.decided = 1;
                return Step::Played;
            }
            // 8.3.2 Late sweeps: the cursor card.
            if (r > 3 && seatLength() > 0) {
                exitPlay(c);
                return Step::Played;
            }
            // 8.3.3 Trick ten with the other pair suit running to its master.
            if (c.tricks == 9 && c.hasPair() && otherSuitOfPairWins(c.pairA, c.pairB)) {
                exitPlay(c);
                return Step::Played;
            }
            // 8.3.4 The suit is kept (K1, else K2) and planned for the defence; else the cursor
            // card stands.
            if (seatRank(3) != kNoCard || winner.rank > seatRank(1) ||
                findSuitWithMasterForPlay(suit) == kNoSuit || partnerSignalEncouragesSuit()) {
                s.memoFlag = true;
                if (s.keep1 == kNoSuit) {
                    s.keep1 = suit;
                    g.cardChoiceMemo = suit;
                } else {
                    c.solidMarks = {};
                    s.keep2 = suit;
                }
                if (!g.trumpContract || c.trumpsSettled || !opponentShowedOutOfCurrentSuit()) {
                    g.defencePlanSuit = suit;
                    g.defencePlanSeat = g.curSeat;
                }
                g.curCardIndex = 0;
                return Step::NextSweep;
            }
            c.decided = 1;
            return Step::Played;
        }
    }
    // 8.4 The declaring side keeps a card touching its winners as the memo suit.
    if (!c.defender && !s.memoFlag && g.curCardIndex > 0 && isTouchingWinnerCard()) {
        g.cardChoiceMemo = suit;
        markMemoSuit(c.ledMarks);
        c.solidMarks = {};
        s.memoFlag = true;
        return Step::NextSweep;
    }
    // 8.5 The declaring side's memo suit runs with the master at the cursor: the current suit
    // becomes the memo suit, unless the bare ace of the memo suit must be cashed first.
    if (!c.defender && g.curCardIndex > 0 && inSuitRange(g.cardChoiceMemo) && s.memoFlag &&
        c.trumpsSettled && inSuitRange(suit) &&
        seatLength() + partnerLength() + playedCountOf(suit) >= 12 && holdsMasterCard()) {
        const Suit memo = g.cardChoiceMemo;
        const bool lastTricks = memo != suit && c.tricks == 10;
        bool toKingDoubleton = lastTricks;
        if (c.suitLed != kNoSuit && memo != suit && r > 1 && seatRankIn(memo, 1) == kAce &&
            seatLengthIn(memo) == 1 && playedCountOf(memo) < 4) {
            toKingDoubleton = partnerRankIn(memo, 1) != kKing || lastTricks;
        }
        if (!toKingDoubleton) {
            g.cardChoiceMemo = suit;
            s.memoFlag = true;
            return Step::NextSweep;
        }
    }
    // 8.6 A king doubleton with the ace out is kept.
    if (g.curCardIndex > 0 && !s.memoFlag && holdsKingDoubletonAceOut()) {
        s.memoFlag = true;
        s.keep1 = suit;
        g.cardChoiceMemo = suit;
        g.curCardIndex = 0;
        return Step::NextSweep;
    }
    // 8.7 A notrump defender on lead does not lead away from dummy's ace.
    if (c.defender && !g.trumpContract && suit != c.heldBack && c.suitLed == kNoSuit &&
        dummyRankIn(suit, 1) == kAce && s.setAside == kNoSuit) {
        s.setAside = suit;
        g.curCardIndex = 0;
        return Step::NextSweep;
    }
    // 8.8 The seat holds the suit.
    if (inSuitRange(suit) && seatLength() > 0) {
        // 8.8.1 Declaring notrump: the suit planned by the pattern is held back.
        if (!c.defender && !g.trumpContract && !s.strength && suit == bestMarkedSuit() &&
            !opponentsWouldSetWith(1, false) && g.callLevel <= '5' && !partnerHonourWithLength()) {
            g.curSuit = suit;
            return leftCleanly(plannedSuitByPattern(c, s, r), s);
        }
        g.curSuit = suit;
        // 8.8.2 A low card in the planned suit K1.
        const bool trumpsAllow =
            !g.trumpContract || (g.cardChoiceMemo != g.trumpSuit && c.trumpsSettled);
        if (trumpsAllow && g.callLevel <= '5' && s.keep1 == suit && suit != g.cardChoiceMemoB &&
            pickPlannedSuitWithLowCard()) {
            g.curSuit = suit;
            return leftCleanly(plannedSuitLowCard(c, s, r), s);
        }
        g.curSuit = suit;
        // 8.8.3 A notrump defender level with dummy's length: the held-back suit is played late,
        // else kept for another sweep.
        if (c.defender && !g.trumpContract && !s.strength && compareSecondCardsWithDummy()) {
            return defenderLevelWithDummy(c, s, r);
        }
        g.curSuit = suit;
        // 8.8.4 A planned suit with the side's top honours.
        const bool trumpsReached = g.trumpContract && isTrumpSuit(suit) && !s.trumpMemo;
        if (!trumpsReached && !c.defender && sidePlannedCurrentSuit() &&
            ourSideDealtTopHonours(suit, false) && isRankAccountedFor(kJack) &&
            (c.trumpsSettled || !opponentShowedOutOfCurrentSuit() || playedCountOf(suit) < 4)) {
            g.curSuit = suit;
            return plannedSuitWithTopHonours(c, s, r);
        }
        g.curSuit = suit;
        // 8.8.10 Trumps are kept for later the first time the sweep reaches them (where rule
        // 8.8.4 hands trumps on), before any other rule on a held suit.
        if (g.trumpContract && isTrumpSuit(suit) && !s.trumpMemo) {
            c.solidMarks = {};
            g.cardChoiceMemo = g.trumpSuit;
            g.curCardIndex = 0;
            if (!onlyChosenSuitLeft() && !trumpAndChosenBothHeld()) markMemoSuit(c.ledMarks);
            s.trumpMemo = true;
            if (c.defender) clearDeclarerControlledSuits();
            return Step::NextSweep;
        }
        // 8.8.5 A defender's set-aside suit when no card is at the cursor.
        if (c.defender && s.setAside != kNoSuit && g.curCardIndex == 0) {
            g.curSuit = g.chosenSuit = s.setAside;
            chooseLowestCardOfSuit();
            if (c.trumpsSettled && dummyHoldsOneSuit() && !onlyChosenSuitLeft() &&
                pickSuitWithLowestSmallCard() && chooseLowestCardOfChosenSuit()) {
                g.curSuit = g.chosenSuit;
                g.curCardIndex = g.chosenCardIndex;
                exitPlay(c);
                return Step::Played;
            }
        }
        // 8.8.11 Trumps reached again after they were kept (in place of 8.8.6 to 8.8.9): the kept suit's low card in later sweeps.
        if (s.trumpMemo && inSuitRange(g.cardChoiceMemo) && isTrumpSuit(suit) &&
            !onlyChosenSuitLeft() && !trumpAndChosenBothHeld()) {
            clearSuitMarksExceptMemoB(c.ledMarks);
            markMemoSuit(c.ledMarks);
            if (r < 3) return Step::NextSweep;
            if (inSuitRange(s.keep1) && seatLengthIn(s.keep1) > 0) {
                lowestCardOf(s.keep1);
                exitPlay(c);
                return Step::Played;
            }
            return Step::NextSweep;
        }
        // 8.8.6 At the Advanced level the declaring side keeps a single top card of the side's suit.
        if (g.levelAdvanced != 0 && !c.defender && !isTrumpSuit(suit) && g.curCardIndex > 0 &&
            seatLength() == 1 && !onlyChosenSuitLeft() && !trumpAndChosenBothHeld() &&
            ourSideHoldsTopCards(false)) {
            return singleTopCardKept(c, s, r);
        }
        // 8.8.7 A defender on lead holding the ace over dummy's king waits.
        if (g.levelBasic == 0 && c.defender && c.suitLed == kNoSuit && c.trumpsSettled &&
            seatRank(1) == kAce && dummyRankIn(suit, 1) == kKing && !onlyChosenSuitLeft()) {
            g.cardChoiceMemo = suit;
            markMemoSuit(c.ledMarks);
            c.pendingSuit = kNoSuit;
            return Step::NextSweep;
        }
        // 8.8.8 At the Advanced level the declaring side keeps a planned suit whose four top cards
        // it holds, while partner has no card to match the seat's.
        if (g.levelAdvanced != 0 && !c.defender && c.trumpsSettled && seatHoldsCursorCard() &&
            sidePlannedCurrentSuit() && fourTopCardsBetweenUs() &&
            partnerRank(g.curCardIndex) == kNoCard) {
            g.cardChoiceMemo = suit;
            markMemoSuit(c.ledMarks);
            c.pendingSuit = kNoSuit;
            return Step::NextSweep;
        }
        // 8.8.9 Otherwise the loop is left. A defender comes here only with a candidate at the
        // cursor (without one the candidate-suit rules always sweep again for a defender), so its
        // sweeps never end here with an empty cursor over a held-back suit.
        return leftCleanly(Step::LeaveLoop, s);
    }
    // 8.9 The seat does not hold the suit.
    // 8.9.1 Declaring notrump from dummy: the low card of the counted long suit it holds three of.
    const Suit counted = g.countedLongestSuit;
    if (!c.defender && r > 1 && !g.trumpContract && inSuitRange(g.cardChoiceMemo) &&
        g.cardChoiceMemo != counted && g.curSeat == c.dummy && inSuitRange(counted) &&
        handPlayEvaluation(true) == counted && seatRankIn(counted, 3) != kNoCard &&
        partnerLengthIn(counted) == 0 && ourSideDealtTopHonours(counted, false)) {
        lowestCardOf(counted);
        exitPlay(c);
        return Step::Played;
    }
    // 8.9.2 A suit tried and given up earlier is played after all in the late sweeps.
    if ((r > 2 && s.strength) || r == 5) {
        const Suit tried = firstHeldSuitAmong(s.tried[kSpades], s.tried[kHearts], s.tried[kClubs],
                                              s.tried[kDiamonds]);
        if (tried != kNoSuit) {
            std::int32_t entry = kNoSuit;
            g.curSuit = tried;
            if (singleOtherSuitUnblockTest(entry)) g.curSuit = g.chosenSuit;
            if (seatLength() > 0) {
                chooseLowestCardOfSuit();
                exitPlay(c);
                return Step::Played;
            }
        }
    }
    // 8.9.3 Declaring notrump: the memo suit's low card while the six-card suit to establish waits.
    const Suit establish = g.establishSuit;
    const Suit memo = g.cardChoiceMemo;
    if (!c.defender && !g.trumpContract && r > 2 && inSuitRange(memo) && memo != establish &&
        inSuitRange(establish) && workHandRank(establish, 6) != kNoCard &&
        seatLengthIn(memo) > 0 && seatRankIn(establish, 2) != kNoCard &&
        partnerRankIn(establish, 2) == kNoCard &&
        suitMarkedOrRestore(g.curSuit, establish, c.ledMarks)) {
        lowestCardOf(memo);
        exitPlay(c);
        return Step::Played;
    }
    // 8.9.4 Early sweeps, declaring notrump without a memo suit: a bare master tried earlier becomes
    // the memo suit; else in the second sweep the discard search is stopped.
    if (r < 3 && !c.defender && !g.trumpContract && !inSuitRange(memo)) {
        const Suit tried = firstHeldSuitAmong(s.tried[kSpades], s.tried[kHearts], s.tried[kClubs],
                                              s.tried[kDiamonds]);
        const bool bareMaster = inSuitRange(tried) && seatLengthIn(tried) == 1 &&
                                holdsMasterInSuit(tried) && partnerRankIn(tried, 1) <= kTen &&
                                playedRank(tried, 1) <= kTen && playedCountOf(tried) < 5;
        if (bareMaster) {
            g.cardChoiceMemo = tried;
        } else if (r == 2) {
            s.discardStop = true;
        }
        c.heldBack = kNoSuit;
        s.strength = true;
        return Step::NextSweep;
    }
    // 8.9.5 The seat does not hold the suit: late sweeps clear the marks and take a kept suit.
    if (r >= 3) {
        clearSuitMarksExceptMemoB(c.ledMarks);
        c.solidMarks = {};
        if (r == 5) {
            if (s.setAside != kNoSuit && seatLengthIn(s.setAside) > 0) {
                lowestCardOf(s.setAside);
                exitPlay(c);
                return Step::Played;
            }
            if (inSuitRange(g.cardChoiceMemo) && seatLengthIn(g.cardChoiceMemo) > 0) {
                lowestCardOf(g.cardChoiceMemo);
                exitPlay(c);
                return Step::Played;
            }
        }
    }
    c.heldBack = kNoSuit;
    s.strength = true;
    return Step::NextSweep;
}

// The seat's singleton (firstSingletonSuitHeld) and its short suit to play (choosePlaySuit)
// are both suits whose master partner holds and the seat does not, with the seat void in a
// suit, and partner's top card runs down to the seat's in one of them.
bool singletonsUnderPartnersMasters() {
    if (!pickSideSuitSeatIsVoidIn()) return false;
    const auto partnersMaster = [](Suit suit) {
        return inSuitRange(suit) && partnerHoldsMasterOf(suit) && !holdsMasterInSuit(suit);
    };
    const Suit single = firstSingletonSuitHeld();
    if (!partnersMaster(single)) return false;
    const Suit play = choosePlaySuit(false);
    if (!partnersMaster(play)) return false;
    const auto runsDown = [](Suit suit) {
        return isEquivalentDown(partnerRankIn(suit, 1), seatRankIn(suit, 1), suit);
    };
    return runsDown(play) || runsDown(single);
}

// One sweep of the scan and the rules after it.
Step sweep(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    s.selected = scan(c, s);
    const Suit lastLooked = g.curSuit;
    if (!s.memoFlag && !s.discardStop && c.tricks <= 9) {
        const Step kept = keepSuitRules(c, s);
        if (kept != Step::LeaveLoop) return kept;
    }
    // 7.7 With a suit noted at an earlier trick, the candidate is chosen by that note; a sweep
    // without a candidate offers none (rank 14 in every suit).
    if (c.pendingSuit != kNoSuit) {
        PerSuit<std::int32_t> ranks = {0, 14, 14, 14, 14};
        PerSuit<std::int32_t> slots{};
        if (s.selected) {
            ranks[g.curSuit] = seatRank(g.curCardIndex);
            slots[g.curSuit] = g.curCardIndex;
        }
        const bool seatMark = c.defender ? currentSeatPlayMark() : currentSideMarkC();
        Flag selected = 0;
        std::int32_t first = s.firstCandidate;
        selectCandidateWithPendingSuit(ranks, c.pendingSuit, seatMark, lastLooked - 1, c.solidMarks,
                                       slots, selected, first);
        s.selected = selected != 0;
        s.firstCandidate = first;
    }
    // 7.8 The planned suit in notrump may be switched from.
    if (!g.trumpContract && g.curSuit > 0 && establishSuitCardWithSingleOther()) {
        if (touchingTopsInOtherSuit()) {
            g.curSuit = singleOtherSuitOfSeat();
            g.curCardIndex = 1;
        }
        exitPlay(c);
        return Step::Played;
    }
    // 7.9 The declaring side plays its set-aside suit against a short memo suit.
    const Suit memo = g.cardChoiceMemo;
    if (!c.defender && inSuitRange(memo) && memo != s.setAside && s.setAside > 0 && s.r > 4 &&
        seatLengthIn(memo) <= 1 && partnerLengthIn(s.setAside) >= 2 &&
        seatLengthIn(s.setAside) >= 2 && partnerLengthIn(memo) > 0 && partnerLengthIn(memo) <= 1) {
        lowestCardOf(s.setAside);
        exitPlay(c);
        return Step::Played;
    }
    // 7.10 The last sweeps end the routine.
    if (s.r > 4) {
        // 7.10.1 The set-aside suit when the cursor holds no card.
        if (s.setAside > 0 && seatLengthIn(s.setAside) > 0 &&
            (g.curCardIndex == 0 || !seatHoldsCursorCard())) {
            lowestCardOf(s.setAside);
            exitPlay(c);
            return Step::Played;
        }
        // 7.10.2 Trick eleven, the declaring side discarding: the seat holds the master of
        // partner's only suit and has a suit to run, so it throws a top card elsewhere.
        if (!c.defender && c.tricks == 10 && c.voidInSuitLed() &&
            !countOrPickVoidSideSuits(false, false) && inSuitRange(g.curSuit) &&
            partnersOnlySuit() == g.curSuit && holdsMasterCard() && !partnerHoldsMasterInChosen() &&
            findSuitWithMasterForPlay(g.curSuit) != kNoSuit) {
            const Suit kept = g.curSuit;
            for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
                if (suit == kept || seatLengthIn(suit) == 0) continue;
                if (holdsMasterInSuit(suit) && findSuitWithMasterForPlay(suit) == kNoSuit) continue;
                g.curSuit = suit;
                g.curCardIndex = 1;
                exitPlay(c);
                return Step::Played;
            }
            exitDecided(c);
            return Step::Played;
        }
        if (c.voidInSuitLed()) {
            // 7.10.3 In notrump at trick ten, the declaring side whose singleton and short suit
            // both lie under partner's masters discards low from a longer suit.
            if (!g.trumpContract && !c.defender && c.tricks == 9 && partnerLacksWinner() &&
                singletonsUnderPartnersMasters()) {
                for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
                    if (seatLengthIn(suit) < 2) continue;
                    lowestCardOf(suit);
                    exitPlay(c);
                    return Step::Played;
                }
            }
            // The discard comes from a suit other than the one the seat keeps (K1).
            for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
                if (suit == s.keep1 || seatLengthIn(suit) == 0) continue;
                if (seatLengthIn(suit) == 1 && holdsMasterInSuit(suit) && c.tricks <= 10) continue;
                lowestCardOf(suit);
                exitPlay(c);
                return Step::Played;
            }
            // A seat left with no card at the cursor still discards, from the kept suit.
            if (!seatHoldsCursorCard() && inSuitRange(s.keep1) && seatLengthIn(s.keep1) > 0) {
                lowestCardOf(s.keep1);
                exitPlay(c);
                return Step::Played;
            }
            exitDecided(c);
            return Step::Played;
        }
        // 7.10.4 Trick twelve, void in the entry suit: the running suit's low card.
        if (c.tricks == 11 && g.trickPosition > 1 && seatLengthIn(c.entrySuit) == 0 &&
            pickRunningSuitLowCard()) {
            exitPlay(c);
            return Step::Played;
        }
        // 7.10.5 The cursor card. A seat whose every suit the sweeps kept out (suits it led
        // before, solid suits, the kept suit, suits not to lead) still holds cards: the final
        // adjustments and the second tier find its card. Only a seat without a card is an
        // impossible state.
        if (!seatHoldsCursorCard() && seatHoldsAnyCard()) return Step::Final;
        if (!seatHoldsCursorCard()) g.logicErrorFlag = 1;
        exitDecided(c);
        return Step::Played;
    }
    // 7.11 The declaring side tries a noted suit once.
    if (!c.defender && isSuitNoted() && g.curSuit > 0 && s.firstCandidate == kNoSuit &&
        g.curCardIndex > 0 && g.curSuit != s.previous && seatHoldsCursorCard()) {
        s.tried[g.curSuit] = 1;
        ++s.r;
        clearSuitMarksExceptMemoB(c.ledMarks);
        s.previous = g.curSuit;
        return Step::NextSweep;
    }
    // 7.12 Only one suit held.
    const bool oneSuit =
        g.trumpContract ? (onlyChosenSuitLeft() && !s.selected) : onlyCurrentSuitLeft();
    if (oneSuit) {
        if (g.trumpContract) g.curSuit = g.chosenSuit;
        g.curCardIndex = seatLowestCardSlot();
        if (g.curSuit > 0) {
            exitPlay(c);
            return Step::Played;
        }
    }
    // 7.13 The sweep number is raised: the next sweep starts with the raised number, while the
    // rules that end this sweep (8.1 to 8.9) read the number this sweep had.
    const int sweepNumber = s.r;
    ++s.r;
    // 7.13 A defender keeps a bare master under dummy's honour: the suit is set aside.
    if (s.r <= 3 && c.defender && inSuitRange(g.cardChoiceMemo) && g.cardChoiceMemo != g.curSuit &&
        s.firstCandidate == kNoSuit && dummyRankIn(g.curSuit, 1) >= kQueen && seatLength() == 1 &&
        holdsMasterCard()) {
        s.setAside = g.curSuit;
        return Step::NextSweep;
    }
    // 7.14 The candidate-suit rules: with no candidate selected, or with one the discard check
    // keeps.
    const bool firstMode = !s.selected;
    if (firstMode || (seatHoldsCursorCard() && checkCardChoiceSuit(true) && !onlyChosenSuitLeft() &&
                      !trumpAndChosenBothHeld())) {
        switch (chooseFromCandidateSuit(c, s, firstMode)) {
            case CandidateOutcome::Played:
                return Step::Played;
            case CandidateOutcome::SweepAgain:
                return Step::NextSweep;
            case CandidateOutcome::None:
                break;
        }
    }
    return endOfSweep(c, s, sweepNumber);
}

}  // namespace

void scanSweepsAndHandOver(Chooser& c) {
    AGlobal& g = sharedGlobal();
    // 7.0 Set-up: the sweep count, the previous and set-aside suits and the tried marks start
    // clear; the memo flag holds while a suit to keep is remembered.
    Sweeps s;
    s.memoFlag = g.cardChoiceMemo != 0;
    // A signal already decided, or a picked lead the seat cannot follow in, goes straight to
    // the final adjustments at the remembered suit to establish.
    bool skipSweeps = c.decided != 0 || c.skipScan;
    for (int round = 0; round < 12; ++round) {
        if (!skipSweeps) {
            Step step = Step::NextSweep;
            while (step == Step::NextSweep && s.r <= 5) step = sweep(c, s);
            if (step == Step::Played) return;
        }
        s.noSweepsRun = skipSweeps;
        skipSweeps = false;
        const Final final = finalSection(c, s);
        if (final == Final::Played) return;
        if (final == Final::SweepAgain) continue;
        // 9.11 Hand-over: the second tier always ends with the card (or the logic error). It is
        // given the suit the guard keeping kept (negative once given up, so that no rule takes it
        // for a suit), and whether a late sweep took a card, which keeps it from switching to
        // the suit set aside.
        Flag stopFlag = s.discardStop ? 1 : 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(s.keep1, s.setAside, c.heldBack, s.firstCandidate, c.entrySuit,
                                   s.r, s.lateSweep ? 1 : 0, c.savedFlags[1], c.savedFlags[2],
                                   c.savedFlags[3], c.savedFlags[4], c.decided, stopFlag,
                                   suitMarked);
        return;
    }
    if (!seatHoldsCursorCard() && c.decided == 0) g.logicErrorFlag = 1;
}
