/*
 * Builds the Specifications view: a status line, a Radio box of identity labels for the loaded
 * data, the RadioOnPortBox for the radio on the port, and buttons that only emit signals for the
 * owner to act on. FillInTheData refills the status and the Radio box from
 * m_ctx.source.currentStatus and m_ctx.radio. showRadioOnPort hands m_ctx.portRadio to the box, so
 * the two identities stay apart. Any empty value shows as the translated "Unknown".
 */
#include "SpecificationView.h"

#include "RadioOnPortBox.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "radio/AppContext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

SpecificationView::SpecificationView(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmSpecification"));
    // Translated once, when the view is built.
    m_unknown = KOV::NLSFmt("Unknown");
    auto* layout = new QVBoxLayout(this);

    auto* statusRow = new QFormLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblCurrentStatus"));
    m_status->setWordWrap(true);
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    statusRow->addRow(KOV::NLSFmt("Current Status") + QLatin1Char(':'), m_status);
    layout->addLayout(statusRow);

    // The identities scroll when they do not fit (a small screen, a language with taller
    // letters); the status above and the buttons below them always show.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrSpecification"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* boxes = new QWidget(scroller);
    auto* boxesLayout = new QVBoxLayout(boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    scroller->setWidget(boxes);
    auto* frame = new QGroupBox(KOV::NLSFmt("Radio"), boxes);
    frame->setObjectName(QStringLiteral("fraRadio"));
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(4);
    // Each identity value is a bold label that starts at Unknown and can be selected with the
    // mouse so it can be copied. The lambda holds form and frame by reference and is used only
    // inside the constructor.
    auto value = [&](const char* caption, const char* name) {
        auto* l = new QLabel(m_unknown, frame);
        l->setObjectName(QLatin1String(name));
        l->setFont(bold);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(KOV::NLSFmt(caption) + QLatin1Char(':'), l);
        return l;
    };
    m_productCode = value(QT_TRANSLATE_NOOP("KOV", "Product Code"), "lblProductCode");
    m_band = value(QT_TRANSLATE_NOOP("KOV", "Band"), "lblBand");
    m_model = value(QT_TRANSLATE_NOOP("KOV", "Model"), "lblModel");
    m_type = value(QT_TRANSLATE_NOOP("KOV", "Type"), "lblType");
    m_dbVersion = value(QT_TRANSLATE_NOOP("KOV", "Database Version"), "lblDbVersion");
    m_calDBVersion =
        value(QT_TRANSLATE_NOOP("KOV", "Calibration Database Version"), "lblCalDBVersion");
    m_hwVersion = value(QT_TRANSLATE_NOOP("KOV", "Hardware Version"), "lblHWVersion");
    m_swVersion = value(QT_TRANSLATE_NOOP("KOV", "Firmware Version"), "lblSwVersion");
    m_serial = value(QT_TRANSLATE_NOOP("KOV", "Radio Serial Number"), "lblRadioSerialNumber");
    boxesLayout->addWidget(frame);

    // The radio on the bench as its test mode reports it, whatever data is loaded.
    m_port = new RadioOnPortBox(boxes);
    boxesLayout->addWidget(m_port);
    boxesLayout->addStretch(1);
    layout->addWidget(scroller, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(KOV::NLSFmt(caption), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* read = button(QT_TRANSLATE_NOOP("KOV", "Read Radio"), "cmdReadRadio");
    QPushButton* identify = button(QT_TRANSLATE_NOOP("KOV", "&Identify Radio"), "cmdIdentifyRadio");
    QPushButton* print = button(QT_TRANSLATE_NOOP("KOV", "&Print"), "cmdPrint");
    QPushButton* cancel = button(QT_TRANSLATE_NOOP("KOV", "&Cancel"), "cmdCancel");
    QPushButton* help = button(QT_TRANSLATE_NOOP("KOV", "&Help"), "cmdHelp");
    // The buttons do nothing themselves; the owner acts on the signals.
    connect(read, &QPushButton::clicked, this, &SpecificationView::readRadioRequested);
    connect(identify, &QPushButton::clicked, this, &SpecificationView::identifyRequested);
    connect(print, &QPushButton::clicked, this, &SpecificationView::printRequested);
    connect(cancel, &QPushButton::clicked, this, &SpecificationView::cancelled);
    connect(help, &QPushButton::clicked, this, &SpecificationView::helpRequested);
    m_read = read;
    m_identify = identify;
    buttons->addWidget(read);
    buttons->addWidget(identify);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Focus given to the view goes to Read Radio.
    setFocusProxy(read);
}

void SpecificationView::showRadioOnPort(bool ok, const QString& portName, const QString& problem)
{
    m_port->showRadio(ok, portName, problem, m_ctx.portRadio);
}

// Only Read Radio and Identify change; Print, Cancel and Help stay enabled.
void SpecificationView::setRadioCommandsEnabled(bool enabled)
{
    m_read->setEnabled(enabled);
    m_identify->setEnabled(enabled);
}

void SpecificationView::keyPressEvent(QKeyEvent* event)
{
    // Escape emits cancelled, as the Cancel button does; every other key goes to QWidget.
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SpecificationView::SetString(QLabel* label, const QString& text)
{
    // An empty value shows as Unknown.
    label->setText(text.isEmpty() ? m_unknown : text);
}

void SpecificationView::FillInTheData()
{
    // Every label goes back to Unknown first, so values from an earlier fill do not linger when
    // this status fills fewer of them.
    for (QLabel* l : {m_status, m_productCode, m_band, m_model, m_type, m_dbVersion, m_calDBVersion,
                      m_hwVersion, m_swVersion, m_serial})
        l->setText(m_unknown);
    // Clears the red colour left by an earlier incompatible-database fill.
    m_status->setStyleSheet(QString());
    const QString status = m_ctx.source.currentStatus;
    // With no status, every label stays Unknown.
    if (status.isEmpty())
        return;
    // The status is stored as an untranslated key: it is translated for display, and the
    // comparisons below use the key.
    SetString(m_status, KOV::NLSFmt(status));
    // Default data is not a radio: only the status shows.
    if (status == QLatin1String("Default data successfully read"))
        return;
    const RadioIdentity& r = m_ctx.radio;
    SetString(m_dbVersion, r.dbVersion);
    SetString(m_calDBVersion, r.calDBVersion);
    SetString(m_hwVersion, r.hardwareVersion);
    SetString(m_swVersion, r.firmwareVersion);
    SetString(m_serial, r.serialNumber);
    SetString(m_band, r.band);
    // A band that is not empty is replaced by its translated description.
    if (!r.band.isEmpty())
        m_band->setText(KOV::NLSFmt(BandDescription(r.band)));
    SetString(m_productCode, r.identCode);
    // Model and tier were derived from the product code when it was loaded.
    if (status != QLatin1String("DOS file successfully read - Calibration data only") &&
        r.model > 0) {
        SetString(m_model, AppGetRadioModel(r.model));
        SetString(m_type, KOV::NLSFmt(AppGetRadioTier(r.tier)));
    }
    // A calibration database version whose number is above 103 turns the status into a red error:
    // 104 shows it and 103 does not. The other fields keep their values.
    if (!r.calDBVersion.isEmpty() && calDBVersionNumber(r.calDBVersion) > 103) {
        m_status->setStyleSheet(QStringLiteral("color: #c0392b;"));
        m_status->setText(KOV::NLSFmt("Error - Incompatible calibration database."));
    }
}
