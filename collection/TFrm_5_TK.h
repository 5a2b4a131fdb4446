#pragma once
// "退款管理": money paid back to an owner, registered against a house; the list shows how many
// refunds it holds and their total.
#include "collection/MoneyRegister.h"

namespace wy {

class TFrm_5_TK : public MoneyRegister {
    Q_OBJECT
public:
    explicit TFrm_5_TK(Context& ctx);

    Control& Btn_Modify;
    Control& Lb_Count;
    Control& Lb_Total;

    void Btn_ModifyClick();

protected:
    QString table() const override { return QStringLiteral("Tb_2_TK"); }
    QStringList categories() override;
    QString listOrder() const override { return QStringLiteral("TKLB,BH"); }
    QString listColumns() const override;
    QStringList listHeaders() const override;
    QList<int> listWidths() const override {
        return {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 0};
    }
    bool complete(const HouseMoneyRecord& r) const override;
    QString incompleteText() const override;
    qint64 write(const HouseMoneyRecord& r) override;
    void afterWrite() override;
    bool remove(qint64 key) override;
    QString deleteQuestion() const override { return QStringLiteral("真要删除选中的退款单吗？"); }
    qint64 keyToDelete() override;
    void pageChanged() override;
    void listed(const Rows& rows) override;
};

}  // namespace wy
