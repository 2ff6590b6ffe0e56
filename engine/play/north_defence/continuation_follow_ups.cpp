// The continuation rules' seventh stretch: honour suits over dummy, low trump leads, the
// follow-ups of the opening lead, and the long-suit rules with the leads that replace them.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/play_state.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// Rule 17's replacements of the long-suit card in suit x.
void replaceLongSuitCard(const ContinuationTerms& c, Suit x) {
    AGlobal& g = sharedGlobal();
    const Suit w = c.lastWon;
    const Suit trumps = g.trumpSuit;
    // a. Dummy's master waits in the long suit: the suit won instead, low.
    if (untouched(x) && dummyHoldsMasterIn(x) && w != trumps && !dummyHoldsMasterIn(w) &&
        ownLength(w) > 0) {
        g.chosenSuit = w;
        g.chosenCardIndex = heldCountOfChosenSuit();
        return;
    }
    // b. Dummy holds the masters of both: a low suit of dummy's the seat cannot win.
    if (playedCount(x) >= 4 && dealtLength(x) >= 6 && dummyHoldsMasterIn(x) && w != trumps &&
        dummyHoldsMasterIn(w) && dummyHoldsTrump() && !dummyControlsEverySuit()) {
        const int index = g.chosenCardIndex;
        if (dummyLowSuitOtherThan(0)) {
            const Suit s = g.chosenSuit;
            if (!holdsMasterInSuit(s) && playedCount(s) < 6 && !opponentShowedOutOf(s) &&
                chooseLowestCardOfChosenSuit()) {
                return;
            }
        }
        g.chosenSuit = x;
        g.chosenCardIndex = index;
    }
    // c. A suit dummy can neither follow nor ruff: its lowest card.
    const int index = g.chosenCardIndex;
    if (pickSuitVoidInDummyWithoutTrumps()) {
        const Suit s = g.chosenSuit;
        if (!holdsMasterInSuit(s) && s != c.target && (!partnerTrumpMark() || lhoVoidInTrumps()) &&
            !partnerSuitMark(s) && !suitCountsAddUp(true)) {
            g.chosenCardIndex = heldCountOfChosenSuit();
            return;
        }
    }
    g.chosenSuit = x;
    g.chosenCardIndex = index;
}

}  // namespace

// The seat's three-card jack or queen suit over dummy's low length. A suit the seat has played
// out is passed over: neither its top card nor its lowest is there to lead.
bool leadThreeCardHonourSuitOverDummy() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSide(s) || s == g.ledCardSuit || dummyLength(s) < 3 || dummy(s, 1) > kNine ||
            dealtLength(s) != 3 || (dealt(s, 1) != kJack && dealt(s, 1) != kQueen) ||
            ownLength(s) == 0) {
            continue;
        }
        g.chosenSuit = s;
        if (wouldSetContractWith(2)) {
            g.chosenCardIndex = ownLength(s);
        } else {
            g.chosenCardIndex = 1;
            planSuit(s);
        }
        return true;
    }
    return false;
}

