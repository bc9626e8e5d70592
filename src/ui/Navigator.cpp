/*
 * Lists the procedures on offer as a flat tree, one row per procedure, with the procedure's key
 * stored in each row's Qt::UserRole data. A mouse click, Return, Enter or Space turns the current
 * row into openRequested(key). UpdateTreeView rebuilds the rows from the procedure descriptors for
 * the current mode and keeps the selection across the rebuild. The tick or empty box on each row
 * is drawn at any size by a private icon engine, chosen from the image value recorded for the key,
 * where 1 means ticked.
 */
#include "Navigator.h"

#include "app/Nls.h"
#include "procedures/ProcedureRegistry.h"

#include <QHeaderView>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Draws the box (and tick) for whatever size is asked, so the icon is sharp on any screen.
class BoxIconEngine : public QIconEngine {
public:
    explicit BoxIconEngine(bool ticked) : m_ticked(ticked) {}
    // The box is centred in the largest square that fits rect, inset by 12 % of its side. Example:
    // an 18×18 rect gives a 13.68 px box at offset 2.16 with a 1.29 px frame; the pen never goes
    // below 1 px.
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const qreal s = qMin(rect.width(), rect.height());
        const QRectF box(rect.x() + (rect.width() - s) / 2 + s * 0.12,
                         rect.y() + (rect.height() - s) / 2 + s * 0.12, s * 0.76, s * 0.76);
        const QColor frame =
            mode == QIcon::Disabled ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x44, 0x4c, 0x56);
        p->setPen(QPen(frame, qMax<qreal>(1.0, s / 14.0)));
        p->setBrush(Qt::white);
        p->drawRoundedRect(box, s * 0.08, s * 0.08);
        // The tick pen is s/7 wide with a floor of 1.5 px, so at 18 px it is about 2.57 px;
        // disabled rows get greyed colours for both frame and tick.
        if (m_ticked) {
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.20, box.top() + box.height() * 0.55);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.76);
            tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.26);
            const QColor green =
                mode == QIcon::Disabled ? QColor(0x9c, 0xb8, 0xa4) : QColor(0x1e, 0x8e, 0x3e);
            p->setPen(
                QPen(green, qMax<qreal>(1.5, s / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPath(tick);
        }
        p->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // The pixmap is cleared to transparent first, so the row background shows around the
        // rounded box.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // QIcon may copy its engine when the icon is copied, so the clone must carry the ticked state.
    QIconEngine* clone() const override { return new BoxIconEngine(m_ticked); }

private:
    bool m_ticked;
};
} // namespace

QIcon nodeIcon(bool ticked)
{
    return QIcon(new BoxIconEngine(ticked));
}

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setIndentation(4);
    m_tree->setIconSize(QSize(18, 18));
    // The tree's key presses pass through eventFilter before the tree handles them.
    m_tree->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        emit openRequested(item->data(0, Qt::UserRole).toString());
    });
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without a current item the key is left to the tree; otherwise it is consumed, so Enter
        // and Space do only the opening.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space) &&
            m_tree->currentItem()) {
            emit openRequested(selectedKey());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Navigator::UpdateTreeView(bool factoryMode, bool development)
{
    // clear() deletes every row, so the key is taken before it and reselected afterwards if that
    // procedure is still offered.
    const QString selected = selectedKey();
    m_tree->clear();
    for (const ProcedureDescriptor& p : procedureDescriptors()) {
        if (!p.offered(factoryMode, development))
            continue;
        auto* item = new QTreeWidgetItem(m_tree, {KOV::NLSFmt(p.caption)});
        item->setData(0, Qt::UserRole, QString::fromLatin1(p.key));
        // Only image 1 draws a tick; any other value, including a key never set, draws the empty
        // box.
        item->setIcon(0, nodeIcon(nodeImage(QLatin1String(p.key)) == 1));
    }
    if (!selected.isEmpty())
        selectKey(selected);
    // Wide enough for its longest caption in the language in use, so that none is cut short.
    int widest = 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        widest =
            qMax(widest, m_tree->fontMetrics().horizontalAdvance(m_tree->topLevelItem(i)->text(0)));
    // Example: a 150 px caption with a 1 px frame and a 16 px scroll bar needs 150 + 18 + 4 + 2 +
    // 16 + 24 = 214 px, capped at MaximumWidth.
    const int chrome = m_tree->iconSize().width() + m_tree->indentation() +
                       2 * m_tree->frameWidth() +
                       m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    m_tree->setMinimumWidth(qMin(widest + chrome, MaximumWidth));
}

void Navigator::RemoveTreeViewTicks()
{
    // Forgets every recorded image, so rows built by a later rebuild also come back unticked.
    m_images.clear();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setIcon(0, nodeIcon(false));
}

void Navigator::setNodeImage(const QString& key, int image)
{
    // The image is recorded even when no row has this key yet, so a later rebuild can show it.
    m_images.insert(key, image);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == key)
            item->setIcon(0, nodeIcon(image == 1));
    }
}

int Navigator::nodeCount() const
{
    return m_tree->topLevelItemCount();
}

QStringList Navigator::nodeKeys() const
{
    QStringList keys;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        keys << m_tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return keys;
}

QString Navigator::selectedKey() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void Navigator::selectKey(const QString& key)
{
    // A key that matches no row leaves the current row as it was.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            m_tree->setCurrentItem(m_tree->topLevelItem(i));
}
