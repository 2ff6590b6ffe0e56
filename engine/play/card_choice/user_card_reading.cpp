#include "engine/play/card_choice/user_card_reading.h"

#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/user_card_reading_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/seat_action_notes.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool declarerLedTrick() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.contractDeclarer) && g.currentTrick[1].seat == g.contractDeclarer;
}

// Dummy's top card of a suit.
Rank dummyTop(const UserCardReading& r, Suit suit) {
    return heldRank(r.dummy, suit, 1);
}

// South's card following suit is a signal card worth registering.
bool isSignalWhileFollowing(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.suit != r.suitLed || r.position == 1) return false;
    const TheDeckRec& winner = g.trickWinningCard;
    const int played = playedCountOf(r.suit);
    const Suit developing = strictlyLongestSuitByCount();
    const Rank southTop = seatRankIn(r.suit, 1);
    const bool belowSlam = g.callLevel < '6';
    const bool northAce = northIsWinning() && winner.rank == kAce;
    // R2.1 Second or fourth under declarer's lead in the suit being set up: count.
    if (belowSlam && r.tricks < 6 && played < 4 && declarerLedTrick() && winner.suit == r.suit &&
        r.rank < winner.rank && !northIsWinning() && (r.position == 2 || r.position == 4) &&
        r.rank < kQueen && developing == r.suitLed && dummyTop(r, r.suitLed) != kAce &&
        heldRank(r.dummy, r.suitLed, 2) >= kJack) {
        return true;
    }
    // R2.2 Third hand under partner's ace: attitude.
    if (r.tricks < 6 && r.position == 3 && !r.basic && northAce && southTop <= kTen && played < 3) {
        return true;
    }
    // R2.3 The same in a trump contract after the first trick, dummy's queen or ace-jack on top.
    if (r.trumps && !r.basic && r.tricks >= 1 && r.tricks <= 5 && r.position == 3 && northAce &&
        southTop <= kTen && played < 3 &&
        (dummyTop(r, r.suit) == kQueen ||
         (dummyTop(r, r.suit) == kAce && heldRank(r.dummy, r.suit, 2) == kJack))) {
        return true;
    }
    // R2.5 Fourth hand unable to beat an opponent's card while the ace is out: count.
    if (belowSlam && r.tricks < 6 && played < 4 && r.position == 4 && southTop < winner.rank &&
        !northIsWinning() && r.rank < kQueen && !highCardPlayedInSuit(kAce)) {
        return true;
    }
    // R2.6 Second hand holding the master above the winning card with dummy's queen or better.
    if (belowSlam && r.tricks < 6 && played < 4 && r.position == 2 && holdsMasterCard() &&
        southTop > winner.rank && dummyTop(r, r.suit) >= kQueen) {
        return true;
    }
    // R2.6 (Advanced) Second hand in a side suit dummy heads below the ace with the ten fourth,
    // South dealt no ace and no second card as high as the ten.
    if (r.advanced && r.position == 2 && g.currentTrick[1].seat != r.dummy &&
        !isTrumpSuit(r.suit) && g.ewCardChosenFlagB == 0 && played < 2 &&
        dummyTop(r, r.suit) < kAce && heldRank(r.dummy, r.suit, 4) == kTen &&
        seatLengthIn(r.suit) >= 2 && workHandRank(r.suit, 1) < kAce &&
        workHandRank(r.suit, 2) < kTen && winner.rank < kAce) {
        return true;
    }
    // R2.7 Second hand in a side suit while declarer works on another: count.
    return r.trumps && belowSlam && r.tricks < 6 && r.position == 2 && !isTrumpSuit(r.suitLed) &&
           seatLengthIn(r.suit) > 0 && played < 4 && declarerLedTrick() &&
           inSuitRange(developing) && developing != r.suitLed && dummyTop(r, r.suitLed) != kAce &&
           heldRank(r.dummy, r.suitLed, 3) >= kJack;
}

// The card led to a completed trick.
const TheDeckRec& trickLead(int trick) {
    return sharedGlobal().trickHistory[trick][1];
}

}  // namespace

