#include "engine/play/opening_lead/opening_lead_driver.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/default_lead_rules.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_by_auction.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/opening_lead_choices.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "engine/play/opening_lead/partner_bid_leads.h"
#include "engine/play/opening_lead/slam_leads.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

namespace {

// ---- The typed card --------------------------------------------------------------------

Suit suitOfLetter(char ch) {
    switch (ch) {
        case 'S':
            return kSpades;
        case 'H':
            return kHearts;
        case 'C':
            return kClubs;
        case 'D':
            return kDiamonds;
        default:
            return kNoSuit;
    }
}

// The rank of a typed card, which is exactly a rank ('A', 'K', 'Q', 'J', "10" or a digit '2' to
// '9') and one more character for the suit (read by forcedLeadSuit). Anything else names no card.
bool readTypedRank(const std::string& text, Rank& rank) {
    rank = kNoCard;
    std::size_t suitAt = 1;
    switch (text.empty() ? '\0' : text[0]) {
        case 'A':
            rank = kAce;
            break;
        case 'K':
            rank = kKing;
            break;
        case 'Q':
            rank = kQueen;
            break;
        case 'J':
            rank = kJack;
            break;
        case '1':
            if (text.size() < 2 || text[1] != '0') return false;
            rank = kTen;
            suitAt = 2;
            break;
        default:
            if (text.empty() || text[0] < '2' || text[0] > '9') return false;
            rank = text[0] - '1';  // '2' is rank 1, the two
            break;
    }
    return text.size() == suitAt + 1;
}

bool noForcedLead(const std::string& text) {
    return text.empty() || text == " ";
}

// ---- The auction as the cascade reads it ---------------------------------------------

bool slamLevel() {
    const char level = sharedGlobal().callLevel;
    return level >= '6' && level <= '7';
}

Suit suitOfStrain(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : kNoSuit;
}

// The opponents' last bid (TL, TS), their saved call A (AL, AS) and our side's last bid
// (OL, OS, OB), read once per lead.
struct AuctionView {
    char tl = ' ', ts = ' ';
    char al = ' ', as = ' ', aLetter = ' ';
    char ol = ' ', os = ' ', ob = ' ';
};

AuctionView readAuction() {
    AuctionView view;
    view.tl = theirLastBid(kCallLevel);
    view.ts = theirLastBid(kCallStrain);
    view.al = theirSavedCallA(kCallLevel);
    view.as = theirSavedCallA(kCallStrain);
    view.aLetter = theirSavedCallA(kCallLetter);
    CallChars ours{};
    ourLastBid(ours);
    view.ol = ours[kCallLevel];
    view.os = ours[kCallStrain];
    view.ob = ours[kCallLetter];
    return view;
}

// ---- The leader's hand -----------------------------------------------------------------

const Table1<TheDeckRec, 13>& leaderCards(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.handCards[g.curSeat][suit];
}

int leaderLength(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    const auto& cards = leaderCards(suit);
    int count = 0;
    while (count < 13 && cards[count + 1].rank != 0) ++count;
    return count;
}

bool leaderHolds(Suit suit) {
    return leaderLength(suit) > 0;
}

Rank leaderTop(Suit suit) {
    return inSuitRange(suit) ? leaderCards(suit)[1].rank : kNoCard;
}

bool leaderHoldsTrump() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && leaderHolds(g.trumpSuit);
}

// The hand under evaluation (the leader's dealt hand).
int aceCountInHand() {
    const AGlobal& g = sharedGlobal();
    int aces = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.workHand[suit][1].rank == kAce) ++aces;
    }
    return aces;
}

// ---- The ways a rule leads -------------------------------------------------------------

// The top card of the suit, subject to the lead by length.
bool leadTopCard(Suit suit, Flag& decided) {
    if (!leaderHolds(suit)) return false;
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = 1;
    g.curSuit = suit;
    leadCardByLength(decided);
    return true;
}

// The lowest card of the suit, subject to the lead by length; with secondBecomesFirst a
// doubleton's second card turns into the first.
bool leadLowestCard(Suit suit, bool secondBecomesFirst, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    g.chosenSuit = suit;
    if (!chooseLowestCardOfChosenSuit()) return false;
    if (secondBecomesFirst && g.chosenCardIndex == 2) g.chosenCardIndex = 1;
    leadCardByLength(decided);
    return true;
}

