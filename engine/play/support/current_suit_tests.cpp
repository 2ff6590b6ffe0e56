/*
 * Answers yes-or-no and which-suit questions by weighing the cards of the seat under the cursor,
 * its partner and dummy against those already played. The functions work through shared state:
 * many helpers take no suit and read curSuit, so a test on another suit first moves the cursor
 * there, usually under a CurSuitGuard. Searches run from suit 1 to suit 4, so where one stops at
 * its first hit the lower suit wins. Some functions also write chosenSuit, the card indexes or
 * play memos, and a few of those writes remain even when the answer is false.
 */
#include "engine/core/honours.h"
#include "engine/play/support/current_suit_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"

namespace {

// holdsMasterCard takes no suit, so the cursor is moved to the suit asked about for the length of
// the call.
bool holdsMasterOf(Suit suit) {
    CurSuitGuard guard;
    sharedGlobal().curSuit = suit;
    return holdsMasterCard();
}

Rank dummyRank(int slot) {
    return heldRank(dummySeat(), sharedGlobal().curSuit, slot);
}

}  // namespace

bool isSuitNoted() {
    const AGlobal& g = sharedGlobal();
    // An out-of-range curSuit is replaced before indexing, so the array is read at a valid suit.
    return g.suitFlagsF[inSuitRange(g.curSuit) ? g.curSuit : kDiamonds] != 0;
}

std::int32_t playedRunBelowAce() {
    if (playedAt(1) != kAce) return 0;
    Rank run = kAce;
    // Played cards are read from the highest down, and the run stops at the first gap: with ace,
    // king and jack played, the king extends it, the jack does not, and the king is returned.
    for (int slot = 2; slot <= 13 && playedAt(slot) == run - 1; ++slot) run = playedAt(slot);
    return run;
}

bool ourSideShortInChosenSuit() {
    return lengthWithDummyOfChosen() <= 6;
}

std::int32_t dummyFirstVoidSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.dummyHeldCounts[suit] == 0) return suit;
    }
    return 0;
}

std::int32_t combinedLengthLessOwn(bool useChosen) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    if (useChosen) g.curSuit = g.chosenSuit;
    // Both lengths are as dealt and both read curSuit, so the cursor moves first: seven combined
    // with four of its own gives 3.
    return lengthWithDummy() - currentSuitLengthAtDeal();
}

bool takeEstablishSuitTopCard() {
    AGlobal& g = sharedGlobal();
    // These two writes come before the test because seatLength reads curSuit; they stay in force
    // when the answer is false, while chosenCardIndex changes only on success.
    g.curSuit = g.establishSuit;
    g.curCardIndex = 1;
    if (g.establishSuit == 0 || seatLength() == 0) return false;
    g.chosenCardIndex = 1;
    return true;
}

std::int32_t ledSuitIfSingleLeft() {
    const AGlobal& g = sharedGlobal();
    // The range test also protects the index into actingHeldCounts below.
    if (g.actingLetter != g.leaderLetter || !inSuitRange(g.ledCardSuit)) return 0;
    return g.actingHeldCounts[g.ledCardSuit] == 1 ? g.ledCardSuit : 0;
}

bool theirSuitHeldAndMostlyPlayed() {
    AGlobal& g = sharedGlobal();
    const Suit suit = strainIndex(theirSavedCallD(kCallStrain));
    if (!inSuitRange(suit)) return false;
    CurSuitGuard guard;
    g.curSuit = suit;
    const std::int32_t held = heldCountOfCurrentSuit();
    // Held and played cards must reach 12, so at most one card of the suit lies elsewhere: 2 held
    // with 10 played passes, 2 with 9 does not.
    return held > 0 && held + playedCountInSuit(false) > 11;
}

bool threeSuitsVoidOrSingleMaster() {
    if (!pickPlannedSuitWithLowCard()) return false;
    int count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = seatLengthIn(suit);
        // A void counts, and so does a lone card that is the master; exactly three suits must
        // count, so a hand where all four do fails too.
        if (n == 0 || (n == 1 && holdsMasterOf(suit))) ++count;
    }
    return count == 3;
}

bool dummyWinsForFollowPlan() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.contractDeclarer)) return false;
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    // followSuitPlan works from the cursor, so seat and suit are moved to declarer and the suit of
    // the winning card, then both put back by hand. A return added in between would leave the
    // cursor displaced. The plan is consulted only when dummy holds the winning card.
    g.curSeat = g.contractDeclarer;
    g.curSuit = g.trickWinningCard.suit;
    const bool answer = g.trickWinningCard.seat == dummySeat() && followSuitPlan();
    g.curSeat = seat;
    g.curSuit = suit;
    return answer;
}

