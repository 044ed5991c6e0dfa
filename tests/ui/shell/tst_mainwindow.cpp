#include "support/FakeShell.h"

#include "data/Document.h"
#include "link/MemoryLine.h"
#include "radio/DemoRadio.h"
#include "radio/RadioLink.h"
#include "radio/VirtualRadio.h"
#include "shell/Settings.h"
#include "shell/Texts.h"
#include "ui/link/RadioCommands.h"
#include "ui/shell/FrmHelp.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <csignal>
#include <sys/resource.h>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace veltramo;
using veltramo::ui::frmMain;

namespace {

// A fresh program with its own settings folder and placement store.
struct Env {
    // Every setting the window reads at startup is filled in before ResetToDefaults runs. Each Env
    // gets its own temporary folder, so tests never see each other's settings or placement files.
    explicit Env(int language = kEnglish, bool testMode = false)
    {
        // The application folder holds the language files and help pages. missingLanguageKeys
        // points it at a folder of its own to swap the language file.
        state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        state.configDir = dir.path();
        // Both language fields get the same value, so the program starts in the language it was
        // started with. languageWindow relies on this when it checks which choices are offered.
        state.languageIndex = state.startLanguage = language;
        state.testMode = testMode;
        // A device path rather than a COM name, so the port panel shows the language prefix
        // followed by a space.
        state.port = QStringLiteral("/dev/ttyUSB0");
        // The window's position and size are stored here in INI format. The placement test reads
        // the MainLeft, MainTop, MainWidth and MainHeight keys back from it.
        placement = std::make_unique<QSettings>(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        ResetToDefaults(state);
    }
    std::unique_ptr<frmMain> window()
    {
        // Each call builds a new window on the same state, dialogs and placement store. A second
        // window in one test therefore starts from whatever the first one stored.
        auto w = std::make_unique<frmMain>(state, dialogs, placement.get());
        // A plain window stands in for every editing window, so that opening and closing can be
        // observed whichever areas have registered theirs.
        for (const char *name : {"frmCommChInfo", "FrmOptFeatures", "FrmKeyAssignm", "FrmDTMF", "FrmEmbMsg"})
            w->registry().add({QLatin1String(name), nullptr, [name](ui::Shell &, QWidget *) {
                                   // The factory ignores the shell and the parent. It returns a
                                   // bare widget named after its window, so findChildWindow and
                                   // objectName checks behave as they would for the real form. The
                                   // captured pointers refer to string literals, which outlive the
                                   // window.
                                   auto *c = new QWidget;
                                   c->setObjectName(QLatin1String(name));
                                   return c;
                               }});
        w->CloseCurAllWindows();
        w->showChildWindow(QStringLiteral("frmCommChInfo"));
        return w;
    }
    // Builds a path inside the temporary folder, for example "vhf.dat" or "Setting.ini".
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Declared first, so it is constructed before and destroyed after the settings store that
    // writes into it.
    QTemporaryDir dir;
    // Tests change this state directly, for example a broadcast preset or the language index. The
    // window sees those changes because it works on this same object.
    ProgramState state;
    // Holds the queued answers and file names and records every message box and file dialog shown.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<QSettings> placement;
};

// Looks an action up by object name. The name is decoded as UTF-8 because some toolbar actions
// have Chinese names such as "新建". Returns null when the name is not found, and callers use the
// result without checking.
QAction *item(QWidget *w, const char *name) { return w->findChild<QAction *>(QString::fromUtf8(name)); }

// Lists a menu's entries in order, with "-" for each separator and the object name for every other
// action, so a whole layout can be compared as one list.
QStringList menuLayout(QWidget *w, const char *menu)
{
    QStringList out;
    for (QAction *a : w->findChild<QMenu *>(QLatin1String(menu))->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

// Returns the root's UserRole key followed by the key of each direct child in order, for example
// "N0", "N1" and so on. Deeper levels are not visited.
QStringList treeKeys(frmMain &w)
{
    QStringList keys;
    QTreeWidgetItem *root = w.tree()->topLevelItem(0);
    keys << root->data(0, Qt::UserRole).toString();
    for (int i = 0; i < root->childCount(); ++i)
        keys << root->child(i)->data(0, Qt::UserRole).toString();
    return keys;
}

// The status bar labels are named StatusPanel1, StatusPanel2 and so on. Panel 2 shows the model
// and band, and panel 3 shows the port.
QString panel(frmMain &w, int n) { return w.findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(n))->text(); }

// Modal dialogs are top-level widgets, not MDI subwindows, so they are found by scanning every
// top-level widget for a visible one with the given name. Returns null when none is open or when
// the cast to T fails.
template <typename T>
T *openWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<T *>(w);
    return nullptr;
}

void click(QWidget *window, const char *button) { window->findChild<QPushButton *>(QLatin1String(button))->click(); }

// Writes beyond `bytes` fail (EFBIG) while it lives, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of
        // terminating the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept. An unprivileged process may
        // raise the soft limit back up to the hard limit, so the destructor can restore it.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the saved limits, so files written after this scope ends are not cut short.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the test of the same
// name.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void captionsAndPanels_data();
    void captionsAndPanels();
    void menusTreeAndToolbar_data();
    void menusTreeAndToolbar();
    void missingLanguageKeys();
    void separatorsAndHiddenItems();
    void childWindowsAreSingle();
    void newFromToolbarAndMenu();
    void openBandZeroFile();
    void saveUntitledAndOpened();
    void failedSaveKeepsFileAndModification();
    void openOfModifiedUntitledAsksForName();
    void failedOpenKeepsDocument();
    void modelWindow_data();
    void modelWindow();
    void languageWindow();
    void placement();
    void radioFlagsReachOptionsAndSettingFile();
    void qtTextsFollowTheLanguage();
    void channelListKeepsItsSize_data();
    void channelListKeepsItsSize();
    void fixedWindowFillsItsFrame_data();
    void fixedWindowFillsItsFrame();
    void verifyAfterWriteSetting();
    void aboutAndHelp();
    void coreMessagesBecomeMessageBoxes();
    void realEditingWindows_data();
    void realEditingWindows();
    void realModalWindows_data();
    void realModalWindows();
};

// Each row gives the expected main caption, in the form VELTRAMO[model:band][File Name:file], and
// the port panel text for one language.
void TestMainWindow::captionsAndPanels_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("portPanel");
    QTest::newRow("English") << kEnglish << "VELTRAMO[KORVIN:400 - 480 MHz][File Name:new.dat]"
                             << "COM /dev/ttyUSB0";
    QTest::newRow("Chinese") << kChinese << "VELTRAMO[KORVIN:400 - 480 MHz][文件名:new.dat]"
                             << "通信口 /dev/ttyUSB0";
    // clang-format on
}

