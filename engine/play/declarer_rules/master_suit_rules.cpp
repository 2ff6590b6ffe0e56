#include "engine/play/declarer_rules/master_suit_rules.h"

#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::partnerHoldsTrump;
using declarer_card::seatHoldsTrump;

using declarer_card::commitTop;
using declarer_card::playLowest;

// The values the rules read, fixed on entry.
struct MasterSuitState {
    Suit evaluated = kNoSuit;    // the side suit the hand evaluation prefers
    bool trumpsLocated = false;  // every trump is accounted for
    int tricks = 0;              // completed tricks
    bool late = false;           // the sixth trick or later
    Suit partnerVoid = kNoSuit;  // a suit partner is void in while holding trumps
    Suit otherMaster = kNoSuit;  // another suit in which the seat holds the master
};

// The cards of the suit the seat holds plus those played.
int seatAndPlayed(Suit suit) {
    return seatLengthIn(suit) + playedSlotCount(suit);
}
// The seat's long suit is run: it holds the master with eight or more played, or an opponent
// has shown out of it.
bool suitRun(Suit suit) {
    return (holdsMasterInSuit(suit) && playedRank(suit, 8) != kNoCard) || opponentShowedOutOf(suit);
}

// Branch Q: late in the hand, a suit where the two hands share the honours.
void runHonourSuit(Suit c, const MasterSuitState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Partner's jack or better with a companion, the seat long or over a short partner:
    //    low towards it.
    const bool partnerHonour = partnerRankIn(c, 1) >= kJack && partnerRankIn(c, 2) != kNoCard;
    const bool seatPlaysLow =
        seatLengthIn(c) >= 3 || (seatRankIn(c, 1) > partnerRankIn(c, 1) && partnerLengthIn(c) <= 2);
    if (partnerHonour && seatPlaysLow && playLowest(c, decided)) return;
    // 2. The seat's K-10 of a dealt four-card suit opposite partner's ten-high doubleton, ace
    //    and queen out: low, hoping the ace comes up.
    if (st.late && st.trumpsLocated && seatRankIn(c, 1) == kKing && playedRank(c, 3) == kNoCard &&
        seatRankIn(c, 2) >= kTen && workHandRank(c, 4) != kNoCard &&
        workHandRank(c, 5) == kNoCard && partnerRankIn(c, 1) >= kTen && partnerLengthIn(c) == 2) {
        g.chosenSuit = c;
        if (!isRankAccountedForInChosen(kAce) && !isRankAccountedForInChosen(kQueen) &&
            playLowest(c, decided)) {
            return;
        }
    }
    // 3. Otherwise the top card of the suit.
    commitTop(c, decided);
}

// 4. The seat's two-suiter late in the hand, one suit short opposite and one of them run:
//    cash the suit not yet run.
void cashTwoSuiter(const MasterSuitState& st, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (decided || !st.late || st.trumpsLocated) return;
    std::int32_t partnerOther = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!partnerLongSuitsPattern(partnerOther) || !longSuitsPattern(a, b) || isTrumpOneOf(a, b)) {
        return;
    }
    if (partnerLengthIn(a) > 1 && partnerLengthIn(b) > 1) return;
    const bool aRun = suitRun(a);
    const bool bRun = suitRun(b);
    if (!aRun && !bRun) return;
    const bool keepA = g.callLevel == '6' && !opponentsWouldSetWith(1, false) &&
                       !seatHoldsTrump() && trumpsAllOut(1) && trumpControlTest() &&
                       seatAndPlayed(a) == 13;
    commitTop(aRun && !keepA ? b : a, decided);
}

// 5. The seat's two-suiter late in the hand with partner holding one of the suits: the suit
//    the hand evaluation prefers goes to the side-card rules.
void evaluatedSuitOfTwoSuiter(const MasterSuitState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !st.late) return;
    std::int32_t partnerOther = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!partnerLongSuitsPattern(partnerOther) || !longSuitsPattern(a, b) || isTrumpOneOf(a, b)) {
        return;
    }
    if (partnerLengthIn(a) == 0 && partnerLengthIn(b) == 0) return;
    if (st.evaluated != a && st.evaluated != b) return;
    g.chosenSuitMemo = st.evaluated == b ? b : a;
    chooseDeclarerSideCard(decided);
}

