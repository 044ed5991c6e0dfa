/*
 * Builds the program's main window: menus, a toolbar, a tree of editing windows beside a drag
 * handle, a document area of framed child windows and a three-panel status bar. Menu and tree
 * texts are not fixed when they are built; each captioned action is kept in m_captions and given
 * its text by Change_Language, which runs again when the window becomes active after the language
 * changed. Child windows are created by form name through m_registry, wrapped in a ChildFrame and
 * tracked in m_children, so a second request raises the open one. Undo and Redo follow m_history,
 * and closing saves the placement and the recovery copy.
 */
#include "ui/shell/MainWindow.h"

#include "data/Document.h"
#include "features/Broadcast.h"
#include "shell/Settings.h"
#include "shell/Texts.h"
#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/channels/FrmScanInfo.h"
#include "ui/features/FrmDTMF.h"
#include "ui/features/FrmEmbMsg.h"
#include "ui/features/FrmFleetSync.h"
#include "ui/features/FrmKeyAssignm.h"
#include "ui/features/FrmOptFeatures.h"
#include "ui/features/FrmRadio.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgLog.h"
#include "ui/testdata/FrmTestData.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/FrmHelp.h"
#include "shell/ShellTexts.h"
#include "ui/shell/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

// The smallest width, in twips, the tree panel can be dragged to; it is also the floor of the
// largest width.
constexpr int kTreeMinimum = 300; // twips
// Item data role that holds a tree node's key such as "N1"; treeClicked reads it.
constexpr int kKeyRole = Qt::UserRole;

// Example: "&File" gives "File". Tree items and tooltips have no access keys.
QString withoutAmpersands(QString s) { return s.remove(QLatin1Char('&')); }

// The frame of an editing window in the document area. It follows its window: when the window
// closes itself (its Close button), the frame goes too.
class ChildFrame : public QMdiSubWindow {
public:
    explicit ChildFrame(QWidget *content)
    {
        // A window that set its own size has the size its form gives; cascading sizes frames by
        // their size hint, which must then be that size rather than what the layout could shrink to.
        if (content->testAttribute(Qt::WA_Resized))
            m_formSize = content->size();
        setWidget(content);
        // Frame and form both delete themselves on close, and the destroyed connection below
        // removes the frame when the form closes on its own.
        setAttribute(Qt::WA_DeleteOnClose);
        content->setAttribute(Qt::WA_DeleteOnClose);
        content->installEventFilter(this);
        // deleteLater defers the frame's deletion until the form's destruction has finished, while
        // m_closed makes frameOf treat the frame as gone at once.
        connect(content, &QObject::destroyed, this, [this] {
            m_closed = true;
            deleteLater();
        });
    }
    ~ChildFrame() override
    {
        // The window goes down with the frame; it must not call back into a frame being destroyed.
        if (widget())
            disconnect(widget(), nullptr, this, nullptr);
    }
    bool closed() const { return m_closed; }
    QSize sizeHint() const override
    {
        const QSize hint = QMdiSubWindow::sizeHint();
        if (!m_formSize.isValid() || !widget())
            return hint;
        // The frame's title bar and borders around the form's own size. A form of fixed size has no
        // size hint of its own; the frame's hint then holds its minimum size, which is that size.
        const QSize content = widget()->sizeHint().isValid() ? widget()->sizeHint() : widget()->minimumSize();
        // Example: a form size of 500x400 and a frame hint of 310x230 around a content hint of
        // 300x200. The frame adds 10x30, giving 510x430.
        return m_formSize + (hint - content);
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        QMdiSubWindow::closeEvent(e);
        // A form's close handler may ignore the event; the frame then stays open and stays
        // counted.
        if (e->isAccepted())
            m_closed = true;
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == widget() && e->type() == QEvent::Close) {
            // Decided after the window's own close handler has run.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A form that is still visible refused to close. m_closed keeps the frame's
                    // own close from running twice.
                    if (widget() && !widget()->isVisible() && !m_closed) {
                        m_closed = true;
                        close();
                    }
                },
                Qt::QueuedConnection);
        }
        return QMdiSubWindow::eventFilter(o, e);
    }

private:
    bool m_closed = false;
    QSize m_formSize;
};

