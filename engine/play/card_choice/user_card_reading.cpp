#include "engine/play/card_choice/user_card_reading.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/seat_action_notes.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The working values of one reading.
struct Reading {
    bool defending = false;
    int tricks = 0;  // completed tricks (N)
    Suit suitLed = kNoSuit;
    Seat dummy = kNoSeat;
    Suit suit = kNoSuit;  // South's suit, the card's
    Rank rank = kNoCard;  // the card's rank
    int position = 0;
    Suit scratch = kNoSuit;  // South's suit once a rule asked for South's lead; R24 keeps the
                             // previous defence target in it
};

bool reversedSignals() {
    return ourConvention("myRevSignF");
}

bool northWinning() {
    return sharedGlobal().trickWinningCard.seat == kNorth;
}

bool declarerLedTrick() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.contractDeclarer) && g.currentTrick[1].seat == g.contractDeclarer;
}

// Bridge rank of a suit: clubs lowest, spades highest.
int suitRankOrder(Suit suit) {
    return suit == kSpades ? 4 : suit == kHearts ? 3 : suit == kDiamonds ? 2 : suit == kClubs ? 1 : 0;
}

// Asks the defence's lead-suit rules for the suit South would have partner play, with the
// target suit set for the call; the cursor and the target are kept. 0 when none. signalled
// tells whether the rules would have shown the suit by a suit-preference card (dry run).
Suit suitSouthWouldAskFor(Suit target, bool dryRun, Flag& signalled) {
    AGlobal& g = sharedGlobal();
    const Suit cursorSuit = g.curSuit;
    const std::int32_t cursorIndex = g.curCardIndex;
    const std::int32_t keptTarget = g.defenceTarget;
    g.defenceTarget = target;
    Flag decided = 0;
    Flag outFlag = 0;
    const bool answered = chooseLeadSuitByRules(dryRun, decided, outFlag);
    const Suit asked = answered && inSuitRange(g.chosenSuit) ? g.chosenSuit : kNoSuit;
    g.curSuit = cursorSuit;
    g.curCardIndex = cursorIndex;
    g.defenceTarget = keptTarget;
    signalled = outFlag;
    return asked;
}

Suit suitSouthWouldAskFor(Suit target, bool dryRun) {
    Flag signalled = 0;
    return suitSouthWouldAskFor(target, dryRun, signalled);
}

// South's card following suit is a signal card worth registering.
bool isSignalWhileFollowing(const Reading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.suit != r.suitLed || r.position == 1) return false;
    const bool basic = g.levelBasic != 0;
    const TheDeckRec& winner = g.trickWinningCard;
    const int played = playedCountOf(r.suit);
    const Suit developing = dummyStrictlyLongestSuit();
    // Second or fourth under declarer's lead in the suit being set up: count.
    if (g.callLevel < '6' && r.tricks < 6 && played < 4 && declarerLedTrick() &&
        winner.suit == r.suit && r.rank < winner.rank && !northWinning() &&
        (r.position == 2 || r.position == 4) && r.rank < kQueen && developing == r.suitLed &&
        dummyRankIn(r.suitLed, 1) != kAce && dummyRankIn(r.suitLed, 2) >= kJack) {
        return true;
    }
    // Second hand in a side suit while declarer works on another: count.
    if (g.trumpContract && g.callLevel < '6' && r.tricks < 6 && r.position == 2 &&
        !isTrumpSuit(r.suitLed) && played < 4 && declarerLedTrick() && inSuitRange(developing) &&
        developing != r.suitLed && dummyRankIn(r.suitLed, 1) != kAce &&
        dummyRankIn(r.suitLed, 3) >= kJack) {
        return true;
    }
    // Third hand under partner's ace: attitude.
    if (r.tricks < 6 && r.position == 3 && !basic && northWinning() && winner.rank == kAce &&
        seatRankIn(r.suit, 1) <= kTen && playedCountOf(r.suit) < 3) {
        return true;
    }
    // Fourth hand unable to beat an opponent's card while the ace is out: count.
    return g.callLevel < '6' && r.tricks < 6 && playedCountOf(r.suit) < 4 && r.position == 4 &&
           seatRankIn(r.suit, 1) < winner.rank && winner.suit == r.suit && !northWinning() &&
           r.rank < kQueen && !highCardPlayedInSuit(kAce);
}

