#include "engine/play/following/declarer_second_hand_closing.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/declarer_second_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/following/declarer_third_groups.h"

namespace {

using namespace third_hand_steps;
using second_hand_terms::flag;
using second_hand_terms::led;
using second_hand_terms::level;
using second_hand_terms::p;
using second_hand_terms::s;
using second_hand_terms::toBeat;
using second_hand_terms::adjacent;

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// The terms of the closing rules, fixed at entry.
struct Closing {
    int tricks = 0;
    bool trumpsPlaced = false;
    bool trumps = false;  // a trump contract
    Suit trump = kNoSuit;
    Suit suit = kNoSuit;  // the suit led
    Seat partner = kNoSeat;
};

int played(const Closing& c) {
    return playedCountOf(c.suit);
}
int trumpsPlayed(const Closing& c) {
    return c.trumps ? playedCountOf(c.trump) : 0;
}
bool inRange(Rank rank, Rank low, Rank high) {
    return rank >= low && rank <= high;
}

// The top card, when the seat holds the suit (a void seat passes the rule on).
bool top(PlayContext& ctx) {
    if (seatRank(1) == kNoCard) return false;
    playTopCard(ctx.decided);
    return true;
}

// The top card, the cursor then left on the second card.
bool topThenSecond(PlayContext& ctx) {
    if (!top(ctx)) return false;
    sharedGlobal().curCardIndex = 2;
    return true;
}

bool playCard(PlayContext& ctx, int index) {
    return recordIndex(ctx, index);
}

// A card of chosenSuit by the holding; decided when there is one, else curSuit goes back.
bool playInChosenSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    if (chooseLowestOrTopInSuit() != 0) {
        ctx.decided = 1;
        return true;
    }
    g.curSuit = c.suit;
    return false;
}

bool takeChosen(PlayContext& ctx) {
    takeChosenCard(ctx.decided);
    return true;
}

// 84. Queen-jack fourth over partner's ten or less: the jack, or the fourth card when a long
// trump fit lets the suit be ruffed out.
bool queenJackFourth(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (highestPlayed(c.suit) > kTen || s(1) != kQueen || s(1) <= toBeat() || s(2) != kJack ||
        seatLength() < 4 || p(1) > kTen) {
        return false;
    }
    if (c.tricks == 0 && c.trumps) {
        if (c.suit != c.trump && s(3) == kTen && partnerLength() == 0 && g.trumpSafetyFlag &&
            partnershipTrumpCount() > 9 && c.suit == g.countedLongestSuit && seatLength() >= 7 &&
            s(4) == kEight && s(5) == kSeven && seatRankIn(c.trump, 1) >= kQueen &&
            seatLengthIn(c.trump) >= 4) {
            g.planSuit = c.trump;
            g.planSeat = c.partner;
            g.planFlag = 0;
            return playCard(ctx, 4);
        }
        if (s(3) == kTen && partnerLength() <= 1 && g.trumpSafetyFlag &&
            partnerLengthIn(c.trump) >= 6) {
            return playCard(ctx, 4);
        }
    }
    return playCard(ctx, 2);
}

// 88. Notrump, both hands' top honours against a high bid on the right: plan the suit.
bool planSuitAgainstHighBid(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (c.trumps || !flag() || s(1) < kKing || p(1) < kKing || c.tricks != 0 ||
        seatLength() < 2 || partnerLength() < 2 || ourSideDealtTopHonours(c.suit, false) ||
        lengthWithDummy() != 4 || !lastOpponentBidByRho() || theirLastBid(1) <= '2' ||
        !planSuitFromFlags(0)) {
        return false;
    }
    g.planSeat = g.curSeat;
    g.planSuit = c.suit;
    g.planFlag = 0;
    g.chosenSuitMemo = c.suit;
    g.suitChoiceFlags[1] = 1;
    g.curSuit = c.suit;
    return top(ctx);
}

