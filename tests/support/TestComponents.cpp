#include "support/TestComponents.h"

#include "platform/core/Ref.h"
#include "platform/data/TypeBuilder.h"

namespace vantage::test {

VANTAGE_COMPONENT(Recorder);

void Recorder::Describe(ComponentType& type) {
    using C = Recorder;
    TypeBuilder<C>(type).Field(VANTAGE_FIELD(label)).Op("Ping", &C::Ping).Op("Fault", &C::Fault);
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

VANTAGE_COMPONENT(FieldHolder);

void FieldHolder::Describe(ComponentType& type) {
    using C = FieldHolder;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(Count))
        .Field(VANTAGE_FIELD(Speed))
        .Field(VANTAGE_FIELD(Flag))
        .Field(VANTAGE_FIELD(Label))
        .Field(VANTAGE_FIELD(Numbers))
        .Field(VANTAGE_FIELD(Target))
        .Field(VANTAGE_FIELD(Spot))
        .Field(VANTAGE_FIELD(Listener))
        .Field(VANTAGE_FIELD(Items));
}

}  // namespace vantage::test
