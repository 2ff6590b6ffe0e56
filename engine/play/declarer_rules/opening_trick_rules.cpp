#include "engine/play/declarer_rules/opening_trick_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

using card_action::notePlan;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;

// The values the rules read, fixed on entry.
struct OpeningTrickState {
    Suit trumps = kNoSuit;
    Suit lastWinner = kNoSuit;  // the suit of the card that won the last trick
    Suit planned = kNoSuit;     // the side suit noted for the plan
    Suit dummyLong = kNoSuit;   // dummy's longest suit
    int tricks = 0;             // completed tricks
};

bool isSideSuit(const OpeningTrickState& st, Suit suit) {
    return inSuitRange(suit) && suit != st.trumps;
}

// The rules run early in a game or part score on a long trump fit, with trumps still out and a
// side suit noted, while the two hands do not both hold four trumps.
bool gateHolds(const OpeningTrickState& st) {
    const AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    return st.tricks <= 2 && g.levelAdvanced && g.callLevel <= '5' &&
           !(seatLengthIn(t) >= 4 && partnerLengthIn(t) >= 4) && g.trumpFitLength >= 9 &&
           inSuitRange(st.planned) && !trumpsAccountedFor() && trumpHonoursMeetTarget() &&
           !chosenSuitVoidAndOursTop();
}

// Rule 1: unblock the ace-king doubleton opposite the long suit headed by the jack.
bool unblockAceKingDoubleton(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!pickSuitJackLongOppositeAceKing()) return false;
    const Suit x = g.chosenSuit;
    if (own(x, 2) == kKing) {
        commitTop(x, decided);
    } else {
        playLowest(x, decided);
    }
    g.chosenSuitMemo = x;
    g.suitChoiceFlags[2] = 1;
    return true;
}

// Rule 2: the singleton of dummy's long suit towards partner's queen-fifth, the suit untouched.
bool singletonTowardsQueenFifth(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit l = st.dummyLong;
    if (!(g.dummyLetter == partnerLetter() && isSideSuit(st, l) && seatLengthIn(l) == 1 &&
          nonePlayed(l) && lastOpponentBidByRho() && findSuitPartnerShortOrLow() &&
          partners(l, 2) == kQueen && partners(l, 5) != kNoCard)) {
        return false;
    }
    notePlan(l, partnerOf(g.curSeat), 1);
    commitTop(l, decided);
    return true;
}

// Rule 3: cash the suit of the last trick, partner void in it, when we were dealt its ace and
// king and no other suit runs.
bool cashLastTrickSuit(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!(g.trumpSafetyFlag && pickSuitPartnerIsVoidIn() && g.chosenSuit == st.lastWinner)) {
        return false;
    }
    const Suit v = st.lastWinner;
    if (!ourSideDealtTopHonours(v, true) || findSuitWithMasterForPlay(v) > 0) return false;
    commitTop(v, decided);
    noteChosenSuit(v);
    g.playRuleFlagB = 0;
    return true;
}

// Rule 4: the bare king of the planned suit opposite three or more small cards waits.
bool bareKingWaits(const OpeningTrickState& st) {
    const AGlobal& g = sharedGlobal();
    const Suit p = st.planned;
    return g.trumpSafetyFlag && nonePlayed(p) && own(p, 1) == kKing && seatLengthIn(p) == 1 &&
           partnerLengthIn(p) >= 3 && partners(p, 1) <= kNine;
}

// Rule 5: the queen second of the planned suit over partner's singleton, the ace out, with
// six trumps in hand: lead it.
bool queenOverPartnersSingleton(const OpeningTrickState& st, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit p = st.planned;
    if (!(g.trumpSafetyFlag && !located(p, kAce) && own(p, 2) == kQueen &&
          partnerLengthIn(p) == 1 && own(st.trumps, 6) != kNoCard)) {
        return false;
    }
    commitTop(p, decided);
    return true;
}

// Rule 6: the trump-plan suit with the right-hand opponent bidding: low towards partner's bare
// ace.
bool lowToPartnersBareAce(const OpeningTrickState& st, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    return st.planned == g.playMemoL && lastOpponentBidByRho() && pickSuitPartnerSingletonAce() &&
           declarer_card::lowestOfChosen(decided);
}

// Rule 7: all five top trumps with us: cash the master of the planned suit while partner is
// short in it and can ruff the rest.
bool cashMasterOverShortPartner(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = st.planned;
    g.curSuit = p;
    if (!(countHighTrumpsWithPartner() == 5 && p != g.playMemoL && nonePlayed(p) &&
          partnerLengthIn(p) <= 1 && seatLengthIn(p) >= 2 && !ourSideHonoursAllWin() &&
          !ourSideHoldsTopCards(false) && !holdsKingDoubletonAceOut() &&
          !sideSuitWithoutHonoursBothHold() && holdsMasterInSuit(p) &&
          partnerLengthIn(st.trumps) >= g.actingHeldCounts[p])) {
        return false;
    }
    commitTop(p, decided);
    return true;
}

