#include "engine/bidding/slam/answer_in_unnamed_suit.h"

#include <cstddef>
#include <vector>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

bool isSuitBid(const CallString& call) {
    return call.size() == 2 && call[0] >= '1' && call[0] <= '7' && isSuitLetter(call[1]);
}

// Partner's five-level suit bid straight over our 4NT, the opponents passing both.
bool fiveLevelSuitOverOurFourNotrump() {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myBlackWoodF")) return false;
    // The acting seat calls next: his 4NT is four calls back, partner's answer two.
    const std::vector<CallString>& calls = g.auctionHistory;
    const std::size_t count = calls.size();
    if (count < 4 || calls[count - 1] != "P" || calls[count - 3] != "P" ||
        calls[count - 4] != "4t") {
        return false;
    }
    const CallString& answer = calls[count - 2];
    return answer.size() == 2 && answer[0] == '5' && isSuitLetter(answer[1]);
}

}  // namespace

bool answerToOurFourNotrumpAsk() {
    const AGlobal& g = sharedGlobal();
    // The 4NT asked for aces: the acting seat is the last seat recorded as asking with it. A
    // 4NT that shows two suits or asks partner to choose a strain is no ask and is not
    // recorded so; partner's five-level bid over it is his choice, not an answer.
    return isSeatLetter(g.actingLetter) && g.auctionLetterPair[2] == g.actingLetter &&
           fiveLevelSuitOverOurFourNotrump();
}

char suitOverAnswerInUnnamedSuit(std::int32_t sideAces) {
    const AGlobal& g = sharedGlobal();
    // Only an answer to our 4NT ask is taken out: over a 4NT the rules did not record as an ask
    // (for two suits, or asking partner to choose his minor) partner's five-level bid is his
    // choice of strain, and it stands.
    if (!answerToOurFourNotrumpAsk()) return kNoStrain;
    // Our side's calls are two, four, six ... back.
    const std::vector<CallString>& calls = g.auctionHistory;
    const std::size_t count = calls.size();
    const CallString& answer = calls[count - 2];
    char firstHeld = kNoStrain;
    bool namedOne = false;
    for (std::size_t i = count % 2; i + 4 <= count; i += 2) {
        if (!isSuitBid(calls[i])) continue;
        if (calls[i][1] == answer[1]) return kNoStrain;
        namedOne = true;
        if (firstHeld == kNoStrain && lengthOf(calls[i][1]) >= 3 &&
            !opponentsBidSuitFirst(calls[i][1])) {
            firstHeld = calls[i][1];
        }
    }
    // At most one ace missing, counting his own and those partner's answer showed; never
    // unless the answer was recorded as one (the slam-ask state '0').
    const bool oneAceMissingAtMost = ourSlamAskState() == '0' && aceCount() + sideAces >= 3;
    if (firstHeld == kNoStrain && namedOne) {
        // No three cards in any suit our side named: the asker's own suit of six or more, one
        // the opponents have not bid, at the cheapest level; at the six level only with at
        // most one ace missing.
        const std::int32_t longest = longestSuit();
        const char own = longest > 0 ? strainChar(longest) : kNoStrain;
        // Partner's answer in it leaves the side in the asker's own long suit: it stands.
        if (!isSuitLetter(own) || own == answer[1] || longestSuitLength() < 6) {
            return kNoStrain;
        }
        for (std::size_t i = (count + 1) % 2; i + 1 < count; i += 2) {
            if (isSuitBid(calls[i]) && calls[i][1] == own) return kNoStrain;
        }
        if (own < answer[1] && !oneAceMissingAtMost) return kNoStrain;
        return own;
    }
    if (firstHeld == kNoStrain) return kNoStrain;
    // Below the answer's suit our suit is a slam bid: made only with at most one ace missing.
    // Above it, a sign-off at the five level.
    if (firstHeld < answer[1] && !oneAceMissingAtMost) return kNoStrain;
    return firstHeld;
}

char takeOurSuitOverAnswerInUnnamedSuit(std::int32_t sideAces) {
    const char suit = suitOverAnswerInUnnamedSuit(sideAces);
    if (suit == kNoStrain) return kNoStrain;
    sharedGlobal().keepContractMark = 0;
    endSlamConversationWithOurContract();
    return suit;
}

bool bidOurSuitInsteadOfPass(const AGlobal& beforeRoutine) {
    AGlobal& g = sharedGlobal();
    const AGlobal afterPass = g;
    // The turn again from the record as the stage routine found it, the hand read as a stage
    // routine reads it.
    g = beforeRoutine;
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    std::int32_t sideAces = 0;
    storedAceCountOfSide(sideAces);
    const char suit = takeOurSuitOverAnswerInUnnamedSuit(sideAces);
    if (suit == kNoStrain) {
        g = afterPass;
        return false;
    }
    decision_trace::note("answer to our 4NT in a suit we never named: our suit, not the pass");
    g.newBidLevel = '1';
    makeCall(suit);
    // A fault the stage routine met on its way to the pass (a call it could not make) stays
    // reported: our suit takes back the pass, it does not mend the routine.
    if (afterPass.logicErrorFlag) g.logicErrorFlag = 1;
    return true;
}
