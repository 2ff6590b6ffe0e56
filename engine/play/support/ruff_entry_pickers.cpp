#include "engine/play/support/ruff_entry_pickers.h"

#include <cstdlib>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}

// The trump guard: the suit is safe to play when the trumps are drawn, (where allowed) the
// contract has no trumps, or no opponent has shown out of it.
bool trumpGuard(bool notrumpPasses) {
    if (trumpsAccountedFor()) return true;
    if (notrumpPasses && !sharedGlobal().trumpContract) return true;
    return !opponentShowedOutOfCurrentSuit();
}

bool adjacent(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && std::abs(a - b) == 1;
}

// curSeat holds the master card of some suit other than the one given.
bool masterElsewhere(Suit except) {
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != except && holdsMasterInSuit(other)) return true;
    }
    return false;
}

// One of the two suits of a cross-ruff counts when a hand is short in it or the pair were dealt
// enough of its honours for the contract's level.
bool crossRuffSuitCounts(Suit suit, bool slam) {
    if (seatLengthIn(suit) <= 1 || partnerLengthIn(suit) <= 1) return true;
    if (!slam) return partnershipDealtHonoursAre(suit, true);
    if (partnershipDealtHonoursAre(suit, false)) return true;
    return lengthWithDummyOf(suit) <= 5 && partnershipDealtHonoursAre(suit, true);
}

}  // namespace

bool findVoidSuitPartnerSingleton() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (!isSideSuit(s) || seatLengthIn(s) != 0 || partnerLengthIn(s) != 1) continue;
        if (findSuitToLeadThrough() && findSuitToCashOrEstablish(false)) return true;
    }
    return false;
}

bool findWinningSingletonWithoutCash() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (!isSideSuit(s) || seatLengthIn(s) != 1 || partnerLengthIn(s) < 2) continue;
        if (!trumpGuard(false)) continue;
        const bool winner =
            holdsMasterCard() || (ourSideHoldsTopCards(false) && adjacent(P(s, 1), S(s, 1)));
        if (!winner) continue;
        g.chosenSuit = s;
        // Taken only when no other suit can be cashed first.
        const bool cashElsewhere = findSuitToCashOrEstablish(true);
        g.chosenSuit = s;
        if (!cashElsewhere) return true;
    }
    return false;
}

bool findQueenUnderPartnerAceAfterKing() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && trumpGuard(false) && P(s, 1) == kAce && S(s, 1) == kQueen &&
               playedRank(s, 1) == kKing && playedRank(s, 6) == kNoCard;
    });
}

bool findSuitForRuffOrCrossing() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (!isSideSuit(s) || seatLengthIn(s) != 1 || partnerLengthIn(s) < 2) continue;
        if (!trumpGuard(false)) continue;
        const Rank mine = S(s, 1);
        const Rank theirs = P(s, 1);
        const bool winner =
            holdsMasterCard() || (ourSideHoldsTopCards(false) &&
                                  (adjacent(theirs, mine) || isEquivalentUp(theirs, mine) ||
                                   (mine >= kQueen && P(s, 2) >= kQueen && P(s, 3) != kNoCard)));
        if (!winner) continue;
        // Some other suit must offer winners to cash or establish.
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other == s) continue;
            g.curSuit = other;
            if (findSuitToCashOrEstablish(false)) {
                g.chosenSuit = s;
                return true;
            }
        }
    }
    return false;
}

bool findPartnerSingletonWithSeatEntry() {
    return pickFirstSuit([](Suit s) {
        if (!isSideSuit(s) || partnerLengthIn(s) != 1 || seatLengthIn(s) < 2) return false;
        if (!trumpGuard(true)) return false;
        const bool tops = ourSideHoldsTopCards(false);
        const bool winner = (holdsMasterCard() && tops) || (tops && adjacent(P(s, 1), S(s, 1)));
        return winner && masterElsewhere(s);
    });
}

bool findTopHonourSuitBesideVoid() {
    AGlobal& g = sharedGlobal();
    if (!pickSideSuitSeatIsVoidIn()) return false;
    // Only the highest-numbered suit other than the void is looked at.
    const Suit tested = g.chosenSuit == kDiamonds ? kClubs : kDiamonds;
    CurSuitGuard keep;
    g.curSuit = tested;
    if (!fourTopHonoursAccounted()) return false;
    g.chosenSuit = tested;
    g.playMemoH = 0;
    return true;
}

