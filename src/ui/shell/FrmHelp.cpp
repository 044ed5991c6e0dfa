/*
 * Shows local HTML help pages in a text browser; pageFor chooses the file for each context number
 * and language.
 */
#include "ui/shell/FrmHelp.h"

#include "shell/ShellTexts.h"
#include "ui/shell/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace veltramo::ui {

FrmHelp::FrmHelp(const ProgramState &state, QWidget *parent) : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("FrmHelp"));
    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpView"));
    m_browser->setOpenExternalLinks(false);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_browser);
    resize(twips(9000), twips(8000));
}

QString FrmHelp::pageFor(const ProgramState &state, int context)
{
    // Chinese reads help/zh and any other language reads help/en, both under the application
    // folder.
    const QDir dir(
        QDir(state.appDir)
            .filePath(state.languageIndex == kChinese ? QStringLiteral("help/zh") : QStringLiteral("help/en")));
    QStringList candidates;
    // Example: 3105 tries 3105.html, then 3100.html, then index.html; a context of 0 or less tries
    // only index.html.
    if (context > 0) {
        candidates << QStringLiteral("%1.html").arg(context);
        candidates << QStringLiteral("%1.html").arg(context / 100 * 100);
    }
    candidates << QStringLiteral("index.html");
    for (const QString &name : candidates)
        if (QFileInfo(dir.filePath(name)).isFile())
            return dir.filePath(name);
    return QString();
}

void FrmHelp::showContext(int context)
{
    // The title is set on each call so that it follows the current language.
    setWindowTitle(m_state.text(shelltxt::HelpTitle));
    m_page = pageFor(m_state, context);
    if (m_page.isEmpty()) {
        m_browser->setPlainText(m_state.text(shelltxt::HelpMissing));
        return;
    }
    // Relative links and images resolve against the page's own folder.
    m_browser->setSearchPaths({QFileInfo(m_page).absolutePath()});
    m_browser->setSource(QUrl::fromLocalFile(m_page));
}

} // namespace veltramo::ui
