#include "engine/play/card_choice/scan_sweeps.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/candidate_suit.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/second_tier.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

enum class Step { Played, Final, NextSweep, LeaveLoop };

// One scan: the lowest card of the first suit, diamonds, clubs, hearts, spades, that no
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

// The lowest card of a suit at the cursor.
void lowestOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    chooseLowestCardOfSuit();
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
    // The guard keeping over the candidate (flags and ranks diamonds, clubs, hearts, spades).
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
    // A slam's first trick: partner's top honour wins, the seat keeps K1 for a ruff.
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
    // The declaring side keeps a suit with both top honours for partner's entry.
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
    // The second card of the candidate suit.
    if (secondCard != 0 && seatRank(2) != kNoCard) {
        g.curCardIndex = 2;
        exitPlay(c);
        return Step::Played;
    }
    // Keep-suit pairs in notrump.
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
    if (c.defender && !g.trumpContract && (c.suitLed == kNoSuit || c.voidInSuitLed()) &&
        s.keep1 != kNoSuit && c.hasPair()) {
        const auto runsFor = [](Suit suit) {
            return seatLengthIn(suit) + playedCountOf(suit) == 13;
        };
        if (s.keep1 == c.pairA && runsFor(c.pairB)) {
            lowestOf(c.pairB);
            exitPlay(c);
            return Step::Played;
        }
        if (s.keep1 == c.pairB && runsFor(c.pairA)) {
            lowestOf(c.pairA);
            exitPlay(c);
            return Step::Played;
        }
    }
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