bool findCrossSuitBesideSingleton() {
    AGlobal& g = sharedGlobal();
    const Suit singleton = firstSingletonSuitHeld();
    if (singleton == kNoSuit) return false;
    const Suit trumps = g.trumpSuit;
    if (partnerLengthIn(singleton) > 1 || g.planTrickTarget <= 8) return false;
    if (!trumpsAccountedFor()) return false;
    if (partnerLengthIn(trumps) < 2 || seatLengthIn(trumps) < 2 || singleton == trumps) {
        return false;
    }
    CurSuitGuard keep;
    const Suit entry = keep.saved();
    for (Suit k = kSpades; k <= kDiamonds; ++k) {
        if (k == trumps || k == entry || k == singleton) continue;
        g.curSuit = k;
        const int mine = seatLengthIn(k);
        const int theirs = partnerLengthIn(k);
        // 1. The seat short in it, or
        // 2. partner short in it: taken.
        bool taken = mine <= 1 || theirs <= 1;
        // 3. Both long with a master sequence: taken with high cards on top in both hands, or
        // a high second card in a small slam.
        // 4. Both long without one: not taken.
        if (!taken && ourSideHasMasterSequence()) {
            taken = (S(k, 1) >= kQueen && P(k, 1) >= kQueen) ||
                    (g.callLevel == '6' && (S(k, 2) >= kQueen || P(k, 2) >= kQueen));
        }
        if (!taken) continue;
        g.chosenSuit = k;
        g.playMemoH = singleton;
        return true;
    }
    return false;
}

bool crossRuffSuitsReady() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const auto finish = [&](bool answer) {
        g.curSuit = trumps;
        g.playMemoH = trumps;
        return answer;
    };
    if (g.planTrickTarget < 9) return finish(false);
    if (partnerLengthIn(trumps) < 2 || seatLengthIn(trumps) < 2) return finish(false);
    Suit a = kNoSuit;
    Suit b = kNoSuit;
    std::int32_t count = 0;
    bool haveD = false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == trumps) continue;
        g.curSuit = s;
        if (a == kNoSuit || b == kNoSuit) {
            // The first two suits that are not solid are the ruffing suits.
            if (ourSideHasMasterSequence() || seatLengthIn(s) <= 1 || partnerLengthIn(s) <= 1) {
                (a == kNoSuit ? a : b) = s;
            }
            continue;
        }
        // A later suit the plan or the finesse search takes, with our master sequence.
        const bool picked = planSuitFromFlags(0) || findFinesseSuit();
        g.curSuit = s;
        if (picked && ourSideHasMasterSequence()) {
            ++count;
            haveD = true;
        }
    }
    if (!haveD) return finish(false);
    const bool slam = g.callLevel >= '6';
    // 1. The first ruffing suit counts when short, or with the honours the level needs.
    if (crossRuffSuitCounts(a, slam)) ++count;
    // 2. The second the same.
    if (crossRuffSuitCounts(b, slam)) ++count;
    return finish(count == 3);
}

bool seatHonourOverDummysLongSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(longest) || !dummyHasTwoLowSideSuits(longest)) return false;
    const std::int32_t dummyTrumps = holdingLength(dummySeat(), g.trumpSuit);
    switch (dummyRankIn(longest, 2)) {
        case kQueen:
            return S(longest, 2) == kKing && dummyTrumps == 2;
        case kJack:
            return S(longest, 2) == kQueen && S(longest, 3) != kNoCard && dummyTrumps == 3;
        case kTen:
            return S(longest, 3) == kJack && S(longest, 4) != kNoCard && dummyTrumps == 4;
        default:
            return false;
    }
}

