/*
 * A non-modal help dialog: a QTextBrowser shows a local help file at an anchor, with a bar of
 * Back, Forward and Contents buttons and a search box. Back and Forward follow the browser's
 * history signals. Typing calls findText(false), while Enter and the FindNext shortcut call
 * findText(true), and the Find shortcut moves focus to the search box. Nothing is loaded until
 * showTopic succeeds, and until then Contents does nothing.
 */
#include "HelpWindow.h"

#include "app/Nls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(KOV::NLSFmt("Help"));
    setModal(false);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    // Each button gets a standard style icon and an object name, and is added to the bar in call
    // order.
    auto button = [&](const QString& caption, const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), caption, this);
        b->setObjectName(QLatin1String(name));
        // Enter in the search box finds the next match; it must not press a button.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    m_back = button(KOV::NLSFmt("Back"), "cmdBack", QStyle::SP_ArrowBack);
    m_forward = button(KOV::NLSFmt("Forward"), "cmdForward", QStyle::SP_ArrowForward);
    QPushButton* contents =
        button(KOV::NLSFmt("Contents"), "cmdContents", QStyle::SP_FileDialogContentsView);
    // Both stay disabled until the browser reports history it can go back or forward through.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    bar->addStretch(1);

    auto* searchLabel = new QLabel(KOV::NLSFmt("Search") + QLatin1Char(':'), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(200);
    searchLabel->setBuddy(m_search);
    m_notFound = new QLabel(KOV::NLSFmt("Text not found."), this);
    m_notFound->setObjectName(QStringLiteral("lblNotFound"));
    // Hidden until a search finds nothing. It sits left of the search label in the bar.
    m_notFound->hide();
    bar->addWidget(m_notFound);
    bar->addWidget(searchLabel);
    bar->addWidget(m_search);
    layout->addLayout(bar);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Links outside the help file open in the desktop's handler rather than in the help view.
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_search, &QLineEdit::textEdited, this, [this] { findText(false); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { findText(true); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &HelpWindow::focusSearch);
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { findText(true); });

    resize(780, 620);
}

bool HelpWindow::showTopic(const QString& file, const QString& topic)
{
    const QFileInfo info(file);
    // A missing file or a folder returns false without showing the window, leaving the message to
    // the caller.
    if (!info.isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // The fragment picks the anchor within the page; an empty topic goes to "Contents".
    url.setFragment(topic.isEmpty() ? QStringLiteral("Contents") : topic);
    m_browser->setSource(url);
    // A "not found" from an earlier search would be stale on the new page.
    m_notFound->hide();
    show();
    // A help window left behind the main window comes to the front.
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
    return true;
}

void HelpWindow::focusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void HelpWindow::showContents()
{
    QUrl url = m_browser->source();
    // With no page loaded yet there is no file to jump within.
    if (url.isEmpty())
        return;
    url.setFragment(QStringLiteral("Contents"));
    m_browser->setSource(url);
}

void HelpWindow::findText(bool next)
{
    const QString text = m_search->text();
    QTextCursor cursor = m_browser->textCursor();
    // An emptied search box drops the highlighted match along with the message.
    if (text.isEmpty()) {
        cursor.clearSelection();
        m_browser->setTextCursor(cursor);
        m_notFound->hide();
        return;
    }
    // The search goes on from the match on screen, else from the top of what is on screen.
    // While typing, the match grows in place; Enter moves on to the next one.
    if (!m_browser->viewport()->rect().intersects(m_browser->cursorRect(cursor)))
        cursor = m_browser->cursorForPosition(QPoint(0, 0));
    else if (!next)
        cursor.setPosition(cursor.selectionStart());
    m_browser->setTextCursor(cursor);
    bool found = m_browser->find(text);
    if (!found) {
        // A search that finds nothing below the cursor is tried once more from the start of the
        // page, before "Text not found." is shown.
        cursor.movePosition(QTextCursor::Start);
        m_browser->setTextCursor(cursor);
        found = m_browser->find(text);
    }
    m_notFound->setVisible(!found);
}
