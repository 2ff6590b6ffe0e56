/*
 * Answers small questions about one or two suits by setting curSeat's cards against partner's, the
 * cards played and the cards still out, and in a few cases writes a choice back. Many helpers take
 * their suit from curSuit, so a test moves the cursor and CurSuitGuard restores it. Choices
 * between a pair start from the suit already in chosenSuit and leave their result in chosenSuit
 * and chosenSuitMemo. Questions about partner's dealt hand load it as the hand under evaluation,
 * and curSeat's hand has to be loaded again before returning.
 */
#include "engine/play/notrump/suit_pair_choices.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

namespace {

constexpr std::initializer_list<Suit> kScanOrder = {kSpades, kHearts, kClubs, kDiamonds};

// The test passes for some suit, judged with curSuit on it; curSuit is put back.
template <class Test>
bool someSuitWhere(Test test) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit : kScanOrder) {
        g.curSuit = suit;
        // The matching suit is not recorded; callers learn only that one exists.
        if (test(suit)) return true;
    }
    return false;
}

bool out(Rank rank) {
    // The suit is not a parameter, so curSuit must already be on the suit meant.
    return !isRankAccountedFor(rank);
}

bool isQueenOrKing(Rank rank) {
    return rank == kQueen || rank == kKing;
}

// Loads the seat's dealt hand as the hand under evaluation, bidderSeat with it.
void evaluateHandOf(Seat seat) {
    AGlobal& g = sharedGlobal();
    // Both seats stay on this hand after the call, which is why callers that look at partner's
    // hand call again for curSeat.
    g.bidderSeat = seat;
    g.workHandSeat = seat;
    loadHandForEvaluation();
    countDealtSuitLengths();
}

}  // namespace

bool chosenSuitPlayable() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!inSuitRange(chosen) || seatLengthIn(chosen) == 0) return false;
    CurSuitGuard keep;
    g.curSuit = chosen;
    return holdsMasterCard() || ourSideHoldsTopCards(false);
}

bool kingQueenCombination() {
    AGlobal& g = sharedGlobal();
    // Each pairing needs two finders to succeed, and the first may have moved chosenSuit by the
    // time the second fails, so the entry value is kept for the false answer.
    const Suit entry = g.chosenSuit;
    // A started suit missing the king and a planned one missing the queen.
    if (findStatSuitMissingRank(kKing) && switchToPlannedSuitMissingRank(kQueen)) return true;
    // The queen missing in a started suit and the king in a planned one.
    if (findStatSuitMissingRank(kQueen) && switchToPlannedSuitMissingRank(kKing) &&
        findStatSuitMissingRank(kQueen))
        return true;
    g.chosenSuit = entry;
    return false;
}

bool currentSuitStillHasHighCards() {
    // One hand with two cards of the ten or better is enough, such as A-J opposite small cards;
    // otherwise each hand needs one, such as the king opposite the ten.
    const bool seconds = seatRank(2) >= kTen || partnerRank(2) >= kTen;
    const bool tops = seatRank(1) >= kTen && partnerRank(1) >= kTen;
    return lengthWithDummy() >= 7 && playedCountOf(sharedGlobal().curSuit) >= 4 &&
           (seconds || tops);
}

bool isKingFiveCardSuitWithNine() {
    // Slots count from the top, so a nine in slot 4 under the king means two of the queen, jack
    // and ten lie between them: K-J-10-9-x fits.
    return lengthWithDummy() == 6 && seatLength() >= 5 && seatRank(1) == kKing &&
           seatRank(4) == kNine && partnerRank(1) >= kTen;
}

bool partnerMemoSuitSolidSequence() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.playMemoSuitD;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    const int n = partnerSuitCount(false);
    if (n < 1) return false;
    int score = 0;
    // Partner's cards touch one another...
    for (int k = 1; k <= n - 1; ++k) {
        if (partnerRank(k + 1) != kNoCard && partnerRank(k + 1) == partnerRank(k) - 1) score += 1;
    }
    // ...and curSeat's top card touching one of them from below spoils the run.
    const Rank seatTop = seatRank(1);
    for (int k = 1; k <= n; ++k) {
        if (seatTop != kNoCard && partnerRank(k) != kNoCard && seatTop == partnerRank(k) - 1)
            score += 2;
    }
    // Partner's Q-J-10 has n = 3, and its two touching pairs score 2, which is n - 1. A singleton
    // has no pairs and needs a score of 0.
    return score == n - 1;
}

bool partnerHasEntryOutside(std::int32_t excludedSuit) {
    return someSuitWhere([excludedSuit](Suit suit) {
        return suit != excludedSuit && partnerHoldsMasterIn(suit) && seatLengthIn(suit) > 0;
    });
}

