#include "engine/play/card_choice/second_tier.h"

#include "engine/core/honours.h"
#include "engine/play/card_choice/second_tier_ending_rules.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_choice.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The seat led the first trick in curSuit, partner did not win it, an ace fell on it under the
// second card (the queen or lower), and the king of the suit is not the second card played.
bool aceDroppedOnFirstTrick() {
    const AGlobal& g = sharedGlobal();
    const auto& first = g.trickHistory[1];
    return g.leaderLetter == g.actingLetter && g.ledCardSuit == g.curSuit &&
           first[2].rank <= kQueen && (first[1].rank == kAce || first[3].rank == kAce) &&
           g.trickWinners[1] != partnerOf(g.curSeat) && playedRank(g.curSuit, 2) != kKing;
}

// The defender's card in a two-suit ending against dummy's void: a low card of the suit whose
// master is not needed; a card is played in every case.
void playInTwoSuitEnding(Suit a, Suit b, Suit entrySuit, int tricksDone, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const auto otherOf = [a, b](Suit suit) { return suit == a ? b : a; };
    // 12.1 Dummy down to one suit of the pair: the seat's bare master goes to the other suit
    // unless dummy's second card there beats the seat's.
    bool skipToPlay = false;
    const bool dummyOneSuit = dummyHoldsSuitCount(1);
    if (tricksDone >= 8 && tricksDone <= 11 && dummyOneSuit && g.chosenSuit != g.curSuit &&
        holdsMasterInSuit(g.curSuit) && seatLength() == 1 &&
        (g.chosenSuit == a || g.chosenSuit == b)) {
        g.curSuit = g.chosenSuit;
        const bool dummySecondLow =
            seatRank(2) == kNoCard || dummyRankIn(g.curSuit, 2) <= seatRank(2);
        if (dummySecondLow && (!topCardWinsByPlayedCount() || seatRank(3) == kNoCard)) {
            g.curSuit = entrySuit;
        } else {
            decided = 1;
            skipToPlay = true;
        }
    }
    // 12.2 Not yet decided: the other pair suit when the seat is longer there than dummy, or
    // dummy's one suit.
    if (!skipToPlay && decided == 0) {
        const bool eightOk = tricksDone != 8 || seatRank(1) != kAce || playedAt(1) >= kKing;
        const bool early = tricksDone < 9 && eightOk;
        const auto takeOther = [&]() {
            g.chosenSuit = otherOf(g.curSuit);
            if (heldCountOfChosenSuit() > dummyHeldCountOfChosenSuit()) g.curSuit = g.chosenSuit;
        };
        if (early || !dummyHoldsSuitCount(1)) {
            takeOther();
        } else if (g.chosenSuit != g.curSuit && seatLengthIn(g.chosenSuit) > 0 &&
                   seatLength() == 1) {
            g.curSuit = g.chosenSuit;
        } else {
            takeOther();
        }
    }
    // 12.3 The lowest card of the suit is played.
    chooseLowestCardOfSuit();
    playChosenCard(decided);
}

