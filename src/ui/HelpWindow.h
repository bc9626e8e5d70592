#pragma once
// The help window (frmHelp): shows the help page of the interface language at a topic,
// with Back, Forward and Contents and a search box that finds text in the page.  It is
// not modal, so the technician can keep it open beside a procedure window.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows file at topic (an anchor name; empty = "Contents"). False when the file does not exist.
    bool showTopic(const QString& file, const QString& topic);
    void focusSearch(); // puts the cursor in the search box

private:
    void showContents();
    // Finds the search text from the current match (next = false, as the text is typed) or
    // after it (next = true), wrapping to the top of the page.
    void findText(bool next);

    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_notFound = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
};
