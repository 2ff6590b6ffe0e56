#include "engine/play/following/early_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/declaring_side_void_rules.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

Rank dummyRank(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

bool secondHand(const FollowingState& s) {
    return s.cardsOnTrick == 1;
}

bool thirdOrFourthHand(const FollowingState& s) {
    return s.cardsOnTrick == 2 || s.cardsOnTrick == 3;
}

bool voidInLed(const FollowingState& s) {
    return seatLengthIn(s.led) == 0;
}

// Cards of the suit led that the side holds plus those played.
int sidePlusPlayedInLed(const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The lowest card of a suit; decided only when the seat holds one. Ends the cascade either way.
bool playLowestOf(PlayContext& ctx, Suit suit) {
    sharedGlobal().curSuit = suit;
    if (selectLowestInSuit() != 0) ctx.decided = 1;
    return true;
}

// Rule 1: the seat continues the suit that its earlier plan put it on.
bool continuePlan(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.planMemoC[2];
    if (!(voidInLed(s) || s.led == suit)) return false;
    if (g.curSeat != g.ewPlayPair[2] || g.curSeat != g.planMemoC[1]) return false;
    if (g.ewPlayPair[1] != suit || !inSuitRange(suit) || seatLengthIn(suit) == 0) return false;
    g.curSuit = suit;
    ctx.decided = 1;
    g.curCardIndex = 1;
    updateTrickWinner();
    return true;
}

// Rule 2: void in the suit led, the seat throws its lowest card of a ten-card fit whose queen
// is out, where partner's top honours keep the suit.
bool discardFromLongFit(PlayContext& ctx, const FollowingState& s) {
    if (!voidInLed(s) || !pickTenCardSuitMissingQueen()) return false;
    return playLowestOf(ctx, sharedGlobal().chosenSuit);
}

// Rule 3: in notrump, cash the nine-card suit headed by two honours.
bool cashNineCardSuit(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (seatRankIn(s.led, 2) < kQueen || g.trumpContract || !g.playRuleFlagA || s.ourLength != 9) {
        return false;
    }
    g.curSuit = s.led;
    const bool partnerRunsIt = g.trickWinningCard.seat == s.partner && followSuitPlan();
    if (holdsMasterCard() && g.trickWinningCard.rank >= kTen && thirdOrFourthHand(s) &&
        !partnerRunsIt && workHandRank(s.led, 5) >= kNine) {
        return false;
    }
    playWinningOrLow(ctx.decided);
    g.playRuleFlagA = 0;
    return true;
}

// Rule 4: partner's last card of the suit led is winning with the queen or higher. The seat
// holds the master and two or more other cards of a nine-card fit, the jack and one other card
// are out, and it has a suit to go on with (a master elsewhere that cannot be ruffed while
// trumps are out, or the suit led held only by the side): it follows as playWinningOrLow
// chooses, low under partner's winner, so the suit runs later from its hand.
bool overtakePartnersHighCard(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.seat != s.partner || heldRank(s.partner, s.led, 1) != kNoCard) {
        return false;
    }
    if (seatRankIn(s.led, 3) == kNoCard || g.trickWinningCard.rank < kQueen) return false;
    if (g.trumpContract && s.led == s.trumps && !s.trumpsAccounted) return false;
    g.curSuit = s.led;
    if (!holdsMasterCard() || !rhoSuitMark() || s.ourLength != 9) return false;
    if (isRankAccountedFor(kJack) || sidePlusPlayedInLed(s) != 11) return false;
    if (!pickSuitWithMasterToContinue() || opponentsWouldSetWith(1, false)) {
        return false;
    }
    g.curSuit = s.led;
    playWinningOrLow(ctx.decided);
    return true;
}

// The opening conditions of rules 5 and 6: notrump, the seat's king or ace over a card of
// the opponents, whose last bid came from the seat's left.
bool winAgainstShownSuitOpens(const FollowingState& s) {
    const AGlobal& g = sharedGlobal();
    return !g.trumpContract && seatRankIn(s.led, 1) >= kKing &&
           g.trickWinningCard.seat != s.partner && lastOpponentBidByLho();
}

// The card tests both rules share: the queen is winning, the queen also the second card out,
// eight cards between the hands, and not the last outstanding card facing the master.
bool shownSuitCardTests(const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.rank != kQueen || playedRank(s.led, 2) != kQueen) return false;
    if (s.ourLength < 8) return false;
    g.curSuit = s.led;
    return !(partnerLacksCardAtCount() && sidePlusPlayedInLed(s) >= 12 && holdsMasterCard());
}