bool seatTopCardOverDummy() {
    const AGlobal& g = sharedGlobal();
    const int n = seatLength();
    const Rank s1 = seatRank(1);
    // 1. Short under dummy's top cards.
    if (n <= 2 && s1 < dummyRank(2)) return false;
    if (n == 1 && s1 < dummyRank(1)) return false;
    // 2. Dummy holds the suit, no more cards than the seat unless dummy's lowest is beaten.
    const std::int32_t d = dummyHeldCount(true);
    const std::int32_t a = heldCountOfCurrentSuit();
    if (d == 0) return false;
    // Past the void test, a seat longer than dummy fails and a shorter one passes. With equal
    // lengths, say three each, dummy's third card must be below the seat's top card.
    if (d != a && a >= d) return false;
    if (d == a && dummyRank(d) >= s1) return false;
    // 3. Not with the master.
    if (holdsMasterCard()) return false;
    // 4. The acting seat plays straight after dummy.
    constexpr char kAfter[][2] = {{'N', 'E'}, {'E', 'S'}, {'S', 'W'}, {'W', 'N'}};
    // Each pair is dummy's letter and the seat next in clockwise order; any other placing of the
    // acting seat fails.
    for (const auto& pair : kAfter) {
        if (g.dummyLetter == pair[0] && g.actingLetter == pair[1]) return true;
    }
    return false;
}

bool compareSecondCardsWithDummy() {
    if (heldCountOfCurrentSuit() != dummyHeldCount(true)) return false;
    const Rank s1 = seatRank(1);
    // With equal lengths the ace asks for the better second card, the king or queen for the worse
    // one: A-J facing dummy's Q-10 passes, and so does K-9 facing A-J. Any other top card answers
    // false.
    if (s1 == kAce) return dummyRank(2) < seatRank(2);
    return (s1 == kKing || s1 == kQueen) && seatRank(2) < dummyRank(2);
}

bool sideLacksTopCardsWithCardsOut() {
    // A total of 13 means no card of the suit is out. With 4 held, 3 in dummy and 5 played the
    // total is 12, one card is out and the honours decide.
    if (heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) > 12) {
        return false;
    }
    return !ourSideHoldsTopCards(false);
}

bool trumpTenaceWithFourTrumps() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    const Suit t = g.trumpSuit;
    // 1. The five top trumps: played, or in partner's or the seat's top five.
    int sum = 0;
    {
        CurSuitGuard guard;
        g.curSuit = t;
        for (Rank r = kAce; r >= kTen; --r) sum += highCardPlayedInSuit(r) ? 1 : 0;
    }
    for (int slot = 1; slot <= 5; ++slot) {
        // Five slots are enough, since only five ranks are ten or higher. With ace and king
        // played, queen and ten in the seat and the jack with partner, the sum is 2 + 2 + 1 = 5.
        sum += partnerRankIn(t, slot) >= kTen ? 1 : 0;
        sum += seatRankIn(t, slot) >= kTen ? 1 : 0;
    }
    // 2. All five accounted for once.
    if (sum != 5) return false;
    // 3. A tenace on top in either hand, four trumps dealt to the seat.
    const bool tenace =
        (partnerRankIn(t, 1) != kNoCard && partnerRankIn(t, 1) == partnerRankIn(t, 2) + 2) ||
        (seatRankIn(t, 1) != kNoCard && seatRankIn(t, 1) == seatRankIn(t, 2) + 2);
    if (!tenace || workHandLength(t) != 4) return false;
    // 4. Fewer than ten tricks planned.
    return g.planTrickTarget < 10;
}

bool hasTenaceSideSuitBesideTwoSolid() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // 1. Side suits planned or noted with the top three honours dealt to the side.
    int solid = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.chosenSuit) continue;
        g.curSuit = suit;
        // The planned and noted tests read curSuit, whereas the honours test is given the suit;
        // both must speak of the same one.
        if ((sidePlannedCurrentSuit() || isSuitNoted()) && ourSideDealtTopHonours(suit, false)) {
            ++solid;
        }
    }
    // 2. Exactly two of them.
    if (solid != 2) return false;
    // 3. Another side suit with a tenace on top, the jack and ten accounted for.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.chosenSuit) continue;
        g.curSuit = suit;
        const Rank s1 = seatRank(1);
        const Rank s2 = seatRank(2);
        // The tenace must be ace-queen, king-jack or queen-ten, because the lower card may not be
        // below the ten. An empty third slot ranks below the nine, so a hand with two cards meets
        // that condition.
        if (isRankAccountedFor(kJack) && isRankAccountedFor(kTen) && cardAfterCountIsLast() &&
            (partnerRank(3) <= kNine || seatRank(3) <= kNine) && s1 == s2 + 2 && s2 >= kTen) {
            return true;
        }
    }
    return false;
}

bool masterPlanSuitWithLowSideSuit() {
    AGlobal& g = sharedGlobal();
    // 1. The master of the planned suit, without the queen third.
    if (!holdsMasterCard() || g.planSuitCount != g.chosenSuit || seatRank(3) == kQueen) {
        return false;
    }
    // 2. A low side suit the opponents have not ruffed, not yet run down.
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.chosenSuit) continue;
        g.curSuit = suit;
        // An opponent's void matters only while a trump may still be out to ruff with; in notrump,
        // or once trumps are accounted for, the suit stays eligible.
        if (g.trumpContract && !trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()) continue;
        if (partnerRank(1) > kTen || seatRank(1) > kTen) continue;
        const int played = playedCountInSuit(false);
        const bool shortHand = seatLength() <= 1 || partnerLength() <= 1;
        // Up to seven played cards pass in any case; exactly eight pass only if one of the two
        // hands is down to one card or none, and nine never pass.
        if (played < 8 || (shortHand && played < 9)) return true;
    }
    return false;
}

