/*
 * Keeps only a view of the name, whose text must outlive it, and declares it to NameRegistry.
 */
#include "engine/core/SignalName.h"

#include "engine/core/NameRegistry.h"

namespace engine {

SignalName::SignalName(std::string_view signal, std::initializer_list<std::string_view> emitted_by,
                       std::source_location where)
    : name_(signal) {
    NameRegistry::declare_answered(DeclaredName::Kind::signal, signal, emitted_by, where);
}

}  // namespace engine
