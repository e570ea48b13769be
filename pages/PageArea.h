#pragma once

#include <QColor>
#include <QWidget>

class QStackedLayout;

namespace huevane {

// The place of one page in a window. Until the page is there the area shows a
// plain panel in the page's background color. The page's control is put in
// behind that panel, where it draws its first document unseen, and shows when
// the panel is taken away: no empty or black view is ever seen.
class PageArea : public QWidget {
public:
    PageArea(const QColor& background, QWidget* parent);

    // The color of the panel, while it shows.
    void setBackground(const QColor& color);
    QColor background() const;

    // Puts the page's control into the area, behind the panel.
    void putPage(QWidget* control);
    // Takes the panel away: the page shows.
    void uncover();
    bool covered() const;

private:
    QStackedLayout* m_layout;
    QWidget* m_cover;
};

} // namespace huevane
