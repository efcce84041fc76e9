/*
 * Turns a content file into one JSON tree with everything it inherits merged in. ReadFile parses a
 * file and Unfold walks its nodes; where a node extends another file, ReadBase calls ReadFile
 * again, so a base is unfolded before anything is laid over it. The node's own members go onto the
 * base first, then its overrides, whose targets FindDescendant looks up by name. An Unfolder
 * serves one call and remembers which files it is inside of.
 */
#include "engine/assets/ContentDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace Engine::ContentDocument {

namespace {

bool IsNamed(const Json& node, const Json& name) {
    return node.is_object() && node.contains("name") && node["name"] == name;
}

/// Objects merge key by key and null removes a key. Children merge by name; other lists are replaced.
void Merge(Json& base, const Json& patch) {
    if (!base.is_object() || !patch.is_object()) {
        base = patch;
        return;
    }
    if (patch.contains("stretch")) {  // A rect that is stretched anew drops the placement that it inherits.
        // Done before the members are merged, so that a position in the patch itself survives.
        for (const char* key : {"pin", "anchorMin", "anchorMax", "position", "size"}) base.erase(key);
    }
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
            base.erase(key);
        } else if (key == "children" && base[key].is_array() && value.is_array()) {
            Json& children = base[key];
            // Only inherited children are searched, so new ones of equal name stay apart: A, B
            // patched with B, C, C becomes A, B, C, C.
            const auto inherited = static_cast<std::ptrdiff_t>(children.size());
            for (const Json& child : value) {
                const auto end = children.begin() + inherited;
                const auto same = std::find_if(children.begin(), end, [&](const Json& other) {
                    return child.contains("name") && IsNamed(other, child["name"]);
                });
                same != end ? Merge(*same, child) : children.push_back(child);
            }
        } else {
            Merge(base[key], value);
        }
    }
}

/// Breadth first, so that the nearest of that name is found.
Json* FindDescendant(Json& root, std::string_view path) {
    // Each part of a path may lie any number of levels below the one before. For Menu/Title the
    // nearest Menu is settled first, and Title is sought only below it.
    const std::size_t slash = path.find('/');
    const Json name = path.substr(0, slash);
    for (std::deque<Json*> open{&root}; !open.empty(); open.pop_front()) {
        Json& node = *open.front();
        if (&node != &root && IsNamed(node, name)) {
            return slash == std::string_view::npos ? &node : FindDescendant(node, path.substr(slash + 1));
        }
        if (!node.contains("children") || !node["children"].is_array()) continue;
        for (Json& child : node["children"]) open.push_back(&child);
    }
    return nullptr;
}

class Unfolder {
public:
    Json ReadFile(const std::string& file) {
        std::string text;
        try {
            text = Files::Read(Application::Current().ContentFolder() / file);
        } catch (const std::system_error& error) {
            throw ContentError(fmt::format("{}: {}", file, error.code().message()));
        }
        const Json document = ParseJson(text, file, true);
        ReadContext context(file, true);
        _reading.push_back(file);
        Json unfolded = Unfold(JsonReader(document, context));
        // Only files still being read count as a cycle, so two children may extend the same file
        // one after the other.
        _reading.pop_back();

        // Asks the document and not the result, which may hold the name of its base.
        if (!document.contains("name")) unfolded["name"] = std::filesystem::path(file).stem().string();
        return unfolded;
    }

    Json Unfold(const JsonReader& node) {
        Json own = Json::object();
        node.ForEachMember([&](const std::string& key, const JsonReader& value) {
            if (key == "children") {
                Json& children = own[key] = Json::array();
                for (std::size_t i = 0; i < value.Size(); ++i) children.push_back(Unfold(value[i]));
            } else if (key != "overrides") {
                // Null values are kept, because Merge needs them to remove inherited keys.
                own[key] = value.Value();
            }
        });
        if (!node.Has("extends") && !node.Has("overrides")) return own;

        Json result = ReadBase(node.Member("extends"));
        // Own members go first, so that overrides can also reach children that this node adds.
        Merge(result, own);
        if (node.Has("overrides")) {
            node.Member("overrides").ForEachMember([&](const std::string& path, const JsonReader& patch) {
                Json* target = FindDescendant(result, path);
                if (target == nullptr) patch.Fail("there is no object of that name to override");
                Merge(*target, Unfold(patch));
            });
        }
        return result;
    }

private:
    Json ReadBase(const JsonReader& reference) {
        const std::string file = FileOf(reference.Text(), ".json");
        if (!Exists(file)) reference.Fail(fmt::format("there is no {}", file));
        // If a extends b and b extends a, the list holds both when a comes up again; without this
        // test the reading would never end.
        if (std::ranges::count(_reading, file) > 0) reference.Fail(fmt::format("{} contains itself", file));
        return ReadFile(file);
    }

    std::vector<std::string> _reading;
};

}  // namespace

std::string FileOf(std::string_view name, std::string_view extension) {
    // Button becomes resources/Button.json, while ui/Button becomes ui/Button.json.
    return fmt::format("{}{}{}", name.find('/') == std::string_view::npos ? "resources/" : "", name, extension);
}

bool Exists(const std::string& file) {
    const std::filesystem::path path(file);
    // An absolute path would replace the content folder when joined to it, and a leading .. would
    // climb out of it. A path like a/../b is refused as well, which matters to the cycle test, as
    // that compares spellings.
    if (path.is_absolute() || path != path.lexically_normal() || *path.begin() == "..") return false;
    std::error_code unreadable;
    return std::filesystem::is_regular_file(Application::Current().ContentFolder() / path, unreadable);
}

Json Read(const std::string& file) { return Unfolder().ReadFile(file); }

Json Unfold(const JsonReader& definition) { return Unfolder().Unfold(definition); }

}  // namespace Engine::ContentDocument
