#include "support/TestComponents.h"

#include "platform/core/Ref.h"
#include "platform/data/TypeBuilder.h"

namespace vantage::test {

void Recorder::Describe(ComponentType& type) {
    TypeBuilder<Recorder>(type)
        .Field("label", &Recorder::label)
        .Op("Ping", &Recorder::Ping)
        .Op("Fault", &Recorder::Fault);
}

void Recorder::Note(const std::string& hook) {
    if (journal != nullptr) {
        journal->push_back(label + "." + hook);
    }
}

void Recorder::Update() {
    ++updates;
    Note("Update");
    if (faultInUpdate) {
        Fault();
    }
}

void Recorder::Fault() {
    Ref<GameObject> missing;
    missing->SetActive(false);
}

Routine Recorder::Steps(std::vector<float> waits) {
    for (float wait : waits) {
        Note("step");
        co_await Seconds(wait);
    }
    Note("done");
}

void FieldHolder::Describe(ComponentType& type) {
    TypeBuilder<FieldHolder>(type)
        .Field("Count", &FieldHolder::Count)
        .Field("Speed", &FieldHolder::Speed)
        .Field("Flag", &FieldHolder::Flag)
        .Field("Label", &FieldHolder::Label)
        .Field("Numbers", &FieldHolder::Numbers)
        .Field("Target", &FieldHolder::Target)
        .Field("Spot", &FieldHolder::Spot)
        .Field("Listener", &FieldHolder::Listener)
        .Field("Items", &FieldHolder::Items);
}

}  // namespace vantage::test
