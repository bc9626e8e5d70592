/*
 * Shows one ShownMessage as a modal QMessageBox and maps the button pressed back to a Msg answer.
 * The box's parent is the widget given to setParent, otherwise the application's active window.
 * The style is split by Msg::iconOf and Msg::buttonsOf into an icon and a button set, and an
 * unrecognised button set falls back to OK alone.
 */
#include "GuiMessageSink.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

int GuiMessageSink::show(const ShownMessage& message)
{
    QMessageBox box(m_parent ? m_parent : QApplication::activeWindow());
    box.setWindowTitle(message.title.trimmed());
    box.setText(message.prompt.trimmed());
    switch (Msg::iconOf(message.style)) {
    case Msg::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Msg::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Msg::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Msg::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (Msg::buttonsOf(message.style)) {
    case Msg::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Msg::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Msg::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Msg::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // A window manager elides a title wider than its window ("KOV Cal... lication"): a short
    // message gets a box wide enough for its whole title, in a bold title font, with room
    // for the window's own icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        // 140 pixels is left for the window's icon and buttons. A title 300 pixels wide in bold
        // asks for 440.
        const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 140;
        // A zero-height spacer in a new last row that spans every column sets the box's minimum
        // width, capped at 640. This is only done when the box's layout is a grid.
        grid->addItem(new QSpacerItem(qMin(wanted, 640), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    // Save counts as Yes and Discard as No. Any other result, OK included, is answered as Msg::OK.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Msg::Cancel;
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return Msg::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return Msg::No;
    default:
        return Msg::OK;
    }
}
