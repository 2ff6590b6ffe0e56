#include "engine/play/north_play/small_declarer_steps.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The card chooser picked a card of curSuit and no opponent has shown out of it.
bool seatCardSafe() {
    return chooseSuitForSeat(true) != 0 && !opponentShowedOutOfCurrentSuit();
}

}  // namespace

void partnerSingletonSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = suitWithAceAndPartnerSingleton();
    if (suit == kNoSuit) return;
    const Suit entry = g.curSuit;
    const bool trumpsDrawn = trumpsAccountedFor();
    g.curSuit = suit;
    // 1. The seat's master touching partner's singleton: play it before it blocks the suit.
    const bool touching = seatRank(1) == partnerRank(1) + 1 || partnerRank(1) == seatRank(1) + 1;
    if (holdsMasterCard() && touching && seatCardSafe()) {
        decided = 1;
        return;
    }
    // 2. Partner's singleton ace: let it win while the suit is still safe.
    const auto suitSafe = [trumpsDrawn] { return trumpsDrawn || playedAt(8) == kNoCard; };
    if (partnerRank(1) == kAce && suitSafe() && seatCardSafe()) {
        decided = 1;
        return;
    }
    // 3. The seat's master standing alone: cash it from the leader's hand.
    if (holdsMasterCard() && seatRank(1) != seatRank(2) + 1 && resumeFromLeader(true) &&
        !opponentShowedOutOfCurrentSuit() && suitSafe()) {
        decided = 1;
        return;
    }
    // 4. One more trick sets the contract and the side has no master sequence: leave it.
    if (opponentsWouldSetWith(1, false) && !ourSideHasMasterSequence()) {
        g.curSuit = entry;
        return;
    }
    // 5. Trumps still out and an opponent with trumps has signalled high-low here: with
    // partner holding only trumps beside this suit, one trump out below partner's top trump,
    // lead low in the suit partner is void in, for a ruff.
    if (!trumpsDrawn && ((opponentShowedHighLow(1, g.curSuit) && !rhoVoidInTrumps()) ||
                         (opponentShowedHighLow(2, g.curSuit) && !lhoVoidInTrumps()))) {
        std::int32_t otherSuit = kNoSuit;
        if (partnerLongSuitsPattern(otherSuit)) {
            g.chosenSuit = otherSuit;
            if (trumpsAllOut(1) && topTrumpBeatsOpponents(true) && pickSuitPartnerIsVoidIn() &&
                chooseLowestCardOfChosenSuit()) {
                decided = 1;
                return;
            }
        }
    }
    // 6. Top tricks that cannot be ruffed.
    if (topTricksInSuit(false) && !(!trumpsDrawn && opponentShowedOutOfCurrentSuit()) &&
        chooseSuitForSeat(true) != 0) {
        decided = 1;
        return;
    }
    // 7. Early in the play, the opponents' suit opposite partner's singleton.
    if (partnerRank(2) == kNoCard && !ourSideHasMasterSequence() &&
        theirLastBidStrainIndex() == g.curSuit && completedTrickCount() <= 2 &&
        chooseSuitForSeat(true) != 0) {
        decided = 1;
        return;
    }
    g.curSuit = entry;
}

void playToPartnersSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    g.curSuit = suit;
    const Seat partner = partnerOf(g.curSeat);
    // 1. Small slam: A-10-x or K-10-x facing the other top honour, the queen and jack out, the
    // trumps drawn: the finesse by the card choice.
    if (g.callLevel == '6' && seatRank(2) == kTen && partnerRank(1) >= kKing &&
        seatRank(1) >= kKing && seatRank(3) != kNoCard && partnerRank(2) != kNoCard &&
        playedAt(1) == kNoCard && !isRankAccountedFor(kQueen) && !isRankAccountedFor(kJack) &&
        trumpsAccountedFor() && !opponentsWouldSetWith(1, false)) {
        const bool noEntryElsewhere = lacksMasterOutsideSuit(suit, false);
        g.curSuit = suit;
        if (noEntryElsewhere && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
    }
    // 2. Partner's top two cards touch: the seat's top card unblocks. A seat void in the suit
    // (a suit found because partner can cash it) has nothing to unblock: the step does not
    // apply.
    if (seatRank(1) != kNoCard && partnerRank(2) != kNoCard &&
        partnerRank(2) == partnerRank(1) - 1) {
        commitPlayDecision(decided);
        return;
    }
    // 3.-4. The seat's top card level with partner's: unblock while the suit runs.
    const bool oneAbove = seatRank(1) == partnerRank(1) + 1;
    const bool levelWithDummy = isEquivalentUp(partnerRank(1), seatRank(1)) &&
                                seatLetter(partner) == g.dummyLetter;
    if ((oneAbove || levelWithDummy) && seatRank(2) != kNoCard) {
        if (holdsMasterCard()) {
            commitPlayDecision(decided);
            return;
        }
        if (ourSideHoldsTopCards(false) && isEquivalentUp(partnerRank(1), seatRank(1)) &&
            partnerRank(2) != kNoCard) {
            commitPlayDecision(decided);
            return;
        }
    }
    // 5. Grand slam, eight tricks in: unblock the doubleton under partner's length.
    if (g.callLevel == '7' && partnerRank(1) == seatRank(1) + 1 && seatLength() == 2 &&
        ourSideHoldsTopCards(false) && partnerLength() >= 3 && trumpsAccountedFor() &&
        completedTrickCount() == 8 && seatRankIn(g.trumpSuit, 1) != kNoCard) {
        const bool noEntryElsewhere = lacksMasterOutsideSuit(suit, false);
        g.curSuit = suit;
        if (noEntryElsewhere && partnerLacksWinner()) {
            commitPlayDecision(decided);
            return;
        }
    }
    // 6. The card by the holding.
    if (chooseLowestOrTopInSuit() != 0) decided = 1;
}

void continueFitSuitAfterVoidRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    // 1. The trump jack and ten are ours, and a hand is void in a side suit.
    if (isRankAccountedFor(kJack) == false || isRankAccountedFor(kTen) == false) return;
    if (!pickSideSuitSeatIsVoidIn() && !pickSuitPartnerIsVoidIn()) return;
    // 2. That suit was led and the side has no master sequence in it.
    g.curSuit = g.chosenSuit;
    if (g.curSuit != g.ledCardSuit || ourSideHasMasterSequence()) return;
    // 3. The other hand is long in it, and there is a fit suit to go on with.
    const bool partnerLong = pickSideSuitSeatIsVoidIn() && partnerLength() >= 3;
    const bool seatLong = !partnerLong && pickSuitPartnerIsVoidIn() && seatLength() >= 3;
    if (!(partnerLong || seatLong) || !findFitSuitToContinue()) return;
    // 4. Partner's ace over the seat's singleton, and the seat's J-x-x of the suit entered
    // after the ace went: lead low in that suit.
    const Suit fit = g.chosenSuit;
    bool lowLeadTried = false;
    if (seatLengthIn(fit) <= 1 && partnerRankIn(fit, 1) == kAce && pickSuitPartnerIsVoidIn()) {
        const Suit other = g.chosenSuit;
        if (seatLengthIn(other) >= 3 && seatRankIn(other, 2) == kJack && other == keep.saved() &&
            playedRank(other, 1) == kAce && !isRankAccountedForIn(other, kKing)) {
            g.curSuit = other;
            if (chooseLowestCardOfChosenSuit()) {
                decided = 1;
                return;
            }
            lowLeadTried = true;
        }
    }
    // 5. Note the suit for the rules that follow.
    if (!lowLeadTried) {
        g.chosenSuitMemo = g.chosenSuit;
        g.playRuleFlagB = 0;
        g.suitChoiceFlags[1] = 1;
        g.curSuit = g.chosenSuit;
    }
    // 6. Low towards partner's king or ace when partner is long enough; else the top card.
    if (partnerLacksCardAtCount() && partnerRank(1) >= kKing && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    commitPlayDecision(decided);
}

void partnerMarkedTrumpRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    if (!inSeatRange(g.curSeat)) return;
    // Partner is the hand the plan marks in trumps: the top card of the suit chosen, when the
    // seat holds one.
    if (currentSeatSuitStatA() == partnerOf(g.curSeat)) {
        if (heldRank(g.curSeat, g.chosenSuit, 1) != kNoCard) {
            decided = 1;
            g.chosenCardIndex = 1;
        }
        return;
    }
    // Otherwise the trump card by where the honours of the two hands lie.
    playHonourSuitRule(decided);
}
