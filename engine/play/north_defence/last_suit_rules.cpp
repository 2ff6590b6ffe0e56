#include "engine/play/north_defence/last_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

using namespace defence;

namespace {

// Dummy's holding lets the seat go on: a singleton, two or more not touching the seat's top
// card (above level Basic), or a void once trumps are drawn; no ruff waiting, the seat's top
// card next to its winner and above dummy's.
bool gatePasses(const DefenceTerms& t, Flag decided) {
    const AGlobal& g = sharedGlobal();
    const Suit cs = g.curSuit;
    if (decided || !inSuitRange(cs) || cs == g.defenceTarget || cs == t.targetSuit ||
        cs == g.trumpSuit) {
        return false;
    }
    const int dl = dummyLength(cs);
    const bool dummyOk = dl == 1 || (dl >= 2 && !g.levelBasic && dummy(cs, 1) != own(cs, 1) - 1) ||
                         (dl == 0 && t.trumpsAccounted);
    const Rank won = g.lastTrickWinner.rank;
    return dummyOk && (!opponentShowedOutOfCurrentSuit() || t.trumpsAccounted) &&
           (own(cs, 1) == won + 1 || own(cs, 1) == won - 1) && dummy(cs, 1) < own(cs, 1);
}

// The first half: true when a rule decided or left the block.
bool firstHalf(DefenceTerms& t, Flag& decided, bool& f) {
    AGlobal& g = sharedGlobal();
    const Suit cs = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Rank leadRank = g.ledCardRank;
    const Suit p = t.partnerSuit;
    const bool third = t.completed == 2;
    const bool basic = g.levelBasic != 0;
    const bool seatLed = seatLedOpening();
    const bool partnerLed = partnerLedOpening();
    const bool holdsTrump = holdsTrumpCard(g.curSeat);
    const Rank partnersCard = g.lastTrick[3].rank;
    // 1. Ace led, partner's queen: the seat's side singleton, keeping the jack.
    if (third && !basic && lastTrickAceLedQueenThird() && own(cs, 2) == kJack && holdsTrump &&
        pickSideSingleton()) {
        commitPlayDecision(decided);
        return true;
    }
    // 2. Against their long suit, a low trump from declarer's left: the suit now, trumps next.
    const bool weakTwo = t.theirLast[kCallLevel] == '2' &&
                         t.theirLast[kCallStrain] != kClubLetter &&
                         theirConvention("myTwoWeakBidF");
    if (third && !basic && (levelAtLeast(t.theirLast[kCallLevel], '3') || weakTwo) &&
        lastTrickAceLedQueenThird() && holdsTrump && isDeclarersLho() && lowTrumpLeadConditions()) {
        commitSuit(cs, decided);
        recordPlan(trumps);
        return true;
    }
    // 3. The trump ace and a singleton under dummy's A-x-J: lead it, partner to give the ruff.
    if (!basic && third && trumps != g.lastTrickWinner.suit && lastTrickAceLedQueenThird() &&
        own(trumps, 1) == kAce && pickSideSingleton() && g.chosenSuit != trumps &&
        dummy(g.chosenSuit, 3) >= kJack && dummy(g.chosenSuit, 1) == kAce) {
        const Suit s = g.chosenSuit;
        if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.defencePlanSuit = s;
            g.defencePlanSeat = t.partner;
            g.defencePlanFlag = 1;
            return true;
        }
    }
    // 4. A master elsewhere: on with the suit won.
    if (third && !basic && lastTrickAceLedQueenThird() && holdsTrump &&
        findSuitWithMasterForPlay(cs) >= 1 && playInCurrent(cs, decided)) {
        return true;
    }
    // 5. Partner's two under dummy's low singleton: the seat's bare ace elsewhere.
    f = third && p == kNoSuit;
    if (f && !currentSuitAceOverDummyHonour() && leadRank == 1 && partnerLed &&
        partnerLowLeadUnderDummySingleton() && findSuitWithBlankAce(true)) {
        commitPlayDecision(decided);
        recordPlan(g.curSuit);
        return true;
    }
    const bool ownHonourLead =
        third && p == kNoSuit && cs != trumps && seatLed && (leadRank == kKing || leadRank == kAce);
    // 6. A-x against dummy's singleton after partner's queen: the low card, for partner to win.
    if (ownHonourLead && dummyHoldsTrump() && dummyLength(cs) == 1 && own(cs, 1) == kAce &&
        own(cs, 2) != kNoCard && partnersCard == kQueen) {
        decided = 1;
        g.chosenSuit = cs;
        g.chosenCardIndex = ownLength(cs);
        return true;
    }
    // 7. After Stayman, their other suit long with dummy: its lowest card.
    if (ownHonourLead && theirSideBidStayman() && theirSavedCallD(kCallStrain) != g.callStrain &&
        countMastersOfSeat() != 0 && pickTheirSavedSuitLongWithDummy() &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return true;
    }
    // 8. The king led against notrump bidders, partner encouraging: on from the queen.
    const bool encourages = t.reversed ? partnersCard < 6 : partnersCard >= 6;
    if (cs != trumps && p == kNoSuit && dealtLength(cs) < 5 && dealtLength(trumps) < 4 && seatLed &&
        leadRank == kKing && t.theirLast[kCallStrain] == kNotrumpLetter && own(cs, 1) == kQueen &&
        cs == g.lastTrick[3].suit && encourages && playInCurrent(cs, decided)) {
        return true;
    }
    // 9. Late, trumps drawn: cash a master.
    if (t.completed >= 11 && t.trumpsAccounted && findMasterSuit(false)) {
        commitPlayDecision(decided);
        return true;
    }
    // 10. The seat's master over dummy's low cards: its long suit beside dummy's low singleton.
    const Rank top = own(cs, 1);
    if (ownHonourLead && holdsMasterCard() && dummyLength(cs) > 0 && dummy(cs, 1) <= kTen &&
        own(cs, 2) == top - 2 && theirSideVulnerable() && !highCardPlayedInSuit(top - 1) &&
        longSuitBesideDummySingleton() && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return true;
    }
    const bool ownHonourLeadAny =
        cs != trumps && p == kNoSuit && seatLed && (leadRank == kKing || leadRank == kAce);
    // 11. Partner encourages over dummy's low singleton: on with the suit.
    const bool partnerEncourages =
        t.reversed ? partnersCard < 6 : partnersCard >= 6 && partnersCard <= kJack;
    if (g.levelAdvanced && ownHonourLeadAny && holdsMasterCard() && dummyLength(cs) == 1 &&
        dummy(cs, 1) <= kTen && partnerEncourages && !highCardPlayedInSuit(top - 1) &&
        workHandAceQueenOverShortDummy(false) && playInCurrent(cs, decided)) {
        return true;
    }
    // 12. Our bid suit, partner's jack under the seat's ace: on from A-Q.
    if (g.levelAdvanced && cs != trumps && p == kNoSuit && seatLed && leadRank == kAce &&
        holdsMasterCard() && dummyLength(cs) > 0 && partnersCard == kJack && own(cs, 2) == kQueen &&
        ourHighestSuitBidIndex() == cs && ourHighestSuitBid() == t.ourLast[kCallStrain] &&
        ourSavedCallA(kCallStrain) == t.ourLast[kCallStrain] && playInCurrent(cs, decided)) {
        return true;
    }
    // 13. Partner discouraged the seat's ace lead: the suit is marked to avoid.
    if (cs != trumps && dealtLength(cs) < 5 && seatLed && leadRank == kAce && partnersCard < 6 &&
        !t.reversed && findSuitWithMasterForPlay(cs) == 0) {
        g.defenceTarget = cs;
        t.targetSuit = cs;
        return true;
    }
    // 14. Partner's low lead, four cards gone: back to partner's suit.
    if (t.completed == 2 && cs != trumps && cs != led && g.playLoopSeat == g.curSeat &&
        partnerLed && leadRank == playedRank(led, 4) && leadRank < 4 && dummyLength(led) > 0 &&
        dummy(cs, 1) < 9 && own(led, 1) >= kTen && playedCount(led) < 5 && ownLength(trumps) <= 2 &&
        untouched(trumps) && !partnerTrumpMark()) {
        playInCurrent(led, decided);
        return true;
    }
    return false;
}

}  // namespace

void lastSuitRules(DefenceTerms& t, Flag& decided) {
    if (!gatePasses(t, decided)) return;
    bool thirdNoSuit = false;
    if (firstHalf(t, decided, thirdNoSuit)) return;
    lastSuitClosingRules(t, decided, thirdNoSuit);
}