// The lowest trump.
bool leadTrumps(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!leaderHoldsTrump()) return false;
    g.curSuit = g.trumpSuit;
    g.curCardIndex = leaderLength(g.trumpSuit);
    decided = 1;
    recordCardToPlay();
    return true;
}

// The ace of the suit.
void leadAce(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = 1;
    decided = 1;
    recordCardToPlay();
}

// In the suit of the opponents' cue bid: the top card from two or fewer, or from touching
// cards headed by the ten or better; otherwise the lowest.
void leadInCueBidSuit(Flag& decided) {
    const Suit suit = sharedGlobal().opponentsCueBidSuit;
    if (!leaderHolds(suit)) return;
    const auto& cards = leaderCards(suit);
    const bool topTouching = cards[1].rank >= kTen && cards[2].rank == cards[1].rank - 1;
    if (leaderLength(suit) <= 2 || topTouching) {
        leadTopCard(suit, decided);
    } else {
        leadLowestCard(suit, false, decided);
    }
}

// ---- The rules, in cascade order -------------------------------------------------------

// 3.1 Partner doubled the opponents' cue bid in a suit contract: lead that suit.
void leadAfterDoubledCueBid(const AuctionView&, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (g.trumpContract && !g.opponentsCueBidFlag && inSuitRange(g.opponentsCueBidSuit) &&
        g.auctionFlagG && partnerHasDoubled()) {
        leadInCueBidSuit(decided);
    }
}

// 3.2 Partner doubled a cue bid of the opponents' slam try below their own suit slam.
void leadAfterDoubledSlamTry(const AuctionView&, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const bool belowTheirSlam = g.callLevel < '6' || g.callStrain != theirHighestSuitBid();
    const bool slamTry = theirSlamAskState() != ' ' || theirCueBidMade();
    if (belowTheirSlam && slamTry && g.opponentsCueBidFlag && inSuitRange(g.opponentsCueBidSuit) &&
        g.auctionFlagG && partnerHasDoubled()) {
        leadInCueBidSuit(decided);
    }
}

// 3.3 Partner's lead-directing double: partner's suit, or a short suit against 3NT.
void leadAfterLeadDirectingDouble(const AuctionView& a, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool noOwnLastBid = !isLevelChar(a.ol);
    if (g.auctionLetters[4] != ' ' ||
        !(g.callLevel < '6' || (noOwnLastBid && g.partnerContractLevel < 6)) ||
        theirSlamAskState() != ' ' || theirCueBidMade() || !g.auctionFlagG ||
        !partnerHasDoubled()) {
        return;
    }
    const std::int32_t partnersSuit = ourLastBidStrainIfNotMine();
    g.chosenSuit = partnersSuit;
    const Suit doubledSuit = inSuitRange(g.partnerContractStrain) ? g.partnerContractStrain : 0;

    // Against 3NT with no suit from partner: the singleton, else the doubleton.
    if (partnersSuit == 0 && g.callLevel == '3' && g.callStrain == kNotrumpLetter &&
        g.partnerContractStrain == 0) {
        Suit shortSuit = suitOfStrain(suitWithLength(1));
        if (shortSuit == kNoSuit) shortSuit = suitOfStrain(doubletonSuitChar());
        leadTopCard(shortSuit, decided);
        return;
    }
    // Their notrump over our suit: a suit beside partner's, else the suit our side bid.
    if (isSetLetter(theirSeatMark()) && g.callStrain == kNotrumpLetter &&
        strainIndex(ourLastCall(kCallStrain)) < 0 && a.ts == kNotrumpLetter) {
        if (!(a.ob == partnerLetter() && chooseShortSuitLead())) {
            g.curSuit = suitOfStrain(a.os);
            g.chosenCardIndex = 1;
        }
        if (leaderHolds(g.curSuit)) leadCardByLength(decided);
        return;
    }
    // Their artificial two clubs doubled: low in the doubled suit.
    if (!isSetLetter(theirSeatMark()) && a.tl == '2' && a.ts == kClubLetter && ourSideFlagF()) {
        leadLowestCard(doubledSuit, true, decided);
        return;
    }
    // Partner's suit: the ace when the leader holds it, else low; without a suit from
    // partner, low (the fourth from five or more) in the doubled suit.
    if (inSuitRange(partnersSuit)) {
        if (leaderTop(partnersSuit) == kAce) {
            leadTopCard(partnersSuit, decided);
        } else {
            leadLowestCard(partnersSuit, true, decided);
        }
    } else {
        leadLowestCard(doubledSuit, true, decided);
    }
}

