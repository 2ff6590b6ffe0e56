/*
 * Looks through the four suits for one whose cards fit a fixed pattern between the acting hand and
 * its partner, so that notrump play can lead, cash or finesse in it. Most searches hand a test to
 * pickFirstSuit; those that need the suit itself use firstSuitWhere and do their own recording in
 * chosenSuit or the plan fields. Several helpers take no suit and read curSuit, so a test is sound
 * only while curSuit stands on the suit being tried. Current holdings and the hands as dealt are
 * read side by side, which lets a pattern hold after some of its cards have gone.
 */
#include "engine/play/notrump/lead_suit_finders.h"

#include <initializer_list>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/partner_master_elsewhere.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

// The order matters to its two users in opposite ways: findSuitToCashWhenVoid stops at its first
// hit, while findPartnerAceJackNineSuit keeps the last one, so there diamonds beat spades.
constexpr std::initializer_list<Suit> kScanOrder = {kSpades, kHearts, kClubs, kDiamonds};

// The card is with the opponents (curSuit).
bool out(Rank rank) {
    // Takes no suit, so curSuit must already be on the suit meant; outside a suit test, set it
    // under a CurSuitGuard first.
    return !isRankAccountedFor(rank);
}
bool planned() {
    return sidePlannedCurrentSuit();
}
// The acting hand as dealt (workHand).
Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}
int dealtLength(Suit suit) {
    return workHandLength(suit);
}
// The flag picks the depth of the test: true stops at the ace and king, false in dealtAceKingQueen
// asks for the queen as well. Callers that want the queen missing combine the two.
bool dealtAceKing(Suit suit) {
    return ourSideDealtTopHonours(suit, true);
}
bool dealtAceKingQueen(Suit suit) {
    return ourSideDealtTopHonours(suit, false);
}
bool isTopHonour(Rank rank) {
    return rank == kKing || rank == kAce;
}

}  // namespace

// The jack pattern is tried before the queen pattern within a suit. The bar on the opponents' last
// bid strain and the length of seven belong to the jack pattern alone, so a queen-topped suit can
// still be picked without them.
bool findJackOrQueenTopSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank s1 = seatRankIn(suit, 1);
        const Rank p1 = partnerRankIn(suit, 1);
        // J-x opposite lower cards in a fit of seven outside their suit.
        if (suit != theirLastBidStrainIndex() && sideLengthInCurrentSuit() >= 7 &&
            ((s1 == kJack && p1 < kJack) || (p1 == kJack && s1 <= kTen)) && isEquivalentUp(10, 6))
            return true;
        // Q-x opposite the jack or lower.
        return ((s1 == kQueen && p1 <= kJack) || (p1 == kQueen && s1 <= kJack)) &&
               isEquivalentUp(11, 7);
    });
}

bool findLowSuitPartnerVoid() {
    return pickFirstSuit([](Suit suit) {
        const Rank s1 = seatRankIn(suit, 1);
        if (s1 == kNoCard || partnerLengthIn(suit) != 0) return false;
        // A top card below the ten passes at any length, but a ten, jack or queen needs a holding
        // of two at most: Q-4 passes and Q-6-4 does not. A king or ace never counts as low.
        const bool low = s1 < kTen || (s1 <= kQueen && seatLengthIn(suit) <= 2);
        return low && !rhoSuitMark() && !ourSideHasMasterSequence();
    });
}

bool findLongSuitWithTopThreeHonours() {
    return pickFirstSuit(
        [](Suit suit) { return sideLengthInSuit(suit) >= 9 && dealtAceKingQueen(suit); });
}

bool findKingQueenSuitAceOut() {
    return pickFirstSuit([](Suit suit) {
        // The ace is neither hand's top card nor the highest played, so the opponents have it.
        // With the ace ruled out, a queen in second place must lie under the king, so one hand
        // holds both honours. The acting hand must still have a card to lead.
        return seatRankIn(suit, 1) != kNoCard && seatRankIn(suit, 1) != kAce &&
               partnerRankIn(suit, 1) != kAce && playedRank(suit, 1) != kAce &&
               (partnerRankIn(suit, 2) == kQueen || seatRankIn(suit, 2) == kQueen);
    });
}

