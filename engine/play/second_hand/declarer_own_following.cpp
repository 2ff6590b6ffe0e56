// Declarer playing second to a defender's lead, second half: whether declarer covers, plays the
// top card, a chosen lower card or low; a few rules still handle a void. Some paths end with no
// card chosen, and the play tree's root goes on.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/declarer_own_terms.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_own {
namespace {

// "Chosen card": the void-or-signal chooser's answer becomes the card. When it answers nothing
// the cursor stays where the chooser left it: the following rules read the current suit as
// the rules before them leave it.
bool chosenCard(Terms& t) {
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(t.ctx.decided);
    return true;
}

// The rule terms in the current suit: the suit led, unless the void-or-signal chooser answered
// no card and left another suit current (F38, G1, G2). The rules after it read that suit.
Terms atCurrent(const Terms& t) {
    Terms current = t;
    const Suit cur = sharedGlobal().curSuit;
    if (inSuitRange(cur)) current.led = cur;
    return current;
}

// Whether partner's top card wins the trick, judged in the suit led whatever the current suit,
// the cursor left where it was. Judged in another suit it would ask whether partner's card of
// that suit wins a trick of the suit led.
bool partnerWinsTrick(const Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    g.curSuit = t.led;
    const bool wins = partnerTopIsWinner();
    g.curSuit = cur;
    return wins;
}

void chooser(Terms& t) {
    sharedGlobal().curSuit = t.led;
    chooseCardInSuitLed(t.ctx.decided);
}

// The side's length plus the played cards of the suit led (of trumps with trumps set).
int sidePlusPlayed(const Terms& t, bool trumps = false) {
    sharedGlobal().curSuit = t.led;
    return sideLengthInCurrentSuit() + playedCountInSuit(trumps);
}

// J1 to J5. True when a rule decided.
bool sectionJ(Terms& t) {
    AGlobal& g = sharedGlobal();
    const bool open = !t.dummyCanBeat() && t.led != t.markedSuit && t.canBeat();
    g.curSuit = t.led;
    // J1. Notrump, dummy void, our master with no winners to spare: win cheaply.
    if (!t.tc && !t.dummyCanBeat() && t.p(1) == kNoCard && t.canBeat() &&
        atLed(t, holdsMasterCard()) && !atLed(t, opponentsWouldSetWith(1, false)) &&
        !atLed(t, ourSideHonoursAllWin()) &&
        (sidePlusPlayed(t) < 11 || t.s(2) == kNoCard)) {
        bool any = t.tricks < 7 || t.level > '2' || !atLed(t, partnerLacksWinner()) ||
                   atLed(t, findSuitWithMasterForPlay(t.led)) > 0;
        if (!any) {
            g.curSuit = t.led;
            const bool found = findSuitWithMaster(true, true);
            any = !found || (inSuitRange(g.chosenSuit) && t.s(g.chosenSuit, 1) == kNoCard);
        }
        if (any) {
            winOrLow(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // J2. Ace-jack-ten of trumps dealt, the king or queen out: our second card.
    if (open && t.ledIsTrumps() && t.d(t.trumps, 1) == kAce && t.d(t.trumps, 2) == kJack &&
        t.d(t.trumps, 3) == kTen && !(isRankAccountedFor(kKing) && isRankAccountedFor(kQueen)) &&
        atLed(t, holdsMasterCard()) && sidePlusPlayed(t, true) == 11 && t.w() < t.s(2) &&
        t.tgt() <= 8 && !ourSideDealtTopHonours(t.trumps, true)) {
        done(t);
        return true;
    }
    g.curSuit = t.led;
    // J3. Ace-queen with the king out: the top card when partner's ace suit is planned, else
    // the queen.
    if (open && g.playMemoSuitC > 0 && t.o(4) == kNoCard && t.s(2) == kQueen &&
        t.s(1) == kAce && !isRankAccountedFor(kKing)) {
        if (atLed(t, opponentsWouldSetWith(1, false)) && atLed(t, planPartnerAceSuit())) {
            topCard(t);
        } else {
            done(t);
        }
        return true;
    }
    g.curSuit = t.led;
    // J4. The queen led through dummy's king: win cheaply.
    if (!t.tc && t.o(8) == kNoCard && t.o(4) != kNoCard && open && atLed(t, holdsMasterCard()) &&
        atLed(t, ledQueenAgainstDealtKing())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // J5. Trumps out, dummy void, our top trumps and an opponent showing out: win cheaply.
    if (!t.acc && t.tc && g.trumpSafetyFlag && t.s(1) != kNoCard && t.p(1) == kNoCard &&
        atLed(t, ourSideHoldsTopTrumps()) && atLed(t, opponentShowedOutOfCurrentSuit())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// The trump note after section M: partner's ace doubleton facing our jack noted as the plan.
void trumpNote(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    g.curSuit = t.led;
    if (!t.tc || !lastOpponentBidByLho()) return;
    const bool kingSecond = findKingSecondSevenCardFit() && g.chosenSuit == t.led;
    g.curSuit = t.led;
    if (!kingSecond || countHighTrumpsWithPartner() != 5 || t.p(tr, 3) == kNoCard ||
        t.p(tr, partnerTrumpCount()) < kEight) {
        g.curSuit = t.led;
        return;
    }
    g.curSuit = t.led;
    if (!findAceDoubletonFacingJack()) {
        g.curSuit = t.led;
        return;
    }
    const Suit y = g.chosenSuit;
    g.curSuit = t.led;
    g.playMemoL = tr;
    g.planSuit = y;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.playRuleFlagB = 0;
    g.chosenSuitMemo = y;
    g.suitChoiceFlags[1] = 1;
}

// M1 to M7: the master card held in the suit led, the seat able to beat the card led.
void sectionM(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    g.curSuit = t.led;
    // M1. A tenace over the right-hand opponent's bid: the lower card of it.
    if (t.na() && t.s(1) == t.s(2) + 2 && !isRankAccountedFor(t.s(2) + 1) && lastOpponentBidByRho()) {
        done(t);
        return trumpNote(t);
    }
    g.curSuit = t.led;
    // M2. Trick two, a two opened from the left, the suit the right-hand opponent bid: win cheaply.
    if (t.tc && t.tricks == 1 && (t.p(1) != kNoCard || t.p(tr, 1) == kNoCard) &&
        t.openingLeadFromLho() && g.ledCardRank == kTwo && t.led == g.lastTrickWinner.suit &&
        lastOpponentBidByRho() && sidePlusPlayed(t) == 9 && theirLastBidStrainIndex() == t.led &&
        ourSeatMark() == kUnset) {
        winOrLow(t);
        return trumpNote(t);
    }
    g.curSuit = t.led;
    // M3. The left-hand opponent marked in the suit: the cheapest card that beats.
    if (lhoSuitMark()) {
        flaggedCard(t);
        return trumpNote(t);
    }
    g.curSuit = t.led;
    // M4. Notrump: the lower card of a tenace over a middle card, else the top card.
    if (!t.tc) {
        if (t.s(1) == t.s(2) + 2 && t.w() < t.s(2) && t.w() >= kTen &&
            !isRankAccountedFor(t.s(2) + 1) && !atLed(t, opponentsWouldSetWith(1, false))) {
            done(t);
        } else {
            topCard(t);
        }
        return trumpNote(t);
    }
    g.curSuit = t.led;
    // M5. Trumps out, one side suit left, partner's planned suit: our second card.
    if (!t.acc && t.led != tr && g.trumpSafetyFlag && atLed(t, onlyOneSideSuitLeft(false)) &&
        !(isRankAccountedFor(kKing) && isRankAccountedFor(kQueen)) && t.o(1) > kJack &&
        g.planSuit == t.led && g.planSeat == t.partner && g.planFlag && t.s(2) > kTen) {
        done(t);
        return trumpNote(t);
    }
    g.curSuit = t.led;
    // M6. Trumps out, a doubleton after five cards played, partner low in our long suit.
    const Suit cls = t.cls();
    if (!t.acc && t.led != tr && g.trumpSafetyFlag && t.o(5) != kNoCard && t.o(6) == kNoCard &&
        t.s(2) != kNoCard && t.s(3) == kNoCard && cls > 0 && inSuitRange(cls) &&
        t.p(cls, 1) <= kNine) {
        done(t);
        return trumpNote(t);
    }
    // M7. Otherwise the top card.
    topCard(t);
    trumpNote(t);
}

// F1 to F17. True when a rule decided (or ended the rules).
bool sectionFEarly(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool b = t.dummyCanBeat();
    const bool a = t.canBeat();
    g.curSuit = t.led;
    // F1. Partner void with trumps, our queen after a top honour played: the cheapest winner.
    if (t.advanced() && t.tc && !b && a && t.p(tr, 1) != kNoCard && t.p(1) == kNoCard &&
        t.s(1) == kQueen && (t.o(1) == kKing || t.o(1) == kAce)) {
        flaggedCard(t);
        return true;
    }
    // F2. A tenace with the master and the suit all but out: top card.
    if (!t.basic() && (t.na() || t.ledIsTrumps()) && !b && a && t.s(1) == t.s(2) + 2 &&
        sidePlusPlayed(t) == 11 && !atLed(t, lhoMarkInWinnerSuit()) && atLed(t, holdsMasterCard())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // F3. Late, partner short, our jack after the ace or king: top card.
    if (!t.basic() && t.tricks > 5 && t.p(2) == kNoCard && !b && a && t.s(2) == kJack &&
        ((t.o(1) == kAce && t.p(1) != kKing) || (t.o(1) == kKing && t.p(1) != kAce)) &&
        2 * atLed(t, sideLengthInCurrentSuit()) + atLed(t, playedCountInSuit(false)) >= 13) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    bool skipF5 = false;
    bool skipF6 = false;
    bool skipF7 = false;
    // F4. The opening lead of a low card from the left: in notrump the queen under the top cards.
    // The rule plays our second card, so it needs one: a bare queen left is played as it is.
    if (t.led == g.ledCardSuit && g.ledCardRank <= kSeven && t.openingLeadFromLho()) {
        if (t.tc) {
            skipF5 = true;
        } else if (!b && a && t.s(1) == kQueen && t.s(2) != kNoCard && t.d(2) > kNine &&
                   t.s(4) == kNoCard && t.o(1) > kQueen && t.o(6) == kNoCard &&
                   t.ledRank() <= kSix && t.p(1) < kTen) {
            done(t);
            return true;
        }
    }
    // F5. Notrump below game in our long suit, the jack second: top card.
    if (!skipF5 && !t.tc && t.level <= '5') {
        if (t.basic()) {
            skipF6 = true;
        } else if (!b && a && t.longest == t.led && longestSuitLength() > 4 && t.s(2) == kJack &&
                   t.o(1) > kQueen && t.o(4) != kNoCard && t.o(2) <= kTen && t.p(2) == kNoCard &&
                   t.w() <= kFive && !atLed(t, opponentShowedOutOfCurrentSuit())) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // F6. Our queen after the ace or king has gone: win cheaply.
    if (!skipF6 && !t.basic()) {
        if (b) {
            skipF7 = true;
        } else if (a && t.s(1) == kQueen &&
                   ((t.o(1) == kAce && t.o(2) != kKing && t.p(1) != kKing) ||
                    (t.o(1) == kKing && t.p(1) != kAce)) &&
                   (t.led != tr || !t.tc || t.p(tr, 1) >= t.w()) &&
                   !((t.w() == kTen || t.w() == kJack) && t.p(1) < t.w())) {
            winOrLow(t);
            return true;
        }
    }
    if (!skipF7 && !b) {
        // F7a. No master, partner low, our second card low: win cheaply.
        if (!t.ledIsTrumps() && !atLed(t, holdsMasterCard()) && a && t.p(1) <= kNine &&
            t.p(2) != kNoCard && t.s(2) != kNoCard && t.s(2) <= kNine) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        // F7b. Trumps drawn, one side suit left, our king with the ace out: win cheaply.
        if (a && t.tc && t.acc && atLed(t, onlyOneSideSuitLeft(false)) &&
            atLed(t, wouldMakeContractWith(2)) && t.s(tr, 2) == kNoCard && t.s(1) == kKing &&
            !isRankAccountedFor(kAce) && t.s(2) != kNoCard) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        // F7c. Notrump, no master, the left-hand opponent's suit: win cheaply.
        if (a && !t.tc && t.s(1) != kNoCard && !atLed(t, holdsMasterCard()) &&
            t.o(8) == kNoCard && t.o(2) > kTen && t.s(3) != kNoCard && lastOpponentBidByLho()) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        // F7d. The master but not the top cards, the contract at risk: top card.
        if (a && atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false)) &&
            atLed(t, opponentsWouldSetWith(1, false))) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // F8. King over partner's jack, the queen led, a long fit: win cheaply.
    if (t.tc && !b && a && t.s(1) == kKing && t.p(1) == kJack && t.led != tr &&
        t.w() == kQueen && t.o(2) == kNoCard && lengthWithDummy() > 7) {
        winOrLow(t);
        return true;
    }
    // F9. A low opening lead, the ten played through our queen doubleton-plus: win cheaply.
    if (t.advanced() && t.w() == kJack && !t.tc && t.led == g.ledCardSuit &&
        g.ledCardRank >= kThree && g.ledCardRank <= kSeven && t.openingLeadFromLho() &&
        t.o(2) <= kQueen && !b && a && t.s(1) == kQueen && t.s(3) == kNoCard &&
        t.s(2) != kNoCard && !atLed(t, ourSideHoldsTopCards(false))) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // F10. A doubleton without the top cards, the suit not all out: top card.
    if (t.na() && !b && a && t.s(1) != kNoCard && t.s(3) == kNoCard &&
        !atLed(t, ourSideHoldsTopCards(false)) && sidePlusPlayed(t) < 13) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    const bool ntMasterOverKing = !t.tc && !b && a && atLed(t, holdsMasterCard()) &&
                                  t.w() == kKing && t.o(2) == kNoCard;
    // F11. The king led into our ace: top card when one of our long suits makes the contract.
    std::int32_t la = kNoSuit;
    std::int32_t lb = kNoSuit;
    if (ntMasterOverKing && atLed(t, longSuitsPattern(la, lb))) {
        const auto makesWith = [](Suit x) {
            return inSuitRange(x) &&
                   wouldMakeContractWith(handHeldCount(x) + playedSlotCount(x) + 1);
        };
        g.curSuit = t.led;
        if (makesWith(la) || atLed(t, makesWith(lb))) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // F12. The same with a long combined suit: win cheaply.
    if (ntMasterOverKing && lengthWithDummy() > 6) {
        winOrLow(t);
        return true;
    }
    // F13. Early in notrump, dummy void, touching honours without the master: top card.
    if (!t.tc && t.tricks <= 2 && !b && a && t.p(1) == kNoCard && t.s(1) > kTen &&
        t.s(1) == t.s(2) + 1 && !atLed(t, holdsMasterCard())) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // F14. Otherwise, able to beat the card led: the cheapest card that beats it.
    if (!b && a && t.s(1) != kNoCard) {
        flaggedCard(t);
        return true;
    }
    // F15. Ace over partner's bare king: win cheaply.
    if (t.s(1) == kAce && t.p(1) == kKing && t.p(2) == kNoCard) {
        winOrLow(t);
        return true;
    }
    // F16. Ace-queen-ten of six or more over partner's low three: our second card.
    if (t.advanced() && (t.na() || t.ledIsTrumps()) && t.s(1) == kAce && t.s(2) == kQueen &&
        t.s(3) == kTen && t.s(6) != kNoCard && t.p(1) <= kNine && t.p(3) != kNoCard &&
        t.p(4) == kNoCard) {
        done(t);
        return true;
    }
    // F17. A notrump small slam, ace-queen with the king out and a balanced hand: the chooser.
    if (!t.tc && t.level == '6' && b && !isRankAccountedFor(kKing) && t.s(1) == kAce &&
        t.s(2) == kQueen && t.p(2) != kNoCard && t.s(4) == kNoCard && lengthWithDummy() <= 5 &&
        handPlayEvaluation(true) != 0 && !hasVoid() && !hasSingleton() &&
        !atLed(t, partnerHasSingletonSideSuit()) && !atLed(t, pickSuitPartnerIsVoidIn()) &&
        longestSuitLength() < 5) {
        chooser(t);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// The three highest played cards of the suit all came from the right-hand opponent.
bool topPlayedFromRho(Suit x) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(x) || !inSeatRange(g.curSeat)) return false;
    const Seat rho = rhoOf(g.curSeat);
    for (int k = 1; k <= 3; ++k) {
        if (g.suitCardsOut[x][k].seat != rho) return false;
    }
    return true;
}

// F18 to F24. True when a rule decided.
bool sectionFMiddle(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool b = t.dummyCanBeat();
    const bool kingOut = !isRankAccountedFor(kKing);
    const bool aceOverQueenJack = b && kingOut && t.s(1) == kAce &&
                                  (t.s(2) == kJack || t.s(2) == kQueen) &&
                                  (t.p(1) == kJack || t.p(1) == kQueen);
    g.curSuit = t.led;
    // F18. Three notrump, trick four, the right-hand opponent's suit run out: top card.
    if (!t.tc && t.tricks == 3 && t.o(g.ledCardSuit, 3) == kQueen && aceOverQueenJack &&
        t.level == '3' && t.o(2) == kNoCard && partnershipHcp() > 24 &&
        theirLastBid(3) == kUnset && atLed(t, wouldMakeContractWith(9)) &&
        g.ledCardSuit != t.led && topPlayedFromRho(g.ledCardSuit) && currentSeatPlayMark()) {
        const Suit z = handPlayEvaluation(false);
        if (inSuitRange(z)) {
            topCard(t);
            g.chosenSuitMemo = z;
            return true;
        }
    }
    g.curSuit = t.led;
    // F19. Ace over queen-jack with the king out: win cheaply.
    if (t.na() && aceOverQueenJack) {
        winOrLow(t);
        return true;
    }
    // F20. Trumps drawn, the master held.
    if (t.acc) {
        // a. Partner short with trumps over a low lead: the chooser.
        if (t.led != tr && t.p(2) == kNoCard && t.p(tr, 1) != kNoCard && t.ledRank() < t.s(1) &&
            !atLed(t, ourSideHoldsTopCards(false)) && atLed(t, holdsMasterCard())) {
            chooser(t);
            return true;
        }
        g.curSuit = t.led;
        // b. Dummy's long ace-queen suit the opponents show out of: the chooser.
        const Suit cls = t.cls();
        if (t.led != tr && atLed(t, holdsMasterCard()) && cls > 0 && inSuitRange(cls) &&
            t.p(cls, 5) != kNoCard && t.p(cls, 1) == kAce && t.p(cls, 2) == kQueen &&
            t.s(cls, 1) != kNoCard && opponentShowedOutOf(cls) && !lhoSuitMarkIn(cls) &&
            !isRankAccountedForIn(cls, kKing) && dummyOriginalLengthOf(cls) > 6) {
            chooser(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // F21. A tenace with the master, the middle card out, a short fit: win cheaply.
    if ((!t.tc || (t.acc && t.led != tr && (t.p(2) != kNoCard || t.p(tr, 1) == kNoCard))) &&
        atLed(t, holdsMasterCard()) && t.s(2) != kNoCard && t.s(1) == t.s(2) + 2 &&
        !isRankAccountedFor(t.s(2) + 1) && lengthWithDummy() < 6) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // F22. Ace-ten over partner's bare queen early, the king out: win cheaply.
    if (t.s(1) == kAce && (t.tricks == 1 || t.o(5) == kNoCard) && t.s(2) == kTen &&
        t.s(3) != kNoCard && t.p(1) == kQueen && t.p(2) == kNoCard && t.w() <= kNine && kingOut) {
        winOrLow(t);
        return true;
    }
    // F23. A tenace with the master, below game: the card by the rules that follow.
    if (t.level <= '5' &&
        (t.na() || (t.o(tr, 4) == kNoCard && t.p(tr, 1) != kNoCard && t.p(2) != kNoCard)) &&
        atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false)) &&
        t.s(2) != kNoCard && t.s(1) == t.s(2) + 2 &&
        (atLed(t, opponentsWouldSetWith(1, false)) || !isRankAccountedFor(kKing))) {
        g.curSuit = t.led;
        t.ctx.decided = 1;
        // 1. The contract at risk in the left-hand opponent's suit: the chooser.
        if (opponentsWouldSetWith(1, false) && lastOpponentBidByLho() &&
            theirLastBidStrainIndex() == t.led) {
            chooser(t);
            return true;
        }
        g.curSuit = t.led;
        // 2. Our queen just over partner's jack: win cheaply.
        if (t.s(2) == t.p(1) + 1 && t.s(2) == kQueen) {
            winOrLow(t);
            return true;
        }
        // 3. Ace-queen bare, the suit planned for us: top card.
        if (g.playFlagE && t.tricks <= 4 && t.s(1) == kAce && t.s(2) == kQueen &&
            t.s(3) == kNoCard && g.planMemoC[1] == g.curSeat && g.planMemoC[2] == t.led) {
            topCard(t);
            return true;
        }
        // 4. The opponents' values placed on the left: top card.
        if (lastOpponentBidByLho() && t.led != tr && theirSideBidFlag()) {
            const int h = g.playSeatHcp + g.bidderHcp;
            const bool planned = atLed(t, planSuitFromFlags(0)) ||
                                 atLed(t, partnerKingJackThirdSuit());
            if (h > 24 && (g.lastTrickWinner.rank > kJack || h > 25) && planned) {
                topCard(t);
                return true;
            }
        }
        g.curSuit = t.led;
        // 5. Trumps held high with the eight out, the suit planned: the chooser.
        if (t.tc && t.o(tr, 1) <= kEight && opponentsWouldSetWith(1, false) &&
            countHighTrumpsWithPartner() == 5 && t.tgt() > 8 && t.d(tr, 6) != kNoCard &&
            isRankAccountedForIn(tr, kNine) && t.plannedA() == t.led) {
            chooser(t);
            return true;
        }
        g.curSuit = t.led;
        // 6. Otherwise the lowest of the cards equal to our second card, recorded.
        int k = 1;
        if (t.s(2) != kNoCard) {
            k = 2;
            if (t.s(4) != kNoCard && isEquivalentUp(t.s(2), t.s(4))) {
                k = 4;
            } else if (t.s(3) != kNoCard && isEquivalentUp(t.s(2), t.s(3))) {
                k = 3;
            }
        }
        playRecorded(t, k);
        return true;
    }
    g.curSuit = t.led;
    if (t.tc) {
        const bool masterNoTops =
            atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false));
        // F24a. Partner's queen of trumps led through after the right-hand opponent's notrump.
        if (t.level <= '5' && t.ledIsTrumps() && t.p(tr, 1) == kQueen && b && masterNoTops &&
            t.led != g.ledCardSuit && t.w() < t.p(1) && lastOpponentBidByRho() &&
            theirLastBid(2) == 't' && t.o(tr, 2) > kEight && t.o(tr, 1) == kJack &&
            t.tgt() == 8 && !sideHasSuitFlag()) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        // F24b. Trumps drawn, both hands three or more with the king and queen out.
        if (b && masterNoTops && t.led != g.ledCardSuit && t.acc && t.s(2) > kNine &&
            t.p(1) > kNine && t.s(3) != kNoCard && t.p(3) != kNoCard && t.o(2) == kNoCard &&
            !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen)) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        // F24c. Ace of trumps over partner's bare queen: win cheaply.
        if (t.level <= '5' && t.p(tr, 1) == kQueen && t.s(tr, 1) == kAce && t.s(tr, 2) < t.w() &&
            t.p(tr, 3) == kNoCard && t.o(tr, 2) == kNoCard && g.playMemoSuitC == 0 &&
            t.ledIsTrumps() && b && !atLed(t, ourSideHoldsTopCards(false)) &&
            g.ledCardSuit != t.led) {
            winOrLow(t);
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

// F25 to F34. True when a rule decided.
bool sectionFLate(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool b = t.dummyCanBeat();
    g.curSuit = t.led;
    // F25. Ace-low dealt over partner's queen, nothing to cash or establish: win cheaply.
    if (t.o(2) == kNoCard && t.w() != kKing && t.d(1) == kAce && t.d(2) <= kJack &&
        t.p(1) == kQueen && !atLed(t, findSuitToCashOrEstablish(false)) &&
        !atLed(t, wouldMakeContractWith(1)) && !atLed(t, opponentsWouldSetWith(1, false))) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    const bool masterNoTops = atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false));
    // F26. Dummy can beat, the master without the top cards: the chooser, unless partner's
    // card beats the lead with the left-hand opponent marked (then F27).
    if (t.tc && (t.tricks > 9 || g.playMemoSuitC == 0) && b && masterNoTops &&
        (t.led != g.ledCardSuit || (g.ledCardRank <= kNine && t.acc))) {
        const bool toF27 = t.w() < t.p(1) && atLed(t, lhoSuitMark());
        if (!toF27 && !(t.s(1) == kAce && t.p(1) == kQueen && t.p(2) != kNoCard &&
                     t.s(2) != kNoCard && t.s(2) <= kNine && !isRankAccountedFor(kKing) &&
                     atLed(t, lengthWithDummy()) <= 5)) {
            chooser(t);
            return true;
        }
    }
    g.curSuit = t.led;
    // F27. Few trumps in hand, partner's trumps high: the chooser, trumps noted.
    const bool partnerTrumpsHigh =
        (t.p(tr, 4) == kNoCard && t.p(tr, 2) == kJack && t.p(tr, 3) == kTen &&
         t.o(tr, 1) < kTen) ||
        (t.p(tr, 3) == kNoCard && t.p(tr, 2) > kNine && t.o(tr, 2) > kNine);
    if (t.tc && t.led != tr && t.d(tr, 1) <= kNine && partnerTrumpsHigh && t.w() < t.s(1) &&
        atLed(t, holdsMasterCard()) && !atLed(t, sidePlannedCurrentSuit()) &&
        atLed(t, pickSuitWithWinningHonours(false)) != 0) {
        chooser(t);
        g.playMemoI = tr;
        return true;
    }
    g.curSuit = t.led;
    const bool notTrumpLed = !t.tc || t.led != tr;
    // F28. The contract at risk, the top cards held: win cheaply.
    if (t.level <= '5' && atLed(t, opponentsWouldSetWith(1, false)) && !g.playFlagD &&
        t.p(2) != kNoCard && atLed(t, ourSideHoldsTopCards(false)) && notTrumpLed &&
        t.w() < t.s(1) && atLed(t, holdsMasterCard())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // F29. The planned last side suit, a tenace over the card led: our second card.
    if (t.tc && t.led != tr && atLed(t, sidePlannedCurrentSuit()) &&
        atLed(t, onlyOneSideSuitLeft(false)) && atLed(t, holdsMasterCard()) &&
        t.s(1) == t.s(2) + 2 && !atLed(t, wouldMakeContractWith(1)) &&
        !isRankAccountedFor(t.s(1) - 1) && t.w() < t.s(2)) {
        done(t);
        return true;
    }
    g.curSuit = t.led;
    // F30. Partner's card above the lead, the left-hand opponent marked: win cheaply.
    if (t.p(2) != kNoCard && !atLed(t, ourSideHoldsTopCards(false)) && notTrumpLed &&
        t.w() < t.p(1) && atLed(t, holdsMasterCard()) && atLed(t, lhoSuitMark()) &&
        !atLed(t, allCardsOfSuitAccounted())) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // F31. The finesse memo on our suit: our second card.
    if (!g.playFlagD && t.p(2) != kNoCard && t.s(2) != kNoCard &&
        !atLed(t, ourSideHoldsTopCards(false)) && !t.tc && t.w() < t.s(1) &&
        atLed(t, holdsMasterCard()) && g.planMemoB.seat == g.curSeat && g.planMemoB.suit == t.led &&
        g.planMemoB.flag != 0 && t.s(1) > kTen && t.o(2) <= kTen &&
        !atLed(t, ourSideHonoursAllWin())) {
        done(t);
        return true;
    }
    g.curSuit = t.led;
    // F32. A slam with trumps drawn, the left-hand opponent's bid: win cheaply.
    if (t.level == '6' && t.acc && atLed(t, opponentsWouldSetWith(1, false)) && t.s(1) > kQueen &&
        atLed(t, ourSideHoldsTopCards(false)) && t.p(2) != kNoCard && !isRankAccountedFor(kQueen) &&
        t.p(2) < t.s(2) && t.s(3) != kNoCard && lastOpponentBidByLho() && t.led != tr) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // F33. The ace and no other entry, partner two cards: top card.
    if (t.level <= '5' && g.playMemoSuitC > 0 && atLed(t, opponentsWouldSetWith(1, false)) &&
        !g.playFlagD && t.p(2) != kNoCard && !atLed(t, ourSideHoldsTopCards(false)) &&
        notTrumpLed && atLed(t, partnerHoldsTwoOrMore()) && t.s(1) == kAce &&
        atLed(t, findSuitWithMasterForPlay(t.led)) == 0 && !atLed(t, ourSideHonoursAllWin()) &&
        t.o(2) == kNoCard) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // F34. The contract at risk: cash the master unless the side's winners are safe.
    if (atLed(t, opponentsWouldSetWith(1, false))) {
        const bool applies = g.playFlagD ? t.p(2) != kNoCard
                                         : !((t.p(2) == kNoCard &&
                                              atLed(t, ourSideHoldsTopCards(false))) ||
                                             t.ledIsTrumps());
        if (applies && t.w() < t.s(1) && atLed(t, holdsMasterCard()) &&
            (!atLed(t, ourSideHoldsTopCards(false)) || !atLed(t, ourSideHonoursAllWin()) ||
             atLed(t, ourSideWinnersAfterPlay()) || !atLed(t, partnerLacksCardAtCount()))) {
            topCard(t);
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

// F36 to F39. True when a rule decided.
bool sectionFVoid(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool b = t.dummyCanBeat();
    const bool voidLed = t.s(1) == kNoCard;
    g.curSuit = t.led;
    if (!t.basic()) {
        // F36a. A slam, dummy's long suit opened: ruff high.
        if (!t.acc && t.tc && countHighTrumpsWithPartner() == 5 && t.tgt() > 9 && b && voidLed &&
            t.level > '5' && t.led == g.ledCardSuit && g.ledCardRank > kNine &&
            dummySeat() == t.partner && t.led == t.cls() && t.p(2) > kJack && t.o(1) > kJack) {
            topCardOf(t, tr);
            return true;
        }
        // F36b. A slam, partner's long suit and a side suit to ruff: ruff high.
        std::int32_t pb = kNoSuit;
        if (t.level > '5' && t.tc && b && voidLed && t.p(1) != kNoCard &&
            t.p(tr, 2) > kEight && t.s(tr, 2) > kEight) {
            if (atLed(t, partnerLongSuitsPattern(pb)) && atLed(t, onlySideSuitWithTrumps())) {
                const Suit x = g.chosenSuit;
                g.curSuit = t.led;
                if (inSuitRange(x) && x != pb && seatLengthIn(x) <= partnerTrumpCount()) {
                    topCardOf(t, tr);
                    return true;
                }
            }
        }
    }
    g.curSuit = t.led;
    // F37. Trumps untouched, a middle card from either opponent: ruff high.
    const Rank rho1 = t.rhoCard(t.led, 1);
    const Rank lho1 = t.lhoCard(t.led, 1);
    if (!t.acc && t.tc && t.led != tr && b && voidLed && countHighTrumpsWithPartner() == 5 &&
        t.tgt() > 8 && t.o(6) != kNoCard && t.o(tr, 1) == kNoCard && t.s(tr, 1) > kNine &&
        ((rho1 > kSix && rho1 < kKing) || (lho1 > kSix && lho1 <= kQueen)) &&
        lengthWithDummy() <= 6) {
        topCardOf(t, tr);
        return true;
    }
    g.curSuit = t.led;
    // F38. Partner winning: the void chooser, unless an over-ruff is to be feared.
    if (!t.basic() && t.tc && b && voidLed) {
        const bool fear = !t.acc &&
                          (t.o(10) != kNoCard ||
                           (t.p(1) == kNoCard && t.p(tr, 1) > kEight &&
                            !atLed(t, lhoMarkInWinnerSuit()))) &&
                          !lhoVoidInTrumps() && t.o(8) == kNoCard;
        if (!fear && atLed(t, partnerTopIsWinner()) && chosenCard(t)) return true;
    }
    // F39. King doubleton under partner's ace-queen in the current suit (the suit F38's chooser
    // left, when it answered no card): top card.
    const Terms c = atCurrent(t);
    if (c.s(1) == kKing && c.s(2) != kNoCard && c.s(3) == kNoCard && c.p(1) == kAce &&
        c.p(2) == kQueen) {
        topCard(c);
        return true;
    }
    return false;
}

// G1 to G7. The terms read the current suit: the suit led, unless the void-or-signal chooser of
// F38, G1 or G2 answered no card and left another suit current. Partner's winner is judged in
// the suit led, and so is the seat's void where a card of another suit is to be played (G4).
void sectionG(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool voidInSuitLed = t.s(1) == kNoCard;
    // G1. Trumps drawn, both void, partner with trumps: the void chooser.
    const Terms c1 = atCurrent(t);
    if (t.advanced() && t.tc && c1.s(1) == kNoCard && t.acc && c1.p(1) == kNoCard &&
        c1.p(tr, 1) != kNoCard && chosenCard(t)) {
        return;
    }
    // G2. Partner winning, the suit safe: the void chooser.
    const Terms c2 = atCurrent(t);
    if (t.tc && (t.acc || c2.o(8) == kNoCard) && partnerWinsTrick(t) && c2.s(1) == kNoCard &&
        chosenCard(t)) {
        return;
    }
    const Terms c = atCurrent(t);
    // G3. A part score, partner's high card not winning: our second card of the planned suit.
    const Suit x = t.plannedA();
    if (!t.acc && t.tc && !g.trumpSafetyFlag && !isGameContract() && !partnerWinsTrick(t) &&
        c.s(1) == kNoCard && c.p(1) > kTen && c.o(8) != kNoCard && !lhoMarkInWinnerSuit() &&
        x > 0 && inSuitRange(x) && t.s(x, 2) != kNoCard && t.s(x, 2) <= kJack &&
        t.p(x, 2) != kNoCard && t.p(x, 2) <= kJack && (t.s(x, 1) == kAce || t.p(x, 1) == kAce) &&
        t.o(x, 1) == kNoCard && !opponentsWouldSetWith(1, false) && countHighCards(true, false)) {
        playCardOf(t, x, 2);
        return;
    }
    // G4. Trick three, void in a side suit, our long king suit: its low card. The card is a
    // card of that suit, so the rule plays it only when that suit was led or the seat has no
    // card of the suit led to follow with.
    const Suit ls = t.longest;
    if (t.tc && t.tricks == 2 && t.advanced() && t.level <= '5' &&
        countHighTrumpsWithPartner() == 5 && t.tgt() == 7 && longestSuitLength() > 5 &&
        inSuitRange(ls) && ls != tr && (ls == t.led || voidInSuitLed) &&
        pickSideSuitSeatIsVoidIn() && t.s(ls, 2) == kKing && t.s(ls, 3) <= kNine &&
        t.p(ls, 3) == kNoCard && t.p(ls, 1) <= kTen && !opponentsWouldSetWith(1, false)) {
        lowestOf(t, ls);
        return;
    }
    // G5. Void with trumps out and the suit well played. Trumps are the current suit for a to c;
    //     d goes back to the suit led.
    if (!t.acc && t.tc && c.s(1) == kNoCard && c.o(8) != kNoCard) {
        g.curSuit = tr;
        const bool planned = sidePlannedTrumpSuit();
        // a. The queen of trumps out, the jack and ten gone: a middle trump.
        g.curSuit = tr;
        if (t.tgt() > 9 && planned && t.p(tr, 1) != kNoCard && !isRankAccountedForIn(tr, kQueen) &&
            isRankAccountedForIn(tr, kJack) && isRankAccountedForIn(tr, kTen)) {
            if (t.s(tr, 3) >= kTen && t.s(tr, 2) <= kKing) return playRecordedOf(t, tr, 3);
            if (t.s(tr, 2) >= kTen && t.s(tr, 2) <= kQueen) return playRecordedOf(t, tr, 2);
        }
        // b. Ten trumps, the right-hand opponent's major: ruff high, the trumps planned.
        const bool majorLed = t.led == kSpades || t.led == kHearts;
        if (t.tgt() > 9 && g.trumpSafetyFlag && planned && t.s(tr, 1) > kJack &&
            opponentsWouldSetWith(2, false) && lastOpponentBidByRho() && majorLed &&
            t.p(2) != kNoCard) {
            g.playRuleFlagB = 1;
            g.planSuit = tr;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return playRecordedOf(t, tr, t.s(tr, 2) < kQueen ? 1 : 2);
        }
        // c. Discard our low singleton.
        if (pickSideSingleton()) {
            const Suit y = g.chosenSuit;
            const bool partnerMaster = partnerHoldsMasterInChosen();
            if (y != tr && t.tgt() > 7 && !opponentsWouldSetWith(1, false) && t.s(y, 1) <= kNine &&
                !partnerMaster) {
                return playCardOf(t, y, 1);
            }
        }
        // d. Partner winning: the general chooser; otherwise ruff only with trump control.
        g.curSuit = t.led;
        if (partnerTopIsWinner()) {
            g.curSuit = t.led;
            chooseCardToPlayInSuit(t.ctx.decided);
            return;
        }
        g.curSuit = t.led;
        if (t.tgt() >= 9 && t.p(1) != kNoCard && t.s(tr, 1) >= kQueen && g.trumpSafetyFlag &&
            planned) {
            g.curSuit = t.led;
            ruffWhenVoid(t.ctx.decided);
        }
        // A ruff leaves the cursor on its trump: the seat holds no card of the suit led.
        if (!t.flag()) g.curSuit = t.led;
        return;
    }
    // G6. Notrump, partner not winning, or the seat following: the R rules. The cursor goes
    // back to the suit led here, and G7 chooses there too: partner's winner and the seat's
    // holding are those of the trick's suit. Read in a suit a chooser left, a seat void in the
    // suit led but holding that suit would go to the R rules with it: rules for following suit,
    // whose top-card rules throw its honours under partner's winning card (the ace of A-K-x by
    // R2). Nothing changes when the chooser left the suit led current.
    g.curSuit = t.led;
    if (!t.tc || !atLed(t, partnerTopIsWinner()) || t.s(1) != kNoCard) {
        g.curSuit = t.led;
        declarerRRules(t);
        return;
    }
    // G7. Partner's top card wins and the seat is void: the general chooser.
    g.curSuit = t.led;
    chooseCardToPlayInSuit(t.ctx.decided);
}

// H1 to H4: not Basic, partner's top card not winning, our second card the king.
void sectionH(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    // H1. Notrump with the queen out, or partner's card over the lead with the left-hand
    // opponent marked: win cheaply, unless a void suit gives partner a ruff.
    if ((!t.tc && lengthWithDummy() <= 5 && !isRankAccountedFor(kQueen)) ||
        (t.w() < t.p(1) && atLed(t, lhoSuitMark()))) {
        g.curSuit = t.led;
        bool ruffFirst = false;
        if (pickSideSuitSeatIsVoidIn()) {
            const Suit x = g.chosenSuit;
            ruffFirst = inSuitRange(x) && t.p(x, 1) == kNoCard && playedCountInChosenSuit() <= 11 &&
                        atLed(t, opponentsWouldSetWith(2, false));
        }
        g.curSuit = t.led;
        if (!ruffFirst) {
            winOrLow(t);
            return;
        }
    }
    g.curSuit = t.led;
    // H2. A slam, a trump contract, a long fit or a high card gone: top card.
    if (t.level > '5' || t.tc || lengthWithDummy() > 7 || isRankAccountedFor(kQueen) ||
        isRankAccountedFor(kJack) || isRankAccountedFor(kTen)) {
        topCard(t);
        return;
    }
    // H3. A low card led, the suit fresh, four cards or fewer dealt: win cheaply.
    if (t.o(3) == kNoCard && t.w() <= kEight && t.d(5) == kNoCard) {
        winOrLow(t);
        return;
    }
    // H4. Otherwise the top card.
    topCard(t);
}

}  // namespace

void declarerFollowingSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    if (sectionJ(t)) return;
    g.curSuit = t.led;
    // The master card held in the suit led, the seat able to beat: section M.
    if (!t.dummyCanBeat() && t.led != t.markedSuit && t.canBeat() && atLed(t, holdsMasterCard())) {
        sectionM(t);
        g.curSuit = t.ctx.decided ? g.curSuit : t.led;
        return;
    }
    g.curSuit = t.led;
    if (sectionFEarly(t) || sectionFMiddle(t) || sectionFLate(t) || sectionFVoid(t)) return;
    // G or H: partner's winner judged in the suit led, our second card in the current suit.
    // Judged in a suit the chooser left, partner's card there seldom wins, and H, rules for
    // following suit, would play our top card of that suit (the ace of A-K) under partner's
    // winning card.
    if (t.basic() || partnerWinsTrick(t) || atCurrent(t).s(2) != kKing) {
        sectionG(t);
    } else {
        sectionH(t);
    }
}

}  // namespace declarer_own
