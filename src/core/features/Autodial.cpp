/*
 * Applies one edit from the autodial grid to the image's autodial list, whose used entries stay
 * packed at the front in creation order.
 */
#include "features/Autodial.h"

#include "features/DtmfCode.h"

namespace veltramo {

void SetAutodial(RadioImage &image, int memoryNo, const QString &text)
{
    const int slot = findAutodialSlot(image, memoryNo); // 1-based, 0 = none
    if (slot > 0) {
        // Deleting shifts the later entries one slot up and lowers the count by one. The vacated
        // last slot still holds a copy of the entry that was last.
        if (text.isEmpty()) {
            const int used = image.usedAutodial();
            for (int i = slot; i < used; ++i)
                image.autodial[i - 1] = image.autodial[i];
            image.autodialCount = qint16(used - 1);
        } else {
            image.autodial[slot - 1].code.write(DtmfToStored(text));
        }
        return;
    }
    const int used = image.usedAutodial();
    if (used >= kAutodialSlots)
        return; // every slot is taken; the grid's nine rows never get here
    // A new entry takes the first free slot, directly after the used ones.
    AutodialEntry &e = image.autodial[used];
    e.memoryNo = qint16(memoryNo);
    e.code.write(DtmfToStored(text));
    image.autodialCount = qint16(used + 1);
}

} // namespace veltramo
