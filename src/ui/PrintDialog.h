#pragma once
// The calibration report window (frmPrint): the report lines in a fixed-pitch list, and
// printing them (with the printer dialog), a print preview, a PDF, or a text file.

#include <QDialog>

struct AppContext;
class QListWidget;
class QPrinter;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(AppContext& ctx, QWidget* parent = nullptr);
    QStringList reportLines() const;

    void cmdInitiatePrint_Click();
    void preview();
    void saveAsPdf();
    // Asks for a file and writes the report lines to it; false when nothing was written.
    bool cmdPrintToFile_Click();
    // Prints the report on printer (after choosing its font); false when cancelled.
    bool renderTo(QPrinter& printer);
    // Writes the report lines to path, one line each.
    bool writeTextFile(const QString& path) const;

signals:
    void helpRequested(const QString& topic);

private:
    // Where a report or PDF is offered to go: <serial>-<date><suffix> in the work folder.
    QString suggestedPath(const char* suffix) const;
    // The report's fixed-pitch font on this printer; false when the user cancelled the
    // choice of another font.
    bool SetPrinterParameters(QPrinter& printer);
    void GoPrint(QPrinter& printer);
    AppContext& m_ctx;
    QListWidget* m_list = nullptr;
    QFont m_font;
};
