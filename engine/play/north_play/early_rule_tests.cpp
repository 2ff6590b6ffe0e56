/*
 * Answers yes-or-no questions about the cards of the seat to play, its partner and sometimes the
 * opponents, and picks a card slot in two cases. There is no state here beyond the shared AGlobal:
 * a test points curSuit at the suit in question, asks the support helpers, and lets a CurSuitGuard
 * restore it. Tests that set no curSuit and use helpers without a suit argument depend on the
 * caller having set it. Where a test starts from a finder, the finder's chosenSuit stays behind
 * even if a later condition fails, so callers should not treat chosenSuit as unchanged after
 * false.
 */
#include "engine/core/honours.h"
#include "engine/play/north_play/early_rule_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

bool cashSafeInLastSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // This is the suit of the winning card, so after a ruff the test is about trumps and not the
    // suit led.
    g.curSuit = g.lastTrickWinner.suit;
    return (topTricksInSuit(false) || holdsMasterCard()) && nextCardIsSafe();
}

bool partnerKingWithHighSeconds() {
    if (partnerRank(1) != kKing) return false;
    if (isRankAccountedFor(kAce) || isRankAccountedFor(kQueen)) return false;
    // With partner's king and the ace and queen out, second cards this high mean the two hands
    // share the jack, ten and nine, as in K-9 facing J-10. A singleton in either hand fails, since
    // an empty slot ranks below the nine.
    return seatRank(2) >= kNine && partnerRank(2) >= kNine;
}

bool giveRuffWithTopsElsewhere() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // The finder reports through chosenSuit, so it has to run before ruff is read.
    if (!findSuitToGiveRuff()) return false;
    const Suit ruff = g.chosenSuit;
    if (isTrumpSuit(ruff)) return false;
    const Rank top = seatRankIn(ruff, 1);
    // A void seat has no card to lead for the ruff, so it is rejected along with holdings headed
    // by the jack or better.
    if (top == kNoCard || top > kTen) return false;
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (!longSuitsPattern(first, second) || !isTrumpOneOf(first, second)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit) || suit == ruff) continue;
        g.curSuit = suit;
        if (ourSideHoldsTopCards(false)) return true;
    }
    return false;
}

bool establishSuitOthersCovered() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit target = g.establishSuit;
    // The finder must arrive at the marked suit by itself; finding a different long suit counts as
    // failure.
    if (!findLongSuitMissingAce() || g.chosenSuit != target) return false;
    const Suit trumps = g.trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == target) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence()) continue;
        // A side suit is covered by a ruff in either hand.
        const bool partnerRuffs =
            partnerRankIn(suit, 1) == kNoCard && partnerRankIn(trumps, 1) != kNoCard;
        const bool seatRuffs = seatRankIn(suit, 1) == kNoCard && seatRankIn(trumps, 1) != kNoCard;
        // Trumps cannot be covered by ruffing, so unless they are the target they need the master
        // sequence tested above.
        if (!isTrumpSuit(suit) && (partnerRuffs || seatRuffs)) continue;
        return false;
    }
    g.chosenSuit = target;
    return true;
}

bool severalSuitsToDuck() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (findSuitForDuck()) ++count;
    }
    return count >= 2;
}

bool masterTrumpWithFewOut() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    if (!holdsMasterCard()) return false;
    const std::int32_t held = trumpHeldCount();
    const std::int32_t played = playedCountInSuit(true);
    // Together the two conditions allow at most two trumps in the acting hand. Two held with eight
    // played gives 8 + 4 = 12 and leaves 3 elsewhere, which passes; three held with six played
    // also gives 12 but leaves 4, which fails.
    return played + 2 * held == 12 && 13 - held - played < 4;
}

bool twoTrumpsOutWithMaster() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    // Thirteen trumps less eleven leaves two with the opponents, for instance when the side holds
    // five and six have been played.
    return sideLengthInCurrentSuit() + playedCountInSuit(true) == 11 && ourSideHasMasterSequence();
}

bool partnerSingletonTrumpTouchesSeat() {
    const Suit trumps = sharedGlobal().trumpSuit;
    const Rank single = partnerRankIn(trumps, 1);
    if (single == kNoCard || partnerRankIn(trumps, 2) != kNoCard) return false;
    // A seat without a trump has no top trump for partner's deuce to touch.
    const Rank seatTop = seatRankIn(trumps, 1);
    // The first half matches partner's lone ten over a seat headed by the nine.
    return (seatTop != kNoCard && single == seatTop + 1) || topSequenceOfSeat() == single + 1;
}

