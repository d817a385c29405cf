#pragma once
// Encodes values into the typed-value file format (see ValueFormat.h).
#include <string>

#include "engine/core/Variant.h"

namespace engine {

class ValueWriter final {
public:
    void write(const Variant& value);
    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void put(const Variant& value, int depth);
    void put_u32(uint32_t v);
    void put_u64(uint64_t v);
    void put_f32(float v);
    void put_text(const std::string& text);

    std::string out_;
};

}  // namespace engine
