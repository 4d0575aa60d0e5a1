#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonPose.h"
#include "platform/data/LoadError.h"
#include "platform/render/Model.h"
#include "support/Near.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// tests/fixtures/models/arm.glb, made by scripts/art/build_test_models.py: "Hips" at the origin with "Spine"
// one metre above it; "raise" pitches Spine forward 90 degrees over 1 s, "lean" tips it to the right,
// "hop" lifts Hips a metre at 0.5 s with step keys.
std::unique_ptr<Model> LoadArm(const std::string& file = "models/arm.glb") {
    return Model::Define("arm", {{"file", file}}, VANTAGE_FIXTURE_DIR);
}

// Where the top of the Spine box (2 m up at rest) is drawn in a pose.
glm::vec3 Tip(const Model& model, const std::vector<JointPose>& pose) {
    std::vector<glm::mat4> joints;
    std::vector<glm::mat4> skin;
    SkeletonPose::Matrices(model, pose, joints, skin);
    return glm::vec3(skin[static_cast<std::size_t>(model.FindJoint("Spine"))] *
                     glm::vec4(0.0f, 2.0f, 0.0f, 1.0f));
}

TEST(ModelTest, ReadsTheSkeletonTheMeshAndTheClipsOfAnExportedFile) {
    const std::unique_ptr<Model> model = LoadArm();
    ASSERT_EQ(model->joints.size(), 2u);
    EXPECT_EQ(model->joints[0].name, "Hips");
    EXPECT_EQ(model->joints[1].name, "Spine");
    EXPECT_EQ(model->joints[1].parent, 0);
    for (const char* clip : {"raise", "lean", "hop"}) {
        ASSERT_GE(model->FindClip(clip), 0) << clip;
        EXPECT_FLOAT_EQ(model->clips[static_cast<std::size_t>(model->FindClip(clip))].duration, 1.0f) << clip;
    }
    // Two flat-shaded boxes; the Spine box is the tinted part.
    EXPECT_EQ(model->indices.size(), 2u * 12u * 3u);
    int tinted = 0;
    for (std::size_t v = 0; v < model->positions.size(); ++v) {
        const bool spine = model->colors[v].w == 0.0f;
        EXPECT_EQ(model->jointIndices[v].x, spine ? 1.0f : 0.0f);
        EXPECT_GE(model->positions[v].y, spine ? 1.0f - 1e-4f : -1e-4f);
        EXPECT_FLOAT_EQ(model->jointWeights[v].x, 1.0f);
        tinted += model->colors[v].w == 0.0f ? 1 : 0;
    }
    EXPECT_EQ(tinted, static_cast<int>(model->positions.size()) / 2);
    // At rest every skinning matrix leaves the mesh where it is.
    std::vector<JointPose> rest;
    SkeletonPose::Rest(*model, rest);
    ExpectNear(Tip(*model, rest), {0.0f, 2.0f, 0.0f}, 1e-3f);
}

TEST(ModelTest, SamplesClipsInTheEnginesAxes) {
    const std::unique_ptr<Model> model = LoadArm();
    const float half = 0.70710678f;
    struct Case {
        const char* clip;
        float time;
        bool loop;
        glm::vec3 tip;
    };
    // Forward is +z and the figure's right +x: the file's right-handed axes are mirrored on the way in.
    const Case cases[] = {
        {"raise", 0.0f, false, {0.0f, 2.0f, 0.0f}},
        {"raise", 0.5f, false, {0.0f, 1.0f + half, half}},
        {"raise", 1.0f, false, {0.0f, 1.0f, 1.0f}},
        {"raise", 3.0f, false, {0.0f, 1.0f, 1.0f}},        // held at the end
        {"raise", 1.5f, true, {0.0f, 1.0f + half, half}},  // round again
        {"lean", 1.0f, false, {1.0f, 1.0f, 0.0f}},
        {"hop", 0.49f, false, {0.0f, 2.0f, 0.0f}},  // step keys jump, they do not slide
        {"hop", 0.75f, false, {0.0f, 3.0f, 0.0f}},
    };
    std::vector<JointPose> pose;
    for (const Case& c : cases) {
        SkeletonPose::Sample(*model, model->clips[static_cast<std::size_t>(model->FindClip(c.clip))], c.time,
                             c.loop, pose);
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.time));
        ExpectNear(Tip(*model, pose), c.tip, 1e-3f);
    }
}

TEST(ModelTest, BlendsPosesPartWay) {
    const std::unique_ptr<Model> model = LoadArm();
    std::vector<JointPose> rest;
    std::vector<JointPose> raised;
    SkeletonPose::Rest(*model, rest);
    SkeletonPose::Sample(*model, model->clips[static_cast<std::size_t>(model->FindClip("raise"))], 1.0f,
                         false, raised);
    SkeletonPose::Blend(rest, raised, 0.5f);
    const float half = 0.70710678f;
    ExpectNear(Tip(*model, rest), {0.0f, 1.0f + half, half}, 1e-3f);
}

TEST(ModelTest, RefusesBadFilesNamingTheFileAndTheFault) {
    struct Case {
        nlohmann::json definition;
        std::string error;
    };
    const Case cases[] = {
        {{{"file", "models/missing.glb"}}, "model \"arm\": \"models/missing.glb\": no such file"},
        {{{"file", "models/arm_truncated.glb"}},
         "model \"arm\": \"models/arm_truncated.glb\": is not valid glTF"},
        {{{"file", "game/game.json"}}, "\"game/game.json\": is not a glTF binary file"},
        {{{"file", "models/arm_bad_joint.glb"}}, "is bound to joint 1 but the skin has 1"},
        {{{"file", "models/arm_moves_mesh.glb"}},
         "clip \"hop\" channel 0 moves something that is not a joint"},
        {{{"file", "../models/arm.glb"}}, "model \"arm\": "},
        {{{"path", "models/arm.glb"}}, "model \"arm\": expected {\"file\": \"models/name.glb\"}"},
    };
    for (const Case& c : cases) {
        try {
            Model::Define("arm", c.definition, VANTAGE_FIXTURE_DIR);
            ADD_FAILURE() << c.definition.dump() << " loaded";
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
