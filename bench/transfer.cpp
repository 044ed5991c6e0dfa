// Reads and writes a full radio through a pseudo-terminal against the virtual radio, paced at
// 9600 baud and unpaced, and compares the paced times with the line's own floor: the bytes
// actually exchanged at 10 bits a byte, requests and replies in turn.
#include "link/QtSerialLine.h"
#include "link/Transfer.h"
#include "radio/DemoRadio.h"
#include "radio/PtyRadio.h"
#include "radio/VirtualRadio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cstdio>

using namespace veltramo;

namespace {

// Declines every retry and password question, and when the transfer ends records whether it
// succeeded and quits the loop that run waits in.
struct QuietPrompts : TransferPrompts {
    QEventLoop loop;
    bool success = false;
    bool askRetry() override { return false; }
    bool askPassword() override { return false; }
    void notify(const Notice &) override {}
    void progress(int) override {}
    void setCaption(const QString &) override {}
    void restoreCaption() override {}
    void finished(TransferMode, bool ok) override
    {
        success = ok;
        loop.quit();
    }
};

// One timed transfer: ms is wall time from start to finished, bytes counts both directions on the
// pseudo-terminal, exchanges the requests the virtual radio received.
struct Result {
    bool ok = false;
    double ms = 0;
    qint64 bytes = 0;
    int exchanges = 0;
};

// Runs one read or write against a fresh virtual radio holding demo memory; baud 0 is the unpaced
// case. If the pseudo-terminal cannot open, a default Result comes back, not ok and with zero
// bytes.
Result run(ProgramState &state, int baud, TransferMode mode)
{
    VirtualRadio radio;
    radio.memory = demoMemory(2);
    PtyRadio pty(radio, baud);
    QString reason;
    if (!pty.open(&reason)) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(reason));
        return {};
    }
    pty.start();
    state.port = pty.path();
    QuietPrompts prompts;
    QtSerialLine line;
    Transfer transfer(state, line, prompts);
    // With searching switched off, the transfer uses only the pseudo-terminal's path set above.
    transfer.setSearchEnabled(false);
    QElapsedTimer clock;
    clock.start();
    // The loop runs only when the transfer started, and QuietPrompts::finished quits it.
    const bool opened = mode == TransferMode::Read ? transfer.runRead() : transfer.runWrite();
    if (opened)
        prompts.loop.exec();
    Result r;
    r.ms = clock.nsecsElapsed() / 1e6;
    pty.stop();
    r.ok = opened && prompts.success;
    r.bytes = pty.bytesIn() + pty.bytesOut();
    r.exchanges = int(radio.requests.size());
    return r;
}

// Sorts its own copy and takes the middle element, index 2 for the five runs used here; it needs
// at least one value.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProgramState state;
    fillDemoImage(state); // something to write until the first read replaces it

    std::printf("transfer benchmark: full read (64 x 64 bytes) and write (165 x 16 bytes) over a pseudo-terminal\n");
    // Both ends wake once per byte; on a busy machine their scheduling shows in the figures.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readLine().constData());
    std::printf("\n");
    std::printf("paced at 9600 baud (10 bits a byte):\n");
    // Read runs first, so the write that follows sends whatever the read left in state.
    for (TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        const Result r = run(state, 9600, mode);
        // Bytes exchanged at 10 bits each over 9600 bits a second: 4800 bytes, for example, give a
        // floor of 5000 ms.
        const double floorMs = r.bytes * 10.0 / 9600.0 * 1000.0;
        // The per-exchange figure spreads the time above the floor over the radio's requests, and
        // is 0 when there were none.
        std::printf("  %-5s %s  bytes %5lld  measured %8.1f ms  floor %8.1f ms  measured/floor %.3f"
                    "  (%.2f ms above the floor per exchange, %d exchanges)\n",
                    mode == TransferMode::Read ? "read" : "write", r.ok ? "ok    " : "FAILED", r.bytes, r.ms, floorMs,
                    floorMs > 0 ? r.ms / floorMs : 0.0, r.exchanges ? (r.ms - floorMs) / r.exchanges : 0.0,
                    r.exchanges);
    }
    std::printf("\nunpaced (median of 5):\n");
    for (TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        std::vector<double> times;
        bool ok = true;
        // Each run builds a new radio and pseudo-terminal. One failure marks the mode FAILED, but
        // its time still counts toward the median and the best.
        for (int i = 0; i < 5; ++i) {
            const Result r = run(state, 0, mode);
            ok = ok && r.ok;
            times.push_back(r.ms);
        }
        std::printf("  %-5s %s  median %7.1f ms  best %7.1f ms\n", mode == TransferMode::Read ? "read" : "write",
                    ok ? "ok    " : "FAILED", median(times), *std::min_element(times.begin(), times.end()));
    }
    return 0;
}
