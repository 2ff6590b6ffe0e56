// The defender's third-hand rules that end the sequence: beating dummy's card, dummy void in
// the suit led, and the plays against dummy's honours.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/defence_support_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

using namespace third_hand;

bool notrumpOrDummyTrumpless(const DefenderThirdState& d) {
    return !trumpContract() || holdingLength(dummySeat(), d.trumps) == 0;
}
void notePlan(Suit suit, Flag flag) {
    AGlobal& g = sharedGlobal();
    g.defencePlanSuit = suit;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = flag;
}
// The card at a slot, recorded as the trick's winner; decided.
void recordSlot(int slot, Flag& decided) {
    sharedGlobal().curCardIndex = slot;
    recordCardToPlay();
    decided = 1;
}

// Rules 65 to 71: partner's card against dummy, and dummy void in the suit led.
bool dummyVoidRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    // 65. Our top card just below partner's: play low under it.
    lowestBeatingCardOfActingSeat();
    if (partnerWinning() && seatRankIn(d.led, 1) == w - 1 && seatLengthIn(d.led) >= 2) {
        playWinningOrLow(decided);
        return true;
    }
    const bool dummyVoid = !dummyHolds(d.led);
    // 66. Second trick, our queen led and partner's ten holds with dummy void: overtake.
    if (d.tricks == 1 && partnerWinning() && w == kTen && workHandRank(cur, 3) == kJack &&
        g.ledCardRank == kQueen && g.ledCardSuit == cur && leaderMadeOpeningLead() &&
        seatRankIn(d.led, 2) >= kJack && canBeat() && dummyVoid && !trumpContract()) {
        playWinningOrLow(decided);
        return true;
    }
    // 67. Dummy void and unable to ruff: overtake with our second card and keep the lead.
    if (partnerWinning() && seatRankIn(d.led, 2) > w && canBeat() && dummyVoid &&
        notrumpOrDummyTrumpless(d)) {
        notePlan(cur, g.defencePlanFlag);
        recordSlot(2, decided);
        return true;
    }
    // 68. Dummy void and unable to ruff, partner winning: low.
    if (partnerWinning() && dummyVoid && notrumpOrDummyTrumpless(d)) {
        playWinningOrLow(decided);
        return true;
    }
    // 69. Notrump over their one-level minor and our 1NT: win with the second card of a major.
    if (!trumpContract() && (cur == kSpades || cur == kHearts) && seatRank(2) >= kTen &&
        seatRank(2) > w && workHandLength(cur) == 4 && workHandRank(cur, 3) <= kEight &&
        !partnerWinning() && ledRank() <= kSixRank && !dummyHolds(cur) &&
        playedRank(cur, 2) >= kTen && playedCountOf(cur) == 6 && d.theirLevel == '1' &&
        (d.theirStrain == 'c' || d.theirStrain == 'd') && theirSavedCallA(2) == 't' &&
        holdsMasterCard()) {
        notePlan(cur, 0);
        recordSlot(2, decided);
        return true;
    }
    // 70. Declarer winning, dummy void and unable to ruff: win cheaply.
    if (!partnerWinning() && dummyVoid && notrumpOrDummyTrumpless(d)) {
        playChosenIfFlagged(decided);
        return true;
    }
    // 71. We cannot beat the card, or dummy's singleton is above us: low.
    if (seatRankIn(d.led, 1) < w ||
        (dummyLength(d.led) == 1 && seatRankIn(d.led, 1) < dummyRankIn(d.led, 1))) {
        playWinningOrLow(decided);
        return true;
    }
    return false;
}

