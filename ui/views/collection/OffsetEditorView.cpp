// The offset editor: the house, then the prepayment with its balances, then the receivable with
// its outstanding amount and the amount to offset, in the order a clerk fills them.
#include "ui/ViewRegistry.h"
#include "ui/views/forms/RecordEditorView.h"

namespace wy::ui {
namespace {

void buildOffsetEditor(Window& w, QWidget* host) {
    buildRecordEditorView(w, host,
                          {"Edt_BH", "Edt_FYBH", "Edt_XM", "Cmb_YSXM", "Edt_YSJE", "Edt_CQYSJE",
                           "Cmb_CDXM", "Edt_ZKJE", "Edt_CQZKJE", "Edt_CDJE", "Edt_CHYSJE"});
}

}  // namespace

WY_REGISTER_VIEW(TFrm_4_TZYY, buildOffsetEditor);

}  // namespace wy::ui
