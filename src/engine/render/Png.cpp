/*
 * Encodes a bitmap as PNG bytes in memory with libpng's simplified API, after turning its
 * premultiplied colours back into the straight ones that PNG stores.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <stdexcept>

namespace Engine {

std::string EncodePng(const Bitmap& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != std::size_t{4} * picture.width * picture.height) {
        throw std::invalid_argument("The picture's pixels do not fit its size");
    }
    std::vector<std::uint8_t> straight = picture.pixels;
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        // At 0 the division below would fail, and at 255 the colours are already straight.
        if (alpha == 0 || alpha == 255) continue;
        // Rounds to nearest: a stored 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap
        // catches colours larger than their alpha.
        for (std::size_t c = i; c < i + 3; ++c) straight[c] = std::min((straight[c] * 255 + alpha / 2) / alpha, 255);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the buffer; the write call replaces it with the real length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace Engine
