#pragma once
// "房管员收费进度": the year and house manager of the managers' matrix (mode 4 of the result
// window). The year is typed: anything but four digits is refused before any statement.
#include "core/Window.h"
#include "reports/ReportRequest.h"

namespace wy {

class TFrm_9_SFCX : public Window, public RequestSource {
    Q_OBJECT
public:
    explicit TFrm_9_SFCX(Context& ctx);

    Control& Lb_Title;
    Control& Cmb_SFY;
    Control& Cmb_Year;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OKClick();
    std::optional<ReportRequest> handedOn() const override { return handedOn_; }

private:
    std::optional<ReportRequest> handedOn_;
};

}  // namespace wy