void putCursorOnSouthsCard(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    g.curSuit = r.suit;
    g.curCardIndex = r.slot;
}

bool northIsWinning() {
    return sharedGlobal().trickWinningCard.seat == kNorth;
}

bool southSignalsReversed() {
    return ourConvention("myRevSignF");
}

bool southCardWouldWin(const UserCardReading& r) {
    const TheDeckRec& winner = sharedGlobal().trickWinningCard;
    if (r.position == 1 || winner.rank == kNoCard) return true;
    if (r.suit == winner.suit) return r.rank > winner.rank;
    return r.trumps && r.suit == r.trumpSuit;
}

bool sideLastBidMadeBy(char letter) {
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallLetter] == letter;
}

bool suitNamedInAuctionSuits(Suit suit) {
    const AGlobal& g = sharedGlobal();
    for (int k = 1; k <= 4; ++k) {
        if (g.auctionSuits[k] == suit) return true;
    }
    return false;
}

int bridgeSuitRank(Suit suit) {
    return suit == kSpades     ? 4
           : suit == kHearts   ? 3
           : suit == kDiamonds ? 2
           : suit == kClubs    ? 1
                               : 0;
}

void showSouthsSuit(Suit suit) {
    sharedGlobal().signalSuit = suit;
    recordSeatSuit();
}

Suit suitSouthWouldAskFor(Suit target, bool firstFlag, Flag& signalled) {
    AGlobal& g = sharedGlobal();
    const Suit cursorSuit = g.curSuit;
    const std::int32_t cursorIndex = g.curCardIndex;
    const std::int32_t keptTarget = g.defenceTarget;
    g.defenceTarget = target;
    Flag decided = 0;
    Flag outFlag = 0;
    const bool answered = chooseLeadSuitByRules(firstFlag, decided, outFlag);
    const Suit asked = answered && inSuitRange(g.chosenSuit) ? g.chosenSuit : kNoSuit;
    g.curSuit = cursorSuit;
    g.curCardIndex = cursorIndex;
    g.defenceTarget = keptTarget;
    signalled = outFlag;
    return asked;
}

Suit suitSouthWouldAskFor(Suit target, bool firstFlag) {
    Flag signalled = 0;
    return suitSouthWouldAskFor(target, firstFlag, signalled);
}

