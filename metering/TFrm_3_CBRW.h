#pragma once
// The batch editor: a batch's number, name, period and planned dates. Saving keeps the batch's
// state: a closed batch stays closed.
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_3_CBRW : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_3_CBRW(Context& ctx);

    Control& Edt_BH;
    Control& Edt_RWBH;
    Control& Edt_RWMC;
    Control& Dat_CBQJ;
    Control& Dat_JHQSRQ;
    Control& Dat_JHJZRQ;
    Control& Dat_RWRQ;

protected:
    void rowShown(const Row& row) override;
    void fieldsCleared() override;
    QVariant fieldValue(const Field& f) const override;
};

}  // namespace wy
