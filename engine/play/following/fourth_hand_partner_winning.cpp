#include "engine/play/following/fourth_hand_partner_winning.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/defensive_tricks.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/fourth_hand_terms.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"
#include "engine/play/void_play/play_when_void.h"

using namespace fourth_hand_terms;

namespace {

Rank partnerTop(const FourthHand& f) {
    return partnerRankIn(f.led, 1);
}

bool seatFollows(const FourthHand& f) {
    return seatLengthIn(f.led) > 0;
}

// E1. Declaring side: partner's low winner with a planned suit partner holds longer: the
// card marked in advance.
bool overtakePlannedLowWinner(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (f.defender || !advanced() || !chosenFlag()) return false;
    if (partnerTop(f) >= seatRankIn(l, 1) || !f.partnerWinning() || winner().rank > kTen)
        return false;
    if (winner().suit == f.trumps && f.trumps != l) return false;
    if (!seatFollows(f) || !f.planned) return false;
    sharedGlobal().curSuit = l;
    if (partnerRankIn(l, heldCountOfCurrentSuit() + 2) == kNoCard) return false;
    return preChosen(ctx, f);
}

// E2. Declarer with a planned doubleton shorter than dummy's, low card under partner's top:
// the top card unblocks.
bool unblockPlannedDoubleton(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!f.declarer || !advanced() || f.trumps == l || !chosenFlag()) return false;
    if (seatLengthIn(l) != 2 || !f.planned) return false;
    g.curSuit = l;
    if (heldCountOfCurrentSuit() >= dummyHeldCount(true)) return false;
    if (pickSuitByHonourCombination(false)) return false;
    g.curSuit = l;
    if (seatRankIn(l, 2) >= partnerTop(f) || winner().rank < seatRankIn(l, 1)) return false;
    g.curCardIndex = 1;
    ctx.decided = 1;
    return true;
}

// E3. Declaring side in a safe planned suit, a low card led, partner winning under the seat's
// top card.
bool plannedSafeSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender || f.trumps == l || !(notrump(f) || f.accounted) || !f.partnerWinning()) {
        return false;
    }
    if (!seatFollows(f)) return false;
    g.curSuit = l;
    if (!sidePlannedCurrentSuit() || !nextCardIsSafe()) return false;
    if (partnerTop(f) >= seatRankIn(l, 1) || g.currentTrick[1].rank > kNine) return false;
    return preChosen(ctx, f);
}

// E4. A defender's bare king under partner's winner, the ace gone, with a length suit noted
// against dummy's short holding.
bool defenderKingAfterAce(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (!f.partnerWinning() || !f.defender || !f.trumpContract() || f.trumps == l) return false;
    if (winner().suit == f.trumps || seatRankIn(l, 1) != kKing) return false;
    if (holdingLength(f.dummy, l) > 1 || playedRank(l, 1) != kAce) return false;
    if (!noteDefenceLengthSuit(3)) return false;
    return preChosen(ctx, f);
}

// E5. Declaring side in notrump: the master of an unplanned suit with partner's honours
// behind it, noting the planned suit to unblock.
bool noteUnblockOfPlannedSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender || !notrump(f) || !f.partnerWinning()) return false;
    g.curSuit = l;
    if (!holdsMasterCard() || seatRankIn(l, 2) > kNine || seatLengthIn(l) < 3) return false;
    if (sidePlannedCurrentSuit() || partnerRankIn(l, 2) <= kTen) return false;
    if (findSuitToCashOrEstablish(false)) return false;
    g.curSuit = l;
    if (!memoSuitWithPartnerBelowMaster()) return false;
    return preChosen(ctx, f);
}

// E6. Early, declarer's bare ace under partner's single honour, with an A-K-Q suit to reach
// partner: the card marked in advance.
bool aceUnderPartnersSingleHonour(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (f.tricks >= 3 || f.defender || l == f.trumps || !f.partnerWinning() || !f.declarer) {
        return false;
    }
    if (playedCountOf(l) >= 4 || seatRankIn(l, 1) != kAce || seatLengthIn(l) > 2) return false;
    if (partnerLengthIn(l) != 1 || partnerRankIn(l, 1) <= kJack || winner().rank <= kJack) {
        return false;
    }
    sharedGlobal().curSuit = l;
    if (!pickDoubletonWithPartnerHonour()) return false;
    return preChosen(ctx, f);
}

// E7. Declaring side following in trumps with trumps drawn, a master elsewhere but no other
// suit under control.
bool trumpFollowWithMasterElsewhere(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || !f.partnerWinning() || !seatFollows(f) || !f.trumpContract()) return false;
    if (f.trumps != f.led || !f.accounted) return false;
    if (!anySuitWithMaster(false)) return false;
    g.curSuit = f.led;
    if (otherSuitUnderControl()) return false;
    return preChosen(ctx, f);
}