// The side's last bid was made by the seat with this letter.
bool sideLastBidBy(char letter) {
    CallChars bid{};
    ourLastBid(bid);
    return bid[3] == letter;
}

// The suit is one the auction made unattractive to lead.
bool namedInAuctionSuits(Suit suit) {
    const AGlobal& g = sharedGlobal();
    for (int k = 1; k <= 4; ++k) {
        if (g.auctionSuits[k] == suit) return true;
    }
    return false;
}

// The side's highest bid suit, or with no suit bid its last-bid strain, is this suit.
bool sideBidSuitIs(Suit suit) {
    const std::int32_t highest = ourHighestSuitBidIndex();
    if (highest >= 1 && highest <= 4) return highest == suit;
    return ourLastBidStrainIndex() == suit;
}

void recordSignalSuit(Suit suit) {
    sharedGlobal().signalSuit = suit;
    recordSeatSuit();
}

// Rules read one after another, each acting when it holds.
void readPlainRules(const Reading& r) {
    AGlobal& g = sharedGlobal();
    const bool basic = g.levelBasic != 0;
    const bool trumps = g.trumpContract != 0;
    const bool southHoldsTrump = trumps && seatLengthIn(g.trumpSuit) > 0;
    // A singleton side-suit lead after South's own bid asks for a ruff.
    if (trumps && r.tricks == 0 && r.position == 1 && sideLastBidBy('S') && southHoldsTrump &&
        pickSideSingleton() && g.chosenSuit == r.suit && ourLastBidStrainIndex() != r.suit) {
        recordSignalSuit(r.suit);
        rememberLeadRankBySeatAndSuit();
    }
    // Leading partner's suit with a low card asks for a switch.
    if (!basic && r.position == 1 && partnerRecordedSuit() == r.suit && r.rank < kQueen &&
        g.trickWinningCard.suit != r.suit) {
        const std::int32_t switchSuit = pickHonourSuitForSwitch();
        if (inSuitRange(switchSuit)) recordSignalSuit(switchSuit);
    }
    // Third hand under partner's winning king, dummy void: the king under dummy's ace-jack.
    if (g.levelAdvanced != 0 && trumps && r.tricks == 0 && r.position == 3 &&
        !isTrumpSuit(r.suitLed) && northWinning() && g.trickWinningCard.rank == kKing &&
        seatRankIn(r.suitLed, 1) < kQueen && holdingLength(r.dummy, r.suitLed) == 0) {
        g.curSuit = r.suit;
        const std::int32_t kingSuit = findSuitKingUnderDummyAce();
        if (inSuitRange(kingSuit)) recordSignalSuit(kingSuit);
    }
    // The second card of touching honours led through dummy shows the ace elsewhere.
    if (!basic && trumps && r.position == 1 && g.curCardIndex == 2 &&
        seatRankIn(r.suit, 1) == seatRankIn(r.suit, 2) + 1 &&
        (holdingLength(r.dummy, r.suit) >= 2 || holdingLength(r.dummy, g.trumpSuit) == 0) &&
        holdsMasterCard()) {
        g.chosenSuit = r.suit;
        g.signalSuit = findAceSuitAgainstDummy();
        recordSeatSuit();
    }
    // R14 South's lead from four or more after their one-level bid in a new strain, their first
    // suit agreed: the card's rank shows which ace South holds.
    if (!basic) {
        explainBidMeaning();
        const char theirStrain = theirLastBid(kCallStrain);
        const char theirFirst = theirSavedCallA(kCallStrain);
        if (trumps && r.tricks == 0 && r.position == 1 && r.suit != g.trumpSuit &&
            theirLastBid(kCallLevel) == '1' && theirStrain != theirFirst &&
            theirStrain != g.callStrain && theirFirst == theirSavedCallD(kCallStrain) &&
            aceCount() > 0 && seatLengthIn(r.suit) >= 4) {
            g.curSuit = r.suit;
            readSuitPreferenceAfterTheirBid();
        }
    }
    // A trump at the first trick of a low doubled contract starts a trump-lead defence.
    if (!basic && trumps && r.tricks == 0 && r.suitLed == g.trumpSuit && r.suit == g.trumpSuit &&
        ((r.position == 3 && sideLastBidBy('N')) || (r.position == 1 && sideLastBidBy('S'))) &&
        g.callBidder == 'D' && g.callLevel < '3') {
        g.defencePlanSuit = g.trumpSuit;
        g.defencePlanSeat = r.position == 3 ? kSouth : kNorth;
        g.leadMemo = g.trumpSuit;
    }
    // Third hand at trick two after North's lead, holding the master of its own suit.
    if (!basic && trumps && r.tricks == 1 && r.position == 3 && g.leaderLetter == 'N' &&
        holdingLength(r.dummy, g.ledCardSuit) > 0 && inSuitRange(seatRecordedSuit()) &&
        holdsMasterCard()) {
        g.defenceTarget = seatRecordedSuit();
        g.signalSuit = 0;
        recordSeatSuit();
    }
    // A discard from a low side suit South can spare: the suit to aim at, or its count shown.
    if ((r.position == 2 || r.position == 4) && !southHoldsTrump && !northWinning()) {
        g.curSuit = r.suit;
        if (pickLowSideSuitToPlay()) {
            const Suit low = g.chosenSuit;
            const bool discarding = seatLengthIn(r.suitLed) == 0 ||
                                    (r.suitLed == low && playedCountOf(low) < 8);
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
}

// The chain of inference rules: the first that reads the card ends it.
void readInferenceChain(Reading& r) {
    AGlobal& g = sharedGlobal();
    const bool following = r.suit == r.suitLed;
    // R22 Third hand under North's winning ace early in a trump contract, South with two or
    // more trumps and a void (or a low singleton) in a side suit dummy holds without its ace,
    // dummy being out of South's suit: the suit South would ask North to lead, for the ruff.
    if (g.trumpContract && inSuitRange(g.trumpSuit) && r.tricks < 5 && g.levelAdvanced != 0 &&
        r.position == 3 && r.suit != g.trumpSuit && playedCountOf(r.suit) < 4 &&
        seatLengthIn(g.trumpSuit) > 0) {
        g.curSuit = r.suit;
        Suit ruffSuit = kNoSuit;
        if (pickSideSuitSeatIsVoidIn()) {
            ruffSuit = g.chosenSuit;
        } else if (pickSideSingleton() && workHandRank(g.chosenSuit, 1) < kKing) {
            ruffSuit = g.chosenSuit;
        }
        if (inSuitRange(ruffSuit) && ruffSuit != r.suit && ruffSuit != g.trumpSuit &&
            holdingLength(r.dummy, ruffSuit) >= 2 && heldRank(r.dummy, ruffSuit, 1) < kAce &&
            holdingLength(r.dummy, r.suit) == 0 && northWinning() &&
            g.trickWinningCard.rank == kAce && seatLengthIn(g.trumpSuit) >= 2 &&
            !namedInAuctionSuits(r.suit)) {
            r.scratch = g.defenceTarget;
            const Suit asked = suitSouthWouldAskFor(g.ledCardSuit, true);
            if (inSuitRange(asked)) recordSignalSuit(asked);
            return;
        }
    }
    // R23 The opening lead from five or more with at most three trumps, after the opponents'
    // first and fourth calls in one strain that is not their highest suit: the card shows the
    // ace South holds in another side suit.
    const char theirFirstStrain = theirSavedCallA(kCallStrain);
    if (g.trumpContract && r.tricks == 0 && r.position == 1 && seatLengthIn(g.trumpSuit) <= 3 &&
        seatLengthIn(r.suit) >= 5 &&
        namesStrain(theirFirstStrain) &&
        theirSavedCallD(kCallStrain) == theirFirstStrain &&
        theirHighestSuitBid() != theirFirstStrain) {
        g.curSuit = r.suit;
        recordSignalSuit(otherSuitHeadedByAce());
        return;
    }
    // R24 Trumps led after North's opening lead, South with three or more small trumps dealt
    // and two of them noted: the suit South would ask for, when its trump cards came in the
    // order that shows it.
    if (g.trumpContract && inSuitRange(g.trumpSuit) && r.suitLed == g.trumpSuit &&
        g.leaderLetter == 'N' && workHandLength(g.trumpSuit) >= 3 &&
        workHandRank(g.trumpSuit, 1) <= kTen && seatLengthIn(g.trumpSuit) > 0 &&
        g.playNoteTable[kSouth][g.trumpSuit][2].rank != kNoCard &&
        g.playNoteTable[kSouth][g.trumpSuit][3].rank == kNoCard) {
        r.scratch = g.defenceTarget;
        const std::int32_t southSlot = g.curCardIndex;
        Flag signalled = 0;
        const Suit asked = suitSouthWouldAskFor(g.ledCardSuit, true, signalled);
        if (inSuitRange(asked) && signalCardsOrderTest(signalled != 0, southSlot)) {
            recordSignalSuit(asked);
        }
        return;
    }
    // A discarded top card of an unbroken run shows the suit in notrump at the three level.
    if (!g.trumpContract && g.callLevel == '3' && r.position == 2 && !following &&
        g.curCardIndex == 1) {
        const Rank top = seatRankIn(r.suit, 1);
        if ((top == kKing && seatRankIn(r.suit, 5) == top - 4) ||
            (top == kAce && seatRankIn(r.suit, 6) == top - 5)) {
            recordSignalSuit(r.suit);
            recordSuitForPartner();
            return;
        }
    }
    // Leading the second of two cards that sandwich dummy's top card.
    if (!g.trumpContract && r.position == 1 && g.curCardIndex == 2 &&
        seatRankIn(r.suit, 2) == seatRankIn(r.suit, 3) + 2 &&
        heldRank(r.dummy, r.suit, 1) == seatRankIn(r.suit, 2) - 1) {
        recordSignalSuit(r.suit);
        return;
    }
    // After dropping an honour under the last trick's honour lead, South leads its own suit.
    if (g.levelAdvanced != 0 && g.trumpContract && r.position == 1 && g.curCardIndex == 1 &&
        r.tricks >= 1 && r.tricks <= 4 && g.lastTrick[3].seat == kSouth &&
        g.lastTrick[3].rank >= kKing && g.lastTrick[3].suit != r.suit &&
        g.lastTrick[1].rank >= kQueen) {
        recordSignalSuit(r.suit);
        return;
    }
    // Third hand under North's winner when partner's honour lead held, or the suit is run out:
    // the suit South wants next, shown in the suit of the winning card.
    if (g.trumpContract && r.position == 3 && northWinning()) {
        g.curSuit = r.suit;
        const bool honourLeadHeld =
            r.tricks == 1 && partnerLedTopHonourIHoldNone() && workHandLength(r.suit) >= 3;
        const bool firstTrickRead =
            r.tricks == 0 &&
            (suitExhaustedOrQueenLedOverJackTen() ||
             (g.trickWinningCard.rank == kAce && holdingLength(r.dummy, r.suit) == 0 &&
              holdingLength(r.dummy, r.suitLed) > 0));
        if (honourLeadHeld || firstTrickRead) {
            const Suit target = g.trickWinningCard.suit;
            const Suit asked = suitSouthWouldAskFor(target, false);
            if (inSuitRange(asked)) recordSignalSuit(asked);
            const bool keepTarget = r.tricks == 1 && seatLengthIn(target) >= 2;
            g.defenceTarget = keepTarget ? target : 0;
            return;
        }
    }
    // Attitude under North's ace: encouraging from the six to the jack (the five or lower when
    // signals are reversed).
    if ((r.position == 3 || r.position == 4) && r.tricks >= 1 && r.tricks <= 5 && northWinning() &&
        g.trickWinningCard.rank == kAce) {
        const bool encouraging = reversedSignals() ? r.rank <= 4 : (r.rank >= 5 && r.rank <= kJack);
        if (encouraging) {
            g.signalSuit = r.suit;
            recordSeatSuit();
            return;
        }
    }
    // Echo: the top card of a doubleton under North's winner.
    if ((r.position == 3 || r.position == 4) && r.tricks >= 1 && g.curCardIndex == 1 &&
        seatLengthIn(r.suit) == 2 && northWinning() && playedCountOf(r.suit) < 4 &&
        r.rank < kQueen) {
        g.signalSuit = r.suit;
        recordSeatSuit();
        return;
    }
    // Attitude discards while South is not winning the trick.
    const bool discarding = (r.position == 3 || r.position == 4) && r.tricks < 6 && !following &&
                            g.trickWinningCard.seat != kSouth;
    if (discarding && !reversedSignals()) {
        if (r.rank >= 5) recordSignalSuit(r.suit);
        return;
    }
    if (discarding && r.rank <= 4) {
        recordSignalSuit(r.suit);
        return;
    }
    // An unbid side suit led to the first trick after North's bid.
    const bool trumps = g.trumpContract != 0;
    if (trumps && r.tricks == 0 && r.position == 1 && seatLengthIn(g.trumpSuit) > 0 &&
        sideLastBidBy('N') && r.suit != g.trumpSuit && !sideBidSuitIs(r.suit) &&
        !namedInAuctionSuits(r.suit)) {
        recordSignalSuit(r.suit);
        return;
    }
    // Third hand at the first trick after South's own bid: the suit South would lead.
    if (trumps && r.tricks == 0 && r.position == 3 && r.suit != g.trumpSuit && sideLastBidBy('S') &&
        !namedInAuctionSuits(r.suit) && !sideBidSuitIs(r.suit)) {
        r.scratch = recordSuitSouthWouldLead();
        return;
    }
}

// A discouraging discard in notrump marks the suit as one North should not return.
void readDiscouragingDiscard(const Reading& r) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract || r.position < 2 || r.tricks >= 5 || r.suit == r.suitLed) return;
    const bool discouraging = reversedSignals() ? (r.rank >= 5 && r.rank <= kJack) : r.rank <= 4;
    if (!discouraging) return;
    g.chosenSuit = r.suit;
    markSuitLedBySeat();
}

