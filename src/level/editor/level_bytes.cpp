/*
 * Converts a level to and from MessagePack bytes, with LZ4 compression around all but small
 * documents. Reading goes through Unframe, TakeValue, RequireLayers and Reader, and ends with the
 * level's own postprocessing; writing prepares the level, encodes it with Writer and wraps it with
 * Frame. Reader and Writer both follow the key order that ForEachKey gives, which is what keeps
 * them in agreement. MSGPACK_NO_BOOST has to be defined before the first msgpack header.
 */
#define MSGPACK_NO_BOOST

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <lz4.h>
#include <msgpack/adaptor/bool.hpp>
#include <msgpack/adaptor/int.hpp>
#include <msgpack/null_visitor.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "level/editor/formatters.h"

namespace rune::PellmarEditor {
namespace {

using Value = msgpack::object;
namespace Type = msgpack::type;

constexpr char FLOAT32 = '\xca';
constexpr char INT32 = '\xd2';
constexpr char EXT32 = '\xc9';
constexpr char LZ4_EXTENSION = 99;
// A tag byte and the four bytes of an INT32.
constexpr int LENGTH_PREFIX_SIZE = 5;
constexpr std::size_t SMALLEST_COMPRESSED = 64;

// Bounds both the file as it comes in and the length it claims to have uncompressed.
constexpr std::size_t MAX_BYTES = Level::MAX_FILE_BYTES;
constexpr std::size_t MAX_VALUES = 1 << 19;
constexpr std::size_t MAX_DEPTH = 32;

// Writes the word with its highest byte first, as MessagePack requires: 0x01020304 gives 01 02 03
// 04 after the tag.
void AppendTagged(std::string& bytes, char tag, std::uint32_t word) {
    bytes += tag;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
}

/// Encodes records as arrays of their keys.
class Writer {
public:
    std::string bytes;

    /// What the packer calls.
    void write(const char* data, std::size_t size) { bytes.append(data, size); }

    void Write(int value) { packer.pack_int32(value); }
    void Write(bool value) { value ? packer.pack_true() : packer.pack_false(); }
    /// By hand, because the packer would store a whole number as an integer.
    void Write(float value) { AppendTagged(bytes, FLOAT32, std::bit_cast<std::uint32_t>(value)); }
    void Write(const std::string& text) {
        packer.pack_str(text.size()).pack_str_body(text.data(), text.size());
    }

    void Write(const Properties& properties) {
        packer.pack_map(properties.size());
        for (const auto& [name, value] : properties) {
            Write(name);
            Write(value);
        }
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        packer.pack_nil();
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        packer.pack_array(items.size());
        for (const T& item : items) Write(item);
    }

    void Write(const Record auto& record) {
        // An array's header states its length before its items, so a first pass counts the keys
        // and a second writes the fields.
        int keys = 0;
        ForEachKey(record, [&](const char*, const auto&) { ++keys; });
        packer.pack_array(keys);
        ForEachKey(record, [&](const char*, const auto& field) { this->Write(field); });
    }

private:
    // Holds a reference to this Writer and calls its write, so packed values and the floats made
    // by hand land in `bytes` in call order.
    msgpack::packer<Writer> packer{*this};
};

/// Fills records from decoded values. A nil string, array, map or record reads as an empty one.
struct Reader {
    static void Expect(bool found, const char* what) {
        if (!found) throw FormatError(fmt::format("expected {}", what));
    }

    static void Read(const Value& from, int& number) {
        // MessagePack objects keep non-negative numbers in u64 and negative ones in i64, so each
        // needs its own test. 3,000,000,000 is refused here with a FormatError, before as<int>
        // could throw an error of its own type.
        const bool fits =
            from.type == Type::POSITIVE_INTEGER
                ? std::in_range<int>(from.via.u64)
                : from.type == Type::NEGATIVE_INTEGER && std::in_range<int>(from.via.i64);
        Expect(fits, "a 32-bit integer");
        number = from.as<int>();
    }

