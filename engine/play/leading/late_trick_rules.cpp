#include "engine/play/leading/late_trick_rules.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;

// Eleven or more cards of the suit are out, partner still holds one and the seat none: a
// suit only partner can follow to, which the seat ruffs.
bool onlyPartnerFollows(Suit suit) {
    return inSuitRange(suit) && playedRank(suit, 11) != kNoCard && partnerHolds(suit) &&
           !seatHolds(suit);
}

// What the rules read of the hand and the play, taken once.
struct LateView {
    Suit chosen = 0;  // the chooser's suit
    Suit trumps = 0;
    bool accounted = false;  // the opponents hold no trump
    int fit = 0;
    bool topTrumps = false;  // the side holds ace, king and queen of trumps
    int tricks = 0;
    char level = ' ';
};

// The opponent has shown out of the chooser's suit while trumps are out: the queen finesse
// late in the hand, or the trumps handed to the card chooser on a long fit the side planned.
void afterShowOut(const LateView& v, Suit restoreSuit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // A1: a queen finesse with one trump out and partner's trumps gone but one.
    if (v.tricks >= 5 && v.fit >= 9 && sidePlannedTrumpSuit() && trumpsAllOut(1) &&
        findSuitQueenFinesse() && partnerCard(v.trumps, 2) == kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // A2: on a long planned fit the card chooser draws trumps.
    if (v.fit >= 9 && sidePlannedTrumpSuit()) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = v.trumps;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        chooseDeclarerSideCard(decided);
        return;
    }
    // A3: nothing chosen.
    g.curSuit = restoreSuit;
}

// After the low card of the chooser's suit at a high bid level: the top card where partner's
// ace and the seat's length run the suit with trumps drawn, a trump held back, or the card
// above the lowest when the seat is not longer than dummy.
void lowCardAfterHighBid(const LateView& v, NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit c = v.chosen;
    d.decided = 1;
    // The lowest card of the suit stands unless a rule below replaces it.
    const Suit lowSuit = g.chosenSuit;
    const int lowIndex = g.chosenCardIndex;
    auto keepLowCard = [&] {
        g.chosenSuit = lowSuit;
        g.chosenCardIndex = lowIndex;
    };
    // Trumps drawn late, partner's ace over the seat's length with both honours out: the top.
    // (The pickers asked on the way may move chosenSuit; a rule that fails puts it back.)
    if (v.tricks >= 6 && v.accounted && playedRank(c, 1) == kNoCard &&
        longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        isTrumpOneOf(d.patternSuitA, d.patternSuitB) &&
        findSuitWithMasterForPlay(v.trumps) == kNoSuit && lacksMasterOutsideSuit(c, false) &&
        partnerCard(c, 3) != kNoCard && partnerCard(c, 1) == kAce && partnerCard(c, 2) >= kTen &&
        seatCard(c, 1) >= kTen && seatCard(c, 3) != kNoCard &&
        !isRankAccountedForIn(c, kKing) && !isRankAccountedForIn(c, kQueen) &&
        !opponentsWouldSetWith(1, false)) {
        commitTop(c, d.decided);
        g.playMemoI = c;
        return;
    }
    // Early with trumps drawn, the opponents' high bid in partner's singleton suit: the
    // seat's card in trumps, the lowest below partner's top trump.
    if (v.tricks <= 4 && v.accounted && c == v.trumps &&
        seatCard(v.trumps, trumpHeldCount()) < partnerCard(v.trumps, 1) &&
        ourSeatMark() != kUnset && theirHighBidUnmarked() && partnerHasSingletonSideSuit() &&
        theirLastBidStrainIndex() == g.chosenSuit && !ourSideHoldsTopCards(true)) {
        g.curSuit = v.trumps;
        if (chooseLowestOrTopInSuit() != 0) {
            g.callAlertFlags[kAlertUntitled17] = 1;
            return;
        }
    }
    keepLowCard();
    // The card above the lowest when the seat is no longer than dummy in the suit.
    if (g.playFlagC || g.chosenCardIndex == 1) return;
    const bool declarer = isCurrentSeatDeclarer();
    if ((!declarer && heldCountOfCurrentSuit() <= dummyHeldCount(true)) ||
        (declarer && partnerSuitCount(false) >= dummyHeldCount(true))) {
        g.chosenCardIndex -= 1;
    }
}

