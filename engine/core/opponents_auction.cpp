#include "engine/core/opponents_auction.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/types.h"

namespace {

// A call record read whole from one of the side readers of the auction records.
using Reader = char (*)(std::int32_t);

CallChars readCall(Reader reader) {
    CallChars call{};
    call[kCallLevel] = reader(static_cast<std::int32_t>(kCallLevel));
    call[kCallStrain] = reader(static_cast<std::int32_t>(kCallStrain));
    call[kCallLetter] = reader(static_cast<std::int32_t>(kCallLetter));
    return call;
}

CallChars blankCall() {
    CallChars call{};
    call[kCallLevel] = kUnset;
    call[kCallStrain] = kUnset;
    call[kCallLetter] = kUnset;
    return call;
}

// Our last bid, read with its blanking of a record that holds the other side's bid.
CallChars readOurLastBid() {
    CallChars call = blankCall();
    ourLastBid(call);
    return call;
}

char partnerOf(char letter) {
    switch (letter) {
        case 'N':
            return 'S';
        case 'E':
            return 'W';
        case 'S':
            return 'N';
        case 'W':
            return 'E';
        default:
            return letter;
    }
}

// The seat on the right of a seat: the one that calls just before it.
char rightHandOpponentOf(char letter) {
    switch (letter) {
        case 'E':
            return 'N';
        case 'N':
            return 'W';
        case 'S':
            return 'E';
        case 'W':
            return 'S';
        default:
            return '\0';
    }
}

bool isLevel(const CallChars& call, char level) {
    return call[kCallLevel] == level;
}

bool isCall(const CallChars& call, char level, char strain) {
    return call[kCallLevel] == level && call[kCallStrain] == strain;
}

// An ace ask at the four level by their conventions: 4NT under Blackwood, four of a suit other
// than clubs under Gerber.
bool isTheirAceAsk(const CallChars& call) {
    const char strain = call[kCallStrain];
    return (strain != kNotrumpLetter && theirConvention("myBlackWoodF")) ||
           (theirConvention("myGerberF") && strain != kClubLetter);
}

// The opponents' calls as the readers see them from the acting seat.
struct TheirAuction {
    CallChars a;  // their saved call A
    CallChars b;  // their last bid
    CallChars d;
    CallChars e;
    CallChars f;
    char ours;          // strain of our last bid
    bool twos;          // their two-level openings are weak
    bool twoClubs;      // their last bid is two clubs
    bool twoLevelOpen;  // their last bid is not at the two level, or is a strong two clubs
};

TheirAuction readTheirAuction() {
    TheirAuction t{};
    t.a = readCall(&theirSavedCallA);
    t.b = readCall(&theirLastBid);
    t.d = readCall(&theirSavedCallD);
    t.e = readCall(&theirSavedCallE);
    t.f = readCall(&oppBidRecF);
    t.ours = readOurLastBid()[kCallStrain];
    t.twos = theirConvention("myTwoWeakBidF");
    t.twoClubs = isCall(t.b, '2', kClubLetter);
    t.twoLevelOpen = !isLevel(t.b, '2') || (t.twoClubs && !t.twos);
    return t;
}

// A control they cue-bid is not noted as their suit, unless it was our side that showed it.
bool cueBidAllowsNote() {
    const AGlobal& g = sharedGlobal();
    const char seat = g.auctionLetters[3];
    return g.auctionLetters[4] == kUnset || seat == g.actingLetter || seat == partnerLetter() ||
           !theirCueBidMade();
}

void noteSuit(std::size_t slot, char strain) {
    sharedGlobal().auctionSuits[slot] = strainIndex(strain);
}

// The holding of the hand under evaluation in a suit: the top two ranks and the length.
struct Holding {
    Rank top;
    Rank second;
    std::int32_t length;
};

Holding holdingIn(Suit suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const Holding h{g.workHand[static_cast<std::size_t>(suit)][1].rank,
                    g.workHand[static_cast<std::size_t>(suit)][2].rank, currentSuitLength()};
    g.curSuit = saved;
    return h;
}

bool isJackOrTen(Rank rank) {
    return rank == kJack || rank == kTen;
}

// A guard strong enough to bid notrump over their suit.
bool strongGuard(Suit suit) {
    const Holding h = holdingIn(suit);
    switch (h.top) {
        case kAce:
            if (h.second == kKing) return true;
            if (h.second == kQueen) return h.length >= 3;
            if (isJackOrTen(h.second)) return h.length >= 4;
            return false;
        case kKing:
            if (h.second == kQueen) return h.length >= 3;
            if (isJackOrTen(h.second)) return h.length >= 4;
            return false;
        case kQueen:
            return isJackOrTen(h.second) && h.length >= 4;
        case kJack:
            return h.second == kTen && h.length >= 5;
        default:
            return false;
    }
}

// A plain stopper: the ace, K-x, Q-x-x or J-x-x-x.
bool plainStopper(Suit suit) {
    const Holding h = holdingIn(suit);
    switch (h.top) {
        case kAce:
            return true;
        case kKing:
            return h.length >= 2;
        case kQueen:
            return h.length >= 3;
        case kJack:
            return h.length >= 4;
        default:
            return false;
    }
}

// Their suit is the one a transfer over their notrump shows, early in our auction.
bool theirTransferShowsSuit(const CallChars& theirBid) {
    return theirConvention("myJTBF") && theirBid[kCallStrain] == kNotrumpLetter && ourStage() == 1;
}

}  // namespace

