// Keeps an object on a joint of the skinned body beside it, as it was placed on the body at rest: the hit
// zones of a person follow the head and the chest through every animation and fall with the body.
#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class SkinnedMeshRenderer;

// The body is the first skinned renderer under this object's parent (the person whose zone it is). Each
// LateUpdate the object is put where `Bone` is now. Without such a body, or when the model has no joint of
// that name, the object stays where it is, and one warning names it.
class BoneAttachment final : public Component {
public:
    std::string Bone;
    VANTAGE_FIELDS(Bone);

protected:
    void LateUpdate() override;

private:
    bool Bind();

    Ref<SkinnedMeshRenderer> body_;
    const void* boundModel_ = nullptr;
    int joint_ = -1;
    // The object's placement in the joint's space, taken at rest.
    glm::mat4 offset_{1.0f};
    bool warned_ = false;
};

}  // namespace vantage
