#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct High {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;  // a trump contract
    bool trumpsLed = false;
    bool noTrumpsOut = false;
    bool dummyWinning = false;
    Rank w = kNoCard;
    bool ledSuitWins = false;  // the winning card is of the suit led
    bool planned = false;
    bool theyBid = false;  // the opponents have made a bid
};

// The three fall-backs that rules 3 and 4 share before going on: win or low when trumps are
// safe, when one more loser does not set us, or when trumps are led with fewer than nine.
bool winWhenSafe(PlayContext& ctx, const High& h, const FollowingState& s, bool notrumpShort) {
    if ((!h.trumps && notrumpShort) || (h.trumps && s.trumpsAccounted)) return winOrLow(ctx);
    if (!opponentsWouldSetWith(1, false) && playedCountOf(h.led) < 8) return winOrLow(ctx);
    return false;
}

}  // namespace

bool declarerThirdDummyHighRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    High h;
    h.led = s.led;
    h.t = s.trumps;
    h.trumps = g.trumpContract != 0;
    h.trumpsLed = h.trumps && h.led == h.t;
    h.noTrumpsOut = !h.trumps || s.trumpsAccounted;
    h.dummyWinning = g.trickWinningCard.seat == s.partner;
    h.w = g.trickWinningCard.rank;
    h.ledSuitWins = g.trickWinningCard.suit == h.led;
    h.planned = s.plannedLed;
    h.theyBid = theirLastBid(3) != kUnset;
    auto reset = [&] { g.curSuit = h.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();

    // 1. Small slam with ten trumps and the five top trumps: win with the ace and plan the
    // suit of the side's honours, where the seat is short.
    if (h.trumps && seatRank(1) == kAce && s.tricks < 4 && !lastOpponentBidByLho() &&
        g.callLevel == '6' && partnershipTrumpCount() >= 10 && !followSuitPlan() &&
        countHighTrumpsWithPartner() == 5 && pickSuitAndLowestCard() &&
        !opponentsWouldSetWith(1, false) && planSuitFromFlags(false) && seatLength() <= 1) {
        const Suit plan = g.curSuit;
        g.planSuit = plan;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = plan;
        g.suitChoiceFlags[1] = 1;
        reset();
        return recordIndex(ctx, 1);
    }
    reset();
    // 2. The contract nearly home with a master elsewhere: the general choice.
    if (master && h.noTrumpsOut && findSuitWithMasterForPlay(h.led) != 0 && wouldMakeContractWith(2)) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 3. The ace over dummy's card with one of the king and queen missing.
    if (seatRank(1) == kAce && !lastOpponentBidByLho()) {
        const bool winnersEnough = countWinnersWithPartner(1) && !followSuitPlan() &&
                                   lacksMasterOutsideSuit(h.led, false);
        reset();
        if (!winnersEnough && isRankAccountedFor(kKing) != isRankAccountedFor(kQueen) &&
            missingHonourByCombinedLength()) {
            reset();
            if (winWhenSafe(ctx, h, s, s.ourLength <= 8)) return true;
            if (h.trumpsLed && partnershipTrumpCount() < 9 && !wouldMakeContractWith(1)) {
                reset();
                return winOrLow(ctx);
            }
        }
    }
    reset();
    // 4. The king once the ace has gone, the queen out.
    if (seatRank(1) == kKing && highestPlayed(h.led) == kAce && h.w != kQueen && h.w != kAce &&
        !isRankAccountedFor(kQueen)) {
        reset();
        if (winWhenSafe(ctx, h, s, true)) return true;
        if (h.trumpsLed && partnershipTrumpCount() < 9) return winOrLow(ctx);
    }
    reset();
    // 5. Early, no master, dummy out of the planned suit.
    if (s.tricks < 5 && !master && h.planned && partnerLength() == 0 && !followSuitPlan()) {
        if (pickSuitWithWinningHonours(false) == 0) {
            reset();
            return winOrLow(ctx);
        }
        reset();
        if (h.trumpsLed && dummyHeldCount(true) + 1 < heldCountOfCurrentSuit()) return winOrLow(ctx);
    }
    reset();
    // 6. Below a slam, the ace over the queen with an entry in a suit dummy ruffs.
    if (g.callLevel < '6' && seatRank(1) == kAce && h.w == kQueen && seatLength() >= 2 &&
        !isRankAccountedFor(kKing) && h.trumps && s.trumpsAccounted && pickSuitPartnerIsVoidIn() &&
        holdsMasterInSuit(g.chosenSuit) && partnerTrumpCount() >= dummyHeldCount(true) &&
        opponentsWouldSetWith(1, false)) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 7. The ace of trumps over the queen, the king out.
    if (h.trumpsLed && seatRank(1) == kAce && h.w == kQueen && !isRankAccountedFor(kKing)) {
        return winOrLow(ctx);
    }
    reset();
    // 8. The planned suit with the ace out.
    if (h.planned && !isRankAccountedFor(kAce)) return winOrLow(ctx);
    reset();
    // 9. King third over dummy's nine, the ace and queen out.
    if (seatRank(1) == kKing && seatLength() >= 3 && seatRank(2) >= kNine &&
        partnerRank(1) >= kNine && !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 10. Few trumps against a high trump out: draw them.
    if (h.trumpsLed && partnershipTrumpCount() < 8 && !trumpControlTest() &&
        opponentsHoldHighTrump() &&
        sideLengthInCurrentSuit() + playedCountInSuit(true) < 12 && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(g.chosenSuit) && seatLengthIn(h.t) > 0 && shouldDrawTrumps() &&
        opponentsHoldHighTrump()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 11. King second under dummy's jack: win or low.
    const int held = seatLength();
    if (h.trumps && seatRank(2) == kKing && !isRankAccountedFor(kQueen) && h.dummyWinning &&
        h.w == kJack && h.ledSuitWins && playedCountOf(h.led) < 3 && held > 0 &&
        seatRank(held) <= kNine && g.callLevel < '6' && shouldDrawTrumps() &&
        opponentsHoldHighTrump()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 12. The seat's top card equal to the winning card: win or low.
    if ((isEquivalentUp(h.w, seatRank(1)) || isEquivalentUp(seatRank(1), h.w)) &&
        !ourSideHonoursAllWin()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 13. A Michaels cue bid on the left in our minor: win or low with the king second.
    const bool minorLed = h.led == kClubs || h.led == kDiamonds;
    const char theirStrain = theirLastBid(2);
    if (h.trumps && h.theyBid && minorLed && h.led != h.t && s.trumpsAccounted &&
        lastOpponentBidByLho() && (theirStrain == kClubLetter || theirStrain == kDiamondLetter) &&
        theirConvention("myMichaelsCueBF") && ourSeatMark() == kUnset &&
        theirLastBidStrainIndex() == ourLastBidStrainIndex() && seatRank(2) == kKing &&
        !isRankAccountedFor(kQueen) && h.w == kJack && h.ledSuitWins && playedCountOf(h.led) < 4) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 14. Silent opponents, a long side suit headed by the ace: win or low.
    if (h.trumps && h.led != h.t && s.trumpsAccounted && !h.theyBid && seatRank(1) == kAce &&
        workHandLength(h.led) >= 4 && partnerLength() > 0 && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kKing) && h.w == kJack && h.ledSuitWins &&
        playedCountOf(h.led) < 4 && s.ourLength == 7 && seatLengthIn(h.t) <= 1 &&
        lacksMasterOutsideSuit(h.t, false) && !wouldMakeContractWith(1)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 15. Silent opponents, ace-queen, the right hand's honours shown: the ace.
    if (!h.theyBid && seatRank(1) == kAce && workHandRank(h.led, 2) == kQueen &&
        !isRankAccountedFor(kKing) && h.w == kJack && h.ledSuitWins &&
        playedCountOf(h.led) < 4 && lhoIsPassedHand() &&
        honourPointsPlayedByOpponents() - honourPointsPlayedByLho() >= 9) {
        reset();
        g.curCardIndex = 1;
        recordCardToPlay();
        ctx.decided = 1;
        return true;
    }
    reset();
    // 16. Below a slam, the trump ace against a bid on the right.
    if (g.callLevel < '6' && h.trumpsLed && !s.trumpsAccounted && partnershipTrumpCount() < 10 &&
        partnerLength() <= 1 && seatLength() >= 4 && theirLastBid(1) >= '2' &&
        theirSeatMark() == rhoSeatLetter() && seatRank(1) == kAce) {
        bool goesOn = true;
        if (h.w != kQueen) {
            goesOn = partnerLength() > 0 && isEquivalentUp(partnerRank(1), h.w) &&
                     isEquivalentUp(seatRankIn(h.t, 1), partnerRankIn(h.t, 1) + 1);
        }
        reset();
        if (goesOn && !isRankAccountedFor(kKing) && h.ledSuitWins && playedCountOf(h.t) < 8 &&
            lhoIsPassedHand()) {
            reset();
            return winOrLow(ctx);
        }
    }
    reset();
    const bool belowSlamNotrump = g.callLevel < '6' && !h.trumps;
    const bool overcallOnRight = lastOpponentBidByRho() && ourSeatMark() != kUnset &&
                                 theirLastBid(1) == '1' && partnershipHcp() >= 27;
    reset();
    // 17. Notrump below a slam over a one-level overcall on the right: the tenace, noting
    // dummy's suit.
    if (belowSlamNotrump && master && overcallOnRight && h.dummyWinning && h.w >= kTen &&
        sureTricksFallShort() && tenaceOverTrickWinner()) {
        reset();
        playWinningOrLow(ctx.decided);
        if (partnerRank(1) >= kTen && countHighCards(true, false)) {
            g.chosenSuitMemo = h.led;
            g.planSuit = h.led;
            g.planSeat = s.partner;
            g.planFlag = 0;
        }
        return true;
    }
    reset();
    // 18. The same, continuing dummy's noted suit.
    if (belowSlamNotrump && master && countHighCards(true, false) && overcallOnRight &&
        h.dummyWinning && h.w >= kNine && sureTricksFallShort() && g.planMemoB.suit == h.led &&
        g.planMemoB.seat == s.partner && !g.planMemoB.flag) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 19. A strong partnership: take the tenace.
    if (belowSlamNotrump && master && partnershipHcp() >= 26 && h.dummyWinning &&
        sureTricksFallShort() && g.planMemoB.suit != h.led && tenaceOverTrickWinner()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 20. A trick to spare: take the tenace.
    if (master && h.noTrumpsOut && planTrickMargin() >= 1 && tenaceOverTrickWinner() &&
        partnerLength() > 0 && !opponentsWouldSetWith(1, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 21. Otherwise the general choice.
    return handOverInSuitLed(ctx);
}
