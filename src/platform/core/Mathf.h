// The game's maths helpers: clamped interpolation, stepping toward a goal, angles and Euler angles.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace vantage::Mathf {

float Clamp(float value, float min, float max);
float Clamp01(float value);
// The lower bound below it, else the upper bound above it: a range set upside down (by a scene or a sweep)
// settles on its upper bound above the lower one, and NaN stays NaN. The cameras' limits are kept so.
float ClampLowerFirst(float value, float lower, float upper);
// Moves the fraction t of the way from a to b, t clamped to 0..1.
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
float InverseLerp(float a, float b, float value);
// Steps toward target by at most maxDelta, never overshooting; lands on target when it is within reach.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
// Signed smallest difference from a to b in degrees, in -180..180.
float DeltaAngle(float a, float b);

// Normalised linear interpolation of rotations, t clamped to 0..1.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
// Spherical interpolation of rotations, t clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// The smallest angle in degrees, 0..180, between two rotations or two directions (0 for a zero vector).
float Angle(const glm::quat& a, const glm::quat& b);
float Angle(const glm::vec3& from, const glm::vec3& to);

// Rotation from Euler angles in degrees: about z, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);
// Euler angles in degrees, each in 0..360, of a rotation.
glm::vec3 EulerAngles(const glm::quat& rotation);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// The shortest turn that takes direction `from` onto direction `to` (any length but zero); opposite
// directions turn half a turn about an axis square to them.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace vantage::Mathf
