#include "engine/play/following/fourth_hand_closing_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/following/early_rules.h"
#include "engine/play/following/fourth_hand_terms.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

using namespace fourth_hand_terms;

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

bool reversedSignals() {
    return ourConvention("myRevSignF");
}

// An opponent's card of the suit led wins the trick below the seat's top card.
bool opponentWinsBelowSeatInLed(const FourthHand& f) {
    return !f.partnerWinning() && winner().suit == f.led && winnerBelowSeatTop(f);
}

int dummyLengthIn(const FourthHand& f, Suit suit) {
    return holdingLength(f.dummy, suit);
}

bool seatMadeOpeningLead() {
    return openingLeaderLetter() == seatLetter(sharedGlobal().curSeat);
}

bool partnerMadeOpeningLead(const FourthHand& f) {
    return openingLeaderLetter() == seatLetter(f.partner);
}

// The seat's ace of the suit led with another card.
bool aceAndAnother(const FourthHand& f) {
    return seatRankIn(f.led, 1) == kAce && seatRankIn(f.led, 2) != kNoCard;
}

bool ledIndex(PlayContext& ctx, const FourthHand& f, int index) {
    return fourthHandIndexOf(ctx, f.led, index);
}
// The seat's lowest card of a suit, decided; the seat holds the suit.
bool lowestCardOf(PlayContext& ctx, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = heldCountOfCurrentSuit();
    ctx.decided = 1;
    return true;
}

// F1-F2. The defenders' count signal on a doubleton: the low card first with reversed
// signals, the high card first otherwise.
bool doubletonCountSignal(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const bool plainSuit = notrump(f) || f.trumps != l;
    if (reversedSignals() && f.defender && f.tricks < 6 && plainSuit && seatLengthIn(l) == 2 &&
        seatRankIn(l, 1) <= kNine &&
        ((f.trumpContract() && (!f.accounted || winner().suit == f.trumps)) ||
         winner().rank >= seatRankIn(l, 1))) {
        return ledIndex(ctx, f, 2);
    }
    if (f.defender && advanced() && seatLengthIn(l) > 0 && plainSuit && f.tricks < 6 &&
        workHandRank(l, 2) != kNoCard && workHandRank(l, 3) == kNoCard &&
        workHandRank(l, 1) <= kNine) {
        return ledIndex(ctx, f, 1);
    }
    return false;
}

bool ruff(PlayContext& ctx, const FourthHand& f) {
    sharedGlobal().curSuit = f.led;
    ruffWhenVoid(ctx.decided);
    return true;
}

// F3-F5. The remaining ruffs and discards of a seat void in the suit led.
bool voidSeatRuffsOrDiscards(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    if (!f.trumpContract()) return false;
    const bool voidInLed = seatLengthIn(f.led) == 0;
    // F3. With a card marked in advance: ruff an opponent's winner, or partner's when the plan
    // does not keep to the suit; then the void choice under partner's winner.
    if (chosenFlag() && voidInLed && seatLengthIn(t) > 0 && winner().suit != t) {
        if (!f.partnerWinning()) return ruff(ctx, f);
        if (!followSuitPlan()) return ruff(ctx, f);
    }
    if (f.partnerWinning() && voidInLed && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
        return true;
    }
    // F4. Declarer with the long trumps over-ruffs partner's low ruff on the first trick against
    // a strong hand on the left. The seat's trumps are read before partner's are counted, as
    // that count recounts the acting hand.
    const auto moreTrumpsThanPartner = [] {
        const std::int32_t held = trumpHeldCount();
        return held > partnerTrumpCount();
    };
    if (advanced() && f.tricks == 0 && g.bidderHcp >= 19 && g.bidderHcp <= 24 && !f.defender &&
        t != f.led && f.partnerWinning() && winner().suit == t && voidInLed && f.declarer &&
        partnershipTrumpCount() > 8 && g.playSeatHcp <= 1 && !g.trumpSafetyFlag &&
        workHandRank(t, 2) == kKing && seatLengthIn(t) > 0 &&
        workHandRank(t, seatLengthIn(t)) < winner().rank &&
        moreTrumpsThanPartner() && lastOpponentBidByLho() && theirLastBid(1) > '3' &&
        isRankAccountedForIn(t, kJack)) {
        return ruff(ctx, f);
    }
    // F5. Partner winning and the seat void: the general chooser decides.
    if (f.partnerWinning() && voidInLed) {
        chooseCardToPlayInSuit(ctx.decided);
        return true;
    }
    return false;
}