bool pickSuitWithPartnershipHonours() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (S(s, 1) == kNoCard || s == trumps || !trumpGuard(true)) continue;
        if (ourSideHasMasterSequence()) continue;
        const bool honours = (P(s, 2) >= kJack && P(s, 3) != kNoCard) ||
                             (S(s, 2) >= kJack && S(s, 3) != kNoCard) ||
                             (P(s, 1) >= kJack && P(s, 2) != kNoCard && S(s, 1) >= kJack);
        if (!honours || sidePlannedCurrentSuit()) continue;
        // Kept back while the plan's suit still gives a cross-ruff with both hands void.
        const Suit plan = g.planSuit;
        bool keepForRuffs = trumpsAccountedFor() && g.callLevel <= '5' && inSuitRange(plan) &&
                            plan != s && g.suitChoiceFlags[1] && seatLengthIn(plan) == 1 &&
                            partnerLengthIn(plan) == 1;
        if (keepForRuffs) {
            keepForRuffs = pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 &&
                           seatLengthIn(trumps) > 0 && partnerLengthIn(trumps) > 0;
        }
        if (keepForRuffs) continue;
        g.chosenSuit = s;
        return true;
    }
    return false;
}

bool choosePartnersSignalledSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit suit = partnerRecordedSuit();
    const int row = seatIndexNSWE(partnerOf(g.curSeat));
    const int cell = suitIndexSHDC(suit);
    if (row == 0 || cell == 0) return false;
    const SignalCell& remembered = g.seatSuitSignalTable[row][cell];
    if (remembered.first <= 0 || remembered.second != 0) return false;
    g.chosenSuit = suit;
    return true;
}

bool findEntryToPartnerInPlannedSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int voidWithPartner = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (sidePlannedCurrentSuit() && seatLengthIn(s) == 0 && partnerLengthIn(s) > 0) {
            ++voidWithPartner;
        }
    }
    if (voidWithPartner != 1) return false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (!sidePlannedCurrentSuit() || seatLengthIn(s) == 0 || partnerLengthIn(s) == 0) continue;
        // The seat's lowest card gets under partner's top card. The seat's own lowest card:
        // when dummy plays, the acting hand's counts are declarer's, whose slot can lie past
        // dummy's cards (an empty slot, read as lower than anything) or short of its lowest.
        if (S(s, seatLengthIn(s)) < P(s, 1)) {
            g.chosenSuit = s;
            return true;
        }
    }
    return false;
}

bool findPartnerSideSuitToEstablish() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    CurSuitGuard keep;
    g.curSeat = partnerOf(seat);
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    Suit candidate = kNoSuit;
    if (inSeatRange(seat) && longSuitsPattern(a, b)) {
        if (a == g.trumpSuit && heldRank(seat, b, 1) != kNoCard) {
            candidate = b;
        } else if (b == g.trumpSuit && heldRank(seat, a, 1) != kNoCard) {
            candidate = a;
        }
    }
    bool answer = false;
    if (candidate != kNoSuit) {
        g.curSuit = candidate;
        answer = canEstablishSuit();
    }
    g.curSeat = seat;
    if (answer) g.chosenSuit = candidate;
    return answer;
}

bool findPartnerSuitToEstablish() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!longSuitsPattern(a, b)) return false;
    if (wouldMakeContractWith(1) && (holdsMasterInSuit(a) || holdsMasterInSuit(b))) return false;
    const Seat seat = g.curSeat;
    CurSuitGuard keep;
    for (Suit s : {a, b}) {
        g.curSuit = s;
        if (ourSideHonoursAllWin()) return false;
    }
    if (!partnerLacksWinner()) return false;
    if (!findSuitToCashOrEstablish(false)) return false;
    const Suit cash = g.chosenSuit;
    if (S(cash, 1) != kNoCard || !partnerHonoursAllWinChosen()) return false;
    // With partner as the seat: a suit both hold two or more of, partner's top card below
    // the top card of the hand it crosses to.
    const Seat partner = partnerOf(seat);
    g.curSeat = partner;
    const auto bothHoldUnder = [&](Suit s) {
        return holdingLength(seat, s) >= 2 && holdingLength(partner, s) >= 2 &&
               heldRank(partner, s, 1) < heldRank(seat, s, 1);
    };
    Suit candidate = kNoSuit;
    if (a != cash && bothHoldUnder(b)) {
        candidate = b;
    } else if (cash != b && bothHoldUnder(a)) {
        candidate = a;
    }
    bool answer = false;
    if (candidate != kNoSuit) {
        g.curSuit = candidate;
        answer = canEstablishSuit();
    }
    g.curSeat = seat;
    if (answer) g.chosenSuit = candidate;
    return answer;
}
