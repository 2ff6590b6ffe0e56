#include "ui/logic/saved_hand.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "ui/logic/new_hand.h"

namespace ui_logic {

namespace {

constexpr std::size_t kTotalColumn = 6;
constexpr std::int32_t kGameScore = 100;

bool inRange(long long value, long long low, long long high) {
    return value >= low && value <= high;
}

// The current game's rows: the first game's until the second is under way, then the second's,
// then the third's.
std::pair<std::size_t, std::size_t> currentGameRows(const AGlobal& g) {
    if (!g.gameRowFlags[2]) return {1, 4};
    if (g.gameRowFlags[3]) return {3, 6};
    return {2, 5};
}

void totalRow(AGlobal& g, std::size_t row) {
    std::int32_t sum = 0;
    for (std::size_t column = 1; column < kTotalColumn; ++column) sum += g.scoreRows[row][column];
    g.scoreRows[row][kTotalColumn] = sum;
}

}  // namespace

std::optional<std::string> savedHandFault(const SavedHand& hand) {
    if (hand.name.size() > kSavedHandNameMaxLength) return "The name is too long.";
    if (!inRange(hand.dealer, 1, 4)) return "The dealer is not one of the four seats.";
    if (!inRange(hand.focus, 1, kSavedHandSlots)) return "The slot number is not 1 to 6.";
    std::bitset<52> seen;
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (const SavedHandCard& card : hand.hands[seat - 1]) {
            if (!inRange(card.rank, 1, 13) || !inRange(card.suit, 1, 4)) {
                return "A card has an impossible rank or suit.";
            }
            // Cards are marked with the seat they were dealt to, or left unmarked.
            if (card.seat != 0 && card.seat != static_cast<long long>(seat)) {
                return "A card is marked for another seat.";
            }
            const auto index = static_cast<std::size_t>(13 * (card.suit - 1) + (card.rank - 1));
            if (seen.test(index)) return "A card is dealt twice.";
            seen.set(index);
        }
    }
    // 52 distinct cards in 4 x 13 places: the whole deck, each card once.
    return std::nullopt;
}

int clampSavedHandFocus(long long slot) {
    return inRange(slot, 1, kSavedHandSlots) ? static_cast<int>(slot) : 1;
}

SavedHand savedHandFromRecord(const std::string& name, int slot) {
    AGlobal& g = sharedGlobal();
    const auto index = static_cast<std::size_t>(clampSavedHandFocus(slot));
    g.savedPartScoreNs[index] = 0;
    g.savedPartScoreEw[index] = 0;

    SavedHand hand;
    hand.name = name;
    hand.dealer = g.dealerSeat;
    hand.vulEw = g.ewVulnerable != 0;
    hand.vulNs = g.nsVulnerable != 0;

    // The current game's rows are totalled; a side still below game keeps its part score.
    const auto [nsRow, ewRow] = currentGameRows(g);
    totalRow(g, nsRow);
    totalRow(g, ewRow);
    g.savedHandFocus = static_cast<std::int32_t>(index);
    hand.focus = static_cast<long long>(index);
    if (g.scoreRows[nsRow][kTotalColumn] < kGameScore) hand.partScoreNs = g.savedPartScoreNs[index];
    if (g.scoreRows[ewRow][kTotalColumn] < kGameScore) hand.partScoreEw = g.savedPartScoreEw[index];

    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t k = 1; k <= kSavedHandCards; ++k) {
            const TheDeckRec& card = g.dealtHands[seat][k];
            hand.hands[seat - 1][k - 1] = {card.rank, card.suit, card.seat};
        }
    }
    return hand;
}

bool dealSavedHandIntoRecord(const SavedHand& hand, int slot) {
    if (savedHandFault(hand)) return false;
    AGlobal& g = sharedGlobal();
    g.dealerSeat = static_cast<std::int32_t>(hand.dealer);
    g.ewVulnerable = hand.vulEw ? 1 : 0;
    g.nsVulnerable = hand.vulNs ? 1 : 0;
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t k = 1; k <= kSavedHandCards; ++k) {
            const SavedHandCard& card = hand.hands[seat - 1][k - 1];
            TheDeckRec& slotCard = g.dealtHands[seat][k];
            slotCard.rank = static_cast<std::int32_t>(card.rank);
            slotCard.suit = static_cast<std::int32_t>(card.suit);
            slotCard.seat = static_cast<std::int32_t>(card.seat);
        }
    }
    // The deck is rebuilt so that dealing it gives these hands again.
    dealSavedHand();
    sortAllHands();
    clearSeatHandBlocks();
    g.newDealReady = 1;
    g.freshHandMark = 1;
    g.scoreResetFlag = 1;
    g.savedHandFocus = clampSavedHandFocus(slot);
    return true;
}

void startSavedHandDeal() {
    AGlobal& g = sharedGlobal();
    g.noScoreMode = 1;
    startGame();
    // The saved hand is played on a sheet of its own, and the slot's part scores and
    // vulnerability are the only figures on it. (The main window keeps the rubber in progress
    // aside before it loads the hand, and puts it back when the hand is over.)
    resetRubber();
    g.scoreEntriesNs.clear();
    g.scoreEntriesEw.clear();
}

bool isForcedLeadText(const std::string& text) {
    // A ten is typed as "10"; every other rank is one character.
    static constexpr std::string_view kRanks = "23456789JQKA";
    static constexpr std::string_view kSuits = "CDHS";
    if (text.size() == 3) {
        return text.compare(0, 2, "10") == 0 && kSuits.find(text[2]) != std::string_view::npos;
    }
    return text.size() == 2 && kRanks.find(text[0]) != std::string_view::npos &&
           kSuits.find(text[1]) != std::string_view::npos;
}

}  // namespace ui_logic
