#pragma once
// Typed reading of a game data file. Reads never throw: the first missing or wrong field is remembered (its
// path and what was expected) and every later read gives a default, so a record's FromJson reads straight
// through and the caller checks `failed()` once at the end.
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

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
    };
    JsonReader(const nlohmann::json& node, std::string path, std::shared_ptr<State> state)
        : node_(&node), path_(std::move(path)), state_(std::move(state)) {}

    std::string PathOf(std::string_view field) const;
    // The field's value, or nullptr when it is absent (failing first when it is `required`) or the read
    // failed.
    const nlohmann::json* Find(std::string_view field, bool required) const;
    const nlohmann::json* List(std::string_view field) const;
    JsonReader Element(std::string_view field, const nlohmann::json& list, size_t i) const;

    template <class T>
    T Read(std::string_view field, bool required, T fallback) const;
    template <class T>
    std::vector<T> ReadList(std::string_view field) const;

    const nlohmann::json* node_;
    std::string path_;  // where node_ sits in the file: "" at the top, "Enemy1[2]" inside
    std::shared_ptr<State> state_;
};

}  // namespace sq
