#!/usr/bin/python3
"""Writes the benchmark workbook: ROWS rows by 10 columns, texts and formatted numbers, with openpyxl.

    make_bench_sheet.py OUT.xlsx [ROWS]      (50000 rows when not given)
"""
import sys

import openpyxl
from openpyxl.cell import WriteOnlyCell

NAMES = ["铅笔", "Notebook", "标签纸 40x30", "Ruler", "胶带", "Stapler", "印泥", "Marker"]


def main(path, rows):
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet("Stock")
    sheet.append(["SKU", "Name", "Shelf", "Batch", "Note", "Qty", "Price", "Date", "Discount", "Weight"])
    formats = {7: "yyyy/m/d", 8: "0.00%", 6: "#,##0.00"}
    for r in range(1, rows + 1):
        values = [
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
        row = []
        for c, value in enumerate(values):
            cell = WriteOnlyCell(sheet, value=value)
            if c in formats:
                cell.number_format = formats[c]
            row.append(cell)
        sheet.append(row)
    book.save(path)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 50000)
