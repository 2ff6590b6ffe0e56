#include "engine/play/second_hand/fourth_hand_first_stage.h"

#include "engine/core/auction_records.h"
#include "engine/core/decision_trace.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/second_hand/fourth_hand_stage.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/void_play/east_west_card_tests.h"

using namespace fourth_stage;

namespace {

Stage readStage() {
    AGlobal& g = sharedGlobal();
    Stage st;
    st.dummy = dummySeat();
    st.trumps = g.trumpSuit;
    st.tricks = completedTrickCount();
    st.defender = isDefenderActing();
    st.partner = partnerSeat();
    st.accounted = trumpsAccountedFor();
    st.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    st.level = g.callLevel;
    ourLastBid(st.ourBid);
    CallChars marked{};
    describePlayHand(marked);
    const std::int32_t index = strainIndex(marked[2]);
    st.markedSuit = inSuitRange(index) ? index : kNoSuit;
    st.markedSeat = marked[3];
    return st;
}

// The opponents win the trick with a high card that the side can beat.
bool opponentsWinHigh(const Stage& st) {
    return st.canBeat() && ourSideHoldsTopCards(false) && st.p(2) == kNoCard && st.w() >= kJack &&
           !st.partnerWins();
}

// The ace, or the king once the ace has gone to a trick partner does not win.
bool aceOrKingAfterAce(const Stage& st) {
    return st.s(1) == kAce || (st.s(1) == kKing && st.o(1) == kAce && !st.partnerWins());
}

// Neither of our side's bids nor the left-hand opponent's last bid stands in the way.
bool quietAuctionForHoldUp() {
    return !theirSideBidFlag() && (!ourSideBidFlag() || !lastOpponentBidByLho());
}

// The trick-twelve rule: a defender void in the suit led keeps the suit it can still win.
void giveUpSuitAtTrickTwelve(PlayContext& ctx, const Stage& st, Suit x, Suit y) {
    AGlobal& g = sharedGlobal();
    const bool notRuffedAgainst = st.notrump() || st.led == st.trumps || st.wSuit() != st.trumps ||
                                  (x != st.trumps && y != st.trumps) ||
                                  st.s(st.trumps, 1) >= st.w();
    const bool lastOfY = playedSlotCount(y) == 11 && playedSlotCount(x) <= 11;
    const bool dummyBelowInY = st.m(y, 1) < st.s(y, 1) && st.m(x, 1) == kNoCard &&
                               st.wSeat() == st.dummy;
    Suit give = y;
    if (st.m(y, 1) != kNoCard && (lastOfY || dummyBelowInY) && notRuffedAgainst) {
        give = x;
    } else if (st.m(x, 1) == kNoCard) {
        give = y;
    } else if (playedSlotCount(x) == 11 && playedSlotCount(y) <= 11) {
        give = x;
    }
    g.curSuit = give;
    flaggedCard(ctx);
    g.curCardIndex = 1;
    if (!ctx.decided) backToLed(st);
}

// Group A and B: the opening rules and a defender's last two tricks. True when the stage ends.
bool openingRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    // 1. Notrump, first trick: the queen doubleton opposite partner's low card wins or plays low.
    if (st.tricks == 0 && st.notrump() && st.declaring() && g.auctionFlagG && st.s(1) == kQueen &&
        st.s(2) != kNoCard && st.s(3) == kNoCard && st.p(1) <= kTen) {
        winOrLow(ctx);
    }
    // 2. The third trick, the opening lead's suit again and declarer's side void with the
    // trumps safe: the lowest card of a solid side suit while all the top trumps are held.
    if (!ctx.decided && st.tricks == 2 && st.led == g.ledCardSuit && st.trumpContract() &&
        st.declaring() && st.seatVoidInLed() && g.trumpSafetyFlag &&
        pickAkqSuitWithAllTopTrumps()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = heldCountOfCurrentSuit();
        ctx.decided = 1;
        return true;
    }
    backToLed(st);
    if (ctx.decided || !st.defender || !st.seatVoidInLed() || st.tricks != 11) return false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!longSuitsPattern(x, y) || !inSuitRange(x) || !inSuitRange(y)) return false;
    // 3. A defender void at trick twelve overruffs an opponent's ruff when it can.
    if (!st.partnerWins() && st.trumpContract() && st.wSuit() == st.trumps &&
        (x == st.trumps || y == st.trumps) && st.s(st.trumps, 1) > st.w()) {
        g.curSuit = st.trumps;
        flaggedCard(ctx);
        if (ctx.decided) return false;
        backToLed(st);
    }
    // 4. Otherwise it discards from the suit dummy no longer threatens.
    const bool xLast = st.m(x, 1) != kNoCard && playedSlotCount(x) == 11 && playedSlotCount(y) <= 11;
    const bool yLast = st.m(y, 1) != kNoCard && playedSlotCount(y) == 11 && playedSlotCount(x) <= 11;
    if (xLast || yLast) giveUpSuitAtTrickTwelve(ctx, st, x, y);
    return false;
}

