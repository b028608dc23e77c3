/*
 * Creates the particles as child objects on waking and gives each a tween that moves, turns and
 * shrinks it.
 */
#include "platform/render/particle_burst.h"

#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace Vorne {

void ParticleBurst::Awake() {
  // Its own stream, so that looks never disturb the game's random sequence.
  RandomStream random(Object().InstanceId());
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  for (int i = 0; i < def_.count; ++i) {
    SceneObject& particle = Object().CreateChild("Particle");
    particle.layer = Object().layer;
    particle.localScale = Vec3(0);
    // The remainder walks through the meshes in turn, so the list must not be empty when there are
    // particles.
    particle.Add<MeshRenderer>(def_.meshes[i % def_.meshes.size()], def_.material).castsShadows = false;

    // Each particle has its own slice of the circle and a random place within it. Of 12 particles,
    // number 3 heads between 90 and 120 degrees.
    const float heading = 360 * (float(i) + draw({0, 1})) / float(def_.count);
    const Vec3 goal = AngleAxis(heading, kUp) * kForward * draw(def_.distance);
    const float size = draw(def_.size);
    const float spin = def_.spinDegrees * draw({-1, 1});
    Tween(particle, draw(def_.seconds), [=, &particle](float t) {
      particle.localPosition = goal * t;
      particle.localRotation = AngleAxis(heading + spin * t, kUp);
      // The size falls slowly at first and fast at the end: full at t = 0, 0.6 at 0.8 and nothing
      // at 1.
      particle.localScale = Vec3(size * std::sqrt(Clamp01(1 - t * t)));
    });
  }
}

}  // namespace Vorne
