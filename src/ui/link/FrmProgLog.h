#pragma once

#include <QDialog>

class QTableWidget;

namespace veltramo::ui {

class Shell;

// Program > Programming Log: every read, write, verify and information read, newest last, and
// Export to a CSV file.
class FrmProgLog : public QDialog {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmProgLog"; // objectName, as tests and help know it
    explicit FrmProgLog(Shell &shell, QWidget *parent = nullptr);
    QTableWidget *table() const { return grid; }
    // Exports to `path`; false (message shown) when it could not be written.
    bool exportTo(const QString &path);

private:
    void CommandExport_Click();

    Shell &shell;
    QTableWidget *grid;
};

} // namespace veltramo::ui
