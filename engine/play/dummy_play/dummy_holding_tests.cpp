#include "engine/play/dummy_play/dummy_holding_tests.h"

#include <algorithm>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

bool isSideSuit(Suit suit) {
    return !isTrumpSuit(suit);
}

bool bothHoldTrumps() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && seatLengthIn(g.trumpSuit) > 0 && partnerLengthIn(g.trumpSuit) > 0;
}

}  // namespace

bool declarerShortBelowTen() {
    return partnerLacksCardAtCount() && partnerRank(1) <= kNine;
}

bool declarerKingMayLose() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    return w.seat == partnerSeat() && w.rank == kKing && !isRankAccountedFor(kQueen) &&
           sideLengthInCurrentSuit() + playedCountInSuit(false) < 12;
}

bool contractNotYetSafe() {
    return !wouldMakeContractWith(countWinnersForContract());
}

bool touchingTopsWithCardBelowOut() {
    const Rank mine = seatRank(1);
    const Rank theirs = partnerRank(1);
    if (mine == kNoCard || theirs == kNoCard) return false;
    if (mine != theirs + 1 && theirs != mine + 1) return false;
    const Rank below = std::min(mine, theirs) - 1;
    return below >= 1 && !isRankAccountedFor(below);
}

bool findDummySingletonDiscard() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds && !found; ++suit) {
        if (!isSideSuit(suit) || suit == led) continue;
        if (partnerLengthIn(suit) == 0 || seatLengthIn(suit) != 1) continue;
        if (g.trumpContract && seatLengthIn(g.trumpSuit) == 0) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence()) continue;
        g.chosenSuit = suit;
        found = true;
    }
    g.curSuit = led;
    return found;
}

bool pickSuitForShortDiscard() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!bothHoldTrumps()) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const int mine = seatLengthIn(suit);
        if (!isSideSuit(suit) || mine < 1 || mine > 2 || partnerLengthIn(suit) > 2) continue;
        g.curSuit = suit;
        if (holdsMasterCard() || ourSideHoldsTopCards(false)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitForLowDiscard() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || lengthWithDummyOf(suit) > 6) continue;
        if (seatRankIn(suit, 1) > kNine) continue;
        if (partnerRankIn(suit, 1) < kKing || partnerRankIn(suit, 2) >= kTen) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool dummyAceQueenTenOrNine() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit led = g.currentTrick[1].suit;
    if (!inSuitRange(led)) return false;
    g.curSuit = led;
    const Rank third = seatRank(3);
    return seatRank(1) == kAce && seatRank(2) == kQueen && (third == kTen || third == kNine) &&
           sideLengthInCurrentSuit() + playedCountInSuit(false) == 10 && playedAt(1) <= kJack &&
           partnerRank(1) < kQueen;
}

bool planDummyCashingSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit led = g.currentTrick[1].suit;
    const bool placedTrumps = !g.trumpContract || trumpsAccountedFor();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == led || seatLengthIn(suit) == 0) continue;
        g.curSuit = suit;
        if (holdsMasterCard() || ourSideHonoursAllWin() ||
            (placedTrumps && allCardsOfSuitAccounted())) {
            g.planSuit = suit;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    return false;
}

bool followNorthPlanRecord() {
    AGlobal& g = sharedGlobal();
    const NorthPlanRecord& plan = g.northPlanRecord;
    const Suit led = g.currentTrick[1].suit;
    const int k = plan.count;
    if (k < 1 || k > 13 || led != plan.suit || g.trickWinningCard.suit != plan.suit) return false;
    const Rank card = seatRankIn(led, k);
    if (card == kNoCard || g.trickWinningCard.rank >= card) return false;
    if (g.trickWinningCard.seat == partnerSeat()) {
        if (g.currentTrick[2].suit == led) return false;
        g.curCardIndex = 1;
        return true;
    }
    g.curCardIndex = k;
    return true;
}