// The later rules of the second tier: partner's suit and the declaring side's notrump marks.
void laterRules(bool defending, Suit suitLed, int tricksDone, SuitMarks& marks,
                Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    const bool leadingOrDiscarding =
        g.trickPosition == 1 || (suitLed != kNoSuit && g.curSuit != suitLed);
    // 16. Partner's recorded suit held singly: lead it back (marked as led by the seat).
    if (defending && leadingOrDiscarding && !isTrumpSuit(g.curSuit) && g.curCardIndex > 0 &&
        seatHoldsCursorCard() && partnerRecordedSuit() == g.curSuit && seatLength() == 1 &&
        dummyRankIn(g.curSuit, 1) != kNoCard && !partnerShowedOutOfCurrentSuit() &&
        (!g.trumpContract || trumpsAccountedFor() || !opponentShowedOutOf(g.curSuit))) {
        clearSuitMarksExceptMemoB(marks);
        g.chosenSuit = g.curSuit;
        markSuitLedBySeat();
        markCurrentSuit(marks, suitMarked, true);
    }
    if (!defending && !g.trumpContract) {
        // 17. A jack-fourth or queen-third of a short combined suit is kept.
        if (tricksDone < 5 && playedRank(g.curSuit, 1) == kNoCard && partnerRank(1) <= kTen &&
            ((seatRank(1) == kJack && seatLength() == 4) ||
             (seatRank(1) == kQueen && seatLength() == 3)) &&
            lengthWithDummy() < 6) {
            clearSuitMarksExceptMemoB(marks);
            markCurrentSuit(marks, suitMarked, true);
        }
        // 18. The low card of a doubleton whose honours all win, beside a long pair suit.
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (g.curCardIndex == 2 && seatRank(3) == kNoCard && ourSideHonoursAllWin() &&
            longSuitsPattern(a, b) && (seatLengthIn(a) >= 3 || seatLengthIn(b) >= 3)) {
            clearSuitMarksExceptMemoB(marks);
            markCurrentSuit(marks, suitMarked, true);
        }
        // 19. A doubleton with the side's tops over partner's length: lead toward partner's
        // honour.
        if ((holdsMasterCard() || seatRank(1) + 1 == partnerRank(1)) &&
            ourSideHoldsTopCards(false) && seatLength() == 2 && partnerLength() >= 3 &&
            findSuitSecondHonourPartner()) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
        }
    }
}

// 26. A defender keeps its master and the length of dummy's void suit.
void keepLengthOfDummysVoidSuit(bool defending, bool settled, Suit suitLed) {
    AGlobal& g = sharedGlobal();
    if (defending && settled && g.trickPosition > 1 && seatLengthIn(suitLed) == 0 &&
        isDummyInCurrentTrick() && holdsMasterInSuit(g.curSuit) && g.curCardIndex == 2 &&
        wouldSetContractWith(2)) {
        const Suit dummyVoid = dummyFirstVoidSuit();
        if (inSuitRange(dummyVoid) && seatLengthIn(dummyVoid) >= 2 &&
            !holdsMasterInSuit(dummyVoid)) {
            g.curSuit = dummyVoid;
            chooseLowestCardOfSuit();
        }
    }
}

