/*
 * Reads the bytes of a .glb file into plain lists that follow its JSON, with the buffer pointing
 * into the binary chunk. Parse checks the header and the chunk bounds, GlbTape flattens the JSON
 * text into one list of values, and GlbMembers walks that list by index, checking types and
 * building the path named in errors. ReadGlbJson drives the walk and fills the document, after
 * which Parse attaches the binary data. Strings are copied out of the tape, but the buffer still
 * refers to the caller's bytes. Whether an index from one list into another is in range is not
 * checked here.
 */
#include "platform/render/GlbDocument.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/LoadError.h"

namespace vantage {

namespace {

[[noreturn]] void GlbFail(const std::string& what) {
    throw LoadError("is not valid glTF: " + what);
}

constexpr std::uint32_t kGlbJsonChunk = 0x4E4F534A;    // "JSON"
constexpr std::uint32_t kGlbBinaryChunk = 0x004E4942;  // "BIN\0"
// No offset, length or count in a file of at most 16 MiB comes near this, and the reader's sums of them stay
// far from overflowing.
constexpr std::uint64_t kGlbMaxSize = 1u << 30;

// Copies instead of casting, since a word may lie at an address not aligned for it. The bytes are
// taken in the machine's own order, which matches the file's little-endian words on a
// little-endian machine.
std::uint32_t GlbWord(const unsigned char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The JSON chunk as one flat list of values, filled by nlohmann's SAX parser: a container's entry knows where
// its members end, an object's members come as a key and then its value, and strings share one buffer. No
// document tree is built or freed for a file read once.
class GlbTape {
public:
    // Unsigned and Signed are kept apart because indices and sizes accept Unsigned alone; the
    // parser reports a negative number such as -1 as Signed.
    enum class Kind : unsigned char { Null, Bool, Unsigned, Signed, Float, String, Object, Array };
    // The text {"a":[1,2],"b":3} gives seven entries: 0 the object (end 7), 1 the key a, 2 the
    // array (end 5), 3 and 4 its numbers, 5 the key b and 6 the number 3. Text is held as an
    // offset and not a pointer, because the shared buffer may move as it grows.
    struct Value {
        Kind kind = Kind::Null;
        bool flag = false;
        std::uint32_t end = 0;  // a container's: the index past its last member
        std::uint64_t whole = 0;
        double number = 0.0;
        std::size_t text = 0;  // a string's or key's place in the buffer
        std::size_t length = 0;
    };

    // Deeper nesting than any glTF file needs is refused as it is met.
    static constexpr int kMaxNesting = 64;

    // The reserves are guesses that save regrowth, not limits. A handler that returns false stops
    // the parser, and error_ then holds the reason, whether from parse_error or from Open.
    explicit GlbTape(std::string_view json) {
        values_.reserve(json.size() / 8);
        strings_.reserve(json.size() / 4);
        if (!nlohmann::json::sax_parse(json.begin(), json.end(), this)) {
            GlbFail("its JSON does not parse: " + error_);
        }
    }

    const Value& At(std::size_t i) const { return values_[i]; }
    std::string_view Text(const Value& value) const { return {strings_.data() + value.text, value.length}; }
    // The index past a value and everything in it.
    std::size_t Next(std::size_t i) const {
        const Kind kind = values_[i].kind;
        return kind == Kind::Object || kind == Kind::Array ? values_[i].end : i + 1;
    }

    // The SAX parser's events.
    bool null() { return Add(Kind::Null); }
    bool boolean(bool value) {
        Add(Kind::Bool);
        values_.back().flag = value;
        return true;
    }
    bool number_integer(std::int64_t value) {
        Add(Kind::Signed);
        values_.back().number = static_cast<double>(value);
        return true;
    }
    // whole keeps the exact value for indices and sizes, as a double rounds above 2^53; number
    // lets lists of numbers take integers too.
    bool number_unsigned(std::uint64_t value) {
        Add(Kind::Unsigned);
        values_.back().whole = value;
        values_.back().number = static_cast<double>(value);
        return true;
    }
    bool number_float(double value, const std::string&) {
        Add(Kind::Float);
        values_.back().number = value;
        return true;
    }
    bool string(std::string& value) { return AddText(Kind::String, value); }
    // A key is stored just like a string value; only its place, directly before its value, tells
    // the two apart.
    bool key(std::string& value) { return AddText(Kind::String, value); }
    // The parser's interface asks for this handler, though JSON text has no binary values.
    bool binary(nlohmann::json::binary_t&) { return Add(Kind::Null); }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = error.what();
        return false;
    }

private:
    bool Add(Kind kind) {
        values_.emplace_back().kind = kind;
        return true;
    }
    bool AddText(Kind kind, const std::string& text) {
        Add(kind);
        values_.back().text = strings_.size();
        values_.back().length = text.size();
        strings_ += text;
        return true;
    }
    // The index is noted before Add, so that it is the container's own entry. With 64 containers
    // open, the next one is refused.
    bool Open(Kind kind) {
        if (open_.size() >= kMaxNesting) {
            error_ = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
            return false;
        }
        open_.push_back(values_.size());
        return Add(kind);
    }
    // Containers close innermost first, so the last open index is the one to finish. The end fits
    // 32 bits: the chunk's length is a 32-bit word, and each entry takes at least one byte of it.
    bool Close() {
        values_[open_.back()].end = static_cast<std::uint32_t>(values_.size());
        open_.pop_back();
        return true;
    }

    std::vector<Value> values_;
    std::string strings_;
    std::vector<std::size_t> open_;
    std::string error_;
};

// An object's members read with their JSON types checked; `where` names it in errors ("accessors[3]").
class GlbMembers {
public:
    using Kind = GlbTape::Kind;

