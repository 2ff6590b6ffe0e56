#include "engine/play/notrump/defence_partner_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

// How a step of the group ends: on to the next step, straight to the closing rules, or done.
enum class Next { Step, Closing, Done };

constexpr Rank kSix = 5;

bool partnerVoidIn(Suit suit) {
    return partnerCard(suit, 1) == kNoCard;
}
bool dummyVoidIn(Suit suit) {
    return dummyLengthOf(suit) == 0;
}
int knownCards(Suit suit) {
    return leaderLength(suit) + playedCountOf(suit);
}

// Step 4: partner's opening-lead suit that dummy is void in.
Next partnersSuitDummyVoid(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    // 4.1 Early, partner's recorded suit: low under the queen, the top from an honour.
    const Suit r = t.partnerRecorded;
    if (inSuitRange(r) && t.tricks <= 4 && leaderHolds(r)) {
        g.chosenSuit = r;
        g.chosenCardIndex = leaderCard(r, 1) < kQueen ? leaderLength(r) : 1;
        decided = 1;
        return Next::Step;
    }
    // 4.2 Partner's suit itself, taken as the current suit.
    g.curSuit = o;
    const bool acePlayed = playedCard(o, 1) == kAce;
    if (holdsMasterCard() && knownCards(o) > 11) {
        leadTopOf(o, decided);
        g.leadMemo = o;
    } else if (t.tricks <= 4 && g.leadMemo == o && pickCardIn(o, decided)) {
    } else if (g.ledCardRank >= kJack && g.ledCardRank != kAce && dealtCard(o, 2) >= kJack &&
               dealtCard(o, 1) != kAce && !acePlayed && workHandLength(o) >= 5 &&
               pickCardIn(o, decided)) {
    } else if (t.tricks <= 4 && g.ledCardRank <= kSix && !acePlayed && leaderCard(o, 1) <= kNine &&
               playedCountOf(o) >= 8 && playedCard(o, 3) <= kNine && !partnerSuitMark(o) &&
               pickCardIn(o, decided)) {
    } else if (playedCountOf(o) >= 8 && dummyVoidIn(o) && !partnerSuitMark(o) &&
               knownCards(o) == 11 && wouldSetContractWith(leaderLength(o)) && holdsMasterCard()) {
        leadTopOf(o, decided);
    } else {
        // None of them: the current suit goes back to W.
        g.curSuit = w;
    }
    // These choices may still give way to partner's encouragement in W.
    if (decided) return Next::Step;
    const Suit c = g.curSuit;
    const bool master = holdsMasterCard();
    // (a) Dummy keeps the last cards of the suit with a master elsewhere.
    if (master && dummyLengthOf(c) >= 2 && knownCards(c) + dummyLengthOf(c) == 13 &&
        leaderLength(c) < dummyLengthOf(c) && dummyMasterSuitOtherThan(c) != kNoSuit)
        return Next::Closing;
    // (b) A singleton master: cash it.
    if (master && leaderLength(c) == 1 && leadTopOfCurrentSuit(decided)) return Next::Done;
    // (c) Partner's honour lead at the bottom of the played run: on with partner's suit.
    if (w == o && playedCard(w, 1) == kAce && !partnerSuitMark(w) && g.ledCardRank >= kJack &&
        g.ledCardRank <= kKing && g.ledCardRank == bottomOfPlayedRun()) {
        g.curSuit = o;
        return pickCardIn(o, decided) ? Next::Done : Next::Closing;
    }
    // (d) The top of W from a master with honours, or with both opponents void in the suit.
    const bool honours = master && ((dealtCard(w, 2) == kKing && t.longestHeld == w) ||
                                    dealtCard(w, 3) == kQueen);
    if (leaderHolds(w) && (honours || (lhoSuitMark() && rhoSuitMark()))) {
        leadTopOf(w, decided);
        g.leadMemo = w;
        return Next::Closing;
    }
    return Next::Step;
}

