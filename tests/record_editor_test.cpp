// Record editors on two workstations at once, and what a number field writes.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "forms/RecordEditor.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// A small member of the family on the buildings table: a name and a number of floors.
class BuildingEditor : public RecordEditor {
public:
    explicit BuildingEditor(Context& ctx)
        : RecordEditor(ctx, "BuildingEditor", QStringLiteral("§楼栋§"), "Tb_SYS_XQLD"),
          Edt_LDMC(add(ControlKind::Edit, "Edt_LDMC", QStringLiteral("楼栋名称:"))),
          Edt_LDCS(add(ControlKind::Edit, "Edt_LDCS", QStringLiteral("层数:"))) {
        addField("LDMC", Edt_LDMC);
        addField("LDCS", Edt_LDCS, FieldKind::Number);
        requireField(Edt_LDMC);
    }
    Control& Edt_LDMC;
    Control& Edt_LDCS;
};

// One copy of the program with an editor opened in ADD mode.
struct Workstation {
    explicit Workstation(TDm& dm) : ctx{dm, shell, {}} {
        ctx.login.OperatorNo = kAdministrator;
        editor = std::make_unique<BuildingEditor>(ctx);
        editor->setParams({{"Mode", "ADD"}});
        editor->beginShow();
    }
    void type(const QString& name, const QString& floors = "6") {
        editor->userSet(editor->Edt_LDMC, name);
        editor->userSet(editor->Edt_LDCS, floors);
    }
    QStringList shown() const {
        QStringList texts;
        for (const auto& m : shell.messages) texts << m.text;
        return texts;
    }
    TestShell shell;
    Context ctx;
    std::unique_ptr<BuildingEditor> editor;
};

std::string buildings(TDm& dm) {
    QStringList rows;
    for (const Row& r : dm.rows("Select BH,LDMC From Tb_SYS_XQLD Order By BH"))
        rows << r.text(0) + "," + r.text(1);
    return rows.join('|').toStdString();
}

TEST(RecordEditorKeys, TwoWorkstationsAddingAtOnceNeverShareAKey) {
    TestDb db;
    auto other = db.openAgain();
    Workstation a(db.dm()), b(*other);
    // Both offer the same next key while nothing is written ...
    EXPECT_EQ(a.editor->currentKey(), 1);
    EXPECT_EQ(b.editor->currentKey(), 1);
    a.type("1栋");
    b.type("2栋");
    a.editor->Save();
    b.editor->Save();
    // ... but each save takes its key under the write lock: two rows, nothing overwritten.
    EXPECT_TRUE(a.shown().isEmpty()) << a.shown().join(';').toStdString();
    EXPECT_TRUE(b.shown().isEmpty()) << b.shown().join(';').toStdString();
    EXPECT_EQ(buildings(db.dm()), "1,1栋|2,2栋");
    EXPECT_EQ(b.editor->currentKey(), 2);

    // A second save of each replaces its own row.
    a.type("1栋甲");
    a.editor->Save();
    b.type("2栋乙");
    b.editor->Save();
    EXPECT_EQ(buildings(db.dm()), "1,1栋甲|2,2栋乙");
}

TEST(RecordEditorKeys, ASecondWorkstationWaitsForTheLockInsteadOfFailing) {
    TestDb db;
    TDm& dm = db.dm();
    Transaction holding(dm);  // the first workstation is in the middle of its save
    dm.exec("Insert Into Tb_SYS_XQLD (BH,LDMC) Values(?,?)", {dm.nextKey("Tb_SYS_XQLD"), "先到"});

    // The lock is really held: a connection that does not wait is refused at once.
    auto impatient = db.openAgain(0);
    EXPECT_THROW(Transaction{*impatient}, DbError);

    std::promise<void> started;
    QStringList shown;
    qint64 savedKey = 0;
    std::thread second([&] {
        auto own = db.openAgain();
        Workstation w(*own);
        w.type("后到");
        started.set_value();
        w.editor->Save();  // waits until the first one commits
        shown = w.shown();
        savedKey = w.editor->currentKey();
    });
    started.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let it reach the lock
    holding.commit();
    second.join();

    EXPECT_TRUE(shown.isEmpty()) << shown.join(';').toStdString();
    EXPECT_EQ(savedKey, 2);
    EXPECT_EQ(buildings(dm), "1,先到|2,后到");
}

