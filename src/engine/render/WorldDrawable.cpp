/*
 * Keeps the shared draw list equal to the enabled drawables; each enabling takes a new order
 * number, so a re-enabled drawable comes after its equals.
 */
#include "engine/render/WorldDrawable.h"

#include <algorithm>

#include "engine/render/detail/DrawList.h"

namespace engine {

void WorldDrawable::OnEnable() {
    auto& list = detail::DrawList::Get();
    m_order = list.nextOrder++;
    list.drawables.push_back(this);
}

void WorldDrawable::OnDisable() { std::erase(detail::DrawList::Get().drawables, this); }

}  // namespace engine
