/*
 * Recognises card distributions between the seat and partner that allow a plan over several
 * tricks, answering with a boolean plus fields of the shared global state. Holdings are read from
 * the top, so index 1 is a hand's highest card in a suit. Suit searches stop at the first match,
 * which the pick loops leave in chosenSuit; further finders write that same field, so a suit that
 * must last is copied to a local, planSuit or chosenSuitMemo. Where curSuit is moved for helpers
 * that take no suit, a CurSuitGuard restores it. curSeat must already be the seat being planned
 * for.
 */
#include "engine/play/declarer_rules/declarer_plan_finders.h"

#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::cardsSeen;
using declarer_reads::located;
using declarer_reads::own;
using declarer_reads::partners;

// A low card that is there: the ten or lower, not a void slot.
bool lowCard(Rank rank) {
    return rank != kNoCard && rank <= kTen;
}
// The seat's ace-king doubleton opposite partner's queen third (five cards between the hands):
// the suit is planned from the seat and noted, chosenSuit is left to the caller.
bool planAceKingDoubletonOppositeQueenThird() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // In a two-card holding a king in second place means the ace is above it. Counting also
        // fixes partner at exactly three cards: the length test below asks for at least three, and
        // the seat's two leave room for no more within the limit of five.
        if (!isSideSuit(s) || seatLengthIn(s) != 2 || own(s, 2) != kKing) continue;
        if (partnerLengthIn(s) < 3 || partners(s, 1) != kQueen || lengthWithDummyOf(s) > 5) {
            continue;
        }
        // Written only on a match, so a failed search leaves an earlier plan standing.
        g.planSeat = g.curSeat;
        g.planSuit = s;
        g.chosenSuitMemo = s;
        return true;
    }
    return false;
}

}  // namespace

bool trumpHonoursOutWithNineFit() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    CurSuitGuard keep;
    // The length and rank queries below take no suit and answer for curSuit, so it has to be on
    // trumps first.
    g.curSuit = g.trumpSuit;
    return sideLengthInCurrentSuit() >= 9 && !isRankAccountedFor(kAce) &&
           !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) && isRankAccountedFor(kJack) &&
           isRankAccountedFor(kTen);
}

bool aceInSuitPartnerIsVoidIn() {
    AGlobal& g = sharedGlobal();
    // The void picker runs second so that chosenSuit names its suit, not the short or low one,
    // when the ace is looked up. If only the ace test fails, chosenSuit stays on the void suit.
    if (findSuitPartnerShortOrLow() && pickSuitPartnerIsVoidIn() && own(g.chosenSuit, 1) == kAce) {
        return true;
    }
    g.playRuleFlagA = 0;
    return false;
}

bool findPartnerLowSingletonSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit noted = g.planSideSuit;
    const Suit trumps = g.trumpSuit;
    // The noted suit: K second with low third cards in both hands, or A on top with low
    // second cards in both hands.
    const bool notedHeld =
        inSuitRange(noted) &&
        ((own(noted, 2) == kKing && lowCard(own(noted, 3)) && lowCard(partners(noted, 3))) ||
         (own(noted, 1) == kAce && lowCard(own(noted, 2)) && lowCard(partners(noted, 2))));
    // These conditions do not depend on the suit being searched for, so they are settled before
    // the search can touch chosenSuit.
    if (!notedHeld || !inSuitRange(trumps) || partnerLengthIn(trumps) < 3) return false;
    return pickFirstSuitDirect([noted](Suit s) {
        // A jack in third place has two higher cards above it, and with the ace ruled out they can
        // only be the king and queen: the dealt holding was headed K-Q-J. The ace is in neither
        // that hand nor partner's and is not the highest card played, so it is still out.
        return isSideSuit(s) && s != noted && workHandRank(s, 1) != kAce &&
               partners(s, 1) != kAce && highestPlayed(s) != kAce && workHandRank(s, 3) == kJack &&
               partnerLengthIn(s) == 1 && partners(s, 1) <= kTen && seatLengthIn(s) <= 3;
    });
}

