#include "engine/play/support/notrump_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/seat_order.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_play/partner_master_elsewhere.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

enum class Step { Decided, ToEnd, Next };

bool adjacent(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

// The left-hand opponent's overcall shows the suit it names (or the majors) under the
// opponents' defence to 1NT. D.O.N.T. and Brozel are not judged here.
bool overcallShowsSuits() {
    const char level = theirLastBid(kCallLevel);
    const char strain = theirLastBid(kCallStrain);
    if (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) return false;
    if (level < '2') return false;
    if (level > '2') return true;
    if (strain == kClubLetter && theirConvention("myCappellettiF")) return true;
    if (strain != kClubLetter && theirConvention("myLandyF")) return true;
    const bool natural = theirConvention("myNaturalF") || theirConvention("myBeckerF") ||
                         theirConvention("myRpstraF") || theirConvention("myAstroF");
    if (!natural) return false;
    return strain == kHeartLetter || strain == kSpadeLetter || strain == kNotrumpLetter;
}

// Partner holds an unguarded master in another side suit. The question leaves the cursor on
// the suit led; the noted suit stays under it for the steps that follow.
bool partnerMasterOutsideNotedSuit() {
    CurSuitGuard keep;
    return partnerHoldsMasterElsewhere();
}

// Keep the ace and king of the noted suit and lead the lowest card of another suit to cash
// or set up.
Step keepTopCardsAndSwitch(Suit noted, Flag& decided) {
    if (dealtRankIn(noted, 2) != kKing || isRankAccountedFor(kQueen)) return Step::Next;
    if (!findSuitToCashOrEstablish(true)) return Step::Next;
    if (chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return Step::Decided;
    }
    return Step::Next;
}

Step notrumpSteps(Suit noted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    const bool planned = sidePlannedCurrentSuit();

    // Step 1. A slam without an ace in the seat's hand: lead a promoted honour elsewhere.
    if (g.callLevel > '5' && holdsNoAce() && findPartnerAceSuit() &&
        findSuitWithPromotedHonour(false) && g.chosenSuit != noted) {
        commitPlayDecision(decided);
        return Step::ToEnd;
    }
    if (ourSideHoldsTopCards(false)) {
        // Step 2a. Touching top cards across the hands: play on from the leader.
        if (adjacent(s1, p1) && !planned && nextCardIsSafe() && resumeFromLeader(true)) {
            decided = 1;
            return Step::ToEnd;
        }
        // Step 2b. A long suit with the queen out: partner's high honour first.
        const bool topHonourGone = highCardPlayedInSuit(kAce) || highCardPlayedInSuit(kKing);
        if (lengthWithDummy() >= 9 && !isRankAccountedFor(kQueen) && topHonourGone && p1 >= kKing &&
            p2 < s1 && s2 != kNoCard && s2 < p2 && nextCardIsSafe() &&
            !partnerMasterOutsideNotedSuit() && inSuitRange(g.chosenSuit)) {
            g.chosenSuit = noted;
            commitPlayDecision(decided);
            return Step::ToEnd;
        }
        // Step 3. Our top cards: the seat's lowest card.
        if (chooseSuitForSeat(true) != 0) {
            decided = 1;
            return Step::Decided;
        }
    }
    // Step 4. The king under the left-hand opponent's marked suit: cash elsewhere.
    if (playedSlotCount(noted) == 3 && lengthWithDummy() >= 9 && !planned && s2 == kKing &&
        partnerLength() > 0 && lhoSuitMark() && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return Step::Decided;
    }
    const bool lhoBid = lastOpponentBidByLho() && s1 >= kKing;
    // Step 5. The left-hand opponent's overcall shows the suits it names.
    if (lhoBid && overcallShowsSuits() && keepTopCardsAndSwitch(noted, decided) == Step::Decided) {
        return Step::Decided;
    }
    // Step 6. The same under D.O.N.T. or Brozel, or after our own suit bid.
    const bool judgedHere = theirConvention("myD_O_N_TF") || theirConvention("myBrozelF") ||
                            (ourLastBidStrainIndex() > 0 && theirLastBid(kCallLevel) > '1');
    if (lhoBid && judgedHere && keepTopCardsAndSwitch(noted, decided) == Step::Decided) {
        return Step::Decided;
    }
    // Step 7. Three notrump with strength: our ace-king suit waits while another suit is set up.
    if (g.callLevel == '3' && g.bidderHcp > 18 && playedSlotCount(noted) <= 1 &&
        !bothHandsLowInSuit() && lengthWithDummy() >= 8 && !planned && holdsMasterCard() &&
        ourSideDealtTopHonours(noted, true)) {
        if (!ourSideHoldsTopCards(false) && findSuitToCashOrEstablish(true) &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.chosenSuitMemo = noted;
            g.planSuit = noted;
            g.planSeat = partnerOf(g.curSeat);
            g.planFlag = 1;
            return Step::Decided;
        }
    }
    // Step 8. Our master card in a short or broken suit: from the leader.
    if ((lengthWithDummy() < 5 || playedSlotCount(noted) >= 4 || !bothHandsLowInSuit()) &&
        holdsMasterCard()) {
        if (resumeFromLeader(true)) {
            decided = 1;
            return Step::Decided;
        }
    }
    // Step 9a. A long untouched suit with honours in both hands and partner long.
    const bool longSuitGate =
        lengthWithDummy() >= 8 && !planned && !holdsMasterCard() && !ourSideHoldsTopCards(false);
    if (longSuitGate && playedSlotCount(noted) == 0 && s1 >= kJack && p1 >= kJack &&
        partnerLength() >= 6 && resumeFromLeader(true)) {
        decided = 1;
        return Step::Decided;
    }
    // Step 9b. Early in a long suit with a second honour in either hand or honours on top in
    // both: the noted suit goes to the declaring side's card choice.
    const bool gateAgain = lengthWithDummy() >= 8 && !sidePlannedCurrentSuit() &&
                           !holdsMasterCard() && !ourSideHoldsTopCards(false);
    const bool honours = partnerRank(2) >= kJack || seatRank(2) >= kJack ||
                         (seatRank(1) >= kJack && partnerRank(1) >= kJack);
    if (gateAgain && playedSlotCount(noted) <= 3 && honours) {
        g.chosenSuitMemo = noted;
        chooseDeclarerSideCard(decided);
        if (decided) return Step::Decided;
    }
    return Step::ToEnd;
}

}  // namespace

void playNotrumpLeadSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit noted = g.notrumpLeadSuit;
    g.curSuit = noted;
    if (inSuitRange(noted) && !decided) {
        if (notrumpSteps(noted, decided) == Step::Decided) return;
    }
    // Step 10. Back to the suit of the last trick's winning card.
    g.curSuit = g.lastTrickWinner.suit;
}
