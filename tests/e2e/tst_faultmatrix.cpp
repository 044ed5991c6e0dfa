// Every fault the bench can throw at a transfer, for read, write and radio information, through a
// real pseudo-terminal: each ends in the program's own message or in success, never a hang, and a
// failed read leaves the data file as it was. The outcomes are printed as a table.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kBin = QStringLiteral(VELTRAMO_BIN_DIR);
const QString kConnection = QStringLiteral("Check Connection. Retry or Cancel?");
const QString kPortError = QStringLiteral("Cannot Open Communication Port.");

enum class Scenario { Radio, RadioGoneMidTransfer, PortMissing, PortVanished };

struct Outcome {
    QString fault;
    QString operation;
    QString result;
};

QList<Outcome> g_table;

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    void matrix_data();
    void matrix();
    void cleanupTestCase();

private:
    QProcess *startRadio(const QTemporaryDir &dir, const QStringList &args, QString *link);
};

QProcess *TestFaultMatrix::startRadio(const QTemporaryDir &dir, const QStringList &args, QString *link)
{
    *link = dir.filePath(QStringLiteral("radio"));
    auto *radio = new QProcess(this);
    radio->start(kBin + QStringLiteral("/veltramo-radio"), QStringList{QStringLiteral("--link"), *link} + args);
    if (!radio->waitForStarted(5000))
        return radio;
    QElapsedTimer clock;
    clock.start();
    while (!radio->canReadLine() && clock.elapsed() < 5000)
        radio->waitForReadyRead(100);
    radio->readLine();
    return radio;
}

void TestFaultMatrix::matrix_data()
{
    // clang-format off
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QStringList>("radioArgs");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // expected on stdout (success) or stderr (failure)

    struct Fault {
        const char *name;
        Scenario scenario;
        QStringList args;
        // Expected outcome per operation: read, write, info; empty message = success.
        QString read, write, info;
    };
    const QString ok;
    const QList<Fault> faults = {
        {"none", Scenario::Radio, {}, ok, ok, ok},
        {"ignores 2 handshakes", Scenario::Radio, {"--ignore-handshakes", "2"}, ok, ok, ok},
        // A read or write asks to retry after three silent handshakes and then goes through; the
        // information read has no retry and ends at once.
        {"ignores 3 handshakes", Scenario::Radio, {"--ignore-handshakes", "3"}, ok, ok, kConnection},
        {"ignores every handshake", Scenario::Radio, {"--ignore-handshakes", "1000"}, kConnection, kConnection, kConnection},
        {"wrong length byte once", Scenario::Radio, {"--wrong-length-once"}, ok, ok, kConnection},
        {"3 extra bytes after replies", Scenario::Radio, {"--extra-bytes", "3"}, ok, ok, ok},
        {"junk byte before a reply", Scenario::Radio, {"--junk-once"}, ok, ok, ok},
        {"silent after 10 replies", Scenario::Radio, {"--silence-after", "10"}, kConnection, kConnection, kConnection},
        {"no answer to E", Scenario::Radio, {"--no-end-ack"}, ok, ok, ok},
        {"radio gone mid-transfer", Scenario::RadioGoneMidTransfer, {"--baud", "9600"}, kConnection, kConnection, kConnection},
        {"port cannot be opened", Scenario::PortMissing, {}, kPortError, kPortError, kPortError},
        {"port vanished", Scenario::PortVanished, {}, kPortError, kPortError, kPortError},
    };
    for (const Fault &f : faults) {
        const QString expected[] = {f.read, f.write, f.info};
        const QString ops[] = {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("info")};
        for (int i = 0; i < 3; ++i) {
            const bool success = expected[i].isEmpty();
            QString message = expected[i];
            if (success && i < 2)
                message = i == 0 ? QStringLiteral("Read Data Completed.") : QStringLiteral("Write Data Completed.");
            QTest::addRow("%s / %s", f.name, qPrintable(ops[i]))
                << QString::fromLatin1(f.name) << int(f.scenario) << f.args << ops[i] << (success ? 0 : 1) << message;
        }
    }
    // clang-format on
}

void TestFaultMatrix::matrix()
{
    QFETCH(QString, fault);
    QFETCH(int, scenario);
    QFETCH(QStringList, radioArgs);
    QFETCH(QString, operation);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString link = dir.filePath(QStringLiteral("radio"));
    QProcess *radio = nullptr;
    if (Scenario(scenario) != Scenario::PortMissing) {
        radio = startRadio(dir, radioArgs, &link);
        QVERIFY(QFile::exists(link));
    }
    if (Scenario(scenario) == Scenario::PortVanished)
        QFile::remove(link); // the adapter was unplugged: its device is gone

    // The data file a read would replace, and the one a write sends.
    const QString dat = dir.filePath(QStringLiteral("radio.dat"));
    QVERIFY(QFile::copy(QStringLiteral(VELTRAMO_TEST_DATA_DIR "/Init/ZEPHA_2.dat"), dat));
    QFile::setPermissions(dat, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile original(dat);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    QStringList args{QStringLiteral("--app-dir"),
                     QStringLiteral(VELTRAMO_TEST_DATA_DIR),
                     QStringLiteral("--config-dir"),
                     dir.filePath(QStringLiteral("cfg")),
                     operation,
                     QStringLiteral("--port"),
                     link};
    // The information read has no retry question; read and write retry once, then cancel.
    if (operation != QLatin1String("info"))
        args << QStringLiteral("--retries") << QStringLiteral("1") << dat;
    QProcess cli;
    cli.start(kBin + QStringLiteral("/veltramo-cli"), args);
    QVERIFY(cli.waitForStarted(5000));
    if (Scenario(scenario) == Scenario::RadioGoneMidTransfer) {
        // Pulled out halfway through the paced transfer: the pseudo-terminal closes.
        QTest::qWait(operation == QLatin1String("info") ? 150 : 1200);
        radio->kill();
    }
    const bool ended = cli.state() == QProcess::NotRunning || cli.waitForFinished(60000);
    if (!ended)
        cli.kill();
    cli.waitForFinished(5000);
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    if (radio) {
        radio->kill();
        radio->waitForFinished(5000);
    }

    QString result = !ended                                     ? QStringLiteral("HANG")
                     : cli.exitStatus() != QProcess::NormalExit ? QStringLiteral("CRASH")
                     : cli.exitCode() == 0
                         ? QStringLiteral("success")
                         : QStringLiteral("failed: ") +
                               (err.contains(message) ? message : err.trimmed().section(QLatin1Char('\n'), 0, 0));
    if (exitCode == 0 && result == QLatin1String("success") && !message.isEmpty())
        result += QStringLiteral(": ") + message;
    g_table.append({fault, operation, result});

    QVERIFY2(ended, "the command did not end");
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == exitCode, qPrintable(out + err));
    QVERIFY2((exitCode == 0 ? out : err).contains(message), qPrintable(out + err));
    if (operation == QLatin1String("read") && exitCode != 0) {
        QFile after(dat);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before); // a failed read never touches the data file
    }
}

void TestFaultMatrix::cleanupTestCase()
{
    QString table = QStringLiteral("\n| fault | operation | outcome |\n|---|---|---|\n");
    for (const Outcome &o : g_table)
        table += QStringLiteral("| %1 | %2 | %3 |\n").arg(o.fault, o.operation, o.result);
    qInfo().noquote() << table;
}

QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
