#include "engine/play/card_choice/discard_search.h"

#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kNone = 14;

// The search state of one call.
struct Search {
    SuitMarks keepMarks{};
    SuitMarks keepCounts{};
    PerSuit<Rank> rank{};
    PerSuit<int> slot{};
    PerSuit<bool> found{};
    Suit avoid = kNoSuit;
    Suit voidSuit = kNoSuit;
    Suit marked = kNoSuit;
    Suit remembered = kNoSuit;
    Suit entry = kNoSuit;
    bool secondPhase = false;
    bool decided = false;
    bool cardFound = false;

    void clearCandidates() {
        rank = {};
        slot = {};
        found = {};
        keepCounts = {};
    }
    bool anyCandidate() const {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (rank[suit] != 0 && rank[suit] != kNone) return true;
        }
        return false;
    }
};

// cardChoiceSuitFlags keeps spades, hearts, diamonds, clubs.
bool suitFlagSet(Suit suit) {
    const int index = suit == kClubs ? 4 : suit == kDiamonds ? 3 : suit;
    return sharedGlobal().cardChoiceSuitFlags[index] != 0;
}

// One search: the first eligible suit, diamonds, clubs, hearts, spades, gets its lowest card.
void searchOnce(Search& s) {
    const int tricks = completedTrickCount();
    for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (isTrumpSuit(suit) || s.found[suit] || s.keepMarks[suit] != 0 || suit == s.avoid)
            continue;
        if (tricks < 5 && !suitMayBeDiscarded(suit) && s.marked == kNoSuit) continue;
        if (suit == s.voidSuit) continue;
        const int lowest = seatLengthIn(suit);
        if (lowest == 0 || s.keepCounts[suit] != 0 || suitFlagSet(suit)) continue;
        s.rank[suit] = seatRankIn(suit, lowest);
        s.slot[suit] = lowest;
        s.found[suit] = true;
        return;
    }
}

// The lowest candidate, ties to clubs, diamonds, hearts, spades; false when there is none.
bool compareCandidates(Search& s) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (s.rank[suit] == 0) s.rank[suit] = kNone;
    }
    Suit best = kNoSuit;
    for (Suit suit : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (s.rank[suit] == kNone) continue;
        if (best == kNoSuit || s.rank[suit] < s.rank[best]) best = suit;
    }
    if (best == kNoSuit) {
        g.curSuit = g.curCardIndex = g.chosenSuit = g.chosenCardIndex = 0;
        return false;
    }
    g.curSuit = g.chosenSuit = best;
    g.curCardIndex = g.chosenCardIndex = s.slot[best];
    s.cardFound = true;
    return true;
}

// The candidate suit is given up: the next search avoids it.
void rejectCandidateSuit(Search& s) {
    s.avoid = sharedGlobal().chosenSuit;
    s.clearCandidates();
}

bool discardCheckHolds() {
    return checkCardChoiceSuit(false) && !onlyChosenSuitLeft() && !trumpAndChosenBothHeld();
}

enum class Pass { Finish, SearchAgain, Next };

// A suit the side has planned, the opponents holding no honour of a long suit and some suit
// blocking partner: the discard comes from a suit partner is void in, or from beside
// partner's king; a suit the opponents are void in may be searched after all. The candidate
// is at the cursor.
Pass plannedSuitDiscard(Search& s) {
    AGlobal& g = sharedGlobal();
    const Suit candidate = g.curSuit;
    const int candidateSlot = g.curCardIndex;
    const auto standWithCandidate = [&] {
        g.curSuit = g.chosenSuit = candidate;
        g.curCardIndex = g.chosenCardIndex = candidateSlot;
        s.cardFound = true;
        return Pass::Finish;
    };
    const auto finishWithChosenLowest = [&] {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        s.cardFound = true;
        return Pass::Finish;
    };
    if (pickSuitPartnerIsVoidIn()) {
        // A suit partner is void in: its lowest card, unless the seat holds its master; then
        // only from two or more cards with a void, a trump and a lead suit of its own.
        const Suit v = g.chosenSuit;
        bool master = false;
        {
            const CurSuitGuard keep;
            g.curSuit = v;
            master = holdsMasterCard();
        }
        const bool lowFromMaster = master && seatLengthIn(v) >= 2 && pickSideSuitSeatIsVoidIn() &&
                                   g.trumpContract && seatLengthIn(g.trumpSuit) > 0 &&
                                   findBlankAceOrLeadSuit() && pickSuitPartnerIsVoidIn();
        if (!master || lowFromMaster) {
            g.chosenSuit = v;
            if (chooseLowestCardOfChosenSuit()) return finishWithChosenLowest();
        }
        return standWithCandidate();
    }
    // The opponents' void suit with the seat's low cards there: searched after all, the
    // candidate's suit avoided.
    if (s.voidSuit != kNoSuit && trumpsAccountedFor() && sideSuitSeatVoidPartnerHolds() &&
        g.chosenSuit != s.voidSuit && seatRankIn(s.voidSuit, 1) <= kTen) {
        s.avoid = candidate;
        s.voidSuit = kNoSuit;
        return Pass::SearchAgain;
    }
    // The low card beside partner's king.
    if (findSuitPartnerKingSecond()) {
        if (chooseLowestCardOfChosenSuit()) return finishWithChosenLowest();
        g.curSuit = g.chosenSuit = candidate;
        g.curCardIndex = g.chosenCardIndex = candidateSlot;
        s.cardFound = false;
        return Pass::Finish;
    }
    return standWithCandidate();
}