// Rules 27 to 30: the notrump defender's length marks, and the side's long suits kept while no
// suit is marked. Each may fire in turn; none ends the sequence.
void lengthRules(bool defending, Suit suitLed, int tricksDone, std::int32_t stage,
                 SuitMarks& marks, Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    const bool voidInLed = g.trickPosition > 1 && seatLengthIn(suitLed) == 0;
    const Seat partner = partnerOf(g.curSeat);
    const bool partnerWinning = g.trickWinningCard.seat == partner;
    if (defending && !g.trumpContract && stage <= 3) {
        // 27a. Four cards to the ten or better with the master, over dummy's three or more,
        // and no other suit to run: keep them.
        if (voidInLed && holdsMasterCard() && seatRank(4) >= kTen && dummyHeldCount(true) >= 3 &&
            findSuitWithMasterForPlay(g.curSuit) == 0) {
            clearSuitMarksExceptMemoB(marks);
            markCurrentSuit(marks, suitMarked, true);
        }
        // 27b. At the three level, the suit partner led and the defence planned, dealt Q-x-T-x-x
        // with the king fallen and dummy low: keep it while its tricks set the contract.
        const Suit d = g.defenceTarget;
        if (g.trickPosition > 1 && g.callLevel == '3' && inSuitRange(d) && d == g.curSuit &&
            g.trickWinningCard.suit != d && g.leadMemo == d && g.defencePlanSuit == d &&
            g.defencePlanSeat == partner && g.defencePlanFlag == 0 &&
            workHandRank(d, 1) == kQueen && workHandRank(d, 3) == kTen &&
            workHandRank(d, 5) != kNoCard && seatRankIn(d, 1) >= kTen &&
            seatRankIn(d, 3) >= kSeven && dummyRankIn(d, 1) <= kNine &&
            playedRank(d, 2) == kKing &&
            (wouldSetContractWith(4) || (!partnerWinning && wouldSetContractWith(3)))) {
            clearSuitMarksExceptMemoB(marks);
            markCurrentSuit(marks, suitMarked, true);
        }
    }
    if (suitMarked != 0 || stage >= 3) return;
    // 28. Dummy in notrump with a doubleton of one of its two long suits and the tops there:
    // a low card of the other, the counted long suit, where partner is short and dummy holds
    // the master.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (tricksDone > 5 && !defending && !g.trumpContract && g.trickPosition > 1 &&
        g.curSeat == dummySeat() && longSuitsPattern(a, b) && ourSideHoldsTopCards(false)) {
        const Suit counted = g.countedLongestSuit;
        const bool pairOfLongSuits =
            (g.curSuit == a && handHeldCount(a) == 2 && counted == b) ||
            (g.curSuit == b && handHeldCount(b) == 2 && counted == a);
        if (pairOfLongSuits && partnerLengthIn(counted) <= 1 && holdsMasterInSuit(counted)) {
            g.curSuit = counted;
            chooseLowestCardOfSuit();
        }
    }
    // 29. A defender with a long suit two longer than dummy's, not the suit to set up nor the
    // suit winning: a low card of it while the current suit is no longer than dummy's.
    const Suit longSuit = longestSuit();
    if (defending && voidInLed && longestSuitLength() > 4 && seatLengthIn(longSuit) >= 4 &&
        dummyHeldCountOfSuit(longSuit) + 2 <= handHeldCount(longSuit) &&
        g.defenceTarget != longSuit && g.trickWinningCard.suit != longSuit &&
        heldCountOfCurrentSuit() <= dummyHeldCount(true)) {
        g.curSuit = longSuit;
        chooseLowestCardOfSuit();
    }
    // 30. A defender's honour over dummy's lower honour, level in length: the suit to set up.
    if (defending && voidInLed && heldCountOfCurrentSuit() == dummyHeldCount(true) &&
        dummyRankIn(g.curSuit, 1) < seatRank(1) && seatRank(1) >= kQueen &&
        dummyRankIn(g.curSuit, 1) >= kJack && playedCountOf(g.curSuit) < 8 &&
        playedRank(g.curSuit, 2) < seatRank(1) &&
        (!g.trumpContract || !opponentShowedOutOfCurrentSuit())) {
        g.defenceTarget = g.curSuit;
        clearSuitMarksExceptMemoB(marks);
        markCurrentSuit(marks, suitMarked, true);
    }
}

// The working values the declaring side's discard and long-suit rules read.
struct DiscardFrame {
    Suit suitLed = kNoSuit;
    Suit entrySuit = kNoSuit;
    std::int32_t keySuit = 0;
    std::int32_t fallbackSuit = 0;
    std::int32_t restoreSuit = 0;
    std::int32_t stage = 0;
    bool settled = false;
};

// In a trump contract, discarding on partner's winner needs trumps led and a suit where
// partner is short or low that is still safe; in notrump it needs nothing more.
bool discardOnWinnerAllowed(const DiscardFrame& f) {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return true;
    return f.suitLed == g.trumpSuit && findSuitPartnerShortOrLow() &&
           playedCountOf(g.chosenSuit) < 5 && !opponentShowedOutOf(g.chosenSuit) &&
           !trumpControlTest();
}