// Changing state.port alone updates nothing; refreshMainCaption redraws the panels. In the
// expected texts a COM name joins the prefix directly, for example COM3 becomes 通信口3 in Chinese,
// while the device path follows the prefix after a space.
void TestMainWindow::captionsAndPanels()
{
    QFETCH(int, language);
    Env env(language);
    auto w = env.window();
    QTEST(w->windowTitle(), "caption");
    QCOMPARE(panel(*w, 2), QStringLiteral("KORVIN[400 - 480 MHz]"));
    QTEST(panel(*w, 3), "portPanel");
    env.state.port = QStringLiteral("COM3");
    w->refreshMainCaption();
    QCOMPARE(panel(*w, 3), language == kEnglish ? QStringLiteral("COM3") : QStringLiteral("通信口3"));
}

// Four rows cover both languages with test mode off and on. The Chinese captions put their access
// key in parentheses after the text.
void TestMainWindow::menusTreeAndToolbar_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("editCaption");
    QTest::addColumn<QString>("dtmfCaption");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("treeChannel");
    QTest::addColumn<QString>("newTip");
    QTest::addColumn<QString>("aboutTip");
    QTest::newRow("English") << kEnglish << false << "&Edit" << "&DTMF" << "&Broadcast Receiver"
                             << "Channel Information" << "New" << "About VELTRAMO";
    QTest::newRow("English, test mode") << kEnglish << true << "&Edit" << "&DTMF" << "&Broadcast Receiver"
                                        << "Channel Information" << "New" << "About VELTRAMO";
    QTest::newRow("Chinese") << kChinese << false << "编辑(E)" << "DTMF(双音多频)(&D)" << "收音机(&B)"
                             << "信道信息(C)" << "新建(N)" << "关于 VELTRAMO(A)";
    QTest::newRow("Chinese, test mode") << kChinese << true << "编辑(E)" << "DTMF(双音多频)(&D)" << "收音机(&B)"
                                        << "信道信息(C)" << "新建(N)" << "关于 VELTRAMO(A)";
    // clang-format on
}

void TestMainWindow::menusTreeAndToolbar()
{
    QFETCH(int, language);
    QFETCH(bool, testMode);
    Env env(language, testMode);
    auto w = env.window();

    QTEST(item(w.get(), "mnuEdit")->text(), "editCaption");
    QTEST(item(w.get(), "mnuDTMF")->text(), "dtmfCaption");
    QTEST(item(w.get(), "mnuRadio")->text(), "broadcast");
    // The test data item is visible exactly when test mode is on.
    QCOMPARE(item(w.get(), "mnuTestData")->isVisible(), testMode);

    // The tree is not in numeric key order. In test mode N11 is inserted at index 7, before N9,
    // giving N0, N1, N2, N3, N5, N10, N8, N11, N9. Index 0 of this list is the root, so the tree's
    // child 4 is N10, the broadcast receiver node.
    QStringList keys{"N0", "N1", "N2", "N3", "N5", "N10", "N8", "N9"};
    if (testMode)
        keys.insert(7, QStringLiteral("N11"));
    QCOMPARE(treeKeys(*w), keys);
    QTreeWidgetItem *root = w->tree()->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("VELTRAMO"));
    QVERIFY(root->isExpanded());
    QTEST(root->child(0)->text(0), "treeChannel");
    QCOMPARE(root->child(4)->text(0),
             language == kEnglish ? QStringLiteral("Broadcast Receiver") : QStringLiteral("收音机"));

    // The toolbar is compared by object name, with separators as "-". Three of the names are
    // Chinese, and their tooltips are checked separately in the row's language.
    QStringList toolKeys;
    auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    for (QAction *a : bar->actions())
        toolKeys << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(toolKeys, (QStringList{"新建", "打开", "保存", "-", "打印", "-", "ReadRadio", "CommSet", "WriteRadio",
                                    "MWriteRadio", "About"}));
    QTEST(item(w.get(), "新建")->toolTip(), "newTip");
    QTEST(item(w.get(), "About")->toolTip(), "aboutTip");
    QVERIFY(item(w.get(), "MWriteRadio")->isVisible());
}

