/*
 * Answers questions about the cards of the acting seat, partner and dummy, and picks suits for the
 * play rules, with all results passing through the shared AGlobal record. Most pickers hand a
 * per-suit test to a pick loop, then read the winner back from chosenSuit and write their plan or
 * memo fields only once a suit was found. Helpers called without a suit read curSuit, so code that
 * walks the suits itself moves that cursor under a CurSuitGuard. Code that must look from another
 * hand moves curSeat under a SeatsGuard. Only the winner-suit continuation goes further and
 * settles the play through the decided flag.
 */
#include "engine/play/declarer_rules/suit_choice_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::own;
using declarer_reads::partners;

// Puts curSeat and bidderSeat back when the scope ends.
class SeatsGuard {
public:
    // Both seats are saved together because a change of viewpoint may move either one, and early
    // returns must restore them too. Copying is deleted below, since a second guard with the same
    // saved values would write them back again at a later, wrong moment.
    SeatsGuard() : seat_(sharedGlobal().curSeat), bidder_(sharedGlobal().bidderSeat) {}
    ~SeatsGuard() {
        sharedGlobal().curSeat = seat_;
        sharedGlobal().bidderSeat = bidder_;
    }
    SeatsGuard(const SeatsGuard&) = delete;
    SeatsGuard& operator=(const SeatsGuard&) = delete;

private:
    Seat seat_;
    Seat bidder_;
};

}  // namespace

// The two-argument reads name their suit, while located() with a rank alone reads the cursor suit,
// so this test relies on the pick loop moving curSuit along with c.
bool findUnplayedSuitShortOppositeLength() {
    return pickFirstSuit([](Suit c) {
        return playedRank(c, 1) == kNoCard && partners(c, 2) >= 8 && partners(c, 3) >= 1 &&
               partners(c, 3) <= 7 && own(c, 2) >= 8 && own(c, 3) == kNoCard && !located(kAce) &&
               !located(kQueen);
    });
}

bool partnerTenaceInChosen() {
    const Suit c = sharedGlobal().chosenSuit;
    if (!inSuitRange(c)) return false;
    // Either partner's top card is two ranks above the seat's and partner lacks the card between,
    // as with A-J opposite the queen, or partner's own top two cards leave a gap, as with A-Q. In
    // the second case the seat must not have the middle card on top: A-Q opposite the king is a
    // solid sequence, not a tenace.
    return (partners(c, 1) == own(c, 1) + 2 && partners(c, 2) != own(c, 1) + 1) ||
           (partners(c, 1) == partners(c, 2) + 2 && partners(c, 1) != own(c, 1) + 1);
}

bool chosenKingJackWithLedSuitStopped() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(c) || !inSuitRange(led)) return false;
    CurSuitGuard keep;
    // lengthWithDummy reads the cursor suit, so the cursor has to stand on the suit led before the
    // test; the guard puts it back on return.
    g.curSuit = led;
    return lengthWithDummy() <= 5 && !holdsMasterInSuit(led) && suitStopper(led) &&
           playedRank(c, 1) == kNoCard && partners(led, 1) <= kTen && own(led, 1) >= kQueen &&
           own(led, 2) <= kTen && partners(c, 1) >= kKing && partners(c, 2) == kJack &&
           own(c, 1) >= kKing;
}

bool someShortWeakSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        g.curSuit = c;
        // An empty fourth played slot means at most three cards of the suit have gone. One hand
        // may have a high top card if the other is low: K-x opposite 10-x passes, K-x opposite Q-x
        // does not. In both hands the second card must be below the jack.
        if (playedRank(c, 4) == kNoCard && lengthWithDummy() <= 5 && !ourSideHasMasterSequence() &&
            (own(c, 1) < kJack || partners(c, 1) <= kTen) && own(c, 2) <= kTen &&
            partners(c, 2) < kJack) {
            return true;
        }
    }
    // chosenSuit is left alone, so seatAboveRules can use this as a side condition without losing
    // its own suit.
    return false;
}

bool findShortSuitOnlyAceOut() {
    // The lambda ignores its argument because every read here goes through the cursor suit. How
    // much of the suit has been played is not limited here; closingRules adds that check itself.
    return pickFirstSuit([](Suit) {
        return !located(kAce) && located(kKing) && located(kQueen) && located(kJack) &&
               lengthWithDummy() <= 6;
    });
}

bool findMajorWithFourthCardNoAce() {
    for (Suit c : {kSpades, kHearts}) {
        // Slots run from high to low, so a fourth card of this rank also proves at least four
        // cards, the other three higher still. Spades win when both majors pass, and chosenSuit
        // keeps its old value when neither does.
        if (own(c, 1) != kAce && own(c, 4) >= 8) {
            sharedGlobal().chosenSuit = c;
            return true;
        }
    }
    return false;
}

