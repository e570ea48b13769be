#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's design values: the sizes and places of its parts and the
// intervals of its timers. The window is built from these, and the benchmarks
// that rebuild parts of it take them from here too.
namespace huevane::design {

// The interface font: the desktop's face at the point size the window was
// drawn for.
constexpr int interfacePointSize = 8;

// Outer bounds of the window at its first start, frame included. The upper
// band is tall enough for five rows of history under the gamma panel and for
// the whole entry column of the color wheel page, the left column wide enough
// for the history's swatch and a whole code beside a scroll bar, the palette
// area for the ten columns of a palette beside one; the window is larger than
// the first design by what these three add.
constexpr QRect windowBounds{284, 111, 636, 585};

// The window at its first start where the screen's free area has room for it
// (a 1280 x 1024 screen has, a 1366 x 768 one too): the color wheel page gets
// its whole width, all four swatch columns without scrolling, and the preview
// page its whole height, with the support banner's band shown beside it, and
// a window manager's frame of up to frameAllowance around them all.
constexpr QSize roomyWindowSize{728, 742};
constexpr QSize frameAllowance{10, 34};

// What the two pages need to show whole: the color wheel page's width (its
// four swatch columns and the color bar under them) and the preview page's
// height.
constexpr int wheelPageWholeWidth = 591;
constexpr int previewPageWholeHeight = 255;

// The splitters' handles, and the sizes the splitters start with.
constexpr int splitterWidth = 5;
constexpr int upperBandHeight = 396;  // Panel1
constexpr int leftColumnWidth = 116;  // Panel6
constexpr int paletteAreaWidth = 356; // Panel4

// The entry column of the color wheel page (the current color, the RGB and HEX
// boxes with their buttons, "Lighten Scheme" and "Darken Scheme"): the least
// size of the page's place, so that every one of them can be reached.
constexpr QSize wheelEntryColumn{141, 392};

// The least size of the preview page's place: its size in the first design,
// in which every one of its roles can be clicked.
constexpr QSize previewLeast{217, 119};

// The left column: the gamma panel at its top left, the history label, and
// the history grid from its top down to the column's foot.
constexpr QPoint historyLabelPos{8, 256};
constexpr int historyGridTop = 272;

// The palette title strip: its label, and its two picture buttons at its right
// end, a gap apart and a gap from the end.
constexpr int paletteTitleHeight = 25;
constexpr QPoint paletteLabelPos{7, 6};
constexpr QSize speedButtonSize{24, 22};
constexpr int speedButtonTop = 2;
constexpr int speedButtonGap = 1;

// The support banner's strip at the foot of the window and its label.
constexpr int bannerHeight = 13;
constexpr int bannerLabelWidth = 533;

// Timers: the sync tick (Timer1), the wheel's refresh after start (Timer2) and
// the preview's colors after start or a language switch (Timer4). The
// banner's timer (Timer3) takes its waits from SupportBanner.
constexpr int syncTickMs = 500;
constexpr int wheelRefreshMs = 500;
constexpr int previewColorsMs = 700;

} // namespace huevane::design
