#pragma once

#include "accessibility/SchemeContrast.h"

#include <QWidget>
#include <array>

class QAction;
class QLabel;

namespace huevane {

class LockToggle;
class RoleLockSet;

// One line for the preview's five text pairs: each shows a sample of the pair,
// its WCAG ratio and grade and its APCA Lc, and is a text of its own for screen
// readers ("Links 3.81:1 fails AA"). Before each cell two padlocks lock the
// pair's text role and its background role in the window's lock set. The words come from caption
// holders (hidden actions with design names), so the language files reach them like any caption.
class ContrastStrip : public QWidget {
    Q_OBJECT
public:
    explicit ContrastStrip(RoleLockSet& locks, QWidget* parent = nullptr);

    // Shows the contrast of these role codes; the same codes again change nothing.
    void showScheme(const SchemeCodes& codes);
    const SchemeCodes& scheme() const { return m_codes; }

    // The cell of a pair, 0 to 4 in table order.
    QLabel* cell(int pair) const { return m_cells[pair]; }
    // The padlocks of a pair's text role and of its background role.
    LockToggle* textLock(int pair) const { return m_textLocks[pair]; }
    LockToggle* backgroundLock(int pair) const { return m_backgroundLocks[pair]; }

    // Names the color-vision mode the pages simulate at the start of the
    // strip; an empty name (normal vision) shows nothing there.
    void showSimulation(const QString& modeName);
    QLabel* simulationLabel() const { return m_simulation; }

signals:
    // A pair's cell was clicked: its menu is asked for at that screen point.
    void pairMenuRequested(int pair, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContrastWords words() const;
    void render();

    QLabel* m_simulation = nullptr;
    std::array<QLabel*, contrastPairCount> m_cells{};
    std::array<LockToggle*, contrastPairCount> m_textLocks{};
    std::array<LockToggle*, contrastPairCount> m_backgroundLocks{};
    std::array<QAction*, contrastPairCount> m_pairNames{};
    QAction* m_fails = nullptr;
    QAction* m_passes = nullptr;
    QAction* m_noResult = nullptr;
    QAction* m_fail = nullptr;
    SchemeCodes m_codes;
};

} // namespace huevane