// Step 6: a short suit of dummy's other than the suit led.
Next dummyShortSuit(Flag& decided, const NotrumpLeadTerms& t, Suit o, Suit s) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    // 6.1 Late, partner's major dummy is void in beats a minor.
    if (isMajorSuit(o) && t.tricks >= 11 && leaderHolds(o) && dummyVoidIn(o) && isMinorSuit(s)) {
        leadTopOf(o, decided);
    } else {
        // Otherwise the short suit found is the current suit for the rules below.
        g.curSuit = s;
    }
    // 6.2 The master of it.
    if (!decided && holdsMasterCard()) {
        g.chosenCardIndex = 1;
        decided = 1;
        return Next::Done;
    }
    if (decided) return Next::Done;
    // 6.3 The second trick after partner's lead.
    if (t.tricks == 1) {
        const bool lowSignals = g.ledCardRank >= kSeven || g.trickHistory[1][4].rank <= kSeven ||
                                (g.trickHistory[1][2].rank <= kSeven && dummyLengthOf(w) > 0) ||
                                isMinorSuit(w) || leaderLength(w) <= 1;
        if (lowSignals) {
            if (g.ledCardRank <= kSix && partnerMadeOpeningLead() && dummyVoidIn(w) &&
                leaderLength(w) >= 3) {
                leadCardAt(w, workHandLength(w) >= 4 ? 3 : 1, decided);
                return Next::Done;
            }
        } else {
            g.chosenSuit = w;
            g.leadMemo = w;
            if (leaderCard(w, 1) >= kTen && leaderCard(w, 2) <= kTen) {
                leadTopOf(w, decided);
                return Next::Done;
            }
            return leadLowIn(w, decided) ? Next::Done : Next::Closing;
        }
    }
    // 6.4 Dummy's long suit with the master out: a suit dummy is void in, else low in s.
    const Suit dl = g.countedLongestSuit;
    if (dummyCard(s, 1) < leaderCard(s, 1) && !holdsMasterInSuit(s) && inSuitRange(dl) &&
        dummyOriginalLengthOf(w) >= 6 && dummyLengthOf(w) >= 4 && dummyCard(dl, 1) >= kJack &&
        !holdsMasterInSuit(dl) && firstSuitDummyVoidSeatHolds()) {
        leadTopOfCurrentSuit(decided);
        return Next::Closing;
    }
    if (inSuitRange(dl) && dummyLengthOf(dl) >= 5 && dummyHoldsMasterIn(dl)) return Next::Done;
    return leadLowIn(s, decided) ? Next::Done : Next::Closing;
}