bool findSingletonAceBesideDoubleton() {
    return pickFirstSuit([](Suit suit) {
        // Four cards have gone, headed by the king with the queen or jack next. Partner's top card
        // is then the other of those two: after K and Q it is the jack, after K and J the queen.
        // The lone ace can be cashed with that card still in partner's doubleton.
        return seatLengthIn(suit) == 1 && seatRankIn(suit, 1) == kAce &&
               playedCountOf(suit) == 4 && playedRank(suit, 1) == kKing &&
               playedRank(suit, 2) > kTen && partnerLengthIn(suit) == 2 &&
               partnerRankIn(suit, 1) >= kJack;
    });
}

bool planKingJackSuitForPartner() {
    const Suit found = firstSuitWhere([](Suit suit) {
        // The missing ace and queen lie around partner's K-J, so the suit is one to lead towards
        // partner's hand.
        return partnerRankIn(suit, 1) == kKing && partnerRankIn(suit, 2) == kJack &&
               partnerLengthIn(suit) >= 4 && lengthWithDummyOf(suit) == 7 && out(kQueen) &&
               out(kAce) && seatRankIn(suit, 3) == kEight;
    });
    if (found == kNoSuit) return false;
    AGlobal& g = sharedGlobal();
    // The plan is stored for partner's seat with planFlag 1, unlike planAceQueenOppositeTenSuit,
    // which stores the acting seat with 0.
    g.planSeat = partnerOf(g.curSeat);
    g.planSuit = found;
    g.planFlag = 1;
    card_action::noteChosenSuit(found);
    return true;
}

// The result and firstSuit are separate answers. When the first search succeeds and the second
// fails, this returns false with firstSuit set and that suit already marked as signalled, so a
// false result does not mean that nothing happened.
bool findPlannedTopHonourSuit(std::int32_t& firstSuit) {
    AGlobal& g = sharedGlobal();
    firstSuit = kNoSuit;
    // A seven-card A-K suit with the acting hand's three small, not yet planned.
    const Suit first = firstSuitWhere([](Suit suit) {
        // Just the third card is held to the ten or lower. The two above it may be honours, since
        // dealtAceKing looks at the side's cards together.
        return lengthWithDummyOf(suit) == 7 && dealtLength(suit) == 3 && dealt(suit, 3) <= kTen &&
               !planned() && dealtAceKing(suit);
    });
    if (first == kNoSuit) return false;
    firstSuit = first;
    {
        // The marking call takes no suit and works on curSuit. The guard's block ends before the
        // second search so that curSuit is back in place by then.
        CurSuitGuard keep;
        g.curSuit = first;
        markSuitSignalledBySide();
    }
    // Another planned A-K-Q suit of eight or more, its jack, ten and nine out.
    return pickFirstSuit([first](Suit suit) {
        return suit != first && dealtLength(suit) == 2 && dealt(suit, 2) <= kNine &&
               lengthWithDummyOf(suit) >= 8 && planned() && dealtAceKingQueen(suit) &&
               out(kJack) && out(kTen) && out(kNine);
    });
}

