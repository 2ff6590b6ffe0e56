#include "engine/play/support/card_inferences.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool isTrump(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && inSuitRange(suit) && suit == g.trumpSuit;
}

// The lower card of the last pair of touching cards met scanning slots 1..12 downwards.
Rank lowerOfLastTouchingPair(const Table1<TheDeckRec, 13>& cards) {
    Rank lower = 0;
    for (int slot = 1; slot < 12; ++slot) {
        const Rank high = cards[slot].rank;
        const Rank low = cards[slot + 1].rank;
        if (high != 0 && low != 0 && high == low + 1) lower = low;
    }
    return lower;
}

// The live remembered ranks of the cursor seat and suit are copied into their backup.
void backUpRememberedRanks() {
    AGlobal& g = sharedGlobal();
    const int row = seatIndexNSWE(g.curSeat);
    const int cell = suitIndexSHDC(g.curSuit);
    if (row == 0 || cell == 0) return;
    g.seatSuitSignalBackup[row][cell] = g.seatSuitSignalTable[row][cell];
}

// Records signalSuit for the cursor seat, and notes the suit in the backup when the seat's
// entry takes it (no suit yet or the second trick, never trumps).
void recordSignalSuitNoted(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.signalSuit = suit;
    const int index = seatIndexNEWS(g.curSeat);
    const bool takes =
        index != 0 && suit != g.trumpSuit && (g.seatSignalSuit[index] == 0 || g.tricksPlayed == 1);
    recordSeatSuit();
    if (takes) g.seatSignalSuitBackup[index] = suit;
}

// Notes the suit for the cursor seat's side in sideValue, and in its backup.
void noteSideSuitNoted() {
    AGlobal& g = sharedGlobal();
    noteSideSuit();
    const int side = sideValueIndex(g.curSeat);
    if (side != 0) g.sideValueBackup[side] = g.curSuit;
}

// Records the card as a signal card of its seat, and in the backup.
void recordSignalCardNoted() {
    AGlobal& g = sharedGlobal();
    recordSignalCard();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return;
    g.signalCardTableBackup[g.curSeat][g.curSuit] = g.signalCardTable[g.curSeat][g.curSuit];
}

bool signalSlotsEmpty() {
    const AGlobal& g = sharedGlobal();
    const auto& slots = g.signalCardTable[g.curSeat][g.curSuit];
    return slots[1].rank == 0 && slots[2].rank == 0;
}

// The first card of a defender in a suit, or a lower card after it: remembered for reading
// attitude and count. Cards touching a sequence known from dummy and the played cards are
// forced and say nothing.
void rememberDefenderCard(Rank r, const TheDeckRec& winning) {
    const AGlobal& g = sharedGlobal();
    if (isDummyInCurrentTrick() && cardTouchesKnownSequence()) return;
    const int pos = g.trickPosition;
    const bool leadOrThirdUnderWinner = pos == 1 || (pos == 3 && r < winning.rank);
    const Rank first = firstRememberedRank();
    // South's first card of the suit, led or played low in third seat.
    if (first == 0 && g.curSeat == kSouth && leadOrThirdUnderWinner) {
        rememberSouthPlayedRank();
        backUpRememberedRanks();
        return;
    }
    // Another defender's first card of the suit, led or played low in third seat.
    if (first == 0 && g.curSeat != kSouth && leadOrThirdUnderWinner) {
        rememberLeadRankBySeatAndSuit();
        backUpRememberedRanks();
        return;
    }
    // A lower card after the first: the second card of a high-low.
    if (first > r) {
        rememberPlayedRank(false);
        backUpRememberedRanks();
    }
}

// The opponents bid one suit twice (their saved calls D and A) in a strain other than ours:
// the opening leader's high-low in a side suit then is not read as suit preference.
bool opponentsRepeatedTheirSuit() {
    const AGlobal& g = sharedGlobal();
    const char strainD = theirSavedCallD(kCallStrain);
    const char bidderD = theirSavedCallD(kCallLetter);
    return strainD != kNotrumpLetter && bidderD != kUnset &&
           strainD == theirSavedCallA(kCallStrain) && strainD != g.callStrain;
}