// 89. A side suit's master while partner's ace-ten of trumps waits in the planned trump suit.
bool masterBeforeTrumps(PlayContext& ctx, const Closing& c) {
    const AGlobal& g = sharedGlobal();
    if (c.tricks > 4 || !c.trumps || c.suit == c.trump || partnerRankIn(c.trump, 1) != kAce ||
        partnerRankIn(c.trump, 2) < kTen || partnershipTrumpCount() != 8 ||
        seatRankIn(c.trump, 2) < kTen || seatRankIn(c.trump, 2) == kKing ||
        trumpsPlayed(c) != 0 || level() > '5') {
        return false;
    }
    const bool winner =
        holdsMasterCard() || (ourSideHoldsTopCards(false) && isEquivalentUp(p(1), s(1)));
    if (!winner || findSuitWithMasterForPlay(c.suit) != 0) return false;
    sharedGlobal().curSuit = c.suit;
    if (g.planSeat != g.curSeat || g.planSuit != c.trump || g.planFlag) return false;
    return top(ctx);
}

// 90. Notrump: the top honour when partner's long side suit is headed by a singleton's entry.
bool topBesideLongSideSuit(PlayContext& ctx, const Closing& c) {
    const AGlobal& g = sharedGlobal();
    if (!flag() || c.trumps || c.tricks != 0 || s(1) < kKing || s(1) <= toBeat() ||
        seatLength() > 3 || partnerLength() > 3 || p(1) < kKing || p(2) < kTen ||
        !pickSideSingleton()) {
        return false;
    }
    const Suit chosen = g.chosenSuit;
    sharedGlobal().curSuit = c.suit;
    if (partnerLengthIn(chosen) < 6 || partnerRankIn(chosen, 2) < kQueen ||
        partnerRankIn(chosen, 3) < kNine || isRankAccountedForInChosen(kAce)) {
        return false;
    }
    sharedGlobal().curSuit = c.suit;
    return top(ctx);
}

// 93. The honour lead from their suit, our top cards: win and plan partner's jack suit.
bool winAndPlanJackSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (!c.trumps || c.suit == c.trump || c.tricks != 0 || partnerLength() < 3 || p(2) > kNine ||
        s(2) > kNine || seatLength() < 4 || !ourSideHoldsTopCards(false) ||
        partnershipTrumpCount() <= 8 || led() < kJack || toBeat() >= s(1) ||
        c.suit != openingLeadSuit() || !adjacent(s(1), p(1)) ||
        findSuitToCashOrEstablish(false)) {
        return false;
    }
    g.curSuit = c.suit;
    if (!pickSideSuitJackWithPartner()) return false;
    const Suit chosen = g.chosenSuit;
    g.curSuit = c.suit;
    if (seatLengthIn(chosen) == 0 || heldCountOfChosenSuit() > 4) return false;
    g.planMemoD[1] = c.suit;
    g.planMemoD[2] = g.curSeat;
    if (!top(ctx)) return false;
    g.playRuleFlagB = 0;
    g.chosenSuitMemo = chosen;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = chosen;
    g.planSeat = c.partner;
    g.planFlag = 0;
    return true;
}

// 96. Void, trumps drawn: discard from partner's one side suit when the top cards are ours.
bool discardBesidePartnersSideSuit(PlayContext& ctx, const Closing& c) {
    const AGlobal& g = sharedGlobal();
    std::int32_t x = 0;
    if (seatLength() != 0 || !c.trumpsPlaced || !c.trumps || !partnerLongSuitsPattern(x) ||
        !onlyOneSideSuitLeft(false) || x != g.chosenSuit ||
        dummyTrumpCount() + 1 < partnerCardCount(true)) {
        return false;
    }
    const Suit chosen = g.chosenSuit;
    const bool tops = (seatRankIn(chosen, 1) >= kKing && partnerRankIn(chosen, 1) >= kKing) ||
                      partnerRankIn(chosen, 2) == kKing;
    return tops && chooseCardWhenVoidOrSignal() && takeChosen(ctx);
}

// 98. Void at the third trick, their lead suit run: a card of partner's low-second suit.
bool discardAfterTheirSuitRuns(PlayContext& ctx, const Closing& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.trumps || c.tricks != 2 || trumpsPlayed(c) != 0 ||
        playedCountOf(openingLeadSuit()) < 9 || partnershipTrumpCount() != 9 ||
        partnerRankIn(c.trump, 3) != kQueen || partnerLength() == 0 || seatLength() != 0 ||
        findSuitWithMasterForPlay(c.suit) != 0) {
        return false;
    }
    sharedGlobal().curSuit = c.suit;
    if (!partnerAceKingDoubletonOppositeJack() || !pickSuitSecondCardLow()) return false;
    const Suit chosen = g.chosenSuit;
    const int held = workHandLength(chosen);
    if (held == 0 || held > 3 || lengthWithDummyOfChosen() != 6) return false;
    if (partnerRankIn(c.trump, partnerTrumpCount()) >= workHandRank(c.trump, 1)) return false;
    return playInChosenSuit(ctx, c);
}

