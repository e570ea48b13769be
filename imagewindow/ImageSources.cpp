#include "imagewindow/ImageSources.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace huevane {

namespace {

std::optional<QString> firstLocalFile(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return std::nullopt;
}

} // namespace

bool offersImage(const QMimeData* data) {
    return data && (firstLocalFile(data) || data->hasImage());
}

std::optional<OfferedImage> offeredImage(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    if (const std::optional<QString> file = firstLocalFile(data))
        return OfferedImage{*file, {}};
    if (data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (!picture.isNull())
            return OfferedImage{{}, picture};
    }
    return std::nullopt;
}

QString imageFileFilter(const QString& imagesCaption, const QString& allFilesCaption) {
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(suffix);
    return imagesCaption + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(");;") +
           allFilesCaption + QStringLiteral(" (*)");
}

std::optional<QString> chooseImageFile(QWidget* parent, const QString& title,
                                       const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

ImageDrops::ImageDrops(QWidget* window, std::function<void(const OfferedImage& image)> dropped)
    : QObject(window), m_window(window), m_dropped(std::move(dropped)) {
    // Qt hands a drag to the control under the pointer when that control takes
    // drops, otherwise to the nearest of its parents that does: the window
    // takes them, and the filter on the application sees the drags of the
    // controls that take drops of their own (the web pages) before they do.
    window->setAcceptDrops(true);
    QCoreApplication::instance()->installEventFilter(this);
}

bool ImageDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!offersImage(drop->mimeData()))
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        if (const std::optional<OfferedImage> image = offeredImage(drop->mimeData()))
            QTimer::singleShot(0, this, [this, image = *image] { m_dropped(image); });
    return true;
}

} // namespace huevane
