// The score sheet's figures and captions, read from the record: each side's points above the
// line (one item a line, in the order scored, up to three columns of twelve), the trick scores
// below the line (the three games of the rubber, or the four deals of a Chicago set, deal by
// deal on their own lines), the final totals once the rubber or the set is over, and the four
// caption lines that comment on the deal with the sounds that go with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui_logic {

// The four caption lines and the sounds to play with them ("YouWin", "YouLose", "AllRight").
struct WinText {
    std::array<std::string, 4> lines;
    std::vector<std::string> sounds;
};

// The captions of the deal just scored. The rubber's tie is told when both final totals are
// filled in and equal. Clears rubberTotalsEqual, as showing the sheet does. A board played
// without scoring stays unscored while its sheet is shown, so that "Continue" puts back the
// rubber it interrupted and "Rebid" or "Replay Cards" do not score it; its captions are empty,
// since a board that scores nothing has no winner.
WinText composeWinText();

// One side's figures as the sheet's fields show them.
struct SideFigures {
    int entryCount = 0;                       // items above the line
    std::array<std::string, 3> above;         // items 1-12, 13-24, 25 on; one per line
    std::array<std::string, 3> belowRubber;   // games 1, 2, 3 of the rubber (Chicago: 1 empty)
    std::string belowChicago;                 // the Chicago deals, each on its deal's line
    std::string total;                        // the final total, empty until there is one
};

// side kNorthSouth or kEastWest.
SideFigures sideFigures(int side);

// "%i\n" for a value above 0, else "".
std::string checkScoreForZeroValue(std::int32_t value);

// The columns above the line for a count of items: how many, and their left edges on the
// sheet (North-South's side of the centre line, or East-West's). Empty beyond 36 items: the
// layout stays as it was.
struct AboveColumns {
    int count = 0;
    std::array<double, 3> left{};
};
AboveColumns aboveColumns(int side, int entries, bool chicagoSheet);

}  // namespace ui_logic