bool findUnplannedSuitBothHighMissingQueen() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        return own(c, 1) >= kKing && own(c, 2) >= 8 && own(c, 3) != kNoCard &&
               partners(c, 1) >= kKing && partners(c, 2) >= 8 && playedRank(c, 2) == kNoCard &&
               !located(kQueen) && !sidePlannedCurrentSuit();
    });
    // Leaving here on failure keeps playMemoI and playRuleFlagF as an earlier rule set them.
    if (!found) return false;
    g.playMemoI = g.chosenSuit;
    g.playRuleFlagF = 1;
    return true;
}

bool findWorkQueenSuitPartnerJackThird() {
    return pickFirstSuit([](Suit c) {
        // With the queen in the second slot and the ace ruled out, the dealt hand's top card can
        // only be the king.
        return dealt(c, 2) == kQueen && dealt(c, 1) != kAce && partners(c, 1) == kJack &&
               partners(c, 3) != kNoCard && playedRank(c, 1) == kNoCard;
    });
}

bool planSuitDoubletonHonoursOppositeJack() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        // A second card of queen or better with no third card means exactly two of the ace, king
        // and queen. Partner's jack in the second slot means partner too has a higher honour.
        return isSideSuit(c) && own(c, 2) >= kQueen && own(c, 3) == kNoCard &&
               partners(c, 2) == kJack && (sidePlannedCurrentSuit() || isSuitNoted());
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

bool mastersWouldSetContract() {
    AGlobal& g = sharedGlobal();
    std::int32_t total = 0;
    {
        // The inner scope puts curSuit back before the contract test below runs.
        CurSuitGuard keep;
        for (Suit c = kSpades; c <= kDiamonds; ++c) {
            g.curSuit = c;
            if (!holdsMasterCard()) continue;
            // A suit without a master adds nothing, a master alone adds one, and a suit where all
            // our honours win adds two, or three when the comparison with dummy also holds. One
            // suit of each of these last three kinds gives 1 + 2 + 3 = 6.
            total += ourSideHonoursAllWin() ? 2 + (compareCardWithDummy() ? 1 : 0) : 1;
        }
    }
    return wouldSetContractWith(total);
}

bool dummyStrongForNotrumpRange() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = seatNumber(g.dummyLetter);
    // The seat number indexes seatHcp next, so a dummy letter that gives no valid seat must stop
    // here.
    if (!inSeatRange(dummy)) return false;
    const std::int32_t points = g.seatHcp[dummy];
    return (points >= 11 && theirConvention("myT15_17")) ||
           (points >= 10 && theirConvention("myT16_18"));
}

bool chosenSuitUnbidOthersPlayed() {
    const AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    for (int k = 1; k <= 4; ++k) {
        if (g.auctionSuits[k] == c) return false;
    }
    int played = 0;
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        // A filled fourth slot stands for four or more cards played. The chosen suit is left out,
        // so two of the other three must be this far gone.
        if (other != c && playedRank(other, 4) != kNoCard) ++played;
    }
    return played >= 2;
}

bool findAceJackSuitOverWeakDummy() {
    AGlobal& g = sharedGlobal();
    // The suit to exclude is copied before the walk, so the exclusion does not depend on where
    // curSuit stands during it.
    const Suit current = g.curSuit;
    const bool found = pickFirstSuitDirect([current](Suit c) {
        // The jack right under the ace shows that the seat has neither king nor queen, and dummy's
        // low top card shows that dummy has neither as well.
        return c != current && own(c, 1) == kAce && own(c, 2) == kJack && own(c, 3) != kNoCard &&
               dummyRankIn(c, 1) <= 8 && dummyRankIn(c, 3) == kNoCard;
    });
    if (!found) return false;
    g.defencePlanSuit = g.chosenSuit;
    g.defencePlanSeat = g.curSeat;
    return true;
}

bool partnerBidLastOrSavedCall() {
    CallChars last{};
    ourLastBid(last);
    const char partner = partnerLetter();
    return last[kCallLetter] == partner || ourSavedCallA(3) == partner;
}

bool aceJackOverDummyKingTest() {
    const Suit c = sharedGlobal().curSuit;
    if (!inSuitRange(c)) return false;
    // Since dummy must have the king, the card between the seat's ace and its jack in third place
    // can only be the queen: the holding is A-Q-J with at least a fourth card.
    if (own(c, 1) != kAce || own(c, 3) != kJack || own(c, 4) == kNoCard) return false;
    if (dummyRankIn(c, 1) != kKing || dummyRankIn(c, 2) == kNoCard) return false;
    if (aceCount() != 1 || kingCount() > 1) return false;
    return partnerBidLastOrSavedCall();
}

