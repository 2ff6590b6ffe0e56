#include "engine/play/notrump/defence_early_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// The aces the leader was dealt.
int dealtAces() {
    int aces = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dealtCard(suit, 1) == kAce) ++aces;
    }
    return aces;
}

// The declaring side's last bid and their saved call D are both in suits, and different ones.
bool theirLastTwoStrainsDiffer() {
    const char last = theirLastBid(kCallStrain);
    const char saved = theirSavedCallD(kCallStrain);
    return last != kNotrumpLetter && saved != kNotrumpLetter && last != saved;
}

// Partner's opening lead was the jack or higher and won nothing: the rules of the second
// trick after it.
void afterPartnersHonourLead(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit dummyLong = g.countedLongestSuit;
    const Seat leader = g.curSeat;

    // The jack led, the king third and dummy's ace in the suit: lead low in the long suit.
    const TheDeckRec& third = g.trickHistory[1][3];
    if (g.ledCardRank == kJack && third.rank == kKing && third.suit == w &&
        dummyCard(w, 1) == kAce) {
        const Suit e = t.longestHeld;
        if (inSuitRange(e)) {
            if (dummyLengthOf(e) <= 3 && dummyLengthOf(e) >= 1 && dummyCard(e, 1) != kAce &&
                leaderCard(e, 2) != kKing) {
                leadLowIn(e, decided);
            }
            return;
        }
    }
    // Dummy's long suit will run: attack an unbid suit over dummy's low doubleton.
    if (inSuitRange(dummyLong) && dummyLengthOf(dummyLong) >= 6 &&
        dummyCard(dummyLong, 2) == kKing && dealtCard(dummyLong, 1) <= kTen &&
        workHandLength(dummyLong) >= 4 && !findSuitWithSeatMaster() &&
        findUnbidSuitOverDummyDoubleton() && leadCardAt(g.chosenSuit, 2, decided)) {
        return;
    }
    // Partner's queen lead, the leader's long suit under its own plan and three aces: continue.
    if (g.defencePlanSeat == leader && g.ledCardRank == kQueen &&
        leaderCard(g.defencePlanSuit, 1) == kTen && leaderCard(g.defencePlanSuit, 3) >= kSeven &&
        !g.defencePlanFlag && workHandLength(g.curSuit) >= 6 && dealtAces() > 2) {
        leadTopOf(w, decided);
    }
    if (decided) return;
    // A strong leader with an honour holding beside dummy's shortness in a major.
    const Suit h = t.honourBesideDummyShortness;
    if (inSuitRange(dummyLong) && dummyLengthOf(dummyLong) >= 5 &&
        dummyCard(dummyLong, 4) >= kTen && dealtCard(dummyLong, 1) <= kTen &&
        workHandLength(dummyLong) >= 4 && !findSuitWithSeatMaster() && g.playSeatHcp > 14 &&
        isMajorSuit(h) && dummyCard(h, 1) < dealtCard(h, 1) && dealtCard(h, 2) >= kTen &&
        workHandLength(h) <= 3 && dealtCard(h, 1) <= kKing && leadTopOf(h, decided)) {
        g.defencePlanSuit = h;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 0;
        return;
    }
    // Back to partner's suit from a short holding, or low from length without an honour.
    const Suit c = g.curSuit;
    const int held = leaderLength(c);
    if (held >= 1 && held <= 2) {
        leadTopOf(w, decided);
        return;
    }
    if ((held == 0 || (held >= 3 && leaderCard(c, 1) <= kTen)) && leadLowInChosenSuit(decided)) {
        return;
    }
    // A major of our own planned against their minor: the card choice plays the plan suit;
    // otherwise return partner's suit.
    const std::int32_t ours = ourLastBidStrainIndex();
    const std::int32_t theirs = theirLastBidStrainIndex();
    const bool ownMajorPlan = g.defencePlanSeat == leader && g.defencePlanSuit != g.curSuit &&
                              isMajorSuit(ours) &&
                              (theirs == kClubs || theirs == kDiamonds || theirs < 0);
    if (ownMajorPlan) {
        g.curSuit = g.defencePlanSuit;
        chooseDeclarerSideCard(decided);
    } else if (leaderHolds(g.curSuit)) {
        leadTopOf(w, decided);
    }
}

