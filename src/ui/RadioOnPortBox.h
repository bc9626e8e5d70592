#pragma once
// "Radio on the Port": the radio on the bench as its test mode reports it, whatever
// calibration is loaded — never mixed with the identity of the loaded calibration.  Shown
// in the Specifications view and, when that view is closed, in a small window of its own.

#include <QGroupBox>

struct RadioIdentity;
class QLabel;

class RadioOnPortBox : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioOnPortBox(QWidget* parent = nullptr);
    // ok: the radio answered; problem: why the port could not be used, if that was it.
    void showRadio(bool ok, const QString& portName, const QString& problem,
                   const RadioIdentity& radio);

private:
    QLabel* m_status = nullptr;
    QList<QLabel*> m_values;
};