ChildFrame *frameOf(const QPointer<QMdiSubWindow> &p)
{
    // The cast relies on m_children holding only ChildFrames, which is what showChildWindow
    // inserts. A deleted frame, a frame already closed, or one without its form counts as none, so
    // callers open a new window.
    auto *f = static_cast<ChildFrame *>(p.data());
    return f && !f->closed() && f->widget() ? f : nullptr;
}

// QSettings key of the verify-after-write switch; the constructor reads it and the menu item
// writes it when toggled.
constexpr char kVerifyAfterWriteKey[] = "Settings/VerifyAfterWrite";

} // namespace

frmMain::frmMain(ProgramState &state, Dialogs &dialogs, QSettings *placement, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_placement(placement), m_recovery(state),
      m_history(state)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(applicationIcon());
    // The View menu's check marks are the only switches of the toolbar and panels.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Notices raised through the state are shown by notify over this window until the destructor
    // clears the pointer.
    m_state.notices = this;

    registerChannelWindows(m_registry);
    registerFeatureWindows(m_registry);
    registerLinkWindows(m_registry);
    // The windows are registered first, because the commands are made from the registry.
    m_commands = m_registry.createProgramCommands(*this, this);

    m_mdi = new QMdiArea;
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The tree panel and its splitter must exist before the row layout below places them.
    buildTreePanel();
    auto *central = new QWidget;
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_treePanel);
    row->addWidget(m_splitter);
    row->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // Reading back what was written is on unless the person turned it off.
    m_state.verifyAfterWrite =
        !m_placement || m_placement->value(QString::fromLatin1(kVerifyAfterWriteKey), true).toBool();
    // The menus must come before the toolbar and Change_Language, which look menu actions up by
    // name and set m_broadcastItem's text.
    buildMenus();
    buildToolbar();
    buildStatusBar();

    loadPlacement();
    m_history.watchInput();
    connect(&m_history.stack(), &QUndoStack::indexChanged, this, &frmMain::updateEditCommands);
    connect(&m_history, &EditHistory::restored, this, &frmMain::showRestoredDocument);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::updateEditCommands);
    // Remembered so that checkLanguage can tell when the language has changed since the texts were
    // set.
    m_appliedLanguage = m_state.languageIndex;
    m_qtTranslation.apply(m_appliedLanguage);
    Change_Language();
    BuildTree();
    LoadNewDoc();
}

frmMain::~frmMain()
{
    // Windows of ours that are still open go down with us; what they would report when they
    // close must not reach a main window being destroyed.
    for (QObject *c : children())
        if (auto *w = qobject_cast<QWidget *>(c); w && w->isWindow())
            disconnect(w, nullptr, this, nullptr);
    // Child windows may still talk to the state while they go.
    for (auto *sub : m_mdi->subWindowList())
        delete sub;
    // Cleared only if no other sink has replaced this window in the meantime.
    if (m_state.notices == this)
        m_state.notices = nullptr;
}

// --- building -----------------------------------------------------------------------------

QMenu *frmMain::addTopMenu(const char *name, const LangText *caption)
{
    // Titles stay empty here and Change_Language sets them from m_captions. The menu and its
    // action share the object name, so findChild finds either.
    QMenu *menu = menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    if (caption)
        m_captions.insert(menu->menuAction(), caption);
    return menu;
}

QAction *frmMain::addMenuItem(QMenu *menu, const char *name, const LangText *caption)
{
    // Without a caption the action's text is set elsewhere, as it is for Undo and Redo.
    QAction *a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    if (caption)
        m_captions.insert(a, caption);
    return a;
}

