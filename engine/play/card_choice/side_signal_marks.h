// The acting side's marks of the suits it has signalled in.
#pragma once

// Sets curSuit's byte in both of the acting side's blocks of seatSuitMarksC: North or South
// the first two blocks, East or West the last two. Nothing for a suit outside 1..4.
void markSuitSignalledBySide();
