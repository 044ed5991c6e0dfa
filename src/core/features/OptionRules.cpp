/*
 * Reads and stores the option window's fields in state.working through the field table. It also
 * holds the display rules the window's controls share: which list position a stored value shows,
 * which call response entries are offered, which PTT ID boxes are enabled, and which keys a DTMF
 * box accepts.
 */
#include "features/OptionRules.h"

#include "channels/ChannelTable.h"
#include "data/FieldTable.h"

namespace veltramo {

qint16 *OptionField(OptionBlock &b, int id)
{
    const FieldDef *f = optionFieldOfControl(id);
    return f && f->storage == Storage::I16 ? static_cast<qint16 *>(f->at(&b)) : nullptr;
}

qint16 OptionValue(const ProgramState &state, int id)
{
    if (id == opt::PowerSelect)
        return state.working.powerSelect;
    // The cast only lets this read share OptionField, and nothing is written through it. An
    // identifier without a numeric field reads 0.
    qint16 *f = OptionField(const_cast<OptionBlock &>(state.working.option), id);
    return f ? *f : 0;
}

void SaveOptFeat(ProgramState &state, int id, int value)
{
    if (id == opt::PowerSelect) {
        state.working.powerSelect = qint16(value);
        ApplyPowerSelect(state); // only acts on the 446 band when cleared
        return;
    }
    qint16 *f = OptionField(state.working.option, id);
    if (!f)
        return;
    *f = qint16(value);
    // This runs after the value is stored, so the recheck sees the new band extension value.
    if (id == opt::BandExt)
        RecheckChannelFrequencies(state);
}

void SaveOptFeatText(ProgramState &state, int id, const QString &text)
{
    const FieldDef *f = optionFieldOfControl(id);
    if (f && f->isText())
        setBytes(*f, &state.working.option, writeTextBytes(toFieldBytes(text), f->length, f->textEnd == TextEnd::Nul));
}

bool NotInComboList(int count, int index) { return index > count - 1; }

int OptionShowPosition(const ProgramState &state, int id, int count)
{
    int v = OptionValue(state, id);
    if (id == opt::VoicePrompt && v > 1)
        v = 1;
    if (id == opt::CallResponse && v > 5)
        v = 0;
    // Negative values and values past the last entry show position 0. For example, a stored 12 in
    // an 11-entry list shows the first entry.
    return v >= 0 && !NotInComboList(count, v) ? v : 0;
}

QVector<int> CallResponseOffered(int vibrationFlag)
{
    if (vibrationFlag == 1)
        return {0, 1, 2, 3, 4, 5};
    return {0, 2, 3};
}

int CallResponseShownPosition(int stored, int vibrationFlag)
{
    if (stored < 0 || stored > 5)
        stored = 0;
    // indexOf gives -1 for an entry that is not offered, and qMax turns that into 0. With flag 0,
    // a stored 4 shows Off and a stored 3 shows position 2.
    return qMax(0, int(CallResponseOffered(vibrationFlag).indexOf(stored)));
}

bool PttIdBoxesEnabled(int mode, bool *begin, bool *end)
{
    switch (mode) {
    case 0: *begin = true, *end = false; return true;
    case 1: *begin = false, *end = true; return true;
    case 2: *begin = true, *end = true; return true;
    default: return false;
    }
}

QChar DtmfKeyChar(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || u == '*' || u == '#' || (u >= 'A' && u <= 'D'))
        return c;
    if (u >= 'a' && u <= 'd')
        return c.toUpper();
    return {};
}

int KeyFunctionPosition(int stored) { return stored >= 0 && stored < kKeyFunctions ? stored : 0; }

} // namespace veltramo