bool findPartnerQueenSecondLongSuit() {
    return pickFirstSuitDirect([](Suit s) {
        // Partner's queen is second and the top card is not the ace, so partner is headed K-Q,
        // with the jack or ten third. As neither hand has the ace and the suit is unplayed, an
        // opponent holds it.
        return isSideSuit(s) && playedRank(s, 1) == kNoCard && seatLengthIn(s) > 0 &&
               own(s, 1) != kAce && partnerLengthIn(s) >= 5 && partners(s, 2) == kQueen &&
               partners(s, 3) >= kTen && partners(s, 1) != kAce;
    });
}

bool findAceSuitOppositeQueenDoubleton() {
    Suit first = kNoSuit;
    for (Suit s = kSpades; s <= kDiamonds && first == kNoSuit; ++s) {
        // This first suit is only a condition for the search below and is never the answer. Both
        // hands are limited to the jack below the seat's ace, so king and queen are missing, as in
        // A-6 opposite J-8-4. Without such a suit, chosenSuit is not touched.
        if (isSideSuit(s) && seatLengthIn(s) == 2 && own(s, 1) == kAce && own(s, 2) <= kJack &&
            partnerLengthIn(s) >= 3 && partners(s, 1) <= kJack) {
            first = s;
        }
    }
    if (first == kNoSuit) return false;
    return pickFirstSuitDirect([first](Suit s) {
        return isSideSuit(s) && s != first && own(s, 1) == kAce && own(s, 2) <= kJack &&
               own(s, 3) != kNoCard && partners(s, 1) == kQueen && partnerLengthIn(s) <= 2;
    });
}

bool chosenSuitOneOutPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!inSuitRange(chosen)) return false;
    CurSuitGuard keep;
    g.curSuit = chosen;
    // These helpers can disturb the suit fields, so the result waits in a local while both are set
    // back to the suit under test. The guard covers curSuit alone; chosenSuit has to be restored
    // by hand, whatever the answer.
    bool answer = sidePlannedTrumpSuit() && !pickSuitForExit(false);
    g.chosenSuit = chosen;
    g.curSuit = chosen;
    // Twelve of the suit's thirteen cards seen leaves exactly one out.
    answer = answer && cardsSeen(chosen) == 12 && seatLengthIn(chosen) >= 2 &&
             partnerLengthIn(chosen) == 0;
    return answer;
}

// The finder's own rule asks for the jack or better beside the ace and on top of partner's
// three; the callers that speak of an "ace-ten doubleton" describe it loosely, and A-10 or
// partner's ten-high three do not qualify.
bool planAceDoubletonOppositeThree() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && seatLengthIn(s) == 2 && own(s, 1) == kAce && own(s, 2) >= kJack &&
               partnerLengthIn(s) == 3 && partners(s, 1) >= kJack && !located(s, kKing);
    });
    if (!found) return false;
    // The pick loop's suit is copied to the plan fields because chosenSuit is reused by the next
    // finder. Without a match none of the plan fields change.
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    g.chosenSuitMemo = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool planTrumpRuffPlay() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    CurSuitGuard keep;
    g.curSuit = trumps;
    const int partnerTrumps = partnerLengthIn(trumps);
    if (!partnerLacksCardAtCount() || partnerTrumps == 0) return false;
    // Indexing by the count reads partner's lowest trump, so with three trumps the third must be
    // the eight or better and the other two are higher still. The zero count was refused above
    // because it has no such card.
    if (partners(trumps, partnerTrumps) < kEight) return false;
    // With these four located, a trump still out that beats partner's lowest can only be the
    // queen, king or ace.
    if (!located(trumps, kJack) || !located(trumps, kTen) || !located(trumps, kNine) ||
        !located(trumps, kEight)) {
        return false;
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!longSuitsPattern(first, second) || (first != trumps && second != trumps)) return false;
    // The finders run before anything is recorded, and chosenSuit is set to trumps only after
    // them, since they use that field for their own suits. A failure here writes no plan.
    if (!findSuitPartnerCanWin() || !findVoidForRuff() || !ourSideHoldsTopTrumps()) return false;
    g.chosenSuit = trumps;
    g.playRuleFlagA = 1;
    g.planSeat = g.curSeat;
    g.planSuit = trumps;
    g.planFlag = 1;
    g.playMemoG = g.curSeat;
    return true;
}