bool planAceQueenOppositeTenSuit() {
    AGlobal& g = sharedGlobal();
    const Suit found = firstSuitWhere([&g](Suit suit) {
        if (!untouched(suit) || seatLengthIn(suit) < 3 || seatRankIn(suit, 1) != kAce ||
            seatRankIn(suit, 2) != kQueen || partnerLengthIn(suit) < 4 ||
            partnerRankIn(suit, 1) != kTen)
            return false;
        // Set before the call because findSuitToCashOrEstablish takes no suit and works through
        // chosenSuit.
        g.chosenSuit = suit;
        return findSuitToCashOrEstablish(true);
    });
    if (found == kNoSuit) return false;
    // Written again from the search result, so the choice does not depend on what the cash test
    // left in chosenSuit.
    g.chosenSuit = found;
    g.planSuit = found;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

bool findLongAceSuitOfLength(std::int32_t n) {
    return pickFirstSuit([n](Suit suit) {
        // A second card of ten or lower here and a top card of ten or lower opposite leave the
        // king, queen and jack outside both hands. The length must equal n exactly, so a longer
        // fit is not accepted for a smaller n.
        return untouched(suit) && seatLengthIn(suit) >= 5 && seatRankIn(suit, 1) == kAce &&
               seatRankIn(suit, 2) <= kTen && partnerRankIn(suit, 1) <= kTen &&
               lengthWithDummyOf(suit) == n;
    });
}

bool findLongAceSuitWithLowSeconds() {
    // Read before the scan so that the suit chosen earlier is passed over and a second suit is
    // found.
    const Suit chosen = sharedGlobal().chosenSuit;
    return pickFirstSuit([chosen](Suit suit) {
        const bool seatLong = seatLengthIn(suit) >= 5 && seatRankIn(suit, 1) == kAce;
        const bool partnerLong = partnerLengthIn(suit) >= 5 && partnerRankIn(suit, 1) == kAce;
        // The second card is limited in both hands, but the top card opposite the ace is not:
        // A-9-7-5-3 facing K-8-4 passes, with eight cards.
        return suit != chosen && (seatLong || partnerLong) && seatRankIn(suit, 2) <= kNine &&
               partnerRankIn(suit, 2) <= kNine && lengthWithDummyOf(suit) >= 8;
    });
}

bool findPartnerAceFourCardSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank p2 = partnerRankIn(suit, 2);
        const Rank s1 = seatRankIn(suit, 1);
        const int seatCards = seatLengthIn(suit);
        // The ten and jack are single cards, so when partner has one under the ace the acting hand
        // must have the other: A-J-x-x faces the ten, A-10-x-x the jack.
        return partnerLengthIn(suit) == 4 && partnerRankIn(suit, 1) == kAce &&
               (p2 == kTen || p2 == kJack) && seatCards >= 1 && seatCards <= 2 &&
               (s1 == kTen || s1 == kJack);
    });
}

bool findAceJackOppositeTenNineSuit() {
    return pickFirstSuit([](Suit suit) {
        // The king and queen are missing, and the ten or nine can be led through towards partner's
        // A-J.
        return untouched(suit) && partnerLengthIn(suit) == 3 && partnerRankIn(suit, 1) == kAce &&
               partnerRankIn(suit, 2) == kJack && seatLengthIn(suit) == 3 &&
               seatRankIn(suit, 1) == kTen && seatRankIn(suit, 2) == kNine;
    });
}

bool findTwoHonourSuitAceOut() {
    return pickFirstSuit([](Suit suit) {
        // With the ace out, two cards of ten or better in each hand can only be the king, queen,
        // jack and ten, shared two and two, as in K-10 facing Q-J-x. Once the ace is driven out
        // the rest are high.
        return out(kAce) && seatRankIn(suit, 2) >= kTen && partnerRankIn(suit, 2) >= kTen &&
               partnerLengthIn(suit) >= 3 && !planned() && !isSuitNoted();
    });
}

bool chooseLongestKingSuitToDriveAce() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    // countedLongestSuit must have been set by an earlier count; a value outside the four suits
    // ends the search here.
    if (!inSuitRange(longest)) return false;
    {
        CurSuitGuard keep;
        // The tests below take no suit and read curSuit. The guard puts it back on the early
        // returns too, and chosenSuit is written only after they have all passed.
        g.curSuit = longest;
        if (!out(kAce) || !isKingFiveCardSuitWithNine()) return false;
        // Partner keeps an entry in another suit.
        if (!partnerHoldsMasterElsewhere()) return false;
    }
    g.chosenSuit = longest;
    return true;
}

bool findPartnerAceKingJackSuit() {
    return pickFirstSuit([](Suit suit) {
        // A king in second place means the ace is above it, so partner's three cards are exactly
        // A-K-J. With the ten or lower on top here the queen is missing, and a lead from this hand
        // allows a finesse of the jack.
        return untouched(suit) && partnerLengthIn(suit) == 3 && partnerRankIn(suit, 2) == kKing &&
               partnerRankIn(suit, 3) == kJack && seatLengthIn(suit) >= 3 &&
               seatRankIn(suit, 1) <= kTen;
    });
}

bool findKingAfterAcePlayedSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank second = playedRank(suit, 2);
        // The second highest played card must not touch the third: A, Q, 5 passes, while A, Q, J
        // fails because the queen is one above the jack.
        return playedRank(suit, 1) == kAce && (second == kJack || second == kQueen) &&
               second != playedRank(suit, 3) + 1 && partnerLengthIn(suit) >= 2 &&
               partnerRankIn(suit, 1) == kTen && seatRankIn(suit, 1) == kKing;
    });
}