// E8. Second trick, trumps led under partner's winner with a short fit: the card marked in
// advance, and a planned finesse suit noted.
bool planFinesseWhileDrawingTrumps(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!f.trumpContract() || f.trumps != l || f.tricks != 1 || l == openingLeadSuit())
        return false;
    if (!f.partnerWinning() || !winnerBelowSeatTop(f) || partnershipTrumpCount() > 7 ||
        !g.trumpSafetyFlag) {
        return false;
    }
    g.curSuit = l;
    if (!nextCardIsSafe() || !pickPlannedSuitWithJackThird()) return false;
    preChosen(ctx, f);
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    return true;
}

// E9. A defender late in the suit under partner's winner, holding touching masters and a suit
// to go on with (a master elsewhere, or the rest of the suit led in its own hand), noted as
// the defence's plan: the card marked in advance.
bool defenderMastersWithEntry(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!f.defender || playedCountOf(l) < 8 || !f.partnerWinning()) return false;
    if (!notrump(f) && !f.accounted) return false;
    g.curSuit = l;
    if (!holdsMasterCard()) return false;
    const Rank top = seatRankIn(l, 1);
    const Rank second = seatRankIn(l, 2);
    const bool touching = second != kNoCard && top == second + 1;
    const bool twoApart = second != kNoCard && top == second + 2 && top == winner().rank + 1;
    if (!touching && !twoApart) return false;
    if (!pickSuitWithMasterToContinue()) return false;
    return preChosen(ctx, f);
}

// E10. The declaring side cashes its top card in a planned or blocked suit.
bool declaringSideCashes(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender) return false;
    const bool drawn = notrump(f) || f.accounted;
    g.curSuit = l;
    // 1. The seat's own planned suit with its master while the side holds the top cards.
    if (drawn && g.planSuit == l && g.planSeat == g.curSeat && g.planFlag && holdsMasterCard() &&
        ourSideHoldsTopCards(false)) {
        return topCard(ctx, f);
    }
    g.curSuit = l;
    // 2. A short holding that would block partner's equivalent cards.
    if (drawn && f.partnerWinning() && seatLengthIn(l) <= 2 && chosenFlag() &&
        ourSideHoldsTopCards(false)) {
        const Rank p2 = partnerRankIn(l, 2);
        if (partnerTop(f) != kNoCard &&
            (isEquivalentUp(partnerTop(f), p2) || isEquivalentUp(seatRankIn(l, 1), p2))) {
            return topCard(ctx, f);
        }
    }
    g.curSuit = l;
    // 3. Partner's doubleton over the seat's lower second card, with the long suit's entry.
    if (drawn && f.partnerWinning() && winner().rank < partnerTop(f) && partnerLengthIn(l) <= 2 &&
        seatRankIn(l, 2) != kNoCard && seatRankIn(l, 2) < partnerRankIn(l, 2) &&
        markLongSuitForSignal()) {
        return topCard(ctx, f);
    }
    g.curSuit = l;
    // 4. With the trumps all but one out and one side suit left, cash the master and plan the
    // switch.
    if (f.level <= '5' && f.trumpContract() && f.partnerWinning() && seatFollows(f) &&
        seatLengthIn(f.trumps) == 0 && onlyOneSideSuitLeft(true) && onlyOneSideSuitLeft(true) &&
        trumpsAllOut(1) && ourSideHoldsTopTrumps()) {
        g.curSuit = l;
        if (holdsMasterCard() && findSideSuitToSwitch()) {
            const Suit next = g.chosenSuit;
            topCard(ctx, f);
            g.planSuit = next;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    return false;
}

// E11. First trick in notrump: the ace unblocks for partner's long suit headed by the king.
bool unblockAceForPartnersKingSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!advanced() || !notrump(f) || f.tricks != 0 || !f.partnerWinning()) return false;
    if (winner().rank <= kNine || seatRankIn(l, 1) != kAce || partnerRankIn(l, 2) <= kNine) {
        return false;
    }
    if (c <= 0 || c == l || partnerLengthIn(c) < 5 || partnerRankIn(c, 1) != kKing ||
        partnerRankIn(c, 4) != kTen || seatRankIn(c, 1) > kKing) {
        return false;
    }
    g.curSuit = l;
    if (pickSuitByHonourCombination(false)) return false;
    return topCard(ctx, f);
}

