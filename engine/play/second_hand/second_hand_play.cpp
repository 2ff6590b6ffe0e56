#include "engine/play/second_hand/second_hand_play.h"

#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/following/notrump_defence_lead.h"
#include "engine/play/second_hand/declarer_own_second_hand.h"
#include "engine/play/second_hand/defender_second_hand.h"
#include "engine/play/second_hand/dummy_second_hand.h"
#include "engine/play/second_hand/follow_suit_review.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

namespace {

constexpr Rank kSix = 5;

// What the rules read, fixed at entry.
struct SecondHand {
    Seat partner = kNoSeat;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    int tricks = 0;
    bool accounted = false;
    char level = '0';
    bool trumpContract() const { return sharedGlobal().trumpContract && inSuitRange(trumps); }
    Rank s(int k) const { return seatRankIn(led, k); }
    Rank p(int k) const { return partnerRankIn(led, k); }
    Rank o(int k) const { return playedRank(led, k); }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
};

SecondHand readSecondHand() {
    AGlobal& g = sharedGlobal();
    SecondHand h;
    h.partner = partnerSeat();
    h.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    h.trumps = g.trumpSuit;
    h.tricks = completedTrickCount();
    h.accounted = trumpsAccountedFor();
    h.level = g.callLevel;
    return h;
}

// A1. Notrump, first trick: with a master elsewhere and the lead read as from length under the
// defence to our notrump, the seat's second card becomes the card to beat. True when it applied
// (the declaring-side rule after it is then skipped).
bool firstTrickNotrumpRead(const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (h.tricks != 0 || h.trumpContract() || h.w() >= h.s(2)) return false;
    const bool applies = findSuitWithMaster(false, false) && findSuitToCashOrEstablish(false) &&
                         inferLeadFromNotrumpDefence();
    g.curSuit = h.led;
    if (!applies) return false;
    if (lengthWithDummy() >= 5) {
        g.curCardIndex = 2;
        recordCardToPlay();
    }
    return true;
}

bool honoursWinInShortSuit(const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    const bool applies = h.level <= '5' && !findSuitWithMaster(false, false) &&
                         ourSideHonoursAllWin() &&
                         (h.accounted || !h.trumpContract() || h.o(2) == kNoCard) &&
                         lengthWithDummy() <= 5 && !partnerHonourOverSeatTest();
    g.curSuit = h.led;
    return applies;
}

bool partnersLongTrumpsUnplayed(const SecondHand& h) {
    const Suit t = h.trumps;
    if (!h.trumpContract() || h.level > '5' || h.tricks != 3 || !opponentsWouldSetWith(1, false)) {
        return false;
    }
    return playedRank(t, 1) == kNoCard && workHandRank(t, 1) <= kNine &&
           workHandRank(t, 3) == kNoCard && workHandRank(t, 2) != kNoCard &&
           partnerRankIn(t, 6) >= kEight && partnerRankIn(t, 2) == kKing &&
           partnerRankIn(t, 3) != kQueen;
}

// A2c. A small slam with the ace of the suit led and a side suit for partner's ruff: cash the
// ace and note the plan. True when it played.
bool slamAceWithRuffPlan(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    const Suit t = h.trumps;
    if (!h.trumpContract() || h.tricks != 0 || g.planTrickTarget <= 9 || h.level != '6' ||
        h.led == t || partnerRankIn(t, 5) != kTen || seatRankIn(t, 1) > kEight ||
        h.s(4) != kNoCard || h.s(1) != kAce || !ourSideDealtTopHonours(h.led, false) ||
        !isRankAccountedFor(kJack)) {
        return false;
    }
    const bool both = pickSuitBothThreePlus();
    g.curSuit = h.led;
    if (!both || !findQueenTenSuit(false)) {
        g.curSuit = h.led;
        return false;
    }
    const Suit x = g.chosenSuit;
    g.curSuit = h.led;
    if (partnerRankIn(x, 2) != kKing || partnerRankIn(x, 3) != kNoCard) return false;
    g.curCardIndex = 1;
    ctx.decided = 1;
    g.chosenSuitMemo = h.led;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 0;
    g.planSuit = h.led;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    g.planMemoD[1] = x;
    g.planMemoD[2] = h.partner;
    g.planMemoC[1] = g.curSeat;
    g.planMemoC[2] = h.led;
    return true;
}

// A2. Declarer's side over partner's singleton honour with the top cards: the follow-suit
// chooser with the suit planned, the chooser with partner's long trumps planned, the slam ace,
// else win or play low.
void overPartnersSingleton(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (isDefenderActing() || h.w() >= h.p(1) || h.p(2) != kNoCard || !ourSideHoldsTopCards(false) ||
        pickSuitForExit(false)) {
        g.curSuit = h.led;
        return;
    }
    g.curSuit = h.led;
    // A2a All the side's honours win in a short suit: the chooser's card, and the suit planned.
    if (honoursWinInShortSuit(h)) {
        chooseCardInSuitLed(ctx.decided);
        g.planSuit = g.curSuit;
        g.planSeat = g.curSeat;
        if (h.trumpContract()) g.playRuleFlagB = 0;
        return;
    }
    // A2b The fourth trick with partner's long trumps headed by the king: the chooser's card,
    // and the trumps planned.
    if (partnersLongTrumpsUnplayed(h)) {
        chooseCardInSuitLed(ctx.decided);
        g.chosenSuitMemo = h.trumps;
        g.playRuleFlagC = 1;
        g.planSuit = h.trumps;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return;
    }
    if (slamAceWithRuffPlan(ctx, h)) return;
    // A2d Otherwise win or play low.
    playWinningOrLow(ctx.decided);
}

}  // namespace

