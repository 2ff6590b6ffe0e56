// The saved-hand file: one property-list dictionary per slot, "Saved Hand <n>.twhand" in the
// application-support folder.
//
// Writing turns a SavedHand into the dictionary and writes it atomically (a crash or a full
// disk leaves the old file whole). Reading is strict about what it accepts: each value must
// have its type and range, each hand thirteen card dictionaries, and the deal must be whole
// (ui_logic::savedHandFault); anything else is refused with the reason, and nothing of it
// reaches the game record.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

#include "ui/logic/saved_hand.h"

namespace saved_hand_file {

// "Saved Hand <slot>.twhand" in `folder`; empty when the folder is empty (no storage).
QString pathForSlot(const QString& folder, int slot);

QVariantMap toPropertyList(const ui_logic::SavedHand& hand);
// The saved hand in a property list read from a file, or nothing with `error` set.
std::optional<ui_logic::SavedHand> fromPropertyList(const QVariant& value, QString* error);

// Reads and checks the file; nothing (with `error` set) when it is missing, unreadable or
// refused.
std::optional<ui_logic::SavedHand> read(const QString& path, QString* error = nullptr);
// Reads the bytes of a file as read() does (for the fuzz bench and tests).
std::optional<ui_logic::SavedHand> parse(const QByteArray& bytes, QString* error = nullptr);
// The name stored in a slot's file, or nothing when the slot holds no hand that can be read.
std::optional<QString> savedName(const QString& path);
// Writes atomically, creating missing folders; false with `error` set when it failed.
bool write(const QString& path, const ui_logic::SavedHand& hand, QString* error = nullptr);

}  // namespace saved_hand_file
