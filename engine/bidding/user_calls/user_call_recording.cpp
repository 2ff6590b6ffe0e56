#include "engine/bidding/user_calls/user_call_recording.h"

#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

using Call = UserCallRecord;

// The side's records as the agreed-suit rules name them.
struct AgreedSuitInputs {
    char askState;  // the side's slam-ask state
    Call lastBid;   // LB
    Call savedA;
    Call savedD;
    Call savedE;
    Call savedF;
    Call lastCall;  // LC
    std::int32_t stage;
    char user;  // the user's strain
};

AgreedSuitInputs readAgreedSuitInputs() {
    const CallChars lastBid = ourLastBidCopy();
    return {ourSlamAskState(),
            {lastBid[kCallLevel], lastBid[kCallStrain], lastBid[kCallLetter]},
            readUserCallRecord(ourSavedCallA),
            readUserCallRecord(ourSavedCallD),
            readUserCallRecord(ourSavedCallE),
            readUserCallRecord(ourSavedCallF),
            readUserCallRecord(ourLastCall),
            ourStage(),
            sharedGlobal().userCallStrain};
}

// The side agrees on a strain: the agreed suit rises to it (notrump names no suit).
void agreeOn(char strain) {
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
}

// Rule 1: with a suit agreed, only a return to partner's suit at the sixth call, with the
// opponents silent and no ask or cue bid on the way, changes it (to partner's suit).
void reconsiderAgreedSuit(const AgreedSuitInputs& in) {
    const Call& lb = in.lastBid;
    if (in.stage == 6 && lb.by == partnerLetter() && in.user == lb.strain &&
        theirLastBid(kCallLetter) == kUnset && noAskerMarked() && !sideCueBidMade()) {
        raiseOurHighestSuitBid(kNoStrain);
        agreeOn(lb.strain);
    }
}

// Rule 5: the user's bid is natural rather than an ask. A suit is natural under Blackwood;
// under Gerber anything is, except the 4C that asks for aces.
bool userCallIsNatural(const AgreedSuitInputs& in) {
    if (ourConvention("myBlackWoodF") && isSuitLetter(in.user)) return true;
    if (ourConvention("myGerberF"))
        return !(userBidIs('4', kClubLetter) && userFourClubsIsGerber());
    return false;
}

// Rules 3 to 7, once no suit is agreed and the user has not bid the opponents' suit. Each
// rule that applies ends the rules.
void agreeAfterUserCall(AgreedSuitInputs in) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    // Rule 3. At the fourth call after our own rebid: the user's return to saved call D's suit.
    if (in.stage == 4 && in.lastBid.by == in.savedA.by) {
        if (in.lastCall.strain != kNotrumpLetter && in.savedD.strain == in.user) {
            agreeOn(in.savedD.strain);
        }
        return;
    }
    // Our last bid of 2C is an artificial start: it names no suit for the rules below.
    if (in.lastBid.level == '2' && in.lastBid.strain == kClubLetter) in.lastBid.strain = kUnset;
    // Rule 4. After South's own last bid: the user supports a suit partner has shown.
    if (in.lastBid.by == me && in.user != kUnset) {
        const bool savedESuit = in.askState == kUnset && in.user == in.savedE.strain;
        const bool partnersSavedA = in.user == in.savedA.strain && in.savedA.by != in.lastBid.by &&
                                    !isDoubledMark(in.savedA.by);
        const bool partnersLastCall = in.user == in.lastCall.strain && in.lastCall.by != me &&
                                      in.lastCall.strain != in.lastBid.strain;
        if (savedESuit || partnersSavedA || partnersLastCall) agreeOn(in.user);
        return;
    }
    // Rule 6. The user's call asks for aces (or is no suit): the suit the ask implies.
    if (!userCallIsNatural(in)) {
        if (in.stage == 2 && in.savedA.strain == kNotrumpLetter && g.auctionFlagB &&
            in.savedD.level == '3' && in.savedD.strain == kDiamondLetter &&
            ourConvention("myBlackWoodF") && userBidIs('4', kNotrumpLetter) &&
            !ourConvention("myMajOnly")) {
            agreeOn(kDiamondLetter);
        } else if (in.stage == 3 && in.savedD.by != in.lastBid.by &&
                   in.lastBid.strain != kNotrumpLetter && g.auctionLetterPair[2] == me) {
            agreeOn(in.lastBid.strain);
        }
        return;
    }
    // Rule 7. A natural bid with no slam conversation running.
    if (in.askState != kUnset) return;
    // After our jump and the suspended slam switches, 3NT and a Gerber start: saved call E's suit.
    if (in.stage == 6 && ourConvention("myGerberF") && in.savedD.level == '1' &&
        ourSideMadeJumpBid() && g.conventionsSaved && in.savedF.level == '3' &&
        in.savedF.strain == kNotrumpLetter) {
        agreeOn(in.savedE.strain);
        return;
    }
    // A raise of our last bid, a return to saved call D's suit at another level, or support
    // for partner's last call.
    const bool raisesLastBid = in.user == in.lastBid.strain;
    const bool backToSavedD = in.user == in.savedD.strain && g.userCallLevel != in.savedD.level &&
                              in.user != theirLastBidStrain();
    const bool supportsLastCall = in.user == in.lastCall.strain &&
                                  in.lastCall.strain != in.savedA.strain && in.lastCall.by != me;
    if (raisesLastBid || backToSavedD || supportsLastCall) agreeOn(in.user);
}

}  // namespace

