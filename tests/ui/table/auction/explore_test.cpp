/*
 * Prints how the shared auction record changes during fast play, a passed-out start and
 * step-by-step bidding, once for each dealer. The tests here make no checks of their own; their
 * result is the text on standard output. Each round starts a deal, queues answers for the alerts
 * to come, presses keys in the bidding box and dumps the record along the way.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "engine/core/global.h"
#include "engine/core/auction_loop.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/table/auction/bidding_box_fixture.h"

namespace {
void dump(const char* what) {
    AGlobal& g = sharedGlobal();
    QStringList calls;
    for (auto& c : g.auctionHistory) calls.append(QString::fromStdString(c));
    std::cout << what << ": [" << calls.join(",").toStdString() << "] next='" << g.nextBidderLetter
              << "' east=" << int(g.eastIsActing) << " over=" << int(g.auctionOverFlag)
              << " pc W" << g.westPassCount << " E" << g.eastPassCount << " N" << g.northPassCount
              << " S" << g.southPassCount << " bidder='" << g.callBidder << "' contract="
              << g.contractCall[1] << g.contractCall[2] << g.contractCall[3] << "\n";
}

class Explore : public BiddingBoxTest {};

TEST_F(Explore, FastPlayAllDealers) {
    for (Seat dealer : {kNorth, kEast, kSouth, kWest}) {
        std::cout << "---- FP dealer " << dealer << "\n";
        startDeal(dealer, true);
        dump("start");
        responder.acceptAlerts(5);
        press({"1", "\u2660", "Enter"});
        dump("after 1S");
        std::cout << "alerts: " << responder.alertMessages().join("|").toStdString() << "\n";
    }
}

TEST_F(Explore, FastPlayPassOut) {
    // The replacement must still call runComputerBids, or the computer seats would not call; the
    // dump after it shows the record at the end of each such run.
    box->setComputerBids([] { runComputerBids(); dump("  loop"); });
    for (Seat dealer : {kNorth, kEast, kSouth, kWest}) {
        std::cout << "---- FP passout dealer " << dealer << "\n";
        startDeal(dealer, true);
        responder.acceptAlerts(3);
        press({"Pass", "Enter"});
        dump("after P");
        clock.advance(0.1);
        std::cout << "alerts: " << responder.alertMessages().join("|").toStdString() << "\n";
    }
}

TEST_F(Explore, StepMode) {
    for (Seat dealer : {kNorth, kEast, kSouth, kWest}) {
        std::cout << "---- step dealer " << dealer << "\n";
        startDeal(dealer, false);
        dump("start");
        responder.acceptAlerts(20);
        // The limit of ten steps ends the round even if the auction does not.
        for (int i = 0; i < 10 && !sharedGlobal().auctionOverFlag; ++i) {
            AGlobal& g = sharedGlobal();
            // South is due when the next letter is blank or 'S', and also when it is 'E' while
            // eastIsActing is set.
            const bool south = g.nextBidderLetter == ' ' || g.nextBidderLetter == 'S' ||
                               (g.nextBidderLetter == 'E' && g.eastIsActing);
            // South bids only in the first two steps, so at step 0 he tries one spade and at step
            // 4 he passes, which lets the auction run out.
            if (south && i < 2) { press({"1", "\u2660", "Enter"}); dump("S 1S"); }
            else if (south) { press({"Pass", "Enter"}); dump("S P"); }
            else { press("Enter"); dump("Enter"); }
        }
        std::cout << "alerts: " << responder.alertMessages().join("|").toStdString() << "\n";
    }
}
}  // namespace
