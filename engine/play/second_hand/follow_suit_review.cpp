#include "engine/play/second_hand/follow_suit_review.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/second_hand_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// What the review reads, fixed on entry.
struct Review {
    PlayContext& ctx;
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;
    int tricks = 0;
    char level = '0';
    bool tc = false;
    bool acc = false;
    Suit longest = kNoSuit;  // the hand's strictly longest suit

    bool na() const { return !tc || acc; }
    bool flag() const { return ctx.decided != 0; }
    Rank s(int k) const { return seatRankIn(led, k); }
    Rank p(int k) const { return partnerRankIn(led, k); }
    Rank o(int k) const { return playedRank(led, k); }
    Rank sIn(Suit x, int k) const { return seatRankIn(x, k); }
    Rank pIn(Suit x, int k) const { return partnerRankIn(x, k); }
    Rank sLow() const { return seatRankIn(led, seatLengthIn(led)); }
    Rank ledRank() const { return sharedGlobal().currentTrick[1].rank; }
    Rank w() const { return sharedGlobal().trickWinningCard.rank; }
    Rank chosenCard() const { return seatRankIn(led, sharedGlobal().curCardIndex); }
};

bool atLed(const Review& r, bool answer) {
    sharedGlobal().curSuit = r.led;
    return answer;
}

void winOrLow(Review& r) {
    sharedGlobal().curSuit = r.led;
    playWinningOrLow(r.ctx.decided);
}

void playRecorded(Review& r, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = r.led;
    g.curCardIndex = k;
    updateTrickWinner();
    r.ctx.decided = 1;
}

void playAt(Review& r, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = r.led;
    g.curCardIndex = k;
    r.ctx.decided = 1;
}

bool reviewEntry(const Review& r) {
    if (!r.na() || !holdsMasterCard()) return false;
    if (atLed(r, countWinnersWithPartner(0))) return true;
    return !isDefenderActing() && atLed(r, findSuitToCashOrEstablish(false)) &&
           atLed(r, countWinnersWithPartner(1)) &&
           (r.tricks > 0 || r.tc || atLed(r, ourSideHonoursAllWin()));
}

// The rules on the chooser's card. True when the review ends.
bool chooserCardRules(Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    // B1. Keep the chooser's low card while partner's master elsewhere keeps the entries.
    if (r.s(2) != kNoCard && r.p(2) != kNoCard && r.sLow() < r.p(1) && holdsMasterCard() &&
        inSuitRange(cls) && cls != r.led && partnerHoldsMasterOf(cls) && r.sIn(cls, 1) == kNoCard &&
        atLed(r, lacksMasterOutsideSuit(cls, true)) && g.chosenSuit == r.led &&
        r.chosenCard() < r.w() && atLed(r, countWinnersWithPartner(0)) &&
        isEquivalentUp(r.s(1), r.p(1))) {
        return true;
    }
    g.curSuit = r.led;
    // B2. The chooser's card does not beat the card led: win cheaply or low.
    if (r.chosenCard() < r.w()) {
        winOrLow(r);
        return true;
    }
    // B3. Trick one, an honour led under partner's bare higher honour: win cheaply or low.
    if (r.tricks == 0 && r.ledRank() > kNine && r.ledRank() < r.p(1) && r.p(1) > kJack &&
        r.p(3) == kNoCard && r.s(3) == kNoCard && r.s(2) != kNoCard) {
        winOrLow(r);
        return true;
    }
    // B4. Partner's singleton with the side's top cards and partner's entries elsewhere: the
    // choice is withdrawn for the rules that follow.
    if (r.p(2) == kNoCard && r.s(2) != kNoCard && atLed(r, ourSideHoldsTopCards(false)) &&
        atLed(r, partnerCanWinElsewhere(false))) {
        r.ctx.decided = 0;
        return true;
    }
    g.curSuit = r.led;
    const bool topAndEntries = r.p(3) == kNoCard && r.s(2) > kJack && r.s(3) != kNoCard &&
                               atLed(r, ourSideHoldsTopCards(false)) &&
                               atLed(r, partnerCanWinElsewhere(false));
    // B5. Notrump at trick one: the top card, with the side singleton noted for a later entry.
    if (topAndEntries && inSuitRange(cls) && cls != r.led && r.tricks == 0 && !r.tc &&
        r.p(2) < kTen && atLed(r, ourSideHonoursAllWin()) && atLed(r, pickSideSingleton())) {
        const Suit x = g.chosenSuit;
        g.curSuit = r.led;
        if (x != cls && r.sIn(cls, 3) == kQueen && r.sIn(x, 1) > kTen &&
            r.pIn(x, 5) != kNoCard && r.pIn(x, 3) > kTen && atLed(r, lacksMasterOutsideSuit(x, false))) {
            g.chosenSuitMemo = x;
            g.curSuit = r.led;
            playTopCard(r.ctx.decided);
            return true;
        }
    }
    g.curSuit = r.led;
    // B6. Otherwise, with the side's top cards, win cheaply or low unless the long suits say
    // to keep the chooser's card.
    if (topAndEntries) {
        std::int32_t a = kNoSuit, b = kNoSuit;
        const bool pattern = longSuitsPattern(a, b);
        g.curSuit = r.led;
        const bool sixth = pattern && (seatRankIn(a, 6) != kNoCard || seatRankIn(b, 6) != kNoCard);
        if (r.o(2) != kNoCard || r.tc || isDefenderActing() || r.ledRank() < kQueen ||
            !g.ewCardChosenFlag || !isRankAccountedFor(kJack) || !pattern || !sixth) {
            winOrLow(r);
            return true;
        }
    }
    return false;
}

