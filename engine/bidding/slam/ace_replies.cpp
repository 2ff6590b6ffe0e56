#include "engine/bidding/slam/ace_replies.h"

#include <array>
#include <cstdint>

#include "engine/bidding/responder_rebid/void_outside_partners_suits.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// Step answers by the ace count 0..4.
constexpr std::array<char, 5> kBlackwoodSteps = {kClubLetter, kDiamondLetter, kHeartLetter,
                                                 kSpadeLetter, kClubLetter};
constexpr std::array<char, 5> kGerberSteps = {kDiamondLetter, kHeartLetter, kSpadeLetter,
                                              kNotrumpLetter, kDiamondLetter};

char stepFor(const std::array<char, 5>& steps, std::int32_t aces) {
    return aces >= 0 && aces <= 4 ? steps[static_cast<std::size_t>(aces)] : kNoStrain;
}

// What the 4NT answer reads once at its start.
struct AskView {
    std::int32_t aces;
    char agreed;               // T: the side's highest suit named, 'b' none
    char voidSuit;             // V: the first void (spades, hearts, clubs, diamonds), 'b' none
    CallChars last;            // L: our side's last bid
    char callA, callD, callE;  // strains of our saved calls A, D, E
};

AskView readAskView() {
    return {aceCount(),
            ourHighestSuitBid(),
            suitWithLength(0),
            ourLastBidCopy(),
            ourSavedCallA(kCallStrain),
            ourSavedCallD(kCallStrain),
            ourSavedCallE(kCallStrain)};
}

// The void is in no suit our side has bid (rule 1's test).
bool voidOutsideOurSuits(const AskView& v) {
    const AGlobal& g = sharedGlobal();
    if (v.last[kCallLetter] == g.actingLetter) {
        const bool askedAfterOurSuit = ourSavedCallE(kCallLevel) == '4' &&
                                       v.callE == kNotrumpLetter &&
                                       (v.agreed == v.last[kCallStrain] || v.agreed == v.callD);
        return (v.voidSuit != v.callA && v.voidSuit != v.callE) ||
               (v.voidSuit == v.callA && askedAfterOurSuit);
    }
    return v.voidSuit != v.last[kCallStrain] && v.voidSuit != v.callD;
}

// At the Advanced level the void is shown at once only with these counts.
bool advancedShowsVoidAtOnce(const AskView& v) {
    const bool keyCards = ourConvention("myRKCF");
    const bool trumpKing = holdsKingInOurHighestSuit();
    return (v.aces == 2 && !(keyCards && trumpKing)) || (v.aces == 1 && keyCards && trumpKing) ||
           (v.voidSuit != v.last[kCallStrain] && v.last[kCallLevel] == '1' && ourStage() == 2);
}

// Rule 2's test: the side plays Roman Key Card, the auction has gone far enough, the ask is at
// the four level at most, and there is a suit to count the king and queen of (the last bid's
// suit, ours or partner's, becomes the agreed one when no suit has been named).
bool answersByKeyCards(const AskView& v) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myRKCF")) return false;
    const std::int32_t stage = ourStage();
    if (!(stage > 2 || (stage == 2 && (g.auctionFlagB || v.last[kCallLevel] >= '3')))) return false;
    if (g.callLevel > '4') return false;
    if (isSuitLetter(v.agreed)) return true;
    const char contractStrain = g.contractCall[kCallStrain];
    const char contractBidder = g.contractCall[kCallLetter];
    if (!isSuitLetter(contractStrain) ||
        (contractBidder != partnerLetter() && contractBidder != g.actingLetter)) {
        return false;
    }
    raiseOurHighestSuitBid(contractStrain);
    return true;
}

}  // namespace

void answerAceAsk() {
    char strain = kNoStrain;
    if (ourConvention("myBlackWoodF") && partnerLastCallStrain() == kNotrumpLetter) {
        // 1. Partner's 4NT under Blackwood.
        blackwoodReply(strain);
    } else if (partnerLastCallStrain() == kClubLetter && ourConvention("myGerberF")) {
        // 2. Partner's 4C under Gerber.
        gerberReply(strain);
    }
    // 3. The call; with no answer chosen the seat passes.
    makeAceReplyCall(strain);
}

