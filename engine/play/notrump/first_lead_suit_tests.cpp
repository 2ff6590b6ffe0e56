/*
 * Tests the pair's holdings suit by suit for patterns that justify a notrump lead, and in a few
 * cases also fixes the card and the plan. A scan asks its predicate about one suit at a time, and
 * helpers that take no suit argument answer for the suit the scan stands on. A match is normally
 * handed back through chosenSuit, so a later search can overwrite it and a caller must use it
 * first; the planning searches also write planSuit and planSeat for later leads. Tests that look
 * at one particular suit move curSuit there under a CurSuitGuard. Holdings are read by slot, slot
 * 1 being the highest card, and an empty slot reads as kNoCard, which ranks below the real cards.
 */
#include "engine/play/notrump/first_lead_suit_tests.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The loops over this list count suits or look for one match, so the order does not affect their
// results. What matters is that the four suits appear once each.
constexpr std::initializer_list<Suit> kScanOrder = {kSpades, kHearts, kClubs, kDiamonds};

bool out(Rank rank) {
    return !isRankAccountedFor(rank);
}
bool isTopHonour(Rank rank) {
    return rank == kKing || rank == kAce;
}
// The acting hand as dealt (workHand).
Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}
bool isTrumps(Suit suit) {
    return suit == sharedGlobal().trumpSuit;
}
// The pair's cards of curSuit and the played ones.
int accountedInCurrentSuit() {
    // Thirteen minus this sum is what the opponents still hold: with 8 cards in the pair's hands
    // and 4 played, the sum is 12 and one card is out.
    return sideLengthInCurrentSuit() + playedCountOf(sharedGlobal().curSuit);
}
Rank lowestOf(Seat seat, Suit suit) {
    // Slots run from high to low, so the slot numbered by the length holds the lowest card. A void
    // yields kNoCard, which a "greater than" test against a real card then passes.
    const int length = holdingLength(seat, suit);
    return length == 0 ? kNoCard : heldRank(seat, suit, length);
}
bool rankPlayed(Suit suit, Rank rank) {
    // The played cards fill the slots from 1 without gaps, so the first empty slot ends the
    // search.
    for (int slot = 1; slot <= 13 && playedRank(suit, slot) != kNoCard; ++slot) {
        if (playedRank(suit, slot) == rank) return true;
    }
    return false;
}

}  // namespace

bool findAceQueenOppositeThreeSmall() {
    // Partner's three cards are headed by the nine at best and the leader's top two are A-Q, so
    // the king is in neither hand.
    return pickFirstSuit([](Suit suit) {
        return untouched(suit) && seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) == kQueen &&
               partnerLengthIn(suit) == 3 && partnerRankIn(suit, 1) <= kNine;
    });
}

bool findSixCardHonourSuit() {
    AGlobal& g = sharedGlobal();
    // Saved before the scan, because inside the predicate curSuit is the suit being scanned.
    const Suit callerSuit = g.curSuit;
    return pickFirstSuit([&g, callerSuit](Suit suit) {
        // Partner's fourth card must be the seven, so partner has at least four. With six cards
        // together the split is two opposite four, or one opposite five. The ace being out, the
        // leader's top card is the king or queen.
        if (lengthWithDummy() != 6 || !untouched(suit) || !out(kAce) || !out(kJack) ||
            seatLengthIn(suit) > 2 || seatRankIn(suit, 1) < kQueen || seatRankIn(suit, 2) > kTen ||
            partnerRankIn(suit, 4) != kSeven)
            return false;
        // The honour test skips the caller's suit when it leads.
        g.chosenSuit = callerSuit;
        return pickSuitByHonourCombination(false);
    });
}

bool findRunningSuitThatMakesContract() {
    return pickFirstSuit([](Suit) {
        // At most one card of the suit may still be with the opponents. The contract test then
        // asks about partner's count plus one: a count of 4 asks whether 5 more tricks are enough.
        return accountedInCurrentSuit() >= 12 && ourSideHoldsTopCards(false) &&
               wouldMakeContractWith(partnerSuitCount(false) + 1);
    });
}

