#include "ui/shell/PortWindows.h"

#include "data/Numeric.h"
#include "link/Ports.h"
#include "link/QtSerialLine.h"
#include "shell/Settings.h"
#include "shell/Texts.h"
#include "shell/ShellTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"
#include "ui/shell/WindowCaptions.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

QPushButton *button(const char *name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// A port list. Each entry shows what the system says about a port (as "veltramo-cli ports" does)
// and carries the port's name. An entry chosen from the list gives its port; text typed over an
// editable list is a device path, unless the list's completion filled in an entry: then it is
// that entry's port.
class PortPicker : public QObject {
public:
    explicit PortPicker(QComboBox *combo) : QObject(combo), m_combo(combo)
    {
        connect(combo, &QComboBox::activated, this, [this] { m_typed = false; });
        QLineEdit *edit = combo->lineEdit();
        if (!edit)
            return;
        connect(edit, &QLineEdit::textEdited, this, [this] {
            m_typed = true;
            m_completedPort.clear();
        });
        if (QCompleter *completer = combo->completer())
            connect(completer, qOverload<const QModelIndex &>(&QCompleter::highlighted), this,
                    [this, completer](const QModelIndex &index) {
                        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(completer->completionModel());
                        const QModelIndex entry = proxy ? proxy->mapToSource(index) : QModelIndex();
                        m_completedPort = entry.isValid() ? m_combo->itemData(entry.row()).toString() : QString();
                    });
    }

    // True while the list holds typed text rather than an entry chosen from it.
    bool typing() const { return m_typed; }

    // The port chosen; empty when the choice names no port.
    QString chosen() const
    {
        if (!m_typed)
            return portOfEntry(m_combo->currentData().toString());
        return portOfEntry(m_completedPort.isEmpty() ? m_combo->currentText() : m_completedPort);
    }

    // Fills the list and selects `current` (nothing when absent). A port given by path that the
    // system does not list (a pseudo-terminal) stays offered.
    void fill(const QStringList &found, const QString &current)
    {
        QStringList ports = found;
        if (!current.isEmpty() && !ports.contains(current) && portExists(current, ports))
            ports.prepend(current);
        QStringList shown;
        for (int i = 0; i < m_combo->count(); ++i)
            shown << m_combo->itemData(i).toString();
        if (shown != ports) {
            QHash<QString, QString> listings;
            for (const PortDescription &p : describePorts())
                listings.insert(p.name, portListing(p));
            m_combo->clear();
            for (const QString &port : ports)
                m_combo->addItem(listings.value(port, port), port);
        }
        m_combo->setCurrentIndex(m_combo->findData(current));
    }

    // Rebuilds the list from `found`, keeping the entry picked (else `otherwise`) selected.
    void refresh(const QStringList &found, const QString &otherwise)
    {
        const QString picked = m_combo->currentData().toString();
        fill(found, picked.isEmpty() ? otherwise : picked);
    }

private:
    QComboBox *m_combo;
    bool m_typed = false;
    QString m_completedPort; // the entry the completion filled in, as typed text
};

QString portOfEntry(const QString &entry)
{
    const QString e = entry.trimmed();
    if (e.startsWith(QLatin1Char('/')))
        return e;
    if (e.size() > 3 && e.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 && isNumeric(e.mid(3))) {
        const double n = numericValue(e.mid(3));
        if (n >= 1 && n <= 255 && n == double(int(n)))
            return QStringLiteral("COM%1").arg(int(n));
    }
    return QString();
}

// --- FrmComSet -------------------------------------------------------------------------------

FrmComSet::FrmComSet(ProgramState &state, QWidget *parent, PortLister lister)
    : QDialog(parent), m_state(state), m_lister(lister ? std::move(lister) : PortLister(EnumeratePorts))
{
    setObjectName(QStringLiteral("FrmComSet"));
    setWindowTitle(state.text(shelltxt::SetComTitle));
    auto *label = new QLabel(state.text(shelltxt::CommPortLabel));
    label->setObjectName(QStringLiteral("Label1"));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("Combo1"));
    m_list->setMinimumWidth(twips(2400));
    // A device the system does not list (a pseudo-terminal, a link) can be typed as its path.
    m_list->setEditable(true);
    m_list->setInsertPolicy(QComboBox::NoInsert);
    installKeyFilter(m_list, KeyRule{});
    auto *ok = button("CommandOK", QString());
    auto *cancel = button("CommandCancel", QString());
    ok->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *col = new QVBoxLayout(this);
    col->addLayout(row);
    col->addLayout(buttons);
    SetOkCancelCaptions(this, state);

    m_picker = new PortPicker(m_list);
    m_picker->fill(m_lister(), m_state.port);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The user's pick survives a rebuild; the stored port only applies to the first fill. A
        // typed path is left alone until an entry is chosen again.
        if (!m_picker->typing())
            m_picker->refresh(m_lister(), m_state.port);
    });
    m_timer->start();
    connect(ok, &QPushButton::clicked, this, &FrmComSet::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmComSet::ok()
{
    if (const QString port = m_picker->chosen(); !port.isEmpty()) {
        m_state.port = port;
        writeSetupKey(m_state, QStringLiteral("comPort"), port);
    }
    accept();
}

void FrmComSet::done(int result)
{
    m_timer->stop();
    QDialog::done(result);
}

// --- LoadFrmLink -----------------------------------------------------------------------------

LoadFrmLink::LoadFrmLink(ProgramState &state, Dialogs &dialogs, SerialLine *line, QWidget *parent, PortLister lister)
    : QDialog(parent), m_state(state), m_dialogs(dialogs),
      m_lister(lister ? std::move(lister) : PortLister(EnumeratePorts)), m_line(line ? line : new QtSerialLine(this))
{
    setObjectName(QStringLiteral("LoadFrmLink"));
    setWindowTitle(state.text(shelltxt::FirstRunTitle));
    auto *text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    QStringList lines;
    for (const char *key : {"9014", "9010", "9011", "9012", "9013"})
        lines << languageFileText(state, QStringLiteral("MSG"), QLatin1String(key));
    text->setPlainText(lines.join(QLatin1Char('\n')));
    text->setMinimumSize(twips(6000), twips(2000));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("Combo1"));
    m_list->setMinimumWidth(twips(2400));
    installKeyFilter(m_list, KeyRule{});
    auto *portLabel = new QLabel(state.text(shelltxt::CommPortLabel));
    portLabel->setObjectName(QStringLiteral("Label1"));
    auto *connectButton = button("Command1", state.text(shelltxt::Connect));
    auto *closeButton = button("Command2", state.text(txt::CloseButton));
    connectButton->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addWidget(portLabel);
    row->addWidget(m_list, 1);
    row->addWidget(connectButton);
    row->addWidget(closeButton);
    auto *col = new QVBoxLayout(this);
    col->addWidget(text, 1);
    col->addLayout(row);

    m_initialPort = m_state.port;
    m_picker = new PortPicker(m_list);
    m_picker->fill(m_lister(), m_state.port);
    m_refresh = new QTimer(this);
    m_refresh->setObjectName(QStringLiteral("ReShowComPortTimer"));
    m_refresh->setInterval(1000);
    connect(m_refresh, &QTimer::timeout, this, [this] { m_picker->refresh(m_lister(), m_state.port); });
    m_refresh->start();

    m_linkWait = new QTimer(this);
    m_linkWait->setObjectName(QStringLiteral("LinkWaitTimer"));
    m_linkWait->setInterval(300);
    m_linkWait->setSingleShot(true);
    connect(m_linkWait, &QTimer::timeout, this, [this] {
        m_dialogs.message(this, QString::fromLatin1(txt::CommunicationError), QMessageBox::NoIcon, QMessageBox::Ok);
    });
    m_end = new QTimer(this);
    m_end->setObjectName(QStringLiteral("EndTimer"));
    m_end->setInterval(100);
    m_end->setSingleShot(true);
    connect(m_end, &QTimer::timeout, this, &QDialog::accept);

    connect(m_line, &SerialLine::received, this, &LoadFrmLink::onReceived);
    connect(connectButton, &QPushButton::clicked, this, &LoadFrmLink::connectRadio);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LoadFrmLink::connectRadio()
{
    if (const QString port = m_picker->chosen(); !port.isEmpty()) {
        // Only a port the user picked here is kept; the one the window came with (a --port of
        // this run) is used without being saved.
        if (port != m_initialPort)
            writeSetupKey(m_state, QStringLiteral("comPort"), port);
        m_state.port = port;
    }
    if (m_line->isOpen())
        m_line->close();
    if (m_state.port.isEmpty() || !m_line->open(LineSettings{m_state.port, m_state.handshaking, m_state.stopBits})) {
        // The check cannot run on a port that does not open: say so instead of doing nothing.
        m_dialogs.message(this, QString::fromLatin1(txt::CommunicationError), QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    m_line->flush();
    m_line->setThreshold(1);
    m_line->write(QByteArrayLiteral("PROGRAM"));
    m_linkWait->start();
}

void LoadFrmLink::onReceived()
{
    const QByteArray bytes = m_line->readAll();
    if (bytes == QByteArray(1, '\x06')) {
        m_linkWait->stop();
        m_state.isFirstRun = false;
        m_end->start();
    }
}

void LoadFrmLink::done(int result)
{
    m_refresh->stop();
    m_linkWait->stop();
    m_end->stop();
    if (m_line->isOpen())
        m_line->close();
    QDialog::done(result);
}

} // namespace veltramo::ui
