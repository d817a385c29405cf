/*
 * Turns a byte string back into Variants, one tagged value per call of next(). next() hands over
 * to read_value, which reads a tag byte and then the payload through the small read helpers,
 * calling itself for list elements and dictionary values. They share one cursor, pos_, which only
 * moves forward, and the bytes left are checked before any are taken. A false travels up unchanged
 * to next(), which records the damage and ends the reading.
 */
#include "engine/io/ValueReader.h"

#include <bit>

#include "engine/io/ValueFormat.h"

namespace engine {

namespace vf = value_format;

namespace {

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence takes 1 + extra bytes: with two bytes left, a three-byte lead (extra 2) fails
        // here, before s[i + k] could run past the end.
        if (n - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six low bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The least code point that needs each length, indexed by extra. C0 80 gives cp 0 with
        // extra 1, below 0x80, so it is refused as overlong.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::optional<Variant> ValueReader::next() {
    if (at_end()) return std::nullopt;
    Variant v;
    if (!read_value(v, 0)) {
        // The cursor may have stopped in the middle of a value, where the next tag cannot be
        // found, so the flag is never cleared.
        damaged_ = true;
        return std::nullopt;
    }
    return v;
}

bool ValueReader::read_u8(uint8_t& v) {
    if (left() < 1) return false;
    v = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
}

template <class T>
bool ValueReader::read_le(T& v) {
    if (left() < sizeof(T)) return false;
    v = 0;
    // Shifting makes the result independent of the machine's byte order: 04 03 02 01 gives
    // 0x01020304. The cast to uint8_t keeps a negative char from spreading its sign into the
    // higher bytes.
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= T(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return true;
}

bool ValueReader::read_f32(float& v) {
    uint32_t bits;
    if (!read_le(bits)) return false;
    v = std::bit_cast<float>(bits);
    return true;
}

bool ValueReader::read_text(std::string& out) {
    uint32_t len;
    if (!read_le(len) || len > left()) return false;
    out.assign(bytes_, pos_, len);
    pos_ += len;
    return valid_utf8(out);
}

// depth is the number of containers around this value, 0 from next(). Lists and dictionaries are
// refused at kMaxDepth, which bounds the recursion, while plain values still pass there. out is
// assigned only once the value is complete.
bool ValueReader::read_value(Variant& out, int depth) {
    uint8_t tag;
    if (!read_u8(tag)) return false;
    switch (tag) {
        case vf::kNil:
            out = Variant();
            return true;
        case vf::kBool: {
            uint8_t b;
            if (!read_u8(b) || b > 1) return false;
            out = Variant(b == 1);
            return true;
        }
        case vf::kInt: {
            uint64_t v;
            if (!read_le(v)) return false;
            out = Variant(static_cast<int64_t>(v));
            return true;
        }
        case vf::kReal: {
            uint64_t v;
            if (!read_le(v)) return false;
            out = Variant(std::bit_cast<double>(v));
            return true;
        }
        case vf::kText: {
            std::string s;
            if (!read_text(s)) return false;
            out = Variant(std::move(s));
            return true;
        }
        case vf::kVec2: {
            Vec2 v;
            if (!read_f32(v.x) || !read_f32(v.y)) return false;
            out = Variant(v);
            return true;
        }
        case vf::kVec3: {
            Vec3 v;
            if (!read_f32(v.x) || !read_f32(v.y) || !read_f32(v.z)) return false;
            out = Variant(v);
            return true;
        }
        case vf::kColor: {
            Color c;
            if (!read_f32(c.r) || !read_f32(c.g) || !read_f32(c.b) || !read_f32(c.a)) return false;
            out = Variant(c);
            return true;
        }
        case vf::kList: {
            uint32_t count;
            // Every element takes at least its tag byte, so a count larger than
            // the bytes left is a lie; checking it first keeps a hostile count
            // from reserving gigabytes.
            if (depth >= vf::kMaxDepth || !read_le(count) || count > left()) return false;
            VariantList list;
            list.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                list.emplace_back();
                // The element is decoded in place, one level deeper; one bad element fails the
                // whole list.
                if (!read_value(list.back(), depth + 1)) return false;
            }
            out = Variant(std::move(list));
            return true;
        }
        case vf::kDict: {
            uint32_t count;
            // Nothing is reserved for a dictionary, so a count beyond the data simply runs out of
            // bytes in the loop: an entry takes at least five, four for the key length and one for
            // the tag.
            if (depth >= vf::kMaxDepth || !read_le(count) || count > vf::kMaxDictEntries)
                return false;
            Dict dict;
            for (uint32_t i = 0; i < count; ++i) {
                std::string key;
                Variant v;
                if (!read_text(key) || !read_value(v, depth + 1)) return false;
                dict.set(key, std::move(v));
            }
            out = Variant(std::move(dict));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
