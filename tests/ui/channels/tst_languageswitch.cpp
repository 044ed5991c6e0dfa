/*
 * Checks that a value picked from a drop-down or typed into a box is stored as that value even
 * when the language index changes before the store happens. Each test opens one window on a
 * ChannelFixture holding channel 1, makes the choice, flips the language with otherLanguage, then
 * triggers the store the way that window does: the grid through storePendingInput, the batch
 * window through Apply, the channel editor through activated, feature windows through
 * switchLanguage, and typed boxes by closing the window. storedValue reads the target field back
 * from the radio image as text for comparison.
 */
#include "channels/ChannelFixture.h"

#include "features/DtmfCode.h"
#include "features/Message.h"
#include "shell/LangText.h"
#include "shell/Settings.h"
#include "ui/features/FeatureTestUtil.h"
#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

// A choice made in a window is stored as its value even when the language changed between the
// choice and the store: the language window only sets the index, open windows keep their captions.
namespace {

// Window kinds a choice is made in; choiceSurvivesLanguageSwitch picks both setup and store
// trigger by this.
enum class Window { Grid, Editor, Batch, Feature };
// Fields storedValue can read back, covering channel 1's record and image-wide blocks.
enum class Stored {
    TxPower,
    DecodeTone,
    ScanAdd,
    BusyLock,
    Spacing,
    TotWarnTime,
    Key1,
    OwnFleet,
    DtmfSpeed,
    FirstDigitTime,
    FirstDigitDelay,
    StarHashTone,
    DCodeAssign,
    BotCode,
    Autodial1,
    Message1,
    Message2,
    BroadcastMode,
    Preset1
};

// Returns text so every table can use string expectations; channel fields come from channel 1's
// slot, and tone codes as their raw Latin-1 characters such as 0104 or FFFF.
QString storedValue(const RadioImage &img, Stored field)
{
    const ChannelRecord &r = img.channels[findChannelSlot(img, 1)];
    const DtmfBlock &d = img.dtmf;
    switch (field) {
    case Stored::DtmfSpeed: return QString::number(d.DtmfSpeed);
    case Stored::FirstDigitTime: return QString::number(d.FirstDigitTime);
    case Stored::FirstDigitDelay: return QString::number(d.FirstDigitDelay);
    case Stored::StarHashTone: return QString::number(d.StarHashTone);
    case Stored::DCodeAssign: return QString::number(d.DCodeAssign);
    case Stored::BotCode: return StoredToDtmf(d.DtmfBotCode);
    case Stored::Autodial1:
        // Only used autodial entries are searched for memory 1; with none found the result is
        // empty, which differs from any typed code.
        for (int i = 0; i < img.usedAutodial(); ++i)
            if (img.autodial[i].memoryNo == 1)
                return StoredToDtmf(img.autodial[i].code);
        return {};
    // Message lines are cut at the first NUL.
    case Stored::Message1: return TextBeforeNul(img.message.line1);
    case Stored::Message2: return TextBeforeNul(img.message.line2);
    case Stored::BroadcastMode: return QString::number(img.broadcastMode);
    case Stored::Preset1: return QString::number(img.broadcastPresets[0]);
    case Stored::TotWarnTime: return QString::number(img.option.TotWarnTime);
    case Stored::Key1: return QString::number(img.keys.key[0]);
    case Stored::OwnFleet: return QString::number(img.fleetSync.OwnFleet);
    case Stored::TxPower: return QString::number(r.txPower);
    case Stored::DecodeTone: return QString::fromLatin1(r.decodeTone.read());
    case Stored::ScanAdd: return QString::number(r.scanAdd);
    case Stored::BusyLock: return QString::number(r.busyLock);
    case Stored::Spacing: return QString::number(r.spacing);
    }
    return {};
}

// Any value other than kEnglish maps to kEnglish.
int otherLanguage(int language) { return language == kEnglish ? kChinese : kEnglish; }

// Values no row chooses, so that each row's store is seen as a change.
void seed(RadioImage &img)
{
    img.option.TotWarnTime = 3;
    img.dtmf.FirstDigitTime = 1;
    img.dtmf.FirstDigitDelay = 40; // 200 ms
    img.dtmf.StarHashTone = 3;
    img.broadcastMode = 1;
}

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Stored)

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void choiceSurvivesLanguageSwitch_data();
    void choiceSurvivesLanguageSwitch();
    void typedInputSurvivesLanguageSwitch_data();
    void typedInputSurvivesLanguageSwitch();
    void gridDropDownShowsStoredValue_data();
    void gridDropDownShowsStoredValue();
};