bool findSuitToLeadTowardsPartnerKing() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int unguarded = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // A suit in which either hand is void is not counted. Of three side suits, exactly two
        // must therefore have cards in both hands and no master sequence; one or three such suits
        // end the search.
        if (!isSideSuit(s) || seatLengthIn(s) == 0 || partnerLengthIn(s) == 0) continue;
        g.curSuit = s;
        if (!ourSideHasMasterSequence()) ++unguarded;
    }
    if (unguarded != 2) return false;
    Suit kingSuit = kNoSuit;
    // The king's suit is identified only to be excluded: chosenSuit ends on a different side suit
    // that the seat holds.
    for (Suit s = kSpades; s <= kDiamonds && kingSuit == kNoSuit; ++s) {
        if (isSideSuit(s) && seatLengthIn(s) >= 2 && partnerLengthIn(s) >= 3 &&
            partners(s, 1) == kKing && !opponentShowedOutOf(s)) {
            kingSuit = s;
        }
    }
    if (kingSuit == kNoSuit) return false;
    // lhoSuitMark takes no suit argument, so this search uses pickFirstSuit; the searches whose
    // tests are all given the suit use pickFirstSuitDirect.
    return pickFirstSuit([kingSuit](Suit s) {
        return isSideSuit(s) && s != kingSuit && seatLengthIn(s) > 0 && !lhoSuitMark();
    });
}

bool longSideSuitOneOutstanding() {
    const AGlobal& g = sharedGlobal();
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!longSuitsPattern(first, second)) return false;
    // If the first long suit is trumps the second is taken; otherwise the first is taken, even
    // when neither is trumps.
    const Suit suit = first == g.trumpSuit ? second : first;
    // The suit is already known, but passing it through the pick loop records it in chosenSuit as
    // the other finders do.
    return pickFirstSuitDirect(
        [suit](Suit s) { return s == suit && cardsSeen(s) == 12 && seatLengthIn(s) >= 2; });
}

bool chosenSuitLongInEvaluatedHand() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    // chosenSuit is an input here, so a finder must have set it beforehand; an unset suit answers
    // false.
    if (!inSuitRange(trumps) || !inSuitRange(g.chosenSuit)) return false;
    const bool trumpsLocated =
        (located(trumps, kJack) && located(trumps, kTen)) || trumpsAccountedFor();
    return trumpsLocated && lengthWithDummyOf(g.chosenSuit) >= 6 &&
           workHandLength(g.chosenSuit) >= 4;
}

bool dummyNineDoubletonTrump() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps) || located(trumps, kJack)) return false;
    const Seat dummy = dummySeat();
    // The nine is the second of two cards, so it is dummy's lower trump, as in Q-9 or 10-9.
    return holdingLength(dummy, trumps) == 2 && heldRank(dummy, trumps, 2) == kNine &&
           own(trumps, 5) <= kEight;
}

bool findUnplayedAceKingQueenSuit() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // Nothing above the jack has been played, so the three honours dealt to our side are still
        // held. The suit goes to chosenSuitMemo, and chosenSuit is not written here.
        if (isSideSuit(s) && highestPlayed(s) <= kJack && ourSideDealtTopHonours(s, false)) {
            sharedGlobal().chosenSuitMemo = s;
            return true;
        }
    }
    return false;
}

bool findFiveCardSuitOppositeVoid() {
    return pickFirstSuitDirect([](Suit s) {
        // Thirteen seen means the opponents have no card left in the suit.
        if (!isSideSuit(s) || cardsSeen(s) != 13) return false;
        const int mine = seatLengthIn(s);
        const int theirs = partnerLengthIn(s);
        return (mine >= 5 && theirs == 0) || (theirs >= 5 && mine == 0);
    });
}

bool longSuitRunsToContract() {
    AGlobal& g = sharedGlobal();
    if (!findFiveCardSuitOppositeVoid()) return false;
    const Suit runner = g.chosenSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    // One hand is void in the runner, so the nonzero length is the number of tricks it brings. A
    // five-card runner and two masters counted below give seven to test against the contract.
    std::int32_t tricks = seatLengthIn(runner) > 0 ? seatLengthIn(runner) : partnerLengthIn(runner);
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == runner) continue;
        // The seat's master with a master elsewhere, and partner following to it.
        g.curSeat = seat;
        // Seat and suit are set afresh before each master test because the helpers work from the
        // cursor. Only the runner is skipped, so trumps are counted too, and a suit can add one
        // trick from each side.
        g.curSuit = s;
        if (holdsMasterCard() && pickSuitWithMaster(true) && holdingLength(partner, s) > 0) {
            ++tricks;
        }
        // The same from partner's side.
        g.curSeat = partner;
        g.curSuit = s;
        if (holdsMasterCard() && pickSuitWithMaster(true) && holdingLength(seat, s) > 0) {
            ++tricks;
        }
        g.curSeat = seat;
    }
    // The guard restores curSuit only; curSeat is put back here.
    g.curSeat = seat;
    return wouldMakeContractWith(tricks);
}

