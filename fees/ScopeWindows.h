#pragma once
// The houses a unit-price standard (Tb_2_AZBZ) or a fee-item register entry (Tb_2_AZFX)
// applies to, ticked on the shared house-range window. Storing rewrites the pairs of the listed
// houses only; houses not listed keep theirs.
#include "forms/HouseRangeWindow.h"

namespace wy {

class FeeScopeWindow : public HouseRangeWindow {
    Q_OBJECT
public:
    struct Table {
        QString name;       // Tb_2_AZBZ
        QString keyColumn;  // BZBH
        QString stored;     // the message after storing
    };
    FeeScopeWindow(Context& ctx, const QString& className, const QString& caption,
                   const Captions& captions, const Table& table);

    Control& Edt_FXBH;
    Control& Edt_FXMC;

    void Btn_QueryClick() override;
    void Btn_SaveClick() override;

protected:
    void listHouses(const QString& where) override;
    // The number of the standard or register entry.
    virtual qint64 owner() const = 0;
    // Extra condition on the houses listed by place (" And (…)"), empty for none.
    virtual QString placeFilter() const { return {}; }

private:
    Table table_;
};

// "标准的执行范围": inputs BZBH, BZMC and BZDX (the applicable-houses word, empty for all).
class TFrm_4_BZAZ : public FeeScopeWindow {
    Q_OBJECT
public:
    explicit TFrm_4_BZAZ(Context& ctx);
    qint64 BZBH = 0;
    QString BZMC;
    QString BZDX;
    void FormShow() override;

protected:
    qint64 owner() const override { return BZBH; }
    QString placeFilter() const override;
};

// "指定收费的业主范围": inputs FXBH and FXMC.
class TFrm_4_FXAZ : public FeeScopeWindow {
    Q_OBJECT
public:
    explicit TFrm_4_FXAZ(Context& ctx);
    qint64 FXBH = 0;
    QString FXMC;
    void FormShow() override;

protected:
    qint64 owner() const override { return FXBH; }
};

}  // namespace wy
