// Which collider pairs touch after each physics step, and the entry hooks of the pairs that have just met.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

class btDispatcher;

namespace vantage {

class Collider;

// A pair enters when its colliders first overlap, and stays in until Bullet drops their contact, so a
// resting body that hovers at the contact margin does not enter again and again.
class ContactTracker {
public:
    ContactTracker();

    // Reads Bullet's contacts after a step.
    void Collect(btDispatcher& dispatcher);
    // OnTriggerEnter or OnCollisionEnter for every pair that met in the collected step. The hooks may make,
    // disable or destroy anything: the pairs are a copy, and colliders and objects are looked up by id.
    void Dispatch();
    // The collider left the world: meeting again is a new entry.
    void Forget(const Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, the smaller first
    struct Touch {
        Key key;
        float distance;
        glm::vec3 pointOnFirst;
        glm::vec3 pointOnSecond;
        glm::vec3 normalOnSecond;  // the second's surface normal, toward the first
    };

    void SendTrigger(std::uint64_t self, std::uint64_t other);
    void SendCollision(const Touch& touch, bool toFirst);

    std::vector<Touch> touches_;
    std::vector<Touch> entered_;
    std::vector<Key> touching_;
    std::vector<Key> previous_;
};

}  // namespace vantage
