// A defender playing second after declarer's lead: the last rules, many of them for a seat
// void in the suit led (ruffing, over-ruffing and discarding).
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_searches.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/second_hand/defender_second_terms.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace defender_second {
namespace {

void flagged(Terms& t) {
    sharedGlobal().curSuit = t.led;
    playChosenIfFlagged(t.ctx.decided);
}

// The seat's lowest trump above dummy's top trump: its slot in chosenCardIndex.
bool trumpOverDummy(const Terms& t) {
    return atLed(t, findTrumpAboveDummyTop());
}

// The seat's trumps and dummy's counted directly from the hands.
int seatTrumps(const Terms& t) {
    return t.tc() ? seatLengthIn(t.trumps) : 0;
}
int dummyTrumps(const Terms& t) {
    return t.tc() ? holdingLength(t.dummy, t.trumps) : 0;
}

// Rules 69 to 72: dummy holds a single card of the suit led and still has trumps.
void overDummysSingleton(Terms& t) {
    AGlobal& g = sharedGlobal();
    // 69. Over dummy's singleton (not the trump ace on a trump lead): the top card.
    if (!(t.trumpsLed() && t.own(1) == kAce) && t.dum(1) < t.own(1)) return topCard(t);
    if (t.trumpsLed() && t.own(2) != kNoCard && t.playedCount() >= 8) {
        // 70. Trumps nearly drawn with the seat's long suit good: the top card.
        const Suit ls = atLed(t, longestSuit());
        if (inSuitRange(ls) && atLed(t, longestSuitLength()) >= 5 && seatLengthIn(ls) >= 2 &&
            atLed(t, firstSuitBothOpponentsShowedOut()) == ls) {
            return topCard(t);
        }
        // 71. The trump ace after a game-forcing auction with the points accounted for.
        if (t.own(1) == kAce && !atLed(t, ourSideHonoursAllWin()) && t.level() == 4 &&
            atLed(t, theirTwoOverOneBit()) && atLed(t, theirSideMadeJumpBid()) &&
            g.playSeatHcp + g.bidderHcp + atLed(t, honourPointsPlayedByPartner()) == 27 &&
            t.dealt(t.trumps, 4) != kNoCard && atLed(t, pickSuitDummyIsVoidIn())) {
            return topCard(t);
        }
    }
    // 72. The king second of trumps with both dummy and partner void in the opening-lead
    // suit: the second card; otherwise a cheap card.
    const Suit ol = g.ledCardSuit;
    if (t.trumpsLed() && t.own(2) == kKing && t.playedCount() < 4 && t.level() <= 3 &&
        atLed(t, pickSuitDummyIsVoidIn()) && g.chosenSuit == ol &&
        atLed(t, pickSuitPartnerIsVoidIn()) && g.chosenSuit == ol &&
        !atLed(t, partnerTrumpMark())) {
        return cardRecorded(t, 2);
    }
    winOrLow(t);
}

// Rule 80. Over-ruff dummy with the lowest trump that beats it, not the ace, unless the seat's
// trumps are better kept for the tricks that set the contract.
bool overRuffDummy(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!trumpOverDummy(t)) return false;
    const Suit tr = t.trumps;
    const bool keep = !t.placed && atLed(t, partnerTrumpMark()) && t.own(tr, 1) > t.dum(tr, 1) &&
                      t.own(tr, 2) >= kTen && t.own(tr, 2) > t.dum(tr, 2) &&
                      t.own(tr, 3) != kNoCard && !atLed(t, dummyHoldsSuitCount(1)) &&
                      atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit &&
                      atLed(t, opponentsWouldSetWith(2, false));
    if (keep || t.own(tr, g.chosenCardIndex) == kAce) return false;
    g.chosenSuit = tr;
    takeChosenCard(t.ctx.decided);
    recordCardToPlay();
    return true;
}

enum class Step { Next, Decided, Ended };

// Rule 90. Four trumps, both void: a low card of dummy's long suit.
Step lowInLongSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ls = t.longSuit();
    if (!t.isVoid() || !t.dummyHoldsTrumps() || seatTrumps(t) < 4 || !dummyVoid(t)) {
        return Step::Next;
    }
    const bool picked =
        atLed(t, pickLowSideSuitToPlay()) || atLed(t, pickSuitWithSmallDoubletonInWorkHand());
    if (!picked || !inSuitRange(ls) || g.chosenSuit != ls || playedSlotCount(ls) >= 7) {
        return Step::Next;
    }
    g.curSuit = ls;
    if (selectLowestInSuit() == 0) {
        g.curSuit = t.led;
        return Step::Ended;
    }
    updateTrickWinner();
    t.ctx.decided = 1;
    return Step::Decided;
}

