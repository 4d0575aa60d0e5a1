// Makes every game component type known by name to the scene loader.
#pragma once

namespace vantage {

void RegisterGameTypes();

}  // namespace vantage
