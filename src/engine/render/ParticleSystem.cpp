/*
 * Moves, expires and emits particles in Update and draws the survivors in DrawWorld. Emission time
 * is turned into a fractional debt of particles, paid off in whole ones, so the rate holds
 * whatever the frame length.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/WorldRect.h"

namespace engine {
namespace {

constexpr std::size_t kMaxParticles = 1000;

}  // namespace

// The state must not be 0, which xorshift would never leave. The top 24 bits fit a float exactly,
// so the result stays below 1.
float ParticleSystem::Draw01() {
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
    if (m_playOnAwake) Play();
}

void ParticleSystem::Play() {
    m_emitting = true;
    m_emitted = 0;
    m_owed = 0;
}

void ParticleSystem::Stop() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    if (!(dt > 0)) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expiry comes before emission, so new particles start at age 0 and are not moved in the frame
    // that sends them.
    std::erase_if(m_particles, [&](const Particle& p) { return p.age >= m_lifetime; });
    if (!m_emitting) return;
    float run = dt;
    if (!m_loop) {
        // Cut to the time left, so a long last frame sends nothing for time past the duration.
        run = std::min(dt, m_duration - m_emitted);
        if (run <= 0) {
            m_emitting = false;
            return;
        }
    }
    m_emitted += run;
    // At rate 20 and 0.016 s a frame adds 0.32; the fourth reaches 1.28, sends one particle and
    // carries 0.28 over.
    m_owed += run * m_rate;
    const Vector2 from = Transform::ToWorld(Owner(), {}).XY();
    while (m_owed >= 1 && m_particles.size() < kMaxParticles) {
        m_owed -= 1;
        const float angle = Draw01() * 2 * std::numbers::pi_v<float>;
        m_particles.push_back({from, Vector2{std::cos(angle), std::sin(angle)} * m_speed, 0});
    }
    // At the particle limit the debt would keep growing and burst out once room appears.
    m_owed = std::min(m_owed, 1.0f);
    if (!m_loop && m_emitted >= m_duration) m_emitting = false;
}

void ParticleSystem::DrawWorld(Renderer& renderer, const Camera& camera) {
    for (const Particle& p : m_particles) {
        const Rect r = detail::ScreenBox(camera, p.position, {m_size, m_size});
        if (!detail::OnCanvas(r)) continue;
        const float fade = m_lifetime > 0 ? 1 - p.age / m_lifetime : 0;
        renderer.FillRect(r, m_color.WithAlpha(m_color.a * fade).ToColor());
    }
}

}  // namespace engine