// Rules tried one after another, each reading the card when it holds.
void readRulesOneByOne(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    const bool southHoldsTrump = r.trumps && seatLengthIn(r.trumpSuit) > 0;
    const bool firstLead = r.tricks == 0 && r.position == 1;

    // R1 The opening lead: the leader, the suit and the rank are kept for the whole play.
    if (firstLead) {
        g.leaderLetter = 'S';
        g.ledCardSuit = r.suit;
        g.ledCardRank = r.rank;
    }
    // R2 A card following suit that counts as a signal is registered once.
    putCursorOnSouthsCard(r);
    if (isSignalWhileFollowing(r)) noteUserCardSignal();

    // R3 At a doubled slam, South holding the trump ace leads the suit of the plan after
    // opening another: it is the suit South wants back.
    putCursorOnSouthsCard(r);
    if (r.trumps && g.callLevel >= '6' && r.tricks < 5 && r.position == 1 &&
        r.suit == g.defencePlanSuit && g.defencePlanFlag == 0 && g.partnerContractStrain != 0 &&
        g.leadMemo != 0 && g.callBidder == 'D' && g.leaderLetter == 'S' &&
        g.ledCardSuit != g.leadMemo && workHandRank(r.trumpSuit, 1) == kAce) {
        showSouthsSuit(g.defencePlanSuit);
    }

    // R4 Against a six-level contract without an ace, an unbid singleton led asks for the ruff;
    // in any trump contract, so does a singleton led in another suit than South's own bid.
    putCursorOnSouthsCard(r);
    if (r.trumps && g.callLevel == '6' && firstLead && aceCount() == 0 && pickSideSingleton() &&
        !suitNamedInAuctionSuits(g.chosenSuit) && g.auctionLetterPair[1] == 'b' &&
        g.auctionLetterPair[2] == 'b' && southHoldsTrump && r.suit == g.chosenSuit &&
        ourLastBidStrainIndex() != r.suit) {
        showSouthsSuit(r.suit);
    }
    putCursorOnSouthsCard(r);
    if (r.trumps && sideLastBidMadeBy('S') && firstLead && pickSideSingleton() &&
        g.chosenSuit == r.suit && ourLastBidStrainIndex() != r.suit && southHoldsTrump) {
        showSouthsSuit(r.suit);
        rememberLeadRankBySeatAndSuit();
    }

    // R5 Leading the suit of the first two tricks again at the third, low, from length or in
    // North's suit: South asks for the ruff of its void suit that dummy holds and nobody played.
    putCursorOnSouthsCard(r);
    if (!r.basic && r.trumps && r.tricks == 2 && g.lastTrickWinner.suit != r.trumpSuit &&
        inSuitRange(trickLead(1).suit) && trickLead(1).suit == trickLead(2).suit &&
        r.position == 1) {
        const Rank northFirst = g.signalCardTable[kNorth][r.suit][1].rank;
        const Rank northSecond = g.signalCardTable[kNorth][r.suit][2].rank;
        const bool asked =
            r.suit == partnerRecordedSuit() ||
            (workHandLength(r.suit) >= 5 && northSecond < northFirst && northSecond != kNoCard);
        if (asked && r.rank < kQueen && southHoldsTrump && pickSideSuitSeatIsVoidIn() &&
            holdingLength(r.dummy, g.chosenSuit) > 0 && playedCountOf(g.chosenSuit) == 0 &&
            !partnerTrumpMark()) {
            showSouthsSuit(g.chosenSuit);
        }
    }

    // R6 The opening lead in the opponents' conventional first strain, short in trumps: with
    // dummy long there, the suit is South's.
    putCursorOnSouthsCard(r);
    const char theirFirst = theirSavedCallA(kCallStrain);
    if (!r.basic && r.trumps && firstLead && strainIndex(theirFirst) == r.suit &&
        seatLengthIn(r.trumpSuit) <= 2 && seatRankIn(r.trumpSuit, 1) < kAce && g.callLevel < '5' &&
        theirHighestSuitBid() != 'b') {
        const char theirHighest = theirHighestSuitBid();
        const bool conventional =
            (theirFirst == theirLastBid(kCallStrain) && theirFirst != theirHighest) ||
            (theirFirst == theirSavedCallD(kCallStrain) && theirHighest != theirFirst);
        if (conventional && holdingLength(r.dummy, r.suit) >= 4) showSouthsSuit(r.suit);
    }

    // R7 Leading partner's suit with a low card asks for a switch.
    putCursorOnSouthsCard(r);
    if (!r.basic && r.position == 1 && partnerRecordedSuit() == r.suit && r.rank < kQueen &&
        g.trickWinningCard.suit != r.suit) {
        const std::int32_t switchSuit = pickHonourSuitForSwitch();
        if (inSuitRange(switchSuit)) showSouthsSuit(switchSuit);
    }

    // R8 Third hand with the ace behind North's winning king: South's singleton ace elsewhere,
    // where dummy holds two or more, is the suit it wants.
    putCursorOnSouthsCard(r);
    if (r.trumps && r.position == 3 && r.tricks == 0 && seatLengthIn(r.suitLed) > 0 &&
        northIsWinning() && g.trickWinningCard.rank == kKing && seatRankIn(r.suit, 1) == kAce &&
        seatLengthIn(r.suit) >= 2 && holdingLength(r.dummy, r.suit) > 0 && pickSideSingleton() &&
        workHandRank(g.chosenSuit, 1) == kAce && g.chosenSuit != r.suit &&
        holdingLength(r.dummy, g.chosenSuit) >= 2) {
        showSouthsSuit(g.chosenSuit);
    }

    // R9 A middle card discarded under North's high winner from five or more headed by the
    // ace, dummy holding one and long in another suit, South with good trumps: South's suit.
    putCursorOnSouthsCard(r);
    if (r.trumps && r.position == 3 && r.tricks < 5 && workHandLength(r.trumpSuit) >= 3 &&
        workHandRank(r.trumpSuit, 2) >= kTen && playedCountOf(r.trumpSuit) == 0 &&
        seatLengthIn(r.suitLed) == 0 && northIsWinning() && g.trickWinningCard.rank >= kQueen &&
        g.trickWinningCard.suit != r.trumpSuit && r.rank >= 6 && r.rank <= kJack &&
        seatLengthIn(r.suit) >= 5 && playedCountOf(r.suit) == 0 && seatRankIn(r.suit, 1) == kAce &&
        holdingLength(r.dummy, r.suit) == 1 && inSuitRange(g.countedLongestSuit) &&
        g.countedLongestSuit != r.trumpSuit && dummyOriginalLengthOf(g.countedLongestSuit) >= 5) {
        showSouthsSuit(r.suit);
    }

    // R10 Third hand under partner's winning king, dummy void: the king under dummy's ace-jack.
    putCursorOnSouthsCard(r);
    if (r.advanced && r.trumps && r.tricks == 0 && r.position == 3 && !isTrumpSuit(r.suitLed) &&
        northIsWinning() && g.trickWinningCard.rank == kKing && seatRankIn(r.suitLed, 1) < kQueen &&
        holdingLength(r.dummy, r.suitLed) == 0) {
        const std::int32_t kingSuit = findSuitKingUnderDummyAce();
        if (inSuitRange(kingSuit)) showSouthsSuit(kingSuit);
    }

    // R11 Third hand at the first trick, partner's low lead level with the two and dummy down
    // to the two: with no honour of its own there and a suit to run, South's lead is shown.
    putCursorOnSouthsCard(r);
    if (!r.basic && r.trumps && r.position == 3 && r.tricks == 0 && !isTrumpSuit(r.suitLed)) {
        const bool ledTheTwo = r.ledRank == 1;
        const bool levelWithTheTwo =
            dummyTop(r, r.suitLed) == 1 && holdsMasterCard() && isEquivalentCard(r.ledRank, 1);
        if ((ledTheTwo || levelWithTheTwo) && seatRankIn(r.suit, 1) < kQueen &&
            findSuitWithMasterForPlay(kNoSuit) > 0) {
            r.scratch = recordSuitSouthWouldLead();
        }
    }

    // R12 Second hand at the second trick with the master of its suit over dummy, North showing
    // a suit South holds and South keeping a trump: the suit of South's opening lead, where it
    // is now void, is the suit wanted for the ruff.
    putCursorOnSouthsCard(r);
    if (r.trumps && r.position == 2 && r.tricks == 1 &&
        seatRankIn(r.trumpSuit, r.suit == r.trumpSuit ? 2 : 1) != kNoCard &&
        inSuitRange(partnerRecordedSuit()) && seatLengthIn(partnerRecordedSuit()) > 0 &&
        holdsMasterCard() && dummyTop(r, r.suit) < seatRankIn(r.suit, 1) &&
        pickSideSuitSeatIsVoidIn() && g.chosenSuit == g.ledCardSuit && g.leaderLetter == 'S') {
        showSouthsSuit(g.ledCardSuit);
    }

    // R13 The second card of touching honours led through dummy shows the ace elsewhere.
    putCursorOnSouthsCard(r);
    if (!r.basic && r.trumps && r.position == 1 && r.slot == 2 &&
        seatRankIn(r.suit, 1) == seatRankIn(r.suit, 2) + 1 &&
        (holdingLength(r.dummy, r.suit) >= 2 || holdingLength(r.dummy, r.trumpSuit) == 0) &&
        holdsMasterCard()) {
        g.chosenSuit = r.suit;
        showSouthsSuit(findAceSuitAgainstDummy());
    }

    if (r.basic) return;
    // R14 South's lead from four or more after their one-level bid in a new strain, their first
    // suit agreed: the card's rank shows which ace South holds.
    putCursorOnSouthsCard(r);
    explainBidMeaning();
    putCursorOnSouthsCard(r);
    const char theirStrain = theirLastBid(kCallStrain);
    if (r.trumps && firstLead && r.suit != r.trumpSuit && theirLastBid(kCallLevel) == '1' &&
        theirStrain != theirFirst && theirStrain != g.callStrain &&
        theirFirst == theirSavedCallD(kCallStrain) && aceCount() > 0 && seatLengthIn(r.suit) >= 4) {
        readSuitPreferenceAfterTheirBid();
    }

    // R15 A trump at the first trick of a low doubled contract starts a trump-lead defence.
    putCursorOnSouthsCard(r);
    if (r.trumps && r.tricks == 0 && r.suitLed == r.trumpSuit && r.suit == r.trumpSuit &&
        ((r.position == 3 && sideLastBidMadeBy('N')) ||
         (r.position == 1 && sideLastBidMadeBy('S'))) &&
        g.callBidder == 'D' && g.callLevel < '3') {
        g.defencePlanSuit = r.trumpSuit;
        g.defencePlanSeat = r.position == 3 ? kSouth : kNorth;
        g.leadMemo = r.trumpSuit;
    }

    // R16 The opening lead against their four or five, their first and fourth calls in one
    // strain other than the contract's and their last bid in the contract strain by the
    // right-hand opponent, South with the trump ace, four of their strain and two aces: South's
    // lead is shown.
    putCursorOnSouthsCard(r);
    const char theirFourth = theirSavedCallD(kCallStrain);
    if (firstLead && r.trumps && (g.callLevel == '4' || g.callLevel == '5') &&
        theirFirst != g.callStrain && theirFirst == theirFourth &&
        workHandRank(r.trumpSuit, 1) == kAce && workHandLength(strainIndex(theirFourth)) >= 4 &&
        theirLastBid(kCallStrain) == g.callStrain && lastOpponentBidByRho() && aceCount() >= 2) {
        r.scratch = recordSuitSouthWouldLead();
    }

    // R17 South's suit led again after its opening queen, the jack now on top under dummy's
    // king-headed holding with the ace still out, South dealt five or more and short in trumps,
    // with a suit to run: South's lead is shown, and South is to go on with its suit.
    putCursorOnSouthsCard(r);
    if (r.position == 1 && r.tricks == 1 && r.trumps && g.leaderLetter == 'S' &&
        g.ledCardSuit == r.suit && g.ledCardRank == kQueen && partnerRecordedSuit() == kNoSuit &&
        workHandLength(r.trumpSuit) < 3 && holdingLength(r.dummy, r.suit) >= 2 &&
        dummyTop(r, r.suit) == kKing && !highCardPlayedInSuit(kAce) &&
        seatRankIn(r.suit, 1) == kJack && workHandLength(r.suit) >= 5 &&
        findSuitWithMasterForPlay(r.scratch) > 0) {
        r.scratch = recordSuitSouthWouldLead();
        g.defencePlanSuit = r.suit;
        g.defencePlanSeat = kSouth;
        g.defencePlanFlag = 1;
    }

    // R18 Third hand at trick two after North's lead, holding the master of its own suit.
    putCursorOnSouthsCard(r);
    if (r.trumps && r.tricks == 1 && r.position == 3 && g.leaderLetter == 'N' &&
        holdingLength(r.dummy, g.ledCardSuit) > 0 && g.ledCardSuit != r.scratch &&
        inSuitRange(seatRecordedSuit()) && holdsMasterCard()) {
        g.defenceTarget = seatRecordedSuit();
        g.signalSuit = 0;
        recordSeatSuit();
    }

    // R19 A discard from a low side suit South can spare: the suit to aim at, or its count shown.
    putCursorOnSouthsCard(r);
    if ((r.position == 2 || r.position == 4) && !southHoldsTrump && !northIsWinning() &&
        pickLowSideSuitToPlay()) {
        const Suit low = g.chosenSuit;
        const bool discarding =
            seatLengthIn(r.suitLed) == 0 || (r.suitLed == low && playedCountOf(low) < 8);
        if (discarding && r.suit == low) {
            if (playedCountOf(low) == 0) {
                g.defenceTarget = low;
            } else {
                Flag shown = 0;
                playChosenSuitLowOrTop(shown);
            }
        }
    }
}

