/*
 * Answers questions about the last trick, the auction and the unplaced cards for the defender on
 * lead, and at the end turns such answers into a card. The tests read curSeat, curSuit and the
 * shared play records, while the pickers leave their suit in chosenSuit. The closing lead routines
 * report through decided: if it is still unset on return, no card was settled and the caller must
 * go on. They move curSuit themselves, because the card helpers they call take no suit argument.
 */
#include "engine/play/north_defence/defence_rule_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/top_honour_pickers.h"

using namespace defence;

namespace {

// Block 0 and suits outside the range count as unmarked, so the tables are not read for them and
// trumps() may be passed even when it gives kNoSuit.
bool markedIn(const SeatSuitTable<Flag>& marks, Seat seat, Suit suit) {
    const int block = seatIndexNSEW(seat);
    return block != 0 && inSuitRange(suit) && marks[block][suit] != 0;
}

}  // namespace

bool opponentMarkedRuffingCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || ownLength(g.curSuit) == 0) return false;
    return markedIn(g.seatSuitMarksA, lhoOf(g.curSeat), g.curSuit) ||
           markedIn(g.seatSuitMarksA, rhoOf(g.curSeat), g.curSuit);
}

bool opponentCanRuffCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || ownLength(g.curSuit) == 0) return false;
    // An opponent counts once shown out of curSuit but not out of trumps; a hand with no such mark
    // is taken to still have a trump.
    for (Seat opponent : {lhoOf(g.curSeat), rhoOf(g.curSeat)}) {
        if (markedIn(g.trickShownOut, opponent, g.curSuit) &&
            !markedIn(g.trickShownOut, opponent, trumps())) {
            return true;
        }
    }
    return false;
}

// Trumps are among the suits checked, so a dummy without trumps fails unless curSuit is the trump
// suit.
bool dummyHoldsAllOtherSuits() {
    const AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s != g.curSuit && dummyLength(s) == 0) return false;
    }
    return true;
}

bool lastTrickAceLedQueenThird() {
    const AGlobal& g = sharedGlobal();
    // Slot 1 is the card led, so slot 3 is the card from the leader's partner. Only the ranks are
    // compared, not the suits.
    return g.lastTrick[1].rank == kAce && g.lastTrick[3].rank == kQueen;
}

bool partnerBidSuitCardsPlaced() {
    const AGlobal& g = sharedGlobal();
    CallChars ours{};
    ourLastBid(ours);
    if (ours[kCallLetter] != seatLetter(partner())) return false;
    const std::int32_t played = playedCountInSuit(false);
    std::int32_t sum = heldCountOfCurrentSuit() + dummyHeldCount(true) + played;
    // The sum is an estimate: an allowance of four is added from four cards played and of three
    // from eight. Three held, three in dummy and four played give 10 + 4 = 14, which passes; two
    // held, one in dummy and four played give 11, which does not.
    if (played >= 8) {
        sum += 3;
    } else if (played >= 4) {
        sum += 4;
    }
    return sum > 11 && ourLastBidStrainIndex() == g.curSuit;
}

bool cardsOfSuitUnplaced() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t h = heldCountOfCurrentSuit();
    const std::int32_t p = partnerSuitCount(false);
    const std::int32_t pl = playedCountInSuit(false);
    const std::int32_t d = dummyHeldCount(false);
    const bool dummyHolds = dummyLength(g.curSuit) > 0;
    // 1. Not declarer: partner's count leaves cards unplaced.
    if (!isCurrentSeatDeclarer() && p + d < 13) {
        // A failed test here does not settle the answer but falls through to the seat's own count.
        // With p 5, d 4 and pl 4 the total is 13, so this test fails; with h 2, step 3 then finds
        // 2 + 4 + 4 = 10 and answers true.
        if (dummyHolds && p + pl + d < 13) return true;
        if (!dummyHolds && !dummyHoldsTrump() && p + pl < 13) return true;
    }
    // 2. The seat and dummy hold them all.
    if (h + d > 12) return false;
    // 3. Dummy holds the suit: a card is missing from the count.
    if (dummyHolds) return h + pl + d < 13;
    // 4. Dummy void: unplaced unless dummy can ruff.
    if (dummyHoldsTrump()) return false;
    return h + pl <= 12;
}

