// Windows, views and controls are found by name: a second one under a name already taken is
// refused at once instead of silently replacing the first.
#include <gtest/gtest.h>

#include "core/Window.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "ui/ViewRegistry.h"

namespace wy::test {
namespace {

class TwoOkButtons : public Window {
public:
    explicit TwoOkButtons(Context& ctx) : Window(ctx, "TwoOkButtons", "x") {
        add(ControlKind::Button, "Btn_OK", "确定");
        add(ControlKind::Edit, "Edt_Name");
        add(ControlKind::Button, "Btn_OK", "取消");
    }
};

TEST(Registration, TwoControlsOfOneNameInAWindowAreRefused) {
    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    try {
        TwoOkButtons w(ctx);
        FAIL() << "the second Btn_OK was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TwoOkButtons has two controls named Btn_OK");
    }
}

TEST(Registration, AWindowOrViewRegisteredTwiceIsRefused) {
    const WindowFactory window = [](Context&) { return std::unique_ptr<Window>(); };
    const ui::ViewBuilder view = [](Window&, QWidget*) {};
    // Names the program registers itself (a new name would stay registered for other tests).
    ASSERT_TRUE(isWindowRegistered("TFrm_Login"));
    EXPECT_THROW(registerWindow("TFrm_Login", window), std::logic_error);
    ASSERT_TRUE(ui::registeredViews().contains("TFrm_Login"));
    EXPECT_THROW(ui::registerView("TFrm_Login", view), std::logic_error);
    // The first registrations still stand.
    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    auto login = createWindow("TFrm_Login", ctx);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->className(), "TFrm_Login");
    EXPECT_TRUE(bool(ui::viewFor("TFrm_Login")));
}

}  // namespace
}  // namespace wy::test
