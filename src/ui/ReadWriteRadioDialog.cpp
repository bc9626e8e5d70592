/*
 * Modal window that drives one RadioRun, reading or programming the radio, and also serves as its
 * RunObserver: the run reports status, progress and identity through the four overrides. run()
 * shows the window, waits briefly, performs the run and then closes the window with the result.
 * While the run is going, Cancel and the close button only ask the link to cancel, and the window
 * closes when the run has stopped. Before the run starts, Cancel closes the window at once and
 * run() returns false.
 */
#include "ReadWriteRadioDialog.h"

#include "app/Nls.h"
#include "data/CalibrationFiles.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

#include <QCloseEvent>
#include <QCoro/QCoroTimer>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Object name and caption of each identity row, in the order showIdentity fills them; the captions
// are translated when the rows are built.
const char* const Rows[][2] = {
    {"lblProductCode", QT_TRANSLATE_NOOP("KOV", "Product Code")},
    {"lblType", QT_TRANSLATE_NOOP("KOV", "Type")},
    {"lblBand", QT_TRANSLATE_NOOP("KOV", "Band")},
    {"lblModel", QT_TRANSLATE_NOOP("KOV", "Model")},
    {"lblRadioDBVersion", QT_TRANSLATE_NOOP("KOV", "Database Version")},
    {"lblRadioHardwareVersion", QT_TRANSLATE_NOOP("KOV", "Hardware Version")},
    {"lblRadioSWVersion", QT_TRANSLATE_NOOP("KOV", "Firmware Version")},
};
} // namespace

ReadWriteRadioDialog::ReadWriteRadioDialog(AppContext& ctx, SerialLink& link,
                                           RadioRun::Operation operation, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_link(link), m_operation(operation)
{
    setObjectName(QStringLiteral("frmReadWriteRadio"));
    setWindowTitle(operation == RadioRun::Read ? KOV::NLSFmt("Reading Radio")
                                               : KOV::NLSFmt("Programming Radio"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(16);
    // One bold value label per row, showing a dash until the identity is known.
    for (const auto& row : Rows) {
        auto* value = new QLabel(QStringLiteral("—"), this);
        value->setObjectName(QLatin1String(row[0]));
        value->setMinimumWidth(180);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        form->addRow(KOV::NLSFmt(row[1]) + QLatin1Char(':'), value);
        m_values << value;
    }
    layout->addLayout(form);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("proReadRadio"));
    // A range of 0 to 1 at 0 shows an empty bar until setProgressMaximum gives the real count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &ReadWriteRadioDialog::reject);
    layout->addWidget(buttons);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("sbReadRadio"));
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QCoro::Task<bool> ReadWriteRadioDialog::run()
{
    show();
    // The run starts once the window is on screen (timActivateReadWriteRadio).
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    if (m_cancelled) {
        m_link.requestCancel(); // closed before the run began: nothing was done
        co_return false;
    }
    // From here on, reject and closeEvent only request a cancel instead of closing.
    m_running = true;
    RadioRun run(m_link, *this, m_ctx.paths.tempDataFile());
    if (m_operation == RadioRun::Read) {
        m_success = co_await run.read();
    } else {
        // A calibration of another radio, or a radio whose own calibration could not be
        // saved first, is programmed only once the technician has said so; the run then
        // starts again with that answer.
        CalibrationFiles files = m_ctx.calibrationFiles();
        auto withoutBackup = RadioRun::WithoutBackup::Refuse;
        auto otherRadio = RadioRun::OtherRadio::Refuse;
        // Each pass programs with the current permissions. The loop stops on success, when no
        // question is pending, or when the technician says No; otherwise the matching permission
        // turns to Proceed and the run starts again. Example: pass one stops at
        // ProgramWithoutBackup and the answer is Yes; pass two runs with withoutBackup Proceed,
        // and if it then asks about another radio and gets Yes, pass three runs with both set to
        // Proceed.
        for (;;) {
            m_success = co_await run.program({m_ctx.db, files, m_ctx.radio, m_ctx.bands},
                                             m_ctx.backupDir(), withoutBackup, otherRadio);
            const Question question = run.question();
            if (m_success || !question.isPending() || !m_ctx.messages.ask(question))
                break;
            // Any pending question other than ProgramWithoutBackup is treated as the other-radio
            // question.
            if (question.which == RadioRun::ProgramWithoutBackup)
                withoutBackup = RadioRun::WithoutBackup::Proceed;
            else
                otherRadio = RadioRun::OtherRadio::Proceed;
        }
    }
    m_running = false;
    // done closes the window with Accepted or Rejected to match the result.
    done(m_success ? Accepted : Rejected);
    co_return m_success;
}

void ReadWriteRadioDialog::reject()
{
    if (m_running) {
        setStatus(KOV::NLSFmt("Cancelling..."));
        m_link.requestCancel();
        return; // the run closes the window when it has stopped
    }
    // run() reads m_cancelled after its wait and returns false without doing anything.
    m_cancelled = true;
    QDialog::reject();
}

void ReadWriteRadioDialog::closeEvent(QCloseEvent* event)
{
    // A close during a run is refused and turned into a cancel request through reject.
    if (m_running) {
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}

void ReadWriteRadioDialog::setStatus(const QString& text)
{
    m_status->showMessage(text);
}

void ReadWriteRadioDialog::setProgressMaximum(int maximum)
{
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
}

void ReadWriteRadioDialog::setProgress(int value)
{
    m_progress->setValue(value);
}

void ReadWriteRadioDialog::showIdentity(const Identity& identity)
{
    // Same order as Rows; the Type row shows identity.tier.
    const QStringList values = {identity.productCode,    identity.tier,
                                identity.band,           identity.model,
                                identity.dbVersion,      identity.hardwareVersion,
                                identity.firmwareVersion};
    // QStringList::value returns an empty string for an index past its end.
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(values.value(i));
}
