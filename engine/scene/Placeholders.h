#pragma once
// "{key}" placeholders in the texts of scene data: a scene's values and an
// animation template's entries fill them.
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The key when the whole text is one placeholder ("{size}"), else empty.
std::string whole_placeholder(const std::string& text);
// The text with each "{key}" that `text_of` answers replaced by the answer;
// a placeholder it does not answer (nullopt) is left as it stands.
std::string fill_placeholders(
    const std::string& text,
    const std::function<std::optional<std::string>(const std::string& key)>& text_of);

}  // namespace engine
