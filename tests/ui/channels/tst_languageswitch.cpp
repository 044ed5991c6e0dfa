#include "channels/ChannelFixture.h"

#include "shell/LangText.h"
#include "shell/Settings.h"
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

enum class Window { Grid, Editor, Batch };
enum class Stored { TxPower, DecodeTone, ScanAdd, BusyLock, Spacing };

QString storedValue(const ChannelRecord &r, Stored field)
{
    switch (field) {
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
    QTest::addColumn<QString>("control"); // objectName of the drop-down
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
    QVERIFY(storedValue(*fx.record(1), field) != expected);

    QComboBox *combo = nullptr;
    ui::frmCommChInfo *list = nullptr;
    ui::FrmCHBatch *batch = nullptr;
    QTemporaryDir configDir;
    if (window == Window::Batch) {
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
    if (list) {
        list->storePendingInput();
    } else if (batch) {
        batch->findChild<QWidget *>(QStringLiteral("OptRange"))->setProperty("checked", true);
        batch->findChild<QLineEdit *>(QStringLiteral("TextTo"))->setText(QStringLiteral("1"));
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("CommandApply")), Qt::LeftButton);
    }
    else
        emit combo->activated(pick);

    QCOMPARE(storedValue(*fx.record(1), field), expected);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