// The rules read the suit led: each question asked here restores the current suit unless it
// says otherwise, so the cursor is put back to the suit led after a question that moved it.
void eastWestSecondHandPlay(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.decided = 0;
    decision_trace::Watch watch(ctx.decided);
    const SecondHand h = readSecondHand();
    if (!inSuitRange(h.led)) return;
    g.curSuit = h.led;
    // The declaring side's own rules: the first-trick notrump read, else the play over
    // partner's singleton.
    if (!firstTrickNotrumpRead(h)) overPartnersSingleton(ctx, h);
    watch.after("firstTrickNotrumpRead / overPartnersSingleton");
    g.curSuit = h.led;
    if (ctx.decided) return;
    // A3 With the master of the suit led: the review of the follow-suit choice.
    reviewFollowSuitChoice(ctx);
    watch.after("reviewFollowSuitChoice");
    if (ctx.decided) return;
    g.curSuit = h.led;
    // A4 Dummy's turn when East or West declares: dummy's own rules.
    if ((dummyLedTrick() || !isCurrentSeatDeclarer()) && g.actingLetter == g.dummyLetter) {
        eastWestDeclarerSecondHand(ctx);
        watch.after("eastWestDeclarerSecondHand");
        return;
    }
    // A defender's turn: the defender's own rules.
    if (dummyLedTrick() || !isCurrentSeatDeclarer()) {
        eastWestDefenderSecondHand(ctx);
        watch.after("eastWestDefenderSecondHand");
        return;
    }
    // A5 Declarer's own turn after a defender's lead: declarer's own rules.
    if (!dummyLedTrick() && isCurrentSeatDeclarer() && g.actingLetter != g.dummyLetter) {
        eastWestDeclarerOwnSecondHand(ctx);
        watch.after("eastWestDeclarerOwnSecondHand");
    }
}

bool pickSuitSeatHoldsAllOutstanding() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        g.curSuit = suit;
        if (seatRank(1) == kNoCard || partnerRank(1) != kNoCard) continue;
        if (heldCountOfCurrentSuit() + playedCountInSuit(false) != 13) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool topCardTouchesPartners() {
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    if (completedTrickCount() <= 4 && s1 >= kQueen && s1 == p1 + 2) return true;
    if (!partnerLacksCardAtCount()) return false;
    return s1 == p1 + 1 || p1 == s1 + 1;
}

bool lastSideSuitWonByPartner() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit x = g.chosenSuit;
    if (!inSuitRange(x) || seatLengthIn(x) > 2) return false;
    g.curSuit = x;
    if (!partnerTopIsWinner()) return false;
    return trumpHeldCount() + completedTrickCount() == 11;
}

bool lhoSignalPermitsWin() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    if (!opponentsWouldSetWith(1, false)) {
        const Seat lho = lhoOf(g.curSeat);
        const Rank first = g.playNoteTable[lho][g.curSuit][1].rank;
        const Rank second = g.playNoteTable[lho][g.curSuit][2].rank;
        // Reverse signals show low-high; normal signals high-low from the seven to the jack.
        const bool signal = theirConvention("myRevSignF")
                                ? first != kNoCard && first <= kSix && first < second
                                : first >= kSeven && first <= kJack && first > second;
        if (!signal) return false;
    }
    if (!g.trumpContract) return true;
    if (partnerRank(2) != kNoCard) return true;
    if (partnerRankIn(g.trumpSuit, 1) == kNoCard) return true;
    return !(holdsMasterCard() && !opponentShowedOutOfCurrentSuit());
}