bool findQueenJackTenNineBlock() {
    const Suit found = firstSuitWhere([](Suit suit) {
        // Takes the card reader as a parameter so that the same four-card test serves the acting
        // hand as dealt and partner's hand.
        auto exactlyQueenToNine = [](auto card) {
            return card(1) == kQueen && card(2) == kJack && card(3) == kTen && card(4) == kNine &&
                   card(5) == kNoCard;
        };
        auto dealtCard = [suit](int slot) { return dealt(suit, slot); };
        auto partnerCard = [suit](int slot) { return partnerRankIn(suit, slot); };
        if (exactlyQueenToNine(dealtCard) && partnerLengthIn(suit) <= 2 &&
            partnerRankIn(suit, 1) <= kEight)
            return true;
        // The mirrored case is stricter on length: the acting hand must have been dealt exactly
        // two small cards, while above partner may also have one or none.
        return exactlyQueenToNine(partnerCard) && workHandLength(suit) == 2 &&
               dealt(suit, 1) <= kEight;
    });
    if (found == kNoSuit) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = found;
    card_action::noteChosenSuit(found);
    return true;
}

bool findHonourDoubletonToUnblock() {
    const Suit found = firstSuitWhere([](Suit suit) {
        // Both cards of the doubleton are queen or better, such as K-Q, and a suit the side has
        // already planned is passed over so that its plan is not replaced.
        return ourSideDealtTopHonours(suit, false) && workHandLength(suit) == 2 &&
               dealt(suit, 1) >= kQueen && dealt(suit, 2) >= kQueen && lengthWithDummy() >= 5 &&
               !sidePlannedCurrentSuit();
    });
    if (found == kNoSuit) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = found;
    // The plan belongs to the leader. planFlag is not written here and keeps its earlier value.
    g.planSeat = g.curSeat;
    g.planSuit = found;
    return true;
}

bool findLongSuitThatMakesContract() {
    return pickFirstSuit([](Suit suit) {
        if (lengthWithDummy() < 10 || !ourSideDealtTopHonours(suit, false) ||
            cardAfterCountIsLast())
            return false;
        const AGlobal& g = sharedGlobal();
        const bool lacks = partnerLacksCardAtCount();
        const bool declarer = g.curSeat == g.contractDeclarer;
        // When partner lacks the card, declarer on lead takes heldCountOfCurrentSuit and dummy
        // takes dummyHeldCount, the same pairing partnerCanFollowBelowTopCard uses for the
        // leader's own hand. When partner has the card the two are swapped, which gives partner's
        // count.
        const int n = lacks == declarer ? heldCountOfCurrentSuit() : dummyHeldCount(true);
        // The leader's ace of this suit would otherwise count twice, in n and among the aces: n =
        // 6 with three aces, one of them this one, asks about 6 + 3 - 1 = 8 tricks.
        const int ownAce = seatRankIn(suit, 1) == kAce ? 1 : 0;
        return wouldMakeContractWith(n + countPartnershipAces() - ownAce);
    });
}

bool planAceQueenDoubletonOppositeKing() {
    AGlobal& g = sharedGlobal();
    const Suit found = firstSuitWhere([&g](Suit suit) {
        // These tests pin partner's suit down. The second and third cards must lie above the
        // eight, the leader has the ace and queen, and the jack is excluded, so partner holds
        // K-10-9-8 and at least one lower card.
        if (!untouched(suit) || seatLengthIn(suit) != 2 || seatRankIn(suit, 1) != kAce ||
            seatRankIn(suit, 2) != kQueen || partnerRankIn(suit, 1) != kKing ||
            partnerRankIn(suit, 5) == kNoCard || partnerRankIn(suit, 4) != kEight ||
            partnerRankIn(suit, 2) == kJack)
            return false;
        // The cash test makes its own choice in chosenSuit, so the suit is set before the call and
        // set again from the scan's result afterwards.
        g.chosenSuit = suit;
        return findSuitToCashOrEstablish(true);
    });
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    g.planSuit = found;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 0;
    card_action::noteChosenSuit(found);
    return true;
}

// The first scan covers the suits completely before the second begins, so a singleton master
// opposite a void is preferred even when another suit earlier in the scan would pass the second
// test.
bool findSingletonMasterToCash() {
    // A singleton master opposite partner's void.
    if (pickFirstSuit([](Suit suit) {
            return !isTrumps(suit) && seatLengthIn(suit) == 1 && holdsMasterCard() &&
                   partnerLengthIn(suit) == 0 && !partnerCanWinElsewhere(false);
        }))
        return true;
    // A singleton beside the side's top cards.
    return pickFirstSuit([](Suit suit) {
        // In notrump the singleton is accepted only if findSuitWithMasterForPlay names no suit; a
        // trump contract skips that condition.
        return !isTrumps(suit) && seatLengthIn(suit) == 1 && ourSideHoldsTopCards(false) &&
               !partnerCanWinElsewhere(false) &&
               (sharedGlobal().trumpContract || findSuitWithMasterForPlay(suit) <= 0);
    });
}

