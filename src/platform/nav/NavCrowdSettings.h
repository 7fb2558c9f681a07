#pragma once

namespace sq {

// How the crowd steers, the same for every agent. Ranges are in agent radii.
struct NavCrowdSettings {
    // Adaptive velocity sampling of the obstacle avoidance.
    int avoidanceDivisions = 5;
    int avoidanceRings = 2;
    int avoidanceDepth = 1;
    float avoidanceVelocityBias = 0.5f;
    float collisionQueryRadii = 8.f;     // how far neighbours and walls are looked for
    float pathOptimizationRadii = 15.f;  // how far ahead the path is shortened by sight
    float separationWeight = 2.f;
};

}  // namespace sq
