/*
 * Tests the HTML report. init() rebuilds one document that fills every section before each test,
 * and reportHtml renders it with a fixed timestamp. Small regex helpers then pull table rows and
 * h2 headings out of the HTML, so the checks compare plain captions and values instead of markup.
 * The tests cover the values, which sections are chosen and in what order, when radio information
 * and test data appear, Chinese text, and section names mapping back to sections.
 */
#include "data/StateFixture.h"

#include "features/DtmfRules.h"
#include "report/Report.h"

#include <QRegularExpression>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// The rows of every table in the HTML, each as its cells' texts (entities decoded).
QList<QStringList> tableRows(const QString &html)
{
    // DotMatchesEverything lets one row span several lines, and the lazy match stops each row at
    // its first closing tag. The cell pattern has no such option, so it only matches cells on a
    // single line.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"));
    QList<QStringList> rows;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        // Cells are searched only inside the captured row text. Entities are decoded with &amp;
        // last, so "&amp;lt;" becomes "&lt;" and not "<". A non-breaking space becomes nothing.
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next()
                         .captured(1)
                         .replace(QLatin1String("&lt;"), QLatin1String("<"))
                         .replace(QLatin1String("&gt;"), QLatin1String(">"))
                         .replace(QLatin1String("&quot;"), QLatin1String("\""))
                         .replace(QLatin1String("&nbsp;"), QString())
                         .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // Every row is appended, even one with no matching cells, so row positions stay stable for
        // the index lookup in the Chinese test.
        rows << cells;
    }
    return rows;
}

QStringList headings(const QString &html)
{
    // The heading text is returned as written, with no entity decoding.
    static const QRegularExpression h2(QStringLiteral("<h2[^>]*>(.*?)</h2>"));
    QStringList out;
    for (auto m = h2.globalMatch(html); m.hasNext();)
        out << m.next().captured(1);
    return out;
}

// The value beside a caption in a two-column table; null when there is no such row.
QString valueOf(const QList<QStringList> &rows, const QString &caption)
{
    // The first two-cell row with this exact caption wins. Nine-cell channel rows and other widths
    // are never considered.
    for (const QStringList &r : rows)
        if (r.size() == 2 && r[0] == caption)
            return r[1];
    return QString();
}

// The timestamp is fixed so the report's date row can be compared exactly.
const QDateTime kWhen(QDate(2026, 3, 4), QTime(5, 6));

} // namespace

class TestReport : public QObject {
    Q_OBJECT

    ProgramState s;

    // A document that uses every region: 40 channels with distinct settings, options, keys, DTMF
    // codes with autodial, FleetSync with a fleet list, message lines and broadcast presets.
    void buildRichDocument()
    {
        // Because init() runs before each test, every test starts from this same freshly built
        // document, whatever the previous test changed.
        s = ProgramState{};
        resetForBand(s, 2);
        s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR); // the language files name the broadcast captions
        // Channel n gets 400.0125 + n × 0.5. For example, channel 23 gets 411.5125, which the
        // report prints with six decimals as 411.512500.
        for (int no = 1; no <= 40; ++no)
            addChannel(s, no, QString::asprintf("%.4f", 400.0125 + no * 0.5));
        // Channel 7 alone gets non-default values, and these are checked against its report row
        // below.
        ChannelRecord *c7 = channel(s, 7);
        c7->txPower = 0;
        c7->spacing = 1;
        c7->scanAdd = 0;
        c7->decodeTone.write(QByteArray("0100")); // the first CTCSS tone
        c7->reverse = 1;
        OptionBlock &o = s.working.option;
        o.TotTime = 4; // 120 s
        o.SqlLevel = 7;
        o.WorkMode = 2; // Frequency
        o.Beep = 1;
        s.working.keys.key[0] = 1; // Monitor
        s.working.keys.key[2] = 6;
        s.working.dtmf.DtmfSpeed = 2;
        StoreDtmfCodeText(s.working.callCode, QStringLiteral("12*#"));
        s.working.autodialCount = 1;
        s.working.autodial[0].memoryNo = 3;
        StoreDtmfCodeText(s.working.autodial[0].code, QStringLiteral("5551234"));
        s.working.fleetSync.OwnFleet = 1; // fleet 100
        s.working.fleetSync.OwnId = 2;    // ID 1001
        s.working.fleetCount = 1;
        s.working.fleet[0] = FleetEntry{2, 0, 5}; // row 2: All / 1004
        // The markup characters check that the report escapes text. The parsed value and the raw
        // HTML are compared separately.
        s.working.message.line1.write(QByteArray("Dealer <A&B>"));
        s.working.message.line2.write(QByteArray("Line two"));
        s.working.broadcastPresets[0] = 88.5;
        s.working.broadcastPresets[19] = 107.9;
        // The path contains a directory and a space; the report shows only the file name.
        s.documentPath = QStringLiteral("/tmp/site/job 17.dat");
        s.untitled = false;
    }

