#pragma once
// "§总表|公共表§": a total or shared meter with its place, category, fee item and
// apportionment coefficient, and the houses that share it.
#include <vector>

#include "forms/PlaceCascade.h"
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_3_GGFB : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_3_GGFB(Context& ctx);

    Control& Edt_BH;
    Control& Cmb_XQMC;
    Control& Cmb_LDMC;
    Control& Cmb_DYMC;
    Control& Cmb_LCMC;
    Control& Cmb_FBLB;
    Control& Cmb_FBXZ;
    Control& Edt_FBBH;
    Control& Edt_FBMC;
    Control& Cmb_SFFX;
    Control& Edt_FTXS;
    Control& Btn_AZ;

    void Btn_AZClick();

    // 1/N to four places for N sharing houses; 0 for none.
    static QString proposedCoefficient(qint64 houses);

protected:
    void fillLookups() override;
    void rowShown(const Row& row) override;
    void fieldsCleared() override;
    QVariant fieldValue(const Field& f) const override;
    void afterWrite(qint64 key) override;
    QString scope() const override { return QStringLiteral("FBXZ<>'户表'"); }

private:
    qint64 categoryKey() const;
    PlaceCascade place_;
    std::vector<qint64> categories_;
};

}  // namespace wy
