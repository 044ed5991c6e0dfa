/*
 * End-to-end tests of veltramo-cli's new and show commands. They cover the bytes of a new
 * document, the text and JSON forms of show, column alignment with Chinese captions, the default
 * band, and the errors for unreadable input and unwritable targets. cli() puts a private config
 * folder in front of the arguments and runs from the temporary folder. bytesOf gives an empty
 * array when a file cannot be opened.
 */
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
        const Run made =
            cli({QStringLiteral("new"), QStringLiteral("--band"), QStringLiteral("0"), QStringLiteral("n.dat")});
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(made.out.trimmed(), QStringLiteral("VELTRAMO[KORVIN:136 - 174 MHz][File Name:n.dat]"));
        const QByteArray file = bytesOf(path(QStringLiteral("n.dat")));
        // A new document is the installed initial image for its band, 8535 bytes long.
        QCOMPARE(file.size(), 8535);
        QCOMPARE(file, bytesOf(QStringLiteral(VELTRAMO_BIN_DIR "/data/Init/ZEPHA_0.dat")));

        const Run shown = cli({QStringLiteral("show"), path(QStringLiteral("n.dat"))});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(shown.err.isEmpty());
        const QStringList lines = shown.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("VELTRAMO[KORVIN:136 - 174 MHz][File Name:n.dat]"));
        const QStringList vfo =
            lines.filter(QRegularExpression(QStringLiteral("^VFO "))).value(0).simplified().split(' ');
        QCOMPARE(vfo.mid(0, 7), (QStringList{"VFO", "155.000000", "155.000000", "None", "None", "High", "Add"}));
        // Exactly one line may start with channel 1 at 155.000000.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^1 +155\\.000000"))).size(), 1);
        // Each block name must stand alone on its own line.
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

    // Chinese value texts are two terminal cells wide per character; the columns stay aligned.
    void chineseColumnsLineUp()
    {
        QVERIFY(cli({QStringLiteral("new"), QStringLiteral("--band"), QStringLiteral("2"), QStringLiteral("z.dat")})
                    .exitCode == 0);
        QProcessEnvironment env = cliEnvironment();
        // The zh_CN locale makes show use the Chinese captions, which the check on "高" confirms.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        // This run uses its own config-zh folder instead of the one shared with the other tests.
        const Run shown = runCli({QStringLiteral("--config-dir"), path(QStringLiteral("config-zh")),
                                  QStringLiteral("show"), path(QStringLiteral("z.dat"))},
                                 env, m_dir.path());
        QCOMPARE(shown.exitCode, 0);
        const QStringList lines = shown.out.split(QLatin1Char('\n'));
        const QString header = lines.filter(QRegularExpression(QStringLiteral("^CH "))).value(0);
        const QString vfo = lines.filter(QRegularExpression(QStringLiteral("^VFO "))).value(0);
        QVERIFY2(vfo.contains(QString::fromUtf8("高")), qPrintable(vfo)); // the Chinese captions are in use
        // Terminal column where each word starts; CJK characters take two columns.
        auto starts = [](const QString &line) {
            QList<int> out;
            int column = 0;
            for (int i = 0; i < line.size(); ++i) {
                if (line[i] != QLatin1Char(' ') && (i == 0 || line[i - 1] == QLatin1Char(' ')))
                    out << column;
                column += line[i].unicode() >= 0x2E80 ? 2 : 1;
            }
            return out;
        };
        // CH RX TX Decode Encode Power Scan Spacing OptSig Unmute BusyLock: the words before "PTT ID".
        QCOMPARE(starts(vfo).mid(0, 11), starts(header).mid(0, 11));
    }

    void defaultBandIsTheStartBand()
    {
        // With no --band, the document is made for the 400 - 480 MHz band.
        const Run made = cli({QStringLiteral("new"), QStringLiteral("d.dat")});
        QCOMPARE(made.exitCode, 0);
        QVERIFY(made.out.contains(QStringLiteral("400 - 480 MHz")));
    }

    void unreadableFiles_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        // One byte short of a full 8535-byte document.
        QTest::newRow("short file") << QByteArray(8534, '\0');
        QTest::newRow("missing file") << QByteArray();
        // clang-format on
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        const QString file = path(QStringLiteral("bad.dat"));
        // Removes the file left by the earlier row, so the "missing file" row really has no file.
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
        // The parent folders do not exist and new does not create them, so the write fails with
        // exit code 1.
        const Run r = cli({QStringLiteral("new"), path(QStringLiteral("no/such/folder/x.dat"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.startsWith(QStringLiteral("file error.")));
    }
};

QTEST_MAIN(TestCliDocument)
#include "tst_cli_document.moc"
