#!/usr/bin/env python3
"""Writes the seed corpora (fuzz/corpus/<target>/) and dictionaries (fuzz/dict/<target>.dict).

A seed is the first byte that picks the target's variant (kind, book, layout, splitter) followed by
the bytes of a file as the program reads it: the converted program folder (code page 936, CR LF)
and a few small lists written here. Run it after the sample database or the project file changes:

    fuzz/make_seeds.py build/program
"""
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent


def cp936(text):
    return text.replace("\n", "\r\n").encode("gb18030")


def main(program):
    db = program / "sjwjb"
    samples = program / "示例文件夹"
    seeds = {}

    def add(target, name, variant, data):
        seeds.setdefault(target, []).append((name, bytes([variant]) + data))

    def add_file(target, name, variant, path):
        add(target, name, variant, path.read_bytes())

    # The project file: the first byte's kinds are budget, estimate, bill, feasibility, proposal,
    # free table, with .ggy for 0..5 and .gqf for 6..11.
    add_file("project_file", "budget", 0, samples / "示例预算.ggy")
    add_file("project_file", "budget-as-estimate", 1, samples / "示例预算.ggy")
    add_file("project_file", "bill", 8, samples / "示例清单.gqf")
    add_file("project_file", "free-table", 11, samples / "示例自由表.gqf")

    # Linked files: bit 0 the table (01-1, 02-1), bit 1 the extension, bit 2 an estimate open.
    add_file("linked_file", "bridge-011", 0, samples / "示例独立大桥.ggy")
    add_file("linked_file", "bridge-021", 1, samples / "示例独立大桥.ggy")
    add_file("linked_file", "budget-estimate-011", 4, samples / "示例预算.ggy")
    # Project modules: bit 0 the extension, bit 1 a budget open (else a bill).
    add_file("project_module", "bill", 1, samples / "示例清单.gqf")
    add_file("project_module", "budget", 2, samples / "示例预算.ggy")

    books = [("dhsjz", "debhmc.dpp", "desjwj.dpp"), ("gsdesj", "gsdemc.dpp", "gsdesj.dpp"),
             ("fzdesj", "fzdemc.dpp", "fzdesj.dpp"), ("zzdesj", "zzdemc.dpp", "zzdesj.dpp"),
             ("bchde", "bcdemc.dpp", "bcdesj.dpp"), ("gsbcdesj", "gsbcdemc.dpp", "gsbcdesj.dpp"),
             ("qydesj", "qydemc.dpp", None)]
    for index, (folder, catalogue, records) in enumerate(books):
        if (db / folder / catalogue).exists():
            add_file("norm_catalogue", folder, index, db / folder / catalogue)
        if records and (db / folder / records).exists():
            add_file("norm_records", folder, index, db / folder / records)

    add_file("norm_tables_load", "mixes", 0, db / "dhsjz" / "hntpb.dpp")
    add_file("norm_tables_load", "catalogue", 1, db / "dhsjz" / "dhmc.dpp")
    add_file("norm_tables_load", "supplementary", 2, db / "bchde" / "bcdecl.dpp")
    add_file("machine_shifts", "standard", 0, db / "dhsjz" / "jxtb.dpp")
    add_file("machine_shifts", "supplementary", 1, db / "bchde" / "bcdejx.dpp")
    add_file("provincial_resources", "list", 0, db / "gsbcdesj" / "gsbcglj.dpp")
    seeds["provincial_resources"] = [("list", (db / "gsbcdesj" / "gsbcglj.dpp").read_bytes())]

    lists = ["dhsjz/luxan.dpp", "dhsjz/qiaolang.dpp", "fzdesj/fzlxgc.dpp", "fzdesj/fzdldq.dpp",
             "zzdesj/zzlxgc.dpp", "zzdesj/zzqlgc.dpp", "dhsjz/gdsgysxm.dpp",
             "dhsjz/gnbfb3.dpp", "dhsjz/gnbfb.dpp", "dhsjz/gjbfb.dpp", "dhsjz/zjsgclqd.dpp", "dhsjz/gdsgclqd.dpp"]
    for index, relative in enumerate(lists):
        if (db / relative).exists():
            add_file("item_lists", pathlib.Path(relative).stem, index, db / relative)

    format1 = "第200章\n203-1,挖土方,m3,1200\n203-1-a,挖土方（土方）,m3,800\n第300章\n304-2,级配碎石底基层，厚15cm,m2,5400\n"
    format2 = "第200章,路基工程\n203-1,挖土方,m3,1200\n1001001,1200\n1001002，300\n第400章,桥梁,座,1\n"
    for variant in (0, 2):
        add("boq_text_import", f"format1-{variant}", variant, cp936(format1))
        add("boq_text_import", f"format2-{variant}", variant + 1, cp936(format2))
    clipboard = "203-1\t挖土方\tm3\t1200\n203-2\t填方\tm3\t900\n\n304-1\t底基层\tm2\t5400\n"
    add("boq_clipboard_rows", "tabs-chapter", 0, cp936(clipboard))
    add("boq_clipboard_rows", "commas-last-row", 1, cp936(clipboard.replace("\t", ",")))
    add("boq_clipboard_rows", "budget", 2, cp936(clipboard))

    for index, module in enumerate(sorted((db / "定额模块").iterdir())):
        add_file("norm_module", module.stem, index % 2, module)

    add_file("price_file", "unit-prices", 0, samples / "示例单价.gdj")
    add_file("price_file", "unit-prices-ticked", 12, samples / "示例单价.gdj")
    add_file("price_file", "information", 1, samples / "示例信息价.txt")
    add_file("price_file", "project", 2, samples / "示例预算.ggy")
    add_file("price_file", "bill-ticked", 7, samples / "示例清单.gqf")
    for standard in sorted((db / "车船养路费").glob("*.qfvt")):
        seeds.setdefault("vehicle_fees", []).append((standard.stem, standard.read_bytes()))
    add_file("rate_file", "rates", 0, samples / "示例费率.flv")
    add_file("rate_file", "project", 1, samples / "示例预算.ggy")
    add_file("rate_file", "bill-project", 8, samples / "示例清单.gqf")
    seeds["rate_schemes"] = [("schemes", (db / "feilvbz" / "bzfl.dpp").read_bytes())]

    # The material price window: the two scheme files, the factor file, the budget catalogue and data.
    schemes = db / "车船养路费"
    transport = (schemes / "运输费用方案.txt").read_bytes()
    add("material_prices", "transport-schemes", 0, transport)
    add("material_prices", "transport-schemes-many", 0, transport * 30)
    add_file("material_prices", "source-schemes", 1, schemes / "原价计算方案.txt")
    add("material_prices", "source-schemes-odd", 1,
        cp936("285，中(粗)砂，某地，-1\n说明,不是方案\n\n 242,32.5级水泥,,1e308,\n285,中(粗)砂,甲|乙┊丙,45,9,9\n"))
    add_file("material_prices", "factors", 2, db / "dhsjz" / "ysclbzsh.dpp")
    add_file("material_prices", "catalogue", 3, db / "dhsjz" / "debhmc.dpp")
    add_file("material_prices", "norm-data", 4, db / "dhsjz" / "desjwj.dpp")
    add_file("material_prices", "table-catalogue", 5, db / "dhsjz" / "debhmc.dpp")
    add_file("material_prices", "table-norm-data", 6, db / "dhsjz" / "desjwj.dpp")

    # The supplementary editor: the first byte picks the file, in the target's order.
    editor_files = ["bchde/bcdemc.dpp", "bchde/bcdesj.dpp", "bchde/bcdesm.dpp", "bchde/bcdejx.dpp", "dhsjz/jxtb.dpp",
                    "bchde/bcdecl.dpp", "gsbcdesj/gsbcglj.dpp", "Enydesj/englj.dpp", "Enydesj/endemc.dpp",
                    "Enydesj/enflmc.dpp", "Enydesj/cnflmc.dpp", "Enydesj/engclqd.dpp"]
    for index, relative in enumerate(editor_files):
        if (db / relative).exists():
            add_file("supplementary_editor", pathlib.Path(relative).stem, index, db / relative)

    # The settings file (the three schemes a new one holds, favourites and the start count) for the
    # options window and the main window's load; the recent-file list.
    settings = "\n".join([
        "默认方案, 12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, 9,False,False,宋体, 9,"
        "False,False,False,True,1,1,1,1",
        "灰色方案, 12582912, 32768, 16512, 13369446, 15987699, 15461355, 9145227, 345, 300,宋体, 9,True,False,宋体, 9,"
        "False,False,False,True,1,1,1,7",
        "轻盈方案, 13238272, 27136, 94, 13369446, 16382457, 15461355, 12763842,345, 300,宋体, 9,True,False,宋体, 9,"
        "False,False,False,True,4,7,7,1",
        " 10 收藏夹文件 ", "1)/", "2)/无此文件夹/工程", "12)", "[20 其他参数]", "Rjyxcs＝119", "其他=1", ""])
    add("display_schemes", "options-window", 0, cp936(settings))
    add("display_schemes", "options-window-short", 0, cp936("短方案,1,2,3\n宽方案，1，2，3，4，5，6，7，345，300，宋体，9，"
                                                            "True，False，宋体，9，False，False，True，True，4，7，7，1\n"))
    add("display_schemes", "main-window-load", 1, cp936(settings))
    add("display_schemes", "recent-files", 2, cp936("/tmp/示例预算.ggy\n\n/tmp/示例清单.gqf\n"))

    seeds["day_work_list"] = [("list", (db / "dhsjz" / "jrgmc.dpp").read_bytes()),
                              ("odd", cp936("101，人工，工日\n  205,水泥,t,\n299\n301,,\n-1,\n1e308,x\n"))]

    # The item adder: another library's catalogue and data file, a module file, then the books'
    # catalogues in the order of norm_catalogue.
    add_file("item_adder", "other-catalogue", 0, db / "dhsjz" / "debhmc.dpp")
    add_file("item_adder", "other-data", 1, db / "dhsjz" / "desjwj.dpp")
    add_file("item_adder", "module", 2, db / "定额模块" / "路基土方.txt")
    for index, (folder, catalogue, records) in enumerate(books):
        if (db / folder / catalogue).exists():
            add_file("item_adder", f"browse-{folder}", 3 + index, db / folder / catalogue)

    formulas = ["1+2*3", "(1+2)/(3-4)", "[12,6]*2", "[01]+[09]*[20]", "SQR(16)^2+ABS(-3)", "[1,[2,6]",
                "2*(3+[31,6])/0", "YEAR+MONTH", "1.5,2", "[]+[1]"]
    for index, formula in enumerate(formulas):
        add("evaluator", f"formula-{index}", index % 4, cp936(formula))

    lines = ["1|2|备注|", "1|2|3|4|5|6|7|8", "101,人工,工日,49.2", "沥青混凝土~Asphalt concrete",
             "1001001,2.5,1.1,1.2", "1001001|2.5|1.1", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21",
             ",".join(str(i) for i in range(60)), ",".join(str(i) for i in range(210)), "101,49.2,|材料",
             "属性文件|示例|1|2", "203-1 挖土方 m3", "1.1,1.2,1.3,1.4"]
    for index, line in enumerate(lines):
        add("line_splitters", f"splitter-{index}", index, cp936(line))

    # The fee file of the fee program: the first byte picks the extension (.qfe, .QFE, .Qfe, .gqf).
    for name, variant, text in fee_file_seeds():
        add("fee_file", name, variant, cp936(text))
    # The import of a bill project's rows: the sample bill.
    add_file("fee_file", "bill-project", 3, samples / "示例清单.gqf")
    # Service-charge documents: the sample, and line ends of every kind.
    add_file("service_charge_text", "sample", 0, samples / "示例服务费.dsf")
    add("service_charge_text", "line-ends", 0, "\r\n  \r\nA\nB\rC\r\n\r\n工程\r".encode("gb18030"))

    # Old-version project files for the data converter: the sample, and lines that try to end a
    # field or a line early. The first byte keeps the kind of the file (0) or claims a budget (1).
    add_file("old_project_file", "sample", 0, samples / "示例旧版.gqd")
    add("old_project_file", "forged", 1, cp936("甲|||a\x0b工料机单价|||||||5\n属性文件|3\n名称\r|范围\n费率文件\n1,2\n"))

    # The data editing tool: the first byte picks the file, in the target's order (a book's
    # catalogue, then its data file).
    edit_files = ["dhsjz/dhmc.dpp", "dhsjz/jxtb.dpp", "bchde/bcdecl.dpp", "bchde/bcdejx.dpp", "dhsjz/debhmc.dpp",
                  "dhsjz/desjwj.dpp", "gsdesj/gsdemc.dpp", "gsdesj/gsdesj.dpp", "bchde/bcdemc.dpp", "bchde/bcdesj.dpp",
                  "gsbcdesj/gsbcdemc.dpp", "gsbcdesj/gsbcdesj.dpp", "gsbcdesj/gsbcglj.dpp", "dhsjz/hntpb.dpp"]
    for index, relative in enumerate(edit_files):
        add_file("edit_data_sets", f"{index:02d}-{pathlib.Path(relative).stem}", index, db / relative)
    add("edit_data_sets", "resources-odd", 0, cp936("1,人工,工日,49.2\n1100，末,t,1e308,-1\n0,,\n  3 ,机械工\n"))
    add("edit_data_sets", "book-unplaced", 5, cp936("1001001,1,2.5\n1001001,1,3\n9999999,1\n\n10\n"))

    # The bill tables: the sample bill, the first byte picking the table (附01, 附04, 附09, 附12, 附28
    # and the ones after each) by its place among the bill tables of the chooser.
    for variant in (0, 3, 8, 14, 30):
        add_file("bill_tables", f"sample-{variant}", variant, samples / "示例清单.gqf")

    # The summary tables: the sample budget (even first bytes) and bill (odd), the rest of the byte
    # picking the first of three tables by its place in the chooser, so that the seeds together
    # reach every table of both choosers.
    for variant in range(0, 64, 6):
        add_file("summary_tables", f"budget-{variant}", variant, samples / "示例预算.ggy")
    for variant in (1, 9, 17, 25):
        add_file("summary_tables", f"bill-{variant}", variant, samples / "示例清单.gqf")

    # The converter's texts: XJTU project, unit-price and fee-rate texts through the window, then
    # lines for each splitter.
    add_file("converter_texts", "xjtu-project", 0, samples / "示例XJTU.txt")
    add_file("converter_texts", "xjtu-prices", 7, samples / "示例XJTU单价.txt")
    add_file("converter_texts", "xjtu-rates", 8, samples / "示例XJTU费率.txt")
    add("converter_texts", "commas-5", 1, cp936("1,人工,工日,49.2,-1\n1，2，3\n,,,,,,\n"))
    add("converter_texts", "commas-20", 2, cp936(",".join(str(i) for i in range(30)) + "\n1,2\n"))
    add("converter_texts", "commas-200", 3, cp936(",".join(str(i) for i in range(210)) + "\n"))
    add("converter_texts", "double-blanks", 4, cp936("1001001  人工挖运土方   1000m3  2.5\n  \n"))
    add("converter_texts", "blanks", 5, cp936("a b c d e f g h i j k l\n 1\n"))
    add_file("converter_texts", "old-project", 6, samples / "示例旧版.gqd")

    # Jet databases: the WCOST samples the build writes, as a project of either kind, its prices and
    # rates; Northwind up to the longest input the fuzzing tries (its header, catalogue and first
    # tables), whole but for a zeroed header, and with its catalogue's page number past the end.
    add_file("jet_database", "wcost-budget", 0, samples / "示例WCOST.lx")
    add_file("jet_database", "wcost-bill", 1, samples / "示例WCOST.lx")
    add_file("jet_database", "wcost-prices", 2, samples / "示例单价.dj")
    add_file("jet_database", "wcost-rates", 3, samples / "示例费率.fl")
    nwind = (HERE.parent / "tests" / "platform" / "jet" / "data" / "nwind.mdb").read_bytes()[:65535]
    add("jet_database", "nwind-start", 4, nwind)
    add("jet_database", "nwind-start-as-project", 0, nwind)
    add("jet_database", "nwind-zeroed-header", 4, bytes(2048) + nwind[2048:])
    add("jet_database", "nwind-header-only", 4, nwind[:2048])

    # Long inputs: the readers' loops over many rows, where faults hide that a short seed never
    # reaches, each a few thousand rows long.
    add("project_file", "budget-2000-norm-rows", 0, cp936(many_norm_rows(samples / "示例预算.ggy", 9, 2000)))
    add("old_project_file", "sample-2000-norm-rows", 0, cp936(many_norm_rows(samples / "示例旧版.gqd", 4, 2000)))
    add("fee_file", "two-thousand-items", 0, cp936(long_fee_file(2000)))
    long_bill = "".join(f"第{200 + k // 500}章\n" if k % 500 == 0 else f"203-{k},挖土方第{k}段,m3,{k * 3}\n"
                        for k in range(1500))
    add("boq_text_import", "format1-1500-lines", 0, cp936(long_bill))
    add("boq_clipboard_rows", "tabs-1500-lines", 0, cp936(long_bill.replace(",", "\t")))
    add("service_charge_text", "three-thousand-lines", 0,
        "\r\n".join(f"第{k}行  －－－ 服务费 {k * 1.5}" for k in range(3000)).encode("gb18030"))

    # Texts pasted from the clipboard: into the fee sheet, the project sheet, a data set of the
    # editing tool and the service-charge document, the first byte picking the cell.
    pasted = ["挖土方", "  m3  ", "12.5", "第一行\r\n第二行", "a|b|c", "1,2,3", "\t制表\t", "1e308", "-1", ""]
    for index, text in enumerate(pasted):
        add("fee_paste", f"text-{index}", index * 5, cp936(text))
        add("sheet_paste", f"text-{index}", index * 7, cp936(text))
        add("edit_paste", f"text-{index}", index * 5, cp936(text))
        add("service_paste", f"text-{index}", index, cp936(text))
    add("sheet_paste", "column-2000-lines", 2, cp936("\r\n".join(f"名称{k}" for k in range(2000))))
    add("fee_paste", "long-line", 3, cp936("很长的名称" * 3000))
    add("fee_paste", "unit-with-line-break", 3, "m3\r\n（另计）".encode("gb18030"))

    # The per-user settings file as the exit writes it, one with odd values, one without sections.
    user_settings = "\n".join([
        "[Settings]", "MainTop=0", "MainHeight=9000", "MainLeft=-1", "MainWidth=12000",
        "[Environment]", "Filesstyle1=True", "Filesstyle2=0", "Filestitle=1", "Filetzym=False", "Filechym=1",
        "Filegdls=3", "Filegdxs=2", "Filesxbh=True", "Filesrf=False", "Pddexs=1", "Pdde22=0",
        "[ColorSet]", "xystp=12582912", "mystp=32768", "jystp=16512", "xmystp=8421376", "bgystp=-2147483643",
        "bgdystp=14737632", "bgwxystp=14737632", "xdqsdp=1", "mdqsdp=1", "jdqsdp=7", "xmdqsdp=1",
        "[SheetSet]", "lflpd=1", "[Help]", "HomePage=https://example.com/qf", "FeedbackMail=a@b.c", ""])
    add("user_settings", "as-written", 0, user_settings.encode("utf-8"))
    add("user_settings", "odd-values", 0, ("[settings]\nmaintop = 1e12 \nMainTop=2\n[ColorSet\nxystp=abc\n"
                                           "=\n[Environment]\nFilegdls=99999\nFilesstyle1=maybe\n").encode("utf-8"))
    add("user_settings", "no-sections", 0, b"MainTop=0\r\nMainWidth=100\r\n\xff\xfe")

    add("recent_files", "five-paths", 0, cp936("/tmp/一.ggy\n/tmp/二.gqf\n\n/tmp/三.ggy\n/tmp/四 五.ggy\n/tmp/六.ggy\n"))
    add("recent_files", "listed-again", 1, cp936("/tmp/一.ggy\n /tmp/二.gqf \n"))
    add("recent_files", "empty", 0, b"")

    names = db / "dhsjz" / "dwmcwj.dpp"
    if names.exists():
        add_file("remembered_names", "sample", 0, names)
    add("remembered_names", "lists", 1, cp936("{工程属性}\n[编制人]\n张三\n李四\n[审核人]\n王五\n[编制单位]\n某设计院\n{999 结束}\n"))
    add("remembered_names", "long-lists", 0,
        cp936("{工程属性}\n[编制人]\n" + "\n".join(f"编制人{k}" for k in range(40)) + "\n[审核人]\n{\n[编制单位]\n"))

    for index, name in enumerate(sorted(p.name for p in (db / "feilvbz").iterdir() if p.is_file())):
        add_file("location_rates", pathlib.Path(name).stem, index, db / "feilvbz" / name)
    add_file("indicator_tables", "rates", 0, db / "fzdesj" / "gsgcfsj.dpp")
    add_file("indicator_tables", "cost-items", 1, db / "zzdesj" / "zzmjfl.dpp")

    corpus = HERE / "corpus"
    if corpus.exists():
        shutil.rmtree(corpus)
    for target, files in seeds.items():
        folder = corpus / target
        folder.mkdir(parents=True)
        for name, data in files:
            (folder / name).write_bytes(data)

    write_dictionaries(seeds.keys())


