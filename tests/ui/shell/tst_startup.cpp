/*
 * Tests the start-up sequence: parsing command-line options, preparing program state from the
 * setup file, the splash screen, the port settings window, the first-run window that checks the
 * radio link, and the recovery copy that is offered at start and kept while the document is
 * modified. Setup files are written into temporary config folders and read back through
 * ProfileFile. The radio side is a VirtualRadio joined to the program through a MemoryLinePair, so
 * every test runs without hardware. prepareStart takes the first-run window and the port lister as
 * callbacks, which lets each test decide what the user does.
 */
#include "support/FakeShell.h"

#include "core/data/StateFixture.h"

#include "link/MemoryLine.h"
#include "radio/RadioLink.h"
#include "radio/VirtualRadio.h"
#include "shell/ProfileFile.h"
#include "shell/Settings.h"
#include "ui/shell/PortWindows.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/StartUp.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace veltramo;

// Registers StartOptions with Qt's meta-type system so its values can be held in a QVariant.
Q_DECLARE_METATYPE(veltramo::ui::StartOptions)

namespace {

QString setupValue(const ProgramState &state, const char *key)
{
    // Reads one key from the [language] section of the setup file whose path setupFilePath derives
    // from the state. An absent key gives an empty string, which the port tests use to show that
    // nothing was written.
    return ProfileFile::read(setupFilePath(state), QStringLiteral("language"), QLatin1String(key));
}

void writeSetup(const QString &configDir, const QByteArray &content)
{
    // The language folder is created first because the file cannot be opened inside a folder that
    // does not exist.
    QDir(configDir).mkpath(QStringLiteral("language"));
    QFile f(QDir(configDir).filePath(QStringLiteral("language/mysetup.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void prepare_data();
    void prepare();
    void splash();
    void portEntries_data();
    void portEntries();
    void portWindow();
    void firstRunWindow_data();
    void firstRunWindow();
    void portOptionIsNotSaved();
    void recoveryOffer_data();
    void recoveryOffer();
    void recoveryCopyKeptOnlyWhileModified();
};

void TestStartUp::options_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("configDir");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("error");
    QTest::newRow("none") << QStringList{} << "" << "" << "" << false;
    QTest::newRow("all") << QStringList{"--port", "/dev/pts/4", "--app-dir", "/a", "--config-dir", "/c"} << "/a"
                         << "/c" << "/dev/pts/4" << false;
    // --port with no value and an unknown option such as --lang both set an error text; the test
    // checks only that the text is non-empty.
    QTest::newRow("missing value") << QStringList{"--port"} << "" << "" << "" << true;
    QTest::newRow("unknown") << QStringList{"--lang", "zh"} << "" << "" << "" << true;
    // clang-format on
}

void TestStartUp::options()
{
    QFETCH(QStringList, args);
    const ui::StartOptions o = ui::parseStartOptions(args);
    QTEST(o.appDir, "appDir");
    QTEST(o.configDir, "configDir");
    QTEST(o.port, "port");
    QTEST(!o.error.isEmpty(), "error");
}

void TestStartUp::prepare_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("portOption");
    QTest::addColumn<bool>("confirm"); // what the first-run window ends with
    QTest::addColumn<bool>("proceeds");
    QTest::addColumn<QString>("firstRunAfter");
    QTest::addColumn<QString>("comPortAfter");
    // IsFirstRun=1 with a confirming window: the flag is saved as 0. /dev/gone is absent from the
    // listed ports, so it is replaced by the first one, COM2, in the file too.
    QTest::newRow("first run confirmed")
        << QByteArray("[language]\nIsFirstRun=1\ncomPort=/dev/gone\nHandshaking=0\nStopBit=1\n") << QString() << true
        << true << "0" << "COM2";
    // The "True" spelling also counts as a first run. Closing the window without confirming stops
    // the start and leaves the flag text untouched, while the gone port is still replaced and
    // saved.
    QTest::newRow("first run closed") << QByteArray("[language]\nIsFirstRun=True\ncomPort=/dev/gone\n") << QString()
                                      << false << false << "True" << "COM2";
    // A later run never shows the check, and a port given on the command line leaves the stored
    // /dev/gone in the file.
    QTest::newRow("later run, port option")
        << QByteArray("[language]\nIsFirstRun=0\ncomPort=/dev/gone\n") << QStringLiteral("/dev/pts/9") << false
        << true << "0" << "/dev/gone";
    // clang-format on
}

void TestStartUp::prepare()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, portOption);
    QFETCH(bool, confirm);
    QTemporaryDir config;
    writeSetup(config.path(), setup);