void readUserCardPlay() {
    AGlobal& g = sharedGlobal();
    const Suit cursorSuit = g.curSuit;
    const std::int32_t cursorIndex = g.curCardIndex;
    actAsSouth();
    // South's dealt hand, its suit lengths too: the tests of the hand's shape read South's.
    loadHandForEvaluation();
    countDealtSuitLengths();
    g.bidderSeat = g.curSeat;
    g.actingLetter = 'S';

    UserCardReading r;
    r.defending = isDefenderActing();
    r.basic = g.levelBasic != 0;
    r.advanced = g.levelAdvanced != 0;
    r.trumps = g.trumpContract != 0 && inSuitRange(g.trumpSuit);
    r.trumpSuit = r.trumps ? g.trumpSuit : kNoSuit;
    r.tricks = completedTrickCount();
    r.position = g.trickPosition;
    r.suit = cursorSuit;
    r.slot = cursorIndex;
    r.rank = heldRank(g.curSeat, cursorSuit, cursorIndex);
    r.suitLed = r.position > 1 ? g.currentTrick[1].suit : cursorSuit;
    r.ledRank = r.position > 1 ? g.currentTrick[1].rank : r.rank;
    r.dummy = dummySeat();

    if (!r.defending && r.tricks == 0 && g.currentTrick[1].seat != r.dummy) {
        computeCombinedSuitLengths();
    }
    if (r.rank != kNoCard) {
        if (r.defending) {
            readRulesOneByOne(r);
            if (!r.basic) {
                readInferenceChain(r);
                readLaterDefenceRules(r);
            }
        }
        readClosingRules(r);
    }
    g.curSuit = cursorSuit;
    g.curCardIndex = cursorIndex;
    g.replayState = 0;
    g.penaltyCardState = 0;
    g.userCardClickMark = 0;
    hintRequest();
}

