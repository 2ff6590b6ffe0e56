/*
 * Looks for a suit that fits a pattern of held, dealt and played cards, and answers yes or no
 * questions about a suit already picked. A finder tries the suits in a fixed order and stops at
 * the first match, so the order decides between several that fit. The result usually lands in
 * chosenSuit, where the caller or the next test reads it before another finder overwrites it. Many
 * of the helpers take no suit and read curSuit, so the loops set it first and hold the caller's
 * value in a CurSuitGuard. Some routines also write a card index, a signal suit or a memory flag.
 */
#include "engine/play/card_choice/void_choice_finders.h"

#include "engine/core/honours.h"
#include "engine/play/card_choice/card_reads.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

// One missing card among ace, king and queen is enough. The seat must still hold the suit, and
// seven cards with dummy are the minimum. Trumps are not skipped, so a caller that wants a side
// suit must test for that itself.
bool findSuitOpponentsHoldHonour() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const bool honourOut =
            !isRankAccountedFor(kQueen) || !isRankAccountedFor(kKing) || !isRankAccountedFor(kAce);
        if (honourOut && seatLength() > 0 && sidePlannedCurrentSuit() && lengthWithDummy() > 6) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

namespace {

// callLevel is a character, so '4' gives 4. Anything outside '1' to '7' gives 0, which callers
// treat as no level.
int contractLevelDigit() {
    const char level = sharedGlobal().callLevel;
    return level >= '1' && level <= '7' ? level - '0' : 0;
}

// The acting hand holds cards in exactly two suits, x before y.
bool actingHandTwoSuits(Suit& x, Suit& y) {
    const AGlobal& g = sharedGlobal();
    x = y = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.actingHeldCounts[suit] <= 0) continue;
        if (x == kNoSuit) {
            x = suit;
        } else if (y == kNoSuit) {
            y = suit;
        } else {
            // A third suit ends the search after x and y have been filled, so the two outputs are
            // meaningful only on a true answer.
            return false;
        }
    }
    // With a single suit in the hand y was never set, and the answer is false.
    return y != kNoSuit;
}

}  // namespace

// Reads the suit an earlier finder left in chosenSuit. The length asked for falls as the level
// rises: 8 - 1 = 7 cards at the one level, 4 at the four level, 2 at the six level. Level seven
// and an unreadable level always fail.
bool holdsLengthForContractLevel() {
    const int level = contractLevelDigit();
    if (level < 1 || level > 6) return false;
    return seatLengthIn(sharedGlobal().chosenSuit) >= 8 - level;
}

// Tries three ways in turn, with the count given to wouldSetContractWith rising from 2 to 4: the
// master card now, the next card after a tentative play of the top one, then a holding of three or
// more once at least four cards of the suit are played.
bool cashingDummyVoidSuitSetsContract() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = dummyFirstVoidSuit();
    if (!inSuitRange(g.curSuit)) return false;
    if (holdsMasterCard() && wouldSetContractWith(2)) return true;
    bool sets = false;
    if (seatLength() > 0) {
        // The top card cashed, the next card still wins.
        const bool nextWins = tentativePlayStep();
        sets = nextWins && wouldSetContractWith(3);
        // The undo runs whether or not the test succeeded and before any return, because the third
        // test below must read the real holding and not the tentative one.
        undoTentativePlays();
    }
    if (sets) return true;
    return seatLength() >= 3 && playedCountOf(g.curSuit) >= 4 && logCardPairWithDummy() &&
           wouldSetContractWith(4);
}

// Looks at the counted longest suit alone. A king as dummy's second card means the ace is its
// first, so dummy heads the suit with both. workHandLength still counts cards already played, so a
// suit the seat has run out of can pass the length limit; the kNoCard test is what rejects it.
bool pickShortSuitBelowDummyKing() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.countedLongestSuit;
    if (!inSuitRange(suit)) return false;
    if (dummyRankIn(suit, 2) != kKing || g.dummyOriginalLengths[suit] < 5) return false;
    // Dealt three or fewer and headed by the nine or lower: a card the seat still holds.
    const Rank top = seatRankIn(suit, 1);
    if (workHandLength(suit) > 3 || top == kNoCard || top > kNine) return false;
    g.chosenSuit = suit;
    return true;
}

