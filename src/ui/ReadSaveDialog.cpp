/*
 * Lets the technician pick a folder and an .ocs file in it, shows the comment and radio
 * information kept with that file, and on OK either loads the file into the working data or writes
 * the working data to it. Folder edits and the Folder... button go through setFolder, which
 * rebuilds the list. Picking a list entry goes through selectFile, which copies the name and reads
 * the file's comments with readComments. cmdOK_Click does the work and, only when it succeeds,
 * stores the folder as the work folder and accepts the dialog. In Save mode the radio information
 * is made for the loaded radio and no file's text replaces it.
 */
#include "ReadSaveDialog.h"

#include "app/Nls.h"
#include "data/CalibrationFiles.h"
#include "radio/AppContext.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Both lambdas share one CalibrationFiles copy, so the question the second returns comes from the
// load the first has just tried.
bool loadCalibrationFile(AppContext& ctx, const QString& path)
{
    CalibrationFiles files = ctx.calibrationFiles();
    return ctx.messages.askUntilDone(
        [&](const Answers& answers) {
            return files.MapDataFromFile(path, CalibrationFiles::Origin::File, answers);
        },
        [&] { return files.question(); });
}

ReadSaveDialog::ReadSaveDialog(AppContext& ctx, Mode mode, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_mode(mode)
{
    setObjectName(QStringLiteral("frmReadSave"));
    setWindowTitle(mode == Open ? KOV::NLSFmt("Open file with comment")
                                : KOV::NLSFmt("Save file with comment"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* folderRow = new QHBoxLayout;
    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(QStringLiteral("Dir1"));
    auto* browse = new QPushButton(KOV::NLSFmt("Folder..."), this);
    browse->setObjectName(QStringLiteral("cmdFolder"));
    // Not auto-default, so it does not become the button Enter presses while it has focus.
    browse->setAutoDefault(false);
    folderRow->addWidget(m_folderBox, 1);
    folderRow->addWidget(browse);
    left->addLayout(folderRow);
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    left->addWidget(m_files, 1);
    auto* nameRow = new QFormLayout;
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("txtFileName"));
    nameRow->addRow(KOV::NLSFmt("File name"), m_fileName);
    left->addLayout(nameRow);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    right->addWidget(new QLabel(KOV::NLSFmt("Comments"), this));
    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("txtComments"));
    right->addWidget(m_comments, 1);
    right->addWidget(new QLabel(KOV::NLSFmt("Radio Information"), this));
    m_radioInfo = new QPlainTextEdit(this);
    m_radioInfo->setObjectName(QStringLiteral("txtRadioInfo"));
    m_radioInfo->setFont(fixed);
    // The Radio Information box is at least as wide as 44 'M' characters of the fixed-pitch font.
    m_radioInfo->setMinimumWidth(
        QFontMetrics(fixed).horizontalAdvance(QString(44, QLatin1Char('M'))));
    right->addWidget(m_radioInfo, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(KOV::NLSFmt("&OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdOK"));
    buttons->addButton(KOV::NLSFmt("&Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton* help = buttons->addButton(KOV::NLSFmt("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    // The Help button and the help key both ask for the same "ReadSave" topic.
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("ReadSave")); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { emit helpRequested(QStringLiteral("ReadSave")); });
    // OK goes to cmdOK_Click rather than accept, so the dialog closes only when cmdOK_Click itself
    // accepts.
    connect(buttons, &QDialogButtonBox::accepted, this, &ReadSaveDialog::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(buttons);
    layout->addLayout(right, 1);

    // A cancelled folder picker returns an empty string, and the folder stays as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir =
            QFileDialog::getExistingDirectory(this, KOV::NLSFmt("Folder..."), m_folder);
        if (!dir.isEmpty())
            setFolder(dir);
    });
    // The typed folder is taken as it stands; a folder that does not exist gives an empty list.
    connect(m_folderBox, &QLineEdit::editingFinished, this,
            [this] { setFolder(m_folderBox->text()); });
    connect(m_files, &QListWidget::currentTextChanged, this, &ReadSaveDialog::selectFile);
    // The first click of a double-click has already put the name in the file name box through
    // currentTextChanged. The slot ignores the bool that cmdOK_Click returns.
    connect(m_files, &QListWidget::itemDoubleClicked, this, &ReadSaveDialog::cmdOK_Click);

    const QString start = m_ctx.settings.workFolder();
    // Save proposes the current file's name, or with no current file the radio's serial number
    // plus ".ocs": serial ABC gives "ABC.ocs".
    if (mode == Save) {
        m_fileName->setText(m_ctx.source.currentFile.isEmpty()
                                ? m_ctx.radio.serialNumber + QStringLiteral(".ocs")
                                : QFileInfo(m_ctx.source.currentFile).fileName());
        m_radioInfo->setPlainText(radioInformationText(m_ctx.radio, QDateTime::currentDateTime()));
    }
    // The folder is set after the name, so the comments of the proposed file are read only if it
    // exists in the start folder. In Open mode the name is empty and nothing is read.
    setFolder(start);
    const QString path = QDir(m_folder).filePath(m_fileName->text());
    if (!m_fileName->text().isEmpty() && QFileInfo(path).isFile())
        readComments(path);
}

void ReadSaveDialog::setFolder(const QString& folder)
{
    m_folder = folder;
    m_folderBox->setText(folder);
    // The list's signals are held while it is rebuilt, so selectFile does not run for the list's
    // own changes and the typed name stays.
    m_files->blockSignals(true);
    m_files->clear();
    // Only regular files matching *.ocs are listed, sorted by name without regard to case.
    m_files->addItems(QDir(folder).entryList({QStringLiteral("*.ocs")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase));
    m_files->blockSignals(false);
}

void ReadSaveDialog::readComments(const QString& path)
{
    // In Save mode only the comment is replaced; the radio information made for the loaded radio
    // stays.
    const FileComments c = ReadCommentsFromFile(path);
    m_comments->setPlainText(c.comment);
    if (m_mode == Open)
        m_radioInfo->setPlainText(c.radioInfo);
}

void ReadSaveDialog::selectFile(const QString& name)
{
    // An empty name comes when the list has no current item.
    if (name.isEmpty())
        return;
    if (m_mode == Open)
        m_radioInfo->clear();
    m_comments->clear();
    m_fileName->setText(name);
    readComments(QDir(m_folder).filePath(name));
}

bool ReadSaveDialog::cmdOK_Click()
{
    const QString name = m_fileName->text().trimmed();
    if (name.isEmpty())
        return false;
    const QString path = QDir(m_folder).filePath(name);
    CalibrationFiles files = m_ctx.calibrationFiles();
    if (m_mode == Open) {
        // Opening needs an existing regular file; otherwise the dialog stays open.
        if (!QFileInfo(path).isFile())
            return false;
        emit statusText(KOV::NLSFmt("Opening ") + name + QStringLiteral("..."));
        // currentFile names the new path during the load and is put back if the load fails.
        const QString previousFile = m_ctx.source.currentFile;
        m_ctx.source.currentFile = path;
        if (loadCalibrationFile(m_ctx, path)) {
            WriteCommentsToFile(m_ctx.source, m_comments->toPlainText(),
                                m_radioInfo->toPlainText());
            emit statusText(KOV::NLSFmt("Current File ") + name);
            emit fileOpened();
        } else {
            // The data loaded before stays, and so does its name.
            m_ctx.source.currentFile = previousFile;
            emit statusText(QString());
        }
    } else {
        // The question is asked only when the path already exists, and any answer but Yes keeps
        // the dialog open.
        if (QFileInfo::exists(path) &&
            m_ctx.messages.NLSMsgBox(KOV::NLSFmt("File already exists. Overwrite?"),
                                     Msg::YesNo | Msg::Question) != Msg::Yes)
            return false;
        emit statusText(KOV::NLSFmt("Saving Data..."));
        // The comments are handed over before MapDataToFile writes the file.
        WriteCommentsToFile(m_ctx.source, m_comments->toPlainText(), m_radioInfo->toPlainText());
        if (!files.MapDataToFile(path)) {
            emit statusText(QString()); // the reason has been shown; the dialog stays open
            return false;
        }
        // currentFile changes only after a save that worked.
        m_ctx.source.currentFile = path;
        emit statusText(KOV::NLSFmt("Data Saved to ") + name);
    }
    // The work folder is remembered only after a successful open or save.
    m_ctx.settings.setWorkFolder(m_folder);
    accept();
    return true;
}
