#pragma once
// The dialogs of the complaint window: a new complaint, its handling (once), and the search
// by date range and state.
#include "core/Window.h"
#include "db/SqlCondition.h"

namespace wy {

// "新的投诉记录": the number shown is a proposal; the complaint takes its key at save.
class TFrm_6_NewTS : public Window {
    Q_OBJECT
public:
    explicit TFrm_6_NewTS(Context& ctx);

    Control& Edt_TSR;
    Control& Edt_TSFH;
    Control& Dat_TSRQ;
    Control& Mm_Title;
    Control& Edt_LXFS;
    Control& Edt_DJR;
    Control& Edt_BH;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OKClick();

protected:
    bool hasUnsavedChanges() const override { return dirty_; }
    bool saveChanges() override;

private:
    bool dirty_ = false;
    bool saved_ = false;
};

// "投诉处理记录": the complaint as recorded, and how it was handled.
class TFrm_6_EndTS : public Window {
    Q_OBJECT
public:
    explicit TFrm_6_EndTS(Context& ctx);

    QString KeyValue;

    Control& Edt_TSR;
    Control& Edt_TSFH;
    Control& Dat_TSRQ;
    Control& Edt_BH;
    Control& Mm_Title;
    Control& Edt_LXFS;
    Control& Edt_DJR;
    Control& Dat_CLRQ;
    Control& Edt_FZR;
    Control& Mm_CLYJ;
    Control& Mm_CLFF;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_OKClick();

protected:
    bool hasUnsavedChanges() const override { return Btn_OK.enabled(); }
    bool saveChanges() override;

private:
    bool saved_ = false;
    bool loading_ = false;
};

// "查询投诉记录": leaves the complaint list's condition in `condition` when accepted.
class TFrm_9_TouSu : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_TouSu(Context& ctx);

    Control& Dat_From;
    Control& Dat_To;
    Control& Cmb_LB;
    Control& Btn_OK;
    Control& Btn_Cancel;

    bool accepted = false;
    SqlCondition condition;

    void FormShow() override;
    void Btn_OKClick();
};

}  // namespace wy