// 3. Partner's seven-card suit with the top honours, then a second long suit with them.
bool findSecondAceKingSuit(std::int32_t& outSuit) {
    AGlobal& g = sharedGlobal();
    // Zero means no first suit yet; it also drives the loop condition, so the first suit that
    // passes ends the search.
    outSuit = 0;
    CurSuitGuard keep;
    {
        // The inner scope limits partner's viewpoint to the first search. The second search must
        // run with the original seats back in place.
        SeatsGuard seats;
        const Seat partner = partnerOf(g.curSeat);
        g.curSeat = partner;
        g.bidderSeat = partner;
        for (Suit c = kSpades; c <= kDiamonds && outSuit == 0; ++c) {
            g.curSuit = c;
            if (lengthWithDummy() == 7 && dealt(c, 3) == kNoCard && !sidePlannedCurrentSuit() &&
                ourSideDealtTopHonours(c, true)) {
                outSuit = c;
            }
        }
    }
    // From here on a false answer can still leave outSuit set, when a first suit was found but no
    // second. Callers must go by the return value.
    if (outSuit <= 0) return false;
    const Suit first = outSuit;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        if (c == first) continue;
        g.curSuit = c;
        if (dealt(c, 6) != kNoCard && lengthWithDummy() >= 8 && !sidePlannedCurrentSuit() &&
            ourSideDealtTopHonours(c, true)) {
            g.chosenSuit = c;
            return true;
        }
    }
    return false;
}

bool findQueenThirdSuitNineCards() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        // The queen in third place means the seat has A-K-Q, and the next two tests fix its length
        // at five. With nine cards between the hands partner has four, so the last rank comparison
        // sets the seat's fourth card against partner's lowest.
        return own(c, 3) == kQueen && own(c, 5) != kNoCard && own(c, 6) == kNoCard &&
               playedRank(c, 1) == kNoCard && lengthWithDummy() == 9 && !located(kJack) &&
               own(c, 4) > partners(c, 4) && !partnerCanWinElsewhere(false);
    });
    if (!found) return false;
    g.chosenSuitMemo = g.chosenSuit;
    g.planMemoC[1] = partnerOf(g.curSeat);
    g.planMemoC[2] = g.chosenSuit;
    return true;
}