// The language file written here has only one unrelated [MSG] entry. appDir is changed before
// window() so the window loads this file.
void TestMainWindow::missingLanguageKeys()
{
    // Without the language file's keys the broadcast item and node are empty, not another text.
    Env env;
    QTemporaryDir app;
    QDir(app.path()).mkpath(QStringLiteral("language"));
    QFile f(app.filePath(QStringLiteral("language/english.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[MSG]\n9010=x\n");
    f.close();
    env.state.appDir = app.path();
    auto w = env.window();
    QCOMPARE(item(w.get(), "mnuRadio")->text(), QString());
    // The node keeps its key N10 and its position even though its caption is empty.
    QCOMPARE(w->tree()->topLevelItem(0)->child(4)->data(0, Qt::UserRole).toString(), QStringLiteral("N10"));
    QCOMPARE(w->tree()->topLevelItem(0)->child(4)->text(0), QString());
}

// Checks the full order of every main menu. Hidden entries such as mnuScanInfo still take their
// place in the layout; they are only made invisible.
void TestMainWindow::separatorsAndHiddenItems()
{
    Env env;
    auto w = env.window();
    QCOMPARE(menuLayout(w.get(), "mnuFile"),
             (QStringList{"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "-", "mnuImportChannels", "mnuExportChannels",
                          "-", "mnuPrint", "-", "mnuExit"}));
    QCOMPARE(menuLayout(w.get(), "mnuEdit"),
             (QStringList{"mnuUndo", "mnuRedo", "-", "mnuChannelInfo", "-", "mnuFunctionSetup", "mnuKeySetting",
                          "mnuScanInfo", "mnuRadio", "-", "mnuDTMF", "mnuFleetSync", "-", "mnuTestFreq", "mnuEmbMsg",
                          "mnuLocalMessage", "mnuTestData", "-", "mnuBatchChannelEdit"}));
    QCOMPARE(menuLayout(w.get(), "mnuProgram"),
             (QStringList{"mnuReadFromRadio", "mnuWriteToRadio", "mnuTestMode", "mnuWriteGroup", "-",
                          "mnuVerifyAfterWrite", "mnuPassWord", "mnuProgrammingLog"}));
    QCOMPARE(menuLayout(w.get(), "mnuView"), (QStringList{"mnuTreeView", "-", "mnuToolbar", "mnuStatusBar"}));
    QCOMPARE(menuLayout(w.get(), "mnuWindow"),
             (QStringList{"mnuCascade", "mnuTileH", "mnuTileV", "mnuArrange", "-", "mnuCloseAll", "-"}));
    QCOMPARE(menuLayout(w.get(), "mnuHelp"), (QStringList{"mnuHelpTopics", "-", "mnuAbout"}));

    for (const char *hidden : {"mnuScanInfo", "mnuFleetSync", "mnuTestFreq", "mnuTestMode", "mnuTools", "mnuTileH",
                               "mnuTileV", "mnuArrange"})
        QVERIFY2(!item(w.get(), hidden)->isVisible(), hidden);
    for (const char *shown : {"mnuFile", "mnuModel", "mnuEdit", "mnuProgram", "mnuSetting", "mnuView", "mnuWindow",
                              "mnuHelp", "mnuLocalMessage", "mnuPassWord", "mnuCloseAll", "mnuPrint", "mnuWriteGroup",
                              "mnuVerifyAfterWrite", "mnuProgrammingLog", "MnuCHEdit"})
        QVERIFY2(item(w.get(), shown)->isVisible(), shown);
    QVERIFY(item(w.get(), "mnuPrint")->isEnabled());
    QCOMPARE(menuLayout(w.get(), "MnuCHEdit"),
             (QStringList{"MnuCHEditCut", "MnuCHEditCopy", "MnuCHEditPaste", "-", "MnuCHEditInsert", "MnuCHEditDelete",
                          "-", "MnuCHEditUp", "MnuCHEditDown"}));
    const QList<QAction *> bar = w->menuBar()->actions();
    // The channel edit menu sits directly after Edit in the menu bar.
    QCOMPARE(bar.indexOf(item(w.get(), "MnuCHEdit")), bar.indexOf(item(w.get(), "mnuEdit")) + 1);

    // The tree panel's hide button clears the Tree View mark; Tree View shows the panel again.
    w->show();
    // "删除" is the tree panel's own hide button. Hiding the panel this way also clears the Tree
    // View check mark, so the two stay in step.
    item(w.get(), "删除")->trigger();
    QVERIFY(!w->treePanel()->isVisible());
    QVERIFY(!item(w.get(), "mnuTreeView")->isChecked());
    item(w.get(), "mnuTreeView")->trigger();
    QVERIFY(w->treePanel()->isVisible());

    // Dragging the splitter changes the panel's width, never below 300 twips.
    auto *splitter = w->findChild<QWidget *>(QStringLiteral("PicSplitter"));
    const int start = w->treePanel()->width();
    // Pressing at x = 2 and moving to x = 42 widens the panel by exactly 40 pixels. Moving far to
    // the left then clamps the width at 20 pixels instead of shrinking further.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::mouseMove(splitter, QPoint(42, 10));
    QCOMPARE(w->treePanel()->width(), start + 40);
    QTest::mouseMove(splitter, QPoint(-1000, 10));
    QCOMPARE(w->treePanel()->width(), 300 / 15);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-1000, 10));
    QTest::mouseMove(splitter, QPoint(60, 10));
    QCOMPARE(w->treePanel()->width(), 300 / 15); // released: no more dragging
}

// Starts with one MDI subwindow, the channel list. After FrmDTMF opens there are two.
void TestMainWindow::childWindowsAreSingle()
{
    Env env;
    auto w = env.window();
    QCOMPARE(w->mdiArea()->subWindowList().size(), 1);
    QWidget *list = w->findChildWindow(QStringLiteral("frmCommChInfo"));
    QVERIFY(list);
    w->showChildWindow(QStringLiteral("FrmDTMF"));
    QCOMPARE(w->mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("FrmDTMF"));

    // A second request for an open window adds no subwindow. It brings the existing widget to the
    // front and keeps the same object.
    item(w.get(), "mnuChannelInfo")->trigger();
    item(w.get(), "mnuChannelInfo")->trigger();
    QCOMPARE(w->mdiArea()->subWindowList().size(), 2);
    QCOMPARE(w->findChildWindow(QStringLiteral("frmCommChInfo")), list);
    QCOMPARE(w->mdiArea()->activeSubWindow()->widget(), list);

    // Tree nodes open their windows through the same path.
    QTreeWidgetItem *keyNode = w->tree()->topLevelItem(0)->child(2);
    emit w->tree()->itemClicked(keyNode, 0);
    QVERIFY(w->findChildWindow(QStringLiteral("FrmKeyAssignm")));

    // A window that closes itself is gone for the main window too.
    list->close();
    // QTRY waits because the subwindow is removed only after the close is processed. The count of
    // 2 is the DTMF and key windows.
    QTRY_VERIFY(!w->findChildWindow(QStringLiteral("frmCommChInfo")));
    QTRY_COMPARE(w->mdiArea()->subWindowList().size(), 2);
    QVERIFY(w->showChildWindow(QStringLiteral("frmCommChInfo")) != nullptr);

    // Close All removes every subwindow, including the ones that have not yet been deleted, hence
    // the QTRY on the count.
    item(w.get(), "mnuCloseAll")->trigger();
    QVERIFY(!w->findChildWindow(QStringLiteral("FrmDTMF")));
    QTRY_COMPARE(w->mdiArea()->subWindowList().size(), 0);
}

// Raising one broadcast preset makes the state differ from the defaults, so IsUnchanged reports a
// modification.
void TestMainWindow::newFromToolbarAndMenu()
{
    Env env;
    auto w = env.window();
    env.state.working.broadcastPresets[0] += 1;
    QVERIFY(!IsUnchanged(env.state));

    // With Cancel, the menu's New shows one warning with OK and Cancel buttons and leaves the
    // change in place.
    env.dialogs.answers = {QMessageBox::Cancel};
    item(w.get(), "mnuNew")->trigger();
    QCOMPARE(env.dialogs.texts(), QStringList{"All data will be cleared."});
    QCOMPARE(env.dialogs.shown.last().icon, QMessageBox::Warning);
    QCOMPARE(env.dialogs.shown.last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!IsUnchanged(env.state));

    item(w.get(), "mnuNew")->trigger(); // OK
    QVERIFY(IsUnchanged(env.state));
    QCOMPARE(env.dialogs.shown.size(), 2);

    env.state.working.broadcastPresets[0] += 1;
    // The toolbar's New clears the document without any question, then shows the channel list
    // again.
    item(w.get(), "新建")->trigger();
    QCOMPARE(env.dialogs.shown.size(), 2); // no question
    QVERIFY(IsUnchanged(env.state));
    QVERIFY(w->findChildWindow(QStringLiteral("frmCommChInfo")));
}