// Judges by the dealt hands: dummy at most two, the seat at least five with nothing as high as the
// ten. Only the last test asks whether a card is still held. Unlike the finders that answer in
// chosenSuit, this one leaves its suit in curSuit and its card in curCardIndex.
bool pickLongLowSuitDummyShort() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.dummyOriginalLengths[suit] > 2 || workHandLength(suit) < 5) continue;
        if (workHandRank(suit, 1) >= kTen || seatLengthIn(suit) == 0) continue;
        // The old curSuit goes to chosenSuit and is marked before curSuit moves on; swapping these
        // steps would lose the old suit.
        g.chosenSuit = g.curSuit;
        markSuitLedBySeat();
        g.curSuit = suit;
        // Cards are indexed from the highest down, so the length is the index of the lowest card.
        g.curCardIndex = seatLengthIn(suit);
        return true;
    }
    return false;
}

namespace {

// The seat that played a card of a suit and rank, from the played cards; 0 unknown.
Seat playerOf(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        const TheDeckRec& card = sharedGlobal().suitCardsOut[suit][slot];
        // The slots are taken to fill from 1 without gaps, so the first empty one ends the search.
        if (card.rank == kNoCard) break;
        if (card.rank == rank) return card.seat;
    }
    return kNoSeat;
}

// Dummy counts as ours whoever is acting, so for a defender only declarer's cards fall outside. A
// card that has not been played also gives false.
bool playedByUs(Suit suit, Rank rank) {
    const Seat seat = sharedGlobal().curSeat;
    const Seat by = playerOf(suit, rank);
    return by != kNoSeat && (by == seat || by == partnerOf(seat) || by == dummySeat());
}

}  // namespace

// Examines exactly one suit per call: hearts when chosenSuit is spades, otherwise spades. The seat
// needs the queen on top with the jack as the highest card played, or ace and jack with some card
// played, and that highest card must not be ours.
bool signalQueenOverPlayedJack() {
    AGlobal& g = sharedGlobal();
    for (Suit suit : {kSpades, kHearts}) {
        if (suit == kHearts && g.chosenSuit != kSpades) break;
        if (suit == g.chosenSuit) continue;
        {
            // The guard lives only in this inner block, so the curSuit set on success further down
            // survives the return.
            CurSuitGuard keep;
            g.curSuit = suit;
            if (dummyHoldsMaster()) continue;
        }
        const Rank top = seatRankIn(suit, 1);
        const Rank highest = playedRank(suit, 1);
        const bool queenOverJack = top == kQueen && highest == kJack;
        const bool aceJack = top == kAce && seatRankIn(suit, 2) == kJack && highest != kNoCard &&
                             !playedByUs(suit, kJack);
        if (!(queenOverJack || aceJack) || highest == kNoCard || playedByUs(suit, highest))
            continue;
        g.curSuit = suit;
        g.signalSuit = g.chosenSuit;
        recordSeatSuit();
        return true;
    }
    return false;
}

bool chosenSuitIsTrumpOrSingleton() {
    const AGlobal& g = sharedGlobal();
    return isTrumpSuit(g.chosenSuit) || seatLengthIn(g.chosenSuit) == 1;
}

// Stores the suit number itself as the mark, which is never zero for suits 1 to 4. Entries without
// a signal are left untouched, so the caller must pass a cleared array.
void suitsSignalledBySeat(SuitMarks& marks) {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSWE(g.curSeat);
    if (block == 0) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.seatSuitMarksC[block][suit] != 0) marks[suit] = suit;
    }
}

