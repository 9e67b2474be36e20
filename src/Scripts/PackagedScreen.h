#pragma once
// Makes a packaged screen the way the map's feature buttons do: instantiated by resource name under a parent,
// renamed, left inactive, and answered as the component the caller drives. A missing screen or component is
// logged and answers null, so the button simply does nothing.
#include <string>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"

class PackagedScreen {
public:
    PackagedScreen() = delete;

    template <class T>
    static T* Make(const std::string& resourceName, engine::Transform* parent, const std::string& objectName) {
        engine::GameObject* made = engine::Resources::Instantiate(resourceName, parent);
        if (made == nullptr) {
            ZorvLog::Error("The screen \"" + resourceName + "\" cannot be made");
            return nullptr;
        }
        made->SetName(objectName);
        made->SetActive(false);
        T* component = made->GetComponent<T>();
        if (component == nullptr) {
            ZorvLog::Error("The screen \"" + resourceName + "\" lacks the part that drives it");
            engine::Object::Destroy(made);
        }
        return component;
    }
};
