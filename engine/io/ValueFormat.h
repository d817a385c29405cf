#pragma once
// The typed-value file format: a file is a bare sequence of values, each
// carrying its own kind, so a reader needs no schema to walk it and a file
// that ends early simply has fewer values.
//
// Every value starts with one tag byte; all numbers are little-endian.
//
//   tag  kind          payload
//   0    nil           nothing
//   1    bool          1 byte: 0 false, 1 true (anything else is damage)
//   2    int           8 bytes, two's complement 64-bit
//   3    real          8 bytes, IEEE-754 binary64
//   4    text          u32 byte length, then that many bytes of UTF-8
//   5    2D vector     2 x IEEE-754 binary32 (x, y)
//   6    3D vector     3 x binary32 (x, y, z)
//   7    colour        4 x binary32 (r, g, b, a)
//   8    list          u32 element count, then that many values
//   9    dictionary    u32 entry count, then per entry a key (u32 byte
//                      length + UTF-8, as a text without its tag) and a value
//
// A reference to a node is written as nil: it means nothing to another run.
//
// Reading is defensive, since the bytes may be truncated, flipped or hostile:
// an unknown tag, a length or count that cannot fit in the bytes left, text
// that is not UTF-8, nesting deeper than kMaxDepth or a dictionary larger than
// kMaxDictEntries is damage. The damaged value and everything after it read as
// missing, exactly like values past the end of the file; the values before it
// are kept.
#include <cstddef>
#include <cstdint>

namespace engine::value_format {

enum Tag : uint8_t {
    kNil = 0,
    kBool = 1,
    kInt = 2,
    kReal = 3,
    kText = 4,
    kVec2 = 5,
    kVec3 = 6,
    kColor = 7,
    kList = 8,
    kDict = 9,
};

// Lists and dictionaries nested deeper than this are damage on reading; the
// writer stores anything deeper as nil, so every file it writes reads back.
inline constexpr int kMaxDepth = 32;
// Likewise for a dictionary with more entries: keys are unique, and checking
// that costs a scan per entry, so the cap keeps a hostile file from stalling
// the reader. Records of our own hold a few dozen keys.
inline constexpr uint32_t kMaxDictEntries = 1024;

}  // namespace engine::value_format
