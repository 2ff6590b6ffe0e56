// Reading PBN games (Portable Bridge Notation) for tests that replay deals: the tags, the deal,
// the auction section and the play section of each game, checked as they are read. Damaged
// text (a tag cut short, a deal that is not four hands of thirteen, a call or card that is no
// call or card, a trick without four columns) is an error with the line it was found on.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

struct PbnGameRecord {
    std::map<std::string, std::string> tags;
    Seat dealer = kNoSeat;
    bool nsVulnerable = false;
    bool ewVulnerable = false;
    std::string deal;  // the Deal tag as written
    DealTable hands{};
    // The contract: level 0 for "Pass"; strain 'c', 'd', 'h', 's', 't'; factor 1, 2 or 4.
    int level = 0;
    char strain = ' ';
    int factor = 1;
    Seat declarer = kNoSeat;
    int result = -1;  // the tricks declarer took; -1 when the tag is empty
    // The calls from the dealer, as the record keeps them: "1h", "2t", "P", "Db", "RD"; an "AP"
    // is read as the passes that end the auction.
    std::vector<std::string> auction;
    // The tricks, each in the columns of the play section: the opening leader's first, then
    // clockwise; a card as "SA", "HT"; "-" for a card not played.
    Seat openingLeader = kNoSeat;
    std::vector<std::array<std::string, 4>> tricks;
};

struct PbnReading {
    std::vector<PbnGameRecord> games;
    std::string error;  // empty when every game was read whole
};

PbnReading readPbnGames(std::string_view text);

// The column of the play section that holds the seat's cards (0 for the opening leader's, then
// clockwise); -1 for a seat outside 1..4.
int pbnPlayColumn(Seat openingLeader, Seat seat);
