// A fixture for the fifth call's secondary rules: the position is placed as for the main rules
// (South holds the hand with North as partner, our side's records and the opponents' last bid
// written from short texts such as "1hN"), and the rule set or one of its groups runs on the
// working values read as the rule set's entry reads them.
#pragma once

#include <string>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/bidding/fifth_call/fifth_call_secondary_rules.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

class FifthCallSecondaryTest : public FifthCallMainTest {
public:
    using Group = void (*)(FifthCallSecondaryContext&);

    // What the rules did: the call South made ("" none), the two flags, and whether a rule
    // fired (always false through the entry, which keeps no such mark).
    struct Result {
        std::string call;
        bool decided = false;
        bool passWanted = false;
        bool ended = false;
    };

    Result runGroup(Group group) {
        Flag decided = 0;
        Flag passWanted = 0;
        FifthCallSecondaryContext ctx(decided, passWanted);
        readSecondaryWorkingValues(ctx);
        group(ctx);
        return {madeCall(), decided != 0, passWanted != 0, ctx.ended};
    }

    Result runEntry() {
        Flag decided = 0;
        Flag passWanted = 0;
        fifthCallSecondaryRules(decided, passWanted);
        return {madeCall(), decided != 0, passWanted != 0, false};
    }
};