bool findAceOppositeTenSuitNoEntry(std::int32_t excludedSuit) {
    return someSuitWhere([excludedSuit](Suit suit) {
        // The rank tests read curSuit, which someSuitWhere has put on this suit. The entry
        // question runs a second scan inside this one, and its own guard brings curSuit back. This
        // suit cannot supply that entry, since curSeat holds its ace.
        return suit != excludedSuit && partnerLengthIn(suit) >= 3 &&
               partnerRankIn(suit, 2) == kTen && seatRankIn(suit, 1) == kAce && out(kQueen) &&
               out(kKing) && lengthWithDummyOf(suit) >= 7 && !partnerHasEntryOutside(excludedSuit);
    });
}

bool memoSuitHonourGapTest() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.playMemoSuitB;
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    // K-J or Q-10 has the gap of one. K-10 has a gap of two and passes only when partner's top
    // card is the jack and curSeat has three cards or more.
    const Rank p1 = partnerRank(1);
    // curSeat's honour with a gap of one card below it (or two, partner's top card filling it).
    if (isQueenOrKing(s1) &&
        (s2 == s1 - 2 || (s2 == s1 - 3 && p1 == s2 + 1 && seatLength() >= 3)))
        return true;
    // Partner's honour over curSeat's small cards once the jack or better has gone.
    return isQueenOrKing(p1) && s1 != kNoCard && s1 <= kNine && playedAt(1) >= kJack &&
           out(kAce) && partnerRank(2) >= kTen;
}

bool hasPartnerQueenSecondSuit(std::int32_t excludedSuit) {
    return someSuitWhere([excludedSuit](Suit suit) {
        const Rank s1 = seatRankIn(suit, 1);
        // Partner's queen in slot 2 means its top card is the ace or the king. The bound on
        // curSeat's top card shuts out its ace, so an ace neither played nor with partner is with
        // the opponents.
        return suit != excludedSuit && playedRank(suit, 1) != kAce &&
               partnerLengthIn(suit) >= 3 && partnerRankIn(suit, 2) == kQueen &&
               s1 != kNoCard && s1 <= kKing;
    });
}

bool hasBlockedDoubletonSuit() {
    return someSuitWhere([](Suit suit) {
        const int played = playedCountOf(suit);
        // Both cards of the doubleton are honours, yet a higher one has been played: Q-J with the
        // king among five played cards passes, while A-K never can.
        return seatLengthIn(suit) == 2 && seatRankIn(suit, 2) >= kJack &&
               seatRankIn(suit, 1) < playedRank(suit, 1) && partnerLengthIn(suit) <= 1 &&
               played >= 4 && played <= 7 && !ourSideHasMasterSequence();
    });
}

bool hasSecondLongSuitBesidesEvaluated() {
    AGlobal& g = sharedGlobal();
    const Suit evaluated = handPlayEvaluation(false);
    if (!inSuitRange(evaluated)) return false;
    {
        // The cursor is needed only for the plan test; the later tests take their suit as an
        // argument.
        CurSuitGuard keep;
        g.curSuit = evaluated;
        if (!sidePlannedCurrentSuit()) return false;
    }
    if (!ourSideDealtTopHonours(evaluated, false)) return false;
    const Suit longest = g.countedLongestSuit;
    return inSuitRange(longest) && longest != evaluated && dummyOriginalLengthOf(longest) >= 5 &&
           lengthWithDummyOf(longest) >= 9;
}

bool bestMarkedSuitPartnerKingTest() {
    const Suit best = bestMarkedSuit();
    if (!inSuitRange(best)) return false;
    // The ace-suit search comes last because it leaves its find in chosenSuit; the earlier
    // conditions stop it from running when they fail.
    return partnerRankIn(best, 2) == kKing && lacksMasterOutsideSuit(best, false) &&
           workHandLength(best) <= 1 && partnerLengthIn(best) >= 6 && findLongAceSuitOfLength(7);
}

bool longSuitsPairEntryTest() {
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!longSuitsPattern(a, b) || partnerLengthIn(a) != 0) return false;
    // Just one of the two suits may carry the master, and the entry question then leaves out the
    // other. Masters in both or in neither answer false. Partner's void is asked of the first suit
    // only.
    if (holdsMasterInSuit(a) && !holdsMasterInSuit(b) && !lacksMasterOutsideSuit(b, false))
        return true;
    return holdsMasterInSuit(b) && !holdsMasterInSuit(a) && !lacksMasterOutsideSuit(a, false);
}

std::int32_t firstNotedSuit() {
    const AGlobal& g = sharedGlobal();
    // Diamonds come before clubs here, unlike in kScanOrder. The first flag set wins, so the order
    // decides the answer when several suits are noted.
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (g.suitFlagsF[suit] != 0) return suit;
    }
    return kNoSuit;
}

