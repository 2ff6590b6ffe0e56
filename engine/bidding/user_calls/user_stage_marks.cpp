/*
 * Writes South's slam-asking steps into the shared auction state, where the later rules for the
 * user's calls read them.
 */
#include "engine/bidding/user_calls/user_stage_marks.h"

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/user_calls/user_ask_answers.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

constexpr std::size_t kGerberAsker = 1;
constexpr std::size_t kBlackwoodAsker = 2;

}  // namespace


void markUserBlackwoodAsker() {
    // Rules 25 and 32 of the third call run only while this slot is kNoStrain, so the mark keeps
    // them from reading the same 4NT again.
    sharedGlobal().auctionLetterPair[kBlackwoodAsker] = 'S';
}

void markUserGerberAsker() {
    sharedGlobal().auctionLetterPair[kGerberAsker] = 'S';
    if (ourConvention("myBlackWoodF")) suspendConventionSwitches();
}

void applyUserAnswerToAceAsk(const UserCallSnapshot& s, const CallChars& ask) {
    // A call not recorded as an answer leaves the ask state untouched.
    if (recordUserAnswerToAsk(s, ask, true)) resetOurSlamAskState();
}

void recordUserGrandSlamForce(const UserCallSnapshot& s, char raiseStrain) {
    AGlobal& g = sharedGlobal();
    // contractCall must still hold the bid before the user's, so this runs before the call is
    // saved as the contract; 5NT over 4NT stops here.
    if (g.levelBasic || s.askState != kUnset || g.contractCall[kCallStrain] == kNotrumpLetter ||
        !userBidIs('5', kNotrumpLetter) || s.ourLastBid[kCallStrain] == kNotrumpLetter) {
        return;
    }
    g.grandSlamForceLetter() = 'S';
    // A suit already agreed stands; otherwise, at the third call, 5NT over 3H agrees hearts.
    if (!s.suitNamed()) raiseOurHighestSuitBid(raiseStrain);
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
}
