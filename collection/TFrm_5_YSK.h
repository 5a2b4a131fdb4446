/*
 * Declares the prepayment register: its rows live in Tb_2_YSK, the list is ordered by date, BH and
 * FYH, and house lookups fill three extra read-only fields through the house hooks.
 */
#pragma once
// "预收款管理": prepayments registered against a house and listed by date, category and payee.
#include "collection/MoneyRegister.h"

namespace wy {

class TFrm_5_YSK : public MoneyRegister {
    Q_OBJECT
public:
    explicit TFrm_5_YSK(Context& ctx);

    Control& Cmb_SFXM;
    Control& Edt_SFMJ;
    Control& Edt_CZRK;
    Control& Edt_FYFX;

    void FormShow() override;

protected:
    QString table() const override { return QStringLiteral("Tb_2_YSK"); }
    QStringList categories() override;
    QString listOrder() const override { return QStringLiteral("TKRQ,BH,FYH"); }
    QString listColumns() const override;
    QStringList listHeaders() const override;
    // One width per column of listColumns; the final 0 hides the BH key column.
    QList<int> listWidths() const override {
        return {100, 110, 60, 60, 120, 80, 80, 80, 80, 80, 120, 0};
    }
    bool complete(const HouseMoneyRecord& r) const override;
    // Shown when complete rejects a record, that is when its number is empty.
    QString incompleteText() const override { return QStringLiteral("不能存储预收信息！"); }
    qint64 write(const HouseMoneyRecord& r) override;
    bool remove(qint64 key) override;
    QString deleteQuestion() const override { return QStringLiteral("确实要删除数据吗？"); }
    void houseFound(const Row& house) override;
    void clearHouse() override;
    void fillRecord(HouseMoneyRecord& r) const override;
    void recordShown(const Row& row) override;
};

}  // namespace wy