void TestLanguageSwitch::choiceSurvivesLanguageSwitch_data()
{
    // clang-format off
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control"); // objectName of the drop-down (a window's name for Feature)
    QTest::addColumn<int>("column");      // the grid cell that opens it
    QTest::addColumn<int>("pick");        // list position chosen
    // Each entry runs from both languages; column is the grid column whose cell opens the
    // drop-down and is 0 for other windows, while Feature rows give control as window/drop-down.
    QTest::addColumn<Stored>("field");
    QTest::addColumn<QString>("expected");

    // Tone list: entry 0 is none, then CTCSS from code 0100; entry 5 is the fifth CTCSS tone.
    for (int language : {kEnglish, kChinese}) {
        const QByteArray lang = language == kEnglish ? "en->zh" : "zh->en";
        // pick is a list position, so pick 0 in Combo2 must store power 0.
        QTest::newRow("grid power " + lang) << Window::Grid << language << "Combo2" << 5 << 0 << Stored::TxPower << "0";
        QTest::newRow("grid decode " + lang)
            << Window::Grid << language << "Combo1" << 3 << 5 << Stored::DecodeTone << "0104";
        QTest::newRow("grid scan del " + lang)
            << Window::Grid << language << "Combo3" << 6 << 1 << Stored::ScanAdd << "0";
        QTest::newRow("grid spacing " + lang)
            << Window::Grid << language << "Combo4" << 9 << 0 << Stored::Spacing << "0";
        QTest::newRow("editor power " + lang)
            << Window::Editor << language << "Combo1_4" << 0 << 0 << Stored::TxPower << "0";
        QTest::newRow("editor decode " + lang)
            << Window::Editor << language << "Combo1_0" << 0 << 5 << Stored::DecodeTone << "0104";
        QTest::newRow("editor busy carrier " + lang)
            << Window::Editor << language << "Combo1_6" << 0 << 1 << Stored::BusyLock << "1";
        // "None" is the one tone caption that changes with the language.
        QTest::newRow("editor decode none " + lang)
            << Window::Editor << language << "Combo1_0" << 0 << 0 << Stored::DecodeTone << "FFFF";
        QTest::newRow("grid decode none " + lang)
            << Window::Grid << language << "Combo1" << 3 << 0 << Stored::DecodeTone << "FFFF";
        QTest::newRow("batch decode none " + lang)
            << Window::Batch << language << "ComboTone_2" << 0 << 0 << Stored::DecodeTone << "FFFF";
        // Windows that store as soon as the choice changes: the language switch redraws them.
        QTest::newRow("option tot warn off " + lang)
            << Window::Feature << language << "FrmOptFeatures/Combo1_1" << 0 << 0 << Stored::TotWarnTime << "0";
        QTest::newRow("key p1 " + lang) << Window::Feature << language << "FrmKeyAssignm/Combo1_0" << 0 << 2
                                        << Stored::Key1 << "2";
        QTest::newRow("fleetsync own fleet " + lang)
            << Window::Feature << language << "FrmFleetSync/Combo1_0" << 0 << 5 << Stored::OwnFleet << "5"; // after the blank entry
        QTest::newRow("batch decode " + lang)
            << Window::Batch << language << "ComboTone_2" << 0 << 5 << Stored::DecodeTone << "0104";
        // "Off" and the seconds of the D code are the DTMF captions that change with the language.
        QTest::newRow("dtmf speed " + lang)
            << Window::Feature << language << "FrmDTMF/Combo1_0" << 0 << 2 << Stored::DtmfSpeed << "2";
        QTest::newRow("dtmf first digit time off " + lang)
            << Window::Feature << language << "FrmDTMF/Combo1_1" << 0 << 0 << Stored::FirstDigitTime << "0";
        QTest::newRow("dtmf first digit delay off " + lang)
            << Window::Feature << language << "FrmDTMF/Combo1_2" << 0 << 0 << Stored::FirstDigitDelay << "0";
        QTest::newRow("dtmf first digit delay 350 ms " + lang) // stored in units of 5 ms
            << Window::Feature << language << "FrmDTMF/Combo1_2" << 0 << 6 << Stored::FirstDigitDelay << "70";
        QTest::newRow("dtmf star hash 100 ms " + lang)
            << Window::Feature << language << "FrmDTMF/Combo1_3" << 0 << 1 << Stored::StarHashTone << "1";
        QTest::newRow("dtmf d code 3 s " + lang)
            << Window::Feature << language << "FrmDTMF/Combo1_4" << 0 << 3 << Stored::DCodeAssign << "3";
        QTest::newRow("broadcast mode " + lang)
            << Window::Feature << language << "FrmRadio/Combo1" << 0 << 0 << Stored::BroadcastMode << "0";
    }
    // clang-format on
}

