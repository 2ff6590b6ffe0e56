// The continuation rules' last stretch: ruffing and tenace leads against dummy, follow-ups of
// partner's low lead, leads by partner's signals, the suit of the seat's ace, leads against a
// dummy out of trumps, and the last fallbacks.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The seat's and dummy's dealt lengths of curSuit with dummy's cards left, plus four.
int lengthSum() {
    return lengthWithDummy() + dummyHeldCount(true) + 4;
}

// Rules 2 to 11, from declarer's right.
void fromDeclarersRight(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit counted = g.countedLongestSuit;
    const Suit cs = g.curSuit;
    // 2. Against notrump bidders: K-x-x-x under dummy's Q-J-10 with a master elsewhere.
    if (g.levelAdvanced && c.theirLast[kCallStrain] == kNotrumpLetter &&
        pickSuitKxxxUnderDummyQJ10() && findSuitWithMasterForPlay(g.chosenSuit) >= 1) {
        const Suit s = g.chosenSuit;
        commitSuit(s, decided);
        planSuit(s);
        g.defencePlanFlag = 1;
        return;
    }
    // 3. Dummy's long suit strong: low under dummy's ace, the second card when it covers.
    if (inSuitRange(counted) && dummy(counted, 2) >= kJack && pickSuitDummyAceOverLow() &&
        leadLowestOfChosen(decided)) {
        const Suit s = g.chosenSuit;
        if (dummy(s, 2) < own(s, 2)) g.chosenCardIndex = 2;
        return;
    }
    // 4. An interior sequence over dummy: its second card.
    if (pickInteriorSequenceOverDummy()) {
        g.chosenCardIndex = 2;
        decided = 1;
        return;
    }
    // 5. A long weak suit of the auction under dummy's ace: low.
    if (pickSuitDummyAceOverLow()) {
        const Suit s = g.chosenSuit;
        if (dealtLength(s) >= 4 && dealt(s, 2) <= kNine && dummy(s, 2) <= 7 && untouched(s) &&
            s != c.target && inAuction(s) && leadLowestOfChosen(decided)) {
            return;
        }
    }
    // 6. A-Q-10 under dummy's K-J-x-x, dummy's master in the suit won: low from the A-Q-10.
    const Suit aqt = dealtAceQueenTenUnderDummyKingJack();
    if (aqt != kNoSuit && dummyHoldsMaster()) {
        g.chosenSuit = aqt;
        if (leadLowestOfChosen(decided)) return;
    }
    const int sum = lengthSum();
    const bool partnersSuitNow =
        c.completed == 1 && cs == led && partnerLedOpening() && cs != c.target;
    // 7. Partner's low lead past dummy's low singleton, few cards left out: on with it.
    if (partnersSuitNow && g.ledCardRank <= 5 && dummyLength(cs) == 1 && dummy(cs, 1) <= kTen &&
        g.lastTrick[4].rank <= kTen && sum <= 9 && !holdsMasterCard() && playInCurrent(decided)) {
        return;
    }
    // 8. Partner's lead under dummy's honours, declarer short: the seat's singleton trump.
    if (levelAtMost('5') && holdsTrumpCard(g.curSeat) && partnersSuitNow &&
        g.ledCardRank <= kJack && dummyLength(cs) >= 3 && dummy(cs, 1) >= kQueen &&
        g.lastTrick[4].rank <= kTen && sum >= 12 && !holdsMasterCard() &&
        dealtLength(trumps) == 1 && own(cs, 1) < dummy(cs, 1)) {
        commitSuit(trumps, decided);
        return;
    }
    // 9. Partner's low lead with dummy's bare honour: cash the seat's master.
    if (levelAtMost('5') && partnersSuitNow && g.ledCardRank <= 4 &&
        (dummyLength(cs) == 1 || dummyLength(cs) == 2) && dummy(cs, 1) >= kQueen &&
        g.lastTrick[4].rank <= 4 && sum >= 12 && holdsMasterCard() && dealtLength(trumps) <= 3 &&
        resumeTop(decided)) {
        return;
    }
    // 10. Dummy's low suit under the seat's honour: low, or the second card over dummy.
    markDummyControlledSuits();
    if (dummyLowSuitOtherThan(trumps)) {
        const Suit s = g.chosenSuit;
        const bool ownBidSuit = s == led && partnerLedOpening() && g.ledCardRank <= 6 &&
                                c.ourLast[kCallLetter] == g.actingLetter &&
                                c.ourLast[kCallLevel] >= '2' && c.ourLast[kCallLevel] <= '7' &&
                                strainIndex(c.ourLast[kCallStrain]) == s;
        if (own(s, 1) >= kJack && !ownBidSuit && !(!c.trumpsAccounted && opponentShowedOutOf(s)) &&
            !holdsMasterInSuit(s) && leadLowestOfChosen(decided)) {
            if (own(s, 2) > dummy(s, 1) && !isEquivalentCard(own(s, 1), own(s, 2))) {
                g.chosenCardIndex = 2;
            }
            return;
        }
    }
    // 11. With a trump: a signal or void choice in a suit declarer does not control.
    if (holdsTrumpCard(g.curSeat) && chooseCardWhenVoidOrSignal() && !chosenSuitControlled() &&
        !dummyQueenInCountedSuit() && g.chosenSuit != g.defenceTarget) {
        decided = 1;
        const Suit s = g.chosenSuit;
        if (s == led && partnerLedOpening() && g.ledCardRank <= 4 && !opponentShowedOutOf(s)) {
            if (dummyLength(s) >= 2 && dummy(s, 2) < own(s, 2) && playedCount(s) < 5 &&
                playedRank(s, 2) >= kJack && dummyHoldsMasterIn(s)) {
                g.chosenCardIndex = 2;
            }
        } else if (s == led && cs != trumps && partnerLedOpening() && g.ledCardRank >= 6 &&
                   (dummyLength(s) > 0 || !dummyHoldsTrump()) && !opponentShowedOutOf(s) &&
                   holdsMasterCard() &&
                   ownLength(cs) + playedCount(cs) + dummyLength(c.lastWon) == 11) {
            g.chosenCardIndex = 1;
        }
    }
}

