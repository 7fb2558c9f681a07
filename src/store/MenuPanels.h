#pragma once
#include "menus/MenuControler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sq {

// The menu controller the store switches panels through; with none registered the operation ends as any
// missing scene reference does.
inline MenuControler& TheMenuControler() {
    if (!MenuControler::instance) throw MissingReference("no menu controller is registered");
    return *MenuControler::instance;
}

}  // namespace sq

namespace sq {

// A monster chosen: on to the level selection.
inline void OpenLevelSelection() {
    MenuControler& menu = TheMenuControler();
    menu.LevelSelectionPanel->SetActive(true);
    menu.StorePanel->SetActive(false);
}

}  // namespace sq