// The rules of a low bid level, or with the seat void in the chooser's suit.
void lowBidRules(const LateView& v, NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit c = v.chosen;
    const Suit t = v.trumps;
    const bool level5 = v.level <= '5';
    // 3.1 The seat's doubleton honour beside partner's touching honours: the top.
    if (seatCard(c, 3) == kNoCard && partnerCard(c, 3) != kNoCard && seatCard(c, 1) >= kQueen &&
        partnerCard(c, 2) >= kQueen) {
        commitTop(c, d.decided);
        return;
    }
    // 3.2 A long fit with trumps out and few played: the suit decider plans. The side suit
    // of ace-king without the queen is asked yes or no: chosenSuit stays the chooser's.
    if (!g.playRuleFlagB && !v.accounted && v.fit >= 9 && playedRank(t, 4) == kNoCard &&
        ((longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
          isTrumpOneOf(d.patternSuitA, d.patternSuitB)) ||
         (!v.topTrumps && sidePlannedTrumpSuit() && aceKingLongFitJackTenAccounted()))) {
        g.playRuleFlagB = 1;
        chooseDeclarerSuitPlay(d.decided);
        return;
    }
    // 3.3 and 3.4 With the king dealt second in trumps, the top trump at the fourth or the
    // third trick once only partner can follow to the suit led before.
    if (v.level <= '5' && !v.accounted && v.fit >= 9 && !v.topTrumps &&
        dealtRankIn(t, 2) == kKing) {
        if (v.tricks == 4 && playedRank(t, 5) == kNoCard && seatCard(t, 1) >= kKing &&
            onlyPartnerFollows(g.trickHistory[3][1].suit) && lhoVoidInTrumps()) {
            commitTop(t, d.decided);
            return;
        }
        if (v.tricks == 3 && playedRank(t, 2) == kNoCard &&
            onlyPartnerFollows(g.lastTrick[1].suit)) {
            commitTop(t, d.decided);
            return;
        }
    }
    // 3.5 Late with trumps drawn, a singleton to cash under partner's king-queen.
    if (v.tricks >= 8 && v.accounted && level5 && findSideSuitWithMaster(g.curSuit) == kNoSuit &&
        lacksMasterOutsideSuit(g.curSuit, false) && partnerHoldsKQx()) {
        const Suit k = g.chosenSuit;
        if (inSuitRange(k) && seatCard(k, 1) != kNoCard && seatCard(k, 2) == kNoCard &&
            !isRankAccountedForIn(k, kAce) && !opponentsWouldSetWith(1, false)) {
            commitTop(k, d.decided);
            return;
        }
    }
    // 3.6 Early on a ten-card fit with partner's ruffs planned: lead the side suit partner
    // is void in.
    if (g.levelAdvanced && !v.accounted && v.tricks <= 4 && !v.topTrumps && level5 &&
        seatCard(t, 1) != kNoCard && seatCard(t, 2) >= kJack && v.fit >= 10 && g.playFlagA &&
        pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(g.chosenSuit) &&
        chooseLowestCardOfChosenSuit()) {
        d.decided = 1;
        return;
    }
    // 3.7 Top trumps split, dummy's long suit with one honour to establish: the suit
    // decider plans.
    const Suit longSuit = g.countedLongestSuit;
    if (v.tricks <= 4 && playedRank(t, 1) == kNoCard && !v.topTrumps && level5 &&
        g.levelAdvanced && seatCard(t, 1) >= kKing && partnerCard(t, 1) >= kKing &&
        seatCard(t, 2) <= kTen && v.fit == 8 && inSuitRange(longSuit) && longSuit != t &&
        longSuit == g.establishSuit && dummyRankIn(longSuit, 5) != kNoCard &&
        dummyRankIn(longSuit, 1) >= kQueen && dummyRankIn(longSuit, 2) < kQueen &&
        playedRank(longSuit, 1) == kNoCard && ourSideDealtTopHonours(longSuit, false)) {
        g.playRuleFlagB = 1;
        chooseDeclarerSuitPlay(d.decided);
        return;
    }
    // 3.8 Early, a doubleton dealt in the current suit and the side's plan of honours:
    // the top card of the planned suit.
    if (v.tricks <= 4 && g.playMemoSuitC > 0 && seatHolds(g.curSuit) &&
        dealtRankIn(g.curSuit, 3) == kNoCard && !opponentsWouldSetWith(1, false) &&
        planSuitFromFlags(1) && resumeFromLeader(true)) {
        d.decided = 1;
        return;
    }
    // 3.9 The lowest card of the current suit.
    if (chooseSuitForSeat(true) != 0) d.decided = 1;
}

}  // namespace

void northLateTrickRules(Suit restoreSuit, NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;
    LateView v;
    v.chosen = g.chosenSuit;
    v.trumps = g.trumpSuit;
    v.accounted = trumpsAccountedFor();
    v.fit = g.trumpFitLength;
    v.topTrumps = g.trumpSafetyFlag != 0;
    v.tricks = completedTrickCount();
    v.level = g.callLevel;

    // With trumps out and an opponent shown out of the suit: the finesse or the draw.
    if (!v.accounted && opponentShowedOutOf(v.chosen)) {
        afterShowOut(v, restoreSuit, d.decided);
        return;
    }

    g.curSuit = v.chosen;
    // 1. A trump chosen under the side's flag: left in the answer fields, not decided.
    if (advancedTrumpLeadRule()) {
        g.curSuit = restoreSuit;
        return;
    }
    // 2. At a bid level above two the low card of the suit, unless a trump is held back.
    const char bidLevel = ourLastBidCopy()[kCallLevel];
    if (bidLevel > '2' && seatHolds(v.chosen)) {
        chooseSuitForSeat(true);
        // 2.1 The trump ace out over partner's short trumps holds the card back, whichever suit
        // the chooser named: the test reads the trumps itself. Where the late rules read the
        // eight from the trump fit, the declarer's trump test as defined reads the plan's
        // target (which the start of play sets to the fit), and that definition holds.
        if (trumpAceOutPartnerShortTrumps()) return;
        // 2.2 The low card stands, or a rule of the high bid replaces it.
        lowCardAfterHighBid(v, d);
        return;
    }
    lowBidRules(v, d);
}