// 6. Trumps safe and none in the seat's hand, partner ruffing the void suit: cash the master
//    of a short suit of partner's while the opponents follow.
void cashMasterWhilePartnerRuffs(const MasterSuitState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || st.trumpsLocated || !g.trumpSafetyFlag || seatHoldsTrump() ||
        st.partnerVoid == kNoSuit || !st.late) {
        return;
    }
    if (seatAndPlayed(st.partnerVoid) <= 11 || !partnerHoldsTrump()) return;
    if (!opponentsWouldSetWith(1, false)) return;
    const Suit mv = st.otherMaster;
    if (!inSuitRange(mv) || partnerLengthIn(mv) > 1) return;
    if (!isEquivalentDown(seatRankIn(mv, 1), seatRankIn(mv, 2), mv)) return;
    if (opponentShowedOutOf(mv) || seatAndPlayed(mv) > 8) return;
    g.chosenSuit = mv;
    g.chosenCardIndex = 1;
    decided = 1;
    g.suitChoiceFlags[1] = 1;
    g.chosenSuitMemo = mv;
}

// 7. The same with the remembered master suit just won: its lowest card while partner holds
//    only trumps.
void lowInRememberedMasterSuit(const MasterSuitState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || st.trumpsLocated || !g.trumpSafetyFlag || seatHoldsTrump() ||
        st.partnerVoid == kNoSuit || st.tricks < 7) {
        return;
    }
    if (seatAndPlayed(st.partnerVoid) < 12 || !opponentsWouldSetWith(1, false)) return;
    const Suit mv = st.otherMaster;
    const Suit won = g.lastTrickWinner.suit;
    if (!inSuitRange(mv) || mv != won || mv != g.chosenSuitMemo || !g.suitChoiceFlags[1] ||
        partnerLengthIn(mv) != 0) {
        return;
    }
    if (opponentShowedOutOf(mv) || seatAndPlayed(won) > 10 || !holdsOnlyTrumps(true)) return;
    g.chosenSuit = mv;
    g.chosenCardIndex = seatLengthIn(mv);
    decided = 1;
}

// 8. Late in the hand, towards partner's void: low without the master, else the master.
void leadTowardsPartnersVoid(const MasterSuitState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || st.partnerVoid == kNoSuit || !st.late) return;
    g.curSuit = st.partnerVoid;
    g.chosenSuit = st.partnerVoid;
    if (!holdsMasterCard() && playLowest(st.partnerVoid, decided)) return;
    commitTop(st.partnerVoid, decided);
}

}  // namespace

void northDeclarerMasterSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    MasterSuitState st;
    st.evaluated = handPlayEvaluation(true);
    st.trumpsLocated = trumpsAccountedFor();
    st.tricks = completedTrickCount();
    st.late = st.tricks >= 6;
    st.partnerVoid = findSuitPartnerVoidWithTrumps();
    if (st.partnerVoid != kNoSuit) st.otherMaster = findSuitWithMasterForPlay(st.partnerVoid);

    // Branch Q: from the eighth trick, a suit with the honours shared between the hands.
    if (g.levelAdvanced && st.tricks >= 7 && !opponentsWouldSetWith(1, false) &&
        pickSuitWithPartnershipHonours()) {
        runHonourSuit(g.chosenSuit, st, decided);
        return;
    }
    // Branch P.
    cashTwoSuiter(st, decided);
    evaluatedSuitOfTwoSuiter(st, decided);
    cashMasterWhilePartnerRuffs(st, decided);
    lowInRememberedMasterSuit(st, decided);
    leadTowardsPartnersVoid(st, decided);
    // 9. Trumps drawn and still nothing played: towards the suit whose top card our side
    //    holds opposite a card.
    if (!decided && st.partnerVoid != kNoSuit && st.trumpsLocated) playTowardsTopCardSuit(decided);
}
