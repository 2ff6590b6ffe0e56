#include "engine/game/start_of_play.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west_defence/solid_suit_marks.h"
#include "engine/play/north_defence/length_suits_without_ace.h"
#include "engine/play/north_defence/play_start_estimate.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_planning.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

// The declaring side's combined trump length as dealt (0 in notrump or before declarer is
// known); the declarer play's trump plans count from the same length.
void noteTrumpFitLength() {
    AGlobal& g = sharedGlobal();
    g.trumpFitLength = 0;
    g.planTrickTarget = 0;
    const Seat declarer = g.contractDeclarer;
    if (!g.trumpContract || !inSeatRange(declarer) || !inSuitRange(g.trumpSuit)) return;
    for (Seat seat : {declarer, partnerOf(declarer)}) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.dealtHands[seat][slot].suit == g.trumpSuit) g.trumpFitLength += 1;
        }
    }
    g.planTrickTarget = g.trumpFitLength;
}

bool namesStrain(char strain) {
    return strain == 'c' || strain == 'd' || strain == 'h' || strain == 's' || strain == 't';
}

// A call record read through one of the side readers.
struct CallRecord {
    char level = kUnset;
    char strain = kUnset;
    char letter = kUnset;
};

template <class Reader>
CallRecord readRecord(Reader reader) {
    return {reader(1), reader(2), reader(3)};
}

CallRecord ourLastBidRecord() {
    const CallChars buf = ourLastBidCopy();
    return {buf[kCallLevel], buf[kCallStrain], buf[kCallLetter]};
}

// The strain a transfer in our saved call A shows.
char transferTarget(char strain) {
    switch (strain) {
        case 'd':
            return 'h';
        case 'h':
            return 's';
        case 's':
            return 'c';
        case 't':
            return 'd';
        default:
            return kNoStrain;
    }
}

// Which of the pair names the strain first, as a record tells it.
enum class Namer { Unknown, Bidder, Partner };

Namer namerFromRecord(const CallRecord& record, char strain, char bidder) {
    if (record.strain != strain) return Namer::Unknown;
    if (record.letter == bidder) return Namer::Bidder;
    if (!isDoubledMark(record.letter)) return Namer::Partner;
    return Namer::Unknown;
}

// Who of the contracting pair first named the contract's strain (the first-to-name test).
Namer firstToName(char strain, char bidder) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const CallRecord lastBid = ourLastBidRecord();
    const CallRecord savedA = readRecord(ourSavedCallA);
    const CallRecord savedD = readRecord(ourSavedCallD);
    const CallRecord savedE = readRecord(ourSavedCallE);
    const CallRecord savedF = readRecord(ourSavedCallF);

    // The record T: partner's lower notrump-sequence bid in the same strain, saved call D,
    // or the suit that saved call A transferred to.
    CallRecord transferRecord;
    if (g.auctionFlagH && lastBid.strain == 't' && g.auctionFlagB && savedE.letter == partner &&
        savedE.level < savedD.level && savedE.strain == savedD.strain) {
        transferRecord = savedE;
    } else if (lastBid.strain != 't' || !g.auctionFlagB ||
               (savedD.letter == kUnset && namesStrain(savedE.strain) &&
                savedE.letter == partner)) {
        transferRecord = savedD;
    } else {
        transferRecord = {kUnset, transferTarget(savedA.strain), lastBid.letter};
    }

    // The strain noted with the first and second calls.
    if (strain == g.auctionCharsA[2]) {
        return bidder == g.auctionCharsA[3] ? Namer::Bidder : Namer::Partner;
    }
    // The strain of the side's last bid.
    if (strain == lastBid.strain) {
        if (lastBid.letter == bidder) return Namer::Bidder;
        if (!isDoubledMark(lastBid.letter)) return Namer::Partner;
    }
    // The side's saved calls.
    const std::array<const CallRecord*, 5> records = {&savedA, &transferRecord, &savedA, &savedE,
                                                      &savedF};
    for (const CallRecord* record : records) {
        const Namer namer = namerFromRecord(*record, strain, bidder);
        if (namer != Namer::Unknown) return namer;
    }
    // Partner's first bid after Stayman, or partner's notrump opening, in a long auction
    // without a slam ask.
    const CallRecord firstBid = readRecord(ourFirstBid);
    const bool partnerFirst = firstBid.strain == strain && firstBid.letter == partner;
    const bool noSlamAsk = ourSlamAskState() == kUnset;
    if (ourSideBidStayman() && ourStage() >= 6 && firstBid.strain != 't' && partnerFirst &&
        noSlamAsk) {
        return Namer::Partner;
    }
    if (ourStage() == 7 && firstBid.strain == 't' && partnerFirst && noSlamAsk) {
        return Namer::Partner;
    }
    // Otherwise the bidder, unless partner's own suit was transferred into notrump.
    if (!isDoubledMark(g.callBidder) && lastBid.strain == 't' && g.auctionFlagB &&
        savedA.strain == theirLastBidStrain() && savedD.letter == kUnset &&
        namesStrain(savedE.strain) && savedE.letter != partner) {
        return Namer::Partner;
    }
    return Namer::Bidder;
}

