#include "engine/play/following/third_hand_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/defender_third_hand/defender_third_hand.h"
#include "engine/play/dummy_play/dummy_play.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/following/declarer_third_hand.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

// 1. Notrump small slam at the third trick: win the switch only once the suit is counted.
bool smallSlamSecondTrick(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '6' || !inSuitRange(g.establishSuit) || g.establishSuit == s.led ||
        trumpContract() || s.tricks != 2 || !g.playRuleFlagD) {
        return false;
    }
    if (playedCountOf(s.led) >= 6) {
        playWinningOrLow(ctx.decided);
    } else {
        commitPlayDecision(ctx.decided);
    }
    g.playRuleFlagD = 0;
    return true;
}

// 2. Notrump grand slam at the fourth trick: unblock in the suit being established. The card
// is the one below the top honours (the third under A-K, else the second); a seat with no
// card below them (A-K doubleton, a bare honour) leaves the trick to the later rules.
bool grandSlamUnblock(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (trumpContract() || s.tricks != 3 || g.callLevel != '7' || s.led != g.establishSuit ||
        seatRankIn(s.led, 1) < kKing || s.led != g.chosenSuitMemo || s.led != g.playMemoI ||
        !g.suitChoiceFlags[1] || s.ourLength != 9) {
        return false;
    }
    const int below = seatRankIn(s.led, 2) >= kKing ? 3 : 2;
    if (seatRankIn(s.led, below) == kNoCard) return false;
    g.curCardIndex = below;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// 3. A plan noted early in a trump contract: win with the top card, then plan a master suit.
bool earlyPlannedWin(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || s.tricks >= 5 || g.planMemoC[1] != g.curSeat ||
        g.planMemoC[2] != s.led || followSuitPlan() || seatLengthIn(s.led) == 0) {
        return false;
    }
    g.curCardIndex = 1;
    clearPlanMemoC();
    ctx.decided = 1;
    updateTrickWinner();
    g.planSuit = findMasterSuitPartnerVoid() ? g.curSuit : 0;
    g.curSuit = s.led;
    g.planSeat = g.curSeat;
    return true;
}

// 4. Late in a trump contract, an opponent ruffing: throw the last singleton of the side suit.
bool lateSingletonDiscard(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (s.tricks < 10 || !trumpContract() || seatLengthIn(s.led) != 0 ||
        g.trickWinningCard.suit != s.trumps || s.led == s.trumps || s.trumpsAccounted ||
        trumpControlTest() || !onlyOneSideSuitLeft(false) || !trumpsAllOut(1) ||
        opponentsWouldSetWith(1, false) || !onlyOneSideSuitLeft(false)) {
        return false;
    }
    const Suit suit = g.chosenSuit;
    if (seatLengthIn(suit) != 1 || holdsMasterInSuit(suit)) return false;
    g.curSuit = suit;
    ctx.decided = 1;
    g.curCardIndex = 1;
    return true;
}

// 5. The ace-queen noted earlier: finesse or win again unless the suit is run out.
bool aceQueenContinuation(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (g.playMemoJ != s.led || partnerRankIn(s.led, 1) >= kQueen ||
        seatRankIn(s.led, 2) >= kQueen || seatRankIn(s.led, 1) < kQueen) {
        return false;
    }
    const Rank w = g.trickWinningCard.rank;
    const Rank top = seatRankIn(s.led, 1);
    if (top == w + 1 && w == seatRankIn(s.led, 3) + 2 && playedCountOf(s.led) >= 6) return false;
    g.curSuit = s.led;
    if ((!trumpContract() || s.trumpsAccounted) && w < top && allCardsOfSuitAccounted()) {
        return false;
    }
    g.playMemoJ = 0;
    g.curSuit = s.led;
    playWinningOrLow(ctx.decided);
    return true;
}

// 6. Declaring side: the ace from ace-queen over a bidder on the left.
bool aceOverLeftBidder(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    if (s.defender || !g.ewCardChosenFlag || w.seat == s.partner) return false;
    if (trumpContract() && s.led != s.trumps && w.suit == s.trumps) return false;
    if (trumpContract() && !s.trumpsAccounted && lhoMarkInWinnerSuit()) return false;
    g.curSuit = s.led;
    if (!memoAceQueenOverLhoBid()) return false;
    g.curSuit = s.led;
    g.curCardIndex = 1;
    ctx.decided = 1;
    recordCardToPlay();
    return true;
}

// 7. Declaring side in a slam plan with ten trumps: the ace and a low card.
bool slamPlanAce(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    if (s.defender || g.trickWinningCard.rank >= kQueen || !trumpContract() || !s.trumpsAccounted ||
        g.callLevel < '5' || g.northPlanRecord.suit != s.led ||
        g.northPlanRecord.seat != g.curSeat || s.led == s.trumps || partnershipTrumpCount() != 10 ||
        s.ourLength != 9 || seatRankIn(s.led, 1) != kAce || seatRankIn(s.led, 2) == kNoCard) {
        return false;
    }
    g.curSuit = s.led;
    if (isRankAccountedFor(kKing) || isRankAccountedFor(kQueen)) return false;
    playWinningOrLow(ctx.decided);
    return true;
}

}  // namespace

bool thirdHandEarlyRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    g.curSuit = s.led;
    // 1. Notrump small slam, the third trick.
    if (smallSlamSecondTrick(ctx, s)) return true;
    // 2. Notrump grand slam, the fourth trick.
    if (grandSlamUnblock(ctx, s)) return true;
    // 3. An early plan in a trump contract.
    if (earlyPlannedWin(ctx, s)) return true;
    // 4. A late discard of the last singleton.
    if (lateSingletonDiscard(ctx, s)) return true;
    g.curSuit = s.led;
    // 5. The ace-queen noted earlier.
    if (aceQueenContinuation(ctx, s)) return true;
    // 6. The ace from ace-queen over the bidder on the left.
    if (aceOverLeftBidder(ctx, s)) return true;
    // 7. The slam plan with the ace.
    if (slamPlanAce(ctx, s)) return true;
    g.curSuit = s.led;
    return false;
}

bool thirdHandPlay(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    decision_trace::Watch watch(ctx.decided);
    if (thirdHandEarlyRules(ctx, s)) {
        watch.after("thirdHandEarlyRules");
        return true;
    }
    // A defender after partner's lead: the defender's third-hand rules.
    if (s.defender) {
        g.curSuit = s.led;
        eastWestDefenderPlay(ctx.decided);
        watch.after("eastWestDefenderPlay");
        return ctx.decided != 0;
    }
    // Dummy after declarer's lead, whichever seat dummy is: dummy's own rules. A hand-over
    // sends the driver straight to its final card choice.
    if (g.curSeat == dummySeat() && g.actingLetter == g.dummyLetter) {
        g.curSuit = s.led;
        eastWestDummyPlay(ctx.decided, ctx.finished);
        watch.after("eastWestDummyPlay");
        return ctx.decided != 0 || ctx.finished != 0;
    }
    // Declarer after a lead from dummy: the declarer's own groups.
    if (s.defender || g.curSeat == dummySeat() || !isCurrentSeatDeclarer() || !dummyLedTrick()) {
        return false;
    }
    const bool ended = declarerThirdHandAfterDummyLead(ctx, s);
    watch.after("declarerThirdHandAfterDummyLead");
    return ended;
}
