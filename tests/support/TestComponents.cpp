/*
 * Supplies a recorder that journals its engine hooks and can fault on request, by hand or in each
 * update, plus a holder of loadable fields.
 */
#include "support/TestComponents.h"

#include "platform/core/Ref.h"
#include "platform/data/TypeBuilder.h"

namespace vantage::test {

VANTAGE_COMPONENT(Recorder);

void Recorder::Describe(ComponentType& type) {
    using C = Recorder;
    TypeBuilder<C>(type).Fields().Op("Ping", &C::Ping).Op("Fault", &C::Fault);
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

// The waits are taken by value because the coroutine still reads them after the caller's statement
// has ended.
Routine Recorder::Steps(std::vector<float> waits) {
    for (float wait : waits) {
        Note("step");
        co_await Seconds(wait);
    }
    Note("done");
}

VANTAGE_COMPONENT(FieldHolder);

}  // namespace vantage::test