// Rules C1 to C17. True when the review ends.
bool earlyReviewRules(Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    const Suit ls = r.longest;
    g.curSuit = r.led;
    // C1. Notrump at trick one with an eight-card suit headed by honours in both hands: keep
    // the chooser's card and note that suit.
    if (r.flag() && r.tricks == 0 && !r.tc && findEightCardHonourSuit()) {
        g.chosenSuitMemo = g.chosenSuit;
        g.curSuit = r.led;
        return true;
    }
    g.curSuit = r.led;
    // C2. A slam at trick one: plan the hand's long suit for partner's length.
    if (r.tricks == 0 && r.level > '5' && r.flag() && r.s(2) == kKing && r.s(6) == kNoCard &&
        r.p(1) == kQueen && r.p(3) == kNoCard && r.ledRank() < kTen && !isRankAccountedFor(kJack) &&
        inSuitRange(cls) && r.pIn(cls, 1) == kNoCard && r.sIn(cls, 6) != kNoCard &&
        r.sIn(cls, 7) == kNoCard && inSuitRange(ls) && r.pIn(ls, 7) != kNoCard &&
        r.sIn(ls, 2) == kNoCard && r.sIn(ls, 1) != kNoCard) {
        g.planSuit = ls;
        g.planSeat = g.curSeat;
        return true;
    }
    // C3. Notrump at trick one with the side's top cards: keep the chooser's card.
    if (r.tricks == 0 && !r.tc && r.flag() && atLed(r, ourSideHoldsTopCards(false)) &&
        r.s(3) == kNoCard && r.s(2) < kTen && r.s(1) > kJack && r.p(3) > kTen &&
        !atLed(r, findSuitWithMaster(true, false))) {
        return true;
    }
    g.curSuit = r.led;
    // C4. The ace over the right-hand opponent's suit with the king out: win cheaply or low.
    if (r.tricks == 0 && r.flag() && lastOpponentBidByRho() && r.s(1) == kAce &&
        r.s(2) != kNoCard && r.p(2) > kTen && r.ledRank() < kTen && !isRankAccountedFor(kKing)) {
        winOrLow(r);
        return true;
    }
    // C5. Trick one with the side's top cards: win cheaply or low.
    if (r.tricks == 0 && r.flag() && atLed(r, ourSideHoldsTopCards(false)) &&
        (r.p(1) != kKing || !atLed(r, nextCardIsSafe()))) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C6. Partner short in the planned suit with the side's top cards: win cheaply or low.
    if (r.p(3) == kNoCard && r.p(2) != kNoCard && sidePlannedCurrentSuit() &&
        atLed(r, ourSideHoldsTopCards(false)) && atLed(r, partnerLacksCardAtCount()) &&
        ((r.tc && !r.acc) || !atLed(r, allCardsOfSuitAccounted()))) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C7. Notrump at trick one, the opponents having bid, a major other than our last bid led:
    // our ace with neither hand's second card the queen or higher, five cards between us,
    // keeps the chooser's card while a planned suit still misses its king.
    const char ourStrain = ourLastBidCopy()[2];
    const bool unbidMajorLed =
        (ourStrain < kHeartLetter && (r.led == kSpades || r.led == kHearts)) ||
        (ourStrain == kSpadeLetter && r.led == kHearts) ||
        (ourStrain == kHeartLetter && r.led == kSpades);
    if (!r.tc && r.flag() && r.tricks == 0 && r.s(2) < kQueen && r.p(2) < kQueen &&
        r.s(1) == kAce && lengthWithDummy() == 5 && theirSideBidFlag() && unbidMajorLed &&
        atLed(r, solidSuitMissingKing())) {
        return true;
    }
    g.curSuit = r.led;
    // C8. Late in notrump, partner's singleton over a gap: win cheaply or low.
    if (!r.tc && r.flag() && r.tricks > 8 && r.s(2) != kNoCard && r.p(2) == kNoCard &&
        !isRankAccountedFor(r.s(1) - 1) && r.s(1) == r.p(1) + 2 && r.s(3) != kNoCard &&
        r.s(2) < kNine && sideLengthInCurrentSuit() + playedCountInSuit(false) < 11 &&
        atLed(r, findSuitWithMaster(true, false)) && !rhoSuitMark() && wouldMakeContractWith(4)) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C9. Trumps drawn, the bare ace with the king out: cash it and plan the suit.
    if (r.level <= '5' && r.tc && r.acc && r.flag() && r.tricks < 5 && r.s(1) == kAce &&
        r.p(3) == kNoCard && !isRankAccountedFor(kKing) && r.s(3) != kNoCard &&
        lengthWithDummy() < 6 && workHandRank(r.led, 4) == kNoCard && !rhoSuitMark() &&
        r.pIn(r.trumps, 3) != kNoCard) {
        playAt(r, 1);
        g.planSeat = g.curSeat;
        g.planSuit = r.led;
        g.planFlag = 1;
        g.chosenSuitMemo = r.led;
        return true;
    }
    // C10. The suit planned for this seat: win cheaply or low.
    const PlanMemo& memo = g.planMemoB;
    if (memo.seat == g.curSeat && memo.suit == r.led && r.flag() && r.ledRank() < r.s(1) &&
        holdsMasterCard() && atLed(r, countHighCards(true, false)) &&
        !opponentsWouldSetWith(1, false)) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C11. Early, five cards of the suit gone and the ace held: win cheaply or low.
    if (r.flag() && r.tricks < 3 && r.s(1) == kAce && r.s(2) != kNoCard && r.o(5) != kNoCard &&
        r.o(6) == kNoCard && lengthWithDummy() < 6 && !atLed(r, ourSideHonoursAllWin())) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C12. A slam with the master two above partner's top and the left-hand signal read.
    if (r.level > '5' && r.flag() && r.na() && holdsMasterCard() && r.s(1) == r.p(1) + 2 &&
        !isRankAccountedFor(r.p(1) + 1) && lhoSignalPermitsWin() &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) < 12) {
        g.curSuit = r.led;
        const bool exception = r.level == '6' && r.tc && g.planTrickTarget == 7 &&
                               g.playMemoL == r.led && handPlayEvaluation(true) != 0;
        g.curSuit = r.led;
        if (!exception) {
            winOrLow(r);
            return true;
        }
    }
    g.curSuit = r.led;
    // C13. Trumps drawn with a long suit of partner's to run: win cheaply or low.
    if (r.flag() && r.tc && r.acc) {
        std::int32_t a = kNoSuit, b = kNoSuit;
        const bool pattern = longSuitsPattern(a, b) && isTrumpOneOf(a, b);
        std::int32_t x = kNoSuit;
        const bool partnerPattern = pattern && partnerLongSuitsPattern(x);
        x = g.chosenSuit;
        g.curSuit = r.led;
        if (partnerPattern && inSuitRange(x) && (x == a || x == kHearts) && holdsMasterInSuit(x) &&
            !isRankAccountedForInChosen(kKing) && !isRankAccountedForInChosen(kQueen) &&
            r.pIn(x, 2) == kTen && lengthWithDummyOfChosen() == 7 &&
            playedRank(x, 4) == kNoCard) {
            g.curSuit = r.led;
            winOrLow(r);
            return true;
        }
    }
    g.curSuit = r.led;
    // C14. Notrump, a low lead to the ace over a long fit: the second card.
    if (!r.tc && r.o(3) == kNoCard && r.ledRank() < 5 && r.s(1) == kAce && r.s(2) > kNine &&
        r.s(2) < r.p(1) && !atLed(r, ourSideHoldsTopCards(false)) &&
        atLed(r, countWinnersWithPartner(1)) && lengthWithDummy() == 7) {
        g.curCardIndex = 2;
        return true;
    }
    g.curSuit = r.led;
    // C15. Both hands with two honours and the queen out: win cheaply or low.
    if ((r.na() || (r.o(8) == kNoCard && !lhoSuitMark())) && r.s(1) > kQueen && r.p(1) > kQueen &&
        r.s(2) > kNine && r.p(2) > kNine && r.s(3) != kNoCard &&
        r.p(3) != kNoCard && !isRankAccountedFor(kQueen)) {
        winOrLow(r);
        return true;
    }
    // C16. Notrump, the king doubleton after honours fell: win cheaply or low while the queen
    // is out.
    if (!r.tc && r.o(2) > kTen && r.o(6) == kNoCard && r.s(1) == kKing &&
        r.p(1) == kNoCard && r.s(3) == kNoCard && r.ledRank() < r.s(2) && r.s(2) > kNine &&
        !isRankAccountedFor(kQueen)) {
        winOrLow(r);
        return true;
    }
    // C17. Notrump, partner void and the right-hand opponent's suit nearly gone: win cheaply.
    if (!r.tc && r.p(1) == kNoCard && r.s(1) == kAce && r.o(9) != kNoCard &&
        atLed(r, countWinnersWithPartner(0)) && lastOpponentBidByRho() &&
        theirLastBidStrainIndex() == r.led && lengthWithDummy() > 5 && r.ledRank() < r.s(2)) {
        winOrLow(r);
        return true;
    }
    return false;
}