// 3.4 Partner doubled a slam reached through Jacoby transfers over notrump: low in the doubled
// suit.
void leadAgainstTransferSlam(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (slamLevel() && a.ts == kNotrumpLetter && a.tl < '3' && g.auctionFlagB &&
        theirConvention("myJTBF") && partnerHasDoubled() && g.auctionFlagG &&
        inSuitRange(g.partnerContractStrain)) {
        leadLowestCard(g.partnerContractStrain, false, decided);
    }
}

// A suit slam after the opponents' strong two, partner having doubled.
bool strongTwoSlamDoubled() {
    const AGlobal& g = sharedGlobal();
    return slamLevel() && g.callStrain != kNotrumpLetter && ourSideFlagF() && partnerHasDoubled() &&
           g.auctionFlagG && g.partnerContractStrain == 0 && isTheirStrongTwoBid();
}

// 3.5 ... low in the second suit the strong hand showed.
void leadStrongTwoSecondSuit(const AuctionView&, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!strongTwoSlamDoubled()) return;
    const Suit shown = suitOfStrain(theirSavedCallD(kCallStrain));
    if (shown != kNoSuit && theirSavedCallD(kCallStrain) != g.callStrain && leaderHolds(shown)) {
        leadLowestCard(shown, false, decided);
    }
}

// 3.6 ... or in the suit of their first call, top from the jack or better.
void leadStrongTwoFirstSuit(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!strongTwoSlamDoubled() || theirSavedCallD(kCallStrain) == kNotrumpLetter) return;
    const bool allowed = isBenjaminTwoDiamondContext() ||
                         (!ourConvention("myBenjF") && (a.as != kDiamondLetter || a.al == '3'));
    const Suit suit = suitOfStrain(a.as);
    if (a.as == g.callStrain || !allowed || !leaderHolds(suit)) return;
    if (leaderTop(suit) >= kJack) {
        leadTopCard(suit, decided);
    } else {
        leadLowestCard(suit, false, decided);
    }
}

// 3.7 A small slam in a suit against a side that bid on: a singleton trump.
void leadSingletonTrumpAgainstSlam(const AuctionView&, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const char savedD = theirSavedCallD(kCallLevel);
    if (g.callLevel == '6' && g.trumpContract && leaderLength(g.trumpSuit) == 1 &&
        isLevelChar(savedD) && savedD > '3' && isSetLetter(theirSeatMark())) {
        leadTrumps(decided);
    }
}

// 3.8 Partner doubled the slam to ask for an unusual lead.
void leadAfterPartnersDoubleOfTheSlam(const AuctionView&, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if ((g.doubleCallMark || g.doubleStateMark) && slamLevel() &&
        g.doublerLetter == partnerLetter()) {
        chooseLeadAfterPartnersSlamDouble(decided);
    }
}

// 3.9 Against a slam, the slam rules: for notrump, else by the opponents' system options.
void leadBySlamRules(const AuctionView&, Flag& decided) {
    if (!slamLevel()) return;
    if (sharedGlobal().trumpContract) {
        chooseLeadWithSystemOptions(decided);
    } else {
        chooseLeadAgainstNotrumpSlam(decided);
    }
}

