#pragma once
// How one crowd agent moves. Units are metres, seconds and degrees.
namespace engine {

struct NavAgentParams {
    float radius = 0.4f;
    float height = 1.0f;
    float speed = 3.5f;          // top speed
    float acceleration = 8.0f;   // how fast the velocity may change
    // The agent stops once the rest of its path is this short; even at 0 it stops within 5 cm.
    float stoppingDistance = 0.0f;
    // How fast the heading turns towards the direction of travel; 0 keeps it fixed, infinity turns at once.
    float angularSpeed = 360.0f;
};

}  // namespace engine
