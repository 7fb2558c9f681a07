/*
 * Gives each object a new id and a life block, and clears the block's pointer when the object
 * dies, so that Refs read it as missing. While a clone map is active, copies take the block
 * prepared for them and RemapLife leads copied Refs there.
 */
#include "platform/core/Object.h"

namespace sq {

namespace {
uint64_t g_nextId = 1;
}

namespace detail {

CloneMap*& ActiveCloneMap() {
    static CloneMap* map = nullptr;
    return map;
}

std::shared_ptr<ObjectLife> RemapLife(const std::shared_ptr<ObjectLife>& life) {
    CloneMap* map = ActiveCloneMap();
    if (map && life) {
        auto it = map->find(life.get());
        if (it != map->end()) return it->second;
    }
    return life;
}

}  // namespace detail

Object::Object() : id_(g_nextId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::Object(std::string objectName) : Object() {
    name = std::move(objectName);
}

Object::Object(const Object& other) : name(other.name), id_(g_nextId++) {
    detail::CloneMap* map = detail::ActiveCloneMap();
    if (map) {
        auto it = map->find(other.life_.get());
        if (it != map->end()) life_ = it->second;
    }
    // Without a map entry the copy needs a block of its own: sharing the source's would turn the
    // source's Refs to the copy.
    if (!life_) life_ = std::make_shared<ObjectLife>();
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

}  // namespace sq
