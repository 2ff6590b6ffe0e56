#include "engine/play/north_defence/lead_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

struct LeadSuitTerms {
    CallChars ourLast{};
    std::int32_t completed = 0;
    Suit w = kNoSuit;  // the suit of the last trick's winner
    CallChars theirLast{};
    bool drawn = false;
    Suit recorded = kNoSuit;  // partner's recorded suit
    Seat partner = kNoSeat;
    Suit b = kNoSuit;  // partner's last bid strain
    Suit trumps = kNoSuit;
    bool reversed = false;
};

bool partnerMadeOurLastBid(const LeadSuitTerms& t) {
    return t.ourLast[kCallLetter] == seatLetter(t.partner);
}

// The opponents' bidding shows a long suit, so an ace should be cashed before it goes.
bool aceShouldBeCashed(const LeadSuitTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char level = t.theirLast[kCallLevel];
    if (levelAtLeast(level, '3')) return true;
    if (level == '2' && t.theirLast[kCallStrain] != kClubLetter &&
        theirConvention("myTwoWeakBidF") && theirSeatMark() == kUnset) {
        return true;
    }
    const char overcaller = g.weakJumpOvercallLetter();
    return letterSet(overcaller) && seatNumber(overcaller) != kNoSeat &&
           overcaller != seatLetter(t.partner) && overcaller != seatLetter(g.curSeat);
}

