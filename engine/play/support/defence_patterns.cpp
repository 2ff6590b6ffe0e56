#include "engine/play/support/defence_patterns.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

Rank dummyRank(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

Rank workRank(Suit suit, int slot) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return 0;
    return g.workHand[suit][slot].rank;
}


bool namedInAuction(Suit suit) {
    const auto& suits = sharedGlobal().auctionSuits;
    for (int k = 1; k <= 4; ++k) {
        if (suits[k] == suit) return true;
    }
    return false;
}

// The play memo a seat keeps for a suit.
bool playMemoSet(Seat seat, Suit suit) {
    const int block = seatIndexNSEW(seat);
    if (block == 0 || !inSuitRange(suit)) return false;
    return sharedGlobal().seatSuitPlayMemo[block][suit] != 0;
}

// curSeat holds the queen or higher on top of the suit and partner holds a card of it.
bool topHonourWithPartnerCard(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return heldRank(g.curSeat, suit, 1) >= kQueen && heldRank(partnerOf(g.curSeat), suit, 1) != 0;
}

}  // namespace

bool pickUntouchedDummyHonourSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit || namedInAuction(suit) || !untouched(suit)) continue;
        // One to three cards in the dummy, headed by the queen or higher.
        if (dummyRank(suit, 1) >= kQueen && dummyRank(suit, 4) == 0) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool pickSuitOutsideTrumpsAndLongest() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit || suit == g.countedLongestSuit || suit == g.curSuit) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool lowestCardOverDummyTop() {
    AGlobal& g = sharedGlobal();
    const Rank dummyTop = dummyRank(g.curSuit, 1);
    for (int slot = 13; slot >= 1; --slot) {
        if (heldRank(g.curSeat, g.curSuit, slot) > dummyTop) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

std::int32_t dummyLowDoubletonSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit) continue;
        const bool doubleton = dummyRank(suit, 2) != 0 && dummyRank(suit, 3) == 0;
        if (doubleton && dummyRank(suit, 2) <= kTen) return suit;
    }
    return 0;
}

std::int32_t firstPartnerMemoSuitWithTopHonour() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    const Seat partner = partnerOf(g.curSeat);
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (topHonourWithPartnerCard(suit) && playMemoSet(partner, suit)) return suit;
    }
    return 0;
}

bool partnerDiscardSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    const Suit led = g.lastTrick[1].suit;
    const Suit saved = g.chosenSuit;
    for (int k = 1; k <= 4; ++k) {
        const TheDeckRec& card = g.lastTrick[k];
        if (card.rank == 0 || card.seat != partner || card.suit == led) continue;
        // A middle card discarded asks for its suit.
        g.chosenSuit = card.suit;
        if (card.rank >= kSeven && card.rank <= kJack) return true;
        g.chosenSuit = saved;
        return false;
    }
    return false;
}

bool longSuitBesideDummySingleton() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    bool answer = false;
    if (dummyMasterSingletonSuit()) {
        const Suit suit = g.curSuit;
        if (suit != g.lastTrickWinner.suit && dummyRank(suit, 1) <= kEight &&
            heldRank(g.curSeat, suit, 2) <= kTen && heldCountOfCurrentSuit() > 4) {
            g.chosenSuit = suit;
            answer = true;
        }
    }
    g.curSuit = saved;
    return answer;
}

bool workHandAceQueenOverShortDummy(bool set) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit || suit == g.curSuit) continue;
        const bool shortLowDummy =
            dummyRank(suit, 2) != 0 && dummyRank(suit, 4) == 0 && dummyRank(suit, 1) <= kTen;
        if (shortLowDummy && workRank(suit, 1) == kAce && workRank(suit, 2) == kQueen) {
            if (set) g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool aceThirdAgainstLowDummySuit() {
    AGlobal& g = sharedGlobal();
    const Suit suit = findDummyLongLowSuit();
    g.chosenSuit = suit;
    if (!inSuitRange(suit)) return false;
    const bool aceThird = workRank(suit, 3) != 0 && workRank(suit, 4) == 0 &&
                          workRank(suit, 1) == kAce && workRank(suit, 2) <= kTen;
    return dummyRank(suit, 2) != 0 && aceThird && untouched(suit);
}

bool partnerSuitPlayMemoSet() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return playMemoSet(partnerOf(g.curSeat), g.curSuit);
}

bool queenPlayedWithOwnJackSecond() {
    const AGlobal& g = sharedGlobal();
    bool queenPlayed = false;
    for (int slot = 1; slot <= 3; ++slot) {
        if (playedRank(g.curSuit, slot) == kQueen) queenPlayed = true;
    }
    return queenPlayed && heldRank(g.curSeat, g.curSuit, 2) == kJack;
}

bool dummyHasFourTopHonours() {
    int count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (dummyRank(suit, 1) == kAce) ++count;
        if (dummyRank(suit, 2) == kKing) ++count;
    }
    return count == 4;
}

bool untouchedAceQueenThirdSuit() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    bool answer = false;
    for (Suit suit = 1; suit <= 4 && !answer; ++suit) {
        g.curSuit = suit;
        if (suit == g.trumpSuit || !untouched(suit)) continue;
        const bool aceQueenThird = workRank(suit, 3) != 0 && workRank(suit, 4) == 0 &&
                                   workRank(suit, 1) == kAce && workRank(suit, 2) == kQueen;
        answer = aceQueenThird && dummyOriginalLength() == 2;
    }
    g.curSuit = saved;
    return answer;
}

