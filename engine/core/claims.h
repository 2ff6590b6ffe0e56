// Claims, the hint request and the menu-enable table.
//
// The engine tells the interface which menu commands are available through menuEnabled, a
// table from a menu item's title to a flag; a title never written reads as disabled. The
// titles below are the link between the two and are written exactly as the menus show them.
#pragma once

#include <string_view>

namespace menu_title {
inline constexpr std::string_view kUndo = "Undo";
inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kClaim = "Claim...";
inline constexpr std::string_view kNewHand = "New Hand";
inline constexpr std::string_view kRebidHand = "Rebid Hand";
inline constexpr std::string_view kReplayCards = "Replay Cards";
inline constexpr std::string_view kReplaySavedHand = "Replay Saved Hand...";
inline constexpr std::string_view kPartnersHand = "Partner's Hand";
inline constexpr std::string_view kOpponentsHands = "Opponents' Hands";
inline constexpr std::string_view kReverseHands = "Reverse Hands";
inline constexpr std::string_view kFlipPositions = "Flip Positions";
inline constexpr std::string_view kReviewBids = "Review Bids";
inline constexpr std::string_view kPrintPreviousBoard = "Print Previous Board";
inline constexpr std::string_view kPrintReviewCurrentBoard = "Print/Review Current Board";
inline constexpr std::string_view kPrintReviewPreviousBoard = "Print/Review Previous Board";
inline constexpr std::string_view kPlayPreviousBoard = "Play Previous Board";
inline constexpr std::string_view kPlayReviewPreviousBoard = "Play/Review Previous Board";
inline constexpr std::string_view kSaveAHand = "Save a Hand...";
inline constexpr std::string_view kSaveHand = "Save Hand...";
inline constexpr std::string_view kOpenSavedHand = "Open Saved Hand...";
inline constexpr std::string_view kNewRubber = "New Rubber";
inline constexpr std::string_view kCurrentNsHand = "Current NS Hand";
inline constexpr std::string_view kCurrentEwHand = "Current EW Hand";
inline constexpr std::string_view kLastTrick = "Last Trick";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kCurrentScore = "Current Score";
inline constexpr std::string_view kForceLeadCard = "Force Lead Card...";
inline constexpr std::string_view kReviewTricks = "Review Tricks";
inline constexpr std::string_view kPrintTrickReview = "Print Trick Review";
}  // namespace menu_title

// Reads a menu item's flag; a title that was never written is disabled.
bool isMenuItemEnabled(std::string_view title);
// Writes a menu item's flag, creating its entry.
void setMenuItemEnabled(std::string_view title, bool enabled);

// Scores the hand at once after the user's claim; the claim sheet has set nsTricksWon to
// the tricks North-South take in all. The table is then held until the next hand.
void claimRemainingTricks();

// Takes back a hint once the user's card has completed the trick for North or South, and
// disables "Hint" in every case.
void hintRequest();

// True when the cursor seat is declarer: the partner of dummy.
bool isCurrentSeatDeclarer();
