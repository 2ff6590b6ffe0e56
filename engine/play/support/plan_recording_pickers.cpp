/*
 * Looks for a suit that fits a fixed pattern of the seat's and partner's cards and records it in
 * the shared play state. A scan runs through pickFirstSuit, which leaves its find in chosenSuit,
 * or through firstSuitPassing, which only returns it; the function then copies the suit to
 * planSuit, playMemoI, chosenSuitMemo or similar fields. The fields written differ from one
 * function to the next, and the rest keep earlier values. Some functions do not scan but test the
 * suit already in curSuit or chosenSuit, so an earlier step must have set it.
 */
#include "engine/play/support/plan_recording_pickers.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/north_play/partner_master_elsewhere.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/card_actions.h"

namespace {

// On this scale a rank is the card's pip count less one, so the six is 5 and the jack is 10.
constexpr Rank kSix = 5;

// k counts down from the highest card still held. A test such as S(s, 3) >= kSeven therefore also
// proves that the hand has at least three cards of the suit.
Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}
Rank played(Suit suit, int k) {
    return playedRank(suit, k);
}
// Reads the holding as dealt, so a card already played still counts here while S no longer shows
// it. Patterns that mix the two allow for honours that have been cashed.
Rank dealt(Suit suit, int k) {
    return dealtRankIn(suit, k);
}
// Takes no suit: curSuit must be on the suit in question before the call. A false answer is how
// the patterns below ask that an honour is still with the opponents.
bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}
bool plannedOrNoted() {
    return sidePlannedCurrentSuit() || isSuitNoted();
}

// The trump suit is skipped while trumps are still out in a trump contract.
bool skipTrumpsStillOut(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && suit == g.trumpSuit && !trumpsAccountedFor();
}

// The first suit passing the test with curSuit on it, written nowhere: 0 when none.
template <class Test>
Suit firstSuitPassing(Test test) {
    // The guard puts curSuit back on both returns. The test must run with curSuit on the candidate
    // because helpers such as accounted and lengthWithDummy are given no suit.
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (test(suit)) return suit;
    }
    return kNoSuit;
}

}  // namespace

// Checks one given suit and writes only playMemoI, leaving chosenSuit alone. A suit out of range
// is refused before it can index anything.
bool notePartnerTenaceSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    if (!ourSideHoldsTopCards(false)) return false;
    // Partner's tenace: a gap of one card that the opponents hold.
    const Rank top = P(suit, 1);
    // With K-J the top is two ranks above the second card and top - 1 is the queen, which must
    // still be out. A void fails, since 0 is not 0 + 2.
    if (top != P(suit, 2) + 2 || accounted(top - 1)) return false;
    // The void needs its own test because having no card would otherwise pass as nine or lower.
    if (S(suit, 1) > kNine || S(suit, 1) == kNoCard) return false;
    if (!rhoSuitMark()) return false;
    g.playMemoI = suit;
    return true;
}