void TestMainWindow::openBandZeroFile()
{
    // The other state exists only in this block. UpdateBandLimits runs on band code 0 before
    // ResetToDefaults, and the file is saved in the temporary folder for the window to open.
    Env env;
    {
        ProgramState other;
        other.appDir = env.state.appDir;
        other.bandText = BandTextOfCode(0);
        other.UpdateBandLimits();
        ResetToDefaults(other);
        QVERIFY(saveDocumentAs(other, env.path("vhf.dat")));
    }
    auto w = env.window();
    env.dialogs.fileNames = {env.path("vhf.dat")};
    item(w.get(), "打开")->trigger();
    // File filters are recorded as "description|pattern".
    QCOMPARE(env.dialogs.fileFilters, QStringList{"Data File (*.dat)|*.dat"});
    QCOMPARE(w->windowTitle(), QStringLiteral("VELTRAMO[KORVIN:136 - 174 MHz][File Name:vhf.dat]"));
    QCOMPARE(panel(*w, 2), QStringLiteral("KORVIN[136 - 174 MHz]"));
    // Opening the file takes its band, 136 - 174 MHz, into the caption, the status panel and the
    // state's limits.
    QCOMPARE(env.state.lowLimit, 136.0);
    QVERIFY(!env.state.untitled);
    QVERIFY(w->findChildWindow(QStringLiteral("frmCommChInfo")));
    QVERIFY(env.dialogs.shown.isEmpty()); // nothing was modified, so no save question
}

void TestMainWindow::saveUntitledAndOpened()
{
    // Chinese is used here so the default name, the filter and the overwrite question can all be
    // checked in Chinese.
    Env env(kChinese);
    auto w = env.window();
    // Untitled: Save asks for a name, never the overwrite question.
    env.dialogs.fileNames = {env.path("a.dat")};
    item(w.get(), "mnuSave")->trigger();
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(env.dialogs.fileInitialPaths, QStringList{"new.dat"});
    QCOMPARE(env.dialogs.fileFilters, QStringList{"数据文件 (*.dat)|*.dat"});
    // A full document file is 8535 bytes. failedSaveKeepsFileAndModification relies on this being
    // larger than its 4096-byte limit.
    QCOMPARE(QFileInfo(env.path("a.dat")).size(), qint64(8535));
    QCOMPARE(env.state.documentPath, env.path("a.dat"));
    QVERIFY(w->windowTitle().endsWith(QStringLiteral("[文件名:a.dat]")));

    // Saved: Save always asks, even when nothing changed; Cancel writes nothing.
    QFile::remove(env.path("a.dat"));
    env.dialogs.answers = {QMessageBox::Cancel};
    item(w.get(), "保存")->trigger();
    QCOMPARE(env.dialogs.texts(), QStringList{"\"a.dat\"文件将被覆盖，是否继续？"});
    QCOMPARE(env.dialogs.shown.last().icon, QMessageBox::Question);
    QVERIFY(!QFile::exists(env.path("a.dat")));
    // Only the index changes and no re-captioning call is made. The next question still appears in
    // English, so message texts follow languageIndex at the time they are shown.
    env.state.languageIndex = kEnglish;
    item(w.get(), "mnuSave")->trigger();
    QCOMPARE(env.dialogs.texts().last(), QStringLiteral("\"a.dat\"file will be Overwrite,Continue?"));
    QVERIFY(QFile::exists(env.path("a.dat")));
    // The second save used the document's own path, so no new file dialog was shown.
    QCOMPARE(env.dialogs.fileFilters.size(), 1);
}

