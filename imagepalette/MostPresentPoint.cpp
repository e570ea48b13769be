/*
 * Finds, for one color index, the pixel of that color with the most same-colored pixels in the
 * square around it. A summed-area table built in one pass over the rows gives each square's count
 * in constant time, so the whole search is linear in the pixel count.
 */
#include "imagepalette/MostPresentPoint.h"

#include <algorithm>
#include <vector>

namespace huevane {

namespace {
constexpr int windowFraction = 16; // the square reaches a sixteenth of the longer side each way
}

QPoint mostPresentPoint(QSize size, std::span<const int> colorAt, int color) {
    const int width = size.width();
    const int height = size.height();
    // An empty size, or an index list shorter than width times height, gives the same (-1, -1) as
    // an absent color.
    if (width <= 0 || height <= 0 || colorAt.size() < std::size_t(width) * height)
        return {-1, -1};
    // Counts of the color's pixels above and left of each corner, so a square's count
    // takes four look-ups.
    const int stride = width + 1;
    // One extra zero row and column, so entry (y+1, x+1) holds the count in rows 0..y and columns
    // 0..x with no edge tests.
    std::vector<int> counts(std::size_t(stride) * (height + 1), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            counts[(y + 1) * stride + x + 1] =
                counts[y * stride + x + 1] + counts[(y + 1) * stride + x] - counts[y * stride + x] +
                (colorAt[y * width + x] == color ? 1 : 0);
    // For an 800 x 600 picture the reach is 50, so squares are up to 101 pixels wide, clipped at
    // the picture's edges; small pictures still get a reach of 1.
    const int reach = std::max(1, std::max(width, height) / windowFraction);
    QPoint best(-1, -1);
    int bestCount = 0;
    for (int y = 0; y < height; ++y) {
        const int top = std::max(0, y - reach);
        const int bottom = std::min(height, y + reach + 1);
        for (int x = 0; x < width; ++x) {
            if (colorAt[y * width + x] != color)
                continue;
            const int left = std::max(0, x - reach);
            const int right = std::min(width, x + reach + 1);
            const int inSquare = counts[bottom * stride + right] - counts[top * stride + right] -
                                 counts[bottom * stride + left] + counts[top * stride + left];
            // The strict comparison keeps the first pixel in reading order among equals; a
            // matching pixel counts itself, so any one beats the starting 0.
            if (inSquare > bestCount) {
                bestCount = inSquare;
                best = {x, y};
            }
        }
    }
    return best;
}

} // namespace huevane
