/*
 * Appends values to one growing byte string, out_, as a tag byte followed by whatever payload the
 * type has. put() chooses the encoding from the Variant's type and recurses for nested values,
 * through put_dict for dictionaries. The public piecewise calls append the same encoding without a
 * Variant, and there the caller must supply as many values as the count announced.
 */
#include "engine/io/ValueWriter.h"

#include <bit>
#include <limits>

#include "engine/io/ValueFormat.h"

namespace engine {

namespace vf = value_format;

// A little-endian unsigned number of sizeof(T) bytes.
template <class T>
void ValueWriter::put_le(T v) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void ValueWriter::put_f32(float v) {
    put_le<uint32_t>(std::bit_cast<uint32_t>(v));
}

// The length counts bytes, not characters, and no tag is written, which is why dictionary keys can
// use this directly.
void ValueWriter::put_text(std::string_view text) {
    put_le<uint32_t>(static_cast<uint32_t>(text.size()));
    out_ += text;
}

void ValueWriter::write_nil() {
    put_tag(vf::kNil);
}

void ValueWriter::write_bool(bool v) {
    put_tag(vf::kBool);
    out_.push_back(v ? 1 : 0);
}

void ValueWriter::write_int(int64_t v) {
    put_tag(vf::kInt);
    // The cast keeps the two's complement bits: -1 becomes eight FF bytes, which the reader casts
    // back to -1.
    put_le<uint64_t>(static_cast<uint64_t>(v));
}

void ValueWriter::write_real(double v) {
    put_tag(vf::kReal);
    put_le<uint64_t>(std::bit_cast<uint64_t>(v));
}

void ValueWriter::write_text(std::string_view v) {
    // Nil is still one whole value, so the count of an enclosing list or dictionary stays right.
    if (v.size() > std::numeric_limits<uint32_t>::max()) return write_nil();
    put_tag(vf::kText);
    put_text(v);
}

void ValueWriter::write_vec2(Vec2 v) {
    put_tag(vf::kVec2);
    put_f32(v.x);
    put_f32(v.y);
}

void ValueWriter::begin_list(uint32_t count) {
    put_tag(vf::kList);
    put_le<uint32_t>(count);
}

void ValueWriter::begin_dict(uint32_t count) {
    put_tag(vf::kDict);
    put_le<uint32_t>(count);
}

// Too deep or too large to read back: nil, rather than a file that the
// reader would call damaged from here on.
void ValueWriter::put_dict(const Dict& dict, int depth) {
    // Tested before any byte goes out, since a head already written could not be turned into nil.
    if (depth >= vf::kMaxDepth || dict.size() > vf::kMaxDictEntries) return write_nil();
    begin_dict(static_cast<uint32_t>(dict.size()));
    for (const auto& [key, e] : dict) {
        put_text(key);
        // Values sit one level deeper than their dictionary, counted from 0 as in the reader, so
        // both sides reach kMaxDepth at the same container.
        put(e, depth + 1);
    }
}

void ValueWriter::put(const Variant& value, int depth) {
    using T = Variant::Type;
    switch (value.type()) {
        case T::Nil:
            return write_nil();
        case T::Bool:
            return write_bool(value.as_bool());
        case T::Int:
            return write_int(value.as_int());
        case T::Real:
            return write_real(value.as_real());
        case T::String:
            return write_text(value.as_string());
        case T::Vec2:
            return write_vec2(value.as_vec2());
        case T::Vec3:
            put_tag(vf::kVec3);
            put_f32(value.as_vec3().x);
            put_f32(value.as_vec3().y);
            put_f32(value.as_vec3().z);
            return;
        case T::Color: {
            Color c = value.as_color();
            put_tag(vf::kColor);
            put_f32(c.r);
            put_f32(c.g);
            put_f32(c.b);
            put_f32(c.a);
            return;
        }
        case T::List: {
            const VariantList& list = value.as_list();
            // One nil replaces the whole list, its elements included.
            if (depth >= vf::kMaxDepth || list.size() > std::numeric_limits<uint32_t>::max())
                return write_nil();
            begin_list(static_cast<uint32_t>(list.size()));
            for (const Variant& e : list) put(e, depth + 1);
            return;
        }
        case T::Dict:
            return put_dict(value.as_dict(), depth);
        case T::Object:  // a node means nothing to another run of the program
            return write_nil();
    }
}

}  // namespace engine
