#!/usr/bin/python3
# Dumps an .xlsx file as the spreadsheet's reader sees it, one "key<TAB>value" line each, for the
# tests' read-back helper (support/xlsx_readback.h); several files in one run, each after a line
# "#file<TAB>n". Keys:
#   sheets                      the worksheet names joined by "|"
#   names                       the defined names as the file holds them, "name=formula" joined by "|"
#   <sheet>!<A1>.type           s (text), n (number), b, d, f (formula) ...
#   <sheet>!<A1>.value          the value (numbers with repr), newlines as \n
#   <sheet>!<A1>.format         the number format
#   <sheet>!<A1>.font           name|size|bold|italic
#   <sheet>!<A1>.align          horizontal|vertical|wrap
#   <sheet>!<A1>.shrink         1 for a cell whose content shrinks to fit it
#   <sheet>!<A1>.border         left|top|right|bottom styles
#   <sheet>!merges              the merged ranges, sorted, joined by " "
#   <sheet>!width.<B>           column width;  <sheet>!hidden.<B> 1 for a hidden column
#   <sheet>!height.<4>          row height; <sheet>!height.default the height of rows without one
#   <sheet>!orientation, paper, titles (rows), titlecols, margin.<left|right|top|bottom|header|footer> (points),
#   <sheet>!header, footer (odd header and footer strings), centre (1 when centred horizontally)
import re
import sys
import warnings

warnings.simplefilter("ignore")
import openpyxl
import zipfile
import xml.etree.ElementTree as ET
from openpyxl.utils import get_column_letter


def esc(v):
    return str(v).replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def unescape(text):
    # The file's escaped control characters ("_x000D_") as a spreadsheet reads them; openpyxl reads
    # the escaped "_" ("_x005F_") itself.
    return re.sub(r"_x(00[01][0-9A-Fa-f])_", lambda m: chr(int(m.group(1), 16)), text)


def out(key, value):
    sys.stdout.write(key + "\t" + esc(value) + "\n")


def raw_header_footers(path):
    # The header and footer strings as the file holds them, by worksheet position.
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
          "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
    found = []
    with zipfile.ZipFile(path) as z:
        wb = ET.fromstring(z.read("xl/workbook.xml"))
        rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
        targets = {r.get("Id"): r.get("Target") for r in rels}
        for sheet in wb.find("m:sheets", ns):
            target = targets[sheet.get("{%s}id" % ns["r"])]
            xml = ET.fromstring(z.read("xl/" + target.lstrip("/").replace("xl/", "", 1)))
            hf = xml.find("m:headerFooter", ns)
            header = hf.findtext("m:oddHeader", "", ns) if hf is not None else ""
            footer = hf.findtext("m:oddFooter", "", ns) if hf is not None else ""
            found.append((header, footer))
    return found


def raw_defined_names(path):
    # The defined names as the file writes them (openpyxl takes the print area and titles apart).
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(path) as z:
        wb = ET.fromstring(z.read("xl/workbook.xml"))
    names = wb.find("m:definedNames", ns)
    return [] if names is None else [n.get("name") + "=" + (n.text or "") for n in names]


def dump(path):
    book = openpyxl.load_workbook(path)
    headers = raw_header_footers(path)
    out("sheets", "|".join(book.sheetnames))
    out("names", "|".join(raw_defined_names(path)))
    for position, ws in enumerate(book.worksheets):
        p = ws.title + "!"
        out(p + "header", headers[position][0])
        out(p + "footer", headers[position][1])
        for row in ws.iter_rows():
            for cell in row:
                if cell.__class__.__name__ == "MergedCell":
                    continue
                k = p + cell.coordinate
                if cell.value is not None:
                    out(k + ".type", cell.data_type)
                    out(k + ".value", repr(cell.value) if isinstance(cell.value, float) else
                        unescape(cell.value) if isinstance(cell.value, str) else cell.value)
                if cell.has_style:
                    out(k + ".format", cell.number_format)
                    f = cell.font
                    out(k + ".font", "%s|%s|%d|%d" % (f.name, f.sz, 1 if f.b else 0, 1 if f.i else 0))
                    a = cell.alignment
                    out(k + ".align", "%s|%s|%d" % (a.horizontal or "", a.vertical or "", 1 if a.wrap_text else 0))
                    if a.shrink_to_fit:
                        out(k + ".shrink", 1)
                    b = cell.border
                    out(k + ".border", "|".join((s.style or "") for s in (b.left, b.top, b.right, b.bottom)))
        out(p + "merges", " ".join(sorted(str(r) for r in ws.merged_cells.ranges)))
        for letter, dim in ws.column_dimensions.items():
            if dim.width is not None and dim.customWidth:
                out(p + "width." + letter, repr(float(dim.width)))
            if dim.hidden:
                out(p + "hidden." + letter, 1)
        out(p + "height.default", repr(float(ws.sheet_format.defaultRowHeight)))
        for index, dim in ws.row_dimensions.items():
            if dim.height is not None:
                out(p + "height." + str(index), repr(float(dim.height)))
        ps = ws.page_setup
        out(p + "orientation", ps.orientation or "")
        out(p + "paper", ps.paperSize or "")
        out(p + "titles", ws.print_title_rows or "")
        out(p + "titlecols", ws.print_title_cols or "")
        m = ws.page_margins
        for name in ("left", "right", "top", "bottom", "header", "footer"):
            out(p + "margin." + name, repr(round(getattr(m, name) * 72, 6)))
        out(p + "centre", 1 if ws.print_options.horizontalCentered else 0)
        out(p + "rowbreaks", len(ws.row_breaks.brk))


# Several files: each file's keys after a line "#file<TAB>n", n counting from 0.
for index, path in enumerate(sys.argv[1:]):
    if len(sys.argv) > 2:
        out("#file", index)
    dump(path)