bool planQueenDoubletonOppositeTen() {
    AGlobal& g = sharedGlobal();
    Seat planned = kNoSeat;
    // The walk reports only the suit, so the lambda also passes out which hand matched. With the
    // ace out, a queen in second place means K-Q alone, and the ten in second place opposite means
    // J-10 on top. Partner's hand is tried first in each suit.
    const bool found = pickFirstSuit([&planned, &g](Suit c) {
        if (located(kAce) || lengthWithDummy() < 6) return false;
        if (partners(c, 2) == kQueen && partners(c, 3) == kNoCard && partnerLacksCardAtCount() &&
            own(c, 2) == kTen) {
            planned = partnerOf(g.curSeat);
            return true;
        }
        if (own(c, 2) == kQueen && own(c, 3) == kNoCard && nextCardIsSafe() &&
            partners(c, 2) == kTen) {
            planned = g.curSeat;
            return true;
        }
        return false;
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = planned;
    return true;
}

// 1. The suit of the last trick's winner is continued.
void playWinnerSuitContinuation(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit x = keep.saved();
    const Suit w = g.lastTrickWinner.suit;
    // The cursor moves to the winner's suit before the checks because the master and shown-out
    // tests read it. The suit it stood on stays in x and is the one whose honours are weighed
    // further down.
    g.curSuit = w;
    // 1. The suit we have been running as the lead suit is left to its own rules.
    if (g.notrumpLeadSuit == w || !inSuitRange(w)) return;
    // 2. Early in the suit with its master: cash it.
    if (playedRank(w, 6) == kNoCard && holdsMasterCard()) {
        g.chosenSuit = w;
        commitPlayDecision(decided);
        return;
    }
    // 3. Later, with an opponent shown out of it.
    if (playedRank(w, 6) == kNoCard || !opponentShowedOutOfCurrentSuit()) return;
    const bool rhoMarked = rhoSuitMark();
    const bool lhoMarked = lhoSuitMark();
    // 3.1 The right-hand opponent is marked in it: play through it towards the seat's honours.
    const bool seatHonours =
        own(x, 1) >= kKing &&
        (own(x, 2) == kJack || (own(x, 2) == kTen && partners(x, 2) == kJack) ||
         own(x, 3) == kJack || (own(x, 3) == kTen && partners(x, 1) == kJack));
    // The suit finder comes after the plain tests so that it runs, and can change chosenSuit, only
    // when the honours and the mark already fit. K-J is enough alone, while K-10 needs partner's
    // jack in second place. If no card is found, control falls through to the left-hand case.
    if (rhoMarked && seatHonours && partners(x, 1) != kNoCard && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        // The memos keep x, the suit with the honours, not the suit led now.
        g.playMemoI = x;
        g.chosenSuitMemo = x;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    // 3.2 The left-hand opponent is marked: lead the lead suit towards partner's honours.
    const bool partnerHonours =
        partners(x, 1) >= kKing &&
        (partners(x, 2) == kJack || (partners(x, 2) == kTen && own(x, 2) == kJack) ||
         partners(x, 3) == kJack || (partners(x, 3) == kTen && own(x, 1) == kJack));
    if (lhoMarked && partnerHonours) {
        g.chosenSuit = g.notrumpLeadSuit;
        if (chooseLowestCardOfChosenSuit()) {
            g.playMemoI = x;
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            decided = 1;
        }
    }
}

// 2. Of the two suits not led to this trick or the last, the one dummy is weak in where the
// seat holds a guarded king or ace, while dummy holds the king or ace in the other.
bool findSuitDummyWeakSeatHigh() {
    AGlobal& g = sharedGlobal();
    const Suit lastLed = g.lastTrick[1].suit;
    const Suit led = g.ledCardSuit;
    // The two suits must differ: if they were the same, three suits would remain and the loop
    // below would write past the two slots of rest.
    if (!inSuitRange(lastLed) || !inSuitRange(led) || lastLed == led) return false;
    Suit rest[2] = {kNoSuit, kNoSuit};
    int n = 0;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        if (c != lastLed && c != led) rest[n++] = c;
    }
    // Both pairings are tried, each remaining suit once as dummy's strong one. With clubs and
    // diamonds left, dummy's king of clubs and jack of diamonds opposite the seat's A-x of
    // diamonds choose diamonds.
    for (int k = 0; k < 2; ++k) {
        const Suit strong = rest[k];
        const Suit weak = rest[1 - k];
        if (dummyRankIn(strong, 1) >= kKing && dummyRankIn(weak, 1) <= kJack &&
            own(weak, 1) >= kKing && own(weak, 2) != kNoCard) {
            g.chosenSuit = weak;
            return true;
        }
    }
    return false;
}

// 4. Dummy's tricks, counted suit by suit, reach the contract.
bool dummyTricksReachContract() {
    AGlobal& g = sharedGlobal();
    SeatsGuard seats;
    CurSuitGuard keep;
    const Suit x = keep.saved();
    const Suit longest = g.countedLongestSuit;
    // Helpers that read the acting seat must now see dummy; the guards undo this and the cursor
    // moves on return.
    g.curSeat = dummySeat();
    // Dummy's length in a suit it holds with the queen third.
    auto lengthOfSuit = [&g](Suit c) {
        g.curSuit = c;
        return dummyHeldCount(true);
    };
    std::int32_t count = 0;
    if (inSuitRange(longest) && longest != x && dummyRankIn(longest, 3) == kQueen) {
        count = lengthOfSuit(longest);
    }
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        // This is worked out afresh for each suit: while nothing is counted the entry suit is
        // passed over, and once something is counted the longest suit is passed over instead.
        const bool examined = (count == 0 && c != x) || (count > 0 && c != longest);
        if (!examined) continue;
        // 4.1 Queen third: dummy's length; else the ace, or the king second.
        if (dummyRankIn(c, 3) == kQueen) {
            count = lengthOfSuit(c);
        } else if (dummyRankIn(c, 1) == kAce || dummyRankIn(c, 2) == kKing) {
            ++count;
        }
        // 4.2 A guarded king on top.
        if (dummyRankIn(c, 2) != kNoCard && dummyRankIn(c, 1) == kKing) ++count;
        // 4.3 A guarded queen second.
        if (dummyRankIn(c, 3) != kNoCard && dummyRankIn(c, 2) == kQueen) ++count;
        // 4.4 Four cards: the jack second, and the ten third under the ace.
        if (dummyRankIn(c, 4) != kNoCard) {
            // A-J-10-x shows the steps adding up: one for the ace, one for the jack in second
            // place and one for the ten under the ace, three in all.
            if (dummyRankIn(c, 2) == kJack) ++count;
            if (dummyRankIn(c, 3) == kTen && dummyRankIn(c, 1) == kAce) ++count;
        }
    }
    // The level is a digit character, so '3' becomes 3 + 6 = 9 tricks, and eight counted tricks
    // are enough.
    return count + 1 >= g.callLevel - '0' + 6;
}
