#include "support/CliProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Run = CliRun;

class TestCliDocument : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    Run cli(const QStringList &args)
    {
        return runCli(QStringList{QStringLiteral("--config-dir"), path(QStringLiteral("config"))} + args,
                      cliEnvironment(), m_dir.path());
    }

    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(QStringLiteral(VELTRAMO_BIN_DIR "/veltramo-cli")), "build veltramo-cli first");
    }

    void newThenShow()
    {
        const Run made = cli({QStringLiteral("new"), QStringLiteral("--band"), QStringLiteral("0"), QStringLiteral("n.dat")});
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(made.out.trimmed(), QStringLiteral("VELTRAMO[KORVIN:136 - 174 MHz][File Name:n.dat]"));
        const QByteArray file = bytesOf(path(QStringLiteral("n.dat")));
        QCOMPARE(file.size(), 8535);
        QCOMPARE(file, bytesOf(QStringLiteral(VELTRAMO_BIN_DIR "/data/Init/ZEPHA_0.dat")));

        const Run shown = cli({QStringLiteral("show"), path(QStringLiteral("n.dat"))});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(shown.err.isEmpty());
        const QStringList lines = shown.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("VELTRAMO[KORVIN:136 - 174 MHz][File Name:n.dat]"));
        const QStringList vfo = lines.filter(QRegularExpression(QStringLiteral("^VFO "))).value(0).simplified().split(' ');
        QCOMPARE(vfo.mid(0, 7), (QStringList{"VFO", "155.000000", "155.000000", "None", "None", "High", "Add"}));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^1 +155\\.000000"))).size(), 1);
        for (const char *region : {"OptionBlock", "KeyBlock", "ScanBlock", "DtmfBlock", "FleetSyncBlock", "FleetTable",
                                   "TestFreqTable", "MessageBlock", "Broadcast"})
            QVERIFY2(shown.out.contains(QStringLiteral("\n%1\n").arg(QLatin1String(region))), region);
        QVERIFY(shown.out.contains(QStringLiteral("\n  CallOn ")));
        QVERIFY(shown.out.contains(QStringLiteral("\n  SqlTailElim ")));

        const Run json = cli({QStringLiteral("show"), QStringLiteral("--json"), path(QStringLiteral("n.dat"))});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject() && !doc.object().isEmpty());
    }

    void defaultBandIsTheStartBand()
    {
        const Run made = cli({QStringLiteral("new"), QStringLiteral("d.dat")});
        QCOMPARE(made.exitCode, 0);
        QVERIFY(made.out.contains(QStringLiteral("400 - 480 MHz")));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("short file") << QByteArray(8534, '\0');
        QTest::newRow("missing file") << QByteArray();
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        const QString file = path(QStringLiteral("bad.dat"));
        QFile::remove(file);
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const Run r = cli({QStringLiteral("show"), file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("file error.\n")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void unwritableTarget()
    {
        const Run r = cli({QStringLiteral("new"), path(QStringLiteral("no/such/folder/x.dat"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.startsWith(QStringLiteral("file error.")));
    }
};

QTEST_MAIN(TestCliDocument)
#include "tst_cli_document.moc"
