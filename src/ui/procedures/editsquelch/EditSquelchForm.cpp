/*
 * Builds a grid of entry boxes, one per row and column of EditSquelchProcedure. Row captions run
 * down the left, bold column headings across the top, and the procedure's Reset action button sits
 * below. Each box is an entry box of ProcedureForm, so a typed value reaches the procedure as it
 * changes, and a value the procedure sets shows in the box. The boxes are also kept in m_boxes in
 * row-major order for boxes().
 */
#include "EditSquelchForm.h"

#include "app/Nls.h"
#include "procedures/editsquelch/EditSquelchProcedure.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EditSquelchForm::EditSquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                 QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<EditSquelchProcedure>(ctx, link), parent)
{
    using Grid = EditSquelchProcedure;
    auto* column = new QVBoxLayout(inside());
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    auto* corner = new QLabel(KOV::NLSFmt("Modulation / Hardware"), inside());
    QFont bold = corner->font();
    bold.setBold(true);
    corner->setFont(bold);
    grid->addWidget(corner, 0, 0);
    // Row 0 holds the headings, so column c of the procedure lands in grid column c + 1 beside the
    // row captions.
    for (int c = 0; c < Grid::Columns; ++c) {
        auto* heading = new QLabel(KOV::NLSFmt(Grid::columnCaption(c)), inside());
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        heading->setWordWrap(true); // long captions of some languages take two lines
        grid->addWidget(heading, 0, c + 1);
    }
    // A box fits six digits, so every box has one fixed width whatever its content.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    for (int r = 0; r < Grid::Rows; ++r) {
        grid->addWidget(new QLabel(KOV::NLSFmt(Grid::rowCaption(r)), inside()), r + 1, 0);
        for (int c = 0; c < Grid::Columns; ++c) {
            // The box's object name is entryName(r, c), which columnOf later turns back into its
            // column.
            ReadingBox* box = addEntryBox(inside(), Grid::entryName(r, c));
            box->setFixedWidth(width);
            box->setAlignment(Qt::AlignRight);
            grid->addWidget(box, r + 1, c + 1, Qt::AlignHCenter);
            m_boxes << box;
        }
    }
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(addActionButton(inside(), QLatin1String(Grid::Reset)));
    column->addLayout(resetRow);
    column->addStretch(1);
}

QString EditSquelchForm::columnOf(const QWidget* box)
{
    // This only works for boxes named by entryName, since the lookup goes through the object name.
    return EditSquelchProcedure::columnOf(box->objectName());
}

void EditSquelchForm::reset()
{
    // Through trigger: an action with a confirmation is performed only while in test and after the
    // technician answers Yes.
    trigger(QLatin1String(EditSquelchProcedure::Reset));
}