// F6-F9. The declaring side's early honour plays when an opponent wins.
bool declaringSideEarlyHonours(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (f.defender || f.partnerWinning()) return false;
    // F6. Declarer's king over partner's queen-jack when the suit splits evenly.
    if (advanced() && !chosenFlag() && f.tricks < 4 && f.declarer &&
        seatRankIn(l, 1) == kKing && partnerRankIn(l, 1) == kQueen &&
        partnerRankIn(l, 2) == kJack && ledSuitEvenSplitTest()) {
        return ledIndex(ctx, f, 1);
    }
    g.curSuit = l;
    // F7. First trick in notrump, the ace played third: the king, partner holding the ten
    // second, when exactly three cards above the one led are out.
    if (f.tricks == 0 && advanced() && notrump(f) && winner().suit == l &&
        trickCard(3).rank == kAce && winner().rank == kAce && seatRankIn(l, 1) == kKing &&
        partnerRankIn(l, 2) == kTen && seatRankIn(l, 2) <= kNine && threeHigherCardsOut()) {
        return ledIndex(ctx, f, 1);
    }
    g.curSuit = l;
    // F8. Declarer's short honour doubleton on the first trick of a trump contract.
    if (g.levelBasic == 0 && f.tricks == 0 && f.trumpContract() && f.declarer &&
        winner().suit != t && seatRankIn(l, 1) <= kJack && trickCard(1).rank < seatRankIn(l, 1) &&
        seatLengthIn(l) == 2) {
        return ledIndex(ctx, f, 1);
    }
    // F9. Declarer's queen doubleton under an opponent's king or ace, partner with the nine
    // third.
    if (f.declarer && f.trumpContract() && seatLengthIn(t) > 0 && seatRankIn(l, 1) == kQueen &&
        winner().suit != t && seatLengthIn(l) == 2 && winner().suit == l &&
        winner().rank > kQueen && partnerRankIn(l, 1) <= kJack && partnerRankIn(l, 3) == kNine &&
        playedRank(l, 2) < kQueen) {
        return ledIndex(ctx, f, 1);
    }
    return false;
}

// F10-F11. Notrump defence with the ace over dummy's queen or with A-Q-x in a minor.
bool notrumpDefenceAce(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!f.defender || !notrump(f) || f.partnerWinning()) return false;
    // F10. Dummy's queen wins over partner's card: the ace wins with dummy's long suit strong.
    if (advanced() && workHandRank(l, 4) != kNoCard && playedCountOf(l) < 4 &&
        trickCard(2).rank > kSix && seatRankIn(l, 1) == kAce && dummyRankIn(l, 1) <= kTen &&
        winner().seat == f.dummy && winner().rank == kQueen && rhoOf(g.curSeat) == f.dummy &&
        c > 0 && c != l && dummyRankIn(c, 1) > kJack && !dummyHoldsMaster()) {
        return winOrDuck(ctx, f);
    }
    // F11. Three notrump: A-Q-x of an unbid minor, the opponents' last bid another minor.
    const std::int32_t theirStrain = theirLastBidStrainIndex();
    if (f.level == '3' && seatLengthIn(l) == 3 && seatRankIn(l, 1) == kAce &&
        seatRankIn(l, 2) == kQueen && playedCountOf(l) < 4 && dummyRankIn(l, 1) <= kTen &&
        (l == kClubs || l == kDiamonds) && theirStrain != l && theirStrain > 2 &&
        dummyOriginalLength() <= 2 && !theirSideBidStayman() && !g.auctionFlagB &&
        ourLastBidStrainIndex() < 1) {
        winOrDuck(ctx, f);
        g.chosenSuit = l;
        markSuitLedBySeat();
        return true;
    }
    return false;
}

// F12-F15. A defender's ace against dummy's void, the queen led and the king played.
bool defenderAceRules(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!f.defender || f.partnerWinning()) return false;
    const bool aceAgainstVoid =
        f.level <= '5' && aceAndAnother(f) && notrump(f) && dummyLengthIn(f, l) == 0;
    // F12. Partner's queen led and covered by the king: win and make the suit the target.
    if (aceAgainstVoid && trickCard(1).rank == kQueen && trickCard(3).rank == kKing &&
        playedCountOf(l) < 4) {
        winOrDuck(ctx, f);
        g.ewPlayPair[1] = l;
        g.ewPlayPair[2] = g.curSeat;
        g.defenceTarget = l;
        return true;
    }
    // F13. The target suit again, the third hand discarding: win or duck.
    if (aceAgainstVoid && l == g.defenceTarget && l == g.ewPlayPair[1] &&
        g.ewPlayPair[2] == g.curSeat && trickCard(3).suit != l && playedCountOf(l) < 7) {
        return winOrDuck(ctx, f);
    }
    // F14. A winner below the seat's top card with dummy low: the card marked in advance; in
    // notrump the defence plans partner's opening-lead suit.
    if (winnerBelowSeatTop(f) && (notrump(f) || f.accounted) && dummyRankIn(l, 1) <= kTen) {
        preChosen(ctx, f);
        if (f.trumpContract()) return true;
        const Suit s = openingLeadSuit();
        if (partnerMadeOpeningLead(f) && openingLeadRank() <= kFive && s != l && inSuitRange(s) &&
            dummyLengthIn(f, s) <= 1 && playedCountOf(s) < 5 && partnerLengthIn(s) > 0 &&
            seatRankIn(s, 1) <= kTen && findSuitWithMasterForPlay(s) > 0) {
            g.defencePlanSuit = s;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 1;
        }
        return true;
    }
    // F15. Late in a side suit with trumps out: the card marked in advance.
    g.curSuit = l;
    if (f.trumpContract() && !f.accounted && l != f.trumps && playedCountOf(l) >= 7 &&
        holdsMasterCard()) {
        return preChosen(ctx, f);
    }
    return false;
}