bool otherSuitWhenTwoSuited(bool useTrumps) {
    AGlobal& g = sharedGlobal();
    // chosenSuit is overwritten before any test, so with useTrumps it stays on the trump suit when
    // the answer is false.
    if (useTrumps) g.chosenSuit = g.trumpSuit;
    const Suit base = g.chosenSuit;
    if (!inSuitRange(base) || seatLengthIn(base) == 0) return false;
    Suit other = 0;
    int others = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == base || seatLengthIn(suit) == 0) continue;
        other = suit;
        ++others;
    }
    if (others != 1) return false;
    g.chosenSuit = other;
    return true;
}

bool fewStoppedSuits() {
    int count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int own = workHandLength(suit);
        const int partner = partnerLengthIn(suit);
        const bool kingGuarded =
            own >= 3 && partner >= 3 &&
            (workHandRank(suit, 1) == kKing || workHandRank(suit, 2) == kKing ||
             partnerRankIn(suit, 1) == kKing || partnerRankIn(suit, 2) == kKing);
        // A suit counts when both hands have three or more with a king among the top two cards of
        // either, or when both have two or fewer. The answer is true when at least two suits do
        // not count.
        if (kingGuarded || (own <= 2 && partner <= 2)) ++count;
    }
    return count < 3;
}

bool aceSuitFitsChosenSuit() {
    const AGlobal& g = sharedGlobal();
    const char t = g.callStrain;
    const Suit aceSuit = findAceSuitAgainstDummy();
    // The letter t stands for no ace suit; it matches no case below, so the answer is then false.
    const char a = aceSuit == 0 ? 't' : strainChar(aceSuit);
    switch (g.chosenSuit) {
        case kSpades:
            return ((t == 'd' || t == 'h') && a == 'c') || (t == 'c' && a == 'd');
        case kHearts:
            return ((t == 'd' || t == 's') && a == 'c') || (t == 'c' && a == 'd');
        case kClubs:
            return (t == 'd' || t == 's' || t == 'h') && a == 'd';
        case kDiamonds:
            return ((t == 's' || t == 'h') && a == 'c') || (t == 'c' && a == 'h');
        default:
            return false;
    }
}

bool seatOrPartnerHasEntry() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (countMastersOfSeat() == 0 && !partnerCanWinElsewhere(true)) return false;
    // The chosen suit is put back only on the successful path; after a false answer it is whatever
    // the two calls left. Partner is asked only when the seat has no master.
    g.chosenSuit = chosen;
    return true;
}

bool memoSuitLongerThanChosen() {
    AGlobal& g = sharedGlobal();
    // The length is taken before the pick so that it belongs to the old suit; an equally long new
    // suit answers false.
    const std::int32_t before = sideLengthInSuit(g.chosenSuit);
    if (pickSuitByMemo(g.chosenSuit) == 0) return false;
    return sideLengthInSuit(g.chosenSuit) > before;
}

bool dummyMasterJustAboveDoubleton() {
    const AGlobal& g = sharedGlobal();
    if (isTrumpSuit(g.curSuit) || !dummyHoldsMaster()) return false;
    // For example, dummy's king is the master and the seat holds the queen and one other card.
    return dummyRank(1) == seatRank(1) + 1 && seatLength() == 2;
}

bool dummyTopSequence(std::int32_t& rank) {
    rank = 0;
    const Rank d1 = dummyRank(1);
    if (d1 == kNoCard) return false;
    int slot = 1;
    while (slot < 13 && dummyRank(slot + 1) != kNoCard &&
           dummyRank(slot + 1) == dummyRank(slot) - 1) {
        ++slot;
    }
    if (slot == 1 && d1 != kAce) return false;
    // From K-Q-J-8 the run ends at slot 3, rank becomes the eight and the seat's top card must be
    // below the jack. A lone ace is accepted as a run but leaves rank at 0; any other lone top
    // card has already failed.
    if (slot > 1) rank = dummyRank(slot + 1);
    return seatRank(1) < dummyRank(slot);
}

bool partnerAceTenaceTest() {
    AGlobal& g = sharedGlobal();
    const Rank p2 = partnerRank(2);
    if (partnerLength() < 3 || partnerRank(1) != kAce || (p2 != kTen && p2 != kNine)) return false;
    // The ten and nine must be split: partner's A-10 needs the seat's nine on top, partner's A-9
    // needs its ten. Both king and queen must still be unaccounted for.
    if (seatRank(1) != (p2 == kTen ? kNine : kTen)) return false;
    if (isRankAccountedFor(kQueen) || isRankAccountedFor(kKing)) return false;
    g.playMemoI = g.curSuit;
    g.playRuleFlagF = 1;
    return true;
}

bool leadThroughWithoutCash() {
    // The search for a suit to cash or establish runs only after a suit to lead through was found.
    return findSuitToLeadThrough() && !findSuitToCashOrEstablish(true);
}
