/*
 * Test doubles that stand in for the main window when editing windows run alone. ScriptedDialogs
 * answers message boxes, list questions and file dialogs from queues the test fills, and records
 * every request. FakeShell owns a fresh program state, a window registry and a temporary settings
 * folder. Windows it creates reach the scripted dialogs through dialogs(), and notices reach them
 * through m_sink. Child windows are tracked by name so that showing the same name twice reuses one
 * window.
 */
#pragma once

#include "data/Document.h"
#include "shell/ProgramState.h"
#include "ui/shell/Dialogs.h"
#include "ui/shell/Shell.h"
#include "ui/shell/WindowRegistry.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>

namespace veltramo::test {

// Answers message boxes and file dialogs from a script and records what was shown.
class ScriptedDialogs : public ui::Dialogs {
public:
    struct Shown {
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString title;
        QString detail; // a notice's informative text
    };
    std::deque<QMessageBox::StandardButton> answers; // next answers; default: the first button offered
    std::deque<QString> fileNames;                   // next file dialog results; default: cancelled
    QList<Shown> shown;
    QStringList fileFilters;
    QStringList fileInitialPaths;

    QMessageBox::StandardButton message(QWidget *, const QString &text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title) override
    {
        // Recorded before answering, so every message appears in shown whether or not an answer
        // was queued.
        shown.append({text, icon, buttons, title, QString()});
        if (!answers.empty()) {
            const auto a = answers.front();
            answers.pop_front();
            return a;
        }
        // The default is the first offered of Ok, Yes, Retry in that order: Yes|No gives Yes, and
        // Cancel alone falls through to Ok.
        for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Retry})
            if (buttons & b)
                return b;
        return QMessageBox::Ok;
    }
    void notice(QWidget *, const Notice &n) override
    {
        // A notice consumes no queued answer and is recorded with Ok as its button and an empty
        // title.
        shown.append({n.text, ui::noticeIcon(n.kind), QMessageBox::Ok, QString(), n.detail});
    }
    // List questions: what was asked, and the next answers (default: the accepting button when offered).
    struct ListAsked {
        QString title, text;
        QStringList items;
        QString accept, cancel;
        bool canAccept;
    };
    QList<ListAsked> listAsked;
    std::deque<bool> listAnswers;
    bool listQuestion(QWidget *, const QString &title, const QString &text, const QStringList &items,
                      const QString &accept, const QString &cancel, bool canAccept) override
    {
        listAsked.append({title, text, items, accept, cancel, canAccept});
        bool answer = canAccept;
        if (!listAnswers.empty()) {
            // A queued true still gives false when accepting is not allowed, and the queued answer
            // is used up either way.
            answer = listAnswers.front() && canAccept;
            listAnswers.pop_front();
        }
        return answer;
    }
    QString openFileName(QWidget *, const QString &filter, const QString &initial) override
    {
        return next(filter, initial);
    }
    QString saveFileName(QWidget *, const QString &filter, const QString &initial) override
    {
        return next(filter, initial);
    }
    QStringList texts() const
    {
        QStringList l;
        for (const auto &s : shown)
            l << s.text;
        return l;
    }

private:
    // Open and save dialogs share one queue; the filter and initial path are recorded even when
    // the queue is empty and the result is an empty name.
    QString next(const QString &filter, const QString &initial)
    {
        fileFilters << filter;
        fileInitialPaths << initial;
        if (fileNames.empty())
            return QString();
        const QString n = fileNames.front();
        fileNames.pop_front();
        return n;
    }
};

// A stand-in main window for testing editing windows alone: a fresh program state with the default
// document, windows created through the registry, help requests recorded.
class FakeShell : public ui::Shell {
public:
    explicit FakeShell(int bandCode = 2)
    {
        m_state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        // Settings the windows or the link write (port settings, batch flags) stay in the test's own folder.
        m_state.configDir = m_configDir.path();
        m_state.bandText = BandTextOfCode(bandCode);
        m_state.UpdateBandLimits();
        m_state.notices = &m_sink;
        ResetToDefaults(m_state);
        ui::registerChannelWindows(registry);
        ui::registerFeatureWindows(registry);
        ui::registerLinkWindows(registry);
    }
    ~FakeShell() override
    {
        // Windows closed with WA_DeleteOnClose leave a null QPointer, and deleting null does
        // nothing, so only windows still alive are freed here.
        for (auto &w : m_windows)
            delete w.data();
    }

    ProgramState &state() override { return m_state; }
    ui::Dialogs &dialogs() override { return scripted; }
    void showHelp(int context) override { helpContexts << context; }
    QWidget *showChildWindow(const QString &name) override
    {
        // An open window of that name is raised and returned rather than created again.
        if (QWidget *w = findChildWindow(name)) {
            w->raise();
            return w;
        }
        // An unknown name yields null and nothing is stored.
        QWidget *w = registry.create(name, *this, nullptr);
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_windows.insert(name, w);
        w->show();
        return w;
    }
    QWidget *findChildWindow(const QString &name) const override
    {
        const auto it = m_windows.find(name);
        return it == m_windows.end() ? nullptr : it->data();
    }
    void closeChildWindow(const QString &name) override
    {
        if (QWidget *w = findChildWindow(name))
            w->close();
        // The name is dropped even when no window was found, so a later showChildWindow creates a
        // new one.
        m_windows.remove(name);
    }

    ScriptedDialogs scripted;
    ui::WindowRegistry registry;
    QList<int> helpContexts;

private:
    QTemporaryDir m_configDir;
    ProgramState m_state;
    // Refers to scripted, a member declared earlier and therefore constructed before this sink.
    ui::DialogNotices m_sink{scripted};
    QHash<QString, QPointer<QWidget>> m_windows;
};

} // namespace veltramo::test
