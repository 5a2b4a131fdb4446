/*
 * Declares the closing window. The check and close handlers act on the batch chosen in Cmb_RWMC,
 * whose key batchKey() looks up.
 */
#pragma once
// "结转抄表数据(每次全部抄完以后就结转一次)": checks the open batch, then closes it.
#include <vector>

#include "core/Window.h"

namespace wy {

class TFrm_9_JSCB : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_JSCB(Context& ctx);

    Control& Lb_Banner;
    Control& Cmb_RWMC;
    Control& Mm_JC;
    Control& Btn_JC;
    Control& Btn_JZ;
    Control& Btn_FJZ;
    Control& Btn_Close;

    void FormShow() override;
    void BatchChanged();
    void Btn_JCClick();
    void Btn_JZClick();

private:
    qint64 batchKey() const;
    // Keys of the listed batches, in combo order.
    std::vector<qint64> batches_;
};

}  // namespace wy
