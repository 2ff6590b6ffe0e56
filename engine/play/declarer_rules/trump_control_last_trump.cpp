#include "engine/play/declarer_rules/trump_control_last_trump.h"

#include <algorithm>

#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;
using declarer_card::playTop;
using declarer_card::topOfCurrent;

// The values the rules read, fixed on entry.
struct LastTrumpState {
    Suit trumps = kNoSuit;
    int tricks = 0;             // completed tricks
    Suit lastWinner = kNoSuit;  // the suit of the last trick's winning card
    Seat partner = kNoSeat;
    bool trumpsLocated = false;  // every trump is accounted for
    bool early = false;          // four tricks or fewer completed
};

// What a block leaves to the step: go on with the next block, or stop here (a card decided,
// or the slam rules next).
enum class Next { kOn, kStop };

bool sideSuit(const LastTrumpState& st, Suit suit) {
    return inSuitRange(suit) && suit != st.trumps;
}
bool seatIsDummy() {
    return sharedGlobal().curSeat == dummySeat();
}
bool partnerIsDummy(const LastTrumpState& st) {
    return st.partner == dummySeat();
}
// The seat's lowest card of a suit; 0 when void.
Rank lowestOwn(Suit suit) {
    return own(suit, seatLengthIn(suit));
}
// A side suit is remembered as the side's chosen suit.
bool memoIsSideSuit(const LastTrumpState& st) {
    const AGlobal& g = sharedGlobal();
    return g.suitChoiceFlags[1] && sideSuit(st, g.chosenSuitMemo);
}
// Before the tenth trick; with a side suit remembered, only from dummy.
bool lateTrickGate(const LastTrumpState& st) {
    if (memoIsSideSuit(st)) return seatIsDummy() && st.tricks < 10;
    return st.tricks < 10;
}
// The top trump when it beats both opponents' top trumps, else the lowest trump, decided.
// The seat must hold a trump.
bool topOrLowestTrump(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (seatLengthIn(st.trumps) == 0) return false;
    g.chosenSuit = st.trumps;
    g.chosenCardIndex = topTrumpBeatsOpponents(false) ? 1 : seatLengthIn(st.trumps);
    decided = 1;
    return true;
}

// 22. Nine trumps with three top honours between the hands: the seat's singleton towards
//     partner's K-x-x-x, the plan left with partner.
bool singletonTowardsPartnersKing(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (countHighTrumpsWithPartner() != 3 || g.trumpFitLength != 9 || playedRank(t, 8) != kNoCard ||
        !pickSideSingleton()) {
        return false;
    }
    const Suit single = g.chosenSuit;
    if (!sideSuit(st, single) || partners(single, 2) != kKing || !nonePlayed(single) ||
        located(single, kQueen) || partners(single, 4) == kNoCard || own(t, 2) < kJack ||
        g.playMemoSuitC != 1 || !planSuitFromFlags(1)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!playTop(c, decided)) return false;
    noteChosenSuit(c);
    g.playRuleFlagB = 0;
    card_action::notePlan(c, st.partner, 1);
    return true;
}

// 23. The plan in partner's void suit with the seat's king or ace and the queen out: low
//     towards the finesse.
bool lowInPlannedVoidSuit(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.trumpFitLength != 9 || playedRank(t, 8) != kNoCard || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit v = g.chosenSuit;
    return sideSuit(st, v) && g.chosenSuitMemo == v && g.suitChoiceFlags[1] && !g.playRuleFlagB &&
           own(v, 1) >= kKing && g.planSeat == g.curSeat && g.planSuit == v && g.planFlag &&
           g.playMemoSuitC == 1 && !located(v, kQueen) && own(t, 1) >= kTen &&
           own(v, 2) != kNoCard && findFinesseSuit() && card_action::lowestOfChosen(decided);
}

