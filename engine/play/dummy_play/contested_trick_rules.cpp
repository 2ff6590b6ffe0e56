// Dummy's play on a contested trick, mostly with the second hand winning: go up with an
// honour, duck, or let the usual choice in the suit decide, by dummy's dealt shape, the cards
// played, the level and the trick. Every contested trick left over goes to the usual choice.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_play {

namespace {

// Declarer holds exactly one card of the suit led.
bool declarerSingle(const DummyPlay& s) {
    return s.p(1) != kNoCard && s.p(2) == kNoCard;
}

// The opponents have not bid: no bidder on their last bid.
bool opponentsSilent() {
    return theirLastBid(3) == kUnset;
}

// Rules 123 to 125: notrump, the ace out and an honour gone.
bool notrumpAceOutRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (s.trumpContract || !s.canBeat() || s.declarerWinning() || acc(s, kAce) ||
        s.d(3) == kNoCard || s.x(1) < kQueen) {
        return false;
    }
    // 123. Dummy's jack or better second, the jack or lower winning: the usual choice.
    if (s.d(2) >= kJack && s.w() <= kJack) return followSuitChooser(s);
    // 124. Dummy's king, its honour played earlier, the suit noted for dummy and the right-hand
    // opponent the last bidder: the usual choice, and the suit is chosen.
    if (g.suitCardsOut[s.led][1].seat == s.dummy && lastOpponentBidByRho() &&
        planMemoBIs(s.dummy, s.led) && s.d(1) == kKing && s.x(6) != kNoCard &&
        sideCount(s) >= 10 && !lhoMarked(s)) {
        followSuitChooser(s);
        noteChosenSuit(s.led);
        return true;
    }
    // 125. Dummy's queen or better, the jack or lower winning: win cheaply.
    if (s.d(1) >= kQueen && s.w() <= kJack) return winOrLow(s);
    return false;
}

// Rules 126 to 128: dummy's master over a gap, and honour counts.
bool gapAndCountRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    // 126. Dummy's master over a gap with the card between out, winning honours elsewhere: the
    // second card, and the suit is remembered.
    if (s.canBeat() && !s.declarerWinning() && s.ws() != s.trumps &&
        (!s.trumpContract || s.dIn(s.trumps, 1) == kNoCard) && master(s) &&
        s.d(1) == s.d(2) + 2 && !acc(s, s.d(2) + 1) &&
        (atLed(s), pickSuitWithWinningHonours(false)) != kNoSuit && s.w() < s.d(2) &&
        masterElsewhere(s, s.led) != kNoSuit) {
        atLed(s);
        if (recordCard(s, 2)) {
            g.playMemoI = s.led;
            return true;
        }
    }
    atLed(s);
    // 127. 3NT, dummy's king-high doubleton opposite declarer's top honour and jack, seven
    // honour points played: win cheaply.
    if (!s.trumpContract && s.d(1) >= kKing && s.x(4) == kNoCard && s.d(2) != kNoCard &&
        s.d(2) != kQueen && s.dealt(3) == kNoCard && s.p(1) >= kKing && s.p(2) == kJack &&
        withDummy(s) == 7 && !acc(s, kQueen) && s.level == 3 &&
        ledSuitHonourPointsPlayed() == 7 && (atLed(s), pickSuitByHonourCombination(false))) {
        return winOrLow(s);
    }
    atLed(s);
    if (!s.canBeat() || s.declarerWinning()) return false;
    // 128. Trumps placed, K-J with the ace and queen out under a bid on the right: the jack.
    if (s.accounted && s.ws() != s.trumps && s.w() < s.d(2) && s.d(1) == kKing &&
        s.d(2) == kJack && s.x(4) == kNoCard && s.p(1) != kNoCard && !acc(s, kAce) &&
        !acc(s, kQueen) && lastOpponentBidByRho() && oppSet(s, 2)) {
        atLed(s);
        if (recordCard(s, 2)) return true;
    }
    return false;
}

