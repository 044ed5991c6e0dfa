#pragma once

#include "ui/shell/ProgramCommands.h"
#include "ui/shell/Shell.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace veltramo::ui {

// Form name -> how to create that editing window. The main window creates windows only through it.
class WindowRegistry {
public:
    using Factory = std::function<QWidget *(Shell &, QWidget *parent)>;
    void add(const QString &formName, Factory factory) { m_factories.insert(formName, std::move(factory)); }
    bool contains(const QString &formName) const { return m_factories.contains(formName); }
    QWidget *create(const QString &formName, Shell &shell, QWidget *parent) const
    {
        const auto it = m_factories.find(formName);
        return it == m_factories.end() ? nullptr : (*it)(shell, parent);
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
    QHash<QString, Factory> m_factories;
    CommandsFactory m_commands;
};

// Each area of the program registers its windows here.
void registerChannelWindows(WindowRegistry &registry);
void registerFeatureWindows(WindowRegistry &registry);
void registerLinkWindows(WindowRegistry &registry);

} // namespace veltramo::ui
