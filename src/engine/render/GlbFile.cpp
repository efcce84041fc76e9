/*
 * Takes a binary glTF file apart and hands out its numbers as floats. The constructor parses the
 * JSON chunk and keeps a view of the binary chunk that may follow. `Numbers` then goes from an
 * accessor to its buffer view and on to the bytes, which `Unpack` converts by component type.
 * Offsets and lengths from the file pass through `Slice`, which throws before anything beyond the
 * end is read.
 */
#include "engine/render/GlbFile.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;

enum ComponentType { UNSIGNED_BYTE = 5121, UNSIGNED_SHORT = 5123, UNSIGNED_INT = 5125, FLOAT = 5126 };

/// Where an accessor's elements lie.
struct Elements {
    std::string_view bytes;
    std::size_t count;
    std::size_t components;
    std::size_t stride;  ///< 0 if they are packed.
    bool isNormalized;
};

std::string_view Slice(std::string_view bytes, std::size_t offset, std::size_t length) {
    // Compares with what is left instead of adding, as offset + length could wrap around. With 100
    // bytes, offset 90 and length 20, it sees 20 > 10 and throws.
    if (offset > bytes.size() || length > bytes.size() - offset) throw ContentError("data is cut short");
    return bytes.substr(offset, length);
}

/// The content of the chunk at `offset`.
std::string_view Chunk(std::string_view file, std::size_t offset, std::string_view type) {
    const std::string_view header = Slice(file, offset, CHUNK_HEADER_SIZE);
    // The header holds the length in its first 4 bytes and the type in the next 4. Comparing only
    // the start lets "BIN" match although a zero byte follows it.
    if (!header.substr(4).starts_with(type)) throw ContentError("expected a chunk of type " + std::string(type));
    std::uint32_t length = 0;
    // Copied, since the position in the file need not be aligned for an integer. The bytes are
    // little-endian and are taken as they are, so the machine has to be too.
    std::memcpy(&length, header.data(), sizeof(length));
    return Slice(file, offset + CHUNK_HEADER_SIZE, length);
}

std::string_view JsonChunk(std::string_view file) {
    // Checks the magic word and the lowest byte of the version number behind it.
    if (!file.starts_with("glTF\2")) throw ContentError("not a binary glTF 2.0 file");
    return Chunk(file, FILE_HEADER_SIZE, "JSON");
}

std::size_t SizeOr0(const JsonReader& object, std::string_view key) {
    // An absent key counts as 0, which is what glTF means by a missing offset, and by a missing
    // stride: packed.
    return object.Has(key) ? object.Member(key).Integer(0, std::numeric_limits<std::int32_t>::max()) : 0;
}

std::size_t ComponentCount(const JsonReader& type) {
    if (type.Text() == "SCALAR") return 1;
    if (type.Text() == "VEC2") return 2;
    if (type.Text() == "VEC3") return 3;
    if (type.Text() == "VEC4") return 4;
    if (type.Text() == "MAT4") return 16;
    type.Expect("a scalar, a vector or MAT4");
}

template <class Component>
std::vector<float> Unpack(const Elements& elements, std::size_t width) {
    // Without this, `count - 1` below would wrap around.
    if (elements.count == 0) return {};
    const std::size_t size = elements.components * sizeof(Component);
    const std::size_t stride = std::max(elements.stride, size);
    // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at
    // stride 32 take 2 * 32 + 12 = 76 bytes. Checked once here, the loop needs no checks.
    const char* from = Slice(elements.bytes, 0, (elements.count - 1) * stride + size).data();
    // Normalised integers are scaled to end at 1: a byte of 255 becomes 255 / 255.
    const float unit = elements.isNormalized ? 1 / static_cast<float>(std::numeric_limits<Component>::max()) : 1;
    const std::size_t kept = std::min(width, elements.components);

    // The ones are the padding: a colour of three components read at width 4 gets alpha 1. At
    // width 3, the fourth component of a VEC4 is dropped.
    std::vector<float> numbers(elements.count * width, 1);
    for (std::size_t element = 0; element < elements.count; ++element) {
        for (std::size_t i = 0; i < kept; ++i) {
            Component value;
            std::memcpy(&value, from + element * stride + i * sizeof(value), sizeof(value));
            // Matters for floats only; integers pass every time.
            if (!std::isfinite(value)) throw ContentError("a number is not finite");
            numbers[element * width + i] = static_cast<float>(value) * unit;
        }
    }
    return numbers;
}

}  // namespace

// `_root` is built from the document and the context, so both must stay declared before it in the
// class.
GlbFile::GlbFile(std::string_view bytes)
    : _document(std::make_unique<Json>(ParseJson(JsonChunk(bytes), "glTF"))), _root(*_document, _context) {
    const std::size_t jsonEnd = FILE_HEADER_SIZE + CHUNK_HEADER_SIZE + JsonChunk(bytes).size();
    // A file may end after its JSON. `_binary` then stays empty, and any buffer view with a length
    // fails in `Slice`.
    if (jsonEnd < bytes.size()) _binary = Chunk(bytes, jsonEnd, "BIN");
}

GlbFile::~GlbFile() = default;

std::size_t GlbFile::Count(std::string_view list) const { return _root.Has(list) ? _root.Member(list).Size() : 0; }

std::size_t GlbFile::Index(std::string_view list, const JsonReader& index) const {
    // The cast keeps the sum signed: an empty list gives the range 0 to -1, which no index fits.
    return index.Integer(0, static_cast<std::int64_t>(Count(list)) - 1);
}

std::vector<float> GlbFile::Numbers(const JsonReader& accessorIndex, std::size_t width) const {
    const JsonReader accessors = _root.Member("accessors");
    const JsonReader accessor = accessors[Index("accessors", accessorIndex)];
    const JsonReader views = _root.Member("bufferViews");
    const JsonReader view = views[Index("bufferViews", accessor.Member("bufferView"))];

    const std::string_view bytes = Slice(_binary, SizeOr0(view, "byteOffset"), SizeOr0(view, "byteLength"));
    const std::size_t offset = SizeOr0(accessor, "byteOffset");
    // The accessor's offset counts from the start of its view, so its elements may use only the
    // rest of that view, not the whole chunk.
    const Elements elements{Slice(bytes, offset, bytes.size() - offset), SizeOr0(accessor, "count"),
                            ComponentCount(accessor.Member("type")), SizeOr0(view, "byteStride"),
                            accessor.Has("normalized") && accessor.Member("normalized").Bool()};
    // A missing type reads as 0 and ends in the default case, as do signed integers.
    switch (SizeOr0(accessor, "componentType")) {
        case UNSIGNED_BYTE: return Unpack<std::uint8_t>(elements, width);
        case UNSIGNED_SHORT: return Unpack<std::uint16_t>(elements, width);
        case UNSIGNED_INT: return Unpack<std::uint32_t>(elements, width);
        case FLOAT: return Unpack<float>(elements, width);
        default: accessor.Member("componentType").Expect("an unsigned integer type or float");
    }
}

}  // namespace Engine
