/*
 * Creates one shared list on first use, never destroyed, even at exit.
 */
#include "engine/render/detail/DrawList.h"

namespace engine::detail {

DrawList& DrawList::Get() {
    static DrawList* list = new DrawList;
    return *list;
}

}  // namespace engine::detail
