#pragma once
#include "forms/HouseRangeWindow.h"

namespace wy {

// "装表": the houses of a place with check boxes. Mode 1 installs a category's per-house meter
// into the ticked houses (and takes it from the unticked ones); mode 2 links a total/shared
// meter to the ticked houses. Houses not listed are never touched.
class TFrm_4_FBAZ : public HouseRangeWindow {
    Q_OBJECT
public:
    explicit TFrm_4_FBAZ(Context& ctx);

    // Inputs: the mode, the meter key (mode 1: the category's BH; mode 2: the meter's BH), the
    // meter number and name shown, and (mode 1) the fee item.
    int Mode = 1;
    qint64 FBBH = 0;
    QString YBBH;
    QString YBMC;
    QString SFFX;

    Control& Edt_YBBH;
    Control& Edt_YBMC;

    void FormShow() override;
    void Btn_QueryClick() override;
    void Btn_SaveClick() override;

protected:
    void listHouses(const QString& where) override;

private:
    QString installedHouses() const;  // the houses that have the meter, as a statement
};

}  // namespace wy
