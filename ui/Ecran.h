// The program's start without a usable display.
#pragma once

namespace ouvrables {

// Watches the construction of the QApplication. Should Qt's platform plugin
// fail to open a display (no X server at DISPLAY, no Wayland compositor, or
// no such plugin), Qt prints several lines and aborts, dumping core; under
// this watch the program instead writes one French line on standard error,
// naming the display it tried, and exits with status 1. What Qt writes
// meanwhile is held back, and passed on once the display is open.
class SurveillanceEcran {
  public:
    // `argc` and `argv` as the QApplication will get them: Qt's -platform
    // and -display options name the display tried, before the environment.
    SurveillanceEcran(int argc, const char* const* argv);
    ~SurveillanceEcran();
    SurveillanceEcran(const SurveillanceEcran&) = delete;
    SurveillanceEcran& operator=(const SurveillanceEcran&) = delete;

    // The display is open: Qt's messages go their usual way again.
    void Terminer();
};

}  // namespace ouvrables
