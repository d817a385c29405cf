#pragma once
// Encodes values into the typed-value file format (see ValueFormat.h), either
// whole Variants or, without building one, piece by piece: begin_list(n) is
// followed by n values, begin_dict(n) by n key-value pairs.
#include <string>
#include <string_view>

#include "engine/core/Variant.h"

namespace engine {

class ValueWriter final {
public:
    void write(const Variant& value) { put(value, 0); }
    void write(const Dict& dict) { put_dict(dict, 0); }
    void write_nil();
    void write_bool(bool v);
    void write_int(int64_t v);
    void write_real(double v);
    void write_text(std::string_view v);
    void write_vec2(Vec2 v);
    void begin_list(uint32_t count);
    void begin_dict(uint32_t count);
    void write_key(std::string_view key) { put_text(key); }

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void put(const Variant& value, int depth);
    void put_dict(const Dict& dict, int depth);
    void put_tag(uint8_t tag) { out_.push_back(static_cast<char>(tag)); }
    template <class T>
    void put_le(T v);
    void put_f32(float v);
    void put_text(std::string_view text);

    std::string out_;
};

}  // namespace engine