void saveUserCallAsSavedCallA() {
    AGlobal& g = sharedGlobal();
    CallChars* savedA = sideMember(ourSide(), &AGlobal::nsSavedCallA, &AGlobal::ewSavedCallA);
    if (savedA == nullptr) return;
    (*savedA)[kCallLevel] = g.userCallLevel;
    (*savedA)[kCallStrain] = g.userCallStrain;
    (*savedA)[kCallLetter] = g.userCallMark;
}

char setNotrumpResponseCodeFromLastBid() {
    const char level = ourLastBidCopy()[kCallLevel];
    if (level >= '1' && level <= '3') sharedGlobal().notrumpResponseCode = level - '0';
    return level;
}

void markUserTransferCall() {
    AGlobal& g = sharedGlobal();
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    // A transfer the bidding rules already took as natural is no transfer.
    if (g.auctionFlagB) return;
    raiseAlert(g.alertTransfB, kAlertTransferBid);
    g.auctionFlagC = 1;
    recordContractAsSideBid();
    saveContract();
    // Over an opponent's double the transfer's meaning is a matter for the manual.
    if (anOpponentHasDoubled()) raiseAlert(g.alertConsultM, kAlertConsultManual);
}

bool markUserTwoOverOne() {
    const AGlobal& g = sharedGlobal();
    const char ours = ourLastBidCopy()[kCallStrain];
    if (!isSuitLetter(ours) || g.userCallStrain >= ours || g.userCallLevel != '2') return false;
    setOurTwoOverOne();
    return true;
}

void recordUserBidAsSideBid() {
    AGlobal& g = sharedGlobal();
    saveContract();
    // South's pass is no bid of the side.
    if (g.actingLetter == 'S' && g.userCallStrain == kPassMark) return;
    recordContractAsSideBid();
    g.lastCallerLetter = g.actingLetter;
    recordAgreedSuitAfterUserCall();
}

void recordAgreedSuitAfterUserCall() {
    const AgreedSuitInputs in = readAgreedSuitInputs();
    // Rule 1. A suit is agreed already.
    if (ourHighestSuitBid() != kNoStrain) {
        reconsiderAgreedSuit(in);
        return;
    }
    // Rule 2. The user's bid in the opponents' suit agrees nothing.
    if (in.user == theirLastBidStrain()) return;
    agreeAfterUserCall(in);
    // Rule 8. Notrump is no agreed suit.
    if (ourHighestSuitBid() == kNotrumpLetter) raiseOurHighestSuitBid(kNoStrain);
}