// Rules 72 to 78: trump length, ace-queen over dummy, our long suit's count.
bool aceQueenRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    // 72.1 Four trumps and a short holding under dummy's top card: the card is the suit-led
    // chooser's.
    // 72.2 King doubleton over dummy's queen early in a side suit: the same.
    if ((g.levelAdvanced && trumpContract() && canBeat() && seatLengthIn(d.trumps) >= 4 &&
         seatLengthIn(d.led) <= 2 && seatRankIn(d.led, 1) < dummyRankIn(d.led, 1)) ||
        (canBeat() && cur != d.trumps && seatRankIn(d.led, 1) == kKing &&
         playedCountOf(d.led) < 4 && seatLengthIn(d.led) == 2 && dummyRankIn(d.led, 1) == kQueen)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 73. Four trumps: take the trick with the top card and force declarer.
    if (g.levelAdvanced && trumpContract() && canBeat() && seatLengthIn(d.trumps) >= 4 &&
        seatLengthIn(d.led) > 0) {
        g.curCardIndex = 1;
        commit(decided);
        return true;
    }
    // 74. Ace-queen over dummy's low cards, partner's jack winning: win or play low.
    if (partnerWinning() && seatRank(3) != kTen) {
        Rank limit = kNoCard;
        if (w == kJack) {
            limit = kJack;
        } else if (highCardPlayedInSuit(kJack)) {
            limit = w;
        }
        const int played = playedCountOf(cur);
        if (limit != kNoCard && dummyRankIn(cur, 1) < limit && seatRank(1) == kAce &&
            seatRank(2) == kQueen &&
            ((played < 7 && dummyLength(cur) >= 2) || (played < 3 && dummyLength(cur) >= 3))) {
            playWinningOrLow(decided);
            return true;
        }
    }
    // 75. Early, ace-queen with dummy's king elsewhere: the queen, and come back later.
    if (trumpContract() && d.tricks <= 2 && partnerWinning() && w >= kNine && w != kKing &&
        seatRank(1) == kAce && seatRank(2) == kQueen && dummyRankIn(cur, 1) != kKing &&
        dummyLength(cur) >= 2) {
        notePlan(cur, g.defencePlanFlag);
        recordSlot(2, decided);
        return true;
    }
    // 76. Notrump, our long suit from a low lead, partner's card holds: unblock by count.
    if (!trumpContract() && leaderMadeOpeningLead() && g.ledCardRank <= kSixRank &&
        playedCountOf(cur) == 6 && workHandRank(cur, 2) >= kTen && workHandLength(cur) >= 5 &&
        dummyLength(cur) <= 1 && partnerCardHoldsOverDummy() &&
        findSuitWithMasterForPlay(cur) != 0) {
        decided = 1;
        g.defencePlanFlag = 1;
        if (seatRank(2) > w) {
            g.curCardIndex = 2;
        } else if (seatRank(1) == kAce && seatRank(2) <= kTen && dummyRankIn(cur, 1) <= kTen &&
                   playedRank(cur, 2) >= kJack && playedCountOf(cur) < 7) {
            g.curCardIndex = seatLength();
        } else if (seatRank(1) == kAce) {
            g.curCardIndex = 1;
            g.defencePlanFlag = 0;
        } else if (seatRank(g.curCardIndex) == kNoCard) {
            // The card at the cursor stays, but only when it is one we hold: a cursor past our
            // cards of the suit takes the lowest instead, so no card we cannot play is named.
            g.curCardIndex = seatLength();
        }
        g.defencePlanSuit = cur;
        g.defencePlanSeat = g.curSeat;
        recordCardToPlay();
        return true;
    }
    // 77. Partner's card holds: low.
    if (partnerCardHoldsOverDummy()) {
        playWinningOrLow(decided);
        return true;
    }
    // 78. Second trick in notrump, our master over dummy's low singleton.
    if (d.tricks == 1 && !partnerWinning() && !trumpContract() && holdsMasterCard() &&
        dummyLength(d.led) == 1 && dummyRankIn(d.led, 1) <= kSeven &&
        workHandLength(d.led) == 5 && workHandRank(d.led, 3) >= kEight && ledRank() >= kNine &&
        playedRank(cur, 2) >= kQueen) {
        if (seatLength() >= 4 && seatRank(2) == kNine && playedRank(cur, 4) == kTen) {
            playChosenIfFlagged(decided);
        } else {
            playWinningOrLow(decided);
        }
        return true;
    }
    return false;
}

// 79.7's play: win or low, or with normal signals the second card.
void playWinningOrSecond(Flag& decided) {
    playWinningOrLow(decided);
    if (!ourConvention("myRevSignF")) sharedGlobal().curCardIndex = 2;
}

