#include "ui/link/FrmEMG.h"

#include "features/EmbInfoTexts.h"
#include "shell/Texts.h"
#include "ui/shell/BandList.h"
#include "ui/shell/Shell.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"
#include "ui/shell/WindowCaptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veltramo::ui {

namespace {

constexpr int kHelpContext = 3800;

// Labels of text boxes 0..11.
constexpr const LangText *BoxLabels[] = {
    &txt::emb::AreaCode,   &txt::emb::Serial,    &txt::emb::ProductDate, &txt::emb::MaintainDate,
    &txt::emb::Maintained, &txt::emb::Version,   &txt::emb::Batch,       &txt::emb::CustomerCode,
    &txt::emb::DealerCode, &txt::emb::StockDate, &txt::emb::SellDate,    &txt::emb::Seller,
};

constexpr int kNoteBox = 4;
constexpr int kFirstDealerBox = 8;

} // namespace

FrmEMG::FrmEMG(Shell &shell, QWidget *parent)
    : QDialog(parent), m_shell(shell), m_radioType(new QComboBox(this)), m_band(new QComboBox(this)),
      m_note(new QPlainTextEdit(this)), m_dealerGroup(new QGroupBox(this)), m_close(new QPushButton(this)),
      m_help(new QPushButton(this))
{
    setObjectName(QLatin1String(formName));
    setModal(true);
    m_radioType->setObjectName(QStringLiteral("Combo1"));
    m_band->setObjectName(QStringLiteral("Combo2"));
    m_close->setObjectName(QStringLiteral("CommandClose"));
    m_help->setObjectName(QStringLiteral("CommandHelp"));
    m_dealerGroup->setObjectName(QStringLiteral("Frame1"));
    addBandItems(m_band);

    // Two columns of labelled boxes; the dealer information sits in its own frame at the bottom.
    const int labelWidth = twips(1800);
    const int boxWidth = twips(2600);
    const int rowHeight = twips(420);
    auto place = [&](QWidget *w, int column, int row, QWidget *parentWidget, int top) {
        w->setParent(parentWidget);
        w->setGeometry(twips(150) + column * (labelWidth + boxWidth + twips(300)) + labelWidth, top + row * rowHeight,
                       boxWidth, twips(330));
    };
    place(m_radioType, 0, 0, this, twips(200));
    place(m_band, 1, 0, this, twips(200));
    for (int i = 0; i < 12; ++i) {
        if (i == kNoteBox) {
            m_texts << nullptr;
            continue;
        }
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        protectTextBox(box);
        m_texts << box;
    }
    m_note->setObjectName(QStringLiteral("Text1_4"));
    m_note->setContextMenuPolicy(Qt::NoContextMenu);

    const int top = twips(200) + rowHeight;
    int row = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 7}) {
        place(m_texts[i], row % 2, row / 2, this, top);
        ++row;
    }
    const int noteTop = top + ((row + 1) / 2) * rowHeight;
    m_note->setGeometry(twips(150) + labelWidth, noteTop, 2 * boxWidth + labelWidth + twips(300), twips(800));
    const int groupTop = noteTop + twips(900);
    m_dealerGroup->setGeometry(twips(100), groupTop, 2 * (labelWidth + boxWidth) + twips(500),
                               2 * rowHeight + twips(400));
    for (int i = kFirstDealerBox; i < 12; ++i)
        place(m_texts[i], (i - kFirstDealerBox) % 2, (i - kFirstDealerBox) / 2, m_dealerGroup, twips(300));

    for (int i = 0; i < 14; ++i) {
        QWidget *owner = i >= kFirstDealerBox && i < 12 ? static_cast<QWidget *>(m_dealerGroup) : this;
        auto *l = new QLabel(owner);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_labels << l;
    }
    const int buttonsTop = groupTop + m_dealerGroup->height() + twips(200);
    m_close->setGeometry(width() / 2, buttonsTop, twips(1200), twips(400));
    setFixedSize(2 * (labelWidth + boxWidth) + twips(700), buttonsTop + twips(700));
    m_help->setGeometry(width() - twips(1400), buttonsTop, twips(1200), twips(400));
    m_close->setGeometry(width() - twips(2800), buttonsTop, twips(1200), twips(400));

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_help, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpContext); });

    setCaptions();
    ShowByData();
}

void FrmEMG::setCaptions()
{
    const ProgramState &s = m_shell.state();
    setWindowTitle(s.text(txt::emb::WindowCaption));
    m_dealerGroup->setTitle(QString::fromUtf8(txt::emb::DealerGroup));
    SetCloseHelpCaptions(this, s);

    auto labelFor = [](QLabel *label, QWidget *control, const QString &text) {
        label->setText(text);
        label->adjustSize();
        label->move(control->x() - label->width() - twips(100),
                    control->y() + (control->height() - label->height()) / 2);
    };
    for (int i = 0; i < 12; ++i)
        labelFor(m_labels[i], i == kNoteBox ? static_cast<QWidget *>(m_note) : m_texts[i], s.text(*BoxLabels[i]));
    // "Description" sits under "Maintained", both beside the one note box.
    m_labels[12]->setText(s.text(txt::emb::Description));
    m_labels[12]->adjustSize();
    m_labels[12]->move(m_note->x() - m_labels[12]->width() - twips(100),
                       m_labels[kNoteBox]->y() + m_labels[kNoteBox]->height());
    labelFor(m_labels[13], m_radioType, s.text(txt::emb::RadioType));
    // The band list's label is the shared "Frequency" caption.
    auto *bandLabel = findChild<QLabel *>(QStringLiteral("Label2"));
    if (!bandLabel) {
        bandLabel = new QLabel(this);
        bandLabel->setObjectName(QStringLiteral("Label2"));
    }
    labelFor(bandLabel, m_band, s.text(txt::emb::Band));
}

void FrmEMG::ShowByData()
{
    const ProgramState &s = m_shell.state();
    const EmbInfoRec &r = s.embInfo;
    m_radioType->clear();
    m_radioType->addItem(s.modelName);
    m_radioType->setCurrentIndex(0);
    m_band->setCurrentIndex(qMax(0, m_band->findData(int(r.EmgBandCode))));

    m_texts[0]->setText(r.EmgAreaCode.trimmed().section(QChar(0), 0, 0));
    const QString fields[] = {
        r.EmgSerial.text(),    r.EmgProductDate.text(), r.EmgMaintainDate.text(), r.EmgMaintainNote.text(),
        r.EmgVersion,          r.EmgBatch.text(),       r.EmgCustomerCode.text(), r.EmgDealerCode.text(),
        r.EmgStockDate.text(), r.EmgSellDate.text(),    r.EmgSeller.text()};
    for (int i = 1; i < 12; ++i) {
        if (i == kNoteBox)
            m_note->setPlainText(fields[i - 1]);
        else
            m_texts[i]->setText(fields[i - 1]);
    }
}

} // namespace veltramo::ui
