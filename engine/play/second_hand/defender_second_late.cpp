// A defender playing second to a trick dummy led: the seat sits between dummy and declarer,
// with partner last to play. Covering, splitting and ducking, partner's count and the seat's
// own earlier signals, and the ruffs and discards when void.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/second_hand/defender_second_hand.h"
#include "engine/play/second_hand/defender_second_terms.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace defender_second {
namespace {

bool seatFlag(const Terms& t) {
    return atLed(t, seatFlagAtCurrentSuit());
}
bool lhoMark(const Terms& t) {
    return atLed(t, lhoMarkInWinnerSuit());
}
bool even(const Terms& t) {
    return atLed(t, partnerShowedEven());
}
bool odd(const Terms& t) {
    return atLed(t, partnerShowedOdd());
}
bool partnerMadeOpeningLead(const Terms& t) {
    return sharedGlobal().leaderLetter == seatLetter(t.partner);
}
int dummyDealt(const Terms& t, Suit suit) {
    return atLed(t, dummyOriginalLengthOf(suit));
}
// The seat has ruffed the suit led before (its mark in seatSuitMarksA).
bool seatMarkAInCurrentSuit(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    return g.seatSuitMarksA[seatIndexNSEW(g.curSeat)][t.led] != 0;
}
// The opponents' last bid was declarer's (the seat's left-hand opponent here), in the strain
// of the contract with strain.
bool declarerLastBidder(const Terms& t, bool strain) {
    const AGlobal& g = sharedGlobal();
    if (theirLastBid(static_cast<std::int32_t>(kCallLetter)) != atLed(t, lhoSeatLetter())) {
        return false;
    }
    return !strain || theirLastBid(static_cast<std::int32_t>(kCallStrain)) == g.callStrain;
}
// The k-th card of the suit led, decided; recorded as the trick's winner only when it beats
// the card winning the trick.
void cardOver(Terms& t, int k) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    g.curCardIndex = k;
    t.ctx.decided = 1;
    if (t.own(k) > t.winner()) recordCardToPlay();
}
// The top card of another suit (trumps when void).
void topOf(Terms& t, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    playTopCard(t.ctx.decided);
}

// Rule 7. Notrump, partner's count shown: the top card, or the second when dummy's run
// reaches it.
bool countShownInNotrump(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (t.own(2) == kNoCard || !t.master() || t.own(1) <= t.winner() || !t.nt() || !even(t)) {
        return false;
    }
    const Rank first = inSeatRange(t.partner) ? g.signalCardTable[t.partner][t.led][1].rank : 0;
    const Rank second = inSeatRange(t.partner) ? g.signalCardTable[t.partner][t.led][2].rank : 0;
    const bool single = first >= kSix && first <= kJack && second == kNoCard;
    if (atLed(t, partnerCountSignal()) < 1 && !single) return false;
    if (t.led == t.longSuit() && t.dum(1) == kKing && t.own(1) == kAce) return false;
    int k = 1;
    if (t.flagA() && atLed(t, dummyRunEndsAboveSeatSecond())) {
        k = 2;
    } else if (t.tricks <= 5 && t.flagA() && t.led == t.longSuit() && t.dum(1) >= kJack &&
               t.winner() >= kJack && t.dum(3) != kNoCard && t.played(1) >= kQueen &&
               g.suitCardsOut[t.led][1].seat == t.dummy) {
        k = 2;
    }
    cardPlus(t, k);
    return true;
}

// Rule 8. Notrump, the seat void, the defence's plan in its opening-lead suit: cash its top
// card there unless dummy's card there is beaten by a master held back. True when it played.
bool cashPlanSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit p = g.defencePlanSuit;
    if (!t.advanced() || !t.nt() || !t.isVoid() || t.tricks > 5) return false;
    if (g.defencePlanSeat != g.curSeat || g.defencePlanFlag != 0 || !inSuitRange(p) ||
        p != g.ledCardSuit || t.own(p, 1) < kTen) {
        return false;
    }
    const bool master = atLed(t, holdsMasterInSuit(p));
    const bool singleHigh = t.dum(p, 1) >= kQueen && t.dum(p, 2) == kNoCard;
    if (master && (singleHigh || t.dum(p, 1) == t.own(p, 1) - 1)) return false;
    g.curSuit = p;
    g.curCardIndex = 1;
    updateTrickWinner();
    t.ctx.decided = 1;
    return true;
}

