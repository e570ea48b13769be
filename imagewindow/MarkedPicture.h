#pragma once

#include "colorspace/Rgb.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QWidget>
#include <vector>

namespace huevane {

// Where a picture shows in an area: as large as fits without changing its
// shape, centered.
QRectF fittedPictureRect(QSize picture, QSize area);

// The middle of a picture's pixel where the picture shows in `shown`.
QPointF shownPixelCenter(QPoint pixel, QSize picture, const QRectF& shown);

// One mark on the picture: the color and the pixel where it is most present.
struct PictureMark {
    Rgb8 color;
    QPoint pixel;
};

// Shows a picture as large as the widget allows, and over it a round mark in
// each color at its pixel, numbered by its rank (1 for the first mark).
class MarkedPicture : public QWidget {
    Q_OBJECT
public:
    explicit MarkedPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setMarks(std::vector<PictureMark> marks);

    const QImage& picture() const { return m_picture; }
    const std::vector<PictureMark>& marks() const { return m_marks; }
    // The middle of a mark in the widget, as it is painted now.
    QPointF markCenter(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    std::vector<PictureMark> m_marks;
};

} // namespace huevane