    ProgramState state;
    // languageIndex and bandText are preset to other values so the checks below prove that
    // prepareStart sets them.
    state.languageIndex = 0;
    state.bandText = QStringLiteral("446 - 447 MHz");
    ui::StartOptions options;
    options.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    options.configDir = config.path();
    options.port = portOption;
    bool checkShown = false;
    const bool proceeds = ui::prepareStart(
        state, options,
        [&] {
            // The callback takes the first-run window's place: it records that it ran and, when
            // the row confirms, clears isFirstRun as the window does after a successful link.
            checkShown = true;
            if (confirm)
                state.isFirstRun = false;
        },
        [] {
            // The lister reports COM2 first, so a stored port that is missing from this list
            // becomes COM2.
            return QStringList{"COM2", "COM3"};
        });
    QTEST(proceeds, "proceeds");
    // The check runs exactly when the setup file marks a first run, in either spelling.
    QCOMPARE(checkShown, setup.contains("IsFirstRun=1") || setup.contains("IsFirstRun=True"));
    QTEST(setupValue(state, "IsFirstRun"), "firstRunAfter");
    QTEST(setupValue(state, "comPort"), "comPortAfter");

    // Language from the system locale (C here: English), constants and code tables in place.
    QCOMPARE(state.languageIndex, kEnglish);
    QCOMPARE(state.startLanguage, kEnglish);
    QCOMPARE(state.bandText, QStringLiteral("400 - 480 MHz"));
    QCOMPARE(state.lowLimit, 400.0);
    QCOMPARE(state.highLimit, 480.0);
    QVERIFY(!state.dcsTable.isEmpty());
    // A stored port that is gone is replaced by the first one found; a port given on the command
    // line is used for this run only.
    QCOMPARE(state.port, portOption.isEmpty() ? QStringLiteral("COM2") : portOption);
}

void TestStartUp::splash()
{
    ProgramState state;
    state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    // With the default language the picture is StartE.jpg; the Chinese index selects StartC.jpg,
    // and only that file's presence in the data folder is checked.
    QVERIFY(ui::frmSplash::picturePath(state).endsWith(QStringLiteral("/StartE.jpg")));
    state.languageIndex = kChinese;
    QVERIFY(ui::frmSplash::picturePath(state).endsWith(QStringLiteral("/StartC.jpg")));
    QVERIFY(QFile::exists(ui::frmSplash::picturePath(state)));

    int done = 0;
    // The callback counts how often the splash reports that it is done.
    ui::frmSplash s(state, [&] { ++done; });
    QCOMPARE(s.timer()->interval(), 2000);
    QVERIFY(s.timer()->isActive());
    s.show();
    // A click ends the splash early. The second click must not run the callback again, and the
    // timer is stopped and the window hidden.
    QTest::mouseClick(&s, Qt::LeftButton);
    QTest::mouseClick(&s, Qt::LeftButton);
    QCOMPARE(done, 1);
    QVERIFY(!s.timer()->isActive());
    QVERIFY(!s.isVisible());
}