// Rule 5: the opponents showed the suit by a defence to our notrump.
bool winAgainstDefenceBid(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!winAgainstShownSuitOpens(s)) return false;
    if (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) return false;
    bool shown = false;
    if (s.bidLevel >= '3') {
        shown = true;
    } else if (s.bidLevel == '2' && theirConvention("myLandyF") && s.bidStrain != kClubLetter) {
        shown = true;
    } else {
        for (const char* key : {"myNaturalF", "myBeckerF", "myRpstraF", "myAstroF"}) {
            if (theirConvention(key)) {
                shown = s.bidStrain > kDiamondLetter;
                break;
            }
        }
    }
    if (!shown || !shownSuitCardTests(s)) return false;
    g.curSuit = s.led;
    if (s.cardsOnTrick == 3 && g.ewCardChosenFlag && seatRankIn(s.led, 1) >= kKing &&
        playedRank(s.led, 3) >= kJack) {
        return false;
    }
    playWinningOrLow(ctx.decided);
    return true;
}

// Rule 6: the opponents' suit was shown over our own suit bid.
bool winAgainstOverOurBid(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!winAgainstShownSuitOpens(s)) return false;
    const bool twoSuiter =
        (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) && s.bidStrain == kUnset;
    if (!twoSuiter && !(ourLastBidStrainIndex() >= 1 && s.bidLevel >= '2')) return false;
    if (!shownSuitCardTests(s)) return false;
    g.curSuit = s.led;
    if (thirdOrFourthHand(s) && holdsMasterCard() && g.trickWinningCard.seat != s.partner) {
        const int good = countPartnershipNinesOrBetter(s.led);
        if (good == 4 || good == 5) return false;
        if (good == 3 && playedRank(s.led, 3) >= kTen) return false;
    }
    playWinningOrLow(ctx.decided);
    return true;
}

// Rule 7: void in the suit led, the seat starts the suit the side planned to cash. All of it,
// 7c as well as 7a and 7b, is for a seat void in the suit led: each discards from the planned
// suit, which a seat that can follow may not do. 7a leaves the play-rule note set, as the
// singleton discard of rule 8 does; only the rules that cash on the note (the nine-card suit,
// 7b and 7c) spend it.
bool cashPlannedSuitWhenVoid(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!voidInLed(s)) return false;
    const Seat planSeat = g.cashPlan[1];
    const Suit planned = g.cashPlan[2];
    if (!inSuitRange(planned)) return false;
    // 7a: with no trumps to fear, from either hand of the plan.
    if (!g.trumpContract || s.trumpsAccounted) {
        if ((planSeat == g.curSeat && seatLengthIn(planned) >= 1) ||
            (planSeat == s.partner && seatLengthIn(planned) >= 3)) {
            return playLowestOf(ctx, planned);
        }
    }
    if (!g.trumpContract) return false;
    auto cashAndClear = [&] {
        playLowestOf(ctx, planned);
        g.playRuleFlagA = 0;
        clearCashPlan();
        return true;
    };
    // 7b: the hand of the plan with two or more cards of it.
    if (planSeat == g.curSeat && seatLengthIn(planned) >= 2 && g.playRuleFlagA) {
        return cashAndClear();
    }
    // 7c: the queen third in the suit the establishing rules noted.
    if (planSeat == g.curSeat && seatRankIn(planned, 3) == kQueen && g.playRuleFlagA &&
        g.playMemoF == planned && !opponentsWouldSetWith(1, false)) {
        return cashAndClear();
    }
    return false;
}

