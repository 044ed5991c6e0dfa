// 1000 undoable channel edits: the time one edit takes to become an undo step, the time of undo and
// redo, and the memory the bounded stack holds (snapshots of the 8.5 KB image).
#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Document.h"
#include "ui/shell/EditHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace veltramo;

namespace {

// Resident memory in KB, from /proc (0 where there is none).
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kEdits = 1000;
    ProgramState state;
    state.appDir = QStringLiteral("/nonexistent-veltramo-app"); // the built-in defaults, no templates
    ResetToDefaults(state);
    ui::EditHistory history(state);

    const long before = residentKb();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kEdits; ++i) {
        const int channel = 1 + i % 100;
        ApplyChannelEdit(state, channel + 1, kFieldRx, QString::number(400 + (i % 640) * 0.125, 'f', 3));
        history.record({});
    }
    const qint64 editNs = clock.nsecsElapsed();
    const long after = residentKb();
    const int steps = history.stack().count();

    clock.restart();
    while (history.stack().canUndo())
        history.stack().undo();
    const qint64 undoNs = clock.nsecsElapsed();
    clock.restart();
    while (history.stack().canRedo())
        history.stack().redo();
    const qint64 redoNs = clock.nsecsElapsed();

    const double snapshotKb = double(sizeof(RadioImage)) / 1024.0;
    std::printf("edits recorded:        %d (stack keeps %d steps)\n", kEdits, steps);
    std::printf("edit + step:           %.1f us per edit\n", editNs / 1000.0 / kEdits);
    std::printf("undo:                  %.1f us per step (%d steps)\n", undoNs / 1000.0 / steps, steps);
    std::printf("redo:                  %.1f us per step\n", redoNs / 1000.0 / steps);
    std::printf("image snapshot:        %.1f KB in memory (%d bytes in a data file)\n", snapshotKb, kImageSize);
    std::printf("stack, computed:       %.0f KB (two snapshots a step)\n", 2 * snapshotKb * steps);
    std::printf("resident growth:       %ld KB\n", after - before);
    return 0;
}
