#pragma once
// The district's looks: pictures, materials and meshes made once per process. Every lamp, tree, bench and car
// of a kind shares one mesh and one material, so it draws in one instanced call, and a level restart makes
// none of them again.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/MeshData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace sq {

class CityKit {
public:
    static constexpr int kStyles = 4;     // façade styles, by Building::style
    static constexpr float kFloor = 3.f;  // a storey
    static constexpr float kBay = 2.f;    // the width of a window and the wall beside it

    static CityKit& Get();

    // A box whose faces repeat their picture every `repeat` metres (across a face, and up it or along it).
    static std::shared_ptr<Mesh> TiledBox(Vec3 size, Vec2 repeat);
    // A level rectangle facing up, its picture repeating every `repeat` metres along x and z.
    static std::shared_ptr<Mesh> TiledPlane(Vec2 size, Vec2 repeat);
    // The same rectangle as navmesh or collision input.
    static std::shared_ptr<const MeshData> PlaneData(Vec2 size);
    // A roof slab with a parapet round it, for a building of this footprint.
    static std::shared_ptr<Mesh> Roof(Vec2 footprint);

    // Façades by style; their colour and picture change with the time of day (CityLighting).
    std::array<std::shared_ptr<Material>, kStyles> facades, shopfronts;
    std::array<std::shared_ptr<Texture>, kStyles> dayWindows, nightWindows;
    std::array<Vec4, kStyles> wallColours;

    std::shared_ptr<Material> road, junction, pavement, plaza, outskirts, roof, waterTank;
    std::shared_ptr<Material> lampPole, lampHead, trunk, leaves, leavesLight, soil, wood, ironwork, planter;
    std::shared_ptr<Material> stone, water;
    std::vector<std::shared_ptr<Material>> carPaints;
    std::shared_ptr<Material> carGlass, tyre, headlight, taillight, charred, rust;

    std::shared_ptr<Mesh> tank;   // a water tank on legs, centred on its base
    std::shared_ptr<Mesh> zebra;  // a pedestrian crossing over a road running along z
    std::shared_ptr<Material> markings;

private:
    CityKit();
};

}  // namespace sq