bool declarerSideSuitNeedsCare() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSeatRange(g.curSeat)) return false;
    const Seat saved = g.curSeat;
    CurSuitGuard keep;
    g.curSeat = partnerSeat();
    bool care = false;
    std::int32_t first = kNoSuit, second = kNoSuit;
    if (sidePlannedTrumpSuit() && seatRankIn(g.trumpSuit, 3) == kQueen &&
        longSuitsPattern(first, second) && (first == g.trumpSuit || second == g.trumpSuit)) {
        const Suit side = first == g.trumpSuit ? second : first;
        if (inSuitRange(side) && side != g.trumpSuit && holdsMasterInSuit(side)) {
            g.curSuit = side;
            care = seatLengthIn(side) < 2 || !ourSideHonoursAllWin();
        }
    }
    g.curSeat = saved;
    return care;
}

bool lowCardBelowCombinedSequence() {
    const Rank lowest = seatRank(seatLength());
    if (lowest == kNoCard) return false;
    Rank bottom = std::max(seatRank(1), partnerRank(1));
    while (bottom > 1 && isRankAccountedFor(bottom - 1)) --bottom;
    return lowest < bottom - 1;
}

bool dummySplitMiddleHonours() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit led = g.currentTrick[1].suit;
    if (!inSuitRange(led)) return false;
    g.curSuit = led;
    const Rank second = seatRank(2);
    const Rank third = seatRank(3);
    return playedCountInSuit(false) < 7 && second >= kQueen && third >= kNine &&
           second != third + 1 && playedAt(1) >= kQueen && lengthWithDummy() > 7;
}

bool ourHandsHoldAllAboveWinner() {
    const AGlobal& g = sharedGlobal();
    const Rank w = g.trickWinningCard.rank;
    if (w == kNoCard || w >= kAce || !inSuitRange(g.curSuit)) return false;
    for (Rank r = w + 1; r <= kAce; ++r) {
        bool held = false;
        for (int k = 1; k <= 13 && !held; ++k) {
            held = seatRank(k) == r || partnerRank(k) == r;
        }
        if (!held) return false;
    }
    return true;
}

bool dummyKingDoubletonAceOutstanding() {
    return seatLength() == 2 && seatRank(1) == kKing && partnerRank(1) != kAce &&
           !rankPlayedInSuit(kAce);
}

bool rankPlayedInSuit(std::int32_t rank) {
    for (int k = 1; k <= 13; ++k) {
        if (playedAt(k) == rank && rank != kNoCard) return true;
    }
    return false;
}

bool rhoLastCallWithoutStrain() {
    return theirLastBid(2) == kUnset && theirLastBid(3) == rhoSeatLetter();
}

bool declarerCardJustBelowDummyRun() {
    const AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.seat != partnerSeat() || seatRank(2) == kNoCard) return false;
    int k = 2;
    while (seatRank(k + 1) != kNoCard && seatRank(k + 1) + 1 == seatRank(k)) ++k;
    if (k < 3) return false;
    return g.trickWinningCard.rank + 1 == seatRank(k);
}

bool longerTrumpsMakeContract() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !pickSuitAndLowestCard() || !holdsMasterCard() ||
        !findMasterSuitPartnerVoid()) {
        return false;
    }
    const int mine = seatLengthIn(g.trumpSuit);
    const int theirs = partnerLengthIn(g.trumpSuit);
    if (mine == theirs) return false;
    int count = std::max(mine, theirs) + 2;
    if (ourSideHonoursAllWin()) ++count;
    if (compareCardWithDummy()) ++count;
    return wouldMakeContractWith(count);
}

bool queenTenNineTrumpFinesse() {
    AGlobal& g = sharedGlobal();
    if (g.trumpFitLength < 8 || seatRank(1) != kQueen || seatRank(2) != kTen) return false;
    const bool nine = seatRank(3) == kNine;
    const bool eightUnderNine = seatRank(3) == kEight && partnerRank(1) == kNine;
    if (!nine && !eightUnderNine) return false;
    if (isRankAccountedFor(kJack) || isRankAccountedFor(kAce) || sidePlannedTrumpSuit()) {
        return false;
    }
    g.curCardIndex = 3;
    return true;
}
