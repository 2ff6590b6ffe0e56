#include "engine/play/north_defence/defence_card_routines.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/play_state.h"
#include "engine/core/shown_out_marks.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"

using namespace defence;

void continueOpeningLeadSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.ledCardSuit;
    if (chooseLowestOrTopInSuit() == 0) return;
    decided = 1;
    g.defencePlanSuit = g.lastTrickWinner.suit;
    g.defencePlanSeat = partner();
}

void leadLowCardOfDummyLongSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.countedLongestSuit;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || inAuction(s) || playedCount(s) >= 4 || own(s, 1) > kNine) continue;
        const bool dummysLong = inSuitRange(c) ? s == c : dummyOriginalLengthOf(s) >= 4;
        // (Departure: a suit the seat is void in is passed over; its 'lowest card' is none.)
        if (!dummysLong || dummy(s, 1) > kQueen || ownLength(s) == 0) continue;
        g.chosenSuit = s;
        g.chosenCardIndex = ownLength(s);
        decided = 1;
        return;
    }
}

void commitHonourLeadOrSignal(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = g.chosenSuit;
    commitPlayDecision(decided);
    if (dummyLength(s) <= 1 && dummyHoldsTrump()) return;
    if (!aceSuitFitsChosenSuit()) return;
    g.chosenCardIndex = 2;
    g.signalSuit = findAceSuitAgainstDummy();
    recordSeatSuit();
}

void playTryCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit keptTarget = g.defenceTarget;
    g.defenceTarget = g.ledCardSuit;
    const std::int32_t tricks = completedTrickCount();
    Flag outFlag = 0;
    Suit shown = kNoSuit;
    if (chooseLeadSuitByRules(false, decided, outFlag, shown)) {
        // The suit the rules chose to show; the card itself may be the target suit's lowest.
        g.signalSuit = shown;
        recordSeatSuit();
        const Suit x = shown;
        // At the second trick, from A-x over dummy's low cards in an untouched suit: cash the
        // ace when it sets the contract, else go back to a major opening lead.
        if (decided && tricks == 1 && inSuitRange(x) && own(x, 1) == kAce && own(x, 2) <= kQueen &&
            dummyLength(x) >= 2 && dummy(x, 1) <= kQueen && untouched(x)) {
            if (wouldSetContractWith(2)) {
                g.defenceTarget = keptTarget;
                g.chosenSuit = x;
                commitPlayDecision(decided);
                return;
            }
            if (x == kSpades || (x == kHearts && g.callStrain == kSpadeLetter)) {
                g.defenceTarget = keptTarget;
                commitSuit(g.ledCardSuit, decided);
                return;
            }
        }
    }
    g.defenceTarget = keptTarget;
    if (decided && g.trickPosition == 1) g.chosenSuit = g.curSuit;
}

bool leadUnruffableSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit d = longestSuitOfCurrentSeat();
    auto eligible = [&](Suit s) {
        return isSideSuit(s) && s != g.defenceTarget && s != d && !dummyCanRuffSuit(s);
    };
    // With reversed signals, a signal in the first such suit the seat holds.
    if (ourConvention("myRevSignF")) {
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (!eligible(s) || ownLength(s) == 0) continue;
            g.curSuit = s;
            chooseSignalCard(decided);
            if (decided) {
                g.chosenSuit = g.curSuit;
                g.chosenCardIndex = g.curCardIndex;
            }
            break;
        }
    }
    // The low card of the first such suit.
    bool led = false;
    if (!decided) {
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (!eligible(s)) continue;
            g.curSuit = s;
            if (chooseLowestOrTopInSuit() != 0) {
                decided = 1;
                led = true;
                break;
            }
        }
    }
    // At the Advanced level, a low trump from three or more early on against dummy's short
    // long suit.
    const Suit t = trumps();
    const Suit c = g.countedLongestSuit;
    if (g.levelAdvanced && completedTrickCount() <= 4 && inSuitRange(c) && inSuitRange(t) &&
        dummyLength(c) <= 4 && ownLength(t) >= 3 && own(t, 1) <= kQueen && untouched(t)) {
        g.chosenSuit = t;
        g.chosenCardIndex = ownLength(t);
        decided = 1;
    }
    return led;
}

void playLongSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.lastTrickWinner.suit;
    const Suit l = strictlyLongestSuitOfCurrentHand();
    const Suit c = g.countedLongestSuit;
    if (!longSuitNotBidByOpponents() && theirLastBid(kCallStrain) != kNotrumpLetter) return;
    if (!inSuitRange(l)) return;
    g.curSuit = l;
    if ((dummyLength(l) == 0 && dummyHoldsTrump()) || dummy(l, 2) == kKing) return;
    auto commitTop = [&] { commitSuit(l, decided); };
    const Rank m = own(l, 1);
    const bool master = holdsMasterCard();
    const bool masterOverDummy = master && (m == kKing || m == kAce) && m == dummy(l, 1) + 1;
    if (!trumpsAccountedFor() && opponentsBothShownOut()) {
        if (!masterOverDummy) commitTop();
        return;
    }
    const bool dummyTopTwoApart = l == c && dummy(l, 1) == dummy(l, 2) + 2;
    // (a) Cash the long suit's top card through dummy's tenace, dummy having a master elsewhere.
    if (m >= kTen && !dummyHoldsTrump() && dummyLength(l) >= 2 && dummy(l, 2) < m &&
        dummy(l, 1) > m && !dummyTopTwoApart && dummyMasterSuitOtherThan(l) != kNoSuit) {
        commitTop();
        return;
    }
    // (b) The top card from the ten second under dummy's cards.
    if (m < dummy(l, 2) && own(l, 2) == kTen && highestPlayed(l) <= kNine && l != c) {
        commitTop();
        return;
    }
    // (c) Dummy's ace over the seat's queen second: lead the top card from the leader.
    if (l == c && dummy(l, 1) == kAce && own(l, 2) == kQueen &&
        heldCountOfCurrentSuit() >= dummyHeldCount(true) && resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // (d) Low towards partner under dummy's top card.
    if (m < dummy(l, 1) && chooseLowestOrTopInSuit() != 0) {
        const bool keepLooking = dummyTopTwoApart || (untouched(l) && dummy(l, 1) == kAce &&
                                                      dummy(l, 2) <= kTen && dealt(l, 1) <= kTen);
        if (!keepLooking) decided = 1;
        return;
    }
    // (e) The master just over dummy's top card stays.
    if (masterOverDummy) return;
    // (f) Low from a five-card suit with the master when dummy is three-suited.
    if (untouched(l) && master && own(l, 2) <= kTen && ownLength(l) == 5 && dummyLength(l) == 3 &&
        dummy(l, 1) <= kTen && holdsTrumpCard(partner()) && dummyHoldsSuitCount(3) &&
        dummyMasterSuitOtherThan(trumps()) != kNoSuit && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // (g) The ace, then the card under it, from a broken sequence over dummy's ten or higher.
    if (untouched(l) && isSideSuit(l) && m == kAce && ownLength(l) >= 4 && dummyLength(l) >= 3 &&
        dummy(l, 1) >= kTen && own(l, 2) == dummy(l, 1) + 1 && own(l, 2) == own(l, 3) + 2) {
        commitTop();
        g.chosenCardIndex = 2;
        return;
    }
    // (h) Cash the master, or hand on in the last trick's suit.
    if (master) {
        commitTop();
        return;
    }
    g.curSuit = w;
}
