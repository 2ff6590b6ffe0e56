// The chain of inference rules over South's card: the first rule that reads the card ends it.
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/user_card_reading.h"
#include "engine/play/card_choice/user_card_reading_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool following(const UserCardReading& r) {
    return r.suit == r.suitLed;
}

// R22 Third hand under North's winning ace early in a trump contract, South with two or more
// trumps and a void (or a low singleton) in a side suit dummy holds without its ace, dummy
// being out of South's suit: the suit South would ask North to lead, for the ruff.
bool askForRuffUnderPartnersAce(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks >= 5 || !r.advanced || r.position != 3 || r.suit == r.trumpSuit ||
        playedCountOf(r.suit) >= 4 || seatLengthIn(r.trumpSuit) == 0) {
        return false;
    }
    Suit ruffSuit = kNoSuit;
    if (pickSideSuitSeatIsVoidIn()) {
        ruffSuit = g.chosenSuit;
    } else if (pickSideSingleton() && workHandRank(g.chosenSuit, 1) < kKing) {
        ruffSuit = g.chosenSuit;
    }
    if (!inSuitRange(ruffSuit) || ruffSuit == r.suit || ruffSuit == r.trumpSuit ||
        holdingLength(r.dummy, ruffSuit) < 2 || heldRank(r.dummy, ruffSuit, 1) >= kAce ||
        holdingLength(r.dummy, r.suit) != 0 || !northIsWinning() ||
        g.trickWinningCard.rank != kAce || seatLengthIn(r.trumpSuit) < 2 ||
        suitNamedInAuctionSuits(r.suit)) {
        return false;
    }
    r.scratch = g.defenceTarget;
    const Suit asked = suitSouthWouldAskFor(g.ledCardSuit, true);
    if (inSuitRange(asked)) showSouthsSuit(asked);
    return true;
}

// R23 The opening lead from five or more with at most three trumps, after the opponents' first
// and fourth calls in one strain that is not their highest suit: the card shows the ace South
// holds in another side suit.
bool showAceAfterTheirRepeatedStrain(UserCardReading& r) {
    const char theirFirst = theirSavedCallA(kCallStrain);
    if (!r.trumps || r.tricks != 0 || r.position != 1 || seatLengthIn(r.trumpSuit) > 3 ||
        seatLengthIn(r.suit) < 5 || !namesStrain(theirFirst) ||
        theirSavedCallD(kCallStrain) != theirFirst || theirHighestSuitBid() == theirFirst) {
        return false;
    }
    showSouthsSuit(otherSuitHeadedByAce());
    return true;
}

// R24 Trumps led after North's opening lead, South with three or more small trumps dealt and
// two of them noted: the suit South would ask for, when its trump cards came in the order that
// shows it.
bool readTrumpOrder(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.suitLed != r.trumpSuit || g.leaderLetter != 'N' ||
        workHandLength(r.trumpSuit) < 3 || workHandRank(r.trumpSuit, 1) > kTen ||
        seatLengthIn(r.trumpSuit) == 0 || g.playNoteTable[kSouth][r.trumpSuit][2].rank == kNoCard ||
        g.playNoteTable[kSouth][r.trumpSuit][3].rank != kNoCard) {
        return false;
    }
    r.scratch = g.defenceTarget;
    Flag signalled = 0;
    const Suit asked = suitSouthWouldAskFor(g.ledCardSuit, true, signalled);
    if (inSuitRange(asked) && signalCardsOrderTest(signalled != 0, r.slot)) showSouthsSuit(asked);
    return true;
}

// R25 A discarded top card of an unbroken run shows the suit in notrump at the three level.
bool showRunByItsTopCard(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.trumps || g.callLevel != '3' || r.position != 2 || following(r) || r.slot != 1) {
        return false;
    }
    const Rank top = seatRankIn(r.suit, 1);
    if ((top == kKing && seatRankIn(r.suit, 5) == top - 4) ||
        (top == kAce && seatRankIn(r.suit, 6) == top - 5)) {
        showSouthsSuit(r.suit);
        recordSuitForPartner();
        return true;
    }
    return false;
}

// R26 Leading the second of two cards that sandwich dummy's top card.
bool showSandwichAroundDummy(UserCardReading& r) {
    if (r.trumps || r.position != 1 || r.slot != 2 ||
        seatRankIn(r.suit, 2) != seatRankIn(r.suit, 3) + 2 ||
        heldRank(r.dummy, r.suit, 1) != seatRankIn(r.suit, 2) - 1) {
        return false;
    }
    showSouthsSuit(r.suit);
    return true;
}