// Rule 91. Both void and the seat with a singleton: the low card of its first doubleton when
// dummy is as long there.
Step lowInDoubleton(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.isVoid() || !t.dummyHoldsTrumps() || !dummyVoid(t)) return Step::Next;
    if (atLed(t, firstSingletonSuitHeld()) == kNoSuit) return Step::Next;
    const Suit d = atLed(t, firstDoubletonSuit());
    if (!inSuitRange(d)) return Step::Ended;
    g.curSuit = d;
    if (!dummyAtLeastAsLong() || selectLowestInSuit() == 0) {
        g.curSuit = t.led;
        return Step::Ended;
    }
    updateTrickWinner();
    t.ctx.decided = 1;
    return Step::Decided;
}

// Rule 97. King-jack behind dummy's ace: the jack, the third card after a high signal, or a
// cheap card.
void kingJackBehindAce(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (t.dum(2) == kQueen) return winOrLow(t);
    const Rank first = g.playNoteTable[g.curSeat][t.led][1].rank;
    const bool high = t.reversed() ? first != kNoCard && first <= kFive : first >= kSeven;
    if (t.played(4) == kNoCard && high) return cardPlus(t, 3);
    if (t.ntOrPlaced() && t.played(2) == kNoCard && first == kNoCard && t.dum(2) < kJack &&
        t.dum(3) != kNoCard && t.own(4) == kNoCard && t.dum(4) == kNoCard) {
        return winOrLow(t);
    }
    cardPlus(t, 2);
}

// Rule 102. Behind dummy's ace with the queen or better: a cheap card in the early rounds.
bool behindDummysAce(const Terms& t) {
    if (t.basic() || !t.flagA() || t.flagB() || t.dum(1) != kAce || t.own(2) == kNoCard ||
        t.own(1) < kQueen) {
        return false;
    }
    if (!((t.played(8) == kNoCard && t.played(1) >= kQueen) ||
          (t.own(1) == kKing && t.played(4) == kNoCard))) {
        return false;
    }
    if (t.played(3) == kNoCard && !t.trumpsLed() && t.dealt(1) == kKing && t.winner() == kQueen) {
        return false;
    }
    if (t.played(4) == kNoCard) return true;
    return t.own(1) != kKing || t.played(8) != kNoCard || t.trumpsLed() || t.dum(2) >= kTen ||
           t.dum(2) == kNoCard || t.own(2) <= t.winner() || t.own(2) <= t.dum(2) ||
           t.played(2) >= kTen;
}

// Rule 107. Trumps led with the ace fourth after a notrump bid: the suit-led card, the seat's
// opening-lead suit planned for partner.
bool trumpAceFourthAfterNotrumpBid(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    if (!t.tc() || theirLastBid(static_cast<std::int32_t>(kCallStrain)) != 't') return false;
    if (!t.flagA() || t.flagB() || !t.trumpsLed() || t.own(1) != kAce || t.own(4) == kNoCard) {
        return false;
    }
    if (!inSuitRange(ol) || ol == t.led || t.dealt(ol, 3) < kJack || workHandLength(ol) > 4) {
        return false;
    }
    if (atLed(t, dummyOriginalLengthOf(ol)) > 4 || !t.seatMadeOpeningLead()) return false;
    suitLedCard(t);
    g.leadMemo = ol;
    g.defencePlanSuit = ol;
    g.defencePlanSeat = t.partner;
    return true;
}

