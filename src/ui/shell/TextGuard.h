#pragma once

#include <QChar>
#include <QObject>

#include <functional>

class QEvent;
class QWidget;
class QLineEdit;

namespace veltramo::ui {

// Keeps text out of an editing window's text box unless it was typed through the window's key
// filter: no context menu, no drops, no middle-button paste, no paste or cut shortcuts.
void protectTextBox(QWidget *textBox);

// The key filter of a text box, given as a function of one typed character:
// return the character to insert (possibly changed, e.g. "a" -> "A") or a null QChar to drop it.
// Ctrl+C, Ctrl+V and Ctrl+X (and the other clipboard shortcuts) are always dropped; characters
// with codes of 128 and above are dropped; Enter runs `onEnter` (default: focus the next control).
// Control keys such as Backspace, Delete and the arrows pass untouched.
struct KeyRule {
    std::function<QChar(QChar)> accept;
    std::function<void()> onEnter; // empty: move the focus to the next control
    bool enterPasses = false;      // true: Enter reaches the widget after onEnter ran
};
void installKeyFilter(QWidget *textBox, KeyRule rule);

// An in-place cell editor (a text box over a grid cell) hands these keys on to its grid, which
// would move the current cell away from the editor: the editor commits first.
bool movesGridCell(const QEvent *event);

// Common character rules.
QChar digitsOnly(QChar c);
QChar digitsAndDot(QChar c);

} // namespace veltramo::ui
