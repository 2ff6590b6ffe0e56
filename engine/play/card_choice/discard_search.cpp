#include "engine/play/card_choice/discard_search.h"

#include "engine/core/following.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"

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

// The declaring side, second to fourth: the candidate's suit is one the side still needs.
// The candidate is at the cursor.
// Rules 16 and 17 come before the planned suit's rule 19, rules 21 to 24 after it (`late`).
bool declarerKeepsCandidateSuit(const Search& s, int pass, Suit suitLed, bool late) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const int slot = g.curCardIndex;
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return false;
    const int length = seatLengthIn(suit);
    const int played = playedCountOf(suit);
    // 16. Length with good middle cards in a suit whose honours are falling.
    if (!late && suit != suitLed && length >= 3 && seatRankIn(suit, 2) >= kTen && played >= 4 &&
        playedRank(suit, 2) >= kJack && length + partnerLengthIn(suit) + played >= 9) {
        return true;
    }
    // 17. Winners of the side's top cards: a doubleton's low card, or a singleton.
    const bool doubletonLow = slot == 2 && length == 2;
    if (!late && ((doubletonLow && ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay()) ||
                  (length == 1 && ourSideHoldsTopCards(false)))) {
        return true;
    }
    if (!late) return false;
    // 21. Early, a master level with the candidate, while the suit is safe to cash.
    if (length > 0 && seatLengthIn(s.entry) == 0 && completedTrickCount() < 5 &&
        holdsMasterCard() && isEquivalentUp(seatRankIn(suit, 1), seatRankIn(suit, slot)) &&
        (trumpsAccountedFor() ||
         (g.trumpContract && played < 8 && !opponentShowedOutOfCurrentSuit()))) {
        return true;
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

// The defender's checks on its candidate: no king or queen is bared, nothing dummy can ruff.
Pass defenderChecks(Search& s, int pass) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    const Rank top = seatRankIn(suit, 1);
    const bool twoCards = seatLengthIn(suit) == 2;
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
    if (g.chosenCardIndex == 3 && top == kQueen && !dummyLedTrick()) {
        if ((heldRank(dummy, suit, 2) == kKing || playedRank(suit, 2) != kKing) &&
            holdingLength(dummy, suit) >= 3 && !holdsOnlyOneSuit()) {
            s.decided = false;
            s.cardFound = false;
        }
    }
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

// One vetting pass over the candidate at the cursor.
Pass vet(Search& s, int pass) {
    AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    const bool defender = isDefenderActing();
    const Suit suitLed = g.trickPosition > 1 ? g.currentTrick[1].suit : kNoSuit;

    // 1. An opponent has ruffed: discard the candidate when the seat cannot overruff.
    const TheDeckRec& winner = g.trickWinningCard;
    if (!s.secondPhase && winner.seat != partner && g.trumpContract && winner.suit == g.trumpSuit &&
        suitLed != kNoSuit && !isTrumpSuit(suitLed) && !trumpAndChosenBothHeld()) {
        const bool keepCandidate =
            inSuitRange(g.chosenSuit) && !isTrumpSuit(g.chosenSuit) &&
            seatRankIn(g.trumpSuit, 1) < winner.rank &&
            (!defender || !holdsMasterCard() || g.dummyHeldCounts[g.chosenSuit] == 0 ||
             (!trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()));
        if (keepCandidate) return Pass::Finish;
        s.clearCandidates();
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
    if (defender) {
        const Pass checked = defenderChecks(s, pass);
        if (checked != Pass::Next) return checked;
    } else {
        // 13. Early in a big contract, a suit partner can ruff with length in trumps is kept.
        if (completedTrickCount() < 6 && g.planTrickTarget > 9 && inSuitRange(g.curSuit) &&
            partnerLengthIn(g.curSuit) == 0 && g.trumpContract &&
            partnerLengthIn(g.trumpSuit) >= 3) {
            rejectCandidateSuit(s);
            return Pass::SearchAgain;
        }
        // The suit noted for the play (playMemoF) is not thrown, unless it is the suit led.
        if (inSuitRange(g.playMemoF) && g.chosenSuit == g.playMemoF && g.chosenSuit != suitLed) {
            rejectCandidateSuit(s);
            return Pass::SearchAgain;
        }
        // The remembered suit gives the discard: its lowest card.
        if (inSuitRange(g.playMemoSuitA) && seatLengthIn(g.playMemoSuitA) > 0) {
            g.curSuit = g.chosenSuit = g.playMemoSuitA;
            chooseLowestCardOfSuit();
            g.chosenCardIndex = g.curCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
        // Both hands' low doubletons go first when partner can still ruff.
        if (trumpsAccountedFor() && partnerLengthIn(g.trumpSuit) > 0 &&
            pickSuitBothDoubletonLow()) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            g.chosenCardIndex = g.curCardIndex;
            s.cardFound = true;
            return Pass::Finish;
        }
    }
    if (!defender && suitLed != kNoSuit && declarerKeepsCandidateSuit(s, pass, suitLed, false)) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
    }
    // 19. The planned suit's low card, unless partner needs it for a ruff or an entry.
    if (!defender && suitLed != kNoSuit && plannedSuitLowCard()) {
        s.cardFound = true;
        return Pass::Finish;
    }
    if (!defender && suitLed != kNoSuit && declarerKeepsCandidateSuit(s, pass, suitLed, true)) {
        rejectCandidateSuit(s);
        return Pass::SearchAgain;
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
    s.marked = kNoSuit;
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