// Rule 79: a card beats both the winning card and dummy's top card.
bool beatDummyRule(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    if (!lowestBeatingCardOfActingSeat() || !canBeat() || !dummyHolds(d.led)) return false;
    const std::int32_t found = g.chosenCardIndex;
    decided = 1;
    const int played = playedCountOf(cur);
    // 79.1 Early in a trump contract, a two led into dummy's length: cash the ace.
    if (trumpContract() && d.tricks <= 3 && cur != d.trumps && seatRank(1) == kAce &&
        seatLength() <= 2 && seatLengthIn(d.trumps) > 0 && found >= 2 && ledRank() == kTwo &&
        dummyLength(cur) >= 3) {
        recordSlot(1, decided);
        return true;
    }
    // 79.2 Partner's count says declarer's singleton honour falls: win or low. Partner's first
    // signal card sits in the first slot of the signal table. An empty slot is no signal:
    // partner has shown nothing in the suit, so it counts neither as a low card nor a middle one.
    const Rank partnerSignal = g.signalCardTable[partner()][cur][1].rank;
    const bool countShown = ourConvention("myRevSignF")
                                ? partnerSignal != kNoCard && partnerSignal <= kFiveRank
                                : partnerSignal >= kSixRank && partnerSignal <= kJack;
    if (notrumpOrCounted(d) && workHandLength(cur) == 5 && workHandRank(cur, 2) <= kNine &&
        holdsMasterCard() && seatRank(1) > w && played >= 4 && played <= 7 && countShown &&
        dummyLength(cur) == 1 && dummyRankIn(cur, 1) >= kTen && w >= kTen && !partnerWinning()) {
        playWinningOrLow(decided);
        updateTrickWinner();
        return true;
    }
    // 79.3 The ace over dummy's singleton: win with the second card, keep the ace.
    if ((notrumpOrCounted(d) || holdingLength(dummySeat(), d.trumps) == 0) &&
        seatRank(1) == kAce && dummyLength(cur) <= 1 && seatRank(2) > w &&
        seatRank(2) > dummyRankIn(cur, 1)) {
        recordSlot(2, decided);
        return true;
    }
    // 79.4 Notrump, our low lead and two high cards: cash the top.
    if (!trumpContract() && leaderMadeOpeningLead() && g.ledCardRank <= kSixRank &&
        seatRank(2) >= kQueen && seatLength() <= 4 && played >= 6 && dummyLength(cur) <= 1 &&
        holdsMasterCard() && seatRank(1) > w && !isAuctionSuit(cur)) {
        recordSlot(1, decided);
        return true;
    }
    // 79.5 Early, our queen lead and partner's middle card: the second card keeps the ace.
    const TheDeckRec& secondPlayed = g.suitCardsOut[cur][2];
    if (trumpContract() && d.tricks <= 2 && leaderMadeOpeningLead() && g.ledCardRank == kQueen &&
        g.ledCardSuit != d.trumps && secondPlayed.rank >= kSeven && secondPlayed.rank <= kNine &&
        secondPlayed.seat == partner() && played < 3 && !trickRuffed(d) && seatRank(1) == kAce &&
        dummyRankIn(cur, 1) < g.currentTrick[2].rank && seatRank(2) >= kSixRank &&
        seatRank(2) <= kNine && dummyOriginalLength() >= 3) {
        g.curCardIndex = 2;
        updateTrickWinner();
        return true;
    }
    // 79.6 Our long suit led low with equal top cards: cash the top and lead it again.
    const Suit opening = g.ledCardSuit;
    if (leaderMadeOpeningLead() && opening == cur && ledRank() <= kFiveRank &&
        dummyLength(opening) <= 1 && workHandLength(opening) >= 5 &&
        (g.currentTrick[2].rank >= kJack || dummyRankIn(opening, 1) >= kJack) &&
        notrumpOrCounted(d) && holdsMasterCard() && isEquivalentCard(seatRank(1), seatRank(2))) {
        recordSlot(1, decided);
        g.leadMemo = cur;
        notePlan(cur, 1);
        return true;
    }
    // 79.7 Partner's jack, our dealt ace third, declarer's partner bid: win or low.
    if (partnerWinning() && w == kJack && played < 3 && workHandRank(cur, 1) == kAce &&
        cur != d.trumps && dummyLength(d.led) >= 2 && dummyLength(d.led) <= 3 &&
        dummyRankIn(d.led, 1) <= kQueen && workHandLength(d.led) == 3 &&
        workHandRank(d.led, 2) <= kTen && lastOpponentBidByRho()) {
        playWinningOrSecond(decided);
        return true;
    }
    // 79.8 The same at the third trick with a target suit and our ace fourth.
    const Rank dummyTop = dummyRankIn(d.led, 1);
    if (partnerWinning() && w == kJack && d.tricks == 2 && g.callLevel < '6' &&
        g.defenceTarget != 0 && played < 3 && workHandRank(cur, 1) == kAce &&
        dummyLength(d.led) >= 2 && (dummyTop == kQueen || dummyTop == kKing) &&
        workHandLength(d.led) == 4 && workHandRank(d.led, 2) == kTen && lastOpponentBidByLho() &&
        !isAuctionSuit(cur)) {
        playWinningOrSecond(decided);
        return true;
    }
    // 79.9 The cheapest card over both.
    recordSlot(found, decided);
    return true;
}

