// Dummy's last rules, mostly with declarer's card winning and dummy holding the suit led:
// whether dummy overtakes with an honour that sets up the suit, plays its second or third card,
// or leaves the card to the usual choice in the suit led.
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_play {

namespace {

// What the last rules read beside the terms of every rule.
struct LastTerms {
    Suit ruffed = kNoSuit;  // the first suit of dummy's an opponent is marked as ruffing
};

bool play(DummyPlay& s, int k) {
    atLed(s);
    return playCard(s, k);
}
bool record(DummyPlay& s, int k) {
    atLed(s);
    return recordCard(s, k);
}
bool chosen(DummyPlay& s) {
    atLed(s);
    if (!chooseCardWhenVoidOrSignal()) {
        atLed(s);
        return false;
    }
    takeChosenCard(s.decided);
    return true;
}
bool declarerWins(const DummyPlay& s) {
    return s.declarerWinning();
}
bool allWin(const DummyPlay& s) {
    return honoursAllWin(s);
}
// Dummy holds the master of a suit other than the suit led and trumps (declarer with
// usePartner).
bool masterInOtherSuit(const DummyPlay& s, bool usePartner) {
    atLed(s);
    const bool found = findSuitWithMaster(usePartner, false);
    atLed(s);
    return found;
}
bool cashOrEstablish(const DummyPlay& s) {
    atLed(s);
    const bool found = findSuitToCashOrEstablish(false);
    atLed(s);
    return found;
}
bool topCards(const DummyPlay& s, bool usePartner) {
    atLed(s);
    return ourSideHoldsTopCards(usePartner);
}
bool lacksAtCount(const DummyPlay& s) {
    atLed(s);
    return partnerLacksCardAtCount();
}
bool twoSuits() {
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    return longSuitsPattern(a, b);
}
bool memoBIs(const DummyPlay& s, Suit suit, bool flag) {
    const PlanMemo& b = sharedGlobal().planMemoB;
    return b.seat == s.declarer && b.suit == suit && (b.flag != 0) == flag;
}
bool memoAIs(const DummyPlay& s, Suit suit, bool flag) {
    const PlanMemo& a = sharedGlobal().planMemoA;
    return a.seat == s.declarer && a.suit == suit && (a.flag != 0) == flag;
}
bool finesseHonour(const DummyPlay& s) {
    atLed(s);
    return dummyFinesseHonourTest();
}

// 193. Declarer's high card under dummy's top of a long holding, a suit of winning honours
// elsewhere: dummy overtakes, unless the plan keeps the suit for declarer.
bool overtakeToSetUp(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Rank w = s.w();
    if (w >= s.d(1) || s.d(4) == kNoCard || w < kQueen || !declarerWins(s) || !s.ntOrAccounted()) {
        return false;
    }
    const bool plan = followsPlan(s);
    if (s.p(1) == kNoCard && plan && !allWin(s) && masterElsewhere(s, s.led) == 0) return false;
    atLed(s);
    if (pickSuitWithWinningHonours(false) == 0) return false;
    atLed(s);
    if (!plan && (isEquivalentUp(s.d(1), w) || isEquivalentUp(w, s.d(1)))) return false;
    // 1. The plan for dummy in the suit, declarer out of it: the lowest card.
    if (s.trumpsPlaced() && s.planned && s.x(3) != kNoCard && s.x(4) == kNoCard &&
        s.x(2) <= kTen && s.led != s.trumps && s.dIn(s.trumps, 1) != kNoCard && plan &&
        g.planMemoD[2] == s.dummy && g.planMemoD[1] == s.led && s.p(1) == kNoCard &&
        allWin(s)) {
        atLed(s);
        if (takeLowest(s)) return true;
    }
    // 2. Overtake with the top card, the suit noted.
    if (!record(s, 1)) return false;
    g.chosenSuitMemo = s.led;
    if (s.led == g.countedLongestSuit && s.d(2) >= kTen) g.suitChoiceFlags[1] = 1;
    return true;
}

// 193 to 203: declarer's card winning, dummy holding the suit or void in it.
bool declarerWinningFirstRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Rank w = s.w();
    if (overtakeToSetUp(s)) return true;
    atLed(s);
    // 194. Dummy's singleton with one card out and the honours all winning: the usual choice.
    if (!s.basic() && declarerWins(s) && sideCount(s) == 12 && s.d(1) != kNoCard &&
        s.d(2) == kNoCard &&
        (!s.trumpContract || !lhoMarked(s) || (s.accounted && s.led != s.trumps)) && allWin(s)) {
        return followSuitChooser(s);
    }
    // 195. Dummy void, declarer's card one above his next with the ace gone: the void choice.
    if (s.advanced() && !oppSet(s, 1) && w >= kQueen && s.ws() != s.trumps && s.trumpsPlaced() &&
        s.d(1) == kNoCard && s.led != s.trumps && declarerWins(s) && !lhoMarked(s) &&
        w == s.p(1) + 1 && s.x(1) >= kKing && s.xIn(g.chosenSuit, 2) <= kQueen && chosen(s)) {
        return true;
    }
    // 196. Declarer out of the suit with trumps, the contract at risk: the usual choice.
    if (s.trumpContract && w >= kQueen && declarerWins(s) && s.pIn(s.trumps, 1) != kNoCard &&
        s.p(1) == kNoCard && !followsPlan(s) && master(s) && oppSet(s, 1)) {
        return followSuitChooser(s);
    }
    // 197. Notrump early, the noted suit led and declarer out of it: the usual choice.
    const Suit suitD = g.playMemoSuitD;
    if (w >= kQueen && s.tricks <= 4 && declarerWins(s) && !s.trumpContract &&
        inSuitRange(suitD) && s.pIn(suitD, 1) == kNoCard && s.led == g.chosenSuitMemo &&
        suitD == s.led) {
        return followSuitChooser(s);
    }
    // 198. Declarer's king winning under dummy's ace, the queen out: the usual choice, the suit
    // noted.
    if (w == kKing && declarerWins(s) && s.ntOrAccounted() && s.planned && s.d(1) == kAce &&
        s.p(1) == kNoCard && !acc(s, kQueen) && s.x(4) == kNoCard) {
        followSuitChooser(s);
        g.chosenSuitMemo = s.led;
        return true;
    }
    // 199. A small slam, declarer's winner one above his next card: the usual choice.
    if (s.canBeat() && s.level == 6 && s.trumpsPlaced() && followsPlan(s) && w == s.p(1) + 1 &&
        declarerWins(s) && s.planned && twoSuits() && lacksAtCount(s)) {
        atLed(s);
        if (sideSuitSeatVoidPartnerHolds()) return followSuitChooser(s);
    }
    atLed(s);
    // 200. Declarer's winner one above his next card, the plan holding: win or low.
    if (s.canBeat() && followsPlan(s) && w == s.p(1) + 1 && declarerWins(s) && s.planned &&
        (!s.trumpContract || !lhoMarked(s) || s.accounted) && lacksAtCount(s)) {
        return winOrLow(s);
    }
    // 201. Dummy's eight third with the tens and better nearly all out: the usual choice.
    if (s.canBeat() && s.d(3) == kEight && s.x(3) >= kTen && w >= kQueen && declarerWins(s) &&
        s.x(6) != kNoCard && !(acc(s, kJack) && acc(s, kTen)) && s.planned &&
        (!s.trumpContract || !lhoMarked(s) || s.accounted) && !oppSet(s, 1)) {
        return followSuitChooser(s);
    }
    // 202. A slam at risk with dummy's trumps over declarer's tenace to lead: the usual choice.
    if (s.canBeat() && !s.basic() && s.led != s.trumps && oppSet(s, 2) && declarerWins(s) &&
        !s.accounted && s.trumpContract && s.level >= 6 && !sidePlannedTrumpSuit() &&
        g.planTrickTarget >= 8 && (atLed(s), planPartnerTrumpTenace())) {
        return followSuitChooser(s);
    }
    atLed(s);
    // 203. Dummy void under declarer's high card: a low singleton of a side suit.
    if (w >= kQueen && s.d(1) == kNoCard && declarerWins(s) && !lhoMarked(s) && s.planned &&
        s.trumpContract && s.x(8) == kNoCard && !(atLed(s), followSuitChoice(true))) {
        atLed(s);
        if (pickSideSingleton()) {
            const Suit single = g.chosenSuit;
            if (s.pIn(single, 1) <= kJack && s.dIn(single, 1) <= kJack) {
                g.curSuit = single;
                g.curCardIndex = 1;
                if (takeCursor(s)) return true;
            }
        }
    }
    atLed(s);
    return false;
}

// 204 to 218: notrump with declarer out of the suit, the planned suit's second card, and the
// masters elsewhere.
bool mastersElsewhereRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Rank w = s.w();
    const bool nt = !s.trumpContract;
    // 204. Declarer out of the suit with nothing to cash, a master elsewhere and declarer able
    // to win another suit: win or low.
    if (s.canBeat() && declarerWins(s) && s.p(1) == kNoCard && followsPlan(s) &&
        !cashOrEstablish(s) && nt && !lhoMarked(s) && masterInOtherSuit(s, false) &&
        (atLed(s), partnerCanWinElsewhere(false))) {
        return winOrLow(s);
    }
    atLed(s);
    // 205. The planned suit with a gap of two under dummy's top: the second card.
    if (s.ntOrAccounted() && g.playMemoSuitC > 0 && s.planned && memoBIs(s, s.led, false) &&
        master(s) && s.d(1) == s.d(2) + 2 && w < s.d(1) - 2 && s.dealt(5) != kNoCard &&
        record(s, 2)) {
        return true;
    }
    // 206. Notrump, declarer out of the suit, a master elsewhere but no winning honours: win
    // or low.
    if (nt && followsPlan(s) && s.canBeat() && declarerWins(s) && s.p(1) == kNoCard &&
        master(s) && masterInOtherSuit(s, false) &&
        (atLed(s), pickSuitWithWinningHonours(false)) == 0) {
        return winOrLow(s);
    }
    atLed(s);
    // 207. Notrump, dummy's long suit touching declarer's winner: win or low.
    if (nt && s.canBeat() && declarerWins(s) && s.p(1) == kNoCard && !cashOrEstablish(s) &&
        g.countedLongestSuit == s.led && !lhoMarked(s) && isEquivalentUp(s.d(1), w) &&
        masterInOtherSuit(s, false) && (atLed(s), countHighCards(true, false))) {
        return winOrLow(s);
    }
    atLed(s);
    // 208. Notrump, declarer out of the suit with nothing to cash: the usual choice.
    if (nt && s.canBeat() && declarerWins(s) && s.p(1) == kNoCard && !cashOrEstablish(s) &&
        !lhoMarked(s) && (allWin(s) || masterInOtherSuit(s, false))) {
        return followSuitChooser(s);
    }
    // 209. Declarer out of the suit, dummy's winning honours short: the usual choice.
    if (!(s.trumpContract && lhoMarked(s) && !s.accounted) && s.p(1) == kNoCard && master(s) &&
        allWin(s) && s.d(3) == kNoCard) {
        return followSuitChooser(s);
    }
    // 210. The planned suit with winners after this trick, dummy below declarer's card: the
    // usual choice.
    if (followsPlan(s) && (atLed(s), sidePlannedCurrentSuit()) && s.x(5) != kNoCard &&
        (atLed(s), ourSideWinnersAfterPlay()) && !lhoMarked(s) && s.x(3) == kQueen &&
        s.ntOrAccounted() && s.d(3) == kNoCard && s.d(1) < w) {
        return followSuitChooser(s);
    }
    atLed(s);
    // 211. A small slam, declarer out of the suit: win or low, planning the opening lead's
    // suit for declarer.
    const Suit opening = g.ledCardSuit;
    if (s.trumpContract && s.level == 6 && w >= kQueen && declarerWins(s) && s.p(1) == kNoCard &&
        s.accounted && allWin(s) && !masterInOtherSuit(s, false) && inSuitRange(opening) &&
        s.dIn(opening, 2) >= kEight && s.pIn(opening, 1) >= kEight &&
        s.xIn(opening, 3) >= kJack && !partnerHoldsMasterIn(opening) &&
        !holdsMasterInSuit(opening)) {
        winOrLow(s);
        notePlan(opening, s.declarer, 1);
        noteChosenSuit(opening);
        return true;
    }
    atLed(s);
    // 212. Trumps placed, declarer's high card: the usual choice while declarer is out of the
    // suit with nothing elsewhere, or dummy holds the master of a two-suited hand.
    if (w >= kQueen && declarerWins(s) && s.trumpsPlaced()) {
        const bool declarerOut =
            s.p(1) == kNoCard && allWin(s) && !masterInOtherSuit(s, false);
        bool twoSuited = false;
        if (!declarerOut && w < s.d(1) && s.dIn(s.trumps, 1) == kNoCard && master(s) &&
            twoSuits() && masterInOtherSuit(s, false)) {
            atLed(s);
            twoSuited = sideSuitSeatVoidPartnerHolds() &&
                        (!followsPlan(s) || s.d(2) == kNoCard || s.p(1) == kNoCard);
        }
        if (declarerOut || twoSuited) return followSuitChooser(s);
    }
    atLed(s);
    // 213. Trumps placed, a master elsewhere and the trumps to make: the usual choice.
    if (s.canBeat() && !followsPlan(s) && s.trumpsPlaced() && master(s) &&
        masterInOtherSuit(s, false) &&
        (makes(s, s.dummyCount(s.trumps) + 2) || makes(s, s.declarerCount(s.trumps) + 2))) {
        return followSuitChooser(s);
    }
    // 214. Declarer's plan to lead trumps: the usual choice.
    const PlanMemo& b = g.planMemoB;
    if (w >= kQueen && s.led != s.trumps && declarerWins(s) && !lhoMarked(s) && !s.accounted &&
        s.trumpContract && s.level <= 5 && s.p(2) == kNoCard && s.trumps == g.playMemoI &&
        b.suit == s.trumps && b.seat == s.declarer && b.flag) {
        return followSuitChooser(s);
    }
    // 215. Declarer's singleton winning, dummy's doubleton: the usual choice.
    if (s.level <= 5 && s.tricks <= 4 && w >= kQueen && declarerWins(s) && s.trumpContract &&
        s.led != s.trumps && s.p(1) == kNoCard && s.pIn(s.trumps, 1) != kNoCard &&
        s.d(3) == kNoCard && s.d(2) != kNoCard && s.x(7) == kNoCard && s.x(6) != kNoCard &&
        s.x(2) >= kQueen && g.planTrickTarget >= 10 && !lhoMarked(s)) {
        return followSuitChooser(s);
    }
    // 216. Notrump, dummy's A-J of the noted suit with the plan in its long suit: the top card.
    // The rule names dummy's ace as the winning card; the ace is the card played, so the
    // trick's record and the card dummy plays agree (the jack would leave the record naming a
    // card dummy kept).
    const Suit memoI = g.playMemoI;
    if (s.x(7) == kNoCard && s.p(2) < s.d(3) && s.d(1) == kAce && s.d(2) == kJack && nt &&
        inSuitRange(memoI) && s.led != memoI && s.led == g.chosenSuitMemo &&
        memoI == g.planSuit && memoI == g.countedLongestSuit && g.planSeat == s.dummy &&
        s.dIn(memoI, 5) != kNoCard && !(atLed(s), partnerCanWinElsewhere(false)) &&
        (atLed(s), ourSideDealtTopHonours(s.led, false)) && withDummy(s) >= 8) {
        return topCard(s);
    }
    atLed(s);
    // 217. Declarer's queen after his ace, the opponents' suit planned for him: the void choice.
    const TheDeckRec& topPlayed = g.suitCardsOut[s.led][1];
    if (s.accounted && declarerWins(s) && s.led != s.trumps && s.dealt(2) == kNoCard &&
        w == kQueen && s.x(1) == kAce && s.x(2) == kQueen && s.x(3) != kJack &&
        topPlayed.seat == s.declarer && s.led == g.planSuit && s.declarer == g.planSeat &&
        theirLastBidStrainIndex() == s.led && chosen(s)) {
        return true;
    }
    // 218. Dummy's master here and in a suit declarer is out of: the top card, unless the plan
    // keeps dummy's card under declarer's.
    const Suit z = masterElsewhere(s, s.led);
    if (s.canBeat() && master(s) && (!s.trumpContract || (s.accounted && s.dIn(s.trumps, 1) == kNoCard)) &&
        z > 0 && s.pIn(z, 1) == kNoCard && s.dIn(z, 1) != kNoCard &&
        !masterInOtherSuit(s, true)) {
        const int count = handHeldCount(s.led);
        const bool declarerCovers = count >= 1 && count <= 13 && s.p(count) >= s.d(1);
        if (!followsPlan(s) || s.d(2) == kNoCard || s.p(1) == kNoCard || declarerCovers) {
            return topCard(s);
        }
    }
    atLed(s);
    return false;
}

