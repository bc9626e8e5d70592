/*
 * Gives the technician a console for sending single test commands to the radio through a
 * DiagnosticsProcedure: a command is picked by its number or its description, given a parameter
 * where it takes one, and sent, and the procedure's signals fill the sent and response boxes and
 * append to a history that can be saved to a text file. Each editable box has a check run when the
 * focus leaves it for another control of this window. The same checks run before a Send. The
 * selected command is kept as a catalogue slot in m_current, and sends pass through act() so that
 * only one exchange runs at a time. Commands already sent are kept in m_sentCommands, and Up and
 * Down in the number box step through them by m_recallAt.
 */
#include "DiagnosticsForm.h"

#include "app/Nls.h"
#include "app/SafeFile.h"
#include "link/PortErrors.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"
#include "ui/procedures/framework/ProcedureHost.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

// Builds the grid of command, parameter, sent and response rows above the history. It registers a
// leave check for each editable box and connects the procedure's signals so that its output lands
// in those boxes.
DiagnosticsForm::DiagnosticsForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                 QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<DiagnosticsProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    auto label = [this](const char* caption) {
        auto* l = new QLabel(KOV::NLSFmt(caption) + QLatin1Char(':'), inside());
        return l;
    };
    auto box = [this](const char* name) {
        auto* b = new QLineEdit(inside());
        b->setObjectName(QLatin1String(name));
        return b;
    };

    m_number = box("txtCommandNumber");
    // Wide enough for seven digits, which is plenty for a command number or the "*" that
    // fillCatalogue puts there.
    m_number->setMaximumWidth(m_number->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // The filter catches Up and Down here to recall earlier commands.
    m_number->installEventFilter(this);
    m_description = new QComboBox(inside());
    m_description->setObjectName(QStringLiteral("cboCommandDescription"));
    m_description->setEditable(true);
    // Typed text never becomes a new entry, so the list stays exactly the catalogue and
    // resolveDescriptionBox matches against it.
    m_description->setInsertPolicy(QComboBox::NoInsert);
    m_description->setMaxVisibleItems(20);
    m_description->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(label(QT_TRANSLATE_NOOP("KOV", "Command Number")), 0, 0);
    grid->addWidget(m_number, 0, 1, Qt::AlignLeft);
    grid->addWidget(label(QT_TRANSLATE_NOOP("KOV", "Command Description")), 1, 0);
    grid->addWidget(m_description, 1, 1);

    m_prompt = new QLabel(inside());
    m_prompt->setObjectName(QStringLiteral("lblProperty"));
    m_parameter = box("txtProperty");
    m_units = new QLabel(inside());
    m_units->setObjectName(QStringLiteral("lblPropertyUnits"));
    // A command without a parameter hides the row without moving the others.
    for (QWidget* w : std::initializer_list<QWidget*>{m_prompt, m_parameter, m_units}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    // Room for about 24 digits of parameter.
    m_parameter->setMinimumWidth(m_parameter->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                 24);
    auto* parameterRow = new QHBoxLayout;
    parameterRow->addWidget(m_parameter);
    parameterRow->addWidget(m_units);
    parameterRow->addStretch(1);
    grid->addWidget(m_prompt, 2, 0);
    grid->addLayout(parameterRow, 2, 1);

    m_sent = box("txtSentString");
    m_sent->setReadOnly(true); // what was sent, never typed
    m_response = box("txtResponseString");
    m_response->setReadOnly(true);
    grid->addWidget(label(QT_TRANSLATE_NOOP("KOV", "Sent String")), 3, 0);
    grid->addWidget(m_sent, 3, 1);
    grid->addWidget(label(QT_TRANSLATE_NOOP("KOV", "Response String")), 4, 0);
    grid->addWidget(m_response, 4, 1);
    auto* send = new QPushButton(KOV::NLSFmt("Send"), inside());
    send->setObjectName(QStringLiteral("cmdSend"));
    // Send is not a default button, so Enter in a box runs only that box's own returnPressed
    // handler. Send takes focus by Tab only, so a click leaves the focus in the box being edited
    // and focusWidget() in the click handler still names that box.
    send->setAutoDefault(false);
    send->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(send, 3, 2, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* historyBox = new QGroupBox(KOV::NLSFmt("History"), inside());
    historyBox->setObjectName(QStringLiteral("fraHistory"));
    auto* hl = new QVBoxLayout(historyBox);
    m_history = new QPlainTextEdit(historyBox);
    m_history->setObjectName(QStringLiteral("txtHistory"));
    m_history->setReadOnly(true);
    m_history->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_history->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_history->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // At least 14 lines of 80 fixed-width columns, so a typical exchange is readable without
    // scrolling sideways.
    m_history->setMinimumHeight(m_history->fontMetrics().lineSpacing() * 14);
    m_history->setMinimumWidth(m_history->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 80);
    hl->addWidget(m_history);
    auto* saveRow = new QHBoxLayout;
    auto* save = new QPushButton(KOV::NLSFmt("Save…"), historyBox);
    save->setObjectName(QStringLiteral("cmdSaveHistory"));
    save->setAutoDefault(false);
    save->setFocusPolicy(Qt::TabFocus);
    saveRow->addStretch(1);
    saveRow->addWidget(save);
    hl->addLayout(saveRow);
    column->addWidget(historyBox, 1);

    // Each check returns false when the box's text is refused, and eventFilter then puts the focus
    // back in that box.
    checkOnLeaving(m_number, [this] { return resolveNumberBox(); });
    checkOnLeaving(m_description, [this] { return resolveDescriptionBox(); });
    checkOnLeaving(m_parameter, [this] { return checkParameterBox(); });

    // A choice in the list is resolved at once; Enter in the number box resolves the
    // number and sends, Enter in the parameter box sends as typed.
    connect(m_description, &QComboBox::activated, this, [this] { resolveDescriptionBox(); });
    connect(m_description->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { resolveDescriptionBox(); });
    // An unknown number is never followed by the command chosen before it.
    connect(m_number, &QLineEdit::returnPressed, this, [this] {
        if (resolveNumberBox())
            sendCommand();
    });
    connect(m_parameter, &QLineEdit::returnPressed, this, [this] { sendCommand(); });
    connect(send, &QPushButton::clicked, this, [this] {
        // The box being edited is checked first, as moving to the button would.
        QWidget* focus = focusWidget();
        // Because the button does not take the focus, no FocusOut check has run yet, so it is run
        // here by hand. A refusal stops the send.
        if (m_leaveChecks.contains(focus) && !m_leaveChecks.value(focus)())
            return;
        sendCommand();
    });
    connect(save, &QPushButton::clicked, this, &DiagnosticsForm::chooseHistoryFile);

    DiagnosticsProcedure* p = &console();
    // The catalogue is filled each time the procedure enters test, so translations and selection
    // start afresh.
    connect(p, &Procedure::inTestChanged, this, [this](bool inTest) {
        if (inTest)
            fillCatalogue();
    });
    connect(p, &DiagnosticsProcedure::historyAdded, m_history, &QPlainTextEdit::appendPlainText);
    connect(p, &DiagnosticsProcedure::commandSent, this, [this](const QString& line) {
        m_sent->setText(line);
        m_response->setText(KOV::NLSFmt("Waiting for response"));
    });
    connect(p, &DiagnosticsProcedure::replied, m_response, &QLineEdit::setText);
    // The procedure calls this before sending a command it considers dangerous, and sends only on
    // true.
    p->confirm = [this](const TestCommand& command) { return confirmDangerous(command); };
}

// ---------------------------------------------------------------------------------------
// Opening

void DiagnosticsForm::fillCatalogue()
{
    m_description->clear();
    for (const TestCommand* c : catalogue())
        m_description->addItem(KOV::NLSFmt(c->description));
    // selectSlot puts slot 0's number in the box, and the "*" written next replaces it. A Send
    // then has to resolve "*" through readyToSend instead of sending slot 0 unseen.
    selectSlot(0);
    m_number->setText(QStringLiteral("*"));
    // Ready for the first number once the controls are on screen.
    QTimer::singleShot(0, this, [this] {
        if (isInTest()) {
            m_number->setFocus(Qt::OtherFocusReason);
            m_number->selectAll();
        }
    });
}

// ---------------------------------------------------------------------------------------
// Choosing the command

void DiagnosticsForm::selectSlot(int slot)
{
    const TestCommand* c = catalogue().value(slot);
    // A slot with no command leaves the selection as it was.
    if (!c)
        return;
    // A parameter belongs to its command: another command starts with an empty box.
    if (slot != m_current)
        m_parameter->clear();
    m_current = slot;
    m_number->setText(QLatin1String(c->number));
    // An exact match on the translated text. If none is found, findText gives -1 and the combo box
    // shows no selection.
    m_description->setCurrentIndex(
        m_description->findText(KOV::NLSFmt(c->description), Qt::MatchExactly));
    refreshPrompt();
}

bool DiagnosticsForm::resolve(bool byNumber, const QString& text)
{
    const int slot = console().slotWith(byNumber, text);
    // A negative slot means neither the number nor the description named a command.
    if (slot < 0) {
        message(KOV::NLSFmt("The Command is invalid."));
        return false;
    }
    selectSlot(slot);
    return true;
}

bool DiagnosticsForm::resolveNumberBox()
{
    return resolve(true, m_number->text());
}

bool DiagnosticsForm::resolveDescriptionBox()
{
    return resolve(false, m_description->currentText());
}

void DiagnosticsForm::refreshPrompt()
{
    const TestCommand* c = currentCommand();
    const ParamKind kind = c ? c->kind : ParamKind::None;
    // No current command is treated like a command without a parameter.
    if (kind == ParamKind::None) {
        for (QLabel* l : {m_prompt, m_units})
            l->clear();
        m_parameter->clear();
    } else {
        m_prompt->setText(TestCommandCatalogue::promptCaption(kind) + QLatin1Char(':'));
        m_units->setText(TestCommandCatalogue::unitsCaption(kind));
    }
    // The three widgets keep their size when hidden, so the rows below do not shift.
    const bool shown = kind != ParamKind::None;
    m_prompt->setVisible(shown);
    m_parameter->setVisible(shown);
    m_units->setVisible(shown);
}

bool DiagnosticsForm::checkParameterBox()
{
    // Leaving the box empty is allowed; Send asks for a parameter.
    const TestCommand* c = currentCommand();
    // An empty box is let through here so that the user can move on. readyToSend applies the
    // refusal check to the empty text later.
    if (!c || m_parameter->text().trimmed().isEmpty())
        return true;
    const QString refusal = DiagnosticsProcedure::parameterRefusal(*c, m_parameter->text());
    if (!refusal.isEmpty())
        message(refusal);
    return refusal.isEmpty();
}

bool DiagnosticsForm::readyToSend()
{
    // What is typed in the number box is the command that goes, or nothing goes.
    const TestCommand* c = currentCommand();
    // A number typed but not yet resolved differs from the current command's number, so it is
    // resolved first. Failing that, the number box gets the focus back and nothing is sent.
    if (!c || m_number->text() != QLatin1String(c->number)) {
        if (!resolveNumberBox()) {
            m_number->setFocus();
            m_number->selectAll();
            return false;
        }
        c = currentCommand();
    }
    // A command that takes a parameter goes with one that fits it.
    const QString refusal = DiagnosticsProcedure::parameterRefusal(*c, m_parameter->text());
    // An empty refusal means the parameter fits the command.
    if (refusal.isEmpty())
        return true;
    message(refusal);
    m_parameter->setFocus();
    m_parameter->selectAll();
    return false;
}

void DiagnosticsForm::checkOnLeaving(QWidget* box, std::function<bool()> check)
{
    m_leaveChecks.insert(box, std::move(check));
    box->installEventFilter(this);
}

bool DiagnosticsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Up goes to older commands (-1) and Down to newer ones (+1). The key is consumed so the line
    // edit does not see it.
    if (watched == m_number && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            recall(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    // m_checking keeps a check from starting another while it runs, for instance when its message
    // moves the focus. Checks apply only while in test.
    if (event->type() == QEvent::FocusOut && m_leaveChecks.contains(watched) && !m_checking &&
        isInTest()) {
        // Only a move to another control of this window checks the box: not a message box
        // or another window taking the focus, nor the list of the description box opening.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_checking = true;
            const bool ok = m_leaveChecks.value(watched)();
            m_checking = false;
            if (!ok) {
                auto* box = static_cast<QWidget*>(watched);
                // During FocusOut the focus is still moving to the new widget, so taking it back
                // at once would be overridden. The timer runs once the move is done, and it is
                // tied to the box so it is dropped if the box goes away.
                QTimer::singleShot(0, box, [box] {
                    box->window()->activateWindow();
                    box->setFocus(Qt::OtherFocusReason);
                    if (auto* edit = qobject_cast<QLineEdit*>(box))
                        edit->selectAll();
                    else if (auto* combo = qobject_cast<QComboBox*>(box);
                             combo && combo->lineEdit())
                        combo->lineEdit()->selectAll();
                });
            }
        }
    }
    return ProcedureForm::eventFilter(watched, event);
}

void DiagnosticsForm::recall(int step)
{
    if (m_sentCommands.isEmpty())
        return;
    // After a send m_recallAt equals the list's size. With three commands sent, Up gives index 2
    // (the latest) and again 1, while Down at 2 stays at 2.
    m_recallAt = qBound(qsizetype(0), m_recallAt + step, m_sentCommands.size() - 1);
    const auto& [number, parameter] = m_sentCommands.at(m_recallAt);
    // The remembered number is looked up again. One the catalogue no longer holds is skipped
    // without a message.
    const int slot = console().slotWith(true, number);
    if (slot < 0)
        return;
    selectSlot(slot);
    m_parameter->setText(parameter);
    m_number->selectAll();
}

// ---------------------------------------------------------------------------------------
// Sending

QCoro::Task<> DiagnosticsForm::sendCommand()
{
    // One exchange at a time: a second Send waits for the reply to the first, and the boxes
    // are read when it is this one's turn.
    co_await act([this]() -> QCoro::Task<> {
        if (!readyToSend())
            co_return;
        const TestCommand* command = currentCommand();
        // Whatever was typed in the number box, the current command is what goes.
        m_number->setText(QLatin1String(command->number));
        const QString parameter =
            command->kind == ParamKind::None ? QString() : m_parameter->text();
        // A repeat of the last command sent is not stored twice, so Up does not step through
        // duplicates.
        if (m_sentCommands.isEmpty() ||
            m_sentCommands.last() != qMakePair(m_number->text(), parameter))
            m_sentCommands.append({m_number->text(), parameter});
        // Points one past the newest entry, so the first Up recalls the command just sent.
        m_recallAt = m_sentCommands.size();
        co_await console().sendInSequence(command, parameter);
        // Runs after the reply, because sendInSequence is awaited.
        m_number->selectAll(); // ready for another number
    });
}

bool DiagnosticsForm::confirmDangerous(const TestCommand& command)
{
    // Only Yes gives true. No, or closing the box, keeps the command from being sent.
    const bool yes =
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt(command.danger) + QStringLiteral("\n\n") +
                KOV::NLSFmt("Send command %0:s anyway?", {QLatin1String(command.number)}),
            Msg::YesNo | Msg::Exclamation, KOV::NLSFmt(command.description)) == Msg::Yes;
    // The keyboard comes back to the console, whichever window the desktop chose.
    activateWindow();
    return yes;
}

// ---------------------------------------------------------------------------------------
// History

QStringList DiagnosticsForm::history() const
{
    return console().history();
}

bool DiagnosticsForm::saveHistory(const QString& path)
{
    QString error;
    // On failure the procedure fills error with the reason shown to the user.
    if (console().saveHistory(path, &error))
        return true;
    m_ctx.messages.NLSMsgBox(KOV::NLSFmt("The history could not be saved to %0:s: %1:s",
                                         {QDir::toNativeSeparators(path), error}),
                             Msg::OKOnly | Msg::Critical);
    return false;
}

void DiagnosticsForm::chooseHistoryFile()
{
    // The Documents folder is used, or the home folder where there is none, and within it a "KOV
    // Calibration" folder where one exists.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (QDir(folder).exists(QStringLiteral("KOV Calibration")))
        folder = QDir(folder).filePath(QStringLiteral("KOV Calibration"));
    // The name joins the radio's serial number with the time the console was opened, written as
    // yyyyMMdd-HHmmss, so each session gets its own file.
    const QString name = QStringLiteral("diagnostics-%1-%2.txt")
                             .arg(radio().serialNumber,
                                  console().opened().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path =
        QFileDialog::getSaveFileName(this, KOV::NLSFmt("Save History"), QDir(folder).filePath(name),
                                     KOV::NLSFmt("Text Files") + QStringLiteral(" (*.txt);;") +
                                         KOV::NLSFmt("All Files") + QStringLiteral(" (*)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveHistory(path);
}
