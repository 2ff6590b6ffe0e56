#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

using namespace third_hand_steps;

// The terms of the group, read at its start (curSuit the suit led).
struct Late {
    Suit led = kNoSuit;
    Suit t = kNoSuit;
    bool trumps = false;
    bool trumpsOut = false;
    bool dummyWinning = false;
    bool canBeat = false;
    Rank w = kNoCard;
};

// The seat's and dummy's cards of curSuit with the played ones make twelve or more.
bool nearlyExhausted() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12;
}

// The seat holds the master, or its top card sits just below dummy's.
bool masterOrUnderDummy(bool master) {
    return master || (seatRank(1) != kNoCard && seatRank(1) == partnerRank(1) - 1);
}

// A master tenace with the card between out, dummy short, and dummy's long suits with trumps.
bool tenaceBesideDummysTrumps(bool master) {
    return master && seatRank(1) == seatRank(2) + 2 && !isRankAccountedFor(seatRank(1) - 1) &&
           partnerLongSuitsIncludeTrump();
}

}  // namespace

bool declarerThirdUnblockRules(PlayContext& ctx, const FollowingState& s) {
    AGlobal& g = sharedGlobal();
    Late l;
    l.led = s.led;
    l.t = s.trumps;
    l.trumps = g.trumpContract != 0;
    l.trumpsOut = l.trumps && !s.trumpsAccounted;
    l.dummyWinning = g.trickWinningCard.seat == s.partner;
    l.canBeat = g.ewCardChosenFlag != 0;
    l.w = g.trickWinningCard.rank;
    auto reset = [&] { g.curSuit = l.led; };
    reset();
    const bool master = holdsMasterCard();
    reset();
    const bool sideSuit = l.led != l.t || !l.trumps;

    // 1. Unblock under dummy's winner after the right hand's phase mark.
    if (l.trumps && g.playPhaseChar == rhoSeatLetter() && sideSuit && nearlyExhausted() &&
        seatLength() >= 3 && partnerLength() >= 2 && !followSuitPlan() &&
        countHighCards(true, false) && isEquivalentUp(seatRank(2), l.w) && seatRank(2) >= kJack &&
        !ourSideHonoursAllWin() && master && !ourSideHoldsTopCards(false) && l.dummyWinning &&
        (nextCardIsSafe() || cardAfterCountIsLast())) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 2. The second card under a bid on the left in a long planned suit.
    if (l.canBeat && !l.dummyWinning && ourSideFlagF() && !isTheirStrongTwoBid() &&
        theirLastBidStrainIndex() != l.led && sidePlannedCurrentSuit() && lengthWithDummy() >= 9 &&
        master && !isRankAccountedFor(kQueen) && lastOpponentBidByLho() && seatRank(2) >= kTen) {
        reset();
        return second(ctx);
    }
    reset();
    // 3. The third card from a long ace holding in the seat's noted suit; the fourth card is
    // read as dealt, so the rule waits for a seat that still holds a third card to play.
    if (planTrickMargin() >= 1 && (!l.trumps || (s.trumpsAccounted && l.led != l.t)) &&
        !isRankAccountedFor(kKing) && playedCountOf(l.led) < 8 && seatRank(1) == kAce &&
        seatRank(3) != kNoCard && workHandRank(l.led, 4) >= kTen && seatRank(2) >= kTen &&
        seatRank(2) > g.currentTrick[2].rank && g.planMemoB.suit == l.led &&
        g.planMemoB.seat == g.curSeat && !g.planMemoB.flag && g.currentTrick[1].rank <= kEight &&
        !allCardsOfSuitAccounted()) {
        reset();
        return recordIndex(ctx, 3);
    }
    reset();
    // 4. Keep the master of a nearly exhausted side suit: the general choice.
    if (sideSuit && nearlyExhausted() && seatLength() >= 2 && partnerLength() >= 2 &&
        (master || (seatRank(1) == partnerRank(1) - 1 && ourSideHoldsTopCards(false))) &&
        countHighCards(true, false) && (!l.dummyWinning || !followSuitPlan())) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 5. Equal tops between the hands and the played cards: the general choice.
    if (sideSuit && nearlyExhausted() && isEquivalentUp(partnerRank(1), seatRank(1)) &&
        highestPlayed(l.led) != kNoCard && isEquivalentUp(highestPlayed(l.led), partnerRank(1)) &&
        ourSideHoldsTopCards(false)) {
        reset();
        return handOverInSuitLed(ctx);
    }
    reset();
    // 6. Unblock the second card, unless the suit is better kept.
    if (!g.levelBasic && sideSuit && g.trickWinningCard.suit != l.t && nearlyExhausted() &&
        l.w < seatRank(2)) {
        const bool keep = masterOrUnderDummy(master);
        const bool exactTwo = seatLength() == 2 && partnerLength() <= 1;
        reset();
        const bool blocked = followSuitChoice(false) && exactTwo && ourSideHoldsTopCards(false) && keep;
        reset();
        const bool enough = keep && wouldMakeContractWith(1);
        reset();
        const bool lastSuit = holdsOnlyOneSuit() && l.canBeat && ourSideHoldsTopCards(false);
        reset();
        if (!blocked && !enough && !lastSuit) return second(ctx);
    }
    reset();
    const bool setsOrLoses = opponentsWouldSetWith(1, false) || opponentsWouldSetWith(0, false);
    reset();
    // 7. Trumps drawn, dummy void with a long trump fit: the master from a tenace.
    if (l.trumps && s.trumpsAccounted && !wouldMakeContractWith(1) && partnerLength() == 0 &&
        l.canBeat && setsOrLoses && tenaceBesideDummysTrumps(master)) {
        reset();
        const int count = seatLength() + playedCountInSuit(false);
        if (count >= 11 || (count == 10 && !opponentShowedOutOfCurrentSuit())) {
            reset();
            return recordIndex(ctx, 1);
        }
    }
    reset();
    // 8. The same with dummy short: the second card.
    if (l.trumps && s.trumpsAccounted && !wouldMakeContractWith(1) && partnerLength() <= 2 &&
        l.canBeat && setsOrLoses && tenaceBesideDummysTrumps(master)) {
        reset();
        return second(ctx);
    }
    reset();
    // 9. Notrump, early: split honours in dummy's noted suit.
    if (l.canBeat && g.levelAdvanced && s.tricks < 4 && !wouldMakeContractWith(1) && !l.trumps &&
        playedCountOf(l.led) < 8 && l.dummyWinning && partnerLength() > 0 &&
        g.planMemoB.suit == l.led && g.planMemoB.seat == s.partner && !g.planMemoB.flag &&
        g.planSuit == 0 && planTrickMargin() >= 2 && masterTenaceWithGapPlayedSafe()) {
        reset();
        return winOrLow(ctx);
    }
    reset();
    // 10. A split gap below the master: the second card.
    if (l.canBeat && !wouldMakeContractWith(1) && !(l.trumpsOut && playedCountOf(l.led) >= 8) &&
        l.w < seatRank(2)) {
        bool goesOn = true;
        if (l.trumps && partnerLength() == 0 && partnerLengthIn(l.t) > 0) goesOn = false;
        if (!l.trumps && s.tricks < 5 && partnerLength() > 0 &&
            (g.callLevel == '6' || g.callLevel == '7') && g.planSuit == l.led &&
            g.planSeat == s.partner && g.planFlag && planTrickMargin() >= 2 &&
            inSuitRange(g.planSuit) && playedCountOf(g.planSuit) < 7 && master) {
            goesOn = false;
        }
        reset();
        if (goesOn && masterTenaceWithGapPlayedSafe()) {
            reset();
            return second(ctx);
        }
    }
    reset();
    // 11. Trumps: the second from king-or-ace, the nine third, queen and jack out.
    if (!g.levelBasic && l.canBeat && l.trumps && l.led == l.t && !wouldMakeContractWith(1) &&
        g.currentTrick[2].suit == l.t && !s.trumpsAccounted && highestPlayed(l.t) >= kKing &&
        seatRank(1) >= kKing && seatRank(2) > l.w && seatRank(3) == kNine &&
        !opponentsWouldSetWith(1, false) && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kJack)) {
        reset();
        return second(ctx);
    }
    reset();
    // 12. The jack from king-jack or ace-king-jack, the bidder on the right.
    if (l.canBeat && seatRank(1) >= kKing &&
        ((partnerRank(1) >= kKing && seatRank(2) == kJack) ||
         (seatRank(2) >= kKing && seatRank(3) == kJack)) &&
        !isRankAccountedFor(kQueen) && theirSeatMark() == kUnset && lastOpponentBidByRho() &&
        partnershipHcp() >= 26 &&
        !(theirLastBidStrainIndex() != l.led && ourSideFlagF() && !isTheirStrongTwoBid())) {
        reset();
        return recordIndex(ctx, partnerRank(1) >= kKing ? 2 : 3);
    }
    reset();
    // 13. The jack from king-jack under dummy's ace in a short suit.
    if ((!l.trumps || sidePlannedTrumpSuit()) && partnerRank(1) == kAce && !l.dummyWinning &&
        seatRank(2) == kJack && seatRank(2) > l.w && seatRank(1) == kKing &&
        !isRankAccountedFor(kQueen) && playedCountOf(l.led) < 5 && s.ourLength <= 6) {
        reset();
        return second(ctx);
    }
    reset();
    return false;
}
