/*
 * Suit finders and yes/no tests that pick out holdings worth developing, unblocking, leading or
 * keeping for the acting seat. They work through the shared global state: a suit is loaded into
 * curSuit, the holding helpers that take no suit argument then read it, and many answers come back
 * in chosenSuit. Most routines that move curSuit put it back, but a few leave it on the suit to
 * play, and their callers depend on that. The last routine serves the discard search, which calls
 * it after a search to learn which suits must keep their guards.
 */
#include "engine/play/card_choice/development_finders.h"

#include "engine/play/card_choice/card_reads.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// Also true at notrump, so a caller can ask about drawn trumps without testing the contract first.
bool trumpsSettled() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor();
}

// The first suit (trumps skipped when asked) meeting the test with curSuit on it.
template <typename Test>
bool findSuit(bool skipTrumps, Test test) {
    AGlobal& g = sharedGlobal();
    // The guard puts curSuit back on every exit, so a finder built on this reports through
    // chosenSuit alone.
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skipTrumps && isTrumpSuit(suit)) continue;
        // Must come before the test: helpers such as seatLength() and partnerLength() take no suit
        // and read curSuit.
        g.curSuit = suit;
        if (!test(suit)) continue;
        g.chosenSuit = suit;
        return true;
    }
    // Nothing is written to chosenSuit here on failure, so it may still hold an older suit; check
    // the returned bool before using it.
    return false;
}

// With three cards required in each hand, a length of 7 leaves only 4-3 splits and a length of 6
// only 3-3.
bool suitToDevelop(int length) {
    return findSuit(false, [length](Suit suit) {
        return playedRank(suit, 1) == kNoCard && lengthWithDummy() == length && seatLength() >= 3 &&
               partnerLength() >= 3 && ourSideHoldsTopCards(false) && !ourSideHonoursAllWin() &&
               !ourSideWinnersAfterPlay();
    });
}

// The two top trumps the opponents hold.
Rank opponentsTopTrump() {
    const AGlobal& g = sharedGlobal();
    // The result is one rank, the better of the opponents' two highest trumps: king on the left
    // and nine on the right gives the king.
    return std::max(heldRank(lhoOf(g.curSeat), g.trumpSuit, 1),
                    heldRank(rhoOf(g.curSeat), g.trumpSuit, 1));
}

}  // namespace

bool findSevenCardSuitToDevelop() {
    return suitToDevelop(7);
}
bool findSixCardSuitToDevelop() {
    return suitToDevelop(6);
}

bool findSuitLongPlacedLowTop() {
    const Seat partner = partnerOf(sharedGlobal().curSeat);
    return findSuit(false, [partner](Suit suit) {
        const int played = playedCountOf(suit);
        // One card already played is tolerated only if partner played it; a card from anyone else,
        // or a second card, rules the suit out.
        const bool fresh =
            played == 0 || (played == 1 && sharedGlobal().suitCardsOut[suit][1].seat == partner);
        // With the seat jack-high at best, any higher cards our side holds in the suit must be
        // with partner.
        return fresh && lengthWithDummy() > 7 && seatLength() >= 3 && partnerLength() >= 3 &&
               ourSideHoldsTopCards(false) && seatRank(1) <= kJack && !ourSideWinnersAfterPlay();
    });
}

bool findLongSuitPartnerTops() {
    return findSuit(false, [](Suit suit) {
        // Stricter than findSuitLongPlacedLowTop about freshness, since no card of the suit may
        // have been played, but it does not ask whether our side still has winners after the play.
        return playedRank(suit, 1) == kNoCard && lengthWithDummy() > 7 && seatLength() >= 3 &&
               partnerLength() >= 3 && ourSideHoldsTopCards(false) && seatRank(1) <= kTen &&
               partnerRank(2) <= kTen;
    });
}

bool findSuitPartnerAceSecondLow() {
    return findSuit(true, [](Suit suit) {
        // Partner's second card must exist and be no better than the queen: A-7 qualifies, while
        // A-K and a bare ace do not.
        return playedRank(suit, 1) == kNoCard && workHandLength(suit) <= 2 && seatLength() >= 2 &&
               seatRank(2) < kKing && partnerRank(1) == kAce && partnerRank(2) != kNoCard &&
               partnerRank(2) <= kQueen;
    });
}

