// The group write window and the programming log window, against virtual radios on in-memory lines.
#include "support/FakeShell.h"

#include "link/MemoryLine.h"
#include "link/ProgrammingLog.h"
#include "radio/DemoRadio.h"
#include "radio/RadioLink.h"
#include "radio/VirtualRadio.h"
#include "ui/link/FrmGroupWrite.h"
#include "ui/link/FrmProgLog.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

using namespace veltramo;

namespace {

// One virtual radio on an in-memory line: the link joins the radio to the radio end of the pair.
// pair and radio are declared before link, so both are built before link's constructor uses them.
struct Radio {
    Radio() : link(radio, pair.radio()) {}
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link;
};

// Three ports, each with its own radio and a demo image to write. verifyAfterWrite is set so that
// every write is followed by a verify, which the log checks rely on.
struct Bench {
    test::FakeShell shell;
    std::map<QString, std::unique_ptr<Radio>> radios;
    QList<PortDescription> ports;

    Bench()
    {
        fillDemoImage(shell.state());
        shell.state().verifyAfterWrite = true;
        for (const char *name : {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"}) {
            radios[QLatin1String(name)] = std::make_unique<Radio>();
            ports << PortDescription{QLatin1String(name), QStringLiteral("USB serial"), {}, {}, {}};
        }
    }
    // The port lister returns the current ports list, so a test that edits ports sees the change
    // on the next refresh. The opener hands out the program end of the pair; radios.at throws for
    // a port that has no radio.
    std::unique_ptr<ui::FrmGroupWrite> window()
    {
        return std::make_unique<ui::FrmGroupWrite>(
            shell, nullptr, [this] { return ports; },
            [this](const QString &port, QObject *) -> SerialLine * { return &radios.at(port)->pair.program(); }, 30);
    }
};

template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// Rows without an item give an empty string, so the list keeps one entry per row.
QStringList column(QTableWidget *t, int col)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, col) ? t->item(r, col)->text() : QString());
    return out;
}

// Polls every 5 ms for up to 20 s and returns false if the group is still running after that.
bool waitIdle(ui::FrmGroupWrite &w)
{
    QElapsedTimer clock;
    clock.start();
    while (w.group().running() && clock.elapsed() < 20000)
        QTest::qWait(5);
    return !w.group().running();
}

} // namespace

class TestGroupWrite : public QObject {
    Q_OBJECT
private slots:
    void portsRefreshKeepChecks();
    void writesCheckedRadiosAndRetriesFailed();
    void chineseCaptions();
    void logWindowShowsAndExports();
};