// 24. Six with nine trumps, the seat out of trumps after the queen fell: the top of a fit
//     suit no one has played.
bool topOfUnplayedFitSuit(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.callLevel != '6' || g.trumpFitLength != 9 || !g.trumpSafetyFlag || seatLengthIn(t) != 0 ||
        playedRank(t, 2) < kQueen || g.playRuleFlagB || g.chosenSuitMemo != 0 ||
        !findSuitPartnerCanWin() || !findFitSuitToContinue()) {
        return false;
    }
    const Suit x = g.chosenSuit;
    if (!inSuitRange(x) || !nonePlayed(x) || own(x, 1) < kKing) return false;
    commitTop(x, decided);
    return true;
}

// 25. A grand slam: low in the planned suit, dummy's long suit, that partner and the
//     left-hand opponent are void in.
bool lowInPlannedLongSuit(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit m = g.planSuit;
    if (g.trumpFitLength != 9 || !g.trumpSafetyFlag || !sideSuit(st, m) ||
        g.planSeat != g.curSeat || !g.planFlag || g.chosenSuitMemo != m || g.playRuleFlagB ||
        !g.suitChoiceFlags[1] || !pickSuitPartnerIsVoidIn() || g.chosenSuit != m) {
        return false;
    }
    return lhoSuitMarkInChosen() && g.countedLongestSuit == m && !honoursAllWinChosen() &&
           own(m, 2) != kNoCard && ourSideHoldsTopTrumps() && seatLengthIn(st.trumps) > 0 &&
           playLowest(m, decided);
}

// 26. Six with eight trumps mostly drawn: plan dummy's long suit under partner's bare ace,
//     the seat's lowest card chosen but not yet decided.
bool planLongSuitUnderBareAce(const LastTrumpState& st) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.callLevel != '6' || g.trumpFitLength != 8 || !g.trumpSafetyFlag ||
        countHighTrumpsWithPartner() != 3 || seatLengthIn(t) == 0 || playedRank(t, 8) == kNoCard ||
        g.playRuleFlagB || g.chosenSuitMemo != 0 || findSuitPartnerCanWin() ||
        !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit z = g.chosenSuit;
    if (z == t || partners(z, 4) == kNoCard || partners(z, 1) >= kQueen) return false;
    const Suit l = g.countedLongestSuit;
    if (!sideSuit(st, l) || partners(l, 1) != kAce || partners(l, 2) != kNoCard ||
        own(l, 2) != kJack || own(l, 6) == kNoCard || located(l, kKing)) {
        return false;
    }
    g.chosenSuit = l;
    g.chosenCardIndex = seatLengthIn(l);
    noteChosenSuit(l);
    g.playRuleFlagB = 0;
    card_action::notePlan(l, st.partner, 0);
    return true;
}

// Block E: one trump outstanding.
Next oneTrumpOutRules(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 21. A grand slam planned in a side suit without partner's outside masters: on to the
    //     slam rules.
    if (!g.playRuleFlagB && st.tricks <= 6 && g.callLevel == '7' && g.chosenSuitMemo == 0 &&
        g.planSeat == g.curSeat && sideSuit(st, g.planSuit) &&
        lacksMasterOutsideSuit(g.planSuit, false)) {
        return Next::kStop;
    }
    if (singletonTowardsPartnersKing(st, decided)) return Next::kStop;
    g.curSuit = st.trumps;
    if (lowInPlannedVoidSuit(st, decided)) return Next::kStop;
    if (st.early) {
        if (topOfUnplayedFitSuit(st, decided)) return Next::kStop;
        if (st.tricks <= 2 && planLongSuitUnderBareAce(st)) return Next::kStop;
    } else if (st.tricks == 5 && g.callLevel == '7') {
        if (lowInPlannedLongSuit(st, decided)) return Next::kStop;
    }
    return Next::kOn;
}

// 27. The seat holds the trump master: low in partner's void suit for a ruff, unless the
//     seat's singleton there is better kept while the evaluated suit runs.
bool lowForPartnersRuff(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!holdsMasterInSuit(t) || !pickSuitPartnerIsVoidIn()) return false;
    const Suit v = g.chosenSuit;
    if (opponentShowedOutOf(v) || holdsMasterInSuit(v) || partnerLengthIn(t) == 0 ||
        !trumpsAllOut(1)) {
        return false;
    }
    if (seatLengthIn(v) == 1) {
        const Suit e = handPlayEvaluation(true);
        if (inSuitRange(e) && playedRank(e, 2) == kNoCard && highestPlayed(e) < kJack &&
            ourSideDealtTopHonours(e, false)) {
            return false;
        }
    }
    return playLowest(v, decided);
}

