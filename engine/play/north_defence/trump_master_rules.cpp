#include "engine/play/north_defence/trump_master_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

using namespace defence;

namespace {

// Play a card of the suit (the lowest, or the top card where the card choice says so).
bool dummyHoldsTrumpAndSeatAsMany() {
    return dummyHoldsTrump() && trumpHeldCount() >= dummyTrumpCount();
}

// Dummy's long suit of six or more, strong in points and with entries: the reading that makes
// a trump lead the way to cut dummy off (the suits the finders pick are scratch).
bool dummyLongSuitToCutOff(Suit cur, Suit trumps) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    const Suit m = g.countedLongestSuit;
    if (!ourSideFlagF() || isTheirStrongTwoBid() || !dummyHoldsTrumpAndSeatAsMany() ||
        ownLength(cur) == 0 || cur == trumps || m < 1 || m > 4 || m == trumps ||
        dummyLength(m) < 6 || g.playSeatHcp < 14 || !dummyHoldsSuitCount(3)) {
        return false;
    }
    if (canRuffInTrumps() || !findSuitToUnblock() || !dummyLowSuitOtherThanOurBid()) {
        return false;
    }
    const Suit other = dummyMasterSuitOtherThan(m);
    return other >= 1 && other <= 4 && (dummy(m, 4) == kJack || dummy(other, 4) == kJack);
}

}  // namespace

void trumpMasterRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit cur = g.curSuit;
    const Suit w = g.lastTrickWinner.suit;
    const bool third = t.completed == 2;
    // 1. A trump lead with the seat's master of the suit won, dummy short in it.
    if (!decided && dummyHoldsTrumpAndSeatAsMany() && holdsMasterCard() &&
        (own(cur, 1) == g.lastTrickWinner.rank + 1 || own(cur, 1) == g.lastTrickWinner.rank - 1) &&
        cur != trumps && cur == w && dummyLength(cur) <= 1 &&
        (!opponentShowedOutOfCurrentSuit() || t.trumpsAccounted) && holdsTrumpCard(g.curSeat) &&
        dealt(cur, 3) == kJack && playedRank(cur, 2) >= kQueen && !trumpAceWithKnownPoints()) {
        playInCurrent(trumps, decided);
    }
    // 2. Third trick, dummy's long suit with entries: with the trump ace and the points placed,
    // lead a trump rather than give dummy the ruff in the suit won.
    if (!decided && third && dummyLongSuitToCutOff(cur, trumps)) {
        g.curSuit = cur;
        if (cur == w && dummyLength(cur) == 0 && trumpAceWithKnownPoints()) {
            playInCurrent(trumps, decided);
        }
        if (!decided) g.curSuit = cur;
    }
    // 3. With the trump ace and the points placed, the suit won again for dummy to ruff.
    if (!decided && dummyHoldsTrumpAndSeatAsMany() && ownLength(cur) > 0 && cur != trumps &&
        cur == w && dummyLength(cur) == 0 && trumpAceWithKnownPoints()) {
        playInCurrent(cur, decided);
    }
    // 4. Partner doubled a game our side bid over: the seat's long suit through dummy.
    const Suit l = t.longestHeldSuit;
    if (!decided && g.levelAdvanced && third && g.doublerLetter == seatLetter(t.partner) &&
        g.doubleStateMark && isGameContract() && ourSavedCallA(kCallLevel) >= '4' &&
        ourSavedCallA(kCallLevel) <= '7' && ourHighestSuitBid() != kNoStrain && l != kNoSuit &&
        l != cur && actingOrDummyHasVoid() && dummy(l, 1) < own(l, 1)) {
        commitSuit(l, decided);
    }
    // 5. After partner's honour lead against a two-bid: the seat's king under dummy's queen.
    const char theirLevel = t.theirLast[kCallLevel];
    const bool twoBid = (theirConvention("myTwoStrongBidF") && theirLevel == '2') ||
                        (theirConvention("myTwoWeakBidF") && ourSideFlagF() &&
                         t.theirLast[kCallStrain] == kClubLetter && theirLevel == '2');
    if (!decided && third && cur != trumps && !holdsMasterCard() && g.ledCardRank >= kJack &&
        partnerLedOpening() && g.dummyLetter != t.theirLast[kCallLetter] &&
        theirSeatMark() == kUnset && twoBid && pickKingOverDummyQueenSuit() &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
    }
    // 6. The seat's long suit after partner's passed-hand overcall: lead it with a
    // suit-preference card for the ace elsewhere.
    if (!decided && third && t.partnerSuit == kNoSuit && holdsMasterCard() &&
        longestSuitLength() >= 6 && g.weakJumpOvercallLetter() == seatLetter(t.partner) &&
        partnerIsPassedHand() && dummyLength(cur) >= 3 && countDealtTopTricks() == 3 &&
        g.callLevel == '4' && aceCount() >= 2) {
        const Suit ace = otherSuitHeadedByAce();
        if (ace >= 1) {
            g.defenceTarget = w;
            g.chosenSuit = ace;
            Flag scratch = 0;
            if (playTargetSuitWithPreference(false, decided, scratch)) {
                // The ace's suit is the suit shown; the card played names the long suit.
                g.signalSuit = ace;
                recordSeatSuit();
                recordPlan(g.curSuit);
                g.chosenSuit = w;
            }
            g.defenceTarget = 0;
        }
    }
    // 7. The seat's singleton in partner's high-level suit: lead it for a ruff.
    const Suit b = t.ourLastStrainIfNotMine;
    if (!decided && third && b >= 1 && b <= 4 && b != cur && theirLevel >= '3' &&
        theirLevel <= '7' && t.ourLast[kCallLetter] == seatLetter(t.partner) &&
        t.ourLast[kCallLevel] >= '3' && t.ourLast[kCallLevel] <= '7' && ownLength(b) == 1 &&
        dummyLength(b) >= 2 && holdsTrumpCard(g.curSeat)) {
        commitSuit(b, decided);
    }
    // 8. The opponents' suit in which partner is short, the seat short in trumps.
    if (!decided && third && dealtLength(trumps) < 3 && g.auctionCharsA[2] == '0' &&
        g.dummyLetter != t.theirLast[kCallLetter] && pickTheirBidSuitPartnerShort() &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        const Suit s = g.chosenSuit;
        if (holdsMasterInSuit(s) && dummyLength(s) == 1) {
            g.chosenCardIndex = 1;
            recordPlan(s);
        }
    }
}

