#include <string>

#include "game/MyGameManager.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace vantage {

void MyGameManager::UpdateCashInBank(int amount) {
    StoredSettings::SetInt("TotalCash", StoredSettings::GetInt("TotalCash", 10) + amount);
    for (const Ref<Text>& label : CashTxt) {
        label->SetText(std::to_string(StoredSettings::GetInt("TotalCash", 10)));
    }
}

int MyGameManager::CurrentCashBalance() {
    return StoredSettings::GetInt("TotalCash", 10);
}

}  // namespace vantage