// 29. Six with partner short in trumps: cash dummy's long suit from the seat's Q-x.
bool cashLongSuitFromShortHonours(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit l = g.countedLongestSuit;
    if (g.callLevel != '6' || g.playMemoG != st.partner || partnerLengthIn(st.trumps) > 1 ||
        !inSuitRange(l) || own(l, 2) < kQueen || own(l, 3) != kNoCard || partners(l, 2) != kTen) {
        return false;
    }
    // Our side's top cards are asked of the suit last chosen, not of the long suit.
    if (!ourSideHoldsTopCards(true) || g.playMemoSuitA != l || g.planSeat != g.curSeat ||
        !g.planFlag || highestPlayed(l) < kQueen || playedRank(l, 4) != kNoCard) {
        return false;
    }
    commitTop(l, decided);
    g.playRuleFlagB = 0;
    noteChosenSuit(l);
    return true;
}

// 30. Out of trumps after the end-play test chose a card: low in the chosen suit when
//     partner's two suits are it and trumps; kept only while our side holds its top cards.
bool keepEndPlayChoice(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (partnerHeldSuitsPattern(a, b) &&
        ((a == c && b == st.trumps) || (a == st.trumps && b == c)) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
    }
    if (ourSideHoldsTopCards(true)) {
        noteChosenSuit(g.chosenSuit);
        if (decided) return true;
    } else {
        decided = 0;
    }
    return false;
}

// 31. Advanced, five or lower: a crossruff start; the top trump when every trump is placed
//     and the seat holds the master, else the crossruff's low card for the slam rules.
Next crossruffStart(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!g.levelAdvanced || seatLengthIn(t) == 0 || g.callLevel > '5' || !lateTrickGate(st) ||
        partnerLengthIn(t) == 0 || opponentsWouldSetWith(1, false) || !startCrossRuffSuit()) {
        return Next::kOn;
    }
    g.curSuit = t;
    if (st.trumpsLocated && holdsMasterInSuit(t)) {
        commitTop(t, decided);
        return Next::kStop;
    }
    chooseLowestCardOfChosenSuit();
    return Next::kStop;
}

// 33. Early, nothing remembered: draw the last trump before the seat's singleton honour
//     goes towards partner's long suit.
bool drawBeforeSingletonHonour(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.suitChoiceFlags[1] || g.chosenSuitMemo != 0 || own(t, 2) == kNoCard ||
        partners(t, 2) == kNoCard || !st.early || opponentsWouldSetWith(1, false) ||
        !findSuitPartnerCanWin() || sideFlagInChosenSuit() || !pickSideSingleton()) {
        return false;
    }
    const Suit single = g.chosenSuit;
    if (!sideSuit(st, single) || own(single, 1) < kQueen || partners(single, 6) == kNoCard ||
        !nonePlayed(single) || !sidePlannedChosenSuit() || !lacksMasterOutsideSuit(single, false)) {
        return false;
    }
    g.curSuit = t;
    return topOrLowestTrump(st, decided);
}

// 34. Advanced, the seat out of trumps and partner with one at most: the seat's singleton
//     in a suit partner is void in, while partner's masters elsewhere stand.
bool singletonOppositeVoid(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!g.levelAdvanced || g.suitChoiceFlags[1] || st.tricks >= 8 || partnerLengthIn(t) > 1 ||
        g.playMemoSuitC != 0 || g.playRuleFlagB || opponentsWouldSetWith(1, false) ||
        seatLengthIn(t) != 0 || !findSuitPartnerCanWin() || sideFlagInChosenSuit() ||
        !topTrumpBeatsOpponents(true) || findSuitWithMasterForPlay(kNoSuit) != kNoSuit ||
        !pickSideSingleton()) {
        return false;
    }
    const Suit single = g.chosenSuit;
    if (partnerLengthIn(single) != 0 || lacksMasterOutsideSuit(single, true)) return false;
    return playLowest(single, decided);
}