def many_norm_rows(project, norm_line, count):
    """The project file's text with its norm row at line norm_line (counting from 0) repeated count
    times below it, each copy under a RowId of its own (the tenth field in both versions' rows)."""
    lines = project.read_bytes().decode("gb18030").replace("\r\n", "\n").split("\n")
    fields = lines[norm_line].split("|")
    id_field = 9
    copies = []
    for k in range(count):
        copy = list(fields)
        copy[id_field] = str(5000 + k)
        copies.append("|".join(copy))
    return "\n".join(lines[:norm_line + 1] + copies + lines[norm_line + 1:])


def long_fee_file(items):
    heads = "|".join(["序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价"] + ["数量", "金额"] * 17)
    rows = [f"{k + 2}||202-{k}||清理与掘除第{k}段|m2|12.5|3|37.50|1.5|18.75" + "|" * 28 for k in range(items)]
    return "\n".join(["[AA99000]|文件头|  ", f"[AA99010]|表格数据|{items + 3}|40", heads,
                      "1|第100章|||总则|" + "|" * 35] + rows +
                     [f"{items + 2}||||第100章至700章清单合计||||75000" + "|" * 31,
                      "[AA99020]|文件属性|一期,二期", "[AA99030]|单元格设置", "[AA99040]|单元格其他", ""])


