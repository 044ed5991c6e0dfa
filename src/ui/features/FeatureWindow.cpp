/*
 * Provides the base that every feature window derives from. The constructor names the window after
 * its form. The destructor cuts the children's signals to the window. A language change re-runs
 * the subclass's setCaptions, and a close first lets a PendingInput subclass store what is still
 * typed. The add helpers create a named control on the given parent and place it in twips at a
 * height fixed per kind: 315 for lists and text boxes, 285 for check boxes. Text boxes also get
 * protectTextBox. setComboItems refills a list without raising its index signals.
 */
#include "ui/features/FeatureWindow.h"

#include "shell/Texts.h"
#include "ui/shell/TextGuard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltramo::ui {

FeatureWindow::FeatureWindow(Shell &shell, QWidget *parent, const QString &formName, int helpContext)
    : QWidget(parent), m_shell(shell), m_helpContext(helpContext)
{
    setObjectName(formName);
}

FeatureWindow::~FeatureWindow()
{
    // The window's own part is gone by now; the children's focus-out and editing signals that the
    // widget teardown still raises must not reach it.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void FeatureWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setCaptions();
    QWidget::changeEvent(event);
}

void FeatureWindow::closeEvent(QCloseEvent *event)
{
    // dynamic_cast finds a PendingInput part only in windows that inherit it; other windows close
    // with nothing to store.
    if (auto *pending = dynamic_cast<PendingInput *>(this))
        pending->storePendingInput();
    QWidget::closeEvent(event);
}

void FeatureWindow::addCloseHelp(int left, int top, int width, int height)
{
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("CommandClose"));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("CommandHelp"));
    placeRow({m_close, m_help}, left, top, width, height, 240);
    // The Help button passes the help context given to the constructor to the shell.
    connect(m_help, &QPushButton::clicked, this, [this] { m_shell.showHelp(m_helpContext); });
}

QComboBox *FeatureWindow::addCombo(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    placeTwips(c, left, top, width, 315);
    return c;
}

QCheckBox *FeatureWindow::addCheck(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(name);
    placeTwips(c, left, top, width, 285);
    return c;
}

QLineEdit *FeatureWindow::addTextBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    placeTwips(e, left, top, width, 315);
    protectTextBox(e);
    return e;
}

QLabel *FeatureWindow::addLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

void setComboItems(QComboBox *combo, const QStringList &items)
{
    // The old index is kept only if the new list still reaches it. With index 3 and a new list of
    // 2 items, 3 < 2 fails and the list shows no selection (-1).
    const int position = combo->currentIndex();
    // Signals stay blocked while clearing and refilling, so handlers that store the index are not
    // called.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(position < items.size() ? position : -1);
}

} // namespace veltramo::ui
