#pragma once

namespace sq {

// How the navmesh is voxelised and simplified; sized for human-sized fighters. Lengths in metres, angles in
// degrees. Region sizes and the detail sample distance are in cells.
struct NavBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.f;
    float regionMinSize = 8.f;
    float regionMergeSize = 20.f;
    float edgeMaxLength = 12.f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.f;
    float detailSampleMaxError = 1.f;
    // The widest grid the build takes, in cells a side: past it the geometry is a fault (a far-off vertex),
    // not a place, and its heightfield alone would take gigabytes.
    int maxCellsASide = 4096;
};

}  // namespace sq