// Partner's plan suit, when the leader can run it or set the contract in it.
void continuePartnersPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.defencePlanSuit;
    const Suit w = g.lastTrickWinner.suit;
    if (!inSuitRange(plan) || g.defencePlanSeat != partnerOf(g.curSeat) || !leaderHolds(plan) ||
        g.defencePlanFlag) {
        g.curSuit = w;
        return;
    }
    g.curSuit = plan;
    const bool sets = wouldSetContractWith(leaderLength(plan));
    // The leader's cards there set the contract: cash from the master; or, dummy void and
    // partner still in it, lead it while the leader has no master elsewhere; or knock out the
    // master from the leader's long suit headed by a second-best card.
    const bool cash = sets && holdsMasterCard() && leadTopOfCurrentSuit(decided);
    const bool through = !cash && sets && dummyLengthOf(plan) == 0 && !partnerSuitMark(plan) &&
                         !isAuctionSuit(plan) && findSuitWithMasterForPlay(plan) == kNoSuit &&
                         pickCardIn(plan, decided);
    if (!cash && !through && workHandLength(plan) >= 5 && dealtCard(plan, 3) >= kNine &&
        topCardWinsByPlayedCount() && plan == longestSuit()) {
        leadTopOfCurrentSuit(decided);
    }
    if (decided) {
        g.leadMemo = plan;
    } else {
        g.curSuit = w;
    }
}

}  // namespace

void notrumpDefenceEarlyRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const bool trickTwo = t.tricks == 1;

    // 1. A seven-card suit with the queen third: lead its top at the second trick.
    g.playMemoI = 0;
    if (trickTwo && longestSuitLength() >= 7 && dealtCard(t.longestHeld, 3) == kQueen &&
        leadTopOf(t.longestHeld, decided)) {
        g.leadMemo = t.longestHeld;
    }

    // 2. The suit the bidding recorded for the side.
    if (!decided && g.auctionFlagG) {
        const Suit memo = g.leadMemo;
        if (inSuitRange(memo) && memo == g.partnerContractStrain && leaderHolds(memo)) {
            const Suit longSuit = longestSuit();
            const std::int32_t theirs = theirLastBidStrainIndex();
            // A major honour suit under dummy's card: try a suit over dummy's low cards first.
            const bool switchSuit =
                t.tricks <= 3 && workHandLength(longSuit) >= 5 && isMajorSuit(longSuit) &&
                leaderCard(longSuit, 1) >= kQueen &&
                dummyCard(longSuit, 1) > leaderCard(longSuit, 1) && theirs > 0 &&
                findHonourSuitOverLowDummy(theirs) && g.chosenSuit != g.defenceTarget &&
                leadLowInChosenSuit(decided);
            if (!switchSuit) leadTopOf(memo, decided);
        }
        if (!decided && partnerHasDoubled() && leaderHolds(g.partnerContractStrain)) {
            leadTopOf(g.partnerContractStrain, decided);
        }
    }

    // 3. Partner's low lead through dummy's one-level suit: mark the suit for the defence.
    if (!decided && trickTwo && theirLastBid(kCallLevel) == '1' &&
        g.trickHistory[1][2].rank <= kTen && g.trickHistory[1][4].rank <= kTen &&
        partnerMadeOpeningLead() && g.ledCardRank <= kTen && dealtCard(w, 2) >= kQueen &&
        dummyCard(g.countedLongestSuit, 4) == kJack &&
        theirLastBid(kCallLetter) == g.dummyLetter) {
        g.defenceTarget = w;
    }

    // 4. At the second trick of a slam or of a game with values: attack dummy's side ace.
    if (trickTwo && (g.callLevel > '5' || (g.callLevel == '3' && g.bidderPoints >= 12)) &&
        findDummySuitToAttack()) {
        leadTopOf(g.chosenSuit, decided);
    }

    // 5. After a low card led to the first trick: the side's planned run suit, or a low card in
    // a bid suit dummy cannot cover.
    if (trickTwo && g.lastTrick[1].rank <= kSix) {
        const Suit v = handPlayEvaluation(false);
        if (dummyCard(w, 1) <= kNine && isAuctionSuit(w) && inSuitRange(v) && v != w) {
            g.curSuit = v;
            const bool underLead =
                dealtCard(v, 1) == kAce && dealtCard(v, 3) == kJack && workHandLength(v) >= 4 &&
                g.playSeatHcp + g.bidderHcp > 22 && playedCountOf(v) == 0 &&
                dummyLengthOf(v) == 3 && dummyCard(v, 1) == kKing &&
                findSuitWithMasterForPlay(v) == kNoSuit && isAuctionSuit(v) &&
                pickCardIn(v, decided);
            if (underLead) {
                g.chosenCardIndex = leaderLength(v);
            } else {
                g.curSuit = w;
            }
        }
        const Suit c = g.curSuit;
        if (dummyCard(c, 1) <= kNine && isAuctionSuit(c)) pickCardIn(c, decided);
    }

    // 6. The leader's masters set the contract: the suit its honours win in. An earlier choice
    // stands when no suit is found.
    if (mastersWouldSetContract()) {
        const Suit chosen = g.chosenSuit;
        const std::int32_t card = g.chosenCardIndex;
        const Suit cursor = g.curSuit;
        if (!(chooseSuitByHonourStructure() && leadTopOf(g.chosenSuit, decided))) {
            g.chosenSuit = chosen;
            g.chosenCardIndex = card;
            g.curSuit = cursor;
        }
    }

    // 7. Three notrump: partner's low lead and the leader's ace over dummy's long major.
    const Suit dummyLong = g.countedLongestSuit;
    if (!decided && g.callLevel == '3' && trickTwo && partnerMadeOpeningLead() &&
        g.ledCardRank <= kFive && isMajorSuit(dummyLong) && dummyLengthOf(dummyLong) >= 5 &&
        leaderLength(dummyLong) >= 4 && leaderCard(dummyLong, 1) == kAce &&
        leaderCard(dummyLong, 2) > dummyCard(dummyLong, 1) &&
        theirLastBid(kCallStrain) != kNotrumpLetter && theirLastTwoStrainsDiffer() &&
        leadTopOf(dummyLong, decided)) {
        g.defencePlanSeat = g.curSeat;
        g.defencePlanSuit = dummyLong;
        g.defencePlanFlag = 1;
    }

    // 8. Three notrump at the fourth trick: the leader's low lead in dummy's long major has
    // drawn the ace and the right-hand opponent is void: go on with it.
    if (!decided && g.callLevel == '3' && t.tricks == 3 && leaderMadeOpeningLead() &&
        g.ledCardRank <= kFive && dummyLong == w && isMajorSuit(w) && dummyLengthOf(w) >= 3 &&
        dummyCard(w, 1) <= kTen && leaderHolds(w) && playedCard(w, 1) == kAce &&
        theirLastTwoStrainsDiffer()) {
        g.curSuit = w;
        if (rhoSuitMark()) pickCardIn(w, decided);
    }

    // 9. After partner's lead: a major tenace around dummy's top card.
    if (!decided && trickTwo && partnerMadeOpeningLead() && findMajorTenaceOverDummyTop()) {
        decided = 1;
    }

    // 10. Early on: attack dummy's only entry outside its long suit.
    if (!decided && t.tricks < 3 && inSuitRange(dummyLong) && dummySingletonMasterOnlyEntry()) {
        leadLowInChosenSuit(decided);
    }

    // 11. Partner's honour lead at the first trick.
    if (!decided && trickTwo && g.ledCardRank >= kJack && partnerMadeOpeningLead()) {
        afterPartnersHonourLead(decided, t);
    }

    // 12. Partner's low lead in the side's run suit while dummy's tricks reach the contract:
    // the second card of an A-J suit over dummy's short low cards.
    if (!decided && trickTwo && handPlayEvaluation(false) == g.ledCardSuit &&
        dummyTricksReachContract() && g.ledCardRank <= kJack && partnerMadeOpeningLead() &&
        findAceJackSuitOverWeakDummy()) {
        leadCardAt(g.chosenSuit, 2, decided);
        g.curSuit = w;
        return;
    }

    // 13. A suit of which the leader holds every card left: run it.
    if (!decided && !g.levelBasic && findSuitHoldingAllRemaining()) {
        leadTopOf(g.chosenSuit, decided);
    }

    // 14. Partner's plan suit.
    if (!decided) continuePartnersPlan(decided);
}
