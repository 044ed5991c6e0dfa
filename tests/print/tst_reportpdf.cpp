/*
 * Renders the program's report to PDF and checks the file both as raw bytes, matched with regular
 * expressions, and as text extracted by the external pdftotext tool, which initTestCase requires
 * to be on the PATH. Before each test, init rebuilds the state from scratch as band 2 with 100
 * channels, so a language change in one test does not reach the next. The tests cover page
 * splitting and page footers for both paper sizes, the page size written into the file, embedding
 * of a CJK font for Chinese text, and the error reported for a folder that does not exist.
 */
#include "core/data/StateFixture.h"

#include "print/ReportDocument.h"
#include "report/Report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// The page count the PDF's page tree declares.
int declaredPages(const QByteArray &pdf)
{
    // The lazy [^>]*? skips to the first /Count inside the page tree dictionary. If no page tree
    // matches, the result is -1, which then fails the comparison with the extracted page count.
    static const QRegularExpression pages(QStringLiteral("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"));
    // fromLatin1 maps each byte to one character, so binary streams in the PDF cannot break the
    // match.
    const auto m = pages.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page, as poppler extracts it (pages are separated by form feeds).
QStringList pageTexts(const QString &pdfPath)
{
    QProcess p;
    // -layout keeps table columns side by side, and "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    // A run that times out after 60 seconds or exits with an error yields an empty list. The
    // caller then fails on the page count.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty final piece, which would otherwise count
    // as an extra page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ProgramState s;

    void hundredChannels()
    {
        // The whole state is replaced so that settings a previous test changed, such as the
        // language, do not carry over.
        s = ProgramState{};
        resetForBand(s, 2);
        s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        // Channel RX values step by 0.25 MHz. Channel 1 gets "400.2500" and channel 100 gets
        // "425.0000".
        for (int no = 1; no <= 100; ++no)
            addChannel(s, no, QString::asprintf("%.4f", 400.0 + no * 0.25));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: run scripts/setup-deps (poppler-utils)");
    }

    void init() { hundredChannels(); }

    // 101 channel rows run over several pages: every page is used, carries its number at the foot
    // and, while the channel table lasts, the table's header row at its head.
    void hundredChannelsPaginate_data()
    {
        // clang-format off
        QTest::addColumn<Paper>("paper");
        QTest::newRow("A4") << Paper::A4;
        QTest::newRow("Letter") << Paper::Letter;
        // clang-format on
    }

    void hundredChannelsPaginate()
    {
        QFETCH(Paper, paper);
        // The file name includes the enum's integer value, so the A4 and Letter rows do not
        // overwrite each other.
        const QString path = dir.filePath(QStringLiteral("channels-%1.pdf").arg(int(paper)));
        QString error;
        QVERIFY2(
            writeReportPdf(reportHtml(s, {ReportSection::Channels}, QDateTime::currentDateTime()), path, paper, &error),
            qPrintable(error));
        const QByteArray pdf = bytesOf(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        const QStringList pages = pageTexts(path);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QCOMPARE(declaredPages(pdf), pages.size());

        QString allText;
        for (int i = 0; i < pages.size(); ++i) {
            // SkipEmptyParts makes last() the last printed line, which must be the page number.
            // Page index 0 shows "1".
            const QStringList lines = pages[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.last().trimmed(), QString::number(i + 1));
            static const QRegularExpression header(QStringLiteral("^\\s*CH\\s+RX"),
                                                   QRegularExpression::MultilineOption);
            QVERIFY2(header.match(pages[i]).hasMatch(), qPrintable(QStringLiteral("no header on page %1").arg(i + 1)));
            allText += pages[i];
        }
        // Every channel once, in order.
        int from = 0;
        // Each search starts where the previous match ended, so the channels must appear in
        // ascending order. Rows are expected with six decimals, for example "1" followed by
        // "400.250000".
        for (int no = 1; no <= 100; ++no) {
            const QRegularExpression row(
                QStringLiteral("\\n\\s*%1\\s+%2").arg(no).arg(QString::asprintf("%.6f", 400.0 + no * 0.25)));
            const auto m = row.match(allText, from);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("channel %1").arg(no)));
            from = m.capturedEnd();
        }
    }

    void letterPagesAreLetterSized()
    {
        const QString path = dir.filePath(QStringLiteral("letter.pdf"));
        QVERIFY(writeReportPdf(reportHtml(s, {ReportSection::Keys}, QDateTime::currentDateTime()), path, Paper::Letter,
                               nullptr));
        // In PDF points, Letter is 612 by 792 (8.5 by 11 inches) and A4 is 595 by 842. The same
        // path is written twice, the second write replacing the first.
        QVERIFY2(bytesOf(path).contains("/MediaBox [0 0 612.000000 792.000000]"), bytesOf(path).left(2000).constData());
        QVERIFY(writeReportPdf(reportHtml(s, {ReportSection::Keys}, QDateTime::currentDateTime()), path, Paper::A4,
                               nullptr));
        QVERIFY(bytesOf(path).contains("/MediaBox [0 0 595.000000 842.000000]"));
    }

    // Chinese texts render: a CJK font is embedded and the captions come back out of the PDF.
    void chineseRendersWithAnEmbeddedCjkFont()
    {
        s.languageIndex = kChinese;
        const QString path = dir.filePath(QStringLiteral("zh.pdf"));
        QVERIFY(
            writeReportPdf(reportHtml(s, reportSections(), QDateTime::currentDateTime()), path, Paper::A4, nullptr));
        const QByteArray pdf = bytesOf(path);
        // The character class allows '+', so subset font names with a prefix before the '+' are
        // still captured whole.
        static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([A-Za-z0-9+_-]+)"));
        QStringList fonts;
        for (auto m = baseFont.globalMatch(QString::fromLatin1(pdf)); m.hasNext();)
            fonts << m.next().captured(1);
        QVERIFY2(!fonts.filter(QStringLiteral("CJK")).isEmpty(), qPrintable(fonts.join(QLatin1Char(' '))));
        QVERIFY2(pdf.contains("/FontFile2") || pdf.contains("/FontFile3"), "font programs are embedded");
        // Poppler may map a glyph to its Kangxi radical twin; compatibility normalisation undoes it.
        const QString text = pageTexts(path).join(QString()).normalized(QString::NormalizationForm_KC);
        for (const char *caption : {"信道信息", "接收频率", "功能设定", "键设置", "文件名"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    }

    void unwritablePathFailsWithAReason()
    {
        QString error;
        // The parent folders do not exist, so the write must fail and fill in the error text.
        QVERIFY(!writeReportPdf(QStringLiteral("<p>x</p>"), dir.filePath(QStringLiteral("missing/folder/r.pdf")),
                                Paper::A4, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