// Rule 14: dummy's long low suit g.
void dummyLowSuitLead(const ContinuationTerms& c, Suit gs, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    g.curSuit = gs;
    // a. Q-10 or Q-J from four after partner's low lead: the second or top card.
    if (c.completed == 1 && gs != led && partnerLedOpening() && g.ledCardRank <= 3 &&
        ownLength(gs) >= 4 && own(gs, 1) == kQueen && (own(gs, 2) == kTen || own(gs, 2) == kJack)) {
        g.chosenSuit = gs;
        g.chosenCardIndex = own(gs, 2) == kTen ? 2 : 1;
        decided = 1;
        return;
    }
    // b. A short holding dummy follows to: its top card.
    if (dealtLength(gs) <= 2 && ownLength(gs) > 0 && dummyLength(gs) > 0) {
        g.chosenSuit = gs;
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // c. The seat's master, else a card of the suit.
    if (gs != g.trumpSuit && holdsMasterInSuit(gs) && dummyLength(gs) > 0 &&
        !opponentShowedOutOf(gs) && resumeTop(decided)) {
        return;
    }
    playInCurrent(decided);
}

// Rules 21 to 28 while dummy holds a trump.
void dummyWithTrumps(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit w = c.lastWon;
    markDummyControlledSuits();
    if (allCardChoiceSuitsFlagged()) {
        // 21. Dummy's longest suit under the seat's top card: a master where dummy is void.
        const Suit d = longestSuitOfCurrentSeat();
        g.curSuit = d;
        if (d == kNoSuit) {
            g.curSuit = w;
            return;
        }
        if (levelAtMost('3') && dummy(d, 2) < own(d, 1) && ownLength(trumps) >= 2) {
            const Suit e = handPlayEvaluation(false);
            if (inSuitRange(e) && dummyLength(e) == 0 && holdsMasterInSuit(e)) {
                commitSuit(e, decided);
                g.leadMemo = e;
                return;
            }
        }
        // 22. Dummy's longest side suit.
        g.curSuit = d;
        if (d != trumps && playInCurrent(decided)) return;
        g.curSuit = w;
        return;
    }
    // The current suit as each rule reads it when tested: the low lead of rule 25 in a suit the
    // seat is void in leaves that suit current for the rules after it.
    const auto cs = [&g] { return g.curSuit; };
    const auto n = [&] { return partnerKept(cs(), 1); };
    const auto n2 = [&] { return partnerKept(cs(), 2); };
    // 23. After Stayman: the other major through dummy's honour.
    if ((trumps == kSpades || trumps == kHearts) && theirSideBidStayman()) {
        const Suit m = strainIndex(otherMajorThanTheirStrain());
        if (inSuitRange(m) && ownLength(m) > 0 && highestPlayed(m) != kAce && own(m, 1) != kAce &&
            dummyLength(m) > 0 && dummy(m, 1) > own(m, 1)) {
            commitSuit(m, decided);
            return;
        }
    }
    // 24. The seat's own suit won twice, partner's count with reversed signals: on with it.
    if (c.completed == 2 && playedRank(cs(), 2) == kKing && g.trickWinners[1] == g.curSeat &&
        g.trickWinners[2] == g.curSeat && seatLedOpening() && n() < n2() && c.reversed &&
        !opponentShowedOutOfCurrentSuit() && !holdsMasterCard() && playInCurrent(decided)) {
        return;
    }
    // 25. Partner discouraged: the fourth suit under dummy's aces, as the plan.
    const bool discourages = c.reversed ? n() >= 5 && n() <= kJack : n() <= 5;
    if (playedCount(cs()) < 6 && discourages && pickFourthSuitUnderDummyAces() &&
        leadLowestOfChosen(decided)) {
        const Suit y = g.chosenSuit;
        g.leadMemo = y;
        planSuit(y);
        g.defencePlanFlag = 1;
        return;
    }
    // 26. Second trick, the seat's Q-x under the king played: no more from these rules.
    const Suit counted = g.countedLongestSuit;
    if (c.completed == 1 && counted != trumps &&
        (counted == kNoSuit || dummyOriginalLengthOf(counted) == 4) && dealt(cs(), 2) == kQueen &&
        highestPlayed(cs()) == kKing && pickSuitTopTwoOverDummy() && g.chosenSuit == cs()) {
        return;
    }
    // 27. Two top cards over dummy.
    if (pickSuitTopTwoOverDummy() && g.chosenSuit != c.target) {
        decided = 1;
        return;
    }
    // 28. Partner encourages and dummy's trumps are high with one other master.
    const bool encourages = c.reversed ? n() <= 5 : n() >= 6 && n() > n2();
    if (encourages && dummyHoldsTrump() && ownLength(cs()) > 0 &&
        dummy(trumps, dummyTrumpCount()) >= kJack && dummyHoldsSingleOtherMaster()) {
        // a. On with the suit, its top card when it is next below the winner.
        if (own(cs(), 1) == g.lastTrickWinner.rank - 1) {
            commitSuit(cs(), decided);
        } else {
            playInCurrent(decided);
        }
        g.leadMemo = cs();
        g.suitChoiceFlags[3] = 1;
        return;
    }
    // b. A slam late with trumps out: the seat's last card of a suit dummy is void in.
    const char level = g.callLevel;
    if (level >= '6' && level <= '7' && c.completed > 4 && cs() == trumps && !c.trumpsAccounted &&
        playedCount(trumps) < 5 && dummy(trumps, 1) <= kNine && firstSuitDummyVoidSeatHolds() &&
        ownLength(g.curSuit) == 1 && playedCount(g.curSuit) == 11 && playInCurrent(decided)) {
        return;
    }
    // c. Dummy's one other master: the seat's second card over dummy's, else low.
    if (dummyHoldsSingleOtherMaster() && ownLength(g.chosenSuit) > 0) {
        const Suit s = g.chosenSuit;
        if (dummyLength(s) >= 2 && dummy(s, 2) < own(s, 2)) {
            g.chosenCardIndex = 2;
        } else {
            chooseLowestCardOfChosenSuit();
        }
        decided = 1;
        return;
    }
    // d. A slam: the seat's king over dummy's three.
    if (level >= '6' && level <= '7' && wouldSetContractWith(1) && pickSuitKingOverDummyThree()) {
        const Suit s = g.chosenSuit;
        if (dummy(s, 1) == kAce && isDeclarersLho() && dummy(s, 2) != kQueen &&
            highestPlayed(s) != kQueen) {
            commitSuit(s, decided);
        } else {
            leadLowestOfChosen(decided);
        }
        return;
    }
    // e. A signal or void choice away from dummy's ace and strong long suit.
    if (chooseCardWhenVoidOrSignal() && g.chosenSuit != g.defenceTarget &&
        dummy(g.chosenSuit, 1) != kAce && !dummyQueenInCountedSuit()) {
        decided = 1;
    }
}

// Rule 29: a suit dummy cannot follow while out of trumps.
void suitDummyCannotFollow(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit v = findSuitOtherHandVoid();
    if (!inSuitRange(v)) return;
    g.curSuit = v;
    // a. The seat's master of a short suit: cash it.
    if (holdsMasterCard() && playedCount(v) < 9 && dummyOriginalLength() <= 2 &&
        dealtLength(v) <= 5 && !partnerTrumpMark() && resumeTop(decided)) {
        if (!holdsTrumpCard(g.curSeat)) g.leadMemo = v;
        return;
    }
    // b. The master of a doubleton with few cards left: cash it.
    if (ownLength(v) <= 2 && playedCount(v) < 8 && ownLength(v) + dummyOriginalLength() <= 5 &&
        holdsMasterCard() && resumeTop(decided)) {
        return;
    }
    // c. A card of the suit.
    playInCurrent(decided);
}

// Rule 41: a suit dummy cannot ruff, the seat's lowest card. True when the rules end with
// curSuit where it stands.
bool lowCardDummyCannotRuff(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !pickSuitDummyCannotRuff() || !chooseLowestCardOfChosenSuit()) {
        return false;
    }
    const Suit s = g.chosenSuit;
    const Rank card = own(s, g.chosenCardIndex);
    if (card == kAce) return false;
    decided = 1;
    const Suit counted = g.countedLongestSuit;
    // a. Dummy's second card between the seat's card and its top: the top card.
    if (dummy(s, 2) > card && dummy(s, 2) < own(s, 1) && own(s, 2) == kJack &&
        dummyHoldsMasterIn(s)) {
        g.chosenCardIndex = 1;
        return true;
    }
    // b. Dummy's long suit headed by A-K-Q: it becomes the target, nothing led from here.
    if (isSide(counted) && dummyLength(counted) >= 6 && dummy(counted, 3) == kQueen) {
        g.curSuit = counted;
        recordLastSuitBySide();
        g.defenceTarget = counted;
        decided = 0;
        return false;
    }
    // c. Late, dummy's untouched long suit without masters: its lowest card.
    if (c.completed > 5 && isSide(counted) && dummyLength(counted) >= 5 && ownLength(counted) > 0 &&
        untouched(counted) && !dummyHoldsMasterIn(counted) && !holdsMasterInSuit(counted) &&
        ownLength(s) + dummyLength(s) + playedCount(s) > 11) {
        g.chosenSuit = counted;
        g.chosenCardIndex = heldCountOfChosenSuit();
        return true;
    }
    // d. The suit is dummy's long suit headed by the jack third: the target instead.
    if (isSide(counted) && counted == s && dummyLength(counted) >= 4 &&
        dummy(counted, 3) == kJack) {
        g.defenceTarget = counted;
        g.curSuit = counted;
        recordLastSuitBySide();
        decided = 0;
        return false;
    }
    return true;
}

