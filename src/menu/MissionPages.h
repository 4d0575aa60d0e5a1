// The pages of the mission chooser: one page of mission buttons shows at a time, turned with two buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Text;

class MissionPages : public Component {
public:
    void NextPage();
    void PreviousPage();
    VANTAGE_OPS(NextPage, PreviousPage);

protected:
    // The chooser opens on the page of the mission that Play would start.
    void OnEnable() override;

private:
    void ShowPage(int page);

    List<Ref<GameObject>> Pages;
    Ref<Text> PageLabel;
    VANTAGE_FIELDS(Pages, PageLabel);

    int page_ = 0;
};

}  // namespace vantage
