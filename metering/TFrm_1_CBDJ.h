#pragma once
// "抄表批次登记": the batches with their number and name; a new batch is registered on the
// empty last row, and only while no other batch is open.
#include "core/Window.h"

namespace wy {

class TFrm_1_CBDJ : public Window {
    Q_OBJECT
public:
    explicit TFrm_1_CBDJ(Context& ctx);

    Control& Lb_Title;
    Control& StrGrd_Data;
    Control& Btn_Save;
    Control& Btn_Close;

    void FormShow() override;
    void Btn_SaveClick();

private:
    void fillGrid();
};

}  // namespace wy
