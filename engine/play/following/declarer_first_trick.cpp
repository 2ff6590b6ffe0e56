#include "engine/play/following/declarer_first_trick.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/declarer_first_trick_late.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"

namespace {

using namespace third_hand_steps;

constexpr Rank kSix = kSeven - 1;

// The terms the rules read, fixed at entry.
struct FirstTrick {
    Suit suit = kNoSuit;    // the suit led
    Suit trumps = kNoSuit;  // 0 in notrump
    Seat partner = kNoSeat;
    Suit longest = kNoSuit;  // dummy's strictly longest suit, 0 on a tie
    int longestHeld = 0;     // the acting hand's held count of it
};

bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

Rank toBeat() {
    return sharedGlobal().trickWinningCard.rank;
}

// A card the eight or lower.
bool low(Rank rank) {
    return rank != kNoCard && rank <= kEight;
}

// The hand holds exactly n cards of the suit led.
bool seatHoldsExactly(int n) {
    return seatLength() == n;
}

// Partner's dealt holding of the suit led, loaded in workHand at entry.
Rank partnerLoaded(const FirstTrick& t, int slot) {
    return workHandRank(t.suit, slot);
}

// Partner's lowest card of the suit led.
Rank partnerLowest() {
    return partnerRank(partnerSuitCount(false));
}

bool handOverAndNote(PlayContext& ctx) {
    handOverInSuitLed(ctx);
    recordLastSuitBySide();
    return true;
}

// The index choices after the higher cards outstanding have decided in notrump; true when one
// of them applied.
bool chooseNotrumpIndex(const FirstTrick& t) {
    AGlobal& g = sharedGlobal();
    const Suit c = t.longest;
    const bool fourOrMore = seatLength() >= 4;
    // 5. With four cards, the fourth when it beats a middle card led.
    if (fourOrMore && seatRank(2) >= kJack && toBeat() > kSeven && toBeat() < seatRank(4)) {
        g.curCardIndex = 4;
        return true;
    }
    // 6. Three cards at most, partner's ace: a low card, keeping the long suit's entries.
    if (!fourOrMore && partnerRank(1) == kAce && seatRank(2) >= kJack && cardAfterCountIsLast() &&
        t.longestHeld > 4 && c != t.suit && inSuitRange(c) &&
        (workHandRank(c, 1) == kJack || workHandRank(c, 1) == kQueen) &&
        (partnerRankIn(c, 1) == kJack || partnerRankIn(c, 1) == kQueen) &&
        partnerLengthIn(c) <= 2 && findSuitWithMasterForPlay(t.suit) == 0 &&
        seatRankIn(c, 4) == kSeven && partnerRankIn(c, 2) >= kEight &&
        chooseLowestOrTopInSuit() != 0) {
        g.curSuit = t.suit;
        g.playRuleFlagG() = 1;
        g.chosenSuitMemo = c;
        return true;
    }
    g.curSuit = t.suit;
    if (inSuitRange(c) && ourSideDealtTopHonours(c, false)) {
        // 7. Partner's king doubleton in the long suit: duck, planning to run it.
        if (partnerRankIn(c, 2) == kKing && partnerRankIn(c, 3) == kNoCard &&
            c == g.establishSuit && findSuitWithMasterForPlay(c) == 0 &&
            partnerLoaded(t, 1) >= kQueen && partnerLoaded(t, 2) != kNoCard &&
            partnerLoaded(t, 2) <= kJack && partnerLowest() < partnerLoaded(t, 1)) {
            g.playRuleFlagG() = 1;
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            // Dummy's own lowest card: the acting hand's counts are declarer's here, and the
            // card at declarer's count may be one dummy does not hold.
            g.curCardIndex = handHeldCount(g.curSuit);
            return true;
        }
        // 8. The queen third in the long suit: duck while partner's honour covers.
        if (seatRankIn(c, 2) == kQueen && seatRankIn(c, 3) != kNoCard &&
            partnerLengthIn(c) <= 3 && c == g.establishSuit && findSuitWithMasterForPlay(c) == 0 &&
            partnerLoaded(t, 1) >= kQueen && partnerLoaded(t, 2) <= kJack &&
            partnerLowest() >= kNine && partnerLowest() < partnerLoaded(t, 1) &&
            countHighCards(true, false)) {
            g.curCardIndex = handHeldCount(g.curSuit);  // dummy's own lowest card
            return true;
        }
        // 9. Jack-ten short opposite partner's king: duck and plan the suit for partner.
        if (partnerRankIn(c, 2) == kKing && partnerRankIn(c, 3) == kNoCard &&
            c == g.establishSuit && findSuitWithMasterForPlay(c) == 0 && seatLength() <= 3 &&
            seatRank(1) == kJack && seatRank(2) == kTen && partnerRank(2) == kKing &&
            !isRankAccountedFor(kQueen) && findSuitWithMasterForPlay(t.suit) == 0) {
            g.curCardIndex = handHeldCount(t.suit);
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            g.planSeat = t.partner;
            g.planSuit = t.suit;
            g.planFlag = 1;
            return true;
        }
    }
    // 10. Three notrump: the top card in the suit the left-hand opponent bid.
    if (g.callLevel == '3' && inSuitRange(c) && c != t.suit && lengthWithDummy() == 6 &&
        partnerLoaded(t, 3) != kNoCard && partnerLoaded(t, 4) == kNoCard &&
        partnerLoaded(t, 1) >= kQueen && partnerRank(1) >= kQueen && g.establishSuit == c &&
        !isRankAccountedForIn(c, kAce) && seatRankIn(c, 4) >= kEight && !isRankAccountedFor(kAce) &&
        lastOpponentBidByLho() && theirSeatMark() != kUnset) {
        const std::int32_t both = findAceKingSuitBothHold(t.suit);
        g.curSuit = t.suit;
        if (both > 0 && findAceKingSuitBothHold(both) > 0) {
            g.curSuit = t.suit;
            if (theirLastBidStrainIndex() == t.suit) g.curCardIndex = 1;
            return true;
        }
    }
    g.curSuit = t.suit;
    return false;
}

// The notrump opening; true when it ended the rule set.
bool notrumpOpening(PlayContext& ctx, const FirstTrick& t) {
    AGlobal& g = sharedGlobal();
    const Suit c = t.longest;
    // 3. The ace beside dummy's own long suit when partner holds an ace elsewhere: hand over.
    if (seatRank(1) == kAce && lastOpponentBidByLho() && inSuitRange(c) && seatLengthIn(c) >= 6 &&
        ourSideDealtTopHonours(c, true) && partnerLengthIn(c) >= 3 && findDummyAceSuit(c, false)) {
        g.curSuit = t.suit;
        return handOverInSuitLed(ctx);
    }
    g.curSuit = t.suit;
    // 4. The card the higher cards outstanding ask for, refined by the long-suit rules.
    if (playByHigherCardsOutstanding()) {
        ctx.decided = 1;
        g.ewPlayPair[1] = t.suit;
        g.ewPlayPair[2] = g.curSeat;
        g.curSuit = t.suit;
        chooseNotrumpIndex(t);
        g.curSuit = t.suit;
        updateTrickWinner();
    }
    g.curSuit = t.suit;
    return false;
}

// 11. The trump opening: a doubleton whose second card beats the card led.
void trumpOpening(PlayContext& ctx, const FirstTrick& t) {
    AGlobal& g = sharedGlobal();
    if (t.suit == t.trumps || !seatHoldsExactly(2) || seatRank(2) <= toBeat() ||
        !playByHigherCardsOutstanding()) {
        g.curSuit = t.suit;
        return;
    }
    g.curSuit = t.suit;
    if (seatRank(1) < kQueen) {
        ctx.decided = 1;
        return;
    }
    if (partnerRank(2) >= kQueen && lengthWithDummy() < 6) return;
    if (seatRank(1) != kAce || partnerLength() >= 2) ctx.decided = 1;
}

// The honour rules of the Advanced level; true when one decided.
bool honourRules(PlayContext& ctx, const FirstTrick& t) {
    AGlobal& g = sharedGlobal();
    const std::int32_t bidSuit = theirLastBidStrainIndex();
    const bool ledSuitBid = bidSuit == g.trickWinningCard.suit;
    const Rank w = toBeat();
    auto s = [](int slot) { return seatRank(slot); };
    auto p = [](int slot) { return partnerRank(slot); };
    auto third = [](Rank r) { return r != kNoCard; };

    // 14. The suit they bid, the nine led: the king-ten over partner's queen.
    if (ledSuitBid && w == kNine && s(1) == kKing && s(2) == kTen && third(s(3)) &&
        p(1) == kQueen && low(p(2)) && third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 15. The suit they bid, the jack led: the ace over partner's king-ten.
    if (ledSuitBid && w == kJack && s(1) == kAce && low(s(2)) && third(s(3)) && p(1) == kKing &&
        p(2) == kTen && third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 16. The suit they bid, the nine led: the jack under partner's ace-king.
    if (ledSuitBid && w == kNine && s(1) == kJack && low(s(2)) && p(1) == kAce && p(2) == kKing &&
        third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 17. The suit they bid, the ten or jack led: the queen doubleton over partner's king-nine.
    if (ledSuitBid && (w == kTen || w == kJack) && seatHoldsExactly(2) && s(1) == kQueen &&
        low(s(2)) && p(1) == kKing && p(2) == kNine && third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 18. The jack led to the queen: split with partner's ace.
    if (w == kJack && s(1) == kQueen) {
        const bool doubleton =
            seatHoldsExactly(2) && low(s(2)) && p(1) == kAce && p(2) == kNine && p(3) == kEight;
        const bool queenNine = s(2) == kNine && third(s(3)) && p(1) == kAce && low(p(2)) &&
                               third(p(3));
        if (doubleton || queenNine) return handOverInSuitLed(ctx);
    }
    // 19. The jack or queen led to the king: partner's ten-nine behind.
    if ((w == kJack || w == kQueen) && s(1) == kKing && low(s(2)) && p(1) == kTen &&
        p(2) == kNine && third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 20. The queen led to king-ten third opposite partner's ace: cover.
    if (w == kQueen && s(1) == kKing && third(s(3)) && s(2) == kTen && p(1) == kAce &&
        low(p(2))) {
        return winOrLow(ctx);
    }
    // 21. The king led to the ace doubleton over partner's jack-ten.
    if (w == kKing && seatHoldsExactly(2) && s(1) == kAce && low(s(2)) && p(1) == kJack &&
        p(2) == kTen && third(p(3))) {
        return handOverInSuitLed(ctx);
    }
    // 22. Notrump, a low card led: partner's ace will drop the singleton king elsewhere.
    if (!trumpContract() && w <= kNine && s(1) == kAce && third(s(3)) && p(2) == kJack &&
        third(p(3))) {
        const bool found = pickSingletonKingUnderPartnerAce();
        g.curSuit = t.suit;
        if (found) return handOverInSuitLed(ctx);
    }
    // 23. A low card led to the ace opposite partner's queen third: win or low.
    bool skipToTopCardRules = false;
    if (w <= kNine && s(1) == kAce) {
        if (s(2) > kNine || p(1) != kQueen || !third(p(3))) {
            skipToTopCardRules = true;
        } else if (p(2) <= kTen) {
            return winOrLow(ctx);
        }
    }
    // 24. A low card led to a queen or king doubleton opposite the other honour and the ten.
    if (!skipToTopCardRules && w <= kNine && seatHoldsExactly(2) &&
        (s(1) == kQueen || s(1) == kKing) && (p(1) == kQueen || p(1) == kKing) && p(2) == kTen &&
        third(p(4))) {
        return handOverInSuitLed(ctx);
    }
    // 25. The seat's top card.
    const Rank o = s(1);
    // 26. An honour doubleton equal to partner's ace: unblock, planning dummy's long suit.
    const Suit c = t.longest;
    if (o >= kJack && p(1) == kAce && seatHoldsExactly(2) && partnerLowest() < o &&
        s(2) < partnerLowest() && isEquivalentUp(p(1), o) && t.longestHeld > 5 &&
        findSuitWithMasterForPlay(t.suit) == 0 && inSuitRange(c) && c != t.suit &&
        partnerRankIn(c, 1) == kAce && sideLengthInSuit(c) > 7 &&
        !ourSideDealtTopHonours(c, true)) {
        g.chosenSuitMemo = c;
        g.suitChoiceFlags[1] = 1;
        g.curSuit = c;
        markSuitSignalledBySide();
        g.cardChoiceMemoB = c;
        g.planSuit = c;
        g.planSeat = t.partner;
        g.planFlag = 0;
        g.curSuit = t.suit;
        return winOrLow(ctx);
    }
    g.curSuit = t.suit;
    // 27. A small card led to the queen doubleton over partner's short ace, the bidder on the
    //     left.
    if (w <= kSix && seatHoldsExactly(2) && s(1) == kQueen && low(s(2)) && p(1) == kAce &&
        p(3) == kNoCard && lastOpponentBidByLho()) {
        return winOrLow(ctx);
    }
    // 28. A low card led to the queen doubleton over partner's ace. With the ten or higher to beat
    // the rule hands on to the later honour rules only for this holding (the queen doubleton
    // over partner's ace with a second card): the sentence on the higher card to beat is read
    // as part of the rule, so other holdings still meet the two rules below it.
    if (seatHoldsExactly(2) && s(1) == kQueen && low(s(2)) && p(1) == kAce && third(p(2))) {
        if (w <= kNine && !(p(2) == kTen && third(p(3)))) return handOverInSuitLed(ctx);
        if (w >= kTen) return false;
    }
    // 29. Notrump: the queen doubleton over partner's ace with the nine third.
    if (!trumpContract() && seatHoldsExactly(2) && s(1) == kQueen && low(s(2)) && p(1) == kAce &&
        p(2) <= kTen && p(3) == kNine) {
        return handOverAndNote(ctx);
    }
    // 30. An honour touching partner's top card in the suit they bid on the right: win or low.
    if ((s(1) == kJack || s(1) == kQueen) && third(s(2)) && (p(1) == o + 1 || p(1) == o - 1) &&
        p(2) <= kTen && lengthWithDummy() >= 6 && t.suit == bidSuit && !lastOpponentBidByLho()) {
        return winOrLow(ctx);
    }
    // 31. Notrump, a low card led to the king doubleton opposite partner's jack-ten.
    if (w <= kNine && !trumpContract() && seatHoldsExactly(2) && s(1) == kKing && low(s(2)) &&
        p(1) == kJack && p(2) == kTen && lengthWithDummy() == 5) {
        return handOverInSuitLed(ctx);
    }
    // 32. A low card led to a short honour opposite partner's honour and the nine or better.
    if (w <= kNine && (s(1) == kJack || s(1) == kQueen || s(1) == kKing) && seatLength() <= 2 &&
        p(1) >= kJack && p(1) != kAce && !(s(1) == kKing && p(1) == kQueen) && p(2) >= kNine &&
        third(p(3))) {
        if ((s(1) == kJack || s(1) == kQueen) && p(1) <= kKing && partnerLength() >= 4) {
            return handOverAndNote(ctx);
        }
        winOrLow(ctx);
        recordLastSuitBySide();
        return true;
    }
    return false;
}

}  // namespace

void reloadFirstTrickHands() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Seat seat = g.curSeat;
    const Seat bidder = g.bidderSeat;
    const char letter = g.actingLetter;
    for (const Seat other : {lhoOf(seat), partnerOf(seat)}) {
        loadHandForPlayOfSeat(other);
    }
    computeCombinedSuitLengths();
    g.curSuit = suit;
    g.curSeat = seat;
    g.bidderSeat = bidder;
    g.actingLetter = letter;
    if (g.actingLetter != g.dummyLetter) recountActingHand();
}

bool planSideSuitUnderAce() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == restore.saved() || isTrumpSuit(suit)) continue;
        if (isRankAccountedForIn(suit, kAce) || seatRankIn(suit, 3) == kNoCard ||
            seatRankIn(suit, 2) < kJack) {
            continue;
        }
        if (partnerLengthIn(suit) != 1 || partnerRankIn(suit, 1) < kJack) continue;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    return false;
}

bool pickSingletonKingUnderPartnerAce() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (seatLength() != 1 || seatRank(1) != kKing || !sidePlannedCurrentSuit() ||
            partnerRank(1) != kAce) {
            continue;
        }
        g.chosenSuit = suit;
        return !findSuitToCashOrEstablish(true);
    }
    return false;
}

