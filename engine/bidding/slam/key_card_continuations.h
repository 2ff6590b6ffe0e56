// The steps after a Roman Key Card answer: the asker's reading of partner's key cards, the
// queen ask and its answer, and the call of a seat whose partner has just answered or signed
// off in the conversation. Each acts for the acting seat; the agreed suit is the highest suit
// our side has named, and partner's answer is the strain of our side's last call. Where no
// level is named the caller's newBidLevel stands ('1', the cheapest level).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Partner's key cards from the recorded answer code, resolving 0-or-3 and 1-or-4 by our own
// key cards (or, after partner's notrump, by our aces): code 2 or 5 is taken as it stands;
// any other code gives 0.
std::int32_t partnerKeyCardsFromAnswer();

// Answers partner's queen ask: with the trump queen (or extra trump length) two steps above
// the current call, without it the next suit above; the step is recorded in slamAskState
// unless there is none ('b'). Gives the strain and writes it to `strain`.
char answerQueenAsk(char& strain);

// The asker with the trump queen bids six of the agreed suit and ends the conversation;
// without it asks for the queen with the next step that is not the agreed suit. Either way
// the turn is decided.
void askForQueenOrBidSix(Flag& decided, char& strain);

// The call of a seat whose partner has answered a control ask or a queen ask, answered with
// 5NT for kings, or signed off in the agreed suit: a step, a small or grand slam, or a pass
// (`passDecided` set, the contract standing).
void continueAfterKeyCardAnswer(Flag& passDecided, char& strain);
