#include "engine/play/notrump/notrump_card_choice.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {


// The same, with the lowest card of curSuit played in the end: the seat's own lowest card
// (with dummy on lead the acting hand's count is declarer's, not dummy's).
bool pickLowestCard(Flag& decided) {
    if (chooseLowestOrTopInSuit() == 0) return false;
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = holdingLength(g.curSeat, g.curSuit);
    decided = 1;
    return true;
}

bool noMasterElsewhere(Suit suit) {
    return findSuitWithMasterForPlay(suit) == 0;
}

// The defence's first rules: low from A-J-x-x-x or A-Q-x-x under dummy's honour, fourth best
// from A-x-J-x against a strong notrump hand.
bool defenderFirstRules(Suit u, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    const int tricks = completedTrickCount();
    // F1: A-J-x-x-x dealt, dummy's Q-x-x: low.
    if (!g.trumpContract && workHandRank(u, 1) == kAce && workHandRank(u, 2) == kJack &&
        workHandLength(u) >= 5 && untouched(u) && holdingLength(dummy, u) <= 3 &&
        heldRank(dummy, u, 1) == kQueen && noMasterElsewhere(u) && pickLowestCard(decided))
        return true;
    // F2: A-Q-x-x against a strong three notrump, dummy's K-x-x: the fourth card.
    if (tricks == 1 && g.auctionFlagB == 0 && theirSideBidStayman() == 0 && g.callLevel == '3' &&
        !g.trumpContract && workHandLength(u) == 4 && workHandRank(u, 1) == kAce &&
        workHandRank(u, 2) == kQueen && workHandRank(u, 4) <= kNine && untouched(u) &&
        holdingLength(dummy, u) <= 3 && heldRank(dummy, u, 1) == kKing &&
        heldRank(dummy, u, 2) <= kNine && noMasterElsewhere(u)) {
        const bool strong = g.bidderHcp > 14 || (theirConvention("myT15_17") && g.bidderHcp > 11) ||
                            (theirConvention("myT16_18") && g.bidderHcp >= 11);
        if (strong && !countCardsBetweenLastTrickCards() && chooseLowestOrTopInSuit() != 0) {
            sharedGlobal().chosenCardIndex = 4;
            decided = 1;
            return true;
        }
    }
    // F3: A-x-J-x in a suit of the auction, dummy's K-x-x, the points with declarer: low.
    bool auctionSuit = false;
    for (int i = 1; i <= 4; ++i) auctionSuit = auctionSuit || g.auctionSuits[i] == u;
    return !g.trumpContract && g.playSeatHcp + g.bidderHcp >= 23 && workHandRank(u, 1) == kAce &&
           workHandRank(u, 3) == kJack && workHandLength(u) >= 4 && untouched(u) &&
           holdingLength(dummy, u) == 3 && heldRank(dummy, u, 1) == kKing &&
           noMasterElsewhere(u) && auctionSuit && pickLowestCard(decided);
}

// The declaring side's first rules: the flagged suit, touching tops, the partner-suit test,
// low from the top honours while partner has fewer cards.
bool declaringFirstRules(Suit u, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    const Seat partner = partnerOf(g.curSeat);
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    // E1: the flagged suit, curSeat's top card over the played ones.
    if (firstFlaggedHeldSuit() == u && s1 > playedAt(1) && card_action::playInCurrent(decided))
        return true;
    // E2: touching tops, the longer hand leads.
    if ((p1 == s1 + 1 || p1 == s1 - 1) &&
        ((g.curSeat == dummy && dummyHeldCount(true) > heldCountOfCurrentSuit()) ||
         (partner == dummy && dummyHeldCount(true) < heldCountOfCurrentSuit())) &&
        card_action::playInCurrent(decided))
        return true;
    // E3: short opposite partner's void or with two cards: the top card unless partner's suit
    // runs.
    const int actingCount = g.curSeat == dummy ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    if (!(partnerLength() > 0 && actingCount >= 3) && !runPartnerSuitTest(true)) {
        card_action::commitSuit(u, decided);
        return true;
    }
    // E4: the top honours split with partner short: low towards them.
    return !g.trumpContract && holdsMasterCard() && ourSideDealtTopHonours(u, false) &&
           seatRank(2) >= kQueen && p1 >= kQueen && partnerLength() >= 2 &&
           partnerLacksCardAtCount() && noMasterElsewhere(u) && pickLowestCard(decided);
}

}  // namespace

void playChosenNotrumpSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuit;
    g.curSuit = u;
    if (!inSuitRange(u) || !inSeatRange(g.curSeat)) return;
    const Seat partner = partnerOf(g.curSeat);
    // 1. At the Advanced level, an honour doubleton opposite partner's length: the planned suit.
    if (g.levelAdvanced && planShortHonoursOppositeLength()) {
        g.curSuit = g.chosenSuitMemo;
        card_action::playInCurrent(decided);
        return;
    }
    // 2. A doubleton master beside the top cards: cash it.
    if (holdsMasterInSuit(u) && seatLength() == 2 && ourSideHoldsTopCards(false) &&
        nextCardIsSafe() && card_action::resumeTop(decided))
        return;
    // 3. A-x opposite K-J-x after the left-hand opponent bid last: the ace.
    if (seatRank(1) == kAce && seatLength() >= 2 && seatRank(2) <= kJack && partnerLength() >= 3 &&
        partnerRank(1) == kKing && partnerRank(2) == kJack && untouched(u) &&
        lastOpponentBidByLho() && card_action::resumeTop(decided)) {
        g.playMemoI = u;
        return;
    }
    // 4. Top honours in both hands after an ace won the last trick in a long suit: the
    // declaring side's card chooser.
    const Suit w = g.lastTrickWinner.suit;
    if ((seatRank(1) == kKing || seatRank(1) == kAce) && seatLength() >= 3 &&
        lacksMasterOutsideSuit(u, false) && partnerRank(1) >= kKing && partnerLength() >= 3 &&
        g.lastTrickWinner.rank == kAce && inSuitRange(w) && w != u &&
        lengthWithDummyOf(w) >= 9 && !isRankAccountedForIn(w, kKing) &&
        !isRankAccountedForIn(w, kJack) && playedCountOf(w) >= 4 && playedRank(w, 2) <= kNine &&
        findQueenThirdSevenCardSuit()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(decided);
        return;
    }
    // 5. The queen or better on top: a sequence with partner, or honours opposite a doubleton.
    Rank top = seatRank(1);
    if (top >= kQueen) {
        bool goOn = true;
        if (seatLength() >= 2 && partnerLength() >= 2 && top == partnerRank(1) + 1) {
            if (chooseSuitForSeat(true) != 0) {
                decided = 1;
                return;
            }
            top = seatRank(1);
            goOn = top >= kQueen;
        }
        if (goOn && partnerRank(2) >= kQueen && seatLength() <= 2 && nextCardIsSafe() &&
            card_action::resumeTop(decided))
            return;
    }
    // 6. Dummy's long suit to come: the ace of this suit in partner's hand keeps the plan there.
    const Suit longest = g.countedLongestSuit;
    if (g.dummyLetter == partnerLetter() && seatRank(2) >= kQueen && partnerRank(2) == kJack &&
        seatLength() >= 4 && partnerLength() >= 4 && seatRank(4) < partnerRank(3) &&
        untouched(u) && inSuitRange(longest) && firstPartnerMemoSuitWithTopHonour() == longest &&
        untouched(longest) && partnerLengthIn(longest) >= 5 &&
        !pickSuitByHonourCombination(false) && lengthWithDummyOf(u) >= 8) {
        if (partnerRank(1) == kAce) {
            commitPlayDecision(decided);
            g.playMemoI = longest;
            g.planSuit = longest;
            g.planSeat = partner;
            g.playRuleFlagF = 1;
            g.chosenSuitMemo = g.chosenSuit;
        } else {
            g.chosenCardIndex = 3;
            decided = 1;
        }
        return;
    }
    // 7. The general suit chooser.
    if (chooseSuitForSeat(true) != 0) decided = 1;
}

void chooseNotrumpCardInSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    if (!inSuitRange(u) || !inSeatRange(g.curSeat)) return;
    const bool defender = isDefenderActing();
    if (defender ? defenderFirstRules(u, decided) : declaringFirstRules(u, decided)) return;

    const int tricks = completedTrickCount();
    // G1. The master: lead it.
    if (holdsMasterCard()) {
        card_action::commitSuit(u, decided);
        return;
    }
    // G2. A defender returns the suit partner showed out of from above dummy's doubleton, or
    // leads the top of an honour sequence early.
    if (defender && (trumpsAccountedFor() || !g.trumpContract)) {
        if (g.suitChoiceFlags[3] == 0 && partnerShowedOutOfCurrentSuit() &&
            g.lastTrickWinner.suit != u) {
            g.defenceTarget = u;
            g.chosenSuit = u;
            if (findShortDummySuitToUnblock() && chooseLowestCardOfChosenSuit()) decided = 1;
            return;
        }
        if (!g.trumpContract && tricks <= 4 && workHandRank(u, 3) == kJack &&
            playedAt(1) != kAce && seatRank(1) >= kJack && !opponentsWouldSetWith(1, false)) {
            card_action::commitSuit(u, decided);
            return;
        }
    }
    // G3. Early, the declaring side leads low in a suit of middle honours and notes it.
    if (tricks <= 4 && seatLength() <= 4 && !defender && !opponentsWouldSetWith(1, false) &&
        cardAfterCountIsLast() && findMiddleHonourSuit(false) && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.curSuit = g.chosenSuit;
        noteSideSuit();
        return;
    }
    // G4. A defender at trick two with a three-card top sequence: its top card.
    if (defender && tricks == 1 && !g.trumpContract && !opponentsWouldSetWith(1, false) &&
        seatRank(3) != kNoCard && seatRank(3) == seatRank(1) - 2) {
        card_action::commitSuit(u, decided);
        return;
    }
    // G5. A defender who led a low card keeps off the suits dummy masters.
    const Suit longest = g.countedLongestSuit;
    if (defender && tricks <= 4 && u != longest && dummyHoldsMasterIn(u) &&
        dummyHoldsMasterIn(longest) && g.actingLetter == g.leaderLetter && g.ledCardRank < kTen)
        return;
    // G6. At three notrump, a suit both hands are void in beside partner's honours: low to the
    // other master suit.
    if (!defender && g.callLevel == '3' && !opponentsWouldSetWith(1, false) &&
        g.suitChoiceFlags[3] == 0 && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && partnerRankIn(u, 2) >= kQueen &&
        seatRankIn(u, 2) >= kNine && playedCountOf(u) < 5 && lacksMasterOutsideSuit(u, false)) {
        const Suit f = findSuitWithMasterForPlay(u);
        if (inSuitRange(f) && seatLengthIn(f) >= 2 && partnerRankIn(f, 1) >= kJack &&
            playedRank(f, 2) >= kQueen && findSuitWithMasterForPlay(f) == 0) {
            // The seat's own lowest card of f (dummy's, not declarer's count, when dummy leads).
            g.chosenSuit = f;
            g.chosenCardIndex = holdingLength(g.curSeat, f);
            decided = 1;
            return;
        }
    }
    // G7. Safe to give up a trick: the card the chooser picks.
    if (!opponentsWouldSetWith(1, false) && (!defender || g.suitChoiceFlags[3] == 0)) {
        card_action::playInCurrent(decided);
    }
}