void TestGroupWrite::portsRefreshKeepChecks()
{
    Bench b;
    auto w = b.window();
    QCOMPARE(w->refreshTimer()->interval(), 1000);
    QVERIFY(w->refreshTimer()->isActive());
    auto *list = child<QTableWidget>(w.get(), "ListPorts");
    QCOMPARE(column(list, 0), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"}));
    QCOMPARE(column(list, 1).value(0), QStringLiteral("USB serial"));
    QVERIFY(w->checkPort(QStringLiteral("/dev/ttyUSB2")));

    // A cable unplugged and another plugged in: the list follows, the tick stays with its port.
    b.ports.removeFirst();
    b.ports << PortDescription{QStringLiteral("/dev/ttyUSB3"), QStringLiteral("new cable"), {}, {}, {}};
    // QTRY_COMPARE waits for the one-second refresh timer to pick up the new list.
    QTRY_COMPARE(column(list, 0), (QStringList{"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3"}));
    // ttyUSB2 moved from row 2 to row 1 and kept its tick, so checks follow port names, not rows.
    QCOMPARE(list->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(list->item(2, 0)->checkState(), Qt::Unchecked);
}

void TestGroupWrite::writesCheckedRadiosAndRetriesFailed()
{
    Bench b;
    b.radios.at("/dev/ttyUSB1")->radio.faults.silenceAfter = 0; // switched off
    auto w = b.window();
    w->show();
    auto *start = child<QPushButton>(w.get(), "CommandStart");
    auto *retry = child<QPushButton>(w.get(), "CommandRetry");
    auto *grid = child<QTableWidget>(w.get(), "GridRadios");
    QVERIFY(start && retry && grid && child<QPushButton>(w.get(), "CommandClose"));

    // Nothing ticked: nothing starts.
    start->click();
    // With nothing ticked, Start only shows this message and builds no grid rows.
    QCOMPARE(b.shell.scripted.texts(), QStringList{"Check the ports of the radios to write."});
    QCOMPARE(grid->rowCount(), 0);

    QVERIFY(w->checkPort(QStringLiteral("/dev/ttyUSB0")));
    QVERIFY(w->checkPort(QStringLiteral("/dev/ttyUSB1")));
    start->click();
    // Start adds one grid row per ticked port and disables itself while the group runs.
    QCOMPARE(grid->rowCount(), 2);
    QVERIFY(!start->isEnabled());
    QVERIFY(waitIdle(*w));

    QCOMPARE(column(grid, 0), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"}));
    QCOMPARE(column(grid, 1).value(0), QStringLiteral("ZEPHA V300"));
    // Status texts start with ok and two spaces, so only the prefix is compared.
    QVERIFY2(column(grid, 3).value(0).startsWith(QStringLiteral("ok  ")), qPrintable(column(grid, 3).value(0)));
    QVERIFY2(column(grid, 3).value(1).startsWith(QStringLiteral("failed: Check Connection. Retry or Cancel?")),
             qPrintable(column(grid, 3).value(1)));
    // Column 2 holds a progress bar widget, which ends at 100 for a finished write.
    QCOMPARE(qobject_cast<QProgressBar *>(grid->cellWidget(0, 2))->value(), 100);
    QVERIFY(b.radios.at("/dev/ttyUSB2")->radio.requests.isEmpty()); // not ticked, not touched
    QVERIFY(start->isEnabled());
    QVERIFY(retry->isEnabled());
    // The only message shown is the one from the empty start; failures are reported in the grid.
    QCOMPARE(b.shell.scripted.shown.size(), 1); // the group asks nobody anything

    // The radio is switched on: Retry Failed writes it alone.
    const qsizetype firstRadioRequests = b.radios.at("/dev/ttyUSB0")->radio.requests.size();
    b.radios.at("/dev/ttyUSB1")->radio.faults.silenceAfter = -1;
    retry->click();
    QVERIFY(waitIdle(*w));
    QVERIFY(column(grid, 3).value(1).startsWith(QStringLiteral("ok  ")));
    QVERIFY(!retry->isEnabled());
    QCOMPARE(b.radios.at("/dev/ttyUSB0")->radio.requests.size(), firstRadioRequests);

    // Each write and each verify is in the log.
    const QList<LogEntry> log = readLog(programmingLogPath(b.shell.state()));
    QStringList ops;
    for (const LogEntry &e : log)
        ops << e.port.section('/', -1) + ' ' + e.operation + ' ' + e.result;
    // Both runs log to the same file, so each of these port, operation and result lines has to
    // appear exactly once.
    QCOMPARE(ops.count(QStringLiteral("ttyUSB0 write ok")), 1);
    QCOMPARE(ops.count(QStringLiteral("ttyUSB0 verify ok")), 1);
    QCOMPARE(ops.count(QStringLiteral("ttyUSB1 write failed")), 1);
    QCOMPARE(ops.count(QStringLiteral("ttyUSB1 verify ok")), 1);
}

void TestGroupWrite::chineseCaptions()
{
    Bench b;
    b.shell.state().languageIndex = kChinese;
    auto w = b.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("成批向对讲机写入数据"));
    QCOMPARE(child<QPushButton>(w.get(), "CommandStart")->text(), QStringLiteral("开始(&S)"));
    QCOMPARE(child<QPushButton>(w.get(), "CommandRetry")->text(), QStringLiteral("重试失败的(&R)"));
    QCOMPARE(child<QPushButton>(w.get(), "CommandClose")->text(), QStringLiteral("关闭(&C)"));
}

void TestGroupWrite::logWindowShowsAndExports()
{
    test::FakeShell shell;
    const QString path = programmingLogPath(shell.state());
    LogEntry e;
    e.time = QStringLiteral("2026-12-13T06:00:00Z");
    e.operation = QStringLiteral("write");
    e.port = QStringLiteral("/dev/ttyUSB0");
    e.result = QStringLiteral("ok");
    e.seconds = 12.3;
    QVERIFY(appendLogEntry(path, e));
    e.operation = QStringLiteral("verify");
    QVERIFY(appendLogEntry(path, e));

    ui::FrmProgLog w(shell);
    QCOMPARE(w.windowTitle(), QStringLiteral("Programming Log"));
    // Each appended entry becomes one table row; column 1 holds the operation and column 10 the
    // seconds.
    QCOMPARE(w.table()->rowCount(), 2);
    QCOMPARE(w.table()->item(1, 1)->text(), QStringLiteral("verify"));
    QCOMPARE(w.table()->item(1, 10)->text(), QStringLiteral("12.3"));

    const QString out = shell.state().configDir + QStringLiteral("/export.csv");
    // The scripted file name answers the save dialog that Export opens.
    shell.scripted.fileNames.push_back(out);
    child<QPushButton>(&w, "CommandExport")->click();
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 4); // header, two entries, the empty end
    QVERIFY(lines.at(2).startsWith("2026-12-13T06:00:00Z,verify,/dev/ttyUSB0,"));
}

QTEST_MAIN(TestGroupWrite)
#include "tst_groupwrite.moc"
