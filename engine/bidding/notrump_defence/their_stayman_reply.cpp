/*
 * Answers one yes-or-no question from the shared auction records and the acting hand, changing
 * neither.
 */
#include "engine/bidding/notrump_defence/their_stayman_reply.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

bool voidInTheirStaymanReply() {
    const AGlobal& g = sharedGlobal();
    // The suit test comes before lengthOf, so notrump never reaches the card count.
    return theirSideBidStayman() && isSuitLetter(g.callStrain) &&
           g.callStrain != theirSavedCallA(kCallStrain) &&
           theirSavedCallE(kCallStrain) == kNotrumpLetter && lengthOf(g.callStrain) == 0;
}