bool chooseSecondCardOfTopHonourSuit() {
    const bool found = pickFirstSuit([](Suit suit) {
        // The ace and king are split between the hands and the queen is out, so the acting hand's
        // second card can only be the jack or ten.
        return isTopHonour(seatRankIn(suit, 1)) && isTopHonour(partnerRankIn(suit, 1)) &&
               seatRankIn(suit, 2) >= kTen && !planned() && out(kQueen) &&
               seatLengthIn(suit) >= 3 && partnerLengthIn(suit) >= 3 &&
               findAceOppositeTenSuitNoEntry(suit);
    });
    // Index 2 leads that jack or ten and keeps the top honour. The index is left alone when no
    // suit is found.
    if (found) sharedGlobal().chosenCardIndex = 2;
    return found;
}

bool findHonourSuitToDriveAce() {
    const Suit chosen = sharedGlobal().chosenSuit;
    return pickFirstSuit([chosen](Suit suit) {
        const Rank s1 = seatRankIn(suit, 1);
        const Rank p1 = partnerRankIn(suit, 1);
        // The queen-or-better and the ten-or-better second card may come from different hands:
        // Q-5-4 facing J-10-3-2 passes, with seven cards. The ace is ruled out of both hands and
        // of the cards played, so it is there to be driven out.
        return suit != chosen && s1 != kNoCard && s1 != kAce && p1 != kAce &&
               playedRank(suit, 1) != kAce && (p1 >= kQueen || s1 >= kQueen) &&
               (partnerRankIn(suit, 2) >= kTen || seatRankIn(suit, 2) >= kTen) &&
               lengthWithDummyOf(suit) >= 7;
    });
}

bool findAceQueenFinesseSuit(std::int32_t minLength) {
    return pickFirstSuit([minLength](Suit suit) {
        const int length = lengthWithDummyOf(suit);
        // With the king out, a queen in second place has the ace above it, so this is A-Q facing
        // small cards. The length must lie between minLength and ten, so a minLength above ten
        // finds nothing. The contract tests come last and turn down a finesse whose loss would be
        // too dear or whose gain is not needed.
        return seatRankIn(suit, 2) == kQueen && seatRankIn(suit, 3) <= kNine &&
               partnerRankIn(suit, 1) <= kNine && out(kKing) && length >= minLength &&
               length <= 10 && !opponentsWouldSetWith(1, false) && !wouldMakeContractWith(0);
    });
}

bool findAceKingSixCardSuit() {
    return pickFirstSuit([](Suit suit) {
        // Two or more cards now and at most two dealt means a doubleton from which nothing has
        // been played. The other top honour is opposite and the side lacks the queen, so the card
        // between partner's top honour and the ten is the jack: A-x facing K-J-10-x, or the same
        // with ace and king exchanged.
        return seatLengthIn(suit) >= 2 && isTopHonour(partnerRankIn(suit, 1)) &&
               partnerRankIn(suit, 3) == kTen && isTopHonour(dealt(suit, 1)) &&
               dealtLength(suit) <= 2 && lengthWithDummyOf(suit) == 6 && !planned() &&
               dealtAceKing(suit) && !dealtAceKingQueen(suit);
    });
}

bool findSingleTopHonourSuit() {
    // Saved before the scans, which move curSuit, so that the suit now being played is passed
    // over.
    const Suit current = sharedGlobal().curSuit;
    // One top honour dealt to the acting hand in a fit of six or seven.
    if (pickFirstSuit([current](Suit suit) {
            return suit != current && untouched(suit) && dealtLength(suit) >= 3 &&
                   isTopHonour(dealt(suit, 1)) && dealt(suit, 2) <= kNine &&
                   partnerRankIn(suit, 2) <= kNine && partnerLengthIn(suit) <= 4 &&
                   (lengthWithDummyOf(suit) == 6 || lengthWithDummyOf(suit) == 7);
        }))
        return true;
    // The queen or king on top in both hands in a fit of seven.
    return pickFirstSuit([current](Suit suit) {
        // Reached only when no suit fits the first pattern, so a diamond suit found there goes
        // ahead of a spade suit that fits here. The king and queen are split between the hands,
        // and the ace, jack and ten are in neither.
        const Rank d1 = dealt(suit, 1);
        const Rank p1 = partnerRankIn(suit, 1);
        return suit != current && untouched(suit) && (d1 == kQueen || d1 == kKing) &&
               (p1 == kQueen || p1 == kKing) && dealt(suit, 2) <= kNine &&
               partnerRankIn(suit, 2) <= kNine && dealtLength(suit) >= 3 &&
               (partnerLengthIn(suit) <= 3 || seatLengthIn(suit) <= 3) &&
               lengthWithDummyOf(suit) == 7;
    });
}