// Rule 11. Notrump, early, dummy's long suit with the seat holding two or more: the group
// ends the rule set.
void notrumpLongSuitGroup(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    // 11.1 An honour led after the suit's top cards, the seat's master and jack.
    if (t.winner() >= kJack && t.master() && t.own(2) >= kJack && t.played(2) >= kQueen &&
        t.played(5) != kNoCard) {
        return suitLedCard(t);
    }
    // 11.2 The jack led, the seat's queen second, six cards gone.
    if (t.winner() == kJack && t.own(2) == kQueen && t.played(6) != kNoCard) return suitLedCard(t);
    // 11.3 Normal signals: a low doubleton under dummy's honours bid by declarer.
    if (!t.reversed() && !atLed(t, highCardPlayedInSuit(kAce)) && !t.dummyMaster() &&
        t.dum(2) >= kJack && t.played(4) == kNoCard && t.own(1) <= kNine &&
        t.dealt(2) != kNoCard && t.dealt(3) == kNoCard && declarerLastBidder(t, false)) {
        return suitLedCard(t);
    }
    // 11.4 Declarer marked in the suit, the seat under dummy's top.
    if (t.played(2) >= kJack && t.dum(3) == kNoCard && atLed(t, lhoSuitMark()) &&
        t.own(1) < t.dum(1) && t.winner() < t.own(1)) {
        return suitLedCard(t);
    }
    // 11.5 Five cards gone, partner's odd count, no other ace in dummy.
    if (t.played(5) != kNoCard && t.played(6) == kNoCard && t.dum(2) >= kTen &&
        t.winner() >= kJack && t.master() && atLed(t, findDummyAceSuit(t.led, false)) == 0 &&
        t.count() + dummyDealt(t, t.led) + 5 > 11 && odd(t)) {
        return suitLedCard(t);
    }
    // 11.6 Trick two after partner's opening lead.
    if (t.tricks == 1 && inSuitRange(ol) && ol != t.led && partnerMadeOpeningLead(t)) {
        // (a) A doubleton master under dummy's queen, dummy with another ace.
        if (t.played(2) == kNoCard && t.dum(1) == kQueen && t.own(3) == kNoCard && t.master() &&
            atLed(t, findDummyAceSuit(t.led, false)) != 0 &&
            t.count() + dummyDealt(t, t.led) + 5 >= 12 && g.ledCardRank <= kSeven &&
            workHandLength(ol) <= 2 && t.dealt(ol, 1) <= kTen &&
            holdingLength(t.dummy, ol) <= 2 && t.dum(ol, 1) <= kNine) {
            return suitLedCard(t);
        }
        // (b) Partner's low major lead through the seat's king-jack, the opponents' weak
        // notrump range and the points placed.
        if ((ol == kSpades || ol == kHearts) && g.ledCardRank <= kFive &&
            t.dum(ol, 1) == kNoCard && workHandLength(ol) <= 3 && t.dealt(ol, 1) == kKing &&
            t.dealt(ol, 2) == kJack && t.played(ol, 1) == kAce && t.played(ol, 2) == kJack &&
            t.own(1) == kAce && g.playSeatHcp + g.bidderHcp + 12 > 35 &&
            theirConvention("myT12_14")) {
            return suitLedCard(t);
        }
    }
    // 11.7 After a minor and their 1NT, partner's middle lead into dummy's singleton honour:
    // the suit-led card with the seat's long major planned.
    const char strain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    const Suit ls = atLed(t, longestSuit());
    if (t.played(2) == kNoCard && t.master() &&
        (strain == 'c' || strain == 'd' || strain == 'b') &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) == 't' &&
        partnerMadeOpeningLead(t) && inSuitRange(ol) && g.ledCardRank >= kEight &&
        g.ledCardRank <= kTen && holdingLength(t.dummy, ol) == 1 && t.dum(ol, 1) >= kJack &&
        t.played(ol, 2) >= kTen && t.dealt(ol, 1) <= kSeven && atLed(t, lastOpponentBidByRho()) &&
        (ls == kSpades || ls == kHearts) && atLed(t, longestSuitLength()) >= 4 &&
        t.dealt(ls, 2) == kJack && t.dealt(ls, 1) <= kKing && t.dum(ls, 1) <= kKing) {
        suitLedCard(t);
        g.leadMemo = ls;
        g.defencePlanSuit = ls;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        return;
    }
    // 11.8 Otherwise a cheap card.
    winOrLow(t);
}

// Rules 16 to 22: covering and splitting dummy's honours. True when a rule decided.
bool coverDummysHonours(Terms& t) {
    const Rank w = t.winner();
    // 16. Dummy's ace left after a lower lead.
    if (w != kAce && t.dum(1) == kAce) {
        if (t.dum(2) == kQueen && t.own(2) == kJack) return cardPlus(t, 2), true;
        if (t.dum(2) == kQueen && t.dealt(1) == kKing && atLed(t, isEquivalentCard(kQueen, t.own(2)))) {
            return cardPlus(t, 2), true;
        }
        if (t.own(1) == kKing) return topCard(t), true;
    }
    bool toNineteen = false;
    // 17. A notrump slam, few cards gone.
    if (t.advanced() && t.nt() && t.level() >= 6 && t.played(7) == kNoCard) {
        if (w <= kNine) {
            toNineteen = true;
        } else if (t.dum(1) == kQueen && t.own(2) <= kNine && t.own(1) == kAce) {
            return winOrLow(t), true;
        }
    }
    bool toTwenty = false;
    if (!toNineteen) {
        // 18. Cover the king with the ace, the queen with ace-king; the ace led goes on.
        if (w == kKing && t.own(1) == kAce) return topCard(t), true;
        if (w == kQueen && t.own(1) == kAce && t.own(2) == kKing) return topCard(t), true;
        toTwenty = w == kAce;
    }
    // 19. King-ten over dummy's queen after the ace and jack: the ten.
    if (!toTwenty && t.played(1) == kAce && t.played(2) == kJack && t.own(1) == kKing &&
        t.own(2) == kTen && t.dum(1) == kQueen) {
        return cardOver(t, 2), true;
    }
    // 20. The ace gone: the ten behind dummy's jack, or the king; the queen once the king went.
    if (w != kAce && t.holds()) {
        if (t.played(1) == kAce && t.own(3) == kTen && t.dum(1) == kJack) return cardOver(t, 3), true;
        if (t.played(1) == kAce && t.own(1) == kKing &&
            (t.played(6) != kNoCard || t.own(3) != kNoCard || t.own(2) != kJack ||
             t.dum(1) != kQueen)) {
            return topCard(t), true;
        }
        if (w != kKing && t.played(2) == kKing && t.own(1) == kQueen) return topCard(t), true;
    }
    // 21. Ace-queen over dummy's king, a jack or lower led: split with the queen (the ten).
    if (t.own(1) == kAce && t.own(2) == kQueen && t.dum(1) == kKing && w <= kJack) {
        return cardOver(t, t.own(3) == kTen && t.dum(2) == kJack ? 3 : 2), true;
    }
    // 22. The last tricks with the master.
    if (t.tricks == 11 && t.master() && t.own(2) > w && t.dum(1) != kNoCard &&
        t.dum(1) < t.own(1) && atLed(t, suitCountsAddUp(false))) {
        return cardOver(t, 2), true;
    }
    if (t.tricks >= 11 && t.own(1) > w && t.own(1) > t.dum(1)) return topCard(t), true;
    return false;
}

