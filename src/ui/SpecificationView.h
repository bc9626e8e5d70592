#pragma once
// The radio Specifications view (frmSpecification): the identity of the radio or file whose
// data is loaded, the current status, and Read Radio.  It sits in the main window's
// working area rather than as a dialog, so the menus stay usable while it is shown.

#include <QWidget>

struct AppContext;
class QLabel;
class QPushButton;

class SpecificationView : public QWidget {
    Q_OBJECT
public:
    explicit SpecificationView(AppContext& ctx, QWidget* parent = nullptr);
    void FillInTheData();
    // The identity of the radio on the port as its test mode reports it; ok false when
    // no radio answered, with problem saying why the port could not be used, if it was that.
    void showRadioOnPort(bool ok, const QString& portName, const QString& problem = QString());
    // Read Radio and Identify, offered only while nothing else has the radio.
    void setRadioCommandsEnabled(bool enabled);

signals:
    void readRadioRequested();
    void identifyRequested();
    void printRequested();
    void helpRequested();
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetString(QLabel* label, const QString& text);
    AppContext& m_ctx;
    QString m_unknown;
    QLabel* m_status = nullptr;
    QLabel* m_productCode = nullptr;
    QLabel* m_band = nullptr;
    QLabel* m_model = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_dbVersion = nullptr;
    QLabel* m_calDBVersion = nullptr;
    QLabel* m_hwVersion = nullptr;
    QLabel* m_swVersion = nullptr;
    QLabel* m_serial = nullptr;
    class RadioOnPortBox* m_port = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_identify = nullptr;
};
