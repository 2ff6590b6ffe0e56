/*
 * Answers questions about the hands and the play from tables in the shared global state.
 * recountActingHand fills actingHeldCounts from the cards in handCards for the seat in bidderSeat;
 * dummyHeldCounts is only read here, so other code must keep it current. The mark tests look from
 * curSeat instead, which may be a different seat from bidderSeat. Several functions move
 * bidderSeat, curSeat or curSuit for a moment to reuse a helper that reads them, so the order of
 * setting, reading and putting back matters.
 */
#include "engine/core/play_state.h"
#include "engine/core/shown_out_marks.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

namespace {

// The finders below return the first match, so this order settles ties: with singletons in both
// hearts and diamonds, firstSingletonSuitHeld answers hearts.
constexpr std::array<Suit, 4> kSuits = {kSpades, kHearts, kClubs, kDiamonds};

// The two opponents of a seat, as seats.
constexpr std::array<std::array<Seat, 2>, 5> kOpponents = {{
    {kNoSeat, kNoSeat},
    {kEast, kWest},    // North
    {kNorth, kSouth},  // East
    {kEast, kWest},    // South
    {kNorth, kSouth},  // West
}};

// The range test keeps a missing suit, or the trump suit at notrump, from being used as a table
// index.
std::int32_t countIn(const PerSuit<std::int32_t>& counts, std::int32_t suit) {
    return inSuitRange(suit) ? counts[suit] : 0;
}

bool actingIsDummy() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter;
}

// The seat still holds a card of the suit (slot 1 is filled).
bool seatHolds(Seat seat, Suit suit) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    // Looks at slot 1 alone, so a suit's cards must stay packed from slot 1 upwards: a card left
    // only in a later slot would read as a void here, though recountActingHand would still count
    // it.
    return sharedGlobal().handCards[seat][suit][1].rank != kNoCard;
}

bool shownOut(Seat seat, Suit suit) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    // The row comes from seatIndexNSEW, whereas handCards is indexed by the seat itself; swapping
    // the two would read another seat's marks.
    return sharedGlobal().trickShownOut[seatIndexNSEW(seat)][suit] != 0;
}

bool ruffed(Seat seat, Suit suit) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return false;
    return sharedGlobal().seatSuitMarksA[seatIndexNSEW(seat)][suit] != 0;
}

bool eitherOpponentShownOut(Seat seat, Suit suit) {
    // The seat is checked here as well as in shownOut, because kOpponents is indexed before
    // shownOut is entered.
    if (!inSeatRange(seat)) return false;
    return shownOut(kOpponents[seat][0], suit) || shownOut(kOpponents[seat][1], suit);
}

bool bothOpponentsShownOut(Seat seat, Suit suit) {
    if (!inSeatRange(seat)) return false;
    return shownOut(kOpponents[seat][0], suit) && shownOut(kOpponents[seat][1], suit);
}

bool eitherOpponentRuffed(Seat seat, Suit suit) {
    if (!inSeatRange(seat)) return false;
    return ruffed(kOpponents[seat][0], suit) || ruffed(kOpponents[seat][1], suit);
}

}  // namespace

std::int32_t heldCountOfCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return countIn(g.actingHeldCounts, g.curSuit);
}

std::int32_t heldCountOfChosenSuit() {
    const AGlobal& g = sharedGlobal();
    return countIn(g.actingHeldCounts, g.chosenSuit);
}

std::int32_t trumpHeldCount() {
    const AGlobal& g = sharedGlobal();
    return countIn(g.actingHeldCounts, g.trumpSuit);
}

std::int32_t dummyHeldCountOfChosenSuit() {
    const AGlobal& g = sharedGlobal();
    return countIn(g.dummyHeldCounts, g.chosenSuit);
}

std::int32_t dummyTrumpCount() {
    const AGlobal& g = sharedGlobal();
    return countIn(g.dummyHeldCounts, g.trumpSuit);
}

std::int32_t dummyHeldCount(bool useCurrentSuit) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = useCurrentSuit ? g.curSuit : g.lastTrickWinner.suit;
    return countIn(g.dummyHeldCounts, suit);
}

std::int32_t handHeldCount(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    // The choice hangs on curSeat alone. For a seat other than dummy the result is the count of
    // the hand last counted, even if that was not curSeat's hand.
    if (g.curSeat == dummySeat()) return countIn(g.dummyHeldCounts, suit);
    return countIn(g.actingHeldCounts, suit);
}

std::int32_t dummyHeldCountOfSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Seat saved = g.curSeat;
    // With the cursor on dummy, handHeldCount takes its dummy branch; the cursor is put back
    // before returning.
    g.curSeat = dummySeat();
    const std::int32_t count = handHeldCount(suit);
    g.curSeat = saved;
    return count;
}

