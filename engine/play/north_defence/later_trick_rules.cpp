// The defence's rules for the third to sixth tricks: partner's signals in the opening-lead
// suit, the suit after partner has shown out of it, trumps after a trump lead, and the tests
// that leave the choice to the later rule groups.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/top_honour_pickers.h"

using namespace defence;

namespace {

// The seat's, dummy's and the played cards of the suit: fewer than thirteen leaves a card out.
bool cardOutstanding(Suit w) {
    return heldCountOfCurrentSuit() + playedCount(w) + dummyHeldCount(false) < 13;
}

}  // namespace

bool laterTrickLeadRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const bool early = t.completed >= 2 && t.completed <= 5;
    // 1. Eight cards gone and partner's count places the rest: aim later leads elsewhere,
    // unless the seat's singleton trump ace and dummy's aces call for going on.
    if (playedCount(w) == 8 && partnerKept(w, 1) < partnerKept(w, 2) &&
        partnerKept(w, 2) <= kNine &&
        heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCount(w) == 12 &&
        !(t.completed == 1 && t.reversed)) {
        const bool goOn = contractLevel() < 6 && dealtLength(trumps) == 1 &&
                          dealt(trumps, 1) == kAce && untouched(trumps) && partnerLedOpening() &&
                          led == w && dummy(trumps, 1) <= kNine && dummyHoldsTwoSideAces();
        if (!goOn) {
            g.defenceTarget = w;
            t.targetSuit = w;
            return true;
        }
    }
    // 2. Partner's queen under the seat's honour lead: switch to the seat's singleton-side suit.
    if (g.levelAdvanced && early && t.partnerSuit == kNoSuit && seatLedOpening() &&
        openingSuitUnderPartnerQueen()) {
        leadLowestOfChosen(decided);
        return true;
    }
    // 3. Against their one notrump with a strong dummy that can ruff the suit won: low in it,
    // one more trick setting the contract.
    if (g.levelAdvanced && g.defencePlanSeat != g.curSeat && t.theirLast[kCallLevel] == '1' &&
        t.theirLast[kCallStrain] == kNotrumpLetter && early && ownLength(w) > 0 &&
        t.partnerSuit == kNoSuit && seatLedOpening() && !partnerEncouragedOpeningSuit() &&
        !pickSuitHeadedByAce() && !seatHoldsKQx() && ownLength(trumps) <= 1 &&
        dummyStrongForNotrumpRange() && dummyCanRuffSuit(w) && wouldSetContractWith(1)) {
        leadLow(w, decided);
        return true;
    }
    const bool partnerOut = partnerShowedOutOfCurrentSuit();
    const bool masterWithCardOut = holdsMasterCard() && cardOutstanding(w);
    const bool partnerVoidHere =
        t.completed == 2 && led == w && seatLedOpening() && partnerOut && masterWithCardOut;
    // 4. Partner void, the seat's A-Q elsewhere: low in the suit for partner to ruff.
    if (g.levelAdvanced && contractLevel() < 4 && partnerVoidHere && dealt(w, 3) == kQueen &&
        dealt(w, ownLength(w)) <= kNine && dummyLength(w) > 0 && ownLength(trumps) <= 2 &&
        pickSuitAceQueenAndMore() && dummyLength(g.chosenSuit) >= 2 &&
        dummy(g.chosenSuit, 1) != kKing) {
        leadLow(w, decided);
        return true;
    }
    const bool placedForRuff =
        heldCountOfCurrentSuit() + playedCount(w) == 11 && dummyLength(w) <= 1;
    // 5. Partner void and the seat strong: low for partner's ruff, A-Q-x to follow.
    if (g.levelAdvanced && contractLevel() < 4 && partnerVoidHere && g.bidderHcp >= 17 &&
        dealtLength(trumps) <= 1 && g.playSeatHcp >= 10 && !dummyCanRuffSuit(w) && placedForRuff &&
        untouchedAceQueenThirdSuit()) {
        leadLow(w, decided);
        return true;
    }
    // 6. Partner void: cash the master first.
    if (g.levelAdvanced && partnerVoidHere && !dummyCanRuffSuit(w) && placedForRuff) {
        commitSuit(w, decided);
        return true;
    }
    // 7. After the seat's trump lead: another low trump while it holds a strong suit bid in
    // the auction, to stop ruffs in dummy.
    if (g.levelAdvanced && t.partnerSuit == kNoSuit && holdsTrumpCard(g.curSeat) &&
        seatLedOpening() && t.completed >= 2 && led == trumps &&
        t.theirLast[kCallStrain] != kNotrumpLetter && strongAuctionSuitTrumpLead()) {
        leadLowestOfChosen(decided);
        return true;
    }
    // 8. At the fourth trick with the opening-lead suit gone: low in the suit won, dummy's four
    // top honours leaving no other hope.
    if (g.levelAdvanced && t.completed == 3 && t.partnerSuit == kNoSuit && seatLedOpening() &&
        playedCount(led) >= 12 && dummyLength(led) == 0 && dummyLength(trumps) == 4 &&
        dummy(trumps, 1) <= kTen && (own(trumps, 1) == kJack || own(trumps, 1) == kQueen) &&
        ownLength(trumps) <= 2 && wouldSetContractWith(1) && g.callLevel == '4' &&
        theirHighestSuitBid() != t.theirLast[kCallStrain] && dummyHasFourTopHonours()) {
        leadLow(w, decided);
        return true;
    }
    // 9. Partner signalled in the seat's singleton suit: leave the choice to the later rules
    // when a ruff would set the contract, unless the suit can simply be cashed. An empty slot
    // reads as every rule reads it: with reversed signals it is the five or lower, and with
    // normal ones a seven or higher with no second card kept is high-low.
    if (g.levelAdvanced && t.singletonLeadSuit == led && led != kNoSuit &&
        holdsTrumpCard(g.curSeat) && early && t.partnerSuit == kNoSuit) {
        const Rank first = partnerKept(led, 1);
        const bool signal =
            t.reversed ? partnerSignalFiveOrLower(first) : partnerHighLow(led) && first >= kSeven;
        if (signal && seatLedOpening() && !partnerEncouragedOpeningSuit()) {
            const bool cashNow = holdsMasterInSuit(led) && playedCount(led) < 5 &&
                                 dummyLength(led) > 0 && !opponentShowedOutOf(led) &&
                                 wouldSetContractWith(1);
            if (!cashNow && wouldSetContractWith(2)) return true;
        }
    }
    // 10. A second trump after the trump lead when partner doubled or the seat is strong.
    if (g.leadMemo == trumps && g.defencePlanSuit == trumps && holdsTrumpCard(g.curSeat) &&
        led == trumps &&
        (partnerHasDoubled() ||
         (g.bidderHcp >= 15 && (levelAtLeast(ourSavedCallA(kCallLevel), '3') ||
                                (levelAtLeast(ourSavedCallE(kCallLevel), '3') &&
                                 ourSavedCallE(kCallLetter) == seatLetter(t.partner)))))) {
        leadLowestOfChosen(trumps, decided);
        return true;
    }
    // 11. Back to the opening-lead suit: the seat's last card under partner's king.
    if (g.levelAdvanced && t.completed == 2 && led != w && led != trumps &&
        t.partnerSuit == kNoSuit && seatLedOpening() && g.playLoopSeat == t.partner &&
        g.trickHistory[1][3].rank == kKing && dummy(led, 1) != kAce && own(led, 1) != kAce &&
        highestPlayed(led) != kAce && ownLength(led) == 1 && dummyLength(led) >= 2) {
        commitSuit(led, decided);
        return true;
    }
    // 12. After a trick won in trumps: cash the master of the opening-lead suit while dummy's
    // trumps are low.
    if (g.levelAdvanced && w == trumps && contractLevel() < 6 && t.partnerSuit == kNoSuit &&
        seatLedOpening() && !partnerEncouragedOpeningSuit() && holdsMasterInSuit(led) &&
        dummyLength(led) == 0 && dummy(trumps, 1) <= kNine && wouldSetContractWith(1) &&
        playedCount(led) >= 11 && playedCount(trumps) < 6 && playedRank(trumps, 3) <= kTen &&
        playedRank(trumps, 2) == kKing && ownLength(led) > 0 && own(trumps, 1) >= kTen &&
        !partnerSuitMark(trumps) && dealtLength(trumps) <= 2) {
        commitSuit(led, decided);
        return true;
    }
    // 13. Cash the master of the opening-lead suit from the top two over dummy's short holding.
    if (early && t.partnerSuit == kNoSuit && contractLevel() < 6 && seatLedOpening() &&
        !partnerEncouragedOpeningSuit() && holdsMasterInSuit(led) && dummyLength(led) > 0 &&
        dummyLength(led) <= 2 && playedCount(led) < 5 && !ledTrumpPlanPattern() &&
        dummyMasterSuitOtherThan(led) == kNoSuit) {
        const Suit kept = g.chosenSuit;
        const std::int32_t keptCard = g.chosenCardIndex;
        if (pickSuitTopTwoOverDummy() && g.chosenSuit == led) {
            commitPlayDecision(decided);
            return true;
        }
        g.chosenSuit = kept;
        g.chosenCardIndex = keptCard;
    }
    // 14. Partner's count in the suit won: leave the choice to the later rules.
    if (g.levelAdvanced && t.completed == 2 && t.partnerSuit == kNoSuit && seatLedOpening() &&
        !partnerEncouragedOpeningSuit() && dummy(led, 1) >= kTen && !opponentShowedOutOf(led) &&
        wouldSetContractWith(2) && playedCount(led) >= 8 && playedRank(led, 2) == kQueen &&
        playedRank(led, 3) <= kNine && highestPlayed(w) == kKing && dealtLength(led) <= 4 &&
        dealt(w, 1) != kAce && !ledTrumpPlanPattern()) {
        const Rank first = partnerKept(w, 1);
        const Rank second = partnerKept(w, 2);
        if ((!t.reversed && first > second) || (t.reversed && first < second)) return true;
    }
    // 15. Partner has ruffed once: a third round of the opening-lead suit for another ruff.
    if ((t.completed == 2 || t.completed == 3) && t.partnerSuit == kNoSuit && seatLedOpening() &&
        ownLength(led) > 0 && dummyLength(led) > 0 && !opponentShowedOutOf(led) &&
        playedCount(led) == 3 && !ledTrumpPlanPattern() && dealtLength(trumps) <= 3 &&
        playedCount(trumps) == 1 && g.suitCardsOut[trumps][1].seat == t.partner &&
        handHeldCount(trumps) + dummyOriginalLengthOf(trumps) < 7) {
        g.chosenSuit = led;
        g.chosenCardIndex = ownLength(led);
        decided = 1;
        return true;
    }
    // 16. A strong hand with the trump ace: cash a doubleton ace before ruffing.
    if (g.callLevel == '4' && t.completed == 1 && aceCount() >= 3 &&
        dealtLength(trumps) >= 4 && dealt(trumps, 1) == kAce) {
        const Suit kept = g.chosenSuit;
        if (aceDoubletonSuit() && isSideSuit(g.chosenSuit) && ownLength(g.chosenSuit) == 2) {
            decided = 1;
            g.chosenCardIndex = 1;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanSuit = g.chosenSuit;
            return true;
        }
        g.chosenSuit = kept;
    }
    // 17. Partner's low lead: return it by the trial rules once the suit is counted, unless the
    // lead cannot be from the length.
    if (t.completed == 1 && led != trumps && partnerLedOpening() && w == led &&
        g.ledCardRank <= 4 && ownLength(w) > 0) {
        if (g.ledCardRank != kTwo && !isEquivalentCard(g.ledCardRank, own(w, ownLength(w)))) {
            return true;
        }
        if (heldCountOfCurrentSuit() + playedCount(w) + dummyHeldCount(true) >= 11) {
            playTryCard(decided);
            return true;
        }
    }
    return false;
}