// 22. With eight trumps, none left in the seat's hand, and partner winning a low lead of the
// suit partner is void in: plan a side suit both hands hold three of with the king second, and
// play its low card. Else, short in the key suit with the king or ace on top while partner
// wins and can win again elsewhere: keep the key suit. True when either applies.
bool ruffOutPlan(const DiscardFrame& f, SuitMarks& marks, Flag& suitMarked, bool partnerWinning) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit cur = g.curSuit;
    if (g.trickPosition > 1 && cur != f.suitLed && cur != trumps && g.callLevel <= '5' &&
        g.trumpContract && !trumpsAccountedFor() && g.trumpSafetyFlag &&
        g.planTrickTarget == 8 && seatLengthIn(trumps) == 0 && lhoVoidInTrumps() &&
        partnerWinning && followSuitPlan() && pickSuitPartnerIsVoidIn() &&
        g.chosenSuit == g.ledCardSuit && g.ledCardRank <= 4 && !holdsMasterInSuit(g.chosenSuit) &&
        !ourSideHoldsTopCards(true) && partnerLengthIn(trumps) >= heldCountOfCurrentSuit() &&
        pickSuitHonourBothLong()) {
        g.curSuit = g.chosenSuit;
        chooseLowestCardOfSuit();
        g.playRuleFlagB = 0;
        g.planSuit = g.curSuit;
        g.planSeat = g.curSeat;
        g.chosenSuitMemo = g.curSuit;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    const Suit key = f.keySuit;
    if ((g.trickPosition == 3 || g.trickPosition == 4) && inSuitRange(key) && cur == key &&
        key != f.suitLed && partnerLengthIn(key) <= 1 && seatLengthIn(key) <= 2 &&
        seatLengthIn(f.suitLed) == 0 && partnerWinning &&
        !(g.trumpContract && (f.suitLed == trumps || trumpControlTest())) &&
        !opponentShowedOutOf(key) && !findSuitPartnerShortOrLow() && seatRankIn(cur, 1) >= kKing &&
        followSuitPlan() && partnerCanWinElsewhere(false)) {
        g.curSuit = cur;
        markCurrentSuit(marks, suitMarked, true);
        return true;
    }
    return false;
}

// Declaring, discarding on partner's winner: keep the key suit's length when partner is
// short or low elsewhere; else throw from the suit partner is short in, or the suit led to
// the trick when its small cards are worthless.
void discardOnPartnersWinner(const DiscardFrame& f, SuitMarks& marks, Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedIndex = g.curCardIndex;
    const Flag savedFlagA = g.playRuleFlagA;
    const bool partnerWinning = g.trickWinningCard.seat == partnerOf(g.curSeat);
    const bool voidInLed = seatLengthIn(f.suitLed) == 0;
    // 20. Length in the key suit opposite partner's two or more is kept (with no key suit, no
    // suit is it).
    if (g.trickPosition > 1 && inSuitRange(f.keySuit) && g.curSuit == f.keySuit &&
        partnerLength() >= 2 && seatLength() >= 3 && voidInLed && partnerWinning && discardOnWinnerAllowed(f) &&
        findSuitPartnerShortOrLow() && g.chosenSuit != f.suitLed &&
        !opponentsWouldSetWith(1, false) && followSuitPlan() && !partnerCanWinElsewhere(false)) {
        markCurrentSuit(marks, suitMarked, true);
    }
    // 21. Following: the discard comes from the suit partner is short or low in, or from the
    // entry suit.
    if (g.trickPosition == 1 || !voidInLed || !partnerWinning || !discardOnWinnerAllowed(f) ||
        !findSuitPartnerShortOrLow() || g.chosenSuit == f.suitLed ||
        g.chosenSuit == g.cardChoiceMemoB || !followSuitPlan()) {
        if (!ruffOutPlan(f, marks, suitMarked, partnerWinning)) {
            g.curCardIndex = savedIndex;
            g.playRuleFlagA = savedFlagA;
        }
        return;
    }
    const Suit chosen = g.chosenSuit;
    const Suit entry = f.entrySuit;
    const Suit key = f.keySuit;
    Suit d = chosen;
    const bool holdsEntry = seatLengthIn(entry) > 0;
    if (entry == chosen) {
        d = chosen;
    } else if (holdsEntry && chosen == key && inSuitRange(key) && seatRankIn(key, 2) == kQueen &&
               seatRankIn(key, 1) != kAce && partnerRankIn(key, 1) != kAce &&
               playedRank(key, 1) != kAce) {
        // Q-x under the key suit's ace still out: the entry suit instead.
        d = entry;
    } else {
        const TheDeckRec& winner = g.trickWinningCard;
        const int trumpsSeen = sideLengthInSuit(g.trumpSuit) + playedCountOf(g.trumpSuit);
        const bool trumpsSafe =
            !g.trumpContract || f.settled ||
            (winner.suit == g.trumpSuit && trumpsSeen > 11 &&
             (g.trickPosition == 4 || (g.trickPosition == 3 && rhoVoidInTrumps())));
        if (holdsEntry && seatRankIn(entry, 1) <= kNine && seatRankIn(chosen, 1) >= kJack &&
            partnerRankIn(entry, 1) <= kNine && fourHighCardsAccounted(chosen) && trumpsSafe) {
            d = entry;
        }
    }
    g.curSuit = d;
    chooseLowestCardOfSuit();
}