// At the second trick after North's side-suit lead, South's master of its suit with North
// signalling interest in a suit and not yet out of trumps: the suit South would lead is shown.
void readMasterAfterPartnersSignal(Reading& r) {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || r.tricks != 1 || g.leaderLetter != 'N' || !inSuitRange(g.ledCardSuit) ||
        isTrumpSuit(g.ledCardSuit)) {
        return;
    }
    g.curSuit = r.suit;
    if (holdsMasterCard() && !partnerTrumpMark() && pickSuitOfPartnerSignal()) {
        r.scratch = recordSuitSouthWouldLead();
    }
}

// Notrump, third hand with an opponent's ace winning: when South's suit is set up and an ace
// above it can be cashed, South's lead is shown and its suit becomes the target.
void readCashableAceAboveOwnSuit(Reading& r) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract || r.position != 3 || r.tricks >= 5 || northWinning()) return;
    g.curSuit = r.suit;
    if (findSuitWithMasterForPlay(r.scratch) < 1 || g.trickWinningCard.rank != kAce ||
        g.lastTrickWinner.suit != r.suit || playedCountOf(r.suit) >= 7) {
        return;
    }
    if (!findAceSuitToCash(r.suit) || suitRankOrder(g.chosenSuit) <= suitRankOrder(r.suit)) return;
    r.scratch = recordSuitSouthWouldLead();
    g.defenceTarget = r.suit;
}

