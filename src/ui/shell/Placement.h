#pragma once

#include "ui/shell/Twips.h"

#include <Qt>

#include <initializer_list>

class QLabel;
class QWidget;

namespace veltramo::ui {

// Windows whose controls sit at fixed positions give every position and size in twips; each value
// is converted on its own, so a control lands on the same pixel however its twips were summed.

// A control at left, top, width, height (twips) in its parent.
void placeTwips(QWidget *control, int left, int top, int width, int height);

// The window's fixed size in twips.
void fixSizeTwips(QWidget *window, int width, int height);

// Buttons of one size side by side from `left`, `gap` twips apart.
void placeRow(std::initializer_list<QWidget *> buttons, int left, int top, int width, int height, int gap);

// A label left of its control, its right edge `gap` twips before the control, at the control's
// vertical centre (Qt::AlignTop: on the control's top). Sized to its text, so call it again after
// the text changes.
void placeLabel(QLabel *label, const QWidget *control, int gap, Qt::Alignment vertical = Qt::AlignVCenter);

// A heading `gap` twips above `firstRow`, flush with the left or (Qt::AlignRight) right edge of
// `column`, never left of the parent's edge. Sized to its text.
void placeHeading(QLabel *heading, const QWidget *firstRow, const QWidget *column, Qt::Alignment horizontal, int gap);

// A label's second line: right under `upper`, the right edges flush. Sized to its text.
void placeLabelBelow(QLabel *label, const QLabel *upper);

} // namespace veltramo::ui