// R27 After dropping an honour under the last trick's honour lead, South leads its own suit.
bool showSuitAfterHonourDropped(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.advanced || !r.trumps || r.position != 1 || r.slot != 1 || r.tricks < 1 ||
        r.tricks > 4 || g.lastTrick[3].seat != kSouth || g.lastTrick[3].rank < kKing ||
        g.lastTrick[3].suit == r.suit || g.lastTrick[1].rank < kQueen) {
        return false;
    }
    showSouthsSuit(r.suit);
    return true;
}

// R28 Third hand under North's winner when partner's honour lead held, or the suit is run out:
// the suit South wants next, shown in the suit of the winning card.
bool askUnderPartnersWinner(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 3 || !northIsWinning()) return false;
    const bool honourLeadHeld =
        r.tricks == 1 && partnerLedTopHonourIHoldNone() && workHandLength(r.suit) >= 3;
    const bool firstTrickRead =
        r.tricks == 0 && (suitExhaustedOrQueenLedOverJackTen() ||
                          (g.trickWinningCard.rank == kAce && holdingLength(r.dummy, r.suit) == 0 &&
                           holdingLength(r.dummy, r.suitLed) > 0));
    if (!honourLeadHeld && !firstTrickRead) return false;
    const Suit target = g.trickWinningCard.suit;
    g.defenceTarget = target;
    // The picker is asked without playing: a played card in the target suit would name the
    // target itself, the suit already being played, as the suit South shows.
    const Suit asked = suitSouthWouldAskFor(target, true);
    if (inSuitRange(asked)) showSouthsSuit(asked);
    putCursorOnSouthsCard(r);
    r.targetKeptForLater = r.tricks == 1 && seatLengthIn(target) >= 2;
    if (!r.targetKeptForLater) g.defenceTarget = 0;
    return true;
}

// R29 Third hand at the second trick in North's opening-lead suit, the defence's target: the
// suit South would lead is kept for North.
bool keepSuitForPartnerInTarget(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (r.position != 3 || r.tricks != 1 || r.suitLed != g.ledCardSuit ||
        g.defenceTarget != g.ledCardSuit || g.leaderLetter != 'N') {
        return false;
    }
    // Asked without playing, so the answer is the picker's suit, not the target itself.
    const Suit asked = suitSouthWouldAskFor(g.defenceTarget, true);
    if (!inSuitRange(asked)) return false;
    g.signalSuit = asked;
    recordSuitForPartner();
    return true;
}

// R30 South's second card led at the second trick from five or more headed by its master,
// North a passed hand that made the weak jump overcall: the card shows the ace South holds in
// another side suit.
bool showAceAfterPassedPartnersOvercall(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.position != 1 || r.tricks != 1 || !partnerIsPassedHand() ||
        g.weakJumpOvercallLetter() != 'N' || seatRankIn(r.suit, 2) >= kQueen ||
        seatLengthIn(r.suit) < 5 || r.slot == 1 || !holdsMasterCard()) {
        return false;
    }
    showSouthsSuit(otherSuitHeadedByAce());
    return true;
}

// R31 Attitude under North's ace: encouraging from the six to the jack (the five or lower when
// signals are reversed).
bool attitudeUnderPartnersAce(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if ((r.position != 3 && r.position != 4) || r.tricks < 1 || r.tricks > 5 || !northIsWinning() ||
        g.trickWinningCard.rank != kAce) {
        return false;
    }
    const bool encouraging =
        southSignalsReversed() ? r.rank <= 4 : (r.rank >= 5 && r.rank <= kJack);
    if (!encouraging) return false;
    showSouthsSuit(r.suit);
    return true;
}

// R32 Echo: the top card of a doubleton under North's winner.
bool echoUnderPartnersWinner(UserCardReading& r) {
    if ((r.position != 3 && r.position != 4) || r.tricks < 1 || r.slot != 1 ||
        seatLengthIn(r.suit) != 2 || !northIsWinning() || playedCountOf(r.suit) >= 4 ||
        r.rank >= kQueen) {
        return false;
    }
    showSouthsSuit(r.suit);
    return true;
}