void continuationFollowUpRules(ContinuationTerms& c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = c.lastWon;
    const Suit counted = g.countedLongestSuit;
    const char level = g.callLevel;
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    // 1. From declarer's right: the seat's three-card honour suit over dummy's low cards.
    if (c.completed <= 5 && !isDeclarersLho() &&
        (c.trumpsAccounted || !opponentShowedOutOfCurrentSuit()) &&
        leadThreeCardHonourSuitOverDummy()) {
        decided = 1;
        return;
    }
    // 2. Early, low trumps and the seat void where dummy is void too: a trump.
    if (c.completed < 4 && !c.trumpsAccounted && own(trumps, 1) <= kNine &&
        dummyTrumpCount() < trumpHeldCount() && pickSideSuitSeatIsVoidIn() &&
        dummyFirstVoidSuit() == g.chosenSuit) {
        g.chosenSuit = trumps;
        if (leadLowestOfChosen(decided)) return;
    }
    // 3. Without trumps: partner's suit where dummy holds the master.
    if (c.completed <= 5 && !c.trumpsAccounted && !holdsTrump && partnerLedOpening() &&
        openingLeadSuitDummyMaster() && leadLowestOfChosen(decided)) {
        return;
    }
    // 4. Second trick, the seat's only honour a side ace: cash it.
    if (c.completed == 1 && partnerLedOpening() && onlyHonourIsOneAce()) {
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (isSide(s) && own(s, 1) == kAce) {
                commitSuit(s, decided);
                return;
            }
        }
    }
    // 5. Third trick, the seat's own suit nearly out and its trumps long: on with the suit.
    const Suit p = c.planned;
    bool skipLongSuitLeads = false;
    if (c.completed == 2 && seatLedOpening() && p == led && isSide(p) && p != c.target &&
        playedCount(p) >= 8 && dealtLength(trumps) >= 4 && suitStopper(trumps) &&
        level >= '1' && level <= '5') {
        g.chosenSuit = p;
        skipLongSuitLeads = leadLowestOfChosen(decided);
    }
    if (!skipLongSuitLeads) {
        // 6. A low card of dummy's long suit.
        if (!decided) leadLowCardOfDummyLongSuit(decided);
        // 7. Partner's bid suit from the seat's low cards, dummy without its master.
        const Suit l = c.longSuit;
        bool skip = false;
        if (!decided && inSuitRange(l) && l != c.target &&
            c.ourLast[kCallLetter] == seatLetter(c.partner) &&
            isSuitLetter(c.ourLast[kCallStrain])) {
            const Suit q = ourLastBidStrainIndex();
            g.curSuit = q;
            if (inSuitRange(q) && own(q, 1) <= kTen && playedCount(q) < 4 &&
                !opponentShowedOutOf(q) && !dummyHoldsMasterIn(q) && resumeFromLeader(true)) {
                decided = 1;
                skip = true;
            } else {
                g.curSuit = w;
            }
        }
        // 8. A part score, the seat's long ace suit and the trump ace: its low doubleton under
        // dummy for a ruff, partner to lead it back.
        const bool lowLevel = level >= '1' && level <= '3';
        if (!decided && !skip && lowLevel && inSuitRange(l) && l != c.target &&
            playedCount(l) < 5 && dealtLength(l) >= 6 && dealt(l, 1) == kAce &&
            dummyOriginalLengthOf(l) > 2 && (ownLength(trumps) == 2 || ownLength(trumps) == 3) &&
            own(trumps, 1) == kAce && pickLowDoubletonUnderDummy()) {
            commitPlayDecision(decided);
            g.defencePlanSuit = g.chosenSuit;
            g.defencePlanSeat = c.partner;
        }
        // 9. From declarer's left: the second card of the seat's honours in dummy's low suit.
        const Suit gs = c.dummyLowSuit;
        if (!decided && !skip && lowLevel && isDeclarersLho() && inSuitRange(gs)) {
            g.curSuit = gs;
            if (untouched(gs) && !holdsMasterInSuit(gs) && ownLength(gs) >= 2 &&
                own(gs, 1) >= kQueen && dummyLength(gs) >= 2) {
                if (!c.reversed || chooseLowestOrTopInSuit() == 0) {
                    g.chosenSuit = gs;
                    g.chosenCardIndex = 2;
                }
                decided = 1;
                g.defencePlanSuit = g.chosenSuit;
                g.defencePlanSeat = c.partner;
            }
        }
    }
    // 10. Partner's count in a nearly run suit, game bid on the points: on with it.
    const Suit cs = g.curSuit;
    if (!decided && c.completed < 5 && untouched(trumps) && playedCount(cs) == 8 &&
        partnerKept(cs, 2) <= kNine && partnerKept(cs, 2) > partnerKept(cs, 1) &&
        g.bidderHcp + g.playSeatHcp >= 29 && !opponentShowedOutOfCurrentSuit() &&
        isGameContract() && playInCurrent(decided)) {
        if (dummyLength(cs) >= 2 && findSuitWithMasterForPlay(cs) >= 1) {
            planSuit(cs);
        }
        return;
    }
    // 11. Partner led the last trick high, the seat's master of its K-x-x suit: cash it.
    const TheDeckRec& lastLead = g.lastTrick[1];
    if (!decided && c.completed > 2 && seatLedOpening() && playedCount(led) < 9 &&
        dealt(led, 2) == kKing && led == w && lastLead.seat == c.partner && lastLead.rank >= 6 &&
        holdsMasterInSuit(led) && !opponentShowedOutOf(led) && dummyLength(led) <= 1 &&
        dealtLength(led) <= 4 && findSuitWithMasterForPlay(led) == 0 && wouldSetContractWith(1)) {
        commitSuit(led, decided);
        return;
    }
    // 12. A slam: the seat's single low trump against dummy's long side suit.
    if (!decided && level >= '6' && level <= '7' && isSide(counted) && dummyLength(counted) >= 5 &&
        dealtLength(counted) >= 1 && dealtLength(counted) <= 2 && untouched(counted) &&
        ownLength(trumps) == 1 && !holdsMasterInTrumps()) {
        commitSuit(trumps, decided);
        return;
    }
    // 13. Third trick after the seat's own high switch: on with the K-x-x suit, while the seat
    // still holds a card of it (from A-K alone both are gone).
    const TheDeckRec& second = g.trickHistory[2][1];
    if (!decided && c.completed == 2 && seatLedOpening() && playedCount(led) < 9 &&
        ownLength(led) > 0 &&
        dealt(led, 2) == kKing && led == w && second.seat == g.curSeat && second.rank >= 6 &&
        !holdsMasterInSuit(led) && !opponentShowedOutOf(led) && dummyLength(led) <= 1 &&
        dealtLength(led) <= 3 && findSuitWithMasterForPlay(led) == 0 && wouldSetContractWith(2)) {
        commitSuit(led, decided);
        return;
    }
    // 14. Second trick after partner's low lead: the seat's singleton in dummy's long suit.
    if (!decided && c.completed == 1 && pickSideSingleton()) {
        const Suit s1 = g.chosenSuit;
        if (!holdsMasterInSuit(s1) && s1 == counted && dealtLength(trumps) > 0 &&
            partnerLedOpening() && led != s1 && g.ledCardRank <= 5) {
            commitPlayDecision(decided);
            g.defencePlanSuit = s1;
            g.defencePlanSeat = c.partner;
            g.defencePlanFlag = 1;
            return;
        }
    }
    // 15. Second trick after partner's low lead, dummy low: back to partner's suit.
    if (!decided && c.completed == 1 && dealtLength(w) == 3 && partnerLedOpening() &&
        g.ledCardRank >= 2 && g.ledCardRank <= 4 && dummy(w, 1) <= kNine && ownLength(led) > 0) {
        commitSuit(led, decided);
        return;
    }
    // 16. Late, both opponents out of the seat's lead suit: its lowest card for partner to ruff.
    const Suit l = c.longSuit;
    if (!decided && g.levelAdvanced && level >= '1' && level <= '5' && c.completed > 5 &&
        inSuitRange(l) && dummyLength(trumps) == 1 && dummy(trumps, 1) < own(trumps, 1) &&
        isSide(counted) && suitStopper(trumps) && dummyHoldsMasterIn(counted) &&
        dummy(counted, 3) >= kTen && ownLength(counted) == 0 && led != trumps && led != counted &&
        seatLedOpening() && l != counted && firstSuitBothOpponentsShowedOut() == led &&
        ownLength(led) > 0) {
        decided = 1;
        g.chosenSuit = led;
        g.chosenCardIndex = heldCountOfChosenSuit();
        return;
    }
    // 17. The long-suit rules, with the leads that replace their card.
    const Suit longNow = strictlyLongestSuitOfCurrentHand();
    if (!decided && inSuitRange(longNow) && longNow != c.target && !lastTrickWinnerBeatHonour()) {
        playLongSuitRules(decided);
        if (decided) {
            replaceLongSuitCard(c, g.chosenSuit);
            return;
        }
    }
    // 18. A suit dummy can neither follow nor ruff: its top card.
    if (!decided && pickSuitVoidInDummyWithoutTrumps() && g.chosenSuit != c.target) {
        commitPlayDecision(decided);
    }
}