// Rules 129 to 132: the second hand winning early in the suit, by dummy's dealt shape.
bool dealtShapeRules(DummyPlay& s) {
    if (!s.canBeat() || s.declarerWinning()) return false;
    // 129. The opponents silent, a six-card fit of dummy's three and declarer's queen or
    // better, the ace and jack out: win cheaply.
    if (s.x(3) == kNoCard && opponentsSilent() && s.w() >= kTen && !acc(s, kAce) &&
        s.d(1) >= kQueen && s.p(1) >= kQueen && s.dealt(3) != kNoCard &&
        s.dealt(4) == kNoCard && withDummy(s) == 6 && !acc(s, kJack)) {
        return winOrLow(s);
    }
    // 130. Notrump, the opponents silent, dummy dealt K-Q-x-x, the ace out: win cheaply.
    if (!s.trumpContract && s.x(3) == kNoCard && opponentsSilent() && s.dealt(1) == kKing &&
        s.dealt(2) == kQueen && s.dealt(4) != kNoCard && s.dealt(5) == kNoCard &&
        !acc(s, kAce) && withDummy(s) == 8 && !(acc(s, kJack) && acc(s, kTen))) {
        return winOrLow(s);
    }
    // 131. Dummy dealt K-J over declarer's low cards, one more trick not enough: the jack.
    if (s.level <= 5 && s.dealt(1) == kKing && s.dealt(2) == kJack && s.p(1) <= kNine &&
        s.x(3) == kNoCard && s.w() < s.d(2) && !makes(s, 1)) {
        atLed(s);
        if (recordCard(s, 2)) return true;
    }
    // 132. Notrump, dummy dealt five with the king second, the queen and jack out, no master
    // elsewhere: win cheaply.
    if (!s.trumpContract && s.x(3) == kNoCard && s.dealt(5) != kNoCard && s.dealt(2) == kKing &&
        !acc(s, kQueen) && !acc(s, kJack) && s.p(2) != kNoCard &&
        masterElsewhere(s, s.led) == kNoSuit) {
        return winOrLow(s);
    }
    return false;
}

// Rules 133 to 135: dummy's long suit opposite declarer's singleton.
bool longSuitSingletonRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.canBeat() || s.declarerWinning() || !declarerSingle(s)) return false;
    // 133. Notrump, or a side suit with the trumps placed: dummy's long suit with its master
    // and no other master: win cheaply.
    if ((!s.trumpContract || (s.accounted && s.led != s.trumps)) &&
        s.led == g.countedLongestSuit && master(s) &&
        (atLed(s), currentSuitLengthAtDeal()) >= 6 && masterElsewhere(s, s.led) == kNoSuit &&
        s.x(6) != kNoCard && (sideCount(s) <= 11 || lhoMarked(s))) {
        return winOrLow(s);
    }
    // 134 and 135. 3NT, dummy's five-card suit with the jack or ten third, the second hand's
    // suit led, a master elsewhere: win cheaply.
    if (s.trumpContract || s.level != 3 || s.dealt(4) > kEight || s.dealt(5) == kNoCard ||
        s.led != s.second().suit || s.x(3) != kNoCard || masterElsewhere(s, s.led) == kNoSuit) {
        return false;
    }
    if (s.dealt(3) == kJack && !acc(s, kAce)) return winOrLow(s);
    if (s.w() >= kQueen && s.dealt(3) == kTen && !(acc(s, kKing) && acc(s, kQueen))) {
        return winOrLow(s);
    }
    return false;
}

// Rules 136 and 137: dummy's two suits, and the last card out of its long suit.
bool twoSuitsAndLastCardRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.canBeat() || s.declarerWinning()) return false;
    // 136. Dummy holds two suits, none for declarer to cash, honours winning elsewhere: the top
    // card.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if ((atLed(s), longSuitsPattern(a, b)) && !(atLed(s), findSuitToCashOrEstablish(false)) &&
        (atLed(s), otherSuitHonoursAllWin())) {
        atLed(s);
        if (playCard(s, 1)) return true;
    }
    atLed(s);
    // 137. Dummy's long suit with one card out, declarer's singleton, no master elsewhere: win
    // cheaply unless the winning card sits just under dummy's second.
    if (s.ntOrAccounted() && s.led == g.countedLongestSuit && master(s) &&
        masterElsewhere(s, s.led) == kNoSuit && declarerSingle(s) && sideCount(s) == 12 &&
        !ourSideDealtTopHonours(s.led, false) && !isEquivalentUp(s.w(), s.d(2))) {
        return winOrLow(s);
    }
    return false;
}