// 3.10 Our low-level double for penalties with a trump shortage: a trump, unless the only one is
// the ace.
void leadTrumpAfterOurPenaltyDouble(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!(a.tl < '3' && g.callBidder == kDoubledMark && a.ob == g.actingLetter &&
          ourSideBidFlag() && g.auctionCharB == ' ' && !isSetLetter(ourSavedCallA(kCallLetter)) &&
          g.trumpContract && inSuitRange(g.trumpSuit) && g.workSuitLengths[g.trumpSuit] <= 1 &&
          leaderHoldsTrump())) {
        return;
    }
    const bool bidderIsNotTheirLastBidder =
        g.doubledContract[kCallLetter] != theirLastBid(kCallLetter);
    if (!(bidderIsNotTheirLastBidder || g.auctionCharC == '0' || !partnerIsPassedHand() ||
          !lhoIsPassedHand())) {
        return;
    }
    if (leaderLength(g.trumpSuit) == 1 && leaderTop(g.trumpSuit) == kAce) return;
    leadLowestCard(g.trumpSuit, false, decided);
}

// 3.11 Partner doubled the opponents' high-level call: partner's doubled suit when the
// vulnerability favours us, else the suit of their first call.
void leadAfterPartnersHighDouble(const AuctionView& a, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool partnerDoubled = g.doublerLetter == partnerLetter() || partnerHasDoubled();
    if (!(isSetLetter(g.auctionLetters[3]) && a.al > '2' && isLevelChar(a.al) && partnerDoubled))
        return;
    const bool weVulnerable = isNorthSouth(g.bidderSeat) ? g.nsVulnerable : g.ewVulnerable;
    const bool theyVulnerable = isNorthSouth(g.bidderSeat) ? g.ewVulnerable : g.nsVulnerable;
    const Suit suit = !weVulnerable && theyVulnerable
                          ? (inSuitRange(g.partnerContractStrain) ? g.partnerContractStrain : 0)
                          : suitOfStrain(a.as);
    g.chosenSuit = suit;
    g.curSuit = suit;
    if (!inSuitRange(suit)) return;
    g.chosenCardIndex = leaderTop(suit) < kQueen ? currentSuitLengthAtDeal() : 1;
    if (g.chosenCardIndex > 0 && leaderHolds(suit)) leadCardByLength(decided);
}

// 3.12 We never bid, partner doubled their first suit for the lead: low in it.
void leadTheirDoubledOpeningSuit(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!isLevelChar(a.ol) && ourSideBidFlag() && !isSetLetter(ourSavedCallA(kCallLetter)) &&
        g.auctionFlagB && a.as != kNotrumpLetter && a.al != '4' && leaderHoldsTrump()) {
        leadLowestCard(suitOfStrain(a.as), true, decided);
    }
}

// 3.13 Against their gambling 3NT, played with weak twos: cash an ace.
void leadAceAgainstGamblingNotrump(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (theirConvention("myTwoWeakBidF") && g.levelAdvanced && !g.trumpContract && a.tl == '3' &&
        a.ts == kNotrumpLetter && g.redoublerLetter == ' ' && !theirSideFlagFBit()) {
        leadFromAceHeadedSuit(decided);
    }
}

// 3.14 Partner doubled their artificial two clubs below the three level in a notrump auction:
// a club.
void leadClubAfterTheirDoubledTwoClubs(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && a.al == '2' && a.as == kClubLetter && !g.auctionFlagG &&
        partnerHasDoubled() && a.tl < '3' && a.ts == kNotrumpLetter) {
        leadClubAfterPartnerDoubledTwoClubs(decided);
    }
}

// 3.15 Against a suit contract after conventional calls: the top of a sequence, or a trump.
void leadSequenceAfterConventionalCalls(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return;
    const char markD = g.auctionCharD;
    const bool markedByOthers =
        markD != kNoStrain && markD != g.actingLetter && markD != partnerLetter();
    bool everySuitBid = true;
    for (Suit suit = 1; suit <= 4; ++suit) everySuitBid = everySuitBid && g.suitBidInAuction[suit];
    const bool weSilentAllSuitsBid =
        a.ob == ' ' && everySuitBid && theirSavedCallE(kCallStrain) != a.ts;
    if (markedByOthers || weSilentAllSuitsBid) chooseSequenceOrTrumpLead(decided);
}