std::int32_t dummyShortestSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        bool shortest = true;
        for (Suit other = 1; other <= 4; ++other) {
            // The comparison includes equality, so a tie rules a suit out. Counts 3, 1, 4, 5 give
            // suit 2, while 2, 2, 4, 5 give kNoSuit, as each of the two short suits is ruled out
            // by the other.
            if (other != suit && g.dummyHeldCounts[other] <= g.dummyHeldCounts[suit]) {
                shortest = false;
            }
        }
        if (shortest) return suit;
    }
    return kNoSuit;
}

std::int32_t firstSingletonSuitHeld() {
    const AGlobal& g = sharedGlobal();
    const auto& counts = actingIsDummy() ? g.dummyHeldCounts : g.actingHeldCounts;
    for (Suit suit : kSuits) {
        if (counts[suit] == 1) return suit;
    }
    return kNoSuit;
}

// A zero count is taken as a void whatever its cause, so tables that have been cleared but not yet
// counted answer true.
bool actingOrDummyHasVoid() {
    const AGlobal& g = sharedGlobal();
    const bool checkActing = !actingIsDummy();
    for (Suit suit : kSuits) {
        if (g.dummyHeldCounts[suit] == 0) return true;
        if (checkActing && g.actingHeldCounts[suit] == 0) return true;
    }
    return false;
}

void recountActingHand() {
    AGlobal& g = sharedGlobal();
    // Cleared before the seat is checked, so an invalid bidderSeat leaves every count at zero and
    // not the previous hand's counts.
    g.actingHeldCounts = {};
    const Seat seat = g.bidderSeat;
    if (!inSeatRange(seat)) return;
    const Seat saved = g.curSeat;
    g.curSeat = seat;
    // Each card counts for the suit written on it.
    for (Suit suit : kSuits) {
        // All 13 slots are visited without stopping at an empty one, so gaps do no harm to the
        // count.
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.handCards[seat][suit][slot];
            if (card.rank != kNoCard && inSuitRange(card.suit)) ++g.actingHeldCounts[card.suit];
        }
    }
    g.curSeat = saved;
}

// There is one table of acting counts, so partner is made the acting seat, counted and read, and
// then curSeat's hand is counted over it. The trumps must be read between the two recounts. An
// invalid curSeat returns 0 and changes nothing.
std::int32_t partnerTrumpCount() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return 0;
    g.bidderSeat = partnerSeat();
    recountActingHand();
    const std::int32_t trumps = trumpHeldCount();
    g.bidderSeat = seat;
    g.curSeat = seat;
    recountActingHand();
    return trumps;
}

void recountDeclarerThenActing() {
    AGlobal& g = sharedGlobal();
    const Seat savedBidder = g.bidderSeat;
    const Suit savedSuit = g.curSuit;
    const Seat savedSeat = g.curSeat;
    g.bidderSeat = g.contractDeclarer;
    recountActingHand();
    // Put back before the second recount, which counts whichever seat bidderSeat names; the counts
    // left at the end are that seat's, not declarer's.
    g.bidderSeat = savedBidder;
    g.curSuit = savedSuit;
    g.curSeat = savedSeat;
    recountActingHand();
}

bool opponentShowedOutOf(std::int32_t suit) {
    // Unlike opponentShowedOutOfCurrentSuit, this does not ask whether curSeat itself still holds
    // the suit.
    return eitherOpponentShownOut(sharedGlobal().curSeat, suit);
}

bool opponentShowedOutOfCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return seatHolds(g.curSeat, g.curSuit) && eitherOpponentShownOut(g.curSeat, g.curSuit);
}

bool opponentsBothShownOut() {
    const AGlobal& g = sharedGlobal();
    return seatHolds(g.curSeat, g.curSuit) && bothOpponentsShownOut(g.curSeat, g.curSuit);
}

void markSeatShownOutOfTrumps() {
    AGlobal& g = sharedGlobal();
    // At notrump there is no trump row to mark, so the call does nothing.
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return;
    g.trickShownOut[seatIndexNSEW(g.curSeat)][g.trumpSuit] = 1;
}

bool partnerShowedOutOfCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return seatHolds(g.curSeat, g.curSuit) && shownOut(partnerSeat(), g.curSuit);
}

bool pairedOpponentVoidInTrumps() {
    const AGlobal& g = sharedGlobal();
    constexpr std::array<Seat, 5> kPaired = {kNoSeat, kEast, kNorth, kWest, kSouth};
    if (!inSeatRange(g.curSeat)) return false;
    return shownOut(kPaired[g.curSeat], g.trumpSuit);
}

