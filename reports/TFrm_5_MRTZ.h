#pragma once
// "财务台帐": the payment lines of the period the wizard TFrm_9_findCWTZ chose, listed as a job
// (FinancialLedger.h); "打 开" reopens the wizard and lists again with what it hands on.
#include "core/Window.h"
#include "reports/ReportGrid.h"
#include "reports/ReportRequest.h"

namespace wy {

class TFrm_5_MRTZ : public Window {
    Q_OBJECT
public:
    explicit TFrm_5_MRTZ(Context& ctx);

    Control& Btn_Open;
    Control& Btn_Export;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Lv_Data;

    void FormShow() override;
    void Refresh();
    void Btn_OpenClick();

private:
    void show(const ReportGrid& result);

    ReportRequest request_;
};

}  // namespace wy