// Rule 30. With a card that can beat the card led. True when a rule decided.
bool canBeatGroup(Terms& t) {
    const Rank w = t.winner();
    const bool safe = t.nt() || t.placed || (t.played(8) == kNoCard && !shownOut(t));
    // 30.1 Notrump, the master not touching dummy's top: the top card.
    if (t.nt() && t.master() && w < t.own(1) && t.own(1) != t.dum(1) + 1 &&
        (t.dum(1) == kNoCard || t.own(1) != kAce || t.dum(1) >= kKing || t.own(2) >= kKing ||
         t.played(3) != kNoCard) &&
        (t.tricks <= 5 || t.dum(2) == kNoCard || atLed(t, isEquivalentCard(t.own(1), t.dum(1))) ||
         atLed(t, isEquivalentCard(t.own(1), t.played(1))) || t.played(3) != kNoCard)) {
        return topCard(t), true;
    }
    // 30.2 A short honour under dummy's, partner out: the top card.
    if (t.own(1) >= kJack && t.own(2) <= kTen && t.own(3) == kNoCard && t.played(1) >= kJack &&
        t.played(2) <= kJack && partnerOut(t) && t.own(1) < t.dum(1)) {
        return topCard(t), true;
    }
    // 30.3 Partner out: the second card over the card led.
    if (t.own(1) >= kJack && t.own(2) <= kTen && t.played(1) >= kJack && t.played(2) <= kTen &&
        partnerOut(t) && w < t.own(2)) {
        return cardOver(t, 2), true;
    }
    // 30.4 The master and a second honour around dummy's top: the second card.
    if (t.master() && t.own(2) >= kJack && atLed(t, isEquivalentCard(t.own(1), t.dum(1))) &&
        atLed(t, isEquivalentCard(t.dum(1), t.own(2))) && w < t.own(2) && safe) {
        return cardOver(t, 2), true;
    }
    // 30.5 The master when one more trick sets the contract.
    if (t.master() && w < t.own(1) && t.set(1) && safe) return topCard(t), true;
    // 30.6 Dummy's run reaches the seat's second card: the second card.
    if (t.master() && w < t.own(2) && atLed(t, dummyRunEndsAboveSeatSecond()) &&
        t.own(1) == t.dum(1) + 1) {
        return cardOver(t, 2), true;
    }
    return false;
}

// Rule 34. The master after the ace has gone. True when a rule decided.
bool masterAfterAce(Terms& t) {
    const Rank w = t.winner();
    if (t.own(1) == t.own(2) + 1) return cardOver(t, 2), true;
    if (t.tricks >= 7 && w < t.own(2) && t.dum(1) > t.own(2) && t.dum(1) < t.own(1)) {
        if (!seatFlag(t)) return cardOver(t, 2), true;
        if (t.count() + atLed(t, playedCountInSuit(true)) + t.dummyCount() >= 14) {
            return cardOver(t, 2), true;
        }
    }
    if (t.tc() && !t.trumpsLed() && w != kAce && t.dum(3) != kNoCard && t.played(8) == kNoCard &&
        t.played(4) != kNoCard && !atLed(t, simulateTopCardPlay()) &&
        theirLastBid(static_cast<std::int32_t>(kCallLevel)) == '2' &&
        theirLastBid(static_cast<std::int32_t>(kCallStrain)) == 't') {
        return winOrLow(t), true;
    }
    const Suit ls = t.longSuit();
    if (t.trumpsLed() && t.dum(3) == kNoCard && t.played(5) == kNoCard &&
        t.played(4) != kNoCard && !atLed(t, simulateTopCardPlay()) && partnerOut(t) &&
        inSuitRange(ls) && ls != t.trumps && t.dum(ls, 6) != kNoCard && t.dum(ls, 5) == kTen &&
        atLed(t, dummyMasterSuitOtherThan(ls)) == kNoSuit) {
        sharedGlobal().curSuit = t.led;
        if (selectLowestInSuit() != 0) {
            t.ctx.decided = 1;
            return true;
        }
    }
    return topCard(t), true;
}

// Rule 35. Trumps led early after the seat's ace lead: the top card when the seat's own
// signal asked for the suit's continuation, else a cheap card.
void afterAceLead(Terms& t) {
    const AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    if (!partnerMadeOpeningLead(t)) return winOrLow(t);
    const Rank first = inSuitRange(ol) ? g.playNoteTable[g.curSeat][ol][1].rank : kNoCard;
    const Rank second = inSuitRange(ol) ? g.playNoteTable[g.curSeat][ol][2].rank : kNoCard;
    const bool top = t.reversed()
                         ? first >= kSeven && first <= kJack && second != kNoCard && second < first
                         : first <= kSix;
    if (top) return topCard(t);
    winOrLow(t);
}