// 103. Three notrump, dummy's long suit without its master: win or low and plan it.
bool winAndPlanLongSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    if (c.trumps || c.tricks != 0 || level() != '3' || followSuitChoice(false)) return false;
    g.curSuit = c.suit;
    if (seatLength() == 0 || partnerLength() == 0 || s(heldCountOfCurrentSuit()) >= p(1) ||
        p(1) < kJack || seatLength() < 3 || s(1) < kJack || !inSuitRange(longest) ||
        seatLengthIn(longest) < 6 || seatRankIn(longest, 4) < kNine ||
        partnerRankIn(longest, 1) > kEight || holdsMasterInSuit(longest) ||
        g.actingLetter != ourSeatMark() || !lastOpponentBidByRho()) {
        return false;
    }
    g.curSuit = c.suit;
    winOrLow(ctx);
    g.planSuit = longest;
    g.planSeat = c.partner;
    g.planFlag = 1;
    g.chosenSuitMemo = longest;
    g.suitChoiceFlags[1] = 1;
    return true;
}

// 105. Six-level slam, void: a card of the long suit with the king second, partner void there.
bool slamDiscardFromKingSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (c.tricks != 0 || !c.trumps || seatRankIn(c.trump, 2) != kKing ||
        partnerLengthIn(c.trump) < 6 || level() != '6' || c.suit == c.trump ||
        seatLength() != 0 || !pickSuitWithPartnerHonour() || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit d = g.chosenSuit;
    g.curSuit = c.suit;
    if (seatLengthIn(d) < 5 || seatRankIn(d, 2) != kKing || seatRankIn(d, 3) > kTen ||
        partnershipTrumpCount() != 9 || !g.trumpSafetyFlag) {
        return false;
    }
    g.curSuit = d;
    const bool found = chooseLowestOrTopInSuit() != 0;
    if (found) ctx.decided = 1;
    g.playRuleFlagB = 0;
    g.chosenSuitMemo = g.curSuit;
    g.suitChoiceFlags[1] = 1;
    if (!found) g.curSuit = c.suit;
    return found;
}

