/*
 * Records undo steps as whole snapshots of the working image, test data, model name and band text,
 * all taken from ProgramState. push compares the current snapshot with m_baseline, the state as of
 * the last step, and stacks a SnapshotStep only when the two differ. Undo and redo write a
 * snapshot back through apply, which also moves the baseline. An application-wide event filter
 * queues a checkpoint after each key or mouse release, and automatic steps typed into the same
 * text box under the same name merge.
 */
#include "ui/shell/EditHistory.h"

#include "shell/ShellTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace veltramo::ui {

QString StepName::operator()(int languageIndex) const
{
    if (!text)
        return {};
    // Menu captions name steps too, without their access key: "功能设定(&O)" -> "功能设定".
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
    // Example: "&Save" becomes "Save". A count of zero leaves the text as it is; any other count
    // fills %1.
    QString s = (*text)(languageIndex).remove(accessKey).remove(QLatin1Char('&'));
    return count ? s.arg(count) : s;
}

// One step: the image before and after it.
class SnapshotStep : public QUndoCommand {
public:
    SnapshotStep(EditHistory &history, EditHistory::Snapshot before, EditHistory::Snapshot after, StepName name,
                 QWidget *source)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)), m_name(name), m_source(source)
    {
        setText(m_name(history.m_state.languageIndex));
    }
    // QUndoStack tries to merge only commands with equal ids other than -1, so only automatic
    // steps tied to a text box can merge.
    int id() const override { return m_source ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const SnapshotStep *>(other);
        if (!m_source || next->m_source != m_source || next->m_name.text != m_name.text)
            return false;
        m_after = next->m_after;
        // Typing that ends where it began leaves an obsolete step, which the stack drops.
        setObsolete(m_after == m_before);
        return true;
    }
    void undo() override { m_history.apply(m_before); }
    void redo() override
    {
        // QUndoStack::push calls redo at once. That first call is skipped, because apply would
        // only rewrite the same state and emit restored.
        if (m_pushed)
            m_history.apply(m_after);
        m_pushed = true; // the change is already in the image when the step is pushed
    }
    StepName name() const { return m_name; }

private:
    EditHistory &m_history;
    EditHistory::Snapshot m_before, m_after;
    StepName m_name;
    QPointer<QWidget> m_source; // the text box typed into, for automatic steps that merge
    bool m_pushed = false;
};

EditHistory::EditHistory(ProgramState &state, QObject *parent) : QObject(parent), m_state(state)
{
    m_stack.setUndoLimit(kStepLimit);
    m_baseline = current();
}

EditHistory::~EditHistory()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

EditHistory::Snapshot EditHistory::current() const
{
    return {m_state.working, m_state.testDataWorking, m_state.modelName, m_state.bandText};
}

void EditHistory::apply(const Snapshot &snapshot)
{
    // m_applying makes push ignore any record or checkpoint triggered while windows react to
    // restored, so a restore never becomes a step of its own; the restored snapshot then becomes
    // the baseline the next checkpoint compares against.
    m_applying = true;
    m_state.working = snapshot.image;
    m_state.testDataWorking = snapshot.testData;
    m_state.modelName = snapshot.modelName;
    m_state.bandText = snapshot.bandText;
    m_state.UpdateBandLimits();
    m_baseline = snapshot;
    emit restored();
    m_applying = false;
}

void EditHistory::reset()
{
    m_stack.clear();
    m_baseline = current();
}

void EditHistory::push(StepName name, bool automatic)
{
    if (m_applying)
        return;
    Snapshot now = current();
    // With no change since the last step nothing is pushed, so repeated checkpoints cost only a
    // comparison.
    if (now == m_baseline)
        return;
    if (!name.text)
        name = nameOfChange(m_baseline, now);
    // An automatic step remembers the focused text box, which lets later keystrokes there merge
    // into it; a named record never merges.
    QWidget *source = automatic ? qobject_cast<QLineEdit *>(QApplication::focusWidget()) : nullptr;
    m_stack.push(new SnapshotStep(*this, std::exchange(m_baseline, now), now, name, source));
    m_baseline = now;
}