// Rules 1 to 23. True when the rule set is over (with or without a card).
bool earlyRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    const Rank w = t.winner();
    // 1. The trump ace at trick three, the defence's plan in the seat's low opening lead.
    if (t.tricks == 2 && t.trumpsLed() && t.own(1) == kAce && g.ledCardRank <= kFour &&
        inSuitRange(ol) && g.defencePlanSuit == ol && g.lastTrickWinner.suit != ol &&
        g.lastTrickWinner.suit != t.trumps && g.defencePlanSeat == g.curSeat &&
        atLed(t, theirSideBidStayman())) {
        return topCard(t), true;
    }
    // 2. Three notrump at trick four, the plan in the seat's low lead, no Stayman: the top.
    if (t.level() == 3 && t.tricks == 3 && t.nt() && t.master() && g.ledCardRank <= kFive &&
        inSuitRange(ol) && g.defencePlanSuit == ol && g.defencePlanSeat == g.curSeat &&
        !atLed(t, theirSideBidStayman())) {
        return topCard(t), true;
    }
    const bool doubletonCount = t.nt() && even(t) && declarerLastBidder(t, true) && t.master() &&
                                t.own(2) != kNoCard && t.own(3) == kNoCard &&
                                t.played(8) == kNoCard &&
                                t.dummyCount() + t.playedCount() + 2 > 8;
    // 3. Notrump, partner's even count in dummy's five-card suit: a cheap card.
    if (doubletonCount && dummyDealt(t, t.led) == 5 &&
        (!atLed(t, isEquivalentUp(t.own(1), t.own(2))) || t.own(2) >= w)) {
        return winOrLow(t), true;
    }
    // 4. The same in dummy's six-card suit early, no other master in dummy: the top card.
    if (doubletonCount && t.tricks <= 4 && t.played(5) != kNoCard && dummyDealt(t, t.led) == 6 &&
        atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit) {
        return cardPlus(t, 1), true;
    }
    // 5. Late, the ace behind dummy's lone honour: a cheap card unless it sets.
    if (t.tricks >= 6 && t.own(1) == kAce && t.played(8) == kNoCard && t.dum(1) >= kQueen &&
        t.dum(2) <= kNine && (!atLed(t, simulateTopCardPlay()) || !t.set(2)) &&
        (!atLed(t, logCardPairWithDummy()) || !t.set(3))) {
        return winOrLow(t), true;
    }
    // 6. A suit contract, partner's even count, the suit nearly seen: the top card, or the
    // second with dummy's card between the seat's two.
    if (t.tc() && t.own(1) > w && even(t) && t.master() && t.played(8) == kNoCard &&
        (!shownOut(t) || t.placed) && t.count() + t.dummyCount() + t.playedCount() > 9) {
        if (t.dum(1) == t.own(1) - 1 && t.dum(1) == t.own(2) + 1) return cardRecorded(t, 2), true;
        return topCard(t), true;
    }
    // 7. Notrump, partner's count: the top card or the second.
    if (countShownInNotrump(t)) return true;
    // 8. Cash the plan suit.
    const bool toNine = !cashPlanSuit(t);
    if (!toNine) return true;
    // 9. A remembered plan to play low: the lowest card.
    if (!t.basic() && g.ewPlayPair[1] == t.led && g.ewPlayPair[2] == g.curSeat) {
        g.curSuit = t.led;
        if (selectLowestInSuit() != 0) {
            updateTrickWinner();
            t.ctx.decided = 1;
            return true;
        }
    }
    // 10. The king behind dummy's ace: the top card, or the second to keep the guard.
    if (t.ntOrPlaced() && t.own(1) == kKing && t.dum(1) == kAce) {
        if (t.nt() && t.own(2) != kNoCard && t.dum(3) == kJack && t.led == t.longSuit() &&
            !partnerOut(t) && !atLed(t, partnerEntrySuitTest())) {
            return cardRecorded(t, 2), true;
        }
        return topCard(t), true;
    }
    // 11. Notrump, early, dummy's long suit: the group ends the rule set.
    if (t.nt() && t.advanced() && t.level() <= 5 && t.tricks <= 5 && t.led == t.longSuit() &&
        t.own(2) != kNoCard) {
        notrumpLongSuitGroup(t);
        return true;
    }
    // 12. The trump plan's hold-up mark, trumps led: a cheap card.
    if (g.trumpPlanFlags[2] != 0 && t.trumpsLed() && t.flagA() && t.dummyHoldsTrumps()) {
        return winOrLow(t), true;
    }
    // 13. Three notrump, void: lead off the top of a solid suit as a signal. The picker leaves
    // the solid suit at the cursor with its top card; that is the card played, so the cursor is
    // not put back on the suit led (the seat holds none of it).
    if (t.nt() && t.level() == 3 && t.tricks <= 5 && t.isVoid() && leadTopOfSolidSuit()) {
        updateTrickWinner();
        t.ctx.decided = 1;
        return true;
    }
    // 14. A top honour led in a suit contract with the seat void: no card here.
    if (t.tc() && (w == kKing || w == kAce) && t.isVoid()) return true;
    // 15. Dummy's single low trump led: the ace.
    if (t.tc() && t.dum(t.trumps, 1) != kNoCard && t.dum(t.trumps, 2) == kNoCard &&
        t.dum(t.trumps, 1) != kKing && t.trumpsLed() && t.own(1) == kAce) {
        return topCard(t), true;
    }
    // 16 to 22. Cover and split dummy's honours.
    if (coverDummysHonours(t)) return true;
    // 23. Trumps led, four trumps behind dummy's short holding: a cheap card.
    if (t.trumpsLed() && t.own(4) != kNoCard && t.dum(3) == kNoCard && t.played(4) == kNoCard &&
        w >= kJack && t.flagA()) {
        return winOrLow(t), true;
    }
    // 24. The tenth trick, void, dummy with a master and another suit: discard the lowest of
    // the first other suit.
    if (t.tricks == 10 && t.isVoid() && dummySuitPairTest()) {
        playLowestOfFirstOtherSuit(t.ctx);
        return true;
    }
    return false;
}

