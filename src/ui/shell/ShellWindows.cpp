/*
 * Builds four small dialogs for the main window: model and band choice, language choice, about,
 * and the report's print selection. Each takes its texts from the program state and gives its
 * controls fixed object names. The model and language dialogs write their choice into the program
 * state only from their OK handler. The model dialog first asks for agreement and then calls the
 * new-document callback. The print selection turns the ticked sections and the chosen paper into
 * report HTML and a page size, which preview, print and PDF all use.
 */
#include "ui/shell/ShellWindows.h"

#include "data/Bands.h"
#include "data/Document.h"
#include "report/Report.h"
#include "report/ReportTexts.h"
#include "shell/Texts.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/BandList.h"
#include "shell/ShellTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

QPushButton *button(const char *name)
{
    // Turning auto-default off stops a focused button from taking over Enter, so only the button
    // marked default answers it.
    auto *b = new QPushButton;
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QLabel *label(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

QHBoxLayout *buttonRow(QPushButton *a, QPushButton *b)
{
    // The leading stretch pushes the buttons to the right. A null second button gives a one-button
    // row, as the about window uses without system info and the print selection uses for Close.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(a);
    if (b)
        row->addWidget(b);
    return row;
}

// Enter in a list moves on to the next control.
void enterMovesOn(QComboBox *combo) { installKeyFilter(combo, KeyRule{}); }

} // namespace

// --- model ---------------------------------------------------------------------------------

FrmModel::FrmModel(Shell &shell, std::function<void()> newDocument, QWidget *parent)
    : QDialog(parent), m_shell(shell), m_newDocument(std::move(newDocument))
{
    const ProgramState &s = shell.state();
    setObjectName(QStringLiteral("FrmModel"));
    setWindowTitle(s.text(txt::ModelWindowTitle));
    m_model = new QComboBox;
    m_model->setObjectName(QStringLiteral("Combo1"));
    // The list holds only the current model identifier, so in ok() the model never differs from
    // the state and only a band change leads to the warning.
    m_model->addItem(s.modelIdentifier, s.modelIdentifier);
    m_model->setCurrentIndex(0);
    m_band = new QComboBox;
    m_band->setObjectName(QStringLiteral("Combo2"));
    addBandItems(m_band);
    // If the stored band code is not among the items, findData gives -1 and no item is selected.
    m_band->setCurrentIndex(m_band->findData(BandCodeOfText(s.bandText)));
    enterMovesOn(m_model);
    enterMovesOn(m_band);
    auto *ok = button("CommandOK");
    auto *cancel = button("CommandCancel");
    ok->setDefault(true);
    auto *grid = new QGridLayout;
    grid->addWidget(label("Label1", s.text(txt::ModelLabel)), 0, 0);
    grid->addWidget(m_model, 0, 1);
    grid->addWidget(label("Label2", s.text(txt::BandLabel)), 1, 0);
    grid->addWidget(m_band, 1, 1);
    // Widths are given in twips and converted by twips().
    grid->setColumnMinimumWidth(1, twips(2400));
    auto *col = new QVBoxLayout(this);
    col->addLayout(grid);
    col->addLayout(buttonRow(ok, cancel));
    SetOkCancelCaptions(this, s);
    connect(ok, &QPushButton::clicked, this, &FrmModel::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmModel::ok()
{
    ProgramState &s = m_shell.state();
    const QString model = m_model->currentData().toString();
    const int band = m_band->currentData().toInt();
    // The comparison is against the program state, not the window's first values, so OK on an
    // unchanged choice closes without a question.
    if (model != s.modelIdentifier || band != BandCodeOfText(s.bandText)) {
        // Only Ok applies the change. Cancel on the warning still reaches accept() below, leaving
        // model and band as they were.
        if (m_shell.dialogs().message(this, s.text(txt::FrequencyDataCleared), QMessageBox::Warning,
                                      QMessageBox::Ok | QMessageBox::Cancel,
                                      s.text(txt::WarningTitle)) == QMessageBox::Ok) {
            // Model and band are stored in the state and the working image before UpdateBandLimits
            // and the new-document callback run, so both see the new choice.
            s.modelIdentifier = model;
            s.bandText = BandTextOfCode(band);
            s.working.model.name.write(s.modelName);
            s.working.model.bandCode = qint16(band);
            s.UpdateBandLimits();
            if (m_newDocument)
                m_newDocument();
        }
    }
    // The window closes as accepted in every case, whether or not anything changed.
    accept();
}

// --- language ------------------------------------------------------------------------------

FrmLanguage::FrmLanguage(ProgramState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("FrmLanguage"));
    setWindowTitle(state.text(txt::LanguageWindowTitle));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("Combo1"));
    // Chinese is offered only on a system that started in Chinese.
    m_list->addItem(state.text(shelltxt::EnglishEntry), kEnglish);
    if (state.startLanguage == kChinese)
        m_list->addItem(state.text(shelltxt::ChineseEntry), kChinese);
    // qMax falls back to row 0 (English) when the current language index has no entry, e.g.
    // Chinese on a system that started in English, where findData gives -1.
    m_list->setCurrentIndex(qMax(0, m_list->findData(state.languageIndex)));
    enterMovesOn(m_list);
    auto *ok = button("CommandOK");
    auto *cancel = button("CommandCancel");
    ok->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addWidget(label("Label1", state.text(txt::LanguageLabel)));
    row->addWidget(m_list, 1);
    auto *col = new QVBoxLayout(this);
    col->addLayout(row);
    col->addLayout(buttonRow(ok, cancel));
    setMinimumWidth(twips(4200));
    SetOkCancelCaptions(this, state);
    connect(ok, &QPushButton::clicked, this, &FrmLanguage::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLanguage::ok()
{
    // An entry without valid data leaves the language index untouched, but the window still
    // accepts.
    if (const QVariant chosen = m_list->currentData(); chosen.isValid())
        m_state.languageIndex = chosen.toInt();
    accept();
}

// --- about ---------------------------------------------------------------------------------

QString frmAbout::versionText(int languageIndex)
{
    // The prefix follows the language, and the number comes from the build-time VELTRAMO_VERSION
    // macro.
    return shelltxt::VersionPrefix(languageIndex) + QStringLiteral(VELTRAMO_VERSION);
}

frmAbout::frmAbout(Shell &shell, QWidget *parent) : QDialog(parent), m_shell(shell)
{
    const ProgramState &s = shell.state();
    setObjectName(QStringLiteral("frmAbout"));
    // The About text carries & accelerator markers, which are stripped for the window title.
    setWindowTitle(s.text(shelltxt::About).remove(QLatin1Char('&')));
    auto *title = label("lblTitle", QString::fromLatin1(kProductName));
    QFont big = title->font();
    // The title is 1.6 times the default point size and bold, e.g. 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    auto *version = label("lblVersion", versionText(s.languageIndex));
    auto *ok = button("cmdOK");
    ok->setText(s.text(txt::OkButton));
    ok->setDefault(true);
    QPushButton *sysInfo = nullptr;
    // Any language other than English gets the system information button. In English sysInfo stays
    // null and the row holds OK alone.
    if (s.languageIndex != kEnglish) {
        sysInfo = button("cmdSysInfo");
        sysInfo->setText(s.text(shelltxt::SystemInfo));
        connect(sysInfo, &QPushButton::clicked, this, &frmAbout::systemInfo);
    }
    auto *icon = label("imgIcon", QString());
    icon->setPixmap(applicationIcon().pixmap(QSize(64, 64)));
    auto *names = new QVBoxLayout;
    names->addWidget(title);
    names->addWidget(version);
    auto *head = new QHBoxLayout;
    head->addWidget(icon);
    head->addSpacing(twips(150));
    head->addLayout(names, 1);
    auto *col = new QVBoxLayout(this);
    col->addLayout(head);
    col->addSpacing(twips(300));
    col->addLayout(buttonRow(ok, sysInfo));
    setMinimumWidth(twips(5000));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::systemInfo()
{
    // findExecutable searches the PATH. Both an empty result and a failed detached start show the
    // missing-tool message.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("msinfo32"));
    if (tool.isEmpty() || !QProcess::startDetached(tool, {}))
        m_shell.dialogs().message(this, QString::fromUtf8(shelltxt::SystemInfoMissing), QMessageBox::NoIcon,
                                  QMessageBox::Ok);
}

// --- print selection -----------------------------------------------------------------------

frmPrintSel::frmPrintSel(Shell &shell, QWidget *parent) : QDialog(parent), shell(shell)
{
    const ProgramState &state = shell.state();
    setObjectName(QStringLiteral("frmPrintSel"));
    setWindowTitle(state.text(shelltxt::PrintTitle));

    auto *group = new QGroupBox(state.text(reporttxt::Sections));
    group->setObjectName(QStringLiteral("FrameSections"));
    auto *checks = new QVBoxLayout(group);
    // A box is made only for sections available in the current state. Each starts ticked and is
    // stored under its section in sectionBoxes.
    for (ReportSection section : reportSections()) {
        if (!reportSectionAvailable(state, section))
            continue;
        auto *box = new QCheckBox(reportSectionTitle(state, section));
        // The object name joins a fixed prefix with the section's name, giving each box a distinct
        // name.
        box->setObjectName(QStringLiteral("CheckSection_") + reportSectionName(section));
        box->setChecked(true);
        checks->addWidget(box);
        sectionBoxes.insert(section, box);
    }

    paperList = new QComboBox;
    paperList->setObjectName(QStringLiteral("ComboPaper"));
    // The item data holds the Paper value as an int, which paper() turns back into Paper.
    paperList->addItem(QStringLiteral("A4"), int(Paper::A4));
    paperList->addItem(QStringLiteral("Letter"), int(Paper::Letter));
    enterMovesOn(paperList);
    auto *paperRow = new QHBoxLayout;
    paperRow->addWidget(label("LabelPaper", state.text(reporttxt::Paper)));
    paperRow->addWidget(paperList, 1);

    auto *previewButton = button("CommandPreview");
    previewButton->setText(state.text(reporttxt::Preview));
    auto *printButton = button("CommandPrint");
    printButton->setText(state.text(reporttxt::PrintButton));
    auto *pdfButton = button("CommandSavePdf");
    pdfButton->setText(state.text(reporttxt::SavePdf));
    auto *close = button("CommandClose");
    close->setText(state.text(txt::CloseButton));
    auto *actions = new QHBoxLayout;
    actions->addWidget(previewButton);
    actions->addWidget(printButton);
    actions->addWidget(pdfButton);

    auto *col = new QVBoxLayout(this);
    col->addWidget(group);
    col->addLayout(paperRow);
    col->addLayout(actions);
    col->addStretch(1);
    col->addLayout(buttonRow(close, nullptr));
    setMinimumWidth(twips(4500));
    connect(previewButton, &QPushButton::clicked, this, &frmPrintSel::preview);
    connect(printButton, &QPushButton::clicked, this, &frmPrintSel::print);
    connect(pdfButton, &QPushButton::clicked, this, &frmPrintSel::saveAsPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QList<ReportSection> frmPrintSel::chosenSections() const
{
    QList<ReportSection> chosen;
    // QMap walks its keys in order, so sections come out in ReportSection order, not in the order
    // the boxes were added.
    for (auto it = sectionBoxes.cbegin(); it != sectionBoxes.cend(); ++it)
        if (it.value()->isChecked())
            chosen << it.key();
    return chosen;
}

QString frmPrintSel::reportHtml() const
{
    // The HTML is built again on each call from the state, the boxes as they are ticked now, and
    // the current time. Preview, print and PDF therefore each reflect the choice made at that
    // moment.
    return veltramo::reportHtml(shell.state(), chosenSections(), QDateTime::currentDateTime());
}

Paper frmPrintSel::paper() const { return Paper(paperList->currentData().toInt()); }

void frmPrintSel::preparePrinter(QPrinter &printer) const
{
    // The printer takes the chosen paper's page size and the document's file name as its job name.
    printer.setPageSize(pageSizeOf(paper()));
    printer.setDocName(documentFileName(shell.state().documentPath));
}

void frmPrintSel::preview()
{
    QPrinter printer;
    preparePrinter(printer);
    QPrintPreviewDialog dialog(&printer, this);
    // The report document is built once before exec(). It stays alive for the whole preview, which
    // may ask to repaint several times through the lambda.
    const auto doc = reportDocument(reportHtml());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&doc](QPrinter *p) { doc->print(p); });
    dialog.exec();
}

void frmPrintSel::print()
{
    QPrinter printer;
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    // The report is only built after the user accepts the print dialog; cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        reportDocument(reportHtml())->print(&printer);
}

bool frmPrintSel::saveAsPdf()
{
    const ProgramState &s = shell.state();
    const QFileInfo document(s.documentPath);
    // The suggestion is the document's name with .pdf in its own folder, e.g. a document shop.dat
    // in folder radios gives shop.pdf in the same folder.
    const QString suggested = document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    const QString path =
        shell.dialogs().saveFileName(this, s.text(reporttxt::PdfFilter) + QStringLiteral("|*.pdf"), suggested);
    // An empty path, as from cancelling the file dialog, returns false with no message.
    if (path.isEmpty())
        return false;
    QString reason;
    // writeReportPdf fills reason when it fails; the error notice then shows that reason together
    // with the path.
    if (writeReportPdf(reportHtml(), path, paper(), &reason))
        return true;
    shell.dialogs().notice(this,
                           Notice::error(s.text(reporttxt::PdfFailed), QStringLiteral("%1: %2").arg(path, reason)));
    return false;
}

} // namespace veltramo::ui