bool findSuitSeatRunsAlone() {
    return pickFirstSuit([](Suit suit) {
        if (isTrumps(suit) || seatLengthIn(suit) == 0 || partnerLengthIn(suit) != 0 ||
            partnerCanWinElsewhere(false))
            return false;
        // Partner is void, so the leader's cards and the played ones are all the side can account
        // for. At 13 the opponents have none left; at 12 their last card falls under the leader's
        // master.
        const int known = heldCountOfCurrentSuit() + playedCountOf(suit);
        return known == 13 || (known == 12 && holdsMasterCard());
    });
}

bool findKingQueenFourCardSuitAceOut() {
    return pickFirstSuit([](Suit suit) {
        // Both hands are headed by the queen or better with the ace in neither, so one has the
        // king and the other the queen. Each needs a second card and the total is four, which
        // makes it K-x opposite Q-x.
        return !isRankAccountedForIn(suit, kAce) && untouched(suit) && dealt(suit, 1) >= kQueen &&
               dealt(suit, 2) != kNoCard && partnerRankIn(suit, 1) >= kQueen &&
               partnerRankIn(suit, 2) != kNoCard && lengthWithDummyOf(suit) == 4;
    });
}

bool findPartnerAceQueenTenSuit() {
    return pickFirstSuit([](Suit suit) {
        // Partner's third card may be the ten or the nine, and the leader needs the nine or
        // better. There is no untouched test, so the suit still qualifies after it has been
        // played.
        const Rank p3 = partnerRankIn(suit, 3);
        return partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) == kQueen &&
               (p3 == kNine || p3 == kTen) && seatRankIn(suit, 1) >= kNine;
    });
}

bool findMiddleHonourSuit(bool allowShorter) {
    const int seatMin = allowShorter ? 3 : 4;
    const int partnerMin = allowShorter ? 2 : 3;
    return pickFirstSuit([seatMin, partnerMin](Suit suit) {
        // The leader's top two cards lie between the ten and the queen, and so does partner's top
        // card. The pair therefore holds exactly Q, J and 10 of the honours, two opposite one, and
        // lacks the ace and king.
        const Rank p1 = partnerRankIn(suit, 1);
        return untouched(suit) && dealt(suit, 1) <= kQueen && dealt(suit, 2) >= kTen &&
               p1 >= kTen && p1 <= kQueen && seatLengthIn(suit) >= seatMin &&
               partnerLengthIn(suit) >= partnerMin;
    });
}

bool planAceKingJackTripleton() {
    const Suit found = firstSuitWhere([](Suit suit) {
        // The leader has exactly A-K-J and partner's best card is the ten or lower, so the queen
        // is in neither hand. The ace is led first and the plan passes to partner.
        return untouched(suit) && seatLengthIn(suit) == 3 && seatRankIn(suit, 1) == kAce &&
               seatRankIn(suit, 2) == kKing && seatRankIn(suit, 3) == kJack &&
               partnerLengthIn(suit) >= 3 && partnerRankIn(suit, 1) <= kTen;
    });
    if (found == kNoSuit) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = found;
    g.chosenCardIndex = 1;
    g.planSuit = found;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    return true;
}

bool findHonourDoubletonSuitSafeToCash() {
    return pickFirstSuit([](Suit suit) {
        // Three different cards of queen or better are required, two with the leader and one with
        // partner, so the pair holds the ace, king and queen between them while the jack and ten
        // are out.
        return untouched(suit) && seatLengthIn(suit) == 2 && seatRankIn(suit, 2) >= kQueen &&
               partnerRankIn(suit, 1) >= kQueen && out(kJack) && out(kTen) &&
               sidePlannedCurrentSuit() && !opponentsWouldSetWith(1, false);
    });
}