void blackwoodReply(char& strain) {
    AGlobal& g = sharedGlobal();
    resetOurSlamAskState();
    const AskView v = readAskView();

    // Rule 1. With an ace and a void in a suit the side has not bid, show the void at once
    // (at the Advanced level only with the counts that call for it).
    bool voidShown = false;
    if (isSuitLetter(v.voidSuit) && v.aces >= 1 && voidOutsideOurSuits(v) &&
        (!g.levelAdvanced || advancedShowsVoidAtOnce(v))) {
        voidShowingReply(v.agreed, v.aces, v.voidSuit, strain);
        voidShown = true;
    }

    if (!voidShown) {
        if (answersByKeyCards(v)) {
            // Rule 2. Roman Key Card steps.
            answerRomanKeyCardAsk(strain);
        } else if (aceAskAnsweredAsUsual()) {
            // Rule 3. Aces by steps at the five level.
            g.newBidLevel = '5';
            strain = stepFor(kBlackwoodSteps, countAndStoreAcesOrKings(kAce));
        } else {
            // Rule 3, over an opponent's call at the Advanced level.
            answerAceAskOverInterference(strain);
        }
    }

    // Rule 4. A void outside partner's suits, with an ace, overrides the answer: six of the void
    // (or of the lower agreed suit with one ace), 5NT with two aces or more.
    const std::int32_t aces = aceCount();
    if (isSuitLetter(v.agreed) && voidNotInPartnersSuit() && aces >= 1 && aceAskAnsweredAsUsual() &&
        isSuitLetter(v.voidSuit)) {
        g.newBidLevel = '6';
        strain = v.voidSuit;
        if (aces == 1 && v.agreed < v.voidSuit) strain = v.agreed;
        if (aces >= 2) {
            strain = kNotrumpLetter;
            g.newBidLevel = '1';
        }
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
}

void voidShowingReply(char agreed, std::int32_t aces, char voidSuit, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '6';
    if (isSuitLetter(agreed) && agreed < voidSuit) {
        // Six of the agreed suit, below the void.
        strain = agreed;
    } else if (agreed == voidSuit || !isSuitLetter(agreed) || aces != 2) {
        // Six of the void.
        strain = voidSuit;
    } else {
        // Two aces and a void below the agreed suit: 5NT.
        strain = kNotrumpLetter;
        g.newBidLevel = '1';
    }
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

void gerberReply(char& strain) {
    AGlobal& g = sharedGlobal();
    resetOurSlamAskState();
    g.newBidLevel = '4';
    const bool keyCards = ourConvention("myRKCF");
    const char agreed = ourHighestSuitBid();
    if (keyCards && isSuitLetter(agreed) && ourSideBidStayman()) {
        // 2. Key cards, with a suit agreed after Stayman.
        answerKeyCardGerber(strain);
    } else if (keyCards && ourStage() >= 3 && agreed == kNoStrain) {
        // 3. Key cards with no suit agreed.
        answerGerber(strain);
    } else {
        // 4. Aces by steps at the four level.
        strain = stepFor(kGerberSteps, countAndStoreAcesOrKings(kAce));
    }
}

char unbidFourCardSuit() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const CallChars last = ourLastBidCopy();
    char found = kUnset;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const char letter = strainChar(suit);
        if (!currentSuitHasFour()) continue;
        if (letter == ourSavedCallA(kCallStrain) || letter == ourSavedCallE(kCallStrain) ||
            letter == last[kCallStrain] || letter == ourSavedCallD(kCallStrain)) {
            continue;
        }
        found = letter;
    }
    g.curSuit = saved;
    return found;
}

void makeAceReplyCall(char strain) {
    AGlobal& g = sharedGlobal();
    // No strain and no double to close: the seat passes rather than make no call at all.
    if (strain == kNoStrain && !g.keepContractMark && g.actingLetter != g.doublerLetter &&
        !g.doubleMark) {
        g.keepContractMark = 1;
    }
    makeCall(strain);
}
