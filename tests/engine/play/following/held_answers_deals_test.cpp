// Whole deals, bid and played by the self-play driver as the soak dealt them, in which a rule
// of the following tree or of the opening lead once decided a card the seat did not hold (which
// the exit guard then overruled): each row's seat now plays a card its rules chose from its own
// hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using HeldAnswersDeals = RecordTest;

TEST_F(HeldAnswersDeals, EveryCardDecidedIsOneTheSeatHolds) {
    const std::vector<ReplayedBoard> boards = {
        // 4H by South, trick 3: dummy leads the heart king, East has no trump left and no
        // heart. The no-trumps-left rule's card stays on the suit led (it names no card there),
        // and was kept when the later rules chose nothing; now the following tree's own steps
        // choose the discard.
        {"East without trumps, void in the hearts dummy leads: rule 3 keeps no card",
         {"--deal", "N:Q854.AKT76.97.Q9 KJ3.2.A653.65432 A6.543.KQJ8.AKT7 T972.QJ98.T42.J8",
          "--dealer", "W", "--vul", "NS", "--below-the-line", "120,0,0:40,90,0"}},
        // 2H by West, trick 12: dummy's club eight led, North void in clubs with the heart
        // queen over dummy's last trump, the jack. The last-trumps rule ruffs with the queen,
        // and the stage's later steps set the suit back to clubs under it.
        {"North's ruff with the master trump over dummy's last one stays a trump",
         {"--deal", "N:643.Q73.AKJ2.QJ7 7.KJ862.86.K9863 KJT8.T5.7543.AT5 AQ952.A94.QT9.42",
          "--dealer", "E", "--vul", "none", "--below-the-line", "0,0,0:40,0,0", "--conventions",
          "acol,12-14,transfers,weak-twos,gerber,benjamin:acol,12-14,transfers,weak-twos,gerber,"
          "herbert"}},
        // 3NT by South after 1NT 3NT, trick 4: East, void in the diamonds South runs, plans
        // West's hearts and throws the jack from J-6; the count rules after it set the suit
        // back to diamonds under the jack's index.
        {"East's discard from the planned suit stays in that suit",
         {"--deal", "N:A2.T84.KJ543.K95 984.QJ6.92.QJ432 QT63.K2.AQT8.A86 KJ75.A9753.76.T7",
          "--dealer", "S", "--vul", "none"}},
        // 2S by West, trick 9: dummy leads the club six, South void in clubs with the spade six
        // his one trump. The ruff's step that keeps partner's control with the second trump
        // (trumps still out) chose a second trump South does not hold; now he ruffs with the
        // six and wins the trick. East now answers West's 2s cue bid with 3c; the auction as
        // the soak bid it is given, so that the play reaches the same position.
        {"South with his single trump does not answer a second one under dummy's club lead",
         {"--deal", "N:AKJ874.74.AQ2.K7 T9.K.JT987.T9863 632.JT953.654.42 Q5.AQ862.K3.AQJ5",
          "--dealer", "E", "--vul", "NS", "--below-the-line", "120,0,0:40,0,0", "--conventions",
          "american,15-17,transfers,weak-twos,lebensohl,gerber:acol,15-17,astro,strong-twos,"
          "lebensohl", "--auction", "P P 1h 1s P P 2s P P P"}},
        // 4C by East, trick 11: East leads the diamond seven, South void in diamonds with the
        // club five his one trump. The ruff's second-trump step (against an over-ruff) chose a
        // second trump South does not hold; now he ruffs with the five.
        {"South ruffs with his single trump, not a second one he does not hold",
         {"--deal", "N:KQJ4.742.KQ.KJ97 5.A8.AT9762.A864 T6.QT65.J543.Q53 A98732.KJ93.8.T2",
          "--dealer", "S", "--vul", "both", "--below-the-line", "0,100,60:170,0,90"}},
        // 4S by North, trick 1: East's club jack, West's ace, North void in clubs with
        // diamonds K-8-5 opposite dummy's A-6-3. The first-trick rule throws the lowest card
        // of the ace-king suit, and the next steps set the suit back to clubs under it.
        {"North's first-trick discard from the ace-king suit stays in that suit",
         {"--deal", "N:AKJ987542.9.K85. T.AQJ5.QT92.JT64 Q3.KT76.A63.Q953 6.8432.J74.AK872",
          "--dealer", "W", "--vul", "none", "--below-the-line", "60,0,0:40,0,0"}},
        // 3NT by North, trick 6: dummy leads the heart three, West has no heart left. The
        // void rule plans his jack-headed diamonds and takes the lowest, and the cursor was
        // then put back on hearts under that card's index.
        {"West's discard from the jack-headed suit he plans stays in that suit",
         {"--deal", "N:K95.872.AK2.Q432 864.T65.98.KJT86 A7.KQJ3.Q654.A75 QJT32.A94.JT73.9",
          "--dealer", "W", "--vul", "EW", "--below-the-line", "0,90,0:120,0,0", "--conventions",
          "acol,15-17,no-defence,weak-twos:american,12-14,transfers,strong-twos,gerber,herbert"}},
        // 1NT by West, the opening lead: North holds hearts A-T-7-6 and clubs A-J-9-3 and the
        // spade J-T-6. The search for a touching major tripleton leaves spades as the suit, and
        // the pair's fourth best was then led from three spades; now the spade jack.
        {"North's lead from the touching spade tripleton is a card of three",
         {"--deal", "N:JT6.AT76.J9.AJ93 754.J2.AT54.Q642 K982.K53.Q863.85 AQ3.Q984.K72.KT7",
          "--dealer", "W", "--vul", "EW", "--below-the-line", "0,0,0:140,0,0", "--conventions",
          "acol,15-17,transfers,weak-twos,lebensohl,benjamin:acol,12-14,becker,weak-twos,"
          "lebensohl,herbert"}},
        // 3NT by West, the opening lead: North holds spades T-8-6-5-2 and clubs 9-7-5-3-2 and
        // the heart J-T-8. The long weak spades give way to the touching heart tripleton, which
        // was then led as a four-card suit (its fourth card); now the heart jack.
        {"North's lead from the heart tripleton he turns to from weak spades is a card of three",
         {"--deal", "N:T8652.JT8..97532 K97.Q65.Q853.QJ6 J3.A432.KT974.AT AQ4.K97.AJ62.K84",
          "--dealer", "W", "--vul", "none"}},
        // 3NT by North after East's weak 2S and South's 3S, the opening lead: East holds the
        // spade ace-jack sixth and the heart 6-4-2. Their 3S with his ace counts spades as bid,
        // so the three hearts are his longest suit; the rule for a weak three-card major then led
        // the fourth card of that long suit "instead", the same three hearts; now the heart four.
        // The simulated user bid South's 3S; the auction as the soak bid it is given.
        {"East's lead from three low hearts, his longest unbid suit, is a card of three",
         {"--deal", "N:K97.873.A8.K8643 AJ8643.642.J7.J7 Q.AKQT.9542.AQ95 T52.J95.KQT63.T2",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,0,0:150,0,0", "--auction",
          "2S 3S P 3NT P P P"}},
        // The same auction after North's pass (Chicago, the second deal): East holds the spade
        // ace-king sixth and the heart 9-5-2; now the heart five.
        {"East's lead from nine-high hearts, his longest unbid suit, is a card of three",
         {"--deal", "N:QJT4.AQ7.82.K732 AK8653.952.T9.64 97.K86.Q7653.AQJ 2.JT43.AKJ4.T985",
          "--dealer", "N", "--vul", "NS", "--below-the-line", "0,0,0:0,0,70", "--chicago-deal",
          "2", "--auction", "P 2S 3S P 3NT P P P"}},
        // 3NT by West, trick 2: North led the spade four, South won the ace over West's ten and
        // returns the three to West's bare queen. The notrump rule for a low opening lead from
        // the left plays the second card under the queen, which West does not hold.
        {"West's bare queen after the opening lead is played, not a second card",
         {"--deal", "N:K874.863.JT2.642 J2.QJT.Q8765.QJ7 A9653.754.A94.T5 QT.AK92.K3.AK983",
          "--dealer", "S", "--vul", "none", "--conventions",
          "acol,16-18,becker,strong-twos,lebensohl,gerber,benjamin:acol,15-17,astro,strong-twos,"
          "gerber,benjamin"}},
        // 3S by East, trick 9: North leads the spade queen, trumps drawn, East holds the
        // spade 9-8-5 and the heart J-5, his last side suit, which West's ace wins. The
        // end-of-hand rule for that side suit took its low heart while East could follow to
        // the trump led; now he follows with a spade.
        {"Declarer's low card of his last side suit waits while he can follow to the trump led",
         {"--deal", "N:QJ76.T97.T54.652 K9853.J5.732.AQ4 2.KQ64.86.KJT873 AT4.A832.AKQJ9.9",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,20,0:100,90,0"}},
        // 4S by South (Chicago, the fourth deal), trick 9: East leads the spade queen, South
        // holds the spade 8-4-3 and clubs 9-5, his last side suit, which dummy's jack wins:
        // the same rule took the club five; now South follows with a spade.
        {"Declarer follows to the trump led before the low club of his last side suit",
         {"--deal", "N:KT97.873.Q.KJ642 QJ5.Q654.A632.AT A8432.AKJ.K.Q953 6.T92.JT98754.87",
          "--dealer", "S", "--vul", "both", "--below-the-line", "0,0,0:0,0,100",
          "--chicago-deal", "4"}},
        // 6C by East, trick 4: dummy leads the club king, East's one club, the ace, gone at
        // trick 2. The slam rule for the top trump (ace and king between the hands) played a
        // club East no longer holds; now he discards.
        {"Declarer void in trumps discards on dummy's trump lead in a slam",
         {"--deal", "N:AT93.Q.83.JT8752 KQ.AKT743.A952.A 872.J965.JT64.94 J654.82.KQ7.KQ63",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,0,0:110,0,0"}},
        // 6S by South, tricks 3 and 4: South's single spade gone, dummy runs the ace and queen
        // of its A-K-Q-J trumps; the same rule, twice.
        {"Declarer with his single trump gone discards as dummy draws trumps in a slam",
         {"--deal", "N:AKQJ85.KJ52.K5.4 T6432.6.AT6.KT98 7.AQ3.QJ984.AQJ7 9.T9874.732.6532",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "70,0,0:100,0,0"}},
        // 3NT by South, tricks 2 to 4: dummy runs its diamonds, East void with the spade
        // K-Q-J-T-9-6-5. The rule for a signal from a solid suit chose the spade king, and the
        // cursor was then put back on the diamonds; now East throws the spade king.
        {"East void in dummy's suit signals with the top of his solid spades in 3NT",
         {"--deal", "N:A4.AQJ.JT97.T764 KQJT965.632..A95 73.85.AKQ85432.Q 82.KT974.6.KJ832",
          "--dealer", "S", "--vul", "none", "--conventions",
          "acol,16-18,transfers,strong-twos,lebensohl:acol,16-18,natural,weak-twos,gerber"}},
        // 3NT by West (Chicago, the third deal), trick 5: dummy leads the diamond jack, South
        // void with the heart K-Q-J-T-9-7-6: the same rule, now the heart king.
        {"South void in dummy's suit signals with the top of his solid hearts in 3NT",
         {"--deal", "N:AJT5..T98.J98742 73.A3.QJ7432.AK6 Q9842.KQJT976.5. K6.8542.AK6.QT53",
          "--dealer", "E", "--vul", "EW", "--below-the-line", "0,0,100:0,0,0",
          "--chicago-deal", "3"}},
        // 3NT by East (Chicago, the second deal), trick 9: East leads the heart queen, West's
        // dummy out of hearts. The rule for declarer's masters in the suit led and in his
        // planned suit played dummy's top heart; now dummy discards.
        {"Dummy void in the suit declarer's master leads discards, not a top card of it",
         {"--deal", "N:Q852.T5432.J72.K AKJ.AQJ6.QT8653. T63.87.A94.QT654 974.K9.K.AJ98732",
          "--dealer", "W", "--vul", "EW", "--below-the-line", "0,0,60:0,0,0", "--chicago-deal",
          "2", "--conventions",
          "american,12-14,becker,strong-twos,gerber:american,16-18,natural,strong-twos,gerber"}},
        // 6NT by West (Chicago, the first deal), trick 5: West leads the diamond queen, East's
        // dummy out of diamonds after the jack: the same rule, now dummy discards.
        {"Dummy void in the suit declarer's master leads in a slam discards",
         {"--deal", "N:KQ9875.52.T87.T8 JT63.J64.J.KJ743 .KT98.96532.Q965 A42.AQ73.AKQ4.A2",
          "--dealer", "E", "--vul", "none", "--chicago-deal", "1", "--conventions",
          "acol,16-18,dont,weak-twos,lebensohl,gerber,benjamin:acol,12-14,becker,strong-twos,"
          "lebensohl"}},
        // 6NT by North (Chicago, the first deal), trick 9: dummy South on lead after the
        // diamond ace, out of spades. The late slam rule for a long suit beside a solid one led
        // the second spade, a card dummy does not hold; now the later rules lead a diamond.
        {"Dummy out of the long suit beside the solid one does not lead its second card in a slam",
         {"--deal", "N:QT3.853.QJ3.KQ62 J87542.J.6.JT843 AK6.AKQ4.AK72.A5 9.T9762.T9854.97",
          "--dealer", "W", "--vul", "none", "--chicago-deal", "1", "--conventions",
          "american,16-18,cappelletti,strong-twos,gerber,herbert:acol,12-14,no-defence,"
          "strong-twos,lebensohl,gerber,benjamin", "--engine-south"}},
        // 3NT by North, trick 3: West leads the diamond two, North holds the diamond 9-7-5-4
        // and the club A-9-3 opposite dummy's seven clubs. The rule for declarer's long suit
        // with dummy at trick three played North's second club while he could follow to the
        // diamond; now he follows with a diamond.
        {"Declarer follows to the diamond led before his long suit with dummy at trick three",
         {"--deal", "N:KT85.AK.9754.A93 32.T876532.83.KJ Q97.J.AK.T876542 AJ64.Q94.QJT62.Q",
          "--dealer", "W", "--vul", "none", "--conventions",
          "american,16-18,cappelletti,strong-twos,herbert:acol,12-14,natural,weak-twos,lebensohl,"
          "benjamin"}},
        // 3NT by North, trick 6: dummy South on lead with the spade J-7-6-5-2 and the club A-Q-3,
        // masters in both, declarer's spade queen gone and the club A-K-Q dealt between them.
        // The rule for masters in both long suits led the top of the marked suit, one dummy
        // does not hold; now the later rules lead the spade jack, which wins the trick.
        {"Dummy with masters in its two long suits leads one of them, not the marked suit's top",
         {"--deal", "N:Q.AJT.KJT954.K76 93.KQ864.AQ763.J KJ7652.75.82.AQ3 AT84.932..T98542",
          "--dealer", "W", "--vul", "none", "--below-the-line", "0,0,0:70,0,0", "--conventions",
          "american,12-14,no-defence,strong-twos,lebensohl,gerber:american,16-18,no-defence,"
          "strong-twos,herbert", "--engine-south"}},
    };
    expectBoardsPlayClean(boards);
}

}  // namespace