// E12. A defender in notrump cashes over partner and plans its long suit headed by the queen;
// declaring side on the first trick unblocks towards partner's long suit.
bool cashAndPlanLongSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!notrump(f)) return false;
    if (f.defender) {
        const Suit m = f.longest;
        if (!f.partnerWinning() || !winnerBelowSeatTop(f) || longestSuitLength() <= 4) return false;
        if (m == l || !inSuitRange(m) || playedCountOf(m) != 0 || seatRankIn(m, 1) != kQueen ||
            seatRankIn(m, 3) != kTen || dummyRankIn(m, 1) > kEight) {
            return false;
        }
        if (findSuitWithMasterForPlay(m) != 0) return false;
        topCard(ctx, f);
        g.defencePlanSuit = m;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    const Suit c = f.cls;
    if (f.tricks != 0 || winner().rank <= kNine) return false;
    if (seatRankIn(l, 1) <= kJack || seatRankIn(l, 2) > kNine || seatRankIn(l, 3) == kNoCard) {
        return false;
    }
    if (partnerRankIn(l, 2) <= kNine || partnerLengthIn(l) > 3 || playedRank(l, 2) > kNine) {
        return false;
    }
    if (c <= 0 || c == l || partnerLengthIn(c) < 5 || seatLengthIn(c) != 2 ||
        seatRankIn(c, 2) <= kTen || partnerRankIn(c, 2) <= kTen) {
        return false;
    }
    if (!lacksMasterOutsideSuit(c, false)) return false;
    return topCard(ctx, f);
}

// E13. Declaring side late in the play: unblock a master towards the suit the seat can run.
bool lateUnblockTowardsMaster(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender || f.tricks <= 5) return false;
    if (!f.partnerWinning() || !seatFollows(f) || !winnerBelowSeatTop(f)) return false;
    g.curSuit = l;
    if (otherSuitUnderControl()) return false;
    g.curSuit = l;
    const Suit m = findSuitWithMasterForPlay(l);
    if (m <= 0) return false;
    // 1. Notrump with a doubleton master and two long suits: win or duck.
    if (notrump(f) && seatLengthIn(m) == 2) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        g.curSuit = l;
        if (findSuitToCashOrEstablish(true) && longSuitsPattern(a, b)) return winOrDuck(ctx, f);
    }
    // 2. Cash the top card and plan the suit with the master.
    g.curSuit = l;
    if ((notrump(f) || f.accounted) && seatLengthIn(m) >= 2 && findSuitToCashOrEstablish(true) &&
        (notrump(f) || f.trumps == l || winner().suit != f.trumps)) {
        topCard(ctx, f);
        g.planSuit = m;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

// E14. First trick in notrump: the ace from A-J-x unblocks for partner's long suit.
bool unblockAceJackForPartner(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!notrump(f) || f.tricks != 0 || !f.partnerWinning()) return false;
    if (workHandRank(l, 1) != kAce || workHandRank(l, 2) != kJack ||
        workHandRank(l, 3) == kNoCard || workHandRank(l, 3) >= partnerTop(f) ||
        partnerLengthIn(l) < 2) {
        return false;
    }
    if (c <= 0 || partnerLengthIn(c) < 5 || partnerRankIn(c, 3) <= kNine) return false;
    // Seven or more of partner's long suit between the two hands: the length is the
    // partnership's, the seat and partner together, as these rules count a seat's length.
    if (sideLengthInSuit(c) < 7) return false;
    sharedGlobal().curSuit = l;
    if (findSuitToCashOrEstablish(false)) return false;
    return topCard(ctx, f);
}

// E15. Declaring side: the master of the seat's last suit, or an entry-less partner.
bool cashMasterForEntrylessPartner(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender) return false;
    g.curSuit = l;
    // 1. The seat holds only this suit and partner has no winner elsewhere.
    const bool drawnSide = notrump(f) || (f.trumps != l && f.accounted);
    if (drawnSide && f.partnerWinning() && holdsMasterCard() && seatFollows(f) &&
        partnerTop(f) != kNoCard && !ourSideHonoursAllWin() && ourSideHoldsTopCards(false) &&
        holdsOnlyOneSuit() && partnerLacksWinner() && !lacksMasterOutsideSuit(l, false)) {
        return topCard(ctx, f);
    }
    // 2. In a trump contract the next rules are the declaring side's trump rules.
    if (!notrump(f)) return false;
    // 3. Partner void, the seat's master taken to set up a suit the defence cannot beat.
    g.curSuit = l;
    if (!holdsMasterCard() || !winnerBelowSeatTop(f) || partnerLengthIn(l) != 0) return false;
    if (findSuitWithMasterForPlay(l) != 0) return false;
    g.curSuit = l;
    if (allCardsOfSuitAccounted() || ourSideHonoursAllWin() || !partnerLacksWinner()) return false;
    g.curSuit = l;
    if (!findSuitToCashOrEstablish(true) || lacksMasterOutsideSuit(g.chosenSuit, false))
        return false;
    g.curSuit = l;
    if (!opponentsWouldSetWith(1, false)) return false;
    return topCard(ctx, f);
}

