// A scene build cut into bounded pieces, so that a background load can spread it over frames.
#pragma once

namespace vantage {

class Scene;

class SceneBuildSteps {
public:
    virtual ~SceneBuildSteps() = default;
    // Does the next piece of the build into `scene`, which stays the same for the whole build; returns
    // false once the build is complete. Throws like the one-piece build when the scene cannot be built.
    virtual bool Next(Scene& scene) = 0;
    // The fraction of the build's work done so far, by the build's own measure: 0 before the first piece,
    // 1 once Next has returned false.
    virtual float Done() const = 0;
};

}  // namespace vantage
