#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace vantage {

void MyGameManager::UpdateCashInBank(int amount) {
    // Held within the stored integer's range: a balance near the limit must not wrap round to a debt.
    const std::int64_t sum =
        std::int64_t{StoredSettings::GetInt(StoredKeys::kTotalCash, StoredKeys::kStartingCash)} + amount;
    StoredSettings::SetInt(StoredKeys::kTotalCash,
                           static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                     std::numeric_limits<int>::max())));
    for (const Ref<Text>& label : CashTxt) {
        label->SetText(
            std::to_string(StoredSettings::GetInt(StoredKeys::kTotalCash, StoredKeys::kStartingCash)));
    }
}

int MyGameManager::CurrentCashBalance() {
    return StoredSettings::GetInt(StoredKeys::kTotalCash, StoredKeys::kStartingCash);
}

}  // namespace vantage
