#pragma once
// Open and save calibration files with their comment (frmReadSave): a folder, its .ocs
// files, the file name, and beside them the comment and the radio information of the
// file, which travel with it.

#include <QDialog>

struct AppContext;
class QString;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// Loads a calibration file into the working data, asking the technician each question the
// load stops at (a damaged item 0, a wrong calibration sum).  False when it was not loaded
// (the reason has been shown) or the technician said No.
bool loadCalibrationFile(AppContext& ctx, const QString& path);

class ReadSaveDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Open, Save };
    ReadSaveDialog(AppContext& ctx, Mode mode, QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    void selectFile(const QString& name);
    // The OK button: opens or saves; false when the dialog stays open.  A save that fails
    // has shown why and clears the status text.
    bool cmdOK_Click();

    QLineEdit* fileNameBox() const { return m_fileName; }
    QPlainTextEdit* commentBox() const { return m_comments; }
    QPlainTextEdit* radioInfoBox() const { return m_radioInfo; }

signals:
    void statusText(const QString& text);
    void helpRequested(const QString& topic);
    void fileOpened();

private:
    void readComments(const QString& path);
    AppContext& m_ctx;
    Mode m_mode;
    QString m_folder;
    QLineEdit* m_folderBox = nullptr;
    QListWidget* m_files = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPlainTextEdit* m_comments = nullptr;
    QPlainTextEdit* m_radioInfo = nullptr;
};
