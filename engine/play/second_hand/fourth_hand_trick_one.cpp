// The fourth hand's further first-trick rules for declarer's side, and a defender's trump play
// when void and its reading of partner's signal at the third trick.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/second_hand/fourth_hand_stage.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace fourth_stage;

namespace {

// Four or five cards between the hands with a third card on one side.
bool fourOrFiveWithThird(const Stage& st, std::int32_t len) {
    return len == 5 || (len == 4 && (st.s(3) != kNoCard || st.p(3) != kNoCard));
}

// Group E: the first trick for declarer's side. Answers the rule to go on at.
int firstTrickRules(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    if (st.tricks != 0) return 29;
    const bool nt = st.notrump();
    const bool decl = st.declaring();
    const std::int32_t len = lengthWithDummy();
    const Suit cls = g.countedLongestSuit;
    const bool clsSet = inSuitRange(cls);
    if (from <= 19) {
        // 19. Declarer's king opposite dummy's single honour, a solid long suit to run: win.
        const Suit h = handPlayEvaluation(true);
        if (!ctx.decided && nt && g.dummyLetter == partnerLetter() && st.level <= '3' && len == 5 &&
            st.s(1) >= kKing && st.p(1) >= kKing && st.p(2) == kNoCard && st.s(2) <= kJack &&
            inSuitRange(h) && h == cls && ourSideDealtTopHonours(h, false) &&
            !isRankAccountedForIn(h, kJack) && lacksMasterOutsideSuit(st.led, false)) {
            backToLed(st);
            flaggedCard(ctx);
            from = 21;
        }
        backToLed(st);
    }
    if (from <= 20) {
        // 20. King over partner's ace with the ace-king of the chosen suit split: take it.
        const Suit c = g.chosenSuit;
        if (decl && st.canBeat() && nt && g.playRuleFlagG() && st.d(1) == kKing && st.p(1) == kAce &&
            g.chosenSuitMemo == 0 && inSuitRange(c) && st.p(c, 1) == kAce && st.p(c, 2) == kNine &&
            st.s(c, 1) == kKing && st.s(c, 2) == kJack && st.p(c, 4) != kNoCard &&
            !isRankAccountedForInChosen(kQueen) && !isRankAccountedForInChosen(kTen) &&
            lengthWithDummyOf(c) == 8) {
            flaggedCard(ctx);
        }
    }
    if (!decl) return 29;
    // 21. 3NT, our king over partner's bare ace, dummy's long suit short of an entry: the king,
    // and dummy's suit noted.
    if (!ctx.decided && nt && st.level == '3' && fourOrFiveWithThird(st, len) && st.s(1) == kKing &&
        st.p(1) == kAce && st.s(2) <= kTen && st.p(2) == kNoCard && clsSet && cls != st.led &&
        findDummyAceSuit(cls, false) == 0 && st.d(cls, 3) == kNoCard && st.d(cls, 2) >= kQueen &&
        st.d(cls, 1) < st.p(cls, 1) && lengthWithDummyOf(cls) > 6) {
        backToLed(st);
        flaggedCard(ctx);
        g.chosenSuitMemo = cls;
        if (!ctx.decided) playIndex(ctx, 1);
    }
    backToLed(st);
    // 22. K-10-x behind the queen and partner's jack: take the trick.
    if (!ctx.decided && nt && st.level < '7' && len == 5 && st.s(1) >= kKing && st.p(2) <= kTen &&
        st.s(2) == kTen && st.s(3) != kNoCard && st.w() == kQueen && st.trickCard(2) == kJack) {
        flaggedCard(ctx);
    }
    // 23. Both top honours between the hands with a third card: win or play low.
    if (!ctx.decided && nt && st.level < '6' && fourOrFiveWithThird(st, len) && st.s(1) >= kKing &&
        st.p(1) >= kKing && st.s(2) != kNoCard && st.s(2) <= kTen && st.p(2) <= kTen &&
        (st.s(3) != kNoCard || st.p(3) != kNoCard)) {
        winOrLow(ctx);
    }
    // 24. A trump contract, our ace-king: win or play low unless the tricks are already there.
    if (!ctx.decided && st.trumpContract() && len <= 5 && st.p(2) != kNoCard && st.s(2) >= kKing &&
        st.p(1) <= kTen && st.s(3) != kNoCard && st.s(3) <= kTen && !claimableByCount() &&
        !findNotedSuit()) {
        backToLed(st);
        winOrLow(ctx);
    }
    backToLed(st);
    const bool aceKingOverLow = nt && len <= 5 && st.p(2) == kNoCard && st.s(2) >= kKing &&
                                st.p(1) <= kTen && st.s(3) != kNoCard && st.s(3) <= kTen;
    bool toTwentySeven = false;
    // 25. Our ace-king third over partner's singleton with a planned solid suit beside an
    // ace-king suit: take the trick.
    std::int32_t firstSuit = 0;
    if (!ctx.decided && aceKingOverLow && st.level <= '6' && findPlannedTopHonourSuit(firstSuit)) {
        backToLed(st);
        flaggedCard(ctx);
        toTwentySeven = true;
    }
    backToLed(st);
    // 26. The same below slam with no low card to lose elsewhere and a long suit of good middle
    // cards to run: win or play low.
    if (!toTwentySeven && !ctx.decided && aceKingOverLow && st.level <= '5' &&
        !pickSuitAndLowestCard()) {
        const Suit h = handPlayEvaluation(true);
        if (inSuitRange(h) && countPartnershipNinesOrBetter(h) == 6) {
            backToLed(st);
            winOrLow(ctx);
        }
    }
    backToLed(st);
    // 27. A ruff is not needed with safe trumps: throw a low card from the ace-king suit.
    if (!ctx.decided && st.ourBid[1] >= '3' && st.level <= '5' && st.trumpContract() &&
        st.seatVoidInLed() && partnershipTrumpCount() > 9 && g.trumpSafetyFlag &&
        theirSavedCallA(3) == ' ' && pickAceKingSuitWithoutQueen()) {
        lowestOf(ctx, g.chosenSuit);
        // The discard stays in its suit: rule 28 needs no card decided.
        if (ctx.decided) return 29;
    }
    backToLed(st);
    // 28. Our long suit noted to run with its king dealt second: the top card of the suit led.
    const Suit x = g.chosenSuitMemo;
    if (!ctx.decided && nt && inSuitRange(x) && x != st.led && g.suitChoiceFlags[1] &&
        g.playRuleFlagG() && clsSet && ourSideDealtTopHonours(cls, false) &&
        lacksMasterOutsideSuit(cls, true) && g.chosenSuit == st.led && st.d(cls, 2) == kKing &&
        st.d(cls, 3) == kNoCard && st.p(cls, 1) <= kQueen) {
        backToLed(st);
        playTopCard(ctx.decided);
    }
    backToLed(st);
    return 29;
}

// Rule 29: a defender void in a side suit with the last trumps split with dummy. Answers the
// rule to go on at.
int lastTrumpsRule(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // A card decided before (rule 27's discard) keeps its suit.
    if (ctx.decided) return 30;
    if (!st.trumpContract() || !st.defender || st.led == t || !st.seatVoidInLed() || st.accounted ||
        !trumpMasterCannotSet() || st.m(t, 1) == kNoCard) {
        backToLed(st);
        return 30;
    }
    backToLed(st);
    if (dummyTrumpCount() + trumpHeldCount() + playedCountInSuit(true) != 13) return 30;
    if (st.m(t, 2) != kNoCard) {
        // Dummy keeps two trumps: over-ruff low when ours are below its top, else the top.
        if (st.s(t, 2) < st.m(t, 1)) {
            g.curSuit = t;
            winOrLow(ctx);
        } else {
            ruffWithTopTrump(ctx.decided);
        }
        return 30;
    }
    if (st.m(t, 1) < st.s(t, 2)) {
        // Dummy's one trump is below our second: keep the master with the second trump.
        if (st.partnerWins() || st.s(t, 2) >= st.w()) {
            g.curSuit = t;
            g.curCardIndex = 2;
            ctx.decided = 1;
            return 32;
        }
    }
    ruffWithTopTrump(ctx.decided);
    return 30;
}

// Rule 30: at the third trick, the trump ace kept while partner's signal asks for the suit the
// seat holds a singleton of.
void partnerSignalAtTrickThree(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || ctx.decided) return;
    const bool voidSuit = pickSideSuitSeatIsVoidIn();
    backToLed(st);
    if (st.tricks != 2 || voidSuit || !st.trumpContract() || !st.defender || !st.canBeat() ||
        st.led != st.trumps) {
        return;
    }
    const TheDeckRec& signal = g.lastTrick[3];
    if (st.s(1) != kAce || st.s(2) == kNoCard || st.partnerWins() || signal.seat != st.partner) {
        return;
    }
    const Suit x = signal.suit;
    if (!inSuitRange(x) || st.s(x, 1) == kNoCard || st.s(x, 2) != kNoCard || st.m(x, 1) == kAce ||
        st.m(x, 2) == kNoCard || st.o(x, 1) == kAce) {
        return;
    }
    const bool encourages =
        ourConvention("myRevSignF") ? signal.rank <= kSeven : signal.rank >= kEight;
    if (encourages) flaggedCard(ctx);
}

}  // namespace

namespace fourth_stage {

int trickOneAndTrumpRules(PlayContext& ctx, const Stage& st, int from) {
    if (from > 30) return from;
    if (from <= 28) from = firstTrickRules(ctx, st, from);
    if (from <= 29) from = lastTrumpsRule(ctx, st);
    if (from > 30) return from;
    partnerSignalAtTrickThree(ctx, st);
    // A trump chosen by rule 29 stays a trump: only an open choice goes back to the suit led.
    if (!ctx.decided) backToLed(st);
    return 31;
}

}  // namespace fourth_stage
