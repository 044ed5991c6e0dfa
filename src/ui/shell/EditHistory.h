#pragma once

#include "shell/LangText.h"
#include "shell/ProgramState.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>

namespace veltramo::ui {

// The name of an undo step in both languages, with the number it counts ("Paste %1 Channels").
struct StepName {
    const LangText *text = nullptr;
    int count = 0;
    QString operator()(int languageIndex) const;
};

// Undo and redo of the working image. A step is the net change of the image made by one named command
// (paste, batch Apply, read from the radio) or by one user action in a window: after each key or mouse
// release the image is compared with the last step and a difference becomes a step, named by what
// changed. Typing in one text box merges into one step. Steps are snapshots of the image (8.5 KB each);
// the stack keeps the last 500.
class EditHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepLimit = 500;

    explicit EditHistory(ProgramState &state, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &stack() { return m_stack; }
    // A new or opened document: no steps, the image as it is now is where undo stops.
    void reset();
    // The change since the last step, if any, becomes one step with this name.
    void record(StepName name);
    // The change since the last step, if any, becomes one step named by what changed.
    void checkpoint();
    // Starts watching user input for the end of each action.
    void watchInput();

    QString undoText() const;
    QString redoText() const;

signals:
    // The image was set back or forward: windows show it again.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SnapshotStep;
    struct Snapshot {
        RadioImage image;
        TestData testData{};
        QString modelName;
        QString bandText;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot current() const;
    void apply(const Snapshot &snapshot);
    void push(StepName name, bool automatic);
    StepName nameOfChange(const Snapshot &before, const Snapshot &after) const;

    ProgramState &m_state;
    QUndoStack m_stack;
    Snapshot m_baseline;
    bool m_checkPending = false;
    bool m_applying = false;
};

} // namespace veltramo::ui