// F16. The declaring side's jack from four or more under the ace, king and queen out: the
// second card. The rule sits among the defenders' rules but names the declaring side as the
// only one it serves; that is the narrower statement, and it is kept: a defender here goes on to
// the defenders' ducks and wins below.
bool jackFromLengthUnderAce(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (f.defender || f.tricks >= 6 || playedCountOf(l) >= 4 || f.partnerWinning()) return false;
    if (winner().rank != kAce || seatLengthIn(l) < 4 || seatRankIn(l, 1) != kJack ||
        seatRankIn(l, 2) > kNine) {
        return false;
    }
    if (isRankAccountedForIn(l, kKing) || isRankAccountedForIn(l, kQueen)) return false;
    return ledIndex(ctx, f, 2);
}

// F17-F24. The defenders' ducks and wins against an opponent's winner.
bool defenderDucksAndWins(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    const Suit c = f.cls;
    if (!f.defender || f.partnerWinning()) return false;
    // F17. King doubleton under dummy's A-x-J in dummy's long suit: the low card.
    g.curSuit = l;
    if (seatLengthIn(l) == 2 && seatRankIn(l, 1) == kKing && notrump(f) &&
        dummyRankIn(l, 1) == kAce && dummyRankIn(l, 3) == kJack && l == c &&
        !partnerShowedOutOfCurrentSuit() && !partnerEntrySuitTest()) {
        return ledIndex(ctx, f, 2);
    }
    g.curSuit = l;
    // F18. A short holding without the master: the card marked in advance.
    if (winner().suit == l && winnerBelowSeatTop(f) && (notrump(f) || f.accounted) &&
        !holdsMasterCard() && seatLengthIn(l) <= 2) {
        return preChosen(ctx, f);
    }
    g.curSuit = l;
    // F19. Early, the master over a suit in which dummy's king fell: the card marked in advance.
    if (f.tricks < 5 && opponentWinsBelowSeatInLed(f) && f.trumpContract() && holdsMasterCard()) {
        const Suit v = dummyFirstVoidSuit();
        if (v > 0 && playedRank(v, 1) == kKing && playedCountOf(v) < 5 &&
            g.suitCardsOut[v][1].seat == f.dummy) {
            return preChosen(ctx, f);
        }
    }
    g.curSuit = l;
    // F21. King third under dummy's K-10 holding with partner's count asking: win or duck.
    if (f.tricks < 6 && opponentWinsBelowSeatInLed(f) && partnerDiscouragesKingThird()) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = l;
    // F22. Late in notrump, the master with dummy's long suit alive: win or duck.
    if (f.tricks > 5 && notrump(f) && c > 0 && c != l && holdsMasterCard() &&
        dummyLengthIn(f, c) >= 2 && dummyRankIn(l, 1) < winner().rank) {
        return winOrDuck(ctx, f);
    }
    // F23. The ace of trumps when both opponents have shown out of the seat's long suit.
    if (f.trumpContract() && t == l && winner().suit == l && seatRankIn(t, 1) == kAce &&
        seatRankIn(t, 2) < winner().rank && seatLengthIn(t) >= 3 && dummyRankIn(t, 1) <= kJack &&
        longestSuitLength() > 4 && inSuitRange(f.longest) && seatLengthIn(f.longest) >= 2 &&
        firstSuitBothOpponentsShowedOut() == f.longest) {
        return winOrDuck(ctx, f);
    }
    // F24. The ace of trumps in a four-level game reached after a two-over-one and a jump,
    // the high cards counted.
    if (f.trumpContract() && t == l && winner().suit == l && seatRankIn(t, 1) == kAce &&
        seatRankIn(t, 2) != kNoCard && !ourSideHonoursAllWin() && f.level == '4' &&
        theirTwoOverOneBit() && theirSideMadeJumpBid() &&
        g.playSeatHcp + g.bidderHcp + honourPointsPlayedBy(seatLetter(g.curSeat)) == 27 &&
        workHandRank(t, 4) != kNoCard) {
        const Suit v = dummyFirstVoidSuit();
        if (v > 0 && seatLengthIn(v) > 0) return winOrDuck(ctx, f);
    }
    return false;
}

// F20. The declaring side's king over partner's doubleton on the first trick, with a trump
// lead to come: the top card.
bool kingBeforeTrumpLead(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (f.tricks != 0 || f.defender || !f.trumpContract() || seatLengthIn(l) == 0) return false;
    if (!chooseTrumpLead()) return false;
    sharedGlobal().curSuit = l;
    if (f.partnerWinning() || winner().suit != l || seatRankIn(l, 1) != kKing ||
        seatRankIn(l, 2) <= kEight) {
        return false;
    }
    if (partnerLengthIn(f.trumps) == 0 || partnerRankIn(l, 2) <= kTen ||
        playedRank(l, 2) <= kNine || partnerLengthIn(l) != 2) {
        return false;
    }
    return ledIndex(ctx, f, 1);
}