void TestMainWindow::failedSaveKeepsFileAndModification()
{
    // Saving under a name first gives a real file whose bytes can be compared after the failed
    // save.
    Env env;
    auto w = env.window();
    env.dialogs.fileNames = {env.path("keep.dat")};
    item(w.get(), "mnuSaveAs")->trigger();
    QFile f(env.path("keep.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // The disk fills up in the middle of the write (a file size limit stands in for it).
    env.state.working.broadcastPresets[0] += 1;
    {
        // Saving the 8535-byte document runs into the 4096-byte limit partway through. The limit
        // covers the whole process and ends with this block, before the file is read back.
        FileSizeLimit limit(4096);
        item(w.get(), "mnuSave")->trigger();
    }
    QCOMPARE(env.dialogs.texts().last(), QStringLiteral("file error."));
    QVERIFY(!IsUnchanged(env.state));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file on disk still holds the earlier bytes, and the state still counts as modified.
    QCOMPARE(f.readAll(), before);
    f.close();

    // Save As to a path that cannot be a file fails the same way and keeps the document's name.
    env.dialogs.fileNames = {env.dir.path()};
    item(w.get(), "mnuSaveAs")->trigger();
    QCOMPARE(env.dialogs.texts().last(), QStringLiteral("file error."));
    QCOMPARE(env.state.documentPath, env.path("keep.dat"));
    QVERIFY(!IsUnchanged(env.state));
}

// The untitled document is modified, so Open first asks whether to save it.
void TestMainWindow::openOfModifiedUntitledAsksForName()
{
    Env env;
    auto w = env.window();
    env.state.working.broadcastPresets[0] += 1;

    // Yes, then the name dialog is cancelled: no file is written and the Open stops.
    env.dialogs.answers = {QMessageBox::Yes};
    item(w.get(), "mnuOpen")->trigger();
    QCOMPARE(env.dialogs.texts(), QStringList{"File has been modify,save it now?"});
    QCOMPARE(env.dialogs.shown.last().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(env.dialogs.fileFilters.size(), 1); // the save dialog only
    QVERIFY(!QFile::exists(QStringLiteral("new.dat")));
    QVERIFY(!IsUnchanged(env.state));

    // Yes with a name: saved there, then the open dialog.
    env.dialogs.answers = {QMessageBox::Yes};
    // The first name answers the save dialog. The empty second name cancels the open dialog. The
    // filter count of 3 is the earlier dialog plus these two.
    env.dialogs.fileNames = {env.path("mine.dat"), QString()};
    item(w.get(), "mnuOpen")->trigger();
    QVERIFY(QFile::exists(env.path("mine.dat")));
    QCOMPARE(env.dialogs.fileFilters.size(), 3);
    QCOMPARE(env.state.documentPath, env.path("mine.dat"));

    // Cancel stops before any dialog.
    env.state.working.broadcastPresets[0] += 1;
    // Cancel at the question ends Open, and no further file dialog is added.
    env.dialogs.answers = {QMessageBox::Cancel};
    item(w.get(), "mnuOpen")->trigger();
    QCOMPARE(env.dialogs.fileFilters.size(), 3);
}

void TestMainWindow::failedOpenKeepsDocument()
{
    Env env;
    auto w = env.window();
    env.dialogs.fileNames = {env.path("good.dat")};
    item(w.get(), "mnuSaveAs")->trigger();
    const QString caption = w->windowTitle();

    // A five-byte file is far shorter than a document, so opening it fails with "file error.".
    QFile bad(env.path("bad.dat"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("short");
    bad.close();
    env.dialogs.fileNames = {env.path("bad.dat")};
    item(w.get(), "mnuOpen")->trigger();
    QCOMPARE(env.dialogs.texts(), QStringList{"file error."});
    QCOMPARE(env.state.documentPath, env.path("good.dat"));
    QCOMPARE(w->windowTitle(), caption);

    // A later Save goes to the document's own file, never over the one that failed.
    item(w.get(), "mnuSave")->trigger();
    QCOMPARE(env.dialogs.texts().last(), QStringLiteral("\"good.dat\"file will be Overwrite,Continue?"));
    // The bad file is still five bytes, so the later Save did not touch it.
    QCOMPARE(QFileInfo(env.path("bad.dat")).size(), qint64(5));
}

// A band is named by its caption in bandTexts(). The last row relabels every item, so only the
// chosen index decides the band.
void TestMainWindow::modelWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("band");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("bandAfter");
    QTest::addColumn<bool>("captionsAlike"); // every item shows the current band's caption
    QTest::newRow("new band, OK") << "136 - 174 MHz" << QMessageBox::Ok << true << "136 - 174 MHz" << false;
    QTest::newRow("new band, Cancel") << "136 - 174 MHz" << QMessageBox::Cancel << true << "400 - 480 MHz" << false;
    QTest::newRow("same band") << "400 - 480 MHz" << QMessageBox::Ok << false << "400 - 480 MHz" << false;
    // The band is chosen by its code, not by what its item says.
    QTest::newRow("new band, same caption") << "136 - 174 MHz" << QMessageBox::Ok << true << "136 - 174 MHz" << true;
    // clang-format on
}

void TestMainWindow::modelWindow()
{
    QFETCH(QString, band);
    QFETCH(QString, bandAfter);
    Env env;
    auto w = env.window();
    // The modification shows whether the band change started a new document: IsUnchanged becomes
    // true only when it did.
    env.state.working.broadcastPresets[0] += 1; // a change the new document would clear
    QFETCH(QMessageBox::StandardButton, answer);
    env.dialogs.answers = {answer};
    item(w.get(), "mnuModelInfo")->trigger();
    auto *model = openWindow<QDialog>("FrmModel");
    QVERIFY(model);
    QCOMPARE(model->windowTitle(), QStringLiteral("Model Information"));
    auto *bands = model->findChild<QComboBox *>(QStringLiteral("Combo2"));
    // The band list has four entries and starts on the current band, 400 - 480 MHz.
    QCOMPARE(bands->count(), 4);
    QCOMPARE(bands->currentText(), QStringLiteral("400 - 480 MHz"));
    QCOMPARE(model->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("KORVIN"));
    QFETCH(bool, captionsAlike);
    if (captionsAlike)
        for (int i = 0; i < bands->count(); ++i)
            bands->setItemText(i, env.state.bandText);
    // The item is chosen by its position in bandTexts(), which still works after every caption has
    // been relabelled.
    bands->setCurrentIndex(bandTexts().indexOf(band));
    click(model, "CommandOK");
    // QTRY waits for the dialog to disappear after OK.
    QTRY_VERIFY(!openWindow<QDialog>("FrmModel"));

    QFETCH(bool, asked);
    if (asked) {
        QCOMPARE(env.dialogs.texts(), QStringList{"Frequency data will be cleared."});
        QCOMPARE(env.dialogs.shown.last().title, QStringLiteral("Warning"));
        QCOMPARE(env.dialogs.shown.last().icon, QMessageBox::Warning);
    } else {
        QVERIFY(env.dialogs.shown.isEmpty());
    }
    QCOMPARE(env.state.bandText, bandAfter);
    QVERIFY(w->windowTitle().contains(bandAfter));
    // A new band followed by OK gives a fresh default document with limits 136 and 174 and band
    // code 0. Cancel or the same band keeps the 400 - 480 MHz document and its modification.
    const bool renewed = bandAfter != QLatin1String("400 - 480 MHz");
    QCOMPARE(IsUnchanged(env.state), renewed);
    if (renewed) {
        QCOMPARE(env.state.lowLimit, 136.0);
        QCOMPARE(env.state.highLimit, 174.0);
        QCOMPARE(env.state.working.model.bandCode, qint16(0));
    }
}

void TestMainWindow::languageWindow()
{
    // An English system offers English only.
    {
        Env env;
        auto w = env.window();
        item(w.get(), "mnuSetLanguage")->trigger();
        auto *dlg = openWindow<QDialog>("FrmLanguage");
        QVERIFY(dlg);
        auto *list = dlg->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->itemText(0), QStringLiteral("English"));
        click(dlg, "CommandCancel");
        QTRY_VERIFY(!openWindow<QDialog>("FrmLanguage"));
    }

    // Started in Chinese, the dialog offers both languages with Chinese selected.
    Env env(kChinese);
    auto w = env.window();
    QWidget *list0 = w->findChildWindow(QStringLiteral("frmCommChInfo"));
    QVERIFY(list0);

    // The current language again changes nothing: the same windows stay open.
    item(w.get(), "mnuSetLanguage")->trigger();
    auto *dlg = openWindow<QDialog>("FrmLanguage");
    QCOMPARE(dlg->windowTitle(), QStringLiteral("语言设置"));
    auto *list = dlg->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("英语"));
    QCOMPARE(list->currentText(), QStringLiteral("中文"));
    QCOMPARE(dlg->findChild<QPushButton *>(QStringLiteral("CommandOK"))->text(), QStringLiteral("确定(&O)"));
    // Only the caption of item 0 changes; the selection stays on item 1, Chinese. OK therefore
    // keeps the language, and the same channel list object stays open.
    list->setItemText(0, list->itemText(1)); // the choice is the item's language, whatever its caption
    click(dlg, "CommandOK");
    QTRY_VERIFY(!openWindow<QDialog>("FrmLanguage"));
    QCOMPARE(env.state.languageIndex, kChinese);
    QCOMPARE(w->findChildWindow(QStringLiteral("frmCommChInfo")), list0);
    QCOMPARE(item(w.get(), "mnuFile")->text(), QStringLiteral("文件&F"));

    // The other language re-captions menus, tooltips, tree and status bar and reopens the list.
    item(w.get(), "mnuSetLanguage")->trigger();
    dlg = openWindow<QDialog>("FrmLanguage");
    // Choosing item 0, English, re-captions the whole window. It also replaces the channel list
    // with a new widget, so its pointer differs from list0.
    dlg->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    click(dlg, "CommandOK");
    QTRY_COMPARE(item(w.get(), "mnuFile")->text(), QStringLiteral("&File"));
    QCOMPARE(env.state.languageIndex, kEnglish);
    QCOMPARE(item(w.get(), "保存")->toolTip(), QStringLiteral("Save"));
    QCOMPARE(w->tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Channel Information"));
    QVERIFY(panel(*w, 3).startsWith(QStringLiteral("COM ")));
    QVERIFY(w->windowTitle().endsWith(QStringLiteral("[File Name:new.dat]")));
    QWidget *list1 = w->findChildWindow(QStringLiteral("frmCommChInfo"));
    QVERIFY(list1);
    QVERIFY(list1 != list0);
}

void TestMainWindow::radioFlagsReachOptionsAndSettingFile()
{
    Env env;
    // The program and radio ends of an in-memory line pair are connected. RadioLink lets the
    // virtual radio answer on its end.
    MemoryLinePair pair;
    VirtualRadio radio;
    radio.memory = demoMemory(2);
    // 0x0A is binary 01010, so bits 1 and 3 are set. This shows up below as CapabilityFlags{0, 1,
    // 0, 1, 0}.
    radio.writtenFlags = 0x0A; // fields 1 and 3 written: the call check and vibration
    RadioLink link(radio, pair.radio());
    {
        frmMain w(env.state, env.dialogs, env.placement.get());
        if (!w.registry().contains(QStringLiteral("FrmOptFeatures")))
            QSKIP("the option window is not registered in this build");
        w.setProgramCommands(std::make_unique<ui::RadioCommands>(w, &w, &pair.program(), 30));
        // The flags are empty before any read and are filled only by reading from the radio.
        QCOMPARE(env.state.capabilityFlags, (CapabilityFlags{}));
        item(&w, "mnuReadFromRadio")->trigger();
        QTRY_COMPARE(env.dialogs.texts().last(), QStringLiteral("Read Data Completed."));

        // After the read the option window offers the vibration choice, which depends on the flags
        // just read.
        QWidget *options = w.showChildWindow(QStringLiteral("FrmOptFeatures"));
        QVERIFY(options);
        const auto *callResponse = options->findChild<QComboBox *>(QStringLiteral("Combo7"));
        QVERIFY(callResponse);
        QVERIFY(callResponse->findText(QStringLiteral("Vibration + Chord1")) >= 0);
        w.close();
    }
    // A separate state reading from the same configuration folder shows that the flags were
    // written to the setting file when the window closed.
    ProgramState next;
    next.configDir = env.state.configDir;
    loadCapabilityFlags(next);
    QCOMPARE(next.capabilityFlags, (CapabilityFlags{0, 1, 0, 1, 0}));
}

// Standard buttons are Qt's own texts: Chinese with the Chinese interface, English again after
// the language window switched back.
void TestMainWindow::qtTextsFollowTheLanguage()
{
    // Builds a message box with four standard buttons and returns their texts with the '&' markers
    // removed, in Ok, Cancel, Yes, No order.
    auto buttonTexts = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QStringList texts;
        for (auto b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
            texts << box.button(b)->text().remove(QLatin1Char('&'));
        return texts;
    };
    // Captured before any window exists, as the reference for Qt's untranslated texts.
    const QStringList english = buttonTexts();
    Env env(kChinese);
    {
        auto w = env.window();
        const QStringList chinese = buttonTexts();
        QCOMPARE(chinese.mid(0, 2), (QStringList{"确定", "取消"}));
        // Only the first character of Yes and No is compared; any text after it is not checked.
        QVERIFY2(chinese.at(2).startsWith(QStringLiteral("是")), qPrintable(chinese.at(2)));
        QVERIFY2(chinese.at(3).startsWith(QStringLiteral("否")), qPrintable(chinese.at(3)));

        // checkLanguage applies whatever languageIndex holds, in both directions.
        env.state.languageIndex = kEnglish; // what the language window stores
        w->checkLanguage();
        QCOMPARE(buttonTexts(), english);
        env.state.languageIndex = kChinese;
        w->checkLanguage();
        QCOMPARE(buttonTexts(), chinese);
    }
    QCOMPARE(buttonTexts(), english); // a closed main window leaves Qt's texts as they were
}

void TestMainWindow::channelListKeepsItsSize_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    // A point size of 0 leaves the application font as it is.
    QTest::addColumn<int>("pointSize"); // 0: the default font
    QTest::newRow("English") << kEnglish << 0;
    QTest::newRow("Chinese") << kChinese << 0;
    QTest::newRow("English, large type") << kEnglish << 16;
    // clang-format on
}

// 10400 x 6000 twips when opened, after a cascade and when opened again; the grid fills it with
// rows, and every header caption keeps all of its lines.
void TestMainWindow::channelListKeepsItsSize()
{
    QFETCH(int, language);
    QFETCH(int, pointSize);
    // The scope guard puts the original font back even when a failed check leaves the test early,
    // so later rows start from the default font.
    const QFont appFont = QApplication::font();
    if (pointSize) {
        QFont large = appFont;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(appFont); });
    Env env(language);
    frmMain w(env.state, env.dialogs, env.placement.get());
    if (!w.registry().contains(QStringLiteral("frmCommChInfo")))
        QSKIP("the channel list is not registered in this build");
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 10400 x 6000 twips divided by 15 gives 693 x 400 pixels.
    const QSize formSize(10400 / 15, 6000 / 15);
    auto check = [&](const char *when) {
        QWidget *list = w.findChildWindow(QStringLiteral("frmCommChInfo"));
        QVERIFY2(list, when);
        QCOMPARE(list->size(), formSize);
        auto *grid = list->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"));
        const int rowHeight = grid->rowHeight(0);
        // The number of whole rows that fit in the grid's viewport must be at least 8.
        const int shown = grid->viewport()->height() / rowHeight;
        QVERIFY2(shown >= 8, qPrintable(QStringLiteral("%1: %2 rows").arg(when).arg(shown)));
        // The grid takes the window's height less the buttons: no empty band below it.
        QVERIFY2(grid->geometry().bottom() > list->height() * 3 / 4, when);
        QHeaderView *header = grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            // Each visible header caption is wrapped into its column width less 8 pixels, and the
            // header must be at least as tall as the wrapped text.
            const QRect text =
                metrics.boundingRect(QRect(0, 0, grid->columnWidth(c) - 8, 10000), Qt::AlignCenter | Qt::TextWordWrap,
                                     grid->horizontalHeaderItem(c)->text());
            QVERIFY2(header->height() >= text.height(), qPrintable(grid->horizontalHeaderItem(c)->text()));
        }
    };
    check("opened");
    w.findChild<QAction *>(QStringLiteral("mnuCascade"))->trigger();
    check("cascaded");
    // QTRY waits until the closed list is gone before it is opened again.
    w.findChildWindow(QStringLiteral("frmCommChInfo"))->close();
    QTRY_VERIFY(!w.findChildWindow(QStringLiteral("frmCommChInfo")));
    w.findChild<QAction *>(QStringLiteral("mnuChannelInfo"))->trigger();
    check("opened again");
}