void TestStartUp::portEntries_data()
{
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("port");
    QTest::newRow("COM number") << "COM3" << "COM3";
    // A device path is taken as it stands.
    QTest::newRow("device path") << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    // After COM only a whole number is accepted: letters, a bare COM and a fraction all give an
    // empty port, and so does COM256.
    QTest::newRow("COM text") << "COMX" << "";
    QTest::newRow("COM alone") << "COM" << "";
    QTest::newRow("COM fraction") << "COM1.5" << "";
    QTest::newRow("COM beyond 255") << "COM256" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestStartUp::portEntries()
{
    QFETCH(QString, entry);
    QTEST(ui::portOfEntry(entry), "port");
}

void TestStartUp::portWindow()
{
    QTemporaryDir config;
    ProgramState state;
    state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    state.configDir = config.path();
    state.port = QStringLiteral("COM1");
    // The lister lambda captures ports by reference, so appending to it below changes what the
    // next refresh sees.
    QStringList ports{"COM1", "COMX", "COM4"};
    auto *w = new ui::FrmComSet(state, nullptr, [&] { return ports; });
    w->setAttribute(Qt::WA_DeleteOnClose);
    // With WA_DeleteOnClose the window deletes itself when closed, which turns the QPointer null,
    // so !guard proves that OK closed it.
    QPointer<QDialog> guard(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Set COM"));
    // The list is refreshed from the lister every 1000 ms.
    QCOMPARE(w->refreshTimer()->interval(), 1000);
    auto *list = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QStringLiteral("COM1"));

    // An adapter plugged in later appears; the current choice stays selected.
    ports << QStringLiteral("COM7");
    // QTRY_COMPARE polls until a refresh tick has picked up COM7.
    QTRY_COMPARE(list->count(), 4);
    QCOMPARE(list->currentText(), QStringLiteral("COM1"));

    // A non-numeric entry keeps the old port but still closes the window.
    w->show();
    // Entries are found by their item data, which holds the port, not by their caption.
    list->setCurrentIndex(list->findData(QStringLiteral("COMX")));
    w->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(state.port, QStringLiteral("COM1"));
    // An empty value shows that no port was written to the fresh setup file.
    QCOMPARE(setupValue(state, "comPort"), QString());

    w = new ui::FrmComSet(state, nullptr, [&] { return ports; });
    w->setAttribute(Qt::WA_DeleteOnClose);
    guard = w;
    list = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
    list->setCurrentIndex(list->findData(QStringLiteral("COM7")));
    w->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(state.port, QStringLiteral("COM7"));
    QCOMPARE(setupValue(state, "comPort"), QStringLiteral("COM7"));

    // A device the system does not list is typed as its path, and the list's refresh leaves it be.
    const QString typedPath = config.filePath(QStringLiteral("radio-link")); // no such file yet
    w = new ui::FrmComSet(state, nullptr, [&] { return ports; });
    w->setAttribute(Qt::WA_DeleteOnClose);
    guard = w;
    w->show();
    list = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
    list->lineEdit()->setFocus();
    // Selecting all first makes the typed path replace the current text instead of adding to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), typedPath);
    // Waiting for one timer tick shows that a refresh runs between typing and OK without
    // overwriting the typed path.
    QSignalSpy tick(w->refreshTimer(), &QTimer::timeout);
    QVERIFY(tick.wait());
    w->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(state.port, typedPath);
    QCOMPARE(setupValue(state, "comPort"), typedPath);

    // Typing the start of an entry that the list completes chooses that entry's port, whatever
    // its caption says besides.
    w = new ui::FrmComSet(state, nullptr, [&] { return ports; });
    w->setAttribute(Qt::WA_DeleteOnClose);
    guard = w;
    w->show();
    list = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
    // Only the caption changes; the item data stays COM4, which is what OK stores.
    list->setItemText(list->findData(QStringLiteral("COM4")), QStringLiteral("COM4  USB Serial (Maker)"));
    QApplication::setActiveWindow(w); // the list completes only in the active window
    QVERIFY(QTest::qWaitForWindowActive(w));
    list->lineEdit()->setFocus();
    list->lineEdit()->selectAll();
    // Typing COM4 lets the combo box complete it to the full caption, as the next check shows.
    QTest::keyClicks(list->lineEdit(), QStringLiteral("COM4"));
    QCOMPARE(list->currentText(), QStringLiteral("COM4  USB Serial (Maker)"));
    w->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(state.port, QStringLiteral("COM4"));
}

// A first run started with --port confirms the radio on that port without keeping it: the setup
// file changes in "IsFirstRun" alone.
void TestStartUp::portOptionIsNotSaved()
{
    QTemporaryDir config;
    const QByteArray setup("[language]\nIsFirstRun=1\ncomPort=COM3\nHandshaking=2\nStopBit=2\n");
    writeSetup(config.path(), setup);
    ProgramState state;
    ui::StartOptions options;
    options.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    options.configDir = config.path();
    // A link to the virtual radio exists only for this run, and the window offers it.
    options.port = config.filePath(QStringLiteral("radio-link"));
    QFile linkFile(options.port);
    QVERIFY(linkFile.open(QIODevice::WriteOnly));
    linkFile.close();
    test::ScriptedDialogs dialogs;
    MemoryLinePair pair;
    VirtualRadio radio;
    // RadioLink answers for the VirtualRadio on the radio end of the in-memory line pair, while
    // the window opens the program end.
    RadioLink link(radio, pair.radio());
    QList<LineSettings> opened;
    // The filter records the settings of every open of the program end and lets each one succeed.
    pair.program().openFilter = [&](const LineSettings &s) {
        opened << s;
        return true;
    };
    const bool proceeds = ui::prepareStart(
        state, options,
        [&] {
            // The callback plays the first-run window. Although the lister offers only COM1 and
            // COM3, the window preselects the option's port, and Command1 links to it, hiding the
            // window on success.
            ui::LoadFrmLink w(state, dialogs, &pair.program(), nullptr, [] { return QStringList{"COM1", "COM3"}; });
            w.show();
            QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("Combo1"))->currentData().toString(), options.port);
            w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            QTRY_VERIFY(!w.isVisible());
        },
        [] {
            return QStringList{"COM1", "COM3"};
        });
    QVERIFY(proceeds);
    // Exactly one open happened, on the option's port.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().port, options.port);
    QCOMPARE(state.port, options.port);
    QFile f(setupFilePath(state));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The expected file is the original setup with only the IsFirstRun value changed. Carriage
    // returns are removed from the file so the comparison holds for either line ending.
    QByteArray expected = setup;
    expected.replace("IsFirstRun=1", "IsFirstRun=0");
    QCOMPARE(QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')), QString::fromLatin1(expected));
}

