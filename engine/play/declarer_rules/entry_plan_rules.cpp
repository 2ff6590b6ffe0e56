#include "engine/play/declarer_rules/entry_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::levelAtMostFive;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;
using declarer_reads::sideSuit;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::noteChosenSuit;
using declarer_card::playByChooser;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

constexpr Rank kSix = kSeven - 1;

// Where the entry rules go on: the last cash rule (O) first, or straight to the closing rules.
enum class Next { RuleO, ClosingRules };

// The seat's lowest card of the suit, at the slot of its own count (dummy's own while dummy is
// on play), set without a further check, and the card decided.
void setLowestOf(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = seatLengthIn(suit);
    decided = 1;
}
// The opponents' last bid was made at the two level or higher and our side has no seat mark.
bool theirHigherBidWithoutOurMark(const MainState& st) {
    return st.theirLevel > '1' && ourSeatMark() == kUnset;
}

// F1 to F7: before the hand evaluation's suit gates the entry rules. True when one decided the
// flow (the card may or may not be chosen); `next` says where it goes on.
bool earlyEntryRules(const MainState& st, Suit h, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const Suit c = g.countedLongestSuit;
    next = Next::ClosingRules;
    // F1. Early, the seat's trumps low on a fit of eight or more planned for trumps: the top
    //     card of partner's void suit where the seat keeps one entry.
    if (!decided && st.tricks < 5 && g.curSuit == t && own(t, 1) <= kNine &&
        g.trumpFitLength > 7 && sidePlannedTrumpSuit() && pickPartnerVoidSuitWithEntry()) {
        commitTop(g.chosenSuit, decided);
        return true;
    }
    // F2. Declarer with seven trumps, safe, the long suit's top three between us and dummy's
    //     nine doubleton of trumps: the chooser's trump.
    if (!decided && st.declarer && h != kNoSuit && h == c && ourSideDealtTopHonours(h, false) &&
        !sideHasSuitFlag() && g.trumpFitLength == 7 && g.trumpSafetyFlag &&
        dummyMasterSuitOtherThan(c) == kNoSuit && !opponentsWouldSetWith(1, false) &&
        dummyNineDoubletonTrump()) {
        g.curSuit = t;
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        chooserInCurrent(decided);
        return true;
    }
    // F3. Nine trumps, the seat's single high trump after a high trump fell, partner's low
    //     singleton in the led suit: the ace of partner's singleton suit, planning the ruff.
    const Suit led = g.ledCardSuit;
    if (!decided && e != kNoSuit && g.trumpFitLength == 9 && highestPlayed(t) > kQueen &&
        seatLengthIn(t) == 1 && own(t, 1) > kQueen && inSuitRange(led) &&
        partnerLengthIn(led) == 1 && partners(led, 1) <= kJack && !sideHasSuitFlag() &&
        sidePlannedTrumpSuit() && findSuitPartnerSingletonAce()) {
        const Suit s = chosen();
        commitTop(s, decided);
        g.chosenSuitMemo = s;
        g.planSeat = st.partner;
        g.planSuit = led;
        return true;
    }
    // F4. Trick two, eight trumps to the queen third, a safe high suit: low in partner's void.
    if (!decided && st.tricks == 1 && levelAtMostFive() && g.trumpFitLength == 8 &&
        dealt(t, 3) == kQueen && h != kNoSuit && dealt(h, 1) > kTen && partnerLengthIn(t) >= 2 &&
        g.establishSuit != t && nextCardIsSafeInSuit(h) && pickSuitPartnerIsVoidIn()) {
        const Suit s = chosen();
        if (playLowest(s, decided)) {
            g.chosenSuitMemo = s;
            g.planSuit = s;
            g.planSeat = g.curSeat;
            return true;
        }
    }
    // F5. Eight trumps, four gone, the seat's king-jack left unsafe: low in a suit to cash or
    //     establish.
    if (!decided && levelAtMostFive() && g.trumpFitLength == 8 && playedAtLeast(t, 4) &&
        own(t, 2) == kKing && own(t, 3) == kJack && !g.trumpSafetyFlag && partnerLengthIn(t) >= 2 &&
        findSuitToCashOrEstablish(false) && playLowest(chosen(), decided)) {
        g.playRuleFlagB = 1;
        return true;
    }
    // F6. Safe trumps, ace and king of a fresh suit out, partner's two cards topped by a ten or
    //     better second: low in it towards partner.
    if (!decided && g.trumpSafetyFlag && findSuitPartnerAceKingOut()) {
        const Suit s = chosen();
        if (nonePlayed(s) && partnerLengthIn(s) == 2 && partners(s, 2) > kNine &&
            playLowest(s, decided)) {
            g.planSuit = s;
            g.planSeat = st.partner;
            return true;
        }
    }
    // F7. Eight trumps, ace opposite partner's queen, untouched after their notrump bid on our
    //     right: the chooser's trump.
    if (!decided && levelAtMostFive() && g.trumpFitLength == 8 && !g.trumpSafetyFlag &&
        h != kNoSuit && !sideHasSuitFlag() && own(t, 1) == kAce && partners(t, 1) == kQueen &&
        partners(t, 2) > kEight && !playedAtLeast(t, 2) && highestPlayed(t) <= kEight &&
        lastOpponentBidByRho() && st.theirStrain == kNotrumpLetter) {
        playByChooser(t, decided);
        g.playMemoI = t;
        return true;
    }
    return false;
}