// Seats 1 and 3 read one table of runs, the other two seats the other. Only suits with a run are
// written, so counts must start at zero. The value is the acting hand's present length, so a run
// suit it has run out of gives zero and reads as not kept.
void readSolidSuitHoldCounts(SuitMarks& counts) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return;
    const bool northSouth = seat == 1 || seat == 3;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Flag run =
            northSouth ? g.solidSuitRunNsBySuit[suit].flag : g.solidSuitRunEwBySuit[suit].flag;
        if (run != 0) counts[suit] = g.actingHeldCounts[suit];
    }
}

// The first loop may clear several suits, at any point in the hand. From ten completed tricks on,
// at most one more goes: the first in suit order whose count is below another kept count. Counts
// of 1 in suit 2 and 2 in suit 3 clear suit 2, while 1 and 1 clear neither.
void releaseOneKeepCount(SuitMarks& counts) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (counts[suit] != 0 && holdsOnlySuitAndTrumps(suit)) counts[suit] = 0;
    }
    if (completedTrickCount() < 10) return;
    const auto belowSomeCount = [&counts](Suit suit) {
        for (Suit other = 1; other <= 4; ++other) {
            if (other != suit && counts[other] != 0 && counts[suit] < counts[other]) return true;
        }
        return false;
    };
    if (counts[1] != 0 && belowSomeCount(1)) {
        counts[1] = 0;
    } else if (counts[2] != 0 && belowSomeCount(2)) {
        counts[2] = 0;
    } else if (counts[3] != 0 && belowSomeCount(3)) {
        counts[3] = 0;
    } else if (counts[4] != 0 && belowSomeCount(4)) {
        counts[4] = 0;
    }
}

// Held and played cards adding up to 13, such as 3 and 10, mean no other hand has one left. Trumps
// can match too and end the search, so callers check the suit.
bool findFullyAccountedSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int held = seatLengthIn(suit);
        if (held > 0 && held + playedCountOf(suit) == 13) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// Refuses while dummy can still ruff. The pick must be a suit dummy is void in and at least as
// long as the hand's other suit: with three and two cards and dummy void only in the two-card
// suit, the answer is false. The card index is the length, which means the lowest card.
bool pickSuitAgainstDummyCounts() {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && inSuitRange(g.trumpSuit) && g.dummyHeldCounts[g.trumpSuit] > 0)
        return false;
    Suit x = kNoSuit;
    Suit y = kNoSuit;
    if (!actingHandTwoSuits(x, y)) return false;
    Suit pick = kNoSuit;
    if (g.dummyHeldCounts[x] == 0 && g.actingHeldCounts[x] >= g.actingHeldCounts[y]) {
        pick = x;
    } else if (g.dummyHeldCounts[y] == 0 && g.actingHeldCounts[y] >= g.actingHeldCounts[x]) {
        pick = y;
    } else {
        return false;
    }
    g.chosenSuit = pick;
    g.chosenCardIndex = g.actingHeldCounts[pick];
    return true;
}

// Needs dummy void in at least one of the two suits and picks the other one. When dummy is void in
// both, the pick is y. Only the suit is set; chosenCardIndex keeps its old value.
bool pickSuitByCountsWithDummy() {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && inSuitRange(g.trumpSuit) && g.dummyHeldCounts[g.trumpSuit] > 0)
        return false;
    Suit x = kNoSuit;
    Suit y = kNoSuit;
    if (!actingHandTwoSuits(x, y)) return false;
    if (g.dummyHeldCounts[x] > 0 && g.dummyHeldCounts[y] > 0) return false;
    g.chosenSuit = g.dummyHeldCounts[x] == 0 ? y : x;
    return true;
}

// onlyOneSideSuitLeft can move chosenSuit, so a caller that still needs its own suit must save it
// or find it again, even after a false answer. partnerRank reads curSuit, not the suit led. The
// last test holds, for example, when partner's king is winning and its second card is the queen.
bool partnerWinsJustAboveSecondCard() {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition < 2 || !trumpsAccountedFor()) return false;
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit suitLed = g.currentTrick[1].suit;
    if (seatLengthIn(suitLed) > 0) return false;
    if (g.trickWinningCard.seat != partnerOf(g.curSeat) || !followSuitPlan()) return false;
    return g.trickWinningCard.rank == partnerRank(2) + 1;
}