// Which of the declaring side's keep rules to try: 16 and 17 come before the planned suit's
// rule 19, rule 21 after rule 20, and 23 and 24 after the slam safety of rule 22.
enum class KeepRules { SixteenAndSeventeen, TwentyOne, TwentyThreeAndFour };

// The declaring side, second to fourth: the candidate's suit is one the side still needs.
// The candidate is at the cursor.
bool declarerKeepsCandidateSuit(const Search& s, int pass, Suit suitLed, KeepRules rules) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const int slot = g.curCardIndex;
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return false;
    const int length = seatLengthIn(suit);
    const int played = playedCountOf(suit);
    const bool early = rules == KeepRules::SixteenAndSeventeen;
    // 16. Length with good middle cards in a suit whose honours are falling.
    if (early && suit != suitLed && length >= 3 && seatRankIn(suit, 2) >= kTen && played >= 4 &&
        playedRank(suit, 2) >= kJack && length + partnerLengthIn(suit) + played >= 9) {
        return true;
    }
    // 17. Winners of the side's top cards: a doubleton's low card, or a singleton.
    const bool doubletonLow = slot == 2 && length == 2;
    if (early && ((doubletonLow && ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay()) ||
                  (length == 1 && ourSideHoldsTopCards(false)))) {
        return true;
    }
    if (early) return false;
    // 21. Early, a master level with the candidate, while the suit is safe to cash.
    if (rules == KeepRules::TwentyOne) {
        return length > 0 && seatLengthIn(s.entry) == 0 && completedTrickCount() < 5 &&
               holdsMasterCard() && isEquivalentUp(seatRankIn(suit, 1), seatRankIn(suit, slot)) &&
               (trumpsAccountedFor() ||
                (g.trumpContract && played < 8 && !opponentShowedOutOfCurrentSuit()));
    }
    // 23. In a big contract, the side's three cards of a suit it holds the top of.
    if (g.planTrickTarget > 9 && seatRankIn(suit, slot) != kNoCard &&
        length + partnerLengthIn(suit) == 3 && !opponentShowedOutOfCurrentSuit() &&
        ourSideHoldsTopCards(false) &&
        (holdsMasterCard() || isEquivalentUp(partnerRankIn(suit, 1), seatRankIn(suit, 1)))) {
        return true;
    }
    // 24. The fourth card under a jack third, while the ace is out.
    return pass < 3 && slot == 4 && seatRankIn(suit, 4) <= 8 && seatRankIn(suit, 3) == kJack &&
           !isRankAccountedFor(kAce) && !opponentShowedOutOfCurrentSuit() &&
           !ourSideHoldsTopCards(false);
}

// The declaring side, second to fourth: the lowest card of the planned suit (planSuitCount) in
// place of the candidate, when the side is working on that suit and partner neither ruffs it
// nor wins the only entry with it. True when the card was chosen.
bool plannedSuitLowCard() {
    AGlobal& g = sharedGlobal();
    const Suit p = g.planSuitCount;
    if (!inSuitRange(p)) return false;
    const Suit candidate = g.chosenSuit;
    const bool seatTrumps = g.trumpContract && seatLengthIn(g.trumpSuit) > 0;
    const bool partnerTrumps = g.trumpContract && partnerLengthIn(g.trumpSuit) > 0;
    // Partner ruffs the planned suit in place of the candidate's, or the seat holds its master.
    if ((candidate != p && partnerLengthIn(p) == 0 && trumpsAccountedFor() && partnerTrumps) ||
        holdsMasterInSuit(p)) {
        return false;
    }
    const int played = playedCountOf(p);
    const bool untouched = played == 0 && (seatLengthIn(p) == 1 || seatLengthIn(p) == 2) &&
                           seatTrumps && partnerLengthIn(p) > 0;
    const bool started = played > 0 && partnerTrumps && trumpsAccountedFor() && seatLengthIn(p) > 0;
    if (!untouched && !started) return false;
    // A singleton under partner's ace is kept to unblock.
    if (seatLengthIn(p) == 1 && partnerRankIn(p, 1) == kAce && played < 4) return false;
    if (partnerCanRuffChosenSuit() || partnerShortTrumpsLowTopTest() ||
        partnerMasterOfPlanSuitOnly()) {
        g.chosenSuit = candidate;
        return false;
    }
    g.curSuit = g.chosenSuit = p;
    chooseLowestCardOfSuit();
    g.chosenCardIndex = g.curCardIndex;
    return true;
}