// Group C, rules 5 to 10, on the first trick for declarer's side. Answers the next rule.
int firstTrickWinHighRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided || !st.declaring()) return 12;
    const Suit cls = g.countedLongestSuit;
    const bool clsSet = inSuitRange(cls);
    const bool firstTrick = st.tricks == 0;
    const bool highWin = st.o(4) == kNoCard && opponentsWinHigh(st) && st.notrump();
    // 5. The ace over the right-hand opponent's bid suit, with five or more between us.
    if (highWin && st.s(1) == kAce && st.d(4) != kNoCard && lastOpponentBidByRho() &&
        theirLastBidStrainIndex() == st.led && sideLengthInCurrentSuit() >= 5) {
        winOrLow(ctx);
        return 12;
    }
    // 6. Win cheaply when our long suit is strong enough to run afterwards.
    if (firstTrick && st.notrump() && opponentsWinHigh(st) && st.s(2) <= kTen && clsSet &&
        st.p(cls, 6) != kNoCard && st.s(cls, 1) >= kQueen && st.p(cls, 2) >= kQueen) {
        flaggedCard(ctx);
        if (ctx.decided) return 12;
    }
    // 7. At a low level the opening leader's queen wins over four or more cards: take it with
    // a winner in hand when partner's Q-J-10-9 runs beside the seat's ace, and plan that suit.
    if (firstTrick && st.level <= '3' && highWin && st.w() == kQueen &&
        g.currentTrick[1].seat == st.wSeat() && st.s(2) <= kTen && st.s(4) != kNoCard &&
        countWinnersWithPartner(2) && findQueenTenSuit(true)) {
        const Suit c = g.chosenSuit;
        backToLed(st);
        if (inSuitRange(c) && st.p(c, 4) == kNine && st.s(c, 1) == kAce && st.s(c, 2) <= kEight &&
            lacksMasterOutsideSuit(st.led, false)) {
            backToLed(st);
            flaggedCard(ctx);
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            if (ctx.decided) return 12;
        }
    }
    backToLed(st);
    // 8. Four or more low behind the winner: win or play low.
    if (firstTrick && highWin && st.s(2) <= kTen && st.s(4) != kNoCard && !g.playRuleFlagG()) {
        winOrLow(ctx);
        return 12;
    }
    // 9. Short between the hands: take the trick, the top card from a doubleton below dummy's
    // top card when partner's long suit needs the entry.
    if (highWin) {
        if (lengthWithDummy() > 4) {
            // Rule 10 decides.
        } else {
            flaggedCard(ctx);
            if (st.dummy == st.partner && clsSet && st.p(cls, 6) != kNoCard &&
                st.p(cls, 2) == kKing && st.s(cls, 1) != kNoCard && lacksMasterOutsideSuit(cls, false) &&
                st.s(2) != kNoCard && st.s(3) == kNoCard && st.s(2) < st.m(1)) {
                g.curCardIndex = 1;
            }
            return 12;
        }
    }
    // 10. A grand slam: take the trick when the winners are there.
    if (firstTrick && st.level == '7' && st.canBeat() && st.w() >= kJack && !st.partnerWins() &&
        st.notrump() && st.w() < st.s(1) && st.s(2) <= kNine && st.p(2) <= kNine &&
        countWinnersWithPartner(1)) {
        flaggedCard(ctx);
        return 12;
    }
    // 11. Ace and low cards with the aces all round and partner's queen-third five-card suit
    // beside the seat's queen third: take the trick.
    if (firstTrick && st.notrump() && lengthWithDummy() <= 6 && st.s(1) == kAce && st.p(1) <= kTen &&
        st.s(2) != kNoCard && st.s(2) <= kTen && !theirSideBidFlag() && ourAceCount() == 3 &&
        partnerAndSeatHoldSolidTops()) {
        backToLed(st);
        flaggedCard(ctx);
    }
    backToLed(st);
    return 12;
}