void EditHistory::record(StepName name) { push(name, false); }

void EditHistory::checkpoint() { push({}, true); }

StepName EditHistory::nameOfChange(const Snapshot &before, const Snapshot &after) const
{
    using namespace shelltxt;
    const RadioImage &a = before.image, &b = after.image;
    if (a.channelCount != b.channelCount || a.channels != b.channels) {
        // Channel numbers 0 to 100 are compared through their slots, and a number present on
        // neither side counts as unchanged. One differing number names the step: 0 is the VFO, and
        // any other number is that channel, so 7 gives StepEditChannel with count 7. Two or more
        // give StepEditChannels. When the channel data differ but no number does, the checks below
        // decide.
        int changed = -1;
        for (int n = 0; n <= 100; ++n) {
            const int sa = findChannelSlot(a, n), sb = findChannelSlot(b, n);
            const bool same = (sa < 0 && sb < 0) || (sa >= 0 && sb >= 0 && a.channels[sa] == b.channels[sb]);
            if (same)
                continue;
            if (changed >= 0)
                return {&StepEditChannels};
            changed = n;
        }
        if (changed >= 0)
            return changed == 0 ? StepName{&StepEditVfo} : StepName{&StepEditChannel, changed};
    }
    if (a.option != b.option)
        return {&FunctionSetup};
    if (a.keys != b.keys)
        return {&KeySetting};
    if (a.scan != b.scan)
        return {&ScanInformation};
    if (a.dtmf != b.dtmf || a.autodial != b.autodial || a.autodialCount != b.autodialCount || a.callCode != b.callCode)
        return {&Dtmf};
    if (a.fleetSync != b.fleetSync || a.fleet != b.fleet || a.fleetCount != b.fleetCount)
        return {&FleetSync};
    if (a.message != b.message)
        return {&EmbeddedMessage};
    if (a.broadcastPresets != b.broadcastPresets || a.broadcastMode != b.broadcastMode ||
        a.broadcastEnable != b.broadcastEnable)
        return {&StepBroadcast};
    if (before.testData != after.testData)
        return {&TestDataInformation};
    // Reached when only fields not compared above differ, such as the model name or the band text.
    return {&StepEdit};
}

void EditHistory::watchInput() { qApp->installEventFilter(this); }

bool EditHistory::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Ctrl+Z in a text box undoes its typing first; with nothing of its own left to undo the box
        // lets the document's Undo have the key.
        auto *key = static_cast<QKeyEvent *>(event);
        auto *box = qobject_cast<QLineEdit *>(watched);
        // Returning true keeps the override from the box, so the window's Undo or Redo shortcut
        // fires instead. Otherwise the box accepts the override and keeps the key.
        if (box && ((key->matches(QKeySequence::Undo) && !box->isUndoAvailable()) ||
                    (key->matches(QKeySequence::Redo) && !box->isRedoAvailable())))
            return true;
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        // Releases that arrive before the queued checkpoint runs share it. Queuing lets the
        // release's own handlers change the image first.
        if (!m_checkPending) {
            m_checkPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_checkPending = false;
                    checkpoint();
                },
                Qt::QueuedConnection);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

QString EditHistory::undoText() const
{
    const QString prefix = m_state.text(shelltxt::Undo);
    // The step undo would take is the one just below the stack index. The cast relies on every
    // command being a SnapshotStep, which is the only kind push creates.
    return m_stack.canUndo() ? prefix + QLatin1Char(' ') +
                                   static_cast<const SnapshotStep *>(m_stack.command(m_stack.index() - 1))
                                       ->name()(m_state.languageIndex)
                             : prefix;
}

QString EditHistory::redoText() const
{
    const QString prefix = m_state.text(shelltxt::Redo);
    return m_stack.canRedo()
               ? prefix + QLatin1Char(' ') +
                     static_cast<const SnapshotStep *>(m_stack.command(m_stack.index()))->name()(m_state.languageIndex)
               : prefix;
}

} // namespace veltramo::ui