std::int32_t findAceKingJackSuit() {
    const Suit chosen = sharedGlobal().chosenSuit;
    // Gives back the suit itself, or kNoSuit, and not a yes or no; recording it is left to the
    // caller.
    return firstSuitWhere([chosen](Suit suit) {
        const int seatCards = seatLengthIn(suit);
        // The side has the ace, king and jack but not the queen. The limit of four on both hands
        // rules out a long suit opposite a short one.
        return suit != chosen && untouched(suit) && seatCards >= 1 && seatCards <= 4 &&
               lengthWithDummyOf(suit) >= 7 && partnerSuitCount(false) <= 4 && !planned() &&
               dealtAceKing(suit) && !dealtAceKingQueen(suit) && !out(kJack);
    });
}

bool findLongSuitWithIntermediates() {
    return pickFirstSuit([](Suit suit) {
        // Both alternatives need all five honours in the side's hands. A ten in fifth place has
        // A-K-Q-J above it; otherwise four cards of ten or better face a fifth.
        return lengthWithDummyOf(suit) >= 7 &&
               (seatRankIn(suit, 5) == kTen ||
                (seatRankIn(suit, 4) >= kTen && partnerRankIn(suit, 1) >= kTen));
    });
}

bool findSuitToReachPartner() {
    AGlobal& g = sharedGlobal();
    const Suit found = firstSuitWhere([](Suit suit) {
        if (partnerLengthIn(suit) == 0) return false;
        // Counts the cards the opponents cannot hold. With 7 held and 6 played the total is 13 and
        // they have none left; with 7 and 5 it is 12, and the one card out is harmless only if
        // partner has the master.
        const int known = sideLengthInSuit(suit) + playedCountOf(suit);
        if (!(known == 13 || (partnerHoldsMasterIn(suit) && known >= 12))) return false;
        // The acting hand must not hold the master, or the lead might stay here. The card choice
        // stands last so that it runs only for a suit that passed the other tests.
        return heldCountOfCurrentSuit() >= partnerSuitCount(false) && !holdsMasterInSuit(suit) &&
               chooseLowestOrTopInSuit() != 0;
    });
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool findPartnerAceJackFiveSuit() {
    // Ranks are numbered one below their spots, so the five is 4.
    constexpr Rank kFive = 4;
    return pickFirstSuit([](Suit suit) {
        return untouched(suit) && partnerLengthIn(suit) >= 5 && partnerRankIn(suit, 1) == kAce &&
               partnerRankIn(suit, 2) == kJack && seatRankIn(suit, 1) == kNine &&
               seatRankIn(suit, 2) == kEight && seatRankIn(suit, 4) == kFive;
    });
}

bool findAceKingFourOppositeJackSuit() {
    return pickFirstSuit([](Suit suit) {
        const int partnerCards = partnerLengthIn(suit);
        // The king in second place puts the ace above it, so this is A-K and two lower cards
        // facing the jack alone or with one small card. The queen is the honour missing.
        return untouched(suit) && seatLengthIn(suit) == 4 && seatRankIn(suit, 2) == kKing &&
               seatRankIn(suit, 3) <= kTen && partnerCards >= 1 && partnerCards <= 2 &&
               partnerRankIn(suit, 1) == kJack;
    });
}

bool findKingOppositeDealtJackSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank p2 = partnerRankIn(suit, 2);
        // The jack is in the acting hand, so partner's second card is the ten or nine, and the
        // second card here is the other one. The side thus has K, J, 10 and 9 and lacks the ace
        // and queen.
        return untouched(suit) && dealtLength(suit) == 3 && dealt(suit, 1) == kJack &&
               dealt(suit, 2) >= kNine && partnerLengthIn(suit) == 3 &&
               partnerRankIn(suit, 1) == kKing && p2 >= kNine && p2 <= kJack;
    });
}

