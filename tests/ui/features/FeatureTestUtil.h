#pragma once

#include "data/Document.h"
#include "support/FakeShell.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace veltramo::test {

// Offsets of the regions in a data file, written out here independently of the serialiser so
// that a saved file is checked against the file format itself.
namespace at {
inline constexpr int Option = 7491;
inline constexpr int Keys = 7587;
inline constexpr int Dtmf = 7609;
inline constexpr int FleetSync = 7687;
inline constexpr int AutodialCount = 7705;
inline constexpr int Autodial = 7707; // 18 bytes per slot
inline constexpr int Message = 8223;
inline constexpr int FleetCount = 8287;
inline constexpr int Fleet = 8289; // 8 bytes per slot
inline constexpr int Broadcast = 8353;
inline constexpr int BroadcastMode = 8513;
inline constexpr int BroadcastEnable = 8515;
inline constexpr int PowerSelect = 8517;
inline constexpr int CallCode = 8519;
} // namespace at

// Saves the working image as a data file and returns the file's bytes.
inline QByteArray savedBytes(ProgramState &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dat"));
    if (!WriteDataFile(state, path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline int i16At(const QByteArray &b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }
inline int i32At(const QByteArray &b, int offset) { return qFromLittleEndian<qint32>(b.constData() + offset); }
inline double f64At(const QByteArray &b, int offset) { return qFromLittleEndian<double>(b.constData() + offset); }

// A user's choice in a list, as a click on the entry makes it.
inline void choose(QComboBox *combo, const QString &entry)
{
    const int i = combo->findText(entry);
    QVERIFY2(i >= 0, qPrintable(entry));
    combo->setCurrentIndex(i);
}

// Makes the window active so that focus moves (and focus-out events arrive) as on a desktop.
inline void activate(QWidget *w)
{
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Types any text, characters outside Latin-1 included, as key presses carrying that text.
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        const int key = c.unicode() < 128 ? QChar(c).toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

inline void switchLanguage(ProgramState &state, QWidget *w, int language)
{
    state.languageIndex = language;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(w, &change);
}

} // namespace veltramo::test
