/*
 * Checks which call competitiveResponseRules chooses for South's first bid, with table rows
 * grouped by the numbered rules they aim at. A row goes through check to run, which resets the
 * shared state, deals South's hand, replays the auction, applies the row's setup and compares the
 * text built by choose. Many rows come in pairs that keep the hand and change one switch, estimate
 * or opposing call, so the pair shows what that one condition decides. The last test calls choose
 * a second time on the board that run left behind.
 */
#include "engine/bidding/continuations/competitive_response_rules.h"

#include "tests/engine/bidding/continuations/competitive_response_fixture.h"

namespace {

// Two calls starting with dealer North bring the turn to South, so these four constants stand for
// partner's opening with East silent.
const std::vector<std::string_view> kOneClub{"1c", "P"};
const std::vector<std::string_view> kOneDiamond{"1d", "P"};
const std::vector<std::string_view> kOneHeart{"1h", "P"};
const std::vector<std::string_view> kOneSpade{"1s", "P"};

// South's pass before its side bid, as the passing rules note it.
void southPassedHand(AGlobal&) {
    // The mark goes to the seat that is acting in the shared state, which is South because run
    // calls actAs before it applies a row's setup. That is also why the parameter stays unnamed.
    markPassedHand();
}
void combinedNine(AGlobal& g) {
    // Replaces the sum that run has just formed from South's points plus 12. No hand could reach 9
    // that way, since the 12 alone is more, so the low estimate has to be written here.
    g.combinedPoints = 9;
}

// The entry: 1NT with a weak two-suiter opposite 1S, and the ranges outside the one-level group.
TEST_F(CompetitiveResponseTest, EntryAndTheOneLevelRange) {
    // The first two rows end in the same 1NT, and only the B suffix shows that the forcing version
    // was chosen. In the rule 2 row the setup lowers bidderPoints after run has formed
    // combinedPoints, so the combined figure still comes from the points before the change.
    check({
        {"weak 5-5 under 1S: 1NT", "2.KQJ76.QJ876.32", kNorth, kOneSpade, 1, "1t"},
        {"the same with forcing 1NT: group E's forcing 1NT", "2.KQJ76.QJ876.32", kNorth,
         kOneSpade, 1, "1t B", forcingNotrump},
        {"19 points: the one-level group is skipped, group E bids spades", "AKQ2.KQ2.AQ32.32",
         kNorth, kOneClub, 2, "1s B"},
        {"their two-level overcall: the group is skipped, group E bids spades", "KQ32.32.AQ32.K32",
         kNorth, {"1c", "2h"}, 3, "1s"},
        {"a tie for longest after their bid: the group ends, group E bids spades",
         "KQ32.32.AQ32.K32", kNorth, {"1c", "1h"}, 3, "1s"},
        {"a tie for longest unopposed: a new suit", "KQ32.32.AQ32.K32", kNorth, kOneClub, 3, "1s"},
        {"rule 2: 10 points, a heart void and six diamonds under 1H: 1NT", "K32..AQ7654.K432",
         kNorth, kOneHeart, 0, "1t", [](AGlobal& g) { g.bidderPoints = 10; }},
    });
}

// Rules 3 to 7: the opponents overcall in our longest suit.
TEST_F(CompetitiveResponseTest, TheirOvercallInOurLongSuit) {
    // A level of '1' is relative: "1s" over their one spade is a bid of two spades, and "1c" there
    // is a raise to three clubs or less, whatever is cheapest. The rule 5 and rule 6 hands differ
    // only in the heart ace or king, so 13 HCP gives the cue bid and 12 the raise. The trap pass
    // shows as "P" because the rules leave the pass request set and add no call to the auction.
    check({
        {"rule 3: five balanced hearts under their 1H: the trap pass", "K32.KQJ98.Q32.32",
         kNorth, {"1c", "1h"}, 2, "P"},
        {"rule 4: 3NT with their hearts held twice", "K32.AQJ9.K32.Q32", kNorth, {"1d", "1h"},
         3, "3t J"},
        {"rule 4: 2NT with their hearts held once", "K32.Q432.AK2.Q32", kNorth, {"1d", "1h"}, 3,
         "2t J"},
        {"rule 5: the cue bid with four clubs", "KQ432.A2.32.KJ32", kNorth, {"1c", "1s"}, 4,
         "1s F B"},
        {"rule 6: the raise with four clubs and less", "KQ432.K2.32.KJ32", kNorth, {"1c", "1s"},
         4, "1c"},
        {"rule 7: 15 points, two clubs, their spades stopped: 2NT", "KQ432.A32.KQ2.J2", kNorth,
         {"1c", "1s"}, 2, "2t J"},
    });
}

// Rules 8 to 15: minors and notrump.
TEST_F(CompetitiveResponseTest, MinorsAndNotrump) {
    // Rule 10 turns on a single point: Q, K, AQ and K make 14 HCP and give 2NT, while an ace in
    // place of the club king makes 15 and gives 3NT. The rule 8 and rule 14 rows share one hand,
    // so the forcing 1NT switch alone moves the answer from two diamonds to 2NT.
    check({
        {"rule 8: five diamonds under 1H: a new suit", "K32.32.AQ432.K32", kNorth, kOneHeart, 2,
         "1d 2/1"},
        {"rule 14: the same with forcing 1NT: 2NT", "K32.32.AQ432.K32", kNorth, kOneHeart, 2, "2t J",
         forcingNotrump},
        {"rule 9: four diamonds and three hearts: raise", "Q32.K32.AQ32.J32", kNorth, kOneHeart,
         3, "1h"},
        {"rule 10: balanced 14 opposite 1C: 2NT", "Q32.K32.AQ32.K32", kNorth, kOneClub, 3, "2t J"},
        {"rule 10: balanced 15: 3NT", "Q32.K32.AQ32.A32", kNorth, kOneClub, 3, "3t"},
        {"rule 10: 19 HCP and 18 points: the cheapest bid in the minor", "Q32.K32.AKQ2.AQ2",
         kNorth, kOneClub, 3, "1d B", [](AGlobal& g) { g.bidderPoints = 18; }},
        {"rule 11: two suits stopped opposite 1C: the other minor", "432.432.AKQ2.KQ2", kNorth,
         kOneClub, 3, "1d"},
        {"rule 11: opposite 1D: clubs", "432.432.KQ2.AKQ2", kNorth, kOneDiamond, 3, "1c"},
        {"rule 12: Acol 4-3-3-3 with 13: 3NT", "Q32.K32.AQ32.Q32", kNorth, kOneClub, 3, "3t",
         acol},
        {"rule 10 without Acol: 2NT", "Q32.K32.AQ32.Q32", kNorth, kOneClub, 3, "2t J"},
        {"rule 13: forcing 1NT with 12 and a good four diamonds", "J32.432.AKJ2.K32", kNorth,
         kOneHeart, 3, "1t B", forcingNotrump},
        {"rule 9 first without forcing 1NT: the raise", "J32.432.AKJ2.K32", kNorth,
         kOneHeart, 3, "1h"},
        // Spades go in at the one level over 1H: no two-over-one mark.
        {"rule 15: a weak four diamonds: the three spades with two honours", "KQ2.432.9876.AJ2",
         kNorth, kOneHeart, 3, "1s", combinedNine},
    });
}

// Rules 16 to 21: our longest suit.
TEST_F(CompetitiveResponseTest, OurLongestSuit) {
    // In the passed-hand row South deals, so four calls are needed before the turn comes back to
    // South, and the setup adds the passed-hand mark.
    check({
        {"rule 16: five hearts under 1S with 12: two hearts", "32.KQ432.K32.A32", kNorth,
         kOneSpade, 2, "1h 2/1"},
        {"rule 16: four hearts under 1S are not bid; group E raises", "432.KQ32.K32.A32", kNorth,
         kOneSpade, 3, "1s"},
        {"rule 17: passed hand, their spades stopped: 1NT", "K32.Q32.KJ32.Q32", kSouth,
         {"P", "P", "1c", "1s"}, 3, "1t", southPassedHand},
        {"rule 18: five diamonds under their spades: 1D", "32.J2.KQJ32.K432", kNorth,
         {"1c", "1s"}, 4, "1d"},
        {"rule 19: four spades over 1D", "KQ32.K32.432.A32", kNorth, kOneDiamond, 3, "1s"},
        {"rule 21: seven diamonds, 15 combined, small singleton spade: 5D", "2.32.AKQJ432.432",
         kNorth, kOneSpade, 1, "5d",
         [](AGlobal& g) {
             forcingNotrump(g);
             // Must follow run's own estimate, which would be far higher: the diamonds alone hold
             // 10 HCP, and partner is counted for 12.
             g.combinedPoints = 15;
         }},
        {"rule 21: 14 combined never bids five", "2.32.AKQJ432.432", kNorth, kOneSpade, 1, "1d 2/1",
         [](AGlobal& g) {
             forcingNotrump(g);
             // One point less than the row above with everything else equal, which fixes the
             // boundary: 15 jumps to five diamonds, 14 bids the cheapest diamonds.
             g.combinedPoints = 14;
         }},
    });
}

// Rules 23 to 26: unopposed, opposite partner's one-level opening.
TEST_F(CompetitiveResponseTest, UnopposedLastRules) {
    // Flag B does not depend on the forcing 1NT switch alone: the heart-void row expects it with
    // that switch left off.
    check({
        {"rule 23: five hearts under 1S: two hearts", "32.KQ432.K32.Q32", kNorth, kOneSpade, 2,
         "1h 2/1"},
        {"rule 24: with forcing 1NT and 10 HCP: 1NT", "32.KQ432.K32.Q32", kNorth, kOneSpade, 2,
         "1t B", forcingNotrump},
        {"rule 25: a heart void with 13 points or less: 1NT", "K432..KQ432.Q432", kNorth,
         kOneHeart, 0, "1t B", [](AGlobal& g) { g.bidderPoints = 12; }},
    });
}

void limitRaises(AGlobal& g) {
    // Sets the convention only, not its alert switch; the text that choose builds carries no
    // alerts.
    g.nsLmtR = 1;
}

// Rules B1 to B6: 1NT over their suit, a new suit with minor support, the limit-raise responses
// and the direct spade raise.
TEST_F(CompetitiveResponseTest, NotrumpMinorSupportAndLimitRaises) {
    // Both B1 rows expect "1t", yet the bids differ: the cheapest notrump is 1NT over one heart
    // and 2NT over two hearts. The B6 rows write no estimate, so their 20 is the hand's own 8
    // points plus partner's 12.
    check({
        {"B1: 10 points with their hearts stopped: 1NT", "432.KJ2.Q5432.K3", kNorth,
         {"1c", "1h"}, 2, "1t"},
        {"B1 never over their two-level bid; group G bids notrump", "432.KJ2.Q5432.K3", kNorth,
         {"1c", "2h"}, 2, "1t"},
        {"B2: four clubs and opening values over their 2S: our hearts", "2.AKJ432.32.K543",
         kNorth, {"1c", "2s"}, 4, "1h"},
        {"B3: limit raises, four hearts and a singleton: the ace ask", "2.KJ32.Q432.K432", kNorth,
         kOneHeart, 4, "4t B", [](AGlobal& g) { limitRaises(g); g.nsBlackwood = 1; g.combinedPoints = 15; }},
        {"B4: limit raises, four hearts, 15 combined: 3NT", "32.KJ32.Q32.K432", kNorth, kOneHeart,
         4, "3t B", [](AGlobal& g) { limitRaises(g); g.combinedPoints = 15; }},
        {"B4 not with Jacoby 2NT", "32.KJ32.Q32.K432", kNorth, kOneHeart, 4, "none",
         [](AGlobal& g) { limitRaises(g); g.nsJacoby2NT = 1; g.combinedPoints = 15; }},
        {"B5: limit raises, 20 HCP and two aces opposite 1C: 6NT", "AK2.K32.AQ32.KJ2", kNorth,
         kOneClub, 3, "6t", limitRaises},
        {"B6: four spades to the ace, 20 combined: three spades", "AJ32.K32.32.5432", kNorth,
         kOneSpade, 4, "3s"},
        {"B6 with limit raises: four spades", "AJ32.K32.32.5432", kNorth, kOneSpade, 4, "4s",
         limitRaises},
    });
}

void combined(AGlobal& g, int points) {
    // South's own points stay as they were, so rules that test the hand's strength still see the
    // real hand while the combined range is moved.
    g.combinedPoints = points;
}

// Rules H and C3 to C14: the raises with 11 or 12 combined.
TEST_F(CompetitiveResponseTest, InvitationalRaises) {
    // The first three rows move one hand through 11, 10 and 13 combined. A result of "none" means
    // that the rules cleared the pass request and chose nothing, which differs from the "P" of a
    // requested pass.
    check({
        {"four hearts, 11 combined: the simple raise", "32.KJ32.Q32.5432", kNorth, kOneHeart, 4,
         "1h", [](AGlobal& g) { combined(g, 11); }},
        {"10 combined: no invitational raise, the weak raise instead", "32.KJ32.Q32.5432", kNorth,
         kOneHeart, 4, "1h", [](AGlobal& g) { combined(g, 10); }},
        {"13 combined: the raise group is skipped", "32.KJ32.Q32.5432", kNorth, kOneHeart, 4,
         "none", [](AGlobal& g) { combined(g, 13); }},
        {"five hearts and 9 points: the simple raise comes first", "32.KJ432.Q32.432", kNorth,
         kOneHeart, 5, "1h", [](AGlobal& g) { combined(g, 12); }},
        {"the same with limit raises: game", "32.KJ432.Q32.432", kNorth, kOneHeart, 5, "4h",
         [](AGlobal& g) {
             limitRaises(g);
             // Kept at 12 as in the row before, so the limit-raise switch alone accounts for game
             // instead of the simple raise.
             combined(g, 12);
         }},
        {"limit raises, 11 HCP and four hearts: the jump to three", "Q32.KJ32.KQ2.432", kNorth,
         kOneHeart, 4, "3h",
         [](AGlobal& g) {
             limitRaises(g);
             // The hand's 11 HCP plus 12 would give 23 and miss the 11 to 12 range, so the
             // estimate is brought down.
             combined(g, 12);
         }},
        {"a weak hand with four hearts and five diamonds: the raise",
         "32.K432.Q5432.32", kNorth, kOneHeart, 4, "1h",
         [](AGlobal& g) {
             limitRaises(g);
             combined(g, 11);
         }},
        {"five diamonds opposite 1D: the minor raise rules", "32.432.KJ432.Q32", kNorth,
         kOneDiamond, 5, "1d", [](AGlobal& g) { combined(g, 11); }},
        {"four clubs opposite 1C: the raise group is skipped", "32.432.KJ32.Q432", kNorth,
         kOneClub, 4, "none", [](AGlobal& g) { combined(g, 11); }},
    });
}

// Rules D1 to D12: the penalty double, weak hands, two-suiters and the strong cue bid.
TEST_F(CompetitiveResponseTest, PenaltyDoubleWeakHandsAndCueBid) {
    // "Db" is read from the auction itself, because the double is made inside the rules, while
    // bids are only handed back. The D7 pair ends in the same one spade, and only flag B tells the
    // two routes apart.
    check({
        {"D1: their hearts are our equal long suit: double", "2.KJ876.AKQ76.32", kNorth,
         {"1c", "1h"}, 2, "Db"},
        {"D1 with negative doubles: the caller passes", "2.KJ876.AKQ76.32", kNorth, {"1c", "1h"},
         2, "P", [](AGlobal& g) { g.nsNegDbl = 1; }},
        {"D2: five hearts and a singleton, weak: game", "2.KJ432.Q5432.32", kNorth, kOneHeart, 5,
         "4h"},
        {"D3: five spades and three hearts: the heart raise", "KJ432.Q32.432.32", kNorth,
         kOneHeart, 3, "1h", [](AGlobal& g) { combined(g, 10); }},
        {"D3 with Acol: one spade", "KJ432.Q32.432.32", kNorth, kOneHeart, 3, "1s B",
         [](AGlobal& g) {
             acol(g);
             combined(g, 10);
         }},
        {"D4: three spades, weak: the single raise", "Q32.K32.Q432.432", kNorth, kOneSpade, 3, "1s",
         [](AGlobal& g) { combined(g, 10); }},
        {"D11: 18 HCP, four hearts, their spades: the cue bid", "A32.KQ32.AQ32.K2", kNorth,
         {"1h", "1s"}, 4, "1s F B"},
        {"D7: Acol, five spades over 1D: one spade", "KQJ32.432.32.543", kNorth, kOneDiamond, 2,
         "1s", acol},
        {"D7 not without Acol; group E bids the spades, forcing", "KQJ32.432.32.543", kNorth,
         kOneDiamond, 2, "1s B"},
        {"D9: Advanced, four hearts and 13 combined: the simple raise", "32.KJ32.Q32.5432", kNorth,
         kOneHeart, 4, "1h",
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             // With 13 the same hand gets no choice below the Advanced level, as the next row
             // shows, so the raise here comes from the level switch.
             combined(g, 13);
         }},
        {"D9 not below the Advanced level", "32.KJ32.Q32.5432", kNorth, kOneHeart, 4, "none",
         [](AGlobal& g) { combined(g, 13); }},
        {"D12: a poor six-card suit and no fit: the caller passes", "T98765.2.Q32.432", kNorth,
         kOneHeart, 1, "P"},
    });
}

// No rule runs once a call is chosen, but the pass request is always cleared.
TEST_F(CompetitiveResponseTest, DecidedOnEntryRunsNoRule) {
    // Run only for its effects: it sets up the board, the auction and South's turn, and its result
    // is not compared.
    run({"", "2.KQJ76.QJ876.32", kNorth, kOneSpade, 1, ""});
    // A marker level. A rule that chose a bid would be expected to overwrite it, and choose itself
    // presets the strain to 'b', which is no suit.
    g.newBidLevel = '4';
    // The second argument enters the rules with a call already chosen. Level and strain come back
    // untouched, and the missing suffixes show that no forcing, flag B, two-over-one or jump-shift
    // note was made.
    EXPECT_EQ(choose(1, 1), "4b");
    // choose sets the request to 1 before the call, so 0 proves that the rules cleared it even
    // though a call was already chosen.
    EXPECT_EQ(passAsked, 0);
}

}  // namespace