bool findKingJackTenSuitQueenOut() {
    return pickFirstSuit([](Suit suit) {
        // A card that is not out may be held or already played, so the king, jack and ten need not
        // all still be in hand.
        return out(kAce) && out(kQueen) && !out(kKing) && !out(kJack) && !out(kTen) &&
               (dealt(suit, 2) == kNine || partnerRankIn(suit, 2) == kNine) &&
               lengthWithDummyOf(suit) == 6 && cardAfterCountIsLast();
    });
}

bool findPartnerJackDoubletonSuit() {
    const Suit current = sharedGlobal().curSuit;
    // Belongs to the suit now being played, not to the one being tried: its ace or king must have
    // appeared before any other suit qualifies. It is read before the scan moves curSuit.
    const Rank currentTopPlayed = playedRank(current, 1);
    return pickFirstSuit([current, currentTopPlayed](Suit suit) {
        // A jack in second place means that partner's doubleton has a higher honour above it. The
        // limit of the queen on the second highest card played shows that the ace and king have
        // not both gone.
        return suit != current && partnerLengthIn(suit) == 2 && partnerRankIn(suit, 2) == kJack &&
               seatLengthIn(suit) > 0 && (currentTopPlayed == kKing || currentTopPlayed == kAce) &&
               playedRank(suit, 2) <= kQueen && playedCountOf(suit) < 8 &&
               !opponentShowedOutOf(suit) && sideLengthInSuit(suit) <= 4;
    });
}

bool findSuitToCashWhenVoid() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit : kScanOrder) {
        g.curSuit = suit;
        // These are high cards the acting hand cannot lead to itself, being void, so a way over
        // through another suit is wanted.
        if (seatLengthIn(suit) != 0 || !ourSideHoldsTopCards(false)) continue;
        if (findSuitToCashOrEstablish(true)) return true;
        // Partner's doubleton jack, judged with this suit as the current one.
        if (findPartnerJackDoubletonSuit()) return true;
    }
    return false;
}

bool findPartnerAceKingJackFourSuit() {
    const Suit found = firstSuitWhere([](Suit suit) {
        // Partner's king in second place has the ace above it, so the dealt 9-8 faces A-K-J and
        // one more, with the queen missing.
        return untouched(suit) && dealtLength(suit) == 2 && dealt(suit, 1) == kNine &&
               dealt(suit, 2) == kEight && partnerLengthIn(suit) == 4 &&
               partnerRankIn(suit, 2) == kKing && partnerRankIn(suit, 3) == kJack;
    });
    if (found == kNoSuit) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = found;
    card_action::noteChosenSuit(found);
    return true;
}

bool findKingDoubletonOppositeLongSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank d2 = dealt(suit, 2);
        // Partner's best three cards and the card beside the king all lie between the eight and
        // the jack, so the side holds J, 10, 9 and 8 as well as the king. Only the ace and queen
        // are missing above them.
        return untouched(suit) && dealtLength(suit) == 2 && dealt(suit, 1) == kKing &&
               d2 >= kEight && d2 <= kJack && partnerLengthIn(suit) >= 5 &&
               partnerRankIn(suit, 1) <= kJack && partnerRankIn(suit, 3) >= kEight;
    });
}

bool findPartnerAceJackNineSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    Suit last = kNoSuit;
    // Every suit is looked at; the last that fits wins.
    for (Suit suit : kScanOrder) {
        g.curSuit = suit;
        const Rank p3 = partnerRankIn(suit, 3);
        // All the acting hand's cards must be below partner's third: facing A-J-9-x a top card of
        // eight passes, facing A-J-8-x it must be the seven or lower.
        if (untouched(suit) && partnerLengthIn(suit) >= 4 && partnerRankIn(suit, 1) == kAce &&
            partnerRankIn(suit, 2) == kJack && (p3 == kEight || p3 == kNine) &&
            seatLengthIn(suit) >= 4 && seatRankIn(suit, 1) < p3)
            last = suit;
    }
    if (last == kNoSuit) return false;
    g.chosenSuit = last;
    return true;
}