// 10. The defender's checks on its candidate: no king or queen is bared, nothing dummy can
// ruff.
Pass defenderChecks(Search& s, int pass) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    const Rank top = seatRankIn(suit, 1);
    const bool twoCards = seatLengthIn(suit) == 2;
    // 10.1 The low card of a king or queen doubleton that would bare the honour: the suit is
    //      kept out and the search starts again.
    if (g.chosenCardIndex == 2 && pass < 4 && twoCards && !holdsOnlyOneSuit()) {
        const bool queenBared = top == kQueen && playedRank(suit, 2) != kKing;
        const bool kingBared = top == kKing && playedRank(suit, 1) != kAce;
        if (queenBared || kingBared) {
            s.cardFound = false;
            s.clearCandidates();
            CurSuitGuard keep;
            g.curSuit = suit;
            setSuitNoteFlag();
            return Pass::SearchAgain;
        }
    }
    const Seat dummy = dummySeat();
    // 10.2 The third card under a queen that dummy's king or length still threatens: nothing
    //      found yet.
    if (g.chosenCardIndex == 3 && top == kQueen && !dummyLedTrick()) {
        if ((heldRank(dummy, suit, 2) == kKing || playedRank(suit, 2) != kKing) &&
            holdingLength(dummy, suit) >= 3 && !holdsOnlyOneSuit()) {
            s.decided = false;
            s.cardFound = false;
        }
    }
    // 10.3 Dummy void in the suit with trumps to ruff: the suit is kept out.
    if (!dummyLedTrick() && g.trumpContract && holdingLength(dummy, suit) == 0 &&
        holdingLength(dummy, g.trumpSuit) > 0 && !holdsOnlyOneSuit() && !holdsMasterInTrumps()) {
        s.cardFound = false;
        s.clearCandidates();
        CurSuitGuard keep;
        g.curSuit = suit;
        setSuitNoteFlag();
        return Pass::SearchAgain;
    }
    return Pass::Next;
}

// The lowest card of a suit as the pass's card.
Pass finishWithLowest(Search& s, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit = suit;
    chooseLowestCardOfSuit();
    g.chosenCardIndex = g.curCardIndex;
    s.cardFound = true;
    return Pass::Finish;
}

// The declaring side ruffs rather than throw the card below its top (Q-x under the top card
// with the ace gone): the lowest trump, the pass going on with it.
void ruffInsteadOfWinner(const Search& s, Suit suitLed) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const int slot = g.curCardIndex;
    if (isDefenderActing() || !g.trumpContract || slot < 1 || slot > 13 || !inSuitRange(suit) ||
        (s.secondPhase && !s.anyCandidate())) {
        return;
    }
    if (seatRankIn(suit, slot) != seatRankIn(suit, 1) - 1 || playedRank(suit, 1) != kAce ||
        seatRankIn(suit, 2) != kQueen || seatLengthIn(g.trumpSuit) == 0 ||
        partnerRuffWinsBeforeLast()) {
        return;
    }
    const int position = g.trickPosition;
    const bool partnerWinning = g.trickWinningCard.seat == partnerOf(g.curSeat);
    const bool trumpsOut = !trumpsAccountedFor();
    const bool partnerMayNotWin =
        position == 2 || !partnerWinning || !followSuitPlan() ||
        (position != 4 && trumpsOut && lhoMarkInWinnerSuit() && !rhoTrumpMark());
    const bool ledSuitLoses = position >= 3 || !partnerHoldsMasterOf(suitLed) ||
                              (trumpsOut && opponentShowedOutOf(suitLed));
    if (position != 1 && !isTrumpSuit(suitLed) && !(partnerMayNotWin && ledSuitLoses)) return;
    g.curSuit = g.chosenSuit = g.trumpSuit;
    g.curCardIndex = g.curSeat == g.contractDeclarer ? trumpHeldCount() : dummyTrumpCount();
    g.chosenCardIndex = g.curCardIndex;
    updateTrickWinner();
}

// The declaring side's rules on partner's top card of the candidate suit. Next: rule 13 follows.
Pass partnersTopCardRules(Search& s) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Rank partnerTop = partnerRankIn(suit, 1);
    // Partner's king or ace: a doubleton honour of ours goes with the planned suit.
    if (partnerTop >= kKing) {
        const Suit planned = g.planSuitCount;
        if (seatRankIn(suit, 1) >= kKing && seatLengthIn(suit) <= 2 && inSuitRange(planned) &&
            seatLengthIn(planned) > 0 && partnerLengthIn(planned) == 0 &&
            findSuitOpponentsHoldHonour()) {
            g.chosenSuit = planned;
            g.chosenCardIndex = 1;
            g.curSuit = planned;
            g.curCardIndex = 1;
            s.cardFound = true;
            return Pass::Finish;
        }
    }
    // Partner can ruff the suit with trumps drawn: another candidate is compared with this one.
    if (!isTrumpSuit(suit) && partnerLengthIn(suit) == 0 && trumpsAccountedFor() &&
        partnerLengthIn(g.trumpSuit) > 0) {
        return Pass::SearchAgain;
    }
    // Both top honours split with partner's length: not thrown from the short hand.
    if (partnerTop < kKing && seatRankIn(g.chosenSuit, 1) >= kKing &&
        partnerRankIn(g.chosenSuit, 1) >= kKing && partnerLengthIn(g.chosenSuit) >= 2 &&
        seatLengthIn(g.chosenSuit) <= 2 && g.chosenCardIndex == 2) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    return Pass::Next;
}

