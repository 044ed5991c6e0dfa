/*
 * Tests the option features window against the working option block, reading and writing fields by
 * index through OptionField. The show and store rows check the mapping between stored indices and
 * combo texts in both directions, including values outside a list. Other tests cover how
 * capabilityFlags[3] widens the call response list and how the VOX check enables its controls.
 * They also check how power select and band extension rewrite channels, how PTT ID codes are
 * filtered and stored, and which parts stay hidden. The last tests cover label layout and captions
 * after a language switch, the byte offsets in the saved file, and the help context.
 */
#include "channels/Codecs.h"
#include "features/OptionRules.h"
#include "shell/ProgramState.h"
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmOptFeatures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmOptFeatures : public QObject {
    Q_OBJECT

    static QWidget *open(FakeShell &shell) { return shell.showChildWindow(QStringLiteral("FrmOptFeatures")); }

private slots:
    void show_data()
    {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("vibration");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        // In the TOT rows, stored index n shows 30 * n seconds (4 gives 120, 10 gives 300, and 6
        // gives 180 further down), while 0 shows Off.
        QTest::newRow("TOT 0") << opt::TotTime << 0 << 0 << "Combo1_0" << "Off";
        QTest::newRow("TOT 4") << opt::TotTime << 4 << 0 << "Combo1_0" << "120";
        QTest::newRow("TOT 10") << opt::TotTime << 10 << 0 << "Combo1_0" << "300";
        QTest::newRow("voice prompt 2") << opt::VoicePrompt << 2 << 0 << "Combo1_4" << "English";
        // Work mode 3 is outside the offered entries, so the combo shows Channel instead of an
        // empty or wrong item.
        QTest::newRow("work mode outside") << opt::WorkMode << 3 << 0 << "Combo1_5" << "Channel";
        QTest::newRow("TBST last") << opt::TbstFreq << 3 << 0 << "Combo1_14" << "1450Hz";
        // Together with the store row for 3.0, both VOX delay rows fit shown = (stored + 3) / 10:
        // 17 gives 2.0 and 27 gives 3.0.
        QTest::newRow("VOX delay 17") << opt::VoxDelay << 17 << 0 << "Combo5" << "2.0";
        QTest::newRow("VOX level off") << opt::VoxLevel << 0 << 0 << "Combo4" << "Off";
        QTest::newRow("PTT ID type outside") << opt::PttIdType << 5 << 0 << "Combo2" << "DTMF";
        // With capabilityFlags[3] at 0, Combo7 offers only the three entries without vibration, so
        // stored 1 can't be shown there and falls back to Off.
        QTest::newRow("vibration hidden") << opt::CallResponse << 1 << 0 << "Combo7" << "Off";
        // Combo6 holds the full call response list whatever the flag, so index 1 still reads
        // Vibration.
        QTest::newRow("vibration kept in full list") << opt::CallResponse << 1 << 0 << "Combo6" << "Vibration";
        QTest::newRow("chord offered") << opt::CallResponse << 3 << 0 << "Combo7" << "Chord2";
        QTest::newRow("vibration offered") << opt::CallResponse << 4 << 1 << "Combo7" << "Vibration + Chord1";
        // Stored 6 lies past the six entries that the flag allows, so it shows Off even with
        // vibration offered.
        QTest::newRow("call response 6") << opt::CallResponse << 6 << 1 << "Combo7" << "Off";
        // clang-format on
    }
    void show()
    {
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(int, vibration);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        FakeShell shell;
        *OptionField(shell.state().working.option, field) = qint16(stored);
        shell.state().capabilityFlags[3] = qint16(vibration);
        QWidget *w = open(shell);
        auto *combo = w->findChild<QComboBox *>(control);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(*OptionField(shell.state().working.option, field), qint16(stored)); // showing stores nothing
    }

    void store_data()
    {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("vibration");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        // Each store row is the reverse of a show mapping: choosing the text writes the index, so
        // 300 stores 10.
        QTest::newRow("TOT 300") << "Combo1_0" << "300" << 0 << opt::TotTime << 10;
        QTest::newRow("TOT off") << "Combo1_0" << "Off" << 0 << opt::TotTime << 0;
        QTest::newRow("TOT warning 7") << "Combo1_1" << "7" << 0 << opt::TotWarnTime << 7;
        QTest::newRow("squelch 9") << "Combo1_2" << "9" << 0 << opt::SqlLevel << 9;
        QTest::newRow("re-key 60") << "Combo1_11" << "60" << 0 << opt::TotReKeyTime << 60;
        // The TBST list runs from index 0, so 2100Hz is index 1, and index 3 (the last) is 1450Hz.
        QTest::newRow("TBST 2100") << "Combo1_14" << "2100Hz" << 0 << opt::TbstFreq << 1;
        QTest::newRow("VOX level off") << "Combo4" << "Off" << 0 << opt::VoxLevel << 0;
        QTest::newRow("VOX delay 3.0") << "Combo5" << "3.0" << 0 << opt::VoxDelay << 27;
        // In the short list Chord2 still stores its full list index 3, not its position in the
        // combo.
        QTest::newRow("Chord2 without vibration") << "Combo7" << "Chord2" << 0 << opt::CallResponse << 3;
        // With vibration offered, Vibration + Chord2 stores 5, one past Vibration + Chord1 at 4.
        QTest::newRow("vibration entry") << "Combo7" << "Vibration + Chord2" << 1 << opt::CallResponse << 5;
        QTest::newRow("PTT ID both") << "Combo3" << "Both" << 0 << opt::PttIdMode << 2;
        // clang-format on
    }
    void store()
    {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QFETCH(int, vibration);
        QFETCH(int, field);
        QFETCH(int, stored);
        FakeShell shell;
        shell.state().capabilityFlags[3] = qint16(vibration);
        QWidget *w = open(shell);
        test::choose(w->findChild<QComboBox *>(control), entry);
        QCOMPARE(int(*OptionField(shell.state().working.option, field)), stored);
    }

    void callResponseListFollowsVibrationFlag()
    {
        FakeShell shell;
        // The flag decides the list length: 3 entries without vibration and 6 with it.
        QCOMPARE(open(shell)->findChild<QComboBox *>("Combo7")->count(), 3);
        FakeShell vibrating;
        vibrating.state().capabilityFlags[3] = 1;
        QCOMPARE(open(vibrating)->findChild<QComboBox *>("Combo7")->count(), 6);
    }

    void voxFunctionEnablesVoxControls()
    {
        FakeShell shell;
        // With VoxOn at 0 the level combo and Check7_2 start disabled; clicking Check7_0 stores
        // VoxOn at once and enables the level, the delay and Check7_3.
        shell.state().working.option.VoxOn = 0;
        QWidget *w = open(shell);
        auto *level = w->findChild<QComboBox *>("Combo4");
        QVERIFY(!level->isEnabled());
        QVERIFY(!w->findChild<QCheckBox *>("Check7_2")->isEnabled());
        w->findChild<QCheckBox *>("Check7_0")->click();
        QCOMPARE(shell.state().working.option.VoxOn, qint16(1));
        QVERIFY(level->isEnabled());
        QVERIFY(w->findChild<QComboBox *>("Combo5")->isEnabled());
        QVERIFY(w->findChild<QCheckBox *>("Check7_3")->isEnabled());
    }

    void checkBoxesStore()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        // One click per box must leave each of the three compared flags at 1, so each box starts
        // unchecked.
        w->findChild<QCheckBox *>("Check1_1")->click();
        w->findChild<QCheckBox *>("Check1_0")->click();
        w->findChild<QCheckBox *>("Check3")->click();
        const OptionBlock &o = shell.state().working.option;
        QCOMPARE(o.Beep, qint16(1));
        QCOMPARE(o.BatterySave, qint16(1));
        QCOMPARE(o.SqlTailElim, qint16(1));
    }

    void powerSelectClearsChannelPower()
    {
        FakeShell shell(3); // 446 - 447 MHz
        ProgramState &s = shell.state();
        s.working.channelCount = 2;
        s.working.channels[0].txPower = 1;
        s.working.channels[1].txPower = 1;
        QWidget *w = open(shell);
        auto *power = w->findChild<QCheckBox *>("Check6");
        // For this band only the power select box is shown and the band extension box is hidden;
        // the band 2 test checks the reverse.
        QVERIFY(power->isVisibleTo(w));
        QVERIFY(!w->findChild<QCheckBox *>("Check5")->isVisibleTo(w));
        power->click(); // set: no channel changes
        // Setting power select only stores the flag and leaves txPower on each channel as it was.
        QCOMPARE(s.working.powerSelect, qint16(1));
        QCOMPARE(s.working.channels[0].txPower, qint16(1));
        power->click(); // cleared: every channel transmits low
        QCOMPARE(s.working.powerSelect, qint16(0));
        QCOMPARE(s.working.channels[0].txPower, qint16(0));
        QCOMPARE(s.working.channels[1].txPower, qint16(0));
    }

    void bandExtensionRechecksChannels()
    {
        FakeShell shell(2); // 400 - 480 MHz
        ProgramState &s = shell.state();
        s.working.channelCount = 1;
        s.working.channels[0].channelNo = 1;
        // Frequencies are text in Hz: 450 MHz receive is inside 400 - 480 MHz, while 500 MHz
        // transmit is above the band.
        s.working.channels[0].rxFreq.writeNoNul(QByteArrayLiteral("450000000"));
        s.working.channels[0].txFreq.writeNoNul(QByteArrayLiteral("500000000"));
        QWidget *w = open(shell);
        auto *ext = w->findChild<QCheckBox *>("Check5");
        QVERIFY(ext->isVisibleTo(w));
        QVERIFY(!w->findChild<QCheckBox *>("Check6")->isVisibleTo(w));
        ext->click();
        QCOMPARE(s.working.option.BandExt, qint16(1));
        // Turning the extension on leaves an out-of-band channel alone, and CheckedFrequencyText
        // then accepts 510 MHz for transmit.
        QCOMPARE(s.working.channels[0].txFreq.text(), QStringLiteral("500000000"));
        QCOMPARE(CheckedFrequencyText(s, QStringLiteral("510"), kFieldTx, false).toDouble(), 510.0);
        ext->click(); // without the extension the channel is brought back to the band edge
        // 480000000 is the upper band edge, so the 500 MHz transmit frequency is clamped down to
        // it.
        QCOMPARE(s.working.channels[0].txFreq.text(), QStringLiteral("480000000"));
    }

    void pttIdCodes()
    {
        FakeShell shell;
        auto *w = static_cast<ui::FrmOptFeatures *>(open(shell));
        auto *bot = w->findChild<QLineEdit *>("Text1_0");
        auto *eot = w->findChild<QLineEdit *>("Text1_1");
        QCOMPARE(bot->text(), QStringLiteral("12345")); // the default, shown up to its NUL
        QVERIFY(bot->isEnabled());
        QVERIFY(!eot->isEnabled());
        bot->clear();
        QTest::keyClicks(bot, "1bE*#x9");
        // Typed characters are filtered: b is uppercased to B, E and x are dropped, and digits, *
        // and # are kept.
        QCOMPARE(bot->text(), QStringLiteral("1B*#9"));
        // Typing alone doesn't reach the option block; storePendingInput writes the box text into
        // BotCode.
        w->storePendingInput();
        // The stored code is padded with spaces to 16 bytes: five characters and eleven spaces.
        QCOMPARE(shell.state().working.option.BotCode.raw(), QByteArray("1B*#9           "));
        // Choosing EOT in Combo3 swaps which code box can be edited.
        test::choose(w->findChild<QComboBox *>("Combo3"), QStringLiteral("EOT"));
        QVERIFY(!bot->isEnabled());
        QVERIFY(eot->isEnabled());
    }

    void hiddenPartsStayHidden()
    {
        FakeShell shell;
        // capabilityFlags[1] is the call-check flag mentioned below; the other checks here pass
        // whatever its value.
        shell.state().capabilityFlags[1] = 1;
        QWidget *w = open(shell);
        for (const char *name : {"FrameVox", "FrameMode", "FramePttId"})
            QVERIFY2(w->findChild<QGroupBox *>(name)->isHidden(), name);
        for (const char *name : {"Combo1_3", "Combo1_4", "Combo1_6", "Combo1_8", "Combo1_9", "Combo1_10", "Combo6"})
            QVERIFY2(!w->findChild<QComboBox *>(name)->isVisibleTo(w), name);
        for (const char *name : {"Check1_2", "Check1_3", "Check3"})
            QVERIFY2(!w->findChild<QCheckBox *>(name)->isVisibleTo(w), name);
        // The call-check flag shows the Radio check box inside its group, which stays hidden.
        QVERIFY(!w->findChild<QCheckBox *>("Check4")->isHidden());
        QVERIFY(!w->findChild<QCheckBox *>("Check4")->isVisibleTo(w));
        FakeShell noCall;
        // Without the flag Check4 is hidden itself, not only through its group.
        QVERIFY(open(noCall)->findChild<QCheckBox *>("Check4")->isHidden());
    }

    void labelsFollowLanguage()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        // A TOT value is chosen first, so the end of the test can check that re-captioning keeps
        // it.
        test::choose(w->findChild<QComboBox *>("Combo1_0"), QStringLiteral("180"));
        for (int language : {kChinese, kEnglish}) {
            test::switchLanguage(shell.state(), w, language);
            for (const char *name : {"Combo1_0", "Combo1_13", "Combo1_5", "Combo7"}) {
                auto *label = w->findChild<QLabel *>(QStringLiteral("Label_") + name);
                auto *control = w->findChild<QComboBox *>(name);
                // In both languages each label must end 100 twips to the left of its combo, so
                // labels are placed again after each caption change.
                QCOMPARE(label->x() + label->width(), control->x() - ui::twips(100));
            }
        }
        test::switchLanguage(shell.state(), w, kChinese);
        QCOMPARE(w->windowTitle(), QStringLiteral("功能设定"));
        auto *tot = w->findChild<QComboBox *>("Combo1_0");
        QCOMPARE(tot->itemText(0), QStringLiteral("关"));
        QCOMPARE(tot->currentText(), QStringLiteral("180")); // re-captioning keeps the choice
        // The choice of 180 is still stored as index 6 after the switches.
        QCOMPARE(shell.state().working.option.TotTime, qint16(6));
    }

    void savedFileHoldsTheValues()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        test::choose(w->findChild<QComboBox *>("Combo1_0"), QStringLiteral("300"));
        test::choose(w->findChild<QComboBox *>("Combo1_7"), QStringLiteral("Monitor"));
        test::choose(w->findChild<QComboBox *>("Combo1_14"), QStringLiteral("2100Hz"));
        w->findChild<QCheckBox *>("Check1_1")->click();
        w->findChild<QCheckBox *>("Check5")->click();
        const QByteArray file = test::savedBytes(shell.state());
        // The saved file is always the full image size, whatever changed.
        QCOMPARE(file.size(), kImageSize);
        // Each value changed above is a 16-bit entry in the option block, and 300 is saved as
        // index 10.
        QCOMPARE(test::i16At(file, test::at::Option + 6), 10);
        QCOMPARE(test::i16At(file, test::at::Option + 10), 1);
        QCOMPARE(test::i16At(file, test::at::Option + 18), 1);
        QCOMPARE(test::i16At(file, test::at::Option + 34), 1);
        QCOMPARE(test::i16At(file, test::at::Option + 94), 1);
        // The BOT code was never edited here, so the file keeps its default bytes with the NUL
        // after them.
        QCOMPARE(file.mid(test::at::Option + 48, 6), QByteArray("12345\0", 6));
    }

    void helpAndClose()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        auto *help = w->findChild<QPushButton *>("CommandHelp");
        QCOMPARE(help->text(), QStringLiteral("&Help"));
        QCOMPARE(w->findChild<QPushButton *>("CommandClose")->text(), QStringLiteral("&Close"));
        help->click();
        // The help button sends context 3200 to the shell.
        QCOMPARE(shell.helpContexts, QList<int>{3200});
    }
};

QTEST_MAIN(TestFrmOptFeatures)
#include "tst_frmoptfeatures.moc"