// Rule 108. Early, partner the last bidder with a suit the seat holds: cash the top card.
bool cashBeforePartnersSuit(const Terms& t) {
    if (!t.tc() || t.tricks >= 5 || t.placed || t.ours[kCallLetter] != atLed(t, partnerLetter())) {
        return false;
    }
    const Suit ps = atLed(t, partnerRecordedSuit());
    if (!inSuitRange(ps) || seatLengthIn(ps) == 0) return false;
    if (t.own(1) <= t.winner() || t.own(1) <= t.dum(1)) return false;
    const int highest = strainIndex(atLed(t, ourHighestSuitBid()));
    const int last = atLed(t, ourLastBidStrainIndex());
    return (highest > 0 && highest != t.led) || (last > 0 && last != t.led);
}

// Rule 121. Discard the seat's single card of dummy's long suit when it is below dummy's top,
// unless partner's recorded suit is that suit.
bool discardSingleInLongSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ls = t.longSuit();
    if (!t.advanced() || !t.isVoid() || !inSuitRange(ls)) return false;
    if (t.tc() && t.dummyHoldsTrumps()) return false;
    if (seatLengthIn(ls) != 1 || t.own(ls, 1) >= t.dum(ls, 1)) return false;
    if (!isTrumpSuit(ls) && atLed(t, partnerRecordedSuit()) == ls &&
        (t.ntOrPlaced() || !atLed(t, opponentShowedOutOf(ls)))) {
        return false;
    }
    g.curSuit = ls;
    g.curCardIndex = 1;
    t.ctx.decided = 1;
    return true;
}

// Rule 127. Void: a strong suit over dummy, signalled or played cheaply.
bool strongSuitOverDummy(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.ntOrPlaced() || !t.isVoid() || !atLed(t, pickSuitHighOverDummyFour())) return false;
    g.curSuit = g.chosenSuit;
    if (t.reversed()) {
        playWinningOrLow(t.ctx.decided);
    } else {
        signalOrPlayWinningOrLow(t.ctx.decided);
    }
    if (!t.ctx.decided) g.curSuit = t.led;
    return t.ctx.decided != 0;
}

