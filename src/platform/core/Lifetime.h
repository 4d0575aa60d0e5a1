// How game code ends objects and keeps them across scene loads.
#pragma once

namespace vantage {

class Component;
class GameObject;

// Takes effect at the end of the frame in which the delay (game time) is over.
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component);
// The object's root survives every later scene load.
void KeepAcrossLoads(GameObject& object);

}  // namespace vantage