// Rule 8: the right-hand opponent bid and partner holds the king of the planned suit, the ace
// out: plan to draw trumps first and keep the suit for later.
bool planTrumpsBeforePartnersKing(const OpeningTrickState& st) {
    AGlobal& g = sharedGlobal();
    const Suit p = st.planned;
    const char mark = theirSeatMark();
    const bool blank = !isSetLetter(mark);
    if (!(countHighTrumpsWithPartner() == 5 && lastOpponentBidByRho() && blank &&
          partners(p, 1) == kKing && partners(p, 2) != kNoCard && !located(p, kAce))) {
        return false;
    }
    g.playMemoL = p;
    g.playRuleFlagB = 1;
    noteChosenSuit(st.trumps);
    g.planSuit = st.trumps;
    return true;
}

// Rules 9 and 10: dummy's long suit, our trumps solid: plan it for dummy and let the
// declaring-side card choice play it.
bool planDummysLongSuit(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit l = st.dummyLong;
    if (!isSideSuit(st, l) || countHighTrumpsWithPartner() != 5 ||
        dummyRankIn(st.trumps, 2) < kTen) {
        return false;
    }
    Flag planFlag = 0;
    // Rule 9: five or more in dummy, the seat two or more, the ace-king not both ours.
    if (dummyOriginalLengthOf(l) >= 5 && seatLengthIn(l) >= 2 && !ourSideDealtTopHonours(l, true)) {
        planFlag = 1;
    } else if (!(dummyOriginalLengthOf(l) >= 4 && seatLengthIn(l) >= 4 && partners(l, 2) == kKing &&
                 partners(l, 3) == kNoCard)) {
        // Rule 10: four or more in each hand with partner's king doubleton.
        return false;
    }
    g.playRuleFlagB = 0;
    noteChosenSuit(l);
    notePlan(l, dummySeat(), planFlag);
    chooseDeclarerSideCard(decided);
    return true;
}

// Rule 11: trick two on a nine-card fit with partner's ten-fifth of trumps: low in the suit
// where partner's jack-ten sits behind the opponents' honours.
bool lowTowardsPartnersJackTen(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit p = st.planned;
    if (!(g.playMemoL == 0 && st.tricks == 1 && g.trumpFitLength == 9 && dealt(t, 4) == kNoCard &&
          dealt(t, 2) <= kNine && partners(t, 5) == kTen && p != t && pickSuitAndLowestCard() &&
          findLongSuitAceKingOut())) {
        return false;
    }
    const Suit mx = findSuitWithMasterForPlay(p);
    if (!inSuitRange(mx) || own(mx, 2) > kNine || partners(mx, 2) != kJack ||
        partners(mx, 3) != kTen || dealt(mx, 4) != kNoCard || lengthWithDummyOf(mx) < 7) {
        return false;
    }
    // The seat's lowest card, at the slot of its own count (dummy's own while dummy is on play);
    // the seat holds the master of the suit, so the slot names a card.
    g.chosenSuit = mx;
    g.chosenCardIndex = seatLengthIn(mx);
    decided = 1;
    g.playMemoI = mx;
    return true;
}

// Rule 12: low in the planned suit unless it is the trump-plan suit or a doubleton king.
bool lowInPlannedSuit(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = st.planned;
    g.curSuit = p;
    return p != g.playMemoL && !holdsKingDoubletonAceOut() && !sideSuitWithoutHonoursBothHold() &&
           lowestForSeat(decided);
}

// Rules 4 to 12 on the planned suit.
bool plannedSuitRules(const OpeningTrickState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = st.planned;
    if (bareKingWaits(st)) return false;
    if (queenOverPartnersSingleton(st, decided)) return true;
    if (lowToPartnersBareAce(st, decided)) return true;
    if (cashMasterOverShortPartner(st, decided)) return true;
    if (planTrumpsBeforePartnersKing(st)) return false;
    if (planDummysLongSuit(st, decided)) return decided != 0;
    if (lowTowardsPartnersJackTen(st, decided)) return true;
    return lowInPlannedSuit(st, decided);
}

}  // namespace

void northDeclarerOpeningTrickRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    OpeningTrickState st;
    st.trumps = g.trumpSuit;
    st.lastWinner = g.lastTrickWinner.suit;
    st.planned = g.planSideSuit;
    st.dummyLong = g.countedLongestSuit;
    st.tricks = completedTrickCount();
    if (!inSuitRange(st.trumps) || !gateHolds(st)) return;

    if (unblockAceKingDoubleton(decided)) return;
    if (singletonTowardsQueenFifth(st, decided)) return;
    if (cashLastTrickSuit(st, decided)) return;
    // Every way out of the planned-suit rules that leaves the card open puts back the suit of
    // the last trick.
    if (!plannedSuitRules(st, decided)) g.curSuit = st.lastWinner;
}
