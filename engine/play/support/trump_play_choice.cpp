#include "engine/play/support/trump_play_choice.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/tentative_plays.h"

bool chooseTrumpPlay() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit trumps = g.trumpSuit;
    if (!inSeatRange(seat) || !inSuitRange(trumps)) return false;
    const Seat partner = partnerOf(seat);
    const bool drawn = trumpsAccountedFor();
    const Suit entrySuit = g.curSuit;
    bool shortSuit = false;
    bool sideWinners = false;

    // 1. A suit we are void in where partner holds winners.
    if (seatRankIn(trumps, 1) != kNoCard) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (seatRank(1) != kNoCard || partnerRank(1) == kNoCard) continue;
            if (!drawn && opponentShowedOutOfCurrentSuit()) continue;
            g.chosenSuit = suit;
            shortSuit = lengthWithDummy() <= 6;
            const bool singletonTop = partnerLength() == 1 && ourSideHoldsTopCards(false);
            sideWinners = !singletonTop;
            if (singletonTop || (partnerLength() <= 2 && ourSideWinnersAfterPlay())) {
                g.curSuit = entrySuit;
                // Many tricks to come with trumps out: plan to draw them.
                if (!drawn && g.planTrickTarget > 8 && !g.trumpSafetyFlag) {
                    g.playRuleFlagB = 1;
                    g.playRuleFlagC = 1;
                    g.chosenSuitMemo = trumps;
                    g.suitChoiceFlags[1] = 1;
                }
                return false;
            }
            break;
        }
    }
    // 2. Back at the entry suit: dummy's trump count and the acting hand's.
    g.curSuit = entrySuit;
    const std::int32_t dummyTrumps = dummyTrumpCount();
    const std::int32_t ownTrumps = trumpHeldCount();

    // 3. A side suit to cash first.
    if (sideWinners && findSuitToCashOrEstablish(false) && g.chosenSuit != trumps &&
        seatRankIn(g.chosenSuit, 1) != kNoCard) {
        return true;
    }
    // 4. Our side bid a suit to the three level or higher and holds side winners: lead to
    // partner's entry, a suit partner wins that the seat can reach.
    const CallChars ourBid = ourLastBidCopy();
    if (ourBid[kCallLevel] >= '3' && ourBid[kCallLevel] <= '7' && ourBid[kCallStrain] != 't' &&
        sideWinners) {
        const bool entry = playEntryCheck();
        g.curSuit = entrySuit;
        if (entry && seatRankIn(g.chosenSuit, 1) != kNoCard) return true;
    }
    // 5. No trump lead over the opponents' two-level bid, with a short suit, without side
    // winners, over their notrump, or without trumps in either count.
    if (theirLastBid(1) == '2' || shortSuit || !sideWinners || theirLastBid(2) == 't' ||
        dummyTrumps == 0 || ownTrumps == 0) {
        return false;
    }
    // 6. Lead trumps when ours are lower than partner's where the counts meet.
    auto trumpAt = [trumps](Seat hand, std::int32_t slot) {
        return slot >= 1 && slot <= 13 ? heldRank(hand, trumps, slot) : kNoCard;
    };
    const bool declarer = isCurrentSeatDeclarer();
    if ((!declarer && trumpAt(seat, dummyTrumps) < trumpAt(partner, ownTrumps)) ||
        (declarer && trumpAt(seat, ownTrumps) < trumpAt(partner, dummyTrumps))) {
        g.chosenSuit = trumps;
        g.playFlagC = 1;
        return true;
    }
    // 7. Otherwise no trump lead.
    return false;
}