// Group C, rules 12 to 17. Answers the next rule.
int firstTrickNotrumpRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    const bool firstTrick = st.tricks == 0 && st.declaring();
    const std::int32_t len = lengthWithDummy();
    // 12. Ace and low cards with aces all round: note the suit to play after the bidding.
    if (!ctx.decided && firstTrick && st.notrump() && len <= 6 && st.s(1) == kAce && st.p(1) <= kTen &&
        st.s(2) != kNoCard && st.s(2) <= kTen && st.level > '2' && ourSideBidFlag() &&
        ourAceCount() == 3 && lastOpponentBidByLho() && planSuitFromFlags(0)) {
        g.chosenSuitMemo = g.curSuit;
        g.suitChoiceFlags[1] = 1;
        backToLed(st);
        flaggedCard(ctx);
    }
    backToLed(st);
    // 13. Master with a weak short suit elsewhere and enough winners: take the trick now.
    if (!ctx.decided && firstTrick && st.notrump() && holdsMasterCard() && len <= 6 &&
        hasShortSuitWithoutHighHonours() && countWinnersWithPartner(0)) {
        flaggedCard(ctx);
        return 18;
    }
    // 14. The marked holder of ace-ten in its suit beats the third hand's honour.
    if (!g.levelBasic && st.notrump() && st.tricks == 0 && st.level <= '5' && !g.ewCardChosenFlagB &&
        st.canBeat() && g.actingLetter == st.markedSeat && st.led == st.markedSuit &&
        st.w() >= kJack && !st.partnerWins() && st.d(1) == kAce && st.d(2) == kTen &&
        st.d(4) != kNoCard && st.wSeat() == g.currentTrick[3].seat && st.p(1) <= kNine &&
        pickShortSuitWithTwoHonours(7)) {
        backToLed(st);
        flaggedCard(ctx);
        return 18;
    }
    backToLed(st);
    if (ctx.decided || !firstTrick || !st.notrump()) return 18;
    // 15. The ace over a seven led through partner's honour: take it.
    if (len > 5 && st.s(1) == kAce && st.trickCard(1) < st.p(1) && st.p(2) < st.trickCard(1) &&
        st.s(2) != kNoCard && st.s(2) < st.trickCard(1) && st.d(3) == kNoCard &&
        st.trickCard(1) == kSeven) {
        flaggedCard(ctx);
        return 18;
    }
    // 16. Take the first trick and mark the long suit partner's ace will set up.
    const Suit longest = longestSuit();
    const Suit cls = g.countedLongestSuit;
    if (st.level <= '5' && len > 4 && aceOrKingAfterAce(st) && st.p(1) <= kTen &&
        st.s(2) != kNoCard && st.s(2) <= kTen && quietAuctionForHoldUp() && longestSuitLength() > 5 &&
        inSuitRange(longest) && st.d(longest, 3) == kJack && st.p(longest, 1) == kAce &&
        st.p(longest, 2) == kNoCard && inSuitRange(cls) && st.p(cls, 6) != kNoCard &&
        !ourSideDealtTopHonours(cls, false)) {
        g.curSuit = longest;
        markSuitSignalledBySide();
        g.chosenSuitMemo = longest;
        g.suitChoiceFlags[1] = 1;
        backToLed(st);
        flaggedCard(ctx);
        return 18;
    }
    // 17. The ace (or the king after it) with low cards: hold up or win by the cards out.
    if (len <= 6 && aceOrKingAfterAce(st) && st.p(1) <= kTen && st.s(2) != kNoCard &&
        st.s(2) <= kJack && quietAuctionForHoldUp() && st.level <= '5') {
        notrumpFirstTrickAcePlay(ctx);
    }
    return 18;
}

