#pragma once
// A scene file worked out once: the classes, names, groups, property values,
// overrides and connections of its nodes, in the order a build from the file
// applies them, with every instance's values filled in. Building from it makes
// the same nodes as building from the file, without reading JSON, converting
// values or checking names again: a scene instanced on every hit (a damage
// number) costs only its nodes. Only a file that built without a fault gets one.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Variant.h"

namespace engine {

class ClassInfo;
class Node;
struct PropertyInfo;

class ScenePlan final {
public:
    using Props = std::vector<std::pair<const PropertyInfo*, Variant>>;
    struct Override {
        std::string path;
        Props props;
    };
    struct Connection {
        std::string from, to, signal, method;
        VariantList binds;
        bool one_shot = false;
    };
    struct Step {
        // Made from its class, or built as the root of a scene it instances.
        const ClassInfo* type = nullptr;
        std::unique_ptr<ScenePlan> instance;
        std::string name;  // empty: the node keeps the name it was made with
        std::vector<std::string> groups;
        Props props;
        std::vector<Step> children;
        std::vector<Override> overrides;
        std::vector<Connection> connections;
    };

    Step root;
    // The file's stem names a root that names itself not.
    bool named_by_stem = false;
    std::string stem;
    std::string scene_file;

    std::unique_ptr<Node> build() const;
    // Wires a connection of a node's file: the target's method gets the
    // signal's values, then the binds. Nothing when a name does not resolve.
    static void connect(Node& holder, const Connection& c);

private:
    static std::unique_ptr<Node> build(const Step& step);
};

}  // namespace engine
