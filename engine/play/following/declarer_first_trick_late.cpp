#include "engine/play/following/declarer_first_trick_late.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/honours.h"
#include "engine/play/support/following.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/declarer_second_hand.h"
#include "engine/play/following/declarer_second_terms.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/suit_pick_loop.h"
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

constexpr Rank kFour = 3;
constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// The terms the rules read, fixed at entry.
struct Late {
    Suit suit = kNoSuit;  // the suit led
    Suit trump = kNoSuit;
    bool trumps = false;  // a trump contract
    Seat partner = kNoSeat;
    Suit c = kNoSuit;  // dummy's strictly longest suit
    int hc = 0;        // the acting hand's count of it
    std::int32_t bid = -1;  // the opponents' last bid suit
};

bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}
// A card present and the given rank or lower.
bool presentAtMost(Rank rank, Rank most) {
    return rank != kNoCard && rank <= most;
}
// The seat's and partner's top cards are one rank apart.
bool topsAdjacent() {
    return s(1) != kNoCard && p(1) != kNoCard && (s(1) == p(1) + 1 || p(1) == s(1) + 1);
}
// The seat's king under partner's ace.
bool kingUnderAce() {
    return s(1) == kKing && p(1) == kAce;
}
bool longSuit(const Late& t) {
    return inSuitRange(t.c);
}

bool handOver(PlayContext& ctx) {
    return handOverInSuitLed(ctx);
}

// Play card k by the trick record: the cursor on it, made the card winning; decided.
bool playByRecord(PlayContext& ctx, int index) {
    sharedGlobal().curCardIndex = index;
    updateTrickWinner();
    ctx.decided = 1;
    return true;
}

// --- Support tests of the rule set ---

// Our side was dealt the ace, king and queen of trumps, the jack is placed, partner is void in
// dummy's long side suit and the seat lacks its master.
bool solidTrumpsLongSuitWithoutMaster(const Late& t) {
    const CurSuitGuard keep;
    return t.trumps && ourSideDealtTopHonours(t.trump, false) &&
           isRankAccountedForIn(t.trump, kJack) && longSuit(t) && t.c != t.trump &&
           partnerLengthIn(t.c) == 0 && !holdsMasterInSuit(t.c);
}

// The first suit, fewer than two cards played, with partner's K or A third over the jack or
// less and the seat's K or A fourth with the jack second: chosenSuit.
bool pickSuitKingJackOppositeHonours() {
    return pickFirstSuit([](Suit suit) {
        return playedCountOf(suit) < 2 && partnerLengthIn(suit) == 3 &&
               partnerRankIn(suit, 1) >= kKing && partnerRankIn(suit, 2) <= kJack &&
               seatLengthIn(suit) == 4 && seatRankIn(suit, 1) >= kKing &&
               seatRankIn(suit, 2) == kJack;
    });
}

// The first untouched side suit with partner's K-J-x-9 and the seat's short ace over the eight
// or less: chosenSuit.
bool pickSuitAceShortOppositeKingJack() {
    return pickFirstSuit([](Suit suit) {
        return isSideSuit(suit) && playedCountOf(suit) == 0 && partnerRankIn(suit, 1) == kKing &&
               partnerRankIn(suit, 2) == kJack && partnerRankIn(suit, 4) == kNine &&
               seatLengthIn(suit) <= 2 && seatRankIn(suit, 1) == kAce &&
               seatRankIn(suit, 2) <= kEight;
    });
}

// Some other side suit is short between the hands.
bool otherSuitShortCombined(const Late& t) {
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != t.suit && isSideSuit(suit) && lengthWithDummyOf(suit) < 5) return true;
    }
    return false;
}

// With dummy's long side suit J third opposite partner's singleton ace: exactly two other
// suits in which the seat lacks the master (a suit whose tops the side holds touching, the
// seat's two or more under partner's top card, does not count).
bool twoSuitsWithoutMasterBesideLongSuit(const Late& t) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    if (!longSuit(t) || !isSideSuit(t.c) || seatRankIn(t.c, 3) != kJack ||
        partnerLengthIn(t.c) != 1 || partnerRankIn(t.c, 1) != kAce) {
        return false;
    }
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == t.suit || holdsMasterInSuit(suit)) continue;
        g.curSuit = suit;
        const bool touching = seatLength() >= 2 && s(1) != kNoCard && p(1) == s(1) + 1 &&
                              ourSideHoldsTopCards(false);
        if (!touching) ++count;
    }
    return count == 2;
}

// Two other side suits held by the seat where both hands hold length under an outstanding
// ace, or three each under the outstanding king with the ace gone (that suit in chosenSuit).
// Only a suit that counts is stored: a suit whose ace is gone but which fails the length or
// king test is not the suit the rules would go on to play.
bool twoSuitsHeldWithAceCounted(const Late& t) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    g.chosenSuit = 0;
    int count = 0;
    bool stored = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == t.suit || !isSideSuit(suit) || seatLengthIn(suit) == 0) continue;
        g.curSuit = suit;
        if (!accounted(kAce)) {
            if (seatLength() >= 2 && partnerLength() >= 2) ++count;
        } else if (!accounted(kKing) && seatLength() >= 3 && partnerLength() >= 3) {
            ++count;
            g.chosenSuit = suit;
            stored = true;
        }
    }
    return count == 2 && stored;
}

