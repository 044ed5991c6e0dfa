/*
 * Shows the radio's production and service record from the program state in a modal dialog: model
 * name, band and twelve numbered text fields, of which box 4 is a multi-line note. Boxes 0 to 7
 * other than 4 form two columns, the note lies wide beneath them, and boxes 8 to 11 sit in a
 * dealer frame at the bottom. The constructor builds and places everything, then setCaptions
 * labels it and ShowByData fills it. m_texts keeps a null at index 4, so a box's number is always
 * its list index.
 */
#include "ui/link/FrmEMG.h"

#include "features/EmbInfoTexts.h"
#include "shell/Texts.h"
#include "ui/shell/BandList.h"
#include "ui/shell/Shell.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Placement.h"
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

// Two columns of labelled boxes; the dealer information sits in its own frame at the bottom.
constexpr int kColumnLeft[2] = {1950, 6650};
constexpr int kBoxWidth = 2600, kBoxHeight = 330, kRow = 420, kLabelGap = 100;
constexpr int kRadioTop = 200, kBoxesTop = kRadioTop + kRow, kDealerBoxesTop = 300;
// kBoxesTop is 200 + 420 = 620, so the note starts at 620 + 4 * 420 = 2300, under the four rows of
// boxes; the dealer frame then starts at 3200.
constexpr int kNoteTop = kBoxesTop + 4 * kRow, kNoteWidth = 7300, kNoteHeight = 800; // under four rows of boxes
constexpr int kGroupTop = kNoteTop + 900, kGroupWidth = 9290, kGroupHeight = 2 * kRow + 400;
constexpr int kButtonsTop = 4620;
constexpr int kWidth = 9490, kHeight = 5310;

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

    auto place = [](QWidget *w, int column, int row, int top) {
        placeTwips(w, kColumnLeft[column], top + row * kRow, kBoxWidth, kBoxHeight);
    };
    place(m_radioType, 0, 0, kRadioTop);
    place(m_band, 1, 0, kRadioTop);
    for (int i = 0; i < 12; ++i) {
        if (i == kNoteBox) {
            // A null placeholder keeps m_texts[i] equal to box i for every later index.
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

    int row = 0;
    // The seven boxes fill two columns row by row. Box 5 is the fifth one, so it lands in column
    // 0, row 2, at top 620 + 2 * 420 = 1460.
    for (int i : {0, 1, 2, 3, 5, 6, 7}) {
        place(m_texts[i], row % 2, row / 2, kBoxesTop);
        ++row;
    }
    placeTwips(m_note, kColumnLeft[0], kNoteTop, kNoteWidth, kNoteHeight);
    placeTwips(m_dealerGroup, 100, kGroupTop, kGroupWidth, kGroupHeight);
    for (int i = kFirstDealerBox; i < 12; ++i) {
        // Once reparented, boxes 8 to 11 are placed relative to the frame. Box 11, for example,
        // goes to column 1, row 1, at 300 + 420 = 720 inside it.
        m_texts[i]->setParent(m_dealerGroup);
        place(m_texts[i], (i - kFirstDealerBox) % 2, (i - kFirstDealerBox) / 2, kDealerBoxesTop);
    }

    // Fourteen labels: 0 to 11 name the boxes, 12 is "Description" and 13 is the radio type.
    // Labels 8 to 11 are created inside the dealer frame next to their boxes.
    for (int i = 0; i < 14; ++i) {
        QWidget *owner = i >= kFirstDealerBox && i < 12 ? static_cast<QWidget *>(m_dealerGroup) : this;
        auto *l = new QLabel(owner);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_labels << l;
    }
    placeRow({m_close, m_help}, kWidth - 2800, kButtonsTop, 1200, 400, 200);
    fixSizeTwips(this, kWidth, kHeight);

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_help, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpContext); });

    setCaptions();
    ShowByData();
}

void FrmEMG::setCaptions()
{
    const ProgramState &s = m_shell.state();
    setWindowTitle(s.text(txt::emb::WindowCaption));
    // The frame title is one fixed UTF-8 text, not chosen through s.text, so it does not follow
    // the language setting.
    m_dealerGroup->setTitle(QString::fromUtf8(txt::emb::DealerGroup));
    SetCloseHelpCaptions(this, s);

    auto labelFor = [](QLabel *label, QWidget *control, const QString &text) {
        label->setText(text);
        placeLabel(label, control, kLabelGap);
    };
    // Label 4 is placed against the note, since m_texts holds no box at that index.
    for (int i = 0; i < 12; ++i)
        labelFor(m_labels[i], i == kNoteBox ? static_cast<QWidget *>(m_note) : m_texts[i], s.text(*BoxLabels[i]));
    // "Description" sits under "Maintained", both beside the one note box.
    m_labels[12]->setText(s.text(txt::emb::Description));
    placeLabelBelow(m_labels[12], m_labels[kNoteBox]);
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
    // An unknown band code makes findData return -1, which qMax turns into the first item.
    m_band->setCurrentIndex(qMax(0, m_band->findData(int(r.EmgBandCode))));

    // The area code is trimmed and cut at its first NUL character.
    m_texts[0]->setText(r.EmgAreaCode.trimmed().section(QChar(0), 0, 0));
    // fields[i - 1] holds box i for boxes 1 to 11; fields[3] is the note for box 4.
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