// The declaring side's rules on a candidate second to fourth, from the suit the side plans to
// the shapes that make another discard better. Pass::Next lets the later rules run.
Pass declarerShapeRules(Search& s, Suit suitLed) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const int slot = g.curCardIndex;
    const bool trumpsKnown = trumpsAccountedFor();
    const int played = playedCountOf(suit);
    const bool follows = g.trickPosition >= 2;
    const bool sideSuit = inSuitRange(suit) && !isTrumpSuit(suit);
    const bool partnerTrumps = g.trumpContract && partnerLengthIn(g.trumpSuit) > 0;
    // 14.3 The side's top honours of a planned suit, or a bare master, are kept.
    const bool planned = sidePlannedCurrentSuit() && ourSideDealtTopHonours(suit, false) &&
                         isRankAccountedFor(kJack) &&
                         (trumpsKnown || !opponentShowedOutOf(suit) || played < 4);
    const bool bareTop = seatLengthIn(suit) == 1 && (ourSideHoldsTopCards(false) || holdsMasterCard()) &&
                         (trumpsKnown || !opponentShowedOutOf(suit) || played < 8);
    if (planned || bareTop) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 14.4 Dummy's long suit with our honour: a singleton partner is void in goes first.
    if (suit == g.countedLongestSuit && sideSuit && holdingLength(dummySeat(), suit) >= 4 &&
        trumpsKnown && (seatRankIn(suit, 1) >= kJack || partnerRankIn(suit, 1) >= kJack) &&
        !ourSideHasMasterSequence() && nextCardIsSafe()) {
        const Suit kept = g.chosenSuit;
        if (pickSuitPartnerIsVoidIn() && !isTrumpSuit(g.chosenSuit) &&
            seatLengthIn(g.chosenSuit) > 0 &&
            (seatLengthIn(g.chosenSuit) == 1 || partnerTrumps)) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
    }
    // 14.5 Below our top cards with partner able to ruff: the suit is kept.
    if (sideSuit && slot != 1 && trumpsKnown && ourSideHoldsTopCards(false) &&
        partnerLengthIn(suit) <= 1 && partnerTrumps) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 14.6 Small cards that will win once the suit is run: kept.
    const bool seatLeadsOrOtherSuit = g.trickPosition == 1 || suit != s.entry;
    if (g.callLevel < '6' && sideSuit && seatLeadsOrOtherSuit && seatRankIn(suit, 1) <= kNine &&
        cardAfterCountIsLast() && (ourSideHoldsTopCards(false) || fourHighCardsAccounted(0)) &&
        slot >= 1 && partnerRankIn(suit, slot) != kNoCard &&
        partnerRankIn(suit, slot) == partnerRankIn(suit, 1) - (slot - 1)) {
        g.planSuitCount = 0;
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    if (!follows || seatLengthIn(suitLed) > 0) {
        // The rules below are for a seat void in the suit led (or second to fourth).
    } else {
        // 14.7 An ace suit with low cards in both hands gives the discard.
        const Suit kept = g.chosenSuit;
        if (pickAceSuitWithLowCards()) {
            const bool exception = seatLengthIn(suit) == 2 && seatRankIn(suit, 1) <= kTen &&
                                   seatRankIn(suit, 2) <= kJack && partnerLengthIn(suit) == 1 &&
                                   partnerRankIn(suit, 1) >= kQueen &&
                                   (playedRank(suit, 1) == kQueen || playedRank(suit, 1) == kKing);
            if (!exception && seatLengthIn(g.chosenSuit) > 0) return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
    }
    if (!follows) return Pass::Next;
    // 14.8 A singleton to ruff later, unless declarer keeps a singleton honour of dummy's long suit
    // against their right-hand bidder.
    if (seatLengthIn(g.trumpSuit) > 0 && g.trumpContract && sideSuit) {
        const Suit kept = g.chosenSuit;
        if (pickSuitSeatSingleton()) {
            const Suit single = g.chosenSuit;
            const Rank dealtTop = workHandRank(single, 1);
            const bool keepHonour =
                g.levelAdvanced != 0 && single != suit && g.callLevel < '4' &&
                seatLengthIn(s.entry) == 0 && !opponentsWouldSetWith(1, false) &&
                completedTrickCount() < 5 && g.planTrickTarget < 9 && g.planSuitCount != 0 &&
                g.curSeat == g.contractDeclarer && workHandLength(single) == 1 &&
                dealtTop >= kQueen && playedCountOf(single) == 0 &&
                partnerRankIn(single, 1) >= kJack && single == g.countedLongestSuit &&
                theirLastBid(kCallLevel) > '1' && isLevelChar(theirLastBid(kCallLevel)) &&
                lastOpponentBidByRho();
            if (keepHonour) {
                g.chosenSuit = suit;
                g.chosenCardIndex = slot;
                s.cardFound = true;
                return Pass::Finish;
            }
            g.curSuit = single;
            g.chosenCardIndex = g.curCardIndex = 1;
            s.cardFound = true;
            return Pass::Finish;
        }
        g.chosenSuit = kept;
    }
    g.curSuit = suit;
    // 14.9 Trumps still out: a low long suit partner is void in, when partner's trumps can
    // ruff.
    const bool slamSuit = g.callLevel >= '6' && ourSideDealtTopHonours(suit, true) &&
                          !ourSideDealtTopHonours(suit, false) && seatLengthIn(suit) >= 3 &&
                          partnerLengthIn(suit) >= 3;
    if (!trumpsKnown && !slamSuit && seatLengthIn(g.trumpSuit) <= partnerLengthIn(g.trumpSuit)) {
        const Suit kept = g.chosenSuit;
        if (pickSuitPartnerVoidLongLow() && seatLengthIn(g.chosenSuit) > 0) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
    }
    g.curSuit = suit;
    // 14.10 A long ace suit whose middle cards may yet win is kept.
    if (trumpsKnown && aceLongSuitHonoursOut()) {
        g.curSuit = suit;
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    g.curSuit = suit;
    // 14.11 Trump contracts: a short suit the ruffing hand outlasts, or an ace doubleton opposite
    // partner's length, or a short suit facing length when partner ruffs this one.
    if (g.trumpContract) {
        const Suit kept = g.chosenSuit;
        if ((pickSuitSeatShortPartnerVoid() && shortSuitOutlastsTrumps() &&
             seatLengthIn(g.chosenSuit) > 0) ||
            (sidePlannedTrumpSuit() && g.trumpSafetyFlag != 0 && pickSuitAceDoubletonPartnerFive() &&
             seatLengthIn(g.chosenSuit) > 0)) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
        g.curSuit = suit;
        if (trumpsKnown && seatLengthIn(g.trumpSuit) > 0 && partnerLengthIn(g.trumpSuit) == 0 &&
            pickSuitAceDoubletonPartnerFour() && seatLengthIn(g.chosenSuit) > 0) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
        g.curSuit = suit;
        if (partnerLengthIn(suit) == 0 && partnerLengthIn(g.trumpSuit) > 0 &&
            pickSuitShortFacingLength() && seatLengthIn(g.chosenSuit) > 0) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
        g.curSuit = suit;
    }
    // 14.12 A bare master: kept, when the suit's cards are all placed.
    if (sideSuit && seatLengthIn(suit) <= 1 && holdsMasterCard()) {
        const int sideCards = seatLengthIn(suit) + partnerLengthIn(suit);
        const bool partnerRuffs = partnerLengthIn(suit) == 0 && partnerTrumps;
        if (!g.trumpContract || partnerRuffs || played + sideCards == 13) {
            g.planSuitCount = 0;
            rejectCandidateSuit(s);
            return Pass::SearchAgain;
        }
    }
    // 14.13 Both hands long in another suit: its low card while the honours here are still
    // needed.
    if (g.trumpContract && sideSuit &&
        ((seatRankIn(suit, 2) >= kJack && partnerLacksCardAtCount()) ||
         (partnerRankIn(suit, 2) >= kJack && nextCardIsSafe()))) {
        const Suit kept = g.chosenSuit;
        if (pickSuitBothThreePlus() && seatLengthIn(g.chosenSuit) > 0) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
        g.curSuit = suit;
    }
    return Pass::Next;
}

// One vetting pass over the candidate at the cursor.
Pass vet(Search& s, int pass) {
    AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    const bool defender = isDefenderActing();
    const Suit led = suitLed();

    // 1. An opponent has ruffed: discard the candidate when the seat cannot overruff.
    const TheDeckRec& winner = g.trickWinningCard;
    if (!s.secondPhase && winner.seat != partner && g.trumpContract && winner.suit == g.trumpSuit &&
        led != kNoSuit && !isTrumpSuit(led) && !trumpAndChosenBothHeld()) {
        const bool keepCandidate =
            inSuitRange(g.chosenSuit) && !isTrumpSuit(g.chosenSuit) &&
            seatRankIn(g.trumpSuit, 1) < winner.rank &&
            (!defender || !holdsMasterCard() || g.dummyHeldCounts[g.chosenSuit] == 0 ||
             (!trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()));
        if (keepCandidate) return Pass::Finish;
        s.clearCandidates();
        clearDeclarerControlledSuits();
        s.secondPhase = true;
        s.cardFound = false;
        return Pass::SearchAgain;
    }
    // 2. Last resort: the low card of a doubleton partner is void in.
    if (s.secondPhase && pass >= 3 && !s.anyCandidate() && pickDoubletonPartnerVoidSuit()) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex = 2;
        s.cardFound = true;
        return Pass::Finish;
    }
    // 3. The card below the top with the ace gone: ruff instead.
    ruffInsteadOfWinner(s, led);
    // 4. A singleton candidate beside a void and two honours elsewhere is thrown at once.
    if (!s.secondPhase && !defender && checkCardChoiceSuit(false) &&
        seatLengthIn(g.chosenSuit) <= 1 && !onlyChosenSuitLeft() && !trumpAndChosenBothHeld()) {
        const Suit candidate = g.chosenSuit;
        const std::int32_t candidateSlot = g.chosenCardIndex;
        if (pickSideSuitSeatIsVoidIn() && !isTrumpSuit(g.chosenSuit) &&
            seatLengthIn(g.trumpSuit) > 0 && g.trumpContract && pickShortSuitWithTwoHonours(8)) {
            g.chosenSuit = candidate;
            g.chosenCardIndex = candidateSlot;
            s.cardFound = true;
            return Pass::Finish;
        }
        g.chosenSuit = candidate;
        g.chosenCardIndex = candidateSlot;
    }
    // 5. A suit the discard check keeps is avoided in a second phase.
    if (!s.secondPhase && discardCheckHolds()) {
        if (s.avoid == kNoSuit) {
            s.avoid = g.chosenSuit;
        } else if (s.remembered == kNoSuit) {
            s.remembered = g.chosenSuit;
        }
        s.clearCandidates();
        s.decided = true;
        s.secondPhase = true;
        return Pass::SearchAgain;
    }
    // 6. Between the candidate and the avoided suit, the longer (on equal length the lower).
    if (s.decided && s.secondPhase && s.avoid != kNoSuit && s.avoid != g.chosenSuit &&
        discardCheckHolds()) {
        const Suit a = g.chosenSuit;
        const Suit b = s.avoid;
        const int lengthA = handHeldCount(a);
        const int lengthB = handHeldCount(b);
        Suit pick = a;
        if (lengthB > lengthA || (lengthB == lengthA && seatRankIn(b, 1) < seatRankIn(a, 1)))
            pick = b;
        if (seatLengthIn(pick) > 0) {
            g.chosenSuit = pick;
            g.chosenCardIndex = seatLengthIn(pick);
        }
    }
    // 7. No candidate at all: a second phase.
    if (!s.secondPhase && !s.anyCandidate()) {
        s.decided = true;
        s.secondPhase = true;
        return Pass::SearchAgain;
    }
    // 8. No card, an ace, or a kept suit: nothing decided yet.
    if (g.chosenSuit == 0 || g.chosenCardIndex == 0 ||
        seatRankIn(g.chosenSuit, g.chosenCardIndex) == kAce ||
        (!s.secondPhase && discardCheckHolds())) {
        s.decided = false;
        s.cardFound = false;
    }
    // 9. The declaring side's ace-king-queen: a low card of the suit their honour guards.
    if (!defender) {
        const Suit before = g.chosenSuit;
        const Suit suit = g.curSuit;
        Flag holds = 0;
        bool taken = false;
        if (ourSideHoldsAceKingQueen(true, holds) && seatRankIn(suit, 1) >= kQueen &&
            partnerRankIn(suit, 1) >= kQueen && seatLengthIn(suit) < 4 &&
            inSuitRange(g.planSuitCount) && findSuitOpponentsHoldHonour() &&
            !isTrumpSuit(g.chosenSuit)) {
            const Suit found = g.chosenSuit;
            if (chooseLowestCardOfChosenSuit() && seatRankIn(found, g.chosenCardIndex) <= kNine) {
                g.curCardIndex = g.chosenCardIndex;
                taken = true;
            }
        }
        if (!taken) {
            g.curSuit = suit;
            if (isTrumpSuit(g.chosenSuit)) g.chosenSuit = before;
        }
    }
    if (defender) {
        const Pass checked = defenderChecks(s, pass);
        if (checked != Pass::Next) return checked;
        // 27. Late, a singleton dummy is void in, while the seat keeps length and a trump.
        const Seat dummy = dummySeat();
        const Suit suit = g.curSuit;
        if (g.trickPosition >= 2 && inSuitRange(suit) && g.trumpContract &&
            holdingLength(dummy, g.trumpSuit) > 0 && holdingLength(dummy, suit) > 0 &&
            seatLengthIn(suit) >= 3 && seatLengthIn(g.trumpSuit) > 0 && g.curCardIndex >= 1 &&
            seatRankIn(s.entry, g.curCardIndex) == kNoCard && completedTrickCount() > 5) {
            const Suit kept = g.chosenSuit;
            if (pickSideSingleton() && holdingLength(dummy, g.chosenSuit) == 0) {
                g.curSuit = g.chosenSuit;
                g.curCardIndex = g.chosenCardIndex = 1;
                s.cardFound = true;
                return Pass::Finish;
            }
            g.chosenSuit = kept;
        }
    } else {
        // 11, 12. Partner's top card of the candidate suit.
        if (inSuitRange(g.curSuit)) {
            const Pass partners = partnersTopCardRules(s);
            if (partners != Pass::Next) return partners;
        }
        // 13. Early in a big contract, a suit partner can ruff with length in trumps is kept.
        if (completedTrickCount() < 6 && g.planTrickTarget > 9 && inSuitRange(g.curSuit) &&
            partnerLengthIn(g.curSuit) == 0 && g.trumpContract &&
            partnerLengthIn(g.trumpSuit) >= 3) {
            rejectCandidateSuit(s);
            return Pass::SearchAgain;
        }
        // 14.1 The suit noted for the play (playMemoF) is not thrown, unless it is the suit led.
        if (inSuitRange(g.playMemoF) && g.chosenSuit == g.playMemoF && g.chosenSuit != led) {
            rejectCandidateSuit(s);
            return Pass::SearchAgain;
        }
        // 14.2 A planned suit while some suit blocks partner: a discard from partner's void.
        const Suit keptChoice = g.chosenSuit;
        if (inSuitRange(g.curSuit) && sidePlannedCurrentSuit() && !findSuitOpponentsHoldHonour() &&
            !noSuitBlocksPartner()) {
            return plannedSuitDiscard(s);
        }
        g.chosenSuit = keptChoice;
        // 14. The side's kept honours and shapes (those second to fourth only when following)
        // decide the discard or keep the suit, also when the seat leads.
        if (inSuitRange(g.curSuit)) {
            const Pass shaped = declarerShapeRules(s, led);
            if (shaped != Pass::Next) return shaped;
        }
        // 14.14 The remembered suit gives the discard: its lowest card.
        if (inSuitRange(g.playMemoSuitA) && seatLengthIn(g.playMemoSuitA) > 0) {
            g.curSuit = g.chosenSuit = g.playMemoSuitA;
            chooseLowestCardOfSuit();
            g.chosenCardIndex = g.curCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
        // 15. Both hands' low doubletons go first when partner can still ruff.
        if (trumpsAccountedFor() && partnerLengthIn(g.trumpSuit) > 0 &&
            pickSuitBothDoubletonLow()) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            g.chosenCardIndex = g.curCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
    }
    if (!defender && led != kNoSuit &&
        declarerKeepsCandidateSuit(s, pass, led, KeepRules::SixteenAndSeventeen)) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 18. Partner winning with trumps drawn: the fit suit with a king second is continued.
    if (!defender && led != kNoSuit && g.trickPosition >= 3 && trumpsAccountedFor() &&
        g.trickWinningCard.seat == partner && seatLengthIn(s.entry) == 0 &&
        seatLengthIn(g.trumpSuit) > 0 && g.trumpContract && followSuitPlan() &&
        findFitSuitToContinue() && workHandRank(g.chosenSuit, 2) == kKing &&
        seatLengthIn(g.chosenSuit) == partnerSuitCount(true)) {
        const Suit fit = g.chosenSuit;
        if (chooseLowestCardOfChosenSuit()) {
            g.chosenSuitMemo = fit;
            g.curSuit = fit;
            g.curCardIndex = g.chosenCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
    }
    // 19. The planned suit's low card, unless partner needs it for a ruff or an entry.
    if (!defender && led != kNoSuit && plannedSuitLowCard()) {
        s.cardFound = true;
        return Pass::Finish;
    }
    // 20. Two suits left with the masters split: the other suit of the pair.
    if (!defender && led != kNoSuit && trumpsAccountedFor() && !isTrumpSuit(led) &&
        onlyOneSideSuitLeft(true)) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        const Suit chosen = g.chosenSuit;
        if (longSuitsPattern(a, b) && (!holdsMasterInSuit(a) || !holdsMasterInSuit(b)) &&
            seatLengthIn(chosen) >= 2 && partnerLengthIn(chosen) >= 2) {
            const Rank st = seatRankIn(chosen, 1), s2 = seatRankIn(chosen, 2);
            const Rank pt = partnerRankIn(chosen, 1), p2 = partnerRankIn(chosen, 2);
            const bool levels =
                (holdsMasterInSuit(chosen) && (isEquivalentUp(st, pt) || isEquivalentUp(st, s2))) ||
                (ourSideHoldsTopCards(true) && (isEquivalentUp(pt, p2) || isEquivalentUp(pt, st)));
            const Suit other = chosen == a ? b : a;
            if (levels && inSuitRange(other) && seatLengthIn(other) > 0) {
                return finishWithLowest(s, other);
            }
        }
        g.chosenSuit = chosen;
    }
    if (!defender && led != kNoSuit &&
        declarerKeepsCandidateSuit(s, pass, led, KeepRules::TwentyOne)) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 22. Slam safety: a doubleton for partner's ruff rather than the side's long suit.
    if (!defender && led != kNoSuit && g.callLevel == '6' && countHighTrumpsWithPartner() == 5 &&
        g.planTrickTarget == 9 && partnerRankIn(g.trumpSuit, 3) >= kNine &&
        inSuitRange(g.curSuit) && seatHoldsCursorCard() &&
        ourSideDealtTopHonours(g.curSuit, true) && !ourSideDealtTopHonours(g.curSuit, false) &&
        seatLengthIn(g.curSuit) + partnerLengthIn(g.curSuit) >= 7 && completedTrickCount() == 0 &&
        playedCountOf(g.curSuit) < 4 && playedCountOf(g.trumpSuit) == 0 &&
        !opponentShowedOutOf(g.curSuit)) {
        const Suit kept = g.chosenSuit;
        if (pickDoubletonForPartnerRuff() && seatLengthIn(g.chosenSuit) > 0) {
            return finishWithLowest(s, g.chosenSuit);
        }
        g.chosenSuit = kept;
    }
    // 23 and 24. A suit the side still needs in a big contract, or a fourth card under the jack.
    if (!defender && led != kNoSuit &&
        declarerKeepsCandidateSuit(s, pass, led, KeepRules::TwentyThreeAndFour)) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 25. A suit partner can ruff while nothing has been ruffed: kept for the ruffs.
    const Suit candidate = g.curSuit;
    if (!defender && led != kNoSuit && inSuitRange(candidate) && g.trumpContract &&
        partnerLengthIn(candidate) == 0 && partnerLengthIn(g.trumpSuit) > 0 &&
        playedCountOf(candidate) < 5 && playedCountOf(g.trumpSuit) == 0 &&
        !opponentShowedOutOf(candidate) && (pass <= 3 || !suitMayBeDiscarded(candidate))) {
        clearSuitMarksExceptMemoB(s.keepMarks);
        g.cardChoiceMemo = candidate;
        markMemoSuit(s.keepMarks);
        s.clearCandidates();
        return Pass::SearchAgain;
    }
    // 26. A game with the trumps held high: a suit partner is short or low in.
    if (!defender && led != kNoSuit && inSuitRange(candidate) && isGameContract() &&
        completedTrickCount() <= 4 && g.callLevel < '6' && g.planTrickTarget <= 9 &&
        playedCountOf(g.trumpSuit) == 0 && countHighTrumpsWithPartner() == 4) {
        const bool bothSmall = seatLengthIn(candidate) >= 2 && partnerLengthIn(candidate) >= 2 &&
                               seatRankIn(candidate, 1) <= kNine &&
                               partnerRankIn(candidate, 1) <= kNine;
        const Suit kept = g.chosenSuit;
        if (!bothSmall && findSuitPartnerShortOrLow() && g.chosenSuit != candidate &&
            trumpControlTest() && chooseLowestCardOfChosenSuit()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = g.chosenCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
        g.chosenSuit = kept;
        g.curSuit = candidate;
    }
    // 28. The candidate stands.
    g.chosenSuit = g.curSuit;
    if (inSuitRange(g.curSuit) && seatRankIn(g.curSuit, g.curCardIndex) == kNoCard) {
        chooseLowestCardOfSuit();
    }
    g.chosenCardIndex = g.curCardIndex;
    return Pass::Finish;
}

}  // namespace

bool searchAndVetDiscard(const DiscardSearchStart& start) {
    AGlobal& g = sharedGlobal();
    Search s;
    s.keepMarks = start.keepMarks;
    s.keepCounts = start.keepCounts;
    s.avoid = start.avoidSuit;
    s.entry = start.entrySuit;
    s.voidSuit = firstSuitOpponentShowedOut();
    s.marked = bestMarkedSuit();
    bool needSearch = !start.startWithCandidate;
    if (start.startWithCandidate) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = g.chosenCardIndex;
        s.cardFound = true;
    }
    for (int pass = 0; pass < 6; ++pass) {
        if (needSearch) {
            searchOnce(s);
            s.cardFound = false;
            // The guard keeping: honours that must stay guarded are not discarded from.
            if (!s.secondPhase && completedTrickCount() < 10) {
                const Table1<Flag, 4> flags = {0, s.found[kDiamonds], s.found[kClubs],
                                               s.found[kHearts], s.found[kSpades]};
                Table1<std::int32_t, 4> ranks = {0, s.rank[kDiamonds], s.rank[kClubs],
                                                 s.rank[kHearts], s.rank[kSpades]};
                std::int32_t first = 0;
                std::int32_t second = 0;
                Flag handOff = 0;
                chooseDiscardFromCandidates(flags, first, second, ranks, handOff);
                // The suit handed off gives its second card (a bare honour gives itself).
                if (handOff != 0 && seatLengthIn(g.curSuit) > 0) {
                    g.curCardIndex = seatLengthIn(g.curSuit) >= 2 ? 2 : 1;
                    Flag decided = 0;
                    playChosenCard(decided);
                    return true;
                }
                if ((!g.trumpContract || seatLengthIn(g.trumpSuit) == 0) &&
                    (first > 0 || second > 0)) {
                    g.curSuit = start.entrySuit;
                    return false;
                }
                s.rank[kDiamonds] = ranks[1];
                s.rank[kClubs] = ranks[2];
                s.rank[kHearts] = ranks[3];
                s.rank[kSpades] = ranks[4];
            }
            compareCandidates(s);
        }
        if (vet(s, pass) == Pass::Finish) {
            // A card the seat does not hold is no answer.
            if (inSuitRange(g.chosenSuit) &&
                seatRankIn(g.chosenSuit, g.chosenCardIndex) == kNoCard) {
                s.cardFound = false;
            }
            return s.cardFound;
        }
        needSearch = true;
    }
    return false;
}
