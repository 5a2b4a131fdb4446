// The house editor and the house and owner lists.
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/PlaceRow.h"
#include "ui/views/forms/RecordEditorView.h"

namespace wy::ui {
namespace {

// One column of a two-column card; fields wide enough for a house number or an address.
QFormLayout* column(Window& w, const QStringList& fields) {
    // Builds a label/field form for one column of the card, with fields that grow with the column.
    auto* form = formRows(w, fields);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Gives each field widget a floor of 200 pixels. A row whose field item is a layout rather
    // than a widget is left as it is.
    for (int r = 0; r < form->rowCount(); ++r)
        if (QLayoutItem* item = form->itemAt(r, QFormLayout::FieldRole))
            if (item->widget()) item->widget()->setMinimumWidth(200);
    return form;
}

// Labels of the fields a house needs are red, those of its two areas maroon.
void colourLabels(QFormLayout* form, QWidget* host, const QStringList& fields,
                  const QString& colour) {
    // Looks each field up by object name among the host's children. It must therefore run after
    // the column's layout is installed under the host; before that the lookup finds nothing and
    // the label keeps its colour. Names with no widget or no label are skipped.
    for (const QString& f : fields)
        if (auto* field = host->findChild<QWidget*>(f))
            if (QWidget* label = form->labelForField(field))
                label->setStyleSheet("color:" + colour + ";");
}

// Controls the window keeps hidden still get their widget.
void hiddenWidgets(Window& w, QVBoxLayout* v, const QStringList& names) {
    // Every hidden control goes in one horizontal row under the card.
    auto* row = new QHBoxLayout;
    for (const QString& n : names) row->addWidget(widget(w, n));
    v->addLayout(row);
}

// House editor: title and first tip, the two columns side by side, the required and area labels
// coloured, the second tip in blue, the hidden controls, and the shared bottom bar.
void buildHouseEditor(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    v->addWidget(widget(w, "Lb_Tip1"));
    auto* cols = new QHBoxLayout;
    auto* left = column(w, {"Cmb_XQMC", "Cmb_LDMC", "Cmb_DYMC", "Cmb_LCMC", "Edt_FYBH", "Edt_FYMC",
                            "Edt_ZJM", "Edt_JZMJ", "Edt_SYMJ"});
    auto* right = column(w, {"Cmb_FYXZ", "Cmb_FYZT", "Cmb_FYLB", "Cmb_FYHX", "Cmb_FYCX", "Cmb_FYJG",
                             "Cmb_ZSBZ", "Cmb_YSES", "Edt_BZ"});
    cols->addLayout(left, 1);
    cols->addSpacing(16);
    cols->addLayout(right, 1);
    v->addLayout(cols);
    // Comes after v->addLayout(cols), so the column widgets are already under host and
    // colourLabels can find them.
    colourLabels(left, host, {"Cmb_XQMC", "Cmb_LDMC", "Edt_FYBH", "Edt_FYMC"}, "red");
    colourLabels(left, host, {"Edt_JZMJ", "Edt_SYMJ"}, "maroon");
    // Casts without a check, so Lb_Tip2's widget is taken to be a QLabel.
    auto* tip = static_cast<QLabel*>(widget(w, "Lb_Tip2"));
    tip->setStyleSheet("color:#1d4f91;");
    v->addWidget(tip);
    hiddenWidgets(w, v, {"Edt_SYSBH", "Edt_FYDJ", "Edt_FYZJ", "Edt_THXH", "Dat_JGRQ"});
    // No own buttons, only the step row and 添加/保存/关闭.
    addEditorButtons(w, v);
}

// Owner editor: the same two-column card. The owner's number and name are red in the left column
// and Edt_RZRS is red in the right one.
void buildOwnerEditor(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    auto* cols = new QHBoxLayout;
    auto* left = column(w, {"Edt_XQMC", "Edt_LDMC", "Edt_FYBH", "Edt_YZBH", "Edt_YZMC", "Cmb_XB",
                            "Cmb_MZ", "Edt_SFZH", "Dat_CSRQ", "Cmb_KHLB", "Cmb_FYZT", "Cmb_JG"});
    auto* right = column(w, {"Edt_RZRS", "Edt_YB", "Edt_SJH", "Edt_DH", "Edt_ZY", "Edt_DPMC",
                             "Edt_JYR", "Edt_HTBH", "Dat_RZRQ", "Dat_ZZRQ", "Edt_DZ"});
    cols->addLayout(left, 1);
    cols->addSpacing(16);
    cols->addLayout(right, 1);
    v->addLayout(cols);
    colourLabels(left, host, {"Edt_YZBH", "Edt_YZMC"}, "red");
    colourLabels(right, host, {"Edt_RZRS"}, "red");
    // Lb_FH and Cmb_SFBZ keep widgets but sit outside the card.
    hiddenWidgets(w, v, {"Lb_FH", "Cmb_SFBZ"});
    addEditorButtons(w, v);
}

// The find field at the end of the place row: typing part of a house number or name narrows
// the list at once.
void addFindField(Window& w, QHBoxLayout* row) {
    // Edt_CZ's widget is cast to a QLineEdit without a check. The control's hint becomes the
    // placeholder text.
    Control& c = w.control("Edt_CZ");
    auto* find = static_cast<QLineEdit*>(makeWidget(c));
    find->setPlaceholderText(c.hint());
    find->setClearButtonEnabled(true);
    find->setMinimumWidth(180);
    auto* label = new QLabel(c.caption());
    // The buddy lets the label's mnemonic put focus in the find field.
    label->setBuddy(find);
    row->addSpacing(12);
    row->addWidget(label);
    row->addWidget(find, 1);
}

// House list: the place row with the find field at its end, the list, and the six commands.
void buildHouseList(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* top = placeRow(w);
    addFindField(w, top);
    v->addLayout(top);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addLayout(buttonRow(
        w, {"Btn_Refresh", "Btn_Add", "Btn_Modify", "Btn_Delete", "Btn_Excel", "Btn_Close"}));
}

// Owner list: the place row, then Cmb_XX, then the find field, all on one line above the list.
void buildOwnerList(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* top = placeRow(w);
    top->addSpacing(12);
    top->addWidget(new QLabel(w.control("Cmb_XX").caption()));
    top->addWidget(widget(w, "Cmb_XX"), 1);
    addFindField(w, top);
    v->addLayout(top);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addLayout(buttonRow(w, {"Btn_Refresh", "Btn_Edit", "Btn_Delete", "Btn_Excel", "Btn_Close"}));
}

WY_REGISTER_VIEW(TFrm_2_FYBJ, buildHouseEditor);
WY_REGISTER_VIEW(TFrm_2_BJKH, buildOwnerEditor);
WY_REGISTER_VIEW(TFrm_BJFY, buildHouseList);
WY_REGISTER_VIEW(TFrm_BJKH, buildOwnerList);

}  // namespace
}  // namespace wy::ui
