// The defence after dummy's card, ruffs and partner's low card: ruffing or discarding when void
// in the suit led, the plays that beat dummy with touching or tenace holdings, and third hand's
// card on partner's low winning card.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "engine/play/east_west_defence/defender_predicates.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/tentative_plays.h"

namespace {

using namespace third_hand;

// No opponent has shown out of the suit.
bool noOpponentShownOutOf(Suit suit) {
    const CurSuitGuard restore;
    sharedGlobal().curSuit = suit;
    return !opponentShowedOutOfCurrentSuit();
}

// Group G, void in the suit led: ruffs and discards; true when the cascade ends.
bool voidRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const bool side = s != t;
    const bool voidLed = seatLength() == 0;
    const bool holdsTrumps = trump && seatLengthIn(t) > 0;
    const bool pwHigh = partnerWinning() && w.rank >= kQueen;
    const int played = playedCountOf(s);
    if (!trump) return false;
    // G1. Partner's suit bid, dummy short in it: ruff low and lead through dummy's weak suit.
    const Suit bidSuit = strainIndex(d.ourBid[kCallStrain]);
    if (side && d.tricks > 0 && ourLastBidByPartner(d) && inSuitRange(bidSuit) && voidLed &&
        pwHigh && holdsTrumps && dummyLength(bidSuit) <= 1 && dummyHoldsTrumps(d) &&
        workHandTopsAllLow() && planLowSuitBeforeDummyLength()) {
        ruffLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // G2. From the third trick, the setting trick in sight: ruff partner's honour low.
    if (d.tricks >= 2 && side && voidLed && pwHigh && holdsTrumps &&
        dummyLength(s) + played <= 12 && wouldSetContractWith(1)) {
        ruffLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // G3. Our single low trump before trumps are drawn: ruff partner's honour.
    if (playedCountOf(t) == 0 && dummyRankIn(t, 2) <= kNine && d.tricks >= 2 && side && voidLed &&
        workHandLength(t) == 1 && workHandRank(t, 1) <= kNine && pwHigh && holdsTrumps &&
        dummyLength(s) + played < 13) {
        ruffLow(d, decided);
        return true;
    }
    // G4. A high contract, partner's king and dummy able to cash: ruff.
    if (g.callLevel > '4' && d.tricks == 0 && voidLed && holdsTrumps && partnerWinning() &&
        w.rank == kKing && dummyRankIn(s, 1) != kAce && planDummyCashingSuit()) {
        g.curSuit = s;
        ruffWhenVoid(decided);
        return true;
    }
    g.curSuit = s;
    // G5. Second trick, our long suit short in dummy: ruff low before dummy's suit runs.
    const Suit longSuit = longestSuit();
    const Suit dummyLong = g.countedLongestSuit;
    if (d.tricks == 1 && g.callLevel <= '5' && holdsTrumps && voidLed && pwHigh &&
        longestSuitLength() > 4 && inSuitRange(longSuit) && longSuit != s &&
        dummyLength(longSuit) == 2 && dummyRankIn(longSuit, 1) <= kJack &&
        playedCountOf(longSuit) == 0 && !isAuctionSuit(longSuit) && !holdsMasterInSuit(longSuit) &&
        dummyLong > 0 && dummyLong != t && dummyRankIn(dummyLong, 3) == kQueen &&
        dummyRankIn(t, 3) >= kJack) {
        ruffLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // G6. Good trumps and our long suit headed by the ace: signal for it with a discard.
    if (d.tricks <= 4 && workHandLength(t) >= 3 && workHandRank(t, 2) >= kTen &&
        playedCountOf(t) == 0 && !defenderVoidPartnerOutOfTrumps() && voidLed && pwHigh &&
        longestSuitLength() > 4 && inSuitRange(longSuit) && playedCountOf(longSuit) == 0 &&
        seatRankIn(longSuit, 1) == kAce && seatRankIn(longSuit, 2) >= kSeven &&
        seatRankIn(longSuit, 2) <= kJack && dummyLength(longSuit) == 1 && dummyLong > 0 &&
        dummyLong != t && dummyOriginalLengthOf(dummyLong) > 4) {
        g.curSuit = longSuit;
        g.signalSuit = longSuit;
        recordSeatSuit();
        signalOrPlayWinningOrLow(decided);
        updateTrickWinner();
        return true;
    }
    g.curSuit = s;
    // G7. Partner's honour wins: the discard or signal.
    if (!defenderVoidPartnerOutOfTrumps() && voidLed && pwHigh && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        return true;
    }
    g.curSuit = s;
    // G8. A low doubleton with trumps: the top card (the second under partner's king lead).
    if (d.tricks <= 4 && seatLength() == 2 && seatRank(1) <= kTen && holdsTrumps) {
        const bool kingLead = side && d.tricks == 0 && ledRank() == kKing && partnerWinning() &&
                              dummyRankIn(s, 1) <= kTen && workHandRank(s, 1) <= kTen &&
                              !reversedSignals();
        playIndex(kingLead ? 2 : 1, decided);
        return true;
    }
    // G9. The suit nearly run, dummy out of trumps: ruff with our middle trump.
    if (side && (w.suit != t || w.rank < seatRankIn(t, 1)) && !d.trumpsCounted && played >= 9 &&
        seatRankIn(t, 1) >= kSeven && seatRankIn(t, 1) <= kTen && !dummyHoldsTrumps(d) && voidLed) {
        g.curSuit = t;
        g.curCardIndex = 1;
        recordCardToPlay();
        decided = 1;
        return true;
    }
    // G10. Partner wins and we follow the plan: the discard or signal.
    if (!defenderVoidPartnerOutOfTrumps() && partnerWinning() && voidLed && followSuitPlan()) {
        g.curSuit = s;
        const bool safe = d.trumpsCounted || !lhoMarkInWinnerSuit() || pairedOpponentVoidInTrumps();
        g.curSuit = s;
        if (safe && chooseCardWhenVoidOrSignal()) {
            takeChosenCard(decided);
            return true;
        }
    }
    g.curSuit = s;
    // G11. Partner wins and we follow the plan: the general choice.
    if (partnerWinning() && voidLed && followSuitPlan()) {
        g.curSuit = s;
        chooseCardToPlayInSuit(decided);
        return true;
    }
    g.curSuit = s;
    return false;
}

// Group G, following suit: beating dummy with tenaces and touching cards; true when the
// cascade ends.
bool followingRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const TheDeckRec& dummyCard = g.currentTrick[2];
    const bool first = d.tricks == 0;
    const bool notrump = !trumpContract();
    const bool rev = reversedSignals();
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank o3 = seatRank(3);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank d2 = dummyRankIn(s, 2);
    const int played = playedCountOf(s);
    // G12. Partner's honour holds and the trick may set the contract: the suit-led chooser.
    if (w.rank >= kJack && partnerWinning() && canBeat()) {
        const bool belowThird =
            secondCardBelowPlayedHonours() && (notrump || d.trumpsCounted || s == d.trumps);
        g.curSuit = s;
        bool setting = false;
        if (!belowThird && wouldSetContractWith(1)) {
            g.curSuit = s;
            // Declarer, still to play, has shown out of the suit and may hold trumps.
            const bool ruffRisk =
                !notrump && !d.trumpsCounted && lhoMarkInWinnerSuit() && !lhoVoidInTrumps();
            g.curSuit = s;
            setting = ruffRisk || holdsMasterCard() || !equivalent(o1, playedRank(s, 1)) ||
                      !equivalent(playedRank(s, 1), w.rank);
        }
        g.curSuit = s;
        if (belowThird || setting) {
            suitLedRules(d, decided);
            return true;
        }
    }
    g.curSuit = s;
    const bool kingTenace = kingSecondWithDummyHonourBelow();
    g.curSuit = s;
    // G13. Notrump, a low lead, our king over dummy's short honour: the suit-led chooser.
    if (!trumpContract() && ledRank() <= kSixRank && first && kingTenace && dummyLength(s) <= 2) {
        suitLedRules(d, decided);
        return true;
    }
    // G14. Our long suit with the king over dummy's honour: the suit-led chooser.
    if (first && workHandLength(s) >= 7 && kingTenace) {
        suitLedRules(d, decided);
        return true;
    }
    // G15. The king over dummy's honour: keep the tenace with the third card.
    if (kingTenace) {
        playIndex(heldSlot(3), decided);
        return true;
    }
    // G16. A-J-9 over dummy's Q-10: the nine.
    if (w.rank != kKing && aceJackNineOverDummyQueenTen()) {
        g.curSuit = s;
        playIndex(heldSlot(3), decided);
        return true;
    }
    g.curSuit = s;
    // G17. Partner's ten wins under the honours: win or low.
    if (partnerTenWinsUnderHonours() && !(d1 == kAce && o1 == kKing)) {
        winOrLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // G18. Notrump, our master and dummy's doubleton to attack: the suit-led chooser.
    if (first && notrump && w.rank < o1 && holdsMasterCard() && findDummyHighCardSuit() &&
        planDummyDoubletonSuit()) {
        suitLedRules(d, decided);
        return true;
    }
    g.curSuit = s;
    const bool dummyFollowedLow = dummyCard.suit == s && dummyCard.rank <= kEight;
    // G19. Our three touching cards round dummy's top card: the lowest of them.
    if (dummyFollowedLow && o2 >= kNine && d1 == o2 + 1 && o1 == o2 + 2 && o3 != kNoCard &&
        o3 == o2 - 1) {
        playIndex(3, decided);
        return true;
    }
    // G20. Our tenace just over dummy's top card: the second card.
    const bool nearLead = partnerWinning() && (o2 == ledRank() + 1 || o2 + 1 == ledRank());
    if (o1 == d1 + 1 && dummyFollowedLow && o2 >= kNine && o1 == o2 + 2 && !nearLead) {
        if (o1 == kKing && partnerWinning() && w.rank == kNine && o2 == kJack && d2 == kTen &&
            o3 != kNoCard) {
            g.curCardIndex = seatLength();
            g.defenceTarget = s;
            return true;
        }
        playIndex(2, decided);
        if (o3 != kNoCard && d2 != kNoCard && o3 + 1 == d2) {
            g.curCardIndex = 3;
            g.defenceTarget = s;
        }
        return true;
    }
    // G21. Dummy's A-J over our J-10 or better: the ten, or the top card, and plan the suit.
    if (g.levelAdvanced && d.tricks <= 4 && ledRank() <= kEight && dummyCard.rank <= kEight &&
        dummyLength(s) == 2 && d1 == kAce && d2 == kJack && o1 >= kJack && o2 == kTen) {
        const bool lhoShown = lhoMarkInWinnerSuit();
        g.curSuit = s;
        g.curCardIndex = !isEquivalentCard(0, o1) || lhoShown ? 2 : 1;
        decided = 1;
        recordCardToPlay();
        noteDefencePlan(s, false);
        return true;
    }
    // G22. After the first trick, a low card wins: the card the simulated top play allows.
    if (g.levelAdvanced && !first && w.rank <= kNine && canBeat() && simulateTopCardPlay()) {
        g.curSuit = s;
        int slot = 2;
        if (logCardPairWithDummy()) {
            slot = 3;
        } else if (dummyHoldsMasterIn(s) && equivalent(d1, o3) && w.rank < o3) {
            slot = 3;
        } else if (equivalent(o1, d1) && equivalent(d1, o3)) {
            slot = equivalent(d1, d2) && w.rank < o3 ? 3 : 2;
        }
        g.curSuit = s;
        playIndex(heldSlot(slot), decided);
        return true;
    }
    g.curSuit = s;
    // G23. Partner's ten over dummy's jack second, our top honour: win or low.
    if (g.levelAdvanced && partnerWinning() && w.rank == kTen && d2 == kJack && o1 >= kKing &&
        played < 4) {
        winOrLow(d, decided);
        return true;
    }
    // G24. Dummy out of the suit, our king under dummy's ace elsewhere: show that suit.
    if (g.levelAdvanced && trumpContract() && s != d.trumps && first && partnerWinning() &&
        w.rank == kKing && o1 <= kJack && !dummyHolds(s)) {
        const Suit x = findSuitKingUnderDummyAce();
        g.curSuit = s;
        if (inSuitRange(x) && workHandRank(x, 2) >= kJack) {
            g.signalSuit = x;
            recordSeatSuit();
            noteDefencePlan(x, true);
            signalLed(d, decided);
            updateTrickWinner();
            return true;
        }
    }
    // G25. Partner's king, dummy's ace over our king elsewhere: by the agreement.
    if (g.levelAdvanced && first && partnerWinning() && w.rank == kKing && o1 <= kTen &&
        dummyHolds(s)) {
        const Suit x = findSuitKingUnderDummyAce();
        g.curSuit = s;
        if (inSuitRange(x)) {
            if (rev) {
                suitLedRules(d, decided);
            } else {
                winOrLow(d, decided);
            }
            return true;
        }
    }
    // G26. Notrump, partner continues the suit that won, two aces: win or low and mark it.
    const TheDeckRec& lastLead = g.lastTrick[1];
    if (g.levelAdvanced && canBeat() && notrump && d.tricks == 1 && partnerWinning() &&
        w.suit == g.lastTrickWinner.suit && seatRank(5) != kNoCard && !dummyHolds(s) &&
        lastLead.rank != w.rank + 1 && lastLead.rank != o1 + 1 && aceCount() >= 2) {
        winOrLow(d, decided);
        g.chosenSuit = s;
        markSuitLedBySeat();
        return true;
    }
    g.curSuit = s;
    return false;
}

// H3: partner's low card wins at the first trick; true when decided.
bool partnersLowCardTrickOne(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const bool pw = partnerWinning();
    const bool rev = reversedSignals();
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank d2 = dummyRankIn(s, 2);
    const int dealt = workHandLength(s);
    const bool trumpAce = trump && s == t && o1 == kAce;
    if (d.tricks != 0) return false;
    // H3.1 Notrump, our long ace-queen under partner's low card: signal.
    if (g.callLevel <= '5' && pw && w.rank <= kTen && !trump && workHandRank(s, 1) == kAce &&
        workHandRank(s, 2) == kQueen && dealt >= 6 && d1 != kKing && !planDummyCashingSuit()) {
        signalLed(d, decided);
        return true;
    }
    g.curSuit = s;
    // H3.2 King-jack over dummy's queen third: the jack.
    if (pw && w.rank <= kTen && !trumpAce && o1 == kKing && o2 == kJack && d2 == kQueen &&
        dummyRankIn(s, 3) != kNoCard) {
        playIndex(2, decided);
        return true;
    }
    // H3.3 Few trumps, our king-queen under dummy's ace: the suit-led chooser.
    if (trump && workHandLength(t) <= 2 && pw && w.rank >= kSixRank && w.rank <= kJack && s != t &&
        o1 == kKing && o2 == kQueen && seatRank(3) != kNoCard && d1 == kAce && d2 >= kJack &&
        dummyRankIn(s, 3) != kNoCard) {
        suitLedRules(d, decided);
        return true;
    }
    // H3.4 Our king against dummy's length with an honour: win or low.
    if (g.callLevel <= '5' && pw && w.rank <= kTen && !trumpAce && o1 == kKing &&
        dummyLength(s) >= 3 && d2 >= kJack) {
        winOrLow(d, decided);
        return true;
    }
    // H3.5 Notrump, partner's six, our A-J-x with dummy out and an entry: the jack.
    if (pw && w.rank == kSixRank && !trump && seatLength() == 3 && o1 == kAce && o2 == kJack &&
        seatRank(3) >= kSeven && !dummyHolds(s) && hasTwoAcesOrGuardInDummyLongSuit()) {
        g.curSuit = s;
        playIndex(2, decided);
        return true;
    }
    g.curSuit = s;
    // H3.6 Partner's honour below dummy's second card and our top: win or low.
    if (pw && w.rank >= kTen && w.rank < d2 && w.rank < o1) {
        winOrLow(d, decided);
        return true;
    }
    // H3.7 Notrump, a low lead, our king over dummy's A-Q doubleton: the second card. With the
    // king bare there is no second card: the king itself is played, not an empty slot.
    if (!trump && ledRank() <= kSixRank && d1 == kAce && d2 == kQueen && dummyLength(s) == 2 &&
        o1 == kKing) {
        playIndex(heldSlot(2), decided);
        return true;
    }
    // H3.8 Their Stayman notrump, our major ace fourth over dummy's honour doubleton: duck and
    // plan partner's suit.
    if (trump && workHandLength(t) >= 2 && dealt == 4 && workHandRank(s, 1) == kAce &&
        (s == kSpades || s == kHearts) && s != t && ledRank() >= kSeven && ledRank() <= kTen &&
        g.currentTrick[2].rank <= kTen && dummyLength(s) == 2 && d2 >= kJack &&
        d.theirStrain == 't' && theirSideBidStayman() && (rev || o2 >= kSixRank)) {
        const bool master = findSuitWithMaster(false, false);
        g.curSuit = s;
        if (!master) {
            if (rev) {
                winOrLow(d, decided);
            } else {
                playIndex(2, decided);
            }
            g.defencePlanSuit = s;
            g.defencePlanSeat = partner();
            g.defencePlanFlag = 1;
            return true;
        }
    }
    // H3.9 Notrump, our own long suit with the ten third: the third card, or the fourth when
    // it is as good as the second. The fourth must still beat the card winning the trick: from
    // K-Q-10-8 the eight under dummy's nine would give dummy the trick.
    if (!trump && w.rank <= kNine && workHandRank(s, 1) <= kKing && workHandRank(s, 2) >= kJack &&
        workHandRank(s, 3) == kTen && dealt >= 5 && d2 != kNoCard && d2 <= kNine &&
        ourLastBidIsOurs(d) && ourLastBidInLedSuit(d) && findSuitWithMasterForPlay(s) != kNoSuit) {
        g.curSuit = s;
        const bool fourthWins = seatRank(4) > w.rank && equivalent(seatRank(2), seatRank(4));
        playIndex(heldSlot(fourthWins ? 4 : 3), decided);
        return true;
    }
    g.curSuit = s;
    // H3.10 Their Stayman, our ace with a long fit for dummy: signal and plan the suit.
    const char savedStrain = theirSavedCallD(2);
    if (trump && dealt >= 3 && workHandRank(s, 1) == kAce && workHandLength(t) <= 2 &&
        g.callLevel <= '5' && theirSideBidStayman() && strainIndex(savedStrain) > 0 &&
        savedStrain != g.callStrain && seatLength() + dummyOriginalLength() == 8) {
        signalLed(d, decided);
        noteDefencePlan(s, true);
        return true;
    }
    g.curSuit = s;
    // H3.11 Notrump, our long K-J behind dummy's singleton honour with an entry: the jack.
    if (!trump && dealt >= 6 && workHandRank(s, 4) >= kEight && pw && ledRank() >= kSixRank &&
        ledRank() <= kJack && workHandRank(s, 1) == kKing && workHandRank(s, 2) == kJack &&
        dummyLength(s) == 1 && d1 >= kQueen && (aceCount() >= 1 || kingCount() >= 2)) {
        g.curSuit = s;
        playIndex(2, decided);
        return true;
    }
    g.curSuit = s;
    return false;
}

// H4: partner's low card wins with dummy's honour between our top two; true when decided,
// false when the cascade goes on with group J.
bool partnersLowCardUnderDummyHonour(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const Rank o2 = seatRank(2);
    const Rank d1 = dummyRankIn(s, 1);
    const int played = playedCountOf(s);
    if (g.callLevel > '5' || !partnerWinning() || w.rank > kTen || d1 < kTen ||
        !(d1 < seatRank(1) && d1 > o2) || w.rank >= o2) {
        return false;
    }
    // H4.1 A ruff threat, or the master elsewhere: on to the covers.
    if ((trump && !d.trumpsCounted && opponentShowedOutOfCurrentSuit()) || !holdsMasterCard()) {
        g.curSuit = s;
        return false;
    }
    g.curSuit = s;
    const Suit openingSuit = g.ledCardSuit;
    const bool partnerOpened = partnerLetterIs(g.leaderLetter);
    const bool partnerLedOtherAce = partnerOpened && g.ledCardRank == kAce && openingSuit != s;
    int slot = 0;
    // H4.2 Partner ruffed our opening suit: the top card to give the next ruff.
    if (trump && d.tricks <= 4 && partnerOpened && inSuitRange(openingSuit) &&
        firstSuitPartnerRuffed() == openingSuit && seatLengthIn(openingSuit) > 0 &&
        noOpponentShownOutOf(openingSuit) && !partnerTrumpMark()) {
        slot = 1;
    }
    g.curSuit = s;
    // H4.3 Our second card next to partner's: the lowest; a recorded signal with reversed
    // signals: the top; the rule of eleven in notrump: the lowest, aiming at the suit.
    const bool nextToPartner = o2 == w.rank + 1 || o2 + 1 == w.rank;
    if (slot == 0 && nextToPartner) {
        slot = seatLength();
    } else if (slot == 0 && trump && w.suit != t && played < 7 && workHandLength(s) <= 2 &&
               reversedSignals() && seatRecordedSuit() != kNoSuit) {
        slot = 1;
    } else if (slot == 0 && !trump && d.tricks == 0 && ledRank() <= kFiveRank && o2 >= kTen &&
               seatRank(3) != kNoCard && seatRank(3) <= kNine && dummyRankIn(s, 2) != kNoCard &&
               dummyRankIn(s, 2) < o2 && ruleOfElevenThirdHandTest()) {
        slot = seatLength();
        g.defenceTarget = s;
    }
    g.curSuit = s;
    // H4.4 Hearts trumps, partner's spade honour lead: the top card when the count allows.
    if (slot == 0 && trump && t == kHearts && s == kSpades && d.tricks >= 2 && partnerOpened &&
        (g.ledCardRank == kJack || g.ledCardRank == kQueen) && playedCountOf(kSpades) < 8 &&
        d.theirStrain == 'h') {
        const int n = dummyOriginalLength() + workHandLength(kSpades);
        const bool tooFew = n < 7 || (n == 7 && ourConvention("myACOLF"));
        if (!tooFew && aceCount() <= 1 && !partnerTrumpMark()) {
            slot = 1;
            noteDefencePlan(s, true);
        }
    }
    g.curSuit = s;
    // H4.5 3NT, partner's ace lead elsewhere, dummy's honour just over the last winner: the top.
    if (slot == 0 && !trump && d.tricks == 2 && o2 != kNoCard && partnerLedOtherAce && played < 8 &&
        d1 >= kJack && d1 == g.lastTrickWinner.rank + 1 && dummyOriginalLength() <= 3 &&
        theirMatching3NTBidder() != 'b') {
        slot = 1;
        noteDefencePlan(s, true);
    }
    g.curSuit = s;
    // H4.6 Partner's ace lead elsewhere, dummy's master suit without the ace: the top card.
    if (slot == 0 && trump && d.tricks <= 2 && o2 != kNoCard && partnerLedOtherAce && played < 3 &&
        d1 >= kJack && dummyOriginalLength() <= 3) {
        const Suit x = dummyMasterSuitOtherThan(s);
        if (inSuitRange(x) && dummyRankIn(x, 3) == kQueen && findDummyAceSuit(x, false) == 0) {
            slot = 1;
        }
    }
    g.curSuit = s;
    // H4.7 Partner's two led for a ruff: the top card, and plan the suit.
    if (slot == 0 && trump && !partnerTrumpMark() && partnerOpened && g.ledCardRank == kTwo &&
        inSuitRange(openingSuit) && playedCountOf(openingSuit) < 5 &&
        noOpponentShownOutOf(openingSuit)) {
        slot = 1;
        noteDefencePlan(s, true);
    }
    g.curSuit = s;
    // H4.8 Late, dummy's trumps still out and a suit dummy lacks: the top card; else the second.
    if (slot == 0) {
        const bool late = d.tricks >= 6 && trump && !d.trumpsCounted && dummyHoldsTrumps(d) &&
                          !partnerTrumpMark() && firstSuitDummyVoidSeatHolds();
        slot = late ? 1 : 2;
    }
    g.curSuit = s;
    playIndex(heldSlot(slot), decided);
    return true;
}

// Group H: partner's card winning; true when decided.
bool partnersCardRules(const DefenderThirdState& d, Flag& decided) {
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const bool pw = partnerWinning();
    const Rank o1 = seatRank(1);
    const Rank d1 = dummyRankIn(s, 1);
    // H1. Late in the suit, our honour over dummy's: the second card.
    if (pw && playedCountOf(s) >= 4 && playedRank(s, 1) != kAce && seatRank(2) != kNoCard &&
        o1 != kAce && d1 >= kJack && d1 < o1 && dummyCannotRuff(d) && w.rank <= kTen &&
        (!trumpContract() || s != d.trumps)) {
        playIndex(2, decided);
        return true;
    }
    // H2. Notrump, partner's middle card over dummy's low cards, our jack third: the fourth card.
    if (pw && d.tricks == 0 && w.rank >= kSeven && w.rank <= kTen && !trumpContract() &&
        d1 <= kNine && seatRank(5) != kNoCard && o1 != kAce && seatRank(3) == kJack) {
        playIndex(4, decided);
        noteDefencePlan(s, false);
        sharedGlobal().defencePlanFlag = 0;
        return true;
    }
    if (partnersLowCardTrickOne(d, decided) || decided) return true;
    sharedGlobal().curSuit = s;
    return partnersLowCardUnderDummyHonour(d, decided);
}

}  // namespace

bool defenderAfterDummyRuffRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (voidRules(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (followingRules(d, decided) || decided) return true;
    g.curSuit = d.led;
    return partnersCardRules(d, decided);
}