// F25-F27. The declaring side's rules in a trump contract.
bool declaringSideTrumpContract(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (f.defender || !f.trumpContract() || l == t) return false;
    // F25. Declarer's second card two above partner's, dummy as long: the second card.
    g.curSuit = l;
    if (f.declarer && seatRankIn(l, 2) > kTen && seatRankIn(l, 2) == partnerRankIn(l, 2) + 2 &&
        playedCountOf(l) < 4 && dummyOriginalLength() == heldCountOfCurrentSuit()) {
        return ledIndex(ctx, f, 2);
    }
    g.curSuit = l;
    // F26. Early, long trumps and partner's single trump: win with the master.
    if (f.tricks < 3 && partnershipTrumpCount() > 8 && playedCountOf(l) < 4 &&
        !f.partnerWinning() && winner().suit == l && holdsMasterCard() && lengthWithDummy() <= 5 &&
        dummyRankIn(l, 1) <= kTen && seatRankIn(l, 2) <= kTen && partnerLengthIn(t) == 1) {
        return winOrDuck(ctx, f);
    }
    // F27. The ace of a long suit with trumps safe and a suit to cash beside it: win or duck.
    if (f.level <= '5' && g.trumpSafetyFlag && partnershipTrumpCount() > 8 && !f.partnerWinning() &&
        winner().suit == l && seatRankIn(l, 1) == kAce && partnerLengthIn(l) <= 2 &&
        partnerRankIn(l, 1) <= kTen && workHandRank(l, 5) != kNoCard &&
        workHandRank(l, 2) <= kTen && playedCountOf(l) < 4 && playedRank(l, 2) <= kTen) {
        g.curSuit = l;
        if (findSuitToCashOrEstablish(false)) {
            const Suit s = g.chosenSuit;
            if (inSuitRange(s) && partnerLengthIn(s) <= 2 && playedCountOf(s) == 0 &&
                partnerRankIn(s, 2) >= kTwo && partnerRankIn(s, 2) <= kTen &&
                seatRankIn(s, 1) >= kTwo && seatRankIn(s, 1) <= kQueen) {
                return winOrDuck(ctx, f);
            }
        }
    }
    return false;
}

// F28. The declaring side: the card marked in advance over a winner it beats; declarer's
// top card under the opponents' ace when his two or more cards play as one sequence, the
// cards between them (the ten or higher) already played.
bool declaringSideLastFollow(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender) return false;
    if (opponentWinsBelowSeatInLed(f)) return preChosen(ctx, f);
    g.curSuit = f.led;
    if (f.trumpContract() && f.dummy != g.curSeat && !f.partnerWinning() && winner().rank == kAce &&
        holdingIsOneSequence()) {
        return ledIndex(ctx, f, 1);
    }
    return false;
}

// F29. Notrump, early: a defender's king with another card, no master: win or duck.
bool defenderKingEarly(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (!notrump(f) || !f.defender || f.tricks >= 3 || f.level > '3') return false;
    if (!opponentWinsBelowSeatInLed(f) || holdsMasterCard()) return false;
    if (seatRankIn(l, 1) != kKing || seatRankIn(l, 2) == kNoCard || playedRank(l, 1) > kKing) {
        return false;
    }
    return winOrDuck(ctx, f);
}

// The defence's target suit, four cards gone, with partner void elsewhere and dummy's honour
// length left: partner's count shows the ruff to wait for.
bool defenceTargetRuffTest(const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    if (!f.trumpContract() || !inSuitRange(current)) return false;
    const Suit partnerVoid = partnerFirstVoidSuit();
    if (partnerVoid == kNoSuit || partnerVoid == current) return false;
    if (playedCountOf(current) != 4 || current != g.defenceTarget) return false;
    if (dummyOriginalLength() <= 3 || dummyRankIn(current, 2) <= kTen) return false;
    if (heldCountOfCurrentSuit() + dummyOriginalLength() <= 6) return false;
    return partnerShowedEven();
}