def fee_file_seeds():
    heads = "|".join(["序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价"] + ["数量", "金额"] * 17)
    empty = "|" * 35
    two_items = "\n".join([
        "[AA99000]|文件头|  ", "[AA99010]|表格数据|5|40", heads, "1|第100章|||总则|" + empty,
        "2||202-1||清理与掘除|m2|12.5|3|37.50|1.5|18.75|2.25|28.13" + "|" * 26 + "|3.750|46.88",
        "3||||  人工清理|m2|0.333|||1|.33|1|.33" + "|" * 28, "4||||第100章至700章清单合计||||37.5||18.75||28.13" + "|" * 27 + "|46.88",
        "[AA99020]|文件属性|一期,二期", "||||||||||||||||0位|||", "[AA99030]|单元格设置", "[AA99040]|单元格其他", ""])
    narrow = "\n".join([
        "[AA99010]|表格数据|3|12", "序号|章号|节号|小节号|项目节名称|单位|单价|数量|金额|数量|金额|数量|金额",
        "1||101-1|| 保险费 |总额|1500|2||1|1500|1|1500|", "2||||第100章至700章清单合计||", ""])
    return [("two-items", 0, two_items), ("two-items-capitals", 1, two_items), ("mixed-case", 2, two_items),
            ("narrow", 0, narrow), ("project", 3, "设置密码|  |\n第100章|||总则\n属性文件\n")]


