/*
 * Two event filters control how text reaches an input box. GuardFilter blocks context menus, drag
 * and drop, and middle or right clicks. KeyFilter swallows clipboard shortcuts, handles Enter and
 * passes each printable character through a KeyRule. Both filters are created with the box as
 * their parent, so they live exactly as long as it does. digitsOnly and digitsAndDot are
 * ready-made rules, and movesGridCell tells a cell editor which keys its grid needs.
 */
#include "ui/shell/TextGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace veltramo::ui {

namespace {

class GuardFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Middle and right buttons are eaten on press, release and double-click; left clicks
            // pass.
            return static_cast<QMouseEvent *>(e)->button() == Qt::MiddleButton ||
                   static_cast<QMouseEvent *>(e)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        default: return false;
        }
    }
};

void focusNext(QWidget *w)
{
    // Enter moves on to the next control as Tab would.
    QWidget *next = w->nextInFocusChain();
    // The walk skips disabled, hidden and non-Tab controls. If it comes back round to w, the focus
    // stays where it is.
    while (next && next != w && !(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next && next != w)
        next->setFocus(Qt::TabFocusReason);
}

bool isClipboardShortcut(QKeyEvent *k)
{
    // The explicit Ctrl+C/V/X test catches these letters whatever the platform's standard key
    // bindings are.
    return k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Copy) ||
           ((k->modifiers() & Qt::ControlModifier) &&
            (k->key() == Qt::Key_C || k->key() == Qt::Key_V || k->key() == Qt::Key_X));
}

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget *w, KeyRule rule) : QObject(w), m_widget(w), m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Clipboard keys are also stopped at the ShortcutOverride stage, not only as key
            // presses.
            return isClipboardShortcut(k);
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (isClipboardShortcut(k))
            return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_rule.onEnter)
                m_rule.onEnter();
            else
                focusNext(m_widget);
            // Enter is swallowed unless enterPasses is set, in which case the widget also receives
            // it.
            return !m_rule.enterPasses;
        }
        const QString text = k->text();
        if (text.isEmpty())
            return false; // navigation and editing keys
        const QChar c = text.at(0);
        if (c.unicode() < 32 || c.unicode() == 127)
            return false; // control characters (Backspace, Ctrl+A and friends) pass
        // Ctrl+Alt, which some keyboards send for AltGr, is not treated as a shortcut and goes on
        // to the rule.
        if ((k->modifiers() & Qt::ControlModifier) && !(k->modifiers() & Qt::AltModifier))
            return false; // editing shortcuts such as select-all and undo (clipboard ones are gone above)
        // Any other printable character goes through the rule, Alt combinations included: a line
        // edit inserts the letter of an Alt combination that no menu took.
        if (c.unicode() >= 128)
            return true;
        if (auto *edit = qobject_cast<QLineEdit *>(m_widget); edit && (edit->isReadOnly() || !edit->isEnabled()))
            return true; // a box that takes no typing takes no mapped characters either
        // Without an accept function, every printable ASCII character passes unchanged.
        const QChar mapped = m_rule.accept ? m_rule.accept(c) : c;
        if (mapped.isNull())
            return true;
        // An unchanged character is left for the widget to insert. A changed one is inserted here
        // and the original key is swallowed: a rule mapping a to A puts "A" into the box.
        if (mapped == c)
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(m_widget)) {
            edit->insert(QString(mapped));
            return true;
        }
        if (auto *combo = qobject_cast<QComboBox *>(m_widget); combo && combo->lineEdit()) {
            combo->lineEdit()->insert(QString(mapped));
            return true;
        }
        // Other widgets have no line edit to insert into, so a changed character is dropped.
        return true;
    }

private:
    QWidget *m_widget;
    KeyRule m_rule;
};

} // namespace

void protectTextBox(QWidget *textBox)
{
    textBox->setContextMenuPolicy(Qt::NoContextMenu);
    textBox->setAcceptDrops(false);
    textBox->installEventFilter(new GuardFilter(textBox));
}

void installKeyFilter(QWidget *textBox, KeyRule rule)
{
    textBox->installEventFilter(new KeyFilter(textBox, std::move(rule)));
}

// A null QChar tells KeyFilter to drop the key. Non-ASCII digits never reach these rules, because
// KeyFilter drops codes of 128 and above first.
QChar digitsOnly(QChar c) { return c.isDigit() ? c : QChar(); }
QChar digitsAndDot(QChar c) { return c.isDigit() || c == QLatin1Char('.') ? c : QChar(); }

bool movesGridCell(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Left, Right, Home and End are not listed, so they stay with the editor.
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace veltramo::ui
