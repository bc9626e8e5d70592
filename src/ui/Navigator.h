#pragma once
// The procedure navigator (frmMain): the calibration procedures as a tree, each with an
// empty box until it has been completed and a tick after.  Which procedures show depends
// on Customer or Factory Mode and on the development flag (see ProcedureRegistry.h).

#include <QMap>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    // The most the navigator takes of the window to show its captions whole.
    static constexpr int MaximumWidth = 320;
    // Rebuilds the tree for the mode (UpdateTreeView); completed ticks are kept.
    void UpdateTreeView(bool factoryMode, bool development);
    // Every node back to "not calibrated" (after a radio has been read).
    void RemoveTreeViewTicks();
    // Image 1: calibrated (tick), 2: not calibrated (empty box).
    void setNodeImage(const QString& key, int image);
    int nodeImage(const QString& key) const { return m_images.value(key, 2); }
    int nodeCount() const;
    QStringList nodeKeys() const;
    QString selectedKey() const;
    void selectKey(const QString& key);
    QTreeWidget* tree() const { return m_tree; }

signals:
    // A node was clicked, or Enter or Space pressed on it.
    void openRequested(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_tree = nullptr;
    QMap<QString, int> m_images;
};

// Crisp node images at any scale: an empty box, or a box with a tick.
QIcon nodeIcon(bool ticked);