// 219 to 229: the noted suit, the top card over declarer's winner, and declarer's card in the
// suit an opponent ruffs.
bool topCardRules(DummyPlay& s, const LastTerms& t) {
    AGlobal& g = sharedGlobal();
    const Rank w = s.w();
    const bool nt = !s.trumpContract;
    // 219. Dummy void in the noted suit, the bidder on its right: the void choice.
    if (w >= kTen && s.level <= 5 && declarerWins(s) && !s.accounted && s.trumpContract &&
        s.d(1) == kNoCard && !g.playRuleFlagB && s.led == g.chosenSuitMemo &&
        g.suitChoiceFlags[1] && s.led == g.playMemoI && !lhoMarked(s) && lastOpponentBidByRho() &&
        (atLed(s), countHighCards(true, false)) && g.planMemoD[2] != s.dummy && chosen(s)) {
        return true;
    }
    atLed(s);
    // 220. Trumps controlled with one out, dummy's long suit to run: the top card.
    const Suit longest = g.countedLongestSuit;
    if (declarerWins(s) && s.trumpContract && s.canBeat() && master(s) &&
        (atLed(s), trumpsAllOut(1)) && (atLed(s), trumpControlTest()) && !oppSet(s, 1) &&
        inSuitRange(longest) && longest != s.trumps && s.dealtIn(longest, 6) != kNoCard &&
        s.pIn(longest, 1) == kNoCard && s.dIn(longest, 2) != kNoCard &&
        s.pIn(s.trumps, 2) != kNoCard && (atLed(s), partnerHasSingletonSideSuit()) &&
        holdingLength(s.dummy, longest) + playedSlotCount(longest) == 13 &&
        (atLed(s), onlyOneSideSuitLeft(true))) {
        return topCard(s);
    }
    atLed(s);
    // 221. A small slam, the left-hand opponent out of trumps, dummy's master elsewhere: the
    // top card.
    if (!s.accounted && s.trumpContract && g.planTrickTarget == 9 &&
        (atLed(s), pickSideSuitSeatIsVoidIn())) {
        const Suit ch = g.chosenSuit;
        atLed(s);
        const Suit z = masterElsewhere(s, s.led);
        if (s.pIn(ch, 1) == kNoCard && s.dealtIn(s.trumps, 5) == kNoCard && s.level == 6 &&
            s.trumps != s.led && lhoVoidInTrumps() && s.canBeat() && master(s) && !allWin(s) &&
            (atLed(s), playedCountInSuit(false)) == 7 && s.dealt(4) == kNoCard &&
            s.dIn(s.trumps, 1) <= kNine && !lhoMarked(s) && z > 0 && s.dIn(z, 4) == kNoCard &&
            s.pIn(z, 4) == kNoCard) {
            topCard(s);
            if (topCards(s, false) && s.d(1) != kNoCard) g.chosenSuitMemo = s.led;
            return true;
        }
    }
    atLed(s);
    // 222. The noted suit led, declarer out of it and short elsewhere: the top card.
    if (!s.accounted && s.trumpContract && w >= kQueen && declarerWins(s) && master(s) &&
        !g.playRuleFlagB && g.chosenSuitMemo == s.led && !lhoMarked(s) && s.p(1) == kNoCard &&
        (atLed(s), partnerHasSingletonSideSuit())) {
        const Suit ch = g.chosenSuit;
        atLed(s);
        if (!holdsMasterInSuit(ch) && !topCards(s, true) && sideFlaggedSuit() == g.ledCardSuit) {
            return topCard(s);
        }
    }
    atLed(s);
    // 223. Notrump, declarer's masters here and in his planned suit: the top card (of the
    // suit led, so only while dummy holds one).
    const PlanMemo& b = g.planMemoB;
    if (nt && w >= kQueen && declarerWins(s) && inSuitRange(b.suit) && b.suit != s.led &&
        b.seat == s.declarer && !b.flag && partnerHoldsMasterIn(b.suit) &&
        partnerHoldsMasterIn(s.led) && s.dummyCount(s.led) > 0) {
        return topCard(s);
    }
    atLed(s);
    // 224. Two trumps out, dummy's master in a suit declarer is out of: the top card, that
    // suit noted.
    if (s.trumpContract && s.canBeat() && master(s) && !allWin(s) && !topCards(s, false) &&
        (atLed(s), trumpsAllOut(2)) && s.dIn(s.trumps, 1) == kNoCard &&
        (atLed(s), pickSuitPartnerIsVoidIn())) {
        const Suit ch = g.chosenSuit;
        atLed(s);
        const bool masterThere = holdsMasterInSuit(ch);
        g.chosenSuit = ch;
        if (masterThere && honoursAllWinChosen() && !opponentShowedOutOf(ch) &&
            !(atLed(s), trumpControlTest())) {
            topCard(s);
            noteChosenSuit(ch);
            return true;
        }
    }
    atLed(s);
    // 225. The contract nearly made and a suit of dummy's to cash: the top card.
    if (s.ntOrAccounted() && s.canBeat() && master(s)) {
        const bool nearlyMade =
            makes(s, 2) || (makes(s, 3) && cashOrEstablish(s) &&
                            !(followsPlan(s) && s.d(2) != kNoCard && s.p(1) != kNoCard));
        if (nearlyMade && (atLed(s), planSuitWithSureWinner())) {
            topCard(s);
            g.trumpPlanFlags[3] = 1;
            return true;
        }
    }
    atLed(s);
    // 226. Notrump, dummy's long suit with the king out: the top card.
    if (w >= kJack && declarerWins(s) && nt && s.led == longest &&
        (atLed(s), sideLengthInCurrentSuit()) >= 7 && s.pIn(g.chosenSuit, 2) != kNoCard &&
        master(s) && s.d(2) >= kJack && !acc(s, kKing) &&
        (atLed(s), playedCountInSuit(false)) >= 3 && !oppSet(s, 1)) {
        return topCard(s);
    }
    atLed(s);
    // 227. Declarer's high card winning: win or low, unless the plan keeps dummy's long
    // suit or the long fit is at risk.
    if (w >= kQueen && declarerWins(s)) {
        const bool keepLong = g.trumpSafetyFlag && s.led == longest && s.led != s.trumps &&
                              s.p(1) == kNoCard && s.pIn(s.trumps, 1) != kNoCard && master(s);
        const bool trumpOk = !s.trumpContract || ((!lhoMarked(s) || s.accounted) && !keepLong);
        if (trumpOk && (!master(s) || withDummy(s) < 10 || !oppSet(s, 1))) return winOrLow(s);
    }
    // 228. A low card winning in the suit an opponent ruffs: the usual choice.
    if (s.canBeat() && w <= kTen && declarerWins(s) && t.ruffed == s.led && !lhoMarked(s)) {
        return followSuitChooser(s);
    }
    // 229. Declarer winning in the suit an opponent ruffs: win or low, unless dummy's honours
    // all win with nothing elsewhere.
    if (declarerWins(s) && t.ruffed == s.led) {
        const bool keep = s.ntOrAccounted() && s.canBeat() && s.p(1) == kNoCard && master(s) &&
                          masterElsewhere(s, s.led) == 0 && allWin(s);
        if (!keep) return winOrLow(s);
    }
    atLed(s);
    return false;
}

