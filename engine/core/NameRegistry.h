#pragma once
// Every name declared through ChildPath, ScenePath, MethodName and
// SignalName, gathered as the program starts, for the name check to list.
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DeclaredName.h"

namespace engine {

class NameRegistry final {
public:
    // A declaration made twice at one place (a header's constant in several
    // files) is kept once.
    static void declare(DeclaredName name);
    // A method or signal name and the classes expected to answer it.
    static void declare_answered(DeclaredName::Kind kind, std::string_view text,
                                 std::initializer_list<std::string_view> classes,
                                 const std::source_location& where);
    static std::vector<const DeclaredName*> all();
    // "engine/core/Node.cpp:12" from a full source location.
    static std::string place(const std::source_location& where);
};

}  // namespace engine
