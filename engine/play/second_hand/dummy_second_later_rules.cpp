// Dummy playing second when East or West declares, the later main rules of phase one: the low
// card in a suit marked for the seat, the card chooser under partner's ace, the master card at
// the right moment, unblocking under partner's top sequence and the plans that go with it.
// When none fires, phase two follows.
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/dummy_second_hand.h"
#include "engine/play/second_hand/dummy_second_suit_finders.h"
#include "engine/play/second_hand/dummy_second_terms.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_second {
namespace {

constexpr Rank kFour = 3;

struct LaterReads {
    int lenD = 0;
    int hiTr = 0;
    bool topCards = false;
    char ourLevel = '0';
};

// LED: the general card choice in the suit led.
void chooserCard(Terms& t) {
    sharedGlobal().curSuit = t.led;
    chooseCardInSuitLed(t.ctx.decided);
}

// LOW: the seat's lowest card of the suit led.
void lowCard(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    if (selectLowestInSuit() != 0) t.ctx.decided = 1;
    g.curSuit = t.led;
    updateTrickWinner();
}

bool partnerMaster(const Terms& t) { return atLed(t, partnerHoldsMasterOfSuit()); }
bool master(const Terms& t) { return atLed(t, holdsMasterCard()); }
bool contractAtRisk(const Terms& t) {
    return t.level > '5' || atLed(t, opponentsWouldSetWith(1, false));
}
bool partnerHoldsExactly(const Terms& t, Suit x, int k) {
    return t.p(x, k) != kNoCard && t.p(x, k + 1) == kNoCard;
}
// The lowest trumps: the seat's card of trumps at the acting hand's trump count, partner's at
// partner's count; 0 when that card is not there.
Rank seatLowestTrump(const Terms& t) {
    const int at = atLed(t, trumpHeldCount());
    return at >= 1 && at <= 13 ? t.s(t.trumps, at) : kNoCard;
}
Rank partnerLowestTrump(const Terms& t) {
    const int at = atLed(t, partnerTrumpCount());
    return at >= 1 && at <= 13 ? t.p(t.trumps, at) : kNoCard;
}
// The seat's card of the suit led at the position of dummy's count of it.
Rank seatCardAtDummyCount(const Terms& t) {
    const int at = atLed(t, dummyHeldCount(true));
    return at >= 1 && at <= 13 ? t.s(at) : kNoCard;
}
int lengthAndPlayed(const Terms& t) {
    const int held = atLed(t, sideLengthInCurrentSuit());
    return held + atLed(t, playedCountInSuit(false));
}

// M37 to M45: the suit marked for the seat, the card chooser under partner's ace and the
// king-queen opposite partner's queen-jack. True when a rule played.
bool markedSuitAndChooserRules(Terms& t, const LaterReads& m) {
    AGlobal& g = sharedGlobal();
    // M37. A suit marked for this seat and cards still out: the low card.
    if (!t.basic() && g.ewPlayPair[2] == g.curSeat && g.ewPlayPair[1] == t.led &&
        lengthAndPlayed(t) < 13 && t.s(1) != kNoCard) {
        lowCard(t);
        return true;
    }
    // M38. Partner's ace over low cards, the seat's jack-ten or queen-ten: the chooser's card.
    if ((!t.tc() || t.tricks == 0 || t.ta) && t.p(1) == kAce && t.p(2) != kNoCard &&
        t.p(2) <= kNine && atLed(t, jackTenOrQueenTenHigh())) {
        chooserCard(t);
        return true;
    }
    const bool notrumpFirst = !t.tc() && t.tricks == 0;
    // M39. Notrump at trick one, ace and an honour alone opposite partner's four: the chooser.
    if (t.advanced() && notrumpFirst && t.w() < kJack && t.s(1) == kAce && t.s(2) > kTen &&
        t.s(3) == kNoCard && partnerHoldsExactly(t, t.led, 4)) {
        chooserCard(t);
        return true;
    }
    // M40. Notrump at trick one, the queen led into king-jack: the chooser.
    if (t.advanced() && notrumpFirst && t.s(2) == kKing && t.s(3) == kJack && t.w() == kQueen) {
        chooserCard(t);
        return true;
    }
    // M41. Notrump at trick one, the seat's king-queen-small over partner's low cards in a
    // short suit: the chooser.
    if (t.level < '6' && notrumpFirst && t.memoC() > 0 && t.s(1) == kKing && t.s(2) == kQueen &&
        t.holdsExactly(t.led, 3) && t.p(1) < kJack && t.p(2) != kNoCard && m.lenD < 6) {
        chooserCard(t);
        return true;
    }
    // M42. Notrump at trick one, three cards headed by the king or ace over partner's low cards:
    // win.
    if (t.level < '6' && notrumpFirst && t.memoC() > 0 && t.holdsExactly(t.led, 3) &&
        t.s(1) > kQueen && t.s(3) != kTen && t.p(1) < kJack && t.p(2) != kNoCard) {
        winOrLow(t);
        return true;
    }
    const bool kingOverQueenShorter = t.s(2) == kKing && t.p(1) == kQueen &&
                                      atLed(t, heldCountOfCurrentSuit()) <
                                          atLed(t, dummyHeldCount(true));
    // M43. Ace-king opposite partner's queen, the side's plan of an ace-king doubleton
    // elsewhere: the chooser.
    if (t.advanced() && (!t.tc() || t.ta) && kingOverQueenShorter &&
        atLed(t, planAceKingDoubletonOppositeJack())) {
        chooserCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M44. Notrump, ace-king opposite partner's queen: the chooser.
    if (!t.tc() && kingOverQueenShorter) {
        chooserCard(t);
        return true;
    }
    // M45. Ace-king opposite partner's queen: win.
    if (kingOverQueenShorter) {
        winOrLow(t);
        return true;
    }
    return false;
}

// M46 to M62: the master card over partner's short holding. True when a rule played.
bool masterCardRules(Terms& t, const LaterReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    // M46. Slam, the ace over partner's void in a short side suit, partner's long trumps, not
    // the suit already noted for partner: win.
    if (t.advanced() && t.tc() && t.led != tr && t.tricks < 5 && t.memoC() > 0 &&
        t.p(1) == kNoCard && t.s(1) == kAce && t.s(2) != kKing && m.lenD < 5 && t.level > '5' &&
        t.p(tr, 6) != kNoCard &&
        (g.planMemoC[1] != g.curSeat || g.planMemoC[2] != t.led)) {
        winOrLow(t);
        return true;
    }
    // M47. Partner's jack on top, the seat's queen third of four or more, partner short: win.
    if (t.p(1) == kJack && t.s(3) == kQueen && t.s(4) != kNoCard &&
        atLed(t, partnerLacksCardAtCount())) {
        winOrLow(t);
        return true;
    }
    const bool p1BelowS1 = t.p(1) + 1 != t.s(1);
    // M48. The master over partner's singleton in a side suit not ruffed, the contract at risk:
    // win, unless partner's two long suits leave one card of this suit out.
    if (!t.basic() && t.tc() && t.w() != kAce && t.memoC() > 0 && t.p(2) == kNoCard &&
        atLed(t, partnerLacksCardAtCount()) && master(t) && contractAtRisk(t) && m.topCards &&
        t.led != tr && g.trickWinningCard.suit != tr && t.w() < t.p(1)) {
        std::int32_t other = 0;
        const bool pattern = atLed(t, partnerLongSuitsPattern(other));
        if (pattern) g.chosenSuit = other;
        if (!(pattern && t.p(2) == kNoCard && lengthAndPlayed(t) == 12)) {
            winOrLow(t);
            return true;
        }
    }
    // M49. A doubled slam bid by the other side's partner, the long suit led: win.
    if (g.auctionFlagG && t.tc() && !t.ta && t.level > '5' && g.callBidder > 'C' && cl == t.led &&
        (!atLed(t, opponentsWouldSetWith(1, false)) || t.p(1) == kNoCard)) {
        winOrLow(t);
        return true;
    }
    // M50. Partner void with trumps, the left-hand opponent marked in the suit winning: win.
    if (t.tc() && t.p(1) == kNoCard && t.p(tr, 1) != kNoCard && !atLed(t, rhoSuitMark()) &&
        atLed(t, lhoMarkInWinnerSuit())) {
        winOrLow(t);
        return true;
    }
    // M51. Early, the long suit led low into the seat's three honours, partner void with a
    // lower trump and a suit for the seat to ruff: the second card.
    if (t.tricks < 3 && t.tc() && !t.basic() && t.led != tr && t.safety() && t.canBeat() &&
        t.w() < kJack && t.s(3) > kTen && cl == t.led && t.memoC() > 0 && t.p(1) == kNoCard &&
        t.o(2) == kNoCard && master(t) && contractAtRisk(t) &&
        partnerLowestTrump(t) != kNoCard && partnerLowestTrump(t) < t.s(tr, 1) && atLed(t, pickSideSuitSeatIsVoidIn())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.p(c, 6) != kNoCard) {
            card(t, 2);
            return true;
        }
    }
    g.curSuit = t.led;
    // M52. Small slam on seven trumps with the jack placed, the seat's short high trumps, the
    // king over partner's void: win.
    if (t.advanced() && t.tricks < 4 && t.level == '6' && t.tc() &&
        workHandRank(tr, 3) == kNoCard && workHandRank(tr, 1) > kJack && t.safety() &&
        t.accIn(tr, kJack) && t.sideTrumps() == 7 && t.p(1) == kNoCard && t.s(2) == kKing &&
        cl == t.led && t.s(g.ledCardSuit, 1) == kNoCard && atLed(t, selectLowestInSuit()) != 0) {
        winOrLow(t);
        return true;
    }
    // M53. The master over partner's singleton not touching it, the contract at risk: the
    // chooser.
    if (!t.basic() && t.w() < t.s(1) && t.w() != kAce && t.memoC() > 0 && t.p(2) == kNoCard &&
        p1BelowS1 && master(t) && contractAtRisk(t)) {
        chooserCard(t);
        return true;
    }
    // M54. After we outbid their competition, the long suit led with the opponent still
    // holding trumps: win, the rule noted.
    if (t.advanced() && t.tc() && !t.ta && !partnerMaster(t) && atLed(t, competitiveLedSuitTest())) {
        winOrLow(t);
        sharedGlobal().playRuleFlagB = 1;
        return true;
    }
    g.curSuit = t.led;
    // M55. Trick two, their suit led again into the master doubleton, partner's ace-queen over
    // the seat's three small elsewhere: win, that suit noted for partner.
    if (!t.basic() && t.tc() && t.sideTrumps() > 8 && m.hiTr == 5 && t.tricks == 1 &&
        t.theirLevel > '2' && g.ledCardSuit == t.led && theirLastBidStrainIndex() == t.led &&
        t.level < '6' && t.memoC() > 0 && t.p(2) == kNoCard && t.s(3) == kNoCard && p1BelowS1 &&
        master(t) && m.ourLevel > '2' && t.w() < t.s(1) &&
        atLed(t, pickSuitPartnerAceQueenOppositeThree())) {
        g.planMemoC[1] = t.partner;
        g.planMemoC[2] = g.chosenSuit;
        g.playFlagE = 1;
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // M56. The master over partner's singleton above the card winning, our bid at the three
    // level or higher: the chooser.
    if (!t.basic() && t.w() != kAce && t.memoC() > 0 && t.p(2) == kNoCard && p1BelowS1 &&
        master(t) && m.ourLevel > '2' && t.w() < t.s(1)) {
        chooserCard(t);
        return true;
    }
    // M57. Trumps drawn, small slam, partner's singleton below the card winning: the chooser.
    if (t.tc() && t.ta && t.led != tr && t.memoC() > 0 && g.trickWinningCard.suit != tr &&
        t.level == '6' && master(t) && t.p(2) == kNoCard && t.p(1) != kNoCard && t.p(1) < t.w() &&
        p1BelowS1 && atLed(t, opponentsWouldSetWith(1, false))) {
        chooserCard(t);
        return true;
    }
    // M58. Slam, the master over partner's singleton: win.
    if (t.memoC() > 0 && t.level > '5' && master(t) && t.p(2) == kNoCard && p1BelowS1) {
        winOrLow(t);
        return true;
    }
    // M59. The seat's top card two above partner's singleton: win.
    if (t.memoC() > 0 && t.w() != t.p(1) + 1 && t.p(2) == kNoCard && t.p(1) + 2 == t.s(1) &&
        (!t.canBeat() || !t.tc() || t.p(tr, 1) == kNoCard || !master(t) ||
         (!t.ta && atLed(t, lhoMarkInWinnerSuit())))) {
        winOrLow(t);
        return true;
    }
    // M60. Ace-king over partner's jack third, the jack still to fall: win.
    if (t.memoC() > 0 && t.s(1) == kAce && t.s(2) == kKing && t.p(1) == kJack &&
        t.p(3) != kNoCard && !t.acc(kJack)) {
        winOrLow(t);
        return true;
    }
    // M61. Notrump at trick one, the master doubleton with the top honours, partner's long
    // king-third suit to run: win.
    if (!t.basic() && !t.tc() && t.tricks == 0 && master(t) && t.holdsExactly(t.led, 2) &&
        t.s(2) > kTen && atLed(t, ourSideDealtTopHonours(t.led, false))) {
        const Suit lg = atLed(t, longestSuit());
        if (inSuitRange(lg) && atLed(t, lengthWithDummyOf(lg)) > 7 &&
            atLed(t, findSuitWithMasterForPlay(t.led)) == 0 && t.p(lg, 2) == kKing &&
            t.p(lg, 3) > kNine && !t.accIn(lg, kQueen)) {
            winOrLow(t);
            return true;
        }
    }
    // M62. The master with equal cards down to dummy's count, the next card safe: the top.
    if ((!t.tc() || t.ta || (t.o(8) == kNoCard && !atLed(t, opponentShowedOutOfCurrentSuit()))) &&
        master(t) && t.s(2) != kNoCard && atLed(t, nextCardIsSafe())) {
        const Rank atCount = seatCardAtDummyCount(t);
        if (t.w() < atCount && atLed(t, isEquivalentUp(t.s(1), atCount))) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

// M63 to M69: the seat's run down to partner's top card and the ace over partner's king.
// True when a rule played.
bool runAndAceKingRules(Terms& t, const LaterReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    const bool runReaches = atLed(t, seatSequenceReachesPartner());
    // M63. Nine trumps with the seat's long ones, the side's short suit with the queen-jack: the
    // top.
    if (t.s(2) > kJack && t.led != tr && runReaches && t.tc() && t.sideTrumps() == 9 &&
        t.tricks == 0 && t.level < '6' && atLed(t, firstShortCombinedSuit(true))) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.p(c, 1) < kTen && t.s(c, 2) == kTen && t.s(c, 1) == kQueen &&
            cl == tr && t.s(tr, 4) != kNoCard && t.s(tr, 1) > kJack && t.s(tr, 3) > kNine &&
            t.p(tr, 2) < kTen && !t.accIn(tr, kKing) && t.accIn(tr, kAce)) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // M64. The ace heading the run down to partner's top card: win, except at notrump trick
    // one with a long suit of the seat's to set up and partner's entry.
    if (t.s(1) == kAce && runReaches) {
        bool holdOff = false;
        if (!t.tc() && t.tricks == 0 && t.level <= '5' && atLed(t, firstShortCombinedSuit(true))) {
            const Suit c = g.chosenSuit;
            holdOff = inSuitRange(c) && t.p(c, 1) >= kKing && t.s(c, 1) <= kJack &&
                      inSuitRange(cl) && t.s(cl, 5) != kNoCard && t.s(cl, 1) >= kQueen &&
                      t.s(cl, 2) >= kNine && t.p(cl, 2) >= kNine && !t.accIn(cl, kAce) &&
                      !t.accIn(cl, kJack);
        }
        g.curSuit = t.led;
        if (!holdOff) {
            winOrLow(t);
            return true;
        }
    }
    // M65. The king second: the top.
    if (t.s(2) == kKing) {
        topCard(t);
        return true;
    }
    // M66. Ace over partner's king with a long side suit of the seat's to set up, trumps
    // solid: win, that suit planned and noted.
    if (t.tc() && m.hiTr == 5 && t.level < '6' && t.s(1) == kAce && t.p(1) == kKing &&
        t.s(2) != kNoCard && t.p(2) != kNoCard && atLed(t, cardAfterCountIsLast()) &&
        t.tricks == 0 && inSuitRange(cl) && cl != tr && cl != t.led && t.s(cl, 5) != kNoCard &&
        t.p(cl, 2) == kNoCard && t.p(cl, 1) < kKing && t.s(cl, 1) < kKing) {
        const Suit f = atLed(t, findSuitWithMasterForPlay(tr));
        if (f > 0 && f != t.led && t.s(tr, 1) == kAce && !atLed(t, pickSideSuitSeatIsVoidIn()) &&
            !atLed(t, findSuitToCashOrEstablish(false))) {
            winOrLow(t);
            g.planSuit = cl;
            g.planFlag = 1;
            g.planSeat = g.curSeat;
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = cl;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    g.curSuit = t.led;
    // M67. Nine trumps with the seat's three low ones, partner's ace-queen doubleton in a
    // five-card suit: win.
    if (t.tricks == 0 && t.tc() && t.sideTrumps() == 9 && t.led != tr && t.s(1) > kQueen &&
        t.p(1) > kQueen && t.holdsExactly(t.led, 3) && atLed(t, cardAfterCountIsLast()) &&
        t.p(2) < kJack && t.s(2) < kJack && inSuitRange(cl) && cl != tr && t.s(cl, 1) < kQueen &&
        !atLed(t, ourSideDealtTopHonours(cl, true)) && t.level < '6' && t.memoC() > 0 &&
        t.s(cl, 4) != kNoCard && !t.safety() && t.holdsExactly(tr, 3) && t.s(tr, 1) < kTen &&
        m.hiTr == 4 && atLed(t, findSuitWithMasterForPlay(t.led)) == 0 &&
        !t.accIn(tr, kKing) && atLed(t, findAceQueenDoubletonSuit(true))) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && t.s(c, 1) < kQueen && atLed(t, lengthWithDummyOf(c)) == 5) {
            winOrLow(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // M68. The ace over partner's king with the last card after the count: the top, unless a
    // long suit of the seat's needs the entry; at notrump trick one in a short suit, or with
    // partner's ace-queen of trumps over the seat's three, it goes on.
    if (t.s(1) == kAce && t.p(1) == kKing && t.s(2) != kNoCard && t.p(2) != kNoCard &&
        atLed(t, cardAfterCountIsLast()) && (t.p(2) < kJack || t.p(2) <= t.w()) &&
        (cl < 1 || t.s(cl, 1) != kAce ||
         (t.accIn(cl, kKing) && (t.level != '6' || t.memoC() < 2)) || t.s(cl, 5) == kNoCard ||
         t.accIn(cl, kQueen))) {
        const bool goOn =
            (!t.tc() && t.tricks == 0 && m.lenD < 7) ||
            (t.tc() && t.p(tr, 1) == kAce && t.p(tr, 2) == kQueen && !t.safety() &&
             t.holdsExactly(tr, 3) && t.s(3) > t.w() && t.s(2) == kQueen);
        if (!goOn) {
            topCard(t);
            return true;
        }
    }
    // M69. The ace led, or partner's singleton king or queen under the seat's top: win.
    if (t.w() == kAce ||
        (t.p(2) == kNoCard && ((t.p(1) == kKing && t.s(1) == kAce) ||
                               (t.p(1) == kQueen && t.s(1) == kAce && t.s(2) == kKing)))) {
        winOrLow(t);
        return true;
    }
    return false;
}

// M70 to M80: the ace over partner's shortness later in the hand and the seat's card touching
// partner's top sequence. True when a rule played.
bool touchingPartnerRules(Terms& t, const LaterReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    // M70. Notrump trick two, a long suit of ten, the ace over partner's low singleton: win.
    if (t.tricks == 1 && !t.tc() && cl > 0 && atLed(t, longestSuitTenWithDummy()) &&
        t.p(1) != kNoCard && t.p(1) < kJack && t.p(2) == kNoCard && t.s(2) != kNoCard &&
        t.s(1) == kAce) {
        winOrLow(t);
        return true;
    }
    // M71. Early, the ace over partner's void: (a) five-level over their four in the suit with
    // the left-hand opponent marked; (b) notrump after their queen was headed by the king at
    // trick one. Win.
    if (t.tricks <= 4 && t.p(1) == kNoCard && t.s(1) == kAce) {
        const bool a = t.tc() && !t.ta && t.o(tr, 1) == kNoCard && t.level == '5' &&
                       t.theirLevel == '4' && theirHighBidUnmarked() && m.hiTr == 5 &&
                       !m.topCards && theirLastBidStrainIndex() == t.led && m.lenD > 4 &&
                       ourSeatMark() != ' ' && atLed(t, lhoSuitMark());
        const bool b = !t.tc() && t.o(8) != kNoCard && t.o(2) == kQueen && t.level < '4' &&
                       t.s(2) != kNoCard && t.s(2) < kTen && m.lenD < 8 &&
                       g.trickHistory[1][1].rank == kQueen && g.trickHistory[1][3].rank == kKing;
        if (a || b) {
            winOrLow(t);
            return true;
        }
    }
    // M72. Later, the ace over partner's low singleton: the top, except at a low notrump with
    // few cards out.
    if (t.tricks >= 1 && t.p(2) == kNoCard && t.p(1) < kJack && t.s(1) == kAce) {
        const bool goOn = !t.tc() && t.o(6) == kNoCard && t.o(3) < kTen && t.level < '3' &&
                          t.s(2) < kTen && m.lenD < 8;
        if (!goOn) {
            topCard(t);
            return true;
        }
    }
    // M73. The seat's ten under partner's ace-queen-jack, a low card led: the top.
    if (t.s(1) == kTen && t.p(1) == kAce && t.p(2) == kQueen && t.p(3) == kJack &&
        t.ledRank() < kTen) {
        topCard(t);
        return true;
    }
    // M74. Notrump slam at trick one, partner's master and the seat's king without an ace:
    // win, the suit marked when the second card goes.
    if (t.advanced() && t.level > '5' && t.tricks == 0 && !t.tc() && t.canBeat() &&
        partnerMaster(t) && atLed(t, holdsKingWithoutAce())) {
        winOrLow(t);
        if (g.curCardIndex == 2) {
            g.curSuit = t.led;
            markSuitSignalledBySide();
        }
        return true;
    }
    g.curSuit = t.led;
    // M75. The seat's ten second under partner's ace and an honour: the ten, or the seat's
    // lowest trump, or win.
    if (t.s(2) == kTen && t.p(1) == kAce && t.p(2) > kTen && (t.ta || t.o(6) == kNoCard)) {
        t.ctx.decided = 1;
        g.curSuit = t.led;
        g.curCardIndex = 2;
        if (t.level < '6' && t.led == tr && workHandRank(tr, 4) == kNoCard && cl != tr &&
            g.planSuit == cl && g.planSeat == g.curSeat && g.planFlag != 0 && m.topCards &&
            seatLowestTrump(t) != kNoCard && seatLowestTrump(t) < t.p(tr, 1) &&
            t.p(cl, 1) != kNoCard && t.sideTrumps() > 8 &&
            m.hiTr == 5 && !atLed(t, opponentShowedOutOf(cl))) {
            g.curSuit = t.led;
            g.curCardIndex = atLed(t, trumpHeldCount());
        } else if (t.level < '6' && !t.tc() && t.o(2) == kNoCard &&
                   workHandRank(t.led, 3) != kNoCard && cl != t.led && inSuitRange(cl) &&
                   t.s(cl, 5) != kNoCard && t.p(2) == kKing && !t.acc(kQueen) &&
                   t.p(cl, 1) > kEight && t.s(cl, 4) > kEight && !t.accIn(cl, kAce) &&
                   atLed(t, findSuitWithMasterForPlay(cl)) == 0) {
            winOrLow(t);
        } else if (t.o(2) == kNoCard && workHandRank(t.led, 3) == kNoCard &&
                   (t.p(2) - t.s(1) == 1 || t.s(1) - t.p(2) == 1) && !t.acc(kKing)) {
            winOrLow(t);
        }
        g.curSuit = t.led;
        updateTrickWinner();
        return true;
    }
    // M76. The seat's top card touching the bottom of partner's top sequence under the ace,
    // partner longer than dummy's count: the plan's card, or the top.
    const int dummyCount = atLed(t, dummyHeldCount(true));
    if (t.p(1) == kAce && t.s(1) + 1 == atLed(t, partnerSequenceBottom()) && dummyCount >= 0 &&
        dummyCount < 13 && t.p(dummyCount + 1) != kNoCard) {
        g.curSuit = t.led;
        // 1. Slam at trick one, king-queen over the seat's queen doubleton, the seat's long
        // trumps: trumps planned for partner, win.
        const Suit lg = atLed(t, longestSuit());
        if (t.tricks == 0 && t.tc() && t.level > '5' && t.p(2) == kKing && t.s(1) == kQueen &&
            t.s(3) == kNoCard && cl == tr && t.p(tr, 2) == kNoCard && t.s(tr, 7) != kNoCard &&
            t.p(tr, 1) != kNoCard && atLed(t, longestSuitLength()) == 6 &&
            t.p(lg, 7) == kNoCard && t.s(lg, 1) == kNoCard) {
            g.planSuit = tr;
            g.planSeat = t.partner;
            winOrLow(t);
            return true;
        }
        // 2. A master suit elsewhere, headed by partner's honour with the top honours, whose own
        // master waits on this suit: win.
        if (t.s(1) > kJack && t.s(2) != kNoCard && t.p(2) > kJack) {
            const Suit ms = atLed(t, findSuitWithMasterForPlay(t.led));
            if (ms > 0 && atLed(t, ourSideDealtTopHonours(ms, false)) && t.p(ms, 2) == kNoCard &&
                t.p(ms, 1) > kJack && t.o(ms, 1) == kNoCard &&
                atLed(t, findSuitWithMasterForPlay(ms)) == t.led &&
                (!t.tc() || !atLed(t, topTrumpBeatsOpponents(false)))) {
                winOrLow(t);
                return true;
            }
        }
        g.curSuit = t.led;
        // 3. Three notrump at trick one, the seat's own seven-card suit headed by the queen under
        // partner's ace: win, that suit planned for partner.
        if (t.advanced() && !t.tc() && t.tricks == 0 && t.memoC() == 0 && t.p(2) >= kQueen &&
            t.level == '3' && inSuitRange(cl) && cl != t.led && seatLengthIn(cl) == 7 &&
            t.p(cl, 1) == kAce && t.p(cl, 4) == kNoCard && t.s(cl, 1) == kQueen &&
            t.s(cl, 2) <= kNine && t.p(cl, 2) <= kNine && !t.accIn(cl, kKing) &&
            atLed(t, firstShownSuitOfSide()) == 0 && !atLed(t, findOtherSuitWithThreeHonours())) {
            winOrLow(t);
            g.planSuit = cl;
            g.planSeat = t.partner;
            g.planFlag = 1;
            return true;
        }
        // 4. The top.
        topCard(t);
        return true;
    }
    const int held = atLed(t, heldCountOfCurrentSuit());
    // M77. The king and a high card under partner's ace and a high card, the seat longer than
    // dummy: win.
    if (t.advanced() && t.s(1) == kKing && t.s(2) != kNoCard && t.s(2) != kQueen &&
        t.p(1) == kAce && t.p(2) > kNine && t.s(2) > kNine && dummyCount < held) {
        winOrLow(t);
        return true;
    }
    // M78. Three notrump, seven cards with the top honours, partner's jack second, the honours
    // played pointing to another suit: win.
    if (!t.tc() && t.s(1) > kQueen && t.o(2) == kNoCard && t.s(2) != kNoCard &&
        t.s(2) != kQueen && workHandRank(t.led, 3) == kNoCard && t.p(1) > kQueen &&
        t.p(2) == kJack && m.lenD == 7 && !t.acc(kQueen) && t.level == '3' &&
        atLed(t, ledSuitHonourPointsPlayed()) == 7 && atLed(t, pickSuitByHonourCombination(false))) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // M79. Trumps led into solid trumps where the seat is longer, a side suit to finesse: win.
    if (t.tc() && t.led == tr && atLed(t, chooseTrumpLead()) && m.hiTr > 4 &&
        t.sideTrumps() > 8 && atLed(t, trumpHeldCount()) > atLed(t, dummyTrumpCount()) &&
        atLed(t, findSuitForFinesseOfKing())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // M80. The king under partner's ace, the seat longer than dummy: the top.
    if (t.s(1) == kKing && t.s(2) != kNoCard && t.s(2) != kQueen && t.p(1) == kAce &&
        dummyCount < held) {
        topCard(t);
        return true;
    }
    return false;
}

// M81 to M92: both top honours between the hands, partner's master and the plan suit. True
// when a rule played.
bool bothTopHonoursRules(Terms& t, const LaterReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    const int seatTrumps = atLed(t, trumpHeldCount());
    const int dummyTrumps = atLed(t, dummyTrumpCount());
    const bool bothHigh = t.tricks == 0 && t.s(1) > kQueen && t.p(1) > kQueen &&
                          t.p(2) < t.w() && t.s(2) < t.w();
    // M81. The opponents silent, the seat shorter in trumps, partner's king doubleton in the
    // seat's singleton suit: the top, the singleton planned.
    if (t.tc() && !t.basic() && theirLastBid(3) == ' ' && bothHigh &&
        seatTrumps < dummyTrumps && atLed(t, heldCountMatchesDummy()) &&
        atLed(t, pickSideSingleton())) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && c != t.led && t.s(c, 1) < kAce && t.p(c, 1) == kKing &&
            partnerHoldsExactly(t, c, 2)) {
            topCard(t);
            g.planSuit = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return true;
        }
    }
    g.curSuit = t.led;
    // M82. Both top honours, the seat shorter in trumps and as long as dummy here: win.
    if (t.advanced() && bothHigh && seatTrumps < dummyTrumps && atLed(t, heldCountMatchesDummy())) {
        winOrLow(t);
        return true;
    }
    const bool longerTrumps = t.advanced() && bothHigh && dummyTrumps < seatTrumps &&
                              !atLed(t, partnerAceKingDoubletonOppositeJack()) &&
                              atLed(t, heldCountMatchesDummy());
    // M83. Nine trumps, a long side suit of top honours with partner's ten third, partner's
    // high trumps: win, trumps planned for partner.
    if (t.tc() && t.led != tr && t.sideTrumps() == 9 && t.memoC() == 0 && longerTrumps &&
        t.level < '6' && inSuitRange(cl) && t.s(cl, 1) > kQueen && t.s(cl, 2) == kNine &&
        t.p(cl, 1) > kQueen && t.s(cl, 5) != kNoCard && partnerHoldsExactly(t, cl, 3) &&
        t.p(cl, 2) == kTen && !t.accIn(cl, kQueen) && !t.accIn(cl, kJack) && !t.safety() &&
        workHandRank(tr, 2) > kNine && t.p(tr, 2) < kJack && t.p(tr, 1) > kJack &&
        atLed(t, lacksMasterOutsideSuit(t.led, false))) {
        winOrLow(t);
        g.planSuit = tr;
        g.planSeat = t.partner;
        g.planFlag = 0;
        return true;
    }
    g.curSuit = t.led;
    // M84. Both top honours, the seat longer in trumps: the top, unless a king-queen suit
    // with partner's low doubleton or, in a small slam, a long suit of top honours waits.
    if (longerTrumps) {
        bool goOn = false;
        if (t.level < '6' && atLed(t, findSuitWithMasterForPlay(t.led)) == 0 &&
            atLed(t, seatHoldsKQx())) {
            const Suit c = g.chosenSuit;
            goOn = inSuitRange(c) && t.o(c, 1) == kNoCard && partnerHoldsExactly(t, c, 2) &&
                   t.p(c, 1) < kJack;
        }
        if (!goOn && t.level == '6') {
            goOn = inSuitRange(cl) && t.s(cl, 1) > kQueen && t.p(cl, 1) > kQueen &&
                   t.s(cl, 5) != kNoCard && partnerHoldsExactly(t, cl, 2) && t.memoC() > 1 &&
                   !t.accIn(cl, kQueen);
        }
        g.curSuit = t.led;
        if (!goOn) {
            topCard(t);
            return true;
        }
    }
    // M85. Notrump or trumps drawn, both top honours, partner without other masters: the top.
    if (t.advanced() && t.tricks == 0 && (!t.tc() || t.ta) && t.s(1) > kQueen &&
        t.p(1) > kQueen && atLed(t, partnerHasNoOtherMasters())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M86. A middle card led to partner's ace and an honour, the king out: the second card.
    if (t.tricks == 0 && t.p(1) == kAce && t.s(1) > kTen && t.s(2) != kNoCard &&
        t.p(2) > kTen && t.p(3) != kNoCard && t.w() >= kFour && t.w() <= kTen &&
        !t.acc(kKing) && (t.s(1) <= t.w() || t.w() < kTen)) {
        card(t, 2);
        return true;
    }
    // M87. The seat's jack or queen under partner's ace and jack or queen, partner long: the
    // top.
    if (!t.basic() && t.p(1) == kAce && (t.s(1) == kJack || t.s(1) == kQueen) &&
        (t.p(2) == kJack || t.p(2) == kQueen) && t.p(3) != kNoCard && t.o(1) != kKing &&
        (!t.tc() || t.ta || t.o(8) == kNoCard) && t.p(6) != kNoCard) {
        topCard(t);
        return true;
    }
    // M88. Partner's master two above the seat's top card, the card between out: unblock.
    if (partnerMaster(t) && t.summary != t.led && t.p(2) != kNoCard && t.p(1) == t.s(1) + 2 &&
        !(atLed(t, isEquivalentUp(t.s(1), t.p(2))) && t.s(2) != kNoCard) &&
        !t.acc(t.s(1) + 1) && (!t.tc() || t.ta || !atLed(t, lhoMarkInWinnerSuit()))) {
        topCard(t);
        return true;
    }
    // M89. Trumps planned with few trumps, the contract at risk, partner's master: the top.
    if (t.advanced() && t.tc() && t.memoC() > 0 && atLed(t, opponentsWouldSetWith(1, false)) &&
        t.canBeat() && atLed(t, sidePlannedTrumpSuit()) && !t.ta && t.o(tr, 2) == kNoCard &&
        partnerMaster(t) && master(t) && t.sideTrumps() < 9 &&
        (atLed(t, plannedSuitIsTrump()) || atLed(t, partnerKingJackTrumpsQueenOut()))) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M90. The seat's doubleton honour just under partner's master in the planned suit:
    // unblock, unless king-ten with five high cards between the hands and the queen out.
    if (t.advanced() && t.led != tr && t.summary != t.led && partnerMaster(t) &&
        t.s(1) == t.p(1) - 1 && t.s(3) == kNoCard && t.p(3) != kNoCard &&
        (atLed(t, sidePlannedCurrentSuit()) || atLed(t, isSuitNoted()))) {
        const bool finesse = t.s(1) == kKing && t.s(2) >= kTen &&
                             atLed(t, countPartnershipNinesOrBetter(t.led)) == 5 &&
                             !t.acc(kQueen);
        if (!finesse) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // M91. The queen led from the right into the king, trumps safe and long: win.
    if (t.tc() && t.led != tr &&
        ((t.tricks == 0 && partnerHoldsExactly(t, t.led, 1) && t.s(4) != kNoCard &&
          !m.topCards) ||
         (t.tricks >= 1 && t.p(1) == kNoCard && t.p(tr, 1) != kNoCard && !t.acc(kAce))) &&
        t.safety() && t.sideTrumps() > 8 && g.ledCardRank == kQueen && g.ledCardSuit == t.led &&
        atLed(t, lastOpponentBidByRho()) && t.s(1) == kKing && t.s(2) < kTen) {
        winOrLow(t);
        return true;
    }
    // M92. Later, partner's master sequence, the side's plan in another suit: the top card.
    if (t.tricks >= 1 && partnerMaster(t) && t.summary != t.led && t.p(2) != kNoCard &&
        t.p(2) == t.p(1) - 1 && t.s(2) != kNoCard) {
        const bool planned = planSuitFromFlags(0);
        const Suit found = g.curSuit;
        g.curSuit = t.led;
        if (planned && found != t.led) {
            card(t, 1);
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

}  // namespace

void laterMainRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    LaterReads m;
    m.lenD = atLed(t, lengthWithDummy());
    m.hiTr = atLed(t, countHighTrumpsWithPartner());
    m.topCards = atLed(t, ourSideHoldsTopCards(false));
    m.ourLevel = ourLastBidCopy()[kCallLevel];
    g.curSuit = t.led;
    if (markedSuitAndChooserRules(t, m)) return;
    if (masterCardRules(t, m)) return;
    if (runAndAceKingRules(t, m)) return;
    if (touchingPartnerRules(t, m)) return;
    if (bothTopHonoursRules(t, m)) return;
    // End of the group: nothing decided, phase two follows.
    g.curSuit = t.led;
}

}  // namespace dummy_second