// South fourth at the Advanced level after North showed an even number: South's count value
// of the suit, kept exact after North's high-low, one less once enough is known.
void noteSouthCountValue(const Reading& r) {
    AGlobal& g = sharedGlobal();
    if (g.levelAdvanced == 0 || r.position != 4 || !inSuitRange(r.suit)) return;
    g.curSuit = r.suit;
    if (!partnerShowedEven()) return;
    const std::int32_t value = partnerCountSignal();
    const Rank first = g.signalCardTable[kNorth][r.suit][1].rank;
    const Rank second = g.signalCardTable[kNorth][r.suit][2].rank;
    if (value == 0 && second != kNoCard && second < first) {
        storeSignalCountValue(0);
    } else if ((value >= 2 && (!g.trumpContract || trumpsAccountedFor())) ||
               (value >= 3 && g.trumpContract)) {
        storeSignalCountValue(1);
    }
}

// South declaring notrump above the two level, winning fourth early: the side's top cards of
// the suit are noted for the plan.
void noteDeclarerTopCards(const Reading& r) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& winner = g.trickWinningCard;
    const bool southWins = winner.rank == kNoCard || (r.suit == winner.suit && r.rank > winner.rank);
    if (g.levelAdvanced == 0 || g.trumpContract || g.contractDeclarer != kSouth ||
        r.position != 4 || !southWins || g.callLevel <= '2') {
        return;
    }
    sharedGlobal().curSuit = r.suit;
    if ((r.tricks == 1 && !sidePlannedCurrentSuit()) || (r.tricks == 0 && g.callLevel >= '6')) {
        noteTopCardsForLeadSuit();
    }
}

}  // namespace