// 230 to 244: the slam finesses and the second and third cards of dummy's honours.
bool slamCardRules(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Rank w = s.w();
    const NorthPlanRecord& npr = g.northPlanRecord;
    // 230. Dummy's king second over declarer's low winner in the noted suit: win or low.
    if (!s.basic() && s.trumpContract && g.playMemoSuitC > 0 && w <= kTen &&
        s.led == g.playMemoSuitD && declarerWins(s) && s.d(2) == kKing && s.d(3) != kQueen) {
        return winOrLow(s);
    }
    // 231. Trumps led, dummy's ten fourth over declarer's small trumps: the usual choice.
    if (s.advanced() && s.trumpContract && s.led == s.trumps && s.d(4) == kTen &&
        s.p(1) <= kNine && g.playMemoSuitC > 0 && w <= kJack && declarerWins(s) && s.canBeat()) {
        return followSuitChooser(s);
    }
    // 232. Dummy void and every card of the suit placed: the void choice.
    if (!s.basic() && declarerWins(s) && s.d(1) == kNoCard &&
        (atLed(s), allCardsOfSuitAccounted()) && s.ntOrAccounted() && chosen(s)) {
        return true;
    }
    atLed(s);
    // 233. Declarer's low lead noted for this suit, dummy's dealt honour doubleton: win or low.
    if (s.advanced() && s.trumpContract && declarerWins(s) && npr.seat == s.declarer &&
        npr.suit == s.led && npr.firstMark == 'L' && npr.secondMark == 'L' &&
        s.dealt(1) >= kKing && s.dealt(3) == kNoCard && s.dealt(2) != kNoCard &&
        s.x(1) == kTen) {
        return winOrLow(s);
    }
    // 234. A slam's trumps with a gap of two under dummy's top, the contract at risk: win or
    // low over declarer's card just below, else the second card.
    if (s.level >= 6 && s.trumpContract && s.d(1) == s.d(2) + 2 && !acc(s, s.d(1) - 1) &&
        s.led == s.trumps && s.d(1) != kNoCard && oppSet(s, 1) && g.playMemoSuitC > 0 &&
        (atLed(s), sideLengthInCurrentSuit() + playedCountInSuit(true)) <= 11 && master(s)) {
        if (declarerWins(s) && s.d(2) == w + 1) return winOrLow(s);
        if (play(s, 2)) return true;
    }
    // 235. Dummy's K-J, or A-J opposite declarer's ace or king, the queen out, the second hand
    // discarding: the jack or the card below it.
    const TheDeckRec& second = s.second();
    const bool kingJack = s.d(2) == kKing && s.d(3) == kJack;
    if ((kingJack || (s.d(1) >= kKing && s.p(1) >= kKing && s.d(2) == kJack)) &&
        !acc(s, kQueen) && w <= kJack && second.suit != s.led && second.suit != s.trumps &&
        s.x(4) == kNoCard) {
        if ((s.d(2) == s.d(3) + 1 || kingJack) && play(s, 3)) return true;
        if (play(s, 2)) return true;
    }
    // 236. A slam, declarer winning with a high card after the first round: win or low.
    if (s.advanced() && s.canBeat() && s.level >= 6 && s.d(1) != kNoCard &&
        g.playMemoSuitC > 0 && w >= kTen && s.x(4) != kNoCard && s.x(1) >= kQueen &&
        declarerWins(s) && !followsPlan(s) && !oppSet(s, 1) &&
        (finesseHonour(s) || w + 1 == s.d(2))) {
        return winOrLow(s);
    }
    atLed(s);
    // 237. A small slam with nine trumps, dummy's dealt queen second: the third card, the suit
    // planned for dummy.
    if (s.advanced() && s.trumpContract && g.trumpSafetyFlag && g.planTrickTarget == 9 &&
        s.dIn(s.trumps, 1) >= kJack && s.level == 6 && g.playMemoI == s.led && !acc(s, kAce) &&
        !acc(s, kJack) && s.d(3) == kTen && g.playMemoSuitC > 0 && w <= kNine && s.canBeat() &&
        s.p(1) == kNoCard && s.x(3) == kNoCard && s.dealt(2) == kQueen && play(s, 3)) {
        noteChosenSuit(s.led);
        notePlan(s.led, s.dummy, 0);
        return true;
    }
    // 238. A slam, the opponents' bid or mark on dummy's right, dummy's ten second: the second
    // card.
    if (s.level >= 6 && s.d(2) != kNoCard && g.playMemoSuitC > 0 && w <= kJack &&
        declarerWins(s) && !followsPlan(s) && s.canBeat()) {
        const bool rhoBid = lastOpponentBidByRho() && theirLastBid(1) == '1' &&
                            theirSeatMark() == ' ' && theirHighestSuitBid() != 'b';
        if ((rhoBid || (atLed(s), rhoSuitMark())) && s.d(2) == kTen && s.x(2) >= kQueen &&
            !acc(s, kJack) && (s.p(1) != kNoCard || masterElsewhere(s, s.led) > 0) && play(s, 2)) {
            return true;
        }
    }
    // 239. A slam, dummy's A-Q of the noted suit, the king out: the queen.
    if (g.playMemoI == s.led && g.playRuleFlagF && s.level >= 6 && s.d(1) == kAce &&
        s.d(2) == kQueen && g.playMemoSuitC > 0 && w <= kJack && !followsPlan(s) &&
        s.canBeat() && !acc(s, kKing) && !lastOpponentBidByLho() && play(s, 2)) {
        return true;
    }
    // 240. The second trick of a slam, trumps led as noted, a fit suit with dummy's king
    // second to continue: the second trump.
    if (s.trumpContract && s.tricks == 1 && g.playRuleFlagF && s.level <= 6 &&
        s.trumps == g.playMemoI && s.led == s.trumps && g.planTrickTarget >= 9 &&
        (atLed(s), findFitSuitToContinue())) {
        const Suit ch = g.chosenSuit;
        atLed(s);
        if (s.dIn(ch, 2) == kKing && s.dIn(ch, 4) == kNoCard && s.dIn(ch, 3) <= kTen &&
            s.pIn(ch, 1) <= kNine && s.dIn(s.trumps, 2) >= kNine &&
            countHighTrumpsWithPartner() >= 4 && s.dIn(s.trumps, 3) != kNoCard &&
            s.dIn(s.trumps, 1) >= kQueen && play(s, 2)) {
            g.playRuleFlagF = 0;
            g.playMemoI = 0;
            return true;
        }
    }
    atLed(s);
    // 241. A slam's trumps at risk, dummy's long suit noted: the second trump.
    const Suit e = g.chosenSuitMemo;
    if (s.level >= 6 && s.led == s.trumps && s.d(1) != kNoCard && g.playMemoSuitC > 0 &&
        w <= kJack && declarerWins(s) && !followsPlan(s) && s.canBeat() && g.playMemoI == 0 &&
        !s.accounted && s.trumpContract && g.trumpSafetyFlag && topCards(s, false) &&
        oppSet(s, 1) && s.d(1) >= kJack && isEquivalentUp(s.p(1), s.d(2)) &&
        masterElsewhere(s, s.led) == 0 && inSuitRange(e) && s.dIn(e, 1) != kNoCard &&
        e == g.countedLongestSuit && !allWin(s) && lacksAtCount(s) && play(s, 2)) {
        return true;
    }
    // 242. A slam, declarer winning low: the usual choice unless dummy's second card is to
    // be played over declarer's jack.
    if (s.advanced() && s.level >= 6 && s.d(1) != kNoCard && g.playMemoSuitC > 0 &&
        w <= kJack && declarerWins(s) && !followsPlan(s) && s.canBeat() &&
        !(g.playMemoI == s.led && g.playRuleFlagF && s.ntOrAccounted() && oppSet(s, 1))) {
        if (s.p(2) != kJack || s.x(1) >= kJack || !isEquivalentUp(s.p(1), s.d(2)) ||
            allWin(s) || !lacksAtCount(s)) {
            return followSuitChooser(s);
        }
    }
    atLed(s);
    // 243. One card out, the finesse planned for declarer's suit: the second card.
    if (!s.basic() && s.canBeat() && s.d(2) != kNoCard && s.ntOrAccounted() &&
        (atLed(s), oneCardOutstanding()) && master(s) &&
        (memoBIs(s, s.led, false) || memoAIs(s, s.led, false)) && finesseHonour(s) &&
        play(s, 2)) {
        return true;
    }
    atLed(s);
    // 244. The finesse planned by the first memo, or taken by the second: the second card.
    if (s.canBeat() && s.d(2) != kNoCard && s.ntOrAccounted() && master(s) &&
        (memoAIs(s, s.led, false) || memoBIs(s, s.led, true)) && finesseHonour(s) &&
        play(s, 2)) {
        return true;
    }
    atLed(s);
    return false;
}

}  // namespace

bool lastDummyRules(DummyPlay& s) {
    LastTerms t;
    atLed(s);
    t.ruffed = firstSuitOpponentRuffed();
    atLed(s);
    return declarerWinningFirstRules(s) || mastersElsewhereRules(s) || topCardRules(s, t) ||
           slamCardRules(s);
}

}  // namespace dummy_play