std::int32_t firstSideSuitThirdNotQueen() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        const Rank third = seatRankIn(suit, 3);
        // Only two ranks lie above the queen, so a third card that is the queen means exactly
        // A-K-Q at the top; such a suit is passed over, as is one with fewer than three cards.
        if (third != kNoCard && third != kQueen) return suit;
    }
    return kNoSuit;
}

bool longestSuitTenWithDummy() {
    const Suit suit = sharedGlobal().countedLongestSuit;
    // The range test comes first so that an unset suit number is never used to look up a length.
    return inSuitRange(suit) && lengthWithDummyOf(suit) > 9;
}

// A second trump above the opponents' best means the top one is above it too, so one hand has two
// trumps they cannot beat. If their best is the ten, K-J in either hand is enough, but a king in
// each hand's place with only low second trumps is not.
bool partnerSecondTrumpBeatsOpponents() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return false;
    const Rank theirs = opponentsTopTrump();
    if (partnerRankIn(g.trumpSuit, 2) > theirs) return true;
    return seatRankIn(g.trumpSuit, 2) > theirs;
}

bool partnerRuffWinsBeforeLast() {
    const AGlobal& g = sharedGlobal();
    // A winning trump on a trick that was not led in trumps can only be a ruff, and in fourth seat
    // only the acting seat is still to play.
    return g.trickPosition == 4 && g.trumpContract &&
           g.trickWinningCard.seat == partnerOf(g.curSeat) &&
           g.trickWinningCard.suit == g.trumpSuit && g.currentTrick[1].suit != g.trumpSuit;
}

// Success leaves curSuit on the other suit for the caller, with no guard to undo it; each failure
// puts the entry suit back. The entry suit is written to outSuit either way.
bool singleOtherSuitUnblockTest(std::int32_t& outSuit) {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    outSuit = entry;
    Suit other = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == entry || seatLengthIn(suit) == 0) continue;
        // A second held suit clears the find and ends the loop, so the seat must hold exactly one
        // suit besides the entry suit.
        if (other != kNoSuit) {
            other = kNoSuit;
            break;
        }
        other = suit;
    }
    if (other == kNoSuit) {
        g.curSuit = entry;
        return false;
    }
    // The switch has to precede the count and the plan test below, which read curSuit.
    g.curSuit = other;
    const bool dummyActing = g.curSeat == dummySeat();
    const int count = dummyActing ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    // Cards are ranked from the top, so the slot equal to the count is the lowest card. A lowest
    // five against a queen at the head of the entry suit passes; a lowest king does not.
    if (sidePlannedCurrentSuit() && count > 0 && seatRankIn(other, count) < seatRankIn(entry, 1) &&
        partnerLengthIn(entry) > 0) {
        g.chosenSuit = other;
        return true;
    }
    g.curSuit = entry;
    return false;
}

// Touching means one rank apart across the two hands, such as the seat's ace facing partner's
// king. When the seat is the higher one it must hold the master itself; when partner is, it is
// enough that our side holds the top cards.
bool touchingTopsWinAfterPlay() {
    if (holdsMasterCard() && seatRank(1) == partnerRank(1) + 1 && ourSideWinnersAfterPlay())
        return true;
    if (ourSideHoldsTopCards(false)) {
        return partnerRank(1) == seatRank(1) + 1 && ourSideWinnersAfterPlay();
    }
    return false;
}

bool findSuitThroughWeakDummy() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.ledCardSuit) continue;
        const Rank top = dummyRankIn(suit, 1);
        // Dummy must have at least three cards with none above the nine.
        if (top == kNoCard || top > kNine || dummyRankIn(suit, 3) == kNoCard) continue;
        const Rank workTop = workHandRank(suit, 1);
        if (workHandLength(suit) != 3 || (workTop != kJack && workTop != kQueen)) continue;
        g.chosenSuit = suit;
        // When two more tricks would beat the contract a low card is led. Otherwise, or if no low
        // card can be chosen, the top card is taken and the suit and seat are noted as the
        // defence's plan.
        if (wouldSetContractWith(2) && chooseLowestCardOfChosenSuit()) return true;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.chosenCardIndex = 1;
        return true;
    }
    return false;
}