// E16. Second trick, a defender after partner's low major lead against Stayman: the top card.
bool defenderOverPartnersMajorLead(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit s = openingLeadSuit();
    if (f.tricks != 1 || !f.defender || f.level != '3' || !notrump(f)) return false;
    if (s == l || (s != kSpades && s != kHearts) || !winnerBelowSeatTop(f)) return false;
    if (openingLeadRank() > kEight || openingLeaderLetter() != seatLetter(f.partner)) return false;
    if (openingLeadRank() >= seatRankIn(s, 1) || !theirSideBidStayman()) return false;
    if (handHeldCount(s) + dummyOriginalLengthOf(s) > 6) return false;
    if (!countCardsBetweenLastTrickCards()) return false;
    return topCard(ctx, f);
}

// E17. A small slam with nine trumps: the declaring side keeps the lead with the top card.
bool slamKeepsTheLead(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (f.defender || !f.trumpContract() || f.level != '6' || !f.partnerWinning()) return false;
    if (g.currentTrick[1].rank <= kTen || seatRankIn(l, 1) <= kTen ||
        workHandRank(l, 4) != kNoCard || seatRankIn(l, 2) <= kSeven ||
        partnerRankIn(l, 2) <= kSeven) {
        return false;
    }
    if (ourSideDealtTopHonours(l, false) || f.lenWD != 6 || partnershipTrumpCount() != 9 ||
        workHandRank(t, 4) != kJack) {
        return false;
    }
    if (!pickSuitBothHoldMaster() || !findNotedSuit() || workHandRank(g.chosenSuit, 3) != kNoCard) {
        return false;
    }
    winOrDuck(ctx, f);
    g.curCardIndex = 1;
    return true;
}

// E18. Declarer's king over partner's queen, towards partner's long suit.
bool kingOverPartnersQueen(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (f.defender || f.tricks > 4 || !f.declarer || !notrump(f) || !f.partnerWinning()) {
        return false;
    }
    if (seatRankIn(l, 1) != kKing || partnerTop(f) != kQueen || playedCountOf(l) >= 4 ||
        workHandRank(l, 4) != kNoCard || workHandRank(l, 2) == kNoCard ||
        partnerRankIn(l, 2) != kJack) {
        return false;
    }
    if (c <= 0 || partnerLengthIn(c) < 5 || partnerRankIn(c, 4) != kTen) return false;
    if (isRankAccountedForIn(c, kAce)) return false;
    sharedGlobal().curSuit = l;
    if (findSuitToCashOrEstablish(false)) return false;
    return topCard(ctx, f);
}

// E19. Partner holds a single suit: the seat cashes its two long suits' masters first.
bool cashBeforePartnersOnlySuit(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (!winnerBelowSeatTop(f) || !f.partnerWinning()) return false;
    if (!(notrump(f) || winner().suit != f.trumps || f.trumps == l || !seatFollows(f)))
        return false;
    const Suit p = partnersOnlySuit();
    if (p < 1 || seatLengthIn(p) != 0 || !lacksMasterOutsideSuit(p, false)) return false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || (l != a && l != b)) return false;
    if (!holdsMasterInSuit(a) || !holdsMasterInSuit(b)) return false;
    return topCard(ctx, f);
}

// E20. First trick of three notrump: the declaring side unblocks for partner's long suit.
bool unblockForPartnersLongSuit(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (f.tricks != 0 || f.defender || !notrump(f) || f.level != '3') return false;
    if (partnerRankIn(l, 2) <= kNine || seatLengthIn(l) < 3 || !winnerBelowSeatTop(f)) return false;
    if (c <= 0 || c == l || partnerLengthIn(c) < 5 || partnerRankIn(c, 4) <= kEight ||
        seatRankIn(c, 1) <= kEight || seatRankIn(c, 2) == kNoCard) {
        return false;
    }
    if (ourSideDealtTopHonours(c, true) || !lacksMasterOutsideSuit(c, false)) return false;
    return topCard(ctx, f);
}

