/*
 * Shows the calibration report as lines in a list and turns those same lines into printed pages, a
 * preview, a PDF or a UTF-8 text file. The constructor fills the list once from CalibrationReport,
 * and reportLines reads it back, so every output carries exactly what the list shows. Printed
 * outputs first go through SetPrinterParameters, which settles m_font, and then through GoPrint,
 * which paginates under a title header with a page-number footer; renderTo chains the two. Save
 * dialogs start in the work folder, and each chosen file updates it.
 */
#include "PrintDialog.h"

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/SafeFile.h"
#include "data/CalibrationReport.h"
#include "radio/AppContext.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Chinese labels need a fixed-pitch font whose wide characters are exactly two columns.
QFont wideCharacterFont()
{
    QFont f(QStringLiteral("Noto Sans Mono CJK SC"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

// A line counts as wide when its display width differs from its character count; a single such
// line anywhere switches the whole report to the wide-character font.
bool hasWideCharacters(const QStringList& lines)
{
    for (const QString& l : lines)
        if (displayWidth(l) != l.size())
            return true;
    return false;
}

// frmPrintOptions: lets the technician pick a font when the printer has no fixed-pitch one.
bool choosePrinterFont(QWidget* parent, QFont* font)
{
    // The font is written on every selection change, not only on OK; the caller passes a copy and
    // keeps it only when this returns true.
    QDialog d(parent);
    d.setObjectName(QStringLiteral("frmPrintOptions"));
    d.setWindowTitle(KOV::NLSFmt("Print Options"));
    auto* layout = new QVBoxLayout(&d);
    auto* text = new QLabel(
        KOV::NLSFmt("Your printer does not have the Courier font installed that is used for "
                    "printing. Please select a font from the list below. Use a nonproportional "
                    "font if possible."),
        &d);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* fonts = new QListWidget(&d);
    fonts->setObjectName(QStringLiteral("lstFonts"));
    // Every installed family is listed, fixed-pitch or not; the text only advises a
    // nonproportional one.
    fonts->addItems(QFontDatabase::families());
    layout->addWidget(fonts);
    auto* buttons = new QDialogButtonBox(&d);
    buttons->addButton(KOV::NLSFmt("&OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdOK"));
    buttons->addButton(KOV::NLSFmt("&Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(fonts, &QListWidget::currentTextChanged, &d,
                     [font](const QString& family) { font->setFamily(family); });
    layout->addWidget(buttons);
    return d.exec() == QDialog::Accepted;
}
} // namespace

PrintDialog::PrintDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(KOV::NLSFmt("Print"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPrintData"));
    // m_font stays the system fixed font here even when the list switches to the wide-character
    // font below; printing settles the font again in SetPrinterParameters.
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_list->setFont(m_font);
    // In the language of the program's texts, dates included.
    m_list->addItems(CalibrationReport(m_ctx.db, m_ctx.radio, m_ctx.source, m_ctx.bands)
                         .lines(QDateTime::currentDateTime(),
                                CalibrationReport::localeOf(QLatin1String(
                                    uiLanguage(m_ctx.settings.uiLanguage()).locale))));
    if (hasWideCharacters(reportLines()))
        m_list->setFont(wideCharacterFont());
    m_list->setMinimumSize(
        QFontMetrics(m_font).horizontalAdvance(QString(84, QLatin1Char(QLatin1Char(0x4D)))), 420);
    layout->addWidget(m_list);

    // The ways out of the report on a row of their own, Help and Close below them: side by
    // side they would not fit an 800-pixel screen in every language.
    auto* actions = new QDialogButtonBox(this);
    auto* buttons = new QDialogButtonBox(this);
    // The slot may be a member pointer or a lambda; connect takes either, with this as the
    // context.
    auto add = [&](QDialogButtonBox* box, const char* caption, const char* name,
                   QDialogButtonBox::ButtonRole role, auto slot) {
        QPushButton* b = box->addButton(KOV::NLSFmt(caption), role);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
    };
    add(actions, QT_TRANSLATE_NOOP("KOV", "&Print..."), "cmdInitiatePrint",
        QDialogButtonBox::ActionRole, &PrintDialog::cmdInitiatePrint_Click);
    add(actions, QT_TRANSLATE_NOOP("KOV", "Print Pre&view..."), "cmdPreview",
        QDialogButtonBox::ActionRole, &PrintDialog::preview);
    add(actions, QT_TRANSLATE_NOOP("KOV", "Save as P&DF..."), "cmdPdf",
        QDialogButtonBox::ActionRole, &PrintDialog::saveAsPdf);
    add(actions, QT_TRANSLATE_NOOP("KOV", "Print to &File..."), "cmdPrintToFile",
        QDialogButtonBox::ActionRole, &PrintDialog::cmdPrintToFile_Click);
    add(buttons, QT_TRANSLATE_NOOP("KOV", "&Help"), "cmdHelp", QDialogButtonBox::HelpRole,
        [this] { emit helpRequested(QStringLiteral("Print")); });
    add(buttons, QT_TRANSLATE_NOOP("KOV", "&Close"), "cmdClose", QDialogButtonBox::RejectRole,
        &QDialog::reject);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { emit helpRequested(QStringLiteral("Print")); });
    layout->addWidget(actions);
    layout->addWidget(buttons);
}

QStringList PrintDialog::reportLines() const
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    return lines;
}

bool PrintDialog::SetPrinterParameters(QPrinter& printer)
{
    // The choice depends on which fonts the system resolves, not on the printer passed in.
    Q_UNUSED(printer);
    // QFontInfo reports the family actually matched, so equality means the wide-character font is
    // installed and not substituted; only then is it used, and only for a report that has wide
    // characters.
    if (hasWideCharacters(reportLines()) &&
        QFontInfo(wideCharacterFont()).family() == wideCharacterFont().family()) {
        m_font = wideCharacterFont();
        return true;
    }
    // Courier, else Courier New, else any fixed-pitch font the system maps them to; only
    // when none of these gives fixed-pitch text is the technician asked to choose.
    for (const char* family : {"Courier", "Courier New"}) {
        QFont f{QString::fromLatin1(family)};
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSize(9);
        if (QFontInfo(f).fixedPitch()) {
            m_font = f;
            return true;
        }
    }
    // This works on a copy of the current m_font, so a cancelled choice leaves m_font unchanged
    // and printing is abandoned.
    QFont f = m_font;
    if (!choosePrinterFont(this, &f))
        return false;
    m_font = f;
    return true;
}

void PrintDialog::GoPrint(QPrinter& printer)
{
    QPainter p(&printer);
    // The printable area is in device pixels at the printer's resolution, the same units as the
    // QFontMetrics built with &printer below.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont title = m_font;
    title.setPointSize(18);
    title.setBold(true);
    QFont body = m_font;
    body.setPointSize(9);
    int pageNumber = 1;
    int y = 0;
    // The title goes on the top line, and the body starts two title heights down, which leaves one
    // blank row.
    auto headerAndStart = [&] {
        p.setFont(title);
        p.drawText(QRect(0, 0, page.width(), QFontMetrics(title, &printer).height()), Qt::AlignLeft,
                   KOV::NLSFmt(StringTable::AppTitle));
        y = QFontMetrics(title, &printer).height() * 2;
        p.setFont(body);
    };
    auto footer = [&] {
        p.setFont(body);
        const QString text = KOV::NLSFmt("Page ") + QString::number(pageNumber);
        p.drawText(QRect(0, page.height() - QFontMetrics(body, &printer).height(), page.width(),
                         QFontMetrics(body, &printer).height()),
                   Qt::AlignRight, text);
    };
    headerAndStart();
    // Worked example: a title height of 50 puts the first line at y=100. A body height of 45 gives
    // a lineHeight of 50, so on a 1000-pixel page bottom is 900. Lines go at 100, 150 … 850,
    // sixteen to a page, and the next line starts a new page. The two line heights kept free at
    // the bottom hold the footer.
    const int lineHeight = QFontMetrics(body, &printer).height() + 5;
    const int bottom = page.height() - 2 * lineHeight;
    for (const QString& line : reportLines()) {
        // The footer is drawn before newPage because it belongs to the page being finished;
        // pageNumber then counts the new page.
        if (y + lineHeight > bottom) {
            footer();
            printer.newPage();
            ++pageNumber;
            headerAndStart();
        }
        // drawText at a point places the baseline, so the ascent is added to put the top of the
        // line at y.
        p.drawText(0, y + QFontMetrics(body, &printer).ascent(), line);
        y += lineHeight;
    }
    // This is the last page's footer; an empty report still gets one page with its header and
    // footer.
    footer();
}

bool PrintDialog::renderTo(QPrinter& printer)
{
    // The font is settled first; when the user cancels the font choice, nothing is painted.
    if (!SetPrinterParameters(printer))
        return false;
    GoPrint(printer);
    return true;
}

void PrintDialog::cmdInitiatePrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Only a printed report closes the window; cancelling the printer dialog or the font choice
    // leaves it open.
    if (dialog.exec() == QDialog::Accepted && renderTo(printer))
        accept();
}

void PrintDialog::preview()
{
    QPrinter printer(QPrinter::HighResolution);
    // The font is settled once before the preview. paintRequested may ask for a repaint several
    // times, and each call reuses m_font without asking again.
    if (!SetPrinterParameters(printer))
        return;
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { GoPrint(*p); });
    dialog.exec();
}

