#pragma once

#include "ui/shell/ProgramCommands.h"
#include "ui/shell/Shell.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace veltramo::ui {

// One window the shell can open: its form name (the objectName), its caption in the menu and the
// tree (null where it has none of its own) and how to create it.
struct WindowEntry {
    using Factory = std::function<QWidget *(Shell &, QWidget *parent)>;
    QString formName;
    const LangText *caption = nullptr;
    Factory create;
};

template <class W>
QString formNameOf()
{
    return QLatin1String(W::formName);
}

// The entry of window class W, which names its form in `W::formName`.
template <class W>
WindowEntry windowEntry(const LangText *caption = nullptr)
{
    return {formNameOf<W>(), caption, [](Shell &shell, QWidget *parent) -> QWidget * { return new W(shell, parent); }};
}

// The windows of the program. The main window creates windows only through it.
class WindowRegistry {
public:
    using Factory = WindowEntry::Factory;
    // A later entry of the same form replaces the earlier one.
    void add(WindowEntry entry) { m_entries.insert(entry.formName, std::move(entry)); }
    bool contains(const QString &formName) const { return m_entries.contains(formName); }
    const WindowEntry *entry(const QString &formName) const
    {
        const auto it = m_entries.find(formName);
        return it == m_entries.end() ? nullptr : &*it;
    }
    QWidget *create(const QString &formName, Shell &shell, QWidget *parent) const
    {
        const WindowEntry *e = entry(formName);
        QWidget *w = e ? e->create(shell, parent) : nullptr;
        if (w && w->objectName().isEmpty())
            w->setObjectName(formName);
        return w;
    }

    // The radio commands of the main window (read, write, radio information); `mainWindow` owns the
    // serial line and timers the commands need. Null when no area has provided them.
    using CommandsFactory = std::function<std::unique_ptr<ProgramCommands>(Shell &, QWidget *mainWindow)>;
    void setProgramCommands(CommandsFactory factory) { m_commands = std::move(factory); }
    std::unique_ptr<ProgramCommands> createProgramCommands(Shell &shell, QWidget *mainWindow) const
    {
        return m_commands ? m_commands(shell, mainWindow) : nullptr;
    }

private:
    QHash<QString, WindowEntry> m_entries;
    CommandsFactory m_commands;
};

// Each area of the program registers its windows here.
void registerChannelWindows(WindowRegistry &registry);
void registerFeatureWindows(WindowRegistry &registry);
void registerLinkWindows(WindowRegistry &registry);

} // namespace veltramo::ui