// Rules 73 to 96. Step::Ended stops the rule set without a card.
Step voidAndCoverRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool dummyOut = t.dummyHoldsTrumps() && dummyVoid(t);
    // 73. The ace over dummy's bare king: the top card.
    if (t.own(1) == kAce && atLed(t, dummyHasBareKing())) return topCard(t), Step::Decided;
    // 74. The ace over an honour led, dummy's long suit no threat: the top card.
    if (t.own(1) == kAce && t.winner() >= kJack) {
        const Suit ls = t.longSuit();
        if (!inSuitRange(ls) || isTrumpSuit(ls) || t.dum(ls, 4) <= kNine ||
            !t.tc() || t.dealt(tr, 4) == kNoCard) {
            return topCard(t), Step::Decided;
        }
    }
    const bool allSeen = atLed(t, suitAllAccountedWithOwn());
    // 75. Every other card of the suit gone, void: ruff.
    if (t.tc() && allSeen && t.flagA() && t.isVoid() && t.seatHoldsTrumps()) {
        return ruff(t), Step::Decided;
    }
    // 76. Every other card of the suit gone: the marked card.
    if (allSeen && t.flagA() && t.holds()) {
        flagged(t);
        if (t.ctx.decided) return Step::Decided;
    }
    if (t.isVoid() && dummyOut && trumpOverDummy(t)) {
        // 77. Only the ace over-ruffs dummy: the void choice.
        if (t.own(tr, g.chosenCardIndex) == kAce && voidChoice(t)) return Step::Decided;
        // 78. The trump queen with a master side suit: the void choice.
        if (t.playedCount() < 13 && atLed(t, trumpQueenWithMasterSideSuit()) && voidChoice(t)) {
            return Step::Decided;
        }
        // 79. The master trump and the master of dummy's long suit held as a doubleton below
        // dummy's second card: discard the second card there.
        const Suit ls = t.longSuit();
        if (trumpOverDummy(t) && atLed(t, holdsMasterInTrumps()) && inSuitRange(ls) &&
            atLed(t, holdsMasterInSuit(ls)) && seatLengthIn(ls) == 2 &&
            t.own(ls, 2) < t.dum(ls, 2)) {
            g.curSuit = ls;
            g.curCardIndex = 2;
            t.ctx.decided = 1;
            return Step::Decided;
        }
        // 80. Over-ruff dummy cheaply.
        if (overRuffDummy(t)) return Step::Decided;
    }
    // 81. The first doubleton, dummy able to ruff: the marked card.
    if (dummyOut && atLed(t, firstDoubletonSuit()) == t.led && t.own(1) < kKing) {
        flagged(t);
        if (t.ctx.decided) return Step::Decided;
    }
    // 82. Trumps led, king-jack behind dummy's ace, the queen led: a cheap card.
    if (t.trumpsLed() && t.own(1) == kKing && t.own(2) == kJack && t.dum(1) == kAce &&
        t.winner() == kQueen && t.played(2) == kNoCard && t.dealt(4) != kNoCard) {
        return winOrLow(t), Step::Decided;
    }
    // 83. King-jack behind dummy's ace, the queen led: the marked card.
    if (t.own(1) == kKing && t.own(2) == kJack && t.dum(1) == kAce && t.winner() == kQueen &&
        t.played(8) == kNoCard) {
        flagged(t);
        if (t.ctx.decided) return Step::Decided;
    }
    // 84. King-ten behind dummy's ace, the queen led after the jack: the marked card.
    if (!t.basic() && t.own(1) == kKing && t.own(2) == kTen && t.dum(1) == kAce &&
        t.winner() == kQueen && t.played(8) == kNoCard && t.played(2) == kJack) {
        flagged(t);
        if (t.ctx.decided) return Step::Decided;
    }
    // 85. Trumps led below the seat's master without its touching card: a cheap card.
    if (!t.basic() && t.tc() && t.tricks < 9 && t.trumpsLed() && t.master() &&
        t.own(2) != kNoCard && t.own(2) != t.own(1) - 1 && t.own(1) >= kQueen &&
        t.winner() >= kJack && t.winner() < t.own(1)) {
        return winOrLow(t), Step::Decided;
    }
    // 86. King doubleton behind dummy's ace doubleton, an honour led: a cheap card.
    if (t.count() == 2 && t.dummyCount() == 2 && t.own(1) == kKing && t.winner() >= kJack &&
        t.dum(1) == kAce && t.played(8) == kNoCard) {
        return winOrLow(t), Step::Decided;
    }
    // 87. Notrump, dummy's long suit headed by the ace, an honour led: the second card.
    if (t.nt() && t.own(3) == kNoCard && t.dealt(4) == kNoCard && t.own(2) >= kTen &&
        t.dum(1) == kAce && t.dum(2) < t.own(2) && t.own(1) >= kQueen && t.winner() >= kJack &&
        t.winner() < t.own(1) && t.led == t.longSuit() && atLed(t, dummyOriginalLength()) >= 6) {
        return cardPlus(t, 2), Step::Decided;
    }
    // 88. A short honour above an honour led: cover.
    if (t.own(3) == kNoCard && t.own(2) != kNoCard && t.own(1) >= kQueen &&
        t.winner() >= kJack && t.winner() < t.own(1) &&
        (!t.dummyMaster() || !atLed(t, isEquivalentCard(t.dum(1), t.own(1))))) {
        return topCard(t), Step::Decided;
    }
    // 89. Void, the trump queen with length under dummy's top trumps: the void choice.
    if (t.isVoid() && t.dummyHoldsTrumps() && t.own(tr, 1) == kQueen && t.own(tr, 3) != kNoCard &&
        t.played(tr, 1) < kKing && t.dum(tr, 1) >= kKing && seatTrumps(t) > dummyTrumps(t) &&
        voidChoice(t)) {
        return Step::Decided;
    }
    // 90. A low card of dummy's long suit.
    if (const Step s = lowInLongSuit(t); s != Step::Next) return s;
    // 91. A low card of the seat's first doubleton.
    if (const Step s = lowInDoubleton(t); s != Step::Next) return s;
    // 92. Late, under dummy's single trump with partner marked in trumps: a cheap card.
    if (t.tricks >= 8 && t.tc() && t.isVoid() && dummyVoid(t) && t.own(tr, 1) < t.dum(tr, 1) &&
        t.own(tr, 2) != kNoCard && dummyTrumps(t) == 1 && partnerSuitMark(tr)) {
        winOrLow(t);
        if (t.ctx.decided) return Step::Decided;
    }
    // 93. Void below dummy's top trump: the void choice.
    if (t.isVoid() && dummyOut && t.own(tr, 1) < t.dum(tr, 1) && voidChoice(t)) {
        return Step::Decided;
    }
    // 94. The ace over dummy's single honour: the top card.
    if (t.own(1) == kAce && t.dum(1) >= kJack && t.dum(2) == kNoCard) {
        return topCard(t), Step::Decided;
    }
    // 95. Dummy can beat the card and the seat can beat dummy: the planned card.
    if (t.flagB() && !t.flagA() && t.dummyHolds() && t.own(1) != kAce &&
        atLed(t, lowestBeatingCardOfActingSeat()) && (t.tc() || t.dum(2) != kNoCard)) {
        g.curSuit = t.led;
        g.curCardIndex = g.chosenCardIndex;
        t.ctx.decided = 1;
        recordCardToPlay();
        return Step::Decided;
    }
    // 96. Notrump, the ace and a second card over dummy's: the second card.
    if (t.nt() && t.flagA() && !t.flagB() && t.own(2) > t.dum(2) && t.dum(1) >= kJack &&
        t.dum(2) != kNoCard && t.own(1) == kAce && t.own(2) > t.winner()) {
        return cardRecorded(t, 2), Step::Decided;
    }
    return Step::Next;
}

