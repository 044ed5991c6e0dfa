#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class TestCliDocument : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    Run cli(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.remove(QStringLiteral("VELTRAMO_APP_DIR"));
        env.remove(QStringLiteral("VELTRAMO_CONFIG_DIR"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(VELTRAMO_BIN_DIR "/veltramo-cli"),
                QStringList{QStringLiteral("--config-dir"), path(QStringLiteral("config"))} + args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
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

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("new without file") << QStringList{"new"};
        QTest::newRow("band out of range") << QStringList{"new", "--band", "4", "x.dat"};
        QTest::newRow("band not a number") << QStringList{"new", "--band", "two", "x.dat"};
        QTest::newRow("band without value") << QStringList{"new", "x.dat", "--band"};
        QTest::newRow("show two files") << QStringList{"show", "a.dat", "b.dat"};
        QTest::newRow("show unknown option") << QStringList{"show", "--xml"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("usage:")), qPrintable(r.err));
        QVERIFY(!QFile::exists(path(QStringLiteral("x.dat"))));
    }
};

QTEST_MAIN(TestCliDocument)
#include "tst_cli_document.moc"