// The first five-card fit outside the suit led and trumps with both second cards the jack or
// less and partner's king or ace on top: noted as the chosen suit.
bool noteFiveCardSuitWithPartnerHonour(const Late& t) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == t.suit || !isSideSuit(suit) || lengthWithDummyOf(suit) != 5) continue;
        if (presentAtMost(seatRankIn(suit, 2), kJack) &&
            presentAtMost(partnerRankIn(suit, 2), kJack) && partnerRankIn(suit, 1) >= kKing) {
            g.chosenSuitMemo = suit;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    return false;
}

// The seat's six or more of dummy's long suit headed by the ace and the queen or jack,
// partner short.
bool longSuitHeadedByAceHonour(const Late& t) {
    return longSuit(t) && seatLengthIn(t.c) >= 6 && seatRankIn(t.c, 1) == kAce &&
           (seatRankIn(t.c, 2) == kJack || seatRankIn(t.c, 2) == kQueen) &&
           partnerLengthIn(t.c) <= 1;
}

// The first side suit headed by the seat's king that partner is void in, with no follow plan
// for it or for partner's singleton suit: planned for the seat. When partner's singleton suit
// has a follow plan the search goes on to the next king suit rather than giving up.
bool planKingSuitAgainstPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (s(1) != kKing || followSuitChoice(true)) continue;
        g.curSuit = suit;
        if (partnerLength() != 0 || !partnerHasSingletonSideSuit()) continue;
        g.curSuit = g.chosenSuit;
        if (followSuitChoice(true)) continue;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

// With a short fit in the suit led: a side suit with the seat's queen third opposite partner's
// singleton in a long fit, or (a very short fit) the seat's jack or better third opposite
// partner's short honour.
bool sideSuitWithQueenThirdLength() {
    const std::int32_t a = lengthWithDummy();
    if (a > 6) return false;
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        const std::int32_t length = lengthWithDummyOf(suit);
        if (seatRankIn(suit, 3) == kQueen && partnerLengthIn(suit) <= 1 && length > 6) return true;
        if (a <= 4 && seatRankIn(suit, 3) >= kJack && partnerLengthIn(suit) <= 2 &&
            partnerRankIn(suit, 1) >= kJack && length > 5) {
            return true;
        }
    }
    return false;
}

// Partner's top trump lies between the seat's trumps in slots k-1 and k.
bool partnerTrumpBetween(Suit trump, int k) {
    const Rank above = seatRankIn(trump, k - 1);
    const Rank below = seatRankIn(trump, k);
    const Rank theirs = partnerRankIn(trump, 1);
    return k >= 2 && theirs != kNoCard && above > theirs && theirs > below;
}

// Fewer than two entries by masters partner can reach (a trump over-entry counts too).
bool fewerThanTwoMasterEntries(const Late& t) {
    const std::int32_t held = trumpHeldCount();
    const std::int32_t dummy = dummyTrumpCount();
    if (held < 1 || held > 13 || dummy < 1 || dummy > 13) return false;
    const CurSuitGuard keep;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (holdsMasterInSuit(suit) && partnerLengthIn(suit) > 0) ++count;
    }
    if (t.trumps) {
        const bool declarer = isCurrentSeatDeclarer();
        if (declarer && seatLengthIn(t.trump) >= 2 && partnerTrumpBetween(t.trump, held)) ++count;
        if (!declarer && dummy > 1 && partnerTrumpBetween(t.trump, dummy)) ++count;
    }
    return count < 2;
}

// --- Rule groups ---

