#pragma once
// A small particle emitter: while playing it sends out Rate particles a second from its object's
// position, each flying off in a random direction at Speed world units a second and fading out
// over Lifetime seconds, drawn as squares of Size in its colour. It emits for Duration seconds,
// or until stopped when it loops. Time is the frame's scaled time. The draws come from a generator
// of its own, never the engine's shared one.
#include <cstdint>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Vector2.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class ParticleSystem final : public Cloneable<ParticleSystem, WorldDrawable> {
public:
    // Starts emitting from the beginning (particles still flying stay).
    void Play();
    // Stops emitting and removes every particle.
    void Stop();
    // Emitting, or particles still flying.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = Positive(seconds); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Rate() const { return m_rate; }
    void SetRate(float perSecond) { m_rate = Positive(perSecond); }
    float Lifetime() const { return m_lifetime; }
    void SetLifetime(float seconds) { m_lifetime = Positive(seconds); }
    float Speed() const { return m_speed; }
    void SetSpeed(float unitsPerSecond) { m_speed = Positive(unitsPerSecond); }
    float Size() const { return m_size; }
    void SetSize(float units) { m_size = Positive(units); }
    ColorF GetColor() const { return m_color; }
    void SetColor(ColorF color) { m_color = color; }
    // Play when the object first wakes (off by default).
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0;
    };
    static float Positive(float v) { return v > 0 && v < 1e6f ? v : 0; }
    float Draw01();

    float m_duration = 1;
    bool m_loop = false;
    float m_rate = 20;
    float m_lifetime = 0.5f;
    float m_speed = 1;
    float m_size = 0.08f;
    ColorF m_color = ColorF::White();
    bool m_playOnAwake = false;

    bool m_emitting = false;
    float m_emitted = 0;  // seconds of emission so far
    float m_owed = 0;     // particles due but not yet sent
    std::uint32_t m_state = 0x9E3779B9u;
    std::vector<Particle> m_particles;
};

}  // namespace engine
