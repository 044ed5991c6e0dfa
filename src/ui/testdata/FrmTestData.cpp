#include "ui/testdata/FrmTestData.h"

#include "data/Numeric.h"
#include "shell/Texts.h"
#include "testdata/TestData.h"
#include "testdata/TestDataTexts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"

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

    const int labelWidth = twips(1700);
    for (int i = 0; i < testtxt::kShownValues; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        const int column = i / 7, row = i % 7;
        box->setGeometry(twips(200) + labelWidth + column * (labelWidth + twips(1500)), twips(200) + row * twips(420),
                         twips(1100), twips(330));
        auto *label = new QLabel(QString::fromLatin1(testtxt::kLabels[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->adjustSize();
        label->move(box->x() - label->width() - twips(100), box->y() + (box->height() - label->height()) / 2);
        protectTextBox(box);
        installKeyFilter(box, KeyRule{digitsOnly, {}});
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        m_boxes << box;
    }

    auto button = [this](const char *name, const QString &text, int x) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, twips(3300), twips(1100), twips(400));
        return b;
    };
    auto *load = button("Command1_0", s.text(LoadButton), twips(200));
    auto *save = button("Command1_1", s.text(SaveButton), twips(1450));
    auto *ok = button("CommandOK", s.text(txt::OkButton), twips(3300));
    auto *cancel = button("CommandCancel", s.text(txt::CancelButton), twips(4550));
    setFixedSize(twips(5900), twips(4000));

    connect(load, &QPushButton::clicked, this, &FrmTestData::Load);
    connect(save, &QPushButton::clicked, this, &FrmTestData::Save);
    connect(ok, &QPushButton::clicked, this, [this] {
        readBoxes();
        m_shell.state().testDataWorking = m_copy;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_copy = s.testDataWorking;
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
    readBoxes();
    const ProgramState &s = m_shell.state();
    const QString filter = s.text(FileLabel) + QStringLiteral(" (*.ted)|*.ted");
    const QString suggested = companionPath(s.documentPath);
    const QString name = m_shell.dialogs().saveFileName(this, filter, suggested.isEmpty() ? s.documentPath : suggested);
    if (name.isEmpty())
        return;
    if (writeTedFile(name, m_copy))
        m_fileName = name;
}

} // namespace veltramo::ui
