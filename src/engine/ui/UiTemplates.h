#pragma once
// Widget trees described in template files under the asset folder, loaded by path through the
// resource cache ("ui/OkBack" finds assets/ui/OkBack.json) and copied with Instantiate, so code
// holds the behaviour and the files hold the layout. Code finds the parts by their names.
//
// A template file is one JSON node:
//   {
//     "name": "OkBack",                   a text, required
//     "active": true,                     optional
//     "tag": "Untagged",                  optional
//     "layer": 0,                         drawing layer 0..31; optional
//     "position": [0, 30] or [x, y, z],   local, in pixels (y up); optional
//     "scale": 1 or [x, y] or [x, y, z],  optional
//     "rotation": 0,                      degrees about z; optional
//     "components": [ {"type": "Sprite", "sprite": "popup_bg", "size": [600, 400]}, ... ],
//     "children": [ node, ... ]
//   }
// Every node gets a Transform. Component types and their fields (all optional):
//   Widget, Label, Sprite, UiSkeleton (draws the object's Skeleton in the UI): "size" [w, h],
//     "pivot" (TopLeft, Top, TopRight, Left, Center, Right,
//     BottomLeft, Bottom, BottomRight), "depth", "color" ("RRGGBB", "RRGGBBAA" or [r, g, b, a]),
//     "alpha", "touchable".
//   Label: also "text", "fontSize", "outline" (width), "outlineColor", "markup", "wrapWidth".
//   Sprite: also "sprite", "atlas", "fill" (None, Horizontal, Vertical), "fillAmount",
//     "invertFill", "pixelPerfect" (sized to the image when it wakes), "border" [l, t, r, b].
//   Panel: "alpha", "depth", "clipping", "clipSize" [w, h], "clipCenter" [x, y].
//   Button: "target" (child path), "normalSprite", "pressedSprite", "defaultColor",
//     "pressedColor", "disabledColor", "pressReaction", "pressScaling", "pressScale".
//   Toggle: "value", "group", "optionCanBeNone", "checkmark" (child path).
//   Grid: "arrangement" (Horizontal, Vertical), "cellSize", "maxPerLine", "hideInactive",
//     "sorting" (None, Alphabetic), "pivot".
//   Table: "columns", "padding" [x, y], "hideInactive", "sorting".
//   ScrollView: "movement" (Horizontal, Vertical, Unrestricted), "restrict", "disableDragIfFits".
//   RecycledList: "cellSize", "columns", "cell" (template path) or "cellChild" (child path).
//   Input: "value", "placeholder", "placeholderColor", "characterLimit", "label" (child path).
//   ProgressBar: "value", "foreground" (child path).
//   Root: the UI root (UiRoot).
//   ScaleTween: "factor" (1.5), "duration" (0.5), "loops" (-1: forever), "loopType" (Restart,
//     Yoyo), "ease" (an Ease name, Linear), "unscaled" (true) (UiTweenScale).
// World components, for objects such as pooled ones (positions and sizes in world units):
//   SpriteRenderer: "sprite", "size", "color", "alpha", "depth", "flipX", "fillAmount".
//   TextMesh: "text", "size" (character height), "color", "alpha", "outline", "outlineColor", "depth".
//   BoxCollider: "size"; CircleCollider: "radius"; CapsuleCollider: "size", "direction" (Vertical,
//     Horizontal); each also "offset", "trigger", "category" and "mask" (bits, 0..65535).
//   Rigidbody: "bodyType" (Dynamic, Kinematic, Static).
//   Skeleton: "data" (description path), "skin", "animation" with "track" (0) and "loop" (true),
//     "timeScale", "color", "alpha", "depth", "flipX".
//   Particles: "duration", "loop", "rate", "lifetime", "speed", "size", "color", "playOnAwake", "depth".
//   AudioSource: "clip", "loop", "volume".   Light: "radius", "darkness", "softness".
//   Camera: "size" (orthographic), "background".   TilemapGroup: no fields.
//   Tilemap: "size" [columns, rows], "cellSize", "tileSet" (path), "depth", "cells" (columns x
//     rows tile data from the bottom row up, -1 for an empty cell).
// Game components are added to the list with Register. A file that is not such JSON, a node
// without a name, a field of the wrong kind or an unknown component type makes the whole file
// fail: a warning names the fault and the load gives null; nothing half-built is kept.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateFields.h"

namespace engine {

class UiTemplates {
public:
    // Adds the component of a type to object from the entry's fields.
    using Factory = std::function<void(GameObject& object, const UiTemplateFields& fields)>;
    using FactoryMap = std::map<std::string, Factory, std::less<>>;

    // Registers (or replaces) the factory of a component type name.
    static void Register(std::string_view type, Factory factory);
    // Drops every registered type, leaving the built-in ones above.
    static void ResetTypes();
    // The world components' factories, which the engine's top level gives (before main, see
    // engine/detail/WorldTemplates.h): built in from then on, as the widgets' are; a type
    // registered before keeps its factory until ResetTypes.
    static void SetWorldTypes(void (*add)(FactoryMap& factories));

    // The template at a resource path, cached; null with a warning when it is missing or bad.
    static std::shared_ptr<const UiTemplate> Load(std::string_view path);
    // A copy of the template at path (named its root's name + "(Clone)") under parent, or a
    // scene root without one; nullptr when the template cannot be loaded.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Builds a template from text (source names it in messages); null with the fault in error.
    static std::shared_ptr<const UiTemplate> Parse(std::string_view text, std::string_view source, std::string* error);
};

}  // namespace engine