// Rules C18 to C34. True when the review ends.
bool lateReviewRules(Review& r) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    const Suit ls = r.longest;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    g.curSuit = r.led;
    // C18. Notrump early, the ace over partner's longer holding, entries in the long suit.
    if (r.flag() && r.tricks < 3 && !r.tc && r.s(1) == kAce && r.s(2) != kNoCard &&
        r.p(2) != kNoCard && r.s(2) < r.p(partnerSuitCount(false)) &&
        atLed(r, ourSideHoldsTopCards(false)) && longestSuitLength() > 4 && inSuitRange(ls) &&
        ls != r.led && findSuitWithMasterForPlay(r.led) == ls && ourSideDealtTopHonours(ls, false) &&
        isRankAccountedForIn(ls, kJack) && r.pIn(ls, 2) > kTen && r.pIn(ls, 3) == kNoCard &&
        aceCount() < 3 && kingCount() < 3) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C19. Dummy early in notrump with entries in the counted long suit.
    if (r.tricks < 3 && dummyActs && r.flag() && !r.tc && r.s(1) == kAce && r.s(2) != kNoCard &&
        r.p(2) != kNoCard && atLed(r, ourSideHoldsTopCards(false)) && inSuitRange(cls) &&
        findSuitWithMasterForPlay(r.led) == cls && ourSideDealtTopHonours(cls, false) &&
        r.pIn(cls, 2) > kJack && r.pIn(cls, 3) == kNoCard && aceCount() < 3 && kingCount() < 3) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    const bool dummyMasterShort = dummyActs && r.flag() && !r.tc && g.ewCardChosenFlag &&
                                  r.s(2) != kNoCard && holdsMasterCard() &&
                                  !atLed(r, ourSideHonoursAllWin()) && r.p(2) == kNoCard &&
                                  !atLed(r, ourSideHoldsTopCards(false)) && lengthWithDummy() < 7;
    // C20. A grand slam at trick one with partner's long suit: keep the chooser's card.
    if (dummyMasterShort && r.tricks == 0 && r.level == '7' && inSuitRange(ls) &&
        r.pIn(ls, 7) != kNoCard && r.pIn(ls, 3) == kQueen) {
        return true;
    }
    // C21. Otherwise dummy's master early: win cheaply or low.
    if (dummyMasterShort && r.tricks < 5 && r.o(6) == kNoCard && r.o(2) < kJack) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C22. Notrump at trick one, ace third opposite partner's jack: win cheaply or low.
    if (r.flag() && r.tricks == 0 && !r.tc && r.s(1) == kAce && r.s(3) != kNoCard &&
        r.p(3) != kNoCard && r.p(2) == kJack && !isRankAccountedFor(kKing) && lengthWithDummy() < 9 &&
        !lastOpponentBidByRho()) {
        winOrLow(r);
        return true;
    }
    // C23. Notrump early with four cards over partner's three: win cheaply or low.
    if (r.flag() && r.tricks < 5 && !r.tc && r.s(4) > kEight && r.p(3) != kNoCard &&
        r.p(4) == kNoCard && r.p(1) > kEight && !isRankAccountedFor(kQueen) &&
        lengthWithDummy() < 8 && r.o(2) == kNoCard) {
        winOrLow(r);
        return true;
    }
    // C24. Notrump at trick one, ace third with small cards: win cheaply or low.
    if (r.flag() && r.tricks == 0 && !r.tc && r.s(1) == kAce && r.s(3) != kNoCard &&
        r.s(2) < kJack && r.p(3) != kNoCard && r.p(2) < kJack && lengthWithDummy() < 9 &&
        !lastOpponentBidByRho()) {
        winOrLow(r);
        return true;
    }
    // C25. The first round, ace and honour in both hands, partner short: win cheaply or low.
    if (r.o(2) == kNoCard && r.flag() && r.s(1) == kAce && r.s(3) != kNoCard && r.s(2) > kJack &&
        r.p(3) != kNoCard && r.p(1) > kJack && atLed(r, partnerLacksCardAtCount())) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C26. Notrump, dummy's long suit for entries: win cheaply or low and note it.
    if (!r.tc && r.o(5) != kNoCard && r.flag() && holdsMasterCard() && r.p(2) == kNoCard &&
        isEquivalentUp(r.s(1), r.p(1)) && !atLed(r, lacksMasterOutsideSuit(r.led, true)) &&
        g.chosenSuit == cls && inSuitRange(cls) && dummyOriginalLengthOf(cls) > 6) {
        g.curSuit = r.led;
        winOrLow(r);
        g.chosenSuitMemo = g.chosenSuit;
        return true;
    }
    g.curSuit = r.led;
    // C27. Notrump early, the master with no other: win cheaply or low.
    if (r.tricks < 5 && !r.tc && r.o(2) == kNoCard && r.flag() && holdsMasterCard() &&
        !atLed(r, ourSideHonoursAllWin()) && !atLed(r, lacksMasterOutsideSuit(r.led, true)) &&
        lengthWithDummy() < 6) {
        g.curSuit = r.led;
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C28. Late, honours in both hands with the queen and jack out: the third card.
    if (r.tricks >= 7 && r.na() && r.o(2) == kNoCard && r.flag() && r.s(2) > kEight &&
        r.ledRank() < r.s(2) && r.s(3) != kNoCard && r.s(1) > kQueen && r.p(1) > kQueen &&
        opponentsWouldSetWith(1, false) && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kJack)) {
        playRecorded(r, 3);
        return true;
    }
    // C29. Notrump early, two top honours with a nine behind: the third card.
    if (r.tricks < 5 && !r.tc && r.o(3) == kNoCard && r.flag() && r.s(1) > kQueen &&
        r.p(1) > kQueen && r.s(3) > kNine && r.p(2) != kNoCard && r.p(3) == kNoCard) {
        playRecorded(r, 3);
        return true;
    }
    // C30. Late in a suit contract with partner void: win cheaply or low.
    if (r.tricks >= 7 && r.tc && r.o(3) == kNoCard && r.flag() &&
        sideLengthInCurrentSuit() > 7 && holdsMasterCard() && !atLed(r, ourSideHonoursAllWin()) &&
        !atLed(r, ourSideHoldsTopCards(false)) && atLed(r, cardAfterCountIsLast()) &&
        atLed(r, pickSideSuitSeatIsVoidIn()) && r.p(1) == kNoCard &&
        !opponentsWouldSetWith(1, false)) {
        g.curSuit = r.led;
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C31. Notrump early, the second card chosen while partner is void elsewhere: the top.
    if (r.tricks < 5 && !r.tc && r.flag() && g.curCardIndex == 2 &&
        !atLed(r, ourSideHonoursAllWin()) && atLed(r, pickSideSuitSeatIsVoidIn()) &&
        r.pIn(g.chosenSuit, 1) == kNoCard) {
        playAt(r, 1);
        return true;
    }
    g.curSuit = r.led;
    // C32. 3NT at trick two, the opening suit continued through dummy's master: with
    // declarer's long suit to set up under a thin partnership, hold up, win cheaply or low.
    if (r.tricks == 1 && r.level == '3' && g.ledCardSuit == r.led && r.flag() && !r.tc &&
        !isCurrentSeatDeclarer() && inSuitRange(cls) && r.sIn(cls, 5) != kNoCard &&
        r.pIn(cls, 4) != kNoCard && r.p(1) != kNoCard && r.p(1) < kJack && r.sIn(cls, 3) == kQueen &&
        r.sIn(cls, 4) < r.pIn(cls, 3) && r.s(1) != kNoCard && partnershipHcp() < 26 &&
        !atLed(r, countWinnersWithPartner(0)) && lengthWithDummy() > 6) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C33. 3NT early, declarer switched to with dummy void and dummy's long suit to set up
    // under a thin partnership: hold the master up, win cheaply or low.
    if (r.tricks < 5 && r.level == '3' && g.ledCardSuit != r.led && r.flag() && !r.tc &&
        isCurrentSeatDeclarer() && inSuitRange(cls) && cls != r.led && r.pIn(cls, 5) != kNoCard &&
        r.sIn(cls, 4) != kNoCard && playedRank(cls, 1) == kNoCard && r.pIn(cls, 3) == kQueen &&
        r.pIn(cls, 4) < r.sIn(cls, 3) && atLed(r, holdsMasterCard()) && r.p(1) == kNoCard &&
        partnershipHcp() < 26 && !atLed(r, countWinnersWithPartner(0)) &&
        !atLed(r, opponentsWouldSetWith(1, false))) {
        winOrLow(r);
        return true;
    }
    g.curSuit = r.led;
    // C34. Declarer's long suit with the left-hand opponent marked: win cheaply or low.
    if (r.na() && lhoSuitMark() && r.s(2) > kJack && r.s(3) != kNoCard && r.o(1) > kJack &&
        r.o(4) != kNoCard && isCurrentSeatDeclarer() && cls == r.led &&
        (r.ledRank() < r.p(1) || r.ledRank() < r.sLow())) {
        winOrLow(r);
        return true;
    }
    return false;
}

}  // namespace

// Every rule of the review reads the seat's and partner's cards of the suit led, so the cursor
// is put back to the suit led after a question or chooser that moved it.
void reviewFollowSuitChoice(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    Review r{ctx};
    r.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    r.trumps = g.trumpSuit;
    r.tricks = completedTrickCount();
    r.level = g.callLevel;
    r.tc = g.trumpContract != 0;
    r.acc = trumpsAccountedFor();
    r.longest = longestSuit();
    if (!inSuitRange(r.led)) return;
    g.curSuit = r.led;
    if (!reviewEntry(r)) {
        g.curSuit = r.led;
        return;
    }
    g.curSuit = r.led;
    chooseCardInSuitLed(ctx.decided);
    g.curSuit = r.led;
    if (r.flag() && chooserCardRules(r)) return;
    g.curSuit = r.led;
    if (earlyReviewRules(r)) return;
    g.curSuit = r.led;
    lateReviewRules(r);
}