// Rules 138 to 142: plan records, dummy's long suits in notrump, and the opponents' bids.
bool planAndLongSuitRules(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.canBeat()) return false;
    // 138. Advanced: declarer's low lead noted, dummy dealt the nine second with the king gone:
    // finesse the nine over the second hand's low card.
    const NorthPlanRecord& plan = g.northPlanRecord;
    if (s.advanced() && s.ntOrAccounted() && plan.seat == s.declarer && plan.suit == s.led &&
        plan.firstMark == 'L' && plan.secondMark == 'L' && s.dealt(2) == kNine &&
        s.d(plan.count) == kNine && s.d(3) != kNoCard && s.x(1) == kKing && s.x(2) <= kEight &&
        s.second().rank <= kEight && s.second().suit == s.led && s.second().rank < s.d(2) &&
        withDummy(s) == 8 && !acc(s, kQueen) && !acc(s, kTen) &&
        (!s.declarerWinning() || s.w() != kKing) && !oppSet(s, 1)) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    atLed(s);
    if (s.declarerWinning()) return false;
    // 139. Notrump, dummy's five-card long suit, its honours winning, the second hand's card
    // just under dummy's top: win cheaply.
    if (!s.basic() && !s.trumpContract && s.led == g.countedLongestSuit &&
        s.dealt(5) != kNoCard && master(s) && masterElsewhere(s, s.led) == kNoSuit &&
        declarerSingle(s) && s.w() + 1 == s.d(1) && s.x(2) >= kTen && s.x(3) == kNoCard &&
        s.d(3) >= kTen && honoursAllWin(s)) {
        return winOrLow(s);
    }
    atLed(s);
    // 140. Over the opponents' two-level opening in another suit, a planned nine-card fit
    // with the queen out: dummy's second card.
    if (lastOpponentBidByLho() && ourSideFlagF() && !isTheirStrongTwoBid() &&
        theirLastBidStrainIndex() != s.led && (atLed(s), sidePlannedCurrentSuit()) &&
        withDummy(s) >= 9 && master(s) && !acc(s, kQueen) && s.d(2) >= kTen) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    atLed(s);
    const bool lowNotrump = !s.trumpContract && !s.basic() && s.level <= 3;
    // 141. Notrump part-score, dummy's long suit with its master and a master elsewhere,
    // dummy void in a side suit: win cheaply.
    if (lowNotrump && s.w() <= kNine && s.led == g.countedLongestSuit && s.dealt(5) != kNoCard &&
        master(s) && masterElsewhere(s, s.led) != kNoSuit && declarerSingle(s) &&
        s.x(6) != kNoCard && s.x(7) == kNoCard && s.d(4) >= kEight && withDummy(s) >= 8 &&
        !lhoMarked(s) && (atLed(s), pickSideSuitSeatIsVoidIn()) && !oppSet(s, 1)) {
        return winOrLow(s);
    }
    atLed(s);
    // 142. 3NT at trick five in the chosen suit, the queen out, dummy void in a suit ten cards
    // of which have gone, eight tricks in: the second card.
    if (lowNotrump && s.tricks == 4 && s.level == 3 && s.w() < s.d(2) && s.d(2) >= kNine &&
        s.led == g.chosenSuitMemo && g.suitChoiceFlags[1] && s.x(6) != kNoCard &&
        s.x(7) == kNoCard && !acc(s, kQueen) && withDummy(s) == 8 && !lhoMarked(s) &&
        (atLed(s), pickSideSuitSeatIsVoidIn()) && s.xIn(g.chosenSuit, 10) != kNoCard &&
        makes(s, 8)) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    atLed(s);
    return false;
}