void readUserCardPlay() {
    AGlobal& g = sharedGlobal();
    const Suit cursorSuit = g.curSuit;
    const std::int32_t cursorIndex = g.curCardIndex;
    actAsSouth();
    loadHandForEvaluation();
    g.bidderSeat = g.curSeat;
    g.actingLetter = 'S';

    Reading r;
    r.defending = isDefenderActing();
    r.tricks = completedTrickCount();
    r.position = g.trickPosition;
    r.suitLed = r.position > 1 ? g.currentTrick[1].suit : cursorSuit;
    r.dummy = dummySeat();
    r.suit = cursorSuit;
    r.rank = heldRank(g.curSeat, cursorSuit, cursorIndex);

    if (!r.defending && r.tricks == 0 && g.currentTrick[1].seat != r.dummy) {
        computeCombinedSuitLengths();
    }
    if (r.defending && r.rank != kNoCard) {
        // The opening lead.
        if (r.position == 1 && r.tricks == 0) {
            g.leaderLetter = 'S';
            g.ledCardSuit = r.suit;
            g.ledCardRank = r.rank;
        }
        if (isSignalWhileFollowing(r)) noteUserCardSignal();
        readPlainRules(r);
        g.curSuit = cursorSuit;
        g.curCardIndex = cursorIndex;
        if (g.levelBasic == 0) {
            readInferenceChain(r);
            g.curSuit = cursorSuit;
            g.curCardIndex = cursorIndex;
            readDiscouragingDiscard(r);
            g.curSuit = cursorSuit;
            g.curCardIndex = cursorIndex;
            readMasterAfterPartnersSignal(r);
            g.curSuit = cursorSuit;
            g.curCardIndex = cursorIndex;
            readCashableAceAboveOwnSuit(r);
        }
    }
    // Closing: in notrump a third-hand card under South's own suit's winner is a count signal.
    if (r.defending && !g.trumpContract && r.position == 3 && g.lastTrick[3].seat == kSouth &&
        g.lastTrickWinner.suit == r.suit) {
        const int dealt = workHandLength(r.suit);
        const bool shape = (dealt == 3 && workHandRank(r.suit, 2) < kQueen) || dealt == 5;
        if (shape && playedCountOf(r.suit) == 4 && holdingLength(r.dummy, r.suit) <= 1)
            recordSignalCard();
    }
    g.curSuit = cursorSuit;
    g.curCardIndex = cursorIndex;
    // Count notes of South's suit after North's count.
    if (r.defending) noteSouthCountValue(r);
    g.curSuit = cursorSuit;
    g.curCardIndex = cursorIndex;
    // South declaring: top cards noted for the plan.
    if (r.rank != kNoCard) noteDeclarerTopCards(r);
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
            g.signalSuit = asked;
            recordSeatSuit();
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
    switch (theirSavedCallA(2)) {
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
    g.signalSuit = shown;
    recordSeatSuit();
}