// F30 item 2d: the master against dummy's guarded honour, when neither the auction, the
// alert, partner's ruff nor dummy's other suits argue for waiting.
bool masterAgainstDummysHonour(const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    g.curSuit = l;
    if (dummyLengthIn(f, l) < 2 || dummyRankIn(l, 1) <= kJack) return false;
    if (opponentShowedOutOfCurrentSuit() || playedCountOf(l) >= 8) return false;
    const char alert = g.weakJumpOvercallLetter();
    if (alert != ' ' && alert != seatLetter(g.curSeat) && alert != seatLetter(f.partner)) {
        return false;
    }
    g.curSuit = l;
    if (defenceTargetRuffTest(f)) return false;
    const char savedStrain = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    const bool quietAuction =
        !theirSideBidStayman() && (theirLastBidStrainIndex() > 0 || !g.auctionFlagB ||
                                   (savedStrain != 'd' && savedStrain != 'h'));
    if (!(g.callStrain == 't' || l == kClubs || l == kDiamonds || l == t || quietAuction)) {
        return false;
    }
    if (!(dummyLengthIn(f, t) > 0 || !dummyHoldsSuitCount(2) || f.cls != l ||
          f.cls == g.chosenSuit || !dummyHoldsMasterIn(g.chosenSuit))) {
        return false;
    }
    return l == t || workHandRank(l, 6) == kNoCard || playedCountOf(l) < 3 ||
           dummyLengthIn(f, t) == 0 || dummyLengthIn(f, l) <= 1;
}

// F30 item 2: the opponent's honour wins below the seat's top card. Always ends the rule set.
bool defenderUnderHonour(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    // a. The second card beats the winner: take it cheaply.
    if (winner().rank < seatRankIn(l, 2)) return ledIndex(ctx, f, 2);
    bool aceOverKing = false;
    // b. The ace over the leader's king with dummy's queen.
    if (seatRankIn(l, 1) == kAce && l != t && winner().seat == trickCard(1).seat &&
        winner().rank == kKing && dummyRankIn(l, 1) == kQueen) {
        if (notrump(f)) {
            aceOverKing = true;
        } else if (g.weakJumpOvercallLetter() == ' ' && playedCountOf(l) < 4) {
            return preChosen(ctx, f);
        }
    }
    if (!aceOverKing) {
        // c. Partner out of trumps with dummy and the seat void in them too.
        if (f.trumpContract() && !f.accounted && l != t && dummyLengthIn(f, t) == 0 &&
            seatLengthIn(t) == 0 && partnerTrumpMark() && playedCountInSuit(true) == f.tricks + 1) {
            return preChosen(ctx, f);
        }
        // d. The master in a trump contract below the five-level, against dummy's honour.
        g.curSuit = l;
        if (f.trumpContract() && f.level <= '5' && holdsMasterCard() &&
            masterAgainstDummysHonour(f)) {
            return winOrDuck(ctx, f);
        }
    }
    // e. The ace of trumps with a low second card before any trump has gone.
    if (seatRankIn(l, 1) == kAce && seatRankIn(l, 2) != kNoCard && seatRankIn(l, 2) <= kNine &&
        l == t && f.trumpContract() && playedCountOf(t) == 0) {
        if (dummyLengthIn(f, t) > 0 || !ourSideFlagF()) return winOrDuck(ctx, f);
        const char strain = theirLastBid(2);
        const bool convention = theirConvention("myBenjF");
        if ((strain == 'c' && !convention) || (strain == 'd' && convention)) {
            return winOrDuck(ctx, f);
        }
        return preChosen(ctx, f);
    }
    // f. Otherwise the card marked in advance.
    return preChosen(ctx, f);
}

// F30. A defender against an opponent's winner.
bool defenderAgainstWinner(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (!f.defender || f.partnerWinning()) return false;
    g.curSuit = l;
    // 1. No master: the card marked in advance.
    if (winner().suit == l && winnerBelowSeatTop(f) && !holdsMasterCard()) {
        return preChosen(ctx, f);
    }
    // 2. An honour wins below the seat's top card.
    if (winner().suit == l && winner().rank > kJack && winnerBelowSeatTop(f)) {
        return defenderUnderHonour(ctx, f);
    }
    if (!f.trumpContract()) return false;
    // 3. Dummy's long suit, or a short holding against dummy's length: the card marked in
    // advance.
    g.curSuit = l;
    const int dummyDealt = dummyOriginalLength();
    if ((l == kSpades || l == kHearts) && l == f.cls && l != t && dummyDealt > 5) {
        return preChosen(ctx, f);
    }
    if (winnerBelowSeatTop(f) && dummyLengthIn(f, l) == 0 && winner().suit == l && l != t &&
        dummyDealt > 4 && seatLengthIn(l) <= 2) {
        return preChosen(ctx, f);
    }
    if (playedCountOf(l) < 4 && winner().rank >= kJack && winnerBelowSeatTop(f) &&
        winner().seat == trickCard(1).seat && winner().suit == l && l != t && dummyDealt > 4 &&
        seatLengthIn(l) <= 2) {
        return preChosen(ctx, f);
    }
    return false;
}

// F31-F32. A defender in a trump contract: the card marked in advance after a discard, or
// with the master when partner is out of trumps.
bool defenderTrumpContractMarked(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (!f.defender || !f.trumpContract()) return false;
    g.curSuit = l;
    if (!rhoVoidInTrumps() && trickCard(3).suit != t && trickCard(3).suit != l &&
        !f.partnerWinning() && winnerBelowSeatTop(f) && l != t) {
        return preChosen(ctx, f);
    }
    g.curSuit = l;
    if (dummyLengthIn(f, t) == 0 && holdsMasterCard() && partnerTrumpMark() &&
        playedCountInSuit(true) + trumpHeldCount() == f.tricks + 1) {
        return preChosen(ctx, f);
    }
    return false;
}