bool aceKingQueenSuitUnblockTest(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // Toggles within the pair; a curSuit that is neither a nor b becomes a.
    g.curSuit = g.curSuit == a ? b : a;
    Flag holds = 0;
    if (!sidePlannedCurrentSuit() || !ourSideHoldsAceKingQueen(false, holds)) return false;
    if (partnerRank(1) < seatRank(1)) return partnerLacksCardAtCount();
    // Partner may hold the highest card provided the next one is below the seat's top: A-9 facing
    // K-Q passes, A-K facing the queen does not. A singleton with partner fails as well.
    if (seatRank(1) < partnerRank(1) && partnerRank(2) != kNoCard && partnerRank(2) < seatRank(1)) {
        return partnerLacksCardAtCount();
    }
    return false;
}

bool chosenSuitMasterAfterRule() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // Both finders answer through chosenSuit, so the first answer is copied out before the second
    // call overwrites it. The second pick stays in chosenSuit afterwards; only curSuit is
    // restored.
    const Suit a = findSuitPartnerCanWin() ? g.chosenSuit : kNoSuit;
    if (!pickSideSuitSeatIsVoidIn() || g.chosenSuit == a) return false;
    g.curSuit = g.chosenSuit;
    return ourSideHasMasterSequence();
}

bool dummyCanRuffSuit(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || isTrumpSuit(suit)) return false;
    const Seat dummy = dummySeat();
    return holdingLength(dummy, suit) == 0 && g.trumpContract &&
           holdingLength(dummy, g.trumpSuit) > 0;
}

bool seatBeatsDummyOnlySuit() {
    AGlobal& g = sharedGlobal();
    // dummyHoldsSuitCount reports its suit through chosenSuit, so the caller's value is saved here
    // and restored before the comparison.
    const std::int32_t saved = g.chosenSuit;
    const bool oneSuit = dummyHoldsSuitCount(1);
    const Suit suit = g.chosenSuit;
    g.chosenSuit = saved;
    return oneSuit && inSuitRange(suit) && dummyRankIn(suit, 1) != kNoCard &&
           dummyRankIn(suit, 1) < seatRankIn(suit, 1);
}

bool claimableByCount() {
    AGlobal& g = sharedGlobal();
    // Set before any test, so chosenSuit is trumps even when the answer is false.
    g.chosenSuit = g.trumpSuit;
    if (g.planTrickTarget <= 7) return false;
    Flag holds = 0;
    // trumpSafetyFlag is raised on success below, so once it is set later calls no longer need the
    // ace-king-queen holding, though they must still pass the evaluation.
    if (!ourSideHoldsAceKingQueen(true, holds) && g.trumpSafetyFlag == 0) return false;
    if (handPlayEvaluation(true) <= 0) return false;
    g.trumpSafetyFlag = 1;
    return true;
}

bool trumpsNearlyDrawnWithSideSuit() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    CurSuitGuard keep;
    bool sideSuit = false;
    for (Suit suit = 1; suit <= 4 && !sideSuit; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        // All four conditions must hold for one side suit; the first such suit ends the loop.
        sideSuit = partnerLength() <= 2 && ourSideHasMasterSequence() && sidePlannedCurrentSuit() &&
                   partnerLacksCardAtCount();
    }
    if (!sideSuit) return false;
    g.curSuit = g.trumpSuit;
    if (!holdsMasterCard()) return false;
    // Our trumps plus those played, out of thirteen: holding five with seven played makes 12 and
    // leaves one out. With two out, at 11, our honours must all win; at 13 none remain to draw and
    // the answer is false.
    const int total = sideLengthInCurrentSuit() + playedCountOf(g.trumpSuit);
    if (total == 12 || (total == 11 && ourSideHonoursAllWin())) {
        g.chosenSuit = g.trumpSuit;
        return true;
    }
    return false;
}

// Gives the lowest rank of the unbroken run at the head of the suit: Q-J-10-5 gives the ten. A
// singleton gives its own rank, and a void or a gap after the top card gives 0.
std::int32_t topSequenceOfSeat() {
    const int length = seatLength();
    if (length == 0) return 0;
    if (length == 1) return seatRank(1);
    if (seatRank(2) + 1 != seatRank(1)) return 0;
    int slot = 1;
    while (slot < length && seatRank(slot + 1) + 1 == seatRank(slot)) ++slot;
    return seatRank(slot);
}