bool findOtherSolidPlannedSuit() {
    // Read before the scan so that the comparison uses the caller's suit. More than three cards of
    // ten or better means the pair holds at least four of the five honours.
    const Suit chosen = sharedGlobal().chosenSuit;
    return pickFirstSuit([chosen](Suit suit) {
        return !isTrumps(suit) && suit != chosen && countPartnershipTensOrBetter(suit) > 3 &&
               ourSideDealtTopHonours(suit, false) && sidePlannedCurrentSuit();
    });
}

bool findPlannedSuitWithTopCards(bool skipChosen) {
    const Suit chosen = sharedGlobal().chosenSuit;
    return pickFirstSuit([chosen, skipChosen](Suit suit) {
        return !isTrumps(suit) && !(skipChosen && suit == chosen) && seatLengthIn(suit) >= 2 &&
               sidePlannedCurrentSuit() && ourSideHoldsTopCards(false);
    });
}

bool findSplitAceKingLongSuitWithoutQueen() {
    return pickFirstSuit([](Suit suit) {
        // With the ace and king split between the hands, the leader's second card can only be the
        // jack or ten. The queen is in neither hand, and the suit has at least seven cards, four
        // opposite three.
        const Rank d2 = dealt(suit, 2);
        return untouched(suit) && isTopHonour(dealt(suit, 1)) && dealt(suit, 4) != kNoCard &&
               d2 >= kTen && d2 != kQueen && isTopHonour(partnerRankIn(suit, 1)) &&
               partnerRankIn(suit, 2) != kQueen && partnerRankIn(suit, 3) != kNoCard;
    });
}

bool findEightCardHonourSuit() {
    return pickFirstSuit([](Suit suit) {
        // Ranks are stored one below the pip value, so the six is 5.
        constexpr Rank kSix = 5;
        // Partner has two of the eight cards, which leaves the leader six. A-10-9-8-6-3 opposite
        // K-4 passes: the second slot is the ten and the fifth is the six.
        return isTopHonour(seatRankIn(suit, 1)) && isTopHonour(partnerRankIn(suit, 1)) &&
               partnerLengthIn(suit) == 2 && partnerRankIn(suit, 2) <= kNine &&
               seatRankIn(suit, 2) == kTen && seatRankIn(suit, 5) == kSix &&
               lengthWithDummy() == 8;
    });
}

std::int32_t countMasterSequenceSuits(bool skipCurrent) {
    AGlobal& g = sharedGlobal();
    // Kept apart because the loop moves curSuit, and skipCurrent refers to the suit the caller
    // stood on.
    const Suit current = g.curSuit;
    CurSuitGuard keep;
    std::int32_t count = 0;
    for (Suit suit : kScanOrder) {
        if (skipCurrent && suit == current) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence()) ++count;
    }
    return count;
}

bool masterSuitCountEquals(std::int32_t n) {
    return countMasterSequenceSuits(false) == n;
}

bool ledSuitQueenTenAfterAceJack() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(led)) return false;
    CurSuitGuard keep;
    g.curSuit = led;
    // Nine or more accounted for leaves the opponents at most four cards. The ace and jack have
    // gone, so the king is the one card that can still beat the leader's queen.
    if (seatRank(1) != kQueen || seatRank(2) != kTen || playedAt(1) != kAce ||
        playedAt(2) != kJack || accountedInCurrentSuit() < 9 || dummyOriginalLength() != 1)
        return false;
    g.chosenSuit = led;
    return true;
}

bool longSuitMissingOnlyMaster() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(longest)) return false;
    CurSuitGuard keep;
    g.curSuit = longest;
    // One card is still out and this suit has no master sequence, so a count of three means that
    // the other three suits all have one. The result goes to chosenSuitMemo, and chosenSuit is
    // left alone.
    if (seatLength() < 3 || accountedInCurrentSuit() != 12 || ourSideHasMasterSequence() ||
        countMasterSequenceSuits(false) < 3 || !partnerCanWinElsewhere(false))
        return false;
    g.chosenSuitMemo = longest;
    return true;
}

bool dummyLongestSuitRunsWithPartner() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    const Seat seat = g.curSeat;
    if (!inSuitRange(longest) || !inSeatRange(seat)) return false;
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    // longSuitsPattern works for curSeat, so the seat is switched to partner for this one call. No
    // guard restores it, so nothing may return between the switch and the line that sets it back.
    g.curSeat = partnerOf(seat);
    const bool pair = longSuitsPattern(a, b);
    g.curSeat = seat;
    if (!pair || (a != longest && b != longest)) return false;
    CurSuitGuard keep;
    g.curSuit = longest;
    // The leader's top card must beat partner's lowest, so partner can play low under it and keep
    // the master. A void leader reads as kNoCard and fails.
    if (!partnerHoldsMasterOf(longest) || seatRank(1) <= lowestOf(partnerOf(seat), longest) ||
        lhoSuitMark())
        return false;
    g.chosenSuit = longest;
    return true;
}

