/*
 * Throws a body with a single impulse and schedules its removal in the same call.
 */
#include "shooting/FlyMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace vantage {

namespace {
constexpr float kSideways = 20.0f;
constexpr float kUpward = 200.0f;
constexpr float kFlightLifetime = 5.0f;
}  // namespace

VANTAGE_COMPONENT(FlyMe);

void FlyMe::FlyNow(glm::vec3 Trans) {
    // Trans is not normalised: (2, 1, 0) gives an impulse of (40, 200, 0), so a longer offset
    // pushes harder sideways.
    Rb->AddForce({Trans.x * kSideways, kUpward, Trans.z * kSideways}, ForceMode::Impulse);
    Destroy(GetGameObject(), kFlightLifetime);
}

}  // namespace vantage