std::int32_t dummyOriginalShortestSuit() {
    const AGlobal& g = sharedGlobal();
    Suit best = kNoSuit;
    bool shared = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (best == kNoSuit || g.dummyOriginalLengths[suit] < g.dummyOriginalLengths[best]) {
            best = suit;
            // A tie between longer suits no longer matters once a shorter one appears. Lengths
            // 4-4-3-2 therefore give the doubleton, while 5-4-2-2 ends shared and gives kNoSuit.
            shared = false;
        } else if (g.dummyOriginalLengths[suit] == g.dummyOriginalLengths[best]) {
            shared = true;
        }
    }
    return shared ? kNoSuit : best;
}

bool findSuitToLeadLow() {
    AGlobal& g = sharedGlobal();
    const bool settled = trumpsSettled();
    return findSuit(false, [&g, settled](Suit suit) {
        if (seatLength() < 3 || sidePlannedCurrentSuit() || ourSideHonoursAllWin()) return false;
        if (!(partnerRank(1) < seatRank(1))) return false;
        // In a trump contract partner must have no trumps left; at notrump the partnership's
        // controls must pass their own test instead.
        if (g.trumpContract ? partnerLengthIn(g.trumpSuit) > 0 : !partnershipControlsOverThree()) {
            return false;
        }
        // Holding the master with trumps settled, the suit still needs two or more cards out
        // against us, or a contract that one more trick would make.
        if (holdsMasterInSuit(suit) && settled &&
            !(sideLengthInCurrentSuit() + playedCountOf(suit) < 12 || wouldMakeContractWith(1))) {
            return false;
        }
        // pickSideSuitSeatIsVoidIn may overwrite chosenSuit. It is restored on both paths so that
        // a suit rejected here does not leave a stray choice behind when the scan finds nothing.
        const std::int32_t saved = g.chosenSuit;
        if (!pickSideSuitSeatIsVoidIn()) {
            g.chosenSuit = saved;
            return true;
        }
        const Suit e = g.chosenSuit;
        g.chosenSuit = saved;
        return seatLengthIn(e) <= 1 || !settled || holdsMasterInSuit(e);
    });
}

std::int32_t findSuitBothHonoursAceOut(std::int32_t excludedSuit) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        // The discard routine passes its first candidate here; a value of 0 or below matches no
        // suit and so excludes nothing.
        if (suit == excludedSuit) continue;
        const Rank s1 = seatRankIn(suit, 1);
        const Rank p1 = partnerRankIn(suit, 1);
        // There is one king and one queen in a suit, so this means the two are split between the
        // hands, in either order.
        if ((s1 == kQueen || s1 == kKing) && (p1 == kQueen || p1 == kKing) &&
            playedRank(suit, 1) != kAce && partnerLengthIn(suit) >= 3) {
            return suit;
        }
    }
    return kNoSuit;
}

bool masterSuitNearlyRunning(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = suit;
    if (!inSuitRange(suit) || !holdsMasterCard()) return false;
    const int total = sideLengthInCurrentSuit() + playedCountOf(suit);
    // Twelve or thirteen cards accounted for leave at most one against us; with two out, every
    // honour of ours must win. Unlike the trump test above, a full 13 counts as success.
    return total > 11 || (total == 11 && ourSideHonoursAllWin());
}

bool partnerShortTrumpsLowTopTest() {
    const AGlobal& g = sharedGlobal();
    if (ourSideHasMasterSequence()) return false;
    if (inSuitRange(g.planSuitCount) && partnerLengthIn(g.planSuitCount) >= 2) return false;
    if (playedCountOf(g.curSuit) >= 3) return false;
    // Partner's trumps first: the count leaves the acting hand's own counts loaded.
    const std::int32_t partnerTrumps = partnerTrumpCount();
    if (partnerTrumps < heldCountOfCurrentSuit()) return false;
    // With the seat no higher than the queen and partner below the king, neither hand has the ace
    // or king of the suit.
    if (seatRank(1) <= kQueen) return partnerRank(1) < kKing;
    return false;
}