void eastWestDeclarerSecondHandFirstTrick(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    FirstTrick t;
    // 1. Entry: partner's and the next hand's dealt cards in play.
    t.suit = g.curSuit;
    reloadFirstTrickHands();
    // 2. The terms.
    t.trumps = g.trumpSuit;
    t.partner = partnerSeat();
    t.longest = g.countedLongestSuit;
    t.longestHeld = inSuitRange(t.longest) ? handHeldCount(t.longest) : 0;
    g.curSuit = t.suit;

    if (!trumpContract()) {
        // Notrump: dummy's long suit, then the card the higher cards outstanding ask for.
        if (notrumpOpening(ctx, t)) return;
    } else {
        // Trumps: a doubleton whose second card beats the card led.
        trumpOpening(ctx, t);
    }
    if (ctx.decided) return;
    g.curSuit = t.suit;
    // 12. Notrump, four cards over partner's three: the third card beneath a master elsewhere.
    if (!ctx.decided && !g.levelBasic && !trumpContract() && seatHoldsExactly(4) &&
        seatRank(3) > toBeat() && seatRank(2) >= kTen && partnerRank(3) != kNoCard &&
        partnerRank(2) >= kTen && findSuitWithMasterForPlay(t.suit) > 0 &&
        playByHigherCardsOutstanding()) {
        ctx.decided = 1;
        g.curSuit = t.suit;
        g.curCardIndex = 3;
        clearEwPlayPair();
    }
    if (ctx.decided) return;
    g.curSuit = t.suit;

    // 13. Gate of the honour rules: Advanced only, and not with a long trump fit and a side suit
    // to plan under the ace. Without a card the closing trump rule has the last word.
    if (!g.levelAdvanced) {
        eastWestFirstTrickClosingTrumpRule(ctx);
        return;
    }
    const bool honourCase = !trumpContract() ||
                            (partnershipTrumpCount() <= 8 && !g.trumpSafetyFlag) ||
                            dummyTrumpCount() > trumpCountDummyOrOwn() || !planSideSuitUnderAce();
    g.curSuit = t.suit;
    if (!honourCase) {
        handOverInSuitLed(ctx);
        eastWestFirstTrickClosingTrumpRule(ctx);
        return;
    }
    if (honourRules(ctx, t)) {
        eastWestFirstTrickClosingTrumpRule(ctx);
        return;
    }
    g.curSuit = t.suit;
    // The later honour rules and the rules of the card chosen in advance.
    eastWestFirstTrickLateRules(ctx, t.longest, t.longestHeld);
}
