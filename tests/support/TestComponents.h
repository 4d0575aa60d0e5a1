// Small components that tests attach to objects: a hook recorder and a component that faults on demand.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage::test {

// Appends "<name>.<hook>" to a shared journal for every hook the engine calls.
class Recorder : public Component {
public:
    static void Describe(ComponentType& type);

    std::vector<std::string>* journal = nullptr;
    std::string label = "rec";
    VANTAGE_FIELDS(label);
    int updates = 0;
    int pings = 0;
    bool faultInUpdate = false;

    void Ping() {
        ++pings;
        Note("Ping");
    }
    void Fault();
    Routine Steps(std::vector<float> waits);

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override;
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook);
};

// Scene-set fields of every kind, for loader tests.
class FieldHolder : public Component {
public:
    int Count = 0;
    float Speed = 0;
    bool Flag = false;
    std::string Label;
    List<int> Numbers;
    Ref<GameObject> Target;
    Ref<Transform> Spot;
    Ref<Recorder> Listener;
    List<Ref<GameObject>> Items;
    VANTAGE_FIELDS(Count, Speed, Flag, Label, Numbers, Target, Spot, Listener, Items);

    bool awakeSawTarget = false;

protected:
    void Awake() override { awakeSawTarget = static_cast<bool>(Target); }
};

}  // namespace vantage::test