// A house editor cut down to its number fields: a running number, two areas, two prices.
class HouseNumbers : public RecordEditor {
public:
    explicit HouseNumbers(Context& ctx)
        : RecordEditor(ctx, "HouseNumbers", QStringLiteral("§房源§"), "Tb_FYXX"),
          Edt_FYXH(add(ControlKind::Edit, "Edt_FYXH", QStringLiteral("梯户序号:"))),
          Edt_JZMJ(add(ControlKind::Edit, "Edt_JZMJ", QStringLiteral("建筑面积:"))),
          Edt_FYDJ(add(ControlKind::Edit, "Edt_FYDJ", QStringLiteral("租售单价："))),
          Edt_FYZJ(add(ControlKind::Edit, "Edt_FYZJ", QStringLiteral("房源总价"))) {
        addField("FYXH", Edt_FYXH, FieldKind::Number);
        addField("JZMJ", Edt_JZMJ, FieldKind::Decimal).format = kAreaNumber;
        addField("FYDJ", Edt_FYDJ, FieldKind::Money).format = kPriceNumber;
        addField("FYZJ", Edt_FYZJ, FieldKind::Money);
    }
    Control& Edt_FYXH;
    Control& Edt_JZMJ;
    Control& Edt_FYDJ;
    Control& Edt_FYZJ;
};

TEST(RecordEditorFields, NumberFieldsWriteExactlyWhatIsTypedOrRefuseWithTheFieldsMessage) {
    struct Case {
        const char* field;
        QString typed;
        QString stored;   // as the database gives it back; empty: refused
        QString refusal;  // the message shown
    };
    const Case cases[] = {
        {"FYXH", "12", "12", ""},
        {"FYXH", " 7 ", "7", ""},
        {"FYXH", "", "0", ""},
        {"FYXH", "1,024", "1024", ""},
        {"FYXH", "2.5", "", "梯户序号只能是整数"},
        {"FYXH", "十二", "", "梯户序号不是正确的数字"},
        {"FYXH", "-1", "", "梯户序号不能为负数"},
        {"JZMJ", "88.125", "88.125", ""},
        {"JZMJ", "88.1234", "", "建筑面积最多3位小数"},
        {"JZMJ", "inf", "", "建筑面积不是正确的数字"},
        {"JZMJ", "nan", "", "建筑面积不是正确的数字"},
        {"JZMJ", "1e3", "", "建筑面积不是正确的数字"},
        {"JZMJ", "1.234,5", "", "建筑面积不是正确的数字"},
        {"FYDJ", "4500.5", "4500.5", ""},
        {"FYDJ", "0.125", "", "租售单价最多2位小数"},
        {"FYZJ", "-12.34", "-12.34", ""},
        {"FYZJ", "1000000000000000", "", "房源总价数值超出范围"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
        TestDb db;
        TestShell shell;
        Context ctx{db.dm(), shell, {}};
        ctx.login.OperatorNo = kAdministrator;
        HouseNumbers editor(ctx);
        editor.setParams({{"Mode", "ADD"}});
        editor.beginShow();
        editor.userSet(editor.control(QString("Edt_") + c.field), c.typed);
        editor.Save();
        QStringList shown;
        for (const auto& m : shell.messages) shown << m.text;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(';').toStdString();
            EXPECT_EQ(db.dm().first(QString("Select ") + c.field + " From Tb_FYXX").text(0),
                      c.stored);
        } else {
            EXPECT_EQ(shown, QStringList{c.refusal});
            EXPECT_EQ(db.dm().integer("Select Count(*) From Tb_FYXX"), 0);
            // The text stays for the person to correct, and 保存 stays on.
            EXPECT_EQ(editor.control(QString("Edt_") + c.field).text(), c.typed);
            EXPECT_TRUE(editor.Btn_Save.enabled());
        }
    }
}

TEST(RecordEditorFields, ATextFieldTakesNoMoreThanItsColumn) {
    TestDb db;
    Workstation w(db.dm());
    const int limit = w.editor->Edt_LDMC.maxLength();
    EXPECT_EQ(limit, 50);                          // LDMC VARCHAR(50)
    EXPECT_EQ(w.editor->Edt_LDCS.maxLength(), 0);  // a number field has no text length
    w.type(QString(limit + 20, QChar(u'楼')));
    w.editor->Save();
    EXPECT_EQ(db.dm().integer("Select MAX(length(LDMC)) From Tb_SYS_XQLD"), limit);
}

}  // namespace
}  // namespace wy::test