// The ace, the ten or better and the four-card length are judged as dealt, but partner's top card
// as held now. With king and queen out, the honours beside the ace can only be jacks or tens.
bool planAceSuitWithTens() {
    if (!pickFirstSuit([](Suit s) {
            return dealt(s, 1) == kAce && dealt(s, 2) >= kTen && dealtLengthIn(s) >= 4 &&
                   P(s, 1) >= kTen && !accounted(kKing) && !accounted(kQueen) &&
                   cardAfterCountIsLast();
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    return true;
}

// Needs a suit not yet played, with the ace here and a second card of nine or better in both
// hands. It sets planSuit and planSeat but not planFlag.
bool planAceSuitUnplayed() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitPassing([](Suit s) {
        return played(s, 1) == kNoCard && S(s, 1) == kAce && S(s, 2) >= kNine && P(s, 2) >= kNine &&
               !accounted(kKing) && !accounted(kQueen) && lengthWithDummy() >= 7;
    });
    if (suit == kNoSuit) return false;
    card_action::noteChosenSuit(suit);
    {
        // markSuitSignalledBySide takes no suit, so curSuit is moved to the chosen one for this
        // call alone; the inner block ends the guard's hold straight after it.
        CurSuitGuard keep;
        g.curSuit = suit;
        markSuitSignalledBySide();
    }
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.chosenSuit = suit;
    return true;
}

bool planSecondCardBesideDummysSuit() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    // Dummy's long suit is established: the seat is void in it and dummy holds the rest.
    if (!inSuitRange(longest) || S(longest, 1) != kNoCard) return false;
    if (dummyRankIn(longest, 1) == kNoCard) return false;
    // Dummy may have no master in another suit, so the pattern applies only when the long suit is
    // dummy's one source of masters.
    if (dummyMasterSuitOtherThan(longest) != kNoSuit) return false;
    // Held and played cards must make up the whole suit: with five in dummy, eight must have been
    // played, and nobody else can then have one.
    if (g.dummyHeldCounts[longest] + playedSlotCount(longest) != 13) return false;
    if (!pickFirstSuit([](Suit s) {
            return played(s, 1) == kNoCard && dealtLengthIn(s) == 3 && dealt(s, 2) >= kNine &&
                   holdingLength(dummySeat(), s) == 3 && dummyRankIn(s, 2) >= kNine &&
                   !ourSideHasMasterSequence();
        })) {
        return false;
    }
    // Index 2 picks the second-highest card, which the pattern has just shown to be the nine or
    // better as dealt. The suit itself stays in chosenSuit; no plan fields are written.
    g.chosenCardIndex = 2;
    g.playRuleFlagA = 1;
    return true;
}

bool planShortHonoursOppositeLength() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    // chosenSuit takes the value of curSuit before any test, so this write happens even when the
    // function goes on to answer false.
    g.chosenSuit = entry;
    // A suit to cash or establish comes first.
    if (findSuitToCashOrEstablish(true)) return false;
    // Partner's fourth card at seven or better means at least four cards of that quality, opposite
    // a doubleton headed by the queen or better. The suit on entry is excluded.
    const Suit suit = firstSuitPassing([&](Suit s) {
        return s != entry && P(s, 4) >= kSeven && seatLengthIn(s) == 2 && S(s, 2) >= kSeven &&
               S(s, 1) >= kQueen && P(s, 1) >= kQueen && !ourSideHasMasterSequence();
    });
    if (suit == kNoSuit) return false;
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.playMemoI = suit;
    g.playRuleFlagA = 1;
    card_action::noteChosenSuit(suit);
    return true;
}

bool planHonourFourCardSuit() {
    // Allows at most one card of the suit to have been played. The seat has a single card of ten
    // or better, and with ace and king out that card is at most the queen.
    if (!pickFirstSuit([](Suit s) {
            return played(s, 2) == kNoCard && S(s, 1) >= kTen && S(s, 2) <= kNine &&
                   seatLengthIn(s) >= 4 && lengthWithDummy() >= 7 && !accounted(kAce) &&
                   !accounted(kKing) && partnershipHasNinesOrBetter(s, true);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

// The seat was dealt at most two cards but must still hold one, so that it can lead towards
// partner's king and jack. Only playMemoI and a flag are set, with no plan fields.
bool notePartnerKingJackSuit() {
    if (!pickFirstSuit([](Suit s) {
            return lengthWithDummy() >= 7 && S(s, 1) != kNoCard && dealtLengthIn(s) <= 2 &&
                   P(s, 1) == kKing && P(s, 2) == kJack && !accounted(kAce) && !accounted(kQueen);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.playMemoI = g.chosenSuit;
    g.playRuleFlagF = 1;
    return true;
}

// Works on the chosenSuit left by an earlier step. Partner has two of ace, king and queen and the
// seat has the third, so the side holds all three; the plan is recorded for partner's hand, the
// seat having been dealt three cards at most.
bool planSecondCardFromPartner() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c)) return false;
    if (P(c, 2) < kQueen || P(c, 3) < kSeven) return false;
    if (S(c, 2) < kSeven || S(c, 1) < kQueen) return false;
    if (dealtLengthIn(c) > 3) return false;
    g.chosenSuitMemo = c;
    g.planSeat = partnerOf(g.curSeat);
    g.planSuit = c;
    g.planFlag = 1;
    g.chosenCardIndex = 2;
    return true;
}

// The same pattern as planSecondCardFromPartner seen from the long hand: two of the top three
// here, the third with partner, and five or more dealt. It only answers and writes nothing.
bool chosenSuitLongHonours() {
    const Suit c = sharedGlobal().chosenSuit;
    if (!inSuitRange(c)) return false;
    if (S(c, 2) < kQueen || S(c, 3) < kSeven) return false;
    if (P(c, 2) < kSeven || P(c, 1) < kQueen) return false;
    return dealtLengthIn(c) >= 5;
}

bool planThirdCardInChosenSuit() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c)) return false;
    // The two top honours are judged as dealt, so one may already be gone, but the third card must
    // still be held because chosenCardIndex is set to 3 below.
    if (dealt(c, 2) < kQueen || dealt(c, 3) < kSeven) return false;
    if (P(c, 2) == kNoCard || S(c, 3) < kSeven || P(c, 1) < kQueen) return false;
    if (dealtLengthIn(c) < 5) return false;
    g.playRuleFlagA = 1;
    g.chosenSuitMemo = c;
    g.chosenCardIndex = 3;
    return true;
}

bool noteQueenThirdLongSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // A queen in third place as dealt means the ace and king were above it. The fourth card
        // must also be the nine or better, as in A-K-Q-9-x-x.
        if (dealt(s, 3) != kQueen || dealt(s, 4) < kNine) continue;
        if (dealtLengthIn(s) < 6 || S(s, 1) == kNoCard) continue;
        card_action::noteChosenSuit(s);
        g.planSeat = g.curSeat;
        g.planSuit = s;
        g.planFlag = 0;
        return true;
    }
    return false;
}