// Adds to the value passed in and never resets it, so the caller must set count first.
void countDummyWeakSuitsBesideRun(std::int32_t& count) {
    const Suit t = trumps();
    if (!inSuitRange(t) || ownLength(t) < 3 || own(t, 1) < kJack) return;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == t || !untouched(s)) continue;
        const Rank top = dummy(s, 1);
        // Falling ranks make a gap of three over four slots an unbroken run: K-Q-J-10 or Q-J-10-9.
        if ((top != kQueen && top != kKing) || dummy(s, 4) != top - 3) continue;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            // A void reads 0 and counts as weak. If dummy has such runs in two suits, the
            // remaining weak suit is counted once for each run.
            if (other != s && other != t && dummy(other, 1) <= kJack) ++count;
        }
    }
}

bool lowTrumpLeadConditions() {
    const AGlobal& g = sharedGlobal();
    const Suit m = g.countedLongestSuit;
    const Suit t = trumps();
    if (!holdsMasterCard() || !inSuitRange(m) || !inSuitRange(t)) return false;
    // Dummy's singleton and trump mean it can ruff the second round of curSuit. The kNoCard tests
    // are needed because an empty slot reads 0 and would pass as a low trump.
    return dummyLength(g.curSuit) == 1 && dummyHoldsTrump() && own(t, 1) != kNoCard &&
           own(t, 1) <= kNine && (own(m, 1) == kKing || own(m, 1) == kAce) &&
           own(m, 2) != kNoCard && aceCount() > 1;
}

bool partnerLowLeadUnderDummySingleton() {
    const AGlobal& g = sharedGlobal();
    const Suit s = g.curSuit;
    // The limits on slots 2 and 3 together mean that the seat holds exactly two cards of the jack
    // or higher in the suit.
    if (own(s, 3) >= kJack || g.lastTrick[2].rank >= kJack || g.lastTrick[4].rank >= kJack ||
        own(s, 2) <= kTen || dummyLength(s) != 1 || !dummyHoldsTrump() || dummy(s, 1) >= kJack ||
        !holdsTrumpCard(g.curSeat)) {
        return false;
    }
    return g.ledCardRank == kTwo;
}

bool pickTheirSavedSuitLongWithDummy() {
    AGlobal& g = sharedGlobal();
    const Suit s = strainIndex(theirSavedCallD(kCallStrain));
    // A strain outside the four suits reads as void, so it fails the length tests below.
    if (s < 1 || dealt(s, 1) == kAce) return false;
    // Both forms need at least eight cards between the dealt hand and dummy, as 6 + 2 or 5 + 3.
    // Eight opposite one is refused, because dummy needs two.
    const bool long6 = dealtLength(s) >= 6 && dummyLength(s) >= 2;
    const bool long5 = dealtLength(s) >= 5 && dummyLength(s) >= 3;
    if (!long6 && !long5) return false;
    g.chosenSuit = s;
    recordPlan(s);
    return true;
}

bool pickDummyTenDoubletonSuit() {
    const Suit theirLast = theirLastBidStrainIndex();
    const Suit theirHighest = strainIndex(theirHighestSuitBid());
    return pickFirstSuitDirect([&](Suit s) {
        // The kNoCard test keeps out a void, which reads 0 and would pass as ten or lower.
        return isSideSuit(s) && own(s, 1) != kNoCard && own(s, 1) <= kTen && playedCount(s) < 2 &&
               dummyLength(s) >= 2 && dummy(s, 2) <= kTen && s != theirLast && s != theirHighest;
    });
}

// Unlike the pickers, this only answers and leaves chosenSuit alone.
bool dummyAceOverKingSuit() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (isSideSuit(s) && dummy(s, 1) == kAce && dummy(s, 2) != kNoCard && ownLength(s) >= 2 &&
            own(s, 1) == kKing) {
            return true;
        }
    }
    return false;
}

