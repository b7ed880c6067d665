// The explanation windows "说明" (frmsuom) and "工程类别划分" (frmgclbhf): their texts (sections,
// rules, class paragraphs, region classes, the winter and rainy-season provinces in order, the
// machine-shift notes' clauses and figures, the class definitions' box and headings), the openers,
// the resize rule and the keys; and the climate-zone notes that keep in step with the zone text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_file.h"
#include "fees/explanation_texts.h"
#include "fees/fee_windows.h"
#include "fees/frmgclbhf.h"
#include "fees/frmsuom.h"
#include "fees/location_rates.h"
#include "fees_fixture.h"
#include "ui/types.h"

namespace {

using feestest::FeesFixture;

// Checks the explanation texts first as plain strings and then in the windows that show them. Two
// helpers carry the string tests: one splits a text at CR LF and keeps empty lines, so even an
// empty text yields one line, and the other collects province headings from such lines. The window
// tests take the program, the recorded ui and the fee windows from the shared fixture, open a
// form, and compare its boxes with the same text functions. The last test reads the climate-zone
// notes of every location and looks their lines up in the fee-rate text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

// The search is by bytes and knows no word or line bounds, so callers add the CR LF or closing
// punctuation that a match must include.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The province heads ("内蒙古：" centred) of a section of the fee-rate notes, in order.
std::vector<std::string> ProvincesOf(const std::string& text, const std::string& title, const std::string& next) {
    // The section runs from the first occurrence of the title to the first occurrence of next
    // after it. An empty next, or one that is not found, extends it to the end of the text.
    const std::size_t from = text.find(title);
    const std::size_t to = next.empty() ? std::string::npos : text.find(next, from);
    std::vector<std::string> provinces;
    for (const std::string& line : Lines(text.substr(from, to == std::string::npos ? std::string::npos : to - from))) {
        const std::string trimmed = base::text::Trim(line);
        // A heading is told by two leading blanks, tested on the untrimmed line, and a full-width
        // colon at its end. That colon takes 3 bytes in UTF-8, hence the 3 cut off: "  山西：" gives
        // "山西".
        if (line.starts_with("  ") && trimmed.ends_with("：")) provinces.push_back(trimmed.substr(0, trimmed.size() - 3));
    }
    return provinces;
}

TEST(ExplanationTexts, FeeRateNotesCarryEverySectionClassRegionAndProvince) {
    const std::string& text = fees::FeeRateNotesText();
    EXPECT_TRUE(text.starts_with("\t\t费率工程类别说明:\r\n"));
    // Only the first line break is compared. A text without any break fails too, because npos + 1
    // wraps to 0 and does not equal npos.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end in CR LF";
    std::string fullRule;
    for (int i = 0; i < 34; ++i) fullRule += "＝";
    const std::string sections[] = {"地区类别划分：", "附录八 全国冬季施工气温区划分",
                                    "★ 附录九  全国雨季施工雨量区及雨季期划分"};
    for (const std::string& section : sections) {
        SCOPED_TRACE(section);
        // With a break on both sides the title has to be a whole line, so a mention of the
        // appendix inside a paragraph does not count.
        const std::size_t at = text.find("\r\n" + section + "\r\n");
        ASSERT_NE(at, std::string::npos);
        // rfind searches backwards from the heading, so the rule may stand at any distance before
        // it.
        EXPECT_NE(text.rfind(fullRule, at), std::string::npos) << "a rule before it";
    }
    // Here the rule has to follow directly: the title, one CR LF, then the 34 signs with nothing
    // between them.
    for (const char* title : {"附录八 全国冬季施工气温区划分\r\n", "★ 附录九  全国雨季施工雨量区及雨季期划分\r\n"})
        EXPECT_TRUE(Contains(text, title + fullRule)) << title << "has a rule under it";

    const char* classes[] = {"1、人工土方：", "2、机械土方：", "3、汽车运土：", "4、人工石方：",
                             "5、机械石方：", "6、高级路面：", "7、其它路面：", "8、构造物I：",
                             "9、构造物II：", "10、技术复杂大桥：", "11、隧道：", "12、钢桥上部："};
    // Each heading must lie further on than the one before, which makes the loop a test of order
    // as well as presence. The break put in front of each keeps "1、" from matching inside "11、".
    std::size_t last = 0;
    for (const char* head : classes) {
        SCOPED_TRACE(head);
        const std::size_t at = text.find(std::string("\r\n") + head);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
    }
    // Each list is matched as one string together with its closing full stop, so a province added,
    // dropped or moved within a class fails the test.
    const std::pair<const char*, const char*> regions[] = {
        {"一类地区", "江苏、安徽、浙江、江西、河南、湖南、湖北、广西、陕西、四川、贵州、云南、山东、河北、山西、辽宁、甘肃、宁夏"},
        {"二类地区", "上海、福建（不包括厦门）、广东（不包括深圳、汕头及珠海）、北京、天津、吉林"},
        {"三类地区", "黑龙江、内蒙古、青海、新疆、西藏、海南、深圳、汕头、珠海、厦门"},
    };
    for (const auto& [region, provinces] : regions)
        EXPECT_TRUE(Contains(text, std::string(region) + "：    " + provinces + "。")) << region;

    const std::vector<std::string> winter = {"内蒙古", "山西", "河北", "北京", "天津", "辽宁", "吉林",
                                             "黑龙江", "上海", "江苏", "安徽", "山东", "浙江", "江西",
                                             "福建", "湖南", "湖北", "河南", "四川", "贵州", "云南",
                                             "陕西", "甘肃", "宁夏", "青海", "新疆", "西藏"};
    // Comparing whole vectors checks order, omissions and duplicates at once. The winter list has
    // 27 names.
    EXPECT_EQ(ProvincesOf(text, "附录八", "附录九"), winter);
    const std::vector<std::string> rainy = {"内蒙古", "山西", "河北", "北京", "天津", "辽宁", "吉林", "黑龙江",
                                            "上海", "江苏", "安徽", "山东", "浙江", "江西", "福建", "广东",
                                            "海南", "广西", "湖南", "湖北", "河南", "四川", "贵州", "云南",
                                            "陕西", "甘肃", "宁夏", "青海", "西藏", "台湾"};
    // The 30 names differ from the winter ones by more than number: 广东, 海南, 广西 and 台湾 join and 新疆
    // is absent.
    EXPECT_EQ(ProvincesOf(text, "附录九", ""), rainy);
    const std::size_t taiwan = text.rfind("台湾：");
    EXPECT_GT(text.find("(资料暂缺)"), taiwan) << "the last block, without data";
    EXPECT_TRUE(Contains(text, "1991年"));
    for (const char* zone : {"【冬一 Ⅰ】", "【冬一 Ⅱ】", "【冬二 Ⅰ】", "【冬二 Ⅱ】", "【冬三】", "【冬四】", "【冬五】",
                             "【冬六】", "【准一】", "【准二】", "〖Ⅰ区 1个月〗", "〖Ⅱ区 7个月〗", "〖Ⅰ区 1.5个月〗"})
        EXPECT_TRUE(Contains(text, zone)) << zone;
}

TEST(ExplanationTexts, MachineShiftNotesAndClassDefinitions) {
    const std::string& notes = fees::MachineShiftNotesText();
    EXPECT_EQ(base::text::Trim(Lines(notes)[0]), "总说明");
    const char* clauses[] = {"一、", "二、", "三、", "四、", "五、", "六、",
                             "七、", "八、", "九、", "十、", "十一、", "十二、"};
    // The leading break is what tells the clauses apart: without it "一、" would also be found
    // inside "十一、", and a missing first clause would go unnoticed.
    for (const char* clause : clauses) EXPECT_TRUE(Contains(notes, std::string("\r\n") + clause)) << clause;
    const char* figures[] = {"十一类机械，计468个项目", "8小时", "6小时", "1、折旧费", "7、养路费及车船使用税",
                             "150台班", "160台班", "200台班", "220台班", "230台班", "人工16.02元/工日",
                             "柴油2.30元/公斤", "煤200.00元/吨", "水0.50元/立方米", "汽油2.80元/公斤",
                             "重油1.10元/公斤", "电0.30元/度", "木柴0.30元/公斤"};
    for (const char* figure : figures) EXPECT_TRUE(Contains(notes, figure)) << figure;

    const std::string& classes = fees::FeeClassDefinitionsText();
    const std::vector<std::string> lines = Lines(classes);
    EXPECT_TRUE(lines[0].starts_with("┏━") && lines[0].ends_with("━┓"));
    EXPECT_EQ(lines[1], "┃******** 费率工程类别说明 ********┃");
    EXPECT_TRUE(lines[2].starts_with("┗━") && lines[2].ends_with("━┛"));
    const char* heads[] = {"(1) 人工土方", "(2) 机械土方", "(3) 汽车运土", "(4) 人工石方",  "(5) 机械石方",
                           "(6) 高级路面", "(7) 其它路面", "(8) 构造物I",  "(9) 构造物II", "(10) 技术复杂大桥",
                           "(11) 隧道",    "(12) 钢桥上部"};
    for (const char* head : heads) {
        SCOPED_TRACE(head);
        // The search compares whole lines, so a heading with trailing blanks or further words on
        // its line is not found.
        const auto at = std::find(lines.begin(), lines.end(), head);
        ASSERT_NE(at, lines.end());
        EXPECT_EQ(*(at + 1), "") << "a blank line after the heading";
        EXPECT_FALSE((at + 2)->empty());
    }
    // The quoted title wraps in the middle, so the expected string contains the CR LF; rewrapping
    // this paragraph breaks the match.
    EXPECT_TRUE(Contains(classes, "摘自：交通部交公路发[1996]612号文:《公路工程基本建设概、预算编制\r\n办法》"));
}

// Each clause of the machine-shift notes says its own subject: the fixed costs (五) apart from the
// variable ones (六), the losses included (八), the limits of graded items (九), the reference prices
// behind the base price (十一) and machines of like model and size with the provinces' norms (十二).
TEST(ExplanationTexts, MachineShiftNotesClauseByClause) {
    const std::string& notes = fees::MachineShiftNotesText();
    const char* clauses[] = {"一、", "二、", "三、", "四、", "五、", "六、", "七、", "八、", "九、", "十、", "十一、", "十二、"};
    // Cuts out clause k, counted from 0, from the break before its number to the break before the
    // next number; the twelfth runs to the end of the text. If either number is missing the result
    // is empty, which the loop below reports as a failure.
    const auto clause = [&](int k) {
        const std::size_t start = notes.find(std::string("\r\n") + clauses[k]);
        const std::size_t end = k + 1 < 12 ? notes.find(std::string("\r\n") + clauses[k + 1]) : notes.size();
        return start == std::string::npos || end == std::string::npos ? std::string() : notes.substr(start, end - start);
    };
    struct Case {
        int clause;
        // hasNot lists words that would show that a neighbouring clause's content has slipped in.
        std::vector<const char*> has, hasNot;
    };
    // The first figure is the index into clauses, so 4 means 五 and 5 means 六. Those two exclude
    // each other's term, 可变费用 and 不变费用, while index 10, 十一, has to name both.
    const Case cases[] = {
        {0, {"概算、预算", "成本核算", "结算", "大、中修工程"}, {}},
        {1, {"十一类机械", "468个项目", "工程船舶"}, {}},
        {2, {"8小时", "6小时", "变压器和配电设备"}, {}},
        {3, {"1、折旧费", "4、安装拆卸及辅助设施费", "7、养路费及车船使用税"}, {}},
        {4, {"第1至4项为不变费用", "直接采用", "青海、新疆、西藏", "调整系数"}, {"可变费用", "台班："}},
        {5, {"第5至7项为可变费用", "工程船舶和潜水设备", "现场预算价格", "150台班", "160台班", "200台班", "220台班",
             "230台班"},
         {"不变费用"}},
        {6, {"运输费用"}, {}},
        {7, {"加油", "过滤", "线路损耗"}, {}},
        {8, {"以内", "以外", "上一档"}, {}},
        {9, {"法定计量单位"}, {}},
        {10, {"基价", "不变费用和可变费用", "人工16.02元/工日", "木柴0.30元/公斤"}, {}},
        {11, {"相近规格", "补充定额"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(clauses[c.clause]);
        const std::string text = clause(c.clause);
        ASSERT_FALSE(text.empty());
        for (const char* part : c.has) EXPECT_TRUE(Contains(text, part)) << part;
        for (const char* part : c.hasNot) EXPECT_FALSE(Contains(text, part)) << part;
    }
}

// Adds nothing to the fixture; it gives the window tests a suite name of their own.
class ExplanationWindows : public FeesFixture {};

TEST_F(ExplanationWindows, TheFeeRateWindowOpensTheFeeNotes) {
    OpenOn(core::Budget);
    // The expectations sit in a callback that runs only when the form opens. This flag makes the
    // test fail if the button opens nothing.
    bool shown = false;
    ui.OnModal("frmsuom", [&](ui::Form& f) {
        auto& d = static_cast<fees::frmsuom&>(f);
        shown = true;
        EXPECT_EQ(d.Caption(), "公路基本建设工程有关说明");
        EXPECT_TRUE(d.Text2.Visible());
        EXPECT_FALSE(d.Text1.Visible());
        EXPECT_EQ(d.Text2.Text(), fees::FeeRateNotesText());
        EXPECT_TRUE(d.Text2.Locked());
        EXPECT_TRUE(d.Text2.MultiLine());
        EXPECT_EQ(d.Text2.ScrollBars(), ui::ScrollBarsKind::Vertical);
        // Enter on the close button must unload the form, which is checked while the callback is
        // still running.
        int enter = ui::key::Return;
        d.Command1.UserKeyPress(enter);
        EXPECT_FALSE(d.Loaded());
    });
    form->Command13.UserClicked();
    EXPECT_TRUE(shown);

    ui.OnModal("frmsuom", [&](ui::Form& f) {
        auto& d = static_cast<fees::frmsuom&>(f);
        EXPECT_EQ(d.Caption(), "公路工程机械台班费用说明");
        EXPECT_TRUE(d.Text1.Visible());
        EXPECT_FALSE(d.Text2.Visible());
        int esc = ui::key::Escape;
        d.Command1.UserKeyPress(esc);
    });
    fees::ShowExplanation(app, fees::ExplanationText::MachineShifts, w);
}

TEST_F(ExplanationWindows, ResizeFitsBothBoxesAndKeepsThemWhenTooSmall) {
    // Built directly instead of through an opener, the form still has its neutral caption, not one
    // of the two the openers give it.
    fees::frmsuom d(app);
    EXPECT_EQ(d.Caption(), "说明");
    EXPECT_EQ(d.Width(), 6765);
    EXPECT_EQ(d.Height(), 5325);
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.ShowInTaskbar());
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_EQ(d.Command1.Caption(), "关闭");
    EXPECT_EQ(d.Command1.Left(), 5760);
    d.LoadForm();
    d.Move(0, 0, 10000, 8000);
    // The handler is called by hand, so the checks do not depend on whether Move raises a resize.
    d.Form_Resize();
    for (ui::TextBox* box : {&d.Text1, &d.Text2}) {
        // From 10000 by 8000 the boxes get 10000 - 200 = 9800 wide and 8000 - 975 = 7025 high. The
        // button goes to 10000 - 975 - 200 = 8825 and 8000 - 850 = 7150.
        EXPECT_EQ(box->Width(), 9800);
        EXPECT_EQ(box->Height(), 7025);
        EXPECT_EQ(box->Left(), 0);
        EXPECT_EQ(box->Top(), 60);
    }
    EXPECT_EQ(d.Command1.Left(), 8825);
    EXPECT_EQ(d.Command1.Top(), 7150);
    // Each measure is judged by itself: the width still gives 1100 - 200 = 900 and is applied,
    // while 800 - 975 and 800 - 850 are negative and leave the old values.
    d.Move(0, 0, 1100, 800);
    d.Form_Resize();
    EXPECT_EQ(d.Command1.Top(), 7150) << "below 850 high the button stays";
    EXPECT_EQ(d.Text1.Height(), 7025);
    EXPECT_EQ(d.Text1.Width(), 900);
    EXPECT_EQ(d.Command1.Left(), 8825) << "1100 - 975 - 200 is not positive";
}

TEST_F(ExplanationWindows, ClassDefinitionsAreModelessAndShownAgain) {
    // The same reference is used to the end of the test, so the window object has to outlive its
    // unloading and be loaded again by the next show.
    fees::frmgclbhf& d = windows.ClassDefinitions();
    EXPECT_EQ(d.Caption(), "工程类别划分");
    EXPECT_EQ(d.Width(), 6285);
    EXPECT_EQ(d.Height(), 5220);
    EXPECT_EQ(d.Text1.Width(), 6255);
    EXPECT_EQ(d.Command1.Top(), 4800);
    windows.ShowClassDefinitions();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Text1.Text(), fees::FeeClassDefinitionsText());
    int enter = ui::key::Return;
    d.Command1.UserKeyPress(enter);
    EXPECT_TRUE(d.Visible()) << "Enter does nothing here";
    windows.ShowClassDefinitions();
    EXPECT_TRUE(d.Visible());
    // The record gains an entry for a show request even when the window is already visible.
    EXPECT_EQ(ui.ShownForms(), (std::vector<std::string>{"frmgclbhf", "frmgclbhf"}));
    int esc = ui::key::Escape;
    d.Command1.UserKeyPress(esc);
    EXPECT_FALSE(d.Loaded());
    windows.ShowClassDefinitions();
    EXPECT_TRUE(d.Visible());
    d.Command1.UserClicked();
    EXPECT_FALSE(d.Loaded());
    EXPECT_TRUE(ui.ModalForms().empty());
}

// Each location's notes are paragraphs of its province's zone blocks, word for word.
TEST_F(ExplanationWindows, ClimateZoneNotesKeepInStepWithTheZoneText) {
    const std::vector<std::string> text = Lines(fees::FeeRateNotesText());
    // Location numbers start at 1 and include kLocationCount itself.
    for (int n = 1; n <= fees::kLocationCount; ++n) {
        SCOPED_TRACE(n);
        const fees::ClimateZoneNotes notes = fees::ReadClimateZoneNotes(fees::ClimateZoneFile(app), n);
        ASSERT_FALSE(notes.winter.empty());
        ASSERT_FALSE(notes.rainy.empty());
        // The first two bytes of each part are dropped before it is split into lines.
        for (const std::string* part : {&notes.winter, &notes.rainy})
            for (const std::string& line : Lines(part->substr(2))) {
                // Lines marked 不计, not counted, are exempt from the lookup.
                if (line.starts_with("【不计】") || line.starts_with("〖不计〗")) continue;
                // Lines must agree entirely, leading blanks included. The check runs one way: a
                // line of the text that no location uses is no failure.
                EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
            }
    }
}

}  // namespace