bool kingThirdAgainstWeakDummy() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !untouched(g.curSuit)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (namedInAuction(suit)) continue;
        const bool kingThird =
            heldRank(g.curSeat, suit, 1) == kKing && heldRank(g.curSeat, suit, 3) != 0;
        const bool weakDummy = dummyRank(suit, 2) != 0 && dummyRank(suit, 1) <= kQueen;
        if (kingThird && weakDummy) return true;
    }
    return false;
}

bool lastTrickThirdCardEquivalent() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t n = heldCountOfCurrentSuit();
    if (n <= 0 || n > 13 || !inSuitRange(g.curSuit)) return false;
    const Rank b = g.lastTrick[3].rank;
    const Rank c = playedRank(g.curSuit, n);
    return b >= c && isEquivalentUp(b, c);
}

bool trumpAceAgainstRhoSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    // 1. The strain of the opponents' saved call.
    const char a = theirSavedCallD(kCallStrain);
    // 2. The ace of trumps at most third, the dummy's trumps low, and the right-hand opponent
    // made the opponents' last bid.
    if (workRank(trumps, 1) != kAce || workRank(trumps, 4) != 0) return false;
    if (dummyRank(trumps, 1) > kSeven || !lastOpponentBidByRho()) return false;
    // 3. Their last bid is below their highest suit.
    const char lastBid = theirLastBid(kCallStrain);
    const char highest = theirHighestSuitBid();
    if (lastBid >= highest) return false;
    // 4. Their saved suit is their highest suit, bid again in saved call F, and not their last.
    if (a != highest || a == lastBid || a != oppBidRecF(kCallStrain)) return false;
    const std::int32_t suit = theirLastBidStrainIndex();
    if (!inSuitRange(suit) || workRank(suit, 1) == 0) return false;
    // 5. We and the dummy hold six or more of their last suit.
    return handHeldCount(suit) + dummyOriginalLengthOf(suit) > 5;
}

bool partnerQueenLeadPattern() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // 1. Partner led the queen.
    if (g.leaderLetter != partnerLetter() || g.ledCardRank != kQueen) return false;
    const Suit d = g.ledCardSuit;
    const Suit e = partnerRecordedSuit();
    // 2. Our ace of the suit led was at most second, and partner's recorded suit is another one.
    if (e == d || workRank(d, 1) != kAce || workRank(d, 3) != 0) return false;
    // 3. The defence plan is partner's suit, and its queen has gone third.
    if (g.defencePlanSeat != partnerOf(g.curSeat) || g.defencePlanSuit != d || !g.defencePlanFlag ||
        playedRank(d, 3) != kQueen) {
        return false;
    }
    // 4. We are out of the suit led.
    if (heldRank(g.curSeat, d, 1) != 0) return false;
    // 5. We hold the jack or higher on top of partner's recorded suit.
    const Rank l = heldRank(g.curSeat, e, 1);
    if (l <= kTen) return false;
    // 6. Our honour sits between the dummy's two top cards of partner's suit.
    const Rank m = dummyRank(e, 2);
    if (l < dummyRank(e, 1) && m != 0 && m < l && heldRank(g.curSeat, e, 2) != 0) {
        return playedRank(e, 5) == 0;
    }
    return false;
}

bool queenLeadThroughDummyKing() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // 1. The seat led the queen to the first trick, holding at most two trumps, partner with
    // no recorded suit.
    const bool thirdTrump = inSuitRange(g.trumpSuit) && workRank(g.trumpSuit, 3) != 0;
    if (!g.levelAdvanced || completedTrickCount() != 1 || partnerRecordedSuit() != 0 ||
        thirdTrump || g.actingLetter != g.leaderLetter || g.ledCardRank != kQueen) {
        return false;
    }
    // 2. The suit led is the suit under the cursor.
    const Suit b = g.ledCardSuit;
    if (b != g.curSuit || !inSuitRange(b)) return false;
    // 3. The queen from Q-J-x-x-x through the dummy's guarded king, the ace still out.
    if (dummyRank(b, 2) == 0 || playedRank(b, 1) == kAce || dummyRank(b, 1) != kKing ||
        heldRank(g.curSeat, b, 1) != kJack || workRank(b, 5) == 0) {
        return false;
    }
    // 4. The side holds a master card to come back with.
    return findSuitWithMasterForPlay(b) > 0;
}

bool ledTrumpPlanPattern() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // 1. Dummy and the seat hold the suit led, and partner's first two cards in it went up.
    const Suit d = g.ledCardSuit;
    if (inSuitRange(d) && dummyRank(d, 1) != 0 && heldRank(g.curSeat, d, 1) != 0) {
        const auto& noted = g.seatSuitPlayTable[partnerOf(g.curSeat)][d];
        const Rank r1 = noted[1].rank;
        const Rank r2 = noted[2].rank;
        // 1.1 Partner's low-high in the suit after the opponents' strong, jumping auction.
        if (r1 != 0 && r1 < r2 && r2 <= kNine && !ourConvention("myRevSignF") &&
            g.bidderHcp + g.playSeatHcp + 9 > 37 && theirSideBidFlag() &&
            anOpponentMadeJumpShift()) {
            return true;
        }
        // 1.2 Otherwise the trump plan decides.
    }
    // 2. A low trump led by the seat whose defence plan is to lead trumps, at the four or five
    // level.
    return g.defencePlanSuit == g.trumpSuit && g.defencePlanSeat == g.curSeat &&
           !g.defencePlanFlag && g.defencePlanSuit == g.ledCardSuit &&
           g.actingLetter == g.leaderLetter && g.ledCardRank <= kNine &&
           (g.callLevel == '4' || g.callLevel == '5') && g.defencePlanSuit == g.leadMemo;
}