bool tableOnHold() {
    const AGlobal& g = sharedGlobal();
    return g.tableHoldFlags[1] != 0 || g.tableHoldFlags[2] != 0;
}

bool penaltyCardBelongsTo(Seat seat) {
    const AGlobal& g = sharedGlobal();
    return g.penaltyCard.rank != kNoCard && g.penaltyCard.seat == seat;
}

// Loads the acting seat's dealt hand as the hand under evaluation, with the cursor on it.
void loadDealtHand(void (*actAs)(), Seat seat) {
    actAs();
    loadHandForEvaluation();
    countDealtSuitLengths();
    sharedGlobal().curSeat = seat;
}

void copyIntoPlay() {
    storeWorkHandToSeat();
    recountActingHand();
}

// Dummy's points and lengths at the start of play, for the seat just loaded.
void noteDummyPoints() {
    sharedGlobal().playSeatHcp = seatHighCardPoints();
}
void noteDummyLengths() {
    countDummyHand(true);
}

// The start-of-play notes for the seat just loaded.
void noteLoadedSeat() {
    markGuardedHonourSuits();
    noteLongHonourSuits();
    markLengthSuitsWithoutAce();
    markSolidSuits();
}

void noteNotrumpLeadSuit() {
    sharedGlobal().notrumpLeadSuit = longestSuitWithDummy();
}

// Declarer's planning in the order East and South declarers use.
void planAsEastOrSouth() {
    markSuitPlans();
    markPartnershipHonourSuits();
    markShortSuitNotes();
    noteNotrumpLeadSuit();
    markFinesseSuits();
    markSuitHonourLeaders();
}

void setMenu(const char* title, bool enabled) {
    sharedGlobal().menuEnabled[title] = enabled;
}

// North declares: the user plays North with South as dummy; East leads.
void prepareNorthDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadSouthHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadWestHandForPlay();
            loadEastHandForPlay();
            loadNorthHandForPlay();
            planPlayAtStart();
            markShortSuitNotes();
            markSuitPlans();
            markPartnershipHonourSuits();
            noteNotrumpLeadSuit();
            markFinesseSuits();
            markSuitHonourLeaders();
            loadNorthHandForPlay();
            loadSouthHandForPlay();
            loadNorthHandForPlay();
            loadEastHandForPlay();
            noteLoadedSeat();
            setMenu("Hint", true);
            break;
        case 2:
            loadNorthHandForPlay();
            loadSouthHandForPlay();
            markDummyVoids();
            g.trickPosition = 2;
            otherLengthInShortestSuit();
            break;
        case 3:
            loadWestHandForPlay();
            noteLoadedSeat();
            g.trickPosition = 3;
            g.bidPromptPending = 0;
            break;
        case 4:
            loadNorthHandForPlay();
            markSuitPlans();
            markPartnershipHonourSuits();
            g.trickPosition = 4;
            break;
        default:
            break;
    }
}

// East declares with West as dummy; South leads.
void prepareEastDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            setMenu("Replay Cards", false);
            loadWestHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadNorthHandForPlay();
            loadEastHandForPlay();
            planAsEastOrSouth();
            g.trickPosition = 1;
            loadSouthHandForPlay();
            markGuardedHonourSuits();
            markSolidSuits();
            markLengthSuitsWithoutAce();
            g.nextBidderLetter = 'S';
            break;
        case 2:
            g.trickPosition = 2;
            loadWestHandForPlay();
            markDummyVoids();
            g.bidPromptPending = 0;
            otherLengthInShortestSuit();
            g.curSeat = kWest;
            break;
        case 3:
            g.trickPosition = 3;
            loadNorthHandForPlay();
            noteLoadedSeat();
            g.bidPromptPending = 0;
            break;
        case 4:
            g.trickPosition = 4;
            loadEastHandForPlay();
            break;
        default:
            break;
    }
}