    // Keeps a reference to the tape, which must outlive this object. `where` is empty for the
    // root, so that its members are named without a leading dot.
    GlbMembers(const GlbTape& tape, std::size_t object, std::string where)
        : tape_(tape), object_(object), where_(std::move(where)) {
        if (tape_.At(object_).kind != Kind::Object) {
            GlbFail(where_ + " is not an object");
        }
    }

    // The value's index in the tape, or 0 (the root, never a member) when absent.
    std::size_t Find(std::string_view key) const {
        // Steps from key to key: the value sits at i + 1, and Next passes over everything inside
        // it. In {"a":[1,2],"b":3} a search for b tests entry 1, goes on from 2 to 5 and returns
        // 6. Of two equal keys the first is found.
        for (std::size_t i = object_ + 1; i < tape_.At(object_).end; i = tape_.Next(i + 1)) {
            if (tape_.Text(tape_.At(i)) == key) {
                return i + 1;
            }
        }
        return 0;
    }

    bool Has(std::string_view key) const { return Find(key) != 0; }

    // -1 when absent.
    int Index(std::string_view key) const {
        const std::size_t value = Find(key);
        // The limit is the largest int, so the cast cannot turn negative and pass for the -1 of an
        // absent member.
        return value == 0 ? -1 : static_cast<int>(Whole(value, key, 0x7fffffff));
    }

    // An absent size reads as 0 unless it is required. That suits byteOffset, and it lets a
    // byteStride of 0 mean that elements are tightly packed.
    std::size_t Size(std::string_view key, bool required = false) const {
        const std::size_t value = Find(key);
        if (value == 0) {
            if (required) {
                GlbFail(Where(key) + " is missing");
            }
            return 0;
        }
        return static_cast<std::size_t>(Whole(value, key, kGlbMaxSize));
    }

    bool Bool(std::string_view key) const {
        const std::size_t value = Find(key);
        if (value != 0 && tape_.At(value).kind != Kind::Bool) {
            GlbFail(Where(key) + " is not true or false");
        }
        return value != 0 && tape_.At(value).flag;
    }

    std::string String(std::string_view key, const std::string& fallback = {}) const {
        const std::size_t value = Find(key);
        if (value == 0) {
            return fallback;
        }
        if (tape_.At(value).kind != Kind::String) {
            GlbFail(Where(key) + " is not a string");
        }
        return std::string(tape_.Text(tape_.At(value)));
    }

    // Empty when absent.
    std::vector<double> Numbers(std::string_view key) const {
        std::vector<double> numbers;
        const std::size_t list = Find(key);
        if (list == 0) {
            return numbers;
        }
        if (tape_.At(list).kind != Kind::Array) {
            GlbFail(Where(key) + " is not a list of numbers");
        }
        for (std::size_t i = list + 1; i < tape_.At(list).end; i = tape_.Next(i)) {
            // Integers are taken as well, since a file may write 1 for 1.0.
            const Kind kind = tape_.At(i).kind;
            if (kind != Kind::Unsigned && kind != Kind::Signed && kind != Kind::Float) {
                GlbFail(Where(key) + " is not a list of numbers");
            }
            numbers.push_back(tape_.At(i).number);
        }
        return numbers;
    }

    std::vector<int> Indices(std::string_view key) const {
        std::vector<int> indices;
        const std::size_t list = Find(key);
        if (list == 0) {
            return indices;
        }
        if (tape_.At(list).kind != Kind::Array) {
            GlbFail(Where(key) + " is not a list of indices");
        }
        for (std::size_t i = list + 1; i < tape_.At(list).end; i = tape_.Next(i)) {
            indices.push_back(static_cast<int>(Whole(i, key, 0x7fffffff)));
        }
        return indices;
    }