// Step 1 of rule 18: where the held-up suit continues, by the memo.
int holdUpFirstStep(const Stage& st, int memo) {
    AGlobal& g = sharedGlobal();
    const std::int32_t len = lengthWithDummy();
    if (memo <= 1) {
        if (st.o(4) == kNoCard) return 3;
        if (st.o(7) == kNoCard && len <= 6 && opponentShowedOutOfCurrentSuit()) return 3;
        return 2;
    }
    if (memo == 2) {
        if (st.o(6) == kNoCard) return 3;
        const Suit cls = g.countedLongestSuit;
        if (st.tricks > 2 || st.dummy != st.partner || !inSuitRange(cls) ||
            !pickLongSuitNotYetPlayed() || g.chosenSuit != cls ||
            isRankAccountedForIn(g.chosenSuit, kAce)) {
            return 2;
        }
        return 3;
    }
    if (memo == 3 && st.d(4) == kNoCard && st.o(7) != kNoCard && len > 5) return 2;
    return 3;
}

// Group D, rule 18: the later tricks of a suit held up at the first trick.
void holdUpFollowThrough(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided || st.tricks == 0 || g.ewPlayMemo < 0 || !st.notrump() || st.defender ||
        st.d(1) < kKing || st.led != g.ledCardSuit || st.s(1) == kNoCard) {
        return;
    }
    backToLed(st);
    const bool master = holdsMasterCard();
    const int memo = g.ewPlayMemo;
    const std::int32_t len = lengthWithDummy();
    int step = master ? holdUpFirstStep(st, memo) : 2;
    backToLed(st);
    const auto winNow = [&] {
        g.ewPlayMemo = -1;
        flaggedCard(ctx);
    };
    if (step == 2) {
        // The hold-up has done its work: win the trick.
        if (!st.partnerWins() &&
            (st.tricks > 2 || memo > 1 || st.o(7) == kNoCard || len != 6 || st.d(3) == kNoCard ||
             st.d(4) != kNoCard || opponentShowedOutOfCurrentSuit())) {
            winNow();
            return;
        }
    }
    // Step 3: take the master when the suit is nearly run, or the winner lies under our second
    // card, or the contract calls for it; otherwise win cheaply or duck.
    if (st.o(10) != kNoCard && st.s(2) != kNoCard && master &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) > 11 && lowestPlayedBelowLowHeld()) {
        winNow();
        return;
    }
    if (st.w() < st.s(2) && st.tricks <= 4 && st.o(4) != kNoCard && !st.partnerWins() && master &&
        !isEquivalentUp(st.s(1), st.s(2))) {
        winNow();
        return;
    }
    const Suit cls = g.countedLongestSuit;
    if (st.level == '6' && st.tricks <= 4 && !st.partnerWins() && st.o(4) != kNoCard && master &&
        pickLongSuitNotYetPlayed() && inSuitRange(cls) && cls != g.chosenSuit &&
        opponentsWouldSetWith(1, false)) {
        backToLed(st);
        winNow();
        return;
    }
    backToLed(st);
    if (master && st.tricks <= 4 && st.o(7) != kNoCard && ourSideHonoursAllWin() &&
        !st.partnerWins() && isEquivalentUp(st.w(), st.s(2))) {
        winNow();
        return;
    }
    if (st.level > '2' && st.level <= '5' && memo == 1 && master && st.tricks <= 2 &&
        st.o(7) != kNoCard && !st.partnerWins()) {
        winNow();
        return;
    }
    if (!opponentsWouldSetWith(1, false)) winOrLow(ctx);
}

}  // namespace

namespace fourth_stage {

int openingAndNotrumpRules(PlayContext& ctx, const Stage& st, int from) {
    if (from <= 1 && openingRules(ctx, st)) return kEnd;
    backToLed(st);
    if (from <= 5) from = firstTrickWinHighRules(ctx, st);
    if (from <= 12) from = firstTrickNotrumpRules(ctx, st);
    backToLed(st);
    if (from <= 18) holdUpFollowThrough(ctx, st);
    backToLed(st);
    return 19;
}

}  // namespace fourth_stage