void TestStartUp::firstRunWindow_data()
{
    // clang-format off
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("answers");
    QTest::newRow("radio answers") << true << true;
    QTest::newRow("radio silent") << true << false;
    // When the port does not open, the radio receives no request at all.
    QTest::newRow("port does not open") << false << false;
    // clang-format on
}

void TestStartUp::firstRunWindow()
{
    QFETCH(bool, opens);
    QFETCH(bool, answers);
    QTemporaryDir config;
    ProgramState state;
    state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    state.configDir = config.path();
    state.isFirstRun = true;
    test::ScriptedDialogs dialogs;
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link(radio, pair.radio());
    // link.answers decides per row whether the virtual radio replies to the program.
    link.answers = [answers] { return answers; };
    // A filter returning false makes every open of the program end fail.
    if (!opens)
        pair.program().openFilter = [](const LineSettings &) { return false; };

    ui::LoadFrmLink w(state, dialogs, &pair.program(), nullptr, [] { return QStringList{"COM2", "COM5"}; });
    // The window's text starts with message 9014 of the MSG section of the language file for the
    // current language.
    QVERIFY(w.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))
                ->toPlainText()
                .startsWith(languageFileText(state, QStringLiteral("MSG"), QStringLiteral("9014"))));
    // The window waits for the radio's reply with a 300 ms timer.
    QCOMPARE(w.linkWaitTimer()->interval(), 300);
    w.show();
    w.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("COM5"));
    // Command1 stores the chosen port in the state and the setup file at once, before the link
    // result, so even a port that fails to open is kept.
    w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QCOMPARE(state.port, QStringLiteral("COM5"));
    QCOMPARE(setupValue(state, "comPort"), QStringLiteral("COM5"));

    if (answers) {
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!state.isFirstRun);
        QVERIFY(dialogs.shown.isEmpty());
    } else {
        // A silent radio and a port that will not open both end in the same error message.
        QTRY_COMPARE(dialogs.texts(), QStringList{"Communication Error!"});
        QVERIFY(w.isVisible()); // the user may pick another port and try again
        QVERIFY(state.isFirstRun);
        // Command2 closes the window and leaves the first-run flag set.
        w.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QVERIFY(!w.isVisible());
        QVERIFY(state.isFirstRun);
    }
    // An opened port carries exactly one PROGRAM request to the radio, whether or not the radio
    // answers.
    QCOMPARE(radio.requests, opens ? QList<QByteArray>{"PROGRAM"} : QList<QByteArray>{});
    // In every row the program end is closed again once the window is done.
    QVERIFY(!pair.program().isOpen());
}