// The rules that end a sweep: take the card, start another sweep, or leave the loop.
Step endOfSweep(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const TheDeckRec& winner = g.trickWinningCard;
    const bool onlyChosen = onlyChosenSuitLeft();
    // A defender at trick eleven plays its second card while its tops beat dummy's in both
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
    // A defender with a master and a second card keeps the master for later.
    if (c.defender && g.curCardIndex == 2 && playedCountOf(suit) < 8) {
        const bool keepTest = suit > 0 && !(winner.suit == suit && winner.rank > seatRank(1)) &&
                              !isTrumpSuit(suit) && seatRank(2) != kNoCard && holdsMasterCard() &&
                              !onlyChosen && !trumpAndChosenBothHeld();
        const bool trumpsOpen =
            g.trumpContract && !c.trumpsSettled && dummyRankIn(g.trumpSuit, 1) != kNoCard;
        const bool keeps =
            keepTest && !dummyEndingSuitTest() && (!trumpsOpen || !ourConvention("myRevSignF"));
        if (keeps) {
            if (dummyHoldsSuitCount(1) && inSuitRange(g.cardChoiceMemo) &&
                g.cardChoiceMemo != suit && c.hasPair()) {
                c.decided = 1;
                return Step::Played;
            }
            if (s.r > 3 && seatLength() > 0) {
                exitPlay(c);
                return Step::Played;
            }
            if (c.tricks == 9 && c.hasPair() && otherSuitOfPairWins(c.pairA, c.pairB)) {
                exitPlay(c);
                return Step::Played;
            }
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
    // The declaring side keeps a card touching its winners as the memo suit.
    if (!c.defender && !s.memoFlag && g.curCardIndex > 0 && isTouchingWinnerCard()) {
        g.cardChoiceMemo = suit;
        markMemoSuit(c.ledMarks);
        c.solidMarks = {};
        s.memoFlag = true;
        return Step::NextSweep;
    }
    // A king doubleton with the ace out is kept.
    if (g.curCardIndex > 0 && !s.memoFlag && holdsKingDoubletonAceOut()) {
        s.memoFlag = true;
        s.keep1 = suit;
        g.cardChoiceMemo = suit;
        g.curCardIndex = 0;
        return Step::NextSweep;
    }
    // A notrump defender on lead does not lead away from dummy's ace.
    if (c.defender && !g.trumpContract && suit != c.heldBack && c.suitLed == kNoSuit &&
        dummyRankIn(suit, 1) == kAce && s.setAside == kNoSuit) {
        s.setAside = suit;
        g.curCardIndex = 0;
        return Step::NextSweep;
    }
    if (inSuitRange(suit) && seatLength() > 0) {
        // Trumps are kept for later the first time the sweep reaches them, before
        // any other rule on a held suit.
        if (g.trumpContract && isTrumpSuit(suit) && !s.trumpMemo) {
            c.solidMarks = {};
            g.cardChoiceMemo = g.trumpSuit;
            g.curCardIndex = 0;
            if (!onlyChosenSuitLeft() && !trumpAndChosenBothHeld()) markMemoSuit(c.ledMarks);
            s.trumpMemo = true;
            if (c.defender) clearDeclarerControlledSuits();
            return Step::NextSweep;
        }
        // A defender's set-aside suit when no card is at the cursor.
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
        // Trumps reached again after they were kept: the kept suit's low card in later sweeps.
        if (s.trumpMemo && inSuitRange(g.cardChoiceMemo) && isTrumpSuit(suit) &&
            !onlyChosenSuitLeft() && !trumpAndChosenBothHeld()) {
            clearSuitMarksExceptMemoB(c.ledMarks);
            markMemoSuit(c.ledMarks);
            if (s.r < 3) return Step::NextSweep;
            if (inSuitRange(s.keep1) && seatLengthIn(s.keep1) > 0) {
                lowestOf(s.keep1);
                exitPlay(c);
                return Step::Played;
            }
            return Step::NextSweep;
        }
        // A defender on lead holding the ace over dummy's king waits.
        if (g.levelBasic == 0 && c.defender && c.suitLed == kNoSuit && c.trumpsSettled &&
            seatRank(1) == kAce && dummyRankIn(suit, 1) == kKing && !onlyChosenSuitLeft()) {
            g.cardChoiceMemo = suit;
            markMemoSuit(c.ledMarks);
            c.pendingSuit = kNoSuit;
            return Step::NextSweep;
        }
        // At the Advanced level the declaring side keeps a planned suit whose four top cards
        // it holds, while partner has no card to match the seat's.
        if (g.levelAdvanced != 0 && !c.defender && c.trumpsSettled && seatHoldsCursorCard() &&
            sidePlannedCurrentSuit() && fourTopCardsBetweenUs() &&
            partnerRank(g.curCardIndex) == kNoCard) {
            g.cardChoiceMemo = suit;
            markMemoSuit(c.ledMarks);
            c.pendingSuit = kNoSuit;
            return Step::NextSweep;
        }
        return Step::LeaveLoop;
    }
    // A suit tried and given up earlier is played after all in the late sweeps.
    if ((s.r > 2 && s.strength) || s.r == 5) {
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
    // The seat does not hold the suit: late sweeps clear the marks and take a kept suit.
    if (s.r >= 3) {
        clearSuitMarksExceptMemoB(c.ledMarks);
        c.solidMarks = {};
        if (s.r == 5) {
            if (s.setAside != kNoSuit && seatLengthIn(s.setAside) > 0) {
                lowestOf(s.setAside);
                exitPlay(c);
                return Step::Played;
            }
            if (inSuitRange(g.cardChoiceMemo) && seatLengthIn(g.cardChoiceMemo) > 0) {
                lowestOf(g.cardChoiceMemo);
                exitPlay(c);
                return Step::Played;
            }
        }
    }
    c.heldBack = kNoSuit;
    s.strength = true;
    return Step::NextSweep;
}

// One sweep of the scan and the rules after it.
Step sweep(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    s.selected = scan(c, s);
    const Suit lastLooked = g.curSuit;
    if (!s.memoFlag && c.tricks <= 9) {
        const Step kept = keepSuitRules(c, s);
        if (kept != Step::LeaveLoop) return kept;
    }
    // With a suit noted at an earlier trick, the candidate is chosen by that note.
    if (c.pendingSuit != kNoSuit && s.selected) {
        PerSuit<std::int32_t> ranks = {0, 14, 14, 14, 14};
        PerSuit<std::int32_t> slots{};
        ranks[g.curSuit] = seatRank(g.curCardIndex);
        slots[g.curSuit] = g.curCardIndex;
        const bool seatMark = c.defender ? currentSeatPlayMark() : currentSideMarkC();
        Flag selected = 0;
        std::int32_t first = s.firstCandidate;
        selectCandidateWithPendingSuit(ranks, c.pendingSuit, seatMark, lastLooked - 1, c.solidMarks,
                                       slots, selected, first);
        s.selected = selected != 0;
        s.firstCandidate = first;
    }
    // The planned suit in notrump may be switched from.
    if (!g.trumpContract && g.curSuit > 0 && establishSuitCardWithSingleOther()) {
        if (touchingTopsInOtherSuit()) {
            g.curSuit = singleOtherSuitOfSeat();
            g.curCardIndex = 1;
        }
        exitPlay(c);
        return Step::Played;
    }
    // The declaring side plays its set-aside suit against a short memo suit.
    const Suit memo = g.cardChoiceMemo;
    if (!c.defender && inSuitRange(memo) && memo != s.setAside && s.setAside > 0 && s.r > 4 &&
        seatLengthIn(memo) <= 1 && partnerLengthIn(s.setAside) >= 2 &&
        seatLengthIn(s.setAside) >= 2 && partnerLengthIn(memo) > 0 && partnerLengthIn(memo) <= 1) {
        lowestOf(s.setAside);
        exitPlay(c);
        return Step::Played;
    }
    // The last sweeps end the routine.
    if (s.r > 4) {
        if (s.setAside > 0 && seatLengthIn(s.setAside) > 0 &&
            (g.curCardIndex == 0 || !seatHoldsCursorCard())) {
            lowestOf(s.setAside);
            exitPlay(c);
            return Step::Played;
        }
        if (c.voidInSuitLed()) {
            // The discard comes from a suit other than the one the seat keeps (K1).
            for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
                if (suit == s.keep1 || seatLengthIn(suit) == 0) continue;
                if (seatLengthIn(suit) == 1 && holdsMasterInSuit(suit) && c.tricks <= 10) continue;
                lowestOf(suit);
                exitPlay(c);
                return Step::Played;
            }
            // A seat left with no card at the cursor still discards, from the kept suit.
            if (!seatHoldsCursorCard() && inSuitRange(s.keep1) && seatLengthIn(s.keep1) > 0) {
                lowestOf(s.keep1);
                exitPlay(c);
                return Step::Played;
            }
            exitDecided(c);
            return Step::Played;
        }
        if (c.tricks == 11 && g.trickPosition > 1 && seatLengthIn(c.entrySuit) == 0 &&
            pickRunningSuitLowCard()) {
            exitPlay(c);
            return Step::Played;
        }
        // A seat whose every suit the sweeps kept out (suits it led before, solid suits, the
        // kept suit, suits not to lead) still holds cards: the final adjustments and the
        // second tier find its card. Only a seat without a card is an impossible state.
        if (!seatHoldsCursorCard() && seatHoldsAnyCard()) return Step::Final;
        if (!seatHoldsCursorCard()) g.logicErrorFlag = 1;
        exitDecided(c);
        return Step::Played;
    }
    // The declaring side tries a noted suit once.
    if (!c.defender && isSuitNoted() && g.curSuit > 0 && s.firstCandidate == kNoSuit &&
        g.curCardIndex > 0 && g.curSuit != s.previous && seatHoldsCursorCard()) {
        s.tried[g.curSuit] = 1;
        ++s.r;
        clearSuitMarksExceptMemoB(c.ledMarks);
        s.previous = g.curSuit;
        return Step::NextSweep;
    }
    // Only one suit held.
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
    ++s.r;
    // A defender keeps a bare master under dummy's honour: the suit is set aside.
    if (s.r <= 3 && c.defender && g.cardChoiceMemo != g.curSuit && s.firstCandidate == kNoSuit &&
        dummyRankIn(g.curSuit, 1) >= kQueen && seatLength() == 1 && holdsMasterCard()) {
        s.setAside = g.curSuit;
        return Step::NextSweep;
    }
    // The candidate-suit rules: with no candidate selected, or with one the discard check keeps.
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
    return endOfSweep(c, s);
}

enum class Final { Played, SweepAgain, HandOver };

// The declaring side leads low from a suit it cannot yet run, or exits.
Final declaringSideLowLead(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    // In notrump, a low lead from a master suit when the held-back suit is a master suit too.
    if (!g.trumpContract && findSuitToLeadLow() && g.chosenSuit != g.cardChoiceMemoB &&
        holdsMasterInSuit(g.chosenSuit) && c.heldBack != kNoSuit && c.heldBack != g.chosenSuit &&
        holdsMasterInSuit(c.heldBack) && s.firstCandidate == c.heldBack) {
        lowestOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    if (!c.trumpsSettled) return Final::HandOver;
    const bool exitAvailable = exitSuitDiffersFromCurrent();
    bool lowSuit = false;
    if (!exitAvailable) lowSuit = findSuitToLeadLow() && g.chosenSuit != g.cardChoiceMemoB;
    if (!(exitAvailable || lowSuit)) return Final::HandOver;
    if (!g.trumpContract && g.chosenSuit == g.cardChoiceMemoB) return Final::HandOver;
    // Remember the cursor card, then move to the low card of the suit found.
    Suit rememberedSuit = kNoSuit;
    Rank rememberedRank = kNoCard;
    if (seatHoldsCursorCard()) {
        rememberedSuit = g.curSuit;
        rememberedRank = seatRank(g.curCardIndex);
    } else if (inSuitRange(g.curSuit) && seatRank(3) != kNoCard) {
        rememberedSuit = g.curSuit;
        rememberedRank = seatRank(3);
    }
    lowestOf(g.chosenSuit);
    if (rememberedSuit != kNoSuit && !exitAvailable && seatRankIn(rememberedSuit, 3) != kNoCard &&
        partnerRankIn(rememberedSuit, 1) == partnerRankIn(rememberedSuit, 2) + 1 &&
        partnerRankIn(rememberedSuit, 3) != kNoCard && !findSuitToCashOrEstablish(false) &&
        partnerCanRunSuitSeatVoid()) {
        g.chosenSuitMemo = rememberedSuit;
        return Final::HandOver;
    }
    if (rememberedSuit != kNoSuit && !exitAvailable && rememberedRank < seatRank(g.curCardIndex)) {
        lowestOf(rememberedSuit);
        g.chosenSuit = rememberedSuit;
        return Final::HandOver;
    }
    if (rememberedSuit != kNoSuit && !g.trumpContract) {
        const Suit remembered = rememberedSuit;
        if (findSuitToLeadLow() && g.chosenSuit != remembered) {
            const Suit found = g.chosenSuit;
            const bool establishing = found == g.establishSuit &&
                                      workHandRank(found, 6) != kNoCard &&
                                      suitMarkedOrRestore(g.curSuit, g.establishSuit, c.ledMarks);
            lowestOf(establishing ? remembered : found);
            g.chosenSuit = g.curSuit;
            return Final::HandOver;
        }
    }
    // The remembered establishing suit stays at the cursor; else the remembered suit's low card.
    if (!g.trumpContract && g.curSuit == g.playMemoSuitA && seatLength() > 0)
        return Final::HandOver;
    const Suit back = rememberedSuit != kNoSuit ? rememberedSuit : c.entrySuit;
    if (seatLengthIn(back) > 0) lowestOf(back);
    return Final::HandOver;
}

// The final adjustments once the loop is left.
Final finalSection(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    // A discard: the seat is marked void; an early low notrump discard under dummy's honour
    // marks the suit as not wanted.
    if (c.voidInSuitLed()) {
        const Suit keep = g.curSuit;
        g.curSuit = c.suitLed;
        markSeatInSuitLed();
        g.curSuit = keep;
        if (!g.trumpContract && c.tricks <= 4 && g.curCardIndex > 0 && g.curSuit != c.suitLed &&
            !ourConvention("myRevSignF") && seatRank(g.curCardIndex) <= 4 &&
            dummyRankIn(g.curSuit, 1) >= kQueen && dummyRankIn(g.curSuit, 3) != kNoCard &&
            seatRank(1) < kJack) {
            g.chosenSuit = g.curSuit;
            markSuitLedBySeat();
        }
    }
    // The remembered suit to establish: its low card, unless it can no longer be set up.
    const Suit remembered = g.playMemoSuitA;
    if (!c.defender && inSuitRange(remembered) && seatLengthIn(remembered) > 0) {
        const Suit keepSuit = g.curSuit;
        g.curSuit = remembered;
        if (!ourSideHasMasterSequence() && cardAfterCountIsLast() &&
            fourHighCardsAccounted(remembered)) {
            g.playMemoSuitA = 0;
            g.curSuit = keepSuit;
        } else {
            chooseLowestCardOfSuit();
        }
    }
    if (!seatHoldsCursorCard()) {
        const Suit tried = firstHeldSuitAmong(s.tried[kSpades], s.tried[kHearts], s.tried[kClubs],
                                              s.tried[kDiamonds]);
        if (tried != kNoSuit) lowestOf(tried);
    }
    // Reversed signals: an early low discard becomes a signal in a suit headed by the ace.
    if (c.tricks <= 5 && ourConvention("myRevSignF") && c.defender && c.suitLed != kNoSuit &&
        g.curSuit != c.suitLed && seatHoldsCursorCard() && seatRank(g.curCardIndex) <= 4) {
        const Suit keepSuit = g.curSuit;
        const std::int32_t keepIndex = g.curCardIndex;
        if ((pickSuitHeadedByAce() || findSuitWithSecondHonour()) && g.chosenSuit != keepSuit) {
            g.curSuit = g.chosenSuit;
            Flag signalled = 0;
            trySignalCard(signalled);
            if (signalled == 0) {
                g.curSuit = keepSuit;
                g.curCardIndex = keepIndex;
            }
        }
    }
    // No card at the cursor: dummy's void suit, the held-back or set-aside suit.
    if (c.trumpsSettled && !seatHoldsCursorCard()) {
        const Suit dummyVoid = dummyFirstVoidSuit();
        if (inSuitRange(dummyVoid)) {
            g.curSuit = dummyVoid;
            if (holdsMasterCard() && seatRankIn(c.heldBack, 2) != kNoCard) g.curSuit = c.heldBack;
            if (seatLength() == 0 && s.setAside > 0) g.curSuit = s.setAside;
            if (seatLength() > 0) {
                chooseLowestCardOfSuit();
            } else if (seatLengthIn(g.chosenSuit) > 0) {
                lowestOf(g.chosenSuit);
            }
        }
    }
    // A defender's jack-high long suit under dummy's queen is set aside.
    if (c.defender && c.trumpsSettled) {
        if (jackTopOfLongSuitFourthCard() && s.r <= 5) {
            s.setAside = g.curSuit;
            return Final::SweepAgain;
        }
        if (!seatHoldsCursorCard() && s.setAside > 0 && seatLengthIn(s.setAside) > 0)
            lowestOf(s.setAside);
    }
    // The declaring side's lead-low choices.
    if (!c.defender) {
        const Final lowLead = declaringSideLowLead(c, s);
        if (lowLead != Final::HandOver) return lowLead;
    }
    // A defender void in the suit led: the one suit dummy is void in.
    if (c.defender && c.voidInSuitLed() && onlySuitDummyVoidSeatHolds() &&
        g.chosenSuit != g.curSuit && seatLengthIn(g.chosenSuit) >= 2) {
        const Suit other = g.chosenSuit;
        const Rank top = seatRankIn(other, 1);
        const bool honourDoubleton = seatLengthIn(other) == 2 && top >= kQueen &&
                                     top < playedRank(other, 1) && top > playedRank(other, 2) &&
                                     holdsMasterInSuit(g.curSuit) && seatRank(3) != kNoCard &&
                                     !ourSideHonoursAllWin();
        if (!honourDoubleton) {
            lowestOf(other);
            exitRestoreFlags(c);
            return Final::Played;
        }
    }
    if (c.defender && c.tricks >= 6 && c.voidInSuitLed() && onlySuitDummyVoidSeatHolds() &&
        g.curSuit != g.chosenSuit && findSuitAllPlacedDummyCovers()) {
        lowestOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    // A defender discarding keeps K1 and throws a low card of a suit it is longer in than
    // dummy.
    if (c.defender && c.voidInSuitLed() && inSuitRange(s.keep1) &&
        pickLowSuitLongerThanDummy(s.keep1)) {
        exitRestoreFlags(c);
        return Final::Played;
    }
    // Early, a defender does not lead from under dummy's length.
    if (c.defender && c.tricks <= 5 && c.suitLed != kNoSuit &&
        dummyRankIn(g.curSuit, 1) < seatRank(2) && g.dummyHeldCounts[g.curSuit] >= seatLength() &&
        s.r <= 5 && g.curSuit != s.setAside) {
        s.setAside = g.curSuit;
        g.curCardIndex = 0;
        return Final::SweepAgain;
    }
    // Hand-over: a defender over dummy's lower honour leads from an honour sequence.
    if (c.defender && c.suitLed != kNoSuit && g.defenceTarget == 0 && seatRank(1) > kJack &&
        dummyRankIn(g.curSuit, 1) < seatRank(1) && findHonourSequenceSuit()) {
        lowestOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    return Final::HandOver;
}

}  // namespace

void scanSweepsAndHandOver(Chooser& c) {
    AGlobal& g = sharedGlobal();
    Sweeps s;
    s.memoFlag = g.cardChoiceMemo != 0;
    // A signal already decided goes straight to the final adjustments.
    bool skipSweeps = c.decided != 0;
    for (int round = 0; round < 12; ++round) {
        if (!skipSweeps) {
            Step step = Step::NextSweep;
            while (step == Step::NextSweep && s.r <= 5) step = sweep(c, s);
            if (step == Step::Played) return;
        }
        skipSweeps = false;
        const Final final = finalSection(c, s);
        if (final == Final::Played) return;
        if (final == Final::SweepAgain) continue;
        // The second tier always ends with the card (or the logic error).
        Flag stopFlag = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(kNoSuit, s.setAside, c.heldBack, s.firstCandidate, c.entrySuit,
                                   s.r, 0, c.savedFlags[1], c.savedFlags[2], c.savedFlags[3],
                                   c.savedFlags[4], c.decided, stopFlag, suitMarked);
        return;
    }
    if (!seatHoldsCursorCard() && c.decided == 0) g.logicErrorFlag = 1;
}