void notrumpFirstTrickAcePlay(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    Stage st = readStage();
    backToLed(st);
    // The tricks to hold up: six less the cards the partnership holds.
    int holdUp = 6 - sideLengthInCurrentSuit();
    g.ewPlayMemo = holdUp;
    if (!st.partnerWins()) {
        // Two bare aces, or the ace over middle cards after third hand's honour: win now.
        if (twoSuitsWithBareAce() || aceWithMiddleCardsAfterHonour()) {
            flaggedCard(ctx);
            return;
        }
        // The king led into the ace with dummy short: win now.
        if (st.w() == kKing && st.d(1) == kAce && st.d(3) == kNoCard && lengthWithDummyOf(st.led) <= 4) {
            flaggedCard(ctx);
            return;
        }
    }
    // Seven or more between us: win only with the suit evenly held.
    if (holdUp < 1) {
        if (holdUp == 0 && st.s(1) > st.w()) flaggedCard(ctx);
        return;
    }
    if (st.s(1) <= st.w()) return;
    // Three cards with two above the winner: keep them for later.
    if (st.s(2) > st.w() && !st.partnerWins() && st.s(3) != kNoCard && st.s(4) == kNoCard) return;
    winOrLow(ctx);
    const std::int32_t ledLength = lengthWithDummyOf(st.led);
    // One trick to hold up with the jack second: note the suit and win with the top card.
    bool honourDoubleton = false;
    const bool contract =
        st.level == '3' || (st.level == '6' && g.callStrain == 't' &&
                            (honourDoubleton = findHonourDoubletonSuit()) &&
                            !lacksMasterOutsideSuit(g.chosenSuit, false) && st.d(4) == kNoCard);
    backToLed(st);
    if (holdUp == 1 && contract && st.d(2) == kJack && st.d(3) != kNoCard && findSuitToLeadLow() &&
        !planSuitFromFlags(0) && findSuitForDuck() && g.curSuit == st.led) {
        g.cardChoiceMemoB = st.led;
        if (st.level == '6' && honourDoubleton) {
            g.planSuit = g.chosenSuit;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
        }
        playTopCard(ctx.decided);
        return;
    }
    backToLed(st);
    // Two to hold up in 3NT with a doubleton above the winner: the second card.
    if (holdUp == 2 && st.s(4) == kNoCard && ledLength <= 5 && st.level == '3' && st.s(2) > st.w()) {
        g.curCardIndex = 2;
        updateTrickWinner();
        return;
    }
    // Length left behind: hold up for longer, less at the slam levels.
    if ((st.s(4) != kNoCard || (st.s(3) != kNoCard && ledLength <= 5)) &&
        (holdUp != 1 || st.s(5) == kNoCard || ledLength <= 5)) {
        g.ewPlayMemo = st.level == '5' ? 2 : st.level == '6' ? 1 : 3;
    }
}

// The stage's holdings are those of the suit led; the cursor goes back to the suit led before
// group C ends (rule 12) and after the rules that say so, and after group B whatever it did.
// Rules 3 and 4 (a defender's flagged card at the twelfth trick) play a card only when the
// driver flags a winning card of the suit led, which a seat void in it never has, so the
// put-back after group B never meets a card they played.
void eastWestFourthHandFirstStage(PlayContext& ctx) {
    const Stage st = readStage();
    if (!inSuitRange(st.led)) return;
    backToLed(st);
    decision_trace::Watch watch(ctx.decided);
    int next = openingAndNotrumpRules(ctx, st, 1);
    watch.after("first stage: openingAndNotrumpRules (rules 1-18)");
    if (next < kEnd) next = trickOneAndTrumpRules(ctx, st, next);
    watch.after("first stage: trickOneAndTrumpRules (rules 19-30)");
    // Rules 31 to 56 are tried only while no card is decided, and their steps set the suit
    // back to the suit led: a ruff or a discard decided by then (rule 29's trump) ends the
    // stage in its own suit.
    if (ctx.decided) return;
    if (next < kEnd) next = winningCardChoice(ctx, st, next);
    watch.after("first stage: winningCardChoice (rule 31)");
    if (next < kEnd) closingRules(ctx, st, next);
    watch.after("first stage: closingRules (rules 32-56)");
}
