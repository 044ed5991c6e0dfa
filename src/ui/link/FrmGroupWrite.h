#pragma once

#include "link/GroupTransfer.h"
#include "link/Ports.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;
class QTableWidget;
class QTimer;

namespace veltramo::ui {

class Shell;

// Program > Write to Group of Radios: the open document to every checked port at once, one row
// per radio with its own progress and result.
class FrmGroupWrite : public QDialog {
    Q_OBJECT
public:
    using PortDescriber = std::function<QList<PortDescription>()>;
    // Empty `describer` and `lines` mean the system's ports and real serial lines.
    FrmGroupWrite(Shell &shell, QWidget *parent = nullptr, PortDescriber describer = {},
                  GroupTransfer::LineFactory lines = {}, int replyTimeoutMs = kDefaultReplyTimeoutMs);
    ~FrmGroupWrite() override;

    QTimer *refreshTimer() const { return refresh; }
    GroupTransfer &group() { return *groupTransfer; }
    // Ticks the port with that name in the list; false when it is not listed.
    bool checkPort(const QString &port, bool checked = true);

protected:
    void done(int result) override;

private:
    void refreshPorts();
    QStringList checkedPorts() const;
    void CommandStart_Click();
    void CommandRetry_Click();
    void showRadio(int index);
    void updateButtons();

    Shell &shell;
    PortDescriber describer;
    std::unique_ptr<GroupTransfer> groupTransfer;
    QTableWidget *portList;
    QTableWidget *radioGrid;
    QPushButton *startButton;
    QPushButton *retryButton;
    QPushButton *closeButton;
    QTimer *refresh;
};

} // namespace veltramo::ui