// Partner's bid suit. True when block 1 ended (with or without a decision).
void partnersSuitRules(const LeadSuitTerms& t, Suit& target, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit b = t.b;
    const Suit w = t.w;
    const Suit led = g.ledCardSuit;
    // 1. Cash an ace-king suit dummy follows to.
    if (g.levelAdvanced && t.completed == 1 && pickSuitHeadedByAceKing() &&
        dummyLength(g.chosenSuit) > 0) {
        commitPlayDecision(decided);
        return;
    }
    // 2. Back to partner's king lead after cashing an ace elsewhere.
    if (g.levelAdvanced && t.completed == 2 && ownLength(led) > 0 && g.lastTrick[1].rank == kAce &&
        g.lastTrick[1].suit != led && g.ledCardRank == kKing) {
        continueOpeningLeadSuit(decided);
        return;
    }
    // 3. Cash a short ace before the opponents' long suit provides discards.
    if (t.completed == 1 && aceShouldBeCashed(t)) {
        if (pickSuitHeadedByAce()) {
            const Suit a = g.chosenSuit;
            if (a != t.trumps && a != g.curSuit && untouched(a) && dummyLength(a) > 0 &&
                dealtLength(a) <= 2) {
                g.curSuit = a;
                commitPlayDecision(decided);
                g.curCardIndex = 1;
                if (!t.reversed) rememberLeadRankBySeatAndSuit();
            }
        }
        return;
    }
    // 4. Partner's king lead with the seat's ace short: back to partner.
    if (t.completed == 1 && b != g.defenceTarget && target != g.curSuit && partnerLedOpening() &&
        g.ledCardRank == kKing && dealtLength(led) <= 3 && dealt(led, 1) == kAce &&
        dummyLength(led) > 0 && ownLength(led) > 0) {
        leadLowestOfChosen(led, decided);
        return;
    }
    // 5. Cash the master of the suit won, planning partner's suit next.
    if (t.completed == 1 && w != t.trumps && b != g.defenceTarget && target != g.curSuit &&
        b != w && holdsMasterInSuit(w) && dummyLength(w) > 0) {
        commitSuit(w, decided);
        recordPlan(b);
        return;
    }
    // 6. Partner's suit under dummy's king becomes the target.
    if (b == g.defenceTarget || target == g.curSuit) return;
    g.curSuit = b;
    if (dummy(b, 2) == kKing) {
        g.defenceTarget = b;
        target = b;
        return;
    }
    // 7. Late, with dummy out of trumps and master in partner's suit: low in the suit won.
    if (t.completed > 5 && !dummyHasTrumps() && dummyLength(b) > 0 && dummyHoldsMasterIn(b) &&
        dummyLength(w) > 0 && !dummyHoldsMasterIn(w) && !holdsMasterInSuit(w) &&
        findSuitWithMasterForPlay(w) == kNoSuit && !partnerSuitMark(w) && !opponentShowedOutOf(w)) {
        leadLowestOfChosen(w, decided);
        return;
    }
    // 8. Dummy ruffs partner's suit, or holds its master short: leave it.
    if ((dummyHasTrumps() && dummyLength(b) == 0) ||
        (dummyHoldsMasterIn(b) && dummyHoldsTrump() && dummyLength(b) <= 1)) {
        g.curSuit = w;
        return;
    }
    // 9. The planned king lead is nearly set up: leave the continuation to the later rules.
    if (g.callLevel <= '5' && plannedDefenceSuit() == led && dummyLength(led) >= 2 &&
        own(led, 2) <= kTen && seatLedOpening() && g.ledCardRank == kKing &&
        playedRank(led, 2) == kKing && playedRank(led, 3) <= kTen && holdsMasterInSuit(led) &&
        !opponentShowedOutOf(led) && findSuitWithMasterForPlay(led) != kNoSuit &&
        wouldSetContractWith(3)) {
        g.curSuit = w;
        return;
    }
    // 10. Partner's middle lead and dummy's ace elsewhere over the seat's queen: cash that top
    // card first.
    if (t.completed == 1 && b != t.trumps && ownLength(b) > 0 && holdsMasterCard() &&
        own(b, 2) <= kTen && dummy(b, 1) <= kTen && g.ledCardRank >= kSeven &&
        g.ledCardRank <= kTen && partnerLedOpening() && !dummyTopNextBelowPlayed() &&
        playedRank(led, 2) >= kQueen && playedRank(led, 3) <= kTen && dummyHoldsAceInOtherSide() &&
        dummyOriginalLengthOf(g.chosenSuit) <= 3 && own(g.chosenSuit, 2) == kQueen && !t.reversed) {
        commitPlayDecision(decided);
        return;
    }
    // 11. Cash the master of partner's suit while it stands up.
    if (ownLength(b) > 0 && holdsMasterCard() && (t.drawn || b != firstSuitOpponentRuffed()) &&
        !dummyTopNextBelowPlayed() && leadTop(b, decided)) {
        return;
    }
    // 12. Partner's suit nearly counted out: make it the target.
    if (t.completed == 1 && b != t.trumps && ownLength(b) + dummyLength(b) + playedCount(b) == 11 &&
        ((ourSeatMark() == seatLetter(g.curSeat) && ourHighestSuitBid() != kNoStrain) ||
         (t.ourLast[kCallLetter] == seatLetter(g.curSeat) &&
          (ourHighestSuitBidIndex() == kSpades || ourHighestSuitBidIndex() == kHearts) &&
          !ourConvention("myACOLF")))) {
        g.defenceTarget = b;
        target = b;
        return;
    }
    // 13. A four-card suit both the seat and dummy hold low, with no master elsewhere.
    if (t.completed <= 4 && g.callLevel <= '5' && b != t.trumps && pickSuitBothHoldFourLow() &&
        untouched(g.chosenSuit) && findSuitWithMasterForPlay(g.chosenSuit) == kNoSuit &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // 14. Partner's count in the suit won: cash its master when the suit is short. With
    // reversed signals an empty slot (no card of partner's kept in the suit) is the five or
    // lower and encourages like a low card.
    const Rank n = partnerKept(w, 1);
    if (g.callLevel <= '3' && w != t.trumps && ownLength(b) > 0 &&
        (b != target || t.completed > 5) && playedCount(w) == 4 && !opponentShowedOutOf(w) &&
        ((t.reversed && partnerSignalFiveOrLower(n)) ||
         (!t.reversed && n >= kEight && n <= kJack))) {
        if (holdsMasterInSuit(w) && ownLength(w) + dummyHeldCount(false) <= 7) leadTop(w, decided);
        return;
    }
    // 15. The suit partner echoed.
    if (t.completed == 2) {
        const Suit e = partnerHighLowSuit();
        if (inSuitRange(e) && ownLength(e) > 0 && (dummyLength(e) > 0 || !dummyHasTrumps()) &&
            e != t.trumps && e != target) {
            g.chosenSuit = e;
            playInCurrent(e, decided);
            return;
        }
    }
    // 16. Return partner's suit unless partner discouraged the suit won; with normal signals
    // an empty slot there (no card of partner's kept) is the five or lower and discourages.
    const bool discouraged = t.reversed ? n >= kSeven && n <= kJack : partnerSignalFiveOrLower(n);
    if (ownLength(b) > 0 && (b != target || t.completed > 5) && !dummyTopNextBelowPlayed() &&
        (t.drawn || (b != firstSuitOpponentRuffed() && playedCount(b) < 8)) && !discouraged) {
        g.curSuit = b;
        if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            if (untouched(b) && dealtLength(b) <= 2) {
                // The top card from a short holding.
                g.chosenCardIndex = 1;
            } else if (b != t.trumps && b == led && partnerLedOpening() && g.ledCardRank <= 5 &&
                       playedCount(b) == 4 && dealtLength(b) == 3 && dummyLength(b) > 0 &&
                       own(b, 1) >= kJack && dummyOriginalLengthOf(b) == 3) {
                g.chosenSuit = b;
                g.chosenCardIndex = 1;
            } else if (g.callLevel >= '6' && t.completed == 1 && b != t.trumps &&
                       partnerLedOpening() && dummyHoldsMasterIn(b)) {
                // In a slam dummy's master would win: think again.
                decided = 0;
            }
            return;
        }
    }
    // 17. Partner's signalled suit by the lead rules, else the opening-lead suit or partner's
    // suit through dummy's low cards.
    Flag outFlag = 0;
    if (t.completed == 1 && partnerMadeOurLastBid(t) && choosePartnersSignalledSuit() &&
        chooseLeadSuitByRules(false, decided, outFlag) && decided) {
        return;
    }
    const bool partnerBidHigh =
        partnerMadeOurLastBid(t) && levelAtLeast(t.ourLast[kCallLevel], '2');
    const bool dummyLowInB = dummy(b, 1) != kNoCard && dummy(b, 1) <= kTen;
    if (t.completed <= 4 && !t.drawn && partnerMadeOurLastBid(t) &&
        levelAtLeast(t.ourLast[kCallLevel], '3') && dummyLowInB && b != led &&
        !partnerSuitMark(t.trumps)) {
        g.curSuit = led;
        g.chosenSuit = led;
        playInCurrent(decided);
    } else if (t.completed <= 2 && partnerBidHigh && dummyLowInB && dealt(b, 2) == kJack &&
               b == led && g.ledCardRank == kAce) {
        const Suit s = dummyOriginalShortestSuit();
        if (inSuitRange(s) && isSideSuit(s) && dummy(s, 1) <= kTen && dummyLength(s) <= 2 &&
            own(s, 2) >= kJack && own(s, 1) != kAce && !inAuction(s)) {
            commitSuit(s, decided);
        }
    } else if (t.completed <= 4 && partnerBidHigh && dummyLowInB) {
        playInCurrent(b, decided);
    } else {
        g.curSuit = w;
    }
}

