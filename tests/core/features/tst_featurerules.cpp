/*
 * Checks the editing rules of the feature pages as plain functions on text, images and
 * ProgramState. Broadcast frequencies are clamped to 87.50–108.00 and put on a 0.05 raster.
 * Autodial and fleet tables keep creation order and shift up on delete. DTMF and fleet cells map
 * between typed text, list positions and stored codes. The last cases run SaveOptFeat and the
 * option position helpers against a ProgramState whose band and defaults are set first.
 */
#include "data/Document.h"
#include "features/Autodial.h"
#include "features/Broadcast.h"
#include "features/DtmfCode.h"
#include "features/DtmfRules.h"
#include "features/FleetSync.h"
#include "features/OptionRules.h"

#include <QTest>

using namespace veltramo;

class TestFeatureRules : public QObject {
    Q_OBJECT

private slots:
    void checkRadioFre_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("checked");
        // CheckRadioFre rounds to two decimals, then steps down to a multiple of 0.05 and clamps
        // to 87.50..108.00. For example, 100.07 goes to 100.05, while 87.549 first rounds to
        // 87.55, already on the raster, instead of falling to 87.50.
        QTest::newRow("down onto the raster") << "100.07" << "100.05";
        QTest::newRow("on the raster") << "88.8" << "88.80";
        QTest::newRow("above the range") << "120" << "108.00";
        QTest::newRow("below the range") << "80" << "87.50";
        QTest::newRow("upper edge") << "108" << "108.00";
        QTest::newRow("rounded before the raster") << "87.549" << "87.55";
        // Negative and overflowing inputs clamp to the nearest edge instead of failing.
        QTest::newRow("negative") << "-5" << "87.50";
        QTest::newRow("huge") << "1e300" << "108.00";
        // clang-format on
    }
    void checkRadioFre()
    {
        QFETCH(QString, typed);
        QFETCH(QString, checked);
        QCOMPARE(CheckRadioFre(typed), checked);
    }

    void presetFromText_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("raster") << "100.07" << 100.05 << "100.05";
        // Empty text stores 0.0 and shows as empty, whereas unparsable text such as "." or "1.2.3"
        // stores the lower edge 87.5.
        QTest::newRow("empty") << "" << 0.0 << "";
        QTest::newRow("dot only") << "." << 87.5 << "87.50";
        QTest::newRow("two dots") << "1.2.3" << 87.5 << "87.50";
        // clang-format on
    }
    void presetFromText()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QCOMPARE(BroadcastPresetFromText(typed), stored);
        QCOMPARE(BroadcastPresetText(BroadcastPresetFromText(typed)), shown);
    }

    void presetTextOutsideRange()
    {
        // Display text is empty below 87.5 and for NaN; 108.004 rounds to 108.00 and is shown.
        QCOMPARE(BroadcastPresetText(87.49), QString());
        QCOMPARE(BroadcastPresetText(108.004), QStringLiteral("108.00"));
        QCOMPARE(BroadcastPresetText(std::numeric_limits<double>::quiet_NaN()), QString());
    }

    // Entries stay in creation order; deleting moves later entries up and leaves the old last slot.
    void autodialOrder()
    {
        RadioImage img;
        // '*' and '#' are stored as 'E' and 'F', and write adds a NUL then blanks to fill the
        // 16-byte code.
        SetAutodial(img, 5, QStringLiteral("1*2#"));
        SetAutodial(img, 2, QStringLiteral("77"));
        QCOMPARE(img.autodialCount, qint16(2));
        QCOMPARE(img.autodial[0].memoryNo, qint16(5));
        QCOMPARE(img.autodial[0].code.raw(), QByteArray("1E2F\0           ", 16));
        // Setting a memory already in the table replaces its code in place, so the count stays 2.
        SetAutodial(img, 2, QStringLiteral("9"));
        QCOMPARE(img.autodialCount, qint16(2));
        QCOMPARE(StoredToDtmf(img.autodial[1].code), QStringLiteral("9"));
        // Empty text deletes memory 5: memory 2 moves up to slot 0, and slot 1 keeps its old
        // contents.
        SetAutodial(img, 5, QString());
        QCOMPARE(img.autodialCount, qint16(1));
        QCOMPARE(img.autodial[0].memoryNo, qint16(2));
        QCOMPARE(img.autodial[1].memoryNo, qint16(2)); // not cleared
        // For a memory not in the table, empty text adds an entry with an empty code, written over
        // the stale slot 1.
        SetAutodial(img, 7, QString());
        QCOMPARE(img.autodialCount, qint16(2));
        QCOMPARE(img.autodial[1].memoryNo, qint16(7));
        QCOMPARE(StoredToDtmf(img.autodial[1].code), QString());
    }

    void autodialFullTableIsLeftAlone()
    {
        RadioImage img;
        for (int m = 1; m <= 9; ++m)
            SetAutodial(img, m, QString::number(m));
        img.autodial[8].memoryNo = 3; // a damaged file: memory 9 missing from a full table
        // With all nine slots counted and memory 9 absent, there is no slot left to add it to, so
        // the count stays 9.
        SetAutodial(img, 9, QStringLiteral("5"));
        QCOMPARE(img.autodialCount, qint16(9));
    }

    void dtmfLists()
    {
        // Stored delays are milliseconds divided by 5, as the comments show; the cases fit 20 + 10
        // (p - 1) for positions p from 1, so position 19 gives 200.
        QCOMPARE(FirstDigitDelayFromPosition(0), 0);
        QCOMPARE(FirstDigitDelayFromPosition(1), 20);   // 100 ms
        QCOMPARE(FirstDigitDelayFromPosition(2), 30);   // 150 ms
        QCOMPARE(FirstDigitDelayFromPosition(19), 200); // 1000 ms
        QCOMPARE(FirstDigitDelayPosition(30), 2);
        // Values not on the list map to position 0, the same position a zero delay uses.
        QCOMPARE(FirstDigitDelayPosition(15), 0); // 75 ms is not in the list
        QCOMPARE(FirstDigitDelayPosition(210), 0);
        QCOMPARE(GroupCodeFromPosition(5), int('#'));
        QCOMPARE(GroupCodeFromPosition(6), int('*'));
        QCOMPARE(GroupCodePosition('#'), 5);
        // An unknown group character also falls back to position 0.
        QCOMPARE(GroupCodePosition('Z'), 0);
    }

    void idAndStunCodes()
    {
        DtmfBlock d;
        // A two-digit ID is refused, and the field then holds 000 padded with blanks and no NUL; a
        // full ten digits are accepted.
        QVERIFY(!StoreIdCode(d, QStringLiteral("12")));
        QCOMPARE(d.IdCode.raw(), QByteArray("000       "));
        QVERIFY(StoreIdCode(d, QStringLiteral("1234567890")));
        QCOMPARE(d.IdCode.raw(), QByteArray("1234567890"));
        // Stun codes keep '*' and '#' as typed, unlike autodial codes. A short code gets a NUL and
        // blanks, and a long one is cut at ten.
        StoreStunCode(d, QStringLiteral("12*#"));
        QCOMPARE(d.StunCode.raw(), QByteArray("12*#\0     ", 10));
        StoreStunCode(d, QStringLiteral("123456789012"));
        QCOMPARE(d.StunCode.raw(), QByteArray("1234567890"));
    }

    void fleetCells_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("stored");
        // Fleet numbers clamp to 100..349 and are stored minus 99; IDs clamp to 1000..4999 and are
        // stored minus 999, so 1234 stores 235. 'A' in the fleet column becomes the All text,
        // stored as 0, and empty stores kFleetNone.
        QTest::newRow("fleet below") << kFleetColumn << "99" << "100" << 1;
        QTest::newRow("fleet above") << kFleetColumn << "999" << "349" << 250;
        QTest::newRow("fleet A") << kFleetColumn << "A" << "All" << 0;
        QTest::newRow("id above") << kIdColumn << "5000" << "4999" << 4000;
        QTest::newRow("id below") << kIdColumn << "5" << "1000" << 1;
        QTest::newRow("id inside") << kIdColumn << "1234" << "1234" << 235;
        QTest::newRow("empty") << kIdColumn << "" << "" << kFleetNone;
        // clang-format on
    }
    void fleetCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(int, stored);
        const QString all = QStringLiteral("All");
        QCOMPARE(CommitFleetCell(column, typed, all), cell);
        QCOMPARE(FleetStoredValue(column, cell, all), stored);
        // An empty cell has no text form to check against.
        if (!cell.isEmpty())
            QCOMPARE(FleetCellText(column, stored, all), cell);
    }

    void fleetEditorKeys_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unselected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entered");
        // unselected is the text that stays outside the selection. 'a' is accepted, raised to 'A',
        // only when nothing remains in the fleet cell; any other letter is refused.
        QTest::newRow("a raised") << kFleetColumn << "" << "" << "a" << "A";
        QTest::newRow("letter refused") << kFleetColumn << "" << "" << "b" << "";
        // After All, no digit may follow unless All itself is selected.
        QTest::newRow("after All") << kFleetColumn << "All" << "All" << "1" << "";
        QTest::newRow("over selected All") << kFleetColumn << "All" << "" << "1" << "1";
        QTest::newRow("A after number") << kFleetColumn << "12" << "12" << "a" << "";
        // Fleet cells take three digits and ID cells four, counted over the unselected text, so a
        // digit typed over a selection still goes in.
        QTest::newRow("fourth fleet digit") << kFleetColumn << "123" << "123" << "4" << "";
        QTest::newRow("fourth id digit") << kIdColumn << "123" << "123" << "4" << "4";
        QTest::newRow("fifth id digit") << kIdColumn << "1234" << "1234" << "5" << "";
        QTest::newRow("digit over selection") << kIdColumn << "1234" << "123" << "5" << "5";
        // clang-format on
    }
    void fleetEditorKeys()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, unselected);
        QFETCH(QString, typed);
        QFETCH(QString, entered);
        const QChar c = FleetEditorKeyChar(typed.at(0), column, text, unselected);
        QCOMPARE(c.isNull() ? QString() : QString(c), entered);
    }

    void fleetRows()
    {
        RadioImage img;
        const QString all = QStringLiteral("All");
        // Entries are appended in call order, not sorted by row, and All stores 0; fleet 120
        // stores 21.
        SetFleetRow(img, 3, QStringLiteral("120"), all, all);
        SetFleetRow(img, 1, QStringLiteral("349"), QStringLiteral("4999"), all);
        SetFleetRow(img, 5, all, QStringLiteral("1000"), all);
        QCOMPARE(img.fleetCount, qint16(3));
        QCOMPARE(img.fleet[0], (FleetEntry{3, 21, 0}));
        QCOMPARE(img.fleet[1], (FleetEntry{1, 250, 4000}));
        SetFleetRow(img, 3, QStringLiteral("100"), all, all); // update in place
        QCOMPARE(img.fleet[0], (FleetEntry{3, 1, 0}));
        // Deleting row 3 moves rows 1 and 5 up by one slot.
        DeleteFleetRow(img, 3);
        QCOMPARE(img.fleetCount, qint16(2));
        QCOMPARE(img.fleet[0].row, qint16(1));
        QCOMPARE(img.fleet[1], (FleetEntry{5, 0, 1}));
        DeleteFleetRow(img, 8); // no entry: nothing changes
        QCOMPARE(img.fleetCount, qint16(2));
    }

    void ownFleetAndId()
    {
        FleetSyncBlock b{255, 0, 0, 400, 10, 1};
        // Fleet 100 stores 1, and the ID, 0 before, becomes 1 as well.
        StoreOwnFleet(b, 100);
        QCOMPARE(b.OwnFleet, qint16(1));
        QCOMPARE(b.OwnId, 1);
        StoreOwnId(b, 4999);
        QCOMPARE(b.OwnId, 4000);
        // Clearing the fleet puts 255 in OwnFleet and resets OwnId to 0.
        StoreOwnFleet(b, std::nullopt);
        QCOMPARE(b.OwnFleet, qint16(255));
        QCOMPARE(b.OwnId, 0);
        // Setting an ID while the fleet is cleared also sets the fleet to stored 1; 1500 stores
        // 501.
        StoreOwnId(b, 1500);
        QCOMPARE(b.OwnFleet, qint16(1));
        QCOMPARE(b.OwnId, 501);
    }

    // The option lists store their positions; the two switches act on the channels.
    void optionSwitches()
    {
        ProgramState s;
        s.bandText = QString::fromLatin1(kBand446);
        s.UpdateBandLimits();
        ResetToDefaults(s);
        s.working.channelCount = 2;
        s.working.channels[0].txPower = 1;
        s.working.channels[1].txPower = 1;
        // Turning power select on leaves channel powers as they are; turning it off also resets
        // txPower to 0 on every counted channel.
        SaveOptFeat(s, opt::PowerSelect, 1);
        QCOMPARE(s.working.channels[0].txPower, qint16(1));
        SaveOptFeat(s, opt::PowerSelect, 0);
        QCOMPARE(s.working.powerSelect, qint16(0));
        QCOMPARE(s.working.channels[0].txPower, qint16(0));
        QCOMPARE(s.working.channels[1].txPower, qint16(0));

        const OptionBlock before = s.working.option;
        // Unknown identifiers must leave the option block untouched rather than write to some
        // field.
        SaveOptFeat(s, 14, 3); // no field has identifier 14
        SaveOptFeat(s, 999, 3);
        QVERIFY(s.working.option == before);
    }

    void optionShowPositions()
    {
        ProgramState s;
        OptionBlock &o = s.working.option;
        o.VoicePrompt = 2;
        o.CallResponse = 6;
        o.WorkMode = 3;
        o.TotTime = -1;
        // Stored values map to list positions; a value the list does not offer, such as 6 for call
        // response or 3 for work mode, shows at position 0.
        QCOMPARE(OptionShowPosition(s, opt::VoicePrompt, 2), 1);
        QCOMPARE(OptionShowPosition(s, opt::CallResponse, 6), 0);
        QCOMPARE(OptionShowPosition(s, opt::WorkMode, 3), 0);
        QCOMPARE(OptionShowPosition(s, opt::TotTime, 11), 0);
        QVERIFY(NotInComboList(3, 3));
        QVERIFY(!NotInComboList(3, 2));
        // With the second argument 0, vibration is not offered and later entries shift down one
        // place: stored 3 shows at 2, and stored 1 falls back to 0.
        QCOMPARE(CallResponseShownPosition(1, 0), 0); // vibration not offered
        QCOMPARE(CallResponseShownPosition(3, 0), 2);
        QCOMPARE(CallResponseShownPosition(5, 1), 5);
        // Key function 7 has no list position and shows as 0.
        QCOMPARE(KeyFunctionPosition(7), 0);
        QCOMPARE(KeyFunctionPosition(6), 6);
    }
};

QTEST_MAIN(TestFeatureRules)
#include "tst_featurerules.moc"
