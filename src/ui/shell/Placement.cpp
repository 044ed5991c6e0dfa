/*
 * Turns twip values into pixel geometry for fixed-layout windows. The label helpers size the label
 * to its text, then position it from an already placed control, so that control must be placed
 * first.
 */
#include "ui/shell/Placement.h"

#include <QLabel>

namespace veltramo::ui {

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void fixSizeTwips(QWidget *window, int width, int height) { window->setFixedSize(twips(width), twips(height)); }

void placeRow(std::initializer_list<QWidget *> buttons, int left, int top, int width, int height, int gap)
{
    for (QWidget *button : buttons) {
        placeTwips(button, left, top, width, height);
        // The next button's left is summed in twips before conversion, e.g. left 120, width 1000,
        // gap 60 gives 120, 1180, 2240.
        left += width + gap;
    }
}

void placeLabel(QLabel *label, const QWidget *control, int gap, Qt::Alignment vertical)
{
    label->adjustSize();
    const int x = control->x() - label->width() - twips(gap);
    const int y = vertical & Qt::AlignTop ? control->y() : control->y() + (control->height() - label->height()) / 2;
    label->move(x, y);
}

void placeHeading(QLabel *heading, const QWidget *firstRow, const QWidget *column, Qt::Alignment horizontal, int gap)
{
    heading->adjustSize();
    const int x = horizontal & Qt::AlignRight ? column->x() + column->width() - heading->width() : column->x();
    // qMax keeps a right-aligned heading wider than its column from starting left of the parent's
    // edge.
    heading->move(qMax(0, x), firstRow->y() - heading->height() - twips(gap));
}

void placeLabelBelow(QLabel *label, const QLabel *upper)
{
    label->adjustSize();
    label->move(upper->x() + upper->width() - label->width(), upper->y() + upper->height());
}

} // namespace veltramo::ui
