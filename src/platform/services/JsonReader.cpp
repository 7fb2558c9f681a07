/*
 * Reads typed fields from a parsed JSON document and keeps the first error found. Readers for
 * nested objects and list entries share one State with their parent, holding the file name, the
 * error and the range table. After a failure typed reads return their fallback, so a caller can
 * read everything and check once at the end. Readers point into the document, which must outlive
 * them.
 */
#include "platform/services/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/core/Log.h"

namespace sq {

namespace {

// Stands in for a node of the wrong type. Lookups in it find nothing, so reading can go on without
// a null check.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}

// Each kind's conversion: false when `v` is not of that kind.
bool Convert(const nlohmann::json& v, int& out) {
    // Large unsigned values are tested before the signed read, where 18446744073709551615 would
    // turn into -1. A number written as 3.0 is a float to the parser and is refused.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > INT_MAX) return false;
    } else if (!v.is_number_integer() || v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX) {
        return false;
    }
    out = static_cast<int>(v.get<int64_t>());
    return true;
}

bool Convert(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // Tested as a double, because casting a value beyond float's range, such as 1e39, is
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

bool Convert(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool Convert(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool Convert(const nlohmann::json& v, Vec3& out) {
    // Filled apart from `out`, so a bad third component leaves the caller's value untouched. The
    // size test also refuses an object with an extra field beside x, y and z.
    Vec3 r;
    if (v.is_array() && v.size() == 3) {
        for (int i = 0; i < 3; ++i)
            if (!Convert(v[static_cast<size_t>(i)], r[i])) return false;
    } else if (v.is_object() && v.size() == 3) {
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end() || !Convert(*it, r[i])) return false;
        }
    } else {
        return false;
    }
    out = r;
    return true;
}

template <class T>
constexpr const char* Expected() {
    if constexpr (std::is_same_v<T, int>) return "expected a whole number (32 bits)";
    if constexpr (std::is_same_v<T, float>) return "expected a number";
    if constexpr (std::is_same_v<T, bool>) return "expected true or false";
    if constexpr (std::is_same_v<T, std::string>) return "expected text";
    if constexpr (std::is_same_v<T, Vec3>) return "expected 3 numbers";
}

// "buildings[3].footprint[]" as its table row writes it: "buildings[].footprint[]".
std::string Unindexed(std::string_view path) {
    std::string out;
    bool inIndex = false;
    for (char c : path) {
        // The closing bracket ends the index before the append test and the opening one starts it
        // after, so both brackets are kept and only what lies between them is dropped.
        if (c == ']') inIndex = false;
        if (!inIndex) out += c;
        if (c == '[') inIndex = true;
    }
    return out;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& root, std::string file)
    : node_(&root), state_(std::make_shared<State>()) {
    state_->file = std::move(file);
    if (!root.is_object()) {
        // Written directly, since there is no field to name.
        state_->error = state_->file + ": expected an object at the top";
        node_ = &Null();
    }
}

std::string JsonReader::PathOf(std::string_view field) const {
    return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

void JsonReader::Fail(std::string_view field, std::string_view why) const {
    // Later failures are often consequences of the first, so only the first is kept.
    if (!failed()) state_->error = fmt::format("{}: field \"{}\": {}", state_->file, PathOf(field), why);
}

void JsonReader::OnlyFields(std::initializer_list<std::string_view> known) const {
    for (const auto& [name, value] : node_->items()) {
        if (std::find(known.begin(), known.end(), name) == known.end())
            return Fail(name, "not a known field");
    }
}

void JsonReader::UseRanges(std::span<const FieldRange> table) const {
    // The table goes into the shared state, so it also governs readers already made from this one.
    state_->ranges = table;
    state_->ranged = true;
}

const FieldRange* JsonReader::RangeOf(std::string_view field, FieldRange::Kind kind) const {
    // Without a table there are no limits, and CheckRange accepts a null row.
    if (!state_->ranged) return nullptr;
    const std::string path = Unindexed(PathOf(field));
    for (const FieldRange& r : state_->ranges) {
        // The first row with this path decides; one of another kind is an error, not a reason to
        // search on.
        if (r.path != path) continue;
        if (r.kind == kind) return &r;
        Fail(field, "is read as another kind than its range states");
        return nullptr;
    }
    Fail(field, "has no stated range");
    return nullptr;
}

void JsonReader::CheckRange(std::string_view field, const FieldRange* range, double value) const {
    // Both ends are allowed: with a range of 1 to 5, 1 and 5 pass and 5.5 fails.
    if (!range || (value >= range->min && value <= range->max)) return;
    const std::string unit = range->unit.empty() ? "" : " " + std::string(range->unit);
    if (range->kind == FieldRange::Count)
        Fail(field, range->min == range->max
                        ? fmt::format("must hold exactly {} entries", range->min)
                        : fmt::format("must hold {} to {} entries", range->min, range->max));
    else
        Fail(field, fmt::format("must be between {} and {}{}", range->min, range->max, unit));
}

const nlohmann::json* JsonReader::Find(std::string_view field, bool required) const {
    if (failed()) return nullptr;
    auto it = node_->find(field);
    // An explicit null counts as absent, so an optional field set to null takes its fallback.
    if (it != node_->end() && !it->is_null()) return &*it;
    if (required) Fail(field, "missing");
    return nullptr;
}

// Unlike the typed reads, this still answers from the node after a failure.
bool JsonReader::Has(std::string_view field) const {
    auto it = node_->find(field);
    return it != node_->end() && !it->is_null();
}

// Shared by the typed getters. A fallback is returned without a range check, so it may lie outside
// the limits set for values in the file.
template <class T>
T JsonReader::Read(std::string_view field, bool required, T fallback) const {
    // The row is looked up even for an absent optional field, so a table missing one is found at once.
    const FieldRange* range = nullptr;
    if constexpr (std::is_same_v<T, int>) range = RangeOf(field, FieldRange::Whole);
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>)
        range = RangeOf(field, FieldRange::Number);
    const nlohmann::json* v = Find(field, required);
    if (!v) return fallback;
    T out;
    if (!Convert(*v, out)) {
        Fail(field, Expected<T>());
        return fallback;
    }
    if constexpr (std::is_same_v<T, Vec3>) {
        // One row limits all three components alike.
        for (int i = 0; i < 3; ++i) CheckRange(field, range, out[i]);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        CheckRange(field, range, out);
    }
    // Also catches a range failure just recorded, so a value out of range never reaches the
    // caller.
    return failed() ? fallback : out;
}

int JsonReader::Int(std::string_view field) const {
    return Read<int>(field, true, 0);
}
float JsonReader::Float(std::string_view field) const {
    return Read<float>(field, true, 0.f);
}
float JsonReader::NotNegative(std::string_view field) const {
    float v = Float(field);
    if (v < 0) Fail(field, "must not be negative");
    return v;
}
float JsonReader::Positive(std::string_view field) const {
    float v = Float(field);
    // A failed read gives 0 and lands here too, but Fail keeps the earlier message.
    if (!(v > 0)) Fail(field, "must be above 0");
    return v;
}
bool JsonReader::Bool(std::string_view field) const {
    return Read<bool>(field, true, false);
}
std::string JsonReader::String(std::string_view field) const {
    return Read<std::string>(field, true, "");
}
Vec3 JsonReader::Vector3(std::string_view field) const {
    return Read<Vec3>(field, true, Vec3(0));
}

int JsonReader::Int(std::string_view field, int fallback) const {
    return Read(field, false, fallback);
}
float JsonReader::Float(std::string_view field, float fallback) const {
    return Read(field, false, fallback);
}
bool JsonReader::Bool(std::string_view field, bool fallback) const {
    return Read(field, false, fallback);
}
std::string JsonReader::String(std::string_view field, std::string_view fallback) const {
    return Read(field, false, std::string(fallback));
}
Vec3 JsonReader::Vector3(std::string_view field, Vec3 fallback) const {
    return Read(field, false, fallback);
}

template <class T>
std::vector<T> JsonReader::ReadList(std::string_view field) const {
    std::vector<T> out;
    const FieldRange* range = nullptr;
    // With a table, a list of floats needs two rows: "sizes" for the number of entries and
    // "sizes[]" for their values. The second is looked up before the list, so its absence shows
    // even when the list is empty.
    if constexpr (std::is_same_v<T, float>) range = RangeOf(fmt::format("{}[]", field), FieldRange::Number);
    const nlohmann::json* list = List(field);
    for (size_t i = 0; list && i < list->size(); ++i) {
        T item;
        if (!Convert((*list)[i], item)) {
            Fail(fmt::format("{}[{}]", field, i), Expected<T>());
            // One bad entry drops the whole list; callers never get part of it.
            return {};
        }
        if constexpr (std::is_same_v<T, float>) CheckRange(fmt::format("{}[{}]", field, i), range, item);
        if (failed()) return {};
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<std::string> JsonReader::Strings(std::string_view field) const {
    return ReadList<std::string>(field);
}
std::vector<float> JsonReader::Floats(std::string_view field) const {
    return ReadList<float>(field);
}

JsonReader JsonReader::Object(std::string_view field) const {
    const nlohmann::json* v = Find(field, true);
    if (v && !v->is_object()) Fail(field, "expected an object");
    // On failure the child reads from Null, but it still carries the path and the shared error.
    return JsonReader(v && v->is_object() ? *v : Null(), PathOf(field), state_);
}

// Returns null on any failure, including an earlier one elsewhere in the file, so callers must
// test it before looping.
const nlohmann::json* JsonReader::List(std::string_view field) const {
    const FieldRange* range = RangeOf(field, FieldRange::Count);
    const nlohmann::json* v = Find(field, true);
    if (v && !v->is_array()) {
        Fail(field, "expected a list");
        return nullptr;
    }
    if (v) CheckRange(field, range, static_cast<double>(v->size()));
    return failed() ? nullptr : v;
}

// `i` must be below the list's size, as indexing is unchecked. The index stays in the path for
// messages, as in "buildings[3].name", while RangeOf looks up "buildings[].name".
JsonReader JsonReader::Element(std::string_view field, const nlohmann::json& list, size_t i) const {
    std::string at = fmt::format("{}[{}]", field, i);
    const nlohmann::json& item = list[i];
    if (!item.is_object()) Fail(at, "expected an object");
    return JsonReader(item.is_object() ? item : Null(), PathOf(at), state_);
}

}  // namespace sq
