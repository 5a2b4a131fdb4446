#pragma once
// The standard editor: one unit-price standard of Tb_SYS_CYZY with its basis, default price,
// six consumption tiers and apportionment coefficient; "设置标准适用范围" opens its scope.
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_4_CYZY : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_CYZY(Context& ctx);

    Control& Edt_ZYBH;
    Control& Edt_ZYMC;
    Control& Cmb_KXLB;
    Control& Dat_ZXRQ;
    Control& Dat_JZRQ;
    Control& Edt_SFDJ;
    Control& Cmb_JSCS;
    Control& Cmb_SYDX;
    Control& Edt_BZ;
    Control& Chk_ZXBZ;
    Control& Edt_FTXS;
    Control& edt_YL;
    Control& edt_DJ;
    Control& edt_YLZ1;
    Control& edt_DJZ1;
    Control& edt_YLZ2;
    Control& edt_DJZ2;
    Control& edt_YLZ3;
    Control& edt_DJZ3;
    Control& edt_YLZ4;
    Control& edt_DJZ4;
    Control& edt_YLZ5;
    Control& edt_DJZ5;
    Control& Lb_Hint;
    Control& Lb_Formula;
    Control& Btn_Area;

    void Btn_AreaClick();

protected:
    void fillLookups() override;
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    bool validate() override;
    void afterSaved() override;

private:
    std::array<Control*, 6> bounds() const;
    std::array<Control*, 6> prices() const;
};

}  // namespace wy