// F33. First trick: the queen third over the leader's honour with partner's equal card.
bool queenThirdFirstTrick(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!f.trumpContract() || f.tricks != 0 || l == f.trumps || seatLengthIn(l) != 3 ||
        seatRankIn(l, 1) != kQueen) {
        return false;
    }
    if (winner().rank <= kQueen || winner().seat != trickCard(1).seat) return false;
    if (c <= 0 || seatLengthIn(c) != 2 || seatRankIn(c, 1) <= kJack) return false;
    sharedGlobal().curSuit = l;
    if (findSuitToCashOrEstablish(true)) return false;
    if (!isEquivalentUp(seatRankIn(l, 1), partnerRankIn(l, 1))) return false;
    return ledIndex(ctx, f, 1);
}

// F34-F35. The opening leader void in the suit led: back to its long suit in notrump, or the
// trump follow of a three-trump hand in a trump contract.
bool openingLeaderVoid(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit t = f.trumps;
    const Suit s = openingLeadSuit();
    if (f.defender && f.tricks > 1 && notrump(f) && seatLengthIn(l) == 0 && seatMadeOpeningLead() &&
        inSuitRange(s) && playedCountOf(s) < 5 && !holdsMasterInSuit(s) &&
        workHandRank(s, 5) != kNoCard && workHandRank(s, 1) <= kJack && seatLengthIn(s) > 0 &&
        findSuitWithMasterForPlay(s) > 0) {
        lowestCardOf(ctx, s);
        g.defenceTarget = s;
        return true;
    }
    if (f.trumpContract() && t == l && playedCountOf(t) < 4 && seatMadeOpeningLead() &&
        inSuitRange(s) && seatLengthIn(s) == 0 && workHandRank(s, 2) == kNoCard &&
        workHandRank(t, 3) != kNoCard && workHandRank(t, 4) == kNoCard) {
        defenderTrumpFollowPlay(ctx);
        return true;
    }
    return false;
}

// F36. A notrump defender void under partner's winner: a discard that shows the way.
bool notrumpDefenderDiscard(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    const Suit m = f.longest;
    if (!f.defender || !notrump(f) || !f.partnerWinning() || seatLengthIn(l) != 0) return false;
    // 1. The king second in a long suit under dummy's: a low card of a suit dummy's ace
    // controls.
    if (longestSuitLength() > 4 && inSuitRange(m) && playedCountOf(m) == 0 &&
        workHandRank(m, 4) > kSeven && workHandRank(m, 2) == kKing &&
        workHandRank(m, 4) < dummyRankIn(m, 3) && dummyHoldsAceInOtherSide()) {
        const Suit s = g.chosenSuit;
        if (inSuitRange(s) && playedCountOf(s) == 0 && seatLengthIn(s) > 0)
            return lowestCardOf(ctx, s);
    }
    // 2. Three notrump: the top of a queen-ten suit for partner to return.
    if (f.level == '3' && findSuitWithMasterForPlay(l) == 0 && findQueenTenSuit(false)) {
        const Suit s = g.chosenSuit;
        if (inSuitRange(s) && playedCountOf(s) == 0 && seatRankIn(s, 5) > kSix &&
            dummyRankIn(s, 1) <= kNine && g.bidderHcp <= 4) {
            fourthHandIndexOf(ctx, s, 1);
            g.defencePlanSuit = s;
            g.defencePlanSeat = f.partner;
            g.defencePlanFlag = 0;
            g.leadMemo = s;
            g.defenceTarget = s;
            return true;
        }
    }
    return false;
}

// F37. Declarer's jack under dummy's queen, an honour winning: the jack.
bool jackUnderDummysQueen(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    if (f.defender || !f.trumpContract() || l == f.trumps || playedCountOf(l) >= 4 || !f.declarer) {
        return false;
    }
    if (dummyRankIn(l, 1) != kQueen || seatRankIn(l, 1) != kJack || winner().rank <= kQueen ||
        f.partnerWinning() || workHandRank(l, 3) != kNoCard) {
        return false;
    }
    return ledIndex(ctx, f, 1);
}

// F38. Notrump, partner's low opening lead now run: keep the card marked in advance.
bool partnersRunSuit(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    if (!f.defender || !notrump(f) || f.tricks > 4 || !pickSuitDummyIsVoidIn()) return false;
    const Suit s = g.chosenSuit;
    const Seat firstWinner = g.trickWinners[1];
    if (playedCountOf(s) < 8 || s != openingLeadSuit() || !partnerMadeOpeningLead(f)) return false;
    if (firstWinner == f.partner || firstWinner == g.curSeat || openingLeadRank() > kNine) {
        return false;
    }
    if (seatLengthIn(s) == 0 || workHandRank(s, 4) != kNoCard || !winnerBelowSeatTop(f)) {
        return false;
    }
    return preChosen(ctx, f);
}

