/*
 * Scans the suits for holdings that fit fixed patterns of honours, lengths and cards played, and
 * leaves the answer in the shared global state for the rule that asked. Most searches hand a test
 * to pickFirstSuit, while a few walk the suits themselves. Queries that take no suit, such as
 * ourSideHasMasterSequence, work on the cursor suit curSuit, so code that moves the cursor by hand
 * has to put it back unless the new position is its answer. The finders at the end go further and
 * also write plan or card fields, which later play reads along with the suit.
 */
#include "engine/play/declarer_rules/declarer_holding_finders.h"

#include "engine/core/play_state.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::cardsSeen;
using declarer_reads::located;
using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::partnerHoldsTrump;

bool sideSuit(Suit suit) {
    return isSideSuit(suit);
}

}  // namespace

bool findSingletonToPartnersLongSuit() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.chosenSuit;
    // The order matters: both pickers answer in chosenSuit. The void only has to exist, and the
    // singleton picked second is the suit read below.
    if (pickSuitPartnerIsVoidIn() && pickSideSingleton()) {
        const Suit single = g.chosenSuit;
        if (!holdsMasterInSuit(single) && ourSideHoldsTopCards(true) &&
            partnerLengthIn(single) >= 6) {
            return true;
        }
    }
    g.chosenSuit = saved;
    return false;
}

bool findSuitPartnerAceJack() {
    const bool found = pickFirstSuit([](Suit s) {
        // The seat's two cards and partner's two already make four, so the limit of five leaves
        // the opponents at least eight cards of the suit as dealt.
        return partners(s, 1) == kAce && partners(s, 2) == kJack && seatLengthIn(s) >= 2 &&
               !located(s, kKing) && !located(s, kQueen) && lengthWithDummyOf(s) <= 5 &&
               playedRank(s, 3) == kNoCard;
    });
    if (found) sharedGlobal().playMemoI = sharedGlobal().chosenSuit;
    return found;
}

bool findLongAceKingSuit(std::int32_t minimumLength) {
    return pickFirstSuit([minimumLength](Suit s) {
        // Only partner's second card is capped, so A-K-J-x-x opposite Q-x still passes, while
        // A-K-Q in the seat's own hand does not.
        return own(s, 1) == kAce && own(s, 2) == kKing && seatLengthIn(s) >= 5 &&
               own(s, 3) <= kJack && partners(s, 2) <= kTen &&
               lengthWithDummyOf(s) >= minimumLength;
    });
}

std::int32_t findSuitDoubletonAceKing() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // The helpers here take the suit as an argument, so this loop needs no cursor and no
        // guard. With two cards in the seat, a total below seven means partner was dealt four at
        // most.
        if (sideSuit(s) && seatLengthIn(s) == 2 && own(s, 1) == kAce && own(s, 2) == kKing &&
            lengthWithDummyOf(s) < 7) {
            return s;
        }
    }
    return kNoSuit;
}

bool findLongSideSuitWithMasterSequence() {
    // Read before the scan and captured by value, because chosenSuit is also where the scan puts
    // its answer.
    const Suit excluded = sharedGlobal().chosenSuit;
    return pickFirstSuit([excluded](Suit s) {
        return sideSuit(s) && s != excluded && seatLengthIn(s) >= 2 && partnerLengthIn(s) >= 2 &&
               !ourSideHoldsTopCards(false) && !ourSideHonoursAllWin() &&
               playedRank(s, 5) == kNoCard && ourSideHasMasterSequence() && lengthWithDummy() >= 6;
    });
}

bool findLongSuitAceKingOut() {
    const Suit excluded = sharedGlobal().chosenSuit;
    return pickFirstSuit([excluded](Suit s) {
        return sideSuit(s) && s != excluded && seatLengthIn(s) >= 2 && partnerLengthIn(s) >= 2 &&
               playedRank(s, 1) == kNoCard && !located(s, kAce) && !located(s, kKing) &&
               lengthWithDummyOf(s) >= 6;
    });
}

bool findShortHonourSuitWithoutMasterRun() {
    return pickFirstSuit([](Suit s) {
        const int length = seatLengthIn(s);
        return sideSuit(s) && playedRank(s, 2) == kNoCard && (length == 1 || length == 2) &&
               own(s, 1) >= kQueen && partners(s, 1) >= kQueen && !ourSideHasMasterSequence();
    });
}