bool findTwoTopHonoursNoQueenSuit() {
    return pickFirstSuit([](Suit suit) {
        const Rank p2 = partnerRankIn(suit, 2);
        // The ace and king are split and the queen is barred from both second places, so partner's
        // second card and the acting hand's next two are the jack, ten and nine in some order. The
        // queen is the one high card missing.
        return untouched(suit) && partnerLengthIn(suit) == 2 &&
               isTopHonour(partnerRankIn(suit, 1)) && p2 >= kNine && p2 != kQueen &&
               dealtLength(suit) >= 4 && isTopHonour(dealt(suit, 1)) &&
               dealt(suit, 2) != kQueen && dealt(suit, 3) >= kNine;
    });
}

bool findKingOppositeJackEightSuit() {
    const Suit trumps = sharedGlobal().trumpSuit;
    return pickFirstSuit([trumps](Suit suit) {
        // With the ten out, the card between partner's jack and eight can only be the nine, so the
        // king faces J-9-8. Cards of the suit may have been played, which is why the ace is tested
        // here.
        return suit != trumps && seatRankIn(suit, 1) == kKing && partnerRankIn(suit, 1) == kJack &&
               partnerRankIn(suit, 3) == kEight && out(kAce) && out(kTen) && out(kQueen) &&
               lengthWithDummyOf(suit) == 7;
    });
}

bool findKingOppositeJackSevenSuit() {
    const Suit trumps = sharedGlobal().trumpSuit;
    return pickFirstSuit([trumps](Suit suit) {
        // The ace needs no test of its own: the suit is untouched, and neither the king nor the
        // jack on top leaves room for it in the side's hands.
        return suit != trumps && untouched(suit) && seatRankIn(suit, 1) == kKing &&
               partnerRankIn(suit, 1) == kJack && out(kTen) && out(kQueen) &&
               lengthWithDummyOf(suit) == 7;
    });
}

bool isChosenCashSuitSolid() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    // The cash search may replace chosenSuit, so each refusal puts back the value found on entry.
    auto fail = [&g, entry]() {
        g.chosenSuit = entry;
        return false;
    };
    if (!findSuitToCashOrEstablish(true)) return fail();
    // Kept apart because the honour test that follows may move chosenSuit; a hit in that test is a
    // refusal.
    const Suit suit = g.chosenSuit;
    if (!inSuitRange(suit) || !untouched(suit)) return fail();
    if (pickSuitByHonourCombination(false)) return fail();
    if (!dealtAceKingQueen(suit)) return fail();
    if (partnerRankIn(suit, 1) < kQueen || partnerRankIn(suit, 2) > kJack ||
        partnerLengthIn(suit) < 3)
        return fail();
    // Partner has one of the three top honours and the acting hand the other two, so with the jack
    // out the third card here is the ten or nine: A-K-10-x facing Q-x-x.
    if (seatRankIn(suit, 3) < kNine || seatLengthIn(suit) < 4) return fail();
    {
        CurSuitGuard keep;
        g.curSuit = suit;
        if (!out(kJack)) return fail();
    }
    g.chosenSuit = suit;
    return true;
}

bool findQueenThirdSevenCardSuit() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuit([&g](Suit suit) {
        // trumpSuit is heeded only while trumpContract is set. A queen as the third of three cards
        // means the holding is exactly A-K-Q.
        return !(g.trumpContract && suit == g.trumpSuit) && untouched(suit) &&
               sideLengthInSuit(suit) >= 7 && seatLengthIn(suit) == 3 &&
               seatRankIn(suit, 3) == kQueen;
    });
}

bool findThreeHonourSuitJackTenOut() {
    AGlobal& g = sharedGlobal();
    const Suit savedChosen = g.chosenSuit;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Both fields are set because findOtherSuitWithThreeHonours takes no suit and must learn
        // from them which one to look beyond. It comes last in the test, after the cheap card
        // checks.
        g.chosenSuit = suit;
        g.curSuit = suit;
        if (seatLengthIn(suit) >= 4 && ourSideDealtTopHonours(suit, false) &&
            !isRankAccountedForIn(suit, kJack) && !isRankAccountedForIn(suit, kTen) &&
            findOtherSuitWithThreeHonours()) {
            // Sets the four-card suit again, so the result is this suit and not the other one that
            // the search found.
            g.chosenSuit = suit;
            return true;
        }
    }
    // No suit passed, so the caller gets back the choice it came with; the guard does the same for
    // curSuit.
    g.chosenSuit = savedChosen;
    return false;
}
