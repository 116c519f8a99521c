#!/usr/bin/python3
"""Starts a corpus for each fuzz target from the spreadsheet and label fixtures and small inputs of our own.

    make_seeds.py OUT_DIR     writes OUT_DIR/<target> for every target, OUT_DIR/label.dict (the label file's
                              tags, for -dict=) and OUT_DIR/cloud_replies.dict (the cloud's field names)
"""
import base64
import io
import json
import os
import plistlib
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


def seeds(out, target, named):
    os.makedirs(os.path.join(out, target), exist_ok=True)
    for name, data in named.items():
        write(os.path.join(out, target, name), data)


def zipped(entries, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as archive:
        for name, data in entries:
            archive.writestr(name, data)
    return buffer.getvalue()


def small_seeds(out):
    """Property lists, zip archives, firmware packages and cloud templates, each a few of every shape."""
    seeds(out, "property_list", {
        "dict": plistlib.dumps({"name": "价格", "count": 3, "ratio": 0.5, "on": True, "items": ["a", 1]}),
        "array": plistlib.dumps([{"logoVersion": "1", "logoArray": [{"downloadURL": "logo/a.png"}]}]),
        "data": plistlib.dumps({"when": __import__("datetime").datetime(2024, 1, 2, 3, 4, 5), "raw": b"\x00\xff"}),
    })
    seeds(out, "zip", {
        "font": zipped([("黑体.ttf", b"\x00\x01\x00\x00" * 64)]),
        "folders": zipped([("pictures/", b""), ("pictures/a.png", b"\x89PNG" * 10), ("update.plist", b"<plist/>")]),
        "stored": zipped([("a.txt", b"plain"), ("b.txt", b"text" * 100)], zipfile.ZIP_STORED),
    })
    seeds(out, "firmware", {
        "package": b"*DeviceSeries=M4\r\n*Software=1.3.0\r\n*Hardware=0x00000030\r\n:AB01\r\n:F00A1B2C\r\n",
        "notes": "# 说明\r\n*software = 2.0 \r\n\t:0102\t\r\n*UpgradeCRC=1234\r\n".encode("gb18030"),
    })
    picture = base64.b64encode(b"\x89PNG\r\n\x1a\n" + b"\x00" * 16).decode()
    seeds(out, "template", {
        "embedded": ('<?xml version="1.0" encoding="UTF-8"?>\n<Ovrin version="1.2">\n<background>%s</background>\n'
                     '<dataFile>/x/prices.csv*****%s</dataFile>\n<Page>\n<Image><content>jpg*****%s</content>'
                     '</Image>\n<Logo><content>png*****\r\n%s\r\n</content></Logo>\n<Text><content>hi</content>'
                     '</Text>\n</Page>\n</Ovrin>\n' % (picture, base64.b64encode(b"a;b\n1;2\n").decode(), picture,
                                                      picture)).encode("utf-8"),
        "plain": b'<Ovrin><dataFile>prices.csv</dataFile><Page><Text><content>x</content></Text></Page></Ovrin>',
    })
    cloud_seeds(out)


def envelope(result, code=0):
    return json.dumps({"statusCode": code, "resultInfo": result}, ensure_ascii=False).encode("utf-8")


def cloud_seeds(out):
    """One input for each call of the cloud target: its leading byte, then the replies split at 0xFF."""
    login = {"loginID": "L1", "loginType": 1, "factoryID": "F1", "factoryName": "fuzz", "userID": "U1",
             "username": "fuzz", "defaultUser": "U1"}
    template = {"templateID": "T1", "templateName": "价签", "templateVersion": "2", "templateFlag": "0"}
    replies = [
        [envelope(login), envelope({"version": "1", "items": []})],
        [envelope({"loginID": "L2"})],
        [envelope({"version": "3", "items": [{"userID": "U2", "username": "ben", "userFlag": 0,
                                              "userPhone": "1", "hasManagePassword": False}]})],
        [envelope({"version": "4", "items": [template]}),
         envelope({"templateID": "T1", "templateContent": "<Ovrin><Page></Page></Ovrin>"})],
        [envelope({"items": [{"modelName": "M4"}]}),
         envelope({"defaultTmplID": "T1", "favorTemplates": [{"templateID": "T1"}]})],
        [envelope({"defaultTmplID": "T1", "favorTemplates": [{"templateID": "T1"}]}),
         envelope({"templateID": "T1", "templateContent": "<Ovrin/>"})],
        [envelope({"items": [{"fontName": "黑体", "fontVersion": "1", "groupName": "中文"}]})],
        [envelope({"version": "5", "items": [{"groupName": "g", "downloadURL": "logo/a.png", "logoVersion": "1",
                                              "flag": 0}]}), b"\x89PNG"],
    ]
    named = {"kind%d" % kind: bytes([kind]) + b"\xff".join(bodies) for kind, bodies in enumerate(replies)}
    named["failure"] = bytes([2]) + envelope("登录信息失效", 20)
    seeds(out, "cloud_replies", named)
    words = {"statusCode", "resultInfo", "version", "items"}
    for text in b"".join(b"".join(bodies) for bodies in replies).decode("utf-8", "replace").split('"'):
        if re.fullmatch(r"[A-Za-z]+", text):
            words.add(text)
    with open(os.path.join(out, "cloud_replies.dict"), "w") as out_words:
        for word in sorted(words):
            out_words.write('"\\"%s\\""\n' % word)


def main(out):
    label_seeds(out)
    small_seeds(out)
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