// F8 to F11: the top trump before the long suit, the side-card chooser for the long suit, low
// in partner's void on trick two and in a slam's suit to cash.
bool longSuitEntryRules(const MainState& st, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // F8. The seat's Q-10 of a long fit with king and jack out, nothing played: the top trump.
    if (sideSuit(e, t) && own(t, 2) == kQueen && own(t, 3) == kTen && g.trumpFitLength > 8 &&
        nonePlayed(t) && nonePlayed(e) && g.curSuit == t && !located(t, kKing) &&
        !located(t, kJack) && topOfCurrent(decided)) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        next = Next::RuleO;
        return true;
    }
    // F9. Eight trumps, the long suit untouched, the seat longer there and trumps the only
    //     master suit to play: the side-card chooser in the long suit.
    if (g.trumpFitLength == 8 && !g.trumpSafetyFlag && e != kNoSuit && st.tricks <= 4 &&
        nonePlayed(e) && partnerLengthIn(e) < handHeldCount(e) &&
        findSuitWithMasterForPlay(e) == t) {
        g.playRuleFlagB = 0;
        noteChosenSuit(e);
        chooseDeclarerSideCard(decided);
        next = Next::RuleO;
        return true;
    }
    // F10. Trick two, safe trumps, the long suit untouched with no master to play: low in a
    //      suit partner is void in whose master the seat lacks.
    if (st.tricks == 1 && g.trumpFitLength > 7 && g.trumpSafetyFlag && e != kNoSuit &&
        nonePlayed(e) && pickSuitPartnerIsVoidIn()) {
        const Suit s = chosen();
        if (s != e && s != t && !holdsMasterInSuit(s) && findSuitWithMasterForPlay(e) == kNoSuit &&
            playLowest(s, decided)) {
            return true;
        }
    }
    // F11. Early in a small slam with eight trumps, the evaluated hand's king second and the
    //      seat's ten left after four trumps, the jack out: low in a suit to cash, planning
    //      trumps in partner's hand.
    if (st.tricks <= 2 && g.trumpFitLength == 8 && g.callLevel == '6' && dealt(t, 2) == kKing &&
        own(t, 2) == kTen && playedAtLeast(t, 4) && !findQueenThirdShortSuit() && sideSuit(e, t) &&
        nonePlayed(e) && !located(t, kJack) && findSuitToCashOrEstablish(false) &&
        playLowest(chosen(), decided)) {
        g.planSuit = t;
        g.playMemoI = t;
        g.planSeat = st.partner;
        g.planFlag = 1;
        next = Next::RuleO;
        return true;
    }
    return false;
}

