// The answers to partner's key-card asks and to an ace ask that an opponent has overcalled.
// Each answer counts the hand's aces (stored as the side's aces shown), leaves its level in
// newBidLevel ('1' the cheapest level the strain can be bid at) and its strain in `strain`;
// the caller makes the call. Key cards are the aces plus the king of the agreed suit (the
// highest suit our side has named).
#pragma once

#include <cstdint>

// The hand's key cards: its aces (stored as the side's aces shown) and the agreed suit's king.
std::int32_t countKeyCards();

// The ask is answered as if no opponent had called: partner's ask is the current call, the
// level is not Advanced (where an overcall of the ask is ignored), or 4NT stands doubled.
bool aceAskAnsweredAsUsual();

// Roman Key Card answer to partner's 4NT: 5C 0 or 3, 5D 1 or 4, 5H 2 or 5 without the trump
// queen, 5S 2 or 5 with it (or with extra trump length for it); a void outside partner's
// suits is shown at the six level, or by 5NT with two aces. Over an opponent's bid at the
// Advanced level the answer is the one over interference.
void answerRomanKeyCardAsk(char& strain);
// The answer when an opponent has bid over partner's ask: double with no ace (or all four),
// pass with one, the next suit above theirs with two, the suit two above with three.
// `strain` is 'b' for a double or a pass (the double is recorded here).
void answerAceAskOverInterference(char& strain);
// Key-card Gerber with a suit agreed after Stayman (level '4' set by the caller): 4D 0 or 3,
// 4H 1 or 4, 4S 2 or 5 without the trump queen, 4NT with it.
void answerKeyCardGerber(char& strain);
// Gerber with no suit agreed (level '4' set by the caller): 4D 0 or 3 aces, 4H 1 or 4, with
// two 4NT on 18 points or more and a long suit with an honour, else 4S.
void answerGerber(char& strain);

// The king answer under Roman Key Card (level '1', the cheapest, in newBidLevel; the kings
// stored as the side's kings shown): with the agreed suit and our last call the two majors,
// the step one above the current call with the trump queen and the next suit above it
// without; otherwise by kings (first or second card): 0 or 4 diamonds, 1 hearts, 2 spades,
// 3 notrump. The caller makes the call.
void answerKingAsk(char& strain);

// The asker reads partner's key-card answer from our side's last call and records its code in
// slamAskState.keyCardAnswer: clubs 0 (0 or 3 key cards), diamonds 1 (1 or 4), hearts or
// spades 2 (2 or 5). Notrump records 2 and six clubs 5, both read as 5 (five key cards or a
// six-level answer). Any other call records and gives 0.
std::int32_t readKeyCardAnswer();