// 106. The master with short trumps: cash it, planning the suit partner is void in.
bool masterPlanningPartnersVoid(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (c.tricks > 4 || !c.trumps || trumpsPlayed(c) != 0 || partnershipTrumpCount() <= 8 ||
        seatLengthIn(c.trump) > 2 || seatLength() < 3 || partnerLength() < 3 ||
        countHighTrumpsWithPartner() != 3 || isRankAccountedForIn(c.trump, kKing) ||
        !holdsMasterCard() || ourSideHonoursAllWin() || ourSideHoldsTopCards(false) ||
        !partnerHasSingletonSideSuit() || !ourSideHoldsTopCards(true) ||
        !pickSuitPartnerIsVoidIn() || seatRankIn(g.chosenSuit, 2) != kKing) {
        return false;
    }
    const Suit chosen = g.chosenSuit;
    g.curSuit = c.suit;
    if (!top(ctx)) return false;
    g.playRuleFlagB = 0;
    g.planSuit = chosen;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

// 122. Void early with their suit nearly run: a low card of the suit for the honour play.
bool lowCardOfHonourSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (c.tricks > 4 || !c.trumps || partnershipTrumpCount() <= 8 || !g.trumpSafetyFlag ||
        level() > '5' || c.suit == c.trump || trumpsPlayed(c) != 0 || played(c) < 9 ||
        seatLength() != 0 || !pickSuitForHonourPlay()) {
        return false;
    }
    const Suit chosen = g.chosenSuit;
    g.curSuit = c.suit;
    const int slot = heldCountOfChosenSuit();
    // The held count is the acting hand's, which the entry made partner's: the slot must name a
    // card the seat holds, else the rule passes.
    const Rank card = seatRankIn(chosen, slot);
    if (chosen == c.trump || seatLengthIn(chosen) == 0 || card == kNoCard || card > kNine ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    g.curSuit = chosen;
    g.curCardIndex = slot;
    ctx.decided = 1;
    return true;
}

// 125. A four- or five-level contract with a poor hand: plan the suit, no card chosen here.
bool planWeakHandSuit(const Closing& c) {
    AGlobal& g = sharedGlobal();
    if ((level() != '4' && level() != '5') || !c.trumps || !g.trumpSafetyFlag || c.tricks != 0 ||
        losingTrickCount() <= 7) {
        return false;
    }
    const std::int32_t master = findSuitWithMasterForPlay(c.suit);
    g.curSuit = c.suit;
    const bool noMaster =
        master == 0 || (master == c.trump && findSuitWithMasterExcludingTwo(c.trump, c.suit) == 0);
    g.curSuit = c.suit;
    if (!noMaster || ourSideHonoursAllWin() || ourSideHoldsTopCards(false) ||
        sideLengthInCurrentSuit() <= 5 || !planSuitFromFlags(1)) {
        return false;
    }
    g.playRuleFlagB = 0;
    g.planSuit = c.suit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    return true;
}

// 130. Trumps nearly drawn: the lowest card of the noted suit partner is void in.
bool lowestOfNotedSuit(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (level() > '5' || g.ewCardChosenFlagB || lhoMarkInWinnerSuit() || !c.trumps ||
        c.trumpsPlaced || c.suit == c.trump || trumpsPlayed(c) < 4 || trumpsPlayed(c) >= 5 ||
        partnershipTrumpCount() != 8 || !onlySideSuitWithTrumps()) {
        return false;
    }
    const Suit chosen = g.chosenSuit;
    g.curSuit = c.suit;
    if (g.chosenSuitMemo != chosen || !g.suitChoiceFlags[1] || partnerLengthIn(chosen) != 0 ||
        chosen != g.establishSuit || !holdsMasterInSuit(chosen) ||
        opponentsWouldSetWith(1, false) || trumpControlTest()) {
        return false;
    }
    g.curSuit = c.suit;
    if (!lacksMasterOutsideSuit(c.suit, false) || opponentShowedOutOf(c.suit)) return false;
    g.curSuit = c.suit;
    if (trumpHeldCount() + sideLengthInSuit(c.trump) + playedCountInSuit(true) != 13 ||
        !countHighCards(true, true)) {
        return false;
    }
    g.curSuit = chosen;
    if (selectLowestInSuit() != 0) {
        ctx.decided = 1;
        return true;
    }
    g.curSuit = c.suit;
    return false;
}

// 131. Notrump at trick one: the top honour for a passed partner's ace doubleton elsewhere,
// else win or low.
bool notrumpFirstTrick(PlayContext& ctx, const Closing& c) {
    AGlobal& g = sharedGlobal();
    if (c.tricks != 0 || c.trumps) return false;
    if (s(1) >= kKing && p(1) >= kKing && !isRankAccountedFor(kQueen) &&
        !isRankAccountedFor(kJack) && lacksMasterOutsideSuit(c.suit, false)) {
        g.curSuit = c.suit;
        if (pickAceDoubletonWithFourHonours() && partnerIsPassedHand() && !isPassedHand() &&
            ourSeatMark() == ' ') {
            g.chosenSuitMemo = g.chosenSuit;
            g.curSuit = c.suit;
            if (top(ctx)) return true;
        }
    }
    g.curSuit = c.suit;
    return winOrLow(ctx);
}

}  // namespace

bool pickAceDoubletonWithFourHonours() {
    return pickFirstSuitDirect([](Suit suit) {
        return seatLengthIn(suit) == 2 && seatRankIn(suit, 1) == kAce &&
               !isRankAccountedForIn(suit, kKing) && countTopHonours() == 4;
    });
}

bool masterInOtherLongSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b)) return false;
    Suit suit = kNoSuit;
    Suit other = kNoSuit;
    if (partnerLengthIn(a) > 0) {
        suit = a;
        other = b;
    } else if (partnerLengthIn(b) > 0) {
        suit = b;
        other = a;
    } else {
        return false;
    }
    g.curSuit = suit;
    if (isRankAccountedFor(kAce) || seatRank(2) != kQueen || seatRank(3) == kNoCard ||
        isRankAccountedFor(kJack) || partnerLength() != 3) {
        return false;
    }
    return holdsMasterInSuit(other);
}