// R33 Their ruff of a side suit while South, third with a top trump, keeps one or two of
// North's suit under dummy's king: North is to lead that suit.
bool planPartnersSuitAfterTheirRuff(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 3 || following(r) || r.suitLed == r.trumpSuit ||
        g.trickWinningCard.suit != r.trumpSuit) {
        return false;
    }
    const Rank topTrump = seatRankIn(r.trumpSuit, 1);
    const int dummyLength = holdingLength(r.dummy, r.suit);
    if (!(topTrump == kAce || (topTrump == kKing && seatLengthIn(r.trumpSuit) >= 3)) ||
        partnerRecordedSuit() != r.suit || heldRank(r.dummy, r.suit, 1) != kKing ||
        heldRank(r.dummy, r.suit, dummyLength) > 8 || seatLengthIn(r.suit) < 1 ||
        seatLengthIn(r.suit) > 2 || playedCountOf(r.suit) != 0) {
        return false;
    }
    g.defencePlanSuit = r.suit;
    g.defencePlanSeat = kNorth;
    return true;
}

// R34 Third hand discarding from the ace of a suit it can run, short in the side's first suit
// led again and holding a trump honour over dummy's: the discarded suit is the defence's target
// when it sets the contract.
bool targetSuitThatSetsThem(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks < 1 || r.tricks >= 5 || r.position != 3 || following(r) ||
        r.suit == r.trumpSuit || r.suitLed != g.ledCardSuit || r.suitLed == r.trumpSuit ||
        playedCountOf(r.trumpSuit) != 0) {
        return false;
    }
    const Rank dealtTopTrump = workHandRank(r.trumpSuit, 1);
    if (workHandLength(r.suitLed) > 2 ||
        !((dealtTopTrump == kQueen || dealtTopTrump == kKing) &&
          workHandLength(r.trumpSuit) >= 2) ||
        heldRank(r.dummy, r.trumpSuit, 1) >= seatRankIn(r.trumpSuit, 1) ||
        theirHighestSuitBid() != theirLastBid(kCallStrain) ||
        ourLastBidStrainIndex() == r.suitLed ||
        strainIndex(ourSavedCallA(kCallStrain)) != r.suitLed || !lastOpponentBidByRho() ||
        findSuitWithMasterForPlay(r.suitLed) != r.suit || seatRankIn(r.suit, 1) != kAce ||
        !wouldSetContractWith(2) || opponentShowedOutOf(r.suitLed)) {
        return false;
    }
    g.defenceTarget = r.suit;
    return true;
}

// R35 Attitude discards under normal signals while South is not winning the trick: a six or
// higher shows the suit; in 3NT a long queen-ten suit with no other suit to run is the plan.
// R36 The same with reversed signals: the five or lower shows the suit.
bool attitudeDiscard(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if ((r.position != 3 && r.position != 4) || r.tricks >= 6 || following(r) ||
        southCardWouldWin(r)) {
        return false;
    }
    if (southSignalsReversed()) {
        if (r.rank > 4) return false;
        showSouthsSuit(r.suit);
        return true;
    }
    // A card below the six shows nothing here: the later rules of the chain are still tried.
    if (r.rank < 5) return false;
    showSouthsSuit(r.suit);
    if (!r.trumps && g.callLevel == '3' && findSuitWithMasterForPlay(r.suit) == 0 &&
        playedCountOf(r.suit) == 0 && workHandRank(r.suit, 1) == kQueen &&
        workHandRank(r.suit, 3) == kTen && seatLengthIn(r.suit) >= 5 && seatRankIn(r.suit, 5) > 5 &&
        heldRank(r.dummy, r.suit, 1) < kTen) {
        g.defencePlanSuit = r.suit;
        g.defencePlanSeat = kNorth;
        g.defencePlanFlag = 0;
        g.leadMemo = r.suit;
        g.defenceTarget = r.suit;
    }
    return true;
}

// The side's highest bid suit, or with no suit bid its last-bid strain, is this suit.
bool sideBidSuitIs(Suit suit) {
    const std::int32_t highest = ourHighestSuitBidIndex();
    if (inSuitRange(highest)) return highest == suit;
    return ourLastBidStrainIndex() == suit;
}

// R37 An unbid side suit led to the first trick after North's bid.
bool showUnbidSuitLed(UserCardReading& r) {
    if (!r.trumps || r.tricks != 0 || r.position != 1 || seatLengthIn(r.trumpSuit) == 0 ||
        !sideLastBidMadeBy('N') || r.suit == r.trumpSuit || sideBidSuitIs(r.suit) ||
        suitNamedInAuctionSuits(r.suit)) {
        return false;
    }
    showSouthsSuit(r.suit);
    return true;
}

