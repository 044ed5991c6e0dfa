// The file commands and the modal windows of the main window.
#include "channels/ChannelCsv.h"
#include "data/Document.h"
#include "shell/ShellTexts.h"
#include "shell/Texts.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PortWindows.h"
#include "ui/shell/ShellWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>

namespace veltramo::ui {

void frmMain::LoadNewDoc()
{
    CloseCurAllWindows();
    Change_Language();
    ResetToDefaults(m_state);
    m_history.reset();
    showWindow<frmCommChInfo>();
    setCaption();
    m_mdi->cascadeSubWindows();
}

void frmMain::restoreDocument(const RecoveryCopy &copy)
{
    CloseCurAllWindows();
    restoreRecoveryCopy(m_state, copy);
    m_history.reset();
    Change_Language();
    showWindow<frmCommChInfo>();
    m_mdi->cascadeSubWindows();
}

void frmMain::fileNew()
{
    if (m_dialogs.message(this, m_state.text(txt::ClearAll), QMessageBox::Warning,
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        LoadNewDoc();
}

void frmMain::toolbarNew() { LoadNewDoc(); }

bool frmMain::saveTo(const QString &path)
{
    // A failed write leaves the old file whole, the document name as it was and the document
    // still modified, so nothing suggests the data were kept.
    if (const Outcome saved = saveDocumentAs(m_state, path); !saved) {
        notify(saved.notice());
        return false;
    }
    setCaption();
    if (m_recovery.running())
        m_recovery.update();
    return true;
}

bool frmMain::saveAsWithDialog()
{
    const QString path = m_dialogs.saveFileName(this, fileFilter(), m_state.documentPath);
    return !path.isEmpty() && saveTo(path);
}

void frmMain::fileOpen()
{
    if (!IsUnchanged(m_state)) {
        switch (m_dialogs.message(this, m_state.text(txt::SaveNow), QMessageBox::Warning,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            // An untitled document has no file yet: ask for one rather than writing "new.dat"
            // wherever the current folder happens to be. Without a saved copy there is no Open.
            if (!(m_state.untitled ? saveAsWithDialog() : saveTo(m_state.documentPath)))
                return;
            break;
        case QMessageBox::No: break;
        default: return;
        }
    }
    const QString path = m_dialogs.openFileName(this, fileFilter());
    if (path.isEmpty())
        return;
    CloseCurAllWindows();
    // On a failed read the document keeps its own path, so a later Save cannot overwrite the
    // file that failed to open with the old document's data.
    if (const Outcome opened = openDocument(m_state, path); !opened) {
        notify(opened.notice());
        return;
    }
    m_history.reset();
    showWindow<frmCommChInfo>();
    setCaption();
    Change_Language();
    m_mdi->cascadeSubWindows();
}

void frmMain::fileSave()
{
    if (m_state.untitled) {
        fileSaveAs();
        return;
    }
    const QString question =
        QLatin1Char('"') + documentFileName(m_state.documentPath) + QLatin1Char('"') + m_state.text(txt::Overwrite);
    if (m_dialogs.message(this, question, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) ==
        QMessageBox::Ok)
        saveTo(m_state.documentPath);
}

void frmMain::fileSaveAs() { saveAsWithDialog(); }

namespace {
QString csvFilter(const ProgramState &state)
{
    return state.text(shelltxt::CsvFileLabel) + QStringLiteral(" (*.csv)|*.csv");
}
} // namespace

void frmMain::exportChannels()
{
    const QFileInfo document(m_state.documentPath);
    const QString suggested = document.dir().filePath(document.completeBaseName() + QStringLiteral(".csv"));
    const QString path = m_dialogs.saveFileName(this, csvFilter(m_state), suggested);
    if (path.isEmpty())
        return;
    if (const Outcome written = writeChannelCsvFile(m_state, path); !written)
        notify(written.notice());
}

void frmMain::importChannels()
{
    const QString path = m_dialogs.openFileName(this, csvFilter(m_state));
    if (path.isEmpty())
        return;
    const CsvImport in = readChannelCsvFile(m_state, path);
    if (!in.ok()) {
        notify(fileError(m_state, in.error));
        return;
    }
    if (!in.refused.isEmpty()) {
        QStringList rows;
        for (const CsvRefusal &r : in.refused)
            rows << r.text();
        const int refused = int(in.refusedLines().size());
        const QString text = m_state.text(shelltxt::RowsRefused).arg(refused).arg(refused + int(in.channels.size()));
        if (!m_dialogs.listQuestion(this, m_state.text(shelltxt::ImportChannelsTitle), text, rows,
                                    m_state.text(shelltxt::ImportOthers), m_state.text(txt::CancelButton),
                                    !in.channels.isEmpty()))
            return;
    }
    // One step: the open channel windows are told once, through the channel views, and the
    // document counts as modified because the working image now differs from the saved one.
    if (!applyChannelCsv(m_state, in.channels))
        notify(Notice::error(m_state.text(shelltxt::NoRoomForChannels)));
    else
        m_history.record({&shelltxt::StepImport});
}

// --- modal windows --------------------------------------------------------------------------

namespace {
template <typename W>
W *openModal(W *w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    return w;
}
} // namespace

QWidget *frmMain::showModelWindow()
{
    return openModal(new FrmModel(
        *this, [this] { LoadNewDoc(); }, this));
}

QWidget *frmMain::showLanguageWindow()
{
    auto *w = openModal(new FrmLanguage(m_state, this));
    // The change arrives through the activation check; run it at once as well, since the main
    // window is not activated again where no window manager is involved.
    connect(w, &QObject::destroyed, this, [this] { checkLanguage(); });
    return w;
}

QWidget *frmMain::showAboutWindow() { return openModal(new frmAbout(*this, this)); }

QWidget *frmMain::showPrintWindow() { return openModal(new frmPrintSel(*this, this)); }

QWidget *frmMain::showPortWindow()
{
    auto *w = openModal(new FrmComSet(m_state, this));
    connect(w, &QObject::destroyed, this, [this] { setCaption(); });
    return w;
}

} // namespace veltramo::ui
