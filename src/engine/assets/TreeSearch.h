#pragma once

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

namespace Engine::TreeSearch {

/// What the search of a name below some objects found: the one at the shallowest depth that has any, or, if that depth
/// has several, how many.
template <class Node>
struct Nearest {
    Node* node = nullptr;
    std::ptrdiff_t count = 0;
};

/// `Tree` tells of its nodes: `Children(node)` and `Roots()`, ranges of node pointers; `Parent(node)`, null at a root;
/// and `Name(node)`.
template <class Node, class Tree, class Range>
Nearest<Node> FindNearest(const Range& top, std::string_view name, const Tree& tree) {
    std::vector<Node*> level(std::ranges::begin(top), std::ranges::end(top));
    const auto isNamed = [&](Node* node) { return tree.Name(*node) == name; };
    while (!level.empty()) {
        const auto count = std::ranges::count_if(level, isNamed);
        if (count > 1) return {nullptr, count};
        if (count == 1) return {*std::ranges::find_if(level, isNamed), 1};
        std::vector<Node*> below;
        for (Node* node : level) std::ranges::copy(tree.Children(*node), std::back_inserter(below));
        level = std::move(below);
    }
    return {};
}

/// The node that a reference written on `from` names, or null: steps apart by "/", ".." for the parent and "." for the
/// node itself. The first name is looked for below `from`, then in ever wider circles below each of its parents, then
/// below the roots, so that a nested template finds its own objects first; each later name below the node before it.
/// Where the shallowest depth has several of a name, `onSeveral(count, name)` is told, which throws or lets the
/// search find nothing. A reference of no name names nothing.
template <class Node, class Tree, class OnSeveral>
Node* Find(Node& from, std::string_view reference, const Tree& tree, const OnSeveral& onSeveral) {
    Node* at = &from;
    bool isFirstStep = true;
    for (const auto part : std::views::split(reference, '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            at = tree.Parent(*at);
        } else if (step != ".") {
            Nearest<Node> found = FindNearest<Node>(tree.Children(*at), step, tree);
            for (Node* scope = at; isFirstStep && found.count == 0 && tree.Parent(*scope) != nullptr;) {
                scope = tree.Parent(*scope);
                found = FindNearest<Node>(tree.Children(*scope), step, tree);
            }
            if (isFirstStep && found.count == 0) found = FindNearest<Node>(tree.Roots(), step, tree);
            if (found.count > 1) {
                onSeveral(found.count, step);
                return nullptr;
            }
            at = found.node;
        }
        if (at == nullptr) return nullptr;
        isFirstStep = false;
    }
    return isFirstStep ? nullptr : at;
}

}  // namespace Engine::TreeSearch