// The suit a defender signals for: a suit headed by A-K-Q or A-K that dummy holds twice or
// more, or else an ace suit that dummy holds; 0 when none.
Suit suitPreferenceTarget(const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    const auto usable = [&f](Suit d, int dummyAtLeast) {
        return inSuitRange(d) && d != f.led && d != f.trumps &&
               holdingLength(f.dummy, d) >= dummyAtLeast;
    };
    if (pickSuitHeadedByAceKingQueen() && usable(g.chosenSuit, 2)) return g.chosenSuit;
    if (pickSuitHeadedByAceKing() && usable(g.chosenSuit, 2)) return g.chosenSuit;
    if (findAceSuitOtherThanLead() && inSuitRange(g.chosenSuit) && g.chosenSuit != f.led &&
        holdingLength(f.dummy, g.chosenSuit) > 0) {
        return g.chosenSuit;
    }
    return kNoSuit;
}

// E21. The defenders' suit-preference signal on a trick partner wins: a high card asks for the
// higher-ranking suit.
bool suitPreferenceSignal(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!advanced() || f.tricks >= 5 || !f.defender || !f.trumpContract() || f.trumps == l) {
        return false;
    }
    if (!f.partnerWinning() || playedCountOf(l) < 7 || seatRankIn(l, 1) >= winner().rank ||
        seatLengthIn(l) < 2) {
        return false;
    }
    const Suit d = suitPreferenceTarget(f);
    g.curSuit = l;
    if (d == kNoSuit) return false;
    g.signalSuit = d;
    recordSeatSuit();
    g.curSuit = l;
    if (strainChar(l) < strainChar(d)) return fourthHandIndexOf(ctx, l, 1);
    return winOrDuck(ctx, f);
}

// E22. First trick: a passed-hand auction with partner's long suit, or trump honours out in a
// suit contract: the top card.
bool firstTrickTopCard(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit c = f.cls;
    if (f.tricks != 0) return false;
    // 1. Notrump: unblock the ace for partner's six-card suit and plan it.
    if (notrump(f) && f.partnerWinning() && seatRankIn(l, 1) == kAce && partnerTop(f) == kQueen &&
        workHandRank(l, 4) == kNoCard && workHandRank(l, 3) != kNoCard &&
        ourSeatMark() == partnerLetter() && f.lenWD == 6 && c > 0 && partnerLengthIn(c) >= 6 &&
        seatLengthIn(c) == 1 && playedCountOf(c) == 0 && fourHighCardsAccounted(l) &&
        ourSideDealtTopHonours(c, true) && !lacksMasterOutsideSuit(l, true) &&
        sidePlannedChosenSuit() && isPassedHand() && lhoIsPassedHand() &&
        theirSavedCallA(3) == ' ') {
        topCard(ctx, f);
        g.chosenSuitMemo = c;
        g.planSeat = g.curSeat;
        g.planSuit = l;
        g.planFlag = 1;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagG() = 1;
        return true;
    }
    // 2. A trump contract with both top trumps out: cash the side's top honour.
    g.curSuit = l;
    if (f.trumpContract() && l != f.trumps && f.partnerWinning() && seatFollows(f) &&
        !followSuitPlan() && ourSideDealtTopHonours(l, false) &&
        !isRankAccountedForIn(f.trumps, kAce) && !isRankAccountedForIn(f.trumps, kKing)) {
        return topCard(ctx, f);
    }
    return false;
}

// E23. First trick of three notrump: the ace from A-x-x unblocks under partner's doubleton for
// partner's six-card suit, the hand too weak in defence to hold up.
bool unblockAceForPartnersSixCardSuit(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!notrump(f) || f.level != '3' || f.tricks != 0 || !f.partnerWinning()) return false;
    if (seatRankIn(l, 1) != kAce || partnerRankIn(l, 2) <= kNine || partnerLengthIn(l) != 2) {
        return false;
    }
    if (isRankAccountedForIn(l, kKing) || playedRank(l, 1) <= kNine) return false;
    if (workHandRank(l, 4) != kNoCard || workHandRank(l, 2) > kNine ||
        workHandRank(l, 3) == kNoCard) {
        return false;
    }
    if (c <= 0 || partnerLengthIn(c) < 6 || !fourHighCardsAccounted(c)) return false;
    if (defensiveTrickCount() > 8) return false;
    sharedGlobal().curSuit = l;
    if (!lacksMasterOutsideSuit(l, false)) return false;
    return topCard(ctx, f);
}