// Block 2: partner's signals, the honour suits to cash, a trump lead, the suit won.
void cashAndSignalRules(const LeadSuitTerms& t, Suit& target, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.w;
    auto dummyFollows = [](Suit s) { return dummyLength(s) > 0 || !dummyHasTrumps(); };
    // 18. Partner's signal in a suit dummy cannot ruff.
    if (dummyHoldsTrump() && inSuitRange(t.recorded) && ownLength(t.recorded) > 0 &&
        t.completed <= 6 && pickPartnerSignalSuitDummyVoid() && g.chosenSuit != t.recorded &&
        g.chosenSuit != target && chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // 19. The suit partner echoed in.
    const Suit e = partnerHighLowSuit();
    if (inSuitRange(e) && e != target && e != t.trumps && t.completed <= 8) {
        g.curSuit = e;
        if (dummyFollows(e)) {
            if ((t.drawn || dummyHoldsRemainingTrumps()) && findSuitHeldOnlyByUsAndDummy()) {
                commitPlayDecision(decided);
            } else if ((t.drawn || firstSuitOpponentRuffed() == kNoSuit) &&
                       !partnerSuitMark(t.trumps) && !pickSuitVoidInDummyWithoutTrumps() &&
                       chooseLowestOrTopInSuit() != 0 && e != target) {
                decided = 1;
            }
        }
        if (!decided) g.curSuit = w;
    }
    if (decided) return;
    // 20. Cash an ace-king-queen suit.
    if (pickSuitHeadedByAceKingQueen() && dummyFollows(g.chosenSuit)) {
        commitHonourLeadOrSignal(decided);
        return;
    }
    // 21. Cash an ace-king suit outside the target.
    if (pickSuitHeadedByAceKing() && g.chosenSuit != target && g.chosenSuit != g.defenceTarget &&
        g.chosenSuit != t.trumps && dummyFollows(g.chosenSuit)) {
        commitHonourLeadOrSignal(decided);
        return;
    }
    // 22. Partner bid over their high bid and dummy has partner's suit: lead trumps, aiming at
    // the seat's long ace suit.
    if (partnerMadeOurLastBid(t) && levelAtLeast(t.theirLast[kCallLevel], '3') &&
        pickSuitHeadedByAce()) {
        const Suit a = g.chosenSuit;
        if (isSideSuit(a) && ownLength(a) >= 4 && own(a, 2) >= kJack && dummyLength(a) <= 2 &&
            t.completed <= 3 && a != theirLastBidStrainIndex() &&
            dummyLength(ourLastBidStrainIndex()) >= 4) {
            g.defenceTarget = a;
            g.curSuit = t.trumps;
            if (playInCurrent(decided)) return;
        }
    }
    // 23. Back to partner's lead of the suit won when it is counted out.
    g.curSuit = w;
    if (!decided && w != g.defenceTarget && g.callLevel <= '5' && dealtLength(t.trumps) <= 3 &&
        untouched(t.trumps) && w != t.trumps && g.lastTrick[1].seat == t.partner &&
        !partnerSuitMark(t.trumps) && !opponentShowedOutOf(w) &&
        ownLength(w) + dummyHeldCount(false) + playedCount(w) == 12) {
        if (t.completed <= 4) {
            playTryCard(decided);
        } else if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
        }
    }
}

}  // namespace

void northDefenceLeadSuitRules(Suit& targetSuit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    LeadSuitTerms t;
    ourLastBid(t.ourLast);
    t.completed = completedTrickCount();
    t.w = g.lastTrickWinner.suit;
    t.theirLast[kCallLevel] = theirLastBid(kCallLevel);
    t.theirLast[kCallStrain] = theirLastBid(kCallStrain);
    t.drawn = trumpsAccountedFor();
    t.recorded = partnerRecordedSuit();
    t.partner = partnerSeat();
    t.b = ourLastBidStrainIfNotMine();
    if (!inSuitRange(t.b)) t.b = kNoSuit;
    t.trumps = trumps();
    t.reversed = ourConvention("myRevSignF");
    // Partner's bid suit, unless partner's bid was a two-suited cue bid.
    if (!decided && t.b != kNoSuit && g.michaelsBidderLetter() != seatLetter(t.partner)) {
        partnersSuitRules(t, targetSuit, decided);
    }
    if (!decided) cashAndSignalRules(t, targetSuit, decided);
}
