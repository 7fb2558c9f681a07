/*
 * Builds a debug window anew each frame from the live scene, keeping only a visibility flag, the
 * selected object and an optional settings callback between frames. Draw walks the roots through
 * Node, which recurses into children and records a click as the selection; Details then shows that
 * object in the same frame. Draw doesn't test the flag itself, so the caller has to go by what
 * HandleToggleKey or visible returns.
 */
#include "platform/ui/Inspector.h"

#include <cxxabi.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace sq {

namespace {

std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence the free deleter; if it fails, the mangled
    // name is shown.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (name.starts_with("sq::")) name.erase(0, 4);
    return name;
}

}  // namespace

bool Inspector::HandleToggleKey() {
    // Call once a frame: a second call during the same press would flip it back.
    if (Input::GetKeyDown(KeyCode::F1)) visible_ = !visible_;
    return visible_;
}

void Inspector::Node(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    // Every row has the label "node", so the instance ID is what keeps their open states and
    // clicks apart.
    ImGui::PushID(static_cast<int>(object.GetInstanceID()));
    if (!object.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    bool open = ImGui::TreeNodeEx("node", flags, "%s", object.name.c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow only opens or closes the row.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = Ref<GameObject>(object);
    if (open) {
        for (Transform* c : object.transform().children()) Node(c->gameObject());
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void Inspector::Details(GameObject& object) {
    ImGui::TextUnformatted(object.path().c_str());
    bool active = object.activeSelf();
    if (ImGui::Checkbox("active", &active)) object.SetActive(active);
    ImGui::SameLine();
    ImGui::Text("tag %s", object.tag.c_str());
    Transform& t = object.transform();
    Vec3 p = t.localPosition();
    // ImGui edits three consecutive floats from p.x in this local copy, written back only on a
    // change.
    if (ImGui::DragFloat3("position", &p.x, 0.1f)) t.SetLocalPosition(p);
    Vec3 e = t.localEulerAngles();
    ImGui::Text("rotation  %.1f  %.1f  %.1f", e.x, e.y, e.z);
    Vec3 s = t.localScale();
    ImGui::Text("scale     %.3f  %.3f  %.3f", s.x, s.y, s.z);
    Vec3 w = t.position();
    ImGui::Text("world     %.2f  %.2f  %.2f", w.x, w.y, w.z);
    ImGui::Separator();
    for (auto& c : object.components()) {
        // Components that aren't Behaviours cast to null and never get the mark.
        auto* b = dynamic_cast<Behaviour*>(c.get());
        ImGui::BulletText("%s%s", TypeName(*c).c_str(), b && !b->enabled() ? "  (disabled)" : "");
    }
}

void Inspector::Draw(Scene& scene) {
    ImGui::SetNextWindowSize(ImVec2(360, 480), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
        if (settingsSection_) settingsSection_();
        ImGui::Text("scene %s", scene.name().c_str());
        ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.55f), true);
        for (GameObject* root : scene.roots()) Node(*root);
        ImGui::EndChild();
        // The selection outlasts a scene change, so an object of another scene isn't shown.
        if (GameObject* o = selected_.get(); o && &o->scene() == &scene)
            Details(*o);
        else
            ImGui::TextDisabled("select an object");
    }
    // ImGui needs End even when Begin returns false for a collapsed window.
    ImGui::End();
}

}  // namespace sq