// 3.16 Against a suit contract above the two level: the ace of a long suit headed by it.
void leadAceOfLongSuit(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || a.tl <= '2') return;
    const Suit longest = longestSuit();
    if (longest != kNoSuit && longestSuitLength() > 5 && leaderTop(longest) == kAce) {
        leadAce(longest, decided);
    }
}

// 3.17 Their 2NT raised to three of a minor over our one-level bid: a trump.
void leadTrumpAgainstMinorPartScore(const AuctionView& a, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (a.ol == '1' && g.trumpContract && (g.trumpSuit == kClubs || g.trumpSuit == kDiamonds) &&
        leaderHoldsTrump() && a.tl == '2' && a.ts == kNotrumpLetter && g.callLevel == '3' &&
        isSetLetter(theirSeatMark())) {
        leadTrumps(decided);
    }
}

// 3.19.4 Their first suit opened and repeated, four of it held with the trump ace and two aces: the
// suit, the lowest card unless a card asking for partner's switch is found.
bool leadTheirRepeatedSuitWithTrumpAce(const AuctionView& a, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = suitOfStrain(theirSavedCallD(kCallStrain));
    if (g.levelBasic || a.as == g.callStrain || !isSetLetter(a.aLetter) || suit == kNoSuit ||
        theirSavedCallD(kCallStrain) != a.as || (g.callLevel != '4' && g.callLevel != '5') ||
        g.workHand[g.trumpSuit][1].rank != kAce) {
        return false;
    }
    if (g.workSuitLengths[suit] < 4 || a.ts != g.callStrain || !lastOpponentBidByRho() ||
        aceCountInHand() < 2 || !leaderHolds(suit)) {
        return false;
    }
    g.curSuit = suit;
    g.curCardIndex = leaderLength(suit);  // the lowest unless a signal card is chosen
    g.defenceTarget = suit;
    Flag chose = 0;
    Flag dryRunMark = 0;
    Suit wanted = kNoSuit;
    if (chooseLeadSuitByRules(false, chose, dryRunMark, wanted)) {
        // The switch partner is asked for, not the suit led.
        g.signalSuit = wanted;
        recordSeatSuit();
        g.defenceTarget = 0;
    }
    g.curSuit = suit;
    if (g.curCardIndex < 1 || g.curCardIndex > leaderLength(suit)) {
        g.curCardIndex = leaderLength(suit);
    }
    g.chosenSuit = suit;
    decided = 1;
    recordCardToPlay();
    return true;
}

// 3.19 Against a suit contract: trumps after our own low double, or when partner doubled a high
// contract and the leader's trumps are small; after a doubled low contract where the bidding
// marked us; the ace of their first suit when it is short in trumps beside two aces; a
// minor from a 3NT bidder against their four-level contract.
void leadAgainstSuitContract(const AuctionView& a, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return;

    // 3.19.1 Our own double of a low contract: draw trumps.
    if (a.ob == g.actingLetter && g.callBidder == kDoubledMark && g.callLevel < '3' &&
        leadTrumps(decided)) {
        g.leadMemo = g.trumpSuit;
        g.defencePlanSuit = g.trumpSuit;
        g.defencePlanSeat = partnerSeat();
        return;
    }
    // 3.19.2 Partner doubled their high contract and the leader's trumps are small.
    if (isSetLetter(a.ob) && a.tl > '2' && a.os == ' ' && leaderTop(g.trumpSuit) <= 8 &&
        partnerHasDoubled() && leadTrumps(decided)) {
        return;
    }
    // 3.19.3 A doubled low contract the bidding marked for us.
    if (isSetLetter(a.ob) && isSetLetter(a.os) && g.callBidder == kDoubledMark &&
        g.callLevel < '3' && g.auctionCharB == g.actingLetter && leadTrumps(decided)) {
        return;
    }
    // 3.19.4 Their first suit repeated and the trump ace: four of their suit, two aces and their
    // right-hand bidder in the contract strain; lead it and show partner where to switch.
    if (leadTheirRepeatedSuitWithTrumpAce(a, decided)) return;
    // 3.19.5 The ace of their first suit, with three or more of it, two aces and few trumps.
    const Suit first = suitOfStrain(a.as);
    if (first != kNoSuit && a.as == theirSavedCallD(kCallStrain) && a.as != g.callStrain &&
        g.workHand[first][1].rank == kAce && g.workSuitLengths[first] >= 3 &&
        aceCountInHand() >= 2 && g.workSuitLengths[g.trumpSuit] <= 2 && leaderHolds(first)) {
        leadAce(first, decided);
        g.leadMemo = first;
        g.defencePlanSuit = first;
        g.defencePlanSeat = g.curSeat;
        return;
    }
    // 3.19.6 Our 3NT taken out to four of their suit: our first-called minor from the bottom.
    const Flag theirBidRuleMark = isNorthSouth(g.bidderSeat) ? g.ewBidRuleMark : g.nsBidRuleMark;
    const char ourFirst = ourSavedCallA(kCallStrain);
    const Suit minor = ourFirst == kClubLetter && leaderHolds(kClubs)         ? kClubs
                       : ourFirst == kDiamondLetter && leaderHolds(kDiamonds) ? kDiamonds
                                                                              : kNoSuit;
    if (g.levelAdvanced && g.callLevel == '4' && a.ol == '3' && a.os == kNotrumpLetter &&
        rhoIsPassedHand() && theirBidRuleMark && minor != kNoSuit) {
        const std::int32_t dealt = g.workSuitLengths[minor];
        g.curSuit = minor;
        g.curCardIndex = dealt == 2 ? 1 : leaderLength(minor);
        decided = 1;
        recordCardToPlay();
    }
}