// F12 to F14: seven-card fits with a void beside them.
bool sevenCardFitRules(const MainState& st, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const Suit c = g.countedLongestSuit;
    const bool sevenFit = g.trumpFitLength == 7;
    // F12. Declarer's four trumps to the jack, a void partner shares and Q second of the
    //      counted suit with the ace unplaced: the top card of the counted suit.
    if (st.declarer && sevenFit && own(t, 4) == kJack && !playedAtLeast(t, 2) &&
        partnerLengthIn(t) <= 1 && pickSideSuitSeatIsVoidIn() && partnerLengthIn(chosen()) == 0 &&
        inSuitRange(c) && c != e && nonePlayed(e) && own(c, 2) == kQueen && !located(c, kAce)) {
        g.curSuit = c;
        next = topOfCurrent(decided) ? Next::ClosingRules : Next::RuleO;
        return true;
    }
    // F13. Declarer's four trumps to the nine with two top trumps, partner short and a shared
    //      void; a short solid long suit after their higher bid on our left: the fourth trump.
    if (st.declarer && sevenFit && seatLengthIn(t) == 4 && own(t, 4) == kNine &&
        !playedAtLeast(t, 2) && partnerLengthIn(t) <= 2 && own(t, 1) > kQueen &&
        own(t, 2) > kQueen && pickSideSuitSeatIsVoidIn() && partnerLengthIn(chosen()) == 0) {
        if (inSuitRange(c) && c == e && nonePlayed(e) && own(e, 1) >= kKing &&
            seatLengthIn(e) <= 2 && ourSideDealtTopHonours(e, false) && lastOpponentBidByLho() &&
            theirHigherBidWithoutOurMark(st)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 4;
            decided = 1;
            g.playRuleFlagA = 1;
            next = Next::RuleO;
            return true;
        }
    }
    // F14. Dummy out of trumps, partner's two high trumps left, the solid long suit among
    //      dummy's two long suits after their higher bid on our right: low in the long suit.
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (!st.declarer && sevenFit && seatLengthIn(t) == 0 && playedAtLeast(t, 9) &&
        partnerLengthIn(t) == 2 && partners(t, 2) > kJack && e != kNoSuit &&
        longSuitsPattern(first, second) && (first == e || second == e)) {
        if (inSuitRange(c) && c == e && nonePlayed(e) && own(e, 1) > kQueen &&
            own(e, 2) > kQueen && partnerLengthIn(e) <= 2 && ourSideDealtTopHonours(e, false) &&
            lastOpponentBidByRho() && theirHigherBidWithoutOurMark(st)) {
            setLowestOf(c, decided);
            return true;
        }
    }
    return false;
}