bool findVoidSuitMasterBesideChosen() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    // The search for a void suit overwrites chosenSuit, which is why the earlier suit was saved in
    // entry. The void suit stays chosen only on success; otherwise entry is put back.
    const bool found = pickSuitPartnerIsVoidIn() && holdsMasterInSuit(g.chosenSuit);
    // Partner's holding in the suit chosen before, not in the void suit.
    const int partnerCards = inSuitRange(entry) ? partnerLengthIn(entry) : 0;
    // A tripleton counts as short when its two lower cards are equivalent; a doubleton qualifies
    // with no further test.
    const bool partnerShort =
        partnerCards == 2 ||
        (partnerCards == 3 &&
         isEquivalentDown(partnerRankIn(entry, 2), partnerRankIn(entry, 3), entry));
    if (found && partnerShort) return true;
    g.chosenSuit = entry;
    return false;
}

bool replanSuitWhenPartnerHoldsEight(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (suit <= 0 || g.chosenSuitMemo <= 0 || g.chosenSuitMemo == suit) return false;
    // Partner's length and spots are read in chosenSuit, not in the suit passed in. On success the
    // memo and planSuit move to the new suit, while planSeat and planFlag keep their values.
    if (partnerRankIn(g.chosenSuit, 4) != kEight) return false;
    g.chosenSuitMemo = suit;
    g.planSuit = suit;
    return true;
}

bool existsSplitAceKingSuitWithoutQueen() {
    return firstSuitWhere([](Suit suit) {
               const Rank s2 = seatRankIn(suit, 2);
               // The leader's second card and partner's second and third must all be nine or
               // better and none can be the queen. They are therefore the jack, ten and nine in
               // some order, and the pair lacks only the queen among the top six ranks.
               return untouched(suit) && isTopHonour(seatRankIn(suit, 1)) &&
                      seatLengthIn(suit) <= 2 && s2 >= kNine && s2 != kQueen &&
                      isTopHonour(partnerRankIn(suit, 1)) && partnerRankIn(suit, 2) != kQueen &&
                      partnerRankIn(suit, 4) != kNoCard && partnerRankIn(suit, 3) >= kNine;
           }) != kNoSuit;
}

bool partnerCanFollowBelowTopCard() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    // The leader's own length, read by a different helper for dummy. Partner must have a card in
    // that slot, so partner is at least as long and can follow to each round the leader plays.
    const int n = g.curSeat == dummySeat() ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    if (n <= 0) return false;
    return partnerRank(n) != kNoCard && lowestOf(partnerOf(g.curSeat), g.curSuit) < seatRank(1);
}

bool chosenSuitMasterAfterEightPlayed() {
    const Suit chosen = sharedGlobal().chosenSuit;
    return inSuitRange(chosen) && playedCountOf(chosen) >= 8 && holdsMasterInSuit(chosen) &&
           lengthWithDummyOfChosen() >= 7 && seatLengthIn(chosen) >= 2;
}

bool partnerShortWithTopCards() {
    // Reads the cursor suit, not chosenSuit, so callers must have curSuit in place. A void partner
    // passes the length test as well as a singleton.
    return partnerLength() <= 1 && seatRank(2) <= kNine && ourSideHoldsTopCards(false);
}

bool chosenSuitMasterBelowPlayedRun() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!inSuitRange(chosen)) return false;
    CurSuitGuard keep;
    g.curSuit = chosen;
    // The card just below the run of played top cards (from the king when curSeat holds the
    // ace); 1 when no top card has gone.
    const Rank start = seatRank(1) == kAce ? kKing : kAce;
    Rank below = start;
    while (below >= 1 && rankPlayed(chosen, below)) --below;
    const Rank nextBelowRun = below == start ? 1 : below;
    // If the ace and king have been played, the run stops at the queen and the leader's top card
    // must be the jack. Fewer than 12 accounted for means the opponents still hold at least two
    // cards.
    return nextBelowRun == seatRank(1) + 1 && holdsMasterCard() && accountedInCurrentSuit() < 12;
}