// E24. First trick of three notrump in a planned suit: the ace unblocks for partner's long
// suit four to the nine, or the king second goes for partner's four-card suit.
bool unblockPlannedForLongSuit(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (f.tricks != 0 || !notrump(f) || f.level != '3' || !f.partnerWinning() || !f.planned) {
        return false;
    }
    // 1. The dealt ace with partner's long suit four to the nine.
    if (seatFollows(f) && workHandRank(l, 1) == kAce && partnerTop(f) > kTen &&
        partnerRankIn(l, 2) <= kNine && c > 0 && partnerRankIn(c, 4) == kNine &&
        workHandRank(c, 1) > kTen && workHandRank(c, 3) == kNoCard && fourHighCardsAccounted(c) &&
        lacksMasterOutsideSuit(c, false)) {
        return topCard(ctx, f);
    }
    // 2. The king second over partner's doubleton, partner's four-card suit headed by the
    // side's top honours: the king, and the suit noted.
    AGlobal& g = sharedGlobal();
    g.curSuit = l;
    if (seatRankIn(l, 2) == kKing && partnerRankIn(l, 2) > kNine && partnerLengthIn(l) == 2 &&
        lacksMasterOutsideSuit(l, false) && c > 0 && c != l && c != f.trumps &&
        partnerLengthIn(c) >= 4 && ourSideDealtTopHonours(c, false) &&
        workHandRank(c, 3) == kNoCard && workHandRank(c, 2) == kKing &&
        defensiveTrickCount() <= 8) {
        topCard(ctx, f);
        g.chosenSuitMemo = c;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    return false;
}

// E25. Partner winning: unblock a short honour under partner's length; otherwise follow with
// the usual card.
bool followUnderPartner(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (!f.partnerWinning()) return false;
    if (playedCountOf(l) < 4 && seatLengthIn(l) == 2 && seatRankIn(l, 1) > kJack &&
        partnerLengthIn(l) >= 3 && partnerRankIn(l, 3) > kTen) {
        return topCard(ctx, f);
    }
    if (seatFollows(f)) return winOrDuck(ctx, f);
    return false;
}

bool cardAtCursorInRange() {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(g.curSuit) && g.curCardIndex >= 1 && g.curCardIndex <= 13;
}

// The end of the discard procedure: a card is chosen only when the cursor names a slot.
bool endDiscard(PlayContext& ctx) {
    if (!cardAtCursorInRange()) ctx.decided = 0;
    return true;
}

// Step 5: a singleton side suit, or the second short suit, as the discard. True when the
// decided flag is set.
bool discardShortSuit(PlayContext& ctx, const FourthHand& f, Suit c0) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit fs = firstSingletonSuitHeld();
    if (fs == kNoSuit || fs == t) return false;
    if (!f.defender) {
        // Keep the singleton when partner's ace of it still counts, or when the suit chosen is
        // the long suit to keep.
        if (playedCountOf(fs) < 3 && partnerRankIn(fs, 1) == kAce) return false;
        g.curSuit = f.led;
        if (!isRankAccountedForIn(fs, kAce) && partnerRankIn(fs, 2) == kQueen &&
            partnerLengthIn(t) <= 2 && workHandRank(c0, 4) != kNoCard &&
            workHandRank(c0, 2) <= kTen && partnerRankIn(c0, 1) <= kTen &&
            partnerLengthIn(c0) >= 3 && playedCountOf(t) == 0 &&
            !findSuitToCashOrEstablish(false)) {
            return false;
        }
    }
    g.curSuit = fs;
    if (holdsMasterCard() || fs == t || partnerHoldsMasterInChosen() ||
        chooseLowestOrTopInSuit() == 0) {
        // The singleton is a winner or cannot go: the second short suit, else the void choice.
        const Suit other = choosePlaySuit(false);
        g.curSuit = other;
        if (inSuitRange(other) && !holdsMasterCard() && other != t &&
            !partnerHoldsMasterInChosen() && chooseLowestOrTopInSuit() != 0) {
            ctx.decided = 1;
            return true;
        }
        if (chooseCardWhenVoidOrSignal()) takeChosenCard(ctx.decided);
        return ctx.decided != 0;
    }
    // A defender's high singleton over dummy's lower card is left to the general chooser.
    if (f.defender && seatRankIn(fs, 1) > kJack && dummyRankIn(fs, 1) != kNoCard &&
        dummyRankIn(fs, 1) < seatRankIn(fs, 1)) {
        chooseCardToPlayInSuit(ctx.decided);
        return ctx.decided != 0;
    }
    ctx.decided = 1;
    return true;
}

// Step 7: the declaring side's discard from a split ace-king suit or its own planned suit.
// True when the step chose its suit (the range check follows).
bool declaringSideDiscard(PlayContext& ctx, const FourthHand& f, Suit c0) {
    AGlobal& g = sharedGlobal();
    if (f.defender) return false;
    if ((sidePlannedTrumpSuit() || notrump(f)) && c0 == strongSideFitSuit() &&
        pickSuitWithAceKingSplit()) {
        g.curSuit = g.chosenSuit;
        if (selectLowestInSuit() != 0) ctx.decided = 1;
        return true;
    }
    const Suit m = g.planMemoD[1];
    if (f.tricks <= 4 && f.trumpContract() && playedCountOf(f.trumps) == 0 &&
        g.cardChoiceMemo == 0 && g.planMemoD[2] == g.curSeat && inSuitRange(m) &&
        seatLengthIn(m) > 0 && seatRankIn(m, handHeldCount(m)) <= kTen && playedCountOf(m) == 0 &&
        holdsMasterInSuit(m)) {
        g.curSuit = m;
        if (selectLowestInSuit() != 0) ctx.decided = 1;
        return true;
    }
    return false;
}