    // Calls read(GlbMembers) for each object of the list under `key`, which may be absent.
    template <class Read>
    void Each(std::string_view key, Read read) const {
        const std::size_t list = Find(key);
        if (list == 0) {
            return;
        }
        if (tape_.At(list).kind != Kind::Array) {
            GlbFail(Where(key) + " is not a list");
        }
        // i counts tape entries and n the list's elements, so errors name an element by its place
        // in the file, as in nodes[2].mesh.
        std::size_t n = 0;
        for (std::size_t i = list + 1; i < tape_.At(list).end; i = tape_.Next(i), ++n) {
            read(GlbMembers(tape_, i, Where(key) + "[" + std::to_string(n) + "]"));
        }
    }

    // Calls read(key, index) for each member.
    template <class Read>
    void EachIndex(Read read) const {
        for (std::size_t i = object_ + 1; i < tape_.At(object_).end; i = tape_.Next(i + 1)) {
            const std::string_view key = tape_.Text(tape_.At(i));
            read(key, static_cast<int>(Whole(i + 1, key, 0x7fffffff)));
        }
    }

    // Call only after Has: for an absent key Find gives 0, and the result would read the root
    // object instead.
    GlbMembers Object(std::string_view key) const { return GlbMembers(tape_, Find(key), Where(key)); }

    std::string Where(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }

private:
    // A number written as 3.0 reaches the tape as Float and is refused, as are -1 and anything
    // above `most`.
    std::uint64_t Whole(std::size_t value, std::string_view key, std::uint64_t most) const {
        if (tape_.At(value).kind != Kind::Unsigned || tape_.At(value).whole > most) {
            GlbFail(Where(key) + " is not a whole number from 0 to " + std::to_string(most));
        }
        return tape_.At(value).whole;
    }

