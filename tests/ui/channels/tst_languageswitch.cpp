#include "channels/ChannelFixture.h"

#include "shell/LangText.h"
#include "shell/Settings.h"
#include "ui/features/FeatureTestUtil.h"
#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

// A choice made in a window is stored as its value even when the language changed between the
// choice and the store: the language window only sets the index, open windows keep their captions.
namespace {

enum class Window { Grid, Editor, Batch, Feature };
enum class Stored { TxPower, DecodeTone, ScanAdd, BusyLock, Spacing, TotWarnTime, Key1, OwnFleet };

QString storedValue(const RadioImage &img, Stored field)
{
    const ChannelRecord &r = img.channels[findChannelSlot(img, 1)];
    switch (field) {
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

int otherLanguage(int language) { return language == kEnglish ? kChinese : kEnglish; }

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Stored)

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void choiceSurvivesLanguageSwitch_data();
    void choiceSurvivesLanguageSwitch();
};

void TestLanguageSwitch::choiceSurvivesLanguageSwitch_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control"); // objectName of the drop-down (a window's name for Feature)
    QTest::addColumn<int>("column");      // the grid cell that opens it
    QTest::addColumn<int>("pick");        // list position chosen
    QTest::addColumn<Stored>("field");
    QTest::addColumn<QString>("expected");

    // Tone list: entry 0 is none, then CTCSS from code 0100; entry 5 is the fifth CTCSS tone.
    for (int language : {kEnglish, kChinese}) {
        const QByteArray lang = language == kEnglish ? "en->zh" : "zh->en";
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
    }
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
    if (expected == QLatin1String("FFFF"))
        fx.image().channels[findChannelSlot(fx.image(), 1)].decodeTone.write(QByteArrayLiteral("0110"));
    if (field == Stored::TotWarnTime)
        fx.image().option.TotWarnTime = 3;
    QVERIFY(storedValue(fx.image(), field) != expected);

    QComboBox *combo = nullptr;
    ui::frmCommChInfo *list = nullptr;
    ui::FrmCHBatch *batch = nullptr;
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
        QVERIFY(combo && combo->isVisible());
    } else {
        auto *editor = fx.open<ui::FrmCHInfoEdit>("FrmCHInfoEdit");
        QVERIFY(editor);
        chooseByKeys(editor->findChild<QComboBox *>(QStringLiteral("ComboChannel")), ChannelText(1));
        combo = editor->findChild<QComboBox *>(control);
        QVERIFY(combo && combo->isEnabled());
    }
    QVERIFY(pick < combo->count());

    combo->setCurrentIndex(pick);
    fx.state().languageIndex = otherLanguage(language);
    if (feature) {
        test::switchLanguage(fx.state(), feature, otherLanguage(language)); // redrawn in the new language
    } else if (list) {
        list->storePendingInput();
    } else if (batch) {
        batch->findChild<QWidget *>(QStringLiteral("OptRange"))->setProperty("checked", true);
        batch->findChild<QLineEdit *>(QStringLiteral("TextTo"))->setText(QStringLiteral("1"));
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("CommandApply")), Qt::LeftButton);
    }
    else
        emit combo->activated(pick);

    QCOMPARE(storedValue(fx.image(), field), expected);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
