// A test of the first call over the opponents' notrump auction after their Stayman.
#pragma once

// The opponents have asked with Stayman, their notrump stands as their saved call, and the
// current call is in a suit other than their first, of which the acting seat holds no card.
bool voidInTheirStaymanReply();