    const GlbTape& tape_;
    std::size_t object_;
    std::string where_;
};

// The result doubles as the component count in AccessorData. 0 is no error yet: an accessor of
// another kind, say VEC2, keeps its place in the list and fails only when something reads it.
int GlbElementType(const std::string& type) {
    if (type == "SCALAR") {
        return GlbDocument::kScalar;
    }
    if (type == "VEC3") {
        return GlbDocument::kVec3;
    }
    if (type == "VEC4") {
        return GlbDocument::kVec4;
    }
    if (type == "MAT4") {
        return GlbDocument::kMat4;
    }
    return 0;
}

// Each list gets one entry per element of the file's list, in the same order, because the file's
// parts refer to each other by position. Leaving one out would shift the indices of those after
// it.
void ReadGlbJson(const GlbMembers& root, GlbDocument& document) {
    if (root.Has("images")) {
        GlbFail("it holds images; a model is coloured by its materials");
    }
    root.Each("buffers", [&](const GlbMembers& buffer) {
        if (buffer.Has("uri")) {
            GlbFail(buffer.Where("uri") + " names data outside the file");
        }
        // The data pointer stays null until Parse has compared this size with the binary chunk.
        document.buffers.push_back({nullptr, buffer.Size("byteLength", true)});
    });
    root.Each("bufferViews", [&](const GlbMembers& view) {
        document.bufferViews.push_back({view.Index("buffer"), view.Size("byteOffset"),
                                        view.Size("byteLength", true), view.Size("byteStride")});
    });
    root.Each("accessors", [&](const GlbMembers& accessor) {
        GlbDocument::Accessor& read = document.accessors.emplace_back();
        read.bufferView = accessor.Index("bufferView");
        read.byteOffset = accessor.Size("byteOffset");
        // The cast holds because Size lets nothing above 2^30 through.
        read.componentType = static_cast<int>(accessor.Size("componentType", true));
        read.normalized = accessor.Bool("normalized");
        read.count = accessor.Size("count", true);
        if (!accessor.Has("type")) {
            GlbFail(accessor.Where("type") + " is missing");
        }
        read.type = GlbElementType(accessor.String("type"));
        read.sparse = accessor.Has("sparse");
    });
    root.Each("nodes", [&](const GlbMembers& node) {
        GlbDocument::Node& read = document.nodes.emplace_back();
        read.name = node.String("name");
        read.children = node.Indices("children");
        read.mesh = node.Index("mesh");
        read.skin = node.Index("skin");
        read.matrix = node.Numbers("matrix");
        read.translation = node.Numbers("translation");
        read.rotation = node.Numbers("rotation");
        read.scale = node.Numbers("scale");
    });
    root.Each("meshes", [&](const GlbMembers& mesh) {
        GlbDocument::Mesh& read = document.meshes.emplace_back();
        mesh.Each("primitives", [&](const GlbMembers& primitive) {
            GlbDocument::Primitive& part = read.primitives.emplace_back();
            if (!primitive.Has("attributes")) {
                GlbFail(primitive.Where("attributes") + " is missing");
            }
            primitive.Object("attributes").EachIndex([&](std::string_view name, int accessor) {
                part.attributes.emplace(std::string(name), accessor);
            });
            part.indices = primitive.Index("indices");
            part.material = primitive.Index("material");
            // Index gives -1 for an absent mode, which would overwrite the default of triangles.
            if (primitive.Has("mode")) {
                part.mode = primitive.Index("mode");
            }
        });
    });
    root.Each("skins", [&](const GlbMembers& skin) {
        document.skins.push_back({skin.Indices("joints"), skin.Index("inverseBindMatrices")});
    });
    root.Each("materials", [&](const GlbMembers& material) {
        GlbDocument::Material& read = document.materials.emplace_back();
        read.name = material.String("name");
        if (material.Has("pbrMetallicRoughness")) {
            const GlbMembers pbr = material.Object("pbrMetallicRoughness");
            // Without this test an absent factor would replace the default white with an empty
            // list.
            if (pbr.Has("baseColorFactor")) {
                read.baseColorFactor = pbr.Numbers("baseColorFactor");
            }
        }
    });
    root.Each("animations", [&](const GlbMembers& animation) {
        GlbDocument::Animation& read = document.animations.emplace_back();
        read.name = animation.String("name");
        animation.Each("channels", [&](const GlbMembers& channel) {
            if (!channel.Has("target")) {
                GlbFail(channel.Where("target") + " is missing");
            }
            const GlbMembers target = channel.Object("target");
            read.channels.push_back({channel.Index("sampler"), target.Index("node"), target.String("path")});
        });
        animation.Each("samplers", [&](const GlbMembers& sampler) {
            read.samplers.push_back(
                {sampler.Index("input"), sampler.Index("output"), sampler.String("interpolation", "LINEAR")});
        });
    });
}

}  // namespace

// The first four bytes are not looked at here, so the caller has to have matched them. The least
// size of 20 is the 12-byte header plus the first chunk's length and type, which covers the fixed
// reads below.
GlbDocument GlbDocument::Parse(const unsigned char* bytes, std::size_t size) {
    // A 12-byte header (magic, version, length), then chunks of a length, a type and the data: the JSON
    // first, the binary one after it.
    if (size < 20) {
        GlbFail("the file is too short");
    }
    if (GlbWord(bytes + 4) != 2) {
        GlbFail("it is version " + std::to_string(GlbWord(bytes + 4)) + "; glTF 2 is read");
    }
    const std::size_t length = GlbWord(bytes + 8);
    // A file longer than its header says is accepted, and what lies past `length` is ignored. With
    // length at least 20, the subtractions below cannot wrap.
    if (length > size || length < 20) {
        GlbFail("the file is " + std::to_string(size) + " bytes long but its header says " +
                std::to_string(length));
    }
    const std::size_t jsonLength = GlbWord(bytes + 12);
    if (GlbWord(bytes + 16) != kGlbJsonChunk || jsonLength > length - 20) {
        GlbFail("the first chunk is not JSON within the file");
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes + 20), jsonLength);
    GlbDocument document;
    const unsigned char* binary = nullptr;
    std::size_t binaryLength = 0;
    // With a length of 1000 and 400 bytes of JSON, next is 420, 580 bytes are left, and the binary
    // data starts at 428 with room for 572. The chunk is optional: fewer than 8 bytes left means
    // there is none.
    const std::size_t next = 20 + jsonLength;
    if (length - next >= 8) {
        binaryLength = GlbWord(bytes + next);
        if (GlbWord(bytes + next + 4) != kGlbBinaryChunk || binaryLength > length - next - 8) {
            GlbFail("the second chunk is not binary data within the file");
        }
        binary = bytes + next + 8;
    }

    const GlbTape tape(text);
    if (tape.At(0).kind != GlbTape::Kind::Object) {
        GlbFail("its JSON is not an object");
    }
    ReadGlbJson(GlbMembers(tape, 0, ""), document);

    // The binary chunk is the first buffer's data; any other would have to lie outside the file.
    for (std::size_t b = 0; b < document.buffers.size(); ++b) {
        Buffer& buffer = document.buffers[b];
        // The chunk may be longer than the buffer, since glTF pads chunks to a multiple of four
        // bytes; only a shorter one is refused.
        if (b > 0 || binary == nullptr || buffer.size > binaryLength) {
            GlbFail("buffer " + std::to_string(b) + " is not within the file's binary chunk");
        }
        buffer.data = binary;
    }
    return document;
}

}  // namespace vantage
