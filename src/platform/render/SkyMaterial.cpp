/*
 * Fills in the preset skies as plain values. The lists are positional, so they must follow the
 * order of the fields in SkyMaterial.
 */
#include "platform/render/SkyMaterial.h"

namespace sq {

SkyMaterial SkyMaterial::Day() {
    return {};
}

SkyMaterial SkyMaterial::Dusk() {
    return {
        "Dusk", {0.20f, 0.22f, 0.48f}, {0.98f, 0.58f, 0.32f}, {0.25f, 0.20f, 0.22f}, {1.f, 0.7f, 0.4f}, 3.5f,
        0.5f};
}

SkyMaterial SkyMaterial::Night() {
    return {"Night",
            {0.01f, 0.02f, 0.07f},
            {0.08f, 0.11f, 0.22f},
            {0.03f, 0.03f, 0.05f},
            {0.85f, 0.88f, 1.f},
            1.8f,
            0.8f};
}

// With a sun size of 0, SkyPass::Draw shows no disc, so the sun colour goes unseen.
SkyMaterial SkyMaterial::Overcast() {
    return {"Overcast",
            {0.52f, 0.55f, 0.60f},
            {0.74f, 0.76f, 0.78f},
            {0.40f, 0.41f, 0.42f},
            {0.80f, 0.80f, 0.80f},
            0.f,
            1.f};
}

}  // namespace sq