void frmMain::buildMenus()
{
    using namespace shelltxt;
    auto call = [this](QAction *a, auto fn) { connect(a, &QAction::triggered, this, fn); };
    // A menu item that opens a window, captioned as its registry entry says.
    auto child = [this](QMenu *menu, const char *name, const QString &form) {
        // A form missing from the registry gives an item with no caption that still tries to open
        // that form.
        const WindowEntry *entry = m_registry.entry(form);
        QAction *a = addMenuItem(menu, name, entry ? entry->caption : nullptr);
        connect(a, &QAction::triggered, this, [this, form] { showChildWindow(form); });
        return a;
    };
    auto command = [this](QAction *a, void (ProgramCommands::*fn)()) {
        connect(a, &QAction::triggered, this, [this, fn] {
            // ProgramCommands is called only when the registry made one.
            if (m_commands)
                (m_commands.get()->*fn)();
        });
    };

    QMenu *file = addTopMenu("mnuFile", &File);
    call(addMenuItem(file, "mnuNew", &New), &frmMain::fileNew);
    call(addMenuItem(file, "mnuOpen", &Open), &frmMain::fileOpen);
    call(addMenuItem(file, "mnuSave", &Save), &frmMain::fileSave);
    call(addMenuItem(file, "mnuSaveAs", &SaveAs), &frmMain::fileSaveAs);
    file->addSeparator();
    call(addMenuItem(file, "mnuImportChannels", &ImportChannels), &frmMain::importChannels);
    call(addMenuItem(file, "mnuExportChannels", &ExportChannels), &frmMain::exportChannels);
    file->addSeparator();
    QAction *print = addMenuItem(file, "mnuPrint", &Print);
    connect(print, &QAction::triggered, this, [this] { showPrintWindow(); });
    file->addSeparator();
    // Exit closes the window, so it goes through closeEvent and saves like any other close.
    call(addMenuItem(file, "mnuExit", &Exit), &QWidget::close);

    QMenu *model = addTopMenu("mnuModel", &Model);
    call(addMenuItem(model, "mnuModelInfo", &ModelInformation), &frmMain::showModelWindow);

    QMenu *edit = addTopMenu("mnuEdit", &Edit);
    m_undo = addMenuItem(edit, "mnuUndo", nullptr);
    m_undo->setShortcut(QKeySequence::Undo);
    // Undo and Redo work the history stack; their captions and enabled state come from
    // updateEditCommands.
    connect(m_undo, &QAction::triggered, this, [this] { m_history.stack().undo(); });
    m_redo = addMenuItem(edit, "mnuRedo", nullptr);
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_redo, &QAction::triggered, this, [this] { m_history.stack().redo(); });
    edit->addSeparator();
    child(edit, "mnuChannelInfo", formNameOf<frmCommChInfo>());
    edit->addSeparator();
    child(edit, "mnuFunctionSetup", formNameOf<FrmOptFeatures>());
    child(edit, "mnuKeySetting", formNameOf<FrmKeyAssignm>());
    // Hidden items are still built, so they exist under their object names.
    child(edit, "mnuScanInfo", formNameOf<FrmScanInfo>())->setVisible(false);
    m_broadcastItem = child(edit, "mnuRadio", formNameOf<FrmRadio>());
    edit->addSeparator();
    child(edit, "mnuDTMF", formNameOf<FrmDTMF>());
    child(edit, "mnuFleetSync", formNameOf<FrmFleetSync>())->setVisible(false);
    edit->addSeparator();
    addMenuItem(edit, "mnuTestFreq", &TestFrequency)->setVisible(false);
    child(edit, "mnuEmbMsg", formNameOf<FrmEmbMsg>());
    command(addMenuItem(edit, "mnuLocalMessage", &LocalMessage), &ProgramCommands::localMessage);
    QAction *testData = addMenuItem(edit, "mnuTestData", &TestDataInformation);
    connect(testData, &QAction::triggered, this, [this] { showModalWindow(formNameOf<FrmTestData>()); });
    // Shown only in test mode, as it stands when the menus are built.
    testData->setVisible(m_state.testMode);
    edit->addSeparator();
    connect(addMenuItem(edit, "mnuBatchChannelEdit", &BatchChannelEdit), &QAction::triggered, this,
            [this] { showModalWindow(formNameOf<FrmCHBatch>(), [this] { showWindow<frmCommChInfo>(); }); });

    QMenu *program = addTopMenu("mnuProgram", &Program);
    command(addMenuItem(program, "mnuReadFromRadio", &ReadFromRadio), &ProgramCommands::readFromRadio);
    command(addMenuItem(program, "mnuWriteToRadio", &WriteToRadio), &ProgramCommands::writeToRadio);
    addMenuItem(program, "mnuTestMode", &TestMode)->setVisible(false);
    command(addMenuItem(program, "mnuWriteGroup", &WriteGroup), &ProgramCommands::writeToGroup);
    program->addSeparator();
    QAction *verify = addMenuItem(program, "mnuVerifyAfterWrite", &VerifyAfterWrite);
    verify->setCheckable(true);
    verify->setChecked(m_state.verifyAfterWrite);
    // The switch takes effect at once and is saved for the next start when settings exist.
    connect(verify, &QAction::toggled, this, [this](bool on) {
        m_state.verifyAfterWrite = on;
        if (m_placement)
            m_placement->setValue(QString::fromLatin1(kVerifyAfterWriteKey), on);
    });
    connect(addMenuItem(program, "mnuPassWord", &PassWord), &QAction::triggered, this,
            [this] { showModalWindow(formNameOf<FrmPassWord>()); });
    connect(addMenuItem(program, "mnuProgrammingLog", &ProgrammingLog), &QAction::triggered, this,
            [this] { showModalWindow(formNameOf<FrmProgLog>()); });

    QMenu *tools = addTopMenu("mnuTools", &Tools);
    command(addMenuItem(tools, "mnuRadioInfo", &RadioInformation), &ProgramCommands::radioInformation);
    addMenuItem(tools, "mnuSetRadioInfo", &SetRadioInformation);
    tools->menuAction()->setVisible(false);

    QMenu *setting = addTopMenu("mnuSetting", &Setting);
    call(addMenuItem(setting, "mnuSetCOM", &SetCom), &frmMain::showPortWindow);
    call(addMenuItem(setting, "mnuSetLanguage", &SetLanguage), &frmMain::showLanguageWindow);

    QMenu *view = addTopMenu("mnuView", &View);
    QAction *treeView = addMenuItem(view, "mnuTreeView", &TreeView);
    treeView->setCheckable(true);
    treeView->setChecked(true);
    connect(treeView, &QAction::toggled, this, [this](bool on) {
        // The splitter hides with the panel, so nothing is left to drag.
        m_treePanel->setVisible(on);
        m_splitter->setVisible(on);
    });
    view->addSeparator();
    QAction *toolbar = addMenuItem(view, "mnuToolbar", &Toolbar);
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    connect(toolbar, &QAction::toggled, this, [this](bool on) { m_toolbar->setVisible(on); });
    QAction *status = addMenuItem(view, "mnuStatusBar", &StatusBar);
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    QMenu *window = addTopMenu("mnuWindow", &Window);
    call(addMenuItem(window, "mnuCascade", &Cascade), [this] { m_mdi->cascadeSubWindows(); });
    QAction *tileH = addMenuItem(window, "mnuTileH", &TileHorizontally);
    QAction *tileV = addMenuItem(window, "mnuTileV", &TileVertically);
    QAction *arrange = addMenuItem(window, "mnuArrange", &ArrangeIcons);
    call(tileH, [this] { m_mdi->tileSubWindows(); });
    call(tileV, [this] { m_mdi->tileSubWindows(); });
    call(arrange, [this] { m_mdi->cascadeSubWindows(); });
    for (QAction *a : {tileH, tileV, arrange})
        a->setVisible(false);
    window->addSeparator();
    call(addMenuItem(window, "mnuCloseAll", &CloseAllWindows), &frmMain::CloseCurAllWindows);
    window->addSeparator();

    QMenu *help = addTopMenu("mnuHelp", &Help);
    call(addMenuItem(help, "mnuHelpTopics", &HelpTopics), [this] { showHelp(0); });
    help->addSeparator();
    call(addMenuItem(help, "mnuAbout", &About), &frmMain::showAboutWindow);

    // The rows of the active channel list; the same menu is the grid's context menu.
    m_rowEditMenu = addTopMenu("MnuCHEdit", &ChannelEdit);
    auto rows = [this](const char *name, const LangText &caption, RowEditing::Command command,
                       QList<QKeySequence> keys) {
        QAction *a = addMenuItem(m_rowEditMenu, name, &caption);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, [this, command] {
            QMdiSubWindow *active = m_mdi->activeSubWindow();
            // Each command goes to the active child window only when its form implements
            // RowEditing; otherwise the shortcut does nothing.
            if (auto *target = active ? dynamic_cast<RowEditing *>(active->widget()) : nullptr)
                target->runRowCommand(command);
        });
    };
    using C = RowEditing::Command;
    rows("MnuCHEditCut", ChannelCut, C::Cut, {QKeySequence::Cut});
    rows("MnuCHEditCopy", ChannelCopy, C::Copy, {QKeySequence::Copy});
    rows("MnuCHEditPaste", ChannelPaste, C::Paste, {QKeySequence::Paste});
    m_rowEditMenu->addSeparator();
    rows("MnuCHEditInsert", ChannelInsert, C::Insert, {QKeySequence(Qt::Key_Insert)});
    rows("MnuCHEditDelete", ChannelDelete, C::Delete, {QKeySequence(Qt::Key_Delete)});
    m_rowEditMenu->addSeparator();
    rows("MnuCHEditUp", ChannelMoveUp, C::MoveUp,
         {QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Up)});
    rows("MnuCHEditDown", ChannelMoveDown, C::MoveDown,
         {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_Down)});
    // Beside Edit, where the commands on channels are looked for.
    menuBar()->insertAction(program->menuAction(), m_rowEditMenu->menuAction());
}

