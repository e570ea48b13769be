#include "desktop/X11Screen.h"

#include "desktop/X11Connection.h"
#include "support/Error.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace huevane {

namespace {

constexpr int pixelBits = 32;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Whether the server hands out the root window's pixels as 32-bit words with
// the lowest byte first (blue, green, red, unused): then they are QImage's RGB32.
bool rgb32Pixels(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        (screen->root_depth != 24 && screen->root_depth != 32))
        return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen->root_depth)
            return it.data->bits_per_pixel == pixelBits && it.data->scanline_pad == pixelBits;
    return false;
}

QImage captureRoot(xcb_connection_t* connection, xcb_window_t root, const QRect& rect) {
    const ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(rect.x()),
                      qint16(rect.y()), quint16(rect.width()), quint16(rect.height()), ~0u),
        nullptr));
    const qsizetype bytes = qsizetype(rect.width()) * rect.height() * 4;
    if (!reply || xcb_get_image_data_length(reply.get()) < bytes)
        throw Error(QStringLiteral("The screen cannot be read"));
    QImage image(rect.size(), QImage::Format_RGB32);
    const auto* words = reinterpret_cast<const quint32*>(xcb_get_image_data(reply.get()));
    for (int y = 0; y < rect.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            line[x] = 0xff000000u | words[qsizetype(y) * rect.width() + x];
    }
    return image;
}

} // namespace

std::optional<ScreenAccess> x11ScreenAccess() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen || !rgb32Pixels(setup, screen))
        return std::nullopt;
    const xcb_window_t root = screen->root;
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    return ScreenAccess{
        [connection, root] {
            const ReplyPtr<xcb_query_pointer_reply_t> pointer(
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
            if (!pointer)
                throw Error(QStringLiteral("The pointer cannot be read"));
            return QPoint(pointer->root_x, pointer->root_y);
        },
        [whole] { return whole; },
        [connection, root](const QRect& rect) { return captureRoot(connection, root, rect); },
        [connection](QPoint by) {
            // Without a destination window the move is relative.
            xcb_warp_pointer(connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, qint16(by.x()),
                             qint16(by.y()));
            xcb_flush(connection);
        }};
}

} // namespace huevane