// Declaring below slam, following: the card is kept while the long suit is being set up (the
// counted long suit of dummy, or the fallback suit with its king), or a low card of the suit to
// continue is played instead. True when the card is kept.
bool keepLongSuitForLater(const DiscardFrame& f, SuitMarks& marks) {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition == 1 || g.callLevel >= '6') return false;
    const bool cursorOffLed = seatHoldsCursorCard() && g.curSuit != f.suitLed;
    const bool voidInLed = seatLengthIn(f.suitLed) == 0;
    const bool isDummy = g.curSeat == dummySeat();
    // The counted long suit fits all the tests of a suit still to be set up.
    const auto longSuitToSetUp = [&](Suit c) {
        return c == g.chosenSuit && c != f.keySuit && voidInLed && playedCountOf(c) == 0 &&
               f.stage < 4 && c != g.curSuit && seatLengthIn(c) >= 3 && c == g.establishSuit &&
               suitMarkedOrRestore(f.restoreSuit, c, marks) && !partnerDoubletonNoCash(f.keySuit);
    };
    // 23. Notrump, partner's king second in the suit led: dummy's long suit is set up later.
    if (g.playMemoL == 0 && cursorOffLed && !g.trumpContract && partnerRankIn(f.suitLed, 2) == kKing &&
        !ourSideHasMasterSequence() && findFitSuitToContinue()) {
        const Suit c = g.countedLongestSuit;
        if (holdingLength(dummySeat(), c) >= 5 && longSuitToSetUp(c)) {
            g.chosenSuitMemo = g.chosenSuit;
            g.playMemoL = f.suitLed;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    // 24. The long suit noted by the rule above is still the one to set up.
    if (g.playMemoL != 0 && g.playMemoL != g.chosenSuit && g.playMemoL != g.curSuit &&
        g.curSuit > 0 && cursorOffLed && !g.trumpContract && !ourSideHasMasterSequence() &&
        findFitSuitToContinue()) {
        const Suit c = g.countedLongestSuit;
        if (c == g.chosenSuit && g.suitChoiceFlags[1] != 0 && g.chosenSuitMemo == c &&
            longSuitToSetUp(c)) {
            return true;
        }
    }
    // 25a. Dummy in notrump keeps the king-second fallback suit for its seven-card suit.
    const Suit fb = f.fallbackSuit;
    if (!g.trumpContract && isDummy && cursorOffLed && inSuitRange(fb) && fb != g.curSuit &&
        fb != f.suitLed && seatRankIn(fb, 2) == kKing && partnerLengthIn(fb) > 0 &&
        g.cardChoiceMemoB != fb && g.establishSuit == fb && findSevenCardSuitToDevelop() &&
        g.chosenSuit == g.curSuit && findSuitWithMasterForPlay(fb) == 0) {
        return true;
    }
    // 25b. A suit to continue: its low card, unless it is worth more than the card.
    if (isTrumpSuit(g.curSuit) || !cursorOffLed ||
        !(chooseSuitToContinue() || findFitSuitToContinue())) {
        return false;
    }
    const Suit t = g.chosenSuit;
    if (g.cardChoiceMemoB == t && isDummy && !g.trumpContract && g.countedLongestSuit == t &&
        holdsMasterInSuit(t)) {
        return true;
    }
    if ((t == f.keySuit && f.stage < 4 && voidInLed) || t == g.curSuit || seatLengthIn(t) == 0) {
        return false;
    }
    const std::int32_t lowSlot = isDummy ? dummyHeldCountOfChosenSuit() : heldCountOfChosenSuit();
    const Rank low = lowSlot >= 1 && lowSlot <= 13 ? seatRankIn(t, lowSlot) : kNoCard;
    if (low == kNoCard || low >= kTen) return false;
    const bool worthKeeping =
        t == g.establishSuit && !g.trumpContract && partnerLengthIn(t) < 2 && seatLengthIn(t) > 2;
    const bool firstTest = playedRank(t, 2) != kKing &&
                           (!worthKeeping || !suitMarkedOrRestore(f.restoreSuit, t, marks));
    const bool mastersAllowSwitch =
        !f.settled || !ourSideHoldsTopCards(true) || seatLengthIn(t) >= 2 ||
        !suitMarkedOrRestore(f.restoreSuit, t, marks) || lacksMasterOutsideSuit(t, false);
    const bool currentAllowsSwitch = seatLength() <= 1 || partnerLength() > 0 ||
                                     !holdsMasterInSuit(g.curSuit) || ourSideHonoursAllWin();
    if (firstTest && !partnerDoubletonNoCash(f.keySuit) &&
        (mastersAllowSwitch || currentAllowsSwitch) && !dummyPatternSuitTest() &&
        seatLengthIn(f.suitLed) > 0) {
        g.curSuit = t;
        chooseLowestCardOfSuit();
    }
    return false;
}

// The seat's longest suit (the first in suit order on equal length); none when it holds no card.
Suit longestHeldSuit() {
    Suit longest = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (seatLengthIn(suit) > seatLengthIn(longest)) longest = suit;
    }
    return longest;
}

}  // namespace