bool findCashSuitWithAceQueenTrumps() {
    const Suit trumps = sharedGlobal().trumpSuit;
    // Must come first: without a real trump suit there is no holding to read by suit number.
    if (!inSuitRange(trumps)) return false;
    if (own(trumps, 1) != kAce || own(trumps, 2) != kQueen) return false;
    if (located(trumps, kKing) || located(trumps, kJack)) return false;
    // The trump holding is only a gate. The suit and the result both come from this search, and it
    // is not reached when the gate fails.
    return findSuitToCashOrEstablish(false);
}

bool findSuitAceQueenWithOpponents() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit s) {
        return lengthWithDummy() >= 7 && nextCardIsSafe() && !located(s, kAce) &&
               !located(s, kQueen) && located(s, kKing) && located(s, kJack) && located(s, kTen) &&
               located(s, kNine);
    });
    if (!found) return false;
    const Suit suit = g.chosenSuit;
    // A strong second card over a low third: lead the top card.
    if (own(suit, 2) >= kNine && own(suit, 3) <= kSeven) {
        g.chosenCardIndex = 1;
        return true;
    }
    // chooseLowestOrTopInSuit works on curSuit, so the cursor moves to the found suit and the
    // guard restores it on return.
    CurSuitGuard keep;
    g.curSuit = suit;
    chooseLowestOrTopInSuit();
    // A jack or better over a low second card: the top card after all.
    if (own(suit, 1) >= kJack && own(suit, 2) <= kEight) g.chosenCardIndex = 1;
    return true;
}

bool findSuitForSingletonTrumpRuff() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps) || partnerLengthIn(trumps) != 1 || partners(trumps, 1) > kNine) {
        return false;
    }
    // No side-suit test is needed: partner holds exactly one trump, so the void test rules trumps
    // out.
    return pickFirstSuit([](Suit s) {
        return seatLengthIn(s) >= 2 && playedRank(s, 9) == kNoCard && !sidePlannedCurrentSuit() &&
               !ourSideHonoursAllWin() && partnerLengthIn(s) == 0 &&
               !opponentShowedOutOfCurrentSuit();
    });
}

bool findRunningLongSuit() {
    return pickFirstSuit([](Suit s) {
        if (seatLengthIn(s) < 5 || partnerLengthIn(s) != 0 || !partnerHoldsTrump()) return false;
        const int seen = cardsSeen(s);
        // With 13 seen the opponents have none left. With 12 they have one card, which the seat's
        // master beats: six in hand and six played is enough if the top one is the master.
        return seen == 13 || (seen == 12 && holdsMasterCard());
    });
}

bool findSuitQueenFinesse() {
    return pickFirstSuit([](Suit s) {
        // Partner has two cards at most and a trump, so it can ruff the third round after the ace
        // and king.
        return sideSuit(s) && own(s, 1) == kAce && own(s, 2) == kKing && !located(s, kQueen) &&
               !sidePlannedCurrentSuit() && partnerLengthIn(s) <= 2 && partnerHoldsTrump() &&
               playedRank(s, 4) == kNoCard;
    });
}

bool findSuitPartnerKingSeatJack() {
    const bool found = pickFirstSuit([](Suit s) {
        // With the king on top of partner's cards and the jack on top of the seat's, neither hand
        // has the ace. It may already have been played, as it is not tested here.
        return sideSuit(s) && !located(s, kQueen) && partners(s, 1) == kKing &&
               partners(s, 2) != kNoCard && own(s, 1) == kJack && otherSideSuitsSafe(s);
    });
    if (found) sharedGlobal().playMemoI = sharedGlobal().chosenSuit;
    return found;
}

bool findSuitPartnerKingTenSeatJack() {
    const bool found = pickFirstSuit([](Suit s) {
        // A narrower form of findSuitPartnerKingSeatJack: a suit that passes here passes there
        // too, so a caller that tells them apart must try this one first.
        return sideSuit(s) && !located(s, kAce) && !located(s, kQueen) && partners(s, 1) == kKing &&
               partners(s, 2) == kTen && partners(s, 3) != kNoCard && own(s, 1) == kJack &&
               own(s, 2) != kNoCard && otherSideSuitsSafe(s);
    });
    if (found) sharedGlobal().playMemoI = sharedGlobal().chosenSuit;
    return found;
}

bool findMasterSuitNearlyRun() {
    return pickFirstSuit([](Suit s) {
        if (!sideSuit(s) || !holdsMasterCard()) return false;
        const Rank top = own(s, 1);
        const Rank second = own(s, 2);
        // A lone master has no second card, so it must leave before the rank arithmetic below.
        if (second == kNoCard) return false;
        // Ace-king touches. Ace-queen counts only once the king has been played.
        const bool touching =
            second + 1 == top || (second + 2 == top && highCardPlayedInSuit(top - 1));
        // Eleven seen leaves the opponents two cards at most, which two rounds exhaust.
        return touching && cardsSeen(s) >= 11;
    });
}