// Ace and king do not count: A K 9 fails and A K 10 passes.
bool topThreeHoldTenToQueen() {
    for (int slot = 1; slot <= 3; ++slot) {
        const Rank rank = seatRank(slot);
        if (rank >= kTen && rank <= kQueen) return true;
    }
    return false;
}

// A second card of queen or better in dummy means dummy has two of the ace, king and queen.
// curCardIndex must already point at the fourth card.
bool jackTopOfLongSuitFourthCard() {
    const AGlobal& g = sharedGlobal();
    return seatRank(1) == kJack && playedAt(1) <= kTen && g.curCardIndex == 4 &&
           dummyRankIn(g.curSuit, 2) >= kQueen && g.curSuit == g.countedLongestSuit;
}

bool trumpsMakeContract() {
    return wouldMakeContractWith(trumpHeldCount());
}

// The higher partner's honour, the fewer cards the seat needs: five for a jack, four for a queen,
// three for a king. The length is the seat's own, and an ace in partner's hand does not qualify.
bool partnerHonourWithLength() {
    if (seatRank(1) > 8) return false;
    const Rank partnerTop = partnerRank(1);
    const int length = seatLength();
    return (partnerTop == kJack && length >= 5) || (partnerTop == kQueen && length >= 4) ||
           (partnerTop == kKing && length >= 3);
}

// A suit the side has planned passes whatever its cards. Otherwise a lone master passes, as do two
// top cards in sequence. A gap of one, such as king and jack, passes only while no card above the
// king has been played.
bool chosenSuitHasTouchingTop() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.chosenSuit;
    if (sidePlannedCurrentSuit()) return true;
    if (holdsMasterCard() && seatLength() == 1) return true;
    if (seatLength() < 2) return false;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    return s1 == s2 + 1 || (s1 == s2 + 2 && s1 > playedAt(1));
}

// Skips the suit that was current on entry. With opposing trumps still out any other master suit
// of two or more cards will do. Otherwise at least two cards must be in other hands: 4 held, 3
// with partner and 4 played make 11, which passes, while 12 does not. A defender counts its own
// cards only, since partner's hand is hidden.
bool findOtherSuitWithMasterToCash() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit skip = keep.saved();
    const bool defender = isDefenderActing();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == skip) continue;
        g.curSuit = suit;
        if (!holdsMasterCard() || seatLength() < 2) continue;
        const int ours = defender ? seatLength() : seatLength() + partnerLength();
        if ((g.trumpContract && !trumpsAccountedFor()) || ours + playedCountOf(suit) < 12) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool pickDoubletonPartnerVoidSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        if (seatLengthIn(suit) != 2 || partnerLengthIn(suit) != 0 || holdsMasterInSuit(suit))
            continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

// planSuitCount holds a suit number here, not a count. A defender may discard from any suit but
// that one. The declaring side may also discard from it, if the two hands' top cards are
// equivalent and partner has two or more, or if it passes the stricter tests that follow.
bool suitMayBeDiscarded(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (isDefenderActing()) return suit != g.planSuitCount;
    if (suit != g.planSuitCount) return true;
    const Rank s1 = seatRankIn(suit, 1);
    const Rank p1 = partnerRankIn(suit, 1);
    // Both orders are tried because either hand may have the higher card.
    if ((isEquivalentUp(s1, p1) || isEquivalentUp(p1, s1)) && partnerLengthIn(suit) >= 2)
        return true;
    const Suit led = suitLed();
    if ((led != kNoSuit && suit == led) || seatLengthIn(suit) <= 1) return false;
    if (!holdsMasterInSuit(suit)) {
        if (!isEquivalentUp(s1, playedRank(suit, 1))) return false;
        if (isEquivalentUp(seatRankIn(suit, 2), s1)) return false;
    }
    return partnerLengthIn(suit) <= 1;
}