// Rules 25 to 38. True when a rule decided.
bool middleRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Rank w = t.winner();
    const bool markA = seatMarkAInCurrentSuit(t);
    // 25. A suit the seat ruffed before, touching top trumps with the master: the top trump.
    if (t.tc() && !t.placed && t.isVoid() && !seatFlag(t) && markA &&
        atLed(t, holdsMasterInTrumps()) && t.own(tr, 1) == t.own(tr, 2) + 1) {
        return topOf(t, tr), true;
    }
    // 26. The same with one side suit left whose master the seat holds.
    if (t.tc() && t.isVoid() && !seatFlag(t) && markA && atLed(t, onlyOneSideSuitLeft(false))) {
        const Suit x = g.chosenSuit;
        if (atLed(t, holdsMasterInTrumps()) && inSuitRange(x) && atLed(t, holdsMasterInSuit(x))) {
            return topOf(t, tr), true;
        }
    }
    // 27. A suit the seat ruffed before: the void choice.
    if (t.isVoid() && !seatFlag(t) && t.level() <= 5 && markA && voidChoice(t)) return true;
    // 28. Dummy's last card led under the seat's master.
    if (t.flagA() && dummyVoid(t) && t.master() && w < t.own(1)) {
        const bool ntOrRuff = t.nt() || t.dummyHoldsTrumps();
        if (ntOrRuff && declarerLastBidder(t, false) &&
            theirLastBid(static_cast<std::int32_t>(kCallStrain)) == strainChar(t.led) &&
            theirSavedCallD(static_cast<std::int32_t>(kCallStrain)) == strainChar(t.led) &&
            theirSavedCallD(static_cast<std::int32_t>(kCallLevel)) == '3' &&
            atLed(t, theirSideMadeJumpBid())) {
            return winOrLow(t), true;
        }
        if (t.nt() && t.played(5) == kNoCard && !seatFlag(t) &&
            !atLed(t, lookaheadAfterCashing(false))) {
            return winOrLow(t), true;
        }
        if (ntOrRuff) return topCard(t), true;
    }
    // 29. Notrump splits behind dummy's honour.
    if (t.nt()) {
        if (t.own(1) == kAce && (t.own(2) == kJack || t.own(2) == kQueen) &&
            t.own(3) != kNoCard && t.played(1) != kKing && t.dum(1) >= kQueen &&
            t.dum(2) <= kTen && t.dum(3) == kNoCard) {
            return winOrLow(t), true;
        }
        if (t.own(2) == kKing && t.own(3) == kJack && t.dum(1) == kQueen) {
            return cardOver(t, 3), true;
        }
    }
    // 30. With a card that beats the card led.
    if (t.flagA() && canBeatGroup(t)) return true;
    const bool safeFromRuff = t.nt() || t.placed || !lhoMark(t);
    // 31. Late, the master with the suit's run behind it: the top card.
    if (t.flagA() && t.tricks >= 9 && t.master() && safeFromRuff && w < t.own(1) &&
        atLed(t, repeatLeadSuitRunTest())) {
        return topCard(t), true;
    }
    // 32. A slam, the master not touching dummy's top: the top card.
    if (t.flagA() && t.level() >= 6 && t.master() && safeFromRuff && w < t.own(1) &&
        t.own(1) != t.dum(1) + 1) {
        return topCard(t), true;
    }
    // 33. A suit the seat is marked void in: ruff.
    if (t.tc() && t.isVoid() && t.seatHoldsTrumps() && seatFlag(t)) return ruff(t), true;
    // 34. The master after the ace has gone.
    if (t.flagA() && t.master() && safeFromRuff && w < t.own(1) && t.played(1) == kAce) {
        return masterAfterAce(t);
    }
    // 35. Trumps led early after the ace was the opening lead.
    if (t.advanced() && t.trumpsLed() && t.flagA() && t.master() && t.tricks <= 4 &&
        g.ledCardRank == kAce) {
        afterAceLead(t);
        return true;
    }
    // 36. Late, dummy's card between the seat's two: the top when dummy is short of a long
    // suit pattern, else the second.
    if (t.flagA() && t.tricks >= 7 && t.master() && w < t.own(2) && t.dum(1) > t.own(2) &&
        t.dum(1) < t.own(1)) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (t.ntOrPlaced() && atLed(t, longSuitsPattern(x, y)) &&
            (t.dum(x, 1) == kNoCard || t.dum(y, 1) == kNoCard)) {
            return topCard(t), true;
        }
        return cardOver(t, 2), true;
    }
    // 37. Dummy's last trump led below the seat's guarded honour: a cheap card.
    if (t.advanced() && t.flagA() && t.trumpsLed() && !t.dummyHoldsTrumps() && w >= kJack &&
        t.own(1) <= kKing && w < t.own(1) && !t.master() && atLed(t, holdingGuardsSuit())) {
        return winOrLow(t), true;
    }
    // 38. Establishing the suit.
    if (t.flagA()) {
        const bool establish = atLed(t, canEstablishSuit());
        if (w >= kTen && t.own(1) <= kQueen && t.own(2) >= kTen && establish) {
            return topCard(t), true;
        }
        if (t.trumpsLed() && w >= kTen && t.own(1) <= kKing && establish &&
            !(w == kQueen && t.own(2) == kJack)) {
            return winOrLow(t), true;
        }
        if (t.tc() && !t.trumpsLed() && t.tricks >= 7 && t.master() && (t.placed || !lhoMark(t)) &&
            t.played(4) != kNoCard && w <= kSix && t.dum(1) < t.own(2) &&
            atLed(t, countHighCards(false, false))) {
            return topCard(t), true;
        }
        if (!t.trumpsLed() && t.master() && seatFlag(t)) {
            if (t.own(1) == t.own(2) + 1) return cardOver(t, 2), true;
            if (t.tricks <= 6 || w >= t.own(2) || t.dum(1) >= t.own(1) || t.own(2) >= t.dum(1)) {
                return topCard(t), true;
            }
            return cardOver(t, 2), true;
        }
    }
    return false;
}

// Rules 39 to 58. Step::Ended stops the rule set without a card.
enum class Step { Next, Decided, Ended };

