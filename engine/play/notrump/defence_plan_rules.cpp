#include "engine/play/notrump/defence_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"

namespace {


void clearPlan() {
    AGlobal& g = sharedGlobal();
    g.defencePlanSeat = 0;
    g.defencePlanSuit = 0;
}

// Of the leader's two suits, one dummy is void in and partner is not marked void in.
bool openToPartner(Suit suit) {
    return dummyLengthOf(suit) == 0 && !partnerSuitMark(suit);
}

// The declaring side's values point to a strong notrump range.
bool strongNotrumpValues() {
    const AGlobal& g = sharedGlobal();
    const int sum = g.playSeatHcp + g.bidderHcp;
    return (theirConvention("myT15_17") && sum > 20) || (sum > 19 && theirConvention("myT16_18")) ||
           sum > 23;
}

// Advanced-level check after a low lead in the plan suit: the defence plan no longer fits a
// one-notrump opening on the right with partner's middle card led through dummy's bare honour.
bool planLapsesAfterLowLead(Suit plan, bool early) {
    const AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    const std::int32_t theirs = theirLastBidStrainIndex();
    const Suit l = longestSuit();
    return g.levelAdvanced && plan == c && early && g.defencePlanFlag != 0 && g.callLevel <= '5' &&
           (theirs == kClubs || theirs == kDiamonds || theirs < 0) &&
           theirSavedCallA(kCallLevel) == '1' && theirSavedCallA(kCallStrain) == kNotrumpLetter &&
           partnerMadeOpeningLead() && g.ledCardRank >= kEight && g.ledCardRank <= kTen &&
           dummyCard(c, 1) >= kJack && dummyLengthOf(c) == 1 && playedCard(c, 2) >= kTen &&
           dealtCard(c, 1) <= kSeven && lastOpponentBidByRho() && workHandLength(l) >= 4 &&
           isMajorSuit(l) && dealtCard(l, 2) == kJack && dealtCard(l, 1) <= kKing &&
           dummyCard(l, 1) <= kKing;
}

// Step 3: the plan flag set (or partner void under dummy's higher singleton).
void planSuitWithFlag(Flag& decided, const NotrumpLeadTerms& t, Suit plan) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = plan;
    // 3.1 The master with the suit nearly gone: cash it.
    if (holdsMasterInSuit(plan) &&
        leaderLength(plan) + dummyLengthOf(plan) + playedCountOf(plan) > 11) {
        leadTopOf(plan, decided);
        return;
    }
    bool early = t.tricks < 5;
    // 3.2 Trick twelve: the suit of the leader's two that partner can still reach.
    if (t.tricks == 11) {
        if (leaderCard(g.curSuit, 1) >= dummyCard(plan, 1)) {
            early = false;
        } else {
            std::int32_t a = kNoSuit;
            std::int32_t b = kNoSuit;
            if (longSuitsPattern(a, b) && (openToPartner(a) || openToPartner(b))) {
                const bool bBlocked = dummyLengthOf(b) > 0 || partnerSuitMark(b);
                leadTopOf(bBlocked ? a : b, decided);
                return;
            }
        }
    }
    // 3.3 Early, partner's recorded suit: its lowest card.
    const Suit r = t.partnerRecorded;
    if (early && inSuitRange(r) && leaderHolds(r)) {
        g.chosenSuit = r;
        g.chosenCardIndex = leaderLength(r);
        decided = 1;
        return;
    }
    // 3.4 No better long suit of the leader's: keep to the plan suit.
    const Suit l = longestSuit();
    if (workHandLength(l) < 5 || dealtCard(l, 4) < kTen || l == plan || playedCountOf(l) > 0 ||
        dummyCard(l, 1) >= kTen || dummyLengthOf(l) >= 3) {
        if (holdsMasterInSuit(plan) && honoursAllWinChosen() && dummyLengthOf(plan) == 0 &&
            plan == l && partnerSuitMark(plan) && playedCountOf(plan) >= 6) {
            leadTopOf(plan, decided);
            return;
        }
        if (leadLowIn(plan, decided) && planLapsesAfterLowLead(plan, early)) {
            resetPlayTargets(2);
        }
        return;
    }
    // 3.5 The leader's long suit becomes the plan.
    if (leadTopOf(l, decided)) {
        g.chosenCardIndex = 1;
        g.defencePlanSuit = l;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
    }
}

}  // namespace

void notrumpDefenceOwnPlanRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.defencePlanSuit;
    if (decided || !inSuitRange(plan) || g.defencePlanSeat != g.curSeat || !leaderHolds(plan)) {
        return;
    }
    // 1. Late in the play, the recorded suit's master.
    if (!g.levelBasic && t.tricks > 6 && recordedSuitIsMaster() &&
        leadTopOf(g.chosenSuit, decided))
        return;
    if (g.defencePlanFlag != 0) {
        planSuitWithFlag(decided, t, plan);
        return;
    }
    // 2.1 Dummy's higher singleton with partner void: on as with the flag set.
    if (dummyLengthOf(plan) <= 1 && dummyCard(plan, 1) > leaderCard(plan, 1) &&
        partnerSuitMark(plan)) {
        planSuitWithFlag(decided, t, plan);
        return;
    }
    // 2.2 Late, dummy over the plan suit: low in a suit the leader holds the master of.
    if (leaderCard(plan, 1) < dummyCard(plan, 1) && t.tricks > 9 && findSuitWithSeatMaster() &&
        leadLowInChosenSuit(decided))
        return;
    // 2.3 Trick three against strong values: K-Q over dummy's low cards after partner's lead.
    const Suit c = g.curSuit;
    if (t.tricks == 2 && strongNotrumpValues() && dummyLengthOf(plan) == 0 &&
        leaderLength(plan) == 1 && partnerMadeOpeningLead() && g.ledCardSuit == c &&
        g.ledCardRank <= kEight && dealtCard(c, 1) == kQueen && dealtCard(c, 2) == kJack &&
        playedCard(c, 1) == kQueen && playedCountOf(c) >= 8 && findKingQueenOverDummyLowCards() &&
        leadLowInChosenSuit(decided)) {
        g.defenceTarget = g.chosenSuit;
        return;
    }
    // 2.4 The current suit beside the plan suit.
    const bool master = holdsMasterCard();
    if (c != plan && master &&
        (dummyLengthOf(c) == 0 || leaderLength(c) + playedCountOf(c) > 11 ||
         (dummyLengthOf(c) <= 2 && simulateTopCardPlay()) || logCardPairWithDummy())) {
        leadTopOf(c, decided);
        return;
    }
    if (t.tricks > 9 && c == plan && !master && dummyLengthOf(c) > 0 &&
        leaderLength(c) + playedCountOf(c) <= 9 && firstSuitDummyVoidSeatHolds() &&
        !suitCountsAddUp(false)) {
        clearPlan();
        return;
    }
    if (t.tricks < 8 || c != plan || master || !findRunningMasterSuitAfterFourPlayed()) {
        // Trick three after winning the first: low in dummy's weak suit instead.
        if (t.tricks == 2 && c == plan && playedCountOf(c) >= 8 && playedCard(c, 3) != kQueen &&
            g.trickWinners[1] == g.curSeat && !master && dummyLowSuitOtherThan(0) &&
            g.chosenSuit != g.defenceTarget && g.chosenSuit != c &&
            leadLowInChosenSuit(decided)) {
            clearPlan();
            return;
        }
        // Trick twelve in a minor dummy is void in: the major partner can still win.
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        if (t.tricks == 11 && c == plan && playedCountOf(c) < 11 && dummyLengthOf(c) == 0 &&
            isMinorSuit(c) && !master && longSuitsPattern(a, b)) {
            const bool aOpen = isMajorSuit(a) && openToPartner(a);
            const bool bOpen = isMajorSuit(b) && openToPartner(b);
            if (aOpen || bOpen) {
                const bool useB = isMinorSuit(a) || dummyLengthOf(a) > 0 || partnerSuitMark(a);
                leadTopOf(useB ? b : a, decided);
                return;
            }
        }
        // Otherwise the top of the plan suit; its last card ends the plan.
        const bool last = leaderLength(plan) == 1;
        leadTopOf(plan, decided);
        if (last) clearPlan();
    }
}
