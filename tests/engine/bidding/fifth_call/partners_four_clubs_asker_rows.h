// The records that tell whether partner's 4c after our jump shift is his ace ask: the Gerber
// answer is due when partner is on record as the asker, as his Gerber ask, or as the user's 4c
// over a suit of ours is noted under Blackwood; his 4c on record as no ask gets none. Shared
// by the two rule sets that answer it.
#pragma once

#include <array>

struct PartnersFourClubsAskerRow {
    const char* why;
    char gerberAsker;  // the letters on record, 'b' none
    char blackwoodAsker;
    bool answered;
};

inline constexpr std::array<PartnersFourClubsAskerRow, 3> kPartnersFourClubsAskerRows = {{
    {"North on record as the Gerber asker", 'N', 'b', true},
    {"North's 4c noted as the Blackwood asker's, as the user's ask is", 'b', 'N', true},
    {"no asker on record: North raised our clubs", 'b', 'b', false},
}};
