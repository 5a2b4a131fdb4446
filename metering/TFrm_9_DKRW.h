#pragma once
// "打开抄表任务": picks the batch whose progress the monitor shows. Tag 2 (from the main
// window) opens the monitor; Tag 3 (from the monitor) hands the choice back to it.
#include "core/Window.h"

namespace wy {

class TFrm_9_DKRW : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_DKRW(Context& ctx);

    Control& Lv_Data;
    Control& Btn_Next;
    Control& Btn_Cancel;

    // The chosen batch, for the monitor.
    qint64 BH = 0;
    QString RWBH, RWMC, CBQJ, RWZT;

    void FormShow() override;
    void Btn_NextClick();
};

}  // namespace wy
