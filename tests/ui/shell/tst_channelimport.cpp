// File > Import Channels... and Export Channels... in the main window, with the real channel list.
#include "support/FakeShell.h"

#include "channels/ChannelCsv.h"
#include "data/Document.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace veltramo;

namespace {

// Builds a real main window over a temporary folder, with the language and both directories set
// before the defaults are applied. Members are declared so that dir is destroyed last.
struct Env {
    explicit Env(int language = kEnglish)
    {
        state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        state.configDir = dir.path();
        state.languageIndex = state.startLanguage = language;
        placement = std::make_unique<QSettings>(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        ResetToDefaults(state);
        window = std::make_unique<ui::frmMain>(state, dialogs, placement.get());
    }
    // The window is destroyed first, while the settings, dialogs and state it was given still
    // exist.
    ~Env() { window.reset(); }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void trigger(const char *item) { window->findChild<QAction *>(QLatin1String(item))->trigger(); }
    // Returns null when the channel list is not open or is of another type.
    ui::frmCommChInfo *channelList()
    {
        return qobject_cast<ui::frmCommChInfo *>(window->findChildWindow(QStringLiteral("frmCommChInfo")));
    }
    // Imports `csv` through the menu, the file dialog answered with its path.
    void importCsv(const QByteArray &csv)
    {
        QFile f(path("in.csv"));
        // QVERIFY here returns only from importCsv, not from the calling test.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(csv) == csv.size());
        f.close();
        dialogs.fileNames = {path("in.csv")};
        trigger("mnuImportChannels");
    }

    QTemporaryDir dir;
    ProgramState state;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<QSettings> placement;
    std::unique_ptr<ui::frmMain> window;
};

const QByteArray kMixed = "Location,Frequency,Duplex,Offset\r\n5,441.250000,+,5\r\n6,530,,\r\n7,442.0063,,\r\n";

} // namespace

class TestChannelImport : public QObject {
    Q_OBJECT

private slots:
    void menuCaptions_data()
    {
        // clang-format off
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("import");
        QTest::addColumn<QString>("exportText");
        QTest::newRow("English") << kEnglish << "&Import Channels..." << "&Export Channels...";
        QTest::newRow("Chinese") << kChinese << "导入信道(&I)..." << "导出信道(&E)...";
        // clang-format on
    }
    // The import and export captions, with their accelerators, must follow the start language.
    void menuCaptions()
    {
        QFETCH(int, language);
        QFETCH(QString, import);
        QFETCH(QString, exportText);
        Env env(language);
        QCOMPARE(env.window->findChild<QAction *>(QStringLiteral("mnuImportChannels"))->text(), import);
        QCOMPARE(env.window->findChild<QAction *>(QStringLiteral("mnuExportChannels"))->text(), exportText);
    }

    // The open channel list shows the new channel at once, and the document counts as modified.
    void importShowsTheChannelsAtOnce()
    {
        Env env;
        ui::frmCommChInfo *list = env.channelList();
        QVERIFY(list);
        QVERIFY(IsUnchanged(env.state));
        // Location 5 lands in list row 6, because the VFO at location 0 is row 1. The duplex "+"
        // with offset 5 gives 441.25 + 5 = 446.25 in column 2.
        env.importCsv("Location,Frequency,Duplex,Offset,Tone,rToneFreq\n5,441.250000,+,5,Tone,100.0\n");
        // A clean import asks for the file once, with a CSV filter, and shows no list or message.
        QCOMPARE(env.dialogs.fileFilters.last(), QStringLiteral("CSV File (*.csv)|*.csv"));
        QVERIFY(env.dialogs.listAsked.isEmpty());
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(list->cellText(6, 1), QStringLiteral("441.250000"));
        QCOMPARE(list->cellText(6, 2), QStringLiteral("446.250000"));
        QCOMPARE(list->cellText(6, 4), QStringLiteral("100.0"));
        QVERIFY(!IsUnchanged(env.state));
    }

    void refusedRowsAreListedAndCancelKeepsTheDocument()
    {
        Env env;
        const RadioImage before = env.state.working;
        // A false answer cancels the refused-rows list, so nothing may be imported, not even the
        // valid row.
        env.dialogs.listAnswers = {false};
        env.importCsv(kMixed);
        QCOMPARE(env.dialogs.listAsked.size(), 1);
        const auto &asked = env.dialogs.listAsked.first();
        QCOMPARE(asked.title, QStringLiteral("Import Channels"));
        QCOMPARE(asked.text, QStringLiteral("2 of 3 rows are refused:"));
        QCOMPARE(asked.items, QStringList({"line 3, Frequency: 530.000000 is outside 400 - 480 MHz",
                                           "line 4, Frequency: 442.006300 is not on the 125 Hz raster"}));
        QCOMPARE(asked.accept, QStringLiteral("Import the others"));
        QVERIFY(asked.canAccept);
        QVERIFY(env.state.working == before);
        QCOMPARE(env.channelList()->cellText(6, 1), QString());
    }

    // With the others accepted, only location 5 is filled; the rows for locations 6 and 7 stay
    // empty.
    void importTheOthersTakesTheGoodRows()
    {
        Env env;
        env.dialogs.listAnswers = {true};
        env.importCsv(kMixed);
        QCOMPARE(env.channelList()->cellText(6, 1), QStringLiteral("441.250000"));
        QCOMPARE(env.channelList()->cellText(7, 1), QString());
        QCOMPARE(env.channelList()->cellText(8, 1), QString());
    }

    void nothingToTakeOffersOnlyCancel()
    {
        Env env;
        const RadioImage before = env.state.working;
        env.importCsv("Location,Frequency\n1,530\n");
        QCOMPARE(env.dialogs.listAsked.size(), 1);
        // When every row is refused, the list offers no accept button.
        QVERIFY(!env.dialogs.listAsked.first().canAccept);
        QVERIFY(env.state.working == before);
    }

    void unreadableFileIsAFileError()
    {
        Env env;
        // A header without a Location column is reported as "file error." with the reason as
        // detail.
        env.importCsv("Name,Frequency\nx,440\n");
        QCOMPARE(env.dialogs.texts(), QStringList{"file error."});
        QCOMPARE(env.dialogs.shown.first().detail, QStringLiteral("the header has no Location column"));
    }

    void exportWritesTheChannels()
    {
        Env env;
        env.dialogs.fileNames = {env.path("out.csv")};
        env.trigger("mnuExportChannels");
        QCOMPARE(env.dialogs.fileFilters.last(), QStringLiteral("CSV File (*.csv)|*.csv"));
        QVERIFY(env.dialogs.fileInitialPaths.last().endsWith(QStringLiteral("new.csv")));
        QFile f(env.path("out.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The final newline leaves an empty fourth piece after the header, the VFO and channel 1.
        // The VFO row must start with location 0, an empty name and the frequency shown in list
        // row 1.
        QVERIFY(lines.first().startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
        // The VFO and channel 1 of the band template, as the channel list shows them.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[1].startsWith("0,," + env.channelList()->cellText(1, 1).toLatin1() + ","));
        // Exporting must not mark the document as modified.
        QVERIFY(IsUnchanged(env.state));

        // A path inside a folder that does not exist cannot be written and must be reported as
        // "file error.".
        env.dialogs.fileNames = {env.path("missing/out.csv")};
        env.trigger("mnuExportChannels");
        QCOMPARE(env.dialogs.texts(), QStringList{"file error."});
    }
};

// QTEST_MAIN supplies main(), and the .moc include serves the Q_OBJECT class in this file.
QTEST_MAIN(TestChannelImport)
#include "tst_channelimport.moc"