// Rule 71: notrump with the card chosen, partner's top honour over the seat's card.
// Answers whether the rule ended the rule set; false passes on to rule 77.
bool partnerHonourOverSeat(PlayContext& ctx, const Late& t, bool& toRule77) {
    AGlobal& g = sharedGlobal();
    toRule77 = false;
    if (!flag() || t.trumps || p(1) < kKing || s(1) >= p(1) || s(2) < kNine ||
        !presentAtMost(p(2), kEight)) {
        return false;
    }
    Flag holds = 0;
    const bool solid = ourSideHoldsAceKingQueen(false, holds);
    g.curSuit = t.suit;
    if (solid && sidePlannedCurrentSuit()) {
        toRule77 = true;
        return false;
    }
    ctx.decided = 1;
    // The ace out and a touching honour sequence: the third card, keeping a master elsewhere.
    if (!accounted(kAce) && seatLength() >= 3 && s(1) == s(2) + 1) {
        const std::int32_t x = findSuitWithMasterForPlay(t.suit);
        g.curSuit = t.suit;
        if (x >= 1 && findSuitWithMasterForPlay(x) == 0) {
            g.curSuit = t.suit;
            return playByRecord(ctx, 3);
        }
        g.curSuit = t.suit;
    }
    // Partner's ace over the seat's jack second with dummy's long suit to set up: the third.
    if (p(1) == kAce && seatLength() >= 3 && s(2) == kJack && partnerLength() >= 3 &&
        lengthWithDummy() == 6 && longSuit(t) && workHandRank(t.c, 2) >= kTen &&
        seatLengthIn(t.c) >= 5 && partnerRankIn(t.c, 2) >= kTen && partnerLengthIn(t.c) <= 2 &&
        findSuitWithMasterForPlay(t.suit) == 0) {
        g.curSuit = t.suit;
        if (holdsNoAce()) {
            g.curSuit = t.suit;
            g.planSuit = t.c;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return playByRecord(ctx, 3);
        }
    }
    g.curSuit = t.suit;
    // The ten led into dummy's long suit after our own bid of it: win or low.
    if (led() == kTen && s(2) == kJack && t.suit == t.c && seatLength() >= 5 && !accounted(kQueen) &&
        !accounted(kNine) && ourSavedCallA(2) == strainChar(t.suit) && !ourSideBidStayman()) {
        winOrLow(ctx);
        updateTrickWinner();
        return true;
    }
    // A strong partner, the queen led, the ace gone: hand over and note the ace-short suit.
    if (level() <= '3' && g.bidderHcp > 18 && accounted(kAce) && toBeat() == kQueen &&
        s(1) >= kKing && ourSideHoldsTopCards(false) && pickSuitAceShortOppositeKingJack()) {
        // The ace-short suit is noted as found here, not as the hand-over's suit pickers
        // leave the chosen suit.
        const Suit chosen = g.chosenSuit;
        g.curSuit = t.suit;
        if (seatRankIn(chosen, 1) == kAce && seatRankIn(chosen, 2) != kNoCard &&
            partnerRankIn(chosen, 4) >= kNine) {
            handOver(ctx);
            g.chosenSuitMemo = chosen;
            g.suitChoiceFlags[1] = 1;
            updateTrickWinner();
            return true;
        }
    }
    g.curSuit = t.suit;
    // Otherwise the index by the holdings.
    if (partnerLength() == 2 && s(3) >= kTen && presentAtMost(s(4), kEight)) {
        return playByRecord(ctx, 4);
    }
    if (level() == '6' && !t.trumps && pickSuitKingJackOppositeHonours() &&
        t.suit == g.chosenSuit && notFour333() == 0 && pickSuitLowToPartner(false)) {
        const std::int32_t longest = strictlyLongestSuit();
        g.curSuit = t.suit;
        if (longest > 0 && partnerLengthIn(longest) < 5) return handOver(ctx);
    }
    g.curSuit = t.suit;
    if (partnerLength() >= 3 && seatLength() >= 3 && s(1) >= kKing && s(2) == kJack) {
        return playByRecord(ctx, 3);
    }
    if (p(1) == kAce && partnerLength() >= 3 && seatLength() >= 3 && s(2) >= kJack &&
        longSuit(t) && t.c != t.trump && t.c != t.suit && seatRankIn(t.c, 4) >= kTen &&
        seatLengthIn(t.c) >= 5 && partnerLengthIn(t.c) >= 2 && seatRankIn(t.c, 1) <= kKing &&
        partnerRankIn(t.c, 1) <= kKing) {
        winOrLow(ctx);
        updateTrickWinner();
        return true;
    }
    return playByRecord(ctx, 2);
}