// F39. A defender's master against a dummy without trumps, the suit long between dummy and
// the seat: the top card.
bool masterAgainstTrumplessDummy(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!f.defender || !chosenFlag() || !f.trumpContract() || l == f.trumps ||
        f.partnerWinning() || winner().suit == f.trumps) {
        return false;
    }
    if (dummyLengthIn(f, f.trumps) != 0 || f.accounted) return false;
    g.curSuit = l;
    if (dummyOriginalLength() + currentSuitLengthAtDeal() <= 8 || !holdsMasterCard()) return false;
    return topCard(ctx, f);
}

// F40. Declaring side, first trick in notrump: unblock towards partner's long suit.
bool unblockOnFirstTrick(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (f.defender || f.tricks != 0 || !notrump(f) || f.partnerWinning()) return false;
    if (dummyRankIn(l, 1) >= seatRankIn(l, 1) || workHandRank(l, 3) == kNoCard ||
        partnerLengthIn(l) < 2 || seatRankIn(l, 2) >= dummyRankIn(l, 1)) {
        return false;
    }
    if (c <= 0 || c == l || partnerLengthIn(c) < 4 || workHandRank(c, 4) != kTen ||
        workHandRank(c, 1) != kAce) {
        return false;
    }
    if (!lacksMasterOutsideSuit(c, false)) return false;
    return ledIndex(ctx, f, 1);
}

// F41. The opening leader's honour continuation, read from partner's count card.
bool openingLeaderHonourContinuation(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    const Suit s = openingLeadSuit();
    if (f.tricks < 3 || !f.defender || !chosenFlag() || !f.trumpContract() ||
        f.partnerWinning() || !winnerBelowSeatTop(f) || !seatMadeOpeningLead()) {
        return false;
    }
    if (openingLeadRank() < kQueen || openingLeadRank() > kKing || !inSuitRange(s)) return false;
    const Rank dummyTop = dummyRankIn(s, 1);
    if (!((dummyTop >= kTwo && dummyTop <= kNine) || dummyLengthIn(f, f.trumps) == 0)) return false;
    if (g.trickWinners[1] == f.partner) return false;
    const Rank r = g.seatSuitPlayTable[f.partner][s][1].rank;
    if (reversedSignals()) {
        if (r >= kSix && r <= kTen) return topCard(ctx, f);
    } else if (r <= kFive) {
        return topCard(ctx, f);
    }
    return false;
}

// F42. Notrump, the declaring side's short top cards with a void suit that runs: the top card.
bool cashShortTopCards(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.defender || chosenFlag() || !notrump(f) || f.partnerWinning()) return false;
    g.curSuit = l;
    if (seatRankIn(l, 1) >= winner().rank || !ourSideHoldsTopCards(false)) return false;
    if (seatLengthIn(l) > 2 || partnerLengthIn(l) > 2 || partnerRankIn(l, 1) >= seatRankIn(l, 1)) {
        return false;
    }
    if (!pickSideSuitSeatIsVoidIn() || !ourSideHoldsTopCards(true)) return false;
    // The void suit runs: every card of it not yet played is in our two hands. The count is
    // the partnership's, the seat and partner together, as these rules count a seat's length;
    // the seat alone is void there, so its own count would ask for the whole suit played.
    if (sideLengthInSuit(g.chosenSuit) + playedCountInChosenSuit() != 13) return false;
    return ledIndex(ctx, f, 1);
}

// F43. Three notrump, first trick: win with the honour and plan to duck the suit.
bool winAndPlanDuck(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (f.level != '3' || f.tricks != 0 || !notrump(f) || planTrickMargin() <= 0 ||
        f.partnerWinning()) {
        return false;
    }
    if (partnerRankIn(l, 1) != kJack || partnerRankIn(l, 1) >= seatRankIn(l, 1) ||
        seatRankIn(l, 2) != kTen || partnerLengthIn(l) > 2 || seatLengthIn(l) > 3) {
        return false;
    }
    if (trickCard(1).rank > kFive || losingTrickCount() <= 11 || !findSuitForDuck()) return false;
    fourthHandIndexOf(ctx, l, 1);
    g.defencePlanSuit = l;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = 0;
    return true;
}

// F44. A card marked in advance in a trump contract: the top card over a high winner the seat
// beats. Answers true when the rule ended the rule set; skipLongSuits is set when the void
// seat's long-suit discard is to be passed over. That pass-over is read as the rule's own
// closing step, asked in every trump contract whether or not a card was marked in advance:
// it names its own condition (trumps still out, or the seat holding trumps), and a void seat
// that may still ruff has no long suit to give up by discarding.
bool topOverHighWinner(PlayContext& ctx, const FourthHand& f, bool& skipLongSuits) {
    const Suit l = f.led;
    const Suit t = f.trumps;
    if (!f.trumpContract()) return false;
    if (chosenFlag() && !f.partnerWinning() && winnerBelowSeatTop(f) && winner().rank > kTen) {
        const bool trumpMaster =
            f.defender && l == t && holdsMasterInTrumps() && seatRankIn(t, 2) != kNoCard;
        if (!trumpMaster || !partnerTrumpMark()) return topCard(ctx, f);
    }
    skipLongSuits = !f.accounted || seatLengthIn(t) > 0;
    return false;
}