std::int32_t recordSuitSouthWouldLead() {
    AGlobal& g = sharedGlobal();
    const Suit southSuit = g.curSuit;
    const Suit asked = suitSouthWouldAskFor(g.ledCardSuit, true);
    if (inSuitRange(asked)) {
        const Seat dummy = dummySeat();
        if (holdingLength(dummy, asked) > 0 ||
            (g.trumpContract && holdingLength(dummy, g.trumpSuit) == 0)) {
            showSouthsSuit(asked);
        }
    }
    return southSuit;
}

bool signalCardsOrderTest(bool highLow, std::int32_t k) {
    const AGlobal& g = sharedGlobal();
    // The suit led: the trick's first card, or, when the seat itself leads (the trick still
    // empty while its card is read), the suit of that card under the cursor.
    const Suit suit = inSuitRange(g.currentTrick[1].suit) ? g.currentTrick[1].suit : g.curSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    const Rank first = g.playNoteTable[g.curSeat][suit][1].rank;
    const Rank second = g.playNoteTable[g.curSeat][suit][2].rank;
    // Slots beyond the three noted cards read as no card.
    const Rank atK = k >= 1 && k <= 3 ? g.playNoteTable[g.curSeat][suit][k].rank : kNoCard;
    if (highLow) return second < first && first < atK && second < atK;
    return first < second && atK < first && atK < second;
}

void readSuitPreferenceAfterTheirBid() {
    AGlobal& g = sharedGlobal();
    const Rank rank = heldRank(g.curSeat, g.curSuit, g.curCardIndex);
    const auto dealtAce = [&g](Suit suit) { return g.workHand[suit][1].rank == kAce; };
    Suit shown = kNoSuit;
    switch (theirSavedCallA(kCallStrain)) {
        case 'c':
            if (rank >= 6 && dealtAce(kSpades))
                shown = kSpades;
            else if (rank <= 5 && dealtAce(kHearts))
                shown = kHearts;
            break;
        case 'd':
            if (rank >= 6 && dealtAce(kSpades))
                shown = kSpades;
            else if (rank <= 5 && dealtAce(kClubs))
                shown = kClubs;
            break;
        case 'h':
            if (rank >= 6 && dealtAce(kDiamonds)) shown = kDiamonds;
            break;
        default:
            break;
    }
    if (shown == kNoSuit) return;
    showSouthsSuit(shown);
}
