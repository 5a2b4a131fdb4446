#pragma once
// "小区投诉管理": residents' complaints, open ones first; recorded with TFrm_6_NewTS, handled
// once with TFrm_6_EndTS, searched by date and state with TFrm_9_TouSu.
#include "core/Window.h"
#include "db/SqlCondition.h"

namespace wy {

class TFrm_6_TouSu : public Window {
    Q_OBJECT
public:
    explicit TFrm_6_TouSu(Context& ctx);

    Control& Btn_Add;
    Control& Btn_Modify;
    Control& Btn_Delete;
    Control& Btn_YJYS;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Lv_Data;
    Control& Stu_Main;

    void FormShow() override;
    void Btn_RefreshClick();  // back to the open complaints
    void Btn_YJYSClick();
    void Btn_AddClick();
    void Btn_ModifyClick();
    void Btn_DeleteClick();
    void Reload();

private:
    SqlCondition where_;
};

}  // namespace wy
