#pragma once

#include <QIcon>

class QMenu;
class QWidget;

namespace huevane {

// The icons of the palette menu by their image index: 0 move right, 1 move
// left, 2 delete, 3 paste, 4 new palette, 5 copy. 16 x 16, drawn in code.
constexpr int paletteIconCount = 6;
constexpr int paletteIconSize = 16;
QIcon paletteMenuIcon(int index);

// PopupMenu1, the palette grid's context menu: its actions are children of the
// menu, named Copycolor1, Changethiscolor1, Moveright1, Moveleft1, N2 (the
// separator), Setpalette1, NewPalette1 (hidden), Renamethispa1, Deletepalette1.
// The caller connects the actions and runs PopupMenu1Popup before showing it.
QMenu* createPaletteMenu(QWidget* parent);

} // namespace huevane