void TestLanguageSwitch::choiceSurvivesLanguageSwitch()
{
    QFETCH(Window, window);
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(int, column);
    QFETCH(int, pick);
    QFETCH(Stored, field);
    QFETCH(QString, expected);

    ChannelFixture fx;
    fx.state().languageIndex = language;
    fx.setChannels({1});
    // For None rows the channel first gets tone 0110, so choosing None (FFFF) is a real change.
    if (expected == QLatin1String("FFFF"))
        fx.image().channels[findChannelSlot(fx.image(), 1)].decodeTone.write(QByteArrayLiteral("0110"));
    seed(fx.image());
    // Fails early when the start value already equals the expected one, which would let a lost
    // store pass unseen.
    QVERIFY(storedValue(fx.image(), field) != expected);

    QComboBox *combo = nullptr;
    ui::frmCommChInfo *list = nullptr;
    ui::FrmCHBatch *batch = nullptr;
    // Declared at function scope so the directory exists while the batch window uses the flags
    // loaded from it.
    QTemporaryDir configDir;
    QWidget *feature = nullptr;
    if (window == Window::Feature) {
        const QStringList path = control.split(QLatin1Char('/'));
        feature = fx.shell.showChildWindow(path[0]);
        QVERIFY(feature);
        combo = feature->findChild<QComboBox *>(path[1]);
        QVERIFY(combo);
    } else if (window == Window::Batch) {
        fx.state().configDir = configDir.path();
        loadBatchFlags(fx.state());
        fx.state().batchFlags[kBatchRx] = 0; // the frequencies stay
        // Decode is enabled so the batch Apply writes the chosen tone.
        fx.state().batchFlags[kBatchDecode] = 1;
        batch = fx.open<ui::FrmCHBatch>("FrmCHBatch");
        QVERIFY(batch);
        combo = batch->findChild<QComboBox *>(control);
        QVERIFY(combo);
    } else if (window == Window::Grid) {
        list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
        QVERIFY(list);
        list->setCurrentCell(2, column); // channel 1
        combo = list->findChild<QComboBox *>(control);
        // Setting the current cell opens that column's drop-down, which must be showing.
        QVERIFY(combo && combo->isVisible());
    } else {
        auto *editor = fx.open<ui::FrmCHInfoEdit>("FrmCHInfoEdit");
        QVERIFY(editor);
        // The editor is moved to channel 1 by choosing it in ComboChannel through key presses.
        chooseByKeys(editor->findChild<QComboBox *>(QStringLiteral("ComboChannel")), ChannelText(1));
        combo = editor->findChild<QComboBox *>(control);
        QVERIFY(combo && combo->isEnabled());
    }
    // pick must exist in the list, or the test would silently compare a default.
    QVERIFY(pick < combo->count());

    // setCurrentIndex does not emit activated, so windows that store on activation have stored
    // nothing yet.
    combo->setCurrentIndex(pick);
    // The index changes before any store, so the store runs under the other language while the
    // drop-down still holds the old captions.
    fx.state().languageIndex = otherLanguage(language);
    if (feature) {
        test::switchLanguage(fx.state(), feature, otherLanguage(language)); // redrawn in the new language
    } else if (list) {
        list->storePendingInput();
    } else if (batch) {
        // Selects range mode with TextTo set to 1 before Apply writes the batch.
        batch->findChild<QWidget *>(QStringLiteral("OptRange"))->setProperty("checked", true);
        batch->findChild<QLineEdit *>(QStringLiteral("TextTo"))->setText(QStringLiteral("1"));
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("CommandApply")), Qt::LeftButton);
    } else
        emit combo->activated(pick);

    QCOMPARE(storedValue(fx.image(), field), expected);
}

