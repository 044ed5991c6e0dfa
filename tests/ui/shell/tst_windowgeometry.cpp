#include "support/FakeShell.h"

#include "ui/features/FrmDTMF.h"
#include "ui/features/FrmEmbMsg.h"
#include "ui/features/FrmFleetSync.h"
#include "ui/features/FrmKeyAssignm.h"
#include "ui/features/FrmOptFeatures.h"
#include "ui/features/FrmRadio.h"
#include "ui/link/FrmEMG.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgress.h"
#include "ui/testdata/FrmTestData.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltramo;

// The windows whose controls sit at given positions keep every named control where it was: each
// window's size, its named children's geometry and their tab order are compared with a reference file under
// tests/ui/shell/geometry/. VELTRAMO_WRITE_GEOMETRY=1 writes the files instead of comparing.
class TestWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placedWindowKeepsGeometry_data();
    void placedWindowKeepsGeometry();
};

namespace {

using Factory = std::function<QWidget *(ui::Shell &)>;

const QMap<QString, Factory> &factories()
{
    static const QMap<QString, Factory> all{
        {QStringLiteral("FrmEMG"), [](ui::Shell &s) -> QWidget * { return new ui::FrmEMG(s, nullptr); }},
        {QStringLiteral("FrmPassWord"), [](ui::Shell &s) -> QWidget * { return new ui::FrmPassWord(s, nullptr); }},
        {QStringLiteral("FrmProgress"),
         [](ui::Shell &s) -> QWidget * { return new ui::FrmProgress(s, false, nullptr); }},
        {QStringLiteral("FrmTestData"), [](ui::Shell &s) -> QWidget * { return new ui::FrmTestData(s, nullptr); }},
        {QStringLiteral("FrmRadio"), [](ui::Shell &s) -> QWidget * { return new ui::FrmRadio(s, nullptr); }},
        {QStringLiteral("FrmEmbMsg"), [](ui::Shell &s) -> QWidget * { return new ui::FrmEmbMsg(s, nullptr); }},
        {QStringLiteral("FrmKeyAssignm"), [](ui::Shell &s) -> QWidget * { return new ui::FrmKeyAssignm(s, nullptr); }},
        {QStringLiteral("FrmOptFeatures"),
         [](ui::Shell &s) -> QWidget * { return new ui::FrmOptFeatures(s, nullptr); }},
        {QStringLiteral("FrmDTMF"), [](ui::Shell &s) -> QWidget * { return new ui::FrmDTMF(s, nullptr); }},
        {QStringLiteral("FrmFleetSync"), [](ui::Shell &s) -> QWidget * { return new ui::FrmFleetSync(s, nullptr); }},
    };
    return all;
}

// The path of object names from the window down to `w`; Qt's own inner widgets are left out.
QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList parts;
    for (const QObject *o = w; o && o != window; o = o->parent())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(o->objectName());
    return parts.join(QLatin1Char('/'));
}

QStringList geometryLines(const QWidget *window)
{
    QStringList lines;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = child->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(pathOf(child, window))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    lines.sort();
    lines.prepend(QStringLiteral("window %1x%2").arg(window->width()).arg(window->height()));
    // Moving controls between parents or creating them in another order changes where Tab goes.
    QStringList tabOrder;
    for (const QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            tabOrder << pathOf(w, window);
    lines << QStringLiteral("tab order ") + tabOrder.join(QLatin1Char(' '));
    return lines;
}

QString referencePath(const QString &form)
{
    return QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/ui/shell/geometry/%1.txt").arg(form);
}

} // namespace

void TestWindowGeometry::initTestCase()
{
    // Label widths follow the font; the references were taken with this one.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
}

void TestWindowGeometry::placedWindowKeepsGeometry_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    for (const QString &form : factories().keys())
        QTest::newRow(qPrintable(form)) << form;
    // clang-format on
}

void TestWindowGeometry::placedWindowKeepsGeometry()
{
    QFETCH(QString, form);
    test::FakeShell shell;
    const std::unique_ptr<QWidget> window(factories().value(form)(shell));
    QCOMPARE(window->objectName(), form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList lines = geometryLines(window.get());

    QFile file(referencePath(form));
    if (qEnvironmentVariableIntValue("VELTRAMO_WRITE_GEOMETRY") == 1) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QSKIP("reference written");
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Line by line, so that a failure names the control that moved.
    for (int i = 0; i < qMin(lines.size(), expected.size()); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());
}

QTEST_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
