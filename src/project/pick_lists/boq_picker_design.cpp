/*
 * Supplies the seven bill chapter titles as one list, built on the first call and shared by
 * reference.
 */
#include "project/pick_lists/boq_picker_design.h"

namespace project {

const std::vector<std::string>& BillChapterTexts() {
    static const std::vector<std::string> kChapters = {
        "第100章  总则", "第200章  路基", "第300章  路面", "第400章  桥梁、涵洞",
        "第500章  隧道", "第600章  安全设施及预埋管线", "第700章  绿化及环境保护"};
    return kChapters;
}

}  // namespace project