COMMON = ["|", ",", "，", "┊", "~", "\r\n", "\r", "\n", "0", "-1", "999", "1100", "32767", "32768", "65536",
          "2147483648", "1e308", ".5", "-", "[", "]", "E", "、", "\"", "\t"]
BY_TARGET = {
    "project_file": ["设置密码", "新版本1.5", "属性文件", "工料机单价", "费率文件", "自采材料", "运输费用", "原价计算",
                     "单元格批注", "单元格设置", "总价调整数据tz", "补充数据", "主要材料", "主要机械", "增加数据1",
                     "建管费", "报表设置", ".qfvt", "预算", "概算"],
    "price_file": ["自采材料", "运输费用", "原价计算", "设置密码", "工料机单价", "属性文件"],
    "rate_file": ["设置密码", "费率文件", "属性文件", "新版本1.5"],
    "linked_file": ["设置密码", "新版本1.5", "属性文件", "工料机单价", "桥长米", "公路公里"],
    "project_module": ["设置密码", "新版本1.5", "属性文件", "工料机单价"],
    "boq_text_import": ["第200章", "第", "章", "m3", "203-1"],
    "boq_clipboard_rows": ["第200章", "m3"],
    "evaluator": ["+", "*", "/", "^", "(", ")", "[01]", "[09]", "[20]", "SQR(", "ABS(", "INT(", "TIMER", "YEAR"],
    "item_lists": ["第一部分", "0000", "1010000"],
    "material_prices": ["285", "242", "305", "8001000", "8001001", "1000000", "1000", "汽车", "0.5", "1.01"],
    "supplementary_editor": ["1001001", "4001001", "9020001", "1000000", "400", "401", "981", "广东省", "┊",
                             "<", "<<", "补充材料", "补充机械", "台班", "1  人工土方", "第100章"],
    "display_schemes": ["10 收藏夹文件", "[20 其他参数]", "Rjyxcs=", "＝", "True", "False", "默认方案", "宋体",
                        ")", "/tmp", "12582912", "-2147483643", "1)"],
    "day_work_list": ["101", "201", "299", "301", "399", "401", "工日", "t", "台班"],
    "fee_file": ["[AA99000]", "[AA99010]", "[AA99020]", "[AA99030]", "[AA99040]", "表格数据", "文件属性", "0位", "任意位",
                 "第100章至700章清单合计", "第100章", "12", "40", "98", "99", "199", "200"],
    "service_charge_text": ["－", "＝", "\r\n\r\n", " ", "\n\r"],
    "old_project_file": ["设置密码", "属性文件", "工料机单价", "费率文件", "|", "/", "1000m3", "1001001", "10", "11", "12"],
    "edit_data_sets": ["1001001", "1000", "999", "-1", "1100", "170", "┊", "广东省", "m3", "1,2.5,3,0.1,999,120,-1"],
    "bill_tables": ["设置密码", "新版本1.5", "属性文件", "工料机单价", "费率文件", "第100章", "第100章至700章清单合计",
                    "计日工合计", "不可预见费（暂定金额）", "投标价", "8001", "8002"],
    "summary_tables": ["设置密码", "新版本1.5", "属性文件", "工料机单价", "费率文件", "第一部分", "第二部分", "第三部分",
                       "预备费", "建筑安装工程费", "1001001", "8001", "8002"],
    # Bytes as they stand: the page types, a page number past any file, the page sizes.
    "jet_database": [b"Standard Jet DB", b"Standard ACE DB", b"\x00\x01\x00\x00", b"\x01\x01", b"\x02\x01",
                     b"\xff\xff\xff\xff", b"\x00\x08", b"\x00\x10", b"MSysObjects", b"List", b"List_DJ"],
    "converter_texts": ["  ", " ", "/", "属性文件", "工料机单价", "费率文件", "1001001"],
    "item_adder": ["1000000", "1001001", "2000000", "999", "-1", "1001", "m3", "路", "第一章", "广东省"],
}


def escape(data):
    return "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\' else f"\\x{b:02X}" for b in data)


def write_dictionaries(targets):
    folder = HERE / "dict"
    folder.mkdir(exist_ok=True)
    for target in targets:
        tokens = COMMON + BY_TARGET.get(target, [])
        lines = [f'"{escape(token if isinstance(token, bytes) else token.encode("gb18030"))}"' for token in tokens]
        (folder / f"{target}.dict").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/program"))
