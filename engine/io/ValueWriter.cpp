#include "engine/io/ValueWriter.h"

#include <bit>
#include <limits>

#include "engine/io/ValueFormat.h"

namespace engine {

namespace vf = value_format;

void ValueWriter::write(const Variant& value) {
    put(value, 0);
}

void ValueWriter::put_u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void ValueWriter::put_u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void ValueWriter::put_f32(float v) {
    put_u32(std::bit_cast<uint32_t>(v));
}

void ValueWriter::put_text(const std::string& text) {
    put_u32(static_cast<uint32_t>(text.size()));
    out_ += text;
}

void ValueWriter::put(const Variant& value, int depth) {
    constexpr size_t kMaxLength = std::numeric_limits<uint32_t>::max();
    using T = Variant::Type;
    const bool container = value.is_list() || value.is_dict();
    // Too deep or too large to read back: store nil rather than a file the
    // reader would call damaged from here on.
    if ((container && depth >= vf::kMaxDepth) ||
        (value.is_string() && value.as_string().size() > kMaxLength) ||
        (value.is_list() && value.as_list().size() > kMaxLength) ||
        (value.is_dict() && value.as_dict().size() > vf::kMaxDictEntries)) {
        out_.push_back(static_cast<char>(vf::kNil));
        return;
    }
    switch (value.type()) {
        case T::Nil:
            out_.push_back(static_cast<char>(vf::kNil));
            break;
        case T::Bool:
            out_.push_back(static_cast<char>(vf::kBool));
            out_.push_back(value.as_bool() ? 1 : 0);
            break;
        case T::Int:
            out_.push_back(static_cast<char>(vf::kInt));
            put_u64(static_cast<uint64_t>(value.as_int()));
            break;
        case T::Real:
            out_.push_back(static_cast<char>(vf::kReal));
            put_u64(std::bit_cast<uint64_t>(value.as_real()));
            break;
        case T::String:
            out_.push_back(static_cast<char>(vf::kText));
            put_text(value.as_string());
            break;
        case T::Vec2:
            out_.push_back(static_cast<char>(vf::kVec2));
            put_f32(value.as_vec2().x);
            put_f32(value.as_vec2().y);
            break;
        case T::Vec3:
            out_.push_back(static_cast<char>(vf::kVec3));
            put_f32(value.as_vec3().x);
            put_f32(value.as_vec3().y);
            put_f32(value.as_vec3().z);
            break;
        case T::Color: {
            Color c = value.as_color();
            out_.push_back(static_cast<char>(vf::kColor));
            put_f32(c.r);
            put_f32(c.g);
            put_f32(c.b);
            put_f32(c.a);
            break;
        }
        case T::List:
            out_.push_back(static_cast<char>(vf::kList));
            put_u32(static_cast<uint32_t>(value.as_list().size()));
            for (const Variant& e : value.as_list()) put(e, depth + 1);
            break;
        case T::Dict:
            out_.push_back(static_cast<char>(vf::kDict));
            put_u32(static_cast<uint32_t>(value.as_dict().size()));
            for (const auto& [key, e] : value.as_dict()) {
                put_text(key);
                put(e, depth + 1);
            }
            break;
    }
}

}  // namespace engine
