#pragma once
// Decodes the typed-value file format (see ValueFormat.h) one value at a time.
// Past the end, and from the first damaged value on, every value is missing.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Variant.h"

namespace engine {

class ValueReader final {
public:
    explicit ValueReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // The next value, or nullopt: missing.
    std::optional<Variant> next();
    // True once a value could not be decoded (as opposed to a clean end).
    bool damaged() const { return damaged_; }
    bool at_end() const { return damaged_ || pos_ >= bytes_.size(); }

private:
    bool read_value(Variant& out, int depth);
    bool read_u8(uint8_t& v);
    // A little-endian unsigned number of sizeof(T) bytes.
    template <class T>
    bool read_le(T& v);
    bool read_f32(float& v);
    bool read_text(std::string& out);
    size_t left() const { return bytes_.size() - pos_; }

    std::string bytes_;
    size_t pos_ = 0;
    bool damaged_ = false;
};

}  // namespace engine
