// Writes one document to eight virtual radios at once, each on its own pseudo-terminal paced at
// 9600 baud, and to one radio alone, and prints how much longer the eight take than the one. The
// radios work in parallel on the line, so the goal is a ratio within 1.1.
#include "link/GroupTransfer.h"
#include "link/QtSerialLine.h"
#include "radio/DemoRadio.h"
#include "radio/PtyRadio.h"
#include "radio/VirtualRadio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace veltramo;

namespace {

constexpr int kBaud = 9600;

struct Run {
    bool ok = false;
    double seconds = 0;
    double slowest = 0; // the slowest radio's own time
};

Run writeTo(ProgramState &state, int radios, bool verify)
{
    std::vector<std::unique_ptr<VirtualRadio>> memories;
    std::vector<std::unique_ptr<PtyRadio>> ptys;
    QStringList ports;
    for (int i = 0; i < radios; ++i) {
        memories.push_back(std::make_unique<VirtualRadio>());
        ptys.push_back(std::make_unique<PtyRadio>(*memories.back(), kBaud));
        QString reason;
        if (!ptys.back()->open(&reason)) {
            std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(reason));
            return {};
        }
        ptys.back()->start();
        ports << ptys.back()->path();
    }
    state.verifyAfterWrite = verify;
    GroupTransfer group(
        state, [](const QString &, QObject *owner) { return new QtSerialLine(owner); }, 0);
    QEventLoop loop;
    QObject::connect(&group, &GroupTransfer::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    group.start(ports, TransferMode::Write);
    if (group.running())
        loop.exec();
    Run r;
    r.seconds = clock.nsecsElapsed() / 1e9;
    r.ok = group.allSucceeded();
    for (int i = 0; i < group.size(); ++i)
        r.slowest = qMax(r.slowest, group.result(i).seconds);
    for (auto &p : ptys)
        p->stop();
    return r;
}

Run median(std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.seconds < b.seconds; });
    Run m = runs[runs.size() / 2];
    for (const Run &r : runs)
        m.ok = m.ok && r.ok;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProgramState state;
    fillDemoImage(state);

    std::printf("group write benchmark: one document to 1 and to 8 virtual radios at %d baud, each on its own "
                "pseudo-terminal\n",
                kBaud);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readLine().constData());
    // The median of three runs each, alternating, so that a busy moment of the machine weighs less.
    constexpr int kRuns = 3;
    for (bool verify : {false, true}) {
        std::vector<Run> ones, eights;
        for (int i = 0; i < kRuns; ++i) {
            ones.push_back(writeTo(state, 1, verify));
            eights.push_back(writeTo(state, 8, verify));
        }
        const Run one = median(ones);
        const Run eight = median(eights);
        std::printf("\n%s (median of %d):\n", verify ? "write with verify" : "write", kRuns);
        std::printf("  1 radio   %s  %6.2f s\n", one.ok ? "ok    " : "FAILED", one.seconds);
        std::printf("  8 radios  %s  %6.2f s  (slowest radio %6.2f s)\n", eight.ok ? "ok    " : "FAILED", eight.seconds,
                    eight.slowest);
        std::printf("  ratio 8/1  %.3f  (goal: within 1.1)\n", one.seconds > 0 ? eight.seconds / one.seconds : 0.0);
    }
    return 0;
}