void TestMainWindow::fixedWindowFillsItsFrame_data()
{
    // Each row names one form that the test checks for a fixed size.
    QTest::addColumn<QString>("formName");
    for (const char *name : {"FrmOptFeatures", "FrmRadio", "FrmDTMF", "FrmKeyAssignm", "FrmEmbMsg"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A window of fixed size sits in a frame of its own size plus title bar and borders, opened and
// cascaded: not in one twice as large with the controls floating in its middle.
void TestMainWindow::fixedWindowFillsItsFrame()
{
    QFETCH(QString, formName);
    Env env;
    frmMain w(env.state, env.dialogs, env.placement.get());
    if (!w.registry().contains(formName))
        QSKIP("the window is not registered in this build");
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *content = w.showChildWindow(formName);
    QVERIFY(content);
    // A fixed-size form has equal minimum and maximum sizes, and the check below relies on that.
    QCOMPARE(content->minimumSize(), content->maximumSize());
    auto check = [&](const char *when) {
        auto *frame = qobject_cast<QMdiSubWindow *>(content->parentWidget());
        QVERIFY2(frame, when);
        QCOMPARE(content->size(), content->minimumSize());
        // The frame may add less than 40 pixels of width and 80 of height for the title bar and
        // borders. The failure message gives both sizes.
        const QSize decoration = frame->size() - content->size();
        QVERIFY2(decoration.width() < 40 && decoration.height() < 80,
                 qPrintable(QStringLiteral("%1: frame %2 x %3 around %4 x %5")
                                .arg(QLatin1String(when))
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(content->width())
                                .arg(content->height())));
    };
    check("opened");
    w.findChild<QAction *>(QStringLiteral("mnuCascade"))->trigger();
    check("cascaded");
}

void TestMainWindow::placement()
{
    Env env;
    {
        auto w = env.window();
        // The default placement in twips is 100, 100, 14500 and 10500. Integer division gives a
        // position of (6, 6) and a size of 966 x 700.
        QCOMPARE(w->pos(), QPoint(100 / 15, 100 / 15)); // defaults in twips
        QCOMPARE(w->size(), QSize(14500 / 15, 10500 / 15));
        w->show();
        w->move(150, 120);
        w->resize(800, 600);
        env.state.working.broadcastPresets[0] += 1;
        // Closing with an unsaved change asks no question.
        w->close();
        QVERIFY(env.dialogs.shown.isEmpty()); // no question about the unsaved change
    }
    // 150 x 15 = 2250 and 120 x 15 = 1800; 800 x 15 = 12000 and 600 x 15 = 9000. Pixels are stored
    // as twips, and the values are read back as strings.
    QCOMPARE(env.placement->value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("2250"));
    QCOMPARE(env.placement->value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("1800"));
    QCOMPARE(env.placement->value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("12000"));
    QCOMPARE(env.placement->value(QStringLiteral("Settings/MainHeight")).toString(), QStringLiteral("9000"));
    // The capability flags are written at exit as well.
    QCOMPARE(QFileInfo(env.path("Setting.ini")).size(), qint64(10));

    // Closing while minimized keeps what was stored; the next window opens where the last stood.
    {
        // The second window starts at the stored position and size, converted back to pixels.
        auto w = env.window();
        QCOMPARE(w->pos(), QPoint(150, 120));
        QCOMPARE(w->size(), QSize(800, 600));
        w->show();
        w->resize(500, 400);
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        w->close();
    }
    // The 500 x 400 size from before minimizing is not stored; the width stays at 12000.
    QCOMPARE(env.placement->value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("12000"));
}

// On by default, kept in the settings store, both languages.
void TestMainWindow::verifyAfterWriteSetting()
{
    Env env(kChinese);
    {
        // The setting is checked and on when the first window opens. Triggering it clears both the
        // check mark and the state.
        auto w = env.window();
        QAction *verify = item(w.get(), "mnuVerifyAfterWrite");
        QVERIFY(verify->isCheckable() && verify->isChecked());
        QVERIFY(env.state.verifyAfterWrite);
        QCOMPARE(verify->text(), QStringLiteral("写入后校验(&V)"));
        QCOMPARE(item(w.get(), "mnuWriteGroup")->text(), QStringLiteral("成批向对讲机写入数据(&G)"));
        verify->trigger();
        QVERIFY(!env.state.verifyAfterWrite);
    }
    // The state is set back to true, but the new window shows the option unchecked and resets the
    // state to false. The stored value, not the state, decides the setting when a window is built.
    env.state.verifyAfterWrite = true;
    auto again = env.window();
    QVERIFY(!item(again.get(), "mnuVerifyAfterWrite")->isChecked());
    QVERIFY(!env.state.verifyAfterWrite);
    env.state.languageIndex = kEnglish;
    // languageIndex is set first because Change_Language re-captions in whatever language it
    // holds.
    again->Change_Language();
    QCOMPARE(item(again.get(), "mnuVerifyAfterWrite")->text(), QStringLiteral("&Verify after Write"));
    QCOMPARE(item(again.get(), "mnuProgrammingLog")->text(), QStringLiteral("Programming &Log"));
}

void TestMainWindow::aboutAndHelp()
{
    Env env(kChinese);
    auto w = env.window();
    item(w.get(), "mnuAbout")->trigger();
    auto *about = openWindow<QDialog>("frmAbout");
    QVERIFY(about);
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("版本 3.0.0"));
    // The system information button shows only a message box, with the text in the current
    // language.
    click(about, "cmdSysInfo");
    QCOMPARE(env.dialogs.texts(), QStringList{"此时系统信息不可用"});
    about->close();
    QCOMPARE(ui::frmAbout::versionText(kEnglish), QStringLiteral("Version 3.0.0"));

    // Each window's Help button lands on its page in the current language; editors share the
    // page of their window; Help topics shows the contents.
    w->showHelp(3105);
    QVERIFY(w->helpWindow()->currentPage().endsWith(QStringLiteral("help/zh/3100.html")));
    QVERIFY(w->helpWindow()->isVisible());
    // pageFor maps each of these contexts to its own page name in both languages.
    for (int context : {3100, 3200, 3400, 3500, 3700, 3800}) {
        for (int language : {kEnglish, kChinese}) {
            env.state.languageIndex = language;
            const QString page = ui::FrmHelp::pageFor(env.state, context);
            QVERIFY2(page.endsWith(QStringLiteral("/%1.html").arg(context)), qPrintable(page));
        }
    }
    env.state.languageIndex = kEnglish;
    // Help Topics shows the English index page after only languageIndex changed.
    item(w.get(), "mnuHelpTopics")->trigger();
    QVERIFY(w->helpWindow()->currentPage().endsWith(QStringLiteral("help/en/index.html")));
    QVERIFY(w->helpWindow()->browser()->toPlainText().contains(QStringLiteral("Channel information")));
}

void TestMainWindow::coreMessagesBecomeMessageBoxes()
{
    Env env;
    auto w = env.window();
    // The window registers itself as the state's notice sink while it exists.
    QCOMPARE(env.state.notices, static_cast<NoticeSink *>(w.get()));
    // A warning notice becomes a message box with a warning icon, its text in the current language
    // and its second argument as the detail.
    env.state.notify(Notice::warning(env.state.text(txt::OutOfRange), QStringLiteral("the range")));
    QCOMPARE(env.dialogs.texts(), QStringList{"Frequency is out of range."});
    QCOMPARE(env.dialogs.shown.last().icon, QMessageBox::Warning);
    QCOMPARE(env.dialogs.shown.last().detail, QStringLiteral("the range"));
    // Destroying the window clears the sink, so later notices cannot reach a deleted window.
    w.reset();
    QVERIFY(!env.state.notices);
}

// Each row pairs a menu item with the name of the form it opens.
void TestMainWindow::realEditingWindows_data()
{
    // clang-format off
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("form");
    QTest::newRow("channels") << "mnuChannelInfo" << "frmCommChInfo";
    QTest::newRow("functions") << "mnuFunctionSetup" << "FrmOptFeatures";
    QTest::newRow("keys") << "mnuKeySetting" << "FrmKeyAssignm";
    QTest::newRow("DTMF") << "mnuDTMF" << "FrmDTMF";
    QTest::newRow("broadcast") << "mnuRadio" << "FrmRadio";
    QTest::newRow("message") << "mnuEmbMsg" << "FrmEmbMsg";
    // clang-format on
}

// The windows the other areas register open from the menu inside the document area, one each.
void TestMainWindow::realEditingWindows()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, form);
    Env env;
    frmMain w(env.state, env.dialogs, env.placement.get());
    if (!w.registry().contains(form))
        QSKIP("that window is not registered in this build");
    QVERIFY(w.findChildWindow(QStringLiteral("frmCommChInfo"))); // the new document shows the list
    // Triggering twice checks that a second request reuses the open window.
    w.findChild<QAction *>(menuItem)->trigger();
    w.findChild<QAction *>(menuItem)->trigger();
    QWidget *opened = w.findChildWindow(form);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), form);
    QCOMPARE(w.mdiArea()->activeSubWindow()->widget(), opened);
    // The new document already shows the channel list. Its own row therefore ends with one
    // subwindow, and every other row ends with two: the list plus the form.
    const int count = form == QLatin1String("frmCommChInfo") ? 1 : 2;
    QCOMPARE(w.mdiArea()->subWindowList().size(), count);
    QVERIFY(env.dialogs.shown.isEmpty());
}