namespace {

enum class SeatCards { Needed, Any };

// The first suit that the side has planned (held by the seat unless Any), with more than six
// cards between the hands when needLength, meeting the test: chosenSuit := it. Trumps are
// skipped when skipTrumps.
template <typename Test>
bool findPlannedSuit(bool needLength, bool skipTrumps, Test test,
                     SeatCards seatCards = SeatCards::Needed) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skipTrumps && isTrumpSuit(suit)) continue;
        // seatLength, sidePlannedCurrentSuit, lengthWithDummy and the test all read curSuit, so it
        // must be set before any of them runs.
        g.curSuit = suit;
        if (seatCards == SeatCards::Needed && seatLength() == 0) continue;
        if (!sidePlannedCurrentSuit()) continue;
        if (needLength && lengthWithDummy() <= 6) continue;
        if (!test()) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

}  // namespace

namespace {

bool allFourHonoursAccounted() {
    return isRankAccountedFor(kJack) && isRankAccountedFor(kQueen) &&
           isRankAccountedFor(kKing) && isRankAccountedFor(kAce);
}

}  // namespace

bool findSuitAllHonoursAccounted() {
    return findPlannedSuit(true, true, allFourHonoursAccounted);
}

// Differs from findSuitAllHonoursAccounted only in letting trumps take part.
bool findSuitWithAllHonoursHeld() {
    return findPlannedSuit(true, false, allFourHonoursAccounted);
}

bool findLongSuitMissingAce() {
    return findPlannedSuit(true, true, [] { return !isRankAccountedFor(kAce); });
}

// Has its own loop because it asks neither for a planned suit nor for cards in the seat's hand.
// Besides king and queen, the jack or the ten must be accounted for, with the ace still out.
bool findLongSuitKingQueenHeld() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (isRankAccountedFor(kAce) || !isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen))
            continue;
        if (!isRankAccountedFor(kJack) && !isRankAccountedFor(kTen)) continue;
        if (lengthWithDummy() <= 6) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool findPlannedSuitQueenOut() {
    // A suit the seat is out of counts too: partner may hold the planned suit alone.
    return findPlannedSuit(
        false, true, [] { return !isRankAccountedFor(kQueen); }, SeatCards::Any);
}

bool findSuitPartnerAceKingOut() {
    const bool found = findPlannedSuit(
        false, true, [] { return partnerRank(1) == kAce && !isRankAccountedFor(kKing); },
        SeatCards::Any);
    // The flag is raised on success only; a failed search does not clear an earlier one.
    if (found) sharedGlobal().playRuleFlagF = 1;
    return found;
}

// Each hand must be headed by the queen or better, partner with no more than two cards, and the
// suit must be unplayed. Success also records the suit in chosenSuitMemo for later rules.
bool findPlannedSuitPartnerHonour() {
    AGlobal& g = sharedGlobal();
    const bool found = findPlannedSuit(false, true, [] {
        return partnerRank(1) > kJack && partnerLength() <= 2 && seatRank(1) > kJack &&
               playedAt(1) == kNoCard && isRankAccountedFor(kJack) && isRankAccountedFor(kQueen) &&
               isRankAccountedFor(kKing) && isRankAccountedFor(kAce) &&
               partnerCanWinElsewhere(false);
    });
    if (found) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
    }
    return found;
}

// Clears chosenSuit before any test, so a false answer loses the earlier choice. curSuit is the
// suit left out and must be a real one.
bool pickSuitWithLowestSmallCard() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    const Suit excluded = g.curSuit;
    if (!inSuitRange(excluded)) return false;
    Rank best = 14;
    // Ties go to the suits in the order spades, hearts, clubs, diamonds.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == excluded) continue;
        const int count = g.actingHeldCounts[suit];
        if (count <= 0) continue;
        // Trumps are weighed by their highest card and side suits by their lowest. With a nine as
        // top trump and a five in a side suit, the side suit wins; trumps are picked only when
        // even the best one is lower.
        const Rank low = isTrumpSuit(suit) ? seatRankIn(suit, 1) : seatRankIn(suit, count);
        if (low != kNoCard && low < best) {
            best = low;
            g.chosenSuit = suit;
        }
    }
    return g.chosenSuit != kNoSuit;
}

