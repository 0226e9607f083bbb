// Marks the time a modal box or file dialog of the main window is open: the idle loop pauses meanwhile
// (no frame may run inside a handler that is waiting for the user) and resumes when the box closes.
#pragma once

#include "uKelvarion3D.h"

class tModalScope {
  public:
    explicit tModalScope(TFormKelvarion3D& Window) : W(Window) { ++W.ModalDepth; }
    ~tModalScope() {
        --W.ModalDepth;
        W.Wake();
    }
    tModalScope(const tModalScope&) = delete;
    tModalScope& operator=(const tModalScope&) = delete;

  private:
    TFormKelvarion3D& W;
};
