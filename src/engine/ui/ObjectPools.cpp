#include "engine/ui/ObjectPools.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/detail/PoolMember.h"

namespace engine {
namespace {

struct PoolState {
    std::map<std::string, std::vector<WeakRef<GameObject>>, std::less<>> idle;
    WeakRef<GameObject> holder;
};

PoolState& S() {
    static auto* state = new PoolState;
    return *state;
}

GameObject* Holder() {
    PoolState& s = S();
    if (!s.holder) {
        GameObject* holder = GameObject::Create("ObjectPools");
        holder->SetActive(false);
        s.holder = holder;
    }
    return s.holder.Get();
}

std::vector<WeakRef<GameObject>>& Idle(std::string_view path) {
    auto& idle = S().idle;
    auto it = idle.find(path);
    if (it == idle.end()) it = idle.emplace(std::string(path), std::vector<WeakRef<GameObject>>{}).first;
    std::erase_if(it->second, [](const WeakRef<GameObject>& r) { return !r; });
    return it->second;
}

GameObject* Make(std::string_view path, GameObject* parent) {
    GameObject* copy = UiTemplates::Instantiate(path, parent);
    if (!copy) return nullptr;
    auto* member = copy->GetComponent<detail::PoolMember>();
    if (!member) member = copy->AddComponent<detail::PoolMember>();
    member->path = path;
    member->idle = false;
    return copy;
}

}  // namespace

GameObject* ObjectPools::Pop(std::string_view path, GameObject* parent) {
    auto& idle = Idle(path);
    if (idle.empty()) return Make(path, parent);
    GameObject* copy = idle.back().Get();
    idle.pop_back();
    copy->GetComponent<detail::PoolMember>()->idle = false;
    copy->SetParent(parent);
    copy->SetActive(true);
    return copy;
}

bool ObjectPools::Push(GameObject* object) {
    auto* member = object ? object->GetComponent<detail::PoolMember>() : nullptr;
    if (!member || member->idle || object->IsDestroyPending()) {
        Log::Warning(object ? "ObjectPools: \"" + object->Path() + "\" was not handed out by a pool"
                            : std::string("ObjectPools: nothing to push"));
        return false;
    }
    member->idle = true;
    object->SetActive(false);
    object->SetParent(Holder());
    Idle(member->path).emplace_back(object);
    return true;
}

void ObjectPools::Prewarm(std::string_view path, int count) {
    auto& idle = Idle(path);
    while (static_cast<int>(idle.size()) < count) {
        GameObject* copy = Make(path, Holder());
        if (!copy) return;
        copy->SetActive(false);
        copy->GetComponent<detail::PoolMember>()->idle = true;
        idle.emplace_back(copy);
    }
}

int ObjectPools::IdleCount(std::string_view path) { return static_cast<int>(Idle(path).size()); }

void ObjectPools::Clear() {
    PoolState& s = S();
    GameObject::Destroy(s.holder.Get());
    s = PoolState{};
}

void ObjectPools::Reset() { S() = PoolState{}; }

}  // namespace engine
