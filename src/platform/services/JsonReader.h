#pragma once
// Typed reading of a game data file. Reads never throw: the first missing or wrong field is remembered (its
// path and what was expected) and every later read gives a default, so a record's FromJson reads straight
// through and the caller checks `failed()` once at the end.
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

// The bounds of one designer number. A data file's reader lists them all in one table, so what a designer
// may write is stated in one place: a field by its path in the file ("queue.radius"), a field of every
// element of a list with the index left out ("buildings[].height"), the numbers of a list of numbers as
// "streets[]" (each of a Vector3's three the same way as a plain number), and how many elements a list holds
// by the list's own path, as a Count.
struct FieldRange {
    enum Kind { Whole, Number, Count };
    std::string_view path;
    Kind kind;
    double min, max;
    std::string_view unit = "";  // for the message: "seconds", "m"
};

class JsonReader {
public:
    // The top of a file; `file` names it in the error. Anything but an object fails at once.
    JsonReader(const nlohmann::json& root, std::string file);

    // Present and not null.
    bool Has(std::string_view field) const;

    // Required fields.
    int Int(std::string_view field) const;
    float Float(std::string_view field) const;
    bool Bool(std::string_view field) const;
    std::string String(std::string_view field) const;
    // [x, y, z] or {"x": .., "y": .., "z": ..}.
    Vec3 Vector3(std::string_view field) const;
    std::vector<std::string> Strings(std::string_view field) const;
    std::vector<float> Floats(std::string_view field) const;
    JsonReader Object(std::string_view field) const;
    // Required numbers that a designer's range check needs: a wait or threshold below zero would run the
    // game backwards; zero is a designer's choice, unless the number must be above it.
    float NotNegative(std::string_view field) const;
    float Positive(std::string_view field) const;

    // Optional fields: absent (or null) gives `fallback`; present with the wrong kind still fails.
    int Int(std::string_view field, int fallback) const;
    float Float(std::string_view field, float fallback) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field, std::string_view fallback) const;
    Vec3 Vector3(std::string_view field, Vec3 fallback) const;

    // A required list of objects: `read` is called with a reader for each element, in order.
    template <class F>
    void Each(std::string_view field, F&& read) const {
        const nlohmann::json* list = List(field);
        for (size_t i = 0; list && i < list->size() && !failed(); ++i) read(Element(field, *list, i));
    }
    // A required list of objects, each made by `T::FromJson(const JsonReader&)`.
    template <class T>
    std::vector<T> Objects(std::string_view field) const {
        std::vector<T> out;
        Each(field, [&out](const JsonReader& r) { out.push_back(T::FromJson(r)); });
        return out;
    }

    // Fails at the first field of this object that `known` does not name: in a file of optional settings a
    // misspelt name would otherwise be ignored without a word.
    void OnlyFields(std::initializer_list<std::string_view> known) const;

    // From here on every number and list this file's readers read must lie inside its row of `table`: one
    // outside fails the load naming the field and its bounds; one with no row fails too, so a field added to
    // a reader and not to its table is found by the first load of the game's own file.
    void UseRanges(std::span<const FieldRange> table) const;

    // For checks of the game's own (a value out of range): fails the load with `why` at FIELD, unless it
    // failed already.
    void Fail(std::string_view field, std::string_view why) const;
    bool failed() const { return !state_->error.empty(); }
    // "FILE: field "PATH": WHY", or "" while nothing failed.
    const std::string& error() const { return state_->error; }
    const std::string& file() const { return state_->file; }

private:
    struct State {
        std::string file;
        std::string error;
        std::span<const FieldRange> ranges;
        bool ranged = false;
    };
    JsonReader(const nlohmann::json& node, std::string path, std::shared_ptr<State> state)
        : node_(&node), path_(std::move(path)), state_(std::move(state)) {}

    std::string PathOf(std::string_view field) const;
    // The field's value, or nullptr when it is absent (failing first when it is `required`) or the read
    // failed.
    const nlohmann::json* Find(std::string_view field, bool required) const;
    const nlohmann::json* List(std::string_view field) const;
    JsonReader Element(std::string_view field, const nlohmann::json& list, size_t i) const;

    // The table's row of FIELD, or nullptr after failing when the table has none of that kind. Without a
    // table, nullptr and nothing else.
    const FieldRange* RangeOf(std::string_view field, FieldRange::Kind kind) const;
    // Fails at FIELD when `value` lies outside `range`.
    void CheckRange(std::string_view field, const FieldRange* range, double value) const;

    template <class T>
    T Read(std::string_view field, bool required, T fallback) const;
    template <class T>
    std::vector<T> ReadList(std::string_view field) const;

    const nlohmann::json* node_;
    std::string path_;  // where node_ sits in the file: "" at the top, "Enemy1[2]" inside
    std::shared_ptr<State> state_;
};

}  // namespace sq