// A defender's high-low in a side suit of a trump contract is read as a suit-preference
// signal for the suit played, except where the play at the second trick explains it.
void readSuitPreference() {
    const AGlobal& g = sharedGlobal();
    const int pos = g.trickPosition;
    const std::int32_t t = g.tricksPlayed;
    if (!g.trumpContract || g.curSuit == g.trumpSuit) return;
    // The leader at the second trick with its suit recorded and a void to ruff in: its lead
    // carries on the plan and is no signal.
    if (pos == 1 && t == 1 && g.leaderLetter == g.actingLetter && seatRecordedSuit() >= 1 &&
        pickSideSuitSeatIsVoidIn()) {
        return;
    }
    const Rank first = firstRememberedRank();
    const Rank second = secondRememberedRank();
    if (second == 0 || second >= first) return;
    if (firstSuitOpponentRuffed() == g.curSuit) return;
    // Touching cards are not a signal.
    if (first == second + 1) return;

    // The second-trick lead after the opponents rebid their suit.
    if (pos == 1 && t == 1 && g.leaderLetter == g.actingLetter && seatRecordedSuit() > 0 &&
        opponentsRepeatedTheirSuit()) {
        return;
    }
    // Third hand at the second trick on partner's lead already has its suit recorded (or plays
    // reverse signals), unless it has a void to show.
    if (pos == 3 && t == 1 && g.leaderLetter == partnerLetter() && !pickSideSuitSeatIsVoidIn()) {
        const std::int32_t recorded = seatRecordedSuit();
        if (recorded > 0 || (recorded == 0 && ourConvention("myRevSignF"))) return;
    }
    // Fourth hand at the second trick on partner's lead with its suit already recorded.
    if (pos == 4 && t == 1 && g.leaderLetter == partnerLetter() && seatRecordedSuit() > 0) return;

    recordSignalSuitNoted(g.curSuit);
}

// In a slam played by the declaring side, the king dropped in second seat under the leader's
// winning honour (with the queen placed) shows that seat lacks the queen. Answers whether to
// mark the king's seat.
bool kingDroppedUnderSlamWinner(const TheDeckRec& winning) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& led = g.currentTrick[1];
    const TheDeckRec& second = g.currentTrick[2];
    const TheDeckRec& third = g.currentTrick[3];
    const Seat dummy = dummySeat();
    if (isDefenderActing() || g.callLevel <= '5') return false;
    if (second.rank != kKing || second.suit != winning.suit || winning.suit != g.curSuit) {
        return false;
    }
    if (winning.seat != led.seat && winning.seat != third.seat) return false;
    if (!isRankAccountedFor(kQueen)) return false;
    if (second.seat == dummy && heldRank(dummy, g.curSuit, 1) != 0) return false;

    const bool queenLed = led.rank == kQueen;
    if (third.rank != 0 && third.seat == dummy && heldRank(dummy, g.curSuit, 1) == kAce) {
        if (!queenLed) return true;
        if (playedCountInSuit(false) < 4 && sideLengthInCurrentSuit() < 12) return false;
        return winning.rank != kAce;
    }
    return !(queenLed && winning.rank == kAce);
}

// Marks the seat that dropped the king, and in trumps drops the slam's trump rule.
void markKingDroppedUnderSlamWinner() {
    AGlobal& g = sharedGlobal();
    const Seat saved = g.curSeat;
    g.curSeat = g.currentTrick[2].seat;
    markSeatInSuitLed();
    g.curSeat = saved;
    if (g.curSuit == g.trumpSuit && !g.trickEndSkipFlag && g.planTrickTarget < 9) {
        g.playRuleFlagC = 0;
    }
}

// A high trump ruffing in front of the declaring side's higher trump: the ruffer holds no
// higher trump.
bool ruffBelowOurTopTrump(const TheDeckRec& winning, Suit cardSuit) {
    const AGlobal& g = sharedGlobal();
    const int pos = g.trickPosition;
    const Suit led = g.currentTrick[1].suit;
    if (!g.trumpContract || isDefenderActing() || pos < 3) return false;
    if (isTrump(led) || !isTrump(winning.suit) || winning.rank < kJack) return false;
    if (winning.seat == partnerOf(g.curSeat) || isTrump(cardSuit)) return false;
    const Rank ownTop = heldRank(g.curSeat, g.trumpSuit, 1);
    const Rank partnerTop = heldRank(partnerOf(g.curSeat), g.trumpSuit, 1);
    if (ownTop <= winning.rank && partnerTop <= winning.rank) return false;
    return (pos == 3 && trickSeatAmongPlayedRanks(2)) || trickSeatAmongPlayedRanks(3);
}

}  // namespace