// Step 8: a low card of the side's weak short suit.
bool weakShortSuitDiscard(const FourthHand& f, Suit c0) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.weakShortSuit;
    const Suit t = f.trumps;
    if (!inSuitRange(w)) return false;
    g.chosenSuit = c0;
    if (ourSideDealtTopHonours(c0, false) && lengthWithDummyOfChosen() > 6 && seatLengthIn(w) > 0 &&
        !holdsMasterInSuit(w)) {
        return true;
    }
    if (f.trumpContract() && f.accounted && partnerLengthIn(t) > 0 && seatLengthIn(t) == 0 &&
        f.tricks <= 4 && seatLengthIn(w) == 2 && partnerLengthIn(w) == 0) {
        g.curSuit = f.led;
        if (!findSuitToCashOrEstablish(true)) return true;
    }
    return f.tricks <= 4 && f.accounted && f.trumpContract() && partnerRankIn(w, 1) == kAce &&
           partnerLengthIn(w) >= 3 && partnerRankIn(w, 2) <= kJack && seatLengthIn(w) == 2 &&
           seatRankIn(w, 1) <= kJack && seatLengthIn(t) >= 3;
}

// E26 item 2: the discard of a seat that cannot follow while partner wins in a trump contract;
// c0 is the suit the void choice answered. Always ends the rule set.
bool discardUnderPartner(PlayContext& ctx, const FourthHand& f, Suit c0) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    if (f.defender) {
        // 1. A low card of a suit the other hand is void in, keeping the trumps for a ruff. The
        // discard is the card the chooser leaves at the cursor, its lowest: the top of a
        // sequence it may name in the chosen slot is not thrown under partner's trick.
        const Suit v = findSuitOtherHandVoid();
        if (inSuitRange(v) && seatLengthIn(t) > 0 && seatRankIn(v, seatLengthIn(v)) <= kNine) {
            g.curSuit = v;
            if (chooseLowestOrTopInSuit() != 0) {
                ctx.decided = 1;
                return true;
            }
        }
    } else if (seatLengthIn(c0) == 2 && partnerLengthIn(c0) > 0 && playedCountOf(t) == 0 &&
               partnerLengthIn(t) >= 2 && pickSuitBothHoldMaster() && g.chosenSuit == c0) {
        // 2. The declaring side's doubleton beside partner's master.
        return fourthHandIndexOf(ctx, c0, g.chosenCardIndex);
    }
    // 3. The declaring side with trumps its longest suit: a low card of the short suit kept for
    // a ruff, unless partner's king-second suit is the one to keep the discards for.
    if (!f.defender && pickShortestSuitWithoutWinner() && trumpSuitStrictlyLongest()) {
        bool partnerKingSuitFirst = false;
        if (seatLengthIn(t) > 0 && partnerLengthIn(t) > 0 && !onlyOneSideSuitLeft(false) &&
            pickSideSuitSeatIsVoidIn() && pickSideSingleton() &&
            partnerLengthIn(g.chosenSuit) == 0) {
            partnerKingSuitFirst = findSuitPartnerKingSecond();
        }
        if (!partnerKingSuitFirst) {
            g.curSuit = g.playMemoSuitB;
            if (selectLowestInSuit() != 0) {
                ctx.decided = 1;
                return true;
            }
        }
    }
    // 4. A card is already chosen.
    if (ctx.decided) return true;
    // 5. A singleton side suit or a second short suit.
    if (discardShortSuit(ctx, f, c0)) return true;
    // 6. The void choice's suit.
    g.chosenSuit = c0;
    // 7. The declaring side's split honour suit or its planned suit.
    if (declaringSideDiscard(ctx, f, c0)) return endDiscard(ctx);
    // 8. The weak short suit, else the void choice.
    const Suit w = g.weakShortSuit;
    if (weakShortSuitDiscard(f, c0)) {
        g.curSuit = w;
        g.curCardIndex = seatLengthIn(w);
        ctx.decided = 1;
        return endDiscard(ctx);
    }
    // The void choice's card is taken with its own suit: the cash-or-establish finder of (b)
    // may have left another suit in chosenSuit, and its index is not a card of that suit.
    g.chosenSuit = c0;
    if (g.cardChoiceMemo == 0) {
        takeChosenCard(ctx.decided);
    } else if (chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
    }
    // 9. The range check.
    return endDiscard(ctx);
}

