/*
 * Searches a small fixed tree of named nodes by relative references and checks which node is
 * found, or that none is. Tree supplies the functions and the root list through which the search
 * sees the hierarchy, so no scene objects are needed. Results are compared by path, because two
 * nodes are called Body.
 */
#include <deque>

#include "engine/assets/TreeSearch.h"
#include "support/EngineTest.h"

namespace {

struct Node {
    std::string name;
    const Node* parent = nullptr;
    std::vector<const Node*> children;
};

/// Level: Spawners (Aphid: Body; Beetle: Body), Nest (Door); and a second root, Other.
class Tree {
public:
    Tree() {
        Node& level = Add("Level", nullptr);
        Node& spawners = Add("Spawners", &level);
        // Add returns the node it made, so the inner call builds the parent for the outer one.
        Add("Body", &Add("Aphid", &spawners));
        Add("Body", &Add("Beetle", &spawners));
        Add("Door", &Add("Nest", &level));
        Add("Other", nullptr);
    }

    // An unknown path throws, so a mistyped case fails instead of searching from a wrong node.
    const Node& At(std::string_view path) const {
        for (const Node& node : _nodes) {
            if (PathOf(node) == path) return node;
        }
        throw std::out_of_range(std::string(path));
    }
    // Climbs to the root first and appends names on the way back, giving for example
    // "Level/Nest/Door".
    static std::string PathOf(const Node& node) {
        return node.parent != nullptr ? PathOf(*node.parent) + "/" + node.name : node.name;
    }

    static const std::vector<const Node*>& Children(const Node& node) { return node.children; }
    static const Node* Parent(const Node& node) { return node.parent; }
    static std::string_view Name(const Node& node) { return node.name; }
    const std::vector<const Node*>& Roots() const { return _roots; }

private:
    Node& Add(std::string name, Node* parent) {
        Node& node = _nodes.emplace_back(Node{std::move(name), parent, {}});
        (parent != nullptr ? parent->children : _roots).push_back(&node);
        return node;
    }

    // Parents and children are held by pointer; a deque keeps its elements in place when one is
    // added at the end, where a vector could move them.
    std::deque<Node> _nodes;
    std::vector<const Node*> _roots;
};

TEST(TreeSearchTest, AReferenceFindsTheNearestOfItsNameAndNoneWhereTwoAreAsNear) {
    const Tree tree;
    struct Case {
        const char* from;
        const char* reference;
        const char* found;  ///< Null for none.
        // How many equally near matches the search reports; 0 where it must report none.
        std::ptrdiff_t several = 0;
    };
    for (const Case& test : {
             Case{"Level/Spawners/Aphid", "Body", "Level/Spawners/Aphid/Body"},  // its own first
             Case{"Level/Spawners/Aphid", "./Body", "Level/Spawners/Aphid/Body"},
             Case{"Level/Spawners/Aphid", "Beetle", "Level/Spawners/Beetle"},  // then its parent's
             Case{"Level/Spawners/Aphid", "Door", "Level/Nest/Door"},          // then ever wider, depth by depth
             Case{"Level/Spawners/Aphid", "Nest/Door", "Level/Nest/Door"},
             Case{"Level/Spawners/Aphid", "../Beetle/Body", "Level/Spawners/Beetle/Body"},
             Case{"Level/Spawners/Aphid", "Other", "Other"},  // and last among the roots
             Case{"Level/Nest/Door", "Body", nullptr, 2},     // two as near, in a wider circle
             Case{"Level/Spawners", "Body", nullptr, 2},
             Case{"Level/Spawners/Aphid", "Beetle/Door", nullptr},  // a later name only below the one before
             Case{"Level/Spawners/Aphid", "Missing", nullptr},
             Case{"Level/Spawners/Aphid", ".", "Level/Spawners/Aphid"},
             Case{"Level", "..", nullptr},  // above a root
             Case{"Level", "", nullptr},
         }) {
        SCOPED_TRACE(fmt::format("{} from {}", test.reference, test.from));
        // Stays 0 unless the search calls back, so a missing match and a tie are told apart.
        std::ptrdiff_t several = 0;
        const Node* found = Engine::TreeSearch::Find(tree.At(test.from), test.reference, tree,
                                                     [&](std::ptrdiff_t count, std::string_view) { several = count; });
        // A null result is turned into "none", so both sides compare as text.
        EXPECT_EQ(found != nullptr ? Tree::PathOf(*found) : "none", test.found != nullptr ? test.found : "none");
        EXPECT_EQ(several, test.several);
    }
}

}  // namespace
