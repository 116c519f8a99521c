#!/usr/bin/python3
"""Writes the benchmark workbook: ROWS rows by 10 columns, texts and formatted numbers.

    make_bench_sheet.py OUT.xlsx [ROWS] [--shared]

ROWS is 50000 when not given. openpyxl writes texts inline in the cells; with --shared the parts are written
here, texts in a shared-string table, as the spreadsheet programs themselves save them.
"""
import sys
import zipfile
from xml.sax.saxutils import escape

NAMES = ["铅笔", "Notebook", "标签纸 40x30", "Ruler", "胶带", "Stapler", "印泥", "Marker"]
HEADER = ["SKU", "Name", "Shelf", "Batch", "Note", "Qty", "Price", "Date", "Discount", "Weight"]
FORMATS = {6: "#,##0.00", 7: "yyyy/m/d", 8: "0.00%"}


def row_values(r):
    return [
        "SKU-%06d" % r,
        NAMES[r % len(NAMES)],
        "S%02d-%d" % (r % 40, r % 7),
        "B%d" % (r // 100),
        "第 %d 行" % r,
        r % 1000,
        round(r * 1.37 % 500, 2),
        44927 + r % 365,
        (r % 50) / 100,
        r * 0.001,
    ]


def with_openpyxl(path, rows):
    import openpyxl
    from openpyxl.cell import WriteOnlyCell

    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet("Stock")
    sheet.append(HEADER)
    for r in range(1, rows + 1):
        row = []
        for c, value in enumerate(row_values(r)):
            cell = WriteOnlyCell(sheet, value=value)
            if c in FORMATS:
                cell.number_format = FORMATS[c]
            row.append(cell)
        sheet.append(row)
    book.save(path)


def column(c):
    return "ABCDEFGHIJ"[c]


def with_shared_strings(path, rows):
    strings, index = [], {}

    def shared(text):
        if text not in index:
            index[text] = len(strings)
            strings.append(text)
        return index[text]

    style_of = {6: 1, 7: 2, 8: 3}
    lines = ['<row r="1">' + "".join('<c r="%s1" t="s"><v>%d</v></c>' % (column(c), shared(t))
                                     for c, t in enumerate(HEADER)) + "</row>"]
    for r in range(1, rows + 1):
        cells = []
        for c, value in enumerate(row_values(r)):
            ref = "%s%d" % (column(c), r + 1)
            if isinstance(value, str):
                cells.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, shared(value)))
            elif c in style_of:
                cells.append('<c r="%s" s="%d"><v>%r</v></c>' % (ref, style_of[c], value))
            else:
                cells.append('<c r="%s"><v>%r</v></c>' % (ref, value))
        lines.append('<row r="%d">%s</row>' % (r + 1, "".join(cells)))
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    parts = {
        "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>',
        "_rels/.rels": '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rel,
        "xl/workbook.xml": '<?xml version="1.0" encoding="UTF-8"?><workbook %s xmlns:r="%s"><sheets><sheet name="Stock" sheetId="1" r:id="rId1"/></sheets></workbook>' % (ns, rel),
        "xl/_rels/workbook.xml.rels": '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' % rel,
        "xl/styles.xml": '<?xml version="1.0" encoding="UTF-8"?><styleSheet %s><numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy/m/d"/><numFmt numFmtId="165" formatCode="0.00%%"/></numFmts><cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="4"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>' % ns,
        "xl/sharedStrings.xml": '<?xml version="1.0" encoding="UTF-8"?><sst %s count="%d" uniqueCount="%d">%s</sst>' % (
            ns, len(strings), len(strings), "".join("<si><t>%s</t></si>" % escape(s) for s in strings)),
        "xl/worksheets/sheet1.xml": '<?xml version="1.0" encoding="UTF-8"?><worksheet %s><dimension ref="A1:J%d"/><sheetData>%s</sheetData></worksheet>' % (
            ns, rows + 1, "".join(lines)),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            archive.writestr(name, text.encode("utf-8"))


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--shared"]
    count = int(arguments[1]) if len(arguments) > 1 else 50000
    (with_shared_strings if "--shared" in sys.argv else with_openpyxl)(arguments[0], count)
