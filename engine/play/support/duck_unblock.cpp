#include "engine/play/support/duck_unblock.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_under_partner_ace.h"

#include <initializer_list>

namespace {

bool notrumpOrTrumpsAccountedFor() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor();
}

// Exactly one of the given ranks of curSuit has (played) or has not (!played) been played.
int playedCountOf(std::initializer_list<Rank> ranks) {
    int n = 0;
    for (Rank r : ranks) n += highCardPlayedInSuit(r) ? 1 : 0;
    return n;
}

// Whether a suit is found by the duck scan, with the played run R asked once before.
bool duckSuitFound(Rank run) {
    const AGlobal& g = sharedGlobal();
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank p1 = partnerRank(1);
    Rank top = 0;
    if (s2 != kNoCard && s1 == kAce && s2 != kKing && p1 == kQueen && playedAt(1) != kKing) {
        // 2.1 Ace over partner's queen with the king still out: keep the ace.
        top = kAce;
    } else if (g.curSuit == g.trumpSuit && kingSecondOppositeJackTop(g.trumpSuit)) {
        // 2.2 Trumps: the king second opposite partner's jack.
        top = s1;
    } else {
        // 2.3 A tenace on top, just below the played run or the ace with a second card.
        if (!seatTenaceAbovePartnerTop(g.curSuit) && !aceTenaceOverOneMissingHonour()) return false;
        const bool belowRun = run != 0 && s1 == run - 1;
        if (!belowRun && !(s1 == kAce && s2 != kNoCard)) return false;
        top = s1;
    }
    // 3. The top card touches partner's: no duck.
    if (top == p1 + 1) return false;
    // 4. Partner's top card just below the seat's second card, or the ace with a second card,
    // but not A-Q once the king has gone.
    if (p1 == kNoCard) return false;
    if (top == kAce && s2 == kQueen && playedAt(1) == kKing) return false;
    return s2 == p1 + 1 || (top == kAce && s2 != kNoCard);
}

}  // namespace

bool findSuitForDuck() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    // 1. The played run below the ace, in the suit under the cursor.
    const Rank run = playedRunBelowAce();
    // 2. Suit by suit.
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (!duckSuitFound(run)) continue;
        // 5. Found: noted for the right-hand opponent's bid suit; the suit stays under the
        // cursor.
        if (lastOpponentBidByRho()) g.playMemoM = suit;
        return true;
    }
    // 6. None: the cursor is put back.
    g.curSuit = entry;
    return false;
}

bool plannedSuitIsTrump() {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    return findSuitForDuck() && g.trumpContract && g.curSuit == g.trumpSuit;
}

bool aceTenaceOverOneMissingHonour() {
    if (seatRank(1) != kAce) return false;
    if (seatRank(2) == kTen) return playedCountOf({kKing, kQueen, kJack}) == 2;
    if (seatRank(2) == kJack) return playedCountOf({kKing, kQueen}) == 1;
    return false;
}

bool kingSecondOppositeJackTop(std::int32_t suit) {
    if (sharedGlobal().planTrickTarget > 9) return false;
    return seatLengthIn(suit) >= 3 && seatRankIn(suit, 2) == kKing && partnerLengthIn(suit) >= 2 &&
           partnerRankIn(suit, 1) == kJack && playedRank(suit, 1) != kQueen;
}

bool seatTenaceAbovePartnerTop(std::int32_t suit) {
    const Rank s1 = seatRankIn(suit, 1);
    return s1 != kNoCard && s1 == seatRankIn(suit, 2) + 2 && partnerRankIn(suit, 1) != s1 - 1;
}

bool kingQueenSplitWithPartner(std::int32_t suit) {
    const Rank p2 = partnerRankIn(suit, 2);
    const Rank s1 = seatRankIn(suit, 1);
    return (p2 == kKing && s1 == kQueen) || (p2 == kQueen && s1 == kKing);
}