// Rules 80 to 86: against dummy's honours.
bool dummyHonourRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    if (partnerWinning()) {
        // 80.1 Dummy's master just above us: win or low.
        if (canBeat() && playedCountOf(cur) < 4 && dummyMasterJustAboveUs()) {
            playWinningOrLow(decided);
            return true;
        }
        // 80.2 Dummy can beat partner but our second card sits over dummy's second.
        const Rank second = seatRankIn(d.led, 2);
        if (w < dummyRankIn(d.led, 1) && canBeat() && second > dummyRankIn(d.led, 2) &&
            second > w) {
            decided = 1;
            g.curCardIndex = seatLength() >= 3 && dummyRankIn(cur, 2) < w ? 3 : 2;
            updateTrickWinner();
            return true;
        }
    }
    // 81.1 Our queen doubleton under dummy's ace-king: the card is the suit-led chooser's.
    // 81.2 Our jack against dummy's king-ten in its shortest side suit after the ace has gone,
    // the opponents having bid at the two level or higher: the same.
    const bool opponentsHigh = opponentsShowedTwoLevelOrHigher();
    if ((dummyRankIn(cur, 2) == kKing && seatRank(1) == kQueen && seatLength() <= 2) ||
        (canBeat() && (notrumpOrCounted(d) || !lhoMarkInWinnerSuit()) &&
         d.led == shortestSuitNotTrump() && dummyRankIn(d.led, 1) == kKing &&
         dummyRankIn(d.led, 2) == kTen && seatRankIn(d.led, 1) == kJack &&
         playedRank(d.led, 1) == kAce && w != kAce && !trickRuffed(d) && opponentsHigh)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 82. Our second card between partner's and dummy's lowest: win with the cheapest.
    if (g.levelAdvanced && canBeat() && (notrumpOrCounted(d) || !lhoMarkInWinnerSuit()) &&
        dummyHolds(d.led)) {
        const Rank second = seatRankIn(d.led, 2);
        if (second < dummyRankIn(d.led, dummyLength(d.led)) && second > w &&
            findCardAboveWinner(false)) {
            decided = 1;
            g.curCardIndex = g.chosenCardIndex;
            updateTrickWinner();
            g.chosenSuit = cur;
            markSuitLedBySeat();
            return true;
        }
    }
    // 83. A card over the winner and dummy's second card: win with it.
    if (findCardAboveWinner(true) && !partnerWinning() && canBeat()) {
        decided = 1;
        recordSlot(g.chosenCardIndex, decided);
        return true;
    }
    // 84. Dummy's master over partner's card, its second below: low.
    if (dummyRankIn(cur, 2) < w && partnerWinning() && dummyHoldsMaster()) {
        playWinningOrLow(decided);
        return true;
    }
    // 85. Dummy's touching masters over our card: low.
    if (canBeat() && partnerWinning() && dummyHoldsMaster() &&
        dummyRankIn(cur, 1) == dummyRankIn(cur, 2) + 1 && dummyRankIn(cur, 3) < w) {
        playWinningOrLow(decided);
        return true;
    }
    // 86. Our queen under dummy's king with the ace out: low; otherwise the card is the
    // suit-led chooser's.
    if (dummyRankIn(cur, 2) < w && partnerWinning() && dummyRankIn(cur, 1) == kKing &&
        seatRank(1) == kQueen && !highCardPlayedInSuit(kAce) && playedCountOf(cur) < 7) {
        playWinningOrLow(decided);
        return true;
    }
    chooseCardInSuitLed(decided);
    return true;
}

}  // namespace

bool defenderLastRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (dummyVoidRules(d, decided)) return true;
    if (aceQueenRules(d, decided)) return true;
    if (beatDummyRule(d, decided)) return true;
    return dummyHonourRules(d, decided);
}