void explainBidMeaning() {
    AGlobal& g = sharedGlobal();
    const TheirAuction t = readTheirAuction();
    const CallChars& a = t.a;
    const CallChars& b = t.b;
    const char ours = t.ours;
    const bool stayman = theirSideBidStayman() != 0;

    // Start from four empty slots.
    for (std::size_t slot = 1; slot <= 4; ++slot) g.auctionSuits[slot] = 0;

    // The call that tells their suit: after Stayman over their notrump the reply (or a later
    // call), past an ace ask the call before it, otherwise their saved call D.
    CallChars shown = t.d;
    if (b[kCallStrain] == kNotrumpLetter && a[kCallStrain] == kClubLetter && stayman) {
        shown = t.d[kCallStrain] >= kHeartLetter ? t.d : t.f;
    } else if (isLevel(a, '4')) {
        shown = isTheirAceAsk(a) ? t.d : blankCall();
    }

    // The call in which they showed their next suit, and whether their three-diamond reply
    // after a strong two clubs hides the suit.
    char nextStrain = kUnset;
    char nextLetter = kUnset;
    bool hidden = false;
    if (shown[kCallStrain] == kNotrumpLetter && t.twoClubs && t.twos && ourSeatMark() == kUnset &&
        stayman) {
        // Stayman after their two clubs: the suits come from their later calls.
        shown = t.f;
        noteSuit(1, g.callStrain);
        hidden = isCall(shown, '3', kDiamondLetter);
        nextStrain = ourSavedCallE(static_cast<std::int32_t>(kCallStrain));
        nextLetter = ourSavedCallE(static_cast<std::int32_t>(kCallLetter));
    } else if (isLevel(a, '2') && a[kCallStrain] < kHeartLetter &&
               a[kCallStrain] == b[kCallStrain] && theirConvention("myBlackWoodF") &&
               theirConvention("myZelInvMinorR") && isLevel(shown, '4') &&
               shown[kCallStrain] == a[kCallStrain] && g.auctionLetterPair[2] == b[kCallLetter]) {
        // A minor raised to the four level as a key-card ask shows no new suit.
    } else {
        nextStrain = t.e[kCallStrain];
        nextLetter = t.e[kCallLetter];
        const bool aceAskLevel = isLevel(a, '4');
        if (isCall(shown, '4', kNotrumpLetter)) {
            nextStrain = kUnset;
            nextLetter = aceAskLevel ? kUnset : '4';
        } else if (t.e[kCallLetter] == g.auctionCharD) {
            nextStrain = kUnset;
            nextLetter = aceAskLevel ? kUnset : g.auctionCharD;
        } else if (aceAskLevel && !isTheirAceAsk(a)) {
            nextStrain = kUnset;
            nextLetter = kUnset;
        }
    }

    // The strain of the telling call, dropped at the Advanced level when it answered a grand-slam
    // force made by another seat over their five-level call.
    char shownStrain = shown[kCallStrain];
    const char forceLetter = g.grandSlamForceLetter();
    if (g.levelAdvanced && forceLetter != kUnset && shown[kCallStrain] != g.callStrain &&
        forceLetter != shown[kCallLetter] && isLevel(a, '5')) {
        shownStrain = kUnset;
    }

    if (b[kCallStrain] != kNotrumpLetter) {
        // Their last bid's suit, unless it was a weak or conventional two-level bid.
        const bool conventionalTwo = (isLevel(b, '2') && b[kCallStrain] != kClubLetter) ||
                                     (t.twoClubs && t.twos && theirSeatMark() == kUnset);
        if (ours != b[kCallStrain] && !conventionalTwo) noteSuit(1, b[kCallStrain]);
        // Their first suit, unless it answered a two-level opening.
        const bool twoLevelAnswer = (isLevel(b, '2') && !t.twoClubs) ||
                                    (t.twoClubs && t.twos && a[kCallStrain] == kDiamondLetter);
        if (g.auctionCharE != a[kCallLetter] && ours != a[kCallStrain] && !twoLevelAnswer) {
            noteSuit(2, a[kCallStrain]);
        }
    }

    // The suit of the telling call, unless it was notrump, our own suit or a relay.
    const bool staymanOverTwoClubs =
        isCall(a, '2', kClubLetter) && b[kCallStrain] == kNotrumpLetter && stayman;
    if (shownStrain != kUnset && shownStrain != kNotrumpLetter && ours != shownStrain &&
        !g.auctionFlagB && !hidden && !staymanOverTwoClubs) {
        noteSuit(3, shownStrain);
    }

    // The strain of the current call, unless it is our suit or a cue bid of theirs.
    const char current = g.callStrain;
    if (b[kCallStrain] != kUnset && current != kNotrumpLetter && current != kUnset &&
        ours != current && t.twoLevelOpen && cueBidAllowsNote()) {
        noteSuit(4, current);
    }

    // When their last bid repeated that suit, the next suit they showed in its place.
    if (b[kCallStrain] == shownStrain && nextStrain != kUnset && ours != nextStrain &&
        t.twoLevelOpen) {
        noteSuit(3, nextStrain);
    }

    if (nextStrain != kUnset) {
        // After their strong two clubs, the suit shown in reply.
        if (t.twoClubs && t.twos && nextStrain != kNotrumpLetter && nextStrain != ours &&
            g.auctionCharD == kNoStrain) {
            noteSuit(1, nextStrain);
        }
        // A notrump reply to their two clubs: the contract's strain.
        if (g.auctionSuits[1] == 0 && nextStrain == kNotrumpLetter && t.twoClubs && t.twos &&
            ours != kNotrumpLetter) {
            noteSuit(1, current);
        }
    }

    // A weak two opening, not changed since.
    if (t.twos && isLevel(b, '2') && b[kCallStrain] != kClubLetter &&
        (a[kCallStrain] == kUnset || a[kCallStrain] == b[kCallStrain])) {
        noteSuit(1, b[kCallStrain]);
    }

    // Over their two clubs, the suit they bid at the three level or higher.
    if (t.twos && t.twoClubs && isLevelChar(a[kCallLevel]) && a[kCallLevel] >= '3') {
        noteSuit(1, a[kCallStrain]);
    }

    // A third suit of theirs, different from every other they bid.
    if (b[kCallStrain] != kNotrumpLetter && nextStrain != b[kCallStrain] &&
        nextStrain != shownStrain && nextStrain != a[kCallStrain] && nextStrain != kNotrumpLetter &&
        shownStrain != kNotrumpLetter && shownStrain != b[kCallStrain] &&
        a[kCallStrain] != b[kCallStrain] && a[kCallStrain] != shownStrain &&
        a[kCallStrain] != kNotrumpLetter && nextLetter != kUnset && cueBidAllowsNote()) {
        noteSuit(4, nextStrain);
    }

    if (b[kCallStrain] == kNotrumpLetter && isLevelChar(b[kCallLevel]) && b[kCallLevel] <= '2' &&
        g.auctionFlagB) {
        // Over their low notrump: the contract's suit and the suit their transfer showed.
        if (current != kNotrumpLetter) noteSuit(3, current);
        g.auctionSuits[4] = theirRecordedStrainCode();
    } else if (g.auctionSuits[2] == 0 && ourSideFlagF() && b[kCallStrain] == kClubLetter &&
               nextStrain != kNotrumpLetter && shownStrain != kNotrumpLetter &&
               nextLetter != kUnset && current != kNotrumpLetter && t.f[kCallStrain] != current) {
        // After their two-level opening, the suit of their saved call F.
        noteSuit(2, t.f[kCallStrain]);
    }
}