// Rules 33 to 43; answers true when the rule set stops, with goToSixty set when rule 43 sends
// the cascade to rule 60.
bool laterHonourRules(PlayContext& ctx, const Late& t, bool& goToSixty) {
    AGlobal& g = sharedGlobal();
    const auto back = [&g, &t] { g.curSuit = t.suit; };
    goToSixty = false;
    // 33. The king under partner's ace when partner's length suit is noted.
    if (kingUnderAce() && seatLength() >= 2 && notePartnerLengthSuit()) {
        back();
        return handOver(ctx);
    }
    back();
    // 34. Notrump: honour-low third each way beside dummy's very long suit without the ace.
    if (!t.trumps && toBeat() <= kEight && seatLength() >= 3 && s(1) >= kKing && s(2) <= kEight &&
        partnerLength() >= 3 && p(1) >= kKing && p(2) == kJack && lengthWithDummy() == 6 &&
        longSuit(t) && sideLengthInSuit(t.c) > 8 && workHandRank(t.c, 1) != kAce &&
        partnerRankIn(t.c, 1) != kAce) {
        return handOver(ctx);
    }
    // 35. Notrump, their suit: queen-high honours each way with an entry safe elsewhere.
    if (!t.trumps && toBeat() <= kNine && t.suit == t.bid && s(1) >= kQueen && p(1) >= kQueen &&
        !accounted(kAce) && seatLength() >= 3 && s(2) <= kEight && partnerLength() >= 3 &&
        p(2) <= kEight && lastOpponentBidByLho() && findStatSuitMissingRank(kKing)) {
        const Suit chosen = g.chosenSuit;
        back();
        if (partnerRankIn(chosen, 1) == kAce && seatRankIn(chosen, 1) >= kJack &&
            nextCardIsSafeInSuit(chosen)) {
            back();
            return handOver(ctx);
        }
    }
    back();
    // 36. A low card led to king third opposite partner's honour, the queen out.
    if ((!t.trumps || t.suit == t.trump) && toBeat() <= kSix && seatLength() >= 3 &&
        s(1) == kKing && s(2) <= kEight && partnerLength() >= 3 && p(1) >= kTen &&
        p(1) <= kKing && !accounted(kQueen)) {
        return handOver(ctx);
    }
    // 37. A low card led to queen third opposite partner's ace with tricks to spare.
    if (planTrickMargin() >= 1 && toBeat() <= kSix && seatLength() >= 3 && s(1) == kQueen &&
        s(2) <= kEight && partnerLength() >= 3 && p(1) == kAce) {
        const bool longOwn = level() <= '5' && longSuit(t) && seatLengthIn(t.c) >= 6;
        back();
        if (!longOwn) return handOver(ctx);
    }
    back();
    // 38. Three notrump: an honour-low third opposite partner's three, dummy's long suit ready.
    if (level() == '3' && !t.trumps && toBeat() <= kNine && seatLength() >= 3 &&
        (s(1) == kQueen || s(1) == kKing) && s(2) <= kEight && partnerLength() == 3 &&
        p(1) >= kTen && cardAfterCountIsLast() && longSuit(t) && sideLengthInSuit(t.c) > 7 &&
        seatRankIn(t.c, 3) == kQueen && findSuitWithMasterForPlay(t.c) > 0) {
        back();
        handOver(ctx);
        g.chosenSuitMemo = t.c;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    back();
    // 39. Notrump, both top honours: hand over when partner's side-suit king needs the entry.
    bool skipForty = false;
    if (!t.trumps) {
        if (toBeat() >= kTen) {
            skipForty = true;
        } else if (s(1) >= kKing && p(1) >= kKing && !accounted(kQueen) && !accounted(kJack) &&
                   lengthWithDummy() > 6 && partnerLacksCardAtCount()) {
            back();
            if (pickSideSuitSeatIsVoidIn() && partnerRankIn(g.chosenSuit, 2) == kKing &&
                longSuit(t) && t.c != t.suit && seatRankIn(t.c, 3) == kQueen) {
                back();
                return handOver(ctx);
            }
        }
    }
    back();
    // 40. A low card led: win or low with honour-low third, or hand over the jack-nine.
    if (!skipForty && toBeat() <= kNine) {
        if (seatLength() >= 3 && (s(1) == kQueen || s(1) == kKing) && s(2) <= kEight &&
            partnerLength() >= 3 && p(1) >= kTen) {
            const bool safeKing = p(2) == kKing && nextCardIsSafe();
            back();
            if (!safeKing) return winOrLow(ctx);
        }
        back();
        if (seatLength() >= 3 && s(1) == kKing && s(2) >= kJack && partnerLength() >= 3 &&
            p(1) <= kNine) {
            winOrLow(ctx);
            updateTrickWinner();
            ctx.decided = 1;
            return true;
        }
        if (seatLength() <= 2 && s(1) == kJack && s(2) == kNine && partnerLength() >= 3 &&
            p(1) == kAce && p(2) <= kEight) {
            return handOver(ctx);
        }
    }
    back();
    // 41. Notrump: queen-jack third under partner's ace, dummy's long suit solid enough.
    if (!t.trumps && toBeat() <= kNine && seatLength() >= 3 && s(1) == kQueen && s(2) == kJack &&
        p(1) == kAce && p(2) <= kTen && t.hc > 5 && longSuit(t) &&
        partnerRankIn(t.c, 1) >= kKing && partnerLengthIn(t.c) <= 1 &&
        seatRankIn(t.c, 1) >= kKing && seatRankIn(t.c, 5) >= kEight) {
        return winOrLow(ctx);
    }
    // 42. The card chosen, a middle card led to queen-ten third under partner's king: hand over.
    if (flag() && s(1) == kQueen && s(1) > toBeat() && toBeat() >= kEight && p(1) == kKing &&
        presentAtMost(p(2), kEight) && s(2) == kTen && s(3) != kNoCard) {
        return handOver(ctx);
    }
    // 43. A low card led to queen-ten third under partner's king: the second card, or the
    // third kept at the cursor for the later rules.
    if (toBeat() <= kNine && s(1) == kQueen && s(2) >= kTen && s(3) != kNoCard &&
        partnerLength() >= 3 && p(1) == kKing && p(2) <= kEight) {
        const Rank third = s(3);
        if (third != kTen && !(third == kNine && s(2) == kTen)) {
            playByRecord(ctx, 2);
            g.cardChoiceMemoB = t.suit;
            return true;
        }
        g.curCardIndex = 3;
        goToSixty = true;
    }
    return false;
}

// Rules 44 to 59, the card chosen in advance; true when the rule set stops.
bool chosenCardRules(PlayContext& ctx, const Late& t) {
    AGlobal& g = sharedGlobal();
    const auto back = [&g, &t] { g.curSuit = t.suit; };
    const int ptc = t.trumps ? partnershipTrumpCount() : 0;
    const auto masterOrKing = [] { return holdsMasterCard() || kingUnderAce(); };
    // 44. Trumps led to the master: hand over and plan the king suit partner is void in.
    if (flag() && t.trumps && holdsMasterCard() && t.suit == t.trump && g.trumpSafetyFlag &&
        sidePlannedTrumpSuit() && ptc > 8 && planKingSuitAgainstPartnerVoid() &&
        seatRankIn(g.chosenSuit, 2) == kQueen) {
        // The plan is the king suit found above, kept from before the hand-over: the suit-led
        // choice asks its own suit pickers, and the suit they leave behind is not the one this
        // rule plans.
        const Suit chosen = g.chosenSuit;
        back();
        handOver(ctx);
        g.planSuit = chosen;
        g.planSeat = g.curSeat;
        return true;
    }
    back();
    // 45. Planned trumps, touching tops and a king suit to plan: hand over.
    if (flag() && t.trumps && sidePlannedTrumpSuit() && ptc > 8 && planKingSuitAgainstPartnerVoid()) {
        back();
        if (topsAdjacent() && masterOrKing()) {
            back();
            return handOver(ctx);
        }
    }
    back();
    // 46. Touching tops in a long holding: hand over and plan dummy's long suit partner lacks.
    if (flag() && topsAdjacent() && dummyHeldCount(true) > 1 && heldCountOfCurrentSuit() > 3 &&
        masterOrKing() && longSuit(t) && partnerLengthIn(t.c) == 0 &&
        seatRankIn(t.c, 4) == kTen && seatRankIn(t.c, 1) != kAce) {
        back();
        handOver(ctx);
        g.planSuit = t.c;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = t.c;
        return true;
    }
    back();
    // 47. Partner's A-J-10 of trumps, the seat's low trumps, few master entries: hand over.
    if (t.trumps && !sidePlannedTrumpSuit() && t.suit != t.trump && flag() &&
        partnerRankIn(t.trump, 1) == kAce && partnerRankIn(t.trump, 2) == kJack &&
        partnerRankIn(t.trump, 3) == kTen && partnerRankIn(t.trump, 4) == kNoCard &&
        seatRankIn(t.trump, 1) <= kNine && dummyHeldCount(true) > 1 &&
        heldCountOfCurrentSuit() > 3 && holdsMasterCard() && fewerThanTwoMasterEntries(t)) {
        back();
        return handOver(ctx);
    }
    back();
    // 48. Touching tops in a long holding, few master entries: win or low.
    if (t.trumps && flag() && topsAdjacent() && dummyHeldCount(true) > 1 &&
        heldCountOfCurrentSuit() > 3 && masterOrKing() && !ourSideDealtTopHonours(t.suit, false) &&
        fewerThanTwoMasterEntries(t)) {
        back();
        return winOrLow(ctx);
    }
    back();
    // 49. Planned solid trumps, short top honours, dummy's long ace suit: win or low.
    if (flag() && t.trumps && sidePlannedTrumpSuit() && ourSideDealtTopHonours(t.trump, false) &&
        g.weakShortSuit != 0 && s(1) >= kKing && p(1) >= kKing && seatLength() <= 2 &&
        longSuit(t) && t.c != t.trump && longSuitHeadedByAceHonour(t)) {
        back();
        winOrLow(ctx);
        g.suitChoiceFlags[2] = 0;
        return true;
    }
    back();
    // 50. Notrump with the card chosen: touching tops in their suit with a master elsewhere.
    if (!t.trumps) {
        if (!flag()) return false;
        if (topsAdjacent() && dummyHeldCount(true) <= 2 && heldCountOfCurrentSuit() > 3 &&
            t.suit == t.bid && led() <= kEight && s(1) >= kQueen && !accounted(kAce) &&
            lastOpponentBidByLho() && findSuitWithMasterForPlay(t.suit) > 0) {
            back();
            return winOrLow(ctx);
        }
        back();
    }
    // 51. Touching tops, four held: win or low and plan partner's ace-ten suit.
    if (flag() && topsAdjacent() && dummyHeldCount(true) == 2 && heldCountOfCurrentSuit() == 4 &&
        fewerThanTwoMasterEntries(t) && findAceOppositeTenSuit() &&
        seatRankIn(g.chosenSuit, 4) == kNine) {
        const Suit chosen = g.chosenSuit;
        back();
        g.playRuleFlagG() = 1;
        g.planSuit = chosen;
        g.planSeat = t.partner;
        g.chosenSuitMemo = chosen;
        g.suitChoiceFlags[1] = 1;
        return winOrLow(ctx);
    }
    back();
    // 52. Touching tops in a long holding: hand over, noting the plan.
    if (flag() && topsAdjacent() && dummyHeldCount(true) <= 2 && heldCountOfCurrentSuit() > 3) {
        back();
        handOver(ctx);
        back();
        if (!t.trumps && seatLength() == 2 && s(1) == s(2) + 1 &&
            (sidePlannedCurrentSuit() || isSuitNoted())) {
            g.planSuit = t.suit;
            g.planSeat = g.curSeat;
        } else if (ctx.decided && !t.trumps && findEightCardHonourSuit()) {
            g.chosenSuitMemo = g.chosenSuit;
        }
        back();
        return true;
    }
    back();
    // 53. A low card led to the short jack under partner's short top honour: hand over.
    if (flag() && toBeat() <= kNine && p(1) >= kKing && lengthWithDummy() <= 5 && p(2) <= kEight &&
        seatLength() <= 2 && s(1) == kJack) {
        return handOver(ctx);
    }
    // 54. A low card led to the queen under partner's ace-honour in a short fit: hand over.
    if (flag() && toBeat() <= kNine && s(1) == kQueen && toBeat() < s(1) && p(1) == kAce &&
        (p(2) == kJack || p(2) == kQueen) && lengthWithDummy() < 6) {
        return handOver(ctx);
    }
    // 55. Queen-ten third under partner's top honour and a low card: the second card.
    if (flag() && s(1) == kQueen && toBeat() < s(1) && p(1) >= kKing &&
        presentAtMost(p(2), kEight) && s(2) == kTen && s(3) != kNoCard) {
        return playByRecord(ctx, 2);
    }
    const bool queenUnderHonour = s(1) == kQueen && toBeat() < s(1) &&
                                  presentAtMost(p(2), kEight) && seatLength() >= 3 &&
                                  s(2) != kJack;
    // 56. A small slam, queen third under partner's ace: hand over beside a split ace-king.
    if (level() == '6' && queenUnderHonour && p(1) == kAce && pickSuitWithAceKingSplit()) {
        back();
        return handOver(ctx);
    }
    back();
    // 57. Queen third under partner's top honour: win or low, except a few cases.
    if (flag() && queenUnderHonour && p(1) >= kKing) {
        const bool toFiftyEight =
            lastOpponentBidByRho() && t.bid == t.suit && led() <= kFive && p(1) == kAce;
        const bool jackLedShort = p(1) == kAce && led() == kJack && lengthWithDummy() <= 5;
        back();
        if (!toFiftyEight && !jackLedShort) return winOrLow(ctx);
    }
    back();
    // 58. The queen opposite partner's short ace in a five-card fit: win or low.
    if (flag() && s(1) == kQueen && p(1) == kAce && p(2) <= kEight && partnerLength() <= 2 &&
        lengthWithDummy() == 5) {
        return winOrLow(ctx);
    }
    // 59. The queen under partner's ace and a low card in a short fit: hand over.
    if (flag() && s(1) == kQueen && toBeat() < s(1) && p(1) == kAce && presentAtMost(p(2), kEight) &&
        lengthWithDummy() < 6) {
        return handOver(ctx);
    }
    return false;
}

// Rules 60 to 80; true when the rule set stops.
bool trumpHonourRules(PlayContext& ctx, const Late& t) {
    AGlobal& g = sharedGlobal();
    const auto back = [&g, &t] { g.curSuit = t.suit; };
    const int ptc = t.trumps ? partnershipTrumpCount() : 0;
    bool toRule77 = false;
    if (t.trumps && flag()) {
        // 60. The queen second without the ace, partner void with trumps: hand over.
        if (s(2) == kQueen && s(1) != kAce && partnerLength() == 0 &&
            partnerLengthIn(t.trump) > 0 && ptc > 8) {
            return handOver(ctx);
        }
        // 61. A slam with a short ace suit and the planned king out: hand over.
        if (level() > '5' && anotherAceSuitKingOut()) {
            back();
            return handOver(ctx);
        }
        back();
        // 62. Partner's jack third in a short suit to plan: hand over.
        if (level() <= '5' && planPartnerJackThirdSuit()) {
            back();
            return handOver(ctx);
        }
        back();
        // 63. The ace over partner's low doubleton, a master suit partner is void in.
        if (s(1) == kAce && s(2) <= kQueen && partnerLength() == 2 && p(1) <= kNine &&
            lengthWithDummy() <= 5 && findMasterSuitPartnerVoid()) {
            back();
            return handOver(ctx);
        }
        back();
    }
    // 64. The ace without the king, a side suit with the queen third: hand over.
    if (t.trumps && s(1) == kAce && s(2) != kKing && !ourSideHoldsTopCards(false) &&
        !sidePlannedCurrentSuit() && sideSuitWithQueenThirdLength()) {
        back();
        return handOver(ctx);
    }
    back();
    // 65. J-9-8 under partner's king second in a long fit: the nine.
    if (s(1) == kJack && s(2) == kNine && s(3) == kEight && p(2) == kKing &&
        presentAtMost(p(3), kTen) && toBeat() <= kEight && lengthWithDummy() > 6) {
        return playByRecord(ctx, 2);
    }
    // 66. King-jack third opposite partner's short holding without the ace: the jack.
    if (t.trumps && seatLength() >= 3 && s(1) == kKing && s(2) == kJack && partnerLength() <= 1 &&
        p(1) != kAce) {
        return playByRecord(ctx, 2);
    }
    // 67. The jack led, queen second over partner's short holding, the ace out: win or low.
    if (t.trumps && partnerLength() <= 1 && seatLength() >= 3 && s(2) == kQueen &&
        toBeat() == kJack && !accounted(kAce) && lengthWithDummy() <= 4) {
        return winOrLow(ctx);
    }
    // 68. A small slam after the auction's flag: win or low in dummy's long suit.
    if (g.auctionFlagG && flag() && partnerLength() <= 1 && level() == '6' && g.callBidder > 'C' &&
        t.suit == t.c && (!t.trumps || countHighTrumpsWithPartner() == 5)) {
        back();
        return winOrLow(ctx);
    }
    back();
    if (flag() && t.trumps) {
        // 69. The short king in the weak suit, another suit short: win or low.
        if (g.weakShortSuit == t.suit && seatLength() <= 2 && s(1) == kKing &&
            partnerLength() >= 2 && p(1) <= kTen && otherSuitShortCombined(t)) {
            back();
            return winOrLow(ctx);
        }
        back();
        // 70. Planned solid trumps, the weak suit's short honour: hand over and mark the suit.
        if (sidePlannedTrumpSuit() && ourSideDealtTopHonours(t.trump, false) &&
            g.weakShortSuit == t.suit && seatLength() <= 2 && s(1) >= kKing && p(1) <= kTen &&
            pickSuitJackLongOppositeAceKing()) {
            back();
            handOver(ctx);
            back();
            markSeatSuitF();
            return true;
        }
        back();
    }
    // 71. Notrump, partner's top honour over the seat's: the card by the holdings.
    if (partnerHonourOverSeat(ctx, t, toRule77)) return true;
    back();
    if (t.trumps && !toRule77) {
        // 72. The ace in a long planned suit with control elsewhere: hand over and plan it.
        if (s(1) == kAce && sidePlannedTrumpSuit() && s(4) == kNine && seatLength() >= 6 &&
            p(1) <= kEight && lengthWithDummy() > 8 && otherSuitUnderControl()) {
            back();
            handOver(ctx);
            g.planSuit = t.suit;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return true;
        }
        back();
        // 73. The ace third, solid trumps, a five-card side suit to note: hand over.
        if (seatLength() >= 3 && s(1) == kAce && s(2) <= kJack && presentAtMost(p(3), kJack) &&
            ptc > 8 && solidTrumpsLongSuitWithoutMaster(t) && noteFiveCardSuitWithPartnerHonour(t)) {
            back();
            return handOver(ctx);
        }
        back();
        // 74. Void, the king gone and the ace out: a card of the ace suit, planned for partner.
        if (seatLength() == 0 && g.trumpSafetyFlag && toBeat() <= kJack && !accounted(kAce) &&
            accounted(kKing) && partnerLength() >= 3 && ptc > 9 && twoSuitsHeldWithAceCounted(t) &&
            seatRankIn(g.chosenSuit, 1) == kAce) {
            const Suit chosen = g.chosenSuit;
            g.planSuit = t.suit;
            g.planSeat = t.partner;
            g.curSuit = chosen;
            g.planMemoC[1] = g.curSeat;
            g.planMemoC[2] = chosen;
            g.ewPlayPair[1] = chosen;
            g.ewPlayPair[2] = g.curSeat;
            ctx.decided = 1;
            g.curCardIndex = dummyHeldCount(true);
            return true;
        }
        back();
        // 75. The ace over partner's low cards, trumps to over-take: win or low.
        if (s(1) == kAce && presentAtMost(s(2), kTen) && !g.trumpSafetyFlag &&
            partnerLength() >= 2 && p(1) <= kJack && ptc > 8 &&
            partnerRankIn(t.trump, trumpHeldCount()) < seatRankIn(t.trump, 1) &&
            twoSuitsWithoutMasterBesideLongSuit(t)) {
            back();
            return winOrLow(ctx);
        }
        back();
        // 76. A slam, void with a trump, partner's ace third: ruff.
        if (seatLength() == 0 && seatLengthIn(t.trump) > 0 && level() > '5' && g.trumpSafetyFlag &&
            ptc > 9 && partnerLength() >= 3 && p(1) == kAce && p(3) <= kJack &&
            findSuitMissingOnlyAce(false)) {
            back();
            ruffWhenVoid(ctx.decided);
            return true;
        }
        back();
    }
    // 77. Ace-jack short under partner's honour, a low card led: the jack.
    if (seatLength() <= 2 && s(1) == kAce && s(2) == kJack && t.suit != t.trump &&
        partnerLength() >= 3 && p(1) >= kJack && p(2) <= kTen && toBeat() >= kFour &&
        toBeat() <= kSeven) {
        return playByRecord(ctx, 2);
    }
    // 78. Notrump: partner's ace with the nine third, duck and keep dummy's long suit's entry.
    if (!t.trumps && led() <= kSix && partnerLength() <= 3 && p(1) == kAce && p(3) == kNine &&
        s(2) >= kTen && lengthWithDummy() == 7 && !accounted(kKing) && longSuit(t) &&
        t.c != t.suit && findSuitWithMasterForPlay(t.suit) == 0) {
        back();
        // The held count is the acting hand's, which the entry made partner's: when it names a
        // slot beyond the seat's own cards the rule passes rather than play a card not held.
        const int slot = heldCountOfCurrentSuit();
        if (findLongSuitMissingAce() && t.c == g.chosenSuit && s(slot) != kNoCard) {
            back();
            playByRecord(ctx, slot);
            g.planMemoC[1] = t.partner;
            g.planMemoC[2] = t.suit;
            return true;
        }
    }
    back();
    // 79. A small slam: notrump stops here; with trumps, win or low and plan the cross-ruff.
    if (level() == '6') {
        if (!t.trumps) return true;
        if (t.suit != t.trump && countHighTrumpsWithPartner() == 5 &&
            partnerRankIn(t.trump, 3) == kJack && seatLengthIn(t.trump) >= 3 && longSuit(t) &&
            t.c != t.trump && t.c != t.suit && ptc <= 9 && pickSuitPartnerSingleton() &&
            dummyOriginalLengthOf(t.c) == 4 && partnerRankIn(t.c, 3) == kQueen &&
            seatRankIn(t.c, 2) == kTen && g.chosenSuit == t.suit && findSixCardSuitToDevelop()) {
            back();
            winOrLow(ctx);
            g.planMemoC[1] = g.curSeat;
            g.planMemoC[2] = t.suit;
            g.playMemoSuitA = t.c;
            g.planSuit = t.trump;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            g.playMemoG = g.curSeat;
            return true;
        }
        back();
    }
    // 80. The queen led, partner void with long trumps: hand over and plan partner's cash.
    if (t.trumps && t.suit != t.trump && countHighTrumpsWithPartner() == 5 &&
        partnerLength() == 0 && partnerLengthIn(t.trump) >= 8 && s(1) >= kKing &&
        toBeat() == kQueen && lastOpponentBidByLho() && ourSeatMark() == partnerLetter() &&
        longSuit(t) && t.c != t.suit && seatRankIn(t.c, 1) <= kTen &&
        partnerRankIn(t.c, 1) == kAce && partnerLengthIn(t.c) == 2 &&
        partnerRankIn(t.c, 2) <= kTen) {
        const std::int32_t d = dummyFirstSingleCardSuit();
        back();
        if (d > 0 && seatRankIn(d, 1) == kKing && partnerLengthIn(d) >= 2 &&
            partnerRankIn(d, 1) <= kTen) {
            back();
            handOver(ctx);
            g.cashPlan[1] = t.partner;
            g.cashPlan[2] = t.c;
            g.playRuleFlagA = 1;
            return true;
        }
    }
    back();
    return false;
}

}  // namespace

