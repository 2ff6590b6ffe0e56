// The continuation rules' second stretch: two Advanced-level rules, a lead of a suit dummy can
// neither follow nor ruff, the search for a master card to cash with the rules that veto or
// adjust its card, and two trump leads.
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/leading/suit_card.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"

using namespace defence;

namespace {

bool levelBelow(char level) {
    const char l = sharedGlobal().callLevel;
    return l >= '1' && l < level;
}

// The seat's lowest card of the suit, when it holds one.
bool leadLowestOf(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || ownLength(suit) == 0) return false;
    decided = 1;
    g.chosenSuit = suit;
    g.chosenCardIndex = ownLength(suit);
    return true;
}

// Rule 4: the first master card to cash, aces first, in suits the rules do not bar.
void searchMasterCard(const ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Rank rank = kAce; rank >= kJack && !decided; --rank) {
        for (Suit s = 1; s <= 4 && !decided; ++s) {
            if (s == c.sideLastSuit || s == g.defenceTarget || s == c.target) continue;
            playCardInSuit(false, s, rank, decided);
        }
    }
    g.curSeat = g.savedLeadSeat;
}

// Rules 5 to 16 on the card the search found; they may take the decision back.
void adjustMasterCard(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit ch = g.chosenSuit;
    const Suit m = g.countedLongestSuit;
    const char theirStrain = c.theirLast[kCallStrain];
    const auto card = [&] { return own(g.chosenSuit, g.chosenCardIndex); };
    // 5. A trump only while the seat keeps control, and not the last trumps out.
    if (ch == trumps) {
        if (!trumpControlTest()) {
            decided = 0;
        } else if (!dummyHoldsTrump()) {
            const int played = playedCount(trumps);
            const int held = trumpHeldCount();
            if (played == 13 - held || (played == 12 - held && holdsMasterCard())) decided = 0;
        }
    }
    // 6. Not the trump ace under dummy's queen or better, unless early with dummy short.
    if (decided && ch == trumps && dummy(trumps, 1) >= kQueen && card() == kAce &&
        !(c.completed < 6 && dummyOriginalTrumpLength() < 3)) {
        decided = 0;
        c.target = trumps;
    }
    // 7. A-Q-x-x-x against dummy's doubleton and long suit: the queen, and the plan.
    if (decided && ch != trumps && g.bidderHcp >= 11 && untouched(ch) && card() == kAce &&
        dummy(ch, 1) <= kTen && dealt(ch, 2) == kQueen && dealt(ch, 3) != kJack &&
        heldCountOfChosenSuit() == 5 && inSuitRange(m) && dummyLength(m) >= 5 &&
        dummy(m, 2) >= kQueen && dummyLength(ch) == 2 &&
        theirSavedCallD(kCallStrain) == theirStrain &&
        theirSavedCallE(kCallStrain) == theirStrain && theirSavedCallE(kCallLevel) < '5' &&
        levelBelow('6')) {
        g.chosenCardIndex = 2;
        g.leadMemo = ch;
        planSuit(ch);
    }
    // 8. Against notrump bidders, no ace from A-x into dummy's low cards: the low card.
    if (decided && untouched(ch) && card() == kAce && dummyLength(ch) >= 2 && ownLength(ch) >= 2 &&
        dummy(ch, 1) <= kJack && own(ch, 2) <= kJack && theirStrain == kNotrumpLetter &&
        (dealtLength(ch) <= 3 || dealtLength(ch) >= 5 || ch == trumps || dummyLength(ch) <= 3)) {
        g.chosenCardIndex = heldCountOfChosenSuit();
    }
    // 9. Partner's queen fell under the seat's honour lead, dummy's singleton: low for the ruff.
    if (decided && !g.levelBasic && c.completed < 4 && playedRank(ch, 2) == kQueen &&
        playedRank(ch, 3) <= kTen && card() == kKing && dummyLength(ch) == 1 && ch == led &&
        seatLedOpening() && (g.ledCardRank == kKing || g.ledCardRank == kAce) &&
        g.trickHistory[1][3].rank == kQueen && voidSuitWasLedToTrickTwo() &&
        holdsTrumpCard(g.curSeat)) {
        g.chosenCardIndex = heldCountOfChosenSuit();
    }
    // 10. Not dummy's long suit with two aces or fewer: it is marked to avoid.
    if (decided && c.completed < 5 && ch == m && untouched(ch) && aceCount() <= 2) {
        decided = 0;
        c.target = ch;
    }
    // 11. Second trick, dummy's bare trump honour: a low trump to kill it.
    if (decided && ch != trumps && c.completed == 1 && dummyLength(trumps) == 1 &&
        dummy(trumps, 1) >= kKing && levelBelow('6') && ownLength(trumps) > 0 &&
        own(trumps, ownLength(trumps)) < dummy(trumps, 1) && dummyControlsEverySuit() &&
        !dummyLowSuitOtherThan(0)) {
        g.chosenSuit = trumps;
        g.chosenCardIndex = heldCountOfChosenSuit();
    }
    // 12. The ace over dummy's K-Q only when the cashable tricks set the contract.
    bool vetoed = false;
    if (decided && dummy(ch, 2) == kQueen && untouched(ch) && card() == kAce &&
        ownLength(ch) >= 2 && !wouldSetContractWith(countCashableSuits())) {
        decided = 0;
        vetoed = true;
    }
    // 13. Underlead the ace into dummy's Q-x when their trumps came from their first suit.
    if (decided && !vetoed && c.completed < 4 && ch != trumps && levelBelow('6') &&
        dealt(ch, 2) <= kQueen && dealtLength(ch) <= 4 && dummyLength(ch) == 2 &&
        dummy(ch, 1) == kQueen && dummy(trumps, 2) <= kNine && untouched(ch) && card() == kAce &&
        ownLength(ch) >= 2 && g.callStrain != theirStrain &&
        theirSavedCallA(kCallStrain) == g.callStrain &&
        theirSavedCallE(kCallStrain) != g.callStrain && dummyOriginalLengthOf(trumps) < 4 &&
        dealtLength(trumps) <= 2) {
        g.chosenCardIndex = heldCountOfChosenSuit();
        g.leadMemo = ch;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanSuit = ch;
        g.defencePlanFlag = 1;
    }
    // 14. A doubtful ace early: the low card while two tricks set the contract.
    if (decided && c.completed < 3 && ch != trumps && levelBelow('6') && untouched(ch) &&
        dummyLength(ch) <= 2 && dummy(ch, 1) <= kQueen && own(ch, 1) == kAce &&
        ownLength(ch) <= 4 && own(ch, 2) <= kQueen && wouldSetContractWith(2) &&
        findSuitWithMasterForPlay(ch) == 0) {
        chooseLowestCardOfChosenSuit();
    }
    const Rank n = partnerKept(g.curSuit, 1);
    const Rank partnersCard = g.lastTrick[3].rank;
    // 15. Partner discouraged the suit: switch to dummy's suit headed by the queen. A seat void
    // in that suit has no card to switch with: the card decided stays.
    if (decided && c.completed == 1 && ch != trumps && !isGameContract() &&
        highestPlayed(ch) >= kKing && dummyLength(ch) <= 2 && ownLength(ch) <= 3 &&
        own(ch, 1) >= kKing && own(ch, 2) <= kTen) {
        const bool discourages =
            c.reversed ? n >= 5 && n <= kJack : n <= 4 && partnersCard < kQueen;
        if (discourages && findSuitWithMasterForPlay(ch) == 0 &&
            pickSuitDummyThreeHeadedBy(kQueen) && !chooseLowestCardOfChosenSuit()) {
            g.chosenSuit = ch;
            g.curSuit = ch;
        }
    }
    // 16. The queen of dummy's long suit after the king fell, partner encouraging: cash it.
    if (decided && !c.trumpsAccounted && levelBelow('6') && ch != trumps && isGameContract() &&
        playedRank(ch, 2) == kKing && ch == m && own(ch, 1) == kQueen && ownLength(ch) <= 3 &&
        own(ch, 2) == kTen && dummy(ch, 1) == kJack && !dummyHoldsTrump() &&
        findSuitWithMasterForPlay(ch) >= 1) {
        const bool encourages =
            !c.reversed ? n >= 5 && n <= kJack : n <= 4 && partnersCard < kQueen;
        if (encourages && !opponentShowedOutOf(ch) &&
            heldCountOfChosenSuit() + playedSlotCount(ch) + dummyHeldCountOfChosenSuit() >= 12 &&
            !partnerTrumpMark()) {
            commitPlayDecision(decided);
            g.chosenCardIndex = 1;
        }
    }
}

}  // namespace

void continuationMasterRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit cs = g.curSuit;
    const Suit m = g.countedLongestSuit;
    const bool ownLeadSecondTrick =
        c.completed == 1 && cs == led && seatLedOpening() && !c.trumpsAccounted && cs != trumps;
    // 1. Second trick, the seat's K-x-x under dummy's low cards and low trumps: a trump.
    if (g.levelAdvanced && !decided && ownLeadSecondTrick && !isGameContract() &&
        dealt(cs, 2) == kKing && dummyLength(cs) >= 3 && dummy(cs, 1) <= kJack &&
        !opponentShowedOutOfCurrentSuit() && g.trickHistory[1][3].rank == kJack &&
        dealt(cs, 3) != kQueen && dealtLength(trumps) >= 3 && dealt(trumps, 1) <= kNine &&
        dummyLength(trumps) <= 3 && dummy(trumps, 1) != kAce && m == 0) {
        decided = 1;
        g.chosenSuit = trumps;
        g.chosenCardIndex = trumpHeldCount();
    }
    // 2. Against a game over partner's unopposed bid: the other major through dummy's A-x-10.
    if (g.levelAdvanced && !decided && ownLeadSecondTrick && isGameContract() && m == 0 &&
        theirHighBidUnmarked()) {
        const char theirStrain = c.theirLast[kCallStrain];
        const auto through = [](Suit s) {
            return dealtLength(s) >= 4 && dealt(s, 1) >= kQueen && dummy(s, 1) == kAce &&
                   dummy(s, 3) == kTen;
        };
        if (theirStrain == kSpadeLetter && through(kHearts)) {
            leadLowestOf(kHearts, decided);
        } else if (theirStrain == kHeartLetter && through(kSpades)) {
            leadLowestOf(kSpades, decided);
        }
    }
    // 3. A suit dummy can neither follow nor ruff: its top card.
    const Suit v = decided ? kNoSuit : findSuitOtherHandVoid();
    if (!decided && inSuitRange(v) && playedCount(v) < 5 && v != c.sideLastSuit &&
        v != g.defenceTarget && v != c.target) {
        decided = 1;
        g.chosenSuit = v;
        g.chosenCardIndex = 1;
    }
    // 4. A master card to cash, then the vetoes and adjustments of its card.
    if (!decided) {
        searchMasterCard(c, decided);
        if (decided) adjustMasterCard(c, decided);
    }
    // 17. Dummy's bare trump honour and long suit: a low trump from four.
    if (!decided) {
        g.curSuit = c.lastWon;
        if (c.completed <= 5 && dummyLength(trumps) == 1 && dummy(trumps, 1) >= kKing &&
            ownLength(trumps) >= 4 && inSuitRange(m) && dummyLength(m) >= 6) {
            leadLowestOfChosen(trumps, decided);
        }
    }
    // 18. A six-level slam with dummy's long suit: a low card under dummy's ace elsewhere.
    if (!decided && c.completed < 3 && dummyLength(trumps) <= 1 && dummy(trumps, 1) <= kNine &&
        g.callLevel == '6' && inSuitRange(m) && m != trumps && dummyLength(m) >= 6 &&
        dummy(m, 3) == kQueen && pickDealtDoubletonNowSingleton() &&
        dummyLength(g.chosenSuit) <= 1) {
        const Suit x = g.chosenSuit;
        for (Suit i = 1; i <= 4; ++i) {
            if (i == trumps || i == x || i == m || ownLength(i) == 0 || dummy(i, 1) != kAce)
                continue;
            leadLowestOf(i, decided);
            break;
        }
    }
}
