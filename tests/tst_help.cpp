// The help pages of the four interface languages and the help window that shows them:
// every page is there, is read as HTML and holds every topic the program asks for, and
// the window opens a page at a topic.

#include "ui/HelpWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {
// The help topics the program shows, each an anchor of every page.
const QStringList Topics =
    QStringLiteral("Contents MainWindow Navigator Specifications ReadWriteRadio FrontEndTuning "
                   "ReadSave Print Preferences Identify Procedures BatteryThresholds PABias TCXO "
                   "25Offset MaximumVolumeThreshold RSSIThreshold SquelchThreshold "
                   "ModulationBalance MaximumDeviation PowerControl AdvancedSettings Diagnostics "
                   "DispBand EditSquelch About")
        .split(QLatin1Char(' '));

QString helpFile(const QString& name)
{
    return qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/help/") + name;
}

// The anchor names of a document as the text browser sees them.
QSet<QString> anchorNames(const QTextDocument& doc)
{
    QSet<QString> names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& n : it.fragment().charFormat().anchorNames())
                names.insert(n);
    return names;
}
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void window_data() { pages_data(); }
    void window();
    void missingFile();
};

void TestHelp::pages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word"); // a word of the page for the search
    QTest::newRow("English") << QStringLiteral("QRCAL_EN.html") << QStringLiteral("Auto-Tune");
    QTest::newRow("French") << QStringLiteral("QRCAL_FR.html") << QStringLiteral("curseur");
    QTest::newRow("Spanish") << QStringLiteral("QRCAL_SP.html") << QStringLiteral("deslizante");
    QTest::newRow("Chinese") << QStringLiteral("QRCAL_SC.html") << QStringLiteral("滑块");
}

void TestHelp::pages()
{
    QFETCH(QString, file);
    QFile f(helpFile(file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString html = QString::fromUtf8(f.readAll());
    QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    QVERIFY(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive));

    QTextDocument doc;
    doc.setHtml(html);
    QVERIFY(!doc.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    QVERIFY(doc.characterCount() > 5000);
    const QSet<QString> names = anchorNames(doc);
    for (const QString& topic : Topics)
        QVERIFY2(names.contains(topic), qPrintable(topic));
}

void TestHelp::window()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    HelpWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("frmHelp"));
    auto* browser = w.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
    QVERIFY(browser);
    QVERIFY(w.showTopic(helpFile(file), QString()));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(browser->source().fragment(), QStringLiteral("Contents"));
    for (const QString& topic : Topics) {
        QVERIFY(w.showTopic(helpFile(file), topic));
        QCOMPARE(browser->source().fragment(), topic);
    }
    // The last topic lies far down the page.
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    w.findChild<QPushButton*>(QStringLiteral("cmdContents"))->click();
    QCOMPARE(browser->source().fragment(), QStringLiteral("Contents"));
    w.findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
    QCOMPARE(browser->source().fragment(), Topics.last());

    // The search box finds the word above the current place by wrapping to the top, and
    // Enter finds the next one.
    QTextCursor end = browser->textCursor();
    end.movePosition(QTextCursor::End);
    browser->setTextCursor(end);
    w.focusSearch();
    auto* search = w.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QVERIFY(search);
    QVERIFY(search->hasFocus());
    QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, word, Qt::NoModifier);
    QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
    const int first = browser->textCursor().selectionStart();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
    QVERIFY(browser->textCursor().selectionStart() > first);
}

void TestHelp::missingFile()
{
    HelpWindow w;
    QVERIFY(!w.showTopic(helpFile(QStringLiteral("QRCAL_XX.html")), QStringLiteral("About")));
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