// Rules 97 to 112. True when a rule decided.
bool behindDummysHonours(Terms& t) {
    const Suit ls = t.longSuit();
    // 97. King-jack behind dummy's ace.
    if (t.own(2) > t.winner() && t.own(1) == kKing && t.dum(1) == kAce && t.own(2) == kJack &&
        t.own(3) != kNoCard) {
        kingJackBehindAce(t);
        return true;
    }
    // 98. A major, king low low behind dummy's ace-jack long suit: the top card.
    if (!t.basic() && (t.led == kSpades || t.led == kHearts) && t.flagA() && !t.flagB() &&
        t.dum(1) == kAce && t.led == ls && t.dum(2) == kJack && t.own(2) <= kNine &&
        t.own(3) != kNoCard && t.played(4) == kNoCard && t.own(1) == kKing) {
        topCard(t);
        return true;
    }
    // 99. King-queen under dummy's ace, or the king late in the suit: the top card.
    if (!t.basic() && t.flagA() && t.ntOrPlaced() && !t.flagB() && t.dum(2) != kNoCard &&
        t.dummyMaster() && t.own(1) == kKing &&
        (t.own(2) == kQueen || (t.own(2) > t.dum(2) && t.played(8) != kNoCard))) {
        topCard(t);
        return true;
    }
    // 100. Notrump, a doubleton honour behind dummy's long suit: the top card.
    if (t.nt() && t.flagA() && !t.flagB() && t.dum(1) == kAce && t.own(2) <= kEight &&
        t.dum(2) == kJack && t.dum(4) == kNine && t.own(3) == kNoCard && t.own(1) >= kQueen &&
        t.played(2) == kNoCard && t.led == ls &&
        atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit) {
        topCard(t);
        return true;
    }
    // 101. Notrump, the seat's long suit behind dummy's ace after five cards.
    if (t.nt() && !t.basic() && t.flagA() && t.played(5) != kNoCard &&
        t.played(6) == kNoCard && !t.flagB() && t.dum(1) == kAce && t.own(3) >= kEight &&
        t.own(1) >= kQueen && t.dealt(5) != kNoCard) {
        if (t.winner() >= kJack && t.winner() < t.own(1)) {
            topCard(t);
        } else if (t.winner() < t.own(2)) {
            cardRecorded(t, 2);
        } else {
            winOrLow(t);
        }
        return true;
    }
    // 102. Behind dummy's ace: a cheap card.
    if (behindDummysAce(t)) {
        winOrLow(t);
        return true;
    }
    // 103. Dummy out of trumps, void: ruff.
    if (t.tc() && t.flagA() && !t.flagB() && !t.dummyHoldsTrumps() && t.isVoid() &&
        t.seatHoldsTrumps()) {
        ruff(t);
        return true;
    }
    const bool guarded = t.trumpsLed() && atLed(t, trumpHonourIsGuarded());
    // 104. Trumps led, a guarded honour with the jack behind dummy's top: a cheap card.
    if (!t.basic() && guarded && t.flagA() && !t.flagB() && t.own(1) != kAce &&
        t.own(2) == kJack && t.dum(1) >= kKing && t.dum(2) <= kNine && t.dum(3) == kNoCard &&
        (t.played(2) == kNoCard || t.tc())) {
        winOrLow(t);
        return true;
    }
    // 105. Trumps led, a guarded honour with the second card over dummy's: the second card.
    if (!t.basic() && guarded && t.flagA() && !t.flagB() && t.own(1) != kAce &&
        t.own(2) > t.dum(2) && t.own(1) < t.dum(1) && t.dum(2) != kNoCard &&
        t.winner() < t.own(2)) {
        cardRecorded(t, 2);
        return true;
    }
    // 106. Trumps led, a guarded honour under dummy's top: a cheap card.
    if (t.advanced() && guarded && t.flagA() && !t.flagB() && t.own(1) < t.dum(1) &&
        t.own(1) != kAce) {
        winOrLow(t);
        return true;
    }
    // 107. The trump ace fourth after a notrump bid.
    if (trumpAceFourthAfterNotrumpBid(t)) return true;
    // 108. Cash before partner's suit.
    if (cashBeforePartnersSuit(t)) {
        topCard(t);
        return true;
    }
    if (!t.flagA()) return false;
    if (!t.flagB()) {
        // 109. Trumps led, the top card over dummy's second without its touching card.
        if (t.trumpsLed() && t.own(1) > t.dum(2) && t.own(2) != t.own(1) - 1 &&
            t.own(2) != kNoCard) {
            winOrLow(t);
            return true;
        }
        // 110. Dummy void, no ruff to fear: the second card.
        if (dummyVoid(t) && !(t.tc() && !t.placed && t.dummyHoldsTrumps()) &&
            t.own(2) > t.winner()) {
            cardRecorded(t, 2);
            return true;
        }
    }
    // 111. Dummy void with trumps placed, or out of trumps under the seat: the suit-led card.
    if (!t.flagB() && ((dummyVoid(t) && t.ntOrPlaced()) ||
                       (!t.dummyHoldsTrumps() && t.dum(1) < t.own(1) && lateInSuit(t)))) {
        suitLedCard(t);
        return true;
    }
    // 112. Over dummy and the card led, late in the suit: the suit-led card.
    if (!t.flagB() && t.own(1) > t.dum(1) && t.own(1) > t.winner() &&
        (t.nt() || (dummyVoid(t) && t.placed) ||
         (t.dummyHolds() && (t.own(1) != kAce || !t.trumpsLed() || t.placed))) &&
        lateInSuit(t)) {
        suitLedCard(t);
        return true;
    }
    return false;
}