// 36. Advanced slam: draw the trump when the defence would set us, else cash the remembered
//     suit beside partner's void, else the card in the suit partner can win.
bool slamSuitPartnerCanWin(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (partnerLengthIn(t) == 0 || opponentsWouldSetWith(1, false) || !findSuitPartnerCanWin()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (sideFlagInChosenSuit() || g.callLevel < '6') return false;
    g.curSuit = c;
    if (c != t && playedRank(c, 9) != kNoCard && findLongSideSuitWithMasterSequence() &&
        opponentsWouldSetWith(2, false) && topOrLowestTrump(st, decided)) {
        return true;
    }
    const Suit k = g.chosenSuitMemo;
    if (g.suitChoiceFlags[1] && sideSuit(st, k) && k != c && seatLengthIn(k) >= 2 &&
        partnerLengthIn(k) == 0 && partnerLengthIn(t) > 0 && findSuitWithMasterForPlay(k) == t &&
        (st.trumpsLocated ||
         (trumpsAllOut(1) && lhoVoidInTrumps() && !lhoSuitMarkIn(k) && opponentShowedOutOf(k)))) {
        g.chosenSuit = k;
        g.chosenCardIndex = seatLengthIn(k);
        decided = 1;
        return true;
    }
    g.curSuit = c;
    if (chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        if (g.chosenCardIndex >= 2 && partners(t, 2) != kNoCard) noteChosenSuit(g.chosenSuit);
        return true;
    }
    g.curSuit = t;
    return false;
}

// 38. Dummy in a slam with eight trumps and one left: the evaluated suit's top card towards
//     partner's K-x, the plan passed to partner.
bool evaluatedSuitTowardsKing(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel < '6' || !seatIsDummy() || g.trumpFitLength != 8 || !g.trumpSafetyFlag) {
        return false;
    }
    const Suit e = handPlayEvaluation(true);
    if (!inSuitRange(e) || !ourSideDealtTopHonours(e, false)) return false;
    const TheDeckRec& second = g.suitCardsOut[e][2];
    const bool jackByThem =
        second.rank == kJack && second.seat != g.curSeat && second.seat != st.partner;
    if ((located(e, kJack) && !jackByThem) || located(e, kTen) || seatLengthIn(st.trumps) != 1 ||
        partners(e, 2) != kKing || workHandRank(e, 3) != kNoCard || !playTop(e, decided)) {
        return false;
    }
    noteChosenSuit(e);
    g.planSuit = e;
    g.planSeat = st.partner;
    return true;
}