// True has two meanings, told apart by flag. With flag 0 the answer came from step 1 or 2 and
// curSuit is back as it was; with flag 1 curSuit has moved to the other suit of the pair.
bool patternSuitHonourTest(Flag& flag) {
    AGlobal& g = sharedGlobal();
    flag = 0;
    const Suit savedSuit = g.curSuit;
    const std::int32_t savedChosen = g.chosenSuit;
    const Suit c = g.chosenSuit;
    const auto restore = [&]() {
        g.curSuit = savedSuit;
        g.chosenSuit = savedChosen;
    };
    // 1. Without a pair of long suits: an honour holding in the chosen suit with the ace out.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b)) {
        g.curSuit = c;
        bool answer = false;
        if (inSuitRange(c) && !isRankAccountedFor(kAce)) {
            // The jack and ten spoil the holding only when both are accounted for; one of them
            // alone does not.
            const bool jackTenPlaced = isRankAccountedFor(kJack) && isRankAccountedFor(kTen);
            answer = ((seatRank(2) == kQueen && seatRank(3) != kNoCard) ||
                      (seatRank(1) == kKing && seatRank(2) != kNoCard)) &&
                     lengthWithDummy() < 7 && !jackTenPlaced;
        }
        restore();
        return answer;
    }
    // 2. A short honour in the other pair suit: the chosen suit's master sequence must run.
    const Suit o = c == a ? b : a;
    // For example a singleton king facing A-Q: the lone honour sits opposite a second card that is
    // at least a queen.
    const bool seatShortHonour =
        seatLengthIn(o) == 1 && seatRankIn(o, 1) >= kQueen && partnerRankIn(o, 2) >= kQueen;
    bool partnerShortHonour = false;
    // The mirror case asks for more: the jack still unaccounted for, fewer than seven cards with
    // dummy and fewer than eight played.
    if (partnerLengthIn(o) == 1 && partnerRankIn(o, 1) >= kQueen && seatRankIn(o, 2) >= kQueen) {
        CurSuitGuard keep;
        g.curSuit = o;
        partnerShortHonour =
            !isRankAccountedFor(kJack) && lengthWithDummy() < 7 && playedCountOf(o) < 8;
    }
    if (seatShortHonour || partnerShortHonour) {
        g.curSuit = c;
        bool answer = false;
        if (inSuitRange(c) && ourSideHasMasterSequence()) {
            const int total = sideLengthInCurrentSuit() + playedCountOf(c);
            // Either strength is enough. Twelve cards accounted for with two or more in the seat
            // passes outright; a total of 11 passes only with a second card above the ten and no
            // opponent shown out; a total of 10 fails.
            const bool weak = total < 11 || seatRank(2) <= kTen || opponentShowedOutOfCurrentSuit();
            const bool shortRun = total < 12 || seatLength() == 1;
            answer = !(weak && shortRun);
        }
        restore();
        return answer;
    }
    // 3. Honours that all win in the pair suit: the out flag, and the other pair suit.
    const Suit pairSuit = (c == a || c == b) ? c : b;
    g.curSuit = pairSuit;
    const bool strong =
        (ourSideHasMasterSequence() && ourSideHonoursAllWin() && seatLength() <= 2) ||
        (ourSideHonoursAllWin() && compareCardWithDummy() && seatLength() <= 3);
    if (strong) {
        // The one exit after the saved values are taken that skips restore, because the moved
        // curSuit is part of the answer.
        flag = 1;
        g.curSuit = pairSuit == a ? b : a;
        return true;
    }
    // 4. The suits come back unless step 3 answered.
    restore();
    return false;
}

