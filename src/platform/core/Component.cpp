/*
 * Answers a component's questions by asking the object it is attached to, so none may be called
 * before a GameObject attaches it.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace sq {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->tag == t;
}

}  // namespace sq
