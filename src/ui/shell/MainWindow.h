#pragma once

#include "shell/ProgramState.h"
#include "shell/Recovery.h"
#include "ui/shell/Dialogs.h"
#include "ui/shell/FrmHelp.h"
#include "ui/shell/ProgramCommands.h"
#include "ui/shell/QtTranslation.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/Shell.h"
#include "ui/shell/WindowRegistry.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace veltramo::ui {

// The multiple-document main window: menus, toolbar, tree panel, status bar, the file commands and
// the shared window operations every editing window uses.
class frmMain : public QMainWindow, public Shell, public NoticeSink {
    Q_OBJECT
public:
    // `placement` is the settings store of the window placement (null: none is read or written).
    frmMain(ProgramState &state, Dialogs &dialogs, QSettings *placement, QWidget *parent = nullptr);
    ~frmMain() override;

    // Shell
    ProgramState &state() override { return m_state; }
    Dialogs &dialogs() override { return m_dialogs; }
    void showHelp(int context) override;
    QWidget *showChildWindow(const QString &formName) override;
    QWidget *findChildWindow(const QString &formName) const override;
    void closeChildWindow(const QString &formName) override;
    void closeAllChildWindows() override { CloseCurAllWindows(); }
    void refreshMainCaption() override;
    EditHistory *history() override { return &m_history; }
    QMenu *rowEditMenu() const override { return m_rowEditMenu; }

    // Core notices become message boxes over the main window.
    void notify(const Notice &notice) override;

    WindowRegistry &registry() { return m_registry; }
    void setProgramCommands(std::unique_ptr<ProgramCommands> commands) { m_commands = std::move(commands); }

    // Shared window operations.
    void CloseCurAllWindows();
    void Change_Language();
    void BuildTree();
    void LoadNewDoc();
    void setCaption();
    // The activation check: applies a language change made since the last check.
    void checkLanguage();

    // File commands.
    void fileNew();    // with the question
    void toolbarNew(); // without it
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    // Channels in and out as CSV.
    void importChannels();
    void exportChannels();

    // Modal windows of the shell; each returns the open window (it deletes itself when closed).
    QWidget *showModelWindow();
    QWidget *showLanguageWindow();
    QWidget *showAboutWindow();
    QWidget *showPortWindow();
    QWidget *showPrintWindow();
    // A modal window of another area, created through the registry; `then` runs after it closed.
    QWidget *showModalWindow(const QString &formName, std::function<void()> then = {});

    // A recovery copy of an earlier run becomes the document (untitled, modified, its old name shown).
    void restoreDocument(const RecoveryCopy &copy);
    // From now on a recovery copy is kept while the document is modified.
    void keepRecoveryCopies(int intervalMs = 1000) { m_recovery.start(intervalMs); }

    // Placement in twips, as stored.
    void loadPlacement();
    void savePlacement();

    QMdiArea *mdiArea() const { return m_mdi; }
    QTreeWidget *tree() const { return m_tree; }
    QWidget *treePanel() const { return m_treePanel; }
    FrmHelp *helpWindow() const { return m_help; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addMenuItem(QMenu *menu, const char *name, const LangText *caption);
    QMenu *addTopMenu(const char *name, const LangText *caption);
    void buildMenus();
    void buildToolbar();
    void buildTreePanel();
    void buildStatusBar();
    void updateStatusBar();
    void updateEditCommands();
    // The image was set back or forward by Undo or Redo: every open window shows it again.
    void showRestoredDocument();
    void treeClicked(QTreeWidgetItem *item);
    void openFromTree(const QString &key);
    bool saveTo(const QString &path);
    bool saveAsWithDialog();
    QString fileFilter() const;

    ProgramState &m_state;
    Dialogs &m_dialogs;
    QSettings *m_placement;
    WindowRegistry m_registry;
    std::unique_ptr<ProgramCommands> m_commands;
    int m_appliedLanguage = 0;
    QtTranslation m_qtTranslation;
    RecoveryKeeper m_recovery;
    EditHistory m_history;
    QMenu *m_rowEditMenu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;

    QMdiArea *m_mdi = nullptr;
    QToolBar *m_toolbar = nullptr;
    QWidget *m_treePanel = nullptr;
    QLabel *m_treeTitle = nullptr;
    QTreeWidget *m_tree = nullptr;
    QWidget *m_splitter = nullptr;
    QLabel *m_panels[3] = {};
    QHash<QAction *, const LangText *> m_captions;
    QAction *m_broadcastItem = nullptr;
    QHash<QString, QPointer<QMdiSubWindow>> m_children;
    QPointer<FrmHelp> m_help;
    int m_dragStartX = -1;
    int m_dragStartWidth = 0;
};

} // namespace veltramo::ui