bool trumpAceWithKnownPoints() {
    const AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    if (!inSuitRange(t) || own(t, 1) != kAce) return false;
    int opening = 13;
    if (theirLastBid(kCallStrain) == kNotrumpLetter) {
        if (theirConvention("myT16_18")) {
            opening = 16;
        } else if (theirConvention("myT15_17")) {
            opening = 15;
        } else if (theirConvention("myT12_14")) {
            opening = 12;
        }
    }
    return opening + seatHighCardPoints() + g.playSeatHcp > 37;
}

bool pickKingOverDummyQueenSuit() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        return s != g.curSuit && isSideSuit(s) && own(s, 1) == kKing && own(s, 2) != kNoCard &&
               own(s, 2) <= kTen && dummy(s, 1) == kQueen && dummyLacksAceElsewhere(g.curSuit, s);
    });
}

bool dummyLacksAceElsewhere(std::int32_t a, std::int32_t b) {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == a || s == b || !isSideSuit(s)) continue;
        if (dummy(s, 1) < kAce) return true;
        if (dummy(s, 2) <= kJack && dummyLength(s) >= 5 && ownLength(s) >= 2 &&
            own(s, 1) >= kQueen) {
            return true;
        }
    }
    return false;
}

std::int32_t countDealtTopTricks() {
    const bool dummyTrumps = dummyHoldsTrump();
    std::int32_t tricks = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        const int dummyDealt = dummyOriginalLengthOf(s);
        // Otherwise, an ace-king where dummy ruffs the king counts its ace as one trick.
        if (dealt(s, 1) == kAce && dealt(s, 2) == kKing && (dummyDealt >= 2 || !dummyTrumps)) {
            tricks += 2;
        } else if (dealt(s, 1) == kAce && (dummyDealt >= 1 || !dummyTrumps)) {
            tricks += 1;
        }
    }
    return tricks;
}

bool pickTheirBidSuitPartnerShort() {
    AGlobal& g = sharedGlobal();
    Suit s = kNoSuit;
    int extra = 0;
    switch (theirLastBid(kCallStrain)) {
        case kClubLetter:
            s = kClubs;
            extra = 3;
            break;
        case kDiamondLetter:
            s = kDiamonds;
            extra = 4;
            break;
        case kHeartLetter:
            s = kHearts;
            extra = 5;
            break;
        case kSpadeLetter:
            s = kSpades;
            extra = 5;
            break;
        default:
            return false;
    }
    if (g.callStrain == strainChar(s) || dealtLength(s) + dummyLength(s) + extra < 12) return false;
    g.chosenSuit = s;
    return true;
}
