// Ace and key-card asks by the user: South's Blackwood 4NT, Gerber 4C and Roman Key Card
// conversation recorded so that North's slam rules find it as if a computer seat had made the
// calls: North-South's slam-ask state, the aces or kings shown, the key-card record
// (slamAskState) and the asker marks (auctionLetterPair: [1] Gerber, [2] Blackwood).
#pragma once

// Records the user's 4NT or 4C as an ask, `strain` being a saved call's strain: the alert, South
// as the Blackwood or the Gerber asker (the latter suspending the slam switches under
// Blackwood), game forcing, the strong-bid mark and the agreed suit. Nothing for another level
// or call, or for a strain argument that is no strain.
void recordUserFourLevelAsk(char strain);

// Moves North-South's slam-ask state one step, '0' to '4'; at '1' it first records the count the
// user's answer shows. Any other state is left.
void advanceUserAskState();

// The count the user's answer shows: kings under Blackwood (clubs 0 to spades 3), aces under
// Gerber (diamonds 0 to notrump 3).
void recordUserAnswerCount();

// Under Roman Key Card: South's sign-off in the agreed suit, South's step after partner's
// key-card answer, South's control ask at the cheapest level, or the key cards South holds
// after the king step.
void recordUserKeyCardFollowUp();