// Finds ace and queen split between the hands, both second cards seven or lower, in an unplayed
// suit of exactly seven cards. The ace's hand has at most three of them, so the queen's hand has
// at least four.
bool planAceQueenSplit() {
    AGlobal& g = sharedGlobal();
    bool queenWithPartner = false;
    if (!pickFirstSuit([&](Suit s) {
            const bool aceHere = dealt(s, 1) == kAce && P(s, 1) == kQueen && dealtLengthIn(s) <= 3;
            const bool queenHere =
                dealt(s, 1) == kQueen && P(s, 1) == kAce && partnerLengthIn(s) <= 3;
            if (!aceHere && !queenHere) return false;
            if (dealt(s, 2) > kSeven || P(s, 2) > kSeven) return false;
            if (played(s, 1) != kNoCard || lengthWithDummy() != 7) return false;
            // Set only for a suit that passes, and the scan stops there, so it still describes
            // chosenSuit when planSeat is worked out below.
            queenWithPartner = aceHere;
            return true;
        })) {
        return false;
    }
    g.playRuleFlagA = 1;
    g.planSuit = g.chosenSuit;
    g.planFlag = 1;
    // The queen's hand leads towards the ace.
    g.planSeat = queenWithPartner ? partnerOf(g.curSeat) : g.curSeat;
    return true;
}

bool findPartnerKingSuitWithSignal() {
    AGlobal& g = sharedGlobal();
    const Seat rho = rhoOf(g.curSeat);
    const bool reversed = ourConvention("myRevSignF");
    if (!pickFirstSuit([&](Suit s) {
            if (P(s, 1) != kKing || partnerLengthIn(s) < 4) return false;
            // The doubleton is exactly jack-ten: its second card is the ten, partner has the king,
            // and the ace and queen must be out.
            if (seatLengthIn(s) != 2 || S(s, 2) != kTen) return false;
            if (played(s, 2) != kNoCard || accounted(kAce) || accounted(kQueen)) return false;
            // The seat indexes seatSuitPlayTable below, so it is checked first.
            if (!inSeatRange(rho)) return false;
            // The right-hand opponent's card said it does not like the suit.
            const std::int32_t value = g.seatSuitPlayTable[rho][s][1].rank;
            // Ranks 1 to 5 are the two to the six and 6 to 10 the seven to the jack. Normally a
            // low card shows dislike, with reversed signals a high one; a rank of 0 falls in
            // neither range.
            return reversed ? value >= 6 && value <= 10 : value >= 1 && value <= 5;
        })) {
        return false;
    }
    g.playRuleFlagA = 1;
    return true;
}

bool findAceKingLongSuitWithEntry(bool asPartner) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    // Swapping curSeat turns S into partner's hand and P into the original seat's, so one pattern
    // serves both views. The seat is put back before the result is noted.
    if (asPartner) g.curSeat = partnerOf(seat);
    bool found = false;
    for (Suit s = kSpades; s <= kDiamonds && !found; ++s) {
        // A king in second place implies the ace above it. No queen in either hand is allowed, so
        // the suit is A-K and at least three more opposite three or more cards.
        if (played(s, 1) != kNoCard || S(s, 2) != kKing || S(s, 3) > kJack) continue;
        if (S(s, 5) < kSix || P(s, 1) > kJack || P(s, 3) < kSix) continue;
        // chosenSuit is written before the entry test and is not put back here if that test fails,
        // so a false answer can still leave it changed.
        g.chosenSuit = s;
        // Partner needs an entry in another suit.
        found = partnerCanWinElsewhere(true);
    }
    g.curSeat = seat;
    if (!found) return false;
    card_action::noteChosenSuit(g.chosenSuit);
    return true;
}

