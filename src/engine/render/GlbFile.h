#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/JsonReader.h"

namespace Engine {

/// The container of a binary glTF file: its JSON, and checked access to its numbers. The bytes must outlive it.
/// Whatever does not fit throws `ContentError`.
class GlbFile {
public:
    explicit GlbFile(std::string_view bytes);
    GlbFile(const GlbFile&) = delete;
    GlbFile& operator=(const GlbFile&) = delete;
    ~GlbFile();

    /// How long one of the file's lists is ("nodes", "meshes" ...); 0 if it has none.
    std::size_t Count(std::string_view list) const;
    /// An index into one of the file's lists.
    std::size_t Index(std::string_view list, const JsonReader& index) const;
    const JsonReader& Root() const { return _root; }

    /// The elements of an accessor, each cut or padded with ones to `width` finite numbers.
    std::vector<float> Numbers(const JsonReader& accessorIndex, std::size_t width) const;

private:
    std::string_view _binary;
    std::unique_ptr<Json> _document;
    ReadContext _context{"glTF", false};
    JsonReader _root;
};

}  // namespace Engine