// The rules in order; true when the rule set ends with curSuit where the rule left it.
bool closingChain(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = c.lastWon;
    const bool lho = isDeclarersLho();
    // 1. Dummy's low trumps: a suit only the seat and dummy hold.
    if (!c.trumpsAccounted && !partnerTrumpMark() && dummy(trumps, 1) <= kNine &&
        pickSuitHeldOnlyBySeatAndDummy() && leadLowestOfChosen(decided)) {
        return false;
    }
    // 2 to 11. From declarer's right.
    if (!lho) fromDeclarersRight(c, decided);
    if (decided) return false;
    // 12. Partner's honour under dummy's queen in a suit declarer bid: the seat's honour.
    const Suit cs = g.curSuit;
    if (!c.trumpsAccounted && cs != trumps && !lho && ownLength(cs) > 0 && dealt(cs, 1) >= kJack &&
        dummy(cs, 1) == kQueen && inSuitRange(cs) && g.suitCardsOut[cs][2].seat == c.partner &&
        playedRank(cs, 2) >= kJack && declarerBidSideSuit(cs) &&
        !opponentShowedOutOfCurrentSuit()) {
        if (own(cs, 1) >= kJack) {
            commitSuit(cs, decided);
            planSuit(cs);
        } else {
            playInCurrent(decided);
        }
        if (decided) return false;
    }
    // 13. Partner's lead of the two, trumps short: back to partner's suit, low.
    if (levelAtMost('5') && c.completed < 5 && playedCount(trumps) < 5 &&
        g.chosenSuitMemo != trumps && dealtLength(trumps) <= 2 && partnerLedOpening() &&
        g.ledCardRank == 1 && ownLength(led) > 0 && dummyLength(led) > 0 && playedCount(led) < 5 &&
        !opponentShowedOutOf(led)) {
        g.chosenSuit = led;
        g.chosenCardIndex = heldCountOfChosenSuit();
        decided = 1;
        return false;
    }
    // 14. Dummy's long low suit, from declarer's right.
    const Suit gs = c.dummyLowSuit;
    if (inSuitRange(gs) && !lho) {
        dummyLowSuitLead(c, gs, decided);
        if (decided) return false;
    }
    // 15. Dummy void in the suit won with trumps left: a signal or void choice.
    if (dummyLength(w) == 0 && dummyHasTrumps() && chooseCardWhenVoidOrSignal()) {
        decided = 1;
        return false;
    }
    // 16. Early, the target a side suit: the seat's king with the ace unseen.
    if (c.completed <= 1 && isSide(g.defenceTarget) && !lho && kingWithAceUnseen()) {
        commitPlayDecision(decided);
        return false;
    }
    // 17. An unbid suit under dummy's ace: the seat's ten or jack.
    if (!lho && findUnbidSuitDummyAceSmall()) {
        commitPlayDecision(decided);
        return false;
    }
    // 18. Declarer controls the suit won: cash the seat's ace while the count allows.
    if (c.completed > 3 && !c.trumpsAccounted && pickSuitHeadedByAce()) {
        const Suit x = g.chosenSuit;
        const int count =
            heldCountOfChosenSuit() + dummyHeldCountOfChosenSuit() + playedSlotCount(x);
        if (dummyLength(x) > 0 && !opponentShowedOutOf(x) && x != c.target &&
            x != g.defenceTarget && x != trumps && !lho && declarerControlsCurrentSuit() &&
            !currentSuitAceOverDummyHonour() && (count == 10 || count == 11)) {
            commitSuit(x, decided);
            return false;
        }
    }
    // 19. The suit of the seat's ace, declarer not controlling it.
    if (chooseSuitForSeat(false) != 0) {
        const Suit s = g.curSuit;
        if (s != g.defenceTarget && s != c.target && s != trumps && !lho &&
            !declarerControlsCurrentSuit() && !currentSuitAceOverDummyHonour()) {
            decided = 1;
            return false;
        }
    }
    // 20. Fourth trick after partner's ace lead: the seat's five-card suit, the king fallen.
    const Suit now = g.curSuit;
    if (c.completed == 3 && now != trumps && dealtLength(trumps) <= 2 && untouched(trumps) &&
        dummyLength(now) > 0 && led != g.defenceTarget && now != c.target && now != led &&
        partnerLedOpening() && g.ledCardRank == kAce && playedRank(now, 2) == kKing &&
        dealtLength(now) == 5 && !opponentShowedOutOfCurrentSuit() &&
        chooseSuitForSeat(false) != 0) {
        decided = 1;
        return false;
    }
    // 21 to 28. Dummy with trumps.
    if (dummyHoldsTrump()) {
        dummyWithTrumps(c, decided);
    } else {
        g.curSuit = w;
    }
    // 29. A suit dummy can neither follow nor ruff.
    if (!decided) suitDummyCannotFollow(decided);
    // 30. Dummy's long tenace over the seat's small cards: low.
    if (!decided && dummyTenaceOverSeat() && leadLowestOfChosen(decided)) return false;
    // 31. From declarer's left against a trumpless dummy: the second card of the long suit.
    if (!decided && lho && c.completed >= 4 && c.completed <= 10 && !dummyHoldsTrump() &&
        secondCardUnderDummyTop()) {
        decided = 1;
        return false;
    }
    // 32. Late, the seat's long suit over dummy with four good trumps: lead it, as the plan.
    const Suit ls = longestSuit();
    if (!decided && c.completed > 5 && longestSuitLength() >= 5 && inSuitRange(ls) &&
        ls != trumps && own(ls, 1) > dummy(ls, 1) && !dummyHoldsTrump() &&
        dealtLength(trumps) >= 4 && dealt(trumps, 1) >= kJack && inSuitRange(c.longSuit) &&
        opponentShowedOutOf(c.longSuit) && ownLength(ls) > 0) {
        commitSuit(ls, decided);
        g.leadMemo = ls;
        planSuit(ls);
        return false;
    }
    // 33. A short suit over dummy's top card: its top, as the plan.
    if (!decided && pickShortSuitOverDummyTop()) {
        commitPlayDecision(decided);
        planSuit(g.chosenSuit);
        return false;
    }
    // 34. Dummy's low suit, untouched, without the seat's master: low.
    if (!decided && !dummyHoldsTwoSideAces() && isSide(gs) && dummyLength(gs) <= 3 &&
        untouched(gs) && ownLength(gs) > 0 && !holdsMasterInSuit(gs)) {
        g.chosenSuit = gs;
        g.chosenCardIndex = heldCountOfChosenSuit();
        decided = 1;
        return false;
    }
    // 35. Dummy out of trumps: cash against it.
    if (!decided && c.completed <= 10 && !dummyHoldsTrump() && cashAgainstTrumplessDummy()) {
        decided = 1;
        return false;
    }
    // 36. Dummy flat: a trump.
    if (!decided && trumpLeadWhenDummyBalanced()) {
        decided = 1;
        return false;
    }
    // 37. Q-10 over dummy's A-J: the ten.
    if (!decided && findAceJackOppositeQueenTen() && playedCount(g.chosenSuit) < 2) {
        g.chosenCardIndex = 2;
        decided = 1;
        return false;
    }
    // 38. A suit that cannot be ruffed.
    if (!decided && g.levelAdvanced && c.completed <= 10) {
        leadUnruffableSuitRules(decided);
        if (decided) return false;
    }
    if (decided) return false;
    // 39. The seat's master over dummy's bare honour: cash it.
    if (pickSuitDummyCannotRuff()) {
        const Suit s = g.chosenSuit;
        if (holdsMasterInSuit(s) && dummy(s, 1) >= kJack && dummyLength(s) == 1 &&
            ownLength(s) >= 2 && dummyHoldsTrump()) {
            commitSuit(s, decided);
            return true;
        }
    }
    // 40. The seat's master of a suit dummy cannot ruff: cash it when it sets the contract.
    if (pickSuitDummyCannotRuff()) {
        const Suit s = g.chosenSuit;
        if (holdsMasterInSuit(s) && (dummyLength(s) > 0 || !dummyHoldsTrump()) &&
            !opponentShowedOutOf(s) && wouldSetContractWith(1)) {
            commitSuit(s, decided);
            return true;
        }
    }
    // 41. A low card of a suit dummy cannot ruff.
    return lowCardDummyCannotRuff(c, decided);
}

}  // namespace

void continuationClosingRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    if (!closingChain(c, decided)) g.curSuit = c.lastWon;
}
