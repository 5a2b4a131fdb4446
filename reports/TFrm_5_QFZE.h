#pragma once
// "查询欠费总额": collection progress grouped by the columns chosen in TFrm_9_PLFS, with a
// subtotal per group and the total (mode 10 of the results). It keeps its request, grouping
// columns included, and recomputes it on every refresh.
#include "core/Window.h"
#include "reports/ReportRequest.h"

namespace wy {

class TFrm_5_QFZE : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_QFZE(Context& ctx);

    Control& Btn_Open;
    Control& Btn_Import;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& StrGrd_Data;

    void FormShow() override { Refresh(); }
    void Refresh();
    void Btn_OpenClick();

private:
    ReportRequest request_;
};

}  // namespace wy