// Relies on chooseSuitForSeat to record the choice. A suit then turned down for its card has
// already changed chosenCardIndex, so that index cannot be trusted after a false answer.
bool findMasterSuitWithLowCardAt(std::int32_t excludedSuit) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == excludedSuit) continue;
        g.curSuit = suit;
        if (seatLength() < 3 || !holdsMasterCard() || ourSideHoldsTopCards(false)) continue;
        if (chooseSuitForSeat(true) == 0) continue;
        // The seat's lowest card is below the eight.
        if (seatRank(g.chosenCardIndex) >= kEight) continue;
        return true;
    }
    return false;
}

bool otherPairSuitsBothStrong() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int strong = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.planSuitCount) continue;
        g.curSuit = suit;
        Flag holds = 0;
        if (!sidePlannedCurrentSuit() || !ourSideHoldsAceKingQueen(false, holds)) return false;
        ++strong;
    }
    // Exactly two suits remain only when trumps and the planned suit are two different suits.
    // Without a trump suit three are counted, and the answer is false even if all are strong.
    return strong == 2;
}

bool partnerMasterOfPlanSuitOnly() {
    const std::int32_t suit = sharedGlobal().planSuitCount;
    return inSuitRange(suit) && partnerHoldsMasterIn(suit) && lacksMasterOutsideSuit(suit, false);
}

bool partnerCanRuffChosenSuit() {
    AGlobal& g = sharedGlobal();
    // Partner is down to trumps and one side suit (into chosenSuit) ...
    if (!onlyOneSideSuitLeft(true)) return false;
    const Suit suit = g.chosenSuit;
    // ... in which the seat holds two or more and partner at least as many.
    const int length = seatLengthIn(suit);
    // Partner's slot number length is empty when partner has fewer cards than the seat: with three
    // held, partner's third card must exist.
    if (length < 2 || partnerRankIn(suit, length) == kNoCard) return false;
    // The side's ace and king still stand: the suit runs and partner keeps its trumps to ruff.
    if (ourSideDealtTopHonours(suit, true) && playedRank(suit, 1) < kKing) return true;
    // The opponents' trumps are gone and both hands hold trumps: partner can ruff safely.
    if (trumpsAccountedFor() && seatLengthIn(g.trumpSuit) > 0 && partnerLengthIn(g.trumpSuit) > 0) {
        return true;
    }
    // Otherwise only when the opponents cannot take the tricks that set the contract.
    return !opponentsWouldSetWith(1, false);
}

// Works from a side suit the seat is void in, then looks for a weak doubleton elsewhere. On a
// false answer after that first step, chosenSuit stays on the void suit, and the caller's suit is
// found in chosenSuitMemo.
bool pickDoubletonForPartnerRuff() {
    AGlobal& g = sharedGlobal();
    const Suit previous = g.chosenSuit;
    if (!pickSideSuitSeatIsVoidIn()) return false;
    const Suit voidSuit = g.chosenSuit;
    g.chosenSuitMemo = previous;
    // Partner's top card and the highest card played are different cards, so both being king or
    // better accounts for the ace and king. Partner therefore has the highest card left: the ace,
    // or the king with the ace gone.
    const bool partnerTopsVoidSuit =
        partnerRankIn(voidSuit, 1) >= kKing && playedRank(voidSuit, 1) >= kKing;
    if (!partnerTopsVoidSuit) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == voidSuit || suit == previous) continue;
        // Suits where our side was dealt the top honours are passed over, so the doubleton comes
        // from a weaker one.
        if (ourSideDealtTopHonours(suit, true)) continue;
        if (seatLengthIn(suit) != 2 || seatRankIn(suit, 1) >= kJack || partnerLengthIn(suit) < 2)
            continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
