#pragma once
// Every member of General written out as text, one "name = value" a line, so
// two runs can be compared for the state they end in.
#include <string>

namespace game {

class General;

class GeneralMembers final {
public:
    // Leaves out `saves_file`: it names the data folder, which differs between
    // runs that are otherwise alike.
    static std::string text(const General& general);
};

}  // namespace game
