// A data file of any bytes: opened, shown as the windows show it, compared and saved again.
#include "FuzzSupport.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "data/ImageJson.h"
#include "features/DtmfCode.h"

#include <QTemporaryDir>

using namespace veltramo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.dat"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ProgramState state;
    const RadioImage before = state.working;
    if (!openDocument(state, path)) {
        // A refused file leaves the document exactly as it was.
        if (!(state.working == before))
            __builtin_trap();
        return 0;
    }
    for (int i = 0; i < state.working.usedChannels(); ++i)
        for (int field = 1; field <= 17; ++field)
            FieldText(state, state.working.channels[i], field);
    StoredToDtmf(state.working.dtmf.DtmfBotCode);
    StoredToDtmf(state.working.callCode);
    imageToJson(state.working);
    if (!IsUnchanged(state))
        __builtin_trap(); // a file just opened is unmodified
    // The image as opened serialises back to exactly the bytes read.
    if (serialize(state.working) != QByteArray(reinterpret_cast<const char *>(data), kImageSize))
        __builtin_trap();
    return 0;
}