void chooseCardInSuitSecondTier(std::int32_t keySuit, std::int32_t switchSuit,
                                std::int32_t fallbackSuit, std::int32_t memoAltSuit,
                                std::int32_t restoreSuit, std::int32_t stage, Flag skipSwitch,
                                Flag spades, Flag hearts, Flag diamonds, Flag clubs, Flag& decided,
                                Flag& markOut, Flag& suitMarked) {
    AGlobal& g = sharedGlobal();
    const Suit entrySuit = g.curSuit;
    const bool defending = isDefenderActing();
    const bool trumpsKnown = trumpsAccountedFor();
    const bool settled = !g.trumpContract || trumpsKnown;
    const Suit led = suitLed();
    const int tricksDone = completedTrickCount();
    SuitMarks marks{};

    if (!defending) {
        // 1. A low card from a doubleton pair suit.
        if (led != kNoSuit && g.curSuit > 0 && g.curSuit != led && g.callLevel < '6' &&
            pickDoubletonPairSuit()) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
        }
        // 2. In a slam the low lead that keeps the entries.
        const bool trumpless =
            (trumpsKnown && partnerLengthIn(g.trumpSuit) == 0) || !g.trumpContract;
        if (led != kNoSuit && g.curSuit > 0 && trumpless &&
            (g.callLevel == '6' || g.callLevel == '7') && opponentsWouldSetWith(1, false) &&
            suitForLowLead()) {
            chooseLowestCardOfSuit();
        }
        // 3. No suit is marked yet.
        suitMarked = 0;
    } else {
        // 4. A defender switches against two voids.
        if (settled && switchSuitAgainstTwoVoids()) playChosenCard(decided);
        // 5. The suit kept after dummy's cover.
        if (stage < 5 && settled && seatTopCardOverDummy()) {
            markMemoSuitAndPlayLow(stage, memoAltSuit, markOut, marks, suitMarked);
        } else {
            suitMarked = 0;
        }
        // 6. Late in the hand a defender plays its lowest card of a suit dummy still holds.
        if (tricksDone > 4 && settled) {
            const std::int32_t held = heldCountOfCurrentSuit();
            const std::int32_t dummyHeld = dummyHeldCount(true);
            bool anyTrue = dummyHeld < held;
            // (when it holds it leaves curSuit on dummy's void suit that the seat holds)
            if (!anyTrue) anyTrue = !firstSuitDummyVoidSeatHolds();
            if (!anyTrue) {
                anyTrue = g.trickPosition > 2 && g.trumpContract && isTrumpSuit(g.curSuit) &&
                          followSuitPlan() && (g.trickPosition == 4 || !lhoMarkInWinnerSuit());
            }
            if (!anyTrue) {
                anyTrue = !trumpsKnown &&
                          (g.trumpContract || suitMarkedOrRestore(restoreSuit, g.curSuit, marks));
            }
            if (anyTrue) {
                if (!g.trumpContract && seatLengthIn(entrySuit) > 0 &&
                    firstSuitDummyVoidSeatHolds()) {
                    g.curSuit = entrySuit;
                }
            } else {
                g.curCardIndex = heldCountOfCurrentSuit();
            }
        }
    }

    if (!defending) {
        const bool eitherHoldsTrump =
            g.trumpContract && (seatLengthIn(g.trumpSuit) > 0 || partnerLengthIn(g.trumpSuit) > 0);
        const bool rules7and8 = !g.trumpContract || (trumpsKnown && !eitherHoldsTrump);
        const bool rule8Only = g.trumpContract && trumpsKnown && eitherHoldsTrump;
        if (rules7and8) {
            // 7. The side's top honours in a short suit, or winners opposite partner's
            // shortness: keep it marked for later.
            if (playedRank(g.curSuit, 1) <= kTen && seatLength() <= 3 &&
                ourSideDealtTopHonours(g.curSuit, false) && cardAfterCountIsLast()) {
                markCurrentSuit(marks, suitMarked, stage < 5);
            } else if (ourSideHoldsTopCards(false) && partnerLength() <= 1 &&
                       ourSideHonoursAllWin() && seatLength() >= 3) {
                markCurrentSuit(marks, suitMarked, stage < 5);
            }
        }
        if (rules7and8 || rule8Only) {
            // 8. An honour doubleton opposite partner's void: unblock to the other hand's ruff.
            if (cardAfterCountIsLast() && seatLength() == 2 && seatRank(1) >= kKing &&
                ourSideHoldsTopCards(false) && pickSuitSeatShortPartnerVoid()) {
                g.curSuit = g.chosenSuit;
                chooseLowestCardOfSuit();
                playChosenCard(decided);
            }
        }
        // 9. A switch to the suit the side has planned.
        if (skipSwitch == 0 && switchSuit > 0 && (!g.trumpContract || trumpsKnown) && stage > 4 &&
            g.curSuit != switchSuit) {
            g.chosenSuit = switchSuit;
            if (seatLengthIn(switchSuit) > 0 && seatHoldsCursorCard() &&
                heldRank(g.curSeat, g.curSuit, g.curCardIndex) < kTen && !sidePlannedChosenSuit() &&
                sidePlannedCurrentSuit()) {
                g.curSuit = switchSuit;
                chooseLowestCardOfSuit();
            }
        }
        // 10. A doubleton with the top cards is kept for the unblock.
        if (stage <= 3 && settled && seatLength() == 2 && ourSideHoldsTopCards(false) &&
            (seatRank(1) + 1 == partnerRank(1) || holdsMasterCard()) &&
            !partnerCanWinElsewhere(false)) {
            markCurrentSuit(marks, suitMarked, true);
        }
    } else {
        // 11. Leading or void: a low card beside the master sequence.
        if ((g.trickPosition == 1 || (led != kNoSuit && seatLengthIn(led) == 0)) &&
            settled && pickShortSuitBesideMasterSequence()) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            playChosenCard(decided);
        }
    }

    // 12. A defender's two-suit ending against a dummy void in the suit: which master to keep.
    if (defending && dummyRankIn(g.curSuit, 1) == kNoCard &&
        !(g.trumpContract && dummyRankIn(g.trumpSuit, 1) != kNoCard)) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (longSuitsPattern(a, b) && (g.curSuit == a || g.curSuit == b) && holdsMasterCard() &&
            !suitCountsAddUp(false)) {
            playInTwoSuitEnding(a, b, entrySuit, tricksDone, decided);
        }
    }

    // 13. Notrump defence: a single card above dummy's top keeps the memo suit.
    if (!g.trumpContract && defending && dummyRankIn(g.curSuit, 1) < seatRank(1) &&
        seatLength() == 1) {
        markMemoSuitAndPlayLow(stage, memoAltSuit, markOut, marks, suitMarked);
    }
    // 14. A defender with the master over dummy's doubleton honour marks the suit as led.
    if (defending && seatHoldsCursorCard() && dummyHeldCount(true) == 2 && holdsMasterCard() &&
        seatLength() <= 2 && dummyRankIn(g.curSuit, 2) < seatRank(2) &&
        dummyRankIn(g.curSuit, 1) >= kQueen &&
        (!g.trumpContract || trumpsKnown || !opponentShowedOutOf(g.curSuit))) {
        clearSuitMarksExceptMemoB(marks);
        g.chosenSuit = g.curSuit;
        markSuitLedBySeat();
        markCurrentSuit(marks, suitMarked, true);
    }

    // 15. Late in the hand, with dummy's doubleton honour over the seat's short holding (or after
    // partner's ace was dropped at trick one), a side suit the seat is long in gives the low card.
    if (defending && tricksDone > 5 && seatHoldsCursorCard() && !isTrumpSuit(g.curSuit) &&
        dummyHeldCount(true) == 2 && (holdsMasterCard() || aceDroppedOnFirstTrick()) &&
        seatLength() <= 2 && dummyRankIn(g.curSuit, 2) != kNoCard &&
        dummyRankIn(g.curSuit, 2) < seatRank(2) &&
        (!g.trumpContract || trumpsKnown || !opponentShowedOutOf(g.curSuit))) {
        const std::int32_t lowSuit = sideSuitForLowCard();
        if (lowSuit != kNoSuit) {
            g.curSuit = lowSuit;
            markMemoSuitAndPlayLow(stage, memoAltSuit, markOut, marks, suitMarked);
        }
    }

    laterRules(defending, led, tricksDone, marks, suitMarked);
    bool kept = false;
    if (!defending) {
        DiscardFrame f;
        f.suitLed = led;
        f.entrySuit = entrySuit;
        f.keySuit = keySuit;
        f.fallbackSuit = fallbackSuit;
        f.restoreSuit = restoreSuit;
        f.stage = stage;
        f.settled = settled;
        discardOnPartnersWinner(f, marks, suitMarked);
        kept = keepLongSuitForLater(f, marks);
    }
    if (!kept) keepLengthOfDummysVoidSuit(defending, settled, led);
    lengthRules(defending, led, tricksDone, stage, marks, suitMarked);
    secondTierEndingRules(defending, settled, led, keySuit, switchSuit, stage, marks,
                          suitMarked);

    // The final step: the cursor card, or the memo suit's low card, or a fallback suit.
    // 1. and 4. Nothing marked and a card at the cursor: it is played with the suit flags.
    if (suitMarked == 0 && seatHoldsCursorCard()) {
        playChosenCardWithSuitFlags(spades, hearts, diamonds, clubs, decided);
        return;
    }
    // 2. The memo suit's lowest card (memoAltSuit's beside a singleton memo suit).
    const Suit memo = g.cardChoiceMemo;
    if (inSuitRange(memo) && seatLengthIn(memo) > 0) {
        g.curSuit = (seatLengthIn(memo) == 1 && memoAltSuit > 0 && seatLengthIn(memoAltSuit) >= 2)
                        ? memoAltSuit
                        : memo;
        chooseLowestCardOfSuit();
        playChosenCardWithSuitFlags(spades, hearts, diamonds, clubs, decided);
        return;
    }
    // 3. In notrump, the fallback suit's or the key suit's lowest card.
    if (!g.trumpContract) {
        Suit fallback = kNoSuit;
        if (fallbackSuit > 0 && seatLengthIn(fallbackSuit) > 0) {
            fallback = fallbackSuit;
        } else if (keySuit > 0 && seatLengthIn(keySuit) > 0) {
            fallback = keySuit;
        }
        if (fallback != kNoSuit) {
            g.curSuit = fallback;
            chooseLowestCardOfSuit();
            playChosenCard(decided);
            return;
        }
    }
    // No rule left a card, and neither the memo suit nor the fallback suits are held (a seat
    // discarding leaves the cursor on the suit led, and a trump contract has no fallback): a
    // seat holding cards still plays, following with its lowest card or else discarding the
    // lowest card of its longest suit. Only a seat without a card is an impossible state.
    const Suit lowSuit = seatLengthIn(led) > 0 ? led : longestHeldSuit();
    if (lowSuit == kNoSuit) {
        g.logicErrorFlag = 1;
        return;
    }
    g.curSuit = lowSuit;
    chooseLowestCardOfSuit();
    playChosenCard(decided);
}
