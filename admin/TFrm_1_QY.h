#pragma once
#include "core/Window.h"

namespace wy {

// Moving the office from its embedded data file onto an empty database of an office server:
// the connection text typed, the copy run as a job, and the result (tables and rows moved, or why
// nothing was moved) shown.
class TFrm_1_QY : public Window {
    Q_OBJECT
public:
    explicit TFrm_1_QY(Context& ctx);

    Control& Lb_Title;
    Control& edtServer;
    Control& lbNote;
    Control& Btn_Save;
    Control& Btn_Close;

    void Btn_SaveClick();
};

}  // namespace wy
