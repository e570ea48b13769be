/*
 * Builds the palette grid's context menu and draws its icons in code. createPaletteMenu lays out
 * the items from one table, giving each its object name, so PaletteCommands can find the actions
 * by name. It attaches an icon drawn by paletteMenuIcon where the table names one. Each icon index
 * selects one drawing routine, painted on a transparent square of paletteIconSize pixels.
 */
#include "collections/PaletteMenu.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace huevane {

namespace {

// Image indexes of the menu's items.
constexpr int moveRightIcon = 0;
constexpr int moveLeftIcon = 1;
constexpr int deleteIcon = 2;
constexpr int pasteIcon = 3;
constexpr int newPaletteIcon = 4;
constexpr int copyIcon = 5;
// Marks a table item that gets no icon.
constexpr int noIcon = -1;

const QColor outline(0x30, 0x30, 0x30);
const QColor arrowFill(0x2E, 0x7D, 0x32);
const QColor deleteRed(0xC6, 0x28, 0x28);
const QColor paper(0xFF, 0xFF, 0xFF);
const QColor board(0xB0, 0x7A, 0x3C);
const QColor swatch(0xFF, 0xBE, 0x82);

void drawArrow(QPainter& painter, bool right) {
    // The arrow points right. The left arrow is the same path mirrored.
    QPainterPath arrow;
    arrow.moveTo(2, 6);
    arrow.lineTo(8, 6);
    arrow.lineTo(8, 2);
    arrow.lineTo(14, 8);
    arrow.lineTo(8, 14);
    arrow.lineTo(8, 10);
    arrow.lineTo(2, 10);
    arrow.closeSubpath();
    if (!right) {
        // Mirrors across the pixmap's width, so x becomes paletteIconSize minus x.
        painter.translate(paletteIconSize, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(outline);
    painter.setBrush(arrowFill);
    painter.drawPath(arrow);
}

void drawCross(QPainter& painter) {
    painter.setPen(QPen(deleteRed, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void drawSheet(QPainter& painter, const QRectF& sheet) {
    painter.setPen(outline);
    painter.setBrush(paper);
    painter.drawRect(sheet);
}

// A board with a clip on top and a swatch-colored square in front of its lower right corner.
void drawPaste(QPainter& painter) {
    painter.setPen(outline);
    painter.setBrush(board);
    painter.drawRect(QRectF(2.5, 2.5, 9, 12));
    painter.setBrush(paper);
    painter.drawRect(QRectF(5.5, 1.5, 3, 3));
    painter.setBrush(swatch);
    painter.drawRect(QRectF(7.5, 7.5, 7, 7));
}

void drawNewPalette(QPainter& painter) {
    drawSheet(painter, QRectF(2.5, 1.5, 9, 12));
    // A green plus sign overlaps the sheet's lower right corner.
    painter.setPen(QPen(arrowFill, 2));
    painter.drawLine(QPointF(12, 9), QPointF(12, 15));
    painter.drawLine(QPointF(9, 12), QPointF(15, 12));
}

void drawCopy(QPainter& painter) {
    // A white sheet with a swatch-colored sheet drawn over it, offset down and to the right.
    drawSheet(painter, QRectF(1.5, 1.5, 8, 9));
    painter.setBrush(swatch);
    painter.drawRect(QRectF(6.5, 5.5, 8, 9));
}

} // namespace

QIcon paletteMenuIcon(int index) {
    // An index outside the table gives a null icon.
    if (index < 0 || index >= paletteIconCount)
        return {};
    QPixmap pixmap(paletteIconSize, paletteIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case moveRightIcon:
        drawArrow(painter, true);
        break;
    case moveLeftIcon:
        drawArrow(painter, false);
        break;
    case deleteIcon:
        drawCross(painter);
        break;
    case pasteIcon:
        drawPaste(painter);
        break;
    case newPaletteIcon:
        drawNewPalette(painter);
        break;
    case copyIcon:
        drawCopy(painter);
        break;
    }
    // Ends painting before the pixmap is copied into the icon, so the icon gets the finished
    // image.
    painter.end();
    return QIcon(pixmap);
}

QMenu* createPaletteMenu(QWidget* parent) {
    struct Item {
        const char* name;
        const char* caption;
        int icon;
    };
    // The menu in its order; an item without a caption is the separator.
    constexpr std::array<Item, 9> items = {{
        {"Copycolor1", "Copy color", copyIcon},
        {"Changethiscolor1", "Paste color", pasteIcon},
        {"Moveright1", "Move right", moveRightIcon},
        {"Moveleft1", "Move left", moveLeftIcon},
        {"N2", nullptr, noIcon},
        {"Setpalette1", "Send palette to preview", noIcon},
        {"NewPalette1", "New palette", newPaletteIcon},
        {"Renamethispa1", "Rename palette", noIcon},
        {"Deletepalette1", "Delete palette", deleteIcon},
    }};

    // The menu belongs to parent, and its actions belong to the menu.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    for (const Item& item : items) {
        // A separator also gets an object name, here N2.
        QAction* action = item.caption ? menu->addAction(QString::fromLatin1(item.caption))
                                       : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.icon != noIcon)
            action->setIcon(paletteMenuIcon(item.icon));
    }
    // The item stays in the menu but is hidden from the user.
    menu->findChild<QAction*>(QStringLiteral("NewPalette1"))->setVisible(false);
    return menu;
}

} // namespace huevane