private slots:
    void init() { buildRichDocument(); }

    void holdsEveryChannelAndChosenSetting()
    {
        const QString html = reportHtml(s, reportSections(), kWhen);
        const QList<QStringList> rows = tableRows(html);

        QCOMPARE(valueOf(rows, QStringLiteral("File Name")), QStringLiteral("job 17.dat"));
        QCOMPARE(valueOf(rows, QStringLiteral("Model")), s.modelIdentifier);
        QCOMPARE(valueOf(rows, QStringLiteral("Frequency")), QStringLiteral("400 - 480 MHz"));
        QCOMPARE(valueOf(rows, QStringLiteral("Date")), QStringLiteral("2026-03-04 05:06"));

        // The channel table is recognised by its nine cells. The expected order is the header,
        // then VFO, then channels 1 to 40. Any other nine-cell table would break this.
        QStringList channelRows;
        for (const QStringList &r : rows)
            if (r.size() == 9)
                channelRows << r[0];
        QStringList expected{QStringLiteral("CH"), QStringLiteral("VFO")};
        for (int no = 1; no <= 40; ++no)
            expected << QString::number(no);
        QCOMPARE(channelRows, expected);
        for (const QStringList &r : rows)
            if (r.size() == 9 && r[0] == QLatin1String("23"))
                QCOMPARE(r.mid(1, 2), (QStringList{QString::asprintf("%.6f", 400.0125 + 23 * 0.5),
                                                   QString::asprintf("%.6f", 400.0125 + 23 * 0.5)}));
        for (const QStringList &r : rows)
            if (r.size() == 9 && r[0] == QLatin1String("7")) {
                QCOMPARE(r.mid(3, 5), (QStringList{"67.0", "None", "Low", "Del", "25K(Wide)"}));
                // Channel 7 has reverse set, so the last cell must name Reverse and must not name
                // Talk Around.
                QVERIFY2(r[8].contains(QLatin1String("Reverse")) && !r[8].contains(QLatin1String("Talk Around")),
                         qPrintable(r[8]));
            }

        QCOMPARE(headings(html),
                 (QStringList{"Channel Information", "Scan Information", "Function Setup", "Key Setting", "DTMF",
                              "FleetSync", "Embedded Message", "Broadcast Receiver"}));
        QCOMPARE(valueOf(rows, QStringLiteral("Time Out Timer(TOT)[s]")), QStringLiteral("120"));
        QCOMPARE(valueOf(rows, QStringLiteral("Squelch Level")), QStringLiteral("7"));
        QCOMPARE(valueOf(rows, QStringLiteral("Work Mode")), QStringLiteral("Frequency"));
        // Captions are matched exactly as the report writes them, character for character.
        QCOMPARE(valueOf(rows, QStringLiteral("TOT Warnig Time[s]")), QStringLiteral("Off"));
        QCOMPARE(valueOf(rows, QStringLiteral("Freqency Band Extension")), QStringLiteral("\u2610")); // 400 band only
        QCOMPARE(valueOf(rows, QStringLiteral("P1")), QStringLiteral("Monitor"));
        QCOMPARE(valueOf(rows, QStringLiteral("P3")), QStringLiteral("Nuisance Channel Temporary Delete"));
        QCOMPARE(valueOf(rows, QStringLiteral("DTMF Speed[digit/s]")), QStringLiteral("10"));
        QCOMPARE(valueOf(rows, QStringLiteral("Call Code")), QStringLiteral("12*#"));
        QCOMPARE(valueOf(rows, QStringLiteral("Autodial Memory 3")), QStringLiteral("5551234"));
        QCOMPARE(valueOf(rows, QStringLiteral("Autodial Memory 4")), QString(""));
        QCOMPARE(valueOf(rows, QStringLiteral("Fleet(Own)")), QStringLiteral("100"));
        QCOMPARE(valueOf(rows, QStringLiteral("ID(Own)")), QStringLiteral("1001"));
        QCOMPARE(valueOf(rows, QStringLiteral("No. 2")), QStringLiteral("Fleet All / ID 1004"));
        // valueOf sees the decoded text; the next line checks the escaped form in the raw HTML.
        QCOMPARE(valueOf(rows, QStringLiteral("1")), QStringLiteral("Dealer <A&B>")); // escaped in the HTML
        QVERIFY(html.contains(QLatin1String("Dealer &lt;A&amp;B&gt;")));
        QCOMPARE(valueOf(rows, QStringLiteral("2")), QStringLiteral("Line two"));
        QCOMPARE(valueOf(rows, QStringLiteral("Preset Frequency[MHz] 1")), QStringLiteral("88.50"));
        QCOMPARE(valueOf(rows, QStringLiteral("Preset Frequency[MHz] 20")), QStringLiteral("107.90"));
        QCOMPARE(valueOf(rows, QStringLiteral("Mode")), QStringLiteral("Preset"));
    }

    void sectionSelectionIsRespected_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("keys only") << QStringList{"keys"} << QStringList{"Key Setting"};
        // Headings follow the report's own section order, whatever order is requested.
        QTest::newRow("report order, not the given order")
            << QStringList{"messages", "channels", "dtmf"}
            << QStringList{"Channel Information", "DTMF", "Embedded Message"};
        // embInfoRead is false in the built document, so the radio information section yields no
        // heading.
        QTest::newRow("radio information not read")
            << QStringList{"radioinfo", "scan"} << QStringList{"Scan Information"};
        // testMode is off, so the test data section produces nothing.
        QTest::newRow("test data outside test mode") << QStringList{"testdata"} << QStringList{};
        // clang-format on
    }

    void sectionSelectionIsRespected()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QList<ReportSection> chosen;
        for (const QString &n : names)
            chosen << *reportSectionFromName(n);
        const QString html = reportHtml(s, chosen, kWhen);
        QCOMPARE(headings(html), expected);
        // Channel 1's frequency, 400.512500, appears only when the channels section is chosen.
        QCOMPARE(html.contains(QLatin1String("400.512500")), names.contains(QLatin1String("channels")));
    }

    void radioInformationAndTestDataWhenKnown()
    {
        // Setting embInfoRead and testMode is what makes these two sections available.
        s.embInfo.EmgSerial.write(QByteArray("SN-4711"));
        s.embInfo.EmgModel = QStringLiteral("KX");
        s.embInfoRead = true;
        s.testMode = true;
        s.testDataWorking[1] = 321;
        const QString html = reportHtml(s, {ReportSection::RadioInfo, ReportSection::TestData}, kWhen);
        const QList<QStringList> rows = tableRows(html);
        QCOMPARE(headings(html), (QStringList{"Radio Information", "Test Data"}));
        QCOMPARE(valueOf(rows, QStringLiteral("Serial Number")), QStringLiteral("SN-4711"));
        QVERIFY2(valueOf(rows, QStringLiteral("Radio Information")).contains(QLatin1String("SN-4711")),
                 "title block names the radio");
        // The value stored at index 1 of the working test data must appear under this caption.
        QCOMPARE(valueOf(rows, QStringLiteral("PowerH")), QStringLiteral("321"));

        // A new document drops what was read from the radio.
        ResetToDefaults(s);
        // After the reset the radio information section is no longer available.
        QVERIFY(!reportSectionAvailable(s, ReportSection::RadioInfo));
    }

    void chineseCaptionsAndValues()
    {
        // Only the language changes. The document's values are the same, so the same settings show
        // as Chinese captions and values.
        s.languageIndex = kChinese;
        const QString html = reportHtml(s, reportSections(), kWhen);
        const QList<QStringList> rows = tableRows(html);
        QCOMPARE(headings(html), (QStringList{"信道信息", "扫描信息", "功能设定", "键设置", "DTMF(双音多频)",
                                              "FleetSync(队列同步)", "嵌入信息", "收音机"}));
        // The fifth parsed row is expected to be the channel header. value() gives an empty list,
        // not a crash, if fewer rows exist.
        QCOMPARE(rows.value(4).mid(0, 3), (QStringList{"信道", "接收频率", "发射频率"}));
        QCOMPARE(valueOf(rows, QStringLiteral("发射限时(TOT)[秒]")), QStringLiteral("120"));
        QCOMPARE(valueOf(rows, QStringLiteral("TOT预警时间[秒]")), QStringLiteral("关"));
        QCOMPARE(valueOf(rows, QStringLiteral("工作模式")), QStringLiteral("频率"));
        // The file name is not translated.
        QCOMPARE(valueOf(rows, QStringLiteral("文件名")), QStringLiteral("job 17.dat"));
    }

    void sectionNamesRoundTrip()
    {
        // Every listed section's name must map back to that same section.
        for (ReportSection section : reportSections())
            QCOMPARE(reportSectionFromName(reportSectionName(section)), std::optional(section));
        // Names are case-sensitive: "channels" maps, "Channels" does not.
        QVERIFY(!reportSectionFromName(QStringLiteral("Channels")));
        QVERIFY(!reportSectionFromName(QString()));
    }
};

// The report is built without widgets, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