// 3.18 Against notrump: partner's suit after partner's bidding or our double of their first suit;
// else the lead read from the opponents' system.
void leadAgainstNotrump(const AuctionView& a, Flag& decided) {
    if (sharedGlobal().trumpContract) return;
    const bool doubledTheirFirstSuit = ourLastCall(kCallLetter) == kDoubledMark && a.os == a.as;
    decision_trace::Watch watch(decided);
    if (doubledTheirFirstSuit || partnerBiddingAsksForLead()) {
        chooseLeadAfterMichaelsHigher(decided);
        watch.after("chooseLeadAfterMichaelsHigher");
    }
    if (!decided) {
        chooseLeadByOpponentsSystem(decided);
        watch.after("chooseLeadByOpponentsSystem");
    }
}

// 3.19.7 Against a suit contract: the lead by auction type, unless partner's bidding asks for the
// lead or partner made our side's last suit bid; then the lead after partner's bidding.
// Five or more cards headed by ace-king outside their top suit always go by auction type.
void leadByAuctionOrAfterPartnersBid(const AuctionView& a, Flag& decided) {
    if (!sharedGlobal().trumpContract) return;
    const bool aceKingFive = akLongSuitOutsideTheirs() != kNoSuit;
    const bool partnersSuitBid = ourHighestSuitBid() != kNoStrain && a.ob == partnerLetter();
    decision_trace::Watch watch(decided);
    if (aceKingFive || (!partnerBiddingAsksForLead() && !partnersSuitBid)) {
        chooseOpeningLeadByAuction(decided);
        watch.after("chooseOpeningLeadByAuction");
    } else {
        chooseLeadAfterConventionalBid(decided);
        watch.after("chooseLeadAfterConventionalBid");
    }
}

// 3.20 The last rule set, on the leader's own holdings.
void leadByDefaultRules(const AuctionView&, Flag& decided) {
    chooseLeadDefaultRules(decided);
}

using LeadRule = void (*)(const AuctionView&, Flag&);

// The rule and its name, which the decision trace shows.
struct NamedLeadRule {
    const char* name;
    LeadRule rule;
};

