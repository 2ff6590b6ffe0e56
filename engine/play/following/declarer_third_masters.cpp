#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Masters {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsLed = false;
    bool noTrumpsOut = false;
    bool dummyWinning = false;
    Rank w = kNoCard;
};

// The master block past its gate: cash, duck or unblock. Always decides.
bool masterBlock(PlayContext& ctx, const Masters& m, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    auto reset = [&] { g.curSuit = m.led; };
    // 1. Trumps out and dummy able to ruff a short suit: the top trump, planning the ruff.
    if (m.trumpsLed && !s.trumpsAccounted && partnerCanRuffShortSuit()) {
        const Suit ruff = g.chosenSuit;
        reset();
        g.planSuit = ruff;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = ruff;
        g.suitChoiceFlags[1] = 1;
        return recordIndex(ctx, 1);
    }
    reset();
    // 2. Five high cards between the hands, dummy winning with the nine or better.
    if (ourSideHoldsFiveHighCards() && m.dummyWinning && m.w >= kNine) return winOrLow(ctx);
    reset();
    // 3. The flagged plan in the suit for the seat: win or low.
    const bool planned = (g.planMemoB.suit == m.led && g.planMemoB.seat == g.curSeat) ||
                         (g.planMemoA.suit == m.led && g.planMemoA.seat == g.curSeat);
    if (g.playRuleFlagF && planned) return winOrLow(ctx);
    const bool silentSavedCall = theirSavedCallA(3) == kUnset;
    // 4. Trumps against a bid on the left when the right hand has shown an ace: general choice.
    if (g.levelAdvanced && m.trumpsLed && lastOpponentBidByLho() &&
        ourSeatMark() == seatLetter(g.curSeat) && silentSavedCall && !isRankAccountedFor(kKing) &&
        cardPlayedBySeat(kAce, 0, rhoOf(g.curSeat))) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 5. The ace of trumps with strong hands against a lone bid on the left: general choice.
    if (g.levelAdvanced && m.trumpsLed && seatRank(1) == kAce && lastOpponentBidByLho() &&
        theirSeatMark() == kUnset && silentSavedCall && !isRankAccountedFor(kKing) &&
        g.bidderHcp + g.playSeatHcp >= 26 && opponentsWouldSetWith(1, false)) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 6. One more trick makes the contract: the general choice.
    if (m.noTrumpsOut && wouldMakeContractWith(1)) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 7. Nine trumps with four top ones, dummy's eight winning against a bid on the left.
    if (g.levelAdvanced && m.trumpsLed && seatRank(2) >= kQueen && seatLength() >= 3 &&
        m.w == kEight && m.dummyWinning && lastOpponentBidByLho() && theirLastBid(1) >= '2' &&
        s.tricks < 4 && partnershipTrumpCount() == 9 && !g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() == 4 && !isRankAccountedFor(kKing)) {
        reset();
        if (theirSeatMark() == kUnset && (!ourSideFlagF() || isTheirStrongTwoBid())) {
            return second(ctx);
        }
        if (theirHighestSuitBid() == 'b') return winOrLow(ctx);
    }
    reset();
    // 8. Otherwise the second card.
    return second(ctx);
}

}  // namespace

bool declarerThirdMasterRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Masters m;
    m.led = s.led;
    m.t = s.trumps;
    m.trumps = g.trumpContract != 0;
    m.trumpsLed = m.trumps && m.led == m.t;
    m.noTrumpsOut = !m.trumps || s.trumpsAccounted;
    m.dummyWinning = g.trickWinningCard.seat == s.partner;
    m.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = m.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();

    // 1. A noted suit before dummy ruffs, one more loser setting us: the second card.
    if (m.trumps && !s.trumpsAccounted && g.trumpSafetyFlag && !m.trumpsLed && isSuitNoted() &&
        ourSideDealtTopHonours(m.led, false) && m.w >= kTen && m.w < seatRank(2) &&
        opponentsWouldSetWith(1, false) && pickSuitPartnerIsVoidIn() && partnerLengthIn(m.t) > 0) {
        reset();
        return second(ctx);
    }
    reset();
    // 2. The ace third behind dummy's winner, king and queen out: win or low.
    if (playedCountOf(m.led) < 4 && seatRank(1) == kAce && seatRank(2) >= kNine &&
        seatLength() >= 3 && s.ourLength >= 7 && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kQueen) && m.w >= kNine && partnerRank(1) >= kNine && m.dummyWinning &&
        !opponentsWouldSetWith(1, false)) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 3. King-jack third over a bid on the left: the ten from K-J-10, else the jack.
    if (playedCountOf(m.led) < 4 && seatRank(1) == kKing && seatRank(2) == kJack &&
        seatLength() >= 3 && s.ourLength >= 7 && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kQueen) && !m.dummyWinning && !opponentsWouldSetWith(1, false) &&
        lastOpponentBidByLho()) {
        reset();
        return recordIndex(ctx, seatRank(3) == kTen ? 3 : 2);
    }
    reset();
    // 4. The seat's noted suit played out: the second card, the note done.
    if (g.planMemoB.suit == m.led && g.planMemoB.seat == g.curSeat && seatRank(2) > m.w &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) == 12) {
        reset();
        second(ctx);
        clearPlanMemoB();
        return true;
    }
    reset();
    // 5. Dummy's noted suit: the second card, the note done.
    if (master && m.noTrumpsOut && g.planMemoA.suit == m.led && g.planMemoA.seat == s.partner &&
        g.planMemoA.flag && m.w < seatRank(2) && !opponentsWouldSetWith(1, false)) {
        reset();
        second(ctx);
        clearPlanMemoA();
        return true;
    }
    reset();
    // 6. Dummy's eight holds with five high cards between the hands: win or low.
    if (master && m.noTrumpsOut && ourSideHoldsFiveHighCards() && !isRankAccountedFor(kKing) &&
        m.w == kEight && m.dummyWinning) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 7. The master block.
    if (master && (playedCountOf(m.led) < 4 || s.trumpsAccounted) &&
        (sidePlannedCurrentSuit() || isSuitNoted() || ourSideHoldsFiveHighCards())) {
        reset();
        if (!isRankAccountedFor(kKing) && m.w < seatRank(2)) {
            reset();
            return masterBlock(ctx, m, s);
        }
    }
    reset();
    return false;
}