void partnerOvertakesInSolidSuit(Flag& failFlag, std::int32_t& outSuit) {
    const AGlobal& g = sharedGlobal();
    // Partner can overtake when partner's top card beats the leader's lowest. failFlag is set on
    // failure but not cleared on success, so the caller must pass it in as zero; outSuit is
    // written only on success.
    if (inSeatRange(g.curSeat) && ourSideHonoursAllWin() &&
        partnerRank(1) > lowestOf(g.curSeat, g.curSuit)) {
        outSuit = g.curSuit;
        return;
    }
    failFlag = 1;
}

bool longSuitWithPartnerEntry() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!longSuitsPattern(a, b)) return false;
    const Suit entrySuit = g.curSuit;
    // Takes the long suit that is not the cursor suit. If neither of the two is the cursor suit,
    // the first is used.
    const Suit suit = a == entrySuit ? b : a;
    CurSuitGuard keep;
    g.curSuit = suit;
    Flag fail = 0;
    std::int32_t overtaken = kNoSuit;
    partnerOvertakesInSolidSuit(fail, overtaken);
    if (fail != 0) return false;
    // An entry to partner in a third suit.
    bool entry = false;
    // Both the cursor suit and the long suit are excluded, so the entry does not depend on either
    // of them.
    for (Suit other : kScanOrder) {
        if (other != entrySuit && other != suit && partnerHoldsMasterIn(other)) entry = true;
    }
    if (!entry) return false;
    g.chosenSuit = suit;
    return true;
}

bool partnerKingJackInLedSuit() {
    const Suit led = sharedGlobal().ledCardSuit;
    if (!inSuitRange(led)) return false;
    // The leader's best card and the highest one played are the ten or lower and partner has K-J,
    // so the ace and queen are still with the opponents.
    return partnerLengthIn(led) == 2 && partnerRankIn(led, 1) == kKing &&
           partnerRankIn(led, 2) == kJack && seatLengthIn(led) <= 2 &&
           seatRankIn(led, 1) <= kTen && playedRank(led, 1) <= kTen && playedCountOf(led) < 5;
}

std::int32_t countPartnershipAces() {
    std::int32_t aces = 0;
    for (Suit suit : kScanOrder) {
        // A suit has one ace, so it adds at most one and the total stays between 0 and 4. Aces
        // already played no longer count.
        if (seatRankIn(suit, 1) == kAce) ++aces;
        if (partnerRankIn(suit, 1) == kAce) ++aces;
    }
    return aces;
}

void setLeadCardAndPlanForChosenSuit() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!inSuitRange(chosen) || !inSeatRange(g.curSeat)) return;
    const Rank s1 = seatRankIn(chosen, 1);
    const Rank s2 = seatRankIn(chosen, 2);
    const Seat partner = partnerOf(g.curSeat);
    // The plan suit is the same in the three cases below; they differ in the card, the planned
    // seat and the flag.
    g.planSuit = chosen;
    // 1. A bare ace or A-x: the low card, partner to win the next round.
    if (s1 == kAce && s2 <= kJack) {
        // The count doubles as the index of the lowest card: A-7-3 gives 3, which is the three. A
        // bare ace gives 1, the ace itself.
        g.chosenCardIndex = heldCountOfChosenSuit();
        g.planSeat = partner;
        g.planFlag = 1;
        return;
    }
    // 2. A-K or A-Q: the second honour.
    if (s1 == kAce && (s2 == kQueen || s2 == kKing)) {
        g.chosenCardIndex = 2;
        g.planSeat = partner;
        g.planFlag = 0;
        return;
    }
    // 3. Otherwise the top card, planned for the seat with the queen or higher second.
    g.chosenCardIndex = 1;
    g.planFlag = 0;
    // An ace has been dealt with by the two cases above, so a queen or higher in second place here
    // means K-Q, and the leader keeps the plan to go on with the queen.
    g.planSeat = s2 >= kQueen ? g.curSeat : partner;
}

bool flatFourAceHand() {
    // notFour333 is a negative test, so zero means the flat 4-3-3-3 shape. Four aces, two kings
    // and two queens make 16 + 6 + 4 = 26 points before jacks.
    return notFour333() == 0 && aceCount() == 4 && kingCount() == 2 && queenCount() == 2;
}