// The situation rules in order; the first that leads wins. A rule whose suit the leader
// does not hold leads nothing, and the next rule is tried.
constexpr NamedLeadRule kLeadRules[] = {
    {"leadAfterDoubledCueBid", leadAfterDoubledCueBid},  // 3.1
    {"leadAfterDoubledSlamTry", leadAfterDoubledSlamTry},  // 3.2
    {"leadAfterLeadDirectingDouble", leadAfterLeadDirectingDouble},  // 3.3
    {"leadAgainstTransferSlam", leadAgainstTransferSlam},  // 3.4
    {"leadStrongTwoSecondSuit", leadStrongTwoSecondSuit},  // 3.5
    {"leadStrongTwoFirstSuit", leadStrongTwoFirstSuit},  // 3.6
    {"leadSingletonTrumpAgainstSlam", leadSingletonTrumpAgainstSlam},  // 3.7
    {"leadAfterPartnersDoubleOfTheSlam", leadAfterPartnersDoubleOfTheSlam},  // 3.8
    {"leadBySlamRules", leadBySlamRules},  // 3.9
    {"leadTrumpAfterOurPenaltyDouble", leadTrumpAfterOurPenaltyDouble},  // 3.10
    {"leadAfterPartnersHighDouble", leadAfterPartnersHighDouble},  // 3.11
    {"leadTheirDoubledOpeningSuit", leadTheirDoubledOpeningSuit},  // 3.12
    {"leadAceAgainstGamblingNotrump", leadAceAgainstGamblingNotrump},  // 3.13
    {"leadClubAfterTheirDoubledTwoClubs", leadClubAfterTheirDoubledTwoClubs},  // 3.14
    {"leadSequenceAfterConventionalCalls", leadSequenceAfterConventionalCalls},  // 3.15
    {"leadAceOfLongSuit", leadAceOfLongSuit},  // 3.16
    {"leadTrumpAgainstMinorPartScore", leadTrumpAgainstMinorPartScore},  // 3.17
    {"leadAgainstNotrump", leadAgainstNotrump},  // 3.18
    {"leadAgainstSuitContract", leadAgainstSuitContract},  // 3.19
    {"leadByAuctionOrAfterPartnersBid", leadByAuctionOrAfterPartnersBid},  // 3.19.7
    {"leadByDefaultRules", leadByDefaultRules},  // 3.20
};

// 4. Second thoughts: the top of three headed by two honours in an unbid suit instead of a lead
// away from a broken holding against their suit bid high, or of a weak long suit when the
// opponents have not bid.
void reconsiderWeakLead(const AuctionView& a) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return;
    const bool brokenAgainstHighBid =
        !partnerBiddingAsksForLead() && a.tl > '2' && isLevelChar(a.tl) &&
        g.callBidder != kDoubledMark && leaderTop(g.curSuit) < kAce &&
        leaderCards(g.curSuit)[2].rank < kJack;
    // 4.1 A broken holding led against their high bid.
    if (brokenAgainstHighBid) {
        leadTopOfThreeInUnbidSuit();
        return;
    }
    // 4.2 A weak long suit led when they have not bid.
    if (!isLevelChar(a.tl) && g.trumpContract && inSuitRange(g.curSuit) &&
        leaderTop(g.curSuit) <= kTen && leaderLength(g.curSuit) >= 5) {
        leadTopOfThreeInUnbidSuit();
    }
}

// A computer leader always leads: when the rules leave the cursor on no card of the leader's
// hand, the lowest card of the chosen suit, else the fourth best of the longest side suit (the
// lowest from three or fewer), else the lowest trump. A rule that led a card the leader does
// not hold is counted with the answers the exit guards overrule.
void ensureCardLed(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool onCard = inSuitRange(g.curSuit) && g.curCardIndex >= 1 && g.curCardIndex <= 13 &&
                        leaderCards(g.curSuit)[g.curCardIndex].rank != kNoCard;
    if (decided && onCard) {
        recordCardToPlay();  // the card at the cursor is the one the table commits
        return;
    }
    if (decided) {
        ++decision_trace::trace.answersOverruled;
        decision_trace::note("ensureCardLed: the card led was not the leader's");
    }
    if (decided && leaderHolds(g.curSuit)) {
        g.curCardIndex = leaderLength(g.curSuit);
    } else {
        Suit best = kNoSuit;
        for (Suit suit = 1; suit <= 4; ++suit) {
            const bool side = !(g.trumpContract && suit == g.trumpSuit);
            const bool bestSide = best != kNoSuit && !(g.trumpContract && best == g.trumpSuit);
            if (!leaderHolds(suit)) continue;
            if (best == kNoSuit || (side && !bestSide) ||
                (side == bestSide && leaderLength(suit) > leaderLength(best))) {
                best = suit;
            }
        }
        if (best == kNoSuit) return;  // an empty hand has no card to lead
        g.curSuit = best;
        g.curCardIndex = leaderLength(best) >= 4 ? 4 : leaderLength(best);
    }
    decided = 1;
    recordCardToPlay();
}