void eastWestFirstTrickLateRules(PlayContext& ctx, std::int32_t longest, int longestHeld) {
    AGlobal& g = sharedGlobal();
    Late t;
    t.suit = g.curSuit;
    t.trump = g.trumpSuit;
    t.trumps = g.trumpContract != 0;
    t.partner = partnerSeat();
    t.c = longest;
    t.hc = longestHeld;
    t.bid = theirLastBidStrainIndex();

    bool goToSixty = false;
    bool stopped = laterHonourRules(ctx, t, goToSixty);
    g.curSuit = t.suit;
    if (!stopped && !goToSixty) stopped = chosenCardRules(ctx, t);
    g.curSuit = t.suit;
    if (!stopped) trumpHonourRules(ctx, t);
    if (!ctx.decided) g.curSuit = t.suit;
    eastWestFirstTrickClosingTrumpRule(ctx);
}

void eastWestFirstTrickClosingTrumpRule(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 81. Below a slam with nine trumps, a short holding of our own in the weak short suit: the
    // king over partner's ace in the suit of the card winning.
    if (ctx.decided || !g.trumpContract) return;
    const Suit trump = g.trumpSuit;
    if (level() > '5' || toBeat() < kTen || completedTrickCount() > 0) return;
    const std::int32_t few = lastSuitFewHonoursShort();
    if (few == -1 || partnershipTrumpCount() < 9 || seatLengthIn(trump) >= 4) return;
    const Suit u = g.weakShortSuit;
    const Suit winning = g.trickWinningCard.suit;
    const bool straightToLast = u == winning && partnerLengthIn(few) == 0;
    if (!straightToLast && (u == 0 || partnerLengthIn(u) > 0)) return;
    // The last step: the king over partner's ace in the suit of the card winning.
    g.curSuit = winning;
    if (s(1) == kKing && p(1) == kAce) playTopCard(ctx.decided);
}
