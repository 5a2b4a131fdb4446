/*
 * A dialog for choosing a receipt format, with one radio button for each of the first four entries
 * of receiptFormats, captioned by them. OK copies the checked format's project file into
 * ProjectFile.
 */
#include "reports/output/TfrmPrint.h"

#include "reports/output/ReceiptFormat.h"

namespace wy {

WY_REGISTER_WINDOW(TfrmPrint);

TfrmPrint::TfrmPrint(Context& ctx)
    : Window(ctx, "TfrmPrint", QStringLiteral("打印格式选择")),
      rb1(add(ControlKind::Radio, "rb1", receiptFormats()[0].caption)),
      rb2(add(ControlKind::Radio, "rb2", receiptFormats()[1].caption)),
      rb3(add(ControlKind::Radio, "rb3", receiptFormats()[2].caption)),
      rb4(add(ControlKind::Radio, "rb4", receiptFormats()[3].caption)),
      btnOk(add(ControlKind::Button, "btnOk", QStringLiteral("确定选择"))) {
    input("ProjectFile", ProjectFile);
    style.fixedSize = true;
    style.width = 380;
    style.height = 220;
    for (Control* rb : {&rb1, &rb2, &rb3, &rb4}) rb->setGroup("Gb_Format");
    rb1.setChecked(true);
    on(btnOk, Event::Click, [this] { btnOkClick(); });
}

void TfrmPrint::btnOkClick() {
    // Each format names its radio button in choice, and the checked one's project file replaces
    // the incoming value.
    for (const ReceiptFormat& f : receiptFormats())
        if (control(f.choice).checked()) ProjectFile = f.projectFile;
    Close(mrOk);
}

}  // namespace wy
