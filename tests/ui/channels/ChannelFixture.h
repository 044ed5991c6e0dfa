#pragma once

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "support/FakeShell.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <memory>

namespace veltramo::test {

// A fake main window for the channel windows, which follow the document by themselves.
struct ChannelFixture {
    explicit ChannelFixture(int bandCode = 2) : shell(bandCode) {}

    ProgramState &state() { return shell.state(); }
    RadioImage &image() { return shell.state().working; }

    // Replaces the channel table by the VFO channel and `channels`, all at `rx`.
    void setChannels(const QList<int> &channels, const QString &rx = QStringLiteral("446.025000"))
    {
        image().channelCount = 0;
        NewChannel(state(), 0, rx);
        for (int c : channels)
            NewChannel(state(), c, rx);
    }
    const ChannelRecord *record(int channelNo)
    {
        const int slot = findChannelSlot(image(), channelNo);
        return slot < 0 ? nullptr : &image().channels[slot];
    }
    QStringList messages() const { return shell.scripted.texts(); }

    // Opens a window through the registry, as the main window would, and makes it the active one.
    template <typename W>
    W *open(const char *formName)
    {
        auto *w = qobject_cast<W *>(shell.showChildWindow(QLatin1String(formName)));
        if (w) {
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QCoreApplication::processEvents();
        }
        return w;
    }

    FakeShell shell;
};

inline QWidget *focused() { return QApplication::focusWidget(); }

// Picks an item of a drop-down from the keyboard by typing the start of its text.
inline void chooseByKeys(QComboBox *combo, const QString &text)
{
    combo->setFocus();
    combo->view()->keyboardSearch(QString()); // a fresh search, not the continuation of the last one
    QTest::keyClicks(combo, text);
}

inline QStringList itemsOf(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace veltramo::test