bool openingSuitUnderPartnerQueen() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(led)) return false;
    const bool honourLead = g.ledCardRank == kKing || g.ledCardRank == kAce;
    const bool honourTop = own(led, 1) == kKing || own(led, 1) == kAce;
    if (partnerKept(led, 1) != kQueen || !honourLead || own(led, 2) != kJack || !honourTop ||
        !hasSingleton()) {
        return false;
    }
    g.chosenSuit = led;
    return true;
}

bool partnerEncouragedOpeningSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(led)) return false;
    if (partnerHighLowSuit() == led) return true;
    const Seat p = partner();
    if (!inSeatRange(p)) return false;
    const auto& kept = g.seatSuitPlayTable[p][led];
    const bool partnersCard = kept[1].suit == led && kept[1].seat == p;
    const Rank first = kept[1].rank;
    if (seatLedOpening() && g.ledCardRank >= kJack && g.ledCardRank <= kKing && first > 4 &&
        partnersCard && kept[2].rank == kNoCard && kept[3].rank == kNoCard) {
        return true;
    }
    // After the ace: partner's six or higher with a second card below it, an empty slot
    // counting as below (a single high card encourages, as under the other honours).
    return g.trumpContract && seatLedOpening() && g.ledCardRank == kAce && first > 4 &&
           kept[2].rank < first && partnersCard && kept[3].rank == kNoCard;
}

bool pickSuitAceQueenAndMore() {
    return pickFirstSuitDirect([](Suit s) {
        const bool ruffable = dummyLength(s) == 0 && dummyHoldsTrump();
        return own(s, 1) == kAce && own(s, 2) == kQueen && own(s, 3) != kNoCard &&
               !rankPlayed(s, kKing) && !ruffable;
    });
}