// Rule 8: second hand void in a side suit, trumps drawn, partner able to ruff: throw the
// singleton of the last side suit.
bool discardSideSingleton(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || s.led == s.trumps || !s.trumpsAccounted || !voidInLed(s)) {
        return false;
    }
    if (heldRank(s.partner, s.trumps, 1) == kNoCard || heldRank(s.partner, s.led, 1) != kNoCard) {
        return false;
    }
    if (!onlyOneSideSuitLeft(false) || chosenSuitNearlyAllCounted() || !secondHand(s)) {
        return false;
    }
    if (!pickSideSingleton()) return false;
    g.curSuit = g.chosenSuit;
    g.curCardIndex = 1;
    ctx.decided = 1;
    return true;
}

}  // namespace

void defenderTrumpFollowPlay(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    if (selectLowestInSuit() != 0) {
        ctx.decided = 1;
        updateTrickWinner();
    }
}

bool defenderShortTrumpRule(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    // 1. A trump lead after the first trick.
    if (s.led != t || s.tricks < 1) return false;
    // 2. Second or third hand, or a fourth hand that cannot beat the trick.
    if (s.cardsOnTrick == 3 && seatRankIn(t, 1) >= g.trickWinningCard.rank) return false;
    // 3. Dealt three or more trumps to the ten.
    if (workHandRank(t, 3) == kNoCard || workHandRank(t, 1) > kTen) return false;
    // 4. A trump still held.
    if (seatLengthIn(t) == 0) return false;
    // 5. The opening-lead suit won the last trick, or the seat noted a trump.
    if (g.lastTrickWinner.suit != openingLeadSuit() &&
        g.playNoteTable[g.curSeat][t][1].rank == kNoCard) {
        return false;
    }
    g.curSuit = t;
    // 6. Not second hand with a doubleton over dummy's top trump and no master.
    if (secondHand(s) && seatRankIn(t, 3) == kNoCard && dummyRank(t, 1) < seatRankIn(t, 1) &&
        !holdsMasterCard() && !dummyLedTrick()) {
        return false;
    }
    // 7. Not split honours around dummy's.
    if (trumpSecondCardCoversAfterDummy()) return false;
    // 8. Not a doubleton ten or better whose top card does not win by count.
    if (!topCardWinsByPlayedCount() && seatRankIn(t, 1) >= kTen && seatRankIn(t, 3) == kNoCard) {
        return false;
    }
    // 9. Not second hand able to beat the trick over dummy's top trump.
    if (secondHand(s) && seatRankIn(t, 1) > g.trickWinningCard.rank &&
        dummyRank(t, 1) < seatRankIn(t, 1)) {
        return false;
    }
    defenderTrumpFollowPlay(ctx);
    return true;
}

bool declaringSideEarlyRules(PlayContext& ctx, const FollowingState& s) {
    // 1. Continue the suit an earlier plan put the seat on.
    if (continuePlan(ctx, s)) return true;
    // 2. Void: discard from a ten-card fit missing the queen.
    if (discardFromLongFit(ctx, s)) return true;
    // 3. Notrump: cash the nine-card suit.
    if (cashNineCardSuit(ctx, s)) return true;
    // 4. Overtake partner's high card.
    if (overtakePartnersHighCard(ctx, s)) return true;
    // 5. Notrump: win against a suit shown by a defence to our notrump.
    if (winAgainstDefenceBid(ctx, s)) return true;
    // 6. Notrump: win against a suit shown over our own bid.
    if (winAgainstOverOurBid(ctx, s)) return true;
    // 7. Void: cash the planned suit.
    if (cashPlannedSuitWhenVoid(ctx, s)) return true;
    // 8. Discard a side singleton while partner ruffs.
    if (discardSideSingleton(ctx, s)) return true;
    // Then the further rules: discards and ruffs when void, the planned suit's master.
    return declaringSideVoidRules(ctx, s);
}
