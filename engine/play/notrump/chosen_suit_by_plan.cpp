#include "engine/play/notrump/chosen_suit_by_plan.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

constexpr Rank kSix = 5;

Rank seatCard(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
Rank partnerCard(Suit suit, int slot) {
    return partnerRankIn(suit, slot);
}
// Neither opponent has shown out of the suit.
bool nobodyShowedOut(Suit suit) {
    return !opponentShowedOutOf(suit);
}
}  // namespace

bool opponentsHoldAsManyAsPartner(bool useChosen) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (useChosen) g.curSuit = g.chosenSuit;
    if (!inSuitRange(g.curSuit)) return false;
    return 13 - sideLengthInCurrentSuit() - playedCountInSuit(false) >= partnerCardCount(false);
}

bool findPartnerAceQueenJackSuit(bool allowLonger) {
    AGlobal& g = sharedGlobal();
    for (Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (partnerCard(suit, 1) == kAce && partnerCard(suit, 2) != kKing &&
            partnerCard(suit, 3) == kJack && (allowLonger || partnerLengthIn(suit) == 3) &&
            untouched(suit) && seatCard(suit, 1) <= kTen && seatLengthIn(suit) >= 2) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

void playEvaluatedHonourSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit e = handPlayEvaluation(false);
    if (e <= 0 || !inSuitRange(e)) return;
    g.curSuit = e;
    g.chosenSuit = e;
    if (playedCountOf(e) >= 4 || !sidePlannedCurrentSuit() || !ourSideDealtTopHonours(e, false))
        return;
    g.chosenSuitMemo = e;
    if (seatCard(e, 1) >= kQueen && seatCard(e, 2) <= kJack && partnerLacksCardAtCount()) {
        commitPlayDecision(decided);
        return;
    }
    chooseDeclarerSideCard(decided);
}

void playChosenSuitByPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c0 = g.chosenSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(c0)) return;
    const Suit w = g.lastTrickWinner.suit;
    const int tricks = completedTrickCount();
    const bool declarer = isCurrentSeatDeclarer();
    const Suit longest = g.countedLongestSuit;

    // 1. Three notrump after their one-level suit led from the top, the side holding 28
    // points: the king of an eight-card suit missing the queen.
    const std::int32_t theirs = theirLastBidStrainIndex();
    if (g.callLevel == '3' && lastOpponentBidByLho() && inSuitRange(theirs) &&
        theirs == g.ledCardSuit && g.ledCardRank >= kKing && workHandRank(theirs, 1) >= kKing &&
        theirSeatMark() == kUnset && partnershipHcp() >= 28 &&
        theirLastBid(kCallLevel) == '1' && theirLastBid(kCallStrain) != kNotrumpLetter &&
        findStatSuitMissingRank(kQueen)) {
        const Suit x = g.chosenSuit;
        if (playedCountOf(x) <= 1 && x != w && c0 != w && sideLengthInSuit(x) == 8 &&
            seatCard(x, 2) == kKing && seatLengthIn(x) >= 6 && partnerLengthIn(x) >= 2 &&
            isRankAccountedForInChosen(kNine)) {
            commitPlayDecision(decided);
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            return;
        }
    }

    // 2. Continuing the suit of the last trick with the ace still out.
    g.chosenSuit = c0;
    if (c0 == w) {
        // 2a. K-10 in a started suit missing the queen, opposite the ten or better.
        if (ourLastBidStrainIndex() <= 0 && !isRankAccountedFor(kAce) &&
            findStatSuitMissingRank(kQueen)) {
            const Suit x = g.chosenSuit;
            if (seatCard(x, 2) == kKing && seatCard(x, 3) >= kTen && partnerCard(x, 1) >= kTen &&
                partnerLengthIn(x) >= 2) {
                commitPlayDecision(decided);
                return;
            }
        }
        // 2b. Dummy's long suit with its queen third: over to it.
        g.chosenSuit = c0;
        if (!isRankAccountedFor(kAce) && playedCountOf(c0) >= 4 && !declarer &&
            inSuitRange(longest) && seatLengthIn(longest) >= 6 && seatCard(longest, 3) == kQueen) {
            g.chosenSuitMemo = longest;
            card_action::commitSuit(longest, decided);
            return;
        }
    }
    // 3. A plan noted for the suit.
    if (!g.trumpContract && g.planFlag != 0) {
        // 3a. The leader's own plan: low.
        if (g.planSeat == g.curSeat && g.planSuit == g.chosenSuit &&
            card_action::lowestOfChosen(decided))
            return;
        // 3b. Partner's plan with another noted suit both hands hold: that suit.
        const Suit memo = g.chosenSuitMemo;
        if (g.planSeat == partnerOf(g.curSeat) && g.planSuit == g.chosenSuit && memo > 0 &&
            memo != g.planSuit && inSuitRange(memo) && seatLengthIn(memo) > 0 &&
            partnerLengthIn(memo) > 0) {
            g.curSuit = memo;
            card_action::playInCurrent(decided);
            return;
        }
    }
    const Suit ch = g.chosenSuit;
    const bool safe = nextCardIsSafeInSuit(ch);
    // 4. Equal honours after the left-hand opponent bid last: low towards them.
    if (safe && seatCard(ch, 1) >= kJack && seatLengthIn(ch) >= 2 && !holdsMasterInSuit(ch) &&
        lastOpponentBidByLho() && isEquivalentDown(seatCard(ch, 1), partnerCard(ch, 1), ch) &&
        card_action::lowestOfChosen(decided))
        return;
    // 5. The next card is safe from the jack or better: the top.
    if (safe && seatCard(ch, 1) >= kJack) {
        commitPlayDecision(decided);
        return;
    }
    // 6. Declarer's higher honour over partner's, partner's long suit dealt solid: the top.
    if (ch != w && !safe && seatCard(ch, 1) > partnerCard(ch, 1) &&
        seatCard(ch, heldCountOfChosenSuit()) < partnerCard(ch, 1) && declarer &&
        inSuitRange(longest) && seatLengthIn(longest) == 0 &&
        ourSideDealtTopHonours(longest, false)) {
        commitPlayDecision(decided);
        g.curSuit = g.chosenSuit;
        markSuitSignalledBySide();
        return;
    }
    // 7. W nearly run with the ace out: partner's suit with the top cards.
    bool fromRule7 = false;
    if (ch == w && !isRankAccountedFor(kAce) && playedCountOf(w) >= 8 &&
        findSuitPartnerAceKingOut() && partnerLengthIn(g.chosenSuit) > 0 &&
        ourSideHoldsTopCards(true)) {
        g.chosenSuitMemo = g.chosenSuit;
        g.curSuit = g.chosenSuit;
        const Suit found = g.chosenSuit;
        if (seatCard(found, 1) >= kJack && seatCard(found, 2) <= kTen && nextCardIsSafe()) {
            commitPlayDecision(decided);
            return;
        }
        fromRule7 = true;
    }
    if (!fromRule7) {
        const Suit cs = g.chosenSuit;
        const bool safeNow = nextCardIsSafeInSuit(cs);
        // 8. Partner's jack third over the leader's middle card: the top.
        const Rank s2 = seatCard(cs, 2);
        if (partnerCard(cs, 3) == kJack && s2 >= kEight && s2 <= kTen && nextCardIsSafe()) {
            commitPlayDecision(decided);
            return;
        }
        // 9. A long suit the opponents still stop: leave it to the later rules.
        if (cs == w && partnerCard(w, 1) < seatCard(w, 1) && opponentShowedOutOf(w) && !safeNow &&
            workHandLength(cs) >= 6 && !partnerCanWinElsewhere(true) &&
            opponentsHoldAsManyAsPartner(true))
            return;
        // 10. Jack third dealt, the suit under way, partner with an entry: the top.
        if (workHandRank(cs, 3) == kJack && playedCountOf(cs) >= 4 && nobodyShowedOut(cs) &&
            !safeNow && partnerCanWinElsewhere(false)) {
            commitPlayDecision(decided);
            return;
        }
        // 11. The eight fifth dealt, untouched, partner with an entry: the top.
        if (workHandRank(cs, 5) == kEight && untouched(cs) && nobodyShowedOut(cs) && !safeNow &&
            partnerCanWinElsewhere(false)) {
            commitPlayDecision(decided);
            return;
        }
        // 12. An honour second dealt with an honour gone: the top unless it blocks partner.
        if (workHandRank(cs, 2) >= kJack && playedCountOf(cs) >= 4 && playedRank(cs, 1) >= kJack &&
            nobodyShowedOut(cs) && !safeNow) {
            const bool unblocked =
                partnerLengthIn(cs) >= 2 ||
                (!isEquivalentDown(seatCard(cs, 1), partnerCard(cs, 1), cs) &&
                 !isEquivalentDown(partnerCard(cs, 1), seatCard(cs, 1), cs));
            if (unblocked) {
                commitPlayDecision(decided);
                return;
            }
        }
        // 13. The jack or better third dealt, early in the suit, no entry to partner: the top.
        if (workHandRank(cs, 3) >= kJack && playedCountOf(cs) < 4 && nobodyShowedOut(cs) &&
            !safeNow && !partnerCanWinElsewhere(false)) {
            commitPlayDecision(decided);
            return;
        }
        // 14. An untouched suit planned for partner beside the long suit: low towards it.
        if (!g.trumpContract && playedCountOf(g.chosenSuit) == 0 &&
            planPartnersLongSuitAfterTrick() && card_action::lowestOfChosen(decided))
            return;
        // 15. Partner's A-x-J: low towards it.
        if (!g.trumpContract && findPartnerAceQueenJackSuit(false) &&
            card_action::lowestOfChosen(decided))
            return;
        if (g.callLevel <= '5' && !g.trumpContract) {
            const Suit c = g.chosenSuit;
            // 16. After the right-hand opponent's bid, partner's honours: low to them.
            if (lastOpponentBidByRho() && partnerCard(c, 2) >= kJack && seatCard(c, 1) >= kJack &&
                !nextCardIsSafeInSuit(c) && findSuitToCashOrEstablish(true) &&
                card_action::lowestOfChosen(decided))
                return;
            // 17. A long dealt suit headed by the queen or better with a master elsewhere.
            const Suit c2 = g.chosenSuit;
            if (workHandRank(c2, 1) >= kQueen && workHandLength(c2) >= 6 &&
                playedCountOf(c2) <= 1 && !nextCardIsSafeInSuit(c2) &&
                findSuitWithMasterForPlay(c2) > 0) {
                commitPlayDecision(decided);
                return;
            }
            // 18. W run out, a master suit with its top honours dealt: the card rules for it.
            const Suit f = findSuitWithMasterForPlay(c2);
            if (seatLengthIn(w) == 0 && partnerLengthIn(w) == 0 && playedCountOf(w) >= 10 &&
                !lhoSuitMarkIn(w) && f > 0 && playedCountOf(f) <= 1 &&
                ourSideDealtTopHonours(f, false) && sideLengthInSuit(f) >= 6) {
                g.chosenSuitMemo = f;
                chooseDeclarerSideCard(decided);
                return;
            }
        }
        // 19. Jack third dealt, untouched, early, void in W: the planned honour suit.
        const Suit c3 = g.chosenSuit;
        if (workHandRank(c3, 3) == kJack && !g.trumpContract && untouched(c3) && tricks <= 4 &&
            seatLengthIn(w) == 0 && !partnerHoldsMasterIn(w) &&
            !lacksMasterOutsideSuit(c3, true) && seatLengthIn(c3) > 0 &&
            !findSuitToCashOrEstablish(true) && handPlayEvaluation(true) != 0) {
            playEvaluatedHonourSuit(decided);
            return;
        }
        // 20. Trick three, partner's low cards in W behind the left-hand opponent's lead.
        const TheDeckRec& first = g.lastTrick[1];
        const TheDeckRec& fourth = g.lastTrick[4];
        if (g.callLevel <= '5' && !g.trumpContract && tricks == 2 && seatLengthIn(w) == 0 &&
            workHandRank(w, 2) <= kSix && fourth.rank <= kSix &&
            fourth.seat == partnerOf(g.curSeat) && g.trickHistory[1][2].rank <= kSix &&
            partnerLengthIn(w) <= 1 && playedCountOf(w) >= 8 && !partnerHoldsMasterIn(w) &&
            g.leaderLetter == seatLetter(lhoOf(g.curSeat)) &&
            first.seat == rhoOf(g.curSeat) && first.rank >= kJack && planSuitFromFlags(0)) {
            playCashOrLeadRule(decided);
            return;
        }
        if (g.levelAdvanced) {
            const Suit c4 = g.chosenSuit;
            const Suit ls = longestSuit();
            // 21. Strong values, the long suit opposite: its top as the noted suit.
            if (g.bidderHcp >= 20 && playedCountOf(c4) < 4 && playedRank(c4, 1) <= kKing &&
                tricks <= 3 && g.callLevel <= '5' && declarer && longest == c4 &&
                partnerCard(c4, 2) >= kJack && lengthWithDummyOf(c4) >= 9 &&
                lacksMasterOutsideSuit(c4, false) && lhoSuitMarkInChosen() &&
                longestSuitLength() >= 5 && seatCard(ls, 3) >= kTen) {
                g.chosenSuitMemo = ls;
                g.chosenSuit = ls;
                g.suitChoiceFlags[1] = 1;
                commitPlayDecision(decided);
                return;
            }
            // 22. Trick two with the king of W dealt: cash or lead by the plan flags.
            if (g.bidderHcp >= 16 && workHandRank(w, 2) == kKing && seatLengthIn(w) <= 1 &&
                partnerLengthIn(w) <= 1 && untouched(c4) && tricks == 1 &&
                g.callLevel <= '5' && declarer && longest == 0 && partnerCard(c4, 2) <= kTen &&
                lengthWithDummyOf(c4) <= 7 && !lacksMasterOutsideSuit(c4, false) &&
                g.leaderLetter == seatLetter(lhoOf(g.curSeat)) && planSuitFromFlags(0) &&
                theirLastBid(kCallLevel) >= '2' && theirLastBidStrainIndex() != g.curSuit &&
                lengthWithDummy() >= 8) {
                playCashOrLeadRule(decided);
                return;
            }
        }
        g.chosenSuit = c0;
    }
    // 23. Low in the suit (the one rule 7 found, else the suit chosen on entry).
    card_action::lowestOfChosen(decided);
}