char inferContractDeclarer() {
    AGlobal& g = sharedGlobal();
    const char strain = g.callStrain;
    // A doubled or redoubled call is still the bid of the seat that made it, kept with the
    // contract as it stood when doubled.
    const char doubledBidder = g.doubledContract[kCallLetter];
    const bool doubled = (g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark) &&
                         seatNumber(doubledBidder) != kNoSeat;
    const char bidder = doubled ? doubledBidder : g.callBidder;
    const auto placeDummy = [doubled](bool bidderIsDeclarer, char& out) {
        if (doubled) {
            placeDummyByDoubledBidder(bidderIsDeclarer, out);
        } else {
            placeDummyByCallBidder(bidderIsDeclarer, out);
        }
    };
    const CallChars a = readCall(&theirSavedCallA);
    const CallChars b = readCall(&theirLastBid);

    bool found = false;
    bool bidderDeclares = false;
    if (g.auctionCharsA[2] == strain) {
        // The opening rules noted who first named this strain.
        found = true;
        bidderDeclares = g.auctionCharsA[3] == bidder;
    } else if (b[kCallStrain] == strain && b[kCallLetter] == bidder) {
        // Their last bid is the bidder's own.
        found = true;
        bidderDeclares = true;
    } else if (a[kCallLetter] == kUnset && isLevelChar(g.callLevel) && g.callLevel > '5' &&
               b[kCallStrain] == strain && b[kCallLetter] == doubledBidder) {
        // A slam in the strain of the contract that was doubled: the bidder plays it.
        found = true;
        bidderDeclares = true;
    } else {
        // The first of their calls in this strain tells who named it first.
        const CallChars records[] = {
            b, a, readCall(&theirSavedCallD), a, readCall(&theirSavedCallE), readCall(&oppBidRecF)};
        for (const CallChars& record : records) {
            if (record[kCallStrain] != strain) continue;
            found = true;
            bidderDeclares = record[kCallLetter] == bidder;
            break;
        }
    }

    char out = kUnset;
    if (!found) {
        // Nobody on their side named it: the bidder declares.
        placeDummy(true, out);
        return bidder;
    }

    // A doubled notrump contract below slam: declarer is the seat that bid the notrump.
    if (g.callBidder == kDoubledMark && strain == kNotrumpLetter && g.callLevel <= '5' &&
        a[kCallStrain] != kNotrumpLetter && b[kCallStrain] != kNotrumpLetter &&
        g.doubledContract[kCallStrain] == kNotrumpLetter && doubledBidder != partnerLetter() &&
        doubledBidder != g.actingLetter && (!inSeatRange(g.bidderSeat) || ourStage() == 1)) {
        if (seatNumber(doubledBidder) != kNoSeat) g.dummyLetter = partnerOf(doubledBidder);
        return doubledBidder;
    }

    out = theirSavedCallE(static_cast<std::int32_t>(kCallStrain));
    placeDummy(bidderDeclares, out);
    return bidderDeclares ? bidder : out;
}