// Block F from rule 37 on: the current suit is trumps.
bool trumpSuitRules(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Rank s1 = own(t, 1);
    const Rank p1 = partners(t, 1);
    const Suit memo = g.chosenSuitMemo;
    const Suit longest = g.countedLongestSuit;
    // 37. The seat's top trump just under partner's, partner's ace beside the seat's void:
    //     the top trump.
    g.curSuit = t;
    const bool justUnder =
        s1 != kNoCard && (s1 + 1 == p1 || (s1 + 2 == p1 && highestPlayed(t) == s1 + 1));
    if (justUnder && pickSideSuitSeatIsVoidIn() && partners(g.chosenSuit, 1) == kAce &&
        own(t, 2) != kNoCard) {
        g.curSuit = t;
        if (topOfCurrent(decided)) return true;
    }
    g.curSuit = t;
    if (evaluatedSuitTowardsKing(st, decided)) return true;
    // 39. The seat's singleton honour in dummy's long suit, planned for the seat: cash it.
    if (s1 != kNoCard && s1 < p1 && !g.playRuleFlagB && sideSuit(st, memo) && memo == longest &&
        partnerIsDummy(st) && playedRank(memo, 5) == kNoCard && seatLengthIn(memo) == 1 &&
        own(memo, 1) >= kQueen && partners(memo, 1) >= kQueen && g.suitChoiceFlags[1] &&
        g.planSuit == memo && g.planSeat == g.curSeat) {
        commitTop(memo, decided);
        return true;
    }
    // 40. The remembered suit all gone: the trump above the seat's lowest.
    g.curSuit = t;
    if (g.callLevel <= '5' && (st.trumpsLocated || trumpsAllOut(1)) && st.tricks <= 6 &&
        inSuitRange(memo) && findSuitWithMasterForPlay(t) == kNoSuit && seatLengthIn(memo) == 0 &&
        own(t, 2) != kNoCard && lowestOwn(t) < partners(t, 2) &&
        13 - playedSlotCount(memo) - seatLengthIn(memo) <= seatLengthIn(memo)) {
        g.curSuit = t;
        if (chooseLowestOrTopInSuit() != 0) {
            g.chosenCardIndex = std::max(1, g.chosenCardIndex - 1);
            decided = 1;
            return true;
        }
    }
    // 41. The seat's singleton honour in a suit our side was dealt the top of: cash it.
    g.curSuit = t;
    if (s1 < p1 && trumpsAllOut(1) && seatLengthIn(t) > 0 && pickSideSingleton()) {
        const Suit single = g.chosenSuit;
        if (sideSuit(st, single) && ourSideDealtTopHonours(single, false) &&
            own(single, 1) >= kQueen && nonePlayed(single)) {
            commitTop(single, decided);
            return true;
        }
    }
    // 42. The seat's trumps under partner's: the chooser's trump.
    g.curSuit = t;
    if (s1 != kNoCard && s1 < p1 && trumpsAllOut(1) && chooserInCurrent(decided)) return true;
    // 43. Partner out of trumps: the seat's top trump draws the last one.
    g.curSuit = t;
    if (partnerLengthIn(t) == 0 && topOfCurrent(decided)) return true;
    // 44. Partner with a second trump, our top trumps and a ruff to come: the chooser's
    //     trump. The seat's card is read one slot past the trump count (the acting hand's
    //     when dummy is partner, dummy's otherwise), past the seat's lowest trump.
    g.curSuit = t;
    const bool dummyIsPartner = g.dummyLetter == partnerLetter();
    const std::int32_t trumpCount = dummyIsPartner ? trumpHeldCount() : dummyTrumpCount();
    const bool holdsTrump = dummyIsPartner ? seatLengthIn(t) > 0 : dummyTrumpCount() > 0;
    if (holdsTrump && own(t, trumpCount + 1) < partners(t, 2) && ourSideHoldsTopCards(false)) {
        std::int32_t playable = 0;
        countPlayableSuits(playable);
        g.curSuit = t;
        if (playable == 0 && findRuffSuitOneCardOut()) {
            g.curSuit = t;
            if (chooserInCurrent(decided)) return true;
        }
    }
    // 45. The seat's master trump touching partner's top trump with a suit remembered in
    //     dummy: the chooser's trump.
    g.curSuit = t;
    if (sideSuit(st, memo) && g.suitChoiceFlags[1] && partnerIsDummy(st) &&
        partnerLengthIn(memo) > 0 && holdsMasterInSuit(t) && s1 != kNoCard && p1 != kNoCard &&
        (s1 == p1 + 1 || s1 + 1 == p1) && chooserInCurrent(decided)) {
        return true;
    }
    // 46. The seat void in dummy's remembered long suit with a trump under partner's: the
    //     chooser's trump while partner's second trump stands.
    g.curSuit = t;
    if (sideSuit(st, longest) && longest == memo && partnerIsDummy(st) &&
        partnerLengthIn(longest) > 0 && seatLengthIn(longest) == 0 && seatLengthIn(t) > 0 &&
        lowestOwn(t) < p1 && partnerSecondTrumpBeatsOpponents()) {
        g.curSuit = t;
        if (chooserInCurrent(decided)) return true;
    }
    // 47. Slam, top honours in dummy's remembered long suit: low in partner's void suit
    //     from the seat's Q-x.
    g.curSuit = t;
    if (g.callLevel >= '6' && g.trumpSafetyFlag && sideSuit(st, longest) && longest == memo &&
        partnerIsDummy(st) && own(longest, 1) >= kKing && partners(longest, 1) >= kKing &&
        seatLengthIn(t) > 0 && lowestOwn(t) < p1 && p1 >= kQueen &&
        partnerSecondTrumpBeatsOpponents() && pickSuitPartnerIsVoidIn()) {
        const Suit v = g.chosenSuit;
        if (own(v, 2) >= kQueen && highestPlayed(v) >= kQueen && own(v, 3) < kTen &&
            playLowest(v, decided)) {
            return true;
        }
    }
    // 48. With the trumps safe: (a) the seat's small singleton in the planned suit partner
    //     ruffs; (b) nothing remembered, trumps to be played: the chooser's trump.
    g.curSuit = t;
    if (g.trumpSafetyFlag && !g.playRuleFlagB) {
        const Suit s0 = st.lastWinner;
        if (memo != 0 && s0 == memo && s0 == g.planSuit && sideSuit(st, s0) &&
            partnerLengthIn(s0) == 0 && seatLengthIn(s0) == 1 && own(s0, 1) < kTen &&
            g.suitChoiceFlags[1] && topTrumpBeatsOpponents(true)) {
            commitTop(s0, decided);
            return true;
        }
        if (memo == 0 && topTrumpBeatsOpponents(true) && shouldPlayTrumpNow()) {
            g.curSuit = t;
            if (findSuitWithMaster(true, false) && chooserInCurrent(decided)) return true;
        }
    }
    // 49. Six without the safety flag, dummy's remembered long suit mostly played: the top
    //     of partner's singleton suit.
    g.curSuit = t;
    if (g.callLevel == '6' && !g.trumpSafetyFlag && topTrumpBeatsOpponents(false) &&
        ourSideHonoursAllWin() && g.playMemoSuitC > 1 && sideSuit(st, longest) && longest == memo &&
        partnerIsDummy(st) && seatLengthIn(longest) == 0 && partners(longest, 2) != kNoCard &&
        partnerLengthIn(t) > 0 && playedRank(longest, 8) != kNoCard &&
        own(g.chosenSuit, 3) < kTen && partnerHasSingletonSideSuit()) {
        const Suit x = g.chosenSuit;
        if (lengthWithDummyOfChosen() < 6 && own(x, 2) != kNoCard && !honoursAllWinChosen() &&
            !opponentShowedOutOf(x) && !lacksMasterOutsideSuit(x, false) && playTop(x, decided)) {
            return true;
        }
    }
    // 50. With the trumps safe: (a) dummy starts its unplayed long suit low towards partner's
    //     Q-x, the plan passed to partner; (b) the seat void in dummy's long suit: the
    //     chooser's trump.
    g.curSuit = t;
    if (g.trumpSafetyFlag && !g.playRuleFlagB) {
        if (inSuitRange(longest) && nonePlayed(longest) && g.actingLetter == g.dummyLetter &&
            partners(longest, 2) >= kQueen && own(longest, 1) >= kQueen &&
            partners(longest, 3) == kNoCard && findSuitWithMasterForPlay(longest) != kNoSuit &&
            playLowest(longest, decided)) {
            g.planSuit = longest;
            noteChosenSuit(longest);
            g.planSeat = st.partner;
            g.planFlag = 0;
            return true;
        }
        g.curSuit = t;
        if (sideSuit(st, longest) && g.dummyLetter == partnerLetter() &&
            seatLengthIn(longest) == 0 && partnerHoldsMasterIn(longest) &&
            lacksMasterOutsideSuit(longest, false) && topTrumpBeatsOpponents(true) &&
            onlySideSuitWithTrumps()) {
            const Suit only = g.chosenSuit;
            if (own(only, 2) != kNoCard && honoursAllWinChosen() &&
                !lacksMasterOutsideSuit(only, false)) {
                g.curSuit = t;
                if (chooserInCurrent(decided)) return true;
            }
        }
    }
    // 51. Six, dummy's long suit nearly run and the seat out of it: a low trump.
    g.curSuit = t;
    if (g.callLevel == '6' && g.establishSuit != t && !st.trumpsLocated &&
        topTrumpBeatsOpponents(true) && topTrumpBeatsOpponents(false) && partnerIsDummy(st) &&
        seatLengthIn(t) > dummyTrumpCount() && partnerLengthIn(t) > 0 && lowestOwn(t) < p1 &&
        sideSuit(st, longest) && seatLengthIn(longest) == 0 && partners(longest, 1) >= kEight &&
        onlySideSuitWithTrumps() && !opponentShowedOutOf(g.chosenSuit) &&
        playedRank(longest, 3) == kQueen && playedRank(longest, 10) != kNoCard &&
        lacksMasterOutsideSuit(longest, false)) {
        g.curSuit = t;
        if (lowestForSeat(decided)) return true;
    }
    // 52. Draw the last trump with the top trump; out of trumps, cash a suit when one more
    //     trick makes the contract.
    g.curSuit = t;
    if (topOfCurrent(decided)) return true;
    if (seatLengthIn(t) == 0 && wouldMakeContractWith(1) && findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        if (chooserInCurrent(decided)) return true;
    }
    return false;
}

