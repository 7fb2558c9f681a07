#include "menus/InnAppUser.h"

#include <string_view>

#include "menus/MenuTuning.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "progress/Coins.h"
#include "progress/Keys.h"

namespace sq {

namespace {
// Pays `coins` once, marking `flag`; true when it paid. A balance at the top of the 32-bit range stays there
// rather than wrapping negative.
bool PayOnce(std::string_view flag, int coins) {
    if (Prefs::GetInt(flag) != 0) return false;
    Prefs::SetInt(keys::TotalCash, AddCoins(Prefs::GetInt(keys::TotalCash), coins));
    Prefs::SetInt(flag, 1);
    return true;
}
}  // namespace

InnAppUser::InnAppUser() {
    Expose("OnClickFaceBook", &InnAppUser::OnClickFaceBook);
    Expose("OnClickTwitter", &InnAppUser::OnClickTwitter);
    Expose("OnClickShareApp", &InnAppUser::OnClickShareApp);
}

void InnAppUser::Start() {
    for (std::string_view flag : {keys::facebook, keys::twitter, keys::share})
        if (!Prefs::HasKey(flag)) Prefs::SetInt(flag, 0);
}

void InnAppUser::OnClickFaceBook() {
    PayOnce(keys::facebook, MenuTuning::Values().facebookReward);
    Links::Open(Settings::Get("FacebookPageAddress"));
}

void InnAppUser::OnClickTwitter() {
    PayOnce(keys::twitter, MenuTuning::Values().twitterReward);
    Links::Open(Settings::Get("TwitterPageAddress"));
}

void InnAppUser::OnClickShareApp() {
    PayOnce(keys::share, MenuTuning::Values().shareReward);
}

}  // namespace sq
