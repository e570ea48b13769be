#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace huevane {

// Shows an image stretched over the whole widget without smoothing, so each
// image pixel becomes a solid block.
class PixelImage : public QWidget {
    Q_OBJECT
public:
    explicit PixelImage(QWidget* parent = nullptr) : QWidget(parent) {}

    // The widget keeps its own copy.
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

    // Outlines one image pixel (the one the eyedropper will pick); none unless set.
    void setMarkedPixel(std::optional<QPoint> pixel);
    std::optional<QPoint> markedPixel() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    std::optional<QPoint> m_marked;
};

} // namespace huevane