// F45. A seat void in the suit led with two long suits: the low card of the one to give up.
bool discardFromTwoSuits(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (seatLengthIn(l) != 0) return false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b)) return false;
    const Suit m = findSuitWithMasterForPlay(l);
    if (m <= 0 || (m == a && m == b)) return false;
    // At most one card of the master suit is out: the count is the partnership's, the seat and
    // partner together, as these rules count a seat's length.
    if (sideLengthInSuit(m) + playedSlotCount(m) <= 11) return false;
    g.curSuit = l;
    const Suit discard = (m != a || allCardsOfSuitAccounted()) ? a : b;
    // The seat's lowest card of it, counted from dummy's cards when the seat is dummy.
    g.curSuit = discard;
    g.curCardIndex = handHeldCount(discard);
    ctx.decided = 1;
    return true;
}

// F46. Three notrump, first trick: the king-queen block under the ace with partner's long
// suit: the top card.
bool unblockUnderAce(PlayContext& ctx, const FourthHand& f) {
    const Suit l = f.led;
    const Suit c = f.cls;
    if (!advanced() || !notrump(f) || f.tricks != 0 || f.level != '3' || f.partnerWinning() ||
        winner().rank != kAce) {
        return false;
    }
    if (seatRankIn(l, 2) != kQueen || seatRankIn(l, 3) < kTwo || seatRankIn(l, 3) > kSix) {
        return false;
    }
    if (partnerRankIn(l, 1) <= kNine || partnerLengthIn(l) < 3) return false;
    sharedGlobal().curSuit = l;
    if (!lacksMasterOutsideSuit(l, false)) return false;
    if (c <= 0 || partnerLengthIn(c) < 5 || partnerRankIn(c, 3) != kTen || seatLengthIn(c) != 2 ||
        seatRankIn(c, 2) != kKing) {
        return false;
    }
    return topCard(ctx, f);
}

}  // namespace

bool fourthHandClosingRules(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = f.led;
    if (!inSuitRange(l)) return false;
    g.curSuit = l;
    if (doubletonCountSignal(ctx, f)) return true;
    g.curSuit = l;
    if (voidSeatRuffsOrDiscards(ctx, f)) return true;
    g.curSuit = l;
    if (declaringSideEarlyHonours(ctx, f)) return true;
    g.curSuit = l;
    if (notrumpDefenceAce(ctx, f)) return true;
    g.curSuit = l;
    if (defenderAceRules(ctx, f)) return true;
    g.curSuit = l;
    if (jackFromLengthUnderAce(ctx, f)) return true;
    g.curSuit = l;
    if (defenderDucksAndWins(ctx, f)) return true;
    g.curSuit = l;
    if (kingBeforeTrumpLead(ctx, f)) return true;
    g.curSuit = l;
    if (declaringSideTrumpContract(ctx, f)) return true;
    g.curSuit = l;
    if (declaringSideLastFollow(ctx, f)) return true;
    g.curSuit = l;
    if (defenderKingEarly(ctx, f)) return true;
    g.curSuit = l;
    if (defenderAgainstWinner(ctx, f)) return true;
    g.curSuit = l;
    if (defenderTrumpContractMarked(ctx, f)) return true;
    g.curSuit = l;
    if (queenThirdFirstTrick(ctx, f)) return true;
    g.curSuit = l;
    if (openingLeaderVoid(ctx, f)) return true;
    g.curSuit = l;
    if (notrumpDefenderDiscard(ctx, f)) return true;
    g.curSuit = l;
    if (jackUnderDummysQueen(ctx, f)) return true;
    g.curSuit = l;
    if (partnersRunSuit(ctx, f)) return true;
    g.curSuit = l;
    if (masterAgainstTrumplessDummy(ctx, f)) return true;
    g.curSuit = l;
    if (unblockOnFirstTrick(ctx, f)) return true;
    g.curSuit = l;
    if (openingLeaderHonourContinuation(ctx, f)) return true;
    g.curSuit = l;
    if (cashShortTopCards(ctx, f)) return true;
    g.curSuit = l;
    if (winAndPlanDuck(ctx, f)) return true;
    g.curSuit = l;
    bool skipLongSuits = false;
    if (topOverHighWinner(ctx, f, skipLongSuits)) return true;
    g.curSuit = l;
    if (!skipLongSuits && discardFromTwoSuits(ctx, f)) return true;
    g.curSuit = l;
    if (unblockUnderAce(ctx, f)) return true;
    // F47. Otherwise: win or duck.
    return winOrDuck(ctx, f);
}