    static void Read(const Value& from, float& number) {
        // The object holds a float 32 as a double too, so f64 serves both types. Integers are
        // refused, even whole numbers, which is why Writer must not let the packer shorten a
        // float.
        Expect(from.type == Type::FLOAT32 || from.type == Type::FLOAT64, "a float");
        // A float 64 beyond the range of a float has no float to become; an infinity or a NaN
        // reads as a float 32 one does.
        Expect(!(std::abs(from.via.f64) > std::numeric_limits<float>::max()) ||
                   std::isinf(from.via.f64),
               "a float within the range of 32 bits");
        number = static_cast<float>(from.via.f64);
    }

    static void Read(const Value& from, bool& flag) {
        Expect(from.type == Type::BOOLEAN, "true or false");
        flag = from.via.boolean;
    }

    static void Read(const Value& from, std::string& text) {
        // Nil and an empty string leave `text` untouched, so callers pass one that is already
        // empty.
        if (from.is_nil()) return;
        Expect(from.type == Type::STR, "a string");
        if (from.via.str.size > 0) text.assign(from.via.str.ptr, from.via.str.size);
    }

    static void Read(const Value& from, Properties& properties) {
        if (from.is_nil()) return;
        Expect(from.type == Type::MAP, "a map");
        for (std::size_t i = 0; i < from.via.map.size; ++i) {
            const auto& [key, value] = from.via.map.ptr[i];
            std::string name;
            Read(key, name);
            // A nil key would read as an empty name, so the key itself is tested. An empty string
            // is a valid name, once.
            Expect(!key.is_nil() && !properties.contains(name),
                   "each property to have a name of its own");
            Read(value, properties[name]);
        }
    }

    template <class T>
    static void Read(const Value& from, std::optional<T>& value) {
        if (!from.is_nil()) Read(from, value.emplace());
    }

    template <class T>
    static void Read(const Value& from, std::vector<T>& items) {
        items.resize(SizeOf(from));
        for (std::size_t i = 0; i < items.size(); ++i) Read(from.via.array.ptr[i], items[i]);
    }

    template <Record T>
    static void Read(const Value& from, T& record) {
        if (ValueRecord<T> && from.is_nil())
            throw FormatError("typecode is null, struct not supported");
        const std::size_t size = SizeOf(from);
        std::size_t key = 0;
        ForEachKey(record, [&](const char*, auto& field) {
            // Reset even when the array is too short to hold this field. A TileLayer without its
            // second item thus ends with no tiles, not with the one it is constructed with. Items
            // beyond the last key are ignored.
            field = {};
            if (key < size) Read(from.via.array.ptr[key++], field);
        });
    }

    static std::size_t SizeOf(const Value& array) {
        if (array.is_nil()) return 0;
        Expect(array.type == Type::ARRAY, "an array");
        return array.via.array.size;
    }
};

/// Walks a value without building it, so that no count is believed before its items were seen.
struct Auditor : msgpack::null_visitor {
    bool start_array(std::uint32_t size) { return Enter(size); }
    // A map of 3 pairs counts as 6 values. The size is widened before doubling.
    bool start_map(std::uint32_t size) { return Enter(std::size_t{2} * size); }
    bool end_array() { return Leave(); }
    bool end_map() { return Leave(); }

    bool Enter(std::size_t size) {
        if ((values += size) > MAX_VALUES) throw FormatError("the file holds too many values");
        if (++depth > MAX_DEPTH) throw FormatError("the file nests too deeply");
        return true;
    }

    bool Leave() {
        --depth;
        return true;
    }

