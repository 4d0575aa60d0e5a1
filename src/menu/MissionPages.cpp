/*
 * Opening the chooser and both turn buttons end in ShowPage, which clamps the page number, so a
 * press on the first or last page simply stays there.
 */
#include "menu/MissionPages.h"

#include <algorithm>
#include <string>

#include "game/StoredKeys.h"
#include "platform/data/TypeBuilder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
constexpr int kPerPage = 10;
}  // namespace

VANTAGE_COMPONENT(MissionPages);

void MissionPages::OnEnable() {
    // Missions and pages both count from 0: mission 23 gives 23 / 10 = 2, the third page.
    ShowPage(StoredSettings::GetInt(StoredKeys::kCurrentMission, 0) / kPerPage);
}

void MissionPages::NextPage() {
    ShowPage(page_ + 1);
}

void MissionPages::PreviousPage() {
    ShowPage(page_ - 1);
}

void MissionPages::ShowPage(int page) {
    // With no pages the inner max keeps the upper bound at 0, as clamp needs a range that is not
    // reversed.
    page_ = std::clamp(page, 0, std::max(0, Pages.Count() - 1));
    for (int i = 0; i < Pages.Count(); ++i) {
        Pages[i]->SetActive(i == page_);
    }
    PageLabel->SetText(std::to_string(page_ + 1) + " / " + std::to_string(Pages.Count()));
}

}  // namespace vantage
