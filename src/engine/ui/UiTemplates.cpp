/*
 * Builds object trees from JSON text, keeps them as templates and copies them into the scene.
 * Instantiate gets a template from Load, which hands Parse to the resource loader; Parse runs a
 * Builder that walks the nodes recursively. For each component entry the Builder looks up a
 * factory by type name, and the factory adds the component and sets it from the entry's fields.
 * The factory map is shared by all builds and changed by Register, SetWorldTypes and ResetTypes.
 * The Builder and its field readers write to one error string, and any fault in it makes Parse
 * return null.
 */
#include "engine/ui/UiTemplates.h"

#include <exception>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/DataFile.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiRecycledList.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiTweenScale.h"
#include "engine/ui/UiWidget.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using F = const UiTemplateFields&;

// Bounds the recursion of Build. The root has depth 0, so a node at depth 64 is still built and
// one at 65 is a fault.
constexpr int kMaxDepth = 64;

// Fields shared by the widget types. The fallbacks are the widget's current values, so an absent
// field leaves what the component started with.
void WidgetFields(UiWidget& w, F f) {
    if (f.Has("size")) w.SetSize(f.Xy("size"));
    // Choice returns a position in the list, which is cast to the enum, so the names must stay in
    // the order of UiPivot's values. The same holds for the other Choice casts here.
    w.SetPivot(static_cast<UiPivot>(f.Choice(
        "pivot", {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"},
        static_cast<int>(w.Pivot()))));
    w.SetDepth(f.Int("depth", w.Depth()));
    ColorF c = f.Color("color", w.GetColor());
    // Read after "color", so "alpha" wins over the alpha in it: "FF000080" with "alpha" 1 ends up
    // opaque.
    c.a = f.Float("alpha", c.a);
    w.SetColor(c);
    w.SetTouchable(f.Bool("touchable", w.Touchable()));
}

UiSorting Sorting(F f) { return static_cast<UiSorting>(f.Choice("sorting", {"None", "Alphabetic"}, 0)); }

using FactoryMap = UiTemplates::FactoryMap;

// Kept so that ResetTypes can add the world types again. It is initialised with a constant, so a
// call to SetWorldTypes during static initialisation is not overwritten later.
void (*g_worldTypes)(FactoryMap&) = nullptr;

// Makes a new map on each call, so ResetTypes can start over from it. Keys of an entry that no
// getter asks for are ignored without a fault.
FactoryMap BuiltInFactories() {
    FactoryMap r;
    {
        r["Widget"] = [](GameObject& o, F f) { WidgetFields(*o.AddComponent<UiWidget>(), f); };
        r["UiSkeleton"] = [](GameObject& o, F f) { WidgetFields(*o.AddComponent<UiSkeleton>(), f); };
        r["Label"] = [](GameObject& o, F f) {
            auto* l = o.AddComponent<UiLabel>();
            WidgetFields(*l, f);
            l->SetMarkup(f.Bool("markup", true));
            l->SetFontSize(f.Float("fontSize", l->FontSize()));
            l->SetOutline(f.Float("outline", 0), f.Color("outlineColor", ColorF::Black()));
            l->SetWrapWidth(f.Float("wrapWidth", 0));
            l->SetText(f.String("text"));
        };
        r["Sprite"] = [](GameObject& o, F f) {
            auto* s = o.AddComponent<UiSprite>();
            WidgetFields(*s, f);
            s->SetSpriteName(f.String("sprite"));
            s->SetAtlas(f.String("atlas"));
            s->SetFillType(static_cast<UiSprite::Fill>(f.Choice("fill", {"None", "Horizontal", "Vertical"}, 0)));
            s->SetFillAmount(f.Float("fillAmount", 1));
            s->SetFillInverted(f.Bool("invertFill", false));
            s->SetPixelPerfectOnAwake(f.Bool("pixelPerfect", false));
            if (f.Has("border")) {
                const auto b = f.Numbers("border");
                // Numbers gives an empty list when the field is of the wrong kind. The Fail below
                // then changes nothing, since the first fault is kept; it matters for a list of
                // the wrong length, such as [10, 10].
                if (b.size() == 4) {
                    s->SetBorder({static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]),
                                  static_cast<float>(b[3])});
                } else {
                    f.Fail("\"border\" is not [left, top, right, bottom]");
                }
            }
        };
        r["Panel"] = [](GameObject& o, F f) {
            auto* p = o.AddComponent<UiPanel>();
            p->SetAlpha(f.Float("alpha", 1));
            p->SetDepth(f.Int("depth", 0));
            p->SetClipping(f.Bool("clipping", false));
            p->SetClipSize(f.Xy("clipSize", p->ClipSize()));
            p->SetClipCenter(f.Xy("clipCenter", {}));
        };
        r["Button"] = [](GameObject& o, F f) {
            auto* b = o.AddComponent<UiButton>();
            b->SetTargetPath(f.String("target"));
            // Has separates an absent field from one that is set: without the field the setter is
            // not called and the button keeps its own state.
            if (f.Has("normalSprite")) b->SetNormalSprite(f.String("normalSprite"));
            b->SetPressedSprite(f.String("pressedSprite"));
            if (f.Has("defaultColor")) b->SetDefaultColor(f.Color("defaultColor"));
            b->SetPressedColor(f.Color("pressedColor", b->PressedColor()));
            b->SetDisabledColor(f.Color("disabledColor", b->DisabledColor()));
            b->SetPressReaction(f.Bool("pressReaction", true));
            b->SetPressScaling(f.Bool("pressScaling", true));
            b->SetPressScale(f.Float("pressScale", b->PressScale()));
        };
        r["Toggle"] = [](GameObject& o, F f) {
            auto* t = o.AddComponent<UiToggle>();
            t->SetGroup(f.Int("group", 0));
            t->SetOptionCanBeNone(f.Bool("optionCanBeNone", false));
            if (f.Has("checkmark")) t->SetCheckmarkPath(f.String("checkmark"));
            // Comes after the group and the check mark path because SetValue uses both. The node's
            // children are not built yet, so a check mark from the file cannot be found here;
            // UiToggle::Awake shows or hides it later. No handlers are notified.
            t->SetValue(f.Bool("value", false), false);
        };
        r["Grid"] = [](GameObject& o, F f) {
            auto* g = o.AddComponent<UiGrid>();
            g->SetArrangement(static_cast<UiGrid::Arrangement>(f.Choice("arrangement", {"Horizontal", "Vertical"}, 0)));
            g->SetCellSize(f.Xy("cellSize", g->CellSize()));
            g->SetMaxPerLine(f.Int("maxPerLine", 0));
            g->SetHideInactive(f.Bool("hideInactive", true));
            g->SetSorting(Sorting(f));
            g->SetPivot(static_cast<UiPivot>(f.Choice(
                "pivot", {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"},
                static_cast<int>(UiPivot::TopLeft))));
        };
        r["Table"] = [](GameObject& o, F f) {
            auto* t = o.AddComponent<UiTable>();
            t->SetColumns(f.Int("columns", 1));
            t->SetPadding(f.Xy("padding", {}));
            t->SetHideInactive(f.Bool("hideInactive", true));
            t->SetSorting(Sorting(f));
        };
        r["ScrollView"] = [](GameObject& o, F f) {
            auto* s = o.AddComponent<UiScrollView>();
            s->SetMovement(static_cast<UiScrollView::Movement>(
                f.Choice("movement", {"Horizontal", "Vertical", "Unrestricted"}, 1)));
            s->SetRestrictWithinPanel(f.Bool("restrict", true));
            s->SetDisableDragIfFits(f.Bool("disableDragIfFits", false));
        };
        r["RecycledList"] = [](GameObject& o, F f) {
            auto* l = o.AddComponent<UiRecycledList>();
            l->SetCellSize(f.Xy("cellSize", l->CellSize()));
            l->SetColumns(f.Int("columns", 1));
            if (f.Has("cell")) l->SetCellTemplatePath(f.String("cell"));
            if (f.Has("cellChild")) l->SetCellChild(f.String("cellChild"));
        };
        r["Input"] = [](GameObject& o, F f) {
            auto* i = o.AddComponent<UiInput>();
            if (f.Has("label")) i->SetLabelPath(f.String("label"));
            i->SetCharacterLimit(f.Int("characterLimit", 0));
            i->SetMasked(f.Bool("masked", false));
            i->SetPlaceholder(f.String("placeholder"));
            i->SetPlaceholderColor(f.Color("placeholderColor", i->PlaceholderColor()));
            i->SetValue(f.String("value"));
        };
        r["ProgressBar"] = [](GameObject& o, F f) {
            auto* p = o.AddComponent<UiProgressBar>();
            if (f.Has("foreground")) p->SetForegroundPath(f.String("foreground"));
            p->SetValue(f.Float("value", 1));
        };
        r["Root"] = [](GameObject& o, F) { o.AddComponent<UiRoot>(); };
        r["ScaleTween"] = [](GameObject& o, F f) {
            auto* t = o.AddComponent<UiTweenScale>();
            t->SetFactor(f.Float("factor", t->Factor()));
            t->SetDuration(f.Float("duration", t->Duration()));
            // By default the tween loops with position 1, Yoyo.
            t->SetLoops(f.Int("loops", -1), static_cast<LoopType>(f.Choice("loopType", {"Restart", "Yoyo"}, 1)));
            // An absent field goes through the same lookup as a written one, under the name
            // "Linear".
            const std::string ease = f.String("ease", "Linear");
            if (const auto e = Easing::FromName(ease)) {
                t->SetEase(*e);
            } else {
                f.Fail("\"ease\" is not the name of an easing curve");
            }
            t->SetUnscaled(f.Bool("unscaled", true));
        };
        // Runs here, not only in SetWorldTypes, so that a map rebuilt by ResetTypes has the world
        // types too.
        if (g_worldTypes) g_worldTypes(r);
    }
    return r;
}