// E26. A seat that cannot follow in a trump contract while partner wins.
bool cannotFollowUnderPartner(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!f.trumpContract() || seatFollows(f) || !f.partnerWinning()) return false;
    // 1. Early in the play, keep discarding the suit the seat threw on the last trick.
    if (f.tricks < 3 && g.playRuleFlagA) {
        const int k = heldCountOfChosenSuit();
        const Suit s = f.tricks > 0 ? lastTrickSuitOfSeat() : kNoSuit;
        if (inSuitRange(s) && seatRankIn(s, k) <= kQueen) {
            g.curSuit = s;
            if (selectLowestInSuit() != 0) {
                g.playRuleFlagB = 1;
                g.playRuleFlagC = 1;
                ctx.decided = 1;
            }
            return true;
        }
    }
    g.curSuit = f.led;
    // 2. The discard procedure, from the suit the void choice answers.
    if (!chooseCardWhenVoidOrSignal()) return false;
    return discardUnderPartner(ctx, f, g.chosenSuit);
}

// E27. Partner has ruffed: the void choice decides.
bool partnerRuffed(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!f.trumpContract() || g.curSuit == kNoSuit || !f.partnerWinning()) return false;
    if (winner().suit != f.trumps || f.trumps == f.led) return false;
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(ctx.decided);
    return true;
}

// E28. An opponent has ruffed and the seat cannot follow: the void rules decide.
bool opponentRuffedSeatVoid(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit == kNoSuit || winner().suit != f.trumps || seatFollows(f)) return false;
    if (f.partnerWinning() || f.trumps == f.led || !f.trumpContract()) return false;
    playWhenVoidInSuitLed(ctx.decided);
    return true;
}

}  // namespace

bool fourthHandPartnerWinningRules(PlayContext& ctx, const FourthHand& f, bool fromDoubletonRule) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    g.curSuit = l;
    if (!fromDoubletonRule && overtakePlannedLowWinner(ctx, f)) return true;
    g.curSuit = l;
    if (unblockPlannedDoubleton(ctx, f)) return true;
    g.curSuit = l;
    if (plannedSafeSuit(ctx, f)) return true;
    g.curSuit = l;
    if (defenderKingAfterAce(ctx, f)) return true;
    g.curSuit = l;
    if (noteUnblockOfPlannedSuit(ctx, f)) return true;
    g.curSuit = l;
    if (aceUnderPartnersSingleHonour(ctx, f)) return true;
    g.curSuit = l;
    if (trumpFollowWithMasterElsewhere(ctx, f)) return true;
    g.curSuit = l;
    if (planFinesseWhileDrawingTrumps(ctx, f)) return true;
    g.curSuit = l;
    if (defenderMastersWithEntry(ctx, f)) return true;
    g.curSuit = l;
    if (declaringSideCashes(ctx, f)) return true;
    g.curSuit = l;
    if (unblockAceForPartnersKingSuit(ctx, f)) return true;
    g.curSuit = l;
    if (cashAndPlanLongSuit(ctx, f)) return true;
    g.curSuit = l;
    if (lateUnblockTowardsMaster(ctx, f)) return true;
    g.curSuit = l;
    if (unblockAceJackForPartner(ctx, f)) return true;
    g.curSuit = l;
    if (cashMasterForEntrylessPartner(ctx, f)) return true;
    g.curSuit = l;
    if (defenderOverPartnersMajorLead(ctx, f)) return true;
    g.curSuit = l;
    if (slamKeepsTheLead(ctx, f)) return true;
    g.curSuit = l;
    if (kingOverPartnersQueen(ctx, f)) return true;
    g.curSuit = l;
    if (cashBeforePartnersOnlySuit(ctx, f)) return true;
    g.curSuit = l;
    if (unblockForPartnersLongSuit(ctx, f)) return true;
    g.curSuit = l;
    if (suitPreferenceSignal(ctx, f)) return true;
    g.curSuit = l;
    if (firstTrickTopCard(ctx, f)) return true;
    g.curSuit = l;
    if (unblockAceForPartnersSixCardSuit(ctx, f)) return true;
    g.curSuit = l;
    if (unblockPlannedForLongSuit(ctx, f)) return true;
    g.curSuit = l;
    if (followUnderPartner(ctx, f)) return true;
    g.curSuit = l;
    if (cannotFollowUnderPartner(ctx, f)) return true;
    g.curSuit = l;
    if (partnerRuffed(ctx, f)) return true;
    g.curSuit = l;
    return opponentRuffedSeatVoid(ctx, f);
}
