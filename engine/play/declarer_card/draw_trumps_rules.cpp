#include "engine/play/declarer_card/draw_trumps_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace tree_terms;
using declarer_card::lowestForSeat;

using declarer_card::playByChooser;
using declarer_card::playLowest;
using declarer_card::playTop;

// Rules 1 and 2 of drawTrumpsTimeRules, with drawTrumpsFlag set.
void drawingNow(Flag& decided, bool declarer, bool accounted) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Seat partner = partnerSeat();
    g.curSuit = trumps;
    // Rule 1: an opponent out of trumps (or all drawn): at trick 9 dummy with partner's long
    // trumps plays low.
    if (opponentShowedOutOf(trumps) || accounted) {
        if (completedTrickCount() == 9 && !declarer && holdingLength(partner, trumps) >= 5 &&
            seatCard(trumps, 1) != kNoCard && sideFlagPairTestB()) {
            lowestForSeat(decided);
        }
        return;
    }
    // Rule 2: still drawing. The card choice may name another suit; the suit named after it
    // is given up when partner is void in it.
    if (g.chosenSuitMemo > 0) {
        chooseDeclarerSideCard(decided);
        const Suit named = g.chosenSuitMemo;
        if (inSuitRange(named) && holdingLength(partner, named) == 0) g.chosenSuitMemo = 0;
        return;
    }
    if (!decided && g.callLevel <= '5' && !isTimeToDrawTrumps() && !declarer &&
        findSuitPartnerSingletonAce() && partnerCard(g.chosenSuit, 1) != kKing) {
        const Suit ace = g.chosenSuit;
        if (playTop(ace, decided)) {
            g.chosenSuitMemo = ace;
            return;
        }
    }
    g.curSuit = trumps;
    const bool kingNotTop = playedRank(trumps, 1) != kKing;
    // Dummy's queen over declarer's ace with the nine fifth. With the queen in dummy and the
    // king not second, declarer holds at most three trumps above the nine, so the holding
    // cannot arise: the rule never leads.
    if (!declarer && seatCard(trumps, 1) == kQueen && partnerCard(trumps, 1) == kAce &&
        partnerCard(trumps, 2) != kKing && kingNotTop && partnerCard(trumps, 5) == kNine &&
        resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    if (declarer && partnerCard(trumps, 1) == kQueen && seatCard(trumps, 1) == kAce &&
        seatCard(trumps, 2) != kKing && kingNotTop && findSuitToCashOrEstablish(false)) {
        playByChooser(g.chosenSuit, decided);
        return;
    }
    if (g.levelAdvanced && !opponentsWouldSetWith(1, false) &&
        plannedSuitAceOut() && playTop(g.chosenSuit, decided)) {
        return;
    }
    leadTrumpOrTopRules(decided);
}

}  // namespace

void drawTrumpsTimeRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CallChars summary{};
    describePlayHand(summary);
    const bool accounted = trumpsAccountedFor();
    const std::int32_t tricks = completedTrickCount();
    const Suit lastSuit = g.lastTrickWinner.suit;
    const Suit trumps = g.trumpSuit;
    const Suit voidWithTrumps = findSuitPartnerVoidWithTrumps();
    const bool declarer = isCurrentSeatDeclarer();
    const auto leave = [&] {
        if (!decided) g.curSuit = lastSuit;
    };

    if (!decided && g.drawTrumpsFlag) drawingNow(decided, declarer, accounted);
    // Rules 3 and 4: trumps drawn, or the opponents' trump marks do not call for it: leave.
    if (accounted) return leave();
    if (!(declarer ? sideFlagPairTestA() : sideFlagPairTestB())) return leave();
    // Rule 5: late in the play the last card of a suit for partner to ruff, or draw or cash.
    if (tricks >= 10 && pickLastCardSuitPartnerTrumps()) {
        playTop(g.chosenSuit, decided);
    } else {
        drawTrumpOrCashRule(decided);
    }
    const Suit partnerVoid = partnerFirstVoidSuit();
    const char partnerVoidStrain = inSuitRange(partnerVoid) ? "bshcd"[partnerVoid] : 'b';
    if (decided) return leave();
    // Rule 6: drawing at Advanced level with an entry to partner in the chosen suit.
    if (g.levelAdvanced && g.drawTrumpsFlag && declarer && seatCard(trumps, 1) != kNoCard &&
        chosenSuitHeldWithPartnerEntry()) {
        const Suit chosen = g.chosenSuit;
        g.curSuit = chosen;
        const bool masterDoubleton = holdsMasterCard() && holdingLength(g.curSeat, chosen) == 2 &&
                                     seatCard(chosen, 1) == partnerCard(chosen, 1) + 1 &&
                                     sidePlannedCurrentSuit() && nextCardIsSafe();
        if (masterDoubleton ? playTop(chosen, decided) : lowestForSeat(decided)) {
            return leave();
        }
    }
    // Rule 7: drawing with the master: the suit to play next, low.
    if (g.drawTrumpsFlag && holdsMasterCard()) {
        const Suit next = choosePlaySuit(false);
        if (inSuitRange(next) && next != trumps) {
            g.curSuit = next;
            if (lowestForSeat(decided)) return leave();
        }
    }
    // Rule 8: a slam in danger: the top trump when an opponent is out, else partner's void.
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    if (g.levelAdvanced && seatCard(g.curSuit, 1) != kNoCard && opponentsWouldSetWith(1, false) &&
        !ourSideHasMasterSequence() && slam) {
        g.curSuit = trumps;
        if (opponentShowedOutOf(trumps)) {
            if (playTop(trumps, decided)) return leave();
        } else {
            g.curSuit = partnerVoid;
        }
    } else if (g.levelAdvanced && g.playFlagA && twoTrumpHonoursBetweenUs() && tricks < 3) {
        g.chosenSuit = trumps;
        g.curSuit = trumps;
        if (partnerCard(trumps, 2) >= kJack && lowestForSeat(decided)) return leave();
    }
    // Rule 9: at a slam the master of the suit with a low trump ten third: low.
    if (slam && holdsMasterCard() && !opponentShowedOutOfCurrentSuit() &&
        seatCard(trumps, 3) == kTen && seatCard(trumps, 5) == kNoCard &&
        partnerCard(trumps, 1) < kTen && lowestForSeat(decided)) {
        g.playRuleFlagB = 1;
        return leave();
    }
    // Rules 10 and 11: at Advanced level the summary suit partner is void in, or an unblock.
    if (g.levelAdvanced && g.playMemoSuitC > 0) {
        if (partnerVoidStrain == summary[2] && holdingLength(g.curSeat, g.curSuit) <= 4 &&
            resumeFromLeader(true)) {
            decided = 1;
            g.playRuleFlagA = 1;
            return leave();
        }
        if (g.callLevel <= '5' && findSuitForUnblock()) {
            decided = 1;
            return leave();
        }
    }
    // Rule 12: partner's void with its trumps: low in it.
    if (voidWithTrumps > 0) {
        g.chosenSuit = voidWithTrumps;
        g.curSuit = voidWithTrumps;
        if (!opponentShowedOutOf(voidWithTrumps) || ourSideHoldsTopTrumps()) {
            lowestForSeat(decided);
        }
    }
    leave();
}

void leadTrumpOrTopRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    g.chosenSuit = trumps;
    g.curSuit = trumps;
    decided = 0;
    const bool declarer = isCurrentSeatDeclarer();
    const std::int32_t own = trumpHeldCount();
    const std::int32_t dummy = dummyTrumpCount();
    // Rule 1: void in trumps: partner's void suit is the current suit, nothing decided.
    if (seatCard(trumps, 1) == kNoCard) {
        g.curSuit = partnerFirstVoidSuit();
        return;
    }
    // Rule 2: the shorter trump hand, not declarer, with top tricks: the chooser's trump.
    if (!declarer && own < dummy && topTricksInSuit(false) && playByChooser(trumps, decided)) {
        return;
    }
    // Rule 3: declarer: from the longer hand the chooser's trump, from the shorter the top.
    if (declarer) {
        if (dummy <= own && topTricksInSuit(false) && playByChooser(trumps, decided)) return;
        if (own < dummy && playTop(trumps, decided)) return;
    }
    g.curSuit = trumps;
    // Rule 4: drawing, no queen on top, the longer hand: the chooser's trump.
    if (g.drawTrumpsFlag && seatCard(trumps, 1) != kQueen && !trumpsAccountedFor() && !declarer &&
        dummy <= own && playByChooser(trumps, decided)) {
        return;
    }
    // Rule 5: the longer hand leads the top trump; declarer's longer hand under dummy's ace.
    if (!declarer && dummy <= own && playTop(trumps, decided)) return;
    if (declarer && dummy < own && heldRank(dummySeat(), g.curSuit, 1) == kAce &&
        playByChooser(trumps, decided)) {
        return;
    }
    // Rule 6: the seat's plan suit, or an end-play suit.
    if (g.callLevel <= '5') {
        const Suit plan = g.planSuit;
        if (g.planSeat == g.curSeat && plan > 0 && g.planFlag && seatCard(plan, 1) != kNoCard) {
            playLowest(plan, decided);
            return;
        }
        const Rank partnerTop = partnerCard(g.curSuit, 1);
        if (partnerTop != kNoCard && partnerTop < kTen && seatCard(g.curSuit, 3) == kQueen &&
            findSuitForEndplay()) {
            const Suit endplay = g.chosenSuit;
            playTop(endplay, decided);
            g.planSeat = g.curSeat;
            g.planSuit = endplay;
            if (!g.drawTrumpsFlag) g.planFlag = 1;
            return;
        }
    }
    // Rule 7: the top card of the chosen suit.
    playTop(g.chosenSuit, decided);
}

void earlyEstablishRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const std::int32_t tricks = completedTrickCount();
    const bool declarer = isCurrentSeatDeclarer();
    if (tricks < 5) {
        // Rule 1: three trumps gone with the king second: establish a side suit first.
        if (playedRank(trumps, 3) != kNoCard && playedRank(trumps, 4) == kNoCard &&
            (g.trumpFitLength == 8 || g.trumpFitLength == 9) && !sidePlannedTrumpSuit() &&
            seatCard(trumps, 2) == kKing && partnerCard(trumps, 1) != kNoCard &&
            sideFlagPairTestA() && findSuitToCashOrEstablish(false) &&
            playLowest(g.chosenSuit, decided)) {
            g.chosenSuitMemo = trumps;
            g.playRuleFlagC = 1;
            return;
        }
        // Rule 2: an honour suit to cash, or the suit to establish from the top.
        if (findGuardedTopHonourSuit()) {
            playTop(g.chosenSuit, decided);
        } else if (chooseSuitToEstablish() && resumeFromLeader(true)) {
            decided = 1;
            g.chosenSuitMemo = g.chosenSuit;
        }
        return;
    }
    // Rule 3: later the suit to establish, or at trick 9 low towards dummy, or the named suit.
    if (chooseSuitToEstablish()) {
        g.chosenSuitMemo = g.chosenSuit;
        if (playTop(g.chosenSuit, decided)) return;
    } else if (g.chosenSuitMemo == 0) {
        if (tricks == 9 && seatLetter(partnerSeat()) == g.dummyLetter &&
            findSuitToCashOrEstablish(false) && playLowest(g.chosenSuit, decided)) {
            return;
        }
    } else {
        chooseDeclarerSideCard(decided);
        if (decided) return;
    }
    // Rule 4: dummy's short high trumps: the top card of the chosen suit.
    if (!declarer && seatCard(trumps, 1) >= kKing && holdingLength(g.curSeat, trumps) <= 2 &&
        inSuitRange(g.chosenSuit) && playTop(g.chosenSuit, decided)) {
        return;
    }
    // Rule 5: a king-or-ace suit partner can ruff, the right-hand opponent out of trumps: low.
    if (g.callLevel <= '5' && tricks > 5 && partnerCard(trumps, 1) != kNoCard &&
        findSuitHeadedByKingOrAce() && partnerCard(g.chosenSuit, 1) == kNoCard &&
        holdingLength(g.curSeat, g.chosenSuit) >= 2 && rhoVoidInTrumps() &&
        playLowest(g.chosenSuit, decided)) {
        return;
    }
    // Rule 6: a suit headed by the king or ace: its top card.
    if (findSuitHeadedByKingOrAce()) playTop(g.chosenSuit, decided);
}

bool pickLastCardSuitPartnerTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit) || partnerCard(g.trumpSuit, 1) == kNoCard) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && seatCard(suit, 1) != kNoCard && playedRank(suit, 12) != kNoCard) {
            return answer(suit);
        }
    }
    return false;
}

bool twoTrumpHonoursBetweenUs() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps)) return false;
    int honours = 0;
    for (int k = 1; k <= 4; ++k) {
        if (seatCard(trumps, k) > kTen) ++honours;
        if (partnerCard(trumps, k) > kTen) ++honours;
    }
    return honours == 2;
}
