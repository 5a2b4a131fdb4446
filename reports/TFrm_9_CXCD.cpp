/*
 * Builds the condition of the offset query (mode 2) and, through the Kind constructor, of the
 * prepayment query TFrm_9_SFTZ (mode 3). FormShow sets both dates to today and fills the place
 * cascade and the lookup combos, keeping the batch and manager keys beside their items. filter
 * reads the fields into an OffsetFilter. Btn_OKClick turns that into Condition, adds the
 * operator's estate scope and sets Mode. handedOn yields a request only once Mode equals the
 * kind's mode, so that normally happens after "确 定". With Tag 1 the dialog opens TFrm_5_Report
 * itself.
 */
#include "reports/TFrm_9_CXCD.h"

#include "db/EngineErrors.h"
#include "db/Lists.h"
#include "db/TDm.h"
#include "forms/EstateScope.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_CXCD);

namespace {
// A level not chosen, or at its "所有…" item, adds nothing to the condition.
std::optional<qint64> chosen(qint64 key) {
    // Only 0 means no condition; any other key is kept as it is.
    if (key == 0) return std::nullopt;
    return key;
}
const QString kOffsetTitle = QStringLiteral("查询冲抵款");
constexpr int kOffsetMode = 2;
}  // namespace

TFrm_9_CXCD::TFrm_9_CXCD(Context& ctx)
    : TFrm_9_CXCD(ctx, QStringLiteral("TFrm_9_CXCD"),
                  {kOffsetTitle, kOffsetMode, QStringLiteral("CDRQ"), QStringLiteral("ZKLB")}) {}

