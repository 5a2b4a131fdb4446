#pragma once
// The category editors of collection: prepayment categories (Tb_SYS_YSLB) with the fee item
// each is for, and refund categories (Tb_SYS_TKLB).
#include "forms/RecordEditor.h"

namespace wy {

// "§编辑预收类别§": at most one category per fee item is its default.
class TFrm_4_JSGS : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_JSGS(Context& ctx);

    Control& Edt_BH;
    Control& Edt_YSLB;
    Control& Edt_BZ;
    Control& Cmb_FXLB;
    Control& Chk_MRYS;

protected:
    void fillLookups() override;
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    void afterWrite(qint64 key) override;
    void afterSaved() override;
};

// "§退款类别§".
class TFrm_1_TKLB : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_1_TKLB(Context& ctx);

    Control& Edt_BH;
    Control& Edt_TKLB;
    Control& Edt_BZ;

protected:
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    void afterSaved() override;
};

}  // namespace wy
