// What game code asks of the UI: whether a contact is over it, so that presses on controls are left alone.
#pragma once

namespace vantage {

class Ui {
public:
    // The contact with this id (a touch's id; 0 for the desktop mouse) is over a raycast-target graphic.
    static bool IsPointerOverUI(int pointerId);
};

}  // namespace vantage
