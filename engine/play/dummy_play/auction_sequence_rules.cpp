// Dummy's play past the finesse gate: the opponents' bid suit, the dealt top honours, and the
// honour sequences read step by step, with the opponents' notrump range and the signal card of
// dummy's left-hand opponent. Every path plays a card.
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"

namespace dummy_play {

namespace {

bool play(DummyPlay& s, int k) {
    atLed(s);
    return playCard(s, k);
}
bool dealtTop(const DummyPlay& s) {
    atLed(s);
    return ourSideDealtTopHonours(s.led, false);
}
bool sideTopCards(const DummyPlay& s) {
    atLed(s);
    return ourSideHoldsTopCards(false);
}
bool showedOut(const DummyPlay& s) {
    atLed(s);
    return opponentShowedOutOfCurrentSuit();
}
Suit masterSuitElsewhere(const DummyPlay& s) {
    const Suit f = findSuitWithMasterForPlay(s.led);
    atLed(s);
    return f;
}
bool canEstablish(const DummyPlay& s) {
    atLed(s);
    return canEstablishSuit();
}
bool longSuitNotYetPlayedIsLed(const DummyPlay& s) {
    atLed(s);
    const bool picked = pickLongSuitNotYetPlayed() && sharedGlobal().chosenSuit == s.led;
    atLed(s);
    return picked;
}
bool planMemoBClear(Seat seat, Suit suit) {
    return planMemoBIs(seat, suit) && !sharedGlobal().planMemoB.flag;
}
bool winnerIsDeclarer(const DummyPlay& s) {
    return s.declarerWinning();
}
char rhoLetter(const DummyPlay& s) {
    return seatLetter(rhoOf(s.dummy));
}

// The finesse gate: true when the cascade goes on at the later following rules.
bool finesseGateCloses(DummyPlay& s) {
    atLed(s);
    return !s.advanced() || s.w() >= s.d(2) || (s.trumpContract && !s.accounted) ||
           s.d(1) == s.w() + 1 || s.d(2) < kNine || s.led == s.trumps ||
           !fourHighCardsAccounted(0) || !s.canBeat() || winnerIsDeclarer(s) ||
           withDummy(s) > 9 || !(atLed(s), sureTricksFallShort()) ||
           (atLed(s), contractMadeWithPartnerLongSuit());
}

// 96. Dummy's left-hand opponent bid a suit low: the top card.
bool opponentsBidSuit(DummyPlay& s) {
    const char bidLevel = theirLastBid(1);
    const std::int32_t strain = theirLastBidStrainIndex();
    if (!lastOpponentBidByLho() || (bidLevel != '1' && bidLevel != '2') || ourSideFlagF() == 1 ||
        strain == s.led || (bidLevel != '2' && strain != kHearts && strain != kSpades) ||
        s.p(1) >= s.d(1)) {
        return false;
    }
    std::int32_t other = kNoSuit;
    atLed(s);
    const bool shortOfTricks =
        !s.accounted || !partnerLongSuitsPattern(other) ||
        !(atLed(s), wouldMakeContractWith(s.declarerCount(s.trumps) + 1));
    return shortOfTricks && play(s, 1);
}

// 98. The contract at risk, and three top honours in another suit: the top card, the noted
// suit forgotten when it is the one to lead low.
bool threeHonoursElsewhere(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (theirLastBid(3) == ' ' || !oppSet(s, 3) || !dealtTop(s)) return false;
    atLed(s);
    if (!findOtherSuitWithThreeHonours()) return false;
    atLed(s);
    if (!pickSuitAndLowestCard()) return false;
    if (g.chosenSuitMemo == g.chosenSuit) {
        g.chosenSuitMemo = kNoSuit;
        g.suitChoiceFlags[1] = 0;
    }
    return play(s, 1);
}

// 99.2 Notrump, dummy's dealt ace, and declarer's king in a suit both hold without the master.
bool kingOppositeInOtherSuit(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (s.trumpContract || s.x(3) != kNoCard || s.dealt(1) != kAce) return false;
    atLed(s);
    if (!firstSideSuitBothHoldNoMaster(true)) return false;
    const Suit other = g.chosenSuit;
    return s.pIn(other, 1) == kKing && s.pIn(other, 2) != kNoCard &&
           !isRankAccountedForInChosen(kQueen) && s.dIn(other, 2) != kNoCard;
}

// 99.5 Notrump: the opening leader's low card and a noted suit of ours set up: the top card.
bool notedSuitSetUp(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Suit noted = g.playMemoI;
    const Suit opening = g.ledCardSuit;
    if (!s.canBeat() || s.tricks > 4 || s.level > 5 || !inSuitRange(noted) || noted == s.led ||
        !g.playRuleFlagF || g.ledCardRank > 5 || g.leaderLetter != rhoLetter(s) ||
        !inSuitRange(opening)) {
        return false;
    }
    if (s.xIn(opening, 4) == kNoCard || s.xIn(opening, 5) != kNoCard ||
        s.dIn(opening, 1) > kKing || holdsMasterInSuit(opening)) {
        return false;
    }
    if (s.dIn(noted, 1) != kAce || s.dIn(noted, 2) != kJack || s.declarerCount(noted) != 0 ||
        s.xIn(noted, 8) == kNoCard || s.xIn(noted, 1) != kKing || s.xIn(noted, 2) > kJack ||
        !master(s)) {
        return false;
    }
    atLed(s);
    const bool masterElsewhere = findSuitWithMaster(true, false);
    atLed(s);
    return masterElsewhere && currentSideLastSuit() == opening;
}

// 99.20.2 The 1NT bidder has shown more honour points than the range allows: the top card.
bool notrumpRangeExceeded(const DummyPlay& s) {
    if (s.d(1) < kKing || s.x(3) != kNoCard || s.p(1) < kKing || acc(s, kQueen) ||
        !longSuitNotYetPlayedIsLed(s) || theirLastBid(1) != '1' || theirLastBid(2) != 't') {
        return false;
    }
    const std::int32_t shown = honourPointsPlayedBy(theirLastBid(3)) + 2;
    const struct {
        std::string_view key;
        std::int32_t top;
    } ranges[] = {{"myT15_17", 17}, {"myT16_18", 18}, {"myT12_14", 14}};
    for (const auto& range : ranges) {
        if (theirConvention(range.key)) return shown > range.top;
    }
    return false;
}

// 99.20.4 The signal card of dummy's left-hand opponent: the card to play, 0 when the test
// does not apply.
int signalTestCard(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    if (!s.advanced() || !s.trumpContract || t != g.countedLongestSuit || !s.accounted ||
        t == s.led || withDummy(s) > 6 || s.tricks <= 7 || !s.canBeat() ||
        s.x(4) != kNoCard || s.x(1) == kNoCard || s.p(2) != kJack || g.planMemoB.suit != 0 ||
        showedOut(s) || !oppSet(s, 1)) {
        return 0;
    }
    if ((atLed(s), findSideSuitWithMaster(s.led)) != 0 || acc(s, kQueen)) return 0;
    const Seat lho = lhoOf(s.dummy);
    const Rank r = inSeatRange(lho) ? g.playNoteTable[lho][s.led][1].rank : kNoCard;
    const bool reversed = theirConvention("myRevSignF");
    if (r <= 4) {
        if (!reversed) return 2;
        g.playMemoI = s.led;
        return 1;
    }
    if (r == 5) return 2;
    if (r <= kJack) {
        if (reversed) return 2;
        g.playMemoI = s.led;
        return 1;
    }
    return 2;
}

// 99.20 The dealt top honours and a long fit: the top card; otherwise the steps that read the
// auction and the opponents' signals.
bool topHonoursOrAuction(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    if (dealtTop(s) && withDummy(s) >= 8) return play(s, 1);
    const bool longest = s.led == g.countedLongestSuit;
    // 1. Dummy's long suit with declarer's singleton: the lowest card.
    if (longest && withDummy(s) == 7 && s.level <= 5 && g.playMemoSuitC > 0 && !s.trumpContract &&
        s.canBeat() && s.x(3) == kNoCard && s.declarerCount(s.led) == 1 && s.w() == kTen &&
        !winnerIsDeclarer(s)) {
        atLed(s);
        return playLowest(s);
    }
    // 2. The notrump-range test.
    if (notrumpRangeExceeded(s)) {
        g.playMemoI = s.led;
        return play(s, 1);
    }
    // 3. Dummy's long suit in a late trick with the contract at risk: the top card.
    if (longest && s.dealt(5) != kNoCard && s.accounted && s.tricks > 6 && withDummy(s) > 6 &&
        s.canBeat() && s.x(7) != kNoCard && s.declarerCount(s.led) == 0 &&
        s.dummyCount(s.trumps) > 0 && s.declarerCount(s.trumps) > 0 &&
        longSuitNotYetPlayedIsLed(s) && planMemoBClear(s.declarer, s.led) && !showedOut(s) &&
        oppSet(s, 1) && (atLed(s), findSideSuitWithMaster(s.led)) == 0) {
        return play(s, 1);
    }
    // 4. The signal test.
    const int signalled = signalTestCard(s);
    if (signalled != 0) return play(s, signalled);
    // 5. Otherwise the second card.
    return play(s, 2);
}

// 99. The honour sequences, step by step; card 1 unless a step says otherwise.
bool honourSequenceSteps(DummyPlay& s) {
    AGlobal& g = sharedGlobal();
    const bool nt = !s.trumpContract;
    const Rank w = s.w();
    // 1. Declarer's card two above dummy's top with the card between played: the top card.
    if (s.p(3) == kNoCard && s.d(3) == kNoCard && s.p(1) == s.d(1) + 2 && w < s.d(1) &&
        (atLed(s), cardHeldOrPlayed(false, 2, s.d(1) + 1)) && sideTopCards(s)) {
        return play(s, 1);
    }
    // 2. Notrump, declarer's king in a suit both hold: the top card.
    if (kingOppositeInOtherSuit(s)) return play(s, 1);
    atLed(s);
    // 3. Dummy's dealt A-J over the nine, or K-Q-J with declarer void: the third card.
    if (s.dealt(1) == kAce && s.dealt(2) == kJack && s.d(3) == kNine && w <= kEight &&
        play(s, 3)) {
        return true;
    }
    if (s.dealt(2) == kKing && s.dealt(1) >= kQueen && s.dealt(3) == kJack &&
        s.declarerCount(s.led) == 0 && w < s.d(3) && withDummy(s) == 6 && play(s, 3)) {
        return true;
    }
    // 4. Both hands dealt the queen or better in a short fit, the ace out: the top card.
    if (g.playMemoSuitC <= 1 && s.dealt(1) >= kQueen && s.p(1) >= kQueen && !acc(s, kAce) &&
        withDummy(s) <= 6) {
        return play(s, 1);
    }
    if (nt) {
        // 5. The noted suit set up behind the opening leader: the top card.
        if (notedSuitSetUp(s)) return play(s, 1);
        atLed(s);
    } else {
        // 6. Trumps placed and the side's top cards: the top card.
        if (s.canBeat() && w < s.d(1) && s.accounted && s.d(3) == kNoCard &&
            s.x(7) == kNoCard && s.d(2) != kNoCard && s.dummyCount(s.trumps) > 0 &&
            sideTopCards(s)) {
            return play(s, 1);
        }
    }
    // 7. The opponents' ace fallen and the top cards all placed: the top card, the suit noted.
    const TheDeckRec& topPlayed = g.suitCardsOut[s.led][1];
    if (withDummy(s) > 6 && s.x(2) >= kQueen && s.x(6) != kNoCard && s.x(1) == kAce &&
        topPlayed.seat != s.dummy && topPlayed.seat != s.declarer && acc(s, kKing) &&
        acc(s, kQueen) && acc(s, kJack)) {
        noteChosenSuit(s.led);
        return play(s, 1);
    }
    const int count = sideCount(s);
    // 8. Notrump early, declarer's planned suit without the top cards: the second card.
    if (nt && s.tricks <= 4 && s.canBeat() && master(s) && count == 12 &&
        planMemoBClear(s.declarer, s.led) && !honoursAllWin(s) && !sideTopCards(s) &&
        play(s, 2)) {
        return true;
    }
    bool toTwelve = false;
    if (nt && !s.canBeat()) toTwelve = true;
    // 9. Notrump, the honours all winning in an eight-card fit: the lowest card.
    if (!toTwelve && nt && master(s) && honoursAllWin(s) && s.declarerCount(s.led) > 0 &&
        count == 11 && dealtTop(s) && !acc(s, kJack) && withDummy(s) == 8 && !showedOut(s) &&
        masterSuitElsewhere(s) == 0 && (winnerIsDeclarer(s) || w >= s.d(3))) {
        atLed(s);
        return playLowest(s);
    }
    if (!toTwelve && s.canBeat()) {
        // 10. The master with the suit counted: the top card.
        const Suit memoI = g.playMemoI;
        const bool allWin = honoursAllWin(s);
        const bool counted = count > 11 || (allWin && count > 10) ||
                             (allWin && count > 9 && !(atLed(s), lhoSuitMark()));
        const bool memoGap = memoI != s.led || !inSuitRange(memoI) ||
                             s.dIn(memoI, 1) != s.dIn(memoI, 2) + 2;
        if (master(s) && counted && memoGap &&
            (s.trumpContract || memoI == s.led || !allWin || count > 10 || showedOut(s))) {
            return play(s, 1);
        }
        // 11. Notrump at the second trick, the noted suit led: the top card.
        const Suit lastSide = currentSideLastSuit();
        if (nt && g.chosenSuitMemo == s.led && !g.suitChoiceFlags[1] && s.tricks == 1 &&
            lastSide != kNoSuit && lastSide != s.led) {
            return play(s, 1);
        }
    }
    atLed(s);
    // 12. Late in notrump, a suit of ours both hands are out of: the top card.
    bool toFourteen = false;
    if (s.tricks > 5 && s.level <= 5) {
        if (!s.canBeat()) {
            toFourteen = true;
        } else {
            const Suit v = currentSideLastSuit();
            if (nt && s.d(3) != kNoCard && master(s) && isEquivalentUp(s.d(1), s.d(2)) &&
                inSuitRange(v) && v != s.led && s.dummyCount(v) == 0 && s.declarerCount(v) == 0 &&
                playedSlotCount(v) <= 11 && !canEstablish(s) && masterSuitElsewhere(s) > 0) {
                return play(s, 1);
            }
        }
    }
    atLed(s);
    // 13. Tens or better in both hands under a low lead, or a long fit with dummy's second
    // touching the winner: the top card.
    if (!toFourteen && s.canBeat()) {
        if (s.d(2) >= kJack && s.p(2) >= kJack && s.ledRank() < kTen) return play(s, 1);
        if (master(s) && honoursAllWin(s) && count > 9 && w + 1 == s.d(2) &&
            !winnerIsDeclarer(s) && withDummy(s) > 8 && s.dealt(7) != kNoCard) {
            return play(s, 1);
        }
    }
    atLed(s);
    // 14. Dummy's touching honours without the dealt top ones, the suit not to be set up: the
    // third card.
    if (s.d(3) != kNoCard && isEquivalentUp(s.d(1), s.d(2)) && !winnerIsDeclarer(s) &&
        !dealtTop(s) &&
        (!sideTopCards(s) || s.p(3) == kNoCard || !isEquivalentUp(s.p(1), s.d(2))) &&
        count <= 10 && !canEstablish(s) && play(s, 3)) {
        return true;
    }
    atLed(s);
    // 15. Dummy's K-J under declarer's ace; dummy's A-Q doubleton with the jack fallen.
    if (s.d(1) == kKing && s.d(2) == kJack && s.p(1) == kAce && s.p(2) != kNoCard &&
        !acc(s, kQueen)) {
        return play(s, 1);
    }
    if (s.d(1) == kAce && s.trumpContract && s.d(2) == kQueen && s.d(3) == kNoCard &&
        s.p(2) == kNine && s.p(3) != kNoCard && !acc(s, kKing) && s.x(1) == kJack &&
        g.planMemoD[1] == s.led && g.planMemoD[2] == s.dummy) {
        g.planSuit = s.led;
        g.planSeat = s.dummy;
        return play(s, 1);
    }
    // 16. The dealt top honours in a long fit with the jack placed: the top card.
    if (dealtTop(s) && s.d(1) >= kJack && s.x(3) == kNoCard && s.canBeat() && w <= kTen &&
        !winnerIsDeclarer(s) && acc(s, kJack) && withDummy(s) >= 8) {
        return play(s, 1);
    }
    if (s.dealt(3) == kQueen || s.dealt(2) == kKing) return play(s, 1);
    // 17. Notrump at the first tricks, declarer's planned suit with its master: the top card.
    const PlanMemo& b = g.planMemoB;
    if (s.d(1) >= kQueen && nt && s.tricks <= 2 && s.canBeat() && dealtTop(s) &&
        withDummy(s) > 7 && masterSuitElsewhere(s) == 0 && b.seat == s.declarer && !b.flag &&
        inSuitRange(b.suit) && partnerHoldsMasterIn(b.suit) && s.dummyCount(b.suit) > 0 &&
        s.pIn(b.suit, 2) >= kJack) {
        return play(s, 1);
    }
    atLed(s);
    // 18. Dummy's planned long suit in an eight-card fit: the third card.
    if (s.led == g.countedLongestSuit && s.canBeat() && s.dealt(5) != kNoCard && s.planned &&
        masterSuitElsewhere(s) == 0 && withDummy(s) == 8 && !isRankAccountedForInChosen(kAce) &&
        !winnerIsDeclarer(s) && isEquivalentUp(s.d(1), s.d(3)) && play(s, 3)) {
        return true;
    }
    atLed(s);
    // 19. Late in a short fit, the opponents bid on dummy's right: the top card.
    const char bidLevel = theirLastBid(1);
    if (s.led != g.countedLongestSuit && withDummy(s) <= 6 && s.tricks > 6 && s.accounted &&
        g.playMemoSuitC > 0 && s.canBeat() && bidLevel > '1' && theirLastBid(2) != 't' &&
        s.x(6) == kNoCard && theirLastBidStrainIndex() != s.led &&
        theirSeatMark() == rhoLetter(s) && s.p(2) > kNine && s.p(1) >= kKing) {
        return play(s, 1);
    }
    // 20. The dealt top honours, the auction and the signals.
    if (topHonoursOrAuction(s)) return true;
    return play(s, 1);
}

}  // namespace

bool auctionAndSequenceRules(DummyPlay& s) {
    atLed(s);
    if (finesseGateCloses(s)) {
        atLed(s);
        return false;
    }
    atLed(s);
    // 96. The opponents bid a suit.
    if (opponentsBidSuit(s)) return true;
    atLed(s);
    // 97. The ace and king dealt to our side in a nine-card fit, the queen out: the top card.
    if (!acc(s, kQueen) && withDummy(s) == 9 && (atLed(s), ourSideDealtTopHonours(s.led, true)) &&
        s.x(1) < kKing && play(s, 1)) {
        return true;
    }
    // 98. Three honours in another suit with the contract at risk.
    if (threeHonoursElsewhere(s)) return true;
    atLed(s);
    // 99. The honour sequences.
    return honourSequenceSteps(s);
}

}  // namespace dummy_play