// Created on first use, so Register works during static initialisation in any order. The map is
// never deleted, so it also stays usable while the program exits.
FactoryMap& Factories() {
    static auto* factories = new FactoryMap(BuiltInFactories());
    return *factories;
}

struct Builder {
    std::string source;
    // Field readers hold the address of this string, so the Builder must stay in place while Build
    // runs. Empty means no fault so far.
    std::string error;

    void Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = where + ": " + message;
    }

    // Builds node as a child of parent (a template root when parent is null).
    GameObject* Build(const Json& node, GameObject* parent, GameObject::TemplatePtr* root, const std::string& where,
                      int depth) {
        // A null result means that a fault is recorded, and callers stop at once. What was built
        // up to then stays attached to the root until Parse drops it.
        if (depth > kMaxDepth) {
            Fail(where, "nodes nest deeper than " + std::to_string(kMaxDepth));
            return nullptr;
        }
        if (!node.is_object()) {
            Fail(where, "a node is not an object");
            return nullptr;
        }
        const auto name = node.find("name");
        // The kind is tested before get, which throws for a value that is not a text.
        if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
            Fail(where, "a node has no \"name\" text");
            return nullptr;
        }
        // Names the node in messages: with source "menu", root "Box" and child "Title", a fault of
        // the child starts with "menu/Box/Title: ".
        const std::string path = where + "/" + name->get<std::string>();
        GameObject* object = nullptr;
        // Only the root call has no parent, and it must pass root, which then owns the tree.
        // Recursive calls pass a parent and no root.
        if (parent) {
            object = GameObject::Create(name->get<std::string>(), parent);
        } else {
            *root = GameObject::CreateTemplate(name->get<std::string>());
            object = root->get();
        }
        const UiTemplateFields fields(&node, path, &error);
        // Faults in the node's own fields are only recorded here. The check after the first
        // component, or the final return, turns them into a null result.
        object->SetActive(fields.Bool("active", true));
        object->SetTag(fields.String("tag", GameObject::kUntagged));
        if (fields.Has("layer")) {
            const int layer = fields.Int("layer", 0);
            // Int accepts any whole number, so the range needs its own check; 32 is a fault and
            // the layer is left as it was.
            if (layer < 0 || layer > 31) {
                fields.Fail("\"layer\" is not a layer from 0 to 31");
            } else {
                object->SetLayer(layer);
            }
        }
        Transform* t = Transform::Of(object);
        t->SetLocalPosition(fields.Xyz("position", {}));
        t->SetLocalScale(fields.Xyz("scale", Vector3::One()));
        t->SetLocalRotation(fields.Float("rotation", 0));

        if (const auto comps = node.find("components"); comps != node.end()) {
            if (!comps->is_array()) {
                Fail(path, "\"components\" is not a list");
                return nullptr;
            }
            for (const Json& entry : *comps) {
                // For an entry that is not an object, type is only a placeholder. The test below
                // checks is_object first, so it is not dereferenced.
                const auto type = entry.is_object() ? entry.find("type") : entry.end();
                if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                    Fail(path, "a component has no \"type\" text");
                    return nullptr;
                }
                const std::string typeName = type->get<std::string>();
                // Looked up while the file is parsed, so a game's own type must be registered
                // before a file that uses it is loaded.
                const auto factory = Factories().find(typeName);
                if (factory == Factories().end()) {
                    Fail(path, "unknown component type \"" + typeName + "\"");
                    return nullptr;
                }
                const UiTemplateFields componentFields(&entry, path + " " + typeName, &error);
                try {
                    factory->second(*object, componentFields);
                } catch (const std::exception& e) {
                    Fail(path, typeName + " failed: " + e.what());
                }
                // Getters do not stop a factory, so the error is checked after each one, before
                // further components or children are built on a faulty entry.
                if (!error.empty()) return nullptr;
            }
        }
        // Children follow the components, so a factory can store the path of a child from the file
        // but cannot find the child yet.
        if (const auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                Fail(path, "\"children\" is not a list");
                return nullptr;
            }
            for (const Json& child : *children) {
                if (!Build(child, object, nullptr, path, depth + 1)) return nullptr;
            }
        }
        // Catches faults in the fields of a node without components, such as "active": 1 on a
        // leaf.
        return error.empty() ? object : nullptr;
    }
};

}  // namespace

