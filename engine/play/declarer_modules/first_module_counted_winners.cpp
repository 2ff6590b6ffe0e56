// The first declarer module with trumps drawn and the side's winners, counted with partner's,
// enough for the contract: give up the lead where the exit picker says so, go on with the
// kept suit before a solid one, unblock the seat's short honours in the suit of the last trick,
// lead a singleton honour into partner's long planned suit, and play towards partner's three
// top honours.
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace declarer_modules {
namespace {

// The acting hand's count of the suit (dummy's when dummy acts).
int actingHandCount(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const int n = dummyActs ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    g.curSuit = saved;
    return n;
}
// Partner holds more cards of the suit than the acting hand holds.
bool partnerLongerThanActingHand(Suit suit) {
    const int n = actingHandCount(suit);
    return n >= 0 && n < 13 && partnerRankIn(suit, n + 1) != kNoCard;
}
// Partner holds fewer cards of the suit than the acting hand holds.
bool partnerShorterThanActingHand(Suit suit) {
    const int n = actingHandCount(suit);
    return n > 0 && n <= 13 && partnerRankIn(suit, n) == kNoCard;
}

// The seat's short honours in W, equal to partner's top card, block partner's length.
bool unblockInWinnerSuit(Suit w) {
    const Rank top = seatRankIn(w, 1);
    const Rank second = seatRankIn(w, 2);
    const Rank partnerTop = partnerRankIn(w, 1);
    const int length = seatLengthIn(w);
    if (length == 2) return second >= kQueen && isEquivalentDown(second, partnerTop, w);
    return length == 1 && top >= kQueen && isEquivalentDown(top, partnerTop, w);
}

// Rule 2: partner holds a trump and the seat none; the seat leads the plan in the kept suit M,
// partner short in it, four or more gone with the king or ace the highest, the seat's
// queen-high length not master; a suit the side was dealt the three top honours of, untouched,
// waits to be cashed. Answers true when the group ends here.
bool keptSuitBeforeSolidSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit m = g.chosenSuitMemo;
    if (!partnerHoldsTrump() || seatHoldsTrump() || !inSuitRange(m) || !g.suitChoiceFlags[1] ||
        partnerLengthIn(m) > 1 || partnerRankIn(m, 1) > kNine || playedRank(m, 4) == kNoCard ||
        playedRank(m, 1) < kKing || seatLengthIn(m) < 2 || seatRankIn(m, 1) < kQueen ||
        holdsMasterInSuit(m) || g.planSeat != g.curSeat || !g.planFlag || !inSuitRange(t)) {
        return false;
    }
    if (!findSuitWithTopCardsToCash(g.chosenSuit)) return false;
    const Suit c = g.chosenSuit;
    if (c == g.planSuit || playedRank(c, 1) != kNoCard || !ourSideDealtTopHonours(c, false) ||
        !sidePlannedChosenSuit() || isRankAccountedForIn(c, kJack) ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    playByChooser(m, decided);
    return true;
}

// Rule 7: the suit chosen by the honours, against a suit kept from an earlier trick. Answers
// true when the group ends here (decided or not).
bool keptSuitAgainstHonourChoice(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit memo = g.chosenSuitMemo;
    // 7.1 The seat down to two suits, partner void in the kept suit and out of trumps: the
    //     honour suit becomes the kept one and the side's card choice decides.
    if (seatHoldsExactlyTwoSuits() && inSuitRange(memo) && !g.suitChoiceFlags[1] && memo != c &&
        partnerLengthIn(memo) == 0 && partnerRankIn(t, 1) == kNoCard &&
        partnerLengthIn(c) > 0 && !holdsMasterInSuit(memo)) {
        g.chosenSuitMemo = c;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 7.2 A kept suit that is no longer live, or partner's trumps over the seat's: wait.
    if (inSuitRange(memo)) {
        return !g.suitChoiceFlags[1] || partnerLengthIn(memo) == 0 ||
               !findSuitToCashOrEstablish(false) ||
               (seatHoldsTrump() && seatLowTrumpUnderPartnerTop());
    }
    return false;
}

// Rule 11, first items: the seat's holding in H, the suit chosen by the honours, against
// partner's.
bool playInHonourSuit(Suit h, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int seatCards = seatLengthIn(h);
    const int partnerCards = partnerLengthIn(h);
    const bool topCards = [&] {
        const Suit saved = g.chosenSuit;
        g.chosenSuit = h;
        const bool answer = ourSideHoldsTopCards(true);
        g.chosenSuit = saved;
        return answer;
    }();
    // 11.1 Partner short with a trump, the seat's masters all winning: cash from the top.
    if (partnerCards <= 1 && partnerHoldsTrump() && holdsMasterInSuit(h) && topCards) {
        g.chosenSuit = h;
        if (honoursAllWinChosen() && partnerVoidInSideSuit() &&
            !countOrPickVoidSideSuits(true, false) &&
            wouldMakeContractWith(partnerTrumpCount() + 2)) {
            playTop(h, decided);
            return true;
        }
    }
    // 11.2 Partner's short top honour: the seat's low card under its queen-high length.
    if (partnerRankIn(h, 1) >= kQueen && partnerCards <= 1 && seatCards >= 3 &&
        seatRankIn(h, 2) >= kQueen && seatRankIn(h, 3) <= kNine && playLowest(h, decided)) {
        return true;
    }
    // 11.3 Partner's length headed by two honours, the seat shorter: low towards partner.
    if (partnerCards >= 3 && partnerRankIn(h, 2) >= kQueen && seatRankIn(h, 1) >= kQueen &&
        partnerShorterThanActingHand(h) && playLowest(h, decided)) {
        return true;
    }
    // 11.4 Partner's doubleton honours over the seat's low card: low towards them.
    if (partnerRankIn(h, 2) >= kTen && seatCards >= 3 && seatRankIn(h, 2) >= kTen &&
        partnerCards == 2 && seatLowestIn(h) < partnerRankIn(h, 1) && playLowest(h, decided)) {
        return true;
    }
    // 11.5 The seat's long top honours opposite partner's doubleton: low to partner first.
    if (partnerCards == 2 && topCards && seatCards >= 4 && seatRankIn(h, 1) >= kKing &&
        seatRankIn(h, 2) >= kTen && playLowest(h, decided)) {
        return true;
    }
    return false;
}

// Rule 11.11, items 1 to 6: partner's queen-high length, the short suit to cash, the early
// long-trump plays, the honour plans with the seat void elsewhere, and the short honour
// opposite partner's length. Answers true when the group ends here.
bool honourChainFirstItems(Suit h, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    // 11.11.1 Partner's queen-high length over a small second, the suit's tops fallen: low
    //         from the seat's honour.
    if (inSuitRange(c) && partnerLengthIn(c) >= 2 && partnerRankIn(c, 1) >= kQueen &&
        partnerRankIn(c, 2) <= kNine && seatRankIn(c, 1) >= kQueen &&
        partnerShorterThanActingHand(c) && findSuitWithMasterForPlay(c) == 0 &&
        playedRank(c, 1) >= kQueen && ourSideDealtTopHonours(c, false) &&
        playLowest(c, decided)) {
        return true;
    }
    // 11.11.2 The side's tops in C, a short suit to cash first with the seat void elsewhere:
    //         low in H.
    if (inSuitRange(c) && ourSideHoldsTopCardsOf(c) && seatLengthIn(c) >= 2 &&
        partnerLengthIn(c) >= 2 && findSuitWithTopCardsToCash(h)) {
        const Suit cash = g.chosenSuit;
        if (seatLengthIn(cash) <= 1 && seatRankIn(cash, 1) <= kNine &&
            partnerLengthIn(cash) == 2 && partnerRankIn(cash, 2) <= kNine && seatHoldsTrump() &&
            pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0) {
            g.chosenSuit = h;
            if (findSuitWithTopCardsToCash(h)) playLowest(h, decided);
            return true;
        }
        g.chosenSuit = c;
    }
    // 11.11.3 Early on a long trump fit: a low card while trumps should go now, or the top of
    //         the seat's dealt ace-king third over partner's queen-ten.
    if (completedTrickCount() <= 4 && g.trumpFitLength > 9) {
        if (partnerHoldsTrump() && shouldPlayTrumpNow() && inSuitRange(g.chosenSuit) &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
        // The seat and partner both void in a side suit: the suit the hand is played for,
        // the seat's dealt ace-king third over partner's queen-ten with the jack out, is
        // cashed from the top.
        if (pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 &&
            partnerHonourUnderSeatTop(kJack)) {
            const Suit e = g.chosenSuit;
            if (workHandLength(e) == 3 && workHandRank(e, 2) == kKing &&
                partnerRankIn(e, 2) == kTen && partnerRankIn(e, 1) == kQueen &&
                playTop(e, decided)) {
                g.chosenSuitMemo = e;
                g.suitChoiceFlags[1] = seatLengthIn(e) <= 2 && playedRank(e, 4) != kNoCard ? 0 : 1;
            }
        }
        return true;
    }
    // 11.11.4 The seat void in a suit partner lacks too, the set not near: the honour suit
    //         both hands are long in goes to the side's card choice.
    const bool voidBoth = pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0;
    if (voidBoth && !opponentsWouldSetWith(1, false) && pickSuitForHonourPlay() &&
        pickSuitHonourBothLong()) {
        const Suit both = g.chosenSuit;
        g.chosenSuitMemo = both;
        g.planSuit = both;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        g.playMemoH = g.chosenSuit;
        if (decided) return true;
    } else {
        // 11.11.5 The honour plan noted on an earlier trick: its top card while it still
        //         cashes or sets up.
        const Suit noted = g.playMemoH;
        if (g.suitChoiceFlags[1] && pickSideSuitSeatIsVoidIn() &&
            partnerLengthIn(g.chosenSuit) == 0 && !opponentsWouldSetWith(1, false) &&
            inSuitRange(noted) && noted == g.planSuit && pickSuitForHonourPlay() &&
            noted != g.chosenSuit) {
            const bool live = holdsMasterInSuit(noted) || findSuitToCashOrEstablish(true) ||
                              (pickSuitBothSingletons() && g.chosenSuit == noted);
            if (live) {
                playTop(noted, decided);
                return true;
            }
        }
    }
    // 11.11.6 Partner short in H, the seat with length and the side's tops in C: H, low or
    //         from the top as the count of the suit and its winners say.
    if (partnerLengthIn(h) <= 1 && seatLengthIn(h) >= 2 && ourSideHoldsTopCards(true) &&
        (holdsMasterInSuit(g.curSuit) || isEquivalentDown(partnerRankIn(h, 1), seatRankIn(h, 1), h))) {
        g.chosenSuit = h;
        const int counted = sideAndPlayed(h);
        const bool allWin = honoursAllWinChosen();
        const bool tops = ourSideHoldsTopCards(true);
        const bool masterH = holdsMasterInSuit(h);
        const bool masterCursor = holdsMasterInSuit(g.curSuit);
        const bool partnerNoTrump = !partnerHoldsTrump();
        const bool guarded = (tops || !allWin || seatLengthIn(h) <= 2)
                                 ? (partnerNoTrump || !masterCursor || allWin || tops)
                                 : partnerNoTrump;
        const bool low = counted <= 11 && (counted < 9 || !masterH || !allWin) && guarded;
        if (low) {
            playLowest(h, decided);
        } else {
            playTop(h, decided);
        }
        return true;
    }
    return false;
}

// Rule 11.11, items 7 to 10: the slam reads of the auction, the seat's last doubleton side
// suit, and the card choice with the seat void elsewhere. Answers true when the group ends.
bool honourChainAuctionItems(Suit h, Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 11.11.7 A small slam after the right-hand opponent's last bid: the dealt queen third
    //         under partner's length, the jack still out, cashed from the top and planned.
    const bool rhoBid = lastOpponentBidByRho() &&
                        (theirLastBid(kCallLevel) > '2' ||
                         (theirSeatMark() != kUnset && g.michaelsBidderLetter() != kUnset));
    if (g.callLevel == '6' && rhoBid && dummySeat() == partnerOf(g.curSeat)) {
        const Suit x = g.countedLongestSuit;
        if (inSuitRange(x) && workHandLength(x) == 3 && workHandRank(x, 3) == kQueen &&
            partnerLengthIn(x) >= 4 && playedRank(x, 4) != kNoCard &&
            !isRankAccountedForIn(x, kJack) && playTop(x, decided)) {
            g.chosenSuitMemo = x;
            g.planSuit = x;
            g.suitChoiceFlags[1] = 1;
            g.planSeat = g.curSeat;
            return true;
        }
    }
    // 11.11.7 The same slam with the dealt queen third opposite partner's three or more and
    //         the right-hand opponent marked in the suit: at seven cards gone the trick's
    //         leader goes on from the top; at ten gone the seat's ace with a small card under
    //         partner's queen second is held up, low, and the plan noted.
    if (g.callLevel == '6' && rhoBid) {
        const Suit x = g.countedLongestSuit;
        const Suit c = g.chosenSuit;
        const Suit saved = g.curSuit;
        g.curSuit = x;
        if (inSuitRange(x) && workHandLength(x) == 3 && workHandRank(x, 3) == kQueen &&
            partnerLengthIn(x) >= 3 && rhoSuitMark()) {
            const int gone = playedSlotCount(x);
            if (gone == 7 && resumeFromLeader(true)) {
                decided = 1;
                return true;
            }
            if (gone == 10 && seatRankIn(h, 1) == kAce && seatRankIn(h, 2) != kNoCard &&
                seatRankIn(h, 2) <= kNine && partnerRankIn(h, 2) == kQueen &&
                playLowest(h, decided)) {
                g.northPlanRecord.seat = g.curSeat;
                g.northPlanRecord.suit = c;
                return true;
            }
        }
        g.curSuit = saved;
    }
    // 11.11.8 A major slam over their 2NT from the right: low in H towards partner's master.
    if ((h == kSpades || h == kHearts) && ourSideDealtTopHonours(h, false) &&
        g.callLevel > '5' && partnerRankIn(h, 2) != kNoCard &&
        partnerRankIn(h, 1) == partnerRankIn(h, 2) + 3 &&
        seatRankIn(h, 1) == partnerRankIn(h, 2) + 2 && seatRankIn(h, 2) <= kTen &&
        !opponentShowedOutOf(h) && partnerHoldsMasterIn(h) && !isRankAccountedForIn(h, kJack) &&
        theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == 't' &&
        theirSeatMark() == seatLetter(rhoOf(g.curSeat))) {
        g.chosenSuit = h;
        g.playMemoI = h;
        if (playLowest(h, decided)) return true;
    }
    // 11.11.9 The seat's last side suit a master doubleton not ours from the top, partner's
    //         master elsewhere and its top trump high: a low trump to partner.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) == 2 && !honoursAllWinChosen() && partnerLengthIn(c) >= 2 &&
            !ourSideHoldsTopCards(true) && holdsMasterInSuit(c) && topTrumpBeatsOpponents(true) &&
            !lacksMasterOutsideSuit(c, false) && playLowest(t, decided)) {
            return true;
        }
    }
    // 11.11.10 The seat void where partner is too, H headed by the seat over partner: the
    //          planned suit goes to the side's card choice.
    if (pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 &&
        !holdsMasterInSuit(h) && partnerLengthIn(h) > 0 && partnerRankIn(h, 1) < seatRankIn(h, 1)) {
        const Suit e = handPlayEvaluation(true);
        if (inSuitRange(e)) {
            g.chosenSuitMemo = e;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    return false;
}

// Rule 11.11.14 (d): the seat's master of H over partner's shortness, with a suit to cash
// and a master elsewhere to play.
void masterHonourSuitToCash(Suit h, Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int tricks = completedTrickCount();
    // A grand slam, the seat's last side suit of three or more with partner's doubleton all
    // winning: low in it.
    if (g.callLevel == '7' && seatLengthIn(h) >= 3 && !partnerHoldsTrump() &&
        !ourSideDealtTopHonours(h, false) && onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) >= 3 && partnerLengthIn(c) == 2 && honoursAllWinChosen() &&
            ourSideHoldsTopCards(true) && holdsMasterInSuit(c) && playLowest(c, decided)) {
            return;
        }
    }
    // Late in a small slam, partner's queen of trumps under the seat's: a low trump.
    if (tricks > 7 && g.callLevel == '6' && seatRankIn(h, 2) >= kTen && sideAndPlayed(h) >= 11 &&
        firstSideSuitBothHoldNoMaster(true) && partnerLengthIn(h) <= 1 &&
        partnerRankIn(t, 1) == kQueen && seatLengthIn(g.chosenSuit) < partnerTrumpCount() &&
        partnerRankIn(t, 1) < seatLowestIn(t) && playLowest(t, decided)) {
        return;
    }
    // A doubleton H with equal tops, partner out of trumps with a master elsewhere and the
    // trumps carrying the contract: low in H.
    const bool equalTops =
        (partnerHoldsMasterIn(h) && isEquivalentDown(partnerRankIn(h, 1), seatRankIn(h, 1), h)) ||
        (holdsMasterInSuit(h) && isEquivalentDown(seatRankIn(h, 1), partnerRankIn(h, 1), h));
    if (seatLengthIn(h) == 2 && !partnerHoldsTrump() && seatLengthIn(t) >= 2 && equalTops &&
        !lacksMasterOutsideSuit(h, false) && wouldMakeContractWith(seatLengthIn(t) + 3) &&
        playLowest(h, decided)) {
        return;
    }
    // Mid-hand below a slam, partner's long queen-ten under the seat's honour: low in H.
    if (tricks > 5 && g.callLevel <= '5' && seatLengthIn(h) >= 3 && seatRankIn(h, 1) >= kQueen &&
        untouched(h) && partnerLengthIn(h) >= 5 && partnerRankIn(h, 2) >= kQueen &&
        partnerRankIn(h, 3) == kTen && !isRankAccountedForIn(h, kJack) &&
        lacksMasterOutsideSuit(h, false) && findSuitWithMasterForPlay(h) == 0 &&
        playLowest(h, decided)) {
        return;
    }
    // Partner's single master card of H: low to it; otherwise H from the top.
    if (partnerLengthIn(h) == 1 && partnerHoldsMasterIn(h) && playLowest(h, decided)) return;
    playTop(h, decided);
}

// Rule 11.11, items 11 to 14: the honour suit itself, the slam plan through partner's void,
// the ruff or crossing suit, and the last choices in H.
void honourChainLastItems(Suit h, Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 11.11.11 H is C: partner short, the seat long, the side's three top honours equal across
    //          the hands: low in C.
    const Suit c = g.chosenSuit;
    if (h != t && h == c && partnerLengthIn(h) <= 2 && seatLengthIn(h) >= 3 &&
        ourSideHoldsTopCardsOf(c) && ourSideDealtTopHonours(c, false) &&
        (isEquivalentDown(seatRankIn(c, 1), partnerRankIn(c, 1), c) ||
         isEquivalentDown(partnerRankIn(c, 1), seatRankIn(c, 1), c)) &&
        playLowest(c, decided)) {
        return;
    }
    //          H is not C: partner's singleton master equal to the seat's long honours, the
    //          seat's trumps high and nothing else to cash: low in H.
    if (h != c && partnerLengthIn(h) <= 1 && seatLengthIn(h) >= 3 &&
        findSuitWithMasterForPlay(h) == 0 && topTrumpBeatsOpponents(false) &&
        partnerHoldsMasterIn(h) && isEquivalentDown(partnerRankIn(h, 1), seatRankIn(h, 1), h) &&
        isEquivalentDown(seatRankIn(h, 1), seatRankIn(h, 2), h) && playLowest(h, decided)) {
        return;
    }
    // 11.11.12 A small slam: the seat's small singleton in partner's void suit, the honours
    //          counted, hands the planned suit of partner's queen third to the card choice.
    if (g.callLevel == '6' && pickSuitPartnerIsVoidIn()) {
        const Suit v = g.chosenSuit;
        const Suit e = handPlayEvaluation(true);
        if (v != t && fourHighCardsAccounted(v) && seatLengthIn(v) == 1 && !holdsMasterInSuit(v) &&
            inSuitRange(e) && e != v && partnerRankIn(e, 3) == kQueen &&
            playedRank(e, 3) == kNoCard && sideLengthInSuit(e) >= 8 && e != h &&
            ourSideDealtTopHonours(h, true)) {
            g.chosenSuitMemo = e;
            g.planSuit = e;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(decided);
            g.planSeat = partnerOf(g.curSeat);
            g.planFlag = 0;
            return;
        }
    }
    // 11.11.13 A suit to ruff or cross in, partner's long suits both side suits: the seat's
    //          master where partner is void, else the top card of that suit.
    if (findSuitForRuffOrCrossing()) {
        const Suit r = g.chosenSuit;
        if (seatLengthIn(r) <= 1 && partnerLacksWinner()) {
            const Suit m = findSuitWithMasterForPlay(r);
            if (inSuitRange(m) && partnerLengthIn(m) == 0 && playTop(m, decided)) return;
        }
        g.chosenSuit = r;
        if (partnerLacksWinner() && playTop(r, decided)) return;
    }
    // 11.11.14 (a) The seat void in a side suit, its singleton's suit solid with the side,
    //          partner out of trumps with a master elsewhere: low in C.
    if (pickSideSuitSeatIsVoidIn() && pickSideSingleton()) {
        const Suit single = g.chosenSuit;
        if (ourSideHoldsTopCards(true) && ourSideDealtTopHonours(single, false) &&
            playedRank(single, 1) <= kJack && findSuitWithMasterForPlay(single) == t &&
            !partnerHoldsTrump() && !lacksMasterOutsideSuit(single, false) &&
            playLowest(g.chosenSuit, decided)) {
            return;
        }
    }
    //          (b) Partner's master of H not equal to the seat's, the set a trick away: low.
    if (partnerHoldsMasterIn(h) && !holdsMasterInSuit(h) &&
        !isEquivalentDown(partnerRankIn(h, 1), seatRankIn(h, 1), h) &&
        opponentsWouldSetWith(1, false) && playLowest(h, decided)) {
        return;
    }
    //          (c) The seat's king second in H opposite partner's shortness, the suit fresh:
    //          the top card.
    if (h != t && seatLengthIn(h) >= 3 && seatRankIn(h, 2) == kKing && partnerLengthIn(h) <= 1 &&
        playedRank(h, 1) <= kJack && playedRank(h, 4) == kNoCard && partnerHoldsTrump() &&
        !ourSideDealtTopHonours(h, false) && sideLengthInSuit(h) <= 5 && playTop(h, decided)) {
        return;
    }
    //          (d) A suit to cash with the seat's master of H over partner's shortness.
    if (findSuitToCashOrEstablish(false) && holdsMasterInSuit(h) && seatLengthIn(h) >= 2 &&
        partnerLengthIn(h) <= 1 && findSuitWithMasterForPlay(h) != 0) {
        masterHonourSuitToCash(h, t, decided);
        return;
    }
    //          (e) Otherwise H: low when the side holds its top cards, else the top card.
    g.chosenSuit = h;
    if (ourSideHoldsTopCards(true)) {
        playLowest(h, decided);
    } else {
        playTop(h, decided);
    }
}

// Rule 11.11: the chain on the suit left in chosenSuit once the holdings in H have spoken.
void honourSuitChain(Suit h, Suit t, Flag& decided) {
    if (honourChainFirstItems(h, decided) || decided) return;
    if (honourChainAuctionItems(h, t, decided) || decided) return;
    honourChainLastItems(h, t, decided);
}

// Rules 11.6 to 11.10: the seat's two suits, a low trump to partner's higher one, the suit
// both hands hold, the lookahead cash and the suit held with partner's entry. Answers true
// when the group ends here.
bool honourSuitLaterRules(Suit h, Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 11.6 Down to trumps and one side suit: low in the short suit partner is void in.
    if (seatHoldsTrumpsAndOneSuit() && pickSuitSeatShortPartnerVoid() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 11.7 From trumps, the seat's low trump under partner's, a trick to spare: partner's ruff
    //      of a singleton opposite the seat's void.
    if (g.chosenSuit == t && seatHoldsTrump() && partnerHoldsTrump() &&
        seatLowTrumpUnderPartnerTop() &&
        (wouldMakeContractWith(seatLengthIn(t) + 1) ||
         wouldMakeContractWith(partnerTrumpCount() + 1)) &&
        findVoidSuitPartnerSingleton() && playLowest(t, decided)) {
        return true;
    }
    // 11.8 The seat down to trumps and one suit both hands hold, below partner's top card.
    {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && seatLengthIn(c) > 0 && partnerLengthIn(c) > 0 &&
            seatLowestIn(c) < partnerRankIn(c, 1) && seatHoldsTrumpsAndOneSuit() &&
            firstSideSuitBothHoldNoMaster(false)) {
            //      A suit to cash, or a ruff in a suit the side holds the top cards of: low in H.
            const bool toCash = findSuitToCashOrEstablish(true);
            const bool ruff = !toCash && ourSideHoldsTopCardsOf(c) && findVoidForRuff() &&
                              ourSideHoldsTopCards(true);
            if (toCash || ruff) {
                playLowest(h, decided);
                return true;
            }
            //      Two side suits, partner's singleton in one under the seat's master, partner
            //      holding the other: low in the singleton suit.
            Suit first = kNoSuit;
            Suit second = kNoSuit;
            if (seatHoldsSideSuits(2) && seatHoldsTwoSuits(first, second) &&
                partnerHasSingletonSideSuit()) {
                const Suit single = g.chosenSuit;
                const Suit other = single == first ? second : first;
                if (ourSideHoldsTopCards(true) && holdsMasterInSuit(single) &&
                    seatLengthIn(single) >= 2 && partnerLengthIn(other) > 0 &&
                    playLowest(single, decided)) {
                    return true;
                }
            }
            //      Otherwise the honours' suit from the top.
            if (chooseSuitByHonourStructure() && playTop(g.chosenSuit, decided)) return true;
        }
    }
    // 11.9 Partner with a trump and the set not near: the seat's master in a suit partner
    //      holds, cashed while the lookahead says so.
    {
        const Suit c = g.chosenSuit;
        if (partnerHoldsTrump() && !opponentsWouldSetWith(1, false) && inSuitRange(c) &&
            holdsMasterInSuit(c) && partnerLengthIn(c) > 0 && findSuitForLookaheadCash() &&
            playTop(g.chosenSuit, decided)) {
            return true;
        }
    }
    // 11.10 Two side suits, partner holding C with an entry: low in C, or the top card when
    //       the seat's master heads the side's three top honours over partner's length.
    {
        const Suit held = g.chosenSuit;
        // The entry test leaves the suit it chose (one the seat holds) as C.
        if (seatHoldsSideSuits(2) && inSuitRange(held) && partnerLengthIn(held) > 0 &&
            chosenSuitHeldWithPartnerEntry() && seatLengthIn(g.chosenSuit) > 0) {
            const Suit c = g.chosenSuit;
            const bool cashOnly = partnerLengthIn(c) <= 1 && holdsMasterInSuit(c) &&
                                  honoursAllWinIn(c) && findSuitWithMasterForPlay(c) == 0;
            if (!cashOnly) {
                const bool fromTop = holdsMasterInSuit(c) && seatLengthIn(c) >= 2 &&
                                     partnerLengthIn(c) >= 3 && ourSideHoldsTopCardsOf(c) &&
                                     ourSideDealtTopHonours(c, false);
                if (fromTop ? playTop(c, decided) : playLowest(c, decided)) return true;
            }
        }
    }
    return false;
}

}  // namespace

bool countedWinnersRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!e.trumpsAccounted || g.trumpPlanFlags[3] || !countWinnersWithPartner(0)) return false;
    const Suit w = e.winnerSuit;

    // 1. The exit picker names a suit: its top card.
    if (pickSuitForExit(false)) return playTop(g.chosenSuit, decided);

    // 2. Partner ruffing and the seat's plan suit nearly through, its queen-high length not
    //    yet master: the kept suit again while a solid suit waits to be cashed.
    if (keptSuitBeforeSolidSuit(decided)) return decided != 0;

    // 3. Unblock W: the seat's master doubleton or singleton honour opposite partner's length,
    //    the side dealt the three top honours.
    if (inSuitRange(w) && w != g.chosenSuit && partnerLacksWinner() &&
        ourSideDealtTopHonours(w, false) && holdsMasterInSuit(w) && partnerLengthIn(w) >= 3 &&
        unblockInWinnerSuit(w) && playTop(w, decided)) {
        return true;
    }

    // 4. Early, no live suit choice: the seat's singleton honour in the side's planned suit,
    //    partner's six-card length with no master elsewhere, goes first; partner is noted to
    //    run the suit.
    if (!g.suitChoiceFlags[1] && g.chosenSuitMemo == 0 && seatHoldsTrump() &&
        partnerHoldsTrump() && e.tricks <= 4 && findSuitPartnerCanWin() &&
        !sideFlagInChosenSuit() && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        const Suit planned = handPlayEvaluation(true);
        if (c == planned && planned != e.trumps && seatRankIn(planned, 1) >= kQueen &&
            partnerLengthIn(planned) >= 6 && playedRank(planned, 2) == kNoCard &&
            lacksMasterOutsideSuit(planned, false) && playLowest(c, decided)) {
            g.planMemoD[1] = c;
            g.planMemoD[2] = e.partner;
            return true;
        }
    }

    // 5. Partner's three top honours with the side's middle cards: the seat's top card first.
    if (findPartnerTopThreeHonoursSuit()) {
        const Suit c = g.chosenSuit;
        if (countPartnershipNinesOrBetter(c) > 3 && seatLengthIn(c) >= 2 &&
            seatRankIn(c, 1) >= kTen && partnerRankIn(c, 3) >= kTen &&
            partnerLongerThanActingHand(c) && playTop(c, decided)) {
            return true;
        }
    }

    // 6. No live suit choice and the partner-entry finders agreeing: low towards partner's
    //    three top honours.
    if (!g.suitChoiceFlags[1] && g.chosenSuitMemo == 0) {
        const bool partnerCanWin = findSuitPartnerCanWin();
        const bool singleton = pickSideSingleton();
        if (partnerCanWin == singleton && findPartnerTopThreeHonoursSuit() &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }

    // 7. The suit chosen by the honours, against a suit kept from an earlier trick.
    const Suit t = e.trumps;
    if (chooseSuitByHonourStructure() && keptSuitAgainstHonourChoice(t, decided)) {
        return decided != 0;
    }

    // 8. From trumps, a suit to cash that the seat holds two of, planned and safe: its top.
    //    Safe is asked of the suit to cash: partner longer there, the doubleton's top goes
    //    first and partner's length runs. The cursor still holds the last trick's suit, whose
    //    lengths say nothing of this suit; asked there, K-x under partner's A-Q-x would go low
    //    and block, and K-x under partner's bare ace would crash the king on it.
    if (g.chosenSuit == t && findSuitToCashOrEstablish(true)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) == 2 && sidePlannedChosenSuit() && topTricksInSuit(true) &&
            nextCardIsSafeInSuit(c) && playTop(c, decided)) {
            return true;
        }
        // 9. Otherwise the seat's low card of that suit.
        if (playLowest(c, decided)) return true;
    }

    // 10. The seat's last side suit short and not ours from the top, partner with a master
    //     elsewhere: a low trump to reach it.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) <= 1 && partnerLengthIn(c) > 0 && !ourSideHoldsTopCards(true) &&
            !lacksMasterOutsideSuit(c, false) && playLowest(t, decided)) {
            return true;
        }
    }

    // 11. From trumps, the seat's last side suit that partner can ruff: its top card.
    if (g.chosenSuit == t && onlyOneSideSuitLeft(false) &&
        partnerTrumpCount() >= seatLengthIn(g.chosenSuit)) {
        playTop(g.chosenSuit, decided);
        return decided != 0;
    }
    //     The suit the honours choose, when the seat holds it; else a suit to cash or set up.
    if (!chooseSuitByHonourStructure() || seatLengthIn(g.chosenSuit) == 0) {
        if (findSuitToCashOrEstablish(false)) playLowest(g.chosenSuit, decided);
        return decided != 0;
    }
    const Suit h = g.chosenSuit;
    if (playInHonourSuit(h, decided) || decided) return decided != 0;
    if (honourSuitLaterRules(h, t, decided) || decided) return decided != 0;
    honourSuitChain(h, t, decided);
    return decided != 0;
}

}  // namespace declarer_modules
