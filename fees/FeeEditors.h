#pragma once
// The small record editors of fee setup: receivable summaries (Tb_2_SFRW), fee categories
// (Tb_SYS_SFLB) and the fee-item register (Tb_SYS_KXLB).
#include "forms/RecordEditor.h"

namespace wy {

// "§应收摘要§": only the summary text is typed; the period is the date of the save, the
// planned dates and fee item are carried along hidden.
class TFrm_4_SFRW : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_SFRW(Context& ctx);

    Control& Edt_BH;
    Control& Edt_RWMC;
    Control& Edt_SFQJ;
    Control& Dat_JHKS;
    Control& Dat_JHJS;
    Control& Dat_ZDRQ;
    Control& Cmb_ZKLB;

    void FormShow() override;

protected:
    void fillLookups() override;
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    bool validate() override;
    void afterSaved() override;
    QVariant fieldValue(const Field& f) const override;
};

// "§收入类别§".
class TFrm_4_SFLB : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_SFLB(Context& ctx);

    Control& Edt_LBBH;
    Control& Edt_LBMC;
    Control& Edt_BZ;

protected:
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    void afterSaved() override;
};

// "§收费费项§"; "安 装" opens the houses the entry applies to.
class TFrm_4_SFFX : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_SFFX(Context& ctx);

    Control& Edt_FXBH;
    Control& Edt_FXMC;
    Control& Cmb_SFLB;
    Control& Chk_YCFW;
    Control& Btn_AZ;

    void Btn_AZClick();

protected:
    void fillLookups() override;
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    void afterSaved() override;
};

}  // namespace wy
