/*
 * Drives a deal through the engine's play routines on the one shared AGlobal record and checks the
 * tables they leave behind. startPlayForTest comes first, because it loads the hands and names the
 * leader from which seatToPlay works out whose turn it is. The functions that play a card set or
 * check the cursor, hand over to commitAtCursor, then read the card back from currentTrick. A
 * fourth card leaves the trick on the table, so clearTrickFromTable must run before the next lead;
 * playTrick does this itself. playInvariantsHold changes nothing and can be called between tricks
 * or in the middle of one.
 */
#include "tests/support/play_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/game/card_to_trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/auction_state.h"
#include "tests/support/holdings.h"

namespace {

// The index of a letter is its engine value, and "?" fills index 0, the value of no card. Deuce is
// 1, ten is 9 and ace is 13; the suits run spades 1, hearts 2, clubs 3, diamonds 4, so clubs come
// before diamonds.
constexpr std::string_view kRankLetters = "?23456789TJQKA";
constexpr std::string_view kSuitLetters = "?SHCD";
constexpr std::array<const char*, 5> kSeatNames = {"no seat", "North", "East", "South", "West"};

std::string cardName(Rank rank, Suit suit) {
    // Values out of range are spelled out as numbers, so a failure message can describe a corrupt
    // record without indexing past the letter tables.
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) {
        return "(rank " + std::to_string(rank) + ", suit " + std::to_string(suit) + ")";
    }
    return std::string{kSuitLetters[static_cast<std::size_t>(suit)],
                       kRankLetters[static_cast<std::size_t>(rank)]};
}

std::string cardName(const TheDeckRec& card) {
    return cardName(card.rank, card.suit);
}

// The slot of the card in the seat's hand; 0 when the seat does not hold it.
int slotOf(Seat seat, const TestCard& card) {
    // Rank 0 is what testCard gives for a bad name and also what marks an empty slot, so without
    // this return a bad name would be searched for under suit 0 and could match a gap.
    if (card.rank == 0) return 0;
    const auto& cards = sharedGlobal().handCards[seat][card.suit];
    for (int slot = 1; slot <= 13; ++slot) {
        if (cards[slot].rank == card.rank) return slot;
    }
    return 0;
}

// The winner of four cards by the rules of play: the highest trump, else the highest card
// of the suit led.
Seat winnerByRules(const Table1<TheDeckRec, 4>& cards, Suit trumps) {
    // The lead starts as best, and a later card replaces it only by a higher rank in the same suit
    // or by being the first trump. Once a trump is best, only a higher trump passes either test.
    // With spades trumps, H9 HQ S2 HA goes from H9 to HQ to S2, and the ace changes nothing.
    TheDeckRec best = cards[1];
    for (int k = 2; k <= 4; ++k) {
        const TheDeckRec& card = cards[k];
        const bool higherSameSuit = card.suit == best.suit && card.rank > best.rank;
        // The kNoSuit test keeps a notrump contract from treating a card as a trump, which leaves
        // the highest card of the suit led as winner.
        const bool firstTrump = trumps != kNoSuit && card.suit == trumps && best.suit != trumps;
        if (higherSameSuit || firstTrump) best = card;
    }
    return best.seat;
}

// The caller puts curSeat, curSuit and curCardIndex on the card first, and passes the position as
// it was before the commit. computerCard selects the computer seat's variant: no clearPlayedCard
// at the lead, and updateTrickWinner at the fourth card too.
void commitAtCursor(TrickPosition position, bool fromPenaltyPile, bool computerCard = false) {
    AGlobal& g = sharedGlobal();
    if (position == 1 && !computerCard) clearPlayedCard();
    // The flag is up only while playCardToTrick runs, so the later steps and the next card do not
    // see it.
    g.playingPenaltyCard = fromPenaltyPile ? 1 : 0;
    playCardToTrick();
    g.playingPenaltyCard = 0;
    if (fromPenaltyPile) clearPendingCard();
    if (position <= 3 || computerCard) updateTrickWinner();
    recordPlayedCard();
    correctRevokeIfNeeded();
    // A penalty card left the hand when revokeToPenaltyPile put it in the pile; removing at the
    // cursor again would act on a hand that no longer holds it.
    if (!fromPenaltyPile) removeCardFromHand();
    refreshDummySuitCounts();
    // After the fourth card the position stays at 4 and the cards stay in currentTrick until
    // clearTrickFromTable resets them.
    if (position < 4) g.trickPosition = position + 1;
}

}  // namespace