// F15 to F18: declarer's plans for partner's singleton and the slam's top trump, the long suit
// towards partner's master, and the kept king.
bool declarerPlanRules(const MainState& st, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const Suit c = g.countedLongestSuit;
    next = Next::RuleO;
    if (st.declarer) {
        // F15. Seven trumps, partner's singleton in the noted side suit the seat is void in,
        //      two solid suits untouched: low in the long suit, planning partner's ruff.
        const Suit noted = g.planSideSuit;
        if (st.tricks <= 4 && g.trumpFitLength == 7 && inSuitRange(noted) &&
            seatLengthIn(noted) == 0 && partnerHasSingletonSideSuit() && chosen() == noted &&
            !ourSideHoldsTopCards(true) && !playedAtLeast(t, 2) && partnerLengthIn(t) <= 2 &&
            partners(t, 1) <= kNine && inSuitRange(c) && c != e && inSuitRange(e) &&
            own(c, 2) <= kNine && own(e, 2) != kNoCard && own(e, 2) <= kNine && nonePlayed(e) &&
            nonePlayed(c) && ourSideDealtTopHonours(c, false) && ourSideDealtTopHonours(e, false)) {
            setLowestOf(e, decided);
            g.planSuit = noted;
            g.planSeat = st.partner;
            return true;
        }
        // F16. A small slam in nine trumps, the seat's A-Q against partner's ten-high trumps and
        //      partner's long side suit to the queen third: the top trump.
        if (st.tricks < 3 && g.callLevel == '6' && g.trumpFitLength == 9 &&
            g.planSideSuit != kNoSuit && own(t, 1) == kAce && own(t, 2) == kQueen &&
            nonePlayed(t) && partnerLengthIn(t) <= 5 && partners(t, 1) == kTen &&
            partners(t, 2) > kSeven && dealt(t, 3) > kSeven && sideSuit(c, t) &&
            partnerLengthIn(c) >= 5 && partners(c, 3) == kQueen && nonePlayed(c) &&
            seatLengthIn(c) + partnerLengthIn(c) > 7) {
            g.chosenSuit = t;
            commitTop(t, decided);
            return true;
        }
    }
    // F17. Eight trumps headed by the seat's ace with the top honours unplaced, the side-card
    //      chooser noted another suit: low in the long suit towards partner's master.
    if (e != kNoSuit && g.callLevel <= '4' && own(t, 1) == kAce && workHandLength(t) >= 5 &&
        g.trumpFitLength == 8 && g.playRuleFlagE && g.chosenSuitMemo != kNoSuit &&
        g.chosenSuitMemo != e && g.suitChoiceFlags[1] && seatLengthIn(e) > 0 &&
        partnerHoldsMasterIn(e) && !located(t, kKing) && !located(t, kQueen) &&
        !located(t, kJack)) {
        setLowestOf(e, decided);
        g.planSuit = e;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    // F18. Seven trumps or fewer, unsafe, the seat's kept king second in the long suit with
    //      partner short there: the side-card chooser in the long suit.
    if (g.trumpFitLength <= 7 && !g.trumpSafetyFlag && e != kNoSuit && st.tricks <= 2 &&
        nonePlayed(e) && partnerLengthIn(e) <= 1 && g.chosenSuitMemo == kNoSuit &&
        own(e, 2) == kKing) {
        g.playRuleFlagB = 0;
        noteChosenSuit(e);
        chooseDeclarerSideCard(decided);
        return true;
    }
    return false;
}

// A side suit the seat is void in and partner holds no card of either (chosenSuit).
bool sharedVoidFound() {
    return pickSideSuitSeatIsVoidIn() && partnerLengthIn(chosen()) == 0;
}
bool gameUpToFive() {
    return levelAtMostFive() && isGameContract();
}

// F19 to F23: nine trumps or seven with the long suit solid, before the Advanced-only rules.
bool solidLongSuitRules(const MainState& st, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    next = Next::RuleO;
    const bool freshLongSuit = e != kNoSuit && nonePlayed(e) && g.chosenSuitMemo == kNoSuit;
    // F19. Five trumps gone under a high one, the evaluated hand's king second: low in the
    //      solid long suit when no master waits outside it.
    if (levelAtMostFive() && g.trumpFitLength == 9 && !g.trumpSafetyFlag && playedAtLeast(t, 5) &&
        !playedAtLeast(t, 6) && highestPlayed(t) > kQueen && dealt(t, 2) == kKing &&
        dealt(t, 5) > kSeven && partners(t, 1) > kSeven && freshLongSuit && st.tricks <= 2 &&
        lacksMasterOutsideSuit(e, false) && own(e, 1) > kJack && ourSideDealtTopHonours(e, false)) {
        setLowestOf(e, decided);
        g.playMemoG = g.curSeat;
        return true;
    }
    // F20. Nine trumps untouched, ace opposite the queen with the jack out, the solid long suit
    //      waiting after their one-level bid on our right: low in another suit to cash.
    if (levelAtMostFive() && g.trumpFitLength == 9 && !g.trumpSafetyFlag && nonePlayed(t) &&
        dealt(t, 1) == kAce && partners(t, 1) == kQueen && e != kNoSuit && !located(t, kJack)) {
        if (e != t && st.tricks <= 4 && freshLongSuit && ourSideDealtTopHonours(e, false) &&
            sharedVoidFound() && lastOpponentBidByRho() && st.theirLevel == '1' &&
            findSuitToCashOrEstablish(false) && chosen() != e && playLowest(chosen(), decided)) {
            g.playRuleFlagB = 1;
            return true;
        }
    }
    // F21. Seven trumps with the evaluated hand's king second and the queen out, a solid long
    //      suit and partner's long suit to cash under our top three: the third-highest trump.
    if (levelAtMostFive() && g.trumpFitLength <= 7 && !g.trumpSafetyFlag && !playedAtLeast(t, 2) &&
        dealt(t, 2) == kKing && dealt(t, 5) > kSeven && e != kNoSuit && !located(t, kQueen)) {
        if (e != t && st.tricks <= 4 && freshLongSuit && ourSideDealtTopHonours(e, false) &&
            sharedVoidFound() && st.theirLevel == '1' && findSuitToCashOrEstablish(false)) {
            const Suit x = chosen();
            if (x != e && nonePlayed(x) && ourSideDealtTopHonours(x, false) &&
                workHandLength(x) == 2 && dealt(x, 2) > kTen && partnerLengthIn(x) >= 4) {
                g.chosenSuit = t;
                g.chosenCardIndex = 3;
                decided = 1;
                g.playRuleFlagB = 1;
                return true;
            }
        }
    }
    // F22. Below game with nine trumps and one side suit left, the plan's long suit current
    //      and long between the hands: cash or lead by the cash rule.
    if (!isGameContract() && g.trumpFitLength == 9 && sideSuit(e, t) && !g.trumpSafetyFlag &&
        onlyOneSideSuitLeft(false) && planSuitFromFlags(0) && e == g.curSuit && nonePlayed(e) &&
        lengthWithDummy() > 7) {
        playCashOrLeadRule(decided);
        return true;
    }
    // F23. Seven safe trumps with the evaluated hand's four to the ten, a suit whose honours
    //      are all placed and partner's three high cards in the long suit: low in partner's low
    //      singleton suit.
    if (st.tricks <= 2 && levelAtMostFive() && g.trumpFitLength == 7 && g.trumpSafetyFlag &&
        !playedAtLeast(t, 5) && workHandLength(t) == 4 && dealt(t, 4) > kNine &&
        findSuitWithAllHonoursHeld()) {
        const Suit placed = chosen();
        if (sideSuit(e, t) && e != placed && freshLongSuit && dealt(e, 1) > kTen &&
            dealt(e, 2) <= kNine && partners(e, 3) > kTen && partnerHasSingletonSideSuit()) {
            const Suit x = chosen();
            if (x != t && nonePlayed(x) && partners(x, 1) <= kQueen && dealt(x, 1) <= kQueen &&
                playLowest(x, decided)) {
                next = Next::ClosingRules;
                return true;
            }
        }
    }
    return false;
}

// F24 to F30b: the Advanced-only rules for games and slams.
bool gameAndSlamRules(const MainState& st, Suit h, Flag& decided, Next& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const Suit c = g.countedLongestSuit;
    const Suit s0 = st.savedSuit;
    next = Next::RuleO;
    const bool sevenSafe = gameUpToFive() && g.trumpFitLength == 7 && g.trumpSafetyFlag;
    // F24. Seven safe trumps to the ace with high trumps between us, the solid long suit
    //      waiting: low towards partner's queen second in the evaluated suit, the ace out.
    if (sevenSafe && !playedAtLeast(t, 6) && own(t, 1) == kAce &&
        countHighTrumpsWithPartner() > 2 && e != t && st.tricks <= 4 && nonePlayed(e) &&
        g.chosenSuitMemo == kNoSuit && ourSideDealtTopHonours(e, false) && sharedVoidFound() &&
        nonePlayed(h) && h != e && !located(h, kAce) && partners(h, 2) == kQueen &&
        seatLengthIn(h) > 0) {
        setLowestOf(h, decided);
        g.planSuit = h;
        g.planFlag = 0;
        g.planSeat = st.partner;
        return true;
    }
    // F25. Both hands with trumps, two left out and the contract safe, the saved suit solid
    //      and long: the side-card chooser in the saved suit.
    if (sevenSafe && seatLengthIn(t) > 0 && partnerLengthIn(t) > 0 && playedAtLeast(t, 9) &&
        trumpsAllOut(2) && !opponentsWouldSetWith(1, false) && e == s0 && e != t &&
        g.chosenSuitMemo == kNoSuit && ourSideDealtTopHonours(s0, false) && sharedVoidFound() &&
        h != s0) {
        g.chosenSuitMemo = s0;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // F26. Declarer's small slam in eight trumps, three out and the evaluated hand's ace-high
    //      trumps, after their opening two-bid on our left with a six-card fit of their suit:
    //      low in the suit the master test left, noting the left-hand opponent.
    if (g.callLevel == '6' && st.tricks == 2 && st.declarer && g.trumpFitLength == 8 &&
        own(t, 1) > kJack && partnerLengthIn(t) <= 2 && !playedAtLeast(t, 5) &&
        countHighTrumpsWithPartner() == 1 && trumpsAllOut(3) && !opponentsWouldSetWith(1, false) &&
        e != t && e != s0 && g.chosenSuitMemo == kNoSuit && ourSideDealtTopHonours(e, false) &&
        !ourSideDealtTopHonours(t, false) && dealt(t, 1) == kAce && dealt(t, 2) > kJack &&
        e == h && e == c && own(e, 2) <= kNine && nonePlayed(e) && ourSideFlagF() &&
        !isTheirStrongTwoBid() && theirHighestSuitBid() == 'b' && lastOpponentBidByLho() &&
        lengthWithDummyOf(theirLastBidStrainIndex()) == 6 && !lacksMasterOutsideSuit(e, true) &&
        playLowest(chosen(), decided)) {
        g.playPhaseChar = lhoSeatLetter();
        next = Next::ClosingRules;
        return true;
    }
    const bool slamSideSuit = inSuitRange(s0) && s0 != t && e != s0 && e != t && e == h;
    // F27. Declarer's small slam in nine trumps with the king second, the long suit strong:
    //      low in a side suit split A-Q against the king.
    if (g.callLevel == '6' && st.tricks == 1 && st.declarer && g.trumpFitLength == 9 &&
        slamSideSuit && own(t, 2) == kKing && countHighTrumpsWithPartner() == 2 &&
        partnerLengthIn(t) <= 4 && partners(t, 1) > kSix && dealt(t, 4) > kSix &&
        dealt(t, 3) <= kNine && e == c && countPartnershipTensOrBetter(e) == 5 &&
        own(e, 2) <= kNine && nonePlayed(e) && aceQueenOppositeKing() && chosen() != s0 &&
        chosenSuitFlagF() && playLowest(chosen(), decided)) {
        next = Next::ClosingRules;
        return true;
    }
    // F28. Dummy's small slam in nine trumps under partner's king second, the long suit to the
    //      jack fourth, the seat's bare ace of the lead suit: the top trump.
    if (g.callLevel == '6' && st.tricks == 2 && !st.declarer && g.trumpFitLength == 9 &&
        slamSideSuit && partners(t, 2) == kKing && countHighTrumpsWithPartner() == 2 &&
        seatLengthIn(t) <= 4 && e == c && own(e, 4) == kJack && nonePlayed(e) &&
        chosenSuitFlagF() && countPartnershipTensOrBetter(e) == 5 &&
        seatLengthIn(chosen()) == 1 && own(chosen(), 1) == kAce && dealt(t, 1) > kSix &&
        partners(t, 4) > kSix && partners(t, 3) <= kNine) {
        decided = 1;
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        g.playRuleFlagA = 1;
        g.playMemoG = st.partner;
        return true;
    }
    // F29. A game in seven trumps or fewer, partner out of the saved suit, the long suit
    //      strong: the seat's master of the current suit, noting it.
    // Before the first trick is won there is no saved suit, which is not trumps either.
    if (gameUpToFive() && st.tricks <= 3 && g.trumpFitLength <= 7 && !g.trumpSafetyFlag &&
        s0 != t && e != s0 && e != t && e == h && countHighTrumpsWithPartner() <= 3 && e == c &&
        countPartnershipTensOrBetter(e) > 3 && nonePlayed(e) && partnerLengthIn(s0) == 0 &&
        !playedAtLeast(s0, 8) && holdsMasterCard() && !opponentShowedOutOfCurrentSuit() &&
        topOfCurrent(decided)) {
        noteChosenSuit(g.chosenSuit);
        return true;
    }
    // F30. A small slam with trumps led, nine trumps, partner's eight second and a strong long
    //      suit after their opening two-bid on our left: low in the suit the tests left.
    if (g.callLevel == '6' && s0 == t && own(t, 3) > kNine && partners(t, 2) == kEight &&
        cardAfterCountIsLast() && st.tricks <= 3 && g.trumpFitLength == 9 &&
        !g.trumpSafetyFlag && countHighTrumpsWithPartner() <= 3 && e != s0 && e == h &&
        countPartnershipTensOrBetter(e) > 3 && c == kNoSuit && nonePlayed(e) &&
        !playedAtLeast(t, 2) && holdsMasterCard() && st.theirLevel > '1' &&
        lastOpponentBidByLho() &&
        (theirSeatMark() != kUnset || (ourSideFlagF() && !isTheirStrongTwoBid())) &&
        theirHighestSuitBid() == 'b' && (!lacksMasterOutsideSuit(s0, true) || partnerHoldsKQx())) {
        const Suit s = chosen();
        const int held = seatLengthIn(s);
        if (held > 0 && own(s, held) <= kJack && playLowest(s, decided)) {
            next = Next::ClosingRules;
            return true;
        }
    }
    // F30b. A game in eight trumps with trumps led, our ace and king and partner's jack
    //       doubleton, four trumps gone under a high one: the chooser's card.
    if (gameUpToFive() && s0 == t && st.tricks <= 3 && g.trumpFitLength == 8 &&
        sidePlannedTrumpSuit() && !g.trumpSafetyFlag && ourSideDealtTopHonours(t, true) &&
        own(t, 1) > kQueen && dealt(t, 2) == kKing && partnerLengthIn(t) <= 2 &&
        partners(t, 1) == kJack && e != s0 && highestPlayed(t) > kQueen && playedAtLeast(t, 4) &&
        e == h && chooserInCurrent(decided)) {
        next = Next::ClosingRules;
        return true;
    }
    return false;
}

// F1 to F30b: the entry rules; each only while nothing is decided. Answers where they go on.
Next entryRules(const MainState& st, Flag& decided) {
    Next next = Next::RuleO;
    const Suit h = handPlayEvaluation(true);
    if (earlyEntryRules(st, h, decided, next)) return next;
    if (decided) return Next::RuleO;
    // F8 to F30b need the evaluation's suit with the trumps under control.
    if (h == kNoSuit || sideHasSuitFlag() || trumpControlTest()) return Next::RuleO;
    if (longSuitEntryRules(st, decided, next)) return next;
    if (decided) return Next::RuleO;
    if (sevenCardFitRules(st, decided, next)) return next;
    if (decided) return Next::RuleO;
    if (declarerPlanRules(st, decided, next)) return next;
    if (!decided && solidLongSuitRules(st, decided, next)) return next;
    if (!decided && gameAndSlamRules(st, h, decided, next)) return next;
    // After F18's test fails and F19 to F30b: the trump plan.
    if (!decided) planTrumpPlay(decided);
    return Next::RuleO;
}

// F31 (rule O). Out of trumps with our top trumps: low in a suit to cash where partner wins.
void lastCashRule(const MainState& st, Flag& decided) {
    if (!decided && seatLengthIn(st.trumps) == 0 && ourSideHoldsTopTrumps() &&
        findSuitToCashOrEstablish(false) && partnerCanWinElsewhere(true)) {
        playLowest(chosen(), decided);
    }
}

// N1 to N3: the closing rules of the advanced group.
GroupAEnd closingRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // N1. Late with the long suit untouched and the plan's suit current: cash (even after a card
    //     was chosen).
    if (levelAtMostFive() && e != kNoSuit && nonePlayed(e) && st.tricks > 5 &&
        planSuitFromFlags(0) && e == g.curSuit) {
        chooseCashingPlay(decided);
        return GroupAEnd::GroupT;
    }
    // N2. Out of trumps, partner two-suited with trumps: the side-card chooser in partner's
    //     planned suit the seat holds when no other master waits.
    std::int32_t other = kNoSuit;
    if (!decided && st.tricks <= 6 && seatLengthIn(t) == 0 && partnerLongSuitsPattern(other)) {
        g.chosenSuit = other;
        if (sidePlannedChosenSuit() && seatLengthIn(other) > 0 &&
            findSuitWithMasterForPlay(other) == kNoSuit && !trumpControlTest()) {
            noteChosenSuit(other);
            chooseDeclarerSideCard(decided);
            return GroupAEnd::GroupT;
        }
    }
    // N3a. Partner with a trump and a void no opponent has shown out of: lead it for the ruff.
    if (!decided && st.tricks <= 6 && partnerLengthIn(t) > 0 && pickSuitPartnerIsVoidIn() &&
        !opponentShowedOutOf(chosen())) {
        playPartnerVoidSuit(decided);
        return GroupAEnd::GroupT;
    }
    // N3b. One side suit left, partner's long planned suit to cash under the seat's honours
    //      with one trump out: the chooser's trump first, noting partner's suit.
    std::int32_t x = kNoSuit;
    if (!decided && onlySideSuitWithTrumps() && sidePlannedChosenSuit() &&
        partnerLongSuitsPattern(x)) {
        g.chosenSuit = x;
        if (own(x, 1) > kQueen && own(x, 3) != kNoCard && partnerLengthIn(x) >= 4 &&
            partners(x, 3) > kNine && trumpsAllOut(1) && !isRankAccountedForInChosen(kQueen)) {
            g.ewPlayPair[1] = x;
            g.ewPlayPair[2] = g.curSeat;
            g.playRuleFlagA = 1;
            if (playByChooser(t, decided)) return GroupAEnd::AfterPlan;
            return GroupAEnd::GroupT;
        }
    }
    // N3c. Dummy left with one long suit opposite partner's cards, trumps drawn but one that our
    //      top trump beats: low in it.
    if (!decided && levelAtMostFive() && e != kNoSuit && !st.trumpsLocated && st.tricks > 5 &&
        g.trumpFitLength > 8 && !g.trumpSafetyFlag && !st.declarer && holdsOnlyOneSuit()) {
        const Suit s = chosen();
        if (s != t && s == g.countedLongestSuit && partnerLengthIn(s) >= 2 && own(s, 6) == kEight &&
            partners(s, 1) > kEight && trumpsAllOut(1) && topTrumpBeatsOpponents(true) &&
            playLowest(s, decided)) {
            g.playRuleFlagG() = 1;
            return GroupAEnd::GroupT;
        }
    }
    // N3d. The saved suit back while a card stands or early; late, the end-play trump test.
    if (decided || st.tricks < 7) {
        g.curSuit = st.savedSuit;
    } else {
        commitEndPlayTrumpPlan(decided);
    }
    return GroupAEnd::GroupT;
}

}  // namespace

GroupAEnd entryAndClosingRules(const MainState& st, Flag& decided) {
    if (entryRules(st, decided) == Next::RuleO) lastCashRule(st, decided);
    return closingRules(st, decided);
}
