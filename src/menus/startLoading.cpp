/*
 * Runs the consent step: a delayed Invoke shows the panel, and Accept hides it and starts the
 * routine that loads the menu.
 */
#include "menus/startLoading.h"

#include "menus/MenuTuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Links.h"
#include "platform/services/Settings.h"

namespace sq {

startLoading::startLoading() {
    // Start passes this same string to Invoke, so the two must stay spelled alike.
    Expose("PrivecyActive", &startLoading::PrivecyActive);
    Expose("Accept", &startLoading::Accept);
    Expose("OnClicPP", &startLoading::OnClicPP);
}

void startLoading::Start() {
    Invoke("PrivecyActive", MenuTuning::Values().consentDelay);
}

void startLoading::PrivecyActive() {
    PrivecyP->SetActive(true);
}

void startLoading::Accept() {
    PrivecyP->SetActive(false);
    StartRoutine(Wait());
}

Routine startLoading::Wait() {
    // The sq:: is needed, because a bare Wait would find this member routine.
    co_await sq::Wait(MenuTuning::Values().acceptWait);
    SceneManager::LoadScene("MenuScene");
}

void startLoading::OnClicPP() {
    Links::Open(Settings::Get("PrivacyPolicyAddress"));
}

}  // namespace sq