void frmMain::buildToolbar()
{
    // The toolbar is fixed in place. Its tooltips come from the menu item named in each action's
    // menuItem property.
    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    auto add = [this](const QString &key, QStyle::StandardPixmap icon, const char *menuItem, auto fn) {
        QAction *a = m_toolbar->addAction(style()->standardIcon(icon), QString());
        a->setObjectName(key);
        a->setProperty("menuItem", QLatin1String(menuItem));
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    // The lookup happens when a button is triggered, so a toolbar button runs the same action,
    // with the same connections, as its menu item.
    auto menuItem = [this](const char *name) { return findChild<QAction *>(QLatin1String(name)); };
    // New on the toolbar calls toolbarNew, not the menu's fileNew.
    add(QStringLiteral("新建"), QStyle::SP_FileIcon, "mnuNew", &frmMain::toolbarNew);
    add(QStringLiteral("打开"), QStyle::SP_DialogOpenButton, "mnuOpen", &frmMain::fileOpen);
    add(QStringLiteral("保存"), QStyle::SP_DialogSaveButton, "mnuSave", &frmMain::fileSave);
    m_toolbar->addSeparator();
    add(QStringLiteral("打印"), QStyle::SP_FileDialogDetailedView, "mnuPrint",
        [menuItem] { menuItem("mnuPrint")->trigger(); });
    m_toolbar->addSeparator();
    add(QStringLiteral("ReadRadio"), QStyle::SP_ArrowDown, "mnuReadFromRadio",
        [menuItem] { menuItem("mnuReadFromRadio")->trigger(); });
    add(QStringLiteral("CommSet"), QStyle::SP_ComputerIcon, "mnuSetCOM", &frmMain::showPortWindow);
    add(QStringLiteral("WriteRadio"), QStyle::SP_ArrowUp, "mnuWriteToRadio",
        [menuItem] { menuItem("mnuWriteToRadio")->trigger(); });
    add(QStringLiteral("MWriteRadio"), QStyle::SP_DriveNetIcon, "mnuWriteGroup",
        [menuItem] { menuItem("mnuWriteGroup")->trigger(); });
    add(QStringLiteral("About"), QStyle::SP_MessageBoxInformation, "mnuAbout", &frmMain::showAboutWindow);
}

void frmMain::buildTreePanel()
{
    m_treePanel = new QWidget;
    m_treePanel->setObjectName(QStringLiteral("PicTree"));
    auto *col = new QVBoxLayout(m_treePanel);
    col->setContentsMargins(2, 2, 0, 2);
    col->setSpacing(2);
    auto *head = new QHBoxLayout;
    m_treeTitle = new QLabel(QString::fromLatin1(kProductName));
    m_treeTitle->setObjectName(QStringLiteral("LabelTitle"));
    auto *hide = new QToolBar;
    hide->setObjectName(QStringLiteral("TbrClose"));
    hide->setIconSize(QSize(12, 12));
    QAction *hideButton = hide->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    // Change_Language finds this button by its object name to set its tooltip.
    hideButton->setObjectName(QStringLiteral("删除"));
    // Unchecking the View item makes its toggled handler hide the panel, so the check mark stays
    // in step.
    connect(hideButton, &QAction::triggered, this, [this] {
        if (auto *item = findChild<QAction *>(QStringLiteral("mnuTreeView")))
            item->setChecked(false);
    });
    head->addWidget(m_treeTitle, 1);
    head->addWidget(hide);
    col->addLayout(head);
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { treeClicked(item); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { treeClicked(item); });
    col->addWidget(m_tree, 1);
    // The width is fixed; only dragging the splitter, handled in eventFilter, changes it.
    m_treePanel->setFixedWidth(twips(2700));

    m_splitter = new QWidget;
    m_splitter->setObjectName(QStringLiteral("PicSplitter"));
    m_splitter->setFixedWidth(5);
    m_splitter->setCursor(Qt::SplitHCursor);
    // Mouse events on the splitter are handled in eventFilter.
    m_splitter->installEventFilter(this);
}

void frmMain::buildStatusBar()
{
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // Panel 0 stretches over the free space. Panels 1 and 2 keep a minimum width, and
        // updateStatusBar writes them.
        m_panels[i]->setMinimumWidth(i == 0 ? 0 : twips(2400));
        statusBar()->addWidget(m_panels[i], i == 0 ? 1 : 0);
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitter) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press records where the drag started and the panel's width at that moment. Each
            // move sets the width from that start, not from the last move.
            m_dragStartX = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x();
            m_dragStartWidth = m_treePanel->width();
            return true;
        case QEvent::MouseMove:
            if (m_dragStartX >= 0) {
                const int dx = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x() - m_dragStartX;
                // The document area keeps at least a third of the window.
                const int most = qMax(twips(kTreeMinimum), width() * 2 / 3);
                // Example: a window 1200 pixels wide allows at most 800. Dragging 100 pixels right
                // from a 200-pixel panel gives 300, if that lies above the minimum.
                m_treePanel->setFixedWidth(qBound(twips(kTreeMinimum), m_dragStartWidth + dx, most));
            }
            return true;
        // A release ends the drag, so later moves are ignored until the next press. All three
        // events are consumed.
        case QEvent::MouseButtonRelease: m_dragStartX = -1; return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- texts --------------------------------------------------------------------------------

QString frmMain::fileFilter() const { return m_state.text(txt::DataFileLabel) + QStringLiteral(" (*.dat)|*.dat"); }

void frmMain::Change_Language()
{
    // Every captioned action and menu gets its text in the current language.
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        it.key()->setText(m_state.text(*it.value()));
    if (m_undo)
        updateEditCommands();
    // The broadcast item's text comes from BroadcastText instead of a fixed caption.
    m_broadcastItem->setText(BroadcastText(m_state, radiotext::MenuItem));
    for (QAction *a : m_toolbar->actions()) {
        const QString item = a->property("menuItem").toString();
        // Tooltips copy the menu item's text without access keys, so they follow the same
        // language.
        if (auto *menuAction = item.isEmpty() ? nullptr : findChild<QAction *>(item))
            a->setToolTip(withoutAmpersands(menuAction->text()));
    }
    m_toolbar->setWindowTitle(withoutAmpersands(m_state.text(shelltxt::Toolbar)));
    if (auto *hide = findChild<QAction *>(QStringLiteral("删除")))
        hide->setToolTip(m_state.text(shelltxt::HideTree));
    setCaption();
}

void frmMain::setCaption()
{
    // The title comes from mainCaption. The status bar is refreshed along with it, since its port
    // label is also a text in the current language.
    setWindowTitle(mainCaption(m_state));
    updateStatusBar();
}

void frmMain::refreshMainCaption() { setCaption(); }

// Runs whenever the undo stack's index changes or another child window becomes active.
void frmMain::updateEditCommands()
{
    m_undo->setText(m_history.undoText());
    m_undo->setEnabled(m_history.stack().canUndo());
    m_redo->setText(m_history.redoText());
    m_redo->setEnabled(m_history.stack().canRedo());
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    // Row commands are enabled only while the active child window's form implements RowEditing.
    const bool rows = active && dynamic_cast<RowEditing *>(active->widget());
    for (QAction *a : m_rowEditMenu->actions())
        a->setEnabled(rows);
}

void frmMain::showRestoredDocument()
{
    // The channel windows and the scan window follow the document; the feature windows are told here.
    m_state.document.replaced();
    // Windows that implement ShowsDocument reload the restored image.
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (auto *shows = dynamic_cast<ShowsDocument *>(sub->widget()))
            shows->showDocument();
    setCaption();
}

void frmMain::updateStatusBar()
{
    // Panel 1 shows the model identifier followed by the band text in brackets.
    m_panels[1]->setText(QStringLiteral("%1[%2]").arg(m_state.modelIdentifier, m_state.bandText));
    // A Windows port keeps the label's own form ("COM3"); a device path stands after the label.
    const QString label = m_state.text(txt::PortLabel);
    QString port = m_state.port;
    // Example: "COM3" gives the label followed by "3". "COM0", "COMx" or "/dev/ttyUSB0" get a
    // space and the whole name after the label.
    if (port.startsWith(QLatin1String("COM")) && port.size() > 3 && port.mid(3).toInt() > 0)
        port = port.mid(3);
    else if (!port.isEmpty())
        port.prepend(QLatin1Char(' '));
    m_panels[2]->setText(label + port);
}

void frmMain::BuildTree()
{
    using namespace shelltxt;
    // Rebuilt on each language change; clearing first drops the old items.
    m_tree->clear();
    // The root carries the tree title and the key N0, which openFromTree ignores.
    auto *root = new QTreeWidgetItem(m_tree, {m_treeTitle->text()});
    root->setData(0, kKeyRole, QStringLiteral("N0"));
    auto node = [&](const char *key, const QString &text) {
        auto *item = new QTreeWidgetItem(root, {withoutAmpersands(text)});
        item->setData(0, kKeyRole, QLatin1String(key));
    };
    node("N1", m_state.text(ChannelInformation));
    node("N2", m_state.text(FunctionSetup));
    node("N3", m_state.text(KeySetting));
    node("N5", m_state.text(Dtmf));
    node("N10", BroadcastText(m_state, radiotext::WindowCaption));
    node("N8", m_state.text(EmbeddedMessage));
    if (m_state.testMode)
        node("N11", m_state.text(TestDataInformation));
    node("N9", m_state.text(LocalMessage));
    root->setExpanded(true);
}

void frmMain::treeClicked(QTreeWidgetItem *item)
{
    // Connected to both click and activation, so a mouse click and Enter open the same window.
    if (item)
        openFromTree(item->data(0, kKeyRole).toString());
}

void frmMain::openFromTree(const QString &key)
{
    // N4 and N6 have windows here but no node in BuildTree; unknown keys do nothing.
    static const QHash<QString, QString> forms{
        {QStringLiteral("N1"), formNameOf<frmCommChInfo>()}, {QStringLiteral("N2"), formNameOf<FrmOptFeatures>()},
        {QStringLiteral("N3"), formNameOf<FrmKeyAssignm>()}, {QStringLiteral("N4"), formNameOf<FrmScanInfo>()},
        {QStringLiteral("N5"), formNameOf<FrmDTMF>()},       {QStringLiteral("N6"), formNameOf<FrmFleetSync>()},
        {QStringLiteral("N8"), formNameOf<FrmEmbMsg>()},     {QStringLiteral("N10"), formNameOf<FrmRadio>()},
    };
    // N9 runs a command and N11 opens a modal window; the other keys open framed child windows.
    if (key == QLatin1String("N9")) {
        if (m_commands)
            m_commands->localMessage();
    } else if (key == QLatin1String("N11")) {
        showModalWindow(formNameOf<FrmTestData>());
    } else if (forms.contains(key)) {
        showChildWindow(forms.value(key));
    }
}

void frmMain::checkLanguage()
{
    if (m_state.languageIndex == m_appliedLanguage)
        return;
    m_appliedLanguage = m_state.languageIndex;
    m_qtTranslation.apply(m_appliedLanguage);
    Change_Language();
    BuildTree();
    // Open windows are closed and the channel window is opened anew, so no window keeps texts in
    // the old language.
    CloseCurAllWindows();
    showWindow<frmCommChInfo>();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The language is checked each time the main window is activated, for example when the
    // language window closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        checkLanguage();
}

// --- child windows ------------------------------------------------------------------------

QWidget *frmMain::findChildWindow(const QString &formName) const
{
    ChildFrame *f = frameOf(m_children.value(formName));
    return f ? f->widget() : nullptr;
}

QWidget *frmMain::showChildWindow(const QString &formName)
{
    // An open form is brought back from minimized, activated and raised instead of being opened
    // twice.
    if (ChildFrame *f = frameOf(m_children.value(formName))) {
        if (f->isMinimized())
            f->showNormal();
        m_mdi->setActiveSubWindow(f);
        f->raise();
        return f->widget();
    }
    // Created without a parent; the frame, or the dialog branch below, gives it one.
    QWidget *w = m_registry.create(formName, *this, nullptr);
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(formName);
    // A registry form that is a QDialog is shown application-modal on its own. It is not framed
    // and not kept in m_children, so each call makes a new one.
    if (auto *dialog = qobject_cast<QDialog *>(w)) {
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        return dialog;
    }
    auto *frame = new ChildFrame(w);
    m_mdi->addSubWindow(frame);
    m_children.insert(formName, frame);
    // The frame takes its size hint, which keeps a form's own size, and then cascading arranges
    // every frame.
    frame->resize(frame->sizeHint());
    frame->show();
    m_mdi->cascadeSubWindows();
    m_mdi->setActiveSubWindow(frame);
    return w;
}

QWidget *frmMain::showModalWindow(const QString &formName, std::function<void()> then)
{
    QWidget *w = m_registry.create(formName, *this, this);
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(formName);
    // The window becomes a modal dialog of this window and deletes itself on close. show returns
    // at once, so the caller does not wait.
    w->setParent(this, w->windowFlags() | Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    // then runs when the window is destroyed, which happens when it closes.
    if (then)
        connect(w, &QObject::destroyed, this, [then] { then(); });
    w->show();
    return w;
}

void frmMain::closeChildWindow(const QString &formName)
{
    if (ChildFrame *f = frameOf(m_children.value(formName))) {
        // A form whose close handler refuses stays open and stays tracked.
        if (f->close())
            m_children.remove(formName);
    }
}

void frmMain::CloseCurAllWindows()
{
    // keys() is a copy, so entries can be removed during the loop.
    for (const QString &name : m_children.keys())
        closeChildWindow(name);
}

void frmMain::showHelp(int context)
{
    // The help window is created on first use and reused while m_help holds it; it deletes itself
    // when closed.
    if (!m_help) {
        m_help = new FrmHelp(m_state, this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_help->showContext(context);
    m_help->show();
    m_help->raise();
}

// --- messages -------------------------------------------------------------------------------

void frmMain::notify(const Notice &notice) { m_dialogs.notice(this, notice); }

// --- placement and exit ---------------------------------------------------------------------

void frmMain::loadPlacement()
{
    // A missing or non-numeric settings value gives the fallback; values are read as text.
    auto value = [this](const char *key, int fallback) {
        if (!m_placement)
            return fallback;
        bool ok = false;
        const int v = m_placement->value(QStringLiteral("Settings/") + QLatin1String(key)).toString().toInt(&ok);
        return ok ? v : fallback;
    };
    // Stored values pass through twips(); savePlacement writes pixels times 15.
    move(twips(value("MainLeft", 100)), twips(value("MainTop", 100)));
    resize(twips(value("MainWidth", 14500)), twips(value("MainHeight", 10500)));
}

void frmMain::savePlacement()
{
    // A minimized window writes nothing, so the stored placement from before stays.
    if (!m_placement || isMinimized())
        return;
    // When the window is maximized or full screen, the normal geometry is saved, so the next start
    // opens at the size the window had before.
    const QRect r = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    m_placement->setValue(QStringLiteral("Settings/MainLeft"), QString::number(r.x() * 15));
    m_placement->setValue(QStringLiteral("Settings/MainTop"), QString::number(r.y() * 15));
    m_placement->setValue(QStringLiteral("Settings/MainWidth"), QString::number(r.width() * 15));
    m_placement->setValue(QStringLiteral("Settings/MainHeight"), QString::number(r.height() * 15));
    m_placement->sync();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    savePlacement();
    saveCapabilityFlags(m_state); // a failure here is ignored: the run is over
    // No question about unsaved changes at exit: they stay in the recovery copy for the next start.
    if (m_recovery.running())
        m_recovery.update();
    // The help window is a separate top-level window and is closed together with the main one.
    if (m_help)
        m_help->close();
    // The close is never refused.
    event->accept();
}

} // namespace veltramo::ui
