#include "engine/bidding/user_calls/user_ask_answers.h"

#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/strain_letters.h"

bool recordUserAnswerToAsk(const UserCallSnapshot& s, const CallChars& ask, bool blackwoodCounts) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (ask[kCallLevel] != '4' || s.cueBidMade || s.ourLastBid[kCallStrain] == kNotrumpLetter ||
        !namesStrain(u)) {
        return false;
    }
    // 1. Which ask partner made: Blackwood 4NT, else Gerber 4C.
    const bool gerberOn = ourConvention("myGerberF");
    const bool blackwood =
        blackwoodCounts && ourConvention("myBlackWoodF") && ask[kCallStrain] == kNotrumpLetter;
    const bool gerber =
        !ourConvention("mySplinterF") && gerberOn && ask[kCallStrain] == kClubLetter;
    if (!blackwood && !gerber) return false;
    // 2. A suit answers; notrump answers at four under Gerber, at five without it.
    const bool notrumpAnswer = u == kNotrumpLetter && ((gerberOn && g.userCallLevel == '4') ||
                                                       (!gerberOn && g.userCallLevel == '5'));
    if (!isSuitLetter(u) && !notrumpAnswer) return false;
    // 3. The aces shown.
    interpretUserAceReply();
    return true;
}
