#pragma once
// The condition dialogs of the lease windows. Each hands its condition (with its values) to
// the window that opened it, or opens the statistics window it belongs to:
//  TFrm_9_FindHT   "查询范围": contracts. Tag 1 → the contract window; Tag 2 → opens
//                  TFrm_11_ZLReport in mode 3; Tag 3 → the open TFrm_11_ZLReport (mode 3).
//  TFrm_9_findYSZJ "设置查询范围": outstanding rent. Tag 1 → opens TFrm_11_ZLReport in mode 2;
//                  Tag 2 → the open TFrm_11_ZLReport (mode 2).
//  TFrm_9_FindZLSK "查询": lease money. Tag 2 → opens TFrm_5_ZLReport.
#include "core/Window.h"
#include "db/SqlCondition.h"
#include "forms/PlaceCascade.h"

namespace wy {

class TFrm_9_FindHT : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_FindHT(Context& ctx);

    SqlCondition Condition;  // output of "确 定"
    int Mode = 3;

    Control& Lb_Title;
    Control& Edt_CZR;
    Control& Cmb_XQMC;
    Control& Cmb_LDMC;
    Control& Cmb_HTLB;
    Control& Edt_HTBH;
    Control& chkQDRQ;
    Control& Dat_QDRQ1;
    Control& Dat_QDRQ2;
    Control& Edt_ZLFH;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OKClick();

private:
    PlaceCascade places_;
};

class TFrm_9_findYSZJ : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_findYSZJ(Context& ctx);

    SqlCondition Condition;
    int Mode = 2;

    Control& Lb_Title;
    Control& Edt_CZR;
    Control& Edt_HTBH;
    Control& Edt_ZLFH;
    Control& Cmb_XQMC;
    Control& Cmb_LDMC;
    Control& Btn_Next;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_NextClick();

private:
    PlaceCascade places_;
};

class TFrm_9_FindZLSK : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_FindZLSK(Context& ctx);

    SqlCondition Condition;

    Control& Lb_Title;
    Control& Cmb_XQMC;
    Control& Cmb_LDMC;
    Control& Cmb_LCMC;
    Control& Edt_ZLFH;
    Control& Edt_CZR;
    Control& Edt_HTBH;
    Control& Cmb_HTLB;
    Control& Cmb_SKLB;
    Control& Dat_QDRQ1;
    Control& Dat_QDRQ2;
    Control& Dat_ZJJZR1;
    Control& Dat_ZJJZR2;
    Control& Dat_HTJZR1;
    Control& Dat_HTJZR2;
    Control& Dat_SKRQ1;
    Control& Dat_SKRQ2;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OKClick();

private:
    PlaceCascade places_;
};

// The statistics windows take a condition as two inputs: "Condition" (text with ? marks) and
// "ConditionValues" (the values).
Params conditionParams(const SqlCondition& c);

}  // namespace wy