// Block F: trumps under our side's control with one left out.
void lastTrumpControl(const LastTrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    g.curSuit = t;
    // 27. Without the trump master on our side the slam rules follow.
    if (!ourSideHasMasterSequence()) return;
    if (lowForPartnersRuff(st, decided)) return;
    // 28. An exit suit, unless the last trump is better drawn first: its top card.
    g.curSuit = t;
    if (pickSuitForExit(false)) {
        const Suit x = g.chosenSuit;
        const bool drawFirst = trumpsAllOut(1) && own(t, 2) != kNoCard &&
                               (topTrumpBeatsOpponents(false) || topTrumpBeatsOpponents(true));
        if ((st.trumpsLocated || (seatLengthIn(x) < 8 && !drawFirst)) && playTop(x, decided)) {
            return;
        }
    }
    g.curSuit = t;
    if (seatLengthIn(t) > 0 || !endPlayWithDealtHonours(decided)) {
        g.curSuit = t;
        if (cashLongSuitFromShortHonours(st, decided)) return;
    } else if (keepEndPlayChoice(st, decided)) {
        return;
    }
    g.curSuit = t;
    if (crossruffStart(st, decided) == Next::kStop) return;
    // 32. Dummy's long suit headed by honours that cannot run yet: the chooser's trump, left
    //     for the slam rules.
    g.curSuit = t;
    const Suit l = longestSuit();
    if (longestSuitLength() >= 6 && inSuitRange(l) && l != t && own(l, 5) == kTen &&
        partnerLengthIn(l) > 0 && findSuitWithMasterForPlay(l) == kNoSuit) {
        g.curSuit = t;
        chooseLowestOrTopInSuit();
        return;
    }
    g.curSuit = t;
    if (drawBeforeSingletonHonour(st, decided)) return;
    g.curSuit = t;
    if (singletonOppositeVoid(st, decided)) return;
    g.curSuit = t;
    if (g.levelAdvanced && lateTrickGate(st)) {
        if (slamSuitPartnerCanWin(st, decided)) return;
    } else if (st.tricks < 10 && (st.trumpsLocated || ourSideHoldsTopTrumps()) &&
               !opponentsWouldSetWith(1, false) && shouldPlayTrumpNow()) {
        // 35. Trumps to be drawn and a ruff waiting: the top card of the suit found.
        if (playTop(g.chosenSuit, decided)) return;
    }
    trumpSuitRules(st, decided);
}

}  // namespace

void lastTrumpOutRules(Flag& decided, Suit lastWinner) {
    AGlobal& g = sharedGlobal();
    LastTrumpState st;
    st.trumps = g.trumpSuit;
    st.tricks = completedTrickCount();
    st.lastWinner = lastWinner;
    st.partner = partnerOf(g.curSeat);
    st.trumpsLocated = trumpsAccountedFor();
    st.early = st.tricks <= 4;
    g.curSuit = lastWinner;
    if (decided || !inSuitRange(st.trumps) || !inSeatRange(g.curSeat)) return;
    // Gate: the opponents hold exactly one trump, and the side stopped low or nothing is
    // counted in the suit memo.
    if (g.playRuleFlagE || !trumpsAllOut(1)) return;
    if (!(ourLastBidCopy()[kCallLevel] < '3' || g.playMemoSuitC == 0)) return;
    if (oneTrumpOutRules(st, decided) == Next::kOn) lastTrumpControl(st, decided);
    g.curSuit = lastWinner;
}
