#pragma once
// The strip that tells the technician where Calibrate All is ("step 3 of 10, TCXO
// Calibration") with its Stop button.  One sits above the main window's working area for
// the pauses between procedures, and one at the top of each procedure window it opens,
// where the technician is looking (the main window is blocked while one is open).

#include <QFrame>

class QLabel;
class QPushButton;

class CalibrateAllBar : public QFrame {
    Q_OBJECT
public:
    explicit CalibrateAllBar(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    // Stop is offered until it has been pressed.
    void setStopEnabled(bool enabled);
    void retranslateUi();

signals:
    void stopRequested();

private:
    QLabel* m_text = nullptr;
    QPushButton* m_stop = nullptr;
};
