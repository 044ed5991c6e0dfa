/*
 * A modal dialog for editing a working copy of the test data. The boxes show m_copy, readBoxes
 * pulls typed values back into it, and only OK writes it into the program state's testDataWorking,
 * so Cancel leaves the state as it was. Load and Save move the copy through .ted files, and
 * m_fileName remembers the last file read or written successfully.
 */
#include "ui/testdata/FrmTestData.h"

#include "data/Numeric.h"
#include "shell/Texts.h"
#include "testdata/TestData.h"
#include "testdata/TestDataTexts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltramo::ui {

namespace {
constexpr LangText LoadButton{"&Load", "载入(&L)"};
constexpr LangText SaveButton{"&Save", "保存(&S)"};
constexpr LangText FileLabel{"Test Data File", "测试数据文件"};
} // namespace

FrmTestData::FrmTestData(Shell &shell, QWidget *parent) : QDialog(parent), m_shell(shell)
{
    setObjectName(QLatin1String(formName));
    setModal(true);
    const ProgramState &s = shell.state();
    setWindowTitle(s.text(testtxt::Caption));

    // Two columns of seven labelled boxes.
    constexpr int columnLeft[2] = {1900, 5090};
    // Box i goes to column i / 7 and row i % 7: for i = 9 that is left 5090 twips, top 200 + 2 *
    // 420 = 1040. With two column entries, this layout holds at most 14 values.
    for (int i = 0; i < testtxt::kShownValues; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        placeTwips(box, columnLeft[i / 7], 200 + (i % 7) * 420, 1100, 330);
        auto *label = new QLabel(QString::fromLatin1(testtxt::kLabels[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        placeLabel(label, box, 100);
        protectTextBox(box);
        // Only digits can be typed, and Enter moves the focus on to the next control.
        installKeyFilter(box, KeyRule{digitsOnly, {}});
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        m_boxes << box;
    }

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto *load = button("Command1_0", s.text(LoadButton));
    auto *save = button("Command1_1", s.text(SaveButton));
    auto *ok = button("CommandOK", s.text(txt::OkButton));
    auto *cancel = button("CommandCancel", s.text(txt::CancelButton));
    placeRow({load, save}, 200, 3300, 1100, 400, 150);
    placeRow({ok, cancel}, 3300, 3300, 1100, 400, 150);
    fixSizeTwips(this, 5900, 4000);

    connect(load, &QPushButton::clicked, this, &FrmTestData::Load);
    connect(save, &QPushButton::clicked, this, &FrmTestData::Save);
    // The boxes are read first, so whatever has been typed reaches m_copy before it is stored.
    connect(ok, &QPushButton::clicked, this, [this] {
        readBoxes();
        m_shell.state().testDataWorking = m_copy;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_copy = s.testDataWorking;
    // Filling the boxes fires textChanged, so each shown value passes through Text1_Change once.
    show(m_copy);
}

void FrmTestData::show(const TestData &data)
{
    for (int i = 0; i < testtxt::kShownValues; ++i)
        m_boxes[i]->setText(QString::number(data[i]));
}

void FrmTestData::readBoxes()
{
    for (int i = 0; i < testtxt::kShownValues; ++i)
        m_copy[i] = qint16(numericValue(m_boxes[i]->text()));
}

void FrmTestData::Text1_Change(int index)
{
    // The setText below fires textChanged again; this flag stops it from normalising the same box
    // a second time.
    if (m_normalising)
        return;
    QLineEdit *box = m_boxes[index];
    const QString shown = normalisedTestDataText(index, box->text());
    if (shown != box->text()) {
        m_normalising = true;
        box->setText(shown); // the cursor stays at the end, so typing goes on naturally
        m_normalising = false;
    }
}

void FrmTestData::Load()
{
    const ProgramState &s = m_shell.state();
    const QString filter = s.text(FileLabel) + QStringLiteral(" (*.ted)|*.ted");
    // The dialog opens at the last used file; an empty name means it was cancelled.
    const QString name = m_shell.dialogs().openFileName(this, filter, m_fileName);
    if (name.isEmpty())
        return;
    // A file that cannot be read changes nothing.
    if (const auto data = readTedFile(name)) {
        m_copy = *data;
        show(m_copy);
        m_fileName = name;
    }
}

void FrmTestData::Save()
{
    // The boxes are read first so that the file holds exactly what is shown.
    readBoxes();
    const ProgramState &s = m_shell.state();
    const QString filter = s.text(FileLabel) + QStringLiteral(" (*.ted)|*.ted");
    const QString suggested = companionPath(s.documentPath);
    // The suggested name is the companion path of the open document, or the document path itself
    // when there is none.
    const QString name = m_shell.dialogs().saveFileName(this, filter, suggested.isEmpty() ? s.documentPath : suggested);
    if (name.isEmpty())
        return;
    // The remembered name changes only after a successful write.
    if (writeTedFile(name, m_copy))
        m_fileName = name;
}

} // namespace veltramo::ui