void UiTemplates::Register(std::string_view type, Factory factory) {
    // An empty name or an empty function is ignored, so Build never calls an empty factory from
    // here.
    if (type.empty() || !factory) return;
    Factories()[std::string(type)] = std::move(factory);
}

// Assigns into the existing map, so the reference from Factories stays valid.
void UiTemplates::ResetTypes() { Factories() = BuiltInFactories(); }

void UiTemplates::SetWorldTypes(void (*add)(FactoryMap&)) {
    if (add == g_worldTypes) return;
    g_worldTypes = add;
    // Null only affects later rebuilds: world types already in the map stay until ResetTypes.
    if (!add) return;
    FactoryMap world;
    add(world);
    // emplace leaves existing entries alone. If this is the first use of Factories, the new map
    // already holds the world types through g_worldTypes, and nothing is added.
    for (auto& [type, factory] : world) Factories().emplace(type, std::move(factory));
}

std::shared_ptr<const UiTemplate> UiTemplates::Parse(std::string_view text, std::string_view source, std::string* error) {
    // With exceptions turned off, bad text gives a discarded value, tested below.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    std::string fault;
    std::shared_ptr<const UiTemplate> out;
    if (doc.is_discarded()) {
        fault = "not valid JSON";
    } else {
        Builder builder{std::string(source), {}};
        GameObject::TemplatePtr root;
        // The result is not needed: the error string and root tell whether the build worked. After
        // a fault, root goes out of scope and takes the partial tree with it.
        builder.Build(doc, nullptr, &root, std::string(source), 0);
        if (builder.error.empty() && root) {
            out = std::make_shared<const UiTemplate>(std::move(root), std::string(source));
        } else {
            fault = builder.error.empty() ? "nothing was built" : builder.error;
        }
    }
    // Written on success too, which clears an old message in the caller's string.
    if (error) *error = fault;
    return out;
}

std::shared_ptr<const UiTemplate> UiTemplates::Load(std::string_view path) {
    return detail::LoadParsed<UiTemplate>(path, "UI template", &UiTemplates::Parse);
}

GameObject* UiTemplates::Instantiate(std::string_view path, GameObject* parent) {
    const auto t = Load(path);
    if (!t) return nullptr;
    // t keeps the template alive while it is copied, as Root gives a plain pointer into it.
    return GameObject::Instantiate(t->Root(), parent);
}

}  // namespace engine
