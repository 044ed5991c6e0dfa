#pragma once

#include "data/RadioImage.h"

#include <QChar>
#include <QString>

#include <optional>

namespace veltramo {

// Fleets 100..349 are stored as fleet - 99, IDs 1000..4999 as ID - 999.
inline constexpr int kFleetLow = 100, kFleetHigh = 349, kFleetOffset = 99;
inline constexpr int kIdLow = 1000, kIdHigh = 4999, kIdOffset = 999;
inline constexpr int kNoOwnFleet = 255; // OwnFleet when the own fleet is blank
inline constexpr int kFleetAll = 0;     // "All" in the fleet table
inline constexpr int kFleetNone = 255;  // an empty cell in the fleet table
inline constexpr int kFleetColumn = 1, kIdColumn = 2;
inline constexpr char kAllText[] = "All";

// Own fleet and ID; nullopt is the blank entry. Choosing a number on one side while the other is
// blank picks that side's first number, so both are either set or the fleet is blank.
void StoreOwnFleet(FleetSyncBlock &block, std::optional<int> fleet);
void StoreOwnId(FleetSyncBlock &block, std::optional<int> id);

// Text a fleet table value shows in its column: "" for none, "All" (in `allText`) for 0, else the number.
QString FleetCellText(int column, qint32 stored, const QString &allText);
// The committed form of a typed cell: "A" -> "All", numbers clamped into the column's range.
// `allText` is "All" in the current language; a cell already showing it stays as it is.
QString CommitFleetCell(int column, const QString &typed, const QString &allText);
// Stored value of a committed cell: "All" -> 0, a number -> number minus the column's offset.
qint32 FleetStoredValue(int column, const QString &cellText, const QString &allText);

// Fleet table edits, entries kept in creation order: the row's entry is updated or appended
// with both cells' values; DeleteFleetRow removes it and moves later entries up.
void SetFleetRow(RadioImage &image, int row, const QString &fleetCell, const QString &idCell, const QString &allText);
void DeleteFleetRow(RadioImage &image, int row);

// Key rule of the cell editor for one typed character, given the editor's text and the part of
// it that is not selected (what stays after the character replaces the selection).
QChar FleetEditorKeyChar(QChar c, int column, const QString &text, const QString &unselected);

} // namespace veltramo