void recordCardInferences() {
    AGlobal& g = sharedGlobal();
    const int pos = g.trickPosition;
    if (pos < 1 || pos > 4) {
        g.logicErrorFlag = 1;
        return;
    }
    const TheDeckRec card = g.currentTrick[pos];
    const std::int32_t t = g.tricksPlayed;
    // W, the card winning the trick as it stood before this card: read from the cards already
    // in the trick, since a computer seat's choice has already recorded its own card as the
    // card to play (and so as winning) by the time the card is committed. At the lead no card
    // is winning yet.
    const TheDeckRec winning = winningCardBefore(pos);
    const bool defender = isDefenderActing();

    // 1. Once the play has started, the card committed must be a real card.
    if (g.penaltyCardState >= 0 &&
        (card.rank < 1 || card.rank > 13 || !inSuitRange(card.suit) || !inSeatRange(card.seat))) {
        g.logicErrorFlag = 1;
        return;
    }
    // 2. A trump counts for its side.
    if (isTrump(card.suit)) countTrumpPlayedBySide();
    // 3. Honour points played.
    addHonourPointsPlayed();
    // 4. No suit under the cursor: nothing can be read.
    if (g.curSuit < 1 || g.curSuit > 4 || !inSeatRange(g.curSeat)) {
        g.logicErrorFlag = 1;
        return;
    }
    const Rank r = card.rank;
    const Suit led = g.currentTrick[1].suit;

    // 5. The card led is noted for the end of the trick.
    if (pos == 1) {
        g.trickEndValueA = card.rank;
        g.trickEndValueB = card.suit;
        g.trickEndValueC = card.third;
        g.trickEndValueD = card.seat;
        g.trickEndValuesBackup = card;
    }

    // 6. The readings of steps 7 to 16 are drawn once the play has started (or at trick one).
    if (g.penaltyCardState >= 0 || t == 0) {
        // 7. In notrump, the ace of a suit marked best clears the mark.
        if (!g.trumpContract && g.leadPlanSuit == -1 && r == kAce &&
            currentSuitIfBestMarked() == g.curSuit) {
            const int index = suitIndexSHDC(g.curSuit);
            g.bestSuitMarks[index] = 0;
            g.bestSuitMarksBackup = {};
            g.bestSuitMarksBackup[index] = 1;
        }

        // 8. The card just below the winning card of its suit in a trump contract.
        if (g.trumpContract && !g.trickEndSkipFlag && r + 1 == winning.rank &&
            g.curSuit == winning.suit) {
            if (g.curSuit == g.trumpSuit) {
                recordSignalSuitNoted(g.curSuit);
            } else {
                noteSideSuitNoted();
                // The queen or higher under the next honour denies the card in between.
                if (r >= kQueen) markSeatInSuitLed();
            }
        }

        // 9-10. A defender's early cards: remembered ranks and suit-preference signals.
        if (t < 6 && defender) {
            rememberDefenderCard(r, winning);
            readSuitPreference();
        }

        // 11. Dummy's last card of the suit led is on view: mark it.
        if (g.actingLetter == g.dummyLetter && heldRank(g.curSeat, g.curSuit, 1) != 0 &&
            heldRank(g.curSeat, g.curSuit, 2) == 0) {
            markSeatInSuitLed();
        }
        // 12. A ruff of the suit led.
        if (isTrump(g.curSuit) && !isTrump(led)) markSeatRuffedSuitLed();
        // 13. Failing to follow: the seat is void in the suit led.
        if (g.currentTrick[1].rank != 0 && g.curSuit != led && heldRank(g.curSeat, led, 1) == 0) {
            markSeatInSuitLed();
        }
        // 14. A king dropped under the winning honour in a slam.
        if (kingDroppedUnderSlamWinner(winning)) markKingDroppedUnderSlamWinner();
        // 15. Late in the play, an honour played to a trick that another seat's honour of its
        // suit was winning.
        if (t > 4 && winning.seat != g.curSeat && winning.suit == g.curSuit &&
            winning.rank >= kJack && r >= kJack) {
            markSeatInSuitLed();
        }
        // 16. Early in a slam (standard signals), the queen or higher played to a trick that
        // another seat's honour of its suit was winning.
        if (t < 6 && g.callLevel > '5' && !ourConvention("myRevSignF") &&
            winning.seat != g.curSeat && winning.suit == g.curSuit && winning.rank >= kJack &&
            r >= kQueen) {
            markSeatInSuitLed();
        }
    }

    // 17. A high ruff below the declaring side's top trump.
    if (ruffBelowOurTopTrump(winning, card.suit)) markWinnerInTrumps();

    if (!defender) return;
    // 18. A defender's card under the winning card (not dummy's) in second or fourth seat:
    // its first signal card of the suit.
    if ((pos == 2 || pos == 4) && g.curSuit != g.trumpSuit && winning.seat != dummySeat() &&
        r < winning.rank && signalSlotsEmpty()) {
        recordSignalCardNoted();
        return;
    }
    // 19. Third hand at trick one playing a middle card (seven to jack) under the winner.
    if (pos == 3 && t == 0 && g.curSuit != g.trumpSuit && r >= kSeven && r <= kJack &&
        r < winning.rank && signalSlotsEmpty()) {
        recordSignalCardNoted();
    }
}