// Text typed into a box and not yet stored when the language changes is stored as typed when the
// window closes: a language change redraws captions, never the boxes.
void TestLanguageSwitch::typedInputSurvivesLanguageSwitch_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    // Each box runs from both languages; control is window/box, split at the slash.
    QTest::addColumn<QString>("control"); // window/box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Stored>("field");
    QTest::addColumn<QString>("expected");

    for (int language : {kEnglish, kChinese}) {
        const QByteArray lang = language == kEnglish ? "en->zh" : "zh->en";
        QTest::newRow("dtmf begin of tx " + lang) << language << "FrmDTMF/Text1_0"
                                                  << "12*#" << Stored::BotCode << "12*#";
        QTest::newRow("dtmf autodial 1 " + lang) << language << "FrmDTMF/Text4"
                                                 << "5551" << Stored::Autodial1 << "5551";
        QTest::newRow("message 1 " + lang) << language << "FrmEmbMsg/Text1_0"
                                           << "HELLO 1" << Stored::Message1 << "HELLO 1";
        QTest::newRow("message 2 " + lang) << language << "FrmEmbMsg/Text1_1"
                                           << "Line two" << Stored::Message2 << "Line two";
        QTest::newRow("broadcast preset 1 " + lang) << language << "FrmRadio/Text1_0"
                                                    << "101.7" << Stored::Preset1 << "101.7";
    }
    // clang-format on
}

void TestLanguageSwitch::typedInputSurvivesLanguageSwitch()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(Stored, field);
    QFETCH(QString, expected);

    ChannelFixture fx;
    fx.state().languageIndex = language;
    fx.setChannels({1});
    QVERIFY(storedValue(fx.image(), field) != expected);

    const QStringList path = control.split(QLatin1Char('/'));
    QWidget *window = fx.shell.showChildWindow(path[0]);
    QVERIFY(window);
    if (path[1] == QLatin1String("Text4")) { // the autodial grid's cell editor opens over memory 1
        // Tab 2 of SSTab1 holds the autodial grid; a click on its cell (0, 1) brings up the Text4
        // editor.
        window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        emit window->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"))->cellClicked(0, 1);
    }
    auto *box = window->findChild<QLineEdit *>(path[1]);
    QVERIFY(box && box->isVisible());
    // Selecting all first makes the typed text replace whatever the box held.
    box->selectAll();
    QTest::keyClicks(box, typed);

    // The window is redrawn in the other language before closing it, which is what stores the box.
    test::switchLanguage(fx.state(), window, otherLanguage(language));
    fx.shell.closeChildWindow(path[0]);

    QCOMPARE(storedValue(fx.image(), field), expected);
}

// A drop-down opened over a grid cell shows the stored value's item, also where the row was
// redrawn in the new language while the drop-down still holds the old one's captions.
void TestLanguageSwitch::gridDropDownShowsStoredValue_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("column");
    // stored is a QVariant because power and scan hold numbers while decode holds tone code text.
    QTest::addColumn<QVariant>("stored");

    for (int language : {kEnglish, kChinese}) {
        const QByteArray lang = language == kEnglish ? "en->zh" : "zh->en";
        QTest::newRow("power low " + lang) << language << "Combo2" << 5 << QVariant(1);
        QTest::newRow("scan del " + lang) << language << "Combo3" << 6 << QVariant(0);
        QTest::newRow("decode none " + lang) << language << "Combo1" << 3 << QVariant(QStringLiteral("FFFF"));
    }
    // clang-format on
}

void TestLanguageSwitch::gridDropDownShowsStoredValue()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(int, column);
    QFETCH(QVariant, stored);

    ChannelFixture fx;
    fx.state().languageIndex = language;
    fx.setChannels({1});
    // Power and scan use values that differ from the fixture's defaults for channel 1.
    QVERIFY(ApplyChannelValue(fx.state(), 2, column, stored)); // row 2 is channel 1
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    QVERIFY(list);

    fx.state().languageIndex = otherLanguage(language);
    QVERIFY(ApplyChannelValue(fx.state(), 2, kFieldSpacing, 1)); // the row is redrawn in the new language
    // Moving to the cell opens the drop-down; its current data must match the stored value even
    // though its captions came from the old language.
    list->setCurrentCell(2, column);
    auto *combo = list->findChild<QComboBox *>(control);
    QVERIFY(combo && combo->isVisible());
    QCOMPARE(combo->currentData(), stored);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
