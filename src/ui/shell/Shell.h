#pragma once

#include "shell/ProgramState.h"
#include "ui/shell/Dialogs.h"
#include "ui/shell/EditHistory.h"

#include <QString>
#include <QWidget>

class QMenu;
class QWidget;

namespace veltramo::ui {

// What every window may ask of the main window. The main window implements it; widget tests use a
// small fake so a window can be tested alone.
class Shell {
public:
    virtual ~Shell() = default;
    virtual ProgramState &state() = 0;
    virtual Dialogs &dialogs() = 0;
    // Opens the help window at a context number (e.g. 3100 for the channel list).
    virtual void showHelp(int context) = 0;
    // ShowChildWindow: opens the editing window of that form name, or brings the open one to the
    // front; returns it.
    virtual QWidget *showChildWindow(const QString &formName) = 0;
    // The open window of that form name, or null.
    virtual QWidget *findChildWindow(const QString &formName) const = 0;
    // Unloads the open window of that form name, if any.
    virtual void closeChildWindow(const QString &formName) = 0;
    // CloseCurAllWindows: unloads every open editing window.
    virtual void closeAllChildWindows() {}
    // The same for window class W, which names its form in `W::formName`.
    template <class W>
    QWidget *showWindow()
    {
        return showChildWindow(QLatin1String(W::formName));
    }
    template <class W>
    W *openWindow() const
    {
        return qobject_cast<W *>(findChildWindow(QLatin1String(W::formName)));
    }

    // The document, model, band or port changed outside the main window (a read from the radio, a
    // port search): refresh its caption and status bar.
    virtual void refreshMainCaption() {}
    // Undo and redo of the working image; null where nothing keeps steps.
    virtual EditHistory *history() { return nullptr; }
    // The Channel menu (cut, copy, paste, rows), for a grid's context menu; null when there is none.
    virtual QMenu *rowEditMenu() const { return nullptr; }
    // The change of the image since the last step becomes one undo step of that name.
    void recordStep(StepName name)
    {
        if (EditHistory *h = history())
            h->record(name);
    }
};

// A window that shows part of the image: told to show it again when Undo or Redo changed it.
class ShowsDocument {
public:
    virtual ~ShowsDocument() = default;
    virtual void showDocument() = 0;
};

// An editing window whose rows the Channel menu edits.
class RowEditing {
public:
    enum class Command { Cut, Copy, Paste, Insert, Delete, MoveUp, MoveDown };
    virtual ~RowEditing() = default;
    virtual void runRowCommand(Command command) = 0;
};

// An editing window that holds typed input not yet stored: the write command asks it to store (commit) that input
// first, as validating its controls would.
class PendingInput {
public:
    virtual ~PendingInput() = default;
    virtual void storePendingInput() = 0;
};

} // namespace veltramo::ui