int currentSuitIfBestMarked() {
    const AGlobal& g = sharedGlobal();
    const int index = suitIndexSHDC(g.curSuit);
    return index != 0 && g.bestSuitMarks[index] ? g.curSuit : 0;
}

bool cardTouchesKnownSequence() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    const Seat dummy = dummySeat();
    const auto& dummyCards = g.handCards[dummy][suit];
    const auto& played = g.suitCardsOut[suit];
    const bool dummyAce = dummyCards[1].rank == kAce;
    const bool acePlayed = played[1].rank == kAce;

    // c: the bottom of dummy's last touching pair (the ace alone counts as 13).
    Rank c = lowerOfLastTouchingPair(dummyCards);
    if (c == 0 && dummyAce) c = kAce;
    // d: the ace played counts as 13; otherwise the bottom of the played cards' last pair.
    const Rank d = acePlayed ? kAce : lowerOfLastTouchingPair(played);

    const Rank top = heldRank(g.curSeat, suit, 1);
    const Rank r = cursorCardRank();
    const auto justBelow = [](Rank card, Rank above) { return card != 0 && card + 1 == above; };
    // Dummy's ace over a sequence that the seat's top card extends.
    if (dummyAce && justBelow(top, c)) return true;
    // With the ace gone, a card just below the played sequence, or dummy's sequence joined to
    // the played one with the seat's top card next.
    if (acePlayed && (justBelow(r, d) || (justBelow(c, d) && justBelow(top, c)))) return true;
    // Dummy's ace, the played cards next below dummy's sequence, and the seat's top card next.
    return dummyAce && justBelow(d, c) && justBelow(top, d);
}

void markSeatRuffedSuitLed() {
    AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(g.curSeat);
    const Suit led = g.currentTrick[1].suit;
    if (block == 0 || !inSuitRange(led)) return;
    g.seatSuitMarksA[block][led] = 1;
}

void markWinnerInTrumps() {
    AGlobal& g = sharedGlobal();
    // W: the card that was winning before the card under the cursor.
    const int block = seatIndexNSEW(winningCardBefore(g.trickPosition).seat);
    if (block == 0 || !inSuitRange(g.trumpSuit)) return;
    g.trickShownOut[block][g.trumpSuit] = 1;
}

bool trickSeatAmongPlayedRanks(int k) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = winningCardBefore(g.trickPosition).suit;
    if (k < 1 || k > 4 || !inSuitRange(suit)) return false;
    // The card at position k has already been entered among the played cards of the suit.
    const TheDeckRec& card = g.currentTrick[k];
    if (card.rank == 0 || card.suit != suit) return false;
    for (int slot = 1; slot <= 12; ++slot) {
        if (g.suitCardsOut[suit][slot].rank == card.rank) return true;
    }
    return false;
}

void recordSignalCard() {
    AGlobal& g = sharedGlobal();
    const Rank rank = cursorCardRank();
    if (rank == 0) return;
    auto& slots = g.signalCardTable[g.curSeat][g.curSuit];
    for (int k = 1; k <= 2; ++k) {
        if (slots[k].rank == 0) {
            slots[k].rank = rank;
            slots[k].suit = g.curSuit;
            return;
        }
    }
}
