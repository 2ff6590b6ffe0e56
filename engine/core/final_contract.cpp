#include "engine/core/final_contract.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// Whether the seat named the strain with a bid of its own in the auction so far.
bool seatBidStrain(char letter, char strain) {
    const AGlobal& g = sharedGlobal();
    std::int32_t seat = g.dealerSeat;
    for (const auto& call : g.auctionHistory) {
        if (call.size() == 2 && call[0] >= '1' && call[0] <= '7' && call[1] == strain &&
            seatLetter(seat) == letter) {
            return true;
        }
        seat = seat % 4 + 1;
    }
    return false;
}

// The letter of the first of the bidder's pair to bid the strain in the auction as called from
// the dealer (by the laws the declarer), or kUnset when the auction holds no such bid.
char firstOfPairToBidStrain(char strain, char bidder) {
    const AGlobal& g = sharedGlobal();
    const Seat bidderSeat = seatNumber(bidder);
    if (!inSeatRange(bidderSeat) || !inSeatRange(g.dealerSeat)) return kUnset;
    const Seat partnerSeat = partnerOf(bidderSeat);
    Seat seat = g.dealerSeat;
    for (const auto& call : g.auctionHistory) {
        if ((seat == bidderSeat || seat == partnerSeat) && call.size() == 2 && call[0] >= '1' &&
            call[0] <= '7' && call[1] == strain) {
            return seatLetter(seat);
        }
        seat = seat % 4 + 1;
    }
    return kUnset;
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
    // The auction itself: whoever of the pair first bid the strain, whether or not the engine
    // chose that call (a user's call leaves no record of the side's).
    const char first = firstOfPairToBidStrain(strain, bidder);
    if (first != kUnset) return first == bidder ? Namer::Bidder : Namer::Partner;
    // Without the auction, the side's records tell it.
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
    } else if (seatBidStrain(lastBid.letter, transferTargetOf(savedA.strain))) {
        transferRecord = {kUnset, transferTargetOf(savedA.strain), lastBid.letter};
    } else {
        // The notrump bidder never bid the suit partner transferred to (an opponent came in
        // and partner bid it himself): partner named it first.
        transferRecord = savedD;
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

}  // namespace

bool penaltyCardBelongsTo(Seat seat) {
    const AGlobal& g = sharedGlobal();
    return g.penaltyCard.rank != kNoCard && g.penaltyCard.seat == seat;
}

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

void countNsTrickWon() {
    AGlobal& g = sharedGlobal();
    // While a claim is being scored the claimed tricks are counted by the claim.
    if (g.playFlagsE[2] != 0) return;
    if (isNorthSouth(g.trickWinningCard.seat)) g.nsTricksWon += 1;
}