// Rules 113 to 138. Ends in a card unless a void seat's cheap card finds none.
void closingRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit ls = t.longSuit();
    const bool sideVoid = t.tc() && t.isVoid() && !t.trumpsLed();
    const bool winnerNotTrump = g.trickWinningCard.suit != tr;
    // 113. Void behind dummy's beatable top with the master trump: the void choice.
    if (sideVoid && t.seatHoldsTrumps() && t.winner() < t.dum(1) &&
        partnerRankIn(t.led, 1) != kNoCard && atLed(t, dummyTopCanBeBeaten()) &&
        atLed(t, holdsMasterInTrumps()) && voidChoice(t)) {
        return;
    }
    // 114 and 115. A game, the trump ace, no master elsewhere: ruff when dummy holds the master
    // with a second trump held, else the void choice.
    if (sideVoid && game(t) && !t.placed && t.tricks < 11 && winnerNotTrump &&
        t.own(tr, 1) == kAce && !atLed(t, anySuitWithMaster(false))) {
        if (t.dummyMaster() && t.own(tr, 2) != kNoCard) return ruff(t);
        if (voidChoice(t)) return;
    }
    // 116. Void, trumps over dummy's (or dummy out of trumps): ruff.
    if (sideVoid && t.seatHoldsTrumps() &&
        (!t.dummyHoldsTrumps() || t.own(tr, 1) > t.dum(tr, 1))) {
        return ruff(t);
    }
    // 117. Trumps led, dummy out of them: the top card.
    if (t.trumpsLed() && t.flagA() && !t.dummyHoldsTrumps()) return topCard(t);
    // 118. King-jack behind dummy's guarded ace, the queen led: the suit-led card.
    if (!t.basic() && t.winner() == kQueen && t.own(1) == kKing && t.own(2) == kJack &&
        t.own(3) != kNoCard && t.dum(1) == kAce && t.dum(2) != kNoCard) {
        return suitLedCard(t);
    }
    // 119. Void in partner's suit early: the void choice.
    if (sideVoid && t.seatHoldsTrumps() && t.dummyHolds() && t.played(3) == kNoCard &&
        atLed(t, partnerRecordedSuit()) == t.led && voidChoice(t)) {
        return;
    }
    // 120. Void, dummy following: ruff unless declarer's left-hand opponent is marked.
    if (sideVoid && t.seatHoldsTrumps() && t.dummyHolds() &&
        (t.placed || !atLed(t, lhoMarkInWinnerSuit()))) {
        return ruff(t);
    }
    // 121. Discard a single card of dummy's long suit.
    if (discardSingleInLongSuit(t)) return;
    // 122. A second card over dummy's second: play it.
    if (!t.basic() && t.own(2) >= kTen && !(t.dum(1) == kAce && t.own(2) == kQueen) &&
        t.dum(2) < t.own(2) && t.own(1) < t.dum(1) && t.winner() < t.own(2)) {
        return cardRecorded(t, 2);
    }
    // 123. Late, the queen behind dummy's guarded king: a cheap card.
    if (!t.basic() && t.tricks >= 7 && t.ntOrPlaced() && t.dum(2) != kNoCard &&
        t.dum(1) == kKing && t.own(1) == kQueen && t.own(2) != kNoCard && t.played(1) != kAce) {
        return winOrLow(t);
    }
    // 124. Queen third behind dummy's ace-jack-ten, a low card led, no bid by our side.
    if (t.tc() && t.advanced() && t.played(2) == kNoCard && t.own(1) >= kQueen &&
        t.count() == 3 && t.dum(1) == kAce && t.dum(2) == kJack && t.dum(3) == kTen &&
        t.led != ls && t.winner() <= kEight && atLed(t, ourLastBidStrainIndex()) < 0) {
        return suitLedCard(t);
    }
    // 125. Early, a touching doubleton in dummy's long suit without the master: the top card.
    if (t.tricks < 5 && t.winner() < t.own(1) && t.own(3) == kNoCard && t.own(2) != kNoCard &&
        t.own(2) == t.own(1) - 1 && t.dum(1) != kAce && t.played(1) != kAce && t.led == ls &&
        !t.master()) {
        return topCard(t);
    }
    // 126. Void, a high trump under dummy's: the void choice.
    if (sideVoid && t.seatHoldsTrumps() && t.dummyHoldsTrumps() && dummyVoid(t) &&
        t.own(tr, 1) < t.dum(tr, 1) && t.own(tr, 1) >= kQueen && voidChoice(t)) {
        return;
    }
    // 127. Void: a strong suit over dummy.
    if (strongSuitOverDummy(t)) return;
    // 128. The ten over a low honour led into dummy's ace-jack: the top card.
    if (t.played(4) == kNoCard && t.dum(1) == kAce && t.dum(3) == kJack &&
        (t.winner() == kEight || t.winner() == kNine) && t.own(1) == kTen && t.count() <= 4) {
        return topCard(t);
    }
    // 129. Notrump, queen third in dummy's long suit bid as a weak two: the top card.
    if (t.nt() && t.own(1) >= kQueen && t.count() == 3 && t.led == ls && t.dum(1) == kAce &&
        t.dum(2) == kJack && t.winner() < t.own(1) && t.played(3) == kNoCard &&
        (atLed(t, bidWasWeakTwoInSuit(t.led)) || atLed(t, theirRecordedStrainCode()) == t.led)) {
        return topCard(t);
    }
    // 130. A low doubleton still held: the top card.
    if (t.dealt(2) != kNoCard && t.dealt(3) == kNoCard && t.dealt(1) <= kJack && t.count() == 2 &&
        !t.trumpsLed()) {
        return cardPlus(t, 1);
    }
    // 131. Notrump, a short honour over dummy's jack second in its long suit: the top card.
    if (t.nt() && t.played(2) == kNoCard && t.led == ls && t.dum(2) < t.own(1) &&
        t.dum(3) >= kTen && t.dum(2) == kJack && t.own(3) == kNoCard) {
        return topCard(t);
    }
    // 132. The dealt king over a low card behind dummy's ace-ten, the queen led: the top card.
    if (t.tc() && t.flagA() && !t.trumpsLed() && !t.flagB() && t.dum(1) == kAce &&
        t.dum(2) == kTen && t.own(2) != kNoCard && t.played(3) == kNoCard &&
        t.dealt(1) == kKing && t.dealt(2) < kTen && t.winner() == kQueen) {
        return topCard(t);
    }
    // 133. A fresh side suit, dummy's ten fourth: the card choice by the suit led.
    if (t.advanced() && !t.trumpsLed() && !t.flagB() && t.played(2) == kNoCard &&
        t.dum(1) < kAce && t.dum(4) == kTen && t.own(2) != kNoCard && t.dealt(1) < kAce &&
        t.dealt(2) < kTen && t.winner() < kAce) {
        return finish(t, true);
    }
    // 134. A short top card over dummy, five cards gone, the side's honours not all winners.
    if ((t.ntOrPlaced() || t.dummyHolds() || !t.dummyHoldsTrumps()) && t.own(1) > t.dum(1) &&
        t.own(1) > t.winner() && t.own(3) == kNoCard && t.played(5) != kNoCard &&
        !atLed(t, ourSideHonoursAllWin())) {
        return topCard(t);
    }
    // 135. Notrump, queen under dummy's king in its long suit, a running suit to cash.
    if (t.nt() && t.advanced() && t.led == ls && t.dum(2) == kKing && t.own(2) != kNoCard &&
        t.own(1) == kQueen && atLed(t, dummyOriginalLength()) >= 6 &&
        atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit && atLed(t, pickSuitDummyIsVoidIn())) {
        const Suit u = g.chosenSuit;
        if (seatLengthIn(u) + playedSlotCount(u) == 13) return topCard(t);
    }
    // 136. A side suit declarer leads early outside dummy's long suit: the card choice.
    if (t.tc() && t.level() <= 5 && !t.trumpsLed() && t.holds() && t.played(4) == kNoCard &&
        g.currentTrick[1].seat == partnerOf(t.dummy) && t.dum(1) != kAce &&
        t.dum(3) >= kJack) {
        const Suit now = atLed(t, strictlyLongestSuitByCount());
        if (inSuitRange(now) && now != t.led) return finish(t, false);
    }
    // 137. Notrump, partner out, dummy's master with a second card below the seat's.
    if (t.advanced() && t.nt() && partnerOut(t) && t.dummyMaster() && t.dum(2) != kNoCard &&
        t.dum(2) < t.own(2)) {
        return topCard(t);
    }
    // 138. Win cheaply or play low.
    winOrLow(t);
}

}  // namespace

void lastRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    // Dummy's singleton of the suit led with trumps beside it: rules 69 to 72 end the set.
    if (t.flagA() && t.dummyHoldsTrumps() && atLed(t, dummySingletonInSuitLed())) {
        overDummysSingleton(t);
        return;
    }
    const Step step = voidAndCoverRules(t);
    if (step == Step::Decided) return;
    if (step == Step::Ended) {
        g.curSuit = t.led;
        return;
    }
    g.curSuit = t.led;
    if (behindDummysHonours(t)) return;
    g.curSuit = t.led;
    closingRules(t);
}

}  // namespace defender_second
