/*
 * Converts the FleetSync own fleet and ID, and the cells of the fleet table, between numbers,
 * shown texts and stored offsets. It also keeps the fleet list packed in creation order. While a
 * cell is typed, each key goes through FleetEditorKeyChar. The finished text goes through
 * CommitFleetCell, and SetFleetRow then stores it by way of FleetStoredValue. FleetCellText turns
 * a stored value back into cell text.
 */
#include "features/FleetSync.h"

#include "data/Numeric.h"

namespace veltramo {

void StoreOwnFleet(FleetSyncBlock &b, std::optional<int> fleet)
{
    // A blank fleet clears the ID too, so an ID is never kept without a fleet.
    if (!fleet) {
        b.OwnFleet = kNoOwnFleet;
        b.OwnId = 0;
        return;
    }
    if (b.OwnId == 0)
        b.OwnId = 1; // the ID list leaves its blank entry for ID 1000
    // Numbers outside 100..349 are clamped first; e.g. fleet 120 stores 21.
    b.OwnFleet = qint16(qBound(kFleetLow, *fleet, kFleetHigh) - kFleetOffset);
}

void StoreOwnId(FleetSyncBlock &b, std::optional<int> id)
{
    if (!id) {
        b.OwnId = 0;
        // A blank ID leaves the fleet as it is.
        return;
    }
    if (b.OwnFleet == kNoOwnFleet)
        b.OwnFleet = 1; // the fleet list leaves its blank entry for fleet 100
    // E.g. ID 1000 stores 1, and ID 4999 stores 4000.
    b.OwnId = qBound(kIdLow, *id, kIdHigh) - kIdOffset;
}

QString FleetCellText(int column, qint32 stored, const QString &allText)
{
    // 255 and 0 are tested before any offset is added, because they stand for an empty cell and
    // "All" rather than for numbers.
    if (stored == kFleetNone)
        return QString();
    if (stored == kFleetAll)
        return allText;
    return QString::number(stored + (column == kFleetColumn ? kFleetOffset : kIdOffset));
}

QString CommitFleetCell(int column, const QString &typed, const QString &allText)
{
    const QString t = typed.trimmed();
    // The letter alone, the current language's word and the English "All" each commit as the
    // current language's word.
    if (t == QLatin1String("A") || t == allText || t == QLatin1String(kAllText))
        return allText;
    // Empty or non-numeric text is returned as typed. FleetStoredValue later stores such text as
    // empty.
    if (t.isEmpty() || !isNumeric(t))
        return t;
    // The value is cut toward zero before clamping, so "150.9" commits as "150".
    const int n = int(numericValue(t));
    return column == kFleetColumn ? QString::number(qBound(kFleetLow, n, kFleetHigh))
                                  : QString::number(qBound(kIdLow, n, kIdHigh));
}

qint32 FleetStoredValue(int column, const QString &cellText, const QString &allText)
{
    if (cellText == allText || cellText == QLatin1String(kAllText))
        return kFleetAll;
    if (!isNumeric(cellText))
        return kFleetNone;
    // E.g. fleet "349" stores 250, and ID "1000" stores 1.
    return qint32(numericValue(cellText)) - (column == kFleetColumn ? kFleetOffset : kIdOffset);
}

void SetFleetRow(RadioImage &image, int row, const QString &fleetCell, const QString &idCell, const QString &allText)
{
    int slot = findFleetSlot(image, row);
    // An unknown row takes the slot after the used ones and raises the count.
    if (slot == 0) {
        const int used = image.usedFleet();
        if (used >= kFleetSlots)
            return; // eight rows, eight slots: only a damaged count gets here
        image.fleetCount = qint16(used + 1);
        slot = used + 1;
    }
    // Both cells are written on every call, so an empty cell stores 255 instead of keeping its old
    // value.
    FleetEntry &e = image.fleet[slot - 1];
    e.row = qint16(row);
    e.fleet = qint16(FleetStoredValue(kFleetColumn, fleetCell, allText));
    e.id = FleetStoredValue(kIdColumn, idCell, allText);
}

void DeleteFleetRow(RadioImage &image, int row)
{
    const int slot = findFleetSlot(image, row);
    if (slot == 0)
        return;
    const int used = image.usedFleet();
    // The later entries move up one slot. The last old slot still holds a copy of the entry that
    // was last.
    for (int i = slot; i < used; ++i)
        image.fleet[i - 1] = image.fleet[i];
    image.fleetCount = qint16(used - 1);
}

QChar FleetEditorKeyChar(QChar c, int column, const QString &text, const QString &unselected)
{
    const char16_t u = c.unicode();
    // Control characters such as backspace pass through untouched, so the editing keys keep
    // working.
    if (u < 32 || u == 127)
        return c;
    const bool digit = u >= '0' && u <= '9';
    const bool letterA = u == 'a' || u == 'A';
    if (!digit && !letterA)
        return {};
    const bool allSelected = unselected.isEmpty();
    const QString t = text.trimmed();
    // A cell whose text starts with a non-digit holds "All". It can only be typed over when its
    // whole text is selected.
    const bool holdsAll = !t.isEmpty() && !t.at(0).isDigit(); // "A" or "All" in either language
    if (holdsAll && !allSelected)
        return {};
    // "A" is accepted only into an empty cell or over a selected "All", and is always given in
    // upper case.
    if (letterA)
        return t.isEmpty() || holdsAll ? QChar(u'A') : QChar();
    // A digit is refused once the part that stays already has 3 characters in the fleet column or
    // 4 in the ID column. E.g. in the fleet column, a digit can still be typed into "12" with
    // nothing selected, but not into "123".
    const int maxDigits = column == kFleetColumn ? 3 : 4;
    if (unselected.size() >= maxDigits)
        return {};
    return c;
}

} // namespace veltramo