// South declares with North as dummy; West leads.
void prepareSouthDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadEastHandForPlay();
            loadNorthHandForPlay();
            noteDummyLengths();
            noteDummyPoints();
            markDummyVoids();
            loadSouthHandForPlay();
            planAsEastOrSouth();
            loadWestHandForPlay();
            markGuardedHonourSuits();
            markLengthSuitsWithoutAce();
            noteLongHonourSuits();
            markSolidSuits();
            g.bidPromptPending = 0;
            g.trickPosition = 1;
            g.hintRequested = 0;
            break;
        case 2:
            loadSouthHandForPlay();
            loadNorthHandForPlay();
            g.trickPosition = 2;
            otherLengthInShortestSuit();
            break;
        case 3:
            loadEastHandForPlay();
            noteLoadedSeat();
            g.trickPosition = 3;
            break;
        case 4:
            loadSouthHandForPlay();
            g.trickPosition = 4;
            break;
        default:
            break;
    }
}

// West declares with East as dummy; North leads.
void prepareWestDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadNorthHandForPlay();
            loadEastHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadWestHandForPlay();
            planPlayAtStart();
            markShortSuitNotes();
            noteNotrumpLeadSuit();
            markSuitPlans();
            markPartnershipHonourSuits();
            markFinesseSuits();
            markSuitHonourLeaders();
            loadEastHandForPlay();
            markDummyVoids();
            loadSouthHandForPlay();
            markGuardedHonourSuits();
            markLengthSuitsWithoutAce();
            markSolidSuits();
            loadNorthHandForPlay();
            markGuardedHonourSuits();
            noteLongHonourSuits();
            markSolidSuits();
            markLengthSuitsWithoutAce();
            g.bidPromptPending = 0;
            break;
        case 2:
            g.trickPosition = 2;
            loadEastHandForPlay();
            g.bidPromptPending = 0;
            otherLengthInShortestSuit();
            g.curSeat = kEast;
            g.hintRequested = 0;
            break;
        case 3:
            g.trickPosition = 3;
            loadSouthHandForPlay();
            break;
        case 4:
            g.trickPosition = 4;
            loadWestHandForPlay();
            g.bidPromptPending = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void recordFinalContract() {
    AGlobal& g = sharedGlobal();
    g.finalContract[kCallLevel] = g.callLevel;
    g.finalContract[kCallStrain] = g.callStrain;
    g.finalContract[kCallLetter] = g.callBidder;
    // A redoubled contract that the auction marked as doubled gets its redoubler back.
    if (g.callBidder == kDoubledMark && g.doubleFactor == 4 && g.redoublerLetter != kUnset) {
        g.callBidder = g.redoublerLetter;
    }
    // No strain (an unfinished or passed-out auction) plays as no trump suit.
    const std::int32_t index = strainIndex(g.callStrain);
    g.trumpSuit = inSuitRange(index) ? index : kNoSuit;
}

char findDeclarerLetter(char& outLetter, Flag& bidderDeclares) {
    AGlobal& g = sharedGlobal();
    const bool doubled = isDoubledMark(g.callBidder);
    const char bidder = doubled ? g.doubledContract[kCallLetter] : g.callBidder;
    const bool byBidder = firstToName(g.callStrain, bidder) == Namer::Bidder;
    bidderDeclares = byBidder ? 1 : 0;

    // Dummy is the partner of whoever declares.
    if (doubled) {
        placeDummyByDoubledBidder(byBidder, outLetter);
    } else {
        placeDummyByCallBidder(byBidder, outLetter);
    }
    return byBidder ? bidder : outLetter;
}

void determineDeclarer() {
    AGlobal& g = sharedGlobal();
    const bool doubled = isDoubledMark(g.callBidder);
    const char bidder = doubled ? g.doubledContract[kCallLetter] : g.callBidder;
    g.bidderSeat = seatNumber(bidder);

    char outLetter = kUnset;
    Flag bidderDeclares = 0;
    // A contract without a bidder is an inconsistent end of the auction.
    if (g.bidderSeat == kNoSeat) {
        g.logicErrorFlag = 1;
        return;
    }
    const char declarer = findDeclarerLetter(outLetter, bidderDeclares);
    if ((!doubled || declarer != bidder) && declarer != g.callBidder) {
        // Partner of the bidder declares: the test must agree with its own answer.
        if (declarer != outLetter || seatNumber(declarer) == kNoSeat) {
            g.logicErrorFlag = 1;
            return;
        }
        g.contractDeclarer = seatNumber(declarer);
        return;
    }
    g.contractDeclarer = g.bidderSeat;
}