TestCard testCard(std::string_view text) {
    if (text.size() != 2) {
        ADD_FAILURE() << "\"" << text << "\" is not a card (write e.g. \"SA\" or \"HT\")";
        return {};
    }
    // A letter's place in its table is the value itself: "HT" finds H at 2 and T at 9, giving suit
    // 2 and rank 9. Place 0 is refused along with npos, since a typed "?" would otherwise pass as
    // a card. Lower-case letters are not found either.
    const std::size_t suit = kSuitLetters.find(text[0]);
    const std::size_t rank = kRankLetters.find(text[1]);
    if (suit == std::string_view::npos || suit == 0 || rank == std::string_view::npos ||
        rank == 0) {
        ADD_FAILURE() << "\"" << text << "\" is not a card (write e.g. \"SA\" or \"HT\")";
        return {};
    }
    return {static_cast<Rank>(rank), static_cast<Suit>(suit)};
}

void startPlayForTest(Seat declarer, Suit trumps, char level) {
    AGlobal& g = sharedGlobal();
    // Seats run 1 to 4 clockwise from North, so the modulo takes South (3) to West (4) and West
    // (4) round to North (1).
    const Seat leader = declarer % 4 + 1;
    setPlayContract(declarer, trumps);
    g.callLevel = level;
    g.callStrain = strainChar(trumps);
    g.callBidder = seatLetter(declarer);

    // Every seat's dealt hand goes into its hand in play, suit by suit, highest first.
    g.handCards = {};
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        // next holds the last slot filled in each suit. It is raised before use, so the first card
        // lands in slot 1 and the suit has no gaps. Cards keep their order from dealtHands, so
        // that order must already be descending within a suit for the hand to be highest first.
        Table1<int, 4> next{};
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            if (card.rank == 0 || card.suit < 1 || card.suit > 4) continue;
            g.handCards[seat][card.suit][++next[card.suit]] = card;
        }
    }

    // Nothing has been played yet.
    g.currentTrick = {};
    g.lastTrick = {};
    g.trickHistory = {};
    g.trickWinners = {};
    g.suitCardsOut = {};
    g.seatCardsPlayed = {};
    g.nsTricksWon = 0;
    g.honourPointsPlayed = {};
    g.lastCardPoints = {};
    g.nsTrumpsPlayed = 0;
    g.ewTrumpsPlayed = 0;
    g.penaltyCard = {};
    g.penaltyCardSlots = {};
    g.seatSuitPlayTable = {};
    g.seatShownOut = {};
    g.trickWinningCard = {};
    g.trickPosition = 1;
    g.tricksPlayed = 0;
    // No trick has been won yet, so the opening leader stands in as the previous winner.
    // seatToPlay reads it from lastTrickWinner, and playInvariantsHold reads trickWinners[0] as
    // the leader of trick 1.
    g.lastTrickWinner = TheDeckRec{0, 0, 0, leader};
    g.trickWinners[0] = leader;
    g.penaltyCardState = 0;
    g.handInProgress = 1;
    // The counts are refreshed from the full hands before they are copied, so dummyOriginalLengths
    // keeps the dealt lengths while dummyHeldCounts is refreshed after each card.
    refreshDummySuitCounts();
    g.dummyOriginalLengths = g.dummyHeldCounts;
    playAsSeat(leader);
}

void playAsSeat(Seat seat) {
    actAsTestSeat(seat);
    sharedGlobal().curSeat = seat;
}

Seat seatToPlay() {
    const AGlobal& g = sharedGlobal();
    // Both values count from 1, so each is lowered before the modulo. With West (4) leading and
    // position 3, (3 + 2) % 4 + 1 gives 2, East.
    return (g.lastTrickWinner.seat - 1 + g.trickPosition - 1) % 4 + 1;
}

