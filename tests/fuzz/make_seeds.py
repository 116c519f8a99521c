#!/usr/bin/python3
"""Starts a corpus for each fuzz target from the spreadsheet and label fixtures.

    make_seeds.py OUT_DIR     writes OUT_DIR/csv, OUT_DIR/xls, OUT_DIR/xlsx, OUT_DIR/label, and
                              OUT_DIR/label.dict (the label file's tags, for -dict=)
"""
import os
import re
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "fixtures", "spreadsheet")
PARTS = [
    "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",
    "xl/sharedStrings.xml",
    "xl/styles.xml",
    "xl/worksheets/sheet1.xml",
    "xl/worksheets/sheet2.xml",
    "xl/worksheets/_rels/sheet1.xml.rels",
    "xl/drawings/drawing1.xml",
    "xl/drawings/_rels/drawing1.xml.rels",
    "xl/media/image1.png",
]


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def label_seeds(out):
    """The hand-written labels of the document tests and the examples, and the tags they use."""
    os.makedirs(os.path.join(out, "label"), exist_ok=True)
    texts = re.findall(r'R"\((.*?)\)"', open(os.path.join(HERE, "..", "document", "LabelFixtures.h"),
                                             encoding="utf-8").read(), re.S)
    examples = os.path.join(HERE, "..", "..", "examples")
    if os.path.isdir(examples):
        for name in sorted(os.listdir(examples)):
            if name.endswith(".kslb"):
                texts.append(open(os.path.join(examples, name), encoding="utf-8").read())
    tags = set()
    for index, text in enumerate(texts):
        write(os.path.join(out, "label", "seed%d" % index), text.replace("\n", "\r\n").encode("utf-8"))
        tags.update(re.findall(r"<([A-Za-z][A-Za-z0-9]*)", text))
    with open(os.path.join(out, "label.dict"), "w") as words:
        for tag in sorted(tags):
            words.write('"<%s>"\n"</%s>"\n' % (tag, tag))


def main(out):
    label_seeds(out)
    for kind in ("csv", "xls", "xlsx"):
        os.makedirs(os.path.join(out, kind), exist_ok=True)
    write(os.path.join(out, "csv", "quoted"), b'"x",,y\r\n"1,5","say ""hi""","two\r\nlines"\r\nlast,\r\n')
    write(os.path.join(out, "csv", "plain"), "品名,价格\n苹果,3\n".encode("utf-8"))
    for name in os.listdir(FIXTURES):
        path = os.path.join(FIXTURES, name)
        data = open(path, "rb").read()
        if name.endswith(".xls"):
            write(os.path.join(out, "xls", name), data)
        elif name.endswith(".xlsx"):
            write(os.path.join(out, "xlsx", name + ".raw"), b"\x01" + data)
            packed = bytearray(b"\x00")
            with zipfile.ZipFile(path) as archive:
                for index, part in enumerate(PARTS):
                    if part in archive.namelist():
                        text = archive.read(part)[:65535]
                        packed += bytes([index, len(text) & 0xFF, len(text) >> 8]) + text
            write(os.path.join(out, "xlsx", name + ".parts"), bytes(packed))


if __name__ == "__main__":
    main(sys.argv[1])
