/*
 * Drives the batch channel edit window with mouse clicks and key presses, on a fake main window,
 * and checks the document, the open channel list and the saved function flags. BatchFixture gives
 * each test its own settings folder and loads the batch flags from it the way start-up does.
 * rxFill and deleteOutsideRange apply values to a channel range and compare channel numbers,
 * stored fields and list cells. boxesNormalised checks how each input box rewrites typed text when
 * focus leaves it. functionSelection follows the function panel, whose ticks are written to the
 * flags file at once. captions checks window texts for English and Chinese.
 */
#include "channels/ChannelFixture.h"

#include "shell/Settings.h"
#include "shell/Texts.h"
#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCommChInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;
using ui::FrmCHBatch;

namespace {

// The channel fixture with a settings folder of its own, loaded as start-up loads it.
struct BatchFixture : ChannelFixture {
    // dir is a member, so it already exists when the body runs. configDir must be set before
    // loadBatchFlags so that the flags file is read from, or created in, this test's folder.
    explicit BatchFixture(int band = 2) : ChannelFixture(band)
    {
        state().configDir = dir.path();
        loadBatchFlags(state());
    }
    QString flagFile() const { return QDir(dir.path()).filePath(QStringLiteral("BatchFun.ini")); }
    QByteArray flagBytes() const
    {
        QFile f(flagFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

template <typename W>
W *child(QWidget *w, const QString &name)
{
    return w->findChild<W *>(name);
}

// The widget that holds a function's controls (the check box itself for the check-box functions).
QString frameName(int function)
{
    // Function numbers from kBatchScanAdd upward map to a check box named "CheckFun_N". Lower
    // numbers map to a frame, for example function 0 to "Frame_0".
    return function >= kBatchScanAdd ? QStringLiteral("CheckFun_%1").arg(function)
                                     : QStringLiteral("Frame_%1").arg(function);
}

void click(QWidget *w, const QString &name) { QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton); }

// Replaces a box's text from the keyboard and leaves it with Tab.
void typeInto(QWidget *w, const QString &name, const QString &text)
{
    auto *box = child<QLineEdit>(w, name);
    box->setFocus();
    // Ctrl+A selects the old text so the typed text replaces it. The final Tab moves focus away,
    // which is when the window rewrites the box, as boxesNormalised checks.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

QList<int> channelNumbers(const RadioImage &img)
{
    QList<int> out;
    for (int i = 0; i < img.usedChannels(); ++i)
        out << img.channels[i].channelNo;
    // Sorting makes the comparisons independent of the slot order in the image.
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    // Both ends are included, so range(10, 20) gives eleven numbers.
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

class TestChannelBatch : public QObject {
    Q_OBJECT
private slots:
    void rxFill_data();
    void rxFill();
    void boxesNormalised_data();
    void boxesNormalised();
    void deleteOutsideRange_data();
    void deleteOutsideRange();
    void valuesStored();
    void functionSelection();
    void captions_data();
    void captions();
};

void TestChannelBatch::rxFill_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("rx");
    // Each expected value is the previous one plus or minus the step in kHz, for example 446.00625
    // + 0.0125 = 446.01875. In the band 0 row the fill stops at 174.000000, so the fourth channel
    // repeats it instead of reaching 174.005.
    QTest::newRow("12.5 kHz up") << 3 << "446.00625" << "12.5" << false
                                 << QStringList{"446.006250", "446.018750", "446.031250", "446.043750"};
    QTest::newRow("25 kHz down") << 2 << "446.5" << "25" << true
                                 << QStringList{"446.500000", "446.475000", "446.450000", "446.425000"};
    QTest::newRow("stops at the band edge") << 0 << "173.99" << "5" << false
                                            << QStringList{"173.990000", "173.995000", "174.000000", "174.000000"};
    // clang-format on
}

void TestChannelBatch::rxFill()
{
    QFETCH(int, band);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(bool, down);
    QFETCH(QStringList, rx);
    BatchFixture fx(band);
    fx.setChannels({2}, band == 0 ? QStringLiteral("150.000000") : QStringLiteral("446.500000"));
    // Channel 2 already exists and its power is lowered to 0, so the check for 1 below shows that
    // the fill overwrote an existing channel.
    fx.image().channels[findChannelSlot(fx.image(), 2)].txPower = 0;
    // The channel list is opened before the batch window so the test can see it being redrawn.
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");
    QVERIFY(batch);

    click(batch, QStringLiteral("OptRange"));
    typeInto(batch, QStringLiteral("TextTo"), QStringLiteral("4"));
    typeInto(batch, QStringLiteral("TextRxStart"), start);
    typeInto(batch, QStringLiteral("TextRxStep"), step);
    if (down)
        click(batch, QStringLiteral("OptRxDown"));
    click(batch, QStringLiteral("CommandApply"));

    // Channels 1, 3 and 4 are created and channel 0 is kept. Only channels up to the "To" value of
    // 4 are touched.
    QCOMPARE(channelNumbers(fx.image()), (QList<int>{0, 1, 2, 3, 4}));
    for (int c = 1; c <= 4; ++c) {
        const ChannelRecord *r = fx.record(c);
        QCOMPARE(FieldText(fx.state(), *r, kFieldRx), rx[c - 1]);
        QCOMPARE(FieldText(fx.state(), *r, kFieldTx), rx[c - 1]); // TX "same as RX" is on by default
        QCOMPARE(r->txPower, qint16(1));                          // High from the TX power function
        // List row numbers are one above channel numbers: row 2 shows channel 1.
        // deleteOutsideRange relies on the same offset.
        QCOMPARE(list->cellText(c + 1, 1), rx[c - 1]);            // the channel list is redrawn
    }
    // Row 6, channel 5, stays empty, so nothing beyond the range was created.
    QCOMPARE(list->cellText(6, 1), QString());
    QVERIFY(fx.messages().isEmpty());
}

void TestChannelBatch::boxesNormalised_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("bandExt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Frequencies are clamped and shown with six decimals. Without band extension, TX stops at 480
    // while RX may go to 520, and 12 rises to 400. Steps and offsets drop trailing zeros and a
    // trailing point, and text that is not a number becomes "0". Range boxes are clamped to 1
    // through 100, and letters are removed, so "4x2" becomes "42".
    QTest::newRow("RX start above the extended edge") << "TextRxStart" << 0 << "530" << "520.000000";
    QTest::newRow("TX start above the band") << "TextTxStart" << 0 << "500" << "480.000000";
    QTest::newRow("TX start, band extended") << "TextTxStart" << 1 << "500" << "500.000000";
    QTest::newRow("RX start below the band") << "TextRxStart" << 0 << "12" << "400.000000";
    QTest::newRow("step not a number") << "TextRxStep" << 0 << "1.2.3" << "0";
    QTest::newRow("step written as a number") << "TextTxStep" << 0 << "12.50" << "12.5";
    QTest::newRow("offset") << "TextTxOffset" << 0 << "5." << "5";
    QTest::newRow("tone step letters") << "TextToneStep_2" << 0 << "x1" << "0";
    QTest::newRow("tone step number") << "TextToneStep_3" << 0 << "3" << "3";
    QTest::newRow("range above 100") << "TextTo" << 0 << "150" << "100";
    QTest::newRow("range below 1") << "TextFrom" << 0 << "0" << "1";
    QTest::newRow("range letters dropped") << "TextFrom" << 0 << "4x2" << "42";
    // clang-format on
}

void TestChannelBatch::boxesNormalised()
{
    QFETCH(QString, box);
    QFETCH(int, bandExt);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    BatchFixture fx;
    // The extension flag is set before the window opens, whose TX limit it changes.
    fx.image().option.BandExt = qint16(bandExt);
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");
    click(batch, QStringLiteral("OptRange"));
    typeInto(batch, box, typed);
    QCOMPARE(child<QLineEdit>(batch, box)->text(), shown);
    QVERIFY(fx.messages().isEmpty());
}

void TestChannelBatch::deleteOutsideRange_data()
{
    // clang-format off
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("10 to 20") << "10" << "20";
    QTest::newRow("given the other way round") << "20" << "10";
    // clang-format on
}

void TestChannelBatch::deleteOutsideRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    BatchFixture fx;
    fx.setChannels(range(1, 30));
    fx.image().scan.priorityMode = 1;
    fx.image().scan.priorityChannel = 5;
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");

    // Delete stays disabled until the range option is chosen.
    QVERIFY(!child<QCheckBox>(batch, QStringLiteral("CheckDelete"))->isEnabled());
    click(batch, QStringLiteral("OptRange"));
    typeInto(batch, QStringLiteral("TextFrom"), from);
    typeInto(batch, QStringLiteral("TextTo"), to);
    click(batch, QStringLiteral("CheckDelete"));
    click(batch, QStringLiteral("CommandApply"));

    // Channel 0 survives even though it lies outside 10 to 20. Only channels 1 to 30 outside the
    // range are removed.
    QCOMPARE(channelNumbers(fx.image()), QList<int>{0} + range(10, 20));
    // The priority channel, 5, was deleted, so its setting is replaced by 255.
    QCOMPARE(fx.image().scan.priorityChannel, qint16(255));
    QCOMPARE(list->cellText(10, 1), QString());                    // channel 9
    QCOMPARE(list->cellText(22, 1), QString());                    // channel 21
    // The kept channels also receive the RX fill, so channel 10 takes the default start value.
    QCOMPARE(list->cellText(11, 1), QStringLiteral("400.000000")); // channel 10, RX from the start box
    // The From box keeps the order the user typed, even when the bounds were given the other way
    // round.
    QCOMPARE(child<QLineEdit>(batch, QStringLiteral("TextFrom"))->text(), from);
}

void TestChannelBatch::valuesStored()
{
    BatchFixture fx;
    fx.setChannels({1, 2, 3});
    // The flags are changed before the window opens, which shows it reads them at opening: the RX
    // frame is hidden.
    fx.state().batchFlags[kBatchRx] = 0; // keep the frequencies
    fx.state().batchFlags[kBatchPttId] = 1;
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");
    QVERIFY(!child<QWidget>(batch, QStringLiteral("Frame_0"))->isVisibleTo(batch));

    // Talk around and reverse exclude each other.
    click(batch, QStringLiteral("CheckFun_17"));
    click(batch, QStringLiteral("CheckFun_16"));
    QVERIFY(!child<QCheckBox>(batch, QStringLiteral("CheckFun_17"))->isChecked());
    QVERIFY(child<QCheckBox>(batch, QStringLiteral("CheckFun_16"))->isChecked());
    chooseByKeys(child<QComboBox>(batch, QStringLiteral("ComboTone_2")), QStringLiteral("D023N"));
    chooseByKeys(child<QComboBox>(batch, QStringLiteral("ComboFun_8")), QStringLiteral("Rep"));
    chooseByKeys(child<QComboBox>(batch, QStringLiteral("ComboFun_6")), QStringLiteral("BOT"));
    chooseByKeys(child<QComboBox>(batch, QStringLiteral("ComboFun_4")), QStringLiteral("Low"));
    click(batch, QStringLiteral("OptRange"));
    // The range is 1 to 2, so channel 3 must keep its earlier values.
    typeInto(batch, QStringLiteral("TextTo"), QStringLiteral("2"));
    click(batch, QStringLiteral("CommandApply"));

    for (int c : {1, 2}) {
        const ChannelRecord *r = fx.record(c);
        QCOMPARE(r->decodeTone.text(), QStringLiteral("0201"));
        // The busy lock, PTT ID and power values come from the "Rep", "BOT" and "Low" choices made
        // above.
        QCOMPARE(r->busyLock, qint16(2));
        QCOMPARE(r->pttId, qint16(1));
        QCOMPARE(r->txPower, qint16(0));
        QCOMPARE(r->talkAround, qint16(1));
        QCOMPARE(r->reverse, qint16(0));
        // RX filling is off, so the frequency keeps the value setChannels gave it, stored as 9
        // digits.
        QCOMPARE(r->rxFreq.text(), QStringLiteral("446025000"));
    }
    QCOMPARE(fx.record(3)->decodeTone.text(), QStringLiteral("FFFF")); // outside the range
    QCOMPARE(fx.record(3)->txPower, qint16(1));
}

void TestChannelBatch::functionSelection()
{
    BatchFixture fx;
    // Start-up found no "BatchFun.ini" and created it with the default flags.
    const QByteArray defaults("\1\1\1\1\1\0\0\1\1\0\0\0\0\1\0\0\1\1\0\0", kBatchFlags);
    QCOMPARE(fx.flagBytes(), defaults);
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");
    for (int f = 0; f < kBatchFlags; ++f)
        QCOMPARE(child<QWidget>(batch, frameName(f))->isVisibleTo(batch), defaults[f] == 1);

    auto *funButton = child<QPushButton>(batch, QStringLiteral("CommandFun"));
    QCOMPARE(funButton->text(), QStringLiteral("Functions >>"));
    QTest::mouseClick(funButton, Qt::LeftButton);
    QVERIFY(batch->functionPanelShown());
    QCOMPARE(funButton->text(), QStringLiteral("<< Values"));
    QVERIFY(child<QCheckBox>(batch, QStringLiteral("CheckSel_0"))->isChecked());
    QVERIFY(!child<QCheckBox>(batch, QStringLiteral("CheckSel_5"))->isVisibleTo(batch));

    // Unticking a selector changes the state and the file at once and hides that function's frame.
    click(batch, QStringLiteral("CheckSel_0"));
    QCOMPARE(fx.state().batchFlags[0], quint8(0));
    QCOMPARE(fx.flagBytes().at(0), '\0');
    QVERIFY(!child<QWidget>(batch, QStringLiteral("Frame_0"))->isVisibleTo(batch));

    click(batch, QStringLiteral("CommandSelectNone"));
    // Select None and Select All change only the acting functions. Every other byte of the file
    // stays 0.
    for (int f : kActingBatchFunctions)
        QCOMPARE(fx.state().batchFlags[f], quint8(0));
    click(batch, QStringLiteral("CommandSelectAll"));
    QByteArray all(kBatchFlags, '\0');
    for (int f : kActingBatchFunctions)
        all[f] = 1;
    QCOMPARE(fx.flagBytes(), all);

    QTest::mouseClick(funButton, Qt::LeftButton);
    QVERIFY(!batch->functionPanelShown());
    QCOMPARE(funButton->text(), QStringLiteral("Functions >>"));
    // Once the value view is shown again, Frame_6 is visible after Select All.
    QVERIFY(child<QWidget>(batch, QStringLiteral("Frame_6"))->isVisibleTo(batch));
}

void TestChannelBatch::captions_data()
{
    // clang-format off
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("high");
    QTest::newRow("English") << int(kEnglish) << "Batch Channel Edit" << "High";
    QTest::newRow("Chinese") << int(kChinese) << "批量信道编辑" << "高";
    // clang-format on
}

void TestChannelBatch::captions()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, high);
    BatchFixture fx;
    fx.state().languageIndex = language;
    auto *batch = fx.open<FrmCHBatch>("FrmCHBatch");
    QCOMPARE(batch->windowTitle(), title);
    QCOMPARE(child<QComboBox>(batch, QStringLiteral("ComboFun_4"))->currentText(), high);
    // The start box opens with five decimals, before any normalisation on leaving the box.
    QCOMPARE(child<QLineEdit>(batch, QStringLiteral("TextRxStart"))->text(), QStringLiteral("400.00000"));
    // The first tone item is the "none" text of the current language.
    QCOMPARE(child<QComboBox>(batch, QStringLiteral("ComboTone_3"))->itemText(0), fx.state().text(txt::NoneText));
}

QTEST_MAIN(TestChannelBatch)
#include "tst_channelbatch.moc"