bool isRhoOfInferredDeclarer() {
    const char declarer = inferContractDeclarer();
    return sharedGlobal().actingLetter == rightHandOpponentOf(declarer);
}

bool compareAuctionRecords() {
    const AGlobal& g = sharedGlobal();
    const CallChars ourBid = readOurLastBid();
    const char ours = ourBid[kCallStrain];
    const CallChars a = readCall(&theirSavedCallA);
    const CallChars b = readCall(&theirLastBid);

    const bool weBid = isStrainChar(ours);
    const bool rhoPassed = rhoPassedSinceMyBid();
    const bool wePassed = ourLastCall(static_cast<std::int32_t>(kCallStrain)) == kNoStrain;
    const bool oneBidder = a[kCallStrain] == kUnset || a[kCallLetter] == b[kCallLetter];
    const bool partnerRhoPassed = partnerRhoPassedSinceBid();

    // Their only bidder sits on our left: we are over it.
    if ((weBid && rhoPassed && wePassed && oneBidder) ||
        (ours == kUnset && rhoPassed && oneBidder)) {
        return g.actingLetter == rightHandOpponentOf(b[kCallLetter]);
    }
    // We bid and passed since, and the auction came round to us.
    if (weBid && wePassed && rhoPassed && !partnerRhoPassed) return true;
    // We have not bid: only a five-card suit ranking below the current two-level call.
    if (ourBid[kCallLetter] == kUnset && wePassed) {
        if (!rhoPassed || partnerRhoPassed) return false;
        if (g.callLevel == '2') {
            if (longestSuitLength() < 5) return false;
            return g.callStrain < strainChar(longestSuit());
        }
    }
    return false;
}