bool findSolidSuitWithEntry() {
    if (!pickFirstSuit([](Suit s) {
            // The seat has one of ace, king and queen and partner the other two, leaving the jack
            // as the missing honour. Partner's five cards are the length, so the seat must hold a
            // master in another suit.
            if (S(s, 1) < kQueen || S(s, 2) < kNine || S(s, 3) == kNoCard) return false;
            if (P(s, 2) < kQueen || P(s, 3) < kNine || P(s, 5) == kNoCard) return false;
            if (played(s, 1) != kNoCard || accounted(kJack)) return false;
            for (Suit other = kSpades; other <= kDiamonds; ++other) {
                if (other != s && holdsMasterInSuit(other)) return true;
            }
            return false;
        })) {
        return false;
    }
    card_action::noteChosenSuit(sharedGlobal().chosenSuit);
    return true;
}

bool planFifthCardInNineCardSuit() {
    if (!pickFirstSuit([](Suit s) {
            // Nine cards with three in partner's hand leave six here, and four with the opponents,
            // the jack among them. The seat's fifth card is the seven, which is the card that
            // chosenCardIndex 5 picks.
            return sideLengthInCurrentSuit() == 9 && !accounted(kJack) && accounted(kTen) &&
                   accounted(kNine) && partnerLengthIn(s) == 3 && P(s, 2) >= kQueen &&
                   S(s, 5) == kSeven && S(s, 1) >= kQueen && played(s, 1) == kNoCard &&
                   partnerCanWinElsewhere(false);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = 5;
    card_action::noteChosenSuit(g.chosenSuit);
    g.playRuleFlagA = 1;
    return true;
}

bool notePartnerQueenThirdOverSeat() {
    AGlobal& g = sharedGlobal();
    const Suit s = g.curSuit;
    if (P(s, 3) != kQueen || partnerLengthIn(s) < 5) return false;
    // Partner's fourth card must rank below the seat's best and above the seat's fourth. A-K-Q-9-4
    // opposite 10-6 passes; with the eight as the seat's best card it fails.
    if (P(s, 4) >= S(s, 1) || P(s, 4) <= S(s, 4)) return false;
    if (accounted(kJack)) return false;
    g.planMemoC[1] = g.curSeat;
    g.planMemoC[2] = s;
    return true;
}

bool planPartnerAceSuit() {
    if (!pickFirstSuit([](Suit s) {
            // With king and queen out, partner's ace and two cards of nine or better, plus one
            // here, are exactly the ace, jack, ten and nine between the hands.
            return P(s, 1) == kAce && P(s, 3) >= kNine && S(s, 1) >= kNine && !accounted(kKing) &&
                   !accounted(kQueen) && lengthWithDummy() >= 7 && nextCardIsSafe();
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    card_action::noteChosenSuit(g.chosenSuit);
    g.planSuit = g.chosenSuit;
    return true;
}

// Trumps are passed over while any are still out. The suit goes to playMemoI and planSuit;
// planSeat and planFlag are not set here.
bool noteAceSuitAfterKingQueen() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitPassing([](Suit s) {
        return !skipTrumpsStillOut(s) && S(s, 1) == kAce && S(s, 2) != kNoCard &&
               P(s, 1) >= kNine && played(s, 2) == kQueen && played(s, 7) != kNoCard &&
               lengthWithDummy() >= 8 && !accounted(kJack);
    });
    if (suit == kNoSuit) return false;
    card_action::noteChosenSuit(suit);
    g.playMemoI = suit;
    g.planSuit = suit;
    return true;
}

bool noteAceOppositeJack() {
    AGlobal& g = sharedGlobal();
    // Needs a guarded ace opposite a guarded jack in an unplayed suit. Six cards or fewer together
    // leave the opponents at least seven, including the king and queen.
    const Suit suit = firstSuitPassing([](Suit s) {
        return !skipTrumpsStillOut(s) && S(s, 1) == kAce && S(s, 2) != kNoCard &&
               P(s, 1) == kJack && P(s, 2) != kNoCard && played(s, 1) == kNoCard &&
               lengthWithDummy() <= 6 && !accounted(kQueen) && !accounted(kKing);
    });
    if (suit == kNoSuit) return false;
    card_action::noteChosenSuit(suit);
    g.planSuit = suit;
    return true;
}

bool findTenDoubletonAfterHonours() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitPassing([](Suit s) {
        // The cash-or-establish query comes last, so it runs only for a suit that already fits,
        // and with curSuit on that suit.
        return seatLengthIn(s) == 2 && S(s, 2) >= kTen && partnerLengthIn(s) >= 3 &&
               P(s, 1) >= kTen && played(s, 2) >= kTen && played(s, 4) != kNoCard &&
               lengthWithDummy() >= 7 && findSuitToCashOrEstablish(false);
    });
    if (suit == kNoSuit) return false;
    g.chosenSuit = suit;
    card_action::noteChosenSuit(suit);
    return true;
}

bool planTenDoubletonOppositeAceKing() {
    AGlobal& g = sharedGlobal();
    // Worked out once before the scan; the suit it returns is barred from the pattern below.
    const Suit evaluated = handPlayEvaluation(true);
    if (!pickFirstSuitDirect([&](Suit s) {
            // Partner's second card is the king, so the ace is there too. The seat's ten doubleton
            // may not have the queen above it and must therefore be jack-ten, and partner's third
            // card may not be the queen either.
            return dealtLengthIn(s) == 2 && dealt(s, 2) == kTen && dealt(s, 1) != kQueen &&
                   P(s, 2) == kKing && P(s, 3) != kQueen && partnerLengthIn(s) >= 5 &&
                   played(s, 1) == kNoCard && s != evaluated;
        })) {
        return false;
    }
    g.planSuit = g.chosenSuit;
    g.planSeat = partnerOf(g.curSeat);
    g.playRuleFlagA = 1;
    g.chosenSuitMemo = g.chosenSuit;
    return true;
}

bool planPartnersLongSuitAfterTrick() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    const Suit won = g.lastTrickWinner.suit;
    const Suit longest = g.countedLongestSuit;
    // findPlannedSuitWithSixNines leaves its find in chosenSuit, so every refusal goes through
    // here to put the entry value back.
    const auto fail = [&] {
        g.chosenSuit = entry;
        return false;
    };
    if (dealtLengthIn(won) > 2 || partnerLengthIn(won) > 2) return fail();
    if (!inSuitRange(longest) || longest == won) return fail();
    if (dealt(longest, 1) >= kKing || P(longest, 1) >= kKing) return fail();
    if (played(longest, 1) != kNoCard) return fail();
    if (!findPlannedSuitWithSixNines()) return fail();
    const Suit sixNines = g.chosenSuit;
    // Two suits are recorded: the one chosen on entry becomes partner's plan, while the suit just
    // found goes to chosenSuitMemo and stays in chosenSuit.
    g.planSuit = entry;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    {
        // markSuitSideLetters takes no suit, so curSuit is put on each of the two suits in turn
        // and then restored.
        CurSuitGuard keep;
        g.curSuit = entry;
        markSuitSideLetters();
        g.curSuit = longest;
        markSuitSideLetters();
    }
    g.chosenSuitMemo = sixNines;
    return true;
}

bool planAceSuitWithKingQueenGone() {
    AGlobal& g = sharedGlobal();
    // callLevel is a digit character, so this covers levels six and seven. At those levels the
    // suit led is refused, both as the entry choice and during the scan.
    const bool slam = g.callLevel >= '6';
    if (slam && g.chosenSuit == g.ledCardSuit) return false;
    CurSuitGuard keep;
    bool found = false;
    // Every passing suit is written; the last one stands.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (slam && s == g.ledCardSuit) continue;
        g.curSuit = s;
        if (S(s, 1) != kAce && P(s, 1) != kAce) continue;
        if (!accounted(kKing) || played(s, 2) > kJack || !accounted(kQueen)) continue;
        if (seatLengthIn(s) > 2 || partnerLengthIn(s) > 3) continue;
        g.chosenSuit = s;
        g.planSeat = g.curSeat;
        g.planSuit = s;
        found = true;
    }
    return found;
}

bool noteAceKingDoubletonOppositeQueen() {
    AGlobal& g = sharedGlobal();
    const Suit s = g.curSuit;
    // A doubleton with the king second is ace-king. At most three cards of the suit may have been
    // played.
    if (seatLengthIn(s) != 2 || S(s, 2) != kKing || played(s, 4) != kNoCard) return false;
    if (!plannedOrNoted() || P(s, 1) != kQueen || !nextCardIsSafe()) return false;
    // The only suit to cash or establish is this one.
    if (!findSuitToCashOrEstablish(false) || findSuitToCashOrEstablish(true)) return false;
    g.chosenSuitMemo = s;
    return true;
}

bool findPlannedSuitWithTopFour() {
    if (!pickFirstSuit([](Suit) {
            // The lambda ignores its argument because all three tests read curSuit, which the scan
            // has moved to the candidate.
            return sidePlannedCurrentSuit() && fourTopCardsBetweenUs() && nextCardIsSafe();
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = g.chosenSuit;
    return true;
}

// Seven or more cards with both top honours out, and no demand on how they divide, unlike
// planHonourFourCardSuit, which wants four here.
bool planLongSuitMissingAceKing() {
    if (!pickFirstSuit([](Suit s) {
            return lengthWithDummy() >= 7 && !accounted(kAce) && !accounted(kKing) &&
                   partnershipHasNinesOrBetter(s, false);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

bool planKingDoubletonOppositeHonour() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitPassing([](Suit s) {
        // Both hands are headed by the king or better, so one has the ace and the other the king.
        // The plan goes to partner's hand, which must hold a master in another suit.
        return !accounted(kQueen) && sidePlannedCurrentSuit() && seatLengthIn(s) == 2 &&
               S(s, 1) >= kKing && S(s, 2) <= kNine && P(s, 1) >= kKing &&
               partnerHoldsMasterElsewhere();
    });
    if (suit == kNoSuit) return false;
    g.playMemoI = suit;
    g.planSeat = partnerOf(g.curSeat);
    g.planSuit = suit;
    g.chosenSuit = suit;
    return true;
}

bool chooseBetweenTiedLongSuits() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat acting = g.bidderSeat;
    const Suit suit = g.curSuit;
    // When the acting hand is dummy's, partner is made the acting hand, so that the sums below do
    // not count dummy twice. The seats are saved above because this can change them.
    if (g.actingLetter == g.dummyLetter) makePartnerActing();
    const std::int32_t entryLeadSuit = g.notrumpLeadSuit;
    g.notrumpLeadSuit = kNoSuit;

    // The two suits sharing the largest count of the acting hand and dummy, all others shorter.
    std::int32_t most = -1;
    // Finds the largest combined length first; the second pass then counts the suits that reach
    // it. Lengths of 8, 8, 5 and 5 give a tie of two, while 7, 7, 7 and 5 give three and no
    // answer.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        most = std::max(most, g.actingHeldCounts[s] + g.dummyHeldCounts[s]);
    }
    Suit x = kNoSuit;
    Suit y = kNoSuit;
    int tied = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (g.actingHeldCounts[s] + g.dummyHeldCounts[s] != most) continue;
        ++tied;
        (x == kNoSuit ? x : y) = s;
    }
    bool answered = false;
    if (tied == 2) {
        // A suit scores the pair's tens and better when the side has planned it.
        const auto score = [&](Suit s) {
            g.curSuit = s;
            return sidePlannedCurrentSuit() ? countPartnershipTensOrBetter(0) : 0;
        };
        const std::int32_t scoreX = score(x);
        const std::int32_t scoreY = score(y);
        // A score of 0 means the suit is not planned or has no tens or better, and either one
        // stops the choice. Scores of 3 and 4 take the second suit; equal scores keep the first in
        // scan order.
        if (scoreX != 0 && scoreY != 0) {
            g.notrumpLeadSuit = scoreX < scoreY ? y : x;
            g.chosenSuitMemo = g.notrumpLeadSuit;
            answered = true;
        }
    }
    // notrumpLeadSuit was cleared for the scoring, so without an answer the caller's value has to
    // come back.
    if (!answered) g.notrumpLeadSuit = entryLeadSuit;
    g.curSeat = seat;
    g.bidderSeat = acting;
    // The recount follows the restoring of both seats, so that the acting hand's counts match the
    // entry state again.
    recountActingHand();
    g.curSuit = suit;
    return answered;
}
