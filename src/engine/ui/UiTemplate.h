#pragma once
// A widget tree loaded from a template file (see UiTemplates): a template object tree that is
// never updated, only copied.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class UiTemplate {
public:
    UiTemplate(GameObject::TemplatePtr root, std::string source) : m_root(std::move(root)), m_source(std::move(source)) {}

    const GameObject* Root() const { return m_root.get(); }
    // Where it came from (a resource path, or the name given to Parse).
    const std::string& Source() const { return m_source; }

private:
    GameObject::TemplatePtr m_root;
    std::string m_source;
};

}  // namespace engine
