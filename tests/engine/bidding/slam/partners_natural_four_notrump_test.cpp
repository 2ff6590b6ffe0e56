#include <string>
#include <vector>

#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

// Whole deals bid by the engine at every seat, as the self-play driver replays them: partner's
// 4NT that no rule put on record as his ace ask (a raise of our notrump, a notrump over their
// call, his notrump again after our strong 2C) gets no Blackwood step answer from the reply
// rules of the third, fifth and seventh calls.
using PartnersNaturalFourNotrumpTest = RecordTest;

TEST_F(PartnersNaturalFourNotrumpTest, GetsNoStepAnswer) {
    const std::vector<ReplayedAuctionRow> rows = {
        {"204 and 10b: West's natural 4NT over East's 2NT after his club two-over-one; "
         "East accepts with 5NT, no 5D step",
         {"--deal", "N:T32.K9872.QT6.54 K865.QT.AK72.J73 J4.J543.J843.A82 AQ97.A6.95.KQT96",
          "--dealer", "E", "--vul", "NS", "--below-the-line", "100,70,0:0,60,0",
          "--engine-south"},
         "1d P 2c P 2t P 4t P 5t P 6t P P P"},
        {"10b: West's natural 4NT over East's 2NT after his two-over-one in hearts; East "
         "accepts with 5NT, no 5H step",
         {"--deal", "N:9543.KQ8.T82.J62 A8762.AT4.73.KQ8 KT.J2.J965.T7543 QJ.97653.AKQ4.A9",
          "--dealer", "N", "--vul", "none", "--engine-south"},
         "P 1s P 2h P 2t P 4t P 5t P 6t P P P"},
        {"204: West's 4NT raise of East's 2NT rebid is passed, no 5D step",
         {"--deal", "N:732.T74.974.A865 Q.J932.AKQ5.KQ74 T985.K86.J863.JT AKJ64.AQ5.T2.932",
          "--dealer", "E", "--vul", "NS", "--below-the-line", "120,30,0:0,0,0", "--engine-south"},
         "1d P 1s P 2t P 4t P P P"},
        {"1 (third call): North's 4NT over West's 3NT is passed by South, no 5C step",
         {"--deal", "N:AK43.A7.K83.AJ92 6.JT85.AQT765.T7 J97.642.J2.Q8643 QT852.KQ93.94.K5",
          "--dealer", "E", "--vul", "none", "--engine-south"},
         "P P 1s Db 3d P 3t 4t P P P"},
        {"7 (seventh call): West's 4NT, his notrump again after East's strong 2C with no ace "
         "ask on record, is not answered by steps; East bids his clubs, not a 6S answer that "
         "West took to 7D off the ace of hearts",
         {"--deal", "N:AKQ42.Q43.T54.73 .7.AKQ98763.AKJT J976.AKJT6.J2.Q9 T853.9852..86542",
          "--dealer", "E", "--vul", "NS", "--below-the-line", "120,0,0:60,0,0",
          "--engine-south", "--plain"},
         "2c P 2d P 3d P 3t P 4d P 4t P 5c P P P"},
    };
    expectReplayedAuctions(rows);
}

// Later calls of the same whole deals after a 4NT that asks nothing: no grand slam off an ace,
// and a natural notrump bid at the standing level.
TEST_F(PartnersNaturalFourNotrumpTest, LaterCallsAfterANaturalFourNotrump) {
    const std::vector<ReplayedAuctionRow> rows = {
        {"rule 14: East's 4NT after West's strong 2C and his 4D jump shift places the contract "
         "(no ace, no cue bid, a king); over East's 6D, after the 5S cue bid, West finds the "
         "small slam reached and passes rather than go on to seven off the ace of hearts",
         {"--deal",
          "N:T93.AKJT62.32.62 82.97.8.KQT97543 J7654.843.T5.AJ8 AKQ.Q5.AKQJ9764.", "--dealer",
          "S", "--vul", "both", "--below-the-line", "100,0,0:0,120,0", "--engine-south",
          "--plain"},
         "P 2c P 3c P 4d P 4t P 5s P 6d P P P"},
        {"standing level: South's pass left the four level its rules had tried; West's "
         "Lebensohl rule R4 (20 HCP, balanced, hearts stopped, three spades) bids notrump at the "
         "level of East's 3S: 3NT, not a 4NT that asks nothing and that East would pass",
         {"--deal", "N:863.KJ9875.42.T4 QJT52.32.J53.965 97.A6.KQT98.QJ82 AK4.QT4.A76.AK73",
          "--dealer", "S", "--vul", "EW", "--below-the-line", "90,0,0:120,0,0",
          "--engine-south", "--plain"},
         "1d Db 1h 1s 2c 2t 3h 3s P 3t P P P"},
        {"rule 20b: North's 4NT over South's 4D jump shift places the contract; South cue-bids "
         "5C and over North's 5D sign-off bids the small slam, not seven off the ace of hearts: "
         "his singleton heart controls the second round only",
         {"--deal", "N:KQ984.KJ93.5.764 AJ5.QT854.T2.985 .2.AKQJ973.AQT32 T7632.A76.864.KJ",
          "--dealer", "S", "--vul", "none", "--conventions",
          "american,15-17,landy,weak-twos,herbert:american,16-18,no-defence,strong-twos,gerber,"
          "herbert"},
         "2c P 2s P 4d P 4t P 5c P 5d P 6d P P P"},
    };
    expectReplayedAuctions(rows);
}

}  // namespace