bool findSuitForUnblock() {
    AGlobal& g = sharedGlobal();
    // 1. A side suit where partner's ace sits over the seat's queen or partner's queen.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        const Rank s1 = seatRankIn(suit, 1);
        const Rank p2 = partnerRankIn(suit, 2);
        if (s1 == kNoCard || partnerRankIn(suit, 1) != kAce) continue;
        if (p2 != kQueen && !(s1 == kQueen && p2 != kNoCard)) continue;
        if (s1 == kKing || p2 == kKing || playedRank(suit, 1) == kKing) continue;
        // 1.1 The suit.
        g.chosenSuit = suit;
        if (s1 == p2 + 1 || p2 == s1 + 1) {
            // 1.2 The seat's honour touches partner's: keep it and play low.
            g.curSuit = suit;
            g.chosenCardIndex = chooseLowestCardOfSuit();
            if (notrumpOrTrumpsAccountedFor() && workHandLength(suit) >= 5 &&
                workHandRank(suit, 2) >= kEight && partnerRankIn(suit, 3) >= kEight) {
                g.planSuit = suit;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
            }
        } else {
            // 1.3 Otherwise the honour goes.
            g.chosenCardIndex = 1;
        }
        // 1.4 Noted.
        g.playMemoI = suit;
        return true;
    }
    // 2. The trump queen-jack under partner's ace: the seat's lowest trump, at the slot of its
    // own trump count (dummy's own while dummy is on play).
    if (g.levelAdvanced && trumpQueenJackUnderPartnerAce()) {
        g.chosenCardIndex = seatLengthIn(g.trumpSuit);
        return true;
    }
    // 3. Trumps still out: the seat's trump honour under partner's ace goes.
    if (g.trumpContract && !trumpsAccountedFor()) {
        const Suit t = g.trumpSuit;
        const Rank s1 = seatRankIn(t, 1);
        const Rank p2 = partnerRankIn(t, 2);
        if (s1 != kNoCard && partnerRankIn(t, 1) == kAce &&
            ((p2 == kQueen && s1 != kKing) || (s1 == kQueen && p2 != kNoCard)) &&
            playedRank(t, 1) != kKing) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            g.playMemoI = t;
            return true;
        }
    }
    // 4. Nothing to unblock.
    return false;
}

bool planSuitFromFlags(std::int32_t restrict) {
    AGlobal& g = sharedGlobal();
    // 1. No candidate yet.
    const Suit entry = g.curSuit;
    std::int32_t first = 0;
    std::int32_t second = 0;
    // 2. The suit being established, once trumps are drawn.
    if (g.establishSuit > 0 && restrict == 0 && notrumpOrTrumpsAccountedFor()) {
        g.curSuit = g.establishSuit;
        considerPlanSuit(first, second, g.establishSuit);
    }
    // 3. Otherwise every suit (the side suits only when restricted).
    if (first == 0) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (restrict == 1 && isTrumpSuit(suit)) continue;
            g.curSuit = suit;
            considerPlanSuit(first, second, suit);
        }
    }
    // 4. No candidate.
    if (first == 0) {
        g.curSuit = entry;
        return false;
    }
    // 5. The longer of the two candidates, the first on a tie.
    g.curSuit =
        second != 0 && lengthWithDummyOf(second) > lengthWithDummyOf(first) ? second : first;
    return true;
}

void considerPlanSuit(std::int32_t& first, std::int32_t& second, std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Rank s1 = seatRankIn(suit, 1);
    const Rank p1 = partnerRankIn(suit, 1);
    const Rank p2 = partnerRankIn(suit, 2);
    const bool aceOverQueen =
        partnerLengthIn(suit) >= 2 && p1 == kAce && s1 == kQueen && playedRank(suit, 1) != kKing;
    const bool partnerTenace =
        ourSideHoldsTopCards(false) && p1 >= kJack && p2 == p1 - 2 && !isRankAccountedFor(p1 - 1);
    // 1. The suit enters the test.
    if (!aceOverQueen && !partnerTenace && !partnerHonourPlanRules()) return;
    // 2. The main test.
    if (!g.playRuleFlagF) {
        if (s1 == p1 - 1) return;
        const bool aceHeld = partnerLengthIn(suit) >= 2 && p1 == kAce;
        const bool cursorAceOut =
            playedAt(1) == kAce && g.curSuit != g.trumpSuit && ourSideHoldsTopCards(false);
        if (s1 != p2 - 1 && !aceHeld && !cursorAceOut) return;
    }
    // 3. Recorded as first or second candidate.
    if (s1 == kNoCard || kingQueenSplitWithPartner(suit)) return;
    if (p1 == kAce && playedRank(suit, 1) > p2 && p2 >= kJack && s1 >= kJack) return;
    if (first == 0) {
        first = suit;
    } else {
        second = suit;
    }
}

