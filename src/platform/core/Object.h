#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace sq {

class Object;

// The shared life block of one object: Refs hold it, and the object clears it when it goes, so a Ref can tell
// a destroyed target from a live one without ever touching freed memory.
struct ObjectLife {
    Object* object = nullptr;
};

// Base of every scene object and component: a name, a unique id, and the life block that Refs follow.
class Object {
public:
    virtual ~Object();

    std::string name;

    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object with the same name. While Instantiate copies a hierarchy, the copy takes the
    // life block that Instantiate prepared for it, so Refs inside the copy can be pointed at it.
    Object(const Object& other);
    Object& operator=(const Object& other) {
        name = other.name;
        return *this;
    }

private:
    uint64_t id_;
    std::shared_ptr<ObjectLife> life_;
};

namespace detail {

// Old life block → the block of its copy, for the duration of one Instantiate.
using CloneMap = std::unordered_map<const ObjectLife*, std::shared_ptr<ObjectLife>>;

CloneMap*& ActiveCloneMap();
// The block a copied Ref should hold: the copy's when Instantiate is copying its target, else the same one.
std::shared_ptr<ObjectLife> RemapLife(const std::shared_ptr<ObjectLife>& life);

}  // namespace detail
}  // namespace sq
