/*
 * Converts the image to and from its byte form by walking the region table in one fixed order:
 * regions, then slots, then fields. serialize and deserialize therefore meet each field at the
 * same offset. Each field is copied by bytesOf or setBytes. The slot finders search only the used
 * part of each list, bounded by the clamped counts.
 */
#include "data/RadioImage.h"

#include "data/FieldTable.h"

namespace veltramo {

namespace {

// Linear search over the first `used` entries. It returns the 1-based slot so that 0 can mean "not
// found".
template <typename Slots, typename Key>
int findSlot(const Slots &entries, int used, Key key, int value)
{
    for (int i = 0; i < used; ++i)
        if (key(entries[i]) == value)
            return i + 1;
    return 0;
}

} // namespace

bool RadioImage::countsValid() const
{
    return channelCount >= 0 && channelCount <= kChannelSlots && autodialCount >= 0 &&
           autodialCount <= kAutodialSlots && testFreqCount >= 0 && testFreqCount <= kTestFreqSlots &&
           fleetCount >= 0 && fleetCount <= kFleetSlots;
}

QByteArray serialize(const RadioImage &image)
{
    QByteArray out;
    out.reserve(kImageSize);
    for (const RegionDef &r : imageRegions())
        for (int slot = 0; slot < r.slotCount; ++slot)
            for (const FieldDef &f : r.fields)
                out += bytesOf(f, recordOf(r, image, slot));
    // The field lengths of the region table must add up to exactly kImageSize.
    Q_ASSERT(out.size() == kImageSize);
    return out;
}

std::optional<RadioImage> deserialize(const QByteArray &bytes)
{
    if (bytes.size() != kImageSize)
        return std::nullopt;
    RadioImage image;
    qsizetype at = 0;
    for (const RegionDef &r : imageRegions())
        for (int slot = 0; slot < r.slotCount; ++slot)
            for (const FieldDef &f : r.fields) {
                // The offset advances by each field's length in the same nesting order serialize
                // writes in.
                setBytes(f, r.record(image, slot), bytes.mid(at, f.length));
                at += f.length;
            }
    return image;
}

int findAutodialSlot(const RadioImage &image, int memoryNo)
{
    return findSlot(
        image.autodial, image.usedAutodial(), [](auto &e) { return e.memoryNo; }, memoryNo);
}

int findFleetSlot(const RadioImage &image, int row)
{
    return findSlot(
        image.fleet, image.usedFleet(), [](auto &e) { return e.row; }, row);
}

int findChannelSlot(const RadioImage &image, int channelNo)
{
    // Subtracting 1 turns the 1-based slot into a 0-based index, and the not-found 0 into -1.
    return findSlot(
               image.channels, image.usedChannels(), [](auto &e) { return e.channelNo; }, channelNo) -
           1;
}

} // namespace veltramo