QString PrintDialog::suggestedPath(const char* suffix) const
{
    // Named after the radio and the day, in the technician's one folder.
    const QString serial = m_ctx.radio.serialNumber;
    const QString name =
        (serial.isEmpty() || serial == QLatin1String("Unknown") ? QStringLiteral("calibration")
                                                                : serial) +
        QLatin1Char('-') + QDate::currentDate().toString(Qt::ISODate) + QLatin1String(suffix);
    return QDir(m_ctx.settings.workFolder()).filePath(name);
}

void PrintDialog::saveAsPdf()
{
    const QString path = QFileDialog::getSaveFileName(
        this, KOV::NLSFmt("Save as PDF"), suggestedPath(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The work folder is updated as soon as a path is chosen, before rendering, so the next
    // suggestion uses it even if the font choice is cancelled. The dialog stays open after a PDF.
    m_ctx.settings.setWorkFolder(QFileInfo(path).absolutePath());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    renderTo(printer);
}

bool PrintDialog::writeTextFile(const QString& path) const
{
    QString error;
    // The lines are joined with newlines, with one more newline at the end, encoded as UTF-8 and
    // written through writeFileAtomically. A failure is reported through AppReportError under the
    // cmdPrintToFile name, and false is returned.
    if (!writeFileAtomically(path, reportLines().join(QLatin1Char('\n')).toUtf8() + '\n', &error)) {
        m_ctx.messages.AppReportError({75, error}, QStringLiteral("cmdPrintToFile"));
        return false;
    }
    return true;
}

bool PrintDialog::cmdPrintToFile_Click()
{
    const QString path = QFileDialog::getSaveFileName(
        this, KOV::NLSFmt("Save to file"), suggestedPath(".txt"),
        KOV::NLSFmt("Calibration Data Files") + QStringLiteral(" (*.txt);;") +
            KOV::NLSFmt("All Files") + QStringLiteral(" (*)"));
    if (path.isEmpty())
        return false;
    // The path and folder are remembered before writing, so they are kept even if the write fails.
    m_ctx.settings.AppSaveUserSetting(QStringLiteral("PrintFileName"), path);
    m_ctx.settings.setWorkFolder(QFileInfo(path).absolutePath());
    if (!writeTextFile(path))
        return false;
    // Only a successful write closes the dialog.
    accept();
    return true;
}
