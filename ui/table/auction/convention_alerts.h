// Convention alerts: what the alert for the last call's conventional meanings says.
//
// The bidding rules and the reading of the user's calls raise alert flags in the record
// (callAlertFlags, alertAskerLetters). ChoseAlert names the pending conventions: the first
// title that holds, joined with "\n and " to the last other title that holds after it;
// getMyAnchor picks the help page to offer. The bidding-box controller shows the alert and
// then clears the flags (BidButtonsController::PlayBidAlert).
#pragma once

#include <QString>
#include <QStringList>

// The title for the pending flags, " " when none. Clears the Jump Shift flag when "Under Jump
// Shift" is also set (only the latter is shown).
QString ChoseAlert();

// The help anchor for the pending flags (for example "LmtRInfo"), empty when none has one.
QString getMyAnchor();

// True when the pending slam ask is read as Roman Key Card (Blackwood or Gerber); the acting
// seat is put back before it returns.
bool isRomanKeyCardAsk();

// Every help anchor the alerts can offer, each with a page of the help book.
QStringList conventionHelpAnchors();

// The text of the alert: the lead-in, two line breaks and the title.
QString conventionAlertMessage(const QString& title);