bool pickSideSuitQueenTenUp() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        // Q-10-x-x is the weakest holding that fits; K-9-x-x fails on its second card.
        return isSideSuit(s) && s != g.ledCardSuit && ownLength(s) >= 4 && own(s, 1) >= kQueen &&
               own(s, 2) >= kTen;
    });
}

void signalOrLowestInCurrentSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    chooseSignalCard(decided);
    // A signal is found as a position in curSuit, so suit and index are copied together to keep
    // the chosen pair consistent.
    if (decided) {
        g.chosenSuit = g.curSuit;
        g.chosenCardIndex = g.curCardIndex;
        return;
    }
    playInCurrent(decided);
}

void suitPreferenceReturnLead(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit r = partnerRecordedSuit();
    g.curSuit = r;
    const char rl = strainChar(r);
    // 1. A suit the seat wants back: the signal in partner's suit that points at it.
    if (findSuitWithFinessePosition() || pickSuitHeadedByAce() || pickSideSuitQueenTenUp()) {
        const char x = strainChar(g.chosenSuit);
        // Set again because the finders may have moved curSuit, and the card helpers below work on
        // it.
        g.curSuit = r;
        // The card in partner's suit that points at the suit the seat wants back, by trumps.
        bool prefer = false;
        switch (g.trumpContract ? g.trumpSuit : kNoSuit) {
            // Leaving out trumps and partner's suit, two side suits remain, and the higher one
            // asks for the signal. With spades as trumps and partner's suit hearts, that is
            // diamonds; with partner's suit clubs it is hearts.
            case kSpades:
                prefer = (rl == 'h' && x == 'd') || ((rl == 'c' || rl == 'd') && x == 'h');
                break;
            case kHearts:
                prefer = (rl == 's' && x == 'd') || ((rl == 'c' || rl == 'd') && x == 's');
                break;
            case kClubs:
                prefer = (rl == 'd' && x == 's') || ((rl == 'h' || rl == 's') && x == 's');
                break;
            case kDiamonds:
                prefer = (rl == 'c' && x == 's') || ((rl == 'h' || rl == 's') && x == 's');
                break;
            default:
                // Without a trump suit it returns with decided untouched and no card chosen.
                return;
        }
        if (prefer) {
            signalOrLowestInCurrentSuit(decided);
            return;
        }
    } else {
        // 2. None: a short jack or queen of partner's suit signals.
        g.curSuit = r;
        if (!inSuitRange(r)) return;
        const Rank top = own(r, 1);
        const bool shortJack = dealtLength(r) <= 3 && top == kJack;
        // The jack is already covered by shortJack, so this adds only the queen from at most two
        // cards. Q-x-x goes on to the normal card.
        const bool doubletonHonour = dealtLength(r) <= 2 && (top == kJack || top == kQueen);
        if (shortJack || doubletonHonour) {
            signalOrLowestInCurrentSuit(decided);
            return;
        }
    }
    // 3. The normal card of partner's suit.
    playInCurrent(decided);
}

void leadBackTargetSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Our side named a suit: the top from the jack up, else the low or top card.
    if (ourHighestSuitBidIndex() >= 1) {
        if (own(g.curSuit, 1) >= kJack) {
            commitSuit(g.curSuit, decided);
        } else if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
        }
        return;
    }
    // 2. The seat's top card just over dummy's: the target suit's queen over dummy's low cards.
    if (own(g.curSuit, 1) != dummy(g.curSuit, 1) + 1) return;
    const Suit target = g.defenceTarget;
    if (!inSuitRange(target)) return;
    const Rank dummyTop = dummy(target, 1);
    if (dummyTop == kNoCard || dummyTop > kJack || own(target, 1) != kQueen ||
        own(target, 2) == kNoCard) {
        return;
    }
    // From here curSuit stays on the target suit, even if no card is found and the routine returns
    // undecided.
    g.curSuit = target;
    if (chooseLowestOrTopInSuit() == 0) return;
    decided = 1;
    g.leadMemo = target;
    // Cleared only after a card was found, so a failed attempt keeps the target for later.
    g.defenceTarget = 0;
}