bool checkTheirJacobyTransfer(bool showSuit) {
    std::int32_t suit = strainIndex(theirLastBidStrain());
    if (showSuit) {
        const CallChars b = readCall(&theirLastBid);
        suit = theirTransferShowsSuit(b) ? strainIndex(theirTransferTargetSuit())
                                         : theirLastBidStrainIndex();
    }
    // No suit of theirs to guard.
    if (suit < 1) return false;
    return strongGuard(suit);
}

bool checkTheirTransferOrBrozel(bool brozel) {
    const CallChars ourBid = readOurLastBid();
    const CallChars b = readCall(&theirLastBid);
    Suit suit = kNoSuit;
    char strain = b[kCallStrain];
    bool brozelClubs = false;
    if (brozel) {
        // Brozel over our 1NT showed clubs.
        const CallChars a = readCall(&theirSavedCallA);
        brozelClubs = theirConvention("myBrozelF") && isCall(ourBid, '1', kNotrumpLetter) &&
                      ourSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kRedoubledMark &&
                      (a[kCallStrain] == kClubLetter || a[kCallLetter] == kUnset);
    } else {
        strain = theirTransferShowsSuit(b) ? theirTransferTargetSuit() : theirLastBidStrain();
    }
    if (brozelClubs) {
        suit = kClubs;
    } else {
        // Nothing to stop when their last bid was notrump or they have not bid.
        if (strain == kNoLevel || strain == kNotrumpLetter) return true;
        suit = strainIndex(strain);
    }
    if (suit < 1) return true;
    return plainStopper(suit);
}

bool theirLastCallDoublesOurs() {
    return theirLastCall(kCallLetter) == kDoubledMark &&
           theirLastCall(kCallLevel) == ourLastCall(kCallLevel) &&
           theirLastCall(kCallStrain) == ourLastCall(kCallStrain) && !anOpponentHasDoubled();
}