bool anotherSolidSixCardSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // Taken from the guard because the loop overwrites curSuit. planLongSuitOppositeShortHonours
    // relies on this exclusion to get a second suit beside its longest one.
    const Suit current = keep.saved();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit) || suit == current) continue;
        g.curSuit = suit;
        if (!ourSideDealtTopHonours(suit, false)) continue;
        if (dealtRankIn(suit, 3) == kNoCard || dealtRankIn(suit, 4) != kNoCard) continue;
        // A-6-3 facing K-Q-4 fits: partner's second card is the queen and the two hands have six
        // cards.
        if (partnerRankIn(suit, 2) >= kQueen && lengthWithDummy() == 6) return true;
    }
    return false;
}

bool singletonThenCashTest() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit both = firstSuitBothHold(true);
    if (seatRankIn(both, 1) == kNoCard || seatRankIn(both, 2) != kNoCard) return false;
    if (!findSuitToCashOrEstablish(false)) return false;
    // ourSideWinnersAfterPlay takes no suit, so curSuit has to move to the finder's suit first.
    g.curSuit = g.chosenSuit;
    return ourSideWinnersAfterPlay();
}

bool secondTrumpBeatsOpponents() {
    const AGlobal& g = sharedGlobal();
    // Checked before the left and right opponents are derived from curSeat.
    if (!inSeatRange(g.curSeat)) return false;
    const Rank second = seatRankIn(g.trumpSuit, 2);
    if (second == kNoCard) return false;
    const Seat left = lhoOf(g.curSeat);
    const Seat right = rhoOf(g.curSeat);
    // An opponent with fewer than two trumps has an empty second slot, which ranks below any card,
    // so the comparison succeeds against that hand.
    return second > heldRank(left, g.trumpSuit, 2) && second > heldRank(right, g.trumpSuit, 2);
}

bool queenTenAfterTopHonourPlayed() {
    const Suit chosen = sharedGlobal().chosenSuit;
    // With slots in descending order, a queen first and a ten third leave only the jack for slot
    // 2, so the holding is headed by Q-J-10.
    if (seatRankIn(chosen, 1) != kQueen || seatRankIn(chosen, 3) != kTen) return false;
    if (playedRank(chosen, 1) < kKing) return false;
    // The highest played card is the ace or king; a second one no higher than the queen shows that
    // the other is still unplayed. An empty second slot passes as well.
    return playedRank(chosen, 2) <= kQueen;
}

bool rhoSignalledCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    // seatSignalSuit keeps its slots in the order North, East, West, South.
    int slot = 0;
    switch (rhoSeatLetter()) {
        case 'N': slot = 1; break;
        case 'E': slot = 2; break;
        case 'W': slot = 3; break;
        case 'S': slot = 4; break;
        default: return false;
    }
    return g.seatSignalSuit[slot] == g.curSuit;
}

bool competitiveLedSuitTest() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.ledCardSuit;
    const char theirLevel = theirLastBid(1);
    // Levels are digit characters, so they are compared as characters and not as numbers.
    if (theirLevel < '3') return false;
    CallChars ours{};
    ourLastBid(ours);
    const bool outbid = theirLevel < ours[1] || (theirLevel == ours[1] && ours[2] == theirLastBid(2));
    if (!outbid || lengthWithDummy() != 6) return false;
    return !pairedOpponentVoidInTrumps();
}

bool longSuitAndTrumpsMakeContract() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.countedLongestSuit;
    const std::int32_t partnerCards = partnerCardCount(false);
    const std::int32_t trumps = trumpHeldCount();
    // Equal lengths pass: five cards with partner and five trumps ask whether ten tricks are
    // enough, while four trumps against five cards stop here.
    if (trumps < partnerCards) return false;
    return wouldMakeContractWith(partnerCards + trumps);
}

bool chooseLowHonourTrump() {
    AGlobal& g = sharedGlobal();
    // Scanning upwards from slot 5 finds the lowest honour first and stops before slot 1, so the
    // top trump is never chosen. From K-J-7 the seven is passed over and the jack in slot 2 is
    // taken. Only five ranks are the ten or better, so no slot past 5 could qualify.
    for (int slot = 5; slot >= 2; --slot) {
        if (seatRankIn(g.trumpSuit, slot) < kTen) continue;
        g.chosenCardIndex = slot;
        g.chosenSuit = g.trumpSuit;
        return true;
    }
    return false;
}

bool chooseLowCardBelowPartnerTop() {
    const Rank partnerTop = partnerRank(1);
    for (int slot = 1; slot <= 10; ++slot) {
        const Rank card = seatRank(slot);
        if (card == kNoCard) return false;
        // The scan runs downwards, so the first hit is the highest card that fits: from Q-9-6-3
        // facing partner's eight, the six in slot 3. If partner is void, no card is lower and the
        // result is false. Only the slot is stored, so it has meaning only together with curSuit.
        if (card <= kNine && card < partnerTop) {
            sharedGlobal().chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}