bool findSolidLongSideSuit() {
    return pickFirstSuit([](Suit s) {
        if (!sideSuit(s) || partnerLengthIn(s) > 2) return false;
        // A jack as fourth-highest card means the seat holds A-K-Q-J. In the second case the seat
        // has three of those four and partner's top card must be the other, so both cases hold all
        // four honours.
        return (own(s, 4) == kJack && lengthWithDummyOf(s) >= 7) ||
               (own(s, 3) >= kJack && partners(s, 1) >= kJack && lengthWithDummyOf(s) >= 6);
    });
}

bool findPlannedShortHonourSuit() {
    return pickFirstSuit([](Suit s) {
        const int length = seatLengthIn(s);
        return (length == 1 || length == 2) && own(s, 1) >= kTen && sidePlannedTrumpSuit() &&
               nextCardIsSafe() && !ourSideHasMasterSequence() && sidePlannedCurrentSuit();
    });
}

bool planPartnersKingNineSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!sideSuit(s) || seatLengthIn(s) != 0) continue;
        // With the king first and the nine fourth, the two cards between them must be two of the
        // queen, jack and ten.
        if (partners(s, 1) != kKing || partners(s, 4) != kNine || partners(s, 5) == kNoCard) {
            continue;
        }
        // A higher card played means the queen or ace has gone, and the suit is passed over.
        if (highestPlayed(s) > kJack) continue;
        // State is written only after every test has passed, so a false answer leaves the earlier
        // plan as it was.
        g.planSuit = s;
        g.planSeat = partnerOf(g.curSeat);
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = s;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    return false;
}

bool planMasterSuitOppositeDummySingleton() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // The helper leaves its suit in curSuit, which is why the guard is set up before the call and
    // the suit copied straight after it.
    if (!dummyMasterSingletonSuit()) return false;
    const Suit s = g.curSuit;
    // The second card may be the jack at most: A-J-4 passes, A-Q-4 does not.
    if (!sideSuit(s) || playedRank(s, 1) != kNoCard || seatLengthIn(s) < 3 || own(s, 2) > kJack) {
        return false;
    }
    g.chosenSuit = s;
    g.planSuit = s;
    g.chosenSuitMemo = s;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.playRuleFlagB = 0;
    return true;
}

bool cashAceOfAceKingJackSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!sideSuit(s) || playedRank(s, 1) != kNoCard) continue;
        // The third card must be exactly the jack, so A-K-Q holdings are left out.
        if (own(s, 1) != kAce || own(s, 2) != kKing || own(s, 3) != kJack) continue;
        if (seatLengthIn(s) < 4 || partnerLengthIn(s) > 2) continue;
        g.chosenSuit = s;
        g.chosenCardIndex = 1;
        g.chosenSuitMemo = s;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return true;
    }
    return false;
}

bool planRuffInPartnersHand() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit entry = g.curSuit;
    if (!inSuitRange(trumps)) return false;
    std::int32_t other = 0;
    if (!partnerLongSuitsPattern(other)) return false;
    g.chosenSuit = other;
    // A jack as third trump puts two of the ace, king and queen above it in the seat's hand.
    if (own(trumps, 3) != kJack || partnerLengthIn(trumps) < 3) return false;
    if (!trumpControlTest()) return false;
    if (!pickSideSingleton()) return false;
    const Suit single = g.chosenSuit;
    // Partner must be void already, so that the seat's single card can be ruffed as soon as it is
    // led.
    if (partnerLengthIn(single) != 0) return false;
    // Some other side suit in which we lack a master sequence.
    bool unguarded = false;
    for (Suit s = kSpades; s <= kDiamonds && !unguarded; ++s) {
        if (s == trumps || s == entry || s == single) continue;
        // ourSideHasMasterSequence reads the cursor, so the loop has to move it. Failure puts the
        // entry suit back below, while success sets the cursor to the singleton.
        g.curSuit = s;
        unguarded = !ourSideHasMasterSequence();
    }
    if (!unguarded) {
        g.curSuit = entry;
        return false;
    }
    g.curSuit = single;
    g.curCardIndex = 1;
    // The lead and the plan differ here: the cursor holds the singleton to play, while the plan
    // names trumps with partner as the planned seat.
    g.planSuit = trumps;
    g.planSeat = partnerOf(g.curSeat);
    g.chosenSuitMemo = trumps;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    return true;
}
