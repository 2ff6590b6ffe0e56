// The call of a seat whose side has made one call while the opponents bid too: the opening
// filters, the rules over their notrump, and the raises, support, new suits and strong hands
// over their suit.
#pragma once

// Makes the call, or passes with keepContractMark set. After a bid `strain` holds its strain
// letter; after a double it is left as it was (or 't' for a lead-directing double). In a few
// auctions no call is made and neither mark is left: the caller goes on with its own rules.
void contestedSecondCallRules(char& strain);
