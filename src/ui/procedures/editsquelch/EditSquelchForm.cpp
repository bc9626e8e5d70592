#include "EditSquelchForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "radio/AppContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The property that binds a box to its column of the table.
const char* const ColumnProperty = "DataField";

// The grid's rows (modulation / hardware bandwidth) and columns, as the window shows them.
struct GridRow {
    const char* name;
    const char* caption;
    const char* prefix;
};
const GridRow GridRows[] = {
    {"txtWN", QT_TRANSLATE_NOOP("KOV", "Wide / Narrow"), "WidNar"},
    {"txtMN", QT_TRANSLATE_NOOP("KOV", "Medium / Narrow"), "MedNar"},
    {"txtNN", QT_TRANSLATE_NOOP("KOV", "Narrow / Narrow"), "NarNar"},
    {"txtWW", QT_TRANSLATE_NOOP("KOV", "Wide / Wide"), "WidWid"},
    {"txtMW", QT_TRANSLATE_NOOP("KOV", "Medium / Wide"), "MedWid"},
};
const char* const GridColumns[][2] = {
    {QT_TRANSLATE_NOOP("KOV", "Max Open"), "MaxOpen"},
    {QT_TRANSLATE_NOOP("KOV", "Min Open New"), "MinOpenNew"},
    {QT_TRANSLATE_NOOP("KOV", "Min Open Old"), "MinOpenOld"},
    {QT_TRANSLATE_NOOP("KOV", "Max Close"), "MaxClose"},
    {QT_TRANSLATE_NOOP("KOV", "Min Close New"), "MinCloseNew"},
    {QT_TRANSLATE_NOOP("KOV", "Min Close Old"), "MinCloseOld"},
};

// A squelch limit is a whole number the threshold slider can take.
bool isLimit(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 0 && v <= 255;
}
} // namespace

ProcedureInfo EditSquelchForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("EditSquelch");
    info.title = QT_TRANSLATE_NOOP("KOV", "Edit Squelch Values");
    info.usesRadio = false;
    info.marksNode = false;
    return info;
}

EditSquelchForm::EditSquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                 QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    auto* corner = new QLabel(KOV::NLSFmt("Modulation / Hardware"), inside());
    QFont bold = corner->font();
    bold.setBold(true);
    corner->setFont(bold);
    grid->addWidget(corner, 0, 0);
    for (int c = 0; c < 6; ++c) {
        auto* heading = new QLabel(KOV::NLSFmt(GridColumns[c][0]), inside());
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        heading->setWordWrap(true); // long captions of some languages take two lines
        grid->addWidget(heading, 0, c + 1);
    }
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(KOV::NLSFmt(GridRows[r].caption), inside()), r + 1, 0);
        for (int c = 0; c < 6; ++c) {
            ReadingBox* box = addReadingBox(
                inside(), QLatin1String(GridRows[r].name) + QString::number(c), isLimit, [this] {
                    message(KOV::NLSFmt("Please enter a value between %0:s and %1:s",
                                        {QStringLiteral("0"), QStringLiteral("255")}));
                });
            box->setRangeHint(QStringLiteral("0 – 255"));
            box->setProperty(ColumnProperty,
                             QLatin1String(GridRows[r].prefix) + QLatin1String(GridColumns[c][1]));
            box->setFixedWidth(width);
            box->setAlignment(Qt::AlignRight);
            grid->addWidget(box, r + 1, c + 1, Qt::AlignHCenter);
            m_boxes << box;
        }
    }
    auto* resetRow = new QHBoxLayout;
    auto* reset = new QPushButton(KOV::NLSFmt("Reset to Original Settings"), inside());
    reset->setObjectName(QStringLiteral("cmdReset"));
    reset->setAutoDefault(false);
    reset->setFocusPolicy(Qt::TabFocus);
    connect(reset, &QPushButton::clicked, this, &EditSquelchForm::reset);
    resetRow->addStretch(1);
    resetRow->addWidget(reset);
    column->addLayout(resetRow);
    column->addStretch(1);

    // Cancel stores nothing; the limits in use are read again all the same.
    connect(this, &ProcedureForm::ended, this, [this] {
        if (!m_saved)
            reloadLimits();
    });
}

QString EditSquelchForm::columnOf(const QWidget* box)
{
    return box->property(ColumnProperty).toString();
}

QCoro::Task<ProcedureForm::Setup> EditSquelchForm::setupProcedure()
{
    fillFrom(false);
    co_return Setup::Ready;
}

bool EditSquelchForm::fillFrom(bool original)
{
    const auto row = m_ctx.db.squelchRow(original);
    if (!row) {
        m_ctx.messages.AppReportError(
            {3021, original ? QStringLiteral("OriginalSquelchData has no row")
                            : QStringLiteral("EditSquelchData has no row")},
            original ? QStringLiteral("cmdReset_Click") : QStringLiteral("Form_Load"));
        return false;
    }
    for (ReadingBox* box : m_boxes)
        if (const QString column = columnOf(box); !column.isEmpty())
            box->setText(row->value(column).toString());
    return true;
}

void EditSquelchForm::reset()
{
    if (!isInTest())
        return;
    if (m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("This action will cause all changes to be lost. Continue?"),
            Msg::YesNo | Msg::Information) == Msg::No)
        return;
    fillFrom(true);
}

QCoro::Task<bool> EditSquelchForm::storeResults()
{
    QMap<QString, QString> values;
    for (ReadingBox* box : m_boxes)
        if (const QString column = columnOf(box); !column.isEmpty())
            values.insert(column, QString::number(box->text().trimmed().toInt()));
    if (!m_ctx.db.saveSquelchRow(values, QStringLiteral("cmdOk_Click")))
        co_return false; // reported; the window stays open and the table as it was
    m_saved = true;
    reloadLimits();
    co_return true;
}

void EditSquelchForm::reloadLimits()
{
    m_ctx.bands.LoadMaxMinSquelchThresholds(m_ctx.db, &m_ctx.messages);
}