// 5. The card led to the first trick, remembered for the play.
void rememberLead() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    g.ledCardRank = card.rank;
    g.ledCardSuit = card.suit;
    g.leaderLetter = g.actingLetter;
}

}  // namespace

void playOpeningLead() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    // 1. The set-up.
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    g.trickPosition = 1;
    explainBidMeaning();

    // 2. The card the user typed, when it names a card the leader holds.
    if (!noForcedLead(g.forcedLeadCard)) {
        g.curSuit = forcedLeadSuit();
        Rank rank = kNoCard;
        const bool named = readTypedRank(g.forcedLeadCard, rank);
        const std::int32_t index = named ? cardIndexByRank(rank) : 0;
        g.curCardIndex = index;  // 0 leaves the cursor on no card: nothing is led
        if (index == 0) return;
        recordCardToPlay();
        rememberLead();
        decision_trace::note("the card typed for \"Force Lead Card...\"");
        return;
    }

    // 3. The rule cascade; the first rule that leads wins.
    const AuctionView auction = readAuction();
    Flag decided = 0;
    const Flag errorBefore = g.logicErrorFlag;
    for (const NamedLeadRule& rule : kLeadRules) {
        if (decided) break;
        rule.rule(auction, decided);
        if (decided) decision_trace::note(rule.name);
    }
    decision_trace::Watch fallback(decided);
    ensureCardLed(decided);
    fallback.after("ensureCardLed: no rule led");
    if (!decided) return;
    g.logicErrorFlag = errorBefore;  // a card is led: the rules' failure is mended here

    const std::int32_t suitLed = g.curSuit;
    const std::int32_t indexLed = g.curCardIndex;
    reconsiderWeakLead(auction);
    if (g.curSuit != suitLed || g.curCardIndex != indexLed) {
        decision_trace::note("reconsiderWeakLead: top of three instead");
    }
    rememberLead();
}

Suit forcedLeadSuit() {
    const std::string& text = sharedGlobal().forcedLeadCard;
    for (std::size_t at : {std::size_t{1}, std::size_t{2}}) {
        if (at < text.size() && isCardSuitLetter(text[at])) return suitOfLetter(text[at]);
    }
    return kNoSuit;
}

bool forcedLeadIsHonour() {
    const std::string& text = sharedGlobal().forcedLeadCard;
    if (text.empty()) return false;
    const char first = text[0];
    return first == 'A' || first == 'K' || first == 'Q' || first == 'J';
}

bool isCardSuitLetter(char ch) {
    return suitOfLetter(ch) != kNoSuit;
}

std::int32_t cardIndexByRank(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (rank < 1 || rank > 13 || !inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return 0;
    const auto& cards = g.handCards[g.curSeat][g.curSuit];
    for (int slot = 1; slot <= 13; ++slot) {
        if (cards[slot].rank == rank) return slot;
    }
    return 0;
}

void leadCardByLength(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curCardIndex = g.chosenCardIndex;
    const int length = inSeatRange(g.curSeat) ? leaderLength(g.curSuit) : 0;
    if (length == 2) g.curCardIndex = 1;  // top of a doubleton
    if (length >= 5) g.curCardIndex = 4;  // fourth highest from five or more
    decided = 1;
    recordCardToPlay();
}

Suit akLongSuitOutsideTheirs() {
    const AGlobal& g = sharedGlobal();
    const Suit theirs = suitOfStrain(theirHighestSuitBid());
    if (theirs == kNoSuit || !inSeatRange(g.curSeat)) return kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const auto& cards = leaderCards(suit);
        if (suit != theirs && leaderLength(suit) >= 5 && cards[1].rank == kAce &&
            cards[2].rank == kKing) {
            return suit;
        }
    }
    return kNoSuit;
}