bool chooseLongSuitsPairSuit() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!longSuitsPattern(a, b)) return false;
    const Suit shortSuit = g.chosenSuit == a ? b : a;
    // When chosenSuit is one of the pair, longSuit is that suit; when it is neither, shortSuit is
    // a and longSuit is b. The names describe the roles tested below, not measured lengths.
    const Suit longSuit = shortSuit == a ? b : a;
    if (holdsMasterInSuit(shortSuit) || seatLengthIn(shortSuit) > 1 ||
        partnerLengthIn(shortSuit) != 0 || !holdsMasterInSuit(longSuit))
        return false;
    CurSuitGuard keep;
    g.curSuit = longSuit;
    // Used as a slot number, the count reads the last card: A-K-10 gives the ten and passes, while
    // A-K-9 needs the plan or the note.
    const bool lowCardHigh = seatRank(heldCountOfCurrentSuit()) >= kTen;
    if (!(lowCardHigh || sidePlannedCurrentSuit() || isSuitNoted())) return false;
    g.chosenSuit = longSuit;
    g.chosenSuitMemo = longSuit;
    return true;
}

bool chooseLongSuitOfPairToEstablish(std::int32_t suitA, std::int32_t suitB) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suitA) || !inSuitRange(suitB)) return false;
    const Suit entryCur = g.curSuit;
    const Suit entryChosen = g.chosenSuit;
    // The suit not chosen is the one tested; if neither is chosen, that is suitA.
    const Suit under = g.chosenSuit == suitA ? suitB : suitA;
    const Suit other = under == suitA ? suitB : suitA;
    g.curSuit = under;
    const int held = heldCountOfCurrentSuit();
    // With five held and four played, 13 - 4 - 5 leaves four elsewhere, and 5 > 4 passes; with
    // three played it is 5 against 5 and fails. The other suit must have a card in slot held, so
    // it may not be shorter. The cash-or-establish search is consulted only when suitA is under
    // test.
    const bool establishes =
        !ourSideHasMasterSequence() && seatRankIn(other, held) != kNoCard &&
        partnerLengthIn(under) == 0 && held > 13 - playedCountOf(under) - held &&
        !opponentsWouldSetWith(held - 1, false) &&
        (under != suitA || !findSuitToCashOrEstablish(true));
    // No guard is used, because success leaves curSuit on the suit; failure therefore has to put
    // both fields back by hand.
    if (!establishes) {
        g.curSuit = entryCur;
        g.chosenSuit = entryChosen;
        return false;
    }
    g.chosenSuit = under;
    g.chosenSuitMemo = under;
    markSuitSignalledBySide();
    g.suitChoiceFlags[1] = 1;
    return true;
}

std::int32_t strictlyLongestWorkSuit() {
    return longestSuit();
}

std::int32_t partnerStrictlyLongestSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return kNoSuit;
    CurSuitGuard keep;
    evaluateHandOf(partnerOf(seat));
    // The answer is taken before curSeat's hand is loaded again, since that load replaces the hand
    // it is measured on.
    const Suit longest = strictlyLongestWorkSuit();
    evaluateHandOf(seat);
    return longest;
}

void choosePartnerTwoSuiterSuit(std::int32_t fallbackSuit, bool& found) {
    AGlobal& g = sharedGlobal();
    // Both finders answer with a strain character, '0' standing for none, so strainIndex has to
    // turn it into a suit number before the range checks.
    const Suit b = strainIndex(equalTwoSuiterTopSuit());
    const Suit c = strainIndex(firstOtherSuitWithTen());
    Suit choice = kNoSuit;
    // The top honours as dealt to the partnership, not to partner's hand alone: partner's
    // A-Q-x-x-x opposite the leader's king runs as well as partner's own A-K-Q.
    const auto aceKing = [](Suit x) { return ourSideDealtTopHonours(x, true); };
    if (inSuitRange(b) && inSuitRange(c) && b != c && aceKing(b) && aceKing(c)) {
        // The cards the side holds and the ones played; the fewer out, the sooner it runs.
        const auto known = [](Suit x) { return sideLengthInSuit(x) + playedCountOf(x); };
        const auto topThree = [](Suit x) { return ourSideDealtTopHonours(x, false); };
        // More known cards means fewer out: b with nine held and two played has two out, c with
        // eight and one has four, so b is chosen if it has A-K-Q.
        if (topThree(b) && known(c) < known(b)) {
            choice = b;
        } else if (topThree(b) && known(b) < known(c)) {
            choice = c;
        } else if (known(b) == known(c)) {
            // At equal counts, A-K-Q in both suits or in neither leaves no choice, and the
            // fallback suit is used.
            if (topThree(b) && !topThree(c)) choice = b;
            if (topThree(c) && !topThree(b)) choice = c;
        }
    }
    if (choice != kNoSuit) {
        // found is set but never cleared here, so the caller must start it at false.
        found = true;
        g.curSuit = choice;
    } else {
        g.curSuit = fallbackSuit;
    }
}

bool partnerTwoSuiterChoice() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    CurSuitGuard keep;
    bool found = false;
    evaluateHandOf(partnerOf(seat));
    if (equalTwoSuiterTopSuit() != '0') choosePartnerTwoSuiterSuit(g.curSuit, found);
    // Runs whether or not a suit was found, so curSeat's hand is loaded again on both paths. The
    // guard then drops the suit left in curSuit, and only found survives.
    evaluateHandOf(seat);
    return found;
}