// Rules 143 and 144: trump contracts below slam, the second hand winning.
bool trumpPartScoreRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (!s.trumpContract || s.level > 5 || !s.canBeat() || s.declarerWinning()) return false;
    // 143. A nine-card trump fit, declarer's master elsewhere in a suit dummy holds without
    // its master, dummy's queen or king with the ten over a played honour: the ten.
    if (!s.basic() && g.trumpSafetyFlag && g.planTrickTarget == 9 &&
        (atLed(s), findSideSuitWithMaster(s.led)) == kNoSuit &&
        !(atLed(s), lacksMasterOutsideSuit(s.led, true))) {
        const Suit y = g.chosenSuit;
        if (s.pIn(y, 1) != kNoCard && s.dIn(y, 1) != kNoCard &&
            !(atLed(s), partnerHonoursAllWinChosen()) && !(atLed(s), holdsMasterInSuit(y)) &&
            (s.x(1) == kQueen || s.x(1) == kKing) && s.d(1) >= kQueen && s.d(2) == kTen &&
            !acc(s, kJack) && !lhoMarked(s) &&
            findSuitOurSideTopCards(s.trumps, y) == kNoSuit) {
            atLed(s);
            if (playCard(s, 2)) return true;
        }
    }
    atLed(s);
    // 144. Trumps led in the suit noted for declarer, three high cards among ours and the
    // played: dummy's second trump.
    const PlanMemo& b = g.planMemoB;
    if (s.led == s.trumps && b.suit == s.trumps && b.seat == s.declarer && !b.flag &&
        s.w() < s.d(2) && (atLed(s), countHighCards(true, false))) {
        atLed(s);
        if (playCard(s, 2)) return true;
    }
    atLed(s);
    return false;
}

// Rule 145: trick ten of a trump game or part-score, the opponents' suit planned and gone.
bool trickTenRule(DummyPlay& s) {
    const AGlobal& g = sharedGlobal();
    if (s.tricks != 9 || !s.trumpContract || s.level > 5 || !s.accounted) return false;
    const Suit e = g.ledCardSuit;
    std::int32_t longSuit = kNoSuit;
    if (!(atLed(s), ourSideHoldsTopCards(false)) && inSuitRange(e) && e != s.trumps &&
        g.planTrickTarget > 8 && e != s.led && s.dIn(e, 1) == kNoCard && !lhoSuitMarkIn(e) &&
        opponentShowedOutOf(e) && g.planSuitCount == e && s.second().suit != s.trumps &&
        s.led != s.trumps && s.canBeat() && s.d(1) >= kQueen && !master(s) &&
        s.trumps == g.countedLongestSuit && oppSet(s, 2) && g.trumpSafetyFlag &&
        (atLed(s), findOtherSuitWithThreeHonours()) && (atLed(s), onlyOneSideSuitLeft(false)) &&
        (atLed(s), partnerLongSuitsPattern(longSuit)) && s.second().rank < s.d(1)) {
        return winOrLow(s);
    }
    atLed(s);
    return false;
}

// Rules 146 and 147: declarer's bare queen in notrump, and trumps nearly drawn.
bool lastContestedRules(DummyPlay& s) {
    if (!s.canBeat() || s.declarerWinning()) return false;
    // 146. Notrump part-score early, dummy's ace over declarer's queen, the king out: win
    // cheaply.
    if (s.level <= 3 && s.tricks <= 2 && !s.trumpContract && s.p(2) <= kNine &&
        s.d(1) == kAce && s.p(1) == kQueen && s.d(2) <= kNine && !acc(s, kKing) &&
        s.x(3) == kNoCard && s.led == s.second().suit && withDummy(s) == 7) {
        return winOrLow(s);
    }
    // 147. One trump out, ours above it, the right-hand opponent the last bidder: win cheaply.
    if (s.trumpContract && lastOpponentBidByRho() && ourSeatMark() != kUnset &&
        (atLed(s), trumpsAllOut(1)) && (atLed(s), topTrumpBeatsOpponents(false)) &&
        !(atLed(s), lhoVoidInTrumps())) {
        return winOrLow(s);
    }
    atLed(s);
    return false;
}

}  // namespace

bool contestedTrickRules(DummyPlay& s) {
    atLed(s);
    if (notrumpAceOutRules(s) || gapAndCountRules(s) || dealtShapeRules(s) || longSuitSingletonRules(s) ||
        twoSuitsAndLastCardRules(s) || planAndLongSuitRules(s) || trumpPartScoreRules(s) ||
        trickTenRule(s) || lastContestedRules(s)) {
        return true;
    }
    // The usual choice in the suit for every trick the second hand is winning and dummy can
    // beat.
    if (s.canBeat() && !s.declarerWinning()) return followSuitChooser(s);
    atLed(s);
    return false;
}

}  // namespace dummy_play