    std::size_t values = 0;
    std::size_t depth = 0;
};

/// Decodes the first value of `bytes` and moves past it.
msgpack::object_handle TakeValue(std::string_view& bytes) {
    Auditor auditor;
    // This first pass builds nothing and applies the limits on values and depth; only then does
    // unpack allocate the objects.
    if (bytes.empty() || !msgpack::parse(bytes.data(), bytes.size(), auditor))
        throw FormatError("the file is cut short or is not MessagePack");
    const std::size_t most = bytes.size();
    std::size_t used = 0;
    // No container, string or extension can hold more items or bytes than there are bytes left, so
    // that serves as the limit for each kind.
    auto value = msgpack::unpack(bytes.data(), most, used, nullptr, nullptr,
                                 msgpack::unpack_limit(most, most, most, most, most, MAX_DEPTH));
    bytes.remove_prefix(used);
    return value;
}

/// Of the extension header that starts with this byte, its type included; 0 for any other value.
std::size_t ExtensionHeaderSize(unsigned char first) {
    // The five fixed-size forms have only a tag and a type. The others put one, two or four length
    // bytes between them, so the type is the header's last byte in every form.
    if (first >= 0xd4 && first <= 0xd8) return 2;
    return first == 0xc7 ? 3 : first == 0xc8 ? 4 : first == 0xc9 ? 6 : 0;
}

std::string Unframe(std::string_view file) {
    if (file.size() > MAX_BYTES) throw FormatError("the file is too large");
    const std::size_t header = file.empty() ? 0 : ExtensionHeaderSize(file.front());
    // Without the LZ4 extension the file is itself the document, which is how Frame leaves small
    // ones.
    if (header == 0 || file.size() < header || file[header - 1] != LZ4_EXTENSION)
        return std::string(file);

    file.remove_prefix(header);
    int length = 0;
    Reader::Read(TakeValue(file).get(), length);
    // Tested before the buffer is allocated, since the length comes from the file.
    if (length <= 0 || std::cmp_greater(length, MAX_BYTES))
        throw FormatError("the uncompressed length is out of range");
    std::string document(length, '\0');
    // The result is the number of bytes decoded, or negative on failure, so a block that yields
    // fewer bytes than promised is refused too.
    if (LZ4_decompress_safe(file.data(), document.data(), static_cast<int>(file.size()), length) !=
        length) {
        throw FormatError("the compressed block is damaged");
    }
    return document;
}

std::string Frame(const std::string& document) {
    // Unframe can tell such a document apart because a level starts with an array tag, never an
    // extension tag.
    if (document.size() < SMALLEST_COMPRESSED) return document;
    const int length = static_cast<int>(document.size());
    // The bound covers the worst case, in which the data grows; the string is then cut to the size
    // really used.
    std::string block(LZ4_compressBound(length), '\0');
    block.resize(LZ4_compress_default(document.data(), block.data(), length,
                                      static_cast<int>(block.size())));

    std::string file;
    // The extension's length covers the prefix and the block but not the type byte: a block of
    // 1,000 bytes gives 1,005 here and a file of 1,011.
    AppendTagged(file, EXT32, block.size() + LENGTH_PREFIX_SIZE);
    file += LZ4_EXTENSION;
    // Always five bytes. The packer would store a small length in fewer, and LENGTH_PREFIX_SIZE
    // would no longer match.
    AppendTagged(file, INT32, length);
    return file + block;
}

// Reader would take a missing or nil list of layers as empty, so this has to run before it. Empty
// arrays pass.
void RequireLayers(const Value& root) {
    constexpr std::size_t TILE_LAYERS = 4, SHAPE_LAYERS = 6;
    for (std::size_t key = TILE_LAYERS; key <= SHAPE_LAYERS; ++key) {
        Reader::Expect(key < Reader::SizeOf(root) && !root.via.array.ptr[key].is_nil(),
                       "a level with its three arrays of layers");
    }
}

}  // namespace

Level Level::UnserializeFromBytes(std::string_view bytes, const ShapeMaterials* materials) {
    const std::string document = Unframe(bytes);
    std::string_view rest = document;
    const msgpack::object_handle root = TakeValue(rest);
    RequireLayers(root.get());
    Level level;
    Reader::Read(root.get(), level);
    level.PostprocessAfterUnserialize(materials);
    return level;
}

std::string Level::SerializeToBytes() {
    // Changes the level itself, so saving is not a const operation.
    PrepareForSerialize();
    Writer writer;
    writer.Write(*this);
    return Frame(writer.bytes);
}

}  // namespace rune::PellmarEditor