Step laterLateRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit ls = t.longSuit();
    const Rank w = t.winner();
    const bool sideVoid = t.tc() && !t.trumpsLed() && t.isVoid();
    // 39. Partner's high-low shows trump control: the void choice.
    if (t.advanced() && sideVoid && t.dum(1) < w && t.played(8) != kNoCard &&
        t.played(3) != kQueen && atLed(t, partnerEncouragedAndTopTrump()) && voidChoice(t)) {
        return Step::Decided;
    }
    // 40. One more trick sets the contract and the trumps stop the suit: the void choice.
    if (sideVoid && t.set(1) && atLed(t, trumpHoldingIsStopper()) && voidChoice(t)) {
        return Step::Decided;
    }
    // 41. Notrump, declarer won the last trick with the card above the card led: the top.
    if (t.advanced() && t.nt() && t.flagA() && atLed(t, canEstablishSuit()) && w >= kTen &&
        g.lastTrickWinner.rank == w + 1 && g.lastTrickWinner.seat == g.currentTrick[1].seat &&
        w != t.dum(1) + 1 && !atLed(t, cardHeldOrPlayed(false, 2, w - 1))) {
        return topCard(t), Step::Decided;
    }
    // 42. A queen doubleton against dummy's unsupported long suit: the top card. The holding is
    // read as dealt, so the seat must still hold a card of the suit led: a dealt singleton queen
    // already played leaves no top card.
    if ((t.nt() || (!t.dummyHoldsTrumps() && !t.trumpsLed())) && t.played(4) == kNoCard &&
        t.dealt(1) == kQueen && t.dealt(3) == kNoCard && t.own(1) != kNoCard &&
        atLed(t, dummyLongSuitUnsupported())) {
        return topCard(t), Step::Decided;
    }
    // 43. Notrump, king third behind dummy's jack second, no master elsewhere: the top.
    if (t.nt() && t.own(1) == kKing && w <= kQueen && t.played(4) == kNoCard &&
        t.own(3) != kNoCard && t.dum(2) == kJack && dummyDealt(t, t.led) >= 4 &&
        !atLed(t, findSuitWithMaster(false, false))) {
        return topCard(t), Step::Decided;
    }
    // 44. A suit contract, ace-queen third in dummy's long suit: the top card.
    if (t.tc() && t.own(1) == kAce && w <= kKing && !t.trumpsLed() && t.played(4) == kNoCard &&
        t.own(3) != kNoCard && t.own(2) == kQueen && t.dum(1) <= kTen && t.led == ls) {
        return topCard(t), Step::Decided;
    }
    // 45. The queen second and one more trick sets: the top card.
    if (t.own(1) != kAce && t.played(2) == kNoCard && t.own(2) == kQueen && w < t.own(1) &&
        t.dum(2) != kNoCard && t.set(1)) {
        return topCard(t), Step::Decided;
    }
    // 46. Trumps led, partner's suit under dummy's master planned: the top card.
    if (t.trumpsLed() && t.playedCount() < 4 && t.master() &&
        inSuitRange(atLed(t, partnerRecordedSuit())) && !seatFlag(t) &&
        atLed(t, planPartnerSuitUnderDummyMaster())) {
        return topCard(t), Step::Decided;
    }
    // 47. Dummy in two suits and the seat over its trumps: note a singleton to discard.
    if (!t.placed && sideVoid && t.seatHoldsTrumps() && t.own(tr, 1) > t.dum(tr, 1) &&
        !atLed(t, partnerTrumpMark()) && atLed(t, dummyHoldsSuitCount(2)) &&
        atLed(t, pickSingletonSuitWithoutMaster())) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
        updateTrickWinner();
        return Step::Ended;
    }
    // 48. Trumps led below the seat's master when one trick sets: the top card.
    if (!t.placed && t.trumpsLed() && w < t.own(1) && t.master() &&
        atLed(t, opponentsWouldSetWith(1, false))) {
        return topCard(t), Step::Decided;
    }
    // 49 and 50. Over the card led with dummy's master just above.
    if (t.ntOrPlaced() && t.flagA() && w < t.own(1)) {
        const bool touching = (t.dum(1) == t.own(1) + 1 && t.own(3) == kNoCard) ||
                              (t.dum(1) == t.dum(2) + 1 && t.dum(1) == t.own(1) + 2 &&
                               t.own(4) == kNoCard);
        if (touching && t.dummyMaster()) return topCard(t), Step::Decided;
        if (t.own(3) == kNoCard && w >= kJack && !t.dummyMaster()) return topCard(t), Step::Decided;
    }
    // 51. King-jack behind dummy's queen, only low cards gone: the jack.
    if (t.played(1) <= kTen && t.own(1) == kKing && t.own(2) == kJack && t.dum(1) == kQueen) {
        return cardOver(t, 2), Step::Decided;
    }
    // 52. Void, dummy's single trump left, the seat as long as dummy in its long suit.
    if (t.tc() && t.isVoid() && t.seatHoldsTrumps() && t.dum(tr, 1) != kNoCard &&
        t.dum(tr, 2) == kNoCard && atLed(t, playedCountInSuit(true)) >= 8 && inSuitRange(ls) &&
        t.dum(ls, 1) >= kQueen && t.dum(ls, 1) < t.own(ls, 1) &&
        seatLengthIn(ls) >= dummyDealt(t, ls) && playedSlotCount(ls) == 0 && !t.dummyMaster() &&
        voidChoice(t)) {
        return Step::Decided;
    }
    // 53. A second card over an honour led, no ace in sight: the second card.
    if ((t.placed || t.played(2) == kNoCard) && w < t.own(2) && t.own(1) != kAce &&
        t.own(3) != kNoCard && t.dum(1) != kAce && t.played(1) != kAce && w >= kTen) {
        return cardOver(t, 2), Step::Decided;
    }
    // 54. The top card over a high card led after five cards.
    if ((t.placed || t.played(6) == kNoCard) && w < t.own(1) && t.own(1) != kAce &&
        t.own(2) != kNoCard && t.dum(1) != kAce && t.played(1) != kAce &&
        t.played(3) >= kTen && w >= kNine && t.played(5) != kNoCard) {
        return topCard(t), Step::Decided;
    }
    // 55. Notrump, void: the low card of a jack-headed suit planned. The question leaves that
    // card at the cursor, in the suit it took; the cursor is not put back on the suit led,
    // where the seat holds no card.
    if (t.nt() && t.tricks >= 5 && t.isVoid()) {
        g.curSuit = t.led;
        if (pickJackHeadedSuitForPlan()) {
            t.ctx.decided = 1;
            return Step::Decided;
        }
        g.curSuit = t.led;
    }
    // 56. A slam, jack fourth under an honour led: the second card.
    if (t.level() >= 6 && t.played(2) == kNoCard && t.own(4) != kNoCard && t.own(1) == kJack &&
        t.dum(1) >= kQueen && t.own(2) >= kSix && w >= kQueen) {
        g.curSuit = t.led;
        g.curCardIndex = 2;
        t.ctx.decided = 1;
        return Step::Decided;
    }
    // 57. Early in a suit contract.
    if (t.tc() && t.tricks <= 4) {
        if (t.trumpsLed() && w >= kJack && w < t.own(1) && t.played(2) == kNoCard &&
            w == t.own(2) + 1 && t.own(3) != kNoCard && t.own(3) <= kNine) {
            return winOrLow(t), Step::Decided;
        }
        if (w >= kJack && w < t.own(1) && t.dum(1) != w + 1 && t.dum(1) != w - 1 &&
            t.dum(1) < t.own(1)) {
            return topCard(t), Step::Decided;
        }
    }
    // 58. Notrump, void after an honour led: signal in an unbid suit headed by the ace.
    if (t.nt() && t.isVoid() && w >= kJack && atLed(t, findUnbidSuitHeadedBy(kAce))) {
        const Suit u = g.chosenSuit;
        if (seatLengthIn(u) >= 2) {
            g.curSuit = u;
            if (!t.reversed()) {
                signalOrPlayWinningOrLow(t.ctx.decided);
            } else if (t.own(u, seatLengthIn(u)) <= kFive) {
                playWinningOrLow(t.ctx.decided);
            }
            if (!t.ctx.decided) g.curSuit = t.led;
            return t.ctx.decided ? Step::Decided : Step::Ended;
        }
    }
    return Step::Next;
}

