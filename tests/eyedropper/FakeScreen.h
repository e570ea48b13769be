#pragma once

#include "colorspace/ColorValues.h"
#include "color/QtColors.h"
#include "desktop/ScreenAccess.h"

#include <QImage>
#include <QList>

// A screen of 1024 x 768 pixels whose pixel (x, y) has red x mod 256, green
// y mod 256 and blue 77, with a pointer the test moves; it records every
// rectangle asked for.
struct FakeScreen {
    QPoint pointer{100, 50};
    QList<QRect> captured;

    static huevane::TColor colorAt(QPoint p) {
        return huevane::rgbColor(p.x() % 256, p.y() % 256, 77);
    }

    // Only on a named screen: the access refers to it.
    huevane::ScreenAccess access() & {
        return {[this] { return pointer; }, [] { return QRect(0, 0, 1024, 768); },
                [this](const QRect& rect) {
                    captured << rect;
                    QImage image(rect.size(), QImage::Format_RGB32);
                    for (int y = 0; y < rect.height(); ++y)
                        for (int x = 0; x < rect.width(); ++x)
                            image.setPixelColor(
                                x, y, huevane::toQColor(colorAt(rect.topLeft() + QPoint(x, y))));
                    return image;
                },
                [this](QPoint by) { pointer += by; }};
    }
};