// Step 7.2: partner's opening-lead suit when no short suit of dummy's served.
void partnersSuitContinued(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    g.curSuit = o;
    // Late at the Advanced level, a switch suit partner can win.
    if (g.levelAdvanced && t.tricks > 8 && !partnerShowedOutOfCurrentSuit() && partnerVoidIn(w) &&
        suitNotLedBySide() && chooseDefenceSwitchSuit()) {
        const Suit s = g.chosenSuit;
        if (!(dummyCard(s, 2) >= kJack || playedCountOf(s) >= 4) && leaderHolds(s)) {
            leadTopOf(s, decided);
            return;
        }
    }
    const Suit c = g.curSuit;
    // Trick four after partner's queen lead: the card in it from three or fewer.
    if (c != g.defenceTarget && t.tricks == 3 && playedCountOf(c) >= 8 &&
        playedCard(c, 2) >= kQueen && !holdsMasterCard() && dummyVoidIn(c) &&
        g.ledCardRank == kQueen && partnerMadeOpeningLead()) {
        if (leaderHolds(c) && workHandLength(c) <= 3 && pickCardIn(c, decided)) return;
    }
    const bool playedTopThree =
        playedCard(c, 1) == kAce && playedCard(c, 2) == kKing && playedCard(c, 3) == kQueen;
    if (!(c == g.defenceTarget || (g.ledCardRank != kJack && g.ledCardRank != kQueen) ||
          leaderCard(c, 1) >= kTen || knownCards(c) > 12 || playedTopThree)) {
        g.defenceTarget = c;
        return;
    }
    // Dummy's low suit with partner on top of the last trick, under reversed signals.
    if (dummyLowSuitOtherThan(0) && g.chosenSuit != g.defenceTarget &&
        leaderCard(g.chosenSuit, 1) >= kTen && partnerBeatOpponentsLastTrick() &&
        ourConvention("myRevSignF") && leadLowInChosenSuit(decided))
        return;
    g.curSuit = c;
    // A second-best top card with its equal beneath it, the suit nearly gone.
    if (c != g.defenceTarget && playedCountOf(c) >= 8 && topCardWinsByPlayedCount() &&
        isEquivalentCard(leaderCard(c, 1), leaderCard(c, 2)) && leadTopOfCurrentSuit(decided))
        return;
    g.curSuit = c;
    const int held = leaderLength(c);
    if (partnerSuitMark(c) || c == g.defenceTarget || !pickCardIn(c, decided)) {
        if (held >= 2 && c != g.defenceTarget && findSuitWithMasterForPlay(c) != kNoSuit &&
            sideLengthInSuit(c) + playedCountOf(c) > 11 && !opponentsWouldSetWith(1, false)) {
            g.curSuit = c;
            if (leadTopOfCurrentSuit(decided)) return;
        }
        g.curSuit = w;
        return;
    }
    if (held == 2) g.chosenCardIndex = 1;
}

// Step 8: the closing rules.
void closingRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const Suit w = t.lastWinnerSuit;
    // 8.1 Dummy's long suit it can run with an entry outside: the defence's target.
    const Suit d = g.countedLongestSuit;
    if (inSuitRange(d) && d != g.defenceTarget && dummyLengthOf(d) >= 3 &&
        dummyOriginalLengthOf(d) >= 6 && knownCards(d) + dummyLengthOf(d) == 13 &&
        dummyHasWinnerOutside(d)) {
        g.defenceTarget = d;
    }
    const Suit c = g.curSuit;
    // 8.2 Partner void in the leader's long suit: on with the current suit.
    if (c != g.defenceTarget && partnerVoidIn(w) && playedCountOf(w) >= 7 && dummyLengthOf(w) > 0 &&
        aceCount() > 0 && workHandLength(w) >= 6 && !holdsMasterCard() && pickCardIn(c, decided))
        return;
    // 8.3 Dummy's bare honour under the leader's long suit against strong values.
    if (partnerVoidIn(w) && playedCountOf(w) < 9 && dummyLengthOf(w) == 1 &&
        dummyCard(w, 1) >= kJack && dummyCard(w, 1) < leaderCard(w, 1) &&
        workHandLength(w) >= 5 && g.bidderHcp + g.playSeatHcp > 22 && pickCardIn(c, decided)) {
        markSuitLedBySeat();
        return;
    }
    // 8.4 A suit dummy is void in, headed by the leader's ace with the ten fourth.
    if (firstSuitDummyVoidSeatHolds() && leaderCard(g.curSuit, 1) == kAce &&
        leaderCard(g.curSuit, 4) >= kTen && leadTopOfCurrentSuit(decided))
        return;
    // 8.5 Partner's lead of the leader's suit, a short major, or the long suit to establish,
    // from W as the current suit.
    g.curSuit = w;
    if (returnPartnersLeadOfOurSuit()) {
        leadTopOf(g.chosenSuit, decided);
        return;
    }
    if (partnerVoidIn(w) && findMajorShortInWorkHand() && leadLowInChosenSuit(decided)) return;
    const Suit cur = g.curSuit;
    if (playedCountOf(cur) >= 8 && dummyLengthOf(cur) == 1 && leaderLength(cur) >= 3 &&
        canEstablishSuit() && knownCards(cur) == 11 && !findSuitWithSeatMaster()) {
        leadCardAt(cur, 2, decided);
    }
}

}  // namespace

void notrumpDefencePartnerSuitRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    const Seat partner = partnerOf(g.curSeat);

    // 1. One more trick sets the contract: the suit the honours win in.
    if (wouldSetContractWith(1) && chooseSuitByHonourStructure() &&
        leadTopOf(g.chosenSuit, decided))
        return;
    // 2. Advanced: partner void in W, a master of a suit neither defender has led.
    const Suit c = g.curSuit;
    if (g.levelAdvanced && partnerVoidIn(w) && suitNotLedBySide() && holdsMasterCard() &&
        leaderHolds(c)) {
        g.chosenSuit = c;
        g.chosenCardIndex = 1;
        const bool notDummysLong = c != g.countedLongestSuit || dummyVoidIn(c);
        const bool aceOverKing = leaderCard(c, 1) == kAce && dummyCard(c, 1) == kKing;
        if (notDummysLong && !aceOverKing) {
            decided = 1;
            return;
        }
    }
    Next next = Next::Step;
    // 3. Partner's low lead dummy is void in, partner on lead again with a low card: a suit
    // without honours above the ten.
    const TheDeckRec& led = g.lastTrick[1];
    if (partnerMadeOpeningLead() && g.ledCardRank <= kSix && inSuitRange(o) && dummyVoidIn(o) &&
        leaderHolds(o) && led.seat == partner && led.rank <= kSix && o != led.suit &&
        playedCountOf(g.curSuit) < 5 && noHonourAboveTenInCurrentSuit() &&
        leadTopOf(g.chosenSuit, decided))
        next = Next::Closing;
    // 4. Partner's opening-lead suit that dummy is void in.
    if (next == Next::Step && partnerMadeOpeningLead() && inSuitRange(o) && dummyVoidIn(o) &&
        leaderHolds(o)) {
        next = partnersSuitDummyVoid(decided, t, o);
        if (next == Next::Done) return;
        if (next == Next::Closing) {
            closingRules(decided, t);
            return;
        }
    }
    // 5. The second trick: the top of the leader's 9-8 after partner's low lead.
    if (next == Next::Step && !decided && t.tricks == 1 && partnerMadeOpeningLead() &&
        leaderCard(w, 1) == kNine && leaderCard(w, 2) == kEight && g.ledCardRank <= kSix &&
        rhoSuitMark()) {
        leadTopOf(w, decided);
        g.leadMemo = w;
        next = Next::Closing;
    }
    if (next == Next::Step) {
        // 6. A short suit of dummy's other than the suit led.
        if (!decided && otherDummyShortSuitThanLed()) {
            next = dummyShortSuit(decided, t, o, g.chosenSuit);
            if (next == Next::Done) return;
        } else {
            // 7.1 Partner encourages after the ace of W has gone: on with W. This replaces an
            // earlier choice.
            const Suit cur = g.curSuit;
            if (w == o && playedCard(w, 1) == kAce && leaderCard(cur, 1) >= kTen &&
                leaderCard(cur, 1) > dummyCard(cur, 1) && partnerSignalEncourages(g.chosenSuit)) {
                g.chosenSuit = w;
                const Rank first = partnerSignalCard(w, 1);
                const Rank second = partnerSignalCard(w, 2);
                const bool lowFromTen =
                    leaderLength(w) >= 3 && leaderCard(w, 1) == kTen &&
                    playedCard(w, 3) >= kJack && playedCountOf(w) < 9 &&
                    playedCountOf(w) >= 8 && dummyVoidIn(w) && second != kNoCard &&
                    second < first && dummyOriginalLengthOf(w) == 2 && !holdsMasterInSuit(w);
                if (!(lowFromTen && leadLowIn(w, decided))) leadTopOf(w, decided);
                return;
            }
            // 7.2 Partner's suit continued.
            if (!decided && inSuitRange(o)) partnersSuitContinued(decided, t, o);
            if (decided) return;
        }
    }
    closingRules(decided, t);
}
