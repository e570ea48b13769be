#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace huevane {

// An image that a drop or the clipboard offers: a file on this computer, or
// else a picture itself (copied from an image viewer or a web page).
struct OfferedImage {
    QString file;
    QImage picture;
};

// Whether the data offer an image, without decoding a picture.
bool offersImage(const QMimeData* data);

// The image the data offer: the first local file among their addresses,
// otherwise their picture; nothing when they hold neither.
std::optional<OfferedImage> offeredImage(const QMimeData* data);

// The file dialog's filter for the image files Qt's image plugins read:
// "Images (*.bmp *.gif *.jpeg ...)" and, after it, every file.
QString imageFileFilter(const QString& imagesCaption, const QString& allFilesCaption);

// Asks for an image file to open; nothing on Cancel.
std::optional<QString> chooseImageFile(QWidget* parent, const QString& title,
                                       const QString& filter);

// Takes drops of images anywhere on a window, also on controls that take
// drops of their own (the web pages). Each drop is handed over from the event
// loop once the drop itself is done, so that whatever the handler shows
// (a refusal's message) never holds up the program the image came from.
class ImageDrops : public QObject {
    Q_OBJECT
public:
    ImageDrops(QWidget* window, std::function<void(const OfferedImage& image)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void(const OfferedImage& image)> m_dropped;
};

} // namespace huevane