TFrm_9_CXCD::TFrm_9_CXCD(Context& ctx, const QString& className, Kind kind)
    : Window(ctx, className, QStringLiteral("查询条件")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", kind.heading)),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("从"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("到"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区名称:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼    栋:"))),
      Cmb_DYMC(add(ControlKind::Combo, "Cmb_DYMC", QStringLiteral("单    元:"))),
      Cmb_LCMC(add(ControlKind::Combo, "Cmb_LCMC", QStringLiteral("楼    层:"))),
      Cmb_XX(add(ControlKind::Combo, "Cmb_XX", QStringLiteral("房源类别:"))),
      Edt_FH(add(ControlKind::Edit, "Edt_FH", QStringLiteral("房    号:"))),
      Edt_YZ(add(ControlKind::Edit, "Edt_YZ", QStringLiteral("业主姓名:"))),
      Cmb_SFZX(add(ControlKind::Combo, "Cmb_SFZX", QStringLiteral("收费专项:"))),
      Cmb_FXLB(add(ControlKind::Combo, "Cmb_FXLB", QStringLiteral("费项类别:"))),
      Cmb_SFY(add(ControlKind::Combo, "Cmb_SFY", QStringLiteral("收 费 员:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))),
      kind_(std::move(kind)),
      places_(dm(), Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC) {
    style.fixedSize = true;
    style.width = 640;
    style.height = 320;
    // The cascade hooks its combos' Change events through this window's on().
    places_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, h); }, {});
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

// Column 0 of each row is the key and column 1 the text; both are appended in the same order, so
// combo item i matches keys[i].
void TFrm_9_CXCD::fill(Control& combo, QVector<qint64>& keys, const QString& sql) {
    combo.beginUpdate();
    combo.clearItems();
    keys.clear();
    try {
        for (const Row& r : dm().rows(sql)) {
            combo.addItem(r.text(1));
            keys.append(r.integer(0));
        }
    } catch (const MissingTableError&) {
        // A list of a module not installed yet stays empty; the other lists still fill, and the
        // report itself says what is missing.
    }
    combo.endUpdate();
}

std::optional<qint64> TFrm_9_CXCD::chosenKey(const Control& combo, const QVector<qint64>& keys) {
    const int i = combo.itemIndex();
    if (i < 0 || i >= keys.size()) return std::nullopt;  // nothing chosen, or the "所有…" entry
    return keys[i];
}

void TFrm_9_CXCD::FormShow() {
    Dat_From.setText(ctx().today());
    Dat_To.setText(ctx().today());
    places_.fillEstates();

    // Item 0, "全部业主", stands for every house type; filter adds houseType only for a later item.
    Cmb_XX.setItems(QStringList{QStringLiteral("全部业主")} +
                    lookupList(dm(), QStringLiteral("房型")));
    Cmb_XX.setItemIndex(0);
    // The fee-item combo starts with a blank item, and filter hands its text on unchanged.
    Cmb_FXLB.setItems(QStringList{QStringLiteral("  ")} + lookupList(dm(), QStringLiteral("费项")));

    // "全部" first, then the batches (managers) with their keys: key i belongs to item i + 1.
    fill(Cmb_SFZX, batchKeys_, "Select BH,RWMC From Tb_2_SFRW Order BY BH");
    Cmb_SFZX.setItems(QStringList{QStringLiteral("全部")} + Cmb_SFZX.items());
    // Prepending 0 realigns the keys with the items: with two batches A and B the items are 全部, A,
    // B and the keys 0, kA, kB, so chosenKey indexes keys by itemIndex directly.
    batchKeys_.prepend(0);
    Cmb_SFZX.setItemIndex(0);
    fill(Cmb_SFY, managerKeys_, "Select BH,XM From Tb_SYS_DWYG Where BJ=2");
    Cmb_SFY.setItems(QStringList{QStringLiteral("全部")} + Cmb_SFY.items());
    managerKeys_.prepend(0);
    Cmb_SFY.setItemIndex(0);
}

OffsetFilter TFrm_9_CXCD::filter() const {
    OffsetFilter f;
    f.from = Dat_From.text();
    f.to = Dat_To.text();
    f.feeItem = Cmb_FXLB.text();
    f.houseNo = Edt_FH.text();
    f.ownerName = Edt_YZ.text();
    // Index 0 is "全部", so only a later item sets a manager; an index beyond the keys still yields
    // nothing.
    if (Cmb_SFY.itemIndex() > 0) f.manager = chosenKey(Cmb_SFY, managerKeys_);
    if (Cmb_SFZX.itemIndex() > 0) f.batch = chosenKey(Cmb_SFZX, batchKeys_);
    if (Cmb_XX.itemIndex() > 0) f.houseType = Cmb_XX.text();
    // Each place level adds a term only when its key is not 0.
    f.estate = chosen(places_.estateKey());
    f.building = chosen(places_.buildingKey());
    f.entrance = chosen(places_.entranceKey());
    f.floor = chosen(places_.floorKey());
    // The kind picks the date and item columns: CDRQ and ZKLB for offsets, TKRQ and SFXM for
    // prepayments.
    f.dateColumn = kind_.dateColumn;
    f.itemColumn = kind_.itemColumn;
    return f;
}

void TFrm_9_CXCD::Btn_OKClick() {
    // Condition is rebuilt from the filter each time, so a second "确 定" replaces the first
    // condition instead of adding to it.
    Condition = BuildOffsetCondition(filter());
    // The operator's estates hold here as in every query.
    Condition.add(EstateScope(dm(), login()).condition());
    // Setting Mode is what makes handedOn return a request.
    Mode = kind_.mode;
    // With Tag 1 the result window gets the request handedOn builds from the values just set; with
    // Tag 2 the opener reads handedOn after the close.
    if (Tag == 1) openWindow("TFrm_5_Report", requestParams(*handedOn()));
    Close(mrOk);
}

std::optional<ReportRequest> TFrm_9_CXCD::handedOn() const {
    // Before "确 定", Mode is 0, which matches neither kind's mode, so a cancelled dialog hands
    // nothing on.
    if (Mode != kind_.mode) return std::nullopt;
    ReportRequest r;
    r.mode = Mode;
    r.title = kind_.heading;
    r.where = Condition;
    return r;
}

// "查询预收款": the same dialog over the prepayments.
class TFrm_9_SFTZ : public TFrm_9_CXCD {
public:
    // Mode 3, with TKRQ as the date column and SFXM as the item column; all fields and steps are
    // inherited.
    explicit TFrm_9_SFTZ(Context& ctx)
        : TFrm_9_CXCD(
              ctx, QStringLiteral("TFrm_9_SFTZ"),
              {QStringLiteral("查询预收款"), 3, QStringLiteral("TKRQ"), QStringLiteral("SFXM")}) {}
};
WY_REGISTER_WINDOW(TFrm_9_SFTZ);

}  // namespace wy