bool trumpPatternForSlamRule(std::int32_t type) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    return slamTrumpPatternTest(type);
}

bool slamTrumpPatternTest(std::int32_t type) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Suit memo = g.chosenSuitMemo;
    if (type != 1 && type != 2) return false;
    if (!inSuitRange(suit) || !inSuitRange(memo) || memo == suit) return false;
    if (aceCount() != 4 || kingCount() != 4 || g.trumpFitLength != 9) return false;
    // King second puts the ace on top, and a sixth card must exist, so the dealt trumps are six or
    // more headed A-K with the first five all eight or better.
    if (workHandRank(suit, 2) != kKing || workHandRank(suit, 5) < kEight ||
        workHandRank(suit, 6) == kNoCard) {
        return false;
    }
    // The length between the hands less one hand's count gives the place of the seat's trump that
    // partner's top must beat: nine less three compares it with the sixth.
    const int position = sideLengthInCurrentSuit() - trumpCountDummyOrOwn();
    const Rank partnerTop = partners(suit, 1);
    if (partnerTop < kEight || partnerTop <= own(suit, position)) return false;
    if (partners(memo, 1) != kQueen || seatLengthIn(memo) != 0 || playedRank(memo, 2) != kKing) {
        return false;
    }
    // Type 1 needs three trumps played and the queen still missing. Type 2 needs six played with
    // the queen the highest of them, so the ace and king have not gone and still head the seat's
    // trumps.
    if (type == 1) {
        return playedSlotCount(suit) == 3 && !located(suit, kQueen);
    }
    return playedSlotCount(suit) == 6 && own(suit, 2) == kKing && highestPlayed(suit) == kQueen;
}

bool kingSecondLongSuitRule() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    // A-K-J-10-8-3 opposite 9-5-2 passes the card tests: the king is second, the fifth card is the
    // eight, and partner's nine beats the sixth card, the three.
    if (own(suit, 2) != kKing || located(suit, kQueen)) return false;
    if (seatLengthIn(suit) < 6 || own(suit, 5) < kEight) return false;
    if (partners(suit, 1) < kEight || partners(suit, 1) <= own(suit, 6)) return false;
    if (partnerLengthIn(suit) < 3 || aceCount() != 4 || kingCount() != 4) return false;
    // The plan finder comes last because it records a plan when it succeeds; every other condition
    // must already hold.
    if (findSuitToCashOrEstablish(false) || !planAceKingDoubletonOppositeQueenThird()) return false;
    // Index 5 is the card shown above to be the eight or better.
    g.chosenCardIndex = 5;
    g.playRuleFlagA = 1;
    return true;
}

bool sideSuitWithoutHonoursBothHold() {
    const AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || s == g.planSideSuit || lengthWithDummyOf(s) > 6) continue;
        // ourSideHasMasterSequence takes no suit and reads the cursor, so curSuit follows the
        // loop.
        sharedGlobal().curSuit = s;
        const int mine = seatLengthIn(s);
        const int theirs = partnerLengthIn(s);
        // With at most six cards between the hands, three or more in each means exactly three and
        // three. Only the second cards are limited, so a single top honour in either hand passes,
        // as in A-7-3 opposite K-8-2.
        const bool untouched = playedRank(s, 1) == kNoCard && own(s, 2) <= kJack &&
                               partners(s, 2) <= kJack && mine >= 3 && theirs >= 3;
        // An empty eighth slot means at most seven cards of the suit have been played.
        const bool lowBoth = playedRank(s, 8) == kNoCard && !ourSideHasMasterSequence() &&
                             own(s, 1) <= kNine && partners(s, 1) <= kNine && mine >= 2 &&
                             theirs >= 2;
        if (untouched || lowBoth) return true;
    }
    return false;
}
