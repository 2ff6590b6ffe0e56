// What the main window asks of the two controllers that share its content: the bidding-box
// controller (the bidding box and the auction grid, shown in the bidding view) and the
// play-phase controller (the table view with the four hands and the trick pile). Each
// controller implements its interface and is given to the main window controller, which
// hosts its views; both live as long as the main window.
#pragma once

class BidStatusView;
class HandView;
class QWidget;

class BiddingBoxController {
public:
    virtual ~BiddingBoxController() = default;

    // The bidding box, placed in the bidding view (hidden when Visual Bidding is off).
    virtual QWidget* bidButtonsView() = 0;
    // The auction grid beside it.
    virtual QWidget* bidStatusView() = 0;
    // Shows the auction of the record in the grid.
    virtual void populateBidStatusViewDataSource(bool animate) = 0;
    // The bidding box back to its state at the start of an auction.
    virtual void resetBidButtonController() = 0;
    // Explains the conventional call that holds the user's prompt.
    virtual void PlayBidAlert() = 0;
    // All four seats have passed: the pass-out sheet.
    virtual void allPositionsPassedAlert() {}
    // The small grids of the board-review window and the bid-review panel, which the
    // controller refills with the auction; refreshSmallBidViews() refills them at once.
    virtual void setReviewGrids(BidStatusView* reviewBoard, BidStatusView* reviewBids) {
        (void)reviewBoard;
        (void)reviewBids;
    }
    virtual void refreshSmallBidViews() {}
};

class PlayTableController {
public:
    virtual ~PlayTableController() = default;

    // The table view shown during the play.
    virtual QWidget* tableView() = 0;
    // Prepares the table for the contract (wires the hands by dummy and declarer).
    virtual void viewWillAppear(bool animated) = 0;
    virtual void flashGameMsg(bool flash) = 0;
    // The seat marks and the hands' places for the seat to move.
    virtual void setPositionOnScreen() = 0;
    // Empties the trick pile.
    virtual void resetDiscardPile() = 0;
    virtual HandView* topHandView() = 0;
    virtual HandView* bottomHandView() = 0;
    virtual HandView* leftHandView() = 0;
    virtual HandView* rightHandView() = 0;
    // The penalty pile's card view.
    virtual QWidget* revokedCardView() = 0;
    // The table waits for a card of the user's: no trick waits to be gathered, no card is in
    // the air, and the seat to move is one the user plays.
    virtual bool waitsForUsersCard() const = 0;
    // A typed opening lead that the leader does not hold was refused: no card is led and no
    // move is pending until the next one, a hint or another typed card.
    virtual bool openingLeadLeftOpen() const { return false; }
};