// Each row pairs a menu item with a dialog form that opens outside the document area.
void TestMainWindow::realModalWindows_data()
{
    // clang-format off
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("form");
    QTest::newRow("batch") << "mnuBatchChannelEdit" << "FrmCHBatch";
    QTest::newRow("password") << "mnuPassWord" << "FrmPassWord";
    QTest::newRow("test data") << "mnuTestData" << "FrmTestData";
    // clang-format on
}

// Dialog windows of the other areas open modally over the main window, outside the document area;
// after the batch editor the channel list is shown.
void TestMainWindow::realModalWindows()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, form);
    // Test mode makes the test data item visible, so that row can trigger it.
    Env env(kEnglish, true);
    frmMain w(env.state, env.dialogs, env.placement.get());
    if (!w.registry().contains(form))
        QSKIP("that window is not registered in this build");
    w.show();
    // Every subwindow is closed first. An open channel list at the end therefore comes only from
    // the dialog just closed.
    w.CloseCurAllWindows();
    // The trigger returns while the dialog is still open, so it is found afterwards among the
    // top-level widgets.
    w.findChild<QAction *>(menuItem)->trigger();
    QWidget *dialog = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == form && top->isVisible())
            dialog = top;
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &w);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(!w.findChildWindow(form));
    // The QPointer becomes null once the dialog is deleted after closing, which is what QTRY waits
    // for.
    QPointer<QWidget> guard(dialog);
    dialog->close();
    QTRY_VERIFY(!guard);
    QCOMPARE(w.findChildWindow(QStringLiteral("frmCommChInfo")) != nullptr, form == QLatin1String("FrmCHBatch"));
}

// Creates the application object and runs every private slot of TestMainWindow; the moc file
// included after it is required by the Q_OBJECT class declared in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