std::int32_t firstSuitOpponentShowedOut() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit : kSuits) {
        // Trumps are passed over only in this finder. At notrump no suit matches, so all four are
        // tried.
        if (suit == g.trumpSuit) continue;
        if (seatHolds(g.curSeat, suit) && eitherOpponentShownOut(g.curSeat, suit)) return suit;
    }
    return kNoSuit;
}

std::int32_t firstSuitBothOpponentsShowedOut() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit : kSuits) {
        if (seatHolds(g.curSeat, suit) && bothOpponentsShownOut(g.curSeat, suit)) return suit;
    }
    return kNoSuit;
}

std::int32_t firstSuitOpponentRuffed() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit : kSuits) {
        if (seatHolds(g.curSeat, suit) && eitherOpponentRuffed(g.curSeat, suit)) return suit;
    }
    return kNoSuit;
}

std::int32_t firstSuitPartnerRuffed() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    for (Suit suit : kSuits) {
        if (seatHolds(g.curSeat, suit) && ruffed(partnerSeat(), suit)) return suit;
    }
    return kNoSuit;
}

bool isDummyInCurrentTrick() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (int position = 1; position <= 4; ++position) {
        // clearCurrentTrick sets the seat of an unplayed position to 0, which matches no real
        // seat.
        if (g.currentTrick[position].seat == dummy) return true;
    }
    return false;
}

bool currentSeatSuitCounterBelow() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    // Partner's remembered ranks in the suit: a second card below the first is an echo.
    const SignalCell& cell =
        g.seatSuitSignalTable[seatIndexNSWE(partnerSeat())][suitIndexSHDC(g.curSuit)];
    // A second rank of 0 means no second card yet and must be excluded, since 0 is below any first
    // rank. Ranks 8 then 3 answer true; 3 then 8, or 8 alone, answer false.
    return cell.second != 0 && cell.second < cell.first;
}

bool currentSeatSuitMemoSet() {
    const AGlobal& g = sharedGlobal();
    if (!seatHolds(g.curSeat, g.curSuit)) return false;
    return g.seatSuitPlayMemo[seatIndexNSEW(g.curSeat)][g.curSuit] != 0;
}

// More than a question: a true answer also clears the side's plan for trumps, and the dummy case
// goes through partnerTrumpCount, which leaves bidderSeat equal to curSeat with its hand
// recounted.
bool trumpsAccountedFor() {
    AGlobal& g = sharedGlobal();
    // 1. No trumps to account for at notrump.
    if (!g.trumpContract) return false;
    // 2. The trump suit is the current suit meanwhile.
    const Suit savedSuit = g.curSuit;
    const std::int32_t savedCardIndex = g.chosenCardIndex;
    // Set before the counting because heldCountOfCurrentSuit reads curSuit.
    g.curSuit = g.trumpSuit;

    std::int32_t held = 0;
    // With 5 and 4 trumps played by the two sides, a declarer holding 2 opposite dummy's 2 reaches
    // 13 and gets true; a defender holding 2 reaches only 11 and gets false.
    if (g.dummyLetter == partnerLetter()) {
        // 3. Declarer counts dummy's trumps with its own.
        held = dummyTrumpCount() + heldCountOfCurrentSuit();
    } else if (g.actingLetter != g.dummyLetter) {
        // 4. A defender sees only its own trumps.
        held = heldCountOfCurrentSuit();
    } else {
        // 5. Dummy counts declarer's trumps with its own.
        held = dummyTrumpCount() + partnerTrumpCount();
    }

    // 6. Every trump is played or in sight; once they all are, the side no longer plans to run
    // trumps.
    const bool accounted = g.ewTrumpsPlayed + g.nsTrumpsPlayed + held == 13;
    // Must run before curSuit is put back, or the plan of the caller's suit would be cleared in
    // place of the trump plan.
    if (accounted) clearSidePlanForCurrentSuit();
    g.curSuit = savedSuit;
    g.chosenCardIndex = savedCardIndex;
    return accounted;
}

// Returns a pointer into the live global table, one per side, so a change made for one seat is
// seen by its partner too. Callers must test for nullptr.
PerSuit<SidePlanEntry>* sidePlans(Seat seat) {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(seat)) return &g.solidSuitRunNsBySuit;
    if (isEastWest(seat)) return &g.solidSuitRunEwBySuit;
    return nullptr;
}

void clearSidePlanForCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    auto* plans = sidePlans(g.curSeat);
    if (plans == nullptr || !inSuitRange(g.curSuit)) return;
    (*plans)[g.curSuit].flag = 0;
}