// R38 Third hand at the first trick after South's own bid: the suit South would lead.
bool leadAfterOwnBid(UserCardReading& r) {
    if (!r.trumps || r.tricks != 0 || r.position != 3 || r.suit == r.trumpSuit ||
        !sideLastBidMadeBy('S') || suitNamedInAuctionSuits(r.suit)) {
        return false;
    }
    const std::int32_t highest = ourHighestSuitBidIndex();
    const std::int32_t lastStrain = ourLastBidStrainIndex();
    if (r.suit == highest && (!inSuitRange(lastStrain) || r.suit == lastStrain)) return false;
    r.scratch = recordSuitSouthWouldLead();
    return true;
}

// R39 Third hand under North's winning ace at the first trick (not with its fourth card), the
// side's last bid at the two level other than clubs, no seat mark for the side and the other
// side's two-level opening mark set: the suit South would lead.
bool leadAfterTwoLevelBid(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    CallChars bid{};
    ourLastBid(bid);
    if (!r.trumps || r.position != 3 || r.tricks != 0 || r.slot == 4 || !northIsWinning() ||
        g.trickWinningCard.rank != kAce || bid[kCallLevel] != '2' || bid[kCallStrain] == 'c' ||
        ourSeatMark() != kUnset || !theirSideFlagFBit()) {
        return false;
    }
    r.scratch = recordSuitSouthWouldLead();
    return true;
}

// R40 A top honour led at the first trick, dummy with a master suit and South with a ruff to
// come in a suit dummy is out of: the suit South would lead.
bool leadWhenDummyHasMasterSuit(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.advanced || !r.trumps || r.tricks != 0 || r.ledRank < kKing || r.suit == r.trumpSuit) {
        return false;
    }
    const std::int32_t dummyMaster = dummyMasterSuitOtherThan(r.trumpSuit);
    if (!inSuitRange(dummyMaster) || heldRank(r.dummy, dummyMaster, 3) < kJack ||
        !pickSideSingleton() || g.chosenSuit == r.suit || holdingLength(r.dummy, r.suit) != 0 ||
        !northIsWinning() || seatLengthIn(r.trumpSuit) < 2 || suitNamedInAuctionSuits(r.suit)) {
        return false;
    }
    putCursorOnSouthsCard(r);
    r.scratch = recordSuitSouthWouldLead();
    return true;
}

// R41 North's suit led back with its master when the count shows every card: the suit South
// would lead. The last rule of the chain: once South leads North's suit after its opening
// lead, the chain ends.
bool leadWhenEveryCardCounted(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    const Suit opening = g.ledCardSuit;
    if (!r.trumps || r.tricks >= 5 || r.position != 1 || r.suit != partnerRecordedSuit() ||
        g.leaderLetter != 'N' || !inSuitRange(opening) || opening == r.trumpSuit) {
        return false;
    }
    if (holdsMasterCard() && holdingLength(r.dummy, r.suit) > 0 && !dummyHoldsMaster() &&
        dummyHoldsAllOtherSuits() && !partnerTrumpMark() && seatRankIn(opening, 1) >= 6 &&
        holdingLength(r.dummy, opening) > 0 && playedCountOf(opening) == 8 &&
        !opponentShowedOutOf(opening) &&
        seatLengthIn(r.suit) + holdingLength(r.dummy, g.lastTrickWinner.suit) +
                playedCountOf(r.suit) ==
            13) {
        putCursorOnSouthsCard(r);
        r.scratch = recordSuitSouthWouldLead();
    }
    return true;
}

// The chain in its order (the rules of one label share a step).
using ChainRule = bool (*)(UserCardReading&);
constexpr ChainRule kChainRules[] = {
    askForRuffUnderPartnersAce,          // R22
    showAceAfterTheirRepeatedStrain,     // R23
    readTrumpOrder,                      // R24
    showRunByItsTopCard,                 // R25
    showSandwichAroundDummy,             // R26
    showSuitAfterHonourDropped,          // R27
    askUnderPartnersWinner,              // R28
    keepSuitForPartnerInTarget,          // R29
    showAceAfterPassedPartnersOvercall,  // R30
    attitudeUnderPartnersAce,            // R31
    echoUnderPartnersWinner,             // R32
    planPartnersSuitAfterTheirRuff,      // R33
    targetSuitThatSetsThem,              // R34
    attitudeDiscard,                     // R35, R36
    showUnbidSuitLed,                    // R37
    leadAfterOwnBid,                     // R38
    leadAfterTwoLevelBid,                // R39
    leadWhenDummyHasMasterSuit,          // R40
    leadWhenEveryCardCounted,            // R41
};

}  // namespace

void readInferenceChain(UserCardReading& r) {
    for (const ChainRule rule : kChainRules) {
        putCursorOnSouthsCard(r);
        if (rule(r)) return;
    }
}