void TestStartUp::recoveryOffer_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    // The answer is the button the scripted dialog returns. Yes keeps the copy and returns it,
    // while No discards it, as the file check below shows.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // clang-format on
}

void TestStartUp::recoveryOffer()
{
    QFETCH(int, answer);
    QFETCH(bool, restored);
    QTemporaryDir dir;
    ProgramState state;
    state.configDir = dir.path();
    state.languageIndex = kChinese;
    state.documentPath = QStringLiteral("plan.dat");
    test::ScriptedDialogs dialogs;
    QVERIFY(!ui::offerRecoveryCopy(state, dialogs)); // nothing kept: nothing asked
    QVERIFY(dialogs.shown.isEmpty());

    // A copy now exists for the state, so the next offer must ask once, with Yes and No buttons.
    QVERIFY(writeRecoveryCopy(state));
    dialogs.answers.push_back(QMessageBox::StandardButton(answer));
    const std::optional<RecoveryCopy> copy = ui::offerRecoveryCopy(state, dialogs);
    QCOMPARE(dialogs.shown.size(), 1);
    // The question is worded in the state's language, Chinese here.
    QVERIFY(dialogs.shown[0].text.startsWith(QStringLiteral("已保留 ")));
    QCOMPARE(dialogs.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(bool(copy), restored);
    // Declining deletes the kept file, while accepting leaves it in place.
    QCOMPARE(QFile::exists(recoveryPath(state)), restored);
    if (copy)
        QCOMPARE(copy->documentPath, QStringLiteral("plan.dat"));
}

void TestStartUp::recoveryCopyKeptOnlyWhileModified()
{
    QTemporaryDir dir;
    ProgramState s;
    test::resetForBand(s, 2);
    s.configDir = dir.path();
    s.working.scan.priorityChannel = 255; // what any channel edit makes of the template's 0
    // Making the saved image equal the working one marks the document as unmodified, so the first
    // update writes no copy.
    CopyWorkingToSaved(s);
    ui::RecoveryKeeper keeper(s);
    keeper.update();
    QVERIFY(!QFile::exists(recoveryPath(s)));
    // Adding a channel makes the working image differ from the saved one, so the next update
    // writes a copy holding exactly that working image.
    test::addChannel(s, 9, QStringLiteral("441"));
    keeper.update();
    const std::optional<RecoveryCopy> kept = readRecoveryCopy(s);
    QVERIFY(kept);
    QCOMPARE(kept->image, s.working);
    ApplyChannelEdit(s, 10, kFieldRx, QString()); // back to what the document was
    keeper.update();
    // Once the working image matches the saved one again, update removes the copy.
    QVERIFY(!QFile::exists(recoveryPath(s)));
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