bool partnerHonourPlanRules() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    const Rank p3 = partnerRank(3);
    const Rank s1 = seatRank(1);
    // 1. Ace-ten or ace-jack opposite the other, one of king and queen gone.
    if (p1 == kAce && ((p2 == kTen && s1 == kJack) || (p2 == kJack && s1 == kTen)) &&
        playedCountOf({kKing, kQueen}) == 1) {
        g.playMemoI = suit;
        g.playRuleFlagF = 1;
        return true;
    }
    // 2. Ace-ten with one honour above the ten still out.
    if (p1 == kAce && p2 == kTen && playedCountOf({kKing, kQueen, kJack}) == 2) return true;
    // 3. Ace-jack with one of king and queen gone.
    if (p1 == kAce && p2 == kJack && playedCountOf({kKing, kQueen}) == 1) return true;
    // 4. Partner's ace over the seat's jack, king and queen gone, the ten out.
    if (notrumpOrTrumpsAccountedFor() && partnerLength() >= 2 && p1 == kAce && s1 == kJack &&
        highCardPlayedInSuit(kKing) && highCardPlayedInSuit(kQueen) && !isRankAccountedFor(kTen)) {
        return sideLengthInCurrentSuit() + playedCountInSuit(false) <= 10 && !lhoSuitMark();
    }
    // 5. Partner's king over the seat's jack, the ace gone and the queen out.
    if (playedCountInSuit(false) < 5 && !opponentsWouldSetWith(1, false) && partnerLength() >= 2 &&
        p1 == kKing && s1 == kJack && highCardPlayedInSuit(kAce) && !isRankAccountedFor(kQueen)) {
        g.playMemoI = suit;
        return true;
    }
    // 6. A small slam in a suit.
    if (g.trumpContract && g.callLevel == '6' && slamHonourPlanRule()) return true;
    // 7. Partner's A-J-10 with king and queen out, the seat short of honours.
    if (g.playMemoSuitC > 0 && p1 == kAce && p2 == kJack && p3 == kTen &&
        !highCardPlayedInSuit(kKing) && !highCardPlayedInSuit(kQueen)) {
        if (seatLength() >= 2 && s1 <= kNine) {
            g.playMemoI = suit;
            g.playRuleFlagF = 1;
            return true;
        }
    }
    // 8. The ace gone; partner's top card is master and two above the seat's.
    const Rank secondPlayed = playedAt(2);
    if (partnerLength() >= 2 && playedAt(1) == kAce && secondPlayed <= kTen &&
        isEquivalentDown(kAce, p1, suit) && p1 == s1 + 2) {
        g.playMemoI = suit;
        return true;
    }
    // 9. Otherwise no plan.
    return false;
}

bool slamHonourPlanRule() {
    const AGlobal& g = sharedGlobal();
    const Rank p3 = partnerRank(3);
    const Rank s1 = seatRank(1);
    // 1. Partner's king second over three cards: the queen still out.
    if (g.planTrickTarget <= 9 && partnerLength() >= 3 && partnerRank(2) == kKing &&
        seatLength() >= 2) {
        if (highCardPlayedInSuit(kQueen)) return false;
        return (s1 == kJack && p3 != kQueen) ||
               (s1 != kJack && p3 == kJack && !holdsMasterInAnySuit(false));
    }
    // 2. On lead with trumps drawn, partner's K-J second and third.
    if (g.trickPosition == 1 && g.planTrickTarget <= 9 && trumpsAccountedFor() && s1 != kNoCard &&
        partnerRank(2) == kKing && p3 == kJack) {
        if (holdsMasterInAnySuit(false)) return false;
        if (g.playMemoI == g.curSuit && lastOpponentBidByLho()) {
            return !highCardPlayedInSuit(kQueen);
        }
    }
    // 3. Otherwise no.
    return false;
}
