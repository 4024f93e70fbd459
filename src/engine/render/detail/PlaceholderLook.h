#pragma once
// How a picture without an image is drawn: a plain shape in a colour that follows its name (the
// same name always looks the same, neighbours differ), muted so that white text on it reads; a
// tinted one shows its tint, as a white image would.
// The config key "render.sprite_names" = 1 writes the names in grey framed boxes instead, for
// debugging.
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine::detail {

bool ShowPlaceholderNames();

// The fill of a placeholder of that name drawn with that tint.
Color PlaceholderFill(std::string_view name, Color tint);
// A lighter edge of that fill, so that touching shapes stay apart.
Color PlaceholderEdge(Color fill);

// The named-box colours (render.sprite_names = 1), with the tint's alpha.
Color NamedBoxFill(Color tint);
Color NamedBoxEdge(Color tint);
Color NamedBoxText(Color tint);

}  // namespace engine::detail
