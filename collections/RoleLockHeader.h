#pragma once

#include <QHeaderView>
#include <QStringList>

namespace huevane {

class RoleLockSet;

// The column header of the palette grid: over each column its short title
// (the model's header text, when it has one) and over each of the nine role
// columns a padlock, closed while the role is locked, which a click locks or frees. It
// follows the lock set, whichever toggle changed it. A press never selects a
// column or sizes one (the grid's own grid lines size them).
class RoleLockHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 18;

    explicit RoleLockHeader(RoleLockSet& locks, QWidget* parent = nullptr);

    // The tooltip of each column's padlock; columns beyond the list have none.
    void setLockTips(const QStringList& tips) { m_tips = tips; }
    QString lockTip(int column) const { return m_tips.value(column); }

    // The role of a column's padlock; -1 for a column without one.
    static int roleOfColumn(int column);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void toggleAt(const QPoint& pos);
    int titleHeight() const;

    RoleLockSet& m_locks;
    QStringList m_tips;
};

} // namespace huevane