namespace {

// Index 1..4 of a suit in the diamonds, clubs, hearts, spades order.
int dchsIndex(Suit suit) {
    switch (suit) {
        case kDiamonds:
            return 1;
        case kClubs:
            return 2;
        case kHearts:
            return 3;
        case kSpades:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// In first and second, 0 is a free place and a positive number a suit whose guards should be kept.
// searchAndVetDiscard starts both at 0 and, when the seat has no trump to play, gives up the
// search if either comes back positive.
void chooseDiscardFromCandidates(const Table1<Flag, 4>& flags, std::int32_t& first,
                                 std::int32_t& second, Table1<std::int32_t, 4>& marks,
                                 Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool settledAtEntry = trumpsAccountedFor();
    const auto excluded = [&first](Suit suit) { return first == -suit; };
    const auto take = [&](Suit suit) {
        switch (suit) {
            case kDiamonds:
                first = kDiamonds;
                break;
            case kClubs:
                if (first == kDiamonds)
                    second = kClubs;
                else
                    first = kClubs;
                break;
            case kHearts:
                // Diamonds then hearts fill first and second. Once both places are taken a further
                // suit replaces first: guarded kings in diamonds, clubs and hearts end as hearts
                // and clubs, though all three keep their marks.
                if ((first == kClubs || first == kDiamonds) && second == 0)
                    second = kHearts;
                else
                    first = kHearts;
                break;
            default:
                if (first >= 2 && first <= 4 && second == 0)
                    second = kSpades;
                else
                    first = kSpades;
                break;
        }
        // The caller copies the marks back into its candidate ranks, where 14 stands for no
        // candidate, so compareCandidates passes over a marked suit.
        marks[dchsIndex(suit)] = 14;
    };
    const Suit order[] = {kDiamonds, kClubs, kHearts, kSpades};
    // 1. Protected honours: K-x, K-Q-x, or Q-x under the king just played.
    for (Suit suit : order) {
        // Once the ace has been played the king is the top card and needs no small card to protect
        // it.
        if (excluded(suit) || playedRank(suit, 1) == kAce) continue;
        const int length = seatLengthIn(suit);
        const Rank s1 = seatRankIn(suit, 1);
        const Rank s2 = seatRankIn(suit, 2);
        // Throwing the small card from K-x would leave the king bare to fall under the ace.
        const bool kingGuarded = s1 == kKing && length == 2;
        const bool kingQueenGuarded = s1 == kKing && s2 == kQueen && length == 3;
        // Unlike the two king cases, this one needs the suit's flag, which the caller sets only
        // for a suit its search has already found.
        const bool queenUnderKing = flags[dchsIndex(suit)] != 0 && playedRank(suit, 1) == kKing &&
                                    g.trickWinningCard.rank != kKing && s1 == kQueen &&
                                    (length == 2 || (suit == kDiamonds && length == 1));
        if (kingGuarded || kingQueenGuarded || queenUnderKing) take(suit);
    }
    // 2. Trumps still out: no more candidates.
    if (g.trumpContract && !trumpsAccountedFor()) return;
    // 3. Unguarded queens: Q-x-x, Q-J-x-x (hearts: Q-x).
    for (Suit suit : order) {
        if (excluded(suit) || playedRank(suit, 1) == kAce || playedRank(suit, 1) == kKing ||
            playedRank(suit, 2) == kKing) {
            continue;
        }
        const int length = g.actingHeldCounts[suit];
        const bool queenTop = seatRankIn(suit, 1) == kQueen;
        // Against both ace and king the queen needs two small cards beside it, so Q-x-x cannot
        // spare one.
        const bool shortQueen = suit == kHearts ? length == 2 : length == 3;
        const bool queenJack = length == 4 && seatRankIn(suit, 2) == kJack;
        if (queenTop && (shortQueen || queenJack)) {
            if (first > 0 && second == 0) {
                second = suit;
            } else {
                first = suit;
            }
            marks[dchsIndex(suit)] = 14;
        }
    }
    // 4. The declaring side following: a suit with both honours under the ace still out.
    const bool declaringSide = !isDefenderActing();
    if (g.trickPosition > 1 && declaringSide) {
        // Passing first keeps this step from naming the same suit twice.
        const Suit both = findSuitBothHonoursAceOut(first);
        if (both != kNoSuit) {
            marks[dchsIndex(both)] = 14;
            // A free first place is used; otherwise the suit goes to second, replacing whatever
            // was there.
            if (first == 0) {
                first = both;
            } else {
                second = both;
            }
        }
    }
    // 5. Another side suit nearly running: the first candidate is decided.
    if (first > 0 && declaringSide && settledAtEntry && !isTrumpSuit(first) &&
        pickSideSuitSeatIsVoidIn()) {
        const Suit other = firstOtherHeldSideSuit(first);
        if (other != kNoSuit && masterSuitNearlyRunning(other)) {
            // curSuit is left on the first candidate for the caller, which sees decided and plays
            // that suit's second card at once, or its only card from a singleton.
            g.curSuit = first;
            decided = 1;
        }
    }
}
