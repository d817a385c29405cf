/*
 * Declares the name to the registry on construction; name_ is only a view, so the text must
 * outlive the object.
 */
#include "engine/core/MethodName.h"

namespace engine {

MethodName::MethodName(std::string_view method, std::initializer_list<std::string_view> answered_by,
                       std::source_location where)
    : name_(method) {
    NameRegistry::declare_answered(DeclaredName::Kind::method, method, answered_by, where);
}

}  // namespace engine