::testing::AssertionResult playCard(std::string_view text) {
    AGlobal& g = sharedGlobal();
    const TestCard card = testCard(text);
    const Seat seat = seatToPlay();
    // Read before the commit, which moves trickPosition on; the check below needs the position
    // where this card should have landed.
    const TrickPosition position = g.trickPosition;
    const int slot = slotOf(seat, card);
    if (slot == 0) {
        return ::testing::AssertionFailure()
               << kSeatNames[seat] << " is to play and does not hold " << text;
    }
    playAsSeat(seat);
    g.curSuit = card.suit;
    g.curCardIndex = slot;
    commitAtCursor(position, false);

    const TheDeckRec& placed = g.currentTrick[position];
    if (placed.rank != card.rank || placed.suit != card.suit || placed.seat != seat) {
        return ::testing::AssertionFailure()
               << text << " by " << kSeatNames[seat] << " did not reach position " << position;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult playCardAtCursor() {
    AGlobal& g = sharedGlobal();
    const TrickPosition position = g.trickPosition;
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || g.curCardIndex < 1 ||
        g.curCardIndex > 13) {
        return ::testing::AssertionFailure() << "no card is left at the cursor";
    }
    // Copied by value, because the commit takes the card out of this slot and the checks
    // afterwards still need its rank and suit.
    const TheDeckRec card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    const Seat seat = g.curSeat;
    if (card.rank == 0) return ::testing::AssertionFailure() << "the cursor is on an empty slot";
    // The engine chose the cursor, so its seat is checked against the turn order instead of being
    // set, as playCard does.
    if (seat != seatToPlay()) {
        return ::testing::AssertionFailure()
               << "the cursor is on " << kSeatNames[seat] << "'s card but "
               << kSeatNames[seatToPlay()] << " is to play";
    }
    commitAtCursor(position, false, true);
    const TheDeckRec& placed = g.currentTrick[position];
    if (placed.rank != card.rank || placed.suit != card.suit || placed.seat != seat) {
        return ::testing::AssertionFailure() << cardName(card) << " did not reach the trick";
    }
    return ::testing::AssertionSuccess();
}

void clearTrickFromTable() {
    clearCurrentTrick();
    // The next leader needs no setting here: seatToPlay takes it from lastTrickWinner, and
    // position 1 adds nothing to it.
    sharedGlobal().trickPosition = 1;
}

::testing::AssertionResult playTrick(const std::array<std::string_view, 4>& cards) {
    // The count must rise by exactly one through the engine's own steps. If a card fails or the
    // count is wrong, the function returns before clearing, so the table still shows the trick as
    // it stood.
    const std::int32_t before = sharedGlobal().tricksPlayed;
    for (std::string_view card : cards) {
        ::testing::AssertionResult played = playCard(card);
        if (!played) return played;
    }
    if (sharedGlobal().tricksPlayed != before + 1) {
        return ::testing::AssertionFailure() << "the trick was not counted";
    }
    clearTrickFromTable();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult revokeToPenaltyPile(std::string_view text) {
    AGlobal& g = sharedGlobal();
    const TestCard card = testCard(text);
    const Seat seat = seatToPlay();
    const int slot = slotOf(seat, card);
    if (slot == 0) {
        return ::testing::AssertionFailure() << kSeatNames[seat] << " does not hold " << text;
    }
    // trickPosition is not touched, so seatToPlay still names this seat and playPenaltyCard can
    // follow at once. The pile has room for one card: a second revoke before that would overwrite
    // the first, and the seat's thirteen would no longer add up.
    g.penaltyCard = TheDeckRec{card.rank, card.suit, g.tricksPlayed, seat};
    g.curSeat = seat;
    g.curSuit = card.suit;
    g.curCardIndex = slot;
    removeCardFromHand();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult playPenaltyCard() {
    AGlobal& g = sharedGlobal();
    const Seat seat = seatToPlay();
    // A copy, so the comparison after the commit does not depend on what clearing the pending card
    // leaves in g.penaltyCard.
    const TheDeckRec pile = g.penaltyCard;
    if (pile.rank == 0 || pile.seat != seat) {
        return ::testing::AssertionFailure()
               << kSeatNames[seat] << " is to play and has no card in the penalty pile";
    }
    const TrickPosition position = g.trickPosition;
    playAsSeat(seat);
    g.curSuit = pile.suit;
    g.curCardIndex = 1;
    commitAtCursor(position, true);
    const TheDeckRec& placed = g.currentTrick[position];
    if (placed.rank != pile.rank || placed.suit != pile.suit || placed.seat != seat) {
        return ::testing::AssertionFailure() << "the penalty card did not reach the trick";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult playInvariantsHold() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = g.tricksPlayed;
    if (tricks < 0 || tricks > 13) {
        return ::testing::AssertionFailure() << "tricksPlayed is " << tricks;
    }

    // Who holds, played or put in the pile each card: [suit][rank] -> seat, counted once.
    Table1<Table1<int, 13>, 4> seen{};
    Table1<int, 4> held{};
    Table1<int, 4> played{};
    auto account = [&](const TheDeckRec& card, Seat seat,
                       const char* where) -> ::testing::AssertionResult {
        // The range test must come first, since suit and rank index the tally on the next step.
        if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4) {
            return ::testing::AssertionFailure()
                   << "an impossible card " << cardName(card) << " " << where;
        }
        if (seen[card.suit][card.rank]++ != 0) {
            return ::testing::AssertionFailure()
                   << cardName(card) << " is counted twice (" << where << ")";
        }
        // Matched on rank and suit against the seat's own deal, so a card that has moved to
        // another player's hand fails even when it is counted only once.
        bool dealtToSeat = false;
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& dealt = g.dealtHands[seat][slot];
            if (dealt.rank == card.rank && dealt.suit == card.suit) dealtToSeat = true;
        }
        if (!dealtToSeat) {
            return ::testing::AssertionFailure()
                   << cardName(card) << " " << where << " was not dealt to " << kSeatNames[seat];
        }
        return ::testing::AssertionSuccess();
    };

    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            const auto& cards = g.handCards[seat][suit];
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = cards[slot];
                if (card.rank == 0) continue;
                // Only a lower neighbour or an empty one fails here; two equal cards side by side
                // get through and are then reported by account as counted twice.
                if (slot > 1 && (cards[slot - 1].rank == 0 || cards[slot - 1].rank < card.rank)) {
                    return ::testing::AssertionFailure()
                           << kSeatNames[seat] << "'s " << cardName(card)
                           << " is out of order or after a gap";
                }
                if (card.suit != suit) {
                    return ::testing::AssertionFailure()
                           << kSeatNames[seat] << " files " << cardName(card) << " under suit "
                           << suit;
                }
                auto counted = account(card, seat, "in hand");
                if (!counted) return counted;
                ++held[seat];
            }
        }
    }

    // Gathers the ranks in the order played; they are sorted further down to compare with
    // suitCardsOut.
    Table1<std::vector<Rank>, 4> playedBySuit{};
    auto countPlayed = [&](const TheDeckRec& card,
                           const char* where) -> ::testing::AssertionResult {
        // The seat comes from the card itself and goes on to index dealtHands, the counts and the
        // names, so it is checked before use.
        if (card.seat < 1 || card.seat > 4) {
            return ::testing::AssertionFailure()
                   << cardName(card) << " " << where << " has no seat";
        }
        auto counted = account(card, card.seat, where);
        if (!counted) return counted;
        ++played[card.seat];
        playedBySuit[card.suit].push_back(card.rank);
        return ::testing::AssertionSuccess();
    };

    std::int32_t nsWon = 0;
    for (int t = 1; t <= tricks; ++t) {
        const auto& row = g.trickHistory[t];
        // The winner of one trick leads the next, so entry t - 1 names the leader of trick t,
        // entry 0 being the opening leader.
        const Seat leader = g.trickWinners[t - 1];
        for (int k = 1; k <= 4; ++k) {
            auto counted = countPlayed(row[k], "in the trick history");
            if (!counted) return counted;
            // Worked from the seat that really led: with South (3) leading, the third card should
            // be from (2 + 2) % 4 + 1 = 1, North.
            const Seat expected = (row[1].seat - 1 + k - 1) % 4 + 1;
            if (row[k].seat != expected) {
                return ::testing::AssertionFailure()
                       << "trick " << t << " is not in clockwise order";
            }
        }
        // Trick 1 is compared only when entry 0 holds a seat, so a record without an opening
        // leader is still accepted. From trick 2 on the previous winner is required.
        if ((t > 1 || inSeatRange(leader)) && row[1].seat != leader) {
            return ::testing::AssertionFailure()
                   << "trick " << t << " was led by " << kSeatNames[row[1].seat] << ", not by "
                   << kSeatNames[leader];
        }
        // Worked out from the cards alone, independently of the engine's updateTrickWinner, so the
        // two can disagree and show an error.
        const Seat winner = winnerByRules(row, g.trumpSuit);
        if (g.trickWinners[t] != winner) {
            return ::testing::AssertionFailure()
                   << "trick " << t << " was won by " << kSeatNames[winner] << ", recorded for "
                   << kSeatNames[inSeatRange(g.trickWinners[t]) ? g.trickWinners[t] : 0];
        }
        if (isNorthSouth(winner)) ++nsWon;
    }
    for (int t = tricks + 1; t <= 13; ++t) {
        // A trick still in progress must be in currentTrick only; a lead already written to the
        // history row beyond the count fails here.
        if (g.trickWinners[t] != 0 || g.trickHistory[t][1].rank != 0) {
            return ::testing::AssertionFailure() << "trick " << t << " is recorded but not played";
        }
    }

    // A filled fourth position means a completed trick not yet cleared. Its cards were already
    // counted from the history, so they are only compared with that row; counting them again would
    // report each one twice.
    const bool trickLeftOnTable = g.currentTrick[4].rank != 0;
    for (int k = 1; k <= 4; ++k) {
        const TheDeckRec& card = g.currentTrick[k];
        if (card.rank == 0) continue;
        if (trickLeftOnTable) {
            if (card != g.trickHistory[tricks][k]) {
                return ::testing::AssertionFailure()
                       << "the trick on the table is not the last trick";
            }
            continue;
        }
        auto counted = countPlayed(card, "in the trick in progress");
        if (!counted) return counted;
    }
    if (tricks >= 1) {
        for (int k = 1; k <= 4; ++k) {
            if (g.lastTrick[k] != g.trickHistory[tricks][k]) {
                return ::testing::AssertionFailure() << "lastTrick is not trick " << tricks;
            }
        }
        if (g.lastTrickWinner.seat != g.trickWinners[tricks]) {
            return ::testing::AssertionFailure() << "the winner of the last trick does not lead";
        }
    }

    const TheDeckRec& pile = g.penaltyCard;
    // At most one seat gets a 1 here, which makes up the card its hand is short of between the
    // revoke and playPenaltyCard.
    Table1<int, 4> inPile{};
    if (pile.rank != 0) {
        if (!inSeatRange(pile.seat)) {
            return ::testing::AssertionFailure() << "the penalty card has no seat";
        }
        auto counted = account(pile, pile.seat, "in the penalty pile");
        if (!counted) return counted;
        ++inPile[pile.seat];
    }

    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        // seatCardsPlayed has its own index order, so the seat goes through seatIndexNSEW, while
        // the local counts are indexed by seat directly.
        const std::int32_t recorded = g.seatCardsPlayed[seatIndexNSEW(seat)];
        if (recorded != played[seat]) {
            return ::testing::AssertionFailure() << kSeatNames[seat] << " has played "
                                                 << played[seat] << " cards, counted " << recorded;
        }
        // A seat that has played to two tricks and then revoked has 10 in hand, 2 played and 1 in
        // the pile.
        if (held[seat] + played[seat] + inPile[seat] != 13) {
            return ::testing::AssertionFailure()
                   << kSeatNames[seat] << " holds " << held[seat] << " and has played "
                   << played[seat] << " cards (" << inPile[seat] << " in the penalty pile)";
        }
    }

    for (Suit suit = 1; suit <= 4; ++suit) {
        std::vector<Rank>& ranks = playedBySuit[suit];
        // Sorting through reverse iterators puts the highest rank first. If the deuce, ace and
        // king of a suit were played, slots 1 to 3 must hold 13, 12 and 1, and slots 4 to 13 must
        // have rank 0.
        std::sort(ranks.rbegin(), ranks.rend());
        for (int slot = 1; slot <= 13; ++slot) {
            const Rank expected = slot <= static_cast<int>(ranks.size())
                                      ? ranks[static_cast<std::size_t>(slot - 1)]
                                      : 0;
            const TheDeckRec& out = g.suitCardsOut[suit][slot];
            if (out.rank != expected || (expected != 0 && out.suit != suit)) {
                return ::testing::AssertionFailure()
                       << "the played cards of suit " << suit << " at slot " << slot << " hold "
                       << cardName(out) << ", expected " << cardName(expected, suit);
            }
        }
    }

    if (g.nsTricksWon != nsWon) {
        return ::testing::AssertionFailure()
               << "North-South have won " << nsWon << " tricks, counted " << g.nsTricksWon;
    }
    return ::testing::AssertionSuccess();
}
