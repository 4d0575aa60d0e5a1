// Something the bot may shoot: a soldier's hit zone, a static target (a mast, a tank, a cage's lock), a
// vehicle whose wreck counts as a kill (a helicopter), an explosive barrel whose blast takes two soldiers or
// more; in the arenas a practice target's or a zombie's zone.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantage {

struct BotRules;
class Scene;

struct BotTarget {
    enum class Kind { Zone, Static, Vehicle, Blast, Practice, Zombie };

    Kind kind = Kind::Zone;
    // What the shot's ray must meet.
    Ref<GameObject> object;
    bool head = false;
    // A boss who runs at the first shot he hears.
    bool runner = false;
    // A rider who must die soon or not at all: 2 when his vehicle is a wreck that will soon be gone with him,
    // 1 when it goes up at the first rider's death and takes the other rider with it.
    int urgency = 0;

    // What a shot that met `object` strikes; nullopt for scenery, civilians and vehicles that count for
    // nothing.
    static std::optional<BotTarget> Of(GameObject& object);
    // Everything in the scene still standing that the rules let the bot shoot.
    static void Collect(const Scene& scene, const BotRules& rules, std::vector<BotTarget>& out);

    // Still to be shot: a soldier alive, a target unbroken, a vehicle not yet a wreck, a barrel not yet gone
    // off with two soldiers or more in its blast.
    bool Live() const;
    // The middle of its collider, where a player aims.
    glm::vec3 Centre() const;
    bool operator==(const BotTarget& other) const { return object.Id() == other.object.Id(); }
};

}  // namespace vantage
