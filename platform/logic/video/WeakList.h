#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// For managers that hand objects out and have to stop the ones still in use when they are unloaded.
namespace Logic {

template <class Interface, class Class>
std::shared_ptr<Class> Remember(std::vector<std::weak_ptr<Interface>>& list, std::shared_ptr<Class> pObject)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& pWeak) { return pWeak.expired(); }), list.end());
    list.push_back(pObject);
    return pObject;
}

template <class Interface>
std::vector<std::shared_ptr<Interface>> TakeLiving(std::vector<std::weak_ptr<Interface>>& list)
{
    std::vector<std::shared_ptr<Interface>> living;
    for (const auto& pWeak : std::exchange(list, {})) {
        if (auto pObject = pWeak.lock())
            living.push_back(std::move(pObject));
    }
    return living;
}

} // namespace Logic
