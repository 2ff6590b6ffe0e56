// The recording shapes the readers of the user's later calls share: South marked as the
// Blackwood or the Gerber asker, South's answer to partner's ace ask, and South's 5NT grand-slam
// force.
//
// Asker marks live in auctionLetterPair: [1] the Gerber asker (whose ask suspends the side's
// slam switches under Blackwood), [2] the Blackwood asker.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// South asked with Blackwood.
void markUserBlackwoodAsker();
// South asked with Gerber; under Blackwood the side's slam switches are suspended for the
// conversation.
void markUserGerberAsker();

// The user answers partner's ace ask, `ask` being the saved call that holds partner's ask: at
// the four level, no cue bid made, our last bid not in notrump. Partner's 4NT under Blackwood or
// 4C under Gerber (without splinters) is answered by a suit, or by notrump at the four level
// under Gerber (at the five level without it); the answer is read as the count it shows and the
// side's ask state starts again at '0'.
void applyUserAnswerToAceAsk(const UserCallSnapshot& s, const CallChars& ask);

// The user's 5NT grand-slam force: beyond the Basic level, nothing asked, neither the previous
// bid nor our last bid in notrump. South is noted as the forcing seat with the alert; with no
// suit named yet `raiseStrain` becomes the agreed suit.
void recordUserGrandSlamForce(const UserCallSnapshot& s, char raiseStrain);
