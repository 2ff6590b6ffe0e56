// Dummy playing second when East or West declares, the main group of phase one (no tenace over
// the card led): the first-trick rules for the ace or king of the suit led, the honour led
// into the seat's touching honours, then the top-card rules where the side holds the top
// cards. After the first trick the later rules follow at once.
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/second_hand/dummy_second_suit_finders.h"
#include "engine/play/second_hand/dummy_second_terms.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace dummy_second {
namespace {

// What the main rules read beside the terms, taken once.
struct MainReads {
    int lenD = 0;
    int hiTr = 0;
    bool topCards = false;
    char ourLevel = '0';
};

bool theirSuitLed(const Terms& t) {
    return theirLastBidStrainIndex() == t.led;
}

// M5's exceptions: the honour led into king-queen at the three level with no fourth card in
// either hand and few aces, or in a small slam with a long suit of top honours elsewhere.
bool kingQueenHeldBack(const Terms& t) {
    const Suit cl = t.cl();
    if (t.s(1) != kKing || t.s(2) != kQueen) return false;
    if (t.level == '3') {
        if (t.s(4) != kNoCard || t.p(4) != kNoCard) return false;
        return aceCount() < 3;
    }
    return t.level == '6' && inSuitRange(cl) && t.s(cl, 7) != kNoCard && t.s(cl, 1) > kJack &&
           atLed(t, ourSideDealtTopHonours(cl, false)) &&
           atLed(t, findSuitWithMasterForPlay(cl)) == 0;
}

// M1 to M10, at the first trick. True when a rule played.
bool firstTrickHonourRules(Terms& t, const MainReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    // M1. Slam, the opponents silent, king-high over an honour led with partner's singleton:
    // win, the suit noted.
    if (t.advanced() && t.tc() && t.tricks == 0 && t.level > '5' && t.w() > kNine &&
        t.s(1) == kKing && t.s(2) != kNoCard && t.p(2) == kNoCard &&
        !atLed(t, sidePlannedCurrentSuit()) && t.theirLevel == ' ' && !t.acc(kAce)) {
        winOrLow(t);
        g.playMemoJ = t.led;
        return true;
    }
    if (t.tricks != 0) return false;
    // M2. Slam, ace-queen over an honour led, partner's singleton, the king out: the jack from
    // ace-queen-jack, else the queen.
    if (t.level > '5' && t.w() > kNine && t.s(1) == kAce && t.s(2) == kQueen && t.canBeat() &&
        !t.acc(kKing) && cl == t.led && t.p(2) == kNoCard) {
        card(t, t.s(3) == kJack ? 3 : 2);
        return true;
    }
    // M3. Notrump, the jack led into the queen second, partner low, a short suit: win.
    if (!t.tc() && t.w() == kJack && t.s(2) == kQueen && t.p(1) < kJack && t.canBeat() &&
        ourSideFlagF() && !isOurStrongTwoBid() && m.lenD < 7) {
        winOrLow(t);
        return true;
    }
    // M4. Small slam, the queen led to the king second, partner void, solid trumps: win.
    if (t.tc() && t.level == '6' && t.w() == kQueen && t.s(2) == kKing && t.p(1) == kNoCard &&
        m.hiTr == 5 && atLed(t, findSuitMissingOnlyAce(false))) {
        winOrLow(t);
        updateTrickWinner();
        return true;
    }
    // M5. An honour led below the seat's two top cards, partner unable to beat it: the top.
    if (t.w() > kNine && t.s(1) != kNoCard && t.w() > t.p(1) && t.canBeat() && t.s(2) > t.w() &&
        !kingQueenHeldBack(t)) {
        topCard(t);
        return true;
    }
    // M6. The ace over partner's singleton honour, the right-hand opponent bid last elsewhere:
    // the ace, the suit planned.
    if (t.tc() && t.level < '6' && t.led != tr && t.s(1) == kAce && t.s(2) > kTen &&
        t.p(2) == kNoCard && t.p(1) > kTen && m.lenD > 5 && !theirSuitLed(t) && !t.acc(kKing) &&
        atLed(t, lastOpponentBidByRho())) {
        topCard(t);
        g.planSuit = t.led;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = t.led;
        return true;
    }
    const bool aceOverSingletonHonour =
        t.s(1) == kAce && t.s(2) > kTen && t.p(2) == kNoCard && t.p(1) > kTen;
    // M7. The two led in a long side suit, the ace over partner's singleton honour: the ace.
    if (aceOverSingletonHonour && t.tc() && t.ledRank() == kTwo && t.led != tr && m.lenD > 7) {
        topCard(t);
        g.playMemoL = t.led;
        return true;
    }
    // M8. The ace over partner's singleton honour below a grand slam, the king not led: win.
    if (aceOverSingletonHonour && t.level < '7' && t.w() != kKing) {
        winOrLow(t);
        return true;
    }
    // M9. The ace over partner's void, trumps planned and held safe, five high cards in a
    // short suit of partner's elsewhere: win.
    if (t.s(1) == kAce && t.tc() && t.p(1) == kNoCard && t.safety() &&
        atLed(t, sidePlannedTrumpSuit()) && t.s(2) != kNoCard && t.s(2) < kQueen &&
        !atLed(t, partnerCanWinElsewhere(false)) && atLed(t, otherSuitWithFiveHighCards())) {
        winOrLow(t);
        return true;
    }
    // M10. A low card led from the right into ace-queen-ten in a long suit, partner's
    // singleton: the queen.
    if (!m.topCards && t.s(1) == kAce && t.p(2) == kNoCard && atLed(t, lastOpponentBidByRho()) &&
        t.w() < kSeven && t.s(2) == kQueen && t.s(3) >= kTen && m.lenD >= 6) {
        card(t, 2);
        return true;
    }
    return false;
}

// M11 and M12. True when a rule played.
bool finesseElsewhereRules(Terms& t, const MainReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    // M11. Solid long trumps and a side suit to finesse for the king: the top card at a low
    // level or a short suit, else win.
    if (t.tc() && t.s(1) != kNoCard && t.sideTrumps() > 8 && m.hiTr == 5 &&
        (t.theirLevel > '3' || t.level < '6') && atLed(t, findSuitForFinesseOfKing()) &&
        !atLed(t, masterSuitWhileTrumpsOut())) {
        if (t.theirLevel < '4' || m.lenD < 6) {
            card(t, 1);
            return true;
        }
        winOrLow(t);
        t.ctx.decided = 1;
        g.curSuit = t.led;
        updateTrickWinner();
        return true;
    }
    // M12. Small slam, nine trumps missing a top honour, ace-king-jack with the queen out
    // opposite partner's singleton: the jack.
    if (t.memoC() > 0 && t.level == '6' && t.tricks == 0 && t.tc() && t.sideTrumps() == 9 &&
        !atLed(t, ourSideDealtTopHonours(tr, true)) && atLed(t, sidePlannedTrumpSuit()) &&
        !m.topCards && t.s(2) == kKing && t.s(3) == kJack && !t.acc(kQueen) &&
        t.p(2) == kNoCard && atLed(t, pickSuitSecondCardLow())) {
        card(t, 3);
        return true;
    }
    return false;
}

// M13 to M21: the ace of the suit led at the first trick over partner's short holding. True
// when a rule played.
bool firstTrickAceRules(Terms& t, const MainReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    const bool aceOverShort = t.s(1) == kAce && t.p(2) == kNoCard;
    if (t.tricks == 0 && t.tc()) {
        // M13. A game after the right-hand opponent's notrump bid, trumps loose: win with the
        // ace from four or more.
        const Suit f = atLed(t, findSuitWithMasterForPlay(t.led));
        if (!t.safety() && t.sideTrumps() > 8 && t.s(tr, 3) == kNoCard && (f == 0 || f == tr) &&
            !m.topCards && aceOverShort && t.s(2) < kQueen && t.s(4) != kNoCard &&
            t.theirStrain == 't' && atLed(t, lastOpponentBidByRho()) &&
            atLed(t, isGameContract())) {
            winOrLow(t);
            return true;
        }
        // M14. Five of a suit over their four-level bid in the suit led, partner's singleton:
        // win.
        if (t.led != tr && t.level == '5' && t.theirLevel == '4' && theirHighBidUnmarked() &&
            m.hiTr == 5 && !m.topCards && t.s(1) == kAce && theirSuitLed(t) &&
            t.p(1) != kNoCard && t.p(2) == kNoCard && m.lenD > 4 && ourSeatMark() != ' ') {
            winOrLow(t);
            return true;
        }
        // M15. Trumps safe, the ace doubleton over partner's singleton, a long side suit where
        // partner holds low cards: win.
        if (t.advanced() && t.level < '6' && t.safety() && !m.topCards && aceOverShort &&
            t.s(3) == kNoCard && inSuitRange(cl) && cl != tr && t.s(cl, 6) != kNoCard &&
            !atLed(t, ourSideDealtTopHonours(cl, true)) && t.p(cl, 2) != kNoCard &&
            t.p(cl, 1) < kJack) {
            winOrLow(t);
            return true;
        }
        // M16. Small slam, the king led into the ace, partner void, ten solid trumps and the
        // seat's three good ones: win.
        if (t.level == '6' && t.led != tr && t.s(1) == kAce && t.s(2) != kNoCard &&
            t.s(2) < kQueen && t.ledRank() == kKing && t.p(1) == kNoCard && t.sideTrumps() > 9 &&
            m.hiTr == 5 && t.holdsExactly(tr, 3) && t.s(tr, 3) > kNine) {
            winOrLow(t);
            return true;
        }
        // M17. Their suit led after their bid above the two level, six cards between the
        // hands: win, except at a doubled slam after our one-level bid.
        if (!m.topCards && aceOverShort && theirHighBidUnmarked() && t.theirLevel > '2' &&
            theirSuitLed(t) && m.lenD >= 6) {
            const char bidder = g.doubledContract[kCallLetter];
            const bool doubledSlam = g.auctionFlagG && m.ourLevel == '1' && t.level >= '6' &&
                                     (bidder == g.actingLetter || bidder == partnerLetter()) &&
                                     g.doubledContract[kCallLevel] >= '5';
            if (!doubledSlam) {
                winOrLow(t);
                return true;
            }
        }
        // M18. Trumps still out after their high competing bid over a third party's overcall:
        // win.
        if (!t.ta && !m.topCards && aceOverShort && g.overcallMark != ' ' &&
            g.overcallMark != g.actingLetter && g.overcallMark != partnerLetter() &&
            (t.theirLevel == '5' || (t.theirLevel == '4' && theirSideVulnerable()))) {
            winOrLow(t);
            return true;
        }
        // M19. The ace doubleton over partner's singleton, eleven solid trumps and partner's
        // king with low cards elsewhere: win.
        if (t.memoC() > 0 && t.level < '6' && t.advanced() && !m.topCards && t.s(1) == kAce &&
            t.s(2) != kNoCard && t.s(2) < kKing && t.s(3) == kNoCard && t.p(2) == kNoCard &&
            atLed(t, findSuitPartnerShortOrLow())) {
            const Suit c = g.chosenSuit;
            if (inSuitRange(c) && t.p(c, 1) == kKing && t.p(c, 2) < kTen &&
                t.p(c, 3) != kNoCard && t.sideTrumps() == 11 && m.hiTr == 5) {
                winOrLow(t);
                return true;
            }
        }
        g.curSuit = t.led;
        // M20. The ace over partner's short holding at trick one: the ace, except in a small
        // slam on long trumps after partner's one-level opening, the long suit led high.
        if (!m.topCards && aceOverShort) {
            const bool holdOff = t.advanced() && t.level == '6' && t.sideTrumps() > 9 &&
                                 t.theirLevel == '1' && cl == t.led && cl != tr &&
                                 t.w() > kJack && ourSeatMark() == partnerLetter() &&
                                 !atLed(t, ourSideHonoursAllWin());
            if (!holdOff) {
                topCard(t);
                return true;
            }
        }
    }
    // M21. Trumps drawn or notrump, partner's queen second elsewhere, the master here and the
    // contract safe: the top.
    if (t.advanced() && (!t.tc() || t.ta) && t.summary != t.led &&
        atLed(t, partnerQueenSecondLowSuit()) && !atLed(t, opponentsWouldSetWith(1, false)) &&
        atLed(t, holdsMasterCard())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// M22 to M36: the side's top cards and short honours. True when a rule played.
bool topCardRules(Terms& t, const MainReads& m) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const Suit cl = t.cl();
    const bool kingDoubletonUnderAce =
        t.p(1) == kAce && t.s(1) == kKing && t.s(2) != kNoCard && t.s(3) == kNoCard &&
        t.p(2) != kNoCard && t.p(3) == kNoCard;
    // M22. The king doubleton under partner's ace doubleton, partner's long queen third
    // elsewhere: win.
    if (kingDoubletonUnderAce && atLed(t, findSuitWithMasterForPlay(t.led)) == 0 &&
        atLed(t, pickShortSuitOppositeQueenThird())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // M23. With trumps, the king doubleton under partner's ace doubleton: unblock the king.
    if (t.tc() && kingDoubletonUnderAce) {
        topCard(t);
        return true;
    }
    // M24. The top cards, the seat's low three trumps, partner's long king-queen suit: the top.
    if (t.tc() && m.topCards && t.s(1) > kQueen && t.sideTrumps() > 7 && t.p(2) != kNoCard &&
        t.s(tr, 2) < kTen && t.s(tr, 3) != kNoCard &&
        atLed(t, ourSideDealtTopHonours(tr, true)) && atLed(t, memoSuitPartnerKingQueen())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M25. Small slam, the doubleton honour with the top cards, a hand without aces: the top.
    if (t.tc() && t.level == '6' && t.w() < kAce && m.topCards && t.s(1) > kQueen &&
        t.s(2) < kJack && t.s(3) == kNoCard && !t.safety() && t.sideTrumps() > 8 &&
        aceCount() == 0 && kingCount() < 2) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M26. Notrump, a nine-card suit elsewhere missing the ace and jack: the second card.
    if (!t.tc() && t.s(2) > kTen && t.p(2) > kTen && atLed(t, pickNineCardSuitWithTenNine())) {
        card(t, 2);
        return true;
    }
    g.curSuit = t.led;
    // M27. The top cards, the seat's long suit whose master waits on this one: win.
    if (m.topCards && t.s(1) > kQueen && t.s(2) != kNoCard && t.p(2) > kJack &&
        atLed(t, nextCardIsSafe()) && inSuitRange(cl) && cl != tr && t.s(cl, 5) != kNoCard &&
        t.s(cl, 4) > kNine && t.p(cl, 1) > kNine && t.p(cl, 2) == kNoCard &&
        atLed(t, findSuitWithMasterForPlay(cl)) == t.led &&
        !atLed(t, partnerCanWinElsewhere(false))) {
        winOrLow(t);
        return true;
    }
    // M28. The top cards, the seat's honour over a low card, partner's two honours: the top.
    if (m.topCards && t.s(1) > kQueen && t.s(2) < kJack && t.p(2) > kJack &&
        atLed(t, nextCardIsSafe())) {
        topCard(t);
        return true;
    }
    const bool notrumpTops = !t.tc() && m.topCards && t.s(1) > kQueen;
    // M29. Notrump, the top cards, a long suit missing the ace to plan: the top.
    if (notrumpTops && t.p(2) != kNoCard && atLed(t, planLongSuitMissingAce())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M30. Notrump, the top cards, short honours to unblock opposite length: the top.
    if (notrumpTops && t.p(2) != kNoCard && atLed(t, planShortHonoursOppositeLength())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M31. Notrump, six cards between the hands, partner's queen third opposite a singleton
    // elsewhere: the second card.
    if (notrumpTops && t.p(2) != kNoCard && t.p(2) < t.s(2) && t.s(3) != kNoCard &&
        t.s(3) < t.p(2) && m.lenD == 6 && atLed(t, noteSingletonOppositeQueenThird())) {
        card(t, 2);
        return true;
    }
    g.curSuit = t.led;
    // M32. Notrump, the top cards, no master elsewhere and partner's king second in a seven-card
    // suit: the top.
    if (t.canBeat() && notrumpTops && t.p(2) != kNoCard &&
        atLed(t, firstSideSuitBothHoldNoMaster(false)) && !atLed(t, findSuitWithMaster(false, false)) &&
        atLed(t, planSevenCardSuitAceKing())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // M33. The seat's doubleton trump below partner's top trump, partner's masters elsewhere,
    // the seat's queen second: trumps noted, the queen played.
    if (t.s(2) == kQueen && t.p(1) > kQueen && t.s(1) > kQueen && t.p(2) != kNoCard && t.tc() &&
        t.s(tr, 2) == kNoCard && t.s(tr, 1) < t.p(tr, 1) &&
        !atLed(t, findSuitWithMaster(true, false)) && atLed(t, findSuitWithMaster(false, false))) {
        g.chosenSuitMemo = tr;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        topCard(t);
        g.planSuit = t.led;
        g.planSeat = t.partner;
        g.curSuit = t.led;
        g.curCardIndex = 2;
        return true;
    }
    g.curSuit = t.led;
    // M34. An honour led below the seat's doubleton honour (not the ace), partner low: the top.
    if (t.w() > kNine && t.s(1) != kAce && t.w() < t.s(1) && t.s(3) == kNoCard &&
        t.p(1) < kJack && (!t.tc() || t.p(3) != kNoCard)) {
        topCard(t);
        return true;
    }
    // M35. The top cards and partner's singleton: win.
    if (m.topCards && t.p(2) == kNoCard) {
        winOrLow(t);
        return true;
    }
    // M36. Notrump, a low card led to ace-ten or ace-nine, partner's ten or nine, six cards
    // between the hands: the ace.
    if (!t.tc() && t.w() < kSeven && t.s(1) == kAce && t.s(2) >= kNine && t.s(2) <= kTen &&
        t.p(1) >= kNine && t.p(1) <= kTen && t.s(3) == kNoCard &&
        atLed(t, sideLengthInCurrentSuit()) == 6) {
        topCard(t);
        return true;
    }
    return false;
}

}  // namespace

void mainGroup(Terms& t) {
    AGlobal& g = sharedGlobal();
    MainReads m;
    m.lenD = atLed(t, lengthWithDummy());
    m.hiTr = atLed(t, countHighTrumpsWithPartner());
    m.topCards = atLed(t, ourSideHoldsTopCards(false));
    m.ourLevel = ourLastBidCopy()[kCallLevel];
    g.curSuit = t.led;
    if (firstTrickHonourRules(t, m)) return;
    if (finesseElsewhereRules(t, m)) return;
    if (firstTrickAceRules(t, m)) return;
    if (t.tricks == 0 && topCardRules(t, m)) return;
    g.curSuit = t.led;
    laterMainRules(t);
}

}  // namespace dummy_second
