// Times building and printing the report of a full document (100 channels, every section) in both
// languages and paper sizes, and prints the page counts and PDF sizes. With a folder argument the
// PDFs are kept there (report-en-a4.pdf, ...) for looking at.
#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Bands.h"
#include "data/Document.h"
#include "print/ReportDocument.h"
#include "report/Report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace veltramo;

int main(int argc, char **argv)
{
    // Set before the application object exists, so the PDFs are drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir temp;
    // Without a folder argument the PDFs go into a temporary folder that QTemporaryDir removes
    // again when temp goes out of scope at the end of main.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir().mkpath(folder);

    ProgramState s;
    s.appDir = QStringLiteral(VELTRAMO_DATA_DIR);
    s.bandText = QString::fromLatin1(kBand400);
    s.UpdateBandLimits();
    ResetToDefaults(s);
    s.documentPath = QStringLiteral("hundred.dat");
    // Channel no is edited through row no + 1, with RX frequencies stepping by 0.75 from 400.7500
    // up to 475.0000; no 3, for example, gives "402.2500". The modulo rules then vary power,
    // spacing, signal, PTT ID and reverse across the hundred channels.
    for (int no = 1; no <= 100; ++no) {
        ApplyChannelEdit(s, no + 1, kFieldRx, QString::asprintf("%.4f", 400.0 + no * 0.75));
        ChannelRecord &r = s.working.channels[findChannelSlot(s.working, no)];
        r.txPower = qint16(no % 2);
        r.spacing = qint16(no % 3 == 0);
        r.optSignal = qint16(no % 3);
        r.pttId = qint16(no % 4);
        r.reverse = qint16(no % 7 == 0);
    }
    s.working.message.line1.write(QByteArray("VELTRAMO bench"));

    std::printf("%-8s %-7s %9s %9s %6s %9s\n", "language", "paper", "html ms", "pdf ms", "pages", "bytes");
    for (int lang : {kEnglish, kChinese}) {
        s.languageIndex = lang;
        for (Paper paper : {Paper::A4, Paper::Letter}) {
            QElapsedTimer t;
            t.start();
            const QString html = reportHtml(s, reportSections(), QDateTime::currentDateTime());
            // restart returns the HTML time and starts the clock again, so pdfMs below covers only
            // writing the PDF.
            const qint64 htmlMs = t.restart();
            const QString path =
                QDir(folder).filePath(QStringLiteral("report-%1-%2.pdf")
                                          .arg(lang == kEnglish ? "en" : "zh", paper == Paper::A4 ? "a4" : "letter"));
            QString error;
            // A PDF that cannot be written ends the run with status 1 and the error on stderr.
            if (!writeReportPdf(html, path, paper, &error)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
            const qint64 pdfMs = t.elapsed();
            // Page objects in the file ("/Type /Page", not the "/Type /Pages" tree).
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            // The \b after Page keeps "/Type /Pages" from matching, because the s that follows is
            // a word character.
            static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
            // Latin-1 maps every byte to one character, so the whole file can be searched whatever
            // its streams hold.
            const int pages = int(QString::fromLatin1(f.readAll()).count(page));
            std::printf("%-8s %-7s %9lld %9lld %6d %9lld\n", lang == kEnglish ? "en" : "zh",
                        paper == Paper::A4 ? "A4" : "Letter", htmlMs, pdfMs, pages, QFileInfo(path).size());
        }
    }
    return 0;
}