void startPlayPhase() {
    AGlobal& g = sharedGlobal();
    // 1. A fresh start of the play for this card.
    g.penaltyCardState = 0;
    g.trickDisplayFlag = 0;
    if (!g.optStopConvAlerts) isBidPromptBlocked();
    setMenu("Replay Cards", true);

    // 2. A passed-out deal has no play (a doubled contract at the three level or higher
    // still plays).
    const bool everyCounterOne = g.northPassCount == 1 && g.eastPassCount == 1 &&
                                 g.southPassCount == 1 && g.westPassCount == 1;
    // The counters can all stand at 1 after a bid was doubled low and passed out ("1h Db P P
    // P"): an auction with a bid in it is never passed out.
    const bool anyBid = std::any_of(g.auctionHistory.begin(), g.auctionHistory.end(),
                                    [](const std::string& call) { return call != "P"; });
    if (!g.replayMode && everyCounterOne && !anyBid &&
        !(g.callLevel >= '3' && g.callBidder == kDoubledMark)) {
        return;
    }
    if (!g.replayMode) determineDeclarer();

    // 3. The trump flag, and the declaring side's trump length as dealt.
    g.trumpContract = g.callStrain != kNotrumpLetter ? 1 : 0;
    g.strainCharA = seatLetter(g.contractDeclarer);
    noteTrumpFitLength();

    // 4. North declares: the user plays both North and South.
    if (g.contractDeclarer == kNorth) {
        g.dummyLetter = 'S';
        if (!g.replayMode) setMenu("Hint", false);
        setMenu("Replay Cards", false);
        g.bidPromptPending = 0;
        if (tableOnHold()) return;
    }

    // 5. Without Fast Play the penalty pile starts empty.
    if (!g.optFastPlay) g.penaltyCardState = 0;

    // 6. The set-up for the card of the first trick about to be played.
    const TrickPosition position = g.trickPosition;
    if (position < 1 || position > 4) return;
    switch (g.contractDeclarer) {
        case kNorth:
            prepareNorthDeclarer(position);
            break;
        case kEast:
            prepareEastDeclarer(position);
            break;
        case kSouth:
            prepareSouthDeclarer(position);
            break;
        case kWest:
            prepareWestDeclarer(position);
            break;
        default:
            break;
    }
}

void loadNorthHandForPlay() {
    loadDealtHand(actAsNorth, kNorth);
    if (!penaltyCardBelongsTo(kNorth)) storeWorkHandToSeat();
    // The hand in play (without its penalty card) is counted either way.
    recountActingHand();
}

void loadEastHandForPlay() {
    loadDealtHand(actAsEast, kEast);
    copyIntoPlay();
}

void loadSouthHandForPlay() {
    loadDealtHand(actAsSouth, kSouth);
    if (!penaltyCardBelongsTo(kSouth)) storeWorkHandToSeat();
    recountActingHand();
}

void loadWestHandForPlay() {
    loadDealtHand(actAsWest, kWest);
    copyIntoPlay();
}

void loadNorthHandQuietly() {
    loadDealtHand(actAsNorth, kNorth);
    recountActingHand();
}

void loadHandForPlayOfSeat(std::int32_t seat) {
    switch (seat) {
        case kNorth:
            loadNorthHandForPlay();
            break;
        case kEast:
            loadEastHandForPlay();
            break;
        case kSouth:
            loadSouthHandForPlay();
            break;
        case kWest:
            loadWestHandForPlay();
            break;
        default:
            break;
    }
}

void storeWorkHandToSeat() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (int slot = 1; slot <= 13; ++slot) {
            g.handCards[g.curSeat][suit][slot] = g.workHand[suit][slot];
        }
    }
}

void playFirstCardOfSeat() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.bidderSeat;
    if (!inSeatRange(seat)) return;
    g.curSeat = seat;
    const auto& hand = g.handCards[seat];
    // A seat with a card in the penalty pile follows with that suit while it holds one;
    // otherwise it plays the top card of its first suit.
    Suit suit = kNoSuit;
    if (penaltyCardBelongsTo(seat) && inSuitRange(g.penaltyCard.suit) &&
        hand[g.penaltyCard.suit][1].rank != kNoCard) {
        suit = g.penaltyCard.suit;
    }
    for (Suit candidate = kSpades; suit == kNoSuit && candidate <= kDiamonds; ++candidate) {
        if (hand[candidate][1].rank != kNoCard) suit = candidate;
    }
    if (suit == kNoSuit) {
        g.curSuit = kDiamonds;
        return;
    }
    g.curSuit = suit;
    g.chosenSuit = suit;
    g.curCardIndex = 1;
    if (g.currentTrick[1].rank != kNoCard) {
        updateTrickWinner();
    } else {
        recordCardToPlay();
    }
}

void countNsTrickWon() {
    AGlobal& g = sharedGlobal();
    // While a claim is being scored the claimed tricks are counted by the claim.
    if (g.playFlagsE[2] != 0) return;
    if (isNorthSouth(g.trickWinningCard.seat)) g.nsTricksWon += 1;
}
