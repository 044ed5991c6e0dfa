/*
 * Checks the installed help pages under the test data folder. The English and Chinese folders must
 * list the same .html files, and index.html must be among them. Every local link on every page
 * must point to a file that exists, resolved from that page's folder. linksResolve_data makes one
 * row per page, so a failure names the page that holds the broken link.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The help pages as installed: both languages have the same pages and no link leads nowhere.
class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void languagesHaveTheSamePages()
    {
        const QDir help(QStringLiteral(VELTRAMO_TEST_DATA_DIR "/help"));
        const QStringList english = QDir(help.filePath(QStringLiteral("en"))).entryList({"*.html"}, QDir::Files);
        QVERIFY(english.contains(QStringLiteral("index.html")));
        // The two lists come from the same QDir sorting, so the comparison checks both the names
        // and their count.
        QCOMPARE(QDir(help.filePath(QStringLiteral("zh"))).entryList({"*.html"}, QDir::Files), english);
    }

    void linksResolve_data()
    {
        // clang-format off
        QTest::addColumn<QString>("page");
        const QDir help(QStringLiteral(VELTRAMO_TEST_DATA_DIR "/help"));
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh")}) {
            const QDir dir(help.filePath(language));
            for (const QString &name : dir.entryList({"*.html"}, QDir::Files))
                QTest::newRow(qPrintable(language + u'/' + name)) << dir.filePath(name);
        }
        // clang-format on
    }

    void linksResolve()
    {
        QFETCH(QString, page);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Local links only: the help window shows no outside pages.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // A fragment-only link points inside the same page, so there is no file to check.
            if (target.isEmpty())
                continue;
            // A colon marks a scheme such as http: or mailto:, and any such link fails the test.
            QVERIFY2(!target.contains(u':'), qPrintable(target));
            // Targets are resolved against the page's own folder, so "../zh/a.html" must exist one
            // level up, in the other language's folder.
            QVERIFY2(QFile::exists(QFileInfo(page).dir().filePath(target)), qPrintable(target));
        }
    }
};

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