// Rules 59 to 76. Ends in a card except where a void seat finds none.
void closingLateRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit ol = g.ledCardSuit;
    const Rank w = t.winner();
    const bool sideVoid = t.tc() && !t.trumpsLed() && t.isVoid();
    // 59. Notrump, partner's king lead run out and the seat's low continuation: the ace, the
    // opening-lead suit planned.
    if (t.nt() && t.played(2) == kNoCard && t.own(2) != kNoCard && t.own(1) == kAce &&
        g.ledCardRank == kKing && inSuitRange(ol) && playedSlotCount(ol) == 8 &&
        t.played(ol, 1) == kAce && t.tricks >= 2 && g.trickHistory[2][1].suit == ol &&
        g.trickHistory[2][1].rank <= kFive && t.own(ol, 1) <= kJack && t.dum(ol, 1) != kQueen &&
        !atLed(t, cardHeldOrPlayed(false, 2, kQueen))) {
        topCard(t);
        g.defencePlanSuit = ol;
        g.defencePlanSeat = g.curSeat;
        return;
    }
    // 60. Notrump, the master over dummy's shortest suit kept for later: the top card.
    if (t.nt() && t.played(2) == kNoCard && t.own(2) != kNoCard &&
        (t.dealt(3) != kNoCard || t.dealt(1) <= kJack) && t.master()) {
        const Suit ss = atLed(t, shortestSuitNotTrump());
        bool noted = false;
        for (int i = 1; i <= 4; ++i) noted = noted || g.auctionSuits[i] == ss;
        if (inSuitRange(ss) && workHandLength(ss) <= 3 && holdingLength(t.dummy, ss) <= 1 &&
            playedSlotCount(ss) < 5 && !noted) {
            return topCard(t);
        }
    }
    // 61. Three notrump at trick two after partner's nine lead: cash the ace and plan the
    // seat's four-card suit with honours over dummy.
    if (t.advanced() && t.level() == 3 && t.tricks == 1 && t.nt() && t.own(2) != kNoCard &&
        t.dealt(1) == kAce && g.ledCardRank == kNine && inSuitRange(ol) && ol != t.led &&
        holdingLength(t.dummy, ol) <= 1 && t.dum(ol, 1) <= kJack && t.played(ol, 1) >= kQueen &&
        t.own(ol, 1) <= kJack && g.auctionSuits[1] == 0 && g.auctionSuits[2] == 0 &&
        g.auctionSuits[3] == 0 && g.auctionSuits[4] == 0 &&
        atLed(t, findTwoHonourSuitOverLowDummy(t.led))) {
        const Suit v = g.chosenSuit;
        if (t.own(v, 2) >= kJack && t.own(v, 3) <= kTen && seatLengthIn(v) >= 4 &&
            holdingLength(t.dummy, v) >= 4) {
            topCard(t);
            g.defencePlanSuit = v;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 1;
            return;
        }
    }
    // 62. Notrump, dummy's card the highest: the queen in a slam, else the card choice.
    if (t.nt() && t.played(2) == kNoCard && g.suitCardsOut[t.led][1].seat == t.dummy) {
        if (t.own(1) == kQueen && t.dealt(2) == kKing && t.level() >= 6) return topCard(t);
        if (t.own(2) != kNoCard && (t.dealt(3) != kNoCard || t.dealt(1) < kQueen)) {
            return finish(t, false);
        }
    }
    // 63. A weak hand's jack or ten over dummy's low cards: the top card.
    if (!t.trumpsLed() && (t.own(1) == kTen || t.own(1) == kJack) && w <= kNine &&
        t.dum(1) < t.own(1) && t.dum(2) != kNoCard && t.own(4) == kNoCard &&
        t.played(2) == kNoCard && g.bidderHcp < 3) {
        return topCard(t);
    }
    // 64. A game, the bare trump ace with a low one and dummy's master elsewhere: the void
    // choice.
    if (sideVoid && atLed(t, isGameContract()) && t.dum(tr, 1) >= kJack && t.own(tr, 1) == kAce &&
        t.own(tr, 2) <= kNine && t.own(tr, 2) != kNoCard &&
        (t.played(tr, 3) == kNoCard || t.played(tr, 1) <= kNine) && t.tricks >= 6 &&
        atLed(t, dummyMasterSuitOtherThan(tr)) != kNoSuit && voidChoice(t)) {
        return;
    }
    // 65. Late, the master whose top card runs: the top card.
    if (t.tricks >= 9 && t.master() && atLed(t, simulateTopCardPlay()) &&
        t.played(7) == kNoCard && t.dummyHolds() && !lhoMark(t)) {
        return topCard(t);
    }
    const int dealtBoth = dummyDealt(t, t.led) + workHandLength(t.led);
    // 66. The ace after five cards, partner's count placing the suit: the top card.
    if (t.own(1) == kAce && t.played(5) != kNoCard && t.played(6) == kNoCard &&
        t.played(2) >= kTen && t.dum(2) >= kTen && !lhoMark(t) &&
        ((odd(t) && dealtBoth == 8) || (even(t) && dealtBoth == 9))) {
        return topCard(t);
    }
    // 67. The king second, two cards gone, dummy's honour and length: the top card.
    if (t.own(2) == kKing && t.played(2) != kNoCard && t.played(3) == kNoCard &&
        t.dum(1) >= kJack && dealtBoth > 7) {
        return topCard(t);
    }
    // 68. Dummy's master equal to the seat's top: the top card.
    if ((t.ntOrPlaced() || t.trumpsLed()) && t.dummyMaster() &&
        atLed(t, isEquivalentCard(t.dum(1), t.own(1))) &&
        (t.played(1) != kAce || !atLed(t, isEquivalentCard(kAce, t.dum(1))))) {
        return topCard(t);
    }
    // 69. One side suit left, the master trump but not the side suit's master: the void choice.
    if (sideVoid && !t.placed && !t.dummyMaster() && atLed(t, onlyOneSideSuitLeft(false))) {
        const Suit x = g.chosenSuit;
        if (atLed(t, holdsMasterInTrumps()) && inSuitRange(x) && !atLed(t, holdsMasterInSuit(x)) &&
            t.count() + t.playedCount() <= 12 && !partnerSuitMark(t.led) && voidChoice(t)) {
            return;
        }
    }
    // 70. A part score, the seat's lone ten of trumps behind dummy's low trump: ruff with it.
    if (t.advanced() && sideVoid && t.tricks >= 8 && t.level() <= 3 && t.dealt(tr, 1) == kTen &&
        t.own(tr, 1) == kTen && atLed(t, playedCountInSuit(true)) < 4 && t.dum(tr, 1) <= kNine &&
        dummyDealt(t, tr) <= 1 && !t.placed && !atLed(t, holdsMasterInTrumps()) &&
        t.playedCount() == 13) {
        return topOf(t, tr);
    }
    // 71. Partner marked in trumps, the seat over dummy's trumps: the void choice.
    if (sideVoid && !t.placed && !atLed(t, holdsMasterInTrumps()) &&
        t.dum(tr, 1) < t.own(tr, 1) && partnerSuitMark(tr) && voidChoice(t)) {
        return;
    }
    // 72. Trumps led, the master trump over dummy's and three aces: the top card.
    if (!t.placed && t.trumpsLed() && t.flagA() && atLed(t, holdsMasterInTrumps()) &&
        t.dum(tr, 1) < t.own(tr, 1) && atLed(t, aceCount()) > 2 && theirSeatMark() != kUnset) {
        return topCard(t);
    }
    // 73. Trick three, trumps led after partner's two lead and the seat's switch: the top.
    if (t.tricks == 2 && !t.placed && t.trumpsLed() && inSuitRange(ol) && ol != tr &&
        g.ledCardRank == kTwo && partnerMadeOpeningLead(t) &&
        g.lastTrick[1].seat == g.curSeat && g.lastTrick[1].suit != ol &&
        g.lastTrick[1].suit != t.led && t.flagA() && t.master() && t.dum(tr, 1) < t.own(tr, 1)) {
        return topCard(t);
    }
    // 74. Five cards gone, the ace out, dummy's master equal to the seat's doubleton: the top.
    if ((t.ntOrPlaced() || t.trumpsLed()) && t.played(5) != kNoCard && t.played(6) == kNoCard &&
        !shownOut(t) && t.dummyMaster() && atLed(t, isEquivalentCard(t.dum(1), t.own(1))) &&
        t.played(1) == kAce && t.own(3) == kNoCard) {
        return topCard(t);
    }
    // 75. The queen behind dummy's king, early: the top card.
    if (!t.placed && t.tc() && !t.trumpsLed() && t.played(3) == kNoCard && t.dum(1) == kKing &&
        t.played(1) <= kKing && t.own(1) == kQueen) {
        return topCard(t);
    }
    // 76. Win cheaply or play low.
    winOrLow(t);
}

}  // namespace
}  // namespace defender_second

void eastWestDefenderSecondHandLate(PlayContext& ctx) {
    using namespace defender_second;
    AGlobal& g = sharedGlobal();
    if (g.currentTrick[1].rank == kNoCard || !inSuitRange(g.currentTrick[1].suit)) return;
    Terms t{ctx};
    t.partner = partnerSeat();
    t.dummy = dummySeat();
    t.led = g.currentTrick[1].suit;
    t.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    g.curSuit = t.led;
    t.tricks = completedTrickCount();
    t.placed = t.tc() && trumpsAccountedFor();
    ourLastBid(t.ours);
    g.curSuit = t.led;
    if (earlyRules(t)) return;
    g.curSuit = t.led;
    if (middleRules(t)) return;
    g.curSuit = t.led;
    const Step step = laterLateRules(t);
    if (step == Step::Decided) return;
    if (step == Step::Ended) {
        if (!t.holds()) return;
        g.curSuit = t.led;
        return;
    }
    g.curSuit = t.led;
    closingLateRules(t);
}
