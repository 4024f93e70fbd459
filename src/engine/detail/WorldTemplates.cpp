/*
 * Maps the type names used in templates to functions that add the matching component to an object
 * and set it up from the entry's fields. AddWorldFactories fills the map, and the helpers above it
 * read groups of fields, some shared by several components. An absent optional field is skipped or
 * falls back to a constant or to the value the new component already has. Values found not to fit
 * are reported through Fail. The constant at the end hands AddWorldFactories to UiTemplates during
 * static initialization.
 */
#include "engine/detail/WorldTemplates.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"

namespace engine::detail {
namespace {

using F = const UiTemplateFields&;

ColorF Tint(F f) {
    ColorF c = f.Color("color", ColorF::White());
    // A separate alpha replaces the colour's own alpha and is not multiplied with it: 0.5 in the
    // colour and 0.25 in alpha give 0.25.
    c.a = f.Float("alpha", c.a);
    return c;
}

// The tint, depth and mirroring of sprite renderers and skeletons.
template <class Drawable>
void TintedFields(Drawable& d, F f) {
    d.SetColor(Tint(f));
    d.SetDepth(f.Int("depth", 0));
    d.SetFlipX(f.Bool("flipX", false));
}

void ColliderFields(Collider2D& c, F f) {
    c.SetOffset(f.Xy("offset", {}));
    c.SetTrigger(f.Bool("trigger", false));
    const auto bits = [&](const char* key, std::uint16_t fallback) {
        const int v = f.Int(key, fallback);
        // The range is tested on the int, since the cast alone would turn 70000 into 4464 without
        // a word.
        if (v < 0 || v > 0xFFFF) f.Fail(std::string("\"") + key + "\" is not a number of 16 bits");
        return static_cast<std::uint16_t>(v);
    };
    c.SetCategory(bits("category", Collider2D::kDefaultCategory));
    c.SetMask(bits("mask", Collider2D::kAllCategories));
}

void TilemapFields(Tilemap& t, F f) {
    const Vector2 size = f.Xy("size", {});
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Comparing with the truncated numbers catches fractions: 2.5 becomes 2 and differs. The test
    // runs before any setter, so a bad size leaves the new tilemap as it was created.
    if (size.x != w || size.y != h || w < 0 || h < 0 || w > Tilemap::kMaxSide || h > Tilemap::kMaxSide) {
        f.Fail("\"size\" is not a grid of whole numbers of cells");
        return;
    }
    t.SetGridSize(w, h);
    t.SetCellSize(f.Xy("cellSize", t.CellSize()));
    if (f.Has("tileSet")) t.SetTileSet(TileSet::Load(f.String("tileSet")));
    t.SetDepth(f.Int("depth", 0));
    if (!f.Has("cells")) return;
    const auto cells = f.Numbers("cells");
    // Widened before multiplying so that the product is not taken in int. With w 0 an accepted
    // list is empty, so the loop below never divides by 0.
    if (cells.size() != static_cast<std::size_t>(w) * h) {
        f.Fail("\"cells\" does not hold width x height numbers");
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double v = cells[i];
        // A double holds each 32-bit value exactly, so tile data up to 4294967295 comes through
        // unchanged. NaN differs from its own floor and fails here as well.
        if (v != std::floor(v) || v < -1 || v > 4294967295.0) {
            f.Fail("\"cells\" holds a value that is not tile data (-1 for none)");
            return;
        }
        // Cells run row by row: with w 5, index 7 is x 2, y 1.
        t.Set(static_cast<int>(i % w), static_cast<int>(i / w), v < 0 ? Tilemap::kEmpty : static_cast<std::uint32_t>(v));
    }
}

}  // namespace

void AddWorldFactories(UiTemplates::FactoryMap& r) {
    // Assignment by name replaces an earlier entry, so running this function again leaves one
    // factory per name.
    r["SpriteRenderer"] = [](GameObject& o, F f) {
        auto* s = o.AddComponent<SpriteRenderer>();
        s->SetSprite(f.String("sprite"));
        if (f.Has("size")) s->SetSize(f.Xy("size"));
        s->SetFillAmount(f.Float("fillAmount", 1));
        TintedFields(*s, f);
    };
    r["TextMesh"] = [](GameObject& o, F f) {
        auto* t = o.AddComponent<TextMesh>();
        t->SetText(f.String("text"));
        t->SetCharacterSize(f.Float("size", t->CharacterSize()));
        t->SetColor(Tint(f));
        t->SetOutline(f.Float("outline", 0), f.Color("outlineColor", ColorF::Black()));
        t->SetDepth(f.Int("depth", 0));
    };
    r["BoxCollider"] = [](GameObject& o, F f) {
        auto* c = o.AddComponent<BoxCollider2D>();
        c->SetSize(f.Xy("size", c->Size()));
        ColliderFields(*c, f);
    };
    r["CircleCollider"] = [](GameObject& o, F f) {
        auto* c = o.AddComponent<CircleCollider2D>();
        c->SetRadius(f.Float("radius", c->Radius()));
        ColliderFields(*c, f);
    };
    r["CapsuleCollider"] = [](GameObject& o, F f) {
        auto* c = o.AddComponent<CapsuleCollider2D>();
        c->SetSize(f.Xy("size", c->Size()));
        // The choice is cast straight to the enum, so the names must stay in the order of
        // Direction's values; bodyType below works the same way.
        c->SetDirection(static_cast<CapsuleCollider2D::Direction>(f.Choice("direction", {"Vertical", "Horizontal"}, 0)));
        ColliderFields(*c, f);
    };
    r["Rigidbody"] = [](GameObject& o, F f) {
        o.AddComponent<Rigidbody2D>()->SetBodyType(
            static_cast<Rigidbody2D::BodyType>(f.Choice("bodyType", {"Dynamic", "Kinematic", "Static"}, 0)));
    };
    r["Skeleton"] = [](GameObject& o, F f) {
        auto* s = o.AddComponent<Skeleton>();
        if (f.Has("data")) s->SetData(f.String("data"));
        if (f.Has("skin")) s->SetSkin(f.String("skin"));
        // Track and loop count only together with an animation; without one the two fields are not
        // read.
        if (f.Has("animation")) s->SetAnimation(f.Int("track", 0), f.String("animation"), f.Bool("loop", true));
        s->SetTimeScale(f.Float("timeScale", 1));
        TintedFields(*s, f);
    };
    r["Particles"] = [](GameObject& o, F f) {
        auto* p = o.AddComponent<ParticleSystem>();
        p->SetDuration(f.Float("duration", p->Duration()));
        p->SetLoop(f.Bool("loop", false));
        p->SetRate(f.Float("rate", p->Rate()));
        p->SetLifetime(f.Float("lifetime", p->Lifetime()));
        p->SetSpeed(f.Float("speed", p->Speed()));
        p->SetSize(f.Float("size", p->Size()));
        // Read without Tint, so a separate alpha field is not applied to particles; transparency
        // comes from the colour itself.
        p->SetColor(f.Color("color", ColorF::White()));
        p->SetPlayOnAwake(f.Bool("playOnAwake", false));
        p->SetDepth(f.Int("depth", 0));
    };
    r["AudioSource"] = [](GameObject& o, F f) {
        auto* a = o.AddComponent<AudioSource>();
        a->SetClip(f.String("clip"));
        a->SetLoop(f.Bool("loop", false));
        a->SetVolume(f.Float("volume", 1));
    };
    r["Light"] = [](GameObject& o, F f) {
        auto* l = o.AddComponent<Light2D>();
        l->SetRadius(f.Float("radius", l->Radius()));
        l->SetDarkness(f.Color("darkness", l->Darkness()));
        l->SetSoftness(f.Float("softness", l->Softness()));
    };
    r["Camera"] = [](GameObject& o, F f) {
        auto* c = o.AddComponent<Camera>();
        c->SetOrthographicSize(f.Float("size", c->OrthographicSize()));
        c->SetBackground(f.Color("background", c->Background()));
    };
    r["Tilemap"] = [](GameObject& o, F f) { TilemapFields(*o.AddComponent<Tilemap>(), f); };
    r["TilemapGroup"] = [](GameObject& o, F) { o.AddComponent<TilemapGroup>(); };
}

namespace {

// Bound before main, so that a template read before the first Engine::Reset knows them too.
[[maybe_unused]] const bool kBound = (UiTemplates::SetWorldTypes(&AddWorldFactories), true);

}  // namespace

}  // namespace engine::detail