void eastWestDeclarerSecondHandClosingRules(PlayContext& ctx, int tricks, bool trumpsPlaced) {
    AGlobal& g = sharedGlobal();
    Closing c;
    c.tricks = tricks;
    c.trumpsPlaced = trumpsPlaced;
    c.trumps = g.trumpContract != 0;
    c.trump = g.trumpSuit;
    c.suit = g.curSuit;
    c.partner = partnerSeat();
    const auto back = [&c, &g] { g.curSuit = c.suit; };
    const Suit longest = g.countedLongestSuit;
    const int ptc = c.trumps ? partnershipTrumpCount() : 0;

    // 84. Queen-jack fourth over partner's low card: the jack (or the fourth card).
    if (queenJackFourth(ctx, c)) return;
    // 85. Notrump, trick one: a short ten, jack or queen that wins.
    if (flag() && !c.trumps && c.tricks == 0 && seatLength() <= 2 && inRange(s(1), kTen, kQueen) &&
        s(1) > toBeat() && top(ctx)) {
        return;
    }
    // 86. Trumps drawn, no trump left: the top card beside a master in partner's other suit.
    if (flag() && c.trumpsPlaced && played(c) < 3 && partnerLength() > 0 &&
        !ourSideHoldsTopCards(false) && partnerLongSuitsPattern(g.chosenSuit) &&
        seatLengthIn(c.trump) == 0 && masterInOtherLongSuit()) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 87. Trick one, three small each way and no trumps to spare: the top card.
    if (c.trumps && flag() && toBeat() < s(1) && c.tricks == 0 && partnerLength() >= 3 &&
        seatLength() >= 3 && p(1) <= kTen && s(2) <= kTen && seatLengthIn(c.trump) <= 1 &&
        lengthWithDummy() > 6 && top(ctx)) {
        return;
    }
    // 88. Notrump, our top honours against a high bid on the right: plan the suit, top.
    if (planSuitAgainstHighBid(ctx, c)) return;
    back();
    // 89. A side master while partner's ace-ten of trumps waits: the top card.
    if (masterBeforeTrumps(ctx, c)) return;
    back();
    // 90. Notrump: the top honour beside partner's long side suit.
    if (topBesideLongSideSuit(ctx, c)) return;
    back();
    // 91. Void early, partner's singleton: a card of the suit for the honour play.
    if (c.trumps && c.tricks <= 4 && seatLength() == 0 && partnerLength() == 1 &&
        !ourSideHoldsTopCards(false) && pickSuitForHonourPlay() && ptc > 9 &&
        !opponentsWouldSetWith(1, false) && playInChosenSuit(ctx, c)) {
        return;
    }
    back();
    // 92. Trick one, an honour led in their bid suit opposite partner's singleton: top.
    if (c.trumps && c.suit != c.trump && c.tricks == 0 && partnerLength() == 1 &&
        g.trumpSafetyFlag && !ourSideHoldsTopCards(false) && ptc > 8 && led() >= kJack &&
        toBeat() < s(1) && lastOpponentBidByLho() && c.suit == openingLeadSuit() &&
        lengthWithDummy() < 5 && top(ctx)) {
        return;
    }
    back();
    // 93. An honour led into our top cards: win and plan partner's jack suit.
    if (winAndPlanJackSuit(ctx, c)) return;
    back();
    // 94. Trick one, a middle card led: the jack from J-9 over partner's K-10, cursor second.
    if (c.tricks == 0 && inRange(led(), kFive, kSeven) && lengthWithDummy() == 6 &&
        s(1) == kJack && s(2) == kNine && seatLength() <= 3 && p(1) == kKing && p(2) == kTen &&
        partnerLength() <= 3 && topThenSecond(ctx)) {
        return;
    }
    // 95. Trick one, a middle card led: the short jack or queen under partner's short king.
    if (c.tricks == 0 && inRange(led(), kFive, kSeven) && lengthWithDummy() == 6 &&
        seatLength() <= 3 && (s(1) == kJack || s(1) == kQueen) && partnerLength() <= 3 &&
        p(1) == kKing && top(ctx)) {
        return;
    }
    // 96. Void with trumps drawn: the discard beside partner's one side suit.
    if (discardBesidePartnersSideSuit(ctx, c)) return;
    back();
    // 97. Void at trick one with a long fit: a card of the suit where both hold the master.
    if (g.levelAdvanced && c.tricks == 0 && toBeat() <= kSix && level() <= '5' &&
        seatLength() == 0 && partnerLength() >= 2 && p(1) >= kKing && c.trumps && ptc > 10 &&
        pickSideSuitSeatIsVoidIn() && pickSuitBothHoldMaster() &&
        seatLengthIn(g.chosenSuit) != 4 && partnerLengthIn(g.chosenSuit) != 4 &&
        playInChosenSuit(ctx, c)) {
        return;
    }
    back();
    // 98. Void at the third trick after their suit ran: a card of partner's low-second suit.
    if (discardAfterTheirSuitRuns(ctx, c)) return;
    back();
    // 99. Trick one, the queen led to king-jack: cover.
    if (c.tricks == 0 && toBeat() == kQueen && s(1) == kKing && s(2) == kJack && top(ctx)) return;
    // 100. Late in the play, a low card led to the king with the ace out: the king.
    if (c.tricks > 7 && toBeat() <= kNine && s(1) == kKing && played(c) < 6 &&
        !isRankAccountedFor(kAce) && !isEquivalentUp(kKing, p(1)) && lastOpponentBidByRho()) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 101. Trick one, the ace third over partner's low cards with a long side suit: the ace.
    if (c.trumps && level() <= '5' && c.tricks == 0 && c.suit != c.trump && seatLength() >= 3 &&
        s(1) == kAce && s(2) <= kJack && partnerLength() >= 3 && p(1) <= kJack &&
        countHighTrumpsWithPartner() == 5 && ptc > 8 && inSuitRange(longest) &&
        longest != c.trump && ourSideDealtTopHonours(longest, true) &&
        !ourSideDealtTopHonours(longest, false) && seatLengthIn(longest) >= 5 &&
        seatRankIn(c.trump, 2) >= kQueen) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 102. Void in the suit bid on the right, one trump: the discard or signal.
    if (c.trumps && level() <= '5' && c.suit != c.trump && seatLength() == 0 && played(c) >= 8 &&
        trumpsPlayed(c) == 0 && lastOpponentBidByRho() && theirLastBidStrainIndex() == c.suit &&
        seatLengthIn(c.trump) == 1 && !findSuitToCashOrEstablish(false) &&
        !opponentsWouldSetWith(1, false) && chooseCardWhenVoidOrSignal() && takeChosen(ctx)) {
        return;
    }
    back();
    // 103. Three notrump: win or low and plan dummy's long suit for partner.
    if (winAndPlanLongSuit(ctx, c)) return;
    back();
    // 104. Notrump, a low card led: the top card over partner's king-nine.
    if (!c.trumps && toBeat() <= kSix && !followSuitChoice(false)) {
        back();
        if (played(c) < 2 && partnerLength() >= 3 && p(1) == kKing && p(2) >= kNine &&
            seatLength() >= 3 && s(2) >= kNine && top(ctx)) {
            return;
        }
    }
    back();
    // 105. Six-level slam, void: a card of the king-second side suit.
    if (slamDiscardFromKingSuit(ctx, c)) return;
    back();
    // 106. The master with short trumps, planning the suit partner is void in.
    if (masterPlanningPartnersVoid(ctx, c)) return;
    back();
    // 107. The queen second with one side suit left beside the trumps: the top card.
    if (c.trumps && played(c) < 2 && holdsOneSideSuitWithTrumps(false)) {
        back();
        if (s(2) == kQueen && partnerLength() > 0 && partnerLengthIn(c.trump) > 0 &&
            !ourSideHoldsTopCards(false) && partnerLacksCardAtCount() &&
            !lastOpponentBidByRho() && lacksMasterOutsideSuit(g.chosenSuit, false)) {
            back();
            if (top(ctx)) return;
        }
    }
    back();
    // 108. A slam, the king led to the ace: take it.
    if (c.trumps && toBeat() == kKing && level() > '5' && c.suit != c.trump && played(c) < 2 &&
        s(1) == kAce && s(2) <= kJack && p(1) <= kJack && top(ctx)) {
        return;
    }
    // 109. A low card led to a high honour, partner short with a trump: the top card.
    if (c.trumps && toBeat() <= kFive && level() <= '5' && c.suit != c.trump && played(c) < 2 &&
        s(1) >= kKing && s(2) <= kJack && partnerLength() <= 1 && p(1) <= kJack &&
        partnerLengthIn(c.trump) > 0 && lastOpponentBidByRho()) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 110. Three notrump, a low card led to the ace doubleton over partner's ten-nine: the ace.
    if (!c.trumps && c.tricks == 0 && toBeat() <= kSix && level() == '3' && seatLength() == 2 &&
        s(1) == kAce && partnerLength() >= 4 && p(1) == kTen && p(2) == kNine &&
        planTrickMargin() > 0 && top(ctx)) {
        return;
    }
    // 111. Four-level, the queen led to length after Stayman: the top card.
    if (c.trumps && c.suit != c.trump && level() == '4' && c.tricks == 0 && toBeat() == kQueen &&
        seatLength() >= 4 && s(1) >= kKing && s(2) <= kNine && partnerLength() <= 3 &&
        p(1) >= kKing && p(2) <= kEight && planTrickMargin() == 0 && ourSideBidStayman() &&
        aceCount() <= 1 && findSuitWithMasterForPlay(c.suit) == 0) {
        back();
        if (pickSideSingleton() && partnerRankIn(g.chosenSuit, 3) >= kJack) {
            back();
            if (top(ctx)) return;
        }
    }
    back();
    // 112. One side suit left, the bid on the left: the top card over a low lead.
    if (c.trumps && c.suit != c.trump && toBeat() <= kJack && s(2) >= kKing &&
        partnerLength() <= 2 && p(2) <= kEight && played(c) < 2 && onlyOneSideSuitLeft(false)) {
        back();
        if (lastOpponentBidByLho() && top(ctx)) return;
    }
    back();
    // 113. Notrump, trick one: the jack third under partner's king.
    if (!c.trumps && c.tricks == 0 && toBeat() <= kSix && seatLength() >= 3 && s(1) == kJack &&
        partnerLength() >= 3 && p(1) == kKing && p(2) <= kNine && lengthWithDummy() == 6 &&
        lastOpponentBidByRho() && top(ctx)) {
        return;
    }
    back();
    // 114. Trick one, the king led to the ace: take it.
    if (c.tricks == 0 && c.trumps && toBeat() == kKing && s(1) == kAce && p(1) != kNoCard &&
        p(1) <= kJack && (lengthWithDummy() < 7 || sidePlannedCurrentSuit())) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 115. Trick one, a low card led to the short ace with masters elsewhere: win or low.
    if (c.tricks == 0 && level() <= '5' && c.trumps && seatLength() <= 2 && s(1) == kAce &&
        s(2) <= kJack && partnerLength() <= 2 && p(1) <= kJack && led() <= kFive &&
        planTrickMargin() > 1 && !holdsMasterInSuit(c.trump)) {
        const std::int32_t x = findSuitWithMasterForPlay(c.trump);
        back();
        if (x > 0 && findSuitWithMasterExcludingTwo(x, c.suit) == 0) {
            back();
            winOrLow(ctx);
            return;
        }
    }
    back();
    // 116. Trick one, the ace over partner's short low cards in a short fit: the ace.
    if (c.tricks == 0 && c.trumps && s(1) == kAce && s(2) <= kJack && partnerLength() <= 2 &&
        p(1) <= kJack && lengthWithDummy() < 7 && top(ctx)) {
        return;
    }
    // 117. Seven trumps at game level: the short ace over partner's low cards.
    if (c.trumps && ptc == 7 && g.trumpSafetyFlag && (level() == '4' || level() == '5') &&
        c.tricks == 0 && seatLength() <= 2 && s(1) == kAce && partnerLength() > 0 &&
        p(1) <= kNine && lengthWithDummy() <= 5 && seatLengthIn(c.trump) <= 1 && top(ctx)) {
        return;
    }
    // 118. Trumps drawn, void, our top cards: the discard or signal.
    if (c.trumpsPlaced && c.trumps && seatLength() == 0 && c.suit != c.trump &&
        ourSideHoldsTopCards(false) && toBeat() < p(1) && chooseCardWhenVoidOrSignal() &&
        takeChosen(ctx)) {
        return;
    }
    back();
    // 119. Trick one, an honour led to the ace with dummy's long suit the one to play: the ace.
    if (c.tricks == 0 && c.trumps && s(1) == kAce && !g.trumpSafetyFlag && c.suit != c.trump &&
        toBeat() >= kJack && !ourSideHoldsTopCards(false) && sideLengthInCurrentSuit() <= 6 &&
        inSuitRange(longest) && longest != c.suit && longest != c.trump &&
        handPlayEvaluation(true) == longest) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 120. No trumps in play: unblock the short top card equal to partner's third card.
    if (!c.trumps ||
        (c.trumpsPlaced && seatLengthIn(c.trump) == 0 && partnerLengthIn(c.trump) == 0)) {
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (seatLength() <= 2 && p(3) != kNoCard && isEquivalentUp(s(1), p(3)) &&
            ourSideHoldsTopCards(false) && lengthWithDummy() > 6 && longest != c.suit &&
            longSuitsPattern(first, second)) {
            back();
            if (top(ctx)) return;
        }
    }
    back();
    // 121. Trick one, a high card led between the seat's honours: the top card, cursor second.
    if (c.tricks == 0 && toBeat() >= kNine && s(1) >= kKing && p(1) >= kKing && p(2) <= kEight &&
        !ourSideHonoursAllWin() && toBeat() < s(2)) {
        back();
        if (topThenSecond(ctx)) return;
    }
    back();
    // 122. Void early with their suit nearly run: a low card of the honour-play suit.
    if (lowCardOfHonourSuit(ctx, c)) return;
    back();
    // 123. A slam, the master while the honours do not all win: the top card.
    if (played(c) < 2 && c.trumps && g.trumpSafetyFlag && level() > '5' && c.suit != c.trump &&
        flag() && holdsMasterCard() && !ourSideHonoursAllWin() && seatLength() >= 2 &&
        partnerLength() >= 2 && !ourSideHoldsTopCards(false)) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 124. An honour already played, the master in a long fit: the top card.
    if (c.trumps && played(c) < 2 && highestPlayed(c.suit) >= kJack && partnerLength() > 0 &&
        !ourSideHoldsTopCards(false) && holdsMasterCard() && lengthWithDummy() > 6) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 125. A poor hand at the four or five level: plan the suit and choose no card.
    if (planWeakHandSuit(c)) return;
    back();
    // 126. Trumps drawn, void with a trump, our top cards: the general card choice.
    if (c.trumpsPlaced && c.trumps && seatLength() == 0 && seatLengthIn(c.trump) > 0 &&
        ourSideHoldsTopCards(false)) {
        back();
        chooseCardToPlayInSuit(ctx.decided);
        return;
    }
    back();
    // 127. Trumps untouched, partner short: the top card over a long dealt holding.
    if (c.trumps && level() <= '4' && trumpsPlayed(c) == 0 && c.suit != c.trump &&
        countHighTrumpsWithPartner() == 5 && ptc > 8 && played(c) < 3 &&
        workHandRank(c.suit, 4) >= kTen && partnerLength() <= 1) {
        back();
        if (top(ctx)) return;
    }
    back();
    // 128. Notrump: unblock an honour-ten doubleton-plus with the ace out, cursor second.
    if (!c.trumps && level() <= '5' && seatLength() >= 2 && played(c) < 2 &&
        workHandRank(c.suit, 1) >= kQueen && workHandRank(c.suit, 4) == kNoCard &&
        workHandRank(c.suit, 2) == kTen && partnerLength() <= 3 && p(1) >= kQueen &&
        highestPlayed(c.suit) <= kFive && !isRankAccountedFor(kAce)) {
        back();
        if (topThenSecond(ctx)) return;
    }
    back();
    // 129. Void, partner's ace-queen over the card led: the discard or signal.
    if (c.trumps && played(c) < 2 && seatLength() == 0 && p(1) == kAce && p(2) == kQueen &&
        chooseCardWhenVoidOrSignal() && takeChosen(ctx)) {
        return;
    }
    back();
    // 130. Trumps nearly drawn: the lowest card of the noted suit partner is void in.
    if (lowestOfNotedSuit(ctx, c)) return;
    back();
    // 131. Notrump at trick one: the top honour for partner, else win or low.
    if (notrumpFirstTrick(ctx, c)) return;
    back();
    // 132. Trick one, the master with partner short in the weak suit: the top card.
    if (c.tricks == 0 && c.trumps && holdsMasterCard() && level() <= '5' && p(1) <= kQueen &&
        ptc > 8 && !lacksMasterOutsideSuit(c.suit, false)) {
        back();
        const Suit weak = g.weakShortSuit;
        if (!ourSideHonoursAllWin() && pickSuitPartnerIsVoidIn() && weak > 0 &&
            weak == g.chosenSuit && weak != c.suit && !g.trumpSafetyFlag &&
            !holdsMasterInSuit(weak)) {
            back();
            if (top(ctx)) return;
        }
    }
    back();
    // No rule fired: win or low.
    winOrLow(ctx);
}
